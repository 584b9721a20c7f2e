// Whole seeded local Monopoly games on the turn step: the computer seats as they stand, seat 1
// played by a script through its prompts, its throws and the computer's money rules. After every
// action the seats' cash and the bank's book add up to what the game began with, every balance is
// what its money text shows, and every square's owner, marks, rents and buildings hold; the game
// ends with one seat left and the player's no retires it.
#include <gtest/gtest.h>

#include <string>

#include "MonopolyFixture.h"
#include "app/Random.h"

namespace {
using monopoly::Money;
using monotest::ExpectBoardHolds;
using monotest::MonopolyTable;
using monotest::Units;

// Seat 1's move: a prompt answered, or its turn played; else the turn step's tick.
void MfgAct(MonopolyTable& t) {
    CMonopoly& g = *t;
    const monopoly::Prompt p = g.m_Prompt;
    // A trade offer waits for seat 1's own turn.
    if (!p.Empty() && (!p.IsOffer() || g.m_SeatOnTurn == 1)) {
        int button = p.Buttons() == 1 ? 1 : 2;
        if (p.code == 102 || p.code == 1702 || p.code == 1802) button = 1;
        if (p.code == 10002) button = g.m_fMoney[1] > Units(800) ? 1 : 2;
        g.AnswerPrompt(button);
        return;
    }
    if (g.m_SeatOnTurn == 1 && g.m_nJailTurns[1] == 0 && g.m_nMissTurns[1] == 0) {
        if (g.m_fMoney[1] < Money{}) {
            g.ComputerRaiseMoney(1);
            g.LocalBankruptcyTest();
        } else {
            g.LocalThrow();
        }
        return;
    }
    g.BiddingStep();
}

struct MfgResult {
    bool ended = false;
    int actions = 0;
    int outSeats = 0;
};

MfgResult MfgPlay(unsigned seed, int limit) {
    rnd::Seed(seed);
    MonopolyTable t(0);
    t.answerYes = false;
    const Money total = t.Total();
    MfgResult r;
    for (; r.actions < limit && !t->m_bRetired; ++r.actions) {
        MfgAct(t);
        if (t->m_bRetired) break;
        EXPECT_EQ(t.Total(), total) << "action " << r.actions;
        ExpectBoardHolds(*t, "seed " + std::to_string(seed) + " action " + std::to_string(r.actions));
        if (::testing::Test::HasFailure()) break;
    }
    r.ended = t->m_bRetired;
    for (int s = 1; s <= 4; ++s)
        r.outSeats += t->m_bInGame[static_cast<std::size_t>(s)] ? 0 : 1;
    if (r.ended) {
        EXPECT_EQ(t.host.selections, 1);
        EXPECT_FALSE(t.boxes.empty());
        EXPECT_EQ(t.boxes.back().rfind("YESNO:", 0), 0u) << t.boxes.back();
    }
    return r;
}

TEST(MonopolyFullGame, SeededGamesKeepTheMoneyAndTheBoardAndEnd) {
    for (unsigned seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        const MfgResult r = MfgPlay(seed, 200000);
        EXPECT_TRUE(r.ended) << "after " << r.actions << " actions, " << r.outSeats << " seats out";
        if (::testing::Test::HasFailure()) break;
    }
}

} // namespace
