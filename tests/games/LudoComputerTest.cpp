// The Ludo computer's valuations pinned row by row on hand-laid boards: the remaining distances, the
// occupancy map, the value of a square (start squares, enemies ahead and behind, the squares it
// does not look across, the race condition), the score of each kind of piece (out of the yard,
// home column, home entry, plain steps, captures), and the choice of the lowest-numbered best piece.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "tests/games/LudoCoreFixture.h"

namespace {
using ludocore::LtU;
using ludocore::CoreTable;

struct LcPiece {
    int p, k, code;
};

void LcLay(CoreTable& t, const std::vector<LcPiece>& board) {
    for (const LcPiece& b : board)
        t.game->m_pos[b.p][b.k] = b.code;
    t.game->PlacePieces();
}

TEST(LudoComputer, RemainingDistancesCountWhatEachPlayerStillHasToGo) {
    CoreTable t;
    CNSSC& g = *t.game;
    g.ComputeRemainingDistances();
    EXPECT_EQ(g.m_remaining, (std::array<int, 4>{272, 272, 272, 272}));
    // One piece on its start square, three in the yard; player 2 from square 55 (travelled 41), a
    // home square 3, a finished piece, a yard piece; player 4 on its last square.
    LcLay(t, {{1, 1, 0}, {2, 1, 55}, {2, 2, 123}, {2, 3, 127}, {4, 1, 41}, {4, 2, 146}, {4, 3, 147}, {4, 4, 148}});
    g.ComputeRemainingDistances();
    EXPECT_EQ(g.m_remaining, (std::array<int, 4>{266, 92, 272, 7}));
    EXPECT_EQ(g.TrackRemainder(2), 21);
    EXPECT_EQ(g.TrackRemainder(3), 0);
}

TEST(LudoComputer, TheOccupancyMapCountsPiecesAndNamesTheFirstPlayerFound) {
    CoreTable t;
    LcLay(t, {{4, 1, 45}, {4, 2, 45}, {2, 3, 13}, {3, 1, 5}, {1, 4, 5}});
    const CNSSC::Occupancy occ = t.game->OccupancyMap();
    EXPECT_EQ(occ[45], 24);
    EXPECT_EQ(occ[13], 12);
    EXPECT_EQ(occ[5], 21) << "player 1's piece is scanned first";
    EXPECT_EQ(occ[0], 0);
}

TEST(LudoComputer, SquareValuesFollowTheirRules) {
    struct Case {
        const char* what;
        std::vector<LcPiece> board; // every other piece in its yard
        int x, p;
        std::array<int, 4> remaining; // all 0: as computed from the board
        int value;
    };
    const std::array<int, 4> computed{};
    const Case cases[] = {
        {"an empty neighbourhood is worth nothing", {}, 20, 2, computed, 0},
        {"a start square whose player has a yard piece: only 14 * (5 - P) is reduced", {}, 28, 2, computed, 14},
        {"the own start square's term is zero", {}, 14, 2, computed, 0},
        {"a start square before the own one", {}, 0, 2, computed, -14},
        {"no start-square term once that player's yard is empty",
         {{3, 1, 136}, {3, 2, 137}, {3, 3, 138}, {3, 4, 139}}, 28, 2, computed, 0},
        {"an enemy ahead: 5 + how far it has come", {{3, 1, 23}}, 20, 2, computed, 56},
        {"and 30 more when it is near home and more than 30 behind in the race",
         {{3, 1, 23}}, 20, 2, {272, 5, 36, 272}, 86},
        {"not with a gap of 30", {{3, 1, 23}}, 20, 2, {272, 6, 36, 272}, 56},
        {"not when its distance is 40", {{3, 1, 23}}, 20, 2, {272, 5, 40, 272}, 56},
        {"nothing is seen across square 14 * (5 - P) from before it", {{3, 1, 43}}, 40, 2, computed, 0},
        {"the square just before it is seen", {{3, 1, 41}}, 40, 2, computed, 18},
        {"an enemy behind costs 5 + 56 - (x + 14 * (5 - P) mod 56)", {{3, 1, 7}}, 10, 2, computed, -9},
        {"which turns into a gain past the own start square", {{1, 1, 17}}, 20, 2, computed, 1},
        {"an enemy behind across square 0", {{1, 1, 55}}, 2, 3, computed, -31},
        {"an enemy behind that enters its home column first is not feared", {{3, 1, 27}}, 30, 2, computed, 0},
        {"nor one near home and more than 30 behind in the race", {{3, 1, 7}}, 10, 2, {272, 2, 35, 272}, 0},
        {"two squares behind count twice", {{3, 1, 7}, {3, 2, 8}}, 10, 2, computed, -18},
        {"two pieces on one square count once", {{3, 1, 7}, {3, 2, 7}}, 10, 2, computed, -9},
        {"ahead and behind together", {{2, 1, 15}, {1, 1, 8}}, 12, 4, computed, -35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CoreTable t;
        CNSSC& g = *t.game;
        LcLay(t, c.board);
        g.ComputeRemainingDistances();
        if (c.remaining != computed) g.m_remaining = c.remaining;
        EXPECT_EQ(g.SquareValue(c.x, c.p, g.OccupancyMap()), c.value);
    }
}

TEST(LudoComputer, PieceScoresFollowTheirRules) {
    struct Case {
        const char* what;
        std::vector<LcPiece> board; // every other piece in its yard
        int p, k, die;
        int score;
    };
    const Case cases[] = {
        {"a piece the throw cannot move", {}, 2, 1, 5, -10000},
        {"a finished piece", {{2, 1, 126}}, 2, 1, 1, -10000},
        // Out of the yard with a 6 (player 3, start square 28), nothing on the track of its own:
        // 3 * (80 - 0) = 240 besides.
        {"out onto an enemy: 60 a piece there", {{1, 1, 28}}, 3, 1, 6, 300},
        {"out onto two enemies", {{1, 1, 28}, {1, 2, 28}}, 3, 1, 6, 360},
        {"enemies ahead and behind the start square (14, not 15, six ahead)",
         {{1, 1, 31}, {2, 1, 22}, {4, 1, 34}}, 3, 1, 6, 258},
        {"out onto the own piece: -120", {{3, 2, 28}}, 3, 1, 6, -66},
        {"no bonus once the own track remainder reaches 80", {{3, 2, 29}, {3, 3, 50}}, 3, 1, 6, 0},
        {"an exact finish while the remaining distance is below 30",
         {{2, 1, 126}, {2, 2, 127}, {2, 3, 128}, {2, 4, 124}}, 2, 4, 2, 50},
        {"at 29", {{2, 1, 49}, {2, 2, 127}, {2, 3, 128}, {2, 4, 124}}, 2, 4, 2, 50},
        {"not at 30", {{2, 1, 48}, {2, 2, 127}, {2, 3, 128}, {2, 4, 124}}, 2, 4, 2, 0},
        {"a home square the own piece already holds: -5", {{2, 1, 122}, {2, 2, 124}}, 2, 1, 2, -5},
        {"a plain step: 4 + how far the piece has come", {{2, 1, 20}}, 2, 1, 3, 10},
        {"off a start square whose player has a yard piece", {{2, 1, 28}}, 2, 1, 2, 4},
        {"onto the own piece: -30", {{2, 1, 20}, {2, 2, 23}}, 2, 1, 3, -20},
        {"onto two enemies: 150 + 12 x how far they have come", {{2, 3, 40}, {4, 1, 45}, {4, 2, 45}}, 2, 3, 5, 216},
        {"and twice the race lead of the captured player",
         {{2, 3, 40}, {4, 1, 45}, {4, 2, 45}, {4, 3, 146}, {4, 4, 147}}, 2, 3, 5, 460},
        {"into the home column, an enemy just behind the start square", {{3, 1, 25}, {1, 1, 27}}, 3, 1, 4, 144},
        {"an enemy six behind it: 34, not 35", {{3, 1, 25}, {1, 1, 22}}, 3, 1, 4, 138},
        {"a step away from a threat, three times the square values' gain",
         {{4, 1, 10}, {2, 1, 15}, {1, 1, 8}}, 4, 1, 2, 34},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CoreTable t;
        CNSSC& g = *t.game;
        LcLay(t, c.board);
        t.Pending(c.p, c.die);
        g.ComputeRemainingDistances();
        EXPECT_EQ(g.PieceScore(c.p, c.k, g.OccupancyMap(), g.TrackRemainder(c.p)), c.score);
    }
}

TEST(LudoComputer, TheLowestNumberedBestPieceMoves) {
    struct Case {
        const char* what;
        std::vector<LcPiece> board;
        int p, die, piece, to;
    };
    const Case cases[] = {
        {"four equal scores: piece 1", {}, 3, 6, 1, 28},
        {"two pieces on one square score alike: the lower one", {{3, 2, 30}, {3, 3, 30}}, 3, 2, 2, 32},
        {"a capture beats a plain step", {{2, 1, 20}, {2, 2, 30}, {1, 1, 33}}, 2, 3, 2, 33},
        {"the only piece that can move", {{4, 1, 146}, {4, 2, 147}, {4, 3, 148}, {4, 4, 143}}, 4, 3, 4, 149},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CoreTable t;
        CNSSC& g = *t.game;
        LcLay(t, c.board);
        t.Pending(c.p, c.die);
        EXPECT_EQ(g.ChoosePiece(c.p), c.piece);
        t.yes = false;
        EXPECT_TRUE(g.ComputerMove(c.p));
        EXPECT_EQ(g.m_pos[c.p][c.piece], c.to);
    }
}

} // namespace
