// The chat bar: what it sends and refuses, how much chat it keeps, the watchers and their
// commands, the room rules, and its texts in the current language.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Languages.h"
#include "online/ChatBar.h"
#include "online/Dlg432Players.h"
#include "online/DlgConnect.h"
#include "online/DlgOnline.h"
#include "platform/App.h"
#include "platform/Profile.h"
#include "platform/System.h"
#include "platform/testkit/TestKit.h"
#include "res/Resources.h"
#include "support/FakeLink.h"
#include "tests/view/FrameFixture.h"
#include "view/GameEntry.h"
#include "view/PlenvoView.h"

namespace {

class SeatGame : public CGameEntry {};

class ChatBarTest : public FrameFixture {
protected:
    void WriteTranslations() override {
        Translation("english", "\"Title2\": \"x\",\"domain\": \"http://127.0.0.1:12280\","
                               "\"registration_online\": \"http://127.0.0.1:12280/registration\"");
        Translation("german", "\"Watchers\": \"Zuschauer\",\"Chat\": \"Plaudern\",\"Kick\": \"Rauswerfen\"");
    }
    void SetUp() override {
        FrameFixture::SetUp();
        platform::SetMainWindow(frame.get());
        view->SetOnlineLink(&link);
        view->m_DlgConnect->m_strUsername = "me";
        bar = &frame->ChatBar();
        bar->SetView(view);
        bar->m_strOwnName = "me";
    }
    void TearDown() override {
        view->SetOnlineLink(nullptr);
        platform::SetMainWindow(nullptr);
        FrameFixture::TearDown();
    }
    void Type(const std::string& text) {
        bar->SetInputText(text);
        bar->OnEditEnter();
    }
    void Record(const std::string& name, const std::string& type, const std::string& chips) {
        std::array<std::string, 16> f;
        f[0] = name;
        f[12] = type;
        f[15] = chips;
        view->m_pHelper->SetPlayerRecord(f);
    }
    // A table where seat 2 is `seat2`.
    void AtTable(const std::string& seat2) {
        auto g = std::make_unique<SeatGame>();
        g->m_Online = true;
        g->m_PlayerCount = 4;
        g->m_Name[1] = "me";
        g->m_Name[2] = seat2;
        g->m_Name[3] = "Computer3";
        g->m_Name[4] = "Computer4";
        view->SetGame("Belot4", std::move(g));
    }
    void SelectWatcher(const std::string& name) {
        bar->m_lstWatchers.SetCurSel(bar->m_lstWatchers.FindStringExact(-1, name));
        bar->UpdateButtons();
    }

    FakeLink link;
    CChatBar* bar = nullptr;
};

TEST_F(ChatBarTest, ALineIsCutToWhatTheOtherClientsReadAsOneLine) {
    Type(std::string(400, 'a'));
    ASSERT_EQ(link.sent.size(), 1u);
    EXPECT_EQ(link.sent[0], "K|me : " + std::string(295, 'a') + "|");
    EXPECT_EQ(link.sent[0].size() - 3, CChatBar::kMaxChatLine);
    EXPECT_TRUE(bar->InputText().empty());

    // Two-byte letters are never split.
    link.sent.clear();
    std::string letters;
    for (int i = 0; i < 200; ++i) letters += "\xC3\xA9";
    Type(letters);
    ASSERT_EQ(link.sent.size(), 1u);
    const std::string field = link.sent[0].substr(2, link.sent[0].size() - 3);
    EXPECT_EQ(field, "me : " + letters.substr(0, 294));
    // The local echo shows what went.
    EXPECT_NE(bar->ChatText().find(field), std::string::npos);
}

TEST_F(ChatBarTest, SeparatorsInTypedTextNeverReachAField) {
    for (const std::string text : {"hi|G|x", "(chatoff) bo|b", "(chaton) a|b", "(kick) x|y", "(chatoff) ", "ok ^"}) {
        testkit::Script().messageBoxes.clear();
        Type(text);
        EXPECT_TRUE(link.sent.empty()) << text;
        EXPECT_EQ(testkit::Script().messageBoxes, std::vector<std::string>{"Unacceptable characters"}) << text;
        EXPECT_EQ(bar->InputText(), text) << text; // kept for correction
    }
    for (const std::string& s : bar->m_strBlockedChat) EXPECT_TRUE(s.empty());
    // An empty input sends nothing and says nothing.
    testkit::Script().messageBoxes.clear();
    Type("");
    EXPECT_TRUE(link.sent.empty());
    EXPECT_TRUE(testkit::Script().messageBoxes.empty());
}

TEST_F(ChatBarTest, TheChatKeepsItsNewestLines) {
    bar->AddChatLine("first");
    bar->AddChatLine("second");
    const std::string text = bar->ChatText();
    EXPECT_EQ(text.substr(0, 1), "<");
    EXPECT_EQ(text.find("\r\n"), 15u); // "<hh:mm:ss>first"
    EXPECT_NE(text.find("\r\n<"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 6), "second");

    std::string chat;
    for (int i = 0; i < 120; ++i) chat = CChatBar::AppendLine(chat, "<00:00:00>" + std::to_string(i) + std::string(990, 'x'));
    EXPECT_LE(chat.size(), CChatBar::kChatCapacity);
    EXPECT_EQ(chat.substr(0, 1), "<");                         // whole lines went, from the front
    EXPECT_EQ(chat.substr(chat.size() - 1003), "<00:00:00>119" + std::string(990, 'x'));
    EXPECT_EQ(chat.find("<00:00:00>0x"), std::string::npos);  // the oldest are gone
    EXPECT_NE(chat.find("<00:00:00>30x"), std::string::npos); // the most that fit stay

    // One line longer than all of it keeps its end.
    const std::string huge = CChatBar::AppendLine("old", std::string(CChatBar::kChatCapacity + 10, 'y') + "END");
    EXPECT_EQ(huge.size(), CChatBar::kChatCapacity);
    EXPECT_EQ(huge.substr(huge.size() - 3), "END");

    EXPECT_EQ(CChatBar::TimeStamp(7, 3, 9), "<07:03:09>");
    EXPECT_EQ(CChatBar::TimeStamp(23, 59, 0), "<23:59:00>");
}

TEST_F(ChatBarTest, WatcherChatCommandsBlockAndAllowByName) {
    Type("hello (chatoff) ann");
    EXPECT_EQ(link.sent, std::vector<std::string>{"K|me : (chatoff) ann|"});
    EXPECT_FALSE(bar->IsWatcherChatAllowed("ann"));

    // Blocked twice takes two slots; allowing once frees one of them.
    link.sent.clear();
    bar->SetWatcherChat("ann", false, false);
    Type("(chaton) ann");
    EXPECT_EQ(link.sent, std::vector<std::string>{"K|me : (chaton) ann|"});
    EXPECT_FALSE(bar->IsWatcherChatAllowed("ann"));
    bar->SetWatcherChat("ann", true, false);
    EXPECT_TRUE(bar->IsWatcherChatAllowed("ann"));

    // Allowing a name that is not blocked sends nothing and leaves the input as typed.
    link.sent.clear();
    Type("(chaton) zed");
    EXPECT_TRUE(link.sent.empty());
    EXPECT_EQ(bar->InputText(), "(chaton) zed");

    // With every slot taken nothing more is blocked or sent.
    for (int i = 0; i < CChatBar::kBlockedSlots; ++i) bar->SetWatcherChat("w" + std::to_string(i), false, false);
    Type("(chatoff) one");
    EXPECT_TRUE(link.sent.empty());
    EXPECT_TRUE(bar->IsWatcherChatAllowed("one"));

    // A blocked chat sends nothing at all.
    bar->SetChatAllowed(false);
    Type("hi");
    EXPECT_TRUE(link.sent.empty());
    EXPECT_EQ(testkit::Script().messageBoxes.back(), "Your chat is blocked!");
    EXPECT_TRUE(bar->InputText().empty());
}

TEST_F(ChatBarTest, TheWatchersListAndItsButtons) {
    bar->AddWatcher("Bob");
    bar->AddWatcher("bob");
    bar->AddWatcher("ann");
    EXPECT_EQ(bar->m_lstWatchers.GetCount(), 2);
    EXPECT_EQ(bar->m_lstWatchers.GetText(0), "ann"); // sorted

    bar->UpdateButtons();
    EXPECT_EQ(bar->KickPicture(), 405);
    EXPECT_EQ(bar->StartStopPicture(), 403);
    EXPECT_EQ(bar->InformationPicture(), 406);
    EXPECT_EQ(bar->InvitePicture(), 412);

    AtTable("Computer2");
    SelectWatcher("Bob");
    EXPECT_EQ(bar->KickPicture(), 400);
    EXPECT_EQ(bar->StartStopPicture(), 402);
    EXPECT_EQ(bar->InformationPicture(), 409);
    EXPECT_EQ(bar->InvitePicture(), 413);
    bar->SetWatcherChat("Bob", false, false);
    EXPECT_EQ(bar->StartStopPicture(), 401);

    // The watcher's own bar: only Information is live.
    bar->m_bWatcher = true;
    bar->UpdateButtons();
    EXPECT_EQ(bar->StartStopPicture(), 404);
    EXPECT_EQ(bar->InformationPicture(), 409);

    // A watcher who goes is unblocked with the entry.
    bar->RemoveWatcher("Bob");
    EXPECT_EQ(bar->m_lstWatchers.GetCount(), 1);
    EXPECT_TRUE(bar->IsWatcherChatAllowed("Bob"));
    bar->ClearWatchers();
    EXPECT_EQ(bar->m_lstWatchers.GetCount(), 0);
}

TEST_F(ChatBarTest, WatcherButtonsSendTheirCommands) {
    AtTable("Computer2");
    bar->AddWatcher("ann");
    bar->AddWatcher("kim");
    SelectWatcher("ann");
    bar->OnInvite();
    EXPECT_EQ(link.sent, (std::vector<std::string>{"*|E|1|", "*|G|ann|"}));
    EXPECT_EQ(view->m_LockPicture.m_File, CPlenvoView::kUnlockedFile);

    link.sent.clear();
    bar->OnStartStopChat();
    EXPECT_EQ(link.sent, std::vector<std::string>{"K|me : (chatoff) ann|"});
    link.sent.clear();
    bar->OnStartStopChat();
    EXPECT_EQ(link.sent, std::vector<std::string>{"K|me : (chaton) ann|"});

    // A watcher holds no seat: the kick is a chat line, and the name leaves the list.
    link.sent.clear();
    bar->OnKick();
    EXPECT_EQ(link.sent, std::vector<std::string>{"K|me : (kick) ann|"});
    EXPECT_LT(bar->m_lstWatchers.FindStringExact(-1, "ann"), 0);

    bar->m_lstWatchers.SetCurSel(0);
    bar->OnInformation();
    ASSERT_FALSE(testkit::ShellCalls().opened.empty());
    const std::string page = testkit::ShellCalls().opened.back();
    EXPECT_NE(page.find("/server/public/show_user.php?username=kim&lang=English"), std::string::npos);

    // While the user only watches the table the three buttons do nothing at all.
    link.sent.clear();
    testkit::Script().messageBoxes.clear();
    view->m_pHelper->m_Watching = true;
    bar->OnKick();
    bar->OnInvite();
    bar->OnStartStopChat();
    EXPECT_TRUE(link.sent.empty());
    EXPECT_TRUE(testkit::Script().messageBoxes.empty());

    // A user who is not VIP is told so and asked to become one.
    view->m_pHelper->m_Watching = false;
    Record("me", "NOVIP", "10");
    testkit::Script().Press(res::IDD_YESNO, IDOK);
    bar->OnInvite();
    EXPECT_TRUE(link.sent.empty());
    EXPECT_EQ(testkit::Script().messageBoxes.back(), "In order to be able to invite watchers, you must be a VIP user.");
    EXPECT_NE(testkit::ShellCalls().opened.back().find("registration"), std::string::npos);
}

TEST_F(ChatBarTest, KickingASeatedPlayerCostsTheKickPrice) {
    struct Case {
        std::string user, player, chips;
        int answerChips; // the chips question: IDOK, IDCANCEL, or 0 when it must not come
        std::vector<std::string> sent;
    };
    const std::vector<Case> cases = {
        {"VIP", "NOVIP", "50.00", IDOK, {"*|P|50|kick user: bob|"}},
        {"VIP", "GUEST", "50", IDCANCEL, {}},
        {"VIP", "NOVIP", "49.99", IDOK, {}},
        {"VIP", "VIP", "500", 0, {}},
        {"NOVIP", "NOVIP", "500", 0, {}},
    };
    view->m_pHelper->m_KickPrice = 50;
    AtTable("bob");
    for (const Case& c : cases) {
        link.sent.clear();
        testkit::Script().Clear();
        Record("me", c.user, c.chips);
        Record("bob", c.player, "0");
        if (c.answerChips) testkit::Script().Press(res::IDD_YESNOCHIPS, c.answerChips);
        testkit::Script().Press(res::IDD_OK, IDOK);
        testkit::Script().Press(res::IDD_YESNO, IDCANCEL);
        Type("(kick) bob");
        EXPECT_EQ(link.sent, c.sent) << c.user << " " << c.player << " " << c.chips;
        const auto& opened = testkit::Script().opened;
        EXPECT_EQ(std::count(opened.begin(), opened.end(), res::IDD_YESNOCHIPS), c.answerChips ? 1 : 0);
        EXPECT_TRUE(bar->InputText().empty());
    }
}

TEST_F(ChatBarTest, RoomRulesRefuseTypingAndEmoticons) {
    view->m_DlgOnline->m_strRoomChatAccess = "NOVIP";
    Record("me", "GUEST", "0");
    bar->m_editInput.SetWindowText("a"); // as typed: the change notification runs the rule
    EXPECT_TRUE(bar->InputText().empty());
    EXPECT_EQ(testkit::Script().messageBoxes.back(),
              "In order to be able to write chat messages in this room you must log in with your username.");

    // A logged-in user types freely there; a long input goes at once.
    Record("me", "NOVIP", "0");
    bar->m_editInput.SetWindowText(std::string(101, 'z'));
    EXPECT_EQ(link.sent, std::vector<std::string>{"K|me : " + std::string(101, 'z') + "|"});

    // The first cell of the second row is entry 15, framed by blanks.
    link.sent.clear();
    bar->SetInputText("x");
    bar->OnLButtonDown(0, CPoint(CChatBar::kGridLeft + 2, CChatBar::kGridTop + CChatBar::kGridStep + 2));
    EXPECT_EQ(bar->InputText(), std::string("x ") + CSymbolEdit::EmoticonTable()[15] + " ");
    EXPECT_EQ(CChatBar::EmoticonAt(CPoint(CChatBar::kGridLeft + 13, CChatBar::kGridTop)), -1);

    view->m_DlgOnline->m_strRoomIconsAccess = "VIP";
    testkit::Script().Press(res::IDD_YESNO, IDCANCEL);
    bar->OnLButtonDown(0, CPoint(CChatBar::kGridLeft, CChatBar::kGridTop));
    EXPECT_TRUE(bar->InputText().empty());
    EXPECT_EQ(testkit::Script().messageBoxes.back(), "You must be a VIP user to use the chat icons in this room.");
    EXPECT_TRUE(link.sent.empty());
}

TEST_F(ChatBarTest, TheLabelsFollowTheLanguage) {
    EXPECT_EQ(bar->GetDlgItemText(CChatBar::IDC_WATCHERS_CAPTION), "Watchers");
    EXPECT_EQ(bar->GetWindowText(), "Chat");
    ASSERT_TRUE(testkit::ChooseMenuCommand(*frame, FindLanguage("German")->commandId));
    EXPECT_EQ(bar->GetDlgItemText(CChatBar::IDC_WATCHERS_CAPTION), "Zuschauer");
    EXPECT_EQ(bar->GetWindowText(), "Plaudern");
    EXPECT_EQ(bar->m_lblKick.ToolTip().GetText(), "Rauswerfen");
}

TEST_F(ChatBarTest, TheDockedBarShowsWholeBelowATableOfUnchangedSize) {
    struct Case {
        int ekran, screenW, screenH;
        CSize table;
        int room; // what the frame grows by
    };
    const Case cases[] = {
        {0, 1280, 1024, CSize(1024, 740), 91}, // the large table
        {1, 1280, 1024, CSize(797, 532), 91},  // the small one
        {0, 1280, 850, CSize(1024, 740), 73},  // the screen holds only part of the bar's room
    };
    for (const Case& c : cases) {
        platform::WriteProfileInt("Options", "ekran", c.ekran);
        testkit::Facts().screenW = c.screenW;
        testkit::Facts().screenH = c.screenH;
        frame->SetClientSize(c.table.cx, c.table.cy);
        view->ShowChatBar(true);
        view->ShowChatBar(true); // asked twice: the room is given once
        EXPECT_EQ(frame->GetClientRect().Size(), CSize(c.table.cx, c.table.cy + c.room)) << c.screenH;
        const CRect bar = frame->ChatBar().GetWindowRect();
        EXPECT_EQ(bar.Height(), CChatBar::kPaintedHeight);
        EXPECT_EQ(bar.bottom, frame->GetWindowRect().bottom);
        EXPECT_EQ(view->GetClientRect().Size(), CSize(c.table.cx, c.table.cy + c.room - bar.Height()));
        if (c.ekran == 0 && c.room == 91) {
            // The information bar widens the frame and leaves the chat bar its room.
            view->ShowInfoBar(true, false);
            EXPECT_EQ(frame->GetClientRect().Size(), CSize(1024 + 166, 740 + 91));
            view->ShowInfoBar(false, false);
            EXPECT_EQ(frame->GetClientRect().Size(), CSize(1024, 740 + 91));
        }
        view->ShowChatBar(false);
        EXPECT_EQ(frame->GetClientRect().Size(), c.table);
    }
}

TEST_F(ChatBarTest, AKeyInTheViewPutsTheCaretAtTheEndOfTheInput) {
    AtTable("bob");
    view->ShowChatBar(true);
    ASSERT_TRUE(view->IsChatBarVisible());
    bar->SetInputText("hello");
    view->OnKeyDown('A', 1, 0);
    EXPECT_TRUE(bar->m_editInput.HasFocus());

    // A picture of the frame at an empty table with its chat, for a person to look at: drawn from
    // the pictures of the build tree.
    if (const char* dir = std::getenv("MG_SHOT_DIR")) {
        platform::SetProgramFolder(std::filesystem::current_path().string() + "/");
        view->m_pHelper->LoadSkin();
        bar->InitBar(false);
        // The default window on this screen, as the program starts it, with the bar docked below.
        view->ShowChatBar(false);
        frame->SetClientSize(1024, 740);
        view->ShowChatBar(true);
        view->m_MakeOnlineGame = nullptr;
        view->m_RunSeatDialog = [this] {
            view->m_Dlg432Players->m_strSeat[2] = "bob";
            return IDOK;
        };
        view->CreateOnlineTable("B3", "-", "1", "0", "0");
        bar->AddWatcher("ann");
        bar->AddWatcher("kim_77");
        bar->AddWatcher("Zorro");
        bar->AddChatLine("ann : hello everybody :)");
        bar->AddChatLine("kim_77 : good luck (y)");
        bar->AddChatLine("me : thanks (cool)");
        bar->AddChatLine("bob : let us start (hi)");
        SelectWatcher("kim_77");
        platform::MakeDirectories(dir);
        EXPECT_TRUE(testkit::SaveWindowPng(*frame, std::string(dir) + "/chatbar.png"));
    }
}

} // namespace
