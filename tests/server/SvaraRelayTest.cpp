// The Svara tables on the server: people take the free seats themselves as at the poker tables;
// the server keeps each seat's name and stack for newcomers, and every letter a client sends reaches
// each receiver under the letter the receiver reads, with the seats in the receiver's numbering.
#include "HubFixture.h"

namespace mgserver {
namespace {

const std::string kSvaraDeck = [] {
    std::string d;
    for (int suit = 1; suit <= 4; ++suit)
        for (int rank = 7; rank <= 14; ++rank)
            d += std::to_string(suit * 100 + rank);
    return d;
}();

class SvaraRelay : public RelayTest {
protected:
    // A four-seat table of "host" at a stake of 1.00: "pthree" takes seat 2, "ptwo" seat 3, the
    // computer keeps seat 4, and "watch" looks on.
    void SetUp() override {
        RelayTest::SetUp();
        game = "Svara";
        host = LoggedIn("host");
        p2 = LoggedIn("ptwo");
        p3 = LoggedIn("pthree");
        w = LoggedIn("watch");
        Say(host, "V|Svara|General Room|B|Svara|-|1|4|1.00|0|");
        TakeAll();
        Say(p2, "O|host|-|0|0|");
        // The newcomer reads the seats from the host's seat; the host hears who came.
        EXPECT_NE(Take(p2).find("$|a|host|1000.00|Computer2|1000.00|Computer3|1000.00|Computer4|1000.00|"),
                  std::string::npos);
        EXPECT_EQ(Games(host), "$|p|ptwo|$|u|1|");
        Say(p2, "$|b|3|");
        // Before the start his own seat list follows the answer, in his numbering.
        EXPECT_EQ(Take(p2), "$|q|4|$|a|ptwo|1000.00|Computer2|1000.00|host|1000.00|Computer4|1000.00|");
        EXPECT_EQ(Games(host), "$|e|ptwo|3|1000.00|");
        Say(p3, "O|host|-|0|0|");
        Take(p3);
        EXPECT_EQ(Games(host), "$|p|pthree|$|u|2|");
        Say(p3, "$|b|2|");
        EXPECT_EQ(Take(p3), "$|q|4|$|a|pthree|1000.00|ptwo|1000.00|Computer3|1000.00|host|1000.00|");
        EXPECT_EQ(Games(host), "$|e|pthree|2|1000.00|");
        EXPECT_EQ(Games(p2), "$|e|pthree|4|1000.00|");
        Say(w, "P|host|-|");
        EXPECT_NE(Take(w).find("$|a|host|1000.00|pthree|1000.00|ptwo|1000.00|Computer4|1000.00|"),
                  std::string::npos);
        EXPECT_EQ(Games(host), "$|u|3|");
        Say(host, "$|z|3|state?|");
        EXPECT_EQ(Games(w), "$|v|state?|");
        TakeAll();
    }
};

TEST_F(SvaraRelay, EveryLetterArrivesAsTheReceiverReadsIt) {
    const std::string deck = "$|d|" + kSvaraDeck + "|";
    // Receivers: the host (seat 1), pthree (seat 2), ptwo (seat 3), the watcher (the host's view).
    const std::vector<Relayed> cases = {
        {"the dealer", 0, "$|i|4|", {"", "$|b|3|", "$|b|2|", "$|b|4|"}},
        {"a deck for seat 2", 0, "$|c|2|" + kSvaraDeck + "|", {"", deck, "", ""}},
        {"a deck for the watchers", 0, "$|c|1|" + kSvaraDeck + "|", {"", "", "", deck}},
        {"a player's fold", 2, "$|f|6|1|", {"$|f|6|3|", "$|f|6|2|", "$|f|6|1|", "$|f|6|3|"}},
        {"a computer's bet, the seat in two digits",
         0,
         "$|g|3|15.00|4|",
         {"", "$|h|3|15.00|03|", "$|h|3|15.00|02|", "$|h|3|15.00|04|"}},
        {"a call",
         1,
         "$|g|4|0.00|1|",
         {"$|h|4|0.00|02|", "$|h|4|0.00|01|", "$|h|4|0.00|04|", "$|h|4|0.00|02|"}},
        {"the host's own call",
         0,
         "$|g|4|0.00|1|",
         {"", "$|h|4|0.00|04|", "$|h|4|0.00|03|", "$|h|4|0.00|01|"}},
        {"I'm back", 2, "$|h|", {"$|i|3|", "$|i|2|", "", "$|i|3|"}},
        {"the end of a hand at seat 3", 2, "$|j|", {"$|j|3|", "", "", ""}},
        {"the table state for seat 3", 0, "$|a|3|i|1?2?|", {"", "", "$|k|i|1?2?|", ""}},
        {"the stacks for the watchers", 0, "$|a|1|m|1.00?2.00?|", {"", "", "", "$|k|m|1.00?2.00?|"}},
        {"a snapshot for the watcher", 0, "$|z|3|x?|", {"", "", "", "$|v|x?|"}},
        // What a sender may not send, or what names nobody.
        {"a dealer from a player", 2, "$|i|2|", {"", "", "", ""}},
        {"a deck from a player", 1, "$|c|2|" + kSvaraDeck + "|", {"", "", "", ""}},
        {"a deck a card short", 0, "$|c|2|" + kSvaraDeck.substr(3) + "|", {"", "", "", ""}},
        {"a deck a digit long", 0, "$|c|2|" + kSvaraDeck + "7|", {"", "", "", ""}},
        {"a deck with a letter", 0, "$|c|2|" + kSvaraDeck.substr(1) + "x|", {"", "", "", ""}},
        {"an action for a fifth seat", 0, "$|f|6|5|", {"", "", "", ""}},
        {"an action of no seat", 2, "$|f|6|x|", {"", "", "", ""}},
        {"an action code of two characters", 2, "$|f|66|1|", {"", "", "", ""}},
        {"an over-long amount", 2, "$|g|3|" + std::string(31, '1') + "|1|", {"", "", "", ""}},
        {"table data over 2000 characters", 0, "$|a|3|i|" + std::string(2001, '1') + "|", {"", "", "", ""}},
        {"table data of two kind characters", 0, "$|a|3|ii|1?|", {"", "", "", ""}},
        {"a watcher's fold", 3, "$|f|6|1|", {"", "", "", ""}},
        // Nobody acts for another person's seat; only the host acts for the computer's.
        {"a player's fold for the computer", 2, "$|f|6|2|", {"", "", "", ""}},
        {"a player's ante for another player", 2, "$|f|0|4|", {"", "", "", ""}},
        {"a player's raise for the host", 1, "$|g|5|2.00|4|", {"", "", "", ""}},
        {"the host's call for a player", 0, "$|g|4|0.00|3|", {"", "", "", ""}},
        {"the host's fold for a player", 0, "$|f|6|2|", {"", "", "", ""}},
        {"a seated player takes a seat", 2, "$|b|4|", {"", "", "", ""}},
        {"a snapshot for nobody", 0, "$|z|9|x?|", {"", "", "", ""}},
    };
    ExpectRelayed(cases, {host, p3, p2, w}, {host, p3, p2, w});
}

TEST_F(SvaraRelay, NewcomersReadTheLatestStacksAndLateComersWaitForTheNextHand) {
    // No play moves a chip before the first deal: a stack reported then changes nothing.
    Say(p2, "$e|5000.00|");
    Say(host, "$|i|1|");
    TakeAll();
    // The stacks the clients report; a report that is no amount, or from a watcher, changes nothing.
    Say(p2, "$e|950.50|");
    Say(p3, "$e|lots|");
    Say(w, "$e|5.00|");
    Say(host, "$e|1012.25|");
    const int late = LoggedIn("late");
    Say(late, "O|host|-|0|0|");
    EXPECT_NE(Take(late).find("$|a|host|1012.25|pthree|1000.00|ptwo|950.50|Computer4|1000.00|"),
              std::string::npos);
    EXPECT_EQ(Games(host), "$|p|late|$|u|4|");
    // Once the first hand is dealt, a free seat is his from the next hand, with no seat list. Only
    // the host, who seats him, hears of him now: the others' news must not overtake a deck the
    // host dealt before it heard of him.
    Say(late, "$|b|4|");
    EXPECT_EQ(Take(late), "$|q|1|");
    EXPECT_EQ(Games(host), "$|e|late|4|1000.00|");
    for (const int id : {p2, p3, w})
        EXPECT_EQ(Games(id), "");
    // The seat's computer plays the running hand out: the host moves it, its taker does not.
    Say(late, "$|f|0|1|");
    EXPECT_EQ(Games(host), "");
    Say(host, "$|g|3|2.00|4|");
    EXPECT_EQ(Games(late), "$|h|3|2.00|01|");
    EXPECT_EQ(Games(p2), "$|h|3|2.00|02|");
    EXPECT_EQ(Games(p3), "$|h|3|2.00|03|");
    EXPECT_EQ(Games(w), "$|h|3|2.00|04|");
    // A deck of that hand to the others still knows nothing of him.
    Say(host, "$|c|2|" + kSvaraDeck + "|");
    EXPECT_EQ(Games(p3), "$|d|" + kSvaraDeck + "|");
    // The host seats him with its table state: the others hear of him first, in their numbering,
    // and so before the next deck; the host not again.
    Say(host, "$|a|4|i|6?|");
    EXPECT_EQ(Games(late), "$|k|i|6?|");
    EXPECT_EQ(Games(p2), "$|e|late|2|1000.00|");
    EXPECT_EQ(Games(p3), "$|e|late|3|1000.00|");
    EXPECT_EQ(Games(w), "$|e|late|4|1000.00|");
    EXPECT_EQ(Games(host), "");
    Say(host, "$|a|4|i|6?|");
    EXPECT_EQ(Games(late), "$|k|i|6?|");
    EXPECT_EQ(Games(p2), "");
    // Dealt to, the seat is his: his own moves go on, the host's for it no longer.
    Say(host, "$|c|4|" + kSvaraDeck + "|");
    EXPECT_EQ(Games(late), "$|d|" + kSvaraDeck + "|");
    Say(host, "$|f|0|4|");
    EXPECT_EQ(Games(late), "");
    EXPECT_EQ(Games(p2), "");
    Say(late, "$|f|0|1|");
    EXPECT_EQ(Games(host), "$|f|0|4|");
    EXPECT_EQ(Games(w), "$|f|0|4|");
    for (const int id : {host, p2, p3, w, late})
        EXPECT_FALSE(Closed(id));
}

// A late comer the host has not seated yet: he goes, or the host goes first.
TEST_F(SvaraRelay, ALateComerNotSeatedYetIsTheHostsAlone) {
    Say(host, "$|i|1|");
    TakeAll();
    const int late = LoggedIn("late");
    Say(late, "O|host|-|0|0|");
    Take(late);
    Games(host);
    Say(late, "$|b|4|");
    EXPECT_EQ(Games(host), "$|e|late|4|1000.00|");
    // He leaves: only the host, who noted him, hears it.
    Say(late, "*|F|");
    EXPECT_EQ(Games(host), "$|g|late|");
    for (const int id : {p2, p3, w})
        EXPECT_EQ(Games(id), "");
    // He comes again; the host leaves before it seated him: the heir alone hears of him, after its
    // host flag, in its numbering, and seats him in turn.
    Say(late, "O|host|-|0|0|");
    Take(late);
    Say(late, "$|b|4|");
    EXPECT_EQ(Take(late), "$|q|1|");
    EXPECT_EQ(Games(host), "$|p|late|$|u|5|$|e|late|4|1000.00|");
    Say(host, "*|F|");
    EXPECT_EQ(Games(p3), "$|l|1|$|g|host|$|e|late|3|1000.00|$|u|3|");
    EXPECT_EQ(Games(p2), "$|g|host|");
    EXPECT_EQ(Games(w), "$|g|host|");
    EXPECT_EQ(Games(late), "$|g|host|");
    Say(p3, "$|a|3|i|6?|");
    EXPECT_EQ(Games(late), "$|k|i|6?|");
    EXPECT_EQ(Games(p2), "$|e|late|2|1000.00|");
    // The watchers see the table from the new host's seat.
    EXPECT_EQ(Games(w), "$|e|late|3|1000.00|");
    EXPECT_EQ(Games(p3), "");
}

TEST_F(SvaraRelay, TheHostRefusesAUserWhoCameAndOnlyTheHostMay) {
    const int late = LoggedIn("late");
    Say(late, "O|host|-|0|0|");
    TakeAll();
    Take(late);
    // Another client's refusal is nobody's business.
    Say(p2, "$|x|late|");
    EXPECT_EQ(Take(late), "");
    Say(host, "$|x|late|");
    const std::string told = Take(late);
    EXPECT_EQ(told.rfind("$|q|0|", 0), 0u) << told;
    EXPECT_NE(told.find("A|"), std::string::npos);
    Say(late, "$|b|4|");
    EXPECT_EQ(Games(late), "");
    EXPECT_EQ(Games(host), "");
}

TEST_F(SvaraRelay, AnHeirHostsTheTableWhenTheHostLeaves) {
    Say(p2, "*|F|");
    EXPECT_EQ(Games(host), "$|g|ptwo|");
    EXPECT_EQ(Games(w), "$|g|ptwo|");
    EXPECT_EQ(Games(p3), "$|g|ptwo|");
    Say(host, "*|F|");
    // The first seated player hosts the table; the watcher takes it from him.
    EXPECT_EQ(Games(p3), "$|l|1|$|g|host|$|u|3|");
    EXPECT_EQ(Games(w), "$|g|host|");
    Say(p3, "$|z|3|x?|");
    Say(p3, "$|i|3|");
    EXPECT_EQ(Games(w), "$|v|x?|$|b|3|");
}

TEST_F(SvaraRelay, NoUserNameHoldsTheWordComputer) {
    // The tables name their computer seats "Computer2" .. "Computer10": no person may look like one.
    for (const char* name : {"Computer3", "computer", "MyComputer"}) {
        const int id = Client();
        Say(id, std::string("I|-|-|me@mail.com|") + name + "|pw1|m1|482|English|Auto|0|windows|");
        EXPECT_NE(Take(id), "M|0|") << name;
    }
}

} // namespace
} // namespace mgserver
