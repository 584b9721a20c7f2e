// The backgammon tables on the server: the host decides, so the guest's rolls, moves and give-up
// reach the host alone and the watchers hear every one of them from the host, under the letter they
// read; a move of a checker that is not the sender's goes nowhere; the host's time-out move and roll
// for the guest reach him alone, and the host may take his seat; a person takes the computer's seat
// through the host, and everybody hears who left.
#include "HubFixture.h"

namespace mgserver {
namespace {

class TablaRelay : public RelayTest {
protected:
    void SetUp() override {
        options.registrations = 20; // the askers
        RelayTest::SetUp();
        const std::string title = Title();
        OpenTable(title, "V|" + title + "|General Room|B|" + title + "|-|1|0|0|", 1, "F|", "$|d|1|",
                  "$|d|1|state?|");
    }
    virtual std::string Title() const { return "Backgammon"; }
    // A user who asks for seat 2 once its person has gone; the host heard his request.
    int Asker(const std::string& name) {
        const int id = LoggedIn(name);
        Say(id, "O|host|-|0|0|");
        EXPECT_EQ(Games(host), "$|p|" + name + "|30|");
        return id;
    }
};

TEST_F(TablaRelay, EveryLetterArrivesAsTheReceiverReadsIt) {
    const std::string longState(301, 's');
    const std::vector<Relayed> cases = {
        {"the starting seat", 1, "$|b|2|", {"", "$|b|2|", "$|b|2|"}},
        // A roll, a move and a give-up end with the sender's seat: watchers number the host 1, the guest 2.
        {"the host's roll", 1, "$|o|7|", {"", "$|f|7|2|", "$|f|7|1|"}},
        {"the guest's roll", 2, "$|p|35|", {"$|f|35|2|", "", ""}},
        {"seat 2's roll as the host took it", 1, "$|u|35|", {"", "", "$|f|35|1|"}},
        {"the host's move", 1, "$|k|15|18|27|0|0|", {"", "$|c|15|18|27|0|0|2|", "$|c|15|18|27|0|0|1|"}},
        {"the guest's move", 2, "$|l|29|25|20|1|0|", {"$|c|29|25|20|1|0|2|", "", ""}},
        {"seat 2's move as the host took it", 1, "$|r|29|5|4|1|0|", {"", "", "$|c|29|5|4|1|0|1|"}},
        {"the host's time-out move for the guest", 1, "$|v|0|0|1|0|0|", {"", "$|r|0|0|1|0|0|", ""}},
        {"the host's time-out roll for the guest", 1, "$|z|12|", {"", "$|s|12|", ""}},
        {"the host gives up", 1, "$|a|", {"", "$|h|2|", ""}},
        {"the guest gives up", 2, "$|a|", {"$|h|2|", "", ""}},
        {"the host's word of a give-up", 1, "$|w|2|", {"", "", "$|h|2|"}},
        {"the guest's word of a give-up", 2, "$|w|2|", {"", "", ""}},
        {"the guest sends seat 2's move", 2, "$|r|29|5|4|1|0|", {"", "", ""}},
        {"the guest's time-out roll", 2, "$|z|12|", {"", "", ""}},
        {"the guest's end of game", 2, "$|e|", {"$|i|", "", ""}},
        {"the host's end of game", 1, "$|e|", {"", "", ""}},
        {"the state for the watcher", 1, "$|d|1|a?b?|", {"", "", "$|e|a?b?|"}},
        {"a game under way", 2, "$|y|", {"", "", ""}},
        {"the end of a game", 1, "$|n|1|1 : 0|", {"", "", ""}},
        // A move of a checker the receiver owns acts for the other seat.
        {"the guest moves the host's checker", 2, "$|l|14|5|3|0|0|", {"", "", ""}},
        {"the host moves the guest's checker", 1, "$|k|0|5|3|0|0|", {"", "", ""}},
        {"a checker past the last", 2, "$|l|30|5|3|0|0|", {"", "", ""}},
        {"a checker that is no number", 2, "$|l|x|5|3|0|0|", {"", "", ""}},
        // The host's letters from the guest, letters nobody waits for.
        {"the guest's starting seat", 2, "$|b|1|", {"", "", ""}},
        {"the guest sends the host's roll", 2, "$|o|3|", {"", "", ""}},
        {"the guest sends the host's move", 2, "$|k|16|5|3|0|0|", {"", "", ""}},
        {"the guest's state for a watcher", 2, "$|d|1|a?|", {"", "", ""}},
        {"a state for no watcher", 1, "$|d|7|a?|", {"", "", ""}},
        {"a hand-over nobody asked for", 1, "$|c|a?|", {"", "", ""}},
        {"an acceptance nobody asked for", 1, "$|s|1|", {"", "", ""}},
        {"an answer of no kind", 1, "$|s|5|", {"", "", ""}},
        {"a watcher's roll", 3, "$|p|3|", {"", "", ""}},
        {"a letter the game has not", 1, "$|f|1|", {"", "", ""}},
        // The host's table for the guest's seat, and his word that he took it in.
        {"the host's table for the guest", 1, "$|j|a?b?|", {"", "$|x|a?b?|", ""}},
        {"the guest's table for the host", 2, "$|j|a?|", {"", "", ""}},
        {"the guest took the host's table", 2, "$|i|", {"$|y|", "", ""}},
        {"the host's word of a table taken", 1, "$|i|", {"", "", ""}},
        // Fields longer than the clients read.
        {"a long dice code", 2, "$|p|123|", {"", "", ""}},
        {"a long checker", 1, "$|k|150|5|3|0|0|", {"", "", ""}},
        {"a long layer", 2, "$|l|16|5|3|0|100|", {"", "", ""}},
        {"a long state", 1, "$|d|1|" + longState + "|", {"", "", ""}},
        {"a long result", 1, "$|n|1|" + std::string(21, '1') + "|", {"", "", ""}},
    };
    ExpectRelayed(cases, {0, host, p2, w}, {host, p2, w});
}

class TablaTables : public TablaRelay, public ::testing::WithParamInterface<const char*> {
protected:
    std::string Title() const override { return GetParam(); }
};

TEST_P(TablaTables, EveryVariantsTableRelays) {
    Say(host, "$|b|2|$|o|12|");
    EXPECT_EQ(Games(p2), "$|b|2|$|f|12|2|");
    Say(p2, "$|l|16|0|4|0|0|$|a|");
    EXPECT_EQ(Games(host), "$|c|16|0|4|0|0|2|$|h|2|");
    EXPECT_EQ(Games(w), "$|b|2|$|f|12|1|");
    Say(p2, "$|l|1|0|4|0|0|");
    EXPECT_EQ(Games(host), "");
}

INSTANTIATE_TEST_SUITE_P(Tabla, TablaTables,
                         ::testing::Values("Backgammon", "Backgammon - Tapa", "Backgammon - Gulbara",
                                           "Backgammon 3 in 1"));

TEST_F(TablaRelay, APersonTakesTheComputersSeatThroughTheHost) {
    Say(p2, "*|F|");
    EXPECT_EQ(Games(host), "$|g|ptwo|$|k|2|");
    EXPECT_EQ(Games(w), "$|g|ptwo|");
    // Against the computer the host's moves for it reach the watchers.
    Say(host, "$|r|20|5|3|0|0|");
    EXPECT_EQ(Games(w), "$|c|20|5|3|0|0|1|");
    p3 = Asker("pthree");
    EXPECT_EQ(Games(w), "");
    // One request at a time.
    const int p4 = LoggedIn("pfour");
    Say(p4, "O|host|-|0|0|");
    EXPECT_EQ(Take(p4), "O|");
    EXPECT_EQ(Games(host), "");
    // The host accepts: the watchers rename seat 2, the hand-over seats him.
    Say(host, "$|s|1|");
    EXPECT_EQ(Games(w), "$|p|pthree|30|");
    EXPECT_EQ(Games(p3), "");
    Say(host, "$|r|20|5|3|0|0|"); // not his game yet
    EXPECT_EQ(Games(p3), "");
    TakeAll();
    Say(host, "$|c|x?y?|$|y|");
    EXPECT_EQ(Games(p3), "$|a|x?y?|");
    EXPECT_EQ(Games(host), "$|k|5|");
    EXPECT_EQ(Games(w), "");
    Say(host, "$|o|8|");
    EXPECT_EQ(Games(p3), "$|f|8|2|");
    EXPECT_EQ(Games(w), "$|f|8|1|");
    Say(p3, "$|l|17|23|19|0|0|$|a|");
    EXPECT_EQ(Games(host), "$|c|17|23|19|0|0|2|$|h|2|");
    EXPECT_EQ(Games(w), "");
    // The hand-over came once.
    Say(host, "$|c|x?y?|");
    EXPECT_EQ(Games(p3), "");
}

TEST_F(TablaRelay, TheHostTurnsAnAskerAwayOrLeavesBeforeHeAnswers) {
    Say(p2, "*|F|");
    TakeAll();
    struct Case {
        const char* what;
        std::string asker, answer;
        std::string next; // who asks after him
    };
    for (const Case& c : {Case{"declined", "pthree", "$|s|0|", "pfour"},
                          Case{"on the ignore list", "pfive", "$|x|pfive|", "psix"}}) {
        p3 = Asker(c.asker);
        Say(host, c.answer);
        // He leaves by himself on the answer, and only then goes back into the lobby.
        const std::string heard = Take(p3);
        EXPECT_EQ(heard, "$|q|0|") << c.what;
        EXPECT_EQ(Games(w), "") << c.what;
        Say(p3, "*|F|");
        EXPECT_NE(Take(p3).find("A|"), std::string::npos) << c.what << ": back into the lobby";
        EXPECT_EQ(Games(host), "") << c.what << ": the host knows";
        // The seat may be asked for again; an asker who leaves is told to the host alone.
        Say(Asker(c.next), "*|F|");
        EXPECT_EQ(Games(host), "$|g|" + c.next + "|") << c.what;
        EXPECT_EQ(Games(w), "") << c.what;
    }
}

TEST_F(TablaRelay, WatchersWhoWereShownTheNewPlayerHearIfHeGoesBeforeHisGame) {
    Say(p2, "*|F|");
    TakeAll();
    p3 = Asker("pthree");
    Say(host, "$|s|1|");
    EXPECT_EQ(Games(w), "$|p|pthree|30|");
    Say(p3, "*|F|");
    EXPECT_EQ(Games(host), "$|g|pthree|");
    EXPECT_EQ(Games(w), "$|g|pthree|");
    Say(host, "$|c|x?|");
    EXPECT_EQ(Games(p3), "");
}

// The guest (here one the host seated during the game) hears of the host's leaving first, then that
// he hosts, that seat 2 is the computer's and that a watcher waits for his state.
TEST_F(TablaRelay, TheHostsLeavingHandsTheTableToTheGuest) {
    Say(p2, "*|F|");
    TakeAll();
    p3 = Asker("pthree");
    Say(host, "$|c|x?|");
    TakeAll();
    // No seat is left to ask for.
    const int p4 = LoggedIn("pfour");
    Say(p4, "O|host|-|0|0|");
    EXPECT_EQ(Take(p4), "O|");
    // A watcher who goes is nobody's news.
    const int w2 = LoggedIn("watchtwo");
    Say(w2, "P|host|-|");
    EXPECT_EQ(Games(host), "$|d|2|");
    Say(w2, "*|F|");
    EXPECT_EQ(Games(host) + Games(p3) + Games(w), "");
    Say(host, "*|F|");
    EXPECT_EQ(Games(p3), "$|g|host|$|l|1|$|k|2|$|d|1|");
    EXPECT_EQ(Games(w), "$|g|host|");
    // The watcher takes the table from the new host, who now plays the computer's seat too.
    Say(p3, "$|r|21|5|3|0|0|");
    EXPECT_EQ(Games(w), "");
    Say(p3, "$|d|1|n?|$|r|21|5|3|0|0|");
    EXPECT_EQ(Games(w), "$|e|n?|$|c|21|5|3|0|0|1|");
}

// The host's clock ran out on the guest's turn for the last time: the host takes his seat, and
// everybody hears that he left; nobody else may.
TEST_F(TablaRelay, TheHostTakesTheSeatOfAGuestWhoseTimeRanOut) {
    Say(p2, "$|x|host|");
    EXPECT_EQ(Games(host), "");
    Say(w, "$|x|ptwo|");
    EXPECT_EQ(Games(host) + Games(p2), "");
    Say(host, "$|x|ptwo|");
    EXPECT_NE(Take(p2).find("A|"), std::string::npos);
    EXPECT_EQ(Games(host), "$|g|ptwo|$|k|2|");
    EXPECT_EQ(Games(w), "$|g|ptwo|");
}

TEST_F(TablaRelay, AClosedTableIsDroppedFromTheViewOfThoseLeftAndTheAskerCannotConnect) {
    Say(p2, "*|F|");
    TakeAll();
    p3 = Asker("pthree");
    TakeAll();
    Say(host, "*|F|");
    EXPECT_EQ(Take(w), "$|t|T|The host has closed the table|A|");
    // The asker hears he cannot connect, and leaves by himself.
    EXPECT_EQ(Take(p3), "$|q|2|");
    Say(p3, "*|F|");
    EXPECT_EQ(Take(p3), "A|");
}

} // namespace
} // namespace mgserver
