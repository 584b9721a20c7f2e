// The Svara table for the factory.
#include "games/GameFactory.h"
#include "games/svara/Svara.h"

namespace games {
void Register_svara() {
    RegisterGame({"Svara", [](int) -> std::unique_ptr<CGameEntry> { return std::make_unique<CSvara>(); },
                  [](int) -> std::unique_ptr<CGameEntry> { return std::make_unique<CSvara>(); }});
}
} // namespace games
