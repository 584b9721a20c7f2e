// The Gulbara computer (player 2): every call measures the position, lists the ways to play the
// dice left, scores the board each leaves and plays the first move of the best; the next call
// plans again. Doubles are searched over the whole run that rising doubles give.
#include <algorithm>
#include <bit>
#include <cstring>

#include "games/tabla/Tabla.h"

namespace {

std::size_t GulIdx(int i) {
    return static_cast<std::size_t>(i);
}

using GulbaraWeights = std::array<int, tabla::kBoardEntries>;

// Per band and case: the weight of an index holding a checker, and the extra for two or more.
constexpr GulbaraWeights kGulBand1First = {0,  50, 50, 50, 60, 60, 50, 30, 30, 20, 20, 20, 50,
                                           90, 80, 70, 60, 50, 40, 30, 20, 10, 10, 10, 0,  0};
constexpr GulbaraWeights kGulBand1Second = {0,  20, 20, 25, 25, 25, 30, 30, 30, 30, 30, 30, 0,
                                            30, 20, 15, 10, 5,  0,  0,  0,  10, 20, 15, 0,  0};
constexpr GulbaraWeights kGulBand2OpenFirst = {30, 80, 80, 80, 80, 80, 50, 50, 50, 30, 30, 30, 90,
                                               90, 80, 70, 60, 50, 40, 30, 20, 30, 25, 25, 0,  0};
constexpr GulbaraWeights kGulBand2OpenSecond = {20, 20, 20, 25, 25, 25, 30, 30, 30, 30, 30, 30, 10,
                                                40, 30, 30, 40, 40, 30, 20, 10, 20, 20, 15, 0,  0};
constexpr GulbaraWeights kGulBand2ContestedFirst = {30, 80, 80, 80, 80, 80, 50, 50, 50, 30, 30, 30, 70,
                                                    70, 70, 70, 80, 80, 70, 70, 70, 65, 65, 5,  0,  0};
constexpr GulbaraWeights kGulBand2ContestedSecond = {20, 20, 20, 25, 25, 25, 30, 30, 30, 30, 30, 30, 10,
                                                     10, 10, 10, 15, 15, 10, 20, 10, 20, 20, 15, 0,  0};
constexpr GulbaraWeights kGulBand3OpenFirst = {30, 90, 90, 100, 120, 120, 80, 70, 70, 50, 50, 50, 90,
                                               90, 80, 70, 60,  50,  40,  30, 30, 40, 45, 45, 0,  0};
constexpr GulbaraWeights kGulBand3OpenSecond = {20, 20, 20, 25, 25, 25, 30, 30, 30, 30, 30, 30, 0,
                                                0,  0,  10, 10, 10, 40, 30, 20, 30, 20, 15, 0,  0};
constexpr GulbaraWeights kGulBand3ContestedFirst = {30, 60, 70, 90, 100, 100, 60, 60, 60, 60, 60, 60, 50,
                                                    50, 50, 60, 60, 80,  70,  70, 70, 65, 65, 5,  0,  0};
constexpr GulbaraWeights kGulBand3ContestedSecond = {20, 20, 20, 25, 25, 25, 30, 30, 30, 30, 30, 30, 0,
                                                     0,  0,  10, 15, 15, 40, 30, 30, 40, 20, 15, 0,  0};
constexpr GulbaraWeights kGulBand4ClearFirst = {30, 100, 100, 100, 120, 120, 70, 70, 70, 50, 50, 50, 40,
                                                45, 50,  55,  60,  65,  70,  70, 70, 77, 75, 75, 0,  0};
constexpr GulbaraWeights kGulBand4ClearSecond = {20, 20, 20, 25, 25, 25, 30, 30, 30, 30, 30, 30, 0,
                                                 0,  0,  0,  0,  0,  20, 10, 20, 30, 20, 15, 0,  0};
constexpr GulbaraWeights kGulBand4HeldFirst = {30, 70, 70, 70, 70, 70, 60, 60, 60, 60, 60, 60, 10,
                                               20, 20, 40, 50, 60, 70, 70, 70, 75, 75, 75, 0,  0};
constexpr GulbaraWeights kGulBand4HeldSecond = {20, 20, 20, 25, 25, 25, 30, 30, 30, 30, 30, 30, 0,
                                                0,  0,  0,  0,  0,  20, 10, 30, 40, 30, 35, 0,  0};
constexpr GulbaraWeights kGulBand5BehindFirst = {30, 80, 80, 80, 80, 80, 70, 70, 70, 50, 50, 50, 0,
                                                 0,  0,  0,  0,  0,  70, 70, 70, 77, 75, 75, 0,  0};
constexpr GulbaraWeights kGulBand5BehindSecond = {3, 7, 11, 19, 28, 35, 50, 50, 50, 50, 50, 50, 0,
                                                  0, 0, 0,  0,  0,  0,  0,  0,  5,  5,  5,  0,  0};
constexpr GulbaraWeights kGulBand5AheadFirst = {30, 70, 70, 70, 70, 70, 60, 60, 60, 60, 60, 60, 0,
                                                0,  0,  0,  0,  0,  10, 15, 20, 25, 25, 35, 0,  0};
constexpr GulbaraWeights kGulBand5AheadSecond = {20, 20, 20, 25, 25, 25, 30, 30, 30, 30, 30, 30, 0,
                                                 0,  0,  0,  0,  0,  0,  0,  0,  5,  5,  5,  0,  0};
constexpr GulbaraWeights kGulBand6First = {1, 2, 3, 4, 5, 6, 10, 20, 30, 40, 50, 60, 0,
                                           0, 0, 0, 0, 0, 0, 0,  0,  0,  0,  0,  0,  0};
constexpr GulbaraWeights kGulBand6Second = {0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 0,
                                            0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

// The band (1..6) by player 2's pips, and its case: open (bands 2, 3: player 1 has nothing on
// 13..17), home clear (band 4: nothing on 18..23), not ahead (band 5: player 1's race at most
// player 2's).
struct GulbaraCase {
    int band = 1;
    bool flag = false;
};

template <class Opp> GulbaraCase GulbaraCaseOf(const Opp& m, int c, int o) {
    auto opponentOn = [&](int lo, int hi) {
        for (int p = lo; p <= hi; ++p)
            if (m(p) > 0) return true;
        return false;
    };
    if (c >= 281) return {1, false};
    if (c >= 221) return {2, !opponentOn(13, 17)};
    if (c >= 156) return {3, !opponentOn(13, 17)};
    if (c >= 116) return {4, !opponentOn(18, 23)};
    if (c >= 66) return {5, o <= c};
    return {6, false};
}

// What adds up index by index: placement, approach, home and borne off. r is player 1's
// rearmost point ("beyond the opponent" counts the indices above it).
template <class Own> int GulbaraAdditiveOf(const Own& n, GulbaraCase k, int r) {
    auto placement = [&](const GulbaraWeights& first, const GulbaraWeights& second, int after) {
        int sum = 0;
        for (int p = std::max(after + 1, 0); p < tabla::kBoardEntries; ++p) {
            if (n(p) >= 1) sum += first[GulIdx(p)];
            if (n(p) >= 2) sum += second[GulIdx(p)];
        }
        return sum;
    };
    auto sumOf = [&](int lo, int hi) {
        int sum = 0;
        for (int p = lo; p <= hi; ++p)
            sum += n(p);
        return sum;
    };
    switch (k.band) {
    case 1:
        return placement(kGulBand1First, kGulBand1Second, r);
    case 2:
        return k.flag ? placement(kGulBand2OpenFirst, kGulBand2OpenSecond, r)
                      : placement(kGulBand2ContestedFirst, kGulBand2ContestedSecond, r);
    case 3:
        return (k.flag ? placement(kGulBand3OpenFirst, kGulBand3OpenSecond, r)
                       : placement(kGulBand3ContestedFirst, kGulBand3ContestedSecond, r)) +
               sumOf(0, 5) * 20 + sumOf(6, 11) * 30;
    case 4:
        return (k.flag ? placement(kGulBand4ClearFirst, kGulBand4ClearSecond, r)
                       : placement(kGulBand4HeldFirst, kGulBand4HeldSecond, r)) +
               sumOf(0, 5) * 25 + sumOf(6, 11) * 45 + n(24) * 80;
    case 5:
        return (k.flag ? placement(kGulBand5BehindFirst, kGulBand5BehindSecond, -1) + sumOf(6, 11) * 45
                       : placement(kGulBand5AheadFirst, kGulBand5AheadSecond, r) + sumOf(6, 11) * 80) +
               sumOf(0, 5) * 25 + n(24) * 100;
    default:
        return placement(kGulBand6First, kGulBand6Second, -1) + sumOf(0, 5) * 10 + sumOf(6, 11) * 45 +
               n(24) * 120;
    }
}

// What does not: the first six-point block starting at s (0 for none) and, in band 1, every
// point 12..17 held.
int GulbaraExtrasOf(GulbaraCase k, int s, bool head) {
    switch (k.band) {
    case 1:
        return (head ? 600 : 0) + (s ? (24 - s) * 15 : 0);
    case 2:
        return s ? (24 - s) * (k.flag ? 40 : 33) : 0;
    case 3:
        return s ? (24 - s) * (k.flag ? 33 : 50) : 0;
    case 4:
    case 5:
        return s ? 150 : 0;
    default:
        return 0;
    }
}

// The starts a block may have: from 12 on always, below 12 with player 1 right behind it.
template <class Opp> std::uint32_t GulbaraPrimeStarts(const Opp& m) {
    std::uint32_t allowed = 0;
    for (int s = 1; s <= 18; ++s)
        if (s >= 12 || m(s - 1) > 0) allowed |= 1u << s;
    return allowed;
}

// Bit s set when points s..s+5 all hold a checker; the lowest allowed one is the block.
int GulbaraPrimeOf(std::uint32_t occupied, std::uint32_t allowed) {
    std::uint32_t run = occupied;
    for (int i = 1; i < 6; ++i)
        run &= occupied >> i;
    run &= allowed;
    return run ? std::countr_zero(run) : 0;
}

constexpr std::uint32_t kGulbaraHeadPoints = 0x3Fu << 12;

// The score over player 2's counts n and player 1's counts m (either board layout); c, o and r
// are player 2's pips, player 1's pips and player 1's rearmost point.
template <class Own, class Opp> int GulbaraScoreOf(const Own& n, const Opp& m, int c, int o, int r) {
    const GulbaraCase k = GulbaraCaseOf(m, c, o);
    std::uint32_t occupied = 0;
    for (int p = 0; p < 24; ++p)
        if (n(p) >= 1) occupied |= 1u << p;
    return GulbaraAdditiveOf(n, k, r) +
           GulbaraExtrasOf(k, GulbaraPrimeOf(occupied, GulbaraPrimeStarts(m)),
                           (occupied & kGulbaraHeadPoints) == kGulbaraHeadPoints);
}

// Each player 2 single move with die d, in source order 0..25, one a source. held: the points
// 0..23 with a player 2 checker; closed: those with a player 1 checker; reserve: player 2's
// reserve is not empty. emit(from, to) with to 25 for a bear-off.
template <class Emit>
void GulbaraSinglesOf(std::uint32_t held, bool reserve, std::uint32_t closed, int d, bool bearOff,
                      Emit&& emit) {
    auto open = [closed](int p) { return (closed >> p & 1u) == 0; };
    for (std::uint32_t rest = held; rest != 0; rest &= rest - 1) {
        const int i = std::countr_zero(rest);
        if (i == 12) {
            // The head point waits for the reserve.
            if (!reserve && open(12 + d)) emit(12, 12 + d);
        } else if (i > 12) {
            const int t = (i + d) % 24;
            if (open(t)) emit(i, t);
        } else if (i + d <= 11) {
            if (open(i + d)) emit(i, i + d);
        } else if (bearOff) {
            // A larger die than needed bears off only with none of the five points below held.
            const std::uint32_t below = held & ((1u << i) - 1) & ~((1u << std::max(i - 5, 0)) - 1);
            if (i + d == 12 || below == 0) emit(i, 25);
        }
    }
    if (reserve && open(12 + d)) emit(25, 12 + d);
}

// Player 2 has nothing outside its home, points 6..11.
bool GulbaraHomeOnly(std::uint32_t held) {
    return (held & ~(0x3Fu << 6)) == 0;
}

template <class Own> std::uint32_t GulbaraHeldOf(const Own& n) {
    std::uint32_t held = 0;
    for (int p = 0; p < 24; ++p)
        if (n(p) > 0) held |= 1u << p;
    return held;
}

// Keys of the counts on points 0..23, changed per move without reading the whole board.
struct GulbaraKeys {
    std::array<std::array<std::uint64_t, 16>, 24> z{};
    constexpr GulbaraKeys() {
        std::uint64_t x = 0x9E3779B97F4A7C15ull;
        for (auto& row : z)
            for (auto& v : row)
                v = tabla::NextKeyWord(x);
    }
    std::uint64_t At(int p, int count) const { return z[GulIdx(p)][GulIdx(count & 15)]; }
};
constexpr GulbaraKeys kGulbaraKeys;

std::uint64_t GulbaraKeyOf(const std::array<std::int8_t, tabla::kBoardEntries>& own) {
    std::uint64_t k = 0;
    for (int p = 0; p < 24; ++p)
        k ^= kGulbaraKeys.At(p, own[GulIdx(p)]);
    return k;
}

bool GulbaraSamePoints(const std::array<std::int8_t, tabla::kBoardEntries>& a,
                       const std::array<std::int8_t, tabla::kBoardEntries>& b) {
    return std::memcmp(a.data(), b.data(), 24) == 0;
}

constexpr std::size_t kGulbaraSlotMask = 4095;

} // namespace

// ---- evaluation ---------------------------------------------------------------------------------

int CTabla::EvaluateGulbaraBoard(const tabla::CandidateBoard& board) const {
    return GulbaraScoreOf([&](int p) { return board[GulIdx(p)][1]; },
                          [&](int p) { return board[GulIdx(p)][0]; }, m_nCpuPips, m_nOppPips,
                          m_nOppRearPoint);
}

bool CTabla::GulbaraCpuCanBearOff(const tabla::CandidateBoard& board) {
    return GulbaraHomeOnly(GulbaraHeldOf([&](int p) { return board[GulIdx(p)][1]; }));
}

// ---- non-double rolls ---------------------------------------------------------------------------

void CTabla::GenerateCpuGulbaraMoves() {
    const bool home = CanBearOff(2);
    CountPoints();
    m_nGulbaraCountA = m_nGulbaraCountB = m_nGulbaraPairCount = 0;
    const std::uint32_t closed = GulbaraHeldOf([&](int p) { return m_PointCounts[GulIdx(p)][0]; });
    tabla::CandidateBoard live = m_PointCounts;
    live[24][1] = 0;
    auto after = [](tabla::CandidateBoard b, int from, int to) {
        --b[GulIdx(from)][1];
        ++b[GulIdx(to == 25 ? 24 : to)][1];
        return b;
    };
    auto counts = [](const tabla::CandidateBoard& b) { return [&b](int p) { return b[GulIdx(p)][1]; }; };
    auto stillToPlay = [&](int d) {
        return (m_Moves[0] > 0 && m_Moves[0] == d) || (m_Moves[1] > 0 && m_Moves[1] == d);
    };
    const int d1 = m_Dice[0], d2 = m_Dice[1];
    auto fill = [&](int d, std::array<tabla::Move, tabla::kSingleCapacity>& moves,
                    std::array<tabla::CandidateBoard, tabla::kSingleCapacity>& boards, int& count) {
        GulbaraSinglesOf(GulbaraHeldOf(counts(live)), live[25][1] > 0, closed, d, home,
                         [&](int from, int to) {
                             if (count >= tabla::kSingleCapacity) return;
                             moves[GulIdx(count)] = {from, to};
                             boards[GulIdx(count)] = after(live, from, to);
                             ++count;
                         });
    };
    if (stillToPlay(d1)) fill(d1, m_GulbaraMovesA, m_GulbaraBoardsA, m_nGulbaraCountA);
    if (stillToPlay(d2)) fill(d2, m_GulbaraMovesB, m_GulbaraBoardsB, m_nGulbaraCountB);
    if (m_Moves[0] < 1 || m_Moves[1] < 1) return;

    // Equal boards are merged as they come (the later one could never be chosen); the table
    // holds every distinct board it has room for.
    std::array<std::int16_t, 1024> slots{};
    std::array<std::uint64_t, kGulbaraPairCapacity> keys{};
    auto keyOf = [](const tabla::CandidateBoard& b) {
        std::uint64_t k = 0;
        for (int p = 0; p < tabla::kBoardEntries; ++p)
            k = (k ^ static_cast<std::uint64_t>(b[GulIdx(p)][1] + 1)) * 0x100000001B3ull;
        return k;
    };
    auto pairsFrom = [&](const std::array<tabla::Move, tabla::kSingleCapacity>& firsts,
                         const std::array<tabla::CandidateBoard, tabla::kSingleCapacity>& boards, int count,
                         int d) {
        for (int i = 0; i < count; ++i) {
            const tabla::CandidateBoard& b = boards[GulIdx(i)];
            GulbaraSinglesOf(
                GulbaraHeldOf(counts(b)), b[25][1] > 0, closed, d, GulbaraCpuCanBearOff(b),
                [&](int from, int to) {
                    if (m_nGulbaraPairCount >= kGulbaraPairCapacity) return;
                    const tabla::CandidateBoard next = after(b, from, to);
                    const std::uint64_t k = keyOf(next);
                    std::size_t s = static_cast<std::size_t>(k) & 1023;
                    for (; slots[s] != 0; s = (s + 1) & 1023) {
                        const int j = slots[s] - 1;
                        if (keys[GulIdx(j)] == k && m_GulbaraPairBoards[GulIdx(j)] == next) return;
                    }
                    const int at = m_nGulbaraPairCount++;
                    slots[s] = static_cast<std::int16_t>(at + 1);
                    keys[GulIdx(at)] = k;
                    m_GulbaraPairMoves[GulIdx(at)] = {firsts[GulIdx(i)].from, firsts[GulIdx(i)].to, from, to};
                    m_GulbaraPairBoards[GulIdx(at)] = next;
                });
        }
    };
    pairsFrom(m_GulbaraMovesA, m_GulbaraBoardsA, m_nGulbaraCountA, d2);
    pairsFrom(m_GulbaraMovesB, m_GulbaraBoardsB, m_nGulbaraCountB, d1);
}

void CTabla::ScoreGulbaraCandidates() {
    auto score = [&](const auto& boards, auto& scores, int count) {
        int best = 0;
        for (int i = 0; i < count; ++i) {
            scores[GulIdx(i)] = EvaluateGulbaraBoard(boards[GulIdx(i)]);
            if (scores[GulIdx(i)] > scores[GulIdx(best)]) best = i;
        }
        return best;
    };
    m_GulbaraBest[0] = score(m_GulbaraBoardsA, m_GulbaraScoresA, m_nGulbaraCountA);
    m_GulbaraBest[1] = score(m_GulbaraBoardsB, m_GulbaraScoresB, m_nGulbaraCountB);
    m_GulbaraBest[2] = score(m_GulbaraPairBoards, m_GulbaraPairScores, m_nGulbaraPairCount);
}

void CTabla::ChooseGulbaraPlan() {
    ScoreGulbaraCandidates();
    m_GulbaraPlan = {};
    if (m_nGulbaraPairCount > 0) {
        const tabla::PairMove& p = m_GulbaraPairMoves[GulIdx(m_GulbaraBest[2])];
        m_GulbaraPlan[0] = {p.from1, p.to1};
        m_GulbaraPlan[1] = {p.from2, p.to2};
    } else if (m_nGulbaraCountB > 0) {
        // One die only: the second rolled die's move, whatever the first one's scores.
        m_GulbaraPlan[0] = m_GulbaraMovesB[GulIdx(m_GulbaraBest[1])];
    } else if (m_nGulbaraCountA > 0) {
        m_GulbaraPlan[0] = m_GulbaraMovesA[GulIdx(m_GulbaraBest[0])];
    }
}

// ---- doubles ------------------------------------------------------------------------------------

void CTabla::PruneGulbaraLevel(int level) {
    GulbaraSearch& s = *m_SeqLevels;
    const int n = m_nSeqCount[GulIdx(level)];
    if (n <= kSeqKeep) return;
    // Record j against the first hundred in turn, exchanged whenever it scores strictly higher:
    // only the first hundred are kept, so what is carried past them is dropped.
    for (int i = 0; i < n; ++i) {
        s.cutScore[GulIdx(i)] = SeqRecord(level, i).score;
        s.cutIndex[GulIdx(i)] = i;
    }
    int* score = s.cutScore.data();
    int* index = s.cutIndex.data();
    int low = *std::min_element(score, score + kSeqKeep);
    for (int j = kSeqKeep; j < n; ++j) {
        int carried = score[j], who = index[j];
        if (carried <= low) continue;
        for (int k = 0; k < kSeqKeep; ++k) {
            if (carried > score[k]) {
                std::swap(carried, score[k]);
                std::swap(who, index[k]);
            }
        }
        low = *std::min_element(score, score + kSeqKeep);
    }
    for (int k = 0; k < kSeqKeep; ++k)
        s.kept[GulIdx(k)] = SeqRecord(level, index[k]);
    for (int k = 0; k < kSeqKeep; ++k)
        SeqRecord(level, k) = s.kept[GulIdx(k)];
    m_nSeqCount[GulIdx(level)] = kSeqKeep;
}

void CTabla::GenerateCpuGulbaraDoubles() {
    if (!m_SeqLevels) m_SeqLevels = std::make_unique<GulbaraSearch>();
    GulbaraSearch& s = *m_SeqLevels;
    m_SeqDice = {};
    int nDice = 0;
    if (m_Moves[3] > 0) {
        int first = 3;
        for (int i = 0; i < 3 && first == 3; ++i)
            if (m_Moves[GulIdx(i)] != 0) first = i;
        for (int i = first; i < 4; ++i)
            m_SeqDice[GulIdx(nDice++)] = m_Moves[GulIdx(i)];
        if (m_CompletedRolls > 5)
            for (int f = m_Moves[3] + 1; f <= 6; ++f)
                for (int k = 0; k < 4 && nDice < kSeqDice; ++k)
                    m_SeqDice[GulIdx(nDice++)] = f;
    }
    m_nSeqCount = {};
    const std::uint32_t closed = GulbaraHeldOf([&](int p) { return m_PointCounts[GulIdx(p)][0]; });

    // Scores are built up move by move: the index-by-index part from a table of this step's
    // band and case, the block and head-point terms from the occupied points.
    auto opp = [&](int p) { return m_PointCounts[GulIdx(p)][0]; };
    const GulbaraCase k = GulbaraCaseOf(opp, m_nCpuPips, m_nOppPips);
    s.primeStarts = GulbaraPrimeStarts(opp);
    for (int p = 0; p < tabla::kBoardEntries; ++p)
        for (int v = 0; v < 16; ++v)
            s.value[GulIdx(p)][GulIdx(v)] =
                GulbaraAdditiveOf([&](int q) { return q == p ? v : 0; }, k, m_nOppRearPoint);
    auto finish = [&](SequenceRecord& r) {
        r.score = r.sum + GulbaraExtrasOf(k, GulbaraPrimeOf(r.occupied, s.primeStarts),
                                          (r.occupied & kGulbaraHeadPoints) == kGulbaraHeadPoints);
    };

    SequenceRecord& root = SeqRecord(0, 0);
    root = SequenceRecord{};
    for (int p = 0; p < tabla::kBoardEntries; ++p) {
        const int v = p == 24 ? 0 : std::clamp(m_PointCounts[GulIdx(p)][1], 0, 15);
        root.own[GulIdx(p)] = static_cast<std::int8_t>(v);
        root.sum += s.value[GulIdx(p)][GulIdx(v)];
        if (p < 24 && v > 0) root.occupied |= 1u << p;
    }
    root.key = GulbaraKeyOf(root.own);
    finish(root);
    m_nSeqCount[0] = 1;

    // The slot where the points' key is found, or the free slot where it would go.
    using Slots = std::array<GulbaraSearch::Slot, 4096>;
    auto emptySlots = [](Slots& slots, std::uint32_t& epoch) {
        if (++epoch == 0) {
            slots.fill({});
            epoch = 1;
        }
    };
    emptySlots(s.deadSlots, s.deadEpoch);
    auto probe = [&](int level, const Slots& slots, std::uint32_t epoch, std::uint64_t key,
                     const std::array<std::int8_t, tabla::kBoardEntries>& own, bool& found) {
        std::size_t at = static_cast<std::size_t>(key) & kGulbaraSlotMask;
        found = false;
        for (; slots[at].epoch == epoch; at = (at + 1) & kGulbaraSlotMask) {
            if (slots[at].key == key && GulbaraSamePoints(SeqRecord(level, slots[at].index - 1).own, own)) {
                found = true;
                break;
            }
        }
        return at;
    };
    auto rehash = [&](int level) {
        emptySlots(s.slots, s.slotsEpoch);
        for (int i = 0; i < m_nSeqCount[GulIdx(level)]; ++i) {
            bool found = false;
            const SequenceRecord& r = SeqRecord(level, i);
            s.slots[probe(level, s.slots, s.slotsEpoch, r.key, r.own, found)] = {r.key, i + 1, s.slotsEpoch};
        }
    };

    for (int level = 0; level < kSeqDice; ++level) {
        const int d = m_SeqDice[GulIdx(level)];
        if (d == 0) break;
        const int next = level + 1;
        emptySlots(s.slots, s.slotsEpoch);
        for (int ri = 0; ri < m_nSeqCount[GulIdx(level)]; ++ri) {
            if (m_nSeqCount[GulIdx(next)] >= kSeqCutAt) {
                PruneGulbaraLevel(next);
                rehash(next);
                continue;
            }
            const SequenceRecord& r = SeqRecord(level, ri);
            bool any = false;
            GulbaraSinglesOf(
                r.occupied, r.own[25] > 0, closed, d, GulbaraHomeOnly(r.occupied), [&](int from, int to) {
                    any = true;
                    const int count = m_nSeqCount[GulIdx(next)];
                    if (count >= kSeqLevelCapacity) return;
                    const int dest = to == 25 ? 24 : to;
                    std::array<std::int8_t, tabla::kBoardEntries> points = r.own;
                    std::uint64_t key = r.key;
                    const int a = points[GulIdx(from)], b = points[GulIdx(dest)];
                    if (from < 24) key ^= kGulbaraKeys.At(from, a) ^ kGulbaraKeys.At(from, a - 1);
                    if (dest < 24) key ^= kGulbaraKeys.At(dest, b) ^ kGulbaraKeys.At(dest, b + 1);
                    points[GulIdx(from)] = static_cast<std::int8_t>(a - 1);
                    points[GulIdx(dest)] = static_cast<std::int8_t>(b + 1);
                    bool found = false;
                    const std::size_t at = probe(next, s.slots, s.slotsEpoch, key, points, found);
                    if (found) return;
                    SequenceRecord& c = SeqRecord(next, count);
                    c.own = points;
                    c.moves = r.moves;
                    c.moves[GulIdx(r.moveCount)] = {static_cast<std::int8_t>(from),
                                                    static_cast<std::int8_t>(to)};
                    c.moveCount = static_cast<std::int8_t>(r.moveCount + 1);
                    c.key = key;
                    c.sum = r.sum - s.value[GulIdx(from)][GulIdx(a)] + s.value[GulIdx(from)][GulIdx(a - 1)] -
                            s.value[GulIdx(dest)][GulIdx(b)] + s.value[GulIdx(dest)][GulIdx(b + 1)];
                    c.occupied = r.occupied;
                    if (from < 24 && a == 1) c.occupied &= ~(1u << from);
                    if (dest < 24) c.occupied |= 1u << dest;
                    finish(c);
                    s.slots[at] = {key, count + 1, s.slotsEpoch};
                    m_nSeqCount[GulIdx(next)] = count + 1;
                });
            if (!any && m_nSeqCount[kSeqDeadEnds] < kSeqCutAt) {
                bool found = false;
                const std::size_t at = probe(kSeqDeadEnds, s.deadSlots, s.deadEpoch, r.key, r.own, found);
                if (!found) {
                    const int count = m_nSeqCount[kSeqDeadEnds]++;
                    SeqRecord(kSeqDeadEnds, count) = r;
                    s.deadSlots[at] = {r.key, count + 1, s.deadEpoch};
                }
            }
        }
    }
}

void CTabla::ChooseGulbaraDoublesPlan() {
    auto bestOf = [&](int level) {
        int best = 0;
        for (int i = 1; i < m_nSeqCount[GulIdx(level)]; ++i)
            if (SeqRecord(level, i).score > SeqRecord(level, best).score) best = i;
        return best;
    };
    auto choose = [&](const SequenceRecord& r) {
        m_SeqChosen = {};
        for (int i = 0; i < r.moveCount; ++i)
            m_SeqChosen[GulIdx(i)] = {r.moves[GulIdx(i)][0], r.moves[GulIdx(i)][1]};
    };
    m_SeqChosen = {};
    if (!m_SeqLevels || m_nSeqCount[0] == 0) return;
    int deepest = 0;
    for (int level = kSeqDice; level >= 1 && deepest == 0; --level)
        if (m_nSeqCount[GulIdx(level)] > 0) deepest = level;
    const SequenceRecord& best = SeqRecord(deepest, bestOf(deepest));
    choose(best);
    if (m_nSeqCount[kSeqDeadEnds] == 0) return;
    // A blocked position wins only when strictly better.
    const SequenceRecord& dead = SeqRecord(kSeqDeadEnds, bestOf(kSeqDeadEnds));
    if (dead.score > best.score) choose(dead);
}

// ---- the step -----------------------------------------------------------------------------------

void CTabla::ComputerPlayGulbara() {
    if (!m_DiceRolled) return;
    CountPoints();
    m_nCpuPips = GetPipCount(2);
    m_nOppPips = GetPipCount(1);
    // With none of player 1's checkers on a point nothing lies beyond it.
    m_nOppRearPoint = 24;
    for (int p = 23; p >= 0; --p)
        if (m_PointCounts[GulIdx(p)][0] > 0) m_nOppRearPoint = p;
    const bool isDouble = m_Dice[0] == m_Dice[1];
    if (isDouble) {
        GenerateCpuGulbaraDoubles();
    } else {
        GenerateCpuGulbaraMoves();
        ChooseGulbaraPlan();
    }
    if (!CanPlayerMove(2)) {
        // Hands the rest of a started double over when player 1 can use it, else passes.
        EndRollBlocked(2);
        return;
    }
    const bool home = CanBearOff(2);
    auto tryMove = [&](int from, int to) {
        const int checker = FindCheckerOnPoint(from, 2);
        if (checker < 0) return false;
        const CRect& rect = m_PointRects[GulIdx(to)];
        return DropChecker(checker, rect.left + 1, rect.top + 1);
    };
    bool moved = false;
    if (!isDouble) {
        for (int i = 0; i < 2 && !moved; ++i) {
            tabla::Move& m = m_GulbaraPlan[GulIdx(i)];
            if (m.from == 0 && m.to == 0) continue;
            moved = tryMove(m.from, m.to);
            if (moved) m = {};
            break;
        }
    } else {
        ChooseGulbaraDoublesPlan();
        for (const tabla::Move& m : m_SeqChosen) {
            if (m.from == 0 && m.to == 0) continue;
            if ((moved = tryMove(m.from, m.to))) break;
        }
    }
    // A refused plan: the first move the rules take, checker by checker, point by point.
    for (int c = 15; c < 30 && !moved; ++c)
        for (int p = 0; p < 24 && !moved; ++p)
            moved = DropChecker(c, m_PointRects[GulIdx(p)].left + 1, m_PointRects[GulIdx(p)].top + 1);
    for (int c = 15; c < 30 && !moved && home; ++c)
        moved = DropChecker(c, m_PointRects[25].left + 1, m_PointRects[25].top + 1);
    if (HasWon(2) && !m_GameOver) EndGame(0);
}
