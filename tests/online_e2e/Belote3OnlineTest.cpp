// Three-player Belote across the real server: a host, a player, the host's computer at the third
// seat and a watcher, each person its own client process, see the same table and, once the game
// is played through, the same deals.
#include <QString>

#include "online_e2e/RoadFixture.h"

namespace {

using road::OnlineRoad;
using road::Peer;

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
    Peer& host = Start("host", "register hoster pw1 host@mail.com\n"
                               "login hoster pw1\n"
                               "use-belote3\n"
                               "create B3\n"
                               "expect-watchers\n"
                               "seat-when-asked joiner\n"
                               "play-belote 2 1\n"
                               "expect-chat Guest1 : recorded\n"
                               "quit\n");
    Peer& joiner = Start("joiner", "register joiner pw2 join@mail.com\n"
                                   "login joiner pw2\n"
                                   "use-belote3\n"
                                   "join hoster\n"
                                   "play-belote 2 2\n"
                                   "expect-chat Guest1 : recorded\n"
                                   "quit\n");
    Peer& eye = Start("eye", "guest\n"
                             "use-belote3\n"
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
