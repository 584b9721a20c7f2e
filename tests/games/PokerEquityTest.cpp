// The computer player's win chances: the pre-flop table, the Hold'em deal judge with its own
// classifier and tie-breaks, the enumerations' counts on small lists, the Omaha quick score, lists
// and estimators, and the fast forms against the literal ones on random situations.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

#include "PokerCards.h"
#include "app/Random.h"
#include "games/poker/PokerEquityLiteral.h"
#include "games/poker/PokerEval.h"

namespace pokerequity {

using namespace poker;
using pokertest::Card;
using pokertest::Cards;
using pokertest::Hand;

TEST(PokerPreflopTable, HandsFindTheirRows) {
    PreflopWinTables tables;
    FillPreflopTables(tables);
    struct Row {
        const char* hole;
        double win;
    };
    const Row rows[] = {
        {"Tc Kd", 0.5946}, {"Kd Tc", 0.5946}, {"Th Kh", 0.6150}, {"Jc Qd", 0.5793},
        {"Js Qs", 0.6004}, {"Tc Qd", 0.5712}, {"Ac Ad", 0.8504}, {"2c 2h", 0.4949},
        {"As Ks", 0.6650}, {"Ac Kd", 0.6477}, {"7c 2d", 0.3305}, {"3h 2d", 0.2961},
    };
    for (const Row& row : rows) {
        const auto cards = Cards(row.hole);
        EXPECT_DOUBLE_EQ(PreflopWinChance(tables, cards[0], cards[1]), row.win) << row.hole;
    }
    EXPECT_EQ(tables.offsuit[0].rank1, 2);
    EXPECT_EQ(tables.offsuit[0].rank2, 3);
    EXPECT_EQ(tables.suited[77].rank1, 13);
    EXPECT_EQ(tables.suited[77].rank2, 14);
    EXPECT_EQ(tables.pairs[12].rank1, 14);
    EXPECT_EQ(PreflopWinChance(tables, 0, Card("Ah")), 0);
}

// One deal of the Hold'em enumeration: the seat's seven against the opponent's seven.
TEST(PokerHoldemJudge, CategoriesAndTieBreaksOfTheEnumeration) {
    struct Row {
        const char* own;
        const char* opp;
        int expected;
        const char* why;
    };
    const Row rows[] = {
        {"Ac Ad 2h 7s 9d Jc 4h", "Kc Kd 2h 7s 9d Jc 4h", 1, "aces over kings: the first pair from the top"},
        {"Ac 2d 3h 4s 5d Jc 9h", "Ah 2s 3h 4s 5d Jc 9h", 0, "two wheels tie"},
        {"6c 7d 8h 9s Td 2c 2h", "6h 7s 8h 9s Td 3c 3d", 0, "equal straights tie whatever the pairs"},
        {"Ac 3d Ad Kh Qs 9c 7h", "Ad Kh Qs 9c 7h Ah 2d", 1,
         "the seven cards decide: the three beats nothing"},
        {"Ac 3d Ad Kh Qs 9c 7h", "Ad Kh Qs 9c 7h Ah 3s", 0, "the same ranks tie"},
        {"Kc Kd 5h 5s 9d 9c 2h", "Kh Ks 5c 5d 9h 9s 3h", -1,
         "three pairs: the scan stops at 3, past the own two"},
        {"2c 2d 5h 5s 9d Jc Ah", "5c 5d 2h 2s 9d Jc Kh", 1, "two pair: the kicker step finds the ace"},
        {"Qc Qd Qh 5s 9d Jc 2h", "Qc Qd Qh 5s 9d Tc 3h", 1, "trips: the presence of the jack"},
        {"Kc Kd Kh 5s 5d 9c 2h", "Kc Kd Kh 4s 4d 9c 2h", 1, "full house: trips, then the pairs"},
        {"Kc Kd Kh 5s 5d 5c 2h", "Kc Kd Kh 4s 4d 4c 2h", 1, "two trips: the lower trips break the tie"},
        {"Ah Kh 2h 7h 9h 3c 4d", "Ah Qh 2h 7h 9h 3c 4d", 1, "flushes from the top card down"},
        {"7c 7d 7h 7s 2d 3c 4h", "7c 7d 7h 7s Kd 3c 4h", -1, "equal quads: the first card the other lacks"},
        {"Ac Kc Qc Jc Tc 2d 3h", "9c Kc Qc Jc Tc 2d 3h", 1, "straight flushes by their low card"},
        // The opponent's straight-flush windows read positions: a wheel in hearts whose ace sorts
        // before an off-suit ace has 0 in the last position and stays a flush.
        {"9c 9d 9h 9s 2d 3c 4c", "2h 3h 4h 5h Qc Ah As", 1, "wheel flush with the ace of spades last"},
        {"9c 9d 9h 9s 2d 3c 4c", "2h 3h 4h 5h Qc As Ah", -1,
         "the same cards, the heart last: a straight flush"},
    };
    for (const Row& row : rows) {
        const auto own = Cards(row.own);
        const auto opp = Cards(row.opp);
        EXPECT_EQ(literal::JudgeHoldem(own.data(), opp.data()), row.expected) << row.why;
    }
}

TEST(PokerHoldemEquity, CountsOnSmallLists) {
    // Turn: A3 on A K Q 9; the river is each list card in turn, the opponent the other two.
    {
        const auto list = Cards("7d As 2h");
        int w = 0, t = 0, l = 0;
        HoldemTurnEquity(list.data(), 3, Hand("Ac 3d Ad Kh Qs 9c"), w, t, l);
        EXPECT_EQ(std::vector<int>({w, t, l}), std::vector<int>({2, 0, 1}));
        int lw = 0, lt = 0, ll = 0;
        literal::HoldemTurnEquity(list.data(), 3, Hand("Ac 3d Ad Kh Qs 9c"), lw, lt, ll);
        EXPECT_EQ(std::vector<int>({lw, lt, ll}), std::vector<int>({2, 0, 1}));
    }
    // Flop: every pair of the list completes the board, every pair of the rest is an opponent:
    // C(6, 2) * C(4, 2) deals; the counters are added to, not reset.
    {
        const auto list = Cards("2c 7d 9h Js Qd 4h");
        int w = 5, t = 0, l = 0;
        HoldemFlopEquity(list.data(), 6, Hand("Ah Kh Th 3s 8c"), w, t, l);
        EXPECT_EQ(w + t + l - 5, 15 * 6);
    }
    // River: the best hands; the board straight plays for everyone but a higher straight.
    {
        const auto list = Cards("2c 3d Ks 4h");
        int w = 0, t = 0, l = 0;
        HoldemRiverEquity(list.data(), 4, Hand("5c 5d 8h 9s Tc Jd Qh"), w, t, l);
        // Pairs with the king beat the board's queen-high straight (3 of 6); the rest tie.
        EXPECT_EQ(std::vector<int>({w, t, l}), std::vector<int>({0, 3, 3}));
    }
}

TEST(PokerHoldemEquity, RefusesBrokenCards) {
    const auto list = Cards("2c 7d 9h Js");
    auto twice = list;
    twice[3] = Card("Ah"); // already a hole card
    int w = 0, t = 0, l = 0;
    HoldemFlopEquity(twice.data(), 4, Hand("Ah Kh Th 3s 8c"), w, t, l);
    HoldemTurnEquity(list.data(), 4, Hand("Ah Kh Th 3s 8c 2c"), w, t, l);
    const int bad[] = {Card("2c"), 999, Card("3c")};
    HoldemRiverEquity(bad, 3, Hand("Ah Kh Th 3s 8c 5c 6c"), w, t, l);
    EXPECT_EQ(w + t + l, 0);
}

TEST(PokerOmahaScore, QuickScoreRows) {
    struct Row {
        const char* five;
        int score;
    };
    const Row rows[] = {
        {"Ah Kh Qh Jh Th", 1900}, {"Ah 5h 4h 3h 2h", 1000}, {"9h 7h 5h 3h 2h", 120}, {"Ad 5h 4c 3h 2s", 80},
        {"Td 9h 8c 7h 6s", 90},   {"Qd Qh Qc Qs 3s", 500},  {"3d 3h 3c 3s Qs", 410}, {"Kd Kh Kc 2s 2c", 194},
        {"2d 2h 2c Ks Kc", 150},  {"9d 9h 9c Ks 2c", 34},   {"Ad 9h 9c 9s 2c", 34},  {"Ad Kh 9c 9s 9h", 34},
        {"Jd Jh 5c 5s 2c", 9},    {"3h 3c Ad Kh Qs", 4},    {"Ah Ac 3d Kh Qs", 4},   {"Ad 9h 7c 5s 2c", 1},
        {"Kd 9h 7c 5s 2c", 0},
    };
    for (const Row& row : rows) {
        int six[6] = {0};
        const auto cards = Cards(row.five);
        std::copy(cards.begin(), cards.end(), six + 1);
        EXPECT_EQ(OmahaComboScore(six), row.score) << row.five;
    }
}

TEST(PokerOmahaScore, AverageOverEveryFlop) {
    const auto hole = Cards("Ah Kh 2c 7d");
    // One flop: the best two-card score, here the royal flush.
    const auto three = Cards("Qh Jh Th");
    EXPECT_DOUBLE_EQ(OmahaAverageScore(hole.data(), three.data(), 3), 1900.0);
    EXPECT_DOUBLE_EQ(literal::OmahaAverageScore(hole.data(), three.data(), 3), 1900.0);
    // Four cards: the mean of the four flops' best scores.
    const auto four = Cards("Qh Jh Th 2d");
    const double expected = (1900.0 + 4 + 4 + 4) / 4; // the flops with the two pair the hole two
    EXPECT_DOUBLE_EQ(OmahaAverageScore(hole.data(), four.data(), 4), expected);
    EXPECT_EQ(OmahaAverageScore(hole.data(), four.data(), 2), 0);
}

// A table of three Omaha seats: seat s holds slots 4s-3 .. 4s, the board is 13 .. 17.
OmahaTable ThreeSeats() {
    OmahaTable table;
    for (int slot = 1; slot <= 52; ++slot)
        table.cards[slot] = ((slot - 1) / 13 + 1) * 100 + (slot - 1) % 13 + 2;
    table.seatCount = 3;
    for (int s = 1; s <= 3; ++s) {
        table.seatState[s] = 3;
        table.inHand[s] = true;
    }
    table.phase = 4;
    return table;
}

std::vector<int> Slots(const OmahaTable& table, const int* list, int n) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i)
        for (int slot = 1; slot <= 52; ++slot)
            if (table.cards[slot] == list[i]) out.push_back(slot);
    return out;
}

TEST(PokerOmahaLists, WhichCardsTheEstimatorsSee) {
    OmahaTable table = ThreeSeats();
    table.inHand[3] = false; // seat 3 folded
    int list[52];
    // Before the flop: the board slots first, then every other slot but the seat's own.
    int n = OmahaPreflopList(table, 2, 9, list);
    EXPECT_EQ(Slots(table, list, n), std::vector<int>({13, 14, 15, 16, 17, 1, 2, 3, 4}));
    // The flop: the live opponent's cards and the turn and river slots whatever the limit, then the
    // folded seat's cards and the deck.
    n = OmahaLaterList(table, 1, 3, 3, list);
    EXPECT_EQ(Slots(table, list, n), std::vector<int>({5, 6, 7, 8, 16, 17}));
    n = OmahaLaterList(table, 1, 3, 9, list);
    EXPECT_EQ(Slots(table, list, n), std::vector<int>({5, 6, 7, 8, 16, 17, 9, 10, 11}));
    // The river: slot 52 is never scanned.
    n = OmahaLaterList(table, 1, 5, 52, list);
    EXPECT_EQ(n, 52 - 4 - 5 - 1);
    EXPECT_EQ(Slots(table, list, n).back(), 51);
}

TEST(PokerOmahaLists, EstimatorsDrawTheirTrimOnce) {
    const OmahaTable table = ThreeSeats();
    int hole[4];
    for (int i = 0; i < 4; ++i)
        hole[i] = table.cards[1 + i];
    int list[52];
    for (const std::uint32_t seed : {1u, 2u, 3u}) {
        rnd::Seed(seed);
        const int trim = 6 + rnd::Below(4); // k = 2
        rnd::Seed(seed);
        const double strength = OmahaPreflopStrength(table, 1);
        const int n = OmahaPreflopList(table, 1, 48 - trim, list);
        EXPECT_DOUBLE_EQ(strength, OmahaAverageScore(hole, list, n));
        const int next = rnd::Below(1000);
        rnd::Seed(seed);
        rnd::Below(4);
        EXPECT_EQ(next, rnd::Below(1000));

        rnd::Seed(seed);
        const int flopTrim = 12 + rnd::Below(8);
        rnd::Seed(seed);
        const double flop = OmahaFlopEquity(table, 1);
        const int m = OmahaLaterList(table, 1, 3, 45 - flopTrim, list);
        EXPECT_DOUBLE_EQ(flop, OmahaFlopEquityOn(hole, &table.cards[13], list, m, 4));
    }
}

TEST(PokerOmahaEquity, OpponentsAndTheFlopCap) {
    // Own best: a flush; each opponent pair is judged by its best two-plus-three.
    const auto board = Cards("2h 7h Jh Kc 3d");
    const PokerHand own = Hand("Ah Qh 2h 7h Jh");
    const auto list = Cards("Kd Ks 4h 5h 9c 9d");
    int w = 0, l = 0, t = 0;
    CountOmahaOpponents(list.data(), 6, board.data(), own, 6, w, l, t);
    // 4h5h makes a smaller flush, KdKs trips: all 15 pairs lose to the ace-high flush.
    EXPECT_EQ(std::vector<int>({w, l, t}), std::vector<int>({15, 0, 0}));
    // On the flop only the first 15 cards of a longer list are paired.
    std::vector<int> many;
    for (int slot = 0; slot < 52 && many.size() < 30; ++slot) {
        const int code = (slot / 13 + 1) * 100 + slot % 13 + 2;
        if (std::find(board.begin(), board.end(), code) == board.end() && code != Card("Ah") &&
            code != Card("Qh"))
            many.push_back(code);
    }
    w = l = t = 0;
    CountOmahaOpponents(many.data(), 30, board.data(), own, 4, w, l, t);
    EXPECT_EQ(w + l + t, 105);
    int lw = 0, ll = 0, lt = 0;
    literal::CountOmahaOpponents(many.data(), 30, board.data(), own, 4, lw, ll, lt);
    EXPECT_EQ(std::vector<int>({w, l, t}), std::vector<int>({lw, ll, lt}));
    // A broken table deck is refused.
    OmahaTable table = ThreeSeats();
    table.cards[20] = table.cards[21];
    EXPECT_EQ(OmahaFlopEquity(table, 1), 0);
    EXPECT_EQ(OmahaPreflopStrength(table, 1), 0);
}

// The opponent's straight-flush windows read the sorted positions, so the order of the cards in
// the list matters: a heart wheel with the ace of spades sorted after the ace of hearts stays a
// flush. The fast form must see the same order.
TEST(PokerFastEquity, ListOrderReachesTheStraightFlushWindows) {
    // Trip twos on 2h 3h 4h: completed by 3c and 5h the seat has a full house, and the opponent's
    // Ah As make a heart wheel, a straight flush only when the heart ace sorts last.
    const PokerHand hand = Hand("2c 2d 2h 3h 4h");
    int heartLast[3]{}, spadeLast[3]{};
    const char* lists[] = {"3c 5h As Ah", "3c 5h Ah As", "As 3c Ah 5h 9d Kh"};
    for (int i = 0; i < 3; ++i) {
        const char* text = lists[i];
        const auto list = Cards(text);
        const int n = static_cast<int>(list.size());
        int a[3]{}, b[3]{};
        HoldemFlopEquity(list.data(), n, hand, a[0], a[1], a[2]);
        literal::HoldemFlopEquity(list.data(), n, hand, b[0], b[1], b[2]);
        EXPECT_EQ(std::vector<int>(a, a + 3), std::vector<int>(b, b + 3)) << text;
        if (i < 2) std::copy(a, a + 3, i == 0 ? heartLast : spadeLast);
    }
    // Six deals each; whenever the opponent holds both aces it wins with the heart ace after the
    // spade in its order (a straight flush) and loses with it before (a flush).
    EXPECT_EQ(std::vector<int>(heartLast, heartLast + 3), std::vector<int>({2, 0, 4}));
    EXPECT_EQ(std::vector<int>(spadeLast, spadeLast + 3), std::vector<int>({4, 0, 2}));
}

// Random situations, a third of them with three to five board cards of one suit and lists rich in
// that suit, so flushes, straight flushes and the position-read windows come up.
struct Situation {
    std::vector<int> hole, board, list;
};

Situation Draw(std::mt19937& rng, int holeCount, int boardCount, int listCount, bool suited) {
    std::vector<int> deck;
    for (int s = 1; s <= 4; ++s)
        for (int r = 2; r <= 14; ++r)
            deck.push_back(s * 100 + r);
    std::shuffle(deck.begin(), deck.end(), rng);
    if (suited) {
        const int suit = static_cast<int>(rng() % 4) + 1;
        const int want = 3 + static_cast<int>(rng() % 3);
        std::stable_partition(deck.begin(), deck.end(), [&](int c) { return c / 100 == suit; });
        // Board from the suit first, then the others mixed in after it.
        std::shuffle(deck.begin() + std::min(want, boardCount), deck.end(), rng);
        if (rng() % 2)
            std::stable_partition(deck.begin() + boardCount, deck.end(),
                                  [&](int c) { return c / 100 == suit; });
    }
    Situation s;
    int at = 0;
    s.board.assign(deck.begin(), deck.begin() + boardCount);
    at = boardCount;
    s.hole.assign(deck.begin() + at, deck.begin() + at + holeCount);
    at += holeCount;
    s.list.assign(deck.begin() + at, deck.begin() + at + listCount);
    std::shuffle(s.list.begin(), s.list.end(), rng);
    return s;
}

TEST(PokerFastEquity, MatchesTheLiteralFormsOnRandomSituations) {
    std::mt19937 rng(1217);
    for (int round = 0; round < 1000; ++round) {
        const bool suited = round % 3 == 0;
        const int kind = round % 7;
        if (kind <= 2) {
            const Situation s = Draw(rng, 2, 3, 5 + static_cast<int>(rng() % 6), suited);
            const PokerHand hand{0, s.hole[0], s.hole[1], s.board[0], s.board[1], s.board[2]};
            int a[3]{}, b[3]{};
            HoldemFlopEquity(s.list.data(), static_cast<int>(s.list.size()), hand, a[0], a[1], a[2]);
            literal::HoldemFlopEquity(s.list.data(), static_cast<int>(s.list.size()), hand, b[0], b[1], b[2]);
            ASSERT_EQ(std::vector<int>(a, a + 3), std::vector<int>(b, b + 3)) << "flop " << round;
        } else if (kind <= 4) {
            const Situation s = Draw(rng, 2, 4, 6 + static_cast<int>(rng() % 12), suited);
            const PokerHand hand{0, s.hole[0], s.hole[1], s.board[0], s.board[1], s.board[2], s.board[3]};
            int a[3]{}, b[3]{};
            HoldemTurnEquity(s.list.data(), static_cast<int>(s.list.size()), hand, a[0], a[1], a[2]);
            literal::HoldemTurnEquity(s.list.data(), static_cast<int>(s.list.size()), hand, b[0], b[1], b[2]);
            ASSERT_EQ(std::vector<int>(a, a + 3), std::vector<int>(b, b + 3)) << "turn " << round;
        } else if (kind == 5) {
            const Situation s = Draw(rng, 2, 5, 4 + static_cast<int>(rng() % 12), suited);
            const PokerHand hand{0,          s.hole[0],  s.hole[1],  s.board[0],
                                 s.board[1], s.board[2], s.board[3], s.board[4]};
            int a[3]{}, b[3]{};
            HoldemRiverEquity(s.list.data(), static_cast<int>(s.list.size()), hand, a[0], a[1], a[2]);
            literal::HoldemRiverEquity(s.list.data(), static_cast<int>(s.list.size()), hand, b[0], b[1],
                                       b[2]);
            ASSERT_EQ(std::vector<int>(a, a + 3), std::vector<int>(b, b + 3)) << "river " << round;
        } else {
            const int street = static_cast<int>(rng() % 4); // 0 pre-flop, 1 flop, 2 turn, 3 river
            const int dealt = street == 0 ? 0 : street + 2;
            const Situation s = Draw(
                rng, 4, std::max(dealt, 3),
                street == 1 ? 5 + static_cast<int>(rng() % 5) : 8 + static_cast<int>(rng() % 10), suited);
            const int n = static_cast<int>(s.list.size());
            switch (street) {
            case 0:
                ASSERT_DOUBLE_EQ(OmahaAverageScore(s.hole.data(), s.list.data(), n),
                                 literal::OmahaAverageScore(s.hole.data(), s.list.data(), n))
                    << round;
                break;
            case 1: // the fifteen-card cap only matters past fifteen; both phases judge alike here
                ASSERT_DOUBLE_EQ(
                    OmahaFlopEquityOn(s.hole.data(), s.board.data(), s.list.data(), n, 4),
                    literal::OmahaFlopEquityOn(s.hole.data(), s.board.data(), s.list.data(), n, 4))
                    << round;
                break;
            case 2:
                ASSERT_DOUBLE_EQ(
                    OmahaTurnEquityOn(s.hole.data(), s.board.data(), s.list.data(), n, 6),
                    literal::OmahaTurnEquityOn(s.hole.data(), s.board.data(), s.list.data(), n, 6))
                    << round;
                break;
            default:
                ASSERT_DOUBLE_EQ(
                    OmahaRiverEquityOn(s.hole.data(), s.board.data(), s.list.data(), n, 8),
                    literal::OmahaRiverEquityOn(s.hole.data(), s.board.data(), s.list.data(), n, 8))
                    << round;
            }
        }
    }
}

} // namespace pokerequity
