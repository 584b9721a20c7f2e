#include "games/table/Senders.h"

namespace table {

std::string RefusedMove(const MoveSender& m) {
    if (m.onTurn == 0) return "nobody is on turn";
    if (m.deputy != 0) {
        if (m.sender == m.deputy) return {};
        return "seat " + std::to_string(m.sender) + " moves for seat " + std::to_string(m.onTurn);
    }
    const int mover = m.personOnTurn ? m.onTurn : m.hostSeat;
    if (m.sender == mover) return {};
    if (m.sender == m.onTurn || !m.personOnTurn) return "seat " + std::to_string(m.sender) + " moves for a computer";
    return "seat " + std::to_string(m.sender) + " out of turn (seat " + std::to_string(m.onTurn) + " is on turn)";
}

} // namespace table
