// Texas Hold'em across the real server: the host opens a two-seat table, a watcher comes, a
// person takes the free seat and buys in, and the three, each its own client process, play a few
// hands and agree on how every hand ended; what a broken client sends on the way changes nothing.
#include <QElapsedTimer>
#include <QThread>
#include <cmath>
#include <sstream>

#include "online_e2e/RoadFixture.h"

namespace {

using road::OnlineRoad;
using road::Peer;

class PokerRoad : public OnlineRoad {
protected:
    // A quick host and a watcher play `hands` hands with the person of `use` at seat 2, who plays
    // `joinerSteps` after his join; every side passes.
    bool PlayQuickTable(const std::string& use, int hands, const std::string& joinerSteps, TableRun& t) {
        const std::string play = "play-poker " + std::to_string(hands);
        t.host = &Start("host",
                        "register hoster pw1 host@mail.com\nlogin hoster pw1\nuse-poker-quick\ncreate PT\n" +
                            play + " 1\nexpect-chat Guest1 : recorded\nquit\n");
        if (!WaitForLine(*t.host, "ok create PT")) return false;
        t.eye = &Start("eye", "guest\nuse-poker-quick\nwatch hoster\n" + play + " 1\nchat recorded\nquit\n");
        if (!WaitForLine(*t.eye, "ok watch hoster")) return false;
        t.joiner = &Start("joiner", "register joiner pw2 join@mail.com\nlogin joiner pw2\nuse-" + use +
                                        "\njoin hoster\n" + joinerSteps);
        return Passes(*t.joiner) && Passes(*t.host) && Passes(*t.eye);
    }

    // The server has logged `text` (it may still be on its way there: a few seconds at most).
    bool ServerLogged(const char* text) {
        QElapsedTimer clock;
        clock.start();
        do {
            QFile log(dir.filePath("server.log"));
            if (log.open(QIODevice::ReadOnly) && log.readAll().contains(text)) return true;
            QThread::msleep(50);
        } while (clock.elapsed() < 5000);
        return false;
    }
};

// Some report line of the peer holds `text`.
bool PokerReported(const Peer& p, const std::string& text) {
    for (const std::string& line : p.Lines("# report "))
        if (line.find(text) != std::string::npos) return true;
    return false;
}

constexpr int kHands = 3;

// A record's stacks, in cents, seat by seat.
std::vector<long long> PokerSeatCents(const std::string& record) {
    const auto at = record.find(" stacks ");
    std::vector<long long> cents;
    std::istringstream in(at == std::string::npos ? std::string() : record.substr(at + 8));
    for (double v = 0; in >> v;)
        cents.push_back(std::llround(v * 100));
    return cents;
}

// What the table holds after each hand is what it held after the one before, plus the buy-ins of
// some of the seats that had nothing left (each buys in at most once, for its first buy-in's amount):
// no chip comes from anywhere else.
bool OnlyBustedSeatsBoughtIn(const std::vector<std::string>& records, const std::vector<long long>& buyIns,
                             std::string* why) {
    long long before = 0;
    for (const long long b : buyIns)
        before += b;
    std::vector<long long> last = buyIns;
    for (const std::string& r : records) {
        const std::vector<long long> now = PokerSeatCents(r);
        long long total = 0;
        for (const long long c : now)
            total += c;
        std::vector<long long> due;
        for (std::size_t i = 0; i < last.size() && i < buyIns.size(); ++i)
            if (last[i] == 0) due.push_back(buyIns[i]);
        bool found = false;
        for (unsigned mask = 0; mask < (1u << due.size()) && !found; ++mask) {
            long long add = 0;
            for (std::size_t i = 0; i < due.size(); ++i)
                if (mask & (1u << i)) add += due[i];
            found = total == before + add;
        }
        if (!found) {
            *why = r + ": " + std::to_string(total) + " cents after " + std::to_string(before);
            return false;
        }
        before = total;
        last = now;
    }
    return true;
}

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
    // Once he has played, he sends what a broken client might: the server drops each (his hand is
    // over, and no buy-in is due).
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
    // Sent before his end of the hand reached the server, the amount is the tables' to refuse;
    // after it, the server's (one log line a second for a reason: the next of the kind goes unsaid).
    const bool refused = PokerReported(host, "Poker amount out of range: nan") &&
                         PokerReported(eye, "Poker amount out of range: nan");
    EXPECT_TRUE(
        refused ||
        ServerLogged("\"$|g|3|nan|1|\" of joiner dropped: a move after the sender's end of the hand"));
    EXPECT_TRUE(ServerLogged("\"$|d|1e9|\" of joiner dropped: a buy-in that is not due"));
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

// A seated person sends, at every phase of his table, moves for every other seat, his own move
// out of turn, buy-ins (with a false all-in before them, so that the server lets one through
// where it may), a return from no sit-out and an amount of no number. The server drops what
// names another seat and every buy-in not due; what reaches the tables is refused alike by the
// host, the other person and the watcher, who agree on every hand, and no chip appears.
TEST_F(PokerRoad, ACheatMovesNoOtherSeatAndMakesNoChips) {
    stepMs = 90000;
    peerMs = 150000;
    const std::string play = "play-poker " + std::to_string(kHands);
    const std::string done = "expect-chat Guest1 : recorded\nquit\n";
    Peer& host =
        Start("host", "register hoster pw1 host@mail.com\nlogin hoster pw1\nuse-poker6two\ncreate PT\n" +
                          play + " 1\n" + done);
    ASSERT_TRUE(WaitForLine(host, "ok create PT"));
    Peer& eye = Start("eye", "guest\nuse-poker6two\nwatch hoster\n" + play + " 1\nchat recorded\nquit\n");
    ASSERT_TRUE(WaitForLine(eye, "ok watch hoster"));
    Peer& joiner =
        Start("joiner", "register joiner pw2 join@mail.com\nlogin joiner pw2\nuse-poker6two\njoin hoster\n" +
                            play + " 2\n" + done);
    // One at a time: a client that comes while another takes his seat can miss that seat (a race of
    // the seating this test is not about).
    ASSERT_TRUE(WaitForLine(joiner, "# notice: Please press Buy In and wait for the start of the game."));
    Peer& cheat =
        Start("cheat", "register cheat pw3 cheat@mail.com\nlogin cheat pw3\nuse-poker6cheat\njoin hoster\n" +
                           play + " 3\n" + done);
    ASSERT_TRUE(Passes(host));
    ASSERT_TRUE(Passes(joiner));
    ASSERT_TRUE(Passes(cheat));
    ASSERT_TRUE(Passes(eye));
    const std::vector<std::string> seen = host.Records();
    ASSERT_EQ(seen.size(), static_cast<std::size_t>(kHands)) << host.out.constData();
    EXPECT_EQ(joiner.Records(), seen);
    // Three persons' buy-ins of 100.00 and the three computers' 150.00, then only a seat that went
    // broke buys in again.
    const std::vector<long long> buyIns{10000, 10000, 10000, 15000, 15000, 15000};
    std::string why;
    EXPECT_TRUE(OnlyBustedSeatsBoughtIn(seen, buyIns, &why)) << why;
    // The watcher records a hand when it has seen its end: a broke seat's new buy-in may be on his
    // table by then.
    const std::vector<std::string> watched = eye.Records();
    ASSERT_EQ(watched.size(), seen.size());
    for (std::size_t k = 0; k < seen.size(); ++k) {
        const std::vector<long long> host = PokerSeatCents(seen[k]), eyes = PokerSeatCents(watched[k]);
        ASSERT_EQ(eyes.size(), host.size()) << watched[k];
        for (std::size_t i = 0; i < host.size(); ++i)
            EXPECT_TRUE(eyes[i] == host[i] || (host[i] == 0 && i < buyIns.size() && eyes[i] == buyIns[i]))
                << "seat " << i + 1 << ": " << watched[k] << " against " << seen[k];
    }
    for (const char* why : {"of cheat dropped: a move for a seat that is not the sender's",
                            "of cheat dropped: a buy-in that is not due"})
        EXPECT_TRUE(ServerLogged(why)) << why;
    for (const Peer* p : {&host, &joiner, &eye})
        for (const char* report :
             {"Poker amount out of range: nan", "comes back without having sat out", "Poker buy-in of seat"})
            EXPECT_TRUE(PokerReported(*p, report)) << p->name << ": " << report;
}

// A person whose program freezes at his first turn, its connection open: the host's clock plays
// his time-out move through the server's order, counts his silence after the hand, and at the third
// time-out takes his seat; its computer plays on and the watcher agrees on every hand.
TEST_F(PokerRoad, AFrozenPersonRunsOutOnTheHostsClockAndTheComputerTakesTheSeat) {
    stepMs = 90000;
    peerMs = 120000;
    // The hand he froze in, and one the computer played for his seat.
    constexpr int kFrozenHands = 2;
    TableRun t;
    ASSERT_TRUE(PlayQuickTable("poker-frozen", kFrozenHands, "play-poker 1 2\nexpect-lobby\nquit\n", t));
    EXPECT_FALSE(t.joiner->Lines("# frozen at his first turn").empty()) << t.joiner->out.constData();
    const std::vector<std::string> seen = t.host->Records();
    ASSERT_EQ(seen.size(), static_cast<std::size_t>(kFrozenHands)) << t.host->out.constData();
    EXPECT_EQ(Stacks(t.eye->Records()), Stacks(seen));
    ExpectHostLogged({"the time of seat 2 ran out (1): the host plays for it",
                      "seat 2 taken from its person at the last time-out"});
}

// A person's raise at his first bet turn reaches the server only after the host's time-out fold
// for his seat: everybody, his own program too, takes the fold and refuses the raise; his table
// goes back to his turn for it, he plays on in his seat and every record of his is the host's.
TEST_F(PokerRoad, ALateRaiseAfterTheHostsTimeOutFoldIsTakenBackAndHePlaysOn) {
    stepMs = 90000;
    peerMs = 120000;
    constexpr int kHands = 3;
    TableRun t;
    ASSERT_TRUE(PlayQuickTable(
        "poker-late-raise", kHands,
        "play-poker " + std::to_string(kHands) + " 2\nexpect-chat Guest1 : recorded\nquit\n", t));
    EXPECT_FALSE(t.joiner->Lines("# his raise let go after the host's fold").empty())
        << t.joiner->out.constData();
    EXPECT_FALSE(t.joiner->Lines("# own move taken back").empty()) << t.joiner->out.constData();
    const std::vector<std::string> seen = t.host->Records();
    ASSERT_EQ(seen.size(), static_cast<std::size_t>(kHands)) << t.host->out.constData();
    EXPECT_EQ(t.joiner->Records(), seen);
    EXPECT_EQ(Stacks(t.eye->Records()), Stacks(seen));
    // The host and the watcher refused his raise: it met no turn of his folded seat.
    for (const Peer* p : {t.host, t.eye})
        EXPECT_TRUE(PokerReported(*p, "refused: its seat was not on turn")) << p->name;
    ExpectSeatKeptAfterOneTimeOut();
}

// The rows of `part` (without their "record K") stand in a row in `all`.
bool PokerRunOf(const std::vector<std::string>& part, const std::vector<std::string>& all) {
    const auto body = [](const std::string& r) { return r.substr(r.find(' ', 7) + 1); };
    for (std::size_t at = 0; at + part.size() <= all.size(); ++at) {
        bool same = true;
        for (std::size_t k = 0; k < part.size() && same; ++k)
            same = body(part[k]) == body(all[at + k]);
        if (same) return true;
    }
    return false;
}

// A person who sits down while a hand runs, and again after he left, has the host's stacks and
// dealer from the next hand on.
TEST_F(PokerRoad, APersonWhoSitsDownDuringAHandPlaysFromTheNextOne) {
    stepMs = 90000;
    peerMs = 150000;
    constexpr int kLong = 7;
    const std::string play = "play-poker " + std::to_string(kLong);
    // Six seats: the host, a person who sits down before the first deal, three computers, and a
    // free seat that a late comer takes while the table plays; he plays from the next hand, leaves
    // after it, comes back to the table, sits down again and plays one more.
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
                      "play-poker 2 3\nleave\njoin hoster\nplay-poker 4 3\nleave\nquit\n");
    ASSERT_TRUE(Passes(late));
    ASSERT_TRUE(Passes(host));
    ASSERT_TRUE(Passes(joiner));
    ASSERT_TRUE(Passes(eye));
    const std::vector<std::string> seen = host.Records();
    ASSERT_EQ(seen.size(), static_cast<std::size_t>(kLong)) << host.out.constData();
    EXPECT_EQ(joiner.Records(), seen);
    EXPECT_EQ(Stacks(eye.Records()), Stacks(seen));
    // At each sitting the hand he waited in and the one he played ended at his table with the host's
    // board, dealer and stacks.
    const std::vector<std::string> played = late.Records();
    ASSERT_EQ(played.size(), 4u) << late.out.constData();
    EXPECT_TRUE(PokerRunOf({played.begin(), played.begin() + 2}, seen)) << late.out.constData();
    EXPECT_TRUE(PokerRunOf({played.begin() + 2, played.end()}, seen)) << late.out.constData();
}

} // namespace
