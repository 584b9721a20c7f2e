// Ludo's online table: the letters it handles, the host's seat and start messages, the state texts.
#include "games/nssc/NSSC.h"

bool CNSSC::OnGameMessage(std::string letter) {
    return table::ReceiveGameMessage(m_pView, *this, letter);
}
bool CNSSC::KnowsGameMessage(const std::string& letter) const {
    return table::KnowsLetter(*this, letter);
}
std::span<const table::Letter> CNSSC::GameLetters() const {
    return {};
}
void CNSSC::OnLetter(char, table::FieldReader&) {}
void CNSSC::SendSeatMessages() {}
void CNSSC::SendDealMessages() {}
void CNSSC::SendBoardColour(int) {}
void CNSSC::SendWatcherState(const std::string&) {}
void CNSSC::SendSeatState(int) {}
std::string CNSSC::WatcherStateText() const {
    return {};
}
std::string CNSSC::SeatStateText(int) const {
    return {};
}
bool CNSSC::ReadWatcherState(const std::string&) {
    return false;
}
bool CNSSC::ReadSeatState(const std::string&) {
    return false;
}
int CNSSC::TurnedCode(int code, int, int) {
    return code;
}
bool CNSSC::StageTableState(table::StateItems&, std::string&) {
    return false;
}
void CNSSC::ApplyStagedState() {}
void CNSSC::RefuseTableState(const std::string&) {}
