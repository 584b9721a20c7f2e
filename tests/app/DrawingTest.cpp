// The shared table drawing: name plates, rating bars, chat balloons, arrows, the player panel and
// the table background, checked pixel by pixel on offscreen device contexts.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Main.h"
#include "platform/DC.h"
#include "platform/Profile.h"
#include "platform/System.h"
#include "platform/testkit/TestKit.h"

namespace {

constexpr COLORREF kFelt = RGB(0, 128, 0);
constexpr COLORREF kWood = RGB(129, 70, 10);
constexpr COLORREF kLightYellow = RGB(255, 255, 225);
constexpr COLORREF kDark = RGB(64, 64, 64);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGrey70 = RGB(70, 70, 70);

COLORREF Shadow(COLORREF c) {
    return RGB(GetRValue(c) * 77 / 100, GetGValue(c) * 77 / 100, GetBValue(c) * 77 / 100);
}

void Snapshot(const CMemoryDC& dc, const std::string& name) {
    dc.SavePng("/tmp/mg-drawing-" + name + ".png");
}

class Drawing : public ::testing::Test {
protected:
    void SetUp() override {
        main = std::make_unique<CMain>();
        main->CreateGdiObjects();
    }
    std::unique_ptr<CMain> main;
};

TEST_F(Drawing, NamePlateIsLightYellowInsideADarkAndAWhiteOutline) {
    CMemoryDC dc(160, 50, kFelt);
    main->SelectFontSize(&dc, -11);
    main->DrawNameBox(&dc, "Player", 20, 20);
    const CSize text = dc.GetTextExtent("Player");
    Snapshot(dc, "nameplate");
    const int x = 20, y = 20, midY = y + text.cy / 2;
    EXPECT_EQ(dc.GetPixel(x - 4, midY), kFelt);
    EXPECT_EQ(dc.GetPixel(x - 3, midY), kWhite);
    EXPECT_EQ(dc.GetPixel(x - 2, midY), kDark);
    EXPECT_EQ(dc.GetPixel(x - 1, midY), kLightYellow);
    EXPECT_EQ(dc.GetPixel(x + text.cx, midY), kLightYellow);
    EXPECT_EQ(dc.GetPixel(x + text.cx + 1, midY), kDark);
    EXPECT_EQ(dc.GetPixel(x + text.cx + 2, midY), kWhite);
    EXPECT_EQ(dc.GetPixel(x + text.cx + 3, midY), kFelt);
    EXPECT_EQ(dc.GetPixel(x + 2, y - 2), kWhite);
    EXPECT_EQ(dc.GetPixel(x + 2, y - 1), kDark);
    EXPECT_EQ(dc.GetPixel(x + 2, y + text.cy + 1), kWhite);
    EXPECT_EQ(dc.GetPixel(x + 2, y + text.cy), kDark);
    int inked = 0;
    for (int px = x; px < x + text.cx; ++px)
        for (int py = y; py < y + text.cy; ++py)
            inked += dc.GetPixel(px, py) != kLightYellow;
    EXPECT_GT(inked, 20) << "the text is drawn on the plate";
    EXPECT_EQ(dc.GetBrush().color, kLightYellow);
}

TEST_F(Drawing, SeatNamesSkipEmptySeats) {
    CMemoryDC dc(200, 100, kFelt);
    main->m_PlayerCount = 3;
    main->m_Name[1] = "Ann";
    main->m_Name[3] = "Bob";
    main->m_NamePos[1] = {20, 20};
    main->m_NamePos[2] = {20, 50};
    main->m_NamePos[3] = {20, 80};
    main->SelectFontSize(&dc, -11);
    main->DrawSeatNames(&dc);
    EXPECT_EQ(dc.GetPixel(17, 24), kWhite);
    EXPECT_EQ(dc.GetPixel(17, 54), kFelt);
    EXPECT_EQ(dc.GetPixel(17, 84), kWhite);
}

TEST_F(Drawing, RatingBarFillsHalfARatingOfGreenCappedAtAHundred) {
    struct Case {
        int rating;
        int green;
    } cases[] = {{0, 0}, {1, 0}, {51, 25}, {100, 50}, {250, 50}, {-40, 0}};
    for (const Case& c : cases) {
        CMemoryDC dc(100, 40, kFelt);
        main->m_PlayerCount = 1;
        main->m_Name[1] = "Ann";
        main->m_NamePos[1] = {20, 20};
        main->m_Rating[1] = c.rating;
        main->DrawRatingBars(&dc);
        if (c.rating == 51) Snapshot(dc, "ratingbar");
        int green = 0;
        for (int x = 0; x < 100; ++x)
            green += dc.GetPixel(x, 16) == kGreen;
        EXPECT_EQ(green, c.green) << "rating " << c.rating;
        EXPECT_EQ(dc.GetPixel(19 + c.green, 16), c.green == 50 ? kBlack : kRed) << "rating " << c.rating;
        EXPECT_EQ(dc.GetPixel(18, 16), kBlack);
        EXPECT_EQ(dc.GetPixel(30, 15), kBlack);
        EXPECT_EQ(dc.GetPixel(30, 17), kBlack);
        EXPECT_EQ(dc.GetPixel(30, 18), kFelt);
        EXPECT_EQ(dc.GetPixel(70, 16), kFelt);
        EXPECT_EQ(dc.GetPen().color, kBlack);
    }
}

TEST_F(Drawing, RatingBarsStayHiddenWhenRatingsAreOff) {
    CMemoryDC dc(100, 40, kFelt);
    main->m_PlayerCount = 1;
    main->m_Name[1] = "Ann";
    main->m_NamePos[1] = {20, 20};
    main->m_Rating[1] = 80;
    main->m_ShowRating = 0;
    main->DrawRatingBars(&dc);
    EXPECT_EQ(dc.GetPixel(30, 15), kFelt);
    EXPECT_EQ(dc.GetPixel(30, 16), kFelt);
}

TEST(BalloonLines, BreakAtTheFirstSpaceFromIndexTwentyFive) {
    EXPECT_EQ(CMain::BalloonLines(std::string(30, 'x')).size(), 1u);
    std::string text(60, 'a');
    text[10] = text[27] = text[45] = ' ';
    const auto lines = CMain::BalloonLines(text);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], text.substr(0, 27));
    EXPECT_EQ(lines[1], text.substr(28));
    // Four lines at most: the last one is never cut.
    std::string longText;
    for (int i = 0; i < 6; ++i)
        longText += std::string(26, char('a' + i)) + " ";
    const auto four = CMain::BalloonLines(longText);
    ASSERT_EQ(four.size(), 4u);
    EXPECT_EQ(four[3], std::string(26, 'd') + " " + std::string(26, 'e') + " " + std::string(26, 'f') + " ");
    // Characters, not bytes: 26 Cyrillic letters (52 bytes) then a space is cut at the space.
    std::string cyrillic;
    for (int i = 0; i < 26; ++i)
        cyrillic += "\xD0\xB4";
    const auto split = CMain::BalloonLines(cyrillic + " end");
    ASSERT_EQ(split.size(), 2u);
    EXPECT_EQ(split[1], "end");
    // 20 letters (40 bytes) and a space at character 20: no cut, the text is only 24 characters.
    EXPECT_EQ(CMain::BalloonLines(cyrillic.substr(0, 40) + " end").size(), 1u);
}

class Balloon : public Drawing {
protected:
    void SetUp() override {
        Drawing::SetUp();
        main->m_BalloonPos[2] = {40, 120};
    }
    // Draws the balloon of seat 2 with a black outline; returns its box width w.
    int Draw(CMemoryDC& dc, const std::string& text) {
        main->SelectFontSize(&dc, -11);
        dc.SelectPen(CPen(PS_SOLID, 1, kBlack));
        main->DrawTextLines(&dc, 2, text);
        int widest = 0;
        for (std::string line : CMain::BalloonLines(text)) {
            for (int i = 0; i < main->m_EmoticonCount; ++i)
                for (auto at = line.find(main->m_EmoticonCode[i]); at != std::string::npos;
                     at = line.find(main->m_EmoticonCode[i]))
                    line.replace(at, main->m_EmoticonCode[i].size(), "     ");
            widest = std::max(widest, dc.GetTextExtent(line).cx);
        }
        return widest + 14;
    }
    // ax, ay of the balloon: the anchor with 6 taken from y.
    static constexpr int ax = 40, ay = 114;
};

TEST_F(Balloon, ThreeLinesRiseFiftyFourUnitsAndTheTailEndsSevenBelow) {
    CMemoryDC dc(300, 160, kFelt);
    const std::string text = std::string(26, 'a') + " " + std::string(26, 'b') + " third";
    const int w = Draw(dc, text);
    Snapshot(dc, "balloon-three-lines");
    const int q = w / 4;
    EXPECT_EQ(dc.GetPixel(ax + 20, ay - 54), kBlack);
    EXPECT_EQ(dc.GetPixel(ax + 20, ay - 55), kFelt);
    EXPECT_EQ(dc.GetPixel(ax + 20, ay - 53), kLightYellow);
    EXPECT_EQ(dc.GetPixel(ax + 20, ay), kBlack);
    EXPECT_EQ(dc.GetPixel(ax + q - 1, ay + 7), kBlack);
    EXPECT_EQ(dc.GetPixel(ax + q - 1, ay + 8), kFelt);
    EXPECT_EQ(dc.GetPixel(ax + w + 1, ay - 27), kBlack);
    EXPECT_EQ(dc.GetPixel(ax + w + 2, ay - 27), kFelt);
}

TEST_F(Balloon, EmoticonCodesShowTheirPicturesInPlaceOfFiveBlanks) {
    ASSERT_EQ(main->m_EmoticonCount, 75);
    ASSERT_EQ(main->EmoticonPicture(0).m_Width, 14) << "the emoticons are generated";
    CMemoryDC dc(300, 160, kFelt);
    const int w = Draw(dc, ":)(beer)");
    Snapshot(dc, "balloon-emoticons");
    // Only codes: the balloon is as wide as ten blanks plus 14.
    EXPECT_EQ(w, dc.GetTextExtent("          ").cx + 14);
    EXPECT_EQ(dc.GetPixel(ax + w + 1, ay - 9), kBlack);
    const int lineTop = ay - 17;
    const int first = ax + 7 + 2, second = ax + 7 + dc.GetTextExtent("     ").cx + 2;
    auto differsFromPlate = [&](int left) {
        int count = 0;
        for (int x = left; x < left + 14; ++x)
            for (int y = lineTop + 1; y < lineTop + 15; ++y)
                count += dc.GetPixel(x, y) != kLightYellow;
        return count;
    };
    EXPECT_GT(differsFromPlate(first), 60);
    EXPECT_GT(differsFromPlate(second), 60);
    // The text itself shows blanks: nothing is drawn left of the first picture.
    EXPECT_EQ(dc.GetPixel(ax + 7, lineTop + 8), kLightYellow);

    CMemoryDC mixed(300, 160, kFelt);
    Draw(mixed, "Good game :D see you (beer) tomorrow (y) (wave) bye :)");
    Snapshot(mixed, "balloon-mixed");
}

TEST_F(Balloon, ACodeEndingPastCharacterOneNinetyEightGetsNoPicture) {
    for (int lead : {196, 197}) {
        CMemoryDC dc(1400, 160, kFelt);
        const std::string text = std::string(lead, 'i') + ":)";
        Draw(dc, text);
        const int left = ax + 7 + dc.GetTextExtent(std::string(lead, 'i')).cx + 2;
        const int lineTop = ay - 17;
        int count = 0;
        for (int x = left; x < left + 14; ++x)
            for (int y = lineTop + 1; y < lineTop + 15; ++y)
                count += dc.GetPixel(x, y) != kLightYellow;
        if (lead == 196) {
            EXPECT_GT(count, 60) << "the code ends at character 198";
        } else {
            EXPECT_EQ(count, 0) << "the code ends at character 199";
        }
    }
}

struct ArrowCase {
    int seat;
    int players;
    int entry;            // entry of m_ArrowPos the arrow is drawn at
    CPoint grey70, shade; // offsets of a pixel of the (70,70,70) polygon and of the shadow
};

TEST_F(Drawing, TurnArrowsPointAtTheSeatOnTurnWithAShadowOfTheTableUnderThem) {
    const ArrowCase cases[] = {
        {1, 4, 1, {13, 10}, {9, 5}},  {2, 4, 2, {10, 13}, {-3, 13}}, {3, 4, 3, {13, 15}, {14, -1}},
        {4, 4, 4, {18, 13}, {10, 2}}, {2, 2, 3, {13, 15}, {14, -1}},
    };
    CMemoryDC all(400, 300, kFelt);
    for (const ArrowCase& c : cases) {
        CMemoryDC dc(400, 300, kFelt);
        main->m_PlayerCount = c.players;
        for (int e = 1; e <= 4; ++e)
            main->m_ArrowPos[e] = {60 * e, 100};
        main->DrawTurnArrow(&dc, c.seat);
        if (c.players == 4) main->DrawTurnArrow(&all, c.seat);
        const CPoint at = main->m_ArrowPos[c.entry];
        EXPECT_EQ(dc.GetPixel(at.x + c.grey70.x, at.y + c.grey70.y), kGrey70) << "seat " << c.seat;
        EXPECT_EQ(dc.GetPixel(at.x + c.shade.x, at.y + c.shade.y), Shadow(kFelt)) << "seat " << c.seat;
        for (int e = 1; e <= 4; ++e)
            if (e != c.entry) {
                EXPECT_EQ(dc.GetPixel(60 * e + 13, 110), kFelt) << "seat " << c.seat << " entry " << e;
            }
    }
    Snapshot(all, "turn-arrows");
    CMemoryDC none(400, 300, kFelt);
    main->m_PlayerCount = 6;
    main->DrawTurnArrow(&none, 5);
    for (int e = 1; e <= 4; ++e)
        EXPECT_EQ(none.GetPixel(60 * e + 13, 110), kFelt);
}

TEST_F(Drawing, SmallArrowShadowTakesTheColourUnderItsTailAtAnyScale) {
    // Device pixels: felt left of x = 150, wood right of it. At scale 200 the logical point 100 lies
    // on the wood, though the device pixel 100 is felt.
    CMemoryDC dc(400, 100, kFelt);
    dc.FillSolidRect(CRect(150, 0, 400, 100), kWood);
    dc.SetMapMode(MM_ISOTROPIC);
    dc.SetWindowExt(100, 100);
    dc.SetViewportExt(200, 200);
    main->DrawArrowAt(&dc, 120, 20);
    Snapshot(dc, "small-arrow-scaled");
    int onWood = 0, onFelt = 0;
    for (int x = 0; x < 400; ++x)
        for (int y = 0; y < 100; ++y) {
            onWood += dc.GetPixel(x, y) == Shadow(kWood);
            onFelt += dc.GetPixel(x, y) == Shadow(kFelt);
        }
    EXPECT_GT(onWood, 20);
    EXPECT_EQ(onFelt, 0);
    EXPECT_EQ(dc.GetPixel(2 * 108 + 1, 2 * 27 + 1), kGrey70);

    CMemoryDC flat(100, 40, kFelt);
    main->DrawArrowAt(&flat, 50, 10);
    EXPECT_EQ(flat.GetPixel(31, 17), Shadow(kFelt));
    EXPECT_EQ(flat.GetPixel(38, 17), kGrey70);
    EXPECT_EQ(flat.GetPixel(37, 10), kFelt) << "the tip ends four units left of the point";
}

// ---- skin and background --------------------------------------------------------------------------

TEST(Skin, PanelPicturesAreLoadedOnlyForSkinOneInTheLargeLayout) {
    testkit::Facts().screenW = 1024;
    CMain m;
    m.m_Skin = "2";
    m.LoadInterfacePictures();
    EXPECT_EQ(m.m_SkinPicture.m_Width, 1024);
    EXPECT_EQ(m.m_SkinPicture.m_Height, 740);
    for (const auto& slot : m.m_PanelPicture)
        for (const CPicture& picture : slot)
            EXPECT_FALSE(picture.m_pPicture);

    m.m_Skin = "1";
    m.LoadInterfacePictures();
    EXPECT_EQ(m.m_SkinPicture.m_Width, 1024);
    for (const auto& slot : m.m_PanelPicture)
        for (const CPicture& picture : slot)
            EXPECT_TRUE(picture.m_pPicture);

    CMain narrow;
    testkit::Facts().screenW = 1023;
    narrow.m_Skin = "1";
    narrow.LoadInterfacePictures();
    EXPECT_TRUE(narrow.m_SkinPicture.m_pPicture);
    EXPECT_FALSE(narrow.m_PanelPicture[0][0].m_pPicture);
}

TEST(Skin, ASkinWithoutAPictureFallsBackToSkinOneAndKeepsTheSetting) {
    for (const char* name : {"42", "../1"}) {
        platform::WriteProfileString("Options", "skin", name);
        CMain m;
        m.LoadSkin();
        EXPECT_EQ(m.m_Skin, "1") << name;
        EXPECT_EQ(platform::GetProfileString("Options", "skin", ""), name);
        EXPECT_EQ(m.m_Title, "Morvanti Games 5.34");
        EXPECT_FALSE(m.m_HandCursor.IsNull());
        for (int f : m.m_PanelFrame)
            EXPECT_EQ(f, -1);
    }
}

TEST(Skin, DefaultSkinDrawsTheTableInItsThreeColours) {
    platform::WriteProfileString("Options", "skin", "default");
    testkit::Facts().screenW = 800;
    CMain m;
    m.LoadSkin();
    ASSERT_EQ(m.m_Skin, "default");
    CMemoryDC dc(1024, 740, kWhite);
    m.DrawTableBackground(&dc);
    Snapshot(dc, "background-default");
    EXPECT_EQ(dc.GetPixel(400, 250), kFelt);
    EXPECT_EQ(dc.GetPixel(10, 250), kBlack) << "the felt's outline";
    EXPECT_EQ(dc.GetPixel(4, 250), kWood);
    EXPECT_EQ(dc.GetPixel(900, 400), RGB(110, 100, 14));
    EXPECT_EQ(dc.GetPixel(400, 560), RGB(71, 65, 9)) << "the table's shadow";
    EXPECT_EQ(dc.GetPixel(400, 525), kWood) << "the front edge";
    EXPECT_EQ(dc.GetPixel(40, 600), kWood) << "a leg";
    EXPECT_EQ(dc.GetPixel(0, 0), RGB(64, 35, 5)) << "the frame's outline";
    EXPECT_EQ(platform::GetProfileInt("Options", "ekran", -7), -7) << "the drawn table writes no layout";
}

TEST(Skin, PictureSkinShowsThePanelFramesOfTheirVariantsOnWideScreens) {
    testkit::Facts().screenW = 1024;
    CMain m;
    m.LoadSkin();
    ASSERT_EQ(m.m_Skin, "1");
    CMemoryDC bare(1024, 740, kWhite);
    m.DrawTableBackground(&bare);
    m.m_PanelFrame = {0, 1, 2, -1, 2};
    CMemoryDC dc(1024, 740, kWhite);
    m.DrawTableBackground(&dc);
    Snapshot(dc, "background-skin1-panels");
    EXPECT_EQ(platform::GetProfileInt("Options", "ekran", -7), -7);
    EXPECT_EQ(dc.GetPixel(400, 250), bare.GetPixel(400, 250));
    EXPECT_NE(dc.GetPixel(70, 640), bare.GetPixel(70, 640)) << "slot 0, neutral";
    EXPECT_NE(dc.GetPixel(230, 640), bare.GetPixel(230, 640)) << "slot 1, man";
    EXPECT_NE(dc.GetPixel(390, 640), bare.GetPixel(390, 640)) << "slot 2, woman";
    EXPECT_EQ(dc.GetPixel(900, 250), bare.GetPixel(900, 250)) << "slot 3 has no frame";
    EXPECT_NE(dc.GetPixel(900, 90), bare.GetPixel(900, 90)) << "slot 4, woman";
    EXPECT_EQ(m.m_PanelPicture[1][1].m_Left, 149);
    EXPECT_EQ(m.m_PanelPicture[3][0].m_Top, 176);
    // The framed variants leave the table rail as it is.
    EXPECT_EQ(dc.GetPixel(780, 100), bare.GetPixel(780, 100));
}

TEST(Skin, NarrowScreenSwitchesToTheSmallLayoutOnce) {
    struct Case {
        int width;
        int ekran; // -1: not set
        int written;
    } cases[] = {{800, 0, 1}, {800, 2, 1}, {800, -1, 1}, {1023, 0, 0}, {1280, -1, -1}};
    for (const Case& c : cases) {
        testkit::TempSettings settings;
        if (c.ekran >= 0) platform::WriteProfileInt("Options", "ekran", c.ekran);
        testkit::Facts().screenW = 1280;
        CMain m;
        m.LoadSkin();
        m.m_PanelFrame = {0, 0, 0, 0, 0};
        testkit::Facts().screenW = c.width;
        CMemoryDC dc(1024, 740, kWhite);
        m.DrawTableBackground(&dc);
        EXPECT_EQ(platform::GetProfileInt("Options", "ekran", -1), c.written) << c.width << " " << c.ekran;
        CMemoryDC bare(1024, 740, kWhite);
        m.m_SkinPicture.Show(&bare, CRect(0, 0, 1024, 740));
        const bool panels = dc.GetPixel(70, 640) != bare.GetPixel(70, 640);
        EXPECT_EQ(panels, c.width >= 1023) << c.width << " " << c.ekran;
    }
}

// ---- player information panel ---------------------------------------------------------------------

class PlayerPanel : public ::testing::Test {
protected:
    void SetUp() override {
        assets = platform::ProgramFolder();
        std::string picture;
        ASSERT_TRUE(platform::ReadFile(assets + "files/no_img1.gif", picture));
        folder.Write("cache/_Ivan.gif", picture);
        platform::SetProgramFolder(folder.path());
        platform::SetDownloadFolder(folder.path() + "cache/");
        main = std::make_unique<CMain>();
        main->m_FramePicture.Load(assets + "files/frame.gif");
        for (int i = 0; i < 3; ++i)
            main->m_InfoPicture[i].Load(assets + "files/user_information_0" + std::to_string(i + 1) + ".gif");
        main->m_PlayerCount = 4;
        for (int s = 1; s <= 4; ++s)
            main->m_NamePos[s] = {40 + 200 * (s - 1), 300};
        main->m_Name[2] = "Ivan";
        main->m_InfoName[2] = "Ivan Petrov";
        main->m_InfoCountry[2] = "Bulgaria";
        main->m_InfoSex[2] = 1;
        main->m_InfoAge[2] = "0";
        main->m_Rating[2] = 1234;
        main->m_InfoFunMoney[2] = "55.00";
    }
    void TearDown() override { platform::SetProgramFolder(assets); }
    std::string assets;
    testkit::TempDir folder;
    std::unique_ptr<CMain> main;
};

TEST_F(PlayerPanel, ShowsTheDownloadedPictureInItsFrameBesideEightLines) {
    main->m_ShowInfo[2] = true;
    CMemoryDC dc(900, 500, kFelt);
    main->DrawPlayerInfo(&dc, "Belot4");
    Snapshot(dc, "player-panel");
    const CPicture& picture = main->m_UserPicture[2];
    EXPECT_EQ(picture.m_File, folder.path() + "cache/_Ivan.gif");
    EXPECT_EQ(picture.m_Left, 240);
    EXPECT_EQ(picture.m_Top, 300);
    const int w1 = main->m_InfoPicture[0].m_Width;
    main->SelectFontSize(&dc, -11);
    int t = 0;
    for (const char* line : {"Name: Ivan Petrov", "Country: Bulgaria", "Rating: 1234", "Age: -", "Sex: Man"})
        t = std::max(t, dc.GetTextExtent(line).cx);
    EXPECT_EQ(main->m_InfoPicture[2].m_Left, 240 + 105 + w1 + t);
    EXPECT_NE(dc.GetPixel(236, 360), kFelt) << "the frame";
    EXPECT_NE(dc.GetPixel(290, 360), kFelt) << "the picture";
    EXPECT_NE(dc.GetPixel(240 + 105 + w1 + t / 2, 420), kFelt) << "the text panel";
    EXPECT_EQ(dc.GetPixel(40 + 50, 360), kFelt) << "seat 1 is the user";

    // The picture stays where it was while the file is the same.
    main->m_NamePos[2] = {10, 10};
    main->DrawPlayerInfo(&dc, "Poker");
    EXPECT_EQ(main->m_UserPicture[2].m_Left, 240);
}

TEST_F(PlayerPanel, SkipsComputersClosedPanelsAndPlacesPicturesForTheSmallLayout) {
    platform::WriteProfileInt("Options", "ekran", 1);
    main->m_Name[3] = "Computer3";
    main->m_ShowInfo[3] = true;
    main->m_ShowInfo[2] = true;
    main->m_NamePos[2] = {640, 400};
    CMemoryDC dc(900, 500, kFelt);
    main->DrawPlayerInfo(&dc, "Belot4");
    EXPECT_EQ(main->m_UserPicture[2].m_Left, 490);
    EXPECT_EQ(main->m_UserPicture[2].m_Top, 280);
    EXPECT_TRUE(main->m_UserPicture[3].m_File.empty());
}

TEST_F(PlayerPanel, ANameThatIsNoFileNameGetsTheNoPictureImage) {
    main->m_Name[2] = "../../Ivan";
    main->m_InfoSex[2] = 7;
    main->m_ShowInfo[2] = true;
    CMemoryDC dc(900, 500, kFelt);
    main->DrawPlayerInfo(&dc, "Belot4");
    EXPECT_EQ(main->m_UserPicture[2].m_File, folder.path() + "files/no_img7.gif");
    EXPECT_EQ(main->m_InfoSex[2], 0) << "an unknown sex code is normalised";
    EXPECT_FALSE(platform::FileExists(folder.path() + "Ivan.gif"));
}

} // namespace
