// Whole deals with the computer on every seat: the auction and the play checked against an
// independent reading of the rules, deal by deal.
#include <random>
#include <set>

#include "BridgeFixture.h"

namespace {

// A local Fisher-Yates over the raw engine output, so a seed keeps its deal here whatever the
// program's own shuffle becomes.
std::vector<int> SeededDeck(std::uint32_t seed) {
    std::vector<int> deck;
    for (int s = 1; s <= 4; ++s)
        for (int r = 2; r <= 14; ++r)
            deck.push_back(s * 100 + r);
    std::mt19937 rng(seed);
    for (size_t i = deck.size() - 1; i > 0; --i) {
        const size_t j = rng() % (i + 1);
        std::swap(deck[i], deck[j]);
    }
    return deck;
}

struct DealTally {
    int passedOut = 0, played = 0, suit = 0, noTrump = 0, doubled = 0;
};

void PlayOneDeal(std::uint32_t seed, DealTally& tally) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    TestBridge b;
    const std::vector<int> deck = SeededDeck(seed);
    b.SetHands(deck.data());
    const int dealer = static_cast<int>(seed % 4) + 1;
    b.NewAuction(dealer);
    b.m_phase = 2;
    b.m_spectator = 1; // the test adapter lets the computer call for seat 1 too

    int guard = 0;
    while (!b.AuctionOver() && guard++ < BridgeEngine::kMaxCalls) {
        const int seat = b.m_biddingSeat;
        const int before = b.m_bidCount;
        b.ComputerBid(seat);
        ASSERT_EQ(b.m_bidCount, before + 1);
        b.InferHandFromBids(bridge::PrevSeat(b.m_biddingSeat));
    }
    ASSERT_TRUE(b.AuctionOver());
    // The auction read again: turn order, rising bids, the contract, the doubling and the declarer.
    int top = 0, level = 0, strain = 0, bidder = 0, dbl = 0, rdbl = 0, passes = 0;
    for (int i = 0; i < b.m_bidCount; ++i) {
        const int e = b.m_bidHistory[i];
        ASSERT_EQ(e / 1000, (dealer - 1 + i) % 4 + 1);
        const int code = e % 1000;
        if (code == 0) {
            ++passes;
        } else if (code == 100) {
            ASSERT_GT(bidder, 0);
            ASSERT_FALSE(bridge::SameSide(e / 1000, bidder));
            dbl = 1;
            rdbl = 0;
            passes = 0;
        } else if (code == 200) {
            ASSERT_EQ(dbl, 1);
            ASSERT_TRUE(bridge::SameSide(e / 1000, bidder));
            dbl = 0;
            rdbl = 1;
            passes = 0;
        } else {
            ASSERT_GT(code, top);
            ASSERT_TRUE(code / 10 >= 1 && code / 10 <= 7 && code % 10 >= 1 && code % 10 <= 5);
            top = code;
            level = code / 10;
            strain = code % 10;
            bidder = e / 1000;
            dbl = rdbl = passes = 0;
        }
    }
    EXPECT_EQ(b.m_passCount, passes);
    if (top == 0) {
        EXPECT_EQ(b.m_bidCount, 4);
        ++tally.passedOut;
        return;
    }
    EXPECT_EQ(passes, 3);
    EXPECT_EQ(b.m_contractLevel, level);
    EXPECT_EQ(b.m_strain, strain);
    EXPECT_EQ(b.m_contractBidder, bidder);
    EXPECT_EQ(b.m_doubled, dbl);
    EXPECT_EQ(b.m_redoubled, rdbl);
    int declarer = 0;
    for (int i = 0; i < b.m_bidCount && !declarer; ++i) {
        const int e = b.m_bidHistory[i];
        if (e % 100 != 0 && e % 10 == strain && bridge::SameSide(e / 1000, bidder))
            declarer = e / 1000;
    }
    EXPECT_EQ(b.m_declarer, declarer);
    ++tally.played;
    tally.suit += strain <= 4;
    tally.noTrump += strain == 5;
    tally.doubled += dbl + rdbl;

    b.StartPlay();
    EXPECT_EQ(b.m_seatOnTurn, bridge::NextSeat(declarer));
    std::multiset<int> seen;
    int won[3]{};
    for (int trick = 1; trick <= 13; ++trick) {
        const int leader = b.m_seatOnTurn;
        int cards[5]{};
        for (int k = 0; k < 4; ++k) {
            const int seat = b.m_seatOnTurn;
            ASSERT_EQ(seat, (leader - 1 + k) % 4 + 1);
            std::vector<int> held;
            for (int slot = (seat - 1) * 13 + 1; slot <= seat * 13; ++slot)
                if (b.m_hand[slot])
                    held.push_back(b.m_hand[slot]);
            ASSERT_EQ(static_cast<int>(held.size()), 14 - trick);
            b.ComputerPlayCard(seat);
            const int card = b.Played(seat);
            ASSERT_NE(std::find(held.begin(), held.end(), card), held.end()) << "a card the seat did not hold";
            if (k > 0) {
                const int led = cards[leader] / 100;
                const bool canFollow = std::any_of(held.begin(), held.end(), [&](int c) { return c / 100 == led; });
                if (canFollow) {
                    ASSERT_EQ(card / 100, led) << "a revoke";
                }
            }
            cards[seat] = card;
            seen.insert(card);
        }
        // The winner read again: the highest trump, else the highest card of the led suit.
        int w = leader;
        for (int s = 1; s <= 4; ++s) {
            const int c = cards[s], best = cards[w];
            const bool beats = (c / 100 == best / 100 && c > best) || (c / 100 == 5 && best / 100 != 5);
            if (beats)
                w = s;
        }
        ASSERT_EQ(b.m_tricksPlayed, trick);
        ASSERT_EQ(b.m_trickWinnerSide[trick], bridge::SideOf(w));
        ASSERT_EQ(b.m_seatOnTurn, w);
        ++won[bridge::SideOf(w)];
        b.ClearTrick();
    }
    EXPECT_EQ(won[1] + won[2], 13);
    EXPECT_EQ(b.WonBy(1), won[1]);
    EXPECT_EQ(seen.size(), 52u);
    EXPECT_EQ(std::set<int>(seen.begin(), seen.end()).size(), 52u);
    for (int slot = 1; slot <= 52; ++slot)
        EXPECT_EQ(b.m_hand[slot], 0);
    EXPECT_TRUE(b.reports.empty()) << b.reports.front();
}

TEST(BridgeDeal, TwoHundredSeededDealsKeepEveryRule) {
    DealTally tally;
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        PlayOneDeal(seed, tally);
        if (HasFatalFailure())
            return;
    }
    // The auctions reach both kinds of contract; only a few deals are passed out.
    EXPECT_GT(tally.suit, 20);
    EXPECT_GT(tally.noTrump, 20);
    EXPECT_LT(tally.passedOut, 100);
}

TEST(BridgeDeal, TheDealIsSortedPerSeatAndKept) {
    TestBridge b;
    const std::vector<int> deck = SeededDeck(7);
    b.SetHands(deck.data());
    for (int seat = 1; seat <= 4; ++seat)
        for (int slot = (seat - 1) * 13 + 1; slot < seat * 13; ++slot)
            EXPECT_LT(b.m_hand[slot], b.m_hand[slot + 1]);
    for (int slot = 1; slot <= 52; ++slot)
        EXPECT_EQ(b.m_dealRecord[slot], b.m_hand[slot]);
}

} // namespace
