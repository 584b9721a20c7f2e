// The real morvanti-server program on a free loopback port.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>

#include <memory>
#include <vector>

namespace {

constexpr int kWaitMs = 5000;

class ServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        server.setProgram(QCoreApplication::applicationDirPath() + "/morvanti-server");
        server.setArguments({"--port", "0"});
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
    }
    void TearDown() override {
        if (server.state() != QProcess::NotRunning) {
            server.kill();
            server.waitForFinished(kWaitMs);
        }
    }

    std::unique_ptr<QTcpSocket> Connect() {
        auto s = std::make_unique<QTcpSocket>();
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
    static QString Local(const QTcpSocket& s) { return "127.0.0.1:" + QString::number(s.localPort()); }

    QProcess server;
    quint16 port = 0;

private:
    QByteArray m_err;
};

TEST_F(ServerTest, SurvivesAbruptDisconnectsAndKeepsAccepting) {
    auto first = Connect();
    auto second = Connect();
    ASSERT_TRUE(LogShows("connection from " + Local(*first)));
    ASSERT_TRUE(LogShows("connection from " + Local(*second)));

    first->write("A|guest|secret|");
    second->write(QByteArray(4096, 'x') + "|half a message");
    ASSERT_TRUE(first->waitForBytesWritten(kWaitMs));
    ASSERT_TRUE(second->waitForBytesWritten(kWaitMs));
    const QString firstPeer = Local(*first);
    first->abort();
    second->abort();
    EXPECT_TRUE(LogShows("disconnected " + firstPeer));

    std::vector<std::unique_ptr<QTcpSocket>> many;
    for (int i = 0; i < 20; ++i)
        many.push_back(Connect());
    many.back()->write("ping|");
    ASSERT_TRUE(many.back()->waitForBytesWritten(kWaitMs));
    EXPECT_TRUE(LogShows("connection from " + Local(*many.back())));
    EXPECT_EQ(server.state(), QProcess::Running);
}

TEST_F(ServerTest, DropsAClientThatSendsAMebibyteWithoutABar) {
    auto flood = Connect();
    auto chatty = Connect();
    QByteArray messages;
    for (int i = 0; i < 2048; ++i)
        messages += QByteArray(1023, 'm') + "|";
    chatty->write(messages); // two mebibytes, but in finished pieces
    ASSERT_TRUE(chatty->waitForBytesWritten(kWaitMs));
    flood->write(QByteArray((1 << 20) + 4096, 'a'));
    EXPECT_TRUE(flood->waitForDisconnected(kWaitMs));
    EXPECT_TRUE(LogShows("without a \"|\""));
    EXPECT_FALSE(chatty->waitForDisconnected(100));
    EXPECT_EQ(chatty->state(), QAbstractSocket::ConnectedState);
    auto later = Connect();
    EXPECT_EQ(later->state(), QAbstractSocket::ConnectedState);
}

TEST_F(ServerTest, EndsCleanlyOnTerminate) {
    auto client = Connect();
    server.terminate(); // SIGTERM
    ASSERT_TRUE(server.waitForFinished(kWaitMs));
    EXPECT_EQ(server.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(server.exitCode(), 0);
    EXPECT_TRUE(Log().contains("stopped"));
}

TEST(ServerArguments, ABadPortIsRefusedWithUsage) {
    for (const QStringList& args : {QStringList{"--port", "70000"}, QStringList{"--port", "abc"},
                                    QStringList{"--port"}, QStringList{"--bogus"}}) {
        QProcess p;
        p.start(QCoreApplication::applicationDirPath() + "/morvanti-server", args);
        ASSERT_TRUE(p.waitForFinished(kWaitMs));
        EXPECT_EQ(p.exitCode(), 2) << args.join(' ').toStdString();
        EXPECT_TRUE(p.readAllStandardError().contains("usage")) << args.join(' ').toStdString();
    }
}

} // namespace
