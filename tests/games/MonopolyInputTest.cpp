// The Monopoly table's mouse: a click on the dice throws, the prompt buttons answer, the build and
// sell marks and the square card's buttons post their questions and carry them out, the buy and
// exchange offers open the amount selector, the selector's arrows and knob walk its ladder (the drag
// snaps to the nearer entry, ties upward), the pager turns the queue, the square selection (20 over
// 18), what a click may not do while another seat is on turn or a prompt is shown, the panel seat
// following the pointer and the cursors.
#include <gtest/gtest.h>

#include <string>

#include "games/monopoly/Monopoly.h"
#include "platform/testkit/TestKit.h"
#include "tests/games/MonopolyFixture.h"

namespace {
using monotest::MonopolyTable;
using monotest::MtU;
using monotest::Units;
using HC = CGameHost::HoverCursor;

CPoint MiMid(CPoint at, const CPicture& pic) {
    return CPoint(at.x + pic.m_Width / 2, at.y + pic.m_Height / 2);
}

class MonopolyInput : public ::testing::Test {
protected:
    void SetUp() override { g.m_SeatOnTurn = 1; }
    struct Reset {
        Reset() { testkit::ResetAll(); }
    } reset;
    void Click(CPoint p) { g.OnLButtonDown(&t.host, p); }
    void Yes() { Click(MiMid(g.m_ptPromptYes, g.m_picOkButton)); }
    void No() { Click(MiMid(g.m_ptPromptNo, g.m_picOkButton)); }
    void Ok() { Click(MiMid(g.m_ptPromptOk, g.m_picOkButton)); }
    void CardButton(int k) { Click(MiMid(g.m_ptCardButton[MtU(k)], g.m_picDarkButton)); }
    void Select(int q) {
        const CRect& r = g.m_rcSquare[MtU(q)];
        Click(CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2 + (q >= 28 ? 20 : 0)));
    }
    MonopolyTable t;
    CMonopoly& g = *t;
};

TEST_F(MonopolyInput, AClickOnTheDiceThrowsOnlyWhenSeatOneMay) {
    struct Case {
        const char* what;
        int turn;
        monopoly::Prompt prompt;
        monopoly::Money cash;
        int jail;
        bool throws;
    };
    const Case cases[] = {
        {"its turn", 1, {}, Units(2000), 0, true},
        {"another seat's turn", 2, {}, Units(2000), 0, false},
        {"a prompt shown", 1, {701, 0, 0}, Units(2000), 0, false},
        {"in debt", 1, {}, monopoly::Money{-1}, 0, false},
        {"in jail", 1, {}, Units(2000), 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MonopolyTable fresh;
        CMonopoly& f = *fresh;
        f.m_SeatOnTurn = c.turn;
        f.m_Prompt = c.prompt;
        f.m_fMoney[1] = c.cash;
        f.m_nJailTurns[1] = c.jail;
        // In debt, not bankrupt: a square to sell keeps the game (else the click ends it, and what
        // the next game's first throw does depends on the engine's draws before).
        if (c.cash < monopoly::Money{}) f.m_pnOwner[2] = 1;
        f.m_TimeoutCount = 2;
        f.OnLButtonDown(&fresh.host, f.m_ptDie[1]);
        // A throw starts the missed-turn count again.
        EXPECT_EQ(f.m_TimeoutCount == 0, c.throws);
        if (c.throws) {
            EXPECT_TRUE(f.m_pnPosition[1] != 1 || !f.m_Prompt.Empty());
        }
    }
}

TEST_F(MonopolyInput, ThePromptButtonsAnswerTheBuyQuestion) {
    g.m_pnPosition[1] = 3;
    g.m_Prompt = {102, 3, 0};
    Yes();
    EXPECT_EQ(g.m_pnOwner[3], 1);
    EXPECT_EQ(t.CashOf(1), Units(2000 - 110));
    EXPECT_TRUE(g.m_Prompt.Empty());
    EXPECT_NE(g.m_SeatOnTurn, 1) << "the turn passes";
    g.m_SeatOnTurn = 1;
    g.m_pnPosition[1] = 4;
    g.m_Prompt = {102, 4, 0};
    No();
    EXPECT_EQ(g.m_pnOwner[4], 0);
    EXPECT_NE(g.m_SeatOnTurn, 1);
    // A notice closes with OK whatever the turn; a click beside the button leaves it.
    g.m_Prompt = {701, 0, 0};
    Click(CPoint(g.m_ptPromptOk.x - 30, g.m_ptPromptOk.y + 5));
    EXPECT_EQ(g.m_Prompt.code, 701);
    Ok();
    EXPECT_TRUE(g.m_Prompt.Empty());
}

TEST_F(MonopolyInput, TheMarksAndTheCardButtonsBuildSellMortgageRebuyAndSellBack) {
    t.Give(1, {2, 3, 4});
    g.UpdateBuildOptions();
    ASSERT_TRUE(g.m_bCanBuild[2]);
    Click(MiMid(g.m_pptPlusMark[2], g.m_picPlus));
    EXPECT_EQ(g.m_Prompt, (monopoly::Prompt{202, 2, 0}));
    Click(g.m_ptDie[0]);
    EXPECT_EQ(g.m_pnPosition[1], 1) << "no throw with a prompt shown";
    Yes();
    EXPECT_EQ(g.m_pnBuildings[2], 1);
    ASSERT_TRUE(g.m_bCanSell[2]);
    Click(MiMid(g.m_pptMinusMark[2], g.m_picMinus));
    EXPECT_EQ(g.m_Prompt, (monopoly::Prompt{302, 2, 0}));
    Yes();
    EXPECT_EQ(g.m_pnBuildings[2], 0);
    // Too little money for a shop: the notice.
    t.Cash(1, g.m_fBuildPrice[3] - monopoly::Money{1});
    Click(MiMid(g.m_pptPlusMark[3], g.m_picPlus));
    EXPECT_EQ(g.m_Prompt.code, 201);
    Ok();
    t.Cash(1, Units(2000));
    // The card of square 3: mortgage, then rebuy with and without the money, then sell it back.
    Select(3);
    EXPECT_EQ(g.m_nSelectedSquare, 3);
    CardButton(1);
    EXPECT_EQ(g.m_Prompt, (monopoly::Prompt{402, 3, 0}));
    Yes();
    EXPECT_TRUE(g.m_bMortgaged[3]);
    t.Cash(1, monopoly::Scaled(g.m_fPrice[3], 0.6) - monopoly::Money{1});
    CardButton(1);
    EXPECT_EQ(g.m_Prompt.code, 501);
    Ok();
    t.Cash(1, Units(2000));
    CardButton(1);
    EXPECT_EQ(g.m_Prompt.code, 502);
    Yes();
    EXPECT_FALSE(g.m_bMortgaged[3]);
    CardButton(2);
    EXPECT_EQ(g.m_Prompt, (monopoly::Prompt{602, 3, 0}));
    No();
    EXPECT_EQ(g.m_pnOwner[3], 1) << "no sells nothing";
    CardButton(2);
    Yes();
    EXPECT_EQ(g.m_pnOwner[3], 0);
    // On another seat's turn the marks and buttons do nothing.
    g.m_SeatOnTurn = 2;
    Select(2);
    CardButton(1);
    EXPECT_TRUE(g.m_Prompt.Empty());
}

TEST_F(MonopolyInput, TheBuyButtonOpensTheSelectorWhoseArrowsAndKnobWalkTheLadder) {
    t.Give(2, {6});
    Select(6);
    CardButton(0);
    ASSERT_EQ(g.m_Prompt, (monopoly::Prompt{5002, 6, 0}));
    ASSERT_TRUE(g.m_bAmountSelectorShown);
    // 0.9 x 140 = 126 up to the cash 2000: 126, 130, 140, ... 1990, 2000.
    ASSERT_FALSE(g.m_aOfferAmounts.empty());
    EXPECT_DOUBLE_EQ(g.m_fOfferAmount, 126);
    EXPECT_EQ(g.m_nOfferSliderPos, 0);
    Click(MiMid(g.m_ptScrollerRight, g.m_picScrollerRight));
    EXPECT_DOUBLE_EQ(g.m_fOfferAmount, 130);
    Click(MiMid(g.m_ptScrollerLeft, g.m_picScrollerLeft));
    Click(MiMid(g.m_ptScrollerLeft, g.m_picScrollerLeft));
    EXPECT_DOUBLE_EQ(g.m_fOfferAmount, 126) << "the first entry stays";
    // The knob: pressed, dragged past the track's end, released: the last entry.
    const CPoint knob(g.m_ptScrollerLine.x + 3, g.m_ptScrollerLine.y + 8);
    Click(knob);
    ASSERT_TRUE(g.m_bSliderDragging);
    EXPECT_EQ(g.HoverAt(knob), HC::Grab);
    g.OnMouseMove(&t.host, CPoint(knob.x + 400, knob.y));
    EXPECT_EQ(g.m_nOfferSliderPos, g.m_nSliderWidth) << "the knob follows the pointer, clamped";
    g.OnLButtonUp(&t.host, CPoint(knob.x + 400, knob.y));
    EXPECT_FALSE(g.m_bSliderDragging);
    EXPECT_DOUBLE_EQ(g.m_fOfferAmount, 2000);
    Click(MiMid(g.m_ptScrollerRight, g.m_picScrollerRight));
    EXPECT_DOUBLE_EQ(g.m_fOfferAmount, 2000) << "the last entry stays";
    // Released between two entries: the nearer one, the upper one on a tie.
    const auto& list = g.m_aOfferAmounts;
    const int a = static_cast<int>(list[5].knob), b = static_cast<int>(list[6].knob);
    for (const auto& [pos, want] : {std::pair{a, 5}, std::pair{b, 6}}) {
        g.m_nOfferSliderPos = 0;
        Click(CPoint(g.m_ptScrollerLine.x + 2, knob.y));
        g.OnLButtonUp(&t.host, CPoint(g.m_ptScrollerLine.x + pos, knob.y));
        EXPECT_EQ(g.m_nOfferAmountIndex, want) << pos;
        EXPECT_EQ(g.m_nOfferSliderPos, static_cast<int>(list[static_cast<std::size_t>(want)].knob));
    }
    // Halfway between them: the upper entry; one pixel past the lower: the lower.
    if ((b - a) % 2 == 0) {
        EXPECT_EQ(g.SnapOfferAmount(a + (b - a) / 2), 6);
    }
    if (b - a > 2) {
        EXPECT_EQ(g.SnapOfferAmount(a + 1), 5);
    }
    // Cancel closes the selector.
    No();
    EXPECT_FALSE(g.m_bAmountSelectorShown);
    // Too little money for the least offer: the notice.
    t.Cash(1, Units(100));
    CardButton(0);
    EXPECT_EQ(g.m_Prompt.code, 5001);
}

TEST_F(MonopolyInput, TheChangeButtonPicksTheWantedSquareByItsCheckMark) {
    t.Give(1, {2});
    t.Give(3, {11});
    Select(2);
    CardButton(3);
    ASSERT_EQ(g.m_Prompt, (monopoly::Prompt{6001, 2, 0}));
    ASSERT_TRUE(g.m_bPickingExchangeSquare);
    EXPECT_EQ(g.HoverAt(MiMid(g.m_ptCheckMark[11], g.m_picCheck)), HC::Hand);
    // Cancel ends the picking.
    Ok();
    EXPECT_FALSE(g.m_bPickingExchangeSquare);
    CardButton(3);
    Click(MiMid(g.m_ptCheckMark[11], g.m_picCheck));
    EXPECT_EQ(g.m_Prompt, (monopoly::Prompt{6002, 2 * 100 + 11, 0}));
    EXPECT_FALSE(g.m_bPickingExchangeSquare);
    EXPECT_TRUE(g.m_bAmountSelectorShown);
    EXPECT_NEAR(g.m_fOfferAmount, 0, 0.001) << "an exchange opens at no money";
    // Make sends the offer and closes the prompt and its selector.
    Yes();
    EXPECT_TRUE(g.m_Prompt.Empty());
    EXPECT_FALSE(g.m_bAmountSelectorShown);
    EXPECT_EQ(g.OfferCount(3), 1);
}

TEST_F(MonopolyInput, TheSquareSelectionThePagerAndThePanelSeat) {
    // Where square 20's rectangle overlaps 18's, 20 wins; outside every square nothing changes.
    Click(CPoint(440, 150));
    EXPECT_EQ(g.m_nSelectedSquare, 20);
    Click(CPoint(300, 250));
    EXPECT_EQ(g.m_nSelectedSquare, 20);
    Click(CPoint(430, 40));
    EXPECT_EQ(g.m_nSelectedSquare, 18);
    // The pager turns the queue round, pages 1..4.
    g.m_Prompt = {701, 0, 0};
    g.m_aPromptQueue = {{1001, 0, 0}, {1501, 0, 0}, {1701, 0, 0}};
    Click(MiMid(g.m_ptPageNext, g.m_picPageNext));
    EXPECT_EQ(g.m_Prompt.code, 1001);
    EXPECT_EQ(g.m_aPromptQueue.back().code, 701);
    EXPECT_EQ(g.m_nPromptPage, 2);
    Click(MiMid(g.m_ptPagePrev, g.m_picPagePrev));
    Click(MiMid(g.m_ptPagePrev, g.m_picPagePrev));
    EXPECT_EQ(g.m_Prompt.code, 1701);
    EXPECT_EQ(g.m_nPromptPage, 4);
    // An offer is answered only on seat 1's turn.
    t.Give(1, {2});
    g.m_aPromptQueue.clear();
    g.m_Prompt = {monopoly::kBuyOffer, 302, 20000};
    g.m_SeatOnTurn = 2;
    Yes();
    EXPECT_EQ(g.m_Prompt.code, monopoly::kBuyOffer);
    // The pointer over a seat's name shows that seat's money; elsewhere the seat on turn's.
    g.OnMouseMove(&t.host, CPoint(g.m_NamePos[3].x + 2, g.m_NamePos[3].y + 5));
    EXPECT_EQ(g.m_nPanelSeat, 3);
    g.OnMouseMove(&t.host, CPoint(300, 300));
    EXPECT_EQ(g.m_nPanelSeat, 2);
}

TEST_F(MonopolyInput, TheCursorPointsWhereAClickWouldAct) {
    EXPECT_EQ(g.HoverAt(g.m_ptDie[0]), HC::Hand);
    EXPECT_EQ(g.HoverAt(CPoint(300, 250)), HC::None);
    g.m_Prompt = {102, 2, 0};
    EXPECT_EQ(g.HoverAt(g.m_ptDie[0]), HC::None) << "a prompt first";
    EXPECT_EQ(g.HoverAt(MiMid(g.m_ptPromptYes, g.m_picOkButton)), HC::Hand);
    g.m_Watching = true;
    EXPECT_EQ(g.HoverAt(MiMid(g.m_ptPromptYes, g.m_picOkButton)), HC::None);
}

} // namespace
