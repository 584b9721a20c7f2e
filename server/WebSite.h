#pragma once
// The stand-in web site: a small HTTP/1.1 server on the loopback address that serves the files of
// one folder (the new-version notice, the server list, banners, pictures, the update package and
// its SHA-256, the rules and help pages). Only GET and HEAD; every response closes its connection.
#include <map>

#include <QHash>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QTimer>

class QFile;
class QTcpSocket;

namespace mgserver {

constexpr quint16 kDefaultWebPort = 12280;

struct WebLimits {
    qsizetype maxRequestBytes = 8192; // request line and headers together
    // When the site is full, a new connection takes the place of the oldest one whose request has
    // not come whole: slow requests never hold it from the others.
    int maxClients = 1000;
    int maxPerAddress = 16;
    int headerMs = 10000; // the whole request (line and headers) must come within this time
    int idleMs = 30000;   // a client that takes nothing of its answer for this long is dropped
};

class WebSite : public QObject {
public:
    explicit WebSite(QString root, WebLimits limits = {}, QObject* parent = nullptr);
    ~WebSite() override;

    // Listens on 127.0.0.1; port 0 picks a free one. False with a reason on failure.
    bool Listen(quint16 port, QString* error = nullptr);
    quint16 Port() const;
    int ClientCount() const { return static_cast<int>(m_clients.size()); }
    const QString& Root() const { return m_root; }

    // The file that a request target names inside `root`: 200 with the file, 404 when there is no
    // such file, 400 when the target is refused (not a path from "/", "..", NUL, a backslash or a
    // control character, before or after percent-decoding, or a link out of the root).
    // The rules, help and "about" pages go by their query instead: html/rules.php?game=G&lang=L is
    // html/rules/G/L.html, html/online_game_help.php?lang=L is html/online_game_help/L.html and
    // html/about_games.php?lang=L is html/about_games/L.html; a language of the program without its
    // page gets the English one; an unknown game or language is 404.
    static int Resolve(const QString& root, const QByteArray& target, QString* file);

private:
    struct Client {
        QString peer;
        QString address;
        QByteArray pending;
        QFile* file = nullptr; // the body being sent
        QTimer* idle = nullptr;
        bool answered = false;
        quint64 order = 0; // its place among the connections, in the order they came
    };
    void OnNewConnection();
    void OnReadyRead(QTcpSocket* socket);
    void Answer(QTcpSocket* socket, Client& client);
    void Error(QTcpSocket* socket, Client& client, int status, const char* reason);
    void SendMore(QTcpSocket* socket);
    void Drop(QTcpSocket* socket, const QString& why);
    void Answered(Client& client);
    // Closes the oldest connection without a whole request; false when there is none.
    bool MakeRoom();

    QString m_root;
    WebLimits m_limits;
    void PauseForFiles();
    void ResumeIfFileRoom();

    // Descriptors kept free when the web site stops accepting: the files it sends, the log.
    static constexpr int kSpareFiles = 8;
    QTcpServer m_listener;
    QTimer m_fileRoom; // while paused for descriptors
    bool m_fileLimitLogged = false;
    bool m_acceptErrorLogged = false;
    QHash<QTcpSocket*, Client> m_clients;
    QHash<QString, int> m_perAddress;
    QHash<QString, qint64> m_refusedLogged; // address -> when its last refusal was logged
    quint64 m_nextOrder = 0;
    std::map<quint64, QTcpSocket*> m_unanswered; // by order: the oldest first
    qint64 m_madeRoomLogged = 0;
    int m_madeRoomUnlogged = 0;
};

} // namespace mgserver
