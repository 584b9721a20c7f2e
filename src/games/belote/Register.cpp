// The Belote games for the factory.
#include "games/GameFactory.h"
#include "games/belote/Belot2Players.h"
#include "games/belote/Belot3Players.h"
#include "games/belote/Belot4Players.h"

namespace games {
void Register_belote() {
    const auto four = [](int) -> std::unique_ptr<CGameEntry> { return std::make_unique<CBelot4Players>(); };
    const auto three = [](int) -> std::unique_ptr<CGameEntry> { return std::make_unique<CBelot3Players>(); };
    const auto two = [](int) -> std::unique_ptr<CGameEntry> { return std::make_unique<CBelot2Players>(); };
    RegisterGame({"Belot4", four, four});
    RegisterGame({"Belot3", three, three});
    RegisterGame({"Belot2", two, two});
}
} // namespace games
