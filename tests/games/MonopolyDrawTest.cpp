// The Monopoly table rendered offscreen: the pictures it loads (pawns by their shift, dice sets,
// the board content by language), the board, pawns, arrow, owner and build marks, the square card
// with its rent dot and buttons, the prompt box's buttons and composed texts, the wrapped text, the
// amount selector, the pager, the dice, the online turn clock and pause notice, what a watcher does
// not see, and a missing picture drawing nothing (PNGs only when MG_SHOT_DIR names a folder).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "games/monopoly/Monopoly.h"
#include "platform/DC.h"
#include "platform/System.h"
#include "platform/testkit/TestKit.h"
#include "tests/games/MonopolyFixture.h"
#include "tests/games/TablePixels.h"

namespace {
using monotest::MonopolyTable;
using monotest::MtU;

bool MdEndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The picture's opaque pixels, drawn at `at`, are on the table as the picture has them (at least half:
// a caption written over a button covers some).
bool MdShows(const CMemoryDC& dc, CPoint at, CPicture& picture) {
    if (picture.m_Width <= 0) return false;
    CMemoryDC a(picture.m_Width, picture.m_Height, kFelt), b(picture.m_Width, picture.m_Height, RGB(1, 2, 3));
    picture.Show(&a, CRect(0, 0, picture.m_Width, picture.m_Height));
    picture.Show(&b, CRect(0, 0, picture.m_Width, picture.m_Height));
    int opaque = 0, same = 0;
    for (int y = 1; y < picture.m_Height - 1; ++y)
        for (int x = 1; x < picture.m_Width - 1; ++x) {
            if (a.GetPixel(x, y) != b.GetPixel(x, y)) continue;
            ++opaque;
            if (dc.GetPixel(at.x + x, at.y + y) == a.GetPixel(x, y)) ++same;
        }
    return opaque > 0 && same * 2 >= opaque;
}

// A pixel of that colour inside the rectangle.
bool MdHasColour(const CDC& dc, const CRect& r, COLORREF c, int tolerance = 40) {
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            const COLORREF p = dc.GetPixel(x, y);
            if (std::abs(GetRValue(p) - GetRValue(c)) + std::abs(GetGValue(p) - GetGValue(c)) +
                    std::abs(GetBValue(p) - GetBValue(c)) <=
                tolerance)
                return true;
        }
    return false;
}

void MdSave(const CMemoryDC& dc, const std::string& name) {
    const char* dir = std::getenv("MG_SHOT_DIR");
    if (!dir || !*dir) return;
    platform::MakeDirectories(dir);
    EXPECT_TRUE(dc.SavePng(std::string(dir) + "/" + name));
}

class MonopolyDraw : public ::testing::Test {
protected:
    void SetUp() override { testkit::ResetAll(); }
    std::unique_ptr<CMemoryDC> Paint(CMonopoly& g) {
        auto dc = std::make_unique<CMemoryDC>(800, 600, kFelt);
        g.Draw(dc.get());
        return dc;
    }
};

// Every language that translates the squares gets the board printed in it; the English board is
// the one for a language without.
TEST_F(MonopolyDraw, TheBoardIsPrintedInTheTablesLanguage) {
    for (const char* language : {"Russian", "Japanese", "Arabic", "Nowhere"}) {
        SCOPED_TRACE(language);
        CMain::SetLanguage(language);
        MonopolyTable t;
        const std::string expected = std::string(language) == "Nowhere"
                                         ? "files/monopoly/board_content.jpg"
                                         : "files/monopoly/board_content_" + std::string(language) + ".jpg";
        EXPECT_TRUE(MdEndsWith(t->m_picBoardContent.m_File, expected)) << t->m_picBoardContent.m_File;
        EXPECT_EQ(t->m_picBoardContent.m_Width, 548);
        EXPECT_EQ(t->m_picBoardContent.m_Height, 480);
    }
    CMain::SetLanguage("English");
}

TEST_F(MonopolyDraw, ThePicturesLoadFromTheirFilesAndThePawnsFollowTheShift) {
    MonopolyTable t;
    CMonopoly& g = *t;
    struct Item {
        CPicture* pic;
        const char* file;
    };
    const Item items[] = {{&g.m_picBoard, "files/monopoly/board.gif"},
                          {&g.m_picBoardContent, "files/monopoly/board_content.jpg"},
                          {&g.m_picJailBars, "files/monopoly/prison_break_resh.gif"},
                          {&g.m_picPlus, "files/monopoly/plus.gif"},
                          {&g.m_picMinus, "files/monopoly/minus.gif"},
                          {&g.m_picArrow, "files/monopoly/arrow.gif"},
                          {&g.m_picGreenDot, "files/monopoly/green_dot.gif"},
                          {&g.m_picOkButton, "files/monopoly/button_ok.gif"},
                          {&g.m_picDarkButton, "files/monopoly/button_for_black.gif"},
                          {&g.m_picScroller, "files/monopoly/scrooler.jpg"},
                          {&g.m_picScrollerLine, "files/monopoly/scroolerline.jpg"},
                          {&g.m_picScrollerLeft, "files/monopoly/scrooler_l.gif"},
                          {&g.m_picScrollerRight, "files/monopoly/scrooler_r.gif"},
                          {&g.m_picPagePrev, "files/monopoly/scrooler_l.gif"},
                          {&g.m_picPageNext, "files/monopoly/scrooler_r.gif"},
                          {&g.m_picCheck, "files/monopoly/check.jpg"},
                          {&g.m_picReleaseCard, "files/monopoly/pr_card.jpg"},
                          {&g.m_picDie[6], "files/backgammon/dice/1/6.gif"},
                          {&g.m_picDieIdle[1], "files/backgammon/dice/1/_1.gif"}};
    for (const Item& i : items) {
        EXPECT_TRUE(MdEndsWith(i.pic->m_File, i.file)) << i.pic->m_File;
        EXPECT_GT(i.pic->m_Width, 0) << i.file;
    }
    // The board's content spans the squares; the selector's parts fit the layout's points.
    EXPECT_EQ(g.m_picBoardContent.m_Width, 548);
    EXPECT_EQ(g.m_picBoardContent.m_Height, 480);
    EXPECT_EQ(g.m_picOkButton.m_Width, 82);
    EXPECT_LE(g.m_ptScrollerLine.x + g.m_nSliderWidth + g.m_picScrollerLine.m_Width,
              g.m_ptScrollerRight.x + 2);
    // Shift 3: seats 1..4 take pawns 3, 4, 1, 2 and their colours.
    g.LoadPawnPictures(3);
    const int pawn[] = {0, 3, 4, 1, 2};
    // The colours follow the pawn pictures' hues: 1 red, 2 green, 3 yellow, 4 blue.
    const monopoly::SeatColour colour[] = {{}, {200, 200, 0}, {0, 170, 255}, {200, 0, 0}, {0, 180, 0}};
    for (int s = 1; s <= 4; ++s) {
        EXPECT_TRUE(
            MdEndsWith(g.m_picPawn[MtU(s)].m_File, "files/nssc/p" + std::to_string(pawn[s]) + ".gif"));
        EXPECT_EQ(g.m_picPanelPawn[MtU(s)].m_File, g.m_picPawn[MtU(s)].m_File);
        EXPECT_EQ(g.m_SeatColour[MtU(s)].r, colour[s].r);
        EXPECT_EQ(g.m_SeatColour[MtU(s)].b, colour[s].b);
    }
    g.LoadPawnPictures(9);
    EXPECT_EQ(g.m_nPawnShift, 1) << "another value counts as 1";
    g.LoadDicePictures(2);
    EXPECT_TRUE(MdEndsWith(g.m_picDie[3].m_File, "files/backgammon/dice/2/3.gif"));
    EXPECT_TRUE(MdEndsWith(g.m_picDieIdle[3].m_File, "files/backgammon/dice/2/_3.gif"));
    EXPECT_TRUE(testkit::Script().messageBoxes.empty()) << "no box for any picture";
}

TEST_F(MonopolyDraw, TheTableShowsBoardPawnsArrowMarksAndTheSquareCard) {
    MonopolyTable t;
    CMonopoly& g = *t;
    t.Give(1, {2, 3, 4});
    t.Give(2, {6});
    g.m_bMortgaged[6] = 1;
    g.UpdateBuildOptions();
    g.m_nSelectedSquare = 2;
    g.ComputeCapital(1);
    auto dcDc = Paint(g);
    CMemoryDC& dc = *dcDc;
    MdSave(dc, "monopoly-table.png");
    // The panel of the board picture, the brown band of Press on the printed board.
    EXPECT_NE(dc.GetPixel(700, 300), kFelt);
    EXPECT_TRUE(MdHasColour(dc, CRect(128, 352, 140, 360), RGB(140, 86, 52), 70));
    for (int s = 1; s <= 4; ++s) {
        const CPoint p = g.m_ptPawn[MtU(s)];
        EXPECT_TRUE(MdShows(dc, CPoint(p.x - 11, p.y - 11), g.m_picPawn[MtU(s)])) << s;
        const CPoint n = g.m_NamePos[MtU(s)];
        EXPECT_TRUE(MdShows(dc, CPoint(n.x - 30, n.y - 5), g.m_picPanelPawn[MtU(s)])) << s;
    }
    EXPECT_TRUE(MdShows(dc, g.m_ptSeatArrow[MtU(g.m_SeatOnTurn)], g.m_picArrow));
    // The plus marks of the complete group; an owner mark in the seat's colour, the bank's black.
    for (int q : {2, 3, 4}) {
        EXPECT_TRUE(g.m_bCanBuild[MtU(q)]);
        EXPECT_TRUE(MdShows(dc, g.m_pptPlusMark[MtU(q)], g.m_picPlus)) << q;
    }
    const auto markBox = [&](int q) {
        const CPoint p = g.m_pptOwnerMark[MtU(q)];
        return CRect(p.x, p.y, p.x + 9, p.y + 14);
    };
    const monopoly::SeatColour c1 = g.m_SeatColour[1], c2 = g.m_SeatColour[2];
    EXPECT_TRUE(MdHasColour(dc, markBox(3), RGB(c1.r, c1.g, c1.b), 60));
    EXPECT_TRUE(MdHasColour(dc, markBox(6), RGB(c2.r, c2.g, c2.b), 60));
    EXPECT_TRUE(MdHasColour(dc, markBox(11), RGB(0, 0, 0), 60));
    // The card: a rent dot on the current rent's row (the full group's rent, row 1).
    EXPECT_EQ(g.m_fRent[2], g.m_fRentTable[2][1]);
    EXPECT_TRUE(MdShows(dc, g.m_ptRentDot[1], g.m_picGreenDot));
    EXPECT_FALSE(MdShows(dc, g.m_ptRentDot[0], g.m_picGreenDot));
    // Seat 1's own square on its turn: Mortgage, Sell and Change; no Buy.
    g.m_SeatOnTurn = 1;
    auto ownDc = Paint(g);
    CMemoryDC& own = *ownDc;
    EXPECT_TRUE(MdShows(own, g.m_ptCardButton[1], g.m_picDarkButton));
    EXPECT_TRUE(MdShows(own, g.m_ptCardButton[2], g.m_picDarkButton));
    g.m_fMoney[1] = monopoly::Money{-1};
    auto debtDc = Paint(g);
    CMemoryDC& debt = *debtDc;
    EXPECT_FALSE(MdShows(debt, g.m_ptCardButton[3], g.m_picDarkButton)) << "no Change in debt";
    // A bankrupt seat has no pawns.
    g.m_bInGame[4] = 0;
    auto outDc = Paint(g);
    CMemoryDC& out = *outDc;
    EXPECT_FALSE(MdShows(out, CPoint(g.m_NamePos[4].x - 30, g.m_NamePos[4].y - 5), g.m_picPanelPawn[4]));
    // Nor an arrow, though the last bankrupt keeps the turn when the game ends.
    g.m_SeatOnTurn = 4;
    auto lastDc = Paint(g);
    EXPECT_FALSE(MdShows(*lastDc, g.m_ptSeatArrow[4], g.m_picArrow));
}

TEST_F(MonopolyDraw, TheCardWritesALightSeatColourDarkerAndTheBoardKeepsIt) {
    MonopolyTable t;
    CMonopoly& g = *t;
    const monopoly::SeatColour yellow = g.m_SeatColour[3];
    ASSERT_EQ(yellow.r, 200);
    ASSERT_EQ(yellow.g, 200);
    ASSERT_EQ(yellow.b, 0);
    t.Give(3, {6});
    g.m_nSelectedSquare = 2;
    auto dcDc = Paint(g);
    CMemoryDC& dc = *dcDc;
    MdSave(dc, "monopoly-card-ink.png");
    // The rent rows written in seat 3's colour: olive, not the pale yellow.
    for (int r = 5; r <= 10; ++r) {
        const CPoint p = g.m_ptCardRow[MtU(r)];
        const CRect row(p.x, p.y - 2, p.x + 160, p.y + 16);
        EXPECT_FALSE(MdHasColour(dc, row, RGB(200, 200, 0), 30)) << r;
        EXPECT_TRUE(MdHasColour(dc, row, RGB(118, 118, 0), 30)) << r;
    }
    // The darker colours are written as they are.
    const CPoint price = g.m_ptCardRow[1];
    EXPECT_TRUE(MdHasColour(dc, CRect(price.x, price.y - 2, price.x + 160, price.y + 16),
                            RGB(g.m_SeatColour[2].r, g.m_SeatColour[2].g, g.m_SeatColour[2].b), 30));
    const CPoint mark = g.m_pptOwnerMark[6];
    EXPECT_TRUE(MdHasColour(dc, CRect(mark.x, mark.y, mark.x + 9, mark.y + 14), RGB(200, 200, 0), 40));
}

TEST_F(MonopolyDraw, BeforeTheGameAndToAWatcherTheTableLeavesOutWhatIsNotTheirs) {
    MonopolyTable t;
    CMonopoly& g = *t;
    g.m_Prompt = {102, 2, 0};
    g.m_aPromptQueue = {{701, 0, 0}};
    g.m_nJailCardHolder = 1;
    g.m_SeatOnTurn = 1;
    const CPoint knob(g.m_ptScrollerLine.x, g.m_ptScrollerLine.y);
    auto allDc = Paint(g);
    CMemoryDC& all = *allDc;
    EXPECT_TRUE(MdShows(all, g.m_ptPromptYes, g.m_picOkButton));
    EXPECT_TRUE(MdShows(all, g.m_ptPromptNo, g.m_picOkButton));
    EXPECT_TRUE(MdShows(all, g.m_ptPagePrev, g.m_picPagePrev));
    g.m_aPromptQueue.clear();
    g.m_bAmountSelectorShown = 1;
    auto selectorDc = Paint(g);
    EXPECT_TRUE(MdShows(*selectorDc, knob, g.m_picScrollerLine));
    EXPECT_TRUE(MdShows(*selectorDc, g.m_ptScrollerLeft, g.m_picScrollerLeft));
    EXPECT_TRUE(MdShows(all, g.m_ptReleaseCard, g.m_picReleaseCard));
    g.m_Watching = true;
    auto watcherDc = Paint(g);
    CMemoryDC& watcher = *watcherDc;
    EXPECT_FALSE(MdShows(watcher, g.m_ptPromptYes, g.m_picOkButton));
    EXPECT_FALSE(MdShows(watcher, knob, g.m_picScrollerLine));
    EXPECT_TRUE(MdShows(watcher, g.m_ptReleaseCard, g.m_picReleaseCard));
    g.m_Watching = false;
    g.m_Phase = 0;
    auto beforeDc = Paint(g);
    CMemoryDC& before = *beforeDc;
    EXPECT_FALSE(MdShows(before, g.m_ptPromptYes, g.m_picOkButton));
    EXPECT_FALSE(MdShows(before, g.m_ptSeatArrow[1], g.m_picArrow));
    EXPECT_TRUE(MdShows(before, CPoint(g.m_NamePos[1].x - 30, g.m_NamePos[1].y - 5), g.m_picPanelPawn[1]));
    // An offer shown while another seat is on turn has no buttons.
    g.m_Phase = 1;
    g.m_SeatOnTurn = 2;
    g.m_Prompt = {monopoly::kBuyOffer, 203, 25000};
    auto offerDc = Paint(g);
    CMemoryDC& offer = *offerDc;
    EXPECT_FALSE(MdShows(offer, g.m_ptPromptYes, g.m_picOkButton));
    EXPECT_TRUE(g.ComposePrompt().message.empty());
}

TEST_F(MonopolyDraw, TheDiceShowTheWalkingFacesWhileThePawnMovesAndAMissingPictureDrawsNothing) {
    MonopolyTable t;
    CMonopoly& g = *t;
    g.m_nDie1 = 3;
    g.m_nDie2 = 5;
    const auto at = [&](int d, CPicture& pic) {
        return CPoint(g.m_ptDie[MtU(d)].x - pic.m_Width / 2, g.m_ptDie[MtU(d)].y - pic.m_Height / 2);
    };
    auto idleDc = Paint(g);
    CMemoryDC& idle = *idleDc;
    EXPECT_TRUE(MdShows(idle, at(0, g.m_picDieIdle[3]), g.m_picDieIdle[3]));
    EXPECT_TRUE(MdShows(idle, at(1, g.m_picDieIdle[5]), g.m_picDieIdle[5]));
    g.m_nStepsToGo = 8;
    auto walkingDc = Paint(g);
    CMemoryDC& walking = *walkingDc;
    EXPECT_TRUE(MdShows(walking, at(0, g.m_picDie[3]), g.m_picDie[3]));
    // Without its pictures the table draws the rest.
    g.m_picBoard.FreePicture();
    g.m_picBoardContent.FreePicture();
    g.m_picDie[3].FreePicture();
    auto bareDc = Paint(g);
    CMemoryDC& bare = *bareDc;
    EXPECT_EQ(bare.GetPixel(300, 120), kFelt) << "no board";
    EXPECT_TRUE(MdShows(bare, at(1, g.m_picDie[5]), g.m_picDie[5]));
    EXPECT_TRUE(MdShows(bare, CPoint(g.m_NamePos[1].x - 30, g.m_NamePos[1].y - 5), g.m_picPanelPawn[1]));
}

TEST_F(MonopolyDraw, TheOnlineClockShowsTheCountdownAndThePauseBlinks) {
    MonopolyTable t;
    CMonopoly& g = *t;
    g.m_Online = true;
    g.m_TableCreator = false;
    g.m_SeatOnTurn = 1;
    g.m_TurnCountdown = 23;
    const CRect box(698, 463, 716, 478);
    auto mineDc = Paint(g);
    CMemoryDC& mine = *mineDc;
    EXPECT_TRUE(MdHasColour(mine, box, RGB(255, 255, 225), 6)) << "the countdown box";
    EXPECT_TRUE(MdShows(mine, CPoint(676, 462), g.m_ExtraTimeBitmap));
    g.m_ExtraTimeUsed = 1;
    EXPECT_FALSE(MdShows(*Paint(g), CPoint(676, 462), g.m_ExtraTimeBitmap));
    g.m_SeatOnTurn = 2;
    g.m_Pause = "Bob";
    const CRect pause(660, 466, 700, 478);
    g.m_TurnCountdown = 10;
    EXPECT_TRUE(MdHasColour(*Paint(g), pause, RGB(255, 255, 225), 6));
    g.m_TurnCountdown = 9;
    EXPECT_FALSE(MdHasColour(*Paint(g), pause, RGB(255, 255, 225), 6));
    // A host alone with computers gets no countdown.
    g.m_TableCreator = true;
    g.m_SeatOnTurn = 1;
    EXPECT_FALSE(MdHasColour(*Paint(g), box, RGB(255, 255, 225), 6));
}

TEST_F(MonopolyDraw, ThePromptTextsAreComposedAsTheirRowsSay) {
    MonopolyTable t;
    CMonopoly& g = *t;
    g.m_SeatOnTurn = 1;
    const std::string cur = CMain::Tr("{currency}");
    t.Give(2, {2});
    g.m_pnBuildings[2] = 0;
    g.m_nJailTurns[1] = 1;
    struct Row {
        monopoly::Prompt p;
        std::string message, first;
    };
    const Row rows[] = {
        {{102, 3, 0}, "Do you want to buy 'Copy center'?\nPrice : 110.00" + cur, "Yes"},
        {{101, 3, 0}, "You haven't got enough money to buy 'Copy center'!", ""},
        {{302, 3, 0}, "Do you want to sell a Shop from 'Copy center' for 25.00" + cur + "?", "Yes"},
        {{1301, 0, 10000}, "You had good luck you won : 100.00" + cur + "!", ""},
        {{1301, 0, 10001}, "You had great luck you won : 100.00" + cur + "!", ""},
        {{1601, 0, 1}, "You go to Jail for 1 turn!", ""},
        {{801, 128, 702},
         "You paid tax to 'Computer2' for staying at 'Water works':84.00" + cur + "!",
         ""},
        {{801, 402, 2},
         "You paid tax to 'Computer2' for staying at 'Press' with 3 Shops:" +
             FormatMoney(static_cast<float>(g.m_fRentTable[2][4].Value())) + cur + "!",
         ""},
        {{5102, 202, 15000}, "Computer2 wants to buy Press for 150.00" + cur, "Accept"},
        {{5301, 2, 102}, "Computer2 refused your offer for Press Mortgaged", ""},
        {{10701, 0, 0}, "You won from the LOTTO 100.00" + cur + "!", ""},
        {{10002, 0, 0}, "Pay 30.00" + cur + " or take another luck!", "Pay"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.p.code);
        g.m_Prompt = r.p;
        const CMonopoly::PromptTexts texts = g.ComposePrompt();
        EXPECT_EQ(texts.message, r.message);
        EXPECT_EQ(texts.first, r.first);
    }
    // The exchange's money parts: the offerer's money after the offered square.
    t.Give(1, {6});
    g.m_fOfferAmount = 50;
    g.m_Prompt = {6002, 6 * 100 + 2, 0};
    EXPECT_EQ(g.ComposePrompt().message,
              "Make an offer to Computer2 to change Cafe  and 50.00" + cur + " for Press .");
    g.m_fOfferAmount = 0.0005f;
    EXPECT_EQ(g.ComposePrompt().message, "Make an offer to Computer2 to change Cafe  for Press .");
    // No prompt: the debt notice only below -0.001 on seat 1's turn.
    g.m_Prompt = {};
    g.m_fMoney[1] = monopoly::Money{-1};
    EXPECT_EQ(g.ComposePrompt().message, "You have debts to pay off!\nYou can't throw dice! ");
    g.m_fMoney[1] = monopoly::Money{0};
    EXPECT_TRUE(g.ComposePrompt().message.empty());
}

TEST_F(MonopolyDraw, WrappedTextBreaksAtBlanksAndLineBreaksAndCentresItsLines) {
    MonopolyTable t;
    CMonopoly& g = *t;
    CMemoryDC dc(400, 200, kFelt);
    g.SelectFontHeight(&dc, 16);
    const int word = dc.GetTextExtent("Monopoly").cx;
    // Two words that fit together stay on one line; a line break starts the next.
    EXPECT_EQ(g.WrapLines(&dc, "a b", 200), (std::vector<std::string>{"a b"}));
    EXPECT_EQ(g.WrapLines(&dc, "ab\ncd", 200), (std::vector<std::string>{"ab", "cd"}));
    // A first word that does not fit leaves the first line empty and stands alone on its own.
    const std::vector<std::string> wide = g.WrapLines(&dc, "Monopoly x", word);
    ASSERT_EQ(wide.size(), 3u);
    EXPECT_EQ(wide[0], "");
    EXPECT_EQ(wide[1], "Monopoly");
    EXPECT_EQ(wide[2], "x");
    // At most ten lines.
    EXPECT_EQ(g.WrapLines(&dc, "a\nb\nc\nd\ne\nf\ng\nh\ni\nj\nk\nl", 200).size(), 10u);
    // Centred: the line's ink lies in the middle of the box.
    g.DrawWrappedText(&dc, "ab", CPoint(100, 20), 200, 16, 2);
    EXPECT_TRUE(Inked(dc, CRect(190, 20, 210, 40)));
    EXPECT_FALSE(Inked(dc, CRect(100, 20, 170, 40)));
    CMemoryDC none(400, 200, kFelt);
    g.DrawWrappedText(&none, "ab", CPoint(100, 20), 200, 16, 3);
    EXPECT_FALSE(Inked(none, CRect(0, 0, 400, 200))) << "another alignment draws nothing";
    // The pager reads page/queue + 1.
    g.m_SeatOnTurn = 1;
    g.m_Prompt = {701, 0, 0};
    g.m_aPromptQueue = {{701, 0, 0}, {701, 0, 0}, {701, 0, 0}};
    auto pagerDc = Paint(g);
    CMemoryDC& pager = *pagerDc;
    EXPECT_TRUE(MdShows(pager, g.m_ptPageNext, g.m_picPageNext));
    const int x = g.m_ptPagePrev.x + g.m_picPagePrev.m_Width;
    const CRect text(x + 2, g.m_ptPageNext.y + 5, g.m_ptPageNext.x - 2, g.m_ptPageNext.y + 20);
    EXPECT_TRUE(MdHasColour(pager, text, RGB(0, 0, 0), 90)) << "1/4 in black";
    MdSave(pager, "monopoly-prompt.png");
    g.m_aPromptQueue.clear();
    auto aloneDc = Paint(g);
    CMemoryDC& alone = *aloneDc;
    EXPECT_FALSE(MdShows(alone, g.m_ptPageNext, g.m_picPageNext)) << "no pager without a queue";
    EXPECT_FALSE(MdHasColour(alone, text, RGB(0, 0, 0), 90));
}

} // namespace
