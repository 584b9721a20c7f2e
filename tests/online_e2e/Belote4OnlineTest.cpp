// Four-player Belote across the real server: a host, a player and a watcher, each its own client
// process, see the same table and, once the game is played through, the same deal.
#include <QFile>
#include <QString>

#include "online_e2e/RoadFixture.h"

namespace {

using road::OnlineRoad;
using road::Peer;

const road::RoadGame kBelote4{"belote", "B4", "belote"};

TEST_F(OnlineRoad, TheSeatNamesReachThePlayerAndTheWatcherTakesTheTableFromTheHost) {
    Peer& host = Start("host", "register hoster pw1 host@mail.com\n"
                               "login hoster pw1\n"
                               "use-belote\n"
                               "create B4\n"
                               "seat-when-asked joiner\n"
                               "expect-seat 2 joiner\n"
                               "expect-watchers\n"
                               "expect-chat Guest1 : seen\n"
                               "quit\n");
    Peer& joiner = Start("joiner", "register joiner pw2 join@mail.com\n"
                                   "login joiner pw2\n"
                                   "use-belote\n"
                                   "join hoster\n"
                                   // The host's seats after the joiner's, in the joiner's numbering;
                                   // a computer takes the number of the seat it has here.
                                   "expect-seat 2 Computer2\n"
                                   "expect-seat 3 Computer3\n"
                                   "expect-seat 4 hoster\n"
                                   "expect-chat Guest1 : seen\n"
                                   "quit\n");
    ASSERT_TRUE(WaitForLine(host, "ok expect-seat 2 joiner"));
    Peer& eye = Start("eye", "guest\n"
                             "use-belote\n"
                             "watch hoster\n"
                             // The joining state: the host's table as the host sees it.
                             "expect-seat 1 hoster\n"
                             "expect-seat 2 joiner\n"
                             "expect-seat 4 Computer4\n"
                             "chat seen\n"
                             "quit\n");
    EXPECT_TRUE(Passes(eye));
    EXPECT_TRUE(Passes(joiner));
    EXPECT_TRUE(Passes(host));
}

// Needs the deal, the bidding, the play and the computer players of the four-player game.
TEST_F(OnlineRoad, HostPlayerAndWatcherAgreeOnEveryBidTrickAndScoreOfADeal) {
    stepMs = 90000;
    peerMs = 150000;
    // The watcher is at the table before it starts, so that it sees the first deal whole; the players
    // stay until it has: a host who left would hand the table on.
    TableRun run;
    ASSERT_TRUE(PlayTable(kBelote4, 1, run));
    const std::vector<std::string>& seen = run.seen;
    ASSERT_EQ(seen.size(), 1u) << run.host->out.constData();
    EXPECT_EQ(seen[0].find("contract 0"), std::string::npos) << seen[0];
    EXPECT_EQ(seen[0].find(" 0 score"), std::string::npos) << "a trick without its winner: " << seen[0];
}

// A seated player sends, in the turns of the seats after his, bids, cards, Belotes and
// announcements, and the host's own letters; a second person joins the running table and plays
// the second deal. The host, that person, the watcher and the hostile player himself agree on both
// deals.
TEST_F(OnlineRoad, AHostilePlayersMovesForOtherSeatsAndOutOfTurnChangeNothing) {
    stepMs = 120000;
    peerMs = 180000;
    Peer& host = Start("host", "register hoster pw1 host@mail.com\n"
                               "login hoster pw1\n"
                               "use-belote\n"
                               "create B4\n"
                               "expect-watchers\n"
                               "seat-when-asked joiner\n"
                               "play-belote 2 1\n"
                               "expect-chat Guest1 : recorded\n"
                               "quit\n");
    Peer& hostile = Start("joiner", "register joiner pw2 join@mail.com\n"
                                    "login joiner pw2\n"
                                    "use-belote-hostile\n"
                                    "join hoster\n"
                                    "play-belote 2 2\n"
                                    "expect-chat Guest1 : recorded\n"
                                    "quit\n");
    Peer& eye = Start("eye", "guest\n"
                             "use-belote\n"
                             "watch hoster\n"
                             "play-belote 2 1\n"
                             "chat recorded\n"
                             "quit\n");
    ASSERT_TRUE(WaitForLine(hostile, "# hostile moves in the turn of seat 3"));
    // During the first deal: the host's first computer seat, 3, from the second deal on.
    Peer& late = Start("late", "register late pw3 late@mail.com\n"
                               "login late pw3\n"
                               "use-belote\n"
                               "join hoster\n"
                               "play-belote 2 3\n"
                               "expect-chat Guest1 : recorded\n"
                               "quit\n");
    ASSERT_TRUE(Passes(host));
    ASSERT_TRUE(Passes(hostile));
    ASSERT_TRUE(Passes(eye));
    ASSERT_TRUE(Passes(late));
    const std::vector<std::string> seen = host.Records();
    ASSERT_EQ(seen.size(), 2u) << host.out.constData();
    EXPECT_EQ(eye.Records(), seen);
    EXPECT_EQ(hostile.Records(), seen);
    ASSERT_EQ(late.Records().size(), 2u);
    EXPECT_EQ(late.Records()[1], seen[1]);
    for (const std::string& deal : seen)
        EXPECT_EQ(deal.find(" 0 score"), std::string::npos) << deal;
    // Moves were sent in both deals, in the turns of a person and of a computer.
    EXPECT_GE(hostile.Lines("# hostile moves").size(), 8u);
    QFile log(dir.filePath("server.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("of joiner dropped: only the host sends it"));
}

// What the host's log says of its clock of a person's seat.
bool HostLogged(const QString& path, const char* text) {
    QFile log(path);
    return log.open(QIODevice::ReadOnly) && log.readAll().contains(text);
}

// A player whose program freezes at his first turn with the connection open: the host's clock of
// his seat runs out, the host passes or plays for him through the server's order twice, takes the
// seat at the third time-out, and its computer plays the deal out; the watcher agrees with the host.
TEST_F(OnlineRoad, AFrozenPlayersSeatRunsOutOnTheHostsClockAndItsComputerPlaysTheDealOut) {
    stepMs = 90000;
    peerMs = 150000;
    Peer& host = Start("host", "register hoster pw1 host@mail.com\n"
                               "login hoster pw1\n"
                               "use-belote-quick\n"
                               "create B4\n"
                               "expect-watchers\n"
                               "seat-when-asked joiner\n"
                               "play-belote 1 1\n"
                               "expect-chat Guest1 : recorded\n"
                               "quit\n");
    Peer& frozen = Start("joiner", "register joiner pw2 join@mail.com\n"
                                   "login joiner pw2\n"
                                   "use-belote-frozen\n"
                                   "join hoster\n"
                                   "play-belote 1 2\n"
                                   "expect-lobby\n"
                                   "quit\n");
    Peer& eye = Start("eye", "guest\n"
                             "use-belote\n"
                             "watch hoster\n"
                             "play-belote 1 1\n"
                             "chat recorded\n"
                             "quit\n");
    ASSERT_TRUE(Passes(frozen));
    ASSERT_TRUE(Passes(eye));
    ASSERT_TRUE(Passes(host));
    EXPECT_TRUE(frozen.Printed("# frozen at the own first turn")) << frozen.out.constData();
    const QString log = dir.filePath("host.log");
    for (const char* line : {"the time of seat 2 ran out (1)", "the time of seat 2 ran out (2)",
                             "seat 2 taken from its person at the last time-out"})
        EXPECT_TRUE(HostLogged(log, line)) << line << "\n" << Tail(log);
    // Each time-out move came where the seat's turn stood: nobody refused one.
    for (const char* side : {"host.log", "eye.log"})
        for (const char* refused : {"time-out bid", "time-out card"})
            EXPECT_FALSE(HostLogged(dir.filePath(side), refused)) << side << "\n" << Tail(dir.filePath(side));
    const std::vector<std::string> seen = host.Records();
    ASSERT_EQ(seen.size(), 1u) << host.out.constData();
    EXPECT_EQ(eye.Records(), seen);
}

// A player whose score line and ready after the first deal never leave: the host's next deal waits
// for him on its clock, whose third expiry takes his seat; its computer plays the second deal.
TEST_F(OnlineRoad, APlayersReadyThatNeverComesRunsOutOnTheHostsClockAndTheNextDealIsPlayed) {
    stepMs = 120000;
    peerMs = 180000;
    Peer& host = Start("host", "register hoster pw1 host@mail.com\n"
                               "login hoster pw1\n"
                               "use-belote-quick\n"
                               "create B4\n"
                               "expect-watchers\n"
                               "seat-when-asked joiner\n"
                               "play-belote 2 1\n"
                               "expect-chat Guest1 : recorded\n"
                               "quit\n");
    Peer& unready = Start("joiner", "register joiner pw2 join@mail.com\n"
                                    "login joiner pw2\n"
                                    "use-belote-unready\n"
                                    "join hoster\n"
                                    "play-belote 1 2\n"
                                    "expect-lobby\n"
                                    "quit\n");
    Peer& eye = Start("eye", "guest\n"
                             "use-belote\n"
                             "watch hoster\n"
                             "play-belote 2 1\n"
                             "chat recorded\n"
                             "quit\n");
    ASSERT_TRUE(Passes(unready));
    ASSERT_TRUE(Passes(eye));
    ASSERT_TRUE(Passes(host));
    const QString log = dir.filePath("host.log");
    for (const char* line : {"the ready of seat 2 is late (1)", "the ready of seat 2 is late (2)",
                             "seat 2 taken from its person at the last time-out"})
        EXPECT_TRUE(HostLogged(log, line)) << line << "\n" << Tail(log);
    const std::vector<std::string> seen = host.Records();
    ASSERT_EQ(seen.size(), 2u) << host.out.constData();
    EXPECT_EQ(eye.Records(), seen);
    ASSERT_EQ(unready.Records().size(), 1u) << unready.out.constData();
    EXPECT_EQ(unready.Records()[0], seen[0]);
}

// A player whose card (not the first the rules allow) reaches the server only after the host's
// time-out card for his seat: his program takes the host's card in place of its own, keeps his
// seat and plays the deal on as the table does; host, player and watcher agree on it.
TEST_F(OnlineRoad, APlayersLateCardThatCrossesTheHostsTimeOutCardGivesWayToItOnHisOwnScreen) {
    stepMs = 90000;
    peerMs = 150000;
    Peer& host = Start("host", "register hoster pw1 host@mail.com\n"
                               "login hoster pw1\n"
                               "use-belote-quick\n"
                               "create B4\n"
                               "expect-watchers\n"
                               "seat-when-asked joiner\n"
                               "play-belote 1 1\n"
                               "expect-chat Guest1 : recorded\n"
                               "quit\n");
    Peer& late = Start("joiner", "register joiner pw2 join@mail.com\n"
                                 "login joiner pw2\n"
                                 "use-belote-late-card\n"
                                 "join hoster\n"
                                 "play-belote 1 2\n"
                                 "expect-chat Guest1 : recorded\n"
                                 "quit\n");
    Peer& eye = Start("eye", "guest\n"
                             "use-belote\n"
                             "watch hoster\n"
                             "play-belote 1 1\n"
                             "chat recorded\n"
                             "quit\n");
    ASSERT_TRUE(Passes(late));
    ASSERT_TRUE(Passes(eye));
    ASSERT_TRUE(Passes(host));
    EXPECT_TRUE(late.Printed("# let the own card go after the host's time-out card")) << late.out.constData();
    EXPECT_TRUE(late.Printed("# the own card is back in the hand")) << late.out.constData();
    const QString log = dir.filePath("host.log");
    EXPECT_TRUE(HostLogged(log, "the time of seat 2 ran out (1)")) << Tail(log);
    EXPECT_FALSE(HostLogged(log, "seat 2 taken from its person")) << "he kept his seat";
    const std::vector<std::string> seen = host.Records();
    ASSERT_EQ(seen.size(), 1u) << host.out.constData();
    EXPECT_EQ(eye.Records(), seen);
    EXPECT_EQ(late.Records(), seen);
}

} // namespace
