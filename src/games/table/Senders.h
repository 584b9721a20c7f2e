#pragma once
// Who may make the move of the seat on turn. The server gives every receiver the sender's seat (in
// the receiver's numbering) and lets a letter that names a seat through only from that seat's own
// client or, for a seat no person holds, from the host; every receiver (host, players, watchers)
// then takes a move alike: only for the seat on turn and only from the client that moves it.
#include <deque>
#include <string>

namespace table {

struct MoveSender {
    int sender = 0;            // the seat the move came from
    int onTurn = 0;            // the seat whose move is due (0: nobody's)
    bool personOnTurn = false; // a person holds the seat on turn (else the host's computer moves it)
    int hostSeat = 1;          // the host's seat, in the same numbering
    int deputy = 0;            // another seat that moves for the seat on turn (the declarer for the dummy)
};

// Empty when the move may be taken, else why not (for the report).
std::string RefusedMove(const MoveSender& m);

// This client's own moves on their way: the server sends each back to its sender at its place
// among everybody's moves. A move of another client that reaches here before an own one came back
// was put before it, where the seat on turn was one this client moves: every other client refuses
// it there, and so does this one, though its own table has moved on already.
class MovesOnTheirWay {
public:
    // An own move went out while `seatOnTurn` was on turn.
    void Sent(int seatOnTurn) { m_seats.push_back(seatOnTurn); }
    // An own move came back; false when none was on its way.
    bool CameBack() {
        if (m_seats.empty()) return false;
        m_seats.pop_front();
        return true;
    }
    bool Any() const { return !m_seats.empty(); }
    // The seat on turn where the server put another's move that reached here now (Any() first).
    int SeatOnTurn() const { return m_seats.empty() ? 0 : m_seats.front(); }
    void Clear() { m_seats.clear(); }

private:
    std::deque<int> m_seats;
};

} // namespace table
