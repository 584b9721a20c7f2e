#include "WebSite.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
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

// The pages the program opens with a query: the file is chosen by the query's game and language.
struct PageByQuery {
    const char* path;   // as the program asks for it
    const char* folder; // under the site's root
    bool byGame;        // html/rules/GAME/LANGUAGE.html, else FOLDER/LANGUAGE.html
};
constexpr PageByQuery kPagesByQuery[] = {
    {"/html/rules.php", "html/rules", true},
    {"/html/online_game_help.php", "html/online_game_help", false},
    {"/html/about_games.php", "html/about_games", false},
};

// The program's languages; a page is looked for under these names only.
constexpr const char* kLanguages[] = {
    "Arabic",    "Bulgarian", "Croatian", "Czech",   "Danish",     "Dutch",   "English",  "French",
    "German",    "Greek",     "Hebrew",   "Hungarian", "Italian",  "Japanese", "Macedonian", "Polish",
    "Portuguese", "Romanian", "Russian",  "Serbian", "Slovenian",  "Spanish", "Swedish",  "Turkish",
};
constexpr const char* kFallbackLanguage = "English";

const PageByQuery* FindPageByQuery(const QString& path) {
    for (const PageByQuery& p : kPagesByQuery)
        if (path == QLatin1String(p.path)) return &p;
    return nullptr;
}

// One query parameter, percent-decoded ("+" is a space, as forms send it). Empty when missing;
// nullopt when it is given twice with different values, which picks no page.
std::optional<QString> QueryValue(const QByteArray& query, const QByteArray& name) {
    std::optional<QString> found;
    for (const QByteArray& pair : query.split('&')) {
        const qsizetype eq = pair.indexOf('=');
        QByteArray key = eq < 0 ? pair : pair.left(eq);
        QByteArray value = eq < 0 ? QByteArray() : pair.mid(eq + 1);
        key.replace('+', ' ');
        value.replace('+', ' ');
        if (QByteArray::fromPercentEncoding(key) != name) continue;
        const QString decoded = QString::fromUtf8(QByteArray::fromPercentEncoding(value));
        if (found && *found != decoded) return std::nullopt;
        found = decoded;
    }
    return found ? *found : QString();
}

bool IsGameName(const QString& game) {
    static const QRegularExpression kName("^[a-z0-9_]{1,32}$");
    return kName.match(game).hasMatch();
}

// The files that may hold the page, under the root, best first; none for "not found": an unknown
// or malformed game or language, or a query that names one twice over. No language reads as English.
QStringList PagePaths(const PageByQuery& page, const QByteArray& query) {
    const std::optional<QString> lang = QueryValue(query, "lang");
    if (!lang) return {};
    QString language = QLatin1String(kFallbackLanguage);
    if (!lang->isEmpty()) {
        const auto* it = std::find_if(std::begin(kLanguages), std::end(kLanguages), [&](const char* l) {
            return lang->compare(QLatin1String(l), Qt::CaseInsensitive) == 0;
        });
        if (it == std::end(kLanguages)) return {};
        language = QLatin1String(*it);
    }
    QString folder = QLatin1String(page.folder);
    if (page.byGame) {
        const std::optional<QString> game = QueryValue(query, "game");
        if (!game || !IsGameName(*game)) return {};
        folder += "/" + *game;
    }
    QStringList paths{folder + "/" + language + ".html"};
    if (language != QLatin1String(kFallbackLanguage))
        paths << folder + "/" + QLatin1String(kFallbackLanguage) + ".html";
    return paths;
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
    QByteArray query;
    const qsizetype cut = raw.indexOf('?');
    if (cut >= 0) {
        query = raw.mid(cut + 1);
        raw.truncate(cut);
    }
    if (!raw.startsWith('/') || Unsafe(raw)) return 400;
    const QByteArray path = QByteArray::fromPercentEncoding(raw);
    if (Unsafe(path) || path.contains('\0')) return 400;

    const QString base = QFileInfo(root).canonicalFilePath();
    if (base.isEmpty()) return 404;
    QString relative = QString::fromUtf8(path);
    // A page chosen by its query: the language's own file, else the English one.
    QStringList candidates;
    if (const PageByQuery* page = FindPageByQuery(relative)) {
        candidates = PagePaths(*page, query);
        if (candidates.isEmpty()) return 404;
    } else {
        candidates << relative;
    }
    for (QString& candidate : candidates) {
        while (candidate.startsWith('/'))
            candidate.remove(0, 1);
        QFileInfo info(base + "/" + candidate);
        if (info.isDir()) info.setFile(info.filePath() + "/index.html");
        const QString real = info.canonicalFilePath(); // empty when missing; links resolved
        if (real.isEmpty() || !QFileInfo(real).isFile()) continue;
        if (!real.startsWith(base + "/")) return 400;
        if (file) *file = real;
        return 200;
    }
    return 404;
}

void WebSite::OnNewConnection() {
    while (QTcpSocket* socket = m_listener.nextPendingConnection()) {
        const QString peer = PeerOf(*socket);
        const QString address = socket->peerAddress().toString();
        int& count = m_perAddress[address];
        if (count >= m_limits.maxPerAddress) {
            // One address may not hold the site from the others; said once a second.
            const qint64 now = QDateTime::currentMSecsSinceEpoch();
            if (now - m_refusedLogged.value(address, 0) >= 1000) {
                if (m_refusedLogged.size() > 10000) m_refusedLogged.clear();
                m_refusedLogged[address] = now;
                LogLine("refused " + peer + ": " + QString::number(count) + " connections from " + address +
                        " already");
            }
            socket->abort();
            delete socket;
            continue;
        }
        if (ClientCount() >= m_limits.maxClients && !MakeRoom()) {
            if (count == 0) m_perAddress.remove(address);
            RefuseOverLimit(socket, peer, ClientCount(), m_limits.maxClients, "web");
            continue;
        }
        int& held = m_perAddress[address]; // MakeRoom may have changed the table
        ++held;
        Client client;
        client.peer = peer;
        client.address = address;
        client.order = m_nextOrder++;
        client.idle = new QTimer;
        client.idle->setSingleShot(true);
        // First the deadline of the whole request, whatever trickles in meanwhile.
        client.idle->setInterval(m_limits.headerMs);
        connect(client.idle, &QTimer::timeout, this, [this, socket] {
            const auto it = m_clients.find(socket);
            Drop(socket, it != m_clients.end() && !it->answered ? "no whole request in time" : "idle");
        });
        client.idle->start();
        m_clients.insert(socket, client);
        m_unanswered.emplace(client.order, socket);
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
    client.pending += data;
    if (client.pending.contains("\r\n\r\n")) {
        Answer(socket, client);
    } else if (client.pending.size() > m_limits.maxRequestBytes) {
        Error(socket, client, 431, "Request Header Fields Too Large");
    }
}

void WebSite::Answered(Client& client) {
    client.answered = true;
    m_unanswered.erase(client.order);
}

bool WebSite::MakeRoom() {
    if (m_unanswered.empty()) return false;
    QTcpSocket* oldest = m_unanswered.begin()->second;
    // Said once a second with a count: a flood of slow requests makes as many of these.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (now - m_madeRoomLogged >= 1000) {
        const auto it = m_clients.constFind(oldest);
        LogLine("site full: dropped " + (it != m_clients.constEnd() ? it->peer : QString()) +
                ", the oldest without a whole request, for a new connection" +
                (m_madeRoomUnlogged ? " (" + QString::number(m_madeRoomUnlogged) + " more since the last line)"
                                    : QString()));
        m_madeRoomLogged = now;
        m_madeRoomUnlogged = 0;
    } else {
        ++m_madeRoomUnlogged;
    }
    Drop(oldest, "closed"); // logged above
    return true;
}

void WebSite::Answer(QTcpSocket* socket, Client& client) {
    Answered(client);
    client.idle->setInterval(m_limits.idleMs);
    client.idle->start();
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
    Answered(client);
    client.idle->setInterval(m_limits.idleMs);
    client.idle->start();
    QByteArray body = QByteArray::number(status) + " " + reason + "\n";
    QByteArray type = "text/plain; charset=utf-8";
    if (status == 404) { // the browser the program opens shows a page, not a bare line
        body = "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>Not found</title>"
               "<link rel=\"stylesheet\" href=\"/html/rules/rules.css\"></head>\n<body><main>"
               "<h1>Not found</h1>\n<p>404: there is no page at this address. The rules of every game are "
               "listed on <a href=\"/html/rules/index.html\">the rules page</a>.</p>\n</main></body></html>\n";
        type = "text/html; charset=utf-8";
    }
    socket->write("HTTP/1.1 " + QByteArray::number(status) + " " + reason + "\r\nContent-Type: " + type +
                  "\r\nContent-Length: " +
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
    if (const auto n = m_perAddress.find(it->address); n != m_perAddress.end() && --*n <= 0)
        m_perAddress.erase(n);
    m_unanswered.erase(it->order);
    delete it->file;
    it->idle->deleteLater(); // it may be the timer being handled right now
    m_clients.erase(it);
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater(); // it may be the sender being handled right now
    ResumeIfFileRoom();
}

} // namespace mgserver
