// The hub's lobby side: rooms and their rules, the users' figures, the purchases and the tournaments.
#include <QString>

#include "Connections.h"
#include "Hub.h"

namespace mgserver {

namespace {

constexpr const char* kShort = "You don't have enough chips.";
constexpr const char* kRegistered = "To participate in tournaments you must be registered.";
constexpr const char* kVipTournament = "This tournament is for VIP users only.";

} // namespace

std::string Hub::Settings() const {
    return "client_log_min_ver=482;kick_price=" + std::to_string(m_opt.kickPrice) +
           ";vip_price=" + std::to_string(m_opt.vipPrice) +
           ";delete_statistic_price=" + std::to_string(m_opt.deletePrice) +
           ";poker_commission_bet_100=0;poker_commission_bet_10=0;";
}

Account Hub::TypeOf(const std::string& name) {
    if (const Session* s = Online(name); s && s->guest) return Account::Guest;
    return m_accounts.VipUntil(name) > m_clock.WallSeconds() ? Account::Vip : Account::NoVip;
}

int Hub::VipMinutes(const std::string& name) {
    if (const Session* s = Online(name); s && s->guest) return 0;
    const std::int64_t left = m_accounts.VipUntil(name) - m_clock.WallSeconds();
    return left > 0 ? static_cast<int>((left + 59) / 60) : 0;
}

const RoomInfo& Hub::RoomOf(const Table& t) const {
    const RoomInfo* room = FindRoom(t.room);
    return room ? *room : *FindRoom(kGeneralRoom);
}

std::string Hub::ContextGame(const Session& s) {
    if (const Table* t = TableOf(s)) return t->game->title;
    return s.lobbyGame;
}

std::string Hub::ModeFor(const Session& s, const RoomInfo& room, const std::string& game) {
    if (room.tournament == "NONE" || s.guest) return room.tournament;
    const Accounts::Entry e = m_accounts.TournamentEntry(s.name, game);
    return e.in && e.games >= m_opt.tournamentGames ? "FINISHED" : room.tournament;
}

Message Hub::RoomRow(const Session& s, const RoomInfo& room, const std::string& game, const char* star,
                     const RoomCount* count) {
    int tables = count ? count->tables : 0;
    int players = count ? count->players : 0;
    if (!count) RoomFigures(game, room.name, &tables, &players);
    const std::string nt = std::to_string(tables), np = std::to_string(players);
    const std::string mode = ModeFor(s, room, game);
    if (std::string(star) == "G") return {"*", "G", room.name, nt, np, mode, game};
    return {"*",       "E",        room.name,     mode,          room.bet, room.play, room.description,
            room.chat, room.icons, room.password, room.watchers, room.tip, nt,        np,
            game,      "-"};
}

Message Hub::Record(const std::string& name, const std::string& game) {
    const Session* s = Online(name);
    const bool guest = s && s->guest;
    const Accounts::Figures f = guest ? Accounts::Figures{} : m_accounts.GameFigures(name, game);
    const std::int64_t chips = guest ? Accounts::kStartChips : m_accounts.Chips(name);
    const std::string picture = "http://127.0.0.1:" + std::to_string(m_opt.webPort) + "/pictures/player.gif";
    return {"*",
            "D",
            name,
            "-",
            "-",
            "-",
            s ? s->language : "English",
            "-",
            "-",
            "-",
            s ? s->build : "482",
            picture,
            std::to_string(f.rating),
            "windows",
            AccountText(TypeOf(name)),
            std::to_string(VipMinutes(name)),
            Money(f.gameChips),
            Money(chips)};
}

Message Hub::Figures(const std::string& name, const std::string& game) {
    const Session* s = Online(name);
    const bool guest = s && s->guest;
    const Accounts::Figures f = guest ? Accounts::Figures{} : m_accounts.GameFigures(name, game);
    const std::int64_t chips = guest ? Accounts::kStartChips : m_accounts.Chips(name);
    return {"X", std::to_string(f.rating), name, Money(f.gameChips), Money(chips)};
}

Message Hub::TournamentInfo(const Session& s, const std::string& game) {
    const Accounts::Entry e = s.guest ? Accounts::Entry{} : m_accounts.TournamentEntry(s.name, game);
    const std::string participants = std::to_string(m_accounts.TournamentEntry("", game).participants);
    return {"*",
            "F",
            e.in ? TournamentName(game) : "-",
            Money(std::int64_t{m_opt.restartPrice} * 100),
            m_opt.tournamentForAll ? "1" : "0",
            participants,
            std::to_string(e.in ? e.place : 0)};
}

void Hub::OnLobbyGame(Session& s, const std::string& game) {
    if (!FindGame(game, m_opt.testGames)) {
        Note(s, "E", "dropped \"E\" from " + s.name + ": no game \"" + Printable(game, 40) + "\"", false);
        return;
    }
    s.lobbyGame = game;
    s.lobbyRoom.clear();
    const std::vector<RoomCount>& counts = RoomCounts(game);
    for (std::size_t r = 0; r < AllRooms().size(); ++r)
        Send(s, RoomRow(s, AllRooms()[r], game, "E", &counts[r]));
    Send(s, Figures(s.name, game));
    Send(s, {"L", std::to_string(VipMinutes(s.name))});
    Send(s, TournamentInfo(s, game));
    Send(s, {"N", std::to_string(m_online.size())});
    Send(s, {"Y", std::to_string(m_accounts.Count())});
}

bool Hub::TakesPart(Session& s, const RoomInfo& room, const GameInfo& game, const std::string& choice,
                    std::string* why) {
    s.tournament = false;
    if (room.tournament == "NONE") return true;
    const bool wants = choice == "1";
    const bool entitled = !s.guest && (m_opt.tournamentForAll || TypeOf(s.name) == Account::Vip);
    const bool over = ModeFor(s, room, game.title) == "FINISHED";
    if (room.tournament == "REQUIRED" && (!wants || !entitled || over)) {
        *why = "the tournament of " + room.name + " is required";
        return false;
    }
    if (!wants) return true;
    if (!entitled || over) {
        LogHub(s.name +
               " plays without the tournament: " + (over ? "the participation is over" : "not entitled"));
        return true;
    }
    if (m_accounts.Find(s.name).empty()) return true;
    Store(
        s, [name = s.name, game = game.title](Accounts& a) { a.EnterTournament(name, game); },
        [this](Session& p) { TournamentChanged(p.name); });
    s.tournament = true;
    return true;
}

bool Hub::Refused(Session& s, Accounts::Paid paid, const std::string& what) {
    switch (paid) {
    case Accounts::Paid::Ok:
        return false;
    case Accounts::Paid::Short:
        LogHub(s.name + " cannot pay for " + what);
        Send(s, {"T", kShort});
        return true;
    case Accounts::Paid::Failed:
        break;
    }
    LogHub(what + " for " + s.name + " failed");
    Send(s, {"T", "The purchase could not be made."});
    return true;
}

void Hub::OnBuyVip(Session& s, const Message& m) {
    if (s.guest) {
        LogHub("VIP time refused to guest " + s.name);
        Send(s, {"T", "To buy VIP time you must log in with your username."});
        return;
    }
    if (Lower(m[2]) != Lower(s.name)) {
        LogHub("VIP time of " + s.name + " dropped: asked for \"" + Printable(m[2], 20) + "\"");
        return;
    }
    // Answered once the purchase is in the file.
    auto paid = std::make_shared<Accounts::Paid>(Accounts::Paid::Failed);
    Store(
        s,
        [paid, name = s.name, price = std::int64_t{m_opt.vipPrice} * 100,
         seconds = std::int64_t{m_opt.vipDays} * 86400,
         now = m_clock.WallSeconds()](Accounts& a) { *paid = a.BuyVip(name, price, seconds, now); },
        [this, paid](Session& p) {
            if (Refused(p, *paid, "VIP time")) return;
            LogHub(p.name + " bought " + std::to_string(m_opt.vipDays) + " days of VIP time");
            const std::string game = ContextGame(p);
            Send(p, {"L", std::to_string(VipMinutes(p.name))});
            Send(p, Figures(p.name, game));
            Send(p, Record(p.name, game));
        });
}

void Hub::OnDeleteResults(Session& s, const Message& m) {
    const GameInfo* g = FindGame(m[2], m_opt.testGames);
    if (!g) {
        LogHub("deleting results of " + s.name + " dropped: no game \"" + Printable(m[2], 40) + "\"");
        return;
    }
    if (s.guest) {
        LogHub("deleting results refused to guest " + s.name);
        Send(s, {"T", "To delete results you must log in with your username."});
        return;
    }
    auto paid = std::make_shared<Accounts::Paid>(Accounts::Paid::Failed);
    Store(
        s,
        [paid, name = s.name, game = g->title, price = std::int64_t{m_opt.deletePrice} * 100](Accounts& a) {
            *paid = a.DeleteResults(name, game, price);
        },
        [this, paid, game = g->title](Session& p) {
            if (Refused(p, *paid, "deleting results")) return;
            LogHub(p.name + " deleted the results of " + game);
            Send(p, Figures(p.name, game));
        });
}

void Hub::OnRestart(Session& s, const Message& m) {
    const GameInfo* g = FindGame(m[2], m_opt.testGames);
    std::int64_t price = 0;
    if (!g || !ParseMoney(m[3], &price)) {
        LogHub("tournament restart of " + s.name + " dropped: malformed");
        return;
    }
    if (s.guest) {
        Send(s, {"T", kRegistered});
        return;
    }
    if (!m_opt.tournamentForAll && TypeOf(s.name) != Account::Vip) {
        Send(s, {"T", kVipTournament});
        return;
    }
    if (!m_accounts.TournamentEntry(s.name, g->title).in) {
        LogHub("tournament restart of " + s.name + " dropped: takes no part in the tournament of " +
               g->title);
        return;
    }
    const std::int64_t ours = std::int64_t{m_opt.restartPrice} * 100;
    if (price != ours) {
        // The user agreed to another price than ours: nothing is charged, the lobby learns the price.
        LogHub("tournament restart of " + s.name + " dropped: offered " + Money(price) + " for " +
               Money(ours));
        Send(s, TournamentInfo(s, g->title));
        return;
    }
    auto paid = std::make_shared<Accounts::Paid>(Accounts::Paid::Failed);
    Store(
        s,
        [paid, name = s.name, game = g->title, ours](Accounts& a) {
            *paid = a.RestartTournament(name, game, ours);
        },
        [this, paid, game = g->title](Session& p) {
            if (Refused(p, *paid, "a tournament restart")) return;
            TournamentChanged(p.name);
            LogHub(p.name + " restarted the tournament of " + game);
            Send(p, Figures(p.name, game));
            Send(p, TournamentInfo(p, game));
            for (const RoomInfo& room : AllRooms())
                if (room.tournament != "NONE") Send(p, RoomRow(p, room, game, "G"));
        });
}

void Hub::OnPaidKick(Session& s, const Message& m) {
    Table* t = TableOf(s);
    auto drop = [&](const std::string& why) { LogHub("paid kick of " + s.name + " dropped: " + why); };
    if (!t || (s.role != Role::Host && s.role != Role::Player)) return drop("not seated at a table");
    if (TypeOf(s.name) != Account::Vip) return drop("only VIP users kick players");
    const std::string prefix = "kick user: ";
    if (m[3].rfind(prefix, 0) != 0) return drop("no user named");
    Session* p = Online(m[3].substr(prefix.size()));
    if (!p || p == &s || p->table != t->id || (p->role != Role::Player && p->role != Role::Member))
        return drop("no such player at the table");
    if (TypeOf(p->name) == Account::Vip) return drop("VIP users are not kicked");
    std::int64_t price = 0;
    if (!ParseMoney(m[2], &price) || price != std::int64_t{m_opt.kickPrice} * 100)
        return drop("not the kick price");
    auto paid = std::make_shared<Accounts::Paid>(Accounts::Paid::Failed);
    Store(
        s, [paid, name = s.name, price](Accounts& a) { *paid = a.Charge(name, price); },
        [this, paid, price, table = t->id, target = p->name](Session& k) {
            if (Refused(k, *paid, "a kick")) return;
            // While the charge was written the player may have gone: the kicker gets his chips back.
            Table* at = TableOf(k);
            Session* q = Online(target);
            if (!at || at->id != table || (k.role != Role::Host && k.role != Role::Player) || !q || q == &k ||
                q->table != table || (q->role != Role::Player && q->role != Role::Member)) {
                LogHub("paid kick of " + k.name + " refunded: " + target + " is no longer at the table");
                return Store(
                    k, [name = k.name, price](Accounts& a) { a.Credit(name, price); },
                    [this](Session& r) { Send(r, Figures(r.name, ContextGame(r))); });
            }
            LogHub(k.name + " kicked " + q->name + " from the table of " + at->host);
            Send(*q, {"*", "I"});
            LeaveTable(*q, false);
            q->owedLobby = true;
            Send(k, Figures(k.name, ContextGame(k)));
        });
}

void Hub::Tick() {
    ++m_depth;
    Expire();
    std::vector<Session*> expired;
    for (auto& [id, s] : m_sessions) {
        const Table* t = s.closed || s.guest ? nullptr : TableOf(s);
        if (t && !Allows(RoomOf(*t).play, TypeOf(s.name))) expired.push_back(&s);
    }
    for (Session* s : expired) {
        const Table* t = TableOf(*s); // an earlier host's leaving may have closed it
        if (!t) continue;
        LogHub("VIP time of " + s->name + " ran out at a table of " + RoomOf(*t).name);
        Send(*s, {"J"});
        LeaveTable(*s, false);
    }
    --m_depth;
    Reap();
}

} // namespace mgserver
