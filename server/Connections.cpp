#include "Connections.h"

#include <QHostAddress>

#include <cstdio>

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
