// The domino tables behind the real view: chosen in the game selection with the start dialog's
// players and set, the waiting table asleep, the pointer over a fitting tile, a local match played
// to its end through the view's timers and the table's mouse handlers (the "no" to a new game goes
// back to the selection), the hidden three-player choice scripted to the winner's box, and the
// score repainted before the box that tells it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "app/Random.h"
#include "dialogs/IgraDominoDlg.h"
#include "dialogs/IzborNaIgra.h"
#include "dialogs/StartDialog.h"
#include "games/domino/Domino.h"
#include "platform/App.h"
#include "platform/Profile.h"
#include "platform/testkit/TestKit.h"
#include "support/Shots.h"
#include "tests/games/FakeGameHost.h"
#include "tests/view/FrameFixture.h"

namespace {

constexpr int kDominoButton = 1197;

std::size_t DominoU(int i) {
    return static_cast<std::size_t>(i);
}

class DominoWiring : public TableFrameFixture {
protected:
    void SetUp() override {
        SetUpTable({"files/dominoes"});
    }
    // "Domino" in the selection, the players' radio (0 two, 2 four) and the set, then "Local Game".
    CDomino* Start(int playersRadio, int set) {
        testkit::Script().Press(CIzborNaIgra::IDD, kDominoButton);
        testkit::Script().Do(CIgraDominoDlg::IDD, [playersRadio, set](CDialog& d) {
            d.ClickControl(CIgraDominoDlg::IDC_PLAYERS2 + playersRadio);
            d.ClickControl(set == 1 ? CIgraDominoDlg::IDC_TILES9 : CIgraDominoDlg::IDC_TILES6);
            d.ClickControl(startdlg::IDC_LOCAL_GAME);
        });
        view->OnSelectGame();
        auto* d = view->GameAs<CDomino>();
        if (d) d->m_SoundOn = 0;
        return d;
    }
    // Runs the view's timers until the person is to lay a fitting tile, or `until` holds.
    template <class Until> void Run(CDomino& d, Until until, int steps = 20000) {
        view->UpdateTimers();
        for (int i = 0; i < steps && view->CurrentGame() == &d && !until(); ++i) {
            testkit::Clock().Advance(100);
            view->UpdateTimers();
        }
    }
    static int FittingTile(CDomino& d) {
        for (int i = 0; i < d.m_nHandCount[0]; ++i)
            if (d.CanPlayTileAt(0, i, domino::kLeftEnd) || d.CanPlayTileAt(0, i, domino::kRightEnd)) return i;
        return -1;
    }
    static bool PersonWaits(CDomino& d) {
        return d.m_SeatOnTurn == 0 && !d.IsRoundOver() && FittingTile(d) >= 0;
    }
    // The person's lay as the mouse makes it: pick the tile, carry it to the line's left end, drop.
    void DragFittingTile(CDomino& d) {
        const int i = FittingTile(d);
        ASSERT_GE(i, 0);
        const CPoint home = d.m_HomePos[0][DominoU(i)];
        const CPoint pick(home.x + 20, home.y + 10);
        const CPoint drop(d.m_LinePos[0].x - 30, d.m_LinePos[0].y + 10);
        d.OnLButtonDown(view, pick);
        ASSERT_EQ(d.m_nDragTile, i);
        d.OnMouseMove(view, drop);
        d.OnLButtonUp(view, drop);
        EXPECT_EQ(d.m_nDragTile, -1);
    }
};

TEST_F(DominoWiring, EachTableStartsFromTheSelectionWithItsSetAndWaitsAsleep) {
    struct Case {
        int radio, set;
        const char* id;
        int players, range;
    };
    const Case cases[] = {
        {0, 0, "Domino2", 2, 7}, {0, 1, "Domino2", 2, 10}, {2, 0, "Domino4", 4, 7}, {2, 1, "Domino4", 4, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " set " + std::to_string(c.set));
        rnd::Seed(31 + static_cast<unsigned>(c.set));
        CDomino* d = Start(c.radio, c.set);
        ASSERT_NE(d, nullptr) << "the local start makes the table";
        EXPECT_EQ(view->GameId, c.id);
        EXPECT_EQ(d->m_PlayerCount, c.players);
        EXPECT_EQ(d->m_nPipRange, c.range);
        EXPECT_GT(d->m_TileBack.m_Width, 0) << "the tile pictures come from the program folder";
        EXPECT_EQ(d->m_Title.rfind("Morvanti Games: ", 0), 0u) << d->m_Title;
        Run(*d, [&] { return PersonWaits(*d); });
        ASSERT_TRUE(PersonWaits(*d));
        // The waiting table sleeps; the computer's turn and a deal's end keep it awake.
        EXPECT_EQ(d->StepsWithWork() & CGameEntry::kPlayWork, 0u);
        const int i = FittingTile(*d);
        const CPoint home = d->m_HomePos[0][DominoU(i)];
        EXPECT_EQ(view->HoverTest(CPoint(home.x + 20, home.y + 10)), CGameHost::HoverCursor::Hand);
        d->OnLButtonDown(view, CPoint(home.x + 20, home.y + 10));
        EXPECT_EQ(view->HoverTest(CPoint(400, 100)), CGameHost::HoverCursor::Grab);
        d->OnLButtonUp(view, CPoint(home.x + 20, home.y + 10)); // back home: nothing laid
        d->m_SeatOnTurn = 1;
        EXPECT_NE(d->StepsWithWork() & CGameEntry::kPlayWork, 0u);
        d->m_SeatOnTurn = 0;
        view->Invalidate(false);
        testkit::ProcessEvents();
        SaveShot(*view, std::string("domino-start-") + c.id + "-" + std::to_string(c.set) + ".png");
    }
}

TEST_F(DominoWiring, ALocalMatchIsPlayedByTheMouseAndANoGoesBackToTheSelection) {
    for (const int radio : {0, 2}) {
        SCOPED_TRACE(radio);
        rnd::Seed(5 + static_cast<unsigned>(radio));
        testkit::TempSettings settings;
        CDomino* d = Start(radio, radio == 2 ? 1 : 0);
        ASSERT_NE(d, nullptr);
        const std::string key = radio == 2 ? "Domino4" : "Domino2";
        // The scoring boxes close themselves; the new game question's own count-down says no, and
        // the selection that follows is left with Escape.
        testkit::Script().Do(CIzborNaIgra::IDD, [](CDialog& s) { s.PressEscape(); });
        int lays = 0;
        while (view->CurrentGame() == d && lays < 2000 && !HasFatalFailure()) {
            Run(*d, [&] { return PersonWaits(*d); });
            if (view->CurrentGame() != d) break;
            DragFittingTile(*d);
            ++lays;
        }
        EXPECT_TRUE(view->GameId.empty()) << "the no retires the table";
        EXPECT_GT(lays, 7);
        const std::string record = platform::GetOptionString(key, "");
        EXPECT_EQ(std::count(record.begin(), record.end(), ';'), 1) << record;
        EXPECT_TRUE(testkit::Script().abandoned.empty());
        // The retired object goes at the next flow tick, whatever its timers were doing.
        testkit::Clock().Advance(CPlenvoView::kFlowPeriodMs);
        view->UpdateTimers();
    }
}

TEST_F(DominoWiring, TheHiddenThreePlayerChoicePlaysItsDealToTheWinnersBox) {
    for (const int set : {0, 1}) {
        SCOPED_TRACE(set);
        rnd::Seed(11 + static_cast<unsigned>(set));
        testkit::Script().Clear();
        testkit::Script().Press(CIzborNaIgra::IDD, kDominoButton);
        testkit::Script().Do(CIgraDominoDlg::IDD, [set](CDialog& d) {
            // The choice is never shown: the script shows it, takes it and closes the dialog.
            EXPECT_FALSE(d.ClickControl(CIgraDominoDlg::IDC_PLAYERS2 + 1));
            d.ShowDlgItem(CIgraDominoDlg::IDC_PLAYERS2 + 1, true);
            d.EnableDlgItem(CIgraDominoDlg::IDC_PLAYERS2 + 1, true);
            d.ClickControl(set == 1 ? CIgraDominoDlg::IDC_TILES9 : CIgraDominoDlg::IDC_TILES6);
            EXPECT_TRUE(d.ClickControl(CIgraDominoDlg::IDC_PLAYERS2 + 1));
            static_cast<CIgraDominoDlg&>(d).m_nTiles = set;
            d.EndDialog(IDOK);
        });
        view->OnSelectGame();
        auto* d = view->GameAs<CDomino3Players>();
        ASSERT_NE(d, nullptr);
        d->m_SoundOn = 0;
        EXPECT_EQ(view->GameId, "Domino3");
        EXPECT_EQ(d->m_nPipRange, set == 1 ? 10 : 7);
        for (int lays = 0; lays < 200 && testkit::Script().messageBoxes.empty() && !HasFatalFailure();
             ++lays) {
            Run(*d, [&] { return PersonWaits(*d) || !testkit::Script().messageBoxes.empty(); });
            if (!testkit::Script().messageBoxes.empty()) break;
            DragFittingTile(*d);
            EXPECT_TRUE(d->TableConsistent());
        }
        ASSERT_EQ(testkit::Script().messageBoxes.size(), 1u);
        EXPECT_EQ(testkit::Script().messageBoxes[0], "Winner: " + std::to_string(d->DealWinner()));
        // The one deal is over: the table sleeps and shows its box no more.
        EXPECT_EQ(d->StepsWithWork(), 0u);
        Run(
            *d, [] { return false; }, 50);
        EXPECT_EQ(testkit::Script().messageBoxes.size(), 1u);
        view->Invalidate(false);
        testkit::ProcessEvents();
        SaveShot(*view, "domino-three-" + std::to_string(set) + ".png");
    }
}

// The box that tells a deal's score opens over a table that shows the same score.
TEST(DominoDealBox, TheScoreBehindTheBoxIsRepaintedFirst) {
    testkit::ResetAll();
    testkit::TempSettings settings;
    FakeGameHost host("Domino2");
    CDomino2Players d(0);
    d.SetView(&host);
    d.m_bLocal = true;
    d.m_SoundOn = 0;
    d.InitSeats();
    d.ResetTable();
    ASSERT_TRUE(d.AppendFromBoneyard(2, 3));
    ASSERT_TRUE(d.TakeFromBoneyard(0, 3, 4));
    ASSERT_TRUE(d.TakeFromBoneyard(1, 0, 0));
    d.m_SeatOnTurn = 0;
    ASSERT_TRUE(d.PlayTile(0, 0, domino::kRightEnd));
    host.painted.clear();
    int boxes = 0;
    bool scoreRepainted = false;
    d.m_RunDialog = [&](CDialog&) {
        if (boxes++ == 0) scoreRepainted = host.Painted(CRect(619, 24, 749, 46));
        return IDOK;
    };
    d.PlayStep();
    EXPECT_EQ(d.m_nScore[0], 1);
    ASSERT_GE(boxes, 1);
    EXPECT_TRUE(scoreRepainted);
}

} // namespace
