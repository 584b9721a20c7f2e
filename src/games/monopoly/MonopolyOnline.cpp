// Monopoly's online table: the letters it handles, the host's start messages, the snapshots.
#include "games/monopoly/Monopoly.h"

// Seams until the game messages land: no letter is known yet, so the frame reports and drops
// whatever arrives.
bool CMonopoly::OnGameMessage(std::string letter) {
    return table::ReceiveGameMessage(m_pView, *this, letter);
}
bool CMonopoly::KnowsGameMessage(const std::string& letter) const {
    return table::KnowsLetter(*this, letter);
}
std::span<const table::Letter> CMonopoly::GameLetters() const {
    return {};
}
void CMonopoly::OnLetter(char, table::FieldReader&) {}
void CMonopoly::SendSeatMessages() {}
void CMonopoly::SendDealMessages() {}
void CMonopoly::SendPawnShift(int) {}
void CMonopoly::SendCasinoValue(int seat, int value) {
    SendGame("$|f|" + CMain::IntToStr(seat) + "|" + CMain::IntToStr(value));
}
void CMonopoly::SendWatcherSnapshot(int) {}
void CMonopoly::SendSeatSnapshot(int) {}
bool CMonopoly::StageTableState(table::StateItems&, std::string&) {
    return false;
}
void CMonopoly::ApplyStagedState() {}
void CMonopoly::RefuseTableState(const std::string&) {}
