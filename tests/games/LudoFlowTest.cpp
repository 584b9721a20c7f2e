// The Ludo flow on hand-laid tables: places by remaining distance, the record at a fixed time, the
// game end at each kind of client (boxes, record, "$|n|", the answers to New Game), a no from each
// caller of the move retiring the table with nothing touched after, the play step's branches (the
// host's computer seats only, the watcher's passes, seat 1's time rule), the turn clock and its
// warning, the host's next game once every seat is ready, and when the steps have work.
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "app/Main.h"
#include "dialogs/GameStatistics.h"
#include "platform/Profile.h"
#include "platform/testkit/TestKit.h"
#include "tests/games/LudoCoreFixture.h"

namespace {
using ludocore::LtU;
using ludocore::CoreSnapshot;
using ludocore::CoreTable;

TEST(LudoFlow, PlacesGoByRemainingDistanceAndTiesShareTheBetterPlace) {
    struct Case {
        const char* what;
        std::array<std::array<int, 4>, 4> codes;
        std::array<int, 4> places;
    };
    const Case cases[] = {
        // Distances 0, 40, 40, 90: places 1, 2, 2, 4.
        {"two tie for second, nobody is third",
         {{{116, 117, 118, 119}, {126, 127, 128, 36}, {136, 137, 138, 50}, {146, 147, 243, 26}}},
         {1, 2, 2, 4}},
        // Seat 3 has won; seat 1 (266) is ahead of seats 2 and 4 (272).
        {"the local player second behind the winner",
         {{{0, 212, 213, 214}, {221, 222, 223, 224}, {136, 137, 138, 139}, {241, 242, 243, 244}}},
         {2, 3, 1, 3}},
        {"everyone in the yard is first", {{{211, 212, 213, 214}, {221, 222, 223, 224}, {231, 232, 233, 234},
                                            {241, 242, 243, 244}}},
         {1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CoreTable t;
        for (int p = 1; p <= 4; ++p)
            t.PutAll(p, c.codes[LtU(p - 1)]);
        for (int p = 1; p <= 4; ++p)
            EXPECT_EQ(t.game->GetPlace(p), c.places[LtU(p - 1)]) << "player " << p;
    }
}

TEST(LudoFlow, TheRecordAtAFixedTime) {
    CoreTable t;
    CNSSC& g = *t.game;
    std::tm at{};
    at.tm_mday = 1;
    at.tm_mon = 1;
    at.tm_year = 110;
    at.tm_hour = 9;
    at.tm_min = 5;
    at.tm_isdst = -1;
    const std::int64_t when = std::mktime(&at);
    EXPECT_EQ(g.StatisticsLine(when, 1, true), "<01.02.2010 09:05> P1, P2, P3, P4 : 1w;");
    g.m_Name[2] = "Bad|Name;<x>";
    EXPECT_EQ(g.StatisticsLine(when, 3, false), "<01.02.2010 09:05> P1, BadNamex, P3, P4 : 3l;");
}

// Seat w needs one step to finish its fourth piece; seat 1 stands ahead of seats 2 and 4 otherwise.
void LfLastMove(CoreTable& t, int w) {
    for (int p = 1; p <= 4; ++p)
        if (p == w) t.PutAll(p, {100 + 10 * p + 6, 100 + 10 * p + 7, 100 + 10 * p + 8, 100 + 10 * p + 5});
    if (w != 1) t.Put(1, 1, 0);
    t.Pending(w, 1);
}

TEST(LudoFlow, TheGameEndAtEachKindOfClient) {
    struct Case {
        const char* what;
        bool online, host, watching;
        int winner;
        bool yes;
        std::vector<std::string> sent;
        std::string record; // after the time stamp; empty: none
        int phase, selections, leaves;
    };
    const Case cases[] = {
        {"the local player wins and plays on", false, false, false, 1, true, {}, "P1, P2, P3, P4 : 1w;", 1, 0, 0},
        {"seat 3 wins locally, no: the selection", false, false, false, 3, false, {}, "P1, P2, P3, P4 : 2l;", 2, 1, 0},
        {"a client wins: its move, its place, ready", true, false, false, 1, true,
         {"$|k|4|9|1", "$|n|1", "R"}, "P1, P2, P3, P4 : 1w;", 3, 0, 0},
        {"a client second, no: it leaves", true, false, false, 3, false, {"$|n|2"}, "P1, P2, P3, P4 : 2l;", 2, 0, 1},
        {"the host's computer wins: the host is not ready to itself", true, true, false, 3, true,
         {"$|k|4|9|3", "$|n|2"}, "P1, P2, P3, P4 : 2l;", 3, 0, 0},
        {"a watcher only sees the winner", true, false, true, 3, true, {}, "", 2, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testkit::ResetAll();
        testkit::TempSettings settings;
        CoreTable t;
        CNSSC& g = *t.game;
        if (c.online) t.Online(c.host, c.watching, c.host ? std::vector<int>{2} : std::vector<int>{});
        t.yes = c.yes;
        LfLastMove(t, c.winner);
        const int starter = g.m_nStarter;
        ASSERT_TRUE(g.MovePiece(4, c.winner, -1));
        std::vector<std::string> boxes = {"i:" + CMain::Tr("The game profit2") + " P" + std::to_string(c.winner)};
        if (!c.watching) boxes.push_back("?" + CMain::Tr("New Game"));
        EXPECT_EQ(t.boxes, boxes);
        EXPECT_EQ(t.host.sent, c.sent);
        EXPECT_EQ(g.m_Phase, c.phase);
        EXPECT_EQ(t.host.selections, c.selections);
        EXPECT_EQ(t.host.leaves, c.leaves);
        EXPECT_EQ(g.m_bRetired, !c.yes);
        const std::string record = platform::GetOptionString("Ludo", "");
        if (c.record.empty()) {
            EXPECT_EQ(record, "");
        } else {
            EXPECT_EQ(record, StatisticsTimeStamp(LocalStatisticsTime(testkit::Facts().utc)) + " " + c.record);
        }
        if (c.yes && !c.watching) {
            EXPECT_TRUE(t.host.Painted(CRect(0, 0, 800, 600)));
        }
        if (!c.online && c.yes) {
            // The next game starts at once with the seat after the last starter.
            EXPECT_EQ(g.m_nStarter, starter % 4 + 1);
            EXPECT_EQ(g.m_SeatOnTurn, g.m_nStarter);
            EXPECT_EQ(g.m_pos[1][4], 214);
            EXPECT_EQ(g.m_finishTaken[1][9], 0);
            EXPECT_FALSE(g.m_throwPending);
        }
    }
}

TEST(LudoFlow, ANoFromEachCallerRetiresTheTableAndNothingTouchesItAfter) {
    struct Case {
        const char* what;
        bool online;
        int winner;
        int caller; // 0 the play step, 1 the time-out's move, 2 a direct move
    };
    const Case cases[] = {
        {"a computer's move in the play step", false, 2, 0},
        {"the automatic move", false, 1, 1},
        {"a direct move", false, 3, 2},
        {"the time-out's move online (the table is left)", true, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testkit::ResetAll();
        testkit::TempSettings settings;
        CoreTable t;
        CNSSC& g = *t.game;
        if (c.online) t.Online(false);
        t.yes = false;
        LfLastMove(t, c.winner);
        g.m_TurnCountdown = 0;
        std::unique_ptr<CoreSnapshot> atRetire;
        std::size_t sentAtRetire = 0, paintedAtRetire = 0;
        t.host.onRetire = [&] {
            atRetire = std::make_unique<CoreSnapshot>(g);
            sentAtRetire = t.host.sent.size();
            paintedAtRetire = t.host.painted.size();
        };
        if (c.caller == 0) g.PlayStep();
        if (c.caller == 1) g.AutoMove(1);
        if (c.caller == 2) {
            EXPECT_TRUE(g.MovePiece(4, c.winner, -1));
        }
        ASSERT_TRUE(atRetire) << "the no reached the host";
        EXPECT_TRUE(g.m_bRetired);
        EXPECT_TRUE(CoreSnapshot(g) == *atRetire) << "the caller went on after the retirement";
        EXPECT_EQ(t.host.sent.size(), sentAtRetire);
        EXPECT_EQ(t.host.painted.size(), paintedAtRetire);
        EXPECT_EQ(t.host.selections + t.host.leaves, 1);
        // Whatever still reaches the retired object does nothing.
        g.m_dieValue = 3;
        g.m_throwPending = true;
        const CoreSnapshot retired(g);
        g.PlayStep();
        g.GameFlowStep();
        g.TurnClockTick();
        g.ThrowDice(-1);
        g.AutoMove(1);
        EXPECT_FALSE(g.MovePiece(1, 2, -1));
        EXPECT_FALSE(g.ComputerMove(2));
        g.GameOver(2);
        EXPECT_TRUE(CoreSnapshot(g) == retired);
        EXPECT_EQ(t.host.sent.size(), sentAtRetire);
        EXPECT_EQ(g.StepsWithWork(), 0u);
        EXPECT_EQ(t.boxes.size(), 2u) << "no further box";
    }
}

TEST(LudoFlow, AThrowNobodyCanUseIsPassedBySixOrNot) {
    struct Case {
        int pending;
        int seat;
    };
    for (const Case& c : {Case{6, 2}, Case{5, 3}}) {
        SCOPED_TRACE(c.pending);
        CoreTable t;
        CNSSC& g = *t.game;
        t.Pending(2, c.pending);
        t.PutAll(2, {126, 127, 128, 122});
        g.PassUnplayableTurn();
        EXPECT_EQ(g.m_SeatOnTurn, c.seat);
        EXPECT_FALSE(g.m_throwPending);
        EXPECT_EQ(g.m_dieValue, 0);
        EXPECT_EQ(g.m_lastThrow, c.pending);
        EXPECT_TRUE(t.host.Painted(CRect(287, 387, 313, 413))) << "seat 2's die";
    }
    CoreTable t;
    t.Put(2, 1, 20);
    t.Pending(2, 5);
    t.game->PassUnplayableTurn();
    EXPECT_TRUE(t.game->m_throwPending) << "a usable throw stays";
}

TEST(LudoFlow, TheLocalPlayStepThrowsAndMovesForTheComputersAndSeatOneOnlyByTheSetting) {
    CoreTable t;
    CNSSC& g = *t.game;
    g.m_AutoDiceThrow = false;
    g.PlayStep();
    EXPECT_FALSE(g.m_throwPending) << "seat 1 throws by its click";
    EXPECT_EQ(g.StepsWithWork(), 0u);
    g.m_AutoDiceThrow = true;
    EXPECT_NE(g.StepsWithWork(), 0u);
    g.PlayStep();
    EXPECT_TRUE(g.m_throwPending) << "the automatic throw";
    EXPECT_EQ(g.m_SeatOnTurn, 1);
    // A computer's move that passes the turn is followed by the next computer's throw.
    t.Put(2, 1, 20);
    t.Pending(2, 3);
    g.PlayStep();
    EXPECT_EQ(g.m_pos[2][1], 23);
    EXPECT_EQ(g.m_SeatOnTurn, 3);
    EXPECT_TRUE(g.m_throwPending);
    EXPECT_TRUE(t.host.sent.empty());
}

TEST(LudoFlow, TheHostPlaysOnlyItsComputerSeats) {
    CoreTable t;
    CNSSC& g = *t.game;
    t.Online(true, false, {3});
    t.Put(3, 1, 30);
    g.m_SeatOnTurn = 3;
    g.PlayStep();
    EXPECT_FALSE(g.m_throwPending) << "the person at seat 3 throws himself";
    t.Pending(3, 4);
    g.PlayStep();
    EXPECT_EQ(g.m_pos[3][1], 30) << "and moves himself";
    // Seat 2's computer moves; the turn goes to the person, for whom nothing is thrown.
    t.Put(2, 1, 20);
    t.Pending(2, 4);
    t.host.sent.clear();
    g.PlayStep();
    EXPECT_EQ(g.m_pos[2][1], 24);
    EXPECT_EQ(g.m_SeatOnTurn, 3);
    EXPECT_FALSE(g.m_throwPending);
    EXPECT_EQ(t.host.sent, (std::vector<std::string>{"$|k|1|6|2"}));
    g.m_SeatOnTurn = 4;
    g.PlayStep();
    EXPECT_TRUE(g.m_throwPending) << "seat 4's computer throws";
    EXPECT_EQ(t.host.sent.back(), "$|o|" + std::to_string(g.m_lastThrow));
}

TEST(LudoFlow, AWatcherOnlyPassesTurnsNobodyCanPlay) {
    CoreTable t;
    CNSSC& g = *t.game;
    t.Online(false, true);
    t.Put(2, 1, 20);
    t.Pending(2, 4);
    g.PlayStep();
    EXPECT_EQ(g.m_pos[2][1], 20);
    EXPECT_TRUE(g.m_throwPending);
    g.m_SeatOnTurn = 1;
    g.m_throwPending = false;
    g.m_TurnCountdown = 0;
    g.PlayStep();
    EXPECT_FALSE(g.m_throwPending) << "a watcher never throws";
    EXPECT_EQ(g.m_TimeoutCount, 0);
    t.Pending(3, 5);
    g.PlayStep();
    EXPECT_EQ(g.m_SeatOnTurn, 4);
    EXPECT_FALSE(g.m_throwPending);
    EXPECT_TRUE(t.host.sent.empty());
}

TEST(LudoFlow, SeatOnesTimeRuleThrowsMovesAndLeavesAtTheThirdMiss) {
    CoreTable t;
    CNSSC& g = *t.game;
    t.Online(false);
    t.PutAll(1, {30, 10, 211, 212});
    g.m_SeatOnTurn = 1;
    g.m_TurnCountdown = 1;
    g.PlayStep();
    EXPECT_FALSE(g.m_throwPending) << "time is left";
    g.m_AutoDiceThrow = true;
    g.PlayStep();
    EXPECT_TRUE(g.m_throwPending) << "the automatic throw counts no miss";
    EXPECT_EQ(g.m_TimeoutCount, 0);
    g.m_AutoDiceThrow = false;
    // The time runs out over the throw: one miss, the lowest movable piece moves.
    t.Pending(1, 5);
    g.m_TurnCountdown = 0;
    g.PlayStep();
    EXPECT_EQ(g.m_TimeoutCount, 1);
    EXPECT_EQ(g.m_pos[1][1], 35);
    EXPECT_EQ(g.m_pos[1][2], 10);
    EXPECT_EQ(g.m_SeatOnTurn, 2);
    // Then before the throw: a second miss and a throw.
    g.m_SeatOnTurn = 1;
    g.m_TurnCountdown = 0;
    g.PlayStep();
    EXPECT_EQ(g.m_TimeoutCount, 2);
    EXPECT_TRUE(g.m_throwPending);
    EXPECT_EQ(g.m_TurnCountdown, g.m_TurnLimit);
    // The third miss leaves the table instead of moving.
    const int before = g.m_pos[1][1];
    g.m_TurnCountdown = 0;
    g.PlayStep();
    EXPECT_EQ(g.m_TimeoutCount, 3);
    EXPECT_EQ(t.host.timeoutLeaves, 1);
    EXPECT_EQ(g.m_pos[1][1], before);
    EXPECT_TRUE(g.m_throwPending);
    EXPECT_TRUE(g.m_bRetired);
}

TEST(LudoFlow, TheTurnClockRunsWhereSomeoneWaitsForItAndWarnsAtFive) {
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
        testkit::ResetAll();
        CoreTable t;
        CNSSC& g = *t.game;
        if (c.online) t.Online(c.host, c.watching, c.person ? std::vector<int>{2} : std::vector<int>{}, c.watchers);
        g.m_SoundOn = 1;
        g.m_Pause = "P2";
        g.m_TurnCountdown = 6;
        g.TurnClockTick();
        EXPECT_EQ(g.m_TurnCountdown, c.runs ? 5 : 6);
        EXPECT_EQ(t.host.Painted(CRect(676, 475, 732, 505)), c.runs);
        EXPECT_EQ(t.host.Painted(CRect(648, 475, 790, 505)), c.runs) << "the pause notice blinks";
        const bool warned = !testkit::Sounds().played.empty() &&
                            testkit::Sounds().played.back().path.ends_with("Sound/no_time.wav");
        EXPECT_EQ(warned, c.runs);
    }
    struct Warn {
        const char* what;
        int countdown, seat, phase;
        bool warns;
    };
    const Warn warns[] = {
        {"6 to 5 for seat 1 in play", 6, 1, 1, true},
        {"5 to 4", 5, 1, 1, false},
        {"another seat on turn", 6, 2, 1, false},
        {"the game over", 6, 1, 2, false},
    };
    for (const Warn& w : warns) {
        SCOPED_TRACE(w.what);
        testkit::ResetAll();
        CoreTable t;
        CNSSC& g = *t.game;
        t.Online(false);
        g.m_SoundOn = 1;
        g.m_TurnCountdown = w.countdown;
        g.m_SeatOnTurn = w.seat;
        g.m_Phase = w.phase;
        g.TurnClockTick();
        EXPECT_EQ(testkit::Sounds().played.size(), w.warns ? 1u : 0u);
        g.m_TurnCountdown = 0;
        g.TurnClockTick();
        EXPECT_EQ(g.m_TurnCountdown, 0) << "the countdown stops at 0";
    }
}

TEST(LudoFlow, TheHostStartsTheNextGameOnceEverySeatIsReady) {
    CoreTable t;
    CNSSC& g = *t.game;
    t.Online(true, false, {3});
    g.m_Phase = 3;
    g.m_TurnCountdown = 2;
    g.m_bSeatReady = {false, false, true, false, true};
    t.Put(1, 1, 10);
    g.GameFlowStep();
    EXPECT_EQ(g.m_Phase, 3) << "seat 3 is not ready";
    g.m_bSeatReady[3] = true;
    g.GameFlowStep();
    EXPECT_EQ(g.m_Phase, 1);
    EXPECT_FALSE(g.m_bSeatReady[3]) << "the person says ready again after this game";
    EXPECT_TRUE(g.m_bSeatReady[2]);
    EXPECT_TRUE(g.m_bSeatReady[4]);
    EXPECT_EQ(g.m_TurnCountdown, g.m_TurnLimit);
    EXPECT_EQ(g.m_pos[1][1], 211);
    ASSERT_FALSE(t.host.sent.empty());
    EXPECT_EQ(t.host.sent[0], "$|y");

    // A client's next game is the host's, and a local table never waits for one.
    for (bool online : {true, false}) {
        CoreTable c;
        if (online) c.Online(false);
        c.game->m_Phase = 3;
        c.game->m_bSeatReady = {true, true, true, true, true};
        c.game->GameFlowStep();
        EXPECT_EQ(c.game->m_Phase, 3);
    }
}

TEST(LudoFlow, TheStepsSleepWhileALocalTableWaitsForSeatOne) {
    struct Case {
        const char* what;
        bool online, host, autoThrow;
        int seat, pending, phase;
        unsigned work;
    };
    constexpr unsigned kPlay = CGameEntry::kPlayWork;
    constexpr unsigned kFlow = CGameEntry::kFlowWork;
    const Case cases[] = {
        {"seat 1 to throw", false, false, false, 1, 0, 1, 0},
        {"seat 1 to throw automatically", false, false, true, 1, 0, 1, kPlay},
        {"seat 1 to move", false, false, false, 1, 4, 1, 0},
        {"seat 1 with a throw nobody can use", false, false, false, 1, 5, 1, kPlay},
        {"a computer on turn", false, false, false, 3, 0, 1, kPlay},
        {"the game end's boxes", false, false, false, 2, 0, 2, 0},
        {"online the play step stays awake", true, false, false, 1, 0, 1, kPlay},
        {"the host waiting for the next game", true, true, false, 1, 0, 3, kPlay | kFlow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CoreTable t;
        CNSSC& g = *t.game;
        if (c.online) t.Online(c.host);
        g.m_AutoDiceThrow = c.autoThrow;
        t.Put(1, 1, c.pending == 5 ? 211 : 20);
        g.m_SeatOnTurn = c.seat;
        if (c.pending) t.Pending(c.seat, c.pending);
        g.m_Phase = c.phase;
        EXPECT_EQ(g.StepsWithWork(), c.work);
    }
}

} // namespace
