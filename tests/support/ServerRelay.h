#pragma once
// The server's own relay rows (server/Games.cpp) for the unit tests that pass a game's letters
// between clients without a server: what the client at one table seat hears of a text another sent,
// with the server's checks of who may send it and its own field turning (RelayedTo).
#include <string>
#include <vector>

#include "Games.h"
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

// What the client at table seat `to` (a watcher when `watcher`, who sees from the host's seat)
// hears of `sent` from the client at table seat `from` (the host at `hostSeat`), one "$|" message
// after another; empty where it does not go. `to == from` is the sender's own copy (an echo).
inline std::string Relayed(const std::string& gameId, const std::string& sent, int from, int to, bool watcher,
                           int hostSeat = 1) {
    const mgserver::GameInfo* game = nullptr;
    for (const gamefacts::Table& t : gamefacts::kTables)
        if (t.gameId == gameId) game = mgserver::FindGame(std::string(t.title), false);
    if (!game) return {};
    std::vector<std::string> m = ServerFields(*game, sent);
    if (m.size() < 2 || m[0] != "$" || m[1].size() != 1) return {};
    const mgserver::RelayRule* rule = game->Find(m[1][0]);
    if (rule && !rule->key.empty()) rule = game->FindKeyed(m[1][0], m, 2);
    if (!rule) return {};
    if (rule->emptyField) {
        if (m.size() != 3 + rule->maxLen.size() || !m.back().empty()) return {};
        m.pop_back();
    }
    if (m.size() != 2 + rule->maxLen.size() || (rule->hostOnly && from != hostSeat)) return {};
    const int seats = game->seats;
    const int receiver = watcher ? hostSeat : to;
    // The seat the first field names, in the table's numbering.
    const auto named = [&]() -> int {
        const int k = m.size() > 2 && !m[2].empty() && m[2].size() <= 2 ? std::stoi("0" + m[2]) : 0;
        return k >= 1 && k <= seats ? mgserver::ToTableSeat(from, k, seats) : 0;
    };
    bool goes = false;
    using mgserver::To;
    switch (rule->to) {
    case To::Others:
        goes = watcher ? rule->watchers : (to != from || rule->echo);
        break;
    case To::Seat:
        goes = watcher ? rule->watchers : to == mgserver::ToTableSeat(from, rule->seat, seats) && to != from;
        break;
    case To::Host:
        goes = watcher ? rule->watchers : to == hostSeat && to != from;
        break;
    case To::Watchers:
    case To::Watcher:
        goes = watcher;
        break;
    case To::FieldSeat:
    case To::Asker: {
        const int seat = rule->seatless ? mgserver::ToTableSeat(from, 2, seats) : named();
        goes = seat != 0 && (seat == from ? watcher : !watcher && to == seat);
        break;
    }
    default:
        break;
    }
    if (!goes) return {};
    std::string out;
    for (const std::vector<std::string>& one :
         mgserver::RelayedTo(*game, *rule, m, from, receiver, hostSeat, seats, watcher))
        for (const std::string& field : one)
            out += field + "|";
    return out;
}

} // namespace serverrelay
