#include "games/GameFactory.h"

#include "games/belote/Belot2Players.h"
#include "games/belote/Belot3Players.h"
#include "games/belote/Belot4Players.h"
#include "games/santase/Santase.h"
#include "games/blato/Blato.h"

namespace games {

namespace {
std::unique_ptr<CGameEntry> Make(const std::string& gameId) {
    if (gameId == "Belot4") return std::make_unique<CBelot4Players>();
    if (gameId == "Belot3") return std::make_unique<CBelot3Players>();
    if (gameId == "Belot2") return std::make_unique<CBelot2Players>();
    if (gameId == "Santase") return std::make_unique<CSantase>();
    return nullptr;
}
} // namespace

std::unique_ptr<CGameEntry> MakeLocalGame(const std::string& gameId, int arg) {
    if (gameId == "Blato") return std::make_unique<CBlato>(arg == 9 || arg == 21 ? arg : 15);
    return Make(gameId);
}

std::unique_ptr<CGameEntry> MakeOnlineGame(const std::string& gameId, int arg) {
    if (gameId == "Blato") return std::make_unique<CBlato>(arg == 9 || arg == 21 ? arg : 15);
    return Make(gameId);
}

void FirstDealPending(CGameEntry& game) {
    game.SetDealFlag();
    if (auto* belot = dynamic_cast<CBelot*>(&game)) belot->m_DealFirstPending = true;
}

} // namespace games
