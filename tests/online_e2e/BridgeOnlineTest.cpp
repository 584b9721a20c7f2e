// Bridge across the real server: a host, a player at seat 2, the host's computers at seats 3 and
// 4 and a watcher, each person its own client process, play three deals through and agree on each
// deal's dealer, every call, the contract, every card, every trick and the running score; a
// watcher who comes during the play takes the table from the host and sees the rest of the deal
// as the players do; a person who asks for a seat during the match takes a computer's seat at
// a deal's end with the score so far, and so does a player who left and joins again; a player's
// late call and card that cross the host's time-out moves give way to them everywhere; a player who
// speaks for every other seat, and a host who moves for a person, change no deal.
#include <QFile>
#include <QRegularExpression>
#include <QString>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "online_e2e/RoadFixture.h"

namespace {

using road::OnlineRoad;
using road::Peer;

const road::RoadGame kRubber{"bridge", "Br1", "bridge"};
const road::RoadGame kDuplicate{"bridge2", "Br2", "bridge"};

class BridgeRoad : public OnlineRoad {
protected:
    // Host, player and watcher play the table's first three deals and agree on each of them, its
    // running score included: deals dealt round the table, each played out (a contract, its
    // declarer and dummy, 13 tricks and 52 cards) or passed out.
    void AgreeOnDeals(const road::RoadGame& game) {
        constexpr int kDeals = 3;
        stepMs = 120000;
        peerMs = 150000;
        pace = 10; // three deals in the time of one
        TableRun run;
        ASSERT_TRUE(PlayTable(game, kDeals, run));
        ASSERT_EQ(run.seen.size(), std::size_t{kDeals}) << run.host->out.constData();
        const QString score = " score (?<t1>\\d+) : (?<t2>\\d+) (vulnerable|imps) (?<n>-?\\d+)$";
        const QRegularExpression playedShape(
            "^record \\d dealer (?<dealer>[1-4]) calls( [1-4]:\\d+)+ contract "
            "[1-7][1-5]( XX?)? by (?<by>[1-4]) dummy (?<dummy>[1-4]) tricks( "
            "[1-4]){13} cards( [1-4]:\\d+){52}" +
            score);
        const QRegularExpression passed(
            "^record \\d dealer (?<dealer>[1-4]) calls( [1-4]:0){4} contract pass "
            "tricks cards" +
            score);
        int dealer = 0, played = 0;
        for (const std::string& record : run.seen) {
            SCOPED_TRACE(record);
            QRegularExpressionMatch m = playedShape.match(QString::fromStdString(record));
            if (m.hasMatch()) {
                ++played;
                EXPECT_EQ((m.captured("by").toInt() + 1) % 4 + 1, m.captured("dummy").toInt())
                    << "the dummy is the declarer's partner";
            } else {
                m = passed.match(QString::fromStdString(record));
                ASSERT_TRUE(m.hasMatch());
            }
            if (dealer != 0) {
                EXPECT_EQ(m.captured("dealer").toInt(), dealer % 4 + 1) << "the deal goes round";
            }
            dealer = m.captured("dealer").toInt();
            const int n = m.captured("n").toInt();
            if (game.code == kDuplicate.code) {
                // One side at most is ahead, by the IMPs so far.
                EXPECT_TRUE(m.captured("t1") == "0" || m.captured("t2") == "0");
                EXPECT_LE(std::abs(n), 24);
            } else {
                EXPECT_GE(n, 0);
                EXPECT_LE(n, 3);
            }
        }
        EXPECT_GT(played, 0) << "the deals were played, not only passed out";
    }
    void SpeakForEveryOtherSeat(const road::RoadGame& game);
};

TEST_F(BridgeRoad, HostPlayerAndWatcherAgreeOnEveryCallCardAndScoreOfThreeRubberDeals) {
    AgreeOnDeals(kRubber);
}

TEST_F(BridgeRoad, HostPlayerAndWatcherAgreeOnEveryCallCardAndScoreOfThreeDuplicateDeals) {
    AgreeOnDeals(kDuplicate);
}

TEST_F(BridgeRoad, AWatcherWhoComesDuringThePlayFollowsTheDealToItsEnd) {
    stepMs = 120000;
    peerMs = 150000;
    Peer& host = Start("host", "register hoster pw1 host@mail.com\n"
                               "login hoster pw1\n"
                               "use-bridge\n"
                               "create Br1\n"
                               "seat-when-asked joiner\n"
                               "play-bridge 1 1\n"
                               "expect-chat Guest1 : recorded\n"
                               "quit\n");
    Peer& joiner = Start("joiner", "register joiner pw2 join@mail.com\n"
                                   "login joiner pw2\n"
                                   "use-bridge\n"
                                   "join hoster\n"
                                   // The host's seats after the joiner's, in the joiner's numbering;
                                   // a computer takes the number of the seat it has here.
                                   "expect-seat 2 Computer2\n"
                                   "expect-seat 3 Computer3\n"
                                   "expect-seat 4 hoster\n"
                                   "play-bridge 1 2\n"
                                   "expect-chat Guest1 : recorded\n"
                                   "quit\n");
    ASSERT_TRUE(WaitForLine(host, "# trick 1"));
    Peer& eye = Start("eye", "guest\n"
                             "use-bridge\n"
                             "watch hoster\n"
                             // The table as the host sees it.
                             "expect-seat 1 hoster\n"
                             "expect-seat 2 joiner\n"
                             "expect-seat 4 Computer4\n"
                             "play-bridge 1 1\n"
                             "chat recorded\n"
                             "quit\n");
    ASSERT_TRUE(Passes(host));
    ASSERT_TRUE(Passes(joiner));
    ASSERT_TRUE(Passes(eye));
    ASSERT_EQ(host.Records().size(), 1u);
    EXPECT_EQ(joiner.Records(), host.Records());
    ASSERT_EQ(eye.Records().size(), 1u);
    // The auction and the contract came whole with the table state; the tricks and the cards from
    // then on are the end of the host's.
    const QRegularExpression parts("^record 1( joined)? (dealer .* contract .*) tricks(.*) cards(.*)$");
    const QRegularExpressionMatch h = parts.match(QString::fromStdString(host.Records()[0]));
    const QRegularExpressionMatch e = parts.match(QString::fromStdString(eye.Records()[0]));
    ASSERT_TRUE(h.hasMatch() && e.hasMatch()) << host.Records()[0] << "\n" << eye.Records()[0];
    EXPECT_EQ(e.captured(1), " joined") << eye.Records()[0];
    EXPECT_EQ(e.captured(2), h.captured(2));
    EXPECT_TRUE(h.captured(3).endsWith(e.captured(3)))
        << h.captured(3).toStdString() << " / " << e.captured(3).toStdString();
    EXPECT_TRUE(h.captured(4).endsWith(e.captured(4)))
        << h.captured(4).toStdString() << " / " << e.captured(4).toStdString();
    EXPECT_LT(e.captured(4).size(), h.captured(4).size());
}

// Mid-match: the player at seat 2 leaves at his first card and joins again, and a person asks for
// the computer's seat 3 during the first deal played. Each sits at a deal's end and has the deal and
// the host's running score from his first deal there (the first deal's score included), then
// leaves after it, and the host's computer plays on.
TEST_F(BridgeRoad, APersonWhoJoinsTheRunningMatchTakesAComputersSeatWithTheScoreSoFar) {
    stepMs = 120000;
    peerMs = 150000;
    pace = 10;
    Peer& host = Start("host", "register hoster pw1 host@mail.com\n"
                               "login hoster pw1\n"
                               "use-bridge\n"
                               "create Br1\n"
                               "seat-when-asked joiner\n"
                               "play-bridge 3 1\n"
                               "expect-chat late : recorded\n"
                               "quit\n");
    Peer& joiner = Start("joiner", "register joiner pw2 join@mail.com\n"
                                   "login joiner pw2\n"
                                   "use-bridge\n"
                                   "join hoster\n"
                                   "end-mid-turn\n"
                                   "play-bridge 1 2\n"
                                   "leave\n"
                                   "join hoster\n"
                                   "play-bridge 1 2\n"
                                   "leave\n"
                                   "quit\n");
    ASSERT_TRUE(WaitForLine(host, "# trick 1"));
    // During the first deal played: the host's first computer seat, 3, from a later deal on.
    Peer& late = Start("late", "register late pw3 late@mail.com\n"
                               "login late pw3\n"
                               "use-bridge\n"
                               "join hoster\n"
                               "play-bridge 1 3\n"
                               "chat recorded\n"
                               "leave\n"
                               "quit\n");
    ASSERT_TRUE(Passes(host));
    ASSERT_TRUE(Passes(joiner));
    ASSERT_TRUE(Passes(late));
    EXPECT_TRUE(joiner.Printed("# stopped in the middle of his own turn"));
    const std::vector<std::string> atHost = host.Records();
    ASSERT_EQ(atHost.size(), 3u);
    ASSERT_EQ(joiner.Records().size(), 1u);
    ASSERT_EQ(late.Records().size(), 1u);
    EXPECT_EQ(atHost[0].find(" score 0 : 0 "), std::string::npos) << "the first deal scored";
    // A later deal as everybody saw it, and its running score, the first deal's included.
    EXPECT_NE(road::LaterDealOf(atHost, joiner.Records()[0]), 0u) << joiner.Records()[0] << "\n" << host.out.constData();
    EXPECT_NE(road::LaterDealOf(atHost, late.Records()[0]), 0u) << late.Records()[0] << "\n" << host.out.constData();
}

// A player's first call, a bid, and his first card with another allowed beside it, the last one,
// each reach the server only after the host's time-out move for his seat (a Pass, the first card
// allowed): everybody, his own program too, takes the host's move and refuses his; he plays on at
// his seat, and his deals are the host's and the watcher's.
TEST_F(BridgeRoad, APlayersLateCallAndCardThatCrossTheHostsTimeOutMovesGiveWayToThemEverywhere) {
    stepMs = 120000;
    peerMs = 150000;
    pace = 10;
    TableRun run;
    ASSERT_TRUE(PlayQuickTable(kRubber, "bridge-late", 2, run));
    const Peer &host = *run.host, &joiner = *run.joiner, &eye = *run.eye;
    for (const char* line : {"# holding the own call", "# holding the own card"})
        EXPECT_TRUE(joiner.Printed(line)) << line << "\n" << joiner.out.constData();
    EXPECT_EQ(joiner.Lines("# let the own move go after the host's time-out move").size(), 2u) << joiner.out.constData();
    for (const char* what : {"# fault: own call ", "# fault: own card "}) {
        bool refused = false;
        for (const std::string& l : joiner.Lines(what))
            refused = refused || l.find("refused: the host's time-out move came first") != std::string::npos;
        EXPECT_TRUE(refused) << what << "\n" << joiner.out.constData();
    }
    const QByteArray logged = HostLog();
    EXPECT_TRUE(logged.contains("the time of seat 2 ran out (1): the host plays for it")) << Tail(dir.filePath("host.log"));
    EXPECT_TRUE(logged.contains("ran out (1): the host plays for it")) << Tail(dir.filePath("host.log"));
    EXPECT_FALSE(logged.contains("taken from its person")) << Tail(dir.filePath("host.log"));
    ASSERT_EQ(host.Records().size(), 2u) << host.out.constData();
    EXPECT_EQ(joiner.Records(), host.Records());
    EXPECT_EQ(eye.Records(), host.Records());
}

// A host that calls and plays for the person on turn, his own seat or his dummy, twice each time,
// with a card he may play but does not: the player and the watcher take none of it, and the three
// agree on every deal (the host's own never took its extra messages).
TEST_F(BridgeRoad, AHostWhoMovesForAPersonChangesNoDeal) {
    stepMs = 120000;
    peerMs = 150000;
    pace = 10;
    Peer& host = Start("host", "register hoster pw1 host@mail.com\n"
                               "login hoster pw1\n"
                               "use-bridge-hostile\n"
                               "create Br1\n"
                               "expect-watchers\n"
                               "seat-when-asked joiner\n"
                               "play-bridge 2 1\n"
                               "expect-chat Guest1 : recorded\n"
                               "quit\n");
    Peer& joiner = Start("joiner", "register joiner pw2 join@mail.com\n"
                                   "login joiner pw2\n"
                                   "use-bridge\n"
                                   "join hoster\n"
                                   "play-bridge 2 2\n"
                                   "expect-chat Guest1 : recorded\n"
                                   "quit\n");
    Peer& eye = Start("eye", "guest\n"
                             "use-bridge\n"
                             "watch hoster\n"
                             "play-bridge 2 1\n"
                             "chat recorded\n"
                             "quit\n");
    for (Peer* p : {&host, &joiner, &eye})
        ASSERT_TRUE(Passes(*p));
    ASSERT_EQ(host.Records().size(), 2u);
    EXPECT_EQ(joiner.Records(), host.Records());
    EXPECT_EQ(eye.Records(), host.Records());
    EXPECT_FALSE(host.Lines("# spoke for persons").empty());
    for (Peer* p : {&joiner, &eye})
        EXPECT_FALSE(p->Lines("# fault: received card").empty()) << p->name;
    QFile log(dir.filePath("server.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("a move for a seat that is not the sender's"));
}

// The player at seat 2 calls for every other seat, calls and plays out of turn, plays the others'
// cards and cards he may not play, each twice, all through three deals; a person who takes the
// computer's seat 3 from the second deal hears them too. Host, both players and the watcher agree
// on every deal, the hostile player's own (which never took his extra messages) included: nothing
// of them was taken anywhere.
TEST_F(BridgeRoad, APlayerWhoSpeaksForEveryOtherSeatChangesNoRubberDeal) {
    SpeakForEveryOtherSeat(kRubber);
}

TEST_F(BridgeRoad, APlayerWhoSpeaksForEveryOtherSeatChangesNoDuplicateDeal) {
    SpeakForEveryOtherSeat(kDuplicate);
}

void BridgeRoad::SpeakForEveryOtherSeat(const road::RoadGame& game) {
    // The scripts below for this game: its use step (GAME) and its tables' code (CODE).
    const auto StartPeer = [this, &game](const std::string& name, std::string script) -> Peer& {
        for (const auto& [word, value] :
             {std::pair<std::string, std::string>{"GAME", game.use}, {"CODE", game.code}})
            for (std::size_t at; (at = script.find(word)) != std::string::npos;)
                script.replace(at, word.size(), value);
        return OnlineRoad::Start(name, script);
    };
    stepMs = 120000;
    peerMs = 150000;
    pace = 10;
    Peer& host = StartPeer("host", "register hoster pw1 host@mail.com\n"
                                   "login hoster pw1\n"
                                   "use-GAME\n"
                                   "create CODE\n"
                                   "expect-watchers\n"
                                   "seat-when-asked joiner\n"
                                   "play-bridge 3 1\n"
                                   "expect-chat Guest1 : recorded\n"
                                   "quit\n");
    Peer& joiner = StartPeer("joiner", "register joiner pw2 join@mail.com\n"
                                       "login joiner pw2\n"
                                       "use-GAME-hostile\n"
                                       "join hoster\n"
                                       "play-bridge 3 2\n"
                                       "expect-chat Guest1 : recorded\n"
                                       "quit\n");
    Peer& eye = StartPeer("eye", "guest\n"
                                 "use-GAME\n"
                                 "watch hoster\n"
                                 "play-bridge 3 1\n"
                                 "chat recorded\n"
                                 "quit\n");
    ASSERT_TRUE(WaitForLine(host, "# trick 1"));
    Peer& late = StartPeer("late", "register late pw3 late@mail.com\n"
                                   "login late pw3\n"
                                   "use-GAME\n"
                                   "join hoster\n"
                                   "play-bridge 2 3\n"
                                   "expect-chat Guest1 : recorded\n"
                                   "quit\n");
    for (Peer* p : {&host, &joiner, &eye, &late})
        ASSERT_TRUE(Passes(*p));
    ASSERT_EQ(host.Records().size(), 3u);
    EXPECT_EQ(joiner.Records(), host.Records());
    EXPECT_EQ(eye.Records(), host.Records());
    ASSERT_EQ(late.Records().size(), 2u);
    for (std::size_t k = 0; k < 2; ++k)
        EXPECT_EQ(late.Records()[k].substr(9), host.Records()[k + 1].substr(9));
    // The messages went out, and every receiver turned away what reached it.
    EXPECT_FALSE(joiner.Lines("# spoke for others").empty());
    for (Peer* p : {&host, &eye, &late})
        EXPECT_FALSE(p->Lines("# fault: received c").empty()) << p->name;
    for (const char* what : {"cannot play it", " out of turn"})
        EXPECT_TRUE(host.out.contains(what) && eye.out.contains(what)) << what;
    QFile log(dir.filePath("server.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("a move for a seat that is not the sender's"));
}

// A player whose program freezes at his first own call or card with its connection open: the
// host's clock of his seat runs out, its time-out moves go through the server's order, the third
// time-out takes his seat and the host's computer plays on; the watcher sees the deal as the host.
TEST_F(BridgeRoad, AFrozenPlayersTurnRunsOutOnTheHostsClockAndTheComputerPlaysHisSeatOn) {
    stepMs = 120000;
    peerMs = 150000;
    pace = 10;
    TableRun run;
    ASSERT_TRUE(PlayQuickTable(kRubber, "bridge-frozen", 1, run, "expect-lobby\n"));
    const Peer &host = *run.host, &joiner = *run.joiner, &eye = *run.eye;
    EXPECT_TRUE(joiner.Printed("# frozen at the own turn")) << joiner.out.constData();
    const QByteArray logged = HostLog();
    EXPECT_TRUE(logged.contains("the time of seat 2 ran out (1)")) << Tail(dir.filePath("host.log"));
    EXPECT_TRUE(logged.contains("seat 2 taken from its person at the last time-out")) << Tail(dir.filePath("host.log"));
    ASSERT_EQ(host.Records().size(), 1u) << host.out.constData();
    EXPECT_EQ(eye.Records(), host.Records());
}

} // namespace
