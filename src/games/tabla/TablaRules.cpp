// Backgammon rules: the board read off the checkers' slots, what may be picked and dropped in
// each variant, the moves with hits, pins and the passing of the turn, the dice and the result.
#include <algorithm>
#include <cstdlib>

#include "games/tabla/Tabla.h"
#include "platform/Profile.h"

namespace {
constexpr int kTablaBarredDrop = -1;
std::size_t TablaIdx(int i) {
    return static_cast<std::size_t>(i);
}
int TablaFirstChecker(int player) {
    return (player - 1) * 15;
}
} // namespace

// ---- board queries ------------------------------------------------------------------------------

int CTabla::PlaceOfPosition(CPoint pos, int last) const {
    for (int p = 0; p <= last; ++p) {
        // A place's slots share one x per layer: the others are passed over at once.
        for (int l = 0; l < tabla::kLayers; ++l) {
            if (m_SlotPositions[p][0][l].x != pos.x) continue;
            for (int r = 0; r < tabla::kRows; ++r)
                if (m_SlotPositions[p][r][l] == pos) return p;
        }
    }
    return -1;
}

int CTabla::GetCheckerPoint(int checker) const {
    if (checker < 0 || checker >= tabla::kCheckers) return -1;
    return PlaceOfPosition(m_CheckerPos[TablaIdx(checker)], 25);
}

int CTabla::CheckerOnSlot(int point, int row, int layer) const {
    if (point < 0 || point >= tabla::kPlaces || row < 0 || row >= tabla::kRows || layer < 0 || layer > 1)
        return -1;
    const CPoint slot = m_SlotPositions[point][row][layer];
    for (int c = 0; c < tabla::kCheckers; ++c)
        if (m_CheckerPos[TablaIdx(c)] == slot) return c;
    return -1;
}

int CTabla::CountCheckers(int point, int player) const {
    if (point < 0 || point >= tabla::kPlaces) return 0;
    int n = 0;
    for (int c = TablaFirstChecker(player); c < TablaFirstChecker(player) + 15; ++c)
        if (PlaceOfPosition(m_CheckerPos[TablaIdx(c)], 27) == point) ++n;
    return n;
}

void CTabla::CountPoints() {
    for (auto& e : m_PointCounts)
        e = {0, 0};
    std::array<int, tabla::kCheckers> place{};
    for (int c = 0; c < tabla::kCheckers; ++c) {
        place[TablaIdx(c)] = GetCheckerPoint(c);
        if (place[TablaIdx(c)] >= 0)
            ++m_PointCounts[TablaIdx(place[TablaIdx(c)])][TablaIdx(tabla::OwnerOf(c) - 1)];
    }
    if (m_Variant != 1) return;
    // A pin: the first slot of the point, and the opponent has a checker there too.
    const tabla::CandidateBoard counted = m_PointCounts;
    for (int c = 0; c < tabla::kCheckers; ++c) {
        const int p = place[TablaIdx(c)];
        const std::size_t own = TablaIdx(tabla::OwnerOf(c) - 1);
        if (p >= 0 && m_CheckerPos[TablaIdx(c)] == m_SlotPositions[p][0][0] &&
            counted[TablaIdx(p)][1 - own] > 0)
            m_PointCounts[TablaIdx(p)][own] = -1;
    }
}

bool CTabla::IsPointOpen(int point, int player) const {
    if (point == -1 || point == 24 || point == 25 || point == 26) return true;
    if (point < 0 || point >= tabla::kPlaces) return false;
    const int opponent = 3 - player;
    int n = 0;
    const int front[3][2] = {{0, 0}, {0, 1}, {1, 0}};
    for (const auto& rl : front) {
        const int c = CheckerOnSlot(point, rl[0], rl[1]);
        if (c < 0 || tabla::OwnerOf(c) != opponent) continue;
        // A Tapa checker on top of another closes the point at once.
        if (m_Variant == 1 && rl[0] == 1 && rl[1] == 0) return false;
        ++n;
    }
    return n < 2;
}

bool CTabla::IsSingleOpponent(int point, int player) const {
    return CountCheckers(point, 3 - player) == 1;
}

int CTabla::GetPointAt(int checker) const {
    const CPoint pos = m_CheckerPos[TablaIdx(checker)];
    for (int p = 23; p >= 0; --p)
        if (m_PointRects[TablaIdx(p)].PtInRect(pos)) return p;
    const int owner = tabla::OwnerOf(checker);
    if (CanBearOff(owner)) return owner == 1 ? 24 : -1;
    return owner == 1 ? -1 : 24;
}

int CTabla::GetMovePoint(int checker) const {
    const CPoint pos = m_CheckerPos[TablaIdx(checker)];
    for (int p = 23; p >= 0; --p)
        if (m_PointRects[TablaIdx(p)].PtInRect(pos)) return p;
    const int owner = tabla::OwnerOf(checker);
    if (CanBearOff(owner)) return owner == 1 ? 24 : -1;
    if (m_Variant != 0) return owner == 1 ? 0 : 23;
    return owner == 1 ? -1 : 24;
}

int CTabla::GetDropTarget(int checker, int x, int y) const {
    const int owner = tabla::OwnerOf(checker);
    const CPoint at(x, y);
    for (int p = 23; p >= 0; --p)
        if (m_PointRects[TablaIdx(p)].PtInRect(at) && IsPointOpen(p, owner)) return p;
    if (owner == 1 && m_PointRects[24].PtInRect(at)) return 24;
    if (owner == 2 && m_PointRects[25].PtInRect(at)) return -1;
    return 100;
}

bool CTabla::CanBearOff(int player) const {
    const int first = TablaFirstChecker(player);
    if (m_Variant == 2) {
        for (int c = first; c < first + 15; ++c) {
            const int p = GetCheckerPoint(c);
            if (player == 1 && p >= 0 && p <= 17) return false;
            if (player == 2 && ((p >= 0 && p <= 5) || (p >= 12 && p <= 23))) return false;
        }
        return true;
    }
    if (HasCheckerOnBar(player)) return false;
    for (int c = first; c < first + 15; ++c) {
        const int p = GetCheckerPoint(c);
        if (player == 1 && p >= 0 && p <= 17) return false;
        if (player == 2 && p >= 6 && p <= 23) return false;
        if (m_Variant == 1 && IsPinned(c)) return false;
    }
    return true;
}

bool CTabla::HasCheckerOnBar(int player) const {
    return CountCheckers(24, player) + CountCheckers(25, player) > 0;
}

int CTabla::GetHighestPoint(int player) const {
    if (player == 2 && HasCheckerOnBar(2)) return 24;
    for (int p = 23; p > 0; --p)
        if (CountCheckers(p, player) > 0) return p;
    return 0;
}

int CTabla::GetLowestPoint(int player) const {
    if (player == 1 && HasCheckerOnBar(1)) return -1;
    for (int p = 0; p <= 22; ++p)
        if (CountCheckers(p, player) > 0) return p;
    return 23;
}

bool CTabla::HasContactAt(int player, int point) const {
    return player == 1 ? point < GetHighestPoint(2) : GetLowestPoint(1) < point;
}

int CTabla::FindCheckerOnPoint(int point, int player) const {
    const int none = player == 1 ? 24 : -1;
    if (point < 0) return none;
    const int order[3][2] = {{1, 0}, {0, 1}, {0, 0}};
    for (const auto& rl : order) {
        const int c = CheckerOnSlot(point, rl[0], rl[1]);
        if (c >= 0 && tabla::OwnerOf(c) == player) return c;
    }
    return none;
}

bool CTabla::IsPinned(int checker) const {
    const int p = GetCheckerPoint(checker);
    if (p < 0 || m_CheckerPos[TablaIdx(checker)] != m_SlotPositions[p][0][0]) return false;
    return CountCheckers(p, 3 - tabla::OwnerOf(checker)) > 0;
}

bool CTabla::IsPinnedOnPoint(int point, int player) const {
    const int c = CheckerOnSlot(point, 0, 0);
    return c >= 0 && tabla::OwnerOf(c) == player && CountCheckers(point, 3 - player) > 0;
}

int CTabla::GetPipCount(int player) const {
    int pips = 0;
    const bool home2 = player == 2 && m_Variant == 2 && CanBearOff(2);
    for (int c = TablaFirstChecker(player); c < TablaFirstChecker(player) + 15; ++c) {
        const int p = GetCheckerPoint(c);
        if (p < 0) continue;
        if (p >= 24) {
            if (player == 2 && m_Variant == 2)
                pips += home2 ? 0 : 24;
            else
                pips += m_Variant == 0 ? 25 : 24;
        } else if (player == 1) {
            pips += 24 - p;
        } else if (m_Variant == 2) {
            pips += p >= 12 ? 36 - p : 12 - p;
        } else {
            pips += p + 1;
        }
    }
    return pips;
}

void CTabla::CompactPoint(int point) {
    if (point < 0 || point >= tabla::kPlaces) return;
    const int total = CountCheckers(point, 1) + CountCheckers(point, 2);
    int met = 0;
    for (int l = 0; l < tabla::kLayers && met < total; ++l) {
        for (int r = 0; r < tabla::kRows && met < total; ++r) {
            if (CheckerOnSlot(point, r, l) >= 0) {
                ++met;
                continue;
            }
            int found = -1;
            for (int r2 = r; r2 < tabla::kRows && found < 0; ++r2)
                found = CheckerOnSlot(point, r2, l);
            for (int r2 = r; r2 < tabla::kRows && found < 0; ++r2)
                found = CheckerOnSlot(point, r2, 1);
            if (found < 0) continue;
            m_CheckerPos[TablaIdx(found)] = m_SlotPositions[point][r][l];
            m_CheckerDrawPos[TablaIdx(found)] = m_CheckerPos[TablaIdx(found)];
            ++met;
        }
    }
    InvalidatePoint(point == 24 ? 25 : point == 25 ? 24 : point, false);
}

// ---- legality -----------------------------------------------------------------------------------

bool CTabla::UseMove(int index) {
    m_Moves[TablaIdx(index)] = 0;
    InvalidateDice();
    return true;
}

// Classic reads a double off the dice, Tapa and Gulbara off the two moves left.
bool CTabla::BothDiceRuleApplies(int checker) const {
    if (tabla::OwnerOf(checker) != 1 || m_Moves[0] <= 0 || m_Moves[1] <= 0) return false;
    return m_Variant == 0 ? m_Dice[0] != m_Dice[1] : m_Moves[0] != m_Moves[1];
}

void CTabla::RunGenerator() {
    if (m_Variant == 1)
        GenerateTapaMoves();
    else if (m_Variant == 2)
        GenerateGulbaraMoves();
    else
        GenerateClassicMoves();
}

int CTabla::GulbaraMoveFits(int checker, int m, bool drop, CPoint at) const {
    const int p = GetCheckerPoint(checker);
    const int owner = tabla::OwnerOf(checker);
    const int own = owner - 1, other = 2 - owner;
    const bool bo = CanBearOff(owner);
    auto freeOf = [&](int q) { return q >= 0 && q < 24 && m_PointCounts[TablaIdx(q)][TablaIdx(other)] <= 0; };
    auto lands = [&](int rect) { return !drop || m_PointRects[TablaIdx(rect)].PtInRect(at); };
    auto ownBetween = [&](int lo, int hi) {
        for (int q = lo; q <= hi; ++q)
            if (q >= 0 && q < 24 && m_PointCounts[TablaIdx(q)][TablaIdx(own)] > 0) return true;
        return false;
    };
    if (owner == 1) {
        const bool reserveEmpty = m_PointCounts[24][0] <= 0;
        if (p == 24 && freeOf(m) && lands(m)) return 1;
        if (p == 0 && freeOf(m) && reserveEmpty && lands(m)) return 1;
        if (p >= 1 && p <= 23 && p + m < 24 && freeOf(p + m) && lands(p + m)) return 1;
        if (bo && p >= 0 && p + m == 24 && lands(24)) return 1;
        if (bo && p >= 0 && p + m > 24 && lands(24)) {
            if (!ownBetween(18, p - 1)) return 1;
            return drop ? kTablaBarredDrop : 0;
        }
        return 0;
    }
    const bool reserveEmpty = m_PointCounts[25][1] <= 0;
    if (p == 25 && freeOf(12 + m) && lands(12 + m)) return 1;
    if (p == 12 && freeOf(12 + m) && reserveEmpty && lands(12 + m)) return 1;
    if (p >= 13 && p <= 23) {
        const int q = (p + m) % 24;
        if (freeOf(q) && lands(q)) return 1;
    }
    if (p >= 0 && p <= 11 && p + m < 12 && freeOf(p + m) && lands(p + m)) return 1;
    if (bo && p >= 0 && p + m == 12 && lands(25)) return 1;
    if (bo && p >= 0 && p + m > 12 && lands(25)) {
        if (!ownBetween(6, p - 1)) return 1;
        return drop ? kTablaBarredDrop : 0;
    }
    return 0;
}

bool CTabla::CanMoveChecker(int checker) {
    if (checker < 0 || checker >= tabla::kCheckers) return false;
    if (m_CheckerDrawPos[TablaIdx(checker)].x < 0) return false;
    CountPoints();
    const int owner = tabla::OwnerOf(checker);
    if (BothDiceRuleApplies(checker)) {
        RunGenerator();
        const int p = GetCheckerPoint(checker);
        if (m_nPairCount > 0) {
            for (int i = 0; i < m_nPairCount; ++i)
                if (m_PairMoves[TablaIdx(i)].from1 == p) return true;
            return false;
        }
        for (int i = 0; i < m_nSingleCountA; ++i)
            if (m_SingleMovesA[TablaIdx(i)].from == p) return true;
        for (int i = 0; i < m_nSingleCountB; ++i)
            if (m_SingleMovesB[TablaIdx(i)].from == p) return true;
        return false;
    }
    if (m_Variant == 2) {
        for (int m : m_Moves)
            if (m > 0 && GulbaraMoveFits(checker, m, false, CPoint()) > 0) return true;
        return false;
    }
    // Classic and Tapa ask this of player 1's checkers only; player 2's move the other way.
    if (owner != 1) return false;
    if (m_Variant == 1) {
        if (IsPinned(checker)) return false;
        if (CountCheckers(24, 1) > 0 && GetPointAt(checker) == 0) return false;
    } else if (HasCheckerOnBar(1) && GetMovePoint(checker) != -1) {
        return false;
    }
    const int f = GetMovePoint(checker);
    const bool bo = CanBearOff(1);
    const int low = GetLowestPoint(1);
    for (int m : m_Moves) {
        if (m <= 0) continue;
        const int t = f + m;
        if (t >= 0 && t <= 23 && IsPointOpen(t, 1)) return true;
        if (bo && (24 - f == m || (m > 24 - low && f == low))) return true;
    }
    return false;
}

bool CTabla::UseDieForDrop(int checker, int x, int y) {
    if (checker < 0 || checker >= tabla::kCheckers) return false;
    const int owner = tabla::OwnerOf(checker);
    if (owner == 1) LegalTargets(checker);
    CountPoints();
    if (GetCheckerPoint(checker) < 0) return false;
    const CPoint at(x, y);
    const int f = m_Variant == 2 ? GetCheckerPoint(checker) : GetMovePoint(checker);
    const int t = GetDropTarget(checker, x, y);
    const bool bo = CanBearOff(owner);

    if (BothDiceRuleApplies(checker)) {
        RunGenerator();
        if (m_nPairCount > 0) {
            const int p = GetCheckerPoint(checker);
            bool admitted = false;
            for (int i = 0; i < m_nPairCount && !admitted; ++i) {
                const tabla::PairMove& pm = m_PairMoves[TablaIdx(i)];
                admitted = pm.from1 == p && m_PointRects[TablaIdx(pm.to1 == 25 ? 24 : pm.to1)].PtInRect(at);
            }
            if (!admitted) return false;
        }
    }

    if (m_Variant == 2) {
        for (int i = 0; i < 3; ++i) {
            const int m = m_Moves[TablaIdx(i)];
            if (m <= 0) continue;
            const int fits = GulbaraMoveFits(checker, m, true, at);
            if (fits < 0) return false;
            if (fits > 0) {
                if (i == 0) m_MovedThisRoll = true;
                return UseMove(i);
            }
        }
        const int d = m_Moves[3];
        if (m_Moves[0] != 0 || m_Moves[1] != 0 || m_Moves[2] != 0 || d <= 0) return false;
        if (GulbaraMoveFits(checker, d, true, at) <= 0) return false;
        // The double rises once six rolls of the game are used up.
        if (d == 6 || m_CompletedRolls < 6) return UseMove(3);
        m_Moves = {d + 1, d + 1, d + 1, d + 1};
        m_Dice = {d + 1, d + 1};
        InvalidateDice();
        return true;
    }

    if (m_Variant == 1 && IsPinned(checker)) return false;
    if (owner == 1) {
        if (m_Variant == 0 && HasCheckerOnBar(1) && f != -1) return false;
        if (m_Variant == 1 && CountCheckers(24, 1) > 0 && GetPointAt(checker) == 0) return false;
        const int low = GetLowestPoint(1);
        for (int i = 0; i < 4; ++i) {
            const int m = m_Moves[TablaIdx(i)];
            if (m <= 0) continue;
            if (t - f == m && t != 24) return UseMove(i);
            if (bo && (24 - f == m || (24 - low < m && f == low)) && m_PointRects[24].PtInRect(at))
                return UseMove(i);
        }
        return false;
    }
    if (m_Variant == 0 && HasCheckerOnBar(2) && f != 24) return false;
    if (m_Variant == 1 && CountCheckers(25, 2) > 0 && GetPointAt(checker) == 23) return false;
    for (int i = 0; i < 4; ++i) {
        const int m = m_Moves[TablaIdx(i)];
        if (m <= 0) continue;
        if (f - t == m && t != -1) return UseMove(i);
        if (bo && f - t <= m && t != f && m_PointRects[25].PtInRect(at)) return UseMove(i);
    }
    return false;
}

bool CTabla::CanPlayerMove(int player) {
    CountPoints();
    if (m_Variant == 2) {
        for (int c = TablaFirstChecker(player); c < TablaFirstChecker(player) + 15; ++c)
            if (CanMoveChecker(c)) return true;
        return false;
    }
    if (m_Variant == 0 && player == 2 && m_PointCounts[25][1] > 0) {
        for (int m : m_Moves)
            if (m > 0 && m_PointCounts[TablaIdx(24 - m)][0] < 2) return true;
        return false;
    }
    const bool bo = CanBearOff(player);
    const bool onBar = m_Variant == 0 && HasCheckerOnBar(player);
    const int low = GetLowestPoint(1);
    const int high = GetHighestPoint(2);
    for (int c = TablaFirstChecker(player); c < TablaFirstChecker(player) + 15; ++c) {
        if (m_CheckerDrawPos[TablaIdx(c)].x <= 0) continue;
        if (m_Variant == 1 && IsPinned(c)) continue;
        const int f = GetMovePoint(c);
        if (onBar && f != (player == 1 ? -1 : 24)) continue;
        for (int m : m_Moves) {
            if (m <= 0) continue;
            if (player == 1) {
                const int t = f + m;
                if (t >= 0 && t <= 23 && IsPointOpen(t, 1)) return true;
                if (bo && (24 - f == m || (24 - low < m && f == low))) return true;
            } else {
                const int t = f - m;
                if (t >= 0 && t <= 23 && IsPointOpen(t, 2)) return true;
                if (bo && (f + 1 == m || (f + 1 < m && f == high))) return true;
            }
        }
    }
    return false;
}

// ---- moves and turn passing ---------------------------------------------------------------------

bool CTabla::DropChecker(int checker, int x, int y) {
    if (checker < 0 || checker >= tabla::kCheckers) return false;
    const int owner = tabla::OwnerOf(checker);
    const std::size_t ci = TablaIdx(checker);
    auto springBack = [&] {
        InvalidateArea(m_CheckerDrawPos[ci]);
        InvalidateArea(CPoint(x, y));
        m_CheckerDrawPos[ci] = m_CheckerPos[ci];
        InvalidateArea(m_CheckerDrawPos[ci]);
        return false;
    };
    const auto movesBefore = m_Moves;
    const auto diceBefore = m_Dice;
    const bool movedBefore = m_MovedThisRoll;
    if (!UseDieForDrop(checker, x, y)) return springBack();
    const int from = GetCheckerPoint(checker);
    const CPoint at(x, y);
    int target = -1;
    bool ownOnly = m_Variant == 0;
    if (owner == 1 && m_PointRects[24].PtInRect(at)) {
        target = 26;
        ownOnly = true;
    } else if (owner == 2 && m_PointRects[25].PtInRect(at)) {
        target = 27;
        ownOnly = true;
    } else {
        for (int p = 0; p < 24 && target < 0; ++p)
            if (m_PointRects[TablaIdx(p)].PtInRect(at)) target = p;
    }
    for (int l = 0; l < tabla::kLayers && target >= 0; ++l) {
        for (int r = 0; r < tabla::kRows; ++r) {
            const int c = CheckerOnSlot(target, r, l);
            const bool taken = c >= 0 && c != checker && (!ownOnly || tabla::OwnerOf(c) == owner);
            if (taken) continue;
            m_DropPaid = true;
            ExecuteMove(owner, checker, from, target, r, l);
            m_DropPaid = false;
            InvalidateArea(at);
            return true;
        }
    }
    // No slot to take: the move paid for above is given back.
    m_Moves = movesBefore;
    m_Dice = diceBefore;
    m_MovedThisRoll = movedBefore;
    return springBack();
}

void CTabla::ExecuteMove(int player, int checker, int from, int to, int row, int layer) {
    if (player < 1 || player > 2 || checker < 0 || checker >= tabla::kCheckers || to < 0 ||
        to >= tabla::kPlaces || row < 0 || row >= tabla::kRows || layer < 0 || layer > 1)
        return;
    if (to < 26) HitChecker(to, player);
    const CPoint slot = m_SlotPositions[to][row][layer];
    // A received move pays its die here; a drop has paid it already.
    if (m_Online && player == 2 && !m_DropPaid) (void)UseDieForDrop(checker, slot.x + 1, slot.y + 1);
    m_LastMove = {player, checker, from, to, row, layer};
    const std::size_t ci = TablaIdx(checker);
    InvalidateArea(m_CheckerDrawPos[ci]);
    m_CheckerDrawPos[ci] = slot;
    m_CheckerPos[ci] = slot;
    InvalidateArea(slot);
    EndRollIfDone(player);
    if (m_SoundOn == 1) PlayNumberedSound(0);
    CompactPoint(from);

    bool restartClock = true;
    if (m_Online) {
        const int other = 3 - player;
        if (player == 1 && !m_Watching && !m_Replaying && (!m_TableCreator || m_OpponentHuman || m_WatchersPresent))
            SendMoveToPeer(player, checker, from, to, row, layer);
        // Seat 2's moves as the host took or made them: the watchers follow the host alone.
        if (player == 2 && m_TableCreator && m_WatchersPresent) SendMoveToPeer(player, checker, from, to, row, layer);
        if (HasWon(player)) {
            if (!m_WaitingFlag) EndGame(0);
            restartClock = false;
        } else if (!CanPlayerMove(player)) {
            const bool settled = m_Variant == 2 && !m_MovedThisRoll && !m_GulbaraExtraTurn &&
                                 m_Moves == std::array<int, 4>{} && !m_DiceRolled;
            const bool handOver =
                m_Variant == 2 && m_Dice[0] == m_Dice[1] && m_MovedThisRoll && CanPlayerMove(other);
            if (handOver) {
                EndRollBlocked(player);
                restartClock = false;
            } else if (settled) {
                restartClock = player == 2;
            } else {
                EndRollBlocked(player);
                restartClock = player == 2;
            }
        }
    }
    if (restartClock) m_TurnCountdown = m_TurnLimit;
    InvalidatePipCount(player);
    if (m_Watching) PlayStep();
}

int CTabla::MirrorPoint(int point) const {
    if (point == 24 || point == 26) return point + 1;
    if (point == 25 || point == 27) return point - 1;
    if (point < 0 || point > 23) return point;
    return m_Variant == 2 ? (point + 12) % 24 : 23 - point;
}

void CTabla::HitChecker(int point, int player) {
    if (m_Variant != 0 || !IsSingleOpponent(point, player)) return;
    const int opponent = 3 - player;
    int hit = -1;
    for (int c = TablaFirstChecker(opponent); c < TablaFirstChecker(opponent) + 15 && hit < 0; ++c)
        if (GetCheckerPoint(c) == point) hit = c;
    if (hit < 0) return;
    const int bar = opponent == 2 ? 25 : 24;
    for (int l = 0; l < tabla::kLayers; ++l) {
        for (int r = 0; r < tabla::kRows; ++r) {
            const int c = CheckerOnSlot(bar, r, l);
            if (c >= 0 && tabla::OwnerOf(c) == opponent) continue;
            InvalidateArea(m_CheckerPos[TablaIdx(hit)]);
            m_CheckerDrawPos[TablaIdx(hit)] = m_SlotPositions[bar][r][l];
            m_CheckerPos[TablaIdx(hit)] = m_SlotPositions[bar][r][l];
            InvalidateArea(m_CheckerPos[TablaIdx(hit)]);
            InvalidatePipCount(opponent);
            return;
        }
    }
}

void CTabla::EndRollIfDone(int player) {
    for (int m : m_Moves)
        if (m != 0) return;
    m_MovedThisRoll = false;
    ++m_CompletedRolls;
    const bool extra = m_GulbaraExtraTurn && m_Variant == 2;
    if (player == 2) {
        m_SeatOnTurn = extra ? 2 : 1;
        m_TurnArrow = extra ? 2 : 3;
        InvalidateDie(2);
        if (!extra) InvalidateDie(3);
    } else {
        m_SeatOnTurn = extra ? 1 : 2;
        m_TurnArrow = extra ? 3 : 2;
        InvalidateDie(1);
        InvalidateDie(extra ? 3 : 2);
    }
    if (extra) m_GulbaraExtraTurn = false;
    m_DiceRolled = false;
}

void CTabla::EndRollBlocked(int player) {
    const int other = 3 - player;
    InvalidateDie(player);
    if (m_Variant == 2 && m_Dice[0] == m_Dice[1] && m_MovedThisRoll && CanPlayerMove(other)) {
        // The opponent plays the rest of the double.
        m_GulbaraExtraTurn = !m_GulbaraExtraTurn;
        m_SeatOnTurn = other;
        m_TurnArrow = other;
        InvalidateDie(other);
        return;
    }
    m_SeatOnTurn = other;
    m_TurnArrow = other == 2 ? 2 : 3;
    InvalidateDie(m_TurnArrow);
    m_Moves = {0, 0, 0, 0};
    InvalidateDice();
    m_DiceRolled = false;
}

// ---- dice, play step and result -----------------------------------------------------------------

void CTabla::RollDice(int code) {
    // A code that names no pair of dice is no roll.
    if (code < -1 || code > 35) return;
    const int r = code >= 0 ? code : Random(36);
    m_Dice = {r / 6 + 1, r % 6 + 1};
    if (m_SoundOn == 1) PlayNumberedSound(1111);
    if (m_Dice[0] == m_Dice[1])
        m_Moves = {m_Dice[0], m_Dice[0], m_Dice[0], m_Dice[0]};
    else
        m_Moves = {std::min(m_Dice[0], m_Dice[1]), std::max(m_Dice[0], m_Dice[1]), 0, 0};
    m_DiceRolled = true;
    InvalidateDice();
    if (m_Online) {
        if (m_Watching && m_SeatOnTurn == 1) {
            m_TurnArrow = 1;
            InvalidateDie(3);
            InvalidateDie(1);
        } else if (!m_Watching && m_SeatOnTurn == 1 && !m_Replaying) {
            if (!m_TableCreator || m_OpponentHuman || m_WatchersPresent) SendRollToPeer(r);
        } else if (!m_Watching && m_SeatOnTurn == 2 && m_TableCreator && m_WatchersPresent) {
            SendRollToPeer(r);
        }
    }
    m_TurnCountdown = m_TurnLimit;
    if (m_Online && !m_Watching && m_SeatOnTurn == 1 && !m_GameBegun &&
        (!m_ThreeInOne || (m_MatchScores[0] == 0 && m_MatchScores[1] == 0))) {
        SendGameBegun();
        m_GameBegun = true;
    }
}

void CTabla::PlayStep() {
    auto movesLeft = [&] { return m_Moves != std::array<int, 4>{}; };
    const bool autoRoll = platform::GetOptionInt("automatic_td", 0) != 0;
    auto rollForOne = [&] {
        RollDice(-1);
        m_TurnArrow = 1;
        InvalidateDie(3);
        InvalidateDie(1);
    };
    auto rollForTwo = [&] {
        m_TurnArrow = 2;
        InvalidateDie(2);
        RollDice(-1);
    };
    if (!m_Online) {
        if (!m_LocalGame || m_GameOver) return;
        if (m_SeatOnTurn == 2) {
            if (HasWon(1) || HasWon(2)) return;
            if (!m_DiceRolled)
                rollForTwo();
            else
                ComputerPlay();
            return;
        }
        if (m_SeatOnTurn == 1 && !m_DiceRolled && autoRoll && !m_WaitingFlag) {
            rollForOne();
            return;
        }
        if (m_SeatOnTurn == 1 && movesLeft() && m_DiceRolled && !CanPlayerMove(1)) EndRollBlocked(1);
        return;
    }
    // The first roll of an online game is always made by hand.
    const bool autoOnline = autoRoll && !m_WaitingFlag &&
                            (m_GameBegun || (m_ThreeInOne && (m_MatchScores[0] > 0 || m_MatchScores[1] > 0)));
    if (m_TableCreator && !m_GameOver) {
        if (m_SeatOnTurn == 1) {
            if (!m_DiceRolled && autoOnline)
                rollForOne();
            else if (movesLeft() && m_DiceRolled && !CanPlayerMove(1))
                EndRollBlocked(1);
            return;
        }
        if (m_SeatOnTurn == 2) {
            if (!m_OpponentHuman && !HasWon(1) && !HasWon(2)) {
                if (!m_DiceRolled)
                    rollForTwo();
                else
                    ComputerPlay();
            } else if (movesLeft() && m_DiceRolled && !CanPlayerMove(2)) {
                EndRollBlocked(2);
            }
        }
        return;
    }
    if (m_SeatOnTurn == 2) {
        if (movesLeft() && m_DiceRolled && !CanPlayerMove(2)) EndRollBlocked(2);
    } else if (m_SeatOnTurn == 1) {
        if (!m_DiceRolled && autoOnline && !m_Watching)
            rollForOne();
        else if (movesLeft() && m_DiceRolled && !CanPlayerMove(1))
            EndRollBlocked(1);
    }
}

void CTabla::ComputerPlay() {
    if (!m_DiceRolled) return;
    if (m_Variant == 1)
        ComputerPlayTapa();
    else if (m_Variant == 2)
        ComputerPlayGulbara();
    else
        ComputerPlayClassic();
}

bool CTabla::HasWon(int player) const {
    if (m_Variant == 1) {
        if (player == 1 && IsPinnedOnPoint(23, 2)) return true;
        if (player == 2 && IsPinnedOnPoint(0, 1)) return true;
    }
    for (int c = TablaFirstChecker(player); c < TablaFirstChecker(player) + 15; ++c) {
        const int p = GetMovePoint(c);
        if (player == 1 ? p < 24 : p >= 0) return false;
    }
    return true;
}

std::string CTabla::GetResultText(int surrendered) const {
    std::string text = "1 : 0";
    if (HasWon(1) || surrendered == 2) text = CountCheckers(27, 2) == 0 ? "2 : 0" : "1 : 0";
    if (HasWon(2) || surrendered == 1) text = CountCheckers(26, 1) == 0 ? "0 : 2" : "0 : 1";
    return text;
}

int CTabla::GetResultPoints(int surrendered) const {
    int points = 1;
    if (HasWon(1) || surrendered == 2) points = CountCheckers(27, 2) == 0 ? 2 : 1;
    if (HasWon(2) || surrendered == 1) points = CountCheckers(26, 1) == 0 ? 2 : 1;
    return points;
}
