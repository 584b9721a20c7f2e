// Black Jack for the factory: a local table only, which the online paths may still make.
#include "games/GameFactory.h"
#include "games/blackjack/BlackJack.h"

namespace games {
void Register_blackjack() {
    const auto make = [](int) -> std::unique_ptr<CGameEntry> { return std::make_unique<CBlackJack>(); };
    RegisterGame({"BJ", make, make});
}
} // namespace games
