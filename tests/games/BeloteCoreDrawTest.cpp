// Drawing the Belote table: what a repaint shows in each state, the labels, the turn clock, and a
// screenshot of a dealt table.
#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/Main.h"
#include "games/BeloteCoreFixture.h"
#include "platform/DC.h"
#include "platform/Profile.h"
#include "platform/System.h"
#include "platform/testkit/TestKit.h"
#include "support/Shots.h"
#include "view/PlenvoView.h"

namespace {

constexpr COLORREF kFill = RGB(3, 5, 7);

// The four-player table's points, as the game's set-up places them.
void PlaceFourPlayerTable(CBelot& g) {
    auto at = [&](int item) -> CPoint& { return g.m_ItemPos[static_cast<std::size_t>(item)]; };
    auto home = [&](int item) -> CPoint& { return g.m_HomePos[static_cast<std::size_t>(item)]; };
    for (int k = 1; k <= 8; ++k) {
        home(k) = CPoint(167 + 57 * (k - 1), 418);
        home(8 + k) = CPoint(710, 275 - 25 * (k - 1));
        home(16 + k) = CPoint(505 - 40 * (k - 1), 22);
        home(24 + k) = CPoint(22, 100 + 25 * (k - 1));
    }
    home(0) = CPoint(230, 180);
    const CPoint spots[4] = {{360, 270}, {435, 220}, {360, 170}, {285, 220}};
    const CPoint names[4] = {{360, 388}, {608, 259}, {360, 138}, {110, 259}};
    const CPoint texts[4] = {{340, 350}, {590, 230}, {340, 110}, {130, 230}};
    const CPoint belote[4] = {{330, 360}, {540, 230}, {330, 110}, {90, 230}};
    const CPoint announce[4][2] = {{{389, 363}, {446, 363}}, {{598, 230}, {656, 230}},
                                   {{389, 110}, {446, 110}}, {{148, 230}, {206, 230}}};
    for (int s = 1; s <= 4; ++s) {
        const auto u = static_cast<std::size_t>(s);
        home(32 + s) = spots[u - 1];
        g.m_NamePos[u] = names[u - 1];
        g.m_BalloonPos[u] = texts[u - 1];
        g.m_BeloteLabelPos[u] = belote[u - 1];
        g.m_AnnounceLabelPos[u] = {announce[u - 1][0], announce[u - 1][1]};
    }
    for (int i = 0; i <= 36; ++i) at(i) = home(i);
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Something other than the fill colour inside the rectangle.
bool InkedOnFill(const CDC& dc, const CRect& r) {
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (dc.GetPixel(x, y) != kFill) return true;
    return false;
}

class BeloteDraw : public BeloteCoreTest {
protected:
    void SetUp() override {
        BeloteCoreTest::SetUp();
        game->CreateGdiObjects();
        game->LoadCardImages(); // the generated sets of the program folder
        PlaceFourPlayerTable(*game);
        game->m_Name = {"", "Ivan", "Maria", "Petar", "Elena"};
    }
    // The table as Draw paints it, and a picture of it for comparing.
    std::string Render(const std::function<void(CDC&)>& after = {}) {
        CMemoryDC dc(800, 540, kFill);
        game->Draw(&dc);
        if (after) after(dc);
        const std::string path = dir.path() + "shot" + std::to_string(++shots) + ".png";
        EXPECT_TRUE(dc.SavePng(path));
        return ReadFile(path);
    }
    testkit::TempDir dir;
    int shots = 0;
};

TEST_F(BeloteDraw, UndealtCardsStayInTheDeckWhichShrinksAsItEmpties) {
    game->m_DealFirstPending = true;
    for (int i = 1; i <= 32; ++i) HandSlot(i) = 11 + (i - 1) % 8;
    const CPoint deck = game->m_HomePos[0];
    for (int i = 4; i <= 32; ++i) game->m_ItemPos[static_cast<std::size_t>(i)] = deck;
    const CRect above(deck.x - 2, deck.y - 4, deck.x + 55, deck.y); // only the upper backs reach here
    for (int layers : {1, 2, 3}) {
        game->m_DeckLayers = layers;
        CMemoryDC dc(800, 540, kFill);
        game->Draw(&dc);
        EXPECT_TRUE(InkedOnFill(dc, CRect(167 + 20, 418 + 30, 167 + 30, 418 + 40))) << "dealt slot 1";
        EXPECT_FALSE(InkedOnFill(dc, CRect(167 + 4 * 57 + 20, 418 + 30, 167 + 4 * 57 + 30, 418 + 40)))
            << "slot 5";
        EXPECT_TRUE(InkedOnFill(dc, CRect(deck.x + 20, deck.y + 30, deck.x + 30, deck.y + 40)));
        EXPECT_EQ(InkedOnFill(dc, CRect(above.left, deck.y - 2, above.right, deck.y)), layers >= 2) << layers;
        EXPECT_EQ(InkedOnFill(dc, CRect(above.left, deck.y - 4, above.right, deck.y - 2)), layers >= 3)
            << layers;
    }
    // Four players hide the deck once the whole deal is out; two players keep it to the end.
    game->m_DealFirstPending = false;
    game->m_Phase = 5;
    CMemoryDC four(800, 540, kFill);
    game->Draw(&four);
    EXPECT_FALSE(InkedOnFill(four, CRect(deck.x + 20, deck.y + 30, deck.x + 30, deck.y + 40)));
    game->m_PlayerCount = 2;
    CMemoryDC two(800, 540, kFill);
    game->Draw(&two);
    EXPECT_TRUE(InkedOnFill(two, CRect(deck.x + 20, deck.y + 30, deck.x + 30, deck.y + 40)));
    // A finished deal shows no cards at all.
    game->m_Phase = 6;
    CMemoryDC over(800, 540, kFill);
    game->Draw(&over);
    EXPECT_FALSE(InkedOnFill(over, CRect(167 + 20, 418 + 30, 167 + 30, 418 + 40)));
}

TEST_F(BeloteDraw, OnlySeatOneShowsItsFacesAndATournamentWatcherSeesBacks) {
    game->m_Phase = 5;
    Hand(1, {11});
    Hand(2, {12});
    game->DealPictures(false);
    auto faceOf = [&](int slot, CPicture* picture) {
        // The slot's rectangle as Draw paints it, against the picture alone at the same place.
        const CPoint p = game->m_ItemPos[static_cast<std::size_t>(slot)];
        const CRect r(p.x, p.y, p.x + game->m_CardWidth, p.y + game->m_CardHeight);
        CMemoryDC drawn(800, 540, kFill), alone(800, 540, kFill);
        game->Draw(&drawn);
        picture->Show(&alone, r);
        for (int y = r.top + 1; y < r.bottom - 1; y += 3)
            for (int x = r.left + 1; x < r.right - 1; x += 3)
                if (drawn.GetPixel(x, y) != alone.GetPixel(x, y)) return false;
        return true;
    };
    CPicture* back = &game->m_CardPicture[0];
    EXPECT_TRUE(faceOf(1, &game->m_CardPicture[1]));
    EXPECT_TRUE(faceOf(9, back));

    CPlenvoView view;
    game->m_pView = &view;
    game->m_Watching = true;
    EXPECT_TRUE(faceOf(1, &game->m_CardPicture[1]));
    view.m_TableOptions.tournament = true;
    EXPECT_TRUE(faceOf(1, back));
    game->m_pView = nullptr;
}

TEST_F(BeloteDraw, AnnouncementLabelsOfTheFirstTrick) {
    game->m_Phase = 5;
    game->m_FirstPlayer = 4;
    game->m_TableCard[1] = 103;
    game->m_SlotPicture[33] = &game->m_CardPicture[6];
    struct Case {
        const char* what;
        int first, second;
        bool shown0, shown1;
        int trick;
        std::vector<std::pair<int, int>> labels; // (label code, index) that must be drawn
    };
    const Case cases[] = {
        {"two runs of three", 1, 2, true, true, 0, {{107, 0}}},
        {"two runs of four", 11, 14, true, true, 0, {{116, 0}}},
        {"two fours", 34, 32, true, true, 0, {{137, 0}}},
        {"three and four", 1, 12, true, true, 0, {{101, 0}, {112, 1}}},
        {"four and a run", 33, 15, true, true, 0, {{133, 0}, {115, 1}}},
        {"only the first declared", 1, 2, true, false, 0, {{101, 0}}},
        {"none declared", 22, 0, false, false, 0, {}},
        {"after the first trick", 1, 12, true, true, 1, {}},
    };
    const std::string plain = Render();
    for (const Case& c : cases) {
        game->m_Announce[1] = {c.first, c.second};
        game->m_AnnounceShown[1] = {c.shown0, c.shown1};
        game->m_Trick = c.trick;
        const std::string drawn = Render();
        game->m_Announce[1] = {0, 0};
        const std::string expected = Render([&](CDC& dc) {
            for (const auto& [code, index] : c.labels) game->DrawBidLabel(&dc, 1, code, index);
        });
        EXPECT_EQ(drawn, expected) << c.what;
        if (!c.labels.empty()) {
            EXPECT_NE(drawn, plain) << c.what;
        }
        game->m_Trick = 0;
    }
    // A seat that has not played yet shows nothing.
    game->m_TableCard[1] = 0;
    game->m_Announce[1] = {1, 12};
    game->m_AnnounceShown[1] = {true, true};
    const std::string waiting = Render();
    game->m_Announce[1] = {0, 0};
    EXPECT_EQ(waiting, Render());
}

TEST_F(BeloteDraw, BeloteLabelsStayAndBidLabelsDoNot) {
    game->m_Phase = 5;
    game->m_Trick = 3;
    const std::string plain = Render();
    const std::string labelOnly = Render([&](CDC& dc) { game->DrawBidLabel(&dc, 3, 10, 0); });
    game->ShowBelote(3, nullptr, false);
    EXPECT_EQ(game->m_Belote[3][1], 1);
    const std::string withBelote = Render();
    EXPECT_EQ(withBelote, labelOnly);
    EXPECT_NE(withBelote, plain);
    // A bid label is drawn once, when the bid is made, and a repaint does not bring it back.
    game->m_Contract = 3;
    game->m_BidMade[2][3] = true;
    EXPECT_EQ(Render(), withBelote);
    // Codes without a label draw nothing.
    for (int code : {9, 11, 99, 100, 108, 117, 130, 138, -1})
        EXPECT_EQ(Render([&](CDC& dc) { game->DrawBidLabel(&dc, 1, code, 0); }), withBelote) << code;
    for (int code : {0, -5, 38, INT_MAX, INT_MIN})
        EXPECT_EQ(Render([&](CDC& dc) { game->ShowAnnouncement(1, code, 0, &dc, true); }), withBelote) << code;
    EXPECT_EQ(Render([&](CDC& dc) { game->DrawBidLabel(&dc, 5, 3, 0); }), withBelote);
    EXPECT_EQ(Render([&](CDC& dc) { game->DrawBidLabel(&dc, 1, 101, 2); }), withBelote);
}

TEST_F(BeloteDraw, TurnClockAndPauseLine) {
    struct Case {
        const char* what;
        bool host, remoteSeat2, watching;
        int phase, turn, bidder, passes, contract, countdown;
        std::string pausedBy;
        bool pauseUsed, clock, icon, pauseLine;
    };
    const Case cases[] = {
        {"player on turn", false, false, false, 5, 1, 1, 0, 3, 20, "", false, true, true, false},
        {"pause taken", false, false, false, 5, 1, 1, 0, 3, 20, "", true, true, false, false},
        {"host with computers only", true, false, false, 5, 1, 1, 0, 3, 20, "", false, false, false, false},
        {"host with a person", true, true, false, 5, 1, 1, 0, 3, 20, "", false, true, true, false},
        {"watcher", false, false, true, 5, 1, 1, 0, 3, 20, "", false, false, false, false},
        {"another seat on turn", false, false, false, 5, 2, 1, 0, 3, 20, "", false, false, false, false},
        {"own bidding box", false, false, false, 2, 2, 0, 1, 3, 20, "", false, true, false, false},
        {"bidding over", false, false, false, 2, 2, 0, 3, 3, 20, "", false, false, false, false},
        {"all passed", false, false, false, 2, 2, 0, 4, 0, 20, "", false, false, false, false},
        {"pause, even second", false, false, false, 5, 3, 1, 0, 3, 20, "P", false, false, false, true},
        {"pause, odd second", false, false, false, 5, 3, 1, 0, 3, 19, "P", false, false, false, false},
    };
    // The pause line's box ends left of the icon's right part, which ends left of the clock's box.
    CMemoryDC measure(10, 10);
    const int pauseRight = 630 + measure.GetTextExtent(CMain::Tr("Pause") + ": P").cx + 3;
    ASSERT_LT(pauseRight, 690);
    const CRect clock(701, 478, 712, 500), icon(pauseRight + 1, 479, 695, 497), pauseLine(626, 478, 660, 500);
    for (const Case& c : cases) {
        game->m_Online = true;
        game->m_TableCreator = c.host;
        game->m_SeatPerson[2] = c.remoteSeat2;
        game->m_Watching = c.watching;
        game->m_Phase = c.phase;
        game->m_SeatOnTurn = c.turn;
        game->m_Bidder = c.bidder;
        game->m_Passes = c.passes;
        game->m_Contract = c.contract;
        game->m_TurnCountdown = c.countdown;
        game->m_Pause = c.pausedBy;
        game->m_PauseUsed = c.pauseUsed;
        CMemoryDC dc(800, 540, kFill);
        game->DrawTurnClock(&dc);
        EXPECT_EQ(InkedOnFill(dc, clock), c.clock) << c.what;
        EXPECT_EQ(InkedOnFill(dc, icon), c.icon) << c.what;
        EXPECT_EQ(InkedOnFill(dc, pauseLine), c.pauseLine) << c.what;
    }
    // Not online: no clock at all.
    game->m_Online = false;
    game->m_Phase = 5;
    game->m_SeatOnTurn = 1;
    CMemoryDC dc(800, 540, kFill);
    game->DrawTurnClock(&dc);
    EXPECT_FALSE(InkedOnFill(dc, CRect(600, 470, 800, 505)));
}

TEST_F(BeloteDraw, LabelVoices) {
    testkit::TempDir folder;
    platform::MakeDirectories(folder.path() + "Sound/English/right");
    for (int n : {1, 11, 12, 13, 16, 17, 18, 24, 111}) folder.Write("Sound/English/" + std::to_string(n) + ".wav", "RIFF");
    folder.Write("Sound/English/right/12.wav", "RIFF");
    platform::SetProgramFolder(folder.path());
    platform::WriteProfileString("Options", "language", "English");
    const struct {
        int code, voice;
    } cases[] = {{1, 11}, {6, 11}, {7, 16}, {11, 12}, {15, 12}, {16, 17}, {21, 13}, {24, 13}, {31, 24}, {36, 24}, {37, 18}};
    game->m_SoundOn = 1;
    game->m_SeatOnTurn = 1;
    game->m_Voice.fill(0);
    game->m_Stereo = 0;
    for (const auto& c : cases) {
        testkit::Sounds().played.clear();
        game->ShowAnnouncement(1, c.code, 0, nullptr, true);
        ASSERT_EQ(testkit::Sounds().played.size(), 1u) << c.code;
        EXPECT_EQ(testkit::Sounds().played[0].path, folder.path() + "Sound/English/" + std::to_string(c.voice) + ".wav");
    }
    auto played = [&](auto&& call) {
        testkit::Sounds().played.clear();
        call();
        return testkit::Sounds().played.empty() ? std::string() : testkit::Sounds().played[0].path;
    };
    EXPECT_EQ(played([&] { game->ShowBelote(2, nullptr, true); }), folder.path() + "Sound/English/1.wav");
    // The second voice set, and the side of the seat on turn.
    game->m_Voice[3] = 1;
    EXPECT_EQ(played([&] { game->ShowAnnouncement(3, 2, 0, nullptr, true); }), folder.path() + "Sound/English/111.wav");
    game->m_Stereo = 1;
    game->m_SeatOnTurn = 2;
    EXPECT_EQ(played([&] { game->ShowAnnouncement(4, 13, 0, nullptr, true); }),
              folder.path() + "Sound/English/right/12.wav");
    // Sound off, or no voice asked: only the label.
    game->m_SoundOn = 0;
    EXPECT_EQ(played([&] { game->ShowBelote(2, nullptr, true); }), "");
    game->m_SoundOn = 1;
    EXPECT_EQ(played([&] { game->ShowAnnouncement(1, 1, 0, nullptr, false); }), "");
    platform::SetProgramFolder("");
}

// A dealt table in the middle of the first trick, for looking at.
TEST(BeloteDrawShot, ADealtTable) {
    CPlenvoView view;
    ASSERT_TRUE(view.CreateChild(nullptr, CRect(0, 0, 800, 540), 1));
    view.m_FirstTickDone = true;
    auto owned = std::make_unique<CBelot>();
    CBelot& g = *owned;
    g.m_PlayerCount = 4;
    g.m_LocalGame = true;
    g.SetView(&view);
    g.InitGame();
    PlaceFourPlayerTable(g);
    g.m_Name = {"", "Ivan", "Maria", "Petar", "Elena"};
    g.m_DlgResult.m_nTotal1 = 52;
    g.m_DlgResult.m_nTotal2 = 37;

    // Hearts by seat 2; seat 4 led, seat 1 followed and declared a run of three, seat 3 has a Belote.
    g.m_Contract = 3;
    g.m_BidMade[2][3] = true;
    g.m_Phase = 5;
    g.m_FirstPlayer = g.m_Leader = 4;
    g.m_Bidder = 4;
    g.m_SeatOnTurn = 2;
    const int hands[4][8] = {{11, 12, 13, 24, 26, 42, 47, 104},
                             {14, 16, 22, 33, 36, 44, 45, 108},
                             {15, 17, 21, 23, 35, 103, 105, 107},
                             {18, 25, 27, 28, 31, 37, 41, 46}};
    for (int s = 0; s < 4; ++s)
        for (int k = 0; k < 8; ++k) g.m_Hand[static_cast<std::size_t>(8 * s + k + 1)] = hands[s][k];
    for (int slot = 1; slot <= 32; ++slot) g.SetCardPicture(g.m_Hand[static_cast<std::size_t>(slot)], slot);
    auto play = [&](int seat, int slot) {
        const auto table = static_cast<std::size_t>(32 + seat);
        g.m_TableCard[static_cast<std::size_t>(seat)] = g.m_Hand[static_cast<std::size_t>(slot)];
        g.m_SlotPicture[table] = g.m_SlotPicture[static_cast<std::size_t>(slot)];
        g.RemoveCard(slot);
    };
    play(4, 32);
    play(1, 2);
    g.m_Announce[1] = {1, 0};
    g.m_AnnounceShown[1] = {true, false};
    g.m_Belote[3][1] = 1;

    ASSERT_TRUE(view.SetGame("Belot4", std::move(owned)));
    view.Invalidate(true);
    view.UpdateWindow();
    // The bid label goes straight onto the window, as when the bid is made.
    if (std::unique_ptr<CDC> dc = view.GetDC()) {
        CPlenvoView::SetTableMapping(dc.get());
        g.DrawBidLabel(dc.get(), 2, 3, 0);
    }
    SaveShot(view, "belote-core-table.png");
    view.DestroyWindow();
}

} // namespace
