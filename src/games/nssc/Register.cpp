// The Ludo table for the factory, local and online, and the chess table, which only a local start
// makes.
#include "games/GameFactory.h"
#include "games/nssc/Chess.h"
#include "games/nssc/NSSC.h"

namespace {
std::unique_ptr<CGameEntry> MakeLudoTable(int) {
    return std::make_unique<CNSSC>();
}
std::unique_ptr<CGameEntry> MakeChessTable(int) {
    return std::make_unique<CChess>();
}
} // namespace

namespace games {
void Register_nssc() {
    RegisterGame({"NSSC", MakeLudoTable, MakeLudoTable});
    RegisterGame({"Chess", MakeChessTable, nullptr});
}
} // namespace games
