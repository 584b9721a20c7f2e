// Monopoly across the real server, each client its own process: a host, a seated player, a person
// who takes a computer's seat in the middle of a game and a watcher agree on the cash of every seat,
// the owners, buildings and mortgages of the squares, the pawns, jail and the offers after every
// call that changed the table; what a hostile player sends (actions out of turn, repeated or for
// another seat, seats, squares, amounts and cards out of range, fields that are no numbers or too
// long, the host's letters, broken and oversized snapshots) reaches the host alone and changes
// nothing, and when he leaves in the middle of his turn the host's computer plays on from there.
//
// A side records the table after each call into it that changed it; a call of one's own may carry
// several actions that another side takes one message at a time. The watcher takes every action as
// a message of its own, so every side's records are one run within the watcher's, in order.
#include <QFile>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "online_e2e/RoadFixture.h"

namespace {

using road::OnlineRoad;
using road::Peer;

// A peer records every change, more than a pipe holds: the tests wait on every peer at once
// (AllPass), so that none waits on a full pipe while the test waits for another.
class MonopolyRoad : public OnlineRoad {
protected:
    // Reads every peer until `peer` made `n` records (true) or ended before (false).
    bool WaitForRecords(Peer& peer, std::size_t n) {
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            for (auto& p : peers)
                p->Read();
            if (peer.Records().size() >= n) return true;
            if (!peer.Running() || clock.elapsed() > peerMs) {
                ADD_FAILURE() << peer.name << " made no " << n << " records; it printed:\n"
                              << peer.out.constData();
                return false;
            }
            for (auto& p : peers)
                if (p->Running()) p->process->waitForReadyRead(5);
        }
    }
};

// A side's records in the order it saw them (the table only: "T ... | ...").
std::vector<std::string> MonopolySeen(const Peer& p) {
    std::vector<std::string> seen;
    for (const std::string& line : p.Records())
        seen.push_back(QString::fromStdString(line).section(' ', 3).toStdString());
    return seen;
}

// Every record of `a` is one of the watcher's `w`, in the same order, from a's first record that
// the watcher saw (a side that came earlier) and as far as the watcher went: at least `least` of
// them, and where a's run stops the watcher has no more than a turn's records left.
// With `skip`, a's first records are left out (those before a table it took in again).
void MonopolyExpectWithin(const Peer& w, const Peer& a, std::size_t least, std::size_t skip = 0) {
    const std::vector<std::string> x = MonopolySeen(w), all = MonopolySeen(a);
    const std::vector<std::string> y(all.begin() + static_cast<std::ptrdiff_t>(std::min(skip, all.size())),
                                     all.end());
    ASSERT_FALSE(x.empty()) << w.name << " printed:\n" << w.out.constData();
    ASSERT_FALSE(y.empty()) << a.name << " printed:\n" << a.out.constData();
    std::size_t i = 0;
    // Where a's records meet the watcher's: the first of them the watcher saw.
    std::size_t from = 0;
    std::size_t first = x.size();
    for (; i < y.size() && first == x.size(); ++i)
        if (const auto it = std::find(x.begin(), x.end(), y[i]); it != x.end())
            first = static_cast<std::size_t>(it - x.begin());
    ASSERT_LT(first, x.size()) << "no record of " << a.name << " is one of " << w.name << "'s\n"
                               << a.name << " printed:\n"
                               << a.out.constData();
    // Before the watcher came, a may have seen what the watcher never did.
    EXPECT_LT(i, 40u) << a.name << "'s first records are none of " << w.name << "'s";
    from = first + 1;
    std::size_t matched = 1;
    for (; i < y.size(); ++i) {
        const auto it = std::find(x.begin() + static_cast<std::ptrdiff_t>(from), x.end(), y[i]);
        if (it == x.end()) break;
        from = static_cast<std::size_t>(it - x.begin()) + 1;
        ++matched;
    }
    EXPECT_GE(matched, least) << a.name << " printed:\n" << a.out.constData();
    if (i < y.size()) {
        EXPECT_LE(x.size() - from, 40u)
            << "record " << i << " of " << a.name << " is none of " << w.name << "'s after its record "
            << from << ":\n  " << y[i] << "\n  last matched: " << (from > 0 ? x[from - 1] : "")
            << "\n  next of " << w.name << ": " << (from < x.size() ? x[from] : "");
    }
}

// Every record is a whole table: four purses, pawns, jail turns and in-game flags, 36 squares, four
// offer lists; no owner out of range, a pawn off the board or a building on the bank's square.
void MonopolyExpectSoundRecords(const Peer& p) {
    for (const std::string& body : MonopolySeen(p)) {
        const QStringList parts = QString::fromStdString(body).split(" | ");
        ASSERT_EQ(parts.size(), 7) << p.name << ": " << body;
        for (int k = 1; k <= 4; ++k)
            ASSERT_EQ(parts[k].split(' ').size(), 4) << p.name << ": " << body;
        // A seat out of the game stands nowhere (-1).
        const QStringList pawns = parts[2].split(' '), in = parts[4].split(' ');
        for (int k = 0; k < 4; ++k)
            EXPECT_TRUE(in[k] == "1" ? pawns[k].toInt() >= 1 && pawns[k].toInt() <= 36
                                     : in[k] == "0" && pawns[k] == "-1")
                << p.name << ": " << body;
        const QStringList squares = parts[5].split(' ');
        ASSERT_EQ(squares.size(), 36) << p.name << ": " << body;
        // An owner (-1: a square nobody owns, 0: the bank's), then its buildings and mortgage.
        for (const QString& q : squares) {
            const QString owner = q.section(QRegularExpression("[+m]"), 0, 0);
            EXPECT_TRUE(owner == "-1" || (owner.size() == 1 && owner[0] >= '0' && owner[0] <= '4'))
                << p.name << ": " << body;
            if (owner == "0" || owner == "-1") {
                EXPECT_EQ(q, owner) << p.name << ": " << body;
            }
        }
        EXPECT_EQ(parts[6].count('/'), 3) << p.name << ": " << body;
    }
}

// Some record of the side holds `text` in its part `part` (0 the turn, 1 the purses, 2 the pawns, 3
// the jail turns, 4 the seats in the game, 5 the squares, 6 the offers).
bool MonopolySaw(const Peer& p, int part, const char* text) {
    for (const std::string& body : MonopolySeen(p)) {
        const QStringList parts = QString::fromStdString(body).split(" | ");
        if (parts.size() == 7 && parts[part].contains(text)) return true;
    }
    return false;
}

// What a side reported of the game messages it received, in order.
std::vector<std::string> MonopolyReports(const QString& log) {
    QFile f(log);
    std::vector<std::string> lines;
    if (!f.open(QIODevice::ReadOnly)) return lines;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.contains("mon ")) lines.push_back(line.toStdString());
    return lines;
}

// What a side refused: the message's report, without the reason (the host knows which seats its
// computers play, a watcher does not).
std::vector<std::string> MonopolyRefusals(const QString& log) {
    std::vector<std::string> lines;
    for (const std::string& line : MonopolyReports(log)) {
        // A watcher's snapshot is the watcher's alone.
        if (line.find("snapshot") != std::string::npos) continue;
        if (const std::size_t at = line.find(" refused: "); at != std::string::npos)
            lines.push_back(line.substr(line.find("mon "), at + 8 - line.find("mon ")));
        else if (line.find("out of range") != std::string::npos)
            lines.push_back(line.substr(line.find("mon ")));
    }
    return lines;
}

bool MonopolyHas(const std::vector<std::string>& lines, const std::string& text) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

// The acts a side made by the mouse (`mouse`) or by the entry points (its last play step's count).
int MonopolyOwnActs(const Peer& p, bool mouse) {
    int n = 0;
    for (const std::string& line : p.Lines("# own acts: ")) {
        const std::size_t comma = line.find(", ");
        n = std::max(n, mouse                        ? std::atoi(line.c_str() + 12)
                        : comma == std::string::npos ? 0
                                                     : std::atoi(line.c_str() + comma + 2));
    }
    return n;
}

std::string MonopolyLogin(const std::string& who) {
    return "register " + who + " pw" + who + " " + who + "@mail.com\nlogin " + who + " pw" + who + "\n";
}

// The turn step as often as the timers go (every 10 ms).
constexpr int kMonopolyPace = 4;

TEST_F(MonopolyRoad, HostPlayerLateSeatTakerAndWatcherAgreeAfterEveryAction) {
    stepMs = 150000;
    peerMs = 200000;
    pace = kMonopolyPace;
    // Short purses, so that seats go bankrupt within the run; the watcher comes while the host
    // still chooses its seats, the third person takes the first computer's seat (host seat 3) in
    // the middle, while the player's moves are on their way.
    Peer& host =
        Start("host", MonopolyLogin("hoster") + "use-monopoly-short\ncreate Monopoly\nexpect-watcher Guest1\n"
                                                "seat-when-asked joiner\nplay-monopoly 0 1\nquit\n");
    ASSERT_TRUE(WaitForLine(host, "ok create Monopoly"));
    Peer& eye =
        Start("eye", "guest\nuse-monopoly-short\nwatch hoster\nplay-monopoly -700 1\nchat recorded\nquit\n");
    Peer& joiner = Start("joiner", MonopolyLogin("joiner") +
                                       "use-monopoly-short\njoin hoster\nplay-monopoly 0 2\nquit\n");
    ASSERT_TRUE(WaitForRecords(host, 40));
    Peer& taker =
        Start("taker", MonopolyLogin("taker") + "use-monopoly-short\njoin hoster\nplay-monopoly 0 3\nquit\n");
    ASSERT_TRUE(AllPass());
    EXPECT_TRUE(host.out.contains("Would you like to replace the computer ( Computer3 ) with user taker"))
        << host.out.constData();
    EXPECT_FALSE(taker.Lines("# game 1 (taken in from a state)").empty()) << taker.out.constData();
    // The host gave the seat in the player's turn: the snapshot holds his moves so far, the host
    // sends on those after it.
    EXPECT_TRUE(host.out.contains("# seat given in another person's turn")) << host.out.constData();
    // The watcher came before the first game and took it in whole, names and all, at its start.
    const std::vector<std::string> eyeGames = eye.Lines("# game ");
    EXPECT_TRUE(std::any_of(
        eyeGames.begin(), eyeGames.begin() + std::min<std::ptrdiff_t>(2, std::ssize(eyeGames)),
        [](const std::string& l) { return l.find("(taken in from a state)") != std::string::npos; }))
        << eye.out.constData();
    EXPECT_FALSE(MonopolyHas(MonopolyReports(dir.filePath("eye.log")), "snapshot refused"))
        << Tail(dir.filePath("eye.log"));
    MonopolyExpectWithin(eye, host, 200);
    MonopolyExpectWithin(eye, joiner, 200);
    MonopolyExpectWithin(eye, taker, 50);
    for (const Peer* p : {&host, &joiner, &taker, &eye})
        MonopolyExpectSoundRecords(*p);
    // The people played their seats with the mouse: the throws and the prompts' buttons.
    for (const Peer* p : {&host, &joiner, &taker})
        EXPECT_GT(MonopolyOwnActs(*p, true), 10) << p->name << " printed:\n" << p->out.constData();
    // The run held buy offers, mortgages and jail (how far the game goes depends on the machine's
    // pace: buildings and bankruptcies come in most runs, not in all).
    EXPECT_TRUE(MonopolySaw(eye, 6, "5102:")) << "a buy offer";
    EXPECT_TRUE(MonopolySaw(eye, 5, "m")) << "a mortgage";
    EXPECT_TRUE(MonopolySaw(eye, 3, "1")) << "a jail turn";
}

// Sent right after the player's own turn passed on, among the host's moves for its computers: his own
// actions out of turn and repeated, throws for the seat on turn and every other seat (the server
// drops those), squares, amounts, throws and cards out of range, fields that are no numbers or too
// long, trades nobody offered, the host's letters and broken snapshots (the server lets none of them
// through). Each has the fields its letter takes: the server closes a connection whose input it
// cannot read as messages.
const char kMonopolyHostile[] = "after-lead $|d|8|1|5\n"
                                "after-lead $|d|8|1|5\n"
                                "after-lead $|d|8|2|5\n"
                                "after-lead $|d|8|3|5\n"
                                "after-lead $|d|8|4|5\n"
                                "after-lead $|d|8|1|36\n"
                                "after-lead $|d|8|1|-1\n"
                                "after-lead $|d|8|1|5x\n"
                                "after-lead $|d|8|*|5\n"
                                "after-lead $|d|11|1|0\n"
                                "after-lead $|d|1|1|37\n"
                                "after-lead $|d|1|1|0\n"
                                "after-lead $|d|1|1|#\n"
                                "after-lead $|d|5|1|#\n"
                                "after-lead $|d|3|1|#\n"
                                "after-lead $|d|2|1|#\n"
                                "after-lead $|d|9|1|1\n"
                                "after-lead $|d|7|1|1\n"
                                "after-lead $|d|0|1|3\n"
                                "after-lead $|d|10|1|0\n"
                                "after-lead $|d|x|y|z\n"
                                "after-lead $|d|8|000000000000000000001|5\n"
                                "after-lead $|f|1|21\n"
                                "after-lead $|f|1|-31\n"
                                "after-lead $|f|1|5\n"
                                "after-lead $|f|1|x\n"
                                "after-lead $|g|1|16\n"
                                "after-lead $|g|1|7\n"
                                "after-lead $|g|1|-1\n"
                                "after-lead $|h|0|1|2|1e5|6|0\n"
                                "after-lead $|h|0|1|2|12.345|6|0\n"
                                "after-lead $|h|0|1|2|-5.00|11|0\n"
                                "after-lead $|h|0|1|2|99999.00|11|0\n"
                                "after-lead $|h|0|1|1|100.00|11|0\n"
                                "after-lead $|h|0|1|2|100.00|37|0\n"
                                "after-lead $|h|0|1|2|100.00|11|5\n"
                                "after-lead $|h|6|1|2|100.00|11|0\n"
                                "after-lead $|h|1|1|2|100.00|#|0\n"
                                "after-lead $|h|3|1|2|10.00|10|#\n"
                                "after-lead $|h|4|1|3|0.00|#|#\n"
                                "after-lead $|a|2|Intruder\n"
                                "after-lead $|b|2|1\n"
                                "after-lead $|c|2|3\n"
                                "after-lead $|q|2|a?b?c?1?1?6?6?1?|\n"
                                "after-lead $|z|1|x?y?z?w?1?1?9?9?0?1?|\n"
                                "after-lead $|n|1\n"
                                "after-lead $|y\n";

TEST_F(MonopolyRoad, AHostilePlayersActionsReachTheHostAloneAndTheTableGoesOnWhenHeLeavesMidTurn) {
    stepMs = 130000;
    peerMs = 180000;
    pace = kMonopolyPace;
    // Watchers come before the first game, in the middle of it and after the hostile player left.
    Peer& host =
        Start("host", MonopolyLogin("hoster") + "use-monopoly\ncreate Monopoly\nexpect-watcher Guest1\n"
                                                "seat-when-asked joiner\nplay-monopoly 0 1\nquit\n");
    ASSERT_TRUE(WaitForLine(host, "ok create Monopoly"));
    Peer& eye = Start("eye", "guest\nuse-monopoly\nwatch hoster\nplay-monopoly 0 1\nquit\n");
    Peer& joiner = Start("joiner", MonopolyLogin("joiner") + "use-monopoly\njoin hoster\n" + kMonopolyHostile +
                                       "end-mid-turn\nplay-monopoly -150 2\nleave\nquit\n");
    ASSERT_TRUE(WaitForRecords(host, 60));
    Peer& middle = Start("middle", "guest\nuse-monopoly\nwatch hoster\nplay-monopoly 0 1\nquit\n");
    ASSERT_TRUE(WaitForLine(joiner, "ok leave"));
    Peer& late =
        Start("late", "guest\nuse-monopoly\nwatch hoster\nplay-monopoly -150 1\nchat recorded\nquit\n");
    ASSERT_TRUE(AllPass());
    EXPECT_FALSE(joiner.Lines("# hostile messages ").empty()) << joiner.out.constData();
    EXPECT_FALSE(joiner.Lines("# ended in the own turn").empty()) << joiner.out.constData();
    EXPECT_TRUE(host.out.contains("joiner has left the game")) << host.out.constData();
    MonopolyExpectWithin(eye, host, 150);
    MonopolyExpectWithin(eye, joiner, 100);
    MonopolyExpectWithin(eye, middle, 50);
    MonopolyExpectWithin(eye, late, 100);
    for (const Peer* p : {&host, &joiner, &eye, &middle, &late})
        MonopolyExpectSoundRecords(*p);
    // The host refused what the rules do not allow; nobody else heard any of it.
    const std::vector<std::string> atHost = MonopolyRefusals(dir.filePath("host.log"));
    for (const char* side : {"eye.log", "middle.log", "late.log"})
        EXPECT_TRUE(MonopolyRefusals(dir.filePath(side)).empty()) << side << "\n" << Tail(dir.filePath(side));
    EXPECT_GE(atHost.size(), 20u) << Tail(dir.filePath("host.log"));
    for (const char* why : {"out of range", " refused"})
        EXPECT_TRUE(MonopolyHas(atHost, why)) << why << "\n" << Tail(dir.filePath("host.log"));
}

// A seated player's throw of his own that his own program never made: the host took it, and his
// program waits for ever, silent. Nobody but the host counts his turn: its clock runs out a grace
// beyond the turn's time, it plays his first two time-outs through its stream (his landing's step,
// his next throw) and at the third takes his seat through the server; its computer plays the seat
// on to the game's end; the watcher follows all of it.
TEST_F(MonopolyRoad, AForgedThrowRunsOutOnTheHostsClockAndTheComputerPlaysTheSeatToTheEnd) {
    stepMs = 90000;
    peerMs = 120000;
    pace = kMonopolyPace;
    Peer& host =
        Start("host", MonopolyLogin("hoster") + "use-monopoly-quick\ncreate Monopoly\nexpect-watcher Guest1\n"
                                                "seat-when-asked joiner\nplay-monopoly 1 1\n"
                                                "expect-chat Guest1 : recorded\nquit\n");
    ASSERT_TRUE(WaitForLine(host, "ok create Monopoly"));
    Peer& eye =
        Start("eye", "guest\nuse-monopoly-short\nwatch hoster\nplay-monopoly -300 1\nchat recorded\nquit\n");
    Peer& joiner = Start("joiner", MonopolyLogin("joiner") + "use-monopoly-forger\njoin hoster\n"
                                                             "play-monopoly -20 2\nexpect-lobby\nquit\n");
    ASSERT_TRUE(AllPass());
    EXPECT_TRUE(joiner.Printed("# forged a throw")) << joiner.out.constData();
    EXPECT_TRUE(host.out.contains("joiner has left the game")) << host.out.constData();
    // The host's computer played his seat on to the game's end.
    EXPECT_TRUE(host.Printed("# game over 1")) << host.out.constData();
    MonopolyExpectWithin(eye, host, 150);
    for (const Peer* p : {&host, &eye})
        MonopolyExpectSoundRecords(*p);
    const QByteArray logged = HostLog();
    EXPECT_TRUE(logged.contains("the time of seat 2 ran out (2): the host plays for it"))
        << Tail(dir.filePath("host.log"));
    EXPECT_TRUE(logged.contains("seat 2 taken from its person at the last time-out (joiner)"))
        << Tail(dir.filePath("host.log"));
    EXPECT_TRUE(MonopolyRefusals(dir.filePath("eye.log")).empty()) << Tail(dir.filePath("eye.log"));
}

// A seated player's own throw crosses the host's time-out throw for him (more than 8 seconds
// late, as over a slow line): the host refuses it, its table for his seat brings his own back into
// step, and from there on he, the host and the watcher see the same tables.
TEST_F(MonopolyRoad, APlayersThrowThatCrossesTheHostsTimeOutStepGivesWayToTheHostsTable) {
    stepMs = 90000;
    peerMs = 120000;
    pace = kMonopolyPace;
    Peer& host =
        Start("host", MonopolyLogin("hoster") + "use-monopoly-quick\ncreate Monopoly\nexpect-watcher Guest1\n"
                                                "seat-when-asked joiner\nplay-monopoly -150 1\n"
                                                "expect-chat Guest1 : recorded\nquit\n");
    ASSERT_TRUE(WaitForLine(host, "ok create Monopoly"));
    Peer& eye =
        Start("eye", "guest\nuse-monopoly-short\nwatch hoster\nplay-monopoly -200 1\nchat recorded\nquit\n");
    Peer& joiner = Start("joiner", MonopolyLogin("joiner") + "use-monopoly-laggard\njoin hoster\n"
                                                             "play-monopoly -120 2\nquit\n");
    ASSERT_TRUE(AllPass());
    ASSERT_TRUE(joiner.Printed("# crossed the host's time-out step with a throw")) << joiner.out.constData();
    MonopolyExpectWithin(eye, host, 100);
    for (const Peer* p : {&host, &eye, &joiner})
        MonopolyExpectSoundRecords(*p);
    // His records from the last host's table he took in on.
    std::size_t records = 0, skip = 0;
    for (const QString& line : QString::fromUtf8(joiner.out).split('\n')) {
        if (line.startsWith("record ")) ++records;
        if (line == "# host's table taken in") skip = records;
    }
    ASSERT_GT(skip, 0u) << "no host's table taken in:\n" << joiner.out.constData();
    ASSERT_GE(records - skip, 40u) << joiner.out.constData();
    MonopolyExpectWithin(eye, joiner, 40, skip);
    const QByteArray logged = HostLog();
    EXPECT_TRUE(logged.contains("the time of seat 2 ran out (1): the host plays for it"))
        << Tail(dir.filePath("host.log"));
    EXPECT_TRUE(logged.contains("the host's table sent to seat 2")) << Tail(dir.filePath("host.log"));
    // His throw was refused there.
    std::string refused;
    for (const std::string& line : MonopolyReports(dir.filePath("host.log")))
        if (line.find(" refused: ") != std::string::npos) refused += line + "\n";
    EXPECT_NE(refused.find("action 8 seat 2 value"), std::string::npos) << refused;
    EXPECT_FALSE(logged.contains("ran out (2)")) << Tail(dir.filePath("host.log"));
    EXPECT_TRUE(MonopolyRefusals(dir.filePath("eye.log")).empty()) << Tail(dir.filePath("eye.log"));
}

} // namespace
