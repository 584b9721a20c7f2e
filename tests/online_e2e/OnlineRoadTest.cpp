// Online play end to end: the real morvanti-server on a free loopback port and two or three clients
// of the real program, each a morvanti-peer process running a script of what its user does.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kStartMs = 10000;
// A peer gives up on a step after this long, and on its whole script after kPeerMs.
constexpr int kStepMs = 10000;
constexpr int kPeerMs = 40000;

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
};

class OnlineRoad : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        const QString bin = QCoreApplication::applicationDirPath();
        server.setProgram(bin + "/morvanti-server");
        server.setArguments({"--port", "0", "--web-port", "0", "--db", dir.filePath("server.sqlite")});
        server.setStandardErrorFile(dir.filePath("server.log"));
        server.start();
        ASSERT_TRUE(server.waitForStarted(kStartMs)) << server.errorString().toStdString();
        QByteArray text;
        QElapsedTimer clock;
        clock.start();
        const QRegularExpression line("listening on 127\\.0\\.0\\.1:(\\d+)\n");
        QRegularExpressionMatch m;
        while (!(m = line.match(QString::fromUtf8(text))).hasMatch() && clock.elapsed() < kStartMs &&
               server.state() == QProcess::Running) {
            server.waitForReadyRead(50);
            text += server.readAllStandardOutput();
        }
        ASSERT_TRUE(m.hasMatch()) << text.constData();
        port = m.captured(1).toInt();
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

    static std::string Tail(const QString& path) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) return "";
        const QByteArray all = f.readAll();
        return all.right(6000).toStdString();
    }

    // Starts a client with its script (one step a line).
    Peer& Start(const std::string& name, const std::string& script) {
        auto p = std::make_unique<Peer>();
        p->name = name;
        const QString file = dir.filePath(QString::fromStdString(name) + ".script");
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(script.data(), static_cast<qint64>(script.size()));
        f.close();
        p->process->setProgram(QCoreApplication::applicationDirPath() + "/morvanti-peer");
        p->process->setArguments({"--port", QString::number(port), "--step-ms", QString::number(kStepMs),
                                  "--total-ms", QString::number(kPeerMs), file});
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
            if (!peer.Running() || clock.elapsed() > kPeerMs) {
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
        const bool ended = peer.process->waitForFinished(kPeerMs + kStartMs);
        peer.Read();
        EXPECT_TRUE(ended) << peer.name << " did not end";
        const bool ok =
            ended && peer.process->exitStatus() == QProcess::NormalExit && peer.process->exitCode() == 0;
        EXPECT_TRUE(ok) << peer.name << " printed:\n" << peer.out.constData();
        return ok;
    }

    QTemporaryDir dir;
    QProcess server;
    int port = 0;
    std::vector<std::unique_ptr<Peer>> peers;
};

TEST_F(OnlineRoad, ANewAccountLogsInAGuestGetsANameAndAWrongPasswordIsRefused) {
    Peer& alice = Start("alice", "register alice pw1 alice@mail.com\nlogin alice pw1\nquit\n");
    Peer& guest = Start("guest", "guest\nquit\n");
    ASSERT_TRUE(Passes(alice));
    ASSERT_TRUE(Passes(guest));
    EXPECT_TRUE(alice.Printed("ok register alice pw1 alice@mail.com"));
    EXPECT_TRUE(alice.Printed("ok login alice pw1"));
    EXPECT_TRUE(guest.Printed("# guest Guest1"));

    Peer& wrong = Start("wrong", "login alice nope\nquit\n");
    wrong.process->waitForFinished(kPeerMs + kStartMs);
    wrong.Read();
    EXPECT_EQ(wrong.process->exitCode(), 1);
    EXPECT_TRUE(wrong.out.contains("FAIL login alice nope: the server refused the login"))
        << wrong.out.constData();
}

TEST_F(OnlineRoad, PlayersMeetAtATableChatBothWaysAWatcherJoinsInAndALeaverIsBackInTheLobby) {
    Peer& host = Start("host", "register hoster pw1 host@mail.com\n"
                               "login hoster pw1\n"
                               "create B4\n"
                               "seat-when-asked joiner\n"
                               "expect-seat 2 joiner\n"
                               "chat hello from the host\n"
                               "expect-chat joiner : hi host\n"
                               "expect-watcher Guest1\n"
                               "chat welcome\n"
                               "expect-chat Guest1 : thanks\n"
                               "expect-chat joiner <Logout>\n"
                               "quit\n");
    Peer& joiner = Start("joiner", "register joiner pw2 join@mail.com\n"
                                   "login joiner pw2\n"
                                   "join hoster\n"
                                   "expect-chat hoster : hello from the host\n"
                                   "chat hi host\n"
                                   "expect-chat Guest1 : thanks\n"
                                   "leave\n"
                                   "expect-lobby\n"
                                   "quit\n");
    // The watcher comes once the table has started.
    ASSERT_TRUE(WaitForLine(host, "ok expect-seat 2 joiner"));
    Peer& eye = Start("eye", "guest\n"
                             "watch hoster\n"
                             "expect-chat hoster : welcome\n"
                             "chat thanks\n"
                             "quit\n");
    EXPECT_TRUE(Passes(eye));
    EXPECT_TRUE(Passes(joiner));
    EXPECT_TRUE(Passes(host));
}

TEST_F(OnlineRoad, AServerThatDiesMidTableEndsOnlinePlayInEveryClientWithoutACrash) {
    Peer& host = Start("host", "register hoster pw1 host@mail.com\n"
                               "login hoster pw1\n"
                               "create B4\n"
                               "seat-when-asked joiner\n"
                               "expect-watcher Guest1\n"
                               "chat ready\n"
                               "expect-closed\n"
                               "quit\n");
    Peer& joiner = Start("joiner", "register joiner pw2 join@mail.com\n"
                                   "login joiner pw2\n"
                                   "join hoster\n"
                                   "expect-chat hoster : ready\n"
                                   "expect-closed\n"
                                   "quit\n");
    ASSERT_TRUE(WaitForLine(host, "ok seat-when-asked joiner"));
    Peer& eye = Start("eye", "guest\n"
                             "watch hoster\n"
                             "expect-chat hoster : ready\n"
                             "expect-closed\n"
                             "quit\n");
    ASSERT_TRUE(WaitForLine(joiner, "ok expect-chat hoster : ready"));
    ASSERT_TRUE(WaitForLine(eye, "ok expect-chat hoster : ready"));
    server.kill();
    ASSERT_TRUE(server.waitForFinished(kStartMs));
    EXPECT_TRUE(Passes(host));
    EXPECT_TRUE(Passes(joiner));
    EXPECT_TRUE(Passes(eye));
}

} // namespace
