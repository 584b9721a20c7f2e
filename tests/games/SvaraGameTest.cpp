// Whole local Svara games: 300 seeded hands at four and at ten seats with the computer on every seat
// but seat 1, which plays as a person at the buttons would. No chip appears or vanishes at any
// step, every shuffle gives the 32 cards once each, the winners hold the best hand, a tie keeps its
// pot, every hand ends, and one seed plays one game at any pace; a few seeds' hands are pinned.
#include <gtest/gtest.h>

#include <sstream>

#include "tests/games/SvaraFixture.h"
#include "tests/games/pins/SvaraPins.h"
#include "tests/support/Pins.h"

namespace {
using namespace svaratest;

std::string Joined(const GameRun& run, int hands) {
    std::ostringstream out;
    int seen = 0;
    for (const std::string& line : run.transcript) {
        if (line.rfind("hand ", 0) == 0 && line != "hand over" && ++seen > hands) break;
        out << line << '\n';
    }
    return out.str();
}

TEST(SvaraGame, ThreeHundredHandsKeepTheTableWhole) {
    struct Case {
        int seats;
        unsigned seed;
    };
    int svaras = 0, showdowns = 0;
    for (const Case c : {Case{4, 11}, Case{10, 12}}) {
        SCOPED_TRACE("seats " + std::to_string(c.seats));
        const GameRun run = PlayGame(c.seed, c.seats, 300);
        EXPECT_TRUE(run.faults.empty()) << run.faults.front();
        EXPECT_FALSE(run.stalled) << "a hand did not end after hand " << run.hands;
        EXPECT_GE(run.hands, 300);
        svaras += run.svaras;
        showdowns += run.showdowns;
    }
    // The runs reach what the invariants must hold through.
    EXPECT_GT(svaras, 2);
    EXPECT_GT(showdowns, 100);
}

TEST(SvaraGame, OneSeedPlaysOneGameAtAnyPace) {
    const GameRun a = PlayGame(7, 6, 40, 5), b = PlayGame(7, 6, 40, 9);
    ASSERT_TRUE(a.faults.empty()) << a.faults.front();
    EXPECT_EQ(a.transcript, b.transcript);
}

TEST(SvaraGame, PinnedHands) {
    for (const SvaraPin& pin : kSvaraPins) {
        const GameRun run = PlayGame(pin.seed, pin.seats, pin.hands);
        ExpectPinned("seed " + std::to_string(pin.seed) + " seats " + std::to_string(pin.seats),
                     Joined(run, pin.hands), pin.transcript);
    }
}

} // namespace
