// Player 1's moves at the start of a non-double roll, for the rule that both dice are played when
// they can be: the single moves of each die with the board after them, and every two-move sequence.
// Also the targets that one checker may reach.
#include "games/tabla/Tabla.h"

namespace {
std::size_t TablaMoveIdx(int i) {
    return static_cast<std::size_t>(i);
}

// Every move of player 1 with die d on the board, in ascending source order; emit gets the move
// and the board after it (borne-off checkers counted in the first column of entry 25).
template <class Emit> void TablaForEachMove(int variant, const tabla::CandidateBoard& b, int d, Emit&& emit) {
    auto count = [&](int q, int col) { return b[TablaMoveIdx(q)][TablaMoveIdx(col)]; };
    auto open = [&](int q) {
        if (q < 0 || q > 23) return false;
        if (variant == 0) return count(q, 1) < 2;
        if (variant == 1) return count(q, 1) < 2 && count(q, 0) != -1;
        return count(q, 1) <= 0;
    };
    auto play = [&](int from, int to) {
        tabla::CandidateBoard after = b;
        --after[TablaMoveIdx(from)][0];
        ++after[TablaMoveIdx(to)][0];
        emit(tabla::Move{from, to}, after);
    };
    const bool bearOff = variant == 0   ? CTabla::ClassicCanBearOff(b, 1)
                         : variant == 1 ? CTabla::TapaCanBearOff(b, 1)
                                        : CTabla::GulbaraCanBearOff(b, 1);
    auto tryBearOff = [&](int i) {
        if (!bearOff || count(i, 0) <= 0 || i + d < 24) return;
        if (i + d > 24)
            for (int q = i - 5; q <= i - 1; ++q)
                if (q >= 0 && count(q, 0) > 0) return;
        play(i, 25);
    };
    if (variant == 0) {
        if (count(24, 0) > 0) {
            if (open(d - 1)) play(24, d - 1);
            return;
        }
        for (int i = 0; i < 24; ++i) {
            if (count(i, 0) <= 0) continue;
            if (i + d < 24 && open(i + d)) play(i, i + d);
            tryBearOff(i);
        }
        return;
    }
    for (int i = 0; i < 25; ++i) {
        if (i == 24) {
            if (count(24, 0) > 0 && open(d)) play(24, d);
            continue;
        }
        if (count(i, 0) <= 0) continue;
        if (i == 0) {
            // The two checkers of the starting point wait for the reserve.
            if (count(24, 0) <= 0 && open(d)) play(0, d);
        } else if (i + d < 24 && open(i + d)) {
            play(i, i + d);
        }
        tryBearOff(i);
    }
}

bool TablaNoneOf(const tabla::CandidateBoard& b, int col, int lo, int hi) {
    for (int q = lo; q <= hi; ++q)
        if (b[TablaMoveIdx(q)][TablaMoveIdx(col)] > 0) return false;
    return true;
}
} // namespace

void CTabla::GenerateMoves(int variant) {
    CountPoints();
    m_nPairCount = 0;
    m_nSingleCountA = 0;
    m_nSingleCountB = 0;
    const int d0 = m_Moves[0], d1 = m_Moves[1];
    if (d0 <= 0 || d1 <= 0) return;
    if (variant == 0 ? m_Dice[0] == m_Dice[1] : d0 == d1) return;
    auto singles = [&](int d, auto& moves, auto& boards, int& n) {
        TablaForEachMove(variant, m_PointCounts, d,
                         [&](const tabla::Move& mv, const tabla::CandidateBoard& after) {
                             if (n >= tabla::kSingleCapacity) return;
                             moves[TablaMoveIdx(n)] = mv;
                             boards[TablaMoveIdx(n)] = after;
                             ++n;
                         });
    };
    singles(d0, m_SingleMovesA, m_SingleBoardsA, m_nSingleCountA);
    singles(d1, m_SingleMovesB, m_SingleBoardsB, m_nSingleCountB);
    auto pairs = [&](const auto& moves, const auto& boards, int n, int d) {
        for (int k = 0; k < n; ++k) {
            const tabla::Move first = moves[TablaMoveIdx(k)];
            TablaForEachMove(
                variant, boards[TablaMoveIdx(k)], d,
                [&](const tabla::Move& mv, const tabla::CandidateBoard&) {
                    if (m_nPairCount >= tabla::kPairCapacity) return;
                    m_PairMoves[TablaMoveIdx(m_nPairCount++)] = {first.from, first.to, mv.from, mv.to};
                });
        }
    };
    pairs(m_SingleMovesA, m_SingleBoardsA, m_nSingleCountA, d1);
    pairs(m_SingleMovesB, m_SingleBoardsB, m_nSingleCountB, d0);
}

void CTabla::GenerateClassicMoves() {
    GenerateMoves(0);
}
void CTabla::GenerateTapaMoves() {
    GenerateMoves(1);
}
void CTabla::GenerateGulbaraMoves() {
    GenerateMoves(2);
}

bool CTabla::ClassicCanBearOff(const tabla::CandidateBoard& board, int player) {
    if (player == 1) return TablaNoneOf(board, 0, 0, 17) && board[24][0] <= 0;
    if (player == 2) return TablaNoneOf(board, 1, 6, 23) && board[25][1] <= 0;
    return true;
}

// Only the player's own pinned checker bars its bear-off.
bool CTabla::TapaCanBearOff(const tabla::CandidateBoard& board, int player) {
    if (player != 1 && player != 2) return true;
    const std::size_t col = TablaMoveIdx(player - 1);
    for (int q = 0; q < 24; ++q)
        if (board[TablaMoveIdx(q)][col] == -1) return false;
    return player == 1 ? TablaNoneOf(board, 0, 0, 17) : TablaNoneOf(board, 1, 6, 23);
}

bool CTabla::GulbaraCanBearOff(const tabla::CandidateBoard& board, int player) {
    if (player == 1) return TablaNoneOf(board, 0, 0, 17);
    if (player == 2) return TablaNoneOf(board, 1, 0, 5) && TablaNoneOf(board, 1, 12, 23);
    return true;
}

void CTabla::LegalTargets(int checker) {
    m_nTargetsRawCount = 0;
    m_nTargetsDistinctCount = 1;
    m_TargetsRaw.fill(-1);
    m_TargetsDistinct.fill(-1);
    if (checker < 0 || checker >= tabla::kCheckers) return;
    const int p = GetCheckerPoint(checker);
    auto add = [&](int target) {
        if (m_nTargetsRawCount < tabla::kTargetsRawCapacity)
            m_TargetsRaw[TablaMoveIdx(m_nTargetsRawCount++)] = target;
    };
    auto plain = [&](int d) {
        if (p == 24)
            add(m_Variant == 0 ? d - 1 : d);
        else
            add(p + d < 24 ? p + d : 25);
    };
    if (CanMoveChecker(checker)) {
        if (m_Dice[0] != m_Dice[1]) {
            if (m_Moves[0] != 0 && m_Moves[1] != 0) {
                RunGenerator();
                if (m_nPairCount > 0) {
                    for (int i = 0; i < m_nPairCount; ++i)
                        if (m_PairMoves[TablaMoveIdx(i)].from1 == p) add(m_PairMoves[TablaMoveIdx(i)].to1);
                } else {
                    for (int i = 0; i < m_nSingleCountA; ++i)
                        if (m_SingleMovesA[TablaMoveIdx(i)].from == p)
                            add(m_SingleMovesA[TablaMoveIdx(i)].to);
                    for (int i = 0; i < m_nSingleCountB; ++i)
                        if (m_SingleMovesB[TablaMoveIdx(i)].from == p)
                            add(m_SingleMovesB[TablaMoveIdx(i)].to);
                }
            } else {
                for (int i = 0; i < 2; ++i)
                    if (m_Moves[TablaMoveIdx(i)] > 0) plain(m_Moves[TablaMoveIdx(i)]);
            }
        } else {
            plain(m_Dice[0]);
        }
    }
    m_TargetsDistinct[0] = m_TargetsRaw[0];
    for (int i = 1; i < m_nTargetsRawCount; ++i) {
        const int t = m_TargetsRaw[TablaMoveIdx(i)];
        bool seen = false;
        for (int k = 0; k < m_nTargetsDistinctCount; ++k)
            seen = seen || m_TargetsDistinct[TablaMoveIdx(k)] == t;
        if (!seen && m_nTargetsDistinctCount < tabla::kTargetsDistinctCapacity)
            m_TargetsDistinct[TablaMoveIdx(m_nTargetsDistinctCount++)] = t;
    }
}
