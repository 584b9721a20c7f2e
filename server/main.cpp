// morvanti-server: the stand-in game server on 127.0.0.1 (port 12254 unless --port says otherwise),
// with the stand-in web site beside it (port 12280, files of the "site" folder beside the program).
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QStringList>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#include "Server.h"
#include "WebSite.h"

namespace {

int g_signalPipe[2] = {-1, -1};

void OnSignal(int) {
    const char c = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_signalPipe[1], &c, 1);
}

// SIGTERM and SIGINT end the event loop, so the server closes its sockets and exits cleanly.
bool InstallSignalHandlers(QCoreApplication& app) {
    if (::pipe2(g_signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return false;
    auto* notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [] {
        char buf[16];
        while (::read(g_signalPipe[0], buf, sizeof buf) > 0) {
        }
        QCoreApplication::quit();
    });
    struct sigaction sa {};
    sa.sa_handler = OnSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    return ::sigaction(SIGTERM, &sa, nullptr) == 0 && ::sigaction(SIGINT, &sa, nullptr) == 0;
}

int Usage() {
    std::fprintf(stderr, "usage: morvanti-server [--port N] [--web-port N] [--web-root DIR]\n"
                         "  (N from 0 to 65535; 0 picks a free port)\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::signal(SIGPIPE, SIG_IGN);

    quint16 port = 12254;
    quint16 webPort = mgserver::kDefaultWebPort;
    QString webRoot = QCoreApplication::applicationDirPath() + "/site";
    const QStringList args = QCoreApplication::arguments();
    for (qsizetype i = 1; i < args.size(); ++i) {
        if ((args[i] == "--port" || args[i] == "--web-port") && i + 1 < args.size()) {
            const bool web = args[i] == "--web-port";
            bool ok = false;
            const uint n = args[++i].toUInt(&ok);
            if (!ok || n > 65535) return Usage();
            (web ? webPort : port) = static_cast<quint16>(n);
        } else if (args[i] == "--web-root" && i + 1 < args.size()) {
            webRoot = args[++i];
        } else {
            return Usage();
        }
    }

    if (!InstallSignalHandlers(app)) {
        std::perror("morvanti-server: signal handlers");
        return 1;
    }
    mgserver::Server server;
    QString error;
    if (!server.Listen(port, &error)) {
        std::fprintf(stderr, "morvanti-server: cannot listen on 127.0.0.1:%u: %s\n",
                     static_cast<unsigned>(port), error.toLocal8Bit().constData());
        return 1;
    }
    std::printf("listening on 127.0.0.1:%u\n", static_cast<unsigned>(server.Port()));
    // The game server runs on without the site when its port is taken.
    mgserver::WebSite site(webRoot);
    if (site.Listen(webPort, &error))
        std::printf("web site on 127.0.0.1:%u serving %s\n", static_cast<unsigned>(site.Port()),
                    webRoot.toLocal8Bit().constData());
    else
        std::fprintf(stderr, "morvanti-server: no web site on 127.0.0.1:%u: %s\n", static_cast<unsigned>(webPort),
                     error.toLocal8Bit().constData());
    std::fflush(stdout);
    const int rc = QCoreApplication::exec();
    std::fprintf(stderr, "[server] stopped\n");
    return rc;
}
