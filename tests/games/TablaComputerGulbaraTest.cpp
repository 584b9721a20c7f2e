// The Gulbara computer: the evaluation by band and case, its tie rules, the cut of a full doubles
// level, the largest candidate tables, the move it picks, and seeded games to their end.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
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

// The single move that changed player 2's counts, to 27 for a bear-off; (-1, -1) when none did.
std::pair<int, int> GulMoveMade(const std::vector<int>& before, const std::vector<int>& after) {
    int from = -1, to = -1;
    for (int p = 0; p < 28; ++p) {
        if (after[TablaIx(p)] < before[TablaIx(p)]) from = p;
        if (after[TablaIx(p)] > before[TablaIx(p)]) to = p;
    }
    return {from, to};
}

tabla::CandidateBoard GulBoard(const std::vector<std::pair<int, int>>& two,
                               const std::vector<std::pair<int, int>>& one) {
    tabla::CandidateBoard b{};
    for (auto [p, n] : two)
        b[TablaIx(p)][1] = n;
    for (auto [p, n] : one)
        b[TablaIx(p)][0] = n;
    return b;
}

// ---- evaluation ---------------------------------------------------------------------------------

TEST(TablaComputerGulbara, EvaluationByBandAndCase) {
    // X: player 2 one on 2 (approach), two on 8 (home), one on 20, one borne off; player 1 holds
    // 1, 15 (contested) and 19 (home held). X': player 1 on 1 only (open, home clear).
    const std::vector<std::pair<int, int>> x = {{2, 1}, {8, 2}, {20, 1}, {24, 1}};
    const std::vector<std::pair<int, int>> held = {{1, 1}, {15, 1}, {19, 1}};
    const std::vector<std::pair<int, int>> free = {{1, 1}};
    std::vector<std::pair<int, int>> run, block, prime;
    for (int p = 13; p <= 19; ++p)
        run.push_back({p, 1});
    run.push_back({25, 8});
    for (int p = 12; p <= 17; ++p)
        block.push_back({p, 1});
    block.push_back({25, 9});
    for (int p = 3; p <= 8; ++p)
        prime.push_back({p, 1});
    prime.push_back({24, 9});
    struct Row {
        const char* name;
        tabla::CandidateBoard board;
        int c, o, r, want;
    };
    const std::vector<Row> rows = {
        {"opening", GulBoard({{12, 2}, {25, 13}}, {{0, 2}, {24, 13}}), 360, 360, 0, 50},
        {"band 1 at 281", GulBoard(x, held), 281, 200, 5, 80},
        {"band 2 at 280, contested", GulBoard(x, held), 280, 200, 5, 150},
        {"band 2 at 221", GulBoard(x, held), 221, 200, 5, 150},
        {"band 2 open", GulBoard(x, free), 280, 200, 5, 100},
        {"band 3 at 220, contested", GulBoard(x, held), 220, 200, 5, 240},
        {"band 3 at 156", GulBoard(x, held), 156, 200, 5, 240},
        {"band 3 open", GulBoard(x, free), 220, 200, 5, 210},
        {"band 4 at 155, home held", GulBoard(x, held), 155, 200, 5, 355},
        {"band 4 at 116", GulBoard(x, held), 116, 200, 5, 355},
        {"band 4 home clear", GulBoard(x, free), 155, 200, 5, 365},
        {"band 5 at 115, equal race is not ahead", GulBoard(x, held), 115, 115, 5, 485},
        {"band 5 ahead", GulBoard(x, held), 115, 116, 5, 395},
        {"band 5 at 66", GulBoard(x, held), 66, 66, 5, 485},
        {"band 6 at 65", GulBoard(x, held), 65, 200, 5, 256},
        {"band 6 home and borne off", GulBoard({{6, 13}, {24, 2}}, {{20, 15}}), 65, 100, 20, 836},
        {"two blocks, the first rewarded", GulBoard(run, {{0, 15}}), 300, 360, 0, 585},
        {"block from 12 with the 600", GulBoard(block, {{0, 15}}), 300, 360, 0, 1180},
        {"block 3..8 behind player 1", GulBoard(prime, {{2, 1}}), 200, 200, 0, 1403},
        {"block 3..8 with no one behind", GulBoard(prime, {{1, 1}}), 200, 200, 0, 710},
    };
    auto g = TablaBoard::LocalAfterNewGame(2);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        g->m_nCpuPips = row.c;
        g->m_nOppPips = row.o;
        g->m_nOppRearPoint = row.r;
        EXPECT_EQ(g->EvaluateGulbaraBoard(row.board), row.want);
    }
}

// ---- plans for a non-double roll --------------------------------------------------------------------

TEST(TablaComputerGulbara, NonDoubleTablesAndTies) {
    {
        // The opening: every move leaves the reserve; the head point waits.
        auto g = TablaBoard::LocalAfterNewGame(2);
        g->SetStartPositions();
        g.Roll({5, 3}, {3, 5, 0, 0});
        g->GenerateCpuGulbaraMoves();
        ASSERT_EQ(g->m_nGulbaraCountA, 1);
        ASSERT_EQ(g->m_nGulbaraCountB, 1);
        EXPECT_EQ(g->m_GulbaraMovesA[0].from, 25);
        EXPECT_EQ(g->m_GulbaraMovesA[0].to, 17);
        EXPECT_EQ(g->m_GulbaraMovesB[0].to, 15);
        // Two boards: a checker on 20 (by 17 or by 15) and checkers on 15 and 17 (in either
        // order), each listed once, as first reached.
        ASSERT_EQ(g->m_nGulbaraPairCount, 2);
        EXPECT_EQ(g->m_GulbaraPairMoves[0].to2, 20);
        EXPECT_EQ(g->m_GulbaraPairMoves[0].to1, 17);
        EXPECT_EQ(g->m_GulbaraPairMoves[1].from2, 25);
    }
    {
        // Band 6, nothing weighs on points 12..23: every candidate scores 0 and the first wins.
        auto g = TablaBoard::LocalAfterNewGame(2);
        g.Place({{14, "2"}, {15, "2"}, {23, "111111111111111"}});
        g.Roll({1, 2}, {1, 2, 0, 0});
        const auto before = g.Counts(2);
        g->ComputerPlayGulbara();
        EXPECT_EQ(g->m_GulbaraBest, (std::array<int, 3>{0, 0, 0}));
        EXPECT_EQ(GulMoveMade(before, g.Counts(2)), (std::pair<int, int>{14, 15}));
    }
    {
        // Both dice singly but not together: the second rolled die's move, though the first
        // die's scores higher.
        auto g = TablaBoard::LocalAfterNewGame(2);
        g.Place({{12, "22"}, {25, "222222222222"}, {17, "2"}, {14, "1111111111111"}, {15, "1"}, {22, "1"}});
        g.Roll({2, 3}, {2, 3, 0, 0});
        const auto before = g.Counts(2);
        g->ComputerPlayGulbara();
        ASSERT_EQ(g->m_nGulbaraPairCount, 0);
        ASSERT_EQ(g->m_nGulbaraCountA, 1);
        ASSERT_EQ(g->m_nGulbaraCountB, 1);
        EXPECT_GT(g->m_GulbaraScoresA[0], g->m_GulbaraScoresB[0]);
        EXPECT_EQ(GulMoveMade(before, g.Counts(2)), (std::pair<int, int>{17, 20}));
    }
}

TEST(TablaComputerGulbara, LargestPairTableHoldsEveryDistinctBoard) {
    // Fifteen checkers on fifteen points, every landing open: more sequences than 15 x 15, and
    // each distinct board once.
    auto g = TablaBoard::LocalAfterNewGame(2);
    g.Place({{13, "2"},
             {14, "2"},
             {15, "2"},
             {16, "2"},
             {17, "2"},
             {18, "2"},
             {19, "2"},
             {20, "2"},
             {21, "2"},
             {22, "2"},
             {23, "2"},
             {0, "2"},
             {1, "2"},
             {2, "2"},
             {3, "2"},
             {10, "111111111111111"}});
    g.Roll({1, 2}, {1, 2, 0, 0});
    g->GenerateCpuGulbaraMoves();
    ASSERT_EQ(g->m_nGulbaraCountA, 15);
    ASSERT_EQ(g->m_nGulbaraCountB, 15);
    std::set<std::vector<int>> distinct;
    int sequences = 0;
    for (int first = 0; first < 2; ++first) {
        const auto& boards = first == 0 ? g->m_GulbaraBoardsA : g->m_GulbaraBoardsB;
        for (int i = 0; i < 15; ++i) {
            const tabla::CandidateBoard& b = boards[TablaIx(i)];
            for (int p = 0; p < 24; ++p) {
                if (b[TablaIx(p)][1] <= 0) continue;
                const int t = p >= 12 ? (p + (first == 0 ? 2 : 1)) % 24 : p + (first == 0 ? 2 : 1);
                if (t > 11 && p < 12) continue;
                if (b[TablaIx(t)][0] > 0) continue;
                tabla::CandidateBoard n = b;
                --n[TablaIx(p)][1];
                ++n[TablaIx(t)][1];
                std::vector<int> key;
                for (const auto& e : n)
                    key.push_back(e[1]);
                distinct.insert(key);
                ++sequences;
            }
        }
    }
    EXPECT_GT(sequences, tabla::kSingleCapacity * tabla::kSingleCapacity);
    EXPECT_EQ(g->m_nGulbaraPairCount, static_cast<int>(distinct.size()));
    std::set<std::vector<int>> listed;
    for (int i = 0; i < g->m_nGulbaraPairCount; ++i) {
        std::vector<int> key;
        for (const auto& e : g->m_GulbaraPairBoards[TablaIx(i)])
            key.push_back(e[1]);
        listed.insert(key);
    }
    EXPECT_EQ(listed, distinct);
}

// ---- doubles ------------------------------------------------------------------------------------

// The cut exactly as the rule reads: record j swaps with each of the first hundred in turn
// when it scores strictly higher.
std::vector<int> GulLiteralCut(std::vector<std::pair<int, int>> recs) { // (score, id)
    for (std::size_t j = 100; j < recs.size(); ++j)
        for (std::size_t k = 0; k < 100; ++k)
            if (recs[j].first > recs[k].first) std::swap(recs[j], recs[k]);
    std::vector<int> ids;
    for (std::size_t k = 0; k < 100; ++k)
        ids.push_back(recs[k].second);
    return ids;
}

TEST(TablaComputerGulbara, CutKeepsTheBestHundredInSwapOrder) {
    auto g = TablaBoard::LocalAfterNewGame(2);
    g->SetStartPositions();
    g.Roll({1, 1}, {1, 1, 1, 1});
    g->CountPoints();
    g->GenerateCpuGulbaraDoubles(); // makes the tables
    auto fill = [&](const std::vector<int>& scores) {
        for (std::size_t i = 0; i < scores.size(); ++i) {
            CTabla::SequenceRecord& r = g->SeqRecord(1, static_cast<int>(i));
            r = CTabla::SequenceRecord{};
            r.moveCount = 1;
            r.moves[0] = {static_cast<std::int8_t>(i % 100), static_cast<std::int8_t>(i / 100)};
            r.score = scores[i];
        }
        g->m_nSeqCount[1] = static_cast<int>(scores.size());
        g->PruneGulbaraLevel(1);
        std::vector<int> ids;
        for (int k = 0; k < g->m_nSeqCount[1]; ++k) {
            const auto& m = g->SeqRecord(1, k).moves[0];
            ids.push_back(m[0] + 100 * m[1]);
        }
        return ids;
    };
    // Worked by hand: 100 records at 10, then 20, 15 and 30.
    std::vector<int> scores(100, 10);
    scores.insert(scores.end(), {20, 15, 30});
    std::vector<int> want = {102, 100, 101};
    for (int i = 3; i < 100; ++i)
        want.push_back(i);
    EXPECT_EQ(fill(scores), want);
    // Full levels with many equal scores against the rule as written.
    rnd::Seed(77);
    for (int n : {101, 500, 1000, 1014}) {
        SCOPED_TRACE(n);
        std::vector<int> s;
        std::vector<std::pair<int, int>> recs;
        for (int i = 0; i < n; ++i) {
            s.push_back(rnd::Below(n < 600 ? 12 : 400));
            recs.push_back({s.back(), i});
        }
        EXPECT_EQ(fill(s), GulLiteralCut(recs));
    }
}

TEST(TablaComputerGulbara, DeadEndOnlyWhenStrictlyHigher) {
    auto g = TablaBoard::LocalAfterNewGame(2);
    g->SetStartPositions();
    g.Roll({2, 2}, {2, 2, 2, 2});
    g->CountPoints();
    g->GenerateCpuGulbaraDoubles();
    auto set = [&](int level, int i, int score, int from) {
        CTabla::SequenceRecord& r = g->SeqRecord(level, i);
        r = CTabla::SequenceRecord{};
        r.moveCount = static_cast<std::int8_t>(level == CTabla::kSeqDeadEnds ? 1 : level);
        r.moves[0] = {static_cast<std::int8_t>(from), 14};
        r.score = score;
    };
    struct Row {
        int dead, want;
    };
    for (const Row row : {Row{90, 3}, Row{91, 7}}) {
        g->m_nSeqCount = {};
        g->m_nSeqCount[0] = 1;
        g->m_nSeqCount[4] = 3;
        set(4, 0, 80, 1);
        set(4, 1, 90, 3); // the first of two best
        set(4, 2, 90, 5);
        g->m_nSeqCount[CTabla::kSeqDeadEnds] = 2;
        set(CTabla::kSeqDeadEnds, 0, 60, 6);
        set(CTabla::kSeqDeadEnds, 1, row.dead, 7);
        g->ChooseGulbaraDoublesPlan();
        EXPECT_EQ(g->m_SeqChosen[0].from, row.want) << row.dead;
    }
}

TEST(TablaComputerGulbara, DoublesSearchRunsThroughRisingDoubles) {
    struct Row {
        const char* name;
        std::array<int, 4> moves;
        int completed;
        std::vector<int> dice;
    };
    const std::vector<Row> rows = {
        {"early: its own dice", {1, 1, 1, 1}, 5, {1, 1, 1, 1}},
        {"later: up to 6-6", {0, 0, 4, 4}, 6, {4, 4, 5, 5, 5, 5, 6, 6, 6, 6}},
        {"6-6 is the top", {6, 6, 6, 6}, 9, {6, 6, 6, 6}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto g = TablaBoard::LocalAfterNewGame(2);
        g->SetStartPositions();
        g.Roll({row.moves[3], row.moves[3]}, row.moves, row.completed);
        g->CountPoints();
        g->GenerateCpuGulbaraDoubles();
        std::vector<int> dice(g->m_SeqDice.begin(), g->m_SeqDice.end());
        std::vector<int> want = row.dice;
        want.resize(24, 0);
        EXPECT_EQ(dice, want);
    }
    // From 1-1 after the sixth roll with the checkers spread: 24 dice, every level within its
    // bounds, and the chosen sequence playable from the first move.
    auto g = TablaBoard::LocalAfterNewGame(2);
    g.Place({{13, "2"},
             {14, "2"},
             {15, "2"},
             {16, "22"},
             {17, "2"},
             {18, "2"},
             {19, "2"},
             {20, "22"},
             {21, "2"},
             {22, "2"},
             {23, "2"},
             {0, "2"},
             {1, "2"},
             {4, "111111111111111"}});
    g.Roll({1, 1}, {1, 1, 1, 1}, 6);
    g->ComputerPlayGulbara();
    EXPECT_EQ(g->m_SeqDice[23], 6);
    int deepest = 0;
    for (int level = 0; level <= 24; ++level) {
        EXPECT_LE(g->m_nSeqCount[TablaIx(level)], CTabla::kSeqCutAt + 14) << level;
        if (g->m_nSeqCount[TablaIx(level)] > 0) deepest = level;
    }
    EXPECT_LE(g->m_nSeqCount[CTabla::kSeqDeadEnds], CTabla::kSeqCutAt);
    EXPECT_GT(deepest, 4);
    // Scores built up move by move are the evaluation of each record's board.
    int checked = 0;
    for (int level = 0; level < CTabla::kSeqLevels; ++level)
        for (int i = 0; i < g->m_nSeqCount[TablaIx(level)]; ++i) {
            const CTabla::SequenceRecord& r = g->SeqRecord(level, i);
            tabla::CandidateBoard b = g->m_PointCounts;
            for (int p = 0; p < 26; ++p)
                b[TablaIx(p)][1] = r.own[TablaIx(p)];
            ASSERT_EQ(r.score, g->EvaluateGulbaraBoard(b)) << level << " " << i;
            ++checked;
        }
    EXPECT_GT(checked, 1000);
    EXPECT_EQ(g->m_Moves, (std::array<int, 4>{0, 1, 1, 1}));
}

// ---- the move played ------------------------------------------------------------------------------

TEST(TablaComputerGulbara, ChosenMoves) {
    struct Row {
        const char* name;
        std::vector<TablaStack> stacks;
        std::array<int, 2> dice;
        std::array<int, 4> moves;
        int completed;
        bool movedBefore;
        std::pair<int, int> move; // from, to (27: borne off); (-1, -1) for none
        std::array<int, 4> movesAfter;
        int seatAfter;
        bool extraAfter;
    };
    const std::string p1(15, '1');
    const std::vector<Row> rows = {
        // Pairs (25,18)(18,23) 60 and (25,18)(25,17) 140.
        {"opening 6-5",
         {{12, "22"}, {25, std::string(13, '2')}, {0, "11"}, {24, std::string(13, '1')}},
         {6, 5},
         {5, 6, 0, 0},
         0,
         false,
         {25, 18},
         {5, 0, 0, 0},
         2,
         false},
        // The larger die bears off only from the lowest point; the move takes the 5 first.
        {"bear-off from the lowest",
         {{8, "2"}, {10, "2"}, {23, p1}},
         {6, 5},
         {5, 6, 0, 0},
         0,
         false,
         {8, 27},
         {0, 6, 0, 0},
         2,
         false},
        // 5 then four 6s: 20 to 1, 1 to 7, off; the fourth 5 makes it 6-6.
        {"a double rises",
         {{20, "2"}, {2, p1}},
         {5, 5},
         {0, 0, 0, 5},
         6,
         true,
         {20, 1},
         {6, 6, 6, 6},
         2,
         false},
        {"the same before the seventh roll ends it",
         {{20, "2"}, {2, p1}},
         {5, 5},
         {0, 0, 0, 5},
         5,
         true,
         {20, 1},
         {0, 0, 0, 0},
         1,
         false},
        // Blocked after a move of 3-3; player 1 can use the rest.
        {"hand-over",
         {{3, "2"}, {20, "2"}, {0, std::string(13, '1')}, {6, "1"}, {23, "1"}},
         {3, 3},
         {0, 3, 3, 3},
         0,
         true,
         {-1, -1},
         {0, 3, 3, 3},
         1,
         true},
        {"neither can go on: the turn passes",
         {{3, "2"}, {9, "2"}, {20, "2"}, {0, std::string(13, '1')}, {6, "1"}, {23, "1"}},
         {3, 3},
         {0, 3, 3, 3},
         0,
         true,
         {-1, -1},
         {0, 0, 0, 0},
         1,
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto g = TablaBoard::LocalAfterNewGame(2);
        g.Place(row.stacks);
        g.Roll(row.dice, row.moves, row.completed);
        g->m_MovedThisRoll = row.movedBefore;
        const auto before = g.Counts(2);
        g->ComputerPlayGulbara();
        EXPECT_EQ(GulMoveMade(before, g.Counts(2)), row.move);
        EXPECT_EQ(g->m_Moves, row.movesAfter);
        EXPECT_EQ(g->m_SeatOnTurn, row.seatAfter);
        EXPECT_EQ(g->m_GulbaraExtraTurn, row.extraAfter);
    }
}

// ---- whole games -------------------------------------------------------------------------------

// Player 1's drops that the rules take now, tried and given back.
std::vector<std::pair<int, CPoint>> GulPlayerOneDrops(TablaBoard& g) {
    CTabla& t = *g;
    std::vector<std::pair<int, CPoint>> out;
    std::set<int> seen;
    for (int c = 0; c < 15; ++c) {
        const int place = t.GetCheckerPoint(c);
        if (place < 0 || !seen.insert(place).second) continue;
        const int f = place == 24 ? 0 : place;
        std::set<int> targets{26};
        for (int m : t.m_Moves)
            if (m > 0 && f + m < 24) targets.insert(f + m);
        for (int to : targets) {
            const auto moves = t.m_Moves;
            const auto dice = t.m_Dice;
            const bool moved = t.m_MovedThisRoll;
            const CPoint at = to == 26 ? CPoint(50, 400) : t.m_SlotPositions[to][0][0];
            if (t.UseDieForDrop(c, at.x, at.y)) out.push_back({c, at});
            t.m_Moves = moves;
            t.m_Dice = dice;
            t.m_MovedThisRoll = moved;
        }
    }
    return out;
}

int GulPips(CTabla& t) {
    return t.GetPipCount(2);
}

TEST(TablaComputerGulbara, SeededGamesEndWithLegalMovesOnly) {
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        rnd::Seed(seed * 104729u);
        auto g = TablaBoard::LocalAfterNewGame(2);
        g->SetStartPositions();
        g->m_SeatOnTurn = 1 + rnd::Below(2);
        int rolls = 0;
        for (int step = 0; step < 6000 && !g->HasWon(1) && !g->HasWon(2); ++step) {
            if (g->m_SeatOnTurn == 1) {
                if (!g->m_DiceRolled) {
                    g->RollDice(-1);
                    ++rolls;
                    continue;
                }
                const auto drops = GulPlayerOneDrops(g);
                if (drops.empty()) {
                    g->EndRollBlocked(1);
                    continue;
                }
                const auto [c, at] = drops[TablaIx(rnd::Below(static_cast<int>(drops.size())))];
                ASSERT_TRUE(g->DropChecker(c, at.x, at.y));
                continue;
            }
            if (!g->m_DiceRolled) {
                g->PlayStep(); // rolls for the computer
                ASSERT_TRUE(g->m_DiceRolled);
                ++rolls;
                continue;
            }
            const auto before = g.Counts(2);
            const auto movesBefore = g->m_Moves;
            const bool couldMove = g->CanPlayerMove(2);
            const bool home = g->CanBearOff(2);
            const int pips = GulPips(*g);
            g->PlayStep();
            const auto after = g.Counts(2);
            int changed = 0;
            for (int p = 0; p < 28; ++p)
                changed += std::abs(after[TablaIx(p)] - before[TablaIx(p)]);
            if (!couldMove) {
                ASSERT_EQ(changed, 0);
                ASSERT_TRUE(g->m_SeatOnTurn == 1 || !g->m_DiceRolled);
                continue;
            }
            ASSERT_EQ(changed, 2) << "one checker a tick, and no tick lost while a move exists";
            int die = 0;
            for (int i = 0; i < 4; ++i)
                if (movesBefore[TablaIx(i)] != 0 && g->m_Moves[TablaIx(i)] == 0)
                    die = movesBefore[TablaIx(i)];
            if (die == 0) die = movesBefore[3]; // a double that rose
            const auto [from, to] = GulMoveMade(before, after);
            if (to != 27 && !home) {
                ASSERT_EQ(GulPips(*g), pips - die) << from << " to " << to;
            }
            if (to != 27) {
                ASSERT_EQ(g->CountCheckers(to, 1), 0) << "a closed point";
            }
            int total = 0;
            for (int p = 0; p < 28; ++p)
                total += after[TablaIx(p)];
            ASSERT_EQ(total, 15);
        }
        ASSERT_NE(g->HasWon(1), g->HasWon(2)) << "one winner";
        const int winner = g->HasWon(1) ? 1 : 2;
        EXPECT_EQ(g->CountCheckers(winner == 1 ? 26 : 27, winner), 15);
        EXPECT_LT(rolls, 1000);
    }
}

} // namespace
