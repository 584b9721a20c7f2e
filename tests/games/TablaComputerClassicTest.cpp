// The Classic computer without a view: its valuation row by row (pips, entry openness, the hit
// chances of a blot, the evaluation at its edges), the tie rules, the largest candidate tables, the
// move it plays for a table of positions and dice, and seeded games against random legal moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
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
using tablatest::TablaStack;
using tablatest::TablaStackOf;

// ---- valuation ------------------------------------------------------------------------------------

TEST(TablaComputerClassic, PipsAndEntryOpenness) {
    struct Row {
        std::vector<TablaStack> stacks;
        int pip1, pip2, open1, open2; // openness in sixths
    };
    const std::vector<Row> rows = {
        {{TablaStackOf(0, 2, '1'), TablaStackOf(11, 5, '1'), TablaStackOf(16, 3, '1'),
          TablaStackOf(18, 5, '1'), TablaStackOf(23, 2, '2'), TablaStackOf(12, 5, '2'),
          TablaStackOf(7, 3, '2'), TablaStackOf(5, 5, '2')},
         167,
         167,
         5,
         5},
        // Bars count 25 a checker; a single checker leaves its point open.
        {{TablaStackOf(24, 2, '1'), TablaStackOf(25, 1, '2'), TablaStackOf(3, 1, '2'),
          TablaStackOf(20, 1, '1')},
         54,
         29,
         6,
         6},
        // Closed boards on both sides.
        {{TablaStackOf(18, 2, '1'), TablaStackOf(19, 2, '1'), TablaStackOf(20, 2, '1'),
          TablaStackOf(21, 2, '1'), TablaStackOf(22, 2, '1'), TablaStackOf(23, 2, '1'),
          TablaStackOf(0, 2, '2'), TablaStackOf(1, 2, '2'), TablaStackOf(2, 2, '2'), TablaStackOf(3, 2, '2'),
          TablaStackOf(4, 2, '2'), TablaStackOf(5, 2, '2')},
         42,
         42,
         0,
         0},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        auto b = TablaBoard::Local(0);
        b.Place(rows[i].stacks);
        const CTabla::CpuBoard board = b.Board();
        EXPECT_EQ(CTabla::PipCount(1, board), rows[i].pip1);
        EXPECT_EQ(CTabla::PipCount(2, board), rows[i].pip2);
        EXPECT_EQ(CTabla::PipCount(3, board), 0);
        EXPECT_FLOAT_EQ(CTabla::EntryOpenness(board, 1), static_cast<float>(rows[i].open1) / 6.0f);
        EXPECT_FLOAT_EQ(CTabla::EntryOpenness(board, 2), static_cast<float>(rows[i].open2) / 6.0f);
        EXPECT_EQ(CTabla::EntryOpenness(board, 0), 0.0f);
    }
}

TEST(TablaComputerClassic, HitChanceRowByRow) {
    struct Row {
        const char* what;
        std::vector<TablaStack> stacks;
        int point, rolls; // of 36
    };
    const std::vector<Row> rows = {
        {"3 away: the direct shot, 1-2 and 1-1", {TablaStackOf(0, 1, '1'), TablaStackOf(3, 1, '2')}, 3, 14},
        {"both stops held",
         {TablaStackOf(0, 1, '1'), TablaStackOf(3, 1, '2'), TablaStackOf(1, 2, '2'), TablaStackOf(2, 2, '2')},
         3,
         11},
        {"one stop held: 1-2 still passes",
         {TablaStackOf(0, 1, '1'), TablaStackOf(3, 1, '2'), TablaStackOf(2, 2, '2')},
         3,
         13},
        {"12 away: 3-3, 4-4 and 6-6 only", {TablaStackOf(0, 1, '1'), TablaStackOf(12, 1, '2')}, 12, 3},
        {"two shooters 5 and 6 away",
         {TablaStackOf(0, 1, '1'), TablaStackOf(1, 1, '1'), TablaStackOf(6, 1, '2')},
         6,
         32},
        {"20 away: 5-5 alone", {TablaStackOf(0, 1, '1'), TablaStackOf(20, 1, '2')}, 20, 1},
        {"on the bar, a blot in the entry points",
         {TablaStackOf(24, 1, '1'), TablaStackOf(3, 1, '2')},
         3,
         11},
        {"one on the bar, 6: the free entry points and the die counts",
         {TablaStackOf(24, 1, '1'), TablaStackOf(6, 1, '2')},
         6,
         13},
        {"one on the bar, 8", {TablaStackOf(24, 1, '1'), TablaStackOf(8, 1, '2')}, 8, 14},
        {"two on the bar, 8: the 7-away count is counted",
         {TablaStackOf(24, 2, '1'), TablaStackOf(8, 1, '2')},
         8,
         12},
        {"one on the bar against a closed board",
         {TablaStackOf(24, 1, '1'), TablaStackOf(7, 1, '2'), TablaStackOf(0, 2, '2'), TablaStackOf(1, 2, '2'),
          TablaStackOf(2, 2, '2'), TablaStackOf(3, 2, '2'), TablaStackOf(4, 2, '2'), TablaStackOf(5, 2, '2')},
         7,
         0},
        {"out of range", {TablaStackOf(0, 1, '1')}, 24, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        auto b = TablaBoard::Local(0);
        b.Place(row.stacks);
        EXPECT_FLOAT_EQ(CTabla::HitChance(row.point, b.Board()), static_cast<float>(row.rolls) / 36.0f);
    }
}

TEST(TablaComputerClassic, EvaluationAtItsEdges) {
    struct Row {
        const char* what;
        std::vector<TablaStack> stacks;
        int score;
    };
    const std::vector<Row> rows = {
        {"home, nothing empty or loose",
         {TablaStackOf(0, 2, '2'), TablaStackOf(1, 2, '2'), TablaStackOf(2, 2, '2'), TablaStackOf(3, 2, '2'),
          TablaStackOf(4, 2, '2'), TablaStackOf(5, 5, '2'), TablaStackOf(23, 15, '1')},
         5000},
        // 5000 - 14/36 x 460 for the blot - 15 - 13 - 11 - 7 for the empty points (two borne off
        // before count nothing on the live board).
        {"home with a blot and empty points",
         {TablaStackOf(3, 1, '2'), TablaStackOf(5, 12, '2'), TablaStackOf(0, 1, '1'),
          TablaStackOf(23, 14, '1')},
         4775},
        // No contact, 105 pips behind: -2000 and 15 x 20 on point 10.
        {"race, far behind", {TablaStackOf(10, 15, '2'), TablaStackOf(20, 15, '1')}, -1700},
        {"race, far ahead", {TablaStackOf(6, 15, '2'), TablaStackOf(10, 15, '1')}, 2750},
        // Band 4 case D and the race together (the back checkers side by side, player 2's a blot):
        // 100 made - 11/36 x 200 / (5/6) - 4 + 12 x 7 pips; -200, 14 x 100 + 50.
        {"contact and race at once",
         {TablaStackOf(5, 1, '1'), TablaStackOf(23, 14, '1'), TablaStackOf(6, 1, '2'),
          TablaStackOf(0, 14, '2')},
         1356},
        // Band 4 case E against a closed board: 150 - 14/36 x 55 / (1/6) - 40 + 40 x 4 pips.
        {"closed board divides as by one open point",
         {TablaStackOf(18, 2, '1'), TablaStackOf(19, 2, '1'), TablaStackOf(20, 2, '1'),
          TablaStackOf(21, 2, '1'), TablaStackOf(22, 2, '1'), TablaStackOf(23, 2, '1'),
          TablaStackOf(14, 3, '1'), TablaStackOf(17, 1, '2'), TablaStackOf(0, 14, '2')},
         141},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        auto b = TablaBoard::Local(0);
        b.Place(row.stacks);
        EXPECT_EQ(CTabla::EvaluateClassicBoard(b.Board()), row.score);
    }
    // Borne-off checkers of player 2 on a candidate board: 60 each at home.
    auto b = TablaBoard::Local(0);
    b.Place({TablaStackOf(0, 2, '2'), TablaStackOf(1, 2, '2'), TablaStackOf(2, 2, '2'),
             TablaStackOf(3, 2, '2'), TablaStackOf(4, 2, '2'), TablaStackOf(5, 3, '2'),
             TablaStackOf(23, 15, '1')});
    CTabla::CpuBoard board = b.Board();
    board[24][1] = 2;
    EXPECT_EQ(CTabla::EvaluateClassicBoard(board), 5120);
}

// ---- tables and tie rules -------------------------------------------------------------------------

// The board after the moves, played by hand on a copy (player 2's frame, 24 bears off).
CTabla::CpuBoard ClassicReplay(CTabla::CpuBoard b, const CTabla::CpuMove* moves, int n) {
    for (int i = 0; i < n; ++i) {
        const int from = moves[i].from, to = moves[i].to;
        --b[TablaIx(from)][1];
        ++b[TablaIx(to)][1];
        if (to < 24 && b[TablaIx(to)][0] == 1) {
            b[TablaIx(to)][0] = 0;
            ++b[24][0];
        }
    }
    return b;
}

TEST(TablaComputerClassic, EqualBestPairsPlayTheFirst) {
    // A race: landing on any home point scores the same, so (6 to 4, 7 to 4) and (7 to 5, 6 to 3)
    // tie; the first in generation order (the smaller die first, sources ascending) is played.
    auto b = TablaBoard::Local(0);
    b.Place({TablaStackOf(6, 1, '2'), TablaStackOf(7, 1, '2'), TablaStackOf(12, 13, '2'),
             TablaStackOf(20, 15, '1')});
    b.Roll(2, 3);
    b->ChooseClassicPlan();
    const CTabla::ClassicTables& t = *b->m_ClassicTables;
    int best = -100000, atBest = 0;
    for (int i = 0; i < t.pairCount; ++i)
        best = std::max(best, CTabla::EvaluateClassicBoard(t.pairBoards[TablaIx(i)]));
    for (int i = 0; i < t.pairCount; ++i)
        atBest += CTabla::EvaluateClassicBoard(t.pairBoards[TablaIx(i)]) == best ? 1 : 0;
    EXPECT_EQ(best, -1930);
    EXPECT_EQ(atBest, 2);
    EXPECT_EQ(b->m_CpuPlan[0].from, 6);
    EXPECT_EQ(b->m_CpuPlan[0].to, 4);
    EXPECT_EQ(b->m_CpuPlan[1].from, 7);
    EXPECT_EQ(b->m_CpuPlan[1].to, 4);
    EXPECT_EQ(b->m_CpuPlan[2].from, -1);
    // Equal boards are kept once: the pair table holds no board twice.
    std::set<std::vector<int>> seen;
    for (int i = 0; i < t.pairCount; ++i) {
        std::vector<int> flat;
        for (const auto& e : t.pairBoards[TablaIx(i)])
            flat.insert(flat.end(), {e[0], e[1]});
        EXPECT_TRUE(seen.insert(flat).second);
        EXPECT_EQ(ClassicReplay(b.Board(), t.pairMoves[TablaIx(i)].data(), 2), t.pairBoards[TablaIx(i)]);
    }
    // 6/4 then 4/1, 7/4 or 12/9; 7/5 then 5/2, 6/3 or 12/9; 12/10 then 6/3, 7/4, 10/7 or 12/9; the
    // larger die first reaches nothing new.
    EXPECT_EQ(t.pairCount, 10);
}

TEST(TablaComputerClassic, SinglesTakeTheLargerDieOnlyWhenStrictlyBetter) {
    struct Row {
        std::vector<TablaStack> stacks;
        std::array<int, 2> roll;
        std::array<int, 2> scores; // the single boards with the smaller die and the larger
        std::array<int, 2> move;   // the one move played
    };
    const std::vector<Row> rows = {
        // Player 2's last checker on 5, player 1 holding point 2: 1 then 2 and 2 then 1 are both
        // blocked, so one die is played. 5 to 3 scores 4813, 5 to 4 4798: the larger die wins.
        {{TablaStackOf(5, 1, '2'), TablaStackOf(2, 2, '1'), TablaStackOf(23, 13, '1')},
         {1, 2},
         {4798, 4813},
         {5, 3}},
        // A tie: its last checker on 14 hits on 11 with the 3 or on 9 with the 5, the other die then
        // blocked by point 6. Either way 14/36 x 200 for the blot, -15, +10 for the bar and 108 x 4
        // pips: 349 both, so the smaller die's move stands.
        {{TablaStackOf(14, 1, '2'), TablaStackOf(1, 1, '1'), TablaStackOf(6, 2, '1'), TablaStackOf(8, 1, '1'),
          TablaStackOf(9, 1, '1'), TablaStackOf(11, 1, '1'), TablaStackOf(19, 1, '1')},
         {3, 5},
         {349, 349},
         {14, 11}},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        auto b = TablaBoard::Local(0);
        b.Place(rows[i].stacks);
        b.Roll(rows[i].roll[0], rows[i].roll[1]);
        b->ChooseClassicPlan();
        const CTabla::ClassicTables& t = *b->m_ClassicTables;
        EXPECT_EQ(t.pairCount, 0);
        ASSERT_EQ(t.singleCountA, 1);
        ASSERT_EQ(t.singleCountB, 1);
        EXPECT_EQ(CTabla::EvaluateClassicBoard(t.singleBoardsA[0]), rows[i].scores[0]);
        EXPECT_EQ(CTabla::EvaluateClassicBoard(t.singleBoardsB[0]), rows[i].scores[1]);
        EXPECT_EQ(b->m_CpuPlan[0].from, rows[i].move[0]);
        EXPECT_EQ(b->m_CpuPlan[0].to, rows[i].move[1]);
        EXPECT_EQ(b->m_CpuPlan[1].from, -1);
    }
    // Its last checker off with either die: the boards are one, and the smaller die's move is kept.
    auto off = TablaBoard::Local(0);
    off.Place({TablaStackOf(0, 1, '2'), TablaStackOf(23, 15, '1')});
    off.Roll(2, 1);
    off->ChooseClassicPlan();
    EXPECT_EQ(off->m_ClassicTables->pairCount, 0);
    EXPECT_EQ(off->m_CpuPlan[0].from, 0);
    EXPECT_EQ(off->m_CpuPlan[0].to, 25);
}

TEST(TablaComputerClassic, LargestDoublesTableHoldsEveryBoardOnce) {
    // Fifteen blots on points 1 to 15 and 1-1: 15^4 ways to play four dice, far beyond a level's
    // room; the search keeps each board once, and that fits.
    auto b = TablaBoard::Local(0);
    std::vector<TablaStack> stacks;
    for (int p = 1; p <= 15; ++p)
        stacks.push_back(TablaStackOf(p, 1, '2'));
    stacks.push_back(TablaStackOf(23, 15, '1'));
    b.Place(stacks);
    b.Roll(1, 1);
    b->GenerateCpuClassicDoubles();
    const CTabla::ClassicTables& t = *b->m_ClassicTables;
    // Every board a plain move-by-move search reaches, by level.
    std::vector<std::set<std::vector<int>>> reach(5);
    const CTabla::CpuBoard start = b.Board();
    std::function<void(const CTabla::CpuBoard&, int)> walk = [&](const CTabla::CpuBoard& at, int level) {
        std::vector<int> flat;
        for (const auto& e : at)
            flat.insert(flat.end(), {e[0], e[1]});
        if (!reach[TablaIx(level)].insert(flat).second || level == 4) return;
        for (int p = 1; p < 24; ++p) {
            if (at[TablaIx(p)][1] <= 0) continue;
            CTabla::CpuBoard next = at;
            --next[TablaIx(p)][1];
            ++next[TablaIx(p - 1)][1];
            walk(next, level + 1);
        }
    };
    walk(start, 0);
    for (int k = 1; k < 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(t.doubleCount[TablaIx(k)], static_cast<int>(reach[TablaIx(k)].size()));
        std::set<std::vector<int>> seen;
        for (int i = 0; i < t.doubleCount[TablaIx(k)]; ++i) {
            const CTabla::CpuBoard& board = t.doubleBoards[TablaIx(k)][TablaIx(i)];
            std::vector<int> flat;
            for (const auto& e : board)
                flat.insert(flat.end(), {e[0], e[1]});
            EXPECT_TRUE(seen.insert(flat).second);
            EXPECT_EQ(ClassicReplay(start, t.doubleMoves[TablaIx(k)][TablaIx(i)].data(), k), board);
        }
    }
    EXPECT_LT(t.doubleCount[4], CTabla::kDoubleCapacity);
    EXPECT_GT(t.doubleCount[4], 1000);
    // The first found comes first: the lowest checker moves first.
    EXPECT_EQ(t.doubleMoves[4][0][0].from, 1);
    EXPECT_EQ(t.doubleMoves[4][0][1].from, 0 + 2);
}

TEST(TablaComputerClassic, PlanAndMovePerPosition) {
    struct Row {
        const char* what;
        std::vector<TablaStack> stacks;
        int die1, die2;
        std::vector<std::pair<int, int>> plan; // planned moves in order
    };
    const std::vector<Row> rows = {
        // Entering onto player 1's blot hits it: the board shows it on player 1's bar.
        {"enter and hit",
         {TablaStackOf(25, 1, '2'), TablaStackOf(0, 14, '2'), TablaStackOf(20, 1, '1'),
          TablaStackOf(2, 2, '1'), TablaStackOf(18, 12, '1')},
         4,
         1,
         {{25, 20}, {20, 19}}},
        {"bear off two",
         {TablaStackOf(0, 3, '2'), TablaStackOf(3, 2, '2'), TablaStackOf(5, 10, '2'),
          TablaStackOf(23, 15, '1')},
         6,
         4,
         {{3, 25}, {5, 25}}},
        {"blocked entry with one die",
         {TablaStackOf(25, 1, '2'), TablaStackOf(0, 14, '2'), TablaStackOf(23, 2, '1'),
          TablaStackOf(17, 13, '1')},
         1,
         5,
         {{25, 19}, {19, 18}}},
        {"a double plans four moves",
         {TablaStackOf(12, 2, '2'), TablaStackOf(7, 3, '2'), TablaStackOf(5, 10, '2'),
          TablaStackOf(23, 15, '1')},
         3,
         3,
         {{7, 4}, {7, 4}, {7, 4}, {12, 9}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        auto b = TablaBoard::Local(0);
        b.Place(row.stacks);
        b.Roll(row.die1, row.die2);
        b->ChooseClassicPlan();
        for (std::size_t i = 0; i < 4; ++i) {
            const std::pair<int, int> want = i < row.plan.size() ? row.plan[i] : std::pair<int, int>{-1, -1};
            EXPECT_EQ(std::make_pair(b->m_CpuPlan[i].from, b->m_CpuPlan[i].to), want) << i;
        }
    }
}

TEST(TablaComputerClassic, StepPlaysOneMoveAndPlansAgain) {
    // Enter with the hit: player 1's blot goes to its bar; the next step has one die left and no
    // pairs, and its move ends the turn.
    auto b = TablaBoard::Local(0);
    b.Place({TablaStackOf(25, 1, '2'), TablaStackOf(0, 14, '2'), TablaStackOf(20, 1, '1'),
             TablaStackOf(2, 2, '1'), TablaStackOf(18, 12, '1')});
    b.Roll(4, 1);
    b->ComputerPlayClassic();
    EXPECT_EQ(b->CountCheckers(20, 2), 1);
    EXPECT_EQ(b->CountCheckers(24, 1), 1);
    EXPECT_EQ(b->CountCheckers(25, 2), 0);
    EXPECT_EQ(b->m_Moves, (std::array<int, 4>{1, 0, 0, 0}));
    EXPECT_EQ(b->m_SeatOnTurn, 2);
    b->ComputerPlayClassic();
    EXPECT_EQ(b->m_ClassicTables->pairCount, 0);
    EXPECT_EQ(b->CountCheckers(19, 2), 1);
    EXPECT_EQ(b->m_SeatOnTurn, 1);
    EXPECT_FALSE(b->m_DiceRolled);

    // A double with four usable dice: each step plays one and searches again with what is left.
    auto d = TablaBoard::Local(0);
    d.Place({TablaStackOf(12, 2, '2'), TablaStackOf(7, 3, '2'), TablaStackOf(5, 10, '2'),
             TablaStackOf(23, 15, '1')});
    d.Roll(3, 3);
    for (int left = 4; left >= 1; --left) {
        SCOPED_TRACE(left);
        ASSERT_EQ(d->m_SeatOnTurn, 2);
        d->ComputerPlayClassic();
        EXPECT_EQ(d->m_ClassicTables->doubleCount[TablaIx(left)] > 0, true);
        if (left < 4) {
            EXPECT_EQ(d->m_ClassicTables->doubleCount[TablaIx(left + 1)], 0);
        }
    }
    EXPECT_EQ(d->m_SeatOnTurn, 1);
    EXPECT_EQ(d.Counts(2)[4], 3);
    EXPECT_EQ(d.Counts(2)[9], 1);
    EXPECT_EQ(d.Counts(2)[12], 1);

    // A roll that cannot be played passes at once.
    auto p = TablaBoard::Local(0);
    p.Place({TablaStackOf(25, 1, '2'), TablaStackOf(0, 14, '2'), TablaStackOf(23, 2, '1'),
             TablaStackOf(22, 2, '1'), TablaStackOf(18, 11, '1')});
    p.Roll(1, 2);
    p->ComputerPlayClassic();
    EXPECT_EQ(p->m_SeatOnTurn, 1);
    EXPECT_EQ(p->m_TurnArrow, 3);
    EXPECT_EQ(p->m_Moves, (std::array<int, 4>{}));
    EXPECT_FALSE(p->m_DiceRolled);
    EXPECT_EQ(p->CountCheckers(25, 2), 1);
}

// ---- whole games ----------------------------------------------------------------------------------

// How many dice player 2 can play at most from the live position: the deepest a sequence goes.
int ClassicMostDice(CTabla& t) {
    t.ChooseClassicPlan();
    const CTabla::ClassicTables& tb = *t.m_ClassicTables;
    if (t.m_Dice[0] == t.m_Dice[1]) {
        for (int k = 4; k >= 1; --k)
            if (tb.doubleCount[TablaIx(k)] > 0) return k;
        return 0;
    }
    if (tb.pairCount > 0) return 2;
    return tb.singleCountA + tb.singleCountB > 0 ? 1 : 0;
}

TEST(TablaComputerClassic, SeededGamesEndWithLegalMovesOnly) {
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        rnd::Seed(seed * 104729u);
        auto b = TablaBoard::Local(0);
        b->SetStartPositions();
        b->m_SeatOnTurn = 1 + rnd::Below(2);
        int rolls = 0;
        int mostDice = 0, played = 0;
        for (int step = 0; step < 5000 && !b->HasWon(1) && !b->HasWon(2); ++step) {
            const int player = b->m_SeatOnTurn;
            if (!b->m_DiceRolled) {
                ASSERT_EQ(played, mostDice) << "dice left unplayed";
                b->RollDice(-1);
                ++rolls;
                played = 0;
                mostDice = player == 2 ? ClassicMostDice(*b) : 0;
                continue;
            }
            if (player == 1) {
                // Seat 1: a random target of a random movable checker, as the mouse would drop it.
                std::vector<std::pair<int, int>> options;
                for (int c = 0; c < 15; ++c) {
                    if (!b->CanMoveChecker(c)) continue;
                    b->LegalTargets(c);
                    for (int i = 0; i < b->m_nTargetsDistinctCount; ++i)
                        if (b->m_TargetsDistinct[TablaIx(i)] >= 0)
                            options.push_back({c, b->m_TargetsDistinct[TablaIx(i)]});
                }
                bool moved = false;
                while (!options.empty() && !moved) {
                    const std::size_t pick = TablaIx(rnd::Below(static_cast<int>(options.size())));
                    const auto [c, to] = options[pick];
                    options.erase(options.begin() + static_cast<std::ptrdiff_t>(pick));
                    const CRect& r = b->m_PointRects[TablaIx(to >= 0 && to <= 23 ? to : 24)];
                    moved = b->DropChecker(c, r.left + 1, r.top + 1);
                }
                if (!moved) {
                    ASSERT_FALSE(b->CanPlayerMove(1));
                    b->EndRollBlocked(1);
                }
                continue;
            }
            const auto before1 = b.Counts(1), before2 = b.Counts(2);
            const auto dice = b->m_Moves;
            const int pips = b->GetPipCount(2);
            b->ComputerPlayClassic();
            const auto after1 = b.Counts(1), after2 = b.Counts(2);
            // The die used: the one missing from the dice left.
            std::vector<int> left;
            for (int m : b->m_Moves)
                if (m > 0) left.push_back(m);
            int usedDie = 0, used = 0;
            for (int m : dice) {
                if (m <= 0) continue;
                const auto it = std::find(left.begin(), left.end(), m);
                if (it != left.end()) {
                    left.erase(it);
                } else {
                    ++used;
                    usedDie = m;
                }
            }
            if (after2 == before2) {
                ASSERT_EQ(mostDice - played, 0) << "passed with a move left";
                ASSERT_EQ(b->m_SeatOnTurn, 1);
                continue;
            }
            ++played;
            ASSERT_EQ(used, 1) << "one die a move";
            // One checker moved by that die: to a point by its pips exactly, off by at least them
            // and then only from the highest point.
            int from = -1, to = -1;
            for (int q = 0; q < 28; ++q) {
                if (after2[TablaIx(q)] == before2[TablaIx(q)] - 1) from = q;
                if (after2[TablaIx(q)] == before2[TablaIx(q)] + 1) to = q;
            }
            ASSERT_GE(from, 0);
            ASSERT_GE(to, 0);
            if (to == 27) {
                for (int q = 6; q < 26; ++q)
                    ASSERT_EQ(before2[TablaIx(q)], 0) << "bore off before all were home";
                ASSERT_GE(usedDie, from + 1);
                for (int q = from + 1; q < 6 && usedDie > from + 1; ++q)
                    ASSERT_EQ(before2[TablaIx(q)], 0) << "bore off past a higher checker";
            } else {
                ASSERT_EQ(pips - b->GetPipCount(2), usedDie);
                ASSERT_LT(before1[TablaIx(to)], 2) << "landed on a held point";
                if (before1[TablaIx(to)] == 1) {
                    ASSERT_EQ(after1[TablaIx(to)], 0);
                    ASSERT_EQ(after1[24], before1[24] + 1);
                }
            }
            if (before2[25] > 0) {
                ASSERT_EQ(from, 25) << "entered first";
            }
        }
        EXPECT_TRUE(b->HasWon(1) || b->HasWon(2)) << "the game ends";
        EXPECT_NE(b->HasWon(1), b->HasWon(2));
        const int winner = b->HasWon(1) ? 1 : 2;
        EXPECT_EQ(b->CountCheckers(winner == 1 ? 26 : 27, winner), 15);
        EXPECT_LT(rolls, 1000);
    }
}

} // namespace
