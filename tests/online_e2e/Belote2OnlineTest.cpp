// Two-player Belote across the real server: a host, the other player and a watcher, each its own
// client process, see the same table and agree on every bid, trick and score of the deals played.
#include <QString>

#include "online_e2e/RoadFixture.h"

namespace {

using road::OnlineRoad;

// The two-player table: host and player see each other in seat 2 before the first deal.
const road::RoadGame kBelote2{"belote2", "B2", "belote", "expect-watchers", true};

using Belote2Road = OnlineRoad;

// Waits for the watcher to be dealt the table's deals: host and player agree, the watcher sees none.
TEST_F(Belote2Road, TwoPlayersAndAWatcherAgreeOnEveryBidTrickAndScoreOfTwoDeals) {
    // Two whole deals with every card flown, under the sanitizers and beside other tests.
    stepMs = 240000;
    peerMs = 300000;
    // The watcher is at the table before it starts, so that it sees the first deal whole; two deals
    // show that the host's next deal follows the other player's end of the first.
    TableRun run;
    ASSERT_TRUE(PlayTable(kBelote2, 2, run));
    const std::vector<std::string>& seen = run.seen;
    ASSERT_EQ(seen.size(), 2u) << run.host->out.constData();
    for (const std::string& deal : seen) EXPECT_EQ(deal.find(" 0 score"), std::string::npos) << deal;
}

} // namespace
