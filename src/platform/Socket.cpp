#include "platform/Socket.h"

#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QTcpSocket>

#include "platform/EventLoop.h"
#include "platform/Log.h"
#include "platform/Wnd.h"

namespace platform {

namespace {
// Past this much unread data the socket stops reading from the system until the owner catches up.
constexpr qint64 kReadBufferBytes = 4 << 20;
constexpr unsigned kConnectTimer = 1;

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
    // The connect's time limit runs on a window timer, so that the test kit's clock drives it.
    struct Timeout : CWnd {
        ClientSocket::Impl* owner = nullptr;
        void OnTimer(unsigned id) override {
            if (id == kConnectTimer) owner->TimedOut();
        }
    };

    Events events;
    QTcpSocket* socket = nullptr;
    bool connecting = false;
    bool connected = false;
    Timeout timeout;
    // Receives the socket's signals; going first with this object, it cuts off every handler and
    // any call still queued for it.
    QObject context;

    Impl() { timeout.owner = this; }

    void StopTimeout() { platform::Events().StopTimer(&timeout, kConnectTimer); }

    // The attempt failed: the socket goes and the owner hears it once. Called last: the owner may
    // delete us from its event.
    void ConnectFailed(const std::string& why) {
        Log("socket", "connect failed: " + why);
        StopTimeout();
        connecting = false;
        QTcpSocket* s = socket;
        socket = nullptr;
        Release(s, false);
        if (auto cb = events.onConnect) GuardedCall("OnConnect", [&] { cb(false); });
    }

    void TimedOut() {
        if (connecting) ConnectFailed("no answer in time");
    }

    void Connected() {
        StopTimeout();
        connecting = false;
        connected = true;
        if (auto cb = events.onConnect) GuardedCall("OnConnect", [&] { cb(true); });
    }

    // The connection ended from the other side or by a fault; reported once. The socket stays until
    // the next Connect or Close, so that what arrived before the end can still be read.
    void Ended(bool error) {
        if (!connected) return;
        connected = false;
        if (auto cb = events.onClose) GuardedCall("OnClose", [&] { cb(error); });
    }
};

ClientSocket::ClientSocket() : m_impl(std::make_unique<Impl>()) {}

ClientSocket::~ClientSocket() {
    m_impl->StopTimeout();
    Release(m_impl->socket, false);
}

namespace {
std::string g_localAddress;
} // namespace

void ClientSocket::SetLocalAddress(const std::string& address) {
    g_localAddress = address;
}

void ClientSocket::SetEvents(Events events) {
    m_impl->events = std::move(events);
}

void ClientSocket::Connect(const std::string& host, int port, unsigned timeoutMs) {
    Close();
    auto* s = new QTcpSocket;
    s->setReadBufferSize(kReadBufferBytes);
    Impl* impl = m_impl.get();
    impl->socket = s;
    impl->connecting = true;
    QObject* ctx = &impl->context;
    // Each handler calls the owner's event last: the owner may delete this object from inside it.
    QObject::connect(s, &QAbstractSocket::connected, ctx, [impl, s] {
        if (impl->socket == s && impl->connecting) impl->Connected();
    });
    QObject::connect(s, &QIODevice::readyRead, ctx, [impl, s] {
        if (impl->socket != s) return;
        if (auto cb = impl->events.onReceive) GuardedCall("OnReceive", [&] { cb(); });
    });
    QObject::connect(s, &QAbstractSocket::disconnected, ctx, [impl, s] {
        if (impl->socket == s) impl->Ended(false);
    });
    QObject::connect(s, &QAbstractSocket::errorOccurred, ctx, [impl, s](QAbstractSocket::SocketError error) {
        if (impl->socket != s) return;
        if (impl->connecting) {
            impl->ConnectFailed(s->errorString().toStdString());
            return;
        }
        if (!impl->connected) return;
        // The peer closing its end is the ordered close; anything else ends the connection in error.
        const bool fault = error != QAbstractSocket::RemoteHostClosedError;
        if (fault) Log("socket", "connection failed: " + s->errorString().toStdString());
        impl->Ended(fault);
    });
    platform::Events().StartTimer(&impl->timeout, kConnectTimer, timeoutMs);
    if (port < 1 || port > 65535) {
        // Reported from the event loop, like every other outcome of a connect.
        QMetaObject::invokeMethod(
            ctx,
            [impl, s, port] {
                if (impl->socket == s && impl->connecting)
                    impl->ConnectFailed("port " + std::to_string(port) + " out of range");
            },
            Qt::QueuedConnection);
        return;
    }
    if (!g_localAddress.empty() && !s->bind(QHostAddress(QString::fromStdString(g_localAddress))))
        Log("socket", "cannot leave from " + g_localAddress + ": " + s->errorString().toStdString());
    s->connectToHost(QString::fromStdString(host), static_cast<quint16>(port));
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
    if (!m_impl->socket || maxBytes == 0) return {};
    const QByteArray data = m_impl->socket->read(static_cast<qint64>(maxBytes));
    return std::string(data.constData(), static_cast<std::size_t>(data.size()));
}

void ClientSocket::Close() {
    Impl* impl = m_impl.get();
    impl->StopTimeout();
    QTcpSocket* s = impl->socket;
    impl->socket = nullptr;
    impl->connecting = false;
    impl->connected = false;
    Release(s, true);
}

} // namespace platform
