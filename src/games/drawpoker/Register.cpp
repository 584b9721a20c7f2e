// Draw Poker for the factory: a local table only, which the online paths may still make.
#include "games/GameFactory.h"
#include "games/drawpoker/DrawPoker.h"

namespace games {
void Register_drawpoker() {
    const auto make = [](int) -> std::unique_ptr<CGameEntry> { return std::make_unique<CDrawPoker>(); };
    RegisterGame({"DrawPoker", make, make});
}
} // namespace games
