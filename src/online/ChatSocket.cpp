#include "online/ChatSocket.h"

#include "view/PlenvoView.h"

namespace {
// Past this much unread text the server is flooding us; the connection is dropped, not the memory.
constexpr std::size_t kMaxBuffered = 8u << 20;
} // namespace

CChatSocket::CChatSocket() {
    m_Socket.SetEvents({[this](bool ok) {
                            if (m_OnConnect) m_OnConnect(ok);
                        },
                        [this] { OnReceive(); }, [this](bool error) { OnClose(error); }});
}

CChatSocket::~CChatSocket() = default;

void CChatSocket::Connect(const std::string& host, int port, unsigned timeoutMs) {
    m_nKey = 0;
    m_strReceive.clear(); // bytes of an old connection never reach the new one
    m_Socket.Connect(host, port, timeoutMs);
}

void CChatSocket::Close() {
    m_Socket.Close();
    m_strReceive.clear();
}

bool CChatSocket::Send(const std::string& bytes) {
    return m_Socket.Send(bytes);
}

void CChatSocket::OnReceive() {
    // Everything that is there now; the next event brings what comes later.
    for (;;) {
        std::string chunk = m_Socket.Receive(65536);
        if (chunk.empty()) break;
        // A zero byte ends the text of a read: no message holds one.
        if (const auto nul = chunk.find('\0'); nul != std::string::npos) chunk.resize(nul);
        if (m_strReceive.size() + chunk.size() > kMaxBuffered) {
            m_strReceive.clear();
            m_Socket.Close();
            OnClose(true);
            return;
        }
        m_strReceive += chunk;
    }
    // Data arrival wakes the pump.
    if (m_pView) m_pView->UpdateTimers();
}

void CChatSocket::OnClose(bool error) {
    m_nKey = 0;
    if (!m_pView) return;
    if (error)
        m_pView->OnConnectionError();
    else
        m_pView->OnConnectionLost();
}
