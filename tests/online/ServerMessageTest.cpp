// The plain server codes: each waits for its whole message, acts only on a well-formed one, and
// keeps the stream in step whatever the server sends.
#include "online/ServerMessageTestFixture.h"

#include "app/OK.h"
#include "games/table/GameEnd.h"
#include "res/Resources.h"

namespace {

// One valid message per code that has fields (plain and star), as the server sends it.
const std::vector<std::string> kCompleteMessages = {
    "C|bob|Belote 4 Players|1/4|Wait|100|1|0|Main|ann|-|",
    "D|bob|Belote 4 Players|2/4|Play|100|1|0|Main|ann|-|",
    "E|bob|",
    "F|ann|",
    "G|10.0.0.1|server2|Second|12254|",
    "H|500|",
    "L|120|",
    "M|1|",
    "N|42|",
    "P|ann|",
    "Q|b.gif|3|http://x.example/|10|20|English|",
    "R|kick_price=5;|",
    "S|ann : hi|",
    "T|notice|",
    "U|title|",
    "W|ann,bob|",
    "X|55|bob|12.5|3|",
    "Y|1000|",
    "*|A|bob <Login>|",
    "*|C|bob|",
    "*|D|bob|Bob|Bulgaria|Sofia|English|1|30|hello|482|-|50|win|VIP|100|20|30|",
    "*|E|Main|NONE|OPTION|GUEST|desc|GUEST|GUEST|GUEST|GUEST|tip|3|9|Belote 4 Players|r|",
    "*|F|Cup|10|1|20|3|",
    "*|G|Main|3|9|NONE|Belote 4 Players|",
    "*|H|2|",
    "*|J|bob|",
    "*|K|bob|t1|",
    "*|M|1|",
    "*|P|-|",
    "*|Q|-|",
    "*|R|0|bob|",
};

TEST_F(ServerMessageTest, EveryCodeCutBeforeItsLastSeparatorIsPutBackAsItWas) {
    view->m_pHelper->m_ClientLogMinVer = 482;
    for (const std::string& whole : kCompleteMessages) {
        // Without its last separator the message is one field short.
        link.buffer = whole.substr(0, whole.size() - 1);
        const std::string before = link.buffer;
        const std::string code = view->ReceiveString(1);
        EXPECT_FALSE(view->OnServerMessage(code)) << whole;
        EXPECT_EQ(link.buffer, before) << whole;
        EXPECT_TRUE(Calls().empty()) << whole;
        EXPECT_TRUE(link.sent.empty()) << whole;
        // The last separator arrives: the message is taken whole, nothing of it is left over.
        link.buffer += "|";
        view->ProcessIncoming();
        EXPECT_TRUE(link.buffer.empty()) << whole;
        for (const std::string& s : link.sent) EXPECT_EQ(s.rfind("Y|", 0), std::string::npos) << whole << " " << s;
        Calls().clear();
        link.sent.clear();
    }
}

TEST_F(ServerMessageTest, AStarCodeOrAStarAloneWaitsForItsFields) {
    for (const std::string b : {"*|", "*|D|", "*|D|bob|Bob|"}) {
        link.buffer = b;
        view->ProcessIncoming();
        EXPECT_EQ(link.buffer, b);
    }
}

TEST_F(ServerMessageTest, UnknownCodesAreReportedOneFieldAtATimeAndNoFieldCodesChangeNothing) {
    view->m_pHelper->m_ClientLogMinVer = 482;
    Feed("V|Z|*|B|*|N|");
    EXPECT_TRUE(link.buffer.empty());
    EXPECT_TRUE(link.sent.empty());
    Feed("a|x|*|O|*|Z|");
    EXPECT_EQ(link.sent, (std::vector<std::string>{
                             "Y|Izpusnato e saobshtenie!View : a|", "Y|Izpusnato e saobshtenie!View : x|",
                             "Y|Izpusnato e saobshtenie!View : *|", "Y|Izpusnato e saobshtenie!View : *|"}));
    EXPECT_TRUE(Calls().empty());
}

TEST_F(ServerMessageTest, AHostileStreamChangesNothingAndLeavesTheNextMessageInStep) {
    view->m_DlgOnline->m_bOpen = true;
    view->m_DlgConnect->m_strUsername = "ann";
    SeatedGame* g = StartGame("Belot4", 4, {"ann", "bob", "Computer3", "Computer4"});
    const std::string huge(70000, 'x');
    const std::string stream =
        std::string(3000, '|') +                                   // a separator flood
        "G|1.2.3.4|password|evil|1|" +                             // not a server entry
        "G|1.2.3.4|server1|One|99999|" +                           // port out of range
        "G|bad host!|server1|One|1|" +                             // not an address
        "Q|../../evil|0|http://x/|1|1|English|" +                  // a path in the file name
        "Q|b.gif|20|http://x/|1|1|English|" +                      // slot beyond 19
        "Q|b.gif|1|javascript:alert(1)|1|1|English|" +             // not a web address
        "Q|b.gif|1|http://x/|-5|1|English|" +                      // position no number
        "Q|end|-1|end|0|0|x|" +                                    // end with a bad slot
        "C|bob|Belote|1/4|Wait|100|7|0|Main|ann|-|" +              // watchers flag 7
        "C|b/b|Belote|1/4|Wait|100|1|0|Main|ann|-|" +              // id not a name
        "C|" + huge + "|Belote|1/4|Wait|100|1|0|Main|ann|-|" +     // a huge field
        "S|" + huge + "|" +                                        // a huge chat line
        "P|../x|" + "P|" + std::string(21, 'a') + "|" +            // own name not a name, too long
        "X|1e400|bob|1|1|" +                                       // (lobby open: passed on as text)
        "*|D|" + huge + "|a|b|c|d|e|f|g|h|i|j|k|l|m|n|o|" +        // player details with a huge name
        "*|D|bob|Bob|../../etc|Sofia|English|1|30|d|482|-|50|win|VIP|1|2|3|" + // country is a path
        "*|D|bob|Bob|BG|Sofia|English|1|30|d|482|file:///etc/passwd|50|win|VIP|1|2|3|" + // picture
        "*|P|a;b|" + "*|Q|a;../b;|" +                              // list without ";" / with a path
        "*|K|b b|t|" + "*|C|" + std::string(25, 'c') + "|" +       // names with blanks, too long
        "*|" + std::string(40000, 'y') + "|" +                     // a huge sub-code
        "M|0|" +                                                   // no registration was sent
        "N|7|";                                                    // the one good message
    Feed(stream);
    EXPECT_TRUE(link.buffer.empty());
    // Only the last message reached the lobby, and X (lobby open) as plain text.
    EXPECT_EQ(Calls(), (Lines{"SetRating:1e400", "SetChips:1,1", "SetOnlinePlayersCount:7"}));
    for (const char* key : {"password", "server1", "server1_port", "banner0", "banner1", "banner20",
                            "bannerurl1", "username", "friends_list_ann", "ignore_list_ann"})
        EXPECT_EQ(Profile(key), "<none>") << key;
    EXPECT_TRUE(view->m_pHelper->m_PlayerRecord.empty());
    EXPECT_TRUE(g->m_Pause.empty());
    EXPECT_EQ(view->m_DlgConnect->m_strUsername, "ann");
    EXPECT_EQ(view->m_DlgConnect->m_strMode, "");
    EXPECT_EQ(goOnline, 0);
}

TEST_F(ServerMessageTest, TheLobbyFeedReachesAnOpenLobbyOnly) {
    const std::string feed = "C|bob|Belote 4 Players|1/4|Wait|100|1|0|Main|ann|-|"
                             "D|bob|Belote 4 Players|2/4|Play|100|1|1|Main|ann|15|"
                             "E|bob|L|120|N|42|W|ann,bob|X|55|bob|12.5|3|Y|1000|";
    Feed(feed);
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(link.buffer.empty());
    view->m_DlgOnline->m_bOpen = true;
    Feed(feed);
    EXPECT_EQ(Calls(), (Lines{"AddTableRow:bob,Belote 4 Players,1/4,Wait,100,1,0,Main,ann,-",
                              "UpdateTableRow:bob,Belote 4 Players,2/4,Play,100,1,1,Main,ann,15",
                              "RemoveTableRow:bob", "SetVipTimeLeft:120", "SetOnlinePlayersCount:42",
                              "SetTablePlayers:ann,bob", "SetRating:55", "SetChips:12.5,3",
                              "SetRegistrationsCount:1000"}));
    Calls().clear();
    // An empty field vanishes on the wire: that row (and what it swallowed) is not taken.
    Feed("C|bob|Belote 4 Players||Wait|100|1|0|Main|ann|-|N|1|");
    for (const std::string& c : Calls()) EXPECT_NE(c.rfind("AddTableRow", 0), 0u) << c;
}

TEST_F(ServerMessageTest, FiguresGoToTheSeatsOfTheCurrentGameWhenTheLobbyIsClosed) {
    SeatedGame* b = StartGame("Belot4", 4, {"ann", "bob", "Computer3", "Computer4"});
    Feed("X|77|bob|10|0|X|66|nobody|10|0|");
    EXPECT_EQ(b->m_Rating[2], 77);
    EXPECT_EQ(b->m_Rating[1], 0);
    SeatedGame* s = StartGame("Svara", 3, {"ann", "bob", "Computer3"});
    Feed("X|1200|bob|25.5|0|");
    EXPECT_FLOAT_EQ(s->m_SeatAmount[2], 25.5f);
    EXPECT_EQ(s->m_InfoFunMoney[2], "1200");
    view->m_DlgOnline->m_bOpen = true;
    Feed("X|1|bob|2|3|");
    EXPECT_FLOAT_EQ(s->m_SeatAmount[2], 25.5f); // the lobby's, never the seats'
}

TEST_F(ServerMessageTest, AJoinRequestReachesTheSeatDialogOnlyWhileItIsOpen) {
    Feed("F|ann|");
    EXPECT_TRUE(Calls().empty());
    view->m_Dlg432Players->m_bOpen = true;
    view->m_pHelper->m_IgnoreList.name[0] = "Troll";
    Feed("F|ann|F|troll|");
    EXPECT_EQ(Calls(), (Lines{"AddUser:ann", "AddChatLine:user troll is in the Ignore List!"}));
    EXPECT_EQ(link.sent, (std::vector<std::string>{"$|x|troll|"}));
}

TEST_F(ServerMessageTest, TheServerListWritesOnlyServerEntries) {
    platform::WriteProfileString("Options", "server2_ip", "old");
    Feed("G|10.0.0.2|server2|Second|12254|");
    EXPECT_EQ(Profile("server2"), "Second");
    EXPECT_EQ(Profile("server2_ip"), "10.0.0.2");
    EXPECT_EQ(platform::GetProfileInt("Options", "server2_port", 0), 12254);
    Feed("G|-|server2|-|-|");
    EXPECT_EQ(Profile("server2"), "");
    EXPECT_EQ(Profile("server2_ip"), "10.0.0.2");
    Feed("G|10.0.0.9|server|Main|1|");
    EXPECT_EQ(Profile("cserver"), "Main");
    EXPECT_EQ(Profile("server"), "<none>");
    EXPECT_EQ(Profile("server_ip"), "<none>");
    Feed("G|10.0.0.9|username|Main|1|G|10.0.0.9|server1_ip|Main|1|");
    EXPECT_EQ(Profile("username"), "<none>");
    EXPECT_EQ(Profile("server1_ip"), "<none>");
}

TEST_F(ServerMessageTest, BannerEntriesAndTheEndOfTheList) {
    platform::WriteProfileString("Options", "banner4", "keep");
    Feed("Q|a.gif|5|end|0|0|x|");
    EXPECT_EQ(Profile("banner4"), "keep");
    for (int s = 5; s < 20; ++s) EXPECT_EQ(Profile("banner" + std::to_string(s)), "mg") << s;
    Feed("Q|b b.gif|3|https://x.example/p?q=1|10|20|Bulgarian|");
    EXPECT_EQ(Profile("banner3"), "b b.gif");
    EXPECT_EQ(Profile("bannerurl3"), "https://x.example/p?q=1");
    EXPECT_EQ(Profile("bannerx3"), "10");
    EXPECT_EQ(Profile("bannery3"), "20");
    EXPECT_EQ(Profile("bannerlanguage3"), "Bulgarian");
    EXPECT_EQ(servermsg::PercentEncode("b b/?.gif"), "b%20b%2F%3F.gif");
}

TEST_F(ServerMessageTest, SettingsPingAndNotices) {
    Feed("R|kick_price=50;vip_price=300|R|poker_commission_bet_100=25;|");
    EXPECT_EQ(view->m_pHelper->m_KickPrice, 50);
    EXPECT_EQ(view->m_pHelper->m_VipPrice, 0);
    EXPECT_FLOAT_EQ(view->m_pHelper->m_PokerCommission100, 2.5f);
    view->m_MinuteClock = [] { return 150; };
    Feed("H|59950|");
    EXPECT_EQ(view->m_PingTime, 200);
    Feed("H|abc|");
    EXPECT_EQ(view->m_PingTime, 200);
    Feed("T|Server going down|U|Weekend cup|");
    EXPECT_EQ(Calls(), (Lines{"ShowOk:Server going down"}));
    EXPECT_EQ(Profile("title2"), "Weekend cup");
    EXPECT_EQ(view->m_pHelper->m_Title2, "Weekend cup");
}

// ---- the login road ----------------------------------------------------------------------------

class LoginRoadTest : public ServerMessageTest {
protected:
    void SetUp() override {
        ServerMessageTest::SetUp();
        view->m_DlgConnect->m_strUsername = "ann";
        view->m_Online = true;
        view->m_RunLobby = [this] {
            ++lobbies;
            view->m_DlgOnline->m_bOpen = true;
            if (inLobby) inLobby();
            view->m_DlgOnline->m_bOpen = false;
            return lobbyResult;
        };
    }
    int lobbies = 0;
    int lobbyResult = IDOK;
    std::function<void()> inLobby;
};

TEST_F(LoginRoadTest, TheLobbysChoiceGoesToTheThreeTableOperationsWithThePreparedFields) {
    platform::WriteProfileString("Options", "friends_list_ann", "bob;");
    view->m_DlgOnline->m_strLobbyCode = "CPT";
    view->m_DlgOnline->m_nWatchers = 0;
    view->m_DlgOnline->m_bTournament = false;
    view->m_DlgOnline->m_strTablePassword = "";
    view->m_LockPicture.m_File = CPlenvoView::kLockedFile;
    Feed("A|");
    EXPECT_EQ(lobbies, 1);
    EXPECT_TRUE(view->m_LoggedIn);
    EXPECT_EQ(view->m_pHelper->m_FriendsList.name[0], "bob");
    EXPECT_TRUE(view->m_pHelper->m_WatchersAllowed); // poker tables always admit watchers
    EXPECT_TRUE(view->m_LockPicture.m_File.empty());
    EXPECT_EQ(Calls(), (Lines{"ClearWatchers", "SetChatBarWatcher:0", "CreateOnlineTable:CPT,-,1,0,0",
                              "JoinOnlineTable:CPT,-,0,0", "WatchOnlineTable:CPT,-", "InitBar:0"}));
    ASSERT_EQ(link.sent.size(), 1u);
    EXPECT_EQ(link.sent[0], "J|0|"); // the ping
    Calls().clear();
    view->m_DlgOnline->m_strLobbyCode = "B4";
    view->m_DlgOnline->m_nWatchers = 0;
    view->m_DlgOnline->m_bTournament = true;
    view->m_DlgOnline->m_strTablePassword = "pw";
    Feed("O|");
    EXPECT_EQ(Calls(), (Lines{"ShowMessageBox:You can't connect to this game!", "SetChatBarWatcher:0",
                              "CreateOnlineTable:B4,pw,0,1,0", "JoinOnlineTable:B4,pw,1,0", "WatchOnlineTable:B4,pw",
                              "InitBar:0"}));
    EXPECT_FALSE(view->m_pHelper->m_WatchersAllowed);
}

TEST_F(LoginRoadTest, ALoginReplyWhileTheLobbyOrTheSeatDialogIsOpenIsOnlyTaken) {
    inLobby = [this] {
        Feed("A|O|N|5|"); // the nested pump, as the lobby's modal loop runs it
        EXPECT_TRUE(link.buffer.empty());
    };
    lobbyResult = IDCANCEL;
    Feed("A|");
    EXPECT_EQ(lobbies, 1);
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), std::string("SetOnlinePlayersCount:5")), 1);
    view->m_Dlg432Players->m_bOpen = true;
    Feed("A|O|");
    EXPECT_EQ(lobbies, 1);
}

TEST_F(LoginRoadTest, ALobbyEndedWithoutAChoiceLeavesTheServer) {
    lobbyResult = IDCANCEL;
    Feed("A|");
    EXPECT_EQ(link.sent, (std::vector<std::string>{"D|"}));
    EXPECT_EQ(Calls(), (Lines{"ClearWatchers", "CloseSocket"}));
    EXPECT_EQ(selections, 1);
}

TEST_F(LoginRoadTest, TheServersEndClosesTheOpenWindowsBeforeItsBox) {
    inLobby = [this] {
        view->m_Dlg432Players->m_bOpen = true;
        Feed("I|");
        view->m_Dlg432Players->m_bOpen = false;
    };
    lobbyResult = IDCANCEL;
    Feed("A|");
    EXPECT_EQ(Calls(), (Lines{"ClearWatchers", "ClearWatchers", "CloseSeatDialog", "CloseLobby", "CloseOnlineWindows",
                              "ShowOk:No connection with server", "CloseSocket"}));
    EXPECT_FALSE(view->m_Online);
    EXPECT_EQ(link.sent, (std::vector<std::string>{"D|"}));
}

TEST_F(LoginRoadTest, ARefusedLoginCountsOnlyBeforeTheLoginIsAccepted) {
    Feed("B|");
    EXPECT_FALSE(view->m_Online);
    EXPECT_EQ(view->m_DlgConnect->m_strMode, "noinit");
    EXPECT_EQ(Calls(), (Lines{"ShowMessageBox:Invalid username or password!"}));
    EXPECT_EQ(selections, 1);
    view->m_Online = true;
    view->m_DlgConnect->m_strMode = "";
    view->m_LoggedIn = true;
    Calls().clear();
    Feed("B|");
    EXPECT_TRUE(view->m_Online);
    EXPECT_TRUE(Calls().empty());
}

TEST_F(LoginRoadTest, RegistrationResults) {
    std::vector<std::string> saved;
    view->m_SaveLogin = [&](const std::string& u, const std::string& p) { saved = {u, p}; };
    view->m_DlgRegistration->m_strUsername = "newbie";
    view->m_DlgRegistration->m_strPassword = "secret";
    Feed("M|1|M|7|");
    EXPECT_EQ(Calls(), (Lines{"ShowMessageBox:This User name is not free"}));
    EXPECT_EQ(goOnline, 1);
    EXPECT_EQ(Profile("username"), "<none>");
    Feed("M|3|");
    EXPECT_EQ(view->m_DlgConnect->m_strMode, "noinit");
    EXPECT_EQ(Profile("username"), "newbie");
    EXPECT_EQ(Profile("save"), "1");
    EXPECT_EQ(platform::GetProfileInt("Options", "or", 0), 1);
    EXPECT_EQ(Profile("password"), "<none>"); // never in the clear
    EXPECT_EQ(saved, (std::vector<std::string>{"newbie", "secret"}));
    EXPECT_EQ(goOnline, 2);
    EXPECT_EQ(view->m_UserName, "newbie");
    EXPECT_EQ(view->m_DlgConnect->m_strUsername, "newbie");
}

TEST_F(LoginRoadTest, OwnNameAndTheEndsOfPlay) {
    Feed("P|ann2|");
    EXPECT_EQ(view->m_DlgConnect->m_strUsername, "ann2");
    EXPECT_EQ(Calls(), (Lines{"SetOwnName:ann2"}));
    view->m_DlgOnline->m_bOpen = true;
    Feed("P|ann3|");
    EXPECT_EQ(Calls().back(), "SetLoggedInUser:ann3");
    view->m_DlgOnline->m_bOpen = false;
    StartGame("Belot4", 4, {"ann3", "bob", "Computer3", "Computer4"});
    Calls().clear();
    Feed("K|");
    EXPECT_TRUE(view->GameId.empty());
    EXPECT_EQ(selections, 0);
    targets->yesNoAnswers = {true};
    Feed("J|");
    EXPECT_EQ(testkit::ShellCalls().opened.size(), 1u);
    EXPECT_EQ(selections, 1);
}

// A seat taken at the last time-out, by the host's clock ("*|S") or by his own program: the lobby
// that comes back tells him why; a plain leave and a stray or hostile "*|S" tell nothing.
TEST_F(LoginRoadTest, ALostSeatIsToldWhenTheLobbyComesBack) {
    std::string shown;
    inLobby = [&] { shown = view->m_DlgOnline->m_strNotice; };
    lobbyResult = IDCANCEL;
    struct Case {
        const char* name;
        bool seated, watching;
        std::function<void(CPlenvoView&)> leave;
        const char* bytes;
        bool told;
    };
    const auto none = [](CPlenvoView&) {};
    const std::vector<Case> cases = {
        {"the host's clock", true, false, none, "*|S|A|", true},
        {"his own last time-out", true, false, [](CPlenvoView& v) { v.LeaveTableOnTimeout(); }, "A|", true},
        {"his own leave", true, false, [](CPlenvoView& v) { v.LeaveTable(); }, "A|", false},
        {"a watcher", true, true, none, "*|S|A|", false},
        {"in the lobby", false, false, none, "*|S|A|", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shown = "-";
        view->m_Online = true;
        view->m_DlgOnline->m_strNotice.clear();
        if (c.seated) StartGame("Santase", 2, {"ann", "bob"})->m_Watching = c.watching;
        c.leave(*view);
        Feed(c.bytes);
        EXPECT_EQ(shown, c.told ? CPlenvoView::SeatLostText() : "") << "the lobby ran: " << lobbies;
        EXPECT_FALSE(view->m_SeatLostNotice) << "told once";
    }
    EXPECT_EQ(lobbies, static_cast<int>(cases.size()));
    EXPECT_NE(CPlenvoView::SeatLostText().find("join the table again"), std::string::npos);
}

// The box of the table's last deal, open while the seat goes: it ends, and the lobby opens only
// once its loop has returned (never inside it, with the old game going on after it); the game the
// view let go of opens no further box.
TEST_F(LoginRoadTest, TheBoxesOfALeftTableCloseBeforeTheLobbyOpens) {
    res::RegisterAll();
    lobbyResult = IDCANCEL;
    SeatedGame* game = StartGame("Santase", 2, {"ann", "bob"});
    COK result;
    result.SetText("90 : 41");
    int lobbiesInBox = -1;
    testkit::Script().Do(result.TemplateId(), [&](CDialog&) {
        Feed("*|S|A|");
        lobbiesInBox = lobbies;
    });
    const std::size_t opened = testkit::Script().opened.size();
    EXPECT_EQ(result.DoModal(), IDCANCEL) << "closed, not answered";
    EXPECT_EQ(lobbiesInBox, 0);
    EXPECT_TRUE(game->m_Dismissed);
    COK next;
    EXPECT_EQ(table::RunGameBox(*game, {}, next), IDCANCEL);
    EXPECT_EQ(testkit::Script().opened.size(), opened + 1) << "the let-go game opened no box";
    // The waiting "A" goes on at the next pump.
    Feed("");
    EXPECT_EQ(lobbies, 1);
    EXPECT_EQ(view->m_DlgOnline->m_strNotice, CPlenvoView::SeatLostText());
    EXPECT_FALSE(view->m_ClosingTableBoxes);
    // The server's own notice stays up over a table left under it, and holds no lobby back.
    StartGame("Santase", 2, {"ann", "bob"});
    bool noticeEnded = true;
    testkit::Script().Do(result.TemplateId(), [&](CDialog& box) {
        Feed("*|S|A|");
        noticeEnded = !box.IsModalRunning();
        box.EndDialog(IDOK);
    });
    targets->CMessageTargets::ShowOk("The host has closed the table");
    EXPECT_FALSE(noticeEnded);
    EXPECT_EQ(lobbies, 2);
}

// ---- chat lines ---------------------------------------------------------------------------------

TEST_F(ServerMessageTest, EventLinesActOnlyInTheirOwnForm) {
    const std::vector<std::pair<std::string, Lines>> cases = {
        {"bob <Watch Table>", {"AddWatcher:bob", "AddChatLine:bob <Watch Table>"}},
        {"bob <Login>", {"RemoveWatcher:bob", "AddChatLine:bob <Login>"}},
        {"bob <Logout>", {"RemoveWatcher:bob", "AddChatLine:bob <Logout>"}},
        {"ann : (chatoff) bob", {"SetWatcherChat:bob,0", "AddChatLine:ann : (chatoff) bob"}},
        {"ann : (chaton) bob", {"SetWatcherChat:bob,1", "AddChatLine:ann : (chaton) bob"}},
        // What a player says holds the markers only as words.
        {"eve : hi carl <Watch Table>", {"AddChatLine:eve : hi carl <Watch Table>"}},
        {"eve : x <Logout>", {"AddChatLine:eve : x <Logout>"}},
        {"eve : look (chatoff) bob", {"AddChatLine:eve : look (chatoff) bob"}},
        {"(kick) bob", {"AddChatLine:(kick) bob"}},
    };
    for (const auto& [line, expected] : cases) {
        Calls().clear();
        link.sent.clear();
        Feed("S|" + line + "|");
        EXPECT_EQ(Calls(), expected) << line;
    }
}

TEST_F(ServerMessageTest, AWatcherOnTheIgnoreListIsRefusedAtTheOwnTableOnly) {
    view->m_pHelper->m_IgnoreList.name[0] = "bob";
    SeatedGame* g = StartGame("Belot4", 4, {"ann", "Computer2", "Computer3", "Computer4"});
    g->m_TableCreator = true;
    Feed("S|bob <Watch Table>|");
    EXPECT_EQ(link.sent, (std::vector<std::string>{"$|x|bob|"}));
    EXPECT_EQ(Calls(), (Lines{"AddChatLine:user bob is in the Ignore List!"}));
    g->m_TableCreator = false;
    Calls().clear();
    link.sent.clear();
    Feed("S|bob <Watch Table>|");
    EXPECT_EQ(Calls(), (Lines{"AddWatcher:bob", "AddChatLine:bob <Watch Table>"}));
    EXPECT_EQ(link.sent, (std::vector<std::string>{"*|B|bob|"}));
}

TEST_F(ServerMessageTest, SpokenLinesMakeBubblesOverTheSpeakersSeat) {
    SeatedGame* g = StartGame("Belot4", 4, {"ann", "bob", "Computer3", "Computer4"});
    const std::string prefix = "bob : ";
    const std::string exact(100 - prefix.size(), 'w'); // the line is exactly 100 characters
    Feed("S|" + prefix + exact + "|");
    EXPECT_EQ(g->m_ChatText[2], exact);
    Feed("S|" + prefix + exact + "z|"); // 101: cut to 100 and "..."
    EXPECT_EQ(g->m_ChatText[2], exact + "...");
    Feed("S|ann : mine|"); // the own line, echoed: no bubble while playing
    EXPECT_TRUE(g->m_ChatText[1].empty());
    g->m_Watching = true;
    Feed("S|ann : mine|");
    EXPECT_EQ(g->m_ChatText[1], "mine");
    Feed("S|bob : (kick) Computer3|S|bob <Login>|");
    EXPECT_EQ(g->m_ChatText[2], exact + "...");
    SeatedGame* d = StartGame("Domino4", 4, {"ann", "bob", "cid", "dan"});
    d->m_Watching = true;
    Feed("S|ann : mine|");
    EXPECT_TRUE(d->m_ChatText[1].empty());
    SeatedGame* p = StartGame("Poker", 5, {"ann", "bob", "cid", "dan", "Computer5"});
    Feed("S|ann : mine|");
    EXPECT_EQ(p->m_ChatText[1], "mine");
}

} // namespace
