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
        std::function<void(bool ok)> onConnect;
        std::function<void()> onReceive;
        std::function<void()> onClose;
    };
    ClientSocket();
    ~ClientSocket();
    ClientSocket(const ClientSocket&) = delete;
    ClientSocket& operator=(const ClientSocket&) = delete;

    void SetEvents(Events events);
    // Starts connecting; onConnect tells the outcome.
    void Connect(const std::string& host, int port);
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
