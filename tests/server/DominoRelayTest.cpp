// The domino tables on the server: the host's deal reaches each seat one tile a message, every draw,
// lay and pass reaches the others with its sender's seat, a person takes the computer's seat through
// the host (at four when the host's deal ends), and the four-seat tables are the server's own.
#include "HubFixture.h"

namespace mgserver {
namespace {

// The thirteen tiles of a two-player deal as the host glues them, and as each receiver reads them.
struct Deal {
    std::string sent, received;
};
Deal TwoPlayerDeal() {
    Deal d{"$|c|", ""};
    for (int i = 0; i < 13; ++i) {
        const std::string a = std::to_string(i % 7), b = std::to_string((i * 3) % 7);
        d.sent += (i ? "$c" : "") + a + b;
        d.received += "$|c|" + a + "|" + b + "|";
    }
    d.sent += "|";
    return d;
}

class Domino2Relay : public RelayTest {
protected:
    void SetUp() override {
        options.registrations = 20; // the askers
        RelayTest::SetUp();
        OpenTable("Domino 2 Players", "V|Domino 2 Players|General Room|B|Domino 2 Players|-|1|0|0|", 1, "F|",
                  "$|i|1|", "$|o|1|state?|");
    }
    // A user who asks for seat 2 once its person has gone; the host heard his request.
    int Asker(const std::string& name) {
        const int id = LoggedIn(name);
        Say(id, "O|host|-|0|0|");
        EXPECT_EQ(Games(host), "$|p|" + name + "|30|");
        return id;
    }
};

TEST_F(Domino2Relay, EveryLetterArrivesAsTheReceiverReadsIt) {
    const Deal deal = TwoPlayerDeal();
    const std::vector<Relayed> cases = {
        {"the starting seat for the player", 1, "$|b|0|", {"", "$|b|0|", ""}},
        {"the starting seat for the watchers", 1, "$|*|a|1|", {"", "", "$|b|1|"}},
        {"the deal", 1, deal.sent, {"", deal.received, deal.received}},
        {"one tile", 1, "$|c|66|", {"", "$|c|6|6|", "$|c|6|6|"}},
        // A draw, a lay and a pass end with the sender's seat: watchers number the host 1; the
        // sender hears his own as seat 1, at its place among the others' moves.
        {"the host's draw", 1, "$|k|3|5|", {"$|e|3|5|1|", "$|e|3|5|2|", "$|e|3|5|1|"}},
        {"the player's draw", 2, "$|k|0|6|", {"$|e|0|6|2|", "$|e|0|6|1|", "$|e|0|6|2|"}},
        {"the host's lay", 1, "$|l|10|2|", {"$|f|10|2|1|", "$|f|10|2|2|", "$|f|10|2|1|"}},
        {"the player's lay", 2, "$|l|0|1|", {"$|f|0|1|2|", "$|f|0|1|1|", "$|f|0|1|2|"}},
        {"the player's pass", 2, "$|m|", {"$|d|2|", "$|d|1|", "$|d|2|"}},
        {"the host's pass", 1, "$|m|", {"$|d|1|", "$|d|2|", "$|d|1|"}},
        // The host's time-out moves for the player's seat reach everybody, the host itself too.
        {"the host's time-out lay", 1, "$|u|2|3|1|", {"$|u|2|3|1|", "$|u|1|3|1|", "$|u|2|3|1|"}},
        {"the host's time-out draw", 1, "$|v|2|4|5|", {"$|v|2|4|5|", "$|v|1|4|5|", "$|v|2|4|5|"}},
        {"the host's time-out pass", 1, "$|w|2|", {"$|w|2|", "$|w|1|", "$|w|2|"}},
        {"the player's time-out lay", 2, "$|u|1|3|1|", {"", "", ""}},
        {"a time-out pass for no seat", 1, "$|w|3|", {"", "", ""}},
        {"the state for the watcher", 1, "$|o|1|a?b?|", {"", "", "$|j|a?b?|"}},
        {"a deal under way", 2, "$|y|", {"", "", ""}},
        {"the end of a match", 1, "$|n|1|7 : 3|", {"", "", ""}},
        // The host's letters from the player, a watcher's moves, letters nobody waits for.
        {"the player's starting seat", 2, "$|b|1|", {"", "", ""}},
        {"the player deals", 2, "$|c|12|", {"", "", ""}},
        {"the player's state for a watcher", 2, "$|o|1|a?|", {"", "", ""}},
        {"a watcher's draw", 3, "$|k|1|2|", {"", "", ""}},
        {"a watcher's lay", 3, "$|l|0|1|", {"", "", ""}},
        {"a watcher's pass", 3, "$|m|", {"", "", ""}},
        {"a state for no watcher", 1, "$|o|7|a?|", {"", "", ""}},
        {"a joiner's state nobody asked for", 1, "$|j|a?|", {"", "", ""}},
        {"an acceptance nobody asked for", 1, "$|s|1|", {"", "", ""}},
        {"an answer of no kind", 1, "$|s|5|", {"", "", ""}},
        {"a letter the game has not", 1, "$|z|1|", {"", "", ""}},
        // Tiles that are not two digits drop the whole deal.
        {"a tile of one digit", 1, "$|c|12$c3$c45|", {"", "", ""}},
        {"tiles without the glue", 1, "$|c|1234|", {"", "", ""}},
        {"a tile of letters", 1, "$|c|12$cab|", {"", "", ""}},
        {"an empty tile at the end", 1, "$|c|12$c|", {"", "", ""}},
        // Fields longer than the clients read.
        {"a long index", 2, "$|l|100|1|", {"", "", ""}},
        {"a long pip", 1, "$|k|12|3|", {"", "", ""}},
        {"a long deal", 1, deal.sent.substr(0, deal.sent.size() - 1) + "$c11|", {"", "", ""}},
        {"a long state", 1, "$|o|1|" + std::string(301, 's') + "|", {"", "", ""}},
        {"a long starting seat", 1, "$|b|10|", {"", "", ""}},
    };
    ExpectRelayed(cases, {0, host, p2, w}, {host, p2, w});
}

TEST_F(Domino2Relay, APersonTakesTheComputersSeatThroughTheHost) {
    Say(p2, "R|");
    EXPECT_EQ(Games(host), "$|h|");
    Say(p2, "*|F|");
    EXPECT_EQ(Games(host), "$|g|ptwo|$|k|2|");
    EXPECT_EQ(Games(w), "$|g|ptwo|");
    // Against the computer the host's moves still reach the watchers.
    Say(host, "$|k|2|5|");
    EXPECT_EQ(Games(w), "$|e|2|5|1|");
    EXPECT_EQ(Games(host), "$|e|2|5|1|");
    p3 = Asker("pthree");
    // One request at a time.
    const int p4 = LoggedIn("pfour");
    Say(p4, "O|host|-|0|0|");
    EXPECT_EQ(Take(p4), "O|");
    // The host accepts: the watchers rename seat 2, the joiner's state seats him.
    Say(host, "$|s|1|");
    EXPECT_EQ(Games(w), "$|p|pthree|30|");
    EXPECT_EQ(Games(host), "");
    Say(host, "$|l|0|1|");
    EXPECT_EQ(Games(p3), "") << "not his deal yet";
    TakeAll();
    Say(host, "$|j|1?2?3?|$|y|");
    EXPECT_EQ(Games(p3), "$|a|1?2?3?|");
    EXPECT_EQ(Games(host), "$|k|5|");
    Say(p3, "$|l|3|2|");
    EXPECT_EQ(Games(p3), "$|f|3|2|1|");
    EXPECT_EQ(Games(host), "$|f|3|2|2|");
    EXPECT_EQ(Games(w), "$|f|3|2|2|");
    Say(host, "$|j|again|");
    EXPECT_EQ(Games(p3), "") << "the state came once";
}

TEST_F(Domino2Relay, TheHostTurnsAnAskerAwayOrIgnoresHim) {
    Say(p2, "*|F|");
    TakeAll();
    struct Case {
        const char* what;
        std::string asker, answer, heard;
    };
    for (const Case& c : {Case{"declined", "pthree", "$|s|0|", "$|q|0|"},
                          Case{"on the ignore list", "pfive", "$|x|pfive|", "$|q|2|"}}) {
        p3 = Asker(c.asker);
        Say(host, c.answer);
        EXPECT_EQ(Take(p3), c.heard) << c.what;
        EXPECT_EQ(Games(w), "") << c.what;
        Say(p3, "*|F|");
        EXPECT_NE(Take(p3).find("A|"), std::string::npos) << c.what << ": back into the lobby";
        EXPECT_EQ(Games(host), "") << c.what << ": the host knows";
    }
    // An asker who goes before the answer is news to the host alone.
    Say(Asker("psix"), "*|F|");
    EXPECT_EQ(Games(host), "$|g|psix|");
    EXPECT_EQ(Games(w), "");
}

// A watcher's own deal end counts nothing: the host's score line tells him the match's score, in the
// host's numbering; only a line of two scores from the host does.
TEST_F(Domino2Relay, TheHostsScoreLineGivesTheWatchersTheMatchScore) {
    struct Case {
        const char* what;
        int from;
        std::string line, watcher;
    };
    for (const Case& c : {Case{"the host's line", 1, "X|2 : 1|", "$|r|2|1|"},
                          Case{"a new match", 1, "X|0 : 0|", "$|r|0|0|"},
                          Case{"the player's line", 2, "X|1 : 2|", ""},
                          Case{"three scores", 1, "X|1 : 0 : 0|", ""},
                          Case{"no number", 1, "X|1 : x|", ""}}) {
        Say(c.from == 1 ? host : p2, c.line);
        EXPECT_EQ(Games(w), c.watcher) << c.what;
        EXPECT_EQ(Games(c.from == 1 ? p2 : host), "") << c.what << ": the players count their own";
    }
    // A watcher still waiting for the host's state hears the score after it.
    const int w2 = LoggedIn("watchtwo");
    Say(w2, "P|host|-|");
    EXPECT_EQ(Games(host), "$|i|2|");
    Say(host, "X|3 : 1|");
    EXPECT_EQ(Games(w2), "");
    Say(host, "$|o|2|s?|");
    EXPECT_EQ(Games(w2), "$|j|s?|$|r|3|1|");
}

// The player hears of the host's leaving first, then that he hosts, that his old seat is the
// computer's and which watcher waits for his state.
TEST_F(Domino2Relay, TheHostsLeavingHandsTheTableToThePlayer) {
    const int w2 = LoggedIn("watchtwo");
    Say(w2, "P|host|-|");
    EXPECT_EQ(Games(host), "$|i|2|");
    Say(w2, "*|F|");
    EXPECT_EQ(Games(host) + Games(p2) + Games(w), "") << "a watcher who goes is nobody's news";
    Say(host, "*|F|");
    EXPECT_EQ(Games(p2), "$|g|host|$|l|1|$|k|2|$|i|1|");
    EXPECT_EQ(Games(w), "$|g|host|");
    Say(p2, "$|k|1|1|");
    EXPECT_EQ(Games(w), "") << "the watcher waits for the new host's state";
    Say(p2, "$|o|1|n?|$|k|1|1|");
    EXPECT_EQ(Games(w), "$|j|n?|$|e|1|1|1|");
    EXPECT_EQ(Games(p2), "$|e|1|1|1|$|e|1|1|1|");
}

// The four-seat table the server keeps in the General Room: "host" came first and hosts it; "ptwo" and
// "pthree" asked for seats 2 and 3, were accepted and sat down when the host's deal ended.
class Domino4Relay : public RelayTest {
protected:
    void SetUp() override {
        options.registrations = 20;
        RelayTest::SetUp();
        game = "Domino 4 Players";
        lobby = LoggedIn("looker");
        Say(lobby, "V|Domino 4 Players|General Room|");
        const std::string rows = Take(lobby);
        ASSERT_EQ(rows.rfind("C|", 0), 0u) << rows;
        table = rows.substr(2, rows.find('|', 2) - 2);
        // The lobby takes a table id only where it could be a user's name.
        EXPECT_TRUE(IsValidLoginText(table) && table.size() <= 12) << table;
        EXPECT_EQ(rows, "C|" + table + "|Domino 4 Players|0/4|Wait|30|0|0|General Room|()|-|");
        host = LoggedIn("host");
        Say(host, "O|" + table + "|-|0|0|");
        EXPECT_EQ(Games(host), "$|l|1|$|b|0|");
        // Each joins the match with its score, in his own numbering.
        p2 = Seated("ptwo", 2, "$|k|5|$|o|5|", "X|1 : 0 : 0 : 0|", "$|r|0|0|0|1|");
        p3 = Seated("pthree", 3, "$|k|6|$|o|6|", "X|1 : 0 : 2 : 0|", "$|r|2|0|1|0|");
        TakeAll();
        Take(lobby);
    }
    // A user asks for the next free seat, the host accepts him and ends its deal.
    int Seated(const std::string& name, int seat, const std::string& hostHears, const std::string& scoreLine,
               const std::string& scoresHeard) {
        const int id = LoggedIn(name);
        Say(id, "O|" + table + "|-|0|0|");
        const std::string s = std::to_string(seat);
        EXPECT_EQ(Games(host), "$|p|" + name + "|" + s + "|");
        Say(host, "$|s|" + s + "|1|");
        EXPECT_EQ(Games(id), "$|q|1|");
        // Not his deal yet: the host's deal goes to persons only.
        Say(host, "$|k|1|2|");
        EXPECT_EQ(Games(id), "");
        EXPECT_EQ(Games(host), "$|e|1|2|1|1|");
        Say(host, scoreLine);
        EXPECT_EQ(Games(host), hostHears);
        EXPECT_EQ(Games(id), scoresHeard);
        return id;
    }
    int lobby = 0;
    std::string table;
};

TEST_F(Domino4Relay, EveryLetterArrivesAsTheReceiverReadsIt) {
    std::string deal = "$|c|01|", dealt = "$|c|0|1|";
    for (int i = 1; i < 25; ++i) {
        deal += "$c" + std::to_string(i % 10) + std::to_string((i * 7) % 10) + "|";
        dealt += "$|c|" + std::to_string(i % 10) + "|" + std::to_string((i * 7) % 10) + "|";
    }
    // Receivers: the host (table seat 1), ptwo (2), pthree (3); seat 4 is the host's computer.
    const std::vector<Relayed> cases = {
        {"seat 2's deal", 1, deal, {"", dealt, ""}},
        {"seat 3's tiles", 1, "$|f|45|$f67|", {"", "", "$|c|4|5|$|c|6|7|"}},
        {"seat 4's tiles go to the computer", 1, "$|i|45|$i67|", {"", "", ""}},
        {"seat 2's starter", 1, "$|b|3|", {"", "$|b|3|", ""}},
        {"seat 3's starter", 1, "$|e|2|", {"", "", "$|b|2|"}},
        {"seat 2's names",
         1,
         "$|t|2|pthree|Computer4|host|",
         {"", "$|s|2|pthree|$|s|3|Computer4|$|s|4|host|", ""}},
        {"seat 3's names, glued",
         1,
         "$t|3|Computer4|host|ptwo|",
         {"", "", "$|s|2|Computer4|$|s|3|host|$|s|4|ptwo|"}},
        // A draw, a lay and a pass end with the sender's seat and the host's, in each receiver's
        // numbering.
        {"the host's draw", 1, "$|k|1|2|", {"$|e|1|2|1|1|", "$|e|1|2|4|4|", "$|e|1|2|3|3|"}},
        {"ptwo's lay", 2, "$|l|12|1|", {"$|f|12|1|2|1|", "$|f|12|1|1|4|", "$|f|12|1|4|3|"}},
        {"pthree's pass", 3, "$|m||", {"$|d|3|1|", "$|d|2|4|", "$|d|1|3|"}},
        {"a deal under way", 2, "$|y|", {"", "", ""}},
        {"the host's time-out lay for ptwo", 1, "$|u|2|0|2|", {"$|u|2|0|2|", "$|u|1|0|2|", "$|u|4|0|2|"}},
        {"the host's time-out draw for pthree", 1, "$|v|3|1|1|", {"$|v|3|1|1|", "$|v|2|1|1|", "$|v|1|1|1|"}},
        {"the host's time-out pass for ptwo", 1, "$|w|2|", {"$|w|2|", "$|w|1|", "$|w|4|"}},
        {"a player's time-out pass", 2, "$|w|3|", {"", "", ""}},
        {"the end of a match", 1, "$|n|0|7 : 1 : 2 : 3|", {"", "", ""}},
        // The host's letters from a player, and what no client reads.
        {"a player deals", 2, "$|c|12|", {"", "", ""}},
        {"a player deals glued", 2, "$c12|", {"", "", ""}},
        {"a player names the seats", 2, "$|t|2|a|b|c|", {"", "", ""}},
        {"a player starts the deal", 3, "$|b|0|", {"", "", ""}},
        {"a pass with something in it", 2, "$|m|x|", {"", "", ""}},
        {"a pass without its empty field", 3, "$|m|$|k|3|4|", {"$|e|3|4|3|1|", "$|e|3|4|2|4|", "$|e|3|4|1|3|"}},
        {"a tile of one digit", 1, "$|c|1|", {"", "", ""}},
        {"a long glued tile", 1, "$c123|", {"", "", ""}},
        {"two tiles in one", 1, "$|c|12$c34|", {"", "", ""}},
        {"an answer for a seat nobody asked for", 1, "$|s|4|1|", {"", "", ""}},
        {"a long name", 1, "$|t|2|" + std::string(13, 'n') + "|b|c|", {"", "", ""}},
    };
    ExpectRelayed(cases, {0, host, p2, p3}, {host, p2, p3});
}

TEST_F(Domino4Relay, PlayersEndOfDealAndDeparturesReachTheHost) {
    Say(p2, "R|");
    EXPECT_EQ(Games(host), "$|h|");
    Say(p3, "R|X|0 : 1 : 0 : 0|");
    EXPECT_EQ(Games(host), "$|i|");
    Say(p3, "*|F|");
    EXPECT_EQ(Games(host), "$|g|pthree|$|k|3|");
    EXPECT_EQ(Games(p2), "$|g|pthree|");
}

TEST_F(Domino4Relay, AnAskerIsAnsweredAndOnlyAnAcceptedOneSitsDown) {
    const int p4 = LoggedIn("pfour");
    Say(p4, "O|" + table + "|-|0|0|");
    EXPECT_EQ(Games(host), "$|p|pfour|4|");
    // The table is full: the lobby sees another kept open beside it.
    const std::string rows = Take(lobby);
    EXPECT_NE(rows.find("|Domino 4 Players|0/4|Wait|30|0|0|General Room|()|-|"), std::string::npos) << rows;
    const int p5 = LoggedIn("pfive");
    Say(p5, "O|" + table + "|-|0|0|");
    EXPECT_EQ(Take(p5), "O|");
    Say(host, "$|s|4|0|");
    EXPECT_EQ(Take(p4), "$|q|0|");
    Say(host, "X|1 : 0 : 0 : 0|");
    EXPECT_EQ(Games(host), "") << "a refused asker does not sit down";
    Say(p4, "*|F|");
    EXPECT_EQ(Take(p4), "A|");
    EXPECT_EQ(Games(host), "") << "the host knows";
    Say(p4, "O|" + table + "|-|0|0|");
    EXPECT_EQ(Games(host), "$|p|pfour|4|");
    Say(host, "$|x|pfour|");
    EXPECT_EQ(Take(p4), "$|q|2|");
    // An accepted asker who goes before the deal's end is the host's news alone.
    Say(p5, "*|F|");
    Take(p5);
    Say(p5, "O|" + table + "|-|0|0|");
    EXPECT_EQ(Games(host), "$|p|pfive|4|");
    Say(host, "$|s|4|1|");
    Say(p5, "*|F|");
    EXPECT_EQ(Games(host), "$|g|pfive|");
    EXPECT_EQ(Games(p2) + Games(p3), "");
    Say(host, "X|1 : 0 : 0 : 0|");
    EXPECT_EQ(Games(host), "");
}

// The first seated player hosts: he hears that the old host's seat is the computer's and which seats
// persons hold, in his own numbering; those waiting for the old host's answer cannot connect.
TEST_F(Domino4Relay, TheHostsLeavingHandsTheTableToTheFirstPlayer) {
    const int p4 = LoggedIn("pfour");
    Say(p4, "O|" + table + "|-|0|0|");
    TakeAll();
    Say(host, "*|F|");
    EXPECT_EQ(Games(p2), "$|g|host|$|l|1|$|k|4|$|k|5|");
    EXPECT_EQ(Games(p3), "$|g|host|");
    EXPECT_EQ(Take(p4), "$|q|2|");
    // The new host deals to pthree, who is his seat 2.
    Say(p2, "$|c|12|$|b|0|");
    EXPECT_EQ(Games(p3), "$|c|1|2|$|b|0|");
    // Every move names him as the host from now on, his own for the old host's computer too.
    Say(p3, "$|l|0|2|");
    EXPECT_EQ(Games(p2), "$|f|0|2|2|1|");
    EXPECT_EQ(Games(p3), "$|f|0|2|1|4|");
    Say(p2, "$|k|3|4|");
    EXPECT_EQ(Games(p3), "$|e|3|4|4|4|");
    EXPECT_EQ(Games(p2), "$|e|3|4|1|1|");
    Say(p3, "$|m||");
    EXPECT_EQ(Games(p2), "$|d|2|1|");
    EXPECT_EQ(Games(p3), "$|d|1|4|");
    // The last one goes: the table is gone, and one kept open for nobody is enough.
    Take(lobby);
    Say(p3, "*|F|");
    Say(p2, "*|F|");
    EXPECT_NE(Take(lobby).find("E|" + table + "|"), std::string::npos);
    Say(lobby, "V|Domino 4 Players|General Room|");
    const std::string rows = Take(lobby);
    EXPECT_EQ(rows.find("C|", 1), std::string::npos) << rows;
    EXPECT_NE(rows.find("|Domino 4 Players|0/4|Wait|30|0|0|General Room|()|-|"), std::string::npos) << rows;
}

TEST_F(Domino4Relay, AScoreLineThatIsNoScoreStillSeatsTheAskerButTellsNoScore) {
    int n = 0;
    for (const std::string line : {"X|1 : 0 : 0|", "X|1 : 0 : 0 : 0 : 0|", "X|1 : x : 0 : 0|", "X|1:0:0:0|"}) {
        const int p4 = LoggedIn("pfour" + std::to_string(++n));
        Say(p4, "O|" + table + "|-|0|0|");
        Take(host);
        Say(host, "$|s|4|1|");
        EXPECT_EQ(Games(p4), "$|q|1|");
        Say(host, line);
        EXPECT_EQ(Games(host), "$|k|7|$|o|7|") << line;
        EXPECT_EQ(Games(p4), "") << line;
        Say(p4, "*|F|");
        TakeAll();
    }
}

TEST_F(Domino4Relay, NobodyCreatesOrWatchesSuchATable) {
    const int other = LoggedIn("other");
    Say(other, "V|Domino 4 Players|General Room|B|Domino 4 Players|-|1|0|0|");
    EXPECT_NE(Take(other).find("|O|"), std::string::npos);
    Say(other, "P|" + table + "|-|");
    EXPECT_EQ(Take(other), "O|");
    // Its host locks it for nobody.
    Say(host, "*|I|secret|*|E|4|");
    EXPECT_EQ(Take(host) + Take(p2), "");
    Say(other, "O|" + table + "|-|0|0|");
    EXPECT_EQ(Games(host), "$|p|other|4|");
    // Nor once its first player hosts it.
    Say(host, "*|F|");
    const int peek = LoggedIn("peek");
    Say(peek, "P|" + table + "|-|");
    EXPECT_EQ(Take(peek), "O|");
}

} // namespace
} // namespace mgserver
