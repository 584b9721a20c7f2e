// The Monopoly table for the factory, local and online.
#include "games/GameFactory.h"
#include "games/monopoly/Monopoly.h"

namespace {
std::unique_ptr<CGameEntry> MakeMonopolyTable(int) {
    return std::make_unique<CMonopoly>();
}
} // namespace

namespace games {
void Register_monopoly() {
    RegisterGame({"Monopoly", MakeMonopolyTable, MakeMonopolyTable});
}
} // namespace games
