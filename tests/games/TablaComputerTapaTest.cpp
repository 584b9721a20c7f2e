// The Tapa computer without a view: the position evaluation row by row at its edges, the shots,
// the tie rules, the largest candidate tables, the chosen move for a table of positions and dice,
// the bear-off rules, and seeded games against a seat 1 that plays the listed legal moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "TablaBoard.h"
#include "app/Random.h"
#include "games/tabla/Tabla.h"
#include "platform/testkit/TestKit.h"

namespace {

using tablatest::TablaBoard;
using tablatest::TablaIx;

// Checkers of each player so that the pip counts are these (reserves of 24 and one checker).
void TapaPlaceForPips(TablaBoard& b, int pips1, int pips2) {
    std::map<int, std::string> stacks;
    stacks[24] = std::string(TablaIx(pips1 / 24), '1');
    if (pips1 % 24 != 0) stacks[24 - pips1 % 24] += '1';
    stacks[25] = std::string(TablaIx(pips2 / 24), '2');
    if (pips2 % 24 != 0) stacks[pips2 % 24 - 1] += '2';
    b.PlaceInPointOrder(stacks);
    ASSERT_EQ(b->GetPipCount(1), pips1);
    ASSERT_EQ(b->GetPipCount(2), pips2);
}

// point, player 1's entry, player 2's entry
struct TapaEntry {
    int point, one, two;
};
tabla::CandidateBoard TapaBoardOf(const std::vector<TapaEntry>& entries) {
    tabla::CandidateBoard b{};
    for (const TapaEntry& e : entries)
        b[TablaIx(e.point)] = {e.one, e.two};
    return b;
}

// ---- the evaluation ---------------------------------------------------------------------------------

TEST(TablaComputerTapa, EvaluationRowByRow) {
    // Made points on 10 and 21 with one reserve checker tell the stages and race branches apart.
    const std::vector<TapaEntry> made = {{10, 0, 2}, {21, 0, 2}, {25, 0, 1}};
    // A fresh pin on 20 and player 2's checker trapped on 8.
    const std::vector<TapaEntry> pinTrapped = {{20, 1, 1}, {8, 1, -1}};
    // An old pin on 4 (stage 5) with a made point below it.
    const std::vector<TapaEntry> homePin = {{4, -1, 1}, {1, 0, 2}};
    // A pin on 10 (stage 3) held by three, a made point at home.
    const std::vector<TapaEntry> heldPin = {{10, 1, 3}, {2, 0, 2}};
    struct Row {
        const char* what;
        int pips1, pips2;
        std::vector<TapaEntry> board;
        int score;
    };
    const std::vector<Row> rows = {
        {"E1 at 300", 300, 300, made, 80 + 10 - 3 + 50},
        {"E2 at 299", 299, 299, made, 120 + 8 - 7},
        {"E2 at 240", 240, 240, made, 121},
        {"E3a at 239", 239, 239, made, 120 + 0 - 15},
        {"E3a, 20 ahead", 220, 200, made, 105},
        {"E3b, 21 ahead", 221, 200, made, 120 + 8 - 15},
        {"E3a, 20 behind", 180, 200, made, 105},
        {"E3c, 21 behind", 179, 200, made, 150 + 2 - 15},
        {"E3a at 180", 180, 180, made, 105},
        {"E4a at 179", 179, 179, made, 120 - 10 - 15},
        {"E4b at 120, 21 ahead", 141, 120, made, 80 - 5 - 15},
        {"E4c at 120, 21 behind", 99, 120, made, 60 - 5 - 15},
        {"E5a at 119", 119, 119, made, -40 - 35},
        {"E5b", 100, 100, pinTrapped, 50 + 60 + 50},
        {"E5b, 20 ahead", 120, 100, pinTrapped, 160},
        {"E5b with the race bonus", 121, 100, pinTrapped, 160 + 100},
        {"E5c", 100, 100, homePin, 2500 - 2 * 70 + 50},
        {"E5c with the race bonus", 121, 100, homePin, 2410 + 100},
        {"E5a, far behind with a stage 3 pin", 80, 110, heldPin, 70 + 0 + 60 + 50},
        {"E5d, 20 behind", 90, 110, heldPin, 70 + 70 + 60 + 50},
        {"E5d with the race bonus", 131, 110, heldPin, 250 + 100},
        {"E3c: a pin on point 0 has no stage", 179, 200, {{0, 1, 1}, {10, 0, 2}}, 15000 + 150 + 50},
        {"E1 lone checker on 23", 300, 300, {{23, 0, 1}}, 80 + 50},
        {"E2 lone checker on 23", 250, 250, {{23, 0, 1}}, 0},
        {"E1 stack of six on 10", 300, 300, {{10, 0, 6}}, 80 + 26 - 28 * 3},
        {"E1 blot with 12 shots", 300, 300, {{10, 0, 1}, {4, 1, 0}}, -6 * 11 + 50},
        {"E2 blot with 12 shots", 250, 250, {{10, 0, 1}, {4, 1, 0}}, -10 * 12},
        {"E2 stack of six on 10", 250, 250, {{10, 0, 6}}, 120 + 40 - 40 * 3},
        {"E3a stack of five on 10", 200, 200, {{10, 0, 5}}, 120 + 40 - 34 * 2},
        {"E5a home checkers", 60, 100, {{0, 0, 1}, {3, 0, 3}}, 30 * 4},
        {"E5d trapped at home", 90, 110, {{1, 0, 2}, {3, 1, -1}}, 60 - 30},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        auto b = TablaBoard::LocalAfterNewGame(1);
        TapaPlaceForPips(b, row.pips1, row.pips2);
        EXPECT_EQ(b->EvaluateTapa(TapaBoardOf(row.board)), row.score);
    }
    // A pin on player 1's starting point outweighs everything, in every stage.
    for (int pips : {300, 250, 200, 150, 100}) {
        auto b = TablaBoard::LocalAfterNewGame(1);
        TapaPlaceForPips(b, pips, pips);
        EXPECT_GE(b->EvaluateTapa(TapaBoardOf({{0, 1, 1}})), 15000) << pips;
    }
}

TEST(TablaComputerTapa, ShotsRowByRow) {
    struct Row {
        const char* what;
        int point;
        std::vector<TapaEntry> board;
        int shots;
    };
    const std::vector<Row> rows = {
        {"nobody below", 23, {}, 0},
        {"six away", 10, {{4, 1, 0}}, 6 + 2 + 2 + 1 + 1},
        {"six away, 3+3 blocked by a point", 10, {{4, 1, 0}, {7, 0, 2}}, 11},
        {"six away, 3+3 blocked by a pinned checker", 10, {{4, 1, 0}, {7, -1, 1}}, 11},
        {"six away, a single checker of player 2 is passed", 10, {{4, 1, 0}, {7, 0, 1}}, 12},
        {"a pinned checker shoots at nothing", 10, {{4, -1, 1}}, 0},
        {"one and two away", 10, {{9, 1, 0}, {8, 2, 0}}, 6 + 6 + 1},
        {"three away, both ways blocked", 10, {{7, 1, 0}, {9, 0, 2}, {8, 0, 2}}, 6},
        {"three away, 1+2 through 8", 10, {{7, 1, 0}, {9, 0, 2}}, 6 + 2},
        {"four away", 10, {{6, 1, 0}}, 6 + 1 + 2 + 1},
        {"five away", 10, {{5, 1, 0}}, 6 + 2 + 2},
        {"seven away", 10, {{3, 1, 0}}, 2 + 2 + 2},
        {"eight away", 10, {{2, 1, 0}}, 1 + 1 + 2 + 2},
        {"nine away", 10, {{1, 1, 0}}, 1 + 2 + 2},
        {"ten away", 10, {{0, 1, 0}}, 1 + 2},
        {"eleven away", 11, {{0, 1, 0}}, 2},
        {"twelve away", 12, {{0, 1, 0}}, 3},
        {"twelve away, 6 blocked: only 4+4+4 is left", 12, {{0, 1, 0}, {6, 0, 2}}, 1},
        {"fifteen away", 15, {{0, 1, 0}}, 1},
        {"sixteen away", 16, {{0, 1, 0}}, 1},
        {"eighteen away", 18, {{0, 1, 0}}, 1},
        {"twenty away", 20, {{0, 1, 0}}, 1},
        {"thirteen away", 13, {{0, 1, 0}}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(CTabla::CountShots(row.point, TapaBoardOf(row.board)), row.shots);
    }
}

// ---- ties and the plan ---------------------------------------------------------------------------------

// The first entry of the greatest score, as the computer must take it.
template <class Table> void ExpectFirstMaximum(const Table& table) {
    if (table.count == 0) return;
    int first = 0;
    for (int i = 1; i < table.count; ++i)
        if (table.entries[TablaIx(i)].score > table.entries[TablaIx(first)].score) first = i;
    EXPECT_EQ(table.best, first);
}

void ExpectFirstMaximumEverywhere(CTabla& t) {
    ExpectFirstMaximum(t.m_TapaSingles0);
    ExpectFirstMaximum(t.m_TapaSingles1);
    ExpectFirstMaximum(t.m_TapaPairs);
    ExpectFirstMaximum(t.m_TapaDoubles1);
    ExpectFirstMaximum(t.m_TapaDoubles2);
    ExpectFirstMaximum(t.m_TapaDoubles3);
    ExpectFirstMaximum(t.m_TapaDoubles4);
}

std::vector<std::pair<int, int>> TapaPlanOf(const std::array<tabla::Move, 4>& plan) {
    std::vector<std::pair<int, int>> out;
    for (const tabla::Move& m : plan)
        if (m.from != 0) out.push_back({m.from, m.to});
    return out;
}

TEST(TablaComputerTapa, TieRules) {
    using Plan = std::vector<std::pair<int, int>>;
    // No pair: one checker on 12, point 5 held by player 1. The single of Dice[1] is played even
    // though the single of Dice[0] leaves the safer blot.
    for (auto [d0, d1] : {std::pair{5, 2}, std::pair{2, 5}}) {
        auto b = TablaBoard::LocalAfterNewGame(1);
        b.PlaceInPointOrder({{5, "11"}, {12, "2"}});
        b.RollDice(d0, d1);
        const Plan plan = TapaPlanOf(b->PlanTapaMoves());
        EXPECT_EQ(b->m_TapaPairs.count, 0);
        ASSERT_EQ(b->m_TapaSingles0.count, 1);
        ASSERT_EQ(b->m_TapaSingles1.count, 1);
        const int five = d0 == 5 ? b->m_TapaSingles0.entries[0].score : b->m_TapaSingles1.entries[0].score;
        const int two = d0 == 5 ? b->m_TapaSingles1.entries[0].score : b->m_TapaSingles0.entries[0].score;
        EXPECT_EQ(five, -25 * 7);
        EXPECT_EQ(two, -25 * 10);
        EXPECT_EQ(plan, (Plan{{12, 12 - d1}}));
    }
    // Every candidate scores 0 (no shots, no weights before point 18 in the last stage): the first
    // pair in table order wins, the ones that start with Dice[0] coming first.
    struct Row {
        int d0, d1;
        Plan plan;
    };
    for (const Row& row : std::vector<Row>{{3, 1, {{10, 7}, {7, 6}}}, {1, 3, {{10, 9}, {9, 6}}}}) {
        auto b = TablaBoard::LocalAfterNewGame(1);
        b.PlaceInPointOrder({{10, "2"}, {11, "2"}, {22, "1"}});
        b.RollDice(row.d0, row.d1);
        EXPECT_EQ(TapaPlanOf(b->PlanTapaMoves()), row.plan);
        for (int i = 0; i < b->m_TapaPairs.count; ++i)
            EXPECT_EQ(b->m_TapaPairs.entries[TablaIx(i)].score, 0);
        EXPECT_EQ(b->m_TapaPairs.best, 0);
    }
    // Doubles: the deepest table wins whatever it scores.
    struct DoublesRow {
        std::map<int, std::string> stacks;
        int die;
        Plan plan;
    };
    const std::vector<DoublesRow> doubles = {
        {{{12, "2"}, {3, "11"}}, 3, {{12, 9}, {9, 6}}},
        {{{12, "2"}, {6, "11"}}, 3, {{12, 9}}},
        {{{12, "2"}, {22, "1"}}, 3, {{12, 9}, {9, 6}, {6, 3}, {3, 0}}},
    };
    for (const DoublesRow& row : doubles) {
        auto b = TablaBoard::LocalAfterNewGame(1);
        b.PlaceInPointOrder(row.stacks);
        b.RollDice(row.die, row.die);
        EXPECT_EQ(TapaPlanOf(b->PlanTapaMoves()), row.plan);
    }
    // After one die is used only the other one's single is listed.
    auto b = TablaBoard::LocalAfterNewGame(1);
    b.PlaceInPointOrder({{12, "2"}, {14, "2"}, {22, "1"}});
    b.RollDice(4, 2);
    b->m_Moves = {4, 0, 0, 0};
    b->PlanTapaMoves();
    EXPECT_EQ(b->m_TapaSingles0.count, 2);
    EXPECT_EQ(b->m_TapaSingles1.count, 0);
    EXPECT_EQ(b->m_TapaPairs.count, 0);
}

// ---- the largest tables ----------------------------------------------------------------------------------

using TapaColumn2 = std::array<int, 26>;

// Player 2's boards after k moves of die d, merged, by the rules of the search.
std::vector<std::set<TapaColumn2>> TapaOracle(const CTabla& t, const std::vector<int>& dice) {
    TapaColumn2 start{};
    for (std::size_t p = 0; p < 26; ++p)
        start[p] = t.m_PointCounts[p][1];
    auto open = [&](int q) {
        return q >= 0 && t.m_PointCounts[TablaIx(q)][0] < 2 && t.m_PointCounts[TablaIx(q)][1] != -1;
    };
    std::vector<std::set<TapaColumn2>> levels;
    std::set<TapaColumn2> current{start};
    for (int d : dice) {
        std::set<TapaColumn2> next;
        for (const TapaColumn2& b : current) {
            for (int p = 1; p <= 25; ++p) {
                if (p == 24 || b[TablaIx(p)] <= 0) continue;
                if (p == 23 && b[25] > 0) continue;
                const int to = (p == 25 ? 23 : p) - d;
                if (!open(to)) continue;
                TapaColumn2 after = b;
                --after[TablaIx(p)];
                ++after[TablaIx(to)];
                next.insert(after);
            }
        }
        levels.push_back(next);
        current = next;
    }
    return levels;
}

template <class Table> std::set<TapaColumn2> TapaBoardsOf(const Table& table) {
    std::set<TapaColumn2> out;
    for (int i = 0; i < table.count; ++i) {
        TapaColumn2 c{};
        for (std::size_t p = 0; p < 26; ++p)
            c[p] = table.entries[TablaIx(i)].own[p];
        out.insert(c);
    }
    EXPECT_EQ(static_cast<int>(out.size()), table.count) << "a board listed twice";
    return out;
}

TEST(TablaComputerTapa, LargestTablesHoldEveryDistinctBoard) {
    {
        // Two checkers, four ones: 2, 3, 4 and 5 boards where the sequences number 2, 4, 8, 16.
        auto b = TablaBoard::LocalAfterNewGame(1);
        b.PlaceInPointOrder({{10, "2"}, {20, "2"}, {23, "11"}});
        b.RollDice(1, 1);
        b->PlanTapaMoves();
        EXPECT_EQ(b->m_TapaDoubles1.count, 2);
        EXPECT_EQ(b->m_TapaDoubles2.count, 3);
        EXPECT_EQ(b->m_TapaDoubles3.count, 4);
        EXPECT_EQ(b->m_TapaDoubles4.count, 5);
    }
    // Fifteen checkers spread one a point, nothing in the way: the most boards any roll gives.
    std::map<int, std::string> spread{{24, std::string(15, '1')}};
    for (int p = 9; p <= 23; ++p)
        spread[p] = "2";
    for (int die = 1; die <= 6; ++die) {
        SCOPED_TRACE(die);
        auto b = TablaBoard::LocalAfterNewGame(1);
        b.PlaceInPointOrder(spread);
        b.RollDice(die, die);
        b->PlanTapaMoves();
        const auto levels = TapaOracle(*b, {die, die, die, die});
        EXPECT_EQ(TapaBoardsOf(b->m_TapaDoubles1), levels[0]);
        EXPECT_EQ(TapaBoardsOf(b->m_TapaDoubles2), levels[1]);
        EXPECT_EQ(TapaBoardsOf(b->m_TapaDoubles3), levels[2]);
        EXPECT_EQ(TapaBoardsOf(b->m_TapaDoubles4), levels[3]);
        EXPECT_LE(b->m_TapaDoubles4.count, 10000);
        EXPECT_EQ(b->m_TapaDoubles1.count, 15);
        ExpectFirstMaximumEverywhere(*b);
    }
    for (auto [d0, d1] : {std::pair{2, 1}, std::pair{6, 5}, std::pair{1, 6}}) {
        SCOPED_TRACE(d0 * 10 + d1);
        auto b = TablaBoard::LocalAfterNewGame(1);
        b.PlaceInPointOrder(spread);
        b.RollDice(d0, d1);
        b->PlanTapaMoves();
        const auto first = TapaOracle(*b, {d0, d1});
        const auto second = TapaOracle(*b, {d1, d0});
        std::set<TapaColumn2> pairs = first[1];
        pairs.insert(second[1].begin(), second[1].end());
        EXPECT_EQ(TapaBoardsOf(b->m_TapaSingles0), first[0]);
        EXPECT_EQ(TapaBoardsOf(b->m_TapaSingles1), second[0]);
        EXPECT_EQ(TapaBoardsOf(b->m_TapaPairs), pairs);
        EXPECT_LE(b->m_TapaPairs.count, 300);
        ExpectFirstMaximumEverywhere(*b);
    }
}

// ---- the chosen move --------------------------------------------------------------------------------------

TEST(TablaComputerTapa, ChosenMoveForPositionsAndDice) {
    struct Row {
        const char* what;
        std::map<int, std::string> stacks;
        int d0, d1;
        int from, to; // the move made (27: borne off)
        std::array<int, 4> movesAfter;
    };
    const std::vector<Row> rows = {
        {"the pin on player 1's start wins at once",
         {{0, "1"}, {22, std::string(14, '1')}, {5, "2"}, {15, std::string(14, '2')}},
         5,
         3,
         5,
         0,
         {3, 0, 0, 0}},
        {"two checkers pin the blot on 4 together rather than leave safer blots",
         {{4, "1"}, {7, "2"}, {9, "2"}, {22, std::string(13, '1')}, {23, "1"}},
         5,
         3,
         9,
         4,
         {3, 0, 0, 0}},
        {"bear-off 6-3 from points 0 to 2: the 6 takes the highest",
         {{0, "22222"}, {1, "22222"}, {2, "22222"}, {20, std::string(15, '1')}},
         6,
         3,
         2,
         27,
         {3, 0, 0, 0}},
        {"bear-off: a checker on the die's own point goes off",
         {{5, "2"}, {3, "22"}, {20, std::string(15, '1')}},
         2,
         6,
         5,
         27,
         {2, 0, 0, 0}},
        {"bear-off: a move above the die to an empty point, highest first",
         {{5, "2"}, {4, "22"}, {0, "22"}, {20, std::string(15, '1')}},
         4,
         1,
         5,
         1,
         {1, 0, 0, 0}},
        {"bear-off: else onto a lone checker",
         {{5, "2"}, {4, "222"}, {1, "22"}, {0, "2"}, {20, std::string(15, '1')}},
         1,
         4,
         4,
         0,
         {1, 0, 0, 0}},
        {"bear-off: the lone checker on the pin point stays while moves exist",
         {{2, "12"}, {4, "22"}, {5, "2"}, {20, std::string(14, '1')}},
         3,
         1,
         5,
         2,
         {1, 0, 0, 0}},
        {"bear-off: two on the pin point, one goes off",
         {{2, "122"}, {4, "22"}, {5, "2"}, {20, std::string(14, '1')}},
         3,
         1,
         2,
         27,
         {1, 0, 0, 0}},
        {"bear-off: a pin point above the die, the die's point goes off",
         {{4, "12"}, {1, "2"}, {5, "2"}, {20, std::string(14, '1')}},
         2,
         1,
         1,
         27,
         {1, 0, 0, 0}},
        {"bear-off: the larger die finds nothing, the smaller one moves",
         {{5, "2"}, {0, "2"}, {1, "11"}, {20, std::string(13, '1')}},
         4,
         2,
         5,
         3,
         {4, 0, 0, 0}},
        {"bear-off: a pin point above the die, the move onto it first",
         {{3, "12"}, {5, "2"}, {4, "2"}, {20, std::string(14, '1')}},
         2,
         1,
         5,
         3,
         {1, 0, 0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        auto b = TablaBoard::LocalAfterNewGame(1);
        b.PlaceInPointOrder(row.stacks);
        b->m_SeatOnTurn = 2;
        b.RollDice(row.d0, row.d1);
        const auto before = b.Counts(2);
        b->ComputerPlayTapa();
        auto want = before;
        --want[TablaIx(row.from)];
        ++want[TablaIx(row.to)];
        EXPECT_EQ(b.Counts(2), want);
        EXPECT_EQ(b->m_Moves, row.movesAfter);
    }
    // The pin above, scored: the pair that pins beats the ones that leave blots.
    auto b = TablaBoard::LocalAfterNewGame(1);
    b.PlaceInPointOrder({{4, "1"}, {7, "2"}, {9, "2"}, {22, std::string(13, '1')}, {23, "1"}});
    b.RollDice(5, 3);
    EXPECT_EQ(TapaPlanOf(b->PlanTapaMoves()), (std::vector<std::pair<int, int>>{{9, 4}, {7, 4}}));
    std::vector<int> scores;
    for (int i = 0; i < b->m_TapaPairs.count; ++i)
        scores.push_back(b->m_TapaPairs.entries[TablaIx(i)].score);
    EXPECT_EQ(scores, (std::vector<int>{-175 + 30, -225 + 30, 2500 + 100 + 50})); // 9 to 1 listed once
}

TEST(TablaComputerTapa, BlockedComputerPassesAtOnce) {
    auto b = TablaBoard::LocalAfterNewGame(1);
    // Both targets of 12 (points 7 and 10) held by player 1.
    b.PlaceInPointOrder({{12, "2"}, {7, "11"}, {10, "11"}});
    b->m_SeatOnTurn = 2;
    b->m_TurnArrow = 2;
    b.RollDice(5, 2);
    const auto before = b.Counts(2);
    b->ComputerPlayTapa();
    EXPECT_EQ(b.Counts(2), before);
    EXPECT_EQ(b->m_SeatOnTurn, 1);
    EXPECT_EQ(b->m_TurnArrow, 3);
    EXPECT_FALSE(b->m_DiceRolled);
    EXPECT_EQ(b->m_Moves, (std::array<int, 4>{}));
    // Not rolled: nothing at all.
    b->m_SeatOnTurn = 2;
    b->ComputerPlayTapa();
    EXPECT_EQ(b->m_SeatOnTurn, 2);
}

// ---- whole games
// -------------------------------------------------------------------------------------------

void TapaCheckBoard(CTabla& t) {
    std::set<std::pair<int, int>> seen;
    for (const CPoint& p : t.m_CheckerPos)
        ASSERT_TRUE(seen.insert({p.x, p.y}).second) << "two checkers on one slot";
    for (int player = 1; player <= 2; ++player) {
        int n = 0;
        for (int q = 0; q < 28; ++q)
            n += t.CountCheckers(q, player);
        ASSERT_EQ(n, 15);
    }
}

// Seat 1 plays one of its listed legal targets; false when it has none.
bool TapaSeatOneMoves(CTabla& t) {
    std::vector<std::pair<int, int>> options;
    for (int c = 0; c < 15; ++c) {
        if (!t.CanMoveChecker(c)) continue;
        t.LegalTargets(c);
        for (int i = 0; i < t.m_nTargetsDistinctCount; ++i) {
            const int to = t.m_TargetsDistinct[TablaIx(i)];
            if (to >= 0) options.push_back({c, to > 23 ? 24 : to});
        }
    }
    rnd::Shuffle(options.begin(), options.end());
    for (auto [c, to] : options) {
        const CRect& r = t.m_PointRects[TablaIx(to)];
        if (t.DropChecker(c, r.left + 1, r.top + 1)) return true;
    }
    return false;
}

TEST(TablaComputerTapa, SeededGamesEndWithLegalMovesOnly) {
    for (std::uint32_t seed = 1; seed <= 24; ++seed) {
        SCOPED_TRACE(static_cast<int>(seed));
        rnd::Seed(seed * 104729u);
        auto b = TablaBoard::LocalAfterNewGame(1);
        b->SetStartPositions();
        b->m_SeatOnTurn = 1 + rnd::Below(2);
        int rolls = 0, computerMoves = 0;
        for (int step = 0; step < 6000 && !b->HasWon(1) && !b->HasWon(2); ++step) {
            if (b->m_SeatOnTurn == 1) {
                if (!b->m_DiceRolled) {
                    b->RollDice(-1);
                    ++rolls;
                } else if (!TapaSeatOneMoves(*b)) {
                    ASSERT_FALSE(b->CanPlayerMove(1));
                    b->PlayStep();
                    ASSERT_EQ(b->m_SeatOnTurn, 2) << "seat 1 blocked passes";
                }
                TapaCheckBoard(*b);
                if (::testing::Test::HasFatalFailure()) return;
                continue;
            }
            if (!b->m_DiceRolled) {
                b->PlayStep();
                ASSERT_TRUE(b->m_DiceRolled);
                ++rolls;
                continue;
            }
            std::array<int, 30> points{};
            for (int c = 0; c < 30; ++c)
                points[TablaIx(c)] = b->GetCheckerPoint(c);
            auto movesBefore = b->m_Moves;
            const bool couldMove = b->CanPlayerMove(2);
            const int pips = b->GetPipCount(2);
            const bool bearingOff = b->CanBearOff(2);
            b->PlayStep();
            std::vector<int> movedCheckers;
            for (int c = 0; c < 30; ++c)
                if (b->GetCheckerPoint(c) != points[TablaIx(c)]) movedCheckers.push_back(c);
            if (movedCheckers.empty()) {
                ASSERT_FALSE(couldMove) << "the computer passes only when it cannot move";
                ASSERT_EQ(b->m_SeatOnTurn, 1);
                ASSERT_FALSE(b->m_DiceRolled);
                continue;
            }
            ++computerMoves;
            ASSERT_EQ(movedCheckers.size(), 1u);
            ASSERT_GE(movedCheckers[0], 15);
            // One die used: the remaining moves are the ones before less one.
            std::vector<int> left, was;
            for (int m : movesBefore)
                if (m > 0) was.push_back(m);
            for (int m : b->m_Moves)
                if (m > 0) left.push_back(m);
            std::sort(was.begin(), was.end());
            std::sort(left.begin(), left.end());
            ASSERT_EQ(left.size() + 1, was.size());
            int die = 0;
            for (std::size_t i = 0, j = 0; i < was.size(); ++i) {
                if (j < left.size() && left[j] == was[i])
                    ++j;
                else
                    die = was[i];
            }
            ASSERT_TRUE(std::includes(was.begin(), was.end(), left.begin(), left.end()));
            if (b->GetCheckerPoint(movedCheckers[0]) >= 0) {
                ASSERT_EQ(b->GetPipCount(2), pips - die);
            } else {
                ASSERT_TRUE(bearingOff);
                ASSERT_GE(pips - b->GetPipCount(2), 1);
                ASSERT_LE(pips - b->GetPipCount(2), die);
            }
            if (!bearingOff) ExpectFirstMaximumEverywhere(*b);
            TapaCheckBoard(*b);
            if (::testing::Test::HasFatalFailure()) return;
        }
        ASSERT_TRUE(b->HasWon(1) || b->HasWon(2)) << "the game ends";
        EXPECT_NE(b->HasWon(1), b->HasWon(2));
        EXPECT_GT(computerMoves, 0);
        EXPECT_LT(rolls, 1000);
    }
}

} // namespace
