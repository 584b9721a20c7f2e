// Black Jack hand values and the players' actions; insurance, the dealer's play and the settlement.
#include "games/blackjack/BlackJack.h"

using namespace blackjack;

void CBlackJack::EvaluateHand(int, int) {}
std::array<int, 2> CBlackJack::HandValue(const int*, int, bool, bool) {
    return {0, 0};
}
bool CBlackJack::CanDouble(int, int) const {
    return false;
}
bool CBlackJack::CanSplit(int) const {
    return false;
}
void CBlackJack::Hit(int, int) {}
void CBlackJack::Stand(int, int) {}
void CBlackJack::DoubleDown(int, int) {}
void CBlackJack::Split(int) {}
void CBlackJack::DoubleStep() {}
void CBlackJack::SplitStep() {}
void CBlackJack::OnHitCardLanded() {}
void CBlackJack::OnDoubleCardLanded() {}
void CBlackJack::OnSplitCardsLanded() {}
void CBlackJack::FinishHandAndGoOn(int, int) {}
void CBlackJack::Bust(int, int) {}
void CBlackJack::OnBustChipsLanded() {}
void CBlackJack::StartPlay() {}
void CBlackJack::NextPlayer() {}
void CBlackJack::StartInsurance() {}
void CBlackJack::PayInsurance(int) {}
void CBlackJack::DeclineInsurance(int) {}
void CBlackJack::NextInsuranceSeat() {}
void CBlackJack::StartDealerTurn() {}
void CBlackJack::DealerDrawStep() {}
void CBlackJack::OnDealerCardLanded() {}
void CBlackJack::StartSettlement() {}
void CBlackJack::DecideOutcomes() {}
void CBlackJack::SettleStep() {}
void CBlackJack::ReturnStakeStep() {}
void CBlackJack::NextSettlementSeat() {}
void CBlackJack::PayWinnings(int, int, float) {}
void CBlackJack::CollectBet(int, int) {}
void CBlackJack::ReturnStake(int, int) {}
bool CBlackJack::HoldsStake(int) const {
    return false;
}
