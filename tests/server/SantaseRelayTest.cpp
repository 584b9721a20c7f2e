// The Schnapsen table on the server: the host's deal and every move reach the other player and the
// watchers under the letters they read; what a client may not send goes nowhere; the host hears
// of the other player's end of each deal, so its next deal does not wait for ever.
#include <algorithm>

#include "HubFixture.h"

namespace mgserver {
namespace {

class SantaseRelay : public RelayTest {
protected:
    void SetUp() override {
        RelayTest::SetUp();
        OpenTable("Schnapsen (66)", "V|Schnapsen (66)|General Room|B|Schnapsen (66)|-|1|0|0|", 1, "F|", "",
                  "$|o|1|state|");
    }
};

TEST_F(SantaseRelay, EveryLetterArrivesAsTheReceiverReadsIt) {
    const std::vector<Relayed> cases = {
        {"the first hand", 1, "$|b|2|", {"", "$|b|2|", "$|b|2|"}},
        {"a dealt card", 1, "$|c|14|", {"", "$|c|14|", "$|c|14|"}},
        // Every move carries its turn and ends with its sender's seat as the receiver numbers it;
        // its sender hears it too, as his own seat's.
        {"the host's card", 1, "$|k|4|3|", {"$|f|4|3|1|", "$|f|4|3|2|", "$|f|4|3|1|"}},
        {"seat 2's card", 2, "$|k|6|12|", {"$|f|6|12|2|", "$|f|6|12|1|", "$|f|6|12|2|"}},
        {"the host's exchange", 1, "$|a|2|", {"$|a|2|1|", "$|a|2|2|", "$|a|2|1|"}},
        {"seat 2 closes", 2, "$|d|4|", {"$|d|4|2|", "$|d|4|1|", "$|d|4|2|"}},
        {"seat 2's end of deal", 2, "R|", {"$|h|", "", ""}},
        {"a new deal", 2, "$|y|", {"", "", ""}},
        {"the end of a game", 1, "$|n|1|11 : 7|", {"", "", ""}},
        // What a sender may not send, or names nobody.
        {"a deal from seat 2", 2, "$|b|1|", {"", "", ""}},
        {"a dealt card from seat 2", 2, "$|c|21|", {"", "", ""}},
        {"a card with a long field", 1, "$|k|12|3|", {"", "", ""}},
        {"a close with a long turn", 2, "$|d|123|", {"", "", ""}},
        {"a table state for no watcher", 1, "$|o|5|x?|", {"", "", ""}},
        {"a letter the game has not", 1, "$|z|1|", {"", "", ""}},
    };
    ExpectRelayed(cases, {0, host, p2}, {host, p2, w});
}

TEST_F(SantaseRelay, EveryDealEndOfTheOtherPlayerReadiesTheHostsNextDeal) {
    for (int deal = 0; deal < 3; ++deal) {
        Say(host, "$|b|2|$|c|13|");
        EXPECT_EQ(Games(p2), "$|b|2|$|c|13|") << deal;
        Say(p2, "X|" + std::to_string(deal) + " : 0|R|");
        EXPECT_EQ(Games(host), "$|h|") << deal; // the score line alone readies nobody here
    }
    Say(w, "R|");
    EXPECT_EQ(Games(host), "");
}

TEST_F(SantaseRelay, AWatcherWhoComesMidGameTakesTheTableFromTheHostFirst) {
    const int w2 = LoggedIn("watchtwo");
    Say(w2, "P|host|-|");
    EXPECT_EQ(Games(host), "$|i|2|");
    Say(host, "$|k|3|0|");
    EXPECT_EQ(Games(w2), "");
    Say(host, "$|o|2|state?|$|k|4|1|");
    EXPECT_EQ(Games(w2), "$|j|state?|$|f|4|1|1|");
}

TEST_F(SantaseRelay, AUserTakesSeatTwoThroughTheHostWhenThePlayerHasLeft) {
    Say(p2, "*|F|");
    EXPECT_EQ(Games(host), "$|g|ptwo|");
    const int p3 = LoggedIn("pthree");
    Say(p3, "O|host|-|0|0|");
    const std::string asked = Games(host);
    EXPECT_EQ(asked.rfind("$|p|pthree|", 0), 0u) << asked;
    EXPECT_EQ(std::count(asked.begin(), asked.end(), '|'), 4) << "name and rating, no seat: " << asked;
    Say(host, "$|s|1|");
    EXPECT_EQ(Games(p3), "$|q|1|");
    Say(host, "$|k|2|0|"); // the deal under way is not his yet
    EXPECT_EQ(Games(p3), "");
    // The game points go to him before the host seats him: he is still waiting for the seat.
    Say(host, "$|u|3|7|");
    EXPECT_EQ(Games(p3), "$|r|3|7|");
    Say(host, "$|v|");
    // The watcher hears who sits at seat 2 now, as a seat request names him.
    const std::string seen = Games(w);
    EXPECT_NE(seen.find("$|g|ptwo|"), std::string::npos) << seen;
    EXPECT_EQ(seen.substr(seen.rfind("$|p|")), "$|p|pthree|30|") << seen;
    Say(host, "$|k|5|0|");
    EXPECT_EQ(Games(p3), "$|f|5|0|2|");
    EXPECT_EQ(Games(host), "$|f|2|0|1|$|f|5|0|1|") << "the host hears its own cards back";
    Say(p3, "R|");
    EXPECT_EQ(Games(host), "$|h|");
}

} // namespace
} // namespace mgserver
