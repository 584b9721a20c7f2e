#include "platform/Socket.h"

#include <algorithm>

#include <QObject>
#include <QString>
#include <QTcpSocket>
#include <QTimer>

#include "platform/Log.h"
#include "platform/Wnd.h"

namespace platform {

namespace {
// Past this much unread data the socket stops reading from the system until the pump catches up.
constexpr qint64 kReadBufferBytes = 4 << 20;

// A socket that is let go goes later: it may be the one whose signal is being handled right now.
void Release(QTcpSocket* s, bool flush) {
    if (!s) return;
    s->disconnect();
    if (flush && s->state() == QAbstractSocket::ConnectedState) {
        s->flush(); // what was sent just before closing (a farewell message) still goes out
        QObject::connect(s, &QAbstractSocket::disconnected, s, &QObject::deleteLater);
        s->disconnectFromHost();
        if (s->state() != QAbstractSocket::UnconnectedState) return;
    } else {
        s->abort();
    }
    s->deleteLater();
}
} // namespace

struct ClientSocket::Impl {
    Events events;
    QTcpSocket* socket = nullptr;
    bool connected = false;
    unsigned attempt = 0; // which Connect a late timer belongs to
    // Receives the socket's signals; going first with this object, it cuts off every handler and
    // any call still queued for it.
    QObject context;
};

ClientSocket::ClientSocket() : m_impl(std::make_unique<Impl>()) {}

ClientSocket::~ClientSocket() {
    Release(m_impl->socket, false);
}

void ClientSocket::SetEvents(Events events) {
    m_impl->events = std::move(events);
}

void ClientSocket::Connect(const std::string& host, int port, unsigned timeoutMs) {
    Close();
    auto* s = new QTcpSocket;
    s->setReadBufferSize(kReadBufferBytes);
    m_impl->socket = s;
    Impl* impl = m_impl.get();
    // Each handler calls the owner's event last: the owner may delete this object from inside it.
    QObject* ctx = &impl->context;
    QObject::connect(s, &QAbstractSocket::connected, ctx, [impl] {
        impl->connected = true;
        if (auto cb = impl->events.onConnect) platform::GuardedCall("OnConnect", [&] { cb(true); });
    });
    QObject::connect(s, &QIODevice::readyRead, ctx, [impl] {
        if (auto cb = impl->events.onReceive) platform::GuardedCall("OnReceive", [&] { cb(); });
    });
    QObject::connect(s, &QAbstractSocket::disconnected, ctx, [impl] {
        if (!impl->connected) return;
        impl->connected = false;
        if (auto cb = impl->events.onClose) platform::GuardedCall("OnClose", [&] { cb(false); });
    });
    QObject::connect(s, &QAbstractSocket::errorOccurred, ctx, [impl, s](QAbstractSocket::SocketError error) {
        if (impl->connected) return; // a closed connection reports through disconnected
        Log("socket", "connect failed: " + s->errorString().toStdString());
        Release(s, false);
        if (impl->socket == s) impl->socket = nullptr;
        if (auto cb = impl->events.onConnect) platform::GuardedCall("OnConnect", [&] { cb(false); });
    });
    if (port < 1 || port > 65535) {
        Log("socket", "connect failed: port " + std::to_string(port) + " out of range");
        QMetaObject::invokeMethod(
            ctx,
            [impl, s] {
                if (impl->socket != s) return; // closed or connecting elsewhere meanwhile
                impl->socket = nullptr;
                Release(s, false);
                if (auto cb = impl->events.onConnect) platform::GuardedCall("OnConnect", [&] { cb(false); });
            },
            Qt::QueuedConnection);
        return;
    }
    s->connectToHost(QString::fromStdString(host), static_cast<quint16>(port));
    // A host that never answers would otherwise keep the attempt open for the system's minutes.
    const unsigned attempt = ++impl->attempt;
    if (timeoutMs > 0)
        QTimer::singleShot(static_cast<int>(std::min(timeoutMs, 600000u)), ctx, [impl, s, attempt] {
            if (impl->attempt != attempt || impl->socket != s || impl->connected) return;
            Log("socket", "connect failed: no answer in time");
            impl->socket = nullptr;
            Release(s, false);
            if (auto cb = impl->events.onConnect) platform::GuardedCall("OnConnect", [&] { cb(false); });
        });
}

bool ClientSocket::IsConnected() const {
    return m_impl->connected;
}

bool ClientSocket::Send(const std::string& bytes) {
    if (!m_impl->connected || !m_impl->socket) return false;
    const qint64 n = m_impl->socket->write(bytes.data(), static_cast<qint64>(bytes.size()));
    return n == static_cast<qint64>(bytes.size());
}

std::string ClientSocket::Receive(std::size_t maxBytes) {
    if (!m_impl->socket) return {};
    const QByteArray data = m_impl->socket->read(static_cast<qint64>(maxBytes));
    return std::string(data.constData(), static_cast<std::size_t>(data.size()));
}

void ClientSocket::Close() {
    ++m_impl->attempt;
    QTcpSocket* s = m_impl->socket;
    m_impl->socket = nullptr;
    m_impl->connected = false;
    Release(s, true);
}

} // namespace platform
