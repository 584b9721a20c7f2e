// Sergeant Major behind the view: the game selection starts it locally with the chosen length,
// and its steps run with the view (drawing, timers, the deal) without a test seam.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/Random.h"
#include "dialogs/DlgObiaviavaneBla.h"
#include "dialogs/IgraBlatoDlg.h"
#include "dialogs/IzborNaIgra.h"
#include "dialogs/StartDialog.h"
#include "games/blato/Blato.h"
#include "platform/App.h"
#include "platform/testkit/TestKit.h"
#include "tests/view/FrameFixture.h"

namespace {

class BlatoWiring : public FrameFixture {
protected:
    void WriteTranslations() override { Translation("english", "\"Title2\": \"x\""); }
    void SetUp() override {
        FrameFixture::SetUp();
        platform::SetMainWindow(frame.get());
        view->m_StartNewVersionNotice = [] {};
    }
    void TearDown() override {
        platform::SetMainWindow(nullptr);
        FrameFixture::TearDown();
    }
    void Choose(int lengthRadio) {
        testkit::Script().Press(CIzborNaIgra::IDD, 1030);
        testkit::Script().Do(CIgraBlatoDlg::IDD, [lengthRadio](CDialog& d) {
            d.ClickControl(lengthRadio);
            d.ClickControl(startdlg::IDC_LOCAL_GAME);
        });
    }
};

TEST_F(BlatoWiring, TheSelectionStartsALocalGameOfTheChosenLength) {
    rnd::Seed(21);
    Choose(startdlg::IDC_PLAYERS_2 + 1);
    view->OnSelectGame();
    auto* g = view->GameAs<CBlato>();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(view->GameId, "Blato");
    EXPECT_EQ(g->m_pView, view);
    EXPECT_TRUE(g->m_Local);
    EXPECT_FALSE(g->m_Online);
    EXPECT_EQ(g->m_GameLength, 9);
    EXPECT_EQ(g->m_DealNumber, 1);
    EXPECT_TRUE(g->m_Dealing);
    // The view's timer-1 step deals the cards to the table.
    for (int i = 0; i < 5000 && g->m_Phase < 2; ++i) view->OnFlowTimer();
    EXPECT_EQ(g->m_Phase, 2);
    for (int slot = 1; slot <= 52; ++slot) EXPECT_EQ(g->m_ItemPos[slot], g->m_HomePos[slot]) << slot;

    Choose(startdlg::IDC_PLAYERS_2 + 2);
    view->OnSelectGame();
    g = view->GameAs<CBlato>();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->m_GameLength, 21);
}

} // namespace

namespace {

// A deal in play through the view, rendered offscreen when MG_BLATO_SHOT names a file.
TEST_F(BlatoWiring, ALocalDealPlaysThroughTheView) {
    rnd::Seed(33);
    // For a picture with the real cards, MG_BLATO_FILES names a folder that holds the program's files.
    if (const char* files = std::getenv("MG_BLATO_FILES")) platform::SetProgramFolder(files);
    Choose(startdlg::IDC_PLAYERS_2);
    view->OnSelectGame();
    auto* g = view->GameAs<CBlato>();
    ASSERT_NE(g, nullptr);
    g->m_RunBox = [](const std::string&, bool) { return IDOK; };
    g->m_RunDialog = [](CDialog& d) {
        if (auto* a = dynamic_cast<CDlgObiaviavaneBla*>(&d)) a->m_nChoice = 2;
        return IDOK;
    };
    for (int i = 0; i < 200000 && !(g->m_Phase == 5 && g->m_TricksPlayed >= 3 && g->m_TableCard[2] > 0); ++i) {
        view->OnFlowTimer();
        if (i % 8 == 0) {
            view->OnBiddingTimer();
            view->OnPlayTimer();
            view->OnGatherTimer();
            if (g->m_Phase == 4) {
                const CPoint start(g->m_ButtonPos.x + 1, g->m_ButtonPos.y + 1);
                g->OnLButtonDown(start);
                g->OnLButtonUp(start);
            } else if (g->m_Phase == 5 && g->m_SeatOnTurn == 1 && !g->m_Moving && g->m_TableCard[1] == 0 &&
                       g->m_TrickWinner == 0) {
                for (int slot = 1; slot <= 16; ++slot)
                    if (g->m_Hand[slot] > 0 && g->IsValidCard(slot)) {
                        g->OnLButtonDown(g->HandSlotTopLeft(slot) + CPoint(1, 1));
                        break;
                    }
            }
        }
    }
    EXPECT_EQ(g->m_Phase, 5);
    EXPECT_GE(g->m_TricksPlayed, 3);
    EXPECT_GE(g->m_Contract, 1);
    view->UpdateWindow();
    if (const char* shot = std::getenv("MG_BLATO_SHOT")) {
        EXPECT_TRUE(testkit::SaveWindowPng(*frame, shot));
    }
}

} // namespace
