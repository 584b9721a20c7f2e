// Two-player Belote across the real server: a host, the other player and a watcher, each its own
// client process, see the same table and agree on every bid, trick and score of the deals played.
#include <QString>

#include "online_e2e/RoadFixture.h"

namespace {

using road::OnlineRoad;
using road::Peer;

using Belote2Road = OnlineRoad;

// Waits for the watcher to be dealt the table's deals: host and player agree, the watcher sees none.
TEST_F(Belote2Road, TwoPlayersAndAWatcherAgreeOnEveryBidTrickAndScoreOfTwoDeals) {
    // Two whole deals with every card flown, under the sanitizers and beside other tests.
    stepMs = 240000;
    peerMs = 300000;
    // The watcher is at the table before it starts, so that it sees the first deal whole; two deals
    // show that the host's next deal follows the other player's end of the first.
    Peer& host = Start("host", "register hoster pw1 host@mail.com\n"
                               "login hoster pw1\n"
                               "use-belote2\n"
                               "create B2\n"
                               "expect-watchers\n"
                               "seat-when-asked joiner\n"
                               "expect-seat 2 joiner\n"
                               "play-belote 2 1\n"
                               "expect-chat Guest1 : recorded\n"
                               "quit\n");
    Peer& joiner = Start("joiner", "register joiner pw2 join@mail.com\n"
                                   "login joiner pw2\n"
                                   "use-belote2\n"
                                   "join hoster\n"
                                   "expect-seat 2 hoster\n"
                                   "play-belote 2 2\n"
                                   "expect-chat Guest1 : recorded\n"
                                   "quit\n");
    Peer& eye = Start("eye", "guest\n"
                             "use-belote2\n"
                             "watch hoster\n"
                             "play-belote 2 1\n"
                             "chat recorded\n"
                             "quit\n");
    ASSERT_TRUE(Passes(host));
    ASSERT_TRUE(Passes(joiner));
    ASSERT_TRUE(Passes(eye));
    const std::vector<std::string> seen = host.Records();
    ASSERT_EQ(seen.size(), 2u) << host.out.constData();
    for (const std::string& deal : seen) EXPECT_EQ(deal.find(" 0 score"), std::string::npos) << deal;
    EXPECT_EQ(joiner.Records(), seen);
    EXPECT_EQ(eye.Records(), seen);
}

} // namespace
