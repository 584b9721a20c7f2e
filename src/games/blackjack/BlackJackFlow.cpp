// The Black Jack round: its state machine on timers 1 and 2, the shoe, dealing and card flights,
// chip stacks and their flights, the betting round and sitting out.
#include "games/blackjack/BlackJack.h"

using namespace blackjack;

void CBlackJack::GameFlowStep() {}
void CBlackJack::BiddingStep() {}
unsigned CBlackJack::StepsWithWork() const {
    return 0;
}
void CBlackJack::NewRound() {}
void CBlackJack::EndRound() {}
void CBlackJack::MoveLabels(int) {}
bool CBlackJack::SomethingMoves() const {
    return m_Moving || m_chipsInFlight || m_dealing;
}
void CBlackJack::ShuffleShoe() {}
void CBlackJack::DealCard(int, int) {}
void CBlackJack::LayoutHand(int, int) {}
void CBlackJack::StartCardFlight(int, int, int, int, int) {}
void CBlackJack::AdvanceCardFlight() {}
void CBlackJack::OnCardLanded(int, int) {}
void CBlackJack::DealInitialStep() {}
void CBlackJack::AddChips(int, int, float) {}
void CBlackJack::StartChipsToSpot(int, int, float) {}
void CBlackJack::StartPayoutFlight(int, int, float) {}
void CBlackJack::StartChipFlight(CPoint, CPoint, int) {}
void CBlackJack::AdvanceChipFlight() {}
void CBlackJack::OnChipsLanded() {}
void CBlackJack::BuildChipStack(double, ChipStack& stack, float) {
    stack = {};
}
int CBlackJack::CountChipColumns(const ChipCounts&) {
    return 0;
}
void CBlackJack::BreakLargestChip(ChipCounts&) {}
void CBlackJack::InvalidateChipArea(int, int, int) {}
void CBlackJack::NextBettor() {}
void CBlackJack::PlaceBet(int, float) {}
void CBlackJack::SitOut(int) {}
void CBlackJack::ComeBack(int) {}
void CBlackJack::EndBetting() {}
void CBlackJack::ResetBetSlider(int) {}
void CBlackJack::BuildBetStops(int, float, float, float) {}
void CBlackJack::BetSliderUp() {}
void CBlackJack::BetSliderDown() {}
int CBlackJack::StopForPosition(int) const {
    return 0;
}
bool CBlackJack::HumanMayAct() const {
    return false;
}
bool CBlackJack::CanBetNow() const {
    return false;
}
bool CBlackJack::CanComeBackNow() const {
    return false;
}
bool CBlackJack::SliderShown() const {
    return false;
}
bool CBlackJack::CanInsureNow() const {
    return false;
}
bool CBlackJack::CanPlayNow() const {
    return false;
}
