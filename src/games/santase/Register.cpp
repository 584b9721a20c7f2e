// Schnapsen for the factory.
#include "games/GameFactory.h"
#include "games/santase/Santase.h"

namespace games {
void Register_santase() {
    const auto make = [](int) -> std::unique_ptr<CGameEntry> { return std::make_unique<CSantase>(); };
    RegisterGame({"Santase", make, make});
}
} // namespace games
