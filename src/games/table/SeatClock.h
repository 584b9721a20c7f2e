#pragma once
// The host's clock for the seats that persons hold. Each person's own program counts his turn and
// acts when it runs out; the table may not depend on that program being honest, so one party (the
// host) counts the same turn with a grace beyond the limit, and when even that runs out it acts for
// the seat through its own ordered stream (the game's time-out move, a hook); at the last time-out
// the seat is taken from the person (a hook), and the host's computer plays on. Nobody else acts on
// a clock for another person's seat. An honest client's own time-out comes first and restarts the
// count, since the host restarts it whenever it takes an action of that seat.
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace table {

// The turn time of the seat on turn as a bar shows it: the countdown that decides its time-out at
// this table and the whole of it (seat 0: nobody's time is counted).
struct TurnTime {
    int seat = 0;
    int remaining = 0;
    int whole = 0;
};

// The game's side: what the host does when a person's seat ran out of time. A wait's expiry is
// the clock's alone (it logs it and counts it); only a turn's reaches the game.
class SeatClockGame {
public:
    virtual ~SeatClockGame() = default;
    // The component the clock logs its lines under ("domino").
    virtual const char* ClockComponent() const = 0;
    // The time-out move of `seat` on its turn (a roll, a move, a draw, a pass), made by the host
    // for it and sent through the stream as the host's moves are; `count` is the seat's time-outs
    // so far.
    virtual void TimeOutSeat(int seat, int count) = 0;
    // The last time-out: the seat goes to the host's computer, and its person off the table.
    virtual void RemoveSeat(int seat) = 0;
};

class SeatClock {
public:
    // Beyond the turn's limit: the person's own time-out normally reaches the host well before.
    static constexpr int kGrace = 8;
    static constexpr int kMaxSeats = 8;

    // The turn's limit in seconds and the time-outs that take the seat.
    void Configure(int limit, int timeouts = 3);
    // The grace beyond the limit (kGrace unless set): the test peers' quick hosts shorten it, so that
    // a silent seat runs out in seconds.
    void SetGrace(int seconds);
    // The seat whose person is on turn and counted (0: nobody, a computer's or the host's own seat).
    // A new seat starts a full count; the same seat keeps its count.
    void Follow(int seat);
    // The seat whose person's message the host's next step waits for (a ready, an answer), counted
    // with the wait's own limit in place of the turn's (the boxes that end the wait on his side); its
    // time-outs count as a turn's. A new seat or limit, or a wait after a turn, starts a full count;
    // Follow after a wait starts one too. A wait that moves on from its seat (his message came) ends
    // his run of time-outs.
    void Await(int seat, int limit);
    // One second's seat: a wait of `waitLimit` seconds for its message where that is not 0 (Await),
    // else its turn (Follow).
    void Count(int seat, int waitLimit) { waitLimit > 0 ? Await(seat, waitLimit) : Follow(seat); }
    // The most a wait counts (0: no bound): the test peers' quick hosts shorten waits, as the grace.
    void SetWaitBound(int seconds);
    // The host took an action of the counted seat: its count starts again.
    void Restart();
    // The seat's person acted by himself (not by the clock): its run of time-outs is over.
    void ClearTimeouts(int seat);
    // The seat's person acted by himself and the host took it: both of the above.
    void PersonActed(int seat);
    // One second; acts through the hooks when the count runs out.
    void Tick(SeatClockGame& game);
    // A pause of `seconds` for everybody (the pause notice).
    void Pause(int seconds);

    // For the turn-time bar: the seat counted, the seconds left that decide its time-out at this
    // table, and the whole (limit plus grace).
    int Seat() const { return m_Seat; }
    int Remaining() const { return m_Remaining; }
    int Whole() const { return (m_Wait ? m_Wait : m_Limit) + m_Grace; }
    // The counted seat's wait is for a message, not a turn.
    bool Awaits() const { return m_Seat != 0 && m_Wait != 0; }
    int Timeouts(int seat) const;
    // A wait is nobody's turn: no bar.
    TurnTime Counted() const {
        return Awaits() ? TurnTime{} : TurnTime{m_Seat, m_Remaining, m_Seat ? Whole() : 0};
    }

private:
    void EndWaitFor(int seat);
    int m_Limit = 30;
    int m_MaxTimeouts = 3;
    int m_Grace = kGrace;
    int m_Seat = 0;
    int m_Remaining = 0;
    int m_Wait = 0; // the limit of the wait counted (0: a turn)
    int m_WaitBound = 0;
    std::array<int, kMaxSeats + 1> m_Timeouts{};
};

// The removal of a seat's person by the host, as the host's clock sends it at the last time-out.
std::string RemoveSeatText(const std::string& name);
// The same, logged under `component` ("seat N taken from its person at the last time-out (NAME)"),
// with the name as the server's row takes it.
std::string LastTimeOutRemoval(const std::string& component, int seat, const std::string& name);

// A host's time-out card as a card game's queue holds it until its place among the seats' own
// cards: the seat (one digit), "t", the cards played when it was made, "/", the card.
struct TimeOutCard {
    int seat = 0, turn = 0, card = 0;
};
std::string TimeOutCardEntry(int seat, int turn, int card);
// The entry is a time-out card's (its form, not yet its fields: ReadTimeOutCard checks those).
inline bool IsTimeOutCardEntry(const std::string& entry) {
    return entry.size() > 1 && entry[1] == 't';
}
// The entry read back, its turn in 0..maxTurn and its card in lowCard..highCard; nullopt otherwise.
std::optional<TimeOutCard> ReadTimeOutCard(const std::string& entry, int maxTurn, int lowCard, int highCard);

} // namespace table
