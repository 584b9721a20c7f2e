// Sergeant Major behind the view: the game selection starts it locally with the chosen length,
// and its steps run with the view (drawing, timers, the deal) without a test seam.
#include <gtest/gtest.h>

#include "app/Random.h"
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
