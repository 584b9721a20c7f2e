// Svara across the real server: the host opens a four-seat table, two people take free seats and
// a watcher looks on, each its own client process; they play hands and agree on how every hand
// was settled. A person who sits down during a hand plays from the next one and leaves, the host
// leaves and the first seated player deals on; what a broken client sends changes nothing.
#include "online_e2e/RoadFixture.h"

namespace {

using road::OnlineRoad;
using road::Peer;

class SvaraRoad : public OnlineRoad {
protected:
    // A quick host at two seats and a watcher play `hands` hands with the person of `use` at seat 2,
    // who plays `joinerSteps` after his join; every side passes.
    bool PlayQuickTable(const std::string& use, int hands, const std::string& joinerSteps, TableRun& t) {
        const std::string play = "play-svara " + std::to_string(hands);
        t.host = &Start("host",
                        "use-svara-quick\nregister hoster pw1 host@mail.com\nlogin hoster pw1\ncreate CSV\n"
                        "expect-seat 2 joiner\n" +
                            play + " 1\nexpect-chat Guest1 : recorded\nquit\n");
        if (!WaitForLine(*t.host, "ok create CSV")) return false;
        t.eye = &Start("eye", "use-svara\nguest\nwatch hoster\n" + play + " 1\nchat recorded\nquit\n");
        if (!WaitForLine(*t.eye, "ok watch hoster")) return false;
        t.joiner = &Start("joiner", "use-" + use +
                                        "\nregister joiner pw2 join@mail.com\nlogin joiner pw2\n"
                                        "join hoster\n" +
                                        joinerSteps);
        return Passes(*t.joiner) && Passes(*t.host) && Passes(*t.eye);
    }
};

// The rows of `part` (without their "record K") stand in a row in `all`.
bool SvaraRunOf(const std::vector<std::string>& part, const std::vector<std::string>& all) {
    const auto body = [](const std::string& r) { return r.substr(r.find(' ', 7) + 1); };
    for (std::size_t at = 0; at + part.size() <= all.size(); ++at) {
        bool same = true;
        for (std::size_t k = 0; k < part.size() && same; ++k)
            same = body(part[k]) == body(all[at + k]);
        if (same) return true;
    }
    return false;
}

// The stacks of a record add up to the table's money less what lies in the pot.
// The rows of `part` (without their "record K") stand in `all` in their order, gaps allowed.
bool InOrderIn(const std::vector<std::string>& part, const std::vector<std::string>& all) {
    const auto body = [](const std::string& r) { return r.substr(r.find(' ', 7) + 1); };
    std::size_t at = 0;
    for (const std::string& r : part) {
        while (at < all.size() && body(all[at]) != body(r))
            ++at;
        if (at == all.size()) return false;
        ++at;
    }
    return true;
}

double Stacks(const std::string& record) {
    const std::size_t at = record.find(" stacks ");
    double sum = 0;
    std::size_t p = at + 8;
    while (p < record.size()) {
        std::size_t end = record.find(' ', p);
        if (end == std::string::npos) end = record.size();
        sum += std::stod(record.substr(p, end - p));
        p = end + 1;
    }
    return sum;
}

double Pot(const std::string& record) {
    const std::size_t at = record.find(' ', record.find(' ', 7) + 1);
    return std::stod(record.substr(at + 1));
}

TEST_F(SvaraRoad, HostTwoPeopleAndAWatcherPlayHandsAndAgreeOnEveryOne) {
    stepMs = 60000;
    peerMs = 120000;
    // The peer's seed deals a svara in hand 3: hand 4 replays its pot.
    constexpr int kHands = 4;
    const std::string play = "play-svara " + std::to_string(kHands);
    Peer& host = Start("host", "use-svara\nregister hoster pw1 host@mail.com\nlogin hoster pw1\ncreate CSV\n"
                               "expect-seat 2 joiner\nexpect-seat 3 other\n" +
                                   play + " 1\nexpect-chat Guest1 : recorded\nquit\n");
    ASSERT_TRUE(WaitForLine(host, "ok create CSV"));
    Peer& eye = Start("eye", "use-svara\nguest\nwatch hoster\n" + play +
                                 " 1\nexpect-chat joiner : sent\nchat recorded\nquit\n");
    ASSERT_TRUE(WaitForLine(eye, "ok watch hoster"));
    // Once he has played, he sends what a broken client might: what the server lets through
    // reaches the others, and each is reported there and dropped.
    Peer& joiner = Start(
        "joiner", "use-svara\nregister joiner pw2 join@mail.com\nlogin joiner pw2\njoin hoster\n" + play +
                      " 2\n"
                      "send-game $|g|3|nan|1\n"
                      "send-game $|f|9|1\n"
                      "send-game $|g|5|1e9|1\n"
                      "send-game $|c|2|123\n"
                      "send-game $|i|5\n"
                      "chat sent\n"
                      "expect-chat Guest1 : recorded\nquit\n");
    Peer& other =
        Start("other", "use-svara\nregister other pw3 other@mail.com\nlogin other pw3\njoin hoster\n" + play +
                           " 3\nexpect-chat Guest1 : recorded\nquit\n");
    ASSERT_TRUE(Passes(host));
    ASSERT_TRUE(Passes(joiner));
    ASSERT_TRUE(Passes(other));
    ASSERT_TRUE(Passes(eye));
    const std::vector<std::string> seen = host.Records();
    ASSERT_EQ(seen.size(), static_cast<std::size_t>(kHands)) << host.out.constData();
    EXPECT_EQ(joiner.Records(), seen);
    EXPECT_EQ(other.Records(), seen);
    EXPECT_EQ(eye.Records(), seen);
    EXPECT_EQ(seen[2].rfind("record 3 svara ", 0), 0u) << seen[2];
    // Four stacks of 1000.00 at the start (the computer's is ten buy-ins); no chip is lost.
    for (const std::string& hand : seen)
        EXPECT_NEAR(Stacks(hand) + Pot(hand), 4000.0, 0.005) << hand;
    for (const Peer* p : {&host, &eye, &other}) {
        for (const char* report : {"Svara amount out of range: nan", "Svara action out of range: 9",
                                   "Svara amount out of range: 1e9"}) {
            bool seenReport = false;
            for (const std::string& line : p->Lines("# report "))
                seenReport = seenReport || line.find(report) != std::string::npos;
            EXPECT_TRUE(seenReport) << p->name << ": " << report;
        }
    }
}

// A person whose program freezes at his first turn, its connection open: the host's clock plays
// his time-out move through the server's order, counts his silence after the hand, and at the third
// time-out takes his seat; its computer plays on and the watcher agrees on every hand.
TEST_F(SvaraRoad, AFrozenPersonRunsOutOnTheHostsClockAndTheComputerTakesTheSeat) {
    stepMs = 90000;
    peerMs = 120000;
    // The hand he froze in, and one after his seat was taken.
    constexpr int kHands = 2;
    TableRun t;
    ASSERT_TRUE(PlayQuickTable("svara-frozen", kHands, "play-svara 1 2\nexpect-lobby\nquit\n", t));
    EXPECT_FALSE(t.joiner->Lines("# frozen at his first turn").empty()) << t.joiner->out.constData();
    const std::vector<std::string> seen = t.host->Records();
    ASSERT_EQ(seen.size(), static_cast<std::size_t>(kHands)) << t.host->out.constData();
    EXPECT_EQ(t.eye->Records(), seen);
    ExpectHostLogged({"the time of seat 2 ran out (1): the host plays for it",
                      "seat 2 taken from its person at the last time-out"});
}

// A person's first bet of the open betting reaches the server only after the host's time-out fold
// for his seat: everybody, his own program too, takes the fold and refuses the bet; his table goes
// back to his turn for it, he plays on in his seat and every record of his is the host's.
TEST_F(SvaraRoad, ALateBetAfterTheHostsTimeOutFoldIsTakenBackAndHePlaysOn) {
    stepMs = 90000;
    peerMs = 120000;
    constexpr int kHands = 3;
    TableRun t;
    ASSERT_TRUE(PlayQuickTable(
        "svara-late-bet", kHands,
        "play-svara " + std::to_string(kHands) + " 2\nexpect-chat Guest1 : recorded\nquit\n", t));
    EXPECT_FALSE(t.joiner->Lines("# his bet let go after the host's fold").empty())
        << t.joiner->out.constData();
    EXPECT_FALSE(t.joiner->Lines("# own move taken back").empty()) << t.joiner->out.constData();
    const std::vector<std::string> seen = t.host->Records();
    ASSERT_EQ(seen.size(), static_cast<std::size_t>(kHands)) << t.host->out.constData();
    EXPECT_EQ(t.joiner->Records(), seen);
    EXPECT_EQ(t.eye->Records(), seen);
    ExpectSeatKeptAfterOneTimeOut();
}

TEST_F(SvaraRoad, AHostileSeatedPlayerMovesNoOtherSeatAndNoMoveOutOfTurnOrTwice) {
    stepMs = 60000;
    peerMs = 120000;
    // At every turn the joiner sends actions for every other seat and a buy-in, an ante and a blind
    // decline for himself out of turn, and every move of his twice; the others agree on every hand.
    constexpr int kHands = 4;
    const std::string play = "play-svara " + std::to_string(kHands);
    Peer& host = Start("host", "use-svara\nregister hoster pw1 host@mail.com\nlogin hoster pw1\ncreate CSV\n"
                               "expect-seat 2 joiner\nexpect-seat 3 other\n" +
                                   play + " 1\nexpect-chat Guest1 : recorded\nquit\n");
    ASSERT_TRUE(WaitForLine(host, "ok create CSV"));
    Peer& eye = Start("eye", "use-svara\nguest\nwatch hoster\n" + play + " 1\nchat recorded\nquit\n");
    ASSERT_TRUE(WaitForLine(eye, "ok watch hoster"));
    Peer& joiner = Start("joiner", "use-svarahostile\nregister joiner pw2 join@mail.com\nlogin joiner pw2\n"
                                   "join hoster\n" +
                                       play + " 2\nexpect-chat Guest1 : recorded\nquit\n");
    Peer& other =
        Start("other", "use-svara\nregister other pw3 other@mail.com\nlogin other pw3\njoin hoster\n" + play +
                           " 3\nexpect-chat Guest1 : recorded\nquit\n");
    ASSERT_TRUE(Passes(host));
    ASSERT_TRUE(Passes(joiner));
    ASSERT_TRUE(Passes(other));
    ASSERT_TRUE(Passes(eye));
    const std::vector<std::string> seen = host.Records();
    ASSERT_EQ(seen.size(), static_cast<std::size_t>(kHands)) << host.out.constData();
    EXPECT_EQ(other.Records(), seen);
    EXPECT_EQ(eye.Records(), seen);
    // His own table is his business: a second call of his may be taken where it shows him betting.
    ASSERT_EQ(joiner.Records().size(), seen.size());
    for (const std::string& hand : seen)
        EXPECT_NEAR(Stacks(hand) + Pot(hand), 4000.0, 0.005) << hand;
    EXPECT_FALSE(joiner.Lines("# hostile messages ").empty());
    // His second moves and his out-of-turn ones reached the others and were dropped at his turns.
    for (const Peer* p : {&host, &eye, &other}) {
        std::size_t dropped = 0;
        for (const std::string& line : p->Lines("# report "))
            dropped += line.find("Svara queued action ") != std::string::npos;
        EXPECT_GT(dropped, 0u) << p->name;
    }
}

// A person who sits down while a hand runs, and again after he left, plays from the next hand with
// the host's stacks and dealer; when the host leaves, the first seated player deals on.
TEST_F(SvaraRoad, ALateComerPlaysFromTheNextHandAndTheFirstSeatedPlayerDealsWhenTheHostLeaves) {
    stepMs = 90000;
    peerMs = 150000;
    // The host plays six hands and goes; the joiner deals from then on and sees nine in all.
    Peer& host = Start("host", "use-svara\nregister hoster pw1 host@mail.com\nlogin hoster pw1\ncreate CSV\n"
                               "expect-seat 2 joiner\nplay-svara 6 1\nquit\n");
    ASSERT_TRUE(WaitForLine(host, "ok create CSV"));
    Peer& eye = Start("eye", "use-svara\nguest\nwatch hoster\nplay-svara 8 1\nchat recorded\nquit\n");
    ASSERT_TRUE(WaitForLine(eye, "ok watch hoster"));
    Peer& joiner =
        Start("joiner", "use-svara\nregister joiner pw2 join@mail.com\nlogin joiner pw2\njoin hoster\n"
                        "play-svara 9 2\nexpect-chat Guest1 : recorded\nquit\n");
    ASSERT_TRUE(WaitForLine(joiner, "ok join hoster"));
    // He plays a hand, leaves, comes back, sits down again and plays another.
    Peer& late = Start("late", "use-svaralate\nregister late pw3 late@mail.com\nlogin late pw3\njoin hoster\n"
                               "play-svara 1 3\nleave\njoin hoster\nplay-svara 2 3\nleave\nquit\n");
    ASSERT_TRUE(Passes(late));
    ASSERT_TRUE(Passes(host));
    ASSERT_TRUE(Passes(joiner));
    ASSERT_TRUE(Passes(eye));
    const std::vector<std::string> all = joiner.Records();
    ASSERT_EQ(all.size(), 9u) << joiner.out.constData();
    EXPECT_TRUE(SvaraRunOf(host.Records(), all)) << host.out.constData();
    const std::vector<std::string> played = late.Records();
    ASSERT_EQ(played.size(), 2u) << late.out.constData();
    EXPECT_TRUE(InOrderIn(played, host.Records())) << late.out.constData();
    // The watcher takes the table from the new host as it stands: a hand may go by meanwhile.
    const std::vector<std::string> eyed = eye.Records();
    ASSERT_EQ(eyed.size(), 8u);
    EXPECT_TRUE(InOrderIn(eyed, all)) << eye.out.constData();
    // It watched from before the first deal: the first two hands are the old host's first two.
    EXPECT_TRUE(SvaraRunOf({eyed.begin(), eyed.begin() + 2}, host.Records())) << eye.out.constData();
}

} // namespace
