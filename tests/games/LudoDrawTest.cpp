// The Ludo table's pictures and paint, rendered offscreen and compared with the pictures themselves:
// the board colours and the pieces that follow them, the squares of the board under the table's
// points, the dragged piece on top, the target stars, the die of the seat on turn, the online
// countdown and pause, and a missing picture (written as PNGs only when MG_SHOT_DIR names a folder).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "games/nssc/NSSC.h"
#include "platform/DC.h"
#include "platform/System.h"
#include "platform/testkit/TestKit.h"
#include "tests/games/LudoTableFixture.h"
#include "tests/games/TablePixels.h"

namespace {
using ludotest::LudoTable;
using namespace nssc;
using table::U;

bool LudoEndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The opaque pixels of a picture's inner part (`inset` from its edges) drawn with its top-left corner
// at `at`: what a transparent pixel lets through is the table's.
bool LudoShows(const CMemoryDC& dc, CPoint at, CPicture& picture, int inset = 5) {
    if (picture.m_Width <= 0) return false;
    CMemoryDC onFelt(picture.m_Width, picture.m_Height, kFelt);
    CMemoryDC onBlack(picture.m_Width, picture.m_Height, RGB(1, 2, 3));
    picture.Show(&onFelt, CRect(0, 0, picture.m_Width, picture.m_Height));
    picture.Show(&onBlack, CRect(0, 0, picture.m_Width, picture.m_Height));
    int opaque = 0;
    for (int y = inset; y < picture.m_Height - inset; ++y)
        for (int x = inset; x < picture.m_Width - inset; ++x) {
            if (onFelt.GetPixel(x, y) != onBlack.GetPixel(x, y)) continue;
            ++opaque;
            if (dc.GetPixel(at.x + x, at.y + y) != onFelt.GetPixel(x, y)) return false;
        }
    return opaque > 0;
}

bool LudoPieceShows(const CMemoryDC& dc, CPoint centre, CPicture& picture) {
    return LudoShows(dc, CPoint(centre.x - 11, centre.y - 11), picture);
}

// The rough colour of a pixel by its hue: 1 red, 2 green, 3 yellow, 4 blue, 0 a pale one (a plain
// square), -1 anything else (an edge).
int LudoHue(COLORREF c) {
    const double r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
    const double hi = std::max({r, g, b}), lo = std::min({r, g, b});
    if (hi <= 0 || (hi - lo) / hi < 0.18) return hi > 180 ? 0 : -1;
    double h = 0;
    if (hi == r)
        h = 60 * (g - b) / (hi - lo);
    else if (hi == g)
        h = 120 + 60 * (b - r) / (hi - lo);
    else
        h = 240 + 60 * (r - g) / (hi - lo);
    if (h < 0) h += 360;
    if (h < 20 || h > 330) return 1;
    if (h >= 32 && h <= 70) return 3;
    if (h >= 90 && h <= 170) return 2;
    if (h >= 190 && h <= 260) return 4;
    return -1;
}

void SaveLudoShot(const CMemoryDC& dc, const std::string& name) {
    const char* dir = std::getenv("MG_SHOT_DIR");
    if (!dir || !*dir) return;
    platform::MakeDirectories(dir);
    EXPECT_TRUE(dc.SavePng(std::string(dir) + "/" + name));
}

class LudoDraw : public ::testing::Test {
protected:
    void SetUp() override { testkit::ResetAll(); }
};

TEST_F(LudoDraw, EachBoardColourLoadsItsBoardAndThePiecesFollowInColourOrder) {
    LudoTable t;
    CNSSC& g = *t.game;
    for (int c = 1; c <= kPlayers; ++c) {
        SCOPED_TRACE(c);
        g.LoadPictures(c);
        EXPECT_EQ(g.m_boardColour, c);
        EXPECT_TRUE(LudoEndsWith(g.m_boardPic.m_File, "files/nssc/board" + std::to_string(c) + ".gif"));
        EXPECT_GT(g.m_boardPic.m_Width, 400);
        for (int p = 1; p <= kPlayers; ++p)
            for (int k = 1; k <= kPieces; ++k) {
                const int colour = (c + p - 2) % kPlayers + 1;
                EXPECT_TRUE(
                    LudoEndsWith(g.m_piecePic[p][k].m_File, "files/nssc/p" + std::to_string(colour) + ".gif"))
                    << p << " " << k << " " << g.m_piecePic[p][k].m_File;
                EXPECT_EQ(g.m_piecePic[p][k].m_Width, 22);
                EXPECT_EQ(g.m_piecePic[p][k].m_Height, 22);
            }
    }
    // Board colour 3: players 1..4 get p3, p4, p1, p2.
    g.LoadPictures(3);
    const char* want[] = {"", "p3.gif", "p4.gif", "p1.gif", "p2.gif"};
    for (int p = 1; p <= kPlayers; ++p)
        EXPECT_TRUE(LudoEndsWith(g.m_piecePic[p][1].m_File, want[p])) << p;
    EXPECT_TRUE(LudoEndsWith(g.m_starPic.m_File, "files/nssc/star.gif"));
    EXPECT_GT(g.m_starPic.m_Width, 0);
    EXPECT_TRUE(LudoEndsWith(g.m_dicePic[6].m_File, "files/backgammon/dice/1/6.gif"));
    EXPECT_TRUE(LudoEndsWith(g.m_diceUsedPic[1].m_File, "files/backgammon/dice/1/_1.gif"));
    EXPECT_TRUE(g.m_dicePic[0].m_File.empty()) << "no face 0";
    EXPECT_TRUE(testkit::Script().messageBoxes.empty());
}

TEST_F(LudoDraw, TheBoardsSquaresLieUnderTheTablesPointsInTheSeatsColours) {
    LudoTable t;
    CNSSC& g = *t.game;
    for (int c = 1; c <= kPlayers; ++c) {
        SCOPED_TRACE("board " + std::to_string(c));
        g.LoadPictures(c);
        // The board alone, where the table draws it.
        CMemoryDC dc(800, 600, kFelt);
        g.m_boardPic.Show(&dc, CRect(150, 16, 150 + g.m_boardPic.m_Width, 16 + g.m_boardPic.m_Height));
        for (int p = 1; p <= kPlayers; ++p) {
            const int colour = (c + p - 2) % kPlayers + 1;
            // Beside the start square's white ring, along the square.
            const CPoint start = g.m_trackPoint[U(StartSquare(p))];
            const CPoint inside = p % 2 == 1 ? CPoint(start.x, start.y + 14) : CPoint(start.x + 14, start.y);
            EXPECT_EQ(LudoHue(dc.GetPixel(inside.x, inside.y)), colour) << "start square of " << p;
            for (int j = 1; j <= 5; ++j) {
                const CPoint at = g.m_homePoint[p][j];
                EXPECT_EQ(LudoHue(dc.GetPixel(at.x, at.y)), colour) << "home " << p << " " << j;
            }
            for (int s = 6; s <= 9; ++s) {
                const CPoint at = g.m_homePoint[p][s];
                EXPECT_EQ(LudoHue(dc.GetPixel(at.x, at.y)), colour) << "finish " << p << " " << s;
            }
            for (int k = 1; k <= kPieces; ++k) {
                const CPoint at = g.m_yardPoint[p][k];
                EXPECT_EQ(LudoHue(dc.GetPixel(at.x, at.y)), colour) << "yard " << p << " " << k;
            }
        }
        // Every other track square is a light square whose edge lies within a piece's reach; a last
        // square bears its player's arrow into the home column.
        for (int x = 0; x < kTrack; ++x) {
            if (x % 14 == 0) continue;
            const CPoint at = g.m_trackPoint[U(x)];
            const int arrow = x % 14 == 13 ? (c + (x + 1) / 14 % kPlayers + 1 - 2) % kPlayers + 1 : 0;
            EXPECT_EQ(LudoHue(dc.GetPixel(at.x, at.y)), arrow) << "square " << x;
            bool edge = false;
            for (int d = 11; d <= 22 && !edge; ++d)
                edge = LudoHue(dc.GetPixel(at.x + d, at.y)) != 0 || LudoHue(dc.GetPixel(at.x, at.y + d)) != 0;
            EXPECT_TRUE(edge) << "square " << x << " ends near its piece";
        }
        if (c == 1) SaveLudoShot(dc, "ludo-board1.png");
    }
}

TEST_F(LudoDraw, TheDraggedPieceIsDrawnOnceOnTopAtThePointer) {
    LudoTable t;
    CNSSC& g = *t.game;
    t.Put(2, 1, 3); // another player's piece under the pointer
    t.Throw(6);
    const CPoint yard = g.m_yardPoint[1][1];
    g.OnLButtonDown(&t.host, yard);
    ASSERT_EQ(g.m_draggedPiece, 1);
    const CPoint over = g.m_trackPoint[3];
    g.OnMouseMove(&t.host, over);
    CMemoryDC dc(800, 600, kFelt);
    g.Draw(&dc);
    SaveLudoShot(dc, "ludo-drag.png");
    EXPECT_TRUE(LudoPieceShows(dc, over, g.m_piecePic[1][1])) << "above the other piece";
    EXPECT_FALSE(LudoPieceShows(dc, over, g.m_piecePic[2][1]));
    EXPECT_FALSE(LudoPieceShows(dc, yard, g.m_piecePic[1][1])) << "not in its yard place as well";
    EXPECT_TRUE(LudoPieceShows(dc, g.m_yardPoint[1][2], g.m_piecePic[1][2]));
    // Let go: back in the yard.
    g.OnLButtonUp(&t.host, CPoint(0, 0));
    CMemoryDC back(800, 600, kFelt);
    g.Draw(&back);
    EXPECT_TRUE(LudoPieceShows(back, yard, g.m_piecePic[1][1]));
    EXPECT_TRUE(LudoPieceShows(back, over, g.m_piecePic[2][1]));
}

TEST_F(LudoDraw, TheTargetStarMarksTheSquareTheHomeSquareOrEachFreeFinishSlot) {
    struct Case {
        const char* what;
        int code, die;
        std::vector<int> starred;   // codes of player 1 marked
        std::vector<int> unstarred; // codes of player 1 left bare
    };
    const Case cases[] = {
        {"out of the yard", YardCode(1, 1), 6, {0}, {6}},
        {"along the track", 20, 5, {25}, {20}},
        {"into the home column", 52, 6, {113}, {0}},
        {"up the home column", 111, 2, {113}, {116}},
        {"finishing, slots 6 and 8 taken", 115, 1, {117, 119}, {116, 118}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LudoTable t;
        CNSSC& g = *t.game;
        t.Put(1, 1, c.code);
        t.Put(1, 2, 116);
        t.Put(1, 3, 118);
        t.Throw(c.die);
        g.OnLButtonDown(&t.host, t.PieceAt(1, 1));
        ASSERT_EQ(g.m_draggedPiece, 1);
        // The piece held away from every mark.
        g.OnMouseMove(&t.host, CPoint(60, 300));
        CMemoryDC dc(800, 600, kFelt);
        g.Draw(&dc);
        if (c.code == 115) SaveLudoShot(dc, "ludo-finish-stars.png");
        for (int code : c.starred) {
            const CPoint at = t.Square(code);
            EXPECT_TRUE(LudoShows(dc, CPoint(at.x - 10, at.y - 10), g.m_starPic, 4)) << code;
        }
        for (int code : c.unstarred) {
            const CPoint at = t.Square(code);
            EXPECT_FALSE(LudoShows(dc, CPoint(at.x - 10, at.y - 10), g.m_starPic, 4)) << code;
        }
        if (c.code == 115) {
            EXPECT_TRUE(LudoPieceShows(dc, t.Square(116), g.m_piecePic[1][2]))
                << "a finished piece stays uncovered";
        }
    }
}

TEST_F(LudoDraw, TheDieOfTheSeatOnTurnShowsTheThrowWaitingOrUsed) {
    LudoTable t;
    CNSSC& g = *t.game;
    g.m_SeatOnTurn = 0;
    CMemoryDC none(800, 600, kFelt);
    g.Draw(&none);
    g.m_SeatOnTurn = 3;
    t.Throw(4);
    CMemoryDC waiting(800, 600, kFelt);
    g.Draw(&waiting);
    EXPECT_TRUE(LudoShows(waiting, CPoint(288, 88), g.m_dicePic[4], 0));
    // Nothing of the die outside (288, 88)-(312, 112).
    CRect changed(800, 600, 0, 0);
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            if (waiting.GetPixel(x, y) != none.GetPixel(x, y)) {
                changed.left = std::min(changed.left, x);
                changed.top = std::min(changed.top, y);
                changed.right = std::max(changed.right, x + 1);
                changed.bottom = std::max(changed.bottom, y + 1);
            }
    EXPECT_GE(changed.left, 288);
    EXPECT_GE(changed.top, 88);
    EXPECT_LE(changed.right, 312);
    EXPECT_LE(changed.bottom, 112);
    t.Throw(0);
    CMemoryDC used(800, 600, kFelt);
    g.Draw(&used);
    EXPECT_TRUE(LudoShows(used, CPoint(288, 88), g.m_diceUsedPic[4], 0)) << "the used face of the last throw";
    EXPECT_FALSE(LudoShows(used, CPoint(288, 88), g.m_dicePic[4], 0));
    // A new game: the starter's used 6.
    g.ResetForNewGame();
    CMemoryDC fresh(800, 600, kFelt);
    g.Draw(&fresh);
    const CPoint d = g.m_dicePoint[U(g.m_SeatOnTurn)];
    EXPECT_TRUE(LudoShows(fresh, CPoint(d.x - 12, d.y - 12), g.m_diceUsedPic[6], 0));
}

TEST_F(LudoDraw, TheCountdownAndPauseShowForTheirSeatsOnline) {
    LudoTable t;
    CNSSC& g = *t.game;
    g.m_bLocal = false;
    g.m_Online = true;
    g.m_TableCreator = true;
    g.m_TurnCountdown = 15;
    const CRect clock(704, 489, 712, 499), button(679, 487, 693, 501), notice(652, 489, 672, 499);
    struct Case {
        const char* what;
        int seat;
        bool person, watching, used;
        int countdown;
        std::string pause;
        bool clock, button, notice;
    };
    const Case cases[] = {
        {"a host among computers", 1, false, false, false, 15, "", false, false, false},
        {"a person at seat 3", 1, true, false, false, 15, "", true, true, false},
        {"the pause used", 1, true, false, true, 15, "", true, false, false},
        {"another seat's pause, odd second", 2, true, false, false, 9, "Ann", false, false, false},
        {"another seat's pause, even second", 2, true, false, false, 8, "Ann", false, false, true},
        {"a watcher: no countdown", 1, true, true, false, 8, "", false, false, false},
        {"a watcher: no pause text", 2, true, true, false, 8, "Ann", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g.m_SeatOnTurn = c.seat;
        g.m_SeatPerson[3] = c.person;
        g.m_Watching = c.watching;
        g.m_ExtraTimeUsed = c.used ? 1 : 0;
        g.m_TurnCountdown = c.countdown;
        g.m_Pause = c.pause;
        CMemoryDC dc(800, 600, kFelt);
        g.Draw(&dc);
        // The notice text, long as it is, reaches over the other two places; it never shows with them.
        if (c.seat == 1) {
            EXPECT_EQ(Inked(dc, clock), c.clock);
            EXPECT_EQ(Inked(dc, button), c.button);
        }
        EXPECT_EQ(Inked(dc, notice), c.notice);
    }
    // Locally nothing of it.
    g.m_Online = false;
    g.m_Watching = false;
    g.m_SeatOnTurn = 1;
    CMemoryDC local(800, 600, kFelt);
    g.Draw(&local);
    EXPECT_FALSE(Inked(local, CRect(650, 487, 740, 505)));
}

TEST_F(LudoDraw, AMissingPictureDrawsNothingAndSaysNothing) {
    testkit::TempDir folder;
    const std::string built = platform::ProgramFolder();
    platform::MakeDirectories(folder.path() + "files/nssc");
    // The pieces only: no board, no star, no dice.
    for (int c = 1; c <= kPlayers; ++c)
        std::filesystem::create_symlink(built + "files/nssc/p" + std::to_string(c) + ".gif",
                                        folder.path() + "files/nssc/p" + std::to_string(c) + ".gif");
    platform::SetProgramFolder(folder.path());
    {
        LudoTable t;
        CNSSC& g = *t.game;
        EXPECT_EQ(g.m_boardPic.m_Width, 0);
        EXPECT_EQ(g.m_starPic.m_Width, 0);
        EXPECT_EQ(g.m_dicePic[6].m_Width, 0);
        t.Put(1, 1, 115);
        t.Throw(1);
        g.OnLButtonDown(&t.host, t.PieceAt(1, 1));
        EXPECT_EQ(g.m_targetCode, 116);
        CMemoryDC dc(800, 600, kFelt);
        g.Draw(&dc);
        EXPECT_FALSE(Inked(dc, CRect(250, 150, 330, 200))) << "no board";
        EXPECT_FALSE(Inked(dc, CRect(488, 388, 512, 412))) << "no die";
        EXPECT_FALSE(Inked(dc, CRect(405, 225, 450, 295))) << "no stars";
        EXPECT_TRUE(LudoPieceShows(dc, g.m_yardPoint[1][2], g.m_piecePic[1][2])) << "the pieces still are";
    }
    platform::SetProgramFolder("");
    EXPECT_TRUE(testkit::Script().messageBoxes.empty());
    EXPECT_TRUE(testkit::Script().opened.empty());
}

} // namespace
