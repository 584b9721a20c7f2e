// The Ludo table's mouse for the local player: picking up a movable piece marks its target, a drop
// on the target moves and anything else springs back with the throw still waiting, stacks lift the
// highest-numbered piece, the double click moves the lowest-numbered movable one, the die click
// throws, the right click steps the dice sets, the pause is taken once, a watcher only clears
// balloons, follows links and leaves from a computer's name; and the hover cursor.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "app/Random.h"
#include "games/nssc/NSSC.h"
#include "platform/Profile.h"
#include "platform/System.h"
#include "platform/testkit/TestKit.h"
#include "tests/games/LudoTableFixture.h"

namespace {
using ludotest::LudoTable;
using namespace nssc;
using HC = CGameHost::HoverCursor;

class LudoInput : public ::testing::Test {
protected:
    void SetUp() override { testkit::ResetAll(); }
};

TEST_F(LudoInput, APickUpMarksTheTargetAndADropOnItMovesElseThePieceSpringsBack) {
    struct Case {
        const char* what;
        int code, die;
        int target; // -1: nothing is picked up
        int moved;  // the code after a drop on the target
    };
    const Case cases[] = {
        {"out of the yard with a 6", YardCode(1, 1), 6, 0, 0},
        {"the yard without a 6", YardCode(1, 1), 5, -1, 0},
        {"along the track", 10, 4, 14, 14},
        {"to the last square", 50, 5, 55, 55},
        {"into the home column", 52, 5, 112, 112},
        {"from the last square to the finish", 55, 6, 116, 116},
        {"up the home column", 112, 2, 114, 114},
        {"from the home column to the finish", 113, 3, 116, 116},
        {"overshooting the finish", 114, 3, -1, 0},
        {"a finished piece", 117, 1, -1, 0},
    };
    for (const Case& c : cases) {
        for (const bool onTarget : {true, false}) {
            SCOPED_TRACE(std::string(c.what) +
                         (onTarget ? ", dropped on the target" : ", dropped beside it"));
            LudoTable t;
            CNSSC& g = *t.game;
            t.Put(1, 1, c.code);
            t.Throw(c.die);
            g.m_TimeoutCount = 2;
            const CPoint from = t.PieceAt(1, 1);
            g.OnLButtonDown(&t.host, CPoint(from.x + 3, from.y - 4));
            EXPECT_EQ(g.m_targetCode, c.target);
            if (c.target < 0) {
                EXPECT_EQ(g.m_draggedPiece, 0) << "a piece that cannot move starts nothing";
                EXPECT_EQ(g.m_TimeoutCount, 2);
                EXPECT_TRUE(g.m_throwPending) << "and no throw";
                EXPECT_EQ(g.m_dieValue, c.die);
                break;
            }
            EXPECT_EQ(g.m_draggedPiece, 1);
            EXPECT_EQ(g.m_pickUpPoint, from);
            EXPECT_EQ(g.m_TimeoutCount, 0);
            // Within 11 pixels of the target's point (of finish slot 7 for a finish).
            const CPoint target = c.target == 116 ? t.Square(117) : t.Square(c.target);
            const CPoint drop =
                onTarget ? CPoint(target.x + 7, target.y + 8) : CPoint(target.x + 8, target.y + 8);
            g.OnMouseMove(&t.host, drop);
            EXPECT_EQ(t.PieceAt(1, 1), drop);
            g.OnLButtonUp(&t.host, drop);
            EXPECT_EQ(g.m_draggedPiece, 0);
            EXPECT_EQ(g.m_targetCode, -1);
            EXPECT_EQ(g.m_pickUpPoint, CPoint(-1, -1));
            if (onTarget) {
                EXPECT_EQ(g.m_pos[1][1], c.target == 116 ? 117 : c.moved);
                EXPECT_FALSE(g.m_throwPending);
                EXPECT_EQ(g.m_dieValue, 0);
                EXPECT_EQ(t.PieceAt(1, 1), target);
            } else {
                EXPECT_EQ(g.m_pos[1][1], c.code);
                EXPECT_EQ(t.PieceAt(1, 1), from) << "back where it was picked up";
                EXPECT_TRUE(g.m_throwPending) << "the throw still waits";
                EXPECT_EQ(g.m_dieValue, c.die);
                EXPECT_TRUE(t.host.Painted(CRect(from.x - 17, from.y - 17, from.x + 17, from.y + 17)));
            }
            EXPECT_TRUE(t.host.sent.empty()) << "a local table sends nothing";
        }
    }
}

TEST_F(LudoInput, AFinishGoesOnlyToAFreeSlotUnderThePointer) {
    for (int slot = 6; slot <= 9; ++slot) {
        SCOPED_TRACE(slot);
        LudoTable t;
        CNSSC& g = *t.game;
        t.Put(1, 1, 115);
        t.Put(1, 2, 116); // slot 6 taken
        t.Put(1, 3, 118); // slot 8 taken
        t.Throw(1);
        g.OnLButtonDown(&t.host, t.PieceAt(1, 1));
        ASSERT_EQ(g.m_targetCode, 116);
        const CPoint at = t.Square(100 + 10 + slot);
        g.OnMouseMove(&t.host, at);
        g.OnLButtonUp(&t.host, at);
        const bool free = slot == 7 || slot == 9;
        EXPECT_EQ(g.m_pos[1][1], free ? 110 + slot : 115);
        EXPECT_EQ(g.m_throwPending, !free);
        if (!free) {
            EXPECT_EQ(t.PieceAt(1, 1), t.Square(115)) << "springs back";
        }
    }
}

TEST_F(LudoInput, AStackLiftsItsHighestPieceAndADoubleClickMovesItsLowest) {
    LudoTable t;
    CNSSC& g = *t.game;
    t.Put(1, 1, 10);
    t.Put(1, 3, 10);
    t.Put(1, 2, YardCode(1, 2));
    t.Throw(3);
    const CPoint stair = t.PieceAt(1, 3);
    ASSERT_NE(t.PieceAt(1, 1), stair) << "the staircase";
    g.OnLButtonDown(&t.host, t.Square(10));
    EXPECT_EQ(g.m_draggedPiece, 3);
    EXPECT_EQ(g.m_pickUpPoint, t.PieceAt(1, 3));
    g.OnLButtonUp(&t.host, t.Square(10));
    EXPECT_EQ(g.m_pos[1][3], 10) << "dropped where it lay: no move";
    EXPECT_EQ(t.PieceAt(1, 3), stair) << "back on its step of the stack";

    g.m_TimeoutCount = 1;
    g.OnLButtonDblClk(t.PieceAt(1, 2));
    EXPECT_TRUE(g.m_throwPending) << "a yard piece without a 6 does not move";
    g.OnLButtonDblClk(t.Square(10));
    EXPECT_EQ(g.m_pos[1][1], 13);
    EXPECT_EQ(g.m_pos[1][3], 10);
    EXPECT_EQ(g.m_TimeoutCount, 0);
    EXPECT_FALSE(g.m_throwPending);
    EXPECT_EQ(g.m_SeatOnTurn, 2) << "a 3 passes the turn";
    g.OnLButtonDblClk(t.PieceAt(1, 3));
    EXPECT_EQ(g.m_pos[1][3], 10) << "not in another seat's turn";
}

TEST_F(LudoInput, TheDieClickThrowsForSeatOneOnly) {
    rnd::Seed(5);
    struct Case {
        const char* what;
        CPoint at;
        int seat;
        bool pending;
        bool throws;
    };
    const Case cases[] = {
        {"the die's middle", {500, 400}, 1, false, true},
        {"its lower right edge", {512, 412}, 1, false, true},
        {"its upper left edge", {488, 388}, 1, false, true},
        {"just outside", {513, 400}, 1, false, false},
        {"a throw already waits", {500, 400}, 1, true, false},
        {"another seat's turn", {500, 400}, 2, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LudoTable t;
        CNSSC& g = *t.game;
        g.m_SeatOnTurn = c.seat;
        t.Throw(c.pending ? 3 : 0);
        g.m_TimeoutCount = 2;
        g.OnLButtonDown(&t.host, c.at);
        if (c.throws) {
            EXPECT_TRUE(g.m_throwPending);
            EXPECT_GE(g.m_dieValue, 1);
            EXPECT_LE(g.m_dieValue, 6);
            EXPECT_EQ(g.m_dieValue, g.m_lastThrow);
            EXPECT_EQ(g.m_TimeoutCount, 0);
        } else {
            EXPECT_EQ(g.m_throwPending, c.pending);
            EXPECT_EQ(g.m_TimeoutCount, 2);
        }
    }
    // Between games there is nothing to throw for.
    LudoTable over;
    over.game->m_Phase = 3;
    over.game->OnLButtonDown(&over.host, CPoint(500, 400));
    EXPECT_FALSE(over.game->m_throwPending);
}

TEST_F(LudoInput, ARightClickOnTheDieOfTheSeatOnTurnTakesTheNextDiceSet) {
    testkit::TempSettings settings;
    LudoTable t;
    CNSSC& g = *t.game;
    g.m_SeatOnTurn = 3;
    g.OnRButtonDown(&t.host, CPoint(300, 100));
    EXPECT_EQ(platform::GetOptionInt("dice", 1), 2);
    EXPECT_NE(g.m_dicePic[5].m_File.find("dice/2/5.gif"), std::string::npos);
    EXPECT_NE(g.m_diceUsedPic[5].m_File.find("dice/2/_5.gif"), std::string::npos);
    EXPECT_TRUE(t.host.Painted(CRect(288, 88, 324, 124)));
    g.OnRButtonDown(&t.host, CPoint(312, 100));
    EXPECT_EQ(platform::GetOptionInt("dice", 1), 2) << "the edge is outside";
    g.OnRButtonDown(&t.host, CPoint(500, 400));
    EXPECT_EQ(platform::GetOptionInt("dice", 1), 2) << "not the die of another seat";
    // The last set is followed by the first.
    platform::WriteProfileInt(platform::kOptions, "dice", 20);
    g.OnRButtonDown(&t.host, CPoint(301, 101));
    EXPECT_EQ(platform::GetOptionInt("dice", 1), 1);
    EXPECT_NE(g.m_dicePic[5].m_File.find("dice/1/5.gif"), std::string::npos);
}

TEST_F(LudoInput, WithOnlyTheFirstDiceSetTheRightClickChangesNothing) {
    testkit::TempSettings settings;
    testkit::TempDir folder;
    const std::string built = platform::ProgramFolder();
    platform::MakeDirectories(folder.path() + "files/backgammon/dice");
    std::filesystem::create_directory_symlink(built + "files/backgammon/dice/1",
                                              folder.path() + "files/backgammon/dice/1");
    platform::SetProgramFolder(folder.path());
    {
        LudoTable t;
        CNSSC& g = *t.game;
        EXPECT_GT(g.m_dicePic[2].m_Width, 0);
        t.host.painted.clear();
        g.OnRButtonDown(&t.host, CPoint(500, 400));
        EXPECT_EQ(platform::GetProfileString(platform::kOptions, "dice", "none"), "none")
            << "nothing written";
        EXPECT_TRUE(t.host.painted.empty());
        EXPECT_GT(g.m_dicePic[2].m_Width, 0);
    }
    platform::SetProgramFolder("");
}

TEST_F(LudoInput, OnlineThePauseIsTakenOnceInSeatOnesTurn) {
    LudoTable t;
    CNSSC& g = *t.game;
    g.m_bLocal = false;
    g.m_Online = true;
    g.m_TableCreator = false;
    g.m_Name[1] = "Me";
    const CPoint pause(680, 480);
    g.m_SeatOnTurn = 2;
    g.OnLButtonDown(&t.host, pause);
    EXPECT_EQ(g.m_ExtraTimeUsed, 0) << "not in another seat's turn";
    g.m_SeatOnTurn = 1;
    g.m_TurnCountdown = 7;
    g.OnLButtonDown(&t.host, CPoint(700, 480));
    EXPECT_EQ(g.m_ExtraTimeUsed, 0) << "the button's right edge is outside";
    g.OnLButtonDown(&t.host, pause);
    EXPECT_EQ(g.m_ExtraTimeUsed, 1);
    EXPECT_EQ(g.m_TurnCountdown, 180);
    EXPECT_TRUE(t.host.Painted(CRect(676, 475, 732, 505)));
    g.m_TurnCountdown = 7;
    g.OnLButtonDown(&t.host, pause);
    EXPECT_EQ(g.m_TurnCountdown, 7);
    EXPECT_EQ(std::count(t.host.sent.begin(), t.host.sent.end(), "*|A|Me"), 1);
    // A host among computers has nobody to ask.
    LudoTable host;
    host.game->m_Online = true;
    host.game->m_TableCreator = true;
    host.game->OnLButtonDown(&host.host, pause);
    EXPECT_EQ(host.game->m_ExtraTimeUsed, 0);
    EXPECT_TRUE(host.host.sent.empty());
}

TEST_F(LudoInput, AWatcherClearsBalloonsFollowsLinksAndLeavesFromAComputersName) {
    LudoTable t;
    CNSSC& g = *t.game;
    g.m_bLocal = false;
    g.m_Online = true;
    g.m_Watching = true;
    g.m_Name[1] = "Host";
    g.m_Name[2] = "Ann";
    g.m_Name[3] = "Computer3";
    g.m_ChatText[2] = "hi";
    g.m_ShowInfo[1] = true;
    t.Throw(6);
    g.OnLButtonDown(&t.host, t.PieceAt(1, 1));
    EXPECT_EQ(g.m_draggedPiece, 0) << "a watcher moves nothing";
    EXPECT_TRUE(g.m_ChatText[2].empty());
    ASSERT_EQ(testkit::ShellCalls().opened.size(), 1u);
    EXPECT_NE(testkit::ShellCalls().opened[0].find("show_user.php?username=Host&lang="), std::string::npos);
    const CPoint balloon = g.m_BalloonPos[2];
    EXPECT_TRUE(t.host.Painted(CRect(balloon.x - 10, balloon.y - 80, balloon.x + 600, balloon.y + 20)));
    g.OnLButtonDblClk(t.PieceAt(1, 1));
    EXPECT_EQ(g.m_pos[1][1], YardCode(1, 1));

    const CPoint ann = g.m_NamePos[2], computer = g.m_NamePos[3];
    g.OnRButtonDown(&t.host, CPoint(ann.x + 3, ann.y + 5));
    EXPECT_EQ(t.host.leaves, 0) << "a person's name";
    g.OnRButtonDown(&t.host, CPoint(computer.x + 3, computer.y + 25));
    EXPECT_EQ(t.host.leaves, 0) << "below the name";
    g.OnRButtonDown(&t.host, CPoint(computer.x, computer.y));
    EXPECT_EQ(t.host.leaves, 1);
    // A seated player does not leave that way.
    g.m_Watching = false;
    g.OnRButtonDown(&t.host, CPoint(computer.x + 3, computer.y + 5));
    EXPECT_EQ(t.host.leaves, 1);
    // Locally a press opens no page.
    LudoTable local;
    local.game->m_ShowInfo[3] = true;
    local.game->OnLButtonDown(&local.host, CPoint(5, 5));
    EXPECT_EQ(testkit::ShellCalls().opened.size(), 1u);
}

TEST_F(LudoInput, TheHoverShowsTheDieBeforeTheThrowAndTheMovablePiecesAfterIt) {
    LudoTable t;
    CNSSC& g = *t.game;
    t.Put(1, 1, 20);
    t.Put(1, 2, 114);
    const CPoint track = t.PieceAt(1, 1), home = t.PieceAt(1, 2);
    EXPECT_EQ(g.HoverAt(CPoint(512, 388)), HC::Hand) << "the die, edges included";
    EXPECT_EQ(g.HoverAt(CPoint(513, 400)), HC::None);
    EXPECT_EQ(g.HoverAt(track), HC::None) << "nothing to move before the throw";
    t.Throw(3);
    EXPECT_EQ(g.HoverAt(CPoint(500, 400)), HC::None) << "the die is thrown";
    EXPECT_EQ(g.HoverAt(CPoint(track.x + 7, track.y + 7)), HC::Hand);
    EXPECT_EQ(g.HoverAt(CPoint(track.x + 11, track.y)), HC::Hand) << "11 pixels away";
    EXPECT_EQ(g.HoverAt(CPoint(track.x + 11, track.y + 1)), HC::None) << "a squared distance of 122";
    EXPECT_EQ(g.HoverAt(home), HC::None) << "an overshoot";
    EXPECT_EQ(g.HoverAt(g.m_yardPoint[1][3]), HC::None) << "a yard piece without a 6";
    g.OnLButtonDown(&t.host, track);
    EXPECT_EQ(g.HoverAt(CPoint(5, 5)), HC::Grab);
    g.OnLButtonUp(&t.host, CPoint(5, 5));
    g.m_SeatOnTurn = 2;
    EXPECT_EQ(g.HoverAt(track), HC::None) << "another seat's turn";
}

} // namespace
