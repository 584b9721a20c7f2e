#pragma once
// The one connection to the game server. It does no parsing: received bytes are appended to the
// receive buffer, which the view's pump reads from the front in its flow tick, so no game or
// dialog is ever entered from a bare socket event.
#include <string>

#include "online/OnlineLink.h"
#include "platform/Socket.h"

class CPlenvoView;

class CChatSocket : public COnlineLink {
public:
    CChatSocket();
    ~CChatSocket() override;

    void SetView(CPlenvoView* view) { m_pView = view; }
    // Starts a new connection; the old one (and whatever it left in the buffer) is dropped.
    // onConnect tells whether it came up within timeoutMs.
    void Connect(const std::string& host, int port, unsigned timeoutMs);
    bool IsConnected() const { return m_Socket.IsConnected(); }
    // Ends the connection; what it left unread goes with it.
    void Close();

    std::string& ReceiveBuffer() override { return m_strReceive; }
    bool Send(const std::string& bytes) override;

    // Called with the outcome of Connect (the login road sets it).
    std::function<void(bool ok)> m_OnConnect;

    std::string m_strReceive;
    int m_nKey = 0; // text key; always 0, so the buffer holds the text as received
    CPlenvoView* m_pView = nullptr;

private:
    void OnReceive();
    void OnClose(bool error);
    platform::ClientSocket m_Socket;
};
