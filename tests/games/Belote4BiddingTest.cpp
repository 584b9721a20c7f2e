// The four-player auction: who may bid what, how the auction ends, the local player's box, and the
// one rule every client applies to a received bid so that no two clients hold different auctions.
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/DlgNaddavane.h"
#include "games/BeloteHeldMoves.h"
#include "games/belote/Belot4Players.h"
#include "platform/testkit/TestKit.h"
#include "res/Resources.h"
#include "tests/view/FrameFixture.h"

namespace {

constexpr int kPassButton = CDlgNaddavane::IDC_PASS;
int BidButton(int bid) { return CDlgNaddavane::IDC_CLUB + bid - 1; } // bids 1..8

class Belote4Bidding : public ::testing::Test {
protected:
    void SetUp() override {
        res::RegisterAll();
        g.m_SoundOn = 0;
        g.m_Phase = 2;
        for (int s = 1; s <= 4; ++s) g.m_Name[static_cast<std::size_t>(s)] = "P" + std::to_string(s);
    }
    void Online(bool host) {
        g.m_Online = true;
        g.m_TableCreator = host;
        g.m_SeatPerson[2] = g.m_SeatPerson[3] = g.m_SeatPerson[4] = true;
    }
    // A bid from the table for the seat on turn, taken at once as the message handler does.
    void Receive(const std::string& bid) {
        HoldBidFromMover(g, bid);
        g.BiddingStep();
    }
    // The local player's box answers with this button.
    void Box(int button) {
        testkit::Script().Do(CDlgNaddavane::IDD, [button](CDialog& d) { d.ClickControl(button); });
        g.BiddingStep();
    }
    void Standing(int contract, int declarer, int doubledBy = 0, int redoubledBy = 0) {
        g.m_Contract = contract;
        g.m_DeclarerSeat = declarer;
        g.m_DoubledBy = doubledBy;
        g.m_RedoubledBy = redoubledBy;
    }

    CBelot4Players g;
};

TEST_F(Belote4Bidding, EverySeatMayBidOnlyWhatTheBoxWouldOffer) {
    struct Case {
        int seat, contract, declarer, doubledBy, redoubledBy, bid;
        bool allowed;
    } cases[] = {
        {2, 0, 0, 0, 0, 0, true},  {2, 0, 0, 0, 0, 1, true},  {2, 0, 0, 0, 0, 7, false},
        {2, 0, 0, 0, 0, 8, false}, {2, 3, 1, 0, 0, 2, false}, {2, 3, 1, 0, 0, 3, false},
        {2, 3, 1, 0, 0, 4, true},  {2, 6, 1, 0, 0, 6, false}, {2, 3, 1, 0, 0, 7, true},
        {2, 3, 4, 0, 0, 7, false}, {2, 3, 2, 0, 0, 7, false}, {3, 3, 1, 0, 0, 7, false},
        {4, 3, 1, 2, 0, 7, false}, {1, 3, 1, 2, 0, 8, true},  {3, 3, 1, 2, 0, 8, true},
        {4, 3, 1, 2, 0, 8, false}, {2, 3, 1, 0, 0, 8, false}, {2, 3, 1, 0, 3, 8, false},
        {1, 3, 1, 0, 4, 7, false}, {1, 3, 2, 0, 0, 9, false}, {1, 3, 2, 0, 0, -1, false},
    };
    for (const Case& c : cases) {
        Standing(c.contract, c.declarer, c.doubledBy, c.redoubledBy);
        EXPECT_EQ(g.IsBidAllowed(c.seat, c.bid), c.allowed)
            << "seat " << c.seat << " bid " << c.bid << " on contract " << c.contract << " by " << c.declarer
            << " doubled " << c.doubledBy << " redoubled " << c.redoubledBy;
    }
}

TEST_F(Belote4Bidding, EnteringABidSetsTheCounterContractDeclarerAndDoubles) {
    g.EnterBid(2, 3);
    EXPECT_EQ(g.m_Contract, 3);
    EXPECT_EQ(g.m_DeclarerSeat, 2);
    EXPECT_TRUE(g.m_BidMade[2][3]);
    g.EnterBid(3, 7);
    EXPECT_EQ(g.m_DoubledBy, 3);
    g.EnterBid(4, 0);
    EXPECT_EQ(g.m_Passes, 1);
    g.EnterBid(4, 8);
    EXPECT_EQ(g.m_DoubledBy, 0);
    EXPECT_EQ(g.m_RedoubledBy, 4);
    EXPECT_EQ(g.m_Passes, 0);
    g.EnterBid(1, 5); // a new contract clears both
    EXPECT_EQ(g.m_DoubledBy, 0);
    EXPECT_EQ(g.m_RedoubledBy, 0);
    EXPECT_EQ(g.m_DeclarerSeat, 1);
}

TEST_F(Belote4Bidding, TheLocalBoxOffersDoublesOnlyAgainstTheOpponentsAndEntersTheChoice) {
    g.m_LocalGame = true;
    struct Case {
        int contract, declarer, doubledBy;
        bool dbl, redbl;
    } cases[] = {{0, 0, 0, false, false}, {2, 3, 0, false, false}, {2, 2, 0, true, false},
                 {2, 4, 0, true, false},  {2, 1, 4, false, true},  {2, 3, 1, false, false}};
    for (const Case& c : cases) {
        Standing(c.contract, c.declarer, c.doubledBy);
        g.m_Bidder = 1;
        g.m_Passes = 0;
        bool dbl = true, redbl = true;
        int bidderWhileOpen = -1;
        testkit::Script().Do(CDlgNaddavane::IDD, [&](CDialog& d) {
            dbl = g.m_DlgBidding.m_bCanDouble;
            redbl = g.m_DlgBidding.m_bCanRedouble;
            bidderWhileOpen = g.m_Bidder;
            g.BiddingStep(); // a timer tick while the box is open does nothing
            d.ClickControl(kPassButton);
        });
        const int passes = g.m_Passes;
        g.BiddingStep();
        EXPECT_EQ(dbl, c.dbl) << c.contract << " by " << c.declarer;
        EXPECT_EQ(redbl, c.redbl) << c.contract << " by " << c.declarer;
        EXPECT_EQ(bidderWhileOpen, 0);
        EXPECT_EQ(g.m_Passes, passes + 1);
        EXPECT_EQ(g.m_Bidder, 2);
    }
    EXPECT_EQ(testkit::Script().opened.size(), std::size(cases));

    Standing(2, 2);
    g.m_Bidder = 1;
    Box(BidButton(4));
    EXPECT_EQ(g.m_Contract, 4);
    EXPECT_EQ(g.m_DeclarerSeat, 1);
    EXPECT_TRUE(g.m_BidMade[1][4]);
    EXPECT_EQ(g.m_Passes, 0);
    EXPECT_EQ(g.m_Bidder, 2);
}

TEST_F(Belote4Bidding, ABoxThatOutlivesItsDealEntersNothing) {
    g.m_LocalGame = true;
    g.m_Bidder = 1;
    testkit::Script().Do(CDlgNaddavane::IDD, [&](CDialog& d) {
        g.m_Phase = 0; // a new deal began meanwhile
        g.m_Bidder = 3;
        d.ClickControl(BidButton(1));
    });
    g.BiddingStep();
    EXPECT_EQ(g.m_Contract, 0);
    EXPECT_EQ(g.m_Bidder, 3);
}

TEST_F(Belote4Bidding, AllTrumpsWithNothingToDoubleIsAPassWithoutTheBox) {
    g.m_LocalGame = true;
    Standing(6, 3);
    g.m_Bidder = 1;
    g.BiddingStep();
    EXPECT_EQ(g.m_Passes, 1);
    EXPECT_EQ(g.m_Bidder, 2);
    EXPECT_EQ(g.m_Contract, 6);
}

TEST_F(Belote4Bidding, OnlineAuctionsEndAsTheirBidsSay) {
    struct Step {
        bool box;
        int code; // button for the box, bid otherwise
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int phase, contract, declarer, doubledBy, redoubledBy;
    } cases[] = {
        {"all pass", {{false, 0}, {false, 0}, {false, 0}, {true, kPassButton}}, 6, 0, 0, 0, 0},
        {"three passes after a contract",
         {{false, 3}, {false, 0}, {false, 0}, {true, kPassButton}}, 3, 3, 2, 0, 0},
        {"three passes, then the fourth seat bids",
         {{false, 0}, {false, 0}, {false, 0}, {true, BidButton(1)}, {false, 0}, {false, 0}, {false, 0}},
         3, 1, 1, 0, 0},
        {"contract, double, three passes",
         {{false, 3}, {false, 0}, {false, 0}, {true, BidButton(7)}, {false, 0}, {false, 0}, {false, 0}},
         3, 3, 2, 1, 0},
        {"contract, double, redouble, three passes",
         {{false, 0}, {false, 0}, {false, 0}, {true, BidButton(1)}, {false, 7}, {false, 8}, {false, 0},
          {true, kPassButton}, {false, 0}},
         3, 1, 1, 0, 3},
        {"contract, double, a higher contract: two passes are not enough",
         {{false, 1}, {false, 7}, {false, 2}, {true, kPassButton}, {false, 0}}, 2, 2, 4, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testkit::Script().Clear();
        Online(false);
        g.m_Phase = 2;
        g.m_DealRestPending = false;
        g.m_Bidder = 2;
        g.m_Passes = 0;
        Standing(0, 0);
        for (auto& row : g.m_BidMade) row.fill(false);
        for (const Step& s : c.steps) {
            if (s.box)
                Box(s.code);
            else
                Receive(std::to_string(s.code));
        }
        g.BiddingStep(); // the end is found at the next tick
        EXPECT_EQ(g.m_Phase, c.phase);
        EXPECT_EQ(g.m_DealRestPending, c.phase == 3);
        EXPECT_EQ(g.m_Contract, c.contract);
        EXPECT_EQ(g.m_DeclarerSeat, c.declarer);
        EXPECT_EQ(g.m_DoubledBy, c.doubledBy);
        EXPECT_EQ(g.m_RedoubledBy, c.redoubledBy);
    }
}

TEST_F(Belote4Bidding, EveryClientRefusesTheSameHostileBidsAndKeepsTheTurn) {
    struct Case {
        int contract, declarer, doubledBy, redoubledBy;
        std::string bid;
    } refused[] = {
        {0, 0, 0, 0, "7"}, {0, 0, 0, 0, "8"}, {3, 1, 0, 0, "2"}, {3, 1, 0, 0, "3"}, {3, 4, 0, 0, "7"},
        {3, 1, 4, 0, "8"}, {3, 1, 0, 0, "8"}, {3, 1, 4, 0, "7"}, {3, 1, 0, 3, "7"}, {0, 0, 0, 0, "9"},
        {0, 0, 0, 0, "x"}, {0, 0, 0, 0, "12"}, {0, 0, 0, 0, ""}, {0, 0, 0, 0, "-1"},
    };
    for (bool host : {false, true})
        for (const Case& c : refused) {
            SCOPED_TRACE(std::string(host ? "host" : "client") + " bid '" + c.bid + "' on " +
                         std::to_string(c.contract) + " by " + std::to_string(c.declarer));
            Online(host);
            Standing(c.contract, c.declarer, c.doubledBy, c.redoubledBy);
            g.m_Bidder = 2;
            g.m_Passes = 1;
            Receive(c.bid);
            EXPECT_FALSE(g.HasMessage2());
            EXPECT_EQ(g.m_Bidder, 2);
            EXPECT_EQ(g.m_Passes, 1);
            EXPECT_EQ(g.m_Contract, c.contract);
            EXPECT_EQ(g.m_DeclarerSeat, c.declarer);
            EXPECT_EQ(g.m_DoubledBy, c.doubledBy);
            EXPECT_EQ(g.m_RedoubledBy, c.redoubledBy);
        }
    // A sound bid after a refused one is taken as usual.
    Online(false);
    Standing(3, 1);
    g.m_Bidder = 2;
    Receive("2");
    Receive("7");
    EXPECT_EQ(g.m_DoubledBy, 2);
    EXPECT_EQ(g.m_Contract, 3);
    EXPECT_EQ(g.m_Bidder, 3);
}

TEST_F(Belote4Bidding, TheHostChecksADepartedPersonsQueuedBidBeforeEnteringIt) {
    Online(true);
    g.m_SeatPerson[3] = false; // its player left; the host plays it now
    g.m_Bidder = 3;
    HoldBidFromMover(g, "7");
    g.BiddingStep();
    EXPECT_EQ(g.m_Bidder, 3);
    EXPECT_EQ(g.m_DoubledBy, 0);
    EXPECT_FALSE(g.HasMessage2());

    HoldBidFromMover(g, "5");
    g.BiddingStep();
    EXPECT_EQ(g.m_Contract, 5);
    EXPECT_EQ(g.m_DeclarerSeat, 3);
    EXPECT_TRUE(g.m_BidMade[3][5]);
    EXPECT_EQ(g.m_Bidder, 4);
}

TEST_F(Belote4Bidding, AWatcherEntersTheWatchedSeatsBidAndNeverOpensTheBox) {
    Online(false);
    g.m_Watching = true;
    g.m_Bidder = 1;
    g.BiddingStep();
    EXPECT_EQ(g.m_Bidder, 1);
    Receive("4");
    EXPECT_EQ(g.m_Contract, 4);
    EXPECT_EQ(g.m_DeclarerSeat, 1);
    EXPECT_EQ(g.m_Bidder, 2);
    EXPECT_TRUE(testkit::Script().opened.empty());
}

TEST_F(Belote4Bidding, NothingIsTakenWhileACardMovesOrTheDealIsStillBeingDealt) {
    Online(false);
    g.m_Bidder = 2;
    for (int which = 0; which < 3; ++which) {
        g.m_Moving = which == 0;
        g.m_DealFirstPending = which == 1;
        g.m_DealRestPending = which == 2;
        Receive("1");
        EXPECT_EQ(g.m_Contract, 0);
        EXPECT_TRUE(g.HasMessage2());
    }
    g.m_DealRestPending = false;
    g.BiddingStep();
    EXPECT_EQ(g.m_Contract, 1);
}

// At the table: the choice is listed in the information bar and seat 2 bids a full period later.
class Belote4BiddingAtTable : public FrameFixture {
protected:
    void WriteTranslations() override { Translation("english", "{}"); }
};

TEST_F(Belote4BiddingAtTable, TheLocalChoiceIsListedAndSeatTwoBidsAFullPeriodLater) {
    auto owned = std::make_unique<CBelot4Players>();
    CBelot4Players& g = *owned;
    g.SetView(view);
    ASSERT_TRUE(view->SetGame("Belot4", std::move(owned)));
    g.m_SoundOn = 0;
    g.m_LocalGame = true;
    g.m_Phase = 2;
    g.m_Bidder = 1;
    g.m_Name[1] = "Ann";
    CListCtrl& rows = frame->InfoBar().m_List;
    const int before = rows.GetItemCount();
    view->SetTimer(CPlenvoView::kBiddingTimer, 1000);
    // The player takes 700 ms over the box, opened at the first tick.
    testkit::Script().Do(CDlgNaddavane::IDD, [](CDialog& d) { d.ClickControl(BidButton(3)); }, 700);
    testkit::Clock().Advance(1000);
    EXPECT_EQ(g.m_Contract, 3);
    ASSERT_EQ(rows.GetItemCount(), before + 1);
    EXPECT_EQ(rows.GetItemText(0, 0), "Ann");
    EXPECT_EQ(rows.GetItemText(0, 1), "Heart");
    EXPECT_EQ(g.m_Bidder, 2);
    EXPECT_EQ(testkit::Clock().NowMs(), 1700u); // the choice
    testkit::Clock().Advance(990);
    EXPECT_EQ(g.m_Bidder, 2);
    testkit::Clock().Advance(20);
    EXPECT_EQ(g.m_Bidder, 3);
}

} // namespace
