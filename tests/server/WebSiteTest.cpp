// The stand-in web site, in-process on a free loopback port, and once as part of the server program.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "ServerWait.h"
#include "WebSite.h"
#include "platform/Download.h"
#include "platform/System.h"
#include "platform/testkit/TestKit.h"

namespace {

bool PumpUntil(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    QTimer wake;
    wake.start(10);
    while (!done()) {
        if (clock.elapsed() > kWaitMs) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

struct Response {
    int status = 0;
    QByteArray headers;
    QByteArray body;
    qint64 length = -1; // Content-Length
};

Response Parse(const QByteArray& raw) {
    Response r;
    const qsizetype end = raw.indexOf("\r\n\r\n");
    if (end < 0) return r;
    r.headers = raw.left(end);
    r.body = raw.mid(end + 4);
    const QList<QByteArray> first = r.headers.left(r.headers.indexOf("\r\n")).split(' ');
    if (first.size() >= 2) r.status = first[1].toInt();
    const QRegularExpressionMatch m =
        QRegularExpression("\r\nContent-Length: (\\d+)").match(QString::fromLatin1(r.headers));
    if (m.hasMatch()) r.length = m.captured(1).toLongLong();
    return r;
}

// A client that sends raw bytes and collects everything until the server closes.
struct Client {
    explicit Client(quint16 port, const QByteArray& request) {
        QObject::connect(&socket, &QIODevice::readyRead, [this] { raw += socket.readAll(); });
        QObject::connect(&socket, &QAbstractSocket::disconnected, [this] { closed = true; });
        QObject::connect(&socket, &QAbstractSocket::connected, [this, request] { socket.write(request); });
        socket.connectToHost("127.0.0.1", port);
    }
    QTcpSocket socket;
    QByteArray raw;
    bool closed = false;
};

class WebSiteTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(QDir(root.path()).mkpath("download"));
        package = QByteArray(300 * 1024, '\0');
        for (qsizetype i = 0; i < package.size(); ++i) package[i] = static_cast<char>(i * 7 + i / 251);
        Write("download/mg_update.tar.gz", package);
        Write("newveralert", "veralert.ver=483\ncurrent.ver=5.35\n");
        ASSERT_TRUE(outside.isValid());
        QFile secret(outside.path() + "/secret");
        ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
        secret.write("not for the web");
        secret.close();
        ASSERT_TRUE(QFile::link(outside.path() + "/secret", root.path() + "/link"));
        limits.maxPerAddress = 100; // the tests' many clients all come from 127.0.0.1
        site = std::make_unique<mgserver::WebSite>(root.path(), limits);
        ASSERT_TRUE(site->Listen(0));
    }
    void Write(const QString& name, const QByteArray& bytes) {
        QFile f(root.path() + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    Response Fetch(const QByteArray& request) {
        Client c(site->Port(), request);
        EXPECT_TRUE(PumpUntil([&] { return c.closed; })) << request.constData();
        return Parse(c.raw);
    }
    static QByteArray Get(const QByteArray& target, const QByteArray& method = "GET") {
        return method + " " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    }

    QTemporaryDir root;
    QTemporaryDir outside;
    QByteArray package;
    mgserver::WebLimits limits;
    std::unique_ptr<mgserver::WebSite> site;
};

TEST_F(WebSiteTest, ServesFilesWhole) {
    const Response r = Fetch(Get("/download/mg_update.tar.gz"));
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.length, package.size());
    EXPECT_TRUE(r.body == package) << r.body.size();
    EXPECT_TRUE(r.headers.contains("Connection: close"));

    const Response text = Fetch(Get("/newveralert?x=1"));
    EXPECT_EQ(text.status, 200);
    EXPECT_EQ(text.body, "veralert.ver=483\ncurrent.ver=5.35\n");

    const Response head = Fetch(Get("/newveralert", "HEAD"));
    EXPECT_EQ(head.status, 200);
    EXPECT_EQ(head.length, 34);
    EXPECT_TRUE(head.body.isEmpty());
}

TEST_F(WebSiteTest, AnswersMissingRefusedAndMalformedRequests) {
    const struct {
        QByteArray request;
        int status;
    } cases[] = {
        {Get("/nothing/here"), 404},
        {Get("/download"), 404}, // a folder without an index
        {Get("/../" + QFileInfo(outside.path()).fileName().toUtf8() + "/secret"), 400},
        {Get("/%2e%2e/etc/passwd"), 400},
        {Get("/download/..%2f..%2fsecret"), 400},
        {Get("/download\\mg_update.tar.gz"), 400},
        {Get("/download%5cmg_update.tar.gz"), 400},
        {Get("/newveralert%00.txt"), 400},
        {Get("/new%0Averalert"), 400},
        {Get("newveralert"), 400},
        {Get("http://127.0.0.1/newveralert"), 400},
        {Get("/link"), 400}, // a link out of the root
        {Get("/newveralert", "POST"), 405},
        {"GET /newveralert\r\n\r\n", 400},
        {"\r\n\r\n", 400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request.constData());
        const Response r = Fetch(c.request);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.length, r.body.size());
        EXPECT_FALSE(r.body.contains("not for the web"));
    }
    EXPECT_EQ(Fetch(Get("/newveralert")).status, 200); // still serving
}

TEST_F(WebSiteTest, CapsTheRequestAndHoldsManyClients) {
    Client flood(site->Port(), "GET /" + QByteArray(limits.maxRequestBytes + 100, 'a'));
    ASSERT_TRUE(PumpUntil([&] { return flood.closed; }));
    EXPECT_EQ(Parse(flood.raw).status, 431);

    std::vector<std::unique_ptr<Client>> many;
    for (int i = 0; i < 40; ++i)
        many.push_back(std::make_unique<Client>(site->Port(), Get(i % 2 ? "/download/mg_update.tar.gz" : "/newveralert")));
    ASSERT_TRUE(PumpUntil([&] {
        for (const auto& c : many)
            if (!c->closed) return false;
        return true;
    }));
    for (int i = 0; i < 40; ++i) {
        const Response r = Parse(many[static_cast<std::size_t>(i)]->raw);
        EXPECT_EQ(r.status, 200) << i;
        EXPECT_EQ(r.body.size(), i % 2 ? package.size() : 34) << i;
    }
    EXPECT_TRUE(PumpUntil([&] { return site->ClientCount() == 0; }));
}

// A request trickling in a header line at a time from `from`, never finished.
struct Trickle {
    Trickle(quint16 port, const char* from, int everyMs = 20) {
        QObject::connect(&socket, &QAbstractSocket::disconnected, [this] { closed = true; });
        QObject::connect(&socket, &QIODevice::readyRead, [this] { raw += socket.readAll(); });
        QObject::connect(&drip, &QTimer::timeout, [this] {
            if (socket.state() == QAbstractSocket::ConnectedState) sent += socket.write("X-Slow: y\r\n") > 0;
        });
        socket.bind(QHostAddress(QString::fromLatin1(from)));
        socket.connectToHost("127.0.0.1", port);
        drip.start(everyMs);
    }
    QTcpSocket socket;
    QTimer drip;
    QByteArray raw;
    int sent = 0;
    bool closed = false;
};

// The whole request has a deadline, however it trickles in; one address holds only its share of the
// site, and the others are answered meanwhile.
TEST_F(WebSiteTest, SlowRequestsFromOneAddressLeaveTheSiteToOthers) {
    site.reset();
    limits.maxPerAddress = 4;
    limits.headerMs = 400;
    site = std::make_unique<mgserver::WebSite>(root.path(), limits);
    ASSERT_TRUE(site->Listen(0));
    std::vector<std::unique_ptr<Trickle>> slow;
    for (int i = 0; i < 10; ++i)
        slow.push_back(std::make_unique<Trickle>(site->Port(), "127.0.0.2"));
    const auto closed = [&] {
        int n = 0;
        for (const auto& t : slow)
            n += t->closed;
        return n;
    };
    ASSERT_TRUE(PumpUntil([&] { return closed() == 6 && site->ClientCount() == 4; }))
        << "beyond its share an address is turned away at once";
    EXPECT_EQ(Fetch(Get("/newveralert")).status, 200) << "another address is served meanwhile";
    ASSERT_TRUE(PumpUntil([&] { return closed() == 10; }));
    for (const auto& t : slow) {
        EXPECT_TRUE(t->raw.isEmpty());
    }
    EXPECT_GT(std::max_element(slow.begin(), slow.end(),
                               [](const auto& a, const auto& b) { return a->sent < b->sent; })
                  ->get()
                  ->sent,
              1)
        << "the held ones went on sending until the deadline";
    EXPECT_TRUE(PumpUntil([&] { return site->ClientCount() == 0; }));
}

// The example update beside the server, fetched as the game fetches it, matches its published digest.
TEST(WebSiteExample, TheUpdatePackageMatchesItsPublishedSha256) {
    mgserver::WebSite site(QCoreApplication::applicationDirPath() + "/site");
    ASSERT_TRUE(site.Listen(0));
    testkit::TempDir dir;
    const std::string base = "http://127.0.0.1:" + std::to_string(site.Port()) + "/download/mg_update.tar.gz";
    auto fetch = [&](const std::string& url, const std::string& path) {
        platform::Download download;
        bool ok = false, done = false;
        platform::DownloadRequest request;
        request.url = url;
        request.path = path;
        download.Start(std::move(request), [&](const platform::DownloadResult& r) {
            ok = r.ok;
            done = true;
        });
        EXPECT_TRUE(PumpUntil([&] { return done; }));
        std::string bytes;
        EXPECT_TRUE(ok && platform::ReadFile(path, bytes)) << url;
        return bytes;
    };
    const std::string package = fetch(base, dir.path() + "mg_update.tar.gz");
    const std::string digest = fetch(base + ".sha256", dir.path() + "mg_update.tar.gz.sha256");
    ASSERT_FALSE(package.empty());
    const QByteArray hex = QCryptographicHash::hash(QByteArray::fromStdString(package), QCryptographicHash::Sha256).toHex();
    EXPECT_EQ(digest, hex.toStdString() + "  mg_update.tar.gz\n");
}

TEST(WebSiteExample, EveryPageTheTranslationsNameAndEveryDownloadIsThere) {
    QFile js(QStringLiteral(MG_SOURCE_DIR) + "/assets/translations/English/translations.js");
    ASSERT_TRUE(js.open(QIODevice::ReadOnly));
    const QString site = QCoreApplication::applicationDirPath() + "/site";
    QStringList targets = {"/server.inp", "/newveralert", "/pictures/player.gif", "/adv/banners/banner1.gif",
                           "/server/public/show_user.php?username=bob&lang=English"};
    const QRegularExpression page("\"http://127\\.0\\.0\\.1:12280(/[^\"]+)\"");
    for (auto it = page.globalMatch(QString::fromUtf8(js.readAll())); it.hasNext();) targets << it.next().captured(1);
    EXPECT_GT(targets.size(), 20);
    for (const QString& t : targets) {
        QString file;
        EXPECT_EQ(mgserver::WebSite::Resolve(site, t.toUtf8(), &file), 200) << t.toStdString();
    }
}

// The rules, help and "about" pages the program opens, from the site laid out beside the server.
class SitePagesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(site.Listen(0)); }
    Response Fetch(const QByteArray& target) {
        Client c(site.Port(), "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        EXPECT_TRUE(PumpUntil([&] { return c.closed; })) << target.constData();
        return Parse(c.raw);
    }
    static QByteArray Source(const QString& relative) {
        QFile f(QStringLiteral(MG_SOURCE_DIR) + "/server/site/" + relative);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QStringList Languages() {
        return QDir(QStringLiteral(MG_SOURCE_DIR) + "/assets/translations").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    }
    // The paths of the program's addresses named `pattern` in the English translations.
    static QList<std::pair<QString, QByteArray>> Addresses(const QString& pattern) {
        QFile js(QStringLiteral(MG_SOURCE_DIR) + "/assets/translations/English/translations.js");
        EXPECT_TRUE(js.open(QIODevice::ReadOnly));
        QList<std::pair<QString, QByteArray>> found;
        const QRegularExpression row("\"(" + pattern + ")\": \"http://127\\.0\\.0\\.1:12280(/[^\"]+)\"");
        for (auto it = row.globalMatch(QString::fromUtf8(js.readAll())); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            found.append({m.captured(1), m.captured(2).toUtf8()});
        }
        return found;
    }

    mgserver::WebSite site{QCoreApplication::applicationDirPath() + "/site"};
};

TEST_F(SitePagesTest, EveryRulesAddressGivesItsGamesPageInEveryLanguage) {
    const auto rules = Addresses("rules_[a-z0-9_]+_online");
    ASSERT_EQ(rules.size(), 17);
    const QStringList languages = Languages();
    ASSERT_EQ(languages.size(), 24);
    const QRegularExpression gameOf("game=([a-z0-9_]+)");
    for (const auto& [key, english] : rules) {
        const QString game = gameOf.match(QString::fromUtf8(english)).captured(1);
        const QByteArray pageEnglish = Source("html/rules/" + game + "/English.html");
        const QByteArray pageBulgarian = Source("html/rules/" + game + "/Bulgarian.html");
        for (const char* needle : {"<h1>", "<section id=\"deal\"", "<section id=\"scoring\"", "class=\"example\""}) {
            EXPECT_TRUE(pageEnglish.contains(needle)) << game.toStdString() << " English " << needle;
            EXPECT_TRUE(pageBulgarian.contains(needle)) << game.toStdString() << " Bulgarian " << needle;
        }
        EXPECT_TRUE(pageEnglish.contains("<html lang=\"en\">")) << game.toStdString();
        EXPECT_TRUE(pageBulgarian.contains("<html lang=\"bg\">")) << game.toStdString();
        for (const QString& language : languages) {
            QByteArray target = english;
            target.replace("lang=English", "lang=" + language.toUtf8());
            SCOPED_TRACE(target.constData());
            const Response r = Fetch(target);
            EXPECT_EQ(r.status, 200);
            EXPECT_TRUE(r.headers.contains("Content-Type: text/html; charset=utf-8"));
            // Bulgarian has its own pages; every other language of the list reads the English one.
            EXPECT_TRUE(r.body == (language == "Bulgarian" ? pageBulgarian : pageEnglish));
        }
    }
}

TEST_F(SitePagesTest, HelpAndAboutGamePagesFollowTheLanguage) {
    const auto pages = Addresses("online_game_help|about_games_online");
    ASSERT_EQ(pages.size(), 2);
    for (const auto& [key, english] : pages) {
        const QString folder = key == "online_game_help" ? "online_game_help" : "about_games";
        const QByteArray pageEnglish = Source("html/" + folder + "/English.html");
        const QByteArray pageBulgarian = Source("html/" + folder + "/Bulgarian.html");
        EXPECT_TRUE(pageEnglish.contains("<h1>") && pageBulgarian.contains("<h1>")) << folder.toStdString();
        for (const QString& language : Languages()) {
            QByteArray target = english;
            target.replace("lang=English", "lang=" + language.toUtf8());
            SCOPED_TRACE(target.constData());
            const Response r = Fetch(target);
            EXPECT_EQ(r.status, 200);
            EXPECT_TRUE(r.body == (language == "Bulgarian" ? pageBulgarian : pageEnglish));
        }
    }
    // The "forgotten password" link of the login names the help page with no language at all.
    const Response help = Fetch("/html/online_game_help.php");
    EXPECT_EQ(help.status, 200);
    EXPECT_TRUE(help.body.contains("id=\"t171\""));
}

TEST_F(SitePagesTest, QueriesThatNameNoPageAreNotFound) {
    const QByteArray belote = Source("html/rules/belot4/English.html");
    const struct {
        QByteArray target;
        int status;
    } cases[] = {
        {"/html/rules.php?game=go&lang=English", 404},
        {"/html/rules.php?game=belot4&lang=Klingon", 404},
        {"/html/rules.php?game=belot4&lang=", 200}, // no language reads as English
        {"/html/rules.php?game=belot4", 200},
        {"/html/rules.php?lang=english&game=bel%6Ft4", 200}, // decoded, any order, any case of language
        {"/html/rules.php?game=belot4&game=belot4&lang=English", 200},
        {"/html/rules.php?game=belot4&game=belot3&lang=English", 404},
        {"/html/rules.php?game=belot4&lang=English&lang=Bulgarian", 404},
        {"/html/rules.php?lang=English", 404},
        {"/html/rules.php", 404},
        {"/html/rules.php?game=&lang=English", 404},
        {"/html/rules.php?game=BELOT4&lang=English", 404},
        {"/html/rules.php?game=../../newveralert&lang=English", 404},
        {"/html/rules.php?game=..%2F..%2F..%2Fserver.inp%00&lang=English", 404},
        {"/html/rules.php?game=belot4%2F..%2Fbelot3&lang=English", 404},
        {"/html/rules.php?game=belot4&lang=..%2F..%2Fbelot3%2FEnglish", 404},
        {"/html/rules.php?game=belot4&lang=English%00", 404},
        {"/html/rules.php?game=belot4&lang=Eng+lish", 404},
        {"/html/rules.php?game=rules.css&lang=English", 404},
        {"/html/rules.php?game=" + QByteArray(5000, 'a') + "&lang=English", 404},
        {"/html/rules.php?game=belot4&lang=English&%%%=%zz", 200}, // a broken stray parameter is ignored
        {"/html/about_games.php?lang=Martian", 404},
        {"/html/online_game_help.php?lang=../English", 404},
        {"/html/rules/../../newveralert", 400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target.left(120).constData());
        const Response r = Fetch(c.target);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.length, r.body.size());
        if (c.status == 200) {
            EXPECT_TRUE(r.body == belote);
        } else if (c.status == 404) {
            EXPECT_TRUE(r.body.contains("<h1>Not found</h1>"));
        }
    }
    EXPECT_EQ(Fetch("/html/rules.php?game=belot4&lang=English").status, 200); // still serving
}

TEST(SitePages, EveryLinkOfThePagesLeadsToAPage) {
    const QString root = QCoreApplication::applicationDirPath() + "/site";
    const QRegularExpression link("(?:href|src)=\"(/[^\"#]*)");
    int links = 0;
    for (const QString folder : {"html/rules", "html/online_game_help", "html/about_games"}) {
        QDirIterator it(root + "/" + folder, {"*.html"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            for (auto m = link.globalMatch(QString::fromUtf8(f.readAll())); m.hasNext(); ++links) {
                const QString target = m.next().captured(1).replace("&amp;", "&");
                EXPECT_EQ(mgserver::WebSite::Resolve(root, target.toUtf8(), nullptr), 200)
                    << f.fileName().toStdString() << ": " << target.toStdString();
            }
        }
    }
    EXPECT_GT(links, 40);
}

// What the pages call the program's buttons and menu items is what the program shows: in English its
// own texts (the keys it translates), in Bulgarian their Bulgarian texts, never the English ones.
QString ReadText(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

TEST(SitePages, PagesNameTheProgramsButtonsAndMenusInTheirLanguage) {
    const QString build = QCoreApplication::applicationDirPath();
    QSet<QString> keys;
    for (const QString& line : ReadText(build + "/translation_keys.txt").split('\n'))
        if (!line.isEmpty()) keys.insert(line);
    ASSERT_GT(keys.size(), 500);
    QMap<QString, QString> bulgarian;
    const QRegularExpression entry(R"re(^\s*"([^"]*)": "([^"]*)")re", QRegularExpression::MultilineOption);
    for (auto m = entry.globalMatch(ReadText(build + "/files/translations/bulgarian/translations.js"));
         m.hasNext();) {
        const QRegularExpressionMatch e = m.next();
        if (!bulgarian.contains(e.captured(1))) bulgarian.insert(e.captured(1), e.captured(2));
    }
    ASSERT_GT(bulgarian.size(), 500);
    QSet<QString> shownInBulgarian(bulgarian.begin(), bulgarian.end());

    // The Help page's table of menus: each item as the menu shows it (a note in brackets aside); the
    // Language menu keeps its English name.
    const QRegularExpression row("<tr><td>([^<]*)</td><td>(.*)</td></tr>");
    for (const auto& [language, known] :
         {std::pair{"English", &keys}, std::pair{"Bulgarian", &shownInBulgarian}}) {
        const QString page = ReadText(build + "/site/html/online_game_help/" + language + ".html");
        int items = 0;
        for (auto m = row.globalMatch(page); m.hasNext();) {
            const QRegularExpressionMatch r = m.next();
            if (r.captured(1) == "Language") continue;
            EXPECT_TRUE(known->contains(r.captured(1)))
                << language << " menu " << r.captured(1).toStdString();
            QString list = r.captured(2);
            list.remove(QRegularExpression(R"( ?\([^)]*\))"));
            for (const QString& item : list.split(", ")) {
                ++items;
                EXPECT_TRUE(known->contains(item)) << language << " menu item " << item.toStdString();
            }
        }
        EXPECT_GT(items, 20) << language;
    }

    // A Bulgarian page never quotes a button by its English text.
    const QRegularExpression named("„([^“”]{1,60})[“”]|<b>([^<]{1,60})</b>|\\(([A-Z][^()]{1,40})\\)");
    QDirIterator it(build + "/site/html", {"Bulgarian.html"}, QDir::Files, QDirIterator::Subdirectories);
    int pages = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        ++pages;
        for (auto m = named.globalMatch(ReadText(path)); m.hasNext();) {
            const QRegularExpressionMatch n = m.next();
            const QString text = n.captured(1) + n.captured(2) + n.captured(3);
            EXPECT_FALSE(bulgarian.contains(text) && bulgarian.value(text) != text)
                << path.toStdString() << ": \"" << text.toStdString() << "\" reads \""
                << bulgarian.value(text).toStdString() << "\" in the program";
        }
    }
    EXPECT_GT(pages, 15);
}

// The server program with its site on a free port, serving `root`; 0 when it did not say its port.
quint16 StartProgram(QProcess& server, const QString& root, const QStringList& more = {}) {
    QFile f(root + "/server.inp");
    if (!f.open(QIODevice::WriteOnly)) return 0;
    f.write("Server1\n");
    f.close();
    server.start(QCoreApplication::applicationDirPath() + "/morvanti-server",
                 QStringList{"--port", "0", "--web-port", "0", "--web-root", root, "--db", root + "/s.sqlite"} + more);
    if (!server.waitForStarted(kWaitMs)) return 0;
    QByteArray out;
    const QRegularExpression line("web site on 127\\.0\\.0\\.1:(\\d+) ");
    QRegularExpressionMatch m;
    QElapsedTimer clock;
    clock.start();
    while (!(m = line.match(QString::fromUtf8(out))).hasMatch() && clock.elapsed() < kWaitMs) {
        server.waitForReadyRead(100);
        out += server.readAllStandardOutput();
    }
    EXPECT_TRUE(m.hasMatch()) << out.constData();
    return m.hasMatch() ? static_cast<quint16>(m.captured(1).toUInt()) : 0;
}

TEST(WebSiteProgram, ServesItsRootOnTheWebPort) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    QProcess server;
    const quint16 port = StartProgram(server, root.path());
    ASSERT_NE(port, 0);
    Client c(port, "GET /server.inp HTTP/1.1\r\n\r\n");
    EXPECT_TRUE(PumpUntil([&] { return c.closed; }));
    EXPECT_EQ(Parse(c.raw).body, "Server1\n");
    server.terminate();
    EXPECT_TRUE(server.waitForFinished(kWaitMs));
}

// Slow requests from as many addresses as fill the site: a plain GET from another address takes the
// place of the oldest of them, and the others stay.
TEST(WebSiteProgram, SlowRequestsThatFillTheSiteLeaveRoomForAPlainGet) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    QProcess server;
    const quint16 port = StartProgram(server, root.path(),
                                      {"--web-max-clients", "12", "--web-max-per-address", "4",
                                       "--web-request-ms", "600000"});
    ASSERT_NE(port, 0);
    // Five from each of three addresses: the fifth of each is turned away, so the site holds the 12.
    std::vector<std::unique_ptr<Trickle>> slow;
    for (const char* from : {"127.0.0.2", "127.0.0.3", "127.0.0.4"})
        for (int i = 0; i < 5; ++i)
            slow.push_back(std::make_unique<Trickle>(port, from, 500));
    const auto closed = [&] {
        return std::count_if(slow.begin(), slow.end(), [](const auto& t) { return t->closed; });
    };
    ASSERT_TRUE(PumpUntil([&] { return closed() == 3; }));

    QElapsedTimer answered;
    answered.start();
    Client get(port, "GET /server.inp HTTP/1.1\r\n\r\n");
    ASSERT_TRUE(PumpUntil([&] { return get.closed; }));
    const Response r = Parse(get.raw);
    EXPECT_EQ(r.status, 200) << "refused while slow requests fill the site";
    EXPECT_EQ(r.body, "Server1\n");
    std::printf("a GET beside 12 slow requests answered in %lld ms\n", static_cast<long long>(answered.elapsed()));
    ASSERT_TRUE(PumpUntil([&] { return closed() >= 4; }));
    EXPECT_EQ(closed(), 4) << "one slow request made room, the others stay";
    for (const auto& t : slow)
        EXPECT_TRUE(t->raw.isEmpty());
    server.terminate();
    EXPECT_TRUE(server.waitForFinished(kWaitMs));
}

} // namespace
