#include "Server.h"

#include <QTcpSocket>
#include <QTimer>

#include <sys/socket.h>

#include <algorithm>
#include <utility>

namespace mgserver {

HashPool::HashPool(QObject* context, int threads, std::size_t queue) : m_context(context), m_max(queue) {
    for (int i = 0; i < threads; ++i) m_threads.emplace_back([this] { Run(); });
}

HashPool::~HashPool() {
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    for (std::thread& t : m_threads) t.join();
}

bool HashPool::Submit(std::function<bool()> work, std::function<void(bool)> done,
                      std::shared_ptr<std::atomic<bool>> cancelled) {
    {
        std::lock_guard lock(m_mutex);
        if (m_jobs.size() >= m_max || m_threads.empty()) return false;
        m_jobs.push_back({std::move(work), std::move(done), std::move(cancelled)});
    }
    m_wake.notify_one();
    return true;
}

void HashPool::Run() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stop || !m_jobs.empty(); });
            if (m_stop) return;
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        if (job.cancelled && job.cancelled->load()) continue; // its connection has gone
        const bool result = job.work();
        QMetaObject::invokeMethod(
            m_context,
            [done = std::move(job.done), cancelled = job.cancelled, result] {
                if (!cancelled || !cancelled->load()) done(result);
            },
            Qt::QueuedConnection);
    }
}

Server::Server(Accounts& accounts, const Clock& clock, HubOptions options, QObject* parent)
    : QObject(parent), m_pool(this, options.hashThreads, options.hashQueue),
      m_hub(accounts, clock, *this, options, &m_pool), m_opt(options) {
    m_poll.setSingleShot(true);
    connect(&m_poll, &QTimer::timeout, this, [this] { m_hub.Poll(); });
    connect(&m_listener, &QTcpServer::newConnection, this, &Server::OnNewConnection);
    connect(&m_tick, &QTimer::timeout, this, [this] { m_hub.Tick(); });
    m_tick.start(30000);
    m_flush.setSingleShot(true);
    m_flush.setInterval(0);
    connect(&m_flush, &QTimer::timeout, this, &Server::Turn);
}

Server::~Server() {
    for (QTcpSocket* socket : std::as_const(m_sockets)) {
        socket->disconnect(this);
        socket->abort();
        delete socket;
    }
}

bool Server::Listen(const QHostAddress& address, quint16 port, QString* error) {
    // Qt's default queue of 50 loses connections that come in a burst (the kernel drops the
    // handshake's last step while the queue is full): thousands of clients connect at once after
    // a restart. The kernel caps it at its own maximum.
    m_listener.setListenBacklogSize(4096);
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
        // Qt reads no more from the kernel while this much waits: a flooder fills his own send queue.
        socket->setReadBufferSize(static_cast<qint64>(m_opt.maxUnreadBytes));
        connect(socket, &QIODevice::readyRead, this, [this, id, socket] {
            if (m_paused.contains(id) || m_backlog.contains(id) || !ReadSome(id, socket) || m_paused.contains(id))
                return;
            m_backlog.append(id);
            if (!m_flush.isActive()) m_flush.start();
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
    std::string& unsent = m_unsent[session];
    if (socket->bytesToWrite() + static_cast<qint64>(unsent.size()) > kMaxUnsent) {
        // Not here and now: the hub may be in the middle of handling this very session.
        QTimer::singleShot(0, this, [this, session] {
            if (!m_sockets.contains(session)) return;
            LogLine("server", "dropped a client that reads nothing");
            m_hub.Disconnected(session);
            Forget(session, true);
        });
        return;
    }
    unsent += bytes;
    if (!m_flush.isActive()) m_flush.start();
}

bool Server::ReadSome(int session, QTcpSocket* socket) {
    // readAll when the rest fits: it also turns Qt's reading from the kernel on again, which a full
    // read buffer turned off (a read served from the buffer alone leaves it off).
    const qint64 budget = static_cast<qint64>(m_opt.readBudget);
    const QByteArray data = socket->bytesAvailable() <= budget ? socket->readAll() : socket->read(budget);
    if (!data.isEmpty()) m_hub.Receive(session, data.constData(), static_cast<std::size_t>(data.size()));
    return m_sockets.value(session) == socket && socket->bytesAvailable() > 0;
}

void Server::Turn() {
    // Everyone with input left gets his share once more; then what this turn wrote goes out.
    const QList<int> backlog = std::exchange(m_backlog, {});
    for (const int id : backlog)
        if (QTcpSocket* socket = m_sockets.value(id); socket && !m_paused.contains(id) && ReadSome(id, socket) &&
                                                       !m_paused.contains(id))
            m_backlog.append(id);
    Flush();
    if (!m_backlog.isEmpty()) m_flush.start();
}

void Server::Flush() {
    for (auto it = m_unsent.begin(); it != m_unsent.end(); it = m_unsent.erase(it)) {
        QTcpSocket* socket = m_sockets.value(it.key());
        const std::string& bytes = it.value();
        if (!socket || bytes.empty()) continue;
        std::size_t done = 0;
        if (socket->bytesToWrite() == 0) {
            // Straight to the kernel; Qt's buffer keeps only what the socket cannot take now.
            const qintptr fd = socket->socketDescriptor();
            const ssize_t n = fd < 0 ? -1 : ::send(static_cast<int>(fd), bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n > 0) done = static_cast<std::size_t>(n);
        }
        if (done < bytes.size()) socket->write(bytes.data() + done, static_cast<qint64>(bytes.size() - done));
    }
}

void Server::WakeIn(std::int64_t ms) {
    const int in = static_cast<int>(std::clamp<std::int64_t>(ms, 0, 3600 * 1000));
    if (!m_poll.isActive() || m_poll.remainingTime() > in) m_poll.start(in);
}

void Server::Pause(int session, bool paused) {
    if (paused) {
        m_paused.insert(session);
        m_backlog.removeAll(session);
        return;
    }
    // What came meanwhile raised no signal of its own: it waits in Qt's buffer for the next turn.
    if (!m_paused.remove(session) || !m_sockets.contains(session) || m_backlog.contains(session)) return;
    m_backlog.append(session);
    if (!m_flush.isActive()) m_flush.start();
}

void Server::Close(int session) {
    // Later, so that what the hub sends last still goes out and no socket dies under its own signal.
    QTimer::singleShot(0, this, [this, session] { Forget(session, false); });
}

void Server::Forget(int session, bool abort) {
    QTcpSocket* socket = m_sockets.take(session);
    if (!socket) return;
    m_backlog.removeAll(session);
    m_paused.remove(session);
    // What the hub said last (a refusal, a goodbye) still goes before the close.
    if (const auto it = m_unsent.find(session); it != m_unsent.end()) {
        if (!abort) socket->write(it->data(), static_cast<qint64>(it->size()));
        m_unsent.erase(it);
    }
    socket->disconnect(this);
    if (abort) socket->abort();
    else socket->disconnectFromHost();
    QTimer::singleShot(5000, socket, &QAbstractSocket::abort); // a peer that never reads the rest
    connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
    if (socket->state() == QAbstractSocket::UnconnectedState) socket->deleteLater();
}

} // namespace mgserver
