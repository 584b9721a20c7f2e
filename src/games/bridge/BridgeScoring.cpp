#include "games/bridge/BridgeScoring.h"

#include <algorithm>

#include "games/table/Index.h"

namespace {
using table::U;

int Multiplier(int doubling) {
    return doubling == 2 ? 4 : doubling == 1 ? 2 : 1;
}
} // namespace

int bridge::ContractPoints(int level, int strain) {
    if (strain == 1 || strain == 2) return 20 * level;
    if (strain == 3 || strain == 4) return 30 * level;
    if (strain == 5) return 30 * level + 10;
    return 0;
}

int bridge::TrickScore(int level, int strain, int doubling) {
    return ContractPoints(level, strain) * Multiplier(doubling);
}

int bridge::UndertrickPenalty(int n, bool vulnerable, int doubling) {
    if (n < 1) return 0;
    if (doubling == 0) return (vulnerable ? 100 : 50) * n;
    int doubled = 0;
    if (vulnerable) {
        doubled = 200 + 300 * (n - 1);
    } else {
        // 100, 300, 500, then 300 for each further one.
        doubled = n == 1 ? 100 : n == 2 ? 300 : 500 + 300 * (n - 3);
    }
    return doubling == 2 ? 2 * doubled : doubled;
}

int bridge::OvertrickPoints(int n, int strain, bool vulnerable, int doubling) {
    if (n < 1) return 0;
    if (doubling == 0) return (strain == 1 || strain == 2 ? 20 : 30) * n;
    return (vulnerable ? 200 : 100) * n * (doubling == 2 ? 2 : 1);
}

std::vector<RubberScoreRow> bridge::HonourRows(std::span<const int, 53> deal, int strain) {
    std::array<int, 5> count{};
    for (int slot = 1; slot <= 52; ++slot) {
        const int card = deal[U(slot)], suit = card / 100, rank = card % 100;
        const int seat = (slot - 1) / 13 + 1;
        if (strain == 5 ? rank == 14 : suit == strain && rank >= 10 && rank <= 14) ++count[U(seat)];
    }
    std::vector<RubberScoreRow> rows;
    if (strain < 1 || strain > 5) return rows;
    const int four = strain == 5 ? 150 : 100;
    const auto add = [&](int side, int points) {
        rows.push_back(side == 1 ? RubberScoreRow{points, 0, kHonours} : RubberScoreRow{0, points, kHonours});
    };
    if (count[1] == 4 || count[3] == 4) add(1, four);
    if (count[2] == 4 || count[4] == 4) add(2, four);
    if (count[1] == 5 || count[3] == 5) add(1, 150);
    if (count[2] == 5 || count[4] == 5) add(2, 150);
    return rows;
}

bridge::RubberDealScore bridge::ScoreRubberDeal(const DealFacts& d, std::span<const RubberScoreRow> below,
                                                std::span<const int, 53> dealRecord) {
    RubberDealScore out;
    const int v = d.vulnerability;
    out.vulnerability = v;
    if (d.passedOut || d.level < 1 || d.level > 7 || d.strain < 1 || d.strain > 5) return out;
    const int side = d.side == 1 ? 1 : 2;
    const bool vulnerable = d.Vulnerable();
    const auto row = [side](int points, int code) {
        return side == 1 ? RubberScoreRow{points, 0, code} : RubberScoreRow{0, points, code};
    };
    const auto against = [side](int points, int code) {
        return side == 1 ? RubberScoreRow{0, points, code} : RubberScoreRow{points, 0, code};
    };
    if (d.Made()) {
        out.below.push_back(
            row(TrickScore(d.level, d.strain, d.doubling), ContractCode(d.level, d.strain, d.doubling)));
        // The part scores since the last game line, this deal's included.
        int sum1 = 0, sum2 = 0;
        const auto addUp = [&](const RubberScoreRow& r) {
            if (r.nCode == kGameLine) {
                sum1 = sum2 = 0;
                return;
            }
            sum1 += r.nSN;
            sum2 += r.nEW;
        };
        for (const RubberScoreRow& r : below)
            addUp(r);
        addUp(out.below.back());
        if (sum1 >= 100) {
            out.below.push_back({0, 0, kGameLine});
            if (v == 1 || v == 3) out.rubberWon = true;
            if (v == 0)
                out.vulnerability = 1;
            else if (v == 2)
                out.vulnerability = 3;
        }
        if (sum2 >= 100) {
            out.below.push_back({0, 0, kGameLine});
            if (v == 2 || v == 3) out.rubberWon = true;
            if (v == 0)
                out.vulnerability = 2;
            else if (v == 1)
                out.vulnerability = 3;
        }
    }
    const int over = d.tricks - d.level - 6;
    if (over > 0)
        out.above.push_back(row(OvertrickPoints(over, d.strain, vulnerable, d.doubling),
                                OvertrickCode(over, vulnerable, d.doubling)));
    if (over < 0)
        out.above.push_back(against(UndertrickPenalty(-over, vulnerable, d.doubling),
                                    UndertrickCode(-over, vulnerable, d.doubling)));
    if (d.Made()) {
        if (d.level == 6) out.above.push_back(vulnerable ? row(750, 21) : row(500, 20));
        if (d.level == 7) out.above.push_back(vulnerable ? row(1500, 31) : row(1000, 30));
        if (d.doubling == 1) out.above.push_back(row(50, kInsultDoubled));
        if (d.doubling == 2) out.above.push_back(row(100, kInsultRedoubled));
    }
    for (const RubberScoreRow& r : HonourRows(dealRecord, d.strain))
        out.above.push_back(r);
    // Two games to none, or two games to one.
    if (out.rubberWon) out.above.push_back(row(v == 3 ? 500 : 700, kRubberBonus));
    return out;
}

bridge::HandStrength bridge::CountHandStrength(std::span<const int, 53> deal) {
    HandStrength h;
    std::array<std::array<int, 5>, 3> length{}; // [side][suit]
    for (int slot = 1; slot <= 52; ++slot) {
        const int card = deal[U(slot)], suit = card / 100, rank = card % 100;
        const int seat = (slot - 1) / 13 + 1;
        if (rank >= 11 && rank <= 14) h.points[U(seat)] += rank - 10;
        if (suit >= 1 && suit <= 4) ++length[U(seat % 2 == 1 ? 1 : 2)][U(suit)];
    }
    for (int side = 1; side <= 2; ++side)
        for (int suit = 1; suit <= 4; ++suit)
            if (length[U(side)][U(suit)] > 7) ++h.fits[U(side)];
    return h;
}

int bridge::ExpectedScore(int fits, int vulnerable, int points) {
    // Combined points 20..39; columns: not vulnerable with no fit, one fit, two or more, then the
    // same vulnerable.
    static constexpr int kTable[20][6] = {
        {0, 80, 110, 0, 80, 190},             // 20
        {70, 110, 170, 70, 110, 270},         // 21
        {80, 110, 190, 80, 170, 290},         // 22
        {80, 170, 300, 80, 210, 400},         // 23
        {170, 190, 400, 270, 290, 600},       // 24
        {190, 400, 410, 290, 600, 610},       // 25
        {400, 410, 420, 600, 610, 620},       // 26
        {400, 420, 450, 600, 620, 650},       // 27
        {420, 430, 460, 620, 630, 660},       // 28
        {450, 460, 480, 650, 660, 680},       // 29
        {460, 460, 950, 660, 660, 1370},      // 30
        {460, 920, 980, 660, 1370, 1400},     // 31
        {480, 960, 980, 680, 1400, 1430},     // 32
        {950, 980, 990, 1370, 1400, 1430},    // 33
        {980, 980, 1450, 1400, 1400, 2150},   // 34
        {980, 980, 1480, 1400, 1430, 2180},   // 35
        {990, 1450, 1480, 1440, 2150, 2180},  // 36
        {1450, 1480, 1480, 2150, 2180, 2180}, // 37
        {1480, 1480, 1500, 2180, 2180, 2200}, // 38
        {1500, 1500, 1500, 2200, 2200, 2200}, // 39 and more
    };
    if (points < 20) return 0;
    const int r = std::min(points, 39) - 20;
    const int c = std::clamp(fits, 0, 2) + (vulnerable == 2 ? 3 : 0);
    return kTable[r][c];
}

int bridge::DuplicateScore(const DealFacts& d) {
    if (d.passedOut || d.level < 1 || d.level > 7 || d.strain < 1 || d.strain > 5) return 0;
    const int L = d.level, S = d.strain;
    const bool vul = d.Vulnerable();
    const bool minor = S == 1 || S == 2, major = S == 3 || S == 4, noTrump = S == 5;
    if (!d.Made()) return -UndertrickPenalty(L + 6 - d.tricks, vul, d.doubling);
    // Game is decided by the level bid; the trick points are never doubled here.
    int score = ContractPoints(L, S);
    if (L == 1 || (L == 2 && !noTrump)) score += 50;
    if ((minor && (L == 3 || L == 4)) || (major && L == 3) || (noTrump && L == 2)) score += vul ? 200 : 100;
    if ((minor && L >= 5) || (major && L >= 4) || (noTrump && L >= 3)) score += vul ? 500 : 300;
    if (L == 6) score += vul ? 750 : 500;
    if (L == 7) score += vul ? 1500 : 1000;
    if (d.doubling == 1) score += 50;
    if (d.doubling == 2) score += 100;
    score += OvertrickPoints(d.tricks - L - 6, S, vul, d.doubling);
    return score;
}

int bridge::ImpsForDifference(int d) {
    struct Range {
        int low, high, imps;
    };
    static constexpr Range kScale[] = {
        {0, 10, 0},       {20, 40, 1},      {50, 80, 2},      {90, 120, 3},     {130, 160, 4},
        {170, 210, 5},    {220, 260, 6},    {270, 310, 7},    {320, 360, 8},    {370, 420, 9},
        {430, 490, 10},   {500, 590, 11},   {600, 750, 12},   {760, 890, 13},   {900, 1090, 14},
        {1100, 1290, 15}, {1300, 1490, 16}, {1500, 1790, 17}, {1800, 1990, 18}, {2000, 2240, 19},
        {2250, 2490, 20},
    };
    if (d >= 2500) return 21;
    for (const Range& r : kScale)
        if (d >= r.low && d <= r.high) return r.imps;
    return 0; // between two ranges, or below 0
}

int bridge::Duty(int side, const std::array<int, 3>& expected) {
    const int own = expected[U(side == 1 ? 1 : 2)], other = expected[U(side == 1 ? 2 : 1)];
    return own > 0 ? own : -other;
}

int bridge::DealImps(int score, int duty) {
    const int difference = score - duty;
    return difference >= 0 ? ImpsForDifference(difference) : -ImpsForDifference(-difference);
}
