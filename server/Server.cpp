#include "Server.h"

#include <asio/post.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>

#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "Connections.h"

namespace mgserver {

HashPool::HashPool(asio::io_context& loop, int threads, std::size_t queue) : m_loop(loop), m_max(queue) {
    for (int i = 0; i < threads; ++i)
        m_threads.emplace_back([this] { Run(); });
}

HashPool::~HashPool() {
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    for (std::thread& t : m_threads)
        t.join();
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
        asio::post(m_loop, [done = std::move(job.done), cancelled = job.cancelled, result] {
            if (!cancelled || !cancelled->load()) done(result);
        });
    }
}

FileWriter::FileWriter(asio::io_context& loop, QString path) : m_loop(loop), m_path(std::move(path)) {
    m_thread = std::thread([this] { Run(); });
}

FileWriter::~FileWriter() {
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void FileWriter::Submit(std::function<void(Accounts&)> work, std::function<void()> done) {
    {
        std::lock_guard lock(m_mutex);
        m_jobs.push_back({std::move(work), std::move(done)});
    }
    m_wake.notify_one();
}

void FileWriter::Run() {
    Accounts file; // hashes nothing: the workers hash
    QString error;
    if (!file.Open(m_path, &error)) LogLine("accounts", "the writer cannot open the account file: " + error);
    for (;;) {
        Job job;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stop || !m_jobs.empty(); });
            if (m_jobs.empty()) return; // stopped with nothing left to write
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        file.ClearCache(); // nothing stale, whoever else wrote the file
        job.work(file);
        asio::post(m_loop, std::move(job.done));
    }
}

std::uint64_t RaiseOpenFileLimit() {
    rlimit r{};
    if (::getrlimit(RLIMIT_NOFILE, &r) != 0) return 0;
    if (r.rlim_cur < r.rlim_max) {
        rlimit raised = r;
        raised.rlim_cur = r.rlim_max;
        if (::setrlimit(RLIMIT_NOFILE, &raised) == 0) r = raised;
    }
    return static_cast<std::uint64_t>(r.rlim_cur);
}

struct Server::Connection {
    explicit Connection(asio::ip::tcp::socket s) : socket(std::move(s)) {}
    asio::ip::tcp::socket socket;
    int id = -1;
    std::string peer;   // "address:port", for the log
    std::string unsent; // written by the hub in this turn
    std::string out;    // given to the kernel from `sent` on; the rest waits for room
    std::size_t sent = 0;
    std::size_t discarded = 0; // read and dropped after the hub let it go
    bool reading = false;      // waiting until it is readable
    bool writing = false;      // waiting until it takes more
    bool queued = false;       // in line for a read (m_ready or m_logins)
    bool written = false;      // in m_written
    bool dropping = false;
    bool forgotten = false;
    bool lingering = false;
    bool paused = false; // over its budget: its input stays in the kernel, and its sender waits
    std::optional<asio::steady_timer> deadline; // a forgotten peer that never reads the rest
};

Server::Server(Accounts& accounts, const Clock& clock, HubOptions options)
    : m_pool(m_loop, options.hashThreads, options.hashQueue),
      m_writer(accounts.Path().isEmpty() ? nullptr : std::make_unique<FileWriter>(m_loop, accounts.Path())),
      m_hub(accounts, clock, *this, options, &m_pool, m_writer.get()), m_opt(options), m_acceptor(m_loop),
      m_poll(m_loop), m_tick(m_loop), m_acceptAgain(m_loop), m_hangUps(m_loop),
      m_readBuffer(std::max<std::size_t>(options.readBudget, 64)) {
    m_fileLimit = OpenFileLimit();
    ScheduleTick();
}

void Server::ScheduleTick() {
    m_tick.expires_after(std::chrono::seconds(30));
    m_tick.async_wait([this](const asio::error_code& ec) {
        if (ec) return;
        m_hub.Tick();
        ScheduleTick();
    });
}

Server::~Server() {
    asio::error_code ignored;
    m_acceptor.close(ignored);
    for (auto& [id, c] : m_connections)
        c->socket.close(ignored);
    m_connections.clear();
}

bool Server::Listen(const std::string& address, std::uint16_t port, std::string* error) {
    asio::error_code ec;
    const asio::ip::address at = asio::ip::make_address(address, ec);
    const asio::ip::tcp::endpoint endpoint(at, port);
    if (!ec) m_acceptor.open(endpoint.protocol(), ec);
    if (!ec) m_acceptor.set_option(asio::socket_base::reuse_address(true), ec);
    // What a connection may hold unread: the kernel keeps no more for us, so a flooder fills his own
    // send queue. Set on the listener, so that the handshake already offers that window.
    if (!ec)
        m_acceptor.set_option(asio::socket_base::receive_buffer_size(static_cast<int>(m_opt.maxUnreadBytes)),
                              ec);
    if (!ec) m_acceptor.bind(endpoint, ec);
    // Thousands of clients connect at once after a restart: a short queue loses handshakes that come
    // in a burst. The kernel caps it at its own maximum.
    if (!ec) m_acceptor.listen(4096, ec);
    if (!ec) m_acceptor.non_blocking(true, ec);
    if (ec) {
        if (error) *error = ec.message();
        asio::error_code ignored;
        m_acceptor.close(ignored);
        return false;
    }
    Accept();
    return true;
}

std::uint16_t Server::Port() const {
    asio::error_code ec;
    const auto endpoint = m_acceptor.local_endpoint(ec);
    return ec ? 0 : endpoint.port();
}

void Server::Run() {
    m_loop.run();
}

void Server::Stop() {
    m_loop.stop();
}

void Server::Accept() {
    if (m_accepting || !m_acceptor.is_open()) return;
    m_accepting = true;
    m_acceptor.async_accept([this](const asio::error_code& ec, asio::ip::tcp::socket socket) {
        m_accepting = false;
        if (ec == asio::error::operation_aborted || !m_acceptor.is_open()) return;
        if (ec == asio::error::no_descriptors || ec.value() == ENFILE || ec == asio::error::no_buffer_space ||
            ec == asio::error::no_memory) {
            // The waiting connection stays in the kernel's queue, so accepting again now would fail
            // again at once, for ever.
            PauseAccepting();
            return;
        }
        if (!ec) OnAccepted(std::move(socket));
        if (!m_atFileLimit) Accept();
    });
}

void Server::PauseAccepting() {
    m_atFileLimit = true;
    if (!m_fileLimitLogged) {
        m_fileLimitLogged = true;
        LogLine("server", "at the limit of " + QString::number(m_fileLimit) +
                              " open files: new connections wait until one closes (said once)");
    }
    WaitForFileRoom();
}

void Server::WaitForFileRoom() {
    // Descriptors this loop does not see may free too (the web site's, the database's).
    m_acceptAgain.expires_after(std::chrono::seconds(1));
    m_acceptAgain.async_wait([this](const asio::error_code& ec) {
        if (ec || !m_atFileLimit) return;
        if (FileRoom())
            ResumeAccepting();
        else
            WaitForFileRoom();
    });
}

bool Server::FileRoom() const {
    const int next = LowestFreeDescriptor();
    return next >= 0 && next < m_fileLimit - kSpareFiles;
}

void Server::ResumeAccepting() {
    if (!m_atFileLimit || !FileRoom()) return;
    m_atFileLimit = false;
    m_acceptAgain.cancel();
    Accept();
}

void Server::OnAccepted(asio::ip::tcp::socket socket) {
    asio::error_code ec;
    const auto remote = socket.remote_endpoint(ec);
    if (ec) return; // gone already
    socket.non_blocking(true, ec);
    socket.set_option(asio::ip::tcp::no_delay(true), ec);
    auto c = std::make_shared<Connection>(std::move(socket));
    const std::string address = remote.address().to_string();
    c->id = m_hub.Connect(address);
    if (c->id < 0) {
        c->socket.close(ec);
        ResumeAccepting();
        return;
    }
    c->peer = address + ":" + std::to_string(remote.port());
    m_connections.emplace(c->id, c);
    if (c->socket.native_handle() >= m_fileLimit - kSpareFiles) PauseAccepting();
    // What came with the handshake is read in its turn: a wait sees only what comes after it.
    Enqueue(c);
}

void Server::ReadOn(const ConnectionPtr& c, bool more) {
    if (c->forgotten || c->paused) return;
    if (!more) return WaitReadable(c);
    Enqueue(c);
}

void Server::Enqueue(const ConnectionPtr& c) {
    if (c->queued || c->forgotten) return;
    c->queued = true;
    (m_hub.IsLoggedIn(c->id) ? m_ready : m_logins).push_back(c->id);
    ScheduleTurn();
}

void Server::Pause(int session, bool paused) {
    const ConnectionPtr c = Find(session);
    if (!c || c->paused == paused) return;
    c->paused = paused;
    if (paused) {
        m_paused.insert(session);
        // Its close may have come already; looked at later: the hub is in the middle of it now.
        if (!m_hangUpsArmed) WatchHangUps(std::chrono::milliseconds(0));
        return;
    }
    m_paused.erase(session);
    // What came meanwhile raised no event of its own: it is read in its turn.
    Enqueue(c);
}

void Server::WatchHangUps(std::chrono::milliseconds in) {
    m_hangUpsArmed = true;
    m_hangUps.expires_after(in);
    m_hangUps.async_wait([this](const asio::error_code& ec) {
        m_hangUpsArmed = false;
        if (ec) return;
        // A wait for input would wake at once for ever while unread input is there: poll instead.
        std::vector<pollfd> polled;
        std::vector<int> ids;
        for (const int id : m_paused)
            if (const ConnectionPtr c = Find(id); c && c->socket.is_open()) {
                polled.push_back({c->socket.native_handle(), POLLRDHUP, 0});
                ids.push_back(id);
            }
        if (!polled.empty() && ::poll(polled.data(), polled.size(), 0) > 0)
            for (std::size_t i = 0; i < polled.size(); ++i)
                if ((polled[i].revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0 && Find(ids[i])) {
                    m_hub.Disconnected(ids[i]);
                    Forget(ids[i], true);
                }
        if (!m_paused.empty()) WatchHangUps(std::chrono::milliseconds(kHangUpEveryMs));
    });
}

Server::ConnectionPtr Server::Find(int session) const {
    const auto it = m_connections.find(session);
    return it == m_connections.end() ? nullptr : it->second;
}

void Server::WaitReadable(const ConnectionPtr& c) {
    if (c->reading || !c->socket.is_open()) return;
    c->reading = true;
    c->socket.async_wait(asio::ip::tcp::socket::wait_read, [this, c](const asio::error_code& ec) {
        c->reading = false;
        if (ec || !c->socket.is_open()) return;
        if (c->lingering) {
            Linger(c);
            return;
        }
        if (c->forgotten || c->paused) return;
        Enqueue(c);
    });
}

bool Server::ReadSome(const ConnectionPtr& c, std::size_t* read) {
    asio::error_code ec;
    const std::size_t n = c->socket.read_some(asio::buffer(m_readBuffer.data(), m_opt.readBudget), ec);
    *read += n;
    if (ec == asio::error::would_block || ec == asio::error::try_again || ec == asio::error::interrupted)
        return false;
    if (ec) {
        // The far end closed or failed.
        if (Find(c->id) == c) {
            m_hub.Disconnected(c->id);
            Forget(c->id, true);
        }
        return false;
    }
    m_hub.Receive(c->id, m_readBuffer.data(), n);
    return !c->forgotten && n == m_opt.readBudget;
}

void Server::ScheduleTurn() {
    if (m_turnPosted) return;
    m_turnPosted = true;
    // Behind the handlers of the events already in: what they all wrote goes out together.
    asio::post(m_loop, [this] {
        m_turnPosted = false;
        Turn();
    });
}

void Server::Turn() {
    // Each connection in line once at most; one that has more goes to the back for a later turn.
    std::size_t read = 0;
    const auto serve = [&](std::deque<int>& line, std::size_t most, std::size_t bytes) {
        for (std::size_t n = std::min(most, line.size()); n > 0 && read < bytes; --n) {
            const int id = line.front();
            line.pop_front();
            const ConnectionPtr c = Find(id);
            if (!c) continue;
            c->queued = false;
            if (c->paused) continue;
            const bool more = ReadSome(c, &read);
            ReadOn(c, more);
        }
    };
    serve(m_ready, m_ready.size(), m_opt.turnBudget);
    // New logins have a share of their own, however busy the logged-in are.
    read = 0;
    serve(m_logins, static_cast<std::size_t>(m_opt.loginsPerTurn), std::numeric_limits<std::size_t>::max());
    Flush();
    if (!m_ready.empty() || !m_logins.empty()) ScheduleTurn();
}

void Server::Write(int session, const std::string& bytes) {
    const ConnectionPtr c = Find(session);
    if (!c || c->dropping) return;
    if (c->out.size() - c->sent + c->unsent.size() + bytes.size() > m_opt.maxUnsentBytes) {
        // Not here and now: the hub may be in the middle of handling this very session.
        c->dropping = true;
        asio::post(m_loop, [this, session] { DropUnread(session); });
        return;
    }
    c->unsent += bytes;
    if (!c->written) {
        c->written = true;
        m_written.push_back(session);
    }
    ScheduleTurn();
}

void Server::DropUnread(int session) {
    const ConnectionPtr c = Find(session);
    if (!c) return;
    LogLine("server", "dropped a client at " + QString::fromStdString(c->peer) +
                          " that does not read what it is sent (more than " +
                          QString::number(m_opt.maxUnsentBytes) + " bytes wait for it)");
    m_hub.Disconnected(session);
    Forget(session, true);
}

void Server::Flush() {
    const std::vector<int> written = std::exchange(m_written, {});
    for (const int id : written)
        if (const ConnectionPtr c = Find(id)) {
            c->written = false;
            SendOut(c);
        }
}

void Server::SendOut(const ConnectionPtr& c) {
    if (!c->unsent.empty()) {
        if (c->sent == c->out.size()) {
            c->out.clear();
            c->sent = 0;
        }
        c->out += c->unsent;
        c->unsent.clear();
        c->unsent.shrink_to_fit();
    }
    if (c->writing || !c->socket.is_open()) return;
    while (c->sent < c->out.size()) {
        const ssize_t n = ::send(c->socket.native_handle(), c->out.data() + c->sent, c->out.size() - c->sent,
                                 MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            c->sent += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // The rest when the kernel has room.
            c->writing = true;
            c->socket.async_wait(asio::ip::tcp::socket::wait_write, [this, c](const asio::error_code& ec) {
                c->writing = false;
                if (ec || !c->socket.is_open()) return;
                SendOut(c);
            });
            return;
        }
        // Failed: the far end is gone.
        if (c->forgotten) {
            Release(c);
        } else if (Find(c->id) == c) {
            m_hub.Disconnected(c->id);
            Forget(c->id, true);
        }
        return;
    }
    c->out.clear();
    c->out.shrink_to_fit();
    c->sent = 0;
    if (c->forgotten && !c->lingering) Linger(c);
}

void Server::Close(int session) {
    // Later, so that what the hub sends last still goes out and no socket dies under its own handler.
    asio::post(m_loop, [this, session] { Forget(session, false); });
}

void Server::Forget(int session, bool abort) {
    const auto it = m_connections.find(session);
    if (it == m_connections.end()) return;
    const ConnectionPtr c = it->second;
    m_connections.erase(it);
    m_paused.erase(session);
    c->forgotten = true;
    if (abort) {
        Release(c);
        return;
    }
    c->deadline.emplace(m_loop);
    c->deadline->expires_after(std::chrono::seconds(5));
    c->deadline->async_wait([this, c](const asio::error_code& ec) {
        if (!ec) Release(c);
    });
    // What the hub said last (a refusal, a goodbye) still goes before the close.
    SendOut(c);
}

void Server::Linger(const ConnectionPtr& c) {
    if (!c->socket.is_open()) return;
    if (!c->lingering) {
        c->lingering = true;
        asio::error_code ignored;
        c->socket.shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
    }
    // Closing with unread input would reset the connection, and the peer could lose what we sent
    // last: read and drop until he closes, the deadline, or a bound (a flooder is not read for ever).
    asio::error_code ec;
    const std::size_t n = c->socket.read_some(asio::buffer(m_readBuffer.data(), m_opt.readBudget), ec);
    c->discarded += n;
    if ((ec && ec != asio::error::would_block && ec != asio::error::try_again &&
         ec != asio::error::interrupted) ||
        c->discarded > m_opt.maxUnreadBytes) {
        Release(c);
        return;
    }
    WaitReadable(c);
}

void Server::Release(const ConnectionPtr& c) {
    if (!c->socket.is_open()) return;
    if (c->deadline) c->deadline->cancel();
    asio::error_code ignored;
    c->socket.close(ignored); // its waits end with operation_aborted and let it go
    ResumeAccepting();
}

void Server::WakeIn(std::int64_t ms) {
    const auto in = std::chrono::milliseconds(std::clamp<std::int64_t>(ms, 0, 3600 * 1000));
    const auto at = std::chrono::steady_clock::now() + in;
    if (m_pollArmed && m_poll.expiry() <= at) return;
    m_pollArmed = true;
    m_poll.expires_at(at); // cancels the later wake
    m_poll.async_wait([this](const asio::error_code& ec) {
        if (ec) return;
        m_pollArmed = false;
        m_hub.Poll();
    });
}

} // namespace mgserver
