// The bridge table's game messages and the table state for watchers (placeholder until they land).
#include "games/bridge/Bridge.h"

bool CBridge::OnGameMessage(std::string letter) { return true; }

bool CBridge::KnowsGameMessage(const std::string& letter) const { return false; }

void CBridge::SendSeatMessages() {}

void CBridge::SendDealMessages() {}

void CBridge::SendHands() {}

void CBridge::SendSeatNamesToJoiner(int seat) {}

void CBridge::SendSnapshot(int request) {}

void CBridge::ApplySnapshot(std::string snapshot) {}

void CBridge::InvalidateClockArea() {}

void CBridge::InvalidateNameBoxes() {}
