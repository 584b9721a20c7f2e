// The program's own games behind the view: the factory by GameId, the game selection road and the
// online table starts reaching the four-player Belote game without any test seam.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>

#include "dialogs/IzborNaIgra.h"
#include "games/GameFactory.h"
#include "games/belote/Belot2Players.h"
#include "games/belote/Belot3Players.h"
#include "games/belote/Belot4Players.h"
#include "games/bridge/Bridge.h"
#include "games/domino/Domino.h"
#include "games/drawpoker/DrawPoker.h"
#include "games/monopoly/Monopoly.h"
#include "games/nssc/Chess.h"
#include "games/nssc/NSSC.h"
#include "games/poker/Poker.h"
#include "games/santase/Santase.h"
#include "games/svara/Svara.h"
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

TEST(GameFactory, TheBuiltGamesAndNoOthers) {
    for (const GameDescriptor& d : Games()) {
        const std::string id = d.id;
        const bool built = id == "Belot4" || id == "Belot2" || id == "Belot3" || id == "Santase" ||
                           id == "Blato" || id == "Bridge" || id == "Poker" || id == "PokerOmaha" ||
                           id == "DrawPoker" || id == "BJ" || id == "Svara" || id == "Tabla" ||
                           id == "Domino2" || id == "Domino3" || id == "Domino4" || id == "OKEY" ||
                           id == "NSSC" || id == "Chess" || id == "Monopoly";
        // No lobby code makes a three-player domino table, and no table start a chess table.
        const bool builtOnline = built && id != "Domino3" && id != "Chess";
        for (int arg : {0, 1, 2, 9}) {
            std::unique_ptr<CGameEntry> l = games::MakeLocalGame(id, arg);
            std::unique_ptr<CGameEntry> o = games::MakeOnlineGame(id, arg);
            EXPECT_EQ(l != nullptr, built) << id;
            EXPECT_EQ(o != nullptr, builtOnline) << id;
            if (id.rfind("Domino", 0) == 0) {
                // The set is the argument: 1 the 0-9 set, anything else the 0-6 set.
                const auto* local = dynamic_cast<CDomino*>(l.get());
                ASSERT_NE(local, nullptr);
                EXPECT_EQ(local->m_nPipRange, arg == 1 ? 10 : 7) << id;
                EXPECT_EQ(local->m_PlayerCount, id.back() - '0') << id;
                EXPECT_EQ(dynamic_cast<CDomino2Players*>(l.get()) != nullptr, id == "Domino2");
                EXPECT_EQ(dynamic_cast<CDomino3Players*>(l.get()) != nullptr, id == "Domino3");
                EXPECT_EQ(dynamic_cast<CDomino4Players*>(l.get()) != nullptr, id == "Domino4");
                if (o) {
                    const CGameEntry& online = *o;
                    const CGameEntry& made = *l;
                    EXPECT_EQ(typeid(online), typeid(made)) << id;
                }
            }
            if (id == "Belot4") {
                EXPECT_NE(dynamic_cast<CBelot4Players*>(l.get()), nullptr);
                EXPECT_NE(dynamic_cast<CBelot4Players*>(o.get()), nullptr);
            }
            if (id == "Svara") {
                EXPECT_NE(dynamic_cast<CSvara*>(l.get()), nullptr);
                EXPECT_NE(dynamic_cast<CSvara*>(o.get()), nullptr);
            }
            if (id == "Belot3") {
                EXPECT_NE(dynamic_cast<CBelot3Players*>(l.get()), nullptr);
                EXPECT_NE(dynamic_cast<CBelot3Players*>(o.get()), nullptr);
            }
            if (id == "Belot2") {
                EXPECT_NE(dynamic_cast<CBelot2Players*>(l.get()), nullptr);
                EXPECT_NE(dynamic_cast<CBelot2Players*>(o.get()), nullptr);
            }
            if (id == "Bridge") {
                // Argument 2 is duplicate bridge, anything else rubber.
                const auto* local = dynamic_cast<CBridge*>(l.get());
                const auto* online = dynamic_cast<CBridge*>(o.get());
                ASSERT_NE(local, nullptr);
                ASSERT_NE(online, nullptr);
                EXPECT_EQ(local->m_Kind, arg == 2 ? 2 : 1);
                EXPECT_EQ(online->m_Kind, arg == 2 ? 2 : 1);
            }
            if (id == "Poker" || id == "PokerOmaha") {
                // One table class for both, told apart by the GameId it was made for.
                const auto* local = dynamic_cast<CPoker*>(l.get());
                ASSERT_NE(local, nullptr);
                EXPECT_EQ(local->m_GameId, id);
                EXPECT_EQ(dynamic_cast<CPoker*>(o.get())->m_GameId, id);
                EXPECT_EQ(dynamic_cast<CPokerOmaha*>(l.get()) != nullptr, id == "PokerOmaha");
            }
            if (id == "DrawPoker") {
                EXPECT_NE(dynamic_cast<CDrawPoker*>(l.get()), nullptr);
                EXPECT_NE(dynamic_cast<CDrawPoker*>(o.get()), nullptr);
            }
            if (id == "Santase") {
                EXPECT_NE(dynamic_cast<CSantase*>(l.get()), nullptr);
                EXPECT_NE(dynamic_cast<CSantase*>(o.get()), nullptr);
            }
            if (id == "NSSC") {
                EXPECT_NE(dynamic_cast<CNSSC*>(l.get()), nullptr);
                EXPECT_NE(dynamic_cast<CNSSC*>(o.get()), nullptr);
            }
            if (id == "Chess") {
                EXPECT_NE(dynamic_cast<CChess*>(l.get()), nullptr);
            }
        }
    }
    for (const char* id : {"", "belot4", "Belot4 ", "Belot", "belot3", "belot2"}) {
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

    ChooseBelote(1011);
    view->OnSelectGame();
    auto* three = view->GameAs<CBelot3Players>();
    ASSERT_NE(three, nullptr);
    EXPECT_EQ(view->GameId, "Belot3");
    EXPECT_EQ(three->m_PlayerCount, 3);
    EXPECT_TRUE(three->m_LocalGame);

    ChooseBelote(1010);
    view->OnSelectGame();
    auto* two = view->GameAs<CBelot2Players>();
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(view->GameId, "Belot2");
}

TEST_F(Wiring, MonopolyStartsFromTheSelection) {
    // The last game of the selection to land: its Local Game button makes the table.
    testkit::Script().Press(CIzborNaIgra::IDD, 1090);
    testkit::Script().Press(429, 1003);
    view->OnSelectGame();
    EXPECT_EQ(view->GameId, "Monopoly");
    EXPECT_NE(view->GameAs<CMonopoly>(), nullptr);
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

TEST_F(Wiring, OnlineTablesOfBridgeGetTheGameInEachRole) {
    AtTheLobby();
    view->CreateOnlineTable("Br2", "-", "1", "0", "0");
    auto* host = view->GameAs<CBridge>();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(view->GameId, "Bridge");
    EXPECT_EQ(host->m_pView, view);
    EXPECT_EQ(host->m_Kind, 2);
    EXPECT_TRUE(host->m_Online);
    EXPECT_TRUE(host->m_TableCreator);
    EXPECT_FALSE(host->m_LocalGame);
    EXPECT_TRUE(host->m_SeatPerson[2]);
    EXPECT_FALSE(host->m_SeatPerson[3]);
    EXPECT_EQ(host->m_TurnLimit, 30);
    // The host deals: the cards are in the slots and fly out from the next tick on.
    EXPECT_TRUE(host->m_Dealing);
    EXPECT_NE(host->m_hand[1], 0);

    view->LeaveTable();
    view->JoinOnlineTable("CBr1", "-", "0", "0");
    auto* player = view->GameAs<CBridge>();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->m_Kind, 1);
    EXPECT_FALSE(player->m_TableCreator);
    EXPECT_FALSE(player->m_Watching);
    // Nothing is dealt until the host's messages come.
    EXPECT_EQ(player->m_hand[1], 0);
    EXPECT_EQ(player->m_Phase, 0);
    EXPECT_FALSE(player->m_Dealing);

    view->LeaveTable();
    view->WatchOnlineTable("WBr1", "-");
    auto* watcher = view->GameAs<CBridge>();
    ASSERT_NE(watcher, nullptr);
    EXPECT_TRUE(watcher->m_Watching);
    EXPECT_TRUE(watcher->m_spectator) << "the engine reads the same member";
    EXPECT_EQ(watcher->m_hand[1], 0);
}

TEST_F(Wiring, OnlineTablesOfBeloteForTwoGetTheGameInEachRole) {
    AtTheLobby();
    view->CreateOnlineTable("B2", "-", "1", "0", "0");
    auto* host = view->GameAs<CBelot2Players>();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(view->GameId, "Belot2");
    EXPECT_TRUE(host->m_Online);
    view->LeaveTable();
    view->JoinOnlineTable("CB2", "-", "0", "0");
    auto* player = view->GameAs<CBelot2Players>();
    ASSERT_NE(player, nullptr);
    EXPECT_FALSE(player->m_Watching);
    view->LeaveTable();
    view->WatchOnlineTable("WB2", "-");
    auto* watcher = view->GameAs<CBelot2Players>();
    ASSERT_NE(watcher, nullptr);
    EXPECT_TRUE(watcher->m_Watching);
}

TEST_F(Wiring, OnlineTablesOfSchnapsenGetTheGameInEachRole) {
    AtTheLobby();
    view->CreateOnlineTable("S", "-", "1", "0", "0");
    auto* host = view->GameAs<CSantase>();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(view->GameId, "Santase");
    EXPECT_TRUE(host->m_Online);
    EXPECT_TRUE(host->m_TableCreator);
    EXPECT_TRUE(host->m_SeatPerson[2]);
    EXPECT_EQ(host->m_DlgRezultat.m_strName2, "bob");
    EXPECT_TRUE(host->m_Dealing) << "the first deal runs from the next tick";
    // The other player was sent its first hand and the whole pack.
    std::size_t cards = 0;
    for (const std::string& m : link.sent)
        cards += m.rfind("$|c|", 0) == 0;
    EXPECT_EQ(cards, 24u);
    view->LeaveTable();
    view->JoinOnlineTable("CS", "-", "0", "0");
    auto* player = view->GameAs<CSantase>();
    ASSERT_NE(player, nullptr);
    EXPECT_FALSE(player->m_Watching);
    EXPECT_FALSE(player->m_TableCreator);
    view->LeaveTable();
    view->WatchOnlineTable("WS", "-");
    auto* watcher = view->GameAs<CSantase>();
    ASSERT_NE(watcher, nullptr);
    EXPECT_TRUE(watcher->m_Watching);
}

} // namespace
