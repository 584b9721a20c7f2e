// The Draw Poker table's drawing and input: where the seats sit at each table size, what a paint
// shows on an offscreen DC (own faces, small backs, open cards, shown hands, the dealer button,
// the slider), which buttons each betting state offers and their hit rectangles (strictly inside),
// the slider's stops, arrows and knob, marking cards for the draw, the cursor, and how amounts are
// laid out as chips and leave the pot.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "DrawPokerFixture.h"
#include "app/Random.h"
#include "games/drawpoker/DrawPoker.h"
#include "platform/DC.h"
#include "platform/testkit/TestKit.h"
#include "tests/games/FakeGameHost.h"
#include "tests/games/TablePixels.h"
#include "tests/support/Index.h"

namespace {

class DrawPokerTable : public ::testing::Test {
protected:
    void SetUp() override {
        testkit::ResetAll();
        rnd::Seed(4);
    }

    // A table of choice + 2 seats after its deal: every card at home, seat 1 on turn in the first
    // betting round with nothing bet.
    std::unique_ptr<CDrawPoker> Dealt(int choice) {
        auto g = std::make_unique<CDrawPoker>();
        g->SetView(&host);
        g->StartLocalGame(choice);
        g->m_Red[2] = 0;
        g->m_Green[2] = 128;
        g->m_Blue[2] = 0;
        for (int s = 1; s <= g->m_PlayerCount; ++s) {
            g->m_antePaid[U(s)] = true;
            g->m_stack[U(s)] -= 1;
            g->m_pot += 1;
            for (int k = 0; k < 5; ++k) {
                const int slot = CDrawPoker::FirstSlot(s) + k;
                g->m_ItemPos[U(slot)] = g->m_itemTarget[U(slot)];
            }
        }
        g->m_dealer = g->m_PlayerCount;
        g->m_handDealt = true;
        g->m_SeatOnTurn = 1;
        g->StartFirstBetting();
        return g;
    }

    static std::unique_ptr<CMemoryDC> Paint(CDrawPoker& g) {
        auto dc = std::make_unique<CMemoryDC>(800, 600, kFelt);
        g.Draw(dc.get());
        return dc;
    }

    // The buttons seat 1 is offered now, by the spots they stand on.
    static std::string Offered(const CDrawPoker& g) {
        std::string out;
        auto add = [&](bool shown, const char* name) {
            if (shown) out += std::string(out.empty() ? "" : " ") + name;
        };
        add(g.CanPayAnte(), "ante@1");
        add(g.CanSitOut(), "sitout@2");
        add(g.IsSittingOut(), "back@0");
        add(g.CanShowCards(), "show@1 muck@2");
        add(g.CanChangeCards(), "change@0");
        add(g.CanBet(), "bet@3");
        add(g.CanCheck(), "check@4");
        add(g.CanRaise(), "raise@3");
        add(g.CanCall(), "call@4");
        add(g.CanFold(), "fold@5");
        add(g.CanCallWithoutRaise(), "call@1");
        add(g.CanFoldWithoutRaise(), "fold@2");
        return out;
    }

    FakeGameHost host{"DrawPoker"};
};

TEST_F(DrawPokerTable, SeatsSitAtTheirPlacesForEachTableSize) {
    struct Row {
        int choice, seat;
        CPoint anchor, firstCard, pileHome, betText, label;
    };
    const Row rows[] = {
        {0, 1, {266, 465}, {226, 405}, {281, 365}, {281, 380}, {311, 380}},
        {0, 2, {346, 27}, {343, 33}, {346, 137}, {385, 141}, {386, 112}},
        {2, 2, {30, 40}, {27, 46}, {30, 150}, {30, 165}, {110, 125}},
        {2, 3, {346, 27}, {343, 33}, {346, 137}, {385, 141}, {386, 112}},
        {2, 4, {670, 40}, {667, 46}, {645, 150}, {615, 162}, {700, 125}},
        {4, 2, {30, 280}, {27, 240}, {30, 210}, {30, 225}, {65, 217}},
        {4, 5, {670, 40}, {667, 46}, {645, 150}, {615, 162}, {700, 125}},
        {4, 6, {670, 275}, {667, 235}, {640, 205}, {610, 217}, {670, 200}},
    };
    for (const Row& r : rows) {
        CDrawPoker g;
        g.StartLocalGame(r.choice);
        SCOPED_TRACE("choice " + std::to_string(r.choice) + " seat " + std::to_string(r.seat));
        EXPECT_EQ(g.m_PlayerCount, r.choice + 2);
        EXPECT_EQ(g.m_seatPos[U(r.seat)], r.anchor);
        const int first = CDrawPoker::FirstSlot(r.seat);
        EXPECT_EQ(g.m_itemTarget[U(first)], r.firstCard);
        EXPECT_EQ(g.m_itemTarget[U(first + 4)].x - r.firstCard.x, r.seat == 1 ? 100 : 48);
        EXPECT_EQ(g.m_chipHome[U(r.seat)], r.pileHome);
        EXPECT_EQ(g.m_chipPos[U(r.seat)], r.pileHome);
        EXPECT_EQ(g.m_betTextPos[U(r.seat)], r.betText);
        EXPECT_EQ(g.m_labelPos[U(r.seat)], r.label);
    }
    CDrawPoker g;
    g.StartLocalGame(0);
    EXPECT_EQ(g.m_itemTarget[0], CPoint(0, 70));
    EXPECT_EQ(g.m_chipHome[11], CPoint(-500, -500));
    EXPECT_EQ(g.m_Name[2], "Computer2");
    EXPECT_TRUE(g.OnGameMessage("q"));
}

TEST_F(DrawPokerTable, DealtTableShowsOwnFacesSmallBacksAndTheDealerButton) {
    for (const int choice : {0, 2, 4}) {
        SCOPED_TRACE("players " + std::to_string(choice + 2));
        auto g = Dealt(choice);
        auto dc = Paint(*g);
        dc->SavePng("drawpoker-table-" + std::to_string(choice + 2) + ".png");
        // Seat 1's fifth card face up at full size.
        CMemoryDC face(57, 80, kFelt), back(40, 56, kFelt);
        g->m_slotPicture[5]->Show(&face, CRect(0, 0, 57, 80));
        g->m_CardPicture[0].Show(&back, CRect(0, 0, 40, 56));
        const CPoint own = g->m_ItemPos[5];
        EXPECT_EQ(dc->GetPixel(own.x + 40, own.y + 40), face.GetPixel(40, 40));
        // The last seat's fifth card as a 40 x 56 back, nothing beyond it.
        const int last = CDrawPoker::FirstSlot(g->m_PlayerCount) + 4;
        const CPoint at = g->m_ItemPos[U(last)];
        const bool top = g->m_seatPos[U(g->m_PlayerCount)].y < 100;
        const CPoint probe(at.x + 30, top ? at.y + 50 : at.y + 10);
        EXPECT_EQ(dc->GetPixel(probe.x, probe.y), back.GetPixel(probe.x - at.x, probe.y - at.y));
        if (top) {
            EXPECT_FALSE(Inked(*dc, CRect(at.x + 41, at.y + 57, at.x + 56, at.y + 79)));
        }
        // The dealer button beside the dealer's panel; the action panel and its Bet, Check, Fold.
        const CPoint d = g->m_seatPos[U(g->m_dealer)];
        EXPECT_TRUE(
            Inked(*dc, CRect(d.x + 78, d.y + 3, d.x + 78 + g->m_dealerPicture.m_Width, d.y + 3 + 10)));
        EXPECT_EQ(Offered(*g), "bet@3 check@4 fold@5");
        for (int spot : {3, 4, 5})
            EXPECT_TRUE(Inked(*dc, g->ButtonRect(spot)));
        EXPECT_TRUE(g->CanAdjustBet());
    }
}

TEST_F(DrawPokerTable, CardsInTheDeckAreNotPaintedAndOpenCardsShowFaces) {
    auto g = Dealt(0);
    // A card at the deck point, or sharing its x or its y, is not painted.
    g->m_ItemPos[6] = CPoint(0, 300);
    g->m_ItemPos[7] = CPoint(300, 70);
    g->m_ItemPos[8] = CPoint(0, 70);
    g->m_ItemPos[9] = CPoint(200, 250);
    g->m_ItemPos[10] = CPoint(400, 250);
    auto dc = Paint(*g);
    EXPECT_FALSE(Inked(*dc, CRect(1, 300, 40, 356)));
    EXPECT_FALSE(Inked(*dc, CRect(300, 71, 340, 126)));
    EXPECT_TRUE(Inked(*dc, CRect(200, 250, 240, 306)));
    EXPECT_FALSE(Inked(*dc, CRect(241, 250, 257, 330))); // a back is 40 x 56
    // Open cards: the opponent's faces at 57 x 80; off again at the next hand.
    g->m_OpenCards = 1;
    dc = Paint(*g);
    CMemoryDC face(57, 80, kFelt);
    g->m_slotPicture[10]->Show(&face, CRect(0, 0, 57, 80));
    EXPECT_EQ(dc->GetPixel(400 + 50, 250 + 70), face.GetPixel(50, 70));
    g->NewHand();
    EXPECT_EQ(g->m_OpenCards, 0);
}

TEST_F(DrawPokerTable, ShownHandsLieFaceUpWithTheirNames) {
    auto g = Dealt(0);
    drawpokertest::Deal(*g, 2, "Ks Kd 7h 7c 2s");
    g->BindCardPictures();
    g->m_Phase = 7;
    g->m_SeatOnTurn = 2;
    auto before = Paint(*g);
    g->ShowCards(2);
    EXPECT_TRUE(g->m_hasShown[2]);
    auto dc = Paint(*g);
    dc->SavePng("drawpoker-showdown.png");
    // Full-size faces, and below the top seat's cards its name and card line.
    const CPoint at = g->m_ItemPos[10];
    CMemoryDC face(57, 80, kFelt);
    g->m_slotPicture[10]->Show(&face, CRect(0, 0, 57, 80));
    EXPECT_EQ(dc->GetPixel(at.x + 50, at.y + 70), face.GetPixel(50, 70));
    const int y = g->m_itemTarget[10].y + 80 + 2;
    EXPECT_FALSE(Inked(*before, CRect(330, y, 420, y + 28)));
    EXPECT_TRUE(Inked(*dc, CRect(330, y, 420, y + 14)));      // "Two pair"
    EXPECT_TRUE(Inked(*dc, CRect(330, y + 13, 420, y + 28))); // K K 7 7 2 with suits
}

TEST_F(DrawPokerTable, EachBettingStateOffersItsButtons) {
    struct Row {
        double h;
        float m;
        double s;
        const char* offered;
    };
    const Row rows[] = {
        {0, 0, 500, "bet@3 check@4 fold@5"},    {30, 0, 500, "raise@3 call@4 fold@5"},
        {30, 10, 500, "raise@3 call@4 fold@5"}, {100, 20, 500, "call@1 fold@2"}, // at the limit
        {60, 0, 40, "call@1 fold@2"}, // the stack does not cover the call
        {60, 20, 40.0005, "call@1 fold@2"},     {60, 20, 41, "raise@3 call@4 fold@5"},
    };
    for (const Row& r : rows) {
        auto g = Dealt(2);
        g->m_currentBet = r.h;
        g->m_roundBet[1] = r.m;
        g->m_stack[1] = r.s;
        EXPECT_EQ(Offered(*g), r.offered) << r.h << " " << r.m << " " << r.s;
    }
    // While chips fly or a card moves nothing but I'm Back is offered.
    auto g = Dealt(2);
    g->m_chipsFlying = true;
    EXPECT_EQ(Offered(*g), "");
    g->m_chipsFlying = false;
    g->m_Moving = true;
    EXPECT_EQ(Offered(*g), "");
    g->m_Moving = false;
    g->m_seatState[1] = 1;
    EXPECT_EQ(Offered(*g), "back@0");
}

TEST_F(DrawPokerTable, ClicksHitAButtonOnlyStrictlyInside) {
    auto g = Dealt(2);
    const CRect check = g->ButtonRect(4);
    ASSERT_GT(check.Width(), 10);
    EXPECT_EQ(check.TopLeft(), CPoint(607, 360));
    EXPECT_FALSE(g->IsInButton(607, 360, 607, 365));
    EXPECT_FALSE(g->IsInButton(607, 360, check.right, 365));
    EXPECT_FALSE(g->IsInButton(607, 360, 620, check.bottom));
    EXPECT_TRUE(g->IsInButton(607, 360, 608, 361));
    // A click on the edge does nothing, one inside checks.
    g->OnLButtonDown(CPoint(607, 370));
    EXPECT_EQ(g->m_SeatOnTurn, 1);
    g->OnRButtonDown(check.CenterPoint());
    EXPECT_EQ(g->m_SeatOnTurn, 1);
    EXPECT_EQ(g->HoverAt(CPoint(608, 361)), CGameHost::HoverCursor::Hand);
    EXPECT_EQ(g->HoverAt(CPoint(607, 361)), CGameHost::HoverCursor::None);
    EXPECT_EQ(g->HoverAt(g->ButtonRect(1).CenterPoint()), CGameHost::HoverCursor::None); // no Call now
    g->OnLButtonDown(CPoint(608, 361));
    EXPECT_EQ(g->m_lastActor, 1);
    EXPECT_EQ(g->m_labelKind, 9);
    EXPECT_NE(g->m_SeatOnTurn, 1);
}

TEST_F(DrawPokerTable, SliderStopsFollowTheStackAndTheLimit) {
    CDrawPoker g;
    g.StartLocalGame(0);
    auto stops = [&] {
        std::string out;
        for (int i = 0; i < g.m_sliderStopCount; ++i)
            out += (i ? " " : "") + FormatMoney(static_cast<float>(g.m_sliderStops[U(i)].amount)) + "@" +
                   std::to_string(static_cast<int>(g.m_sliderStops[U(i)].offset));
        return out;
    };
    g.m_stack[1] = 4.5;
    g.InitBetSlider(1);
    EXPECT_EQ(stops(), "1.00@0 2.00@64 3.00@129 4.00@194 4.50@227");
    g.m_stack[1] = 900;
    g.m_currentBet = 98;
    g.InitBetSlider(1);
    EXPECT_EQ(stops(), "1.00@0 2.00@227");
    g.m_currentBet = 99.5;
    g.InitBetSlider(1);
    EXPECT_EQ(stops(), "1.00@227");
    g.m_currentBet = 0;
    g.InitBetSlider(1);
    EXPECT_EQ(g.m_sliderStopCount, 100);
    EXPECT_EQ(g.m_sliderStops[99].amount, 100);
    g.m_currentBet = 30;
    g.InitBetSlider(1);
    EXPECT_EQ(g.m_sliderStopCount, 70);
    EXPECT_EQ(g.m_sliderAmount, 1);
}

TEST_F(DrawPokerTable, TheKnobSnapsToTheNearerStopAndTheArrowsStep) {
    auto g = Dealt(0);
    g->m_stack[1] = 4.5; // stops 1, 2, 3, 4, 4.5 at 0, 64, 129, 194, 227
    g->InitBetSlider(1);
    auto dc = Paint(*g);
    const CRect knob = g->KnobRect();
    ASSERT_GT(knob.Width(), 0);
    g->OnLButtonDown(knob.CenterPoint());
    ASSERT_TRUE(g->m_knobDragging);
    // 32 is exactly midway between 0 and 64: the upper stop.
    g->OnMouseMove(CPoint(g->m_knobBase.x + 32, 450));
    EXPECT_EQ(g->m_knobOffset, 32);
    EXPECT_EQ(g->m_sliderAmount, 2);
    g->OnMouseMove(CPoint(g->m_knobBase.x + 31, 450));
    EXPECT_EQ(g->m_sliderAmount, 1);
    g->OnMouseMove(CPoint(g->m_knobBase.x + 500, 450));
    EXPECT_EQ(g->m_knobOffset, 227);
    EXPECT_EQ(g->m_sliderAmount, 4.5);
    g->OnLButtonUp(&host, CPoint(g->m_knobBase.x + 90, 450)); // nearer 64 than 129
    EXPECT_FALSE(g->m_knobDragging);
    EXPECT_EQ(g->m_sliderAmount, 2);
    EXPECT_EQ(g->m_knobOffset, 64); // on its stop
    // The right arrow: the next stop; the left arrow back; never past either end.
    const CRect right = g->PictureRect(g->m_sliderRightPicture, g->m_sliderRightPos);
    const CRect left = g->PictureRect(g->m_sliderLeftPicture, g->m_sliderLeftPos);
    g->OnLButtonDown(right.CenterPoint());
    EXPECT_EQ(g->m_sliderAmount, 3);
    EXPECT_EQ(g->m_knobOffset, 129);
    for (int i = 0; i < 5; ++i)
        g->OnLButtonDown(right.CenterPoint());
    EXPECT_EQ(g->m_sliderAmount, 4.5);
    for (int i = 0; i < 9; ++i)
        g->OnLButtonDown(left.CenterPoint());
    EXPECT_EQ(g->m_sliderAmount, 1);
    EXPECT_EQ(g->m_knobOffset, 0);
    // Bet takes the slider's amount.
    g->OnLButtonDown(right.CenterPoint());
    g->OnLButtonDown(g->ButtonRect(3).CenterPoint());
    EXPECT_EQ(g->m_currentBet, 2);
    EXPECT_EQ(g->m_labelKind, 6);
}

TEST_F(DrawPokerTable, MarkingCardsForTheDrawAndTheDrawButton) {
    auto g = Dealt(0);
    g->m_Phase = 4;
    g->BeginDrawTurns();
    g->m_SeatOnTurn = 2;
    // Marks may be set before seat 1's turn; where cards 4 and 5 overlap the click marks card 5.
    EXPECT_TRUE(g->IsMarkingCards());
    const CPoint c5 = g->m_ItemPos[5];
    EXPECT_EQ(g->MarkCardAt(c5.x + 5, c5.y + 40), 5);
    EXPECT_EQ(g->MarkCardAt(g->m_ItemPos[2].x + 5, c5.y + 40), 2);
    EXPECT_EQ(g->MarkCardAt(100, 100), 0);
    EXPECT_EQ(g->DrawButtonText(), "Change 2 Cards");
    EXPECT_EQ(g->HoverAt(CPoint(c5.x + 5, c5.y + 40)), CGameHost::HoverCursor::Hand);
    EXPECT_FALSE(g->CanChangeCards());
    // A marked card stands 5 pixels higher.
    auto dc = Paint(*g);
    EXPECT_TRUE(Inked(*dc, CRect(c5.x + 30, c5.y - 5, c5.x + 50, c5.y - 1)));
    EXPECT_FALSE(Inked(*dc, CRect(g->m_ItemPos[4].x + 10, c5.y - 5, g->m_ItemPos[4].x + 20, c5.y - 1)));
    g->ToggleDrawMark(2);
    EXPECT_EQ(g->DrawButtonText(), "Change 1 Card");
    g->ToggleDrawMark(5);
    EXPECT_EQ(g->DrawButtonText(), "Change 0 Cards");
    g->ToggleDrawMark(1);
    g->ToggleDrawMark(3);
    // On its turn the button declares them and the discards fly one by one.
    g->m_SeatOnTurn = 1;
    EXPECT_EQ(Offered(*g), "change@0");
    g->OnLButtonDown(g->ButtonRect(0).CenterPoint());
    EXPECT_EQ(g->m_cardsDrawn[1], 2);
    EXPECT_EQ(g->m_labelKind, 11);
    EXPECT_EQ(CDrawPoker::LabelText(11, 2), "2 Cards");
    EXPECT_EQ(CDrawPoker::LabelText(11, 1), "1 Card");
    EXPECT_EQ(CDrawPoker::LabelText(10, 0), "Pass");
    const int card1 = g->m_cardCode[1], card3 = g->m_cardCode[3];
    std::vector<int> flown;
    for (int i = 0; i < 400 && g->m_Phase == 4 && g->m_SeatOnTurn == 1; ++i) {
        g->GameFlowStep();
        if (g->m_Moving && (flown.empty() || flown.back() != g->m_MoveItem)) flown.push_back(g->m_MoveItem);
    }
    EXPECT_EQ(flown, (std::vector<int>{1, 3, 1, 3, 0}));
    EXPECT_EQ(g->m_cardCode[52], card3); // the discards lie under the deck
    EXPECT_EQ(g->m_cardCode[51], card1);
}

TEST_F(DrawPokerTable, AmountsAreLaidOutAsChipStacks) {
    auto rows = [](double amount, float unit) {
        CDrawPoker::PileTable t{};
        CDrawPoker::SplitIntoStacks(amount, t, unit);
        std::string out;
        for (const auto& stack : t) {
            std::string row;
            for (double chip : stack)
                if (chip > 0) row += (row.empty() ? "" : ",") + FormatMoney(static_cast<float>(chip));
            if (!row.empty()) out += (out.empty() ? "" : " | ") + row;
        }
        return out;
    };
    EXPECT_EQ(rows(0.07, 0.07f), "0.01,0.01 | 0.05");
    EXPECT_EQ(rows(5, 1), "5.00");
    EXPECT_EQ(rows(100, 100), "100.00");
    EXPECT_EQ(
        rows(9, 1),
        "0.25,0.25,0.25,0.25,0.25,0.25 | 0.25,0.25,0.25,0.25,0.25,0.25 | 1.00,1.00,1.00,1.00,1.00,1.00");
    const std::string k25 = "25.00,25.00,25.00,25.00,25.00,25.00,25.00";
    EXPECT_EQ(rows(1000, 1), k25 + ",25.00 | " + k25 + ",25.00 | " + k25 + ",25.00 | " + k25 + " | " + k25 +
                                 " | 5.00,5.00,5.00,5.00,5.00 | 5.00,5.00,5.00,5.00,5.00");
    EXPECT_EQ(rows(33.33, 1), "0.01,0.01,0.01 | 1.00,1.00,1.00 | 0.05 | 0.25 | 5.00 | 25.00");
    EXPECT_EQ(rows(6631.67, 1),
              "0.01,0.01,0.05,0.05,0.05 | 0.25,0.25,1.00 | 5.00,25.00 | 100.00 | 500.00 | 1000.00 | 5000.00");
    EXPECT_EQ(rows(0, 1), "");
    CDrawPoker::ChipCounts counts{};
    counts[4] = 9;
    EXPECT_EQ(CDrawPoker::CountStacks(counts), 2);
    CDrawPoker::BreakChip(counts);
    EXPECT_EQ(counts[4], 8);
    EXPECT_EQ(counts[3], 4);
    CDrawPoker::ChipCounts cents{};
    cents[1] = 3;
    CDrawPoker::BreakChip(cents);
    EXPECT_EQ(cents[1], 3);
}

TEST_F(DrawPokerTable, ThePotHoldsThreeHundredChipsAndPaysOutItsShare) {
    CDrawPoker g;
    g.StartLocalGame(0);
    g.m_Phase = 3;
    for (int i = 0; i < 299; ++i)
        g.m_potChipValue[U(i)] = 1;
    // The 300th fills the last place; later ones replace one of places 199..298.
    g.m_pileChips[2][0][0] = 5;
    g.m_pileChips[2][0][1] = 25;
    g.m_roundBet[2] = 30;
    g.CollectPileIntoPot(2);
    EXPECT_EQ(g.m_potChipValue[299], 5);
    EXPECT_DOUBLE_EQ(g.m_pot, 30);
    EXPECT_EQ(g.m_roundBet[2], 0);
    int replaced = -1;
    for (int i = 0; i < 300; ++i)
        if (g.m_potChipValue[U(i)] == 25) replaced = i;
    EXPECT_GE(replaced, 199);
    EXPECT_LE(replaced, 298);
    for (const CPoint& p : g.m_potChipPos) {
        EXPECT_GE(p.x, 340 - 30);
        EXPECT_LE(p.x, 340 + 40);
    }
    // A third of a pot shown by 30 chips takes 10 of them, from the end.
    g.m_potChipValue.fill(0);
    for (int i = 0; i < 30; ++i)
        g.m_potChipValue[U(i)] = 1;
    g.m_pot = 30;
    g.PayShare(10, 1);
    int left = 0;
    for (double v : g.m_potChipValue)
        left += v > 0;
    EXPECT_EQ(left, 20);
    EXPECT_EQ(g.m_potChipValue[19], 1);
    EXPECT_DOUBLE_EQ(g.m_pot, 20);
    EXPECT_EQ(g.m_payoutSeat, 1);
    EXPECT_TRUE(g.m_chipsFlying);
    while (g.m_chipsFlying)
        g.PileFlightStep();
    EXPECT_DOUBLE_EQ(g.m_stack[1], 1010);
}

} // namespace
