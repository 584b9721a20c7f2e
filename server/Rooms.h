#pragma once
// The rooms every game has, with the account level each of their features needs, and the tests the
// hub makes against them. The same rooms for every game; the tournament room runs one tournament per game.
#include "common/TrKey.h"
#include <string>
#include <vector>

namespace mgserver {

enum class Account { Guest, NoVip, Vip };

// "GUEST", "NOVIP" or "VIP" on the wire.
const char* AccountText(Account a);

// A level lets a user in: "NOVIP" keeps guests out, "VIP" everybody but VIP users, any other text no one.
bool Allows(const std::string& level, Account user);

struct RoomInfo {
    std::string name;
    std::string tournament =
        "NONE"; // "NONE", "OPTION" or "REQUIRED" (a finished participant sees "FINISHED")
    std::string bet = "NONE";
    std::string play = "GUEST";
    std::string description;
    std::string chat = "GUEST";
    std::string icons = "GUEST";
    std::string password = "GUEST";
    std::string watchers = "GUEST"; // to deny watchers
    std::string tip;
};

constexpr const char* kGeneralRoom = TrKey("General Room");

// In the order the lobby is sent them; it lists each new row on top, so the last one stands first.
const std::vector<RoomInfo>& AllRooms();
const RoomInfo* FindRoom(const std::string& name);

// The name of a game's tournament (it runs in the room whose mode is not "NONE").
std::string TournamentName(const std::string& gameTitle);

// A chat line that holds one of the chat bar's emoticon codes as a word of its own.
bool HasEmoticon(const std::string& text);

} // namespace mgserver
