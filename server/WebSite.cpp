#include "WebSite.h"

#include <QFile>
#include <QFileInfo>
#include <QTcpSocket>
#include <QTimer>

#include "Connections.h"

namespace mgserver {

namespace {

constexpr qint64 kChunk = 64 << 10;

void LogLine(const QString& line) {
    mgserver::LogLine("web", line);
}

bool Unsafe(const QByteArray& path) {
    if (path.contains("..")) return true;
    for (const char ch : path) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7F || c == '\\') return true;
    }
    return false;
}

// A request target for the log: the first 200 bytes, control bytes shown as "?".
QString Printable(QByteArray text) {
    text.truncate(200);
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    return QString::fromUtf8(text);
}

QByteArray ContentType(const QString& file) {
    const QString suffix = QFileInfo(file).suffix().toLower();
    if (suffix == "html" || suffix == "htm" || suffix == "php")
        return "text/html; charset=utf-8"; // our pages keep the addresses the translations name
    if (suffix == "gif") return "image/gif";
    if (suffix == "jpg" || suffix == "jpeg") return "image/jpeg";
    if (suffix == "png") return "image/png";
    if (suffix == "gz") return "application/gzip";
    if (suffix == "exe" || suffix == "bin") return "application/octet-stream";
    return "text/plain; charset=utf-8"; // the notice, the server list, the digests
}

} // namespace

WebSite::WebSite(QString root, WebLimits limits, QObject* parent)
    : QObject(parent), m_root(std::move(root)), m_limits(limits) {
    connect(&m_listener, &QTcpServer::newConnection, this, &WebSite::OnNewConnection);
    // Qt's listener spins when the process has no descriptor left for the next connection: it takes
    // one at a time, and stops short of the limit (the game server stops earlier still).
    m_listener.setMaxPendingConnections(1);
    connect(&m_listener, &QTcpServer::acceptError, this, [this](QAbstractSocket::SocketError) {
        if (!m_acceptErrorLogged) LogLine("cannot accept: " + m_listener.errorString() + " (said once)");
        m_acceptErrorLogged = true;
        PauseForFiles();
    });
    m_fileRoom.setInterval(1000);
    connect(&m_fileRoom, &QTimer::timeout, this, [this] { ResumeIfFileRoom(); });
}

void WebSite::PauseForFiles() {
    m_listener.pauseAccepting();
    m_fileRoom.start(); // descriptors others free count too
}

void WebSite::ResumeIfFileRoom() {
    if (!m_fileRoom.isActive()) return;
    const int next = LowestFreeDescriptor();
    if (next < 0 || next >= OpenFileLimit() - kSpareFiles) return;
    m_fileRoom.stop();
    m_listener.resumeAccepting();
}

WebSite::~WebSite() {
    for (auto it = m_clients.begin(); it != m_clients.end(); ++it) {
        it.key()->disconnect(this);
        it.key()->abort();
        delete it->file;
        delete it->idle;
        delete it.key();
    }
}

bool WebSite::Listen(quint16 port, QString* error) {
    return ListenLocal(m_listener, port, error);
}

quint16 WebSite::Port() const {
    return m_listener.serverPort();
}

int WebSite::Resolve(const QString& root, const QByteArray& target, QString* file) {
    QByteArray raw = target;
    const qsizetype cut = raw.indexOf('?');
    if (cut >= 0) raw.truncate(cut);
    if (!raw.startsWith('/') || Unsafe(raw)) return 400;
    const QByteArray path = QByteArray::fromPercentEncoding(raw);
    if (Unsafe(path) || path.contains('\0')) return 400;

    const QString base = QFileInfo(root).canonicalFilePath();
    if (base.isEmpty()) return 404;
    QString relative = QString::fromUtf8(path);
    while (relative.startsWith('/'))
        relative.remove(0, 1);
    QFileInfo info(base + "/" + relative);
    if (info.isDir()) info.setFile(info.filePath() + "/index.html");
    const QString real = info.canonicalFilePath(); // empty when missing; links resolved
    if (real.isEmpty() || !QFileInfo(real).isFile()) return 404;
    if (!real.startsWith(base + "/")) return 400;
    if (file) *file = real;
    return 200;
}

void WebSite::OnNewConnection() {
    while (QTcpSocket* socket = m_listener.nextPendingConnection()) {
        const QString peer = PeerOf(*socket);
        if (RefuseOverLimit(socket, peer, ClientCount(), m_limits.maxClients, "web")) continue;
        Client client;
        client.peer = peer;
        client.idle = new QTimer;
        client.idle->setSingleShot(true);
        client.idle->setInterval(m_limits.idleMs);
        connect(client.idle, &QTimer::timeout, this, [this, socket] { Drop(socket, "idle"); });
        client.idle->start();
        m_clients.insert(socket, client);
        connect(socket, &QIODevice::readyRead, this, [this, socket] { OnReadyRead(socket); });
        connect(socket, &QIODevice::bytesWritten, this, [this, socket] { SendMore(socket); });
        WatchClosing(this, socket, "closed", [this, socket](const QString& why) { Drop(socket, why); });
        if (socket->socketDescriptor() >= OpenFileLimit() - kSpareFiles) {
            if (!m_fileLimitLogged)
                LogLine("at the limit of " + QString::number(OpenFileLimit()) +
                        " open files: new connections wait until one closes (said once)");
            m_fileLimitLogged = true;
            PauseForFiles();
        }
    }
}

void WebSite::OnReadyRead(QTcpSocket* socket) {
    auto it = m_clients.find(socket);
    if (it == m_clients.end()) return;
    Client& client = *it;
    const QByteArray data = socket->readAll();
    if (client.answered) return; // one request per connection; the rest is ignored
    client.idle->start();
    client.pending += data;
    if (client.pending.contains("\r\n\r\n")) {
        Answer(socket, client);
    } else if (client.pending.size() > m_limits.maxRequestBytes) {
        Error(socket, client, 431, "Request Header Fields Too Large");
    }
}

void WebSite::Answer(QTcpSocket* socket, Client& client) {
    client.answered = true;
    const qsizetype end = client.pending.indexOf("\r\n");
    if (end > m_limits.maxRequestBytes) {
        Error(socket, client, 431, "Request Header Fields Too Large");
        return;
    }
    const QList<QByteArray> parts = client.pending.left(end).split(' ');
    if (parts.size() != 3 || !parts[2].startsWith("HTTP/1.")) {
        Error(socket, client, 400, "Bad Request");
        return;
    }
    const QByteArray& method = parts[0];
    if (method != "GET" && method != "HEAD") {
        Error(socket, client, 405, "Method Not Allowed");
        return;
    }
    QString path;
    const int status = Resolve(m_root, parts[1], &path);
    if (status == 404) {
        LogLine(client.peer + " GET " + Printable(parts[1]) + ": 404");
        Error(socket, client, 404, "Not Found");
        return;
    }
    if (status != 200) {
        LogLine(client.peer + " refused " + Printable(parts[1]));
        Error(socket, client, 400, "Bad Request");
        return;
    }
    auto* file = new QFile(path);
    if (!file->open(QIODevice::ReadOnly)) {
        delete file;
        Error(socket, client, 404, "Not Found");
        return;
    }
    socket->write("HTTP/1.1 200 OK\r\nContent-Type: " + ContentType(path) +
                  "\r\nContent-Length: " + QByteArray::number(file->size()) +
                  "\r\nCache-Control: no-cache\r\nConnection: close\r\n\r\n");
    if (method == "HEAD") {
        delete file;
        socket->disconnectFromHost();
        return;
    }
    client.file = file;
    SendMore(socket);
}

void WebSite::Error(QTcpSocket* socket, Client& client, int status, const char* reason) {
    client.answered = true;
    const QByteArray body = QByteArray::number(status) + " " + reason + "\n";
    socket->write("HTTP/1.1 " + QByteArray::number(status) + " " + reason +
                  "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: " +
                  QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    socket->disconnectFromHost();
}

// Sends the body a chunk at a time, so a large file never sits in memory whole.
void WebSite::SendMore(QTcpSocket* socket) {
    auto it = m_clients.find(socket);
    if (it == m_clients.end() || !it->file) return;
    Client& client = *it;
    client.idle->start();
    while (socket->bytesToWrite() < kChunk) {
        const QByteArray chunk = client.file->read(kChunk);
        if (chunk.isEmpty()) {
            const bool failed = client.file->error() != QFileDevice::NoError;
            delete client.file;
            client.file = nullptr;
            if (failed)
                Drop(socket, "cannot read the file");
            else
                socket->disconnectFromHost(); // after what is queued has gone
            return;
        }
        socket->write(chunk);
    }
}

void WebSite::Drop(QTcpSocket* socket, const QString& why) {
    auto it = m_clients.find(socket);
    if (it == m_clients.end()) return;
    if (why != "closed") LogLine("dropped " + it->peer + " (" + why + ")");
    delete it->file;
    it->idle->deleteLater(); // it may be the timer being handled right now
    m_clients.erase(it);
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater(); // it may be the sender being handled right now
    ResumeIfFileRoom();
}

} // namespace mgserver
