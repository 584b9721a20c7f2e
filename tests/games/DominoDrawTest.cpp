// The domino table's drawing and mouse: a tile dragged from the local hand is laid at the nearer end
// that fits, an unplayable tile is not picked, a release with nothing picked lays nothing; the right
// click steps through the installed tile sets; a 0-9 hand far past the 24 listed slots is drawn,
// repainted, picked and right-clicked within its arrays; and a paint of dealt tables (written as
// PNGs only when MG_SHOT_DIR names a folder). The left arrow is drawn turned left to right.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "games/domino/Domino.h"
#include "platform/DC.h"
#include "platform/Profile.h"
#include "platform/System.h"
#include "platform/testkit/TestKit.h"
#include "tests/games/FakeGameHost.h"
#include "tests/games/TablePixels.h"
#include "tests/support/Index.h"

namespace {

struct DominoPips {
    int a, b;
};

class DominoDraw : public ::testing::Test {
protected:
    void SetUp() override {
        testkit::ResetAll();
        platform::WriteProfileInt(platform::kOptions, "tiles", 1);
    }

    // A local table of `players` laid out by hand: the line from its left end, then the hands.
    template <class Table>
    std::unique_ptr<Table> Position(int set, const std::vector<DominoPips>& line,
                                    const std::vector<std::vector<DominoPips>>& hands) {
        auto d = std::make_unique<Table>(set);
        d->SetView(&host);
        d->m_bLocal = true;
        d->m_SoundOn = 0;
        d->InitSeats();
        d->ResetTable();
        for (const DominoPips& t : line)
            EXPECT_TRUE(d->AppendFromBoneyard(t.a, t.b));
        for (std::size_t s = 0; s < hands.size(); ++s)
            for (const DominoPips& t : hands[s])
                EXPECT_TRUE(d->TakeFromBoneyard(static_cast<int>(s), t.a, t.b));
        d->m_SeatOnTurn = 0;
        d->m_nDragTile = -1;
        host.painted.clear();
        return d;
    }

    static std::string LineOf(const CDomino& d) {
        std::string s;
        for (int k = 0; k < d.m_nLineCount; ++k)
            s += std::to_string(d.m_Line[U(k)].a) + std::to_string(d.m_Line[U(k)].b) + " ";
        return s;
    }

    static CPoint InTile(CPoint at) { return CPoint(at.x + 20, at.y + 10); }

    static void SaveDominoShot(const CMemoryDC& dc, const std::string& name) {
        const char* dir = std::getenv("MG_SHOT_DIR");
        if (!dir || !*dir) return;
        platform::MakeDirectories(dir);
        EXPECT_TRUE(dc.SavePng(std::string(dir) + "/" + name));
    }

    FakeGameHost host{"Domino2"};
};

// ---- the drag -----------------------------------------------------------------------------------

TEST_F(DominoDraw, ADraggedTileIsLaidAtTheNearerEndThatFits) {
    // Line 23 35: left end 2 at (240, 210), right end 5 at (265, 210). Hand: 26 fits the left end
    // only, 25 both ends, 55 the right end only, 11 none.
    struct Case {
        const char* what;
        int tile;
        CPoint release;
        std::string line; // "" when nothing is laid
    };
    const CPoint nearLeft(150, 215), nearRight(400, 215);
    const Case cases[] = {
        {"both ends fit, dropped by the left", 1, nearLeft, "52 23 35 "},
        {"both ends fit, dropped by the right", 1, nearRight, "23 35 52 "},
        {"left only, dropped by the right", 0, nearRight, "62 23 35 "},
        {"right only, dropped by the left", 2, nearLeft, "23 35 55 "},
        {"both ends fit, a hair nearer the left", 1, CPoint(252, 300), "52 23 35 "},
        {"no fit: not picked", 3, nearLeft, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto d = Position<CDomino2Players>(0, {{2, 3}, {3, 5}},
                                           {{{2, 6}, {2, 5}, {5, 5}, {1, 1}}, {{0, 0}, {4, 4}}});
        d->m_TimeoutCount = 2;
        const CPoint home = d->m_HomePos[0][U(c.tile)];
        d->OnLButtonDown(&host, InTile(home));
        EXPECT_EQ(d->m_nDragTile, c.line.empty() ? -1 : c.tile);
        d->OnMouseMove(&host, c.release);
        if (!c.line.empty()) {
            EXPECT_EQ(d->m_CurPos[U(c.tile)], CPoint(c.release.x - 25, c.release.y - 12));
            EXPECT_EQ(d->m_TimeoutCount, 0);
        }
        d->OnLButtonUp(&host, c.release);
        EXPECT_EQ(d->m_nDragTile, -1);
        EXPECT_EQ(LineOf(*d), c.line.empty() ? "23 35 " : c.line);
        EXPECT_EQ(d->m_nHandCount[0], c.line.empty() ? 4 : 3);
        EXPECT_EQ(d->m_SeatOnTurn, c.line.empty() ? 0 : 1);
        EXPECT_TRUE(d->TableConsistent());
        EXPECT_TRUE(host.sent.empty()) << "a local table sends nothing";
        if (!c.line.empty()) {
            // The turn arrows of the new and the old seat on turn.
            EXPECT_TRUE(host.Painted(CRect(340, 90, 360, 105)));
            EXPECT_TRUE(host.Painted(CRect(340, 410, 360, 425)));
        }
        EXPECT_EQ(d->m_CurPos, d->m_HomePos[0]) << "every slot back home";
    }
}

TEST_F(DominoDraw, NothingPickedLaysNothingAndTheFirstOnlineDropSendsL) {
    auto d = Position<CDomino2Players>(0, {{2, 3}}, {{{2, 6}, {1, 1}}, {{0, 0}}});
    // Exactly on a tile's edge, on the empty table, and out of turn: nothing is picked.
    const CPoint home = d->m_HomePos[0][0];
    for (CPoint p : {home, CPoint(home.x + 50, home.y + 10), CPoint(20, 560)}) {
        d->OnLButtonDown(&host, p);
        EXPECT_EQ(d->m_nDragTile, -1);
    }
    d->m_SeatOnTurn = 1;
    d->OnLButtonDown(&host, InTile(home));
    EXPECT_EQ(d->m_nDragTile, -1);
    d->m_SeatOnTurn = 0;
    d->OnMouseMove(&host, CPoint(250, 215));
    d->OnLButtonUp(&host, CPoint(250, 215));
    EXPECT_EQ(LineOf(*d), "23 ");
    EXPECT_EQ(d->m_nHandCount[0], 2);
    // Online, the first drop of a deal sends "L"; a release with nothing picked sends nothing.
    d->m_Online = true;
    d->m_TableCreator = false;
    d->OnLButtonUp(&host, CPoint(250, 215));
    EXPECT_TRUE(host.sent.empty());
    d->OnLButtonDown(&host, InTile(home));
    d->OnLButtonUp(&host, CPoint(150, 215));
    EXPECT_EQ(LineOf(*d), "62 23 ");
    EXPECT_EQ(std::count(host.sent.begin(), host.sent.end(), "L"), 1);
    EXPECT_EQ(std::count(host.sent.begin(), host.sent.end(), "$|l|0|1"), 1);
}

TEST_F(DominoDraw, AClickOpensAHoveredPlayersPageOnlyOnline) {
    auto d = Position<CDomino2Players>(0, {{2, 3}}, {{{2, 6}}, {{0, 0}}});
    d->m_Name[1] = "Me";
    d->m_Name[2] = "Ann Lee";
    d->m_ShowInfo[1] = d->m_ShowInfo[2] = true;
    d->OnLButtonDown(&host, CPoint(0, 0));
    EXPECT_TRUE(testkit::ShellCalls().opened.empty()) << "local: no pages";
    d->m_Online = true;
    d->m_ChatText[2] = "hello";
    d->ClearSeatTexts(&host); // what a message that stands for a click does
    EXPECT_TRUE(d->m_ChatText[2].empty());
    EXPECT_TRUE(testkit::ShellCalls().opened.empty()) << "a message opens no page";
    d->OnLButtonDown(&host, CPoint(0, 0));
    ASSERT_EQ(testkit::ShellCalls().opened.size(), 1u);
    EXPECT_NE(testkit::ShellCalls().opened[0].find("show_user.php?username=Ann%20Lee&lang="),
              std::string::npos);
    EXPECT_TRUE(d->m_ShowInfo[1]) << "the own name opens nothing";
    EXPECT_FALSE(d->m_ShowInfo[2]);
}

// ---- pictures -----------------------------------------------------------------------------------

TEST_F(DominoDraw, ARightClickOnATileTakesTheNextInstalledSet) {
    auto d = Position<CDomino4Players>(0, {{2, 3}}, {{{2, 6}}, {{0, 0}}, {{1, 1}}, {{4, 4}}});
    const auto set = [] { return platform::GetOptionInt("tiles", 1); };
    const auto face = [&] { return d->m_TilePicture[3][6].m_File; };
    EXPECT_NE(face().find("tiles/1/36.gif"), std::string::npos);
    // The table, the boneyard box and a tile's edge are no tile.
    for (CPoint p : {CPoint(20, 560), CPoint(150, 110), d->m_LinePos[0]}) {
        d->OnRButtonDown(&host, p);
        EXPECT_EQ(set(), 1);
    }
    d->OnRButtonDown(&host, InTile(d->m_HomePos[3][0])); // a face-down tile of another seat
    EXPECT_EQ(set(), 2);
    EXPECT_NE(face().find("tiles/2/36.gif"), std::string::npos);
    EXPECT_GT(d->m_TilePicture[3][6].m_Width, 0);
    d->OnRButtonDown(&host, InTile(d->m_LinePos[0]));
    EXPECT_EQ(set(), 1);
    EXPECT_NE(d->m_TileBack.m_File.find("tiles/1/0.gif"), std::string::npos);
    EXPECT_NE(d->m_BoxPicture[20].m_File.find("tiles/1/box/1/20.gif"), std::string::npos);
}

// ---- long hands ---------------------------------------------------------------------------------

TEST_F(DominoDraw, AHandPastTheListedSlotsIsDrawnPickedAndRepaintedWithinItsArrays) {
    // The 0-9 set: 53 tiles in the local hand, the double nine on the line, the double eight with
    // the other seat.
    std::vector<DominoPips> hand;
    for (int a = 0; a < 10; ++a)
        for (int b = a; b < 10; ++b)
            if (!(a == b && a >= 8)) hand.push_back({a, b});
    auto d = Position<CDomino2Players>(1, {{9, 9}}, {hand, {{8, 8}}});
    ASSERT_EQ(d->m_nHandCount[0], 53);
    CMemoryDC dc(800, 600, kFelt);
    d->Draw(&dc);
    SaveDominoShot(dc, "domino-53-tiles.png");
    // The last tiles lie in the derived rows, on the table and drawn.
    for (int i : {24, 40, 52}) {
        const CPoint at = d->m_HomePos[0][U(i)];
        EXPECT_TRUE(Inked(dc, CRect(at.x + 5, at.y + 5, at.x + 45, at.y + 20))) << i;
    }
    d->RepaintHand(0);
    EXPECT_EQ(host.painted.size(), 54u + 1u + 1u) << "53 slots and the emptied one, the line, its arrow";
    // A nine beyond the 24th tile: (2, 9) is tile 26.
    int fitting = -1;
    for (int i = 24; i < 53 && fitting < 0; ++i)
        if (d->CanPlayTileAt(0, i, domino::kLeftEnd)) fitting = i;
    ASSERT_EQ(fitting, 26);
    const CPoint at = d->m_HomePos[0][U(fitting)];
    EXPECT_EQ(d->HoverAt(InTile(at)), CGameHost::HoverCursor::Hand);
    d->OnLButtonDown(&host, InTile(at));
    EXPECT_EQ(d->m_nDragTile, fitting);
    d->OnMouseMove(&host, CPoint(200, 215));
    d->Draw(&dc);
    d->OnLButtonUp(&host, CPoint(200, 215));
    EXPECT_EQ(d->m_nLineCount, 2);
    EXPECT_EQ(d->m_nHandCount[0], 52);
    d->OnRButtonDown(&host, InTile(d->m_HomePos[0][51]));
    EXPECT_EQ(platform::GetOptionInt("tiles", 1), 2);
    // Counts beyond the arrays (a corrupt state) are read no further than the arrays reach by the
    // paint, the repaints, the right click and the drag.
    d->m_nHandCount[0] = 70;
    d->m_nHandCount[1] = 70;
    d->m_nLineCount = 70;
    d->m_nBoneyardCount = 70;
    d->m_nDragTile = 60;
    d->Draw(&dc);
    d->RepaintHand(0);
    d->RepaintHand(1);
    d->InvalidateBoneyard();
    d->OnRButtonDown(&host, CPoint(5, 5));
    d->OnMouseMove(&host, CPoint(5, 5));
    d->OnLButtonUp(&host, CPoint(5, 5));
}

// ---- paints -------------------------------------------------------------------------------------

TEST_F(DominoDraw, DealtTablesShowTheLineTheHandsAndTheBoneyard) {
    // Nothing of the table before the first deal is known.
    auto blank = Position<CDomino2Players>(0, {{2, 3}}, {{{2, 6}}, {{0, 0}}});
    blank->m_SeatOnTurn = -1;
    CMemoryDC none(800, 600, kFelt);
    blank->Draw(&none);
    EXPECT_FALSE(Inked(none, CRect(0, 0, 800, 600)));

    // A dealt two-player table of the 0-6 set.
    auto dealt = std::make_unique<CDomino2Players>(0);
    dealt->SetView(&host);
    dealt->m_SoundOn = 0;
    dealt->StartLocalGame();
    dealt->NewDeal();
    dealt->m_SeatOnTurn = 0;
    CMemoryDC two(800, 600, kFelt);
    dealt->Draw(&two);
    SaveDominoShot(two, "domino-dealt.png");
    const domino::TileFace start = dealt->m_Line[0];
    CMemoryDC face(50, 25, kFelt), back(50, 25, kFelt);
    dealt->m_TilePicture[U(start.a)][U(start.b)].Show(&face, CRect(0, 0, 50, 25));
    dealt->m_TileBack.Show(&back, CRect(0, 0, 50, 25));
    const CPoint line = dealt->m_LinePos[0], other = dealt->m_HomePos[1][3];
    EXPECT_EQ(two.GetPixel(line.x + 12, line.y + 11), face.GetPixel(12, 11));
    EXPECT_EQ(two.GetPixel(other.x + 30, other.y + 8), back.GetPixel(30, 8));
    // The arrow at the left end is the right one turned left to right.
    const CRect right = dealt->RightArrowArea(0);
    const int aw = right.Width(), ah = right.Height();
    ASSERT_GT(aw, 0);
    int mirrored = 0;
    for (int y = 0; y < ah; ++y)
        for (int x = 0; x < aw; ++x)
            mirrored +=
                two.GetPixel(right.left + x, right.top + y) == two.GetPixel(line.x - 3 - x, line.y + 2 + y);
    EXPECT_EQ(mirrored, aw * ah);
    EXPECT_TRUE(Inked(two, CRect(128, 85, 228, 165))) << "the boneyard box";
    EXPECT_TRUE(Inked(two, CRect(620, 25, 700, 40))) << "the score";

    // Four players, the 0-9 set: a line of fourteen over two rows, a hand of thirty.
    std::vector<DominoPips> longLine{{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7},
                                     {7, 8}, {8, 9}, {9, 9}, {9, 0}, {0, 0}, {0, 2}, {2, 2}};
    std::vector<DominoPips> hand;
    for (int a = 0; a < 10 && hand.size() < 30; ++a)
        for (int b = a + 2; b < 10 && hand.size() < 30; ++b)
            if (!(a == 0 && (b == 2 || b == 9))) hand.push_back({a, b}); // those two lie in the line
    auto four = Position<CDomino4Players>(1, longLine, {hand, {{1, 1}, {3, 3}}, {{4, 4}}, {{5, 5}, {6, 6}}});
    ASSERT_EQ(four->m_nHandCount[0], 30);
    CMemoryDC wide(800, 600, kFelt);
    four->Draw(&wide);
    SaveDominoShot(wide, "domino-long.png");
    // Entry 11 starts the second row; the right arrow follows the last entry.
    EXPECT_EQ(four->m_LinePos[11], CPoint(240, 240));
    const CRect arrow = four->RightArrowArea(13);
    EXPECT_TRUE(Inked(wide, arrow));
    EXPECT_TRUE(Inked(wide, CRect(128, 85, 228, 165)));
    const CPoint last = four->m_HomePos[0][29];
    EXPECT_TRUE(Inked(wide, CRect(last.x + 5, last.y + 5, last.x + 45, last.y + 20)));
}

TEST_F(DominoDraw, TheBoxShowsTwentyForTwentyOrMoreAndTheRepaintsCoverTheirAreas) {
    auto d = Position<CDomino2Players>(1, {{2, 3}}, {{{2, 6}}, {{0, 0}}});
    struct Case {
        int left, picture;
    };
    for (const Case c : {Case{42, 20}, Case{20, 20}, Case{19, 19}, Case{0, 0}}) {
        d->m_nBoneyardCount = c.left;
        CMemoryDC dc(800, 600, kFelt), box(100, 80, kFelt);
        d->Draw(&dc);
        d->m_BoxPicture[U(c.picture)].Show(
            &box, CRect(0, 0, d->m_BoxPicture[U(c.picture)].m_Width, d->m_BoxPicture[U(c.picture)].m_Height));
        int same = 0;
        for (int y = 0; y < 80; y += 4)
            for (int x = 0; x < 100; x += 4)
                same += dc.GetPixel(128 + x, 85 + y) == box.GetPixel(x, y);
        EXPECT_EQ(same, 25 * 20) << c.left;
    }
    const int w = d->m_BoxPicture[4].m_Width, h = d->m_BoxPicture[4].m_Height;
    host.painted.clear();
    d->m_nBoneyardCount = 25;
    d->InvalidateBoneyard();
    EXPECT_EQ(host.painted, (std::vector<CRect>{CRect(120 + w / 2, 86 + h, 150 + w / 2, 110 + h)}));
    host.painted.clear();
    d->m_nBoneyardCount = 20;
    d->InvalidateBoneyard();
    EXPECT_EQ(host.painted.size(), 2u);
    EXPECT_EQ(host.painted[0], CRect(128, 85, 128 + w, 85 + h));
}

} // namespace
