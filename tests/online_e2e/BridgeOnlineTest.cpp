// Bridge across the real server: a host, a player at seat 2, the host's computers at seats 3 and
// 4 and a watcher, each person its own client process, play a deal through and agree on its
// dealer, every call, the contract, every card and every trick.
#include <QRegularExpression>
#include <QString>

#include "online_e2e/RoadFixture.h"

namespace {

using road::OnlineRoad;

using BridgeRoad = OnlineRoad;

const road::RoadGame kRubber{"bridge", "Br1", "bridge"};

TEST_F(BridgeRoad, HostPlayerAndWatcherAgreeOnEveryCallAndCardOfADeal) {
    stepMs = 120000;
    peerMs = 150000;
    TableRun run;
    ASSERT_TRUE(PlayTable(kRubber, 1, run));
    ASSERT_EQ(run.seen.size(), 1u) << run.host->out.constData();
    // A played deal: a contract with its declarer and dummy, 13 tricks and 52 cards.
    const QRegularExpression shape(
        "^record 1 dealer [1-4] calls( [1-4]:\\d+)+ contract [1-7][1-5]( XX?)? by ([1-4]) "
        "dummy ([1-4]) tricks( [1-4]){13} cards( [1-4]:\\d+){52}$");
    const QRegularExpressionMatch m = shape.match(QString::fromStdString(run.seen[0]));
    ASSERT_TRUE(m.hasMatch()) << run.seen[0];
    EXPECT_EQ((m.captured(3).toInt() + 1) % 4 + 1, m.captured(4).toInt())
        << "the dummy is the declarer's partner";
}

} // namespace
