// The chess table behind the hidden chess button: reached by the view's selection road (the
// selection's answer code 12, the start dialog's "Local Game"), it shows the board at (150, 18) and
// nothing else, clicks, timer steps and game messages change nothing, and without its board file the
// table stays empty and says nothing (the render is written as a PNG only when MG_SHOT_DIR names a
// folder).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/IgraChess.h"
#include "dialogs/IzborNaIgra.h"
#include "dialogs/StartDialog.h"
#include "games/nssc/Chess.h"
#include "platform/App.h"
#include "platform/DC.h"
#include "platform/System.h"
#include "platform/testkit/TestKit.h"
#include "tests/games/TablePixels.h"
#include "tests/view/FrameFixture.h"

namespace {

// What a click, step or message could change.
struct ChessSnapshot {
    std::vector<int> values;
    std::vector<std::string> texts;
    explicit ChessSnapshot(const CChess& g) {
        values = {g.m_Phase,           g.m_SeatOnTurn,     g.m_PlayerCount,      g.m_ExtraTimeUsed,
                  g.m_TurnCountdown,   g.m_Online ? 1 : 0, g.m_Watching ? 1 : 0, g.m_bLocal ? 1 : 0,
                  g.m_boardPic.m_Width};
        for (int s = 0; s < kSeatSlots; ++s) {
            values.push_back(g.m_ShowInfo[static_cast<std::size_t>(s)] ? 1 : 0);
            texts.push_back(g.m_Name[static_cast<std::size_t>(s)]);
            texts.push_back(g.m_ChatText[static_cast<std::size_t>(s)]);
        }
    }
    bool operator==(const ChessSnapshot&) const = default;
};

bool ChessSame(const CMemoryDC& a, const CMemoryDC& b) {
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            if (a.GetPixel(x, y) != b.GetPixel(x, y)) return false;
    return true;
}

class ChessTable : public TableFrameFixture {
protected:
    void SetUp() override {
        testkit::ResetAll();
        SetUpTable({});
    }
    void WithBoard() {
        std::filesystem::create_directories(dir.path() + "files");
        std::filesystem::create_directory_symlink(built + "files/chess", dir.path() + "files/chess");
    }
    // The road a person cannot take: the selection answers code 12, the start dialog "Local Game".
    CChess* Start() {
        testkit::Script().Do(CIzborNaIgra::IDD, [](CDialog& d) {
            auto& selection = static_cast<CIzborNaIgra&>(d);
            selection.m_nSelectedGame = 12;
            selection.EndDialog(IDOK);
        });
        testkit::Script().Press(CIgraChess::IDD, startdlg::IDC_LOCAL_GAME);
        view->OnSelectGame();
        return view->GameAs<CChess>();
    }
    static std::unique_ptr<CMemoryDC> Render(CChess& g) {
        auto dc = std::make_unique<CMemoryDC>(800, 600, kFelt);
        g.Draw(dc.get());
        return dc;
    }

};

TEST_F(ChessTable, TheSelectionRoadShowsTheBoardAloneAndNothingChangesIt) {
    WithBoard();
    CChess* g = Start();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(view->GameId, "Chess");
    EXPECT_EQ(testkit::Script().opened, (std::vector<int>{CIzborNaIgra::IDD, CIgraChess::IDD}));
    EXPECT_TRUE(g->m_bLocal);
    EXPECT_FALSE(g->m_Online);
    EXPECT_EQ(g->m_PlayerCount, 0);
    EXPECT_EQ(g->m_pView, view);
    EXPECT_EQ(platform::GetOptionInt("igrichess", 0), 1);

    CPicture& board = g->m_boardPic;
    ASSERT_GT(board.m_Width, 400);
    const CRect at(150, 18, 150 + board.m_Width, 18 + board.m_Height);
    CMemoryDC alone(board.m_Width, board.m_Height, kFelt);
    board.Show(&alone, CRect(0, 0, board.m_Width, board.m_Height));
    const std::unique_ptr<CMemoryDC> rendered = Render(*g);
    const CMemoryDC& before = *rendered;
    const char* shots = std::getenv("MG_SHOT_DIR");
    if (shots && *shots) {
        platform::MakeDirectories(shots);
        EXPECT_TRUE(before.SavePng(std::string(shots) + "/chess-table.png"));
    }
    bool board_ok = true, rest_felt = true;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) {
            if (at.PtInRect(CPoint(x, y)))
                board_ok = board_ok && before.GetPixel(x, y) == alone.GetPixel(x - at.left, y - at.top);
            else
                rest_felt = rest_felt && before.GetPixel(x, y) == kFelt;
        }
    EXPECT_TRUE(board_ok) << "the board at (150, 18) at its own size";
    EXPECT_TRUE(rest_felt) << "no name plates, panels or balloons";
    // The view's own paint puts it at the same place.
    CMemoryDC whole(800, 600, RGB(1, 2, 3));
    view->OnDraw(&whole);
    for (const CPoint p : {CPoint(160, 30), CPoint(394, 262), CPoint(630, 498)})
        EXPECT_EQ(whole.GetPixel(p.x, p.y), alone.GetPixel(p.x - 150, p.y - 18)) << p.x << "," << p.y;

    const ChessSnapshot state(*g);
    // Clicks of every kind through the view, on the board, the pause button and the seats' places.
    for (const CPoint p : {CPoint(300, 200), CPoint(680, 480), CPoint(50, 465), CPoint(650, 85)}) {
        view->OnLButtonDown(0, p);
        view->OnMouseMove(0, CPoint(p.x + 5, p.y + 5));
        view->OnLButtonUp(0, CPoint(p.x + 5, p.y + 5));
        view->OnLButtonDblClk(0, p);
        view->OnRButtonDown(0, p);
    }
    // The view's timers for a while, and each step called directly.
    for (int i = 0; i < 50; ++i) {
        testkit::Clock().Advance(100);
        view->UpdateTimers();
    }
    g->GameFlowStep();
    g->PlayStep();
    g->TurnClockTick();
    EXPECT_EQ(g->StepsWithWork(), 0u) << "nothing wakes the timers";
    // Every letter, complete or not: consumed, never put back.
    for (char c = ' '; c < 127; ++c)
        EXPECT_TRUE(g->OnGameMessage(std::string(1, c))) << c;
    EXPECT_TRUE(g->OnGameMessage(""));
    EXPECT_TRUE(g->OnGameMessage("k|1|"));
    EXPECT_EQ(view->CurrentGame(), g);
    EXPECT_TRUE(ChessSnapshot(*g) == state);
    EXPECT_TRUE(ChessSame(*Render(*g), before));
    EXPECT_TRUE(testkit::ShellCalls().opened.empty());
    EXPECT_TRUE(testkit::Script().messageBoxes.empty());
    EXPECT_EQ(testkit::Script().opened, (std::vector<int>{CIzborNaIgra::IDD, CIgraChess::IDD}));
}

TEST_F(ChessTable, WithoutItsBoardFileTheTableIsEmptyAndSaysNothing) {
    CChess* g = Start();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(view->GameId, "Chess");
    EXPECT_EQ(g->m_boardPic.m_Width, 0);
    EXPECT_FALSE(Inked(*Render(*g), CRect(0, 0, 800, 600)));
    EXPECT_TRUE(testkit::Script().messageBoxes.empty());
    EXPECT_EQ(testkit::Script().opened, (std::vector<int>{CIzborNaIgra::IDD, CIgraChess::IDD}));
}

TEST(ChessTableOnline, APausedOrWatchedChessTableKeepsToTheSameRulesAsTheOtherTables) {
    // Unreachable from the program (the table is local only), kept as written all the same.
    testkit::ResetAll();
    CChess g;
    g.m_Online = true;
    g.m_Name[1] = "Me";
    g.m_SeatOnTurn = 1;
    g.m_TurnCountdown = 9;
    g.OnLButtonDown(nullptr, CPoint(680, 480));
    EXPECT_EQ(g.m_ExtraTimeUsed, 1) << "a client that is not the host may pause";
    EXPECT_EQ(g.m_TurnCountdown, 180);
    g.m_TurnCountdown = 9;
    g.OnLButtonDown(nullptr, CPoint(680, 480));
    EXPECT_EQ(g.m_TurnCountdown, 9) << "once";
}

} // namespace
