// A watcher who came while the host of a two-seat table still chose its seats heard seat 2 as the
// computer's: at the start the host sends him its table again, and he shows the person's name as
// the host does.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "games/domino/Domino.h"
#include "games/santase/Santase.h"
#include "games/tabla/Tabla.h"
#include "online/Dlg432Players.h"
#include "tests/games/GameWireFixture.h"
#include "tests/support/ServerRelay.h"

namespace {

class EarlyWatcher : public GameWire<CGameEntry> {};

TEST_F(EarlyWatcher, HearsThePersonsNameAtTheStart) {
    struct Case {
        const char* id;
        std::function<std::unique_ptr<CGameEntry>()> make;
        const char* request; // the watcher's request as the host hears it
        const char* state;   // the host's table for watcher 4
        const char* opening; // what the host sends after its start (the view's table opening)
    };
    // The view's table making gives a backgammon table its fresh board first.
    const auto made = [this](const Case& c) {
        ASSERT_NO_FATAL_FAILURE(Open(c.id, c.make()));
        if (std::string(c.id) == "Tabla") game->NewGame();
        game->m_SoundOn = 0;
        game->m_Online = true;
        game->m_Name[1] = "host";
        game->m_Name[2] = "Computer2";
    };
    const std::vector<Case> cases = {
        {"Santase", [] { return std::make_unique<CSantase>(); }, "$|i|4|", "$|o|4|", "dh"},
        {"Tabla", [] { return std::make_unique<CTabla>(0); }, "$|d|4|", "$|d|4|", "f"},
        {"Domino2", [] { return std::make_unique<CDomino2Players>(0); }, "$|i|4|", "$|o|4|", "hd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ASSERT_NO_FATAL_FAILURE(made(c));
        view->m_Dlg432Players->m_bOpen = true;
        Feed(std::string(c.request) + c.request);
        view->m_Dlg432Players->m_bOpen = false;
        ASSERT_EQ(WithPrefix(link.sent, c.state).size(), 2u) << "served while the seats are chosen";
        game->m_Name[2] = "joiner";
        game->SetSeatPerson(2, true);
        link.sent.clear();
        game->StartOnline(true);
        for (const char* o = c.opening; *o; ++o) {
            if (*o == 'd') game->SendDealMessages();
            if (*o == 'h') game->SendHands();
            if (*o == 'f') game->SendFirstPlayer();
        }
        const std::vector<std::string> sent = WithPrefix(link.sent, "$|");
        const std::vector<std::string> states = WithPrefix(link.sent, c.state);
        ASSERT_EQ(states.size(), 1u) << "once for each watcher";
        EXPECT_NE(states[0].find("host?joiner?"), std::string::npos) << states[0];

        ASSERT_NO_FATAL_FAILURE(made(c));
        game->m_Watching = true;
        game->StartOnline(false);
        // The host's state, then its opening, as the server passes them on to him.
        ASSERT_FALSE(serverrelay::Relayed(c.id, states[0], 1, 2, true).empty());
        std::size_t reports = 0;
        for (const std::string& m : sent) {
            Feed(serverrelay::Relayed(c.id, m, 1, 2, true));
            reports += Reports();
        }
        for (int k = 0; k < 400; ++k) game->GameFlowStep();
        EXPECT_EQ(game->m_Name[2], "joiner");
        EXPECT_EQ(reports, 0u) << "the opening builds on the state";
    }
}

} // namespace
