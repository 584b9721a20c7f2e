// The star codes: player details, rooms, the table's state, invitations, lists and the update.
#include "online/ServerMessageTestFixture.h"

namespace {

const std::string kDetails = "*|D|bob|Bob B|BG|Sofia|English|1|30|hello|482|http://127.0.0.1:1/bob.gif|50|win|VIP|"
                             "100|20|30|";

TEST_F(ServerMessageTest, PlayerDetailsFillTheCacheAndGoToTheSeatsOrTheLobby) {
    view->m_DlgOnline->m_bOpen = true;
    Feed(kDetails);
    ASSERT_EQ(view->m_pHelper->m_PlayerRecord.size(), 1u);
    EXPECT_EQ(view->m_pHelper->m_PlayerRecord[0].field[15], "30");
    EXPECT_EQ(view->m_pHelper->GetPlayerAccountType("bob"), "VIP");
    EXPECT_EQ(view->m_pHelper->GetPictureAddress("bob"), "http://127.0.0.1:1/bob.gif");
    EXPECT_EQ(Calls(), (Lines{"ShowPlayerDetails:Bob B,Sofia,50,BG,English,30,1,hello,http://127.0.0.1:1/bob.gif,"
                              "win,VIP,100,20"}));
    Calls().clear();
    SeatedGame* g = StartGame("Belot4", 4, {"ann", "bob", "Computer3", "Computer4"});
    Feed("*|D|bob|Bob C|BG|Sofia|English|2|31|-|482|-|50|win|NOVIP|0|20|30|");
    EXPECT_TRUE(Calls().empty()); // a game is current: the seats, not the lobby
    EXPECT_EQ(g->m_InfoName[2], "Bob C");
    EXPECT_EQ(g->m_InfoSex[2], 2);
    EXPECT_EQ(view->m_pHelper->GetPlayerAccountType("bob"), "NOVIP");
    EXPECT_EQ(view->m_pHelper->m_PlayerRecord.size(), 1u);
}

TEST_F(ServerMessageTest, RoomsAndTheTournamentReachAnOpenLobbyInItsArgumentOrder) {
    const std::string feed = "*|E|Main|NONE|OPTION|GUEST|desc|NOVIP|VIP|GUEST|NOVIP|tip|3|9|Belote 4 Players|r|"
                             "*|G|Main|4|10|NONE|Belote 4 Players|*|F|-|10|1|20|3|";
    Feed(feed);
    EXPECT_TRUE(Calls().empty());
    view->m_DlgOnline->m_bOpen = true;
    Feed(feed);
    EXPECT_EQ(Calls(), (Lines{"AddRoomRow:Main,NONE,OPTION,GUEST,desc,NOVIP,VIP,GUEST,NOVIP,3,9,Belote 4 Players,tip,r",
                              "UpdateRoomRow:Main,4,10,NONE,Belote 4 Players", "SetTournamentInfo:-,10,1,20,3"}));
}

TEST_F(ServerMessageTest, PauseIconsWatchersAndChatState) {
    Feed("*|C|bob|"); // no game: nothing
    SeatedGame* g = StartGame("Belot4", 4, {"ann", "bob", "Computer3", "Computer4"});
    g->m_TurnCountdown = 5;
    Feed("*|C|bob|");
    EXPECT_EQ(g->m_Pause, "bob");
    EXPECT_EQ(g->m_TurnCountdown, 180);
    Feed("*|H|0|");
    EXPECT_EQ(view->m_LockPicture.m_File, CPlenvoView::kLockedFile);
    Feed("*|H|2|*|H|1|");
    EXPECT_EQ(view->m_LockPicture.m_File, CPlenvoView::kUnlockedFile);
    Feed("*|H|3|");
    EXPECT_TRUE(view->m_pHelper->m_WatchersAllowed);
    Feed("*|H|4|");
    EXPECT_FALSE(view->m_pHelper->m_WatchersAllowed);
    Feed("*|J|carl|*|M|0|*|M|1|*|M|x|*|A|bob <Login>|");
    EXPECT_EQ(Calls(), (Lines{"AddWatcher:carl", "SetChatAllowed:0", "SetChatAllowed:1", "AddChatLine:bob <Login>"}));
}

TEST_F(ServerMessageTest, AKickShowsItsBoxThenLeavesTheTable) {
    StartGame("Belot4", 4, {"ann", "bob", "Computer3", "Computer4"});
    Feed("*|I|");
    EXPECT_EQ(Calls(), (Lines{"ShowOk:You have been kicked of this table!"}));
    EXPECT_TRUE(view->GameId.empty());
    EXPECT_EQ(link.sent, (std::vector<std::string>{"*|F|"}));
}

TEST_F(ServerMessageTest, OneInvitationQuestionAtATime) {
    StartGame("Belot4", 4, {"ann", "bob", "Computer3", "Computer4"});
    targets->duringBox = [this] {
        targets->duringBox = nullptr;
        Feed("*|K|eve|t2|"); // arrives while the question is open
    };
    targets->yesNoAnswers = {true};
    Feed("*|K|carl|t1|");
    EXPECT_EQ(Calls(), (Lines{"AskYesNo:carl invites you. Do you want to enter into this game?", "SetPendingJoin:t1"}));
    EXPECT_EQ(link.sent, (std::vector<std::string>{"*|F|"}));
    EXPECT_FALSE(view->m_InviteBoxOpen);
    Calls().clear();
    Feed("*|K|carl|t1|"); // no game now
    EXPECT_TRUE(Calls().empty());
}

TEST_F(ServerMessageTest, AnAcceptedInvitationAtPokerAsksForTheFirstFreeComputerSeat) {
    SeatedGame* p = StartGame("Poker", 6, {"ann", "bob", "cid", "dan", "Computer5", "Computer6"});
    std::vector<int> asked;
    view->m_RequestBuyIn = [&](int seat) { asked.push_back(seat); };
    targets->yesNoAnswers = {true, true, false};
    Feed("*|K|carl|t1|");
    p->m_SeatReserved[5] = true;
    Feed("*|K|carl|t1|*|K|carl|t1|");
    EXPECT_EQ(asked, (std::vector<int>{5, 6}));
    EXPECT_EQ(view->GameId, "Poker");
    EXPECT_TRUE(link.sent.empty());
}

TEST_F(ServerMessageTest, TheForcedUpdateOffersTheCheckedDownloaderOnce) {
    int runs = 0;
    view->m_RunUpdate = [&] {
        ++runs;
        Feed("*|L|"); // a second demand while the downloader is open
    };
    Feed("*|L|");
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(Calls(), (Lines{"ShowOk:Download the last version of the game!"}));
    Feed("*|L|");
    EXPECT_EQ(runs, 2);
}

TEST_F(ServerMessageTest, ListsAreStoredUnderTheLoggedInUserAndReloaded) {
    view->m_DlgConnect->m_strUsername = "ann";
    view->m_pHelper->m_IgnoreList.name[0] = "old";
    Feed("*|P|-|*|Q|bob;cid;|");
    EXPECT_EQ(Profile("ignore_list_ann"), "");
    EXPECT_TRUE(view->m_pHelper->m_IgnoreList.name[0].empty());
    EXPECT_EQ(Profile("friends_list_ann"), "bob;cid;");
    EXPECT_EQ(view->m_pHelper->m_FriendsList.name[1], "cid");
    Feed("*|R|1|dan|*|R|0|eve|");
    EXPECT_EQ(Calls(), (Lines{"AddNameToListEditor:dan", "ShowMessageBox:This username not exist!"}));
}

TEST_F(ServerMessageTest, ALongSubCodeIsTakenWholeAndReportedOnce) {
    view->m_pHelper->m_ClientLogMinVer = 482;
    Feed("*|" + std::string(5000, 'y') + "|N|3|");
    EXPECT_EQ(link.sent, (std::vector<std::string>{"Y|Izpusnato e saobshtenie!View : *|"}));
    EXPECT_TRUE(link.buffer.empty());
}

} // namespace
