// The host's clock of a person's seat: it acts only after the limit and its grace, a taken action
// starts the count again, the seat's own actions end its run of time-outs, and the last time-out
// takes the seat; a seat nobody counts never acts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LudoCoreFixture.h"
#include "MonopolyFixture.h"
#include "games/table/SeatClock.h"
#include "platform/Log.h"
#include "tests/games/OkeyFixture.h"

namespace {

struct SeatClockLog : table::SeatClockGame {
    std::vector<std::string> acts;
    const char* ClockComponent() const override { return "test"; }
    void TimeOutSeat(int seat, int count) override {
        acts.push_back("time-out " + std::to_string(seat) + " " + std::to_string(count));
    }
    void RemoveSeat(int seat) override { acts.push_back("remove " + std::to_string(seat)); }
};

std::vector<std::string> WithPrefixOf(const std::vector<std::string>& sent, const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& s : sent)
        if (s.rfind(prefix, 0) == 0) out.push_back(s);
    return out;
}

// Ticks `seconds` times and gives what the clock did: the game's hooks, and "late" for each
// wait's expiry, which the clock logs alone.
std::vector<std::string> SeatClockRun(table::SeatClock& clock, SeatClockLog& log, int seconds) {
    log.acts.clear();
    for (int i = 0; i < seconds; ++i) {
        std::string logged;
        platform::SetLogCapture(&logged);
        clock.Tick(log);
        platform::SetLogCapture(nullptr);
        if (logged.find("is late") != std::string::npos) log.acts.push_back("late");
    }
    return log.acts;
}

TEST(SeatClock, ActsOnlyAfterTheLimitAndItsGraceAndTakesTheSeatAtTheLastTimeOut) {
    table::SeatClock clock;
    SeatClockLog log;
    clock.Configure(20, 3);
    const int whole = 20 + table::SeatClock::kGrace;
    EXPECT_EQ(clock.Whole(), whole);
    EXPECT_TRUE(SeatClockRun(clock, log, 100).empty()); // nobody counted
    clock.Follow(3);
    EXPECT_EQ(clock.Seat(), 3);
    EXPECT_EQ(clock.Remaining(), whole);
    EXPECT_TRUE(SeatClockRun(clock, log, whole - 1).empty());
    EXPECT_EQ(clock.Remaining(), 1);
    EXPECT_EQ(SeatClockRun(clock, log, 1), std::vector<std::string>{"time-out 3 1"});
    EXPECT_EQ(clock.Remaining(), whole);
    // A taken action of the seat starts the count again, without ending the run of time-outs.
    SeatClockRun(clock, log, whole - 2);
    clock.Restart();
    EXPECT_TRUE(SeatClockRun(clock, log, whole - 1).empty());
    EXPECT_EQ(SeatClockRun(clock, log, 1), std::vector<std::string>{"time-out 3 2"});
    // The same seat again keeps its count; the third takes the seat and stops the clock.
    clock.Follow(3);
    EXPECT_EQ(SeatClockRun(clock, log, whole), std::vector<std::string>{"remove 3"});
    EXPECT_EQ(clock.Seat(), 0);
    EXPECT_EQ(clock.Timeouts(3), 0);
    EXPECT_TRUE(SeatClockRun(clock, log, 3 * whole).empty());
}

TEST(SeatClock, TheSeatsOwnActionEndsItsRunAndAnotherSeatStartsAFullCount) {
    table::SeatClock clock;
    SeatClockLog log;
    clock.Configure(5, 3);
    const int whole = 5 + table::SeatClock::kGrace;
    clock.Follow(2);
    SeatClockRun(clock, log, 2 * whole);
    EXPECT_EQ(clock.Timeouts(2), 2);
    clock.ClearTimeouts(2);
    EXPECT_EQ(SeatClockRun(clock, log, whole), std::vector<std::string>{"time-out 2 1"});
    // The turn goes to seat 4 with 3 seconds left: it gets the whole count; seat 2 keeps its run.
    SeatClockRun(clock, log, whole - 3);
    clock.Follow(4);
    EXPECT_EQ(clock.Remaining(), whole);
    EXPECT_EQ(clock.Timeouts(2), 1);
    // A pause holds the count at least that long, the grace beyond it.
    clock.Pause(180);
    EXPECT_EQ(clock.Remaining(), 180 + table::SeatClock::kGrace);
    // A changed limit starts the count again; seats out of range are nobody.
    clock.Configure(9, 3);
    EXPECT_EQ(clock.Remaining(), 9 + table::SeatClock::kGrace);
    clock.Follow(99);
    EXPECT_EQ(clock.Seat(), 0);
    EXPECT_TRUE(SeatClockRun(clock, log, 100).empty());
}

// A wait for a person's message counts its own limit and the grace, from the start even when his
// turn was counted before; the turn's limit does not touch it, and it shows no turn's bar. Once it
// moves on from his seat (his message came) his run of time-outs is over.
TEST(SeatClock, AWaitCountsItsOwnLimitAndItsSeatsMessageEndsTheRun) {
    table::SeatClock clock;
    SeatClockLog log;
    clock.Configure(5, 3);
    const int grace = table::SeatClock::kGrace;
    clock.Follow(2);
    SeatClockRun(clock, log, 5 + grace - 1);
    clock.Await(2, 30);
    EXPECT_TRUE(clock.Awaits());
    EXPECT_EQ(clock.Remaining(), 30 + grace);
    EXPECT_EQ(clock.Counted().seat, 0);
    clock.Configure(7, 3);
    EXPECT_EQ(clock.Remaining(), 30 + grace);
    EXPECT_TRUE(SeatClockRun(clock, log, 30 + grace - 1).empty());
    // A wait's expiry moves nothing of the game: only the count, logged by the clock.
    EXPECT_EQ(SeatClockRun(clock, log, 1), std::vector<std::string>{"late"});
    EXPECT_EQ(clock.Timeouts(2), 1);
    clock.Await(2, 30); // the same wait keeps its count
    EXPECT_EQ(SeatClockRun(clock, log, 30 + grace), std::vector<std::string>{"late"});
    // His ready came, another's has not: a full count for that one, and seat 2's run is over.
    clock.Await(3, 30);
    EXPECT_EQ(clock.Timeouts(2), 0);
    EXPECT_EQ(SeatClockRun(clock, log, 3 * (30 + grace)),
              (std::vector<std::string>{"late", "late", "remove 3"}));
    // A turn after a wait starts its own count; a bound shortens waits (the quick test hosts).
    clock.Await(4, 30);
    clock.Follow(4);
    EXPECT_FALSE(clock.Awaits());
    EXPECT_EQ(clock.Remaining(), 7 + grace);
    clock.SetWaitBound(4);
    clock.Await(4, 30);
    EXPECT_EQ(clock.Remaining(), 4 + grace);
    clock.Await(0, 30);
    EXPECT_EQ(clock.Seat(), 0);
    EXPECT_TRUE(SeatClockRun(clock, log, 100).empty());
}

// After a game the Ludo, Monopoly and backgammon hosts count the first person whose ready has not
// come, as long as his game-end boxes take and the grace: an expiry moves nothing, the third takes
// his seat; a ready seat is not counted.
TEST(SeatClock, AfterAGameTheHostsCountAReadyThatDoesNotComeAndTakeTheSeatAtTheThird) {
    const int box = GetDialogTimeout();
    // Every game's wait is logged by the clock in one wording.
    std::string logged;
    const auto expectLateTwice = [&](const char* component) {
        for (const char* k : {"(1)", "(2)"})
            EXPECT_NE(logged.find(std::string("[") + component + "] the ready of seat 3 is late " + k +
                                  ": the table waits for it"),
                      std::string::npos)
                << logged;
        logged.clear();
    };
    {
        testkit::ResetAll();
        ludocore::CoreTable t;
        CNSSC& g = *t.game;
        t.Online(true, false, {2, 3});
        g.m_Name[3] = "cy";
        g.m_Phase = 3;
        g.m_bSeatReady[2] = true;
        g.m_bSeatReady[3] = false;
        g.m_bSeatReady[4] = true;
        const int whole = 2 * box + table::SeatClock::kGrace;
        t.host.sent.clear();
        platform::SetLogCapture(&logged);
        for (int i = 0; i < 3 * whole - 1; ++i)
            g.TurnClockTick();
        EXPECT_TRUE(WithPrefixOf(t.host.sent, "$|").empty());
        g.TurnClockTick();
        EXPECT_EQ(WithPrefixOf(t.host.sent, "$|"), std::vector<std::string>{"$|x|cy"});
        expectLateTwice("nssc");
        g.m_bSeatReady[3] = true;
        t.host.sent.clear();
        for (int i = 0; i < 3 * whole; ++i)
            g.TurnClockTick();
        EXPECT_TRUE(WithPrefixOf(t.host.sent, "$|").empty());
    }
    {
        monotest::MonopolyHost host;
        CMonopoly g;
        g.SetView(&host);
        g.m_SoundOn = 0;
        g.StartOnline(true);
        g.m_SeatPerson[3] = true;
        g.m_Name[3] = "bob";
        g.m_Phase = 2;
        g.m_bComputerSeat.fill(1);
        g.m_bComputerSeat[3] = 0;
        const int whole = 3 * box + table::SeatClock::kGrace;
        host.sent.clear();
        platform::SetLogCapture(&logged);
        for (int i = 0; i < 3 * whole - 1; ++i)
            g.TurnClockTick();
        EXPECT_TRUE(WithPrefixOf(host.sent, "$|").empty());
        g.TurnClockTick();
        EXPECT_EQ(WithPrefixOf(host.sent, "$|"), std::vector<std::string>{"$|x|bob"});
        expectLateTwice("monopoly");
    }
    platform::SetLogCapture(nullptr);
}

// The Ludo host counts a person's seat alone: its time-out move goes out once the limit and the
// grace are over; a computer's seat, or the host's own, is never counted.
TEST(SeatClock, TheLudoHostCountsAPersonsSeatAloneAndPlaysItsTimeOut) {
    testkit::ResetAll();
    ludocore::CoreTable t;
    CNSSC& g = *t.game;
    t.Online(true, false, {2});
    g.m_Phase = 1;
    g.m_SeatOnTurn = 2;
    g.m_TurnLimit = g.m_TurnCountdown = 5;
    const int whole = 5 + table::SeatClock::kGrace;
    const auto ticks = [&](int n) {
        t.host.sent.clear();
        for (int i = 0; i < n; ++i)
            g.TurnClockTick();
        std::vector<std::string> acts;
        for (const char* letter : {"$|u|", "$|v|", "$|x|"})
            for (const std::string& m : WithPrefixOf(t.host.sent, letter))
                acts.push_back(m);
        return acts;
    };
    EXPECT_TRUE(ticks(whole - 1).empty());
    const std::vector<std::string> first = ticks(1);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].rfind("$|u|2|", 0), 0u) << first[0];
    g.m_SeatPerson[2] = false;
    EXPECT_TRUE(ticks(3 * whole).empty());
    g.m_SeatOnTurn = 1;
    EXPECT_TRUE(ticks(3 * whole).empty());
}

// OKEY's host clock: a person's turn that stands still brings two time-out moves of the host's
// and then costs the seat; the Monopoly host plays a person's time-out step. A computer's seat is
// never counted.
TEST(SeatClock, TheOkeyHostTakesTheSeatAtTheThirdAndTheMonopolyHostPlaysTheTimeOutOfAPersonWhoseTurnStandsStill) {
    {
        okeytest::OkeyTable t(205);
        COKEY& g = *t.game;
        g.m_Online = true;
        g.m_bLocal = false;
        g.m_TableCreator = true;
        g.m_SeatPerson[2] = true;
        g.m_Name[2] = "ann";
        g.m_Phase = 1;
        g.m_SeatOnTurn = 2;
        g.m_mustDraw.fill(false);
        g.m_mustDiscard.fill(false);
        g.m_mustDraw[1] = true;
        g.m_stack[0][0] = 101;
        g.m_stackCount[0] = 1;
        g.m_TurnLimit = 2;
        g.m_TurnCountdown = 0;
        const int whole = 4 * 2 + table::SeatClock::kGrace;
        t.host.sent.clear();
        // OKEY's host plays his first two time-outs (through the server, not here) and takes the
        // seat at the third.
        for (int i = 0; i < 3 * whole - 1; ++i)
            g.TurnClockTick();
        EXPECT_TRUE(WithPrefixOf(t.host.sent, "$|x|").empty());
        EXPECT_EQ(WithPrefixOf(t.host.sent, "$|r|2|0|0"), std::vector<std::string>(2, "$|r|2|0|0"));
        g.TurnClockTick();
        EXPECT_EQ(WithPrefixOf(t.host.sent, "$|x|"), std::vector<std::string>{"$|x|ann"});
        g.m_SeatPerson[2] = false;
        t.host.sent.clear();
        for (int i = 0; i < 3 * whole; ++i)
            g.TurnClockTick();
        EXPECT_TRUE(WithPrefixOf(t.host.sent, "$|x|").empty());
    }
    {
        monotest::MonopolyHost host;
        CMonopoly g;
        g.SetView(&host);
        g.m_SoundOn = 0;
        g.StartOnline(true);
        g.m_SeatPerson[3] = true;
        g.m_Name[3] = "bob";
        g.m_Phase = 1;
        g.m_SeatOnTurn = 3;
        g.m_TurnLimit = 2;
        g.m_TurnCountdown = 0;
        const int whole = 2 + table::SeatClock::kGrace;
        host.sent.clear();
        for (int i = 0; i < whole - 1; ++i)
            g.TurnClockTick();
        EXPECT_TRUE(WithPrefixOf(host.sent, "$|k|").empty());
        g.TurnClockTick();
        EXPECT_EQ(WithPrefixOf(host.sent, "$|k|8|3|").size(), 1u);
        EXPECT_TRUE(WithPrefixOf(host.sent, "$|x|").empty());
        g.m_SeatPerson[3] = false;
        g.m_SeatOnTurn = 3;
        host.sent.clear();
        for (int i = 0; i < 3 * whole; ++i)
            g.TurnClockTick();
        EXPECT_TRUE(WithPrefixOf(host.sent, "$|k|").empty());
        EXPECT_TRUE(WithPrefixOf(host.sent, "$|x|").empty());
    }
}

} // namespace
