#include "PeerGame.h"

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
