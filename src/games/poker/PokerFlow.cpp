// The poker table's timer steps, the chip flights and the end of a hand and of a game.
#include "games/poker/Poker.h"

void CPoker::GameFlowStep() {}
unsigned CPoker::StepsWithWork() const {
    return kAllStepWork;
}
void CPoker::BiddingStep() {}
void CPoker::PlayStep() {}
void CPoker::GatherStep() {}
void CPoker::TurnClockTick() {}
void CPoker::BlindStage() {}
void CPoker::SmallBlindStep() {}
void CPoker::BigBlindStep() {}
void CPoker::LateBigBlindStep() {}
bool CPoker::TakeQueuedBlind(const std::string& codes) {
    return false;
}
void CPoker::ReplayQueuedAction() {}
void CPoker::ComputerAct(int seat) {}
poker::PokerTableState CPoker::TableStateFor() const {
    return {};
}
bool CPoker::IsTurnClockRunning() const {
    return false;
}
int CPoker::CountHumanSeats() const {
    return 0;
}
int CPoker::CountSeatsWithChips() const {
    return 0;
}
int CPoker::CountPlayingSeats() const {
    return 0;
}
int CPoker::PlayingSeatPair() const {
    return 0;
}
int CPoker::CountSeatsInGame() const {
    return 0;
}
void CPoker::ResetTurnClock() {}
void CPoker::ReadyForNextHand() {}
bool CPoker::CanShowCards() const {
    return false;
}
void CPoker::ShowGameResult(int result) {}
void CPoker::FlyBetChips(int seat, float amount) {}
void CPoker::StartChipFlight(CPoint from, CPoint to, int place) {}
void CPoker::ChipFlightStep() {}
void CPoker::StartGathering() {}
void CPoker::QueueGathering() {}
void CPoker::StartGatherFlight(int seat) {}
void CPoker::GatherIntoPot(int seat) {}
void CPoker::AwardChips(double amount, int seat) {}
double CPoker::ChipsOnTable() const {
    return 0;
}
