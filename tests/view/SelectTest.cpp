// The game selection road: which start dialog each choice opens, what each result starts, the play
// counters, going back to the selection, and the games that are not built in yet.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/IgraPoker.h"
#include "dialogs/IzborNaIgra.h"
#include "platform/Profile.h"
#include "platform/testkit/TestKit.h"
#include "res/Resources.h"
#include "view/GameEntry.h"
#include "view/PlenvoView.h"

namespace {

class StartedGame : public CGameEntry {
public:
    explicit StartedGame(std::vector<std::string>& log) : m_log(log) {}
    ~StartedGame() override { m_log.push_back("~"); }
    void SetView(CGameHost* v) override { m_log.push_back(v ? "SetView" : "SetView(null)"); }
    void StartLocalGame() override { m_log.push_back("Start()"); }
    void StartLocalGame(int n) override { m_log.push_back("Start(" + std::to_string(n) + ")"); }

private:
    std::vector<std::string>& m_log;
};

class SelectRoad : public ::testing::Test {
protected:
    void SetUp() override {
        res::RegisterAll();
        view = std::make_unique<CPlenvoView>();
        ASSERT_TRUE(view->CreateChild(nullptr, CRect(0, 0, 1000, 700), 1));
        ASSERT_EQ(view->OnCreate(), 0);
        view->m_FirstTickDone = true;
        view->m_MakeGame = [this](const CPlenvoView::LocalStart& s) -> std::unique_ptr<CGameEntry> {
            made.push_back(s.id + "/" + std::to_string(s.arg) + "/" + std::to_string(s.players));
            return std::make_unique<StartedGame>(log);
        };
        view->m_GoOnline = [this] { ++online; };
        view->m_RunRegistration = [this] { ++registrations; };
        view->m_StartNewVersionNotice = [this] { ++notices; };
    }
    void TearDown() override {
        view->DestroyWindow();
        view.reset();
    }
    int Counter(const char* key) { return platform::GetProfileInt("Options", key, 0); }

    std::unique_ptr<CPlenvoView> view;
    std::vector<std::string> made, log;
    int online = 0, registrations = 0, notices = 0;
};

TEST_F(SelectRoad, StartResultsBecomeTheRightGameOrTheOnlineRoad) {
    using K = CPlenvoView::StartChoice::Kind;
    struct Case {
        int code, result, extra;
        K kind;
        const char* id;
        int arg, players;
    };
    const Case cases[] = {
        {1, 1, 0, K::Local, "Belot2", 0, 0},     {1, 3, 0, K::Local, "Belot4", 0, 0},
        {1, 8, 0, K::Online, "", 0, 0},          {1, 5, 0, K::Nothing, "", 0, 0},
        {2, 1, 0, K::Local, "Santase", 0, 0},    {2, 3, 0, K::Online, "", 0, 0},
        {3, 1, 9, K::Local, "Blato", 9, 0},      {3, 1, 7, K::Local, "Blato", 15, 0},
        {5, 3, 0, K::Local, "Tabla", 2, 0},      {5, 9, 0, K::Online, "", 0, 0},
        {6, 2, 0, K::Local, "Bridge", 2, 0},     {6, 4, 0, K::Online, "", 0, 0},
        {7, 1, 8, K::Local, "Poker", 0, 8},      {7, 2, 8, K::Online, "", 0, 0},
        {7, 3, 0, K::Local, "PokerOmaha", 0, 0}, {7, 4, 2, K::Local, "DrawPoker", 0, 2},
        {9, 1, 1, K::Local, "Domino2", 1, 0},    {9, 3, 0, K::Local, "Domino4", 0, 0},
        {9, 7, 0, K::Online, "", 0, 0},          {10, 1, 0, K::Local, "OKEY", 0, 0},
        {11, 1, 0, K::Local, "NSSC", 0, 0},      {12, 3, 0, K::Online, "", 0, 0},
        {13, 1, 0, K::Local, "Monopoly", 0, 0},  {14, 1, 4, K::Local, "Svara", 0, 4},
        {15, 1, 4, K::Local, "BJ", 0, 4},        {15, 2, 4, K::Nothing, "", 0, 0},
        {16, 1, 0, K::Nothing, "", 0, 0},        {0, 1, 0, K::Nothing, "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + "/" + std::to_string(c.result));
        const auto choice = CPlenvoView::ChoiceFor(c.code, c.result, c.extra);
        EXPECT_EQ(choice.kind, c.kind);
        if (c.kind != K::Local) continue;
        EXPECT_EQ(choice.local.id, c.id);
        EXPECT_EQ(choice.local.arg, c.arg);
        EXPECT_EQ(choice.local.players, c.players);
    }
    EXPECT_EQ(CPlenvoView::PlayCounterKey(7), "igripoker");
    EXPECT_EQ(CPlenvoView::PlayCounterKey(15), "igribj");
    EXPECT_EQ(CPlenvoView::PlayCounterKey(8), "");
}

TEST_F(SelectRoad, ChosenGameIsCountedCreatedAndStartedWithItsPlayerChoice) {
    testkit::Script().Press(CIzborNaIgra::IDD, 1085);
    testkit::Script().Do(CIgraPoker::IDD, [](CDialog& d) {
        d.ClickControl(CIgraPoker::IDC_DRAW);
        d.ClickControl(1012);
        d.ClickControl(1003);
    });
    view->OnSelectGame();
    EXPECT_EQ(testkit::Script().opened, (std::vector<int>{CIzborNaIgra::IDD, CIgraPoker::IDD}));
    EXPECT_EQ(made, std::vector<std::string>{"DrawPoker/0/2"});
    EXPECT_EQ(view->GameId, "DrawPoker");
    EXPECT_EQ(log, (std::vector<std::string>{"SetView", "Start(2)"}));
    EXPECT_EQ(Counter("igripoker"), 1);
    EXPECT_FALSE(view->m_SelectingGame);
    EXPECT_EQ(notices, 1);

    // The same game again: the old object goes at the next flow tick, the new one runs.
    testkit::Script().Press(CIzborNaIgra::IDD, 1085);
    testkit::Script().Press(CIgraPoker::IDD, 1003);
    view->OnSelectGame();
    EXPECT_EQ(Counter("igripoker"), 2);
    EXPECT_EQ(view->GameId, "DrawPoker");
    testkit::Clock().Advance(CPlenvoView::kFlowPeriodMs);
    EXPECT_EQ(std::count(log.begin(), log.end(), "~"), 1);
    EXPECT_TRUE(testkit::Script().abandoned.empty());
}

TEST_F(SelectRoad, CancelledStartDialogReturnsToTheSelectionWithoutCounting) {
    testkit::Script().Press(CIzborNaIgra::IDD, 1085);
    testkit::Script().Press(CIgraPoker::IDD, 1082);
    testkit::Script().Do(CIzborNaIgra::IDD, [](CDialog& d) { d.PressEscape(); });
    view->OnSelectGame();
    EXPECT_EQ(testkit::Script().opened,
              (std::vector<int>{CIzborNaIgra::IDD, CIgraPoker::IDD, CIzborNaIgra::IDD}));
    EXPECT_EQ(Counter("igripoker"), 0);
    EXPECT_TRUE(view->GameId.empty());
    EXPECT_TRUE(made.empty());
    EXPECT_EQ(notices, 1);
}

TEST_F(SelectRoad, GameNotBuiltYetSaysSoAndReturnsToTheSelection) {
    // Every game of the selection is built now: a maker that makes nothing stands for one that is not.
    view->m_MakeGame = [](const CPlenvoView::LocalStart&) { return std::unique_ptr<CGameEntry>(); };
    std::string message;
    testkit::Script().Press(CIzborNaIgra::IDD, 1090);
    testkit::Script().Press(429, 1003);
    testkit::Script().Do(res::IDD_OK, [&](CDialog& d) {
        message = d.GetWindowText();
        d.ClickControl(IDOK);
    });
    testkit::Script().Do(CIzborNaIgra::IDD, [](CDialog& d) { d.PressEscape(); });
    view->OnSelectGame();
    EXPECT_EQ(testkit::Script().opened,
              (std::vector<int>{CIzborNaIgra::IDD, 429, res::IDD_OK, CIzborNaIgra::IDD}));
    EXPECT_EQ(message, "This game is not available yet.");
    EXPECT_TRUE(view->GameId.empty());
    EXPECT_EQ(Counter("igrimonopoly"), 0);
}

TEST_F(SelectRoad, SchnapsenStartsFromTheSelection) {
    view->m_MakeGame = nullptr;
    testkit::Script().Press(CIzborNaIgra::IDD, 1004);
    testkit::Script().Press(165, 1003);
    view->OnSelectGame();
    EXPECT_EQ(view->GameId, "Santase");
    EXPECT_NE(view->CurrentGame(), nullptr);
    EXPECT_EQ(Counter("igrisantase"), 1);
}

TEST_F(SelectRoad, OnlineRegistrationAndOnlineChoicesLeaveTheSelection) {
    testkit::Script().Press(CIzborNaIgra::IDD, 1086);
    view->OnSelectGame();
    EXPECT_EQ(online, 1);

    testkit::Script().Press(CIzborNaIgra::IDD, CIzborNaIgra::IDC_EXIT); // a fresh machine
    view->OnSelectGame();
    EXPECT_EQ(registrations, 1);

    testkit::Script().Press(CIzborNaIgra::IDD, 1000);
    testkit::Script().Press(131, 1002);
    view->OnSelectGame();
    EXPECT_EQ(online, 2);
    EXPECT_EQ(Counter("igribelot"), 1);
    EXPECT_EQ(platform::GetProfileString("Options", "sel_online", ""), "Belote 4 Players");

    platform::WriteProfileString("Options", "cserver", "Main");
    testkit::Script().Press(CIzborNaIgra::IDD, CIzborNaIgra::IDC_EXIT);
    view->OnSelectGame();
    EXPECT_EQ(registrations, 1);
    EXPECT_TRUE(made.empty());
    EXPECT_EQ(notices, 4);
}

TEST_F(SelectRoad, AtAnOnlineTableTheSelectionOnlyLeavesIt) {
    int left = 0;
    view->m_LeaveTable = [&] {
        ++left;
        view->ClearGame();
    };
    auto game = std::make_unique<StartedGame>(log);
    game->m_Online = true;
    ASSERT_TRUE(view->SetGame("Belot4", std::move(game)));
    view->OnSelectGame();
    EXPECT_EQ(left, 1);
    EXPECT_TRUE(view->GameId.empty());
    EXPECT_TRUE(testkit::Script().opened.empty());
    EXPECT_EQ(notices, 1);
}

TEST_F(SelectRoad, CloseEndsARunningSelectionWithoutAGame) {
    auto game = std::make_unique<StartedGame>(log);
    ASSERT_TRUE(view->SetGame("OKEY", std::move(game)));
    view->m_CloseGameSelection(); // nothing running: nothing happens
    testkit::Script().Do(CIzborNaIgra::IDD, [this](CDialog&) { view->m_CloseGameSelection(); });
    view->OnSelectGame();
    EXPECT_TRUE(view->GameId.empty());
    EXPECT_TRUE(made.empty());
    EXPECT_EQ(testkit::Script().opened, std::vector<int>{CIzborNaIgra::IDD});
}

} // namespace
