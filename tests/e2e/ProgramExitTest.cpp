// The real program as a user runs it, in a window of a private X server, driven by xdotool: every
// way out ends the process with code 0. The program is the user's optimised build when CI names it
// (MG_USER_PROGRAM), else this build's own.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <string>
#include <vector>

#include "support/ServerPort.h"
#include "support/VirtualDisplay.h"

namespace {

constexpr int kStartMs = 20000;
constexpr int kDealMs = 60000;

QString ProgramPath() {
    const QString user = qEnvironmentVariable("MG_USER_PROGRAM");
    if (!user.isEmpty()) return user;
    return QCoreApplication::applicationDirPath() + "/morvanti-games";
}

struct Window {
    QString id, name;
};

class ProgramExit : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* tool : {"Xvfb", "xdotool"})
            if (QStandardPaths::findExecutable(tool).isEmpty()) GTEST_SKIP() << tool << " is not installed";
        ASSERT_TRUE(QFile::exists(ProgramPath())) << ProgramPath().toStdString();
        ASSERT_TRUE(dir.isValid());
        display = testsupport::StartVirtualDisplay(xserver, kStartMs);
        ASSERT_FALSE(display.isEmpty()) << "Xvfb gave no display that takes connections: "
                                        << xserver.readAllStandardError().constData();
    }

    void TearDown() override {
        if (HasFailure()) std::printf("---- %s\n", qPrintable(testsupport::VirtualDisplayState(xserver, display)));
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(kStartMs);
        }
        testsupport::StopVirtualDisplay(xserver, kStartMs);
        if (HasFailure()) {
            std::printf("---- Xvfb on %s printed:\n%s\n", qPrintable(display), xserver.readAllStandardError().constData());
            QFile log(dir.filePath("program.log"));
            if (log.open(QIODevice::ReadOnly))
                std::printf("---- the program printed:\n%s\n", log.readAll().right(6000).constData());
        }
    }

    void StartProgram() {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", display);
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("HOME", dir.path());
        env.insert("XDG_CONFIG_HOME", dir.filePath("config"));
        env.insert("XDG_CACHE_HOME", dir.filePath("cache"));
        env.insert("MORVANTI_SETTINGS", dir.filePath("settings.ini"));
        // A sanitized build of this tree: the one leak kept on purpose (the application) is no fault.
        env.insert("ASAN_OPTIONS", "detect_leaks=0");
        env.insert("BROWSER", "true"); // a web page the program opens goes nowhere
        program.setProcessEnvironment(env);
        program.setProgram(ProgramPath());
        program.setStandardOutputFile(dir.filePath("program.log"));
        program.setStandardErrorFile(dir.filePath("program.log"), QIODevice::Append);
        program.start();
        ASSERT_TRUE(program.waitForStarted(kStartMs));
    }

    QString Xdo(const QStringList& args) {
        QProcess x;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", display);
        x.setProcessEnvironment(env);
        x.start("xdotool", args);
        x.waitForFinished(kStartMs);
        return QString::fromUtf8(x.readAllStandardOutput());
    }

    std::vector<Window> Windows() {
        std::vector<Window> list;
        const QString ids = Xdo({"search", "--onlyvisible", "--pid", QString::number(program.processId())});
        for (const QString& id : ids.split('\n', Qt::SkipEmptyParts))
            list.push_back({id, Xdo({"getwindowname", id}).trimmed()});
        return list;
    }

    // The visible window whose title starts with `title`; waits up to `ms`.
    QString WaitForWindow(const QString& title, int ms) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms && program.state() == QProcess::Running) {
            for (const Window& w : Windows())
                if (w.name.startsWith(title)) return w.id;
            QThread::msleep(200);
        }
        return {};
    }

    std::string OpenTitles() {
        std::string titles;
        for (const Window& w : Windows()) titles += (titles.empty() ? "" : ", ") + w.name.toStdString();
        return titles.empty() ? "none" : titles;
    }

    void Click(const QString& window, int x, int y) {
        Xdo({"mousemove", "--sync", "--window", window, QString::number(x), QString::number(y)});
        QThread::msleep(150);
        Xdo({"click", "1"});
    }

    // Passes whenever the bidding asks the user, until the bidding has been over for a while; false
    // when it neither asked him nor named a game. The computers' bids can end the bidding before his
    // turn comes: the frame's title then names the game declared. A click on the start dialog that a
    // loaded machine mapped late can miss it: while it stays up it is made again.
    bool PassThroughTheBidding(const QString& start) {
        QElapsedTimer clock;
        clock.start();
        bool bid = false, declared = false;
        while (clock.elapsed() < kDealMs && program.state() == QProcess::Running) {
            const QString bidding = WaitForWindow("Bidding", 3000);
            if (bidding.isEmpty()) {
                // A while without a box since his bid or since a game was named (the computers
                // name one as they bid): the cards are played.
                if (bid || declared) break;
                bool startUp = false;
                for (const Window& w : Windows()) {
                    declared = declared || w.name.contains("declared by");
                    startUp = startUp || w.id == start;
                }
                if (startUp) Click(start, 88, 20); // Local Game
                continue;
            }
            bid = true;
            Click(bidding, 42, 252); // Pass
            QThread::msleep(500);
        }
        return bid || declared;
    }

    // Belote for four against the computers, into the play of a deal (the information bar lists
    // the bids).
    void PlayIntoABeloteDeal() {
        const QString selection = WaitForWindow("Select a Game", kStartMs);
        ASSERT_FALSE(selection.isEmpty()) << "no game selection";
        Click(selection, 86, 20); // Belote
        const QString start = WaitForWindow("Belote", kStartMs);
        ASSERT_FALSE(start.isEmpty()) << "no Belote start dialog";
        Click(start, 88, 20); // Local Game
        ASSERT_TRUE(PassThroughTheBidding(start))
            << "the bidding never asked the user, nor was a game declared; open: " << OpenTitles();
        ASSERT_EQ(program.state(), QProcess::Running) << "the program ended during the deal";
    }

    // New Game → Exit once no dialog is open: the pop-up opens with a click and its last item is
    // chosen with the keys. A bidding box that comes first is answered with Pass.
    void ChooseExit() {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < kDealMs && program.state() == QProcess::Running) {
            const std::vector<Window> open = Windows();
            if (open.size() == 1) {
                Click(open[0].id, 40, 8);
                QThread::msleep(500);
                if (Windows().size() == 2) { // the pop-up, nothing else
                    Xdo({"key", "Up"});
                    QThread::msleep(200);
                    Xdo({"key", "Return"});
                    if (program.waitForFinished(3000)) return;
                }
            } else {
                for (const Window& w : open)
                    if (w.name.startsWith("Bidding")) Click(w.id, 42, 252); // Pass
            }
            QThread::msleep(300);
        }
    }

    int ExitCode() {
        if (program.state() != QProcess::NotRunning) {
            EXPECT_TRUE(program.waitForFinished(kStartMs)) << "the program did not end";
        }
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "the program crashed";
        return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : 128 + program.exitCode();
    }

    QTemporaryDir dir;
    QProcess xserver, program;
    QString display;
};

TEST_F(ProgramExit, ExitDuringABeloteDealEndsWithCodeZeroAndKeepsTheSettings) {
    StartProgram();
    ASSERT_NO_FATAL_FAILURE(PlayIntoABeloteDeal());
    ChooseExit();
    EXPECT_EQ(ExitCode(), 0);
    // What the run wrote stays in the settings file: the count of starts, from the first tick.
    QFile settings(dir.filePath("settings.ini"));
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    const QByteArray text = settings.readAll();
    EXPECT_TRUE(text.contains("igri=1")) << text.constData();
}

// A guest creates a Belote table of computers on the real server: the chat bar and the
// information bar are shown when Exit ends the program.
TEST_F(ProgramExit, ExitAtAnOnlineTableEndsWithCodeZero) {
    QProcess server;
    server.setProgram(QCoreApplication::applicationDirPath() + "/morvanti-server");
    server.setArguments({"--port", "0", "--web-port", "0", "--db", dir.filePath("server.sqlite")});
    server.setStandardErrorFile(dir.filePath("server.log"));
    server.start();
    ASSERT_TRUE(server.waitForStarted(kStartMs));
    QByteArray text;
    const int port = ListeningPort(server, kStartMs, &text);
    ASSERT_NE(port, 0) << text.constData();
    QFile settings(dir.filePath("settings.ini"));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[Options]\nlanguage=English\nserver1=Loopback\nserver1_ip=127.0.0.1\nserver1_port=" +
                   QByteArray::number(port) + "\ncserver=Loopback\n");
    settings.close();

    StartProgram();
    const QString selection = WaitForWindow("Select a Game", kStartMs);
    ASSERT_FALSE(selection.isEmpty()) << "no game selection";
    Click(selection, 86, 313); // Online Game
    const QString connect = WaitForWindow("Connect to Server", kStartMs);
    ASSERT_FALSE(connect.isEmpty()) << "no Connect dialog";
    Click(connect, 378, 104); // Login as guest
    const QString lobby = WaitForWindow("Online Game", kStartMs);
    ASSERT_FALSE(lobby.isEmpty()) << "no lobby";
    Click(lobby, 670, 12); // Create (Belote 4 Players)
    const QString seats = WaitForWindow("Please wait", kStartMs);
    ASSERT_FALSE(seats.isEmpty()) << "no seat dialog";
    Click(seats, 322, 193); // Start, the other seats computers
    QThread::msleep(1000);
    ASSERT_TRUE(WaitForWindow("Please wait", 100).isEmpty()) << "Start did not start the table";
    ChooseExit();
    EXPECT_EQ(ExitCode(), 0);
    server.kill();
    server.waitForFinished(kStartMs);
}

// A notice of a newer build at start, answered Yes: the update downloader finds no server, says so
// and ends the program.
TEST_F(ProgramExit, TheUpdateDownloadersEndIsCodeZero) {
    ASSERT_TRUE(QDir().mkpath(dir.filePath("cache/morvanti-games")));
    QFile notice(dir.filePath("cache/morvanti-games/newveralert"));
    ASSERT_TRUE(notice.open(QIODevice::WriteOnly));
    notice.write("veralert.ver=999\ncurrent.ver=9.99\n");
    notice.close();
    StartProgram();
    const QString question = WaitForWindow("There is a newer version", kStartMs);
    ASSERT_FALSE(question.isEmpty()) << "no question about the newer version";
    Click(question, 259, 15); // Yes
    const QString error = WaitForWindow("Automatic Update Error", kStartMs);
    ASSERT_FALSE(error.isEmpty()) << "no word on the failed download";
    Xdo({"key", "--window", error, "Return"});
    EXPECT_EQ(ExitCode(), 0);
}

TEST_F(ProgramExit, SigtermAtTheTableEndsWithCodeZero) {
    StartProgram();
    ASSERT_NO_FATAL_FAILURE(PlayIntoABeloteDeal());
    ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
    EXPECT_EQ(ExitCode(), 0);
}

} // namespace
