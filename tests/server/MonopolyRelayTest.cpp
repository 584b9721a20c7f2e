// The Monopoly tables on the server: the host's seat letters reach one seat each without the seat;
// the host decides, so a person's action, trade step, casino draw and luck card reach the host alone,
// only for his own seat, and the host's (for any seat: the persons' it sends on) everybody but the
// person of the seat it names, turned for every receiver; the snapshots reach one watcher or the new seat's person
// whole; a person takes a computer's seat through the host, and the first seated player hosts the
// table when its host leaves.
#include "HubFixture.h"

namespace mgserver {
namespace {

// The host (table seat 1), "ptwo" (2), "pthree" (3), the host's computer at seat 4, and a watcher.
class MonopolyRelay : public RelayTest {
protected:
    void SetUp() override {
        options.registrations = 20; // the askers
        // A snapshot over the rows' own bound is dropped by them, not cut by the framing.
        options.maxFieldBytes = 1 << 17;
        RelayTest::SetUp();
        OpenTable("Monopoly", "V|Monopoly|General Room|B|Monopoly|-|1|0|0|", 2, "F|C|2|ptwo|C|3|pthree|G|",
                  "$|u|1|", "$|z|1|state?||");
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
        Say(host, "$|s|4|1|$|w|4|pfour|$|q|4|seat?||$|c|4|2|");
        EXPECT_EQ(Games(p4), "$|q|1|$|w|seat?|$|c|2|");
        TakeAll();
        return p4;
    }
};

TEST_F(MonopolyRelay, EveryLetterArrivesAsTheReceiverReadsIt) {
    // Longer than the 3000 characters the receivers once cut a snapshot to.
    const std::string bigState = std::string(65535, '7') + "?";
    const std::string amount21(21, '1');
    // Receivers: the host, ptwo, pthree and the watcher (who numbers the host 1).
    const std::vector<Relayed> cases = {
        {"a name for seat 2", 0, "$|a|2|pthree|", {"", "$|a|pthree|", "", ""}},
        {"a name for seat 3", 0, "$|a|3|Computer4|", {"", "", "$|a|Computer4|", ""}},
        {"a name for the computer's seat", 0, "$|a|4|host|", {"", "", "", ""}},
        {"a name for the host's own seat", 0, "$|a|1|host|", {"", "", "", ""}},
        {"the seat on turn for seat 2", 0, "$|b|2|4|", {"", "$|b|4|", "", ""}},
        {"the seat on turn for seat 3", 0, "$|b|3|3|", {"", "", "$|b|3|", ""}},
        {"the seat on turn for the watchers", 0, "$|*|a|2|", {"", "", "", "$|b|2|"}},
        {"the pawn shift of seat 2", 0, "$|c|2|3|", {"", "$|c|3|", "", ""}},
        {"the pawn shift of seat 3", 0, "$|c|3|1|", {"", "", "$|c|1|", ""}},
        {"the pawn shift of the computer's seat", 0, "$|c|4|2|", {"", "", "", ""}},
        // Actions: the seat turned for every receiver, the watchers in the host's numbering.
        {"the host's throw", 0, "$|d|8|1|23|", {"", "$|d|8|4|23|", "$|d|8|3|23|", "$|d|8|1|23|"}},
        {"the host's computer buys", 0, "$|d|1|4|12|", {"", "$|d|1|3|12|", "$|d|1|2|12|", "$|d|1|4|12|"}},
        // A person's reach the host alone; the host sends on what it took.
        {"ptwo's end of turn", 1, "$|d|10|1|0|", {"$|d|10|2|0|", "", "", ""}},
        {"the host sends ptwo's end of turn on", 0, "$|d|10|2|0|", {"", "", "$|d|10|4|0|", "$|d|10|2|0|"}},
        // The host's clock ran out on ptwo: what it did for him reaches him too.
        {"the host's time-out end of turn for ptwo",
         0,
         "$|k|10|2|0|",
         {"", "$|d|10|1|0|", "$|d|10|4|0|", "$|d|10|2|0|"}},
        {"the host's time-out luck card for ptwo", 0, "$|l|2|7|", {"", "$|i|1|7|", "$|i|4|7|", "$|i|2|7|"}},
        {"the host's time-out casino draw for ptwo",
         0,
         "$|m|2|-5|",
         {"", "$|j|1|-5|", "$|j|4|-5|", "$|j|2|-5|"}},
        {"a time-out step from a player", 1, "$|k|8|1|5|", {"", "", "", ""}},
        {"pthree builds", 2, "$|d|5|1|12|", {"$|d|5|3|12|", "", "", ""}},
        {"the host sends pthree's building on", 0, "$|d|5|3|12|", {"", "$|d|5|2|12|", "", "$|d|5|3|12|"}},
        {"ptwo offers pthree money for a square",
         1,
         "$|h|0|1|2|150.50|12|0|",
         {"$|e|0|2|3|150.50|12|0|", "", "", ""}},
        {"the host sends ptwo's offer on",
         0,
         "$|h|0|2|3|150.50|12|0|",
         {"", "", "$|e|0|4|1|150.50|12|0|", "$|e|0|2|3|150.50|12|0|"}},
        {"pthree accepts it", 2, "$|h|1|1|4|150.50|12|0|", {"$|e|1|3|2|150.50|12|0|", "", "", ""}},
        {"the host sends pthree's acceptance on",
         0,
         "$|h|1|3|2|150.50|12|0|",
         {"", "$|e|1|2|1|150.50|12|0|", "", "$|e|1|3|2|150.50|12|0|"}},
        {"the host's computer accepts the host's exchange",
         0,
         "$|h|4|4|1|0.00|20|12|",
         {"", "$|e|4|3|4|0.00|20|12|", "$|e|4|2|3|0.00|20|12|", "$|e|4|4|1|0.00|20|12|"}},
        {"the host's casino draw", 0, "$|f|1|-30|", {"", "$|j|4|-30|", "$|j|3|-30|", "$|j|1|-30|"}},
        {"ptwo's casino draw", 1, "$|f|1|20|", {"$|j|2|20|", "", "", ""}},
        {"the host sends ptwo's casino draw on", 0, "$|f|2|20|", {"", "", "$|j|4|20|", "$|j|2|20|"}},
        {"pthree's luck card", 2, "$|g|1|15|", {"$|i|3|15|", "", "", ""}},
        {"the host sends pthree's luck card on", 0, "$|g|3|15|", {"", "$|i|2|15|", "", "$|i|3|15|"}},
        {"the host's computer's luck card", 0, "$|g|4|7|", {"", "$|i|3|7|", "$|i|2|7|", "$|i|4|7|"}},
        {"the watcher's snapshot, whole",
         0,
         "$|z|1|" + bigState + "||",
         {"", "", "", "$|v|" + bigState + "|"}},
        // A player's yes to the next game reaches the host with his place.
        {"ptwo wants the next game", 1, "M|", {"$|h|2|", "", "", ""}},
        {"pthree wants the next game", 2, "M|", {"$|h|3|", "", "", ""}},
        {"the host's yes", 0, "M|", {"", "", "", ""}},
        {"a watcher's yes", 3, "M|", {"", "", "", ""}},
        // For the server only, or for nobody.
        {"a new game", 1, "$|y|", {"", "", "", ""}},
        {"the host's new game", 0, "$|y|", {"", "", "", ""}},
        {"a place at the game's end", 2, "$|n|1|", {"", "", "", ""}},
        {"the host's place", 0, "$|n|3|", {"", "", "", ""}},
        {"the names for the watchers", 0, "$|t|1|ptwo|pthree|Computer4|", {"", "", "", ""}},
        {"an acceptance the watchers are shown", 0, "$|s|4|1|", {"", "", "", ""}},
        {"a first throw", 1, "L|", {"", "", "", ""}},
        {"an end of deal the game does not send", 1, "R|", {"", "", "", ""}},
        // No player acts for another person's seat, nor for the computer's.
        {"ptwo throws for pthree", 1, "$|d|8|2|5|", {"", "", "", ""}},
        {"ptwo throws for the computer", 1, "$|d|8|3|5|", {"", "", "", ""}},
        {"pthree offers for ptwo", 2, "$|h|0|4|1|10.00|12|0|", {"", "", "", ""}},
        {"ptwo draws the host's casino", 1, "$|f|4|5|", {"", "", "", ""}},
        {"pthree draws the computer's luck card", 2, "$|g|2|5|", {"", "", "", ""}},
        {"a watcher's throw", 3, "$|d|8|1|5|", {"", "", "", ""}},
        {"a watcher's offer", 3, "$|h|0|1|2|1.00|12|0|", {"", "", "", ""}},
        {"a watcher's casino", 3, "$|f|1|5|", {"", "", "", ""}},
        {"a watcher's luck card", 3, "$|g|1|5|", {"", "", "", ""}},
        {"an action for seat 5", 1, "$|d|8|5|5|", {"", "", "", ""}},
        {"an action for seat 0", 0, "$|d|8|0|5|", {"", "", "", ""}},
        {"an action for no seat", 0, "$|d|8|x|5|", {"", "", "", ""}},
        {"an offer to seat 5", 1, "$|h|0|1|5|1.00|12|0|", {"", "", "", ""}},
        {"an offer to seat 0", 0, "$|h|0|1|0|1.00|12|0|", {"", "", "", ""}},
        {"a casino for seat 5", 2, "$|f|5|1|", {"", "", "", ""}},
        {"a luck card for seat 0", 0, "$|g|0|1|", {"", "", "", ""}},
        // The host's letters from a player.
        {"a player names a seat", 1, "$|a|3|who|", {"", "", "", ""}},
        {"a player starts a game", 2, "$|b|2|1|", {"", "", "", ""}},
        {"a player sends a pawn shift", 1, "$|c|3|1|", {"", "", "", ""}},
        {"a player names the watchers' seat on turn", 1, "$|*|a|1|", {"", "", "", ""}},
        {"a player seats someone", 1, "$|w|4|pfour|", {"", "", "", ""}},
        {"a player's seat snapshot", 2, "$|q|4|s?||", {"", "", "", ""}},
        {"a player's refusal", 1, "$|s|4|0|", {"", "", "", ""}},
        {"a player's watcher snapshot", 1, "$|z|1|s?||", {"", "", "", ""}},
        {"a player's seat names", 2, "$|t|1|a|b|c|", {"", "", "", ""}},
        // Answers nobody waits for, and snapshots without their own empty field.
        {"a seat for nobody", 0, "$|w|4|pfour|", {"", "", "", ""}},
        {"a seat snapshot for nobody", 0, "$|q|4|s?||", {"", "", "", ""}},
        {"a refusal of nobody", 0, "$|s|4|0|", {"", "", "", ""}},
        {"an answer of no kind", 0, "$|s|4|7|", {"", "", "", ""}},
        {"a snapshot for no watcher", 0, "$|z|7|s?||", {"", "", "", ""}},
        {"a snapshot without its empty field", 0, "$|z|1|s?|$|y|", {"", "", "", ""}},
        {"a snapshot with a last field", 0, "$|z|1|s?|x|", {"", "", "", ""}},
        // Fields longer than the clients read, or empty.
        {"a snapshot over its length", 0, "$|z|1|" + bigState + "7||", {"", "", "", ""}},
        {"an action code of three digits", 1, "$|d|100|1|5|", {"", "", "", ""}},
        {"a seat of two digits", 1, "$|d|8|11|5|", {"", "", "", ""}},
        {"a value of three digits", 2, "$|d|8|1|123|", {"", "", "", ""}},
        {"an empty seat", 0, "$|d|8||5|", {"", "", "", ""}},
        {"an empty value", 0, "$|d|8|1||", {"", "", "", ""}},
        {"a trade code of three digits", 1, "$|h|100|1|2|1.00|12|0|", {"", "", "", ""}},
        {"an amount of 21 characters", 1, "$|h|0|1|2|" + amount21 + "|12|0|", {"", "", "", ""}},
        {"a square of three digits", 2, "$|h|0|1|2|1.00|123|0|", {"", "", "", ""}},
        {"an offered square of three digits", 0, "$|h|3|1|2|1.00|12|100|", {"", "", "", ""}},
        {"a casino value of 11 characters", 1, "$|f|1|" + std::string(11, '1') + "|", {"", "", "", ""}},
        {"a luck card of three digits", 2, "$|g|1|123|", {"", "", "", ""}},
        {"a long name", 0, "$|a|2|" + std::string(13, 'n') + "|", {"", "", "", ""}},
        {"a long seat on turn", 0, "$|b|2|12|", {"", "", "", ""}},
        {"a long pawn shift", 0, "$|c|2|12|", {"", "", "", ""}},
        {"a long seat on turn for the watchers", 0, "$|*|a|12|", {"", "", "", ""}},
    };
    ExpectRelayed(cases, {host, p2, p3, w}, {host, p2, p3, w});
}

TEST_F(MonopolyRelay, AnActionSplitAcrossReadsGoesOnWhole) {
    Say(p2, "$|h|0|1|2|15");
    Say(p2, "0.50|12|");
    EXPECT_EQ(Games(host) + Games(p3) + Games(w), "");
    Say(p2, "0|$|f");
    EXPECT_EQ(Games(host), "$|e|0|2|3|150.50|12|0|");
    Say(p2, "|1|5|");
    EXPECT_EQ(Games(host), "$|j|2|5|");
    EXPECT_EQ(Games(p3) + Games(w), "");
    // A snapshot split across reads, its empty field last.
    Say(host, "$|z|1|ab");
    Say(host, "c?|");
    EXPECT_EQ(Games(w), "");
    Say(host, "|");
    EXPECT_EQ(Games(w), "$|v|abc?|");
    EXPECT_FALSE(Closed(p2));
    EXPECT_FALSE(Closed(host));
}

TEST_F(MonopolyRelay, AFieldHoldingABarReachesNobody) {
    // The amount split in two: the square that follows is too long, and what is left is no message.
    Say(p2, "$|h|0|1|2|1500|.50|12|0|");
    EXPECT_TRUE(Closed(p2));
    // Nothing of it went on: the table hears only that he is gone.
    EXPECT_EQ(Games(host), "$|g|ptwo|$|k|2|");
    EXPECT_EQ(Games(p3), "$|g|ptwo|");
    EXPECT_EQ(Games(w), "$|g|ptwo|");
    for (const int id : {host, p3, w}) EXPECT_FALSE(Closed(id));
    Say(p3, "$|d|8|1|5|");
    EXPECT_EQ(Games(host), "$|d|8|3|5|") << "the table goes on";
}

TEST_F(MonopolyRelay, APersonTakesTheComputersSeatThroughTheHost) {
    const int p4 = Asker("pfour");
    // One request at a time: no other computer's seat is left.
    const int p5 = LoggedIn("pfive");
    Say(p5, "O|host|-|0|0|");
    EXPECT_EQ(Take(p5), "O|");
    Say(p2, "$|d|8|1|5|");
    Say(host, "$|d|8|4|5|");
    EXPECT_EQ(Games(p4), "") << "he has no seat yet: a player's move waits for his snapshot";
    TakeAll();
    Say(p4, "$|d|8|1|5|$|f|1|5|M|");
    EXPECT_EQ(Games(host) + Games(p2) + Games(w), "") << "nor does he act";
    Say(host, "$|w|4|" + std::string(13, 'n') + "|");
    EXPECT_EQ(Games(p4) + Games(p2) + Games(w), "") << "a name too long seats nobody";
    // The host accepts: he hears "1", the players see him at the seat in their numbering, the
    // watchers hear his request as the host did; his snapshot reaches him without its seat and
    // seats him, then his pawn shift: what the host took before it is in it.
    Say(host, "$|s|4|1|$|w|4|pfour|");
    EXPECT_EQ(Games(p4), "$|q|1|");
    EXPECT_EQ(Games(p2), "$|s|3|pfour|");
    EXPECT_EQ(Games(p3), "$|s|2|pfour|");
    EXPECT_EQ(Games(w), "$|p|pfour|4|30|");
    EXPECT_EQ(Games(host), "");
    const std::string state = std::string(4000, '1') + "?";
    Say(host, "$|q|4|" + state + "||$|c|4|3|");
    EXPECT_EQ(Games(p4), "$|w|" + state + "|$|c|3|");
    EXPECT_EQ(Games(host), "$|k|7|") << "seat 4 is a person's now";
    Say(host, "$|q|4|again?||");
    EXPECT_EQ(Games(p4), "") << "the snapshot came once";
    // From now on he plays seat 4: his actions reach the host, which sends them on to everybody
    // but him.
    Say(p4, "$|d|8|1|17|$|h|3|1|2|25.00|5|9|");
    EXPECT_EQ(Games(host), "$|d|8|4|17|$|e|3|4|1|25.00|5|9|");
    EXPECT_EQ(Games(p2) + Games(p3) + Games(w), "");
    Say(host, "$|d|8|4|17|$|h|3|4|1|25.00|5|9|");
    EXPECT_EQ(Games(p2), "$|d|8|3|17|$|e|3|3|4|25.00|5|9|");
    EXPECT_EQ(Games(p3), "$|d|8|2|17|$|e|3|2|3|25.00|5|9|");
    EXPECT_EQ(Games(w), "$|d|8|4|17|$|e|3|4|1|25.00|5|9|");
    EXPECT_EQ(Games(p4), "");
    Say(p4, "M|");
    EXPECT_EQ(Games(host), "$|h|4|");
    Say(host, "$|a|4|Computer2|$|b|4|2|");
    EXPECT_EQ(Games(p4), "$|a|Computer2|$|b|2|");
    // He leaves: everybody hears it, the host that the seat is the computer's again, which the
    // host plays from now on.
    Say(p4, "*|F|");
    EXPECT_EQ(Games(host), "$|g|pfour|$|k|4|");
    EXPECT_EQ(Games(p2), "$|g|pfour|");
    EXPECT_EQ(Games(w), "$|g|pfour|");
    Say(host, "$|d|8|4|5|");
    EXPECT_EQ(Games(p2), "$|d|8|3|5|");
}

TEST_F(MonopolyRelay, TheHostTurnsAnAskerAwayOrIgnoresHim) {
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
        Say(host, "$|q|4|s?||$|c|4|1|");
        EXPECT_EQ(Games(a), "") << c.what << ": no snapshot after the answer";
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

// A new watcher is news to the host alone; its snapshot reaches only him, and what the host sends
// after it follows it (what it took before is in it). A player's action reaches the host alone.
TEST_F(MonopolyRelay, ANewWatcherGetsTheHostsSnapshot) {
    const int w2 = LoggedIn("watch2");
    Say(w2, "P|host|-|");
    EXPECT_EQ(Games(host), "$|u|2|");
    EXPECT_EQ(Games(p2) + Games(p3) + Games(w) + Games(w2), "");
    Say(host, "$|d|8|1|5|");
    Say(p2, "$|d|10|1|0|");
    EXPECT_EQ(Games(w), "$|d|8|1|5|");
    EXPECT_EQ(Games(host), "$|d|10|2|0|");
    EXPECT_EQ(Games(w2), "") << "he waits for his snapshot";
    TakeAll();
    Say(host, "$|z|2|s2?||$|d|10|2|0|");
    EXPECT_EQ(Games(w2), "$|v|s2?|$|d|10|2|0|");
    EXPECT_EQ(Games(w), "$|d|10|2|0|");
    EXPECT_EQ(Games(p2), "") << "it was his";
    EXPECT_EQ(Games(p3), "$|d|10|4|0|");
    // A player's turn extension is shown to the table.
    Say(p2, "*|A|ptwo|");
    for (const int id : {host, p3, w, w2}) EXPECT_NE(Take(id).find("*|C|ptwo|"), std::string::npos);
    EXPECT_EQ(Take(p2), "");
    Say(w2, "*|A|watch2|");
    for (const int id : {host, p2, p3, w}) EXPECT_EQ(Take(id), "") << "a watcher has no turn";
}

// The first seated player hosts: he hears it, who left, that the old host's seat is the computer's
// and which seats persons hold, all in his numbering, and which watcher waits for his snapshot; those
// waiting for the old host's answer cannot connect. With nobody seated the table closes.
TEST_F(MonopolyRelay, TheHostsLeavingHandsTheTableToTheFirstPlayer) {
    const int p4 = SeatFour();
    Say(host, "*|F|");
    EXPECT_EQ(Games(p2), "$|l|1|$|g|host|$|k|4|$|k|5|$|k|6|$|u|1|");
    EXPECT_EQ(Games(p3), "$|g|host|");
    EXPECT_EQ(Games(p4), "$|g|host|");
    EXPECT_EQ(Games(w), "$|g|host|");
    // The new host plays the old host's seat, his seat 4; the others' actions name it in theirs.
    Say(p2, "$|d|8|4|5|$|g|4|3|");
    EXPECT_EQ(Games(p3), "$|d|8|3|5|$|i|3|3|");
    EXPECT_EQ(Games(p4), "$|d|8|2|5|$|i|2|3|");
    EXPECT_EQ(Games(w), "") << "the watcher waits for the new host's snapshot";
    // A player's action reaches the new host alone; what it sends on after its snapshot follows it.
    Say(p3, "$|d|10|1|0|");
    Say(p2, "$|z|1|n?||");
    EXPECT_EQ(Games(w), "$|v|n?|");
    Say(p3, "M|");
    EXPECT_EQ(Games(p2), "$|d|10|2|0|$|h|2|") << "the new host hears the players' yes";
    Say(p3, "$|d|5|1|12|");
    EXPECT_EQ(Games(p2), "$|d|5|2|12|");
    EXPECT_EQ(Games(w) + Games(p4), "");
    Say(p2, "$|d|10|2|0|$|d|5|2|12|");
    EXPECT_EQ(Games(w), "$|d|10|2|0|$|d|5|2|12|") << "the watcher sees the table from the new host's seat";
    EXPECT_EQ(Games(p4), "$|d|10|4|0|$|d|5|4|12|");
    EXPECT_EQ(Games(p3), "");
    // A newcomer asks the new host for the old host's seat; the new host leaves before answering.
    const int p5 = LoggedIn("pfive");
    Say(p5, "O|ptwo|-|0|0|");
    EXPECT_EQ(Games(p2), "$|p|pfive|4|30|");
    Say(p2, "*|F|");
    EXPECT_EQ(Take(p5), "$|q|2|");
    EXPECT_EQ(Games(p3), "$|l|1|$|g|ptwo|$|k|4|$|k|5|$|u|1|");
    EXPECT_EQ(Games(p4), "$|g|ptwo|");
    Say(p3, "$|z|1|m?||");
    EXPECT_EQ(Games(w), "$|g|ptwo|$|v|m?|");
    // The last players go: the table closes for the watcher.
    Say(p4, "*|F|");
    EXPECT_EQ(Games(p3), "$|g|pfour|$|k|2|");
    Say(p3, "*|F|");
    const std::string last = Take(w);
    EXPECT_NE(last.find("$|g|pfour|$|t|T|The host has closed the table|A|"), std::string::npos) << last;
}

TEST_F(MonopolyRelay, AHostWhoClosesTheTableAnswersHisAsker) {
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
