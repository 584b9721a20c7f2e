// The OKEY computer: its plan by the thresholds, the SHOW, each plan's layout and finish, the
// normal discard and take by the valuations, the search's leftovers and finishing melds, and whole
// seeded deals between computers, every finish checked by an independent partition.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "OkeyFixture.h"
#include "app/Random.h"

namespace {
using okeytest::OkeySnapshot;
using okeytest::OkeyTable;
using okeytest::W;

constexpr int kOkey205 = 206; // the okey under indicator 205, as a rack holds it

// Pile counts of stacks 0..8 summing to n (stack 9, never counted, holds five).
void OkeySetPileCount(COKEY& g, int n) {
    for (int k = 0; k < 9; ++k) {
        const int c = std::min(5, n);
        g.m_stackCount[static_cast<std::size_t>(k)] = c;
        n -= c;
    }
    g.m_stackCount[9] = 5;
}

// ---- the plan ------------------------------------------------------------------------------------

TEST(OkeyPlan, ThePlanFollowsTheCostsAndThePileCount) {
    const int w = kOkey205;
    struct Case {
        const char* what;
        std::vector<int> hand;
        std::vector<int> dead;
        int pile;
        int plan;
    };
    const std::vector<int> oneToNine{101, 102, 103, 104, 105, 106, 107, 108, 109};
    auto with = [](std::vector<int> a, const std::vector<int>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const Case cases[] = {
        {"1 to 9 and two wilds: cost 0", with(oneToNine, {w, w, 305, 407, 211}), {}, 0, 11},
        {"1 to 10 and a wild: cost 2 with five in the pile",
         with(oneToNine, {110, w, 305, 407, 312}),
         {},
         5,
         11},
        {"cost 2 with four", with(oneToNine, {110, w, 305, 407, 312}), {}, 4, 1},
        {"1 to 9 and a wild: cost 3 with 15", with(oneToNine, {w, 305, 407, 211, 312}), {}, 15, 11},
        {"cost 3 with 14", with(oneToNine, {w, 305, 407, 211, 312}), {}, 14, 1},
        {"1 to 11: cost 4 with 25", with(oneToNine, {110, 111, 305, 407, 212}), {}, 25, 11},
        {"cost 4 with 24", with(oneToNine, {110, 111, 305, 407, 212}), {}, 24, 1},
        {"1 to 10: cost 5 with 35", with(oneToNine, {110, 305, 407, 312, 211}), {}, 35, 11},
        {"cost 5 with 34", with(oneToNine, {110, 305, 407, 312, 211}), {}, 34, 1},
        {"a dead second 1 is lost, two wilds cover it", with(oneToNine, {w, w, 305, 407, 211}), {101}, 0, 11},
        {"both 13s dead and no wild", with(oneToNine, {305, 407, 211, 312, 402}), {113, 113}, 45, 1},
        {"the colour of the hand comes first",
         with({201, 202, 203, 204, 205, 207, 208, 209, 210}, {w, w, 305, 407, 211}),
         {},
         0,
         12},
        {"three pairs and two wilds: 12 with five",
         {101, 101, 303, 303, 408, 408, w, w, 110, 212, 311, 402, 307, 209},
         {},
         5,
         2},
        {"12 with four", {101, 101, 303, 303, 408, 408, w, w, 110, 212, 311, 402, 307, 209}, {}, 4, 1},
        {"five pairs and a wild: 13",
         {101, 101, 303, 303, 408, 408, 110, 110, 212, 212, w, 311, 402, 307},
         {},
         0,
         2},
        {"four pairs and a wild: 11 with 20",
         {101, 101, 303, 303, 408, 408, 110, 110, w, 212, 311, 402, 307, 209},
         {},
         20,
         2},
        {"11 with 19", {101, 101, 303, 303, 408, 408, 110, 110, w, 212, 311, 402, 307, 209}, {}, 19, 1},
        {"five pairs: 10 with 30",
         {101, 101, 303, 303, 408, 408, 110, 110, 212, 212, 311, 402, 307, 209},
         {},
         30,
         2},
        {"10 with 29", {101, 101, 303, 303, 408, 408, 110, 110, 212, 212, 311, 402, 307, 209}, {}, 29, 1},
        {"three pairs and a wild: 9 with 39",
         {101, 101, 303, 303, 408, 408, w, 110, 212, 311, 402, 307, 209, 413},
         {},
         39,
         2},
        {"9 with 38", {101, 101, 303, 303, 408, 408, w, 110, 212, 311, 402, 307, 209, 413}, {}, 38, 1},
        {"two pairs and two wilds stay normal",
         {101, 101, 303, 303, w, w, 110, 212, 311, 402, 307, 209, 413, 408},
         {},
         45,
         1},
    };
    for (const Case& c : cases) {
        OkeyTable t(205);
        COKEY& g = *t.game;
        t.Row(2, 0, c.hand);
        // The previous pile's top is still to be had, not dead.
        t.Pile(1, with(c.dead, {412}));
        t.Turn(2, true);
        OkeySetPileCount(g, c.pile);
        EXPECT_EQ(g.ChooseStrategy(2), c.plan) << c.what;
    }
}

TEST(OkeyPlan, AComputerShowsTheIndicatorsTwinOnItsFirstTurnOnly) {
    for (int discards : {0, 3, 4}) {
        OkeyTable t(205);
        COKEY& g = *t.game;
        t.Row(3, 0, {101, 102, 103, 205, 307, 308, 309, 410, 411, 412, 113, 213, 313, 209});
        t.Stack(0, {401, 402});
        t.Turn(3, true);
        g.m_discardsThisDeal = discards;
        g.ComputerTurn(3);
        const bool shown = discards < 4;
        EXPECT_EQ(g.m_score,
                  shown ? (std::array<int, 4>{19, 19, 20, 19}) : (std::array<int, 4>{20, 20, 20, 20}));
        EXPECT_EQ(g.m_showOffered, shown);
        EXPECT_FALSE(g.m_busy);
        // The turn's take follows in the same call.
        EXPECT_EQ(g.TilesInRack(3), 15) << discards;
    }
}

// ---- the valuations -------------------------------------------------------------------------------

okey::SeatView OkeyView(const std::vector<int>& held, const std::vector<int>& dead) {
    okey::SeatView v;
    for (int x : held)
        v.hand[static_cast<std::size_t>(v.held++)] = x;
    for (int x : dead)
        v.dead[static_cast<std::size_t>(v.gone++)] = x;
    return v;
}

TEST(OkeyValuations, EachTermCountsWhatTheDeadAndHeldTilesLeave) {
    struct Row {
        const char* what;
        int (*term)(const okey::SeatView&, int, int);
        int x, y;
        std::vector<int> held, dead;
        int value;
    };
    const Row rows[] = {
        {"take: same number", COKEY::TakeTerm, 105, 205, {}, {}, 4},
        {"take: same number, one colour gone", COKEY::TakeTerm, 105, 205, {}, {305}, 3},
        {"take: same number, the others held and gone", COKEY::TakeTerm, 105, 205, {405}, {305}, 2},
        {"take: the pair's own codes do not count", COKEY::TakeTerm, 105, 205, {105, 205}, {205}, 4},
        {"take: one above", COKEY::TakeTerm, 106, 105, {}, {104}, 3},
        {"take: one above, both ends held", COKEY::TakeTerm, 106, 105, {107, 104}, {}, 2},
        {"take: one below", COKEY::TakeTerm, 104, 105, {}, {103, 106}, 2},
        {"take: two apart counts nothing", COKEY::TakeTerm, 107, 105, {}, {}, 0},
        {"take: a wild counts nothing", COKEY::TakeTerm, W, 105, {}, {}, 0},
        {"pair: 2 after 1", COKEY::PairTerm, 102, 101, {}, {}, 2},
        {"pair: 1 before 2, the 3 gone", COKEY::PairTerm, 101, 102, {}, {103}, 1},
        {"pair: one above", COKEY::PairTerm, 106, 105, {}, {107}, 3},
        {"pair: two above, the middle held", COKEY::PairTerm, 107, 105, {106}, {}, 1},
        {"pair: two below, the middle gone twice", COKEY::PairTerm, 105, 107, {}, {106, 106}, 0},
        {"pair: same number", COKEY::PairTerm, 105, 305, {205}, {405}, 2},
        {"pair: same code", COKEY::PairTerm, 105, 105, {}, {}, 0},
        {"keep: 2 next to 1 keeps the full 4", COKEY::KeepTerm, 102, 101, {}, {}, 4},
        {"keep: one below", COKEY::KeepTerm, 104, 105, {}, {106}, 3},
        {"keep: two above", COKEY::KeepTerm, 107, 105, {}, {}, 2},
        {"keep: same number", COKEY::KeepTerm, 109, 209, {}, {309, 409}, 2},
    };
    for (const Row& r : rows)
        EXPECT_EQ(r.term(OkeyView(r.held, r.dead), r.x, r.y), r.value) << r.what;

    const okey::SeatView v = OkeyView({110, 112, 305}, {});
    const okey::LeftoverRecord loose{3, 110, 112, 305};
    EXPECT_EQ(COKEY::RecordScore(v, loose), 2);
    EXPECT_EQ(COKEY::KeepValue(v, loose, 1), 2);
    EXPECT_EQ(COKEY::KeepValue(v, loose, 3), 0);
    const okey::LeftoverRecord repeats{4, 110, 110, 111, W};
    // With the 111 only (the other 110 has the same code), less the held 112.
    EXPECT_EQ(COKEY::KeepValue(v, repeats, 1), 3);
    EXPECT_EQ(COKEY::KeepValue(v, repeats, 2), 0); // a repeat of an earlier tile
    EXPECT_EQ(COKEY::KeepValue(v, repeats, 4), 1000);
    EXPECT_EQ(COKEY::RecordScore(v, repeats), 6);
}

// ---- the layouts -----------------------------------------------------------------------------------

TEST(OkeyLayouts, TheOneColourRunFillsColumnsOneToFourteen) {
    struct Case {
        std::vector<int> row0, row1;
        int finishTile;
        std::array<int, 4> points;
    };
    const int w = kOkey205;
    const Case cases[] = {
        // A wild for the missing 7; the spare 412 finishes.
        {{313, 301, 412, 302, 303, 304}, {0, 305, 306, w, 308, 309, 310, 311, 312, 301}, 412, {14, 30, 14, 14}},
        // Everything real and a spare wild: the okey finishes.
        {{301, 302, 303, 304, 305, 306, 307, 308}, {w, 309, 310, 311, 312, 313, 301}, w, {10, 30, 10, 10}},
    };
    for (const Case& c : cases) {
        OkeyTable t(205);
        COKEY& g = *t.game;
        t.Row(2, 0, c.row0);
        t.Row(2, 1, c.row1);
        t.Turn(2, false);
        g.m_score.fill(30); // the game goes on after the okey's loss of 20
        ASSERT_EQ(g.ChooseStrategy(2), 13);
        g.ComputerTurn(2);
        ASSERT_EQ(g.m_Phase, 3);
        EXPECT_EQ(g.m_endKind, 3);
        EXPECT_EQ(g.m_endSeat, 2);
        EXPECT_EQ(g.RackTile(2, g.m_endSlot), c.finishTile);
        EXPECT_EQ(g.m_rack[2][0][1], 301);
        EXPECT_EQ(g.m_rack[2][0][13], 313);
        EXPECT_EQ(g.m_rack[2][0][14], 301);
        EXPECT_EQ(g.TilesInRack(2), 15);
        EXPECT_EQ(g.CheckRack(2, g.m_endSlot), 3);
        EXPECT_EQ(g.m_score, c.points);
    }
}

TEST(OkeyLayouts, PairsGoOnlyIntoEmptyColumnsSoNoTileIsLost) {
    const int w = kOkey205;
    struct Case {
        const char* what;
        std::vector<int> row0;
        int finishTile;
    };
    const Case cases[] = {
        {"five pairs and two wilds",
         {101, 101, 203, 203, 305, 305, 407, 407, 109, 109, w, w, 311, 412, 213},
         213},
        // The wilds' columns 10 and 11 hold the sixth pair: a wild and the tile take 12 and 13.
        {"six pairs and two wilds",
         {101, 101, 203, 203, 305, 305, 407, 407, 109, 109, 211, 211, w, 412, w},
         w},
        {"six pairs and one wild",
         {101, 101, 203, 203, 305, 305, 407, 407, 109, 109, 211, 211, 313, w, 412},
         412},
        {"seven pairs", {101, 101, 203, 203, 305, 305, 407, 407, 109, 109, 211, 211, 313, 313, 412}, 412},
    };
    for (const Case& c : cases) {
        OkeyTable t(205);
        COKEY& g = *t.game;
        t.Row(2, 0, c.row0);
        t.Turn(2, false);
        g.PlayPairs(2);
        ASSERT_EQ(g.m_Phase, 3) << c.what;
        EXPECT_EQ(g.m_endKind, 2);
        EXPECT_EQ(g.TilesInRack(2), 15) << c.what;
        EXPECT_EQ(g.RackTile(2, g.m_endSlot), c.finishTile) << c.what;
        EXPECT_EQ(g.CheckRack(2, g.m_endSlot), 2) << c.what;
        for (int col = 0; col < 14; ++col)
            EXPECT_NE(g.m_rack[2][0][col], 0) << c.what << " " << col;
    }
}

TEST(OkeyLayouts, APairsDiscardGivesADeadTileFirstThenALooseOne) {
    struct Case {
        std::vector<int> row0;
        std::vector<int> dead;
        int discarded;
    };
    const Case cases[] = {
        {{101, 101, 203, 203, 305, 305, 410, 109, 211, 312, 413, 402, 307, 308, 309}, {309}, 309},
        {{101, 101, 203, 203, 305, 305, 410, 109, 211, 312, 413, 402, 307, 308, 309}, {}, 410},
    };
    for (const Case& c : cases) {
        OkeyTable t(205);
        COKEY& g = *t.game;
        t.Row(2, 0, c.row0);
        t.Pile(4, c.dead);
        t.Turn(2, false);
        g.PlayPairs(2);
        ASSERT_EQ(g.m_discardCount[1], 1);
        EXPECT_EQ(g.m_discard[1][0], c.discarded);
    }
}

// ---- normal play -----------------------------------------------------------------------------------

TEST(OkeyNormal, TheFinishTriesTheOkeyFirst) {
    OkeyTable t(205);
    COKEY& g = *t.game;
    t.Row(4, 0, {101, 102, 103, 104, 304, 305, 306, 407, 408, 409, 110, 111, 112, 113});
    t.Row(4, 1, {kOkey205});
    t.Turn(4, false);
    g.PlayNormal(4);
    ASSERT_EQ(g.m_Phase, 3);
    EXPECT_EQ(g.m_endKind, 1);
    EXPECT_EQ(g.RackTile(4, g.m_endSlot), kOkey205);
    EXPECT_EQ(g.m_score, (std::array<int, 4>{16, 16, 16, 20}));
    EXPECT_EQ(g.TilesInRack(4), 15);
}

TEST(OkeyNormal, TheDiscardIsTheLeastUsefulLooseTile) {
    OkeyTable t(409); // okey 410
    COKEY& g = *t.game;
    t.Row(2, 0, {101, 102, 103, 204, 205, 206, 307, 308, 309, 401, 402, 403, 110, 112, 305});
    t.Turn(2, false);
    g.PlayNormal(2);
    ASSERT_EQ(g.m_discardCount[1], 1);
    EXPECT_EQ(g.m_discard[1][0], 305);
    EXPECT_EQ(g.m_SeatOnTurn, 3);
}

TEST(OkeyNormal, TheTakeFromThePreviousPile) {
    struct Case {
        const char* what;
        int top;
        bool taken;
    };
    const Case cases[] = {
        {"the okey always", 410, true},
        {"a tile that closes a meld", 103, true},
        {"a tile next to a loose one", 111, true},
        {"a tile of no use", 413, false},
    };
    for (const Case& c : cases) {
        OkeyTable t(409);
        COKEY& g = *t.game;
        t.Row(2, 0, {101, 102, 204, 205, 206, 307, 308, 309, 401, 402, 403, 110, 305, 211});
        t.Pile(1, {c.top});
        t.Stack(0, {313});
        t.Turn(2, true);
        g.ComputerTurn(2);
        EXPECT_EQ(g.m_discardCount[0] == 0, c.taken) << c.what;
        EXPECT_EQ(g.m_stackCount[0] == 0, !c.taken) << c.what;
        EXPECT_EQ(g.m_rack[2][0][14], c.taken ? c.top : 313) << c.what;
    }
}

// ---- the search ------------------------------------------------------------------------------------

TEST(OkeySearch, LeftoversAndTheFinishingMelds) {
    OkeyTable t;
    COKEY& g = *t.game;
    std::vector<int> tiles{305, 102, 101, 103};
    g.Best() = 20;
    g.FindLeftovers(tiles.data(), 4);
    EXPECT_EQ(g.Best(), 1);
    ASSERT_GE(g.m_leftoverSetCount, 1);
    EXPECT_EQ(g.m_leftoverSets[0][1], 305);
    EXPECT_EQ(tiles, (std::vector<int>{101, 102, 103, 305})); // sorted in place

    std::vector<int> six{405, 101, 205, 102, 305, 103};
    g.m_finishMeldCount = 0;
    g.Best() = 20;
    g.m_stopAtFinish = true;
    g.FindLeftovers(six.data(), 6);
    g.m_stopAtFinish = false;
    EXPECT_EQ(g.Best(), 0);
    ASSERT_EQ(g.m_finishMeldCount, 6);
    // The innermost meld first.
    EXPECT_EQ(std::vector<int>(g.m_finishMelds.begin(), g.m_finishMelds.begin() + 6),
              (std::vector<int>{205, 305, 405, 101, 102, 103}));

    // Wilds fill a run and a group.
    std::vector<int> wild{W, 104, 106, W, 208, 308};
    g.Best() = 20;
    g.FindLeftovers(wild.data(), 6);
    EXPECT_EQ(g.Best(), 0);
}

TEST(OkeySearch, ASetSearchedBeforeRecordsWhatASearchFromScratchRecords) {
    const std::vector<std::vector<int>> hands = {
        {105, 205, 305, 405, 105, 205, 305, 405, 106, 206, 306, 406, 106, 206, 413},
        {104, 204, 304, 404, 105, 205, 305, 405, 106, 206, 306, 406, 104, 105, 413},
        {101, 101, 102, 102, 103, 103, 104, 104, 105, 105, 106, 106, 107, 412, 413},
        {101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 309, 413},
        {104, 105, 106, 104, 105, 106, 204, 205, 206, 204, 205, 206, 304, 305, 413},
        {105, 205, 305, 405, 105, 205, 305, 405, 106, 206, 306, 406, 107, 413, W},
        {101, 101, 102, 102, 103, 103, 104, 104, 105, 105, 106, 106, 107, 107, W},
    };
    auto records = [](COKEY& g, std::vector<int> hand, bool finish) {
        g.Best() = 20;
        g.m_finishMeldCount = 0;
        g.m_stopAtFinish = finish;
        g.FindLeftovers(hand.data(), static_cast<int>(hand.size()));
        g.m_stopAtFinish = false;
        std::vector<int> out{g.Best(), g.m_leftoverSetCount, g.m_finishMeldCount};
        // A record holds its count of tiles; what lies beyond is left from earlier searches.
        for (int r = 0; r < g.m_leftoverSetCount; ++r) {
            const auto& record = g.m_leftoverSets[static_cast<std::size_t>(r)];
            out.insert(out.end(), record.begin(), record.begin() + 1 + record[0]);
        }
        out.insert(out.end(), g.m_finishMelds.begin(), g.m_finishMelds.begin() + g.m_finishMeldCount);
        return out;
    };
    OkeyTable warm;
    for (const auto& hand : hands) {
        for (bool finish : {false, true})
            records(*warm.game, hand, finish);
        // Every hand without each of its tiles, as the finish tries them.
        for (std::size_t skip = 0; skip < hand.size(); ++skip) {
            std::vector<int> rest = hand;
            rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(skip));
            records(*warm.game, rest, true);
        }
    }
    for (const auto& hand : hands)
        for (bool finish : {false, true}) {
            OkeyTable fresh;
            EXPECT_EQ(records(*warm.game, hand, finish), records(*fresh.game, hand, finish))
                << hand[0] << finish;
        }
}

TEST(OkeySearch, RecordingStopsAtTheTablesEnd) {
    OkeyTable t;
    COKEY& g = *t.game;
    g.Best() = 2;
    g.m_leftoverSetCount = okey::kLeftoverRecords - 1;
    std::vector<int> a{101, 305}, b{102, 306};
    g.FindLeftovers(a.data(), 2);
    g.FindLeftovers(b.data(), 2);
    EXPECT_EQ(g.m_leftoverSetCount, okey::kLeftoverRecords);
    EXPECT_EQ(g.m_leftoverSets[okey::kLeftoverRecords - 1][1], 101);
    // A smaller leaf still starts the table again.
    std::vector<int> c{107};
    g.FindLeftovers(c.data(), 1);
    EXPECT_EQ(g.m_leftoverSetCount, 2);
    EXPECT_EQ(g.Best(), 1);
}

// ---- whole deals -----------------------------------------------------------------------------------

// An independent reading of a finished hand: whether its working values split into melds (or pairs,
// or the one-colour run), trying every split.
class OkeyPartition {
public:
    static bool Pairs(std::vector<int> v) {
        const int wilds = static_cast<int>(std::count(v.begin(), v.end(), W));
        std::map<int, int> count;
        for (int x : v)
            if (x != W) ++count[x];
        int singles = 0;
        for (auto [x, n] : count)
            singles += n % 2;
        return v.size() == 14 && singles <= wilds;
    }
    static bool Arranged(std::vector<int> v) {
        std::map<int, int> count;
        int colour = 0;
        for (int x : v) {
            if (x == W) continue;
            if (colour == 0) colour = x / 100;
            if (x / 100 != colour) return false;
            if (++count[x] > (x % 100 == 1 ? 2 : 1)) return false;
        }
        return v.size() == 14;
    }
    static bool Melds(std::vector<int> v) {
        std::map<int, int> count;
        int wilds = 0;
        for (int x : v)
            (x == W ? wilds : count[x]) += 1;
        return Split(count, wilds);
    }

private:
    static bool Split(std::map<int, int>& count, int wilds) {
        int x = 0;
        for (auto [code, n] : count)
            if (n > 0) {
                x = code;
                break;
            }
        if (x == 0) return wilds == 0 || wilds >= 3;
        const int colour = x / 100, number = x % 100;
        // Groups with x: any subset of the other colours of its number, filled up with wilds.
        for (int mask = 0; mask < 16; ++mask) {
            if (!(mask & (1 << (colour - 1)))) continue;
            std::vector<int> used;
            bool ok = true;
            for (int c = 1; c <= 4; ++c)
                if (mask & (1 << (c - 1))) {
                    if (count[c * 100 + number] == 0) ok = false;
                    used.push_back(c * 100 + number);
                }
            if (!ok) continue;
            for (int extra = 0; extra <= wilds && static_cast<int>(used.size()) + extra <= 4; ++extra) {
                if (static_cast<int>(used.size()) + extra < 3) continue;
                for (int u : used)
                    --count[u];
                const bool found = Split(count, wilds - extra);
                for (int u : used)
                    ++count[u];
                if (found) return true;
            }
        }
        // Runs of x's colour holding x: numbers s..e (14 the 1 after the 13), wilds where a tile is missing.
        for (int s = 1; s <= 12; ++s)
            for (int e = s + 2; e <= 14; ++e) {
                const bool holds = (number >= s && number <= e) || (number == 1 && e == 14);
                if (!holds) continue;
                std::vector<int> used;
                int need = 0;
                for (int p = s; p <= e; ++p) {
                    const int code = colour * 100 + (p == 14 ? 1 : p);
                    const int have =
                        count[code] - static_cast<int>(std::count(used.begin(), used.end(), code));
                    if (have > 0)
                        used.push_back(code);
                    else
                        ++need;
                }
                if (need > wilds || std::find(used.begin(), used.end(), x) == used.end()) continue;
                for (int u : used)
                    --count[u];
                const bool found = Split(count, wilds - need);
                for (int u : used)
                    ++count[u];
                if (found) return true;
            }
        return false;
    }
};

void OkeyStripSeatOneMarks(COKEY& g) {
    for (auto& row : g.m_rack[1])
        for (int& v : row)
            v %= okey::kMarked;
}

// Plays one seeded deal with a computer on every seat; every step keeps the table whole.
void OkeyPlayComputerDeal(std::uint32_t seed, int& finishes) {
    OkeyTable t;
    COKEY& g = *t.game;
    rnd::Seed(seed);
    g.SetUpPlayers();
    g.NewDeal();
    OkeyStripSeatOneMarks(g);
    for (int step = 0; step < 400 && g.m_Phase == 1; ++step) {
        const int seat = g.m_SeatOnTurn;
        const std::size_t i = static_cast<std::size_t>(seat - 1);
        const int takeable = g.TakeableStack();
        const auto stacks = g.m_stackCount;
        const auto points = g.m_score;
        const OkeySnapshot before(g);
        if (takeable < 0 && g.m_mustDraw[i]) {
            g.ScoreDeal(1, 1, okey::kEndPileOut);
            for (std::size_t s = 0; s < 4; ++s)
                EXPECT_EQ(g.m_score[s], points[s] - 1);
            break;
        }
        g.ComputerTurn(seat);
        OkeyStripSeatOneMarks(g);
        ASSERT_FALSE(OkeySnapshot(g) == before) << seed << " stalled at step " << step;
        ASSERT_TRUE(g.TilesConsistent()) << seed << " step " << step;
        for (int k = 0; k < 10; ++k)
            if (k != takeable) {
                EXPECT_EQ(g.m_stackCount[static_cast<std::size_t>(k)], stacks[static_cast<std::size_t>(k)]);
            }
        if (g.m_Phase == 1) {
            for (int s = 1; s <= 4; ++s)
                EXPECT_EQ(g.TilesInRack(s), g.m_mustDiscard[static_cast<std::size_t>(s - 1)] ? 15 : 14)
                    << seed;
            // Only a SHOW moves points during play, one point at most.
            for (std::size_t s = 0; s < 4; ++s)
                EXPECT_TRUE(g.m_score[s] == points[s] || g.m_score[s] == points[s] - 1);
            continue;
        }
        // A finish: the declared kind holds for the rack without the finishing tile.
        ++finishes;
        ASSERT_EQ(g.m_endSeat, seat);
        EXPECT_EQ(g.TilesInRack(seat), 15);
        std::vector<int> hand;
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 17; ++c)
                if (g.m_rack[seat][r][c] != 0 && okey::SlotCode(r, c) != g.m_endSlot)
                    hand.push_back(g.WorkingValue(g.m_rack[seat][r][c]));
        const bool holds = g.m_endKind == 1   ? OkeyPartition::Melds(hand)
                           : g.m_endKind == 2 ? OkeyPartition::Pairs(hand)
                                              : OkeyPartition::Arranged(hand);
        EXPECT_TRUE(holds) << seed << " kind " << g.m_endKind;
        const bool okeyTile = g.RackTile(seat, g.m_endSlot) % okey::kMarked == g.Okey();
        const int loss = COKEY::FinishLoss(g.m_endKind, okeyTile);
        for (int s = 1; s <= 4; ++s) {
            const std::size_t k = static_cast<std::size_t>(s - 1);
            EXPECT_EQ(g.m_score[k], points[k] - (s == seat ? 0 : loss)) << seed;
        }
    }
    EXPECT_GE(g.m_Phase, 2) << seed << " never ended";
}

TEST(OkeyDeals, ComputersPlaySeededDealsToTheirEnd) {
    int finishes = 0;
    for (std::uint32_t seed = 1; seed <= 30; ++seed)
        OkeyPlayComputerDeal(seed, finishes);
    // Most deals end with a finish, not with the pile.
    EXPECT_GT(finishes, 20);
}

TEST(OkeyDeals, OneSeedPlaysOneDeal) {
    auto play = [](std::uint32_t seed) {
        OkeyTable t;
        COKEY& g = *t.game;
        rnd::Seed(seed);
        g.SetUpPlayers();
        g.NewDeal();
        for (int step = 0; step < 400 && g.m_Phase == 1 && g.TakeableStack() >= 0; ++step)
            g.ComputerTurn(g.m_SeatOnTurn);
        return OkeySnapshot(g).values;
    };
    EXPECT_EQ(play(5), play(5));
}

} // namespace
