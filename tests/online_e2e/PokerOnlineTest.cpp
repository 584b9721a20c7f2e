// Texas Hold'em across the real server: the host opens a two-seat table, a watcher comes, a
// person takes the free seat and buys in, and the three, each its own client process, play a few
// hands and agree on how every hand ended; what a broken client sends on the way changes nothing.
#include "online_e2e/RoadFixture.h"

namespace {

using road::OnlineRoad;
using road::Peer;

using PokerRoad = OnlineRoad;

constexpr int kHands = 3;

// The stacks of each record. The host waits for every seated person before the next deal, but for
// no watcher: a watcher that lags may get the next deck before an all-in run-out's last cards have
// reached its table, so it agrees on how each hand ended in chips, not always on the board it saw.
std::vector<std::string> Stacks(const std::vector<std::string>& records) {
    std::vector<std::string> out;
    for (const std::string& r : records) {
        const auto at = r.find(" stacks ");
        out.push_back(at == std::string::npos ? r : r.substr(at));
    }
    return out;
}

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
    EXPECT_EQ(Stacks(eye.Records()), Stacks(seen));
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

TEST_F(PokerRoad, AnOmahaTableIsPlayedTheSameWay) {
    stepMs = 60000;
    peerMs = 120000;
    const std::string play = "play-poker " + std::to_string(kHands);
    Peer& host = Start("host", "register hoster pw1 host@mail.com\nlogin hoster pw1\nuse-omaha\ncreate PO\n" +
                                   play + " 1\nexpect-chat Guest1 : recorded\nquit\n");
    ASSERT_TRUE(WaitForLine(host, "ok create PO"));
    Peer& eye = Start("eye", "guest\nuse-omaha\nwatch hoster\n" + play + " 1\nchat recorded\nquit\n");
    ASSERT_TRUE(WaitForLine(eye, "ok watch hoster"));
    Peer& joiner =
        Start("joiner", "register joiner pw2 join@mail.com\nlogin joiner pw2\nuse-omaha\njoin hoster\n" +
                            play + " 2\nexpect-chat Guest1 : recorded\nquit\n");
    ASSERT_TRUE(Passes(host));
    ASSERT_TRUE(Passes(joiner));
    ASSERT_TRUE(Passes(eye));
    const std::vector<std::string> seen = host.Records();
    ASSERT_EQ(seen.size(), static_cast<std::size_t>(kHands)) << host.out.constData();
    EXPECT_EQ(joiner.Records(), seen);
    EXPECT_EQ(Stacks(eye.Records()), Stacks(seen));
}

// The rows of `part` (without their "record K") stand in a row in `all`.
bool RunOf(const std::vector<std::string>& part, const std::vector<std::string>& all) {
    const auto body = [](const std::string& r) { return r.substr(r.find(' ', 7) + 1); };
    for (std::size_t at = 0; at + part.size() <= all.size(); ++at) {
        bool same = true;
        for (std::size_t k = 0; k < part.size() && same; ++k)
            same = body(part[k]) == body(all[at + k]);
        if (same) return true;
    }
    return false;
}

TEST_F(PokerRoad, APersonWhoSitsDownDuringAHandPlaysFromTheNextOne) {
    stepMs = 90000;
    peerMs = 150000;
    constexpr int kLong = 4;
    const std::string play = "play-poker " + std::to_string(kLong);
    // Six seats: the host, a person who sits down before the first deal, three computers, and a
    // free seat that a late comer takes while the table plays; he plays two hands and leaves.
    Peer& host =
        Start("host", "register hoster pw1 host@mail.com\nlogin hoster pw1\nuse-poker6\ncreate PT\n" + play +
                          " 1\nexpect-chat Guest1 : recorded\nquit\n");
    ASSERT_TRUE(WaitForLine(host, "ok create PT"));
    Peer& eye = Start("eye", "guest\nuse-poker6\nwatch hoster\n" + play + " 1\nchat recorded\nquit\n");
    ASSERT_TRUE(WaitForLine(eye, "ok watch hoster"));
    Peer& joiner =
        Start("joiner", "register joiner pw2 join@mail.com\nlogin joiner pw2\nuse-poker6\njoin hoster\n" +
                            play + " 2\nexpect-chat Guest1 : recorded\nquit\n");
    ASSERT_TRUE(WaitForLine(joiner, "ok join hoster"));
    Peer& late =
        Start("late", "register late pw3 late@mail.com\nlogin late pw3\nuse-poker6late\njoin hoster\n"
                      "play-poker 2 3\nleave\nquit\n");
    ASSERT_TRUE(Passes(late));
    ASSERT_TRUE(Passes(host));
    ASSERT_TRUE(Passes(joiner));
    ASSERT_TRUE(Passes(eye));
    const std::vector<std::string> seen = host.Records();
    ASSERT_EQ(seen.size(), static_cast<std::size_t>(kLong)) << host.out.constData();
    EXPECT_EQ(joiner.Records(), seen);
    EXPECT_EQ(Stacks(eye.Records()), Stacks(seen));
    ASSERT_EQ(late.Records().size(), 2u);
    EXPECT_TRUE(RunOf(late.Records(), seen)) << late.out.constData();
}

} // namespace
