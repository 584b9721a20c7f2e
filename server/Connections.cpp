#include "Connections.h"

#include <QHostAddress>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <limits>

namespace mgserver {

bool ListenLocal(QTcpServer& listener, quint16 port, QString* error) {
    if (listener.listen(QHostAddress::LocalHost, port)) return true;
    if (error) *error = listener.errorString();
    return false;
}

void LogLine(const char* tag, const QString& line) {
    std::fprintf(stderr, "[%s] %s\n", tag, line.toLocal8Bit().constData());
    std::fflush(stderr);
}

int OpenFileLimit() {
    rlimit r{};
    if (::getrlimit(RLIMIT_NOFILE, &r) != 0 || r.rlim_cur == RLIM_INFINITY)
        return std::numeric_limits<int>::max();
    return static_cast<int>(std::min<rlim_t>(r.rlim_cur, std::numeric_limits<int>::max()));
}

int LowestFreeDescriptor() {
    const int probe = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (probe >= 0) ::close(probe);
    return probe;
}

QString PeerOf(const QTcpSocket& socket) {
    return socket.peerAddress().toString() + ":" + QString::number(socket.peerPort());
}

bool RefuseOverLimit(QTcpSocket* socket, const QString& peer, int clients, int maxClients, const char* tag) {
    if (clients < maxClients) return false;
    LogLine(tag, "refused " + peer + ": " + QString::number(maxClients) + " clients already");
    socket->abort();
    socket->deleteLater();
    return true;
}

} // namespace mgserver
