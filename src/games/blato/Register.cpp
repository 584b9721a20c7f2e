// Sergeant Major for the factory: the game length is 9, 15 or 21 deals (15 for anything else).
#include "games/GameFactory.h"
#include "games/blato/Blato.h"

namespace games {
void Register_blato() {
    const auto make = [](int arg) -> std::unique_ptr<CGameEntry> {
        return std::make_unique<CBlato>(arg == 9 || arg == 21 ? arg : 15);
    };
    RegisterGame({"Blato", make, make});
}
} // namespace games
