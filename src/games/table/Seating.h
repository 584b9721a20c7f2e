#pragma once
// The persons the host accepted for a computer seat take it between deals: each gets the seat's
// name, its info flag cleared, the view's seat update, the person and ready flags, the score
// history, the "$|v" that seats it and its name plate repainted; then the table hears who sat
// where ("$|w|<seat>|<name>") and the waiting list is emptied.
#include <functional>
#include <optional>
#include <string>
#include <vector>

class CGameEntry;
class CGameHost;

namespace table {

class FieldReader;

// The game's side: where it keeps who waits, and what it sends a new seat.
class WaitingSeats {
public:
    virtual ~WaitingSeats() = default;
    // Sends a line to the table (the game's SendGame).
    virtual void SendTableText(const std::string& text) = 0;
    // The seats a person may wait for: 2..LastWaitingSeat().
    virtual int LastWaitingSeat() const = 0;
    virtual bool IsWaiting(int seat) const = 0;
    virtual std::string WaitingName(int seat) const = 0;
    virtual void ClearWaiting(int seat) = 0;
    // The seat's ready flag once it is seated (the person and ready flags are CGameEntry's
    // m_SeatPerson and the game's own ready array).
    virtual void SetSeatReady(int seat, bool ready) = 0;
    // The game's own record of the new name (the sheet's name column), after the view's update.
    virtual void OnSeatTaken(int seat) {}
    // The score history the new seat gets before it is seated.
    virtual void SendScoreHistory(int seat) = 0;
    // The message that seats it ("$|v|<seat>"; a two-seat table sends "$|v").
    virtual std::string SeatedMessage(int seat) const { return "$|v|" + std::to_string(seat); }
    // The table hears who sat where ("$|w|...").
    virtual bool AnnouncesSeating() const { return true; }
};

// Seats every waiting person (host only; the game checks that); `host` gets the seat updates
// and the repaints.
void SeatWaitingPersons(CGameEntry& game, CGameHost* host, WaitingSeats& hooks);

// ---- the host's answer to a person who asks for a computer's seat ------------------------------
// A user on the host's ignore list is turned away at once ("$|x|<name>", and a line in the chat);
// true when he was.
bool TurnAwayIgnored(CGameHost& host, const std::string& name,
                     const std::function<void(const std::string&)>& send);
// The host's question about it ("Would you like to replace the computer ( <computer> ) with user
// <name> / Rating: <rating>?").
std::string ReplaceComputerQuestion(const std::string& computer, const std::string& name,
                                    const std::string& rating);
// The same without the rating, as Domino asks when a person picks a seat by its number.
std::string ReplaceComputerQuestionUnrated(const std::string& computer, const std::string& name);
// After a refusal: a user refused twice running is offered for the ignore list (`ask` runs the
// yes/no box with its text, IDOK adds him); `lastRefused` keeps who was refused last.
void OfferIgnoreList(CGameHost& host, std::string& lastRefused, const std::string& name,
                     const std::function<int(const std::string&)>& ask);

// ---- the whole answer, for a four-seat table that seats a person through its state -------------
// The request "name|seat|rating" (seat 2..Seats()): a watcher shows the asker at the seat; the host
// answers a seat a person holds with "$|s|<seat>|0", turns an ignored user away, else asks its user
// (no choice for the seat's own user coming back, nor for a host who is no VIP or a guest) and
// seats him ("$|s|<seat>|1" for the watchers, "$|w|<seat>|<name>", his state) or refuses him.
class SeatRequests {
public:
    virtual ~SeatRequests() = default;
    virtual int Seats() const = 0;
    virtual void SendTableText(const std::string& text) = 0;
    // The game's yes/no (question) or OK box; IDOK for yes.
    virtual int AskHost(const std::string& text, bool question) = 0;
    // Who asked last for the seat (kept while the host's box is up).
    virtual std::string& Asker(int seat) = 0;
    // The host took the request for a computer's seat (before its box).
    virtual void Asked(int seat) {}
    // A request reached this client (the game's own clock steps).
    virtual void OnSeatRequest() {}
    // A watcher's seat shows the asker's name: the game's repaint after the view's update.
    virtual void ShowAsker(int seat) = 0;
    // The seat's own user (who held it when the game began) comes back.
    virtual bool OwnUserReturns(int seat, const std::string& name) const = 0;
    // Nothing retired the table while the box was up.
    virtual bool StillAnswering() const { return true; }
    // Before he takes the seat; false when the table ended meanwhile (nothing more is done).
    virtual bool BeforeSeating(int seat) { return true; }
    // He has the seat's name and its person flag: the game's own flags and repaint.
    virtual void Seated(int seat) = 0;
    virtual bool WatchersPresent() const = 0;
    // His state and whatever follows it to him alone.
    virtual void SendAskerState(int seat) = 0;
};
void AnswerSeatRequest(CGameEntry& game, CGameHost* host, SeatRequests& hooks, FieldReader& in);

// ---- the start and the colours of a four-seat table --------------------------------------------
// A game's start ("b" starter): a seat out of range is reported and dropped whole (a reset would put
// this client's table back in the middle of a game); else `start` runs with it.
void ReceiveStarter(FieldReader& in, int seats, const std::function<void(int)>& start);
// This client's own colour set ("c"): one out of range is reported and the first set is taken.
void ReceiveColours(FieldReader& in, int seats, const std::string& what, const std::function<void(int)>& load);

// ---- the server's notice of a seat by its place ("k", "o") -------------------------------------
// 2..4: that seat is the computer's; 5..7: seat code - 3 is a person's. Nothing for another code.
struct PlaceNotice {
    int seat = 0;
    bool person = false;
};
std::optional<PlaceNotice> ReadPlaceNotice(const std::string& field);

// ---- names and seats at a four-seat host's table -----------------------------------------------
// The same person: both names clean alike and not empty.
bool SameName(const std::string& a, const std::string& b);
// "Computer2" .. "Computer<seats>": a seat the host's computer plays.
bool IsComputerSeatName(const std::string& name, int seats);
// The host's seat of seat k of the client that sits at host seat r (1..seats).
constexpr int HostSeatOf(int k, int r, int seats) {
    return (r + k - 2) % seats + 1;
}

// ---- a watcher's request for the table's state -------------------------------------------------
// Only the host serves it, never a watcher; a watcher may come while the host still chooses its
// seats (the seat dialog is open), when it is the host already.
bool ServesWatcherState(CGameHost* host, bool tableCreator, bool watching);

// The watchers a host (or its seat dialog) has sent its state to: one who came while the seats
// were still being chosen heard them as they were then, and hears the state again at the start.
class StateWatchers {
public:
    // A watcher who left costs only a state the server drops; more than this are not kept.
    static constexpr std::size_t kMost = 64;
    void Served(int watcher);
    // The seats are settled: each watcher served so far gets `send` (his number).
    void SendEach(const std::function<void(int)>& send) const;

private:
    std::vector<int> m_Watchers;
};

} // namespace table
