// Domino across the real server, each client its own process: at a two-player table host, player and
// a watcher who comes in the middle of a deal agree on every lay, draw and score; a player who leaves
// mid-match and comes back has the match's score; a host who leaves hands the deal to the player, who
// plays on against the computer while the watcher stays; at the four-player table the server keeps,
// two programs beside two computers agree on every deal; what a hostile player sends (moves out of
// turn, for another seat, out of range, host letters, broken states) changes nothing on any side; a
// player whose ready never comes loses his seat at the host's third count of it, and the computer
// plays the next deal.
#include <QFile>
#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <map>

#include "online_e2e/DealRecords.h"
#include "online_e2e/RoadFixture.h"

namespace {

using road::OnlineRoad;
using road::Peer;

using DominoRoad = OnlineRoad;

// A side's records: moves 998 of a deal are its scores, 999 its winner. A record with its hands
// (and scores) in sorted order is the same table in any seat numbering.
std::string DominoAnyFrame(const std::string& body) {
    const auto sorted = [](QStringList parts, const QString& sep) {
        std::sort(parts.begin(), parts.end());
        return parts.join(sep);
    };
    QString text = QString::fromStdString(body);
    if (text.startsWith("scores ")) return "scores " + sorted(text.mid(7).split(' '), " ").toStdString();
    if (text.startsWith("winner ")) return "winner";
    QStringList parts = text.split(" | ");
    if (parts.size() != 3) return body;
    QStringList hands = parts[1].split('/');
    for (QString& h : hands)
        h = h.trimmed();
    parts[1] = sorted(hands, " / ");
    return parts.join(" | ").toStdString();
}

const road::RecordFrame kDominoAnyFrame = DominoAnyFrame;

// The deal's scores at a player: one point a deal, to its winner.
void ExpectOnePointADeal(const Peer& p) {
    const road::DealRecords deals = road::SeenDeals(p);
    int scored = 0;
    for (const auto& [deal, states] : deals) {
        const auto it = states.find(998);
        if (it == states.end()) continue;
        ++scored;
        int sum = 0;
        for (const QString& n : QString::fromStdString(it->second).mid(7).split(' '))
            sum += n.toInt();
        EXPECT_EQ(sum, deal) << p.name << " deal " << deal << ": " << it->second;
    }
    EXPECT_GT(scored, 0) << p.name << " printed:\n" << p.out.constData();
}

// What a side refused of the game messages it received, in order.
std::vector<std::string> DominoRefusals(const QString& log) {
    QFile f(log);
    std::vector<std::string> lines;
    if (!f.open(QIODevice::ReadOnly)) return lines;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("[domino] ") && (line.contains(" refused: ") || line.contains("out of range")))
            lines.push_back(line.toStdString());
    return lines;
}

bool DominoHas(const std::vector<std::string>& lines, const std::string& text) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

std::string DominoLogin(const std::string& who) {
    return "register " + who + " pw" + who + " " + who + "@mail.com\nlogin " + who + " pw" + who + "\n";
}

TEST_F(DominoRoad, HostPlayerAndAWatcherWhoComesMidDealAgreeOnEveryLayDrawAndScore) {
    stepMs = 60000;
    peerMs = 100000;
    // Host and player play on until the watcher has seen three deals end.
    Peer& host =
        Start("host", DominoLogin("hoster") +
                          "use-domino2\ncreate CDo2\nseat-when-asked joiner\nplay-domino 0 1\nquit\n");
    Peer& joiner =
        Start("joiner", DominoLogin("joiner") + "use-domino2\njoin hoster\nplay-domino 0 2\nquit\n");
    ASSERT_TRUE(WaitForLine(host, "# deal 1"));
    Peer& eye = Start("eye", "guest\nuse-domino2\nwatch hoster\nplay-domino 3 1\nchat recorded\nquit\n");
    ASSERT_TRUE(Passes(host));
    ASSERT_TRUE(Passes(joiner));
    ASSERT_TRUE(Passes(eye));
    road::ExpectSameDeals(host, joiner, 20);
    road::ExpectSameDeals(host, eye, 10);
    ExpectOnePointADeal(host);
    ExpectOnePointADeal(joiner);
}

// The deal-end scores a side recorded ("scores a b" in the host's numbering) after its output's
// `skip`-th line `from` (all of them for an empty `from`).
std::vector<std::string> DominoScoresAfter(const Peer& p, const std::string& from = {}, int skip = 0) {
    std::vector<std::string> scores;
    static const QRegularExpression re("^record \\d+ 998 (scores .*)$");
    bool on = from.empty();
    for (const QString& line : QString::fromUtf8(p.out).split('\n')) {
        if (!on && line.toStdString() == from && skip-- <= 0) on = true;
        const QRegularExpressionMatch m = re.match(line);
        if (on && m.hasMatch()) scores.push_back(m.captured(1).toStdString());
    }
    return scores;
}

// He leaves the match once two deals are over and joins again: the host seats him back (the
// seat's own user, without a question) with the match's score, and every deal-end score of his
// from there on is the host's.
TEST_F(DominoRoad, APlayerWhoLeavesMidMatchAndComesBackHasTheMatchScore) {
    stepMs = 60000;
    peerMs = 100000;
    Peer& host = Start("host", DominoLogin("hoster") +
                                   "use-domino2\ncreate CDo2\nseat-when-asked joiner\nplay-domino 0 1\nquit\n");
    Peer& joiner = Start("joiner", DominoLogin("joiner") + "use-domino2\njoin hoster\nplay-domino 2 2\nleave\n"
                                                           "join hoster\nplay-domino 4 2\nchat recorded\nquit\n");
    ASSERT_TRUE(AllPass());
    EXPECT_TRUE(host.Printed("# box: joiner has left the game")) << host.out.constData();
    const std::vector<std::string> hosts = DominoScoresAfter(host);
    const std::vector<std::string> his = DominoScoresAfter(joiner, "ok join hoster", 1);
    ASSERT_FALSE(his.empty()) << joiner.out.constData();
    EXPECT_NE(std::search(hosts.begin(), hosts.end(), his.begin(), his.end()), hosts.end())
        << "his scores since he came back are no run of the host's:\n" << joiner.out.constData();
    // He came back with two deals scored at least: his first score after it counts them.
    int sum = 0;
    for (const QString& n : QString::fromStdString(his.front()).mid(7).split(' '))
        sum += n.toInt();
    EXPECT_GE(sum, 3) << his.front();
}

TEST_F(DominoRoad, AHostWhoLeavesMidDealLeavesItToThePlayerAgainstTheComputerAndTheWatcherStays) {
    stepMs = 60000;
    peerMs = 100000;
    Peer& host = Start("host", DominoLogin("hoster") +
                                   "use-domino2\ncreate CDo2\nseat-when-asked joiner\nplay-domino -4 1\n"
                                   "expect-watcher Guest1\nplay-domino -9 1\nleave\nquit\n");
    // Two deals at least, and on until the watcher has seen two end.
    Peer& joiner = Start("joiner", DominoLogin("joiner") +
                                       "use-domino2\njoin hoster\nplay-domino 2 2\nplay-domino 0 2\nquit\n");
    ASSERT_TRUE(WaitForLine(host, "# deal 1"));
    Peer& eye = Start("eye", "guest\nuse-domino2\nwatch hoster\nplay-domino 2 1\nchat recorded\nquit\n");
    ASSERT_TRUE(Passes(host));
    ASSERT_TRUE(Passes(joiner));
    ASSERT_TRUE(Passes(eye));
    EXPECT_TRUE(joiner.Printed("# box: hoster has left the game")) << joiner.out.constData();
    road::ExpectSameDeals(host, joiner, 4);
    // The new host numbers the seats from its own: the watcher's view of them may turn round.
    road::ExpectSameDeals(joiner, eye, 8, kDominoAnyFrame);
    // The deal after the hand-over was played through against the computer, and watched.
    const road::DealRecords played = road::SeenDeals(joiner), watched = road::SeenDeals(eye);
    ASSERT_TRUE(played.count(2)) << joiner.out.constData();
    EXPECT_TRUE(played.at(2).count(999)) << joiner.out.constData();
    EXPECT_TRUE(watched.count(2)) << eye.out.constData();
}

// On his own turn while a tile fits, before his lay: a draw and a pass. Sent right after the
// player's own lay, on the other seat's turn: that seat's lay and draw (legal
// for it), his own draw just before it is due, lays of no tile, at no end or with long fields, tiles outside
// the set, the host's letters, broken states and an unknown letter. Each has the fields its letter takes: the
// server closes a connection whose input it cannot read as messages.
const char kDominoHostileTwo[] = "after-lead ~$|k|*\n"
                                 "after-lead ~$|m\n"
                                 "after-lead $|k|!\n"
                                 "after-lead $|l|*\n"
                                 "after-lead $|k|*\n"
                                 "after-lead $|m\n"
                                 "after-lead $|l|99|1\n"
                                 "after-lead $|l|0|3\n"
                                 "after-lead $|l|x|1\n"
                                 "after-lead $|l|-1|2\n"
                                 "after-lead $|l|0000000000000000000001|1\n"
                                 "after-lead $|k|9|9\n"
                                 "after-lead $|k|6|x\n"
                                 "after-lead $|k|12345678901234567890|0\n"
                                 "after-lead $|b|1\n"
                                 "after-lead $|c|0011223344556600112233445\n"
                                 "after-lead $|j|1?2?3?4?\n"
                                 "after-lead $|o|0|2?hoster?joiner?0?0?0?0?0?0?\n"
                                 "after-lead $|*|a|1\n"
                                 "after-lead $|s|1\n"
                                 "after-lead $|w|1\n";

// He leaves in the middle of his own turn once two deals are over: the host's computer plays it on,
// and a watcher who came at the end of the first deal (the host holds its box for him) follows the
// table to the end as well.
TEST_F(DominoRoad, AHostilePlayersMovesOutOfTurnOutOfRangeAndHostLettersChangeNothing) {
    stepMs = 60000;
    peerMs = 100000;
    Peer& host =
        Start("host", DominoLogin("hoster") +
                          "use-domino2-holder\ncreate CDo2\nseat-when-asked joiner\nplay-domino 0 1\nquit\n");
    Peer& joiner =
        Start("joiner", DominoLogin("joiner") + "use-domino2\njoin hoster\nexpect-watcher Guest1\n" +
                            kDominoHostileTwo + "end-mid-turn\nplay-domino 2 2\nleave\nquit\n");
    ASSERT_TRUE(WaitForLine(host, "# deal 1"));
    Peer& eye = Start("eye", "guest\nuse-domino2\nwatch hoster\nplay-domino 4 1\nchat recorded\nquit\n");
    ASSERT_TRUE(WaitForLine(host, "# holding the deal-end box"));
    Peer& late = Start("late", "guest\nuse-domino2\nwatch hoster\nplay-domino 3 1\nquit\n");
    ASSERT_TRUE(Passes(host));
    ASSERT_TRUE(Passes(joiner));
    ASSERT_TRUE(Passes(eye));
    ASSERT_TRUE(Passes(late));
    EXPECT_FALSE(joiner.Lines("# hostile messages ").empty()) << joiner.out.constData();
    EXPECT_FALSE(joiner.Lines("# hostile draw before its turn").empty()) << joiner.out.constData();
    EXPECT_TRUE(joiner.Printed("# stopped in the middle of his own turn")) << joiner.out.constData();
    EXPECT_TRUE(host.Printed("# box: joiner has left the game")) << host.out.constData();
    EXPECT_TRUE(host.Printed("# a watcher came while the deal-end box was held")) << host.out.constData();
    road::ExpectSameDeals(host, joiner, 10);
    road::ExpectSameDeals(host, eye, 5);
    road::ExpectSameDeals(host, late, 5);
    ExpectOnePointADeal(host);
    // The host and the watcher refused the same, for the same reasons.
    const std::vector<std::string> atHost = DominoRefusals(dir.filePath("host.log"));
    EXPECT_EQ(DominoRefusals(dir.filePath("eye.log")), atHost);
    for (const char* why : {"lay refused: seat 2 out of turn", "draw refused: seat 2 out of turn",
                            "draw refused: seat 2 has a tile that fits", "pass refused: seat 2 can lay or draw",
                            "pass refused: seat 2 out of turn", "tile index out of range: 99",
                            "end out of range: 3", "tile out of range: 9 9"})
        EXPECT_TRUE(DominoHas(atHost, why)) << why;
}

// A lay of his own that his own game never made: the table took it, and his game waits for ever.
// The host's clock of his seat runs out instead: it plays his time-out moves through the server's
// order and at the third takes his seat, and its computer plays on; the watcher follows all of it.
TEST_F(DominoRoad, AForgedLayRunsOutOnTheHostsClockAndTheComputerTakesTheSeat) {
    stepMs = 90000;
    peerMs = 110000;
    Peer& host = Start("host", DominoLogin("hoster") + "use-domino2-quick\ncreate CDo2\nseat-when-asked joiner\n"
                                                       "play-domino 0 1\nquit\n");
    Peer& joiner =
        Start("joiner", DominoLogin("joiner") + "use-domino2-forger\njoin hoster\nexpect-watcher Guest1\n"
                                                "play-domino -4 2\nexpect-lobby\nquit\n");
    ASSERT_TRUE(WaitForLine(host, "# deal 1"));
    Peer& eye = Start("eye", "guest\nuse-domino2\nwatch hoster\nplay-domino 3 1\nchat recorded\nquit\n");
    ASSERT_TRUE(Passes(joiner));
    ASSERT_TRUE(Passes(host));
    ASSERT_TRUE(Passes(eye));
    EXPECT_TRUE(joiner.Printed("# forged a lay")) << joiner.out.constData();
    road::ExpectSameDeals(host, eye, 10);
    const QByteArray logged = HostLog();
    EXPECT_TRUE(logged.contains("the time of seat 2 ran out (2)"));
    EXPECT_TRUE(logged.contains("seat 2 taken from its person at the last time-out"));
    // Host and watcher refused the same of what came after.
    EXPECT_EQ(DominoRefusals(dir.filePath("eye.log")), DominoRefusals(dir.filePath("host.log")));
}

// His score line and ready (one write) never reach the host, once: the host counts the wait as his
// deal-end box takes it, an expiry moving nothing but the count, and at the third takes his seat;
// its computer plays the next deal.
TEST_F(DominoRoad, AReadyThatNeverComesRunsOutOnTheHostsClockAndTheComputerPlaysTheNextDeal) {
    stepMs = 90000;
    peerMs = 110000;
    Peer& host =
        Start("host", DominoLogin("hoster") + "use-domino2-quick\ncreate CDo2\nseat-when-asked joiner\n"
                                              "play-domino 2 1\nquit\n");
    Peer& joiner = Start("joiner", DominoLogin("joiner") + "use-domino2\njoin hoster\nwithhold X| R|\n"
                                                           "play-domino 1 2\nexpect-lobby\nquit\n");
    ASSERT_TRUE(Passes(joiner));
    ASSERT_TRUE(Passes(host));
    EXPECT_TRUE(joiner.Printed("# withheld: R|")) << joiner.out.constData();
    EXPECT_TRUE(host.Printed("# deal 2")) << host.out.constData();
    ExpectSeatTakenAfter("the ready of seat 2 is late");
}

// The four-player forms: a pass, seat answers and names, dealt tiles and deal starts are the host's;
// on his own turn, holding a tile that fits, a draw and a pass.
const char kDominoHostileFour[] = "after-lead ~$|k|*\n"
                                  "after-lead ~$|m|\n"
                                  "after-lead $|l|*\n"
                                  "after-lead $|k|*\n"
                                  "after-lead $|m|\n"
                                  "after-lead $|l|99|1\n"
                                  "after-lead $|l|0|0\n"
                                  "after-lead $|l|123456789012345|2\n"
                                  "after-lead $|k|1|x\n"
                                  "after-lead $|k|12|3\n"
                                  "after-lead $|s|9|1\n"
                                  "after-lead $|t|7|a|b|c\n"
                                  "after-lead $|c|00\n"
                                  "after-lead $|b|9\n";

TEST_F(DominoRoad, TwoProgramsAtTheKeptFourPlayerTableBesideComputersAgreeOnEveryDeal) {
    stepMs = 60000;
    peerMs = 110000;
    // The first to join hosts the table and plays on until the second has played two deals; the
    // second takes a computer's seat from the next deal on, and sends what a hostile client might
    // once he plays.
    Peer& first = Start("first", DominoLogin("first") + "use-domino4\njoin-kept\nplay-domino 0 1\nquit\n");
    ASSERT_TRUE(WaitForLine(first, "# deal 1"));
    Peer& second = Start("second", DominoLogin("second") + "use-domino4\njoin-kept\n" + kDominoHostileFour +
                                       "play-domino 2 2\nexpect-seat 4 first\nchat recorded\nquit\n");
    ASSERT_TRUE(Passes(first));
    ASSERT_TRUE(Passes(second));
    EXPECT_FALSE(second.Lines("# hostile messages ").empty()) << second.out.constData();
    EXPECT_TRUE(second.Printed("# box: " + std::string("Please wait for the next deal")))
        << second.out.constData();
    // He joined in the middle of a match and was told its score: scores and winners agree.
    road::ExpectSameDeals(first, second, 20);
    const std::vector<std::string> atHost = DominoRefusals(dir.filePath("first.log"));
    for (const char* why :
         {"lay refused: seat 2 moves for a computer", "draw refused: seat 2 moves for a computer", "has a tile that fits",
          "can lay or draw",
          "pass refused: seat 2 moves for a computer", "tile index out of range: 99"})
        EXPECT_TRUE(DominoHas(atHost, why)) << why;
}


// The player's last tile held back until the host's time-out lay for his seat has come: the server
// puts the host's move first, and everybody, his own client too, takes it and refuses his lay. His
// client ends the deal only then: one deal end, the next deal dealt and played alike everywhere.
TEST_F(DominoRoad, APlayersLastTileThatCrossesTheHostsTimeOutMoveEndsTheDealAlikeAndTheNextGoesOn) {
    stepMs = 90000;
    peerMs = 150000;
    Peer& host = Start("host", DominoLogin("hoster") + "use-domino2-quick\ncreate CDo2\nseat-when-asked joiner\n"
                                                       "play-domino 0 1\nquit\n");
    Peer& joiner = Start("joiner", DominoLogin("joiner") + "use-domino2-late-last\njoin hoster\n"
                                                           "play-domino 2 2\nchat recorded\nquit\n");
    ASSERT_TRUE(WaitForLine(host, "# deal 1"));
    Peer& eye = Start("eye", "guest\nuse-domino2\nwatch hoster\nplay-domino 0 1\nquit\n");
    ASSERT_TRUE(Passes(joiner));
    ASSERT_TRUE(Passes(host));
    ASSERT_TRUE(Passes(eye));
    EXPECT_TRUE(joiner.Printed("# holding the own last tile")) << joiner.out.constData();
    EXPECT_TRUE(joiner.Printed("# let the own last tile go after the host's time-out move")) << joiner.out.constData();
    QFile log(dir.filePath("host.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("the time of seat 2 ran out (1)")) << Tail(dir.filePath("host.log"));
    // His lay came after the host's: refused at the host and at his own client alike.
    for (const char* side : {"host.log", "joiner.log"}) {
        const std::vector<std::string> refused = DominoRefusals(dir.filePath(side));
        EXPECT_TRUE(std::any_of(refused.begin(), refused.end(),
                                [](const std::string& l) { return l.find("lay refused") != std::string::npos; }))
            << side << "\n" << Tail(dir.filePath(side));
    }
    road::ExpectSameDeals(host, joiner, 10);
    road::ExpectSameDeals(host, eye, 5);
}

} // namespace
