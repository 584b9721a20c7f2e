#include "PeerGame.h"

#include "platform/Dialog.h"

CDialog* PeerTopDialog() {
    const std::vector<CDialog*> running = platform::RunningModalDialogs();
    for (auto it = running.rbegin(); it != running.rend(); ++it)
        if ((*it)->IsModalRunning()) return *it;
    return nullptr;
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
