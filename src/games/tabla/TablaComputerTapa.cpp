// The Tapa computer (player 2, moving from 23 down to 0): before it bears off, every sequence of
// the remaining moves is listed, the board each reaches is scored and the best sequence's first
// move is played; the next call plans again. Bearing off follows fixed rules.
#include <algorithm>
#include <cstdlib>

#include "games/tabla/Tabla.h"

namespace {
using TapaColumn = const signed char*;

std::size_t TapaIdx(int i) {
    return static_cast<std::size_t>(i);
}

// ---- the weights, one entry per point 0..25 --------------------------------------------------------

using TapaWeights = std::array<int, 26>;
constexpr TapaWeights kTapaA1{0,  10, 20, 20, 30, 40, 60, 70, 80, 80, 80, 90, 90,
                              80, 70, 60, 50, 40, 30, 14, 12, 10, 8,  6,  0,  0};
constexpr TapaWeights kTapaA2{0,  10, 20, 20, 30, 40, 60, 80, 100, 100, 120, 100, 90,
                              80, 70, 60, 50, 40, 30, 14, 10, 8,   6,   0,   0,   -10};
constexpr TapaWeights kTapaA3a{0,  10, 20, 20, 30, 40, 60, 80, 100, 100, 120, 100, 90,
                               80, 70, 60, 50, 40, 30, 14, 10, 0,   0,   0,   -10, -15};
constexpr TapaWeights kTapaA3b{0,  10, 20, 20, 30, 40, 60, 80, 100, 100, 120, 100, 90,
                               80, 70, 60, 50, 40, 30, 14, 10, 8,   6,   0,   -10, -15};
constexpr TapaWeights kTapaA3c{0,   10,  20,  30,  30, 40, 60, 100, 120, 130, 150, 180, 140,
                               120, 120, 100, 100, 70, 60, 14, 5,   2,   0,   0,   -10, -15};
constexpr TapaWeights kTapaA4a{0,  10, 20, 20, 30, 40, 60, 80, 100, 100, 120, 100, 90,
                               80, 40, 30, 20, 10, 0,  0,  0,  -10, -10, -20, -25, -30};
constexpr TapaWeights kTapaA4b{0,  10, 20, 20, 30, 40, 50, 60, 70, 80,  80,  70,  60,
                               50, 40, 30, 20, 10, 0,  0,  0,  -5, -10, -15, -20, -30};
constexpr TapaWeights kTapaA4c{0,   10,  20,  20, 20, 20, 20, 40, 50, 50,  60,  100, 140,
                               120, 120, 100, 50, 25, 0,  0,  0,  -5, -10, -20, -25, -30};
constexpr TapaWeights kTapaA5{0, 0, 0, 0, 0, 0,   0,   0,   0,   0,   0,   0,   0,
                              0, 0, 0, 0, 0, -10, -20, -30, -40, -50, -60, -70, -80};
constexpr TapaWeights kTapaB1{15000, 7000, 4000, 2000, 1200, 800, 500, 250, 200, 170, 140, 120, 100,
                              60,    50,   40,   30,   20,   6,   6,   4,   4,   4,   4,   0,   0};
constexpr TapaWeights kTapaB2{15000, 7000, 4000, 2500, 1800, 1200, 500, 250, 200, 170, 140, 120, 100,
                              80,    70,   60,   50,   40,   6,    6,   4,   4,   4,   4,   0,   0};
constexpr TapaWeights kTapaB3a{15000, 7000, 4000, 2500, 1800, 1200, 500, 250, 200, 170, 140, 120, 100,
                               80,    70,   60,   50,   40,   25,   20,  20,  15,  15,  10,  0,   0};
constexpr TapaWeights kTapaB3b{15000, 7000, 4000, 2500, 1800, 1200, 500, 250, 200, 170, 140, 120, 100,
                               80,    70,   60,   50,   40,   30,   20,  20,  20,  15,  15,  0,   0};
constexpr TapaWeights kTapaB3c{15000, 7000, 4000, 2000, 1500, 1000, 700, 350, 300, 270, 240, 220, 200,
                               180,   170,  160,  150,  140,  36,   36,  24,  24,  14,  14,  0,   0};
constexpr TapaWeights kTapaB4a{15000, 7000, 4000, 2500, 1800, 1200, 500, 250, 180, 150, 120, 100, 80,
                               30,    20,   20,   20,   20,   10,   10,  10,  5,   5,   5,   0,   0};
constexpr TapaWeights kTapaB4b{15000, 7000, 4000, 2500, 1800, 1200, 250, 150, 100, 70, 70, 70, 55,
                               55,    25,   25,   20,   20,   20,   10,  10,  10,  5,  5,  0,  0};
constexpr TapaWeights kTapaB4c{15000, 7000, 4000, 2000, 1800, 1200, 500, 350, 300, 270, 240, 220, 200,
                               180,   170,  160,  150,  140,  66,   66,  24,  24,  14,  14,  0,   0};
constexpr TapaWeights kTapaB5a{15000, 7000, 4000, 3000, 1500, 1000, 450, 350, 200, 70, 70, 70, 55,
                               55,    25,   25,   20,   20,   20,   10,  10,  10,  5,  5,  0,  0};
constexpr TapaWeights kTapaB5b{15000, 7000, 6000, 4000, 2500, 2000, 550, 450, 400, 270, 270, 270, 155,
                               155,   125,  125,  120,  120,  120,  50,  50,  50,  35,  35,  20,  0};
constexpr TapaWeights kTapaB5c{15000, 7000, 5000, 4000, 2500, 2000, 450, 350, 200, 70, 70, 70, 55,
                               55,    25,   25,   20,   20,   20,   10,  10,  10,  5,  5,  0,  0};
constexpr TapaWeights kTapaC1{1, 3, 3, 4, 4, 5, 5, 5,  5,  5,  6,  6, 6,
                              6, 7, 7, 7, 8, 8, 8, 10, 10, 10, 80, 0, 0};
constexpr TapaWeights kTapaC2{1,  2,  3,  3,  5,  5,  5,  5,  5,  5,  10,  10, 10,
                              10, 10, 10, 12, 12, 25, 20, 25, 40, 50, 100, 0,  0};
constexpr TapaWeights kTapaC3a{1,  5,  5,  5,  5,  5,  10, 10, 10, 10, 10,  10, 15,
                               15, 15, 20, 20, 20, 50, 50, 60, 70, 80, 120, 0,  0};
constexpr TapaWeights kTapaC3b{1,  10, 10, 10, 10, 10, 15, 15, 15,  15,  15,  15, 30,
                               30, 30, 35, 40, 45, 70, 80, 90, 100, 120, 180, 0,  0};
constexpr TapaWeights kTapaC3c{1,  1,  1,  2,  2,  2,  5,  5,  5,  5,  5,  5, 10,
                               10, 10, 10, 12, 12, 20, 20, 30, 30, 40, 80, 0, 0};
constexpr TapaWeights kTapaC4b{1,  10, 10, 10, 10, 10, 25, 25, 25,  25,  25,  25, 30,
                               30, 30, 35, 40, 45, 50, 60, 90, 130, 160, 280, 0,  0};
constexpr TapaWeights kTapaC5{1,  10, 10, 10, 10, 10, 25, 25, 25,  25,  25,  25, 60,
                              60, 60, 65, 70, 70, 90, 90, 90, 130, 160, 280, 0,  0};

enum class TapaStack { TenthsOf28, Thirds, TenthsOf35 };
enum class TapaExtra { None, Home30, Outer10 };

struct TapaBranch {
    const TapaWeights* a;
    const TapaWeights* b;
    const TapaWeights* c;
    int reserve, raceBonus, spareDivisor, belowPin;
    TapaStack stack;
    TapaExtra extra;
    bool early; // the earliest stage: the blot term, not the pin term, raises the flag
};

constexpr TapaBranch kTapaE1{&kTapaA1,        &kTapaB1, &kTapaC1, 3, 0, 5, 0, TapaStack::TenthsOf28,
                             TapaExtra::None, true};
constexpr TapaBranch kTapaE2{&kTapaA2, &kTapaB2,          &kTapaC2,        7,    100, 5,
                             0,        TapaStack::Thirds, TapaExtra::None, false};
constexpr TapaBranch kTapaE3a{&kTapaA3a,       &kTapaB3a, &kTapaC3a, 15, 200, 5, 10, TapaStack::TenthsOf35,
                              TapaExtra::None, false};
constexpr TapaBranch kTapaE3b{&kTapaA3b,       &kTapaB3b, &kTapaC3b, 15, 100, 5, 10, TapaStack::TenthsOf35,
                              TapaExtra::None, false};
constexpr TapaBranch kTapaE3c{&kTapaA3c,       &kTapaB3c, &kTapaC3c, 15, 100, 5, 10, TapaStack::TenthsOf35,
                              TapaExtra::None, false};
constexpr TapaBranch kTapaE4a{&kTapaA4a,       &kTapaB4a, &kTapaC3a, 15, 100, 3, 15, TapaStack::TenthsOf35,
                              TapaExtra::None, false};
constexpr TapaBranch kTapaE4b{&kTapaA4b,       &kTapaB4b, &kTapaC4b, 15, 100, 3, 15, TapaStack::TenthsOf35,
                              TapaExtra::None, false};
constexpr TapaBranch kTapaE4c{&kTapaA4c,       &kTapaB4c, &kTapaC3c, 15, 100, 3, 20, TapaStack::TenthsOf35,
                              TapaExtra::None, false};
constexpr TapaBranch kTapaE5a{&kTapaA5,          &kTapaB5a, &kTapaC5, 35, 100, 3, 15, TapaStack::TenthsOf35,
                              TapaExtra::Home30, false};
constexpr TapaBranch kTapaE5b{&kTapaA5,           &kTapaB5b, &kTapaC5, 15, 100, 2, 40, TapaStack::TenthsOf35,
                              TapaExtra::Outer10, false};
constexpr TapaBranch kTapaE5c{&kTapaA5,        &kTapaB5c, &kTapaC5, 15, 100, 2, 70, TapaStack::TenthsOf35,
                              TapaExtra::None, false};
constexpr TapaBranch kTapaE5d{&kTapaA5,          &kTapaB5a, &kTapaC5, 35, 100, 2, 15, TapaStack::TenthsOf35,
                              TapaExtra::Home30, false};

// A[p] / 2.8 and A[p] / 3.5 truncated toward zero, in integers.
int TapaStackWeight(TapaStack s, int a) {
    switch (s) {
    case TapaStack::TenthsOf28:
        return a * 5 / 14;
    case TapaStack::Thirds:
        return a / 3;
    case TapaStack::TenthsOf35:
        return a * 2 / 7;
    }
    return 0;
}

// ---- shots ------------------------------------------------------------------------------------------

// A way for player 1 to reach a point d pips on: the points passed must be passable, all of them
// (kAll) or one of the two (kEither).
struct TapaRoute {
    int d, adds, kind, n;
    std::array<int, 3> via;
};
constexpr int kTapaNone = 0, kTapaAll = 1, kTapaEither = 2;
constexpr std::array<TapaRoute, 38> kTapaRoutes{{
    {1, 6, kTapaNone, 0, {}},        {2, 6, kTapaNone, 0, {}},          {3, 6, kTapaNone, 0, {}},
    {4, 6, kTapaNone, 0, {}},        {5, 6, kTapaNone, 0, {}},          {6, 6, kTapaNone, 0, {}},
    {2, 1, kTapaAll, 1, {1}},        {3, 2, kTapaEither, 2, {1, 2}},    {3, 1, kTapaAll, 2, {1, 2}},
    {4, 1, kTapaAll, 1, {2}},        {4, 2, kTapaEither, 2, {1, 3}},    {4, 1, kTapaAll, 3, {1, 2, 3}},
    {5, 2, kTapaEither, 2, {1, 4}},  {5, 2, kTapaEither, 2, {2, 3}},    {6, 2, kTapaEither, 2, {1, 5}},
    {6, 2, kTapaEither, 2, {2, 4}},  {6, 1, kTapaAll, 1, {3}},          {6, 1, kTapaAll, 2, {2, 4}},
    {7, 2, kTapaEither, 2, {1, 6}},  {7, 2, kTapaEither, 2, {2, 5}},    {7, 2, kTapaEither, 2, {3, 4}},
    {8, 1, kTapaAll, 1, {4}},        {8, 1, kTapaAll, 3, {2, 4, 6}},    {8, 2, kTapaEither, 2, {2, 6}},
    {8, 2, kTapaEither, 2, {3, 5}},  {9, 1, kTapaAll, 2, {3, 6}},       {9, 2, kTapaEither, 2, {3, 6}},
    {9, 2, kTapaEither, 2, {4, 5}},  {10, 1, kTapaAll, 1, {5}},         {10, 2, kTapaEither, 2, {4, 6}},
    {11, 2, kTapaEither, 2, {5, 6}}, {12, 1, kTapaAll, 3, {3, 6, 9}},   {12, 1, kTapaAll, 2, {4, 8}},
    {12, 1, kTapaAll, 1, {6}},       {15, 1, kTapaAll, 2, {5, 10}},     {16, 1, kTapaAll, 3, {4, 8, 12}},
    {18, 1, kTapaAll, 2, {6, 12}},   {20, 1, kTapaAll, 3, {5, 10, 15}},
}};

// The routes that start on a checker of player 1, per point reached. Player 1's column is the
// live one for every candidate of a search, so they are found once a search.
struct TapaReach {
    std::array<std::array<unsigned char, kTapaRoutes.size()>, 26> route{};
    std::array<int, 26> count{};
};

void TapaFindReach(TapaColumn x1, TapaReach& reach) {
    for (int p = 0; p < 26; ++p) {
        int& n = reach.count[TapaIdx(p)];
        n = 0;
        for (std::size_t r = 0; r < kTapaRoutes.size(); ++r)
            if (p >= kTapaRoutes[r].d && x1[p - kTapaRoutes[r].d] >= 1)
                reach.route[TapaIdx(p)][TapaIdx(n++)] = static_cast<unsigned char>(r);
    }
}

int TapaShots(int p, TapaColumn x1, TapaColumn x2, const TapaReach& reach) {
    auto passable = [&](int q) { return x2[q] < 2 && x1[q] != -1; };
    int shots = 0;
    for (int i = 0; i < reach.count[TapaIdx(p)]; ++i) {
        const TapaRoute& r = kTapaRoutes[reach.route[TapaIdx(p)][TapaIdx(i)]];
        if (r.kind == kTapaNone) {
            shots += r.adds;
            continue;
        }
        bool all = true, any = false;
        for (int k = 0; k < r.n; ++k) {
            const bool ok = passable(p - r.via[TapaIdx(k)]);
            all = all && ok;
            any = any || ok;
        }
        if (r.kind == kTapaAll ? all : any) shots += r.adds;
    }
    return shots;
}

// ---- the evaluation ------------------------------------------------------------------------------------

int TapaPinStage(int p) {
    if (p >= 18) return 1;
    if (p >= 12) return 2;
    if (p >= 9) return 3;
    if (p >= 6) return 4;
    if (p >= 4) return 5;
    if (p == 3) return 6;
    if (p == 2) return 7;
    return p == 1 ? 8 : 0;
}

int TapaTrappedStage(int p) {
    if (p <= 4) return 1;
    if (p <= 11) return 2;
    if (p <= 14) return 3;
    if (p <= 17) return 4;
    if (p <= 19) return 5;
    if (p <= 22) return p - 14;
    return 0;
}

const TapaBranch& TapaChooseBranch(TapaColumn x1, TapaColumn x2, int pip1, int pip2) {
    if (pip2 >= 300) return kTapaE1;
    if (pip2 >= 240) return kTapaE2;
    int pin = 0, trapped = 0;
    for (int p = 25; p >= 0 && pin == 0; --p)
        if (x2[p] > 0 && (x1[p] == 1 || x1[p] == -1)) pin = TapaPinStage(p);
    for (int p = 25; p >= 0 && trapped == 0; --p)
        if (x2[p] == -1) trapped = TapaTrappedStage(p);
    const bool close = pip1 - pip2 < 21 && pip2 - pip1 < 21;
    const bool behind = pip2 - pip1 >= 21;
    if (pip2 >= 120) {
        const bool mid = pip2 >= 180;
        if (close && std::abs(trapped - pin) < 3) return mid ? kTapaE3a : kTapaE4a;
        if ((!behind || pin != 0) && trapped - pin < 4) return mid ? kTapaE3b : kTapaE4b;
        return mid ? kTapaE3c : kTapaE4c;
    }
    if (trapped == 0 && !(pin != 0 && (pin >= 4 || !behind))) return kTapaE5a;
    if (pin >= 1 && trapped >= 1) return kTapaE5b;
    if (trapped == 0 && pin >= 5) return kTapaE5c;
    return kTapaE5d;
}

int TapaScore(TapaColumn x1, TapaColumn x2, int pip1, int pip2, const TapaReach& reach) {
    const TapaBranch& br = TapaChooseBranch(x1, x2, pip1, pip2);
    const TapaWeights& A = *br.a;
    const TapaWeights& B = *br.b;
    const TapaWeights& C = *br.c;
    int score = 0;
    bool pinFlag = false;
    for (int p = 0; p < 26; ++p) {
        const int two = x2[p], one = x1[p];
        const std::size_t i = TapaIdx(p);
        const bool pins = two > 0 && (one == 1 || one == -1);
        if (two > 1 && one == 0) score += A[i];
        if (pins) {
            score += B[i];
            if (!br.early) pinFlag = true;
        }
        if (two == 1 && one == 0) {
            const int shots = TapaShots(p, x1, x2, reach);
            score -= C[i] * (br.early ? shots - 1 : shots);
            if (br.early) pinFlag = true;
        }
        if ((two > 2 && one == 0) || (two >= 2 && one != 0)) score += A[i] / 3;
        if (two > 3) score -= TapaStackWeight(br.stack, A[i]) * (two - 3);
        if (p == 25) {
            score -= two * br.reserve;
            if (pip1 - pip2 >= 21 && pinFlag) score += br.raceBonus;
        }
        if (two > 1 && (one == 1 || one == -1)) score += B[i] * ((two - 1) / br.spareDivisor);
        if (p == 25 && br.belowPin != 0) {
            for (int k = 0; k < 6; ++k) {
                if (x1[k] != -1) continue;
                for (int j = 0; j < k; ++j)
                    if (x2[j] > 0 && x1[j] == 0) score -= x2[j] * br.belowPin;
            }
        }
        if (br.extra == TapaExtra::Home30 && p < 6) score += 30 * two;
        if (br.extra == TapaExtra::Outer10 && p >= 6 && p <= 11) score += 10;
    }
    return score + (pinFlag ? 50 : 0);
}

void TapaSplit(const tabla::CandidateBoard& board, std::array<signed char, 26>& x1,
               std::array<signed char, 26>& x2) {
    for (std::size_t p = 0; p < 26; ++p) {
        x1[p] = static_cast<signed char>(std::clamp(board[p][0], -1, 15));
        x2[p] = static_cast<signed char>(std::clamp(board[p][1], -1, 15));
    }
}

// ---- merging equal boards ---------------------------------------------------------------------------------

// One random key per point and count (-1..16): a board's key is the xor of its points' keys.
struct TapaKeys {
    std::array<std::array<unsigned long long, 18>, 26> z{};
    constexpr TapaKeys() {
        for (std::size_t p = 0; p < 26; ++p)
            for (std::size_t c = 0; c < 18; ++c) {
                std::uint64_t seed = p * 18 + c + 1;
                z[p][c] = tabla::NextKeyWord(seed);
            }
    }
};
constexpr TapaKeys kTapaKeys{};
unsigned long long TapaKeyOf(int p, int count) {
    return kTapaKeys.z[TapaIdx(p)][TapaIdx(std::clamp(count, -1, 16) + 1)];
}
} // namespace

// ---- the evaluation ------------------------------------------------------------------------------------

int CTabla::CountShots(int point, const tabla::CandidateBoard& board) {
    if (point < 0 || point > 25) return 0;
    std::array<signed char, 26> x1{}, x2{};
    TapaSplit(board, x1, x2);
    TapaReach reach;
    TapaFindReach(x1.data(), reach);
    return TapaShots(point, x1.data(), x2.data(), reach);
}

int CTabla::EvaluateTapa(const tabla::CandidateBoard& board) const {
    std::array<signed char, 26> x1{}, x2{};
    TapaSplit(board, x1, x2);
    TapaReach reach;
    TapaFindReach(x1.data(), reach);
    return TapaScore(x1.data(), x2.data(), GetPipCount(1), GetPipCount(2), reach);
}

// ---- the search ------------------------------------------------------------------------------------------

template <int N>
void CTabla::TapaAdd(TapaTable<N>& table, int tableId, const TapaCandidate& from, int step, int src,
                     int dst) {
    // A full table takes no more candidates.
    if (table.count >= N) return;
    const int a = from.own[TapaIdx(src)], b = from.own[TapaIdx(dst)];
    const unsigned long long key =
        from.key ^ TapaKeyOf(src, a) ^ TapaKeyOf(src, a - 1) ^ TapaKeyOf(dst, b) ^ TapaKeyOf(dst, b + 1);
    constexpr unsigned kMask = static_cast<unsigned>(kTapaSeenSlots - 1);
    unsigned slot =
        static_cast<unsigned>((key ^ (key >> 32)) * 2654435761u + static_cast<unsigned>(tableId)) & kMask;
    for (;; slot = (slot + 1) & kMask) {
        const TapaSeenSlot& seen = m_TapaSeen[slot];
        if (seen.stamp != m_TapaStamp) break;
        if (seen.table != tableId) continue;
        const TapaCandidate& other = table.entries[seen.entry];
        if (other.key != key) continue;
        // The same board but for the move: compare it whole.
        if (other.own[TapaIdx(src)] == a - 1 && other.own[TapaIdx(dst)] == b + 1) {
            bool same = true;
            for (int p = 0; p < 26 && same; ++p)
                if (p != src && p != dst) same = other.own[TapaIdx(p)] == from.own[TapaIdx(p)];
            if (same) return;
        }
    }
    TapaCandidate& c = table.entries[TapaIdx(table.count)];
    c.own = from.own;
    c.own[TapaIdx(src)] = static_cast<signed char>(a - 1);
    c.own[TapaIdx(dst)] = static_cast<signed char>(b + 1);
    c.steps = from.steps;
    c.steps[TapaIdx(2 * step)] = static_cast<signed char>(src);
    c.steps[TapaIdx(2 * step + 1)] = static_cast<signed char>(dst);
    c.key = key;
    c.score = 0;
    m_TapaSeen[slot] = {m_TapaStamp, static_cast<unsigned short>(tableId),
                        static_cast<unsigned short>(table.count)};
    ++table.count;
}

// Every move of one step with die d from a board, by ascending source: the target's player 1
// checkers and pins are read from the live board, the source's checkers from the candidate's.
template <int N>
void CTabla::TapaExtend(TapaTable<N>& table, int tableId, const TapaCandidate& from, int step, int die) {
    auto open = [&](int t) {
        return t >= 0 && m_TapaLiveOther[TapaIdx(t)] < 2 && m_TapaLiveOwn[TapaIdx(t)] != -1;
    };
    const auto& own = from.own;
    for (int p = die; p <= 22; ++p)
        if (own[TapaIdx(p)] > 0 && open(p - die)) TapaAdd(table, tableId, from, step, p, p - die);
    // The two checkers of the starting point wait for the reserve.
    if (own[23] > 0 && own[25] == 0 && open(23 - die)) TapaAdd(table, tableId, from, step, 23, 23 - die);
    if (own[25] > 0 && open(23 - die)) TapaAdd(table, tableId, from, step, 25, 23 - die);
}

void CTabla::SearchTapaMoves() {
    m_TapaSingles0.count = m_TapaSingles1.count = m_TapaPairs.count = 0;
    m_TapaDoubles1.count = m_TapaDoubles2.count = m_TapaDoubles3.count = m_TapaDoubles4.count = 0;
    if (++m_TapaStamp == 0) {
        m_TapaSeen.fill(TapaSeenSlot{});
        m_TapaStamp = 1;
    }
    TapaCandidate root;
    for (std::size_t p = 0; p < 26; ++p) {
        m_TapaLiveOther[p] = static_cast<signed char>(std::clamp(m_PointCounts[p][0], -1, 15));
        m_TapaLiveOwn[p] = static_cast<signed char>(std::clamp(m_PointCounts[p][1], -1, 15));
        root.own[p] = m_TapaLiveOwn[p];
        root.key ^= TapaKeyOf(static_cast<int>(p), root.own[p]);
    }
    auto left = [&](int d) { return std::find(m_Moves.begin(), m_Moves.end(), d) != m_Moves.end(); };
    const int d0 = m_Dice[0], d1 = m_Dice[1];
    if (d0 < 1 || d0 > 6 || d1 < 1 || d1 > 6) return;
    if (d0 != d1) {
        if (left(d0)) TapaExtend(m_TapaSingles0, 0, root, 0, d0);
        if (left(d1)) TapaExtend(m_TapaSingles1, 1, root, 0, d1);
        if (m_Moves[0] > 0 && m_Moves[1] > 0) {
            for (int i = 0; i < m_TapaSingles0.count; ++i)
                TapaExtend(m_TapaPairs, 2, m_TapaSingles0.entries[TapaIdx(i)], 1, d1);
            for (int i = 0; i < m_TapaSingles1.count; ++i)
                TapaExtend(m_TapaPairs, 2, m_TapaSingles1.entries[TapaIdx(i)], 1, d0);
        }
        return;
    }
    if (m_Moves[0] > 0) TapaExtend(m_TapaDoubles1, 3, root, 0, d0);
    if (m_Moves[1] > 0)
        for (int i = 0; i < m_TapaDoubles1.count; ++i)
            TapaExtend(m_TapaDoubles2, 4, m_TapaDoubles1.entries[TapaIdx(i)], 1, d0);
    if (m_Moves[2] > 0)
        for (int i = 0; i < m_TapaDoubles2.count; ++i)
            TapaExtend(m_TapaDoubles3, 5, m_TapaDoubles2.entries[TapaIdx(i)], 2, d0);
    if (m_Moves[3] > 0)
        for (int i = 0; i < m_TapaDoubles3.count; ++i)
            TapaExtend(m_TapaDoubles4, 6, m_TapaDoubles3.entries[TapaIdx(i)], 3, d0);
}

namespace {
void TapaScoreEntries(CTabla::TapaCandidate* entries, int count, int& best, TapaColumn x1, int pip1, int pip2,
                      const TapaReach& reach) {
    best = 0;
    for (int i = 0; i < count; ++i) {
        entries[i].score = TapaScore(x1, entries[i].own.data(), pip1, pip2, reach);
        // Ties keep the first.
        if (entries[i].score > entries[best].score) best = i;
    }
}
} // namespace

void CTabla::ScoreCandidates() {
    const int pip1 = GetPipCount(1), pip2 = GetPipCount(2);
    TapaColumn x1 = m_TapaLiveOther.data();
    TapaReach reach;
    TapaFindReach(x1, reach);
    auto score = [&](auto& table) {
        TapaScoreEntries(table.entries.data(), table.count, table.best, x1, pip1, pip2, reach);
    };
    score(m_TapaSingles0);
    score(m_TapaSingles1);
    score(m_TapaPairs);
    score(m_TapaDoubles1);
    score(m_TapaDoubles2);
    score(m_TapaDoubles3);
    score(m_TapaDoubles4);
}

void CTabla::ChooseBestPlan() {
    ScoreCandidates();
    m_TapaPlan = {};
    auto take = [&](const TapaCandidate& c, int steps) {
        for (int s = 0; s < steps; ++s)
            m_TapaPlan[TapaIdx(s)] = {c.steps[TapaIdx(2 * s)], c.steps[TapaIdx(2 * s + 1)]};
    };
    if (m_Dice[0] == m_Dice[1]) {
        // The longest sequence wins, whatever the shorter ones score.
        if (m_TapaDoubles4.count > 0)
            take(m_TapaDoubles4.entries[TapaIdx(m_TapaDoubles4.best)], 4);
        else if (m_TapaDoubles3.count > 0)
            take(m_TapaDoubles3.entries[TapaIdx(m_TapaDoubles3.best)], 3);
        else if (m_TapaDoubles2.count > 0)
            take(m_TapaDoubles2.entries[TapaIdx(m_TapaDoubles2.best)], 2);
        else if (m_TapaDoubles1.count > 0)
            take(m_TapaDoubles1.entries[TapaIdx(m_TapaDoubles1.best)], 1);
        return;
    }
    if (m_TapaPairs.count > 0) {
        take(m_TapaPairs.entries[TapaIdx(m_TapaPairs.best)], 2);
        return;
    }
    // Without a pair the single of Dice[1] goes before the single of Dice[0].
    if (m_TapaSingles0.count > 0) take(m_TapaSingles0.entries[TapaIdx(m_TapaSingles0.best)], 1);
    if (m_TapaSingles1.count > 0) take(m_TapaSingles1.entries[TapaIdx(m_TapaSingles1.best)], 1);
}

const std::array<tabla::Move, 4>& CTabla::PlanTapaMoves() {
    CountPoints();
    SearchTapaMoves();
    ChooseBestPlan();
    return m_TapaPlan;
}

// ---- the moves --------------------------------------------------------------------------------------------

// The checker that the computer takes from a point, dropped just inside the target's rectangle
// (25: player 2's bear-off area).
bool CTabla::TapaDropOnPoint(int from, int to) {
    if (to < 0 || to > 25) return false;
    const int checker = FindCheckerOnPoint(from, 2);
    if (checker < 0) return false;
    const CRect& r = m_PointRects[TapaIdx(to)];
    return DropChecker(checker, r.left + 1, r.top + 1);
}

bool CTabla::TapaBearOff() {
    auto count = [&](int q) { return q >= 0 && q < 24 ? m_PointCounts[TapaIdx(q)][1] : 0; };
    auto has = [&](int q) { return count(q) > 0; };
    int pin = -1;
    for (int k = 0; k < 6 && pin < 0; ++k)
        if (m_PointCounts[TapaIdx(k)][0] == -1) pin = k;
    if (m_Moves[0] < m_Moves[1]) std::swap(m_Moves[0], m_Moves[1]);
    const int m = m_Moves[0];
    if (m <= 0) return false;
    bool above = false;
    for (int q = m; q <= 5; ++q)
        above = above || has(q);
    auto off = [&](int q) { return has(q) && TapaDropOnPoint(q, 25); };
    auto move = [&](int q) { return q >= m && q <= 5 && has(q) && TapaDropOnPoint(q, q - m); };
    // Moves from above the die, highest source first, whose source passes the test.
    auto moves = [&](auto&& test) {
        for (int q = 5; q >= m; --q)
            if (has(q) && test(q) && move(q)) return true;
        return false;
    };
    auto any = [](int) { return true; };
    auto offBelow = [&] {
        for (int q = m - 2; q >= 0; --q)
            if (off(q)) return true;
        return false;
    };
    auto ontoPin = [&] { return move(pin + m); };
    if (pin < 0) {
        if (has(m - 1)) return off(m - 1);
        if (!above) return offBelow();
        return moves([&](int q) { return count(q - m) == 0; }) ||
               moves([&](int q) { return count(q - m) == 1; }) ||
               moves([&](int q) { return count(q - m) < count(q); }) || moves(any);
    }
    if (m - 1 > pin) {
        if (has(m - 1)) return off(m - 1);
        if (above) return ontoPin() || moves(any);
        return offBelow();
    }
    if (m - 1 == pin) {
        if (count(pin) >= 2) return off(pin);
        if (above && (ontoPin() || moves(any))) return true;
        if (off(pin)) return true;
        return !above && offBelow();
    }
    if (has(m - 1)) return off(m - 1);
    if (above) return ontoPin() || moves([&](int q) { return q != pin; }) || moves(any);
    return offBelow();
}

void CTabla::ComputerPlayTapa() {
    if (!m_DiceRolled) return;
    while (m_Moves[0] == 0 && (m_Moves[1] > 0 || m_Moves[2] > 0 || m_Moves[3] > 0))
        m_Moves = {m_Moves[1], m_Moves[2], m_Moves[3], 0};
    if (!CanPlayerMove(2)) {
        m_SeatOnTurn = 1;
        m_TurnArrow = 3;
        InvalidateDie(2);
        InvalidateDie(3);
        m_Moves = {0, 0, 0, 0};
        InvalidateDice();
        m_DiceRolled = false;
        return;
    }
    CountPoints();
    bool moved = false;
    if (!CanBearOff(2)) {
        PlanTapaMoves();
        for (tabla::Move& step : m_TapaPlan) {
            if (step.from == 0) continue;
            moved = TapaDropOnPoint(step.from, step.to);
            if (moved) step = {};
            break;
        }
    } else {
        moved = TapaBearOff();
        if (moved && m_Moves[0] == 0) m_Moves = {m_Moves[1], m_Moves[2], m_Moves[3], 0};
    }
    // Nothing planned that the drop takes: the first checker and point it takes. The bear-off
    // rules play the larger die only; when they find nothing either, the same, then bearing off.
    auto dropOn = [&](int c, int to) {
        const CRect& r = m_PointRects[TapaIdx(to)];
        return DropChecker(c, r.left + 1, r.top + 1);
    };
    for (int c = 15; c < 30 && !moved; ++c)
        for (int to = 0; to <= 23 && !moved; ++to)
            moved = dropOn(c, to);
    for (int c = 15; c < 30 && !moved && CanBearOff(2); ++c)
        moved = dropOn(c, 25);
    if (HasWon(2) && !m_WaitingFlag) EndGame(0);
}
