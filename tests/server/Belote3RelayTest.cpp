// The three-player Belote table on the server: every letter a client sends reaches each receiver
// under the letter and seat numbers the receiver reads; the host hears of leavers, watchers, users
// asking for the computer's seat and each player's end of deal, so that it can deal again.
#include "HubFixture.h"

namespace mgserver {
namespace {

class Belote3Relay : public RelayTest {
protected:
    // The host, a player at seat 2, the computer at seat 3, and a watcher.
    void SetUp() override {
        RelayTest::SetUp();
        OpenTable("Belote 3 Players", "V|Belote 3 Players|General Room|B|Belote 3 Players|-|1|0|0|", 1,
                  "F|C|2|ptwo|G|", "$|u|1|", "$|z|1|state|");
    }
};

TEST_F(Belote3Relay, EveryLetterArrivesAsTheReceiverReadsIt) {
    const std::vector<Relayed> cases = {
        {"names for seat 2", 0, "$|a|Computer3|", {"", "$|a|Computer3|", ""}},
        {"names for seat 3 (the computer's)", 0, "$|d|host|", {"", "", ""}},
        {"table names for the watchers", 0, "$|t|1|ptwo|Computer3|", {"", "", "$|s|2|ptwo|$|s|3|Computer3|"}},
        {"table names for seat 2", 0, "$|t|2|Computer3|host|", {"", "$|s|2|Computer3|$|s|3|host|", ""}},
        {"opening seat for seat 2", 0, "$|b|3|", {"", "$|b|3|3|", ""}},
        {"opening seat for seat 3", 0, "$|e|1|", {"", "", ""}},
        {"opening seat for the watchers", 0, "$|*|a|2|", {"", "", "$|b|2|1|"}},
        {"a card for seat 2", 0, "$|c|14|", {"", "$|c|14|", ""}},
        {"a card for seat 3", 0, "$|f|23|", {"", "", ""}},
        {"a card for the watchers", 0, "$|j|48|", {"", "", "$|c|48|"}},
        // Every move comes with its sender's seat.
        {"a bid", 2, "$|m|5|", {"$|d|5|2|", "", "$|d|5|2|"}},
        {"the host's bid", 0, "$|m|0|", {"", "$|d|0|3|", "$|d|0|1|"}},
        {"the host's card", 0, "$|k|4|", {"", "$|f|4|3|", "$|f|4|1|"}},
        // A person's own card comes back to him as his seat 1's.
        {"a player's card", 2, "$|l|8|", {"$|f|8|2|", "$|f|8|1|", "$|f|8|2|"}},
        {"the host's Belote", 0, "$|o|2|", {"", "$|m|2|3|", "$|m|2|1|"}},
        {"a player's Belote", 2, "$|p|6|", {"$|m|6|2|", "$|m|6|1|", "$|m|6|2|"}},
        // The computer at seat 3 declares: seat 2 sees it as his seat 2, the watcher as seat 3.
        {"the host's announcement", 0, "$|q|3|1|", {"", "$|n|1|2|", "$|n|1|3|"}},
        {"the host's own announcement", 0, "$|q|1|0|", {"", "$|n|0|3|", "$|n|0|1|"}},
        {"a player's announcement", 2, "$|r|0|", {"$|n|0|2|", "$|n|0|1|", "$|n|0|2|"}},
        {"a score line for the watchers", 0, "$|u|1|0|0|0|", {"", "", "$|r|0|0|0|"}},
        {"a score line for seat 2", 0, "$|u|2|12|4|0|", {"", "$|r|12|4|0|", ""}},
        {"the table state", 0, "$|z|1|host?ptwo?Computer3?-1?|", {"", "", "$|v|host?ptwo?Computer3?-1?|"}},
        // The ready letters the host deals again on.
        {"seat 2's end of deal", 2, "R|", {"$|h|", "", ""}},
        {"seat 2's score line", 2, "X|10 : 20 : 5|", {"$|o|2|", "", ""}},
        {"the host's own end of deal", 0, "R|", {"", "", ""}},
        {"a new deal", 2, "$|y|", {"", "", ""}},
        {"the end of a game", 0, "$|n|1|151 : 98 : 40|", {"", "", ""}},
        // What a sender may not send, or names nobody.
        {"a host letter from a player", 2, "$|b|2|", {"", "", ""}},
        {"a host card from a player", 2, "$|k|4|", {"", "", ""}},
        {"a fourth seat's letter", 0, "$|i|33|", {"", "", ""}},
        {"table names for no seat", 0, "$|t|4|a|b|", {"", "", ""}},
        {"a score line of a fourth seat", 0, "$|u|4|1|2|3|", {"", "", ""}},
        {"an announcement of no seat", 0, "$|q|4|1|", {"", "", ""}},
        {"the host's announcement for the person", 0, "$|q|2|1|", {"", "", ""}},
        {"a table state for no watcher", 0, "$|z|5|x|", {"", "", ""}},
        {"an answer nobody asked for", 0, "$|s|3|1|", {"", "", ""}},
    };
    ExpectRelayed(cases, {host, 0, p2}, {host, p2, w});
}

TEST_F(Belote3Relay, AUserTakesTheComputerSeatThroughTheHost) {
    const int p3 = LoggedIn("pthree");
    Say(p3, "O|host|-|0|0|");
    EXPECT_EQ(Games(host), "$|p|pthree|3|30|");
    Say(host, "$|s|3|1|");
    EXPECT_EQ(Games(p3), "$|q|1|");
    // The names, the sheet and the carried points reach him before he sits.
    Say(host, "$|t|3|host|ptwo|$|u|3|5|9|12|$|*|b|7|");
    EXPECT_EQ(Games(p3), "$|s|2|host|$|s|3|ptwo|$|r|5|9|12|$|e|7|");
    // Moves of the deal under way are not his yet.
    Say(host, "$|k|1|");
    EXPECT_EQ(Games(p3), "");
    TakeAll();
    Say(host, "$|v|3|$|w|3|pthree|");
    EXPECT_EQ(Games(p2), "$|s|2|pthree|");
    EXPECT_EQ(Games(p3), "$|s|1|pthree|");
    EXPECT_EQ(Games(w), "$|s|3|pthree|");
    Say(host, "$|f|13|$|k|3|");
    EXPECT_EQ(Games(p3), "$|c|13|$|f|3|2|");
    TakeAll();
    // Both players' ends of deal reach the host: the next deal is not held up.
    Say(p3, "R|");
    Say(p2, "R|");
    EXPECT_EQ(Games(host), "$|i|$|h|");
    // He leaves: the table hears it and his seat is the computer's again.
    Say(p3, "*|F|");
    EXPECT_EQ(Games(host), "$|g|pthree|");
    EXPECT_EQ(Games(p2), "$|g|pthree|");
    Say(host, "$|k|2|");
    EXPECT_EQ(Games(p3), "");
}

TEST_F(Belote3Relay, WhenTheHostLeavesThePlayerHostsTheTable) {
    Say(host, "*|F|");
    EXPECT_EQ(Games(p2), "$|l|1|$|g|host|$|u|1|"); // the new host also brings the watcher up to date
    EXPECT_EQ(Games(w), "$|g|host|");
    Say(p2, "$|z|1|s?|$|k|4|");
    EXPECT_EQ(Games(w), "$|v|s?|$|f|4|1|");
}

} // namespace
} // namespace mgserver
