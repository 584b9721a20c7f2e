// The seats' turn-time bars of the six tables that draw them online: the seat on turn's bar filled
// by the share of its count that is left, every other occupied seat's bar empty, nothing at a local
// table or with the "TurnTimers" option at 0.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "games/belote/Belot4Players.h"
#include "games/blato/Blato.h"
#include "games/bridge/Bridge.h"
#include "games/domino/Domino.h"
#include "games/santase/Santase.h"
#include "games/tabla/Tabla.h"
#include "platform/DC.h"
#include "platform/Profile.h"
#include "platform/testkit/TestKit.h"
#include "tests/games/FakeGameHost.h"
#include "tests/games/TablePixels.h"

namespace {

constexpr COLORREF kFrame = RGB(0, 0, 0), kEmpty = RGB(96, 96, 96);
constexpr COLORREF kPlenty = RGB(255, 200, 0), kLow = RGB(230, 0, 0);

// Name plates right of every table's cards and board, one above the other.
CPoint PlateOf(int seat) {
    return {690, 60 + 90 * seat};
}

// One table online with every seat named, on turn as `arrange` leaves it, at a fixed count.
struct Table {
    const char* id;
    int seats;
    std::function<std::unique_ptr<CGameEntry>()> make;
    // Puts the turn on a seat; returns the seat whose bar fills and the count's full length.
    std::function<void(CGameEntry&, int& seat, int& limit)> arrange;
};

const Table kTables[] = {
    {"Belot4", 4, [] { return std::make_unique<CBelot4Players>(); },
     [](CGameEntry& g, int& seat, int& limit) {
         auto& b = static_cast<CBelot&>(g);
         b.m_Phase = 5;
         b.m_SeatOnTurn = seat = 3;
         limit = 30;
     }},
    {"Belot4 auction", 4, [] { return std::make_unique<CBelot4Players>(); },
     [](CGameEntry& g, int& seat, int& limit) {
         auto& b = static_cast<CBelot&>(g);
         b.m_Phase = 2;
         b.m_SeatOnTurn = 3;
         b.m_Bidder = 0; // seat 1's bidding box is up
         seat = 1;
         limit = 30;
     }},
    {"Santase", 2, [] { return std::make_unique<CSantase>(); },
     [](CGameEntry& g, int& seat, int& limit) {
         g.m_Phase = 2;
         g.m_SeatOnTurn = seat = 2;
         limit = 30;
     }},
    {"Blato", 3, [] { return std::make_unique<CBlato>(); },
     [](CGameEntry& g, int& seat, int& limit) {
         g.m_Phase = 5;
         g.m_SeatOnTurn = seat = 2;
         limit = 30;
     }},
    {"Bridge auction", 4, [] { return std::make_unique<CBridge>(); },
     [](CGameEntry& g, int& seat, int& limit) {
         auto& b = static_cast<CBridge&>(g);
         b.m_Phase = 2;
         b.m_SeatOnTurn = 1;
         b.m_biddingSeat = seat = 4;
         limit = 45; // a call has half as long again
     }},
    {"Tabla", 2, [] { return std::make_unique<CTabla>(0); },
     [](CGameEntry& g, int& seat, int& limit) {
         // A guest on turn: his own count decides (the host's count of him is the SeatClock's).
         auto& t = static_cast<CTabla&>(g);
         t.m_Starter = 1;
         t.NewGame(); // the board laid out: nobody has won
         for (int s = 1; s <= 2; ++s) {
             t.m_Name[s] = "P" + std::to_string(s);
             t.m_NamePos[s] = PlateOf(s);
         }
         t.m_TableCreator = false;
         t.m_SeatOnTurn = seat = 1;
         limit = 30;
     }},
    {"Domino4", 4, [] { return std::make_unique<CDomino4Players>(1); },
     [](CGameEntry& g, int& seat, int& limit) {
         g.m_SeatOnTurn = 2; // counted from 0: the third name plate
         seat = 3;
         limit = 30;
     }},
};

class TurnTimers : public ::testing::Test {
protected:
    void SetUp() override { testkit::ResetAll(); }

    std::unique_ptr<CGameEntry> Seat(const Table& t, int left, int& seat) {
        std::unique_ptr<CGameEntry> g = t.make();
        g->SetView(&host);
        g->m_Online = true;
        g->m_PlayerCount = t.seats;
        for (int s = 1; s <= t.seats; ++s) {
            g->m_Name[s] = "P" + std::to_string(s);
            g->m_NamePos[s] = PlateOf(s);
        }
        int limit = 0;
        t.arrange(*g, seat, limit);
        g->m_TurnLimit = 30;
        g->m_TurnCountdown = left;
        EXPECT_EQ(g->TurnTimeLimit(), limit) << t.id;
        return g;
    }

    FakeGameHost host{"Tabla"};
};

// The inner row's colours from the bar's left end: `filled` pixels of `fill`, the rest empty.
void ExpectBar(const CDC& dc, int seat, int filled, COLORREF fill, const std::string& what) {
    const CPoint at = PlateOf(seat);
    const CRect bar(at.x - 2, at.y - 11, at.x + 50, at.y - 6);
    EXPECT_EQ(dc.GetPixel(bar.left, bar.top + 2), kFrame) << what;
    EXPECT_EQ(dc.GetPixel(bar.right - 1, bar.top + 2), kFrame) << what;
    EXPECT_EQ(dc.GetPixel(bar.left + 20, bar.top), kFrame) << what;
    EXPECT_EQ(dc.GetPixel(bar.left + 20, bar.bottom - 1), kFrame) << what;
    EXPECT_EQ(dc.GetPixel(bar.left + 20, bar.top - 1), kFelt) << what;
    int run = 0;
    for (int x = bar.left + 1; x < bar.right - 1; ++x) {
        const COLORREF want = x - bar.left - 1 < filled ? fill : kEmpty;
        for (int y = bar.top + 1; y < bar.bottom - 1; ++y)
            if (dc.GetPixel(x, y) != want) {
                ADD_FAILURE() << what << ": seat " << seat << " pixel " << x - bar.left - 1;
                return;
            }
        run += want == fill;
    }
    EXPECT_EQ(run, filled) << what;
}

TEST_F(TurnTimers, TheSeatOnTurnFillsItsShareOfTheCountAndTheOthersStayEmpty) {
    struct Clock {
        int left, filled; // of a 30 s count
        COLORREF fill;
    };
    const Clock clocks[] = {
        {30, 50, kPlenty}, {12, 20, kPlenty}, {5, 8, kLow}, {0, 0, kLow}, {180, 50, kPlenty}};
    for (const Table& t : kTables)
        for (const Clock& c : clocks) {
            int seat = 0;
            auto g = Seat(t, c.left, seat);
            // Bridge's auction counts 45 s: the same share of it is filled.
            const int filled = 50 * std::min(c.left, g->TurnTimeLimit()) / g->TurnTimeLimit();
            CMemoryDC dc(800, 600, kFelt);
            g->Draw(&dc);
            const std::string what = std::string(t.id) + " at " + std::to_string(c.left) + " s";
            if (c.left == 12) dc.SavePng(std::string("/tmp/mg-turntimers-") + t.id + ".png");
            EXPECT_EQ(g->TurnTimerFill(seat), filled) << what;
            for (int s = 1; s <= t.seats; ++s)
                ExpectBar(dc, s, s == seat ? filled : 0, c.fill, what);
            EXPECT_TRUE(g->m_TurnTimersShown) << what;
        }
}

TEST_F(TurnTimers, NoBarAtALocalTableNorWithTheOptionOffNorOverAnEmptySeat) {
    for (const Table& t : kTables) {
        int seat = 0;
        auto g = Seat(t, 12, seat);
        const CPoint at = PlateOf(seat);
        const CRect bar(at.x - 2, at.y - 11, at.x + 50, at.y - 6);
        platform::WriteProfileInt(platform::kOptions, "TurnTimers", 0);
        {
            CMemoryDC dc(800, 600, kFelt);
            g->Draw(&dc);
            EXPECT_FALSE(Inked(dc, bar)) << t.id << " option off";
        }
        platform::WriteProfileInt(platform::kOptions, "TurnTimers", 2); // anything but 0 is on
        {
            CMemoryDC dc(800, 600, kFelt);
            g->Draw(&dc);
            EXPECT_TRUE(Inked(dc, bar)) << t.id << " option on";
        }
        g->m_Name[seat].clear();
        EXPECT_TRUE(g->TurnTimerRect(seat).IsRectEmpty()) << t.id;
        EXPECT_EQ(g->TurnTimerFill(seat), 0) << t.id;
        g->m_Name[seat] = "P";
        g->m_Online = false;
        CMemoryDC dc(800, 600, kFelt);
        g->DrawTurnTimers(&dc);
        EXPECT_FALSE(Inked(dc, bar)) << t.id << " local";
        platform::DeleteProfileValue(platform::kOptions, "TurnTimers");
    }
}

} // namespace
