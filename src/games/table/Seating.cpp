#include "games/table/Seating.h"

#include <algorithm>

#include "games/GameHost.h"
#include "games/table/TableKit.h"
#include "view/GameEntry.h"

void table::SeatWaitingPersons(CGameEntry& game, CGameHost* host, WaitingSeats& hooks) {
    const int last = std::min(hooks.LastWaitingSeat(), kSeatSlots - 1);
    const auto send = [&](const std::string& text) { hooks.SendTableText(text); };
    for (int s = 2; s <= last; ++s) {
        if (!hooks.IsWaiting(s)) continue;
        const auto u = static_cast<std::size_t>(s);
        game.m_Name[u] = hooks.WaitingName(s);
        game.m_ShowInfo[u] = false;
        if (host) host->OnSeatPlayerChanged(s);
        hooks.OnSeatTaken(s);
        game.m_SeatPerson[u] = true;
        hooks.SetSeatReady(s, true);
        hooks.SendScoreHistory(s);
        send(hooks.SeatedMessage(s));
        if (host) host->InvalidateTableRect(NamePlate(game.m_NamePos[u]), true);
    }
    for (int s = 2; s <= last; ++s) {
        if (!hooks.IsWaiting(s)) continue;
        if (hooks.AnnouncesSeating()) send("$|w|" + std::to_string(s) + "|" + hooks.WaitingName(s));
        hooks.ClearWaiting(s);
    }
}
