// The poker table's drawing and mouse input: the places of 2, 6 and 10 seats, the order the cards
// are painted in, what a paint of a dealt table shows on an offscreen DC (faces, backs, undealt and
// folded cards, plates, the seat on turn, the buttons, the hand names), which button a click or the
// hover finds, the bet slider's stops, its plus and minus buttons and the drag of its thumb, and
// the chip piles an amount is split into. Snapshots of the dealt tables are written beside the
// test program (poker-table-<seats>.png).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "games/poker/Poker.h"
#include "games/table/TableKit.h"
#include "platform/DC.h"
#include "platform/testkit/TestKit.h"
#include "tests/games/FakeGameHost.h"
#include "tests/games/TablePixels.h"
#include "tests/support/Index.h"

namespace {

// A table of `seats` dealt as a local game would deal it, without the flow: every card at home,
// seat 1 on turn in the pre-flop betting with Fold, Raise, Call and All in offered.
class PokerTable : public ::testing::Test {
protected:
    void SetUp() override { testkit::ResetAll(); }

    std::unique_ptr<CPoker> Deal(int seats, const std::string& id = "Poker") {
        host.id = id;
        auto g = std::make_unique<CPoker>(id);
        g->SetView(&host);
        g->m_PlayerCount = seats;
        g->m_Local = true;
        g->m_Red[2] = 0;
        g->m_Green[2] = 128;
        g->m_Blue[2] = 0;
        g->LoadTablePictures();
        g->LayOutTable();
        EXPECT_TRUE(table::LoadCardPictures(std::span<CPicture>(g->m_CardPicture).first(53), 2));
        g->m_SlotPicture[0] = &g->m_CardPicture[0];
        // Slot k holds card number k of the ordered deck (clubs 2 first).
        for (int k = 1; k <= 52; ++k) {
            g->m_Hand[U(k)] = ((k - 1) / 13 + 1) * 100 + (k - 1) % 13 + 2;
            g->m_SlotPicture[U(k)] = &g->m_CardPicture[U(k)];
            g->m_ItemPos[U(k)] = g->m_CardTarget[0];
        }
        for (int k = 1; k < g->FirstBoardSlot() + 5; ++k)
            g->m_ItemPos[U(k)] = g->m_CardTarget[U(k)];
        for (int s = 1; s <= seats; ++s) {
            g->m_Name[U(s)] = s == 1 ? "Player1" : "Computer" + std::to_string(s);
            g->m_SeatState[U(s)] = 3;
            g->m_SeatKind[U(s)] = s == 1 ? 1 : 2;
            g->m_HoldsCards[U(s)] = true;
            g->m_Stack[U(s)] = 150;
        }
        g->m_Dealer = seats;
        g->m_HandNumber = 2;
        g->m_Phase = 2;
        g->m_SeatOnTurn = 1;
        g->m_BigBlind = 1;
        g->m_SmallBlind = 0.5f;
        g->m_Bet[U(seats)] = 1;
        g->m_HighestBet = 1;
        g->m_OfferFold = 1;
        g->m_OfferBetRaise = 2;
        g->m_OfferCallCheck = 1;
        g->m_OfferAllIn = 1;
        g->ResetSlider(1, 1);
        Paint(*g); // the slider reacts after a paint has shown it
        return g;
    }

    static std::unique_ptr<CMemoryDC> Paint(CPoker& g) {
        auto dc = std::make_unique<CMemoryDC>(800, 600, kFelt);
        g.Draw(dc.get());
        return dc;
    }

    // A point of a hole card that its seat's plate does not cover.
    static CPoint Visible(CPoker& g, int slot) {
        const int seat = (slot + g.HoleCards() - 1) / g.HoleCards();
        const CPoint at = g.m_ItemPos[U(slot)];
        return CPoint(at.x + 20, g.m_SeatPos[U(seat)].y < 100 ? at.y + 50 : at.y + 10);
    }

    static CRect CardRect(CPoker& g, int slot, int w, int h) {
        const CPoint at = g.m_ItemPos[U(slot)];
        return CRect(at.x, at.y, at.x + w, at.y + h);
    }

    FakeGameHost host{"Poker"};
};

TEST_F(PokerTable, SeatsSitAtTheirPlacesForEachTableSize) {
    struct Case {
        int seats, seat;
        CPoint plate, bet;
    };
    const Case cases[] = {
        {2, 1, {346, 465}, {360, 371}}, {2, 2, {346, 27}, {377, 130}},    {6, 2, {30, 280}, {120, 240}},
        {6, 3, {30, 40}, {120, 130}},   {6, 6, {680, 275}, {630, 240}},   {5, 5, {30, 40}, {120, 130}},
        {10, 8, {513, 27}, {528, 130}}, {10, 10, {680, 275}, {630, 240}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.seats) + " seats, seat " + std::to_string(c.seat));
        auto g = Deal(c.seats);
        EXPECT_EQ(g->m_SeatPos[U(c.seat)], c.plate);
        EXPECT_EQ(g->m_BetPos[U(c.seat)], c.bet);
    }
    // The board follows the last seat's hole cards at the same five places in both variants; the
    // deck lies off the table.
    auto holdem = Deal(3);
    EXPECT_EQ(holdem->m_CardTarget[7], CPoint(350, 210));
    EXPECT_EQ(holdem->m_CardTarget[11], CPoint(582, 210));
    EXPECT_EQ(holdem->m_CardTarget[0], CPoint(80, -100));
    auto omaha = Deal(3, "PokerOmaha");
    EXPECT_EQ(omaha->m_CardTarget[13], CPoint(350, 210));
    EXPECT_EQ(omaha->m_CardTarget[4], CPoint(340 + 36, 425)); // seat 1's fourth card, 12 apart
    EXPECT_EQ(omaha->m_CardTarget[8], CPoint(186 + 30, 425)); // seat 2's, 10 apart
}

TEST_F(PokerTable, CardsArePaintedInEachSizesOrder) {
    auto run = [](int from, int to) {
        std::vector<int> v;
        for (int k = from; from <= to ? k <= to : k >= to; k += from <= to ? 1 : -1)
            v.push_back(k);
        return v;
    };
    auto join = [](std::initializer_list<std::vector<int>> parts) {
        std::vector<int> v;
        for (const auto& p : parts)
            v.insert(v.end(), p.begin(), p.end());
        return v;
    };
    struct Case {
        int seats;
        const char* id;
        std::vector<int> order;
    };
    const Case cases[] = {
        {10, "Poker", join({run(1, 8), run(18, 9), run(19, 25)})},
        {6, "Poker", join({run(1, 4), run(10, 5), run(11, 17)})},
        {2, "Poker", join({run(1, 2), run(4, 3), run(5, 9)})},
        {10, "PokerOmaha", join({run(1, 16), run(36, 17), run(37, 45)})},
        {6, "PokerOmaha", join({run(1, 8), run(20, 9), run(21, 29)})},
        {2, "PokerOmaha", join({run(1, 4), run(8, 5), run(9, 13)})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + std::to_string(c.seats));
        EXPECT_EQ(Deal(c.seats, c.id)->CardPaintOrder(), c.order);
    }
    // The other sizes paint every card as well, in the same manner: 4 seats are places 1 to 4.
    EXPECT_EQ(Deal(4)->CardPaintOrder(), join({run(1, 8), run(9, 13)}));
}

TEST_F(PokerTable, DealtTableShowsOwnFacesOtherBacksAndTheControls) {
    for (int seats : {2, 6, 10}) {
        SCOPED_TRACE(std::to_string(seats) + " seats");
        auto g = Deal(seats);
        g->m_Hand[U(g->FirstBoardSlot() + 3)] = 0; // no turn and river yet
        g->m_Hand[U(g->FirstBoardSlot() + 4)] = 0;
        const int folded = seats > 2 ? 3 : 0; // seat 3 has folded
        g->m_HoldsCards[U(folded)] = false;
        auto dc = Paint(*g);
        dc->SavePng("poker-table-" + std::to_string(seats) + ".png");

        // Seat 1's second card face up at full size; the last seat's cards as 40 x 56 backs.
        CMemoryDC face(57, 80, kFelt), back(40, 56, kFelt);
        g->m_CardPicture[2].Show(&face, CRect(0, 0, 57, 80));
        g->m_CardPicture[0].Show(&back, CRect(0, 0, 40, 56));
        const CPoint own = g->m_ItemPos[2];
        EXPECT_EQ(dc->GetPixel(own.x + 40, own.y + 20), face.GetPixel(40, 20));
        const int last = g->LastHoleSlot(seats);
        const CPoint small = Visible(*g, last);
        EXPECT_EQ(dc->GetPixel(small.x, small.y),
                  back.GetPixel(small.x - g->m_ItemPos[U(last)].x, small.y - g->m_ItemPos[U(last)].y));
        // A folded seat's cards are not painted; the flop is, the turn is not.
        if (folded) {
            const CPoint p = Visible(*g, g->FirstHoleSlot(folded));
            EXPECT_EQ(dc->GetPixel(p.x, p.y), kFelt);
        }
        EXPECT_TRUE(Inked(*dc, CardRect(*g, g->FirstBoardSlot() + 2, 57, 80)));
        EXPECT_FALSE(Inked(*dc, CRect(524 + 5, 215, 524 + 52, 285)));
        // The action bar: Fold, Raise, Call and All in, with the slider under them.
        for (CPoint at : {g->m_FoldButtonPos, g->m_RaiseButtonPos, g->m_CallButtonPos, g->m_AllInButtonPos})
            EXPECT_TRUE(Inked(*dc, CRect(at.x + 2, at.y + 2, at.x + 130, at.y + 38)));
        EXPECT_TRUE(g->m_SliderEnabled);
    }
}

TEST_F(PokerTable, CardsAtTheDeckAndHiddenStatesPaintNothing) {
    auto g = Deal(6);
    // A board card whose x alone equals the deck's x lies at the deck: not painted.
    g->m_ItemPos[13] = CPoint(g->m_CardTarget[0].x, 210);
    auto dc = Paint(*g);
    EXPECT_EQ(dc->GetPixel(g->m_CardTarget[13].x + 30, 250), kFelt);

    // While the late big blind is offered no card at all is painted, the board included.
    g->m_OfferEnterBigBlind = 1;
    dc = Paint(*g);
    EXPECT_FALSE(Inked(*dc, CardRect(*g, 14, 57, 80)));
    const CPoint own = g->m_ItemPos[1];
    EXPECT_FALSE(Inked(*dc, CRect(own.x, own.y, own.x + 30, own.y + 30)));

    // A spectator sees seat 1's cards as small backs.
    g->m_OfferEnterBigBlind = 0;
    g->m_Watching = true;
    dc = Paint(*g);
    CMemoryDC back(40, 56, kFelt);
    g->m_CardPicture[0].Show(&back, CRect(0, 0, 40, 56));
    const CPoint second = g->m_ItemPos[2];
    EXPECT_EQ(dc->GetPixel(second.x + 20, second.y + 20), back.GetPixel(20, 20));
    EXPECT_FALSE(g->ActionBarOpen());
}

TEST_F(PokerTable, SeatPlatesShowStateStackAndTurn) {
    auto g = Deal(6);
    g->m_SeatState[3] = 0;   // empty: the plate alone
    g->m_SeatState[4] = 1;   // sits out
    g->m_Bet[U(5)] = 0.001f; // too small to be written
    g->m_SeatOnTurn = 2;
    auto dc = Paint(*g);
    const CPoint empty = g->m_SeatPos[3];
    // The light band where the stack would be written stays plain on an empty seat.
    CMemoryDC plate(112, 38, kFelt);
    g->m_PicSeatPanel[3].Show(&plate, CRect(0, 0, 112, 38));
    int same = 0;
    for (int x = 0; x < 80; ++x)
        if (dc->GetPixel(empty.x + x, empty.y + 22) == plate.GetPixel(x + 7, 26)) ++same;
    EXPECT_EQ(same, 80);
    // The seat on turn wears the gold frame: its plate's corner differs from the plain plate's.
    const CPoint turn = g->m_SeatPos[2];
    EXPECT_NE(dc->GetPixel(turn.x - 7 + 56, turn.y - 4 + 1), plate.GetPixel(56, 1));
    EXPECT_EQ(dc->GetPixel(g->m_SeatPos[5].x - 7 + 56, g->m_SeatPos[5].y - 4 + 1), plate.GetPixel(56, 1));
    EXPECT_FALSE(Inked(*dc, CRect(g->m_BetLabelPos[5].x, g->m_BetLabelPos[5].y, g->m_BetLabelPos[5].x + 40,
                                  g->m_BetLabelPos[5].y + 12)));
    // No plate of a seat on turn while the bets are gathered.
    g->m_GatheringBets = true;
    dc = Paint(*g);
    EXPECT_EQ(dc->GetPixel(turn.x - 7 + 56, turn.y - 4 + 1), plate.GetPixel(56, 1));
}

TEST_F(PokerTable, SliderAndBarFollowTheirGates) {
    struct Case {
        const char* what;
        const char* id;
        void (*set)(CPoker&);
        bool slider, bar;
    };
    const Case cases[] = {
        {"seat 1 may raise", "Poker", [](CPoker&) {}, true, true},
        {"dealing, Hold'em", "Poker", [](CPoker& t) { t.m_Dealing = true; }, true, false},
        {"dealing, Omaha", "PokerOmaha", [](CPoker& t) { t.m_Dealing = true; }, true, true},
        {"the flop is dealt", "Poker", [](CPoker& t) { t.m_Phase = 3; }, false, false},
        {"street complete", "Poker", [](CPoker& t) { t.m_StreetComplete = true; }, false, false},
        {"bets gathered", "Poker", [](CPoker& t) { t.m_GatheringBets = true; }, true, false},
        {"newcomer", "Poker", [](CPoker& t) { t.m_Newcomer = true; }, false, false},
        {"newcomer buying in", "Poker",
         [](CPoker& t) {
             t.m_Newcomer = true;
             t.m_AwaitingBuyIn = 1;
             t.m_SliderStepCount = 2;
         },
         true, false},
        {"buy-in of one amount", "Poker",
         [](CPoker& t) {
             t.m_AwaitingBuyIn = 1;
             t.m_SliderStepCount = 1;
         },
         false, true},
        {"nothing to bet", "Poker", [](CPoker& t) { t.m_OfferBetRaise = 0; }, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto g = Deal(6, c.id);
        c.set(*g);
        EXPECT_EQ(g->SliderShouldShow(), c.slider);
        EXPECT_EQ(g->ActionBarOpen(), c.bar);
    }
}

TEST_F(PokerTable, ClicksFindTheOfferedButtonStrictlyInside) {
    auto g = Deal(6);
    const int w = g->m_PicButton.m_Width, h = g->m_PicButton.m_Height;
    ASSERT_GT(w, 0);
    using K = CPoker::HitKind;
    struct Case {
        CPoint at;
        K kind;
    };
    const CPoint raise = g->m_RaiseButtonPos, fold = g->m_FoldButtonPos;
    const Case cases[] = {
        {{raise.x + 1, raise.y + 1}, K::Raise},
        {{raise.x, raise.y + 5}, K::None},
        {{raise.x + w - 1, raise.y + h - 1}, K::Raise},
        {{raise.x + w, raise.y + 5}, K::None},
        {{fold.x + 10, fold.y + 10}, K::Fold},
        {{g->m_CallButtonPos.x + 10, g->m_CallButtonPos.y + 10}, K::Call},
        {{g->m_AllInButtonPos.x + 10, g->m_AllInButtonPos.y + 10}, K::AllIn},
        {{g->m_SliderRightPos.x + 5, g->m_SliderRightPos.y + 5}, K::SliderPlus},
        {{g->m_SliderLeftPos.x + 5, g->m_SliderLeftPos.y + 5}, K::SliderMinus},
        {{g->m_SliderTrackPos.x + 3, g->m_SliderTrackPos.y + 5}, K::SliderThumb},
        {{100, 100}, K::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.at.x) + "," + std::to_string(c.at.y));
        EXPECT_EQ(g->HitTest(c.at).kind, c.kind);
        EXPECT_EQ(g->HoverAt(c.at), c.kind == K::None          ? CGameHost::HoverCursor::None
                                    : c.kind == K::SliderThumb ? CGameHost::HoverCursor::Grab
                                                               : CGameHost::HoverCursor::Hand);
    }
    const CPoint inRaise(raise.x + 10, raise.y + 10);
    // Check and Call share a place, as Bet and Raise do: the offer picks the action.
    g->m_OfferCallCheck = 2;
    g->m_OfferBetRaise = 1;
    EXPECT_EQ(g->HitTest({g->m_CallButtonPos.x + 10, g->m_CallButtonPos.y + 10}).kind, K::Check);
    EXPECT_EQ(g->HitTest(inRaise).kind, K::Bet);
    // No betting button answers while a computer is on turn, chips fly or an action waits.
    for (auto block : {+[](CPoker& t) { t.m_SeatOnTurn = 2; }, +[](CPoker& t) { t.m_ChipsMoving = true; },
                       +[](CPoker& t) { t.m_ActionTaken = true; }, +[](CPoker& t) { t.m_Watching = true; }}) {
        auto t = Deal(6);
        block(*t);
        EXPECT_EQ(t->HitTest(inRaise).kind, K::None);
    }
}

TEST_F(PokerTable, BlindAnswersAndWaitForBigBlindOnlyAtLargerTables) {
    using K = CPoker::HitKind;
    for (int seats : {2, 6}) {
        auto g = Deal(seats);
        g->m_Phase = 0;
        g->m_OfferFold = g->m_OfferBetRaise = g->m_OfferCallCheck = g->m_OfferAllIn = 0;
        g->m_OfferEnterBigBlind = 1;
        const CPoint wait(g->m_WaitBigBlindButtonPos.x + 10, g->m_WaitBigBlindButtonPos.y + 30);
        EXPECT_EQ(g->HitTest({g->m_BigBlindButtonPos.x + 10, g->m_BigBlindButtonPos.y + 10}).kind,
                  K::BigBlind);
        EXPECT_EQ(g->HitTest({g->m_SitOutButtonPos.x + 10, g->m_SitOutButtonPos.y + 10}).kind, K::SitOut);
        EXPECT_EQ(g->HitTest(wait).kind, seats > 2 ? K::WaitBigBlind : K::None);
        auto dc = Paint(*g);
        CMemoryDC console(g->m_PicStakePanel.m_Width, g->m_PicStakePanel.m_Height, kFelt);
        g->m_PicStakePanel.Show(&console, CRect(0, 0, console.Width(), console.Height()));
        EXPECT_EQ(dc->GetPixel(wait.x, wait.y) != console.GetPixel(wait.x - 444, wait.y - 340), seats > 2);
    }
}

TEST_F(PokerTable, FreeSeatsOfferTheSitButtonToAnUnseatedClient) {
    auto g = Deal(6);
    g->m_Online = true;
    g->m_Name[1] = "Me";
    g->m_JoinPending[4] = true;
    const auto at = [&](int s) { return CPoint(g->m_SeatPos[U(s)].x + 70, g->m_SeatPos[U(s)].y - 10); };
    EXPECT_EQ(g->HitTest(at(3)).kind, CPoker::HitKind::SitDown); // left and top are inside
    EXPECT_EQ(g->HitTest(at(3)).seat, 3);
    EXPECT_EQ(g->HitTest(at(4)).kind, CPoker::HitKind::None); // a person joins there
    EXPECT_EQ(g->HoverBeforeWatch(at(3)), CGameHost::HoverCursor::Hand);
    // The button is painted on the free seats only, and only for a client without a seat.
    auto dc = Paint(*g);
    EXPECT_NE(dc->GetPixel(at(3).x + 3, at(3).y + 3), kFelt);
    EXPECT_EQ(dc->GetPixel(at(4).x + 3, at(4).y + 3), kFelt);
    g->m_HasSeat = true;
    EXPECT_EQ(g->HitTest(at(3)).kind, CPoker::HitKind::None);
    dc = Paint(*g);
    EXPECT_EQ(dc->GetPixel(at(3).x + 3, at(3).y + 3), kFelt);
}

TEST_F(PokerTable, SliderStopsForBetsRaisesAndBuyIns) {
    auto g = Deal(2);
    auto stops = [&] { return g->m_SliderValues; };
    // Facing a bet of 4 at big blind 2 with 21 chips: raises of 2, 4, .., 16 and all 17.
    g->m_BigBlind = 2;
    g->m_HighestBet = 4;
    g->m_Bet[1] = 0;
    g->m_Stack[1] = 21;
    g->m_Pot = 0;
    g->m_OfferBetRaise = 2;
    g->BuildSliderStops(1, 1);
    EXPECT_EQ(stops(), (std::vector<double>{2, 4, 6, 8, 10, 12, 14, 16, 17}));
    EXPECT_EQ(g->m_SliderOffsets.back(), 227);
    EXPECT_EQ(g->m_SliderOffsets[1], 227 * 2 / 15);
    // A step that lands on the whole stack lists it twice.
    g->m_Stack[1] = 20;
    g->BuildSliderStops(1, 1);
    EXPECT_EQ(stops(), (std::vector<double>{2, 4, 6, 8, 10, 12, 14, 16, 16}));
    // A bet with less than a big blind: the whole stack, at the end of the track.
    g->m_OfferBetRaise = 1;
    g->m_HighestBet = 0;
    g->m_Stack[1] = 1.5f;
    g->BuildSliderStops(1, 1);
    EXPECT_EQ(stops(), (std::vector<double>{1.5}));
    EXPECT_EQ(g->m_SliderOffsets, (std::vector<int>{227}));
    // Half the pot, the pot and twice the pot where they fall between big blinds.
    g->m_BigBlind = 1;
    g->m_Stack[1] = 10;
    g->m_Pot = 2.5f;
    g->BuildSliderStops(1, 1);
    EXPECT_EQ(stops(), (std::vector<double>{1, 1.25, 2, 2.5, 3, 4, 5, 6, 7, 8, 9, 10, 10}));
    // Buy-ins from 100 to 200 big blinds, or to the whole account.
    g->m_MinBuyIn = 100;
    g->m_MaxBuyIn = 200;
    g->m_AccountChips[1] = 150.5f;
    g->BuildSliderStops(1, 2);
    ASSERT_EQ(g->m_SliderStepCount, 52);
    EXPECT_EQ(stops()[50], 150);
    EXPECT_EQ(stops().back(), 150.5);
    g->m_AccountChips[1] = 100000;
    g->BuildSliderStops(1, 2);
    EXPECT_EQ(g->m_SliderStepCount, 101);
    g->m_AccountChips[1] = 50;
    g->BuildSliderStops(1, 2);
    EXPECT_EQ(stops(), (std::vector<double>{100}));
    // A stake of nothing still ends.
    g->m_BigBlind = 0;
    g->m_AccountChips[1] = 500;
    g->BuildSliderStops(1, 2);
    EXPECT_EQ(stops(), (std::vector<double>{100}));
}

TEST_F(PokerTable, SliderStartsAtItsStopAndFollowsTheThumb) {
    auto g = Deal(2);
    g->m_BigBlind = 1;
    g->m_HighestBet = 0;
    g->m_Stack[1] = 10;
    g->m_Pot = 0;
    g->m_OfferBetRaise = 1;
    g->ResetSlider(1, 1); // stops 1 .. 10 (and 10 again) at 0, 25, 50, 75, 100, 126, .., 227
    EXPECT_EQ(g->m_SliderAmount, 1);
    EXPECT_EQ(g->m_SliderKnob, 0);
    // Press on the thumb, drag to halfway between the stops 5 (100) and 6 (126): the higher one.
    const CPoint track = g->m_SliderTrackPos;
    g->OnLButtonDown(CPoint(track.x + 3, track.y + 5));
    ASSERT_TRUE(g->m_SliderDragging);
    EXPECT_EQ(g->HoverAt(CPoint(0, 0)), CGameHost::HoverCursor::Grab);
    g->OnMouseMove(CPoint(track.x + 113, 300));
    EXPECT_EQ(g->m_SliderKnob, 113);
    EXPECT_EQ(g->m_SliderAmount, 6);
    g->OnMouseMove(CPoint(track.x + 112, 300));
    EXPECT_EQ(g->m_SliderAmount, 5);
    // The release snaps the thumb to the stop; plus and minus walk from there.
    g->OnLButtonUp(&host, CPoint(track.x + 113, 300));
    EXPECT_FALSE(g->m_SliderDragging);
    EXPECT_EQ(g->m_SliderKnob, 126);
    g->OnLButtonDown(CPoint(g->m_SliderRightPos.x + 5, g->m_SliderRightPos.y + 5));
    EXPECT_EQ(g->m_SliderAmount, 7);
    g->OnLButtonDown(CPoint(g->m_SliderLeftPos.x + 5, g->m_SliderLeftPos.y + 5));
    g->OnLButtonDown(CPoint(g->m_SliderLeftPos.x + 5, g->m_SliderLeftPos.y + 5));
    EXPECT_EQ(g->m_SliderAmount, 5);
    EXPECT_EQ(g->m_SliderKnob, 100);
    // Past the ends the thumb stays on the track.
    g->OnLButtonDown(CPoint(track.x + g->m_SliderKnob + 3, track.y + 5));
    g->OnMouseMove(CPoint(track.x + 900, 0));
    EXPECT_EQ(g->m_SliderKnob, 227);
    EXPECT_EQ(g->m_SliderAmount, 10);
    g->OnLButtonUp(&host, CPoint(track.x - 900, 0));
    EXPECT_EQ(g->m_SliderAmount, 1);

    // The buy-in before the first hand starts on the middle stop.
    g->m_Phase = -1;
    g->m_MinBuyIn = 100;
    g->m_MaxBuyIn = 200;
    g->m_AccountChips[1] = 1000;
    g->ResetSlider(1, 2);
    EXPECT_EQ(g->m_SliderAmount, 150);
    EXPECT_EQ(g->m_SliderKnob, g->m_SliderOffsets[50]);
    // Any other seat builds nothing.
    g->ResetSlider(2, 2);
    EXPECT_EQ(g->m_SliderAmount, 150);
}

TEST_F(PokerTable, AmountsSplitIntoChipColumns) {
    auto g = Deal(2);
    auto columns = [&](double amount, float bigBlind) {
        g->BuildChipPile(amount, 1, bigBlind);
        std::vector<std::vector<double>> out;
        for (const auto& column : g->m_ChipLayout[1]) {
            std::vector<double> chips;
            for (double c : column)
                if (c > 0) chips.push_back(c);
            if (!chips.empty()) out.push_back(chips);
        }
        return out;
    };
    using C = std::vector<std::vector<double>>;
    EXPECT_EQ(columns(2.37, 1), (C{{0.01, 0.01}, {0.05, 0.05}, {1, 1}, {0.25}}));
    EXPECT_EQ(columns(30, 1), (C{std::vector<double>(7, 1),
                                 std::vector<double>(6, 1),
                                 std::vector<double>(6, 1),
                                 std::vector<double>(6, 1),
                                 {5}}));
    EXPECT_TRUE(columns(0.004, 1).empty());
    // What no amount is shows nothing; a huge one at most seven columns of eight.
    EXPECT_TRUE(columns(std::nan(""), 1).empty());
    const C huge = columns(1e300, 0);
    EXPECT_LE(huge.size(), 7u);
    for (const auto& column : huge)
        EXPECT_LE(column.size(), 8u);
    // Eight values: the two smallest share a column, seven columns in all.
    const C eight = columns(1136.31, 1000);
    EXPECT_EQ(eight.size(), 7u);
    EXPECT_EQ(eight.front(), (std::vector<double>{0.01, 0.05}));
}

TEST_F(PokerTable, HandNamesAppearAfterTheShowdownForShownHands) {
    auto g = Deal(2);
    // Seat 1: a pair of aces with the board; seat 2 shows its cards.
    g->m_Phase = 10;
    g->m_OfferFold = g->m_OfferBetRaise = g->m_OfferCallCheck = g->m_OfferAllIn = 0;
    g->m_Bet.fill(0);
    const int cards1[8] = {0, 114, 214, 302, 305, 308, 411, 413};
    const int cards2[8] = {0, 103, 203, 302, 305, 308, 411, 413};
    for (int i = 1; i <= 7; ++i) {
        g->m_SeatCards[1][U(i)] = cards1[i];
        g->m_SeatCards[2][U(i)] = cards2[i];
    }
    const CPoint p1 = g->m_SeatPos[1], p2 = g->m_SeatPos[2];
    const CRect name1(p1.x - 7, p1.y - 73, p1.x + 95, p1.y - 45),
        name2(p2.x - 7, p2.y + 90, p2.x + 105, p2.y + 118);
    auto dc = Paint(*g);
    EXPECT_TRUE(Inked(*dc, name1));
    EXPECT_FALSE(Inked(*dc, name2)); // seat 2's cards are not shown yet
    g->m_CardShown[4] = true;
    dc = Paint(*g);
    EXPECT_TRUE(Inked(*dc, name2));
    dc->SavePng("poker-table-showdown.png");
    // Seat 1 mucked its name away; with one seat in play no name at all.
    g->m_ShowCards = false;
    host.painted.clear();
    dc = Paint(*g);
    EXPECT_FALSE(Inked(*dc, name1));
    // The strip it stood in is repainted, whatever operation hid it.
    bool repainted = false;
    for (const CRect& r : host.painted)
        repainted = repainted || (r.left <= name1.left && r.top <= name1.top && r.right >= name1.right &&
                                  r.bottom >= name1.bottom);
    EXPECT_TRUE(repainted);
    g->m_ShowCards = true;
    g->m_SeatState[2] = 1;
    dc = Paint(*g);
    EXPECT_FALSE(Inked(*dc, name1));
}

} // namespace
