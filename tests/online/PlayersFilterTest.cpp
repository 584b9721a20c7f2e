// The list editor asks the server before it lists a name, refuses what the list cannot hold, and
// keeps the stored list in step with what it shows.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "online/NewTablePassword.h"
#include "online/PlayersFilter.h"
#include "platform/Profile.h"
#include "platform/testkit/TestKit.h"
#include "support/FakeLink.h"
#include "res/Resources.h"
#include "view/PlenvoView.h"

namespace {

class PlayersFilterTest : public ::testing::Test {
protected:
    void SetUp() override {
        testkit::ResetAll();
        res::RegisterAll();
        view = std::make_unique<CPlenvoView>();
        view->SetOnlineLink(&link);
    }
    void TearDown() override {
        view->SetOnlineLink(nullptr);
        view.reset();
    }
    void Run(const std::string& mode, const std::function<void(CPlayersFilter&)>& act) {
        testkit::Script().Do(CPlayersFilter::IDD, [&](CDialog& d) {
            act(static_cast<CPlayersFilter&>(d));
            d.ClickControl(IDCANCEL);
        });
        view->m_RunPlayersFilter(mode, mode == "friends" ? "friends_list_me" : "ignore_list_me");
    }
    void Type(CPlayersFilter& f, const std::string& name) { f.SetDlgItemText(CPlayersFilter::IDC_NAME, name); }
    void Feed(const std::string& bytes) {
        link.buffer += bytes;
        view->ProcessIncoming();
    }
    FakeLink link;
    std::unique_ptr<CPlenvoView> view;
};

TEST_F(PlayersFilterTest, AddAsksTheServerAndItsConfirmationListsAndSaves) {
    Run("friends", [&](CPlayersFilter& f) {
        EXPECT_FALSE(f.GetDlgItem(CPlayersFilter::IDC_ADD)->IsWindowEnabled());
        Type(f, "Bob");
        EXPECT_TRUE(f.GetDlgItem(CPlayersFilter::IDC_ADD)->IsWindowEnabled());
        f.ClickControl(CPlayersFilter::IDC_ADD);
        EXPECT_EQ(link.sent, (std::vector<std::string>{"*|N|+|Bob|"}));
        EXPECT_TRUE(f.Names().empty());
        EXPECT_EQ(f.GetDlgItemText(CPlayersFilter::IDC_NAME), "");
        // The server's user check, through the pump as it arrives.
        Feed("*|R|1|Bob|");
        EXPECT_EQ(f.Names(), (std::vector<std::string>{"Bob"}));
    });
    EXPECT_EQ(platform::GetProfileString("Options", "friends_list_me", ""), "Bob;");
    EXPECT_FALSE(view->m_PlayersFilter->m_bOpen);
    view->AddNameToListEditor("Late"); // closed: nothing is added
    EXPECT_EQ(platform::GetProfileString("Options", "friends_list_me", ""), "Bob;");
}

TEST_F(PlayersFilterTest, AConfirmationTheEditorDidNotAskForAddsNothing) {
    Run("ignore_list", [&](CPlayersFilter& f) {
        Type(f, "ann");
        f.ClickControl(CPlayersFilter::IDC_ADD);
        Feed("*|R|1|mallory|"); // never asked
        EXPECT_TRUE(f.Names().empty());
        Feed("*|R|1|Ann|"); // the server's spelling of the name asked for
        Feed("*|R|1|Ann|"); // a second answer to the one question
        EXPECT_EQ(f.Names(), (std::vector<std::string>{"Ann"}));
    });
    EXPECT_EQ(platform::GetProfileString("Options", "ignore_list_me", ""), "Ann;");
    // A new run of the editor forgets what an earlier one asked.
    Run("ignore_list", [&](CPlayersFilter& f) {
        Type(f, "bob");
        f.ClickControl(CPlayersFilter::IDC_ADD);
    });
    Run("ignore_list", [&](CPlayersFilter& f) {
        Feed("*|R|1|bob|");
        EXPECT_EQ(f.Names(), (std::vector<std::string>{"Ann"}));
    });
}

TEST_F(PlayersFilterTest, AddRefusesDuplicatesSeparatorsAndAFullList) {
    platform::WriteProfileString("Options", "ignore_list_me", "Ann;;Bob;tail");
    Run("ignore_list", [&](CPlayersFilter& f) {
        EXPECT_EQ(f.Names(), (std::vector<std::string>{"Ann", "", "Bob"}));
        Type(f, "bob");
        f.ClickControl(CPlayersFilter::IDC_ADD);
        Type(f, "x|y");
        f.ClickControl(CPlayersFilter::IDC_ADD);
        Type(f, "x;y");
        f.ClickControl(CPlayersFilter::IDC_ADD);
        Type(f, "two words");
        f.ClickControl(CPlayersFilter::IDC_ADD);
        Type(f, "caf\xc3\xa9");
        f.ClickControl(CPlayersFilter::IDC_ADD);
        EXPECT_TRUE(link.sent.empty());
        Type(f, "Bo");
        f.ClickControl(CPlayersFilter::IDC_ADD);
        EXPECT_EQ(link.sent, (std::vector<std::string>{"*|M|+|Bo|"}));
    });
    const std::string unknown = "This username not exist!";
    EXPECT_EQ(testkit::Script().messageBoxes, (std::vector<std::string>{"This user has already been added.", unknown,
                                                                          unknown, unknown, unknown}));
    std::string full;
    for (int i = 0; i < 300; ++i) full += "u" + std::to_string(i) + ";";
    platform::WriteProfileString("Options", "ignore_list_me", full);
    link.sent.clear();
    Run("ignore_list", [&](CPlayersFilter& f) {
        Type(f, "newcomer");
        f.ClickControl(CPlayersFilter::IDC_ADD);
        EXPECT_EQ(f.GetDlgItemText(CPlayersFilter::IDC_NAME), "");
    });
    EXPECT_TRUE(link.sent.empty());
    EXPECT_EQ(testkit::Script().messageBoxes.back(), "You can add up to 300 users.");
}

TEST_F(PlayersFilterTest, OnlyConfirmationsOfThisOpeningsRequestsAreListed) {
    Run("friends", [&](CPlayersFilter& f) {
        Type(f, "Bob");
        f.ClickControl(CPlayersFilter::IDC_ADD);
        EXPECT_TRUE(f.IsPending("bob"));
        EXPECT_FALSE(f.IsPending("Eve"));
        view->AddNameToListEditor("Eve"); // nobody asked for Eve
        f.AddName("Eve");
        EXPECT_TRUE(f.Names().empty());
        view->AddNameToListEditor("Bob");
        view->AddNameToListEditor("Bob"); // a repeated answer adds nothing more
        EXPECT_EQ(f.Names(), (std::vector<std::string>{"Bob"}));
        EXPECT_FALSE(f.IsPending("Bob"));
        Type(f, "Carl");
        f.ClickControl(CPlayersFilter::IDC_ADD);
    });
    // Carl's answer comes after the editor closed and opened again: this opening never asked.
    Run("friends", [&](CPlayersFilter& f) {
        EXPECT_FALSE(f.IsPending("Carl"));
        view->AddNameToListEditor("Carl");
        EXPECT_EQ(f.Names(), (std::vector<std::string>{"Bob"}));
    });
    EXPECT_EQ(platform::GetProfileString("Options", "friends_list_me", ""), "Bob;");
}

TEST_F(PlayersFilterTest, DeleteSendsTheRemovalAndSaves) {
    platform::WriteProfileString("Options", "ignore_list_me", "Ann;;Bob;");
    Run("ignore_list", [&](CPlayersFilter& f) {
        auto* list = f.Item<CListBox>(CPlayersFilter::IDC_NAMES);
        list->SetCurSel(1);
        f.OnDblClkList(); // the empty entry: removed without a message
        EXPECT_TRUE(link.sent.empty());
        list->SetCurSel(0);
        f.ClickControl(CPlayersFilter::IDC_DELETE);
        EXPECT_EQ(link.sent, (std::vector<std::string>{"*|M|-|Ann|"}));
    });
    EXPECT_EQ(platform::GetProfileString("Options", "ignore_list_me", ""), "Bob;");
}

TEST_F(PlayersFilterTest, TablePasswordDialogChecksItsCharacters) {
    std::string password = "old";
    testkit::Script().Do(CNewTablePassword::IDD, [&](CDialog& d) {
        EXPECT_TRUE(d.GetDlgItem(IDOK)->IsWindowEnabled());
        d.SetDlgItemText(CNewTablePassword::IDC_PASSWORD, "");
        EXPECT_FALSE(d.GetDlgItem(IDOK)->IsWindowEnabled());
        d.SetDlgItemText(CNewTablePassword::IDC_PASSWORD, "a#b");
        d.ClickControl(IDOK);
        EXPECT_TRUE(d.IsModalRunning());
        d.SetDlgItemText(CNewTablePassword::IDC_PASSWORD, "a&b"); // the lobby's set refuses it too
        d.ClickControl(IDOK);
        EXPECT_TRUE(d.IsModalRunning());
        d.SetDlgItemText(CNewTablePassword::IDC_PASSWORD, "new one 1");
        d.ClickControl(IDOK);
    });
    EXPECT_EQ(view->m_RunTablePassword(password), IDOK);
    EXPECT_EQ(password, "new one 1");
    const std::string refused = "Unacceptable characters in the password";
    EXPECT_EQ(testkit::Script().messageBoxes, (std::vector<std::string>{refused, refused}));
}

} // namespace
