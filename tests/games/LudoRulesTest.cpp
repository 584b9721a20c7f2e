// Ludo's rules on hand-laid boards: which pieces may move and where each kind of move takes them
// (out of the yard, along the track with its wrap, captures, into the home column, exact finishes
// and shared finish slots, the staircase of pieces on one square), the refusals that change
// nothing, the lapse of a throw nobody can use, who keeps the turn, the end test, and what a throw
// and a move send for each role at the table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/games/LudoCoreFixture.h"

namespace {
using ludocore::LtU;
using ludocore::CoreSnapshot;
using ludocore::CoreTable;

struct LrPiece {
    int p, k, code;
};

TEST(LudoRules, EachKindOfMoveTakesThePieceWhereTheRulesSay) {
    struct Case {
        const char* what;
        int p, k, die, slot;
        std::vector<LrPiece> board; // besides the mover, which stands on `from`
        int from;
        bool can;
        int to;
        CPoint at;
        std::vector<LrPiece> after; // other pieces' codes after the move (captures)
    };
    const Case cases[] = {
        {"a yard piece needs a 6", 1, 1, 5, -1, {}, 211, false, 0, {}, {}},
        {"with a 6 it comes out on its start square", 3, 2, 6, -1, {}, 232, true, 28, {174, 219}, {}},
        {"player 4 comes out on 42", 4, 1, 6, -1, {}, 241, true, 42, {435, 40}, {}},
        {"coming out sends back every other piece on the start square",
         2, 1, 6, -1, {{4, 1, 14}, {4, 2, 14}, {2, 2, 14}}, 221, true, 14, {353, 480},
         {{4, 1, 241}, {4, 2, 242}, {2, 2, 14}}},
        {"along the track", 1, 1, 3, -1, {}, 10, true, 13, {394, 480}, {}},
        {"landing on one piece sends it to its own yard place",
         1, 1, 4, -1, {{3, 4, 14}}, 10, true, 14, {353, 480}, {{3, 4, 234}}},
        {"landing on two pieces of one player sends both back",
         2, 3, 5, -1, {{4, 1, 45}, {4, 2, 45}, {4, 3, 46}}, 40, true, 45, {435, 127},
         {{4, 1, 241}, {4, 2, 242}, {4, 3, 46}}},
        {"the own pieces on the square stay", 1, 2, 2, -1, {{1, 1, 12}}, 10, true, 12, {434, 478}, {{1, 1, 12}}},
        {"player 1 on 49 with a 6 reaches its last square", 1, 1, 6, -1, {}, 49, true, 55, {614, 260}, {}},
        {"player 1 on 50 with a 6 enters its home column", 1, 1, 6, -1, {}, 50, true, 111, {585, 260}, {}},
        {"player 1 on 53 with a 5: home square 3", 1, 1, 5, -1, {}, 53, true, 113, {527, 260}, {}},
        {"player 1 on 55 with a 6 finishes into slot piece + 5", 1, 2, 6, -1, {}, 55, true, 117, {414, 260}, {}},
        {"player 2 on 13 with a 1: its first home square", 2, 1, 1, -1, {}, 13, true, 121, {394, 451}, {}},
        {"player 2 on 52 with a 6 wraps past 55", 2, 1, 6, -1, {}, 52, true, 2, {556, 301}, {}},
        {"player 2 on 8 with a 6 enters its home column", 2, 4, 6, -1, {}, 8, true, 121, {394, 451}, {}},
        {"player 4 on 41 with a 1 enters its home column", 4, 1, 1, -1, {}, 41, true, 141, {394, 69}, {}},
        {"player 4 on 40 with a 6: home square 5", 4, 1, 6, -1, {}, 40, true, 145, {394, 185}, {}},
        {"player 3 on home square 4 with a 1", 3, 1, 1, -1, {}, 134, true, 135, {319, 260}, {}},
        {"player 3 on home square 4 with a 2 finishes", 3, 1, 2, -1, {}, 134, true, 136, {349, 260}, {}},
        {"a throw that overshoots cannot be used", 3, 1, 3, -1, {}, 134, false, 0, {}, {}},
        {"an exact finish goes to the slot it was dropped on", 1, 3, 2, 8, {}, 114, true, 118, {439, 235}, {}},
        {"a finish onto a taken slot shares it", 1, 2, 1, 7, {{1, 1, 117}}, 115, true, 117, {412, 258}, {{1, 1, 117}}},
        {"a finished piece never moves", 1, 1, 1, -1, {}, 116, false, 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CoreTable t;
        CNSSC& g = *t.game;
        for (const LrPiece& b : c.board)
            g.m_pos[b.p][b.k] = b.code;
        t.Put(c.p, c.k, c.from);
        t.Pending(c.p, c.die);
        EXPECT_EQ(g.CanMovePiece(c.p, c.k), c.can);
        if (!c.can) continue;
        ASSERT_TRUE(g.MovePiece(c.k, c.p, c.slot));
        EXPECT_EQ(g.m_pos[c.p][c.k], c.to);
        EXPECT_EQ(g.m_piecePoint[c.p][c.k], c.at);
        for (const LrPiece& a : c.after) {
            EXPECT_EQ(g.m_pos[a.p][a.k], a.code) << "player " << a.p << " piece " << a.k;
            if (a.code > 200) {
                EXPECT_EQ(g.m_piecePoint[a.p][a.k], g.m_yardPoint[a.p][a.k]);
            }
        }
        if (c.to > 100 && c.to % 10 >= 6) {
            EXPECT_EQ(g.m_finishTaken[c.p][c.to % 10], 1);
        }
        EXPECT_TRUE(g.TableConsistent());
        EXPECT_FALSE(g.m_throwPending);
        EXPECT_EQ(g.m_dieValue, 0);
        EXPECT_EQ(g.m_SeatOnTurn, c.die == 6 ? c.p : c.p % 4 + 1) << "a 6 keeps the seat, any other throw passes it";
    }
}

TEST(LudoRules, PiecesOnOneSquareStandAsAStaircase) {
    CoreTable t;
    CNSSC& g = *t.game;
    // The third piece to arrive on square 10 stands two steps up and left of the first.
    t.PutAll(1, {10, 10, 7, 211});
    t.Pending(1, 3);
    ASSERT_TRUE(g.MovePiece(3, 1, -1));
    EXPECT_EQ(g.m_piecePoint[1][1], CPoint(436, 422));
    EXPECT_EQ(g.m_piecePoint[1][2], CPoint(434, 420));
    EXPECT_EQ(g.m_piecePoint[1][3], CPoint(432, 418));
    EXPECT_EQ(g.m_piecePoint[1][4], CPoint(588, 432)) << "the yard has no staircase";
    struct Case {
        std::array<int, 4> codes;
        std::array<CPoint, 4> points;
    };
    const Case cases[] = {
        // Home squares and finish slots 7..9 step; finish slot 6 does not.
        {{113, 113, 116, 116}, {CPoint(527, 260), CPoint(525, 258), CPoint(439, 260), CPoint(439, 260)}},
        {{117, 117, 117, 119}, {CPoint(414, 260), CPoint(412, 258), CPoint(410, 256), CPoint(439, 285)}},
        {{0, 212, 0, 214}, {CPoint(614, 301), CPoint(550, 432), CPoint(612, 299), CPoint(588, 470)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.codes));
        t.PutAll(1, c.codes);
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(g.m_piecePoint[1][k], c.points[LtU(k - 1)]) << "piece " << k;
    }
}

TEST(LudoRules, ARefusedMoveOrThrowChangesNothingAndIsReported) {
    struct Case {
        const char* what;
        int p, k, slot, die, code;
    };
    const Case cases[] = {
        {"a yard piece without a 6", 1, 1, -1, 5, 211},
        {"an overshoot", 3, 1, -1, 3, 134},
        {"a finished piece", 2, 2, -1, 1, 127},
        {"finish slot 5", 1, 1, 5, 6, 55},
        {"finish slot 10", 1, 1, 10, 6, 55},
        {"player 0", 0, 1, -1, 3, 10},
        {"player 5", 5, 1, -1, 3, 10},
        {"piece 0", 1, 0, -1, 3, 10},
        {"piece 5", 1, 5, -1, 3, 10},
        {"no throw to move with", 1, 1, -1, 0, 10},
        {"a code the piece cannot have", 1, 1, -1, 1, 125},
        {"a track code past the track", 1, 1, -1, 2, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CoreTable t;
        CNSSC& g = *t.game;
        if (c.p >= 1 && c.p <= 4 && c.k >= 1 && c.k <= 4) g.m_pos[c.p][c.k] = c.code;
        t.Put(1, 2, 20);
        t.Pending(c.p >= 1 && c.p <= 4 ? c.p : 1, c.die);
        if (c.die == 0) g.m_throwPending = false;
        const CoreSnapshot before(*t.game);
        t.host.painted.clear();
        EXPECT_FALSE(g.MovePiece(c.k, c.p, c.slot));
        EXPECT_EQ(CoreSnapshot(*t.game), before);
        EXPECT_TRUE(t.host.painted.empty());
        ASSERT_EQ(t.host.reports.size(), 1u);
        EXPECT_NE(t.host.reports[0].find("move refused"), std::string::npos) << t.host.reports[0];
    }
    for (int value : {0, 7, 9, -2}) {
        SCOPED_TRACE(value);
        CoreTable t;
        t.Online(false);
        const CoreSnapshot before(*t.game);
        t.game->ThrowDice(value);
        EXPECT_EQ(CoreSnapshot(*t.game), before);
        EXPECT_TRUE(t.host.sent.empty());
        EXPECT_EQ(t.host.reports.size(), 1u);
    }
}

TEST(LudoRules, AThrowNobodyCanUseLapsesAtTheNextThrow) {
    struct Case {
        const char* what;
        std::array<int, 4> codes;
        int pending;
        int thrower; // the seat the next throw belongs to
    };
    const Case cases[] = {
        {"a 6 nobody can use: the same seat throws again", {116, 117, 118, 112}, 6, 1},
        {"any other throw: the next seat", {116, 117, 118, 112}, 5, 2},
        {"a 5 with every piece in the yard", {211, 212, 213, 214}, 5, 2},
        {"a usable throw is only replaced", {10, 212, 213, 214}, 5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CoreTable t;
        CNSSC& g = *t.game;
        t.PutAll(1, c.codes);
        t.Pending(1, c.pending);
        g.ThrowDice(3);
        EXPECT_EQ(g.m_SeatOnTurn, c.thrower);
        EXPECT_EQ(g.m_lastThrow, 3);
        EXPECT_EQ(g.m_dieValue, 3);
        EXPECT_TRUE(g.m_throwPending);
        EXPECT_EQ(g.m_TurnCountdown, g.m_TurnLimit);
    }
}

TEST(LudoRules, SixesKeepTheSeatUntilAnotherThrowIsMoved) {
    CoreTable t;
    CNSSC& g = *t.game;
    t.Pending(1, 6);
    ASSERT_TRUE(g.MovePiece(1, 1, -1));
    EXPECT_EQ(g.m_SeatOnTurn, 1);
    g.ThrowDice(6);
    ASSERT_TRUE(g.MovePiece(1, 1, -1));
    EXPECT_EQ(g.m_SeatOnTurn, 1);
    g.ThrowDice(3);
    ASSERT_TRUE(g.MovePiece(1, 1, -1));
    EXPECT_EQ(g.m_pos[1][1], 9);
    EXPECT_EQ(g.m_SeatOnTurn, 2);
}

TEST(LudoRules, APlayerHasFinishedWithFourPiecesInItsFinishSlots) {
    struct Case {
        int p;
        std::array<int, 4> codes;
        bool finished;
    };
    const Case cases[] = {
        {1, {116, 117, 118, 119}, true},
        {1, {117, 117, 118, 119}, true}, // two in one slot still count
        {1, {116, 117, 118, 115}, false},
        {1, {116, 117, 118, 55}, false},
        {3, {136, 137, 138, 139}, true},
        {3, {136, 137, 138, 234}, false},
        {4, {146, 146, 146, 146}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.codes));
        CoreTable t;
        t.PutAll(c.p, c.codes);
        EXPECT_EQ(t.game->HasFinished(c.p), c.finished);
    }
}

TEST(LudoRules, ThrowsAndMovesAreSentByRole) {
    struct Case {
        const char* what;
        bool online, host, watching, watchers;
        std::vector<int> persons;
        std::vector<std::string> sent;
    };
    // Seat 1 throws and moves, seat 2 (a computer's) throws and moves, seat 3 throws and moves,
    // then seat 1 throws again: the first-move notice goes once.
    const Case cases[] = {
        {"a local table sends nothing", false, false, false, false, {}, {}},
        {"a host alone sends its computers' throws only, and the notice",
         true, true, false, false, {}, {"L", "$|o|4", "$|o|4"}},
        {"a host with watchers sends its own and its computers' throws and moves",
         true, true, false, true, {},
         {"$|o|4", "L", "$|k|1|6|1", "$|o|4", "$|k|1|6|2", "$|o|4", "$|k|1|6|3", "$|o|4"}},
        {"a host with a person at seat 3 sends nothing for that seat",
         true, true, false, false, {3},
         {"$|o|4", "L", "$|k|1|6|1", "$|o|4", "$|k|1|6|2", "$|o|4"}},
        {"a seated client sends for seat 1 only", true, false, false, false, {}, {"$|o|4", "L", "$|k|1|6|1", "$|o|4"}},
        {"a watcher sends nothing", true, false, true, false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CoreTable t;
        CNSSC& g = *t.game;
        if (c.online) t.Online(c.host, c.watching, c.persons, c.watchers);
        t.Put(1, 1, 10);
        t.Put(2, 1, 20);
        t.Put(3, 1, 30);
        g.m_SeatOnTurn = 1;
        for (int seat = 1; seat <= 3; ++seat) {
            ASSERT_EQ(g.m_SeatOnTurn, seat);
            g.ThrowDice(4);
            g.m_TurnCountdown = 3;
            ASSERT_TRUE(g.MovePiece(1, seat, -1));
            EXPECT_EQ(g.m_TurnCountdown, c.online ? g.m_TurnLimit : 3) << "a move online gives the next its time";
        }
        g.m_SeatOnTurn = 1;
        g.ThrowDice(4);
        EXPECT_EQ(t.host.sent, c.sent);
    }
}

} // namespace
