// The online table: its "$" letters, seating, the table state and the snapshot.
#include "games/svara/Svara.h"

bool CSvara::OnGameMessage(std::string) {
    return true;
}
bool CSvara::KnowsGameMessage(const std::string&) const {
    return false;
}
void CSvara::SendDealMessages() {}
void CSvara::SendHands() {}
void CSvara::SendSeatMoney() {}
void CSvara::AdmitWaitingPlayers() {}
void CSvara::InvalidateSeatMoney(int) {}
void CSvara::InvalidateSeatName(int) {}
std::span<const table::Letter> CSvara::GameLetters() const {
    return {};
}
void CSvara::ReportGameMessage(const std::string&) {}
void CSvara::OnLetter(char, table::FieldReader&) {}
bool CSvara::StageTableState(table::StateItems&, std::string&) {
    return false;
}
void CSvara::ApplyStagedState() {}
void CSvara::RefuseTableState(const std::string&) {}
void CSvara::SendTableText(const std::string& text) {
    SendGame(text);
}
bool CSvara::IsWaiting(int) const {
    return false;
}
std::string CSvara::WaitingName(int) const {
    return {};
}
void CSvara::ClearWaiting(int) {}
void CSvara::SetSeatReady(int, bool) {}
