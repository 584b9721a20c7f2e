// The poker table object: set-up, the deck and its deal order, the pot pile and the table snapshot.
#include "games/poker/Poker.h"

#include <cmath>

float poker::Cents(double amount) {
    return static_cast<float>(std::round(amount * 100.0) / 100.0);
}

std::string poker::ActionLabelText(int label, float amount) {
    return {};
}

CPoker::CPoker(std::string gameId) : m_GameId(std::move(gameId)) {
    m_Phase = -1;
}

CPoker::~CPoker() = default;

void CPoker::SetView(CGameHost* view) {
    m_pView = view;
}
void CPoker::StartLocalGame(int choice) {}
void CPoker::StartOnline(bool host, int seatCount) {}
void CPoker::NewGame() {}
void CPoker::NewHand() {}
void CPoker::RestartLocalGame() {}
void CPoker::SetBlinds(float bigBlind, float ownAccountChips) {}
void CPoker::SetSeatAmount(const std::string& name, float value) {
    CMain::SetSeatAmount(name, value);
}
void CPoker::LoadCardImages() {}
void CPoker::AssignCardPictures() {}
void CPoker::AssignOmahaCardPictures() {}
void CPoker::ShuffleDeck() {}
int CPoker::NextCardToDeal() {
    return 0;
}
float CPoker::AmountToCall() const {
    return 0;
}
void CPoker::SetPot(float amount) {}
void CPoker::ApplyTableSnapshot(const std::string& fields) {}
void CPoker::CollectSeatCards() {}
std::string CPoker::BaseTitle() const {
    return {};
}
void CPoker::ReadSeatNames() {}
int CPoker::RunBox(const std::string& text, bool question) {
    return 0;
}
void CPoker::Log(const std::string& line) const {
    if (m_Log) m_Log(line);
}
void CPoker::RearmTimer(unsigned timer) {}
void CPoker::SetTimerMs(unsigned timer, unsigned ms) {}
void CPoker::PlayEffect(const std::string& effect) {}
void CPoker::InvalidateRect(const CRect& r, bool erase) {
    if (m_pView) m_pView->InvalidateTableRect(r, erase);
}
