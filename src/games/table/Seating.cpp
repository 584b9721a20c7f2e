#include "games/table/Seating.h"

#include <algorithm>

#include "app/Main.h"
#include "common/TrKey.h"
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

void table::AnswerSeatRequest(CGameEntry& game, CGameHost* host, SeatRequests& hooks, FieldReader& in) {
    const std::string name = in.Name(12);
    const std::string seatText = in.Text();
    const std::string rating = CleanName(in.Text(), 30);
    const auto seat = WholeNumber(seatText, 2, std::min(hooks.Seats(), kSeatSlots - 1));
    if (!seat || name.empty()) {
        in.Report("seat request for seat " + Quoted(seatText) + " dropped");
        return;
    }
    if (!host) return;
    CGameHost& v = *host;
    const int n = *seat;
    const auto k = static_cast<std::size_t>(n);
    const auto send = [&](const std::string& text) { hooks.SendTableText(text); };
    hooks.OnSeatRequest();
    if (game.m_Watching) {
        hooks.Asker(n) = name;
        game.m_Name[k] = name;
        game.m_ShowInfo[k] = false;
        v.OnSeatPlayerChanged(n);
        hooks.ShowAsker(n);
        return;
    }
    if (!game.m_TableCreator) {
        in.Report("seat request at a client that is not the host dropped");
        return;
    }
    const std::string refusal = "$|s|" + std::to_string(n) + "|0";
    if (game.m_SeatPerson[k]) {
        in.Report("seat request for a taken seat: " + name);
        send(refusal);
        return;
    }
    hooks.Asker(n) = name;
    hooks.Asked(n);
    if (TurnAwayIgnored(v, name, send)) return;
    const std::string question = ReplaceComputerQuestion(game.m_Name[k], name, rating);
    const bool noChoice = hooks.OwnUserReturns(n, name) || v.IsNotVip(game.m_Name[1]) || v.IsGuest(game.m_Name[1]);
    const int answer = hooks.AskHost(question, !noChoice);
    // The box ran its own loop: the asker may have left, or another asked, meanwhile.
    if (!hooks.StillAnswering() || !game.m_Online || !game.m_TableCreator || hooks.Asker(n) != name ||
        game.m_SeatPerson[k])
        return;
    if (noChoice || answer == IDOK) {
        if (!hooks.BeforeSeating(n)) return;
        game.m_Name[k] = name;
        game.m_ShowInfo[k] = false;
        v.OnSeatPlayerChanged(n);
        game.m_SeatPerson[k] = true;
        hooks.Seated(n);
        if (hooks.WatchersPresent()) send("$|s|" + std::to_string(n) + "|1");
        send("$|w|" + std::to_string(n) + "|" + name);
        hooks.SendAskerState(n);
        return;
    }
    send(refusal);
    if (CMain* shared = v.Helper())
        OfferIgnoreList(v, shared->m_LastRefused, name, [&](const std::string& text) { return hooks.AskHost(text, true); });
}

void table::ReceiveStarter(FieldReader& in, int seats, const std::function<void(int)>& start) {
    const std::string f = in.Text();
    const auto seat = WholeNumber(f, 1, seats);
    if (!seat) {
        in.Report("starting seat out of range: " + Quoted(f));
        return;
    }
    start(*seat);
}

void table::ReceiveColours(FieldReader& in, int seats, const std::string& what,
                           const std::function<void(int)>& load) {
    const std::string f = in.Text();
    const auto set = WholeNumber(f, 1, seats);
    if (!set) in.Report(what + " out of range: " + Quoted(f));
    load(set.value_or(1));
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

void table::StateWatchers::Served(int watcher) {
    if (std::find(m_Watchers.begin(), m_Watchers.end(), watcher) != m_Watchers.end()) return;
    if (m_Watchers.size() < kMost) m_Watchers.push_back(watcher);
}

void table::StateWatchers::SendEach(const std::function<void(int)>& send) const {
    for (const int watcher : m_Watchers) send(watcher);
}
