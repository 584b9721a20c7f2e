#include "Games.h"

namespace mgserver {

namespace {

std::vector<GameInfo> MakeGames(bool testGames) {
    std::vector<GameInfo> g = {
        {"Belote 4 Players", 4, GameKind::Seats, false, {}},
        {"Belote 3 Players", 3, GameKind::Seats, false, {}},
        {"Belote 2 Players", 2, GameKind::Seats, false, {}},
        {"Schnapsen (66)", 2, GameKind::Seats, false, {}},
        {"Sergeant Major (3-5-8)", 3, GameKind::SeatsWithLength, false, {}},
        {"Bridge Rubber", 4, GameKind::Seats, false, {}},
        {"Duplicate Bridge", 4, GameKind::Seats, false, {}},
        {"Backgammon", 2, GameKind::Seats, false, {}},
        {"Backgammon - Tapa", 2, GameKind::Seats, false, {}},
        {"Backgammon - Gulbara", 2, GameKind::Seats, false, {}},
        {"Backgammon 3 in 1", 2, GameKind::Seats, false, {}},
        {"Domino 2 Players", 2, GameKind::Seats, false, {}},
        {"Domino 3 Players", 3, GameKind::Seats, false, {}},
        {"Domino 4 Players", 4, GameKind::Seats, false, {}},
        {"OKEY", 4, GameKind::Seats, false, {}},
        {"Ludo", 4, GameKind::Seats, false, {}},
        {"Monopoly", 4, GameKind::Seats, false, {}},
        {"Chess", 2, GameKind::Seats, false, {}},
        {"Poker Texas Hold em", 10, GameKind::Chips, true, {}},
        {"Poker Omaha Hi", 10, GameKind::Chips, true, {}},
        {"Svara", 10, GameKind::Chips, false, {}},
    };
    if (testGames) {
        // Only the tests play it: a move every seat sees with its seat rotated, and a hand the host
        // writes for seat 2 in that seat's own numbering.
        GameInfo test{"Test Game", 3, GameKind::Seats, false, {}};
        test.relay.push_back(RelayRule{'m', "n", To::Others, 0, false, true, {1, 10}, {0}});
        test.relay.push_back(RelayRule{'h', "c", To::Seat, 2, true, false, {20}, {}});
        test.relay.push_back(RelayRule{'r', "s", To::Host, 0, false, false, {5}, {}});
        g.push_back(std::move(test));
    }
    for (GameInfo& game : g)
        game.relay.push_back(RelayRule{kRefuseLetter, "", To::Host, 0, true, false, {12}, {}});
    return g;
}

} // namespace

const std::vector<GameInfo>& AllGames(bool testGames) {
    static const std::vector<GameInfo> plain = MakeGames(false);
    static const std::vector<GameInfo> withTest = MakeGames(true);
    return testGames ? withTest : plain;
}

const GameInfo* FindGame(const std::string& title, bool testGames) {
    for (const GameInfo& g : AllGames(testGames))
        if (g.title == title) return &g;
    return nullptr;
}

int ToTableSeat(int senderSeat, int seat, int seats) {
    return (senderSeat - 1 + seat - 1) % seats + 1;
}

int ToReceiverSeat(int receiverSeat, int tableSeat, int seats) {
    return ((tableSeat - receiverSeat) % seats + seats) % seats + 1;
}

} // namespace mgserver
