#pragma once
// A virtual X display of a test's own: Xvfb starts on a free number of this process's own, says
// when it is ready (-displayfd) and the display is handed out only once a client has connected to
// it. The server never resets: an X server resets when its last client leaves, and a program that
// connects during the reset (right after the probe's connection closed, which on a loaded machine
// takes a while) is turned away with "could not connect to display". A server that never takes a
// connection is started again on another number.
#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace testsupport {

// Starts `xserver` and returns its display (":N") once it takes connections; empty when three
// tries of `ms` each gave none. Needs Xvfb and xdotool.
inline QString StartVirtualDisplay(QProcess& xserver, int ms) {
    // A number of this process's own, not the lowest free one: a server that is ending may still
    // unlink the socket of the number it gave up after another server took that number, which
    // leaves the new one without a way in (tests run side by side, and builds beside them).
    const auto pid = static_cast<unsigned>(QCoreApplication::applicationPid());
    unsigned next = 200 + (pid * 37u) % 3000u;
    const auto freeNumber = [&next] {
        for (int i = 0; i < 3000; ++i, next = 200 + (next - 200 + 1) % 3000u) {
            const QString n = QString::number(next);
            if (!QFile::exists("/tmp/.X" + n + "-lock") && !QFile::exists("/tmp/.X11-unix/X" + n)) return next++;
        }
        return next++;
    };
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (xserver.state() != QProcess::NotRunning) {
            xserver.kill();
            xserver.waitForFinished(ms);
        }
        xserver.start("Xvfb", {":" + QString::number(freeNumber()), "-displayfd", "1", "-screen", "0", "1280x1024x24",
                               "-nolisten", "tcp", "-noreset"});
        if (!xserver.waitForStarted(ms)) continue;
        QElapsedTimer clock;
        clock.start();
        QByteArray number;
        while (!number.contains('\n') && clock.elapsed() < ms && xserver.state() == QProcess::Running) {
            xserver.waitForReadyRead(100);
            number += xserver.readAllStandardOutput();
        }
        if (!number.contains('\n')) continue;
        const QString display = ":" + QString::fromLatin1(number).trimmed();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", display);
        while (clock.elapsed() < ms && xserver.state() == QProcess::Running) {
            QProcess probe;
            probe.setProcessEnvironment(env);
            probe.start("xdotool", {"getdisplaygeometry"});
            if (probe.waitForFinished(ms) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0)
                return display;
            xserver.waitForFinished(100); // a pause before the next probe, cut short if the server ends
        }
    }
    return {};
}

// What a failed test says of its display: whether the server still runs, its socket is there and a
// new client connects now (a program that found "no display" then tells a server gone from one
// turned away while it ran).
inline QString VirtualDisplayState(QProcess& xserver, const QString& display) {
    if (display.isEmpty()) return "no display";
    const bool running = xserver.state() == QProcess::Running;
    const bool socket = QFile::exists("/tmp/.X11-unix/X" + display.mid(1));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display);
    QProcess probe;
    probe.setProcessEnvironment(env);
    probe.start("xdotool", {"getdisplaygeometry"});
    const bool connects = probe.waitForFinished(5000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
    return QString("Xvfb on %1 %2, its socket %3, a new client %4")
        .arg(display, running ? "runs" : "has ended", socket ? "is there" : "is gone", connects ? "connects" : "does not connect");
}

// Ends the server so that it removes its lock and socket (a killed one leaves them behind).
inline void StopVirtualDisplay(QProcess& xserver, int ms) {
    if (xserver.state() == QProcess::NotRunning) return;
    xserver.terminate();
    if (!xserver.waitForFinished(ms)) {
        xserver.kill();
        xserver.waitForFinished(ms);
    }
}

} // namespace testsupport
