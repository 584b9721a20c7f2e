// The bridge tables on the server: every letter a client sends reaches each receiver under the
// letter the receiver reads, what a sender may not send goes nowhere, the score history and the
// names reach a user taking a computer's seat, and only "R" readies a player for the next deal.
#include "HubFixture.h"

namespace mgserver {
namespace {

class BridgeRelay : public RelayTest, public ::testing::WithParamInterface<const char*> {
protected:
    // The host, players at seats 2 and 3, the host's computer at seat 4, and a watcher.
    void SetUp() override {
        RelayTest::SetUp();
        const std::string title = GetParam();
        OpenTable(title, "V|" + title + "|General Room|B|" + title + "|-|1|0|0|", 2,
                  "F|C|2|ptwo|C|3|pthree|G|", "$|u|1|", "$|z|1|state|");
    }
};

TEST_P(BridgeRelay, EveryLetterArrivesAsTheReceiverReadsIt) {
    const std::vector<Relayed> cases = {
        {"names for seat 2", 0, "$|a|pthree|", {"", "$|a|pthree|", "", ""}},
        {"names for seat 3", 0, "$|d|Computer4|", {"", "", "$|a|Computer4|", ""}},
        {"names for seat 4 (the computer's)", 0, "$|g|host|", {"", "", "", ""}},
        {"table names for the watchers",
         0,
         "$|t|1|ptwo|pthree|Computer4|",
         {"", "", "", "$|s|2|ptwo|$|s|3|pthree|$|s|4|Computer4|"}},
        {"the deal header for seat 2, the host at its seat 4", 0, "$|b|412|", {"", "$|b|412|4|", "", ""}},
        {"the deal header for seat 3", 0, "$|e|321|", {"", "", "$|b|321|3|", ""}},
        {"the deal header for the watchers", 0, "$|*|a|130|", {"", "", "", "$|b|130|1|"}},
        {"a card for seat 2", 0, "$|c|214|", {"", "$|c|214|", "", ""}},
        {"a card for seat 3", 0, "$|f|102|", {"", "", "$|c|102|", ""}},
        {"a card for seat 4", 0, "$|i|414|", {"", "", "", ""}},
        {"a card for the watchers", 0, "$|j|313|", {"", "", "", "$|c|313|"}},
        // Calls and cards come with the sender's seat as the receiver numbers it; a call and a
        // player's card come back to the sender too, as his own seat's.
        {"the host's call for its computer",
         0,
         "$|m|4034|",
         {"$|d|4034|1|", "$|d|4034|4|", "$|d|4034|3|", "$|d|4034|1|"}},
        {"the host's own call", 0, "$|m|1000|", {"$|d|1000|1|", "$|d|1000|4|", "$|d|1000|3|", "$|d|1000|1|"}},
        {"a player's call", 2, "$|m|1100|", {"$|d|1100|2|", "$|d|1100|1|", "$|d|1100|4|", "$|d|1100|2|"}},
        {"the host's card", 0, "$|k|512|", {"", "$|f|512|4|", "$|f|512|3|", "$|f|512|1|"}},
        {"a player's card", 3, "$|l|209|", {"$|f|209|3|", "$|f|209|2|", "$|f|209|1|", "$|f|209|3|"}},
        {"a rubber row for the watchers", 0, "$|u|1|1|0|120|34|", {"", "", "", "$|r|1|0|120|34|"}},
        {"an IMP row with its description", 0, "$|u|1|1|3|0|4S+1 N|", {"", "", "", "$|r|1|3|0|4S+1 N|"}},
        {"the joining state", 0, "$|z|1|Computer2?6?|", {"", "", "", "$|v|Computer2?6?|"}},
        {"seat 2's end of deal", 2, "R|", {"$|h|", "", "", ""}},
        {"seat 3's end of deal", 3, "R|", {"$|i|", "", "", ""}},
        {"a score line readies nobody", 3, "X|120 : 0|", {"", "", "", ""}},
        {"a new deal", 2, "$|y|", {"", "", "", ""}},
        {"the end of a match", 2, "$|n|1|620 : 100|", {"", "", "", ""}},
        // What a sender may not send, or names nobody.
        {"a header from a player", 2, "$|b|412|", {"", "", "", ""}},
        {"a dealt card from a player", 3, "$|c|214|", {"", "", "", ""}},
        {"a host card from a player", 2, "$|k|512|", {"", "", "", ""}},
        {"a card field too long", 2, "$|l|1234|", {"", "", "", ""}},
        {"a call field too long", 2, "$|m|12345|", {"", "", "", ""}},
        // Nobody calls for another person's seat, a player not even for a computer's.
        {"a player's call for the partner", 2, "$|m|3000|", {"", "", "", ""}},
        {"a player's call for the host", 2, "$|m|4100|", {"", "", "", ""}},
        {"a player's call for the computer", 3, "$|m|2015|", {"", "", "", ""}},
        {"the host's call for a person", 0, "$|m|2000|", {"", "", "", ""}},
        {"a call for no seat", 2, "$|m|0000|", {"", "", "", ""}},
        {"a call for seat 5", 2, "$|m|5000|", {"", "", "", ""}},
        {"a header field too long", 0, "$|b|4123|", {"", "", "", ""}},
        {"table names for no seat", 0, "$|t|9|a|b|c|", {"", "", "", ""}},
        {"an unknown kind of star", 0, "$|*|b|130|", {"", "", "", ""}},
        {"a score row for no seat", 0, "$|u|7|1|0|0|0|", {"", "", "", ""}},
        {"an answer nobody asked for", 0, "$|s|4|1|", {"", "", "", ""}},
    };
    ExpectRelayed(cases, {host, 0, p2, p3, 0}, {host, p2, p3, w});
}

TEST_P(BridgeRelay, AUserTakesTheComputersSeatWithTheNamesAndTheScoreHistory) {
    const int p4 = LoggedIn("pfour");
    Say(p4, "O|host|-|0|0|");
    EXPECT_EQ(Games(host), "$|p|pfour|4|30|");
    Say(host, "$|s|4|1|");
    EXPECT_EQ(Games(p4), "$|q|1|");
    Say(host, "$|t|4|host|ptwo|pthree|$|u|4|1|30|0|24|$|u|4|2|50|0|60|");
    EXPECT_EQ(Games(p4), "$|s|2|host|$|s|3|ptwo|$|s|4|pthree|$|r|1|30|0|24|$|r|2|50|0|60|");
    EXPECT_EQ(Games(w), "");
    // The deal under way is not his yet; he sits at its end.
    Say(host, "$|k|302|");
    EXPECT_EQ(Games(p4), "");
    TakeAll();
    Say(host, "$|v|4|$|w|4|pfour|");
    EXPECT_EQ(Games(p2), "$|s|3|pfour|");
    EXPECT_EQ(Games(p3), "$|s|2|pfour|");
    EXPECT_EQ(Games(w), "$|s|4|pfour|");
    EXPECT_EQ(Games(p4), "$|s|1|pfour|");
    Say(host, "$|i|302|");
    EXPECT_EQ(Games(p4), "$|c|302|");
    Say(p4, "$|l|302|R|");
    EXPECT_EQ(Games(host), "$|f|302|4|$|j|");
}

INSTANTIATE_TEST_SUITE_P(Tables, BridgeRelay, ::testing::Values("Bridge Rubber", "Duplicate Bridge"));

} // namespace
} // namespace mgserver
