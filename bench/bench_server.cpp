// Relay throughput and memory of morvanti-server holding 1000 and 4000 loopback connections at
// three-seat tables, beside a minimal relay that only copies each host's bytes to its two guests.
// Both run as child processes of this program; it reports figures and never fails.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>

#include <sys/resource.h>

#include <cstdio>
#include <functional>
#include <memory>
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

bool Pump(const std::function<bool()>& done, int ms = 60000) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return true;
}

struct Client {
    QTcpSocket socket;
    QByteArray in;
    qint64 moves = 0;
    QString name;
};

// The minimal relay: connections in threes, the first's bytes go to the other two.
int RunMinimalRelay() {
    QTcpServer listener;
    if (!listener.listen(QHostAddress::LocalHost, 0)) return 1;
    // Each client says its number first ("7|"), so the threes do not hang on the order of accepts.
    std::vector<QTcpSocket*> all(100000, nullptr);
    QObject::connect(&listener, &QTcpServer::newConnection, [&] {
        while (QTcpSocket* s = listener.nextPendingConnection()) {
            auto index = std::make_shared<long>(-1);
            QObject::connect(s, &QIODevice::readyRead, [&all, s, index] {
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
                for (long i = first + 1; i < first + 3; ++i)
                    if (QTcpSocket* to = all[static_cast<std::size_t>(i)]) to->write(data);
            });
        }
    });
    std::printf("listening on 127.0.0.1:%u\n", listener.serverPort());
    std::fflush(stdout);
    return QCoreApplication::exec();
}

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

std::vector<std::unique_ptr<Client>> ConnectAll(quint16 port, int n) {
    std::vector<std::unique_ptr<Client>> clients;
    for (int i = 0; i < n; ++i) {
        auto c = std::make_unique<Client>();
        Client* raw = c.get();
        QObject::connect(&c->socket, &QIODevice::readyRead, [raw] {
            const QByteArray data = raw->socket.readAll();
            raw->in += data;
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

// Sends every host's moves and waits until each guest has all of them; messages delivered per second.
double Measure(std::vector<std::unique_ptr<Client>>& clients) {
    for (auto& c : clients) c->moves = 0;
    QElapsedTimer t;
    t.start();
    QByteArray burst;
    for (int i = 0; i < kRounds; ++i) burst += kMove;
    for (std::size_t i = 0; i + 2 < clients.size(); i += 3) clients[i]->socket.write(burst);
    const bool all = Pump([&] {
        for (std::size_t i = 0; i + 2 < clients.size(); i += 3)
            if (clients[i + 1]->moves < kRounds || clients[i + 2]->moves < kRounds) return false;
        return true;
    });
    const double seconds = static_cast<double>(t.nsecsElapsed()) / 1e9;
    const double delivered = static_cast<double>(clients.size() / 3) * 2 * kRounds;
    if (!all) std::fprintf(stderr, "not every move arrived within a minute\n");
    return all ? delivered / seconds : 0.0;
}

void SeatTables(std::vector<std::unique_ptr<Client>>& clients) {
    for (auto& c : clients) c->socket.write("N|482|English|m|0|");
    const QRegularExpression named("P\\|(Guest\\d+)\\|");
    Pump([&] {
        for (auto& c : clients)
            if (!named.match(QString::fromLatin1(c->in)).hasMatch()) return false;
        return true;
    });
    for (auto& c : clients) c->name = named.match(QString::fromLatin1(c->in)).captured(1);
    for (std::size_t i = 0; i + 2 < clients.size(); i += 3) clients[i]->socket.write("B|Test Game|-|1|0|0|");
    Pump([&] { return true; }, 200);
    for (std::size_t i = 0; i + 2 < clients.size(); i += 3)
        for (std::size_t j = 1; j <= 2; ++j)
            clients[i + j]->socket.write("O|" + clients[i]->name.toLatin1() + "|-|0|0|");
    if (!Pump([&] {
            for (std::size_t i = 0; i + 2 < clients.size(); i += 3)
                if (clients[i]->in.count("F|Guest") < 2) return false;
            return true;
        }))
        std::fprintf(stderr, "not every host saw its two guests\n");
    for (std::size_t i = 0; i + 2 < clients.size(); i += 3)
        clients[i]->socket.write("F|C|2|" + clients[i + 1]->name.toLatin1() + "|C|3|" +
                                 clients[i + 2]->name.toLatin1() + "|G|");
    Pump([&] { return false; }, 500);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc > 1 && QByteArray(argv[1]) == "--minimal-relay") return RunMinimalRelay();
    RaiseFdLimit();
    const QString dir = QCoreApplication::applicationDirPath();
    std::printf("%-8s %-16s %14s %12s\n", "clients", "server", "messages/s", "RSS (KiB)");
    for (const int n : {1000, 4000}) {
        {
            QProcess server;
            const QString db = QString("/tmp/bench-server-%1.sqlite").arg(QCoreApplication::applicationPid());
            QFile::remove(db);
            const quint16 port = StartChild(server, dir + "/morvanti-server",
                                            {"--port", "0", "--web-port", "0", "--test-games", "--db", db,
                                             "--max-per-address", "100000"});
            auto clients = ConnectAll(port, n);
            SeatTables(clients);
            const double rate = Measure(clients);
            std::printf("%-8d %-16s %14.0f %12ld\n", n, "morvanti-server", rate, RssKiB(server.processId()));
            std::fflush(stdout);
            clients.clear();
            server.terminate();
            server.waitForFinished();
            QFile::remove(db);
            QFile::remove(db + "-wal");
            QFile::remove(db + "-shm");
        }
        {
            QProcess relay;
            const quint16 port = StartChild(relay, QCoreApplication::applicationFilePath(), {"--minimal-relay"});
            auto clients = ConnectAll(port, n);
            for (std::size_t i = 0; i < clients.size(); ++i) clients[i]->socket.write(QByteArray::number(static_cast<qlonglong>(i)) + "|");
            Pump([&] { return false; }, 500);
            const double rate = Measure(clients);
            std::printf("%-8d %-16s %14.0f %12ld\n", n, "minimal relay", rate, RssKiB(relay.processId()));
            std::fflush(stdout);
            clients.clear();
            relay.terminate();
            relay.waitForFinished();
        }
    }
    return 0;
}
