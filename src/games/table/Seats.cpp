#include "games/GameHost.h"
#include "games/table/TableKit.h"
#include "view/GameEntry.h"

CRect table::NamePlate(CPoint n) {
    return CRect(n.x - 3, n.y - 3, n.x + 120, n.y + 23);
}

void table::NameSeat(CGameEntry& game, CGameHost* host, int seat, const std::string& name) {
    if (seat < 1 || seat >= kSeatSlots) return;
    const auto s = static_cast<std::size_t>(seat);
    game.m_Name[s] = name;
    if (!host) return;
    host->OnSeatPlayerChanged(seat);
    host->InvalidateTableRect(NamePlate(game.m_NamePos[s]), true);
}
