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
            if (raw->name.isEmpty() || raw->in.size() < 4096) raw->in += data;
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
    for (std::size_t i = 0; i + 2 < clients.size(); i += 3) clients[i]->socket.write("B|Test Game|-|1|0|0|");
    Pump([&] { return false; }, 300);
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
        Pump([&] { return false; }, 500);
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
    });
    std::printf(all ? "done\n" : "late\n");
    std::fflush(stdout);
    return 0;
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

bool WaitLine(QProcess& p, const QByteArray& start, int ms) {
    QElapsedTimer t;
    t.start();
    QByteArray out;
    while (t.elapsed() < ms) {
        if (!p.canReadLine() && !p.waitForReadyRead(std::max<qint64>(1, ms - t.elapsed()))) continue;
        while (p.canReadLine()) {
            out = p.readLine();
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
    for (auto& p : load) ready = WaitLine(*p, "ready", 300000) && ready;
    if (!ready) std::fprintf(stderr, "a load process did not get ready\n");
    const long cpu0 = CpuTicks(pid);
    QElapsedTimer t;
    t.start();
    for (auto& p : load) p->write("go\n");
    bool all = true;
    for (auto& p : load) all = WaitLine(*p, "done", 120000) && all;
    const double seconds = static_cast<double>(t.nsecsElapsed()) / 1e9;
    const long cpu1 = CpuTicks(pid);
    f.rss = RssKiB(pid);
    f.cpu = static_cast<double>(cpu1 - cpu0) / static_cast<double>(sysconf(_SC_CLK_TCK)) / seconds;
    if (!all) std::fprintf(stderr, "not every move arrived in time\n");
    f.rate = all ? static_cast<double>(per / 3 * loads) * 2 * kRounds / seconds : 0.0;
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
    if (args.size() > 5 && args[1] == "--load")
        return RunLoad(static_cast<quint16>(args[2].toUInt()), args[3].toInt(), args[4].toInt(), args[5] == "server");
    RaiseFdLimit();
    // Half the cores make the load, at most four processes; the servers have one thread.
    const int loads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 2, 2, 4);
    const QString dir = QCoreApplication::applicationDirPath();
    std::printf("load from %d processes; figures are rough on a shared machine\n", loads);
    std::printf("%-8s %-16s %14s %12s %10s\n", "clients", "server", "messages/s", "RSS (KiB)", "CPU");
    for (const int n : {999, 3999, 9999}) {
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
            std::printf("%-8d %-16s %14.0f %12ld %9.0f%%\n", n, which, f.rate, f.rss, f.cpu * 100);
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
    return 0;
}
