// Betting actions, the streets, the blinds and the buy-in of the poker table.
#include "games/poker/Poker.h"

void CPoker::Fold(int seat) {}
void CPoker::Check(int seat) {}
void CPoker::Call(int seat) {}
void CPoker::AllIn(int seat) {}
void CPoker::Bet(int seat, float amount) {}
void CPoker::Raise(int seat, float amount) {}
void CPoker::MoveChipsToBet(int seat, float amount) {}
void CPoker::RecordAction(int seat, int kind, float amount) {}
void CPoker::AdvanceTurn() {}
void CPoker::NextTurn() {}
void CPoker::NextStreet() {}
void CPoker::PostSmallBlind(int seat) {}
void CPoker::PostBigBlind(int seat) {}
void CPoker::WaitForBigBlind(int seat) {}
void CPoker::SitOut(int seat) {}
void CPoker::ImBack(int seat) {}
void CPoker::BuyIn(int seat, float amount) {}
void CPoker::OfferBuyIn() {}
void CPoker::ClearAutoActions() {}
void CPoker::ClearOffers() {}
int CPoker::FirstToActPreflop() const {
    return 0;
}
void CPoker::SetUpPreflopButtons() {}
void CPoker::ExcludeNonPlayingSeats() {}
void CPoker::QueueLateBigBlinds() {}
int CPoker::SoleSeatInHand() const {
    return 0;
}
void CPoker::ShowImBackButton() {}
void CPoker::SendGame(const std::string& text) {
    if (m_pView) m_pView->SendGame(text);
}
bool CPoker::SendsFor(int seat) const {
    return false;
}
