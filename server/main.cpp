// morvanti-server: the stand-in game server on 127.0.0.1 (port 12254 unless --port says otherwise),
// with the stand-in web site beside it (port 12280, files of the "site" folder beside the program).
// The game server's sockets run on the main thread's asio loop; the web site, a few short requests,
// keeps its Qt sockets on a thread of its own with Qt's loop.
#include <asio/signal_set.hpp>

#include <QCoreApplication>
#include <QDir>
#include <QHostAddress>
#include <QStandardPaths>
#include <QStringList>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "Accounts.h"
#include "Server.h"
#include "WebSite.h"

namespace {

// The budgets and limits, each "--name N"; their defaults are HubOptions' (server/README.md lists them).
struct Limit {
    const char* name;
    std::int64_t min, max;
    std::function<void(mgserver::HubOptions&, std::int64_t)> set;
};

template <class T>
Limit Option(const char* name, std::int64_t min, std::int64_t max, T mgserver::HubOptions::*field) {
    return {name, min, max,
            [field](mgserver::HubOptions& o, std::int64_t v) { o.*field = static_cast<T>(v); }};
}

const std::vector<Limit>& Limits() {
    using O = mgserver::HubOptions;
    constexpr std::int64_t kDay = 24LL * 3600 * 1000;
    static const std::vector<Limit> limits = {
        Option("--max-clients", 1, 100000, &O::maxClients),
        Option("--read-budget", 64, 1 << 24, &O::readBudget),
        Option("--max-unread", 1024, 1 << 26, &O::maxUnreadBytes),
        Option("--turn-budget", 64, 1 << 28, &O::turnBudget),
        Option("--logins-per-turn", 1, 100000, &O::loginsPerTurn),
        Option("--reports-per-second", 1, 1000000, &O::reportsPerSecond),
        Option("--max-buffered", 1024, 1 << 26, &O::maxBufferedBytes),
        Option("--max-field", 4096, 1 << 24, &O::maxFieldBytes),
        Option("--useless-run", 1, 1000000, &O::uselessRun),
        Option("--connection-budget", 20, 1000000, &O::connectionBudget),
        Option("--address-budget", 20, 10000000, &O::addressBudget),
        Option("--over-budget-ms", 1, kDay, &O::overBudgetMs),
        Option("--connects-per-second", 1, 1000000, &O::connectsPerSecond),
        Option("--lobby-every-ms", 0, 60000, &O::lobbyEveryMs),
        Option("--table-change-cost", 0, 1000000, &O::tableChangeCost),
        Option("--max-unsent", 4096, 1 << 30, &O::maxUnsentBytes),
        Option("--log-every-ms", 0, kDay, &O::logEveryMs),
        Option("--log-lines", 1, 1000000, &O::logLines),
        Option("--hash-threads", 1, 64, &O::hashThreads),
        Option("--hash-queue", 1, 100000, &O::hashQueue),
        Option("--busy-notice-ms", 0, kDay, &O::busyNoticeMs),
        Option("--logins-per-address", 1, 16, &O::loginsPerAddress),
        Option("--logins-per-account", 1, 16, &O::loginsPerAccount),
        Option("--login-window-ms", 1, kDay, &O::loginWindowMs),
        Option("--free-failures", 0, 1000, &O::freeFailures),
        Option("--free-address-failures", 0, 1000, &O::freeAddressFailures),
        Option("--free-account-failures", 0, 1000, &O::freeAccountFailures),
        Option("--known-addresses", 1, 1000, &O::knownAddresses),
        Option("--account-waiting", 1, 100000, &O::accountWaiting),
        Option("--login-deadline-ms", 1, kDay, &O::loginDeadlineMs),
        Option("--login-retry-ms", 1, kDay, &O::loginRetryMs),
        Option("--registrations", 1, 16, &O::registrations),
        Option("--failed-window-ms", 1, kDay, &O::failedWindowMs),
        Option("--first-delay-ms", 1, kDay, &O::firstDelayMs),
        Option("--max-delay-ms", 1, kDay, &O::maxDelayMs),
    };
    return limits;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: morvanti-server [--port N] [--listen ADDRESS] [--db FILE] [--test-games]\n"
                 "                       [--max-per-address N] [--web-port N] [--web-root DIR]\n"
                 "                       [--LIMIT N ...] (the limits are listed in README.md)\n"
                 "  N from 0 to 65535 for a port; 0 picks a free port.\n"
                 "  The server listens on 127.0.0.1 unless --listen names another address. Clients send\n"
                 "  their passwords as typed: open it to other machines only on a trusted network or\n"
                 "  through a tunnel.\n");
    return 2;
}

// In the user's data folder: the program's own folder may be an installed one, which stays as
// installed (root may write to it all the same).
QString DefaultDatabase() {
    QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (data.isEmpty()) data = QDir::homePath() + "/.local/share/morvanti-server";
    QDir().mkpath(data);
    return data + "/morvanti-server.sqlite";
}

bool ReadNumber(const QString& text, uint max, uint* out) {
    bool ok = false;
    const uint n = text.toUInt(&ok);
    if (!ok || n > max) return false;
    *out = n;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("morvanti-server");
    std::signal(SIGPIPE, SIG_IGN);

    uint port = 12254;
    uint webPort = mgserver::kDefaultWebPort;
    uint perAddress = 16;
    QHostAddress listen(QHostAddress::LocalHost);
    QString webRoot = QCoreApplication::applicationDirPath() + "/site";
    QString db;
    bool testGames = false;
    mgserver::HubOptions options;
    mgserver::WebLimits web;
    uint n = 0;
    const QStringList args = QCoreApplication::arguments();
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--port" && hasValue) {
            if (!ReadNumber(args[++i], 65535, &port)) return Usage();
        } else if (a == "--web-port" && hasValue) {
            if (!ReadNumber(args[++i], 65535, &webPort)) return Usage();
        } else if (a == "--max-per-address" && hasValue) {
            if (!ReadNumber(args[++i], 100000, &perAddress) || perAddress == 0) return Usage();
        } else if (a == "--listen" && hasValue) {
            if (!listen.setAddress(args[++i])) return Usage();
        } else if (a == "--db" && hasValue) {
            db = args[++i];
        } else if (a == "--web-root" && hasValue) {
            webRoot = args[++i];
        } else if (a == "--web-max-clients" && hasValue) {
            if (!ReadNumber(args[++i], 100000, &n) || n == 0) return Usage();
            web.maxClients = static_cast<int>(n);
        } else if (a == "--web-max-per-address" && hasValue) {
            if (!ReadNumber(args[++i], 100000, &n) || n == 0) return Usage();
            web.maxPerAddress = static_cast<int>(n);
        } else if (a == "--web-request-ms" && hasValue) {
            if (!ReadNumber(args[++i], 3600000, &n) || n == 0) return Usage();
            web.headerMs = static_cast<int>(n);
        } else if (a == "--test-games") {
            testGames = true;
        } else {
            const auto& limits = Limits();
            const auto limit =
                std::find_if(limits.begin(), limits.end(), [&](const Limit& l) { return a == l.name; });
            if (limit == limits.end() || !hasValue) return Usage();
            bool ok = false;
            const qlonglong v = args[++i].toLongLong(&ok);
            if (!ok || v < limit->min || v > limit->max) return Usage();
            limit->set(options, v);
        }
    }
    if (db.isEmpty()) db = DefaultDatabase();

    // Thousands of clients need as many descriptors; at the limit the server waits for one to free.
    mgserver::RaiseOpenFileLimit();
    mgserver::Accounts accounts;
    QString error;
    if (!accounts.Open(db, &error)) {
        std::fprintf(stderr, "morvanti-server: cannot open %s: %s\n", db.toLocal8Bit().constData(),
                     error.toLocal8Bit().constData());
        return 1;
    }
    mgserver::SteadyClock clock;
    options.testGames = testGames;
    options.maxPerAddress = static_cast<int>(perAddress);
    // The site listens first: the player records name its real port, also when --web-port 0 picked it.
    // The game server runs on without the site when its port is taken.
    QThread webThread;
    webThread.setObjectName("web site");
    webThread.start();
    QObject webContext;
    webContext.moveToThread(&webThread);
    std::unique_ptr<mgserver::WebSite> site;
    QString siteError;
    bool siteUp = false;
    QMetaObject::invokeMethod(
        &webContext,
        [&] {
            site = std::make_unique<mgserver::WebSite>(webRoot, web);
            siteUp = site->Listen(static_cast<quint16>(webPort), &siteError);
        },
        Qt::BlockingQueuedConnection);
    const auto endSite = [&] {
        QMetaObject::invokeMethod(
            &webContext, [&] { site.reset(); }, Qt::BlockingQueuedConnection);
        webThread.quit();
        webThread.wait();
    };
    options.webPort = siteUp ? static_cast<int>(site->Port()) : static_cast<int>(webPort);
    mgserver::Server server(accounts, clock, options);
    // SIGTERM and SIGINT end the loop, so the server closes its sockets and exits cleanly.
    asio::signal_set stopSignals(server.Loop(), SIGTERM, SIGINT);
    stopSignals.async_wait([&server](const asio::error_code& ec, int) {
        if (!ec) server.Stop();
    });
    std::string listenError;
    if (!server.Listen(listen.toString().toStdString(), static_cast<quint16>(port), &listenError)) {
        std::fprintf(stderr, "morvanti-server: cannot listen on %s:%u: %s\n",
                     listen.toString().toLocal8Bit().constData(), port, listenError.c_str());
        endSite();
        return 1;
    }
    if (!listen.isLoopback())
        std::fprintf(stderr, "morvanti-server: listening beyond this machine; passwords travel as typed\n");
    std::printf("listening on %s:%u\n", listen.toString().toLocal8Bit().constData(),
                static_cast<unsigned>(server.Port()));
    if (siteUp)
        std::printf("web site on 127.0.0.1:%u serving %s\n", static_cast<unsigned>(site->Port()),
                    webRoot.toLocal8Bit().constData());
    else
        std::fprintf(stderr, "morvanti-server: no web site on 127.0.0.1:%u: %s\n", webPort,
                     siteError.toLocal8Bit().constData());
    std::fflush(stdout);
    server.Run();
    std::fprintf(stderr, "[server] stopped\n");
    endSite();
    return 0;
}
