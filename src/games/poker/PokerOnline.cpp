// The poker table's letters, the table state for watchers and the seating (first form).
#include "games/poker/Poker.h"

bool CPoker::OnGameMessage(std::string letter) {
    return true;
}

bool CPoker::KnowsGameMessage(const std::string& letter) const {
    return false;
}

void CPoker::SendSeatMessages() {}

void CPoker::SendDealMessages() {}

void CPoker::SendHands() {}

void CPoker::RequestBuyIn(int seat) {}

void CPoker::SendStacks() {}

void CPoker::SendSeatStates() {}

void CPoker::AdmitJoiners() {}

void CPoker::SendTableState(int seat) {}

void CPoker::SendSeatSnapshot(int seat) {}

void CPoker::ApplySeatSnapshot(const std::string& fields) {}

void CPoker::SendTableSnapshot(int seat) {}

bool CPoker::PersonSeated(int seat) const {
    return seat >= 2 && seat < kSeatSlots && m_SeatIsHuman[static_cast<std::size_t>(seat)];
}
