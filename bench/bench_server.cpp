// Relay throughput and memory of morvanti-server holding 999 to 9999 loopback connections at three-seat
// tables, beside two relays that only copy each host's moves to its two guests: a naive one that
// writes every move as it reads it (one write per message), and a minimal one that copies whatever one
// read brought (the floor of any relay). The load comes from several child processes, so that the
// clients are not what is measured; the servers are child processes too. It reports and never fails.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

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

// 16 connections from this address sending useless messages for `ms`, each connecting again when cut.
int RunFlood(quint16 port, int ms) {
    QByteArray junk = "N|482|English|m|0|";
    for (int i = 0; i < 4096; ++i) junk += "$|@|";
    std::vector<std::unique_ptr<QTcpSocket>> flood(16);
    QElapsedTimer t;
    t.start();
    long cut = 0;
    while (t.elapsed() < ms) {
        for (auto& f : flood) {
            if (!f || f->state() == QAbstractSocket::UnconnectedState) {
                if (f) ++cut;
                f = std::make_unique<QTcpSocket>();
                f->connectToHost(QHostAddress::LocalHost, port);
            }
            if (f->state() == QAbstractSocket::ConnectedState && f->bytesToWrite() < (1 << 20)) f->write(junk);
            f->readAll();
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    std::printf("cut %ld\n", cut);
    return 0;
}

// 100 logins at once (wrong passwords of one account), each on its own connection.
int RunLogins(quint16 port) {
    std::vector<std::unique_ptr<QTcpSocket>> logins;
    for (int i = 0; i < 100; ++i) {
        auto s = std::make_unique<QTcpSocket>();
        s->connectToHost(QHostAddress::LocalHost, port);
        logins.push_back(std::move(s));
    }
    Pump([&] {
        for (auto& s : logins)
            if (s->state() != QAbstractSocket::ConnectedState) return false;
        return true;
    });
    for (auto& s : logins) s->write("A|pinger" + QByteArray::number(static_cast<qlonglong>(&s - &logins[0]) % 10) + "|wrong|482|English|m|0|");
    int answered = 0;
    Pump([&] {
        answered = 0;
        for (auto& s : logins) answered += s->peek(1).size() > 0;
        return answered == 100;
    });
    std::printf("answered %d\n", answered);
    return 0;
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
    while (t.elapsed() < ms) {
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

void PingUnderLoad() {
    const QString dir = QCoreApplication::applicationDirPath();
    const QString db = QString("/tmp/bench-ping-%1.sqlite").arg(QCoreApplication::applicationPid());
    QFile::remove(db);
    QProcess server;
    const quint16 port = StartChild(server, dir + "/morvanti-server",
                                    {"--port", "0", "--web-port", "0", "--test-games", "--db", db,
                                     "--max-per-address", "200"});
    QTcpSocket player;
    player.connectToHost(QHostAddress::LocalHost, port);
    player.waitForConnected(5000);
    player.write("N|482|English|m|0|V|Test Game|General Room|B|Test Game|-|1|0|0|");
    player.waitForReadyRead(5000);
    QThread::msleep(300);
    player.readAll();
    std::printf("\na seated player's ping (ms), server with the default budgets\n");
    std::printf("%-28s %8s %8s %8s\n", "load", "median", "p99", "max");
    const auto row = [](const char* what, const std::vector<double>& r) {
        if (r.empty()) return;
        std::printf("%-28s %8.1f %8.1f %8.1f\n", what, r[r.size() / 2], r[r.size() * 99 / 100], r.back());
        std::fflush(stdout);
    };
    row("none", Pings(player, {}, 3000));
    row("flood from one address", Pings(player, {"--flood", QString::number(port), "8000"}, 8000));
    row("100 logins at once", Pings(player, {"--logins", QString::number(port)}, 6000));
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
    if (args.size() > 3 && args[1] == "--flood") return RunFlood(static_cast<quint16>(args[2].toUInt()), args[3].toInt());
    if (args.size() > 2 && args[1] == "--logins") return RunLogins(static_cast<quint16>(args[2].toUInt()));
    RaiseFdLimit();
    if (args.size() > 1 && args[1] == "--ping") return PingUnderLoad(), 0;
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
                                   "--max-per-address", "100000"});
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
    PingUnderLoad();
    return 0;
}
