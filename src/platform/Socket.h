#pragma once
// The client socket of the online game: an asynchronous TCP connection whose events arrive on the
// GUI thread (inside modal loops too). Filled in with the online connection.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace platform {

class ClientSocket {
public:
    struct Events {
        // Connected (true), or the connect failed or timed out (false).
        std::function<void(bool ok)> onConnect;
        std::function<void()> onReceive;
        // The connection ended: in order by the peer (false) or with an error (true).
        std::function<void(bool error)> onClose;
    };
    ClientSocket();
    ~ClientSocket();
    ClientSocket(const ClientSocket&) = delete;
    ClientSocket& operator=(const ClientSocket&) = delete;

    void SetEvents(Events events);
    // Starts connecting; onConnect tells the outcome, false once timeoutMs has passed.
    void Connect(const std::string& host, int port, unsigned timeoutMs = 10000);
    bool IsConnected() const;
    // Queues bytes to send; false when not connected.
    bool Send(const std::string& bytes);
    // Takes what has arrived so far (at most maxBytes).
    std::string Receive(std::size_t maxBytes = 65536);
    void Close();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace platform
