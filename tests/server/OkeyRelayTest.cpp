// The OKEY tables on the server: the host's seat letters reach one seat each, every take, discard,
// SHOW and finish reaches the others with its sender's seat and the host's, a rack move only for the
// sender's own seat (or the host's computer's), a person takes a computer's seat through the host,
// and the first seated player hosts the table when its host leaves.
#include "HubFixture.h"

namespace mgserver {
namespace {

// The host (table seat 1), "ptwo" (2), "pthree" (3), the host's computer at seat 4, and a watcher.
class OkeyRelay : public RelayTest {
protected:
    void SetUp() override {
        options.registrations = 20; // the askers
        RelayTest::SetUp();
        OpenTable("OKEY", "V|OKEY|General Room|B|OKEY|-|1|0|0|", 2, "F|C|2|ptwo|C|3|pthree|G|", "$|u|1|",
                  "$|z|1|state?|");
    }
    // A user who asks for the computer's seat 4; the host heard his request with the seat.
    int Asker(const std::string& name) {
        const int id = LoggedIn(name);
        Say(id, "O|host|-|0|0|");
        EXPECT_EQ(Games(host), "$|p|" + name + "|4|30|");
        return id;
    }
};

TEST_F(OkeyRelay, EveryLetterArrivesAsTheReceiverReadsIt) {
    const std::string longState = std::string(1990, '7') + "?";
    // Receivers: the host, ptwo, pthree and the watcher (who numbers the host 1).
    const std::vector<Relayed> cases = {
        {"a name for seat 2", 0, "$|a|pthree|", {"", "$|a|pthree|", "", ""}},
        {"a name for seat 3", 0, "$|d|Computer4|", {"", "", "$|a|Computer4|", ""}},
        {"a name for seat 4, the computer's", 0, "$|g|host|", {"", "", "", ""}},
        {"the starting seat for seat 2", 0, "$|b|4|", {"", "$|b|4|", "", ""}},
        {"the starting seat for seat 3", 0, "$|e|3|", {"", "", "$|b|3|", ""}},
        {"the starting seat for seat 4", 0, "$|h|2|", {"", "", "", ""}},
        {"the starting seat for the watchers", 0, "$|*|a|1|", {"", "", "", "$|b|1|"}},
        {"a tile for seat 2", 0, "$|c|101|", {"", "$|c|101|", "", ""}},
        {"a tile for seat 3", 0, "$|f|413|", {"", "", "$|c|413|", ""}},
        {"a tile for seat 4", 0, "$|i|500|", {"", "", "", ""}},
        {"the host's marked okey for the watchers", 0, "$|p|1212|", {"", "", "", "$|c|1212|"}},
        // A take, a discard, a SHOW and a finish end with the sender's seat, then the host's; the
        // sender hears his own as seat 1, at its place among the others' moves.
        {"the host's take",
         0,
         "$|l|3|104|",
         {"$|d|3|104|1|1|", "$|d|3|104|4|4|", "$|d|3|104|3|3|", "$|d|3|104|1|1|"}},
        {"ptwo's take of the pile",
         1,
         "$|l|10|0|",
         {"$|d|10|0|2|1|", "$|d|10|0|1|4|", "$|d|10|0|4|3|", "$|d|10|0|2|1|"}},
        {"pthree's discard", 2, "$|k|113|", {"$|f|113|3|1|", "$|f|113|2|4|", "$|f|113|1|3|", "$|f|113|3|1|"}},
        {"the host's SHOW", 0, "$|j|5|", {"$|e|5|1|1|", "$|e|5|4|4|", "$|e|5|3|3|", "$|e|5|1|1|"}},
        {"ptwo's finish",
         1,
         "$|o|14|1|",
         {"$|n|14|1|2|1|", "$|n|14|1|1|4|", "$|n|14|1|4|3|", "$|n|14|1|2|1|"}},
        // A rack move names its seat: turned for every receiver, then the sender's and the host's.
        {"ptwo's own rack",
         1,
         "$|m|0|101|1|",
         {"$|m|0|101|2|2|1|", "$|m|0|101|1|1|4|", "$|m|0|101|4|4|3|", "$|m|0|101|2|2|1|"}},
        {"the host's rack",
         0,
         "$|m|1|2|1|",
         {"$|m|1|2|1|1|1|", "$|m|1|2|4|4|4|", "$|m|1|2|3|3|3|", "$|m|1|2|1|1|1|"}},
        {"the host's computer's rack",
         0,
         "$|m|3|4|4|",
         {"$|m|3|4|4|1|1|", "$|m|3|4|3|4|4|", "$|m|3|4|2|3|3|", "$|m|3|4|4|1|1|"}},
        // The host's time-out take and discard for a person's seat: the seat turned for every
        // receiver, the person of that seat and the host included; from a player, nowhere.
        {"the host's time-out take for ptwo",
         0,
         "$|r|2|0|5|",
         {"$|y|2|0|5|1|1|", "$|y|1|0|5|4|4|", "$|y|4|0|5|3|3|", "$|y|2|0|5|1|1|"}},
        {"the host's time-out discard for pthree",
         0,
         "$|u|3|101|",
         {"$|z|3|101|1|1|", "$|z|2|101|4|4|", "$|z|1|101|3|3|", "$|z|3|101|1|1|"}},
        {"a player's time-out take", 1, "$|r|1|0|5|", {"", "", "", ""}},
        {"a player's time-out discard", 2, "$|u|1|101|", {"", "", "", ""}},
        {"a time-out move for no seat", 0, "$|u|5|101|", {"", "", "", ""}},
        {"the watcher's state, whole", 0, "$|z|1|" + longState + "|", {"", "", "", "$|v|" + longState + "|"}},
        {"seat 2's end of deal", 1, "R|", {"$|h|", "", "", ""}},
        {"seat 3's end of deal", 2, "R|", {"$|i|", "", "", ""}},
        {"seat 3's score line", 2, "X|20 : 18 : 20 : 20|", {"$|o|3|", "", "", ""}},
        // For the server only, or for nobody.
        {"a new deal", 1, "$|y|", {"", "", "", ""}},
        {"the end of a game", 2, "$|n|1|22 : 5 : 3 : -1|", {"", "", "", ""}},
        {"the names for the watchers", 0, "$|t|1|ptwo|pthree|Computer4|", {"", "", "", ""}},
        {"the names for a new seat", 0, "$|t|4|host|ptwo|pthree|", {"", "", "", ""}},
        {"an acceptance the watchers are shown", 0, "$|s|4|1|", {"", "", "", ""}},
        // Nobody moves another person's rack, a player not even the computer's.
        {"ptwo's move of pthree's rack", 1, "$|m|0|1|2|", {"", "", "", ""}},
        {"pthree's move of the computer's rack", 2, "$|m|0|1|2|", {"", "", "", ""}},
        {"the host's move of ptwo's rack", 0, "$|m|0|1|2|", {"", "", "", ""}},
        {"a rack of no seat", 1, "$|m|0|1|5|", {"", "", "", ""}},
        {"a rack of seat 0", 0, "$|m|0|1|0|", {"", "", "", ""}},
        // The host's letters from a player, and a watcher's moves.
        {"a player deals", 1, "$|c|101|", {"", "", "", ""}},
        {"a player deals to the watchers", 2, "$|p|101|", {"", "", "", ""}},
        {"a player starts the deal", 1, "$|*|a|1|", {"", "", "", ""}},
        {"a player names a seat", 2, "$|a|who|", {"", "", "", ""}},
        {"a player's state for the watcher", 1, "$|z|1|s?|", {"", "", "", ""}},
        {"a player seats someone", 1, "$|w|4|pfour|", {"", "", "", ""}},
        {"a watcher's take", 3, "$|l|1|2|", {"", "", "", ""}},
        {"a watcher's discard", 3, "$|k|1|", {"", "", "", ""}},
        {"a watcher's rack", 3, "$|m|0|1|1|", {"", "", "", ""}},
        // Answers nobody waits for, and fields longer than the clients read.
        {"a seat for nobody", 0, "$|w|4|pfour|", {"", "", "", ""}},
        {"a seat state for nobody", 0, "$|q|4|s?|", {"", "", "", ""}},
        {"a refusal of nobody", 0, "$|s|4|0|", {"", "", "", ""}},
        {"an answer of no kind", 0, "$|s|4|7|", {"", "", "", ""}},
        {"a state for no watcher", 0, "$|z|7|s?|", {"", "", "", ""}},
        {"a state over its length", 0, "$|z|1|" + std::string(4001, '7') + "|", {"", "", "", ""}},
        {"a tile of five digits", 0, "$|c|10101|", {"", "", "", ""}},
        {"a long slot", 1, "$|k|12345|", {"", "", "", ""}},
        {"a long starting seat", 0, "$|b|12|", {"", "", "", ""}},
        {"a long name", 0, "$|a|" + std::string(13, 'n') + "|", {"", "", "", ""}},
    };
    ExpectRelayed(cases, {host, p2, p3, w}, {host, p2, p3, w});
}

TEST_F(OkeyRelay, APersonTakesTheComputersSeatThroughTheHost) {
    const int p4 = Asker("pfour");
    // One request at a time: no other computer's seat is left.
    const int p5 = LoggedIn("pfive");
    Say(p5, "O|host|-|0|0|");
    EXPECT_EQ(Take(p5), "O|");
    Say(host, "$|l|1|2|");
    EXPECT_EQ(Games(p4), "") << "he has no seat yet";
    EXPECT_EQ(Games(host), "$|d|1|2|1|1|") << "his own move back";
    TakeAll();
    Say(host, "$|w|4|" + std::string(13, 'n') + "|");
    EXPECT_EQ(Games(p4) + Games(p2), "") << "a name too long seats nobody";
    // The host accepts: he hears "1", the others see him at the seat in their numbering, his state
    // reaches him without its seat and seats him.
    Say(host, "$|s|4|1|$|w|4|pfour|");
    EXPECT_EQ(Games(p4), "$|q|1|");
    EXPECT_EQ(Games(p2), "$|s|3|pfour|");
    EXPECT_EQ(Games(p3), "$|s|2|pfour|");
    EXPECT_EQ(Games(w), "$|s|4|pfour|");
    // A player's discard on its way while the host builds the state may be missing from it: it
    // follows the state (the receiver refuses it when the state holds it). The host's own do not.
    // So may the host's time-out move for a person, which the host takes only when it comes back.
    Say(p2, "$|k|7|");
    Say(host, "$|l|3|5|");
    Say(host, "$|u|3|9|");
    EXPECT_EQ(Games(p4), "") << "the moves wait for his state";
    EXPECT_EQ(Games(p2), "$|f|7|1|4|$|d|3|5|4|4|$|z|2|9|4|4|");
    EXPECT_EQ(Games(host), "$|f|7|2|1|$|d|3|5|1|1|$|z|3|9|1|1|");
    TakeAll();
    Say(host, "$|q|4|" + std::string(1500, '1') + "?|$|t|4|ptwo|pthree|host|");
    EXPECT_EQ(Games(p4), "$|w|" + std::string(1500, '1') + "?|$|f|7|3|2|$|z|4|9|2|2|");
    EXPECT_EQ(Games(host), "$|k|7|");
    Say(host, "$|q|4|again?|");
    EXPECT_EQ(Games(p4), "") << "the state came once";
    // From now on he plays seat 4: his moves go on, the host's for it do not.
    Say(p4, "$|k|101|");
    EXPECT_EQ(Games(p4), "$|f|101|1|2|");
    EXPECT_EQ(Games(host), "$|f|101|4|1|");
    EXPECT_EQ(Games(p2), "$|f|101|3|4|");
    EXPECT_EQ(Games(w), "$|f|101|4|1|");
    Say(host, "$|m|0|1|4|");
    EXPECT_EQ(Games(p2) + Games(p4) + Games(host), "");
    Say(host, "$|i|101|$|h|2|");
    EXPECT_EQ(Games(p4), "$|c|101|$|b|2|");
    // He leaves: everybody hears it, the host that the seat is the computer's again.
    Say(p4, "*|F|");
    EXPECT_EQ(Games(host), "$|g|pfour|$|k|4|");
    EXPECT_EQ(Games(p2), "$|g|pfour|");
    EXPECT_EQ(Games(w), "$|g|pfour|");
}

TEST_F(OkeyRelay, TheHostTurnsAnAskerAwayOrIgnoresHim) {
    struct Case {
        const char* what;
        std::string asker, answer, heard;
    };
    for (const Case& c : {Case{"declined", "pthree2", "$|s|4|0|", "$|q|0|"},
                          Case{"on the ignore list", "pfive", "$|x|pfive|", "$|q|2|"}}) {
        const int a = Asker(c.asker);
        Say(host, c.answer);
        EXPECT_EQ(Take(a), c.heard) << c.what;
        EXPECT_EQ(Games(w) + Games(p2), "") << c.what;
        Say(host, "$|q|4|s?|");
        EXPECT_EQ(Games(a), "") << c.what << ": no state after the answer";
        Say(a, "*|F|");
        EXPECT_NE(Take(a).find("A|"), std::string::npos) << c.what << ": back into the lobby";
        EXPECT_EQ(Games(host), "") << c.what << ": the host knows";
    }
    // An asker who goes before the answer is news to the host alone.
    Say(Asker("psix"), "*|F|");
    EXPECT_EQ(Games(host), "$|g|psix|");
    EXPECT_EQ(Games(w) + Games(p2), "");
}

// The first seated player hosts: he hears it, then who left, that the old host's seat is the
// computer's and which seats persons hold, all in his numbering, and which watcher waits for his
// state; those waiting for the old host's answer cannot connect.
TEST_F(OkeyRelay, TheHostsLeavingHandsTheTableToTheFirstPlayer) {
    const int p4 = Asker("pfour");
    TakeAll();
    Say(host, "*|F|");
    EXPECT_EQ(Games(p2), "$|l|1|$|g|host|$|k|4|$|k|5|$|u|1|");
    EXPECT_EQ(Games(p3), "$|g|host|");
    EXPECT_EQ(Games(w), "$|g|host|");
    EXPECT_EQ(Take(p4), "$|q|2|");
    // The new host deals to pthree, his seat 2; every move names him as the host.
    Say(p2, "$|c|101|$|b|1|");
    EXPECT_EQ(Games(p3), "$|c|101|$|b|1|");
    Say(p3, "$|k|202|");
    EXPECT_EQ(Games(p2), "$|f|202|2|1|");
    EXPECT_EQ(Games(p3), "$|f|202|1|4|");
    Say(p2, "$|m|0|1|4|$|l|3|5|");
    EXPECT_EQ(Games(p3), "$|m|0|1|3|4|4|$|d|3|5|4|4|") << "the old host's rack is his computer's";
    EXPECT_EQ(Games(p2), "$|m|0|1|4|1|1|$|d|3|5|1|1|");
    EXPECT_EQ(Games(w), "") << "the watcher waits for the new host's state";
    // A player's move meanwhile follows the state; the new host's own are in it.
    Say(p2, "$|z|1|n?|$|k|7|");
    EXPECT_EQ(Games(w), "$|v|n?|$|f|202|2|1|$|f|7|1|1|");
    EXPECT_EQ(Games(p2), "$|f|7|1|1|");
    // With nobody seated the table closes.
    Say(p3, "*|F|");
    EXPECT_EQ(Games(p2), "$|g|pthree|$|k|2|");
    Say(p2, "*|F|");
    const std::string last = Take(w);
    EXPECT_NE(last.find("$|t|"), std::string::npos) << last;
    EXPECT_NE(last.find("A|"), std::string::npos) << last;
}

TEST_F(OkeyRelay, AHostWhoClosesTheTableAnswersHisAsker) {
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
