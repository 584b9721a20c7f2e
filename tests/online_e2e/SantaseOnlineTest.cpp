// Schnapsen across the real server: the host, the other player and a watcher, each its own client
// process, play a whole game and agree on every deal: its first hand and trump, each trick's
// winner, the card points, the marriages, the exchange of the trump nine, the closing of the talon
// and the game points; a hostile player's malformed, out-of-range and out-of-turn moves change nothing.
#include <QFile>
#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <string>
#include <vector>

#include "online_e2e/RoadFixture.h"

namespace {

using road::OnlineRoad;
using road::Peer;

using SantaseRoad = OnlineRoad;

// The game points after a deal, from its record.
std::pair<int, int> GamePoints(const std::string& record) {
    const QRegularExpressionMatch m =
        QRegularExpression(" game (\\d+) : (\\d+)$").match(QString::fromStdString(record));
    if (!m.hasMatch()) return {-1, -1};
    return {m.captured(1).toInt(), m.captured(2).toInt()};
}

bool AnyRecordHas(const std::vector<std::string>& records, const std::string& pattern) {
    return std::any_of(records.begin(), records.end(), [&](const std::string& r) {
        return QRegularExpression(QString::fromStdString(pattern))
            .match(QString::fromStdString(r))
            .hasMatch();
    });
}

// The watcher is there before the first deal, so that he sees every deal whole.
const road::RoadGame kSantase{"santase", "S", "santase", "expect-watchers", true};

TEST_F(SantaseRoad, TwoPlayersAndAWatcherAgreeOnEveryDealOfAWholeGame) {
    stepMs = 150000;
    peerMs = 200000;
    TableRun run;
    ASSERT_TRUE(PlayTable(kSantase, 40, run));
    const std::vector<std::string>& seen = run.seen;
    const Peer& host = *run.host;
    ASSERT_GE(seen.size(), 2u) << host.out.constData();
    // The game is played to its end, and only the last deal reaches the target.
    for (std::size_t k = 0; k < seen.size(); ++k) {
        const auto [a, b] = GamePoints(seen[k]);
        EXPECT_EQ(std::max(a, b) >= 11, k + 1 == seen.size()) << seen[k];
        EXPECT_EQ(seen[k].find(" tricks 0 "), std::string::npos) << seen[k];
    }
    // The exchange and the closing crossed the wire at least once.
    EXPECT_TRUE(AnyRecordHas(seen, " exchanged [12] ")) << host.out.constData();
    EXPECT_TRUE(AnyRecordHas(seen, " closed [12] ")) << host.out.constData();
    EXPECT_TRUE(host.Printed("# question (answered Yes): New Game"));
}

TEST_F(SantaseRoad, AHostilePlayersMalformedAndOutOfRangeMovesChangeNothing) {
    stepMs = 60000;
    peerMs = 100000;
    // What reaches the others is a hand position that is no card; the rest the server turns away.
    const std::string oversized = "send-game $|k|" + std::string(3000, '5') + "|0\n";
    const std::string hostile = "send-game $|k|7|0\n"
                                "send-game $|k|0|0\n"
                                "send-game $|k|x|0\n" +
                                oversized +
                                "send-game $|c|99\n"
                                "send-game $|b|9\n"
                                "send-game $|o|1|garbage?of?no?table\n"
                                "send-game $|u|9|9\n"
                                "send-game $|w|1\n";
    // Right after a lead of his own, when the host is to answer: cards, the exchange and the close
    // out of turn, a card repeated. The first trick's lead goes to each seat in turn, so one of the
    // two deals opens with his lead, however the cards lie. Every side refuses them alike.
    const std::string outOfTurn = "after-lead $|k|1|0\n"
                                  "after-lead $|k|2|0\n"
                                  "after-lead $|k|1|0\n"
                                  "after-lead $|a|0\n"
                                  "after-lead $|d|0\n";
    TableRun run;
    ASSERT_TRUE(PlayTable(kSantase, 2, run,
                          {"", outOfTurn + "play-santase 1 2\n" + hostile + outOfTurn, "play-santase 1 1\n" + hostile}));
    ASSERT_EQ(run.seen.size(), 2u) << run.host->out.constData();
    QFile log(dir.filePath("server.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray said = log.readAll();
    for (const char* why :
         {"of joiner dropped: only the host sends it", "of joiner dropped: field 1 is empty or too long",
          "game letter \"w\" unknown here", "of Guest1 dropped: a watcher", "move refused: out of turn"})
        EXPECT_TRUE(said.contains(why)) << why;
}

// A player whose program freezes at his first own turn with its connection open: the host's clock
// of his seat runs out, its time-out cards go through the server's order, the third time-out takes
// his seat and the host's computer plays on; the watcher sees every deal as the host does.
// What a person whose seat was taken reads over his lobby.
constexpr const char* kSeatLostNotice = "# notice: The computer has taken your seat: your time to move or to go on "
                                        "ran out three times in a row. You may join the table again.";

TEST_F(SantaseRoad, AFrozenPlayersTurnRunsOutOnTheHostsClockAndTheComputerPlaysHisSeatOn) {
    stepMs = 90000;
    peerMs = 110000;
    Peer& host = Start("host", "register hoster pw1 host@mail.com\nlogin hoster pw1\nuse-santase-quick\ncreate S\n"
                               "expect-watchers\nseat-when-asked joiner\nplay-santase 2 1\nexpect-chat Guest1 : recorded\nquit\n");
    Peer& joiner = Start("joiner", "register joiner pw2 join@mail.com\nlogin joiner pw2\nuse-santase-frozen\n"
                                   "join hoster\nplay-santase 1 2\nexpect-lobby\nquit\n");
    ASSERT_TRUE(WaitForLine(host, "ok create S"));
    Peer& eye = Start("eye", "guest\nuse-santase\nwatch hoster\nplay-santase 2 1\nchat recorded\nquit\n");
    ASSERT_TRUE(Passes(joiner));
    ASSERT_TRUE(Passes(host));
    ASSERT_TRUE(Passes(eye));
    EXPECT_TRUE(joiner.Printed("# frozen at the own turn")) << joiner.out.constData();
    // His lobby tells him why (the server's "*|S" before it).
    EXPECT_TRUE(joiner.Printed(kSeatLostNotice)) << joiner.out.constData();
    ExpectSeatTakenAfter("the time of seat 2 ran out");
    ASSERT_EQ(host.Records().size(), 2u) << host.out.constData();
    EXPECT_EQ(eye.Records(), host.Records());
}

// A player whose ready after the first deal never goes out: the host's clock counts the wait for
// it, plays nothing for him, takes his seat at the third time-out, and deals on with its computer.
TEST_F(SantaseRoad, AReadyThatNeverComesRunsOutOnTheHostsClockAndTheComputerPlaysTheNextDeal) {
    stepMs = 90000;
    peerMs = 110000;
    Peer& host = Start("host", "register hoster pw1 host@mail.com\nlogin hoster pw1\nuse-santase-quick\ncreate S\n"
                               "expect-watchers\nseat-when-asked joiner\nplay-santase 2 1\n"
                               "expect-chat Guest1 : recorded\nquit\n");
    Peer& joiner = Start("joiner", "register joiner pw2 join@mail.com\nlogin joiner pw2\nuse-santase-no-ready\n"
                                   "join hoster\nplay-santase 1 2\nexpect-lobby\nquit\n");
    ASSERT_TRUE(WaitForLine(host, "ok create S"));
    Peer& eye = Start("eye", "guest\nuse-santase\nwatch hoster\nplay-santase 2 1\nchat recorded\nquit\n");
    ASSERT_TRUE(Passes(joiner));
    ASSERT_TRUE(Passes(host));
    ASSERT_TRUE(Passes(eye));
    EXPECT_TRUE(joiner.Printed("# holding the own ready")) << joiner.out.constData();
    const QByteArray logged = ExpectSeatTakenAfter("the ready of seat 2 is late");
    EXPECT_FALSE(logged.contains("the host plays for it"));
    ASSERT_EQ(host.Records().size(), 2u) << host.out.constData();
    EXPECT_EQ(eye.Records(), host.Records());
    EXPECT_EQ(joiner.Records().front(), host.Records().front());
    EXPECT_TRUE(joiner.Printed(kSeatLostNotice)) << joiner.out.constData();
}

// A record without its deal's number: a person who sat again counts his deals from his own.
std::vector<std::string> Bodies(const std::vector<std::string>& records) {
    std::vector<std::string> bodies;
    for (const std::string& r : records)
        bodies.push_back(QString::fromStdString(r).section(' ', 2).toStdString());
    return bodies;
}

// A player whose card crosses the host's time-out card for his seat, then leaves and joins again
// mid-match. His card (not the first the rules allow) reaches the server only after the host's
// time-out card: his program takes the host's card in place of its own and plays the deal on as
// the table does, in his seat. He leaves, the computer plays his seat a deal, he asks for it again
// and is seated at the next deal with the match's game points: every deal he plays, his records
// (tricks, points, the dealer, the game points) are the host's and the watcher's.
TEST_F(SantaseRoad, ALateCardThatCrossesTheHostsTimeOutAndASeatTakenAgainMidMatchKeepTheTablesAlike) {
    stepMs = 90000;
    peerMs = 150000;
    Peer& host = Start("host", "register hoster pw1 host@mail.com\nlogin hoster pw1\nuse-santase-quick\ncreate S\n"
                               "expect-watchers\nseat-when-asked joiner\nplay-santase 4 1\n"
                               "expect-chat Guest1 : recorded\nquit\n");
    Peer& joiner = Start("joiner", "register joiner pw2 join@mail.com\nlogin joiner pw2\nuse-santase-late-card\n"
                                   "join hoster\nplay-santase 1 2\nleave\njoin hoster\nplay-santase 3 2\n"
                                   "expect-chat Guest1 : recorded\nquit\n");
    ASSERT_TRUE(WaitForLine(host, "ok create S"));
    Peer& eye = Start("eye", "guest\nuse-santase\nwatch hoster\nplay-santase 4 1\nchat recorded\nquit\n");
    ASSERT_TRUE(Passes(joiner));
    ASSERT_TRUE(Passes(host));
    ASSERT_TRUE(Passes(eye));
    EXPECT_TRUE(joiner.Printed("# let the own card go after the host's time-out card")) << joiner.out.constData();
    EXPECT_TRUE(joiner.Printed("# the own card is back in the hand")) << joiner.out.constData();
    const QByteArray logged = ExpectHostLogged({"the time of seat 2 ran out (1)"});
    EXPECT_FALSE(logged.contains("seat 2 taken from its person")) << "he kept his seat";
    const std::vector<std::string> seen = Bodies(host.Records()), mine = Bodies(joiner.Records());
    ASSERT_EQ(seen.size(), 4u) << host.out.constData();
    EXPECT_EQ(Bodies(eye.Records()), seen);
    ASSERT_EQ(mine.size(), 3u) << joiner.out.constData();
    // The deal of the late card; the deal he was away for is the computer's.
    EXPECT_EQ(mine[0], seen[0]);
    EXPECT_EQ(std::vector<std::string>(mine.begin() + 1, mine.end()), std::vector<std::string>(seen.begin() + 2, seen.end()));
    const auto [g1, g2] = GamePoints(host.Records()[1]);
    EXPECT_GT(g1 + g2, 0) << "the match had game points when he sat again";
}

} // namespace
