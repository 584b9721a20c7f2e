// The Svara table's drawing and mouse input: the places of 2, 4, 6 and 10 seats, what a paint of a
// dealt table shows (faces, backs, undealt cards, the badges, the label's balloon), which button a
// click takes (strictly inside; the free seat's left and top edges inside), the amounts the
// betting buttons pass on, the bet slider's stops, its arrows and the knob's drag and snap, the
// chip piles an amount is split into, the flying pile's steps and landing, and the pot heap.
// Snapshots of the dealt tables are written beside the test program (svara-table-<seats>.png).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "games/svara/Svara.h"
#include "games/table/TableKit.h"
#include "platform/DC.h"
#include "platform/testkit/TestKit.h"
#include "tests/games/FakeGameHost.h"
#include "tests/games/TablePixels.h"
#include "tests/support/Index.h"

namespace {

// A table that notes the seat a watcher's click asks for.
class Probe : public CSvara {
public:
    int askedSeat = 0;
    void RequestBuyIn(int seat) override { askedSeat = seat; }
};

int InkedPixels(const CDC& dc, const CRect& r) {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (dc.GetPixel(x, y) != kFelt) ++n;
    return n;
}

std::vector<std::vector<double>> Columns(const svara::ChipPile& pile) {
    std::vector<std::vector<double>> out;
    for (const auto& column : pile) {
        std::vector<double> chips;
        for (double chip : column)
            if (chip > 0) chips.push_back(chip);
        if (!chips.empty()) out.push_back(chips);
    }
    return out;
}

std::vector<double> Repeat(double value, int count) {
    return std::vector<double>(U(count), value);
}

class SvaraTable : public ::testing::Test {
protected:
    void SetUp() override { testkit::ResetAll(); }

    // A local table of `seats` dealt without the flow: every seat plays and holds its three cards
    // at home (slot k holds card number k of the ordered deck), seat 1's face up, seat 1 on turn in
    // the open betting with nothing bet yet.
    std::unique_ptr<Probe> Deal(int seats) {
        auto g = std::make_unique<Probe>();
        g->SetView(&host);
        g->m_PlayerCount = seats;
        g->m_local = true;
        g->m_OpenCards = 0;
        g->m_SoundOn = 0;
        g->LayOutSeats();
        EXPECT_TRUE(table::LoadCardPictures(std::span<CPicture>(g->m_CardPicture).first(53), 2));
        g->m_slotPicture.fill(&g->m_CardPicture[0]);
        for (int k = 1; k <= svara::kDeck; ++k) {
            g->m_cardCode[U(k)] = svara::CardOfIndex(k);
            g->m_ItemPos[U(k)] = k <= 3 * seats ? g->m_itemTarget[U(k)] : g->m_itemTarget[0];
        }
        g->LinkCardPictures();
        for (int s = 1; s <= seats; ++s) {
            g->m_Name[U(s)] = s == 1 ? "Player1" : "Computer" + std::to_string(s);
            g->m_seatState[U(s)] = 3;
            g->m_controller[U(s)] = s == 1 ? 1 : 2;
            g->m_money[U(s)] = 500;
            g->m_paid[U(s)] = true;
            g->m_inHand[U(s)] = true;
            g->m_handValue[U(s)] = 20 + s;
        }
        g->m_faceUp[1] = g->m_faceUp[2] = g->m_faceUp[3] = true;
        g->m_dealer = seats;
        g->m_dealerShown = true;
        g->m_phase = 2;
        g->m_SeatOnTurn = 1;
        g->m_inHandCount = seats;
        return g;
    }

    static std::unique_ptr<CMemoryDC> Paint(CSvara& g) {
        auto dc = std::make_unique<CMemoryDC>(800, 600, kFelt);
        g.Draw(dc.get());
        return dc;
    }

    static CPoint Inside(CPoint corner) { return CPoint(corner.x + 5, corner.y + 5); }

    FakeGameHost host{"Svara"};
};

// ---- layout ------------------------------------------------------------------------------------

TEST_F(SvaraTable, SeatsSitAtTheirPlacesForEachTableSize) {
    struct Case {
        int seats, seat;
        CPoint panel, label, card, chip, betText;
    };
    const Case cases[] = {
        {2, 1, {346, 465}, {361, 400}, {343, 425}, {360, 371}, {360, 386}},
        {2, 2, {346, 27}, {346, 72}, {343, 33}, {377, 130}, {347, 142}},
        {4, 2, {30, 280}, {30, 215}, {27, 240}, {120, 240}, {159, 244}},
        {4, 3, {346, 27}, {346, 72}, {343, 33}, {377, 130}, {347, 142}},
        {4, 4, {680, 275}, {680, 230}, {677, 235}, {630, 240}, {628, 197}},
        {6, 3, {30, 40}, {30, 85}, {27, 46}, {120, 130}, {90, 142}},
        {6, 4, {346, 27}, {346, 72}, {343, 33}, {377, 130}, {347, 142}},
        {6, 5, {680, 40}, {680, 85}, {677, 46}, {650, 130}, {620, 142}},
        {6, 6, {680, 275}, {680, 230}, {677, 235}, {630, 240}, {628, 197}},
        {10, 3, {30, 452}, {30, 387}, {27, 412}, {120, 371}, {120, 386}},
        {10, 6, {188, 27}, {188, 72}, {185, 33}, {225, 130}, {195, 142}},
        {10, 8, {513, 27}, {513, 72}, {510, 33}, {528, 130}, {498, 142}},
        {10, 10, {680, 275}, {680, 230}, {677, 235}, {630, 240}, {628, 197}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.seats) + " seats, seat " + std::to_string(c.seat));
        auto g = Deal(c.seats);
        const auto s = U(c.seat);
        EXPECT_EQ(g->m_seatPos[s], c.panel);
        EXPECT_EQ(g->m_labelPos[s], c.label);
        EXPECT_EQ(g->m_itemTarget[U(3 * c.seat - 2)], c.card);
        EXPECT_EQ(g->m_itemTarget[U(3 * c.seat)], CPoint(c.card.x + 30, c.card.y));
        EXPECT_EQ(g->m_pileRest[s], c.chip);
        EXPECT_EQ(g->m_pileCurrent[s], c.chip);
        EXPECT_EQ(g->m_pileStackPoint[s], c.betText);
        EXPECT_EQ(g->m_NamePos[s], CPoint(c.panel.x, c.panel.y - 2));
    }
    auto g = Deal(6);
    EXPECT_EQ(g->m_itemTarget[0], CPoint(0, 70));
    EXPECT_EQ(g->m_pileRest[svara::kFlyingPile], CPoint(-500, -500));
    EXPECT_EQ(g->m_pileStackPoint[svara::kFlyingPile], CPoint(-500, -500));
}

// ---- painting ----------------------------------------------------------------------------------

TEST_F(SvaraTable, DealtTableShowsOwnFacesOtherBacksAndNothingOnTheDeck) {
    for (int seats : {2, 4, 6, 10}) {
        SCOPED_TRACE(std::to_string(seats) + " seats");
        auto g = Deal(seats);
        // One card of seat 2 lies on the deck's column: a card shows only once it has left the deck
        // point in both coordinates.
        g->m_ItemPos[5] = CPoint(0, 330);
        auto dc = Paint(*g);
        dc->SavePng("svara-table-" + std::to_string(seats) + ".png");

        CMemoryDC face(57, 80, kFelt), back(40, 56, kFelt);
        g->m_slotPicture[3]->Show(&face, CRect(0, 0, 57, 80));
        g->m_CardPicture[0].Show(&back, CRect(0, 0, 40, 56));
        // Seat 1's third card, on top of its others, face up at 57 x 80.
        const CPoint own = g->m_itemTarget[3];
        EXPECT_EQ(dc->GetPixel(own.x + 40, own.y + 20), face.GetPixel(40, 20));
        // Every other seat's top card is a 40 x 56 back: the third at the bottom, the sides and the
        // right, the first along the top, under no plate.
        for (int s = 2; s <= seats; ++s) {
            const int place = g->PlaceOfSeat(s);
            const bool top = place >= 5 && place <= 9;
            const CPoint at = g->m_itemTarget[U(top ? 3 * s - 2 : 3 * s)];
            const int dy = top ? 45 : 20;
            EXPECT_EQ(dc->GetPixel(at.x + 5, at.y + dy), back.GetPixel(5, dy)) << "seat " << s;
        }
        EXPECT_EQ(InkedPixels(*dc, CRect(0, 70, 20, 126)), 0); // the undealt cards (left of place 5's)
        EXPECT_EQ(InkedPixels(*dc, CRect(0, 330, 20, 386)), 0);
        // The dealer wears its button, the seat on turn the highlight.
        g->m_dealerShown = false;
        g->m_SeatOnTurn = 0;
        auto plain = Paint(*g);
        const CPoint dealer(g->m_seatPos[U(seats)].x + 78, g->m_seatPos[U(seats)].y + 3);
        int changed = 0;
        for (int y = dealer.y; y < dealer.y + 20; ++y)
            for (int x = dealer.x; x < dealer.x + 20; ++x)
                if (plain->GetPixel(x, y) != dc->GetPixel(x, y)) ++changed;
        EXPECT_GT(changed, 100);
        const CPoint plate = g->m_seatPos[1];
        EXPECT_NE(plain->GetPixel(plate.x + 50, plate.y - 2), dc->GetPixel(plate.x + 50, plate.y - 2));
    }
    // Other counts are not laid out for cards: none is painted.
    auto odd = Deal(3);
    EXPECT_EQ(InkedPixels(*Paint(*odd), CRect(343, 425, 400, 460)), 0);
}

TEST_F(SvaraTable, OpenCardsShowEveryFaceAndAWatcherSeesNoneOfSeatOne) {
    auto g = Deal(4);
    CMemoryDC face(57, 80, kFelt);
    const CPoint right = g->m_itemTarget[12]; // seat 4's third card, at the right
    g->m_slotPicture[12]->Show(&face, CRect(0, 0, 57, 80));
    g->m_OpenCards = 1;
    EXPECT_EQ(Paint(*g)->GetPixel(right.x + 50, right.y + 30), face.GetPixel(50, 30));

    // A watcher's seat 1 is the host's: its faces stay hidden until the cards are shown.
    g->m_OpenCards = 0;
    g->m_Watching = true;
    CMemoryDC back(40, 56, kFelt);
    g->m_CardPicture[0].Show(&back, CRect(0, 0, 40, 56));
    const CPoint own = g->m_itemTarget[3];
    EXPECT_EQ(Paint(*g)->GetPixel(own.x + 10, own.y + 20), back.GetPixel(10, 20));
    g->m_phase = 5;
    for (int k = 1; k <= 12; ++k)
        g->m_faceUp[U(k)] = true;
    CMemoryDC ownFace(57, 80, kFelt);
    g->m_slotPicture[3]->Show(&ownFace, CRect(0, 0, 57, 80));
    EXPECT_EQ(Paint(*g)->GetPixel(own.x + 40, own.y + 20), ownFace.GetPixel(40, 20));
}

TEST_F(SvaraTable, BadgesFollowThePhaseTheValuesAndTheWinners) {
    // Which badge (0 neutral, 1 win, 2 lose, 3 tie, -1 none) each of four seats shows.
    struct Case {
        const char* what;
        int phase;
        std::array<bool, 5> inHand;
        std::array<bool, 5> winner;
        int winners;
        std::array<int, 5> badge;
    };
    const Case cases[] = {
        {"open betting: only seat 1's own", 2, {false, true, true, true, true}, {}, 0, {0, 0, -1, -1, -1}},
        {"collecting, seat 1 folded", 3, {false, false, true, true, true}, {}, 0, {0, -1, -1, -1, -1}},
        {"the others folded to seat 1",
         6,
         {false, true, false, false, false},
         {false, true},
         1,
         {0, 1, -1, -1, -1}},
        {"seat 1 folded, one left",
         6,
         {false, false, true, false, false},
         {false, false, true},
         1,
         {0, -1, -1, -1, -1}},
        {"a sole winner",
         5,
         {false, true, true, false, true},
         {false, false, false, false, true},
         1,
         {0, 2, 2, -1, 1}},
        {"a svara of two",
         6,
         {false, true, true, true, false},
         {false, true, false, true},
         2,
         {0, 3, 2, 3, -1}},
        {"deciding: nothing yet", 4, {false, true, true, true, true}, {false, true}, 1, {0, -1, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto g = Deal(4);
        g->m_phase = c.phase;
        g->m_SeatOnTurn = 0;
        int left = 0;
        for (int s = 1; s <= 4; ++s) {
            g->m_inHand[U(s)] = c.inHand[U(s)];
            g->m_isWinner[U(s)] = c.winner[U(s)];
            if (c.inHand[U(s)]) ++left;
        }
        g->m_inHandCount = left;
        g->m_winnerCount = c.winners;
        auto dc = Paint(*g);
        for (int s = 1; s <= 4; ++s) {
            const CPoint at(g->m_seatPos[U(s)].x - 20, g->m_seatPos[U(s)].y + 5);
            const COLORREF seen = dc->GetPixel(at.x + 10, at.y + 17); // below the digits
            int shown = -1;
            for (int b = 0; b < 4; ++b) {
                CMemoryDC picture(20, 20, kFelt);
                g->m_picPoints[U(b)].Show(&picture, CRect(0, 0, 20, 20));
                if (picture.GetPixel(10, 17) == seen) shown = b;
            }
            EXPECT_EQ(shown, c.badge[U(s)]) << "seat " << s;
        }
    }
    // A seat without a value shows none.
    auto g = Deal(4);
    g->m_handValue[1] = 0;
    const CPoint at(g->m_seatPos[1].x - 20, g->m_seatPos[1].y + 5);
    EXPECT_EQ(Paint(*g)->GetPixel(at.x + 3, at.y + 10), kFelt);
}

TEST_F(SvaraTable, ActionLabelIsAWhiteBalloonAsWideAsItsText) {
    auto g = Deal(2);
    g->m_SeatOnTurn = 0;
    g->m_phase = 1;
    EXPECT_EQ(g->ActionLabelText(6, 12.5f), "Bet 12.50");
    EXPECT_EQ(g->ActionLabelText(8, 3), "Raise 3.00");
    EXPECT_EQ(g->ActionLabelText(3, 1), "Bet Blind 1.00");
    EXPECT_EQ(g->ActionLabelText(9, 1), "");
    // An empty text still draws the balloon, 21 pixels wide from the label point.
    for (int k = 4; k <= 6; ++k)
        g->m_cardCode[U(k)] = 0; // seat 2's cards lie where its balloon goes
    g->m_labelShown = true;
    g->m_labelSeat = 2;
    g->m_labelAction = 0;
    const CPoint l = g->m_labelPos[2];
    auto dc = Paint(*g);
    EXPECT_EQ(dc->GetPixel(l.x + 19, l.y + 9), RGB(255, 255, 255));
    EXPECT_EQ(dc->GetPixel(l.x + 23, l.y + 9), kFelt);
    // A longer text widens it by the text's width.
    g->m_labelAction = 7;
    auto wide = Paint(*g);
    EXPECT_NE(wide->GetPixel(l.x + 30, l.y + 9), kFelt);
    // Hidden, it is gone.
    g->m_labelShown = false;
    EXPECT_EQ(Paint(*g)->GetPixel(l.x + 19, l.y + 9), kFelt);
}

// ---- the buttons -------------------------------------------------------------------------------

TEST_F(SvaraTable, ButtonsTakeAClickOnlyStrictlyInside) {
    auto g = Deal(4);
    g->m_phase = 0;
    g->m_paid[1] = false;
    g->m_inHand[1] = false;
    const int w = g->m_picButton.m_Width, h = g->m_picButton.m_Height;
    ASSERT_GT(w, 2);
    // Each edge of "Pay Ante" at (453, 400): on it nothing, one pixel in the payment.
    for (CPoint edge : {CPoint(453, 410), CPoint(453 + w, 410), CPoint(460, 400), CPoint(460, 400 + h)}) {
        g->OnLButtonDown(edge);
        EXPECT_FALSE(g->m_paid[1]) << edge.x << "," << edge.y;
    }
    EXPECT_EQ(g->HoverBeforeCommon(CPoint(453, 410)), CGameHost::HoverCursor::None);
    EXPECT_EQ(g->HoverBeforeCommon(CPoint(454, 401)), CGameHost::HoverCursor::Hand);
    g->OnLButtonDown(CPoint(454, 401));
    EXPECT_TRUE(g->m_paid[1]);
    EXPECT_FLOAT_EQ(g->m_money[1], 499);
    EXPECT_EQ(g->m_labelAction, 1);
    // The ante flies from seat 1's first card straight to the pot; while it flies nothing is offered.
    EXPECT_TRUE(g->m_chipsMoving);
    EXPECT_EQ(g->m_chipsSeat, svara::kFlyingPile);
    EXPECT_EQ(g->m_pileCurrent[svara::kFlyingPile], g->m_itemTarget[1]);
    EXPECT_EQ(g->m_flightTarget, g->m_potPoint);
    EXPECT_EQ(Columns(g->m_chipPiles[svara::kFlyingPile]), (std::vector<std::vector<double>>{{1}}));
    EXPECT_TRUE(g->OfferedButtons().empty());
}

TEST_F(SvaraTable, AnteAndBlindButtonsAskForTheirTurnAndState) {
    struct Case {
        const char* what;
        int phase;
        float blind, money;
        bool paid, moving, watching;
        int state;
        std::vector<CSvara::ButtonKind> offered;
    };
    using K = CSvara::ButtonKind;
    const Case cases[] = {
        {"ante turn", 0, 0, 500, false, false, false, 3, {K::PayAnte, K::SitOut}},
        {"ante paid", 0, 0, 500, true, false, false, 3, {}},
        {"no more than the ante", 0, 0, 1, false, false, false, 3, {}},
        {"a card in the air", 0, 0, 500, false, true, false, 3, {}},
        {"a watcher", 0, 0, 500, false, false, true, 3, {}},
        {"sitting out", 0, 0, 500, false, false, false, 1, {K::ImBack}},
        {"first blind", 1, 0, 500, true, false, false, 3, {K::BetBlind, K::NoBlind}},
        {"doubling", 1, 2, 500, true, false, false, 3, {K::DoubleBlind, K::NoDouble}},
        {"a blind of 0.001", 1, 0.001f, 500, true, false, false, 3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto g = Deal(4);
        g->m_phase = c.phase;
        g->m_blind = c.blind;
        g->m_money[1] = c.money;
        g->m_paid[1] = c.paid;
        g->m_Moving = c.moving;
        g->m_Watching = c.watching;
        g->m_seatState[1] = c.state;
        std::vector<CSvara::ButtonKind> kinds;
        for (const auto& b : g->OfferedButtons())
            kinds.push_back(b.kind);
        EXPECT_EQ(kinds, c.offered);
    }
}

TEST_F(SvaraTable, BettingButtonsFollowTheAmountToMatch) {
    using K = CSvara::ButtonKind;
    struct Offer {
        K kind;
        CPoint at;
        float amount;
        const char* caption;
    };
    struct Case {
        const char* what;
        float toCall, blind, money, bet;
        int raises;
        std::vector<Offer> offered;
    };
    // The slider shows 7 throughout.
    const Case cases[] = {
        {"opening", 0, 0, 500, 0, 0, {{K::Bet, {453, 390}, 7, "Bet 7.00"}, {K::Fold, {607, 390}, 0, "Fold"}}},
        {"opening short of the minimum bet: what the seat holds",
         0,
         0,
         0.5f,
         0,
         0,
         {{K::Bet, {453, 390}, 0.5f, "Bet 0.50"}, {K::Fold, {607, 390}, 0, "Fold"}}},
        {"raising the blind",
         2,
         2,
         10,
         0,
         0,
         {{K::RaiseBlind, {453, 390}, 7, "Raise 7.00"}, {K::Fold, {607, 390}, 0, "Fold"}}},
        {"raising the blind with 3 chips: the raise they pay for",
         2,
         2,
         3,
         0,
         0,
         {{K::RaiseBlind, {453, 390}, 1, "Raise 1.00"}, {K::Fold, {607, 390}, 0, "Fold"}}},
        {"between the blind and its double: nothing", 3, 2, 500, 0, 0, {}},
        {"answering a bet",
         8,
         2,
         500,
         2,
         1,
         {{K::Raise, {453, 360}, 7, "Raise 7.00"},
          {K::Call, {530, 405}, 0, "Call 6.00"},
          {K::Fold, {607, 360}, 0, "Fold"}}},
        {"three actions made: call or fold",
         8,
         2,
         500,
         2,
         3,
         {{K::Call, {453, 390}, 0, "Call 6.00"}, {K::Fold, {607, 390}, 0, "Fold"}}},
        {"at the limit",
         100,
         2,
         500,
         50,
         1,
         {{K::Call, {453, 390}, 0, "Call 50.00"}, {K::Fold, {607, 390}, 0, "Fold"}}},
        {"short of the call: the call takes what is left",
         40,
         2,
         10,
         2,
         1,
         {{K::Call, {453, 390}, 0, "Call 10.00"}, {K::Fold, {607, 390}, 0, "Fold"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto g = Deal(4);
        g->m_toCall = c.toCall;
        g->m_blind = c.blind;
        g->m_money[1] = c.money;
        g->m_bet[1] = c.bet;
        g->m_raises[1] = c.raises;
        g->m_sliderAmount = 7;
        const auto offered = g->OfferedButtons();
        ASSERT_EQ(offered.size(), c.offered.size());
        for (std::size_t i = 0; i < offered.size(); ++i) {
            EXPECT_EQ(offered[i].kind, c.offered[i].kind);
            EXPECT_EQ(offered[i].at, c.offered[i].at);
            EXPECT_FLOAT_EQ(offered[i].amount, c.offered[i].amount);
            EXPECT_EQ(offered[i].caption, c.offered[i].caption);
        }
    }
    // Fold is red; a click on it folds seat 1, one on the main button calls.
    auto g = Deal(4);
    g->m_toCall = 8;
    g->m_blind = 2;
    g->m_raises[1] = 3;
    EXPECT_EQ(g->OfferedButtons()[1].picture, &g->m_picButtonRed);
    g->OnLButtonDown(Inside(g->m_btnMain));
    EXPECT_FLOAT_EQ(g->m_bet[1], 8);
    EXPECT_EQ(g->m_labelAction, 7);
    EXPECT_EQ(g->m_flightTarget, g->m_pileRest[1]); // a bet flies to the seat's own spot
    EXPECT_NE(g->m_SeatOnTurn, 1);
    auto f = Deal(4);
    f->OnLButtonDown(Inside(f->m_btnFold));
    EXPECT_FALSE(f->m_inHand[1]);
    EXPECT_EQ(f->m_labelAction, 5);
}

TEST_F(SvaraTable, FreeSeatsStartAndTheChatBubblesOnline) {
    auto g = Deal(4);
    g->m_Online = true;
    g->m_Watching = true;
    g->m_phase = 2;
    g->m_Name[2] = "Someone";   // a person holds seat 2; seats 3 and 4 are free
    g->m_seatChanged[4] = true; // and somebody took seat 4 already
    g->m_ChatText[2] = "hello";
    const CPoint sit(g->m_seatPos[3].x + 70, g->m_seatPos[3].y - 10);
    const int w = g->m_picSit.m_Width, h = g->m_picSit.m_Height;
    // Right and bottom edges outside, left and top inside.
    g->OnLButtonDown(CPoint(sit.x + w, sit.y + 1));
    g->OnLButtonDown(CPoint(sit.x + 1, sit.y + h));
    EXPECT_EQ(g->askedSeat, 0);
    EXPECT_TRUE(g->m_ChatText[2].empty()); // any click clears every bubble
    EXPECT_EQ(g->HoverBeforeCommon(sit), CGameHost::HoverCursor::Hand);
    g->OnLButtonDown(sit);
    EXPECT_EQ(g->askedSeat, 3);
    g->askedSeat = 0;
    const CPoint taken(g->m_seatPos[4].x + 71, g->m_seatPos[4].y - 9);
    g->OnLButtonDown(taken);
    const CPoint person(g->m_seatPos[2].x + 71, g->m_seatPos[2].y - 9);
    g->OnLButtonDown(person);
    EXPECT_EQ(g->askedSeat, 0);
    // A seated client asks for nothing; a local table keeps its bubbles.
    g->m_seated = true;
    g->OnLButtonDown(sit);
    EXPECT_EQ(g->askedSeat, 0);
    auto local = Deal(4);
    local->m_ChatText[2] = "hello";
    local->OnLButtonDown(CPoint(5, 5));
    EXPECT_EQ(local->m_ChatText[2], "hello");

    // The host starts a waiting table; seat 1 sitting out is brought back there instead.
    auto table = Deal(4);
    table->m_Online = true;
    table->m_TableCreator = true;
    table->m_stakesSet = true;
    table->m_phase = -1;
    table->m_SeatOnTurn = 0;
    table->m_seatState[1] = 1;
    const auto starts = [this] { return std::count(host.sent.begin(), host.sent.end(), "F"); };
    table->OnLButtonDown(Inside(table->m_btnBack));
    EXPECT_EQ(starts(), 0);
    EXPECT_NE(table->m_seatState[1], 1);
    EXPECT_EQ(host.sent.back(), "$|h"); // the others hear that seat 1 is back
    table->OnLButtonDown(Inside(table->m_btnBack));
    EXPECT_EQ(starts(), 1);
}

// ---- the slider --------------------------------------------------------------------------------

TEST_F(SvaraTable, SliderStopsRunInStakesToTheLowerEnd) {
    struct Case {
        const char* what;
        float stake, money, bet, toCall, blind;
        bool blindStage;
        std::vector<double> first;
        double last;
        int count;
        std::vector<int> positions; // the first few
    };
    const Case cases[] = {
        {"opening bet with 37.5 chips", 1, 37.5f, 0, 0, 0, false, {1, 2, 3}, 37.5, 38, {0, 6, 12}},
        {"raising a blind of 4", 1, 300, 0, 4, 4, false, {4, 5, 6}, 96, 93, {0, 2, 4}},
        {"answering a bet of 10", 1, 300, 2, 10, 2, false, {1, 2}, 90, 90, {0, 2}},
        {"the blind stage at a stake of 0.10",
         0.1f,
         500,
         0,
         0,
         0,
         true,
         {0.1, 0.2, 0.3},
         1.0,
         10,
         {0, 25, 50}},
        {"a seat with exactly the first stop", 1, 1, 0, 0, 0, false, {1}, 1, 1, {227}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto g = Deal(2);
        g->m_baseStake = g->m_minBet = g->m_blindUnit = c.stake;
        g->m_buyIn = 100 * c.stake;
        g->m_money[1] = c.money;
        g->m_bet[1] = c.bet;
        g->m_toCall = c.toCall;
        g->m_blind = c.blind;
        if (c.blindStage)
            g->SetupBlindSlider(1);
        else
            g->SetupRaiseSlider(1);
        ASSERT_EQ(g->m_sliderSteps, c.count);
        ASSERT_EQ(static_cast<int>(g->m_sliderStops.size()), c.count);
        for (std::size_t i = 0; i < c.first.size(); ++i)
            EXPECT_NEAR(g->m_sliderStops[i].first, c.first[i], 1e-5);
        for (std::size_t i = 0; i < c.positions.size(); ++i)
            EXPECT_EQ(g->m_sliderStops[i].second, c.positions[i]);
        EXPECT_NEAR(g->m_sliderStops.back().first, c.last, 1e-4);
        EXPECT_EQ(g->m_sliderStops.back().second, 227);
        EXPECT_TRUE(g->m_sliderShown);
        EXPECT_EQ(g->m_sliderKnob, 0);
        EXPECT_FLOAT_EQ(g->m_sliderAmount, static_cast<float>(c.first[0]));
    }
}

TEST_F(SvaraTable, ArrowsStepOneStopAndTheKnobSnapsToTheNearest) {
    auto g = Deal(2);
    g->m_money[1] = 5;
    g->SetupRaiseSlider(1); // stops 1..5 at 0, 56, 113, 170, 227
    ASSERT_EQ(g->m_sliderSteps, 5);
    EXPECT_EQ(g->m_sliderStops[1].second, 56);
    EXPECT_EQ(g->m_sliderStops[3].second, 170);
    // The track and the knob are painted with the arrows.
    const CPoint track(g->m_sliderPos.x + 120, g->m_sliderPos.y + 5),
        knob(g->m_knobPos.x + 5, g->m_knobPos.y + 10);
    auto shown = Paint(*g);
    g->m_sliderShown = false;
    auto hidden = Paint(*g);
    EXPECT_NE(shown->GetPixel(track.x, track.y), hidden->GetPixel(track.x, track.y));
    EXPECT_NE(shown->GetPixel(knob.x, knob.y), hidden->GetPixel(knob.x, knob.y));
    g->m_sliderShown = true;

    g->OnLButtonDown(Inside(g->m_sliderRightPos));
    EXPECT_FLOAT_EQ(g->m_sliderAmount, 2);
    EXPECT_EQ(g->m_sliderKnob, 56);
    for (int k = 0; k < 6; ++k)
        g->SliderStepUp();
    EXPECT_FLOAT_EQ(g->m_sliderAmount, 5); // the last stop keeps
    EXPECT_EQ(g->m_sliderKnob, 227);
    g->OnLButtonDown(Inside(g->m_sliderLeftPos));
    EXPECT_FLOAT_EQ(g->m_sliderAmount, 4);

    // Press on the knob, drag, release.
    struct Drag {
        int releaseX;
        int whileDragging; // the knob follows the mouse
        int snapped;
        float amount;
    };
    const Drag drags[] = {
        {488 + 28, 28, 56, 2}, // equal distance goes to the higher stop
        {488 + 85, 85, 113, 3}, {488 + 27, 27, 0, 1}, {100, 0, 0, 1}, // left of the track: the first stop
        {790, 227, 227, 5},                                           // beyond its end: the last
    };
    for (const Drag& d : drags) {
        SCOPED_TRACE(d.releaseX);
        const CPoint knob(g->m_knobPos.x + g->m_sliderKnob + 2, g->m_knobPos.y + 5);
        EXPECT_EQ(g->HoverBeforeCommon(knob), CGameHost::HoverCursor::Grab);
        g->OnLButtonDown(knob);
        ASSERT_TRUE(g->m_sliderDrag);
        g->OnMouseMove(CPoint(d.releaseX, 300));
        EXPECT_EQ(g->m_sliderKnob, d.whileDragging);
        EXPECT_FLOAT_EQ(g->m_sliderAmount, d.amount);
        g->OnLButtonUp(&host, CPoint(d.releaseX, 300));
        EXPECT_FALSE(g->m_sliderDrag);
        EXPECT_EQ(g->m_sliderKnob, d.snapped);
        EXPECT_FLOAT_EQ(g->m_sliderAmount, d.amount);
    }
    // A move or release without a press does nothing.
    g->OnMouseMove(CPoint(600, 300));
    g->OnLButtonUp(&host, CPoint(600, 300));
    EXPECT_EQ(g->m_sliderKnob, 227);
    // The bet button shows the slider's amount.
    EXPECT_EQ(g->OfferedButtons()[2].caption, "Bet 5.00");
}

// ---- chips -------------------------------------------------------------------------------------

TEST_F(SvaraTable, AmountsSplitIntoColumnsTallestFirst) {
    using Cols = std::vector<std::vector<double>>;
    struct Case {
        double amount;
        float unit;
        Cols columns;
    };
    const Case cases[] = {
        {37.75, 37.75f, {Repeat(0.25, 3), Repeat(1, 2), Repeat(5, 2), Repeat(25, 1)}},
        // Five piles wanted: the chips break down until 22 of 1 and 12 of 0.25 make them.
        {25, 1, {Repeat(1, 8), Repeat(1, 7), Repeat(1, 7), Repeat(0.25, 6), Repeat(0.25, 6)}},
        // The remainder after the quarters lies just below 0.05.
        {37.80, 37.80f, {Repeat(0.01, 5), Repeat(0.25, 3), Repeat(1, 2), Repeat(5, 2), Repeat(25, 1)}},
        {0.50,
         0.01f,
         {Repeat(0.01, 8), Repeat(0.01, 8), Repeat(0.01, 8), Repeat(0.01, 7), Repeat(0.01, 7),
          Repeat(0.01, 7), Repeat(0.05, 1)}},
        {1631631.31,
         1631631.31f,
         {{0.01, 0.05}, {0.25, 1}, {5, 25}, {100, 500}, {1000, 5000}, {25000, 100000}, {500000, 1000000}}},
        {1e8, 1, {}}, // a hundred chips of a million are not shown
        // Broken down to cents it still makes only two piles of the three wanted.
        {0.09, 0.01f, {Repeat(0.01, 5), Repeat(0.01, 4)}},
        {-5, 1, {}},
        {0, 1, {}},
    };
    auto g = Deal(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        svara::ChipPile pile;
        pile[0][0] = 99; // filled anew
        g->SplitIntoChips(c.amount, pile, c.unit);
        EXPECT_EQ(Columns(pile), c.columns);
    }
    int counts[15] = {};
    counts[4] = 9;  // 9 chips of 1: two piles
    counts[1] = 16; // 16 of 0.01: two
    EXPECT_EQ(CSvara::CountChipPiles(counts), 4);
    CSvara::BreakLargestChip(counts);
    EXPECT_EQ(counts[4], 8);
    EXPECT_EQ(counts[3], 4);
    int cents[15] = {};
    cents[1] = 3;
    CSvara::BreakLargestChip(cents); // nothing smaller to break into
    EXPECT_EQ(cents[1], 3);
}

TEST_F(SvaraTable, FlyingPileStepsTowardsItsTargetAndLandsWithinOneStep) {
    auto g = Deal(4);
    g->m_AnimationStep = 80;
    g->m_pileCurrent[svara::kFlyingPile] = CPoint(100, 100);
    g->StartChipFlight(CPoint(100, 100), CPoint(400, 190), svara::kFlyingPile);
    EXPECT_FLOAT_EQ(g->m_flightStepX, 24);
    EXPECT_FLOAT_EQ(g->m_flightStepY, 7.2f);
    g->StartChipFlight(CPoint(100, 100), CPoint(100, 40), svara::kFlyingPile);
    EXPECT_FLOAT_EQ(g->m_flightStepX, 0);
    EXPECT_FLOAT_EQ(g->m_flightStepY, -24);

    // A pile 24 short of the target after its step lands, one 25 short flies on.
    for (int shortBy : {24, 25}) {
        SCOPED_TRACE(shortBy);
        g->m_pileCurrent[svara::kFlyingPile] = CPoint(100, 300);
        g->StartChipFlight(CPoint(100, 300), CPoint(100 + 24 + shortBy, 300), svara::kFlyingPile);
        g->StepChipFlight();
        EXPECT_EQ(g->m_chipsMoving, shortBy == 25);
        EXPECT_EQ(g->m_pileCurrent[svara::kFlyingPile],
                  shortBy == 25 ? CPoint(124, 300) : CPoint(-500, -500));
    }
    // At "Speed[1]" 15 the chip step is 4 pixels.
    g->m_AnimationStep = 15;
    g->m_pileCurrent[svara::kFlyingPile] = CPoint(0, 0);
    g->StartChipFlight(CPoint(0, 0), CPoint(100, 0), svara::kFlyingPile);
    EXPECT_FLOAT_EQ(g->m_flightStepX, 4);

    // On landing the bet piles of the last actor and the seat on turn are built from their bets.
    g->m_AnimationStep = 80;
    g->m_lastActor = 2;
    g->m_SeatOnTurn = 3;
    g->m_bet[2] = 6;
    g->m_bet[3] = 0;
    g->m_chipPiles[3][0][0] = 1;
    g->m_pileCurrent[svara::kFlyingPile] = CPoint(236, 371);
    g->StartChipFlight(CPoint(236, 371), CPoint(240, 371), svara::kFlyingPile);
    g->StepChipFlight();
    EXPECT_FALSE(g->m_chipsMoving);
    EXPECT_EQ(Columns(g->m_chipPiles[2]), (std::vector<std::vector<double>>{Repeat(1, 1), Repeat(5, 1)}));
    EXPECT_TRUE(Columns(g->m_chipPiles[3]).empty());
}

TEST_F(SvaraTable, PotHeapTakesPilesAndGivesAShareOfItsChips) {
    auto g = Deal(4);
    // A payout of 30 from a pot of 90 shown by 12 chips takes the last four.
    for (int i = 0; i < 12; ++i)
        g->m_potChips[U(i)] = 5;
    g->m_pot = 90;
    g->PayWinner(30, 2);
    int left = 0;
    for (double chip : g->m_potChips)
        if (chip > 0) ++left;
    EXPECT_EQ(left, 8);
    EXPECT_EQ(g->m_potChips[7], 5);
    EXPECT_EQ(g->m_potChips[8], 0);
    EXPECT_TRUE(g->m_chipsMoving);
    EXPECT_EQ(g->m_flightTarget, g->m_itemTarget[5]); // seat 2's second card
    EXPECT_EQ(g->m_pileCurrent[svara::kFlyingPile], g->m_potPoint);
    // An empty pot total gives away what it shows.
    g->m_pot = 0;
    g->PayWinner(0, 0);
    for (double chip : g->m_potChips)
        EXPECT_EQ(chip, 0);
    EXPECT_EQ(g->m_flightTarget, CPoint(100, 100));

    // A pile of 56 chips into a heap of 290: ten fill it, the rest replace chips among 199..298.
    g->m_potChips.fill(0);
    for (int i = 0; i < 290; ++i)
        g->m_potChips[U(i)] = 1;
    for (auto& column : g->m_chipPiles[svara::kFlyingPile])
        column.fill(5);
    g->MovePileToPot(svara::kFlyingPile);
    EXPECT_TRUE(Columns(g->m_chipPiles[svara::kFlyingPile]).empty());
    int fives = 0;
    for (int i = 0; i < svara::kPotChips; ++i) {
        if (g->m_potChips[U(i)] == 5) ++fives;
        EXPECT_GT(g->m_potChips[U(i)], 0);
        if (i < 199) {
            EXPECT_EQ(g->m_potChips[U(i)], 1);
        }
    }
    EXPECT_GE(fives, 10);
    for (int i = 290; i < 300; ++i)
        EXPECT_EQ(g->m_potChips[U(i)], 5);
    // Every chip lies in its spread around the pot point.
    for (int i = 0; i < svara::kPotChips; ++i) {
        const int r = i < 10 ? 20 : i < 26 ? 30 : i < 50 ? 40 : i < 100 ? 50 : i < 200 ? 60 : 70;
        const CPoint p = g->m_potChipPos[U(i)];
        EXPECT_TRUE(p.x >= 340 - 30 && p.x < 340 - 30 + r && p.y >= 190 + 34 && p.y < 190 + 34 + r) << i;
    }
}

} // namespace
