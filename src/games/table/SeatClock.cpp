#include "games/table/SeatClock.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>

#include "games/table/Messages.h"
#include "platform/Log.h"

namespace table {

namespace {
bool SeatClockSeat(int seat) {
    return seat >= 1 && seat <= SeatClock::kMaxSeats;
}
} // namespace

void SeatClock::Configure(int limit, int timeouts) {
    limit = std::max(1, limit);
    timeouts = std::max(1, timeouts);
    if (limit == m_Limit && timeouts == m_MaxTimeouts) return;
    m_Limit = limit;
    m_MaxTimeouts = timeouts;
    // A wait keeps its own limit.
    if (m_Seat && !m_Wait) m_Remaining = Whole();
}

void SeatClock::SetGrace(int seconds) {
    seconds = std::max(0, seconds);
    if (seconds == m_Grace) return;
    m_Grace = seconds;
    if (m_Seat) m_Remaining = Whole();
}

void SeatClock::EndWaitFor(int seat) {
    // The wait moved on from its seat: his message came (or nobody waits for it any more), which
    // ends his run of time-outs as his own action does.
    if (m_Wait && m_Seat && seat != m_Seat) ClearTimeouts(m_Seat);
}

void SeatClock::Follow(int seat) {
    if (!SeatClockSeat(seat)) seat = 0;
    if (seat == m_Seat && !m_Wait) return;
    EndWaitFor(seat);
    m_Seat = seat;
    m_Wait = 0;
    m_Remaining = seat ? Whole() : 0;
}

void SeatClock::Await(int seat, int limit) {
    if (!SeatClockSeat(seat)) {
        Follow(0);
        return;
    }
    limit = std::max(1, limit);
    if (m_WaitBound > 0) limit = std::min(limit, m_WaitBound);
    if (seat == m_Seat && limit == m_Wait) return;
    EndWaitFor(seat);
    m_Seat = seat;
    m_Wait = limit;
    m_Remaining = Whole();
}

void SeatClock::SetWaitBound(int seconds) {
    m_WaitBound = std::max(0, seconds);
}

void SeatClock::Restart() {
    if (m_Seat) m_Remaining = Whole();
}

void SeatClock::ClearTimeouts(int seat) {
    if (SeatClockSeat(seat)) m_Timeouts[static_cast<std::size_t>(seat)] = 0;
}

void SeatClock::PersonActed(int seat) {
    Restart();
    ClearTimeouts(seat);
}

void SeatClock::Pause(int seconds) {
    if (m_Seat) m_Remaining = std::max(m_Remaining, seconds + m_Grace);
}

int SeatClock::Timeouts(int seat) const {
    return SeatClockSeat(seat) ? m_Timeouts[static_cast<std::size_t>(seat)] : 0;
}

void SeatClock::Tick(SeatClockGame& game) {
    if (!m_Seat) return;
    if (m_Remaining > 0) --m_Remaining;
    if (m_Remaining > 0) return;
    const int seat = m_Seat;
    int& count = m_Timeouts[static_cast<std::size_t>(seat)];
    ++count;
    // The hooks may hand the turn on (Follow) or take the seat; a count that was not moved on by
    // them starts again, so that a time-out that changed nothing comes back a whole turn later.
    m_Remaining = Whole();
    if (count >= m_MaxTimeouts) {
        count = 0;
        m_Seat = 0;
        m_Wait = 0;
        m_Remaining = 0;
        game.RemoveSeat(seat);
        return;
    }
    const std::string what = " of seat " + std::to_string(seat) + " ";
    const std::string counted = "(" + std::to_string(count) + ")";
    if (m_Wait) {
        // His boxes have had their time: only the count moves, the last takes his seat.
        platform::Log(game.ClockComponent(), "the ready" + what + "is late " + counted + ": the table waits for it");
        return;
    }
    platform::Log(game.ClockComponent(), "the time" + what + "ran out " + counted + ": the host plays for it");
    game.TimeOutSeat(seat, count);
}

std::string RemoveSeatText(const std::string& name) {
    return "$|x|" + name;
}

std::string LastTimeOutRemoval(const std::string& component, int seat, const std::string& name) {
    const std::string clean = CleanName(name);
    platform::Log(component, "seat " + std::to_string(seat) + " taken from its person at the last time-out (" +
                                 clean + ")");
    return RemoveSeatText(clean);
}

std::string TimeOutCardEntry(int seat, int turn, int card) {
    return std::to_string(seat) + "t" + std::to_string(turn) + "/" + std::to_string(card);
}

std::optional<TimeOutCard> ReadTimeOutCard(const std::string& entry, int maxTurn, int lowCard, int highCard) {
    const std::size_t cut = entry.find('/');
    if (entry.size() < 2 || entry[1] != 't' || cut == std::string::npos || cut < 2) return std::nullopt;
    const std::optional<int> seat = WholeNumber(entry.substr(0, 1), 0, 9);
    const std::optional<int> turn = WholeNumber(entry.substr(2, cut - 2), 0, maxTurn);
    const std::optional<int> card = WholeNumber(entry.substr(cut + 1), lowCard, highCard);
    if (!seat || !turn || !card) return std::nullopt;
    return TimeOutCard{*seat, *turn, *card};
}

} // namespace table
