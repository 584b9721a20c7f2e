// The four-player Belote table on the server: every letter a client sends reaches each receiver
// under the letter and seat numbers the receiver reads; the host hears of leavers, watchers, users
// asking for a seat and each player's end of deal.
#include "HubFixture.h"

namespace mgserver {
namespace {

class Belote4Relay : public RelayTest {
protected:
    void SetUp() override {
        RelayTest::SetUp();
        OpenTable("Belote 4 Players", "V|Belote 4 Players|General Room|B|Belote 4 Players|-|1|0|0|", 2,
                  "F|C|2|ptwo|C|3|pthree|G|", "$|u|1|", "$|z|1|state|");
    }
};

TEST_F(Belote4Relay, EveryLetterArrivesAsTheReceiverReadsIt) {
    const std::vector<Relayed> cases = {
        {"names for seat 2", 0, "$|a|pthree|", {"", "$|a|pthree|", "", ""}},
        {"names for seat 3", 0, "$|d|Computer4|", {"", "", "$|a|Computer4|", ""}},
        {"names for seat 4 (the computer's)", 0, "$|g|host|", {"", "", "", ""}},
        {"table names for the watchers",
         0,
         "$|t|1|ptwo|pthree|Computer4|",
         {"", "", "", "$|s|2|ptwo|$|s|3|pthree|$|s|4|Computer4|"}},
        {"table names for seat 2",
         0,
         "$|t|2|pthree|Computer4|host|",
         {"", "$|s|2|pthree|$|s|3|Computer4|$|s|4|host|", "", ""}},
        {"opening seat for seat 2", 0, "$|b|2|", {"", "$|b|2|4|", "", ""}},
        {"opening seat for seat 3", 0, "$|e|1|", {"", "", "$|b|1|3|", ""}},
        {"opening seat for seat 4", 0, "$|h|4|", {"", "", "", ""}},
        {"opening seat for the watchers", 0, "$|*|a|3|", {"", "", "", "$|b|3|1|"}},
        {"a card for seat 2", 0, "$|c|14|", {"", "$|c|14|", "", ""}},
        {"a card for seat 3", 0, "$|f|21|", {"", "", "$|c|21|", ""}},
        {"a card for seat 4", 0, "$|i|33|", {"", "", "", ""}},
        {"a card for the watchers", 0, "$|j|41|", {"", "", "", "$|c|41|"}},
        // Every move comes with its sender's seat.
        {"a bid", 2, "$|m|3|", {"$|d|3|2|", "", "$|d|3|4|", "$|d|3|2|"}},
        {"the host's card", 0, "$|k|4|", {"", "$|f|4|4|", "$|f|4|3|", "$|f|4|1|"}},
        // A person's own card comes back to him as his seat 1's.
        {"a player's card", 2, "$|l|5|", {"$|f|5|2|", "$|f|5|1|", "$|f|5|4|", "$|f|5|2|"}},
        {"the host's Belote", 0, "$|o|2|", {"", "$|m|2|4|", "$|m|2|3|", "$|m|2|1|"}},
        {"a player's Belote", 3, "$|p|6|", {"$|m|6|3|", "$|m|6|2|", "$|m|6|1|", "$|m|6|3|"}},
        // Seat 4 (the host's computer) declares its second announcement: each names it its way.
        {"the host's announcement", 0, "$|q|4|1|", {"", "$|n|1|3|", "$|n|1|2|", "$|n|1|4|"}},
        {"a player's announcement", 3, "$|r|0|", {"$|n|0|3|", "$|n|0|2|", "$|n|0|1|", "$|n|0|3|"}},
        {"score history for the watchers", 0, "$|u|1|0|0|", {"", "", "", "$|r|0|0|"}},
        {"the joining state", 0, "$|z|1|Computer2?ann?|", {"", "", "", "$|v|Computer2?ann?|"}},
        {"seat 2's end of deal", 2, "R|", {"$|h|", "", "", ""}},
        {"seat 3's score line", 3, "X|10 : 20|", {"$|o|3|", "", "", ""}},
        {"the host's own end of deal", 0, "R|", {"", "", "", ""}},
        {"a new deal", 2, "$|y|", {"", "", "", ""}},
        {"the end of a game", 0, "$|n|1|151 : 98|", {"", "", "", ""}},
        // What a sender may not send, or names nobody.
        {"a host letter from a player", 2, "$|b|2|", {"", "", "", ""}},
        {"a host card from a player", 2, "$|k|4|", {"", "", "", ""}},
        {"table names for no seat", 0, "$|t|9|a|b|c|", {"", "", "", ""}},
        {"an unknown kind of star", 0, "$|*|c|1|", {"", "", "", ""}},
        {"a joining state for no watcher", 0, "$|z|5|x|", {"", "", "", ""}},
        {"an answer nobody asked for", 0, "$|s|4|1|", {"", "", "", ""}},
        {"an announcement of no seat", 0, "$|q|7|1|", {"", "", "", ""}},
        {"the host's announcement for a person", 0, "$|q|3|1|", {"", "", "", ""}},
    };
    ExpectRelayed(cases, {host, 0, p2, p3, 0}, {host, p2, p3, w});
}

TEST_F(Belote4Relay, TheScoreHistoryAndItsCarriedPointsGoToOneSeat) {
    Say(host, "$|u|3|10|152|$|u|3|0|26|$|*|b|16|");
    EXPECT_EQ(Games(p3), "$|r|10|152|$|r|0|26|$|e|16|");
    EXPECT_EQ(Games(p2), "");
    Say(host, "$|u|2|152|10|$|*|b|0|");
    EXPECT_EQ(Games(p2), "$|r|152|10|$|e|0|");
    EXPECT_EQ(Games(p3), "");
}

TEST_F(Belote4Relay, APlayerWhoLeavesIsToldToTheTable) {
    Say(p3, "*|F|");
    const std::string told = "$|g|pthree|";
    EXPECT_EQ(Games(host), told);
    EXPECT_EQ(Games(p2), told);
    EXPECT_EQ(Games(w), told);
    // His seat is the computer's now: nothing more goes to him.
    Say(host, "$|k|4|");
    EXPECT_EQ(Games(p3), "");
}

TEST_F(Belote4Relay, AUserTakesAComputerSeatThroughTheHost) {
    const int p4 = LoggedIn("pfour");
    Say(p4, "O|host|-|0|0|");
    EXPECT_EQ(Games(host), "$|p|pfour|4|30|");
    Say(host, "$|s|4|1|");
    EXPECT_EQ(Games(p4), "$|q|1|");
    // The names, the sheet and the carried points reach him before he sits.
    Say(host, "$|t|4|host|ptwo|pthree|$|u|4|152|10|$|*|b|0|");
    EXPECT_EQ(Games(p4), "$|s|2|host|$|s|3|ptwo|$|s|4|pthree|$|r|152|10|$|e|0|");
    // Moves of the deal under way are not his yet.
    Say(host, "$|k|1|");
    EXPECT_EQ(Games(p4), "");
    TakeAll();
    Say(host, "$|v|4|$|w|4|pfour|");
    EXPECT_EQ(Games(p2), "$|s|3|pfour|");
    EXPECT_EQ(Games(p3), "$|s|2|pfour|");
    EXPECT_EQ(Games(p4), "$|s|1|pfour|");
    EXPECT_EQ(Games(w), "$|s|4|pfour|");
    Say(host, "$|k|3|");
    EXPECT_EQ(Games(p4), "$|f|3|2|");
    Say(p4, "R|");
    EXPECT_EQ(Games(host), "$|j|");
}

TEST_F(Belote4Relay, ARefusedAskerLeavesTheSeatFree) {
    const int p4 = LoggedIn("pfour");
    Say(p4, "O|host|-|0|0|");
    EXPECT_EQ(Games(host), "$|p|pfour|4|30|");
    Say(host, "$|s|4|0|");
    EXPECT_EQ(Games(p4), "$|q|0|");
    Say(p4, "*|F|");
    Say(host, "$|v|4|"); // nobody waits for the seat any more
    Say(host, "$|k|2|");
    EXPECT_EQ(Games(p4), "");
}

TEST_F(Belote4Relay, AnAskerWhoGoesBeforeTheAnswerIsToldToTheHost) {
    const int p5 = LoggedIn("pfive");
    Say(p5, "O|host|-|0|0|");
    EXPECT_EQ(Games(host), "$|p|pfive|4|30|");
    Say(p5, "*|F|");
    EXPECT_EQ(Games(host), "$|g|pfive|");
    EXPECT_EQ(Games(p2), "");
    Say(host, "$|s|4|1|");
    EXPECT_EQ(Games(p5), "");
}

TEST_F(Belote4Relay, AWatcherOfARunningTableHearsNoMovesBeforeHisJoiningState) {
    const int w2 = LoggedIn("watchtwo");
    Say(w2, "P|host|-|");
    EXPECT_EQ(Games(host), "$|u|2|");
    Say(host, "$|k|5|"); // a move the host's state will already hold
    Say(p2, "$|l|3|");   // the host hears of it after "u": its state lacks it
    Say(p2, "$|m|7|");
    EXPECT_EQ(Games(w2), "");
    EXPECT_EQ(Games(w), "$|f|5|1|$|f|3|2|$|d|7|2|"); // the watcher who has the table hears them
    Say(host, "$|z|2|state?|");
    Say(p2, "$|l|2|");
    EXPECT_EQ(Games(w2), "$|v|state?|$|f|3|2|$|d|7|2|$|f|2|2|");
}

TEST_F(Belote4Relay, AWatcherWhoseHostLeavesBeforeHisStateTakesTheHeirsStateAlone) {
    const int w2 = LoggedIn("watchtwo");
    Say(w2, "P|host|-|");
    Say(p2, "$|m|0|"); // held for the first host's state, which never comes
    Say(host, "*|F|");
    Games(p2);
    Say(p2, "$|z|2|heir?|");
    EXPECT_EQ(Games(w2), "$|g|host|$|v|heir?|"); // not the bid that the heir's state holds
}

TEST_F(Belote4Relay, EachWatcherGetsHisOwnJoiningState) {
    const int w2 = LoggedIn("watchtwo");
    Say(w2, "P|host|-|");
    EXPECT_EQ(Games(host), "$|u|2|");
    Say(host, "$|z|2|state?|");
    EXPECT_EQ(Games(w2), "$|v|state?|");
    EXPECT_EQ(Games(w), "");
    Say(w2, "*|F|");
    Say(host, "$|z|2|late?|");
    EXPECT_EQ(Games(w2), "");
}

TEST_F(Belote4Relay, WhenTheHostLeavesTheFirstSeatedPlayerHostsTheTable) {
    Say(host, "*|F|");
    EXPECT_EQ(Games(p2), "$|l|1|$|g|host|$|u|1|"); // the new host also brings the watcher up to date
    EXPECT_EQ(Games(p3), "$|g|host|");
    EXPECT_EQ(Games(w), "$|g|host|");
    // The new host's seat-bound letters count from his own seat; the watcher hears moves again
    // once he has the new host's table.
    Say(p2, "$|c|14|$|k|4|");
    EXPECT_EQ(Games(p3), "$|c|14|$|f|4|4|");
    EXPECT_EQ(Games(w), "");
    Say(p3, "R|");
    EXPECT_EQ(Games(p2), "$|h|");
    Say(p2, "$|z|1|s?|$|k|4|");
    EXPECT_EQ(Games(w), "$|v|s?|$|f|4|1|");
    Say(p3, "$|k|4|"); // only the host's card travels as "k"
    EXPECT_EQ(Games(p2), "");
}

} // namespace
} // namespace mgserver
