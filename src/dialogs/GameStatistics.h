#pragma once
// The history of finished games: one "Options" text per game (its statistics key), the entries of
// its games appended oldest first. An entry is "<DD.MM.YYYY hh:mm> " + the game text + "w" or "l" + ";".
#include "common/TrKey.h"
#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct StatisticsTime {
    int day = 1, month = 1, year = 1970, hour = 0, minute = 0;
};
// The local time of a moment given in seconds since 1970 UTC.
StatisticsTime LocalStatisticsTime(std::int64_t utcSeconds);
std::string StatisticsTimeStamp(const StatisticsTime& t);

// A seat name as it may stand in an entry: the characters that end an entry or its time stamp go.
std::string CleanStatisticsName(const std::string& name);

// The joining words, translated when the entry is written.
struct StatisticsWords {
    std::string andWord = "and", against = "against", scoring = "scoring";
};
StatisticsWords TranslatedStatisticsWords();

// One game's text and result, ready to be stamped and appended.
struct StatisticsRecord {
    std::string text;
    bool won = false;
};
using SeatNames = std::array<std::string, 5>; // seats 1..4 at index 1..4

// Games whose text is made of the seat names and the scores, and whose result follows from the scores:
// "Belot4", "Belot2", "Belot3", "Santase", "Blato", "Duplicate Bridge" (scores: the IMP total of seats
// 1 and 3), "Domino2", "Domino3", "Domino4", "OKEY". False for any other key or too few scores.
bool ScoredStatisticsRecord(const std::string& key, const SeatNames& names, const std::vector<int>& scores,
                            const StatisticsWords& words, StatisticsRecord& out);
// Rubber bridge: the rubber totals of the side of seats 1 and 3 and of the other side; the bridge game
// decides who won.
StatisticsRecord BridgeRubberRecord(const SeatNames& names, int ours, int theirs, bool won, const StatisticsWords& words);
// Backgammon ("Tabla", "Backgammon - Tapa", "Backgammon - Gulbara": the single game as 1 : 0, 2 : 0,
// 0 : 1, 0 : 2; "Backgammon 3 in 1": the match points).
StatisticsRecord BackgammonRecord(const SeatNames& names, int ours, int theirs, bool won, const StatisticsWords& words);
// Ludo: the finishing place of seat 1.
StatisticsRecord LudoRecord(const SeatNames& names, int place, bool won);
StatisticsRecord MonopolyRecord(const SeatNames& names, bool won);

std::string StatisticsEntry(const StatisticsTime& t, const StatisticsRecord& record);
// Appends an entry to the game's value in "Options"; the oldest entries go when the value would pass
// kMaxStatisticsBytes.
void AppendStatisticsEntry(const std::string& key, const std::string& entry);
constexpr std::size_t kMaxStatisticsBytes = 256 * 1024;

// The listing of one value: the entries' texts without their result letters.
struct StatisticsListing {
    std::vector<std::string> lines;
    int wins = 0;
    int losses = 0;
};
// Appends the entries of `value` to `out`, each line prefixed by `title` (may be empty).
void ListStatistics(const std::string& value, const std::string& title, StatisticsListing& out);

// The games listed when no game is chosen, in order, with their English titles.
struct StatisticsGame {
    const char* key;
    const char* title; // nullptr: composed ("Backgammon 3 in 1")
};
constexpr std::array<StatisticsGame, 17> kStatisticsGames = {{
    {"Belot4", TrKey("Belote 4 Players")},
    {"Bridge Rubber", TrKey("Bridge Rubber")},
    {"Duplicate Bridge", TrKey("Duplicate Bridge")},
    {"Domino4", TrKey("Domino 4 Players")},
    {"Domino3", TrKey("Domino 3 Players")},
    {"Domino2", TrKey("Domino 2 Players")},
    {"Belot3", TrKey("Belote 3 Players")},
    {"Belot2", TrKey("Belote 2 Players")},
    {"Santase", TrKey("Schnapsen (66)")},
    {"Tabla", TrKey("Backgammon")},
    {"Backgammon - Tapa", TrKey("Backgammon - Tapa")},
    {"Backgammon - Gulbara", TrKey("Backgammon - Gulbara")},
    {"Backgammon 3 in 1", nullptr},
    {"Blato", TrKey("Sergeant Major (3-5-8)")},
    {"OKEY", TrKey("OKEY")},
    {"Ludo", TrKey("Ludo")},
    {"Monopoly", TrKey("Monopoly")},
}};
// The translated title of a listed game.
std::string StatisticsTitle(const StatisticsGame& game);
