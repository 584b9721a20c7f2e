// The games' facts have one home: the registry rows, the factory's registrations and the online
// table kinds all agree with it.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "common/GameFacts.h"
#include "games/GameFactory.h"
#include "view/GameEntry.h"
#include "view/GameRegistry.h"

namespace {

TEST(GameFacts, EveryRegistryRowIsAGameOfTheFactsInTheirOrder) {
    ASSERT_EQ(Games().size(), static_cast<std::size_t>(gamefacts::kGameCount));
    for (std::size_t i = 0; i < Games().size(); ++i) {
        const GameDescriptor& d = Games()[i];
        EXPECT_EQ(d.facts, &gamefacts::kGames[i]);
        EXPECT_EQ(std::string(d.id), std::string(gamefacts::kGames[i].id));
    }
}

TEST(GameFacts, EveryTableKindPlaysAGameOfTheFactsWithItsSeats) {
    std::set<std::string> titles, codes;
    for (const gamefacts::Table& t : gamefacts::kTables) {
        const gamefacts::Game* g = gamefacts::FindGame(t.gameId);
        ASSERT_NE(g, nullptr) << t.title;
        EXPECT_TRUE(titles.insert(std::string(t.title)).second) << "one row per title: " << t.title;
        for (std::string_view c : {t.create, t.join, t.watch}) {
            if (c.empty()) continue;
            EXPECT_TRUE(codes.insert(std::string(c)).second) << "a code names one table: " << c;
        }
        // A betting table chooses its seats, every other table has the game's.
        EXPECT_EQ(t.chips, g->seats == 0) << t.title;
        EXPECT_EQ(t.seats, g->seats) << t.title;
        EXPECT_EQ(t.chips, t.create.empty()) << "a betting table is made by its title: " << t.title;
    }
}

TEST(GameFacts, TheSeatHelpersAndTheStatisticsKeysOfTheVariants) {
    struct Case {
        const char* id;
        int tableSeats;
        int last;
    } seats[] = {{"Belot4", 9, 4}, {"Belot3", 9, 3}, {"Santase", 9, 2}, {"Blato", 9, 3}, {"Poker", 7, 7},
                 {"BJ", 5, 5},     {"Domino3", 9, 1}, {"Domino4", 9, 1}, {"", 9, 1},      {"Nothing", 9, 1}};
    for (const Case& c : seats) EXPECT_EQ(gamefacts::LastOtherSeat(c.id, c.tableSeats), c.last) << c.id;

    struct Key {
        const char* id;
        int arg;
        const char* key;
    } keys[] = {{"Tabla", 0, "Tabla"},          {"Tabla", 1, "Backgammon - Tapa"},
                {"Tabla", 2, "Backgammon - Gulbara"}, {"Tabla", 3, "Backgammon 3 in 1"},
                {"Bridge", 1, "Bridge Rubber"}, {"Bridge", 2, "Duplicate Bridge"},
                {"Bridge", 0, "Bridge"},        {"NSSC", 0, "Ludo"},
                {"Belot4", 0, "Belot4"},        {"Blato", 0, "Blato"},
                {"Unknown", 0, ""}};
    for (const Key& k : keys) EXPECT_EQ(gamefacts::StatisticsKey(k.id, k.arg), k.key) << k.id << " " << k.arg;
}

} // namespace
namespace games {
void Register_monopoly();
}
namespace {

class FakeTableGame : public CGameEntry {
public:
    explicit FakeTableGame(int arg) : arg(arg) {}
    int arg;
};

TEST(GameFactory, TheGameFoldersRegisterTheirGames) {
    for (const char* id : {"Belot2", "Belot3", "Belot4", "Santase", "Blato", "Monopoly"}) {
        EXPECT_NE(games::MakeLocalGame(id, 0), nullptr) << id;
        EXPECT_NE(games::MakeOnlineGame(id, 15), nullptr) << id;
    }
    EXPECT_EQ(games::MakeLocalGame("", 0), nullptr);
}

TEST(GameFactory, ATestRegistersAFakeUnderAGameOfTheFactsAndTakesItAway) {
    const auto make = [](int arg) -> std::unique_ptr<CGameEntry> { return std::make_unique<FakeTableGame>(arg); };
    games::RegisterGame({"Monopoly", make, nullptr});
    std::unique_ptr<CGameEntry> g = games::MakeLocalGame("Monopoly", 7);
    ASSERT_NE(dynamic_cast<FakeTableGame*>(g.get()), nullptr);
    EXPECT_EQ(dynamic_cast<FakeTableGame*>(g.get())->arg, 7);
    EXPECT_EQ(games::MakeOnlineGame("Monopoly", 7), nullptr) << "no online class registered";
    games::UnregisterGame("Monopoly");
    EXPECT_EQ(games::MakeLocalGame("Monopoly", 7), nullptr);
    // Every game of the facts is built now: the real one comes back for the tests that follow.
    games::Register_monopoly();
    EXPECT_NE(games::MakeLocalGame("Monopoly", 0), nullptr);

    games::RegisterGame({"NoSuchGame", make, make});
    EXPECT_EQ(games::MakeLocalGame("NoSuchGame", 0), nullptr) << "a game needs its facts";
}

} // namespace
