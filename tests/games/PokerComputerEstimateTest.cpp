// What a computer seat's decision estimates from the table: the pre-flop win fraction of its cards,
// the unseen-card list of the later streets (the stake class's shortening, the folded seats' cards),
// whether its final hand is the table's best, and a whole decision on dealt cards.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "PokerComputerFixture.h"
#include "app/Random.h"
#include "games/poker/PokerEquityLiteral.h"
#include "games/poker/PokerEval.h"
#include "tests/support/Index.h"

namespace {

using namespace pokertest;
using poker::PokerTableState;

int Code(int k) {
    return ((k - 1) / 13 + 1) * 100 + (k - 1) % 13 + 2;
}

// A Hold'em table of n seats, every seat in the hand, the deck shuffled from `seed`.
PokerTableState Dealt(int n, int phase, float bb, unsigned seed) {
    PokerTableState t;
    t.gameId = "Poker";
    t.phase = phase;
    t.seatCount = n;
    t.bigBlind = bb;
    t.smallBlind = bb / 2;
    std::vector<int> deck(52);
    std::iota(deck.begin(), deck.end(), 1);
    rnd::Seed(seed);
    rnd::Shuffle(deck.begin(), deck.end());
    for (int slot = 1; slot <= 52; ++slot)
        t.cards[U(slot)] = Code(deck[U(slot - 1)]);
    for (int s = 1; s <= n; ++s) {
        t.stack[U(s)] = 150 * bb;
        t.inHand[U(s)] = 1;
        t.canAct[U(s)] = 1;
        t.seatState[U(s)] = 3;
        t.handCards[U(s)][1] = t.cards[U(2 * s - 1)];
        t.handCards[U(s)][2] = t.cards[U(2 * s)];
        for (int i = 0; i < 5; ++i)
            t.handCards[U(s)][U(3 + i)] = t.cards[U(2 * n + 1 + i)];
    }
    return t;
}

// The unseen cards, gathered slot by slot from what the seat may not count on.
std::vector<int> Unseen(const PokerTableState& t, int seat, int dealt, int lastSlot) {
    std::set<int> out;
    for (int s = 1; s <= t.seatCount; ++s)
        if (s == seat || !t.inHand[U(s)]) out.insert({2 * s - 1, 2 * s});
    for (int i = 0; i < dealt; ++i)
        out.insert(2 * t.seatCount + 1 + i);
    std::vector<int> list;
    for (int slot = 1; slot <= lastSlot; ++slot)
        if (!out.count(slot)) list.push_back(t.cards[U(slot)]);
    return list;
}

poker::PokerHand Own(const PokerTableState& t, int seat, int dealt) {
    poker::PokerHand h{};
    h[1] = t.cards[U(2 * seat - 1)];
    h[2] = t.cards[U(2 * seat)];
    for (int i = 0; i < dealt; ++i)
        h[U(3 + i)] = t.cards[U(2 * t.seatCount + 1 + i)];
    return h;
}

double Fraction(int w, int ti, int l) {
    return static_cast<double>(w) / (w + ti + l);
}

TEST(PokerComputerEstimate, RiverCountsEveryPairOfTheUnseenCards) {
    // Big blind 0.01: stake class 0, the list runs over every slot; seat 3 folded.
    PokerTableState t = Dealt(4, 8, 0.01f, 11);
    t.inHand[3] = 0;
    const std::vector<int> list = Unseen(t, 2, 5, 52);
    EXPECT_EQ(list.size(), 52u - 2 - 2 - 5);
    int w = 0, ti = 0, l = 0;
    poker::literal::HoldemRiverEquity(list.data(), static_cast<int>(list.size()), Own(t, 2, 5), w, ti, l);
    EXPECT_DOUBLE_EQ(poker::EstimateSeat(t, 2).value, Fraction(w, ti, l));
}

TEST(PokerComputerEstimate, StakeClassShortensTheList) {
    // Big blind 1000: stake class 27, slots 26 to 52 stay out; a folded seat's cards too.
    PokerTableState t = Dealt(3, 4, 1000, 5);
    t.inHand[1] = 0;
    const std::vector<int> list = Unseen(t, 3, 3, 25);
    EXPECT_EQ(list.size(), 25u - 2 - 2 - 3);
    int w = 0, ti = 0, l = 0;
    poker::literal::HoldemFlopEquity(list.data(), static_cast<int>(list.size()), Own(t, 3, 3), w, ti, l);
    EXPECT_DOUBLE_EQ(poker::EstimateSeat(t, 3).value, Fraction(w, ti, l));
    // Big blind 100: stake class 14, fewer slots out than the 18 of a big blind of 10.
    t.bigBlind = 100;
    t.phase = 6;
    const std::vector<int> turnList = Unseen(t, 3, 4, 38);
    w = ti = l = 0;
    poker::literal::HoldemTurnEquity(turnList.data(), static_cast<int>(turnList.size()), Own(t, 3, 4), w, ti,
                                     l);
    EXPECT_DOUBLE_EQ(poker::EstimateSeat(t, 3).value, Fraction(w, ti, l));
}

TEST(PokerComputerEstimate, PreflopReadsTheWinTable) {
    PokerTableState t = Dealt(2, 2, 1, 1);
    t.cards[1] = 114; // ace of clubs
    t.cards[2] = 213; // king of diamonds
    EXPECT_DOUBLE_EQ(poker::EstimateSeat(t, 1).value, 0.6477);
    t.cards[2] = 113;
    EXPECT_DOUBLE_EQ(poker::EstimateSeat(t, 1).value, 0.6650);
    // Either order of the hole cards finds the same entry, suited or not.
    struct Hole {
        int first, second;
        double want;
    };
    for (const Hole& h :
         {Hole{110, 213, 0.5946}, Hole{213, 110, 0.5946}, Hole{110, 113, 0.6150}, Hole{113, 110, 0.6150},
          Hole{311, 412, 0.5793}, Hole{412, 311, 0.5793}, Hole{411, 412, 0.6004}, Hole{210, 312, 0.5712}}) {
        t.cards[1] = h.first;
        t.cards[2] = h.second;
        SCOPED_TRACE(std::to_string(h.first) + " " + std::to_string(h.second));
        EXPECT_DOUBLE_EQ(poker::EstimateSeat(t, 1).value, h.want);
    }
}

// Whether no seat other than `seat` among those dealt cards (and not `skipped`) holds a better final hand.
bool NoneBetter(const PokerTableState& t, int seat, int skipped) {
    poker::PokerHand own{};
    poker::BestHand("Poker", t.handCards[U(seat)], own);
    for (int s = 1; s <= t.seatCount; ++s) {
        if (s == seat || s == skipped) continue;
        poker::PokerHand other{};
        poker::BestHand("Poker", t.handCards[U(s)], other);
        if (poker::CompareHands(other, own) == 1) return false;
    }
    return true;
}

TEST(PokerComputerEstimate, BestHandAtTheTableCountsFoldedSeats) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
        PokerTableState t = Dealt(3, 8, 1, seed);
        SCOPED_TRACE("seed " + std::to_string(seed));
        for (int s = 1; s <= 3; ++s)
            EXPECT_EQ(poker::EstimateSeat(t, s).holdsBestHand, NoneBetter(t, s, 0));
        // A folded seat's cards still count against the others.
        t.inHand[3] = 0;
        for (int s = 1; s <= 2; ++s)
            EXPECT_EQ(poker::EstimateSeat(t, s).holdsBestHand, NoneBetter(t, s, 0));
        // A seat dealt no cards (it sat out) beats nobody.
        t.handCards[3] = {};
        for (int s = 1; s <= 2; ++s)
            EXPECT_EQ(poker::EstimateSeat(t, s).holdsBestHand, NoneBetter(t, s, 3));
    }
}

TEST(PokerComputerEstimate, EveryComputerTurnActsOnDealtTables) {
    // Seeded deals at 2 to 10 seats on each street, both variants, with and without a bet to
    // call: the decision always returns one action, and one seed gives the same action.
    for (const char* game : {"Poker", "PokerOmaha"}) {
        for (int n = 2; n <= 10; n += 4) {
            for (int phase : {2, 4, 6, 8}) {
                for (float toCall : {0.0f, 3.0f, 40.0f}) {
                    PokerTableState t = Dealt(n, phase, 1, static_cast<unsigned>(n * 10 + phase));
                    t.gameId = game;
                    t.omahaDeckTrim = 2;
                    t.roundBet[1] = toCall;
                    t.betToMatch = toCall;
                    t.pot = 10;
                    rnd::Seed(99);
                    const poker::PokerDecision d = poker::ComputerTurn(t, 2);
                    rnd::Seed(99);
                    const poker::PokerDecision again = poker::ComputerTurn(t, 2);
                    SCOPED_TRACE(std::string(game) + " seats " + std::to_string(n) + " phase " +
                                 std::to_string(phase) + " to call " + std::to_string(toCall));
                    EXPECT_NE(d.action, PokerAction::None);
                    EXPECT_EQ(d.action, again.action);
                    EXPECT_EQ(d.amount, again.amount);
                    if (toCall == 0) {
                        EXPECT_NE(d.action, PokerAction::Call);
                    }
                    if (toCall > 0) {
                        EXPECT_NE(d.action, PokerAction::Check);
                    }
                }
            }
        }
    }
}

} // namespace

TEST(PokerComputerEstimate, OmahaReadsTheEstimatorOfItsStreet) {
    // The same engine state gives the same trim: the seat's estimate is the estimator of the phase
    // over the table's cards, seat states and in-hand flags.
    for (int phase : {2, 4, 6, 8}) {
        PokerTableState t = Dealt(4, phase, 1, static_cast<unsigned>(phase));
        t.gameId = "PokerOmaha";
        t.omahaDeckTrim = 3;
        t.inHand[4] = 0;
        poker::OmahaTable o;
        o.cards = t.cards;
        o.seatCount = 4;
        o.seatState = t.seatState;
        for (int s = 1; s <= 4; ++s)
            o.inHand[U(s)] = t.inHand[U(s)] != 0;
        o.phase = phase;
        o.deckTrim = 3;
        rnd::Seed(40 + static_cast<unsigned>(phase));
        const double want = phase == 2   ? poker::OmahaPreflopStrength(o, 2)
                            : phase == 4 ? poker::OmahaFlopEquity(o, 2)
                            : phase == 6 ? poker::OmahaTurnEquity(o, 2)
                                         : poker::OmahaRiverEquity(o, 2);
        rnd::Seed(40 + static_cast<unsigned>(phase));
        SCOPED_TRACE("phase " + std::to_string(phase));
        EXPECT_GT(want, 0.0);
        EXPECT_DOUBLE_EQ(poker::EstimateSeat(t, 2).value, want);
    }
}
