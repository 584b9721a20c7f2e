#pragma once
// Who may make the move of the seat on turn. The server gives every receiver the sender's seat (in
// the receiver's numbering) and lets a letter that names a seat through only from that seat's own
// client or, for a seat no person holds, from the host; every receiver (host, players, watchers)
// then takes a move alike: only for the seat on turn and only from the client that moves it.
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

} // namespace table
