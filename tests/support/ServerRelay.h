#pragma once
// The server's own relay rows (server/Games.cpp) for the unit tests that pass a game's letters
// between clients without a server: what the client at one table seat hears of a text another sent,
// with the server's checks of who may send it and its own field turning (RelayedTo).
#include <string>
#include <vector>

#include "Accounts.h"
#include "Games.h"
#include "Wire.h"
#include "common/GameFacts.h"

namespace serverrelay {

// The text's fields as the server reads them: "$", the letter, the fields; a letter glued to its
// "$" ("$c12", "$t|3|") takes the rest of that field as its first field.
inline std::vector<std::string> ServerFields(const mgserver::GameInfo& game, std::string text) {
    if (!text.empty() && text.back() == '|') text.pop_back();
    std::vector<std::string> f;
    std::string cur;
    for (const char c : text) {
        if (c == '|') {
            f.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    f.push_back(cur);
    if (!f.empty() && f[0].size() >= 2 && f[0][0] == '$') {
        const mgserver::RelayRule* rule = game.Find(f[0][1]);
        if (!rule || !rule->glued) return {};
        const std::string code = f[0];
        f[0] = "$";
        f.insert(f.begin() + 1, code.substr(1, 1));
        if (code.size() > 2) f.insert(f.begin() + 2, code.substr(2));
    }
    return f;
}

// The server's rows of the game with this id; null for none.
inline const mgserver::GameInfo* GameOf(const std::string& gameId) {
    for (const gamefacts::Table& t : gamefacts::kTables)
        if (t.gameId == gameId) return mgserver::FindGame(std::string(t.title), false);
    return nullptr;
}

// What the client at table seat `to` (a watcher when `watcher`, who sees from the host's seat)
// hears of `sent` from the client at table seat `from` (the host at `hostSeat`), one "$|" message
// after another; empty where it does not go. `to == from` is the sender's own copy (an echo).
// `asker`: the client at `to` holds no seat yet, he waits for the host's answer on seat `to`; the
// request the watchers may hear of him carries the name the host's letter gives him and a guest's
// rating. A player's "R" and "M" (ready for the next deal, the next game) reach the host as the
// server's events do. `tableSeats`: a betting table's seats (0: the game's own count).
// `lastTarget`: the table seat the sender's last seat-addressed letter went to (0: the watchers),
// where a letter for that same seat goes; -1: it goes nowhere (see RelayedAll).
inline std::string Relayed(const std::string& gameId, const std::string& sent, int from, int to, bool watcher,
                           int hostSeat = 1, bool asker = false, int tableSeats = 0, int lastTarget = -1) {
    const mgserver::GameInfo* game = GameOf(gameId);
    if (!game) return {};
    const int seats = tableSeats > 0 ? tableSeats : game->seats;
    const bool fromHost = from == hostSeat;
    const mgserver::TableEvents& events = game->events;
    if (sent == "R" || sent == "M") {
        if (fromHost || watcher || asker || to != hostSeat) return {};
        const int place = mgserver::ToReceiverSeat(hostSeat, from, seats);
        if (sent == "M") return events.nextGame ? "$|" + std::string(1, events.nextGame) + "|" + std::to_string(place) + "|" : "";
        if (place < 2 || static_cast<std::size_t>(place - 2) >= events.ready.size()) return {};
        return "$|" + std::string(1, events.ready[static_cast<std::size_t>(place - 2)]) + "|";
    }
    std::vector<std::string> m = ServerFields(*game, sent);
    if (m.size() < 2 || m[0] != "$" || m[1].size() != 1) return {};
    const mgserver::RelayRule* rule = game->Find(m[1][0]);
    if (rule && !rule->key.empty()) rule = game->FindKeyed(m[1][0], m, 2);
    if (!rule) return {};
    if (rule->emptyField) {
        if (m.size() != 3 + rule->maxLen.size() || !m.back().empty()) return {};
        m.pop_back();
    }
    if (m.size() != 2 + rule->maxLen.size() || (rule->hostOnly && !fromHost)) return {};
    if (!mgserver::FieldFault(*rule, m, seats).empty()) return {};
    // A person speaks only for his own seat; the host also for his computers' (this helper does
    // not know which seats persons hold) and, with `hostForAnySeat`, for any.
    if (rule->ownSeatField >= 0) {
        const int k = mgserver::OwnSeatNamed(*rule, m, seats);
        if (k == 0 || (k != 1 && !fromHost)) return {};
    }
    const int receiver = watcher ? hostSeat : to;
    // The seat the first field names, in the table's numbering.
    const auto named = [&]() -> int {
        const int k = m.size() > 2 && !m[2].empty() && m[2].size() <= 2 ? std::stoi("0" + m[2]) : 0;
        return k >= 1 && k <= seats ? mgserver::ToTableSeat(from, k, seats) : 0;
    };
    std::string out;
    if (!rule->answersAsker.empty() && asker && !watcher && to == named())
        out += "$|" + std::string(1, events.seatAnswer) + "|" + rule->answersAsker + "|";
    const int madeBy = mgserver::MadeBy(*rule, m, from, fromHost, seats);
    const bool toHostAlone = mgserver::ToHostAlone(*rule, fromHost);
    const bool seated = !watcher && !asker;
    bool goes = false;
    using mgserver::To;
    switch (toHostAlone ? To::Host : rule->to) {
    case To::Others:
        if (watcher) goes = rule->watchers;
        else if (asker) goes = events.askersHearMoves && (!fromHost || rule->askersHear) && to != madeBy;
        else goes = (to != from || rule->echo || (rule->echoToPerson && !fromHost)) && to != madeBy;
        break;
    case To::Seat:
        goes = watcher ? rule->watchers
                       : (seated || (asker && rule->orAsker)) && to == mgserver::ToTableSeat(from, rule->seat, seats) &&
                             to != from;
        break;
    case To::Host:
        goes = watcher ? rule->watchers && !toHostAlone : seated && to == hostSeat && to != from;
        break;
    case To::Watchers:
    case To::Watcher:
        goes = watcher;
        break;
    case To::LastSeat:
        goes = lastTarget == 0 ? watcher : !watcher && lastTarget > 0 && to == lastTarget;
        break;
    case To::FieldSeat:
    case To::Asker: {
        const int seat = rule->seatless ? mgserver::ToTableSeat(from, 2, seats) : named();
        goes = seat != 0 && (seat == from ? watcher : !watcher && to == seat);
        break;
    }
    case To::Server:
        // A refused asker hears the seat answer and leaves by himself.
        if (rule->act == mgserver::Act::Refuse && asker && !events.refusedAnswer.empty())
            out += "$|" + std::string(1, events.seatAnswer) + "|" + events.refusedAnswer + "|";
        return out;
    default:
        break;
    }
    if (!goes) return out;
    std::vector<std::string> request;
    if (rule->requestToWatchers && watcher) {
        request.push_back(m.size() > 3 ? m[3] : std::string());
        if (events.requestNamesSeat) request.push_back(std::to_string(mgserver::ToReceiverSeat(receiver, named(), seats)));
        if (events.requestRating) request.push_back(std::to_string(mgserver::Accounts::kStartRating));
    }
    for (const std::vector<std::string>& one :
         mgserver::RelayedTo(*game, *rule, m, from, receiver, hostSeat, seats, watcher,
                             request.empty() ? nullptr : &request)) {
        // The server sends only what the receiver's reader takes, as the game's client reads it.
        if (one.size() < 2 || one[1].size() != 1) continue;
        mgserver::RelayRule layout;
        if (!mgserver::CheckOutgoing(one, mgserver::ReadLayout(*game, one[1][0], seats, layout), true)
                 .empty())
            continue;
        for (const std::string& field : one)
            out += field + "|";
    }
    return out;
}

// What the client at table seat `to` hears of the texts `sent` one client sent in this order: a
// letter for the seat of the sender's last seat-addressed one goes where that one went.
inline std::string RelayedAll(const std::string& gameId, const std::vector<std::string>& sent, int from,
                              int to, bool watcher, int hostSeat = 1, bool asker = false,
                              int tableSeats = 0) {
    const mgserver::GameInfo* game = GameOf(gameId);
    if (!game) return {};
    const int seats = tableSeats > 0 ? tableSeats : game->seats;
    std::string out;
    int last = -1;
    for (const std::string& text : sent) {
        out += Relayed(gameId, text, from, to, watcher, hostSeat, asker, tableSeats, last);
        const std::vector<std::string> m = ServerFields(*game, text);
        if (m.size() < 3 || m[1].size() != 1) continue;
        const mgserver::RelayRule* rule = game->FindKeyed(m[1][0], m, 2);
        if (!rule || rule->to != mgserver::To::FieldSeat || m[2].empty() || m[2].size() > 2) continue;
        const int k = std::stoi("0" + m[2]);
        if (k < 1 || k > seats) continue;
        const int seat = mgserver::ToTableSeat(from, k, seats);
        last = seat == from ? 0 : seat;
    }
    return out;
}

} // namespace serverrelay
