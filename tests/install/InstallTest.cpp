// The program as installed: `cmake --install` (under a umask that would keep every file private)
// into a temporary prefix made read-only, the modes of what it installed, the installed program and
// server started from it (the program by another user too, when the test is root), the desktop
// files checked by their validators, and the Debian package compared with the install and checked
// by lintian. The build installed is the user's one when CI names it (MG_USER_PROGRAM), else this
// build.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/PlenvoApp.h"
#include "support/ServerPort.h"
#include "support/VirtualDisplay.h"

namespace {

constexpr int kToolMs = 120000;
constexpr int kStartMs = 20000;
constexpr int kDealMs = 60000;
const QString kAppId = "io.github.morvanti.Games";
const QString kFolder = "lib/morvanti-games";

QString InstalledBuild() {
    const QString user = qEnvironmentVariable("MG_USER_PROGRAM");
    if (!user.isEmpty()) {
        const QString dir = QFileInfo(user).absolutePath();
        if (QFile::exists(dir + "/cmake_install.cmake")) return dir;
    }
    return MG_BUILD_DIR;
}

struct ToolRun {
    int code = -1;
    QString out;
};

// A tool run to its end; its output (both streams) for the failure messages.
// A umask that leaves every file it creates to its owner alone: what the install makes readable by
// everyone, it makes so itself.
constexpr mode_t kPrivateUmask = 077;

ToolRun RunTool(const QString& program, const QStringList& args, const QProcessEnvironment& env = {},
                bool privateUmask = false) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    if (!env.isEmpty()) p.setProcessEnvironment(env);
    if (privateUmask) p.setChildProcessModifier([] { ::umask(kPrivateUmask); });
    p.start(program, args);
    ToolRun r;
    if (!p.waitForStarted(kStartMs)) {
        r.out = program + " did not start";
        return r;
    }
    if (!p.waitForFinished(kToolMs)) {
        p.kill();
        p.waitForFinished(kStartMs);
        r.out = program + " did not end";
        return r;
    }
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAll());
    return r;
}

// A link's target as written in the link.
QString LinkTarget(const QString& link) {
    std::error_code ec;
    return QString::fromStdString(std::filesystem::read_symlink(link.toStdString(), ec).string());
}

// The two programs; everything else installed is data.
bool IsProgram(const QString& rel) {
    return rel == kFolder + "/morvanti-games" || rel == kFolder + "/morvanti-server";
}

// Each path below `root` whose mode is not 0755 (folders, programs) or 0644 (files), with its mode.
std::string WrongModes(const QString& root) {
    std::string wrong;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat st {};
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || S_ISLNK(st.st_mode)) continue;
        const QString rel = QDir(root).relativeFilePath(path);
        const mode_t want = S_ISDIR(st.st_mode) || IsProgram(rel) ? 0755 : 0644;
        if ((st.st_mode & 07777) != want)
            wrong += QString("%1 %2\n").arg(st.st_mode & 07777, 4, 8, QChar('0')).arg(rel).toStdString();
    }
    return wrong;
}

// What a tree holds, path by path: its kind, size, time, mode and link target.
struct Entry {
    QString kind, target;
    qint64 size = 0, mtime = 0;
    int mode = 0;
    bool operator==(const Entry&) const = default;
};
using Tree = std::map<QString, Entry>;

Tree Snapshot(const QString& root) {
    Tree tree;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        Entry e;
        e.kind = info.isSymLink() ? "l" : info.isDir() ? "d" : "-";
        if (info.isSymLink()) e.target = LinkTarget(info.filePath());
        else {
            e.size = info.isDir() ? 0 : info.size();
            e.mtime = info.lastModified().toMSecsSinceEpoch();
            e.mode = static_cast<int>(info.permissions());
        }
        tree[QDir(root).relativeFilePath(info.filePath())] = e;
    }
    return tree;
}

std::string Differences(const Tree& before, const Tree& after) {
    std::string text;
    for (const auto& [path, e] : after) {
        const auto old = before.find(path);
        if (old == before.end()) text += "added " + path.toStdString() + "\n";
        else if (!(old->second == e)) text += "changed " + path.toStdString() + "\n";
    }
    for (const auto& [path, e] : before)
        if (!after.count(path)) text += "removed " + path.toStdString() + "\n";
    return text;
}

void SetWritable(const QString& root, bool writable) {
    const auto write = QFileDevice::WriteOwner | QFileDevice::WriteUser | QFileDevice::WriteGroup |
                       QFileDevice::WriteOther;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    QStringList paths{root};
    while (it.hasNext())
        paths << it.next();
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (info.isSymLink()) continue;
        QFile::setPermissions(path, writable ? info.permissions() | QFileDevice::WriteOwner
                                             : info.permissions() & ~write);
    }
}

// The value of `key` in the [Desktop Entry] group.
QString DesktopKey(const QString& file, const QString& key) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return {};
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key.toUtf8() + "=")) return QString::fromUtf8(line.mid(key.size() + 1)).trimmed();
    return {};
}

class Installed : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        prefix = new QTemporaryDir;
        ASSERT_TRUE(prefix->isValid());
        const ToolRun install =
            RunTool(MG_CMAKE_COMMAND, {"--install", InstalledBuild(), "--prefix", prefix->path()}, {}, true);
        ASSERT_EQ(install.code, 0) << install.out.toStdString();
        wrongModes = new std::string(WrongModes(prefix->path()));
        // Another user reaches the prefix (the temporary folder is its owner's alone).
        QFile::setPermissions(prefix->path(), QFile::permissions(prefix->path()) | QFileDevice::ExeOther |
                                                  QFileDevice::ReadOther | QFileDevice::ExeGroup |
                                                  QFileDevice::ReadGroup);
        SetWritable(prefix->path(), false);
        before = new Tree(Snapshot(prefix->path()));
    }

    static void TearDownTestSuite() {
        if (prefix) SetWritable(prefix->path(), true);
        delete prefix;
        delete before;
        delete wrongModes;
        prefix = nullptr;
        before = nullptr;
        wrongModes = nullptr;
    }

    void SetUp() override {
        ASSERT_NE(before, nullptr) << "no install";
        ASSERT_TRUE(home.isValid());
    }

    static QString Path(const QString& rel) { return prefix->filePath(rel); }

    void PlayALocalGame(const QStringList& runAs);

    // The user's folders of a run: everything it may write goes below `home`.
    QProcessEnvironment UserEnvironment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("MORVANTI_SETTINGS");
        env.insert("HOME", home.path());
        env.insert("XDG_CONFIG_HOME", home.filePath("config"));
        env.insert("XDG_CACHE_HOME", home.filePath("cache"));
        env.insert("XDG_DATA_HOME", home.filePath("data"));
        env.insert("PATH", Path("bin") + ":" + env.value("PATH"));
        // A sanitized build: the one leak kept on purpose (the application) is no fault.
        env.insert("ASAN_OPTIONS", "detect_leaks=0");
        env.insert("BROWSER", "true");
        // No session bus here: without one libdbus forks to start one, and a sanitized program's
        // child can hang on an allocator lock held at the fork (seen as nobody).
        env.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
        return env;
    }

    void ExpectPrefixUnchanged() const {
        EXPECT_EQ(Differences(*before, Snapshot(prefix->path())), "") << "written under the prefix";
    }

    static QTemporaryDir* prefix;
    static Tree* before;
    static std::string* wrongModes; // as installed, before the prefix was made read-only
    QTemporaryDir home;
};

QTemporaryDir* Installed::prefix = nullptr;
Tree* Installed::before = nullptr;
std::string* Installed::wrongModes = nullptr;

// Whatever the umask and whatever a tool created a file with (giflib makes its pictures 0600).
TEST_F(Installed, EveryUserCanReadWhatIsInstalled) {
    EXPECT_EQ(*wrongModes, "") << "not 0755 (folders, programs) or 0644 (files)";
}

TEST_F(Installed, TheProgramFolderLaunchersIconsAndEntryAreInPlace) {
    // The launchers lead into the program folder, where the program reads its files and sounds.
    for (const char* program : {"morvanti-games", "morvanti-server"}) {
        const QFileInfo launcher(Path(QString("bin/") + program));
        EXPECT_TRUE(launcher.isExecutable()) << program;
        EXPECT_EQ(launcher.canonicalFilePath(), QFileInfo(Path(kFolder + "/" + program)).canonicalFilePath());
    }
    for (const char* file : {"files/translations/english/translations.js", "files/cards/cards_1/102.gif",
                             "Sound/effects", "Sound/English", "site/index.html"})
        EXPECT_TRUE(QFileInfo::exists(Path(kFolder + "/" + file))) << file;

    const QString entry = Path("share/applications/" + kAppId + ".desktop");
    ASSERT_TRUE(QFile::exists(entry));
    const QStringList command = DesktopKey(entry, "Exec").split(' ', Qt::SkipEmptyParts);
    ASSERT_FALSE(command.isEmpty());
    EXPECT_EQ(QFileInfo(command[0]).absoluteFilePath(), QFileInfo(Path("bin/morvanti-games")).absoluteFilePath());
    EXPECT_EQ(DesktopKey(entry, "Icon"), kAppId);

    for (const int size : {48, 64, 128, 256}) {
        const QString file = Path(QString("share/icons/hicolor/%1x%1/apps/").arg(size) + kAppId + ".png");
        const QImage icon(file);
        EXPECT_EQ(icon.size(), QSize(size, size)) << file.toStdString();
        // Drawn, and transparent at the corners.
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << size;
        EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255) << size;
    }
    QSvgRenderer scalable(Path("share/icons/hicolor/scalable/apps/" + kAppId + ".svg"));
    EXPECT_TRUE(scalable.isValid());

    // Debian's documents: the copyright in its machine-readable form, the changelog of this version
    // (compressed, as the manual pages).
    QFile copyright(Path("share/doc/morvanti-games/copyright"));
    ASSERT_TRUE(copyright.open(QIODevice::ReadOnly));
    EXPECT_TRUE(copyright.readLine().startsWith("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"));
    const ToolRun changelog = RunTool("gzip", {"-dc", Path("share/doc/morvanti-games/changelog.gz")});
    EXPECT_TRUE(changelog.out.startsWith(QString("morvanti-games (%1) ").arg(GetVersionText())))
        << changelog.out.left(200).toStdString();
    for (const char* page : {"man6/morvanti-games.6.gz", "man1/morvanti-server.1.gz"})
        EXPECT_TRUE(QFileInfo::exists(Path(QString("share/man/") + page))) << page;

    QFile metainfo(Path("share/metainfo/" + kAppId + ".metainfo.xml"));
    ASSERT_TRUE(metainfo.open(QIODevice::ReadOnly));
    EXPECT_TRUE(metainfo.readAll().contains(QByteArray("<release version=\"") + GetVersionText() + "\""))
        << "the release is not the program's version " << GetVersionText();
}

TEST_F(Installed, TheDesktopEntryAndTheAppStreamFileValidate) {
    const ToolRun entry = RunTool("desktop-file-validate", {Path("share/applications/" + kAppId + ".desktop")});
    EXPECT_EQ(entry.code, 0) << entry.out.toStdString();
    EXPECT_EQ(entry.out.trimmed(), "");
    const ToolRun metainfo = RunTool("appstreamcli", {"validate", "--no-net", "--explain",
                                                  Path("share/metainfo/" + kAppId + ".metainfo.xml")});
    EXPECT_EQ(metainfo.code, 0) << metainfo.out.toStdString();
}

// The desktop entry's command starts the program from the read-only prefix in a window of a private
// X server (driven by xdotool, as a person would): a local Belote deal, then New Game → Exit. The
// command runs through `runAs` (another user's) when given.
void Installed::PlayALocalGame(const QStringList& runAs) {
    for (const char* tool : {"Xvfb", "xdotool"})
        ASSERT_FALSE(QStandardPaths::findExecutable(tool).isEmpty()) << tool << " is not installed";
    QProcess xserver;
    const QString display = testsupport::StartVirtualDisplay(xserver, kStartMs);
    ASSERT_FALSE(display.isEmpty()) << "Xvfb gave no display that takes connections";
    QElapsedTimer clock;
    clock.start();

    QProcess program;
    QProcessEnvironment env = UserEnvironment();
    env.insert("DISPLAY", display);
    env.insert("QT_QPA_PLATFORM", "xcb");
    program.setProcessEnvironment(env);
    program.setStandardOutputFile(home.filePath("program.log"));
    program.setStandardErrorFile(home.filePath("program.log"), QIODevice::Append);
    program.setWorkingDirectory(home.path());
    const QStringList command =
        runAs + DesktopKey(Path("share/applications/" + kAppId + ".desktop"), "Exec").split(' ');
    program.start(command[0], command.mid(1));
    ASSERT_TRUE(program.waitForStarted(kStartMs));

    const auto xdo = [&](const QStringList& args) {
        QProcess x;
        QProcessEnvironment xenv = QProcessEnvironment::systemEnvironment();
        xenv.insert("DISPLAY", display);
        x.setProcessEnvironment(xenv);
        x.start("xdotool", args);
        x.waitForFinished(kStartMs);
        return QString::fromUtf8(x.readAllStandardOutput());
    };
    // The program's visible windows, by title.
    const auto windows = [&] {
        std::vector<std::pair<QString, QString>> list;
        const QString ids = xdo({"search", "--onlyvisible", "--pid", QString::number(program.processId())});
        for (const QString& id : ids.split('\n', Qt::SkipEmptyParts))
            list.emplace_back(id, xdo({"getwindowname", id}).trimmed());
        return list;
    };
    // A picture that did not load ends the run at once: its message box would hold the deal.
    const auto pictureFailed = [&] {
        QFile log(home.filePath("program.log"));
        return log.open(QIODevice::ReadOnly) && log.readAll().contains("[picture] cannot load");
    };
    // A window whose title begins with `title` (or holds `within`, where given).
    const auto waitFor = [&](const QString& title, int ms, const QString& within = {}) {
        QElapsedTimer wait;
        wait.start();
        while (wait.elapsed() < ms && program.state() == QProcess::Running && !pictureFailed()) {
            for (const auto& [id, name] : windows())
                if (name.startsWith(title) || (!within.isEmpty() && name.contains(within))) return id;
            QThread::msleep(200);
        }
        return QString();
    };
    const auto click = [&](const QString& window, int x, int y) {
        xdo({"mousemove", "--sync", "--window", window, QString::number(x), QString::number(y)});
        QThread::msleep(150);
        xdo({"click", "1"});
    };

    // A click on a dialog that a loaded machine maps late (or moves after mapping) can miss it: while
    // the dialog stays up without the next window, the click is made once more.
    const auto clickUntil = [&](const QString& window, int x, int y, const QString& next, int ms,
                                const QString& within = {}) {
        QElapsedTimer wait;
        wait.start();
        QString found;
        while (found.isEmpty() && wait.elapsed() < ms && program.state() == QProcess::Running) {
            bool stillUp = false;
            for (const auto& [id, name] : windows()) stillUp = stillUp || id == window;
            if (!stillUp) {
                found = waitFor(next, static_cast<int>(qMax<qint64>(1, ms - wait.elapsed())), within);
                break;
            }
            click(window, x, y);
            found = waitFor(next, 5000, within);
        }
        return found;
    };
    const auto openTitles = [&] {
        QStringList titles;
        for (const auto& [id, name] : windows()) titles << name;
        return titles.join(", ").toStdString();
    };
    const QString selection = waitFor("Select a Game", kStartMs);
    EXPECT_FALSE(selection.isEmpty()) << "no game selection; " << testsupport::VirtualDisplayState(xserver, display).toStdString();
    if (!selection.isEmpty()) {
        const QString start = clickUntil(selection, 86, 20, "Belote", kStartMs); // Belote
        ASSERT_FALSE(start.isEmpty()) << "no Belote start dialog; open: " << openTitles();
        // The computers' bids can declare the deal's game before the user's turn comes (the frame's
        // title then names it): the deal plays on without asking him.
        const QString bidding = clickUntil(start, 88, 20, "Bidding", kDealMs, "declared by"); // Local Game
        EXPECT_FALSE(bidding.isEmpty()) << "the bidding never asked the user, nor was a game declared; open: " << openTitles();
        // New Game → Exit once no dialog is open; a bidding box is answered with Pass.
        clock.restart();
        while (clock.elapsed() < kDealMs && program.state() == QProcess::Running && !pictureFailed()) {
            const auto open = windows();
            if (open.size() == 1) {
                click(open[0].first, 40, 8);
                QThread::msleep(500);
                if (windows().size() == 2) {
                    xdo({"key", "Up"});
                    QThread::msleep(200);
                    xdo({"key", "Return"});
                    if (program.waitForFinished(3000)) break;
                }
            } else {
                for (const auto& [id, name] : open)
                    if (name.startsWith("Bidding")) click(id, 42, 252); // Pass
            }
            QThread::msleep(300);
        }
    }
    if (pictureFailed()) program.kill();
    if (program.state() != QProcess::NotRunning && !program.waitForFinished(kStartMs)) {
        ADD_FAILURE() << "the program did not end";
        program.kill();
        program.waitForFinished(kStartMs);
    }
    testsupport::StopVirtualDisplay(xserver, kStartMs);
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);

    // The settings went to the user's configuration folder: the count of starts is there.
    QSettings settings(home.filePath("config/Morvanti Games/Morvanti Games.ini"), QSettings::IniFormat);
    EXPECT_EQ(settings.value("Options/igri").toInt(), 1);
    ExpectPrefixUnchanged();
    // It found its folder through the launcher: the translation, the cursors and every picture it
    // loaded were there and readable.
    QFile log(home.filePath("program.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray printed = log.readAll();
    EXPECT_FALSE(printed.contains("no translation file"));
    EXPECT_FALSE(printed.contains("cannot load"));
    if (HasFailure()) std::printf("---- the program printed:\n%s\n", printed.right(6000).constData());
}

TEST_F(Installed, TheEntrysCommandPlaysALocalGameAndWritesOnlyToTheUsersFolders) {
    PlayALocalGame({});
}

// Installed by root, played by a user who owns none of it: every file is readable to him, and the
// cards and every other picture of a local game load.
TEST_F(Installed, AnotherUserPlaysALocalGameWithEveryPicture) {
    if (::geteuid() != 0) GTEST_SKIP() << "not root: a run as another user (nobody) needs root";
    const passwd* nobody = ::getpwnam("nobody");
    if (nobody == nullptr) GTEST_SKIP() << "there is no user nobody";
    const QString setpriv = QStandardPaths::findExecutable("setpriv");
    if (setpriv.isEmpty()) GTEST_SKIP() << "setpriv (util-linux) is not installed";
    ASSERT_EQ(::chown(QFile::encodeName(home.path()).constData(), nobody->pw_uid, nobody->pw_gid), 0);
    const QStringList runAs{setpriv, QString("--reuid=%1").arg(nobody->pw_uid),
                            QString("--regid=%1").arg(nobody->pw_gid), "--clear-groups", "--"};

    QProcess reach;
    reach.start(runAs[0], runAs.mid(1) + QStringList{"test", "-x", prefix->path()});
    ASSERT_TRUE(reach.waitForFinished(kToolMs));
    if (reach.exitCode() != 0) GTEST_SKIP() << "nobody cannot reach the temporary folder " << qPrintable(prefix->path());

    QProcess find;
    find.setWorkingDirectory(home.path());
    find.setProcessChannelMode(QProcess::MergedChannels);
    find.start(runAs[0], runAs.mid(1) + QStringList{"find", prefix->path(), "!", "-readable", "-print"});
    ASSERT_TRUE(find.waitForFinished(kToolMs));
    const QString unreadable = QString::fromUtf8(find.readAll());
    EXPECT_EQ(find.exitCode(), 0) << unreadable.toStdString();
    EXPECT_EQ(unreadable.toStdString(), "") << "not readable by nobody";

    PlayALocalGame(runAs);
}

// The installed server serves the site beside it and keeps its accounts in the user's data folder.
TEST_F(Installed, TheServerServesItsSiteAndKeepsItsAccountsInTheUsersDataFolder) {
    QProcess server;
    server.setProcessEnvironment(UserEnvironment());
    server.start(Path("bin/morvanti-server"), {"--port", "0", "--web-port", "0"});
    ASSERT_TRUE(server.waitForStarted(kStartMs));
    QByteArray out;
    ASSERT_NE(ListeningPort(server, kStartMs, &out), 0) << out.constData();
    const QRegularExpression site("web site on 127\\.0\\.0\\.1:(\\d+) serving ([^\n]+)\n");
    QRegularExpressionMatch m;
    QElapsedTimer clock;
    clock.start();
    while (!(m = site.match(QString::fromUtf8(out))).hasMatch() && clock.elapsed() < kStartMs &&
           server.state() == QProcess::Running) {
        server.waitForReadyRead(100);
        out += server.readAllStandardOutput();
    }
    ASSERT_TRUE(m.hasMatch()) << out.constData();
    EXPECT_EQ(QFileInfo(m.captured(2).trimmed()).canonicalFilePath(), QFileInfo(Path(kFolder + "/site")).canonicalFilePath());

    QTcpSocket web;
    web.connectToHost("127.0.0.1", static_cast<quint16>(m.captured(1).toUInt()));
    ASSERT_TRUE(web.waitForConnected(kStartMs));
    web.write("GET /index.html HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n");
    QByteArray page;
    clock.restart();
    while (web.state() == QAbstractSocket::ConnectedState && clock.elapsed() < kStartMs) {
        web.waitForReadyRead(100);
        page += web.readAll();
    }
    page += web.readAll();
    QFile index(Path(kFolder + "/site/index.html"));
    ASSERT_TRUE(index.open(QIODevice::ReadOnly));
    EXPECT_TRUE(page.startsWith("HTTP/1.")) << page.left(200).constData();
    EXPECT_TRUE(page.contains(" 200 ")) << page.left(200).constData();
    EXPECT_TRUE(page.endsWith(index.readAll()));

    ::kill(static_cast<pid_t>(server.processId()), SIGTERM);
    EXPECT_TRUE(server.waitForFinished(kStartMs));
    EXPECT_TRUE(QFile::exists(home.filePath("data/morvanti-server/morvanti-server.sqlite")));
    ExpectPrefixUnchanged();
}

// Each path below `root` as "<kind> <path>", a link's as "l <path> -> <target>", as dpkg-deb lists them.
std::set<QString> Listing(const QString& root) {
    std::set<QString> list;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString rel = QDir(root).relativeFilePath(info.filePath());
        if (info.isSymLink()) list.insert("l " + rel + " -> " + LinkTarget(info.filePath()));
        else list.insert((info.isDir() ? "d " : "- ") + rel);
    }
    return list;
}

// The package: the install's files with Debian's paths and modes, what dpkg-shlibdeps finds and
// the run-time list of scripts/deps.sh as its dependencies, and no error from lintian.
TEST_F(Installed, ThePackageHoldsTheInstallDependsOnItsLibrariesAndPassesLintian) {
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    // Under a private umask too; at most a few cores of the machine pack it.
    const ToolRun pack = RunTool(MG_CPACK_COMMAND,
                                 {"-G", "DEB", "--config", InstalledBuild() + "/CPackConfig.cmake", "-B", out.path(),
                                  "-D", "CPACK_THREADS=-4"},
                                 {}, true);
    ASSERT_EQ(pack.code, 0) << pack.out.toStdString();
    const QStringList debs = QDir(out.path()).entryList({"*.deb"}, QDir::Files);
    ASSERT_EQ(debs.size(), 1) << pack.out.toStdString();
    const QString deb = out.filePath(debs[0]);
    // The files in an xz member: Debian 12's tools but dpkg itself reject zstd ones (cpack writes the
    // control member with gzip, which every tool reads).
    const ToolRun members = RunTool("ar", {"t", deb});
    EXPECT_EQ(members.out.toStdString(), "debian-binary\ncontrol.tar.gz\ndata.tar.xz\n");

    // The package's paths are those below /usr, the game's launcher in games/ (the install's in
    // bin/); links keep their (relative) targets. Every entry is root's, with the modes of the install.
    const ToolRun contents = RunTool("dpkg-deb", {"-c", deb});
    ASSERT_EQ(contents.code, 0) << contents.out.toStdString();
    const QRegularExpression row("^(\\S+)\\s+(\\S+)\\s+\\d+\\s+\\S+\\s+\\S+\\s+\\./(.*?)/?$");
    std::set<QString> packaged;
    std::string wrongModes;
    for (const QString& line : contents.out.split('\n', Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch m = row.match(line);
        ASSERT_TRUE(m.hasMatch()) << line.toStdString();
        const QString mode = m.captured(1), path = m.captured(3);
        const QString rel = path.startsWith("usr/") ? path.mid(4) : QString();
        const QString want = mode.startsWith('l')   ? "lrwxrwxrwx"
                             : mode.startsWith('d') ? "drwxr-xr-x"
                             : IsProgram(rel)       ? "-rwxr-xr-x"
                                                    : "-rw-r--r--";
        if (mode != want || m.captured(2) != "root/root") wrongModes += line.toStdString() + "\n";
        if (rel.isEmpty() || rel == "games") continue; // ./, ./usr/ and ./usr/games/
        packaged.insert(mode.left(1) + " " + rel);
    }
    EXPECT_EQ(wrongModes, "");
    std::set<QString> installed;
    for (QString p : Listing(prefix->path())) {
        if (p.startsWith("l bin/morvanti-games ")) p.replace("l bin/", "l games/");
        installed.insert(p);
    }
    std::string missing, extra;
    for (const QString& p : installed)
        if (!packaged.count(p)) missing += p.toStdString() + "\n";
    for (const QString& p : packaged)
        if (!installed.count(p)) extra += p.toStdString() + "\n";
    EXPECT_EQ(missing, "") << "installed, not packaged";
    EXPECT_EQ(extra, "") << "packaged, not installed";

    // The desktop entry follows the launcher.
    const ToolRun entry = RunTool("bash", {"-c", QString("dpkg-deb --fsys-tarfile '%1' | tar -xOf - "
                                                         "./usr/share/applications/%2.desktop")
                                                     .arg(deb, kAppId)});
    EXPECT_TRUE(entry.out.contains("\nExec=/usr/games/morvanti-games\n")) << entry.out.toStdString();

    const ToolRun fields = RunTool("dpkg-deb", {"-f", deb, "Package", "Version", "Maintainer", "Depends"});
    ASSERT_EQ(fields.code, 0) << fields.out.toStdString();
    const ToolRun runtime =
        RunTool("bash", {"-c", QString(". '%1/scripts/deps.sh' && printf '%s\\n' \"${MG_RUNTIME_PACKAGES[@]}\"")
                                   .arg(MG_SOURCE_DIR)});
    ASSERT_EQ(runtime.code, 0) << runtime.out.toStdString();
    const QStringList wanted = runtime.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(wanted.isEmpty());
    QStringList depends;
    QString package, version, maintainer;
    for (const QString& line : fields.out.split('\n', Qt::SkipEmptyParts)) {
        if (line.startsWith("Depends: ")) depends = line.mid(9).split(", ", Qt::SkipEmptyParts);
        if (line.startsWith("Package: ")) package = line.mid(9).trimmed();
        if (line.startsWith("Version: ")) version = line.mid(9).trimmed();
        if (line.startsWith("Maintainer: ")) maintainer = line.mid(12).trimmed();
    }
    // Each package once, with the least version the libraries need where dpkg-shlibdeps gave one.
    std::map<QString, QString> byName;
    for (const QString& d : depends) {
        const QString name = d.section(' ', 0, 0);
        EXPECT_EQ(byName.count(name), 0u) << "twice: " << name.toStdString();
        byName[name] = d;
    }
    for (const QString& w : wanted)
        EXPECT_EQ(byName.count(w), 1u) << "no dependency on " << w.toStdString();
    for (const char* library : {"libc6", "libstdc++6", "libqt6core6", "libqt6widgets6"})
        EXPECT_TRUE(byName[library].startsWith(QString(library) + " (>= ")) << library << ": " << byName[library].toStdString();
    EXPECT_EQ(package, "morvanti-games");
    EXPECT_EQ(version, GetVersionText());
    EXPECT_TRUE(QRegularExpression("^[^<>]+ <[^@<>\\s]+@[^@<>\\s]+\\.[a-z]+>$").match(maintainer).hasMatch())
        << maintainer.toStdString();

    // lintian: no error (the warnings left are printed for the log).
    ASSERT_FALSE(QStandardPaths::findExecutable("lintian").isEmpty()) << "lintian is not installed";
    const ToolRun lintian = RunTool("lintian", {"--allow-root", "--tag-display-limit", "0", deb});
    std::string errors;
    for (const QString& line : lintian.out.split('\n', Qt::SkipEmptyParts)) {
        if (line.startsWith("E: ")) errors += line.toStdString() + "\n";
        else if (line.startsWith("W: ")) std::printf("lintian %s\n", qPrintable(line));
    }
    EXPECT_EQ(errors, "");
    EXPECT_NE(lintian.code, -1) << lintian.out.toStdString();
}

} // namespace
