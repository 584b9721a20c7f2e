// The OKEY turn flow on hand-laid tables: when the SHOW is offered, the pile run out, the online
// time-outs (a take, a discard, then the table left), who runs the turn clock, the host's next deal
// once every person is ready, and what each kind of client tells the table at a deal's end and a
// game's end.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/Main.h"
#include "app/OK.h"
#include "app/YESNO.h"
#include "platform/testkit/TestKit.h"
#include "tests/games/OkeyFixture.h"

namespace {
using okeytest::BoxOf;
using okeytest::OkeyTable;

std::size_t OfU(int i) {
    return static_cast<std::size_t>(i);
}

// Fourteen plain tiles for each seat, no meld among them that finishes.
void OfDealPlain(OkeyTable& t) {
    for (int s = 1; s <= 4; ++s)
        t.Row(s, 0, {101, 103, 105, 107, 109, 111, 113, 202, 204, 206, 208, 210, 212, 301});
}

TEST(OkeyFlow, TheShowIsOfferedOnlyInSeatOnesFirstTurnOnce) {
    struct Case {
        const char* what;
        int seat, discards;
        bool mustDraw, offered, watching;
        bool asked;
    };
    const Case cases[] = {
        {"seat 1 must take, no discard yet", 1, 0, true, false, false, true},
        {"seat 1 starts with fifteen", 1, 0, false, false, false, true},
        {"seat 1 must take after three discards", 1, 3, true, false, false, true},
        {"after four discards", 1, 4, true, false, false, false},
        {"after seat 1's take", 1, 2, false, false, false, false},
        {"asked before in the deal", 1, 0, true, true, false, false},
        {"seat 2 on turn", 2, 1, true, false, false, false},
        {"watching", 1, 1, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OkeyTable t(205);
        COKEY& g = *t.game;
        OfDealPlain(t);
        t.Stack(9, {401, 402});
        t.Row(1, 1, {205}); // the indicator's twin, lower row, column 0
        t.Turn(c.seat, c.mustDraw);
        g.m_discardsThisDeal = c.discards;
        g.m_showOffered = c.offered;
        if (c.watching) {
            g.m_Online = true;
            g.m_Watching = true;
            g.m_bLocal = false;
        }
        int asked = 0;
        g.m_RunDialog = [&](CDialog& d) {
            if (dynamic_cast<CYESNO*>(&d)) ++asked;
            return IDOK;
        };
        if (c.seat == 1) {
            g.PlayStep();
        } else {
            EXPECT_LT(g.ShowOfferSlot(), 0);
        }
        EXPECT_EQ(asked, c.asked ? 1 : 0);
        if (c.asked) {
            EXPECT_EQ(g.m_score, (std::array<int, 4>{20, 19, 19, 19})) << "the yes shows it";
            EXPECT_TRUE(g.m_showOffered);
            EXPECT_FALSE(g.m_busy);
            g.PlayStep();
            EXPECT_EQ(asked, 1) << "once a deal";
        }
    }
}

TEST(OkeyFlow, TheEmptyStacksEndTheDealWhenASeatMustTakeThoughAPileHoldsTiles) {
    for (const int seat : {1, 3}) {
        SCOPED_TRACE(seat);
        OkeyTable t(205);
        COKEY& g = *t.game;
        OfDealPlain(t);
        t.Pile(okey::PreviousSeat(seat), {402});
        t.Turn(seat, true);
        g.m_pileDirty = true;
        g.PlayStep();
        EXPECT_EQ(g.m_endKind, okey::kEndPileOut);
        EXPECT_EQ(g.m_endSeat, 1);
        EXPECT_EQ(g.m_score, (std::array<int, 4>{19, 19, 19, 19}));
        EXPECT_EQ(g.m_Phase, 3);
        EXPECT_EQ(g.m_discardCount[OfU(okey::PreviousSeat(seat) - 1)], 1) << "nothing was taken";
        // The local table deals the next deal at the gather step, the seat after the one on turn
        // starting it.
        EXPECT_EQ(g.StepsWithWork(), unsigned{CGameEntry::kGatherWork});
        g.GatherStep();
        EXPECT_EQ(g.m_Phase, 1);
        EXPECT_EQ(g.m_SeatOnTurn, okey::NextSeat(seat));
        EXPECT_EQ(g.TilesInRack(g.m_SeatOnTurn), 15);
        EXPECT_TRUE(g.TilesConsistent());
    }
}

TEST(OkeyFlow, ThreeTimeOutsOnlineTakeThenDiscardThenLeave) {
    for (const bool host : {true, false}) {
        SCOPED_TRACE(host);
        OkeyTable t(205);
        COKEY& g = *t.game;
        OfDealPlain(t);
        t.Stack(4, {401, 402, 403});
        t.Turn(1, true);
        g.m_Online = true;
        g.m_bLocal = false;
        g.m_TableCreator = host;
        g.m_SeatPerson[3] = true;
        g.m_TurnLimit = 10;
        g.m_TurnCountdown = 0;
        g.PlayStep();
        EXPECT_EQ(g.RackTile(1, 14), 403) << "the first time-out takes";
        EXPECT_EQ(g.m_TurnCountdown, 40);
        g.m_TurnCountdown = 0;
        g.PlayStep();
        EXPECT_EQ(g.m_discardCount[0], 1) << "the second discards";
        EXPECT_EQ(g.m_discard[0][0], 101);
        EXPECT_EQ(t.host.timeoutLeaves, 0);
        // Seat 1's turn again, its clock run out a third time.
        t.Turn(1, true);
        g.m_TurnCountdown = 0;
        g.PlayStep();
        EXPECT_EQ(t.host.timeoutLeaves, 1);
        EXPECT_EQ(g.m_TimeoutCount, 3);
        EXPECT_EQ(g.TilesInRack(1), 14) << "the leaving step moves nothing";
    }
}

TEST(OkeyFlow, TheTurnClockRunsWhereSomeoneWaitsForIt) {
    struct Case {
        const char* what;
        bool online, host, watching, person, watchers;
        bool runs;
    };
    const Case cases[] = {
        {"local", false, false, false, false, false, false},
        {"host with computers only", true, true, false, false, false, false},
        {"host with computers and watchers", true, true, false, false, true, false},
        {"host with a person seated", true, true, false, true, false, true},
        {"seated client", true, false, false, false, false, true},
        {"watcher", true, false, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OkeyTable t(205);
        COKEY& g = *t.game;
        g.m_Online = c.online;
        g.m_bLocal = !c.online;
        g.m_TableCreator = c.host;
        g.m_Watching = c.watching;
        g.m_SeatPerson[2] = c.person;
        g.m_bWatchersPresent = c.watchers;
        g.m_TurnCountdown = 7;
        g.m_TurnLimit = 10;
        t.host.painted.clear();
        g.TurnClockTick();
        EXPECT_EQ(g.m_TurnCountdown, c.runs ? 6 : 7);
        EXPECT_EQ(t.host.Painted(CRect(676, 475, 732, 505)), c.runs);
        if (c.online && c.host && !c.person) {
            // Nor does the time-out come for a host whose clock stands.
            g.m_TurnCountdown = 0;
            t.Turn(1, true);
            t.Stack(0, {401});
            g.PlayStep();
            EXPECT_EQ(g.TilesInRack(1), 0);
        }
    }
}

TEST(OkeyFlow, TheHostDealsOnceEveryPersonIsReadyAndAClientWaitsForIt) {
    OkeyTable t(205);
    COKEY& g = *t.game;
    g.m_Online = true;
    g.m_bLocal = false;
    g.m_TableCreator = true;
    g.m_SeatPerson[3] = true;
    g.m_TurnLimit = 10;
    g.m_Phase = 3;
    g.m_bSeatReady = {true, true, true, false, true};
    g.GatherStep();
    EXPECT_EQ(g.m_Phase, 3) << "seat 3 is not ready";
    g.m_bSeatReady[3] = true;
    t.host.sent.clear();
    g.GatherStep();
    EXPECT_EQ(g.m_Phase, 1);
    EXPECT_FALSE(g.m_bSeatReady[3]) << "the person says ready again after this deal";
    EXPECT_TRUE(g.m_bSeatReady[2]);
    EXPECT_EQ(g.m_TurnCountdown, 40);
    EXPECT_TRUE(g.TilesConsistent());
    EXPECT_FALSE(t.host.sent.empty()) << "the deal goes to the table";

    OkeyTable c(205);
    c.game->m_Online = true;
    c.game->m_bLocal = false;
    c.game->m_Phase = 3;
    c.game->GatherStep();
    EXPECT_EQ(c.game->m_Phase, 3) << "a client's next deal is the host's";
}

TEST(OkeyFlow, EachClientTellsTheTableItsDealEndAndGameEnd) {
    struct Case {
        const char* what;
        bool host, watching;
        std::array<int, 4> before;
        bool yes;
        std::vector<std::string> sent;
        int phase;
        std::array<int, 4> after;
    };
    // Seat 2 finishes with melds (a plain finishing tile): the others lose 2.
    const Case cases[] = {
        {"a client: the first deal's mark by the points it began with, the line, ready",
         false,
         false,
         {20, 20, 20, 20},
         true,
         {"L", "X|18 : 20 : 18 : 18", "R"},
         3,
         {18, 20, 18, 18}},
        {"the host is not ready to itself",
         true,
         false,
         {20, 20, 20, 20},
         true,
         {"L", "X|18 : 20 : 18 : 18"},
         3,
         {18, 20, 18, 18}},
        {"a watcher tells nothing and waits for the host",
         false,
         true,
         {20, 20, 20, 20},
         true,
         {},
         2,
         {18, 20, 18, 18}},
        {"a game's end, a yes: the result, the fresh line, a new game",
         false,
         false,
         {2, 20, 9, 9},
         true,
         {"X|0 : 20 : 7 : 7", "$|n|4|0 : 20 : 7 : 7", "X|20 : 20 : 20 : 20", "R"},
         3,
         {20, 20, 20, 20}},
        {"a game's end at a watcher: its winner box, points back to twenty",
         false,
         true,
         {2, 20, 9, 9},
         true,
         {},
         2,
         {20, 20, 20, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testkit::ResetAll();
        testkit::TempSettings settings;
        OkeyTable t(205);
        COKEY& g = *t.game;
        g.m_Online = true;
        g.m_bLocal = false;
        g.m_TableCreator = c.host;
        g.m_Watching = c.watching;
        g.m_score = c.before;
        t.Row(2, 0, {101, 102, 103, 104, 304, 305, 306, 407, 408, 409, 110, 111, 112, 113, 0, 201});
        t.Turn(2, false);
        std::vector<std::string> boxes;
        g.m_RunDialog = [&](CDialog& d) {
            boxes.push_back(BoxOf(d));
            return dynamic_cast<CYESNO*>(&d) && !c.yes ? IDCANCEL : IDOK;
        };
        t.host.sent.clear();
        EXPECT_EQ(g.ScoreDeal(2, 15, okey::kEndMelds),
                  c.before[0] == 2 && !c.watching ? table::DealEnd::NewMatch : table::DealEnd::NextDeal);
        EXPECT_EQ(t.host.sent, c.sent);
        EXPECT_EQ(g.m_Phase, c.phase);
        EXPECT_EQ(g.m_score, c.after);
        ASSERT_FALSE(boxes.empty());
        // The deal's result is a notice with its text above the button; the winner stays an OK box.
        EXPECT_EQ(boxes[0], "info: P2 finished the game normally \n Your points are reduced by 2");
        const bool over = c.before[0] == 2;
        EXPECT_EQ(boxes.size(), over ? (c.watching ? 2u : 3u) : 1u)
            << "the deal's box, the winner's, the question";
        if (over) {
            EXPECT_EQ(boxes[1], "ok: " + CMain::Tr("The game profit2") + " P2");
            if (!c.watching) {
                EXPECT_EQ(boxes[2], "yes/no: " + CMain::Tr("New Game"));
            }
        }
    }
}

} // namespace
