// The scoring of a bridge deal without a table: the rubber sheet's rows, game lines, vulnerability
// and rubber bonus; the honours; the undertrick table; the duplicate score, the expected score,
// the duty and the IMP scale.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "games/bridge/BridgeScoring.h"

namespace {

using bridge::DealFacts;
using Row = std::array<int, 3>;

std::vector<Row> Rows(const std::vector<RubberScoreRow>& rows) {
    std::vector<Row> out;
    for (const RubberScoreRow& r : rows)
        out.push_back({r.nSN, r.nEW, r.nCode});
    return out;
}

// The cards dealt round one by one from a sorted deck: no seat holds more than two honours of a
// suit or more than one ace.
std::array<int, 53> RoundDeal() {
    std::array<int, 53> d{};
    int held[5] = {};
    for (int i = 0; i < 52; ++i) {
        const int seat = i % 4 + 1;
        d[static_cast<std::size_t>((seat - 1) * 13 + 1 + held[seat]++)] = (i / 13 + 1) * 100 + i % 13 + 2;
    }
    return d;
}

// The round deal with the cards moved into the seat's hand (each swapped with one of its others).
std::array<int, 53> DealWith(int seat, const std::vector<int>& cards) {
    std::array<int, 53> d = RoundDeal();
    const auto wanted = [&](int c) { return std::find(cards.begin(), cards.end(), c) != cards.end(); };
    for (int c : cards) {
        const auto at = static_cast<std::size_t>(std::find(d.begin() + 1, d.end(), c) - d.begin());
        if ((static_cast<int>(at) - 1) / 13 + 1 == seat) continue;
        for (int slot = (seat - 1) * 13 + 1; slot <= seat * 13; ++slot)
            if (!wanted(d[static_cast<std::size_t>(slot)])) {
                std::swap(d[static_cast<std::size_t>(slot)], d[at]);
                break;
            }
    }
    return d;
}

TEST(BridgeScoring, RubberDealsWriteTheirRowsLinesAndVulnerability) {
    struct Case {
        const char* what;
        DealFacts deal; // level, strain, doubling, side, tricks, passed out, vulnerability
        std::vector<RubberScoreRow> before;
        std::vector<Row> below, above;
        int vulnerability;
        bool rubberWon;
    };
    const std::vector<RubberScoreRow> partScores = {{20, 0, 11}, {0, 60, 42}, {60, 0, 32}};
    const std::vector<RubberScoreRow> afterLine = {
        {20, 0, 11}, {0, 60, 42}, {60, 0, 32}, {40, 0, 51}, {0, 0, -1}};
    const Case cases[] = {
        {"3 no trump made exactly", {3, 5, 0, 1, 9, false, 0}, {}, {{100, 0, 53}, {0, 0, -1}}, {}, 1, false},
        {"2 hearts doubled, 9 tricks",
         {2, 3, 1, 1, 9, false, 0},
         {},
         {{120, 0, 132}, {0, 0, -1}},
         {{100, 0, 201}, {50, 0, 40}},
         1,
         false},
        {"1 club: a part score", {1, 1, 0, 1, 7, false, 0}, {}, {{20, 0, 11}}, {}, 0, false},
        {"2 hearts after 1 club: 80, no line",
         {2, 3, 0, 1, 8, false, 0},
         {{20, 0, 11}},
         {{60, 0, 32}},
         {},
         0,
         false},
        {"1 no trump brings the part scores to 120",
         {1, 5, 0, 1, 7, false, 0},
         partScores,
         {{40, 0, 51}, {0, 0, -1}},
         {},
         1,
         false},
        {"the line wiped side 2's part score",
         {2, 4, 0, 2, 8, false, 1},
         afterLine,
         {{0, 60, 42}},
         {},
         1,
         false},
        {"side 2 makes game, side 1 vulnerable",
         {3, 5, 0, 2, 9, false, 1},
         {},
         {{0, 100, 53}, {0, 0, -1}},
         {},
         3,
         false},
        {"a game at side 1 vulnerable: two games to none",
         {4, 4, 0, 1, 10, false, 1},
         {},
         {{120, 0, 44}, {0, 0, -1}},
         {{700, 0, 10}},
         1,
         true},
        {"a game at both vulnerable: two games to one",
         {4, 4, 0, 1, 10, false, 3},
         {},
         {{120, 0, 44}, {0, 0, -1}},
         {{500, 0, 10}},
         3,
         true},
        {"side 1's game at side 2 vulnerable",
         {4, 4, 0, 1, 10, false, 2},
         {},
         {{120, 0, 44}, {0, 0, -1}},
         {},
         3,
         false},
        {"6 spades redoubled, vulnerable, one over",
         {6, 4, 2, 1, 13, false, 1},
         {},
         {{720, 0, 246}, {0, 0, -1}},
         {{400, 0, 311}, {750, 0, 21}, {100, 0, 50}, {700, 0, 10}},
         1,
         true},
        {"7 clubs, not vulnerable",
         {7, 1, 0, 2, 13, false, 0},
         {},
         {{0, 140, 17}, {0, 0, -1}},
         {{0, 1000, 30}},
         2,
         false},
        {"6 hearts, 13 tricks, undoubled overtrick",
         {6, 3, 0, 2, 13, false, 2},
         {},
         {{0, 180, 36}, {0, 0, -1}},
         {{0, 30, 111}, {0, 750, 21}, {0, 700, 10}},
         2,
         true},
        {"4 spades one down", {4, 4, 0, 1, 9, false, 0}, {}, {}, {{0, 50, 1101}}, 0, false},
        {"3 no trump doubled two down, vulnerable",
         {3, 5, 1, 2, 7, false, 2},
         {},
         {},
         {{500, 0, 1212}},
         2,
         false},
        {"7 no trump doubled ten down", {7, 5, 1, 1, 3, false, 0}, {}, {}, {{0, 2600, 1220}}, 0, false},
        {"7 no trump redoubled, vulnerable, thirteen down",
         {7, 5, 2, 2, 0, false, 3},
         {},
         {},
         {{7600, 0, 1333}},
         3,
         false},
        {"passed out", {0, 0, 0, 2, 0, true, 2}, partScores, {}, {}, 2, false},
    };
    const std::array<int, 53> deal = RoundDeal();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bridge::RubberDealScore s = bridge::ScoreRubberDeal(c.deal, c.before, deal);
        EXPECT_EQ(Rows(s.below), c.below);
        EXPECT_EQ(Rows(s.above), c.above);
        EXPECT_EQ(s.vulnerability, c.vulnerability);
        EXPECT_EQ(s.rubberWon, c.rubberWon);
    }
}

TEST(BridgeScoring, HonoursCountInOneHandWhetherTheContractIsMadeOrNot) {
    struct Case {
        const char* what;
        int seat;
        std::vector<int> cards;
        int strain;
        std::vector<Row> rows;
    };
    const Case cases[] = {
        {"four aces with the defenders in no trump", 2, {114, 214, 314, 414}, 5, {{0, 150, 60}}},
        {"four aces in no trump, seat 3", 3, {114, 214, 314, 414}, 5, {{150, 0, 60}}},
        {"four trump honours", 1, {414, 413, 412, 411}, 4, {{100, 0, 60}}},
        {"five trump honours", 3, {414, 413, 412, 411, 410}, 4, {{150, 0, 60}}},
        {"four trump honours of seat 4", 4, {310, 311, 312, 314}, 3, {{0, 100, 60}}},
        {"four honours of another suit", 4, {310, 311, 312, 314}, 4, {}},
        {"three aces", 1, {114, 214, 314}, 5, {}},
        {"four trump honours do not count in no trump", 1, {414, 413, 412, 411}, 5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Rows(bridge::HonourRows(DealWith(c.seat, c.cards), c.strain)), c.rows);
    }
    // Written above the line after the rest of a made contract's rows.
    const std::array<int, 53> aces = DealWith(2, {114, 214, 314, 414});
    const bridge::RubberDealScore made = bridge::ScoreRubberDeal({3, 5, 0, 1, 10, false, 0}, {}, aces);
    EXPECT_EQ(Rows(made.above), (std::vector<Row>{{30, 0, 101}, {0, 150, 60}}));
    const bridge::RubberDealScore down = bridge::ScoreRubberDeal({3, 5, 0, 2, 8, false, 0}, {}, aces);
    EXPECT_EQ(Rows(down.above), (std::vector<Row>{{50, 0, 1101}, {0, 150, 60}}));
}

TEST(BridgeScoring, UndertrickPenalties) {
    struct Case {
        bool vulnerable;
        int doubling;
        std::array<int, 6> penalty; // 1..5 down, 13 down
    };
    const Case cases[] = {
        {false, 0, {50, 100, 150, 200, 250, 650}},      {false, 1, {100, 300, 500, 800, 1100, 3500}},
        {false, 2, {200, 600, 1000, 1600, 2200, 7000}}, {true, 0, {100, 200, 300, 400, 500, 1300}},
        {true, 1, {200, 500, 800, 1100, 1400, 3800}},   {true, 2, {400, 1000, 1600, 2200, 2800, 7600}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.vulnerable) + " " + std::to_string(c.doubling));
        const int down[6] = {1, 2, 3, 4, 5, 13};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(bridge::UndertrickPenalty(down[i], c.vulnerable, c.doubling),
                      c.penalty[static_cast<std::size_t>(i)])
                << down[i] << " down";
        EXPECT_EQ(bridge::UndertrickPenalty(0, c.vulnerable, c.doubling), 0);
    }
}

TEST(BridgeScoring, DuplicateDealScores) {
    struct Case {
        const char* what;
        DealFacts deal;
        int score;
    };
    const Case cases[] = {
        {"3 no trump made exactly", {3, 5, 0, 1, 9, false, 0}, 400},
        {"3 no trump with an overtrick", {3, 5, 0, 1, 10, false, 0}, 430},
        {"2 spades doubled made exactly", {2, 4, 1, 1, 8, false, 0}, 160},
        {"1 no trump with two overtricks", {1, 5, 0, 1, 9, false, 0}, 150},
        {"2 no trump", {2, 5, 0, 1, 8, false, 0}, 170},
        {"2 clubs", {2, 1, 0, 1, 8, false, 0}, 90},
        {"3 clubs", {3, 1, 0, 1, 9, false, 0}, 160},
        {"4 clubs vulnerable", {4, 1, 0, 1, 10, false, 1}, 280},
        {"4 hearts vulnerable", {4, 3, 0, 1, 10, false, 3}, 620},
        {"5 diamonds doubled with an overtrick", {5, 2, 1, 1, 12, false, 2}, 550},
        {"1 spade redoubled with two overtricks", {1, 4, 2, 2, 9, false, 1}, 580},
        {"6 no trump vulnerable", {6, 5, 0, 2, 12, false, 2}, 1440},
        {"7 clubs redoubled", {7, 1, 2, 1, 13, false, 0}, 1540},
        {"3 no trump two down", {3, 5, 0, 2, 7, false, 1}, -100},
        {"3 no trump doubled two down, vulnerable", {3, 5, 1, 2, 7, false, 3}, -500},
        {"passed out", {0, 0, 0, 2, 6, true, 0}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bridge::DuplicateScore(c.deal), c.score) << c.what;
}

TEST(BridgeScoring, TheImpScaleAndItsBoundaries) {
    const std::pair<int, int> cases[] = {
        {0, 0},     {10, 0},    {20, 1},    {40, 1},    {50, 2},    {80, 2},    {90, 3},    {160, 4},
        {170, 5},   {260, 6},   {310, 7},   {360, 8},   {420, 9},   {430, 10},  {590, 11},  {600, 12},
        {750, 12},  {760, 13},  {890, 13},  {900, 14},  {1090, 14}, {1100, 15}, {1490, 16}, {1500, 17},
        {1750, 17}, {1790, 17}, {1800, 18}, {1990, 18}, {2000, 19}, {2240, 19}, {2250, 20}, {2490, 20},
        {2500, 21}, {4000, 21}, {15, 0},    {45, 0},    {-10, 0},
    };
    for (const auto& [difference, imps] : cases)
        EXPECT_EQ(bridge::ImpsForDifference(difference), imps) << difference;
}

TEST(BridgeScoring, ExpectedScoresDutyAndTheDealsImps) {
    struct Case {
        int fits, vulnerable, points, expected;
    };
    const Case table[] = {
        {0, 1, 19, 0},    {2, 2, 19, 0},    {0, 1, 20, 0},    {1, 1, 20, 80},   {2, 2, 20, 190},
        {0, 1, 26, 400},  {0, 2, 26, 600},  {3, 1, 24, 400},  {2, 2, 30, 1370}, {1, 2, 36, 2150},
        {0, 1, 38, 1480}, {0, 1, 39, 1500}, {2, 2, 45, 2200},
    };
    for (const Case& c : table)
        EXPECT_EQ(bridge::ExpectedScore(c.fits, c.vulnerable, c.points), c.expected)
            << c.fits << " fits, " << c.vulnerable << ", " << c.points << " points";

    EXPECT_EQ(bridge::Duty(1, {0, 400, 0}), 400);
    EXPECT_EQ(bridge::Duty(2, {0, 400, 0}), -400);
    EXPECT_EQ(bridge::Duty(2, {0, 400, 80}), 80);
    EXPECT_EQ(bridge::Duty(1, {0, 0, 0}), 0);
    EXPECT_EQ(bridge::DealImps(400, 400), 0);
    EXPECT_EQ(bridge::DealImps(430, 400), 1);
    EXPECT_EQ(bridge::DealImps(0, -400), 9);
    EXPECT_EQ(bridge::DealImps(-100, 400), -11);
}

TEST(BridgeScoring, HandStrengthCountsPointsAndEightCardFits) {
    std::array<int, 53> suits{};
    const int suitOf[5] = {0, 4, 3, 2, 1}; // seat 1 all spades, 2 hearts, 3 diamonds, 4 clubs
    for (int seat = 1; seat <= 4; ++seat)
        for (int k = 0; k < 13; ++k)
            suits[static_cast<std::size_t>((seat - 1) * 13 + 1 + k)] = suitOf[seat] * 100 + k + 2;
    bridge::HandStrength h = bridge::CountHandStrength(suits);
    EXPECT_EQ(h.points, (std::array<int, 5>{0, 10, 10, 10, 10}));
    EXPECT_EQ(h.fits, (std::array<int, 3>{0, 2, 2}));

    h = bridge::CountHandStrength(DealWith(1, {114, 214, 314, 414, 113, 213}));
    EXPECT_EQ(h.points[1] + h.points[2] + h.points[3] + h.points[4], 40);
    EXPECT_GE(h.points[1], 22);
    EXPECT_EQ(h.fits, (std::array<int, 3>{0, 0, 0}));
}

} // namespace
