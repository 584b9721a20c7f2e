// Texas Hold'em across the real server: the host opens a two-seat table, a watcher comes, a
// person takes the free seat and buys in, and the three, each its own client process, play a few
// hands and agree on how every hand ended.
#include "online_e2e/RoadFixture.h"

namespace {

using road::OnlineRoad;
using road::Peer;

using PokerRoad = OnlineRoad;

constexpr int kHands = 3;

TEST_F(PokerRoad, HostPersonAndWatcherPlayHandsAndAgreeOnEveryOne) {
    stepMs = 60000;
    peerMs = 120000;
    const std::string play = "play-poker " + std::to_string(kHands);
    Peer& host = Start("host", "register hoster pw1 host@mail.com\nlogin hoster pw1\nuse-poker\ncreate PT\n" +
                                   play + " 1\nexpect-chat Guest1 : recorded\nquit\n");
    ASSERT_TRUE(WaitForLine(host, "ok create PT"));
    // The watcher watches from before the first deal; the person watches too until he sits down.
    Peer& eye = Start("eye", "guest\nuse-poker\nwatch hoster\n" + play + " 1\nchat recorded\nquit\n");
    ASSERT_TRUE(WaitForLine(eye, "ok watch hoster"));
    Peer& joiner =
        Start("joiner", "register joiner pw2 join@mail.com\nlogin joiner pw2\nuse-poker\njoin hoster\n" +
                            play + " 2\nexpect-chat Guest1 : recorded\nquit\n");
    ASSERT_TRUE(Passes(host));
    ASSERT_TRUE(Passes(joiner));
    ASSERT_TRUE(Passes(eye));
    const std::vector<std::string> seen = host.Records();
    ASSERT_EQ(seen.size(), static_cast<std::size_t>(kHands)) << host.out.constData();
    EXPECT_EQ(joiner.Records(), seen);
    EXPECT_EQ(eye.Records(), seen);
    // Every hand ends with the chips of both buy-ins (100.00 each) still at the table.
    for (const std::string& hand : seen) {
        const QRegularExpression shape("stacks (\\d+\\.\\d\\d) (\\d+\\.\\d\\d)$");
        const QRegularExpressionMatch m = shape.match(QString::fromStdString(hand));
        ASSERT_TRUE(m.hasMatch()) << hand;
        EXPECT_NEAR(m.captured(1).toDouble() + m.captured(2).toDouble(), 200.0, 0.005) << hand;
    }
}

} // namespace
