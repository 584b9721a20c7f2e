#include "games/table/Seating.h"

#include <algorithm>

#include "app/Main.h"
#include "app/TrKey.h"
#include "games/GameHost.h"
#include "games/table/TableKit.h"
#include "online/ChatBar.h"
#include "online/Dlg432Players.h"
#include "platform/Types.h"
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

std::optional<table::PlaceNotice> table::ReadPlaceNotice(const std::string& field) {
    const auto code = WholeNumber(field, 2, 7);
    if (!code) return std::nullopt;
    return PlaceNotice{*code <= 4 ? *code : *code - 3, *code >= 5};
}

bool table::ServesWatcherState(CGameHost* host, bool tableCreator, bool watching) {
    const bool seating = host && host->SeatDialog() && host->SeatDialog()->m_bOpen;
    return (tableCreator || seating) && !watching;
}

bool table::TurnAwayIgnored(CGameHost& host, const std::string& name,
                            const std::function<void(const std::string&)>& send) {
    // The user's list lives in the view's shared instance.
    const CMain* helper = host.Helper();
    if (!helper || !helper->IsIgnored(name)) return false;
    send("$|x|" + name);
    if (CChatBar* bar = host.ChatBar())
        bar->AddChatLine(CMain::Tr("user") + " " + name + " " + CMain::Tr("is in the Ignore List") + "!");
    return true;
}

std::string table::ReplaceComputerQuestion(const std::string& computer, const std::string& name,
                                           const std::string& rating) {
    return CMain::TrSentence(
        TrKey("Would you like to replace the computer ( (computer) ) with user (user) / Rating: (rating)?"),
        {{"(computer)", computer}, {"(user)", name}, {"(rating)", rating}},
        CMain::Tr("Would you like to replace the computer") + " ( " + computer + " )" + " " +
            CMain::Tr("with") + " " + CMain::Tr("user") + " " + name + " / " + CMain::Tr("Rating") + ": " +
            rating + "?");
}

std::string table::ReplaceComputerQuestionUnrated(const std::string& computer, const std::string& name) {
    return CMain::TrSentence(
        TrKey("Would you like to replace the computer ( (computer) ) with user (user) ?"),
        {{"(computer)", computer}, {"(user)", name}},
        CMain::Tr("Would you like to replace the computer") + " ( " + computer + " ) " + CMain::Tr("with") +
            " " + CMain::Tr("user") + " " + name + " ?");
}

void table::OfferIgnoreList(CGameHost& host, std::string& lastRefused, const std::string& name,
                            const std::function<int(const std::string&)>& ask) {
    if (lastRefused == name) {
        std::string text = CMain::Tr("Do you want to add (username) to your ignore list");
        if (const std::size_t p = text.find("(username)"); p != std::string::npos) text.replace(p, 10, name);
        if (ask(text + "?") == IDOK) host.AddToIgnoreList(name);
    }
    lastRefused = name;
}

bool table::SameName(const std::string& a, const std::string& b) {
    return !a.empty() && CleanName(a) == CleanName(b);
}

bool table::IsComputerSeatName(const std::string& name, int seats) {
    for (int s = 2; s <= seats; ++s)
        if (name == "Computer" + std::to_string(s)) return true;
    return false;
}
