// The player records of a server started with "--web-port 0" point at the port the site really took.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>

#include "ServerWait.h"

namespace {

TEST(ServerWebPort, ThePictureAddressNamesThePortTheSiteListensOn) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QProcess server;
    server.start(QCoreApplication::applicationDirPath() + "/morvanti-server",
                 {"--port", "0", "--web-port", "0", "--db", dir.filePath("s.sqlite")});
    ASSERT_TRUE(server.waitForStarted(kWaitMs));
    QByteArray out;
    const QRegularExpression ports(
        "listening on 127\\.0\\.0\\.1:(\\d+)\n(?:.|\n)*web site on 127\\.0\\.0\\.1:(\\d+) ");
    QRegularExpressionMatch m;
    QElapsedTimer clock;
    clock.start();
    while (!(m = ports.match(QString::fromUtf8(out))).hasMatch() && clock.elapsed() < kWaitMs) {
        server.waitForReadyRead(100);
        out += server.readAllStandardOutput();
    }
    ASSERT_TRUE(m.hasMatch()) << out.constData();
    QTcpSocket guest;
    guest.connectToHost("127.0.0.1", static_cast<quint16>(m.captured(1).toUInt()));
    ASSERT_TRUE(guest.waitForConnected(kWaitMs));
    guest.write("N|482|English|1|0|");
    QByteArray seen;
    clock.restart();
    while (!seen.contains("/pictures/player.gif|") && clock.elapsed() < kWaitMs) {
        guest.waitForReadyRead(50);
        seen += guest.readAll();
    }
    EXPECT_TRUE(seen.contains(("|http://127.0.0.1:" + m.captured(2) + "/pictures/player.gif|").toUtf8()))
        << seen.constData();
    server.kill();
    server.waitForFinished(kWaitMs);
}

} // namespace
