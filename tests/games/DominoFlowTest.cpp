// Whole local domino matches on the turn flow, computers on every seat (seat 0 laid through the
// model's lay entry point, as the drag does), checked after every step: each tile once, the line's
// neighbours matching, one draw a turn and only without a fit, scores summing to the deals, the
// match over at the first 7 with one record; a no to the new game retires the table.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "FakeGameHost.h"
#include "app/Main.h"
#include "app/OK.h"
#include "app/Random.h"
#include "app/YESNO.h"
#include "dialogs/GameStatistics.h"
#include "games/domino/Domino.h"
#include "platform/Profile.h"
#include "platform/testkit/TestKit.h"
#include "res/Resources.h"

namespace {

std::unique_ptr<CDomino> MakeFlowTable(int players, int set) {
    if (players == 2) return std::make_unique<CDomino2Players>(set);
    if (players == 3) return std::make_unique<CDomino3Players>(set);
    return std::make_unique<CDomino4Players>(set);
}

int FlowTiles(const CDomino& d) {
    int n = d.m_nBoneyardCount + d.m_nLineCount;
    for (int s = 0; s < d.m_PlayerCount; ++s)
        n += d.m_nHandCount[static_cast<std::size_t>(s)];
    return n;
}

int FlowScoreSum(const CDomino& d) {
    int n = 0;
    for (int s = 0; s < d.m_PlayerCount; ++s)
        n += d.m_nScore[static_cast<std::size_t>(s)];
    return n;
}

// A local table on a fake host; the boxes are answered and checked here: every deal's result
// box sees the scores sum to the match's deals, the winner box comes exactly when a score is 7,
// and the New Game question says yes until `matches` are played.
class DominoFlowBench {
public:
    DominoFlowBench(int players, int set, unsigned seed, int matchesWanted)
        : host(players == 4   ? "Domino4"
               : players == 3 ? "Domino3"
                              : "Domino2"),
          matches(matchesWanted) {
        testkit::ResetAll();
        rnd::Seed(seed);
        d = MakeFlowTable(players, set);
        d->m_SoundOn = 0;
        d->SetView(&host);
        d->m_RunDialog = [this](CDialog& box) -> int {
            if (box.TemplateId() == res::IDD_YESNO) {
                EXPECT_EQ(static_cast<CYESNO&>(box).m_Text, CMain::Tr("New Game"));
                ++questions;
                return questions < matches ? IDOK : IDCANCEL;
            }
            const std::string text = static_cast<COK&>(box).m_Text;
            if (text.rfind(CMain::Tr("scoring"), 0) == 0) {
                ++dealsInMatch;
                EXPECT_EQ(FlowScoreSum(*d), dealsInMatch);
                int top = 0;
                for (int s = 0; s < d->m_PlayerCount; ++s)
                    top = std::max(top, d->m_nScore[static_cast<std::size_t>(s)]);
                EXPECT_LE(top, 7);
                reachedSeven = top == 7;
            } else {
                EXPECT_EQ(text.rfind(CMain::Tr("The game profit2"), 0), 0u) << text;
                EXPECT_TRUE(reachedSeven) << "a match ended before a score reached 7";
                ++winnerBoxes;
                dealsInMatch = 0;
            }
            return IDOK;
        };
        d->StartLocalGame();
    }

    // One step of the table: seat 0's lay as the drag makes it, else the flow's step. Checks the
    // table after it.
    void Step() {
        const int seat = d->m_SeatOnTurn;
        const bool over = d->IsRoundOver();
        const int boneyard = d->m_nBoneyardCount;
        const int hand = seat >= 0 ? d->m_nHandCount[static_cast<std::size_t>(seat)] : 0;
        const bool fits = seat >= 0 && d->HasPlayableTile(seat);
        const int dealsBefore = dealsInMatch + winnerBoxes;
        if (!over && seat == 0 && fits) {
            const domino::ChosenLay lay = d->ChooseComputerMove(0);
            ASSERT_GE(lay.index, 0);
            ASSERT_TRUE(d->PlayTileWithSound(0, lay.index + 1, lay.end));
            if (d->m_nHandCount[0] > 0) d->AdvanceTurn();
        } else {
            d->PlayStep();
        }
        ++steps;
        if (host.selections) return; // retired
        EXPECT_TRUE(d->TableConsistent());
        EXPECT_EQ(FlowTiles(*d), domino::SetSize(d->m_nPipRange));
        if (dealsBefore == dealsInMatch + winnerBoxes && !over) {
            // A turn in the same deal: one draw at most, only without a fit, and the turn moves.
            if (d->m_nBoneyardCount != boneyard) {
                EXPECT_EQ(d->m_nBoneyardCount, boneyard - 1);
                EXPECT_FALSE(fits);
                EXPECT_EQ(d->m_nHandCount[static_cast<std::size_t>(seat)], hand + 1);
            }
            if (!fits) {
                EXPECT_EQ(d->m_SeatOnTurn, (seat + 1) % d->m_PlayerCount);
            }
        }
    }

    FakeGameHost host;
    testkit::TempSettings settings;
    std::unique_ptr<CDomino> d;
    int matches;
    int questions = 0, winnerBoxes = 0, dealsInMatch = 0, steps = 0;
    bool reachedSeven = false;
};

int DominoRecordCount(const std::string& key) {
    const std::string value = platform::GetOptionString(key, "");
    return static_cast<int>(std::count(value.begin(), value.end(), ';'));
}

struct FlowCase {
    int players, set;
    unsigned seed;
};

class DominoFlowMatches : public ::testing::TestWithParam<FlowCase> {};

TEST_P(DominoFlowMatches, MatchesRunToSevenWithOneRecordEachAndANoRetires) {
    const FlowCase c = GetParam();
    const int wanted = 2;
    DominoFlowBench b(c.players, c.set, c.seed, wanted);
    while (!b.host.selections && b.steps < 20000 && !::testing::Test::HasFatalFailure())
        b.Step();
    ASSERT_EQ(b.host.selections, 1) << "the no to the new game retires the table";
    EXPECT_EQ(b.winnerBoxes, wanted);
    EXPECT_EQ(b.questions, wanted);
    const std::string key = c.players == 4 ? "Domino4" : "Domino2";
    EXPECT_EQ(DominoRecordCount(key), wanted);
    const std::string value = platform::GetOptionString(key, "");
    EXPECT_EQ(value.rfind(StatisticsTimeStamp(LocalStatisticsTime(testkit::Facts().utc)), 0), 0u) << value;
    EXPECT_NE(value.find(CMain::Tr("scoring") + " : "), std::string::npos) << value;
    // Retired: the flow leaves the table as the last deal left it.
    const int seat = b.d->m_SeatOnTurn;
    const int line = b.d->m_nLineCount;
    b.d->PlayStep();
    EXPECT_EQ(b.d->m_SeatOnTurn, seat);
    EXPECT_EQ(b.d->m_nLineCount, line);
    EXPECT_EQ(b.questions, wanted);
}

INSTANTIATE_TEST_SUITE_P(DominoSeeds, DominoFlowMatches,
                         ::testing::Values(FlowCase{2, 0, 1}, FlowCase{2, 0, 2}, FlowCase{2, 1, 3},
                                           FlowCase{2, 1, 4}, FlowCase{4, 0, 5}, FlowCase{4, 0, 6},
                                           FlowCase{4, 1, 7}, FlowCase{4, 1, 8}));

// The opener alternates at two and moves on one seat at four, the first deal included.
TEST(DominoFlow, EachDealMovesTheOpenerOn) {
    for (const int players : {2, 3, 4}) {
        testkit::ResetAll();
        testkit::TempSettings settings;
        FakeGameHost host("Domino2");
        auto d = MakeFlowTable(players, 0);
        d->SetView(&host);
        d->m_bLocal = true;
        rnd::Seed(11);
        d->StartLocalGame();
        const int first = d->m_nStarter;
        EXPECT_EQ(d->m_SeatOnTurn, first);
        for (int k = 1; k <= 5; ++k) {
            d->NextDeal();
            EXPECT_EQ(d->m_nStarter, (first + k) % players) << players;
            EXPECT_EQ(d->m_SeatOnTurn, d->m_nStarter);
            EXPECT_TRUE(d->TableConsistent());
        }
    }
}

// Three players: one deal, its winner's box once, then the table stands still.
TEST(DominoFlow, ThreePlayersAnnounceTheWinnerOnce) {
    for (const int set : {0, 1}) {
        for (const unsigned seed : {21u, 22u, 23u}) {
            DominoFlowBench b(3, set, seed, 1);
            while (testkit::Script().messageBoxes.empty() && b.steps < 5000 &&
                   !::testing::Test::HasFatalFailure())
                b.Step();
            ASSERT_EQ(testkit::Script().messageBoxes.size(), 1u);
            EXPECT_EQ(testkit::Script().messageBoxes[0], "Winner: " + std::to_string(b.d->DealWinner()));
            const int line = b.d->m_nLineCount;
            for (int k = 0; k < 5; ++k)
                b.d->PlayStep();
            EXPECT_EQ(testkit::Script().messageBoxes.size(), 1u);
            EXPECT_EQ(b.d->m_nLineCount, line);
            EXPECT_EQ(b.winnerBoxes + b.questions, 0);
        }
    }
}

// Seat 0 without a fit draws one tile and the turn passes at once, whether the tile fits or not;
// with an empty boneyard it passes.
TEST(DominoFlow, AnUnfitSeatDrawsOneAndPassesOrPassesOnAnEmptyBoneyard) {
    testkit::ResetAll();
    testkit::TempSettings settings;
    FakeGameHost host("Domino2");
    CDomino2Players d(0);
    d.m_SoundOn = 0;
    d.SetView(&host);
    d.m_bLocal = true;
    d.InitSeats();
    d.ResetTable();
    ASSERT_TRUE(d.AppendFromBoneyard(6, 6));
    ASSERT_TRUE(d.TakeFromBoneyard(0, 0, 1));
    ASSERT_TRUE(d.TakeFromBoneyard(1, 2, 3));
    d.m_SeatOnTurn = 0;
    const int boneyard = d.m_nBoneyardCount;
    d.PlayStep();
    EXPECT_EQ(d.m_nBoneyardCount, boneyard - 1);
    EXPECT_EQ(d.m_nHandCount[0], 2);
    EXPECT_EQ(d.m_SeatOnTurn, 1);
    // Empty the boneyard into seat 1 but for the 6s, so nothing fits anywhere but seat 1's 6-pip tiles.
    d.ResetTable();
    ASSERT_TRUE(d.AppendFromBoneyard(6, 6));
    ASSERT_TRUE(d.TakeFromBoneyard(0, 0, 1));
    while (d.m_nBoneyardCount > 0)
        d.TakeFromBoneyard(1, d.m_Boneyard[0].a, d.m_Boneyard[0].b);
    d.m_SeatOnTurn = 0;
    d.PlayStep();
    EXPECT_EQ(d.m_nHandCount[0], 1);
    EXPECT_EQ(d.m_SeatOnTurn, 1);
    EXPECT_TRUE(host.sent.empty());
}

// An online host with a computer seat and a watcher: the deal end reports the totals, the match
// end its result, the fresh totals only after the yes, and the host deals on at once.
struct DominoHostTable {
    explicit DominoHostTable(bool yes) : host("Domino2"), d(0) {
        testkit::ResetAll();
        rnd::Seed(5);
        d.m_SoundOn = 0;
        d.SetView(&host);
        d.m_RunDialog = [yes](CDialog& box) {
            return box.TemplateId() == res::IDD_YESNO && !yes ? IDCANCEL : IDOK;
        };
        d.StartOnline(true);
        d.m_bWatchersPresent = true;
        host.sent.clear();
    }
    // Seat 0 has laid its last tile.
    void FinishDealForSeat0() {
        d.ResetTable();
        ASSERT_TRUE(d.AppendFromBoneyard(3, 3));
        ASSERT_TRUE(d.TakeFromBoneyard(1, 0, 1));
        d.m_SeatOnTurn = 0;
    }
    FakeGameHost host;
    testkit::TempSettings settings;
    CDomino2Players d;
};

TEST(DominoFlow, OnlineHostReportsTheDealAndTheMatchAndDealsOn) {
    {
        DominoHostTable t(true);
        t.FinishDealForSeat0();
        t.d.PlayStep();
        // The watchers get the next deal: its tiles and its first seat.
        ASSERT_EQ(t.host.sent.size(), 5u);
        EXPECT_EQ(std::vector<std::string>(t.host.sent.begin(), t.host.sent.begin() + 3),
                  (std::vector<std::string>{"L", "X|1 : 0", "$|y"}));
        EXPECT_EQ(t.host.sent[3].rfind("$|c|", 0), 0u);
        EXPECT_EQ(t.host.sent[4].rfind("$|*|a|", 0), 0u);
        EXPECT_EQ(t.d.m_nScore[0], 1);
        EXPECT_FALSE(t.d.m_bDealEnding);
        EXPECT_TRUE(t.d.TableConsistent());
        EXPECT_EQ(t.d.m_nHandCount[0], domino::kDealtTiles);
    }
    {
        DominoHostTable t(true);
        t.d.m_nScore = {6, 3, 0, 0};
        t.FinishDealForSeat0();
        t.d.PlayStep();
        ASSERT_EQ(t.host.sent.size(), 6u);
        EXPECT_EQ(std::vector<std::string>(t.host.sent.begin(), t.host.sent.begin() + 4),
                  (std::vector<std::string>{"X|7 : 3", "$|n|1|7 : 3", "X|0 : 0", "$|y"}));
        EXPECT_EQ(t.d.m_nScore[0] + t.d.m_nScore[1], 0);
        EXPECT_EQ(DominoRecordCount("Domino2"), 1);
        EXPECT_EQ(t.host.leaves, 0);
    }
    {
        DominoHostTable t(false);
        t.d.m_nScore = {2, 6, 0, 0};
        t.d.m_bLSent = true;
        // Seat 1 has laid its last tile.
        t.d.ResetTable();
        ASSERT_TRUE(t.d.AppendFromBoneyard(3, 3));
        ASSERT_TRUE(t.d.TakeFromBoneyard(0, 0, 1));
        t.d.m_SeatOnTurn = 1;
        t.d.PlayStep();
        EXPECT_EQ(t.host.sent, (std::vector<std::string>{"X|2 : 7", "$|n|0|2 : 7"}));
        EXPECT_EQ(t.host.leaves, 1);
        EXPECT_EQ(t.host.selections, 0);
    }
}

// The host's computer seat that can neither lay nor draw tells the table with a watcher.
TEST(DominoFlow, OnlineHostsComputerPassIsToldOnlyToAWatchedTable) {
    for (const bool watched : {true, false}) {
        DominoHostTable t(true);
        t.d.m_bWatchersPresent = watched;
        t.d.ResetTable();
        ASSERT_TRUE(t.d.AppendFromBoneyard(6, 6));
        ASSERT_TRUE(t.d.TakeFromBoneyard(1, 0, 1));
        while (t.d.m_nBoneyardCount > 0)
            t.d.TakeFromBoneyard(0, t.d.m_Boneyard[0].a, t.d.m_Boneyard[0].b);
        t.d.m_SeatOnTurn = 1;
        t.d.PlayStep();
        EXPECT_EQ(t.d.m_SeatOnTurn, 0);
        EXPECT_EQ(t.host.sent, watched ? std::vector<std::string>{"$|m"} : std::vector<std::string>{});
    }
}

// A joined player reports its deal end, empties its table for the host's deal and says it is
// ready; without a fit and with an empty boneyard it passes the turn and tells the table.
TEST(DominoFlow, JoinedPlayerClearsForTheHostsDealAndPasses) {
    testkit::ResetAll();
    testkit::TempSettings settings;
    FakeGameHost host("Domino2");
    CDomino2Players d(0);
    d.m_SoundOn = 0;
    d.SetView(&host);
    d.m_RunDialog = [](CDialog&) { return IDOK; };
    d.StartOnline(false);
    EXPECT_EQ(d.m_SeatOnTurn, -1);
    d.PlayStep(); // nobody is on turn before the host's deal
    d.ResetTable();
    ASSERT_TRUE(d.AppendFromBoneyard(6, 6));
    ASSERT_TRUE(d.TakeFromBoneyard(0, 0, 1));
    while (d.m_nBoneyardCount > 0)
        d.TakeFromBoneyard(1, d.m_Boneyard[0].a, d.m_Boneyard[0].b);
    d.m_SeatOnTurn = 0;
    host.sent.clear();
    d.PlayStep();
    EXPECT_EQ(d.m_SeatOnTurn, 1);
    EXPECT_EQ(host.sent, std::vector<std::string>{"$|m"});
    // The pass back from the server, in its place.
    d.TakeMove({'d', 0, 0, {1, 0}});

    d.ResetTable();
    ASSERT_TRUE(d.AppendFromBoneyard(3, 3));
    ASSERT_TRUE(d.TakeFromBoneyard(1, 0, 1));
    d.m_SeatOnTurn = 0;
    host.sent.clear();
    d.PlayStep();
    EXPECT_EQ(host.sent, (std::vector<std::string>{"L", "X|1 : 0", "R"}));
    EXPECT_EQ(d.m_nLineCount + d.m_nHandCount[0] + d.m_nHandCount[1], 0);
    EXPECT_EQ(d.m_nBoneyardCount, domino::SetSize(7));
    EXPECT_TRUE(d.m_bDealEnding);
    d.PlayStep(); // waits for the host's deal
    EXPECT_EQ(host.sent.size(), 3u);
}

} // namespace
