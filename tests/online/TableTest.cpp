// Every lobby code leads to its own game, constructor argument and messages; codes that no table
// operation knows do nothing; a cancelled dialog gives the table up; a game the program does not
// have yet is an empty table the user can chat at and leave.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/OK.h"
#include "dialogs/Blinds.h"
#include "games/GameFactory.h"
#include "online/ChatBar.h"
#include "online/Dlg432Players.h"
#include "online/DlgConnect.h"
#include "online/DlgOnline.h"
#include "platform/App.h"
#include "platform/testkit/TestKit.h"
#include "res/Resources.h"
#include "support/FakeLink.h"
#include "tests/view/FrameFixture.h"
#include "view/GameEntry.h"
#include "view/PlenvoView.h"

namespace games {
void Register_svara();
void Register_okey();
}

namespace {

std::string Joined(const std::vector<std::string>& v, const char* sep = "") {
    std::string out;
    for (const std::string& s : v) out += (out.empty() ? "" : sep) + s;
    return out;
}

// Records what the table operations call; its opening messages go out as "$|s|", "$|d|", ...
class RecordingGame : public CGameEntry {
public:
    CGameHost* view = nullptr;
    std::vector<std::string> calls;
    void SetView(CGameHost* v) override {
        view = v;
        calls.push_back("view");
    }
    void StartOnline(bool host) override {
        m_TableCreator = host;
        m_Online = true;
        calls.push_back("start(" + std::to_string(host) + ")");
    }
    void StartOnline(bool host, int seats) override {
        m_TableCreator = host;
        m_Online = true;
        m_PlayerCount = seats;
        calls.push_back("start(" + std::to_string(host) + "," + std::to_string(seats) + ")");
    }
    void SendSeatMessages() override { view->SendGame("$|s"); }
    void SendDealMessages() override { view->SendGame("$|d"); }
    void SendHands() override { view->SendGame("$|h"); }
    void SendFirstPlayer() override { view->SendGame("$|f"); }
    void NewGame() override { calls.push_back("new"); }
    void CopySeatNames() override { calls.push_back("copy"); }
    void SetBlinds(float stake, float chips) override {
        calls.push_back("blinds(" + FormatMoney(stake) + "," + FormatMoney(chips) + ")");
    }
    void SetDealFlag() override {
        CGameEntry::SetDealFlag();
        calls.push_back("deal");
    }
    void DrawTableNames(CDC* dc) override {
        CGameEntry::DrawTableNames(dc);
        calls.push_back("names");
    }
};

class TableTest : public FrameFixture {
protected:
    void WriteTranslations() override {
        Translation("english", "\"Title2\": \"x\"");
    }
    void SetUp() override {
        FrameFixture::SetUp();
        platform::SetMainWindow(frame.get());
        view->SetOnlineLink(&link);
        view->m_Online = true;
        view->m_DlgConnect->m_strUsername = "me";
        CDlgOnline& lobby = *view->m_DlgOnline;
        lobby.m_nRating = 55;
        lobby.m_nGameOption = 9;
        lobby.m_nSeats = 6;
        lobby.m_fChips = 500;
        lobby.m_fTableBet = 1;
        lobby.m_strSelTable = "tab";
        view->m_MakeOnlineGame = [this](const std::string& id, int arg) {
            made.push_back(id + "/" + std::to_string(arg));
            auto g = std::make_unique<RecordingGame>();
            game = g.get();
            return std::unique_ptr<CGameEntry>(std::move(g));
        };
        // The host puts "bob" on seat 2 and leaves the others to the computer.
        view->m_RunSeatDialog = [this] {
            CDlg432Players& d = *view->m_Dlg432Players;
            seatDialogSeats = d.m_nSeats;
            seatDialogHost = d.m_strHostName;
            d.m_strSeat[2] = "bob";
            return seatAnswer;
        };
    }
    void TearDown() override {
        view->SetOnlineLink(nullptr);
        platform::SetMainWindow(nullptr);
        FrameFixture::TearDown();
    }
    // What the login handler does after the lobby: all three, in this order.
    void Run(const std::string& code, const std::string& watchers = "0") {
        view->CreateOnlineTable(code, "pw", watchers, "0", "0");
        view->JoinOnlineTable(code, "pw", "0", "0");
        view->WatchOnlineTable(code, "pw");
    }
    void Fresh() {
        view->LeaveTable();
        link.sent.clear();
        made.clear();
        game = nullptr;
        view->m_pHelper->m_Watching = false;
    }

    FakeLink link;
    std::vector<std::string> made;
    RecordingGame* game = nullptr;
    int seatAnswer = IDOK;
    int seatDialogSeats = 0;
    std::string seatDialogHost;
};

struct CodeCase {
    std::string code;
    std::string made; // GameId/constructor argument
    std::string sent; // everything on the wire, in order
    std::string calls;
};

TEST_F(TableTest, EveryLobbyCodeMakesItsGameAndSendsItsMessages) {
    const std::string R1 = "Z|me|*|B|me|", R2 = "Z|bob|*|B|bob|", H2 = "Z|tab|*|B|tab|";
    const std::string seats4 = "F|C|2|bob|" + R1 + R2;
    const std::vector<CodeCase> cases = {
        // Tables the user creates.
        {"B4", "Belot4/0", "B|Belote 4 Players|pw|0|0|0|" + seats4 + "G|$|s|$|d|$|h|", "view copy start(1) names deal"},
        {"B3", "Belot3/0", "B|Belote 3 Players|pw|0|0|0|" + seats4 + "G|$|s|$|d|$|h|", "view copy start(1) names deal"},
        {"B2", "Belot2/0", "B|Belote 2 Players|pw|0|0|0|" + seats4 + "G|$|s|$|d|$|h|", "view copy start(1) names deal"},
        {"358", "Blato/9", "B|Sergeant Major (3-5-8)|pw|0|9|0|0|" + seats4 + "G|$|s|$|d|$|h|",
         "view copy start(1) names deal"},
        {"Br1", "Bridge/1", "B|Bridge Rubber|pw|0|0|0|" + seats4 + "G|$|s|$|d|$|h|", "view start(1) names deal"},
        {"Br2", "Bridge/2", "B|Duplicate Bridge|pw|0|0|0|F|C|2|bob|G|" + R1 + R2 + "$|s|$|d|$|h|",
         "view start(1) names deal"},
        {"OKEY", "OKEY/0", "B|OKEY|pw|0|0|0|" + seats4 + "G|$|s|$|d|$|h|", "view start(1) names"},
        {"Ludo", "NSSC/0", "B|Ludo|pw|0|0|0|" + seats4 + "G|$|s|$|d|", "view start(1) names"},
        {"Monopoly", "Monopoly/0", "B|Monopoly|pw|0|0|0|" + seats4 + "G|$|s|$|d|", "view start(1) names"},
        {"S", "Santase/0", "B|Schnapsen (66)|pw|0|0|0|F|" + R1 + R2 + "$|d|$|h|", "view copy start(1) names deal"},
        {"Do2", "Domino2/0", "B|Domino 2 Players|pw|0|0|0|F|" + R1 + R2 + "$|h|$|d|", "view start(1) names"},
        {"Ba1", "Tabla/0", "B|Backgammon|pw|0|0|0|F|" + R1 + R2 + "$|f|", "view new start(1) names"},
        {"Ba2", "Tabla/1", "B|Backgammon - Tapa|pw|0|0|0|F|" + R1 + R2 + "$|f|", "view new start(1) names"},
        {"Ba3", "Tabla/2", "B|Backgammon - Gulbara|pw|0|0|0|F|" + R1 + R2 + "$|f|", "view new start(1) names"},
        {"Ba31", "Tabla/3", "B|Backgammon 3 in 1|pw|0|0|0|F|" + R1 + R2 + "$|f|", "view new start(1) names"},
        // The chip tables: stake 1 from the blinds dialog; poker tables always admit watchers.
        {"Poker Texas Hold em", "Poker/0", R1 + "B|Poker Texas Hold em|pw|1|6|1.00|0|",
         "view start(1,6) blinds(1.00,500.00)"},
        {"Poker Omaha Hi", "PokerOmaha/0", R1 + "B|Poker Omaha Hi|pw|1|6|1.00|0|",
         "view start(1,6) blinds(1.00,500.00)"},
        {"Svara", "Svara/0", R1 + "B|Svara|pw|0|6|1.00|0|", "view start(1,6) blinds(1.00,500.00)"},
        // Joining.
        {"CB4", "Belot4/0", R1 + "O|tab|pw|0|0|", "view start(0)"},
        {"CB3", "Belot3/0", R1 + "O|tab|pw|0|0|", "view start(0)"},
        {"CB2", "Belot2/0", R1 + R1 + H2 + "O|tab|pw|0|0|", "view start(0)"},
        {"C358", "Blato/9", R1 + "O|tab|pw|0|0|", "view start(0)"},
        {"CBr1", "Bridge/1", R1 + "O|tab|pw|0|0|", "view start(0)"},
        {"CBr2", "Bridge/2", R1 + "O|tab|pw|0|0|", "view start(0)"},
        {"COKEY", "OKEY/0", R1 + "O|tab|pw|0|0|", "view start(0)"},
        {"CLudo", "NSSC/0", R1 + "O|tab|pw|0|0|", "view start(0)"},
        {"CMonopoly", "Monopoly/0", R1 + "O|tab|pw|0|0|", "view start(0)"},
        {"CDo2", "Domino2/0", R1 + H2 + "O|tab|pw|0|0|", "view start(0)"},
        {"CDo4", "Domino4/1", R1 + "O|tab|pw|0|0|", "view start(0)"},
        {"CBa1", "Tabla/0", R1 + H2 + "O|tab|pw|0|0|", "view new start(0)"},
        {"CBa2", "Tabla/1", R1 + H2 + "O|tab|pw|0|0|", "view new start(0)"},
        {"CBa3", "Tabla/2", R1 + H2 + "O|tab|pw|0|0|", "view new start(0)"},
        {"CBa31", "Tabla/3", R1 + H2 + "O|tab|pw|0|0|", "view new start(0)"},
        {"CS", "Santase/0", R1 + H2 + "O|tab|pw|0|0|", "view copy start(0)"},
        {"CPT", "Poker/0", "O|tab|pw|0|", "view start(0,6) blinds(1.00,500.00)"},
        {"CPO", "PokerOmaha/0", "O|tab|pw|0|", "view start(0,6) blinds(1.00,500.00)"},
        {"CSV", "Svara/0", "O|tab|pw|0|0|", "view start(0,6) blinds(1.00,500.00)"},
        // Watching.
        {"WB4", "Belot4/0", "P|tab|pw|", "view start(0)"},
        {"WB3", "Belot3/0", "P|tab|pw|", "view start(0)"},
        {"WB2", "Belot2/0", "P|tab|pw|", "view start(0)"},
        {"WS", "Santase/0", "P|tab|pw|", "view start(0)"},
        {"W358", "Blato/9", "P|tab|pw|", "view start(0)"},
        {"WBr1", "Bridge/1", "P|tab|pw|", "view start(0)"},
        {"WBr2", "Bridge/2", "P|tab|pw|", "view start(0)"},
        {"WBa1", "Tabla/0", "P|tab|pw|", "view new start(0)"},
        {"WBa2", "Tabla/1", "P|tab|pw|", "view new start(0)"},
        {"WBa3", "Tabla/2", "P|tab|pw|", "view new start(0)"},
        {"WBa31", "Tabla/3", "P|tab|pw|", "view new start(0)"},
        {"WDo2", "Domino2/0", "P|tab|pw|", "view start(0)"},
        {"WOKEY", "OKEY/0", "P|tab|pw|", "view start(0)"},
        {"WLudo", "NSSC/0", "P|tab|pw|", "view start(0)"},
        {"WMonopoly", "Monopoly/0", "P|tab|pw|", "view start(0)"},
        {"WPT", "Poker/0", "P|tab|pw|", "view start(0,6) blinds(1.00,500.00)"},
        {"WPO", "PokerOmaha/0", "P|tab|pw|", "view start(0,6) blinds(1.00,500.00)"},
        {"WSV", "Svara/0", "P|tab|pw|", "view start(0,6) blinds(1.00,500.00)"},
    };
    for (const CodeCase& c : cases) {
        Fresh();
        testkit::Script().Press(CBlinds::IDD, IDOK); // the preselected stake for 500 chips: 1
        Run(c.code);
        testkit::Script().Clear();
        EXPECT_EQ(Joined(made, " "), c.made) << c.code;
        EXPECT_EQ(Joined(link.sent), c.sent) << c.code;
        ASSERT_NE(game, nullptr) << c.code;
        EXPECT_EQ(view->GameId, c.made.substr(0, c.made.find('/'))) << c.code;
        EXPECT_EQ(view->CurrentGame(), game) << c.code;
        EXPECT_EQ(Joined(game->calls, " "), c.calls) << c.code;
        EXPECT_EQ(game->m_Rating[1], 55) << c.code;
        EXPECT_EQ(frame->ChatBar().m_strOwnName, "me") << c.code;
    }
}

TEST_F(TableTest, CodesThatNoOperationKnowsSendNothingAndMakeNoGame) {
    for (const std::string code : {"Do3", "Do4", "Chess", "CDo3", "CChess", "WDo3", "WDo4", "WChess", "", "b4", "SV",
                                   "cb4", "B4 ", "Poker"}) {
        Fresh();
        Run(code);
        EXPECT_TRUE(link.sent.empty()) << code;
        EXPECT_TRUE(made.empty()) << code;
        EXPECT_TRUE(view->GameId.empty()) << code;
    }
}

TEST_F(TableTest, TheHostsSeatsFollowTheSeatDialog) {
    Run("B4");
    EXPECT_EQ(seatDialogSeats, 4);
    EXPECT_EQ(seatDialogHost, "me");
    EXPECT_EQ(game->m_PlayerCount, 4);
    EXPECT_TRUE(game->m_Online);
    EXPECT_TRUE(game->m_TableCreator);
    EXPECT_TRUE(game->m_DealFlag);
    const std::vector<std::string> names(game->m_Name.begin() + 1, game->m_Name.begin() + 5);
    EXPECT_EQ(names, (std::vector<std::string>{"me", "bob", "Computer3", "Computer4"}));
    EXPECT_EQ(game->m_HumanName[2], "bob");
    EXPECT_TRUE(game->m_SeatPerson[2]);
    EXPECT_FALSE(game->m_SeatPerson[3]);
    EXPECT_FALSE(game->m_SeatPerson[4]);

    // Two-seat games only close the seats; a person on seat 2 still sits there, and the Domino
    // table has nobody on turn until it starts.
    Fresh();
    Run("Do2");
    EXPECT_EQ(game->m_Name[1], "me");
    EXPECT_EQ(game->m_Name[2], "bob");
    EXPECT_TRUE(game->m_SeatPerson[2]);
    EXPECT_EQ(game->m_SeatOnTurn, -1);

    // A seat choice that is no user name leaves the seat to the computer.
    Fresh();
    view->m_RunSeatDialog = [this] {
        view->m_Dlg432Players->m_strSeat[2] = "";
        view->m_Dlg432Players->m_strSeat[3] = "an|na";
        return IDOK;
    };
    Run("B3");
    EXPECT_EQ(Joined(link.sent), "B|Belote 3 Players|pw|0|0|0|F|Z|me|*|B|me|G|$|s|$|d|$|h|");
    EXPECT_EQ(game->m_Name[2], "Computer2");
    EXPECT_EQ(game->m_Name[3], "Computer3");
}

TEST_F(TableTest, JoiningAndWatchingSetTheSeatsAndTheWatcherState) {
    Run("CB2");
    EXPECT_EQ(game->m_Name[1], "me");
    EXPECT_EQ(game->m_Name[2], "tab");
    EXPECT_EQ(game->m_HumanName[2], "tab");
    EXPECT_FALSE(game->m_Watching);
    EXPECT_FALSE(view->m_pHelper->m_Watching);

    Fresh();
    // With no table the play timer sleeps; at the joined table it runs at the speed setting's pace.
    const unsigned before = CPlenvoView::SpeedTimerPeriod(CPlenvoView::kPlayTimer);
    Run("CB4");
    EXPECT_EQ(game->m_Name[1], "me");
    EXPECT_TRUE(game->m_Name[2].empty()); // the host's seat messages fill the others
    EXPECT_EQ(testkit::Clock().TimerPeriod(view, CPlenvoView::kPlayTimer), before);

    Fresh();
    Run("CSV");
    EXPECT_EQ(game->m_Name[1], "tab");
    EXPECT_TRUE(game->m_Watching);
    EXPECT_TRUE(view->m_pHelper->m_Watching);
    EXPECT_EQ(game->m_AnimationStep, 100);
    for (unsigned id : {CPlenvoView::kBiddingTimer, CPlenvoView::kPlayTimer, CPlenvoView::kGatherTimer})
        EXPECT_LE(testkit::Clock().TimerPeriod(view, id), 10u);

    struct Watch {
        const char* code;
        bool fastMoves;
    };
    for (const Watch w : {Watch{"WB4", true}, Watch{"WMonopoly", false}, Watch{"WBa2", false}, Watch{"WDo2", false},
                          Watch{"WS", true}}) {
        Fresh();
        view->m_pHelper->m_WatchersAllowed = false;
        Run(w.code);
        EXPECT_EQ(game->m_Name[1], "tab") << w.code;
        EXPECT_TRUE(game->m_Watching) << w.code;
        EXPECT_TRUE(view->m_pHelper->m_Watching) << w.code;
        EXPECT_TRUE(view->m_pHelper->m_WatchersAllowed) << w.code;
        EXPECT_EQ(game->m_AnimationStep == 100, w.fastMoves) << w.code;
    }
}

TEST_F(TableTest, ACancelledDialogGivesTheTableUp) {
    seatAnswer = IDCANCEL;
    Run("OKEY");
    EXPECT_EQ(Joined(link.sent), "B|OKEY|pw|0|0|0|*|F|");
    EXPECT_TRUE(view->GameId.empty());

    // The blinds dialog comes before the table is announced: only the leave message goes.
    Fresh();
    testkit::Script().Press(CBlinds::IDD, IDCANCEL);
    Run("Svara");
    EXPECT_EQ(Joined(link.sent), "*|F|");
    EXPECT_TRUE(made.empty());
    EXPECT_TRUE(view->GameId.empty());

    // The connection went while the seat dialog was open: nothing more is sent.
    Fresh();
    view->m_RunSeatDialog = [this] {
        view->ClearGame();
        return IDCANCEL;
    };
    Run("B4");
    EXPECT_EQ(Joined(link.sent), "B|Belote 4 Players|pw|0|0|0|");
}

TEST_F(TableTest, PokerStakesWithACommissionSayHowMuch) {
    view->m_DlgOnline->m_fChips = 30000;
    struct Notice {
        const char* code;
        const char* stake;
        float commission100, commission10;
        std::vector<std::string> shown;
    };
    const std::string advanced = "Bet for advanced. Playing with this bet has a ";
    const std::vector<Notice> cases = {
        {"Poker Texas Hold em", "50/100", 0, 2, {}},
        {"Poker Texas Hold em", "50/100", 1.5f, 0, {advanced + "1.50% commission on the casino winnings."}},
        {"Poker Texas Hold em", "5/10", 0, 0.2f, {advanced + "0.20% commission on the casino winnings."}},
        {"Poker Omaha Hi", "50/100", 0, 0, {advanced + "0.2% commission on the casino winnings."}},
        {"Poker Omaha Hi", "5/10", 5, 5, {}},
        {"Svara", "10000/100", 5, 5, {}},
    };
    for (const Notice& c : cases) {
        Fresh();
        view->m_pHelper->m_PokerCommission100 = c.commission100;
        view->m_pHelper->m_PokerCommission10 = c.commission10;
        std::vector<std::string> shown;
        const std::string stake = std::string(c.code) == "Svara" ? "10000/100" : c.stake;
        testkit::Script().Do(CBlinds::IDD, [&](CDialog& d) {
            auto* combo = d.Item<CComboBox>(CBlinds::IDC_STAKES);
            combo->SetCurSel(combo->FindStringExact(-1, stake));
            d.ClickControl(IDOK);
        });
        for (int i = 0; i < 2; ++i)
            testkit::Script().Do(res::IDD_OK, [&](CDialog& d) {
                shown.push_back(static_cast<COK&>(d).m_Text);
                d.ClickControl(IDOK);
            });
        Run(c.code);
        testkit::Script().Clear();
        EXPECT_EQ(shown, c.shown) << c.code << " " << c.stake;
        ASSERT_FALSE(link.sent.empty());
        EXPECT_NE(link.sent.back().find(FormatMoney(stake == "5/10" ? 10.0f : 100.0f)), std::string::npos);
    }
}

TEST_F(TableTest, WithoutTheGameTheUserSitsAtAnEmptyTableAndCanLeave) {
    view->m_MakeOnlineGame = nullptr;
    struct OkeyGone {
        OkeyGone() { games::UnregisterGame("OKEY"); }
        ~OkeyGone() { games::Register_okey(); }
    } okeyGone;
    Run("OKEY"); // a game taken out of the program
    EXPECT_EQ(view->GameId, "OKEY");
    EXPECT_TRUE(view->IsEmptyTable());
    EXPECT_TRUE(view->IsOnlineGame());
    EXPECT_TRUE(view->IsTableCreator());
    EXPECT_EQ(Joined(link.sent), "B|OKEY|pw|0|0|0|F|C|2|bob|Z|me|*|B|me|Z|bob|*|B|bob|G|");
    EXPECT_EQ(view->CurrentGame()->m_Name[3], "Computer3");
    view->UpdateWindow(); // the empty table draws its seats and its notice

    // F2 at the table leaves it.
    link.sent.clear();
    view->OnSelectGame();
    EXPECT_EQ(Joined(link.sent), "*|F|");
    EXPECT_TRUE(view->GameId.empty());

    // A betting table of the lobby's size, as a watcher, its game taken out of the program.
    Fresh();
    view->m_MakeOnlineGame = nullptr;
    struct Gone {
        Gone() { games::UnregisterGame("Svara"); }
        ~Gone() { games::Register_svara(); }
    } gone;
    Run("WSV");
    EXPECT_TRUE(view->IsEmptyTable());
    EXPECT_EQ(view->CurrentGame()->m_PlayerCount, 6);
    EXPECT_TRUE(view->CurrentGame()->m_Watching);
    EXPECT_FALSE(view->IsTableCreator());
}

} // namespace
