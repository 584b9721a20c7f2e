// The Sergeant Major table on the server: every letter a client sends reaches each receiver under
// the letter the receiver reads, and what a sender may not send goes nowhere.
#include "HubFixture.h"

namespace mgserver {
namespace {

class BlatoRelay : public RelayTest {
protected:
    // The host, a player at seat 2, the computer at seat 3, and a watcher.
    void SetUp() override {
        RelayTest::SetUp();
        OpenTable("Sergeant Major (3-5-8)",
                  "V|Sergeant Major (3-5-8)|General Room|B|Sergeant Major (3-5-8)|-|1|15|0|0|", 1,
                  "F|C|2|ptwo|G|", "$|u|1|", "$|z|1|state|");
    }
};

TEST_F(BlatoRelay, EveryLetterArrivesAsTheReceiverReadsIt) {
    const std::vector<Relayed> cases = {
        {"names for seat 2", 0, "$|a|Computer3|", {"", "$|a|Computer3|", ""}},
        {"table names for the watchers", 0, "$|t|1|ptwo|Computer3|", {"", "", "$|s|2|ptwo|$|s|3|Computer3|"}},
        {"the dealer for seat 2", 0, "$|b|3|", {"", "$|b|3|", ""}},
        {"the dealer for the watchers", 0, "$|*|a|2|", {"", "", "$|b|2|"}},
        {"a card for seat 2", 0, "$|c|214|", {"", "$|c|214|", ""}},
        {"a card for the watchers", 0, "$|j|1014|", {"", "", "$|c|1014|"}},
        // The moves end with their sender's seat as the receiver numbers it (the host is seat 3
        // of the player at its seat 2).
        {"an announcement", 2, "$|m|5|", {"$|d|5|2|", "", "$|d|5|2|"}},
        {"a talon pair", 2, "$|g|305|1012|", {"$|e|305|1012|2|", "", "$|e|305|1012|2|"}},
        {"the end of the talon pairs", 0, "$|g|-|-|", {"", "$|e|-|-|3|", "$|e|-|-|1|"}},
        {"the host's card", 0, "$|k|1004|", {"", "$|f|1004|3|", "$|f|1004|1|"}},
        // A player's card comes back to him as his own seat's, at its place among the others'.
        {"a player's card", 2, "$|l|308|", {"$|f|308|2|", "$|f|308|1|", "$|f|308|2|"}},
        {"draw requests for seat 2", 0, "$|i|2|3|1|1|2|", {"", "$|m|3|1|1|2|3|", ""}},
        {"draw requests for the watchers", 0, "$|i|1|2|4|3|1|", {"", "", "$|m|2|4|3|1|1|"}},
        // Seat 2's own requests: the host sees the taker as its seat 2 and a draw from the host as
        // from its seat 1; the watcher sees the host's numbering.
        {"a player's draw request", 2, "$|i|0|1|3|3|1|", {"$|m|2|3|1|1|2|", "", "$|m|2|3|1|1|2|"}},
        {"a player's end of requests", 2, "$|i|0|1|0|2|0|", {"$|m|2|0|3|0|2|", "", "$|m|2|0|3|0|2|"}},
        {"used announcements for seat 2", 0, "$|h|2|3|0|1|", {"", "$|j|3|0|1|", ""}},
        {"a score row for seat 2", 0, "$|u|2|-3|8|-5|", {"", "$|r|-3|8|-5|", ""}},
        {"the watchers' sheet starts over", 0, "$|u|1|-|-|-|", {"", "", "$|r|-|-|-|"}},
        {"the table state", 0, "$|z|1|host?ptwo?Computer3?5?|", {"", "", "$|v|host?ptwo?Computer3?5?|"}},
        {"a new deal", 2, "$|y|", {"", "", ""}},
        {"the end of a game", 2, "$|n|2|3 : 5 : -8|", {"", "", ""}},
        {"seat 2's end of deal", 2, "R|", {"$|h|", "", ""}},
        // What a sender may not send, or names nobody.
        {"a host card from a player", 2, "$|k|104|", {"", "", ""}},
        {"a dealer from a player", 2, "$|b|2|", {"", "", ""}},
        {"draw requests for no seat", 0, "$|i|4|1|1|2|1|", {"", "", ""}},
        {"a score row of a fourth seat", 0, "$|u|4|1|2|3|", {"", "", ""}},
        {"an over-long card", 2, "$|l|12345|", {"", "", ""}},
        {"a player's draw requests for the computer's seat", 2, "$|i|0|2|3|1|1|", {"", "", ""}},
        {"a player's draw requests for the host's seat", 2, "$|i|0|3|3|2|1|", {"", "", ""}},
    };
    ExpectRelayed(cases, {host, 0, p2}, {host, p2, w});
}

} // namespace
} // namespace mgserver
