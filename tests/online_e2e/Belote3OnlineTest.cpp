// Three-player Belote across the real server: a host, a player, the host's computer at the third
// seat and a watcher, each person its own client process, see the same table and, once the game
// is played through, the same deals.
#include <QString>

#include "online_e2e/RoadFixture.h"

namespace {

using road::OnlineRoad;
using road::Peer;

const road::RoadGame kBelote3{"belote3", "B3", "belote"};

using Belote3Road = OnlineRoad;

TEST_F(Belote3Road, ThreePlayerSeatNamesReachThePlayerAndTheWatcherTakesTheTableFromTheHost) {
    Peer& host = Start("host", "register hoster pw1 host@mail.com\n"
                               "login hoster pw1\n"
                               "use-belote3\n"
                               "create B3\n"
                               "seat-when-asked joiner\n"
                               "expect-seat 2 joiner\n"
                               "expect-seat 3 Computer3\n"
                               "expect-watchers\n"
                               "expect-chat Guest1 : seen\n"
                               "quit\n");
    Peer& joiner = Start("joiner", "register joiner pw2 join@mail.com\n"
                                   "login joiner pw2\n"
                                   "use-belote3\n"
                                   "join hoster\n"
                                   // The host's seats after the joiner's, in the joiner's numbering.
                                   "expect-seat 2 Computer2\n"
                                   "expect-seat 3 hoster\n"
                                   "expect-chat Guest1 : seen\n"
                                   "quit\n");
    ASSERT_TRUE(WaitForLine(host, "ok expect-seat 2 joiner"));
    Peer& eye = Start("eye", "guest\n"
                             "use-belote3\n"
                             "watch hoster\n"
                             // The table state: the host's table as the host sees it.
                             "expect-seat 1 hoster\n"
                             "expect-seat 2 joiner\n"
                             "expect-seat 3 Computer3\n"
                             "chat seen\n"
                             "quit\n");
    EXPECT_TRUE(Passes(eye));
    EXPECT_TRUE(Passes(joiner));
    EXPECT_TRUE(Passes(host));
}

TEST_F(Belote3Road, ThreePlayerHostPlayerAndWatcherAgreeOnEveryBidTrickAndScore) {
    stepMs = 120000;
    peerMs = 200000;
    // Two deals: the host deals the second only once the player has said he is ready.
    TableRun run;
    ASSERT_TRUE(PlayTable(kBelote3, 2, run));
    const std::vector<std::string>& seen = run.seen;
    ASSERT_EQ(seen.size(), 2u) << run.host->out.constData();
    for (const std::string& deal : seen) EXPECT_EQ(deal.find(" 0 score"), std::string::npos) << deal;
}

} // namespace
