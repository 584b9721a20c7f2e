// Backgammon across the real server, each client its own process: host and guest play a game of each
// variant and agree on the board after every roll, with a watcher who comes in the middle of it; a
// person takes the computer's seat in a running match, leaves and comes back with its score; a
// guest whose own roll crosses the host's time-out roll follows the host's table; a host who leaves
// hands the game to the guest, who plays it out against the computer; a hostile guest's moves and
// rolls out of turn, for the other seat or malformed change nothing on any side.
#include <QFile>
#include <QRegularExpression>
#include <QString>

#include <map>
#include <vector>

#include "online_e2e/RoadFixture.h"

namespace {

using road::OnlineRoad;
using road::Peer;

using TablaRoad = OnlineRoad;

struct TablaVariant {
    const char* use;  // the peer's use-NAME
    const char* code; // the create code
};
const TablaVariant kTablaVariants[] = {
    {"tabla", "Ba1"}, {"tabla-tapa", "Ba2"}, {"tabla-gulbara", "Ba3"}, {"tabla31", "Ba31"}};

// "record GAME ROLLS board" by (game, rolls); ROLLS 999 is the end of the game. A side that came
// to a running match counts its games from its first: `shift` games fewer than the host.
std::map<std::pair<int, int>, std::string> TablaBoards(const Peer& p, int shift = 0) {
    std::map<std::pair<int, int>, std::string> boards;
    static const QRegularExpression re("^record (\\d+) (\\d+)(.*)$");
    for (const std::string& line : p.Records()) {
        const QRegularExpressionMatch m = re.match(QString::fromStdString(line));
        if (m.hasMatch())
            boards[{m.captured(1).toInt() + shift, m.captured(2).toInt()}] = m.captured(3).toStdString();
    }
    return boards;
}

// The board at the end of game `game`.
std::string TablaEnd(const Peer& p, int game = 1, int shift = 0) {
    const auto boards = TablaBoards(p, shift);
    const auto it = boards.find(std::make_pair(game, 999));
    return it == boards.end() ? std::string() : it->second;
}

// Every board both saw is the same; at least `least` of them were seen by both.
void ExpectSameBoards(const Peer& host, const Peer& other, std::size_t least, int shift = 0) {
    const auto a = TablaBoards(host), b = TablaBoards(other, shift);
    std::size_t common = 0;
    for (const auto& [key, board] : b) {
        const auto it = a.find(key);
        if (it == a.end()) continue;
        ++common;
        EXPECT_EQ(it->second, board) << other.name << " game " << key.first << " after roll " << key.second;
    }
    EXPECT_GE(common, least) << other.name << " printed:\n" << other.out.constData();
    for (const Peer* p : {&host, &other})
        EXPECT_FALSE(p->Printed("# a game began before the last one ended")) << p->name;
}

// The "3 in 1" match's score boxes ("scoring : a - b") a side saw, in the host's numbering.
std::vector<std::string> TablaScoreBoxes(const Peer& p, bool guest) {
    std::vector<std::string> scores;
    static const QRegularExpression re("^# box: .* : (\\d+) - (\\d+)$");
    for (const std::string& line : p.Lines("# box: ")) {
        const QRegularExpressionMatch m = re.match(QString::fromStdString(line));
        if (!m.hasMatch()) continue;
        const QString a = m.captured(guest ? 2 : 1), b = m.captured(guest ? 1 : 2);
        scores.push_back((a + " - " + b).toStdString());
    }
    return scores;
}

std::string TablaLogin(const std::string& who) {
    if (who == "hoster") return "register hoster pw1 host@mail.com\nlogin hoster pw1\n";
    return "register joiner pw2 join@mail.com\nlogin joiner pw2\n";
}

class TablaTables : public TablaRoad, public ::testing::WithParamInterface<int> {};

TEST_P(TablaTables, HostAndGuestAgreeOnEveryRollAndAWatcherComesMidGame) {
    stepMs = 90000;
    peerMs = 110000;
    const TablaVariant& v = kTablaVariants[GetParam()];
    const std::string use = std::string("use-") + v.use + "\n";
    Peer& host =
        Start("host", TablaLogin("hoster") + use + "create " + v.code +
                          "\nseat-when-asked joiner\nplay-tabla 1 1\nexpect-chat Guest1 : recorded\nquit\n");
    Peer& joiner = Start("joiner", TablaLogin("joiner") + use +
                                       "join hoster\nplay-tabla 1 2\nexpect-chat Guest1 : recorded\nquit\n");
    ASSERT_TRUE(WaitForLine(host, "# rolls 5"));
    Peer& eye = Start("eye", "guest\n" + use + "watch hoster\nplay-tabla 1 1\nchat recorded\nquit\n");
    ASSERT_TRUE(Passes(host));
    ASSERT_TRUE(Passes(joiner));
    ASSERT_TRUE(Passes(eye));
    ExpectSameBoards(host, joiner, 10);
    ExpectSameBoards(host, eye, 3);
    // The game's end: the same board at both players (a watcher may see the next game first).
    EXPECT_EQ(TablaEnd(joiner), TablaEnd(host));
    EXPECT_FALSE(TablaEnd(host).empty());
}

std::string TablaVariantName(const ::testing::TestParamInfo<int>& i) {
    static const char* const kNames[] = {"Classic", "Tapa", "Gulbara", "ThreeInOne"};
    return kNames[i.param];
}

INSTANTIATE_TEST_SUITE_P(Variants, TablaTables, ::testing::Values(0, 1, 2, 3), TablaVariantName);

// At the second game of a "3 in 1" match against the computer a person takes its seat, leaves
// and comes back: each time the host's table for him holds the match's score, which his boards and
// his score box at the game's end show as the host's do.
TEST_F(TablaRoad, APersonTakesTheComputersSeatMidMatchLeavesAndComesBackWithTheMatchScore) {
    stepMs = 90000;
    peerMs = 110000;
    Peer& host = Start("host", TablaLogin("hoster") +
                                   "use-tabla31\ncreate Ba31\nseat-when-asked Computer\nplay-tabla 1 1\n"
                                   "play-tabla -3 1\nplay-tabla 2 1\nexpect-chat joiner : recorded\nquit\n");
    ASSERT_TRUE(WaitForLine(host, "ok play-tabla -3 1"));
    Peer& joiner = Start("joiner", TablaLogin("joiner") +
                                       "use-tabla31\njoin hoster\nplay-tabla -8 2\nleave\njoin hoster\n"
                                       "play-tabla 1 2\nchat recorded\nquit\n");
    ASSERT_TRUE(AllPass());
    // He saw no game end before the host's second: his first game is its second.
    ExpectSameBoards(host, joiner, 5, 1);
    EXPECT_EQ(TablaEnd(joiner, 2, 1), TablaEnd(host, 2));
    EXPECT_FALSE(TablaEnd(host, 2).empty());
    // The first game's points stand in his boards from the first on.
    const auto his = TablaBoards(joiner, 1);
    ASSERT_FALSE(his.empty()) << joiner.out.constData();
    EXPECT_EQ(his.begin()->second.find(" | match 0 0"), std::string::npos) << his.begin()->second;
    const std::vector<std::string> hosts = TablaScoreBoxes(host, false);
    ASSERT_EQ(hosts.size(), 2u) << host.out.constData();
    EXPECT_EQ(TablaScoreBoxes(joiner, true), std::vector<std::string>{hosts[1]}) << joiner.out.constData();
}

TEST_F(TablaRoad, AHostWhoLeavesLeavesTheGameToTheGuestAgainstTheComputer) {
    stepMs = 90000;
    peerMs = 110000;
    Peer& host =
        Start("host", TablaLogin("hoster") +
                          "use-tabla\ncreate Ba1\nseat-when-asked joiner\nplay-tabla -8 1\nleave\nquit\n");
    Peer& joiner = Start("joiner", TablaLogin("joiner") + "use-tabla\njoin hoster\nplay-tabla 1 2\nquit\n");
    ASSERT_TRUE(Passes(host));
    ASSERT_TRUE(Passes(joiner));
    EXPECT_TRUE(joiner.Printed("# box: hoster has left the game")) << joiner.out.constData();
    EXPECT_FALSE(TablaEnd(joiner).empty());
    ExpectSameBoards(host, joiner, 5);
}

TEST_F(TablaRoad, AHostileGuestsMovesAndRollsChangeNothing) {
    stepMs = 90000;
    peerMs = 110000;
    // Sent once the guest's own roll is over, on the host's turn: moves out of turn, a move of the
    // receiver's own checker, fields out of range or malformed, the host's letters.
    const std::string hostile = "after-lead $|l|29|5|4|0|0\n"
                                "after-lead $|l|3|0|1|0|0\n"
                                "after-lead $|l|29|5|40|0|0\n"
                                "after-lead $|l|29|x|4|0|0\n"
                                "after-lead $|l|29|5|4|9|0\n"
                                "after-lead $|k|29|5|4|0|0\n"
                                "after-lead $|o|35\n"
                                "after-lead $|b|1\n"
                                "after-lead $|c|0?0?0\n"
                                "after-lead $|d|1|0?0\n";
    // Once the watcher is there, on the host's turn: a roll, and a move of the host's checker written
    // as the guest's own, which the watcher could take for the host's but for its sender.
    const std::string outOfTurn = "after-lead $|p|12\nafter-lead $|l|*\n";
    Peer& host =
        Start("host", TablaLogin("hoster") + "use-tabla\ncreate Ba1\nseat-when-asked joiner\n"
                                             "play-tabla 1 1\nexpect-chat Guest1 : recorded\nquit\n");
    Peer& joiner = Start("joiner", TablaLogin("joiner") + "use-tabla\njoin hoster\n" + hostile +
                                       "play-tabla -10 2\nsend-game $|p|-1\nsend-game $|p|99\n" +
                                       "expect-watcher Guest1\n" + outOfTurn + hostile +
                                       "play-tabla 1 2\nexpect-chat Guest1 : recorded\nquit\n");
    ASSERT_TRUE(WaitForLine(host, "# rolls 5"));
    Peer& eye = Start("eye", "guest\nuse-tabla\nwatch hoster\nplay-tabla 1 1\nchat recorded\nquit\n");
    ASSERT_TRUE(Passes(host));
    ASSERT_TRUE(Passes(joiner));
    ASSERT_TRUE(Passes(eye));
    ExpectSameBoards(host, joiner, 10);
    ExpectSameBoards(host, eye, 3);
    EXPECT_EQ(TablaEnd(joiner), TablaEnd(host));
    // The host refused them; the watcher never heard the guest but through the host.
    const QByteArray logged = HostLog();
    EXPECT_TRUE(logged.contains("Hvarliane na zarovete predi da e svarshil Player1"));
    EXPECT_TRUE(logged.contains("Tabla - move refused: player 1 is still on turn"));
    QFile eyeLog(dir.filePath("eye.log"));
    ASSERT_TRUE(eyeLog.open(QIODevice::ReadOnly));
    EXPECT_FALSE(eyeLog.readAll().contains("Tabla - "));
}

// The hostile run: among his ordinary moves, the guest sends moves for the other seat, out
// of turn, repeated, illegal and malformed, and an early roll, then leaves in the middle of his own
// roll; one watcher comes before the first roll, one mid-game. The host refuses them all, the
// watchers hear nothing but the host's, every record agrees, and the host's computer plays the
// guest's dice on to the game's end.
TEST_F(TablaRoad, AHostileGuestWhoLeavesMidRollStopsNothingAndEveryWatcherFollows) {
    stepMs = 90000;
    peerMs = 110000;
    // Sent on the host's turn, right after the guest's first roll: each a row of the run.
    const std::vector<std::string> hostile = {
        "$|l|29|5|4|0|0",  // the host's checker, as the host's frame would have it
        "$|l|3|0|1|0|0",   // the receiver's own checker: the server drops it
        "$|l|*",           // a host's checker one pip on, written as the guest's own
        "$|l|*",           // the same again
        "$|p|12",          // an early roll, on the host's turn
        "$|p|12",          // and again
        "$|l|16|0|23|0|0", // a checker to a place it may not go
        "$|l|29|5|40|0|0", // a point out of range
        "$|l|29|x|4|0|0",  // no number
        "$|k|29|5|4|0|0",  // the host's letters
        "$|o|35",
        "$|r|20|5|3|0|0",
        "$|u|3",
        "$|w|1",
        "$|b|1",
    };
    std::string lines;
    for (const std::string& h : hostile) lines += "after-lead " + h + "\n";
    Peer& host = Start("host", TablaLogin("hoster") + "use-tabla\ncreate Ba1\nseat-when-asked joiner\n"
                                                      "play-tabla 1 1\nexpect-chat Guest1 : recorded\n"
                                                      "expect-chat Guest2 : recorded\nquit\n");
    Peer& first = Start("first", "guest\nuse-tabla\nwatch hoster\nplay-tabla 1 1\nchat recorded\nquit\n");
    Peer& joiner = Start("joiner", TablaLogin("joiner") + "use-tabla-leaver\njoin hoster\n" + lines +
                                       "play-tabla -12 2\nleave\nquit\n");
    ASSERT_TRUE(WaitForLine(host, "# rolls 5"));
    Peer& mid = Start("mid", "guest\nuse-tabla\nwatch hoster\nplay-tabla 1 1\nchat recorded\nquit\n");
    ASSERT_TRUE(Passes(joiner));
    ASSERT_TRUE(Passes(host));
    ASSERT_TRUE(Passes(first));
    ASSERT_TRUE(Passes(mid));
    EXPECT_TRUE(joiner.Printed("# stopped in the middle of a roll"));
    EXPECT_TRUE(host.Printed("# box: joiner has left the game")) << host.out.constData();
    ExpectSameBoards(host, joiner, 5);
    ExpectSameBoards(host, first, 10);
    ExpectSameBoards(host, mid, 3);
    EXPECT_FALSE(TablaEnd(host).empty());
    EXPECT_EQ(TablaEnd(first), TablaEnd(host));
    EXPECT_EQ(TablaEnd(mid), TablaEnd(host));
    const QByteArray logged = HostLog();
    EXPECT_TRUE(logged.contains("Hvarliane na zarovete predi da e svarshil Player1"));
    EXPECT_TRUE(logged.contains("Tabla - move refused: player 1 is still on turn"));
    for (const char* eye : {"first.log", "mid.log"}) {
        QFile f(dir.filePath(eye));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_FALSE(f.readAll().contains("Tabla - ")) << eye << " refused something of the host's";
    }
}

// A guest's roll of his own that his own game never made: the table took it, and his game waits for
// ever. The host's clock of his seat runs out instead: it plays his time-outs through its stream and
// at the third takes his seat, and its computer plays on; the watcher follows all of it.
TEST_F(TablaRoad, AForgedRollRunsOutOnTheHostsClockAndTheComputerTakesTheSeat) {
    stepMs = 90000;
    peerMs = 110000;
    Peer& host = Start("host", TablaLogin("hoster") + "use-tabla-quick\ncreate Ba1\nseat-when-asked joiner\n"
                                                      "play-tabla -16 1\nexpect-chat Guest1 : recorded\nquit\n");
    Peer& eye = Start("eye", "guest\nuse-tabla\nwatch hoster\nplay-tabla -16 1\nchat recorded\nquit\n");
    Peer& joiner = Start("joiner", TablaLogin("joiner") + "use-tabla-forger\njoin hoster\nplay-tabla -4 2\n"
                                                          "expect-lobby\nquit\n");
    ASSERT_TRUE(Passes(joiner));
    ASSERT_TRUE(Passes(host));
    ASSERT_TRUE(Passes(eye));
    EXPECT_TRUE(joiner.Printed("# forged a roll"));
    ExpectSameBoards(host, eye, 10);
    const QByteArray logged = HostLog();
    EXPECT_TRUE(logged.contains("the time of seat 2 ran out (2)"));
    EXPECT_TRUE(logged.contains("seat 2 taken from its person at the last time-out (joiner)"));
}

// The guest's own roll and move cross the host's time-out roll for him (more than its grace late,
// as over a slow line): the host refuses the roll, its table for his seat brings his own back into
// step, and he plays the game out with his seat, seeing what the host sees.
TEST_F(TablaRoad, AGuestsRollAndMoveThatCrossTheHostsTimeOutRollGiveWayToTheHostsTable) {
    stepMs = 90000;
    peerMs = 110000;
    Peer& host = Start("host", TablaLogin("hoster") + "use-tabla-quick\ncreate Ba1\nseat-when-asked joiner\n"
                                                      "play-tabla 1 1\nexpect-chat Guest1 : recorded\nquit\n");
    Peer& joiner = Start("joiner", TablaLogin("joiner") + "use-tabla-laggard\njoin hoster\nplay-tabla 1 2\n"
                                                          "expect-chat Guest1 : recorded\nquit\n");
    ASSERT_TRUE(WaitForLine(host, "# rolls 5"));
    Peer& eye = Start("eye", "guest\nuse-tabla\nwatch hoster\nplay-tabla 1 1\nchat recorded\nquit\n");
    ASSERT_TRUE(AllPass());
    EXPECT_TRUE(joiner.out.contains("# crossed the host's time-out roll with a roll")) << joiner.out.constData();
    ExpectSameBoards(host, joiner, 10);
    ExpectSameBoards(host, eye, 3);
    EXPECT_FALSE(TablaEnd(host).empty());
    EXPECT_EQ(TablaEnd(joiner), TablaEnd(host));
    const QByteArray logged =
        ExpectHostLogged({"the time of seat 2 ran out (1): the host plays for it", "the host's table sent to seat 2"});
    EXPECT_FALSE(logged.contains("ran out (2)")) << Tail(dir.filePath("host.log"));
    QFile own(dir.filePath("joiner.log"));
    ASSERT_TRUE(own.open(QIODevice::ReadOnly));
    EXPECT_TRUE(own.readAll().contains("time-out roll refused")) << Tail(dir.filePath("joiner.log"));
}

} // namespace
