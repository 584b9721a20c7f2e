// The backgammon table for the factory: one class local and online, the variant as its argument
// (0 Classic, 1 Tapa, 2 Gulbara, 3 the "3 in 1" match).
#include "games/GameFactory.h"
#include "games/tabla/Tabla.h"

namespace {
std::unique_ptr<CGameEntry> MakeTablaTable(int variant) {
    if (variant < 0 || variant > 3) variant = 0;
    return std::make_unique<CTabla>(variant);
}
} // namespace

namespace games {
void Register_tabla() {
    RegisterGame({"Tabla", MakeTablaTable, MakeTablaTable});
}
} // namespace games
