// Placeholder bodies: replaced as the file is written.
#include "games/belote/Belot4Players.h"

void CBelot4Players::BiddingStep() {}
void CBelot4Players::ShowBid(int seat, int code) { (void)seat; (void)code; }
void CBelot4Players::ShowComputerBid(int seat) { (void)seat; }
void CBelot4Players::MakeComputerBid(int seat) { (void)seat; }
bool CBelot4Players::IsValidCard(int slot) { (void)slot;  return false; }
bool CBelot4Players::IsPartnerWinning() const { return false; }
void CBelot4Players::OnLButtonDown(CPoint p) { (void)p; }
void CBelot4Players::OnRButtonDown(CPoint p) { (void)p; }
void CBelot4Players::PlayOwnCardOnline(int slot) { (void)slot; }
void CBelot4Players::PlayCard(int slot) { (void)slot; }
void CBelot4Players::PlayStep() {}
void CBelot4Players::LeaveOnTimeout() {}
void CBelot4Players::AutoReleaseCard() {}
void CBelot4Players::PlayOnTimeout() {}
void CBelot4Players::RecordPlayedCard(int slot) { (void)slot; }
CPoint CBelot4Players::HandSlotTopLeft(int slot) const { (void)slot; return CPoint(); }
