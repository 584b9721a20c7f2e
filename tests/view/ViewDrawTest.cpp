// The table repaint, the panel frames, the ping meter and keep-alive, the panel refresh and the
// clicks on the table-option icons, the room picture and the banners.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/Profile.h"
#include "platform/System.h"
#include "platform/Types.h"
#include "platform/testkit/TestKit.h"
#include "res/Resources.h"
#include "view/GameEntry.h"
#include "view/PlenvoView.h"
#include "support/FakeLink.h"

namespace {

class TableGame : public CGameEntry {
public:
    std::vector<std::string>* clicks = nullptr;
    void OnLButtonDown(CPoint p) override {
        if (clicks) clicks->push_back(std::to_string(p.x) + "," + std::to_string(p.y));
    }
};

using SendLink = FakeLink;

class DrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        view = std::make_unique<CPlenvoView>();
        ASSERT_TRUE(view->CreateChild(nullptr, CRect(0, 0, 1000, 700), 1));
        view->m_FirstTickDone = true;
        view->SetOnlineLink(&link);
    }
    void TearDown() override {
        if (!view) return;
        view->SetOnlineLink(nullptr);
        view->DestroyWindow();
        view.reset();
    }
    TableGame* Start(const std::string& id, bool online = false, bool creator = false) {
        auto g = std::make_unique<TableGame>();
        TableGame* raw = g.get();
        raw->m_Online = online;
        raw->m_TableCreator = creator;
        EXPECT_TRUE(view->SetGame(id, std::move(g)));
        return raw;
    }
    static void Place(CPicture& p, int l, int t, int w, int h) {
        p.m_Left = l, p.m_Top = t, p.m_Width = w, p.m_Height = h;
    }
    SendLink link;
    std::unique_ptr<CPlenvoView> view;
};

// ---- ping ---------------------------------------------------------------------------------------

TEST_F(DrawTest, PingMeterOffsetAndTooltipFollowTheStoredTime) {
    const struct {
        int ping, offset;
    } cases[] = {{-1, 40},  {0, 40},   {1, 38},   {15, 38},  {16, 36},   {150, 20}, {151, 18},
                 {200, 18}, {201, 15}, {1000, 3}, {1001, 2}, {10000, 1}, {10001, 0}};
    for (const auto& c : cases) {
        view->m_PingTime = c.ping;
        EXPECT_EQ(view->GetPingMeterOffset(40), c.offset) << c.ping;
    }
    view->m_PingTime = 150;
    view->GetPingMeterOffset(40);
    EXPECT_EQ(view->m_ToolTip.TextAt(CPoint(6, 24)), "Ping: 75 ms.");
    view->m_PingTime = 151;
    view->GetPingMeterOffset(40);
    EXPECT_EQ(view->m_ToolTip.TextAt(CPoint(53, 33)), "Ping: 75 ms.");
    EXPECT_EQ(view->m_ToolTip.TextAt(CPoint(54, 30)), "");
}

TEST_F(DrawTest, PingDelayCountsAcrossTheMinuteWrap) {
    EXPECT_EQ(CPlenvoView::PingDelay(150, 59900), 250);
    EXPECT_EQ(CPlenvoView::PingDelay(59999, 0), 59999);
    EXPECT_EQ(CPlenvoView::PingDelay(0, 59999), 1);
    EXPECT_EQ(CPlenvoView::PingDelay(30000, 30000), 0);

    int now = 150;
    view->m_MinuteClock = [&] { return now; };
    view->m_PingPending = true;
    view->OnPingReply("59900");
    EXPECT_EQ(view->m_PingTime, 250);
    EXPECT_FALSE(view->m_PingPending);
}

TEST_F(DrawTest, MalformedPingRepliesAreDropped) {
    view->m_MinuteClock = [] { return 100; };
    view->m_PingPending = true;
    view->m_PingTime = 77;
    for (const char* bad : {"", "abc", "60000", "123456", "-5", "12 3", "99999999999999999999"}) {
        view->OnPingReply(bad);
        EXPECT_TRUE(view->m_PingPending) << bad;
        EXPECT_EQ(view->m_PingTime, 77) << bad;
    }
}

TEST_F(DrawTest, OnePingIsOutstandingUntilItsReplyOrAMinuteWithoutOne) {
    int now = 12345;
    view->m_MinuteClock = [&] { return now; };
    TableGame* g = Start("Belot4", true);
    (void)g;
    view->OnTimer(CPlenvoView::kPingTimer);
    view->OnTimer(CPlenvoView::kPingTimer);
    EXPECT_EQ(link.sent, std::vector<std::string>{"J|12345|"});
    EXPECT_EQ(view->m_PingSentAt, 12345);

    // The reply frees the next ping.
    now = 12400;
    view->OnPingReply("12345");
    EXPECT_EQ(view->m_PingTime, 55);
    view->SendPing();
    EXPECT_EQ(link.sent.size(), 2u);
    EXPECT_EQ(link.sent.back(), "J|12400|");

    // A lost reply holds the ping back for a minute only.
    testkit::Clock().Advance(59999);
    view->SendPing();
    EXPECT_EQ(link.sent.size(), 2u);
    testkit::Clock().Advance(1);
    view->SendPing();
    EXPECT_EQ(link.sent.size(), 3u);

    // A new connection starts with no ping outstanding.
    view->ResetPing();
    view->SendPing();
    EXPECT_EQ(link.sent.size(), 4u);
}

// ---- panel frames and refresh -------------------------------------------------------------------

TEST_F(DrawTest, PanelFramesFollowTheTableAndItsPlayers) {
    using F = std::array<int, 5>;
    const F& frames = view->m_pHelper->m_PanelFrame;
    view->UpdatePanelFrames();
    EXPECT_EQ(frames, (F{-1, -1, 0, -1, -1}));

    // Online Poker with ten seats: computers at 2, 3 and 9 leave slots 1, 0 and 4 neutral.
    TableGame* p = Start("Poker", true);
    p->m_PlayerCount = 10;
    p->m_InfoSex.fill(2);
    p->m_InfoSex[1] = 1;
    for (int s = 1; s <= 10; ++s)
        p->m_Name[s] = "p" + std::to_string(s);
    p->m_Name[2] = "Computer2", p->m_Name[3] = "Computer3", p->m_Name[9] = "Computer9";
    view->UpdatePanelFrames();
    EXPECT_EQ(frames, (F{0, 0, 1, 2, 0}));
    // Details not yet arrived leave a slot as it was; unknown sex takes the voice setting.
    p->m_Name[9] = "p9";
    p->m_InfoSex[9] = -1;
    p->m_InfoSex[10] = 0;
    view->m_pHelper->m_Voice[10] = 1;
    view->UpdatePanelFrames();
    EXPECT_EQ(frames, (F{0, 0, 1, 2, 0}));

    TableGame* two = Start("Poker", true);
    two->m_PlayerCount = 2;
    two->m_InfoSex[1] = 2;
    view->UpdatePanelFrames();
    EXPECT_EQ(frames, (F{-1, -1, 2, -1, -1}));

    // A local game takes every variant from the voices.
    Start("Belot4")->m_PlayerCount = 4;
    view->m_pHelper->m_Voice[1] = 0;
    view->m_pHelper->m_Voice[2] = 1;
    view->UpdatePanelFrames();
    EXPECT_EQ(frames, (F{-1, -1, 1, 2, -1}));
}

TEST_F(DrawTest, PanelRefreshTakesOneOrAllPanelsAndIgnoresOtherSeats) {
    auto& pics = view->m_pHelper->m_PanelPicture;
    for (int i = 0; i < 5; ++i)
        for (int v = 0; v < 3; ++v)
            Place(pics[i][v], 100 * i + v, 600, 50, 40);
    EXPECT_EQ(view->PanelRects(-1).size(), 15u);
    const std::vector<CRect> third = view->PanelRects(2);
    ASSERT_EQ(third.size(), 3u);
    EXPECT_EQ(third[0], CRect(200, 600, 250, 640));
    EXPECT_TRUE(view->PanelRects(5).empty());
    EXPECT_TRUE(view->PanelRects(-2).empty());

    auto& frames = view->m_pHelper->m_PanelFrame;
    frames.fill(9);
    view->RefreshPlayerPanel(5);
    view->RefreshPlayerPanel(-7);
    EXPECT_EQ(frames[2], 9); // ignored, not even the frames were touched
    view->RefreshPlayerPanel(-1);
    EXPECT_EQ(frames[2], 0);
}

// ---- repaint -------------------------------------------------------------------------------------

class DrawWithFiles : public DrawTest {
protected:
    void SetUp() override {
        previous = platform::ProgramFolder();
        std::ifstream in(previous + "files/no_img0.gif", std::ios::binary);
        const std::string gif((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_FALSE(gif.empty());
        for (const char* f : {"files/online/Rooms/General Room.gif", "files/online/Rooms/Tournaments.gif",
                              "files/online/open.gif", "files/online/close.gif", "files/online/eyeo.gif",
                              "files/online/eyec.gif", "files/pc/st_back_pc.gif"}) {
            const std::string path = dir.path() + f;
            platform::MakeDirectories(path.substr(0, path.rfind('/') + 1));
            std::ofstream(path, std::ios::binary) << gif;
        }
        DrawTest::SetUp(); // the skin and cursors from the real folder
        platform::SetProgramFolder(dir.path());
    }
    void TearDown() override {
        DrawTest::TearDown();
        platform::SetProgramFolder(previous);
    }
    void Paint() {
        auto dc = view->GetDC();
        view->OnPaint(*dc);
    }
    testkit::TempDir dir;
    std::string previous;
};

TEST_F(DrawWithFiles, OnlineStripShowsTheRoomLockAndEyeByTheTableState) {
    view->m_TableOptions.roomName = "No Such Room";
    view->m_TableOptions.tablePassword = "x";
    Start("Belot4", true, true);
    Paint();
    EXPECT_EQ(view->m_RoomPicture.m_File, "files/online/Rooms/General Room.gif");
    EXPECT_EQ(view->m_LockPicture.m_File, CPlenvoView::kLockedFile);
    EXPECT_EQ(view->m_WatchersPicture.m_File, "files/online/eyec.gif");
    EXPECT_GT(view->m_LockPicture.m_Width, 0);
    EXPECT_FALSE(view->m_BannersShown);

    view->m_TableOptions.tournament = true;
    view->m_pHelper->m_WatchersAllowed = true;
    Paint();
    EXPECT_EQ(view->m_RoomPicture.m_File, "files/online/Rooms/Tournaments.gif");
    EXPECT_EQ(view->m_WatchersPicture.m_File, "files/online/eyeo.gif");
}

TEST_F(DrawWithFiles, FirstOnlineRepaintWithoutAPasswordShowsTheOpenLock) {
    Start("Santase", true, true);
    Paint();
    EXPECT_EQ(view->m_LockPicture.m_File, CPlenvoView::kUnlockedFile);
}

TEST_F(DrawWithFiles, LocalGameShowsThePlainStripAndNoBanners) {
    Start("Santase");
    Paint();
    EXPECT_EQ(view->m_StatusPicture.m_File, "files/pc/st_back_pc.gif");
    EXPECT_TRUE(view->m_LockPicture.m_File.empty());
    EXPECT_FALSE(view->m_BannersShown);
    view->ClearGame();
    Paint();
    EXPECT_TRUE(view->m_BannersShown);
    view->m_SelectingGame = true;
    Paint();
    EXPECT_FALSE(view->m_BannersShown);
}

TEST_F(DrawTest, EmptyTableScreenshotShowsTheBackgroundAndTheLocalPlayersPanel) {
    view->m_pHelper->m_Voice[1] = 0;
    view->Invalidate();
    EXPECT_TRUE(testkit::SaveWindowPng(*view, "/tmp/empty-table.png"));
    EXPECT_EQ(view->m_pHelper->m_PanelFrame[2], 0);
    EXPECT_NE(testkit::WindowPixel(*view, 400, 250), RGB(0, 100, 40)); // the felt, not the bare window
}

// The local strip sits over the table's corner: a bare strip (one colour per row) looks like an
// empty control there.
TEST_F(DrawTest, LocalStripInTheCornerIsNotABareBox) {
    Start("BJ");
    view->Invalidate();
    testkit::WindowPixel(*view, 0, 0); // paints
    const CPicture& strip = view->m_StatusPicture;
    ASSERT_EQ(strip.m_File, "files/pc/st_back_pc.gif");
    ASSERT_GT(strip.m_Width, 8);
    ASSERT_GT(strip.m_Height, 8);
    bool marked = false;
    const testkit::WindowPixels shown = testkit::GrabWindow(*view);
    for (int y = 4; y < strip.m_Height - 4 && !marked; y += 2)
        for (int x = 6; x < strip.m_Width - 4 && !marked; x += 2)
            marked = shown.At(x, y) != shown.At(4, y);
    EXPECT_TRUE(marked);
}

TEST_F(DrawTest, TableOptionTooltipsTellCreatorsAndGuestsApart) {
    view->m_TableOptions.roomName = "Beginners";
    const CPoint eye(45, 15), lock(30, 12), room(10, 10);
    view->UpdateTableToolTips();
    EXPECT_EQ(view->m_WatchersToolTip.TextAt(eye), "");

    Start("Belot4", true, true);
    view->UpdateTableToolTips();
    EXPECT_EQ(view->m_WatchersToolTip.TextAt(eye),
              CMain::Tr("You can allow or deny the entry of watchers into your game."));
    EXPECT_EQ(view->m_RoomToolTip.TextAt(room), CMain::Tr("Beginners"));

    Start("Belot4", true, false);
    view->m_TableOptions.tablePassword = "x";
    view->m_TableOptions.tournament = true;
    view->UpdateTableToolTips();
    EXPECT_EQ(view->m_LockToolTip.TextAt(lock),
              CMain::Tr("The table is locked.") + " " +
                  CMain::Tr("Only when you create a game can you lock the table."));
    EXPECT_EQ(view->m_WatchersToolTip.TextAt(eye),
              CMain::Tr("Watchers are not allowed to enter.") + " " +
                  CMain::Tr("Only when you create a game can you disable the entry of watchers."));
    EXPECT_EQ(
        view->m_RoomToolTip.TextAt(room),
        CMain::Tr("You are currently participating in an online tournament. Click to open the ranking."));
    EXPECT_EQ(view->m_RoomToolTip.TextAt(CPoint(24, 10)), "");
}

// ---- clicks --------------------------------------------------------------------------------------

class ClickTest : public DrawTest {
protected:
    void SetUp() override {
        res::RegisterAll();
        DrawTest::SetUp();
        Place(view->m_RoomPicture, 4, 4, 20, 20);
        Place(view->m_LockPicture, 25, 8, 13, 13);
        Place(view->m_WatchersPicture, 40, 10, 13, 13);
        CMain::SetLoggedInUser("me");
    }
    void TearDown() override {
        CMain::SetLoggedInUser("");
        DrawTest::TearDown();
    }
    void Account(const std::string& type) {
        std::array<std::string, 16> f;
        f[0] = "me";
        f[12] = type;
        view->m_pHelper->SetPlayerRecord(f);
    }
    void Click(int x, int y) {
        view->OnLButtonDown(MK_LBUTTON, CPoint(x, y));
        // A click on the lock reloads its picture; this folder has none, so put its place back.
        Place(view->m_LockPicture, 25, 8, 13, 13);
    }
    std::vector<std::string> clicks;
};

TEST_F(ClickTest, WatchersIconTogglesAndTellsTheServer) {
    Start("Belot4", true, true)->clicks = &clicks;
    Click(40, 10);
    EXPECT_TRUE(view->m_pHelper->m_WatchersAllowed);
    Click(52, 22);
    EXPECT_FALSE(view->m_pHelper->m_WatchersAllowed);
    Click(53, 22); // the right edge is outside
    EXPECT_EQ(link.sent, (std::vector<std::string>{"*|E|3|", "*|E|4|"}));
    EXPECT_EQ(clicks.size(), 3u); // the game had every click first

    link.sent.clear();
    Start("DrawPoker", true, true);
    Click(45, 15);
    Start("Belot4", true, false); // not the creator
    Click(45, 15);
    EXPECT_TRUE(link.sent.empty());
}

TEST_F(ClickTest, ClosedLockOpensAtOnceAndTheOpenLockAsksForAPassword) {
    Start("Poker", true, true);
    int asked = 0;
    std::string answer = "secret";
    int result = 1;
    view->m_RunTablePassword = [&](std::string& pw) {
        ++asked;
        pw = answer;
        return result;
    };
    view->m_LockPicture.m_File = CPlenvoView::kLockedFile;
    Click(30, 12);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(view->m_LockPicture.m_File, CPlenvoView::kUnlockedFile);

    view->m_TableOptions.tablePassword = "lobby";
    Click(30, 12);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(view->m_LockPicture.m_File, CPlenvoView::kLockedFile);
    EXPECT_TRUE(view->m_TableOptions.tablePassword.empty());
    EXPECT_EQ(link.sent, (std::vector<std::string>{"*|E|1|", "*|I|secret|"}));

    // Cancelled, empty, or a password that would break the message: stays open, nothing sent.
    view->m_LockPicture.m_File = CPlenvoView::kUnlockedFile;
    link.sent.clear();
    result = 2;
    Click(30, 12);
    result = 1, answer = "";
    Click(30, 12);
    for (const char* bad : {"a|b", "ab#c", "pass\tword"}) { // outside the lobby's password characters
        answer = bad;
        Click(30, 12);
    }
    EXPECT_TRUE(link.sent.empty());
    EXPECT_EQ(view->m_LockPicture.m_File, CPlenvoView::kUnlockedFile);
}

TEST_F(ClickTest, RoomRulesRefuseGuestsAndNonVipCreators) {
    Start("Belot4", true, true);
    view->m_TableOptions.watchersRule = "NOVIP";
    view->m_TableOptions.passwordRule = "VIP";
    Account("GUEST");
    Click(45, 15);
    ASSERT_EQ(testkit::Script().messageBoxes.size(), 1u);
    EXPECT_EQ(
        testkit::Script().messageBoxes[0],
        CMain::Tr(
            "To disable or enable watching of your table in this room must log in with your username."));

    Account("NOVIP");
    Click(45, 15); // a registered user passes the NOVIP rule
    EXPECT_EQ(link.sent, std::vector<std::string>{"*|E|3|"});

    testkit::Script().Press(res::IDD_YESNO, IDOK);
    Click(30, 12);
    EXPECT_EQ(testkit::Script().opened, (std::vector<int>{res::IDD_OK, res::IDD_YESNO}));
    EXPECT_EQ(testkit::ShellCalls().opened, std::vector<std::string>{CMain::Tr("registration_online")});
    EXPECT_EQ(link.sent.size(), 1u);

    // Without a cached record nobody is refused.
    view->m_pHelper->m_PlayerRecord.clear();
    view->m_LockPicture.m_File = CPlenvoView::kLockedFile;
    Click(30, 12);
    EXPECT_EQ(link.sent.back(), "*|E|1|");
}

TEST_F(ClickTest, RoomPictureAndOverlappingBannersOpenTheirPages) {
    Start("Santase", true, false);
    view->m_TableOptions.rankingAddress = "https://example.org/ranking";
    Click(10, 10);
    view->m_TableOptions.tournament = true;
    Click(10, 10);
    EXPECT_EQ(testkit::ShellCalls().opened,
              (std::vector<std::string>{CMain::Tr("registration_online"), "https://example.org/ranking"}));

    testkit::ShellCalls().opened.clear();
    view->ClearGame();
    const char* links[] = {"https://a.example/", "https://b.example/", "https://c.example/"};
    const std::string language = CMain::GetLanguage();
    const char* langs[] = {"all", "", "NoSuchLanguage"};
    for (int i = 0; i < 3; ++i) {
        view->m_BannerLoaded[i] = true;
        Place(view->m_Banners[i], 100, 100, 200, 100);
        view->m_Banners[i].m_Link = links[i];
        view->m_Banners[i].m_Language = i == 1 ? language : langs[i];
    }
    Click(150, 150);
    EXPECT_EQ(testkit::ShellCalls().opened, (std::vector<std::string>{links[0], links[1]}));
}

TEST_F(ClickTest, ClicksAreComparedInTableUnitsAtAnyScale) {
    platform::WriteProfileInt("Options", "scale", 200);
    Start("Belot4", true, true)->clicks = &clicks;
    Click(90, 30); // (45, 15) on the table: the watchers icon
    EXPECT_EQ(link.sent, std::vector<std::string>{"*|E|3|"});
    EXPECT_EQ(clicks, std::vector<std::string>{"45,15"});
}

} // namespace
