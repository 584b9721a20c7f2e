// The host's seat dialog seats arrivals in order, keeps a user on one seat and gives the seats of
// those who leave back to the computer.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "online/Dlg432Players.h"
#include "online/DlgConnect.h"
#include "online/DlgOnline.h"
#include "platform/Profile.h"
#include "platform/testkit/TestKit.h"
#include "support/FakeLink.h"
#include "res/Resources.h"
#include "view/PlenvoView.h"

namespace {

class SeatDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        testkit::ResetAll();
        res::RegisterAll();
        view = std::make_unique<CPlenvoView>();
        view->SetOnlineLink(&link);
        seats().SetView(view.get());
    }
    void TearDown() override {
        view->SetOnlineLink(nullptr);
        view.reset();
    }
    CDlg432Players& seats() { return *view->m_Dlg432Players; }
    int Run(int n, const std::function<void(CDlg432Players&)>& act) {
        seats().m_nSeats = n;
        seats().m_strHostName = "host";
        testkit::Script().Do(CDlg432Players::IDD, [&](CDialog& d) { act(static_cast<CDlg432Players&>(d)); });
        return view->m_RunSeatDialog();
    }
    FakeLink link;
    std::unique_ptr<CPlenvoView> view;
};

TEST_F(SeatDialogTest, FourSeatsTakeArrivalsInOrderAndAMoveFreesTheOldSeat) {
    const int result = Run(4, [](CDlg432Players& d) {
        EXPECT_TRUE(d.m_bOpen);
        for (const char* who : {"u2", "u3", "u4", "u5"}) d.AddUser(who);
        EXPECT_EQ(d.m_strSeat[2], "u2");
        EXPECT_EQ(d.m_strSeat[3], "u3");
        EXPECT_EQ(d.m_strSeat[4], "u4");
        EXPECT_EQ(d.SeatList(2)->GetCount(), 5); // Computer and the four names
        d.SeatList(3)->SetCurSel(d.SeatList(3)->FindStringExact(-1, "u2"));
        d.OnSelchangeSeat(3);
        EXPECT_EQ(d.m_strSeat[2], "Computer");
        EXPECT_EQ(d.SeatText(2), "Computer");
        EXPECT_EQ(d.m_strSeat[3], "u2");
        d.ClickControl(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_FALSE(seats().m_bOpen);
    EXPECT_EQ(seats().m_strSeat[3], "u2");
    EXPECT_EQ(testkit::Sounds().played.size(), 4u);
}

TEST_F(SeatDialogTest, ThreeSeatsFreeTheSeatOfAUserWhoLeaves) {
    Run(3, [](CDlg432Players& d) {
        EXPECT_FALSE(d.SeatList(4)->IsWindowVisible());
        d.AddUser("u2");
        d.AddUser("u3");
        d.RemoveUser("u2");
        EXPECT_EQ(d.m_strSeat[2], "Computer");
        EXPECT_EQ(d.SeatList(2)->FindStringExact(-1, "u2"), -1);
        EXPECT_EQ(d.SeatList(3)->FindStringExact(-1, "u2"), -1);
        EXPECT_EQ(d.m_strSeat[3], "u3");
        d.Close();
    });
    EXPECT_FALSE(seats().m_bOpen);
}

TEST_F(SeatDialogTest, TwoSeatsTakeTheLatestArrivalAndSilenceFollowsTheSetting) {
    platform::WriteProfileInt("Options", "zvuk[0]", 0);
    const int result = Run(2, [](CDlg432Players& d) {
        d.AddUser("u2");
        d.AddUser("u3");
        EXPECT_EQ(d.m_strSeat[2], "u3");
        d.RemoveUser("u2");
        EXPECT_EQ(d.m_strSeat[2], "Computer");
        d.ClickControl(IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_TRUE(testkit::Sounds().played.empty());
}

TEST_F(SeatDialogTest, ABridgeTableShowsSeatTwoOnTheLeft) {
    view->m_DlgOnline->m_strLobbyCode = "Br1";
    Run(4, [](CDlg432Players& d) {
        EXPECT_LT(d.SeatList(2)->GetWindowRect().left, d.SeatList(4)->GetWindowRect().left);
        d.Close();
    });
    view->m_DlgOnline->m_strLobbyCode = "B4";
    Run(4, [](CDlg432Players& d) {
        EXPECT_GT(d.SeatList(2)->GetWindowRect().left, d.SeatList(4)->GetWindowRect().left);
        d.Close();
    });
}

TEST_F(SeatDialogTest, TheTableMadeFromTheLobbyWaitsWithTheWaitingText) {
    view->m_DlgConnect->m_strUsername = "host";
    view->m_Online = true;
    view->m_RunLobby = [this] {
        view->m_DlgOnline->m_strLobbyCode = "B4";
        return IDOK;
    };
    std::string caption;
    testkit::Script().Do(CDlg432Players::IDD, [&](CDialog& d) {
        caption = d.GetWindowText();
        d.ClickControl(IDCANCEL);
    });
    link.buffer = "A|";
    view->ProcessIncoming();
    EXPECT_EQ(seats().m_strTitle, "Please wait for another player to join");
    EXPECT_EQ(caption, "Please wait for another player to join");
}

} // namespace
