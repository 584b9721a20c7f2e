// Placeholder bodies: replaced as the file is written.
#include "games/belote/Belot4Players.h"

bool CBelot4Players::OnGameMessage(std::string letter) { (void)letter;  return false; }
bool CBelot4Players::KnowsGameMessage(const std::string& letter) const { (void)letter;  return false; }
void CBelot4Players::SendHands() {}
void CBelot4Players::SendScoreHistory(int seat) { (void)seat; }
void CBelot4Players::SendJoinState(int watcher) { (void)watcher; }
void CBelot4Players::ApplyJoinState(const std::string& state) { (void)state; }
