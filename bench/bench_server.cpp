// Relay throughput and memory of morvanti-server holding 999 to 9999 loopback connections at three-seat
// tables, beside two relays that only copy each host's moves to its two guests: a naive one that
// writes every move as it reads it (one write per message), and a minimal one that copies whatever one
// read brought (the floor of any relay). Then a seated player's ping beside floods, logins and guesses
// from other loopback addresses (500 registered accounts). The load comes from child processes, so
// that the clients are not what is measured; the servers are child processes too. It reports and
// never fails; all of it on 127.0.0.0/8 and bounded in time.
//   bench_server [--clients N] [--short]   (--short: 50 clients and one brief ping row of each kind)
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QVariant>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr int kRounds = 200; // game messages per host
const QByteArray kMove = "$|m|2|QS|";

void RaiseFdLimit() {
    rlimit r{};
    getrlimit(RLIMIT_NOFILE, &r);
    r.rlim_cur = r.rlim_max;
    setrlimit(RLIMIT_NOFILE, &r);
}

long RssKiB(qint64 pid) {
    QFile f(QString("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Clock ticks of user and system time of a process.
long CpuTicks(qint64 pid) {
    QFile f(QString("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray stat = f.readAll();
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 12 ? fields[11].toLong() + fields[12].toLong() : -1;
}

bool Pump(const std::function<bool()>& done, int ms = 60000) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return true;
}

// ---- the relays ----------------------------------------------------------------------------------

// Connections in threes by the number each sends first ("7|"): the first's moves go to the other two,
// one write per move (`perMessage`) or one per read.
int RunRelay(bool perMessage) {
    QTcpServer listener;
    listener.setListenBacklogSize(4096); // as the server's: all the clients connect at once
    if (!listener.listen(QHostAddress::LocalHost, 0)) return 1;
    std::vector<QTcpSocket*> all(100000, nullptr);
    QObject::connect(&listener, &QTcpServer::newConnection, [&] {
        while (QTcpSocket* s = listener.nextPendingConnection()) {
            auto index = std::make_shared<long>(-1);
            auto partial = std::make_shared<QByteArray>();
            QObject::connect(s, &QIODevice::readyRead, [&all, s, index, partial, perMessage] {
                QByteArray data = s->readAll();
                if (*index < 0) {
                    const qsizetype bar = data.indexOf('|');
                    *index = data.left(bar).toLong();
                    if (*index < 0 || *index >= static_cast<long>(all.size())) return;
                    all[static_cast<std::size_t>(*index)] = s;
                    s->write("k|"); // the load starts only when every client is known
                    data.remove(0, bar + 1);
                }
                const long first = *index - *index % 3;
                if (*index != first || data.isEmpty()) return;
                QTcpSocket* to[2] = {all[static_cast<std::size_t>(first + 1)], all[static_cast<std::size_t>(first + 2)]};
                if (!perMessage) {
                    for (QTcpSocket* t : to)
                        if (t) t->write(data);
                    return;
                }
                *partial += data;
                qsizetype at = 0;
                for (qsizetype end; (end = partial->indexOf(kMove, at)) >= 0 && end + kMove.size() <= partial->size();) {
                    const QByteArray move = partial->mid(end, kMove.size());
                    for (QTcpSocket* t : to)
                        if (t) {
                            t->write(move);
                            t->flush();
                        }
                    at = end + kMove.size();
                }
                partial->remove(0, at);
            });
        }
    });
    std::printf("listening on 127.0.0.1:%u\n", listener.serverPort());
    std::fflush(stdout);
    return QCoreApplication::exec();
}

// ---- one load process ----------------------------------------------------------------------------

struct Client {
    QTcpSocket socket;
    QByteArray in;
    qint64 moves = 0;
    QString name;
};

std::vector<std::unique_ptr<Client>> ConnectAll(quint16 port, int n) {
    std::vector<std::unique_ptr<Client>> clients;
    for (int i = 0; i < n; ++i) {
        auto c = std::make_unique<Client>();
        Client* raw = c.get();
        QObject::connect(&c->socket, &QIODevice::readyRead, [raw] {
            const QByteArray data = raw->socket.readAll();
            if (raw->in.size() < 65536) raw->in += data;
            raw->moves += data.count('$');
        });
        c->socket.connectToHost(QHostAddress::LocalHost, port);
        clients.push_back(std::move(c));
        if (i % 200 == 199) Pump([&] { return clients.back()->socket.state() == QAbstractSocket::ConnectedState; });
    }
    Pump([&] {
        for (auto& c : clients)
            if (c->socket.state() != QAbstractSocket::ConnectedState) return false;
        return true;
    });
    return clients;
}

bool SeatTables(std::vector<std::unique_ptr<Client>>& clients) {
    for (auto& c : clients) c->socket.write("N|482|English|m|0|");
    const QRegularExpression named("P\\|(Guest\\d+)\\|");
    Pump([&] {
        for (auto& c : clients)
            if (!named.match(QString::fromLatin1(c->in)).hasMatch()) return false;
        return true;
    });
    for (auto& c : clients) c->name = named.match(QString::fromLatin1(c->in)).captured(1);
    // A ping after the table: its answer comes once the table is there.
    for (std::size_t i = 0; i + 2 < clients.size(); i += 3) clients[i]->socket.write("B|Test Game|-|1|0|0|J|1|");
    Pump([&] {
        for (std::size_t i = 0; i + 2 < clients.size(); i += 3)
            if (!clients[i]->in.contains("H|1|")) return false;
        return true;
    });
    for (std::size_t i = 0; i + 2 < clients.size(); i += 3)
        for (std::size_t j = 1; j <= 2; ++j)
            clients[i + j]->socket.write("O|" + clients[i]->name.toLatin1() + "|-|0|0|");
    const bool seen = Pump([&] {
        for (std::size_t i = 0; i + 2 < clients.size(); i += 3)
            if (clients[i]->in.count("F|Guest") < 2) return false;
        return true;
    });
    for (std::size_t i = 0; i + 2 < clients.size(); i += 3)
        clients[i]->socket.write("F|C|2|" + clients[i + 1]->name.toLatin1() + "|C|3|" +
                                 clients[i + 2]->name.toLatin1() + "|G|");
    Pump([&] { return false; }, 500);
    return seen;
}

// Connects `count` clients (`first` numbers them for a relay), seats them, says "ready", sends every
// host's moves on "go" and says "done" once each guest has all of them.
int RunLoad(quint16 port, int first, int count, bool server) {
    RaiseFdLimit();
    auto clients = ConnectAll(port, count);
    bool ok = true;
    if (server) {
        ok = SeatTables(clients);
    } else {
        for (std::size_t i = 0; i < clients.size(); ++i)
            clients[i]->socket.write(QByteArray::number(static_cast<qlonglong>(first) + static_cast<qlonglong>(i)) + "|");
        ok = Pump([&] {
            for (auto& c : clients)
                if (!c->in.contains("k|")) return false;
            return true;
        });
    }
    std::printf(ok ? "ready\n" : "ready (not every host saw its guests)\n");
    std::fflush(stdout);
    char line[16];
    if (!std::fgets(line, sizeof line, stdin)) return 1;
    for (auto& c : clients) c->moves = 0;
    QByteArray burst;
    for (int i = 0; i < kRounds; ++i) burst += kMove;
    for (std::size_t i = 0; i + 2 < clients.size(); i += 3) clients[i]->socket.write(burst);
    const bool all = Pump([&] {
        for (std::size_t i = 0; i + 2 < clients.size(); i += 3)
            if (clients[i + 1]->moves < kRounds || clients[i + 2]->moves < kRounds) return false;
        return true;
    }, 120000);
    // With the moves that arrived, so that a relay too slow to deliver all in time still has a rate.
    qint64 arrived = 0;
    for (std::size_t i = 0; i + 2 < clients.size(); i += 3)
        arrived += std::min<qint64>(clients[i + 1]->moves, kRounds) + std::min<qint64>(clients[i + 2]->moves, kRounds);
    std::printf("%s %lld\n", all ? "done" : "late", static_cast<long long>(arrived));
    std::fflush(stdout);
    return 0;
}

// ---- a player's ping under a flood and under logins --------------------------------------------

quint16 StartChild(QProcess& p, const QString& program, const QStringList& args);

// A socket from the loopback address `from` (the server sees each as another address).
std::unique_ptr<QTcpSocket> From(const QString& from, quint16 port) {
    auto s = std::make_unique<QTcpSocket>();
    s->bind(QHostAddress(from));
    s->connectToHost(QHostAddress::LocalHost, port);
    return s;
}

// "127.0.B.N" for the n-th address of block B (200 a block).
QString Address(int block, int n) {
    return QString("127.0.%1.%2").arg(block + n / 200).arg(n % 200 + 1);
}

// A flood from one address (`from`) for `ms`: 16 connections, each connecting again when cut.
// "junk": unknown game letters; "mixed": the same with a ping and a report between them; "lobby": a
// guest's lobby requests; "figures": a player's figures; "churn": connecting and resetting in a loop.
int RunFlood(quint16 port, int ms, const QString& kind, const QString& from) {
    QByteArray flood = "N|482|English|m|0|";
    for (int i = 0; i < 1024; ++i) {
        if (kind == "junk") flood += "$|@|";
        else if (kind == "mixed") flood += "$|@|J|1|Y|x|";
        else if (kind == "lobby") flood += "E|Belote 4 Players|";
        else flood += "Z|bench0|";
    }
    std::vector<std::unique_ptr<QTcpSocket>> sockets(kind == "churn" ? 64 : 16);
    QElapsedTimer t;
    t.start();
    long cut = 0, connects = 0;
    while (t.elapsed() < ms) {
        for (auto& f : sockets) {
            if (kind == "churn") {
                if (f && f->state() == QAbstractSocket::ConnectedState) f->abort(); // a reset
                if (!f || f->state() == QAbstractSocket::UnconnectedState) {
                    f = From(from, port);
                    ++connects;
                }
                continue;
            }
            if (!f || f->state() == QAbstractSocket::UnconnectedState) {
                if (f) ++cut;
                f = From(from, port);
                ++connects;
            }
            if (f->state() == QAbstractSocket::ConnectedState && f->bytesToWrite() < (1 << 20)) f->write(flood);
            f->readAll();
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, kind == "churn" ? 0 : 5);
    }
    std::printf("%ld connections tried, %ld cut or turned away\n", connects, cut);
    return 0;
}

// `n` logins at once of the accounts bench0.. from `addresses` addresses of block `block`, every
// second one wrong unless `allRight`; how they were answered.
int RunLogins(quint16 port, int n, int addresses, int block, bool allRight) {
    std::vector<std::unique_ptr<QTcpSocket>> logins;
    std::vector<QByteArray> seen(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) logins.push_back(From(Address(block, i % addresses), port));
    Pump([&] {
        for (auto& s : logins)
            if (s->state() != QAbstractSocket::ConnectedState) return false;
        return true;
    }, 10000);
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < n; ++i)
        logins[static_cast<std::size_t>(i)]->write("A|bench" + QByteArray::number(i) +
                                                    (allRight || i % 2 == 0 ? "|pw1|" : "|wrong|") + "482|English|m|0|");
    int right = 0, wrong = 0, busy = 0, rightRefused = 0;
    Pump([&] {
        right = wrong = busy = rightRefused = 0;
        for (int i = 0; i < n; ++i) {
            QByteArray& in = seen[static_cast<std::size_t>(i)];
            if (in.size() < 4096) in += logins[static_cast<std::size_t>(i)]->readAll();
            const bool a = in.contains("|A|P|");
            const bool b = !a && (in.startsWith("B|") || in.contains("|B|"));
            right += a;
            wrong += b;
            rightRefused += b && (allRight || i % 2 == 0);
            busy += in.contains("T|The server is busy");
        }
        return right + wrong == n;
    }, 120000);
    std::printf("\"A\" %d, \"B\" %d (right passwords refused: %d), told busy %d, unanswered %d, all in %.1f s\n", right,
                wrong, rightRefused, busy, n - right - wrong, static_cast<double>(t.elapsed()) / 1000);
    return 0;
}

// Wrong passwords of bench1 from 50 addresses for `ms`, a new login every 20 ms; halfway the owner logs
// in from the address of his earlier login (127.0.60.1).
int RunGuesses(quint16 port, int ms) {
    auto owner = [port](const char* what) {
        auto s = From("127.0.60.1", port);
        s->waitForConnected(5000);
        QElapsedTimer t;
        t.start();
        s->write("A|bench1|pw1|482|English|m|0|");
        QByteArray in;
        while (!in.contains("|A|P|") && !in.startsWith("B|") && t.elapsed() < 60000)
            if (s->waitForReadyRead(100)) in += s->readAll();
        std::printf("owner %s: %s in %lld ms; ", what, in.contains("|A|P|") ? "let in" : "refused",
                    static_cast<long long>(t.elapsed()));
        s->write("D|");
        s->waitForBytesWritten(1000);
    };
    owner("before");
    std::vector<std::unique_ptr<QTcpSocket>> guesses;
    QElapsedTimer t;
    t.start();
    int sent = 0;
    bool done = false;
    while (t.elapsed() < ms) {
        if (t.elapsed() > 20 * sent) {
            guesses.push_back(From(Address(61, sent % 50), port));
            ++sent;
        }
        for (auto& g : guesses)
            if (g->state() == QAbstractSocket::ConnectedState && g->property("sent").isNull()) {
                g->write("A|bench1|guess|482|English|m|0|");
                g->setProperty("sent", true);
            }
        if (!done && t.elapsed() > ms / 2) {
            owner("meanwhile");
            done = true;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    int answered = 0;
    for (auto& g : guesses) answered += g->readAll().contains("B|");
    std::printf("%d guesses, %d answered in time\n", sent, answered);
    return 0;
}

// Registers bench0..bench(n-1) with the password "pw1", five from each address (the server's limit).
int Register(quint16 port, int n) {
    std::vector<std::unique_ptr<QTcpSocket>> sockets;
    for (int a = 0; a * 5 < n; ++a) {
        sockets.push_back(From(Address(10, a), port));
        QByteArray all;
        for (int i = a * 5; i < std::min(n, a * 5 + 5); ++i)
            all += "I|-|-|me@mail.com|bench" + QByteArray::number(i) + "|pw1|m|482|English|Auto|0|windows|";
        sockets.back()->setProperty("all", all);
    }
    std::vector<QByteArray> in(sockets.size());
    int ok = 0;
    Pump([&] {
        ok = 0;
        for (std::size_t i = 0; i < sockets.size(); ++i) {
            QTcpSocket& s = *sockets[i];
            if (s.state() == QAbstractSocket::ConnectedState && !s.property("all").isNull()) {
                s.write(s.property("all").toByteArray());
                s.setProperty("all", QVariant());
            }
            in[i] += s.readAll();
            ok += static_cast<int>(in[i].count("M|0|"));
        }
        return ok == n;
    }, 180000);
    return ok;
}

// Round trips of a seated player's ping ("J") in ms while `load` (a child's arguments) runs.
std::vector<double> Pings(QTcpSocket& player, const QStringList& load, int ms) {
    QProcess child;
    if (!load.isEmpty()) {
        child.setStandardErrorFile(QProcess::nullDevice());
        child.start(QCoreApplication::applicationFilePath(), load);
        child.waitForStarted();
    }
    std::vector<double> rtt;
    QElapsedTimer t;
    t.start();
    int n = 0;
    // waitForFinished(0) looks at the child: its state is not renewed without an event loop.
    while (t.elapsed() < ms || (!load.isEmpty() && !child.waitForFinished(0) && child.state() != QProcess::NotRunning &&
                                t.elapsed() < 130000)) {
        const QByteArray want = "H|" + QByteArray::number(++n) + "|";
        QElapsedTimer one;
        one.start();
        player.write("J|" + QByteArray::number(n) + "|");
        QByteArray in;
        while (!in.contains(want) && one.elapsed() < 30000)
            if (player.waitForReadyRead(100)) in += player.readAll();
        rtt.push_back(static_cast<double>(one.nsecsElapsed()) / 1e6);
        QThread::msleep(20);
    }
    if (!load.isEmpty()) {
        child.waitForFinished(60000);
        std::printf("    (load: %s)\n", child.readAllStandardOutput().trimmed().constData());
    }
    std::sort(rtt.begin(), rtt.end());
    return rtt;
}

// A run that shows only that the benchmark works, in seconds.
bool gShort = false;

// `server`: the server program to measure (another build's, to compare).
void PingUnderLoad(const QString& program) {
    const QString db = QString("/tmp/bench-ping-%1.sqlite").arg(QCoreApplication::applicationPid());
    QFile::remove(db);
    QProcess server;
    const quint16 port = StartChild(server, program, {"--port", "0", "--web-port", "0", "--test-games", "--db", db});
    QElapsedTimer reg;
    reg.start();
    const int accounts = Register(port, gShort ? 25 : 500);
    std::printf("\n%d accounts registered in %.1f s (5 from each address)\n", accounts,
                static_cast<double>(reg.elapsed()) / 1000);
    QTcpSocket player;
    player.connectToHost(QHostAddress::LocalHost, port);
    player.waitForConnected(5000);
    player.write("N|482|English|m|0|V|Test Game|General Room|B|Test Game|-|1|0|0|");
    player.waitForReadyRead(5000);
    QThread::msleep(300);
    player.readAll();
    std::printf("a seated player's ping (ms) from 127.0.0.1, server with the default budgets;\n"
                "each flood comes from one other loopback address, the logins from several;\n"
                "a load's line stands above its row\n");
    std::printf("%-34s %8s %8s %8s\n", "load", "median", "p99", "max");
    const auto row = [](const char* what, const std::vector<double>& r) {
        if (r.empty()) return;
        std::printf("%-34s %8.1f %8.1f %8.1f\n", what, r[r.size() / 2], r[r.size() * 99 / 100], r.back());
        std::fflush(stdout);
    };
    const QString p = QString::number(port);
    if (gShort) {
        row("none", Pings(player, {}, 500));
        row("flood of unknown letters", Pings(player, {"--flood", p, "1000", "junk", "127.0.1.1"}, 1000));
        row("20 logins, 5 addresses, half right", Pings(player, {"--logins", p, "20", "5", "30", "half"}, 500));
        row("guesses at one account", Pings(player, {"--guesses", p, "1000"}, 1000));
        server.terminate();
        server.waitForFinished();
        for (const QString& file : {db, db + "-wal", db + "-shm"}) QFile::remove(file);
        return;
    }
    row("none", Pings(player, {}, 3000));
    // Each flood from an address of its own: the one before may still hold its connections.
    row("flood of unknown letters", Pings(player, {"--flood", p, "8000", "junk", "127.0.1.1"}, 8000));
    row("the same with pings, reports", Pings(player, {"--flood", p, "8000", "mixed", "127.0.1.2"}, 8000));
    row("lobby requests (16 guests)", Pings(player, {"--flood", p, "8000", "lobby", "127.0.1.3"}, 8000));
    row("figures requests (16 guests)", Pings(player, {"--flood", p, "8000", "figures", "127.0.1.4"}, 8000));
    row("connecting and resetting", Pings(player, {"--flood", p, "8000", "churn", "127.0.1.5"}, 8000));
    row("100 logins, 10 addresses, half right", Pings(player, {"--logins", p, "100", "10", "30", "half"}, 3000));
    row("500 right logins, 50 addresses", Pings(player, {"--logins", p, "500", "50", "40", "right"}, 3000));
    row("guesses at one account, 50 addresses", Pings(player, {"--guesses", p, "10000"}, 10000));
    row("none, after", Pings(player, {}, 3000));
    std::printf("server RSS after: %ld KiB\n", RssKiB(server.processId()));
    server.terminate();
    server.waitForFinished();
    for (const QString& file : {db, db + "-wal", db + "-shm"}) QFile::remove(file);
}

// ---- the measure ---------------------------------------------------------------------------------

quint16 StartChild(QProcess& p, const QString& program, const QStringList& args) {
    p.setStandardErrorFile(QProcess::nullDevice()); // its log would fill the pipe and stop it
    p.start(program, args);
    p.waitForStarted();
    QByteArray out;
    const QRegularExpression line("listening on [0-9.]+:(\\d+)");
    QRegularExpressionMatch m;
    while (!(m = line.match(QString::fromUtf8(out))).hasMatch() && p.waitForReadyRead(5000))
        out += p.readAllStandardOutput();
    return m.hasMatch() ? static_cast<quint16>(m.captured(1).toUInt()) : 0;
}

// True when the line that begins with `start` came; a "late" line ends the wait too. `line` gets
// whichever came.
bool WaitLine(QProcess& p, const QByteArray& start, int ms, QByteArray* line = nullptr) {
    QElapsedTimer t;
    t.start();
    QByteArray out;
    while (t.elapsed() < ms) {
        if (!p.canReadLine() && !p.waitForReadyRead(std::max<qint64>(1, ms - t.elapsed()))) continue;
        while (p.canReadLine()) {
            out = p.readLine();
            if (line) *line = out.trimmed();
            if (out.startsWith(start)) return true;
            if (out.startsWith("late")) return false;
        }
    }
    return false;
}

struct Figures {
    double rate = 0;   // messages delivered per second
    long rss = 0;      // KiB
    double cpu = 0;    // the server's share of one core during the measure
    bool all = false;  // every move arrived in time (else the rate is of those that did)
};

// `n` clients in `loads` processes against the server at `port` (process `pid`).
Figures Measure(quint16 port, qint64 pid, int n, int loads, bool server) {
    const QString self = QCoreApplication::applicationFilePath();
    std::vector<std::unique_ptr<QProcess>> load;
    const int per = n / 3 / loads * 3;
    for (int k = 0; k < loads; ++k) {
        auto p = std::make_unique<QProcess>();
        p->setStandardErrorFile(QProcess::nullDevice());
        p->start(self, {"--load", QString::number(port), QString::number(k * per), QString::number(per),
                        server ? "server" : "relay"});
        load.push_back(std::move(p));
    }
    Figures f;
    bool ready = true;
    for (auto& p : load) ready = WaitLine(*p, "ready", 120000) && ready;
    if (!ready) std::fprintf(stderr, "a load process did not get ready\n");
    const long cpu0 = CpuTicks(pid);
    QElapsedTimer t;
    t.start();
    for (auto& p : load) p->write("go\n");
    bool all = true;
    qint64 arrived = 0;
    for (auto& p : load) {
        QByteArray line;
        all = WaitLine(*p, "done", 150000, &line) && all;
        arrived += line.split(' ').value(1).toLongLong();
    }
    const double seconds = static_cast<double>(t.nsecsElapsed()) / 1e9;
    const long cpu1 = CpuTicks(pid);
    f.rss = RssKiB(pid);
    f.cpu = static_cast<double>(cpu1 - cpu0) / static_cast<double>(sysconf(_SC_CLK_TCK)) / seconds;
    f.all = all;
    f.rate = static_cast<double>(arrived) / seconds;
    for (auto& p : load) {
        p->closeWriteChannel();
        if (!p->waitForFinished(10000)) p->kill();
    }
    return f;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() > 1 && args[1] == "--minimal-relay") return RunRelay(false);
    if (args.size() > 1 && args[1] == "--naive-relay") return RunRelay(true);
    if (args.size() > 4 && args[1] == "--flood")
        return RunFlood(static_cast<quint16>(args[2].toUInt()), args[3].toInt(), args[4], args.value(5, "127.0.0.2"));
    if (args.size() > 6 && args[1] == "--logins")
        return RunLogins(static_cast<quint16>(args[2].toUInt()), args[3].toInt(), args[4].toInt(), args[5].toInt(),
                         args[6] == "right");
    if (args.size() > 3 && args[1] == "--guesses") return RunGuesses(static_cast<quint16>(args[2].toUInt()), args[3].toInt());
    RaiseFdLimit();
    const QString ourServer = QCoreApplication::applicationDirPath() + "/morvanti-server";
    // "--ping [PROGRAM]": only the pings, of this build's server or of another program.
    if (args.size() > 1 && args[1] == "--ping") return PingUnderLoad(args.size() > 2 ? args[2] : ourServer), 0;
    if (args.size() > 5 && args[1] == "--load")
        return RunLoad(static_cast<quint16>(args[2].toUInt()), args[3].toInt(), args[4].toInt(), args[5] == "server");
    RaiseFdLimit();
    // Half the cores make the load, at most four processes; the servers have one thread.
    const int loads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 2, 2, 4);
    const QString dir = QCoreApplication::applicationDirPath();
    std::printf("load from %d processes; figures are rough on a shared machine\n", loads);
    std::printf("%-8s %-16s %14s %12s %10s\n", "clients", "server", "messages/s", "RSS (KiB)", "CPU");
    // "--clients N" measures only that many.
    std::vector<int> sizes{999, 3999, 9999};
    if (args.size() > 2 && args[1] == "--clients") sizes = {args[2].toInt()};
    gShort = args.contains("--short");
    if (gShort) sizes = {50};
    for (const int n : sizes) {
        double ours = 0, naive = 0;
        for (const char* which : {"morvanti-server", "naive relay", "minimal relay"}) {
            QProcess p;
            const QString db = QString("/tmp/bench-server-%1.sqlite").arg(QCoreApplication::applicationPid());
            const bool server = QByteArray(which) == "morvanti-server";
            quint16 port = 0;
            if (server) {
                QFile::remove(db);
                port = StartChild(p, dir + "/morvanti-server",
                                  {"--port", "0", "--web-port", "0", "--test-games", "--db", db,
                                   "--max-per-address", "100000", "--connects-per-second", "1000000",
                                   "--address-budget", "10000000", "--connection-budget", "1000000"});
            } else {
                port = StartChild(p, QCoreApplication::applicationFilePath(),
                                  {QByteArray(which) == "naive relay" ? "--naive-relay" : "--minimal-relay"});
            }
            const Figures f = Measure(port, p.processId(), n, loads, server);
            std::printf("%-8d %-16s %14.0f %12ld %9.0f%%%s\n", n, which, f.rate, f.rss, f.cpu * 100,
                        f.all ? "" : "  (not all arrived in 2 minutes: the rate of those that did)");
            std::fflush(stdout);
            if (server) ours = f.rate;
            else if (QByteArray(which) == "naive relay") naive = f.rate;
            p.terminate();
            p.waitForFinished();
            if (server)
                for (const QString& file : {db, db + "-wal", db + "-shm"}) QFile::remove(file);
        }
        std::printf("%-8d ratio to the naive relay: %.2f\n", n, naive > 0 ? ours / naive : 0.0);
    }
    PingUnderLoad(ourServer);
    return 0;
}
