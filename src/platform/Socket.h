#pragma once
// The client socket of the online game: an asynchronous TCP connection whose events arrive on the
// GUI thread (inside modal loops too). Every event is guarded and called last, so the owner may
// close, reconnect or delete the socket from inside it.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace platform {

class ClientSocket {
public:
    struct Events {
        // Once per Connect: connected (true), or the connect failed or timed out (false).
        std::function<void(bool ok)> onConnect;
        // New bytes have arrived. Take them all (Receive until it returns nothing): the next event
        // comes with the next bytes, not for what is left unread.
        std::function<void()> onReceive;
        // Once per connection: the peer closed it in order (false), or it failed (true). Our own
        // Close fires neither.
        std::function<void(bool error)> onClose;
    };
    ClientSocket();
    ~ClientSocket();
    ClientSocket(const ClientSocket&) = delete;
    ClientSocket& operator=(const ClientSocket&) = delete;

    void SetEvents(Events events);
    // Drops any connection and starts a new one; onConnect tells the outcome, false once timeoutMs
    // has passed on the window timers' clock (the attempt is then aborted).
    void Connect(const std::string& host, int port, unsigned timeoutMs = 10000);
    bool IsConnected() const;
    // The local address every later connection leaves from (empty: the system's choice). The
    // loopback tests give their clients addresses of their own in 127.0.0.0/8, as a server sees
    // people on different machines.
    static void SetLocalAddress(const std::string& address);
    // Queues bytes to send; false when not connected.
    bool Send(const std::string& bytes);
    // Takes what has arrived so far (at most maxBytes); still what was left after the peer closed.
    std::string Receive(std::size_t maxBytes = 65536);
    // Closes our end: what was sent before still goes out.
    void Close();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace platform
