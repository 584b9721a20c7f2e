// Waiting for a real server on the loopback address: the manual clock keeps pace with real time, so
// a reply arrives before a virtual time limit that is longer than the reply takes.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include "platform/Dialog.h"
#include "platform/Socket.h"
#include "platform/testkit/TestKit.h"

namespace {

constexpr int kWaiting = 9301;

// A dialog that waits for the server's reply and gives up after two seconds of its own timer.
struct WaitingDialog : CDialog {
    WaitingDialog() : CDialog(kWaiting) {}
    platform::ClientSocket* socket = nullptr;
    std::string reply;
    unsigned ticks = 0;
    bool OnInitDialog() override {
        SetTimer(1, 100);
        socket->SetEvents({{},
                           [this] {
                               reply += socket->Receive();
                               if (reply.size() >= 5) EndDialog(IDOK);
                           },
                           {}});
        return true;
    }
    void OnTimer(unsigned) override {
        if (++ticks == 20) EndDialog(IDCANCEL);
    }
};

// The table view's flow timer.
struct CountingTicker : CWnd {
    int ticks = 0;
    void OnTimer(unsigned) override { ++ticks; }
};

class RealTime : public ::testing::Test {
protected:
    void SetUp() override {
        platform::RegisterDialogTemplate(
            {kWaiting,
             80,
             30,
             "Waiting",
             "MS Sans Serif",
             8,
             dlg::Caption,
             {{IDCANCEL, ControlKind::PushButton, 10, 10, 50, 14, "Cancel", 0}}});
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
        bool up = false;
        socket.SetEvents({[&](bool ok) { up = ok; }, {}, {}});
        socket.Connect("127.0.0.1", server.serverPort());
        ASSERT_TRUE(testkit::WaitFor([&] { return up && server.hasPendingConnections(); }, 5000));
        peer = server.nextPendingConnection();
    }
    // The server answers after `ms` of real time.
    void ReplyAfter(int ms) {
        QTimer::singleShot(ms, peer, [this] { peer->write("A|ok|"); });
    }

    QTcpServer server;
    QTcpSocket* peer = nullptr;
    platform::ClientSocket socket;
};

TEST_F(RealTime, WaitForLetsTheReplyArriveAndTheClockNeverRunsAheadOfRealTime) {
    CountingTicker view;
    view.SetTimer(1, 16);
    std::string reply;
    socket.SetEvents({{}, [&] { reply += socket.Receive(); }, {}});
    ReplyAfter(150);
    const std::uint64_t before = testkit::Clock().NowMs();
    QElapsedTimer real;
    real.start();
    ASSERT_TRUE(testkit::WaitFor([&] { return reply.size() >= 5; }, 5000));
    const auto virtualMs = testkit::Clock().NowMs() - before;
    EXPECT_EQ(reply, "A|ok|");
    EXPECT_LE(virtualMs, static_cast<std::uint64_t>(real.elapsed()));
    EXPECT_GT(view.ticks, 0) << "due timers fire while waiting";
    EXPECT_EQ(static_cast<std::uint64_t>(view.ticks), virtualMs / 16);

    // Nothing comes: the wait ends at its deadline with the clock moved on by exactly that much.
    const std::uint64_t start = testkit::Clock().NowMs();
    EXPECT_FALSE(testkit::WaitFor([] { return false; }, 200));
    EXPECT_EQ(testkit::Clock().NowMs(), start + 200);
    EXPECT_EQ(static_cast<std::uint64_t>(view.ticks), (start + 200 - before) / 16);
}

TEST_F(RealTime, APacedModalLoopSeesTheReplyThatTheDefaultOneRacesPast) {
    WaitingDialog unpaced;
    unpaced.socket = &socket;
    ReplyAfter(300);
    EXPECT_EQ(unpaced.DoModal(), IDCANCEL) << "two virtual seconds pass before the reply comes";
    EXPECT_EQ(unpaced.reply, "");
    testkit::WaitFor([] { return false; }, 400); // the reply arrives, with nobody to take it
    socket.Receive();

    testkit::Clock().realTimePacing = true;
    WaitingDialog paced;
    paced.socket = &socket;
    ReplyAfter(150);
    const std::uint64_t before = testkit::Clock().NowMs();
    QElapsedTimer real;
    real.start();
    EXPECT_EQ(paced.DoModal(), IDOK);
    EXPECT_EQ(paced.reply, "A|ok|");
    EXPECT_LE(testkit::Clock().NowMs() - before, static_cast<std::uint64_t>(real.elapsed()));
    EXPECT_LT(paced.ticks, 20u);
    EXPECT_TRUE(testkit::Script().abandoned.empty());
}

TEST_F(RealTime, APacedModalLoopThatNothingEndsGivesUpAtItsRealTimeLimit) {
    testkit::Clock().realTimePacing = true;
    testkit::Clock().realTimeLimitMs = 200;
    int answeredAt = -1;
    testkit::Script().Do(
        kWaiting, [&](CDialog&) { answeredAt = static_cast<int>(testkit::Clock().NowMs()); }, 50);
    struct Idle : CDialog {
        Idle() : CDialog(kWaiting) {}
    } idle;
    const std::uint64_t before = testkit::Clock().NowMs();
    EXPECT_EQ(idle.DoModal(), IDCANCEL);
    EXPECT_EQ(answeredAt, static_cast<int>(before) + 50) << "a delayed answer runs at its virtual time";
    EXPECT_EQ(testkit::Script().abandoned, std::vector<int>{kWaiting});
    EXPECT_EQ(testkit::Clock().NowMs(), before + 200);

    testkit::ResetAll();
    EXPECT_FALSE(testkit::Clock().realTimePacing) << "each test starts unpaced";
}

} // namespace
