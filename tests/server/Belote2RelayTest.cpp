// The two-player Belote table on the server: each letter a client sends reaches the other player and
// the watchers under the letter they read; the host hears of the other player's end of each deal, so
// its next deal does not wait for ever; a user takes the computer's seat through the host.
#include "HubFixture.h"

namespace mgserver {
namespace {

class Belote2Relay : public RelayTest {
protected:
    void SetUp() override {
        RelayTest::SetUp();
        OpenTable("Belote 2 Players", "V|Belote 2 Players|General Room|B|Belote 2 Players|-|1|0|0|", 1, "F|",
                  "$|u|1|", "$|z|1|state|");
    }
};

TEST_F(Belote2Relay, EveryLetterArrivesAsTheReceiverReadsIt) {
    const std::vector<Relayed> cases = {
        {"the host's name for seat 2", 1, "$|a|host|", {"", "$|a|host|", ""}},
        {"seat 2's name for the watchers", 1, "$|t|1|ptwo|", {"", "", "$|s|2|ptwo|"}},
        {"opening seat for seat 2", 1, "$|b|1|", {"", "$|b|1|2|", ""}},
        {"opening seat for the watchers", 1, "$|*|a|2|", {"", "", "$|b|2|1|"}},
        {"a card for seat 2", 1, "$|c|14|", {"", "$|c|14|", ""}},
        {"a card for the watchers", 1, "$|j|48|", {"", "", "$|c|48|"}},
        // Every move comes with its sender's seat.
        {"a bid of the host", 1, "$|m|3|", {"", "$|d|3|2|", "$|d|3|1|"}},
        {"a bid of seat 2", 2, "$|m|0|", {"$|d|0|2|", "", "$|d|0|2|"}},
        {"the host's card", 1, "$|k|4|", {"", "$|f|4|2|", "$|f|4|1|"}},
        // A person's own card comes back to him as his seat 1's.
        {"seat 2's card", 2, "$|l|5|", {"$|f|5|2|", "$|f|5|1|", "$|f|5|2|"}},
        {"the host's Belote", 1, "$|o|2|", {"", "$|m|2|2|", "$|m|2|1|"}},
        {"seat 2's Belote", 2, "$|p|6|", {"$|m|6|2|", "$|m|6|1|", "$|m|6|2|"}},
        // The host declares for itself and its computers only: seat 2 is a person's.
        {"the host's announcement for the person", 1, "$|q|2|1|", {"", "", ""}},
        {"the host's announcement", 1, "$|q|1|0|", {"", "$|n|0|2|", "$|n|0|1|"}},
        {"seat 2's announcement", 2, "$|r|0|", {"$|n|0|2|", "$|n|0|1|", "$|n|0|2|"}},
        {"score history for the watchers", 1, "$|u|1|0|0|", {"", "", "$|r|0|0|"}},
        {"score history and carried points for seat 2",
         1,
         "$|u|2|26|0|$|*|b|16|",
         {"", "$|r|26|0|$|e|16|", ""}},
        {"the joining state", 1, "$|z|1|host?ptwo?|", {"", "", "$|v|host?ptwo?|"}},
        {"seat 2's end of deal", 2, "R|", {"$|h|", "", ""}},
        {"seat 2's score line", 2, "X|10 : 20|", {"$|o|2|", "", ""}},
        {"the host's own end of deal", 1, "R|", {"", "", ""}},
        {"a new deal", 2, "$|y|", {"", "", ""}},
        {"the end of a game", 1, "$|n|1|151 : 98|", {"", "", ""}},
        // What a sender may not send, or names nobody.
        {"a host letter from seat 2", 2, "$|b|2|", {"", "", ""}},
        {"a host card from seat 2", 2, "$|k|4|", {"", "", ""}},
        {"a four-player opening seat", 1, "$|e|1|", {"", "", ""}},
        {"a four-player card", 1, "$|f|21|", {"", "", ""}},
        {"names for a seat the table has not", 1, "$|t|3|x|", {"", "", ""}},
        {"an announcement of no seat", 1, "$|q|3|1|", {"", "", ""}},
        {"a joining state for no watcher", 1, "$|z|5|x|", {"", "", ""}},
        {"an answer nobody asked for", 1, "$|s|2|1|", {"", "", ""}},
    };
    ExpectRelayed(cases, {0, host, p2}, {host, p2, w});
}

TEST_F(Belote2Relay, EveryDealEndOfTheOtherPlayerReadiesTheHostsNextDeal) {
    for (int deal = 0; deal < 3; ++deal) {
        Say(host, "$|b|2|$|c|13|");
        EXPECT_EQ(Games(p2), "$|b|2|2|$|c|13|") << deal;
        Say(p2, "X|" + std::to_string(deal * 10) + " : 0|R|");
        EXPECT_EQ(Games(host), "$|o|2|$|h|") << deal;
    }
    // A watcher's end of deal readies nothing.
    Say(w, "R|");
    EXPECT_EQ(Games(host), "");
}

TEST_F(Belote2Relay, ALeaverGivesTheSeatBackAndANewUserTakesItThroughTheHost) {
    Say(p2, "*|F|");
    EXPECT_EQ(Games(host), "$|g|ptwo|");
    EXPECT_EQ(Games(w), "$|g|ptwo|");
    const int p3 = LoggedIn("pthree");
    Say(p3, "O|host|-|0|0|");
    EXPECT_EQ(Games(host), "$|p|pthree|2|30|");
    Say(host, "$|s|2|1|");
    EXPECT_EQ(Games(p3), "$|q|1|");
    // The sheet reaches him before he sits; the deal under way does not.
    Say(host, "$|u|2|30|12|$|*|b|0|$|k|3|");
    EXPECT_EQ(Games(p3), "$|r|30|12|$|e|0|");
    Say(host, "$|v|2|$|b|1|$|c|21|");
    EXPECT_EQ(Games(p3), "$|b|1|2|$|c|21|");
    Say(p3, "R|");
    EXPECT_EQ(Games(host), "$|h|");
    // A second asker finds no computer seat.
    const int p4 = LoggedIn("pfour");
    Say(p4, "O|host|-|0|0|");
    EXPECT_EQ(Games(host), "");
}

TEST_F(Belote2Relay, WhenTheHostLeavesTheOtherPlayerHostsTheTable) {
    Say(host, "*|F|");
    EXPECT_EQ(Games(p2), "$|l|1|$|g|host|$|u|1|");
    EXPECT_EQ(Games(w), "$|g|host|");
    Say(p2, "$|k|4|"); // the watcher has not yet the new host's table
    EXPECT_EQ(Games(w), "");
    Say(p2, "$|z|1|s?|$|k|4|$|j|33|");
    EXPECT_EQ(Games(w), "$|v|s?|$|f|4|1|$|c|33|");
}

} // namespace
} // namespace mgserver
