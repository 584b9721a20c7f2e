// The server's games list is the games' shared facts: every table kind, with its seats.
#include <gtest/gtest.h>

#include <string>

#include "Games.h"
#include "common/GameFacts.h"

using namespace mgserver;

TEST(ServerGames, EveryTableKindOfTheFactsWithItsSeatsAndKind) {
    for (const gamefacts::Table& t : gamefacts::kTables) {
        const GameInfo* g = FindGame(std::string(t.title), false);
        ASSERT_NE(g, nullptr) << t.title;
        EXPECT_EQ(g->seats, t.chips ? gamefacts::kMostChipSeats : t.seats) << t.title;
        const GameKind kind = t.chips ? GameKind::Chips
                              : t.gameId == "Blato" ? GameKind::SeatsWithLength
                                                    : GameKind::Seats;
        EXPECT_EQ(g->kind, kind) << t.title;
        EXPECT_EQ(g->joinWithoutFifth, t.gameId == "Poker" || t.gameId == "PokerOmaha") << t.title;
    }
    EXPECT_EQ(AllGames(false).size(), static_cast<std::size_t>(gamefacts::kTableCount));
    EXPECT_EQ(AllGames(true).size(), static_cast<std::size_t>(gamefacts::kTableCount) + 2);
    // The landed games carry their relay rules.
    for (const char* title : {"Belote 4 Players", "Belote 3 Players", "Belote 2 Players", "Schnapsen (66)",
                              "Sergeant Major (3-5-8)", "Backgammon", "Backgammon - Tapa", "Backgammon - Gulbara",
                              "Backgammon 3 in 1"})
        EXPECT_GT(FindGame(title, false)->relay.size(), 1u) << title;
}
