// The three-player computer: its bids from fixed hands, its card choosers on fixed deals, the
// discard, and how its card is played when a card of the seat's former player is still queued.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/Random.h"
#include "games/BeloteHeldMoves.h"
#include "games/belote/Belot3Players.h"
#include "res/Resources.h"
#include "tests/support/Index.h"

namespace {

class Belote3Computer : public ::testing::Test {
protected:
    void SetUp() override {
        res::RegisterAll();
        rnd::Seed(7);
        g.m_SoundOn = 0;
        g.m_LocalGame = true;
        g.m_PlayerCount = 3;
        for (int s = 1; s <= 3; ++s) g.m_Name[U(s)] = "P" + std::to_string(s);
    }
    void Hand(int seat, const std::vector<int>& cards) {
        int slot = 8 * seat - 7;
        for (int i = 0; i < 8; ++i) g.m_Hand[U(slot + i)] = 0;
        for (int c : cards) g.m_Hand[U(slot++)] = c;
    }
    // Seat `seat` on turn under `contract`; `trick` lists the cards down, from the leader on.
    void Deal(int contract, int leader, int seat, const std::vector<int>& trick, const std::vector<int>& h1,
              const std::vector<int>& h2, const std::vector<int>& h3) {
        g.m_Phase = 5;
        g.m_Contract = contract;
        g.m_Leader = leader;
        g.m_SeatOnTurn = seat;
        g.m_KnownVoid = {};
        g.m_TableCard = {};
        g.m_LedCard = g.m_TrickCard2 = g.m_TrickCard3 = 0;
        int* order[] = {&g.m_LedCard, &g.m_TrickCard2, &g.m_TrickCard3};
        for (std::size_t k = 0; k < trick.size(); ++k) {
            *order[k] = trick[k];
            g.m_TableCard[U((leader - 1 + static_cast<int>(k)) % 3 + 1)] = trick[k];
        }
        Hand(1, h1);
        Hand(2, h2);
        Hand(3, h3);
        g.m_Trick = 3;
    }
    int Choose(int seat) {
        if (g.m_Contract == 5) return g.m_Hand[U(g.ChooseCardNoTrumps(seat))];
        if (g.m_Contract == 6) return g.m_Hand[U(g.ChooseCardAllTrumps(seat))];
        return g.m_Hand[U(g.ChooseCardSuitContract(seat))];
    }

    CBelot3Players g;
};

// Bidding hands hold deal codes: suit * 10 + index in 7 8 9 10 J Q K A.
// J 9 A K of hearts, the ace of clubs and the nine of spades: hearts 500, no trumps 240, all
// trumps 418, spades 160.
const std::vector<int> kHeartsHand = {18, 33, 35, 37, 38, 43};

TEST_F(Belote3Computer, TheBidFollowsTheValuesOfTheHand) {
    struct Case {
        const char* name;
        int contract, bidder, doubledBy;
        std::vector<int> hand;
        int bid;
    } cases[] = {
        {"a strong suit opens", 0, 0, 0, kHeartsHand, 3},
        {"above another's spades only all trumps is worth it", 4, 1, 0, kHeartsHand, 6},
        {"another's hearts is doubled", 3, 1, 0, kHeartsHand, 7},
        {"another's all trumps: only a double", 6, 3, 0, kHeartsHand, 7},
        {"never a double of one's own contract", 3, 2, 0, kHeartsHand, 0},
        {"one's own contract doubled is redoubled", 3, 2, 1, kHeartsHand, 8},
        {"a weak hand passes", 0, 0, 0, {13, 16, 24, 26, 36, 47}, 0},
    };
    for (const Case& c : cases) {
        g.m_Contract = c.contract;
        g.m_BidMade = {};
        if (c.bidder) g.m_BidMade[U(c.bidder)][U(c.contract)] = true;
        g.m_DoubledBy = c.doubledBy;
        g.m_RedoubledBy = 0;
        g.m_Passes = 1;
        g.m_Leader = 1;
        Hand(2, c.hand);
        EXPECT_EQ(g.ChooseBid(2), c.bid) << c.name;
        EXPECT_EQ(g.m_Passes, c.bid == 0 ? 2 : 0) << c.name;
        if (c.bid >= 1 && c.bid <= 6) {
            EXPECT_EQ(g.m_Contract, c.bid) << c.name;
            EXPECT_TRUE(g.m_BidMade[2][U(c.bid)]) << c.name;
        }
        if (c.bid == 7) {
            EXPECT_EQ(g.m_DoubledBy, 2) << c.name;
        }
        if (c.bid == 8) {
            EXPECT_EQ(g.m_RedoubledBy, 2) << c.name;
            EXPECT_EQ(g.m_DoubledBy, 0) << c.name;
            EXPECT_EQ(g.m_DoublerBeforeRedouble, 1) << c.name;
        }
    }
}

TEST_F(Belote3Computer, AfterARedoubleNoFurtherRedoubleFollows) {
    g.m_Contract = 3;
    g.m_BidMade[2][3] = true;
    g.m_RedoubledBy = 2;
    g.m_Leader = 1;
    Hand(3, kHeartsHand);
    const int bid = g.ChooseBid(3);
    EXPECT_NE(bid, 7);
    EXPECT_NE(bid, 8);
}

// Contract codes as the play holds them (see the play test); the choosers' strength runs
// 9 J Q K 10 A in a plain suit and Q K 10 A 9 J in trumps.
TEST_F(Belote3Computer, TheChoosersPlayTheseCards) {
    struct Case {
        const char* name;
        int contract, leader, seat;
        std::vector<int> trick, h1, h2, h3;
        std::vector<std::array<int, 2>> voids; // seat, suit
        int card;
    } cases[] = {
        {"no trumps lead: the master ace of a short suit", 5, 2, 2, {},
         {14, 15, 16, 33}, {13, 37, 38}, {17, 18, 34, 35}, {}, 38},
        {"all trumps second: the jack, top of the run", 6, 2, 3, {44}, {45, 46}, {21}, {13, 47, 48}, {}, 48},
        {"all trumps second, the next seat void: still the jack", 6, 2, 3, {44}, {45, 46}, {21}, {13, 47, 48},
         {{1, 4}}, 48},
        {"no trumps second, the next seat void: the cheapest winner", 5, 1, 2, {14}, {13, 17}, {15, 16, 18},
         {21}, {{3, 1}}, 16},
        {"no trumps third, nothing worth taking: the nine", 5, 1, 3, {14, 26}, {21}, {22}, {13, 18}, {}, 13},
        {"no trumps third, a ten led: the ace", 5, 1, 3, {17, 26}, {21}, {22}, {13, 18}, {}, 18},
        {"suit lead, the others hold more trumps: a master side card", 3, 2, 2, {}, {103, 104}, {13, 106, 108},
         {105, 23}, {}, 13},
        {"suit lead, the others hold fewer trumps: the master jack", 3, 2, 2, {}, {13, 14}, {15, 106, 108}, {105, 23},
         {}, 108},
        {"suit lead, no trump out: a side suit by the no-trumps rules", 3, 2, 2, {}, {16, 17}, {18, 23, 103},
         {14, 15}, {}, 23},
        {"suit lead, only hearts, seat 1 void in hearts and trumps: the ace", 4, 3, 3, {}, {13, 14},
         {36, 105}, {33, 38}, {{1, 3}, {1, 4}}, 38},
        {"suit second, void, next seat void: the lowest trump topping a run", 3, 1, 2, {18}, {14},
         {23, 103, 107, 108}, {106, 24}, {{3, 1}}, 103},
        {"suit third, overtrumped above every trump held: a discard", 3, 3, 2, {13, 108}, {14},
         {23, 48, 103, 104}, {15}, {}, 23},
    };
    for (const Case& c : cases) {
        Deal(c.contract, c.leader, c.seat, c.trick, c.h1, c.h2, c.h3);
        for (const auto& v : c.voids) g.m_KnownVoid[U(v[0])][U(v[1])] = true;
        EXPECT_EQ(Choose(c.seat), c.card) << c.name;
    }
}

TEST_F(Belote3Computer, TheSecondCardOneBelowTheTopIsACoinToss) {
    // Clubs: seat 2 holds A K Q, the others the 10 and the 9; the jack led. The king is beaten once.
    int second = 0;
    for (int i = 0; i < 200; ++i) {
        Deal(5, 1, 2, {14}, {13, 17}, {15, 16, 18}, {21});
        if (Choose(2) == 16) ++second;
    }
    EXPECT_GT(second, 60);
    EXPECT_LT(second, 140);
}

TEST_F(Belote3Computer, TheDiscardKeepsTrumpsAndGoesToTheLowerSuitOnATie) {
    std::array<int, 25> st{};
    auto strengths = [&] {
        for (int i = 1; i <= 24; ++i) st[U(i)] = g.m_Hand[U(i)] ? g.StrengthCode(g.m_Hand[U(i)]) : 0;
        return st.data();
    };
    Deal(3, 1, 2, {15}, {14}, {43, 103, 105}, {16});
    EXPECT_EQ(g.ChooseDiscardCard(2, strengths()), 41); // the nine of spades, not a trump
    Deal(3, 1, 2, {15}, {14}, {103, 105}, {16});
    EXPECT_EQ(g.ChooseDiscardCard(2, strengths()), 31); // only trumps: the lowest
    Deal(5, 1, 2, {43}, {14, 24}, {13, 23}, {44});
    EXPECT_EQ(g.ChooseDiscardCard(2, strengths()), 11); // equal suits: clubs
    Deal(5, 1, 2, {43}, {14}, {}, {44});
    EXPECT_EQ(g.ChooseDiscardCard(2, strengths()), 0);
}

// ---- playing the card ------------------------------------------------------------------------------

TEST_F(Belote3Computer, AQueuedCardStandsOnlyWhenTheSeatHoldsIt) {
    struct Case {
        const char* queued;
        int played;
    } cases[] = {{"3", 46}, {"5", 23 /* the chooser's */}, {"0", 23}, {"zz", 23}};
    for (const Case& c : cases) {
        Deal(5, 1, 3, {13, 14}, {}, {}, {23, 43, 46});
        g.m_PlayedCards = {};
        HoldFromMover(g, c.queued);
        g.ComputerPlayCard(3);
        EXPECT_EQ(g.m_TrickCard3, c.played) << c.queued;
        EXPECT_FALSE(g.HasMessage()) << c.queued;
        EXPECT_EQ(g.m_SeatOnTurn, 3) << c.queued; // the trick is complete
    }
}

TEST_F(Belote3Computer, AChooserWithoutACardFallsBackOnTheFirstAllowedCard) {
    // Cards the choosers do not know (a seven and an eight) leave them without a choice.
    Deal(5, 1, 2, {18}, {}, {21, 12}, {});
    EXPECT_EQ(g.ChooseCardNoTrumps(2), 0);
    g.ComputerPlayCard(2);
    EXPECT_EQ(g.m_TrickCard2, 12); // the club it must follow with, not its first slot
    EXPECT_EQ(g.m_SeatOnTurn, 3);
}

TEST_F(Belote3Computer, TheComputersFirstCardDeclaresItsBeloteAndAnnouncements) {
    Deal(3, 2, 2, {}, {13}, {104, 103, 43, 44, 45}, {14});
    g.m_Trick = 0;
    g.m_Announce[2] = {3, 0};
    HoldFromMover(g, "1"); // the king, while the queen is still held
    g.ComputerPlayCard(2);
    EXPECT_EQ(g.m_LedCard, 104);
    EXPECT_EQ(g.m_Belote[2][0], 1);
    EXPECT_TRUE(g.m_AnnounceShown[2][0]);
    EXPECT_TRUE(g.m_AnnounceShown[2][1]);
    EXPECT_EQ(g.m_SeatOnTurn, 3);
}

} // namespace
