// Whole local poker games with the computer on every seat (seat 1's choices given as its buttons
// would give them), driven by calling the table's steps directly: at 2, 6 and 10 seats, Texas
// Hold'em and Omaha, no chip appears or vanishes at any step, every hand is dealt from a whole
// deck, every pot is paid out to the last chip, and the games end. One seed plays the same game at
// any pace; a few seeds' games are pinned whole.
#include <gtest/gtest.h>

#include <cstdio>

#include "tests/games/PokerFixture.h"
#include "tests/games/pins/PokerPins.h"
#include "tests/support/Pins.h"

namespace {
using namespace pokertest;

bool Has(const GameRun& run, const std::string& what) {
    for (const std::string& line : run.transcript)
        if (line.find(what) != std::string::npos) return true;
    return false;
}

// Hands in which two or more seats were paid: split pots and side pots.
int SharedPots(const GameRun& run) {
    int shared = 0, paid = 0;
    for (const std::string& line : run.transcript) {
        if (line.find(" wins ") != std::string::npos && line.rfind("commission", 0) != 0) ++paid;
        if (line == "hand over") {
            shared += paid > 1;
            paid = 0;
        }
    }
    return shared;
}

TEST(PokerGame, TablesOfEverySizeKeepTheirChipsAndDealWholeDecks) {
    struct Case {
        const char* id;
        int choice;
        unsigned seed;
    };
    const Case cases[] = {{"Poker", 0, 21},      {"Poker", 4, 22},      {"Poker", 8, 23},
                          {"PokerOmaha", 0, 24}, {"PokerOmaha", 4, 25}, {"PokerOmaha", 8, 26}};
    int allIns = 0, shared = 0, showdowns = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " seats " + std::to_string(c.choice + 2));
        const GameRun run = PlayGame(c.seed, c.id, c.choice, 20);
        EXPECT_TRUE(run.faults.empty()) << run.faults.front();
        EXPECT_TRUE(run.hands >= 20 || run.ended) << "the table stalled after " << run.hands << " hands";
        allIns += Has(run, "All In");
        showdowns += Has(run, " shows ");
        shared += SharedPots(run);
    }
    // The runs reach what the invariants must hold through.
    EXPECT_GT(allIns, 2);
    EXPECT_GT(showdowns, 4);
    EXPECT_GT(shared, 0);
}

TEST(PokerGame, LocalGamesEndWithTheUsersResult) {
    struct Case {
        const char* id;
        unsigned seed;
    };
    for (const Case c : {Case{"Poker", 4}, Case{"PokerOmaha", 1}}) {
        SCOPED_TRACE(c.id);
        // One buy-in of 100 from an account of 100: the user plays until someone is broke.
        const GameRun run = PlayGame(c.seed, c.id, 0, 1000, 100, 100);
        EXPECT_TRUE(run.faults.empty()) << run.faults.front();
        ASSERT_TRUE(run.ended);
        const std::string last = run.transcript.back();
        EXPECT_TRUE(last == "game won" || last == "game lost") << last;
    }
}

TEST(PokerGame, OneSeedPlaysTheSameGameAtAnyPace) {
    const GameRun slow = PlayGame(31, "Poker", 4, 6, 300, 200, 11);
    const GameRun fast = PlayGame(31, "Poker", 4, 6, 300, 200, 3);
    EXPECT_EQ(slow.transcript, fast.transcript);
    const GameRun omahaSlow = PlayGame(32, "PokerOmaha", 1, 4, 300, 200, 9);
    const GameRun omahaFast = PlayGame(32, "PokerOmaha", 1, 4, 300, 200, 2);
    EXPECT_EQ(omahaSlow.transcript, omahaFast.transcript);
}

TEST(PokerGame, PinnedSeedsPlayTheirGames) {
    for (const PokerPin& p : kPokerPins) {
        const GameRun run = PlayGame(p.seed, p.id, p.choice, p.hands);
        std::string text;
        for (const std::string& line : run.transcript)
            text += line + "\n";
        ExpectPinned(std::string(p.id) + " seed " + std::to_string(p.seed), text, p.transcript);
    }
}

} // namespace
