// The main menu as the user sees it each time a pop-up opens, the settings and web-page commands,
// the chat and information bars, and the friends and ignore lists.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Main.h"
#include "app/MainFrame.h"
#include "games/GameFactory.h"
#include "platform/App.h"
#include "platform/Profile.h"
#include "platform/System.h"
#include "platform/Types.h"
#include "platform/testkit/TestKit.h"
#include "res/Resources.h"
#include "support/FakeLink.h"
#include "tests/view/FrameFixture.h"
#include "view/GameEntry.h"
#include "view/PlenvoView.h"

namespace {

class CardGame : public CGameEntry {
public:
    void LoadCardImages() override { ++loads; }
    void ShowScoreSheet() override { ++sheets; }
    GameFacts Facts() const override { return facts; }
    int loads = 0;
    int sheets = 0;
    GameFacts facts;
};

class MenuTest : public FrameFixture {
protected:
    void WriteTranslations() override {
        Translation("english", "\"domain\": \"http://en.test/\",\"about_author_online\": \"http://en.test/author\","
                               "\"online_game_help\": \"http://en.test/help\",\"rules_okey_online\": \"http://en.test/okey\","
                               "\"about_games_online\": \"http://en.test/games\",\"tournaments_online\": "
                               "\"http://en.test/tour\",\"registration_online\": \"http://en.test/vip\"");
        Translation("bulgarian", "\"Select a Game\": \"Избор на игра\",\"Exit\": \"Изход\",\"Open Cards\": "
                                 "\"Открити карти\",\"Open Tiles\": \"Открити плочки\",\"Scoring\": \"Резултат\","
                                 "\"Web Site\": \"Уебсайт\",\"Chat\": \"Чат\",\"Help\": \"Помощ\","
                                 "\"New Game\": \"Нова игра\",\"Language\": \"Език\"");
    }
    CardGame* Start(const std::string& id, bool online = false) {
        auto g = std::make_unique<CardGame>();
        CardGame* raw = g.get();
        raw->m_Online = online;
        raw->m_PlayerCount = 4;
        EXPECT_TRUE(view->SetGame(id, std::move(g)));
        return raw;
    }
    // The state an item gets when its pop-up opens now.
    CCmdUI Item(int id) {
        CCmdUI cmd(id);
        view->OnUpdateCommandUI(cmd);
        return cmd;
    }
};

TEST_F(MenuTest, ItemTextsAreTranslatedAgainEachTimeAPopupOpens) {
    struct Row {
        int id;
        const char* english;
        const char* bulgarian;
    };
    const Row rows[] = {
        {32771, "Select a Game...\tF2", "Избор на игра...\tF2"},
        {res::ID_APP_EXIT, "Exit\tAlt+F4", "Изход\tAlt+F4"},
        {32772, "Players Names...", "Players Names..."},
        {32780, "Open Cards\tF8", "Открити карти\tF8"},
        {32773, "Speed...", "Speed..."},
        {32777, "Web Site\tF6", "Уебсайт\tF6"},
        {32775, "Scoring...\tF9", "Резултат...\tF9"},
        {res::ID_APP_ABOUT, "Author...", "Author..."},
        {32798, "Help\tF1", "Помощ\tF1"},
        {32830, "Chat...\tF7", "Чат...\tF7"},
        {32832, "Statistics...", "Statistics..."},
        {32836, "Ignore Players", "Ignore Players"},
        {32841, "Friends list", "Friends list"},
        {32822, "Rules", "Rules"},
        {32826, "Vip User", "Vip User"},
        {32819, "Automatic release", "Automatic release"},
        {32842, "Bidding", "Bidding"},
        {32800, "Bulgarian", "Bulgarian"},
        {32840, "Turkish", "Turkish"},
    };
    auto check = [&](bool bulgarian) {
        for (int popup = 0; popup < 6; ++popup)
            frame->UpdatePopup(popup);
        for (const Row& r : rows) {
            const CCmdUI s = frame->MenuItemState(r.id);
            EXPECT_TRUE(s.m_textSet) << r.id;
            EXPECT_EQ(s.m_text, bulgarian ? r.bulgarian : r.english) << r.id;
        }
    };
    check(false);
    ASSERT_TRUE(testkit::ChooseMenuCommand(*frame, 32800));
    EXPECT_EQ(CMain::GetLanguage(), "Bulgarian");
    check(true);
    // The titles follow too, except "Language", whatever the file says of it.
    const std::vector<std::string> titles = {"Нова игра", "Options", "Information", "Language", "Online Game", "Помощ"};
    for (std::size_t i = 0; i < titles.size(); ++i)
        EXPECT_EQ(frame->Menu()[i].text, titles[i]) << i;
    EXPECT_EQ(CMain::Tr(frame->Menu()[3].text), "Език"); // the key exists and was still left alone
}

TEST_F(MenuTest, OpenCardsIsForLocalCardAndDominoGamesAndChecksTheirFlag) {
    struct Row {
        const char* id; // "" no game
        bool online;
        bool enabled;
        const char* text;
    };
    const Row rows[] = {
        {"", false, false, "Open Cards\tF8"},         {"Belot4", false, true, "Open Cards\tF8"},
        {"Belot4", true, false, "Open Cards\tF8"},    {"BJ", false, true, "Open Cards\tF8"},
        {"Domino2", false, true, "Open Tiles\tF8"},   {"Tabla", false, false, "Open Cards\tF8"},
        {"Monopoly", false, false, "Open Cards\tF8"}, {"Svara", false, true, "Open Cards\tF8"},
    };
    for (const Row& r : rows) {
        if (*r.id) Start(r.id, r.online);
        else view->ClearGame();
        const CCmdUI s = Item(32780);
        EXPECT_EQ(s.m_enabled, r.enabled) << r.id << r.online;
        EXPECT_EQ(s.m_text, r.text) << r.id;
    }
    CardGame* g = Start("Belot4");
    g->m_OpenCards = 1;
    EXPECT_TRUE(Item(32780).m_checked);
    Start("Tabla");
    EXPECT_FALSE(Item(32780).m_checkSet); // games without the flag keep their mark
}

TEST_F(MenuTest, OpenCardsTogglesOnlyLocalCardGames) {
    CardGame* g = Start("Belot4");
    view->OnOpenCards();
    EXPECT_EQ(g->m_OpenCards, 1);
    testkit::SendKey(*view, VK_F8);
    EXPECT_EQ(g->m_OpenCards, 0);
    g->m_OpenCards = 7;
    view->OnOpenCards();
    EXPECT_EQ(g->m_OpenCards, 1); // anything but 1 becomes 1
    for (const char* id : {"BJ", "Tabla", "OKEY"}) {
        CardGame* other = Start(id);
        view->OnOpenCards();
        EXPECT_EQ(other->m_OpenCards, 0) << id;
    }
    CardGame* online = Start("Bridge", true);
    view->OnOpenCards();
    EXPECT_EQ(online->m_OpenCards, 0);
    view->ClearGame();
    view->OnOpenCards(); // no game: nothing to do, nothing breaks
}

TEST_F(MenuTest, EnableRulesFollowTheGameAndTheConnection) {
    struct Row {
        const char* id;
        bool online;
        bool scoring, statistic, chat, pictures, rating, ignore, friends, release, bidding;
    };
    const Row rows[] = {
        {"", false, false, true, false, false, false, false, false, false, false},
        {"Belot4", false, true, true, false, false, false, false, false, true, true},
        {"Belot4", true, true, true, true, true, true, true, true, true, true},
        {"Poker", true, false, false, true, true, false, true, true, false, false},
        {"Monopoly", false, false, true, false, false, false, false, false, false, false},
        {"Tabla", false, false, true, false, false, false, false, false, true, false},
        {"Domino3", false, true, true, false, false, false, false, false, false, false},
    };
    for (const Row& r : rows) {
        if (*r.id) Start(r.id, r.online);
        else view->ClearGame();
        const std::string at = std::string(r.id) + (r.online ? " online" : " local");
        EXPECT_EQ(Item(32775).m_enabled, r.scoring) << at;
        EXPECT_EQ(Item(32832).m_enabled, r.statistic) << at;
        EXPECT_EQ(Item(32830).m_enabled, r.chat) << at;
        EXPECT_EQ(Item(32834).m_enabled, r.pictures) << at;
        EXPECT_EQ(Item(32835).m_enabled, r.rating) << at;
        EXPECT_EQ(Item(32836).m_enabled, r.ignore) << at;
        EXPECT_EQ(Item(32841).m_enabled, r.friends) << at;
        EXPECT_EQ(Item(32819).m_enabled, r.release) << at;
        EXPECT_EQ(Item(32842).m_enabled, r.bidding) << at;
    }
    // Backgammon scores only a "3 in 1" match; Monopoly's item speaks of dice and stays disabled.
    Start("Tabla")->facts.threeInOne = true;
    EXPECT_TRUE(Item(32775).m_enabled);
    Start("Monopoly");
    EXPECT_EQ(Item(32819).m_text, "Automatic dice throw");
}

TEST_F(MenuTest, ScoringShowsTheSheetOnlyWhereTheItemIsEnabled) {
    int shown = 0;
    view->m_ShowScoreSheet = [&] { ++shown; };
    Start("Poker");
    testkit::SendKey(*view, VK_F9);
    EXPECT_EQ(shown, 0);
    Start("Santase");
    testkit::SendKey(*view, VK_F9);
    EXPECT_EQ(shown, 1);
    // The program's own: the game shows its sheet.
    view->m_ShowScoreSheet = nullptr;
    CardGame* g = Start("Belot4");
    testkit::SendKey(*view, VK_F9);
    EXPECT_EQ(g->sheets, 1);
    EXPECT_EQ(shown, 1);
    Start("Poker")->m_Online = false;
    testkit::SendKey(*view, VK_F9); // disabled: nothing, and nothing breaks
}

TEST_F(MenuTest, SettingsDialogsEndedWithoutOkChangeNothing) {
    CardGame* g = Start("Belot4");
    std::vector<int> asked;
    view->m_RunSettingsDialog = [&](int id, CPlenvoView::SettingsDialogData& d) {
        asked.push_back(id);
        d.faceSet = "cards_9";
        d.animationSpeed = 150;
        d.sound = 0;
        d.names[1] = "Changed";
        return IDCANCEL;
    };
    g->m_Name[1] = "Me";
    for (int id : {32772, 32773, 32774, 32778, 32779})
        EXPECT_TRUE(view->OnMenuCommand(id));
    EXPECT_EQ(asked, (std::vector<int>{32772, 32773, 32774, 32778, 32779}));
    EXPECT_EQ(g->m_Name[1], "Me");
    EXPECT_EQ(g->m_AnimationStep, 80);
    EXPECT_EQ(g->m_SoundOn, 1);
    EXPECT_EQ(g->loads, 0);
    EXPECT_EQ(platform::GetProfileString("Options", "facenew", "none"), "none");
}

TEST_F(MenuTest, SettingsCommandsPassTheNewValuesToTheGame) {
    CardGame* g = Start("Belot4");
    CPlenvoView::SettingsDialogData seen;
    int pl2s = 0; // what the names dialog stores for player 2's voice
    view->m_RunSettingsDialog = [&](int id, CPlenvoView::SettingsDialogData& d) {
        seen = d;
        if (id == 32773) platform::WriteProfileInt("Options", "Speed[2]", 20), d.animationSpeed = 150;
        if (id == 32774) d.faceSet = "cards_2", d.grabNew = 0;
        if (id == 32779) d.sound = 0, d.stereo = 1;
        if (id == 32778) d.sizeChoice = 1;
        if (id == 32772) {
            platform::WriteProfileInt("Options", "pl2s", pl2s);
            for (int s = 1; s <= 10; ++s)
                d.names[static_cast<std::size_t>(s)] = "N" + std::to_string(s);
        }
        return IDOK;
    };
    view->OnSpeed();
    EXPECT_EQ(testkit::Clock().TimerPeriod(view, CPlenvoView::kBiddingTimer), 2000u);
    EXPECT_EQ(g->m_AnimationStep, 150);

    view->OnCards();
    EXPECT_EQ(platform::GetProfileString("Options", "facenew", ""), "cards_2");
    EXPECT_EQ(platform::GetProfileString("Options", "backnew", ""), "back_1");
    EXPECT_EQ(platform::GetProfileInt("Options", "grabnew", 9), 1); // 0 names no back: kept in 1..8
    EXPECT_EQ(g->loads, 1);

    view->OnSound();
    EXPECT_EQ(g->m_SoundOn, 0);
    EXPECT_EQ(g->m_Stereo, 1);
    EXPECT_EQ(view->m_pHelper->m_SoundOn, 0);

    view->OnPlayersNames();
    EXPECT_EQ(seen.seats, 4);
    EXPECT_EQ(g->m_Name[4], "N4");
    EXPECT_EQ(g->m_Name[5], ""); // four seats at this table
    EXPECT_EQ(g->m_Voice[2], 0);
    EXPECT_EQ(g->m_Voice[4], 1); // default: women at even seats
    // Online the server's names stay, the voices still change.
    CardGame* online = Start("Belot3", true);
    online->m_Name[2] = "Server";
    pl2s = 1;
    view->OnPlayersNames();
    EXPECT_EQ(seen.seats, 3);
    EXPECT_EQ(online->m_Name[2], "Server");
    EXPECT_EQ(online->m_Voice[2], 1);

    // Screen: 1024 x 740 at scale 100, and the information bar's width on top when it shows.
    view->OnScreen();
    EXPECT_EQ(frame->GetClientRect().Size(), CSize(1024, 740));
    Start("Belot4");
    view->ShowInfoBar(true, false);
    view->OnScreen();
    EXPECT_EQ(frame->GetClientRect().Size(), CSize(1190, 740));

    // Cards in a board game only writes the keys.
    CardGame* board = Start("Tabla");
    view->OnCards();
    EXPECT_EQ(board->loads, 0);
}

TEST_F(MenuTest, WebPageCommandsOpenTheTranslatedAddresses) {
    struct Row {
        int id;
        const char* game;
        const char* address;
    };
    const Row rows[] = {
        {32777, "", "http://en.test/"},      {res::ID_APP_ABOUT, "", "http://en.test/author"},
        {32798, "", "http://en.test/help"},  {32831, "", "http://en.test/help"},
        {32822, "", "http://en.test/games"}, {32822, "OKEY", "http://en.test/okey"},
        {32823, "", "http://en.test/games"}, {32833, "", "http://en.test/tour"},
        {32826, "", "http://en.test/vip"},
    };
    for (const Row& r : rows) {
        if (*r.game) Start(r.game);
        else view->ClearGame();
        testkit::ShellCalls().opened.clear();
        EXPECT_TRUE(view->OnMenuCommand(r.id));
        EXPECT_EQ(testkit::ShellCalls().opened, std::vector<std::string>{r.address}) << r.id << r.game;
    }
    // F1 and F6 reach the same commands; a page without an address opens nothing.
    testkit::ShellCalls().opened.clear();
    testkit::SendKey(*view, VK_F6);
    testkit::SendKey(*view, VK_F1);
    EXPECT_EQ(testkit::ShellCalls().opened, (std::vector<std::string>{"http://en.test/", "http://en.test/help"}));
    Start("Bridge");
    testkit::ShellCalls().opened.clear();
    view->OnRule();
    EXPECT_TRUE(testkit::ShellCalls().opened.empty());
}

TEST_F(MenuTest, SendMessageTogglesTheChatBarOnlyOnline) {
    Start("Belot4");
    view->OnSendMessage();
    EXPECT_FALSE(view->IsChatBarVisible());
    EXPECT_EQ(platform::GetProfileInt("Options", "scb", 9), 9);

    Start("Belot4", true);
    platform::WriteProfileInt("Options", "scb", 0); // the user's "off" does not stop the command
    testkit::SendKey(*view, VK_F7);
    EXPECT_TRUE(view->IsChatBarVisible());
    EXPECT_EQ(platform::GetProfileInt("Options", "scb", 9), 1);
    view->OnSendMessage();
    EXPECT_FALSE(view->IsChatBarVisible());
    EXPECT_EQ(platform::GetProfileInt("Options", "scb", 9), 0);
    view->ShowChatBar(true); // others asking while the user said no
    EXPECT_FALSE(view->IsChatBarVisible());
}

TEST_F(MenuTest, ChatBarDocksOrFloatsByTheScreenHeight) {
    testkit::Facts().screenH = 768;
    platform::WriteProfileInt("Options", "ekran", 1);
    view->ShowChatBar(true);
    EXPECT_TRUE(view->IsChatBarVisible());
    EXPECT_FALSE(frame->ChatBar().IsFloating());
    EXPECT_EQ(frame->GetClientRect().Size(), CSize(797, 532 + 91)); // the whole bar below the table
    view->ShowChatBar(false);
    EXPECT_FALSE(view->IsChatBarVisible());
    EXPECT_EQ(frame->GetClientRect().Size(), CSize(797, 532));

    testkit::Facts().screenH = 600;
    platform::WriteProfileInt("Options", "ekran", 2);
    view->ShowChatBar(true);
    EXPECT_TRUE(view->IsChatBarVisible());
    EXPECT_TRUE(frame->ChatBar().IsFloating());
    EXPECT_EQ(frame->ChatBar().GetWindowRect().TopLeft(), CPoint(0, 490));
    view->ShowChatBar(false);
    EXPECT_FALSE(view->IsChatBarVisible());
}

TEST_F(MenuTest, InformationBarDocksAtTheRightWheneverItShows) {
    Start("Belot4");
    testkit::Facts().screenW = 800;
    view->ShowInfoBar(true, false);
    EXPECT_FALSE(view->IsInfoBarVisible());

    testkit::Facts().screenW = 1280;
    frame->SetClientSize(1024, 740);
    view->OnBidding();
    EXPECT_TRUE(view->IsInfoBarVisible());
    EXPECT_EQ(frame->GetClientRect().Size(), CSize(1190, 740));
    EXPECT_EQ(platform::GetProfileInt("Options", "bidd" + view->GameId, 9), 1);
    EXPECT_TRUE(Item(32842).m_checked);
    view->OnBidding();
    EXPECT_FALSE(view->IsInfoBarVisible());
    EXPECT_EQ(frame->GetClientRect().Size(), CSize(1024, 740));
    EXPECT_EQ(platform::GetProfileInt("Options", "bidd" + view->GameId, 9), 0);

    // Screens where the window is not widened: after a hide the bar still comes back docked, on screen.
    for (int w : {850, 1100}) {
        testkit::Facts().screenW = w;
        view->ShowInfoBar(true, false);
        EXPECT_TRUE(view->IsInfoBarVisible()) << w;
        EXPECT_FALSE(frame->InfoBar().IsFloating()) << w;
        EXPECT_EQ(frame->GetClientRect().Size(), CSize(1024, 740)) << w;
        view->ShowInfoBar(false, true);
    }
    view->ShowInfoBar(false, true); // hiding a hidden bar still remembers
    EXPECT_EQ(platform::GetProfileInt("Options", "bidd" + view->GameId, 9), 0);
}

TEST_F(MenuTest, TheFrameGrowsForTheInformationBarInPlaceOnItsScreenAndTheBarCoversNoneOfTheTable) {
    Start("Belot4");
    testkit::Facts().screenW = 1280;
    frame->SetClientSize(1024, 740);
    frame->ShowWindow(SW_SHOW);
    testkit::ProcessEvents();
    const CSize outer = frame->GetWindowRect().Size();
    // Room for the bar at its right; then centred for the table alone, as a new window is, where
    // growing in place would run 38 pixels past a 1280-wide screen.
    for (const int left : {40, (1280 - outer.cx) / 2}) {
        frame->MoveWindow(left, 20, outer.cx, outer.cy);
        testkit::ProcessEvents();
        const CPoint place = frame->GetWindowRect().TopLeft();
        const CRect table = view->GetWindowRect();
        const CPoint inFrame = table.TopLeft() - place;

        view->OnBidding();
        testkit::ProcessEvents();
        ASSERT_TRUE(view->IsInfoBarVisible()) << left;
        EXPECT_EQ(frame->GetClientRect().Size(), CSize(1190, 740)) << left;
        const CRect grown = frame->GetWindowRect();
        EXPECT_LE(grown.right, 1280) << left << ": the window stays on its screen";
        EXPECT_EQ(grown.top, place.y) << left;
        if (place.x + grown.Width() <= 1280) EXPECT_EQ(grown.left, place.x) << left << ": it grows at its left";
        else EXPECT_EQ(grown.right, 1280) << left << ": it moves left just enough";
        const CRect now = view->GetWindowRect();
        EXPECT_EQ(now.Size(), table.Size()) << left << ": the table neither shrinks nor grows";
        EXPECT_EQ(now.TopLeft() - grown.TopLeft(), inFrame) << left << ": the table keeps its place in the window";
        const CRect bar = frame->InfoBar().GetWindowRect();
        EXPECT_GE(bar.left, now.right) << left << ": the bar covers none of the table";
        EXPECT_LE(bar.right, grown.right) << left;
        EXPECT_EQ(bar.Width(), 166) << left;

        view->OnBidding();
        testkit::ProcessEvents();
        EXPECT_EQ(frame->GetWindowRect().TopLeft(), grown.TopLeft()) << left;
        EXPECT_EQ(view->GetWindowRect().Size(), table.Size()) << left;
    }
}

TEST_F(MenuTest, IgnoreListStoresCheckedNamesAndTellsTheServer) {
    FakeLink link;
    view->SetOnlineLink(&link);
    view->m_UserName = "alice";
    EXPECT_TRUE(view->AddToIgnoreList("bob"));
    EXPECT_TRUE(view->AddToIgnoreList("bob")); // twice stays twice, as the server is told twice
    EXPECT_TRUE(view->AddToIgnoreList("Ива"));
    for (const char* bad : {"", "eve|*|K", "a;b", ";", "|"})
        EXPECT_FALSE(view->AddToIgnoreList(bad)) << bad;
    EXPECT_EQ(platform::GetProfileString("Options", "ignore_list_alice", ""), "bob;bob;Ива;");
    EXPECT_EQ(link.sent, (std::vector<std::string>{"*|M|+|bob|", "*|M|+|bob|", "*|M|+|Ива|"}));
    EXPECT_TRUE(view->m_pHelper->IsIgnored("Ива"));
    EXPECT_EQ(view->m_pHelper->m_IgnoreList.name[3], "");

    // The stored form reads back name by name: an empty name keeps its slot free, a name without
    // its ";" is not taken, and at most 300 names are.
    NameList list;
    std::string many;
    for (int i = 0; i < 310; ++i)
        many += "p" + std::to_string(i) + ";";
    CPlenvoView::ParseNameList(";;x;y", list);
    EXPECT_EQ(list.name[0], "");
    EXPECT_EQ(list.name[1], "");
    EXPECT_EQ(list.name[2], "x");
    EXPECT_EQ(list.name[3], "");
    CPlenvoView::ParseNameList(many, list);
    EXPECT_EQ(list.name[299], "p299");
    CPlenvoView::ParseNameList("solo", list);
    EXPECT_EQ(list.name[0], "");
    view->SetOnlineLink(nullptr);
}

TEST_F(MenuTest, ListEditorsRunForUsersAndGuestsOnlyGetAMessage) {
    std::vector<std::string> runs;
    view->m_RunPlayersFilter = [&](const std::string& mode, const std::string& key) {
        runs.push_back(mode + " " + key);
        platform::WriteProfileString("Options", key, "carol;");
    };
    view->m_UserName = "";
    view->OnIgnoreList();
    view->OnFriendsList();
    EXPECT_TRUE(runs.empty());
    EXPECT_EQ(testkit::Script().messageBoxes.size(), 2u);

    view->m_UserName = "alice";
    view->OnIgnoreList();
    view->OnFriendsList();
    EXPECT_EQ(runs, (std::vector<std::string>{"ignore_list ignore_list_alice", "friends friends_list_alice"}));
    EXPECT_TRUE(view->m_pHelper->IsIgnored("carol"));
    EXPECT_TRUE(view->m_pHelper->IsFriend("carol"));
}

TEST_F(MenuTest, PicturesRatingAndAutomaticReleaseToggleAndAreStored) {
    CardGame* g = Start("Belot4", true);
    view->OnShowPictures();
    EXPECT_EQ(view->m_pHelper->m_ShowPictures, 0);
    EXPECT_EQ(platform::GetProfileInt("Options", "show_pictures", 9), 0);
    EXPECT_FALSE(Item(32834).m_checked);
    view->OnShowRating();
    EXPECT_EQ(g->m_ShowRating, 0);
    EXPECT_EQ(platform::GetProfileInt("Options", "show_rating", 9), 0);
    view->OnAutomaticRelease();
    EXPECT_TRUE(g->m_AutoRelease);
    EXPECT_EQ(platform::GetProfileInt("Options", "automatic_release", 9), 1);
    CardGame* t = Start("NSSC");
    view->OnAutomaticRelease();
    EXPECT_TRUE(t->m_AutoDiceThrow);
    EXPECT_EQ(platform::GetProfileInt("Options", "automatic_td", 9), 1);

    view->m_RunSettingsDialog = [](int, CPlenvoView::SettingsDialogData&) { return IDOK; };
    view->OnStatistic();
    EXPECT_EQ(view->m_StatisticsKey, "Ludo");
    view->ClearGame();
    view->OnStatistic();
    EXPECT_EQ(view->m_StatisticsKey, ""); // all games
}

// The records of the table's own scoring, as the game itself says it: the Bridge the start dialog
// and an online table make, locally and online.
TEST_F(MenuTest, StatisticOpensTheRecordsOfTheBridgeScoringBeingPlayed) {
    view->m_RunSettingsDialog = [](int, CPlenvoView::SettingsDialogData&) { return IDOK; };
    const struct {
        int kind;
        bool online;
        const char* key;
    } rows[] = {{1, false, "Bridge Rubber"}, {2, false, "Duplicate Bridge"}, {2, true, "Duplicate Bridge"}};
    for (const auto& r : rows) {
        auto game =
            r.online ? games::MakeOnlineGame("Bridge", r.kind) : games::MakeLocalGame("Bridge", r.kind);
        ASSERT_TRUE(game) << r.key;
        CGameEntry* raw = game.get();
        ASSERT_TRUE(view->SetGame("Bridge", std::move(game)));
        view->OnStatistic();
        EXPECT_EQ(view->m_StatisticsKey, r.key) << r.kind << (r.online ? " online" : " local");
        // The title a change of language composes names the same scoring.
        view->ApplyLanguageTexts();
        EXPECT_NE(raw->m_Title.find(r.key), std::string::npos) << raw->m_Title;
    }
}

} // namespace
