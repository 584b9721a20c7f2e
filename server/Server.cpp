#include "Server.h"

#include <QTcpSocket>

namespace mgserver {

namespace {
void LogLine(const QString& line) {
    mgserver::LogLine("server", line);
}
} // namespace

Server::Server(ServerLimits limits, QObject* parent) : QObject(parent), m_limits(limits) {
    connect(&m_listener, &QTcpServer::newConnection, this, &Server::OnNewConnection);
}

Server::~Server() {
    for (auto it = m_clients.begin(); it != m_clients.end(); ++it) {
        it.key()->disconnect(this);
        it.key()->abort();
        delete it.key();
    }
}

bool Server::Listen(quint16 port, QString* error) {
    return ListenLocal(m_listener, port, error);
}

quint16 Server::Port() const {
    return m_listener.serverPort();
}

void Server::OnNewConnection() {
    while (QTcpSocket* socket = m_listener.nextPendingConnection()) {
        const QString peer = PeerOf(*socket);
        if (RefuseOverLimit(socket, peer, ClientCount(), m_limits.maxClients, "server")) continue;
        m_clients.insert(socket, Client{peer, {}});
        LogLine("connection from " + peer);
        connect(socket, &QIODevice::readyRead, this, [this, socket] { OnReadyRead(socket); });
        WatchClosing(this, socket, "disconnected", [this, socket](const QString& why) { Drop(socket, why); });
    }
}

void Server::OnReadyRead(QTcpSocket* socket) {
    auto it = m_clients.find(socket);
    if (it == m_clients.end()) return;
    QByteArray& pending = it->pending;
    pending += socket->readAll();
    // Nothing is answered yet: what is complete up to the last "|" is read and let go.
    const qsizetype bar = pending.lastIndexOf('|');
    if (bar >= 0) pending.remove(0, bar + 1);
    if (pending.size() > m_limits.maxPendingBytes)
        Drop(socket, QString::number(pending.size()) + " bytes without a \"|\"");
}

void Server::Drop(QTcpSocket* socket, const QString& why) {
    auto it = m_clients.find(socket);
    if (it == m_clients.end()) return;
    LogLine("disconnected " + it->peer + " (" + why + ")");
    m_clients.erase(it);
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater(); // it may be the sender being handled right now
}

} // namespace mgserver
