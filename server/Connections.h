#pragma once
// What the game server and the web site do alike with their listener and their clients.
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <string>

namespace mgserver {

// Listens on 127.0.0.1; port 0 picks a free one. False with a reason on failure.
bool ListenLocal(QTcpServer& listener, quint16 port, QString* error);

// One line on stderr, "[tag] line".
void LogLine(const char* tag, const QString& line);
// A line of the hub under the "server" tag.
inline void LogHub(const std::string& line) {
    LogLine("server", QString::fromStdString(line));
}
inline QString ToQString(const std::string& s) {
    return QString::fromStdString(s);
}

// The soft limit of open files (INT_MAX when there is none).
int OpenFileLimit();
// The lowest free descriptor, which the next accepted connection gets; -1 when none is free.
int LowestFreeDescriptor();

// "address:port" of a socket's far end.
QString PeerOf(const QTcpSocket& socket);

// Turns away a new connection when `clients` already reach `maxClients`: logged, aborted and let go.
bool RefuseOverLimit(QTcpSocket* socket, const QString& peer, int clients, int maxClients, const char* tag);

// Calls drop(why) once the far end closes (why = `closed`) or the socket fails (why = its error; the far
// end closing is not a failure, "disconnected" follows it).
template <class Drop>
void WatchClosing(QObject* context, QTcpSocket* socket, const QString& closed, Drop drop) {
    QObject::connect(socket, &QAbstractSocket::disconnected, context, [drop, closed] { drop(closed); });
    QObject::connect(socket, &QAbstractSocket::errorOccurred, context,
                     [drop, socket](QAbstractSocket::SocketError e) {
                         if (e != QAbstractSocket::RemoteHostClosedError)
                             drop("error: " + socket->errorString());
                     });
}

} // namespace mgserver
