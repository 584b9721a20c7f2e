// Placeholder bodies: replaced as the file is written.
#include "games/belote/Belot2Players.h"

void CBelot2Players::BiddingStep() { }
void CBelot2Players::ShowBid(int code) { (void)code; }
void CBelot2Players::MakeComputerBid(int seat) { (void)seat; }
int CBelot2Players::ChooseComputerBid() { return 0; }
bool CBelot2Players::IsValidCard(int slot) { (void)slot; return false; }
void CBelot2Players::OnLButtonDown(CPoint p) { (void)p; }
void CBelot2Players::OnRButtonDown(CPoint p) { (void)p; }
void CBelot2Players::PlayLocalCard(int slot) { (void)slot; }
void CBelot2Players::SendLocalCard(int slot) { (void)slot; }
void CBelot2Players::PlayStep() { }
void CBelot2Players::AutoReleaseCard() { }
void CBelot2Players::PlayOnTimeout() { }
void CBelot2Players::RecordPlayedCard(int slot) { (void)slot; }
void CBelot2Players::ComputerPlayCard(int seat) { (void)seat; }
CPoint CBelot2Players::HandSlotTopLeft(int slot) const { (void)slot; return CPoint(); }
