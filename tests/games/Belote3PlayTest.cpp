// The three-player play around the local player: which cards the rules allow, the auction's one
// rule for the box and for every received bid (so that every role ends the auction alike), the
// local card, and the check on cards received from the table.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "dialogs/Announcement.h"
#include "dialogs/DlgNaddavane.h"
#include "games/BeloteHeldMoves.h"
#include "games/belote/Belot3Players.h"
#include "platform/testkit/TestKit.h"
#include "res/Resources.h"
#include "tests/support/Index.h"

namespace {

class Belote3Play : public ::testing::Test {
protected:
    void SetUp() override {
        res::RegisterAll();
        testkit::Script().Clear();
        g.m_SoundOn = 0;
        g.m_LocalGame = true;
        g.m_PlayerCount = 3;
        for (int s = 1; s <= 3; ++s) g.m_Name[U(s)] = "P" + std::to_string(s);
        for (int i = 1; i <= 8; ++i) g.m_HomePos[U(i)] = CPoint(167 + 57 * (i - 1), 418);
        for (int i = 9; i <= 24; ++i) g.m_HomePos[U(i)] = CPoint(700, 100 + i);
        for (int i = 1; i <= 24; ++i) g.m_ItemPos[U(i)] = g.m_HomePos[U(i)];
    }
    void Hand(int seat, const std::vector<int>& cards) {
        int slot = 8 * seat - 7;
        for (int i = 0; i < 8; ++i) g.m_Hand[U(slot + i)] = 0;
        for (int c : cards) g.m_Hand[U(slot++)] = c;
    }
    // `seat` on turn in the play; `trick` lists the cards already down, from the leader on.
    void Trick(int contract, int leader, const std::vector<int>& hand, const std::vector<int>& trick, int seat = 1) {
        g.m_Phase = 5;
        g.m_Moving = false;
        g.m_Contract = contract;
        g.m_Leader = leader;
        g.m_SeatOnTurn = seat;
        g.m_TrickWinner = 0;
        g.m_TableCard = {};
        g.m_LedCard = g.m_TrickCard2 = g.m_TrickCard3 = 0;
        int* order[] = {&g.m_LedCard, &g.m_TrickCard2, &g.m_TrickCard3};
        int k = 0;
        for (int c : trick) {
            *order[k] = c;
            g.m_TableCard[U((leader - 1 + k) % 3 + 1)] = c;
            ++k;
        }
        Hand(seat, hand);
        g.m_Trick = 8 - static_cast<int>(hand.size());
    }
    std::vector<int> Allowed() {
        std::vector<int> out;
        for (int i = 1; i <= 8; ++i)
            if (g.IsValidCard(i)) out.push_back(g.m_Hand[U(i)]);
        return out;
    }

    CBelot3Players g;
};

// Contract codes: plain suits suit * 10 + index in 7 8 9 J Q K 10 A (the pack holds 9 to A:
// 3..8); a suit contract's trumps 103..108 for Q K 10 A 9 J; under all trumps every suit
// suit * 10 + 3..8 for Q K 10 A 9 J.
TEST_F(Belote3Play, TheRulesOfPlayAllowTheseCards) {
    struct Case {
        const char* name;
        int contract, leader;
        std::vector<int> hand, trick, allowed;
    } cases[] = {
        {"leading: anything", 3, 1, {13, 23, 105}, {}, {13, 23, 105}},
        {"no trumps: follow suit, the lowest included", 5, 3, {13, 23, 28}, {25}, {23, 28}},
        {"no trumps, void: anything", 5, 3, {13, 43}, {25}, {13, 43}},
        {"no trumps third: no need to beat", 5, 2, {13, 14}, {18, 17}, {13, 14}},
        {"second, trump led: beat it when able", 3, 3, {13, 104, 107}, {105}, {107}},
        {"second, trump led, only lower trumps", 3, 3, {13, 103, 104}, {106}, {103, 104}},
        {"second, trump led, no trump held", 3, 3, {13, 23}, {106}, {13, 23}},
        {"second, plain led: follow it", 3, 3, {13, 18, 103}, {15}, {13, 18}},
        {"second, void: any trump", 3, 3, {23, 103, 108}, {15}, {103, 108}},
        {"second, void and no trump: anything", 3, 3, {23, 43}, {15}, {23, 43}},
        {"third, second trumped, only lower trumps: anything", 3, 2, {23, 103}, {15, 106}, {23, 103}},
        {"third, second trumped, a higher trump held: a trump, any", 3, 2, {23, 103, 108}, {15, 106}, {103, 108}},
        {"third, second plain, void: trump", 3, 2, {23, 103}, {15, 16}, {103}},
        {"third, trump led, second not a trump: beat the led one", 3, 2, {13, 104, 106}, {105, 23}, {106}},
        {"third, trump led and overtrumped: beat both", 3, 2, {104, 106, 108}, {105, 107}, {108}},
        {"third, trump led, nothing above both: any trump", 3, 2, {103, 106}, {105, 107}, {103, 106}},
        {"all trumps second: beat the led card", 6, 3, {33, 37}, {35}, {37}},
        {"all trumps second, nothing higher: any of the suit", 6, 3, {33, 34, 41}, {35}, {33, 34}},
        {"all trumps third, second of another suit: beat the led card", 6, 2, {33, 36, 37}, {35, 28}, {36, 37}},
        {"all trumps third, second higher: beat it", 6, 2, {33, 36, 38}, {34, 37}, {38}},
        {"all trumps third, nothing above the table", 6, 2, {33, 34}, {35, 37}, {33, 34}},
    };
    for (const Case& c : cases) {
        Trick(c.contract, c.leader, c.hand, c.trick);
        EXPECT_EQ(Allowed(), c.allowed) << c.name;
    }
}

TEST_F(Belote3Play, TheSameRulesHoldForEverySeat) {
    // Seat 3 third (seat 1 led, seat 2 followed), and seat 2 second (seat 1 led).
    Trick(3, 1, {23, 103, 108}, {15, 106}, 3);
    EXPECT_FALSE(g.IsCardAllowedFor(3, 17));
    EXPECT_TRUE(g.IsCardAllowedFor(3, 18));
    EXPECT_TRUE(g.IsCardAllowedFor(3, 19));
    EXPECT_EQ(g.FirstAllowedSlot(3), 18);
    Trick(6, 1, {33, 37}, {35}, 2);
    EXPECT_FALSE(g.IsCardAllowedFor(2, 9));
    EXPECT_TRUE(g.IsCardAllowedFor(2, 10));
    EXPECT_FALSE(g.IsCardAllowedFor(2, 11)); // empty slot
    EXPECT_FALSE(g.IsCardAllowedFor(2, 1));  // another seat's slot
}

TEST_F(Belote3Play, NoCardIsAllowedOutsideTheLocalPlayersTurnInThePlay) {
    struct Case {
        const char* name;
        void (*spoil)(CBelot3Players&);
    } cases[] = {
        {"bidding", [](CBelot3Players& b) { b.m_Phase = 2; }},
        {"card in flight", [](CBelot3Players& b) { b.m_Moving = true; }},
        {"another seat on turn", [](CBelot3Players& b) { b.m_SeatOnTurn = 2; }},
    };
    for (const Case& c : cases) {
        Trick(3, 1, {13, 23}, {});
        c.spoil(g);
        EXPECT_TRUE(Allowed().empty()) << c.name;
    }
    Trick(3, 1, {13, 23}, {});
    EXPECT_FALSE(g.IsValidCard(3));
    EXPECT_FALSE(g.IsValidCard(0));
    EXPECT_FALSE(g.IsValidCard(9));
}

TEST_F(Belote3Play, EverySeatMayBidOnlyWhatTheBoxWouldOffer) {
    struct Case {
        int seat, contract, bidder, doubledBy, redoubledBy, bid;
        bool allowed;
    } cases[] = {
        {2, 0, 0, 0, 0, 0, true},  {2, 0, 0, 0, 0, 1, true},  {2, 0, 0, 0, 0, 7, false},
        {2, 0, 0, 0, 0, 8, false}, {2, 3, 1, 0, 0, 2, false}, {2, 3, 1, 0, 0, 3, false},
        {2, 3, 1, 0, 0, 4, true},  {2, 3, 1, 0, 0, 7, true},  {3, 3, 1, 0, 0, 7, true},
        {1, 3, 1, 0, 0, 7, false}, // never one's own contract
        {1, 3, 2, 3, 0, 8, true},  // the redouble looks only at who doubled
        {3, 3, 2, 3, 0, 8, false}, {2, 3, 2, 3, 0, 7, false}, {1, 3, 2, 0, 3, 8, false},
        {1, 3, 2, 0, 3, 7, false}, {1, 3, 2, 0, 3, 4, true},  {2, 6, 1, 0, 0, 7, true},
        {2, 6, 1, 0, 0, 9, false}, {0, 0, 0, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        g.m_Contract = c.contract;
        g.m_BidMade = {};
        if (c.bidder) g.m_BidMade[U(c.bidder)][U(c.contract)] = true;
        g.m_DoubledBy = c.doubledBy;
        g.m_RedoubledBy = c.redoubledBy;
        EXPECT_EQ(g.IsBidAllowed(c.seat, c.bid), c.allowed)
            << "seat " << c.seat << " bid " << c.bid << " on " << c.contract;
    }
}

// The same received bids at a host whose seats 2 and 3 are persons, at a host whose persons have
// just left (the seats went to the computer), at another player and at a watcher: each refuses
// the same ones and all end with the same auction.
TEST_F(Belote3Play, EveryRoleEndsTheAuctionAlike) {
    struct Role {
        const char* name;
        bool host, watching, persons;
    } roles[] = {
        {"host", true, false, true},
        {"host, persons gone", true, false, false},
        {"player", false, false, true},
        {"watcher", false, true, true},
    };
    for (const Role& r : roles) {
        CBelot3Players b;
        b.m_SoundOn = 0;
        b.m_PlayerCount = 3;
        b.m_Online = true;
        b.m_TableCreator = r.host;
        b.m_Watching = r.watching;
        b.m_SeatPerson[2] = b.m_SeatPerson[3] = r.persons;
        b.m_Phase = 2;
        b.m_Bidder = 2;
        auto receive = [&](const std::string& bid) {
            HoldBidFromMover(b, bid);
            b.BiddingStep();
        };
        receive("3");  // seat 2: hearts
        receive("2");  // seat 3: lower than the contract, refused
        receive("3");  // seat 3: the same contract again, refused
        receive("8");  // seat 3: nothing doubled yet, refused
        receive("x");  // not a bid
        receive("12"); // not a bid
        EXPECT_EQ(b.m_Bidder, 3) << r.name;
        receive("7"); // seat 3 doubles seat 2's hearts
        EXPECT_EQ(b.m_Contract, 3) << r.name;
        EXPECT_EQ(b.m_DoubledBy, 3) << r.name;
        EXPECT_EQ(b.m_Passes, 0) << r.name;
        EXPECT_TRUE(b.m_BidMade[2][3]) << r.name;
        EXPECT_FALSE(b.m_BidMade[3][3]) << r.name;
        EXPECT_EQ(b.m_Bidder, 1) << r.name;
        EXPECT_FALSE(b.HasMessage2()) << r.name;
    }
}

TEST_F(Belote3Play, AWatcherTakesSeatOnesBidsLikeTheOthers) {
    g.m_LocalGame = false;
    g.m_Online = true;
    g.m_Watching = true;
    g.m_Phase = 2;
    g.m_Bidder = 1;
    HoldBidFromMover(g, "7"); // a double with nothing standing
    g.BiddingStep();
    EXPECT_EQ(g.m_Bidder, 1);
    HoldBidFromMover(g, "5");
    g.BiddingStep();
    EXPECT_EQ(g.m_Contract, 5);
    EXPECT_TRUE(g.m_BidMade[1][5]);
    EXPECT_EQ(g.m_Bidder, 2);
}

TEST_F(Belote3Play, TheLocalBoxOffersTheRuleAndPassesTheTurnOn) {
    g.m_Phase = 2;
    g.m_Bidder = 1;
    g.m_Contract = 3;
    g.m_BidMade[2][3] = true;
    g.m_DoubledBy = 3;
    bool canDouble = true, canRedouble = false;
    testkit::Script().Do(CDlgNaddavane::IDD, [&](CDialog& d) {
        canDouble = g.m_DlgBidding.m_bCanDouble;
        canRedouble = g.m_DlgBidding.m_bCanRedouble;
        EXPECT_EQ(g.m_Bidder, 0); // nobody on turn while the box is open
        d.ClickControl(CDlgNaddavane::IDC_PASS);
    });
    g.BiddingStep();
    EXPECT_FALSE(canDouble);
    EXPECT_TRUE(canRedouble);
    EXPECT_EQ(g.m_Passes, 1);
    EXPECT_EQ(g.m_Bidder, 2);
    EXPECT_EQ(g.m_DoubledBy, 3);
}

TEST_F(Belote3Play, TwoPassesAfterAContractEndTheAuction) {
    g.m_Phase = 2;
    g.m_Bidder = 1;
    g.m_Contract = 4;
    g.m_Passes = 2;
    g.BiddingStep();
    EXPECT_EQ(g.m_Phase, 3);
    EXPECT_TRUE(g.m_DealRestPending);
    EXPECT_TRUE(testkit::Script().opened.empty());
}

TEST_F(Belote3Play, SeatOnesCardTakesItsPlaceInTheTrick) {
    struct Case {
        int leader;
        std::vector<int> trick;
        int expectedOnTurn;
        int CBelot3Players::*into;
    } cases[] = {
        {1, {}, 2, &CBelot3Players::m_LedCard},
        {3, {43}, 2, &CBelot3Players::m_TrickCard2},
        {2, {43, 44}, 1, &CBelot3Players::m_TrickCard3},
    };
    for (const Case& c : cases) {
        g.m_PlayedCards = {};
        Trick(5, c.leader, {13, 45, 48}, c.trick);
        g.PlayCard(2);
        EXPECT_EQ(g.*(c.into), 45) << c.leader;
        EXPECT_EQ(g.m_TableCard[1], 45) << c.leader;
        EXPECT_EQ(g.m_SeatOnTurn, c.expectedOnTurn) << c.leader;
        EXPECT_EQ(g.m_Hand[1], 13);
        EXPECT_EQ(g.m_Hand[2], 48);
        EXPECT_EQ(g.m_Hand[3], 0);
        EXPECT_EQ(g.m_PlayedCards[1], 45);
    }
}

TEST_F(Belote3Play, TheQueenOfTrumpsWithTheKingAsksForTheBelote) {
    Trick(3, 1, {103, 104, 13}, {});
    testkit::Script().Do(CAnnouncement::IDD, [](CDialog& d) { d.ClickControl(IDOK); });
    g.PlayCard(1);
    EXPECT_EQ(g.m_Belote[1][0], 1);
    EXPECT_EQ(g.m_PlayedCards[1], 35); // the queen of hearts in plain code
    EXPECT_FALSE(g.m_DlgAnnounce.m_bOpen);
}

// Cards from the table at a player's client: a position that names no card, and a person's card
// that breaks the rules, are dropped and the seat stays on turn.
TEST_F(Belote3Play, AReceivedCardIsHeldToPossessionAndToTheRules) {
    g.m_LocalGame = false;
    g.m_Online = true;
    g.m_Name[2] = "Anna";
    Trick(3, 1, {13, 23, 103, 104, 105}, {15}, 2); // seat 2 holds a club: must follow
    Hand(1, {33, 34});
    g.m_TableCard[1] = 15;
    struct Case {
        const char* position;
        bool played;
    } cases[] = {{"8", false}, {"0", false}, {"", false}, {"x", false}, {"3", false}, {"1", true}};
    for (const Case& c : cases) {
        HoldFromMover(g, c.position);
        g.PlayStep();
        EXPECT_EQ(g.m_TableCard[2] != 0, c.played) << c.position;
        EXPECT_EQ(g.m_SeatOnTurn, c.played ? 3 : 2) << c.position;
        EXPECT_FALSE(g.HasMessage()) << c.position;
    }
    EXPECT_EQ(g.m_TrickCard2, 13);
    EXPECT_EQ(g.m_Hand[9], 23);
}

TEST_F(Belote3Play, AComputerSeatsCardFromTheHostIsHeldToPossessionOnly) {
    g.m_LocalGame = false;
    g.m_Online = true;
    g.m_Name[2] = "Computer2";
    Trick(3, 1, {13, 23, 103}, {15}, 2);
    g.m_TableCard[1] = 15;
    HoldFromMover(g, "2"); // the host's computer discarded a diamond holding a club
    g.PlayStep();
    EXPECT_EQ(g.m_TrickCard2, 23);
    EXPECT_EQ(g.m_SeatOnTurn, 3);
}

TEST_F(Belote3Play, ForcedCardsGoByThemselves) {
    g.m_AutoRelease = true;
    Trick(5, 2, {13, 14}, {15, 16}); // two clubs: the player chooses
    g.PlayStep();
    EXPECT_EQ(g.m_TableCard[1], 0);
    Trick(5, 2, {13, 24}, {15, 16}); // one club: forced
    g.PlayStep();
    EXPECT_EQ(g.m_TableCard[1], 13);
    Trick(3, 1, {24}, {}); // the last trick
    g.PlayStep();
    EXPECT_EQ(g.m_TableCard[1], 24);
    Trick(3, 1, {13, 24}, {}); // leading: never
    g.PlayStep();
    EXPECT_EQ(g.m_TableCard[1], 0);
}

TEST_F(Belote3Play, AClickStrictlyInsideAValidCardPlaysIt) {
    Trick(5, 3, {13, 14, 23}, {15});
    const CPoint third = g.m_HomePos[3];
    g.OnLButtonDown(CPoint(third.x, third.y + 10)); // on the left border line
    g.OnLButtonDown(CPoint(third.x + 10, third.y)); // on the top border line
    g.OnLButtonDown(CPoint(third.x + 1, third.y + 1)); // a diamond while holding clubs
    EXPECT_EQ(g.m_TableCard[1], 0);
    const CPoint second = g.m_HomePos[2];
    g.OnLButtonDown(CPoint(second.x + 1, second.y + 1)); // the digit key 2
    EXPECT_EQ(g.m_TableCard[1], 14);
    EXPECT_EQ(g.m_TrickCard2, 14);
}

} // namespace
