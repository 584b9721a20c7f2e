#pragma once
// The facts of each game, stated once: the program's registry, the online table code, the lobby and
// the stand-in server all read them here. Plain constexpr data, no Qt, so the server compiles it too.
#include "common/TrKey.h"
#include <string_view>

namespace gamefacts {

// One row per GameId.
struct Game {
    std::string_view id;
    // Seats at the table; 0: the table keeps its own count (the betting tables).
    int seats;
    // The seat names a local table takes from the Players Names dialog (0: it reads them at its
    // start).
    int namedSeats;
    // The seat helpers (the chat's kick and invite) look at seats 2..n; the Domino tables for three
    // and four have none.
    bool seatHelpers;
    // The statistics entries' key (a variant's table may name its own, below).
    std::string_view statisticsKey;
};

inline constexpr Game kGames[] = {
    {"Belot2", 2, 2, true, "Belot2"},   {"Belot3", 3, 3, true, "Belot3"},
    {"Belot4", 4, 4, true, "Belot4"},   {"Santase", 2, 2, true, "Santase"},
    {"Blato", 3, 3, true, "Blato"},     {"Tabla", 2, 2, true, "Tabla"},
    {"Bridge", 4, 4, true, "Bridge"},   {"Poker", 0, 10, true, "Poker"},
    {"PokerOmaha", 0, 10, true, "PokerOmaha"}, {"DrawPoker", 0, 0, true, "DrawPoker"},
    {"Domino2", 2, 2, true, "Domino2"}, {"Domino3", 3, 3, false, "Domino3"},
    {"Domino4", 4, 4, false, "Domino4"}, {"OKEY", 4, 4, true, "OKEY"},
    {"NSSC", 4, 4, true, "Ludo"},       {"Chess", 2, 2, true, "Chess"},
    {"Monopoly", 4, 4, true, "Monopoly"}, {"Svara", 0, 0, true, "Svara"},
    {"BJ", 0, 5, true, "BJ"},
};
inline constexpr int kGameCount = static_cast<int>(sizeof kGames / sizeof kGames[0]);

// The constructor argument of a table whose length the lobby chooses (Sergeant Major).
inline constexpr int kLobbyLength = -1;
// The most seats at a betting table.
inline constexpr int kMostChipSeats = 10;

// One row per kind of online table, in the lobby's game numbers.
struct Table {
    // The English title: the lobby's list, the create message, the server's games list.
    std::string_view title;
    std::string_view gameId;
    int arg; // the game object's constructor argument
    // Seats; 0: chosen at the table's making (the betting tables, up to kMostChipSeats).
    int seats;
    // The codes the lobby ends with to create (""; created by its title), join and watch a table.
    std::string_view create, join, watch;
    // The statistics key of this variant; "": the game's.
    std::string_view statisticsKey;
    bool chips; // a betting table
};

inline constexpr Table kTables[] = {
    {TrKey("Belote 4 Players"), "Belot4", 0, 4, "B4", "CB4", "WB4", "", false},
    {TrKey("Belote 3 Players"), "Belot3", 0, 3, "B3", "CB3", "WB3", "", false},
    {TrKey("Belote 2 Players"), "Belot2", 0, 2, "B2", "CB2", "WB2", "", false},
    {TrKey("Schnapsen (66)"), "Santase", 0, 2, "S", "CS", "WS", "", false},
    {TrKey("Backgammon"), "Tabla", 0, 2, "Ba1", "CBa1", "WBa1", "", false},
    {TrKey("Backgammon - Tapa"), "Tabla", 1, 2, "Ba2", "CBa2", "WBa2", "Backgammon - Tapa", false},
    {TrKey("Backgammon - Gulbara"), "Tabla", 2, 2, "Ba3", "CBa3", "WBa3", "Backgammon - Gulbara", false},
    {TrKey("Domino 4 Players"), "Domino4", 1, 4, "Do4", "CDo4", "WDo4", "", false},
    {TrKey("Domino 3 Players"), "Domino3", 1, 3, "Do3", "CDo3", "WDo3", "", false},
    {TrKey("Domino 2 Players"), "Domino2", 0, 2, "Do2", "CDo2", "WDo2", "", false},
    {TrKey("Bridge Rubber"), "Bridge", 1, 4, "Br1", "CBr1", "WBr1", "Bridge Rubber", false},
    {TrKey("Duplicate Bridge"), "Bridge", 2, 4, "Br2", "CBr2", "WBr2", "Duplicate Bridge", false},
    {TrKey("OKEY"), "OKEY", 0, 4, "OKEY", "COKEY", "WOKEY", "", false},
    {TrKey("Ludo"), "NSSC", 0, 4, "Ludo", "CLudo", "WLudo", "", false},
    {TrKey("Sergeant Major (3-5-8)"), "Blato", kLobbyLength, 3, "358", "C358", "W358", "", false},
    {TrKey("Chess"), "Chess", 0, 2, "Chess", "CChess", "WChess", "", false},
    {TrKey("Poker Texas Hold em"), "Poker", 0, 0, "", "CPT", "WPT", "", true},
    {TrKey("Backgammon 3 in 1"), "Tabla", 3, 2, "Ba31", "CBa31", "WBa31", "Backgammon 3 in 1", false},
    {TrKey("Monopoly"), "Monopoly", 0, 4, "Monopoly", "CMonopoly", "WMonopoly", "", false},
    {TrKey("Svara"), "Svara", 0, 0, "", "CSV", "WSV", "", true},
    {TrKey("Poker Omaha Hi"), "PokerOmaha", 0, 0, "", "CPO", "WPO", "", true},
};
inline constexpr int kTableCount = static_cast<int>(sizeof kTables / sizeof kTables[0]);

// Exact and case-sensitive; null when there is none.
constexpr const Game* FindGame(std::string_view id) {
    for (const Game& g : kGames)
        if (g.id == id) return &g;
    return nullptr;
}
constexpr const Table* FindTable(std::string_view title) {
    for (const Table& t : kTables)
        if (t.title == title) return &t;
    return nullptr;
}
// The row that must exist (a compile-time error in a constant expression otherwise).
constexpr const Game& GameOf(std::string_view id) {
    for (const Game& g : kGames)
        if (g.id == id) return g;
    throw "no such game";
}
constexpr const Table& TableOf(std::string_view title) {
    for (const Table& t : kTables)
        if (t.title == title) return t;
    throw "no such table";
}
// The statistics key of a game's variant (the table argument: the backgammon variant, the bridge
// scoring); the game's own key when the variant names none; "" for an unknown game.
constexpr std::string_view StatisticsKey(std::string_view id, int arg) {
    for (const Table& t : kTables)
        if (t.gameId == id && t.arg == arg && !t.statisticsKey.empty()) return t.statisticsKey;
    const Game* g = FindGame(id);
    return g ? g->statisticsKey : std::string_view();
}
// The seats a game's seat helpers look at last (the first is seat 2); 1: none. `tableSeats` is the
// table's own count, for the games that keep one.
constexpr int LastOtherSeat(std::string_view id, int tableSeats) {
    const Game* g = FindGame(id);
    if (!g || !g->seatHelpers) return 1;
    return g->seats > 0 ? g->seats : tableSeats;
}

} // namespace gamefacts
