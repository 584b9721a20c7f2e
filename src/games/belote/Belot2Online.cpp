// Placeholder bodies: replaced as the file is written.
#include "games/belote/Belot2Players.h"

bool CBelot2Players::OnGameMessage(std::string letter) { (void)letter; return true; }
bool CBelot2Players::KnowsGameMessage(const std::string& letter) const { (void)letter; return false; }
void CBelot2Players::SendHands() { }
void CBelot2Players::SendScoreHistory(int seat) { (void)seat; }
void CBelot2Players::SendJoinState(int watcher) { (void)watcher; }
void CBelot2Players::ApplyJoinState(const std::string& state) { (void)state; }
