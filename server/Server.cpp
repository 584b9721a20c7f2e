#include "Server.h"

#include <QTcpSocket>
#include <QTimer>

namespace mgserver {

Server::Server(Accounts& accounts, const Clock& clock, HubOptions options, QObject* parent)
    : QObject(parent), m_hub(accounts, clock, *this, options) {
    connect(&m_listener, &QTcpServer::newConnection, this, &Server::OnNewConnection);
    connect(&m_tick, &QTimer::timeout, this, [this] { m_hub.Tick(); });
    m_tick.start(30000);
}

Server::~Server() {
    for (QTcpSocket* socket : std::as_const(m_sockets)) {
        socket->disconnect(this);
        socket->abort();
        delete socket;
    }
}

bool Server::Listen(const QHostAddress& address, quint16 port, QString* error) {
    if (m_listener.listen(address, port)) return true;
    if (error) *error = m_listener.errorString();
    return false;
}

quint16 Server::Port() const {
    return m_listener.serverPort();
}

void Server::OnNewConnection() {
    while (QTcpSocket* socket = m_listener.nextPendingConnection()) {
        const int id = m_hub.Connect(socket->peerAddress().toString().toStdString());
        if (id < 0) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        m_sockets.insert(id, socket);
        LogLine("server", "connection from " + PeerOf(*socket));
        connect(socket, &QIODevice::readyRead, this, [this, id, socket] {
            const QByteArray data = socket->readAll();
            if (m_sockets.contains(id)) m_hub.Receive(id, data.constData(), static_cast<std::size_t>(data.size()));
        });
        WatchClosing(this, socket, "disconnected", [this, id](const QString&) {
            if (!m_sockets.contains(id)) return;
            m_hub.Disconnected(id);
            Forget(id, true);
        });
    }
}

void Server::Write(int session, const std::string& bytes) {
    QTcpSocket* socket = m_sockets.value(session);
    if (!socket) return;
    if (socket->bytesToWrite() > kMaxUnsent) {
        // Not here and now: the hub may be in the middle of handling this very session.
        QTimer::singleShot(0, this, [this, session] {
            if (!m_sockets.contains(session)) return;
            LogLine("server", "dropped a client that reads nothing");
            m_hub.Disconnected(session);
            Forget(session, true);
        });
        return;
    }
    socket->write(bytes.data(), static_cast<qint64>(bytes.size()));
}

void Server::Close(int session) {
    // Later, so that what the hub sends last still goes out and no socket dies under its own signal.
    QTimer::singleShot(0, this, [this, session] { Forget(session, false); });
}

void Server::Forget(int session, bool abort) {
    QTcpSocket* socket = m_sockets.take(session);
    if (!socket) return;
    socket->disconnect(this);
    if (abort) socket->abort();
    else socket->disconnectFromHost();
    QTimer::singleShot(5000, socket, &QAbstractSocket::abort); // a peer that never reads the rest
    connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
    if (socket->state() == QAbstractSocket::UnconnectedState) socket->deleteLater();
}

} // namespace mgserver
