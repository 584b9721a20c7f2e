// The Black Jack table's drawing and controls: which controls each state offers and that the paint
// shows exactly those, the strict hit test, the slider's stops, arrows, knob drag and snap, the chip
// stacks' columns, the hand-value badges with the two-total divider, the action label, and
// offscreen paints of a dealt table and of a split hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/Random.h"
#include "games/blackjack/BlackJack.h"
#include "games/drawpoker/DrawPoker.h"
#include "platform/DC.h"
#include "platform/System.h"
#include "platform/testkit/TestKit.h"
#include "tests/games/FakeGameHost.h"
#include "tests/games/TablePixels.h"
#include "tests/support/Index.h"

namespace {

using Control = CBlackJack::Control;
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
// Where the controls stand: the panel from x 450 (seat 1's badges end before it) to its right end.
constexpr CRect kControlArea{450, 419, 766, 511};

int Code(const std::string& card) {
    // "Ts" style: rank then suit (c d h s = 1..4).
    const std::string ranks = "23456789TJQKA";
    const std::string suits = "cdhs";
    return static_cast<int>(suits.find(card[1]) + 1) * 100 + static_cast<int>(ranks.find(card[0])) + 2;
}

const char* Name(Control c) {
    switch (c) {
    case Control::SliderRight:
        return "Right";
    case Control::SliderLeft:
        return "Left";
    case Control::Knob:
        return "Knob";
    case Control::Bet:
        return "Bet";
    case Control::SitOut:
        return "SitOut";
    case Control::ImBack:
        return "ImBack";
    case Control::PayInsurance:
        return "PayInsurance";
    case Control::Pass:
        return "Pass";
    case Control::Hit:
        return "Hit";
    case Control::Stand:
        return "Stand";
    case Control::Double:
        return "Double";
    case Control::Split:
        return "Split";
    case Control::None:
        break;
    }
    return "";
}

class BlackJackDraw : public ::testing::Test {
public:
    void SetUp() override {
        testkit::ResetAll();
        rnd::Seed(7);
        g = std::make_unique<CBlackJack>();
        g->SetView(&host);
        g->StartLocalGame(4);
        g->m_Red[0] = 0;
        g->m_Green[0] = 128;
        g->m_Blue[0] = 0;
    }

    // Seat 1 on turn in the betting round with `money`, nothing moving.
    void Betting(float money) {
        g->m_Phase = 0;
        g->m_SeatOnTurn = 1;
        g->m_seatState[1] = 3;
        g->m_money[1] = money;
        g->m_hasBet[1] = false;
        g->ResetBetSlider(1);
    }

    // Gives a hand its cards, lying at their places, and values it.
    void Deal(int seat, int hand, const std::vector<std::string>& cards) {
        g->m_cardCount[U(seat)][U(hand)] = static_cast<int>(cards.size());
        for (std::size_t i = 0; i < cards.size(); ++i)
            g->m_cards[U(seat)][U(hand)][i] = Code(cards[i]);
        g->LayoutHand(seat, hand);
        for (std::size_t i = 0; i < cards.size(); ++i)
            g->m_cardPoint[U(seat)][U(hand)][i] = g->m_cardTarget[U(seat)][U(hand)][i];
        g->m_handTotal[U(seat)][U(hand)] = CBlackJack::HandValue(
            g->m_cards[U(seat)][U(hand)].data(), static_cast<int>(cards.size()), false, false);
    }

    void Stake(int seat, int slot, int spot, float amount) {
        g->m_stakes[U(seat)][U(slot)] = amount;
        CBlackJack::BuildChipStack(amount, g->m_chipStack[U(seat)][U(slot)], g->m_betUnit);
        g->m_stackPoint[U(seat)][U(slot)] = g->m_spotPoint[U(seat)][U(spot)];
        g->m_inRound[U(seat)] = true;
    }

    // Seat 1 on turn in the players' turns with this first hand against a dealer's six.
    void Playing(const std::vector<std::string>& cards) {
        g->m_Phase = 2;
        g->m_SeatOnTurn = 1;
        g->m_seatState[1] = 3;
        g->m_currentHand = 0;
        Stake(1, 0, 0, 10);
        Deal(1, 0, cards);
        Deal(0, 0, {"6h"});
    }

    std::unique_ptr<CMemoryDC> Paint() {
        auto dc = std::make_unique<CMemoryDC>(800, 600, kFelt);
        g->Draw(dc.get());
        return dc;
    }

    // Every control a point of the panel finds, by name, in the order of the enum.
    std::string Offered() const {
        std::set<Control> found;
        for (int y = kControlArea.top; y < kControlArea.bottom; ++y)
            for (int x = 440; x < kControlArea.right; ++x)
                found.insert(g->ControlAt(CPoint(x, y)));
        std::string out;
        for (Control c : found)
            if (c != Control::None) out += std::string(out.empty() ? "" : " ") + Name(c);
        return out;
    }

    FakeGameHost host{"BJ"};
    std::unique_ptr<CBlackJack> g;
};

bool SameRect(const CDC& a, const CDC& b, const CRect& r) {
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (a.GetPixel(x, y) != b.GetPixel(x, y)) return false;
    return true;
}

int CountColour(const CDC& dc, const CRect& r, COLORREF c) {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (dc.GetPixel(x, y) == c) ++n;
    return n;
}

int CountDark(const CDC& dc, const CRect& r) {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            const COLORREF c = dc.GetPixel(x, y);
            if (GetRValue(c) < 60 && GetGValue(c) < 60 && GetBValue(c) < 60) ++n;
        }
    return n;
}

// Text drawn in white: its pixels are light on every channel.
int CountLight(const CDC& dc, const CRect& r) {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            const COLORREF c = dc.GetPixel(x, y);
            if (GetRValue(c) > 200 && GetGValue(c) > 200 && GetBValue(c) > 200) ++n;
        }
    return n;
}

// ---- the controls -------------------------------------------------------------------------------

TEST_F(BlackJackDraw, EachStateOffersItsControlsAndThePaintShowsExactlyThose) {
    struct Row {
        const char* state;
        std::function<void(BlackJackDraw&)> set;
        const char* offered;
        // Where the buttons stand (their top-left corners), in the order of the offered names.
        std::vector<CPoint> at;
    };
    auto play = [](std::vector<std::string> cards) {
        return [cards](BlackJackDraw& t) { t.Playing(cards); };
    };
    const Row rows[] = {
        {"betting",
         [](BlackJackDraw& t) { t.Betting(1000); },
         "Right Left Knob Bet SitOut",
         {{453, 425}, {607, 425}}},
        {"betting with one stop",
         [](BlackJackDraw& t) { t.Betting(1.5f); },
         "Bet SitOut",
         {{453, 425}, {607, 425}}},
        {"betting while chips fly",
         [](BlackJackDraw& t) {
             t.Betting(1000);
             t.g->m_chipsInFlight = true;
         },
         "",
         {}},
        {"a computer bets",
         [](BlackJackDraw& t) {
             t.Betting(1000);
             t.g->m_SeatOnTurn = 2;
         },
         "",
         {}},
        {"sitting out in the players' turns",
         [](BlackJackDraw& t) {
             t.g->m_Phase = 2;
             t.g->m_SeatOnTurn = 3;
             t.g->m_seatState[1] = 1;
         },
         "ImBack",
         {{530, 440}}},
        {"insurance",
         [](BlackJackDraw& t) {
             t.Playing({"Ts", "9d"});
             t.g->m_Phase = 1;
             t.g->m_cards[0][0][0] = Code("Ah");
         },
         "PayInsurance Pass",
         {{453, 440}, {607, 440}}},
        {"insurance without a stake",
         [](BlackJackDraw& t) {
             t.g->m_Phase = 1;
             t.g->m_SeatOnTurn = 1;
             t.g->m_inRound[1] = false;
         },
         "",
         {}},
        {"hard sixteen", play({"Ts", "6d"}), "Hit Stand", {{453, 440}, {607, 440}}},
        {"ten to double", play({"6s", "4d"}), "Hit Stand Double", {{453, 425}, {607, 425}, {530, 460}}},
        {"eights to split", play({"8s", "8d"}), "Hit Stand Split", {{453, 425}, {607, 425}, {530, 460}}},
        {"fives to double or split",
         play({"5s", "5d"}),
         "Hit Stand Double Split",
         {{453, 425}, {607, 425}, {453, 460}, {607, 460}}},
        {"a hit's card in flight",
         [](BlackJackDraw& t) {
             t.Playing({"Ts", "2d"});
             t.g->m_hitPending = true;
             t.g->m_Moving = true;
         },
         "",
         {}},
        {"a hit's card landed, its step not yet run",
         [](BlackJackDraw& t) {
             t.Playing({"Ts", "2d"});
             t.g->m_hitPending = true;
         },
         "",
         {}},
        {"the deal runs",
         [](BlackJackDraw& t) {
             t.Playing({"Ts", "6d"});
             t.g->m_dealing = true;
         },
         "",
         {}},
    };
    for (const Row& r : rows) {
        SetUp();
        SCOPED_TRACE(r.state);
        r.set(*this);
        EXPECT_EQ(Offered(), r.offered);

        // The buttons stand at their places: hit just inside two corners, and the cursor is the hand.
        const CSize size = g->ButtonSize();
        std::vector<std::string> names;
        for (Control c : {Control::Bet, Control::SitOut, Control::ImBack, Control::PayInsurance,
                          Control::Pass, Control::Hit, Control::Stand, Control::Double, Control::Split})
            if (std::string(r.offered).find(Name(c)) != std::string::npos) names.push_back(Name(c));
        ASSERT_EQ(names.size(), r.at.size());
        for (std::size_t i = 0; i < names.size(); ++i) {
            const CPoint a = r.at[i];
            EXPECT_STREQ(Name(g->ControlAt(CPoint(a.x + 1, a.y + 1))), names[i].c_str())
                << "at " << a.x << "," << a.y;
            EXPECT_STREQ(Name(g->ControlAt(CPoint(a.x + size.cx - 1, a.y + size.cy - 1))), names[i].c_str());
            EXPECT_EQ(g->HoverAt(CPoint(a.x + size.cx / 2, a.y + size.cy / 2)), CGameHost::HoverCursor::Hand);
        }
        EXPECT_EQ(g->HoverAt(CPoint(200, 200)), CGameHost::HoverCursor::None);

        // Against a paint with no control: the pixels that differ lie on the offered controls (the
        // slider's track with them), and every offered button shows.
        auto shown = Paint();
        const int turn = g->m_SeatOnTurn, state = g->m_seatState[1];
        g->m_SeatOnTurn = 2;
        g->m_seatState[1] = 3;
        auto bare = Paint();
        g->m_SeatOnTurn = turn;
        g->m_seatState[1] = state;
        int stray = 0;
        const bool slider = std::string(r.offered).find("Knob") != std::string::npos;
        const CRect track(485, 474, 485 + g->m_sliderPicture.m_Width, 474 + g->m_sliderPicture.m_Height);
        for (int y = kControlArea.top; y < kControlArea.bottom; ++y)
            for (int x = kControlArea.left; x < kControlArea.right; ++x) {
                if (shown->GetPixel(x, y) == bare->GetPixel(x, y)) continue;
                const CPoint p(x, y);
                bool onControl = slider && track.PtInRect(p);
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        onControl = onControl || g->ControlAt(CPoint(x + dx, y + dy)) != Control::None;
                if (!onControl) ++stray;
            }
        EXPECT_EQ(stray, 0);
        for (const CPoint a : r.at)
            EXPECT_FALSE(SameRect(*shown, *bare, CRect(a, size)));
    }
}

TEST_F(BlackJackDraw, AClickOnAControlsEdgeDoesNothing) {
    Betting(1000);
    const CSize b = g->ButtonSize();
    ASSERT_GT(b.cx, 0);
    const CRect knob = g->KnobRect();
    const CPoint r0 = g->m_sliderRightPoint;
    const CRect right(r0.x, r0.y, r0.x + g->m_sliderRightPicture.m_Width,
                      r0.y + g->m_sliderRightPicture.m_Height);
    struct Probe {
        CPoint p;
        Control expected;
    };
    const Probe probes[] = {
        {{453, 440}, Control::None},
        {{454, 440}, Control::Bet},
        {{453 + b.cx, 440}, Control::None},
        {{453 + b.cx - 1, 440}, Control::Bet},
        {{500, 425}, Control::None},
        {{500, 426}, Control::Bet},
        {{500, 425 + b.cy}, Control::None},
        {{500, 425 + b.cy - 1}, Control::Bet},
        {{knob.left, knob.top + 5}, Control::None},
        {{knob.left + 1, knob.top + 5}, Control::Knob},
        {{knob.right, knob.top + 5}, Control::None},
        {{right.left, right.top + 5}, Control::None},
        {{right.left + 1, right.top + 5}, Control::SliderRight},
        {{right.right - 1, right.bottom - 1}, Control::SliderRight},
        {{right.right, right.bottom - 1}, Control::None},
    };
    for (const Probe& pr : probes)
        EXPECT_STREQ(Name(g->ControlAt(pr.p)), Name(pr.expected)) << pr.p.x << "," << pr.p.y;

    // The edge click bets nothing; one pixel in, the bet's chips leave the seat.
    g->OnLButtonDown(CPoint(453, 440));
    EXPECT_FALSE(g->m_hasBet[1]);
    EXPECT_FALSE(g->m_chipsInFlight);
    g->OnLButtonDown(CPoint(454, 440));
    EXPECT_TRUE(g->m_hasBet[1]);
    EXPECT_TRUE(g->m_chipsInFlight);
    EXPECT_FLOAT_EQ(g->m_stakes[1][0], 1.0f);
    // While they fly nothing is offered, and another click does nothing.
    EXPECT_EQ(Offered(), "");
    g->OnLButtonDown(CPoint(454, 440));
    EXPECT_FLOAT_EQ(g->m_stakes[1][0], 1.0f);
}

TEST_F(BlackJackDraw, ASecondClickWhileTheHitsCardFliesDoesNothing) {
    Playing({"Ts", "2d"});
    const int before = g->m_cardsDealt;
    const CPoint hit(g->m_playButtonPoint[0].x + 10, g->m_playButtonPoint[0].y + 10);
    g->OnLButtonDown(hit);
    EXPECT_EQ(g->m_cardCount[1][0], 3);
    EXPECT_TRUE(g->m_Moving);
    for (int i = 0; i < 3; ++i) {
        g->OnLButtonDown(hit);
        g->OnLButtonDown(CPoint(g->m_playButtonPoint[2].x + 10, g->m_playButtonPoint[2].y + 10));
    }
    EXPECT_EQ(g->m_cardCount[1][0], 3);
    EXPECT_EQ(g->m_cardsDealt, before + 1);
    EXPECT_FALSE(g->m_handDone[1][0]);
}

// ---- the bet slider -----------------------------------------------------------------------------

TEST_F(BlackJackDraw, SliderStopsRunFromTheUnitToTheMaximumOrTheMoney) {
    struct Row {
        float money;
        int count;
        double last;
        std::vector<std::pair<int, int>> positions; // stop, pixel
    };
    const Row rows[] = {
        {1000, 100, 100.0, {{0, 0}, {1, 2}, {3, 6}, {4, 9}, {50, 114}, {98, 224}, {99, 227}}},
        {100.5f, 100, 100.0, {{99, 227}}},
        {57.3f, 57, 57.0, {{0, 0}, {28, 113}, {56, 227}}},
        {2.0f, 2, 2.0, {{0, 0}, {1, 227}}},
        {1.5f, 1, 1.0, {{0, 227}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.money);
        Betting(r.money);
        ASSERT_EQ(g->m_betStopCount, r.count);
        EXPECT_NEAR(g->m_betStops[0].value, 1.0, 1e-6);
        EXPECT_NEAR(g->m_betStops[U(r.count - 1)].value, r.last, 1e-4);
        for (auto [stop, pixel] : r.positions)
            EXPECT_EQ(static_cast<int>(g->m_betStops[U(stop)].position), pixel) << "stop " << stop;
        EXPECT_EQ(g->m_knobOffset, 0);
        EXPECT_FLOAT_EQ(g->m_chosenBet, 1.0f);
        EXPECT_EQ(g->SliderShown(), r.count >= 2);
    }
    // With one stop the bet is that stop.
    g->OnLButtonDown(CPoint(460, 440));
    EXPECT_FLOAT_EQ(g->m_stakes[1][0], 1.0f);
}

TEST_F(BlackJackDraw, ArrowsStepOneStopAndStopAtTheEnds) {
    Betting(3);
    const CPoint right(g->m_sliderRightPoint.x + 5, g->m_sliderRightPoint.y + 5);
    const CPoint left(g->m_sliderLeftPoint.x + 5, g->m_sliderLeftPoint.y + 5);
    g->OnLButtonDown(left);
    EXPECT_EQ(g->m_betStopIndex, 0);
    g->OnLButtonDown(right);
    EXPECT_EQ(g->m_betStopIndex, 1);
    EXPECT_EQ(g->m_knobOffset, 113);
    EXPECT_FLOAT_EQ(g->m_chosenBet, 2.0f);
    g->OnLButtonDown(right);
    g->OnLButtonDown(right);
    EXPECT_EQ(g->m_betStopIndex, 2);
    EXPECT_EQ(g->m_knobOffset, 227);
    EXPECT_FLOAT_EQ(g->m_chosenBet, 3.0f);
}

TEST_F(BlackJackDraw, TheKnobFollowsTheMouseAndSnapsOntoAStopWhenReleased) {
    Betting(1000);
    auto press = [&] {
        const CRect k = g->KnobRect();
        g->OnLButtonDown(CPoint(k.left + 2, k.top + 5));
        ASSERT_TRUE(g->m_knobDragging);
    };
    const int base = g->m_knobBase.x;
    press();
    // Past either end the knob stays at the track's ends: the last and the first stop.
    g->OnMouseMove(CPoint(base + 900, 300));
    EXPECT_EQ(g->m_knobOffset, 227);
    EXPECT_FLOAT_EQ(g->m_chosenBet, 100.0f);
    EXPECT_TRUE(host.Painted(g->ButtonRect(g->m_buttonPoint[0])));
    g->OnMouseMove(CPoint(base - 50, 300));
    EXPECT_EQ(g->m_knobOffset, 0);
    EXPECT_FLOAT_EQ(g->m_chosenBet, 1.0f);
    // While dragged it stays where the mouse puts it, showing the nearer stop's amount.
    g->OnMouseMove(CPoint(base + 7, 300));
    EXPECT_EQ(g->m_knobOffset, 7);
    EXPECT_FLOAT_EQ(g->m_chosenBet, 4.0f);

    struct Release {
        int pos, index, snapped;
    };
    // Stops 0..4 lie at pixels 0, 2, 4, 6 and 9.
    const Release releases[] = {{1, 1, 2}, {7, 3, 6},      {8, 4, 9}, {6, 3, 6},
                                {5, 3, 6}, {300, 99, 227}, {-9, 0, 0}};
    for (const Release& r : releases) {
        SCOPED_TRACE(r.pos);
        if (!g->m_knobDragging) press();
        g->OnLButtonUp(&host, CPoint(base + r.pos, 470));
        EXPECT_FALSE(g->m_knobDragging);
        EXPECT_EQ(g->m_betStopIndex, r.index);
        EXPECT_EQ(g->m_knobOffset, r.snapped);
        EXPECT_NEAR(g->m_chosenBet, r.index + 1.0f, 1e-4);
    }
    // Without a drag the mouse moves nothing.
    g->OnMouseMove(CPoint(base + 100, 470));
    EXPECT_EQ(g->m_knobOffset, 0);
    // The bet placed is the chosen stop's.
    press();
    g->OnLButtonUp(&host, CPoint(base + 114, 470));
    g->OnLButtonDown(CPoint(460, 440));
    EXPECT_FLOAT_EQ(g->m_stakes[1][0], 51.0f);
}

// ---- chips ----------------------------------------------------------------------------------------

TEST_F(BlackJackDraw, ChipStacksStandInThreeColumnsOneChipAboveTheOther) {
    blackjack::ChipStack stack{};
    for (int i = 0; i < 6; ++i)
        stack[0][U(i)] = 1;
    stack[1][0] = stack[1][1] = 5;
    stack[2][0] = 25;
    const CPicture& one = g->m_chipPicture[10];
    ASSERT_GT(one.m_Width, 0);
    // The chip's own pixels down to `bottom` (lower chips show round its edge).
    auto chipAt = [&](const CDC& dc, double value, CPoint at, int bottom = 600) {
        int k = 0;
        while (blackjack::kChipValues[U(k)] != value)
            ++k;
        CMemoryDC ref(800, 600, kFelt);
        g->m_chipPicture[U(k)].Show(&ref, CRect(at.x, at.y, at.x + one.m_Width, at.y + one.m_Height));
        int own = 0;
        for (int y = at.y; y < std::min(at.y + one.m_Height, bottom); ++y)
            for (int x = at.x; x < at.x + one.m_Width; ++x) {
                if (ref.GetPixel(x, y) == kFelt) continue;
                ++own;
                if (dc.GetPixel(x, y) != ref.GetPixel(x, y)) return false;
            }
        return own > 60;
    };
    const CPoint p(300, 300);
    for (int slot : {0, 2}) {
        SCOPED_TRACE(slot);
        CMemoryDC dc(800, 600, kFelt);
        g->DrawChipStack(1, slot, &dc, stack, p);
        // The top chip of each column; column 1 right of column 0, column 2 left of it, or in front
        // of both for the insurance stack.
        EXPECT_TRUE(chipAt(dc, 1, CPoint(p.x + 20, p.y - 20 - 10)));
        EXPECT_TRUE(chipAt(dc, 5, CPoint(p.x + 42, p.y - 20 - 2), slot == 2 ? p.y - 6 : 600));
        EXPECT_TRUE(chipAt(dc, 25, slot == 2 ? CPoint(p.x + 34, p.y - 6) : CPoint(p.x - 2, p.y - 20)));
        EXPECT_FALSE(Inked(dc, CRect(p.x + 20, p.y - 60, p.x + 40, p.y - 31)));
    }
    // A value that is no chip draws nothing; the flying row is drawn at its own point.
    CMemoryDC dc(800, 600, kFelt);
    g->DrawChip(2.0, 100, 100, &dc);
    g->DrawChip(0.3, 100, 100, &dc);
    EXPECT_FALSE(Inked(dc, CRect(0, 0, 800, 600)));
    g->m_chipStack = {};
    g->m_chipStack[blackjack::kFlyingRow][1] = stack;
    g->m_stackPoint[blackjack::kFlyingRow][1] = CPoint(500, 200);
    g->DrawChipStacks(&dc);
    EXPECT_TRUE(chipAt(dc, 1, CPoint(520, 170)));
}

// ---- hand values ----------------------------------------------------------------------------------

TEST_F(BlackJackDraw, HandBadgesFollowTheTotalsTheFinishAndTheOutcome) {
    enum Badge { None, N, Eq, Lose, Win, Nl };
    struct Row {
        int seat, low, soft;
        bool done, inRound;
        int phase, outcome;
        Badge badge;
    };
    const Row rows[] = {
        {1, 16, 0, false, true, 2, -1, N},    {1, 21, 0, false, true, 2, -1, N},
        {1, 22, 0, false, true, 2, -1, Lose}, {1, 100, 0, false, true, 2, -1, N},
        {1, 100, 0, true, true, 2, -1, Eq},   {1, 20, 0, true, true, 3, -1, Eq},
        {1, 7, 17, false, true, 2, -1, Nl},   {1, 16, 0, false, false, 2, -1, None},
        {1, 0, 0, false, true, 2, -1, None},  {1, 20, 0, true, true, 4, 1, Win},
        {1, 20, 0, true, true, 4, 0, Eq},     {1, 24, 0, true, true, 4, -1, Lose},
        {3, 18, 0, true, true, 4, -1, Lose},  {0, 17, 0, true, false, 4, -1, Eq},
        {0, 24, 0, true, false, 4, -1, Lose}, {0, 5, 15, false, false, 3, -1, Nl},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "seat " << r.seat << " total " << r.low << "/" << r.soft
                                        << " phase " << r.phase << " outcome " << r.outcome);
        g->m_Phase = r.phase;
        g->m_inRound[U(r.seat)] = r.inRound;
        g->m_handTotal[U(r.seat)][1] = {r.low, r.soft};
        g->m_handDone[U(r.seat)][1] = r.done;
        g->m_outcome[U(r.seat)][1] = r.outcome;
        const CPicture* pictures[] = {nullptr,         &g->m_badgeN,   &g->m_badgeEq,
                                      &g->m_badgeLose, &g->m_badgeWin, &g->m_badgeNl};
        EXPECT_EQ(g->HandBadge(r.seat, 1), pictures[r.badge]);
    }
}

TEST_F(BlackJackDraw, ASoftHandShowsBothTotalsAboveAndBelowABlackLine) {
    Playing({"As", "6d"});
    const CPicture& nl = g->m_badgeNl;
    ASSERT_GT(nl.m_Height, 0);
    auto dc = Paint();
    dc->SavePng("blackjack-soft-hand.png");
    const CPoint p = g->m_NamePos[1];
    const int left = p.x + 97 - 20;
    const int lineY = p.y + nl.m_Height / 2 - 5;
    // The divider, 2 pixels wide, across the badge.
    int black = 0;
    for (int x = left; x < left + nl.m_Width - 1; ++x) {
        bool on = false;
        for (int y = lineY - 1; y <= lineY + 1; ++y)
            on = on || dc->GetPixel(x, y) == kBlack;
        if (on) ++black;
    }
    EXPECT_GE(black, nl.m_Width - 2);
    // Writing above it and below it (the 7 and the 17), inside the badge.
    const CRect upper(left + 6, p.y - 2, left + nl.m_Width - 6, lineY - 2);
    const CRect lower(left + 6, lineY + 3, left + nl.m_Width - 6, p.y + nl.m_Height - 8);
    EXPECT_GT(CountDark(*dc, upper), 5);
    EXPECT_GT(CountDark(*dc, lower), 5);
    // A finished hand counts its soft total alone.
    g->m_handTotal[1][0] = {17, 0};
    g->m_handDone[1][0] = true;
    EXPECT_EQ(g->HandBadge(1, 0), &g->m_badgeEq);
}

// ---- the action label -----------------------------------------------------------------------------

TEST_F(BlackJackDraw, TheActionLabelIsAWhiteBalloonRepaintedUntilHidden) {
    EXPECT_EQ(CBlackJack::LabelText(1, 12.5f), "Bet 12.50");
    EXPECT_EQ(CBlackJack::LabelText(3, 5), "Pay Insurance 5.00");
    EXPECT_EQ(CBlackJack::LabelText(4, 0), "Pass");
    EXPECT_EQ(CBlackJack::LabelText(8, 0), "Double");
    EXPECT_EQ(CBlackJack::LabelText(9, 0), "");
    g->m_Phase = 2;
    g->m_SeatOnTurn = 3;
    const CPoint a = g->m_BalloonPos[2];
    const CRect balloon(a.x + 16, a.y + 1, a.x + 50, a.y + 20);
    EXPECT_EQ(CountColour(*Paint(), balloon, kWhite), 0);
    g->DrawActionLabel(nullptr, 2, 6, 0);
    EXPECT_TRUE(g->m_labelShown);
    auto dc = Paint();
    EXPECT_GT(CountColour(*dc, balloon, kWhite), 200);
    EXPECT_GT(CountColour(*dc, balloon, kBlack), 10);
    // An empty text still draws the balloon's ends, 21 pixels wide.
    g->DrawActionLabel(nullptr, 2, 0, 0);
    dc = Paint();
    EXPECT_GT(CountColour(*dc, CRect(a.x + 15, a.y + 2, a.x + 20, a.y + 18), kWhite), 20);
    EXPECT_EQ(CountColour(*dc, CRect(a.x + 23, a.y + 2, a.x + 50, a.y + 18), kWhite), 0);
}

// ---- whole tables ---------------------------------------------------------------------------------

// The table texts kept in English inside the games are shown in the chosen language; the amount
// stays as it is written.
TEST(TableTextsInALanguage, LabelsAndHandNamesAreShownTranslated) {
    testkit::TempDir dir;
    platform::SetProgramFolder(dir.path());
    platform::MakeDirectories(dir.path() + "files/translations/testish");
    dir.Write("files/translations/testish/translations.js",
              "{\n\"Bet\": \"Setzen\",\n\"Pass\": \"Passe\",\n\"Double\": \"Doppeln\",\n"
              "\"Get In\": \"Einsteigen\",\n\"Full house\": \"Full House\"\n}\n");
    CMain::SetLanguage("Testish");
    struct Case {
        std::string shown, expected;
    };
    CDrawPoker::Hand full{0, 102, 202, 302, 105, 205};
    const std::string english = CDrawPoker::HandName(full);
    const Case cases[] = {{CBlackJack::LabelText(1, 12.5f), "Setzen 12.50"},
                          {CBlackJack::LabelText(4, 0), "Passe"},
                          {CBlackJack::LabelText(8, 0), "Doppeln"},
                          {CDrawPoker::LabelText(1, 0), "Einsteigen"},
                          {CDrawPoker::LabelText(6, 3), "Setzen 3.00"},
                          {english, "Full house"}, // compared and logged in English
                          {CMain::Tr(english), "Full House"}};
    for (const Case& c : cases)
        EXPECT_EQ(c.shown, c.expected);
    CMain::SetLanguage("");
    platform::SetProgramFolder("");
}

TEST_F(BlackJackDraw, ADealtTableShowsCardsPanelsStakesAndTheSeatOnTurn) {
    g->m_Phase = 2;
    g->m_SeatOnTurn = 2;
    g->m_seatState[3] = 1; // sitting out
    g->m_seatState[4] = 0; // out of money
    g->m_money[4] = 0;
    g->m_inRound = {};
    Deal(0, 0, {"Kh"});
    Deal(1, 0, {"Ts", "7d"});
    Deal(2, 0, {"9c", "9d"});
    Deal(5, 0, {"5h", "6h", "Qc"});
    for (int s : {1, 2, 5})
        Stake(s, 0, 0, 25);
    Stake(2, 2, 3, 12.5f);
    // Seat 5 busted: its cards are gone from the table.
    g->m_cards[5][0] = {};
    g->m_handTotal[5][0] = {21, 0};
    // A card at the shoe, or level with it, has not left yet.
    g->m_cardCount[1][1] = 2;
    g->m_cards[1][1][0] = Code("2c");
    g->m_cardPoint[1][1][0] = g->m_shoePoint;
    g->m_cards[1][1][1] = Code("3c");
    g->m_cardPoint[1][1][1] = CPoint(g->m_shoePoint.x, 200);
    auto dc = Paint();
    dc->SavePng("blackjack-dealt.png");

    auto face = [&](int seat, int hand, int i, CPoint probe) {
        CMemoryDC ref(g->m_CardWidth, g->m_CardHeight, kFelt);
        const int code = g->m_cards[U(seat)][U(hand)][U(i)];
        g->m_CardPicture[U(CBlackJack::CardPictureNumber(code))].Show(
            &ref, CRect(0, 0, g->m_CardWidth, g->m_CardHeight));
        const CPoint at = g->m_cardPoint[U(seat)][U(hand)][U(i)];
        return dc->GetPixel(at.x + probe.x, at.y + probe.y) == ref.GetPixel(probe.x, probe.y);
    };
    // The dealer's card; each player's cards, the later one higher up, the first showing below it.
    EXPECT_TRUE(face(0, 0, 0, {28, 70}));
    for (int s : {1, 2}) {
        EXPECT_TRUE(face(s, 0, 1, {28, 10}));
        EXPECT_TRUE(face(s, 0, 0, {28, 75}));
    }
    EXPECT_FALSE(Inked(*dc, CRect(g->m_handBasePoint[5].x + 1, g->m_handBasePoint[5].y - 40,
                                  g->m_handBasePoint[5].x + 56, g->m_handBasePoint[5].y + 70)));
    EXPECT_FALSE(Inked(*dc, CRect(g->m_shoePoint.x + 1, 201, g->m_shoePoint.x + 56, 279)));
    EXPECT_FALSE(Inked(*dc, CRect(g->m_shoePoint.x + 1, 1, g->m_shoePoint.x + 56, 19)));

    // Chips on the staked spots, the amount in white below them; the insurance amount beside.
    for (int s : {1, 2, 5}) {
        const CPoint spot = g->m_spotPoint[U(s)][0], text = g->m_spotTextPoint[U(s)][0];
        EXPECT_TRUE(Inked(*dc, CRect(spot.x + 20, spot.y - 20, spot.x + 40, spot.y)));
        EXPECT_GT(CountLight(*dc, CRect(text.x - 20, text.y, text.x + 20, text.y + 8)), 5) << s;
    }
    const CPoint ins = g->m_spotTextPoint[2][3];
    EXPECT_GT(CountLight(*dc, CRect(ins.x, ins.y, ins.x + 30, ins.y + 12)), 5);

    // The seats' panels: a seat that is out shows its panel only, one sitting out says so.
    auto panelWith = [&](int seat, const std::string& lower) {
        const CPoint a = g->m_NamePos[U(seat)];
        CMemoryDC ref(800, 600, kFelt);
        CPicture& panel = g->m_panelPicture[U(seat)];
        panel.Show(&ref, CRect(a.x - 7, a.y - 4, a.x - 7 + panel.m_Width, a.y - 4 + panel.m_Height));
        g->SelectFontSize(&ref, -11);
        ref.SetBkMode(TRANSPARENT);
        ref.SetTextColor(kBlack);
        if (!lower.empty()) ref.TextOut(a.x, a.y + 15, lower);
        return SameRect(*dc, ref, CRect(a.x - 7, a.y + 15, a.x + 70, a.y + 30));
    };
    EXPECT_TRUE(panelWith(3, "Sitting Out"));
    EXPECT_TRUE(panelWith(4, ""));
    EXPECT_TRUE(panelWith(1, "1000.00"));

    // The turn frame on seat 2's panel, not while the cards are dealt.
    const CPoint a = g->m_NamePos[2];
    const CRect frame(a.x - 7, a.y - 4, a.x + 100, a.y - 1);
    g->m_dealing = true;
    auto dealing = Paint();
    EXPECT_FALSE(SameRect(*dc, *dealing, frame));
    g->m_dealing = false;
    g->m_Phase = 3;
    EXPECT_TRUE(SameRect(*Paint(), *dealing, frame));
}

TEST_F(BlackJackDraw, ASplitHandLiesInTwoHandsWithTwoStakesAndTwoBadges) {
    Playing({"8s", "3d"});
    g->m_hasSplit[1] = true;
    Deal(1, 1, {"8h", "Tc"});
    Deal(1, 0, {"8s", "3d"});
    Stake(1, 0, 1, 10);
    Stake(1, 1, 2, 10);
    g->m_currentHand = 1;
    auto dc = Paint();
    dc->SavePng("blackjack-split.png");
    const CPoint b = g->m_handBasePoint[1];
    // The first hand 30 pixels right of the base, the second 30 left.
    EXPECT_EQ(g->m_cardPoint[1][0][0], CPoint(b.x + 30, b.y));
    EXPECT_EQ(g->m_cardPoint[1][1][0], CPoint(b.x - 30, b.y));
    EXPECT_TRUE(Inked(*dc, CRect(b.x + 31, b.y + 62, b.x + 86, b.y + 79)));
    EXPECT_TRUE(Inked(*dc, CRect(b.x - 29, b.y + 62, b.x - 3, b.y + 79)));
    // The amounts on spots 1 and 2, none on spot 0.
    auto amountAt = [&](int spot) {
        const CPoint t = g->m_spotTextPoint[1][U(spot)];
        return CountLight(*dc, CRect(t.x - 12, t.y, t.x + 12, t.y + 8));
    };
    EXPECT_GT(amountAt(1), 5);
    EXPECT_GT(amountAt(2), 5);
    EXPECT_EQ(amountAt(0), 0);
    // A badge for each hand, side by side: the first hand's on the right.
    const CPoint p = g->m_NamePos[1];
    const CSize n(g->m_badgeN.m_Width, g->m_badgeN.m_Height);
    ASSERT_GT(n.cx, 0);
    g->m_inRound[1] = false;
    auto bare = Paint();
    EXPECT_FALSE(SameRect(*dc, *bare, CRect(CPoint(p.x + 77, p.y + 5), n)));
    EXPECT_FALSE(SameRect(*dc, *bare, CRect(CPoint(p.x - 20, p.y + 5), n)));
    // The second hand's 18 can neither be doubled nor split again: Hit and Stand alone.
    g->m_inRound[1] = true;
    EXPECT_EQ(Offered(), "Hit Stand");
}

TEST_F(BlackJackDraw, AFlyingCardRepaintsAllItCoversOnTheWay) {
    Playing({"Ts", "2d"});
    g->m_AnimationStep = 30;
    host.painted.clear();
    g->Hit(1, 0);
    std::vector<CRect> covered;
    for (int tick = 0; tick < 100 && g->m_Moving; ++tick) {
        covered.push_back(CRect(g->m_cardPoint[1][0][2], CSize(g->m_CardWidth, g->m_CardHeight)));
        g->GameFlowStep();
    }
    ASSERT_FALSE(g->m_Moving);
    covered.push_back(CRect(g->m_cardPoint[1][0][2], CSize(g->m_CardWidth, g->m_CardHeight)));
    // Every place the card was drawn at lies inside one repainted rectangle.
    for (const CRect& c : covered) {
        bool inside = false;
        for (const CRect& r : host.painted)
            inside =
                inside || (r.left <= c.left && r.top <= c.top && r.right >= c.right && r.bottom >= c.bottom);
        EXPECT_TRUE(inside) << c.left << "," << c.top;
    }
}

TEST_F(BlackJackDraw, ControlsAndTheTurnFrameAreRepaintedWhenTheyChange) {
    Playing({"8s", "8d"});
    const CRect panel(blackjack::kControlPanelAt,
                      CSize(g->m_betAreaPicture.m_Width, g->m_betAreaPicture.m_Height));
    g->UpdateControls();
    host.painted.clear();
    // The split hides every button while its chips and cards move...
    g->OnLButtonDown(CPoint(540, 470));
    ASSERT_TRUE(g->m_hasSplit[1]);
    EXPECT_EQ(Offered(), "");
    EXPECT_TRUE(host.Painted(panel));
    // ...and the tick that ends it brings back Hit and Stand in the lower row, without Split.
    bool shownAgain = false;
    for (int tick = 0; tick < 400 && !shownAgain; ++tick) {
        host.painted.clear();
        g->GameFlowStep();
        shownAgain = g->CanPlayNow();
    }
    ASSERT_TRUE(shownAgain);
    EXPECT_TRUE(host.Painted(panel));
    EXPECT_EQ(g->PlayButtons().splitShown, false);

    // The turn frame: when the turn moves on (here from the last seat asked for insurance to the
    // first player), the panel it left is repainted too, not only the one it reaches.
    auto plate = [&](int seat) {
        const CPoint a = g->m_NamePos[U(seat)];
        return CRect(CPoint(a.x - 7, a.y - 4),
                     CSize(g->m_activePanelPicture.m_Width, g->m_activePanelPicture.m_Height));
    };
    g->m_Phase = 1;
    g->m_SeatOnTurn = 5;
    g->UpdateControls();
    host.painted.clear();
    g->m_Phase = 2;
    g->m_SeatOnTurn = 1;
    g->GameFlowStep();
    EXPECT_TRUE(host.Painted(plate(5)));
    EXPECT_TRUE(host.Painted(plate(1)));
}

} // namespace
