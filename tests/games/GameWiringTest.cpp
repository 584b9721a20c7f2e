// The program's own games behind the view: the factory by GameId, the game selection road and the
// online table starts reaching the four-player Belote game without any test seam.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dialogs/IzborNaIgra.h"
#include "games/GameFactory.h"
#include "games/belote/Belot3Players.h"
#include "games/belote/Belot4Players.h"
#include "online/Dlg432Players.h"
#include "online/DlgConnect.h"
#include "online/DlgOnline.h"
#include "platform/App.h"
#include "platform/testkit/TestKit.h"
#include "res/Resources.h"
#include "support/FakeLink.h"
#include "tests/view/FrameFixture.h"
#include "view/GameRegistry.h"

namespace {

TEST(GameFactory, TheFourAndThreePlayerBeloteAreInTheProgramSoFar) {
    for (const GameDescriptor& d : Games()) {
        const std::string id = d.id;
        const bool four = id == "Belot4", three = id == "Belot3";
        for (int arg : {0, 1, 9}) {
            std::unique_ptr<CGameEntry> local = games::MakeLocalGame(id, arg);
            std::unique_ptr<CGameEntry> online = games::MakeOnlineGame(id, arg);
            EXPECT_EQ(dynamic_cast<CBelot4Players*>(local.get()) != nullptr, four) << id;
            EXPECT_EQ(dynamic_cast<CBelot4Players*>(online.get()) != nullptr, four) << id;
            EXPECT_EQ(dynamic_cast<CBelot3Players*>(local.get()) != nullptr, three) << id;
            EXPECT_EQ(dynamic_cast<CBelot3Players*>(online.get()) != nullptr, three) << id;
            if (!four && !three) {
                EXPECT_EQ(local, nullptr) << id;
                EXPECT_EQ(online, nullptr) << id;
            }
        }
    }
    for (const char* id : {"", "belot4", "Belot4 ", "Belot", "belot3"}) {
        EXPECT_EQ(games::MakeLocalGame(id, 0), nullptr) << id;
        EXPECT_EQ(games::MakeOnlineGame(id, 0), nullptr) << id;
    }
}

class Wiring : public FrameFixture {
protected:
    void WriteTranslations() override { Translation("english", "\"Title2\": \"x\""); }
    void SetUp() override {
        FrameFixture::SetUp();
        platform::SetMainWindow(frame.get());
        view->m_StartNewVersionNotice = [] {};
        ASSERT_FALSE(view->m_MakeGame);
        ASSERT_FALSE(view->m_MakeOnlineGame);
    }
    void TearDown() override {
        view->SetOnlineLink(nullptr);
        platform::SetMainWindow(nullptr);
        FrameFixture::TearDown();
    }
    // Belote from the selection, then the start dialog's local game with `radio` players chosen.
    void ChooseBelote(int radio) {
        testkit::Script().Press(CIzborNaIgra::IDD, 1000);
        testkit::Script().Do(131, [radio](CDialog& d) {
            d.ClickControl(radio);
            d.ClickControl(1003);
        });
    }
    void AtTheLobby() {
        view->SetOnlineLink(&link);
        view->m_Online = true;
        view->m_DlgConnect->m_strUsername = "me";
        view->m_DlgOnline->m_strSelTable = "host";
        view->m_RunSeatDialog = [this] {
            view->m_Dlg432Players->m_strSeat[2] = "bob";
            return IDOK;
        };
    }
    FakeLink link;
};

TEST_F(Wiring, TheSelectionStartsTheFourPlayerGameLocally) {
    ChooseBelote(1012);
    view->OnSelectGame();
    auto* g = view->GameAs<CBelot4Players>();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(view->GameId, "Belot4");
    EXPECT_EQ(g->m_pView, view);
    EXPECT_FALSE(g->m_Online);

    // Two players is a game the program does not have yet: it says so and the selection returns.
    std::string notice;
    ChooseBelote(1010);
    testkit::Script().Do(res::IDD_OK, [&](CDialog& d) {
        notice = d.GetWindowText();
        d.ClickControl(IDOK);
    });
    testkit::Script().Do(CIzborNaIgra::IDD, [](CDialog& d) { d.PressEscape(); });
    view->OnSelectGame();
    EXPECT_EQ(notice, "This game is not available yet.");
    EXPECT_TRUE(view->GameId.empty());
}

TEST_F(Wiring, OnlineTablesOfBeloteForFourGetTheGameInEachRole) {
    AtTheLobby();
    view->CreateOnlineTable("B4", "-", "1", "0", "0");
    auto* host = view->GameAs<CBelot4Players>();
    ASSERT_NE(host, nullptr);
    EXPECT_FALSE(view->IsEmptyTable());
    EXPECT_EQ(host->m_pView, view);
    EXPECT_TRUE(host->m_Online);
    EXPECT_TRUE(host->m_DealFirstPending) << "the host's first deal starts at the next tick";
    EXPECT_TRUE(host->m_SeatPerson[2]);
    EXPECT_FALSE(host->m_SeatPerson[3]);

    view->LeaveTable();
    view->JoinOnlineTable("CB4", "-", "0", "0");
    auto* player = view->GameAs<CBelot4Players>();
    ASSERT_NE(player, nullptr);
    EXPECT_NE(player, host);
    EXPECT_FALSE(player->m_Watching);

    view->LeaveTable();
    view->WatchOnlineTable("WB4", "-");
    auto* watcher = view->GameAs<CBelot4Players>();
    ASSERT_NE(watcher, nullptr);
    EXPECT_TRUE(watcher->m_Watching);
    EXPECT_TRUE(view->m_pHelper->m_Watching);
    EXPECT_EQ(watcher->m_AnimationStep, 100);
}

} // namespace
