// Backgammon rules without a view: each variant's start, what may be picked and dropped with the
// die it uses, hits, pins, closed points, rising doubles and the hand-over, the both-dice
// sequences and a checker's targets, results, and seeded random games through the rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "TablaBoard.h"
#include "app/Random.h"
#include "games/tabla/Tabla.h"
#include "platform/Profile.h"
#include "platform/testkit/TestKit.h"

namespace {

using tablatest::TablaBoard;
using tablatest::TablaStack;

// ---- start positions ------------------------------------------------------------------------------

TEST(TablaRules, StartPositionsOfEachVariant) {
    struct Row {
        int variant;
        std::vector<std::pair<int, int>> one, two; // point, count
        int pips1, pips2;
    };
    const std::vector<Row> rows = {
        {0, {{0, 2}, {11, 5}, {16, 3}, {18, 5}}, {{23, 2}, {12, 5}, {7, 3}, {5, 5}}, 167, 167},
        {1, {{0, 2}, {24, 13}}, {{23, 2}, {25, 13}}, 360, 360},
        {2, {{0, 2}, {24, 13}}, {{12, 2}, {25, 13}}, 360, 360},
        {3, {{0, 2}, {24, 13}}, {{23, 2}, {25, 13}}, 360, 360}, // the match's object opens as Tapa
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.variant);
        TablaBoard b(row.variant);
        b->SetStartPositions();
        std::vector<int> want1(28, 0), want2(28, 0);
        for (auto [p, n] : row.one)
            want1[static_cast<std::size_t>(p)] = n;
        for (auto [p, n] : row.two)
            want2[static_cast<std::size_t>(p)] = n;
        EXPECT_EQ(b.Counts(1), want1);
        EXPECT_EQ(b.Counts(2), want2);
        EXPECT_EQ(b->GetPipCount(1), row.pips1);
        EXPECT_EQ(b->GetPipCount(2), row.pips2);
        std::set<std::pair<int, int>> seen;
        for (const CPoint& p : b->m_CheckerPos)
            EXPECT_TRUE(seen.insert({p.x, p.y}).second);
        EXPECT_EQ(b->m_ThreeInOne, row.variant == 3);
        EXPECT_EQ(b->Facts().threeInOne, row.variant == 3);
        EXPECT_EQ(b->Facts().variant, row.variant == 3 ? 1 : row.variant);
        EXPECT_FALSE(b->HasWon(1));
        EXPECT_FALSE(b->HasWon(2));
    }
}

TEST(TablaRules, GeometryOfSlotsAndRectangles) {
    TablaBoard b(0);
    std::set<std::pair<int, int>> seen;
    for (int p = 0; p < 28; ++p)
        for (int r = 0; r < 8; ++r)
            for (int l = 0; l < 2; ++l)
                seen.insert({b->m_SlotPositions[p][r][l].x, b->m_SlotPositions[p][r][l].y});
    EXPECT_EQ(seen.size(), 448u);
    for (int p = 0; p < 24; ++p) {
        EXPECT_EQ(b->m_SlotPositions[p][0][0].x, b->m_PointRects[static_cast<std::size_t>(p)].left + 20);
        for (int r = 0; r < 8; ++r)
            EXPECT_TRUE(b->m_PointRects[static_cast<std::size_t>(p)].PtInRect(b->m_SlotPositions[p][r][0]));
    }
    // The half-open rectangles: the shared edge of points 0 and 1 belongs to point 1 only.
    EXPECT_FALSE(b->m_PointRects[0].PtInRect(CPoint(183, 100)));
    EXPECT_TRUE(b->m_PointRects[1].PtInRect(CPoint(183, 100)));
    EXPECT_TRUE(b->m_PointRects[25].PtInRect(b->m_SlotPositions[24][7][0]));
    EXPECT_TRUE(b->m_PointRects[24].PtInRect(b->m_SlotPositions[25][7][0]));
    EXPECT_LT(b->m_SlotPositions[26][0][0].x, 0);
    EXPECT_LT(b->m_SlotPositions[27][7][1].x, 0);
    EXPECT_EQ(b->m_SlotPositions[5][0][1],
              CPoint(b->m_SlotPositions[5][0][0].x - 2, b->m_SlotPositions[5][0][0].y - 2));
}

// ---- picking and dropping -------------------------------------------------------------------------

struct DropRow {
    const char* name;
    int variant;
    std::vector<TablaStack> board;
    std::array<int, 4> moves;
    std::array<int, 2> dice;
    int from, player; // the top checker of the player on this place
    bool pickable;
    int to; // point, 26 or 27 the bear-off areas
    bool dropped;
    std::array<int, 4> movesAfter;
};

TEST(TablaRules, PickAndDropPerVariant) {
    const std::vector<TablaStack> classicStart = {{0, "11"},  {11, "11111"}, {16, "111"}, {18, "11111"},
                                                  {23, "22"}, {12, "22222"}, {7, "222"},  {5, "22222"}};
    // Player 1 on the bar and on point 2; the 6 enters on 5 but no 1 follows it, the 1 enters on 0
    // and the 6 follows from 2.
    const std::vector<TablaStack> enterOnly1 = {{24, "1"}, {2, "1"}, {6, "22"}, {3, "22"}};
    const std::vector<DropRow> rows = {
        {"classic start 3-1", 0, classicStart, {1, 3, 0, 0}, {3, 1}, 18, 1, true, 19, true, {0, 3, 0, 0}},
        {"classic closed point", 0, classicStart, {1, 3, 0, 0}, {3, 1}, 0, 1, true, 5, false, {1, 3, 0, 0}},
        {"both dice: entry with the 6 leaves no 1",
         0,
         enterOnly1,
         {1, 6, 0, 0},
         {6, 1},
         24,
         1,
         true,
         5,
         false,
         {1, 6, 0, 0}},
        {"both dice: entry with the 1",
         0,
         enterOnly1,
         {1, 6, 0, 0},
         {6, 1},
         24,
         1,
         true,
         0,
         true,
         {0, 6, 0, 0}},
        {"bar first: the checker on 2 waits",
         0,
         enterOnly1,
         {0, 6, 0, 0},
         {6, 1},
         2,
         1,
         false,
         8,
         false,
         {0, 6, 0, 0}},
        {"bear-off, larger die from the lowest",
         0,
         {{21, "1"}, {22, "1"}},
         {2, 6, 0, 0},
         {2, 6},
         21,
         1,
         true,
         26,
         true,
         {2, 0, 0, 0}},
        {"bear-off refused above a lower checker",
         0,
         {{19, "1"}, {20, "1"}},
         {2, 6, 0, 0},
         {2, 6},
         20,
         1,
         true,
         26,
         false,
         {2, 6, 0, 0}},
        {"bear-off with the exact die",
         0,
         {{18, "1"}, {20, "1"}},
         {0, 4, 0, 0},
         {4, 1},
         20,
         1,
         true,
         26,
         true,
         {0, 0, 0, 0}},
        {"no bear-off while outside home",
         0,
         {{17, "1"}, {20, "1"}},
         {0, 4, 0, 0},
         {4, 1},
         20,
         1,
         false,
         26,
         false,
         {0, 4, 0, 0}},
        {"classic player 2 enters from the bar",
         0,
         {{25, "2"}, {10, "2"}, {0, "1"}},
         {0, 3, 0, 0},
         {3, 1},
         25,
         2,
         true,
         21,
         true,
         {0, 0, 0, 0}},
        {"classic player 2 bears off with a larger die",
         0,
         {{3, "2"}, {4, "2"}},
         {0, 6, 0, 0},
         {6, 1},
         3,
         2,
         true,
         27,
         true,
         {0, 0, 0, 0}},
        {"tapa reserve first",
         1,
         {{0, "11"}, {24, "1111111111111"}, {23, "22"}, {25, "2222222222222"}},
         {0, 3, 0, 0},
         {3, 1},
         0,
         1,
         false,
         3,
         false,
         {0, 3, 0, 0}},
        {"tapa reserve checker enters on the die",
         1,
         {{0, "11"}, {24, "1111111111111"}, {23, "22"}, {25, "2222222222222"}},
         {0, 3, 0, 0},
         {3, 1},
         24,
         1,
         true,
         3,
         true,
         {0, 0, 0, 0}},
        {"tapa lands on a single checker",
         1,
         {{0, "1"}, {10, "1"}, {14, "2"}},
         {0, 4, 0, 0},
         {4, 1},
         10,
         1,
         true,
         14,
         true,
         {0, 0, 0, 0}},
        {"tapa point closed by a pin on top",
         1,
         {{0, "1"}, {10, "1"}, {14, "12"}},
         {0, 4, 0, 0},
         {4, 1},
         10,
         1,
         false,
         14,
         false,
         {0, 4, 0, 0}},
        {"tapa pinned checker stays",
         1,
         {{0, "1"}, {10, "12"}},
         {0, 4, 0, 0},
         {4, 1},
         10,
         1,
         false,
         14,
         false,
         {0, 4, 0, 0}},
        {"tapa own pin bars the bear-off",
         1,
         {{10, "12"}, {20, "1"}},
         {0, 4, 0, 0},
         {4, 1},
         20,
         1,
         false,
         26,
         false,
         {0, 4, 0, 0}},
        {"tapa opponent's pin does not",
         1,
         {{19, "21"}, {20, "1"}},
         {0, 4, 0, 0},
         {4, 1},
         20,
         1,
         true,
         26,
         true,
         {0, 0, 0, 0}},
        {"tapa player 2 from the reserve",
         1,
         {{0, "1"}, {23, "22"}, {25, "2"}},
         {0, 5, 0, 0},
         {5, 1},
         25,
         2,
         true,
         18,
         true,
         {0, 0, 0, 0}},
        {"gulbara reserve checker",
         2,
         {{0, "11"}, {24, "1111111111111"}, {12, "22"}, {25, "2222222222222"}},
         {0, 3, 0, 0},
         {3, 1},
         24,
         1,
         true,
         3,
         true,
         {0, 0, 0, 0}},
        {"gulbara single checker closes",
         2,
         {{0, "1"}, {3, "1"}, {8, "2"}},
         {0, 5, 0, 0},
         {5, 1},
         3,
         1,
         false,
         8,
         false,
         {0, 5, 0, 0}},
        {"gulbara player 2 runs past 23",
         2,
         {{0, "1"}, {22, "2"}},
         {0, 4, 0, 0},
         {4, 1},
         22,
         2,
         true,
         2,
         true,
         {0, 0, 0, 0}},
        {"gulbara player 2 bears off past 11",
         2,
         {{0, "1"}, {9, "2"}, {10, "2"}},
         {0, 5, 0, 0},
         {5, 1},
         9,
         2,
         true,
         27,
         true,
         {0, 0, 0, 0}},
        {"gulbara player 2 refused above a lower",
         2,
         {{0, "1"}, {9, "2"}, {10, "2"}},
         {0, 5, 0, 0},
         {5, 1},
         10,
         2,
         false,
         27,
         false,
         {0, 5, 0, 0}},
    };
    for (const DropRow& row : rows) {
        SCOPED_TRACE(row.name);
        TablaBoard b(row.variant);
        b.Place(row.board);
        b.SetMoves(row.moves, row.dice);
        const int checker = b.Top(row.from, row.player);
        ASSERT_GE(checker, 0);
        if (row.player == 1 || row.variant == 2) {
            EXPECT_EQ(b->CanMoveChecker(checker), row.pickable);
        }
        const CPoint at = b.DropAt(row.to);
        EXPECT_EQ(b->DropChecker(checker, at.x, at.y), row.dropped);
        EXPECT_EQ(b->m_Moves, row.movesAfter);
        const int place = b->GetCheckerPoint(checker);
        EXPECT_EQ(row.dropped ? (row.to >= 26 ? -1 : row.to) : row.from, place);
        EXPECT_EQ(b->m_CheckerDrawPos[static_cast<std::size_t>(checker)],
                  b->m_CheckerPos[static_cast<std::size_t>(checker)]);
    }
}

TEST(TablaRules, ClassicHitSendsTheBlotToTheBar) {
    TablaBoard b(0);
    b.Place({{0, "11"}, {3, "2"}, {10, "22"}});
    b.SetMoves({0, 3, 0, 0}, {3, 1});
    const int blot = b.Top(3, 2);
    const int pipsBefore = b->GetPipCount(2);
    ASSERT_TRUE(b->DropChecker(b.Top(0, 1), b.DropAt(3).x, b.DropAt(3).y));
    EXPECT_EQ(b->GetCheckerPoint(blot), 25);
    EXPECT_EQ(b->m_CheckerPos[static_cast<std::size_t>(blot)], b->m_SlotPositions[25][0][0]);
    EXPECT_EQ(b->CheckerOnSlot(3, 0, 0), b.Top(3, 1));
    EXPECT_EQ(b->GetPipCount(2), pipsBefore - 4 + 25);
    EXPECT_TRUE(b->HasCheckerOnBar(2));
    // The roll is used up: player 2 is on turn.
    EXPECT_EQ(b->m_SeatOnTurn, 2);
    EXPECT_FALSE(b->m_DiceRolled);
}

TEST(TablaRules, TapaPinIsStoredAboveAndWins) {
    TablaBoard b(1);
    b.Place({{0, "1"}, {10, "1"}, {14, "2"}, {19, "1"}, {22, "2"}});
    b.SetMoves({0, 4, 0, 0}, {4, 1});
    const int blot = b.Top(14, 2);
    const int mover = b.Top(10, 1);
    ASSERT_TRUE(b->DropChecker(mover, b.DropAt(14).x, b.DropAt(14).y));
    EXPECT_EQ(b->m_CheckerPos[static_cast<std::size_t>(mover)], b->m_SlotPositions[14][1][0]);
    EXPECT_TRUE(b->IsPinned(blot));
    EXPECT_TRUE(b->IsPinnedOnPoint(14, 2));
    EXPECT_FALSE(b->IsPointOpen(14, 2));
    b->CountPoints();
    EXPECT_EQ(b->m_PointCounts[14][1], -1);
    EXPECT_EQ(b->m_PointCounts[14][0], 1);
    // The pinned checker of player 2 has no move; bear-off is barred for player 2 only.
    EXPECT_FALSE(b->CanBearOff(2));
    EXPECT_FALSE(b->HasWon(1));
    // Pinning a checker on the opponent's starting point wins at once.
    TablaBoard w(1);
    w.Place({{23, "21"}, {5, "1"}, {3, "2"}});
    EXPECT_TRUE(w->HasWon(1));
    EXPECT_FALSE(w->HasWon(2));
    TablaBoard v(1);
    v.Place({{0, "12"}, {5, "1"}, {3, "2"}});
    EXPECT_TRUE(v->HasWon(2));
}

TEST(TablaRules, GulbaraRisingDoubles) {
    struct Row {
        int face, completed;
        std::array<int, 4> after;
        int diceAfter;
    };
    const std::vector<Row> rows = {
        {3, 6, {4, 4, 4, 4}, 4}, // six rolls used up: 3-3 rises to 4-4
        {3, 5, {0, 0, 0, 0}, 3}, // not yet
        {6, 9, {0, 0, 0, 0}, 6}, // 6-6 is the top
        {1, 7, {2, 2, 2, 2}, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.face * 100 + row.completed);
        TablaBoard b(2);
        b.Place({{0, "1"}, {20, "2"}});
        b.SetMoves({0, 0, 0, row.face}, {row.face, row.face});
        b->m_CompletedRolls = row.completed;
        b->m_SeatOnTurn = 1;
        const CPoint at = b.DropAt(row.face);
        ASSERT_TRUE(b->DropChecker(b.Top(0, 1), at.x, at.y));
        EXPECT_EQ(b->m_Moves, row.after);
        EXPECT_EQ(b->m_Dice, (std::array<int, 2>{row.diceAfter, row.diceAfter}));
        EXPECT_EQ(b->m_SeatOnTurn, row.after[0] == 0 ? 2 : 1);
    }
}

TEST(TablaRules, GulbaraHandOverOfADouble) {
    // Player 1 plays one 2 of 2-2 and is then blocked; player 2 can use the rest.
    TablaBoard b(2);
    b->m_LocalGame = true;
    b.Place({{0, "1"}, {4, "2"}, {5, "2"}, {14, "2"}});
    b.SetMoves({2, 2, 2, 2}, {2, 2});
    b->m_SeatOnTurn = 1;
    ASSERT_TRUE(b->DropChecker(b.Top(0, 1), b.DropAt(2).x, b.DropAt(2).y));
    EXPECT_TRUE(b->m_MovedThisRoll);
    EXPECT_FALSE(b->CanPlayerMove(1));
    EXPECT_TRUE(b->CanPlayerMove(2));
    b->PlayStep();
    EXPECT_EQ(b->m_SeatOnTurn, 2);
    EXPECT_TRUE(b->m_GulbaraExtraTurn);
    EXPECT_TRUE(b->m_DiceRolled);
    EXPECT_EQ(b->m_Moves, (std::array<int, 4>{0, 2, 2, 2}));
    // Player 2 plays the three moves left and then keeps the turn to roll.
    for (int i = 0; i < 3; ++i) {
        const int c = b.Top(14 + 2 * i, 2);
        ASSERT_GE(c, 0);
        ASSERT_TRUE(b->DropChecker(c, b.DropAt(16 + 2 * i).x, b.DropAt(16 + 2 * i).y)) << i;
    }
    EXPECT_EQ(b->m_SeatOnTurn, 2);
    EXPECT_FALSE(b->m_GulbaraExtraTurn);
    EXPECT_FALSE(b->m_DiceRolled);
    EXPECT_EQ(b->m_CompletedRolls, 1);
}

TEST(TablaRules, BlockedPlayerPassesWithoutUsingTheRoll) {
    // Classic: two on the bar, both entry points closed.
    TablaBoard b(0);
    b->m_LocalGame = true;
    b.Place({{24, "11"}, {0, "22"}, {4, "22"}});
    b.SetMoves({1, 5, 0, 0}, {5, 1});
    b->m_SeatOnTurn = 1;
    EXPECT_FALSE(b->CanPlayerMove(1));
    b->PlayStep();
    EXPECT_EQ(b->m_SeatOnTurn, 2);
    EXPECT_EQ(b->m_TurnArrow, 2);
    EXPECT_EQ(b->m_Moves, (std::array<int, 4>{}));
    EXPECT_FALSE(b->m_DiceRolled);
    // Player 2 on the bar enters where player 1 has fewer than two.
    b.Place({{25, "2"}, {20, "11"}, {0, "1"}});
    b.SetMoves({4, 5, 0, 0}, {4, 5});
    EXPECT_TRUE(b->CanPlayerMove(2));
    b.Place({{25, "2"}, {20, "11"}, {19, "11"}});
    EXPECT_FALSE(b->CanPlayerMove(2));
}

TEST(TablaRules, CanPlayerMovePerVariant) {
    struct Row {
        const char* name;
        int variant;
        std::vector<TablaStack> board;
        std::array<int, 4> moves;
        int player;
        bool can;
    };
    const std::vector<Row> rows = {
        {"classic bar entry closed, others free",
         0,
         {{24, "1"}, {10, "1"}, {2, "22"}},
         {0, 3, 0, 0},
         1,
         false},
        {"classic bar entry open", 0, {{24, "1"}, {10, "1"}, {2, "22"}}, {0, 4, 0, 0}, 1, true},
        {"classic player 2 bears off its farthest with a larger die",
         0,
         {{3, "2"}, {4, "2"}, {20, "1"}},
         {0, 6, 0, 0},
         2,
         true},
        {"classic player 2 outside home", 0, {{3, "2"}, {8, "2"}, {2, "11"}}, {0, 6, 0, 0}, 2, false},
        {"classic player 2 with a bear-off for an exact die",
         0,
         {{3, "2"}, {4, "2"}, {20, "1"}},
         {0, 4, 0, 0},
         2,
         true},
        {"tapa the only checker pinned", 1, {{10, "12"}, {3, "2"}}, {0, 4, 0, 0}, 1, false},
        {"tapa reserve enters", 1, {{0, "11"}, {24, "1"}, {3, "2"}}, {0, 4, 0, 0}, 1, true},
        {"tapa reserve meets a closed point", 1, {{0, "11"}, {24, "1"}, {4, "22"}}, {0, 4, 0, 0}, 1, false},
        {"gulbara player 2 past 23 onto a held point", 2, {{20, "2"}, {0, "1"}}, {0, 4, 0, 0}, 2, false},
        {"gulbara player 2 past 23 onto a free point", 2, {{20, "2"}, {0, "1"}}, {0, 5, 0, 0}, 2, true},
        {"gulbara player 1 starting point waits", 2, {{0, "1"}, {24, "1"}, {3, "2"}}, {0, 3, 0, 0}, 1, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TablaBoard b(row.variant);
        b.Place(row.board);
        b.SetMoves(row.moves, {row.moves[1], 1});
        EXPECT_EQ(b->CanPlayerMove(row.player), row.can);
    }
    // Contact for the give-up rule: player 2's farthest checker above a point of player 1.
    TablaBoard c(0);
    c.Place({{10, "1"}, {15, "2"}});
    EXPECT_TRUE(c->HasContactAt(1, 10));
    EXPECT_FALSE(c->HasContactAt(1, 16));
    EXPECT_TRUE(c->HasContactAt(2, 15));
    EXPECT_FALSE(c->HasContactAt(2, 9));
}

TEST(TablaRules, MirroredPointsForThePeer) {
    struct Row {
        int variant, point, mirrored;
    };
    const std::vector<Row> rows = {{0, 0, 23},  {0, 4, 19},  {0, 26, 27}, {0, 24, 25},
                                   {1, 24, 25}, {1, 10, 13}, {2, 0, 12},  {2, 4, 16},
                                   {2, 15, 3},  {2, 24, 25}, {2, 26, 27}, {0, 27, 26}};
    for (const Row& row : rows) {
        TablaBoard b(row.variant);
        EXPECT_EQ(b->MirrorPoint(row.point), row.mirrored) << row.variant << " " << row.point;
        EXPECT_EQ(b->MirrorPoint(row.mirrored), row.point);
    }
}

TEST(TablaRules, RollDiceCodes) {
    struct Row {
        int code;
        std::array<int, 2> dice;
        std::array<int, 4> moves;
    };
    const std::vector<Row> rows = {{35, {6, 6}, {6, 6, 6, 6}},
                                   {1, {1, 2}, {1, 2, 0, 0}},
                                   {6, {2, 1}, {1, 2, 0, 0}},
                                   {0, {1, 1}, {1, 1, 1, 1}}};
    for (const Row& row : rows) {
        TablaBoard b(0);
        b->RollDice(row.code);
        EXPECT_EQ(b->m_Dice, row.dice);
        EXPECT_EQ(b->m_Moves, row.moves);
        EXPECT_TRUE(b->DiceThrown());
    }
    // A code that names no dice is no roll.
    TablaBoard b(0);
    b->RollDice(36);
    EXPECT_FALSE(b->m_DiceRolled);
    EXPECT_EQ(b->m_Moves, (std::array<int, 4>{}));
}

TEST(TablaRules, ResultsAndPoints) {
    struct Row {
        const char* name;
        int variant;
        std::vector<TablaStack> board;
        int surrendered;
        int won; // 0 nobody
        const char* text;
        int points;
    };
    const std::vector<Row> rows = {
        {"player 1 off, player 2 has borne off", 0, {{3, "22222222222222"}}, 0, 1, "1 : 0", 1},
        {"gammon for player 1", 0, {{3, "222222222222222"}}, 0, 1, "2 : 0", 2},
        {"gammon for player 2", 0, {{20, "111111111111111"}}, 0, 2, "0 : 2", 2},
        {"player 2 off, player 1 has borne off", 0, {{20, "1"}}, 0, 2, "0 : 1", 1},
        {"surrender by player 1 before a bear-off", 0, {{20, "111111111111111"}, {3, "2"}}, 1, 0, "0 : 2", 2},
        {"surrender by player 2", 0, {{20, "1"}, {3, "222222222222222"}}, 2, 0, "2 : 0", 2},
        {"nobody", 0, {{20, "1"}, {3, "2"}}, 0, 0, "1 : 0", 1},
        {"tapa pin on the start point",
         1,
         {{23, "21"}, {5, "11111111111111"}, {3, "22222222222222"}},
         0,
         1,
         "2 : 0",
         2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TablaBoard b(row.variant);
        b.Place(row.board);
        EXPECT_EQ(b->HasWon(1), row.won == 1);
        EXPECT_EQ(b->HasWon(2), row.won == 2);
        EXPECT_EQ(b->GetResultText(row.surrendered), row.text);
        EXPECT_EQ(b->GetResultPoints(row.surrendered), row.points);
    }
}

TEST(TablaRules, BoardQueries) {
    TablaBoard b(0);
    b.Place({{24, "1"}, {5, "1111111111"}, {9, "22"}, {25, "2"}});
    EXPECT_EQ(b->GetLowestPoint(1), -1);
    EXPECT_EQ(b->GetHighestPoint(2), 24);
    EXPECT_EQ(b->GetMovePoint(b.Top(24, 1)), -1);
    EXPECT_EQ(b->GetMovePoint(b.Top(25, 2)), 24);
    EXPECT_EQ(b->GetPipCount(1), 25 + 10 * 19);
    EXPECT_EQ(b->GetPipCount(2), 2 * 10 + 25);
    // Nine and more: the ninth stands on the second layer; only the front three count for opening.
    EXPECT_EQ(b->CheckerOnSlot(5, 0, 1), b.Top(5, 1) - 1);
    EXPECT_TRUE(b->IsPointOpen(9, 2));
    EXPECT_FALSE(b->IsPointOpen(9, 1));
    EXPECT_EQ(b->GetDropTarget(b.Top(5, 1), b.DropAt(9).x, b.DropAt(9).y), 100);
    EXPECT_EQ(b->FindCheckerOnPoint(9, 2), b.Top(9, 2));
    EXPECT_EQ(b->FindCheckerOnPoint(3, 2), -1);
    EXPECT_EQ(b->FindCheckerOnPoint(3, 1), 24);
    // A borne-off checker belongs to no point and cannot be picked.
    const int off = 14;
    EXPECT_EQ(b->GetCheckerPoint(off), -1);
    EXPECT_EQ(b->CountCheckers(26, 1), 4);
    b.SetMoves({1, 2, 0, 0}, {2, 1});
    EXPECT_FALSE(b->CanMoveChecker(off));
    TablaBoard g(2);
    g.Place({{12, "2"}, {23, "2"}, {0, "2"}, {11, "2"}, {5, "1"}});
    EXPECT_EQ(g->GetPipCount(2), 24 + 13 + 12 + 1);
    EXPECT_EQ(g->GetLowestPoint(2), 0);
    // Compacting closes the gap a checker left.
    TablaBoard c(0);
    c.Place({{7, "111"}});
    const int bottom = c->CheckerOnSlot(7, 0, 0);
    c->m_CheckerPos[static_cast<std::size_t>(bottom)] = c->m_SlotPositions[26][0][0];
    c->CompactPoint(7);
    EXPECT_GE(c->CheckerOnSlot(7, 0, 0), 0);
    EXPECT_GE(c->CheckerOnSlot(7, 1, 0), 0);
    EXPECT_EQ(c->CheckerOnSlot(7, 2, 0), -1);
}

// ---- both-dice sequences and targets --------------------------------------------------------------

std::vector<std::array<int, 2>> SinglesA(CTabla& t) {
    std::vector<std::array<int, 2>> out;
    for (int i = 0; i < t.m_nSingleCountA; ++i)
        out.push_back({t.m_SingleMovesA[static_cast<std::size_t>(i)].from,
                       t.m_SingleMovesA[static_cast<std::size_t>(i)].to});
    return out;
}
std::vector<std::array<int, 2>> SinglesB(CTabla& t) {
    std::vector<std::array<int, 2>> out;
    for (int i = 0; i < t.m_nSingleCountB; ++i)
        out.push_back({t.m_SingleMovesB[static_cast<std::size_t>(i)].from,
                       t.m_SingleMovesB[static_cast<std::size_t>(i)].to});
    return out;
}
std::vector<std::array<int, 4>> Pairs(CTabla& t) {
    std::vector<std::array<int, 4>> out;
    for (int i = 0; i < t.m_nPairCount; ++i) {
        const auto& p = t.m_PairMoves[static_cast<std::size_t>(i)];
        out.push_back({p.from1, p.to1, p.from2, p.to2});
    }
    return out;
}

TEST(TablaRules, GeneratorLists) {
    using M = std::vector<std::array<int, 2>>;
    using P = std::vector<std::array<int, 4>>;
    struct Row {
        const char* name;
        int variant;
        std::vector<TablaStack> board;
        std::array<int, 4> moves;
        std::array<int, 2> dice;
        M a, b;
        P pairs;
    };
    const std::vector<Row> rows = {
        {"18 and 19, 6-5",
         0,
         {{18, "1"}, {19, "1"}},
         {5, 6, 0, 0},
         {6, 5},
         {{18, 23}, {19, 25}},
         {{18, 25}},
         {{18, 23, 19, 25}, {19, 25, 18, 25}, {18, 25, 19, 25}}},
        {"20 and 21, 6-5",
         0,
         {{20, "1"}, {21, "1"}},
         {5, 6, 0, 0},
         {6, 5},
         {{20, 25}},
         {{20, 25}},
         {{20, 25, 21, 25}, {20, 25, 21, 25}}},
        {"double", 0, {{18, "1"}, {19, "1"}}, {5, 5, 5, 5}, {5, 5}, {}, {}, {}},
        {"one die played", 0, {{18, "1"}, {19, "1"}}, {0, 6, 0, 0}, {6, 5}, {}, {}, {}},
        {"two on the bar, entries closed",
         0,
         {{24, "11"}, {0, "22"}, {4, "22"}},
         {1, 5, 0, 0},
         {5, 1},
         {},
         {},
         {}},
        {"one on the bar",
         0,
         {{24, "1"}, {10, "1"}, {3, "22"}},
         {1, 2, 0, 0},
         {2, 1},
         {{24, 0}},
         {{24, 1}},
         {{24, 0, 0, 2}, {24, 0, 10, 12}, {24, 1, 1, 2}, {24, 1, 10, 11}}},
        {"tapa reserve, pinned and closed",
         1,
         {{0, "11"}, {24, "1"}, {5, "12"}, {2, "2"}, {3, "22"}},
         {2, 3, 0, 0},
         {3, 2},
         {{24, 2}},
         {},
         {}}, // after the entry the 3s meet closed points and the own pin
        {"gulbara single closes",
         2,
         {{0, "11"}, {24, "1"}, {2, "2"}, {3, "2"}},
         {2, 3, 0, 0},
         {3, 2},
         {},
         {},
         {}},
        {"gulbara after the reserve",
         2,
         {{0, "1"}, {6, "1"}, {8, "2"}},
         {2, 3, 0, 0},
         {3, 2},
         {{0, 2}},
         {{0, 3}, {6, 9}},
         {{0, 2, 2, 5}, {0, 2, 6, 9}, {0, 3, 3, 5}, {6, 9, 0, 2}, {6, 9, 9, 11}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TablaBoard b(row.variant);
        b.Place(row.board);
        b.SetMoves(row.moves, row.dice);
        if (row.variant == 0)
            b->GenerateClassicMoves();
        else if (row.variant == 1)
            b->GenerateTapaMoves();
        else
            b->GenerateGulbaraMoves();
        EXPECT_EQ(SinglesA(*b), row.a);
        EXPECT_EQ(SinglesB(*b), row.b);
        EXPECT_EQ(Pairs(*b), row.pairs);
    }
}

TEST(TablaRules, CandidateBoardsCountTheBearOff) {
    TablaBoard b(0);
    b.Place({{18, "1"}, {19, "1"}, {5, "2"}});
    b.SetMoves({5, 6, 0, 0}, {6, 5});
    b->GenerateClassicMoves();
    ASSERT_EQ(b->m_nSingleCountA, 2);
    const auto& off = b->m_SingleBoardsA[1]; // 19 off
    EXPECT_EQ(off[19][0], 0);
    EXPECT_EQ(off[25][0], 1);
    EXPECT_EQ(off[5][1], 1);
    EXPECT_TRUE(CTabla::ClassicCanBearOff(off, 1));
    EXPECT_TRUE(CTabla::ClassicCanBearOff(off, 3));
    tabla::CandidateBoard pinned{};
    pinned[10][1] = -1;
    pinned[10][0] = 1;
    EXPECT_TRUE(CTabla::TapaCanBearOff(pinned, 1) == false); // player 1's checker on 10 is outside
    pinned[10][0] = 0;
    EXPECT_TRUE(CTabla::TapaCanBearOff(pinned, 1));
    EXPECT_FALSE(CTabla::TapaCanBearOff(pinned, 2));
    tabla::CandidateBoard g{};
    g[13][1] = 1;
    EXPECT_FALSE(CTabla::GulbaraCanBearOff(g, 2));
    g[13][1] = 0;
    g[8][1] = 3;
    EXPECT_TRUE(CTabla::GulbaraCanBearOff(g, 2));
}

TEST(TablaRules, LegalTargets) {
    struct Row {
        const char* name;
        int variant;
        std::vector<TablaStack> board;
        std::array<int, 4> moves;
        std::array<int, 2> dice;
        int from;
        std::vector<int> raw, distinct;
    };
    const std::vector<Row> rows = {
        {"pairs, repeats kept", 0, {{18, "1"}, {19, "1"}}, {5, 6, 0, 0}, {6, 5}, 18, {23, 25}, {23, 25}},
        {"pairs from 20", 0, {{20, "1"}, {21, "1"}}, {5, 6, 0, 0}, {6, 5}, 20, {25, 25}, {25}},
        {"not a pair start", 0, {{20, "1"}, {21, "1"}}, {5, 6, 0, 0}, {6, 5}, 21, {}, {-1}},
        {"one on the bar",
         0,
         {{24, "1"}, {10, "1"}, {3, "22"}},
         {1, 2, 0, 0},
         {2, 1},
         24,
         {0, 0, 1, 1},
         {0, 1}},
        {"one die left, plain arithmetic", 0, {{10, "1"}, {15, "22"}}, {0, 6, 0, 0}, {6, 1}, 10, {16}, {16}},
        {"double", 0, {{20, "1"}}, {4, 4, 4, 4}, {4, 4}, 20, {25}, {25}},
        {"tapa reserve enters on the die", 1, {{0, "11"}, {24, "1"}}, {0, 4, 0, 0}, {4, 1}, 24, {4}, {4}},
        {"singles when no pair",
         0,
         {{10, "1"}, {13, "22"}, {16, "22"}, {15, "22"}},
         {1, 2, 0, 0},
         {2, 1},
         10,
         {11, 12},
         {11, 12}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TablaBoard b(row.variant);
        b.Place(row.board);
        b.SetMoves(row.moves, row.dice);
        const int checker = b.Top(row.from, 1);
        ASSERT_GE(checker, 0);
        b->LegalTargets(checker);
        std::vector<int> raw(b->m_TargetsRaw.begin(), b->m_TargetsRaw.begin() + b->m_nTargetsRawCount);
        std::vector<int> distinct(b->m_TargetsDistinct.begin(),
                                  b->m_TargetsDistinct.begin() + b->m_nTargetsDistinctCount);
        EXPECT_EQ(raw, row.raw);
        EXPECT_EQ(distinct, row.distinct);
        EXPECT_EQ(b->m_TargetsRaw[static_cast<std::size_t>(b->m_nTargetsRawCount)], -1);
    }
}

TEST(TablaRules, NewGameNamesAndStarter) {
    testkit::TempSettings settings;
    platform::WriteProfileString("Options", "Name[1]", "Ana");
    std::array<int, 3> starters{};
    for (std::uint32_t seed = 0; seed < 40; ++seed) {
        rnd::Seed(seed);
        // The table is large (the computers' candidate tables): it lives on the heap.
        auto t = std::make_unique<CTabla>(0);
        t->m_LocalGame = true;
        t->NewGame();
        EXPECT_EQ(t->m_Name[1], "Ana");
        EXPECT_EQ(t->m_Name[2], "Computer2");
        EXPECT_EQ(t->m_SeatOnTurn, t->m_Starter);
        ++starters[static_cast<std::size_t>(t->m_Starter)];
        EXPECT_EQ(t->m_Moves, (std::array<int, 4>{}));
        EXPECT_EQ(t->m_Dice, (std::array<int, 2>{6, 6}));
    }
    EXPECT_GT(starters[1], 5);
    EXPECT_GT(starters[2], 5);
    // A guest draws no starter: the host names it.
    auto guest = std::make_unique<CTabla>(1);
    guest->m_Online = true;
    guest->m_SeatOnTurn = 0;
    guest->NewGame();
    EXPECT_EQ(guest->m_SeatOnTurn, 0);
}

TEST(TablaRules, PeerMovesPayWithTheirDieAndPassTheTurn) {
    // The peer's move arrives as player 2's: it uses the remaining move that fits it.
    TablaBoard b(0);
    b->m_Online = true;
    b.Place({{12, "22"}, {2, "1"}});
    b.SetMoves({1, 3, 0, 0}, {3, 1});
    b->m_SeatOnTurn = 2;
    b->m_TurnCountdown = 3;
    const int c = b.Top(12, 2);
    b->ExecuteMove(2, c, 12, 9, 0, 0);
    EXPECT_EQ(b->GetCheckerPoint(c), 9);
    EXPECT_EQ(b->m_Moves, (std::array<int, 4>{1, 0, 0, 0}));
    EXPECT_EQ(b->m_TurnCountdown, b->m_TurnLimit);
    // The 1 cannot be played (both targets held by player 1): the turn passes.
    b.Place({{12, "2"}, {9, "2"}, {11, "11"}, {8, "11"}});
    b.SetMoves({1, 0, 0, 0}, {3, 1});
    b->m_SeatOnTurn = 2;
    EXPECT_FALSE(b->CanPlayerMove(2));
    b->PlayStep();
    EXPECT_EQ(b->m_SeatOnTurn, 1);
    EXPECT_EQ(b->m_TurnArrow, 3);
    EXPECT_FALSE(b->m_DiceRolled);
}

TEST(TablaRules, OnlineHandOverAfterOwnMove) {
    TablaBoard b(2);
    b->m_Online = true;
    b.Place({{0, "1"}, {4, "2"}, {5, "2"}, {14, "2"}});
    b.SetMoves({2, 2, 2, 2}, {2, 2});
    b->m_SeatOnTurn = 1;
    b->m_TurnCountdown = 3;
    ASSERT_TRUE(b->DropChecker(b.Top(0, 1), b.DropAt(2).x, b.DropAt(2).y));
    EXPECT_EQ(b->m_SeatOnTurn, 2);
    EXPECT_EQ(b->m_TurnArrow, 2);
    EXPECT_TRUE(b->m_GulbaraExtraTurn);
    EXPECT_EQ(b->m_Moves, (std::array<int, 4>{0, 2, 2, 2}));
    EXPECT_EQ(b->m_TurnCountdown, 3); // the clock is not restarted on a hand-over
}

// ---- seeded random games through the rules ----------------------------------------------------------

void CheckPosition(CTabla& t) {
    std::set<std::pair<int, int>> seen;
    for (int c = 0; c < 30; ++c) {
        const CPoint p = t.m_CheckerPos[static_cast<std::size_t>(c)];
        ASSERT_TRUE(seen.insert({p.x, p.y}).second) << "two checkers on one slot";
        bool onSlot = false;
        for (int q = 0; q < 28 && !onSlot; ++q)
            for (int r = 0; r < 8 && !onSlot; ++r)
                for (int l = 0; l < 2 && !onSlot; ++l)
                    onSlot = t.m_SlotPositions[q][r][l] == p;
        ASSERT_TRUE(onSlot) << c;
    }
    for (int player = 1; player <= 2; ++player) {
        int n = 0;
        for (int q = 0; q < 28; ++q)
            n += t.CountCheckers(q, player);
        ASSERT_EQ(n, 15);
    }
}

// The drops that the rules accept for the player now, tried and taken back.
std::vector<std::pair<int, CPoint>> AcceptedDrops(TablaBoard& b, int player) {
    CTabla& t = *b;
    std::vector<std::pair<int, CPoint>> out;
    std::set<int> places;
    for (int c = (player - 1) * 15; c < player * 15; ++c) {
        const int place = t.GetCheckerPoint(c);
        if (place < 0 || !places.insert(place).second) continue;
        const int top = b.Top(place, player);
        std::set<int> targets{player == 1 ? 26 : 27};
        const int f = t.m_Variant == 2 ? (place == 24 ? 0 : place == 25 ? 12 : place) : t.GetMovePoint(top);
        for (int m : t.m_Moves) {
            if (m <= 0) continue;
            const int to = t.m_Variant == 2 ? (player == 1 ? f + m : (f + m) % 24)
                           : player == 1    ? f + m
                                            : f - m;
            if (to >= 0 && to < 24) targets.insert(to);
        }
        for (int to : targets) {
            const auto moves = t.m_Moves;
            const auto dice = t.m_Dice;
            const bool moved = t.m_MovedThisRoll;
            const CPoint at = b.DropAt(to);
            if (t.UseDieForDrop(top, at.x, at.y)) out.push_back({top, at});
            t.m_Moves = moves;
            t.m_Dice = dice;
            t.m_MovedThisRoll = moved;
        }
    }
    return out;
}

TEST(TablaRules, RandomGamesKeepTheBoardWhole) {
    for (int variant = 0; variant < 3; ++variant) {
        for (std::uint32_t seed = 1; seed <= 4; ++seed) {
            SCOPED_TRACE(variant * 100 + static_cast<int>(seed));
            rnd::Seed(seed * 7919u + static_cast<std::uint32_t>(variant));
            TablaBoard b(variant);
            b->SetStartPositions();
            b->m_SeatOnTurn = 1 + rnd::Below(2);
            int rolls = 0;
            bool pairAtRoll = false;
            for (int step = 0; step < 4000 && !b->HasWon(1) && !b->HasWon(2); ++step) {
                const int player = b->m_SeatOnTurn;
                if (!b->m_DiceRolled) {
                    b->RollDice(-1);
                    ++rolls;
                    pairAtRoll = false;
                    if (player == 1 && b->m_Dice[0] != b->m_Dice[1]) {
                        if (variant == 0)
                            b->GenerateClassicMoves();
                        else if (variant == 1)
                            b->GenerateTapaMoves();
                        else
                            b->GenerateGulbaraMoves();
                        pairAtRoll = b->m_nPairCount > 0;
                    }
                    continue;
                }
                const auto drops = AcceptedDrops(b, player);
                if (drops.empty()) {
                    ASSERT_FALSE(player == 1 && pairAtRoll && b->m_Moves[1] != 0) << "a die left unplayed";
                    if (player == 1) {
                        EXPECT_FALSE(b->CanPlayerMove(1));
                    }
                    b->EndRollBlocked(player);
                    continue;
                }
                const auto [checker, at] =
                    drops[static_cast<std::size_t>(rnd::Below(static_cast<int>(drops.size())))];
                const auto before = b->m_Moves;
                const int pips = b->GetPipCount(player);
                ASSERT_TRUE(b->DropChecker(checker, at.x, at.y));
                int used = 0, die = 0;
                for (int i = 0; i < 4; ++i)
                    if (before[static_cast<std::size_t>(i)] != 0 &&
                        b->m_Moves[static_cast<std::size_t>(i)] == 0) {
                        ++used;
                        die = before[static_cast<std::size_t>(i)];
                    }
                const bool rose = b->m_Moves[0] > before[3] && before[3] != 0 && before[0] == 0;
                if (!rose) {
                    ASSERT_EQ(used, 1) << "one die a move";
                }
                if (rose) die = before[3];
                if (b->GetCheckerPoint(checker) >= 0 && !(player == 2 && variant == 2 && b->CanBearOff(2))) {
                    EXPECT_EQ(b->GetPipCount(player), pips - die);
                }
                CheckPosition(*b);
                if (::testing::Test::HasFatalFailure()) return;
            }
            EXPECT_TRUE(b->HasWon(1) || b->HasWon(2)) << "the game ends";
            const int winner = b->HasWon(1) ? 1 : 2;
            const bool pinWin = variant == 1 && (b->IsPinnedOnPoint(23, 2) || b->IsPinnedOnPoint(0, 1));
            if (!pinWin) {
                EXPECT_EQ(b->CountCheckers(winner == 1 ? 26 : 27, winner), 15) << "the winner's pile";
            }
            EXPECT_NE(b->HasWon(1), b->HasWon(2));
            EXPECT_LT(rolls, 1500);
        }
    }
}

} // namespace
