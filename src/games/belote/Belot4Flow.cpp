// Placeholder bodies: replaced as the file is written.
#include "games/belote/Belot4Players.h"

CBelot4Players::CBelot4Players() = default;
CBelot4Players::~CBelot4Players() = default;

void CBelot4Players::StartLocalGame() {}
void CBelot4Players::StartOnline(bool host) { (void)host; }
void CBelot4Players::SetupTable() {}
void CBelot4Players::NewGame() {}
void CBelot4Players::NewDeal() {}
void CBelot4Players::Shuffle() {}
void CBelot4Players::GameFlowStep() {}
int CBelot4Players::NextDealSlot() { return 0; }
void CBelot4Players::SortHands(bool afterContract) { (void)afterContract; }
int CBelot4Players::ContractCode(int card) const { (void)card;  return 0; }
int CBelot4Players::EvaluateTrick() { return 0; }
void CBelot4Players::ResetTrick() {}
void CBelot4Players::GatherStep() {}
void CBelot4Players::ScoreDeal() {}
void CBelot4Players::CheckGameEnd() {}
void CBelot4Players::EndOfDeal() {}
void CBelot4Players::SeatWaitingPlayers() {}
void CBelot4Players::TurnClockTick() {}
void CBelot4Players::CloseAnnouncementBox() {}
void CBelot4Players::ShowScoreSheet() {}
