#include "Hub.h"

#include <QString>

#include <algorithm>

#include "Connections.h"
#include "common/TrKey.h"

namespace mgserver {

namespace {

constexpr const char* kRoom = kGeneralRoom;
constexpr std::size_t kListNames = 300; // what the client's list editor holds
// The answers to a user who takes a free seat of a chip table: granted before the first deal
// (he buys in), granted while the table plays (he waits for the next hand), the seat is taken.
constexpr const char* kSeatGranted = "4";
constexpr const char* kSeatWhilePlaying = "1";
constexpr const char* kSeatTaken = "3";
// What the host hears of a seat (TableEvents::seatTurned): a person holds it now, the computer does.
constexpr const char* kSeatPerson = "5";
constexpr const char* kSeatComputer = "2";
// The seat answer to a user who asked a host who has gone.
constexpr const char* kSeatNoHost = "2";
// The star letter that tells a player the host took his seat at his last time-out, before "A".
constexpr const char* kSeatTakenFromYou = "S";
// Of a lobby feed, on one turn of the event loop.
constexpr std::size_t kFeedShareBytes = 4 << 20;
constexpr std::size_t kFeedShareSessions = 1000;
constexpr std::size_t kListBytesPerUnit = 1000; // what the table list costs beside its request
constexpr std::size_t kMaxHeldMoves = 512; // moves a watcher's state may be late by (a deal is about 60)
// A translation key: the client shows it in its own language.
constexpr const char* kHostClosedTable = TrKey("The host has closed the table");
constexpr const char* kServerBusy = TrKey("The server is busy, please wait.");

struct InLayout {
    int fields;            // after the code (and the star letter)
    std::vector<int> maxLen;
};

// What a client may send: field counts and the longest field the server takes.
const InLayout* PlainLayout(const std::string& code) {
    static const std::map<std::string, InLayout> layout = {
        {"A", {6, {20, 20, 10, 30, 128, 10}}},
        {"N", {4, {10, 30, 128, 10}}},
        {"I", {11, {64, 64, 64, 20, 20, 128, 10, 30, 10, 64, 20}}},
        {"D", {0, {}}},
        {"Y", {1, {2000}}},
        {"E", {1, {40}}},
        {"V", {2, {40, 60}}},
        {"U", {1, {20}}},
        {"S", {3, {20, 20, 20}}},
        {"F", {0, {}}},
        {"C", {2, {2, 20}}},
        {"G", {0, {}}},
        {"P", {2, {20, 20}}},
        {"K", {1, {300}}},
        {"J", {1, {20}}},
        {"Z", {1, {20}}},
        {"X", {1, {100}}},
        {"L", {0, {}}},
        {"R", {0, {}}},
        {"M", {0, {}}},
        {"$e", {1, {30}}},
    };
    const auto it = layout.find(code);
    return it == layout.end() ? nullptr : &it->second;
}

const InLayout* StarLayout(const std::string& letter) {
    static const std::map<std::string, InLayout> layout = {
        {"A", {1, {20}}},     {"B", {1, {20}}},     {"E", {1, {1}}},  {"F", {0, {}}},
        {"G", {1, {20}}},     {"H", {0, {}}},       {"I", {1, {20}}}, {"M", {2, {1, 20}}},
        {"N", {2, {1, 20}}},  {"O", {2, {40, 30}}}, {"P", {2, {20, 40}}}, {"Q", {1, {40}}},
        {"R", {1, {20}}},
    };
    const auto it = layout.find(letter);
    return it == layout.end() ? nullptr : &it->second;
}

bool IsClientCode(const std::string& f) {
    return f == "$" || f == "*" || (f.size() == 1 && PlainLayout(f) != nullptr) || f == "B" || f == "O" || f == "$e";
}

// Hundredths as the client's money format writes them: always two decimals.
std::string TwoDecimals(std::int64_t cents) {
    const std::int64_t v = cents < 0 ? -cents : cents;
    const std::string rest = std::to_string(v % 100);
    return (cents < 0 ? "-" : "") + std::to_string(v / 100) + "." + (rest.size() < 2 ? "0" : "") + rest;
}

bool IsStake(const std::string& s) {
    return !s.empty() && s.size() <= 10 &&
           std::all_of(s.begin(), s.end(), [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
}

// The work a message makes the hub do, in units of a ping: the lobby of a game, a player's figures and
// the passwords (hashed on a worker, but a check) cost more than a game move.
int MessageCost(const std::vector<std::string>& f, std::size_t at) {
    const std::string& c = f[at];
    if (c == "E" || c == "A" || c == "I" || c == "S") return 20;
    if (c == "Z" || c == "U" || c == "V" || c == "B" || c == "O" || c == "P" || c == "N") return 5;
    if (c == "*" && at + 1 < f.size()) {
        const std::string& l = f[at + 1];
        if (l == "R" || l == "Q" || l == "O" || l == "P") return 20; // purchases
        if (l == "B" || l == "N" || l == "M" || l == "F" || l == "H") return 5;
        return 2;
    }
    if (c == "K") return 2;
    return 1;
}

// Messages that do nothing but answer or log: they neither make nor excuse useless input.
bool IsIdleCode(const std::string& code) {
    return code == "J" || code == "Y" || code == "L";
}

template <class C, class T>
void Erase(C& v, const T& x) {
    v.erase(std::remove(v.begin(), v.end(), x), v.end());
}

} // namespace

Hub::Hub(Accounts& accounts, const Clock& clock, Transport& transport, HubOptions options, Hasher* hasher,
         AccountWriter* writer)
    : m_accounts(accounts), m_clock(clock), m_transport(transport), m_opt(options), m_hasher(hasher),
      m_writer(writer) {
    for (const std::string& name : m_accounts.NamesStartingWith("guest"))
        m_guestLike.insert(Lower(name));
    KeepTablesOpen();
}

int Hub::TableCount() const {
    int n = 0;
    for (const auto& [id, t] : m_tables)
        n += !t.kept || std::any_of(t.seat.begin(), t.seat.end(), [](int p) { return p != 0; });
    return n;
}

int Hub::SessionCount() const {
    return m_open;
}

bool Hub::IsLoggedIn(int session) const {
    const auto it = m_sessions.find(session);
    return it != m_sessions.end() && !it->second.closed && it->second.loggedIn;
}

Hub::Session* Hub::Get(int id) {
    const auto it = m_sessions.find(id);
    return it == m_sessions.end() || it->second.closed ? nullptr : &it->second;
}

int Hub::Connect(const std::string& address) {
    const std::int64_t now = m_clock.NowMs();
    if (m_connects.size() > 100000) Expire();
    TokenBucket& connects = m_connects.try_emplace(address, m_opt.connectsPerSecond, now).first->second;
    if (!connects.Take(1, now)) {
        Log(address, "refused", "refused " + address + ": more than " + std::to_string(m_opt.connectsPerSecond) +
                                    " new connections a second");
        return -1;
    }
    if (const auto it = m_perAddress.find(address); it != m_perAddress.end() && it->second >= m_opt.maxPerAddress) {
        Log(address, "refused",
            "refused " + address + ": " + std::to_string(it->second) + " connections from it already");
        return -1;
    }
    if (SessionCount() >= m_opt.maxClients && !MakeRoom()) {
        Log(address, "refused", "refused " + address + ": " + std::to_string(m_opt.maxClients) + " clients already");
        return -1;
    }
    ++m_perAddress[address];
    Log(address, "connection", "connection from " + address);
    Session s;
    s.id = ++m_nextSession;
    s.address = address;
    s.chat = RateWindow(m_opt.chatLines, m_opt.chatWindowMs);
    s.budget = TokenBucket(m_opt.connectionBudget, now);
    s.reports = TokenBucket(m_opt.reportsPerSecond, now);
    const int id = s.id;
    Session& added = m_sessions.emplace(id, std::move(s)).first->second;
    ++m_open;
    m_silent.insert(id);
    m_unlogged.insert(id);
    SetDeadline(added, m_opt.loginDeadlineMs);
    return id;
}

void Hub::SetDeadline(Session& s, std::int64_t ms) {
    if (s.deadline != 0) {
        const auto [from, to] = m_deadlines.equal_range(s.deadline);
        for (auto it = from; it != to; ++it)
            if (it->second == s.id) {
                m_deadlines.erase(it);
                break;
            }
    }
    s.deadline = 0;
    if (ms < 0) return;
    s.deadline = m_clock.NowMs() + ms;
    m_deadlines.emplace(s.deadline, s.id);
    m_transport.WakeIn(ms);
}

// Those that have sent nothing whole go first: a flood of silent connections cannot keep a login out.
bool Hub::MakeRoom() {
    int victim = m_silent.empty() ? 0 : *m_silent.begin();
    int looked = 0;
    for (auto it = m_unlogged.begin(); victim == 0 && it != m_unlogged.end() && looked < 64; ++it, ++looked)
        if (const Session* p = Get(*it); p && !p->busy) victim = *it;
    Session* p = victim ? Get(victim) : nullptr;
    if (!p) return false;
    ++m_depth;
    Drop(*p, "its place taken by a new connection (" + std::to_string(m_opt.maxClients) + " clients, not logged in)",
         true);
    --m_depth;
    Reap();
    return true;
}

void Hub::Receive(int id, const char* data, std::size_t n) {
    Session* s = Get(id);
    if (!s) return;
    ++m_depth;
    const int cut = s->in.AppendCutting(data, n, m_opt.maxFieldBytes);
    if (cut > 0) Note(*s, "long", std::to_string(cut) + " field(s) longer than " + std::to_string(m_opt.maxFieldBytes) +
                                      " bytes from " + s->address + ": their messages are dropped", false);
    if (s->in.UnfinishedBytes() > m_opt.maxBufferedBytes)
        Drop(*s, "a field of more than " + std::to_string(m_opt.maxBufferedBytes) + " bytes", true);
    else
        Process(*s);
    --m_depth;
    Reap();
}

void Hub::Disconnected(int id) {
    ++m_depth;
    if (Session* s = Get(id)) Drop(*s, "disconnected", false);
    --m_depth;
    Reap();
}

void Hub::Reap() {
    if (m_depth > 0) return;
    for (const int id : m_dead) m_sessions.erase(id);
    m_dead.clear();
    FeedIfDue(m_polling);
}

void Hub::Note(Session& s, const std::string& kind, const std::string& line, bool useless) {
    if (useless) s.wasUseless = true;
    // A registered user's lines apart from the rest of his address (guests get a new name each time).
    Log(s.address, s.loggedIn && !s.guest ? kind + '\n' + Lower(s.name) : kind, line);
}

void Hub::Log(const std::string& address, const std::string& kind, const std::string& line) {
    const std::int64_t now = m_clock.NowMs();
    if (m_logs.size() > 100000) Expire();
    LogWindow& w = m_logs[address + '\n' + kind];
    if (w.since != 0 && now - w.since < m_opt.logEveryMs) {
        // The count goes out with the next line of the kind, or when the hub looks again.
        if (++w.suppressed == 1) m_transport.WakeIn(m_opt.logEveryMs + 1000);
        return;
    }
    const int suppressed = std::exchange(w.suppressed, 0);
    w.since = now == 0 ? 1 : now;
    const std::string reason = kind.substr(0, kind.find('\n'));
    if (suppressed > 0)
        LogKind(reason, std::to_string(suppressed) + " more like it from " + address + " not logged",
                suppressed);
    LogKind(reason, line, 1);
}

// Lines of one reason from all addresses together, at most `logLines` in `logEveryMs`; the rest are
// counted, and the count is said once when the time is over. `lines`: what the line stands for.
void Hub::LogKind(const std::string& reason, const std::string& line, int lines) {
    const std::int64_t now = m_clock.NowMs();
    LogWindow& w = m_kindLogs[reason];
    if (w.since == 0 || now - w.since >= m_opt.logEveryMs) {
        EndKindWindow(reason, w);
        w.since = now == 0 ? 1 : now;
        w.lines = 0;
    }
    if (w.lines >= m_opt.logLines) {
        if (w.suppressed == 0) m_transport.WakeIn(m_opt.logEveryMs + 1000);
        w.suppressed += lines;
        return;
    }
    ++w.lines;
    LogHub(line);
}

void Hub::EndKindWindow(const std::string& reason, LogWindow& w) {
    if (w.suppressed > 0)
        LogHub(std::to_string(w.suppressed) + " more lines of \"" + reason +
               "\" from all addresses not logged");
    w.suppressed = 0;
}

void Hub::Drop(Session& s, const std::string& why, bool closeSocket) {
    if (s.closed) return;
    std::string kind = "closed ";
    for (const char c : why.substr(0, 40))
        if (c < '0' || c > '9') kind += c;
    Log(s.address, kind, "closed " + s.address + (s.name.empty() ? "" : " (" + s.name + ")") + ": " + why);
    LeaveTable(s, false);
    if (s.loggedIn) {
        const auto it = m_online.find(Lower(s.name));
        if (it != m_online.end() && it->second == s.id) m_online.erase(it);
    }
    m_silent.erase(s.id);
    m_unlogged.erase(s.id);
    SetDeadline(s, -1);
    s.closed = true;
    --m_open;
    s.cancel->store(true); // its password check, if still queued, is not done
    if (s.busy && s.login.size() > 1) EndCheck(s, Lower(s.login[1]), false);
    for (auto* map : {&m_delayed, &m_resume, &m_notices})
        for (auto it = map->begin(); it != map->end();)
            it = it->second == s.id ? map->erase(it) : std::next(it);
    if (--m_perAddress[s.address] <= 0) m_perAddress.erase(s.address);
    m_dead.push_back(s.id);
    if (closeSocket) m_transport.Close(s.id);
}

bool Hub::Send(int id, const Message& m) {
    Session* s = Get(id);
    return s && Send(*s, m);
}

bool Hub::Send(Session& s, const Message& m) {
    if (s.closed) return false;
    const RelayRule* rule = nullptr;
    RelayRule layout;
    if (!m.empty() && m[0] == "$" && m.size() >= 2 && m[1].size() == 1)
        if (const GameInfo* g = GameOf(s)) {
            const Table* t = TableOf(s);
            rule = ReadLayout(*g, m[1][0], t ? t->seats : 0, layout);
        }
    // A user waiting for the host's answer hears it and what the host sends him before he sits.
    const bool atTable = AtTable(s) || (s.role == Role::Pending && s.table != 0);
    const std::string why = CheckOutgoing(m, rule, atTable);
    if (!why.empty()) {
        ++m_refused;
        Note(s, "unsent", "not sent to " + s.address + ": " + Printable(Encode(m)) + " (" + why + ")", false);
        return false;
    }
    m_transport.Write(s.id, Encode(m));
    // A refused login or a registration's answer: the person may try again on this connection.
    if (!s.loggedIn && !m.empty() && (m[0] == "B" || m[0] == "M")) SetDeadline(s, m_opt.loginRetryMs);
    return true;
}

// ---- framing -----------------------------------------------------------------------------------------

int Hub::Needed(Session& s, std::size_t avail, std::string* why, bool* glued) {
    const auto& f = s.in.Fields();
    const std::string& code = f[s.head];
    // A field over its length drops the message (`why`), not the connection.
    auto check = [&](const InLayout& layout, std::size_t first) -> int {
        const std::size_t total = first + static_cast<std::size_t>(layout.fields);
        if (avail < total) return 0;
        // Only the layout's own fields: a shorter layout (a poker join) must not read the next message.
        for (std::size_t i = 0; i < layout.maxLen.size() && i < static_cast<std::size_t>(layout.fields); ++i)
            if (f[s.head + first + i].size() > static_cast<std::size_t>(layout.maxLen[i])) {
                *why = "field " + std::to_string(first + i) + " of \"" + Printable(code, 8) + "\" is too long";
                break;
            }
        return static_cast<int>(total);
    };
    if (code == "$") {
        if (avail < 2) return 0;
        const std::string& letter = f[s.head + 1];
        const GameInfo* g = GameOf(s);
        const RelayRule* rule = g && letter.size() == 1 ? g->Find(letter[0]) : nullptr;
        if (!rule) return -2;
        std::size_t total = 2 + rule->maxLen.size();
        // Its empty field, unless what stands there begins the next message.
        if (rule->emptyField && (avail <= total || !IsClientCode(f[s.head + total]))) ++total;
        return avail < total ? 0 : static_cast<int>(total);
    }
    if (code.size() >= 2 && code[0] == '$') {
        // "$cab": the letter glued to its "$", and the first field to the letter.
        const GameInfo* g = GameOf(s);
        const RelayRule* rule = g ? g->Find(code[1]) : nullptr;
        if (rule && rule->glued && !rule->maxLen.empty()) {
            *glued = true;
            const std::size_t total = 1 + rule->maxLen.size() - (code.size() > 2 ? 1 : 0);
            return avail < total ? 0 : static_cast<int>(total);
        }
    }
    if (code == "*") {
        if (avail < 2) return 0;
        const InLayout* layout = StarLayout(f[s.head + 1]);
        if (!layout) {
            *why = "unknown star code \"" + Printable(f[s.head + 1], 8) + "\"";
            return -1;
        }
        return check(*layout, 2);
    }
    if (code == "B") {
        if (avail < 2) return 0;
        const GameInfo* g = FindGame(f[s.head + 1], m_opt.testGames);
        const int n = !g || g->kind == GameKind::Seats ? 5 : 6;
        return check(InLayout{n, std::vector<int>(static_cast<std::size_t>(n), 40)}, 1);
    }
    if (code == "O") {
        // Hold'em and Omaha tables are joined without the fifth "0"; no code begins with "0".
        if (avail < 4) return 0;
        int n = 4;
        if (const Table* t = FindTable(f[s.head + 1])) {
            n = t->game->joinWithoutFifth ? 3 : 4;
        } else {
            if (avail < 5) return 0;
            n = f[s.head + 4] == "0" ? 4 : 3;
        }
        return check(InLayout{n, {20, 20, 2, 2}}, 1);
    }
    const InLayout* layout = PlainLayout(code);
    if (!layout) {
        *why = "unknown code \"" + Printable(code, 8) + "\"";
        return -1;
    }
    return check(*layout, 1);
}

void Hub::Process(Session& s) {
    auto& f = s.in.Fields();
    while (!s.closed && !s.busy && s.head < f.size()) {
        if (s.skipping) {
            if (IsClientCode(f[s.head])) {
                s.skipping = false;
            } else {
                if (++s.skipped > 64) {
                    Drop(s, "64 fields of no message", true);
                    return;
                }
                ++s.head;
                continue;
            }
        }
        std::string why;
        bool glued = false;
        const int need = Needed(s, f.size() - s.head, &why, &glued);
        if (need == 0) break;
        if (!s.spoke) {
            s.spoke = true;
            m_silent.erase(s.id);
        }
        // Reports within their own allowance cost nothing; beyond it they cost as any input.
        const bool report = need > 0 && why.empty() && f[s.head] == "Y";
        const std::int64_t now = m_clock.NowMs();
        s.reportFree = report && s.reports.WaitMs(1, now) == 0;
        const int cost = s.reportFree ? 0 : report ? 1 : need > 0 && why.empty() ? MessageCost(f, s.head) : 1;
        const bool idle = IsIdleCode(f[s.head]);
        if (!Afford(s, cost)) return SyncPause(s);
        if (s.reportFree) s.reports.Take(1, now);
        s.wasUseless = false;
        if (need == -2) {
            // A game letter nobody knows: its fields cannot be counted, so they are passed over.
            Note(s, "letter", "dropped from " + s.address + ": game letter \"" + Printable(f[s.head + 1], 8) +
                                  "\" unknown here");
            s.head += 2;
            s.skipping = true;
            s.skipped = 0;
        } else if (need < 0) {
            Drop(s, "malformed: " + why, true);
            return;
        } else {
            Message m(f.begin() + static_cast<std::ptrdiff_t>(s.head),
                      f.begin() + static_cast<std::ptrdiff_t>(s.head) + need);
            if (glued) {
                const std::string code = m[0];
                m[0] = "$";
                m.insert(m.begin() + 1, code.substr(1, 1));
                if (code.size() > 2) m.insert(m.begin() + 2, code.substr(2));
            }
            s.head += static_cast<std::size_t>(need);
            const int sender = std::exchange(m_sender, s.id);
            if (!why.empty()) Refuse(s, m, why);
            else Handle(s, m);
            m_sender = sender;
        }
        if (s.closed) return;
        // A run of useless messages: only a message that did something ends it, not a ping, a report
        // or a deal's progress between them.
        if (s.wasUseless) ++s.useless;
        else if (!idle) s.useless = 0;
        if (s.useless >= m_opt.uselessRun) {
            Drop(s, std::to_string(s.useless) + " useless messages in a row (pings and reports between them do not count)",
                 true);
            return;
        }
    }
    if (s.closed) return;
    if (s.head == f.size()) {
        f.clear();
        s.head = 0;
    } else if (s.head > 256) {
        f.erase(f.begin(), f.begin() + static_cast<std::ptrdiff_t>(s.head));
        s.head = 0;
    }
    std::size_t buffered = s.in.PartialBytes();
    for (std::size_t i = s.head; i < f.size(); ++i) buffered += f[i].size() + 1;
    if (buffered > m_opt.maxBufferedBytes) {
        Drop(s, std::to_string(buffered) + " bytes buffered without a whole message", true);
        return;
    }
    if (!s.busy && !s.waiting && s.head == f.size()) s.overSince = 0;
    SyncPause(s);
}

bool Hub::Afford(Session& s, int cost) {
    const std::int64_t now = m_clock.NowMs();
    if (m_addressBudget.size() > 100000) Expire();
    TokenBucket& address = m_addressBudget.try_emplace(s.address, m_opt.addressBudget, now).first->second;
    const std::int64_t wait = std::max(s.budget.WaitMs(cost, now), address.WaitMs(cost, now));
    if (wait == 0) {
        s.budget.Take(cost, now);
        address.Take(cost, now);
        return true;
    }
    if (s.overSince == 0) {
        s.overSince = now;
    } else if (now - s.overSince >= m_opt.overBudgetMs) {
        Drop(s, "over its budget for " + std::to_string(now - s.overSince) + " ms", true);
        return false;
    }
    s.waiting = true;
    m_resume.emplace(now + wait, s.id);
    m_transport.WakeIn(wait);
    return false;
}

void Hub::SyncPause(Session& s) {
    const bool want = !s.closed && (s.busy || s.waiting);
    if (s.closed || want == s.paused) return;
    s.paused = want;
    m_transport.Pause(s.id, want);
}

// A message with a field over its length: a login or a registration still gets its refusal.
void Hub::Refuse(Session& s, const Message& m, const std::string& why) {
    Note(s, "long", "dropped from " + s.address + ": " + why);
    if ((m[0] == "A" || m[0] == "N") && s.loggedIn) {
        // A second login is refused whatever its fields, as every second login is.
        Send(s, {"B"});
    } else if (m[0] == "A") {
        Failed(s.address, "");
        Send(s, {"B"});
    } else if (m[0] == "N") {
        // A guest login with fields no client sends: refused, not left unanswered.
        Send(s, {"B"});
    } else if (m[0] == "I") {
        Send(s, {"M", "2"});
    }
}

// ---- dispatch ----------------------------------------------------------------------------------------

void Hub::Handle(Session& s, const Message& m) {
    const std::string& c = m[0];
    if (c == "A") return OnLogin(s, m);
    if (c == "N") return OnGuest(s, m);
    if (c == "I") return OnRegister(s, m);
    if (c == "J") {
        if (IsNumber(m[1], 20)) Send(s, {"H", m[1]});
        return;
    }
    if (c == "D") return Drop(s, "left the server", true);
    if (c == "Y") {
        // Beyond the allowance dropped unlogged: a flood of them is closed by the budget, not logged.
        if (s.reportFree)
            Note(s, "Y", "report from " + s.address + " (" + s.name + "): " + Printable(m[1], 300), false);
        return;
    }
    if (!s.loggedIn) {
        Note(s, "login", "dropped \"" + c + "\" from " + s.address + ": not logged in");
        return;
    }
    if (c == "$") return OnGame(s, m);
    if (c == "$e") return OnStack(s, m[1]);
    if (c == "*") return HandleStar(s, m);
    if (c == "S") return OnPassword(s, m);
    if (c == "K") return OnChat(s, m);
    if (c == "E") return OnLobbyGame(s, m[1]);
    if (c == "V") {
        if (!FindGame(m[1], m_opt.testGames) || !FindRoom(m[2])) {
            Note(s, "V", "dropped \"V\" from " + s.name + ": no such game or room", false);
            return;
        }
        s.lobbyGame = m[1];
        s.lobbyRoom = m[2];
        // Changes waiting for the next feed: it brings him those that come after his list.
        const auto pending = m_feed.find({m[1], m[2]});
        const bool between = pending != m_feed.end() && !pending->second.rows.empty();
        s.feedHeld = {};
        s.feedWindow = between ? m_feedWindow : 0;
        s.feedSeq = m_feedSeq;
        const RoomList& list = ListOf(m[1], m[2]);
        if (!list.bytes.empty()) m_transport.Write(s.id, list.bytes);
        if (between) s.feedHeld.insert(list.hosts.begin(), list.hosts.end());
        // Beside the request's own cost, what its answer sends: a long list costs its length.
        Charge(s, static_cast<int>(list.bytes.size() / kListBytesPerUnit));
        return;
    }
    if (c == "U") {
        const Table* t = FindTable(m[1]);
        if (!t) {
            if (!m[1].empty()) Send(s, {"E", m[1]});
            return;
        }
        std::string line;
        for (int i = 1; i <= t->seats; ++i)
            if (const Session* p = t->seat[static_cast<std::size_t>(i)] ? Get(t->seat[static_cast<std::size_t>(i)]) : nullptr)
                line += (line.empty() ? "" : " ") + p->name;
        for (const int id : t->members)
            if (const Session* p = Get(id)) line += " " + p->name;
        Send(s, {"W", line});
        return;
    }
    if (c == "Z") {
        const std::string name = KnownName(m[1]);
        if (!name.empty()) Send(s, Figures(name, ContextGame(s)));
        return;
    }
    if (c == "B") return OnCreate(s, m);
    if (c == "O") return OnJoin(s, m);
    if (c == "P") return OnWatch(s, m);
    if (c == "F") return OnCloseSeats(s);
    if (c == "C") return OnSeat(s, m);
    if (c == "G") return OnStart(s);
    // "L" (deal progress) needs nothing from this server; "X" (a score line) and "R" (ready for
    // the next deal) tell the host of a game that waits for them.
    if (c == "R" || c == "X") return OnDealEnd(s, c == "R", m);
    if (c == "M") {
        // A player's yes to the next game: the host starts it once every seat is ready.
        const Table* t = TableOf(s);
        const char letter = t ? t->game->events.nextGame : 0;
        Session* host =
            letter && s.role == Role::Player ? Get(t->seat[static_cast<std::size_t>(t->hostSeat)]) : nullptr;
        if (!host) return Note(s, "M", "\"M\" of " + s.name + " dropped: no player at a table that reads it");
        SendEvent(*host, letter, {std::to_string(ToReceiverSeat(t->hostSeat, s.seat, t->seats))});
    }
}

void Hub::HandleStar(Session& s, const Message& m) {
    const std::string& l = m[1];
    if (l == "F" || l == "H") {
        if (s.table) {
            LeaveTable(s, true);
        } else if (s.owedLobby) {
            s.owedLobby = false;
            Send(s, {"A"});
        }
        return;
    }
    if (l == "B") {
        const std::string name = KnownName(m[2]);
        if (!name.empty()) Send(s, Record(name, ContextGame(s)));
        return;
    }
    if (l == "M") return OnList(s, m, Accounts::List::Ignore);
    if (l == "N") return OnList(s, m, Accounts::List::Friends);
    if (l == "E" || l == "I") return OnTableOption(s, l, m[2]);
    if (l == "A") {
        // A pause; the name is the login's, whatever was typed.
        if (const Table* t = TableOf(s); t && (s.role == Role::Host || s.role == Role::Player))
            ToTable(*t, {"*", "C", s.name}, s.id);
        return;
    }
    if (l == "G") {
        const Table* t = TableOf(s);
        Session* w = Online(m[2]);
        if (TypeOf(s.name) != Account::Vip) {
            LogHub("invitation of " + s.name + " dropped: only VIP users invite watchers");
            return;
        }
        if (t && (s.role == Role::Host || s.role == Role::Player) && w && w->table == t->id &&
            w->role == Role::Watcher)
            Send(*w, {"*", "K", s.name, t->host});
        return;
    }
    if (l == "R") return OnBuyVip(s, m);
    if (l == "Q") return OnDeleteResults(s, m);
    if (l == "O") return OnRestart(s, m);
    if (l == "P") return OnPaidKick(s, m);
}

// ---- accounts ----------------------------------------------------------------------------------------

RateWindow& Hub::Window(std::unordered_map<std::string, RateWindow>& map, const std::string& address, int max,
                        std::int64_t windowMs) {
    if (map.size() > 10000)
        for (auto it = map.begin(); it != map.end();)
            it = it->second.Empty(m_clock.NowMs()) ? map.erase(it) : std::next(it);
    return map.try_emplace(address, max, windowMs).first->second;
}

void Hub::OnLogin(Session& s, const Message& m) {
    if (s.loggedIn) {
        // One login a connection; a client that logged in (as a guest, say) reconnects for another.
        Note(s, "A", "refused a second login on the connection of " + s.name, false);
        Send(s, {"B"});
        return;
    }
    const std::int64_t now = m_clock.NowMs();
    const std::string account = Lower(m[1]);
    if (!NameProblem(m[1]).empty() || m[2].size() > 16) {
        Failed(s.address, "");
        Note(s, "A", "failed login from " + s.address + " as \"" + Printable(m[1], 20) + "\"", false);
        Send(s, {"B"});
        return;
    }
    // Per account only together with the address: guesses from elsewhere never use up the owner's.
    if (!Window(m_logins, s.address, m_opt.loginsPerAddress, m_opt.loginWindowMs).Allow(now) ||
        !Window(m_accountLogins, account + '\n' + s.address, m_opt.loginsPerAccount, m_opt.loginWindowMs).Allow(now)) {
        Note(s, "A", "refused a login from " + s.address + " as " + m[1] + ": too many logins", false);
        Send(s, {"B"});
        return;
    }
    // The session's later input waits for this answer; wrong passwords before slow the check down.
    s.busy = true;
    s.login = m;
    s.toldBusy = false;
    // The address's own delays first; the account's wait among the checks of its other addresses.
    const std::int64_t at = ReadyAt(s.address, account, false);
    if (at > now) return Delay(s, at);
    CheckLogin(s, false);
}

// A login waits for the delay before its check; one that waits long is told the server is busy.
void Hub::Delay(Session& s, std::int64_t at) {
    const std::int64_t now = m_clock.NowMs();
    m_delayed.emplace(std::max(at, now), s.id);
    m_transport.WakeIn(std::max<std::int64_t>(0, at - now));
    if (!s.delayed) {
        s.delayed = true;
        m_notices.emplace(now + m_opt.busyNoticeMs, s.id);
        m_transport.WakeIn(m_opt.busyNoticeMs);
    }
}

// `resume`: called from outside the session's input, which goes on after the answer.
void Hub::CheckLogin(Session& s, bool resume) {
    s.delayed = false;
    const std::string account = Lower(s.login[1]);
    if (s.checking.empty() && !KnownAddress(account, s.address)) {
        if (!MayCheck(account) || m_checkQueue.count(account) != 0) {
            WaitForAccount(s, account);
            return OpenGate(account); // it may begin beside those before it
        }
        ++m_checks[account];
        s.checking = account;
        s.checkStarted = m_clock.NowMs();
    }
    RunCheck(s, resume);
}

void Hub::RunCheck(Session& s, bool resume) {
    std::string hash;
    const std::string name = m_accounts.StoredHash(s.login[1], &hash);
    s.busy = false; // Hash sets it again
    Hash(s, [hash, password = s.login[2]] { return Accounts::Matches(hash, password); },
         [this, name](Session& p, bool right) { LoginChecked(p, name, right); });
    if (resume && !s.busy && !s.closed) Process(s);
}

void Hub::Hash(Session& s, std::function<bool()> work, std::function<void(Session&, bool)> done) {
    if (!m_hasher) {
        done(s, work());
        return;
    }
    s.busy = true;
    if (s.login.empty()) s.toldBusy = false; // a login is told once, whatever it waited for
    m_hashes.push_back({s.id, std::move(work), std::move(done)});
    PumpHashes();
    // The workers' queue is full: it waits here in turn, and is told if that lasts.
    if (!m_hashes.empty() && m_hashes.back().session == s.id) {
        s.hashSince = m_clock.NowMs();
        m_notices.emplace(s.hashSince + m_opt.busyNoticeMs, s.id);
        m_transport.WakeIn(m_opt.busyNoticeMs);
    }
}

void Hub::Store(Session& s, std::function<void(Accounts&)> work, std::function<void(Session&)> done) {
    if (!m_writer) {
        work(m_accounts);
        done(s);
        return;
    }
    s.busy = true;
    const int id = s.id;
    m_writer->Submit(std::move(work), [this, id, done = std::move(done)] {
        ++m_depth;
        m_accounts.ClearCache(); // what this connection read before the commit
        if (Session* p = Get(id); p && p->busy) {
            p->busy = false;
            done(*p);
            if (!p->closed && !p->busy) Process(*p);
        }
        --m_depth;
        Reap();
    });
}

void Hub::Persist(std::function<void(Accounts&)> work, std::function<void()> done) {
    if (!m_writer) {
        work(m_accounts);
        done();
        return;
    }
    m_writer->Submit(std::move(work), [this, done = std::move(done)] {
        ++m_depth;
        m_accounts.ClearCache();
        done();
        --m_depth;
        Reap();
    });
}

void Hub::CountGame(const std::string& name, const std::string& game) {
    Persist([name, game](Accounts& a) { a.CountTournamentGame(name, game); },
            [this, name] { TournamentChanged(name); });
}

void Hub::PumpHashes() {
    while (!m_hashes.empty()) {
        HashJob& job = m_hashes.front();
        Session* s = Get(job.session);
        if (!s || !s->busy) {
            m_hashes.pop_front();
            continue;
        }
        const int id = job.session;
        auto finished = [this, id, done = job.done](bool result) {
            ++m_depth;
            if (Session* p = Get(id); p && p->busy) {
                p->busy = false;
                p->hashSince = 0;
                done(*p, result);
                if (!p->closed && !p->busy) Process(*p);
            }
            PumpHashes();
            --m_depth;
            Reap();
        };
        if (!m_hasher->Submit(job.work, finished, s->cancel)) return; // its turn comes with the next free worker
        m_hashes.pop_front();
    }
}

void Hub::EndCheck(Session& s, const std::string& account, bool direct) {
    if (!s.checking.empty()) {
        if (const auto it = m_checks.find(s.checking); it != m_checks.end() && --it->second <= 0)
            m_checks.erase(it);
        s.checking.clear();
    }
    if (s.queuedCheck) {
        s.queuedCheck = false;
        if (const auto it = m_checkQueue.find(account); it != m_checkQueue.end()) {
            Erase(it->second, s.id);
            if (it->second.empty()) {
                m_checkQueue.erase(it);
                DropGate(account); // nobody waits for it now
            }
        }
    }
    if (direct)
        OpenGate(account);
    else if (m_checkQueue.count(account) != 0)
        LookAtGate(account, m_clock.NowMs());
}

std::int64_t Hub::AccountReadyAt(const std::string& account) {
    Expire();
    const auto it = m_failedAccount.find(account);
    return it == m_failedAccount.end() ? 0 : it->second.last + DelayFor(it->second, m_opt.freeAccountFailures);
}

// Within the free failures as many at once as they leave; past them one round at a time, each
// after the delay the last round's failures made.
bool Hub::MayCheck(const std::string& account) {
    if (AccountReadyAt(account) > m_clock.NowMs()) return false;
    const auto held = m_checks.find(account);
    const int running = held == m_checks.end() ? 0 : held->second;
    const auto failed = m_failedAccount.find(account);
    const int failures = failed == m_failedAccount.end() ? 0 : failed->second.count;
    return running == 0 || failures + running <= m_opt.freeAccountFailures;
}

void Hub::WaitForAccount(Session& s, const std::string& account) {
    std::deque<int>& waiting = m_checkQueue[account];
    if (waiting.size() >= static_cast<std::size_t>(std::max(1, m_opt.accountWaiting))) {
        // The latest are checked, the owner's among them: the oldest gives its place up unchecked.
        Session* oldest = Get(waiting.front());
        waiting.pop_front();
        if (oldest) {
            oldest->queuedCheck = false;
            const Message login = std::exchange(oldest->login, {});
            oldest->busy = false;
            Note(*oldest, "A", "failed login from " + oldest->address + " as \"" + Printable(login[1], 20) +
                                   "\": more than " + std::to_string(m_opt.accountWaiting) + " wait for the account",
                 false);
            Send(*oldest, {"B"});
            // Its later input goes on from the timer, not in the middle of this login.
            oldest->waiting = true;
            m_resume.emplace(m_clock.NowMs(), oldest->id);
            m_transport.WakeIn(0);
        }
    }
    waiting.push_back(s.id);
    s.queuedCheck = true;
    m_notices.emplace(m_clock.NowMs() + m_opt.busyNoticeMs, s.id);
    m_transport.WakeIn(m_opt.busyNoticeMs);
}

// One look at a time per account, the earliest: it looks again when that is too early.
void Hub::LookAtGate(const std::string& account, std::int64_t at) {
    const std::int64_t now = m_clock.NowMs();
    at = std::max(at, now);
    if (const auto it = m_gateAt.find(account); it != m_gateAt.end()) {
        if (it->second <= at) return;
        DropGate(account);
    }
    m_gateAt[account] = at;
    m_gates.emplace(at, account);
    m_transport.WakeIn(at - now);
}

void Hub::DropGate(const std::string& account) {
    const auto it = m_gateAt.find(account);
    if (it == m_gateAt.end()) return;
    const auto [from, to] = m_gates.equal_range(it->second);
    for (auto g = from; g != to; ++g)
        if (g->second == account) {
            m_gates.erase(g);
            break;
        }
    m_gateAt.erase(it);
}

void Hub::OpenGate(const std::string& account) {
    const auto queue = m_checkQueue.find(account);
    if (queue == m_checkQueue.end()) return;
    if (!MayCheck(account)) {
        // A check under way opens it again when it ends.
        if (const std::int64_t at = AccountReadyAt(account); at > m_clock.NowMs()) LookAtGate(account, at);
        return;
    }
    const auto held = m_checks.find(account);
    const auto failed = m_failedAccount.find(account);
    // Past the free failures every check waiting begins now, paced by the workers alone.
    const bool round = (held == m_checks.end() || held->second == 0) && failed != m_failedAccount.end() &&
                       failed->second.count > m_opt.freeAccountFailures;
    const std::int64_t now = m_clock.NowMs();
    std::vector<int> starting;
    std::deque<int>& waiting = queue->second;
    while (!waiting.empty() && (round || MayCheck(account))) {
        Session* p = Get(waiting.front());
        waiting.pop_front();
        if (!p) continue;
        p->queuedCheck = false;
        ++m_checks[account];
        p->checking = account;
        p->checkStarted = now;
        starting.push_back(p->id);
    }
    if (waiting.empty()) {
        m_checkQueue.erase(queue);
        DropGate(account);
    }
    for (const int id : starting)
        if (Session* p = Get(id); p && p->busy && p->checking == account) RunCheck(*p, id != m_sender);
}

void Hub::LoginChecked(Session& s, const std::string& name, bool right) {
    const Message m = std::exchange(s.login, {});
    const std::string account = Lower(m[1]);
    if (!right || name.empty()) Failed(s.address, account, s.checking.empty() ? -1 : s.checkStarted);
    EndCheck(s, account, true);
    if (!right || name.empty()) {
        Note(s, "A", "failed login from " + s.address + " as \"" + Printable(m[1], 20) + "\"", false);
        Send(s, {"B"});
        return;
    }
    m_failedPair.erase(account + '\n' + s.address);
    std::vector<std::string>& known = m_known[account];
    Erase(known, s.address);
    known.push_back(s.address);
    if (known.size() > static_cast<std::size_t>(std::max(1, m_opt.knownAddresses))) known.erase(known.begin());
    if (m_known.size() > 200000) m_known.erase(m_known.begin());
    if (Session* other = Online(name)) {
        Send(*other, {"I"});
        Drop(*other, "logged in again from " + s.address, true);
    }
    if (IsValidLoginText(m[4]) && !m[4].empty() && m[4].size() <= 30) s.language = m[4];
    if (IsNumber(m[3], 10)) s.build = m[3];
    LoggedIn(s, name, false);
}

bool Hub::KnownAddress(const std::string& account, const std::string& address) const {
    const auto it = m_known.find(account);
    return it != m_known.end() && std::find(it->second.begin(), it->second.end(), address) != it->second.end();
}

std::int64_t Hub::DelayFor(const Failures& f, int free) const {
    if (f.count <= free) return 0;
    std::int64_t delay = m_opt.firstDelayMs;
    for (int i = free + 1; i < f.count && delay < m_opt.maxDelayMs; ++i) delay *= 2;
    return std::min(delay, m_opt.maxDelayMs);
}

std::int64_t Hub::ReadyAt(const std::string& address, const std::string& account, bool withAccount) {
    Expire();
    std::int64_t at = 0;
    if (const auto it = m_failedAddress.find(address); it != m_failedAddress.end())
        at = std::max(at, it->second.last + DelayFor(it->second, m_opt.freeAddressFailures));
    if (account.empty()) return at;
    if (const auto it = m_failedPair.find(account + '\n' + address); it != m_failedPair.end())
        at = std::max(at, it->second.last + DelayFor(it->second, m_opt.freeFailures));
    if (!withAccount || KnownAddress(account, address)) return at;
    return std::max(at, AccountReadyAt(account));
}

void Hub::Failed(const std::string& address, const std::string& account, std::int64_t started) {
    const std::int64_t now = m_clock.NowMs();
    auto count = [now](Failures& f) {
        ++f.count;
        f.last = now;
    };
    count(m_failedAddress[address]);
    if (account.empty()) return;
    count(m_failedPair[account + '\n' + address]);
    if (KnownAddress(account, address)) return;
    // A round of checks that waited for one delay makes one new delay, from its first failure.
    Failures& f = m_failedAccount[account];
    ++f.count;
    if (started < 0 || f.count == 1 || started > f.last) f.last = now;
}

void Hub::Expire() {
    const std::int64_t now = m_clock.NowMs();
    if (m_lastExpiry != 0 && now - m_lastExpiry < 1000) return;
    m_lastExpiry = now == 0 ? 1 : now;
    for (auto* map : {&m_failedAddress, &m_failedPair, &m_failedAccount})
        for (auto it = map->begin(); it != map->end();)
            it = now - it->second.last >= m_opt.failedWindowMs ? map->erase(it) : std::next(it);
    for (auto* map : {&m_logins, &m_accountLogins, &m_changes, &m_accountChanges, &m_registered})
        for (auto it = map->begin(); it != map->end();)
            it = it->second.Empty(now) ? map->erase(it) : std::next(it);
    for (auto* map : {&m_addressBudget, &m_connects})
        for (auto it = map->begin(); it != map->end();)
            it = it->second.Full(now) ? map->erase(it) : std::next(it);
    for (auto it = m_logs.begin(); it != m_logs.end();) {
        if (now - it->second.since < m_opt.logEveryMs) {
            ++it;
            continue;
        }
        if (it->second.suppressed > 0) {
            const std::size_t cut = it->first.find('\n');
            const std::string rest = it->first.substr(cut + 1);
            LogKind(rest.substr(0, rest.find('\n')),
                    std::to_string(it->second.suppressed) + " more like it from " + it->first.substr(0, cut) +
                        " not logged",
                    it->second.suppressed);
        }
        it = m_logs.erase(it);
    }
    for (auto it = m_kindLogs.begin(); it != m_kindLogs.end();) {
        if (now - it->second.since < m_opt.logEveryMs) {
            ++it;
            continue;
        }
        EndKindWindow(it->first, it->second);
        it = m_kindLogs.erase(it);
    }
}

void Hub::Poll() {
    const std::int64_t now = m_clock.NowMs();
    m_polling = true;
    Expire();
    ++m_depth;
    while (!m_delayed.empty() && m_delayed.begin()->first <= now) {
        const int id = m_delayed.begin()->second;
        m_delayed.erase(m_delayed.begin());
        Session* p = Get(id);
        if (!p || !p->busy || p->hashSince != 0) continue;
        // Other checks from the address may have made it wait longer meanwhile.
        if (const std::int64_t at = ReadyAt(p->address, Lower(p->login[1]), false); at > now) {
            Delay(*p, at);
            continue;
        }
        CheckLogin(*p, true);
    }
    while (!m_gates.empty() && m_gates.begin()->first <= now) {
        const std::string account = m_gates.begin()->second;
        m_gates.erase(m_gates.begin());
        m_gateAt.erase(account);
        OpenGate(account);
    }
    while (!m_deadlines.empty() && m_deadlines.begin()->first <= now) {
        const int id = m_deadlines.begin()->second;
        m_deadlines.erase(m_deadlines.begin());
        Session* p = Get(id);
        if (!p || p->loggedIn) continue;
        p->deadline = 0;
        // A login or registration under way: its answer gives it the time for the next.
        if (p->busy) continue;
        Drop(*p,
             p->spoke ? "not logged in in time" : "no whole message in " + std::to_string(m_opt.loginDeadlineMs) + " ms",
             true);
    }
    while (!m_resume.empty() && m_resume.begin()->first <= now) {
        const int id = m_resume.begin()->second;
        m_resume.erase(m_resume.begin());
        if (Session* p = Get(id); p && p->waiting) {
            p->waiting = false;
            Process(*p);
        }
    }
    while (!m_notices.empty() && m_notices.begin()->first <= now) {
        const int id = m_notices.begin()->second;
        m_notices.erase(m_notices.begin());
        // Told once; it keeps its place in the queue.
        if (Session* p = Get(id);
            p && p->busy && (p->hashSince != 0 || p->queuedCheck || p->delayed) && !p->toldBusy) {
            p->toldBusy = true;
            Send(*p, {"T", kServerBusy});
        }
    }
    PumpHashes();
    --m_depth;
    Reap();
    m_polling = false;
    std::int64_t next = -1;
    for (const auto* map : {&m_delayed, &m_resume, &m_notices, &m_deadlines})
        if (!map->empty() && (next < 0 || map->begin()->first < next)) next = map->begin()->first;
    if (!m_gates.empty() && (next < 0 || m_gates.begin()->first < next)) next = m_gates.begin()->first;
    if (!m_hashes.empty() && (next < 0 || now + 100 < next)) next = now + 100; // a check whose connection went frees a worker unannounced
    if (next >= 0) m_transport.WakeIn(std::max<std::int64_t>(0, next - now));
}

std::size_t Hub::Remembered() const {
    std::size_t known = 0;
    for (const auto& [account, addresses] : m_known) known += addresses.size();
    return m_perAddress.size() + m_online.size() + m_failedAddress.size() + m_failedPair.size() +
           m_failedAccount.size() + m_logins.size() + m_accountLogins.size() + m_changes.size() +
           m_accountChanges.size() + m_registered.size() + m_delayed.size() + m_resume.size() + m_notices.size() +
           m_hashes.size() + m_addressBudget.size() + m_connects.size() + m_logs.size() + known + m_sessions.size() +
           m_checkQueue.size() + m_gates.size() + m_gateAt.size() + m_deadlines.size() + m_silent.size() + m_unlogged.size();
}

void Hub::OnGuest(Session& s, const Message& m) {
    if (s.loggedIn) {
        Note(s, "N", "refused a second login on the connection of " + s.name, false);
        Send(s, {"B"});
        return;
    }
    std::string name;
    for (int tries = 0; tries < 100000 && name.empty(); ++tries) {
        m_nextGuest = m_nextGuest % 99999 + 1;
        const std::string candidate = "Guest" + std::to_string(m_nextGuest);
        if (!Online(candidate) && m_guestLike.count(Lower(candidate)) == 0) name = candidate;
    }
    if (name.empty()) {
        Send(s, {"B"});
        return;
    }
    if (IsValidLoginText(m[2]) && !m[2].empty() && m[2].size() <= 30) s.language = m[2];
    if (IsNumber(m[1], 10)) s.build = m[1];
    LoggedIn(s, name, true);
}

void Hub::LoggedIn(Session& s, const std::string& name, bool guest) {
    s.loggedIn = true;
    m_silent.erase(s.id);
    m_unlogged.erase(s.id);
    SetDeadline(s, -1);
    s.guest = guest;
    s.name = name;
    m_online[Lower(name)] = s.id;
    Log(s.address, "login", std::string(guest ? "guest " : "login ") + name + " from " + s.address);
    Send(s, {"R", Settings()});
    Send(s, {"A"});
    Send(s, {"P", name});
    Send(s, Record(name, ""));
    // A guest has no lists (his name is no account's).
    Send(s, {"*", "P", guest ? "-" : ListText(name, Accounts::List::Ignore)});
    Send(s, {"*", "Q", guest ? "-" : ListText(name, Accounts::List::Friends)});
    Send(s, {"N", std::to_string(m_online.size())});
    Send(s, {"Y", std::to_string(m_accounts.Count())});
    Send(s, {"L", std::to_string(VipMinutes(name))});
}

void Hub::OnRegister(Session& s, const Message& m) {
    if (s.loggedIn) {
        Send(s, {"M", "2"});
        return;
    }
    if (!Window(m_registered, s.address, m_opt.registrations, m_opt.failedWindowMs).Allow(m_clock.NowMs())) {
        Note(s, "I", "refused a registration from " + s.address + ": too many", false);
        Send(s, {"M", "2"});
        return;
    }
    const std::string& name = m[4];
    const std::string& password = m[5];
    std::string email = m[3];
    while (!email.empty() && email.front() == ' ') email.erase(0, 1);
    while (!email.empty() && email.back() == ' ') email.pop_back();
    const std::string problem = NameProblem(name);
    if (!problem.empty()) {
        Log(s.address, "I", "registration of \"" + Printable(name, 20) + "\" refused: " + problem);
        Send(s, {"M", problem.rfind("holds", 0) == 0 ? "1" : "2"});
        return;
    }
    if (!IsValidPassword(password) || !IsValidEmail(email)) {
        Send(s, {"M", "2"});
        return;
    }
    const std::string language = IsValidLoginText(m[8]) && !m[8].empty() && m[8].size() <= 30 ? m[8] : "English";
    if (!m_accounts.Find(name).empty()) {
        Send(s, {"M", "1"});
        return;
    }
    // The same name from many addresses at once: each would cost a hash.
    if (!Window(m_registered, '\n' + Lower(name), m_opt.loginsPerAccount, m_opt.loginWindowMs).Allow(m_clock.NowMs())) {
        Note(s, "I", "refused a registration of " + name + " from " + s.address + ": too many", false);
        Send(s, {"M", "2"});
        return;
    }
    auto hash = std::make_shared<std::string>();
    Hash(
        s, [hash, password, this] { return !(*hash = m_accounts.Hash(password)).empty(); },
        [this, hash, name, email, language](Session& s, bool hashed) {
            if (!hashed) return void(Send(s, {"M", "2"}));
            // Answered once the account is in the file.
            auto added = std::make_shared<Accounts::Added>(Accounts::Added::Failed);
            Store(
                s, [=](Accounts& a) { *added = a.RegisterHashed(name, *hash, email, language); },
                [this, added, name](Session& p) {
                    switch (*added) {
                    case Accounts::Added::Ok:
                        Log(p.address, "registered", "registered " + name + " from " + p.address);
                        if (Lower(name).rfind("guest", 0) == 0) m_guestLike.insert(Lower(name));
                        Send(p, {"M", "0"});
                        break;
                    case Accounts::Added::Taken:
                        Send(p, {"M", "1"});
                        break;
                    case Accounts::Added::Failed:
                        Send(p, {"M", "2"});
                        break;
                    }
                });
        });
}

void Hub::OnPassword(Session& s, const Message& m) {
    const std::int64_t now = m_clock.NowMs();
    const std::string account = Lower(s.name);
    auto answer = [this](Session& p, bool changed) {
        Log(p.address, "S", std::string(changed ? "password changed for " : "password not changed for ") + p.name);
        Send(p, {"T", changed ? "Your password has been changed." : "The password was not changed."});
    };
    // Limited like logins; while the account's or the address's wrong passwords make it wait, refused.
    if (s.guest || !IsValidPassword(m[2]) || m[2] != m[3] ||
        !Window(m_changes, s.address, m_opt.loginsPerAddress, m_opt.loginWindowMs).Allow(now) ||
        !Window(m_accountChanges, account + '\n' + s.address, m_opt.loginsPerAccount, m_opt.loginWindowMs).Allow(now) ||
        ReadyAt(s.address, account) > now)
        return answer(s, false);
    std::string stored;
    const std::string name = m_accounts.StoredHash(s.name, &stored);
    auto hash = std::make_shared<std::string>();
    Hash(
        s,
        [this, stored, hash, old = m[1], fresh = m[2]] {
            return Accounts::Matches(stored, old) && !(*hash = m_accounts.Hash(fresh)).empty();
        },
        [this, hash, name, account, answer](Session& p, bool right) {
            if (!right) Failed(p.address, account);
            if (!right || name.empty()) return answer(p, false);
            auto changed = std::make_shared<bool>(false);
            Store(
                p, [changed, hash, name](Accounts& a) { *changed = a.SetHash(name, *hash); },
                [answer, changed](Session& q) { answer(q, *changed); });
        });
}

void Hub::OnList(Session& s, const Message& m, Accounts::List list) {
    const std::string& op = m[2];
    const std::string name = KnownName(m[3]);
    if (op == "-") {
        if (!s.guest && !name.empty())
            Store(
                s, [owner = s.name, list, name](Accounts& a) { a.RemoveName(owner, list, name); },
                [](Session&) {});
        return;
    }
    if (op != "+") return;
    if (name.empty()) {
        Send(s, {"*", "R", "0", m[3].empty() || !IsValidLoginText(m[3]) ? "-" : m[3]});
        return;
    }
    if (!s.guest && m_accounts.Names(s.name, list).size() >= kListNames) {
        LogHub("list of " + s.name + " is full: " + name + " not added");
        Send(s, {"T", "You can add up to 300 users."});
        return;
    }
    if (s.guest) {
        Send(s, {"*", "R", "1", name});
        return;
    }
    Store(
        s, [owner = s.name, list, name](Accounts& a) { a.AddName(owner, list, name); },
        [this, name](Session& p) { Send(p, {"*", "R", "1", name}); });
}

std::string Hub::ListText(const std::string& owner, Accounts::List list) {
    std::string text;
    for (const std::string& n : m_accounts.Names(owner, list)) text += n + ";";
    return text.empty() ? "-" : text;
}

bool Hub::Ignored(const std::string& owner, const std::string& name) {
    for (const std::string& n : m_accounts.Names(owner, Accounts::List::Ignore))
        if (Lower(n) == Lower(name)) return true;
    return false;
}

Hub::Session* Hub::Online(const std::string& name) {
    const auto it = m_online.find(Lower(name));
    return it == m_online.end() ? nullptr : Get(it->second);
}

std::string Hub::KnownName(const std::string& name) {
    if (name.empty() || name.size() > 20 || !IsValidLoginText(name)) return {};
    if (const Session* s = Online(name)) return s->name;
    return m_accounts.Find(name);
}

// ---- tables ------------------------------------------------------------------------------------------

// By an index of the hosts' names, checked at each look (a table whose host changed is found by
// the walk and noted again).
Hub::Table* Hub::FindTable(const std::string& host) {
    const std::string low = Lower(host);
    if (const auto it = m_tableOf.find(low); it != m_tableOf.end()) {
        const auto t = m_tables.find(it->second);
        if (t != m_tables.end() && Lower(t->second.host) == low) return &t->second;
        m_tableOf.erase(it);
    }
    for (auto& [id, t] : m_tables)
        if (Lower(t.host) == low) {
            if (m_tableOf.size() > 4 * m_tables.size() + 1000) m_tableOf.clear();
            m_tableOf[low] = id;
            return &t;
        }
    return nullptr;
}

Hub::Table* Hub::TableOf(const Session& s) {
    const auto it = m_tables.find(s.table);
    return it == m_tables.end() ? nullptr : &it->second;
}

const GameInfo* Hub::GameOf(const Session& s) {
    if (const Table* t = TableOf(s)) return t->game;
    return s.lastGame.empty() ? nullptr : FindGame(s.lastGame, m_opt.testGames);
}

bool Hub::AtTable(const Session& s) const {
    return s.table != 0 && s.role != Role::None && s.role != Role::Pending;
}

std::vector<Hub::Session*> Hub::Members(const Table& t, int except) {
    std::vector<Session*> out;
    auto add = [&](int id) {
        if (id && id != except)
            if (Session* p = Get(id)) out.push_back(p);
    };
    for (int i = 1; i <= t.seats; ++i) add(t.seat[static_cast<std::size_t>(i)]);
    for (const int id : t.members) add(id);
    for (const int id : t.watcherIds) add(id);
    return out;
}

void Hub::ToTable(const Table& t, const Message& m, int except) {
    for (Session* p : Members(t, except)) Send(*p, m);
}

Message Hub::Row(const Table& t, const char* code) {
    int seated = static_cast<int>(t.members.size());
    std::string others = "(";
    for (int i = 1; i <= t.seats; ++i)
        if (const Session* p = t.seat[static_cast<std::size_t>(i)] ? Get(t.seat[static_cast<std::size_t>(i)]) : nullptr) {
            ++seated;
            if (i > 1) others += p->name + " ";
        }
    for (const int id : t.members)
        if (const Session* p = Get(id)) others += p->name + " ";
    others += ")";
    return {code,
            t.host,
            t.game->title,
            std::to_string(seated) + "/" + std::to_string(t.seats),
            t.started ? TrKey("Play") : TrKey("Wait"),
            t.game->kind == GameKind::Chips ? t.stake : t.level,
            t.watchers ? "1" : "0",
            t.password.empty() ? "0" : "1",
            t.room,
            others,
            t.length.empty() ? "-" : t.length};
}

const Hub::RoomList& Hub::ListOf(const std::string& game, const std::string& room) {
    const auto [it, added] = m_lists.try_emplace({game, room});
    if (added)
        for (const auto& [id, t] : m_tables)
            if (t.game->title == game && t.room == room && AppendChecked(it->second.bytes, Row(t, "C")))
                it->second.hosts.push_back(t.host);
    return it->second;
}

// A change costs the same whoever watches: it is noted here and reaches the lobby with the next feed.
void Hub::TableChanged(const Table& t, const char* code) {
    m_lists.erase({t.game->title, t.room});
    m_roomCounts.erase(t.game->title);
    if (Session* sender = Get(m_sender)) Charge(*sender, m_opt.tableChangeCost);
    RoomFeed& feed = m_feed[{t.game->title, RoomOf(t).name}];
    const auto [at, added] = feed.at.try_emplace(t.host, feed.rows.size());
    if (added) {
        feed.rows.emplace_back();
        feed.rows.back().host = t.host;
        feed.rows.back().before = code[0] != 'C'; // the lobby held what is updated or removed
    }
    FeedRow& r = feed.rows[at->second];
    r.seq = ++m_feedSeq;
    if (code[0] == 'E') {
        r.exists = false;
        r.removedSeq = r.seq;
        r.row.clear();
    } else {
        r.exists = true;
        r.row = Row(t, "C");
    }
    m_feedDue = true;
}

void Hub::Charge(Session& s, int cost) {
    const std::int64_t now = m_clock.NowMs();
    s.budget.Charge(cost, now);
    m_addressBudget.try_emplace(s.address, m_opt.addressBudget, now).first->second.Charge(cost, now);
}

// `polled`: from the hub's timer, which takes the next share of a feed under way.
void Hub::FeedIfDue(bool polled) {
    if (m_run) {
        if (polled)
            ContinueFeed();
        else
            m_transport.WakeIn(0);
        return;
    }
    if (!m_feedDue) return;
    const std::int64_t now = m_clock.NowMs();
    if (now >= m_feedAt)
        Feed();
    else
        m_transport.WakeIn(m_feedAt - now);
}

bool Hub::AppendChecked(std::string& out, const Message& m) {
    const std::string why = CheckOutgoing(m, nullptr, false);
    if (!why.empty()) {
        ++m_refused;
        LogHub("not sent to the lobby: " + Printable(Encode(m)) + " (" + why + ")");
        return false;
    }
    out += Encode(m);
    return true;
}

// Created and removed: nothing; removed and created: "E" and "C"; created and updated: one "C";
// updated: the last "D". The client refuses a "C" for a row it holds and drops a "D" for one it
// does not.
bool Hub::AppendFeedRow(std::string& out, const FeedRow& r, bool held, bool removedSince) {
    if (held && (!r.exists || removedSince)) AppendChecked(out, {"E", r.host});
    if (!r.exists) return true;
    Message m = r.row;
    m[0] = held && !removedSince ? "D" : "C";
    return AppendChecked(out, m);
}

void Hub::RoomFigures(const std::string& game, const std::string& room, int* tables, int* players) const {
    const std::vector<RoomInfo>& rooms = AllRooms();
    const std::vector<RoomCount>& counts = RoomCounts(game);
    *tables = *players = 0;
    for (std::size_t r = 0; r < rooms.size(); ++r)
        if (rooms[r].name == room) {
            *tables = counts[r].tables;
            *players = counts[r].players;
        }
}

// One walk of the tables for all the rooms of a game: each guest's lobby asks for every room's, and
// the tables are thousands.
// Kept until a table of the game changes, as its rooms' lists are (a change of who sits is one).
const std::vector<Hub::RoomCount>& Hub::RoomCounts(const std::string& game) const {
    auto& [tables, counts] = m_roomCounts[game];
    if (tables == m_tables.size() && !counts.empty()) return counts;
    tables = m_tables.size();
    const std::vector<RoomInfo>& rooms = AllRooms();
    counts.assign(rooms.size(), {});
    for (const auto& [id, t] : m_tables) {
        if (t.game->title != game) continue;
        for (std::size_t r = 0; r < rooms.size(); ++r) {
            if (t.room != rooms[r].name) continue;
            ++counts[r].tables;
            for (int i = 1; i <= t.seats; ++i)
                if (t.seat[static_cast<std::size_t>(i)]) ++counts[r].players;
            counts[r].players += static_cast<int>(t.members.size());
            break;
        }
    }
    return counts;
}

bool Hub::TournamentOver(Session& s, const std::string& game) {
    if (s.guest) return false;
    if (!s.modeKnown || s.modeGame != game) {
        const Accounts::Entry e = m_accounts.TournamentEntry(s.name, game);
        s.modeFinished = e.in && e.games >= m_opt.tournamentGames;
        s.modeGame = game;
        s.modeKnown = true;
    }
    return s.modeFinished;
}

void Hub::TournamentChanged(const std::string& name) {
    if (Session* p = Online(name)) p->modeKnown = false;
}

// Every lobby user hears the rows of his room and the figures of the game's rooms that changed, all
// of one table's changes since the last feed as one row, at most once in `lobbyEveryMs`. A feed goes
// out a share at a time (Continue), each share on its own turn of the event loop, so that neither
// the time of a turn nor the output waiting in the server grows with the lobby.
void Hub::Feed() {
    m_feedDue = false;
    auto run = std::make_unique<FeedRun>();
    run->feed = std::exchange(m_feed, {});
    run->window = m_feedWindow++;
    run->lastSeq = m_feedSeq;
    for (const auto& [key, f] : run->feed) {
        const RoomInfo* info = FindRoom(key.second);
        if (!info) continue;
        FeedRun::Room room{&key.second, &f, {}, {}, info->tournament != "NONE"};
        for (const FeedRow& r : f.rows)
            AppendFeedRow(room.rows, r, r.before, r.removedSeq != 0);
        int tables = 0, players = 0;
        RoomFigures(key.first, key.second, &tables, &players);
        const std::string nt = std::to_string(tables), np = std::to_string(players);
        // Figures the lobby has heard already (a table opened and closed meanwhile) are not said again.
        std::string& last = m_fedFigures[key];
        if (last != nt + '|' + np) {
            last = nt + '|' + np;
            AppendChecked(room.figures[0], {"*", "G", info->name, nt, np, info->tournament, key.first});
            if (room.tournament)
                AppendChecked(room.figures[1], {"*", "G", info->name, nt, np, "FINISHED", key.first});
        }
        if (room.rows.empty() && room.figures[0].empty()) {
            bool later = false; // a list taken since the last feed may need its later rows
            for (const auto& [id, p] : m_sessions)
                later = later || (p.feedWindow == run->window && p.lobbyRoom == key.second);
            if (!later) continue;
        }
        run->games[key.first].push_back(std::move(room));
    }
    for (const auto& [id, s] : m_sessions)
        if (!s.closed && s.loggedIn && !s.table && run->games.count(s.lobbyGame)) run->sessions.push_back(id);
    m_run = std::move(run);
    ContinueFeed();
}

void Hub::ContinueFeed() {
    FeedRun& run = *m_run;
    std::size_t written = 0;
    std::string out;
    const std::size_t last = std::min(run.sessions.size(), run.next + kFeedShareSessions);
    while (run.next < last && written < kFeedShareBytes) {
        Session* s = Get(run.sessions[run.next++]);
        if (!s || !s->loggedIn || s->table) continue;
        const auto game = run.games.find(s->lobbyGame);
        if (game == run.games.end()) continue;
        // A list he asked for since this feed began holds its changes already.
        const bool listed = s->feedSeq >= run.lastSeq && s->feedSeq != 0;
        const bool fresh = !listed && s->feedWindow == run.window;
        out.clear();
        for (const FeedRun::Room& room : game->second) {
            if (*room.name == s->lobbyRoom && !listed) {
                if (!fresh) {
                    out += room.rows;
                } else {
                    // His list came after some of the changes: only the later ones, from what he got.
                    for (const FeedRow& r : room.feed->rows)
                        if (r.seq > s->feedSeq)
                            AppendFeedRow(out, r, s->feedHeld.count(r.host) > 0, r.removedSeq > s->feedSeq);
                }
            }
            out += room.figures[room.tournament && TournamentOver(*s, s->lobbyGame) ? 1 : 0];
        }
        if (fresh) s->feedHeld = {};
        written += out.size();
        if (!out.empty()) m_transport.Write(s->id, out);
    }
    if (run.next < run.sessions.size()) {
        m_transport.WakeIn(0);
        return;
    }
    m_run.reset();
    // The next feed's time counts from the end of this one.
    m_feedAt = m_clock.NowMs() + m_opt.lobbyEveryMs;
    if (m_feedDue) m_transport.WakeIn(m_opt.lobbyEveryMs);
}

void Hub::OnCreate(Session& s, const Message& m) {
    const GameInfo* g = FindGame(m[1], m_opt.testGames);
    if (s.table || !g || g->keptOpen) {
        Note(s, "B", "refused a table of \"" + Printable(m[1], 40) + "\" from " + s.name, false);
        Send(s, {"O"});
        return;
    }
    Table t;
    t.game = g;
    t.seats = g->seats;
    const auto flag = [](const std::string& v) { return v == "0" || v == "1"; };
    bool ok = flag(m[3]) && m[2].find('\0') == std::string::npos && m[2].size() <= 15 && !m[2].empty();
    if (g->kind == GameKind::SeatsWithLength) {
        ok = ok && (m[4] == "9" || m[4] == "15" || m[4] == "21");
        t.length = m[4];
    } else if (g->kind == GameKind::Chips) {
        const int seats = IsNumber(m[4], 2) ? std::stoi(m[4]) : 0;
        ok = ok && seats >= 2 && seats <= 10 && IsStake(m[5]);
        t.seats = seats;
        t.stake = m[5];
    }
    const std::string& choice = m[g->kind == GameKind::Seats ? 4 : 6 - (g->kind == GameKind::SeatsWithLength)];
    ok = ok && flag(choice) && (m[2] == "-" || IsTablePassword(m[2]));
    if (!ok) {
        Note(s, "B", "refused a malformed table from " + s.name, false);
        Send(s, {"O"});
        return;
    }
    t.room = s.lobbyRoom.empty() ? kRoom : s.lobbyRoom;
    const RoomInfo& room = RoomOf(t);
    const Account who = TypeOf(s.name);
    std::string why;
    if (!Allows(room.play, who)) why = "may not play in " + room.name;
    else if (m[2] != "-" && !Allows(room.password, who)) why = "may not give a table a password in " + room.name;
    else if (m[3] == "0" && !Allows(room.watchers, who)) why = "may not deny watchers in " + room.name;
    else if (g->kind == GameKind::Chips && (s.guest ? Accounts::kStartChips : m_accounts.Chips(s.name)) < 200)
        why = "has fewer than 2 chips";
    if (why.empty()) TakesPart(s, room, *g, choice, &why);
    if (!why.empty()) {
        Note(s, "B", "refused a table of " + g->title + " from " + s.name + ": " + why, false);
        s.tournament = false;
        Send(s, {"O"});
        return;
    }
    t.id = ++m_nextTable;
    t.host = s.name;
    t.level = std::to_string(s.guest ? Accounts::kStartRating : m_accounts.GameFigures(s.name, g->title).rating);
    t.password = m[2] == "-" ? "" : m[2];
    t.watchers = m[3] == "1";
    t.seat.assign(static_cast<std::size_t>(t.seats) + 1, 0);
    t.seat[1] = s.id;
    t.started = g->kind == GameKind::Chips; // people take seats through the game itself
    t.closed = t.started;
    if (g->events.seatList) s.stack = AccountChips(s);
    s.table = t.id;
    s.role = Role::Host;
    s.seat = 1;
    s.lastGame = g->title;
    if (t.started && s.tournament) {
        CountGame(s.name, g->title);
    }
    const int id = t.id;
    m_tables.emplace(id, std::move(t));
    m_tableOf[Lower(s.name)] = id;
    LogHub(s.name + " opened a table of " + g->title);
    TableChanged(m_tables.at(id), "C");
}

void Hub::OnJoin(Session& s, const Message& m) {
    Table* t = FindTable(m[1]);
    auto refuse = [&](const char* why) {
        Note(s, "O", "refused " + s.name + " at " + Printable(m[1], 20) + ": " + why, false);
        Send(s, {"O"});
    };
    if (s.table) return refuse("already at a table");
    if (!t) return refuse("no such table");
    if (t->host == s.name) return refuse("the host");
    if (!t->password.empty() && !TablePasswordRight(s, *t, m[2])) return refuse("wrong password");
    if (Ignored(t->host, s.name)) return refuse("on the host's ignore list");
    int seated = static_cast<int>(t->members.size());
    for (int i = 1; i <= t->seats; ++i)
        if (t->seat[static_cast<std::size_t>(i)]) ++seated;
    if (seated >= t->seats) return refuse("full");
    const RoomInfo& room = RoomOf(*t);
    if (!Allows(room.play, TypeOf(s.name))) return refuse("may not play in the room");
    if (m[3] != "0" && m[3] != "1") return refuse("a tournament choice that is neither 0 nor 1");
    const bool chips = t->game->kind == GameKind::Chips;
    if (t->kept && !t->started) {
        std::string why;
        if (!TakesPart(s, room, *t->game, m[3], &why)) return refuse(why.c_str());
        HostKeptTable(s, *t);
        return KeepTablesOpen();
    }
    if (t->game->JoinsRunning() && t->started && !chips) {
        if (!AskHostForSeat(s, *t)) return refuse("no computer seat to ask for");
        if (t->kept) KeepTablesOpen();
        return;
    }
    if (t->game->kind != GameKind::Chips && t->closed) return refuse("the game has begun");
    std::string why;
    if (!TakesPart(s, room, *t->game, m[3], &why)) return refuse(why.c_str());
    s.lastGame = t->game->title;
    s.table = t->id;
    if (chips) {
        s.role = Role::Member;
        t->members.push_back(s.id);
        if (s.tournament) {
            CountGame(s.name, t->game->title);
        }
        if (t->game->events.seatList) SendSeatList(s, *t, t->hostSeat);
        // He watches until he takes a free seat: the host tells him the table as it is.
        if (Session* host = Get(t->seat[static_cast<std::size_t>(t->hostSeat)]); host && t->game->JoinsRunning()) {
            t->nextWatcherNo = t->nextWatcherNo % 999 + 1;
            t->watcherNo[t->nextWatcherNo] = s.id;
            s.awaitingState = true;
            s.heldMoves.clear();
            SendEvent(*host, t->game->events.joined, {s.name});
            SendEvent(*host, t->game->events.newWatcher, {std::to_string(t->nextWatcherNo)});
        }
        TableChanged(*t, "D");
        return;
    }
    s.role = Role::Pending;
    t->pending.push_back(s.id);
    if (Session* host = Get(t->seat[1])) Send(*host, {"F", s.name});
}

bool Hub::TablePasswordRight(Session& s, const Table& t, const std::string& password) {
    // Guesses at table passwords count with the address's wrong passwords; while it waits, no check.
    if (ReadyAt(s.address, "") > m_clock.NowMs()) return false;
    if (password == t.password) return true;
    Failed(s.address, "");
    return false;
}

void Hub::OnWatch(Session& s, const Message& m) {
    Table* t = FindTable(m[1]);
    auto refuse = [&](const char* why) {
        Note(s, "P", "refused watcher " + s.name + " at " + Printable(m[1], 20) + ": " + why, false);
        Send(s, {"O"});
    };
    if (s.table) return refuse("already at a table");
    if (!t) return refuse("no such table");
    if (!t->watchers) return refuse("no watchers");
    if (!t->password.empty() && !TablePasswordRight(s, *t, m[2])) return refuse("wrong password");
    if (!Allows(RoomOf(*t).play, TypeOf(s.name))) return refuse("may not play in the room");
    s.tournament = false;
    s.awaitingState = false;
    s.heldMoves.clear();
    ToTable(*t, {"S", s.name + " <Watch Table>"});
    s.table = t->id;
    s.role = Role::Watcher;
    s.lastGame = t->game->title;
    t->watcherIds.push_back(s.id);
    if (t->game->events.seatList) SendSeatList(s, *t, t->hostSeat);
    if (t->game->JoinsRunning()) {
        // The host brings the new watcher up to date with the table as it is.
        t->nextWatcherNo = t->nextWatcherNo % 999 + 1;
        t->watcherNo[t->nextWatcherNo] = s.id;
        s.awaitingState = t->started;
        if (Session* host = Get(t->seat[static_cast<std::size_t>(t->hostSeat)]))
            SendEvent(*host, t->game->events.newWatcher, {std::to_string(t->nextWatcherNo)});
    }
}

void Hub::OnCloseSeats(Session& s) {
    Table* t = TableOf(s);
    if (!t || s.role != Role::Host || t->closed) return;
    t->closed = true;
    if (t->seats == 2) {
        // The seat dialog of a two-seat table gives seat 2 to the last who asked.
        for (auto it = t->pending.rbegin(); it != t->pending.rend(); ++it)
            if (Session* p = Get(*it)) {
                t->seat[2] = p->id;
                p->role = Role::Player;
                p->seat = 2;
                Erase(t->pending, p->id);
                break;
            }
        StartTable(*t);
    } else {
        TableChanged(*t, "D");
    }
}

void Hub::OnSeat(Session& s, const Message& m) {
    Table* t = TableOf(s);
    if (!t || s.role != Role::Host || t->started || !IsNumber(m[1], 2)) return;
    const int seat = std::stoi(m[1]);
    if (seat < 2 || seat > t->seats || t->seat[static_cast<std::size_t>(seat)]) return;
    for (const int id : t->pending)
        if (Session* p = Get(id); p && Lower(p->name) == Lower(m[2])) {
            t->seat[static_cast<std::size_t>(seat)] = id;
            p->role = Role::Player;
            p->seat = seat;
            Erase(t->pending, id);
            TableChanged(*t, "D");
            return;
        }
    LogHub("seat " + m[1] + " not given to \"" + Printable(m[2], 20) + "\": no such request");
}

void Hub::OnStart(Session& s) {
    Table* t = TableOf(s);
    if (t && s.role == Role::Host && !t->started) StartTable(*t);
}

void Hub::StartTable(Table& t) {
    t.started = true;
    t.closed = true;
    for (int i = 1; i <= t.seats; ++i)
        if (Session* p = t.seat[static_cast<std::size_t>(i)] ? Get(t.seat[static_cast<std::size_t>(i)]) : nullptr)
            if (p->tournament) {
                CountGame(p->name, t.game->title);
            }
    const std::vector<int> left = t.pending;
    t.pending.clear();
    for (const int id : left)
        if (Session* p = Get(id)) {
            p->table = 0;
            p->role = Role::None;
            Send(*p, {"K"});
        }
    TableChanged(t, "D");
}

void Hub::LeaveTable(Session& s, bool backToLobby) {
    Table* t = TableOf(s);
    if (!t) {
        s.table = 0;
        s.role = Role::None;
        return;
    }
    const Role role = s.role;
    const int seat = s.seat;
    const bool shown = std::exchange(s.requestShown, false);
    const bool unannounced = std::exchange(s.seatUnannounced, false);
    const bool kept = t->kept;
    s.accepted = false;
    s.table = 0;
    s.role = Role::None;
    s.seat = 0;
    s.muted = false;
    s.tournament = false;
    s.awaitingState = false;
    s.heldMoves.clear();
    // "A" opens the leaver's lobby again; "O" would tell a refusal.
    if (backToLobby) Send(s, {"A"});
    Session* heir = nullptr;
    const TableEvents& events = t->game->events;
    if (role == Role::Host && t->game->JoinsRunning() && t->started)
        for (int i = 1; i <= t->seats && !heir; ++i)
            if (Session* p = Get(t->seat[static_cast<std::size_t>(i)]); p && p != &s && p->role == Role::Player) heir = p;
    if (role == Role::Host && heir) {
        // The game goes on under the first seated player: he deals and plays the computer seats
        // from now on, the old host's seat among them.
        const Table before = *t;
        if (seat > 0 && seat <= t->seats) t->seat[static_cast<std::size_t>(seat)] = 0;
        if (!kept) t->host = heir->name;
        t->hostSeat = heir->seat;
        heir->role = Role::Host;
        const auto left = [&] {
            ToTable(*t, {"S", s.name + " <Logout>"});
            if (events.playerLeft) ToTable(*t, {"$", std::string(1, events.playerLeft), s.name});
        };
        if (events.leftBeforeNewHost) left();
        SendEvent(*heir, events.newHost, {"1"});
        if (!events.leftBeforeNewHost) left();
        // Those the old host had not seated yet are the new host's to seat; he alone hears of them
        // now, the others as he seats them.
        heir->seatUnannounced = false;
        for (int i = 1; i <= t->seats; ++i)
            if (Session* p = Get(t->seat[static_cast<std::size_t>(i)]); p && p->seatUnannounced)
                SendSeatTaken(*heir, *t, *p);
        // The old host's seat is the computer's now; where the seats are told by their place, the
        // new host hears of every other seat a person holds too.
        SendEvent(*heir, events.seatTurned, {SeatCode(*t, seat, false)});
        if (events.seatTurnedByPlace)
            for (int i = 1; i <= t->seats; ++i)
                if (i != heir->seat && Get(t->seat[static_cast<std::size_t>(i)]))
                    SendEvent(*heir, events.seatTurned, {SeatCode(*t, i, true)});
        // Users who asked the old host go; watchers take the table again from the new one.
        for (int& a : t->asker)
            if (Session* p = Get(a)) {
                SendEvent(*p, events.seatAnswer, {kSeatNoHost});
                a = 0;
            }
        for (const auto& [number, id] : t->watcherNo)
            if (Session* w = Get(id)) {
                w->awaitingState = true;
                w->heldMoves.clear(); // the new host's state holds them
                SendEvent(*heir, events.newWatcher, {std::to_string(number)});
            }
        LogHub(s.name + " left the table; " + heir->name + " is its host now");
        if (kept) {
            TableChanged(*t, "D");
        } else {
            TableChanged(before, "E");
            TableChanged(*t, "C");
        }
    } else if (role == Role::Host) {
        CloseTable(*t);
    } else {
        Erase(t->pending, s.id);
        Erase(t->watcherIds, s.id);
        Erase(t->members, s.id);
        for (auto it = t->watcherNo.begin(); it != t->watcherNo.end();)
            it = it->second == s.id ? t->watcherNo.erase(it) : std::next(it);
        bool asked = false;
        for (int& a : t->asker)
            if (a == s.id) {
                a = 0;
                asked = true;
            }
        if (seat > 0 && seat <= t->seats) t->seat[static_cast<std::size_t>(seat)] = 0;
        if (role != Role::Pending) ToTable(*t, {"S", s.name + " <Logout>"});
        if (t->game->JoinsRunning() && t->started && events.playerLeft) {
            // The game hands the seat back to the computer; the host forgets a waiting asker.
            const Message gone{"$", std::string(1, events.playerLeft), s.name};
            if (role == Role::Player && unannounced) {
                // Only the host has heard of him.
                if (Session* host = Get(t->seat[static_cast<std::size_t>(t->hostSeat)])) {
                    Send(*host, gone);
                    SendEvent(*host, events.seatTurned, {SeatCode(*t, seat, false)});
                }
            } else if (role == Role::Player) {
                ToTable(*t, gone);
                if (Session* host = Get(t->seat[static_cast<std::size_t>(t->hostSeat)]))
                    SendEvent(*host, events.seatTurned, {SeatCode(*t, seat, false)});
            } else if (asked) {
                if (Session* host = Get(t->seat[static_cast<std::size_t>(t->hostSeat)])) Send(*host, gone);
                // Watchers who were shown him in the seat hear that he went.
                if (shown)
                    for (const int id : t->watcherIds)
                        if (Session* w = Get(id)) Send(*w, gone);
            }
        }
        TableChanged(*t, "D");
    }
    if (kept) KeepTablesOpen();
}

void Hub::KeepTablesOpen() {
    for (const GameInfo& g : AllGames(m_opt.testGames)) {
        if (!g.keptOpen) continue;
        // By room: the tables with a seat to ask for, and those nobody sits at.
        struct Kept {
            int open = 0;
            std::vector<int> empty;
        };
        std::map<std::string, Kept> rooms;
        for (const auto& [id, t] : m_tables) {
            if (t.game != &g) continue;
            Kept& k = rooms[t.room];
            int taken = 0;
            for (int i = 1; i <= t.seats; ++i)
                taken += t.seat[static_cast<std::size_t>(i)] != 0 ||
                         (static_cast<std::size_t>(i) < t.asker.size() && t.asker[static_cast<std::size_t>(i)] != 0);
            k.open += taken < t.seats;
            if (taken == 0) k.empty.push_back(id);
        }
        for (const RoomInfo& room : AllRooms()) {
            Kept& k = rooms[room.name];
            // One of those nobody sits at is enough.
            for (std::size_t i = 1; i < k.empty.size(); ++i) {
                const Table copy = m_tables.at(k.empty[i]);
                m_tables.erase(k.empty[i]);
                TableChanged(copy, "E");
                --k.open;
            }
            if (k.open > 0) continue;
            // Ids stay within the lobby's 12 characters, each one table's.
            while (m_nextKept >= 9999999 || FindTable("Table" + std::to_string(m_nextKept + 1)))
                m_nextKept = m_nextKept >= 9999999 ? 0 : m_nextKept + 1;
            Table t;
            t.id = ++m_nextTable;
            t.game = &g;
            t.room = room.name;
            // No account's name holds "table"; the lobby lists only ids that could be a user's.
            t.host = "Table" + std::to_string(++m_nextKept);
            t.kept = true;
            t.watchers = false;
            t.seats = g.seats;
            t.seat.assign(static_cast<std::size_t>(t.seats) + 1, 0);
            const int id = t.id;
            m_tables.emplace(id, std::move(t));
            TableChanged(m_tables.at(id), "C");
        }
    }
}

void Hub::HostKeptTable(Session& s, Table& t) {
    t.level = std::to_string(s.guest ? Accounts::kStartRating : m_accounts.GameFigures(s.name, t.game->title).rating);
    t.seat[static_cast<std::size_t>(t.hostSeat)] = s.id;
    t.started = t.closed = true;
    s.table = t.id;
    s.role = Role::Host;
    s.seat = t.hostSeat;
    s.lastGame = t.game->title;
    if (s.tournament) {
        CountGame(s.name, t.game->title);
    }
    LogHub(s.name + " hosts " + t.host + " of " + t.game->title);
    // He hosts it from now on, and deals: nobody is on turn before a deal starts.
    SendEvent(s, t.game->events.newHost, {"1"});
    SendEvent(s, t.game->events.firstDeal, {"0"});
    TableChanged(t, "D");
}

std::string Hub::SeatCode(const Table& t, int seat, bool person) const {
    if (!t.game->events.seatTurnedByPlace) return person ? kSeatPerson : kSeatComputer;
    const int place = ToReceiverSeat(t.hostSeat, seat, t.seats);
    return std::to_string(person ? place + 3 : place);
}

void Hub::CloseTable(Table& t) {
    const int id = t.id;
    std::vector<int> everyone = t.pending;
    for (Session* p : Members(t)) everyone.push_back(p->id);
    for (const int sid : everyone)
        if (Session* p = Get(sid); p && p->table == id) {
            // Watchers and those who wait are told why and go back to the lobby; "O" would read
            // as a refusal.
            const bool told = p->role == Role::Watcher || p->role == Role::Pending;
            const TableEvents& events = t.game->events;
            bool asked = false;
            for (const int a : t.asker) asked = asked || (a && a == sid);
            // A user waiting for the host's answer on a seat hears it as he hears a refusal, and
            // leaves by himself (a table dropped first would lose the answer).
            const bool answered = asked && !events.refusedAnswer.empty();
            if (answered) SendEvent(*p, events.seatAnswer, {kSeatNoHost});
            else SendEvent(*p, events.tableClosed, {});
            p->table = 0;
            p->role = Role::None;
            p->seat = 0;
            p->awaitingState = false;
            p->heldMoves.clear();
            p->requestShown = false;
            if (answered) {
                p->owedLobby = true;
            } else if (told) {
                Send(*p, {"T", kHostClosedTable});
                Send(*p, {"A"});
            } else {
                Send(*p, {"O"});
            }
        }
    LogHub("table of " + t.host + " closed");
    const Table copy = t;
    m_tables.erase(id);
    TableChanged(copy, "E");
}

void Hub::OnTableOption(Session& s, const std::string& option, const std::string& value) {
    Table* t = TableOf(s);
    if (!t || s.role != Role::Host) return;
    // The server's own table stays open to everybody, whoever hosts it now.
    if (t->kept) return Note(s, "*" + option, "table option of " + s.name + " dropped: the table is the server's");
    const RoomInfo& room = RoomOf(*t);
    const Account who = TypeOf(s.name);
    if ((option == "I" && !Allows(room.password, who)) || (value == "4" && !Allows(room.watchers, who))) {
        LogHub("table option of " + s.name + " dropped: the room " + room.name + " does not allow it");
        return;
    }
    if (option == "I") {
        if (value.empty() || value.size() > 15 || !IsTablePassword(value)) return;
        t->password = value;
        ToTable(*t, {"*", "H", "0"});
    } else if (value == "1") {
        t->password.clear();
        ToTable(*t, {"*", "H", "1"});
    } else if (value == "3" || value == "4") {
        t->watchers = value == "3";
        ToTable(*t, {"*", "H", value});
    } else {
        return;
    }
    TableChanged(*t, "D");
}

// ---- chat and game messages --------------------------------------------------------------------------

void Hub::OnChat(Session& s, const Message& m) {
    if (s.muted) return;
    if (!s.chat.Allow(m_clock.NowMs())) {
        Note(s, "K", "chat line of " + s.name + " dropped: more than " + std::to_string(m_opt.chatLines) + " lines in " +
            std::to_string(m_opt.chatWindowMs / 1000) + " s");
        return;
    }
    std::string text = m[1];
    const std::size_t colon = text.find(" : ");
    if (colon != std::string::npos) text.erase(0, colon + 3);
    if (text.empty() || text.find('\0') != std::string::npos) return;
    const std::string line = s.name + " : " + text;
    if (line.size() > m_opt.chatChars) {
        Note(s, "K", "chat line of " + s.name + " dropped: longer than " + std::to_string(m_opt.chatChars));
        return;
    }
    Table* t = TableOf(s);
    const RoomInfo* room = t && AtTable(s) ? &RoomOf(*t) : FindRoom(s.lobbyRoom);
    const Account who = TypeOf(s.name);
    if (room && !Allows(room->chat, who)) {
        Note(s, "K", "chat line of " + s.name + " dropped: the room " + room->name + " keeps its chat for " + room->chat);
        return;
    }
    if (room && !Allows(room->icons, who) && HasEmoticon(text)) {
        Note(s, "K", "chat line of " + s.name + " dropped: the room " + room->name + " keeps its chat icons for " +
            room->icons);
        return;
    }
    if (!t || !AtTable(s)) {
        for (auto& [id, o] : m_sessions)
            if (&o != &s && !o.closed && o.loggedIn && !o.table && !s.lobbyRoom.empty() &&
                o.lobbyGame == s.lobbyGame && o.lobbyRoom == s.lobbyRoom)
                Send(o, {"S", line});
        return;
    }
    // The speaker's chat bar shows its own line as it sends it.
    ToTable(*t, {"S", line}, s.id);
    if (s.role != Role::Host && s.role != Role::Player) return;
    // The chat bar's commands on a watcher; only VIP users have them.
    if (who != Account::Vip) return;
    for (const char* marker : {"(kick) ", "(chatoff) ", "(chaton) "}) {
        const std::size_t p = text.find(marker);
        if (p == std::string::npos) continue;
        Session* w = Online(text.substr(p + std::string(marker).size()));
        if (!w || w->table != t->id || w->role != Role::Watcher) return;
        if (marker[1] == 'k') {
            Send(*w, {"*", "I"});
            LeaveTable(*w, false);
            w->owedLobby = true;
        } else {
            w->muted = marker[5] == 'o' && marker[6] == 'f';
            Send(*w, {"*", "M", w->muted ? "0" : "1"});
        }
        return;
    }
}

void Hub::OnGame(Session& s, const Message& in) {
    Table* t = TableOf(s);
    Message m = in;
    const char letter = m[1][0];
    auto drop = [&](const std::string& why) {
        // One line a second for each reason: the reasons are a short fixed list, so a flood stays bounded.
        Note(s, "$" + why, "game message \"" + Printable(Encode(m), 60) + "\" of " + s.name + " dropped: " + why);
    };
    if (!t || !AtTable(s)) return drop("not at a table");
    const RelayRule* rule = t->game->Find(letter);
    if (!rule) return drop("no such letter");
    if (!rule->key.empty()) {
        rule = t->game->FindKeyed(letter, m, 2);
        if (!rule) return drop("no such kind");
    }
    if (rule->emptyField) {
        if (m.size() != 3 + rule->maxLen.size() || !m.back().empty()) return drop("its last field is not empty");
        m.pop_back();
    }
    if (rule->unseated) {
        if (s.role != Role::Member && s.role != Role::Watcher) return drop("only a user without a seat sends it");
    } else if (s.role == Role::Watcher || s.seat < 1) {
        return drop("a watcher");
    }
    if (rule->hostOnly && s.role != Role::Host) return drop("only the host sends it");
    if (const std::string fault = FieldFault(*rule, m, t->seats); !fault.empty()) return drop(fault);
    if (rule->ownSeatField >= 0) {
        // Nobody speaks for another person's seat: a seated player only for his own, the host for
        // his own and his computers'.
        const int k = OwnSeatNamed(*rule, m, t->seats);
        if (k == 0) return drop("no seat");
        const int tableSeat = ToTableSeat(s.seat, k, t->seats);
        // A seat taken while a hand runs is the host's computer's until the host seats its person.
        const Session* holder = Get(t->seat[static_cast<std::size_t>(tableSeat)]);
        const bool hostMoves = t->seat[static_cast<std::size_t>(tableSeat)] == 0 || (holder && holder->waitsForHand);
        if (k != 1 && (s.role != Role::Host || !(hostMoves || rule->hostForAnySeat)))
            return drop("a move for a seat that is not the sender's");
        if (k == 1 && s.waitsForHand) return drop("a move for a seat its computer plays out");
        // Once he has said his hand is over, nothing of his can belong to it, nor to the next
        // before it is dealt (the host may have dealt it already).
        if (s.readied) return drop("a move after the sender's end of the hand");
    }
    if (rule->ownPieceField >= 0) {
        // A piece of the receiver's is not the sender's to move.
        const std::string& f = m[2 + static_cast<std::size_t>(rule->ownPieceField)];
        const int k = IsNumber(f, 4) ? std::stoi(f) : -1;
        if (k < rule->ownPieceFirst || k > rule->ownPieceLast) return drop("a move of a piece that is not the sender's");
    }
    if (rule->buyIn && s.role != Role::Host) {
        if (!s.mayBuyIn || s.waitsForHand) return drop("a buy-in that is not due");
        s.mayBuyIn = false;
    }
    if (rule->readies) {
        s.readied = true;
        s.mayBuyIn = false;
    }
    if (rule->exactDigits > 0 && (m.size() < 3 || !IsNumber(m.back(), static_cast<std::size_t>(rule->exactDigits)) ||
                                  m.back().size() != static_cast<std::size_t>(rule->exactDigits)))
        return drop("the last field is not " + std::to_string(rule->exactDigits) + " digits");
    if (rule->chunk > 0 && (m.size() < 3 || m.back().size() % static_cast<std::size_t>(rule->chunk) != 0))
        return drop("the last field is not whole");
    // Two-character items glued by "$" and the letter, each a message of its own.
    std::vector<std::string> pairs;
    if (rule->pairs) {
        const std::string glue = std::string("$") + letter;
        const std::string& last = m.back();
        for (std::size_t at = 0;;) {
            const std::size_t end = std::min(last.find(glue, at), last.size());
            pairs.push_back(last.substr(at, end - at));
            if (!IsNumber(pairs.back(), 2) || pairs.back().size() != 2) return drop("an item that is not two digits");
            if (end == last.size()) break;
            at = end + glue.size();
        }
    }
    if (rule->deals) {
        t->dealt = true;
        for (int i = 1; i <= t->seats; ++i)
            if (Session* p = Get(t->seat[static_cast<std::size_t>(i)])) p->readied = false;
    }
    // The seat the first field names, in the table's numbering (0 when it names none).
    const auto namedSeat = [&]() -> int {
        if (m.size() < 3 || !IsNumber(m[2], 2)) return 0;
        const int k = std::stoi(m[2]);
        return k >= 1 && k <= t->seats ? ToTableSeat(s.seat, k, t->seats) : 0;
    };
    // The user whose seat request the letter carries on (askerRequest, requestToWatchers).
    Session* requester = nullptr;
    int requestSeat = 0;
    if (rule->askerRequest || rule->requestToWatchers) {
        requestSeat = rule->seatless ? ToTableSeat(s.seat, 2, t->seats) : namedSeat();
        if (requestSeat > 0 && requestSeat < static_cast<int>(t->asker.size()))
            requester = Get(t->asker[static_cast<std::size_t>(requestSeat)]);
        if (!requester) return drop("nobody asked for that seat");
    }
    if (!rule->answersAsker.empty()) {
        const int seat = namedSeat();
        Session* asker = seat > 0 && seat < static_cast<int>(t->asker.size())
                             ? Get(t->asker[static_cast<std::size_t>(seat)])
                             : nullptr;
        if (!asker) return drop("nobody asked for that seat");
        SendEvent(*asker, t->game->events.seatAnswer, {rule->answersAsker});
    }
    struct Target {
        Session* session;
        int seat;          // in the table's numbering; watchers see from the host's seat
        bool held = false; // for a watcher whose state is still on its way
    };
    std::vector<Target> targets;
    auto seatTarget = [&](int tableSeat) {
        const int id = t->seat[static_cast<std::size_t>(tableSeat)];
        if (id && id != s.id)
            if (Session* p = Get(id)) targets.push_back({p, tableSeat});
    };
    // A seat's person, else the user waiting for it (he hears what the host sends him first).
    auto seatOrAsker = [&](int tableSeat) {
        if (t->seat[static_cast<std::size_t>(tableSeat)]) return seatTarget(tableSeat);
        if (tableSeat < static_cast<int>(t->asker.size()))
            if (Session* p = Get(t->asker[static_cast<std::size_t>(tableSeat)])) targets.push_back({p, tableSeat});
    };
    auto watcherTargets = [&] {
        // Those at a chip table without a seat watch it as well.
        std::vector<int> eyes = t->watcherIds;
        eyes.insert(eyes.end(), t->members.begin(), t->members.end());
        for (const int id : eyes)
            if (Session* p = Get(id)) {
                // The host's own moves before its state are in it.
                if (!p->awaitingState) targets.push_back({p, t->hostSeat});
                else if (s.role != Role::Host) targets.push_back({p, t->hostSeat, true});
            }
    };
    Session* stateReceiver = nullptr;
    int seatAsker = 0; // the seat whose asker the letter seats once it reached him
    // The table seat whose person made the move the host passes on: he has it already.
    const int madeBy = MadeBy(*rule, m, s.seat, s.role == Role::Host, t->seats);
    const bool toHostAlone = ToHostAlone(*rule, s.role == Role::Host);
    switch (toHostAlone ? To::Host : rule->to) {
    case To::Others:
        if (rule->echo || (rule->echoToPerson && s.role != Role::Host)) targets.push_back({&s, s.seat});
        for (int i = 1; i <= t->seats; ++i) {
            if (i == madeBy) continue;
            seatTarget(i);
            // The state the host sends him may have been built before this move reached the host.
            if (t->game->events.askersHearMoves && (s.role != Role::Host || rule->askersHear) && !t->seat[static_cast<std::size_t>(i)] &&
                static_cast<std::size_t>(i) < t->asker.size())
                if (Session* p = Get(t->asker[static_cast<std::size_t>(i)])) targets.push_back({p, i, true});
        }
        break;
    case To::Seat: {
        const int x = ToTableSeat(s.seat, rule->seat, t->seats);
        rule->orAsker ? seatOrAsker(x) : seatTarget(x);
        break;
    }
    case To::Host: seatTarget(t->hostSeat); break;
    case To::Watchers: watcherTargets(); break;
    case To::FieldSeat: {
        const int seat = namedSeat();
        if (!seat) return drop("no seat");
        // Seat 1 of the sender is the sender himself: his copy goes to the watchers.
        t->lastTarget = seat == s.seat ? 0 : seat;
        // The host seats him with this: the others hear of him before whatever it sends next.
        if (t->lastTarget && s.role == Role::Host)
            if (Session* p = Get(t->seat[static_cast<std::size_t>(seat)])) AnnounceSeat(*t, *p);
        if (rule->seatsTarget && t->lastTarget)
            if (Session* p = Get(t->seat[static_cast<std::size_t>(seat)])) {
                p->waitsForHand = false;
                p->mayBuyIn = true;
                p->readied = false;
            }
        if (t->lastTarget) seatOrAsker(seat);
        else watcherTargets();
        break;
    }
    case To::LastSeat:
        if (t->lastTarget) seatOrAsker(t->lastTarget);
        else watcherTargets();
        break;
    case To::Watcher: {
        const auto it = IsNumber(m[2], 3) ? t->watcherNo.find(std::stoi(m[2])) : t->watcherNo.end();
        if (it == t->watcherNo.end()) return drop("no such watcher");
        Session* p = Get(it->second);
        if (!p || p->table != t->id || (p->role != Role::Watcher && p->role != Role::Member))
            return drop("the watcher has gone");
        targets.push_back({p, t->hostSeat});
        p->awaitingState = false; // the moves that follow build on this state
        stateReceiver = p;
        break;
    }
    case To::Asker: {
        const int seat = rule->seatless ? ToTableSeat(s.seat, 2, t->seats) : namedSeat();
        if (!seat || seat >= static_cast<int>(t->asker.size()) || !t->asker[static_cast<std::size_t>(seat)])
            return drop("nobody asked for that seat");
        seatOrAsker(seat);
        if (rule->seatsAsker) {
            seatAsker = seat;
            if (t->game->events.askersHearMoves) stateReceiver = Get(t->asker[static_cast<std::size_t>(seat)]);
        } else if (m[rule->seatless ? 2 : 3] != "1") {
            // A refused user leaves by himself; the seat is free to ask for again.
            t->asker[static_cast<std::size_t>(seat)] = 0;
        } else if (t->game->events.seatAtDealEnd) {
            if (Session* p = Get(t->asker[static_cast<std::size_t>(seat)])) p->accepted = true;
        }
        break;
    }
    case To::Server:
        if (rule->act == Act::Refuse) {
            // The host turns away a user who asked to join or watch, or takes the seat of a person
            // whose turn its clock ran out on (the host's computer plays it on).
            Session* p = Online(m[2]);
            if (p && p->table == t->id && p->role == Role::Player && p != &s) {
                // He hears why before his lobby comes back: a seat lost without a word looks like a fault.
                Send(*p, {"*", kSeatTakenFromYou});
                LeaveTable(*p, true);
            } else if (p && p->table == t->id &&
                (p->role == Role::Pending || p->role == Role::Watcher || p->role == Role::Member)) {
                const TableEvents& events = t->game->events;
                bool asked = false;
                for (const int a : t->asker) asked = asked || (a && a == p->id);
                if (asked && !events.refusedAnswer.empty()) {
                    // He hears the answer and leaves by himself; the host knows he refused him.
                    for (int& a : t->asker)
                        if (a == p->id) a = 0;
                    SendEvent(*p, events.seatAnswer, {events.refusedAnswer});
                    LeaveTable(*p, false);
                    p->owedLobby = true;
                } else {
                    if (events.refuseAnswers) SendEvent(*p, events.seatAnswer, {"0"});
                    LeaveTable(*p, true);
                }
            }
        } else if (rule->act == Act::TakeSeat) {
            TakeFreeSeat(s, *t, m[2]);
        } else if (rule->act == Act::Stack) {
            // All in: he may buy in once the hand is over, unless he has said he is ready already.
            std::int64_t cents = 0;
            if (!ParseMoney(m[2], &cents)) return drop("no amount");
            s.mayBuyIn = cents == 0 && !s.readied;
        } else if (rule->act == Act::Seat) {
            const int seat = rule->seatless ? ToTableSeat(s.seat, 2, t->seats) : namedSeat();
            const int id = seat && seat < static_cast<int>(t->asker.size()) ? t->asker[static_cast<std::size_t>(seat)] : 0;
            Session* p = Get(id);
            if (!p || t->seat[static_cast<std::size_t>(seat)]) return drop("nobody waits for that seat");
            SeatAsker(*t, seat);
        }
        return;
    }
    if (rule->watchers && !toHostAlone && (rule->to == To::Others || rule->to == To::Seat || rule->to == To::Host))
        watcherTargets();
    const auto deliver = [&](const Target& target, const Message& out) {
        if (!target.held) {
            if (Send(*target.session, out)) ++m_relayed;
            return;
        }
        if (target.session->heldMoves.size() < kMaxHeldMoves) target.session->heldMoves.push_back(out);
        else Note(*target.session, "held", "a move for " + target.session->name + " dropped: too many wait for the state", false);
    };
    for (const Target& target : targets) {
        const bool watcher = target.session->role == Role::Watcher || target.session->role == Role::Member;
        // Who hears the asker's request in place of the letter.
        const bool request = requester && (rule->askerRequest || (rule->requestToWatchers && watcher));
        std::vector<std::string> asked;
        if (request) {
            asked = SeatRequest(*requester, *t, requestSeat, target.seat);
            requester->requestShown = true;
        }
        for (const Message& out : RelayedTo(*t->game, *rule, m, s.seat, target.seat, t->hostSeat, t->seats, watcher,
                                            request ? &asked : nullptr))
            deliver(target, out);
    }
    if (stateReceiver) {
        std::vector<Message> held = std::move(stateReceiver->heldMoves);
        stateReceiver->heldMoves.clear();
        for (const Message& out : held)
            if (Send(*stateReceiver, out)) ++m_relayed;
    }
    if (seatAsker) SeatAsker(*t, seatAsker);
}

void Hub::SeatAsker(Table& t, int seat) {
    const int id = t.asker[static_cast<std::size_t>(seat)];
    Session* p = Get(id);
    t.asker[static_cast<std::size_t>(seat)] = 0;
    if (!p || t.seat[static_cast<std::size_t>(seat)]) return;
    t.seat[static_cast<std::size_t>(seat)] = id;
    Erase(t.pending, id);
    p->role = Role::Player;
    p->seat = seat;
    p->requestShown = false;
    p->accepted = false;
    // Those who watch from before he asked show his name at his seat from his first deal on.
    if (const char letter = t.game->events.seatedToWatchers)
        for (const int w : t.watcherIds)
            if (Session* watcher = Get(w)) SendEvent(*watcher, letter, SeatRequest(*p, t, seat, t.hostSeat));
    if (Session* host = Get(t.seat[static_cast<std::size_t>(t.hostSeat)])) {
        SendEvent(*host, t.game->events.seatTurned, {SeatCode(t, seat, true)});
        // He has played no deal to be ready after: the host may deal him the next one.
        SendEvent(*host, t.game->events.seatReadied, {SeatCode(t, seat, true)});
    }
    TableChanged(t, "D");
}

std::vector<std::string> Hub::SeatRequest(const Session& asker, const Table& t, int seat, int from) {
    const int rating = asker.guest ? Accounts::kStartRating : m_accounts.GameFigures(asker.name, t.game->title).rating;
    std::vector<std::string> fields{asker.name};
    if (t.game->events.requestNamesSeat) fields.push_back(std::to_string(ToReceiverSeat(from, seat, t.seats)));
    if (t.game->events.requestRating) fields.push_back(std::to_string(rating));
    return fields;
}

// The host's score line "a : b : ..." as numbers of its numbering; empty unless it has one small
// number a seat.
static std::vector<std::string> DealEndScoreFields(const Message& m, int seats) {
    std::vector<std::string> scores;
    if (m.size() < 2) return scores;
    const std::string& line = m[1];
    std::size_t from = 0;
    while (static_cast<int>(scores.size()) <= seats) {
        const std::size_t to = line.find(" : ", from);
        scores.push_back(line.substr(from, to == std::string::npos ? std::string::npos : to - from));
        if (to == std::string::npos) break;
        from = to + 3;
    }
    if (static_cast<int>(scores.size()) != seats) return {};
    for (const std::string& n : scores)
        if (!IsNumber(n, 3)) return {};
    return scores;
}

void Hub::OnDealEnd(Session& s, bool ready, const Message& m) {
    Table* t = TableOf(s);
    if (!t || !t->game->JoinsRunning() || s.seat < 1) return;
    const TableEvents& events = t->game->events;
    if (s.role == Role::Host && !ready && events.watcherScores) {
        const std::vector<std::string> scores = DealEndScoreFields(m, t->seats);
        if (!scores.empty())
            for (const int id : t->watcherIds)
                if (Session* p = Get(id)) {
                    // One still waiting for the host's state hears it after the state, as a move.
                    Message out{"$", std::string(1, events.watcherScores)};
                    out.insert(out.end(), scores.begin(), scores.end());
                    if (!p->awaitingState) Send(*p, out);
                    else if (p->heldMoves.size() < kMaxHeldMoves) p->heldMoves.push_back(out);
                }
    }
    if (s.role == Role::Host && !ready && events.seatAtDealEnd) {
        const std::vector<std::string> scores = events.matchScores ? DealEndScoreFields(m, t->seats) : std::vector<std::string>{};
        // Those the host accepted sit down between its deals, told the match's score.
        for (int seat = 1; seat <= t->seats && static_cast<std::size_t>(seat) < t->asker.size(); ++seat) {
            Session* p = Get(t->asker[static_cast<std::size_t>(seat)]);
            if (!p || !p->accepted) continue;
            SeatAsker(*t, seat);
            if (scores.empty() || p->seat != seat) continue;
            std::vector<std::string> his;
            for (int k = 1; k <= t->seats; ++k)
                his.push_back(scores[static_cast<std::size_t>(
                    ToReceiverSeat(t->hostSeat, ToTableSeat(seat, k, t->seats), t->seats) - 1)]);
            SendEvent(*p, events.matchScores, his);
        }
        return;
    }
    if (s.role != Role::Player) return;
    const int place = ToReceiverSeat(t->hostSeat, s.seat, t->seats);
    if (place < 2 || static_cast<std::size_t>(place - 2) >= events.ready.size()) return;
    Session* host = Get(t->seat[static_cast<std::size_t>(t->hostSeat)]);
    if (!host) return;
    // "R": ready at once; the score line: ready once the host's own deal is over too.
    if (ready) SendEvent(*host, events.ready[static_cast<std::size_t>(place - 2)], {});
    else SendEvent(*host, events.readyOnScoreLine, {std::to_string(place)});
}

void Hub::TakeFreeSeat(Session& s, Table& t, const std::string& seatField) {
    // The seat as the user sees the table: from the host's seat, as every watcher.
    const TableEvents& events = t.game->events;
    const int k = IsNumber(seatField, 2) ? std::stoi(seatField) : 0;
    if (k < 2 || k > t.seats) {
        Note(s, "$seat", "seat \"" + Printable(seatField, 8) + "\" asked for by " + s.name + ": no such seat");
        return;
    }
    const int seat = ToTableSeat(t.hostSeat, k, t.seats);
    if (t.seat[static_cast<std::size_t>(seat)] || seat == t.hostSeat) {
        SendEvent(s, events.seatAnswer, {kSeatTaken});
        return;
    }
    Erase(t.members, s.id);
    Erase(t.watcherIds, s.id);
    for (auto it = t.watcherNo.begin(); it != t.watcherNo.end();)
        it = it->second == s.id ? t.watcherNo.erase(it) : std::next(it);
    t.seat[static_cast<std::size_t>(seat)] = s.id;
    s.role = Role::Player;
    s.seat = seat;
    s.awaitingState = false;
    s.heldMoves.clear();
    s.stack = AccountChips(s);
    // Before the first deal he buys in at once; later, where the host seats him between hands, the
    // seat's computer plays the running hand out and he buys in once seated.
    bool hostSeats = false;
    for (const RelayRule& r : t.game->relay)
        hostSeats = hostSeats || r.seatsTarget;
    s.waitsForHand = t.dealt && hostSeats;
    s.mayBuyIn = !s.waitsForHand;
    s.readied = false;
    // Before the first deal he buys in and plays the first hand; later he waits for the next one.
    SendEvent(s, events.seatAnswer, {t.dealt ? kSeatWhilePlaying : kSeatGranted});
    // Before the first deal his table is the seat list in his own numbering.
    if (events.seatList && !t.dealt) SendSeatList(s, t, seat);
    s.seatUnannounced = s.waitsForHand && events.seatTakenWhenSeated;
    for (Session* p : Members(t, s.id))
        if (!s.seatUnannounced || p->role == Role::Host) SendSeatTaken(*p, t, s);
    LogHub(s.name + " took seat " + std::to_string(seat) + " at the table of " + t.host);
    TableChanged(t, "D");
}

void Hub::SendSeatTaken(Session& to, const Table& t, const Session& taker) {
    const TableEvents& events = t.game->events;
    const int from =
        to.seat >= 1 && to.role != Role::Watcher && to.role != Role::Member ? to.seat : t.hostSeat;
    std::vector<std::string> fields{taker.name, std::to_string(ToReceiverSeat(from, taker.seat, t.seats))};
    if (events.seatTakenStack) fields.push_back(TwoDecimals(taker.stack));
    SendEvent(to, events.seatTaken, fields);
}

void Hub::AnnounceSeat(Table& t, Session& taker) {
    if (!std::exchange(taker.seatUnannounced, false)) return;
    // The host heard of him when he sat down.
    for (Session* p : Members(t, taker.id))
        if (p->role != Role::Host) SendSeatTaken(*p, t, taker);
}

bool Hub::AskHostForSeat(Session& s, Table& t) {
    Session* host = Get(t.seat[static_cast<std::size_t>(t.hostSeat)]);
    if (!host) return false;
    t.asker.resize(static_cast<std::size_t>(t.seats) + 1, 0);
    int seat = 0;
    for (int i = 1; i <= t.seats && !seat; ++i)
        if (i != t.hostSeat && !t.seat[static_cast<std::size_t>(i)] && !t.asker[static_cast<std::size_t>(i)]) seat = i;
    if (!seat) return false;
    s.lastGame = t.game->title;
    s.table = t.id;
    s.role = Role::Pending;
    s.accepted = false;
    t.pending.push_back(s.id);
    t.asker[static_cast<std::size_t>(seat)] = s.id;
    s.heldMoves.clear();
    SendEvent(*host, t.game->events.seatRequest, SeatRequest(s, t, seat, t.hostSeat));
    return true;
}

std::int64_t Hub::AccountChips(const Session& s) {
    return s.guest ? Accounts::kStartChips : m_accounts.Chips(s.name);
}

void Hub::SendSeatList(Session& s, const Table& t, int from) {
    Message m{"$", std::string(1, t.game->events.seatList)};
    std::int64_t stake = 0;
    if (!ParseMoney(t.stake, &stake)) stake = 0;
    for (int k = 1; k <= t.seats; ++k) {
        const int seat = ToTableSeat(from, k, t.seats);
        if (const Session* p = t.seat[static_cast<std::size_t>(seat)] ? Get(t.seat[static_cast<std::size_t>(seat)]) : nullptr) {
            m.push_back(p->name);
            m.push_back(TwoDecimals(p->stack));
        } else {
            // A computer seat is named after its seat in the receiver's numbering.
            m.push_back("Computer" + std::to_string(k));
            m.push_back(TwoDecimals(stake * t.game->events.computerStakes));
        }
    }
    Send(s, m);
}

void Hub::OnStack(Session& s, const std::string& amount) {
    const Table* t = TableOf(s);
    std::int64_t cents = 0;
    if (!t || !t->game->events.seatList || s.seat < 1 || (s.role != Role::Host && s.role != Role::Player))
        return Note(s, "$e", "stack of " + s.name + " dropped: no seat at a table that keeps stacks");
    if (!ParseMoney(amount, &cents)) return Note(s, "$e", "stack \"" + Printable(amount, 30) + "\" of " + s.name + " dropped: no amount");
    // No play has moved a chip before the first deal: a stack reported then would reach the
    // newcomers' seat lists as chips from nowhere.
    if (!t->dealt) return Note(s, "$e", "stack of " + s.name + " dropped: the table has not dealt yet");
    s.stack = cents;
}

void Hub::SendEvent(Session& s, char letter, const std::vector<std::string>& fields) {
    if (!letter) return;
    Message m{"$", std::string(1, letter)};
    m.insert(m.end(), fields.begin(), fields.end());
    Send(s, m);
}

} // namespace mgserver
