// The poker tables for the factory: Texas Hold'em and Omaha Hi, the same class.
#include "games/GameFactory.h"
#include "games/poker/Poker.h"

namespace games {
void Register_poker() {
    RegisterGame({"Poker", [](int) -> std::unique_ptr<CGameEntry> { return std::make_unique<CPoker>(); },
                  [](int) -> std::unique_ptr<CGameEntry> { return std::make_unique<CPoker>(); }});
    RegisterGame({"PokerOmaha",
                  [](int) -> std::unique_ptr<CGameEntry> { return std::make_unique<CPokerOmaha>(); },
                  [](int) -> std::unique_ptr<CGameEntry> { return std::make_unique<CPokerOmaha>(); }});
}
} // namespace games
