// The host's clock of a person's seat: it acts only after the limit and its grace, a taken action
// starts the count again, the seat's own actions end its run of time-outs, and the last time-out
// takes the seat; a seat nobody counts never acts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/table/SeatClock.h"

namespace {

struct SeatClockLog : table::SeatClockGame {
    std::vector<std::string> acts;
    void TimeOutSeat(int seat, int count) override {
        acts.push_back("time-out " + std::to_string(seat) + " " + std::to_string(count));
    }
    void RemoveSeat(int seat) override { acts.push_back("remove " + std::to_string(seat)); }
};

// Ticks `seconds` times and gives what the clock did.
std::vector<std::string> SeatClockRun(table::SeatClock& clock, SeatClockLog& log, int seconds) {
    log.acts.clear();
    for (int i = 0; i < seconds; ++i)
        clock.Tick(log);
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

} // namespace
