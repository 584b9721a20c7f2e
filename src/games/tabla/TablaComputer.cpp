// The Classic computer (player 2, checkers 15..29, moving from point 23 towards 0): before every
// move it lists every way to play as many of the remaining dice as it can, scores the board each way
// leaves and plays the first move of the first best way; the next tick plans again.
#include <cstring>

#include "games/tabla/Tabla.h"

namespace {
std::size_t ClassicIdx(int i) {
    return static_cast<std::size_t>(i);
}

// ---- weight tables, written as runs of (value, how many) over the 24 points ----------------------

struct ClassicRun {
    int value, count;
};
using ClassicWeights = std::array<std::int16_t, 24>;

template <std::size_t N> constexpr ClassicWeights ClassicExpand(const ClassicRun (&runs)[N]) {
    ClassicWeights w{};
    int at = 0;
    for (const ClassicRun& r : runs)
        for (int k = 0; k < r.count; ++k) {
            if (at >= 24) throw "more than 24 weights";
            w[static_cast<std::size_t>(at++)] = static_cast<std::int16_t>(r.value);
        }
    if (at != 24) throw "fewer than 24 weights";
    return w;
}

struct ClassicWeightSet {
    int bar, pip, off;
    ClassicWeights blot; // by 23 - p
    ClassicWeights made; // by p
    ClassicWeights chk;  // by p
};

constexpr ClassicWeights kClassicMadeA =
    ClassicExpand({{100, 6}, {70, 1}, {40, 1}, {30, 1}, {20, 4}, {10, 10}, {0, 1}});
constexpr ClassicWeights kClassicMadeB =
    ClassicExpand({{120, 6}, {80, 1}, {50, 1}, {30, 1}, {20, 4}, {10, 10}, {0, 1}});
constexpr ClassicWeights kClassicMadeC =
    ClassicExpand({{140, 6}, {80, 1}, {60, 1}, {40, 1}, {20, 4}, {10, 10}, {0, 1}});
constexpr ClassicWeights kClassicMadeD =
    ClassicExpand({{120, 6}, {70, 1}, {40, 1}, {30, 1}, {20, 4}, {10, 10}, {0, 1}});
constexpr ClassicWeights kClassicMadeE = ClassicExpand({{120, 6}, {40, 1}, {20, 1}, {10, 8}, {0, 8}});
// The home-point countdown that bands 2 and 3 put first in their checker weights.
#define TABLA_CHK_LEAD                                                                                       \
    {-11, 1}, {-10, 1}, {-9, 1}, {-8, 1}, {-7, 1}, {                                                         \
        -6, 1                                                                                                \
    }

// Bands 1..4 by player 2's pips, cases A..E by the race difference.
const ClassicWeightSet kClassicWeights[4][5] = {
    {
        {30, 8, 30,
         ClassicExpand({{3, 3},
                        {5, 3},
                        {10, 1},
                        {50, 3},
                        {55, 1},
                        {60, 1},
                        {105, 1},
                        {110, 1},
                        {115, 1},
                        {120, 1},
                        {125, 1},
                        {130, 1},
                        {220, 6}}),
         ClassicExpand({{100, 6}, {75, 1}, {40, 1}, {30, 1}, {20, 4}, {10, 10}, {0, 1}}),
         ClassicExpand({{0, 6},
                        {2, 3},
                        {4, 3},
                        {6, 1},
                        {10, 5},
                        {35, 1},
                        {40, 1},
                        {45, 1},
                        {50, 1},
                        {53, 1},
                        {55, 1}})},
        {50, 13, 30, ClassicExpand({{3, 3}, {5, 3}, {10, 1}, {55, 2}, {60, 3}, {80, 6}, {150, 6}}),
         kClassicMadeB,
         ClassicExpand({{0, 15}, {5, 3}, {15, 1}, {17, 1}, {20, 1}, {22, 1}, {24, 1}, {26, 1}})},
        {80, 20, 30, ClassicExpand({{3, 3}, {5, 3}, {7, 1}, {25, 6}, {75, 5}, {100, 6}}), kClassicMadeC,
         ClassicExpand({{0, 19}, {-30, 1}, {-35, 1}, {-60, 1}, {-75, 1}, {-80, 1}})},
        {20, 7, 30,
         ClassicExpand({{3, 3},
                        {5, 3},
                        {15, 1},
                        {45, 1},
                        {50, 1},
                        {60, 1},
                        {70, 2},
                        {130, 4},
                        {170, 1},
                        {200, 1},
                        {250, 6}}),
         kClassicMadeD,
         ClassicExpand({{0, 6},
                        {4, 3},
                        {6, 3},
                        {10, 1},
                        {15, 5},
                        {40, 1},
                        {45, 1},
                        {50, 1},
                        {55, 1},
                        {60, 1},
                        {65, 1}})},
        {10, 4, 30,
         ClassicExpand({{3, 3}, {5, 3}, {25, 1}, {55, 2}, {60, 1}, {70, 2}, {130, 3}, {220, 3}, {300, 6}}),
         kClassicMadeE,
         ClassicExpand(
             {{0, 6}, {10, 3}, {15, 4}, {40, 5}, {65, 1}, {70, 1}, {75, 1}, {80, 1}, {85, 1}, {90, 1}})},
    },
    {
        {20, 8, 30,
         ClassicExpand({{3, 3}, {5, 3}, {15, 1}, {50, 1}, {55, 1}, {60, 1}, {70, 2}, {120, 6}, {230, 6}}),
         kClassicMadeA,
         ClassicExpand({TABLA_CHK_LEAD,
                        {2, 3},
                        {4, 3},
                        {6, 1},
                        {10, 5},
                        {30, 1},
                        {35, 1},
                        {40, 1},
                        {45, 1},
                        {50, 1},
                        {55, 1}})},
        {40, 10, 30, ClassicExpand({{3, 3}, {5, 3}, {7, 1}, {25, 2}, {30, 3}, {80, 6}, {150, 6}}),
         kClassicMadeB,
         ClassicExpand(
             {TABLA_CHK_LEAD, {0, 9}, {5, 3}, {15, 1}, {16, 1}, {17, 1}, {19, 1}, {21, 1}, {23, 1}})},
        {60, 13, 30, ClassicExpand({{3, 3}, {5, 3}, {7, 1}, {15, 6}, {25, 5}, {90, 6}}), kClassicMadeC,
         ClassicExpand({TABLA_CHK_LEAD, {0, 13}, {-30, 1}, {-35, 1}, {-60, 1}, {-75, 1}, {-80, 1}})},
        {20, 7, 30,
         ClassicExpand({{3, 3}, {5, 3}, {15, 1}, {25, 1}, {55, 1}, {60, 3}, {140, 5}, {200, 1}, {260, 6}}),
         ClassicExpand({{120, 6}, {70, 1}, {40, 1}, {30, 1}, {20, 4}, {1, 1}, {10, 9}, {0, 1}}),
         ClassicExpand({TABLA_CHK_LEAD,
                        {4, 3},
                        {6, 3},
                        {10, 1},
                        {15, 5},
                        {45, 1},
                        {50, 1},
                        {55, 1},
                        {60, 1},
                        {65, 1},
                        {70, 1}})},
        {10, 4, 30, ClassicExpand({{3, 3}, {5, 3}, {45, 1}, {75, 2}, {80, 3}, {200, 3}, {220, 3}, {320, 6}}),
         kClassicMadeE,
         ClassicExpand({TABLA_CHK_LEAD,
                        {10, 3},
                        {15, 4},
                        {40, 5},
                        {65, 1},
                        {70, 1},
                        {75, 1},
                        {80, 1},
                        {85, 1},
                        {90, 1}})},
    },
    {
        {30, 8, 30, ClassicExpand({{3, 3}, {5, 3}, {20, 1}, {45, 1}, {55, 1}, {60, 3}, {130, 6}, {240, 6}}),
         kClassicMadeA,
         ClassicExpand({TABLA_CHK_LEAD,
                        {2, 3},
                        {4, 3},
                        {6, 1},
                        {10, 5},
                        {30, 1},
                        {35, 1},
                        {40, 1},
                        {45, 1},
                        {50, 1},
                        {55, 1}})},
        {50, 13, 30, ClassicExpand({{3, 3}, {5, 3}, {7, 1}, {25, 2}, {30, 3}, {60, 6}, {200, 6}}),
         kClassicMadeB,
         ClassicExpand({TABLA_CHK_LEAD, {0, 12}, {-30, 1}, {-35, 1}, {-50, 1}, {-65, 1}, {-70, 1}, {0, 1}})},
        {80, 20, 30, ClassicExpand({{3, 3}, {5, 3}, {7, 1}, {15, 6}, {25, 5}, {100, 6}}), kClassicMadeC,
         ClassicExpand({TABLA_CHK_LEAD, {0, 13}, {-30, 1}, {-65, 1}, {-70, 1}, {-85, 1}, {-100, 1}})},
        {10, 7, 30, ClassicExpand({{3, 3}, {5, 3}, {35, 1}, {75, 2}, {80, 3}, {190, 5}, {200, 1}, {280, 6}}),
         kClassicMadeD,
         ClassicExpand({TABLA_CHK_LEAD,
                        {4, 3},
                        {6, 3},
                        {10, 1},
                        {15, 5},
                        {55, 1},
                        {70, 1},
                        {75, 1},
                        {80, 1},
                        {95, 1},
                        {105, 1}})},
        {5, 4, 30,
         ClassicExpand({{3, 3}, {5, 3}, {35, 1}, {65, 2}, {180, 3}, {300, 3}, {320, 2}, {220, 1}, {560, 6}}),
         ClassicExpand({{130, 6}, {40, 1}, {20, 1}, {10, 8}, {0, 8}}),
         ClassicExpand({TABLA_CHK_LEAD,
                        {10, 3},
                        {15, 4},
                        {40, 5},
                        {75, 1},
                        {80, 1},
                        {85, 1},
                        {100, 1},
                        {105, 1},
                        {120, 1}})},
    },
    {
        {30, 8, 30, ClassicExpand({{3, 3}, {5, 3}, {25, 1}, {55, 2}, {60, 3}, {170, 3}, {220, 3}, {300, 6}}),
         kClassicMadeA,
         ClassicExpand({TABLA_CHK_LEAD,
                        {2, 3},
                        {4, 3},
                        {6, 1},
                        {10, 5},
                        {35, 1},
                        {40, 1},
                        {45, 1},
                        {50, 1},
                        {65, 1},
                        {80, 1}})},
        {50, 13, 30, ClassicExpand({{3, 3}, {5, 3}, {7, 1}, {25, 2}, {30, 3}, {40, 6}, {120, 6}}),
         kClassicMadeB,
         ClassicExpand({TABLA_CHK_LEAD, {0, 13}, {-40, 1}, {-55, 1}, {-70, 1}, {-75, 1}, {-80, 1}})},
        {80, 20, 30, ClassicExpand({{3, 3}, {5, 3}, {7, 1}, {15, 6}, {25, 5}, {100, 6}}), kClassicMadeC,
         ClassicExpand({{0, 9}, {10, 7}, {8, 1}, {0, 2}, {-30, 1}, {-75, 1}, {-80, 1}, {-85, 1}, {-100, 1}})},
        {20, 7, 30, ClassicExpand({{3, 3}, {5, 3}, {40, 1}, {65, 2}, {80, 3}, {190, 5}, {200, 1}, {330, 6}}),
         kClassicMadeA,
         ClassicExpand({{0, 6},
                        {4, 3},
                        {6, 3},
                        {10, 1},
                        {15, 5},
                        {45, 1},
                        {70, 1},
                        {75, 1},
                        {80, 1},
                        {85, 1},
                        {100, 1}})},
        // The last set counts no borne-off checkers.
        {10, 4, 0, ClassicExpand({{3, 3}, {5, 3}, {55, 1}, {85, 2}, {90, 3}, {200, 3}, {220, 3}, {460, 6}}),
         ClassicExpand({{150, 6}, {40, 1}, {20, 1}, {10, 8}, {0, 8}}),
         ClassicExpand(
             {{0, 6}, {10, 3}, {15, 4}, {40, 5}, {75, 1}, {80, 1}, {85, 1}, {90, 1}, {105, 1}, {120, 1}})},
    },
};
#undef TABLA_CHK_LEAD

constexpr ClassicWeights kClassicRace = ClassicExpand({{100, 6},
                                                       {50, 1},
                                                       {45, 1},
                                                       {40, 1},
                                                       {30, 1},
                                                       {20, 1},
                                                       {10, 1},
                                                       {-10, 1},
                                                       {-20, 1},
                                                       {-30, 1},
                                                       {-40, 1},
                                                       {-50, 1},
                                                       {-100, 1},
                                                       {-130, 1},
                                                       {-160, 1},
                                                       {-180, 1},
                                                       {-200, 3}});
constexpr ClassicWeights kClassicBlotHome =
    ClassicExpand({{3, 3}, {5, 3}, {7, 1}, {45, 2}, {50, 3}, {80, 1}, {100, 2}, {120, 3}, {460, 6}});
constexpr std::array<int, 5> kClassicEmpty = {15, 13, 11, 9, 7};

// ---- combined shots of player 1 at a blot: roll distance, weight and the stops it passes ----------

struct ClassicShot {
    int n, adds;
    bool all; // every stop open ("and"), else any one
    int stops[3];
    int stopCount;
};
constexpr ClassicShot kClassicShots[] = {
    {2, 1, true, {1}, 1},      {3, 2, false, {1, 2}, 2},      {3, 1, true, {1, 2}, 2},
    {4, 1, true, {2}, 1},      {4, 2, false, {1, 3}, 2},      {4, 1, true, {1, 2, 3}, 3},
    {5, 2, false, {1, 4}, 2},  {5, 2, false, {2, 3}, 2},      {6, 2, false, {1, 5}, 2},
    {6, 2, false, {2, 4}, 2},  {6, 1, true, {3}, 1},          {6, 1, true, {2, 4}, 2},
    {7, 2, false, {1, 6}, 2},  {7, 2, false, {2, 5}, 2},      {7, 2, false, {3, 4}, 2},
    {8, 1, true, {4}, 1},      {8, 1, true, {2, 4, 6}, 3},    {8, 2, false, {2, 6}, 2},
    {8, 2, false, {3, 5}, 2},  {9, 1, true, {3, 6}, 2},       {9, 2, false, {3, 6}, 2},
    {9, 2, false, {4, 5}, 2},  {10, 1, true, {5}, 1},         {10, 2, false, {4, 6}, 2},
    {11, 2, false, {5, 6}, 2}, {12, 1, true, {3, 6, 9}, 3},   {12, 1, true, {4, 8}, 2},
    {12, 1, true, {6}, 1},     {15, 1, true, {5, 10}, 2},     {16, 1, true, {4, 8, 12}, 3},
    {18, 1, true, {6, 12}, 2}, {20, 1, true, {5, 10, 15}, 3},
};

// ---- keys of candidate boards: one random word per entry, column and count -----------------------

struct ClassicKeys {
    std::uint64_t k[tabla::kBoardEntries][2][16];
};
constexpr ClassicKeys ClassicMakeKeys() {
    ClassicKeys keys{};
    std::uint64_t s = 0x9e3779b97f4a7c15ull;
    for (auto& entry : keys.k)
        for (auto& col : entry)
            for (auto& v : col)
                v = tabla::NextKeyWord(s);
    return keys;
}
constexpr ClassicKeys kClassicKeys = ClassicMakeKeys();

std::uint64_t ClassicCellKey(int entry, int col, int count) {
    return kClassicKeys.k[entry][col][count & 15];
}

std::uint64_t ClassicBoardKey(const CTabla::CpuBoard& b) {
    std::uint64_t key = 0;
    for (int e = 0; e < tabla::kBoardEntries; ++e)
        for (int c = 0; c < 2; ++c)
            key ^= ClassicCellKey(e, c, b[ClassicIdx(e)][ClassicIdx(c)]);
    return key;
}

// Player 2 cannot bear off while a checker is outside its home or on its bar.
bool ClassicCanBearOff2(const CTabla::CpuBoard& b) {
    if (b[25][1] > 0) return false;
    for (int q = 6; q < 24; ++q)
        if (b[ClassicIdx(q)][1] > 0) return false;
    return true;
}

// Every move of player 2 with die d on the board, in ascending source order (the bar last): emit
// gets the move, the board after it and that board's key.
template <class Emit>
void ClassicForEachMove(const CTabla::CpuBoard& b, std::uint64_t key, int d, Emit&& emit) {
    CTabla::CpuBoard after;
    auto play = [&](int from, int to) {
        std::memcpy(&after, &b, sizeof after);
        std::uint64_t k = key;
        auto set = [&](int e, int c, int v) {
            k ^= ClassicCellKey(e, c, after[ClassicIdx(e)][ClassicIdx(c)]) ^ ClassicCellKey(e, c, v);
            after[ClassicIdx(e)][ClassicIdx(c)] = static_cast<std::int8_t>(v);
        };
        set(from, 1, after[ClassicIdx(from)][1] - 1);
        if (to == 24) {
            set(24, 1, after[24][1] + 1);
        } else {
            if (after[ClassicIdx(to)][0] == 1) {
                set(to, 0, 0);
                set(24, 0, after[24][0] + 1);
            }
            set(to, 1, after[ClassicIdx(to)][1] + 1);
        }
        emit(CTabla::CpuMove{static_cast<std::int8_t>(from), static_cast<std::int8_t>(to)}, after, k);
    };
    auto landable = [&](int q) { return b[ClassicIdx(q)][0] <= 1; };
    if (b[25][1] > 0) {
        if (landable(24 - d)) play(25, 24 - d);
        return;
    }
    const bool bearOff = ClassicCanBearOff2(b);
    for (int i = 0; i < 24; ++i) {
        if (b[ClassicIdx(i)][1] <= 0) continue;
        if (i - d >= 0) {
            if (landable(i - d)) play(i, i - d);
        } else if (bearOff) {
            bool higher = false;
            if (i - d < -1)
                for (int q = i + 1; q <= i + 5 && !higher; ++q)
                    higher = q < 24 && b[ClassicIdx(q)][1] > 0;
            if (!higher) play(i, 24);
        }
    }
}

// Adds a board to a table unless an equal one is there or the table is full: the open-addressed
// index maps a key to entry + 1. Returns the new entry's number, or -1.
int ClassicAddBoard(std::uint16_t* index, int slots, const std::uint64_t* keys, CTabla::CpuBoard* boards,
                    int& count, int capacity, const CTabla::CpuBoard& board, std::uint64_t key) {
    const int mask = slots - 1;
    for (int s = static_cast<int>(key & static_cast<std::uint64_t>(mask));; s = (s + 1) & mask) {
        const int at = index[s];
        if (at == 0) {
            if (count >= capacity) return -1;
            index[s] = static_cast<std::uint16_t>(count + 1);
            return count++;
        }
        if (keys[at - 1] == key && std::memcmp(&boards[at - 1], &board, sizeof board) == 0) return -1;
    }
}

bool ClassicFreeForEntry(const CTabla::CpuBoard& b, int q) {
    return b[ClassicIdx(q)][1] < 2;
}
} // namespace

// ---- valuation ------------------------------------------------------------------------------------

CTabla::CpuBoard CTabla::ToCpuBoard(const tabla::CandidateBoard& board) {
    CpuBoard out{};
    for (int e = 0; e < tabla::kBoardEntries; ++e)
        for (int c = 0; c < 2; ++c)
            out[ClassicIdx(e)][ClassicIdx(c)] = static_cast<std::int8_t>(board[ClassicIdx(e)][ClassicIdx(c)]);
    return out;
}

int CTabla::PipCount(int side, const CpuBoard& b) {
    int pips = 0;
    if (side == 1) {
        for (int p = 0; p < 24; ++p)
            pips += b[ClassicIdx(p)][0] * (24 - p);
        return pips + 25 * b[24][0];
    }
    if (side == 2) {
        for (int p = 0; p < 24; ++p)
            pips += b[ClassicIdx(p)][1] * (p + 1);
        return pips + 25 * b[25][1];
    }
    return 0;
}

float CTabla::EntryOpenness(const CpuBoard& b, int side) {
    int open = 0;
    if (side == 1) {
        for (int p = 0; p < 6; ++p)
            open += b[ClassicIdx(p)][1] < 2 ? 1 : 0;
    } else if (side == 2) {
        for (int p = 18; p < 24; ++p)
            open += b[ClassicIdx(p)][0] < 2 ? 1 : 0;
    }
    return static_cast<float>(open) / 6.0f;
}

float CTabla::HitChance(int p, const CpuBoard& b) {
    if (p < 0 || p > 23) return 0.0f;
    int n = 0;
    const int bar = b[24][0];
    if (bar <= 0) {
        auto from = [&](int dist) { return p >= dist && b[ClassicIdx(p - dist)][0] > 0; };
        auto stopOpen = [&](int k) { return b[ClassicIdx(p - k)][1] < 2 && b[ClassicIdx(p - k)][0] != -1; };
        for (int dist = 1; dist <= 6; ++dist)
            if (from(dist)) n += 11;
        for (const ClassicShot& s : kClassicShots) {
            if (!from(s.n)) continue;
            bool any = false, all = true;
            for (int k = 0; k < s.stopCount; ++k) {
                const bool o = stopOpen(s.stops[k]);
                any = any || o;
                all = all && o;
            }
            if (s.all ? all : any) n += s.adds;
        }
        return static_cast<float>(n) / 36.0f;
    }
    auto free = [&](int q) { return ClassicFreeForEntry(b, q); };
    if (p < 6) return 11.0f / 36.0f;
    if (bar == 1) {
        switch (p) {
        case 6:
            for (int q = 0; q < 6; ++q)
                n += free(q) ? 1 : 0;
            break;
        case 7:
            n += (free(1) || free(5)) ? 2 : 0;
            n += (free(2) || free(4)) ? 2 : 0;
            n += free(3) ? 1 : 0;
            break;
        case 8:
            n += (free(2) || free(5)) ? 2 : 0;
            n += (free(3) || free(4)) ? 2 : 0;
            break;
        case 9:
            n += (free(3) || free(5)) ? 2 : 0;
            n += free(4) ? 1 : 0;
            break;
        case 10:
            n += (free(4) || free(5)) ? 2 : 0;
            break;
        case 11:
            n += free(5) ? 1 : 0;
            break;
        default:
            break;
        }
    }
    for (int k = 1; k <= 6; ++k) {
        if (!free(k - 1)) continue;
        if (p > 2 * k && free(p - k) && free(p - 2 * k)) ++n;
        if (p == 3 * k - 1 && free(2 * k - 1) && free(3 * k - 1)) ++n;
        if (p > k && free(p - k)) ++n;
        if (p == 2 * k - 1 && free(p - k)) ++n;
    }
    if (bar == 2 && p > 7 && free(p - 7)) n += 2;
    return static_cast<float>(n) / 36.0f;
}

int CTabla::EvaluateClassicBoard(const CpuBoard& b) {
    float s = 0.0f;
    const int pip1 = PipCount(1, b), pip2 = PipCount(2, b);
    int back1 = 26; // none: player 1 has no checker left
    if (b[24][0] > 0) {
        back1 = 0;
    } else {
        for (int i = 0; i < tabla::kBoardEntries && back1 == 26; ++i)
            if (b[ClassicIdx(i)][0] > 0) back1 = i;
    }
    int back2 = -1;
    if (b[25][1] > 0) {
        back2 = 25;
    } else {
        for (int p = 23; p >= 0 && back2 < 0; --p)
            if (b[ClassicIdx(p)][1] > 0) back2 = p;
    }
    const bool home2 = ClassicCanBearOff2(b);
    if (!home2 && back1 < back2) {
        const int band = pip2 > 120 ? 0 : pip2 > 90 ? 1 : pip2 > 60 ? 2 : 3;
        static constexpr int kT1[4] = {20, 20, 15, 10}, kT2[4] = {50, 40, 35, 25};
        const int t1 = kT1[band], t2 = kT2[band];
        const int d = pip2 - pip1;
        int which = 0;
        if (d > -t1 && d < t1)
            which = 0;
        else if (d >= t1)
            which = d < t2 ? 1 : 2;
        else
            which = -d < t2 ? 3 : 4;
        const ClassicWeightSet& w = kClassicWeights[band][which];
        float open2 = EntryOpenness(b, 2);
        if (open2 == 0.0f) open2 = 1.0f / 6.0f; // a closed board divides as by one open point
        for (int p = 0; p < 24; ++p) {
            const int mine = b[ClassicIdx(p)][1];
            if (mine == 1)
                s -= HitChance(p, b) * static_cast<float>(w.blot[ClassicIdx(23 - p)]) / open2;
            else if (mine >= 2)
                s += static_cast<float>(w.made[ClassicIdx(p)]);
            s -= static_cast<float>(w.chk[ClassicIdx(p)] * mine);
        }
        s += EntryOpenness(b, 1) * static_cast<float>(w.bar) * static_cast<float>(b[24][0]);
        s += static_cast<float>((pip1 - pip2) * w.pip);
        s += static_cast<float>(w.off * b[24][1]);
    }
    if (!home2 && back2 < back1 + 2) {
        const bool lastBlot = back2 == back1 + 1 && b[ClassicIdx(back2)][1] == 1;
        if (pip2 > pip1 + 15) s -= 2000.0f;
        if (pip2 + 15 < pip1) {
            s += 2000.0f;
            if (lastBlot) s -= 400.0f;
        }
        if (pip2 < pip1 + 15 && pip1 < pip2 + 15 && lastBlot) s -= 200.0f;
        for (int p = 0; p < 24; ++p)
            s += static_cast<float>(b[ClassicIdx(p)][1] * kClassicRace[ClassicIdx(p)]);
    }
    if (home2) {
        s += 5000.0f;
        for (int p = 0; p < 24; ++p) {
            const int mine = b[ClassicIdx(p)][1];
            if (mine == 1)
                s -= HitChance(p, b) * static_cast<float>(kClassicBlotHome[ClassicIdx(23 - p)]);
            else if (mine <= 0 && p < 5)
                s -= static_cast<float>(kClassicEmpty[ClassicIdx(p)]);
        }
        s += static_cast<float>(60 * b[24][1]);
    }
    return static_cast<int>(s);
}

// ---- candidates -----------------------------------------------------------------------------------

CTabla::ClassicTables& CTabla::CpuTables() {
    if (!m_ClassicTables) m_ClassicTables = std::make_unique<ClassicTables>();
    return *m_ClassicTables;
}

void CTabla::GenerateCpuClassicMoves() {
    if (m_Dice[0] == m_Dice[1]) return;
    ClassicTables& t = CpuTables();
    CountPoints();
    t.singleCountA = t.singleCountB = t.pairCount = 0;
    const CpuBoard live = ToCpuBoard(m_PointCounts);
    const std::uint64_t liveKey = ClassicBoardKey(live);
    const int d0 = m_Moves[0], d1 = m_Moves[1];
    auto singles = [&](int d, auto& moves, auto& boards, int& n) {
        ClassicForEachMove(live, liveKey, d, [&](CpuMove mv, const CpuBoard& after, std::uint64_t) {
            if (n >= kCpuSingleCapacity) return;
            moves[ClassicIdx(n)] = mv;
            boards[ClassicIdx(n)] = after;
            ++n;
        });
    };
    if (d0 > 0) singles(d0, t.singleMovesA, t.singleBoardsA, t.singleCountA);
    if (d1 > 0) singles(d1, t.singleMovesB, t.singleBoardsB, t.singleCountB);
    if (d0 <= 0 || d1 <= 0) return;
    constexpr int kSlots = 1024;
    static_assert(kSlots >= 2 * kCpuPairCapacity && kSlots <= 2 * kDoubleCapacity);
    std::memset(t.index.data(), 0, kSlots * sizeof t.index[0]);
    auto pairs = [&](const auto& moves, const auto& boards, int n, int d) {
        for (int k = 0; k < n; ++k) {
            const CpuMove first = moves[ClassicIdx(k)];
            const CpuBoard& from = boards[ClassicIdx(k)];
            ClassicForEachMove(from, ClassicBoardKey(from), d,
                               [&](CpuMove mv, const CpuBoard& after, std::uint64_t key) {
                                   const int at = ClassicAddBoard(t.index.data(), kSlots, t.pairKeys.data(),
                                                                  t.pairBoards.data(), t.pairCount,
                                                                  kCpuPairCapacity, after, key);
                                   if (at < 0) return;
                                   t.pairBoards[ClassicIdx(at)] = after;
                                   t.pairKeys[ClassicIdx(at)] = key;
                                   t.pairMoves[ClassicIdx(at)] = {first, mv};
                               });
        }
    };
    pairs(t.singleMovesA, t.singleBoardsA, t.singleCountA, d1);
    pairs(t.singleMovesB, t.singleBoardsB, t.singleCountB, d0);
}

void CTabla::GenerateCpuClassicDoubles() {
    if (m_Dice[0] != m_Dice[1]) return;
    ClassicTables& t = CpuTables();
    CountPoints();
    t.doubleCount.fill(0);
    t.doubleBoards[0][0] = ToCpuBoard(m_PointCounts);
    t.doubleKeys[0][0] = ClassicBoardKey(t.doubleBoards[0][0]);
    t.doubleMoves[0][0] = {};
    t.doubleCount[0] = 1;
    const int face = m_Dice[0];
    for (int k = 1; k < kDoubleLevels; ++k) {
        if (m_Moves[ClassicIdx(k - 1)] <= 0) break;
        std::memset(t.index.data(), 0, sizeof t.index);
        auto& boards = t.doubleBoards[ClassicIdx(k)];
        auto& keys = t.doubleKeys[ClassicIdx(k)];
        auto& moves = t.doubleMoves[ClassicIdx(k)];
        int& count = t.doubleCount[ClassicIdx(k)];
        const int parents = t.doubleCount[ClassicIdx(k - 1)];
        for (int e = 0; e < parents; ++e) {
            const auto& prefix = t.doubleMoves[ClassicIdx(k - 1)][ClassicIdx(e)];
            ClassicForEachMove(t.doubleBoards[ClassicIdx(k - 1)][ClassicIdx(e)],
                               t.doubleKeys[ClassicIdx(k - 1)][ClassicIdx(e)], face,
                               [&](CpuMove mv, const CpuBoard& after, std::uint64_t key) {
                                   const int at = ClassicAddBoard(
                                       t.index.data(), static_cast<int>(t.index.size()), keys.data(),
                                       boards.data(), count, kDoubleCapacity, after, key);
                                   if (at < 0) return;
                                   boards[ClassicIdx(at)] = after;
                                   keys[ClassicIdx(at)] = key;
                                   moves[ClassicIdx(at)] = prefix;
                                   moves[ClassicIdx(at)][ClassicIdx(k - 1)] = mv;
                               });
        }
    }
}

// ---- the plan and the step ------------------------------------------------------------------------

void CTabla::ChooseClassicPlan() {
    m_CpuPlan.fill(tabla::Move{-1, -1});
    ClassicTables& t = CpuTables();
    auto plan = [&](int i, CpuMove mv) { m_CpuPlan[ClassicIdx(i)] = {mv.from, mv.to == 24 ? 25 : mv.to}; };
    // The first of the highest scores: a later board replaces it only when strictly better.
    auto best = [](const CpuBoard* boards, int n, int* score) {
        int at = -1;
        for (int i = 0; i < n; ++i) {
            const int v = EvaluateClassicBoard(boards[i]);
            if (at < 0 || v > *score) {
                at = i;
                *score = v;
            }
        }
        return at;
    };
    if (m_Dice[0] == m_Dice[1]) {
        GenerateCpuClassicDoubles();
        for (int k = kDoubleLevels - 1; k >= 1; --k) {
            const int n = t.doubleCount[ClassicIdx(k)];
            if (n == 0) continue;
            int score = 0;
            const int at = best(t.doubleBoards[ClassicIdx(k)].data(), n, &score);
            for (int i = 0; i < k; ++i)
                plan(i, t.doubleMoves[ClassicIdx(k)][ClassicIdx(at)][ClassicIdx(i)]);
            break;
        }
        return;
    }
    GenerateCpuClassicMoves();
    if (t.pairCount > 0) {
        int score = 0;
        const int at = best(t.pairBoards.data(), t.pairCount, &score);
        plan(0, t.pairMoves[ClassicIdx(at)][0]);
        plan(1, t.pairMoves[ClassicIdx(at)][1]);
        return;
    }
    int scoreA = 0, scoreB = 0;
    const int a = best(t.singleBoardsA.data(), t.singleCountA, &scoreA);
    const int b = best(t.singleBoardsB.data(), t.singleCountB, &scoreB);
    if (a >= 0 && b >= 0)
        plan(0, scoreB > scoreA ? t.singleMovesB[ClassicIdx(b)] : t.singleMovesA[ClassicIdx(a)]);
    else if (a >= 0)
        plan(0, t.singleMovesA[ClassicIdx(a)]);
    else if (b >= 0)
        plan(0, t.singleMovesB[ClassicIdx(b)]);
}

void CTabla::ComputerPlayClassic() {
    if (!m_DiceRolled) return;
    // Played dice move to the back, so the search reads the dice left from the front.
    for (int guard = 0; guard < 3 && m_Moves[0] == 0 && (m_Moves[1] > 0 || m_Moves[2] > 0 || m_Moves[3] > 0);
         ++guard)
        m_Moves = {m_Moves[1], m_Moves[2], m_Moves[3], 0};
    if (!CanPlayerMove(2)) {
        EndRollBlocked(2);
        return;
    }
    const bool allHome = CanBearOff(2);
    ChooseClassicPlan();
    auto dropOn = [&](int checker, int rect) {
        const CRect& r = m_PointRects[ClassicIdx(rect)];
        return DropChecker(checker, r.left + 1, r.top + 1);
    };
    bool moved = false;
    for (int i = 0; i < 4 && !moved; ++i) {
        const tabla::Move mv = m_CpuPlan[ClassicIdx(i)];
        if (mv.from == -1) continue;
        const int checker = FindCheckerOnPoint(mv.from, 2);
        m_CpuPlanChecker[ClassicIdx(i)] = checker;
        if (checker >= 0 && dropOn(checker, mv.to)) {
            m_CpuPlan[ClassicIdx(i)] = {-1, -1};
            moved = true;
        }
        break;
    }
    // The plan failed: any move the rules accept.
    for (int c = 15; c < tabla::kCheckers && !moved; ++c)
        for (int p = 0; p < 24 && !moved; ++p)
            moved = dropOn(c, p);
    for (int c = 15; c < tabla::kCheckers && !moved && allHome; ++c)
        moved = dropOn(c, 25);
    if (HasWon(2) && !m_GameOver) EndGame(0);
}
