// Which timer steps each game says have work: the view runs only those timers, so a state that
// a step acts on must report its step, and a table that waits for the user must report none.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Random.h"
#include "dialogs/Announcement.h"
#include "dialogs/DlgNaddavane.h"
#include "games/belote/Belot2Players.h"
#include "games/belote/Belot3Players.h"
#include "games/belote/Belot4Players.h"
#include "games/blato/Blato.h"
#include "games/santase/Santase.h"
#include "platform/testkit/TestKit.h"
#include "res/Resources.h"
#include "tests/view/FrameFixture.h"

namespace {

constexpr unsigned kFlow = CGameEntry::kFlowWork, kBid = CGameEntry::kBiddingWork, kPlay = CGameEntry::kPlayWork,
                   kGather = CGameEntry::kGatherWork;

template <class Game> struct WorkCase {
    const char* what;
    std::function<void(Game&)> set;
    unsigned work;
};

// Each case starts from a local game in play, the user on turn with nothing moving.
template <class Game> void ExpectWork(const std::function<std::unique_ptr<Game>()>& make,
                                      const std::vector<WorkCase<Game>>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<Game> g = make();
        c.set(*g);
        EXPECT_EQ(g->StepsWithWork(), c.work);
    }
}

template <class Game> std::unique_ptr<Game> BeloteAtTurn() {
    auto g = std::make_unique<Game>();
    g->m_LocalGame = true;
    g->m_Phase = 5;
    g->m_Trick = 2;
    g->m_SeatOnTurn = 1;
    return g;
}

template <class Game> std::vector<WorkCase<Game>> BeloteCases(int seats) {
    return {
        {"the user's card, nothing moving", [](Game&) {}, 0u},
        {"no game running", [](Game& g) { g.m_LocalGame = false; }, 0u},
        {"automatic release", [](Game& g) { g.m_AutoRelease = true; }, kPlay},
        {"a computer on turn", [seats](Game& g) { g.m_SeatOnTurn = seats; }, kPlay},
        {"a card flies", [](Game& g) { g.m_Moving = true; }, kFlow},
        {"the deal goes on", [](Game& g) { g.m_DealRestPending = true; }, kFlow},
        {"the first cards are dealt", [](Game& g) { g.m_Phase = 1; }, kFlow},
        {"the bidding", [](Game& g) { g.m_Phase = 2, g.m_Bidder = 2; }, kBid},
        {"the user's bidding box is open", [](Game& g) { g.m_Phase = 2, g.m_Bidder = 0; }, 0u},
        {"a full trick to settle",
         [seats](Game& g) {
             for (int s = 1; s <= seats; ++s) g.m_TableCard[static_cast<std::size_t>(s)] = 10 + s;
         },
         kFlow},
        {"a settled trick to gather", [](Game& g) { g.m_TrickWinner = 2; }, kGather},
        {"online: the table's bids and cards", [](Game& g) { g.m_LocalGame = false, g.m_Online = true; },
         kBid | kPlay},
        {"the host's next deal once every seat is ready",
         [seats](Game& g) {
             g.m_LocalGame = false, g.m_Online = true, g.m_TableCreator = true, g.m_Phase = 6;
             for (int s = 2; s <= seats; ++s) g.m_SeatReady[static_cast<std::size_t>(s)] = true;
         },
         kFlow | kBid | kPlay},
        {"a seat not ready yet",
         [](Game& g) { g.m_LocalGame = false, g.m_Online = true, g.m_TableCreator = true, g.m_Phase = 6; },
         kBid | kPlay},
    };
}

} // namespace

TEST(StepWork, BeloteForTwoThreeAndFour) {
    ExpectWork<CBelot2Players>(BeloteAtTurn<CBelot2Players>, BeloteCases<CBelot2Players>(2));
    ExpectWork<CBelot3Players>(BeloteAtTurn<CBelot3Players>, BeloteCases<CBelot3Players>(3));
    ExpectWork<CBelot4Players>(BeloteAtTurn<CBelot4Players>, BeloteCases<CBelot4Players>(4));
}

TEST(StepWork, Schnapsen) {
    const auto make = [] {
        auto g = std::make_unique<CSantase>();
        g->m_LocalGame = true;
        g->m_Phase = 2;
        g->m_HandSize = 5;
        g->m_SeatOnTurn = 1;
        return g;
    };
    ExpectWork<CSantase>(make, {
        {"the user's card, nothing moving", [](CSantase&) {}, 0u},
        {"automatic release", [](CSantase& g) { g.m_AutoRelease = true; }, kPlay},
        {"the computer on turn", [](CSantase& g) { g.m_SeatOnTurn = 2; }, kPlay},
        {"66 reached: the play step ends the deal", [](CSantase& g) { g.m_DlgRezultat.m_nDealPoints1 = 66; }, kPlay},
        {"a draw to sort", [](CSantase& g) { g.m_DrawState = 10; }, kFlow},
        {"a card flies", [](CSantase& g) { g.m_Moving = true; }, kFlow},
        {"the deal", [](CSantase& g) { g.m_Dealing = true; }, kFlow},
        {"a trick to gather", [](CSantase& g) { g.m_TrickWinner = 1; }, kGather},
        {"the deal is over", [](CSantase& g) { g.m_DealOver = true, g.m_SeatOnTurn = 2; }, 0u},
        {"online: the table's cards", [](CSantase& g) { g.m_LocalGame = false, g.m_Online = true; }, kPlay},
    });
}

TEST(StepWork, SergeantMajor) {
    const auto make = [] {
        auto g = std::make_unique<CBlato>(15);
        g->m_Local = true;
        g->m_Phase = 5;
        g->m_SeatOnTurn = 1;
        return g;
    };
    ExpectWork<CBlato>(make, {
        {"the user's card, nothing moving", [](CBlato&) {}, 0u},
        {"automatic release", [](CBlato& g) { g.m_AutoRelease = true; }, kPlay},
        {"a computer on turn", [](CBlato& g) { g.m_SeatOnTurn = 3; }, kPlay},
        {"the user's talon exchange", [](CBlato& g) { g.m_Phase = 4; }, 0u},
        {"the quota balloons", [](CBlato& g) { g.m_Phase = 2; }, kBid},
        {"the redeal after a Pass", [](CBlato& g) { g.m_Phase = -10; }, kBid},
        {"a card flies", [](CBlato& g) { g.m_Moving = true; }, kFlow},
        {"a full trick", [](CBlato& g) { g.m_TableCard[1] = g.m_TableCard[2] = g.m_TableCard[3] = 102; }, kFlow},
        {"a trick to gather", [](CBlato& g) { g.m_TrickWinner = 3; }, kGather},
        {"online: the table's announcements and cards", [](CBlato& g) { g.m_Local = false, g.m_Online = true; },
         kBid | kPlay},
    });
}

// ---- a local table on the clock alone -----------------------------------------------------------

namespace {
class IdleTable : public FrameFixture {
protected:
    void WriteTranslations() override { Translation("english", "{}"); }
    bool AnyStepTimer() const {
        for (unsigned id : {1u, 2u, 3u, 4u, 7u})
            if (testkit::Clock().HasTimer(view, id)) return true;
        return false;
    }
};

TEST_F(IdleTable, ABeloteTablePlaysOnItsTimersAndSleepsWhileTheUserIsOnTurn) {
    rnd::Seed(5);
    auto owned = std::make_unique<CBelot4Players>();
    CBelot4Players& g = *owned;
    g.SetView(view);
    ASSERT_TRUE(view->SetGame("Belot4", std::move(owned)));
    g.m_SoundOn = 0;
    for (int i = 0; i < 60; ++i) {
        testkit::Script().Press(CDlgNaddavane::IDD, CDlgNaddavane::IDC_PASS);
        testkit::Script().Press(CAnnouncement::IDD, IDOK);
    }
    view->StartLocalGame(0);
    auto& clock = testkit::Clock();
    const auto userOnTurn = [&] {
        return g.m_Phase == 5 && g.m_SeatOnTurn == 1 && g.m_TableCard[1] == 0 && !g.m_Moving && g.m_TrickWinner == 0;
    };
    // The deal, the bidding and the computers' cards run on the timers the game's work arms.
    for (int k = 0; k < 20000 && !userOnTurn(); ++k) clock.Advance(16);
    ASSERT_TRUE(userOnTurn());
    clock.Advance(16);
    EXPECT_FALSE(AnyStepTimer());
    EXPECT_EQ(clock.TimerPeriod(view, CPlenvoView::kTitleTimer), 330u); // the title scrolls on
    const auto hands = g.m_Hand;
    const int trick = g.m_Trick;
    clock.Advance(60000);
    EXPECT_EQ(g.m_Hand, hands);

    // The user's card wakes the flow timer for its flight, then the computers play on theirs.
    const int slot = g.FirstAllowedSlot(1);
    ASSERT_GT(slot, 0);
    const CPoint at = g.HandSlotTopLeft(slot);
    view->OnLButtonDown(MK_LBUTTON, CPoint(at.x + 1, at.y + 1));
    view->OnLButtonUp(0, CPoint(at.x + 1, at.y + 1));
    ASSERT_NE(g.m_TableCard[1], 0);
    clock.Advance(16);
    EXPECT_TRUE(clock.HasTimer(view, CPlenvoView::kFlowTimer) || clock.HasTimer(view, CPlenvoView::kPlayTimer));
    for (int k = 0; k < 20000 && (g.m_Trick == trick || !userOnTurn()); ++k) clock.Advance(16);
    EXPECT_GT(g.m_Trick, trick);
    EXPECT_TRUE(userOnTurn());
    clock.Advance(16);
    EXPECT_FALSE(AnyStepTimer());
}

} // namespace
