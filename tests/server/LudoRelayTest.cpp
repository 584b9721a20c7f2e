// The Ludo tables on the server: the host's seat letters reach one seat each; the host decides, so a
// person's throw and move reach the host alone, and the host's (its own, its computers', a person's
// it passes on) reach everybody else with the die and who sent it, a move only for the sender's own
// player (from the host any), turned for every receiver; a person takes a computer's seat through
// the host, and the first seated player hosts the table when its host leaves.
#include "HubFixture.h"

namespace mgserver {
namespace {

// The host (table seat 1), "ptwo" (2), "pthree" (3), the host's computer at seat 4, and a watcher.
class LudoRelay : public RelayTest {
protected:
    void SetUp() override {
        options.registrations = 20; // the askers
        RelayTest::SetUp();
        OpenTable("Ludo", "V|Ludo|General Room|B|Ludo|-|1|0|0|", 2, "F|C|2|ptwo|C|3|pthree|G|", "$|u|1|",
                  "$|z|1|state?|");
    }
    // A user who asks for the computer's seat 4; the host heard his request with the seat.
    int Asker(const std::string& name) {
        const int id = LoggedIn(name);
        Say(id, "O|host|-|0|0|");
        EXPECT_EQ(Games(host), "$|p|" + name + "|4|30|");
        EXPECT_EQ(Games(w), "") << "the watchers see him only once the host takes him";
        return id;
    }
    // "pfour" takes the computer's seat 4; everybody has been told.
    int SeatFour() {
        const int p4 = Asker("pfour");
        Say(host, "$|s|4|1|$|w|4|pfour|$|q|4|seat?|$|c|4|2|");
        EXPECT_EQ(Games(p4), "$|q|1|$|w|seat?|$|c|2|");
        TakeAll();
        return p4;
    }
};

TEST_F(LudoRelay, EveryLetterArrivesAsTheReceiverReadsIt) {
    const std::string longState = std::string(299, '7') + "?";
    // Receivers: the host, ptwo, pthree and the watcher (who numbers the host 1).
    const std::vector<Relayed> cases = {
        {"a name for seat 2", 0, "$|a|pthree|", {"", "$|a|pthree|", "", ""}},
        {"a name for seat 3", 0, "$|d|Computer4|", {"", "", "$|a|Computer4|", ""}},
        {"a name for seat 4, the computer's", 0, "$|g|host|", {"", "", "", ""}},
        {"the starter for seat 2", 0, "$|b|4|", {"", "$|b|4|", "", ""}},
        {"the starter for seat 3", 0, "$|e|3|", {"", "", "$|b|3|", ""}},
        {"the starter for seat 4", 0, "$|h|2|", {"", "", "", ""}},
        {"the starter for the watchers", 0, "$|*|a|1|", {"", "", "", "$|b|1|"}},
        {"the board colour of seat 2", 0, "$|c|2|3|", {"", "$|c|3|", "", ""}},
        {"the board colour of seat 3", 0, "$|c|3|1|", {"", "", "$|c|1|", ""}},
        {"the board colour of the computer's seat", 0, "$|c|4|2|", {"", "", "", ""}},
        {"a board colour for the host's own seat", 0, "$|c|1|2|", {"", "", "", ""}},
        // A throw and a move end with the sender's seat and the host's, as the receiver numbers them.
        {"the host's throw", 0, "$|o|6|", {"", "$|e|6|4|4|", "$|e|6|3|3|", "$|e|6|1|1|"}},
        {"ptwo's throw, for the host alone", 1, "$|o|3|", {"$|e|3|2|1|", "", "", ""}},
        // The host passes ptwo's throw on: he has it, the others hear it from the host.
        {"ptwo's throw passed on", 0, "$|r|2|3|", {"", "", "$|e|3|3|3|", "$|e|3|1|1|"}},
        {"the computer's throw in the passed form",
         0,
         "$|r|4|5|",
         {"", "$|e|5|4|4|", "$|e|5|3|3|", "$|e|5|1|1|"}},
        {"a passed throw from a player", 1, "$|r|1|3|", {"", "", "", ""}},
        {"a passed throw of no seat", 0, "$|r|5|3|", {"", "", "", ""}},
        // A move's player is turned for every receiver (watchers: the host's numbering).
        {"the host's own move", 0, "$|k|2|7|1|", {"", "$|f|2|7|4|4|4|", "$|f|2|7|3|3|3|", "$|f|2|7|1|1|1|"}},
        {"the host's computer's move",
         0,
         "$|k|1|6|4|",
         {"", "$|f|1|6|3|4|4|", "$|f|1|6|2|3|3|", "$|f|1|6|4|1|1|"}},
        {"ptwo's own move, for the host alone", 1, "$|k|3|8|1|", {"$|f|3|8|2|2|1|", "", "", ""}},
        {"pthree's own move, for the host alone", 2, "$|k|4|9|1|", {"$|f|4|9|3|3|1|", "", "", ""}},
        {"the host passes ptwo's move on", 0, "$|k|1|6|2|", {"", "", "$|f|1|6|4|3|3|", "$|f|1|6|2|1|1|"}},
        // The host's clock ran out on ptwo: its throw and move for him reach him too.
        {"the host's time-out throw for ptwo", 0, "$|u|2|4|", {"", "$|e|4|4|4|", "$|e|4|3|3|", "$|e|4|1|1|"}},
        {"the host's time-out move for ptwo",
         0,
         "$|v|1|6|2|",
         {"", "$|f|1|6|1|4|4|", "$|f|1|6|4|3|3|", "$|f|1|6|2|1|1|"}},
        {"a time-out throw from a player", 1, "$|u|1|4|", {"", "", "", ""}},
        {"a time-out move from a player", 1, "$|v|1|6|1|", {"", "", "", ""}},
        {"the watcher's state, whole", 0, "$|z|1|" + longState + "|", {"", "", "", "$|v|" + longState + "|"}},
        // The host's table for one person's seat, with who sent it; his answer, for the host alone.
        {"the host's table for ptwo",
         0,
         "$|j|2|" + longState + "|",
         {"", "$|x|" + longState + "|4|4|", "", ""}},
        {"the host's table for pthree", 0, "$|j|3|t?|", {"", "", "$|x|t?|3|3|", ""}},
        {"a host's table for the computer's seat", 0, "$|j|4|t?|", {"", "", "", ""}},
        {"a host's table over its length", 0, "$|j|2|" + std::string(301, '7') + "|", {"", "", "", ""}},
        {"a player's table for another", 1, "$|j|3|t?|", {"", "", "", ""}},
        {"ptwo took the host's table in", 1, "$|i|", {"$|y|2|", "", "", ""}},
        {"pthree took the host's table in", 2, "$|i|", {"$|y|3|", "", "", ""}},
        {"a watcher's answer to a table", 3, "$|i|", {"", "", "", ""}},
        {"seat 2 is ready", 1, "R|", {"$|h|", "", "", ""}},
        {"seat 3 is ready", 2, "R|", {"$|i|", "", "", ""}},
        // For the server only, or for nobody.
        {"a new game", 1, "$|y|", {"", "", "", ""}},
        {"the host's new game", 0, "$|y|", {"", "", "", ""}},
        {"a place at the game's end", 2, "$|n|1|", {"", "", "", ""}},
        {"the host's place", 0, "$|n|3|", {"", "", "", ""}},
        {"the names for the watchers", 0, "$|t|1|ptwo|pthree|Computer4|", {"", "", "", ""}},
        {"an acceptance the watchers are shown", 0, "$|s|4|1|", {"", "", "", ""}},
        // Nobody moves another person's pieces, a player not even the computer's.
        {"ptwo moves pthree's piece", 1, "$|k|1|6|2|", {"", "", "", ""}},
        {"ptwo moves the computer's piece", 1, "$|k|1|6|3|", {"", "", "", ""}},
        {"a move of no player", 1, "$|k|1|6|5|", {"", "", "", ""}},
        {"a move of player 0", 0, "$|k|1|6|0|", {"", "", "", ""}},
        {"a move of a player that is no number", 0, "$|k|1|6|x|", {"", "", "", ""}},
        // The host's letters from a player, and a watcher's throws and moves.
        {"a player names a seat", 1, "$|a|who|", {"", "", "", ""}},
        {"a player names the starter", 2, "$|b|1|", {"", "", "", ""}},
        {"a player names the watchers' starter", 1, "$|*|a|1|", {"", "", "", ""}},
        {"a player sends a board colour", 2, "$|c|2|1|", {"", "", "", ""}},
        {"a player seats someone", 1, "$|w|4|pfour|", {"", "", "", ""}},
        {"a player's seat state", 2, "$|q|4|s?|", {"", "", "", ""}},
        {"a player's refusal", 1, "$|s|4|0|", {"", "", "", ""}},
        {"a player's state for the watcher", 1, "$|z|1|s?|", {"", "", "", ""}},
        {"a player's seat names", 2, "$|t|1|a|b|c|", {"", "", "", ""}},
        {"a watcher's throw", 3, "$|o|3|", {"", "", "", ""}},
        {"a watcher's move", 3, "$|k|1|6|1|", {"", "", "", ""}},
        // Answers nobody waits for, and fields longer than the clients read.
        {"a seat for nobody", 0, "$|w|4|pfour|", {"", "", "", ""}},
        {"a seat state for nobody", 0, "$|q|4|s?|", {"", "", "", ""}},
        {"a refusal of nobody", 0, "$|s|4|0|", {"", "", "", ""}},
        {"an answer of no kind", 0, "$|s|4|7|", {"", "", "", ""}},
        {"a state for no watcher", 0, "$|z|7|s?|", {"", "", "", ""}},
        {"a state over its length", 0, "$|z|1|" + std::string(301, '7') + "|", {"", "", "", ""}},
        {"a die of two digits", 1, "$|o|12|", {"", "", "", ""}},
        {"a piece of two digits", 1, "$|k|11|6|1|", {"", "", "", ""}},
        {"a finish slot of two digits", 2, "$|k|1|10|1|", {"", "", "", ""}},
        {"an empty finish slot", 0, "$|k|1||1|", {"", "", "", ""}},
        {"a long starter", 0, "$|b|12|", {"", "", "", ""}},
        {"a long board colour", 0, "$|c|2|12|", {"", "", "", ""}},
        {"a long name", 0, "$|a|" + std::string(13, 'n') + "|", {"", "", "", ""}},
    };
    ExpectRelayed(cases, {host, p2, p3, w}, {host, p2, p3, w});
}

TEST_F(LudoRelay, AMoveSplitAcrossReadsGoesOnWhole) {
    Say(p2, "$|k|3|");
    Say(p2, "8");
    EXPECT_EQ(Games(host) + Games(p3) + Games(w), "");
    Say(p2, "|1|$|o");
    EXPECT_EQ(Games(host), "$|f|3|8|2|2|1|");
    Say(p2, "|5|");
    EXPECT_EQ(Games(host), "$|e|5|2|1|");
    EXPECT_EQ(Games(p3) + Games(w), "");
    EXPECT_FALSE(Closed(p2));
}

TEST_F(LudoRelay, APersonTakesTheComputersSeatThroughTheHost) {
    const int p4 = Asker("pfour");
    // One request at a time: no other computer's seat is left.
    const int p5 = LoggedIn("pfive");
    Say(p5, "O|host|-|0|0|");
    EXPECT_EQ(Take(p5), "O|");
    Say(p2, "$|o|3|");
    Say(host, "$|k|1|6|4|");
    EXPECT_EQ(Games(p4), "") << "he has no seat yet";
    TakeAll();
    Say(p4, "$|o|3|$|k|1|6|1|");
    EXPECT_EQ(Games(host) + Games(p2) + Games(w), "") << "nor does he throw or move";
    Say(host, "$|w|4|" + std::string(13, 'n') + "|");
    EXPECT_EQ(Games(p4) + Games(p2) + Games(w), "") << "a name too long seats nobody";
    // The host accepts: he hears "1", the players see him at the seat in their numbering, the
    // watchers hear his request as the host did; his state reaches him without its seat and
    // seats him, then his board colour.
    Say(host, "$|s|4|1|$|w|4|pfour|");
    EXPECT_EQ(Games(p4), "$|q|1|");
    EXPECT_EQ(Games(p2), "$|s|3|pfour|");
    EXPECT_EQ(Games(p3), "$|s|2|pfour|");
    EXPECT_EQ(Games(w), "$|p|pfour|4|30|");
    EXPECT_EQ(Games(host), "");
    const std::string state = std::string(250, '1') + "?";
    Say(host, "$|q|4|" + state + "|$|c|4|3|");
    // Only the host's letters reach him, from his state on: what the host took before it is in it.
    EXPECT_EQ(Games(p4), "$|w|" + state + "|$|c|3|");
    EXPECT_EQ(Games(host), "$|k|7|") << "seat 4 is a person's now";
    Say(host, "$|q|4|again?|");
    EXPECT_EQ(Games(p4), "") << "the state came once";
    // From now on he plays seat 4: his throws and moves reach the host, which passes them on to
    // everybody but him.
    Say(p4, "$|o|2|$|k|2|7|1|");
    EXPECT_EQ(Games(host), "$|e|2|4|1|$|f|2|7|4|4|1|");
    EXPECT_EQ(Games(p2) + Games(p3) + Games(w), "");
    Say(host, "$|r|4|2|$|k|2|7|4|");
    EXPECT_EQ(Games(p2), "$|e|2|4|4|$|f|2|7|3|4|4|");
    EXPECT_EQ(Games(p3), "$|e|2|3|3|$|f|2|7|2|3|3|");
    EXPECT_EQ(Games(w), "$|e|2|1|1|$|f|2|7|4|1|1|");
    EXPECT_EQ(Games(p4), "");
    Say(p4, "R|");
    EXPECT_EQ(Games(host), "$|j|");
    Say(host, "$|g|Computer2|$|h|2|");
    EXPECT_EQ(Games(p4), "$|a|Computer2|$|b|2|");
    // He leaves: everybody hears it, the host that the seat is the computer's again.
    Say(p4, "*|F|");
    EXPECT_EQ(Games(host), "$|g|pfour|$|k|4|");
    EXPECT_EQ(Games(p2), "$|g|pfour|");
    EXPECT_EQ(Games(w), "$|g|pfour|");
}

TEST_F(LudoRelay, TheHostTurnsAnAskerAwayOrIgnoresHim) {
    struct Case {
        const char* what;
        std::string asker, answer, heard;
    };
    for (const Case& c : {Case{"declined", "pthree2", "$|s|4|0|", "$|q|0|"},
                          Case{"on the ignore list", "pfive", "$|x|pfive|", "$|q|2|"}}) {
        const int a = Asker(c.asker);
        Say(host, c.answer);
        EXPECT_EQ(Take(a), c.heard) << c.what;
        EXPECT_EQ(Games(w) + Games(p2) + Games(p3), "") << c.what;
        Say(host, "$|q|4|s?|$|c|4|1|");
        EXPECT_EQ(Games(a), "") << c.what << ": no state after the answer";
        Say(a, "*|F|");
        EXPECT_NE(Take(a).find("A|"), std::string::npos) << c.what << ": back into the lobby";
        EXPECT_EQ(Games(host) + Games(w), "") << c.what << ": the host knows, the watchers never saw him";
    }
    // An asker who goes before the answer is news to the host alone; one who goes after the
    // watchers were shown him is news to them too.
    Say(Asker("psix"), "*|F|");
    EXPECT_EQ(Games(host), "$|g|psix|");
    EXPECT_EQ(Games(w) + Games(p2), "");
    const int a = Asker("pseven");
    Say(host, "$|w|4|pseven|");
    EXPECT_EQ(Games(w), "$|p|pseven|4|30|");
    TakeAll();
    Say(a, "*|F|");
    EXPECT_EQ(Games(host), "$|g|pseven|");
    EXPECT_EQ(Games(w), "$|g|pseven|");
}

// The first seated player hosts: he hears it, who left, that the old host's seat is the computer's
// and which seats persons hold, all in his numbering, and which watcher waits for his state; those
// waiting for the old host's answer cannot connect. With nobody seated the table closes.
TEST_F(LudoRelay, TheHostsLeavingHandsTheTableToTheFirstPlayer) {
    const int p4 = SeatFour();
    Say(host, "*|F|");
    EXPECT_EQ(Games(p2), "$|l|1|$|g|host|$|k|4|$|k|5|$|k|6|$|u|1|");
    EXPECT_EQ(Games(p3), "$|g|host|");
    EXPECT_EQ(Games(p4), "$|g|host|");
    EXPECT_EQ(Games(w), "$|g|host|");
    // The new host plays the old host's seat, his seat 4; the others' moves name it in theirs.
    Say(p2, "$|o|5|$|k|1|6|4|");
    EXPECT_EQ(Games(p3), "$|e|5|4|4|$|f|1|6|3|4|4|");
    EXPECT_EQ(Games(p4), "$|e|5|3|3|$|f|1|6|2|3|3|");
    EXPECT_EQ(Games(w), "") << "the watcher waits for the new host's state";
    // A player's throw and move reach the new host alone; what it passes on after its state
    // reaches the watcher, who sees the table from the new host's seat.
    Say(p3, "$|o|4|");
    EXPECT_EQ(Games(p2), "$|e|4|2|1|");
    Say(p2, "$|z|1|n?|");
    EXPECT_EQ(Games(w), "$|v|n?|");
    Say(p3, "$|k|2|7|1|");
    EXPECT_EQ(Games(p2), "$|f|2|7|2|2|1|");
    EXPECT_EQ(Games(w) + Games(p4), "");
    Say(p2, "$|r|2|4|$|k|2|7|2|");
    EXPECT_EQ(Games(w), "$|e|4|1|1|$|f|2|7|2|1|1|");
    EXPECT_EQ(Games(p4), "$|e|4|3|3|$|f|2|7|4|3|3|");
    EXPECT_EQ(Games(p3), "");
    // A newcomer asks the new host for the old host's seat; the new host leaves before answering.
    const int p5 = LoggedIn("pfive");
    Say(p5, "O|ptwo|-|0|0|");
    EXPECT_EQ(Games(p2), "$|p|pfive|4|30|");
    Say(p2, "*|F|");
    EXPECT_EQ(Take(p5), "$|q|2|");
    EXPECT_EQ(Games(p3), "$|l|1|$|g|ptwo|$|k|4|$|k|5|$|u|1|");
    EXPECT_EQ(Games(p4), "$|g|ptwo|");
    Say(p3, "$|z|1|m?|");
    EXPECT_EQ(Games(w), "$|g|ptwo|$|v|m?|");
    // The last players go: the table closes for the watcher.
    Say(p4, "*|F|");
    EXPECT_EQ(Games(p3), "$|g|pfour|$|k|2|");
    Say(p3, "*|F|");
    const std::string last = Take(w);
    EXPECT_NE(last.find("$|g|pfour|$|t|T|The host has closed the table|A|"), std::string::npos) << last;
}

TEST_F(LudoRelay, AHostWhoClosesTheTableAnswersHisAsker) {
    const int p4 = Asker("pfour");
    Say(p2, "*|F|");
    Say(p3, "*|F|");
    TakeAll();
    Say(host, "*|F|");
    EXPECT_EQ(Take(p4), "$|q|2|");
    const std::string last = Take(w);
    EXPECT_EQ(last.rfind("$|t|", 0), 0u) << last;
}

} // namespace
} // namespace mgserver
