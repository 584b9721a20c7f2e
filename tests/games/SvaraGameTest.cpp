// Whole local Svara games: 300 seeded hands at four and at ten seats with the computer on every seat
// but seat 1, which plays as a person at the buttons would. No chip appears or vanishes at any
// step, every shuffle gives the 32 cards once each, the winners hold the best hand, a tie keeps its
// pot, every hand ends, and one seed plays one game at any pace; a few seeds' hands are pinned.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "dialogs/IgraSvara.h"
#include "dialogs/IzborNaIgra.h"
#include "dialogs/StartDialog.h"
#include "platform/App.h"
#include "platform/System.h"
#include "platform/testkit/TestKit.h"
#include "res/Resources.h"
#include "tests/games/SvaraFixture.h"
#include "tests/games/pins/SvaraPins.h"
#include "tests/support/Pins.h"
#include "tests/view/FrameFixture.h"

namespace {
using namespace svaratest;

std::string Joined(const svaratest::GameRun& run, int hands) {
    std::ostringstream out;
    int seen = 0;
    for (const std::string& line : run.transcript) {
        if (line.rfind("hand ", 0) == 0 && line != "hand over" && ++seen > hands) break;
        out << line << '\n';
    }
    return out.str();
}

TEST(SvaraGame, ThreeHundredHandsKeepTheTableWhole) {
    struct Case {
        int seats;
        unsigned seed;
    };
    int svaras = 0, showdowns = 0;
    for (const Case c : {Case{4, 11}, Case{10, 12}}) {
        SCOPED_TRACE("seats " + std::to_string(c.seats));
        const svaratest::GameRun run = PlayGame(c.seed, c.seats, 300);
        EXPECT_TRUE(run.faults.empty()) << run.faults.front();
        EXPECT_FALSE(run.stalled) << "a hand did not end after hand " << run.hands;
        EXPECT_GE(run.hands, 300);
        svaras += run.svaras;
        showdowns += run.showdowns;
    }
    // The runs reach what the invariants must hold through.
    EXPECT_GT(svaras, 2);
    EXPECT_GT(showdowns, 100);
}

TEST(SvaraGame, OneSeedPlaysOneGameAtAnyPace) {
    const svaratest::GameRun a = PlayGame(7, 6, 40, 5), b = PlayGame(7, 6, 40, 9);
    ASSERT_TRUE(a.faults.empty()) << a.faults.front();
    EXPECT_EQ(a.transcript, b.transcript);
}

TEST(SvaraGame, PinnedHands) {
    for (const SvaraPin& pin : kSvaraPins) {
        const svaratest::GameRun run = PlayGame(pin.seed, pin.seats, pin.hands);
        ExpectPinned("seed " + std::to_string(pin.seed) + " seats " + std::to_string(pin.seats),
                     Joined(run, pin.hands), pin.transcript);
    }
}

// The table whose steps count every tick that came while the step had nothing to do.
class WatchedSvara : public CSvara {
public:
    int idle = 0;
    void Note(unsigned work) {
        if ((StepsWithWork() & work) == 0) ++idle;
    }
    void GameFlowStep() override { Note(kFlowWork), CSvara::GameFlowStep(); }
    void BiddingStep() override { Note(kBiddingWork), CSvara::BiddingStep(); }
    void GatherStep() override { Note(kGatherWork), CSvara::GatherStep(); }
};

class SvaraWiring : public FrameFixture {
protected:
    void WriteTranslations() override { Translation("english", "\"Title2\": \"x\""); }
    void SetUp() override {
        // The table's pictures (its buttons are pressed where they are drawn) from the build's files.
        const std::string built = platform::ProgramFolder();
        FrameFixture::SetUp();
        for (const char* folder : {"poker", "svara", "cards"})
            std::filesystem::create_directory_symlink(built + "files/" + folder,
                                                      dir.path() + "files/" + folder);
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
    // "Svara" in the selection, the player choice and "Local Game" make the table; its first hands
    // play on the view's own timers and the manual clock, and the view runs no step that has nothing
    // to do (the person's turns wait with no timer at all).
    void PlayThreeHands(int players) {
        rnd::Seed(52);
        view->m_MakeGame = [](const CPlenvoView::LocalStart&) -> std::unique_ptr<CGameEntry> {
            return std::make_unique<WatchedSvara>();
        };
        testkit::Script().Press(CIzborNaIgra::IDD, 1091);
        testkit::Script().Do(CIgraSvara::IDD, [players](CDialog& d) {
            d.ClickControl(startdlg::IDC_PLAYERS_2 + players - 2);
            d.ClickControl(startdlg::IDC_LOCAL_GAME);
        });
        view->OnSelectGame();
        view->m_MakeGame = nullptr;
        auto* g = view->GameAs<WatchedSvara>();
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(view->GameId, "Svara");
        EXPECT_EQ(g->m_PlayerCount, players);
        EXPECT_EQ(g->m_phase, 0);
        int hands = 0;
        g->m_Log = [&](const std::string& line) {
            hands += line == "hand over" || line.rfind("svara", 0) == 0;
        };
        g->m_RunBox = [](const std::string&, bool question) { return question ? IDNO : IDOK; };
        view->UpdateTimers();
        for (int i = 0; i < 200000 && hands < 3; ++i) {
            testkit::Clock().Advance(20);
            if (PlaySeatOne(*g)) view->UpdateTimers();
        }
        EXPECT_GE(hands, 3);
        EXPECT_EQ(g->idle, 0);
    }
};

TEST_F(SvaraWiring, AFourSeatTablePlaysOnTheViewsTimersWithoutIdleTicks) {
    PlayThreeHands(4);
}

TEST_F(SvaraWiring, ATenSeatTablePlaysOnTheViewsTimersWithoutIdleTicks) {
    PlayThreeHands(10);
}

} // namespace
