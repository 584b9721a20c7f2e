// The OKEY table behind the real view: chosen in the game selection, the table waiting asleep on
// the player's move, the SHOW asked once through the view's timers, a local game played to its end
// by the table's mouse handlers with the no to a new game going back to the selection; and a no
// from every caller of the deal end (the pile run out, a computer's finish, the player's finish,
// the online host's computer) retiring the table at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/OK.h"
#include "app/Random.h"
#include "app/YESNO.h"
#include "dialogs/IgraOKEY.h"
#include "dialogs/IzborNaIgra.h"
#include "dialogs/StartDialog.h"
#include "games/okey/Okey.h"
#include "platform/App.h"
#include "platform/Profile.h"
#include "platform/testkit/TestKit.h"
#include "tests/games/OkeyFixture.h"
#include "tests/view/FrameFixture.h"

namespace {

constexpr int kOkeyButton = 1087;

std::size_t OwU(int i) {
    return static_cast<std::size_t>(i);
}
CPoint OwSlot(int slot) {
    return CPoint(125 + 31 * okey::SlotColumn(slot) + 14, (okey::SlotRow(slot) == 0 ? 380 : 440) + 20);
}
CPoint OwStackTop(int k, int count) {
    return CPoint(220 + 50 * (k % 5) - (count - 1) + 14, (k < 5 ? 150 : 220) - (count - 1) + 20);
}
const CPoint kOwOwnPile(695 + 14, 380 + 20), kOwFinish(500 + 14, 219 + 20);

// The boxes: the "New Game" question says no, the SHOW question yes, the rest close.
struct OwAnswers {
    int questions = 0, shows = 0, boxes = 0;
    std::vector<std::string> texts;
    int operator()(CDialog& d) {
        if (auto* ask = dynamic_cast<CYESNO*>(&d)) {
            if (ask->m_Text == CMain::Tr("New Game")) {
                ++questions;
                return IDCANCEL;
            }
            ++shows;
            return IDOK;
        }
        ++boxes;
        texts.push_back(okeytest::BoxOf(d));
        return IDOK;
    }
};

class OkeyWiring : public TableFrameFixture {
protected:
    void SetUp() override {
        SetUpTable({"files/Okey"});
    }
    COKEY* Start() {
        testkit::Script().Press(CIzborNaIgra::IDD, kOkeyButton);
        testkit::Script().Press(CIgraOKEY::IDD, startdlg::IDC_LOCAL_GAME);
        view->OnSelectGame();
        auto* g = view->GameAs<COKEY>();
        if (g) {
            g->m_SoundOn = 0;
            g->m_RunDialog = [this](CDialog& d) { return answers(d); };
        }
        return g;
    }
    static bool PlayerMoves(const COKEY& g) {
        return g.m_Phase == 1 && g.m_SeatOnTurn == 1 && !g.m_busy && g.ShowOfferSlot() < 0 && !g.PileOutDue();
    }
    // The view's timers until the player is to move (or the game is gone).
    void Run(COKEY& g, int steps = 20000) {
        view->UpdateTimers();
        for (int i = 0; i < steps && view->CurrentGame() == &g && !PlayerMoves(g); ++i) {
            testkit::Clock().Advance(100);
            view->UpdateTimers();
        }
    }
    // The player's move as the mouse makes it: the takeable stack's top dragged into the first free
    // slot; a finishing tile onto the finishing spot; else the first plain tile onto the own pile.
    void Move(COKEY& g) {
        if (g.m_mustDraw[0]) {
            const int k = g.TakeableStack();
            ASSERT_GE(k, 0);
            int slot = g.FirstEmptyColumn(1, 0);
            if (slot < 0) slot = okey::SlotCode(1, g.FirstEmptyColumn(1, 1));
            const CPoint from = OwStackTop(k, g.m_stackCount[OwU(k)]);
            g.OnLButtonDown(view, from);
            g.OnMouseMove(view, OwSlot(slot));
            g.OnLButtonUp(view, OwSlot(slot));
            EXPECT_TRUE(g.m_mustDiscard[0]) << "the drag took the tile";
            return;
        }
        int plain = -1;
        for (int r = 0; r < okey::kRows; ++r)
            for (int c = 0; c < okey::kColumns; ++c) {
                const int slot = okey::SlotCode(r, c);
                const int v = g.RackTile(1, slot);
                if (v == 0) continue;
                if (g.CheckRack(1, slot) > 0) {
                    g.OnLButtonDown(view, OwSlot(slot));
                    g.OnMouseMove(view, kOwFinish);
                    g.OnLButtonUp(view, kOwFinish);
                    ++finishes;
                    return;
                }
                if (plain < 0 && v < okey::kMarked) plain = slot;
            }
        ASSERT_GE(plain, 0);
        const int piled = g.m_discardCount[0];
        g.OnLButtonDown(view, OwSlot(plain));
        g.OnMouseMove(view, kOwOwnPile);
        g.OnLButtonUp(view, kOwOwnPile);
        EXPECT_EQ(g.m_discardCount[0], piled + 1) << "the drag discarded the tile";
    }

    OwAnswers answers;
    int finishes = 0;
};

TEST_F(OkeyWiring, TheSelectionStartsALocalTableThatSleepsOnThePlayersMove) {
    rnd::Seed(7);
    COKEY* g = Start();
    ASSERT_NE(g, nullptr) << "the local start makes the table";
    EXPECT_EQ(view->GameId, "OKEY");
    EXPECT_TRUE(g->m_bLocal);
    EXPECT_FALSE(g->m_Online);
    EXPECT_GT(g->TileSize().cx, 0) << "the tile pictures come from the program folder";
    EXPECT_EQ(g->m_Phase, 1);
    Run(*g);
    ASSERT_TRUE(PlayerMoves(*g));
    EXPECT_EQ(g->StepsWithWork(), 0u) << "the waiting table sleeps";
    EXPECT_TRUE(g->TilesConsistent());
    // A computer's turn, the pile run out and the next deal keep it awake.
    g->m_SeatOnTurn = 2;
    EXPECT_EQ(g->StepsWithWork(), unsigned{CGameEntry::kPlayWork});
    g->m_SeatOnTurn = 1;
    g->m_Phase = 3;
    EXPECT_EQ(g->StepsWithWork(), unsigned{CGameEntry::kGatherWork});
    g->m_Phase = 1;
}

TEST_F(OkeyWiring, TheShowIsAskedOnceInThePlayersFirstTurn) {
    rnd::Seed(3);
    COKEY* g = Start();
    ASSERT_NE(g, nullptr);
    // The indicator's twin goes into the player's rack, in place of a plain tile.
    const int want = g->m_indicator;
    bool held = false;
    int plain = -1;
    for (int c = 0; c < okey::kColumns; ++c) {
        const int v = g->m_rack[1][0][c];
        held = held || v == want;
        if (plain < 0 && v != 0 && v < okey::kMarked && v != want) plain = c;
    }
    ASSERT_GE(plain, 0);
    for (int s = 2; s <= okey::kSeats && !held; ++s)
        for (auto& row : g->m_rack[s])
            for (int& v : row)
                if (!held && v == want) {
                    std::swap(v, g->m_rack[1][0][plain]);
                    held = true;
                }
    for (int k = 0; k < okey::kStacks && !held; ++k)
        for (int j = 0; j < g->m_stackCount[OwU(k)] && !held; ++j)
            if (g->m_stack[k][j] == want) {
                std::swap(g->m_stack[k][j], g->m_rack[1][0][plain]);
                held = true;
            }
    ASSERT_TRUE(held);
    ASSERT_TRUE(g->TilesConsistent());
    Run(*g);
    EXPECT_EQ(answers.shows, 1);
    EXPECT_EQ(
        std::count(answers.texts.begin(), answers.texts.end(),
                   "info: " + CMain::Tr("You displayed a SHOW \n Points of other players are reduced by 1")),
        1);
    EXPECT_TRUE(g->m_showOffered);
    ASSERT_TRUE(PlayerMoves(*g));
    Move(*g);
    Run(*g);
    EXPECT_EQ(answers.shows, 1) << "once a deal";
}

TEST_F(OkeyWiring, ALocalGameIsPlayedByTheMouseAndANoGoesBackToTheSelection) {
    rnd::Seed(12);
    testkit::TempSettings settings;
    COKEY* g = Start();
    ASSERT_NE(g, nullptr);
    // The selection that follows the no is left with Escape.
    testkit::Script().Do(CIzborNaIgra::IDD, [](CDialog& s) { s.PressEscape(); });
    int moves = 0;
    while (view->CurrentGame() == g && moves < 5000 && !HasFatalFailure()) {
        Run(*g);
        if (view->CurrentGame() != g) break;
        Move(*g);
        ++moves;
        ASSERT_TRUE(g->TilesConsistent());
    }
    EXPECT_TRUE(view->GameId.empty()) << "the no retires the table";
    EXPECT_GT(moves, 20);
    EXPECT_EQ(answers.questions, 1);
    const std::string record = platform::GetOptionString("OKEY", "");
    EXPECT_EQ(std::count(record.begin(), record.end(), ';'), 1) << record;
    EXPECT_TRUE(testkit::Script().abandoned.empty());
    // The retired object goes at the next flow tick.
    EXPECT_EQ(view->RetiredCount(), 1u);
    testkit::Clock().Advance(CPlenvoView::kFlowPeriodMs);
    view->UpdateTimers();
    EXPECT_EQ(view->RetiredCount(), 0u);
}

// ---- a no from every caller ----------------------------------------------------------------------

TEST(OkeyRetire, ANoFromEveryCallerRetiresTheTableAtOnce) {
    enum class From : std::uint8_t { PileOut, Computer, Mouse, OnlineHostComputer, OnlineMouse };
    struct Case {
        const char* what;
        From from;
    };
    const Case cases[] = {
        {"the pile run out in the play step", From::PileOut},
        {"a computer's finish in the play step", From::Computer},
        {"the player's finish by the mouse", From::Mouse},
        {"the online host's computer seat", From::OnlineHostComputer},
        {"an online client's finish by the mouse", From::OnlineMouse},
    };
    // A finished rack but for the okey (indicator 205: the okey 206), which finishes it.
    const std::vector<int> row0{101, 102, 103, 104, 304, 305, 306, 407, 408, 409, 110, 111, 112, 113};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testkit::ResetAll();
        testkit::TempSettings settings;
        okeytest::OkeyTable t(205);
        COKEY& g = *t.game;
        int questions = 0;
        g.m_RunDialog = [&](CDialog& d) {
            auto* ask = dynamic_cast<CYESNO*>(&d);
            if (ask && ask->m_Text == CMain::Tr("New Game")) ++questions;
            return ask ? IDCANCEL : IDOK;
        };
        g.m_score.fill(1);
        const bool online = c.from == From::OnlineHostComputer || c.from == From::OnlineMouse;
        if (online) {
            g.m_Online = true;
            g.m_bLocal = false;
            g.m_TableCreator = c.from == From::OnlineHostComputer;
            g.m_SeatPerson[2] = c.from == From::OnlineHostComputer;
        }
        const int seat = c.from == From::Computer || c.from == From::OnlineHostComputer ? 4 : 1;
        if (c.from != From::PileOut) {
            t.Row(seat, 0, row0);
            t.Row(seat, 1, {206});
            t.Turn(seat, false);
        } else {
            t.Row(1, 0, row0);
            t.Pile(4, {401});
            t.Turn(1, true);
            g.m_pileDirty = true;
        }
        switch (c.from) {
        case From::PileOut:
        case From::Computer:
        case From::OnlineHostComputer:
            g.PlayStep();
            break;
        case From::Mouse:
        case From::OnlineMouse:
            g.OnLButtonDown(&t.host, OwSlot(100));
            g.OnMouseMove(&t.host, kOwFinish);
            g.OnLButtonUp(&t.host, kOwFinish);
            if (online) {
                // The deal ends once the server's copy of the finish is back.
                EXPECT_EQ(g.m_Phase, 1);
                g.FinishOwnDeal();
            }
            break;
        }
        EXPECT_EQ(questions, 1);
        EXPECT_TRUE(g.m_bRetired);
        EXPECT_EQ(t.host.selections, online ? 0 : 1);
        EXPECT_EQ(t.host.leaves, online ? 1 : 0);
        EXPECT_EQ(g.m_Phase, 2) << "nothing of the deal end ran after the no";
        EXPECT_EQ(g.m_endKind, c.from == From::PileOut ? okey::kEndPileOut : okey::kEndMelds);
        const std::string record = platform::GetOptionString("OKEY", "");
        EXPECT_EQ(std::count(record.begin(), record.end(), ';'), 1) << record;
        // The retired table is driven no more.
        EXPECT_EQ(g.StepsWithWork(), 0u);
        const okeytest::OkeySnapshot before(g);
        const std::size_t sent = t.host.sent.size();
        g.PlayStep();
        g.GatherStep();
        EXPECT_TRUE(okeytest::OkeySnapshot(g) == before);
        EXPECT_EQ(t.host.sent.size(), sent);
        if (online) {
            EXPECT_TRUE(std::find(t.host.sent.begin(), t.host.sent.end(), "R") == t.host.sent.end());
        }
    }
}

} // namespace
