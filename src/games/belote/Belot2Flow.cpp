// Placeholder bodies: replaced as the file is written.
#include "games/belote/Belot2Players.h"

CBelot2Players::CBelot2Players() = default;
CBelot2Players::~CBelot2Players() = default;
void CBelot2Players::StartLocalGame() { }
void CBelot2Players::StartOnline(bool host) { (void)host; }
void CBelot2Players::SetupGame() { }
void CBelot2Players::NewGameReset() { }
void CBelot2Players::NewDeal() { }
void CBelot2Players::ShuffleDeck() { }
void CBelot2Players::GameFlowStep() { }
int CBelot2Players::NextDealSlot() { return 0; }
void CBelot2Players::SortHands(bool afterContract) { (void)afterContract; }
int CBelot2Players::ContractCode(int card) const { (void)card; return 0; }
int CBelot2Players::EvaluateTrick() { return 0; }
void CBelot2Players::ResetTrick() { }
void CBelot2Players::GatherStep() { }
void CBelot2Players::ScoreDeal() { }
void CBelot2Players::EndOfDeal() { }
void CBelot2Players::TurnClockTick() { }
void CBelot2Players::ShowScoreSheet() { }
