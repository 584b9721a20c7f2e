// A watcher may come at any moment of a game: the host's table state, written at every step of
// seeded online games of each variant (in the seat dialog, before the first roll, between the moves
// of a roll, at a game's and a match's end), is taken whole by a fresh watcher, whose table then
// equals the host's.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "FakeGameHost.h"
#include "app/Random.h"
#include "games/tabla/Tabla.h"
#include "platform/Types.h"
#include "platform/testkit/TestKit.h"

namespace {

// What a watcher shows of the table (nobody on turn before the first game shows as seat 1).
std::string TsnTable(const CTabla& g) {
    std::ostringstream o;
    o << g.m_Name[1] << "/" << g.m_Name[2] << "|" << g.m_Variant << "|" << g.m_MatchScores[0] << ":"
      << g.m_MatchScores[1] << "|";
    for (const CPoint& p : g.m_CheckerPos)
        o << p.x << "," << p.y << ";";
    o << "|" << (g.m_SeatOnTurn == 2 ? 2 : 1) << "|" << g.m_Dice[0] << g.m_Dice[1] << "|";
    for (int m : g.m_Moves)
        o << m;
    o << "|" << g.m_DiceRolled << g.m_MovedThisRoll << g.m_GulbaraExtraTurn << g.m_CompletedRolls;
    return o.str();
}

struct TsnTable2 {
    FakeGameHost host{"Tabla"};
    std::unique_ptr<CTabla> game;
    explicit TsnTable2(int variant, bool watching) : game(std::make_unique<CTabla>(variant)) {
        CTabla& g = *game;
        g.m_SoundOn = 0;
        g.m_Online = true;
        g.m_LocalGame = false;
        g.m_Watching = watching;
        g.m_RunDialog = [](CDialog&) { return IDOK; };
        g.SetView(&host);
        // As the table is made: online, the host's role not yet given.
        g.NewGame();
        g.m_TableCreator = !watching;
    }
};

// The host's own seat, as its player's time-out plays it: a roll, then the first checker that moves.
void TsnPlayOne(CTabla& g) {
    if (!g.m_DiceRolled) {
        g.RollDice(-1);
        return;
    }
    for (int c = 0; c < 15; ++c)
        for (int place = 0; place <= 24; ++place)
            if (g.DropOnPlace(c, place == 24 ? 26 : place)) return;
    g.PlayStep(); // nothing moves: the roll passes
}

class TablaSnapshot : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { testkit::ResetAll(); }
    // A fresh watcher takes the host's state; false (with the reason in the trace) when it differs.
    ::testing::AssertionResult WatcherAgrees(CTabla& host, const char* moment) {
        TsnTable2 eye(GetParam(), true);
        CTabla& w = *eye.game;
        w.m_WaitingFlag = true;
        const std::string state = host.GameState(false);
        if (!w.ReceiveGameState(state)) return ::testing::AssertionFailure() << moment << ": refused " << state;
        // A watcher's table is the host's from the moment it has one; the end of the game shows as it.
        const std::string a = TsnTable(host), b = TsnTable(w);
        if (a != b) return ::testing::AssertionFailure() << moment << ":\n host " << a << "\n  eye " << b;
        return ::testing::AssertionSuccess();
    }
};

TEST_P(TablaSnapshot, AFreshWatcherTakesTheHostsStateAtEveryStepAndEqualsIt) {
    const int variant = GetParam();
    rnd::Seed(static_cast<std::uint32_t>(70 + variant));
    TsnTable2 table(variant, false);
    CTabla& g = *table.game;
    g.m_Name[1] = "hoster";
    g.m_Name[2] = "Computer2";
    g.m_WatchersPresent = true;
    // The host is still choosing its seats: the table is made, its game not started.
    ASSERT_TRUE(WatcherAgrees(g, "seat dialog"));
    g.StartOnline(true);
    ASSERT_TRUE(WatcherAgrees(g, "before the first roll"));
    int games = 0, steps = 0;
    const int wanted = variant == 3 ? 3 : 2;
    while (games < wanted && steps < 20000) {
        ++steps;
        if (g.m_GameOver) {
            ASSERT_TRUE(WatcherAgrees(g, "the end of a game"));
            ++games;
            g.GameFlowStep(&table.host); // the next game
            ASSERT_FALSE(g.m_GameOver);
            ASSERT_TRUE(WatcherAgrees(g, "the next game's start"));
            continue;
        }
        if (g.m_SeatOnTurn == 1)
            TsnPlayOne(g);
        else
            g.PlayStep();
        ASSERT_TRUE(WatcherAgrees(g, ("step " + std::to_string(steps)).c_str()));
    }
    EXPECT_EQ(games, wanted);
}

std::string TsnName(const ::testing::TestParamInfo<int>& i) {
    static const char* const kNames[] = {"Classic", "Tapa", "Gulbara", "ThreeInOne"};
    return kNames[i.param];
}

INSTANTIATE_TEST_SUITE_P(Variants, TablaSnapshot, ::testing::Values(0, 1, 2, 3), TsnName);

} // namespace
