#pragma once
// The game server's sockets: a TCP listener (127.0.0.1 unless told otherwise) whose connections feed
// the protocol hub. One asio event loop holds every client; it waits with epoll, so a wake costs
// only the sockets that woke, however many sit idle.
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>

// Set for every file on the library target: asio's allocation must be built alike everywhere, or
// an optimised build frees with one function what another allocated.
#if !defined(ASIO_HAS_STD_ALIGNED_ALLOC)
#error "asio is configured without ASIO_HAS_STD_ALIGNED_ALLOC here: include it through mg_server_core"
#endif

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Hub.h"

namespace mgserver {

// A few worker threads for the password checks, with a bounded queue; results come back to the
// event loop `loop`.
class HashPool : public Hasher {
public:
    HashPool(asio::io_context& loop, int threads, std::size_t queue);
    ~HashPool() override;
    bool Submit(std::function<bool()> work, std::function<void(bool)> done,
                std::shared_ptr<std::atomic<bool>> cancelled) override;

private:
    struct Job {
        std::function<bool()> work;
        std::function<void(bool)> done;
        std::shared_ptr<std::atomic<bool>> cancelled;
    };
    void Run();
    asio::io_context& m_loop;
    std::size_t m_max;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job> m_jobs;
    bool m_stop = false;
    std::vector<std::thread> m_threads;
};

// The account file's writer: one thread with a connection of its own (the file is in WAL mode, so
// the hub's reads go on meanwhile); each job's answer comes back to the event loop `loop` after its
// commit. Jobs still queued when it ends are done before it ends.
class FileWriter : public AccountWriter {
public:
    FileWriter(asio::io_context& loop, QString path);
    ~FileWriter() override;
    void Submit(std::function<void(Accounts&)> work, std::function<void()> done) override;

private:
    struct Job {
        std::function<void(Accounts&)> work;
        std::function<void()> done;
    };
    void Run();
    asio::io_context& m_loop;
    QString m_path;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job> m_jobs;
    bool m_stop = false;
    std::thread m_thread;
};

// Raises this process's soft limit of open files to its hard limit; the limit now.
std::uint64_t RaiseOpenFileLimit();

class Server : private Transport {
public:
    Server(Accounts& accounts, const Clock& clock, HubOptions options = {});
    ~Server() override;

    // `address` is a numeric address; port 0 picks a free one. False with a reason on failure.
    bool Listen(const std::string& address, std::uint16_t port, std::string* error = nullptr);
    std::uint16_t Port() const;
    int ClientCount() const { return static_cast<int>(m_connections.size()); }
    Hub& GetHub() { return m_hub; }
    asio::io_context& Loop() { return m_loop; }
    // Runs the event loop until Stop.
    void Run();
    void Stop();

private:
    struct Connection;
    using ConnectionPtr = std::shared_ptr<Connection>;

    void Write(int session, const std::string& bytes) override;
    void Close(int session) override;
    void WakeIn(std::int64_t ms) override;
    void Pause(int session, bool paused) override;

    void Accept();
    void OnAccepted(asio::ip::tcp::socket socket);
    // At the limit of open files: no accepting until a descriptor frees (looked at when a connection
    // closes, and every second for those of others).
    void PauseAccepting();
    void WaitForFileRoom();
    bool FileRoom() const;
    void ResumeAccepting();
    void WaitReadable(const ConnectionPtr& c);
    // A paused connection is not read, so its close would go unseen: the paused are looked at now
    // and then, and one whose far end has gone is let go (a login waiting for its check with it).
    void WatchHangUps(std::chrono::milliseconds in);
    // One turn's share of a connection's input, counted into `read`; true when more may wait.
    bool ReadSome(const ConnectionPtr& c, std::size_t* read);
    // After a read: its next share in a later turn when more may wait, else a wait until there is
    // more (nothing while the hub reads nothing from it).
    void ReadOn(const ConnectionPtr& c, bool more);
    // In line for a read: the logged-in connections' line, or the new logins'.
    void Enqueue(const ConnectionPtr& c);
    void ScheduleTurn();
    // Reads the connections in line: the logged-in ones first, until the turn's bytes are spent, then
    // a bounded share of new logins in the order they came; the others wait for the next turn.
    void Turn();
    // What the hub wrote in this turn goes out in one write per connection.
    void Flush();
    void SendOut(const ConnectionPtr& c);
    void DropUnread(int session);
    void Forget(int session, bool abort);
    // A forgotten connection whose output has drained: no more sending, the rest read and dropped
    // until the far end closes.
    void Linger(const ConnectionPtr& c);
    void Release(const ConnectionPtr& c);
    ConnectionPtr Find(int session) const;
    void ScheduleTick();

    // Descriptors kept free at the limit: the database's files, the web site's clients, the log.
    static constexpr int kSpareFiles = 16;

    // First: the pool's threads and every handler refer to it, so it goes last.
    asio::io_context m_loop;
    HashPool m_pool;
    std::unique_ptr<FileWriter> m_writer; // none for an account file that was never opened
    Hub m_hub;
    HubOptions m_opt;
    asio::ip::tcp::acceptor m_acceptor;
    asio::steady_timer m_poll; // a delayed login's check
    bool m_pollArmed = false;
    asio::steady_timer m_tick;        // VIP time that runs out at a table
    asio::steady_timer m_acceptAgain; // at the limit of open files
    asio::steady_timer m_hangUps;     // the paused connections' closes
    bool m_hangUpsArmed = false;
    std::unordered_set<int> m_paused;
    static constexpr int kHangUpEveryMs = 500;
    bool m_accepting = false;
    bool m_atFileLimit = false;
    bool m_fileLimitLogged = false;
    int m_fileLimit = std::numeric_limits<int>::max();
    std::unordered_map<int, ConnectionPtr> m_connections;
    std::vector<int> m_written; // sessions the hub wrote to in this turn
    std::deque<int> m_ready;    // logged-in sessions with input to read, in turn
    std::deque<int> m_logins;   // sessions not logged in with input to read, in the order they came
    bool m_turnPosted = false;
    std::vector<char> m_readBuffer; // one turn's read of one connection
};

} // namespace mgserver
