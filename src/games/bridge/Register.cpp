// Bridge for the factory: argument 2 is duplicate bridge scored in IMPs, anything else rubber.
#include "games/GameFactory.h"
#include "games/bridge/Bridge.h"

namespace games {
void Register_bridge() {
    const auto make = [](int arg) -> std::unique_ptr<CGameEntry> {
        return std::make_unique<CBridge>(arg == 2 ? 2 : 1);
    };
    RegisterGame({"Bridge", make, make});
}
} // namespace games
