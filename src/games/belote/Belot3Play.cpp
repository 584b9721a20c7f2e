// Placeholder bodies: replaced as the file is written.
#include "games/belote/Belot3Players.h"

void CBelot3Players::BiddingStep() { }
void CBelot3Players::ShowBid(int seat, int code) { (void)seat; (void)code; }
void CBelot3Players::ComputerBid(int seat) { (void)seat; }
int CBelot3Players::ChooseBid(int seat) { (void)seat; return 0; }
bool CBelot3Players::IsValidCard(int slot) { (void)slot; return false; }
void CBelot3Players::OnLButtonDown(CPoint p) { (void)p; }
void CBelot3Players::OnRButtonDown(CPoint p) { (void)p; }
void CBelot3Players::PlayCard(int slot) { (void)slot; }
void CBelot3Players::PlayPlayerCard(int slot) { (void)slot; }
void CBelot3Players::PlayStep() { }
void CBelot3Players::AutoPlayCard() { }
void CBelot3Players::PlayOnTimeout() { }
void CBelot3Players::RecordPlayedCard(int slot) { (void)slot; }
void CBelot3Players::ComputerPlayCard(int seat) { (void)seat; }
int CBelot3Players::ChooseCardNoTrumps(int seat) { (void)seat; return 0; }
int CBelot3Players::ChooseCardAllTrumps(int seat) { (void)seat; return 0; }
int CBelot3Players::ChooseCardSuitContract(int seat) { (void)seat; return 0; }
int CBelot3Players::ChooseDiscardCard(int seat, const int* strength) { (void)seat; (void)strength; return 0; }
CPoint CBelot3Players::HandSlotTopLeft(int slot) const { (void)slot; return CPoint(); }
