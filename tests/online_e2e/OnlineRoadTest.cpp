// Online play end to end: the real morvanti-server on a free loopback port and two or three clients
// of the real program, each a morvanti-peer process running a script of what its user does.
#include "online_e2e/RoadFixture.h"

namespace {

using road::kPeerMs;
using road::kStartMs;
using road::OnlineRoad;
using road::Peer;

TEST_F(OnlineRoad, ANewAccountLogsInAGuestGetsANameAndAWrongPasswordIsRefused) {
    Peer& alice = Start("alice", "register alice pw1 alice@mail.com\nlogin alice pw1\nquit\n");
    Peer& guest = Start("guest", "guest\nquit\n");
    ASSERT_TRUE(Passes(alice));
    ASSERT_TRUE(Passes(guest));
    EXPECT_TRUE(alice.Printed("ok register alice pw1 alice@mail.com"));
    EXPECT_TRUE(alice.Printed("ok login alice pw1"));
    EXPECT_TRUE(guest.Printed("# guest Guest1"));

    Peer& wrong = Start("wrong", "login alice nope\nquit\n");
    wrong.process->waitForFinished(kPeerMs + kStartMs);
    wrong.Read();
    EXPECT_EQ(wrong.process->exitCode(), 1);
    EXPECT_TRUE(wrong.out.contains("FAIL login alice nope: the server refused the login"))
        << wrong.out.constData();
}

TEST_F(OnlineRoad, PlayersMeetAtATableChatBothWaysAWatcherJoinsInAndALeaverIsBackInTheLobby) {
    Peer& host = Start("host", "register hoster pw1 host@mail.com\n"
                               "login hoster pw1\n"
                               "create B4\n"
                               "seat-when-asked joiner\n"
                               "expect-seat 2 joiner\n"
                               "chat hello from the host\n"
                               "expect-chat joiner : hi host\n"
                               "expect-watcher Guest1\n"
                               "chat welcome\n"
                               "expect-chat Guest1 : thanks\n"
                               "expect-chat joiner <Logout>\n"
                               "quit\n");
    Peer& joiner = Start("joiner", "register joiner pw2 join@mail.com\n"
                                   "login joiner pw2\n"
                                   "join hoster\n"
                                   "expect-chat hoster : hello from the host\n"
                                   "chat hi host\n"
                                   "expect-chat Guest1 : thanks\n"
                                   "leave\n"
                                   "expect-lobby\n"
                                   "quit\n");
    // The watcher comes once the table has started.
    ASSERT_TRUE(WaitForLine(host, "ok expect-seat 2 joiner"));
    Peer& eye = Start("eye", "guest\n"
                             "watch hoster\n"
                             "expect-chat hoster : welcome\n"
                             "chat thanks\n"
                             "quit\n");
    EXPECT_TRUE(Passes(eye));
    EXPECT_TRUE(Passes(joiner));
    EXPECT_TRUE(Passes(host));
}

TEST_F(OnlineRoad, AServerThatDiesMidTableEndsOnlinePlayInEveryClientWithoutACrash) {
    Peer& host = Start("host", "register hoster pw1 host@mail.com\n"
                               "login hoster pw1\n"
                               "create B4\n"
                               "seat-when-asked joiner\n"
                               "expect-watcher Guest1\n"
                               "chat ready\n"
                               "expect-closed\n"
                               "quit\n");
    Peer& joiner = Start("joiner", "register joiner pw2 join@mail.com\n"
                                   "login joiner pw2\n"
                                   "join hoster\n"
                                   "expect-chat hoster : ready\n"
                                   "expect-closed\n"
                                   "quit\n");
    ASSERT_TRUE(WaitForLine(host, "ok seat-when-asked joiner"));
    Peer& eye = Start("eye", "guest\n"
                             "watch hoster\n"
                             "expect-chat hoster : ready\n"
                             "expect-closed\n"
                             "quit\n");
    ASSERT_TRUE(WaitForLine(joiner, "ok expect-chat hoster : ready"));
    ASSERT_TRUE(WaitForLine(eye, "ok expect-chat hoster : ready"));
    server.kill();
    ASSERT_TRUE(server.waitForFinished(kStartMs));
    EXPECT_TRUE(Passes(host));
    EXPECT_TRUE(Passes(joiner));
    EXPECT_TRUE(Passes(eye));
}

} // namespace
