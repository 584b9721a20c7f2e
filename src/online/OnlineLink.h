#pragma once
#include <string>

// The connection to the game server as the view sees it: the receive buffer and a raw send. The
// program's is the view's CChatSocket; tests put a scripted one in its place.
class COnlineLink {
public:
    virtual ~COnlineLink() = default;
    // Text received and not yet consumed: appended at the end, read and put back at the front.
    virtual std::string& ReceiveBuffer() = 0;
    // Hands the bytes to the connection; false unless every byte was taken.
    virtual bool Send(const std::string& bytes) = 0;
};
