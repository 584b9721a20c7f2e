// The poker tables on the server: whoever comes to a table watches it until he takes a free seat
// himself, and every letter a client sends reaches each receiver under the letter the receiver
// reads, with the seats in the receiver's own numbering.
#include "HubFixture.h"

namespace mgserver {
namespace {

const std::string kPokerDeck = [] {
    std::string d;
    for (int suit = 1; suit <= 4; ++suit)
        for (int rank = 2; rank <= 14; ++rank)
            d += std::to_string(suit * 100 + rank);
    return d;
}();

// The deck as the receiver reads it: one field a card.
std::string DeckFields() {
    std::string out;
    for (std::size_t i = 0; i < kPokerDeck.size(); i += 3)
        out += kPokerDeck.substr(i, 3) + "|";
    return out;
}

class PokerRelay : public RelayTest {
protected:
    // A four-seat table of "host": "pthree" takes seat 2, "ptwo" seat 3, the computer keeps seat 4,
    // and "watch" looks on.
    void SetUp() override {
        RelayTest::SetUp();
        game = "Poker Texas Hold em";
        host = LoggedIn("host");
        p2 = LoggedIn("ptwo");
        p3 = LoggedIn("pthree");
        w = LoggedIn("watch");
        Say(host, "V|Poker Texas Hold em|General Room|B|Poker Texas Hold em|-|1|4|1.00|0|");
        TakeAll();
        Say(p2, "O|host|-|0|");
        // The host hears who came, and sends him the table as it is.
        EXPECT_EQ(Games(host), "$|p|ptwo|$|u|1|");
        Say(p2, "$|b|3|");
        EXPECT_EQ(Games(p2), "$|q|4|");
        EXPECT_EQ(Games(host), "$|e|ptwo|3|");
        Say(p3, "O|host|-|0|");
        EXPECT_EQ(Games(host), "$|p|pthree|$|u|2|");
        Say(p3, "$|b|2|");
        EXPECT_EQ(Games(p3), "$|q|4|");
        EXPECT_EQ(Games(host), "$|e|pthree|2|");
        // Seat 3 sees table seat 2 as its seat 4.
        EXPECT_EQ(Games(p2), "$|e|pthree|4|");
        Say(w, "P|host|-|");
        EXPECT_EQ(Games(host), "$|u|3|");
        Say(host, "$|z|3|state?|");
        EXPECT_EQ(Games(w), "$|v|state?|");
        TakeAll();
    }
};

TEST_F(PokerRelay, EveryLetterArrivesAsTheReceiverReadsIt) {
    const std::string deck = "$|d|" + DeckFields();
    // Receivers: the host (seat 1), pthree (seat 2), ptwo (seat 3), the watcher (the host's view).
    const std::vector<Relayed> cases = {
        {"the dealer", 0, "$|i|4|", {"", "$|b|3|", "$|b|2|", "$|b|4|"}},
        {"a deck for seat 2", 0, "$|c|2|" + kPokerDeck + "|", {"", deck, "", ""}},
        {"a deck for the watchers", 0, "$|c|1|" + kPokerDeck + "|", {"", "", "", deck}},
        // An action goes with its sender's seat last, back to its person too (the host's is not).
        {"a player's fold", 2, "$|f|6|1|", {"$|f|6|3|3|", "$|f|6|2|2|", "$|f|6|1|1|", "$|f|6|3|3|"}},
        {"a player's raise",
         1,
         "$|g|5|2.00|1|",
         {"$|h|5|2.00|2|2|", "$|h|5|2.00|1|1|", "$|h|5|2.00|4|4|", "$|h|5|2.00|2|2|"}},
        {"a computer's call",
         0,
         "$|g|4|12.50|4|",
         {"", "$|h|4|12.50|3|4|", "$|h|4|12.50|2|3|", "$|h|4|12.50|4|1|"}},
        {"a computer's fold", 0, "$|f|6|4|", {"", "$|f|6|3|4|", "$|f|6|2|3|", "$|f|6|4|1|"}},
        {"a buy-in", 1, "$|d|100.00|", {"$|c|2|100.00|", "", "$|c|4|100.00|", "$|c|2|100.00|"}},
        {"a second buy-in", 1, "$|d|100.00|", {"", "", "", ""}},
        // Nobody speaks for another person's seat; only the host for a computer's.
        {"a fold for another person", 2, "$|f|6|4|", {"", "", "", ""}},
        {"a fold for the host", 2, "$|f|6|3|", {"", "", "", ""}},
        {"a player's fold for a computer", 2, "$|f|6|2|", {"", "", "", ""}},
        {"a bet for a computer from a player", 1, "$|g|3|5.00|3|", {"", "", "", ""}},
        {"the host's fold for a person", 0, "$|f|6|2|", {"", "", "", ""}},
        {"a sit-out", 2, "$|h|", {"$|i|3|", "$|i|2|", "", "$|i|3|"}},
        {"the end of a hand at seat 3", 2, "$|j|", {"$|j|3|", "", "", ""}},
        {"a stack for the server", 2, "$|e|95.00|", {"", "", "", ""}},
        {"a seat snapshot for seat 3", 0, "$|a|3|i|1?2?|", {"", "", "$|k|i|1?2?|", ""}},
        {"the stacks for the watchers", 0, "$|a|1|m|1.00?2.00?|", {"", "", "", "$|k|m|1.00?2.00?|"}},
        {"the table state", 0, "$|z|3|x?|", {"", "", "", "$|v|x?|"}},
        // What a sender may not send, or names nobody.
        {"a dealer from a player", 2, "$|i|2|", {"", "", "", ""}},
        {"a deck from a player", 1, "$|c|2|" + kPokerDeck + "|", {"", "", "", ""}},
        {"a deck cut short", 0, "$|c|2|" + kPokerDeck.substr(1) + "|", {"", "", "", ""}},
        {"an action for a fifth seat", 0, "$|f|6|5|", {"", "", "", ""}},
        {"an action of no seat", 2, "$|f|6|x|", {"", "", "", ""}},
        {"an over-long amount", 2, "$|g|3|" + std::string(31, '1') + "|1|", {"", "", "", ""}},
        {"a watcher's fold", 3, "$|f|6|1|", {"", "", "", ""}},
        {"a seated player takes a seat", 2, "$|b|4|", {"", "", "", ""}},
        {"a table state for nobody", 0, "$|z|9|x?|", {"", "", "", ""}},
    };
    ExpectRelayed(cases, {host, p3, p2, w}, {host, p3, p2, w});
}

TEST_F(PokerRelay, FreeSeatsAreTakenOnceAndLateComersWaitForTheNextHand) {
    const int late = LoggedIn("late");
    Say(late, "O|host|-|0|");
    EXPECT_EQ(Games(host), "$|p|late|$|u|4|");
    // A seat somebody holds, the host's own seat and no seat at all.
    Say(late, "$|b|3|");
    EXPECT_EQ(Games(late), "$|q|3|");
    Say(late, "$|b|1|");
    Say(late, "$|b|11|");
    EXPECT_EQ(Games(late), "");
    // The moves of the table wait for the state the host sends him, then follow it.
    Say(p2, "$|f|7|1|");
    EXPECT_EQ(Games(late), "");
    Say(host, "$|z|4|state?|");
    EXPECT_EQ(Games(late), "$|v|state?|$|f|7|3|3|");
    // Once the host has dealt, a seat is his from the next hand.
    Say(host, "$|c|2|" + kPokerDeck + "|");
    TakeAll();
    Say(late, "$|b|4|");
    EXPECT_EQ(Games(late), "$|q|1|");
    EXPECT_EQ(Games(host), "$|e|late|4|");
    EXPECT_EQ(Games(p2), "$|e|late|2|");
    EXPECT_EQ(Games(p3), "$|e|late|3|");
    EXPECT_EQ(Games(w), "$|e|late|4|");
    // The seat's computer plays the hand out: the host moves it, he does not, nor buys in yet.
    Say(late, "$|f|6|1|");
    Say(late, "$|d|100.00|");
    EXPECT_EQ(Games(host), "");
    Say(host, "$|f|6|4|");
    EXPECT_EQ(Games(p2), "$|f|6|2|3|");
    EXPECT_EQ(Games(late), "$|f|6|1|2|");
    // Seated by the host between hands, he buys in once and plays from his own seat; the host no
    // longer moves it. A table full of people turns the next one away.
    Say(host, "$|a|4|i|x?|");
    EXPECT_EQ(Games(late), "$|k|i|x?|");
    Say(late, "$|d|100.00|");
    Say(late, "$|d|100.00|");
    EXPECT_EQ(Games(host), "$|c|4|100.00|");
    TakeAll();
    Say(late, "$|f|6|1|");
    EXPECT_EQ(Games(host), "$|f|6|4|4|");
    EXPECT_EQ(Games(p2), "$|f|6|2|2|");
    Say(host, "$|f|6|4|");
    EXPECT_EQ(Games(p2), "");
    std::string guest;
    const int more = GuestIn(&guest);
    Say(more, "O|host|-|0|");
    EXPECT_NE(Take(more).find("O|"), std::string::npos);
    EXPECT_EQ(Games(host), "");
}

TEST_F(PokerRelay, ABuyInGoesOnOnlyWhereOneIsDue) {
    const auto buyIn = [&](int who) {
        Say(who, "$|d|100.00|");
        return Games(host);
    };
    // Seated before the first deal: once. The host's own always goes on.
    EXPECT_EQ(buyIn(p3), "$|c|2|100.00|");
    EXPECT_EQ(buyIn(p3), "");
    Say(host, "$|d|100.00|");
    Say(host, "$|d|100.00|");
    EXPECT_EQ(Games(p2), "$|c|4|100.00|$|c|3|100.00|$|c|3|100.00|");
    Say(host, "$|c|2|" + kPokerDeck + "|");
    TakeAll();
    // All in: one buy-in may follow, for the clients to take if the hand left nothing.
    Say(p3, "$|e|0.00|");
    EXPECT_EQ(buyIn(p3), "$|c|2|100.00|");
    EXPECT_EQ(buyIn(p3), "");
    // Chips again, or ready for the next deal: none.
    Say(p3, "$|e|0.00|");
    Say(p3, "$|e|5.00|");
    EXPECT_EQ(buyIn(p3), "");
    Say(p3, "$|e|0.00|");
    Say(p3, "$|j|");
    EXPECT_EQ(Games(host), "$|j|2|");
    Say(p3, "$|e|0.00|");
    EXPECT_EQ(buyIn(p3), "");
    // Nor a move of his: the host may have dealt the next hand already.
    Say(p3, "$|f|7|1|");
    EXPECT_EQ(Games(host), "");
    // From the next deal on, all in again.
    Say(host, "$|c|2|" + kPokerDeck + "|");
    TakeAll();
    Say(p3, "$|e|0.00|");
    EXPECT_EQ(buyIn(p3), "$|c|2|100.00|");
    Say(p3, "$|f|7|1|");
    EXPECT_EQ(Games(host), "$|f|7|2|2|");
    // Seated before the first deal, he has not bought in yet: once.
    EXPECT_EQ(buyIn(p2), "$|c|3|100.00|");
    EXPECT_EQ(buyIn(p2), "");
}

TEST_F(PokerRelay, TheHostIsToldWhoLeftAndAnHeirTakesTheTableOver) {
    Say(p2, "*|F|");
    EXPECT_EQ(Games(host), "$|g|ptwo|");
    EXPECT_EQ(Games(w), "$|g|ptwo|");
    // The seat is free again.
    const int late = LoggedIn("late");
    Say(late, "O|host|-|0|");
    TakeAll();
    Say(late, "$|b|3|");
    EXPECT_EQ(Games(late), "$|q|4|");
    TakeAll();
    Say(host, "*|F|");
    // The first seated player hosts the table from now on; the watcher takes it from him.
    EXPECT_EQ(Games(p3), "$|l|1|$|g|host|$|u|3|");
    EXPECT_EQ(Games(w), "$|g|host|");
    Say(p3, "$|i|1|");
    EXPECT_EQ(Games(late), "$|g|host|$|b|4|");
}

TEST_F(PokerRelay, TheHostTurnsAwayAnIgnoredUserAtTheTable) {
    const int late = LoggedIn("late");
    Say(late, "O|host|-|0|");
    TakeAll();
    Say(host, "$|x|late|");
    EXPECT_NE(Take(late).find("A|"), std::string::npos);
    Say(late, "$|b|4|");
    EXPECT_EQ(Games(late), "");
    EXPECT_EQ(Games(host), "");
}

} // namespace
} // namespace mgserver
