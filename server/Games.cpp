#include "Games.h"

// The letters here that the original protocol does not have, and its letters given a new meaning
// (Schnapsen's "e", the chip tables' "m", "x" at the last time-out), are listed in docs/LETTERS.md.

#include <tuple>

#include "Wire.h"
#include "common/GameFacts.h"

namespace mgserver {

namespace {

RelayRule Rule(char sent, const char* received, To to, std::vector<int> maxLen, bool hostOnly = false,
               bool watchers = true) {
    RelayRule r;
    r.sent = sent;
    r.received = received;
    r.to = to;
    r.maxLen = std::move(maxLen);
    r.hostOnly = hostOnly;
    r.watchers = watchers;
    return r;
}

RelayRule ToSeat(char sent, const char* received, int seat, std::vector<int> maxLen) {
    RelayRule r = Rule(sent, received, To::Seat, std::move(maxLen), true, false);
    r.seat = seat;
    return r;
}

// A two-seat table whose host takes a user into seat 2 while it plays: the running game for the
// user the host accepts (it seats him), the table state for one watcher, and the host's answer ("0"
// turns the asker away; "1" shows the watchers who takes seat 2).
void TwoSeatHandOver(std::vector<RelayRule>& r, char game, const char* gameAs, int gameMax, char state,
                     const char* stateAs, int stateMax) {
    RelayRule handOver = Rule(game, gameAs, To::Asker, {gameMax}, true, false);
    handOver.seatless = true;
    handOver.seatsAsker = true;
    r.push_back(handOver);
    RelayRule watcherState = Rule(state, stateAs, To::Watcher, {3, stateMax}, true, false);
    watcherState.dropFirst = true;
    r.push_back(watcherState);
    RelayRule refused = Rule('s', "q", To::Asker, {1}, true, false);
    refused.key = "0";
    refused.seatless = true;
    r.push_back(refused);
    RelayRule accepted = Rule('s', "p", To::Watchers, {1}, true, false);
    accepted.key = "1";
    accepted.seatless = true;
    accepted.askerRequest = true;
    r.push_back(accepted);
}

// The rules of a table with seats and watchers that every such game shares: the score sheet
// for one seat (1: the watchers), the table state for one watcher (at most `stateSize`), the host's
// answer to a user who asked for a seat, the seating at the end of a deal, a new deal and the end
// of a game (with the host flag where `endHostOnly`).
// The host hears of new watchers ("u"), seat requests with the seat ("p") and ready players ("h", "i",
// "j" for "R", "o" for a score line); the table of a new host ("l") and of players gone ("g").
void SeatedTableRules(GameInfo& g, std::vector<int> scoreFields, int stateSize, bool endHostOnly) {
    constexpr int kName = 12;
    std::vector<RelayRule>& r = g.relay;
    RelayRule score = Rule('u', "r", To::FieldSeat, std::move(scoreFields), true, false);
    score.dropFirst = true;
    r.push_back(score);
    RelayRule state = Rule('z', "v", To::Watcher, {3, stateSize}, true, false);
    state.dropFirst = true;
    r.push_back(state);
    RelayRule answer = Rule('s', "q", To::Asker, {1, 1}, true, false);
    answer.dropFirst = true;
    r.push_back(answer);
    RelayRule seat = Rule('v', "", To::Server, {1}, true, false);
    seat.act = Act::Seat;
    r.push_back(seat);
    RelayRule seated = Rule('w', "s", To::Others, {1, kName}, true);
    seated.seatFields = {0};
    r.push_back(seated);
    r.push_back(Rule('y', "", To::Server, {}, false, false));
    r.push_back(Rule('n', "", To::Server, {1, 20}, endHostOnly, false));
    g.events = {'u', 'p', true, "hij", 'o', 'l', 'g', 'q'};
}

// The host turns away a user who asked for a seat, to join or to watch, or takes a seated person off
// at his last time-out: one act, told apart by the named user's place at the table.
RelayRule RefuseRule() {
    RelayRule r = Rule(kRefuseLetter, "", To::Server, {12}, true, false);
    r.act = Act::Refuse;
    return r;
}

// Belote for two, three and four players. The host addresses seat-bound data to one seat by its letter,
// already in that seat's numbering; the moves go to everybody with the receiver's letter for them.
void Belote(GameInfo& g) {
    constexpr int kName = 12;  // the seat names as the host holds them
    constexpr int kUser = 20;  // a user name as the server knows it
    const int seats = g.seats;
    // The host's letters for seats 2, 3 and 4: seat name, opening seat, dealt card.
    static const char kSeatName[] = "adg", kOpening[] = "beh", kCard[] = "cfi";
    std::vector<RelayRule>& r = g.relay;
    // The seat names, one per message, and the names of the receiver's other seats.
    for (int seat = 2; seat <= seats; ++seat) r.push_back(ToSeat(kSeatName[seat - 2], "a", seat, {kName}));
    std::vector<int> nameFields{1};
    for (int seat = 2; seat <= seats; ++seat) nameFields.push_back(kName);
    RelayRule names = Rule('t', "s", To::FieldSeat, nameFields, true, false);
    names.split = true;
    r.push_back(names);
    // The opening seat of each deal, with the host's seat: the seat whose moves come from the
    // host's computers are told apart by it.
    for (int seat = 2; seat <= seats; ++seat) {
        RelayRule opens = ToSeat(kOpening[seat - 2], "b", seat, {1});
        opens.appendSender = true;
        r.push_back(opens);
    }
    RelayRule opening = Rule('*', "b", To::Watchers, {1, 4}, true);
    opening.key = "a";
    opening.dropFirst = true;
    opening.appendSender = true;
    r.push_back(opening);
    RelayRule carried = Rule('*', "e", To::LastSeat, {1, 4}, true, false);
    carried.key = "b";
    carried.dropFirst = true;
    r.push_back(carried);
    // The dealt cards.
    for (int seat = 2; seat <= seats; ++seat) r.push_back(ToSeat(kCard[seat - 2], "c", seat, {2}));
    r.push_back(Rule('j', "c", To::Watchers, {2}, true));
    // Bids, cards, Belotes and announcements: each reaches the others with its sender's seat, so
    // that every receiver takes it only from the client that moves the seat on turn. The host's
    // announcement names its seat: its own or a computer's.
    for (const auto& [letter, received, hostOnly] : {std::tuple{'m', "d", false},
                                                     {'k', "f", true},
                                                     {'l', "f", false},
                                                     {'o', "m", true},
                                                     {'p', "m", false}}) {
        // A card is its hand position and the trick it is for (the program's own always send both).
        const int cardField = letter == 'k' || letter == 'l' ? 2 : 1;
        RelayRule move = Rule(letter, received, To::Others, {cardField}, hostOnly);
        move.appendSender = true;
        // A person's own card, Belote and announcement come back to him at their place among the
        // host's time-out cards.
        move.echo = letter == 'l' || letter == 'p';
        r.push_back(move);
    }
    RelayRule hostAnnounce = Rule('q', "n", To::Others, {1, 1}, true);
    hostAnnounce.seatFields = {0};
    hostAnnounce.ownSeatField = 0;
    hostAnnounce.order = {1, 0};
    r.push_back(hostAnnounce);
    RelayRule announce = Rule('r', "n", To::Others, {1});
    announce.appendSender = true;
    announce.echo = true;
    r.push_back(announce);
    // The host's time-out bid (a pass) and card (a hand position and the trick) for a person's seat
    // whose time ran out at the host: the first field names that seat, turned for every receiver; it
    // reaches everybody, that seat's person and the host itself included, at its place among the
    // seat's own moves, so that the first of the two is taken everywhere.
    for (const auto& [sent, received, fields] :
         {std::tuple{'T', "w", std::vector<int>{1, 1}}, std::tuple{'U', "x", std::vector<int>{1, 1, 1}}}) {
        RelayRule timedOut = Rule(sent, received, To::Others, fields, true);
        timedOut.seatFields = {0};
        timedOut.echo = true;
        r.push_back(timedOut);
    }
    // The score sheet has one score per side.
    const int sides = seats == 4 ? 2 : seats;
    std::vector<int> scoreFields{1};
    for (int k = 0; k < sides; ++k) scoreFields.push_back(5);
    SeatedTableRules(g, scoreFields, 4000, true);
    g.received = {
        {'a', {kUser}},    {'b', {1, 1}},
        {'c', {2}},        {'d', {1, 1}},
        {'e', {4}},        {'f', {2, 1}},
        {'g', {kUser}},    {'h', {}},
        {'i', {}},         {'j', {}},
        {'k', {1}},        {'l', {1}},
        {'m', {1, 1}},     {'n', {1, 1}},
        {'o', {1}},        {'p', {kUser, 1, 30}},
        {'q', {1}},        {'r', std::vector<int>(static_cast<std::size_t>(sides), 5)},
        {'s', {1, kUser}}, {'t', {}},
        {'u', {3}},        {'v', {4000}},
        {'w', {1, 1}},     {'x', {1, 1, 1}},
    };
}

// Schnapsen (66). The host deals for both sides (the other client and the watchers file the same
// cards their own way); each move reaches everybody under the letter the receivers read.
void Santase(GameInfo& g) {
    constexpr int kUser = 20;
    std::vector<RelayRule>& r = g.relay;
    r.push_back(Rule('b', "b", To::Others, {1}, true));
    r.push_back(Rule('c', "c", To::Others, {2}, true));
    // A card, the exchange and the close name no seat, only the turn they were made in (the cards
    // played): each receiver hears whose it is, and takes it only from the seat that moves now (the
    // host's for its computer) and in that turn. The sender hears it too, at its place among the
    // host's time-out cards for his seat.
    for (const auto& [sent, received] : {std::pair{'k', "f"}, std::pair{'a', "a"}, std::pair{'d', "d"}}) {
        RelayRule move = Rule(sent, received, To::Others, sent == 'k' ? std::vector<int>{1, 2} : std::vector<int>{2});
        move.appendSender = true;
        move.echo = true;
        r.push_back(move);
    }
    // The host's time-out card for the person whose time ran out at the host: his seat (turned for
    // every receiver), the cards played so far (the turn it is for) and the card. It reaches
    // everybody, the host and that person included, at its place among his own moves, so that the
    // first of the two is taken everywhere and the other refused.
    RelayRule timedOut = Rule('e', "e", To::Others, {1, 2, 3}, true);
    timedOut.seatFields = {0};
    timedOut.echo = true;
    r.push_back(timedOut);
    // The game points for a new seat-2 player (sent before the host seats him: he may still be
    // waiting for the seat), and the table state for one watcher.
    RelayRule gamePoints = ToSeat('u', "r", 2, {5, 5});
    gamePoints.orAsker = true;
    r.push_back(gamePoints);
    RelayRule state = Rule('o', "j", To::Watcher, {3, 4000}, true, false);
    state.dropFirst = true;
    r.push_back(state);
    // The host's answer to the user who asked for seat 2, and the seating at the end of a deal.
    RelayRule answer = Rule('s', "q", To::Asker, {1}, true, false);
    answer.seatless = true;
    r.push_back(answer);
    RelayRule seated = Rule('v', "", To::Server, {}, true, false);
    seated.seatless = true;
    seated.act = Act::Seat;
    r.push_back(seated);
    // A new deal and the end of a game: for the server only.
    r.push_back(Rule('y', "", To::Server, {}, false, false));
    r.push_back(Rule('n', "", To::Server, {1, 20}, false, false));
    g.received = {
        {'a', {2, 1}}, {'b', {1}}, {'c', {2}}, {'d', {2, 1}}, {'e', {1, 2, 3}}, {'f', {1, 2, 1}},
        {'g', {kUser}}, {'h', {}}, {'i', {3}}, {'j', {4000}}, {'k', {1}},      {'l', {1}},
        {'o', {1}}, {'p', {kUser, 30}}, {'q', {1}}, {'r', {5, 5}}, {'t', {}},
    };
    // New watchers are "i", the seat request has no seat (there is one), only "R" readies the player
    // (its "o" codes mean other things).
    g.events = {'i', 'p', false, "h", 0, 'l', 'g', 'q'};
    g.events.seatedToWatchers = 'p';
}

// Sergeant Major: the host addresses seat names, dealers and dealt cards to one seat by its letter,
// already in that seat's numbering; announcements, talon exchanges and cards go to everybody.
void Blato(GameInfo& g) {
    constexpr int kName = 12;
    constexpr int kUser = 20;
    std::vector<RelayRule>& r = g.relay;
    r.push_back(ToSeat('a', "a", 2, {kName}));
    r.push_back(ToSeat('d', "a", 3, {kName}));
    RelayRule names = Rule('t', "s", To::FieldSeat, {1, kName, kName}, true, false);
    names.split = true;
    r.push_back(names);
    r.push_back(ToSeat('b', "b", 2, {1}));
    r.push_back(ToSeat('e', "b", 3, {1}));
    RelayRule dealer = Rule('*', "b", To::Watchers, {1, 1}, true);
    dealer.key = "a";
    dealer.dropFirst = true;
    r.push_back(dealer);
    r.push_back(ToSeat('c', "c", 2, {4}));
    r.push_back(ToSeat('f', "c", 3, {4}));
    r.push_back(Rule('j', "c", To::Watchers, {4}, true));
    // The dealer's announcement and exchange and every card name no seat: each receiver hears whose
    // they are, and takes them only from the seat that moves now (the host's for its computers).
    // A person's card comes back to him at its place, so that his client knows whether the host's
    // time-out card for his seat came before it.
    for (RelayRule move : {Rule('m', "d", To::Others, {1}), Rule('g', "e", To::Others, {4, 4}),
                           Rule('k', "f", To::Others, {4}, true), Rule('l', "f", To::Others, {4})}) {
        move.appendSender = true;
        move.echo = move.sent == 'l';
        r.push_back(move);
    }
    // The host's draw requests for one seat (1: the watchers), already in its numbering.
    // A player's own requests: its seat and the giver renumbered for every receiver.
    // Every request ends with its sender: a taker's requests come from its person, or from the host
    // for its own seat and its computers'.
    RelayRule ownDraws = Rule('i', "m", To::Others, {1, 1, 1, 1, 2});
    ownDraws.key = "0";
    ownDraws.dropFirst = true;
    ownDraws.seatFields = {1, 3};
    ownDraws.ownSeatField = 1; // the taker: the sender, or the host's computer
    ownDraws.appendSender = true;
    r.push_back(ownDraws);
    for (const char* to : {"1", "2", "3"}) {
        RelayRule draws = Rule('i', "m", To::FieldSeat, {1, 1, 1, 1, 2}, true, false);
        draws.key = to;
        draws.dropFirst = true;
        draws.appendSender = true;
        r.push_back(draws);
    }
    RelayRule used = Rule('h', "j", To::FieldSeat, {1, 1, 1, 1}, true, false);
    used.dropFirst = true;
    r.push_back(used);
    // The host's time-out card for a person whose time ran out at the host: his seat (turned for
    // every receiver), the cards played so far (the turn it is for) and the card. It reaches
    // everybody, the host and that person included, at its place among the seats' own cards, so
    // that the first of his card and this one is taken everywhere and the other refused.
    RelayRule timedOut = Rule('o', "w", To::Others, {1, 2, 4}, true);
    timedOut.seatFields = {0};
    timedOut.echo = true;
    r.push_back(timedOut);
    SeatedTableRules(g, {1, 5, 5, 5}, 65536, false);
    g.received = {
        {'a', {kUser}}, {'b', {1}},    {'c', {4}},       {'d', {1, 1}},      {'e', {4, 4, 1}}, {'f', {4, 1}},
        {'g', {kUser}}, {'h', {}},     {'i', {}},        {'j', {1, 1, 1}},   {'k', {1}},    {'l', {1}},
        {'m', {1, 1, 1, 2, 1}}, {'n', {}}, {'o', {1}},      {'p', {kUser, 1, 30}}, {'q', {1}}, {'r', {5, 5, 5}},
        {'s', {1, kUser}}, {'t', {}}, {'u', {3}},        {'v', {65536}}, {'w', {1, 2, 4}},
    };
}

// Bridge, rubber and duplicate: the host addresses seat names, deal headers and dealt cards to one
// seat by its letter, already in that seat's numbering; calls and cards go to everybody. A call names
// its seat in its first digit (the sender's own, or the host's computer's); calls, cards and deal
// headers reach each receiver with the sender's seat last, so that every receiver knows who moved and
// a player where the host sits (the host moves the computers, and the dummy of a computer declarer).
void Bridge(GameInfo& g) {
    constexpr int kName = 12;
    constexpr int kUser = 20;
    constexpr int kCard = 3;   // suit * 100 + rank, trumps 500 + rank
    constexpr int kHeader = 3; // dealer, vulnerability and the first deal's vulnerability, a digit each
    std::vector<RelayRule>& r = g.relay;
    static const char kSeatName[] = "adg", kHeaderFor[] = "beh", kCardFor[] = "cfi";
    for (int seat = 2; seat <= 4; ++seat) {
        r.push_back(ToSeat(kSeatName[seat - 2], "a", seat, {kName}));
        RelayRule dealHeader = ToSeat(kHeaderFor[seat - 2], "b", seat, {kHeader});
        dealHeader.appendSender = true;
        r.push_back(dealHeader);
        r.push_back(ToSeat(kCardFor[seat - 2], "c", seat, {kCard}));
    }
    RelayRule names = Rule('t', "s", To::FieldSeat, {1, kName, kName, kName}, true, false);
    names.split = true;
    r.push_back(names);
    RelayRule header = Rule('*', "b", To::Watchers, {1, kHeader}, true);
    header.key = "a";
    header.dropFirst = true;
    header.appendSender = true;
    r.push_back(header);
    r.push_back(Rule('j', "c", To::Watchers, {kCard}, true));
    // A person's calls and cards come back to him at their place, so that his client knows whether
    // the host's time-out move for his seat came before them (the host's calls come back too).
    RelayRule call = Rule('m', "d", To::Others, {4});
    call.ownSeatField = 0;
    call.ownSeatFirstChar = true;
    call.appendSender = true;
    call.echo = true;
    r.push_back(call);
    for (const bool host : {true, false}) {
        RelayRule card = Rule(host ? 'k' : 'l', "f", To::Others, {kCard}, host);
        card.appendSender = true;
        card.echo = !host;
        r.push_back(card);
    }
    // The host's time-out Pass and card for a person whose time ran out at the host: the seat
    // (turned for every receiver), the calls made or cards played so far (the turn it is for) and
    // the card. They reach everybody, the host and that person included, at their place among the
    // seats' own moves, so that the first of the two is taken everywhere and the other refused.
    for (const auto& [sent, received, fields] : {std::tuple{'o', "w", std::vector<int>{1, 3}},
                                                 std::tuple{'p', "x", std::vector<int>{1, 2, kCard}}}) {
        RelayRule timedOut = Rule(sent, received, To::Others, fields, true);
        timedOut.seatFields = {0};
        timedOut.echo = true;
        r.push_back(timedOut);
    }
    // A score sheet row: list, two points (or IMP leads) and a row code (or the deal's description).
    SeatedTableRules(g, {1, 1, 6, 6, 60}, 65536, false);
    // Only "R" readies a player: the "o" codes of this game mean other things.
    g.events.readyOnScoreLine = 0;
    g.received = {
        {'a', {kName}}, {'b', {kHeader, 1}}, {'c', {kCard}}, {'d', {4, 1}}, {'e', {}}, {'f', {kCard, 1}},
        {'g', {kUser}}, {'h', {}}, {'i', {}}, {'j', {}}, {'k', {1}}, {'l', {1}}, {'m', {}}, {'n', {}},
        {'o', {1}}, {'p', {kUser, 1, 30}}, {'q', {1}}, {'r', {1, 6, 6, 60}}, {'s', {1, kUser}}, {'t', {}},
        {'u', {3}}, {'v', {65536}}, {'w', {1, 3}}, {'x', {1, 2, kCard}},
    };
}

// Texas Hold'em and Omaha Hi, 2 to 10 seats. People sit down by themselves: whoever comes to the
// table watches until he takes a free seat ("b"); the host seats him at once before the first deal
// and between hands once the table plays. The host deals each person his rotated deck, sends the
// dealer and the computers' actions; every seat's actions reach everybody with the seats renumbered.
void Poker(GameInfo& g) {
    constexpr int kUser = 20;   // a user name as the server knows it
    constexpr int kAmount = 30; // an amount as the client reads it
    constexpr int kState = 4000; // a table state: some 1700 characters at ten seats
    std::vector<RelayRule>& r = g.relay;
    // The host's seat snapshot for one seat, and its stacks and seat states for the watchers (1).
    RelayRule snapshot = Rule('a', "k", To::FieldSeat, {2, 1, kState}, true, false);
    snapshot.dropFirst = true;
    snapshot.seatsTarget = true;
    r.push_back(snapshot);
    RelayRule takeSeat = Rule('b', "", To::Server, {2}, false, false);
    takeSeat.act = Act::TakeSeat;
    takeSeat.unseated = true;
    r.push_back(takeSeat);
    // The deck of a hand for one seat (1: the watchers), 52 codes of three digits in one field.
    RelayRule deck = Rule('c', "d", To::FieldSeat, {2, 156}, true, false);
    deck.dropFirst = true;
    deck.chunk = 3;
    deck.deals = true;
    r.push_back(deck);
    // A buy-in goes on only where one is due: a seat taken before the first deal, a person the host
    // has just seated, a stack that went all in (the clients tell whether the hand left it empty).
    RelayRule buyIn = Rule('d', "c", To::Others, {kAmount});
    buyIn.senderFirst = true;
    buyIn.buyIn = true;
    r.push_back(buyIn);
    RelayRule stack = Rule('e', "", To::Server, {kAmount}, false, false); // the sender's stack, for the server
    stack.act = Act::Stack;
    r.push_back(stack);
    // Actions name the seat they are for: only its person's, or the host's for a computer; every
    // receiver hears who sent it too, and a person his own back at its place among the others'.
    RelayRule action = Rule('f', "f", To::Others, {1, 2});
    action.seatFields = {1};
    action.ownSeatField = 1;
    action.appendSender = true;
    action.echoToPerson = true;
    r.push_back(action);
    RelayRule amount = Rule('g', "h", To::Others, {1, kAmount, 2});
    amount.seatFields = {2};
    amount.ownSeatField = 2;
    amount.appendSender = true;
    amount.echoToPerson = true;
    r.push_back(amount);
    RelayRule sitOut = Rule('h', "i", To::Others, {});
    sitOut.appendSender = true;
    r.push_back(sitOut);
    // The host's time-out move for a person's seat whose time ran out at the host (a fold, a
    // sit-out, a wait for the big blind): the seat, turned for every receiver, the code, and the
    // street and highest bet of the turn it is for. It reaches everybody, that seat's person and
    // the host itself included, at its place among the seat's own actions.
    RelayRule timedOut = Rule('m', "m", To::Others, {2, 1, 1, kAmount}, true);
    timedOut.seatFields = {0};
    timedOut.echo = true;
    r.push_back(timedOut);
    RelayRule dealer = Rule('i', "b", To::Others, {2}, true);
    dealer.seatFields = {0};
    r.push_back(dealer);
    RelayRule ready = Rule('j', "j", To::Host, {}, false, false);
    ready.appendSender = true;
    ready.readies = true;
    r.push_back(ready);
    RelayRule state = Rule('z', "v", To::Watcher, {3, kState}, true, false);
    state.dropFirst = true;
    r.push_back(state);
    std::vector<int> deckLayout(52, 3);
    g.received = {
        {'b', {2}},      {'c', {2, kAmount}},       {'d', deckLayout}, {'e', {kUser, 2}}, {'f', {1, 2, 2}},
        {'g', {kUser}},  {'h', {1, kAmount, 2, 2}}, {'i', {2}},        {'j', {2}},        {'k', {1, kState}},
        {'l', {2}},      {'m', {2, 1, 1, kAmount}}, {'p', {kUser}},    {'q', {1}},        {'u', {3}},
        {'v', {kState}},
    };
    g.events.newWatcher = 'u';
    g.events.newHost = 'l';
    g.events.playerLeft = 'g';
    g.events.seatAnswer = 'q';
    g.events.seatTaken = 'e';
    g.events.joined = 'p';
}

// Svara, 2, 4, 6 or 10 seats, seated like the poker tables. The host addresses the rotated deck
// and its table data to one seat (1: the watchers and those without a seat); the dealer and every
// seat's actions reach everybody with the seats renumbered. The server keeps each seat's name and
// stack for newcomers: the account chips at the seat, then the latest "$e|".
void Svara(GameInfo& g) {
    constexpr int kUser = 12;    // a name as the client reads it
    constexpr int kAmount = 30;
    constexpr int kData = 2000;  // the client's longest field
    std::vector<RelayRule>& r = g.relay;
    RelayRule data = Rule('a', "k", To::FieldSeat, {2, 1, kData}, true, false);
    data.dropFirst = true;
    r.push_back(data);
    RelayRule takeSeat = Rule('b', "", To::Server, {2}, false, false);
    takeSeat.act = Act::TakeSeat;
    takeSeat.unseated = true;
    r.push_back(takeSeat);
    // The deck: 32 codes of three digits in one field.
    RelayRule deck = Rule('c', "d", To::FieldSeat, {2, 96}, true, false);
    deck.dropFirst = true;
    deck.exactDigits = 96;
    deck.deals = true;
    // A seat taken during a hand is its person's once its deck reaches him.
    deck.seatsTarget = true;
    r.push_back(deck);
    // An action names the seat it is for: the sender's own, or from the host one of its computers'
    // (a seat taken during the hand among them: its computer plays the hand out). A person hears
    // his own back at its place among the others'.
    RelayRule action = Rule('f', "f", To::Others, {1, 2});
    action.seatFields = {1};
    action.ownSeatField = 1;
    action.echoToPerson = true;
    r.push_back(action);
    // The queued action keeps the seat in two characters.
    RelayRule amount = Rule('g', "h", To::Others, {1, kAmount, 2});
    amount.seatFields = {2};
    amount.seatWidth = 2;
    amount.ownSeatField = 2;
    amount.echoToPerson = true;
    r.push_back(amount);
    RelayRule back = Rule('h', "i", To::Others, {});
    back.appendSender = true;
    r.push_back(back);
    // The host's time-out move for a person's seat whose time ran out at the host (a sit-out at the
    // ante, a declined blind, a fold): the seat, turned for every receiver, the code, and the phase
    // and amount of the turn it is for. It reaches everybody, that seat's person and the host itself
    // included, at its place among the seat's own actions.
    RelayRule timedOut = Rule('m', "m", To::Others, {2, 1, 1, kAmount}, true);
    timedOut.seatFields = {0};
    timedOut.echo = true;
    r.push_back(timedOut);
    // The dealer follows the decks of every hand, the first one too.
    RelayRule dealer = Rule('i', "b", To::Others, {2}, true);
    dealer.seatFields = {0};
    dealer.deals = true;
    r.push_back(dealer);
    RelayRule ready = Rule('j', "j", To::Host, {}, false, false);
    ready.appendSender = true;
    r.push_back(ready);
    RelayRule state = Rule('z', "v", To::Watcher, {3, kData}, true, false);
    state.dropFirst = true;
    r.push_back(state);
    g.received = {
        {'b', {2}},
        {'d', {96}},
        {'e', {kUser, 2, kAmount}},
        {'f', {1, 2}},
        {'g', {kUser}},
        {'h', {1, kAmount, 2}},
        {'i', {2}},
        {'j', {2}},
        {'k', {1, kData}},
        {'l', {2}},
        {'m', {2, 1, 1, kAmount}},
        {'p', {kUser}},
        {'q', {1}},
        {'s', {2, kUser}},
        {'u', {3}},
        {'v', {kData}},
    };
    g.events.newWatcher = 'u';
    g.events.newHost = 'l';
    g.events.playerLeft = 'g';
    g.events.seatAnswer = 'q';
    g.events.seatTaken = 'e';
    g.events.joined = 'p';
    g.events.seatList = 'a';
    g.events.seatTakenStack = true;
    // The host seats a person who came during a hand after it, with its table state to him: the
    // others hear of him then, just before the next deck, not while the host's last deck may be on
    // its way.
    g.events.seatTakenWhenSeated = true;
    g.events.refuseAnswers = true;
    g.events.computerStakes = 1000; // 10 x the buy-in of 100 stakes
}

// Backgammon, all four tables. Every client is seat 1 of its own board and writes what it sends in
// the receiver's frame; watchers see the host's. The host decides: the guest's moves, rolls and
// give-up reach the host alone, which takes or refuses them by the rules and passes on what it took
// to the watchers in its own frame, so every watcher's table follows one ordered stream, the host's.
// A move names the checker it moves: the sender's own arrive as 15..29, so a move of the receiver's
// checkers goes nowhere. Whose turn it is only the clients know: a move or a roll ends with its
// sender's seat, and the receiver refuses one out of turn.
void Tabla(GameInfo& g) {
    constexpr int kName = 12;   // a name in the seat request
    constexpr int kUser = 20;   // a user name as the server knows it
    constexpr int kHandOver = 250; // the running game turned to the new seat-2 player
    constexpr int kState = 300;    // the table state for a watcher, with the names
    const std::vector<int> move(5, 2); // checker, from, to, row, layer
    std::vector<RelayRule>& r = g.relay;
    // The starting seat, already in the receiver's numbering (watchers turn it).
    r.push_back(Rule('b', "b", To::Others, {1}, true));
    // The host's own move and roll reach the guest and the watchers; the guest's the host alone.
    for (const bool host : {true, false}) {
        RelayRule step = Rule(host ? 'k' : 'l', "c", host ? To::Others : To::Host, move, host, host);
        step.ownPieceField = 0;
        step.ownPieceFirst = 15;
        step.ownPieceLast = 29;
        step.appendSender = true;
        r.push_back(step);
        RelayRule roll = Rule(host ? 'o' : 'p', "f", host ? To::Others : To::Host, {2}, host, host);
        roll.appendSender = true;
        r.push_back(roll);
    }
    // Seat 2's move and roll as the host took them (or made them, for its computer or when the
    // seat's time ran out), for the watchers in the host's frame.
    RelayRule seatTwoMove = Rule('r', "c", To::Watchers, move, true);
    seatTwoMove.appendSender = true;
    r.push_back(seatTwoMove);
    RelayRule seatTwoRoll = Rule('u', "f", To::Watchers, {2}, true);
    seatTwoRoll.appendSender = true;
    r.push_back(seatTwoRoll);
    // The host's time-out move and roll for the guest's seat, in the guest's frame.
    r.push_back(ToSeat('v', "r", 2, move));
    r.push_back(ToSeat('z', "s", 2, {2}));
    // The guest's way back into step when his own table went its own way (his roll or move crossed
    // the host's time-out step for his seat, or the host refused one): the host's table for his seat
    // in the hand-over's form, and his word that he took it in, for the host alone.
    r.push_back(ToSeat('j', "x", 2, {kHandOver}));
    r.push_back(Rule('i', "y", To::Host, {}, false, false));
    // A give-up names no seat: the other player hears whose it is; the watchers hear the host's
    // word of it, with the seat that gave up in the host's numbering.
    RelayRule giveUp = Rule('a', "h", To::Others, {}, false, false);
    giveUp.appendSender = true;
    r.push_back(giveUp);
    r.push_back(Rule('w', "h", To::Watchers, {1}, true));
    // The guest's end of game readies the host's next one.
    r.push_back(Rule('e', "i", To::Host, {}, false, false));
    TwoSeatHandOver(r, 'c', "a", kHandOver, 'd', "e", kState);
    // A game under way and the end of a game: for the server only.
    r.push_back(Rule('y', "", To::Server, {}, false, false));
    r.push_back(Rule('n', "", To::Server, {1, 20}, false, false));
    const std::vector<int> moveFrom = {2, 2, 2, 2, 2, 1}; // the move, then its sender
    g.received = {
        {'a', {kHandOver}}, {'b', {1}},  {'c', moveFrom},   {'d', {3}},        {'e', {kState}},
        {'f', {2, 1}},      {'g', {kUser}}, {'h', {1}},     {'i', {}},         {'k', {1}},
        {'l', {1}},         {'p', {kName, 30}}, {'q', {1}}, {'r', std::vector<int>(5, 2)},
        {'s', {2}},         {'t', {}},           {'x', {kHandOver}}, {'y', {}},
    };
    g.events.newWatcher = 'd';
    g.events.seatRequest = 'p';
    g.events.newHost = 'l';
    g.events.playerLeft = 'g';
    g.events.seatAnswer = 'q';
    g.events.refusedAnswer = "0";
    g.events.seatTurned = 'k';
    g.events.tableClosed = 't';
    // A guest takes the host's role on "g": he must hear it before he is told he hosts.
    g.events.leftBeforeNewHost = true;
}

// Domino for two and for four. The host deals: the tiles reach each seat already in its numbering,
// one message a tile. A draw, a lay and a pass name no seat: they reach everybody with the sender's
// seat (watchers: 1 the host, 2 the guest), and every receiver takes them only from the client that
// moves the seat on turn (the host for its computers, and for a person's seat whose time ran out).
void Domino(GameInfo& g) {
    constexpr int kName = 12;      // a name as the client reads it
    constexpr int kDeal = 50;      // 13 tiles of two digits glued by "$c"
    constexpr int kJoiner = 250;   // the running deal for the new seat-2 player
    constexpr int kWatcher = 300;  // the table state for a watcher, with the names
    const bool four = g.seats == 4;
    std::vector<RelayRule>& r = g.relay;
    for (const auto& [sent, received, fields] : {std::tuple{'k', "e", std::vector<int>{1, 1}},
                                                 std::tuple{'l', "f", std::vector<int>{2, 1}},
                                                 std::tuple{'m', "d", std::vector<int>{}}}) {
        RelayRule move = Rule(sent, received, To::Others, fields);
        move.appendSender = true;
        // A seat at four is not told where the host sits, yet takes a computer's move only from it.
        move.appendHost = four;
        move.emptyField = four && sent == 'm'; // "$|m||" at four
        move.echo = true;
        r.push_back(move);
    }
    // The host's time-out move for a person's seat whose time ran out at the host (a lay, a draw, a
    // pass): the first field names that seat, turned for every receiver; it reaches everybody, the
    // person of that seat and the host itself included, at its place among the others' moves, so
    // that it and the person's own move, should the two cross, are judged alike in that order.
    for (const auto& [sent, received, fields] : {std::tuple{'u', "u", std::vector<int>{1, 2, 1}},
                                                 std::tuple{'v', "v", std::vector<int>{1, 1, 1}},
                                                 std::tuple{'w', "w", std::vector<int>{1}}}) {
        RelayRule timedOut = Rule(sent, received, To::Others, fields, true);
        timedOut.seatFields = {0};
        timedOut.echo = true;
        r.push_back(timedOut);
    }
    r.push_back(Rule('y', "", To::Server, {}, false, false));
    r.push_back(Rule('n', "", To::Server, {1, 40}, false, false));
    TableEvents& e = g.events;
    e.seatRequest = 'p';
    e.newHost = 'l';
    e.playerLeft = 'g';
    e.seatAnswer = 'q';
    e.refusedAnswer = "2";
    e.seatTurned = 'k';
    e.tableClosed = 't';
    // A player takes the host's role on "g": he must hear it before he is told he hosts.
    e.leftBeforeNewHost = true;
    if (!four) {
        r.push_back(ToSeat('b', "b", 2, {1}));
        RelayRule starter = Rule('*', "b", To::Watchers, {1, 1}, true);
        starter.key = "a";
        starter.dropFirst = true;
        r.push_back(starter);
        RelayRule tiles = Rule('c', "c", To::Others, {kDeal}, true);
        tiles.pairs = true;
        r.push_back(tiles);
        TwoSeatHandOver(r, 'j', "a", kJoiner, 'o', "j", kWatcher);
        g.received = {
            {'a', {kJoiner}}, {'b', {1}},  {'c', {1, 1}},  {'d', {1}},          {'e', {1, 1, 1}}, {'f', {2, 1, 1}},
            {'g', {kName}},   {'h', {}},   {'i', {3}},     {'j', {kWatcher}},   {'k', {1}},       {'l', {1}},
            {'p', {kName, 30}}, {'q', {1}}, {'r', {2, 2}}, {'t', {}}, {'u', {1, 2, 1}}, {'v', {1, 1, 1}},
            {'w', {1}},
        };
        e.newWatcher = 'i';
        e.watcherScores = 'r';
        e.ready = "h";
        return;
    }
    // Four seats: the host addresses tiles and the starting seat to one seat by its letter.
    static const char kTileFor[] = "cfi", kStartFor[] = "beh";
    for (int seat = 2; seat <= 4; ++seat) {
        RelayRule tile = ToSeat(kTileFor[seat - 2], "c", seat, {2});
        tile.pairs = true;
        tile.glued = true;
        r.push_back(tile);
        r.push_back(ToSeat(kStartFor[seat - 2], "b", seat, {1}));
    }
    RelayRule names = Rule('t', "s", To::FieldSeat, {1, kName, kName, kName}, true, false);
    names.split = true;
    names.glued = true;
    r.push_back(names);
    // The host's answer on the seat the asker asked for: "1" he takes it at the deal's end.
    RelayRule answer = Rule('s', "q", To::Asker, {1, 1}, true, false);
    answer.dropFirst = true;
    r.push_back(answer);
    g.received = {
        {'b', {1}},  {'c', {1, 1}}, {'d', {1, 1}}, {'e', {1, 1, 1, 1}}, {'f', {2, 1, 1, 1}}, {'g', {kName}},
        {'h', {}},   {'i', {}},     {'j', {}},  {'k', {1}},       {'l', {1}},       {'o', {1}},
        {'p', {kName, 1}}, {'q', {1}}, {'r', {2, 2, 2, 2}}, {'s', {1, kName}}, {'t', {}},
        {'u', {1, 2, 1}}, {'v', {1, 1, 1}}, {'w', {1}},
    };
    g.keptOpen = true;
    e.requestNamesSeat = true;
    e.requestRating = false;
    e.ready = "hij";
    e.seatTurnedByPlace = true;
    e.seatAtDealEnd = true;
    e.seatReadied = 'o';
    e.matchScores = 'r';
    e.firstDeal = 'b';
}

// OKEY, four seats with the host at seat 1. The host addresses seat names, the starting seat and
// the 106 tiles of a deal to one seat by its letter, already in that seat's numbering. A take, a
// discard, a SHOW and a finish name no seat: they reach everybody with the sender's seat and the
// host's, as the receiver numbers them (watchers: the host's numbering), so that each receiver takes
// them only for the seat on turn, from its person or, for a computer's seat, from the host. A rack
// move names its seat, which the server checks and turns for every receiver; it ends with the
// sender's and the host's seats too, for the receiver's own check.
// What the four-seat tables whose host seats a person through its state share (OKEY, Ludo,
// Monopoly): the host's starter for the watchers ("*|a" as "b"); a seat request accepted ("w": the
// asker hears "1", the others see him at the seat, the watchers where `watchersSeeAsker` hear his
// request), his state ("q" as "w", which seats him), a refusal ("s" "0" as "q" "0"; "s" "1" tells
// nobody more), the watcher's state ("z" as "v"); the seat names for the watchers, a new game and
// a game's end for the server alone ("t", "y", "n"); and the table's events.
struct HostSeating {
    int name = 12;                 // a name as the client reads it
    int state = 0;                 // the longest state text the client reads
    bool watchersSeeAsker = false; // the watchers hear an accepted asker's request ("p")
    bool stateEndsEmpty = false;   // both states end with an empty field of their own
    std::vector<int> endFields{1}; // the fields of the game's end ("n")
};

void HostSeatingRules(GameInfo& g, const HostSeating& o) {
    std::vector<RelayRule>& r = g.relay;
    RelayRule starter = Rule('*', "b", To::Watchers, {1, 1}, true);
    starter.key = "a";
    starter.dropFirst = true;
    r.push_back(starter);
    RelayRule shown = Rule('w', "s", To::Others, {1, o.name}, true);
    shown.seatFields = {0};
    shown.answersAsker = "1";
    shown.requestToWatchers = o.watchersSeeAsker;
    r.push_back(shown);
    RelayRule seatState = Rule('q', "w", To::Asker, {1, o.state}, true, false);
    seatState.dropFirst = true;
    seatState.seatsAsker = true;
    seatState.emptyField = o.stateEndsEmpty;
    r.push_back(seatState);
    RelayRule refused = Rule('s', "q", To::Asker, {1, 1}, true, false);
    refused.key = "0";
    refused.keyField = 1;
    refused.dropFirst = true;
    r.push_back(refused);
    RelayRule accepted = Rule('s', "", To::Server, {1, 1}, true, false);
    accepted.key = "1";
    accepted.keyField = 1;
    r.push_back(accepted);
    RelayRule watcherState = Rule('z', "v", To::Watcher, {3, o.state}, true, false);
    watcherState.dropFirst = true;
    watcherState.emptyField = o.stateEndsEmpty;
    r.push_back(watcherState);
    // Nobody reads the names (the state holds them; a received "t" ends the table).
    r.push_back(Rule('t', "", To::Server, {1, o.name, o.name, o.name}, true, false));
    r.push_back(Rule('y', "", To::Server, {}, false, false));
    r.push_back(Rule('n', "", To::Server, o.endFields, false, false));
    TableEvents& e = g.events;
    e.newWatcher = 'u';
    e.seatRequest = 'p';
    e.requestNamesSeat = true;
    e.newHost = 'l';
    e.playerLeft = 'g';
    e.seatAnswer = 'q';
    e.refusedAnswer = "2";
    e.seatTurned = 'k';
    e.tableClosed = 't';
    // A new host hears of every seat a person holds, so that he plays the others.
    e.seatTurnedByPlace = true;
}

void Okey(GameInfo& g) {
    constexpr int kName = 12;   // a name as the client reads it
    constexpr int kTile = 4;    // a tile code, + 1000 for the host's marked okey
    constexpr int kSlot = 4;    // row * 100 + column, or a take's source
    constexpr int kState = 4000; // a state text with every tile, four long names and a full score sheet stays below it
    std::vector<RelayRule>& r = g.relay;
    static const char kNameFor[] = "adg", kStartFor[] = "beh", kTileFor[] = "cfi";
    for (int seat = 2; seat <= 4; ++seat) {
        r.push_back(ToSeat(kNameFor[seat - 2], "a", seat, {kName}));
        r.push_back(ToSeat(kStartFor[seat - 2], "b", seat, {1}));
        r.push_back(ToSeat(kTileFor[seat - 2], "c", seat, {kTile}));
    }
    HostSeatingRules(g, {kName, kState, false, false, {1, 40}});
    r.push_back(Rule('p', "c", To::Watchers, {kTile}, true));
    for (const auto& [sent, received, fields] : {std::tuple{'l', "d", std::vector<int>{kSlot, kSlot}},
                                                 std::tuple{'k', "f", std::vector<int>{kSlot}},
                                                 std::tuple{'j', "e", std::vector<int>{kSlot}},
                                                 std::tuple{'o', "n", std::vector<int>{kSlot, kSlot}}}) {
        RelayRule move = Rule(sent, received, To::Others, fields);
        move.appendSender = true;
        move.appendHost = true;
        move.echo = true;
        r.push_back(move);
    }
    RelayRule rack = Rule('m', "m", To::Others, {kSlot, kSlot, 1});
    rack.seatFields = {2};
    rack.ownSeatField = 2;
    rack.appendSender = true;
    rack.appendHost = true;
    rack.echo = true;
    r.push_back(rack);
    // The host's time-out take and discard for a person's seat whose time ran out: they name the
    // seat (turned for every receiver) and reach everybody, the host and that person included, at
    // their place among the seat's own moves, so that the first of the two is taken everywhere.
    for (const auto& [sent, received, fields] : {std::tuple{'r', "y", std::vector<int>{1, kSlot, kSlot}},
                                                 std::tuple{'u', "z", std::vector<int>{1, kSlot}}}) {
        RelayRule timeOut = Rule(sent, received, To::Others, fields, true);
        timeOut.seatFields = {0};
        timeOut.appendSender = true;
        timeOut.appendHost = true;
        timeOut.echo = true;
        timeOut.askersHear = true;
        r.push_back(timeOut);
    }
    g.received = {
        {'a', {kName}},  {'b', {1}},          {'c', {kTile}},      {'d', {kSlot, kSlot, 1, 1}},
        {'e', {kSlot, 1, 1}}, {'f', {kSlot, 1, 1}}, {'g', {kName}}, {'h', {}},
        {'i', {}},       {'j', {}},           {'k', {1}},          {'l', {1}},
        {'m', {kSlot, kSlot, 1, 1, 1}}, {'n', {kSlot, kSlot, 1, 1}}, {'o', {1}}, {'p', {kName, 1, 30}},
        {'q', {1}},      {'s', {1, kName}},   {'t', {}},           {'u', {3}},
        {'v', {kState}}, {'w', {kState}}, {'y', {1, kSlot, kSlot, 1, 1}}, {'z', {1, kSlot, 1, 1}},
    };
    TableEvents& e = g.events;
    e.ready = "hij";
    // A score line readies the player too: the client takes it only once the deal is over.
    e.readyOnScoreLine = 'o';
    // A seat taken in the middle of a deal: the moves on their way while the host's state travels.
    e.askersHearMoves = true;
}

// Ludo's and Monopoly's way back into step for a person whose own table went its own way (his
// action crossed the host's time-out step for his seat, or the host refused one): the host sends
// him its table for his seat alone ("j", the seat, the seat's state, which goes on as "x" with the
// sender's seat and the host's, so that he takes it only from the host; Monopoly's with what the
// seat's turn waits for, which its snapshot does not hold); he answers each once he took it in
// ("i", heard by the host alone as "y" with his seat), and until he answered the last one the host
// sends it again after each action of his it takes.
void SeatTableRules(std::vector<RelayRule>& r, std::vector<int> fields) {
    for (int seat = 2; seat <= 4; ++seat) {
        RelayRule table = ToSeat('j', "x", seat, fields);
        table.key = std::to_string(seat);
        table.dropFirst = true;
        table.appendSender = true;
        table.appendHost = true;
        r.push_back(table);
    }
    RelayRule taken = Rule('i', "y", To::Host, {}, false, false);
    taken.appendSender = true;
    r.push_back(taken);
}

// Ludo, four seats with the host at seat 1. The host addresses seat names, the starter, a new seat's
// state and its board colour to one seat, already in that seat's numbering. A throw and a move end
// with the sender's seat and the host's; a move names its player, which the server checks (the
// sender's own, from the host also a computer's) and turns for every receiver.
void Ludo(GameInfo& g) {
    constexpr int kName = 12;   // a name as the client reads it
    constexpr int kState = 300; // the longest state text the client reads
    std::vector<RelayRule>& r = g.relay;
    static const char kNameFor[] = "adg", kStartFor[] = "beh";
    for (int seat = 2; seat <= 4; ++seat) {
        r.push_back(ToSeat(kNameFor[seat - 2], "a", seat, {kName}));
        r.push_back(ToSeat(kStartFor[seat - 2], "b", seat, {1}));
        // The board colour of a new seat's person: the seat, then the colour alone.
        RelayRule colour = ToSeat('c', "c", seat, {1, 1});
        colour.key = std::to_string(seat);
        colour.dropFirst = true;
        r.push_back(colour);
    }
    HostSeatingRules(g, {kName, kState, true, false, {1}});
    // The host decides: a person's throw and move reach the host alone, which sends on what it took,
    // so that every other client follows the host's one order. They end with the sender's seat and
    // the host's, as the receiver numbers them.
    RelayRule throwDie = Rule('o', "e", To::Others, {1});
    throwDie.appendSender = true;
    throwDie.appendHost = true;
    throwDie.toHostFromPlayers = true;
    r.push_back(throwDie);
    // A person's throw the host took: the seat (which does not go on: its person threw it), the die.
    RelayRule passedThrow = Rule('r', "e", To::Others, {1, 1}, true);
    passedThrow.seatFields = {0};
    passedThrow.ownSeatField = 0;
    passedThrow.hostForAnySeat = true;
    passedThrow.order = {1};
    passedThrow.appendSender = true;
    passedThrow.appendHost = true;
    r.push_back(passedThrow);
    // Piece, finish slot, player: one digit each. From the host also a person's move it took.
    RelayRule move = Rule('k', "f", To::Others, {1, 1, 1});
    move.seatFields = {2};
    move.ownSeatField = 2;
    move.appendSender = true;
    move.appendHost = true;
    move.toHostFromPlayers = true;
    move.hostForAnySeat = true;
    r.push_back(move);
    // The host's clock ran out on a person's seat: the throw or move it made for him, in the same
    // received forms, heard by everyone and by that seat's person too.
    RelayRule timedThrow = passedThrow;
    timedThrow.sent = 'u';
    timedThrow.moverHears = true;
    r.push_back(timedThrow);
    RelayRule timedMove = move;
    timedMove.sent = 'v';
    timedMove.hostOnly = true;
    timedMove.toHostFromPlayers = false;
    timedMove.moverHears = true;
    r.push_back(timedMove);
    SeatTableRules(r, {1, kState});
    g.received = {
        {'a', {kName}}, {'b', {1}},  {'c', {1}},         {'e', {1, 1, 1}}, {'f', {4, 4, 1, 1, 1}}, {'g', {kName}},
        {'h', {}},      {'i', {}},   {'j', {}},          {'k', {1}},  {'l', {1}},       {'p', {kName, 1, 30}},
        {'q', {1}},     {'s', {1, kName}}, {'t', {}},    {'u', {3}},  {'v', {kState}},  {'w', {kState}},
        {'x', {kState, 1, 1}}, {'y', {1}},
    };
    TableEvents& e = g.events;
    e.ready = "hij";
}

// Monopoly, four seats with the host at seat 1; every client runs the game and replays the acting
// client's moves. The host addresses a seat name, the starter and the pawn colours to one seat by
// the seat in the first field, already in that seat's numbering. Every action names the seat it acts
// for: it goes on only for the sender's own seat (from the host also a computer's), its seats turned
// for every receiver, watchers in the host's numbering.
void Monopoly(GameInfo& g) {
    constexpr int kName = 12;      // a name as the client reads it
    constexpr int kAmount = 20;    // a trade's money text
    constexpr int kValue = 10;     // a casino draw, -30..20
    constexpr int kState = 65536;  // a snapshot grows with the offers: the hub's longest field
    std::vector<RelayRule>& r = g.relay;
    for (int seat = 2; seat <= 4; ++seat) {
        for (const auto& [letter, received, max] :
             {std::tuple{'a', "a", kName}, std::tuple{'b', "b", 1}, std::tuple{'c', "c", 1}}) {
            RelayRule toSeat = ToSeat(letter, received, seat, {1, max});
            toSeat.key = std::to_string(seat);
            toSeat.dropFirst = true;
            r.push_back(toSeat);
        }
    }
    // Both snapshots end with an empty field of their own ("...?||").
    HostSeatingRules(g, {kName, kState, true, true, {1}});
    // An action: code, seat, value. A trade step: code, the acting seat, the other seat, amount,
    // wanted square, offered square. A casino draw and a luck card: seat, value. The host decides:
    // a person's reaches the host alone, which sends on what it took for his seat.
    RelayRule action = Rule('d', "d", To::Others, {2, 1, 2});
    action.seatFields = {1};
    action.ownSeatField = 1;
    r.push_back(action);
    RelayRule trade = Rule('h', "e", To::Others, {2, 1, 1, kAmount, 2, 2});
    trade.seatFields = {1, 2};
    trade.ownSeatField = 1;
    r.push_back(trade);
    for (const auto& [sent, received, max] : {std::tuple{'f', "j", kValue}, std::tuple{'g', "i", 2}}) {
        RelayRule draw = Rule(sent, received, To::Others, {1, max});
        draw.seatFields = {0};
        draw.ownSeatField = 0;
        r.push_back(draw);
    }
    for (std::size_t i = r.size() - 4; i < r.size(); ++i) {
        r[i].toHostFromPlayers = true;
        r[i].hostForAnySeat = true;
    }
    // The host's clock ran out on a person's seat: the action, luck card or casino draw it made for
    // him, in the same received forms, heard by everyone and by that seat's person too.
    for (const auto& [from, sent] : {std::pair{'d', 'k'}, std::pair{'g', 'l'}, std::pair{'f', 'm'}}) {
        RelayRule timed =
            *std::find_if(r.begin(), r.end(), [from](const RelayRule& x) { return x.sent == from; });
        timed.sent = sent;
        timed.hostOnly = true;
        timed.toHostFromPlayers = false;
        timed.moverHears = true;
        r.push_back(timed);
    }
    SeatTableRules(r, {1, kState, 1});
    g.received = {
        {'a', {kName}}, {'b', {1}},       {'c', {1}}, {'d', {2, 1, 2}}, {'e', {2, 1, 1, kAmount, 2, 2}},
        {'g', {kName}}, {'h', {2}},       {'i', {1, 2}}, {'j', {1, kValue}}, {'k', {1}},
        {'l', {1}},     {'p', {kName, 1, 30}}, {'q', {1}}, {'s', {1, kName}}, {'t', {}},
        {'u', {3}},     {'v', {kState}},  {'w', {kState}}, {'x', {kState, 1, 1, 1}}, {'y', {1}},
    };
    TableEvents& e = g.events;
    // A player's yes to the next game ("M"): the host hears his place.
    e.nextGame = 'h';
}

// Only the tests play it: a three-seat table that a user joins while it runs, through the host, with
// the table options of the games that take a computer's seat this way.
GameInfo TestSeats() {
    GameInfo g{"Test Seats", 3, GameKind::Seats, false, {}};
    RelayRule move = Rule('m', "n", To::Others, {2, 4});
    move.ownPieceField = 0;
    move.ownPieceFirst = 10;
    move.ownPieceLast = 19;
    g.relay.push_back(move);
    // The seat in the host's numbering, then the game for the user waiting for it.
    RelayRule handOver = Rule('c', "a", To::Asker, {1, 20}, true, false);
    handOver.dropFirst = true;
    handOver.seatsAsker = true;
    g.relay.push_back(handOver);
    RelayRule shown = Rule('w', "p", To::Watchers, {1}, true, false);
    shown.askerRequest = true;
    g.relay.push_back(shown);
    RelayRule state = Rule('z', "v", To::Watcher, {3, 20}, true, false);
    state.dropFirst = true;
    g.relay.push_back(state);
    g.received = {{'a', {20}}, {'g', {20}}, {'k', {1}}, {'l', {1}}, {'n', {2, 4}},
                  {'p', {20, 1, 30}}, {'q', {1}}, {'t', {}}, {'u', {3}}, {'v', {20}}};
    g.events.newWatcher = 'u';
    g.events.seatRequest = 'p';
    g.events.requestNamesSeat = true;
    g.events.newHost = 'l';
    g.events.playerLeft = 'g';
    g.events.seatAnswer = 'q';
    g.events.refusedAnswer = "2";
    g.events.seatTurned = 'k';
    g.events.tableClosed = 't';
    g.events.leftBeforeNewHost = true;
    return g;
}

std::vector<GameInfo> MakeGames(bool testGames) {
    // Titles and seats come from the games' shared facts; the relay rules are the server's own.
    std::vector<GameInfo> g;
    for (const gamefacts::Table& t : gamefacts::kTables) {
        GameInfo game;
        game.title = std::string(t.title);
        game.seats = t.chips ? gamefacts::kMostChipSeats : t.seats;
        game.kind = t.chips                           ? GameKind::Chips
                    : t.arg == gamefacts::kLobbyLength ? GameKind::SeatsWithLength
                                                       : GameKind::Seats;
        // The poker tables' join has four fields.
        game.joinWithoutFifth = t.gameId == "Poker" || t.gameId == "PokerOmaha";
        if (t.gameId == "Belot4" || t.gameId == "Belot3" || t.gameId == "Belot2") Belote(game);
        else if (t.gameId == "Santase") Santase(game);
        else if (t.gameId == "Blato") Blato(game);
        else if (t.gameId == "Bridge") Bridge(game);
        else if (game.joinWithoutFifth) Poker(game);
        else if (t.gameId == "Svara") Svara(game);
        else if (t.gameId == "Tabla") Tabla(game);
        else if (t.gameId == "Domino2" || t.gameId == "Domino4") Domino(game);
        else if (t.gameId == "OKEY") Okey(game);
        else if (t.gameId == "NSSC") Ludo(game);
        else if (t.gameId == "Monopoly") Monopoly(game);
        g.push_back(std::move(game));
    }
    if (testGames) {
        // Only the tests play it: a move every seat sees with its seat rotated, and a hand the host
        // writes for seat 2 in that seat's own numbering.
        GameInfo test{"Test Game", 3, GameKind::Seats, false, {}};
        test.relay.push_back(RelayRule{'m', "n", To::Others, 0, false, true, {1, 10}, {0}});
        test.relay.push_back(RelayRule{'h', "c", To::Seat, 2, true, false, {20}, {}});
        test.relay.push_back(RelayRule{'r', "s", To::Host, 0, false, false, {5}, {}});
        // A move the sender names his seat in: his own, or the host's computers'.
        RelayRule own{'a', "b", To::Others, 0, false, true, {1, 10}, {0}};
        own.ownSeatField = 0;
        test.relay.push_back(own);
        g.push_back(std::move(test));
        g.push_back(TestSeats());
    }
    for (GameInfo& game : g)
        game.relay.push_back(RefuseRule());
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

const RelayRule* ReadLayout(const GameInfo& game, char letter, int seats, RelayRule& scratch) {
    if (game.events.seatList && letter == game.events.seatList) {
        scratch.maxLen.clear();
        for (int i = 0; i < seats; ++i)
            scratch.maxLen.insert(scratch.maxLen.end(), {12, 30});
        return &scratch;
    }
    if (const std::vector<int>* l = game.ReceivedLayout(letter)) {
        scratch.maxLen = *l;
        return &scratch;
    }
    return game.received.empty() ? game.FindReceived(letter) : nullptr;
}

int ToTableSeat(int senderSeat, int seat, int seats) {
    return (senderSeat - 1 + seat - 1) % seats + 1;
}

int ToReceiverSeat(int receiverSeat, int tableSeat, int seats) {
    return ((tableSeat - receiverSeat) % seats + seats) % seats + 1;
}

std::vector<std::vector<std::string>> RelayedTo(const GameInfo& game, const RelayRule& rule,
                                                const std::vector<std::string>& m, int senderSeat,
                                                int receiverSeat, int hostSeat, int seats, bool watcher,
                                                const std::vector<std::string>* request) {
    using Out = std::vector<std::string>;
    std::vector<Out> out;
    const int place = ToReceiverSeat(receiverSeat, senderSeat, seats);
    std::string received = rule.received.size() >= static_cast<std::size_t>(place)
                               ? std::string(1, rule.received[static_cast<std::size_t>(place) - 1])
                               : rule.received.substr(0, 1);
    const bool asRequest = request && (rule.askerRequest || (rule.requestToWatchers && watcher));
    if (asRequest && !rule.askerRequest) received = std::string(1, game.events.seatRequest);
    std::vector<std::string> fields(m.begin() + 2, m.end());
    if (rule.chunk > 0 && !fields.empty()) {
        const std::string last = fields.back();
        fields.pop_back();
        for (std::size_t i = 0; i < last.size(); i += static_cast<std::size_t>(rule.chunk))
            fields.push_back(last.substr(i, static_cast<std::size_t>(rule.chunk)));
    }
    for (const int i : rule.seatFields) {
        std::string& f = fields[static_cast<std::size_t>(i)];
        f = std::to_string(ToReceiverSeat(receiverSeat, ToTableSeat(senderSeat, std::stoi(f), seats), seats));
        if (f.size() < static_cast<std::size_t>(rule.seatWidth))
            f.insert(0, static_cast<std::size_t>(rule.seatWidth) - f.size(), '0');
    }
    if (rule.pairs && !fields.empty()) {
        // Two-character items glued by "$" and the letter, each a message of its own.
        const std::string glue = std::string("$") + m[1];
        const std::string& last = fields.back();
        for (std::size_t at = 0;;) {
            const std::size_t end = std::min(last.find(glue, at), last.size());
            const std::string item = last.substr(at, end - at);
            out.push_back({"$", received, item.substr(0, 1), item.substr(1, 1)});
            if (end == last.size()) break;
            at = end + glue.size();
        }
        return out;
    }
    if (rule.split) {
        // The names of the receiver's seats 2, 3, ... one message each.
        for (std::size_t i = 1; i < fields.size(); ++i)
            out.push_back({"$", received, std::to_string(i + 1), fields[i]});
        return out;
    }
    if (rule.dropFirst && !fields.empty()) fields.erase(fields.begin());
    if (!rule.order.empty()) {
        std::vector<std::string> ordered;
        for (const int i : rule.order) ordered.push_back(fields[static_cast<std::size_t>(i)]);
        fields = std::move(ordered);
    }
    if (asRequest) fields = *request;
    if (rule.appendSender) fields.push_back(std::to_string(place));
    if (rule.appendHost) fields.push_back(std::to_string(ToReceiverSeat(receiverSeat, hostSeat, seats)));
    if (rule.senderFirst) fields.insert(fields.begin(), std::to_string(place));
    Out one{"$", received};
    one.insert(one.end(), fields.begin(), fields.end());
    out.push_back(std::move(one));
    return out;
}

std::string FieldFault(const RelayRule& rule, const std::vector<std::string>& m, int seats) {
    for (std::size_t i = 0; i < rule.maxLen.size(); ++i) {
        const std::string& f = m[2 + i];
        if (f.empty() || f.size() > static_cast<std::size_t>(rule.maxLen[i]) || f.find('\0') != std::string::npos)
            return "field " + std::to_string(i + 1) + " is empty or too long";
    }
    for (const int i : rule.seatFields) {
        const std::string& f = m[2 + static_cast<std::size_t>(i)];
        if (!IsNumber(f, 2) || std::stoi(f) < 1 || std::stoi(f) > seats) return "no seat";
    }
    return {};
}

int OwnSeatNamed(const RelayRule& rule, const std::vector<std::string>& m, int seats) {
    if (rule.ownSeatField < 0) return 0;
    const std::string& f = m[2 + static_cast<std::size_t>(rule.ownSeatField)];
    const std::string seatText = rule.ownSeatFirstChar ? f.substr(0, 1) : f;
    const int k = IsNumber(seatText, 2) ? std::stoi(seatText) : 0;
    return k >= 1 && k <= seats ? k : 0;
}

bool ToHostAlone(const RelayRule& rule, bool fromHost) {
    return rule.toHostFromPlayers && !fromHost;
}

int MadeBy(const RelayRule& rule, const std::vector<std::string>& m, int senderSeat, bool fromHost, int seats) {
    if (!rule.hostForAnySeat || rule.moverHears || !fromHost || rule.ownSeatField < 0) return 0;
    const std::string& f = m[2 + static_cast<std::size_t>(rule.ownSeatField)];
    return ToTableSeat(senderSeat, std::stoi(rule.ownSeatFirstChar ? f.substr(0, 1) : f), seats);
}

} // namespace mgserver
