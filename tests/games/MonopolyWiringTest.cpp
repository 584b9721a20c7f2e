// The Monopoly table behind the real frame, view and factory: chosen in the game selection (code 13,
// Local Game), asleep while it waits for the player, the view's cursor over the dice; a local game
// against the computers played through the table's mouse handlers (the dice, the prompt buttons,
// the build and sell marks, the square card's buttons) with a script answering the prompts, to its
// end box, whose no to another game retires the table and brings back the selection.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/Random.h"
#include "app/YESNO.h"
#include "dialogs/IgraMonopoly.h"
#include "dialogs/IzborNaIgra.h"
#include "dialogs/StartDialog.h"
#include "games/monopoly/Monopoly.h"
#include "platform/App.h"
#include "platform/Profile.h"
#include "platform/testkit/TestKit.h"
#include "tests/view/FrameFixture.h"

namespace {

constexpr int kMonopolyButton = 1090;

CPoint MwMid(CPoint at, const CPicture& pic) {
    return CPoint(at.x + pic.m_Width / 2, at.y + pic.m_Height / 2);
}

class MonopolyWiring : public TableFrameFixture {
protected:
    void SetUp() override {
        SetUpTable({"files/monopoly", "files/nssc", "files/backgammon/dice"});
    }
    CMonopoly* Start() {
        testkit::Script().Press(CIzborNaIgra::IDD, kMonopolyButton);
        testkit::Script().Press(CIgraMonopoly::IDD, startdlg::IDC_LOCAL_GAME);
        view->OnSelectGame();
        auto* g = view->GameAs<CMonopoly>();
        if (g) {
            g->m_SoundOn = 0;
            g->m_RunDialog = [this](CDialog& d) {
                if (auto* ask = dynamic_cast<CYESNO*>(&d)) {
                    ++questions;
                    lastQuestion = ask->m_Text;
                    return IDCANCEL;
                }
                ++notices;
                return IDOK;
            };
        }
        return g;
    }
    // Seat 1 has something to do: a prompt to answer, or its turn with nothing moving.
    static bool PlayerWaits(const CMonopoly& g) {
        if (g.m_Phase != 1) return false;
        if (!g.m_Prompt.Empty() && (g.m_Prompt.Buttons() == 1 || g.m_SeatOnTurn == 1)) return true;
        return g.m_SeatOnTurn == 1 && g.m_nStepsToGo == 0 && g.m_Prompt.Empty() && g.m_nJailTurns[1] == 0 &&
               g.m_nMissTurns[1] == 0;
    }
    void Run(CMonopoly& g, int steps = 5000) {
        view->UpdateTimers();
        for (int i = 0; i < steps && view->CurrentGame() == &g && !PlayerWaits(g); ++i) {
            testkit::Clock().Advance(1000);
            view->UpdateTimers();
        }
    }
    void Click(CPoint p) {
        view->OnLButtonDown(0, p);
        view->OnLButtonUp(0, p);
    }
    // The prompt answered as a cautious player would: buy with money to spare, take every other
    // offer, yes to the rest.
    void Answer(CMonopoly& g) {
        const monopoly::Prompt p = g.m_Prompt;
        bool yes = true;
        if (p.code == 102)
            yes =
                g.m_fMoney[1] > g.m_fPrice[static_cast<std::size_t>(p.a % 100)] + monopoly::Money::Units(300);
        if (p.IsOffer()) yes = (++offers % 2) == 1;
        if (p.Buttons() == 1)
            Click(MwMid(g.m_ptPromptOk, g.m_picOkButton));
        else
            Click(MwMid(yes ? g.m_ptPromptYes : g.m_ptPromptNo, g.m_picOkButton));
        ++answers;
    }
    // Seat 1's own business by the mouse: in debt it sells a shop, mortgages or sells a square back;
    // with money to spare it builds; then it throws.
    void Act(CMonopoly& g) {
        const auto select = [&](int q) {
            const CRect& r = g.m_rcSquare[static_cast<std::size_t>(q)];
            Click(CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
        };
        if (g.m_fMoney[1] < monopoly::Money{}) {
            for (int q = 1; q <= 36; ++q)
                if (g.m_bCanSell[static_cast<std::size_t>(q)]) {
                    Click(MwMid(g.m_pptMinusMark[static_cast<std::size_t>(q)], g.m_picMinus));
                    ++sold;
                    return;
                }
            for (int q = 1; q <= 36; ++q) {
                const std::size_t u = static_cast<std::size_t>(q);
                if (g.m_pnOwner[u] != 1 || !g.m_bMortgageable[u] || !g.m_bTradeable[u]) continue;
                select(q);
                Click(MwMid(g.m_ptCardButton[g.m_bMortgaged[u] ? 2 : 1], g.m_picDarkButton));
                ++mortgaged;
                return;
            }
            // Nothing left to sell: the click itself declares the bankruptcy.
            Click(CPoint(300, 250));
            return;
        }
        for (int q = 1; q <= 36; ++q)
            if (g.m_bCanBuild[static_cast<std::size_t>(q)] && g.m_fMoney[1] > monopoly::Money::Units(800)) {
                Click(MwMid(g.m_pptPlusMark[static_cast<std::size_t>(q)], g.m_picPlus));
                ++built;
                return;
            }
        EXPECT_EQ(view->HoverTest(g.m_ptDie[0]), CPlenvoView::HoverCursor::Hand);
        EXPECT_EQ(g.StepsWithWork(), 0u) << "asleep while the player is to throw";
        Click(g.m_ptDie[0]);
        ++throws;
    }

    int questions = 0, notices = 0, answers = 0, offers = 0, throws = 0, built = 0, sold = 0, mortgaged = 0;
    std::string lastQuestion;
};

TEST_F(MonopolyWiring, TheSelectionStartsALocalTableThatSleepsOnThePlayer) {
    rnd::Seed(5);
    CMonopoly* g = Start();
    ASSERT_NE(g, nullptr) << "the local start makes the table";
    EXPECT_EQ(view->GameId, "Monopoly");
    EXPECT_TRUE(g->m_bLocal);
    EXPECT_GT(g->m_picBoardContent.m_Width, 500) << "the pictures come from the program folder";
    EXPECT_EQ(g->m_picPawn[1].m_Width, 22);
    EXPECT_GT(g->m_picDie[1].m_Width, 0);
    Run(*g);
    ASSERT_TRUE(PlayerWaits(*g));
    if (g->m_SeatOnTurn == 1 && g->m_Prompt.Empty()) {
        EXPECT_EQ(g->StepsWithWork(), 0u);
        EXPECT_EQ(view->HoverTest(g->m_ptDie[0]), CPlenvoView::HoverCursor::Hand);
    }
    g->m_SeatOnTurn = 2;
    EXPECT_NE(g->StepsWithWork(), 0u) << "a computer's turn keeps the step running";
}

TEST_F(MonopolyWiring, ALocalGameIsPlayedByTheMouseAndANoGoesBackToTheSelection) {
    rnd::Seed(11);
    testkit::TempSettings settings;
    CMonopoly* g = Start();
    ASSERT_NE(g, nullptr);
    testkit::Script().Do(CIzborNaIgra::IDD, [](CDialog& s) { s.PressEscape(); });
    int actions = 0;
    while (view->CurrentGame() == g && actions < 20000 && !HasFatalFailure()) {
        Run(*g);
        if (view->CurrentGame() != g) break;
        if (!g->m_Prompt.Empty())
            Answer(*g);
        else
            Act(*g);
        ++actions;
    }
    EXPECT_TRUE(view->GameId.empty()) << "the no at the end retires the table";
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(lastQuestion.find(CMain::Tr("Do you want to start another game?")) != std::string::npos, true)
        << lastQuestion;
    EXPECT_GT(throws, 5);
    EXPECT_GT(answers, 5);
    EXPECT_TRUE(testkit::Script().abandoned.empty());
    EXPECT_EQ(view->RetiredCount(), 1u);
    testkit::Clock().Advance(CPlenvoView::kFlowPeriodMs);
    view->UpdateTimers();
    EXPECT_EQ(view->RetiredCount(), 0u);
}

} // namespace
