#include "Rooms.h"

#include "common/EmoticonCodes.h"

#include "common/TrKey.h"
#include <array>

namespace mgserver {

const char* AccountText(Account a) {
    switch (a) {
    case Account::Guest:
        return "GUEST";
    case Account::NoVip:
        return "NOVIP";
    case Account::Vip:
        return "VIP";
    }
    return "GUEST";
}

bool Allows(const std::string& level, Account user) {
    if (level == "NOVIP") return user != Account::Guest;
    if (level == "VIP") return user == Account::Vip;
    return true; // the client reads any other text as open to everybody
}

const std::vector<RoomInfo>& AllRooms() {
    static const std::vector<RoomInfo> rooms = [] {
        std::vector<RoomInfo> r;
        RoomInfo tournament;
        tournament.name = TrKey("Tournament Room");
        tournament.tournament = "OPTION";
        tournament.play = "NOVIP";
        tournament.description = TrKey("Tournament games for registered users");
        tournament.icons = "NOVIP"; // everybody chats, the chat icons are for registered users
        tournament.password = "VIP";
        tournament.watchers = "VIP";
        tournament.tip = "Take part in the tournament of this game and climb the ranking.";
        r.push_back(tournament);
        RoomInfo vip;
        vip.name = TrKey("Vip Room");
        vip.play = vip.chat = vip.icons = vip.password = vip.watchers = "VIP";
        vip.description = TrKey("For VIP users");
        vip.tip = "Only VIP users play and chat in this room.";
        r.push_back(vip);
        RoomInfo players;
        players.name = TrKey("Players Room");
        players.play = players.chat = players.icons = players.password = players.watchers = "NOVIP";
        players.description = TrKey("For users with a username");
        players.tip = "Log in with your username to play in this room.";
        r.push_back(players);
        RoomInfo general;
        general.name = kGeneralRoom;
        general.description = TrKey("Open to everybody");
        general.tip = "Everybody plays here, guests too.";
        r.push_back(general);
        return r;
    }();
    return rooms;
}

const RoomInfo* FindRoom(const std::string& name) {
    for (const RoomInfo& r : AllRooms())
        if (r.name == name) return &r;
    return nullptr;
}

std::string TournamentName(const std::string& gameTitle) {
    return gameTitle + " Tournament";
}

bool HasEmoticon(const std::string& text) {
    const auto& codes = kEmoticonCodes;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ')
            ++i;
        std::size_t end = text.find(' ', i);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(i, end - i);
        for (const char* code : codes)
            if (word == code) return true;
        i = end;
    }
    return false;
}

} // namespace mgserver
