#pragma once
// The game classes the program has, by GameId: the object of a local start choice and of an online
// table. Null for a game that is not in the program yet (the view then says so, or keeps an empty
// table).
#include <memory>
#include <string>

class CGameEntry;

namespace games {
// `arg` is the start's constructor argument (the Sergeant Major length, the Backgammon variant,
// the Bridge scoring, the Domino set); games without one ignore it.
std::unique_ptr<CGameEntry> MakeLocalGame(const std::string& gameId, int arg);
std::unique_ptr<CGameEntry> MakeOnlineGame(const std::string& gameId, int arg);
// The host has sent the opening of a new online table: its first deal may start at the next tick.
void FirstDealPending(CGameEntry& game);
} // namespace games
