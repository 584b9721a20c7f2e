// The frame of the Hold'em decision (stake class, aggression, big pots, the short-stack gate, the
// draws in their order), the fallback that always acts, and the Omaha dispatch.
#include <gtest/gtest.h>

#include "PokerComputerFixture.h"

namespace {

using namespace pokertest;
using poker::ActionRecord;
using poker::PokerTableState;
using poker::SeatEstimate;

// A Hold'em table of `n` seats, every seat in the hand with 150 big blinds; seat 2 decides.
PokerTableState Table(int n, int phase) {
    PokerTableState t;
    t.gameId = "Poker";
    t.phase = phase;
    t.seatCount = n;
    t.bigBlind = kBB;
    t.smallBlind = kBB / 2;
    for (int s = 1; s <= n; ++s) {
        t.stack[static_cast<std::size_t>(s)] = 150 * kBB;
        t.inHand[static_cast<std::size_t>(s)] = 1;
        t.canAct[static_cast<std::size_t>(s)] = 1;
        t.seatState[static_cast<std::size_t>(s)] = 3;
    }
    return t;
}

void Bets(PokerTableState& t, std::initializer_list<float> bigBlinds) {
    std::size_t s = 1;
    float high = 0;
    for (float b : bigBlinds) {
        t.roundBet[s++] = b * kBB;
        high = std::max(high, b * kBB);
    }
    t.betToMatch = high;
}

TEST(PokerComputerFrame, StakeClassByBigBlind) {
    const std::pair<float, int> cases[] = {{0.01f, 0}, {0.02f, 3}, {0.05f, 3}, {0.1f, 7},
                                           {1, 12},    {5, 12},    {10, 18},   {99, 18},
                                           {100, 14},  {999, 14},  {1000, 27}, {5000, 27}};
    for (const auto& [bb, cls] : cases)
        EXPECT_EQ(poker::StakeClass(bb), cls) << bb;
}

TEST(PokerComputerFrame, AggressionLevelDecaysPerRecord) {
    struct Case {
        const char* rule;
        std::vector<ActionRecord> records;
        int street, level;
    };
    const Case cases[] = {
        {"pre-flop raise of 60 small blinds: 3 less 2 on the flop", {{15, 60}}, 2, 1},
        {"the same raise on the turn is gone", {{15, 60}}, 3, 0},
        {"pre-flop bet of 20 small blinds: 2 less 2 on the flop", {{14, 20}}, 2, 0},
        {"a later flop call decays the raise again", {{15, 60}, {23, 4}}, 2, 0},
        {"pre-flop raise judged pre-flop", {{15, 60}}, 1, 3},
        {"a flop bet above 20 small blinds on the flop", {{24, 21}}, 2, 2},
        {"a flop all in above 100 small blinds", {{26, 101}}, 2, 3},
        {"a flop raise judged on the turn loses one", {{25, 101}}, 3, 2},
        {"a turn bet above 20", {{34, 21}}, 3, 2},
        {"a river bet needs more than 30 for 2", {{44, 30}}, 4, 1},
        {"a river bet above 150", {{44, 151}}, 4, 3},
        {"calls and checks are not aggressive", {{13, 90}, {22, 0}}, 2, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(poker::AggressionLevel(c.records, c.street), c.level) << c.rule;
}

TEST(PokerComputerFrame, BigPotFactorsByStake) {
    const std::pair<float, double> cases[] = {{0.02f, 0.1}, {0.1f, 0.2}, {1, 0.4},
                                              {10, 0.6},    {100, 0.8},  {200, 1.0}};
    for (const auto& [bb, scale] : cases) {
        std::vector<int> draws;
        for (int s = 0; s < poker::kSeatSlots; ++s)
            draws.push_back(s * 9 + 100); // % 100: s * 9
        ScriptedRand rand(draws);
        std::array<double, poker::kSeatSlots> f{};
        poker::RollBigPotFactors(bb, f, rand);
        EXPECT_EQ(rand.draws, poker::kSeatSlots);
        for (int s = 0; s < poker::kSeatSlots; ++s)
            EXPECT_DOUBLE_EQ(f[static_cast<std::size_t>(s)], s * 9 * 0.01 * scale) << bb << " seat " << s;
    }
}

TEST(PokerComputerFrame, BigPotNeedsFactorAndSize) {
    EXPECT_FALSE(poker::IsBigPot(100000, 1, 0.0));
    EXPECT_FALSE(poker::IsBigPot(41.4f * 200, 200, 0.99));
    EXPECT_TRUE(poker::IsBigPot(41.5f * 200, 200, 0.99));
    EXPECT_FALSE(poker::IsBigPot(41 * 2, 2, 1.0)); // exactly 1 is not above 1
}

TEST(PokerComputerFrame, SureWinChanceByStreet) {
    const std::tuple<int, int, bool> cases[] = {{1, 61, false}, {1, 62, true}, {2, 66, false}, {2, 67, true},
                                                {3, 61, false}, {3, 62, true}, {4, 56, false}, {4, 57, true}};
    for (const auto& [street, pct, want] : cases)
        EXPECT_EQ(poker::IsSureWinChance(street, pct), want);
}

TEST(PokerComputerFrame, SureWinAndSureLose) {
    struct Case {
        const char* rule;
        double win;
        int street;
        Want want;
    };
    const Case wins[] = {
        {"pre-flop above 0.7 raises r%20+10", 0.71, 1, Raise(20, 10)},
        {"pre-flop 0.7 raises r%8+5", 0.7, 1, Raise(8, 5)},
        {"pre-flop above 0.45 raises r%5+2", 0.46, 1, Raise(5, 2)},
        {"pre-flop 0.45 calls", 0.45, 1, Call()},
        {"flop 0.75 raises r%8+5", 0.75, 2, Raise(8, 5)},
        {"river above 0.8 raises r%20+10", 0.81, 4, Raise(20, 10)},
        {"turn 0.5 calls", 0.5, 3, Call()},
    };
    for (const Case& c : wins)
        ExpectDecision(
            c.rule, [&](poker::RandSource& r) { return poker::PlaySureWin(c.win, c.street, kBB, r); }, {},
            c.want, kBB);
    ExpectDecision(
        "facing 3 big blinds folds",
        [](poker::RandSource& r) { return poker::PlaySureLose(3 * kBB, kBB, r); }, {}, Fold(), kBB);
    ExpectDecision(
        "facing exactly 2 folds on an odd draw",
        [](poker::RandSource& r) { return poker::PlaySureLose(2 * kBB, kBB, r); }, {7}, Fold(), kBB);
    ExpectDecision(
        "facing exactly 2 calls on an even draw",
        [](poker::RandSource& r) { return poker::PlaySureLose(2 * kBB, kBB, r); }, {8}, Call(), kBB);
    ExpectDecision(
        "facing 1 big blind calls", [](poker::RandSource& r) { return poker::PlaySureLose(1 * kBB, kBB, r); },
        {}, Call(), kBB);
}

TEST(PokerComputerFrame, BigPotBranchComesFirstWhenFacing) {
    PokerTableState t = Table(3, 4);
    Bets(t, {6, 0, 6});
    t.pot = 120 * kBB;
    t.bigPotFactor[2] = 0.99; // 40 + 6 big blinds over 41 x 0.99
    const auto decide = [&](bool best, double win) {
        return [&t, best, win](poker::RandSource& r) { return poker::HoldemDecision(t, 2, {win, best}, r); };
    };
    ExpectDecision("best hand and 75 % on the flop raises r%8+5", decide(true, 0.75), {}, Raise(8, 5), kBB);
    ExpectDecision("best hand but 66 % on the flop is not sure: 6 BB to call folds", decide(true, 0.66), {},
                   Fold(), kBB);
    ExpectDecision("no best hand folds facing 6 BB", decide(false, 0.95), {}, Fold(), kBB);
    t.bigPotFactor[2] = 0.5;
    ExpectDecision("a smaller factor runs the tree (roll 99 in band 0.9 tier 1 calls)", decide(true, 0.95),
                   {99}, Call(), kBB);
}

TEST(PokerComputerFrame, ShortStackGoesAllIn) {
    PokerTableState t = Table(4, 2);
    Bets(t, {0.5f, 1, 0, 0});
    t.stack[2] = 4 * kBB + 0.0005f;
    ExpectDecision(
        "4 big blinds and a little go all in",
        [&](poker::RandSource& r) {
            return poker::HoldemDecision(t, 2, {0.2, false}, r);
        },
        {}, AllIn(), kBB);
    t.stack[2] = 4 * kBB + 0.01f;
    ExpectDecision(
        "just above the line runs the tree (band below 0.35, level, r 2 checks)",
        [&](poker::RandSource& r) {
            return poker::HoldemDecision(t, 2, {0.2, false}, r);
        },
        {2}, Check(), kBB);
    // A pot of 800 chips over 4 seats: potShareWhole 200; (200 + 2, the own bet) / 6 = 33 chips.
    t.pot = 800;
    t.stack[2] = 33;
    ExpectDecision(
        "a stack of a sixth of the pot share goes all in",
        [&](poker::RandSource& r) {
            return poker::HoldemDecision(t, 2, {0.2, false}, r);
        },
        {}, AllIn(), kBB);
}

TEST(PokerComputerFrame, LaterStreetsDrawTheRollThenReadTheTable) {
    // Flop, band 0.5, facing 4 BB into a pot share of 10 BB: B/2 is 5 BB, tier 3.
    PokerTableState t = Table(3, 4);
    Bets(t, {4, 0, 4});
    t.pot = 30 * kBB;
    const auto decide = [&t](poker::RandSource& r) { return poker::HoldemDecision(t, 2, {0.55, false}, r); };
    ExpectDecision("roll 20 raises r%4+1", decide, {20}, Raise(4, 1), kBB);
    t.canAct[1] = 0; // seat 1 is all in: it does not count as matched
    ExpectDecision("roll 30 with two unmatched seats goes on to fold", decide, {30}, Fold(), kBB);
    t.canAct[1] = 1;
    ExpectDecision("roll 30 calls once every other live seat has matched", decide, {30}, Call(), kBB);
    // The opponents' aggression: seat 1 raised 101 small blinds on the flop.
    PokerTableState u = Table(3, 6);
    Bets(u, {0, 0, 0});
    u.pot = 30 * kBB;
    u.actionHistory[1] = {{25, 101}};
    const auto turn = [&u](poker::RandSource& r) { return poker::HoldemDecision(u, 2, {0.72, false}, r); };
    // Turn band 0.7, level: opponentAggression 2 (3 less 1) uses the row 8, 16, 25, 40.
    ExpectDecision("turn level with an aggressive opponent: roll 9 bets r%10+10", turn, {9}, Bet(10, 10),
                   kBB);
    u.inHand[1] = 0;
    ExpectDecision("a folded seat's aggression does not count: roll 9 bets r%20+20", turn, {9}, Bet(20, 20),
                   kBB);
}

TEST(PokerComputerFrame, FallbackAlwaysActs) {
    PokerTableState t = Table(3, 4);
    t.roundBet[2] = 1.0f;
    t.roundBet[3] = 1.0001f;
    t.betToMatch = t.roundBet[3];
    ASSERT_EQ(t.roundBet[3] - 0.0001f, t.roundBet[2]); // neither level nor facing for the trees
    ExpectDecision(
        "flop: the roll is drawn, no row acts, the seat calls",
        [&](poker::RandSource& r) {
            return poker::DecideTurn(t, 2, {0.95, false}, r);
        },
        {0}, Call(), kBB);
    t.phase = 2;
    ExpectDecision(
        "pre-flop: no draw, the seat calls",
        [&](poker::RandSource& r) {
            return poker::DecideTurn(t, 2, {0.95, false}, r);
        },
        {}, Call(), kBB);
    t.betToMatch = t.roundBet[2];
    EXPECT_EQ(poker::Fallback(t, 2).action, PokerAction::Check);
    // River, band 0.3, opponentAggression 3, toCall beyond its tiers: the tree chooses nothing.
    PokerTableState u = Table(3, 8);
    Bets(u, {0, 0, 10});
    u.actionHistory[1] = {{44, 200}};
    ExpectDecision(
        "river weak cell without a fold: the fallback calls",
        [&](poker::RandSource& r) {
            return poker::DecideTurn(u, 2, {0.35, false}, r);
        },
        {50}, Call(), kBB);
}

TEST(PokerComputerFrame, OmahaRunsOneDecisionByPhase) {
    PokerTableState t = Table(3, 2);
    t.gameId = "PokerOmaha";
    Bets(t, {0.5f, 1, 1});
    // Pre-flop, strength 9 (band 5), level, r 1 raises 5 to 9 BB: one roll and one size.
    ExpectDecision(
        "phase 2 runs the pre-flop decision",
        [&](poker::RandSource& r) {
            return poker::DecideTurn(t, 2, {9, false}, r);
        },
        {1}, RaiseAB(5, 9), kBB);
    t.phase = 4;
    Bets(t, {0, 0, 0});
    // Flop, win fraction 0.99 (E about 0.95, band 1), nobody bet, r 12: bet 7 to 21 BB.
    ExpectDecision(
        "phase 4 runs the later decision",
        [&](poker::RandSource& r) {
            return poker::DecideTurn(t, 2, {0.99, false}, r);
        },
        {12}, BetAB(7, 21), kBB);
    t.gameId = "Poker";
    t.phase = 3;
    ExpectDecision(
        "a phase without betting falls back",
        [&](poker::RandSource& r) {
            return poker::DecideTurn(t, 2, {0.99, false}, r);
        },
        {}, Check(), kBB);
}

} // namespace
