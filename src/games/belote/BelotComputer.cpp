// Placeholder bodies: replaced as the file is written.
#include "games/belote/Belot.h"

int CBelot::ChooseLeadSlot(int seat) { (void)seat;  return 0; }
int CBelot::ChooseAllTrumpsLeadSlot(int seat, int partner) { (void)seat; (void)partner;  return 0; }
int CBelot::FindMasterCardSlot(int seat, int next, int partner, int previous) { (void)seat; (void)next; (void)partner; (void)previous;  return 0; }
int CBelot::FindCheapestMasterCardSlot(int seat, int next, int partner, int previous) { (void)seat; (void)next; (void)partner; (void)previous;  return 0; }
int CBelot::ChooseTrumpCard(int seat) { (void)seat;  return 0; }
int CBelot::ChooseDiscardSlot(int seat) { (void)seat;  return 0; }
