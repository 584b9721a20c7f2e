// The OKEY table's mouse and drawing at the table's own coordinates: drags of rack tiles onto slots,
// the discard spot and the finishing spot; takes from the takeable stack and seat 4's pile by drag
// and double click; the right click's marks; the online first-move notice, pause and page links;
// a watcher leaving from a computer's name; and paints of the play and the deal end compared with
// the pictures themselves (written as PNGs only when MG_SHOT_DIR names a folder).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "games/okey/Okey.h"
#include "platform/DC.h"
#include "platform/System.h"
#include "platform/testkit/TestKit.h"
#include "tests/games/OkeyFixture.h"
#include "tests/games/TablePixels.h"

namespace {
using okeytest::OkeyTable;

CPoint SlotAt(int row, int column) {
    return CPoint(125 + 31 * column, row == 0 ? 380 : 440);
}
CPoint StackTop(int k, int count) {
    return CPoint(220 + 50 * (k % 5) - (count - 1), (k < 5 ? 150 : 220) - (count - 1));
}
CPoint In(CPoint at) {
    return CPoint(at.x + 14, at.y + 20);
}
// The pointer that lays a dragged tile exactly at `at`.
CPoint Centre(CPoint at) {
    return CPoint(at.x + 14, at.y + 21);
}
const CPoint kOwnPile(695, 380), kLeftPile(70, 380), kFinish(500, 219);

int Count(const std::vector<std::string>& v, const std::string& s) {
    return static_cast<int>(std::count(v.begin(), v.end(), s));
}

// The picture drawn at `at`: the inner part of the tile (its rounded rim may show what lies below).
bool Shows(const CMemoryDC& dc, CPoint at, CPicture& picture) {
    if (picture.m_Width <= 0) return false;
    CMemoryDC alone(picture.m_Width, picture.m_Height, kFelt);
    picture.Show(&alone, CRect(0, 0, picture.m_Width, picture.m_Height));
    for (int y = 5; y < picture.m_Height - 6; y += 2)
        for (int x = 4; x < picture.m_Width - 4; x += 2)
            if (dc.GetPixel(at.x + x, at.y + y) != alone.GetPixel(x, y)) return false;
    return true;
}

void SaveOkeyShot(const CMemoryDC& dc, const std::string& name) {
    const char* dir = std::getenv("MG_SHOT_DIR");
    if (!dir || !*dir) return;
    platform::MakeDirectories(dir);
    EXPECT_TRUE(dc.SavePng(std::string(dir) + "/" + name));
}

class OkeyDraw : public ::testing::Test {
protected:
    void SetUp() override { testkit::ResetAll(); }
};

// ---- the rack -----------------------------------------------------------------------------------

TEST_F(OkeyDraw, ARackTileDropsOntoASlotTheDiscardSpotOrTheFinishingSpot) {
    // Indicator 205: the okey 206. Row 0 holds a finished rack but for the 113 at column 16.
    struct Case {
        const char* what;
        bool discardDue;
        int from;      // slot picked
        CPoint drop;   // release point
        int moved;     // slot that holds the tile afterwards, -1 when discarded
        bool finished; // the deal ended with seat 1's finish
    };
    const Case cases[] = {
        {"onto an empty slot of row 1", false, 16, In(SlotAt(1, 3)), 103, false},
        {"onto a filled slot: back", false, 16, In(SlotAt(0, 0)), 16, false},
        {"onto the edge of a slot: back", false, 16, SlotAt(1, 3), 16, false},
        {"discarded", true, 16, In(kOwnPile), -1, false},
        {"the discard spot while no discard is due", false, 16, In(kOwnPile), 16, false},
        {"a marked tile is not discarded", true, 15, In(kOwnPile), 15, false},
        {"finished on the finishing spot", true, 16, In(kFinish), 16, true},
        {"not finished without the needed tile", true, 0, In(kFinish), 0, false},
        {"the finishing spot while no discard is due", false, 16, In(kFinish), 16, false},
        {"released at (0, 0): back", true, 16, CPoint(0, 0), 16, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OkeyTable t(205);
        t.Row(1, 0, {101, 102, 103, 104, 0, 304, 305, 306, 0, 110, 210, 310, 0, 407, 408, 1409, 113});
        t.Turn(1, !c.discardDue);
        COKEY& g = *t.game;
        const int tile = g.m_rack[1][0][c.from];
        g.m_TimeoutCount = 2;
        g.OnLButtonDown(&t.host, In(SlotAt(0, c.from)));
        ASSERT_EQ(g.m_picked, c.from);
        EXPECT_EQ(g.m_TimeoutCount, 0);
        g.OnMouseMove(&t.host, c.drop);
        EXPECT_EQ(g.m_slotPos[0][c.from], CPoint(c.drop.x - 14, c.drop.y - 21));
        g.OnLButtonUp(&t.host, c.drop);
        EXPECT_EQ(g.m_picked, -1);
        EXPECT_EQ(g.m_hoverSlot, -1);
        EXPECT_EQ(g.m_slotPos[0][c.from], SlotAt(0, c.from)) << "every tile back at its place";
        if (c.moved < 0) {
            EXPECT_EQ(g.m_rack[1][0][c.from], 0);
            EXPECT_EQ(g.m_discardCount[0], 1);
            EXPECT_EQ(g.m_discard[0][0], tile);
            EXPECT_EQ(g.m_SeatOnTurn, 2);
        } else {
            EXPECT_EQ(g.RackTile(1, c.moved), tile);
            if (c.moved != c.from) {
                EXPECT_EQ(g.m_rack[1][0][c.from], 0);
            }
            EXPECT_EQ(g.m_discardCount[0], 0);
        }
        EXPECT_EQ(g.m_Phase >= 2, c.finished);
        if (c.finished) {
            EXPECT_EQ(g.m_endSeat, 1);
            EXPECT_EQ(g.m_endSlot, c.from);
            EXPECT_EQ(g.m_score[1], 18);
        }
        EXPECT_TRUE(t.host.sent.empty()) << "a local table sends nothing";
    }
}

TEST_F(OkeyDraw, ADragMarksTheFreeSlotUnderThePointer) {
    OkeyTable t(205);
    t.Row(1, 0, {101, 102});
    COKEY& g = *t.game;
    g.OnMouseMove(&t.host, In(SlotAt(1, 4)));
    EXPECT_EQ(g.m_hoverSlot, -1) << "nothing dragged";
    g.OnLButtonDown(&t.host, In(SlotAt(0, 0)));
    g.OnMouseMove(&t.host, In(SlotAt(1, 4)));
    EXPECT_EQ(g.m_hoverSlot, 104);
    g.OnMouseMove(&t.host, In(SlotAt(0, 1)));
    EXPECT_EQ(g.m_hoverSlot, -1) << "a filled slot is no target";
    g.OnMouseMove(&t.host, In(SlotAt(0, 0)));
    EXPECT_EQ(g.m_hoverSlot, -1) << "the dragged tile's own slot is still filled";
    EXPECT_EQ(g.HoverAt(CPoint(5, 5)), CGameHost::HoverCursor::Grab);
    g.OnLButtonUp(&t.host, CPoint(5, 5));
    EXPECT_EQ(g.m_hoverSlot, -1);
    EXPECT_EQ(t.RowOf(1, 0)[0], 101);
}

// ---- takes --------------------------------------------------------------------------------------

TEST_F(OkeyDraw, OnlyTheTakeableStackAndSeatFoursPileArePickedWhileATakeIsDue) {
    struct Case {
        const char* what;
        bool takeDue;
        CPoint press;
        int picked;
    };
    const Case cases[] = {
        {"the top of the lowest stack with tiles", true, In(StackTop(1, 5)), 201},
        {"the edge of the top", true, StackTop(1, 5), -1},
        {"another stack", true, In(StackTop(2, 5)), -1},
        {"the emptied stack", true, In(StackTop(0, 1)), -1},
        {"seat 4's pile", true, In(kLeftPile), 300},
        {"seat 2's pile", true, In(CPoint(695, 60)), -1},
        {"the stack while no take is due", false, In(StackTop(1, 5)), -1},
        {"seat 4's pile while no take is due", false, In(kLeftPile), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OkeyTable t(205);
        t.Stack(1, {101, 102, 103, 104, 105});
        t.Stack(2, {111, 112, 113, 111, 112});
        t.Pile(4, {301, 500});
        t.Pile(2, {302});
        t.Row(1, 0, {401, 402});
        t.Turn(1, c.takeDue);
        COKEY& g = *t.game;
        g.OnLButtonDown(&t.host, c.press);
        EXPECT_EQ(g.m_picked, c.picked);
        EXPECT_EQ(g.HoverAt(c.press) == CGameHost::HoverCursor::Grab, c.picked != -1);
    }
}

TEST_F(OkeyDraw, ADraggedOrDoubleClickedTakeLandsInItsSlot) {
    struct Case {
        const char* what;
        bool doubleClick;
        CPoint from;
        CPoint drop;
        int slot; // where the tile lands, -1 none
        int tile;
    };
    const Case cases[] = {
        {"stack tile dragged to row 1", false, In(StackTop(1, 3)), In(SlotAt(1, 15)), 115, 103},
        {"stack tile dropped on a filled slot", false, In(StackTop(1, 3)), In(SlotAt(1, 0)), -1, 0},
        {"stack tile dropped on the table", false, In(StackTop(1, 3)), CPoint(400, 300), -1, 0},
        {"pile tile dragged to row 0", false, In(kLeftPile), In(SlotAt(0, 9)), 9, 500},
        {"stack double click: row 0's first free column", true, In(StackTop(1, 3)), {}, 0, 103},
        {"pile double click: row 0's first free column", true, In(kLeftPile), {}, 0, 500},
        {"double click on another stack", true, In(StackTop(2, 5)), {}, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OkeyTable t(205);
        t.Stack(1, {101, 102, 103});
        t.Stack(2, {111, 112, 113, 111, 112});
        t.Pile(4, {301, 500});
        // The user keeps the tiles in row 1.
        t.Row(1, 1, {401, 402, 403, 404, 405, 406, 407, 408, 409, 410, 411, 412, 413, 301});
        t.Turn(1, true);
        COKEY& g = *t.game;
        if (c.doubleClick) {
            g.OnLButtonDblClk(c.from);
        } else {
            g.OnLButtonDown(&t.host, c.from);
            g.OnMouseMove(&t.host, c.drop);
            g.OnLButtonUp(&t.host, c.drop);
        }
        EXPECT_EQ(g.m_picked, -1);
        const bool taken = c.slot >= 0;
        EXPECT_EQ(g.m_mustDiscard[0], taken);
        if (taken) {
            EXPECT_EQ(g.RackTile(1, c.slot), c.tile);
        }
        EXPECT_EQ(g.m_stackCount[1] + g.m_discardCount[3], taken ? 4 : 5);
        EXPECT_EQ(g.TilesInRack(1), taken ? 15 : 14);
        EXPECT_EQ(g.m_stackPos[1][2], StackTop(1, 3)) << "the dragged level back home";
        if (taken && c.tile == 103) {
            // The whole label of the stack is repainted, so its new look leaves nothing of the old.
            const CPoint l = g.m_stackLabelPos[1];
            const CPicture& label = g.m_numberPic[1];
            ASSERT_GT(label.m_Width, 15);
            const bool covered =
                std::any_of(t.host.painted.begin(), t.host.painted.end(), [&](const CRect& r) {
                    return r.left <= l.x && r.top <= l.y && r.right >= l.x + label.m_Width &&
                           r.bottom >= l.y + label.m_Height;
                });
            EXPECT_TRUE(covered);
        }
        EXPECT_EQ(g.m_discardPos[3], kLeftPile);
    }
}

TEST_F(OkeyDraw, ADoubleClickDiscardsAnUnmarkedTileOnly) {
    OkeyTable t(205);
    t.Row(1, 0, {1206, 101, 1102});
    t.Turn(1, false);
    COKEY& g = *t.game;
    for (int c : {0, 2, 5}) {
        g.OnLButtonDblClk(In(SlotAt(0, c)));
        EXPECT_EQ(g.m_discardCount[0], 0) << c;
    }
    g.OnLButtonDblClk(SlotAt(0, 1));
    EXPECT_EQ(g.m_discardCount[0], 0) << "a slot's edge";
    g.OnLButtonDblClk(In(SlotAt(0, 1)));
    EXPECT_EQ(g.m_discardCount[0], 1);
    EXPECT_EQ(g.m_discard[0][0], 101);
    EXPECT_EQ(g.m_SeatOnTurn, 2);
    g.OnLButtonDblClk(In(SlotAt(0, 1)));
    EXPECT_EQ(g.m_discardCount[0], 1) << "no longer seat 1's discard";
}

// ---- the right button ---------------------------------------------------------------------------

TEST_F(OkeyDraw, ARightClickMarksAndUnmarksARackTile) {
    OkeyTable t(205);
    t.Row(1, 0, {101, 1206, 500});
    COKEY& g = *t.game;
    struct Case {
        CPoint at;
        std::vector<int> row;
    };
    const Case cases[] = {
        {In(SlotAt(0, 0)), {1101, 1206, 500}}, {In(SlotAt(0, 0)), {101, 1206, 500}},
        {In(SlotAt(0, 1)), {101, 206, 500}},   {In(SlotAt(0, 1)), {101, 1206, 500}},
        {In(SlotAt(0, 2)), {101, 1206, 1500}}, {SlotAt(0, 0), {101, 1206, 1500}},
        {In(SlotAt(0, 3)), {101, 1206, 1500}}, {In(SlotAt(1, 0)), {101, 1206, 1500}},
    };
    for (const Case& c : cases) {
        g.OnRButtonDown(&t.host, c.at);
        const std::vector<int> row = t.RowOf(1, 0);
        EXPECT_EQ(std::vector<int>(row.begin(), row.begin() + 3), c.row) << c.at.x << "," << c.at.y;
    }
    EXPECT_TRUE(t.host.sent.empty());
}

TEST_F(OkeyDraw, AWatcherLeavesFromAComputersNameAndMovesNoTile) {
    OkeyTable t(205);
    COKEY& g = *t.game;
    t.Row(1, 0, {101});
    g.m_Online = true;
    g.m_Watching = true;
    g.m_Name[2] = "Ann";
    g.m_Name[3] = "Computer3";
    const CPoint ann = g.m_NamePos[2], computer = g.m_NamePos[3];
    g.OnRButtonDown(&t.host, CPoint(ann.x + 3, ann.y + 5));
    g.OnRButtonDown(&t.host, In(SlotAt(0, 0)));
    EXPECT_EQ(t.host.leaves, 0);
    EXPECT_EQ(t.RowOf(1, 0)[0], 101);
    g.OnLButtonDown(&t.host, In(SlotAt(0, 0)));
    EXPECT_EQ(g.m_picked, -1);
    g.OnRButtonDown(&t.host, CPoint(computer.x + 3, computer.y + 5));
    EXPECT_EQ(t.host.leaves, 1);
}

// ---- online -------------------------------------------------------------------------------------

TEST_F(OkeyDraw, OnlineTheFirstOwnMoveOfADealSendsLAndThePauseIsTakenOnce) {
    OkeyTable t(205);
    COKEY& g = *t.game;
    g.m_Online = true;
    g.m_TableCreator = false;
    g.m_bLocal = false;
    t.Stack(1, {101, 102, 103});
    t.Row(1, 0, {401, 402});
    t.Turn(1, true);
    // Rearranging sends its move, never the notice.
    g.OnLButtonDown(&t.host, In(SlotAt(0, 0)));
    g.OnLButtonUp(&t.host, In(SlotAt(1, 0)));
    EXPECT_EQ(Count(t.host.sent, "L"), 0);
    EXPECT_EQ(Count(t.host.sent, "$|m|0|100|1"), 1);
    g.OnLButtonDblClk(In(StackTop(1, 3)));
    EXPECT_EQ(Count(t.host.sent, "L"), 1);
    g.OnLButtonDblClk(In(SlotAt(0, 1)));
    EXPECT_EQ(Count(t.host.sent, "L"), 1) << "once a deal";
    EXPECT_EQ(Count(t.host.sent, "$|k|1"), 1);
    // Not while a seat has fallen below 19.
    OkeyTable low(205);
    low.game->m_Online = true;
    low.game->m_TableCreator = false;
    low.game->m_score[2] = 18;
    low.Stack(1, {101});
    low.Turn(1, true);
    low.game->OnLButtonDblClk(In(StackTop(1, 1)));
    EXPECT_EQ(Count(low.host.sent, "L"), 0);

    // The pause: in seat 1's turn, once a game.
    const CPoint pause(685, 488);
    t.Turn(2, true);
    g.OnLButtonDown(&t.host, pause);
    EXPECT_EQ(g.m_ExtraTimeUsed, 0) << "not in another seat's turn";
    t.Turn(1, true);
    g.m_TurnCountdown = 7;
    g.OnLButtonDown(&t.host, pause);
    EXPECT_EQ(g.m_TurnCountdown, 180);
    EXPECT_EQ(Count(t.host.sent, "*|A|" + g.m_Name[1]), 1);
    g.m_TurnCountdown = 7;
    g.OnLButtonDown(&t.host, pause);
    EXPECT_EQ(g.m_TurnCountdown, 7);
    EXPECT_EQ(Count(t.host.sent, "*|A|" + g.m_Name[1]), 1);
}

TEST_F(OkeyDraw, APressClearsTheBalloonsAndOpensAHoveredPage) {
    OkeyTable t(205);
    COKEY& g = *t.game;
    g.m_Name[1] = "Me";
    g.m_Name[3] = "Ann";
    g.m_ShowInfo[1] = g.m_ShowInfo[3] = true;
    g.m_ChatText[2] = "hi";
    g.OnLButtonDown(&t.host, CPoint(5, 5));
    EXPECT_TRUE(testkit::ShellCalls().opened.empty()) << "local: no pages";
    EXPECT_EQ(g.m_ChatText[2], "hi");
    g.m_Online = true;
    g.OnLButtonDown(&t.host, CPoint(5, 5));
    EXPECT_TRUE(g.m_ChatText[2].empty());
    ASSERT_EQ(testkit::ShellCalls().opened.size(), 1u);
    EXPECT_NE(testkit::ShellCalls().opened[0].find("username=Ann&"), std::string::npos);
    EXPECT_TRUE(g.m_ShowInfo[1]) << "a player's own name opens nothing";
    g.m_Watching = true;
    g.OnLButtonDown(&t.host, CPoint(5, 5));
    EXPECT_EQ(testkit::ShellCalls().opened.size(), 2u) << "a watcher opens seat 1's page too";
}

// ---- paints -------------------------------------------------------------------------------------

TEST_F(OkeyDraw, ThePlayShowsMarksStacksPilesAndTheDraggedTileOnTop) {
    OkeyTable t(413); // the okey: red 1
    COKEY& g = *t.game;
    t.Row(1, 0, {1401, 1402, 1500, 101, 500});
    t.Stack(0, {});
    t.Stack(1, {201, 202, 203, 204, 205});
    t.Stack(2, {206, 207});
    t.Pile(4, {500, 303});
    t.Turn(1, true);
    CMemoryDC before(800, 600, kFelt);
    g.Draw(&before);
    SaveOkeyShot(before, "okey-play.png");
    EXPECT_TRUE(Shows(before, SlotAt(0, 0), g.m_okeyBackPic)) << "a marked okey";
    EXPECT_TRUE(Shows(before, SlotAt(0, 1), g.m_backPic)) << "a marked red 2";
    EXPECT_TRUE(Shows(before, SlotAt(0, 2), g.m_backPic)) << "a marked false joker";
    EXPECT_TRUE(Shows(before, SlotAt(0, 3), g.m_tilePic[1])) << "black 1";
    EXPECT_TRUE(Shows(before, SlotAt(0, 4), g.m_jokerPic));
    EXPECT_TRUE(Shows(before, kFinish, g.m_tilePic[3 * 14 + 13])) << "the indicator";
    EXPECT_TRUE(Shows(before, kLeftPile, g.m_tilePic[2 * 14 + 3]));
    EXPECT_TRUE(Shows(before, StackTop(1, 5), g.m_backPic));
    EXPECT_TRUE(Shows(before, CPoint(225, 128), g.m_numberPic[10])) << "stack 1 emptied";
    EXPECT_TRUE(Shows(before, CPoint(275, 128), g.m_numberPic[1]));

    // The top of seat 4's pile dragged over the rack: the false joker under it shows at the pile.
    g.OnLButtonDown(&t.host, In(kLeftPile));
    ASSERT_EQ(g.m_picked, 300);
    g.OnMouseMove(&t.host, Centre(SlotAt(0, 1)));
    CMemoryDC pile(800, 600, kFelt);
    g.Draw(&pile);
    EXPECT_TRUE(Shows(pile, kLeftPile, g.m_jokerPic));
    EXPECT_TRUE(Shows(pile, SlotAt(0, 1), g.m_tilePic[2 * 14 + 3])) << "above the rack";
    g.OnLButtonUp(&t.host, CPoint(0, 0));
    // The top of stack 2 (label 2) dragged onto the rack.
    g.OnLButtonDown(&t.host, In(StackTop(1, 5)));
    ASSERT_EQ(g.m_picked, 201);
    g.OnMouseMove(&t.host, Centre(SlotAt(0, 3)));
    CMemoryDC drag(800, 600, kFelt);
    g.Draw(&drag);
    SaveOkeyShot(drag, "okey-drag.png");
    EXPECT_TRUE(Shows(drag, SlotAt(0, 3), g.m_backPic)) << "the dragged back above the rack";
    EXPECT_TRUE(Shows(drag, StackTop(1, 4), g.m_backPic)) << "one tile less in place";
    EXPECT_FALSE(Shows(drag, StackTop(1, 5), g.m_backPic));
    g.OnLButtonUp(&t.host, CPoint(0, 0));

    // Nothing before a deal.
    g.m_Phase = 0;
    CMemoryDC none(800, 600, kFelt);
    g.Draw(&none);
    EXPECT_FALSE(Inked(none, CRect(0, 0, 800, 600)));
}

TEST_F(OkeyDraw, TheDealEndLaysTheFinishersRackOpen) {
    OkeyTable t(205);
    COKEY& g = *t.game;
    t.Row(1, 0, {101, 102});
    t.Row(2, 0, {1301, 302, 303});
    t.Row(2, 1, {0, 0, 310});
    g.m_Phase = 2;
    g.m_endSeat = 2;
    g.m_endSlot = 102;
    g.m_endKind = okey::kEndMelds;
    t.Stack(3, {101});
    CMemoryDC dc(800, 600, kFelt);
    g.Draw(&dc);
    SaveOkeyShot(dc, "okey-deal-end.png");
    EXPECT_TRUE(Shows(dc, CPoint(125, 110), g.m_tilePic[2 * 14 + 1])) << "its marks cleared";
    EXPECT_EQ(g.m_rack[2][0][0], 301);
    EXPECT_TRUE(Shows(dc, CPoint(156, 110), g.m_tilePic[2 * 14 + 2]));
    EXPECT_TRUE(Shows(dc, CPoint(350, 230), g.m_tilePic[2 * 14 + 10])) << "the closing tile";
    EXPECT_FALSE(Shows(dc, CPoint(187, 170), g.m_tilePic[2 * 14 + 10])) << "not in the open row";
    EXPECT_TRUE(Shows(dc, CPoint(500, 229), g.m_tilePic[1 * 14 + 5])) << "the indicator lower";
    EXPECT_TRUE(Shows(dc, SlotAt(0, 0), g.m_tilePic[1])) << "the own rack stays";
    EXPECT_FALSE(Inked(dc, CRect(745, 100, 770, 360))) << "seat 2's rack picture is left out";
    EXPECT_FALSE(Shows(dc, StackTop(3, 1), g.m_backPic)) << "no pile";
    EXPECT_EQ(g.m_pileLeft, 1);

    // The pile used up: only the indicator and its label.
    g.m_endKind = okey::kEndPileOut;
    t.Stack(3, {});
    CMemoryDC out(800, 600, kFelt);
    g.Draw(&out);
    EXPECT_TRUE(Shows(out, CPoint(500, 229), g.m_tilePic[1 * 14 + 5]));
    EXPECT_FALSE(Inked(out, CRect(125, 110, 650, 215)));
}

TEST_F(OkeyDraw, TheOnlineClockAndPauseShowForTheirSeats) {
    OkeyTable t(205);
    COKEY& g = *t.game;
    g.m_Online = true;
    g.m_TableCreator = true;
    const CRect clock(700, 480, 720, 495);
    const auto paint = [&] {
        CMemoryDC dc(800, 600, kFelt);
        g.Draw(&dc);
        return std::pair<bool, bool>(Inked(dc, clock), Inked(dc, CRect(676, 478, 696, 498)));
    };
    t.Turn(1, true);
    EXPECT_EQ(paint(), std::make_pair(false, false)) << "a host among computers";
    g.m_SeatPerson[3] = true;
    EXPECT_EQ(paint(), std::make_pair(true, true));
    g.m_ExtraTimeUsed = 1;
    EXPECT_EQ(paint(), std::make_pair(true, false)) << "the pause used";
    t.Turn(2, true);
    g.m_Pause = "Ann";
    g.m_TurnCountdown = 9;
    EXPECT_FALSE(paint().first) << "odd seconds hide the notice";
    g.m_TurnCountdown = 8;
    EXPECT_TRUE(paint().first);
}

} // namespace
