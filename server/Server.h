#pragma once
// The game server's sockets: a TCP listener (127.0.0.1 unless told otherwise) whose connections feed
// the protocol hub; one event loop holds every client.
#include <QHash>
#include <QSet>
#include <QHostAddress>
#include <QObject>
#include <QTcpServer>
#include <QTimer>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>
#include <string>

#include "Connections.h"
#include "Hub.h"

class QTcpSocket;

namespace mgserver {

// A few worker threads for the password checks, with a bounded queue; results come back to the
// event loop of `context`.
class HashPool : public Hasher {
public:
    HashPool(QObject* context, int threads, std::size_t queue);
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
    QObject* m_context;
    std::size_t m_max;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job> m_jobs;
    bool m_stop = false;
    std::vector<std::thread> m_threads;
};

class Server : public QObject, private Transport {
public:
    Server(Accounts& accounts, const Clock& clock, HubOptions options = {}, QObject* parent = nullptr);
    ~Server() override;

    bool Listen(const QHostAddress& address, quint16 port, QString* error = nullptr);
    quint16 Port() const;
    int ClientCount() const { return static_cast<int>(m_sockets.size()); }
    Hub& GetHub() { return m_hub; }

private:
    void Write(int session, const std::string& bytes) override;
    void Close(int session) override;
    void WakeIn(std::int64_t ms) override;
    void Pause(int session, bool paused) override;
    void OnNewConnection();
    void Forget(int session, bool abort);
    // What the hub wrote in this turn of the event loop goes out in one write per connection.
    void Flush();
    // One turn's share of a connection's input; true when more waits.
    bool ReadSome(int session, QTcpSocket* socket);
    void Turn();

    // A client that reads nothing while this much waits for it is let go.
    static constexpr qint64 kMaxUnsent = 4 << 20;

    HashPool m_pool;
    Hub m_hub;
    QTimer m_poll; // a delayed login's check
    QTcpServer m_listener;
    QTimer m_tick; // VIP time that runs out at a table
    QHash<int, QTcpSocket*> m_sockets;
    QHash<int, std::string> m_unsent; // written by the hub, not yet flushed
    QTimer m_flush;                   // zero interval: after the events of this turn
    QList<int> m_backlog;             // sessions with input left for the next turn
    QSet<int> m_paused;               // sessions the hub reads nothing from for now
    HubOptions m_opt;
};

} // namespace mgserver
