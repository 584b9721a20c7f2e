// Placeholder bodies: replaced as the file is written.
#include "games/belote/Belot4Players.h"

int CBelot4Players::ChooseComputerBid(int seat) { (void)seat;  return 0; }
void CBelot4Players::ComputerPlayCard(int seat) { (void)seat; }
int CBelot4Players::ChooseCardInSuitContract(int seat) { (void)seat;  return 0; }
int CBelot4Players::ChooseCardInNoTrumps(int seat) { (void)seat;  return 0; }
int CBelot4Players::ChooseCardInAllTrumps(int seat) { (void)seat;  return 0; }
int CBelot4Players::FindCalledSuitLeadSlot(int seat, int next, int partner, int previous) { (void)seat; (void)next; (void)partner; (void)previous;  return 0; }
