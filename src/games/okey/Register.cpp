// The OKEY table for the factory: a local table only for now (online keeps the stand-in).
#include "games/GameFactory.h"
#include "games/okey/Okey.h"

namespace {
std::unique_ptr<CGameEntry> MakeOkeyTable(int) {
    return std::make_unique<COKEY>();
}
} // namespace

namespace games {
void Register_okey() {
    RegisterGame({"OKEY", MakeOkeyTable, nullptr});
}
} // namespace games
