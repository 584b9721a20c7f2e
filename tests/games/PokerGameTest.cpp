// Whole local poker games with the computer on every seat (seat 1's choices given as its buttons
// would give them), driven by calling the table's steps directly: at 2, 6 and 10 seats, Texas
// Hold'em and Omaha, no chip appears or vanishes at any step, every hand is dealt from a whole
// deck, every pot is paid out to the last chip, and the games end. One seed plays the same game at
// any pace; a few seeds' games are pinned whole.
#include <gtest/gtest.h>

#include <cstdio>

#include "dialogs/IgraPoker.h"
#include "dialogs/IzborNaIgra.h"
#include "dialogs/StartDialog.h"
#include "platform/App.h"
#include "platform/testkit/TestKit.h"
#include "res/Resources.h"
#include "tests/games/PokerFixture.h"
#include "tests/games/pins/PokerPins.h"
#include "tests/support/Pins.h"
#include "tests/view/FrameFixture.h"

namespace {
using namespace pokertest;

bool Has(const GameRun& run, const std::string& what) {
    for (const std::string& line : run.transcript)
        if (line.find(what) != std::string::npos) return true;
    return false;
}

// Hands in which two or more seats were paid: split pots and side pots.
int SharedPots(const GameRun& run) {
    int shared = 0, paid = 0;
    for (const std::string& line : run.transcript) {
        if (line.find(" wins ") != std::string::npos && line.rfind("commission", 0) != 0) ++paid;
        if (line == "hand over") {
            shared += paid > 1;
            paid = 0;
        }
    }
    return shared;
}

TEST(PokerGame, TablesOfEverySizeKeepTheirChipsAndDealWholeDecks) {
    struct Case {
        const char* id;
        int choice;
        unsigned seed;
    };
    const Case cases[] = {{"Poker", 0, 21},      {"Poker", 4, 22},      {"Poker", 8, 23},
                          {"PokerOmaha", 0, 24}, {"PokerOmaha", 4, 25}, {"PokerOmaha", 8, 26}};
    int allIns = 0, shared = 0, showdowns = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " seats " + std::to_string(c.choice + 2));
        const GameRun run = PlayGame(c.seed, c.id, c.choice, 20);
        EXPECT_TRUE(run.faults.empty()) << run.faults.front();
        EXPECT_TRUE(run.hands >= 20 || run.ended) << "the table stalled after " << run.hands << " hands";
        allIns += Has(run, "All In");
        showdowns += Has(run, " shows ");
        shared += SharedPots(run);
    }
    // The runs reach what the invariants must hold through.
    EXPECT_GT(allIns, 2);
    EXPECT_GT(showdowns, 4);
    EXPECT_GT(shared, 0);
}

TEST(PokerGame, LocalGamesEndWithTheUsersResult) {
    struct Case {
        const char* id;
        unsigned seed;
    };
    for (const Case c : {Case{"Poker", 4}, Case{"PokerOmaha", 1}}) {
        SCOPED_TRACE(c.id);
        // One buy-in of 100 from an account of 100: the user plays until someone is broke.
        const GameRun run = PlayGame(c.seed, c.id, 0, 1000, 100, 100);
        EXPECT_TRUE(run.faults.empty()) << run.faults.front();
        ASSERT_TRUE(run.ended);
        const std::string last = run.transcript.back();
        EXPECT_TRUE(last == "game won" || last == "game lost") << last;
    }
}

TEST(PokerGame, OneSeedPlaysTheSameGameAtAnyPace) {
    const GameRun slow = PlayGame(31, "Poker", 4, 6, 300, 200, 11);
    const GameRun fast = PlayGame(31, "Poker", 4, 6, 300, 200, 3);
    EXPECT_EQ(slow.transcript, fast.transcript);
    const GameRun omahaSlow = PlayGame(32, "PokerOmaha", 1, 4, 300, 200, 9);
    const GameRun omahaFast = PlayGame(32, "PokerOmaha", 1, 4, 300, 200, 2);
    EXPECT_EQ(omahaSlow.transcript, omahaFast.transcript);
}

TEST(PokerGame, PinnedSeedsPlayTheirGames) {
    for (const PokerPin& p : kPokerPins) {
        const GameRun run = PlayGame(p.seed, p.id, p.choice, p.hands);
        std::string text;
        for (const std::string& line : run.transcript)
            text += line + "\n";
        ExpectPinned(std::string(p.id) + " seed " + std::to_string(p.seed), text, p.transcript);
    }
}

// The table whose steps count every tick that came while the step had nothing to do.
class WatchedPoker : public CPoker {
public:
    using CPoker::CPoker;
    int idle = 0;
    void Note(unsigned work) {
        if ((StepsWithWork() & work) == 0) ++idle;
    }
    void GameFlowStep() override { Note(kFlowWork), CPoker::GameFlowStep(); }
    void BiddingStep() override { Note(kBiddingWork), CPoker::BiddingStep(); }
    void PlayStep() override { Note(kPlayWork), CPoker::PlayStep(); }
    void GatherStep() override { Note(kGatherWork), CPoker::GatherStep(); }
};

class PokerWiring : public FrameFixture {
protected:
    void WriteTranslations() override { Translation("english", "\"Title2\": \"x\""); }
    void SetUp() override {
        FrameFixture::SetUp();
        platform::SetMainWindow(frame.get());
        view->m_StartNewVersionNotice = [] {};
        res::RegisterAll();
        testkit::Script().Clear();
    }
    void TearDown() override {
        testkit::Script().Clear();
        platform::SetMainWindow(nullptr);
        FrameFixture::TearDown();
    }
    void Choose(int variant, int players) {
        testkit::Script().Press(CIzborNaIgra::IDD, 1085);
        testkit::Script().Do(CIgraPoker::IDD, [variant, players](CDialog& d) {
            d.ClickControl(variant);
            d.ClickControl(startdlg::IDC_PLAYERS_2 + players - 2);
            d.ClickControl(startdlg::IDC_LOCAL_GAME);
        });
    }
    // The start dialog's choice makes the table; its first hands play on the view's own timers and
    // the manual clock, and the view runs no step that has nothing to do (the user's turns wait with
    // no timer at all).
    void PlayThreeHands(int variant, int players, const char* id) {
        rnd::Seed(51);
        view->m_MakeGame = [](const CPlenvoView::LocalStart& s) -> std::unique_ptr<CGameEntry> {
            return std::make_unique<WatchedPoker>(s.id);
        };
        Choose(variant, players);
        view->OnSelectGame();
        view->m_MakeGame = nullptr;
        auto* g = view->GameAs<WatchedPoker>();
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(view->GameId, id);
        EXPECT_EQ(g->m_GameId, id);
        EXPECT_EQ(g->m_PlayerCount, players);
        EXPECT_EQ(g->m_Phase, -1) << "every table opens with the user's buy-in";
        int hands = 0;
        g->m_Log = [&](const std::string& line) { hands += line == "hand over"; };
        g->m_RunBox = [](const std::string&, bool question) { return question ? IDNO : IDOK; };
        view->UpdateTimers();
        for (int i = 0; i < 200000 && hands < 3; ++i) {
            testkit::Clock().Advance(20);
            if (PlaySeatOne(*g, 200)) view->UpdateTimers();
        }
        EXPECT_GE(hands, 3);
        EXPECT_EQ(g->idle, 0);
    }
};

TEST_F(PokerWiring, AHoldemTableOfSixPlaysOnTheViewsTimersWithoutIdleTicks) {
    PlayThreeHands(CIgraPoker::IDC_HOLDEM, 6, "Poker");
}

TEST_F(PokerWiring, AnOmahaTableOfTwoPlaysOnTheViewsTimersWithoutIdleTicks) {
    PlayThreeHands(CIgraPoker::IDC_OMAHA, 2, "PokerOmaha");
}

} // namespace
