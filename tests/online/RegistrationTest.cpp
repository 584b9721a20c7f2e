// The registration dialog: its checks in their order, the e-mail test, the message "I" byte for byte
// once the connection is up, and the retry question when it is not.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/Shots.h"
#include "app/Main.h"
#include "online/OnlineRegistration.h"
#include "platform/Profile.h"
#include "platform/System.h"
#include "platform/testkit/TestKit.h"
#include "res/Resources.h"
#include "support/FakeLink.h"
#include "view/PlenvoView.h"

namespace {

using R = COnlineRegistration;

TEST(Registration, EntryChecksRefuseWithTheFirstProblemInOrder) {
    struct Case {
        const char* email;
        const char* user;
        const char* password;
        const char* retype;
        const char* refusal;
    };
    const Case cases[] = {
        {"", "", "", "", "Please enter a Email"},
        {"a@b", "alice", "pw1", "pw1", "Please enter a valid Email"},
        {"a@b.cd", "", "", "", "Please enter a Username"},
        {"a@b.cd", "alice", "", "", "Please enter a Password"},
        {"a@b.cd", "alice", "pw1", "pw2", "The second password that you provided is different from the first one"},
        {"a@b.cd", "al ice", "pw1", "pw1", "Unacceptable characters in the username"},
        {"a@b.cd", "alice", "p.w", "p.w", "Unacceptable characters in the password"},
        {"a@b.cd", "al", "pw", "pw", "The password must be greater than 2 chars"},
        {"a@b.cd", "al", "pw1", "pw1", "The username must be greater than 2 chars"},
        {"a@b.cd", "myTaBle", "pw1", "pw1", "This User name is not free"},
        {"a@b.cd", "WWW1", "pw1", "pw1", "This User name is not free"},
        {"a@b.cd", "Computer", "pw1", "pw1", "This User name is not free"},
        {"a@b.cd", "xadminx", "pw1", "pw1", "This User name is not free"},
        {"a@b.cd", "alice", "pw1", "pw1", ""},
    };
    for (const Case& c : cases) {
        std::string first, last;
        EXPECT_EQ(R::CheckEntries(first, last, c.email, c.user, c.password, c.retype), c.refusal) << c.user;
    }
    std::string first = "J|o*hn", last;
    R::CheckEntries(first, last, "", "", "", "");
    EXPECT_EQ(first, "John");
    EXPECT_EQ(last, "-");
}

TEST(Registration, EmailTestCountsPositionsFromTheEnds) {
    const std::pair<const char*, bool> cases[] = {
        {"a@b.cd", true},       {"a@bc.d", false},      {"a@.bcd", false},     {"a@b.c", false},
        {"@ab.cd", false},      {"@a@b.cd", true},      {"a@@b.cd", false},    {"a b@c.de", false},
        {"ab@cd.efgh", true},   {"ab@cd.efghi", false}, {"ab|c@d.ef", false},  {"abc.de", false},
        {"a@b.c.de", true},     {"x\xEF\xBF\xBDy@b.cd", false}, {"user@mail.example.org", true},
    };
    for (const auto& [text, ok] : cases) EXPECT_EQ(R::IsValidEmail(text), ok) << text;
}

class RegistrationRoad : public ::testing::Test {
protected:
    void SetUp() override {
        res::RegisterAll();
        platform::SetProgramFolder(dir.path());
        CMain::SetLanguage("English");
        platform::WriteProfileInt("Options", "an", 123456);
        testkit::Facts().serial = 0x12345678u;
        view = std::make_unique<CPlenvoView>();
        view->SetOnlineLink(&link);
        view->m_StartConnect = [this](const std::string& host, int port) {
            connects.push_back(host + ":" + std::to_string(port));
        };
    }
    void TearDown() override {
        view->SetOnlineLink(nullptr);
        view.reset();
        CMain::SetLanguage("");
        platform::SetProgramFolder("");
    }
    static void Fill(CDialog& d, const std::string& email, const std::string& user, const std::string& pw) {
        d.SetDlgItemText(R::IDC_EMAIL, email);
        d.SetDlgItemText(R::IDC_USERNAME, user);
        d.SetDlgItemText(R::IDC_PASSWORD, pw);
        d.SetDlgItemText(R::IDC_RETYPE, pw);
    }
    testkit::TempDir dir;
    FakeLink link;
    std::unique_ptr<CPlenvoView> view;
    std::vector<std::string> connects;
};

TEST_F(RegistrationRoad, SendsTheRegistrationOnceConnected) {
    int result = 0;
    testkit::Script().Do(R::IDD, [&](CDialog& d) {
        Fill(d, "  new@mail.bg ", "newbie", "pw_1");
        d.ClickControl(IDOK);
        EXPECT_TRUE(link.sent.empty());
        EXPECT_TRUE(d.IsModalRunning()); // waiting for the connection
        d.ClickControl(IDOK);            // a second press starts nothing more
        EXPECT_EQ(connects.size(), 1u);
        view->OnConnectResult(true);
    });
    view->m_DlgRegistration->SetView(view.get());
    result = view->m_DlgRegistration->DoModal();
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(connects, std::vector<std::string>{"127.0.0.1:12254"});
    EXPECT_EQ(link.sent, std::vector<std::string>{"I|-|-|new@mail.bg|newbie|pw_1|1144028672123456|482|English|Auto|" +
                                                  CMain::GetAffiliateId() + "|windows|"});
    EXPECT_FALSE(view->m_Online); // a registration is no login
}

TEST_F(RegistrationRoad, ARefusalStaysAndAFailedConnectAsks) {
    testkit::Script().Do(R::IDD, [&](CDialog& d) {
        Fill(d, "new@mail.bg", "newbie", "pw");
        d.ClickControl(IDOK);
        EXPECT_TRUE(connects.empty());
        Fill(d, "new@mail.bg", "newbie", "pw1");
        d.ClickControl(IDOK);
        testkit::Script().AnswerMessageBox(IDYES);
        view->OnConnectResult(false); // asks, then tries the same server again
        EXPECT_EQ(connects.size(), 2u);
        testkit::Script().AnswerMessageBox(IDNO);
        view->OnConnectResult(false);
    });
    view->m_DlgRegistration->SetView(view.get());
    EXPECT_EQ(view->m_DlgRegistration->DoModal(), IDOK);
    EXPECT_EQ(testkit::Script().messageBoxes,
              (std::vector<std::string>{"The password must be greater than 2 chars",
                                        "No connection with server! Please try again",
                                        "No connection with server! Please try again"}));
    EXPECT_TRUE(link.sent.empty());
}

TEST_F(RegistrationRoad, ServerListAndExit) {
    platform::WriteProfileString("Options", "cserver", "Main");
    platform::WriteProfileString("Options", "server1", "Beta");
    platform::WriteProfileString("Options", "server2", "Beta");
    platform::WriteProfileString("Options", "server3", "Main");
    std::vector<std::string> shown;
    testkit::Script().Do(R::IDD, [&](CDialog& d) {
        auto* combo = d.Item<CComboBox>(R::IDC_SERVER);
        for (int i = 0; i < combo->GetCount(); ++i) shown.push_back(combo->GetLBText(i));
        EXPECT_FALSE(d.GetDlgItem(R::IDC_FIRST_NAME)->IsWindowVisible());
        d.ClickControl(IDCANCEL);
    });
    view->m_DlgRegistration->SetView(view.get());
    EXPECT_EQ(view->m_DlgRegistration->DoModal(), IDCANCEL);
    EXPECT_EQ(shown, (std::vector<std::string>{"Main", "Beta", "Beta"}));
    EXPECT_TRUE(connects.empty());
}

TEST_F(RegistrationRoad, RegistrationDialogScreenshot) {
    testkit::Script().Do(R::IDD, [](CDialog& d) {
        Fill(d, "new@mail.bg", "newbie", "pw1");
        SaveShot(d, "registration.png");
        d.ClickControl(IDCANCEL);
    });
    view->m_DlgRegistration->DoModal();
}

} // namespace
