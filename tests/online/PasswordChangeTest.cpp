// The password change dialog: its checks in order (an empty old password included), what OK leaves
// in the members, and that Exit keeps nothing.
#include <gtest/gtest.h>

#include <string>

#include "support/Shots.h"
#include "online/ChangePassword.h"
#include "platform/testkit/TestKit.h"
#include "res/Resources.h"

namespace {

using P = CChangePassword;

TEST(PasswordChange, ChecksRefuseWithTheFirstProblem) {
    struct Case {
        const char *old, *fresh, *retype, *refusal;
    };
    const Case cases[] = {
        {"", "abc", "abc", "Please enter your old password"},
        {"old", "ab", "ab", "The password must be greater than 2 chars"},
        {"old", "", "", "The password must be greater than 2 chars"},
        {"old", "ab c", "ab c", "Unacceptable characters in the password"},
        {"old", "abc", "abC", "The second password that you provided is different from the first one"},
        {"old", "abc", "abc", ""},
        {"o", "A-b_9", "A-b_9", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(P::CheckPasswords(c.old, c.fresh, c.retype), c.refusal) << c.fresh;
}

class PasswordDialog : public ::testing::Test {
protected:
    void SetUp() override { res::RegisterAll(); }
    static void Type(CDialog& d, const std::string& o, const std::string& n, const std::string& r) {
        d.SetDlgItemText(P::IDC_OLD_PASSWORD, o);
        d.SetDlgItemText(P::IDC_NEW_PASSWORD, n);
        d.SetDlgItemText(P::IDC_RETYPE_PASSWORD, r);
    }
};

TEST_F(PasswordDialog, EnterSavesOnlyCheckedEntriesAndOpensEmpty) {
    P dlg;
    std::string shownOld = "x";
    testkit::Script().Do(P::IDD, [&](CDialog& d) {
        shownOld = d.GetDlgItemText(P::IDC_OLD_PASSWORD);
        Type(d, "", "abc", "abc");
        d.PressEnter();
        EXPECT_TRUE(d.IsModalRunning());
        EXPECT_EQ(d.GetFocusedControl(), P::IDC_OLD_PASSWORD);
        Type(d, "old1", "abc", "abc");
        d.PressEnter();
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(shownOld, "");
    EXPECT_EQ(testkit::Script().messageBoxes, std::vector<std::string>{"Please enter your old password"});
    EXPECT_EQ(dlg.m_strOldPassword, "old1");
    EXPECT_EQ(dlg.m_strNewPassword, "abc");
    EXPECT_EQ(dlg.m_strRetypePassword, "abc");
}

TEST_F(PasswordDialog, ExitEndsWithCancelAndTheEditsTakeTwelveCharacters) {
    P dlg;
    testkit::Script().Do(P::IDD, [&](CDialog& d) {
        for (int id : {P::IDC_OLD_PASSWORD, P::IDC_NEW_PASSWORD, P::IDC_RETYPE_PASSWORD})
            EXPECT_EQ(d.Item<CEdit>(id)->GetLimitText(), 12) << id;
        EXPECT_EQ(d.GetDlgItemText(P::IDC_SAVE), "Save");
        SaveShot(d, "password.png");
        d.ClickControl(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

} // namespace
