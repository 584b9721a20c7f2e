// A watcher of a backgammon table who right-clicks the computer's name leaves to take its seat, and
// the view keeps the name of the player he watched in seat 1; a click beside the name does neither.
#include <gtest/gtest.h>

#include "games/tabla/Tabla.h"
#include "platform/testkit/TestKit.h"
#include "tests/games/FakeGameHost.h"

namespace {

TEST(SeatTakeover, AWatchersRightClickOnTheComputersNameLeavesAndKeepsSeatOnesName) {
    testkit::ResetAll();
    FakeGameHost host("Tabla");
    CTabla t(0);
    t.SetView(&host);
    t.m_Online = t.m_Watching = true;
    t.m_Name[1] = "Ann";
    t.m_Name[2] = "Computer2";
    const CPoint name = t.m_NamePos[2];
    t.OnRButtonDown(&host, CPoint(name.x - 5, name.y + 5));
    EXPECT_EQ(host.leaves, 0);
    EXPECT_EQ(host.takeoverName, "");
    t.OnRButtonDown(&host, CPoint(name.x + 3, name.y + 5));
    EXPECT_EQ(host.leaves, 1);
    EXPECT_EQ(host.takeoverName, "Ann");
    // A person in seat 2 is no seat to take.
    t.m_Name[2] = "Bob";
    t.OnRButtonDown(&host, CPoint(name.x + 3, name.y + 5));
    EXPECT_EQ(host.leaves, 1);
}

} // namespace
