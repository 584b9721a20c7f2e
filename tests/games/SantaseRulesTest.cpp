// Schnapsen card rules as plain members: the two codings, card points, which reply is legal, who
// takes a trick and what it carries, marriages, the exchange and closing permissions, the game
// points of a deal, and the hand slots.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "app/Random.h"
#include "games/santase/Santase.h"
#include "res/Resources.h"

namespace {

class SantaseRules : public ::testing::Test {
protected:
    void SetUp() override { res::RegisterAll(); }

    // Seat 1 and seat 2 hands in play coding (sorted by the game), trump suit 1, talon open or closed.
    void Table(std::vector<int> one, std::vector<int> two, int phase, int leader, int led = 0) {
        g.m_Contract = 1;
        g.m_Phase = phase;
        g.m_HandSize = static_cast<int>(std::max(one.size(), two.size()));
        std::fill(g.m_Hand.begin(), g.m_Hand.end(), 0);
        for (std::size_t i = 0; i < one.size(); ++i) g.m_Hand[1 + i] = one[i];
        for (std::size_t i = 0; i < two.size(); ++i) g.m_Hand[7 + i] = two[i];
        g.m_TrickLeader = leader;
        g.m_SeatOnTurn = led ? 3 - leader : leader;
        g.m_LedCard = led;
        g.m_TableCard = {0, 0, 0};
        if (led) g.m_TableCard[static_cast<std::size_t>(leader)] = led;
    }
    std::vector<int> ValidSeat1() const {
        std::vector<int> v;
        for (int s = 1; s <= 6; ++s)
            if (g.IsValidCard(s)) v.push_back(g.m_Hand[static_cast<std::size_t>(s)]);
        return v;
    }
    CSantase g;
};

TEST_F(SantaseRules, CodingsPicturesAndPoints) {
    struct Case {
        int deal, trump, play, face;
    };
    // 9 10 J Q K A deal indices 1..6 become strength 1 5 2 3 4 6; trumps 100 + strength.
    const Case cases[] = {{32, 1, 35, 14}, {32, 3, 105, 14}, {11, 2, 11, 1}, {16, 1, 106, 6},
                          {43, 2, 42, 21}, {44, 4, 103, 22}, {45, 4, 104, 23}, {0, 1, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deal);
        EXPECT_EQ(santase::RecodeCard(c.deal, c.trump), c.play);
        if (c.deal) {
            EXPECT_EQ(santase::DealFace(c.deal), c.face);
            EXPECT_EQ(santase::PlayFace(c.play, c.trump), c.face) << "the play code shows the same face";
        }
    }
    EXPECT_EQ(santase::RecodeCard(17, 1), 0);
    EXPECT_EQ(santase::RecodeCard(51, 1), 0);
    const int points[][2] = {{101, 0}, {102, 2}, {103, 3}, {104, 4}, {105, 10}, {106, 11},
                             {21, 0},  {22, 2},  {45, 10}, {46, 11}, {0, 0},    {107, 0}};
    int total = 0;
    for (auto [card, p] : points) EXPECT_EQ(santase::CardPoints(card), p) << card;
    for (int s = 1; s <= 4; ++s)
        for (int j = 1; j <= 6; ++j) total += santase::CardPoints(s * 10 + j);
    EXPECT_EQ(total, 120);
}

TEST_F(SantaseRules, WhichRepliesSeat1MayPlay) {
    struct Case {
        const char* what;
        std::vector<int> hand;
        int phase, led;
        std::vector<int> valid;
    };
    const Case cases[] = {
        {"talon open: anything", {21, 25, 101}, 2, 106, {21, 25, 101}},
        {"closed: must head in suit", {21, 25, 102}, 3, 22, {25}},
        {"closed: follow low when it cannot head", {21, 102}, 3, 22, {21}},
        {"closed: void in suit must trump", {31, 102, 104}, 3, 22, {102, 104}},
        {"closed: neither suit nor trump, anything", {31, 41}, 3, 22, {31, 41}},
        {"trump lead: must go over", {102, 105, 21}, 3, 103, {105}},
        {"trump lead: lower trump when none higher", {102, 21}, 3, 103, {102}},
        {"trump lead: no trump, anything", {21, 46}, 3, 103, {21, 46}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Table(c.hand, {11, 12, 13}, c.phase, 2, c.led);
        EXPECT_EQ(ValidSeat1(), c.valid);
    }
    // Not on turn, while a card moves, during the deal: nothing.
    Table({21, 25}, {11}, 3, 1);
    EXPECT_EQ(ValidSeat1(), (std::vector<int>{21, 25})) << "the leader leads anything";
    g.m_SeatOnTurn = 2;
    EXPECT_TRUE(ValidSeat1().empty());
    g.m_SeatOnTurn = 1;
    g.m_Moving = true;
    EXPECT_TRUE(ValidSeat1().empty());
    g.m_Moving = false;
    g.m_Phase = 1;
    EXPECT_TRUE(ValidSeat1().empty());
}

TEST_F(SantaseRules, TricksGoToTheRightSeatAndTheLastCarriesEleven) {
    struct Case {
        int a, b, leader, winner, points;
    };
    const Case cases[] = {
        {25, 26, 1, 2, 21},  // higher of the led suit
        {26, 21, 2, 1, 11},  // seat 1 heads seat 2's nine
        {31, 46, 1, 1, 11},  // another suit never wins
        {31, 101, 1, 2, 0},  // a trump takes a plain card
        {105, 106, 2, 2, 21}, {104, 36, 2, 1, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.a << " " << c.b);
        Table({c.a}, {c.b}, 2, c.leader);
        g.m_LedCard = c.leader == 1 ? c.a : c.b;
        g.m_TableCard = {0, c.a, c.b};
        g.m_TricksPlayed = 3;
        g.m_DlgRezultat.m_nDealPoints1 = g.m_DlgRezultat.m_nDealPoints2 = 0;
        EXPECT_EQ(g.DecideTrick(), c.winner);
        EXPECT_EQ(g.m_TricksPlayed, 4);
        EXPECT_EQ(g.Points(c.winner), c.points);
        EXPECT_EQ(g.Points(3 - c.winner), 0);
    }
    Table({25}, {21}, 3, 1, 25);
    g.m_TableCard = {0, 25, 21};
    g.m_TricksPlayed = 11;
    g.m_DlgRezultat.m_nDealPoints1 = 50;
    EXPECT_EQ(g.DecideTrick(), 1);
    EXPECT_EQ(g.m_DlgRezultat.m_nDealPoints1, 50 + 10 + 11);
}

TEST_F(SantaseRules, MarriagesCountFromTheSecondTrickForTheLeader) {
    Table({23, 24, 103, 104, 33}, {11}, 2, 1);
    g.m_TricksPlayed = 0;
    EXPECT_EQ(g.MarriageValue(24, 1), 0) << "first trick of the deal";
    g.m_TricksPlayed = 1;
    EXPECT_EQ(g.MarriageValue(24, 1), 1);
    EXPECT_EQ(g.MarriageValue(23, 1), 1);
    EXPECT_EQ(g.MarriageValue(103, 1), 2);
    EXPECT_EQ(g.MarriageValue(33, 1), 0) << "no partner";
    EXPECT_EQ(g.MarriageValue(25, 1), 0);
    g.m_TrickLeader = 2;
    EXPECT_EQ(g.MarriageValue(24, 1), 0) << "only a lead announces";
}

TEST_F(SantaseRules, ExchangeAndClosingPermissions) {
    struct Case {
        const char* what;
        std::vector<int> hand;
        int phase, tricks, leader;
        bool exchange, close;
    };
    const Case cases[] = {
        {"with the nine: exchange, no close", {101, 21}, 2, 1, 1, true, false},
        {"without the nine: close", {102, 21}, 2, 4, 1, false, true},
        {"first lead of the deal", {101, 21}, 2, 0, 1, false, false},
        {"from the fifth trick on", {101, 21}, 2, 5, 1, false, false},
        {"not leading", {101, 21}, 2, 2, 2, false, false},
        {"talon closed", {101, 21}, 3, 2, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Table(c.hand, {11, 12}, c.phase, c.leader);
        g.m_Hand[24] = 104;
        g.m_TricksPlayed = c.tricks;
        EXPECT_EQ(g.MayExchange(1), c.exchange);
        EXPECT_EQ(g.MayClose(1), c.close);
    }
}

TEST_F(SantaseRules, GamePointsOfADeal) {
    struct Case {
        const char* what;
        int p1, p2, closedBy;
        bool noTrick1, noTrick2;
        int g1, g2;
    };
    const Case cases[] = {
        {"66 against 33", 66, 33, 0, false, false, 1, 0},
        {"66 against 32", 66, 32, 0, false, false, 2, 0},
        {"against no trick", 70, 0, 0, false, true, 3, 0},
        {"seat 2 closed and failed", 66, 60, 2, false, false, 3, 0},
        {"seat 1 closed and made it", 66, 40, 1, false, false, 1, 0},
        {"seat 1 closed, nobody made it", 60, 50, 1, false, false, 0, 3},
        {"seat 2 wins", 20, 80, 0, false, false, 0, 2},
        {"seat 2 against no trick", 0, 90, 0, true, false, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto g = santase::DealGamePoints(c.p1, c.p2, c.closedBy, c.noTrick1, c.noTrick2);
        EXPECT_EQ(g[1], c.g1);
        EXPECT_EQ(g[2], c.g2);
    }
}

TEST_F(SantaseRules, HandSlotsAndTheShuffle) {
    Table({11, 12, 13, 14, 15, 16}, {21, 22, 23, 24, 25, 26}, 2, 1);
    EXPECT_EQ(g.FindCardSlot(14, 1), 4);
    EXPECT_EQ(g.FindCardSlot(99, 1), 1);
    EXPECT_EQ(g.FindCardSlot(99, 2), 7);
    g.RemoveCard(1);
    EXPECT_EQ(std::vector<int>(g.m_Hand.begin() + 1, g.m_Hand.begin() + 7), (std::vector<int>{12, 13, 14, 15, 16, 0}));
    g.RemoveCard(5);
    EXPECT_EQ(std::vector<int>(g.m_Hand.begin() + 1, g.m_Hand.begin() + 7), (std::vector<int>{12, 13, 14, 15, 0, 0}));
    g.RemoveCard(9);
    EXPECT_EQ(std::vector<int>(g.m_Hand.begin() + 7, g.m_Hand.begin() + 13), (std::vector<int>{21, 22, 24, 25, 26, 0}));
    g.RemoveCard(13);
    EXPECT_EQ(g.m_Hand[12], 0);

    for (unsigned seed : {1u, 2u, 3u}) {
        rnd::Seed(seed);
        g.Shuffle();
        std::set<int> codes(g.m_Hand.begin() + 1, g.m_Hand.begin() + 25);
        std::set<int> all;
        for (int s = 1; s <= 4; ++s)
            for (int i = 1; i <= 6; ++i) all.insert(s * 10 + i);
        EXPECT_EQ(codes, all);
        EXPECT_EQ(g.m_Contract, g.m_Hand[24] / 10);
    }
}

TEST_F(SantaseRules, TheDealOrderFollowsTheFirstHand) {
    for (int dealer : {1, 2}) {
        SCOPED_TRACE(dealer);
        g.m_Dealer = dealer;
        g.m_Dealing = true;
        g.m_Phase = 0;
        for (auto& p : g.m_ItemPos) p = santase::kTalonHome;
        std::vector<int> order;
        while (g.m_Dealing) {
            const int slot = g.NextDealSlot();
            order.push_back(slot);
            g.m_ItemPos[static_cast<std::size_t>(slot)] = CPoint(1, 1);
        }
        const std::vector<int> expected = dealer == 1 ? std::vector<int>{1, 2, 3, 7, 8, 9, 4, 5, 6, 10, 11, 12}
                                                      : std::vector<int>{7, 8, 9, 1, 2, 3, 10, 11, 12, 4, 5, 6};
        EXPECT_EQ(order, expected);
        EXPECT_EQ(g.m_Phase, 1);
    }
}

TEST_F(SantaseRules, TalonClosesUpAfterEachDraw) {
    g.m_Contract = 1;
    for (int s = 13; s <= 23; ++s) g.m_Hand[static_cast<std::size_t>(s)] = s;
    g.m_TricksPlayed = 1;
    g.m_DrawState = 1; // the winner took slot 13
    g.SortHand(2);
    EXPECT_EQ(g.m_Hand[13], 14);
    EXPECT_EQ(g.m_Hand[22], 23);
    EXPECT_EQ(g.m_Hand[23], 0);
    g.m_DrawState = 10; // the other seat took the next one
    g.SortHand(2);
    EXPECT_EQ(g.m_Hand[13], 15);
    EXPECT_EQ(g.m_Hand[21], 23);
    EXPECT_EQ(g.m_Hand[22], 0);
}

} // namespace
