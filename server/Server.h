#pragma once
// The stand-in game server: a TCP listener on the loopback address that holds many clients at once
// and treats every byte it receives as hostile.
#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QTcpServer>

#include <cstddef>

#include "Connections.h"

class QTcpSocket;

namespace mgserver {

struct ServerLimits {
    // A client whose unfinished message grows past this is dropped ("|" ends a message field).
    qsizetype maxPendingBytes = 1 << 20;
    int maxClients = 1000;
};

class Server : public QObject {
public:
    explicit Server(ServerLimits limits = {}, QObject* parent = nullptr);
    ~Server() override;

    // Listens on 127.0.0.1; port 0 picks a free one. False with a reason on failure.
    bool Listen(quint16 port, QString* error = nullptr);
    quint16 Port() const;
    int ClientCount() const { return static_cast<int>(m_clients.size()); }

private:
    struct Client {
        QString peer; // "address:port", kept for the log after the socket is gone
        QByteArray pending;
    };
    void OnNewConnection();
    void OnReadyRead(QTcpSocket* socket);
    void Drop(QTcpSocket* socket, const QString& why);

    ServerLimits m_limits;
    QTcpServer m_listener;
    QHash<QTcpSocket*, Client> m_clients;
};

} // namespace mgserver
