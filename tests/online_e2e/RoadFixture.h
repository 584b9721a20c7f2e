#pragma once
// The real morvanti-server on a free loopback port and clients of the real program, each a
// morvanti-peer process running a script of what its user does.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "support/ServerPort.h"

namespace road {

constexpr int kStartMs = 10000;
// A peer gives up on a step after this long, and on its whole script after kPeerMs (the defaults
// of a test; one that plays whole deals sets its own). Generous: tests run side by side, and a
// slow machine under the sanitizers takes seconds to open the lobby again.
constexpr int kStepMs = 30000;
constexpr int kPeerMs = 90000;

// One client process: its script, what it printed, how it ended.
struct Peer {
    std::string name;
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    QByteArray out;

    void Read() { out += process->readAllStandardOutput(); }
    bool Running() const { return process->state() != QProcess::NotRunning; }
    bool Printed(const std::string& line) const {
        return QString::fromUtf8(out).split('\n').contains(QString::fromStdString(line));
    }
    // The lines it printed that begin with `start`, in order.
    std::vector<std::string> Lines(const char* start) const {
        std::vector<std::string> lines;
        for (const QString& line : QString::fromUtf8(out).split('\n'))
            if (line.startsWith(start)) lines.push_back(line.toStdString());
        return lines;
    }
    // What it saw of each deal: the "record" lines of its play step.
    std::vector<std::string> Records() const { return Lines("record "); }
};

// A game for the shared driver: its peer steps, and how its host meets the others.
struct RoadGame {
    std::string use;  // the peer's use-NAME step
    std::string code; // the create code of its tables
    std::string play; // the peer's play-VERB step
    // What the host waits for before seating the player: that the game knows of the watcher
    // (expect-watchers), or that the chat bar lists him ("expect-watcher Guest1").
    std::string hostWaits = "expect-watchers";
    bool seatChecks = false;     // host and player see each other's name in seat 2 before playing
    bool eyeAfterCreate = false; // the watcher starts once the host's table stands
};

// The scripts of a table's three: the host at seat 1, a player at seat 2, a watcher.
struct Scripts {
    std::string host, joiner, eye;
};

// Each plays (or watches) DEALS deals after its own steps in `before`, then the watcher's word
// ("recorded") lets everyone go.
inline Scripts TableScripts(const RoadGame& g, int deals, const Scripts& before = {}) {
    const std::string use = "use-" + g.use + "\n", play = "play-" + g.play + " " + std::to_string(deals);
    return {"register hoster pw1 host@mail.com\n"
            "login hoster pw1\n" +
                use + "create " + g.code + "\n" + g.hostWaits + "\nseat-when-asked joiner\n" +
                (g.seatChecks ? "expect-seat 2 joiner\n" : "") + before.host + play +
                " 1\n"
                "expect-chat Guest1 : recorded\n"
                "quit\n",
            "register joiner pw2 join@mail.com\n"
            "login joiner pw2\n" +
                use + "join hoster\n" + (g.seatChecks ? "expect-seat 2 hoster\n" : "") + before.joiner +
                play +
                " 2\n"
                "expect-chat Guest1 : recorded\n"
                "quit\n",
            "guest\n" + use + "watch hoster\n" + before.eye + play +
                " 1\n"
                "chat recorded\n"
                "quit\n"};
}

// A deal's record without its number: a later comer counts the deals from his own first.
inline std::string DealOfRecord(const std::string& record) {
    const std::size_t at = record.find(" dealer ");
    return at == std::string::npos ? record : record.substr(at);
}

// Which of the host's deals after its first `record` is, counted from 1 (0: none of them).
inline std::size_t LaterDealOf(const std::vector<std::string>& host, const std::string& record) {
    for (std::size_t k = 1; k < host.size(); ++k)
        if (DealOfRecord(host[k]) == DealOfRecord(record)) return k + 1;
    return 0;
}

class OnlineRoad : public ::testing::Test {
protected:
    void SetUp() override {
        // MG_KEEP_PEER_LOGS keeps each test's scripts and logs, for a look at a run that passed.
        if (qEnvironmentVariableIsSet("MG_KEEP_PEER_LOGS")) {
            dir.setAutoRemove(false);
            std::fprintf(stderr, "logs in %s\n", qPrintable(dir.path()));
        }
        ASSERT_TRUE(dir.isValid());
        const QString bin = QCoreApplication::applicationDirPath();
        server.setProgram(bin + "/morvanti-server");
        // The clients come from loopback addresses (127.0.0.1 unless a test gives another): the
        // per-address log limit would hide what a failed run needs to show.
        server.setArguments(
            {"--port", "0", "--web-port", "0", "--db", dir.filePath("server.sqlite"), "--log-every-ms", "0"});
        server.setStandardErrorFile(dir.filePath("server.log"));
        server.start();
        ASSERT_TRUE(server.waitForStarted(kStartMs)) << server.errorString().toStdString();
        QByteArray text;
        port = ListeningPort(server, kStartMs, &text);
        ASSERT_NE(port, 0) << text.constData();
    }

    void TearDown() override {
        // Everything this test started goes, also when it failed half way.
        for (auto& p : peers)
            if (p->Running()) {
                p->process->kill();
                p->process->waitForFinished(kStartMs);
            }
        if (server.state() != QProcess::NotRunning) {
            server.kill();
            server.waitForFinished(kStartMs);
        }
        // A letter a client did not know, or read short so that its rest stood for a letter,
        // is a fault even where the tables still agree.
        const std::vector<std::string> unknown = ServerLogLines("Izpusnato e saobshtenie!");
        if (!unknown.empty())
            ADD_FAILURE() << unknown.size() << " unknown-message report(s) in the server's log, the first: "
                          << unknown.front();
        if (HasFailure()) {
            for (auto& p : peers) {
                p->Read();
                std::printf("---- %s printed:\n%s---- %s logged:\n%s\n", p->name.c_str(), p->out.constData(),
                            p->name.c_str(),
                            Tail(dir.filePath(QString::fromStdString(p->name) + ".log")).c_str());
            }
            std::printf("---- server logged:\n%s\n", Tail(dir.filePath("server.log")).c_str());
        }
    }

    // The lines of the server's log that hold `text`.
    std::vector<std::string> ServerLogLines(const char* text) const {
        std::vector<std::string> lines;
        QFile f(dir.filePath("server.log"));
        if (!f.open(QIODevice::ReadOnly)) return lines;
        for (const QByteArray& line : f.readAll().split('\n'))
            if (line.contains(text)) lines.push_back(line.toStdString());
        return lines;
    }

    // The host's log, whole (empty when there is none).
    QByteArray HostLog() const {
        QFile f(dir.filePath("host.log"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The host's clock of seat 2 ran out twice (`expiry` "(1)", "(2)") and took the seat at the third
    // (`removal`); gives the host's log.
    QByteArray ExpectSeatTakenAfter(const std::string& expiry,
                                    const char* removal = "seat 2 taken from its person at the last time-out") const {
        const std::string first = expiry + " (1)", second = expiry + " (2)";
        return ExpectHostLogged({first.c_str(), second.c_str(), removal});
    }

    // The host's clock of seat 2 ran out once, for the time-out move of a turn, and never again:
    // its person kept the seat; gives the host's log.
    QByteArray ExpectSeatKeptAfterOneTimeOut() const {
        const QByteArray logged = ExpectHostLogged({"the time of seat 2 ran out (1): the host plays for it"});
        // (His word after the hand is counted late in either wording of the host's log.)
        for (const char* line : {"the time of seat 2 ran out (2)", "seat 2 said nothing after the hand",
                                 "the ready of seat 2 is late", "seat 2 taken from its person"})
            EXPECT_FALSE(logged.contains(line)) << line << "\n" << Tail(dir.filePath("host.log"));
        return logged;
    }

    // The host's log holds each of `lines`; gives the log.
    QByteArray ExpectHostLogged(std::initializer_list<const char*> lines) const {
        const QByteArray logged = HostLog();
        for (const char* line : lines)
            EXPECT_TRUE(logged.contains(line)) << line << "\n" << Tail(dir.filePath("host.log"));
        return logged;
    }

    static std::string Tail(const QString& path) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) return "";
        const QByteArray all = f.readAll();
        return all.right(6000).toStdString();
    }

    // Starts a client with its script (one step a line); `from`: the loopback address it connects
    // from (127.0.0.1 unless given), which has a budget of its own at the server.
    Peer& Start(const std::string& name, const std::string& script, const std::string& from = "") {
        auto p = std::make_unique<Peer>();
        p->name = name;
        const QString file = dir.filePath(QString::fromStdString(name) + ".script");
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(script.data(), static_cast<qint64>(script.size()));
        f.close();
        // Settings and downloads of its own, so that tests run side by side.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        const QString home = dir.filePath(QString::fromStdString(name) + ".home");
        QDir().mkpath(home + "/config");
        QDir().mkpath(home + "/cache");
        env.insert("XDG_CONFIG_HOME", home + "/config");
        env.insert("XDG_CACHE_HOME", home + "/cache");
        p->process->setProcessEnvironment(env);
        p->process->setProgram(QCoreApplication::applicationDirPath() + "/morvanti-peer");
        QStringList args = {"--port",     QString::number(port),  "--step-ms", QString::number(stepMs),
                            "--total-ms", QString::number(peerMs)};
        // MG_PEER_PACE sets the peers' step timer pace (percent; the test's, or the peer's own).
        if (qEnvironmentVariableIsSet("MG_PEER_PACE"))
            args << "--pace" << qEnvironmentVariable("MG_PEER_PACE");
        else if (pace > 0)
            args << "--pace" << QString::number(pace);
        if (!from.empty()) args << "--from" << QString::fromStdString(from);
        if (boundReports) args << "--report-bound";
        p->process->setArguments(args << file);
        p->process->setStandardErrorFile(dir.filePath(QString::fromStdString(name) + ".log"));
        p->process->start();
        EXPECT_TRUE(p->process->waitForStarted(kStartMs)) << name;
        peers.push_back(std::move(p));
        return *peers.back();
    }

    // Reads every peer's output until `peer` printed `line` (true) or ended without it (false).
    bool WaitForLine(Peer& peer, const std::string& line) {
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            for (auto& p : peers)
                p->Read();
            if (peer.Printed(line)) return true;
            if (!peer.Running() || clock.elapsed() > peerMs) {
                peer.Read();
                ADD_FAILURE() << peer.name << " never printed \"" << line << "\"; it printed:\n"
                              << peer.out.constData();
                return false;
            }
            peer.process->waitForReadyRead(20);
        }
    }

    // Waits for the peer to end; true when it ended by itself with 0 (every step passed).
    bool Passes(Peer& peer) {
        // The others' output is read meanwhile: a peer whose pipe is full would wait for ever.
        // (Its end may have been seen then already: a wait for it would see none.)
        QElapsedTimer clock;
        clock.start();
        while (peer.Running() && !peer.process->waitForFinished(20) && clock.elapsed() < peerMs + kStartMs)
            for (auto& p : peers) {
                if (p.get() != &peer && p->Running()) p->process->waitForReadyRead(0);
                p->Read();
            }
        const bool ended = !peer.Running();
        peer.Read();
        EXPECT_TRUE(ended) << peer.name << " did not end";
        const bool ok =
            ended && peer.process->exitStatus() == QProcess::NormalExit && peer.process->exitCode() == 0;
        EXPECT_TRUE(ok) << peer.name << " printed:\n" << peer.out.constData();
        return ok;
    }

    // Reads every peer's output until all have ended, so that none waits on a full pipe (a game's
    // records are more than a pipe holds) while the test waits for another; true when each ended
    // by itself with 0 (every step passed).
    bool AllPass() {
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            bool running = false;
            for (auto& p : peers) {
                p->Read();
                running = running || p->Running();
            }
            if (!running || clock.elapsed() > peerMs + kStartMs) break;
            for (auto& p : peers)
                if (p->Running()) p->process->waitForReadyRead(5);
        }
        bool all = true;
        for (auto& p : peers) {
            p->process->waitForFinished(kStartMs);
            p->Read();
            const bool ok = !p->Running() && p->process->exitStatus() == QProcess::NormalExit &&
                            p->process->exitCode() == 0;
            EXPECT_TRUE(ok) << p->name << " printed:\n" << p->out.constData();
            all = all && ok;
        }
        return all;
    }

    // A table of the game played through: every side passes, and the player and the watcher saw
    // the host's deals (`seen`). False when a side failed.
    struct TableRun {
        Peer* host = nullptr;
        Peer* joiner = nullptr;
        Peer* eye = nullptr;
        std::vector<std::string> seen;
    };
    bool PlayTable(const RoadGame& g, int deals, TableRun& run, const Scripts& before = {}) {
        const Scripts s = TableScripts(g, deals, before);
        run.host = &Start("host", s.host);
        run.joiner = &Start("joiner", s.joiner);
        if (g.eyeAfterCreate && !WaitForLine(*run.host, "ok create " + g.code)) return false;
        run.eye = &Start("eye", s.eye);
        if (!Passes(*run.host) || !Passes(*run.joiner) || !Passes(*run.eye)) return false;
        run.seen = run.host->Records();
        EXPECT_EQ(run.joiner->Records(), run.seen);
        EXPECT_EQ(run.eye->Records(), run.seen);
        return true;
    }

    // A quick host's table (use-GAME-quick) with a player of the kind `player` (his use step's game)
    // at seat 2 and a watcher who comes once it stands, each playing `deals` deals; the player's
    // script ends with `playerEnd` (by default the watcher's word). False when a side failed.
    bool PlayQuickTable(const RoadGame& g, const std::string& player, int deals, TableRun& run,
                        const std::string& playerEnd = "expect-chat Guest1 : recorded\n") {
        const std::string play = "play-" + g.play + " " + std::to_string(deals);
        run.host = &Start("host", "register hoster pw1 host@mail.com\nlogin hoster pw1\nuse-" + g.use + "-quick\ncreate " +
                                      g.code + "\n" + g.hostWaits + "\nseat-when-asked joiner\n" + play +
                                      " 1\nexpect-chat Guest1 : recorded\nquit\n");
        run.joiner = &Start("joiner", "register joiner pw2 join@mail.com\nlogin joiner pw2\nuse-" + player +
                                          "\njoin hoster\n" + play + " 2\n" + playerEnd + "quit\n");
        if (!WaitForLine(*run.host, "ok create " + g.code)) return false;
        run.eye = &Start("eye", "guest\nuse-" + g.use + "\nwatch hoster\n" + play + " 1\nchat recorded\nquit\n");
        return Passes(*run.joiner) && Passes(*run.host) && Passes(*run.eye);
    }

    QTemporaryDir dir;
    QProcess server;
    int port = 0;
    int stepMs = kStepMs, peerMs = kPeerMs;
    int pace = 0; // the peers' game timers in percent of the speed settings; 0: the peer's own
    // The peers keep the program's bound of their reports of refused messages (else each reports
    // and logs every refusal, which the hostile tests read).
    bool boundReports = false;
    std::vector<std::unique_ptr<Peer>> peers;
};

} // namespace road
