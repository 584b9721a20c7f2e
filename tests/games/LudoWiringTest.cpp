// The Ludo table behind the real frame, view and factory: chosen in the game selection, asleep while
// it waits for the player's throw or move, the view's cursors over the die and the pieces; a local
// game against the computers played to its end through the table's mouse handlers (a click on the
// die, a drag of a movable piece onto its target), with the no to a new game retiring the table, the
// game selection following and one statistics record; and a no from the mouse's two callers of the
// move retiring the table at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/INFO.h"
#include "app/Random.h"
#include "app/YESNO.h"
#include "dialogs/IgraNSSC.h"
#include "dialogs/IzborNaIgra.h"
#include "dialogs/StartDialog.h"
#include "games/nssc/NSSC.h"
#include "platform/App.h"
#include "platform/Profile.h"
#include "platform/testkit/TestKit.h"
#include "tests/games/LudoTableFixture.h"
#include "tests/view/FrameFixture.h"

namespace {

constexpr int kLudoButton = 1088;
const CPoint kLwDie(500, 400);

// The boxes: the "New Game" question says no, the winner's box closes.
struct LwAnswers {
    int questions = 0, infos = 0;
    int operator()(CDialog& d) {
        if (auto* ask = dynamic_cast<CYESNO*>(&d)) {
            if (ask->m_Text == CMain::Tr("New Game")) ++questions;
            return IDCANCEL;
        }
        if (dynamic_cast<CINFO*>(&d)) ++infos;
        return IDOK;
    }
};

// Where a drop moves the dragged piece of player 1: its target, or the first free finish slot.
CPoint LwTargetPoint(const CNSSC& g) {
    if (g.m_targetCode == nssc::HomeCode(1, 6)) {
        for (int s = 6; s <= 9; ++s)
            if (g.m_finishTaken[1][s] == 0) return g.m_homePoint[1][s];
    }
    return g.PointOfCode(g.m_targetCode);
}

class LudoWiring : public TableFrameFixture {
protected:
    void SetUp() override {
        testkit::ResetAll();
        SetUpTable({"files/nssc", "files/backgammon/dice"});
    }
    CNSSC* Start() {
        testkit::Script().Press(CIzborNaIgra::IDD, kLudoButton);
        testkit::Script().Press(CIgraNSSC::IDD, startdlg::IDC_LOCAL_GAME);
        view->OnSelectGame();
        auto* g = view->GameAs<CNSSC>();
        if (g) {
            g->m_SoundOn = 0;
            g->m_RunDialog = [this](CDialog& d) { return answers(d); };
        }
        return g;
    }
    // Seat 1 is to throw, or to move a throw it can use.
    static bool PlayerWaits(const CNSSC& g) {
        return g.m_Phase == 1 && g.m_SeatOnTurn == 1 && (!g.m_throwPending || g.HasMovablePiece(1));
    }
    // The view's timers until the player is to act (or the game is gone).
    void Run(CNSSC& g, int steps = 20000) {
        view->UpdateTimers();
        for (int i = 0; i < steps && view->CurrentGame() == &g && !PlayerWaits(g); ++i) {
            testkit::Clock().Advance(100);
            view->UpdateTimers();
        }
    }
    // The player's turn as the mouse makes it: a click on the die, or the lowest movable piece
    // dragged onto its target.
    void Act(CNSSC& g) {
        if (!g.m_throwPending) {
            view->OnLButtonDown(0, kLwDie);
            view->OnLButtonUp(0, kLwDie);
            ++throws;
            return;
        }
        for (int k = 1; k <= nssc::kPieces; ++k) {
            if (!g.CanMovePiece(1, k)) continue;
            // The top of a stack is what the press lifts.
            int lifted = k;
            for (int i = nssc::kPieces; i >= 1; --i)
                if (g.m_pos[1][i] == g.m_pos[1][k]) {
                    lifted = i;
                    break;
                }
            const int before = g.m_pos[1][lifted];
            view->OnLButtonDown(0, g.m_piecePoint[1][k]);
            ASSERT_EQ(g.m_draggedPiece, lifted);
            const CPoint to = LwTargetPoint(g);
            view->OnMouseMove(0, to);
            if (view->HoverTest(to) != CPlenvoView::HoverCursor::Grab) ++wrongCursors;
            const bool captures = nssc::OnTrack(g.m_targetCode) && [&] {
                for (int q = 2; q <= nssc::kPlayers; ++q)
                    for (int i = 1; i <= nssc::kPieces; ++i)
                        if (g.m_pos[q][i] == g.m_targetCode) return true;
                return false;
            }();
            view->OnLButtonUp(0, to);
            if (view->CurrentGame() != &g) return; // the last move ended the game
            EXPECT_NE(g.m_pos[1][lifted], before) << "the drop moved the piece";
            if (captures) ++captured;
            ++moves;
            return;
        }
        ADD_FAILURE() << "no movable piece";
    }

    LwAnswers answers;
    int throws = 0, moves = 0, captured = 0, wrongCursors = 0;
};

TEST_F(LudoWiring, TheSelectionStartsALocalTableThatSleepsOnThePlayersThrowAndMove) {
    rnd::Seed(7);
    CNSSC* g = Start();
    ASSERT_NE(g, nullptr) << "the local start makes the table";
    EXPECT_EQ(view->GameId, "NSSC");
    EXPECT_TRUE(g->m_bLocal);
    EXPECT_FALSE(g->m_Online);
    EXPECT_GT(g->m_boardPic.m_Width, 400) << "the pictures come from the program folder";
    EXPECT_EQ(g->m_piecePic[1][1].m_Width, 22);
    EXPECT_EQ(g->m_Phase, 1);
    Run(*g);
    ASSERT_TRUE(PlayerWaits(*g));
    ASSERT_FALSE(g->m_throwPending);
    EXPECT_EQ(g->StepsWithWork(), 0u) << "the table waiting for the throw sleeps";
    using HC = CPlenvoView::HoverCursor;
    EXPECT_EQ(view->HoverTest(kLwDie), HC::Hand);
    EXPECT_EQ(view->HoverTest(g->m_piecePoint[1][1]), HC::Arrow);
    // Throws until one can be used (a 6 brings a piece out).
    int tries = 0;
    while (!(g->m_throwPending && g->HasMovablePiece(1)) && tries++ < 200 && view->CurrentGame() == g) {
        if (!g->m_throwPending) view->OnLButtonDown(0, kLwDie);
        Run(*g);
    }
    ASSERT_TRUE(g->m_throwPending && g->HasMovablePiece(1));
    EXPECT_EQ(g->StepsWithWork(), 0u) << "asleep on the move too";
    EXPECT_EQ(view->HoverTest(kLwDie), HC::Arrow);
    int movable = 0;
    for (int k = 1; k <= nssc::kPieces; ++k) {
        const bool can = g->CanMovePiece(1, k);
        movable += can ? 1 : 0;
        EXPECT_EQ(view->HoverTest(g->m_piecePoint[1][k]), can ? HC::Hand : HC::Arrow) << k;
    }
    EXPECT_GT(movable, 0);
    // A computer's turn keeps it awake.
    g->m_SeatOnTurn = 2;
    EXPECT_EQ(g->StepsWithWork(), unsigned{CGameEntry::kPlayWork});
    g->m_SeatOnTurn = 1;
}

TEST_F(LudoWiring, TheOptionsMenusAutomaticThrowWakesTheWaitingTable) {
    rnd::Seed(9);
    testkit::TempSettings settings;
    CNSSC* g = Start();
    ASSERT_NE(g, nullptr);
    Run(*g);
    ASSERT_TRUE(PlayerWaits(*g) && !g->m_throwPending);
    ASSERT_EQ(g->StepsWithWork(), 0u);
    EXPECT_TRUE(view->OnMenuCommand(32819));
    EXPECT_TRUE(g->m_AutoDiceThrow);
    EXPECT_EQ(platform::GetOptionInt("automatic_td", 0), 1);
    EXPECT_EQ(g->StepsWithWork(), unsigned{CGameEntry::kPlayWork});
    for (int i = 0; i < 20 && !g->m_throwPending && g->m_SeatOnTurn == 1; ++i) {
        testkit::Clock().Advance(100);
        view->UpdateTimers();
    }
    EXPECT_TRUE(g->m_throwPending || g->m_SeatOnTurn != 1) << "seat 1 threw by itself";
}

TEST_F(LudoWiring, ALocalGameIsPlayedByTheMouseAndANoGoesBackToTheSelection) {
    rnd::Seed(21);
    testkit::TempSettings settings;
    CNSSC* g = Start();
    ASSERT_NE(g, nullptr);
    // The selection that follows the no is left with Escape.
    testkit::Script().Do(CIzborNaIgra::IDD, [](CDialog& s) { s.PressEscape(); });
    int turns = 0;
    while (view->CurrentGame() == g && turns < 20000 && !HasFatalFailure()) {
        Run(*g);
        if (view->CurrentGame() != g) break;
        Act(*g);
        ++turns;
        ASSERT_TRUE(g->TableConsistent());
    }
    EXPECT_TRUE(view->GameId.empty()) << "the no retires the table";
    EXPECT_GT(throws, 20);
    EXPECT_GT(moves, 20);
    EXPECT_EQ(wrongCursors, 0) << "the grab cursor while dragging";
    EXPECT_EQ(answers.infos, 1);
    EXPECT_EQ(answers.questions, 1);
    const std::string record = platform::GetOptionString("Ludo", "");
    EXPECT_EQ(std::count(record.begin(), record.end(), ';'), 1) << record;
    EXPECT_TRUE(testkit::Script().abandoned.empty());
    // The retired object goes at the next flow tick.
    EXPECT_EQ(view->RetiredCount(), 1u);
    testkit::Clock().Advance(CPlenvoView::kFlowPeriodMs);
    view->UpdateTimers();
    EXPECT_EQ(view->RetiredCount(), 0u);
}

// ---- a no from the mouse's moves -----------------------------------------------------------------

TEST(LudoRetire, ANoAfterTheLastPieceFinishesByDropOrDoubleClickRetiresTheTableAtOnce) {
    for (const bool doubleClick : {false, true}) {
        SCOPED_TRACE(doubleClick ? "double click" : "drop");
        testkit::ResetAll();
        testkit::TempSettings settings;
        ludotest::LudoTable t;
        CNSSC& g = *t.game;
        int questions = 0;
        g.m_RunDialog = [&](CDialog& d) {
            auto* ask = dynamic_cast<CYESNO*>(&d);
            if (ask && ask->m_Text == CMain::Tr("New Game")) ++questions;
            return ask ? IDCANCEL : IDOK;
        };
        t.Put(1, 1, 116);
        t.Put(1, 2, 117);
        t.Put(1, 3, 118);
        t.Put(1, 4, 114);
        t.Throw(5);
        g.m_lastThrow = 2;
        g.m_dieValue = 2;
        const CPoint piece = t.PieceAt(1, 4);
        if (doubleClick) {
            g.OnLButtonDblClk(piece);
        } else {
            g.OnLButtonDown(&t.host, piece);
            ASSERT_EQ(g.m_targetCode, 116);
            g.OnMouseMove(&t.host, g.m_homePoint[1][9]);
            g.OnLButtonUp(&t.host, g.m_homePoint[1][9]);
        }
        EXPECT_EQ(g.m_pos[1][4], 119);
        EXPECT_EQ(questions, 1);
        EXPECT_TRUE(g.m_bRetired);
        EXPECT_EQ(t.host.selections, 1);
        EXPECT_EQ(g.m_Phase, 2) << "no new game after the no";
        const std::string record = platform::GetOptionString("Ludo", "");
        EXPECT_EQ(std::count(record.begin(), record.end(), ';'), 1) << record;
        EXPECT_NE(record.find(": 1w;"), std::string::npos) << record;
        // The retired table is driven no more.
        EXPECT_EQ(g.StepsWithWork(), 0u);
        g.OnLButtonDown(&t.host, kLwDie);
        g.PlayStep();
        EXPECT_FALSE(g.m_throwPending);
        EXPECT_EQ(questions, 1);
    }
}

} // namespace
