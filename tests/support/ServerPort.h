#pragma once
// The port a started server program says it listens on: tests start it with "--port 0".
#include <QByteArray>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QString>

// 0 when it has said none within `ms` or stopped; what it printed meanwhile is in `out`.
inline int ListeningPort(QProcess& server, int ms, QByteArray* out) {
    QElapsedTimer clock;
    clock.start();
    const QRegularExpression line("listening on 127\\.0\\.0\\.1:(\\d+)\n");
    QRegularExpressionMatch m;
    while (!(m = line.match(QString::fromUtf8(*out))).hasMatch() && clock.elapsed() < ms &&
           server.state() == QProcess::Running) {
        server.waitForReadyRead(50);
        *out += server.readAllStandardOutput();
    }
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}
