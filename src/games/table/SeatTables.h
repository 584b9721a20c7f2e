#pragma once
// The host's table for a person's seat ("$|j|" at Ludo, Monopoly and Backgammon), which he answers
// once he took it in ("$|i|"). It goes where his own table may have gone its own way: after the
// host's own time-out step for his seat (a step of his may be on its way, made on the table that
// step left), and for a play of his that the host took while a table was still unanswered (he made
// it on an older table: the table again, with it); one table per such step. A play the host
// refuses earns none: it changed nothing here, and a person who alternates refused plays and
// answers would otherwise draw a whole table per two small messages of his.
#include <array>
#include <functional>
#include <utility>

namespace table {

class SeatTables {
public:
    static constexpr int kMaxSeats = 8;
    enum class Cause { TimeOut, OlderTable };
    // Writes and sends the game's table for the seat; false when the game sends none now (no person
    // there, no game under way).
    using Writer = std::function<bool(int seat, Cause cause)>;
    explicit SeatTables(Writer write) : m_write(std::move(write)) {}

    // The host made its own time-out step for the seat.
    void TimedOut(int seat) { Send(seat, Cause::TimeOut); }
    // The host took a play of the seat's person.
    void Took(int seat) {
        if (Awaits(seat)) Send(seat, Cause::OlderTable);
    }
    // He answered that he took a table in; an answer for no table changes nothing.
    void Answered(int seat) {
        if (Awaits(seat)) --m_out[static_cast<std::size_t>(seat)];
    }
    // A table for the seat is on its way to its person.
    bool Awaits(int seat) const { return InRange(seat) && m_out[static_cast<std::size_t>(seat)] > 0; }
    // The seat changed hands (taken, left, given to the computer): nothing is owed for it.
    void Clear(int seat) {
        if (InRange(seat)) m_out[static_cast<std::size_t>(seat)] = 0;
    }
    void ClearAll() { m_out = {}; }

private:
    static bool InRange(int seat) { return seat >= 1 && seat <= kMaxSeats; }
    void Send(int seat, Cause cause) {
        if (InRange(seat) && m_write && m_write(seat, cause)) ++m_out[static_cast<std::size_t>(seat)];
    }
    Writer m_write;
    std::array<int, kMaxSeats + 1> m_out{}; // tables sent, not yet answered
};

} // namespace table
