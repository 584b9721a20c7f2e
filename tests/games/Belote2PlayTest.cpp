// The two-player play around the local player: which cards the rules allow (following, trumping,
// over-trumping, beating), the bids and cards that arrive from the table and the one rule every
// client holds them to, the local bidding box and the play step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/DlgNaddavane.h"
#include "games/BeloteHeldMoves.h"
#include "games/belote/Belot2Players.h"
#include "platform/testkit/TestKit.h"
#include "res/Resources.h"
#include "tests/support/Index.h"

namespace {

class Belote2Play : public ::testing::Test {
protected:
    void SetUp() override {
        res::RegisterAll();
        g.m_SoundOn = 0;
        g.m_LocalGame = true;
        g.m_PlayerCount = 2;
        g.m_Name[1] = "Ann";
        g.m_Name[2] = "Bob";
        for (int i = 1; i <= 8; ++i)
            g.m_HomePos[U(i)] = CPoint(167 + 57 * (i - 1), 418);
        for (int i = 9; i <= 16; ++i)
            g.m_HomePos[U(i)] = CPoint(505 - 40 * (i - 9), 22);
        g.m_HomePos[33] = CPoint(360, 270);
        g.m_HomePos[34] = CPoint(360, 170);
        for (int i = 1; i <= 16; ++i)
            g.m_ItemPos[U(i)] = g.m_HomePos[U(i)];
    }
    void Hand(int seat, const std::vector<int>& cards) {
        int slot = 8 * seat - 7;
        for (int i = 0; i < 8; ++i)
            g.m_Hand[U(slot + i)] = 0;
        for (int c : cards)
            g.m_Hand[U(slot++)] = c;
    }
    // `seat` on turn in the play; `led` is the other seat's card (0 when `seat` leads).
    void Trick(int contract, int seat, const std::vector<int>& hand, int led) {
        g.m_Phase = 5;
        g.m_Moving = false;
        g.m_Contract = contract;
        g.m_Leader = led == 0 ? seat : 3 - seat;
        g.m_SeatOnTurn = seat;
        g.m_TrickWinner = 0;
        g.m_TableCard = {};
        g.m_TableCard[U(3 - seat)] = led;
        g.m_LedCard = led;
        g.m_TrickCard2 = 0;
        Hand(seat, hand);
        g.m_Trick = 8 - static_cast<int>(hand.size());
    }
    std::vector<int> Allowed(int seat) {
        std::vector<int> out;
        for (int i = 8 * seat - 7; i <= 8 * seat; ++i) {
            const bool ok = seat == 1 ? g.IsValidCard(i) : g.IsCardAllowedFor(2, i);
            if (ok) out.push_back(g.m_Hand[U(i)]);
        }
        return out;
    }
    void Online(bool host) {
        g.m_LocalGame = false;
        g.m_Online = true;
        g.m_TableCreator = host;
        g.m_SeatPerson[2] = true;
    }
    void Standing(int contract, int declarer, int doubledBy = 0, int redoubledBy = 0) {
        g.m_Contract = contract;
        g.m_DeclarerSeat = declarer;
        g.m_BidMade = {};
        if (contract > 0) g.m_BidMade[U(declarer)][U(contract)] = true;
        g.m_DoubledBy = doubledBy;
        g.m_RedoubledBy = redoubledBy;
    }

    CBelot2Players g;
};

// Contract codes of the 24-card pack: plain suits suit * 10 + 3..8 for 9 J Q K 10 A; a suit
// contract's trumps 103..108 for Q K 10 A 9 J; under all trumps every suit in that trump order.
TEST_F(Belote2Play, TheRulesOfPlayAllowTheseCards) {
    struct Case {
        const char* name;
        int contract, led;
        std::vector<int> hand, allowed;
    } cases[] = {
        {"leading: anything", 4, 0, {13, 23, 105}, {13, 23, 105}},
        {"no trumps: the one heart", 5, 35, {33, 13, 48}, {33}},
        {"no trumps: a lower heart as well as a higher", 5, 35, {33, 38, 13}, {33, 38}},
        {"no trumps, void: anything", 5, 35, {13, 48}, {13, 48}},
        {"suit contract: follow the plain suit, not trump", 4, 15, {13, 104, 23}, {13}},
        {"suit contract, void: any trump, the lower too", 4, 15, {104, 108, 23}, {104, 108}},
        {"suit contract, void and no trump: anything", 4, 15, {23, 33}, {23, 33}},
        {"suit contract: no duty to beat the led plain card", 4, 17, {13, 18}, {13, 18}},
        {"trump led: over-trump when able", 4, 105, {104, 108, 23}, {108}},
        {"trump led, only lower trumps: any trump", 4, 105, {103, 104, 23}, {103, 104}},
        {"trump led, no trump: anything", 4, 105, {23, 33}, {23, 33}},
        {"all trumps: king and nine both beat the queen", 6, 33, {34, 37, 13}, {34, 37}},
        {"all trumps: beat the led card when able", 6, 34, {33, 35, 13}, {35}},
        {"all trumps, only lower: any of the suit", 6, 34, {33, 13}, {33}},
        {"all trumps, void: anything", 6, 34, {13, 43}, {13, 43}},
    };
    for (const Case& c : cases)
        for (int seat = 1; seat <= 2; ++seat) {
            Trick(c.contract, seat, c.hand, c.led);
            EXPECT_EQ(Allowed(seat), c.allowed) << c.name << " (seat " << seat << ")";
        }
}

TEST_F(Belote2Play, NoCardIsAllowedOutsideTheLocalPlayersTurnInThePlay) {
    Trick(5, 1, {13, 23}, 0);
    EXPECT_EQ(Allowed(1).size(), 2u);
    g.m_Moving = true;
    EXPECT_TRUE(Allowed(1).empty());
    g.m_Moving = false;
    g.m_SeatOnTurn = 2;
    EXPECT_TRUE(Allowed(1).empty());
    g.m_SeatOnTurn = 1;
    g.m_Phase = 4;
    EXPECT_TRUE(Allowed(1).empty());
    g.m_Phase = 5;
    EXPECT_FALSE(g.IsValidCard(0));
    EXPECT_FALSE(g.IsValidCard(3)); // an empty slot
    EXPECT_FALSE(g.IsValidCard(9)); // not seat 1's
}

TEST_F(Belote2Play, AClickPlaysOnlyInsideAnAllowedCard) {
    Trick(5, 1, {13, 23, 33}, 0);
    g.m_Hand[9] = 43;
    g.OnLButtonDown(CPoint(167, 430)); // on the left border of slot 1
    EXPECT_EQ(g.m_TableCard[1], 0);
    g.OnLButtonDown(CPoint(167 + 57 + 5, 430)); // inside slot 2
    EXPECT_EQ(g.m_TableCard[1], 23);
    EXPECT_EQ(g.m_LedCard, 23);
    EXPECT_EQ(g.m_SeatOnTurn, 2);
    EXPECT_EQ(g.m_Hand[2], 33); // the later cards moved down
    EXPECT_EQ(g.m_PlayedCards[1], belot::PlainCode(23, 5));
}

// A received bid, as the message handler queues it, taken on the next bidding step.
TEST_F(Belote2Play, EveryClientRefusesTheSameHostileBids) {
    struct Case {
        const char* name;
        int contract, declarer, doubledBy, redoubledBy;
        std::string bid;
        bool taken;
    } cases[] = {
        {"a double of no contract", 0, 0, 0, 0, "7", false},
        {"a redouble of no contract", 0, 0, 0, 0, "8", false},
        {"an equal contract", 3, 1, 0, 0, "3", false},
        {"a lower contract", 3, 1, 0, 0, "2", false},
        {"a double of one's own contract", 3, 2, 0, 0, "7", false},
        {"a second double", 3, 1, 2, 0, "7", false},
        {"a redouble without a double", 3, 2, 0, 0, "8", false},
        {"a redouble of one's own double", 3, 1, 2, 0, "8", false},
        {"not a bid", 3, 1, 0, 0, "9", false},
        {"two digits", 3, 1, 0, 0, "12", false},
        {"a sign", 3, 1, 0, 0, "-", false},
        {"a higher contract", 3, 1, 0, 0, "4", true},
        {"a double of the opponent's contract", 3, 1, 0, 0, "7", true},
        {"a redouble of the opponent's double", 3, 2, 1, 0, "8", true},
        {"a pass", 3, 1, 0, 0, "0", true},
    };
    for (int role = 0; role < 3; ++role) // a client, a host with a person in seat 2, a host whose
        for (const Case& c : cases) {    // computer took over from a departed person
            Online(role > 0);
            g.m_SeatPerson[2] = role == 1;
            g.ClearMessages2();
            g.m_Phase = 2;
            g.m_Passes = 0;
            g.m_Bidder = 2;
            Standing(c.contract, c.declarer, c.doubledBy, c.redoubledBy);
            HoldBidFromMover(g, c.bid);
            g.BiddingStep();
            const std::string what = std::string(c.name) + " (role " + std::to_string(role) + ")";
            EXPECT_FALSE(g.HasMessage2()) << what;
            EXPECT_EQ(g.m_Bidder, c.taken ? 1 : 2) << what;
            if (!c.taken) {
                EXPECT_EQ(g.m_Contract, c.contract) << what;
                EXPECT_EQ(g.m_DoubledBy, c.doubledBy) << what;
                EXPECT_EQ(g.m_RedoubledBy, c.redoubledBy) << what;
            }
        }
    // What is taken is entered for seat 2: the contract, its declarer, the double.
    Online(false);
    g.m_Phase = 2;
    g.m_Passes = 0;
    g.m_Bidder = 2;
    Standing(3, 1);
    HoldBidFromMover(g, "7");
    g.BiddingStep();
    EXPECT_EQ(g.m_DoubledBy, 2);
    g.m_Bidder = 2;
    HoldBidFromMover(g, "5");
    g.BiddingStep();
    EXPECT_EQ(g.m_Contract, 5);
    EXPECT_EQ(g.m_DoubledBy, 0);
    EXPECT_EQ(g.m_DeclarerSeat, 2);
    EXPECT_TRUE(g.m_BidMade[2][5]);
}

TEST_F(Belote2Play, AWatcherTakesEitherPlayersBidAndNeverOpensTheBox) {
    Online(false);
    g.m_Watching = true;
    g.m_Phase = 2;
    g.m_Bidder = 1;
    Standing(0, 0);
    const std::size_t opened = testkit::Script().opened.size();
    g.BiddingStep(); // nothing queued: it waits
    EXPECT_EQ(g.m_Bidder, 1);
    HoldBidFromMover(g, "2");
    g.BiddingStep();
    EXPECT_EQ(g.m_Contract, 2);
    EXPECT_TRUE(g.m_BidMade[1][2]);
    HoldBidFromMover(g, "0");
    g.BiddingStep();
    EXPECT_EQ(g.m_Passes, 1);
    g.BiddingStep(); // a pass after a contract ends the auction
    EXPECT_EQ(g.m_Phase, 3);
    EXPECT_EQ(testkit::Script().opened.size(), opened);
}

TEST_F(Belote2Play, TheLocalBoxOffersADoubleOnlyOfTheOpponentsContract) {
    struct Case {
        int contract, declarer, doubledBy, redoubledBy;
        bool canDouble, canRedouble;
    } cases[] = {
        {0, 0, 0, 0, false, false}, {3, 2, 0, 0, true, false},  {3, 1, 0, 0, false, false},
        {3, 1, 2, 0, false, true},  {3, 2, 0, 1, false, false}, {3, 1, 0, 2, false, false},
    };
    for (const Case& c : cases) {
        g.m_Phase = 2;
        g.m_Bidder = 1;
        g.m_Passes = 0;
        Standing(c.contract, c.declarer, c.doubledBy, c.redoubledBy);
        bool canDouble = false, canRedouble = false;
        testkit::Script().Do(CDlgNaddavane::IDD, [&](CDialog& d) {
            canDouble = g.m_DlgBidding.m_bCanDouble;
            canRedouble = g.m_DlgBidding.m_bCanRedouble;
            d.ClickControl(CDlgNaddavane::IDC_PASS);
        });
        g.BiddingStep();
        EXPECT_EQ(canDouble, c.canDouble) << c.contract << " by " << c.declarer;
        EXPECT_EQ(canRedouble, c.canRedouble) << c.contract << " by " << c.declarer;
        EXPECT_EQ(g.m_Bidder, 2);
        EXPECT_EQ(g.m_Passes, 1);
    }
    // A double by the local player of the opponent's contract.
    g.m_Phase = 2;
    g.m_Bidder = 1;
    g.m_Passes = 0;
    Standing(4, 2);
    testkit::Script().Do(CDlgNaddavane::IDD, [](CDialog& d) { d.ClickControl(CDlgNaddavane::IDC_CLUB + 6); });
    g.BiddingStep();
    EXPECT_EQ(g.m_DoubledBy, 1);
    EXPECT_EQ(g.m_Contract, 4);
}

TEST_F(Belote2Play, AReceivedCardIsCheckedBeforeItGoesOnTheTable) {
    Online(false);
    struct Case {
        const char* name;
        std::string text;
        bool taken;
    } cases[] = {
        {"not a number", "x", false}, {"slot 0", "0", false},        {"slot 9", "9", false},
        {"two digits", "12", false},  {"an empty slot", "4", false}, {"a revoke", "2", false},
        {"the heart", "1", true},
    };
    for (const Case& c : cases) {
        Trick(5, 1, {13, 23}, 0);
        g.m_LedCard = 35;
        g.m_Leader = 1;
        g.m_TableCard[1] = 35;
        g.m_SeatOnTurn = 2;
        Hand(2, {33, 43, 44});
        g.ClearMessages();
        HoldFromMover(g, c.text);
        g.PlayStep();
        EXPECT_FALSE(g.HasMessage()) << c.name;
        EXPECT_EQ(g.m_TableCard[2], c.taken ? 33 : 0) << c.name;
        EXPECT_EQ(g.m_Hand[9], c.taken ? 43 : 33) << c.name;
    }
    // A computer seat's card is held only to what the seat holds.
    Trick(5, 1, {13, 23}, 0);
    g.m_LedCard = 35;
    g.m_Leader = 1;
    g.m_TableCard[1] = 35;
    g.m_SeatOnTurn = 2;
    g.m_Name[2] = "Computer2";
    Hand(2, {33, 43, 44});
    HoldFromMover(g, "2");
    g.PlayStep();
    EXPECT_EQ(g.m_TableCard[2], 43);
    EXPECT_EQ(g.m_TrickCard2, 43);
    EXPECT_EQ(g.m_SeatOnTurn, 2); // both cards down: the flow step settles the trick
}

TEST_F(Belote2Play, TheHostTakesThePersonsCardAndPlaysItsOwnComputer) {
    Online(true);
    Trick(5, 1, {13}, 0);
    g.m_LedCard = 35;
    g.m_TableCard[1] = 35;
    g.m_SeatOnTurn = 2;
    Hand(2, {33, 43});
    g.PlayStep(); // nothing queued: it waits
    EXPECT_EQ(g.m_TableCard[2], 0);
    HoldFromMover(g, "2"); // a revoke from the person
    g.PlayStep();
    EXPECT_EQ(g.m_TableCard[2], 0);
    g.m_SeatPerson[2] = false; // the computer took over
    g.PlayStep();
    EXPECT_EQ(g.m_TableCard[2], 33);
    EXPECT_EQ(g.m_SeatOnTurn, 1);
}

TEST_F(Belote2Play, TheTimedTurnPlaysTwiceAndLeavesTheThirdTime) {
    Online(false);
    g.m_TurnLimit = 30;
    for (int timeout = 1; timeout <= 3; ++timeout) {
        Trick(5, 1, {13, 23}, 35);
        g.m_TurnCountdown = 0;
        g.PlayStep();
        EXPECT_EQ(g.m_TimeoutCount, timeout);
        EXPECT_EQ(g.m_TableCard[1], timeout < 3 ? 13 : 0) << timeout;
    }
}

TEST_F(Belote2Play, AutomaticReleasePlaysOnlyAForcedCard) {
    g.m_AutoRelease = true;
    struct Case {
        const char* name;
        int contract, led;
        std::vector<int> hand;
        int played;
    } cases[] = {
        {"the one card of the led suit", 5, 35, {33, 13, 48}, 33},
        {"two cards of the led suit", 5, 35, {33, 38, 13}, 0},
        {"void with one trump", 4, 15, {104, 23}, 104},
        {"void with two trumps", 4, 15, {104, 108, 23}, 0},
        {"only the highest trump beats the led one", 4, 105, {104, 108, 23}, 108},
        {"all trumps, only the highest beats", 6, 34, {33, 35, 13}, 35},
        {"leading: never", 5, 0, {13, 23}, 0},
    };
    for (const Case& c : cases) {
        Trick(c.contract, 1, c.hand, c.led);
        g.PlayStep();
        EXPECT_EQ(g.m_TableCard[1], c.played) << c.name;
    }
}

TEST_F(Belote2Play, TheLocalAuctionAlternatesAndEndsOnAPassAfterAContract) {
    g.m_Hand = {};
    const int weak[] = {13, 24, 35, 46, 17, 28}; // seat 2's first six cards: nothing to bid
    for (int i = 0; i < 6; ++i)
        g.m_Hand[U(9 + i)] = weak[i];
    g.m_Phase = 2;
    g.m_Leader = 1;
    g.m_Bidder = 1;
    Standing(0, 0);
    g.m_Passes = 0;
    testkit::Script().Do(CDlgNaddavane::IDD, [](CDialog& d) { d.ClickControl(CDlgNaddavane::IDC_CLUB + 2); });
    g.BiddingStep(); // seat 1 bids hearts
    EXPECT_EQ(g.m_Contract, 3);
    EXPECT_EQ(g.m_Bidder, 2);
    g.BiddingStep(); // the computer passes
    EXPECT_EQ(g.m_Passes, 1);
    EXPECT_EQ(g.m_Bidder, 1);
    g.m_Moving = true; // nothing happens while a card is in flight
    g.BiddingStep();
    EXPECT_EQ(g.m_Phase, 2);
    g.m_Moving = false;
    g.BiddingStep();
    EXPECT_EQ(g.m_Phase, 3);
    EXPECT_TRUE(g.m_DealRestPending);
    EXPECT_EQ(g.m_Contract, 3);
}

} // namespace
