// The Draw Poker computer player, row by row: which cards it changes, the strength scale, the
// strength it expects from its planned draw over the sampled unseen cards, the betting level with
// the second round's reading of the others, and the choice each level makes for a turn's draw.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <string>

#include "DrawPokerFixture.h"
#include "app/Random.h"
#include "games/drawpoker/DrawPoker.h"

using drawpokertest::Hand;
using C = CDrawPoker::Choice;

namespace {

std::string Changed(const std::array<int, 6>& flags) {
    std::string out;
    for (int k = 1; k <= 5; ++k)
        if (flags[static_cast<std::size_t>(k)]) out += std::to_string(k);
    return out.empty() ? "-" : out;
}

// How often each exchange comes out for the hand (shown order) over many turns.
std::map<std::string, int> Exchanges(const std::string& hand, int turns) {
    std::map<std::string, int> seen;
    rnd::Seed(99);
    for (int i = 0; i < turns; ++i) {
        std::array<int, 6> flags{};
        CDrawPoker::ChooseCardsToChange(Hand(hand), flags);
        ++seen[Changed(flags)];
    }
    return seen;
}

TEST(DrawPokerComputer, FixedExchangesByTheHand) {
    struct Row {
        const char* hand; // in display order
        const char* changed;
    };
    const Row rows[] = {
        {"9s 9h 9d 9c 2c", "5"},   {"3s 3d 3c Jh Jc", "-"},    {"Kh 9h 7h 4h 2h", "-"},
        {"Js Tc 9d 8h 7c", "-"},   {"5c 4c 3c 2c Ac", "-"},    {"8s 8h 8d Qd 4c", "45"},
        {"Ks Kd Jh Jc 2s", "5"},   {"Ks Qh 9h 5h 3h", "1"},    {"Ks Qs Js Th 4c", "5"},
        {"9s 8h 7d 6c 2c", "5"},   {"Qs Jh 8d 4c 2c", "2345"}, {"Ah Ac Kd 9s 2d", "345"},
        {"9h 9c Kd 8s 2d", "345"},
    };
    for (const Row& r : rows) {
        const auto seen = Exchanges(r.hand, 50);
        ASSERT_EQ(seen.size(), 1u) << r.hand;
        EXPECT_EQ(seen.begin()->first, r.changed) << r.hand;
    }
}

TEST(DrawPokerComputer, ChanceExchangesHappenAsOftenAsTheirRules) {
    struct Row {
        const char* hand;
        const char* rare;  // the exchange the chance gives
        const char* usual; // the rule's otherwise
        double chance;
    };
    const Row rows[] = {
        {"Ks Kd 6h 6c 2s", "345", "5", 0.3},    // two pair, the lower of 7 or less
        {"As Qd 8h 5c 3d", "345", "2345", 0.4}, // no pair, a queen or better second
        {"As Kd Qh Jc 3d", "345", "2345", 0.4}, // four in a row from the ace is no straight draw
        {"5s 5h Kh 9h 3h", "1", "345", 0.4},    // a pair below 8 with three suited kickers from a queen
        {"4s 4h Ad 9c 2d", "45", "345", 0.4},   // a low pair with an ace kicker
    };
    constexpr int kTurns = 4000;
    for (const Row& r : rows) {
        const auto seen = Exchanges(r.hand, kTurns);
        ASSERT_EQ(seen.size(), 2u) << r.hand;
        EXPECT_NEAR(seen.at(r.rare) / double(kTurns), r.chance, 0.03) << r.hand;
        EXPECT_GT(seen.at(r.usual), 0) << r.hand;
    }
    // Two pair with sevens or better below always keeps both pairs.
    EXPECT_EQ(Exchanges("Ks Kd 8h 8c 2s", 200).size(), 1u);
}

TEST(DrawPokerComputer, StrengthScaleRows) {
    struct Row {
        const char* hand;
        double strength;
    };
    const Row rows[] = {
        {"Th Jh Qh Kh Ah", 100.0},
        {"9s 9h 9d 9c 2c", 99.97 + 0.027 * 8 / 13},
        {"3s 3d 3c Jh Jc", 99.83 + 0.14 * 2 / 13},
        {"Kh 9h 7h 4h 2h", 99.63 + 0.2 * 13 / 13},
        {"Ad 5c 4h 3s 2c", 99.24 + 0.39 * 4 / 13},
        {"Js Tc 9d 8h 7c", 99.24 + 0.39 * 10 / 13},
        {"8s 8h 8d Qd 4c", 97.13 + 2.11 * 7 / 13},
        {"Ks Kd 7h 7c 2s", 92.28 + 4.75 * 12 / 13},
        {"4h 4c Qd 9s 2d", 50.1 + 42.3 * (3 * 13 + 11) / 170.0},
        {"Ad Kc 9h 4s 3c", 50.1 * (14 * 13 + 13) / 170.0 * (14 * 13 + 13) / 170.0},
        {"7d 5c 4h 3s 2c", 50.1 * (7 * 13 + 5) / 170.0 * (7 * 13 + 5) / 170.0},
    };
    for (const Row& r : rows)
        EXPECT_NEAR(CDrawPoker::HandStrength(Hand(r.hand)), r.strength, 1e-9) << r.hand;
}

// The strength read through the category tests one after the other, as the rules state them.
double StrengthByCategories(const CDrawPoker::Hand& h) {
    using G = CDrawPoker;
    if (G::StraightFlushValue(h)) return 100.0;
    if (int v = G::FourOfAKindValue(h)) return 99.97 + 0.027 * (v / 100 - 1) / 13;
    if (int v = G::FullHouseValue(h)) return 99.83 + 0.14 * (v / 100 - 1) / 13;
    std::array<int, 5> r{};
    for (int k = 0; k < 5; ++k)
        r[static_cast<std::size_t>(k)] = h[static_cast<std::size_t>(k + 1)] % 100;
    std::sort(r.begin(), r.end(), std::greater<>());
    if (G::FlushValue(h)) return 99.63 + 0.2 * r[0] / 13;
    if (int v = G::StraightValue(h)) return 99.24 + 0.39 * (v - 1) / 13;
    if (int v = G::ThreeOfAKindValue(h)) return 97.13 + 2.11 * (v / 10000 - 1) / 13;
    if (int v = G::TwoPairValue(h)) return 92.28 + 4.75 * (v / 10000 - 1) / 13;
    if (int v = G::OnePairValue(h))
        return 50.1 + 42.3 * ((v / 1000000 - 1) * 13 + (v / 10000 % 100 - 1)) / 170.0;
    const double v = r[0] * 13 + r[1];
    return 50.1 * (v / 170) * (v / 170);
}

TEST(DrawPokerComputer, StrengthAgreesWithTheCategoryTestsOnDealtHands) {
    std::mt19937 gen(7);
    std::array<int, 52> deck{};
    for (int i = 0; i < 52; ++i)
        deck[static_cast<std::size_t>(i)] = (i / 13 + 1) * 100 + i % 13 + 2;
    for (int n = 0; n < 20000; ++n) {
        std::shuffle(deck.begin(), deck.end(), gen);
        CDrawPoker::Hand h{0, deck[0], deck[1], deck[2], deck[3], deck[4]};
        ASSERT_NEAR(CDrawPoker::HandStrength(h), StrengthByCategories(h), 1e-9) << drawpokertest::Text(h);
    }
}

// A two-player table after its deal: seat 2 holds the hand, the other cards fill the deck.
struct Table {
    CDrawPoker g;
    explicit Table(const std::string& seat2, const std::string& seat1 = "2c 3d 4h 5s 7c") {
        g.m_PlayerCount = 2;
        g.m_computerLevel = 3;
        drawpokertest::Deal(g, 1, seat1);
        drawpokertest::Deal(g, 2, seat2);
        std::set<int> used;
        for (int s = 1; s <= 10; ++s)
            used.insert(g.m_cardCode[static_cast<std::size_t>(s)]);
        int slot = 11;
        for (int suit = 1; suit <= 4; ++suit)
            for (int rank = 2; rank <= 14; ++rank)
                if (!used.count(suit * 100 + rank))
                    g.m_cardCode[static_cast<std::size_t>(slot++)] = suit * 100 + rank;
        g.m_inHand[1] = g.m_inHand[2] = true;
        g.m_seatState[1] = g.m_seatState[2] = 3;
        g.m_Phase = 2;
    }
};

TEST(DrawPokerComputer, ExpectedStrengthAveragesTheDrawsOverTheSample) {
    Table t("Ah Ac Kd 9s 2d");
    // The sample: from slot 52 down, the seat's own cards skipped, 48 - 5 x level cards.
    const std::vector<int> unseen = t.g.UnseenCards(2);
    ASSERT_EQ(unseen.size(), 33u);
    EXPECT_EQ(unseen.front(), t.g.m_cardCode[52]);

    // Nothing planned: the hand itself; five planned: 50.
    EXPECT_DOUBLE_EQ(t.g.ExpectedStrength(2), CDrawPoker::HandStrength(Hand("Ah Ac Kd 9s 2d")));
    t.g.m_computerDraw[2] = {0, 1, 1, 1, 1, 1};
    EXPECT_DOUBLE_EQ(t.g.ExpectedStrength(2), 50.0);

    // One card: the average over the 33; two cards: over the 528 pairs.
    t.g.m_computerDraw[2] = {0, 0, 0, 0, 0, 1};
    double one = 0;
    for (int c : unseen) {
        CDrawPoker::Hand h = Hand("Ah Ac Kd 9s 2d");
        h[5] = c;
        one += CDrawPoker::HandStrength(h);
    }
    EXPECT_NEAR(t.g.ExpectedStrength(2), one / 33, 1e-9);
    t.g.m_computerDraw[2] = {0, 0, 0, 0, 1, 1};
    double two = 0;
    int pairs = 0;
    for (std::size_t i = 0; i < unseen.size(); ++i)
        for (std::size_t j = i + 1; j < unseen.size(); ++j) {
            CDrawPoker::Hand h = Hand("Ah Ac Kd 9s 2d");
            h[4] = unseen[i];
            h[5] = unseen[j];
            two += CDrawPoker::HandStrength(h);
            ++pairs;
        }
    EXPECT_EQ(pairs, 528);
    EXPECT_NEAR(t.g.ExpectedStrength(2), two / pairs, 1e-9);
    // A changed sample (empty slots are skipped, the sample reaches further down) is averaged anew.
    const double before = t.g.ExpectedStrength(2);
    for (int k = 48; k <= 52; ++k)
        t.g.m_cardCode[static_cast<std::size_t>(k)] = 0;
    EXPECT_NE(t.g.UnseenCards(2), unseen);
    EXPECT_NE(t.g.ExpectedStrength(2), before);

    // In the second round only the hand counts.
    t.g.m_Phase = 5;
    EXPECT_DOUBLE_EQ(t.g.ExpectedStrength(2), CDrawPoker::HandStrength(Hand("Ah Ac Kd 9s 2d")));
}

TEST(DrawPokerComputer, LevelsFromStrengthAndTheOthersDraws) {
    const std::pair<double, int> base[] = {{64.99, 0}, {65, 1}, {69.9, 1}, {70, 2}, {81.9, 2}, {82, 3},
                                           {89.9, 3},  {90, 4}, {95.9, 4}, {96, 5}, {98.9, 5}, {99, 6}};
    for (const auto& [s, level] : base)
        EXPECT_EQ(CDrawPoker::BaseLevel(s), level) << s;

    struct Est {
        int drawn;
        double raises, first, expected;
    };
    const Est est[] = {{0, 0, 0, 98},
                       {0, 10, 20, 98 + 0.6 * 1.5},
                       {1, 5, 0, 94 + 0.2 * 3},
                       {2, 5, 10, 93 + 0.3 * 6},
                       {3, 0, 10, 70 + 0.1 * 20},
                       {4, 50, 50, 0},
                       {5, 0, 0, 0}};
    for (const Est& e : est)
        EXPECT_NEAR(CDrawPoker::OpponentEstimate(e.drawn, e.raises, e.first, 100), e.expected, 1e-9)
            << e.drawn;

    // Second round: two pair kings (about 96.7, base 5) against a seat that stood pat (98): one down;
    // against a seat that changed three cards without betting (70): one up; seeing all adds or
    // takes two by the others' actual hands.
    Table t("Ks Kd 7h 7c 2s", "Ah Ad Ac 3c 4d");
    t.g.m_Phase = 5;
    const double s = CDrawPoker::HandStrength(Hand("Ks Kd 7h 7c 2s"));
    ASSERT_EQ(CDrawPoker::BaseLevel(s), 5);
    t.g.m_cardsDrawn[1] = 0;
    EXPECT_EQ(t.g.BetLevel(2), 4);
    t.g.m_cardsDrawn[1] = 3;
    EXPECT_EQ(t.g.BetLevel(2), 6);
    t.g.m_seesAll[2] = true; // seat 1's three aces are stronger
    EXPECT_EQ(t.g.BetLevel(2), 4);
    t.g.m_cardsDrawn[1] = 0;
    EXPECT_EQ(t.g.BetLevel(2), 2);
    drawpokertest::Deal(t.g, 1, "2c 3d 4h 5s 7c");
    EXPECT_EQ(t.g.BetLevel(2), 6); // 4 + 2, cut to 6
    // A folded seat is not read.
    t.g.m_seesAll[2] = false;
    t.g.m_inHand[1] = false;
    EXPECT_EQ(t.g.BetLevel(2), 6);
    // The first round takes the base level.
    t.g.m_Phase = 2;
    EXPECT_EQ(t.g.BetLevel(2), 5);
}

TEST(DrawPokerComputer, EachLevelsChoiceRowByRow) {
    struct Row {
        int level, seats, r;
        double h, t; // the current bet and what the seat has to call
        C choice;
        int low, high;
    };
    const Row rows[] = {
        // Level 0: folds whenever a whole unit is to call; bets rarely and only at a small table.
        {0, 2, 50, 1, 1, C::Fold, 0, 0},
        {0, 2, 50, 1, 0.3, C::Call, 0, 0},
        {0, 3, 1, 0, 0, C::Bet, 5, 9},
        {0, 4, 1, 0, 0, C::Check, 0, 0},
        {0, 3, 2, 0, 0, C::Check, 0, 0},
        // Level 1.
        {1, 2, 99, 3, 0.4, C::Call, 0, 0},
        {1, 2, 19, 1, 1, C::Call, 0, 0},
        {1, 2, 20, 1, 1, C::Fold, 0, 0},
        {1, 2, 0, 2, 2, C::Fold, 0, 0},
        {1, 3, 3, 0, 0, C::Bet, 5, 9},
        {1, 3, 4, 0, 0, C::Check, 0, 0},
        // Level 2.
        {2, 2, 29, 1, 0.4, C::Raise, 1, 2},
        {2, 2, 30, 1, 0.4, C::Call, 0, 0},
        {2, 2, 9, 1, 1, C::Raise, 1, 2},
        {2, 2, 49, 1, 1, C::Call, 0, 0},
        {2, 2, 1, 4, 4, C::Raise, 1, 2},
        {2, 2, 14, 4, 4, C::Call, 0, 0},
        {2, 2, 50, 1, 1, C::Fold, 0, 0},
        {2, 2, 1, 5, 5, C::Fold, 0, 0},
        {2, 3, 5, 0, 0, C::Bet, 5, 9},
        {2, 3, 39, 0, 0, C::Bet, 1, 2},
        {2, 4, 5, 0, 0, C::Check, 0, 0},
        {2, 3, 40, 0, 0, C::Check, 0, 0},
        // Level 3.
        {3, 2, 14, 1, 0.5, C::Raise, 5, 9},
        {3, 2, 39, 1, 0.5, C::Raise, 3, 5},
        {3, 2, 40, 1, 0.5, C::Call, 0, 0},
        {3, 2, 9, 1, 1, C::Raise, 5, 9},
        {3, 2, 24, 1, 1, C::Raise, 3, 4},
        {3, 2, 25, 1, 1, C::Call, 0, 0},
        {3, 2, 1, 3, 3, C::Raise, 5, 9},
        {3, 2, 14, 3, 3, C::Raise, 3, 5},
        {3, 2, 59, 3, 3, C::Call, 0, 0},
        {3, 2, 60, 3, 3, C::Fold, 0, 0},
        {3, 2, 1, 7, 7, C::Raise, 5, 9},
        {3, 2, 19, 7, 7, C::Call, 0, 0},
        {3, 2, 20, 7, 7, C::Fold, 0, 0},
        {3, 2, 0, 8, 8, C::Fold, 0, 0},
        {3, 3, 2, 0, 0, C::Bet, 10, 19},
        {3, 4, 2, 0, 0, C::Bet, 7, 13},
        {3, 4, 29, 0, 0, C::Bet, 4, 7},
        {3, 4, 69, 0, 0, C::Bet, 1, 2},
        {3, 4, 70, 0, 0, C::Check, 0, 0},
        // Level 4.
        {4, 2, 29, 1, 0.5, C::Raise, 5, 9},
        {4, 2, 59, 1, 0.5, C::Raise, 3, 5},
        {4, 2, 60, 1, 0.5, C::Call, 0, 0},
        {4, 2, 19, 2, 2, C::Raise, 5, 9},
        {4, 2, 49, 2, 2, C::Raise, 3, 4},
        {4, 2, 50, 2, 2, C::Call, 0, 0},
        {4, 2, 11, 5, 5, C::Raise, 5, 9},
        {4, 2, 29, 5, 5, C::Raise, 3, 5},
        {4, 2, 89, 5, 5, C::Call, 0, 0},
        {4, 2, 90, 5, 5, C::Fold, 0, 0},
        {4, 2, 9, 11, 11, C::Raise, 5, 9},
        {4, 2, 19, 11, 11, C::Call, 0, 0},
        {4, 2, 24, 12, 12, C::Call, 0, 0},
        {4, 2, 25, 12, 12, C::Fold, 0, 0},
        {4, 6, 1, 0, 0, C::Bet, 10, 19},
        {4, 2, 9, 0, 0, C::Bet, 7, 13},
        {4, 2, 39, 0, 0, C::Bet, 4, 7},
        {4, 2, 89, 0, 0, C::Bet, 1, 2},
        {4, 2, 90, 0, 0, C::Check, 0, 0},
        // Level 5: calls a large bet, raises any other.
        {5, 2, 0, 15, 15, C::Call, 0, 0},
        {5, 2, 0, 60, 5, C::Call, 0, 0},
        {5, 2, 29, 10, 5, C::Raise, 3, 5},
        {5, 2, 59, 10, 5, C::Raise, 5, 9},
        {5, 2, 79, 10, 5, C::Raise, 7, 13},
        {5, 2, 89, 10, 5, C::Raise, 10, 19},
        {5, 2, 90, 10, 5, C::Raise, 20, 39},
        {5, 2, 39, 0, 0, C::Bet, 3, 5},
        {5, 2, 79, 0, 0, C::Bet, 5, 9},
        {5, 2, 89, 0, 0, C::Bet, 7, 13},
        {5, 2, 94, 0, 0, C::Bet, 10, 19},
        {5, 2, 95, 0, 0, C::Bet, 20, 39},
        // Level 6 never only calls.
        {6, 2, 29, 60, 30, C::Raise, 3, 5},
        {6, 2, 59, 60, 30, C::Raise, 5, 9},
        {6, 2, 79, 60, 30, C::Raise, 7, 13},
        {6, 2, 89, 60, 30, C::Raise, 10, 19},
        {6, 2, 99, 60, 30, C::Raise, 20, 39},
        {6, 2, 29, 0, 0, C::Bet, 3, 5},
        {6, 2, 59, 0, 0, C::Bet, 5, 9},
        {6, 2, 79, 0, 0, C::Bet, 7, 13},
        {6, 2, 89, 0, 0, C::Bet, 10, 19},
        {6, 2, 90, 0, 0, C::Bet, 20, 39},
    };
    for (const Row& r : rows) {
        const auto a = CDrawPoker::ComputerChoice(r.level, r.seats, r.r, r.h, r.t, 1.0);
        EXPECT_EQ(a.choice, r.choice) << "level " << r.level << " r " << r.r << " H " << r.h << " T " << r.t;
        EXPECT_EQ(a.low, r.low) << "level " << r.level << " r " << r.r;
        EXPECT_EQ(a.high, r.high) << "level " << r.level << " r " << r.r;
    }
    // Never a fold when nothing is bet, never a check when a bet stands.
    for (int level = 0; level <= 6; ++level)
        for (int r = 0; r < 100; ++r) {
            EXPECT_NE(CDrawPoker::ComputerChoice(level, 2, r, 0, 0, 1).choice, C::Fold);
            EXPECT_NE(CDrawPoker::ComputerChoice(level, 2, r, 5, 5, 1).choice, C::Check);
        }
}

} // namespace
