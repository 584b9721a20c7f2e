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

#include "app/Random.h"
#include "games/tabla/Tabla.h"
#include "platform/testkit/TestKit.h"

namespace {

std::size_t ClassicIx(int i) {
    return static_cast<std::size_t>(i);
}

// A point's stack bottom to top: '1' a checker of player 1, '2' of player 2.
struct ClassicStack {
    int point;
    std::string owners;
};

class ClassicTable {
public:
    ClassicTable() : t(std::make_unique<CTabla>(0)) {
        t->m_LocalGame = true;
        t->NewGame();
    }
    CTabla* operator->() { return t.get(); }
    CTabla& operator*() { return *t; }

    // Places the stacks; every other checker is borne off, on its owner's pile.
    void Place(const std::vector<ClassicStack>& stacks) {
        std::array<int, 3> next{0, 0, 15};
        std::array<int, 28> used{};
        for (const ClassicStack& s : stacks)
            for (char o : s.owners) {
                const int player = o - '0';
                const int slot = used[ClassicIx(s.point)]++;
                t->m_CheckerPos[ClassicIx(next[ClassicIx(player)]++)] =
                    t->m_SlotPositions[s.point][slot % 8][slot / 8];
            }
        for (int player = 1; player <= 2; ++player) {
            const int pile = player == 1 ? 26 : 27;
            while (next[ClassicIx(player)] < player * 15) {
                const int slot = used[ClassicIx(pile)]++;
                t->m_CheckerPos[ClassicIx(next[ClassicIx(player)]++)] =
                    t->m_SlotPositions[pile][slot % 8][slot / 8];
            }
        }
        t->m_CheckerDrawPos = t->m_CheckerPos;
    }
    // Player 2 on turn with the roll (smaller die first after a non-double, as the roll fills them).
    void Roll(int a, int b) {
        t->m_Dice = {a, b};
        t->m_Moves = a == b ? std::array<int, 4>{a, a, a, a}
                            : std::array<int, 4>{std::min(a, b), std::max(a, b), 0, 0};
        t->m_DiceRolled = true;
        t->m_SeatOnTurn = 2;
    }
    CTabla::CpuBoard Board() {
        t->CountPoints();
        return CTabla::ToCpuBoard(t->m_PointCounts);
    }
    std::vector<int> Counts(int player) {
        std::vector<int> out;
        for (int p = 0; p < 28; ++p)
            out.push_back(t->CountCheckers(p, player));
        return out;
    }
    testkit::TempSettings settings;
    std::unique_ptr<CTabla> t;
};

// Stacks of n checkers of one player.
ClassicStack ClassicOf(int point, int n, char owner) {
    return {point, std::string(static_cast<std::size_t>(n), owner)};
}

// ---- valuation ------------------------------------------------------------------------------------

TEST(TablaComputerClassic, PipsAndEntryOpenness) {
    struct Row {
        std::vector<ClassicStack> stacks;
        int pip1, pip2, open1, open2; // openness in sixths
    };
    const std::vector<Row> rows = {
        {{ClassicOf(0, 2, '1'), ClassicOf(11, 5, '1'), ClassicOf(16, 3, '1'), ClassicOf(18, 5, '1'),
          ClassicOf(23, 2, '2'), ClassicOf(12, 5, '2'), ClassicOf(7, 3, '2'), ClassicOf(5, 5, '2')},
         167,
         167,
         5,
         5},
        // Bars count 25 a checker; a single checker leaves its point open.
        {{ClassicOf(24, 2, '1'), ClassicOf(25, 1, '2'), ClassicOf(3, 1, '2'), ClassicOf(20, 1, '1')},
         54,
         29,
         6,
         6},
        // Closed boards on both sides.
        {{ClassicOf(18, 2, '1'), ClassicOf(19, 2, '1'), ClassicOf(20, 2, '1'), ClassicOf(21, 2, '1'),
          ClassicOf(22, 2, '1'), ClassicOf(23, 2, '1'), ClassicOf(0, 2, '2'), ClassicOf(1, 2, '2'),
          ClassicOf(2, 2, '2'), ClassicOf(3, 2, '2'), ClassicOf(4, 2, '2'), ClassicOf(5, 2, '2')},
         42,
         42,
         0,
         0},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        ClassicTable b;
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
        std::vector<ClassicStack> stacks;
        int point, rolls; // of 36
    };
    const std::vector<Row> rows = {
        {"3 away: the direct shot, 1-2 and 1-1", {ClassicOf(0, 1, '1'), ClassicOf(3, 1, '2')}, 3, 14},
        {"both stops held",
         {ClassicOf(0, 1, '1'), ClassicOf(3, 1, '2'), ClassicOf(1, 2, '2'), ClassicOf(2, 2, '2')},
         3,
         11},
        {"one stop held: 1-2 still passes",
         {ClassicOf(0, 1, '1'), ClassicOf(3, 1, '2'), ClassicOf(2, 2, '2')},
         3,
         13},
        {"12 away: 3-3, 4-4 and 6-6 only", {ClassicOf(0, 1, '1'), ClassicOf(12, 1, '2')}, 12, 3},
        {"two shooters 5 and 6 away",
         {ClassicOf(0, 1, '1'), ClassicOf(1, 1, '1'), ClassicOf(6, 1, '2')},
         6,
         32},
        {"20 away: 5-5 alone", {ClassicOf(0, 1, '1'), ClassicOf(20, 1, '2')}, 20, 1},
        {"on the bar, a blot in the entry points", {ClassicOf(24, 1, '1'), ClassicOf(3, 1, '2')}, 3, 11},
        {"one on the bar, 6: the free entry points and the die counts",
         {ClassicOf(24, 1, '1'), ClassicOf(6, 1, '2')},
         6,
         13},
        {"one on the bar, 8", {ClassicOf(24, 1, '1'), ClassicOf(8, 1, '2')}, 8, 14},
        {"two on the bar, 8: the 7-away count is counted",
         {ClassicOf(24, 2, '1'), ClassicOf(8, 1, '2')},
         8,
         12},
        {"one on the bar against a closed board",
         {ClassicOf(24, 1, '1'), ClassicOf(7, 1, '2'), ClassicOf(0, 2, '2'), ClassicOf(1, 2, '2'),
          ClassicOf(2, 2, '2'), ClassicOf(3, 2, '2'), ClassicOf(4, 2, '2'), ClassicOf(5, 2, '2')},
         7,
         0},
        {"out of range", {ClassicOf(0, 1, '1')}, 24, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ClassicTable b;
        b.Place(row.stacks);
        EXPECT_FLOAT_EQ(CTabla::HitChance(row.point, b.Board()), static_cast<float>(row.rolls) / 36.0f);
    }
}

TEST(TablaComputerClassic, EvaluationAtItsEdges) {
    struct Row {
        const char* what;
        std::vector<ClassicStack> stacks;
        int score;
    };
    const std::vector<Row> rows = {
        {"home, nothing empty or loose",
         {ClassicOf(0, 2, '2'), ClassicOf(1, 2, '2'), ClassicOf(2, 2, '2'), ClassicOf(3, 2, '2'),
          ClassicOf(4, 2, '2'), ClassicOf(5, 5, '2'), ClassicOf(23, 15, '1')},
         5000},
        // 5000 - 14/36 x 460 for the blot - 15 - 13 - 11 - 7 for the empty points (two borne off
        // before count nothing on the live board).
        {"home with a blot and empty points",
         {ClassicOf(3, 1, '2'), ClassicOf(5, 12, '2'), ClassicOf(0, 1, '1'), ClassicOf(23, 14, '1')},
         4775},
        // No contact, 105 pips behind: -2000 and 15 x 20 on point 10.
        {"race, far behind", {ClassicOf(10, 15, '2'), ClassicOf(20, 15, '1')}, -1700},
        {"race, far ahead", {ClassicOf(6, 15, '2'), ClassicOf(10, 15, '1')}, 2750},
        // Band 4 case D and the race together (the back checkers side by side, player 2's a blot):
        // 100 made - 11/36 x 200 / (5/6) - 4 + 12 x 7 pips; -200, 14 x 100 + 50.
        {"contact and race at once",
         {ClassicOf(5, 1, '1'), ClassicOf(23, 14, '1'), ClassicOf(6, 1, '2'), ClassicOf(0, 14, '2')},
         1356},
        // Band 4 case E against a closed board: 150 - 14/36 x 55 / (1/6) - 40 + 40 x 4 pips.
        {"closed board divides as by one open point",
         {ClassicOf(18, 2, '1'), ClassicOf(19, 2, '1'), ClassicOf(20, 2, '1'), ClassicOf(21, 2, '1'),
          ClassicOf(22, 2, '1'), ClassicOf(23, 2, '1'), ClassicOf(14, 3, '1'), ClassicOf(17, 1, '2'),
          ClassicOf(0, 14, '2')},
         141},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ClassicTable b;
        b.Place(row.stacks);
        EXPECT_EQ(CTabla::EvaluateClassicBoard(b.Board()), row.score);
    }
    // Borne-off checkers of player 2 on a candidate board: 60 each at home.
    ClassicTable b;
    b.Place({ClassicOf(0, 2, '2'), ClassicOf(1, 2, '2'), ClassicOf(2, 2, '2'), ClassicOf(3, 2, '2'),
             ClassicOf(4, 2, '2'), ClassicOf(5, 3, '2'), ClassicOf(23, 15, '1')});
    CTabla::CpuBoard board = b.Board();
    board[24][1] = 2;
    EXPECT_EQ(CTabla::EvaluateClassicBoard(board), 5120);
}

// ---- tables and tie rules -------------------------------------------------------------------------

// The board after the moves, played by hand on a copy (player 2's frame, 24 bears off).
CTabla::CpuBoard ClassicReplay(CTabla::CpuBoard b, const CTabla::CpuMove* moves, int n) {
    for (int i = 0; i < n; ++i) {
        const int from = moves[i].from, to = moves[i].to;
        --b[ClassicIx(from)][1];
        ++b[ClassicIx(to)][1];
        if (to < 24 && b[ClassicIx(to)][0] == 1) {
            b[ClassicIx(to)][0] = 0;
            ++b[24][0];
        }
    }
    return b;
}

TEST(TablaComputerClassic, EqualBestPairsPlayTheFirst) {
    // A race: landing on any home point scores the same, so (6 to 4, 7 to 4) and (7 to 5, 6 to 3)
    // tie; the first in generation order (the smaller die first, sources ascending) is played.
    ClassicTable b;
    b.Place({ClassicOf(6, 1, '2'), ClassicOf(7, 1, '2'), ClassicOf(12, 13, '2'), ClassicOf(20, 15, '1')});
    b.Roll(2, 3);
    b->ChooseClassicPlan();
    const CTabla::ClassicTables& t = *b->m_ClassicTables;
    int best = -100000, atBest = 0;
    for (int i = 0; i < t.pairCount; ++i)
        best = std::max(best, CTabla::EvaluateClassicBoard(t.pairBoards[ClassicIx(i)]));
    for (int i = 0; i < t.pairCount; ++i)
        atBest += CTabla::EvaluateClassicBoard(t.pairBoards[ClassicIx(i)]) == best ? 1 : 0;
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
        for (const auto& e : t.pairBoards[ClassicIx(i)])
            flat.insert(flat.end(), {e[0], e[1]});
        EXPECT_TRUE(seen.insert(flat).second);
        EXPECT_EQ(ClassicReplay(b.Board(), t.pairMoves[ClassicIx(i)].data(), 2), t.pairBoards[ClassicIx(i)]);
    }
    // 6/4 then 4/1, 7/4 or 12/9; 7/5 then 5/2, 6/3 or 12/9; 12/10 then 6/3, 7/4, 10/7 or 12/9; the
    // larger die first reaches nothing new.
    EXPECT_EQ(t.pairCount, 10);
}

TEST(TablaComputerClassic, SinglesTakeTheLargerDieOnlyWhenStrictlyBetter) {
    // Player 2's last checker on 5, player 1 holding point 2: 1 then 2 and 2 then 1 are both
    // blocked, so one die is played. 5 to 3 scores 4813, 5 to 4 4798: the larger die wins.
    ClassicTable b;
    b.Place({ClassicOf(5, 1, '2'), ClassicOf(2, 2, '1'), ClassicOf(23, 13, '1')});
    b.Roll(1, 2);
    b->ChooseClassicPlan();
    const CTabla::ClassicTables& t = *b->m_ClassicTables;
    EXPECT_EQ(t.pairCount, 0);
    ASSERT_EQ(t.singleCountA, 1);
    ASSERT_EQ(t.singleCountB, 1);
    EXPECT_EQ(CTabla::EvaluateClassicBoard(t.singleBoardsA[0]), 4798);
    EXPECT_EQ(CTabla::EvaluateClassicBoard(t.singleBoardsB[0]), 4813);
    EXPECT_EQ(b->m_CpuPlan[0].from, 5);
    EXPECT_EQ(b->m_CpuPlan[0].to, 3);
    EXPECT_EQ(b->m_CpuPlan[1].from, -1);
    // A tie: its last checker on 14 hits on 11 with the 3 or on 9 with the 5, the other die then
    // blocked by point 6. Either way 14/36 x 200 for the blot, -15, +10 for the bar and 108 x 4
    // pips: 349 both, so the smaller die's move stands.
    ClassicTable tie;
    tie.Place({ClassicOf(14, 1, '2'), ClassicOf(1, 1, '1'), ClassicOf(6, 2, '1'), ClassicOf(8, 1, '1'),
               ClassicOf(9, 1, '1'), ClassicOf(11, 1, '1'), ClassicOf(19, 1, '1')});
    tie.Roll(3, 5);
    tie->ChooseClassicPlan();
    const CTabla::ClassicTables& tt = *tie->m_ClassicTables;
    EXPECT_EQ(tt.pairCount, 0);
    ASSERT_EQ(tt.singleCountA, 1);
    ASSERT_EQ(tt.singleCountB, 1);
    EXPECT_EQ(CTabla::EvaluateClassicBoard(tt.singleBoardsA[0]), 349);
    EXPECT_EQ(CTabla::EvaluateClassicBoard(tt.singleBoardsB[0]), 349);
    EXPECT_EQ(tie->m_CpuPlan[0].from, 14);
    EXPECT_EQ(tie->m_CpuPlan[0].to, 11);
    // Its last checker off with either die: the boards are one, and the smaller die's move is kept.
    ClassicTable off;
    off.Place({ClassicOf(0, 1, '2'), ClassicOf(23, 15, '1')});
    off.Roll(2, 1);
    off->ChooseClassicPlan();
    EXPECT_EQ(off->m_ClassicTables->pairCount, 0);
    EXPECT_EQ(off->m_CpuPlan[0].from, 0);
    EXPECT_EQ(off->m_CpuPlan[0].to, 25);
}

TEST(TablaComputerClassic, LargestDoublesTableHoldsEveryBoardOnce) {
    // Fifteen blots on points 1 to 15 and 1-1: 15^4 ways to play four dice, far beyond a level's
    // room; the search keeps each board once, and that fits.
    ClassicTable b;
    std::vector<ClassicStack> stacks;
    for (int p = 1; p <= 15; ++p)
        stacks.push_back(ClassicOf(p, 1, '2'));
    stacks.push_back(ClassicOf(23, 15, '1'));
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
        if (!reach[ClassicIx(level)].insert(flat).second || level == 4) return;
        for (int p = 1; p < 24; ++p) {
            if (at[ClassicIx(p)][1] <= 0) continue;
            CTabla::CpuBoard next = at;
            --next[ClassicIx(p)][1];
            ++next[ClassicIx(p - 1)][1];
            walk(next, level + 1);
        }
    };
    walk(start, 0);
    for (int k = 1; k < 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(t.doubleCount[ClassicIx(k)], static_cast<int>(reach[ClassicIx(k)].size()));
        std::set<std::vector<int>> seen;
        for (int i = 0; i < t.doubleCount[ClassicIx(k)]; ++i) {
            const CTabla::CpuBoard& board = t.doubleBoards[ClassicIx(k)][ClassicIx(i)];
            std::vector<int> flat;
            for (const auto& e : board)
                flat.insert(flat.end(), {e[0], e[1]});
            EXPECT_TRUE(seen.insert(flat).second);
            EXPECT_EQ(ClassicReplay(start, t.doubleMoves[ClassicIx(k)][ClassicIx(i)].data(), k), board);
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
        std::vector<ClassicStack> stacks;
        int die1, die2;
        std::vector<std::pair<int, int>> plan; // planned moves in order
    };
    const std::vector<Row> rows = {
        // Entering onto player 1's blot hits it: the board shows it on player 1's bar.
        {"enter and hit",
         {ClassicOf(25, 1, '2'), ClassicOf(0, 14, '2'), ClassicOf(20, 1, '1'), ClassicOf(2, 2, '1'),
          ClassicOf(18, 12, '1')},
         4,
         1,
         {{25, 20}, {20, 19}}},
        {"bear off two",
         {ClassicOf(0, 3, '2'), ClassicOf(3, 2, '2'), ClassicOf(5, 10, '2'), ClassicOf(23, 15, '1')},
         6,
         4,
         {{3, 25}, {5, 25}}},
        {"blocked entry with one die",
         {ClassicOf(25, 1, '2'), ClassicOf(0, 14, '2'), ClassicOf(23, 2, '1'), ClassicOf(17, 13, '1')},
         1,
         5,
         {{25, 19}, {19, 18}}},
        {"a double plans four moves",
         {ClassicOf(12, 2, '2'), ClassicOf(7, 3, '2'), ClassicOf(5, 10, '2'), ClassicOf(23, 15, '1')},
         3,
         3,
         {{7, 4}, {7, 4}, {7, 4}, {12, 9}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ClassicTable b;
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
    ClassicTable b;
    b.Place({ClassicOf(25, 1, '2'), ClassicOf(0, 14, '2'), ClassicOf(20, 1, '1'), ClassicOf(2, 2, '1'),
             ClassicOf(18, 12, '1')});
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
    ClassicTable d;
    d.Place({ClassicOf(12, 2, '2'), ClassicOf(7, 3, '2'), ClassicOf(5, 10, '2'), ClassicOf(23, 15, '1')});
    d.Roll(3, 3);
    for (int left = 4; left >= 1; --left) {
        SCOPED_TRACE(left);
        ASSERT_EQ(d->m_SeatOnTurn, 2);
        d->ComputerPlayClassic();
        EXPECT_EQ(d->m_ClassicTables->doubleCount[ClassicIx(left)] > 0, true);
        if (left < 4) {
            EXPECT_EQ(d->m_ClassicTables->doubleCount[ClassicIx(left + 1)], 0);
        }
    }
    EXPECT_EQ(d->m_SeatOnTurn, 1);
    EXPECT_EQ(d.Counts(2)[4], 3);
    EXPECT_EQ(d.Counts(2)[9], 1);
    EXPECT_EQ(d.Counts(2)[12], 1);

    // A roll that cannot be played passes at once.
    ClassicTable p;
    p.Place({ClassicOf(25, 1, '2'), ClassicOf(0, 14, '2'), ClassicOf(23, 2, '1'), ClassicOf(22, 2, '1'),
             ClassicOf(18, 11, '1')});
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
            if (tb.doubleCount[ClassicIx(k)] > 0) return k;
        return 0;
    }
    if (tb.pairCount > 0) return 2;
    return tb.singleCountA + tb.singleCountB > 0 ? 1 : 0;
}

TEST(TablaComputerClassic, SeededGamesEndWithLegalMovesOnly) {
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        rnd::Seed(seed * 104729u);
        ClassicTable b;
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
                        if (b->m_TargetsDistinct[ClassicIx(i)] >= 0)
                            options.push_back({c, b->m_TargetsDistinct[ClassicIx(i)]});
                }
                bool moved = false;
                while (!options.empty() && !moved) {
                    const std::size_t pick = ClassicIx(rnd::Below(static_cast<int>(options.size())));
                    const auto [c, to] = options[pick];
                    options.erase(options.begin() + static_cast<std::ptrdiff_t>(pick));
                    const CRect& r = b->m_PointRects[ClassicIx(to >= 0 && to <= 23 ? to : 24)];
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
                if (after2[ClassicIx(q)] == before2[ClassicIx(q)] - 1) from = q;
                if (after2[ClassicIx(q)] == before2[ClassicIx(q)] + 1) to = q;
            }
            ASSERT_GE(from, 0);
            ASSERT_GE(to, 0);
            if (to == 27) {
                for (int q = 6; q < 26; ++q)
                    ASSERT_EQ(before2[ClassicIx(q)], 0) << "bore off before all were home";
                ASSERT_GE(usedDie, from + 1);
                for (int q = from + 1; q < 6 && usedDie > from + 1; ++q)
                    ASSERT_EQ(before2[ClassicIx(q)], 0) << "bore off past a higher checker";
            } else {
                ASSERT_EQ(pips - b->GetPipCount(2), usedDie);
                ASSERT_LT(before1[ClassicIx(to)], 2) << "landed on a held point";
                if (before1[ClassicIx(to)] == 1) {
                    ASSERT_EQ(after1[ClassicIx(to)], 0);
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
