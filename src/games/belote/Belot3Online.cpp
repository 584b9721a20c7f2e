// Placeholder bodies: replaced as the file is written.
#include "games/belote/Belot3Players.h"

bool CBelot3Players::OnGameMessage(std::string letter) { (void)letter; return true; }
bool CBelot3Players::KnowsGameMessage(const std::string& letter) const { (void)letter; return false; }
void CBelot3Players::SendHands() { }
void CBelot3Players::SendScores(int seat) { (void)seat; }
void CBelot3Players::SendTableState(int n) { (void)n; }
void CBelot3Players::ApplyTableState(const std::string& text) { (void)text; }
