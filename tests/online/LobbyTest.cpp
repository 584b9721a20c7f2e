// The lobby ends with the code and figures the table operations read, keeps its table list in step
// with the feed, and enables Join and Watch only where the table allows it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Languages.h"
#include "app/INFO.h"
#include "app/Main.h"
#include "app/YESNOChips.h"
#include "online/Dlg432Players.h"
#include "online/DlgConnect.h"
#include "online/DlgOnline.h"
#include "platform/Profile.h"
#include "platform/System.h"
#include "platform/testkit/TestKit.h"
#include "res/Resources.h"
#include "support/FakeLink.h"
#include "support/Shots.h"
#include "view/PlenvoView.h"

namespace {

int YESNOChipsId() {
    CYESNOChips box;
    return box.TemplateId();
}

class LobbyTest : public ::testing::Test {
protected:
    void SetUp() override {
        testkit::ResetAll();
        res::RegisterAll();
        view = std::make_unique<CPlenvoView>();
        view->SetOnlineLink(&link);
        view->m_DlgConnect->m_strUsername = "alice";
        lobby().AttachView(view.get());
    }
    void TearDown() override {
        view->SetOnlineLink(nullptr);
        view.reset();
    }
    CDlgOnline& lobby() { return *view->m_DlgOnline; }
    // Opens the lobby in "General Room" of `game` and runs `act` inside it; the lobby's result.
    int Run(const std::string& game, const std::function<void(CDlgOnline&)>& act) {
        platform::WriteProfileString("Options", "sel_online", game);
        testkit::Script().Do(CDlgOnline::IDD, [&](CDialog& d) {
            auto& l = static_cast<CDlgOnline&>(d);
            l.m_strRoom = "General Room";
            link.sent.clear();
            act(l);
            if (l.m_bOpen) l.Close();
        });
        return view->m_RunLobby();
    }
    static void Row(CDlgOnline& l, const std::string& id, const std::string& players,
                    const std::string& status = "Wait", const std::string& stake = "7",
                    const std::string& watchers = "1", const std::string& lock = "0",
                    const std::string& others = "", const std::string& type = "0") {
        l.AddTableRow(id, l.m_strGame, players, status, stake, watchers, lock, "General Room", others, type);
    }
    static std::vector<std::string> ListedIds(CDlgOnline& l) {
        std::vector<std::string> out;
        auto* list = l.Item<CListCtrl>(CDlgOnline::IDC_TABLES);
        for (int i = 0; i < list->GetItemCount(); ++i)
            out.push_back(list->GetItemText(i, 1));
        return out;
    }
    FakeLink link;
    std::unique_ptr<CPlenvoView> view;
};

TEST_F(LobbyTest, OpeningAsksForTheStoredGameAndClearsThePassword) {
    lobby().m_strTablePassword = "left over";
    Run("OKEY", [&](CDlgOnline& l) {
        EXPECT_TRUE(l.m_bOpen);
        EXPECT_EQ(l.m_strGame, "OKEY");
        EXPECT_EQ(l.m_nGame, 12);
        EXPECT_EQ(l.GetDlgItemText(CDlgOnline::IDC_TABLE_PASSWORD), "");
        EXPECT_FALSE(l.GetDlgItem(CDlgOnline::IDC_JOIN)->IsWindowEnabled());
        EXPECT_FALSE(l.GetDlgItem(CDlgOnline::IDC_WATCH)->IsWindowEnabled());
    });
    // The "E" request went out during initialisation, before the script's act cleared the record.
    EXPECT_FALSE(lobby().m_bOpen);
}

// The notice the view leaves for the lobby (a lost seat) comes over the open lobby, once.
TEST_F(LobbyTest, ANoticeShowsOverTheOpenLobbyOnce) {
    lobby().m_strNotice = "seat lost";
    std::vector<std::string> shown;
    bool lobbyUnder = false;
    CINFO probe;
    testkit::Script().Do(probe.TemplateId(), [&](CDialog& d) {
        shown.push_back(static_cast<CINFO&>(d).m_Text);
        lobbyUnder = lobby().m_bOpen;
        // It waits for his OK: he may be away from the screen.
        EXPECT_TRUE(static_cast<CINFO&>(d).m_Lasting);
        testkit::Clock().Advance(60000);
        EXPECT_TRUE(d.IsModalRunning());
        d.EndDialog(IDOK);
    });
    Run("OKEY", [&](CDlgOnline& l) {
        testkit::Clock().Advance(100);
        EXPECT_TRUE(l.m_bOpen);
    });
    EXPECT_EQ(shown, (std::vector<std::string>{"seat lost"}));
    EXPECT_TRUE(lobbyUnder);
    EXPECT_TRUE(lobby().m_strNotice.empty());
    Run("OKEY", [&](CDlgOnline&) { testkit::Clock().Advance(100); });
    EXPECT_EQ(shown.size(), 1u);
}

// The notice reads in every language (the shipped files), in a box that holds it whole.
TEST_F(LobbyTest, TheLostSeatNoticeIsTranslatedInEveryLanguage) {
    CMain::SetLanguage("English");
    const std::string english = CPlenvoView::SeatLostText();
    for (const LanguageInfo& l : kLanguages) {
        SCOPED_TRACE(l.name);
        CMain::SetLanguage(l.name);
        const std::string text = CPlenvoView::SeatLostText();
        const std::string name = l.name;
        if (name != "English") {
            EXPECT_NE(text, english);
        }
        if (name != "German" && name != "Japanese" && name != "Arabic") continue;
        CINFO box;
        box.SetText(text);
        testkit::Script().Do(box.TemplateId(), [&](CDialog& d) {
            SaveShot(d, "seat-lost-" + name + ".png");
            d.EndDialog(IDOK);
        });
        box.DoModal();
    }
    CMain::SetLanguage("English");
}

struct CreateCase {
    std::string game;
    std::string code;
    int seats;
};

TEST_F(LobbyTest, CreateEndsWithTheGamesCodeAndSeats) {
    const std::vector<CreateCase> cases = {
        {"Belote 4 Players", "B4", 4},
        {"Belote 2 Players", "B2", 2},
        {"Schnapsen (66)", "S", 2},
        {"Backgammon - Tapa", "Ba2", 2},
        {"Backgammon 3 in 1", "Ba31", 2},
        {"Domino 2 Players", "Do2", 2},
        {"Bridge Rubber", "Br1", 4},
        {"Duplicate Bridge", "Br2", 4},
        {"OKEY", "OKEY", 4},
        {"Ludo", "Ludo", 4},
        {"Monopoly", "Monopoly", 4},
        {"Sergeant Major (3-5-8)", "358", 3},
    };
    for (const CreateCase& c : cases) {
        const int result = Run(c.game, [&](CDlgOnline& l) {
            l.m_strRoom.clear();
            l.ClickControl(CDlgOnline::IDC_CREATE);
        });
        EXPECT_EQ(result, IDOK) << c.game;
        EXPECT_EQ(lobby().m_strLobbyCode, c.code) << c.game;
        EXPECT_EQ(lobby().m_nSeats, c.seats) << c.game;
        EXPECT_EQ(lobby().m_strRoom, "General Room") << c.game;
        EXPECT_FALSE(lobby().m_bOpen);
    }
    EXPECT_EQ(lobby().m_nGameOption, 15); // Sergeant Major without a stored length
}

TEST_F(LobbyTest, ChipGamesNeedTwoChipsAndAChosenPlayerCount) {
    platform::WriteProfileString("Options", "poker_players", "6/6");
    int result = Run("Poker Texas Hold em", [&](CDlgOnline& l) {
        l.m_fChips = 1.99f;
        l.ClickControl(CDlgOnline::IDC_CREATE); // the chips question answers No by itself
        EXPECT_TRUE(l.m_bOpen);
        EXPECT_EQ(l.m_strLobbyCode, "");
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_TRUE(testkit::ShellCalls().opened.empty());
    result = Run("Poker Texas Hold em", [&](CDlgOnline& l) {
        l.m_fChips = 2.0f;
        l.ClickControl(CDlgOnline::IDC_CREATE);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(lobby().m_strLobbyCode, "Poker Texas Hold em");
    EXPECT_EQ(lobby().m_nSeats, 6);
}

TEST_F(LobbyTest, SvaraIsChosenInTheGameChoiceAndItsTableCreated) {
    platform::WriteProfileString("Options", "svara_players", "4/4");
    const int result = Run("Belote 4 Players", [&](CDlgOnline& l) {
        auto* games = l.Item<CComboBox>(CDlgOnline::IDC_GAME);
        ASSERT_NE(games, nullptr);
        ASSERT_GE(games->SelectString(-1, "Svara"), 0) << "the game choice offers Svara";
        l.OnSelchangeGame();
        EXPECT_EQ(l.m_strGame, "Svara");
        l.m_strRoom = "General Room";
        l.m_fChips = 100.0f;
        l.ClickControl(CDlgOnline::IDC_CREATE);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(lobby().m_strLobbyCode, "Svara");
    EXPECT_EQ(lobby().m_nSeats, 4);
    EXPECT_EQ(platform::GetProfileString("Options", "sel_online", ""), "Svara");
}

// The server keeps the four-player domino tables: the lobby only joins them.
TEST_F(LobbyTest, DominoForFourIsChosenAndJoinedButNeverCreatedOrWatched) {
    int result = Run("Belote 4 Players", [&](CDlgOnline& l) {
        auto* games = l.Item<CComboBox>(CDlgOnline::IDC_GAME);
        ASSERT_NE(games, nullptr);
        ASSERT_GE(games->SelectString(-1, "Domino 4 Players"), 0) << "the game choice offers it";
        l.OnSelchangeGame();
        EXPECT_EQ(l.m_strGame, "Domino 4 Players");
        EXPECT_FALSE(l.GetDlgItem(CDlgOnline::IDC_CREATE)->IsWindowEnabled());
        l.m_strRoom = "General Room";
        l.OnCreateTable(); // a room's double click
        EXPECT_TRUE(l.m_bOpen);
        EXPECT_EQ(l.m_strLobbyCode, "");
        Row(l, "General Room 1", "2/4");
        l.OnClickTableList(0);
        l.ClickControl(CDlgOnline::IDC_WATCH);
        EXPECT_TRUE(l.m_bOpen) << "watching gives nothing";
        EXPECT_TRUE(l.GetDlgItem(CDlgOnline::IDC_JOIN)->IsWindowEnabled());
        l.ClickControl(CDlgOnline::IDC_JOIN);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(lobby().m_strLobbyCode, "CDo4");
    EXPECT_EQ(lobby().m_nSeats, 4);
    // Another game's Create is offered again.
    Run("Domino 2 Players",
        [&](CDlgOnline& l) { EXPECT_TRUE(l.GetDlgItem(CDlgOnline::IDC_CREATE)->IsWindowEnabled()); });
}

TEST_F(LobbyTest, CreateRefusesAPasswordWithAnUnacceptableCharacter) {
    const int result = Run("Belote 4 Players", [&](CDlgOnline& l) {
        l.SetDlgItemText(CDlgOnline::IDC_TABLE_PASSWORD, "ab|c");
        l.ClickControl(CDlgOnline::IDC_CREATE);
        EXPECT_TRUE(l.m_bOpen);
        EXPECT_EQ(l.GetDlgItemText(CDlgOnline::IDC_TABLE_PASSWORD), "");
    });
    EXPECT_EQ(result, IDCANCEL);
    ASSERT_EQ(testkit::Script().messageBoxes.size(), 1u);
    EXPECT_EQ(testkit::Script().messageBoxes[0], "Unacceptable characters in the password");
}

TEST(TablePasswordCharacters, FollowTheAllowedSet) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"", true},
        {"Abc_12-x", true},
        {"two words", true},
        {"_- )(:?!+,.;=@/%", true},
        {"a|b", false},
        {"#x", false},
        {"x$", false},
        {"a*b", false},
        {"caf\xc3\xa9", false},
        {"<tag>", false},
        {"back\\slash", false},
        {"q\"uote", false},
    };
    for (const auto& [text, ok] : cases)
        EXPECT_EQ(CDlgOnline::IsValidTablePassword(text), ok) << text;
}

TEST(LobbyTableText, BetTextsAndIconsFollowTheGame) {
    EXPECT_EQ(CDlgOnline::BetText("Poker Texas Hold em", "1"), "100.00/200.00, 1.00");
    EXPECT_EQ(CDlgOnline::BetText("Poker Omaha Hi", "0.5"), "0.00/0.00, 0.50");
    EXPECT_EQ(CDlgOnline::BetText("Svara", "0.1"), "10.00, 0.10");
    EXPECT_EQ(CDlgOnline::BetText("Belote 4 Players", "7"), "07");
    EXPECT_EQ(CDlgOnline::BetText("Belote 4 Players", "12"), "12");
    EXPECT_EQ(CDlgOnline::TableStatusIcon("4/4", "Play", "1", "1"), 11);
    EXPECT_EQ(CDlgOnline::TableStatusIcon("1/4", "Wait", "0", "1"), 1);
    EXPECT_EQ(CDlgOnline::TableStatusIcon("1/4", "Wait", "1", "0"), 3);
    EXPECT_EQ(CDlgOnline::GameTypeText("21"), "To 21 Points");
    EXPECT_EQ(CDlgOnline::GameTypeText("9"), "9 Round");
    EXPECT_EQ(CDlgOnline::GetListedName("host1,(user2 user3 )", 1), "host1");
    EXPECT_EQ(CDlgOnline::GetListedName("host1,(user2 user3 )", 3), "user3");
    EXPECT_EQ(CDlgOnline::GetListedName("host1,(user2 user3 )", 4), "");
}

TEST_F(LobbyTest, TheFeedAddsUpdatesAndRemovesRows) {
    Run("Belote 4 Players", [&](CDlgOnline& l) {
        Row(l, "bob", "1/4");
        Row(l, "carol", "2/4");
        l.AddTableRow("dave", "OKEY", "1/4", "Wait", "1", "1", "0", "General Room", "", "0");  // other game
        l.AddTableRow("erin", l.m_strGame, "1/4", "Wait", "1", "1", "0", "Vip Room", "", "0"); // other room
        l.AddTableRow("", l.m_strGame, "1/4", "Wait", "1", "1", "0", "General Room", "", "0"); // no id
        Row(l, "bob", "3/4");                                                                  // known id
        EXPECT_EQ(ListedIds(l), (std::vector<std::string>{"bob", "carol"}));
        EXPECT_EQ(l.TableRowCount(), 2);
        auto* list = l.Item<CListCtrl>(CDlgOnline::IDC_TABLES);
        EXPECT_EQ(list->GetItemText(0, 2), "1/4");
        EXPECT_EQ(list->GetItemText(0, 3), "07");
        l.UpdateTableRow("bob", l.m_strGame, "3/4", "Play", "7", "1", "0", "General Room", "x y", "0");
        EXPECT_EQ(list->GetItemText(0, 2), "3/4");
        EXPECT_EQ(list->GetItemText(0, 4), "x y");
        EXPECT_EQ(l.TableModelRow(0)[2], "Play");
        l.RemoveTableRow("bob");
        EXPECT_EQ(ListedIds(l), (std::vector<std::string>{"carol"}));
        EXPECT_EQ(l.TableRowCount(), 1);
        EXPECT_EQ(l.TableModelRow(0)[0], "carol");
        l.RemoveTableRow("nobody");
        EXPECT_EQ(l.TableRowCount(), 1);
        Row(l, "frank", "1/4"); // into the row the removal emptied
        EXPECT_EQ(l.TableRowCount(), 2);
        EXPECT_EQ(l.TableModelRow(0)[0], "carol");
        EXPECT_EQ(l.TableModelRow(1)[0], "frank");
        EXPECT_EQ(ListedIds(l), (std::vector<std::string>{"carol", "frank"}));
    });
}

TEST_F(LobbyTest, SortingByPlayersIsDescendingThenAscendingAndNewRowsLandInPlace) {
    Run("Belote 4 Players", [&](CDlgOnline& l) {
        Row(l, "a", "2/2");
        Row(l, "b", "10/10");
        Row(l, "c", "9/9");
        l.OnColumnclickTableList(2);
        EXPECT_EQ(ListedIds(l), (std::vector<std::string>{"c", "a", "b"}));
        l.OnColumnclickTableList(2);
        EXPECT_EQ(ListedIds(l), (std::vector<std::string>{"b", "a", "c"}));
        Row(l, "d", "3/3");
        EXPECT_EQ(ListedIds(l), (std::vector<std::string>{"b", "a", "d", "c"}));
    });
}

TEST_F(LobbyTest, TheFindUserTextFiltersTheListButNotTheModel) {
    Run("Belote 4 Players", [&](CDlgOnline& l) {
        Row(l, "bob", "1/4", "Wait", "7", "1", "0", "(Zed )");
        Row(l, "carol", "1/4");
        l.SetDlgItemText(CDlgOnline::IDC_FIND_USER, "ZE");
        EXPECT_EQ(ListedIds(l), (std::vector<std::string>{"bob"}));
        EXPECT_EQ(l.TableRowCount(), 2);
        l.SetDlgItemText(CDlgOnline::IDC_FIND_USER, "");
        EXPECT_EQ(ListedIds(l), (std::vector<std::string>{"carol", "bob"})); // rebuilt from the model's end
    });
    lobby().m_strFindUser.clear();
}

TEST_F(LobbyTest, ClickingATableAsksForItsPlayersOnce) {
    Run("Belote 4 Players", [&](CDlgOnline& l) {
        Row(l, "bob", "1/4");
        link.sent.clear();
        l.OnClickTableList(0);
        l.OnClickTableList(0);
        EXPECT_EQ(link.sent, (std::vector<std::string>{"U|bob|"}));
        EXPECT_EQ(l.m_strSelTable, "bob");
        l.SetTablePlayers("bob Computer carl");
        EXPECT_EQ(link.sent.back(), "*|B|bob|");
        l.OnClickTableList(-1);
        EXPECT_EQ(l.m_strSelTable, "");
        EXPECT_EQ(l.m_nSelPlayer, 0);
    });
}

struct ButtonCase {
    std::string user, players, watchers, lock, password, eye;
    bool guest;
    bool join, watch;
    int watchersAfter; // the watchers choice the Watch rule leaves (the opening gave 1)
};

TEST_F(LobbyTest, JoinAndWatchFollowTheTableThePasswordAndTheAccount) {
    const std::vector<ButtonCase> cases = {
        {"alice", "1/4", "1", "0", "", "1", false, true, true, 1},
        {"alice", "4/4", "1", "0", "", "1", false, false, true, 1},
        {"alice", "10/10", "1", "0", "", "1", false, false, true, 1},
        {"alice", "11/11", "1", "0", "", "1", false, true, true, 1}, // not in the list of full tables
        {"alice", "1/4", "1", "1", "", "1", false, false, false, 1},
        {"alice", "1/4", "1", "1", "pw", "1", false, true, true, 1},
        {"alice", "1/4", "0", "0", "", "1", false, true, false, 0}, // no watchers: the choice becomes 0
        {"gus", "1/4", "0", "0", "", "1", true, true, false, 1},    // a guest keeps the choice
        {"alice", "1/4", "1", "0", "", "", false, true, true, 0},   // "eye" missing counts as "0" here
        {"gus", "1/4", "1", "0", "", "", true, true, true, 1},
        // The names once treated as administrators get nothing more: the server decides.
        {"AdminMG", "1/4", "0", "1", "", "1", false, false, false, 0},
        {"q", "4/4", "1", "1", "", "1", false, false, false, 1},
    };
    for (const ButtonCase& c : cases) {
        view->m_DlgConnect->m_strUsername = c.user;
        if (c.guest) {
            std::array<std::string, 16> record;
            record[0] = c.user;
            record[12] = "GUEST";
            view->m_pHelper->SetPlayerRecord(record);
        }
        if (c.eye.empty())
            platform::DeleteProfileValue("Options", "eye");
        else
            platform::WriteProfileString("Options", "eye", c.eye);
        Run("Belote 4 Players", [&](CDlgOnline& l) {
            Row(l, "bob", c.players, "Wait", "7", c.watchers, c.lock);
            l.SetDlgItemText(CDlgOnline::IDC_TABLE_PASSWORD, c.password);
            l.OnClickTableList(0);
            const std::string what =
                c.user + " " + c.players + " w" + c.watchers + " l" + c.lock + " eye" + c.eye;
            EXPECT_EQ(l.GetDlgItem(CDlgOnline::IDC_JOIN)->IsWindowEnabled(), c.join) << what;
            EXPECT_EQ(l.GetDlgItem(CDlgOnline::IDC_WATCH)->IsWindowEnabled(), c.watch) << what;
            EXPECT_EQ(l.m_nWatchers, c.watchersAfter) << what;
            EXPECT_TRUE(l.GetDlgItem(CDlgOnline::IDC_CREATE)->IsWindowEnabled());
        });
    }
}

TEST_F(LobbyTest, JoinAndWatchCarryTheTablesFigures) {
    int result = Run("Sergeant Major (3-5-8)", [&](CDlgOnline& l) {
        Row(l, "bob", "1/3", "Wait", "7", "1", "0", "", "21");
        l.OnClickTableList(0);
        l.ClickControl(CDlgOnline::IDC_JOIN);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(lobby().m_strLobbyCode, "C358");
    EXPECT_EQ(lobby().m_nSeats, 3);
    EXPECT_EQ(lobby().m_nGameOption, 21);
    result = Run("Poker Texas Hold em", [&](CDlgOnline& l) {
        Row(l, "bob", "3/6", "Wait", "0.1", "1", "0");
        l.OnClickTableList(0);
        l.ClickControl(CDlgOnline::IDC_WATCH);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(lobby().m_strLobbyCode, "WPT");
    EXPECT_EQ(lobby().m_nSeats, 6);
    EXPECT_FLOAT_EQ(lobby().m_fTableBet, 0.1f);
    // Domino for three cannot be watched: the code is set and the lobby stays.
    Run("Domino 3 Players", [&](CDlgOnline& l) {
        Row(l, "bob", "1/3");
        l.OnClickTableList(0);
        l.ClickControl(CDlgOnline::IDC_WATCH);
        EXPECT_TRUE(l.m_bOpen);
        EXPECT_EQ(l.m_strLobbyCode, "WDo3");
    });
}

TEST_F(LobbyTest, APendingInvitationJoinsWhenItsRowArrives) {
    const int result = Run("Belote 4 Players", [&](CDlgOnline& l) {
        l.m_strPendingJoin = "bob";
        l.AddTableRow("bob", l.m_strGame, "1/4", "Wait", "7", "1", "0", "Vip Room", "", "0");
        EXPECT_TRUE(l.m_bOpen); // another room joins nothing
        Row(l, "bob", "1/4");
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(lobby().m_strLobbyCode, "CB4");
    EXPECT_EQ(lobby().m_strSelTable, "bob");
}

TEST_F(LobbyTest, CancelClearsTheSelectionAndCloseDoesNot) {
    Run("Belote 4 Players", [&](CDlgOnline& l) {
        Row(l, "bob", "1/4");
        l.OnClickTableList(0);
        l.Close();
    });
    EXPECT_EQ(lobby().m_strSelTable, "bob");
    const int result = Run("Belote 4 Players", [&](CDlgOnline& l) {
        Row(l, "bob", "1/4");
        l.OnClickTableList(0);
        l.PressEscape();
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(lobby().m_strSelTable, "");
}

TEST_F(LobbyTest, RoomsArriveInReverseOrderAndTheRememberedRoomIsChosen) {
    platform::WriteProfileString("Options", "sel_type", "Vip Room");
    Run("Belote 4 Players", [&](CDlgOnline& l) {
        l.m_strRoom.clear();
        const std::string g = l.m_strGame;
        l.AddRoomRow("General Room", "NONE", "NONE", "GUEST", "d", "GUEST", "GUEST", "GUEST", "GUEST", "3",
                     "9", g, "tip", "-");
        EXPECT_EQ(l.m_strRoom, "");
        l.AddRoomRow("Vip Room", "NONE", "NONE", "VIP", "d", "GUEST", "GUEST", "NOVIP", "GUEST", "1", "2", g,
                     "tip", "-");
        EXPECT_EQ(l.m_strRoom, "Vip Room");
        EXPECT_EQ(link.sent.back(), "V|Belote 4 Players|Vip Room|");
        EXPECT_EQ(l.m_strRoomPasswordAccess, "NOVIP");
        auto* rooms = l.Item<CListCtrl>(CDlgOnline::IDC_ROOMS);
        EXPECT_EQ(rooms->GetItemText(0, 0), "VIP Room");
        EXPECT_EQ(rooms->GetItemText(1, 0), "General Room");
        const std::size_t sent = link.sent.size();
        l.AddRoomRow("Vip Room", "OPTION", "NONE", "VIP", "d", "GUEST", "GUEST", "NOVIP", "GUEST", "5", "7",
                     g, "t", "-");
        EXPECT_EQ(link.sent.size(), sent);
        EXPECT_EQ(rooms->GetItemText(0, 1), "5");
        EXPECT_EQ(rooms->GetItemText(0, 3), "Yes/No");
    });
}

TEST_F(LobbyTest, FixedPicturesFitTheWindowAndLieClearOfTheControls) {
    Run("Belote 4 Players", [&](CDlgOnline& l) {
        const CRect client = l.GetClientRect();
        EXPECT_GE(client.Width(), 784);
        EXPECT_GE(client.Height(), 689); // the lowest painted panel ends there
        const CPicture* icons[] = {&l.m_picRoom,
                                   &l.m_picFriends,
                                   &l.m_picTournament,
                                   &l.m_picRestartTournament,
                                   &l.m_picRating,
                                   &l.m_picStatistics,
                                   &l.m_picDeleteScores,
                                   &l.m_picEditProfile,
                                   &l.m_picVip,
                                   &l.m_picAddVip,
                                   &l.m_picMoney,
                                   &l.m_picPlayerVip,
                                   &l.m_picPlayerStatistics,
                                   &l.m_picPlayerOs,
                                   &l.m_picPlayerRating,
                                   &l.m_picPlayerMoney,
                                   &l.m_picPlayerLanguage};
        std::vector<CRect> spots;
        for (const CPicture* p : icons)
            spots.emplace_back(p->m_Left, p->m_Top, p->m_Left + 20, p->m_Top + 20);
        spots.emplace_back(l.m_nDetailsX, l.m_nDetailsY, l.m_nDetailsX + 20, l.m_nDetailsY + 14); // a flag
        // The frames' outer pixel may touch a label beside them, as it always did.
        for (const CPoint f :
             {CPoint(l.m_nUserFrameX, l.m_nUserFrameY), CPoint(l.m_nPlayerFrameX, l.m_nPlayerFrameY)})
            spots.emplace_back(f.x + 1, f.y, f.x + 110, f.y + 129);
        for (std::size_t i = 0; i < spots.size(); ++i)
            for (std::size_t j = i + 1; j < spots.size(); ++j) {
                CRect both;
                EXPECT_FALSE(both.IntersectRect(spots[i], spots[j])) << i << " and " << j;
            }
        const DialogTemplate* t = platform::FindDialogTemplate(CDlgOnline::IDD);
        ASSERT_NE(t, nullptr);
        for (const ControlTemplate& c : t->controls) {
            const CRect r = l.MapDialogRect(CRect(c.x, c.y, c.x + c.cx, c.y + c.cy));
            EXPECT_LE(r.bottom, client.bottom) << c.id;
            if (c.kind == ControlKind::ComboBox) continue; // the drop-down height is not on screen
            for (std::size_t i = 0; i < spots.size(); ++i) {
                CRect both;
                EXPECT_FALSE(both.IntersectRect(r, spots[i])) << "control " << c.id << " and picture " << i;
            }
        }
    });
}

TEST_F(LobbyTest, RoomsAreFoundByTheirExactKey) {
    Run("Belote 4 Players", [&](CDlgOnline& l) {
        l.m_strRoom.clear();
        const std::string g = l.m_strGame;
        l.AddRoomRow("Vip Room", "OPTION", "NONE", "VIP", "d", "GUEST", "GUEST", "VIP", "VIP", "1", "2", g,
                     "t", "-");
        l.AddRoomRow("Vip", "NONE", "NONE", "NOVIP", "d", "GUEST", "GUEST", "GUEST", "GUEST", "4", "5", g,
                     "t", "-");
        auto* rooms = l.Item<CListCtrl>(CDlgOnline::IDC_ROOMS);
        ASSERT_EQ(rooms->GetItemCount(), 2); // "Vip" is a room of its own, not a repeat of "Vip Room"
        l.m_strRoom = "Vip Room";
        EXPECT_EQ(l.GetRoomPlayAccess(), "VIP");
        EXPECT_EQ(l.GetRoomTournamentMode(), "OPTION");
        EXPECT_EQ(l.GetRoomPasswordAccess(), "VIP");
        l.UpdateRoomRow("Vip", "9", "9", "NONE", g);
        EXPECT_EQ(rooms->GetItemText(0, 1), "9");
        EXPECT_EQ(rooms->GetItemText(1, 1), "1");
        l.m_strRoom = "Vi";
        EXPECT_EQ(l.GetRoomPlayAccess(), "GUEST"); // a beginning is no key
        l.OnClickRoomList(1);
        EXPECT_EQ(l.m_strRoom, "Vip Room");
        EXPECT_EQ(l.m_strRoomWatchersAccess, "VIP");
    });
}

TEST_F(LobbyTest, OnlyWebPagesOpenAndQueryValuesAreEncoded) {
    EXPECT_EQ(CDlgOnline::RatingPage("Sergeant Major (3-5-8)"),
              CMain::Tr("rating_page") + "&game=Sergeant%20Major%20%283-5-8%29");
    EXPECT_EQ(CDlgOnline::ResultsPage("a&b=c", "OKEY"),
              CMain::Tr("results_page") + "&username=a%26b%3Dc&game=OKEY");
    for (const auto& [address, ok] :
         std::vector<std::pair<std::string, bool>>{{"http://127.0.0.1/x", true},
                                                   {"HTTPS://example.org", true},
                                                   {"file:///etc/passwd", false},
                                                   {"javascript:alert(1)", false},
                                                   {"rating_page&game=OKEY", false},
                                                   {"", false}})
        EXPECT_EQ(CDlgOnline::IsWebAddress(address), ok) << address;
    Run("Belote 4 Players", [&](CDlgOnline& l) {
        l.OpenPage("file:///etc/passwd");
        l.OpenPage("online_game_help"); // an untranslated key is no address
        EXPECT_TRUE(testkit::ShellCalls().opened.empty());
        l.OpenPage("http://127.0.0.1/help");
        EXPECT_EQ(testkit::ShellCalls().opened.size(), 1u);
        Row(l, "bob", "1/4");
        l.OnClickTableList(0);
        l.SetTablePlayers("bob");
        l.ShowPlayerDetails("n", "-", "10", "Nowhere & Co", "x&wp=y", "0", "1", "-", "-", "pc", "VIP", "0",
                            "5");
        EXPECT_EQ(l.m_picPlayerFlag.m_Link, CMain::Tr("online_page") + "&wc=country=&wp=Nowhere%20%26%20Co");
        EXPECT_EQ(l.m_picPlayerLanguage.m_Link, CMain::Tr("online_page") + "&wc=language=&wp=x%26wp%3Dy");
        EXPECT_EQ(l.m_picPlayer.m_Link,
                  CMain::Tr("domain") +
                      "/server/public/show_user.php?username=bob&lang=" + CMain::GetLanguage());
    });
}

TEST_F(LobbyTest, APictureIsAskedOnceAnOpeningAndAgainOnlyWhenItWasDropped) {
    std::vector<std::string> asked;
    bool busy = true;
    lobby().m_StartDownload = [&](const std::string&, const std::string& file, bool) {
        asked.push_back(file);
        return !busy;
    };
    view->m_pHelper->SetPictureAddress("alice", "http://127.0.0.1/alice.gif");
    view->m_pHelper->SetPictureAddress("bob", "http://127.0.0.1/bob.gif");
    Run("Belote 4 Players", [&](CDlgOnline& l) {
        EXPECT_EQ(asked, (std::vector<std::string>{"_alice.gif"})); // dropped: another transfer ran
        l.OnTimer(CDlgOnline::kPictureTimer);
        EXPECT_EQ(asked.size(), 3u); // asked again (the retry, then the refresh of the missing file)
        busy = false;
        l.OnTimer(CDlgOnline::kPictureTimer);
        const std::size_t accepted = asked.size();
        // Accepted once: whether it then failed or not, this opening does not ask again.
        l.OnTimer(CDlgOnline::kPictureTimer);
        l.OnTimer(CDlgOnline::kPictureTimer);
        EXPECT_EQ(asked.size(), accepted);
        Row(l, "bob", "1/4");
        l.OnClickTableList(0);
        l.SetTablePlayers("bob");
        const auto details = [&] {
            l.ShowPlayerDetails("n", "-", "10", "X", "English", "0", "1", "-", "http://127.0.0.1/bob.gif",
                                "pc", "VIP", "0", "5");
        };
        details();
        details();
        EXPECT_EQ(std::count(asked.begin(), asked.end(), "_bob.gif"), 1);
    });
    asked.clear();
    Run("Belote 4 Players", [&](CDlgOnline&) {}); // a new opening asks again
    EXPECT_EQ(asked, (std::vector<std::string>{"_alice.gif"}));
    lobby().m_StartDownload = nullptr;
}

TEST_F(LobbyTest, ThousandsOfTablesSortStablyAndAnUpdateRewritesOnlyItsRow) {
    Run("Belote 4 Players", [&](CDlgOnline& l) {
        const int n = 3000;
        for (int i = 0; i < n; ++i)
            Row(l, "t" + std::to_string(i), std::to_string(1 + i % 3) + "/4");
        ASSERT_EQ(l.TableRowCount(), n);
        l.OnColumnclickTableList(2); // descending by players; equal texts keep the model's order
        auto* list = l.Item<CListCtrl>(CDlgOnline::IDC_TABLES);
        ASSERT_EQ(list->GetItemCount(), n);
        for (int i = 1; i < n; ++i) {
            const std::string a = list->GetItemText(i - 1, 2), b = list->GetItemText(i, 2);
            ASSERT_GE(a, b) << i;
            // The list shows the model backwards, so within equal texts the ids run downwards.
            if (a == b) {
                ASSERT_GT(std::stoi(list->GetItemText(i - 1, 1).substr(1)),
                          std::stoi(list->GetItemText(i, 1).substr(1)));
            }
        }
        const long long before = l.m_nRowFills;
        const std::string under = list->GetItemText(1, 1);
        l.UpdateTableRow(list->GetItemText(0, 1), l.m_strGame, list->GetItemText(0, 2), "Play", "9", "1", "0",
                         "General Room", "(z )", "0");
        EXPECT_EQ(l.m_nRowFills - before, 1); // the same sort text: rewritten in place
        EXPECT_EQ(list->GetItemText(0, 4), "(z )");
        EXPECT_EQ(list->GetItemText(1, 1), under);
        Row(l, "late", "2/4"); // lands before the first row with a smaller text: after the last "2/4"
        const int at = [&] {
            for (int i = 0; i < list->GetItemCount(); ++i)
                if (list->GetItemText(i, 1) == "late") return i;
            return -1;
        }();
        ASSERT_GT(at, 0);
        EXPECT_EQ(list->GetItemText(at - 1, 2), "2/4");
        EXPECT_EQ(list->GetItemText(at + 1, 2), "1/4");
    });
}

struct AccessCase {
    std::string level, account; // the room's level; "GUEST", "NOVIP", "VIP" or "" (no record)
    bool passes;
    std::string message; // the refusal's text ("" when it passes)
};

TEST_F(LobbyTest, RoomAccessRulesFollowTheAccountType) {
    const std::string login = "To play in this room you must log in with your username.";
    const std::string vip = "To play in this room you must be a VIP user.";
    const std::vector<AccessCase> cases = {
        {"GUEST", "GUEST", true, ""}, {"NOVIP", "GUEST", false, login}, {"VIP", "GUEST", false, vip},
        {"NOVIP", "NOVIP", true, ""}, {"VIP", "NOVIP", false, vip},     {"VIP", "VIP", true, ""},
        {"VIP", "", true, ""},        {"vip", "GUEST", true, ""},       {"Novip", "GUEST", true, ""},
    };
    for (const AccessCase& c : cases) {
        view->m_pHelper = std::make_unique<CMain>();
        if (!c.account.empty()) {
            std::array<std::string, 16> record;
            record[0] = "alice";
            record[12] = c.account;
            view->m_pHelper->SetPlayerRecord(record);
        }
        testkit::Script().messageBoxes.clear();
        Run("Belote 4 Players", [&](CDlgOnline& l) {
            l.m_strRoom.clear();
            l.AddRoomRow("Room", "NONE", "NONE", c.level, "d", "GUEST", "GUEST", c.level, c.level, "1", "1",
                         l.m_strGame, "t", "-");
            l.m_strRoom = "Room";
            const std::string what = c.level + "/" + c.account;
            EXPECT_EQ(l.CheckRoomPlayAccess(), c.passes) << what;
            EXPECT_EQ(l.CanSetTablePassword(), c.passes) << what;
            EXPECT_EQ(l.CanChangeWatchers(), c.passes) << what;
            l.m_nWatchers = 0;
            EXPECT_EQ(l.CheckWatchersAccess(), c.passes) << what;
            EXPECT_EQ(l.m_nWatchers, c.passes ? 0 : 1) << what; // a refusal leaves watching allowed
            l.SetDlgItemText(CDlgOnline::IDC_TABLE_PASSWORD, "pw");
            EXPECT_EQ(l.GetDlgItemText(CDlgOnline::IDC_TABLE_PASSWORD), c.passes ? "pw" : "") << what;
            if (c.passes)
                EXPECT_TRUE(testkit::Script().messageBoxes.empty()) << what;
            else
                EXPECT_EQ(testkit::Script().messageBoxes.front(), c.message) << what;
        });
        EXPECT_TRUE(testkit::ShellCalls().opened.empty()); // the VIP offer answers No by itself
    }
}

TEST_F(LobbyTest, PurchasesAskThePriceAndSendOnlyWhenTheChipsCoverIt) {
    view->m_pHelper->m_VipPrice = 50;
    view->m_pHelper->m_DeleteStatisticPrice = 20;
    Run("Sergeant Major (3-5-8)", [&](CDlgOnline& l) {
        testkit::Script().Press(YESNOChipsId(), IDOK);
        l.m_fChips = 50;
        l.BuyVip();
        EXPECT_EQ(link.sent, (std::vector<std::string>{"*|R|alice|"}));
        link.sent.clear();
        testkit::Script().Press(YESNOChipsId(), IDOK);
        l.m_fChips = 19.5f;
        l.DeleteResults(); // short: the load question answers No by itself
        EXPECT_TRUE(link.sent.empty());
        testkit::Script().Press(YESNOChipsId(), IDOK);
        l.m_fChips = 20;
        l.DeleteResults();
        EXPECT_EQ(link.sent, (std::vector<std::string>{"*|Q|Sergeant Major (3-5-8)|"}));
        link.sent.clear();
        testkit::Script().Press(YESNOChipsId(), IDCANCEL);
        l.BuyVip();
        EXPECT_TRUE(link.sent.empty());
    });
    EXPECT_TRUE(testkit::ShellCalls().opened.empty());
}

TEST_F(LobbyTest, TheRestartIsOfferedForItsPriceAndAFinishedTournamentUnticksTheBox) {
    Run("Belote 4 Players", [&](CDlgOnline& l) {
        l.m_strRoom.clear();
        l.AddRoomRow("Room", "FINISHED", "NONE", "GUEST", "d", "GUEST", "GUEST", "GUEST", "GUEST", "1", "1",
                     l.m_strGame, "t", "-");
        l.m_strRoom = "Room";
        l.SetTournamentInfo("Cup", "5", "1", "40", "3");
        EXPECT_EQ(l.GetDlgItemText(CDlgOnline::IDC_TOURNAMENT_INFO), "#3/40");
        l.m_fChips = 5;
        testkit::Script().Press(YESNOChipsId(), IDOK);
        l.m_bTournament = true;
        l.UpdateData(false);
        l.OnTournament();
        EXPECT_FALSE(l.m_bTournament);
        EXPECT_EQ(link.sent.back(), "*|O|Belote 4 Players|5.00|");
        const std::size_t sent = link.sent.size();
        l.m_fChips = 4.99f;
        testkit::Script().Press(YESNOChipsId(), IDOK);
        l.RestartTournament();
        EXPECT_EQ(link.sent.size(), sent);
    });
}

TEST_F(LobbyTest, HotSpotsActOnlyWhereTheyAreLive) {
    view->m_pHelper->m_VipPrice = 1;
    Run("Belote 4 Players", [&](CDlgOnline& l) {
        l.OnLButtonDown(0, CPoint(l.m_picPlayerMoney.m_Left + 5, l.m_picPlayerMoney.m_Top + 5));
        EXPECT_TRUE(testkit::ShellCalls().opened.empty()); // no player shown
        l.m_strPlayer = "Computer";
        l.OnLButtonDown(0, CPoint(l.m_picPlayerMoney.m_Left + 5, l.m_picPlayerMoney.m_Top + 5));
        EXPECT_TRUE(testkit::ShellCalls().opened.empty());
        l.m_strPlayer = "bob";
        l.m_picPlayerMoney.m_Link = "http://127.0.0.1/money";
        l.OnLButtonDown(0, CPoint(l.m_picPlayerMoney.m_Left + 5, l.m_picPlayerMoney.m_Top + 5));
        ASSERT_EQ(testkit::ShellCalls().opened.size(), 1u);
        l.OnLButtonDown(0, CPoint(l.m_picEditProfile.m_Left + 1, l.m_picEditProfile.m_Top + 1));
        ASSERT_EQ(testkit::ShellCalls().opened.size(), 2u);
        EXPECT_NE(testkit::ShellCalls().opened.back().find("/server/users/edit_account.php?lang="),
                  std::string::npos);
        // The add icon buys, the VIP icon beside it only opens its page.
        testkit::Script().Press(YESNOChipsId(), IDOK);
        l.m_fChips = 1;
        l.OnLButtonDown(0, CPoint(l.m_picAddVip.m_Left + 19, l.m_picAddVip.m_Top + 19));
        EXPECT_EQ(link.sent.back(), "*|R|alice|");
        EXPECT_EQ(testkit::ShellCalls().opened.size(), 2u);
        // No tournament: the tournament pictures do nothing.
        l.OnLButtonDown(0, CPoint(l.m_picTournament.m_Left + 5, l.m_picTournament.m_Top + 5));
        EXPECT_EQ(testkit::ShellCalls().opened.size(), 2u);
    });
}

TEST_F(LobbyTest, RepeatedDetailsReplaceTheirTooltips) {
    Run("Belote 4 Players", [&](CDlgOnline& l) {
        Row(l, "bob", "1/4");
        l.OnClickTableList(0);
        l.SetTablePlayers("bob");
        l.ShowPlayerDetails("Ann", "-", "1", "X", "English", "0", "1", "-", "-", "pc", "VIP", "0", "5");
        l.ShowPlayerDetails("Bea", "-", "1", "X", "English", "0", "2", "-", "-", "pc", "VIP", "200", "5");
        const CPoint picture(l.m_nPlayerFrameX + 50, l.m_nPlayerFrameY + 50);
        EXPECT_EQ(l.m_ttPlayerPicture.TextAt(picture), "Bea, Sex-Woman");
        EXPECT_EQ(l.m_ttPlayerVip.TextAt(CPoint(l.m_picPlayerVip.m_Left + 2, l.m_picPlayerVip.m_Top + 2)),
                  "Time Left: 3 h. and 20 min.");
        // The own rating icon keeps its tip beside the player's.
        EXPECT_EQ(l.m_ttRating.TextAt(CPoint(l.m_picRating.m_Left + 2, l.m_picRating.m_Top + 2)),
                  "Monthly rating ranking.");
        l.ResetPlayerDetails(false, false);
        EXPECT_EQ(l.m_ttPlayerPicture.TextAt(picture), "");
        EXPECT_GT(l.m_picPlayer.m_Width, 0); // the placeholder
    });
}

TEST_F(LobbyTest, VipTimeTextsFollowTheirRules) {
    EXPECT_EQ(CDlgOnline::VipTimeText(0), "Time Left: 0 h. and 0 min.");
    EXPECT_EQ(CDlgOnline::VipTimeText(61), "Time Left: 1 h. and 1 min.");
    EXPECT_EQ(CDlgOnline::VipTimeText(1440), "Time Left: 1 day and 0 h.");
    EXPECT_EQ(CDlgOnline::VipTimeText(3000), "Time Left: 2 days and 2 h.");
    EXPECT_EQ(CDlgOnline::VipTimeText(144000), "Time Left: 100 days");
}

TEST_F(LobbyTest, PlayerNamesWithPathPartsNeverBecomeFilePaths) {
    Run("Belote 4 Players", [&](CDlgOnline& l) {
        Row(l, "bob", "1/4");
        l.OnClickTableList(0);
        l.SetTablePlayers("../../x y");
        l.ShowPlayerDetails("n", "-", "10", "..", "English", "0", "1", "-", "http://127.0.0.1/p.gif", "pc",
                            "VIP", "0", "5");
        EXPECT_EQ(l.m_picPlayerFlag.m_Width, 0);
        EXPECT_EQ(l.m_strPlayer, l.m_strRequestedUser);
    });
}

} // namespace

namespace {
// Run by hand (--gtest_also_run_disabled_tests) to look at the lobby's windows.
TEST_F(LobbyTest, Screenshots) {
    Run("Belote 4 Players", [&](CDlgOnline& l) {
        l.m_strRoom.clear();
        const std::string g = l.m_strGame;
        l.AddRoomRow("General Room", "NONE", "NONE", "GUEST", "For everybody", "GUEST", "GUEST", "GUEST",
                     "GUEST", "3", "9", g, "General Room", "-");
        l.AddRoomRow("Vip Room", "OPTION", "NONE", "VIP", "VIP users only", "GUEST", "GUEST", "NOVIP",
                     "GUEST", "1", "2", g, "Vip Room", "-");
        l.SetLoggedInUser("alice");
        l.SetRating("57");
        l.SetChips("120.50", "57");
        l.SetVipTimeLeft("3000");
        l.SetOnlinePlayersCount("214");
        l.SetRegistrationsCount("18213");
        l.m_strRoom = "General Room";
        Row(l, "bob", "1/4", "Wait", "7", "1", "0", "(carl )");
        Row(l, "dora", "4/4", "Play", "12", "1", "1", "(eve fred gus )");
        Row(l, "hank", "2/4", "Wait", "3", "0", "1", "(ivy )");
        Row(l, "jo", "3/4", "Play", "25", "0", "0", "(kim lee )");
        l.OnClickTableList(1);
        l.SetTablePlayers("dora eve fred gus");
        l.ShowPlayerDetails("Dora D.", "Sofia", "64", "Bulgaria", "Bulgarian", "30", "2", "Likes trumps", "-",
                            "pc", "VIP", "1500", "300");
        SaveShot(l, "lobby.png");
    });
    view->m_Dlg432Players->SetView(view.get());
    view->m_Dlg432Players->m_nSeats = 4;
    view->m_Dlg432Players->m_strHostName = "alice";
    view->m_Dlg432Players->m_strTitle = "Please wait for another player to join";
    testkit::Script().Do(249, [](CDialog& d) {
        static_cast<CDlg432Players&>(d).AddUser("bob");
        static_cast<CDlg432Players&>(d).AddUser("carl");
        SaveShot(d, "seats.png");
        d.EndDialog(IDCANCEL);
    });
    view->m_RunSeatDialog();
    platform::WriteProfileString("Options", "friends_list_alice", "bob;carl;dora;");
    testkit::Script().Do(348, [](CDialog& d) {
        d.SetDlgItemText(1025, "eve");
        SaveShot(d, "friends.png");
        d.EndDialog(IDCANCEL);
    });
    view->m_RunPlayersFilter("friends", "friends_list_alice");
    testkit::Script().Do(435, [](CDialog& d) {
        d.SetDlgItemText(1288, "secret");
        SaveShot(d, "table-password.png");
        d.EndDialog(IDCANCEL);
    });
    std::string pw;
    view->m_RunTablePassword(pw);
}
} // namespace

TEST(LobbyColours, TheWatchersPairStandsOnThePanelColour) {
    testkit::ResetAll();
    res::RegisterAll();
    CPlenvoView view;
    FakeLink link;
    view.SetOnlineLink(&link);
    view.m_DlgConnect->m_strUsername = "alice";
    view.m_DlgOnline->AttachView(&view);
    testkit::Script().Do(CDlgOnline::IDD, [&](CDialog& d) {
        for (int id : {CDlgOnline::IDC_WATCHERS_OFF, CDlgOnline::IDC_WATCHERS_ON}) {
            CWnd* b = d.GetDlgItem(id);
            ASSERT_NE(b, nullptr);
            const CRect r = b->GetClientRect();
            // A corner, outside the round indicator.
            EXPECT_EQ(testkit::WindowPixel(*b, 0, 0), RGB(96, 134, 147)) << id;
            EXPECT_EQ(testkit::WindowPixel(*b, r.Width() - 1, r.Height() - 1), RGB(96, 134, 147)) << id;
        }
        static_cast<CDlgOnline&>(d).Close();
    });
    view.m_RunLobby();
    view.SetOnlineLink(nullptr);
}
