// The OKEY table for the factory, local and online.
#include "games/GameFactory.h"
#include "games/okey/Okey.h"

namespace {
std::unique_ptr<CGameEntry> MakeOkeyTable(int) {
    return std::make_unique<COKEY>();
}
} // namespace

namespace games {
void Register_okey() {
    RegisterGame({"OKEY", MakeOkeyTable, MakeOkeyTable});
}
} // namespace games
