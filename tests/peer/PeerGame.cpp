#include "PeerGame.h"

#include <utility>

#include "app/YESNO.h"
#include "online/ChatBar.h"
#include "platform/Dialog.h"
#include "view/PlenvoView.h"

CDialog* PeerTopDialog() {
    const std::vector<CDialog*> running = platform::RunningModalDialogs();
    for (auto it = running.rbegin(); it != running.rend(); ++it)
        if ((*it)->IsModalRunning()) return *it;
    return nullptr;
}

bool PeerTable::ChatRecorded() {
    const CChatBar* bar = View().ChatBar();
    return bar && bar->ChatText().find(" : recorded") != std::string::npos;
}

std::vector<PeerGameEntry>& PeerGames() {
    static std::vector<PeerGameEntry> games;
    return games;
}

const PeerGameEntry* FindPeerGame(const std::string& name) {
    for (const PeerGameEntry& e : PeerGames())
        if (e.name == name) return &e;
    return nullptr;
}

void PeerHeldSeatBox::Hold(const CDialog* box, int seen) {
    m_box = box;
    m_since = std::chrono::steady_clock::now();
    m_seen = seen;
}

bool PeerHeldSeatBox::KeepsUp(PeerTable& t, CDialog& top, int seen, bool personOnTurn, int holdMs) {
    if (!Holds(&top)) return false;
    const bool given = personOnTurn && seen > m_seen;
    const bool late = std::chrono::steady_clock::now() - m_since > std::chrono::milliseconds(holdMs);
    if (!given && !late) return true;
    t.Report(given ? "# seat given in another person's turn" : "# seat given without another person's move");
    m_box = nullptr;
    // A box is answered by the runner; a question says yes here.
    auto* ask = dynamic_cast<CYESNO*>(&top);
    if (!ask) return false;
    t.Report("# question (answered Yes): " + ask->m_Text);
    ask->OnYes();
    return true;
}

bool PeerHeldLink::Hold(CPlenvoView& view, const std::string& prefix) {
    COnlineLink* link = view.OnlineLink();
    if (!link || link == this) return false;
    m_inner = link;
    m_prefix = prefix;
    m_held.clear();
    view.SetOnlineLink(this);
    return true;
}

void PeerHeldLink::Release(CPlenvoView& view) {
    if (!m_inner) return;
    COnlineLink* inner = m_inner;
    m_inner = nullptr;
    if (view.OnlineLink() == this) view.SetOnlineLink(inner);
    if (!m_held.empty()) inner->Send(m_held);
    m_held.clear();
}

bool PeerHeldLink::Send(const std::string& bytes) {
    if (bytes.rfind(m_prefix, 0) == 0) {
        m_held += bytes;
        return true;
    }
    return m_inner->Send(bytes);
}

bool PeerWithheldLink::Hold(CPlenvoView& view, std::vector<std::string> prefixes,
                            std::function<void(const std::string&)> dropped) {
    COnlineLink* link = view.OnlineLink();
    if (!link || link == this || prefixes.empty()) return false;
    m_inner = link;
    m_prefixes = std::move(prefixes);
    m_next = 0;
    m_onDrop = std::move(dropped);
    view.SetOnlineLink(this);
    return true;
}

void PeerWithheldLink::Release(CPlenvoView& view) {
    if (!m_inner) return;
    if (view.OnlineLink() == this) view.SetOnlineLink(m_inner);
    m_inner = nullptr;
}

bool PeerWithheldLink::Send(const std::string& bytes) {
    if (m_next < m_prefixes.size() && bytes.rfind(m_prefixes[m_next], 0) == 0) {
        ++m_next;
        if (m_onDrop) m_onDrop(bytes);
        return true;
    }
    return m_inner->Send(bytes);
}
