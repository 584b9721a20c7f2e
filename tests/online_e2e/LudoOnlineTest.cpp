// Ludo across the real server, each client its own process: a host, a seated player, a person who
// takes a computer's seat in the middle of a game and a watcher who comes then agree on every throw,
// every move and the places at the game end; a host who leaves in the middle of a game leaves it to
// the player, who plays on against the computers while the watcher follows; what a hostile player
// sends (throws and moves out of turn or for another seat, pieces, slots, players and dice out of
// range, fields that are no numbers or too long, the host's letters, broken states) changes nothing,
// and the host and the watcher refuse the same of it; nor does what a hostile host sends (a colour
// out of range, a name for a named seat, a broken watcher state); a player whose ready never comes
// loses his seat at the host's third count of it, and the next game begins.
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

// A peer records every throw and move, more than a pipe holds: the tests wait on every peer at once
// (AllPass), so that none waits on a full pipe while the test waits for another.
class LudoRoad : public OnlineRoad {
protected:
    // Waits until `peer` printed a line that begins with `prefix`.
    bool WaitForLineStart(Peer& peer, const std::string& prefix) {
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            for (auto& p : peers)
                p->Read();
            if (!peer.Lines(prefix.c_str()).empty()) return true;
            if (!peer.Running() || clock.elapsed() > peerMs) {
                ADD_FAILURE() << peer.name << " never printed a line that begins \"" << prefix << "\"";
                return false;
            }
            peer.process->waitForReadyRead(20);
        }
    }
};

// A side's records in the order it saw them, with "game" between two games.
std::vector<std::string> LudoSeen(const Peer& p) {
    std::vector<std::string> seen;
    QString game;
    for (const std::string& line : p.Records()) {
        const QStringList words = QString::fromStdString(line).split(' ');
        if (words.size() < 4) continue;
        if (!game.isEmpty() && words[1] != game) seen.push_back("game");
        game = words[1];
        seen.push_back(QString::fromStdString(line).section(' ', 3).toStdString());
    }
    return seen;
}

// A record in the numbering of the client at seat r of the recorded numbering: the players' pieces,
// their codes and the seats turn round.
std::string LudoTurned(const std::string& body, int r) {
    if (body == "game" || body == "S") return body;
    const auto seat = [r](int s) { return (s - r + 8) % 4 + 1; };
    const QStringList halves = QString::fromStdString(body).split(" | ");
    if (halves.size() != 2) return body;
    QStringList head = halves[0].split(' ');
    if (head.size() < 2) return body;
    const QString kind = head[0];
    const int who = kind == "E" ? 1 : 2;
    if (head.size() <= who) return body;
    head[who] = QString::number(seat(head[who].toInt()));
    QStringList turned;
    if (kind == "E") {
        const QStringList places = halves[1].split(' ');
        if (places.size() != 4) return body;
        for (int q = 1; q <= 4; ++q)
            turned << places[(q + r - 2) % 4];
        return (head.join(' ') + " | " + turned.join(' ')).toStdString();
    }
    const QStringList players = halves[1].split(" / ");
    if (players.size() != 4) return body;
    for (int q = 1; q <= 4; ++q) {
        const int p = (q + r - 2) % 4 + 1;
        QStringList codes;
        for (const QString& text : players[p - 1].split(' ')) {
            const int c = text.toInt();
            codes << QString::number(c < 100 ? (c - 14 * (r - 1) + 56) % 56 : c + 10 * (q - p));
        }
        turned << codes.join(' ');
    }
    return (head.join(' ') + " | " + turned.join(" / ")).toStdString();
}

// The same record in any seat numbering: the least of its four turns.
std::string LudoAnyFrame(const std::string& body) {
    std::string least = body;
    for (int r = 2; r <= 4; ++r)
        least = std::min(least, LudoTurned(body, r));
    return least;
}

// What `b` saw is one run of what `a` saw, record for record (the side that came later from its
// first record on, either side as far as it went), and at least `least` of them. Where `b` took
// the table in again ("S") the run may go on later in `a`: the state held what came between.
void LudoExpectSameRun(const Peer& a, const Peer& b, std::size_t least, bool anyFrame = false) {
    std::vector<std::string> x = LudoSeen(a), y = LudoSeen(b);
    if (anyFrame) {
        std::transform(x.begin(), x.end(), x.begin(), LudoAnyFrame);
        std::transform(y.begin(), y.end(), y.begin(), LudoAnyFrame);
    }
    x.erase(std::remove(x.begin(), x.end(), "S"), x.end());
    ASSERT_FALSE(y.empty()) << b.name << " printed:\n" << b.out.constData();
    std::size_t from = 0, both = 0;
    int differ = 0;
    for (auto run = y.begin(); run != y.end();) {
        const auto end = std::find(run, y.end(), "S");
        const std::size_t n = static_cast<std::size_t>(end - run);
        if (n > 0) {
            // Where the run's first records stand in a's.
            const std::size_t key = std::min<std::size_t>(n, 8);
            std::size_t at = x.size();
            for (std::size_t i = from; i + key <= x.size() && at == x.size(); ++i)
                if (std::equal(run, run + static_cast<std::ptrdiff_t>(key),
                               x.begin() + static_cast<std::ptrdiff_t>(i)))
                    at = i;
            ASSERT_LT(at, x.size()) << "a run of " << b.name << "'s records is none of " << a.name
                                    << "'s: " << *run << "\n"
                                    << a.name << " printed:\n"
                                    << a.out.constData() << "\n"
                                    << b.name << " printed:\n"
                                    << b.out.constData();
            const std::size_t common = std::min(n, x.size() - at);
            for (std::size_t i = 0; i < common; ++i)
                if (x[at + i] != run[static_cast<std::ptrdiff_t>(i)] && ++differ <= 5)
                    ADD_FAILURE() << "record " << both + i << " of " << b.name << ":\n  " << a.name << ": "
                                  << x[at + i] << "\n  " << b.name << ": "
                                  << run[static_cast<std::ptrdiff_t>(i)];
            both += common;
            from = at + common;
        }
        run = end == y.end() ? end : end + 1;
    }
    EXPECT_EQ(differ, 0) << differ << " records differ";
    EXPECT_GE(both, least) << b.name << " printed:\n" << b.out.constData();
}

// One throw or move as recorded.
struct LudoStep {
    char kind = 0;
    int die = 0, seat = 0;
    int code[5][5] = {};
};

// Every record holds sixteen valid codes and no two players on one track square; one after another
// they follow the rules: a move uses the throw before it and moves one piece of the seat that threw
// (the pieces it lands on go back to their yards), after a 6 or with every piece home the seat
// throws again, after any other throw (used or lapsed) the next seat does; at a game end the winner
// is first, alone.
void LudoExpectSoundRecords(const Peer& p) {
    const auto next = [](int s) { return s % 4 + 1; };
    LudoStep last;
    for (const std::string& body : LudoSeen(p)) {
        if (body == "game" || body == "S") {
            last = {};
            continue;
        }
        const QStringList halves = QString::fromStdString(body).split(" | ");
        ASSERT_EQ(halves.size(), 2) << p.name << ": " << body;
        const QStringList head = halves[0].split(' ');
        if (head[0] == "E") {
            const QStringList places = halves[1].split(' ');
            ASSERT_EQ(places.size(), 4) << p.name << ": " << body;
            const int winner = head.value(1).toInt();
            ASSERT_TRUE(winner >= 1 && winner <= 4) << p.name << ": " << body;
            EXPECT_EQ(places.count("1"), 1) << p.name << ": " << body;
            EXPECT_EQ(places[winner - 1], "1") << p.name << ": " << body;
            last = {};
            continue;
        }
        ASSERT_EQ(head.size(), 3) << p.name << ": " << body;
        LudoStep now;
        now.kind = head[0] == "M" ? 'M' : 'T';
        now.die = head[1].toInt();
        now.seat = head[2].toInt();
        EXPECT_TRUE(now.die >= 1 && now.die <= 6) << p.name << ": " << body;
        ASSERT_TRUE(now.seat >= 1 && now.seat <= 4) << p.name << ": " << body;
        const QStringList players = halves[1].split(" / ");
        ASSERT_EQ(players.size(), 4) << p.name << ": " << body;
        int owner[56] = {};
        for (int pl = 1; pl <= 4; ++pl) {
            const QStringList codes = players[pl - 1].split(' ');
            ASSERT_EQ(codes.size(), 4) << p.name << ": " << body;
            for (int k = 1; k <= 4; ++k) {
                const int c = now.code[pl][k] = codes[k - 1].toInt();
                const bool track = c >= 0 && c < 56, home = c >= 100 + 10 * pl + 1 && c <= 100 + 10 * pl + 9,
                           yard = c == 200 + 10 * pl + k;
                EXPECT_TRUE(track || home || yard)
                    << p.name << " player " << pl << " piece " << k << ": " << body;
                if (!track) continue;
                EXPECT_TRUE(owner[c] == 0 || owner[c] == pl) << p.name << " square " << c << ": " << body;
                owner[c] = pl;
            }
        }
        if (last.kind == 'T' && now.kind == 'M') {
            EXPECT_EQ(now.die, last.die) << p.name << " a move with another die: " << body;
            int moved = 0;
            bool home = true;
            for (int pl = 1; pl <= 4; ++pl)
                for (int k = 1; k <= 4; ++k) {
                    if (pl == last.seat)
                        home = home && now.code[pl][k] >= 106 + 10 * pl && now.code[pl][k] < 200;
                    if (now.code[pl][k] == last.code[pl][k]) continue;
                    if (pl == last.seat)
                        ++moved;
                    else
                        EXPECT_EQ(now.code[pl][k], 200 + 10 * pl + k)
                            << p.name << " moved for another seat: " << body;
                }
            EXPECT_EQ(moved, 1) << p.name << ": " << body;
            EXPECT_EQ(now.seat, last.die == 6 || home ? last.seat : next(last.seat))
                << p.name << ": " << body;
        } else if (last.kind == 'M' && now.kind == 'T') {
            EXPECT_EQ(now.seat, last.seat) << p.name << " threw out of turn: " << body;
        } else if (last.kind == 'T' && now.kind == 'T') {
            // The throw before lapsed.
            EXPECT_EQ(now.seat, last.die == 6 ? last.seat : next(last.seat)) << p.name << ": " << body;
        } else if (last.kind == 'M' && now.kind == 'M') {
            ADD_FAILURE() << p.name << " two moves without a throw: " << body;
        }
        last = now;
    }
}

// What a side reported of the game messages it received, in order.
std::vector<std::string> LudoReports(const QString& log) {
    QFile f(log);
    std::vector<std::string> lines;
    if (!f.open(QIODevice::ReadOnly)) return lines;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("[ludo] ")) lines.push_back(line.toStdString());
    return lines;
}

// What a side refused of them: the message, without the reason (the host knows which seats its
// computers play, a watcher does not).
std::vector<std::string> LudoRefusals(const QString& log) {
    std::vector<std::string> lines;
    for (const std::string& line : LudoReports(log)) {
        if (const std::size_t at = line.find(" refused: "); at != std::string::npos)
            lines.push_back(line.substr(0, at + 8));
        else if (line.find("out of range") != std::string::npos)
            lines.push_back(line);
    }
    return lines;
}

bool LudoHas(const std::vector<std::string>& lines, const std::string& text) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

// The moves a side made with the mouse (as its last play step counted them).
int LudoOwnMoves(const Peer& p) {
    int n = 0;
    for (const std::string& line : p.Lines("# own moves "))
        n = std::max(n, std::atoi(line.c_str() + 12));
    return n;
}

std::string LudoLogin(const std::string& who) {
    return "register " + who + " pw" + who + " " + who + "@mail.com\nlogin " + who + " pw" + who + "\n";
}

// The play step as often as the timers go (every 10 ms).
constexpr int kLudoPace = 1;

TEST_F(LudoRoad, HostPlayerLateSeatTakerAndWatcherAgreeOnEveryThrowMoveAndPlace) {
    stepMs = 90000;
    peerMs = 150000;
    pace = kLudoPace;
    // Host and player play on until the watcher has seen a game end; the third person takes the
    // first computer's seat (host seat 3) in the middle of the first game, while the player's
    // throws and moves are on their way.
    Peer& host = Start("host", LudoLogin("hoster") +
                                   "use-ludo\ncreate Ludo\nseat-when-asked joiner\nplay-ludo 0 1\nquit\n");
    Peer& joiner = Start("joiner", LudoLogin("joiner") + "use-ludo\njoin hoster\nplay-ludo 0 2\nquit\n");
    ASSERT_TRUE(WaitForLine(host, "# game 1"));
    Peer& eye = Start("eye", "guest\nuse-ludo\nwatch hoster\nplay-ludo 1 1\nchat recorded\nquit\n");
    Peer& taker = Start("taker", LudoLogin("taker") + "use-ludo\njoin hoster\nplay-ludo 0 3\nquit\n");
    ASSERT_TRUE(AllPass());
    // The host let him have the seat (a box or a question, by his account).
    EXPECT_TRUE(host.out.contains("Would you like to replace the computer ( Computer3 ) with user taker"))
        << host.out.constData();
    // Both came to the running game and took it in from the host's state.
    for (const Peer* p : {&taker, &eye}) {
        EXPECT_FALSE(p->Lines("# game 1 (taken in from a state)").empty()) << p->out.constData();
        EXPECT_LT(LudoSeen(*p).size() + 20, LudoSeen(host).size()) << p->name << " printed:\n"
                                                                   << p->out.constData();
    }
    // The host gave the seat in the player's turn: the state holds his throws and moves so far, the
    // host sends on those after it, and the taker refused none.
    EXPECT_TRUE(host.out.contains("# seat given in another person's turn")) << host.out.constData();
    EXPECT_TRUE(LudoRefusals(dir.filePath("taker.log")).empty()) << Tail(dir.filePath("taker.log"));
    LudoExpectSameRun(host, joiner, 100);
    LudoExpectSameRun(host, taker, 30);
    LudoExpectSameRun(host, eye, 30);
    // The people played their seats with the mouse.
    for (const Peer* p : {&host, &joiner, &taker})
        EXPECT_TRUE(LudoOwnMoves(*p) > 0) << p->name << " printed:\n" << p->out.constData();
    // The game the watcher saw end has its places at every side.
    for (const Peer* p : {&host, &joiner, &taker, &eye}) {
        LudoExpectSoundRecords(*p);
        const std::vector<std::string> seen = LudoSeen(*p);
        EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](const std::string& r) { return r[0] == 'E'; }))
            << p->name << " printed:\n"
            << p->out.constData();
    }
}

TEST_F(LudoRoad, AHostWhoLeavesMidGameLeavesItToThePlayerAgainstTheComputersAndTheWatcherFollows) {
    stepMs = 90000;
    peerMs = 120000;
    pace = kLudoPace;
    Peer& host = Start("host", LudoLogin("hoster") +
                                   "use-ludo\ncreate Ludo\nseat-when-asked joiner\nexpect-watcher Guest1\n"
                                   "play-ludo -60 1\nleave\nquit\n");
    Peer& joiner = Start("joiner", LudoLogin("joiner") + "use-ludo\njoin hoster\nplay-ludo 0 2\nquit\n");
    // The watcher is there before the game starts: the host's own turns wait for him only briefly.
    ASSERT_TRUE(WaitForLine(host, "ok create Ludo"));
    Peer& eye = Start("eye", "guest\nuse-ludo\nwatch hoster\nplay-ludo -200 1\nchat recorded\nquit\n");
    ASSERT_TRUE(AllPass());
    EXPECT_TRUE(joiner.Printed("# box: hoster has left the game")) << joiner.out.constData();
    LudoExpectSameRun(host, joiner, 50);
    // The new host numbers the seats from its own: the watcher's view of them turns round.
    LudoExpectSameRun(joiner, eye, 180, true);
    // The game went on after the hand-over: the player saw more of it than the host did.
    EXPECT_GT(LudoSeen(joiner).size(), LudoSeen(host).size() + 60) << joiner.out.constData();
    for (const Peer* p : {&host, &joiner, &eye})
        LudoExpectSoundRecords(*p);
}

// Sent right after the player's own move, on another seat's turn (early, between the host's moves
// for its computers): throws and moves out of turn, repeated, for every other seat and for the seat
// on turn, illegal (no throw to move with, a yard piece without a 6), pieces, slots, players and
// dice out of range, fields that are no numbers or too long, the host's letters, broken states and
// letters nobody reads. Each has the fields its letter takes: the server closes a connection whose
// input it cannot read as messages.
const char kLudoHostile[] = "after-lead $|o|3\n"
                            "after-lead $|o|3\n"
                            "after-lead $|o|6\n"
                            "after-lead $|k|#|6|1\n"
                            "after-lead $|k|#|6|1\n"
                            "after-lead $|k|1|6|@\n"
                            "after-lead $|k|1|6|2\n"
                            "after-lead $|k|2|7|3\n"
                            "after-lead $|k|3|8|4\n"
                            "after-lead $|r|2|5\n"
                            "after-lead $|r|1|5\n"
                            "after-lead $|o|9\n"
                            "after-lead $|o|0\n"
                            "after-lead $|o|x\n"
                            "after-lead $|o|-1\n"
                            "after-lead $|k|9|6|1\n"
                            "after-lead $|k|0|6|1\n"
                            "after-lead $|k|1|5|1\n"
                            "after-lead $|k|1|6|7\n"
                            "after-lead $|k|x|y|z\n"
                            "after-lead $|k|000000000000000000001|6|1\n"
                            "after-lead $|k| 1|6|1\n"
                            "after-lead $|o|3x\n"
                            "after-lead $|a|joiner\n"
                            "after-lead $|b|2\n"
                            "after-lead $|c|2|3\n"
                            "after-lead $|*|a|1\n"
                            "after-lead $|q|2|a?b?c?1?1?6?6?1?\n"
                            "after-lead $|z|1|x?y?z?w?1?1?9?9?0?1?\n"
                            "after-lead $|w|3|joiner\n"
                            "after-lead $|s|1|1\n"
                            "after-lead $|x|joiner\n"
                            "after-lead $|n|1\n"
                            "after-lead $|y\n";

// The host decides: what a hostile seated player sends reaches the host alone, which refuses what
// the board does not allow, and everybody else follows the host. Watchers come before the first
// throw, in the middle of the game and after the hostile player has gone, when a person takes the
// computer's seat he left. The hostile player leaves in his own turn, his throw made and not yet
// moved: the host's computer moves it, and the game goes on to its end at every side.
TEST_F(LudoRoad, AHostilePlayersMessagesReachTheHostAloneAndEveryoneFollowsTheHostToTheEnd) {
    stepMs = 90000;
    peerMs = 150000;
    pace = kLudoPace;
    // Once the hostile player has gone the host makes no move of its own until the person who
    // takes his seat sits there: the table waits for him at the host's turn, however long his way
    // in takes, and he plays the rest of the game.
    Peer& host = Start("host", LudoLogin("hoster") + "use-ludo\ncreate Ludo\nseat-when-asked joiner\n"
                                                     "rest-while-seat 2 Computer2\nplay-ludo 0 1\nquit\n");
    Peer& joiner = Start("joiner", LudoLogin("joiner") + "use-ludo\njoin hoster\nexpect-watcher Guest1\n" +
                                       kLudoHostile + "end-mid-turn\nplay-ludo -60 2\nleave\nquit\n");
    ASSERT_TRUE(WaitForLine(host, "ok create Ludo"));
    Peer& early = Start("early", "guest\nuse-ludo\nwatch hoster\nplay-ludo 1 1\nquit\n");
    ASSERT_TRUE(WaitForLineStart(host, "record 1 20 "));
    Peer& middle = Start("middle", "guest\nuse-ludo\nwatch hoster\nplay-ludo 1 1\nquit\n");
    ASSERT_TRUE(WaitForLineStart(joiner, "# ended in the own turn"));
    // The first computer's seat is his seat 2 again.
    Peer& taker =
        Start("taker", LudoLogin("taker") + "use-ludo\njoin hoster\nplay-ludo 1 2\nchat recorded\nquit\n");
    Peer& late = Start("late", "guest\nuse-ludo\nwatch hoster\nplay-ludo 1 1\nquit\n");
    ASSERT_TRUE(AllPass());
    EXPECT_FALSE(joiner.Lines("# hostile messages ").empty()) << joiner.out.constData();
    EXPECT_TRUE(host.out.contains("joiner has left the game")) << host.out.constData();
    EXPECT_FALSE(host.Lines("# rested while seat 2 showed Computer2").empty()) << host.out.constData();
    LudoExpectSameRun(host, joiner, 20);
    LudoExpectSameRun(host, taker, 20);
    for (const Peer* p : {&early, &middle, &late})
        LudoExpectSameRun(host, *p, 10);
    for (const Peer* p : {&host, &joiner, &taker, &early, &middle, &late})
        LudoExpectSoundRecords(*p);
    // Everybody still there saw the game end.
    for (const Peer* p : {&host, &taker, &early, &middle, &late}) {
        const std::vector<std::string> seen = LudoSeen(*p);
        EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](const std::string& r) { return r[0] == 'E'; }))
            << p->name << " printed:\n"
            << p->out.constData();
    }
    // The throw he left was moved with at the host: his last record is a throw, the host's next
    // record a move with its die.
    const std::vector<std::string> his = LudoSeen(joiner), hosts = LudoSeen(host);
    ASSERT_FALSE(his.empty());
    ASSERT_EQ(his.back().rfind("T ", 0), 0u) << his.back();
    const auto at = std::find(hosts.begin(), hosts.end(), his.back());
    ASSERT_NE(at, hosts.end()) << his.back();
    ASSERT_NE(at + 1, hosts.end());
    EXPECT_EQ((at + 1)->substr(0, 4), "M " + his.back().substr(2, 1) + " ") << *(at + 1);
    // The host refused what the board does not allow; nobody else heard any of it.
    const std::vector<std::string> atHost = LudoRefusals(dir.filePath("host.log"));
    for (const char* why : {"throw refused", "move of piece 1 player 2 refused", "die out of range: 9",
                            "die out of range: 0", "die out of range: x", "piece out of range: 9",
                            "piece out of range: 0", "finish slot out of range: 5"})
        EXPECT_TRUE(LudoHas(atHost, why)) << why << "\n" << Tail(dir.filePath("host.log"));
    for (const char* side : {"taker.log", "early.log", "middle.log", "late.log"})
        EXPECT_TRUE(LudoRefusals(dir.filePath(side)).empty()) << side << "\n" << Tail(dir.filePath(side));
}

// A seated player's throw of his own that his own program never made: the host took it, and his
// program waits for ever, silent. Nobody but the host counts his turn: its clock runs out a grace
// beyond the turn's time, it plays his first two time-outs through its stream and at the third
// takes his seat through the server; its computer plays the seat on to the game's end, and the
// watcher follows all of it.
TEST_F(LudoRoad, AForgedThrowRunsOutOnTheHostsClockAndTheComputerPlaysTheSeatToTheEnd) {
    stepMs = 90000;
    peerMs = 120000;
    pace = kLudoPace;
    Peer& host = Start("host", LudoLogin("hoster") +
                                   "use-ludo-quick\ncreate Ludo\nseat-when-asked joiner\nplay-ludo 1 1\n"
                                   "expect-chat Guest1 : recorded\nquit\n");
    Peer& joiner = Start("joiner", LudoLogin("joiner") + "use-ludo-forger\njoin hoster\nplay-ludo -12 2\n"
                                                         "expect-lobby\nquit\n");
    ASSERT_TRUE(WaitForLine(host, "ok create Ludo"));
    Peer& eye = Start("eye", "guest\nuse-ludo\nwatch hoster\nplay-ludo 1 1\nchat recorded\nquit\n");
    ASSERT_TRUE(AllPass());
    EXPECT_TRUE(joiner.Printed("# forged a throw")) << joiner.out.constData();
    EXPECT_TRUE(host.out.contains("joiner has left the game")) << host.out.constData();
    LudoExpectSameRun(host, eye, 80);
    for (const Peer* p : {&host, &eye}) {
        LudoExpectSoundRecords(*p);
        const std::vector<std::string> seen = LudoSeen(*p);
        EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](const std::string& r) { return r[0] == 'E'; }))
            << p->name << " printed:\n"
            << p->out.constData();
    }
    const QByteArray logged = HostLog();
    EXPECT_TRUE(logged.contains("the time of seat 2 ran out (2): the host plays for it"))
        << Tail(dir.filePath("host.log"));
    EXPECT_TRUE(logged.contains("seat 2 taken from its person at the last time-out (joiner)"))
        << Tail(dir.filePath("host.log"));
}

// His place and ready after the game (one write) never reach the host, once: the host counts the
// wait as his two game-end boxes take it, an expiry moving nothing but the count, and at the third
// takes his seat; the next game begins with the computer in it, as he sees once he watches.
TEST_F(LudoRoad, AReadyThatNeverComesRunsOutOnTheHostsClockAndTheNextGameBegins) {
    stepMs = 90000;
    peerMs = 150000;
    pace = kLudoPace;
    Peer& host =
        Start("host", LudoLogin("hoster") +
                          "use-ludo-quick\ncreate Ludo\nseat-when-asked joiner\nplay-ludo 0 1\nquit\n");
    Peer& joiner =
        Start("joiner", LudoLogin("joiner") + "use-ludo\njoin hoster\nwithhold $|n| R|\nplay-ludo 1 2\n"
                                              "expect-lobby\nuse-ludo\nwatch hoster\nplay-ludo -1 1\n"
                                              "chat recorded\nquit\n");
    ASSERT_TRUE(AllPass());
    EXPECT_TRUE(joiner.Printed("# withheld: R|")) << joiner.out.constData();
    EXPECT_TRUE(host.Printed("# game 2")) << host.out.constData();
    ExpectSeatTakenAfter("the ready of seat 2 is late",
                         "seat 2 taken from its person at the last time-out (joiner)");
}

// A side's records after the last table it took in again ("S"); all of them where it took none.
std::vector<std::string> LudoSeenSinceState(const Peer& p) {
    const std::vector<std::string> seen = LudoSeen(p);
    const auto last = std::find(seen.rbegin(), seen.rend(), "S");
    return {last.base(), seen.end()};
}

// A seated player's own throw and move cross the host's time-out throw for him (more than 8
// seconds late, as over a slow line): the host judges them by its own table, its table for his
// seat brings his own back into step, and from there on he, the host and the watcher see the same
// throws and moves to the game's end.
TEST_F(LudoRoad, APlayersThrowAndMoveThatCrossTheHostsTimeOutThrowGiveWayToTheHostsTable) {
    stepMs = 90000;
    peerMs = 120000;
    pace = kLudoPace;
    Peer& host = Start("host", LudoLogin("hoster") +
                                   "use-ludo-quick\ncreate Ludo\nseat-when-asked joiner\nplay-ludo 1 1\n"
                                   "expect-chat Guest1 : recorded\nquit\n");
    Peer& joiner =
        Start("joiner", LudoLogin("joiner") + "use-ludo-laggard\njoin hoster\nplay-ludo 1 2\nquit\n");
    ASSERT_TRUE(WaitForLine(host, "ok create Ludo"));
    Peer& eye = Start("eye", "guest\nuse-ludo\nwatch hoster\nplay-ludo 1 1\nchat recorded\nquit\n");
    ASSERT_TRUE(AllPass());
    ASSERT_TRUE(joiner.Printed("# crossed the host's time-out throw with a throw and a move"))
        << joiner.out.constData();
    LudoExpectSameRun(host, eye, 80);
    for (const Peer* p : {&host, &eye, &joiner})
        LudoExpectSoundRecords(*p);
    // From the host's table on, his records are a run of the host's, through the game's end.
    std::vector<std::string> hosts = LudoSeen(host);
    hosts.erase(std::remove(hosts.begin(), hosts.end(), "S"), hosts.end());
    const std::vector<std::string> his = LudoSeenSinceState(joiner);
    ASSERT_LT(his.size(), LudoSeen(joiner).size()) << "no table taken in again:\n" << joiner.out.constData();
    ASSERT_GE(his.size(), 10u) << joiner.out.constData();
    const auto at = std::search(hosts.begin(), hosts.end(), his.begin(), his.end());
    EXPECT_NE(at, hosts.end()) << "his records since the host's table are no run of the host's\n"
                               << joiner.out.constData();
    EXPECT_TRUE(std::any_of(his.begin(), his.end(), [](const std::string& r) { return r[0] == 'E'; }))
        << joiner.out.constData();
    const QByteArray logged = HostLog();
    EXPECT_TRUE(logged.contains("the time of seat 2 ran out (1): the host plays for it"))
        << Tail(dir.filePath("host.log"));
    EXPECT_TRUE(logged.contains("the host's table sent to seat 2")) << Tail(dir.filePath("host.log"));
    EXPECT_FALSE(logged.contains("ran out (2)")) << Tail(dir.filePath("host.log"));
    EXPECT_TRUE(LudoRefusals(dir.filePath("eye.log")).empty()) << Tail(dir.filePath("eye.log"));
}

// From a host that sends what it should not once the game runs: a colour out of range, a name for
// a seat that has one, and a broken watcher state.
const char kLudoHostileHost[] = "after-lead $|c|2|7\n"
                                "after-lead $|a|Intruder\n"
                                "after-lead $|z|1|9?9?9?\n";

TEST_F(LudoRoad, AHostsColourOutOfRangeNameAndBrokenWatcherStateChangeNothing) {
    stepMs = 90000;
    peerMs = 120000;
    pace = kLudoPace;
    Peer& host = Start("host", LudoLogin("hoster") +
                                   "use-ludo\ncreate Ludo\nseat-when-asked joiner\nexpect-watcher Guest1\n" +
                                   kLudoHostileHost + "play-ludo 0 1\nquit\n");
    Peer& joiner = Start("joiner", LudoLogin("joiner") + "use-ludo\njoin hoster\nplay-ludo 0 2\nquit\n");
    ASSERT_TRUE(WaitForLine(host, "ok create Ludo"));
    Peer& eye = Start("eye", "guest\nuse-ludo\nwatch hoster\nplay-ludo -150 1\nchat recorded\nquit\n");
    ASSERT_TRUE(AllPass());
    EXPECT_FALSE(host.Lines("# hostile messages ").empty()) << host.out.constData();
    LudoExpectSameRun(host, joiner, 100);
    LudoExpectSameRun(host, eye, 100);
    const std::vector<std::string> atJoiner = LudoReports(dir.filePath("joiner.log")),
                                   atEye = LudoReports(dir.filePath("eye.log"));
    for (const char* why :
         {"board colour out of range: 7", "seat name with every seat named ignored: Intruder"})
        EXPECT_TRUE(LudoHas(atJoiner, why)) << why << "\n" << Tail(dir.filePath("joiner.log"));
    EXPECT_TRUE(LudoHas(atEye, "watcher state refused")) << Tail(dir.filePath("eye.log"));
    for (const Peer* p : {&host, &joiner, &eye})
        LudoExpectSoundRecords(*p);
}

// A host's start with a seat out of range in the middle of a game, to the player and to the
// watchers: no start at all (a reset would put that client's pieces home while the others play on).
TEST_F(LudoRoad, AHostsStartWithASeatOutOfRangeLeavesTheGameAsItIs) {
    stepMs = 60000;
    peerMs = 90000;
    pace = kLudoPace;
    Peer& host = Start("host", LudoLogin("hoster") +
                                   "use-ludo\ncreate Ludo\nseat-when-asked joiner\nexpect-watcher Guest1\n"
                                   "after-lead $|b|9\nafter-lead $|*|a|0\nplay-ludo 0 1\nquit\n");
    Peer& joiner = Start("joiner", LudoLogin("joiner") + "use-ludo\njoin hoster\nplay-ludo 0 2\nquit\n");
    ASSERT_TRUE(WaitForLine(host, "ok create Ludo"));
    Peer& eye = Start("eye", "guest\nuse-ludo\nwatch hoster\nplay-ludo -150 1\nchat recorded\nquit\n");
    ASSERT_TRUE(AllPass());
    LudoExpectSameRun(host, joiner, 100);
    LudoExpectSameRun(host, eye, 100);
    EXPECT_TRUE(LudoHas(LudoRefusals(dir.filePath("joiner.log")), "starting seat out of range: 9"))
        << Tail(dir.filePath("joiner.log"));
    EXPECT_TRUE(LudoHas(LudoRefusals(dir.filePath("eye.log")), "starting seat out of range: 0"))
        << Tail(dir.filePath("eye.log"));
}

} // namespace
