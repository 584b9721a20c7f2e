// Sergeant Major across the real server: a host, a player at seat 2, the host's computer at seat 3
// and a watcher, each person its own client process, play a whole game of nine deals and agree on
// every deal; hostile game messages on the way change nothing.
#include <QFile>
#include <QRegularExpression>
#include <QString>

#include "online_e2e/RoadFixture.h"

namespace {

using road::OnlineRoad;
using road::Peer;

using BlatoRoad = OnlineRoad;

// The diagnostic lines the peer's game gave for refused messages.
bool Reported(const Peer& p, const std::string& text) {
    for (const std::string& line : p.Lines("# report "))
        if (line.find(text) != std::string::npos) return true;
    return false;
}

// Whether `p` reported `text` while deal `deal` was played: after the record of the deal before,
// before its own.
bool ReportedInDeal(const Peer& p, int deal, const std::string& text) {
    bool in = deal == 1;
    for (const QString& line : QString::fromUtf8(p.out).split('\n')) {
        const std::string l = line.toStdString();
        if (l.rfind("record " + std::to_string(deal - 1) + " ", 0) == 0) in = true;
        if (l.rfind("record " + std::to_string(deal) + " ", 0) == 0) return false;
        if (in && l.rfind("# report ", 0) == 0 && l.find(text) != std::string::npos) return true;
    }
    return false;
}

// The host waits until the chat bar lists the watcher, and the watcher comes once the table stands.
const road::RoadGame kBlato{"blato", "358", "blato", "expect-watcher Guest1", false, true};
// The same with the host's deals from one seed: in the first the joiner leads no trick.
const road::RoadGame kBlatoSeeded{"blato-seeded", "358", "blato", "expect-watcher Guest1", false, true};

TEST_F(BlatoRoad, HostPlayerAndWatcherPlayAWholeGameAndAgreeOnEveryDeal) {
    stepMs = 300000;
    peerMs = 360000;
    TableRun run;
    ASSERT_TRUE(PlayTable(kBlato, 9, run));
    const std::vector<std::string>& seen = run.seen;
    ASSERT_EQ(seen.size(), 9u) << run.host->out.constData();
    // Every seat deals three times; draws and exchanges with the talon happen on the way. Each
    // deal's sixteen tricks went to the seats, and each balance is the tricks less the quota.
    const QRegularExpression shape("^record \\d+ dealer ([123]) .* won (\\d+) (\\d+) (\\d+) balance (-?\\d+) "
                                   "(-?\\d+) (-?\\d+) cards");
    int draws = 0, exchanges = 0;
    for (const std::string& deal : seen) {
        const QRegularExpressionMatch m = shape.match(QString::fromStdString(deal));
        ASSERT_TRUE(m.hasMatch()) << deal;
        const int dealer = m.captured(1).toInt();
        int tricks = 0;
        for (int seat = 1; seat <= 3; ++seat) {
            const int won = m.captured(1 + seat).toInt();
            const int quota = seat == dealer ? 8 : seat == dealer % 3 + 1 ? 3 : 5;
            EXPECT_EQ(m.captured(4 + seat).toInt(), won - quota) << deal;
            tricks += won;
        }
        EXPECT_EQ(tricks, 16) << deal;
        if (deal.find(" draws none ") == std::string::npos) ++draws;
        if (deal.find(" exchanged 0 ") == std::string::npos) ++exchanges;
    }
    EXPECT_GT(draws, 0);
    EXPECT_GT(exchanges, 0);
}

TEST_F(BlatoRoad, HostileGameMessagesChangeNothingAndTheGameGoesOn) {
    stepMs = 150000;
    peerMs = 180000;
    // After the first deal, in the pause before the second. What the server relays from the
    // player reaches the host and the watcher; what only the host may send reaches the others
    // only from the host; a watcher's messages, and fields too long or naming no seat, go nowhere.
    // (A message cut short cannot be sent here: the stream has no end mark, so it would take the
    // next message's first field.)
    const std::string fromJoiner = "send-game $|m|7\n"                // no announcement
                                   "send-game $|l|abcd\n"             // no card
                                   "send-game $|l|1015\n"             // a card out of range
                                   "send-game $|l|12345\n"            // a field too long
                                   "send-game $|g|999|102\n"          // a card the dealer does not hold
                                   "send-game $|i|0|1|9|2|99\n"       // a draw in suit 9
                                   "send-game $|i|0|9|1|2|1\n"        // a seat 9
                                   "send-game $|u|1|99|-50|7\n"       // the host's letters
                                   "send-game $|z|1|garbage?\n"
                                   "send-game $|i|0|2|1|3|1\n"       // draws for another seat
                                   "send-game $|i|0|3|1|2|1\n";
    // Right after a card of his own that another seat's card follows, in every deal: the cards of
    // the next seat and of the third, his own again, repeated. Every side refuses them alike.
    const std::string afterLead = "after-lead $|l|{2}\n"
                                  "after-lead $|l|{3}\n"
                                  "after-lead $|l|{1}\n"
                                  "after-lead $|l|{2}\n";
    const std::string fromHost = "send-game $|u|2|99|-50|7\n"         // balances outside -8..13
                                 "send-game $|u|1|14|-9|0\n"
                                 "send-game $|h|2|9|0|1\n"            // a seat 9
                                 "send-game $|i|2|9|1|3|1\n"
                                 "send-game $|b|7\n"                  // no dealer
                                 "send-game $|*|a|9\n"
                                 "send-game $|c|9999\n"               // no card
                                 "send-game $|j|zz\n"
                                 "send-game $|z|1|garbage?more?\n";   // a table state of garbage
    const std::string fromEye = "send-game $|l|102\n"                 // a watcher plays nothing
                                "send-game $|m|3\n";
    TableRun run;
    ASSERT_TRUE(PlayTable(kBlatoSeeded, 2, run,
                          {"play-blato 1 1\n" + fromHost, afterLead + "play-blato 1 2\n" + fromJoiner + afterLead,
                           "play-blato 1 1\n" + fromEye}));
    ASSERT_EQ(run.seen.size(), 2u) << run.host->out.constData();
    const Peer &host = *run.host, &joiner = *run.joiner, &eye = *run.eye;
    // Each one arrived and was turned away with a diagnostic.
    for (const Peer* p : {&host, &eye}) {
        EXPECT_TRUE(Reported(*p, "Nevaliden Anons: 7")) << p->name;
        EXPECT_TRUE(Reported(*p, "card out of range: abcd")) << p->name;
        EXPECT_TRUE(Reported(*p, "card out of range: 1015")) << p->name;
        // From a player who does not deal, the sender is refused before the cards are looked at.
        EXPECT_TRUE(Reported(*p, "talon exchange out of range: 999 102") || Reported(*p, "talon exchange refused"))
            << p->name;
        EXPECT_TRUE(Reported(*p, "draw request out of range")) << p->name;
        // Each deal's lines went out in that deal, the first's too, where the joiner leads no trick.
        for (const int deal : {1, 2})
            EXPECT_TRUE(ReportedInDeal(*p, deal, "Blato card refused")) << p->name << " in deal " << deal;
    }
    for (const Peer* p : {&joiner, &eye}) {
        EXPECT_TRUE(Reported(*p, "score row out of range")) << p->name;
    }
    EXPECT_TRUE(Reported(joiner, "dealt card out of range: 9999"));
    EXPECT_TRUE(Reported(eye, "dealt card out of range: zz"));
    EXPECT_TRUE(Reported(joiner, "used announcement out of range"));
    EXPECT_TRUE(Reported(joiner, "draw request out of range"));
    EXPECT_TRUE(Reported(joiner, "dealer out of range: 7"));
    EXPECT_TRUE(Reported(eye, "dealer out of range: 9"));
    EXPECT_TRUE(Reported(eye, "table state refused"));
}

// A player whose program freezes at his first own card with its connection open: the host's clock
// of his seat runs out, its time-out cards go through the server's order, the third time-out takes
// his seat and the host's computer plays on; the watcher sees the deal as the host does.
TEST_F(BlatoRoad, AFrozenPlayersTurnRunsOutOnTheHostsClockAndTheComputerPlaysHisSeatOn) {
    stepMs = 120000;
    peerMs = 150000;
    TableRun run;
    ASSERT_TRUE(PlayQuickTable(kBlato, "blato-frozen", 1, run, "expect-lobby\n"));
    const Peer &host = *run.host, &joiner = *run.joiner, &eye = *run.eye;
    EXPECT_TRUE(joiner.Printed("# frozen at the own turn")) << joiner.out.constData();
    ExpectSeatTakenAfter("the time of seat 2 ran out");
    ASSERT_EQ(host.Records().size(), 1u) << host.out.constData();
    EXPECT_EQ(eye.Records(), host.Records());
}

// Mid-match, in the first deal: the player at seat 2 leaves at his first card and joins again, and
// a person asks for the computer's seat 3. Each sits at a deal's end and has the deal and the host's
// score sheet from his first deal there: dealer, draws, cards, balances and the totals the sheet
// showed as the deal began. Each leaves after a deal, and the host's computer plays on.
TEST_F(BlatoRoad, APersonWhoSitsDownMidMatchHasTheHostsScoreSheetAndDealer) {
    stepMs = 120000;
    peerMs = 150000;
    pace = 10;
    Peer& host = Start("host", "register hoster pw1 host@mail.com\nlogin hoster pw1\nuse-blato\ncreate 358\n"
                               "seat-when-asked joiner\nplay-blato 3 1\nexpect-chat late : recorded\nquit\n");
    Peer& joiner = Start("joiner", "register joiner pw2 join@mail.com\nlogin joiner pw2\nuse-blato\njoin hoster\n"
                                   "end-mid-turn\nplay-blato 1 2\nleave\njoin hoster\nplay-blato 1 2\nleave\nquit\n");
    ASSERT_TRUE(WaitForLine(host, "# deal 1 trick 1"));
    Peer& late = Start("late", "register late pw3 late@mail.com\nlogin late pw3\nuse-blato\njoin hoster\n"
                               "play-blato 1 3\nchat recorded\nleave\nquit\n");
    for (Peer* p : {&host, &joiner, &late})
        ASSERT_TRUE(Passes(*p));
    EXPECT_TRUE(joiner.Printed("# stopped in the middle of his own turn"));
    const std::vector<std::string> atHost = host.Records(), atJoiner = joiner.Records(), atLate = late.Records();
    ASSERT_EQ(atHost.size(), 3u);
    ASSERT_EQ(atJoiner.size(), 1u);
    ASSERT_EQ(atLate.size(), 1u);
    EXPECT_NE(road::LaterDealOf(atHost, atJoiner[0]), 0u) << atJoiner[0] << "\n" << host.out.constData();
    EXPECT_NE(road::LaterDealOf(atHost, atLate[0]), 0u) << atLate[0] << "\n" << host.out.constData();
}

// A player's card, another than the first allowed, reaches the server only after the host's
// time-out card for his seat: everybody, his own program too, takes the host's card and refuses
// his; he plays the deal on at his seat, and his deal is the host's and the watcher's.
TEST_F(BlatoRoad, APlayersLateCardThatCrossesTheHostsTimeOutCardGivesWayToItEverywhere) {
    stepMs = 120000;
    peerMs = 150000;
    pace = 10;
    TableRun run;
    ASSERT_TRUE(PlayQuickTable(kBlato, "blato-late-card", 1, run));
    const Peer &host = *run.host, &joiner = *run.joiner, &eye = *run.eye;
    EXPECT_TRUE(joiner.Printed("# holding the own card")) << joiner.out.constData();
    EXPECT_TRUE(joiner.Printed("# let the own card go after the host's time-out card")) << joiner.out.constData();
    EXPECT_TRUE(Reported(joiner, "own card refused: the host's time-out card came first")) << joiner.out.constData();
    const QByteArray logged = ExpectHostLogged({"the time of seat 2 ran out (1)"});
    EXPECT_FALSE(logged.contains("taken from its person")) << Tail(dir.filePath("host.log"));
    ASSERT_EQ(host.Records().size(), 1u) << host.out.constData();
    EXPECT_EQ(joiner.Records(), host.Records());
    EXPECT_EQ(eye.Records(), host.Records());
}

} // namespace
