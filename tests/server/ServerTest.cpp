// The real morvanti-server program on a free loopback port.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <map>
#include <memory>
#include <vector>

#include "ServerWait.h"

namespace {

class ServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        Start();
    }
    void Start(const QStringList& more = {}) {
        server.setProgram(QCoreApplication::applicationDirPath() + "/morvanti-server");
        server.setArguments(QStringList{"--port", "0", "--web-port", "0", "--test-games", "--db",
                                        dir.filePath("server.sqlite")} +
                            more);
        server.start();
        ASSERT_TRUE(server.waitForStarted(kWaitMs)) << server.errorString().toStdString();
        QByteArray out;
        QElapsedTimer clock;
        clock.start();
        const QRegularExpression line("listening on 127\\.0\\.0\\.1:(\\d+)\n");
        QRegularExpressionMatch m;
        while (!(m = line.match(QString::fromUtf8(out))).hasMatch() && clock.elapsed() < kWaitMs) {
            server.waitForReadyRead(100);
            out += server.readAllStandardOutput();
        }
        ASSERT_TRUE(m.hasMatch()) << out.constData();
        port = static_cast<quint16>(m.captured(1).toUInt());
        ASSERT_NE(port, 0);
        while (!out.contains("web site on") && server.waitForReadyRead(kWaitMs))
            out += server.readAllStandardOutput();
        webPort = static_cast<quint16>(QRegularExpression("web site on 127\\.0\\.0\\.1:(\\d+)")
                                           .match(QString::fromUtf8(out))
                                           .captured(1)
                                           .toUInt());
    }
    void TearDown() override {
        if (server.state() != QProcess::NotRunning) {
            server.kill();
            server.waitForFinished(kWaitMs);
        }
    }

    // From 127.0.0.1, or from another loopback address (`from`) so that the server sees several.
    std::unique_ptr<QTcpSocket> Connect(const char* from = nullptr) {
        auto s = std::make_unique<QTcpSocket>();
        if (from) {
            EXPECT_TRUE(s->bind(QHostAddress(QString::fromLatin1(from))));
        }
        s->connectToHost("127.0.0.1", port);
        EXPECT_TRUE(s->waitForConnected(kWaitMs)) << s->errorString().toStdString();
        return s;
    }
    // The server's log so far.
    QString Log() {
        m_err += server.readAllStandardError();
        return QString::fromUtf8(m_err);
    }
    bool LogShows(const QString& text) {
        QElapsedTimer clock;
        clock.start();
        while (!Log().contains(text) && clock.elapsed() < kWaitMs)
            server.waitForReadyRead(50);
        return Log().contains(text);
    }
    // The server again, with more arguments.
    void Restart(const QStringList& more) {
        server.kill();
        server.waitForFinished(kWaitMs);
        m_err.clear();
        Start(more);
    }
    static QString Local(const QTcpSocket& s) { return "127.0.0.1:" + QString::number(s.localPort()); }

    QTemporaryDir dir;
    QProcess server;
    quint16 port = 0;
    quint16 webPort = 0;

private:
    QByteArray m_err;
};

// A raw client: sends text and waits for what the server answers.
struct Peer {
    std::unique_ptr<QTcpSocket> socket;
    QByteArray seen;
    bool Expect(const QByteArray& text) {
        QElapsedTimer clock;
        clock.start();
        while (!seen.contains(text) && clock.elapsed() < kWaitMs) {
            socket->waitForReadyRead(50);
            seen += socket->readAll();
        }
        const bool found = seen.contains(text);
        if (found)
            seen.remove(0, seen.indexOf(text) + text.size());
        else
            ADD_FAILURE() << "never saw " << text.constData() << " in " << seen.constData();
        return found;
    }
    void Say(const QByteArray& text) {
        socket->write(text);
        socket->waitForBytesWritten(kWaitMs);
    }
};

// How many of `peers` have been refused a login so far, each read for up to `ms`.
int Refused(std::vector<Peer>& peers, int ms) {
    int n = 0;
    for (Peer& p : peers) {
        p.socket->waitForReadyRead(ms);
        p.seen += p.socket->readAll();
        n += p.seen.contains("B|");
    }
    return n;
}

TEST_F(ServerTest, PlayersRegisterLogInMeetAtATableChatAndLeave) {
    Peer host{Connect(), {}};
    host.Say("I|-|-|host@mail.com|hoster|pw1|m|482|English|Auto|0|windows|");
    ASSERT_TRUE(host.Expect("M|0|"));
    host.Say("A|hoster|pw1|482|English|m|0|");
    ASSERT_TRUE(host.Expect("A|P|hoster|"));
    Peer guest{Connect(), {}};
    guest.Say("N|482|English|m|0|");
    ASSERT_TRUE(guest.Expect("A|P|Guest1|"));
    Peer eye{Connect(), {}};
    eye.Say("N|482|English|m|0|");
    ASSERT_TRUE(eye.Expect("A|P|Guest2|"));

    guest.Say("E|Test Game|V|Test Game|General Room|");
    ASSERT_TRUE(guest.Expect("*|E|General Room|"));
    host.Say("V|Test Game|General Room|B|Test Game|-|1|0|0|");
    ASSERT_TRUE(guest.Expect("C|hoster|Test Game|1/3|Wait|"));
    guest.Say("O|hoster|-|0|0|");
    ASSERT_TRUE(host.Expect("F|Guest1|"));
    host.Say("F|C|2|Guest1|G|");
    eye.Say("P|hoster|-|");
    ASSERT_TRUE(host.Expect("S|Guest2 <Watch Table>|"));
    host.Say("$|m|2|QS|");
    ASSERT_TRUE(guest.Expect("$|n|1|QS|"));
    ASSERT_TRUE(eye.Expect("$|n|2|QS|"));
    guest.Say("K|hoster : hello|");
    ASSERT_TRUE(host.Expect("S|Guest1 : hello|"));
    ASSERT_TRUE(eye.Expect("S|Guest1 : hello|"));
    guest.Say("*|F|");
    ASSERT_TRUE(guest.Expect("A|")) << "back to the lobby";
    ASSERT_TRUE(host.Expect("S|Guest1 <Logout>|"));

    // A player who drops mid-table frees the seat; a host who drops closes the table.
    Peer late{Connect(), {}};
    late.Say("N|482|English|m|0|");
    ASSERT_TRUE(late.Expect("A|P|Guest3|"));
    eye.Say("*|F|");
    ASSERT_TRUE(eye.Expect("A|"));
    host.socket->abort();
    eye.Say("E|Test Game|V|Test Game|General Room|J|77|");
    ASSERT_TRUE(eye.Expect("H|77|"));
    EXPECT_FALSE(eye.seen.contains("C|hoster|")) << "the table went with its host";
    EXPECT_EQ(server.state(), QProcess::Running);
}

TEST_F(ServerTest, RoomsHoldTheirRulesAndPurchasesOutliveTheServer) {
    Peer buyer{Connect(), {}};
    buyer.Say("I|-|-|buy@mail.com|buyer|pw1|m|482|English|Auto|0|windows|");
    ASSERT_TRUE(buyer.Expect("M|0|"));
    buyer.Say("A|buyer|pw1|482|English|m|0|");
    ASSERT_TRUE(buyer.Expect("|NOVIP|0|1000|1000|"));
    ASSERT_TRUE(buyer.Expect("L|0|"));
    Peer guest{Connect(), {}};
    guest.Say("N|482|English|m|0|");
    ASSERT_TRUE(guest.Expect("A|P|Guest1|"));

    buyer.Say("E|Test Game|");
    ASSERT_TRUE(buyer.Expect("*|E|Vip Room|NONE|NONE|VIP|"));
    ASSERT_TRUE(buyer.Expect("*|E|General Room|NONE|NONE|GUEST|"));
    buyer.Say("V|Test Game|Vip Room|B|Test Game|-|1|0|0|");
    ASSERT_TRUE(buyer.Expect("O|")) << "no VIP time yet";
    buyer.Say("*|R|buyer|");
    ASSERT_TRUE(buyer.Expect("L|43200|X|30|buyer|1000|700|"));
    buyer.Say("B|Test Game|-|1|0|0|");
    guest.Say("V|Test Game|Vip Room|");
    ASSERT_TRUE(guest.Expect("C|buyer|Test Game|1/3|Wait|30|1|0|Vip Room|"));
    guest.Say("O|buyer|-|0|0|P|buyer|-|");
    ASSERT_TRUE(guest.Expect("O|O|")) << "a guest neither joins nor watches in the VIP room";

    // The chips and the VIP time are in the database, not in the server's memory.
    server.terminate();
    ASSERT_TRUE(server.waitForFinished(kWaitMs));
    Start();
    Peer again{Connect(), {}};
    again.Say("A|buyer|pw1|482|English|m|0|");
    ASSERT_TRUE(again.Expect("|VIP|43200|1000|700|"));
    ASSERT_TRUE(again.Expect("L|43200|"));
}

TEST_F(ServerTest, HostileClientsNeverBringTheServerDown) {
    Peer calm{Connect(), {}};
    calm.Say("N|482|English|m|0|");
    ASSERT_TRUE(calm.Expect("A|P|"));
    const QByteArray attacks[] = {
        "q|",
        "*|Z|",
        "A|" + QByteArray(200, 'a') + "|",
        QByteArray((1 << 20), 'a'),
        QByteArray(100000, '|'),
        "$|m|1|",
        QByteArray("K|\0|", 5),
    };
    for (const QByteArray& attack : attacks) {
        auto bad = Connect();
        bad->write(attack);
        bad->waitForBytesWritten(kWaitMs);
        bad->waitForDisconnected(200); // some are only dropped, not closed
    }
    std::vector<std::unique_ptr<QTcpSocket>> flood;
    for (int i = 0; i < 10; ++i) {
        flood.push_back(Connect());
        flood.back()->write("N|482|English|m|0|K|x : y|K|x : y|K|x : y|");
    }
    for (auto& f : flood)
        f->abort();
    calm.Say("J|123|");
    ASSERT_TRUE(calm.Expect("H|123|"));
    EXPECT_EQ(server.state(), QProcess::Running);
}

// User and system time of a process in seconds.
double CpuSeconds(qint64 pid) {
    QFile f(QString("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray stat = f.readAll();
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    if (fields.size() <= 12) return -1;
    return static_cast<double>(fields[11].toLong() + fields[12].toLong()) /
           static_cast<double>(sysconf(_SC_CLK_TCK));
}

long RssKiB(qint64 pid) {
    QFile f(QString("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// A seated player and a flood of useless messages from one address: the flooders are cut off, the
// server's memory and log stay bounded and the player's table still answers.
TEST_F(ServerTest, AFloodFromOneAddressIsCutOffAndTheTableAnswers) {
    Peer host{Connect(), {}};
    host.Say("N|482|English|m|0|");
    ASSERT_TRUE(host.Expect("A|P|Guest1|"));
    host.Say("V|Test Game|General Room|B|Test Game|-|1|0|0|");
    const long before = RssKiB(server.processId());
    const qsizetype logBefore = Log().size();
    QByteArray unknown, unlogged;
    for (int i = 0; i < 4096; ++i) {
        unknown += "$|@|";
        unlogged += "K|x|";
    }
    std::vector<std::unique_ptr<QTcpSocket>> flood;
    for (int i = 0; i < 15; ++i) {
        flood.push_back(Connect());
        flood.back()->write(i % 2 ? "N|482|English|m|0|" + unknown : unlogged);
    }
    QElapsedTimer clock;
    clock.start();
    int open = 0;
    do {
        open = 0;
        for (auto& f : flood) {
            if (f->state() == QAbstractSocket::ConnectedState) {
                ++open;
                f->write(unknown); // keeps trying
            }
            if (f->state() == QAbstractSocket::ConnectedState) f->waitForBytesWritten(10);
        }
    } while (open > 0 && clock.elapsed() < 4 * kWaitMs);
    EXPECT_EQ(open, 0) << "every flooder is cut off";
    host.Say("J|11|");
    EXPECT_TRUE(host.Expect("H|11|"));
    EXPECT_TRUE(LogShows("useless messages in a row"));
    EXPECT_LT(Log().size() - logBefore, 64 * 1024) << "one line per connection and kind a second";
    EXPECT_LT(RssKiB(server.processId()) - before, 64 * 1024) << "KiB more after the flood";
}

// A hundred logins at once from ten addresses, half of them right, with room for only four checks at
// the workers: every right one is let in (the rest wait their turn, told that the server is busy),
// every wrong one refused, and the table goes on.
TEST_F(ServerTest, AHundredLoginsAtOnceAreAllAnsweredAndNoRightOneIsRefused) {
    TearDown();
    Start({"--hash-queue", "4", "--busy-notice-ms", "100"});
    Peer host{Connect(), {}};
    host.Say("N|482|English|m|0|");
    ASSERT_TRUE(host.Expect("A|P|"));
    for (int i = 0; i < 20; ++i) {
        const QByteArray from = "127.0.2." + QByteArray::number(i / 5 + 1); // five registrations each
        Peer r{Connect(from.constData()), {}};
        r.Say("I|-|-|me@mail.com|user" + QByteArray::number(i) + "|pw1|m|482|English|Auto|0|windows|");
        ASSERT_TRUE(r.Expect("M|0|")) << i;
    }
    std::vector<Peer> logins;
    for (int i = 0; i < 100; ++i) {
        const QByteArray from = "127.0.3." + QByteArray::number(i % 10 + 1);
        logins.push_back({Connect(from.constData()), {}});
        logins.back().socket->write("A|user" + QByteArray::number(i % 20) + (i % 2 ? "|wrong|" : "|pw1|") +
                                    "482|English|m|0|");
    }
    host.Say("J|12|");
    EXPECT_TRUE(host.Expect("H|12|"));
    int right = 0, refused = 0, rightRefused = 0, told = 0;
    QElapsedTimer clock;
    clock.start();
    do {
        right = refused = rightRefused = told = 0;
        for (std::size_t i = 0; i < logins.size(); ++i) {
            Peer& p = logins[i];
            p.socket->waitForReadyRead(1);
            p.seen += p.socket->readAll();
            const bool accepted = p.seen.contains("A|P|"), wrong = p.seen.startsWith("B|") || p.seen.contains("|B|");
            right += accepted;
            refused += wrong;
            rightRefused += wrong && i % 2 == 0;
            told += p.seen.contains("T|The server is busy, please wait.|");
        }
    } while (right + refused < 100 && clock.elapsed() < 12 * kWaitMs);
    EXPECT_EQ(right, 50);
    EXPECT_EQ(refused, 50);
    EXPECT_EQ(rightRefused, 0);
    EXPECT_GT(told, 0) << "the logins that waited were told";
    EXPECT_EQ(server.state(), QProcess::Running);
}

// The web site's answer to a request for its root: the status line.
QByteArray WebAnswer(quint16 webPort) {
    QTcpSocket s;
    s.connectToHost("127.0.0.1", webPort);
    if (!s.waitForConnected(kWaitMs)) return {};
    s.write("GET / HTTP/1.1\r\nHost: localhost\r\n\r\n");
    QByteArray in;
    while (!in.contains("\r\n") && s.waitForReadyRead(kWaitMs))
        in += s.readAll();
    return in.left(in.indexOf("\r\n"));
}

// Started with a soft limit of 64 open files under a hard one of 128: the server raises its limit,
// stops accepting at the limit without spinning, says so once, and takes the waiting connections as
// others close; the web site beside it still answers from the descriptors kept spare.
TEST_F(ServerTest, AtTheLimitOfOpenFilesItWaitsForADescriptorToFree) {
    TearDown();
    server.setChildProcessModifier([] {
        const rlimit few{64, 128};
        ::setrlimit(RLIMIT_NOFILE, &few);
    });
    Start({"--max-per-address", "1000", "--connects-per-second", "1000"});
    std::vector<Peer> peers;
    for (int i = 0; i < 150; ++i) {
        peers.push_back({Connect(), {}});
        peers.back().Say("N|482|English|m|0|");
    }
    ASSERT_TRUE(LogShows("open files"));
    // Answered: those with a guest name, once `want` are or no more come for a while (on a loaded
    // machine the answers come slowly, so the wait is long when it is not quiet).
    const auto answered = [&](int want = 1000) {
        int count = 0, last = -1;
        QElapsedTimer quiet, all;
        quiet.start();
        all.start();
        while (quiet.elapsed() < 1500 && count < want && all.elapsed() < 20000) {
            count = 0;
            for (Peer& p : peers) {
                if (!p.socket) continue;
                p.socket->waitForReadyRead(1);
                p.seen += p.socket->readAll();
                count += p.seen.contains("A|P|Guest");
            }
            if (count != last) quiet.restart();
            last = count;
        }
        return count;
    };
    const int first = answered();
    EXPECT_GT(first, 64) << "the soft limit was raised";
    EXPECT_LT(first, 150);
    const double cpu = CpuSeconds(server.processId());
    QThread::msleep(1000);
    EXPECT_LT(CpuSeconds(server.processId()) - cpu, 0.5) << "seconds of CPU in one second at the limit";

    int closed = 0;
    for (Peer& p : peers)
        if (closed < 20 && p.seen.contains("A|P|Guest")) {
            p.socket->abort();
            p.socket.reset();
            ++closed;
        }
    EXPECT_GE(answered(first - closed + 10), first - closed + 10) << "the waiting connections are taken as others close";
    EXPECT_EQ(Log().count("open files"), 1);

    ASSERT_NE(webPort, 0);
    EXPECT_TRUE(WebAnswer(webPort).startsWith("HTTP/1.1 ")) << "the spare descriptors serve the site";
    EXPECT_EQ(server.state(), QProcess::Running);
}

// Sixteen guests of one address asking for the lobby without end: they wait for their budget and
// are cut; a player of another address is answered meanwhile.
TEST_F(ServerTest, LobbyRequestsWaitForTheirBudgetAndAFloodOfThemIsCut) {
    TearDown();
    Start({"--over-budget-ms", "1000"});
    Peer player{Connect(), {}};
    player.Say("N|482|English|m|0|");
    ASSERT_TRUE(player.Expect("A|P|"));
    QByteArray lobby;
    for (int i = 0; i < 200; ++i) lobby += "E|Belote 4 Players|Z|Guest1|";
    std::vector<std::unique_ptr<QTcpSocket>> flood;
    for (int i = 0; i < 16; ++i) {
        flood.push_back(Connect("127.0.4.1"));
        flood.back()->write("N|482|English|m|0|" + lobby);
    }
    QElapsedTimer clock;
    clock.start();
    int open = 0, ping = 0;
    do {
        open = 0;
        for (auto& f : flood) {
            if (f->state() != QAbstractSocket::ConnectedState) continue;
            f->readAll();
            ++open;
            if (f->bytesToWrite() < 65536) f->write(lobby);
            f->waitForBytesWritten(5);
        }
        player.Say("J|" + QByteArray::number(++ping) + "|");
        EXPECT_TRUE(player.Expect("H|" + QByteArray::number(ping) + "|"));
    } while (open > 0 && clock.elapsed() < 6 * kWaitMs);
    EXPECT_EQ(open, 0) << "every flooder is cut";
    EXPECT_TRUE(LogShows("over its budget"));
}

// Connecting again and again from one address: most are turned away, the log stays short.
TEST_F(ServerTest, ConnectionsInALoopAreLimitedAndLoggedOncePerSecond) {
    TearDown();
    Start({"--connects-per-second", "2"}); // however slow the machine, the loop is faster
    Peer player{Connect(), {}};
    player.Say("N|482|English|m|0|");
    ASSERT_TRUE(player.Expect("A|P|"));
    const qsizetype logBefore = Log().size();
    for (int i = 0; i < 100; ++i) {
        auto c = Connect("127.0.5.1");
        c->write("N|482|English|m|0|");
        c->waitForBytesWritten(kWaitMs);
        c->abort();
    }
    player.Say("J|5|");
    EXPECT_TRUE(player.Expect("H|5|"));
    EXPECT_TRUE(LogShows("new connections a second"));
    EXPECT_TRUE(LogShows("more like it from 127.0.5.1 not logged"));
    EXPECT_LT(Log().size() - logBefore, 16 * 1024) << "a few lines a second, not one per connection";
}

TEST_F(ServerTest, TheAccountsFileIsPrivate) {
    Peer p{Connect(), {}};
    p.Say("I|-|-|me@mail.com|privy|pw1|m|482|English|Auto|0|windows|");
    ASSERT_TRUE(p.Expect("M|0|"));
    for (const char* file : {"server.sqlite", "server.sqlite-wal"}) {
        QFileInfo info(dir.filePath(file));
        ASSERT_TRUE(info.exists()) << file;
        EXPECT_EQ(info.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther |
                                        QFileDevice::WriteGroup | QFileDevice::WriteOther),
                  QFileDevice::Permissions{})
            << file;
    }
}

// A lobby's table list as the client keeps it: "C" adds a row it does not hold, "D" updates one it
// holds, "E" removes one; a "C" for a row held or a "D" for one not held counts as wasted.
struct LobbyList {
    std::map<QByteArray, QByteArray> rows; // host -> its fields
    int wasted = 0;
    int rowsSeen = 0;
    void Apply(const QByteArray& text) {
        const QList<QByteArray> f = text.split('|');
        for (qsizetype i = 0; i < f.size();) {
            const QByteArray& c = f[i];
            if ((c == "C" || c == "D") && i + 11 <= f.size()) {
                const QByteArray host = f[i + 1];
                QByteArray fields;
                for (qsizetype k = i + 2; k < i + 11; ++k)
                    fields += f[k] + "|";
                ++rowsSeen;
                if ((c == "C") == (rows.count(host) > 0))
                    ++wasted;
                else
                    rows[host] = fields;
                i += 11;
            } else if (c == "E" && i + 2 <= f.size()) {
                ++rowsSeen;
                if (!rows.erase(f[i + 1])) ++wasted;
                i += 2;
            } else if (c == "*" && i + 1 < f.size() && f[i + 1] == "G") {
                i += 7;
            } else {
                ++i;
            }
        }
    }
};

// What `p` receives up to and with `text` (empty when it never comes).
QByteArray Upto(Peer& p, const QByteArray& text) {
    QElapsedTimer clock;
    clock.start();
    while (!p.seen.contains(text) && clock.elapsed() < kWaitMs) {
        p.socket->waitForReadyRead(50);
        p.seen += p.socket->readAll();
    }
    const qsizetype at = p.seen.indexOf(text);
    if (at < 0) {
        ADD_FAILURE() << "never saw " << text.constData() << " in " << p.seen.constData();
        return {};
    }
    const QByteArray out = p.seen.left(at + text.size());
    p.seen.remove(0, out.size());
    return out;
}

// A guest of its own in the lobby of the test game's general room.
Peer LobbyGuest(std::unique_ptr<QTcpSocket> socket, const QByteArray& name) {
    Peer p{std::move(socket), {}};
    p.Say("N|482|English|m|0|E|Test Game|V|Test Game|General Room|J|0|");
    EXPECT_TRUE(p.Expect("A|P|" + name + "|"));
    EXPECT_TRUE(p.Expect("H|0|"));
    return p;
}

// All of one table's changes within a window reach the lobby as one row: a host who opens, closes
// and reopens leaves just his new row, with its latest fields; rows overtaken are not sent.
TEST_F(ServerTest, TheLobbyHearsEachTablesChangesOfAWindowAsOneRow) {
    // Long enough for the steps below on any machine; the first change after a quiet time goes at once.
    Restart({"--lobby-every-ms", "3000"});
    Peer eye = LobbyGuest(Connect(), "Guest1");
    Peer first = LobbyGuest(Connect(), "Guest2");
    Peer host = LobbyGuest(Connect(), "Guest3");
    Peer other = LobbyGuest(Connect(), "Guest4");
    other.Say("B|Test Game|-|1|0|0|J|1|");
    ASSERT_TRUE(other.Expect("H|1|"));
    ASSERT_TRUE(eye.Expect("C|Guest4|Test Game|1/3|Wait|")) << "at once: the lobby was quiet";
    LobbyList list;
    list.rows["Guest4"] = "Test Game|1/3|Wait|30|1|0|General Room|()|-|";
    // Within the window that change opened: another host opens and closes, one opens, closes,
    // reopens and shuts out watchers; the first host's table is joined and left.
    first.Say("B|Test Game|-|1|0|0|*|F|J|2|");
    ASSERT_TRUE(first.Expect("H|2|"));
    host.Say("B|Test Game|-|1|0|0|*|F|B|Test Game|-|1|0|0|*|E|4|J|3|");
    ASSERT_TRUE(host.Expect("H|3|"));
    eye.seen.clear();
    // The other table, joined and left by the same user; then the watcher's ping after the feed.
    Peer second = LobbyGuest(Connect(), "Guest5");
    second.Say("O|Guest4|-|0|0|");
    ASSERT_TRUE(other.Expect("F|Guest5|"));
    second.Say("*|F|J|4|");
    ASSERT_TRUE(second.Expect("H|4|"));
    QByteArray fed = Upto(eye, "*|G|General Room|");
    eye.Say("J|5|");
    fed += Upto(eye, "H|5|");
    list.Apply(fed);
    EXPECT_EQ(list.wasted, 0);
    EXPECT_EQ(list.rows.size(), 2u);
    EXPECT_EQ(list.rows["Guest3"], "Test Game|1/3|Wait|30|0|0|General Room|()|-|");
    EXPECT_EQ(list.rows["Guest4"], "Test Game|1/3|Wait|30|1|0|General Room|()|-|");
    EXPECT_FALSE(list.rows.count("Guest2"));
    EXPECT_EQ(list.rowsSeen, 2) << "one row a table that changed: " << fed.constData();
}

// A user who asks for the list while changes wait for the next feed hears only the changes after it.
TEST_F(ServerTest, AListTakenBetweenFeedsIsNotRepeated) {
    Restart({"--lobby-every-ms", "3000"});
    Peer opener = LobbyGuest(Connect(), "Guest1");
    opener.Say("B|Test Game|-|1|0|0|J|1|");
    ASSERT_TRUE(opener.Expect("H|1|"));
    Peer host = LobbyGuest(Connect(), "Guest2");
    host.Say("B|Test Game|-|1|0|0|J|2|");
    ASSERT_TRUE(host.Expect("H|2|"));
    Peer late{Connect(), {}};
    late.Say("N|482|English|m|0|E|Test Game|J|3|");
    ASSERT_TRUE(late.Expect("H|3|"));
    late.Say("V|Test Game|General Room|J|4|");
    LobbyList list;
    list.Apply(Upto(late, "H|4|"));
    ASSERT_EQ(list.rows.size(), 2u);
    host.Say("*|E|4|J|5|");
    ASSERT_TRUE(host.Expect("H|5|"));
    late.seen.clear();
    QByteArray fed = Upto(late, "*|G|General Room|");
    late.Say("J|6|");
    list.Apply(fed + Upto(late, "H|6|"));
    EXPECT_EQ(list.wasted, 0) << fed.constData();
    EXPECT_EQ(list.rowsSeen, 3) << "his two rows, then the change after them: " << fed.constData();
    EXPECT_EQ(list.rows.size(), 2u);
    EXPECT_EQ(list.rows["Guest2"], "Test Game|1/3|Wait|30|0|0|General Room|()|-|");
}

// A table change costs its sender a fixed price beside his message, however many watch: here two
// seconds of his budget, so that his next message waits for it while others are answered.
TEST_F(ServerTest, ATableChangeIsChargedToItsSender) {
    Restart({"--connection-budget", "1000", "--table-change-cost", "3000"});
    Peer host = LobbyGuest(Connect(), "Guest1");
    Peer other = LobbyGuest(Connect("127.0.0.2"), "Guest2");
    host.Say("B|Test Game|-|1|0|0|J|1|");
    other.Say("J|2|");
    ASSERT_TRUE(other.Expect("H|2|"));
    ASSERT_TRUE(other.Expect("C|Guest1|"));
    host.socket->waitForReadyRead(100);
    host.seen += host.socket->readAll();
    EXPECT_FALSE(host.seen.contains("H|1|")) << "answered before his budget refilled";
    EXPECT_TRUE(host.Expect("H|1|"));
}

// A client that reads nothing of what it asks for is let go once its unread output passes the bound;
// the others are served on.
TEST_F(ServerTest, AReaderThatCannotKeepUpIsDropped) {
    Restart({"--max-unsent", "65536", "--connection-budget", "1000000", "--address-budget", "1000000"});
    auto slow = std::make_unique<QTcpSocket>();
    slow->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4096);
    slow->setReadBufferSize(4096);
    slow->connectToHost("127.0.0.1", port);
    ASSERT_TRUE(slow->waitForConnected(kWaitMs));
    Peer player = LobbyGuest(Connect(), "Guest1");
    slow->write("N|482|English|m|0|");
    // Each answer is the game's four rooms and figures, about 1.4 kB: far beyond what the kernel holds.
    QByteArray asks;
    for (int i = 0; i < 8000; ++i)
        asks += "E|Test Game|";
    slow->write(asks);
    while (slow->bytesToWrite() > 0 && slow->waitForBytesWritten(kWaitMs)) {
    }
    ASSERT_TRUE(LogShows("dropped a client at " + Local(*slow) + " that does not read"))
        << "named by its address";
    player.Say("J|9|");
    EXPECT_TRUE(player.Expect("H|9|"));
}

// The account file is written on a thread of its own, and an answer comes only after its commit:
// what was answered outlives a kill -9 at once after it.
TEST_F(ServerTest, WhatIsAnsweredIsInTheFileEvenAfterAKill) {
    Peer buyer{Connect(), {}};
    buyer.Say("I|-|-|me@mail.com|keeper|pw1|m|482|English|Auto|0|windows|");
    ASSERT_TRUE(buyer.Expect("M|0|"));
    buyer.Say("A|keeper|pw1|482|English|m|0|E|Test Game|*|R|keeper|");
    ASSERT_TRUE(buyer.Expect("L|43200|X|30|keeper|1000|700|"));
    server.kill();
    ASSERT_TRUE(server.waitForFinished(kWaitMs));
    Start();
    Peer again{Connect(), {}};
    again.Say("A|keeper|pw1|482|English|m|0|");
    ASSERT_TRUE(again.Expect("|VIP|43200|1000|700|"));
    // A registration too, and the purchases that wait for the writer keep their order.
    Peer other{Connect(), {}};
    other.Say("I|-|-|me@mail.com|second|pw1|m|482|English|Auto|0|windows|");
    ASSERT_TRUE(other.Expect("M|0|"));
    again.Say("E|Test Game|*|Q|Test Game|*|R|keeper|J|1|");
    ASSERT_TRUE(again.Expect("X|30|keeper|1000|600|"));
    ASSERT_TRUE(again.Expect("L|86400|"));
    ASSERT_TRUE(again.Expect("H|1|"));
    server.kill();
    ASSERT_TRUE(server.waitForFinished(kWaitMs));
    Start();
    Peer last{Connect(), {}};
    last.Say("A|second|pw1|482|English|m|0|A|keeper|pw1|482|English|m|0|");
    ASSERT_TRUE(last.Expect("A|P|second|"));
    Peer keeper{Connect(), {}};
    keeper.Say("A|keeper|pw1|482|English|m|0|");
    ASSERT_TRUE(keeper.Expect("|VIP|86400|1000|300|"));
}

// The lists, a password, a tournament's entry and count and a kick's price are written by the writer
// too, each answered after its commit.
TEST_F(ServerTest, ListsPasswordsTournamentsAndKicksAreInTheFileEvenAfterAKill) {
    Peer keeper{Connect(), {}};
    keeper.Say("I|-|-|me@mail.com|keeper|pw1|m|482|English|Auto|0|windows|");
    ASSERT_TRUE(keeper.Expect("M|0|"));
    Peer pal{Connect(), {}};
    pal.Say("I|-|-|me@mail.com|pal|pw1|m|482|English|Auto|0|windows|");
    ASSERT_TRUE(pal.Expect("M|0|"));
    pal.Say("A|pal|pw1|482|English|m|0|");
    ASSERT_TRUE(pal.Expect("A|P|pal|"));
    keeper.Say("A|keeper|pw1|482|English|m|0|*|R|keeper|");
    ASSERT_TRUE(keeper.Expect("L|43200|X|30|keeper|1000|700|"));
    keeper.Say("*|N|+|PAL|*|M|+|pal|*|M|-|pal|S|pw1|pw2|pw2|");
    ASSERT_TRUE(keeper.Expect("*|R|1|pal|*|R|1|pal|T|Your password has been changed.|"));
    keeper.Say("V|Test Game|Tournament Room|B|Test Game|-|1|1|0|");
    pal.Say("V|Test Game|Tournament Room|");
    ASSERT_TRUE(pal.Expect("C|keeper|Test Game|"));
    pal.Say("O|keeper|-|0|0|");
    ASSERT_TRUE(keeper.Expect("F|pal|"));
    keeper.Say("F|C|2|pal|G|*|P|50|kick user: pal|");
    ASSERT_TRUE(pal.Expect("*|I|"));
    ASSERT_TRUE(keeper.Expect("X|30|keeper|1000|650|"));
    keeper.Say("E|Test Game|");
    ASSERT_TRUE(keeper.Expect("*|F|Test Game Tournament|200|1|1|1|"));
    server.kill();
    ASSERT_TRUE(server.waitForFinished(kWaitMs));
    Start();
    Peer again{Connect(), {}};
    again.Say("A|keeper|pw2|482|English|m|0|");
    ASSERT_TRUE(again.Expect("|VIP|"));
    ASSERT_TRUE(again.Expect("|1000|650|"));
    ASSERT_TRUE(again.Expect("*|P|-|*|Q|pal;|"));
    again.Say("E|Test Game|");
    ASSERT_TRUE(again.Expect("*|F|Test Game Tournament|200|1|1|1|"));
}

// Guesses at one account from many addresses at once are checked a few at a time, each after the
// failures before it: past the free failures the rest wait, while the owner gets in at once.
TEST_F(ServerTest, GuessesAtAnAccountFromManyAddressesWaitForTheFailuresBeforeThem) {
    Restart({"--free-account-failures", "2", "--first-delay-ms", "60000",
             "--max-delay-ms", "60000"});
    Peer owner{Connect(), {}};
    owner.Say("I|-|-|me@mail.com|victim|pw1|m|482|English|Auto|0|windows|A|victim|pw1|482|English|m|0|");
    ASSERT_TRUE(owner.Expect("A|P|victim|"));
    std::vector<Peer> guessers;
    for (int i = 2; i < 22; ++i) {
        guessers.push_back(Peer{Connect(QByteArray("127.0.0." + QByteArray::number(i)).constData()), {}});
        guessers.back().Say("A|victim|guess" + QByteArray::number(i) + "|482|English|m|0|");
    }
    const auto refused = [&] { return Refused(guessers, 0); };
    QElapsedTimer clock;
    clock.start();
    // The two free failures and the check after them; the failures then make the others wait.
    while (refused() < 3 && clock.elapsed() < kWaitMs)
        guessers.front().socket->waitForReadyRead(20);
    // The owner, from his own address, is not held behind the guesses.
    Peer again{Connect(), {}};
    again.Say("A|victim|pw1|482|English|m|0|");
    ASSERT_TRUE(again.Expect("A|P|victim|"));
    EXPECT_EQ(refused(), 3) << "only the free failures are checked at once";
}

// Guessers from new addresses, whether they stay connected or go, hold a right password from yet
// another address back by one delay of their failures at most: it is told that the server is busy
// while it waits, then let in. (Checked one after another, each after the delay the one before
// made, 28 guessers would hold it for about a minute.)
TEST_F(ServerTest, ARightPasswordFromANewAddressIsAnsweredWithinOneDelayOfTheGuesses) {
    for (const bool stay : {true, false}) {
        Restart({"--free-account-failures", "1", "--first-delay-ms", "2000", "--max-delay-ms", "2000",
                 "--busy-notice-ms", "200"});
        const QByteArray victim = stay ? "victim1" : "victim2";
        Peer owner{Connect(), {}};
        owner.Say("I|-|-|me@mail.com|" + victim + "|pw1|m|482|English|Auto|0|windows|");
        ASSERT_TRUE(owner.Expect("M|0|"));
        // 30 guessers of 15 addresses, one guess each.
        std::vector<Peer> guessers;
        for (int i = 0; i < 30; ++i) {
            guessers.push_back(Peer{Connect(QByteArray("127.0.0." + QByteArray::number(2 + i / 2)).constData()), {}});
            guessers.back().Say("A|" + victim + "|guess|482|English|m|0|");
        }
        // The free failure and the check after it are answered at once; the others wait.
        const auto refused = [&] { return Refused(guessers, 5); };
        QElapsedTimer clock;
        clock.start();
        while (refused() < 2 && clock.elapsed() < kWaitMs) {
        }
        ASSERT_EQ(refused(), 2) << (stay ? "staying" : "going");
        if (!stay)
            for (Peer& g : guessers) g.socket->abort();
        Peer fresh{Connect("127.0.0.20"), {}};
        fresh.Say("A|" + victim + "|pw1|482|English|m|0|");
        EXPECT_TRUE(fresh.Expect("T|The server is busy, please wait.|")) << "a delayed login is told too";
        clock.restart();
        while (!fresh.seen.contains("A|P|" + victim + "|") && clock.elapsed() < 20000) {
            fresh.socket->waitForReadyRead(50);
            fresh.seen += fresh.socket->readAll();
        }
        EXPECT_TRUE(fresh.seen.contains("A|P|" + victim + "|")) << (stay ? "staying" : "going");
        if (stay) {
            clock.restart();
            while (refused() < 30 && clock.elapsed() < kWaitMs) {
            }
            EXPECT_EQ(refused(), 30) << "those that waited were checked beside it";
        } else {
            // The checks of those that had gone were not made (one may have been under way).
            EXPECT_LE(Log().count("failed login from"), 3) << Log().toStdString();
        }
    }
}

// A connection that sends nothing whole is closed at its deadline; one whose login was refused
// stays for the next try, however long the person takes. A full server makes room for a login: a
// new connection takes the place of the oldest that has sent nothing.
TEST_F(ServerTest, ConnectionsThatNeverLogInAreClosedAndMakeRoomForLogins) {
    Restart({"--login-deadline-ms", "500"});
    Peer wrong{Connect(), {}};
    wrong.Say("I|-|-|me@mail.com|retry|pw1|m|482|English|Auto|0|windows|A|retry|bad|482|English|m|0|");
    ASSERT_TRUE(wrong.Expect("M|0|B|"));
    // A byte a second is no message: closed all the same.
    Peer silent{Connect("127.0.0.2"), {}}, trickle{Connect("127.0.0.3"), {}};
    QElapsedTimer clock;
    clock.start();
    while (trickle.socket->state() == QAbstractSocket::ConnectedState && clock.elapsed() < kWaitMs) {
        trickle.Say("A");
        trickle.socket->waitForDisconnected(100);
    }
    EXPECT_NE(trickle.socket->state(), QAbstractSocket::ConnectedState);
    EXPECT_TRUE(silent.socket->state() != QAbstractSocket::ConnectedState || silent.socket->waitForDisconnected(kWaitMs));
    EXPECT_TRUE(LogShows("closed 127.0.0.2: no whole message in 500 ms"));
    // Longer than the deadline after the refusal: the retry on the same connection goes through.
    wrong.Say("A|retry|pw1|482|English|m|0|");
    EXPECT_TRUE(wrong.Expect("A|P|retry|"));

    Restart({"--max-clients", "20", "--login-deadline-ms", "60000"});
    Peer reg{Connect(), {}};
    reg.Say("I|-|-|me@mail.com|owner|pw1|m|482|English|Auto|0|windows|D|");
    ASSERT_TRUE(reg.Expect("M|0|"));
    ASSERT_TRUE(reg.socket->state() != QAbstractSocket::ConnectedState || reg.socket->waitForDisconnected(kWaitMs));
    std::vector<Peer> flood;
    for (int i = 0; i < 20; ++i) flood.push_back(Peer{Connect(i < 10 ? "127.0.1.1" : "127.0.1.2"), {}});
    ASSERT_TRUE(LogShows("connection from 127.0.1.2"));
    std::vector<Peer> fresh;
    for (const char* login : {"N|482|English|m|0|", "A|owner|pw1|482|English|m|0|"}) {
        fresh.push_back(Peer{Connect(login[0] == 'N' ? "127.0.2.1" : "127.0.2.2"), {}});
        fresh.back().Say(login);
        EXPECT_TRUE(fresh.back().Expect("A|P|")) << login;
    }
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_TRUE(flood[i].socket->state() != QAbstractSocket::ConnectedState ||
                    flood[i].socket->waitForDisconnected(kWaitMs))
            << "the oldest silent ones gave their places up";
    EXPECT_TRUE(LogShows("its place taken by a new connection"));
}

// A turn of the loop reads the logged-in connections first and a bounded share of new logins: a
// player's request that came after 300 logins is answered before most of them. The server is
// stopped meanwhile, so that all of it waits at once, whatever the machine's speed.
TEST_F(ServerTest, ALoggedInPlayerIsServedBeforeABurstOfLoginsThatCameFirst) {
    Restart({"--logins-per-turn", "4", "--login-deadline-ms", "60000", "--max-per-address", "1000", "--connects-per-second", "100000",
             "--address-budget", "10000000"});
    Peer player{Connect(), {}};
    player.Say("N|482|English|m|0|");
    ASSERT_TRUE(player.Expect("A|P|Guest1|"));
    std::vector<Peer> logins;
    for (int i = 0; i < 300; ++i) {
        logins.push_back(Peer{Connect(), {}});
        logins.back().Say("J|" + QByteArray::number(i) + "|");
    }
    for (int i = 0; i < 300; ++i)
        ASSERT_TRUE(logins[static_cast<std::size_t>(i)].Expect("H|" + QByteArray::number(i) + "|"));
    const qint64 pid = server.processId();
    ASSERT_EQ(::kill(static_cast<pid_t>(pid), SIGSTOP), 0);
    for (Peer& l : logins)
        l.Say("N|482|English|m|0|");
    // Whether the 50th guest is logged in yet: his figures come only once he is.
    player.Say("Z|Guest51|J|1|");
    ASSERT_EQ(::kill(static_cast<pid_t>(pid), SIGCONT), 0);
    QElapsedTimer clock;
    clock.start();
    while (!player.seen.contains("H|1|") && clock.elapsed() < kWaitMs) {
        player.socket->waitForReadyRead(50);
        player.seen += player.socket->readAll();
    }
    ASSERT_TRUE(player.seen.contains("H|1|"));
    EXPECT_FALSE(player.seen.contains("|Guest51|")) << "served behind the logins";
    int in = 0;
    for (Peer& l : logins)
        in += l.Expect("A|P|Guest");
    EXPECT_EQ(in, 300);
    player.Say("Z|Guest51|J|2|");
    EXPECT_TRUE(player.Expect("X|30|Guest51|"));
}

// Lines of one kind are bounded over all addresses too: churn from many addresses writes a few
// lines and one count of the others.
TEST_F(ServerTest, TheLogHoldsAFewLinesOfAKindFromAllAddressesAndCountsTheRest) {
    Restart({"--log-every-ms", "2000", "--log-lines", "5"});
    std::vector<std::unique_ptr<QTcpSocket>> many;
    for (int i = 2; i < 32; ++i)
        many.push_back(Connect(QByteArray("127.0.0." + QByteArray::number(i)).constData()));
    ASSERT_TRUE(LogShows("25 more lines of \"connection\" from all addresses not logged"));
    EXPECT_EQ(Log().count("] connection from 127.0.0."), 5) << Log().toStdString();
}

// One login a connection: a second one, after a guest's or a user's, is refused with "B", never
// left unanswered, and the first login stands.
TEST_F(ServerTest, ASecondLoginIsRefused) {
    Peer reg{Connect(), {}};
    reg.Say("I|-|-|me@mail.com|second|pw1|m|482|English|Auto|0|windows|");
    ASSERT_TRUE(reg.Expect("M|0|"));
    Peer guest{Connect(), {}};
    guest.Say("N|482|English|m|0|");
    ASSERT_TRUE(guest.Expect("A|P|Guest1|"));
    guest.Say("A|second|pw1|482|English|m|0|J|1|");
    ASSERT_TRUE(guest.Expect("B|H|1|"));
    Peer user{Connect(), {}};
    user.Say("A|second|pw1|482|English|m|0|");
    ASSERT_TRUE(user.Expect("A|P|second|"));
    user.Say("N|482|English|m|0|J|2|");
    ASSERT_TRUE(user.Expect("B|H|2|"));
    // Fields too long for a login are no reason to leave one unanswered.
    for (const QByteArray& second : {"A|" + QByteArray(21, 'n') + "|pw1|482|English|m|0|",
                                     "A|" + QByteArray(100, 'n') + "|pw1|482|English|m|0|",
                                     "A|second|" + QByteArray(10000, 'p') + "|482|English|m|0|",
                                     "N|482|" + QByteArray(100, 'e') + "|m|0|"}) {
        user.Say(second + "J|4|");
        EXPECT_TRUE(user.Expect("B|H|4|")) << second.left(30).constData();
    }
    guest.Say("Z|Guest1|J|3|");
    ASSERT_TRUE(guest.Expect("X|30|Guest1|"));
}

// Under the sanitizers too: the password workers' answers cross threads through the loop's
// allocator, which every file must build alike, or the end reports a mismatch and exits 1.
TEST_F(ServerTest, EndsCleanlyOnTerminate) {
    Peer p{Connect(), {}};
    p.Say("I|-|-|me@mail.com|ender|pw1|m|482|English|Auto|0|windows|");
    ASSERT_TRUE(p.Expect("M|0|"));
    p.Say("A|ender|pw1|482|English|m|0|E|Test Game|V|Test Game|General Room|B|Test Game|-|1|0|0|J|5|");
    ASSERT_TRUE(p.Expect("H|5|"));
    auto idle = Connect();
    server.terminate(); // SIGTERM
    ASSERT_TRUE(server.waitForFinished(kWaitMs));
    EXPECT_EQ(server.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(server.exitCode(), 0) << Log().toStdString();
    EXPECT_TRUE(Log().contains("stopped"));
    EXPECT_FALSE(Log().contains("Sanitizer")) << Log().toStdString();
}

TEST(ServerArguments, ABadPortIsRefusedWithUsage) {
    for (const QStringList& args :
         {QStringList{"--port", "70000"}, QStringList{"--port", "abc"}, QStringList{"--port"},
          QStringList{"--bogus"}, QStringList{"--listen", "nowhere"}}) {
        QProcess p;
        p.start(QCoreApplication::applicationDirPath() + "/morvanti-server", args);
        ASSERT_TRUE(p.waitForFinished(kWaitMs));
        EXPECT_EQ(p.exitCode(), 2) << args.join(' ').toStdString();
        EXPECT_TRUE(p.readAllStandardError().contains("usage")) << args.join(' ').toStdString();
    }
}

} // namespace
