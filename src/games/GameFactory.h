#pragma once
// The game classes the program has, by GameId: the object of a local start choice and of an online
// table. Null for a game that is not in the program yet (the view then says so, or keeps an empty
// table). Each game's folder registers its classes in its Register.cpp (`games::Register_<folder>`);
// the build calls every folder's registration, so adding a folder adds its games.
#include <memory>
#include <string>
#include <string_view>

class CGameEntry;

namespace games {
// `arg` is the start's constructor argument (the Sergeant Major length, the Backgammon variant,
// the Bridge scoring, the Domino set); games without one ignore it.
using MakeGameFn = std::unique_ptr<CGameEntry> (*)(int arg);
struct GameMaker {
    std::string_view id; // a GameId of the game facts
    MakeGameFn local;
    MakeGameFn online;
};
// Adds a game class (a later registration of the same id replaces it; tests add fakes this way).
void RegisterGame(const GameMaker& maker);
// Takes a game class away again (tests).
void UnregisterGame(std::string_view id);
// Registers from then on only the games `keep` accepts (the start-up benchmark's program with one
// game beside the program with all; the program itself never calls it). Null keeps every game.
void KeepOnlyGames(bool (*keep)(std::string_view id));

std::unique_ptr<CGameEntry> MakeLocalGame(const std::string& gameId, int arg);
std::unique_ptr<CGameEntry> MakeOnlineGame(const std::string& gameId, int arg);
} // namespace games
