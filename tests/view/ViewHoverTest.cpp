// The hover pass: ordered tests, the first match decides, rectangles include their left and top
// edges and card areas none; the view's own areas come before the game's.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/testkit/TestKit.h"
#include "view/GameEntry.h"
#include "view/PlenvoView.h"

namespace {

using HC = CPlenvoView::HoverCursor;

// A game that answers the hover pass from plain members and writes down what it was asked.
class HoverGame : public CGameEntry, public CPlenvoView::HoverAreas {
public:
    HC before = HC::None, beforeWatch = HC::None, own = HC::None;
    bool ready = true;
    std::array<int, 9> card{};
    std::array<bool, 9> valid{};
    std::array<CRect, 9> slot{};
    std::array<bool, kSeatSlots> seated{};
    std::vector<std::string> asked;

    HC HoverBeforeCommon(CPoint) override {
        asked.push_back("before");
        return before;
    }
    HC HoverBeforeWatch(CPoint) override {
        asked.push_back("beforeWatch");
        return beforeWatch;
    }
    HC HoverAt(CPoint) override {
        asked.push_back("own");
        return own;
    }
    bool PersonSeated(int s) const override { return seated[s]; }
    bool ExtraTimeReady() const override { return ready; }
    int SlotCard(int s) const override { return card[s]; }
    CRect SlotRect(int s) const override { return slot[s]; }
    bool IsValidCard(int s) const override { return valid[s]; }
};

class HoverTest : public ::testing::Test {
protected:
    void SetUp() override {
        view = std::make_unique<CPlenvoView>();
        ASSERT_TRUE(view->CreateChild(nullptr, CRect(0, 0, 1000, 700), 1));
        view->m_FirstTickDone = true;
        Place(view->m_RoomPicture, 4, 4, 20, 20);
        Place(view->m_LockPicture, 25, 8, 13, 13);
        Place(view->m_WatchersPicture, 40, 10, 13, 13);
    }
    void TearDown() override {
        view->DestroyWindow();
        view.reset();
    }
    static void Place(CPicture& p, int l, int t, int w, int h) {
        p.m_Left = l, p.m_Top = t, p.m_Width = w, p.m_Height = h;
    }
    HoverGame* Start(const std::string& id, bool online) {
        auto g = std::make_unique<HoverGame>();
        HoverGame* raw = g.get();
        raw->m_Online = online;
        raw->m_SeatOnTurn = id.rfind("Domino", 0) == 0 ? 0 : 1;
        raw->m_ExtraTimeRect = CRect(676, 478, 700, 498);
        EXPECT_TRUE(view->SetGame(id, std::move(g)));
        return raw;
    }
    std::unique_ptr<CPlenvoView> view;
};

struct Case {
    const char* what;
    const char* game; // "" no game
    bool online;
    std::function<void(CPlenvoView&, HoverGame&)> setup;
    CPoint at;
    HC expected;
};

const auto kNothing = [](CPlenvoView&, HoverGame&) {};
const auto kCreator = [](CPlenvoView&, HoverGame& g) { g.m_TableCreator = true; };
const auto kWatching = [](CPlenvoView&, HoverGame& g) { g.m_Watching = true; };

// A Belote hand: slot 1 at (100,400), slot 2 overlapping it from (130,400); the user on turn.
void Hand(HoverGame& g, bool firstValid, int seatOnTurn) {
    g.m_Phase = 5;
    g.m_SeatOnTurn = seatOnTurn;
    g.card[1] = 11, g.card[2] = 12;
    g.slot[1] = CRect(100, 400, 157, 480);
    g.slot[2] = CRect(130, 400, 187, 480);
    g.valid[1] = firstValid;
    g.valid[2] = true;
}

TEST_F(HoverTest, FirstMatchingAreaChoosesTheCursor) {
    const std::vector<Case> cases = {
        // table options and room: only the creator's icons, the room online
        {"watchers icon of the creator", "Belot4", true, kCreator, {40, 10}, HC::Hand},
        {"watchers icon right edge", "Belot4", true, kCreator, {53, 15}, HC::Arrow},
        {"watchers icon at a poker table", "Poker", true, kCreator, {45, 15}, HC::Arrow},
        {"watchers icon at Svara", "Svara", true, kCreator, {45, 15}, HC::Arrow},
        {"watchers icon of a guest", "Belot4", true, kNothing, {45, 15}, HC::Arrow},
        {"lock at a poker table", "Poker", true, kCreator, {25, 8}, HC::Hand},
        {"lock at a tournament table",
         "Belot4",
         true,
         [](CPlenvoView& v, HoverGame& g) { g.m_TableCreator = true, v.m_TableOptions.tournament = true; },
         {30, 12},
         HC::Arrow},
        {"room picture online", "Santase", true, kNothing, {23, 23}, HC::Hand},
        {"room picture in a local game", "Santase", false, kNothing, {10, 10}, HC::Arrow},
        // the watch cursor covers the table, but not what comes before it
        {"watching the table", "Belot4", true, kWatching, {500, 300}, HC::Eye},
        {"watching over the room picture", "Belot4", true, kWatching, {10, 10}, HC::Hand},
        {"watching over the give-up button",
         "Tabla",
         true,
         [](CPlenvoView&, HoverGame& g) { g.m_Watching = true, g.before = HC::Hand; },
         {500, 300},
         HC::Hand},
        {"watching a local table changes nothing", "Belot4", false, kWatching, {500, 300}, HC::Arrow},
        {"Black Jack has no online part",
         "BJ",
         true,
         [](CPlenvoView&, HoverGame& g) { g.m_Watching = true, g.own = HC::Hand; },
         {500, 300},
         HC::Hand},
        {"seat-taking spot before the watch cursor",
         "Poker",
         true,
         [](CPlenvoView&, HoverGame& g) { g.m_Watching = true, g.beforeWatch = HC::Hand; },
         {500, 300},
         HC::Hand},
        // the user's cards
        {"playable card",
         "Belot4",
         false,
         [](CPlenvoView&, HoverGame& g) { Hand(g, true, 1); },
         {120, 420},
         HC::Hand},
        {"card edge is not the card",
         "Belot4",
         false,
         [](CPlenvoView&, HoverGame& g) { Hand(g, true, 1); },
         {100, 420},
         HC::Arrow},
        {"card that breaks the rules",
         "Belot3",
         false,
         [](CPlenvoView&, HoverGame& g) { Hand(g, false, 1); },
         {120, 420},
         HC::No},
        {"card while another is to move",
         "Belot2",
         false,
         [](CPlenvoView&, HoverGame& g) { Hand(g, true, 2); },
         {150, 420},
         HC::Hand},
        {"unplayable card while another is to move",
         "Belot2",
         false,
         [](CPlenvoView&, HoverGame& g) { Hand(g, false, 2); },
         {120, 420},
         HC::Wait},
        {"overlap: the lower slot decides",
         "Belot4",
         false,
         [](CPlenvoView&, HoverGame& g) { Hand(g, false, 1); },
         {140, 420},
         HC::No},
        {"cards are not hot before the play",
         "Belot4",
         false,
         [](CPlenvoView&, HoverGame& g) { Hand(g, true, 1), g.m_Phase = 4; },
         {120, 420},
         HC::Arrow},
        {"empty slot",
         "Belot4",
         false,
         [](CPlenvoView&, HoverGame& g) { Hand(g, true, 1), g.card[1] = 0; },
         {110, 420},
         HC::Arrow},
        // the extra-time icon: another person at the table, the user on turn
        {"extra time with a seated person",
         "Belot4",
         true,
         [](CPlenvoView&, HoverGame& g) { g.m_TableCreator = true, g.seated[3] = true; },
         {676, 478},
         HC::Hand},
        {"extra time bottom edge",
         "Belot4",
         true,
         [](CPlenvoView&, HoverGame& g) { g.m_TableCreator = true, g.seated[3] = true; },
         {680, 498},
         HC::Arrow},
        {"extra time alone with computers", "Belot4", true, kCreator, {680, 480}, HC::Arrow},
        {"extra time at someone else's table", "Belot4", true, kNothing, {680, 480}, HC::Hand},
        {"extra time already used",
         "Belot4",
         true,
         [](CPlenvoView&, HoverGame& g) { g.m_ExtraTimeUsed = 1; },
         {680, 480},
         HC::Arrow},
        {"extra time while the game is not ready",
         "Santase",
         true,
         [](CPlenvoView&, HoverGame& g) { g.ready = false; },
         {680, 480},
         HC::Arrow},
        {"extra time: a replacement counts at Belote",
         "Belot4",
         true,
         [](CPlenvoView&, HoverGame& g) { g.m_TableCreator = true, g.m_Replacement[2] = true; },
         {680, 480},
         HC::Hand},
        {"extra time: not at OKEY",
         "OKEY",
         true,
         [](CPlenvoView&, HoverGame& g) { g.m_TableCreator = true, g.m_Replacement[2] = true; },
         {680, 480},
         HC::Arrow},
        {"extra time: dominoes count the user as seat 0", "Domino2", true, kNothing, {680, 480}, HC::Hand},
        {"extra time: not while the opponent moves",
         "Domino2",
         true,
         [](CPlenvoView&, HoverGame& g) { g.m_SeatOnTurn = 1; },
         {680, 480},
         HC::Arrow},
        {"extra time: none at the chess table", "Chess", true, kNothing, {680, 480}, HC::Arrow},
        // the game's own areas, and the fall-through
        {"game's own area",
         "Monopoly",
         true,
         [](CPlenvoView&, HoverGame& g) { g.own = HC::Grab; },
         {300, 300},
         HC::Grab},
        {"nothing anywhere", "NSSC", false, kNothing, {300, 300}, HC::Arrow},
    };
    for (const Case& c : cases) {
        view->m_TableOptions = {};
        HoverGame* g = Start(c.game, c.online);
        c.setup(*view, *g);
        EXPECT_EQ(view->HoverTest(c.at), c.expected) << c.what;
    }
}

TEST_F(HoverTest, SvaraRunsItsButtonsFirstAndPokerItsSpotsAfterTheNames) {
    HoverGame* s = Start("Svara", true);
    s->m_Watching = true;
    EXPECT_EQ(view->HoverTest(CPoint(500, 300)), HC::Eye);
    EXPECT_EQ(s->asked, (std::vector<std::string>{"before", "beforeWatch"}));
    HoverGame* b = Start("BJ", false);
    view->HoverTest(CPoint(500, 300));
    EXPECT_EQ(b->asked, (std::vector<std::string>{"before", "own"}));
}

TEST_F(HoverTest, BannersAreHotOnlyInTheirLanguageWhileShown) {
    const std::string language = CMain::GetLanguage();
    view->m_BannerLoaded[0] = view->m_BannerLoaded[1] = true;
    Place(view->m_Banners[0], 100, 100, 200, 100);
    view->m_Banners[0].m_Language = "all";
    Place(view->m_Banners[1], 500, 100, 200, 100);
    view->m_Banners[1].m_Language = "NoSuchLanguage";
    view->m_BannersShown = true;
    EXPECT_EQ(view->HoverTest(CPoint(100, 100)), HC::Hand);
    EXPECT_EQ(view->HoverTest(CPoint(300, 150)), HC::Arrow);
    EXPECT_EQ(view->HoverTest(CPoint(550, 150)), HC::Arrow);
    view->m_Banners[1].m_Language = language;
    EXPECT_EQ(view->HoverTest(CPoint(550, 150)), HC::Hand);
    view->m_BannersShown = false;
    EXPECT_EQ(view->HoverTest(CPoint(150, 150)), HC::Arrow);
}

TEST_F(HoverTest, RestingOnAPersonsNameShowsThePanelAndLeavingHidesIt) {
    HoverGame* g = Start("Belot4", true);
    view->m_pHelper->m_ShowPictures = 1;
    g->m_Name = {"", "me", "ana", "Computer3", "bo"};
    g->m_NamePos[2] = CPoint(300, 100);
    g->m_NamePos[3] = CPoint(300, 200);
    view->HoverTest(CPoint(301, 105));
    EXPECT_TRUE(g->m_ShowInfo[2]);
    view->HoverTest(CPoint(302, 110)); // moving within the name keeps it
    EXPECT_TRUE(g->m_ShowInfo[2]);
    view->HoverTest(CPoint(301, 205)); // a computer's name never shows a panel
    EXPECT_FALSE(g->m_ShowInfo[2]);
    EXPECT_FALSE(g->m_ShowInfo[3]);
    view->m_pHelper->m_ShowPictures = 0;
    view->HoverTest(CPoint(301, 105));
    EXPECT_FALSE(g->m_ShowInfo[2]);
}

TEST_F(HoverTest, SetCursorAlwaysAnswersWithTheProgramsOwnCursor) {
    Start("Belot4", false);
    EXPECT_TRUE(view->OnSetCursor());
    EXPECT_EQ(view->CursorOf(HC::Hand).impl(), view->m_pHelper->m_HandCursor.impl());
    EXPECT_EQ(view->CursorOf(HC::Eye).impl(), view->m_pHelper->m_EyeCursor.impl());
    EXPECT_EQ(view->CursorOf(HC::None).impl(), view->m_pHelper->m_ArrowCursor.impl());
}

} // namespace
