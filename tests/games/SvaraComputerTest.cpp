// The computer player's rows, pinned through its decision functions with a scripted engine: the
// ante, the blind and the betting lines at and just below their limits, and the win chances by
// exact count of the opposing hands.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>

#include "tests/games/SvaraFixture.h"

namespace {
using namespace svaratest;

// Hands out the scripted draws in order and notes every modulus asked for.
struct Script {
    std::deque<int> draws;
    std::vector<int> asked;
    std::function<int(int)> Fn() {
        return [this](int n) {
            asked.push_back(n);
            if (draws.empty()) return 0;
            const int d = draws.front();
            draws.pop_front();
            return d % n;
        };
    }
};

TEST(SvaraComputerAnte, BandsOfTheRaisedAnte) {
    struct Row {
        double ante, chips;
        int draw;
        bool pays;
        std::vector<int> asked;
    };
    const Row rows[] = {
        {1, 150, 0, true, {}},        {2, 150, 0, true, {}},       // a normal ante: always, no draw
        {2.01, 100.99, 0, false, {}},                              // not the stake and the limit in hand
        {6, 101.5, 0, true, {2}},     {6, 101.5, 1, false, {2}},   // up to 10 stakes: one in 2
        {10, 500, 1, false, {2}},     {10.01, 500, 0, true, {4}},  // just above: one in 4
        {50, 500, 3, false, {4}},     {50.01, 500, 0, true, {50}}, // above 50 stakes: one in 50
        {80, 500, 49, false, {50}},
    };
    for (const Row& r : rows) {
        Script s;
        s.draws = {r.draw};
        EXPECT_EQ(svara::DecideAnte(1, r.ante, 100, r.chips, s.Fn()), r.pays) << r.ante << " " << r.chips;
        EXPECT_EQ(s.asked, r.asked) << r.ante;
    }
}

TEST(SvaraComputerBlind, OpeningAndDoublingRows) {
    struct Row {
        double blind, chips;
        int r;
        double bet; // 0 declines
    };
    const Row rows[] = {
        {0, 149, 0, 0}, // below 1.5 times the limit: declines, and draws nothing
        {0, 150, 0, 5},  {0, 150, 1, 3},  {0, 150, 2, 3},  {0, 150, 3, 2},  {0, 150, 9, 2},  {0, 150, 10, 1},
        {0, 150, 29, 1}, {0, 150, 30, 0}, {0, 150, 99, 0}, {1, 200, 14, 2}, {1, 200, 15, 0}, {2, 200, 6, 4},
        {2, 200, 7, 0},  {3, 200, 4, 6},  {3, 200, 5, 0},  {4, 200, 1, 8},  {4, 200, 2, 8},  {4, 200, 3, 0},
        {5, 200, 1, 10}, {8, 200, 1, 0},  {8, 200, 2, 16}, // r = 2 doubles any blind
    };
    for (const Row& row : rows) {
        Script s;
        s.draws = {row.r};
        EXPECT_DOUBLE_EQ(svara::DecideBlind(1, row.blind, 100, row.chips, s.Fn()), row.bet)
            << "blind " << row.blind << " r " << row.r;
        EXPECT_EQ(s.asked.size(), row.chips < 150 ? 0u : 1u);
    }
}

// One betting decision: the view, the draw R and the further scripted draws.
svara::BetChoice Decide(svara::BetView v, int r, std::deque<int> draws = {},
                        std::vector<int>* asked = nullptr) {
    Script s;
    s.draws = std::move(draws);
    v.R = r;
    v.Pn = v.P / std::max(v.N, 1);
    v.Pr = v.Pn / v.M;
    const svara::BetChoice c = svara::DecideBet(v, s.Fn());
    if (asked) *asked = s.asked;
    return c;
}

svara::BetView View(double q, double toCall, double blind, double chips, double pot = 10, int opponents = 1) {
    svara::BetView v;
    v.M = 1;
    v.L = 100;
    v.Q = q;
    v.C = toCall;
    v.B = blind;
    v.K = chips;
    v.P = pot;
    v.N = opponents;
    v.n = 4;
    return v;
}

using K = svara::BetChoice::Kind;

TEST(SvaraComputerBet, AnsweringTheBlind) {
    struct Row {
        const char* what;
        svara::BetView v;
        int r;
        std::deque<int> draws;
        K kind;
        double amount;
    };
    const Row rows[] = {
        {"short of chips: to twice the blind", View(0.05, 4, 4, 30), 50, {}, K::Raise, 4},
        {"just enough chips not to", View(0.05, 4, 4, 34.01), 50, {}, K::Fold, 0},
        {"weak, R above X and below 5", View(0.01, 1, 1, 500, 1, 1), 2, {}, K::Raise, 1},
        {"weak, R at 5", View(0.01, 1, 1, 500, 1, 1), 5, {}, K::Fold, 0},
        {"0.2 to 0.4 always folds", View(0.3, 1, 1, 500), 0, {}, K::Fold, 0},
        {"B5 below the limit", View(0.5, 1, 1, 500), 5, {3}, K::Raise, 9},
        {"B5 at the limit gives B3", View(0.5, 45, 45, 500), 5, {1}, K::Raise, 49},
        {"0.4 to 0.6, R 20 to 24", View(0.5, 1, 1, 500), 22, {}, K::Raise, 1},
        {"0.4 to 0.6, R 25", View(0.5, 1, 1, 500), 25, {}, K::Fold, 0},
        {"0.6 to 0.8, R 54", View(0.7, 1, 1, 500), 54, {}, K::Raise, 1},
        {"0.6 to 0.8, R 55", View(0.7, 1, 1, 500), 55, {}, K::Fold, 0},
        {"0.8 to 0.9, R 85", View(0.85, 1, 1, 500), 85, {}, K::Fold, 0},
        {"0.9 and up never folds", View(0.95, 1, 1, 500), 99, {}, K::Raise, 1},
        {"B15 when it fits", View(0.95, 1, 1, 500), 0, {14}, K::Raise, 30},
    };
    for (const Row& row : rows) {
        const svara::BetChoice c = Decide(row.v, row.r, row.draws);
        EXPECT_EQ(c.kind, row.kind) << row.what;
        EXPECT_DOUBLE_EQ(c.amount, row.amount) << row.what;
    }
}

TEST(SvaraComputerBet, AnsweringABet) {
    struct Row {
        const char* what;
        svara::BetView v;
        int r;
        std::deque<int> draws;
        K kind;
        double amount;
    };
    svara::BetView third = View(0.99, 20, 0, 500);
    third.A = 3;
    svara::BetView limitNear = View(0.6, 61, 0, 500, 150, 2);
    svara::BetView limitAt = View(0.6, 60, 0, 500, 150, 2);
    limitNear.Y = limitAt.Y = 50;
    const Row rows[] = {
        {"three actions: only calls", third, 0, {}, K::Call, 0},
        {"hopeless but short: calls", View(0.05, 10, 0, 15), 50, {}, K::Call, 0},
        {"hopeless, too much to call", View(0.05, 12, 0, 50), 50, {}, K::Fold, 0},
        {"near the limit: raise to it", View(0.995, 80, 0, 300), 50, {}, K::Raise, 20},
        {"no raise possible: folds", View(0.97, 97, 0, 2), 96, {}, K::Fold, 0},
        {"G40 just past the limit", limitNear, 10, {7}, K::Raise, 27},
        {"G40 at the limit: the next lines", limitAt, 10, {}, K::Call, 0},
        {"S2 with more than 4 stakes", View(0.85, 5, 0, 4.5), 10, {1}, K::Raise, 3},
        {"S2 with exactly 4: calls", View(0.85, 5, 0, 4), 10, {}, K::Call, 0},
        {"rule 8's S10", View(0.92, 15, 0, 500), 40, {2}, K::Raise, 12},
        {"rule 7 calls there", View(0.85, 15, 0, 500), 40, {}, K::Call, 0},
    };
    for (const Row& row : rows) {
        const svara::BetChoice c = Decide(row.v, row.r, row.draws);
        EXPECT_EQ(c.kind, row.kind) << row.what;
        EXPECT_DOUBLE_EQ(c.amount, row.amount) << row.what;
    }
}

TEST(SvaraComputerBet, Opening) {
    struct Row {
        const char* what;
        svara::BetView v;
        int r;
        std::deque<int> draws;
        K kind;
        double amount;
    };
    const Row rows[] = {
        {"Pr 60, R 4: five", View(0.15, 0, 0, 500, 60, 1), 4, {}, K::Bet, 5},
        {"Pr 60, R 40: one", View(0.15, 0, 0, 500, 60, 1), 40, {}, K::Bet, 1},
        {"Pr 60, R 70: folds", View(0.15, 0, 0, 500, 60, 1), 70, {}, K::Fold, 0},
        {"fair hand: 3 and a draw", View(0.6, 0, 0, 500), 20, {4}, K::Bet, 7},
        {"hopeless bluff on R 1", View(0.01, 0, 0, 500), 1, {5}, K::Bet, 15},
        {"hopeless otherwise folds", View(0.01, 0, 0, 500), 0, {}, K::Fold, 0},
        {"strong and short: one stake", View(0.95, 0, 0, 40), 95, {}, K::Bet, 1},
        {"strong: 20 and a draw", View(0.95, 0, 0, 41), 95, {19}, K::Bet, 39},
    };
    for (const Row& row : rows) {
        const svara::BetChoice c = Decide(row.v, row.r, row.draws);
        EXPECT_EQ(c.kind, row.kind) << row.what;
        EXPECT_DOUBLE_EQ(c.amount, row.amount) << row.what;
    }
}

TEST(SvaraComputerBet, DrawsOnlyWhatTheLineNeeds) {
    std::vector<int> asked;
    Decide(View(0.6, 0, 0, 500), 20, {4}, &asked);
    EXPECT_EQ(asked, (std::vector<int>{5}));
    Decide(View(0.15, 0, 0, 500, 60, 1), 4, {}, &asked);
    EXPECT_TRUE(asked.empty());
}

TEST(SvaraWinChances, ExactCounts) {
    Table t(4);
    t.Deal({{107, 207, 307}, {108, 208, 308}, {109, 209, 309}, {110, 210, 310}}, 4, 1);
    float win = 0, tie = 0, lose = 0;
    t.g.WinChances(1, &win, &tie, &lose);
    EXPECT_FLOAT_EQ(win, 1);
    EXPECT_FLOAT_EQ(tie + lose, 0);
    // The weakest hand beats nothing; over all 3654 opposing hands.
    t.Deal({{208, 308, 407}}, 4, 1);
    t.g.WinChances(1, &win, &tie, &lose);
    EXPECT_FLOAT_EQ(win, 0);
    const double ties = tie * 3654.0;
    EXPECT_NEAR(ties, std::round(ties), 1e-3);
    EXPECT_NEAR(win + tie + lose, 1, 1e-6);
}

TEST(SvaraWinChances, KnownCardsAreLeftOut) {
    Table t(4);
    t.Deal({{107, 207, 307}, {108, 208, 308}, {109, 209, 309}, {110, 210, 310}}, 4, 1);
    t.g.m_seatState[2] = 1; // sits out: its cards lie open to the remembered share
    t.g.m_inHand[2] = false;
    t.g.m_cardCode[31] = 111;
    t.g.m_cardCode[32] = 211;
    // The list is 108 208 308 111 211; 0.4 of its five entries: the first two count.
    EXPECT_TRUE(t.g.IsCardKnown(108));
    EXPECT_TRUE(t.g.IsCardKnown(208));
    EXPECT_FALSE(t.g.IsCardKnown(308));
    EXPECT_FALSE(t.g.IsCardKnown(111));
    t.g.m_cardCode[1] = 412;
    t.g.m_cardCode[2] = 413;
    t.g.m_cardCode[3] = 414; // 31
    float win = 0, tie = 0, lose = 0;
    t.g.WinChances(1, &win, &tie, &lose);
    const double hands = 27.0 * 26 * 25 / 6; // 32 less its own three and the two known
    for (const double share : {win, tie, lose})
        EXPECT_NEAR(share * hands, std::round(share * hands), 2e-3) << share;
    EXPECT_GT(win, 0.9f);
}

} // namespace
