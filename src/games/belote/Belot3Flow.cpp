// Placeholder bodies: replaced as the file is written.
#include "games/belote/Belot3Players.h"

CBelot3Players::CBelot3Players() = default;
CBelot3Players::~CBelot3Players() = default;
void CBelot3Players::StartLocalGame() { }
void CBelot3Players::StartOnline(bool host) { (void)host; }
void CBelot3Players::NewDeal() { }
void CBelot3Players::GameFlowStep() { }
void CBelot3Players::GatherStep() { }
void CBelot3Players::CloseTrick() { }
void CBelot3Players::ScoreDeal() { }
void CBelot3Players::FinishDeal() { }
void CBelot3Players::ResetMatch() { }
void CBelot3Players::TurnClockTick() { }
void CBelot3Players::ShowScoreSheet() { }
