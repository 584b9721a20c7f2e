// OKEY across the real server, each client its own process: a host, a seated player, a person who
// takes a computer's seat in the middle of a deal and a watcher agree on every rack slot, pile,
// stack, point and turn after every take and discard, also while the watcher keeps a deal-end box
// open across the next deal; what a hostile player sends (moves out of turn, for another seat, out
// of range, with fields too long, the host's letters, broken states) changes nothing on any side,
// nor do a host's tiles outside the set, starting seats out of range and a broken watcher state.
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

using OkeyRoad = OnlineRoad;

// A record seen from another seat: the table turned by `k` seats.
std::string OkeyTurned(const std::string& body, int k) {
    QStringList parts = QString::fromStdString(body).split(" | ");
    if (parts.size() != 4) return body;
    QStringList head = parts[0].split(' ');
    if (head.size() > 3 && head[2] == "T" && head[3] != "-")
        head[3] = QString::number((head[3].toInt() + 3 - k) % 4 + 1);
    parts[0] = head.join(' ');
    for (int i = 1; i <= 2; ++i) {
        QStringList seats = parts[i].split('/');
        if (seats.size() != 4) return body;
        QStringList turned;
        for (int s = 0; s < 4; ++s)
            turned << seats[(s + k) % 4].trimmed();
        parts[i] = turned.join(" / ");
    }
    QStringList points = parts[3].split(' ');
    if (points.size() == 5) {
        QStringList turned{"X"};
        for (int s = 0; s < 4; ++s)
            turned << points[1 + (s + k) % 4];
        parts[3] = turned.join(' ');
    }
    return parts.join(" | ").toStdString();
}

// The same table in any seat numbering: the least of its four turns.
std::string OkeyAnyFrame(const std::string& body) {
    std::string least = OkeyTurned(body, 0);
    for (int k = 1; k < 4; ++k)
        least = std::min(least, OkeyTurned(body, k));
    return least;
}

const road::RecordFrame kOkeyAnyFrame = OkeyAnyFrame;

// Every state a side saw holds 14 tiles in each rack but one of 15 at most (56 or 57 in all), and
// the stacks of a deal only shrink as its moves go on.
void OkeyExpectWholeDeals(const Peer& p) {
    for (const auto& [deal, states] : road::SeenDeals(p)) {
        int stacked = 1000;
        for (const auto& [moves, seen] : states) {
            const QStringList parts = QString::fromStdString(seen).split(" | ");
            ASSERT_EQ(parts.size(), 4) << seen;
            const QStringList racks = parts[1].split('/');
            ASSERT_EQ(racks.size(), 4) << seen;
            int held = 0, full = 0;
            for (const QString& r : racks) {
                const int n = static_cast<int>(r.split(' ', Qt::SkipEmptyParts).size());
                EXPECT_TRUE(n == 14 || n == 15)
                    << p.name << " deal " << deal << " move " << moves << ": " << seen;
                held += n;
                full += n == 15;
            }
            EXPECT_LE(full, 1) << p.name << " deal " << deal << " move " << moves << ": " << seen;
            EXPECT_TRUE(held == 56 || held == 57) << p.name << " deal " << deal << " move " << moves;
            const QStringList stacks =
                parts[0].mid(parts[0].indexOf(" S ") + 3).split(' ', Qt::SkipEmptyParts);
            int left = 0;
            for (const QString& n : stacks)
                left += n.toInt();
            EXPECT_LE(left, stacked) << p.name << " deal " << deal << " move " << moves << ": " << seen;
            stacked = left;
        }
    }
}

// What a side reported of the game messages it received, in order.
std::vector<std::string> OkeyReports(const QString& log) {
    QFile f(log);
    std::vector<std::string> lines;
    if (!f.open(QIODevice::ReadOnly)) return lines;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("[okey] ")) lines.push_back(line.toStdString());
    return lines;
}

// What a side refused of them.
std::vector<std::string> OkeyRefusals(const QString& log) {
    std::vector<std::string> lines;
    for (const std::string& line : OkeyReports(log))
        if (line.find(" refused: ") != std::string::npos || line.find("out of range") != std::string::npos)
            lines.push_back(line);
    return lines;
}

bool OkeyHas(const std::vector<std::string>& lines, const std::string& text) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

std::string OkeyLogin(const std::string& who) {
    return "register " + who + " pw" + who + " " + who + "@mail.com\nlogin " + who + " pw" + who + "\n";
}

TEST_F(OkeyRoad, HostPlayerLateSeatTakerAndWatcherAgreeOnEveryMoveAcrossAHeldDealEndBox) {
    stepMs = 110000;
    peerMs = 150000;
    // Host and player play on until the watcher has seen three deals end; the third person takes
    // the first computer's seat (host seat 3) once the first deal is over, in the middle of the
    // second, while the player's moves are on their way, and the first deal's points with it.
    Peer& host = Start("host", OkeyLogin("hoster") +
                                   "use-okey\ncreate OKEY\nseat-when-asked joiner\nplay-okey 0 1\nquit\n");
    Peer& joiner = Start("joiner", OkeyLogin("joiner") + "use-okey\njoin hoster\nplay-okey 0 2\nquit\n");
    ASSERT_TRUE(WaitForLine(host, "# deal 1"));
    Peer& eye = Start("eye", "guest\nuse-okey\nwatch hoster\nafter-lead hold-deal-end-box\nplay-okey 3 1\n"
                             "chat recorded\nquit\n");
    ASSERT_TRUE(WaitForLine(host, "# deal over 1"));
    Peer& taker = Start("taker", OkeyLogin("taker") + "use-okey\njoin hoster\nplay-okey 0 3\nquit\n");
    // Three deals of records are more than a pipe holds: every side is read while they play.
    ASSERT_TRUE(AllPass());
    EXPECT_TRUE(eye.Printed("# held the deal-end box across the next deal")) << eye.out.constData();
    // The host let him have the seat (a box or a question, by his account).
    EXPECT_TRUE(host.out.contains("Would you like to replace the computer ( Computer3 ) with user taker"))
        << host.out.constData();
    // The host gave the seat in the player's turn: the state holds some of his moves that the
    // server passed on to the taker after it, and the taker took those only once (a second time
    // would be refused, or move a rack tile again).
    EXPECT_TRUE(host.out.contains("# seat given in another person's turn")) << host.out.constData();
    EXPECT_FALSE(OkeyHas(OkeyReports(dir.filePath("taker.log")), "refused")) << Tail(dir.filePath("taker.log"));
    road::ExpectSameDeals(host, joiner, 40);
    road::ExpectSameDeals(host, taker, 20);
    // His score sheet went on from the host's: at the third deal's start it holds the deals before
    // he came too, as the host's does.
    const std::vector<std::string> sheets = taker.Lines("# sheet"), hosts = host.Lines("# sheet");
    ASSERT_GE(sheets.size(), 2u) << taker.out.constData();
    EXPECT_NE(sheets.back().find(" / "), std::string::npos) << sheets.back();
    EXPECT_NE(std::find(hosts.begin(), hosts.end(), sheets.back()), hosts.end()) << sheets.back();

    road::ExpectSameDeals(host, eye, 20);
    for (const Peer* p : {&host, &joiner, &taker, &eye})
        OkeyExpectWholeDeals(*p);
}

TEST_F(OkeyRoad, AHostWhoLeavesMidDealLeavesItToThePlayerAgainstTheComputersAndTheWatcherStays) {
    stepMs = 60000;
    peerMs = 100000;
    Peer& host = Start("host", OkeyLogin("hoster") +
                                   "use-okey\ncreate OKEY\nseat-when-asked joiner\nexpect-watcher Guest1\n"
                                   "play-okey -12 1\nleave\nquit\n");
    Peer& joiner = Start("joiner", OkeyLogin("joiner") + "use-okey\njoin hoster\nplay-okey 0 2\nquit\n");
    ASSERT_TRUE(WaitForLine(host, "ok seat-when-asked joiner"));
    Peer& eye = Start("eye", "guest\nuse-okey\nwatch hoster\nplay-okey 2 1\nchat recorded\nquit\n");
    ASSERT_TRUE(Passes(host));
    ASSERT_TRUE(Passes(joiner));
    ASSERT_TRUE(Passes(eye));
    EXPECT_TRUE(joiner.Printed("# box: hoster has left the game")) << joiner.out.constData();
    road::ExpectSameDeals(host, joiner, 6);
    // The new host numbers the seats from its own: the watcher's view of them turns round.
    road::ExpectSameDeals(joiner, eye, 20, kOkeyAnyFrame);
    // The deal after the hand-over was dealt by the player and watched.
    const road::DealRecords played = road::SeenDeals(joiner), watched = road::SeenDeals(eye);
    EXPECT_TRUE(played.count(2)) << joiner.out.constData();
    EXPECT_TRUE(watched.count(2)) << eye.out.constData();
    for (const Peer* p : {&host, &joiner, &eye})
        OkeyExpectWholeDeals(*p);
}

// Sent while the seat before the player is on turn, racing its take and discard through the server: his
// own take, three times, takes from every other stack and into taken slots, a discard. Sent right
// after the player's own discard, on another seat's turn: that seat's take, discard and
// rack move (legal for it), a SHOW and a finish out of turn, sources, slots, seats and types out of
// range, fields too long (their rest would read as the next field), the host's letters with tile
// codes outside the set, broken states and a letter nobody reads. Each has the fields its letter
// takes: the server closes a connection whose input it cannot read as messages.
const char kOkeyHostile[] = "after-lead ~$|l|every\n"
                            "after-lead ~$|k|0\n"
                            "after-lead $|l|*\n"
                            "after-lead $|k|*\n"
                            "after-lead $|m|*\n"
                            "after-lead $|j|0\n"
                            "after-lead $|o|0|1\n"
                            "after-lead $|l|11|0\n"
                            "after-lead $|l|-1|0\n"
                            "after-lead $|l|0|117\n"
                            "after-lead $|l|0|200\n"
                            "after-lead $|l|x|y\n"
                            "after-lead $|k|99\n"
                            "after-lead $|k|00000000000000000001\n"
                            "after-lead $|m|0|1|9\n"
                            "after-lead $|m|0|116|0\n"
                            "after-lead $|o|0|7\n"
                            "after-lead $|a|joiner\n"
                            "after-lead $|b|2\n"
                            "after-lead $|c|999\n"
                            "after-lead $|p|1600\n"
                            "after-lead $|*|a|1\n"
                            "after-lead $|q|2|1?2?3?\n"
                            "after-lead $|z|1|9?9?9?\n"
                            "after-lead $|w|3|joiner\n"
                            "after-lead $|s|1|1\n"
                            "after-lead $|y\n";

// From a host that sends what it should not once the deal is dealt: a tile outside the set, a
// further tile, starting seats out of range and a broken watcher state.
const char kOkeyHostileHost[] = "after-lead $|c|999\n"
                                "after-lead $|c|101\n"
                                "after-lead $|b|9\n"
                                "after-lead $|*|a|0\n"
                                "after-lead $|p|77\n"
                                "after-lead $|z|1|9?9?9?\n";

TEST_F(OkeyRoad, AHostilePlayersMovesOutOfTurnOutOfRangeAndHostLettersChangeNothing) {
    stepMs = 60000;
    peerMs = 100000;
    Peer& host = Start("host", OkeyLogin("hoster") +
                                   "use-okey\ncreate OKEY\nseat-when-asked joiner\nexpect-watcher Guest1\n" +
                                   kOkeyHostileHost + "play-okey 0 1\nquit\n");
    Peer& joiner = Start("joiner", OkeyLogin("joiner") + "use-okey\njoin hoster\nexpect-watcher Guest1\n" +
                                       kOkeyHostile + "play-okey 0 2\nquit\n");
    ASSERT_TRUE(WaitForLine(host, "ok seat-when-asked joiner"));
    Peer& eye = Start("eye", "guest\nuse-okey\nwatch hoster\nplay-okey 1 1\nquit\n");
    // A second watcher comes in the middle of the first deal, between the seats' moves; the table
    // plays on until he has seen a deal end.
    ASSERT_TRUE(WaitForLine(host, "# hostile messages 6"));
    Peer& late = Start("late", "guest\nuse-okey\nwatch hoster\nplay-okey 1 1\nchat recorded\nquit\n");
    ASSERT_TRUE(Passes(host));
    ASSERT_TRUE(Passes(joiner));
    ASSERT_TRUE(Passes(eye));
    ASSERT_TRUE(Passes(late));
    road::ExpectSameDeals(host, late, 5);
    EXPECT_FALSE(joiner.Lines("# hostile messages ").empty()) << joiner.out.constData();
    EXPECT_FALSE(joiner.Lines("# hostile early messages ").empty()) << joiner.out.constData();
    EXPECT_FALSE(host.Lines("# hostile messages ").empty()) << host.out.constData();
    road::ExpectSameDeals(host, joiner, 20);
    road::ExpectSameDeals(host, eye, 10);
    for (const Peer* p : {&host, &joiner, &eye})
        OkeyExpectWholeDeals(*p);
    // The host and the watcher refused the same of the player's, for the same reasons; the player
    // and the watcher refused the host's tiles and starting seats, the watcher its broken state.
    const std::vector<std::string> atHost = OkeyRefusals(dir.filePath("host.log"));
    const std::vector<std::string> atJoiner = OkeyRefusals(dir.filePath("joiner.log"));
    std::vector<std::string> atEye = OkeyRefusals(dir.filePath("eye.log")), ofPlayer;
    for (const std::string& line : atEye)
        if (line.find("dealt tile") == std::string::npos && line.find("starting seat") == std::string::npos &&
            line.find("watcher state") == std::string::npos)
            ofPlayer.push_back(line);
    EXPECT_EQ(ofPlayer, atHost);
    for (const char* why : {"dealt tile out of range: 999", "starting seat out of range: 9"})
        EXPECT_TRUE(OkeyHas(atJoiner, why)) << why << "\n" << Tail(dir.filePath("joiner.log"));
    for (const char* why :
         {"dealt tile out of range: 77", "starting seat out of range: 0", "watcher state refused"})
        EXPECT_TRUE(OkeyHas(atEye, why)) << why << "\n" << Tail(dir.filePath("eye.log"));
    for (const char* why :
         {"take refused: seat 2 moves for a computer", "discard refused: seat 2 moves for a computer",
          "SHOW refused: seat 2 moves for a computer", "finish refused: seat 2 moves for a computer",
          "source out of range: 11", "source out of range: -1", "slot out of range: 117",
          "finish type out of range: 7"})
        EXPECT_TRUE(OkeyHas(atHost, why)) << why << "\n" << Tail(dir.filePath("host.log"));
}

// A player's take of his own that his own game never made: the table took it, and his game waits
// for ever. The host's clock of his seat runs out instead: it plays his time-out discard through the
// server's order, at his next turn his time-out take, and at the third time-out, in the middle of
// that turn, takes his seat; its computer plays the turn on. A watcher who comes at the first deal's
// end and one there from the start follow all of it.
TEST_F(OkeyRoad, AForgedTakeRunsOutOnTheHostsClockWhichPlaysTheSeatThenTakesItMidTurn) {
    stepMs = 90000;
    peerMs = 150000;
    Peer& host = Start("host", OkeyLogin("hoster") + "use-okey-quick\ncreate OKEY\nseat-when-asked joiner\n"
                                                     "expect-watcher Guest1\nplay-okey 0 1\nquit\n");
    Peer& joiner = Start("joiner", OkeyLogin("joiner") + "use-okey-forger\njoin hoster\nexpect-watcher Guest1\n"
                                                         "play-okey -6 2\nexpect-lobby\nquit\n");
    ASSERT_TRUE(WaitForLine(host, "ok seat-when-asked joiner"));
    Peer& eye = Start("eye", "guest\nuse-okey\nwatch hoster\nplay-okey 1 1\nquit\n");
    ASSERT_TRUE(WaitForLine(host, "# deal over 1"));
    // The table plays on until the watcher who came at the deal's end has seen the next one end.
    Peer& late = Start("late", "guest\nuse-okey\nwatch hoster\nplay-okey 1 1\nchat recorded\nquit\n");
    ASSERT_TRUE(Passes(joiner));
    ASSERT_TRUE(Passes(host));
    ASSERT_TRUE(Passes(eye));
    ASSERT_TRUE(Passes(late));
    EXPECT_TRUE(joiner.Printed("# forged a take")) << joiner.out.constData();
    const QByteArray logged = HostLog();
    EXPECT_TRUE(logged.contains("the time of seat 2 ran out (1)")) << Tail(dir.filePath("host.log"));
    EXPECT_TRUE(logged.contains("the time of seat 2 ran out (2)")) << Tail(dir.filePath("host.log"));
    EXPECT_TRUE(logged.contains("seat 2 taken from its person at the last time-out"));
    // Nobody refused a time-out move of the host's: each came where the seat's turn stood.
    for (const char* side : {"host.log", "eye.log", "late.log"})
        for (const char* why : {"time-out take refused", "time-out discard refused"})
            EXPECT_FALSE(OkeyHas(OkeyReports(dir.filePath(side)), why)) << side << ": " << why;
    // Up to his forged take the player saw what the host saw; after it he recorded nothing.
    road::ExpectSameDeals(host, joiner, 4);
    road::ExpectSameDeals(host, eye, 20);
    road::ExpectSameDeals(host, late, 5);
    for (const Peer* p : {&host, &joiner, &eye, &late})
        OkeyExpectWholeDeals(*p);
}


// A player's finish held back until the host's time-out discard for his seat has come: the server
// puts the host's move first, so everybody takes it and refuses the finish, and so does his own
// client, which ends the deal only once the server's copy of its finish comes back. The deal goes
// on to its end, the host's, the player's and the watcher's records the same.
TEST_F(OkeyRoad, APlayersFinishThatCrossesTheHostsTimeOutMoveIsRefusedAlikeAndTheDealGoesOn) {
    stepMs = 90000;
    peerMs = 150000;
    Peer& host = Start("host", OkeyLogin("hoster") + "use-okey-pairs\ncreate OKEY\nseat-when-asked joiner\n"
                                                     "expect-watcher Guest1\nplay-okey 0 1\nquit\n");
    Peer& joiner = Start("joiner", OkeyLogin("joiner") + "use-okey-late-finisher\njoin hoster\n"
                                                         "expect-watcher Guest1\nplay-okey 1 2\nquit\n");
    ASSERT_TRUE(WaitForLine(host, "ok seat-when-asked joiner"));
    Peer& eye = Start("eye", "guest\nuse-okey\nwatch hoster\nplay-okey 1 1\nchat recorded\nquit\n");
    ASSERT_TRUE(Passes(joiner));
    ASSERT_TRUE(Passes(eye));
    ASSERT_TRUE(Passes(host));
    ASSERT_FALSE(joiner.Lines("# holding the own finish").empty()) << joiner.out.constData();
    EXPECT_TRUE(joiner.Printed("# let the own finish go after the host's time-out move")) << joiner.out.constData();
    EXPECT_TRUE(OkeyHas(OkeyReports(dir.filePath("host.log")), "the time of seat 2 ran out (1)"))
        << Tail(dir.filePath("host.log"));
    EXPECT_TRUE(OkeyHas(OkeyReports(dir.filePath("joiner.log")), "time-out move for this seat before"))
        << Tail(dir.filePath("joiner.log"));
    // The finish was refused at every side, the host's time-out move nowhere.
    for (const char* side : {"host.log", "joiner.log", "eye.log"}) {
        const std::vector<std::string> refused = OkeyRefusals(dir.filePath(side));
        EXPECT_TRUE(OkeyHas(refused, "finish refused")) << side << "\n" << Tail(dir.filePath(side));
        EXPECT_FALSE(OkeyHas(refused, "time-out discard refused")) << side;
    }
    road::ExpectSameDeals(host, joiner, 10);
    road::ExpectSameDeals(host, eye, 10);
    for (const Peer* p : {&host, &joiner, &eye})
        OkeyExpectWholeDeals(*p);
}

} // namespace
