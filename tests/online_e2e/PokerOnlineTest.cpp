// Texas Hold'em across the real server: the host opens a two-seat table, a watcher comes, a
// person takes the free seat and buys in, and the three, each its own client process, play a few
// hands and agree on how every hand ended; what a broken client sends on the way changes nothing.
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
    Peer& eye = Start("eye", "guest\nuse-poker\nwatch hoster\n" + play +
                                 " 1\nexpect-chat joiner : sent\nchat recorded\nquit\n");
    ASSERT_TRUE(WaitForLine(eye, "ok watch hoster"));
    // Once he has played, he sends what a broken client might: each reaches the host and the
    // watcher through the server, and each is reported there and dropped.
    Peer& joiner = Start(
        "joiner", "register joiner pw2 join@mail.com\nlogin joiner pw2\nuse-poker\njoin hoster\n" + play +
                      " 2\n"
                      "send-game $|g|3|nan|1\n"
                      "send-game $|f|9|1\n"
                      "send-game $|d|1e9\n"
                      "chat sent\n"
                      "expect-chat Guest1 : recorded\nquit\n");
    ASSERT_TRUE(Passes(host));
    ASSERT_TRUE(Passes(joiner));
    ASSERT_TRUE(Passes(eye));
    const std::vector<std::string> seen = host.Records();
    ASSERT_EQ(seen.size(), static_cast<std::size_t>(kHands)) << host.out.constData();
    EXPECT_EQ(joiner.Records(), seen);
    EXPECT_EQ(eye.Records(), seen);
    for (const Peer* p : {&host, &eye}) {
        for (const char* report : {"Poker amount out of range: nan", "Poker action out of range: 9",
                                   "Poker buy-in out of range: 1e9"}) {
            bool seenReport = false;
            for (const std::string& line : p->Lines("# report "))
                seenReport = seenReport || line.find(report) != std::string::npos;
            EXPECT_TRUE(seenReport) << p->name << ": " << report;
        }
    }
    // Every hand ends with the chips of both buy-ins (100.00 each) still at the table.
    for (const std::string& hand : seen) {
        const QRegularExpression shape("stacks (\\d+\\.\\d\\d) (\\d+\\.\\d\\d)$");
        const QRegularExpressionMatch m = shape.match(QString::fromStdString(hand));
        ASSERT_TRUE(m.hasMatch()) << hand;
        EXPECT_NEAR(m.captured(1).toDouble() + m.captured(2).toDouble(), 200.0, 0.005) << hand;
    }
}

} // namespace
