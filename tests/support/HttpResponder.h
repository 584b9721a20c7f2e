#pragma once
// A tiny HTTP responder on the loopback address for the download tests: canned answers by path (or one
// for every path), 404 for anything else, and requests whose answer is held back until released (or
// forever).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace testhttp {

inline QByteArray Answer(int status, const QByteArray& body, std::optional<qsizetype> length = qsizetype{-1}) {
    QByteArray a = "HTTP/1.1 " + QByteArray::number(status) + " X\r\n";
    if (length) a += "Content-Length: " + QByteArray::number(*length < 0 ? body.size() : *length) + "\r\n";
    return a + "Connection: close\r\n\r\n" + body;
}

// Waits on real events (sockets, posted calls) until `done`, at most `ms` milliseconds.
inline bool PumpUntil(const std::function<bool()>& done, int ms = 5000) {
    QElapsedTimer clock;
    clock.start();
    QTimer wake;
    wake.start(10);
    while (!done()) {
        if (clock.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

class Responder {
public:
    Responder() {
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* s = m_server.nextPendingConnection()) {
                QObject::connect(s, &QAbstractSocket::disconnected, s, &QObject::deleteLater);
                auto* request = new QByteArray;
                QObject::connect(s, &QObject::destroyed, [request] { delete request; });
                QObject::connect(s, &QIODevice::readyRead, s, [this, s, request] {
                    const QByteArray data = s->readAll();
                    m_received += data;
                    *request += data;
                    const qsizetype end = request->indexOf("\r\n\r\n");
                    if (end < 0) return;
                    const QList<QByteArray> parts = request->left(request->indexOf("\r\n")).split(' ');
                    const std::string path = parts.size() > 1 ? parts[1].toStdString() : "";
                    request->clear();
                    paths.push_back(path);
                    if (m_holdAll || m_held.count(path)) {
                        m_waiting.push_back({s, path});
                        return;
                    }
                    Send(s, path);
                });
            }
        });
    }
    ~Responder() { m_server.close(); }

    void Serve(const std::string& path, QByteArray answer) { m_answers[path] = std::move(answer); }
    // Every path without an answer of its own gets this one, in place of the 404 page.
    void ServeAny(QByteArray answer) { m_fallback = std::move(answer); }
    // Requests for `path` (HoldAll: for any path) get no answer until Release.
    void Hold(const std::string& path) { m_held[path] = true; }
    void HoldAll() { m_holdAll = true; }
    void Release() {
        m_held.clear();
        m_holdAll = false;
        for (auto& [socket, path] : m_waiting)
            if (socket) Send(socket, path);
        m_waiting.clear();
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(m_server.serverPort()) + path;
    }
    int Count(const std::string& path) const {
        int n = 0;
        for (const auto& p : paths) n += p == path;
        return n;
    }
    // The bytes of every request so far, as they came.
    const QByteArray& Received() const { return m_received; }
    std::vector<std::string> paths; // every request, in order

private:
    void Send(QTcpSocket* s, const std::string& path) {
        auto it = m_answers.find(path);
        if (it != m_answers.end()) s->write(it->second);
        else s->write(m_fallback ? *m_fallback : Answer(404, "<html>missing</html>"));
        s->disconnectFromHost();
    }
    QTcpServer m_server;
    std::map<std::string, QByteArray> m_answers;
    std::optional<QByteArray> m_fallback;
    std::map<std::string, bool> m_held;
    bool m_holdAll = false;
    QByteArray m_received;
    std::vector<std::pair<QPointer<QTcpSocket>, std::string>> m_waiting;
};

} // namespace testhttp
