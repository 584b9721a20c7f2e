#pragma once
// The game server's protocol without its sockets: sessions (connected, logged in, in the lobby, at a
// table), the tables with the host's seat flow, the chat, the lobby feed and the relay of "$" game
// messages. Every message out passes one writer that refuses what the client's reader cannot take.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Accounts.h"
#include "Clock.h"
#include "Games.h"
#include "Rooms.h"
#include "Wire.h"
#include "common/ReportRate.h"

namespace mgserver {

class Transport {
public:
    virtual ~Transport() = default;
    virtual void Write(int session, const std::string& bytes) = 0;
    virtual void Close(int session) = 0; // after what was written has gone
    // The hub has work due in `ms`: call Hub::Poll then.
    virtual void WakeIn(std::int64_t ms) { (void)ms; }
    // The hub handles no more of this connection's input for now (over its budget, or waiting for a
    // password check): read no more from it until told otherwise, so that its sender waits. Input
    // already passed to Hub::Receive stays queued in the hub; on `paused` false, pass on what came
    // meanwhile.
    virtual void Pause(int session, bool paused) { (void)session, (void)paused; }
};

// Runs password checks away from the hub's thread.
class Hasher {
public:
    virtual ~Hasher() = default;
    // Runs `work` on a worker unless `cancelled` is set by then, and later `done` with its result on
    // the hub's thread (`done` is not called for cancelled work). False when the queue is full.
    virtual bool Submit(std::function<bool()> work, std::function<void(bool)> done,
                        std::shared_ptr<std::atomic<bool>> cancelled) = 0;
};

// Writes the account file away from the hub's thread, one job after another on a connection of its
// own, so that the hub never waits for the disk.
class AccountWriter {
public:
    virtual ~AccountWriter() = default;
    // Runs `work` on the writer's connection, then `done` on the hub's thread once it has committed.
    virtual void Submit(std::function<void(Accounts&)> work, std::function<void()> done) = 0;
};

struct HubOptions {
    bool testGames = false;
    // Input per connection: what it may hold without a whole message (beyond it the connection goes),
    // the longest field (a longer one drops its message; at least the longest field of any relay
    // rule), and a run of this many useless messages in a row (malformed, unknown, refused) closes it.
    std::size_t maxBufferedBytes = 256 * 1024;
    std::size_t maxFieldBytes = 65536;
    // A run of this many useless messages (malformed, unknown, refused without an answer) closes a
    // connection; only a message that does something ends the run, not a ping, a report or a deal's
    // progress between them.
    int uselessRun = 50;
    // Work per second: every message has a cost (a ping 1, the lobby of a game 20, a password 20);
    // a connection and an address each have a budget that refills every second. Over it, the
    // connection's input waits; one that stays over it for `overBudgetMs` is closed.
    int connectionBudget = 200;
    int addressBudget = 800;
    std::int64_t overBudgetMs = 10000;
    // New connections from one address in a second.
    int connectsPerSecond = 20;
    // The socket side: bytes read from one connection in one turn of the event loop (then the next
    // connection's turn), and what one connection may hold read but not yet handled.
    std::size_t readBudget = 16 * 1024;
    std::size_t maxUnreadBytes = 64 * 1024;
    // One turn of the event loop: the bytes it reads from the logged-in connections (each read
    // whole, then the rest wait for the next turn), and the connections not logged in it reads
    // beside them, in the order they came.
    std::size_t turnBudget = 256 * 1024;
    int loginsPerTurn = 16;
    // Reports ("Y") a connection may send a second beside its budget (as many at once); more are
    // dropped unlogged and cost as any other input. The client's own bound is half of it.
    int reportsPerSecond = reportrate::kServerPerSecond;
    // At most one log line per address and kind in this time, then one count of those suppressed.
    std::int64_t logEveryMs = 1000;
    // At most this many lines of one kind from all addresses together in that time, then one count.
    int logLines = 20;
    int maxPerAddress = 16;
    int maxClients = 10000;
    // Table changes reach the lobby at most once in this time, all of one table's changes in it as
    // one row; a change costs its sender `tableChangeCost` beside his message, whoever watches.
    std::int64_t lobbyEveryMs = 250;
    int tableChangeCost = 10;
    // Output that one connection may leave unread; beyond it the reader is let go.
    std::size_t maxUnsentBytes = 1 << 20;
    int chatLines = 10;
    std::int64_t chatWindowMs = 10000;
    std::size_t chatChars = 300;
    // Wrong passwords (logins, password changes, table passwords) are counted per account and per
    // address for `failedWindowMs` after the last one; past `freeFailures` (per account) or
    // `freeAddressFailures` (per address) each next check waits, from 1 s doubling to `maxDelayMs`.
    int freeFailures = 3;
    int freeAddressFailures = 5;
    std::int64_t failedWindowMs = 15 * 60 * 1000;
    std::int64_t firstDelayMs = 1000;
    std::int64_t maxDelayMs = 60 * 1000;
    // Wrong passwords of one account from addresses it never logged in from (any number of them)
    // before their checks slow down; the addresses of its last `knownAddresses` logins never wait
    // for them.
    int freeAccountFailures = 10;
    int knownAddresses = 8;
    // Checks of one account's password from those other addresses that wait for the delay its
    // failures made; when the delay is over all of them run, and their failures make one new delay.
    // Beyond this many a new one takes the place of the oldest, which is answered as a wrong password.
    int accountWaiting = 256;
    // A connection that has not logged in is closed this long after it came; one whose login or
    // registration was answered (a wrong password, say) has `loginRetryMs` from the answer for the
    // next one on the same connection.
    std::int64_t loginDeadlineMs = 5000;
    std::int64_t loginRetryMs = 10 * 60 * 1000;
    // Logins, right or wrong, per address and per account and address in `loginWindowMs`; password
    // changes the same.
    // Password hashing: worker threads and the jobs handed to them at once; the rest wait in turn in
    // the hub, and one that waits there `busyNoticeMs` is told once that the server is busy.
    int hashThreads = 2;
    std::size_t hashQueue = 64;
    std::int64_t busyNoticeMs = 3000;
    int loginsPerAddress = 15;
    int loginsPerAccount = 10;
    std::int64_t loginWindowMs = 60 * 1000;
    // Registrations per address in `failedWindowMs`.
    int registrations = 5;
    int webPort = 12280;
    // Prices in whole chips, as the settings message tells the client.
    int kickPrice = 50;
    int vipPrice = 300;
    int deletePrice = 100;
    int restartPrice = 200;
    int vipDays = 30;
    int tournamentGames = 20;     // a participation is over after this many games
    bool tournamentForAll = true; // false: only VIP users take part
};

class Hub {
public:
    // Without a hasher the passwords are checked on the hub's thread (the tests).
    // Without a writer the hub writes the account file itself (the tests).
    Hub(Accounts& accounts, const Clock& clock, Transport& transport, HubOptions options = {},
        Hasher* hasher = nullptr, AccountWriter* writer = nullptr);

    // A new connection from `address`; -1 when it is turned away.
    int Connect(const std::string& address);
    void Receive(int session, const char* data, std::size_t n);
    // The far end went away.
    void Disconnected(int session);

    int SessionCount() const;
    // Its login has been answered (the event loop reads such connections first).
    bool IsLoggedIn(int session) const;
    // Tables someone sits or waits at (a table the server keeps open for nobody does not count).
    int TableCount() const;
    std::uint64_t Relayed() const { return m_relayed; }
    std::uint64_t Refused() const { return m_refused; }

    // The writer: checks the message against the client's reader and sends it, or logs and drops it.
    bool Send(int session, const Message& m);

    // Ends the seats of users whose VIP time ran out in a room that needs it; the server calls it now
    // and then.
    void Tick();
    // Runs the login checks whose delay is over.
    void Poll();
    // What the hub holds per address and per name (to see that it forgets those who left).
    std::size_t Remembered() const;

private:
    enum class Role { None, Host, Player, Pending, Watcher, Member };
    struct Session {
        int id = 0;
        std::string address;
        FieldSplitter in;
        std::size_t head = 0;
        bool closed = false;
        bool loggedIn = false;
        bool guest = false;
        std::string name;
        std::string language = "English";
        std::string build = "482";
        std::string lobbyGame, lobbyRoom;
        int table = 0;
        Role role = Role::None;
        int seat = 0;
        std::string lastGame;
        bool muted = false;
        bool tournament = false; // plays the current table for the room's tournament
        // A watcher of a running table hears no moves until the host's table state has reached him:
        // moves before it are in the state, and a move on top of a table he does not have yet is lost.
        // At a chip table: he may buy in now; he took his seat while a hand ran and its computer
        // plays it out (until the host seats him); he has said he is ready for the next deal.
        bool mayBuyIn = false;
        bool waitsForHand = false;
        // Took his seat while a hand ran, where only the host hears of it at once
        // (TableEvents::seatTakenWhenSeated): the others hear it as the host seats him.
        bool seatUnannounced = false;
        bool readied = false;
        bool awaitingState = false;
        // An asker whose request the watchers were shown (RelayRule::askerRequest): they hear if he goes.
        bool requestShown = false;
        // An asker the host accepted, who takes his seat when the host's deal ends (seatAtDealEnd).
        bool accepted = false;
        // The other players' moves meanwhile: the host makes its state before it hears of them, so
        // they follow the state (at most kMaxHeldMoves; more cannot be caught up with).
        std::vector<Message> heldMoves;
        // At a chip table whose clients keep the stacks from the server: the account chips when he
        // sat down, then his latest "$e|" (hundredths).
        std::int64_t stack = 0;
        bool owedLobby = false;
        bool skipping = false;
        int skipped = 0;
        RateWindow chat{10, 10000};
        int useless = 0;          // useless messages in a row (pings and reports between them do not end it)
        bool wasUseless = false;  // the message being handled was
        TokenBucket budget{200, 0};
        TokenBucket reports{reportrate::kServerPerSecond, 0}; // reports free of the budget
        bool reportFree = false;      // the report being handled is within them
        bool waiting = false;         // over a budget: its input waits for `m_resume`
        std::int64_t overSince = 0;   // over a budget since, 0 when its input was all handled since
        bool paused = false;          // the transport was told to read no more
        // A login or a password being hashed or checked: the session's later input waits for its answer.
        bool busy = false;
        std::int64_t hashSince = 0;   // waiting for room at the workers since (0: not waiting)
        bool toldBusy = false;
        Message login;
        std::string checking;     // the account whose check from an unknown address this one holds a place of
        bool queuedCheck = false; // waiting for the delay of its account's failures
        std::int64_t checkStarted = 0; // when its check of an account from an unknown address began
        // Not logged in: closed at `deadline` unless its login is under way; `spoke`: it has sent a
        // whole message.
        std::int64_t deadline = 0;
        bool spoke = false;
        bool delayed = false;     // waiting for the delay its failures (or others') made
        // Sent the table list ("V") while the lobby's changes waited for their turn: the rows it got
        // then (by host), and the last change they hold.
        std::uint64_t feedWindow = 0;
        std::uint64_t feedSeq = 0;
        std::unordered_set<std::string> feedHeld;
        // Whether his participation in the lobby game's tournament is over, as his room rows say.
        bool modeKnown = false;
        bool modeFinished = false;
        std::string modeGame;
        std::shared_ptr<std::atomic<bool>> cancel = std::make_shared<std::atomic<bool>>(false);
    };
    struct Failures {
        int count = 0;
        std::int64_t last = 0;
    };
    struct LogWindow {
        std::int64_t since = 0;
        int suppressed = 0;
        int lines = 0;
    };
    // A hash waiting for a worker, in turn.
    struct HashJob {
        int session = 0;
        std::function<bool()> work;
        std::function<void(Session&, bool)> done;
    };
    struct Table {
        int id = 0;
        std::string host;
        const GameInfo* game = nullptr;
        std::string room;
        std::string password;
        bool watchers = true;
        std::string length;
        std::string stake;
        std::string level = "30"; // the host's rating in the game, shown by the seat games' rows
        int seats = 2;
        std::vector<int> seat; // session ids by seat 1..seats, 0 for a computer
        std::vector<int> pending;
        std::vector<int> watcherIds;
        std::vector<int> members; // at a chip table without a seat of the server's knowing
        bool closed = false;
        bool started = false;
        bool dealt = false;         // a chip table's host has dealt its first hand
        int hostSeat = 1;           // the host's seat; watchers see the table from it
        std::vector<int> asker;     // by seat: a user waiting for the host's answer on that seat
        int lastTarget = 0;         // the last FieldSeat message's seat, 0 for the watchers
        std::map<int, int> watcherNo; // number the host's joining state names -> watcher session
        int nextWatcherNo = 0;
        bool kept = false; // kept open by the server: its name is its own, not its host's
    };

    Session* Get(int id);
    bool Send(Session& s, const Message& m);
    void Drop(Session& s, const std::string& why, bool closeSocket);
    // A log line about what `s` sent, at most one per kind and second; `useless`: it counts to the run
    // of useless messages that closes the connection.
    void Note(Session& s, const std::string& kind, const std::string& line, bool useless = true);
    // A log line limited to one per address and kind a second.
    void Log(const std::string& address, const std::string& kind, const std::string& line);
    void LogKind(const std::string& reason, const std::string& line, int lines);
    void EndKindWindow(const std::string& reason, LogWindow& w);
    // Runs `work` on a worker (in turn behind the others waiting), then `done` on the hub's thread;
    // the session's input waits meanwhile.
    void Hash(Session& s, std::function<bool()> work, std::function<void(Session&, bool)> done);
    void PumpHashes();
    // Runs `work` on the account file's writer, then `done` once it has committed; the session's
    // input waits meanwhile.
    void Store(Session& s, std::function<void(Accounts&)> work, std::function<void(Session&)> done);
    // The same for a write no session waits on (another's seat, a count at a table); `done` after the
    // commit, in the writer's order.
    void Persist(std::function<void(Accounts&)> work, std::function<void()> done);
    // A tournament game counted for `name` in `game`, its figures told after the commit.
    void CountGame(const std::string& name, const std::string& game);
    // The connection may handle a message of `cost`; else its input waits (or it is closed).
    bool Afford(Session& s, int cost);
    void SyncPause(Session& s);
    void Refuse(Session& s, const Message& m, const std::string& why);
    void Reap();
    void Process(Session& s);
    // The fields of the message at the head (0: not all here yet; -1 malformed, -2 an unknown game
    // letter); `glued`: its code is "$" with the letter (and the first field) glued to it.
    int Needed(Session& s, std::size_t avail, std::string* why, bool* glued);
    void Handle(Session& s, const Message& m);
    void HandleStar(Session& s, const Message& m);

    void OnLogin(Session& s, const Message& m);
    // The login's checks once its delay is over; its answer.
    void CheckLogin(Session& s, bool resume);
    void Delay(Session& s, std::int64_t at);
    void LoginChecked(Session& s, const std::string& name, bool right);
    // When the next check of a password of `account` from `address` may run (0: now); `withAccount`:
    // with the delay of the account's failures from addresses it never logged in from.
    std::int64_t ReadyAt(const std::string& address, const std::string& account, bool withAccount = true);
    // `started`: when the failed check began; a failure of a check that began before the account's
    // last failure (run beside it) makes no new delay of the account's.
    void Failed(const std::string& address, const std::string& account, std::int64_t started = -1);
    // Whether a check of `account` from an unknown address may begin now, and when its delay ends.
    bool MayCheck(const std::string& account);
    std::int64_t AccountReadyAt(const std::string& account);
    // The login waits for its account's delay, among at most `accountWaiting`.
    void WaitForAccount(Session& s, const std::string& account);
    // The checks waiting for `account` that may begin now begin; `at`: when to look (the delay).
    void OpenGate(const std::string& account);
    void LookAtGate(const std::string& account, std::int64_t at);
    void DropGate(const std::string& account);
    void RunCheck(Session& s, bool resume);
    // A connection not logged in: closed at its deadline; when the server is full, a new connection
    // takes the place of the oldest that has sent nothing whole (else of the oldest not logged in).
    void SetDeadline(Session& s, std::int64_t ms);
    bool MakeRoom();
    bool KnownAddress(const std::string& account, const std::string& address) const;
    std::int64_t DelayFor(const Failures& f, int free) const;
    void Expire();
    // Gives up the place of a check of an account; the next waiting takes it.
    // `direct`: the checks waiting for the account may begin here, else from the hub's timer (the
    // caller is in the middle of letting a session go).
    void EndCheck(Session& s, const std::string& account, bool direct);
    void OnGuest(Session& s, const Message& m);
    void LoggedIn(Session& s, const std::string& name, bool guest);
    void OnRegister(Session& s, const Message& m);
    void OnPassword(Session& s, const Message& m);
    void OnCreate(Session& s, const Message& m);
    void OnJoin(Session& s, const Message& m);
    void OnWatch(Session& s, const Message& m);
    bool TablePasswordRight(Session& s, const Table& t, const std::string& password);
    void OnSeat(Session& s, const Message& m);
    void OnCloseSeats(Session& s);
    void OnStart(Session& s);
    void OnChat(Session& s, const Message& m);
    void OnGame(Session& s, const Message& m);
    // A player's end of deal ("R" ready, "X" the score line) as the host's ready letters.
    void OnDealEnd(Session& s, bool ready, const Message& m);
    // A user asks for a computer's seat at a running table: the host decides.
    bool AskHostForSeat(Session& s, Table& t);
    // The user waiting for `seat` takes it (the host seated him).
    void SeatAsker(Table& t, int seat);
    // A seat request's fields: name, [the seat in the numbering of table seat `from`,] rating.
    std::vector<std::string> SeatRequest(const Session& asker, const Table& t, int seat, int from);
    // A user at a chip table without a seat takes a free one (Act::TakeSeat).
    void TakeFreeSeat(Session& s, Table& t, const std::string& seatField);
    // Tells `to` that `taker` took his seat (TableEvents::seatTaken), in `to`'s numbering.
    void SendSeatTaken(Session& to, const Table& t, const Session& taker);
    // The host seats a person who took his seat while a hand ran: the rest of the table hears of him.
    void AnnounceSeat(Table& t, Session& taker);
    // A table event in the game's letter (nothing where the game has none).
    void SendEvent(Session& s, char letter, const std::vector<std::string>& fields);
    // The names and stacks of every seat in the numbering of the client at table seat `from`.
    void SendSeatList(Session& s, const Table& t, int from);
    std::int64_t AccountChips(const Session& s);
    void OnStack(Session& s, const std::string& amount);
    void OnList(Session& s, const Message& m, Accounts::List list);
    void OnTableOption(Session& s, const std::string& option, const std::string& value);
    void OnLobbyGame(Session& s, const std::string& game);
    void OnBuyVip(Session& s, const Message& m);
    void OnDeleteResults(Session& s, const Message& m);
    void OnRestart(Session& s, const Message& m);
    void OnPaidKick(Session& s, const Message& m);
    bool Refused(Session& s, Accounts::Paid paid, const std::string& what);
    bool TakesPart(Session& s, const RoomInfo& room, const GameInfo& game, const std::string& choice,
                   std::string* why);
    void LeaveTable(Session& s, bool backToLobby);
    // Every room of a game the server keeps tables of has one with a seat to ask for, and only one
    // that nobody sits at.
    void KeepTablesOpen();
    // The first person at a table the server keeps hosts it.
    void HostKeptTable(Session& s, Table& t);
    // What the host hears of a seat that a person (or the computer) holds now (TableEvents::seatTurned).
    std::string SeatCode(const Table& t, int seat, bool person) const;
    void CloseTable(Table& t);
    void StartTable(Table& t);

    Table* FindTable(const std::string& host);
    Table* TableOf(const Session& s);
    const GameInfo* GameOf(const Session& s);
    bool AtTable(const Session& s) const;
    std::vector<Session*> Members(const Table& t, int except = 0);
    Session* Online(const std::string& name);
    std::string KnownName(const std::string& name);
    Message Row(const Table& t, const char* code);
    struct RoomCount {
        int tables = 0;
        int players = 0;
    };
    // `count`: the room's figures when known already.
    Message RoomRow(const Session& s, const RoomInfo& room, const std::string& game, const char* star,
                    const RoomCount* count = nullptr);
    Message Record(const std::string& name, const std::string& game);
    Message Figures(const std::string& name, const std::string& game);
    Message TournamentInfo(const Session& s, const std::string& game);
    Account TypeOf(const std::string& name);
    int VipMinutes(const std::string& name);
    std::string ModeFor(const Session& s, const RoomInfo& room, const std::string& game);
    const RoomInfo& RoomOf(const Table& t) const;
    std::string ContextGame(const Session& s);
    std::string Settings() const;
    void TableChanged(const Table& t, const char* code);
    // A table of the lobby since its last feed: whether the lobby held it then, and its latest row.
    struct FeedRow {
        std::string host;
        bool before = false;
        bool exists = false;
        std::uint64_t seq = 0;        // its last change
        std::uint64_t removedSeq = 0; // its last removal, 0 for none
        Message row;                  // the latest fields, code "C"
    };
    struct RoomFeed {
        std::vector<FeedRow> rows;
        std::unordered_map<std::string, std::size_t> at;
    };
    // A room's table list ("V"), built once after each change of its tables and sent alike to all.
    struct RoomList {
        std::string bytes;
        std::vector<std::string> hosts;
    };
    const RoomList& ListOf(const std::string& game, const std::string& room);
    // Sends the lobby what changed since its last feed, when its turn has come.
    void FeedIfDue(bool polled);
    void Feed();
    void ContinueFeed();
    // A feed under way: the changes it brings, their rows by game and room, the users left.
    struct FeedRun {
        struct Room {
            const std::string* name;
            const RoomFeed* feed;
            std::string rows;       // for those who held what the lobby held at the last feed
            std::string figures[2]; // the room row, and the same for those whose tournament is over
            bool tournament;
        };
        std::map<std::pair<std::string, std::string>, RoomFeed> feed;
        std::unordered_map<std::string, std::vector<Room>> games;
        std::vector<int> sessions;
        std::size_t next = 0;
        std::uint64_t window = 0;
        std::uint64_t lastSeq = 0;
    };
    // The rows that bring a client holding (or not) a table's row up to date with it.
    bool AppendFeedRow(std::string& out, const FeedRow& r, bool held, bool removedSince);
    bool AppendChecked(std::string& out, const Message& m);
    void RoomFigures(const std::string& game, const std::string& room, int* tables, int* players) const;
    // By the rooms of AllRooms().
    const std::vector<RoomCount>& RoomCounts(const std::string& game) const;
    bool TournamentOver(Session& s, const std::string& game);
    void TournamentChanged(const std::string& name);
    // Work a message made beside its own cost.
    void Charge(Session& s, int cost);
    void ToTable(const Table& t, const Message& m, int except = 0);
    bool Ignored(const std::string& owner, const std::string& name);
    std::string ListText(const std::string& owner, Accounts::List list);
    RateWindow& Window(std::unordered_map<std::string, RateWindow>& map, const std::string& address, int max,
                       std::int64_t windowMs);

    Accounts& m_accounts;
    const Clock& m_clock;
    Transport& m_transport;
    HubOptions m_opt;
    std::unordered_map<int, Session> m_sessions;
    std::unordered_map<std::string, int> m_perAddress;
    std::unordered_map<std::string, int> m_online; // lower-case name -> session
    std::map<int, Table> m_tables;
    std::unordered_map<std::string, int> m_tableOf; // lower-case host -> table, checked when used
    int m_open = 0;                                 // sessions not closed
    Hasher* m_hasher;
    AccountWriter* m_writer;
    // Wrong passwords by address, by lower-case account and address, and by account from addresses
    // it never logged in from; the addresses of each account's last logins.
    std::unordered_map<std::string, Failures> m_failedAddress, m_failedPair, m_failedAccount;
    std::unordered_map<std::string, std::vector<std::string>> m_known;
    std::unordered_map<std::string, RateWindow> m_logins, m_accountLogins, m_changes, m_accountChanges;
    std::unordered_map<std::string, RateWindow> m_registered;
    std::unordered_map<std::string, TokenBucket> m_addressBudget, m_connects;
    std::unordered_map<std::string, LogWindow> m_logs; // address and kind
    std::unordered_map<std::string, LogWindow> m_kindLogs; // kind, from all addresses
    std::multimap<std::int64_t, int> m_delayed; // when -> session whose login waits
    std::unordered_map<std::string, int> m_checks; // account -> its checks from unknown addresses now
    std::unordered_map<std::string, std::deque<int>> m_checkQueue; // account -> logins waiting for its delay
    std::multimap<std::int64_t, std::string> m_gates; // when -> account whose waiting checks may begin
    std::unordered_map<std::string, std::int64_t> m_gateAt; // account -> its entry there
    std::multimap<std::int64_t, int> m_deadlines;     // when -> session not logged in to close
    std::set<int> m_silent;   // not logged in and nothing whole sent, oldest first
    std::set<int> m_unlogged; // not logged in, oldest first
    // Lower-case registered names that a guest's name could be ("guest" and digits): a guest's login
    // reads no file.
    std::unordered_set<std::string> m_guestLike;
    std::multimap<std::int64_t, int> m_resume;  // when -> session whose input waits for its budget
    std::multimap<std::int64_t, int> m_notices; // when -> session to tell that the server is busy
    std::deque<HashJob> m_hashes;
    std::int64_t m_lastExpiry = 0;
    std::vector<int> m_dead;
    std::map<std::pair<std::string, std::string>, RoomFeed> m_feed; // game, room
    std::map<std::pair<std::string, std::string>, RoomList> m_lists; // game, room
    // By game: the tables there were when counted, and its rooms' figures.
    mutable std::unordered_map<std::string, std::pair<std::size_t, std::vector<RoomCount>>> m_roomCounts;
    bool m_feedDue = false;
    std::int64_t m_feedAt = 0;      // the next feed not before
    std::uint64_t m_feedSeq = 0;    // table changes so far
    std::uint64_t m_feedWindow = 1; // feeds so far, from 1
    int m_sender = 0;               // the session whose message is being handled
    std::unique_ptr<FeedRun> m_run;
    std::map<std::pair<std::string, std::string>, std::string> m_fedFigures; // tables|players last fed
    bool m_polling = false;
    int m_depth = 0;
    int m_nextSession = 0;
    int m_nextTable = 0;
    int m_nextKept = 0;
    int m_nextGuest = 0;
    std::uint64_t m_relayed = 0;
    std::uint64_t m_refused = 0;
};

} // namespace mgserver
