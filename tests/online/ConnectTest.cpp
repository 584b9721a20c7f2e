// The road from online play to the login on the wire: the Connect dialog's checks and saved login
// (the password only in the keyring), the login messages byte for byte, the connect outcome and the
// retry question, "server.inp", and the registration mode.
#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTcpSocket>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/Shots.h"
#include "app/Main.h"
#include "online/DlgConnect.h"
#include "online/OnlineRegistration.h"
#include "platform/Keyring.h"
#include "platform/Profile.h"
#include "platform/System.h"
#include "platform/testkit/TestKit.h"
#include "res/Resources.h"
#include "support/FakeLink.h"
#include "support/HttpResponder.h"
#include "view/PlenvoView.h"

namespace {

std::string Opt(const std::string& key) { return platform::GetProfileString("Options", key, "<none>"); }
void SetOpt(const std::string& key, const std::string& value) {
    platform::WriteProfileString("Options", key, value);
}

class MemoryKeyring : public platform::KeyringBackend {
public:
    bool available = true;
    std::map<std::string, std::string> secrets;
    bool Store(const std::string& k, const std::string& s) override {
        if (!available) return false;
        secrets[k] = s;
        return true;
    }
    bool Read(const std::string& k, std::string& s) override {
        auto it = secrets.find(k);
        if (!available || it == secrets.end()) return false;
        s = it->second;
        return true;
    }
    bool Delete(const std::string& k) override { return available && secrets.erase(k) > 0; }
    bool Available() override { return available; }
};

class LoginRoad : public ::testing::Test {
protected:
    void SetUp() override {
        res::RegisterAll();
        platform::SetProgramFolder(dir.path());
        platform::SetDownloadFolder(dir.path() + "cache/");
        platform::MakeDirectories(dir.path() + "cache");
        CMain::SetLanguage("English");
        platform::WriteProfileInt("Options", "an", 123456);
        testkit::Facts().serial = 0x12345678u; // folds to 1144028672
        platform::SetKeyringBackend(&keyring);
        view = std::make_unique<CPlenvoView>();
        view->SetOnlineLink(&link);
        view->m_StartConnect = [this](const std::string& host, int port) {
            connects.push_back(host + ":" + std::to_string(port));
        };
        view->m_RunGameSelection = [this] { ++selections; };
    }
    void TearDown() override {
        view->SetOnlineLink(nullptr);
        view.reset();
        platform::SetKeyringBackend(nullptr);
        CMain::SetLanguage("");
        platform::SetProgramFolder("");
    }
    // Runs GoOnline with the Connect dialog answered by `act`.
    void GoOnlineWith(std::function<void(CDialog&)> act) {
        testkit::Script().Do(CDlgConnect::IDD, std::move(act));
        view->GoOnline();
    }
    static void Type(CDialog& d, const std::string& user, const std::string& password) {
        d.SetDlgItemText(CDlgConnect::IDC_USERNAME, user);
        d.SetDlgItemText(CDlgConnect::IDC_PASSWORD, password);
    }

    testkit::TempDir dir;
    MemoryKeyring keyring;
    FakeLink link;
    std::unique_ptr<CPlenvoView> view;
    std::vector<std::string> connects;
    int selections = 0;
};

const char* const kTail = "|482|English|1144028672123456|0|";

// ---- the dialog's checks ------------------------------------------------------------------------

TEST(ConnectDialog, LoginChecksRefuseWithTheFirstProblem) {
    struct Case {
        const char* user;
        const char* password;
        const char* refusal;
    };
    const Case cases[] = {
        {"", "", "Please enter a Username"},
        {"", "pw", "Please enter a Username"},
        {"alice", "", "Please enter a Password"},
        {"al ice", "p w", "Unacceptable characters in the username"},
        {"al.ice", "pw", "Unacceptable characters in the username"},
        {"Иван", "pw", "Unacceptable characters in the username"},
        {"alice", "p|w", "Unacceptable characters in the password"},
        {"alice", "pass word", "Unacceptable characters in the password"},
        {"A-z_09", "x_Y-1", ""},
        {"a", "b", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(CDlgConnect::CheckLogin(c.user, c.password), c.refusal) << c.user;
}

TEST_F(LoginRoad, ARefusedLoginKeepsTheDialogOpenAndWritesNothing) {
    GoOnlineWith([](CDialog& d) {
        Type(d, "bad name", "pw");
        d.ClickControl(IDOK);
        EXPECT_TRUE(d.IsModalRunning());
        d.ClickControl(IDCANCEL);
    });
    EXPECT_EQ(testkit::Script().messageBoxes, std::vector<std::string>{"Unacceptable characters in the username"});
    EXPECT_EQ(Opt("cserver"), "<none>");
    EXPECT_EQ(Opt("save"), "<none>");
    EXPECT_TRUE(connects.empty());
    EXPECT_EQ(selections, 1); // Exit goes back to the game selection
}

TEST_F(LoginRoad, ServerListHoldsEachNameOnceCurrentFirst) {
    struct Case {
        std::vector<std::pair<const char*, const char*>> settings;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {{}, {"Server1"}},
        {{{"cserver", "Alpha"}, {"server1", "Alpha"}, {"server2", "Beta"}}, {"Alpha", "Beta"}},
        {{{"cserver", "Gamma"}, {"server1", "Beta"}, {"server2", "Beta"}, {"server3", "Delta"}},
         {"Gamma", "Beta", "Delta"}},
    };
    for (const Case& c : cases) {
        testkit::TempSettings settings;
        for (const auto& [k, v] : c.settings) SetOpt(k, v);
        EXPECT_EQ(CDlgConnect::ServerNames(), c.names);
        std::vector<std::string> shown;
        std::string selected;
        testkit::Script().Do(CDlgConnect::IDD, [&](CDialog& d) {
            auto* combo = d.Item<CComboBox>(CDlgConnect::IDC_SERVER);
            for (int i = 0; i < combo->GetCount(); ++i) shown.push_back(combo->GetLBText(i));
            selected = combo->GetWindowText();
            d.ClickControl(IDCANCEL);
        });
        view->m_DlgConnect->DoModal();
        EXPECT_EQ(shown, c.names);
        EXPECT_EQ(selected, c.names.front());
    }
}

TEST_F(LoginRoad, RegistrationButtonFollowsTheCountOfRegistrations) {
    for (const auto& [count, enabled] : {std::pair{9, true}, std::pair{10, false}}) {
        platform::WriteProfileInt("Options", "or", count);
        bool state = !enabled;
        testkit::Script().Do(CDlgConnect::IDD, [&](CDialog& d) {
            state = d.GetDlgItem(CDlgConnect::IDC_REGISTRATION)->IsWindowEnabled();
            d.ClickControl(IDCANCEL);
        });
        view->m_DlgConnect->DoModal();
        EXPECT_EQ(state, enabled) << count;
    }
}

// ---- the login on the wire ---------------------------------------------------------------------

TEST_F(LoginRoad, UserLoginGoesOutOnlyOnceConnectedAndByteExact) {
    GoOnlineWith([](CDialog& d) {
        Type(d, "alice", "Se-cr_et9");
        d.ClickControl(IDOK);
    });
    EXPECT_EQ(connects, std::vector<std::string>{"127.0.0.1:12254"});
    EXPECT_TRUE(link.sent.empty()); // nothing before the connection is up
    EXPECT_TRUE(view->m_ConnectAttempt);
    EXPECT_FALSE(view->m_Online);
    view->OnConnectResult(true);
    EXPECT_EQ(link.sent, std::vector<std::string>{std::string("A|alice|Se-cr_et9") + kTail});
    EXPECT_TRUE(view->m_Online);
    EXPECT_FALSE(view->m_ConnectAttempt);
    EXPECT_EQ(view->m_UserName, "alice");
    EXPECT_EQ(Opt("cserver"), "Server1");
    EXPECT_EQ(Opt("save"), "0");
    // A late second answer of the same attempt does nothing.
    view->OnConnectResult(true);
    EXPECT_EQ(link.sent.size(), 1u);
}

TEST_F(LoginRoad, GuestLoginNeedsNoNameAndCarriesNone) {
    GoOnlineWith([](CDialog& d) { d.ClickControl(CDlgConnect::IDC_GUEST); });
    EXPECT_TRUE(view->m_DlgConnect->m_bGuest);
    view->OnConnectResult(true);
    EXPECT_EQ(link.sent, std::vector<std::string>{std::string("N") + kTail});
    EXPECT_TRUE(view->m_Online);
    EXPECT_TRUE(testkit::Script().messageBoxes.empty());
    EXPECT_TRUE(view->m_IsGuest(view->m_UserName));
}

TEST_F(LoginRoad, ASecondAttemptWaitsForTheFirstUnlessItIsForAnotherServer) {
    view->ConnectToServer("Server1");
    view->ConnectToServer("Server1");
    EXPECT_EQ(connects.size(), 1u);
    view->OnConnectResult(true);
    EXPECT_EQ(link.sent.size(), 1u);

    SetOpt("server2", "Beta");
    SetOpt("server2_ip", "10.1.1.2");
    view->ConnectToServer("Server1");
    view->ConnectToServer("Beta"); // the first attempt is dropped, its answer goes to the second
    EXPECT_EQ(connects, (std::vector<std::string>{"127.0.0.1:12254", "127.0.0.1:12254", "10.1.1.2:12254"}));
    EXPECT_EQ(view->m_ConnectServer, "Beta");
    view->OnConnectResult(true);
    EXPECT_EQ(link.sent.size(), 2u);
}

TEST_F(LoginRoad, ATypedServerNameIsTakenAndKept) {
    GoOnlineWith([](CDialog& d) {
        Type(d, "alice", "pw1");
        d.SetDlgItemText(CDlgConnect::IDC_SERVER, "Typed");
        d.ClickControl(IDOK);
    });
    EXPECT_EQ(view->m_DlgConnect->m_strServer, "Typed");
    EXPECT_EQ(Opt("cserver"), "Typed");
    // Enter in the server's text connects as the default button does.
    view->OnConnectResult(true);
    GoOnlineWith([](CDialog& d) {
        Type(d, "alice", "pw1");
        d.GotoDlgCtrl(CDlgConnect::IDC_SERVER);
        testkit::SendKey(d, VK_RETURN);
        if (d.IsModalRunning()) {
            ADD_FAILURE() << "Enter in the server box did nothing";
            d.ClickControl(IDCANCEL);
        }
    });
    EXPECT_EQ(connects, (std::vector<std::string>{"127.0.0.1:12254", "127.0.0.1:12254"}));
}

TEST_F(LoginRoad, NoInitSendsTheLoginOnTheConnectionThatIsThere) {
    view->m_DlgConnect->m_strMode = "noinit";
    view->m_DlgConnect->m_strUsername = "bob";
    view->m_DlgConnect->m_strPassword = "pw1";
    view->ConnectToServer("Server1");
    EXPECT_TRUE(connects.empty());
    EXPECT_EQ(link.sent, std::vector<std::string>{std::string("A|bob|pw1") + kTail});
}

TEST_F(LoginRoad, AFailedConnectOrSendAsksAndRetriesTheChosenServer) {
    SetOpt("server2", "Beta");
    SetOpt("server2_ip", "10.1.1.2");
    platform::WriteProfileInt("Options", "server2_port", 7000);
    view->m_DlgConnect->m_strServer = "Beta";
    view->m_DlgConnect->m_strUsername = "alice";
    view->m_DlgConnect->m_strPassword = "pw1";

    // Refused connection, Yes: the same server again.
    testkit::Script().AnswerMessageBox(IDYES);
    view->ConnectToServer("Beta");
    view->OnConnectResult(false);
    EXPECT_EQ(testkit::Script().messageBoxes,
              std::vector<std::string>{"No connection with server! Please try again"});
    EXPECT_EQ(connects, (std::vector<std::string>{"10.1.1.2:7000", "10.1.1.2:7000"}));
    EXPECT_TRUE(link.sent.empty());
    EXPECT_FALSE(view->m_Online);

    // Up, but the send fails: the same question; No goes back to the game selection.
    link.failSends = true;
    testkit::Script().AnswerMessageBox(IDNO);
    view->OnConnectResult(true);
    EXPECT_EQ(testkit::Script().messageBoxes.size(), 2u);
    EXPECT_EQ(selections, 1);
    EXPECT_FALSE(view->m_Online);
    EXPECT_FALSE(view->m_ConnectAttempt);
}

TEST_F(LoginRoad, ExitInNoInitLeavesTheServer) {
    view->m_DlgConnect->m_strMode = "noinit"; // a refused login before
    view->m_Online = true;
    GoOnlineWith([](CDialog& d) {
        // The dialog empties the mode as it opens; a reply handled meanwhile sets it again.
        static_cast<CDlgConnect&>(d).m_strMode = "noinit";
        d.ClickControl(IDCANCEL);
    });
    EXPECT_EQ(link.sent, std::vector<std::string>{"D|"});
    EXPECT_EQ(view->m_DlgConnect->m_strMode, "");
    EXPECT_FALSE(view->m_Online);
    EXPECT_EQ(selections, 1);
    EXPECT_TRUE(view->GameId.empty());
}

// ---- the saved login ------------------------------------------------------------------------------

TEST_F(LoginRoad, SavedPasswordLivesInTheKeyringOnly) {
    GoOnlineWith([](CDialog& d) {
        Type(d, "alice", "pw123");
        d.ClickControl(CDlgConnect::IDC_SAVE);
        d.ClickControl(IDOK);
    });
    EXPECT_EQ(keyring.secrets, (std::map<std::string, std::string>{{"password/Server1/alice", "pw123"}}));
    EXPECT_EQ(Opt("username"), "alice");
    EXPECT_EQ(Opt("save"), "1");
    EXPECT_EQ(Opt("password"), "<none>");
    std::string file;
    ASSERT_TRUE(platform::ReadFile(platform::ProfileFilePath(), file));
    EXPECT_EQ(file.find("pw123"), std::string::npos);

    // The next showing offers the saved login.
    view->OnConnectResult(true);
    std::string user, password;
    GoOnlineWith([&](CDialog& d) {
        user = d.GetDlgItemText(CDlgConnect::IDC_USERNAME);
        password = d.GetDlgItemText(CDlgConnect::IDC_PASSWORD);
        EXPECT_FALSE(d.GetDlgItem(CDlgConnect::IDC_NO_KEYRING)->IsWindowVisible());
        // Save off: "save" becomes "0", the saved login stays.
        d.ClickControl(CDlgConnect::IDC_SAVE);
        d.ClickControl(IDOK);
    });
    EXPECT_EQ(user, "alice");
    EXPECT_EQ(password, "pw123");
    EXPECT_EQ(Opt("save"), "0");
    EXPECT_EQ(Opt("username"), "alice");
    EXPECT_EQ(keyring.secrets.size(), 1u);
}

TEST_F(LoginRoad, WithoutKeyringNothingIsSavedAndTheDialogSaysSo) {
    keyring.available = false;
    std::string note;
    GoOnlineWith([&](CDialog& d) {
        EXPECT_TRUE(d.GetDlgItem(CDlgConnect::IDC_NO_KEYRING)->IsWindowVisible());
        note = d.GetDlgItemText(CDlgConnect::IDC_NO_KEYRING);
        Type(d, "alice", "pw123");
        d.ClickControl(CDlgConnect::IDC_SAVE);
        d.ClickControl(IDOK);
    });
    EXPECT_EQ(note, "No keyring is running: the password is not saved.");
    EXPECT_EQ(Opt("username"), "alice");
    EXPECT_EQ(Opt("password"), "<none>");
    EXPECT_TRUE(keyring.secrets.empty());
}

TEST_F(LoginRoad, AnOldPlainPasswordMovesOutOfTheSettings) {
    for (const bool withKeyring : {true, false}) {
        SCOPED_TRACE(withKeyring);
        keyring.available = withKeyring;
        keyring.secrets.clear();
        SetOpt("save", "1");
        SetOpt("username", "carol");
        SetOpt("password", "oldpw");
        std::string shown;
        testkit::Script().Do(CDlgConnect::IDD, [&](CDialog& d) {
            shown = d.GetDlgItemText(CDlgConnect::IDC_PASSWORD);
            d.ClickControl(IDCANCEL);
        });
        view->m_DlgConnect->DoModal();
        EXPECT_EQ(shown, "oldpw"); // still used this once
        EXPECT_EQ(Opt("password"), "<none>");
        EXPECT_EQ(keyring.secrets.count("password/Server1/carol"), withKeyring ? 1u : 0u);
    }
}

// ---- server.inp -------------------------------------------------------------------------------------

TEST_F(LoginRoad, ServerInpAddsAnEntryButNeverRedirectsTheChosenServer) {
    struct Case {
        std::string file;
        bool applied;
        int port;
    };
    const Case cases[] = {
        {"10.0.0.9|Far|12254|", true, 12254},
        {"old|X|1|\n  10.0.0.9|Far|12254x|rest", true, 12254},
        {"10.0.0.9|Far|", false, 0},        // two "|" only
        {"|Far|12254|", false, 0},          // empty address
        {"10.0.0.9||12254|", false, 0},     // empty name
        {"10.0.0.9|Far|x|", false, 0},      // no port digits
        {"10.0.0.9|Far|70000|", false, 0},  // no such port
        {"10.0.0.9;rm|Far|1|", false, 0},   // not a host name
        {"10.0.0.9|Server1|12254|", false, 0}, // the chosen server's own name
        {"   \n", false, 0},
        {std::string(100, 'a') + "|Far|1|", false, 0},
    };
    view->m_DlgConnect->m_strServer = "Server1";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        testkit::TempSettings settings;
        dir.Write("cache/server.inp", c.file);
        view->ReadServerInp();
        EXPECT_EQ(Opt("server3"), c.applied ? "Far" : "<none>");
        if (c.applied) {
            EXPECT_EQ(Opt("server3_ip"), "10.0.0.9");
            EXPECT_EQ(platform::GetProfileInt("Options", "server3_port", 0), c.port);
        }
        EXPECT_EQ(Opt("cserver"), "<none>");
        EXPECT_EQ(view->m_DlgConnect->m_strServer, "Server1");
    }
    // The entry that is the chosen server keeps its address.
    SetOpt("server3", "Mine");
    SetOpt("server3_ip", "10.0.0.1");
    view->m_DlgConnect->m_strServer = "Mine";
    dir.Write("cache/server.inp", "10.6.6.6|Other|1|");
    view->ReadServerInp();
    EXPECT_EQ(Opt("server3"), "Mine");
    EXPECT_EQ(Opt("server3_ip"), "10.0.0.1");
}

// ---- registration mode and the selection seams ----------------------------------------------------

TEST_F(LoginRoad, RegistrationModeAnswersFromTheConnectDialog) {
    EXPECT_FALSE(view->IsRegistrationMode());
    testkit::Script().Do(COnlineRegistration::IDD, [this](CDialog& d) {
        EXPECT_TRUE(view->IsRegistrationMode());
        // A lost connection while registering only ends the online mode.
        view->m_Online = true;
        view->OnConnectionError();
        EXPECT_FALSE(view->m_Online);
        EXPECT_TRUE(testkit::Script().messageBoxes.empty());
        EXPECT_TRUE(d.IsModalRunning());
        d.ClickControl(IDCANCEL);
    });
    GoOnlineWith([](CDialog& d) { d.ClickControl(CDlgConnect::IDC_REGISTRATION); });
    EXPECT_EQ(view->m_DlgConnect->m_strMode, "registration");
    EXPECT_EQ(testkit::Script().opened, (std::vector<int>{CDlgConnect::IDD, COnlineRegistration::IDD}));
    EXPECT_TRUE(connects.empty());
    view->m_DlgConnect->m_strMode = "noinit";
    EXPECT_FALSE(view->IsRegistrationMode());
}

TEST_F(LoginRoad, TheViewFillsTheSelectionSeams) {
    CPlenvoView fresh;
    EXPECT_TRUE(fresh.m_GoOnline);
    EXPECT_TRUE(fresh.m_RunRegistration);
    EXPECT_TRUE(fresh.m_StartNewVersionNotice);
    ASSERT_TRUE(fresh.m_IsGuest);
    EXPECT_TRUE(fresh.m_IsGuest(""));
    EXPECT_FALSE(fresh.m_IsGuest("dave")); // no record yet: counts as VIP
    std::array<std::string, 16> record{};
    record[0] = "dave";
    record[12] = "GUEST";
    fresh.m_pHelper->SetPlayerRecord(record);
    EXPECT_TRUE(fresh.m_IsGuest("dave"));
}

TEST_F(LoginRoad, TheNewVersionNoticeIsFetchedAnewEachTime) {
    testhttp::Responder web;
    web.Serve("/newveralert", testhttp::Answer(200, "483"));
    platform::MakeDirectories(dir.path() + "files/translations/english");
    dir.Write("files/translations/english/translations.js",
              "{\n\"domain\": \"" + web.Url("") + "\"\n}\n");
    CMain::SetLanguage("English");
    const std::string file = dir.path() + "cache/newveralert";
    dir.Write("cache/newveralert", "old");
    view->m_StartNewVersionNotice();
    std::string text;
    ASSERT_TRUE(testhttp::PumpUntil([&] { return platform::ReadFile(file, text) && text == "483"; }));
    ASSERT_TRUE(testhttp::PumpUntil([] { return !CMain::IsDownloadBusy(); }));
    web.Serve("/newveralert", testhttp::Answer(200, "484"));
    view->m_StartNewVersionNotice();
    ASSERT_TRUE(testhttp::PumpUntil([&] { return platform::ReadFile(file, text) && text == "484"; }));
    EXPECT_EQ(web.Count("/newveralert"), 2);
}

// ---- a real connection on the loopback ------------------------------------------------------------

TEST_F(LoginRoad, TheRealSocketSendsTheLoginWhenTheServerAnswersAndAsksWhenItDoesNot) {
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    platform::WriteProfileInt("Options", "server_port", server.serverPort());
    CPlenvoView real; // its own socket and connect
    real.m_RunGameSelection = [this] { ++selections; };
    real.m_DlgConnect->m_strUsername = "alice";
    real.m_DlgConnect->m_strPassword = "pw1";
    real.ConnectToServer("Server1");
    QByteArray got;
    ASSERT_TRUE(testhttp::PumpUntil([&] {
        if (QTcpSocket* s = server.nextPendingConnection()) {
            QObject::connect(s, &QIODevice::readyRead, s, [s, &got] { got += s->readAll(); });
            s->setParent(&server);
        }
        return got.endsWith("|0|");
    }));
    EXPECT_EQ(got.toStdString(), std::string("A|alice|pw1") + kTail);
    EXPECT_TRUE(real.m_Online);

    // Nobody listens any more: the connect fails and the retry question comes, No ends it.
    const int port = server.serverPort();
    server.close();
    real.m_Online = false;
    platform::WriteProfileInt("Options", "server_port", port);
    testkit::Script().AnswerMessageBox(IDNO);
    real.ConnectToServer("Server1");
    ASSERT_TRUE(testhttp::PumpUntil([&] { return !real.m_ConnectAttempt; }, 15000));
    EXPECT_EQ(testkit::Script().messageBoxes,
              std::vector<std::string>{"No connection with server! Please try again"});
    EXPECT_EQ(selections, 1);
}

// ---- the lobby's server choice and the registration's saved login -----------------------------------

TEST_F(LoginRoad, ALobbyServerChoiceLogsInThereAndARetryGoesThereToo) {
    SetOpt("server2", "Beta");
    SetOpt("server2_ip", "127.0.0.9");
    SetOpt("server2_port", "12299");
    view->m_DlgConnect->m_strUsername = "alice";
    view->m_DlgConnect->m_strPassword = "pw1";
    ASSERT_TRUE(view->m_ConnectToServer);
    view->m_ConnectToServer("Beta");
    EXPECT_EQ(connects, std::vector<std::string>{"127.0.0.9:12299"});
    view->OnConnectResult(true);
    EXPECT_EQ(link.sent, std::vector<std::string>{std::string("A|alice|pw1") + kTail});
    // A failed second choice asks, and Yes tries the chosen server again.
    link.sent.clear();
    view->m_ConnectToServer("Beta");
    testkit::Script().AnswerMessageBox(IDYES);
    view->OnConnectResult(false);
    EXPECT_EQ(connects, (std::vector<std::string>{"127.0.0.9:12299", "127.0.0.9:12299", "127.0.0.9:12299"}));
}

TEST_F(LoginRoad, ASuccessfulRegistrationOpensTheConnectDialogWithTheNewLogin) {
    SetOpt("server1", "Beta");
    view->m_DlgRegistration->m_strServer = "Beta";
    view->m_DlgRegistration->m_strUsername = "newbie";
    view->m_DlgRegistration->m_strPassword = "pw_1";
    std::string user, password, server;
    testkit::Script().Do(CDlgConnect::IDD, [&](CDialog& d) {
        user = d.GetDlgItemText(CDlgConnect::IDC_USERNAME);
        password = d.GetDlgItemText(CDlgConnect::IDC_PASSWORD);
        server = d.Item<CComboBox>(CDlgConnect::IDC_SERVER)->GetWindowText();
        d.ClickControl(IDCANCEL);
    });
    link.buffer = "M|0|";
    view->ProcessIncoming();
    EXPECT_EQ(testkit::Script().messageBoxes, std::vector<std::string>{"The registration is successful"});
    EXPECT_EQ(user, "newbie");
    EXPECT_EQ(password, "pw_1");
    EXPECT_EQ(server, "Beta");
    EXPECT_EQ(keyring.secrets[CDlgConnect::PasswordKey("Beta", "newbie")], "pw_1");
    EXPECT_EQ(Opt("password"), "<none>");
    EXPECT_EQ(view->m_UserName, "newbie");
}

// ---- screenshot ------------------------------------------------------------------------------------

TEST_F(LoginRoad, ConnectDialogScreenshot) {
    keyring.available = false;
    SetOpt("server1", "Europe");
    testkit::Script().Do(CDlgConnect::IDD, [](CDialog& d) {
        Type(d, "alice", "secret");
        SaveShot(d, "connect.png");
        d.ClickControl(IDCANCEL);
    });
    view->m_DlgConnect->DoModal();
}

} // namespace
