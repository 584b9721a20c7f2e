#pragma once
// The games a table can be made for, and each game's relay table: which "$" letters a client may send,
// to whom the server passes them, under which letter they arrive and which fields are seats.
#include <string>
#include <utility>
#include <vector>

namespace mgserver {

enum class To {
    Others,    // every other seated player
    Seat,      // one seat, in the sender's numbering
    Host,      // the table's host
    Watchers,  // only the watchers
    FieldSeat, // the seat the first field names in the sender's numbering; 1: the watchers
    LastSeat,  // the seat (or the watchers) the sender's last FieldSeat message went to
    Watcher,   // the one watcher whose number the first field holds
    Asker,     // the user waiting for the host's answer on the seat the first field names
    Server,    // nobody: the server acts on it itself (the rule's `act`)
};

// What the server itself does with a letter for To::Server.
enum class Act {
    None,
    Seat,   // the host seats the user waiting for the seat the first field names
    Refuse, // the host turns away the user the first field names (asking to join or watch)
    TakeSeat, // a user at a chip table without a seat takes the free seat the first field names
    Stack,    // the sender's stack after he put chips in: with none left he may buy in
};

struct RelayRule {
    char sent = 0;
    // The letter received: one letter for every receiver, or one per place of the sender in the
    // receiver's numbering (index 0 = the sender is the receiver's seat 1, as watchers see the host).
    std::string received;
    To to = To::Others;
    int seat = 0;            // for To::Seat
    bool hostOnly = false;   // only the host may send it
    bool watchers = true;    // watchers get it too (they see the host as seat 1)
    std::vector<int> maxLen; // one per field after the letter
    std::vector<int> seatFields; // indices into the fields that hold a seat number to rotate
    // The field `keyField` must be this text (letters whose field picks the meaning); "" any.
    std::string key{};
    int keyField = 0;
    bool dropFirst = false;      // the first field (target or key) does not go on
    std::vector<int> order{};    // the fields that go on, in this order (after dropFirst); empty: all
    bool appendSender = false;   // a last field: the sender's seat as the receiver numbers it
    bool appendHost = false;     // then the table's host's seat as the receiver numbers it
    bool split = false;          // each field after the first goes as "seat|field", seats 2, 3, ...
    bool seatless = false;       // To::Asker, Act::Seat: no seat field, the seat is seat 2 (a two-seat table)
    Act act = Act::None;         // for To::Server
    bool senderFirst = false;    // a first field: the sender's seat as the receiver numbers it
    int chunk = 0;               // the last field goes on cut into fields of this many characters
    bool unseated = false;       // sent by those at a chip table without a seat (and only by them)
    bool deals = false;          // the table has dealt once it passed
    int seatWidth = 0;           // the renumbered seat fields go with at least this many digits
    int exactDigits = 0;         // the last field must be exactly this many digits
    // The field (an index into the fields) that names the seat the letter acts for, in the sender's
    // numbering: it goes on only when it names the sender's own seat (1) or, from the host, a seat no
    // person holds (the host moves its computers). -1: the letter names no seat it acts for.
    int ownSeatField = -1;
    bool ownSeatFirstChar = false; // that seat is the field's first character (the rest is the move)
    // The host decides (a table where one stream orders every move): a person's letter goes to the
    // host alone, which takes it or refuses it by the rules and sends what it took to the others.
    bool toHostFromPlayers = false;
    // The host may name any seat in `ownSeatField` (it passes on a person's move it took); the person
    // of the seat it names does not hear it, his own client made the move.
    bool hostForAnySeat = false;
    // With hostForAnySeat: the host made the move itself for that seat (its person's time ran out),
    // so its person hears it too.
    bool moverHears = false;
    // Chip tables' buy-in: from a person it goes on only while he may buy in (he has just sat down,
    // the host has just seated him, or his chips ran out), and once; the host's always goes on.
    bool buyIn = false;
    // A FieldSeat letter that seats the person it goes to (the poker host's seat snapshot between
    // hands, Svara's deck): a seat taken while a hand ran is the host's computer's until then; from
    // now on its person plays it, and may buy in.
    bool seatsTarget = false;
    // The sender is ready for the next deal: no move or buy-in of his goes on before it is dealt.
    bool readies = false;
    // A piece the letter moves (an index into the fields), in the receiver's numbering: it goes on
    // only when it is one of the sender's own, ownPieceFirst..ownPieceLast (the host's computer's
    // pieces travel in the same range). -1: the letter names no piece.
    int ownPieceField = -1;
    int ownPieceFirst = 0, ownPieceLast = 0;
    // A To::Asker letter from the host that seats the user it reaches (a running game handed over
    // to him): from then on he plays the seat, and the host hears `TableEvents::seatTurned` "5".
    bool seatsAsker = false;
    // Its fields go on as the seat request of the user waiting for seat 2 (`seatless`) or for the
    // seat the first field names: his name, [the seat,] his rating, as the host heard them.
    bool askerRequest = false;
    // The watchers get that request (`TableEvents::seatRequest`) in place of the letter, which
    // reaches the others as it is.
    bool requestToWatchers = false;
    // The last field holds two-character items, glued to one another by "$" and the letter ("ab$ccd"):
    // each goes on as a message of its own with its two characters as two fields.
    bool pairs = false;
    // Also taken glued to its "$" ("$cab|", "$t|3|..."): the rest of that field is the first field.
    bool glued = false;
    // One more field that must be empty ("$|m||") and does not go on.
    bool emptyField = false;
    // The user waiting for the seat the first field names first hears the seat answer
    // (`TableEvents::seatAnswer`) with this code; with nobody waiting the letter goes nowhere.
    std::string answersAsker{};
    // To::Others: the sender hears it too, as his own seat 1 (and the host's seat as he numbers
    // it), at its place among the others' letters: every client then knows where the server put
    // its own moves among everybody else's.
    bool echo = false;
    // As `echo`, for a person's own move only: what the host sends is the table's as it stands.
    bool echoToPerson = false;
    // A letter of the host's that the user waiting for a seat hears too (`askersHearMoves`), after
    // his state: the host takes it only when it comes back (`echo`), so the state may lack it.
    bool askersHear = false;
    // To::Seat: with nobody in the seat yet, the user waiting for it hears it (what the host sends
    // him before it seats him, such as the score history).
    bool orAsker = false;
};

// The letters in which the server tells the host and the table of a running table's events; 0 (or
// empty) where the game has no such message. A game with a new-watcher letter is joined while it runs.
struct TableEvents {
    char newWatcher = 0;         // to the host: "<l>|number", a watcher to send the table state
    char seatRequest = 0;        // to the host: "<l>|name|[seat|]rating", a user asks for a computer's seat
    bool requestNamesSeat = false; // the request holds the seat, in the host's numbering
    std::string ready;           // to the host: "<ready[place - 2]>", the player at the host's place 2, 3, ... is ready
    char readyOnScoreLine = 0;   // to the host: "<l>|place", a player's score line readies him too
    char newHost = 0;            // to the heir of a leaving host: "<l>|1"
    char playerLeft = 0;         // to the table: "<l>|name", a player (or the host's asker) has gone
    char seatAnswer = 0;         // to a user who asked the old host: "<l>|2", no seat
    // Chip tables, where people take the free seats themselves (Act::TakeSeat):
    char seatTaken = 0;          // to the table: "<l>|name|seat", a user took a seat
    char joined = 0;             // to the host: "<l>|name", a user came to the table without a seat
    // Chip tables whose clients keep the seats' names and stacks from the server:
    char seatList = 0;           // "<l>|name|stack|..." per seat in the receiver's numbering: to a
                                 // newcomer, and to a seat taker before the first deal
    bool seatTakenStack = false; // the seat-taken letter carries the taker's stack too
    // A seat taken while a hand runs: the host hears it at once, everybody else only when the host
    // seats him (its first FieldSeat letter to that seat), so that every client seats him at the
    // same deal as the host, however the host's last deal and the news crossed.
    bool seatTakenWhenSeated = false;
    bool refuseAnswers = false;  // a refused user hears the seat answer "0" before he goes
    int computerStakes = 0;      // a computer seat's stack in the seat list, in stakes
    // A user waiting for the host's answer on a seat whom the host turns away ("$|x|") hears the
    // seat answer "<seatAnswer>|<refusedAnswer>" in place of "A" and leaves by himself; the host, who
    // refused him, is not told that he left. So does he with "2" when the host closes the table.
    // "": he gets "A" (and "T" on the closing).
    std::string refusedAnswer{};
    char seatTurned = 0;         // to the host: "<l>|5" a computer's seat turned person, "<l>|2" back to the computer
    char tableClosed = 0;        // to those still at a table its host closed, before "T" and "A"
    bool leftBeforeNewHost = false; // the heir of a leaving host hears "<playerLeft>" before "<newHost>"
    bool requestRating = true;      // the seat request ends with the asker's rating
    // `seatTurned` names the seat by its place in the host's numbering: 2..N the computer's, 5..N+3
    // a person's; a new host hears it for every other seat a person holds.
    bool seatTurnedByPlace = false;
    // A user the host accepted ("1" in `seatAnswer`'s letter) takes the seat when the host's deal
    // ends (its "X|"); the host hears `seatTurned` and `seatReadied` for it before its next deal.
    bool seatAtDealEnd = false;
    // The other players' moves reach a user who asked for a seat from his request on, held until the
    // host's state has seated him: those the host took before its state are in it, and the receiver
    // refuses them as out of turn.
    bool askersHearMoves = false;
    // A two-seat table whose watchers hear of the user the host seats (Act::Seat) only through the
    // seat request's letter ("<l>|name|rating"), which a watcher reads as the name of seat 2.
    char seatedToWatchers = 0;
    char seatReadied = 0;        // to the host: "<l>|place + 3", that seat is ready for the next deal
    // To a user seated at a deal's end: "<l>|score|..." in his numbering, read from the host's
    // score line ("X|a : b : ..."), so that he joins the match with its score.
    char matchScores = 0;
    // To the watchers at each of the host's deal ends: "<l>|score|..." from its score line, in the
    // host's numbering as they see the table (their own deal end counts nothing).
    char watcherScores = 0;
    char firstDeal = 0;          // to the first person of a table the server keeps: "<l>|0" after `newHost`
    // To the host: "<l>|place", a player at the host's place 2, 3, ... wants the next game (his "M").
    char nextGame = 0;
};

enum class GameKind { Seats, SeatsWithLength, Chips };

struct GameInfo {
    std::string title;
    int seats = 2; // chip games: the most seats
    GameKind kind = GameKind::Seats;
    bool joinWithoutFifth = false; // "O" has four fields, not five
    std::vector<RelayRule> relay;  // empty: the game's letters are not known yet
    // The fields of each letter as the client reads it, where more than one sent letter arrives
    // under the same one; empty: the relay rules tell it.
    std::vector<std::pair<char, std::vector<int>>> received{};
    // Seats the table's people take between deals: a user may ask for a computer's seat while the
    // game runs; players leaving, new watchers and the end of each client's deal are told to the host.
    TableEvents events{};
    // No client creates or watches such a table: the server keeps one open in every room (another
    // when one fills) and makes its first person the host.
    bool keptOpen = false;
    bool JoinsRunning() const { return events.newWatcher != 0 || keptOpen; }
    const RelayRule* Find(char letter, const std::string& firstField = {}) const {
        for (const RelayRule& r : relay)
            if (r.sent == letter && (r.key.empty() || firstField.empty() || r.key == firstField)) return &r;
        return nullptr;
    }
    // The rule of a letter with keys, by the message's fields from `first` on (those after the letter).
    const RelayRule* FindKeyed(char letter, const std::vector<std::string>& fields, std::size_t first) const {
        for (const RelayRule& r : relay) {
            if (r.sent != letter) continue;
            const std::size_t k = first + static_cast<std::size_t>(r.keyField);
            if (r.key.empty() || (k < fields.size() && fields[k] == r.key)) return &r;
        }
        return nullptr;
    }
    const std::vector<int>* ReceivedLayout(char letter) const {
        for (const auto& [l, layout] : received)
            if (l == letter) return &layout;
        return nullptr;
    }
    // The receive side of a letter (for the outgoing check).
    const RelayRule* FindReceived(char letter) const {
        for (const RelayRule& r : relay)
            if (r.received.find(letter) != std::string::npos) return &r;
        return nullptr;
    }
};

// How the game's client reads a received letter, for the check of what the server sends it at a
// table of `seats` (a chip table's seat list holds a name and a stack per seat); `scratch` holds a
// layout made for the letter. Null: the client does not know the letter.
const RelayRule* ReadLayout(const GameInfo& game, char letter, int seats, RelayRule& scratch);

// The game with this English title, or null. "Test Game" exists only with `testGames`.
const GameInfo* FindGame(const std::string& title, bool testGames);
const std::vector<GameInfo>& AllGames(bool testGames);

// The host refuses a user who asked to join or watch: "$|x|" and the name, for every game.
constexpr char kRefuseLetter = 'x';

// What the receiver at table seat `receiverSeat` (watchers: the host's) hears of the checked game
// message `m` ("$", the letter, its fields) that `rule` passes from the client at table seat
// `senderSeat`, the table's host at `hostSeat`: one message or more (`pairs`, `split`). With
// `request` its fields are that seat request, under the game's request letter where the rule
// says so.
std::vector<std::vector<std::string>> RelayedTo(const GameInfo& game, const RelayRule& rule,
                                                const std::vector<std::string>& m, int senderSeat,
                                                int receiverSeat, int hostSeat, int seats, bool watcher,
                                                const std::vector<std::string>* request = nullptr);

// Why the hub drops the checked game message `m` ("$", the letter, its fields) of `rule` for its
// fields alone (one empty or too long, a seat field that names no seat of `seats`); "" when none.
std::string FieldFault(const RelayRule& rule, const std::vector<std::string>& m, int seats);
// The seat the rule's `ownSeatField` names, in the sender's numbering; 0 when it names none.
int OwnSeatNamed(const RelayRule& rule, const std::vector<std::string>& m, int seats);
// A person's letter that goes to the table's host alone (the host decides, `toHostFromPlayers`).
bool ToHostAlone(const RelayRule& rule, bool fromHost);
// The table seat whose person made the move the host passes on (`hostForAnySeat`): he has it
// already and does not hear it. 0: the letter passes on nobody's move.
int MadeBy(const RelayRule& rule, const std::vector<std::string>& m, int senderSeat, bool fromHost, int seats);

// The seat `seat` of the sender's numbering in the table's numbering (the host's), for N seats.
int ToTableSeat(int senderSeat, int seat, int seats);
// The table's seat `tableSeat` in the numbering of the client at table seat `receiverSeat`.
int ToReceiverSeat(int receiverSeat, int tableSeat, int seats);

} // namespace mgserver
