// The Sergeant Major computer player on fixed hands: the card it throws, its lead, its second- and
// third-hand play with and without trumps, its trump announcement; whole deals played by the
// computer keep to the rules of play and leave the table as they found it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/Random.h"
#include "games/blato/Blato.h"

namespace {

std::size_t U(int i) {
    return static_cast<std::size_t>(i);
}
using Cards = std::vector<std::string>;
const std::string kSuits = "CDHS", kRanks = "23456789TJQKA";

// "C2".."CA", "DT", "HK", "S9": suit * 100 + rank.
int Plain(const std::string& name) {
    const auto s = kSuits.find(name.at(0)), r = kRanks.find(name.at(1));
    if (s == std::string::npos || r == std::string::npos || name.size() != 2) ADD_FAILURE() << name;
    return static_cast<int>(s + 1) * 100 + static_cast<int>(r + 2);
}
// A hand or table code under `trump` back to its name; "-" for no card.
std::string Name(int code, int trump) {
    if (code >= 1000 && trump >= 1 && trump <= 4) code = trump * 100 + code - 1000;
    if (!blato::IsPlainCard(code)) return "-";
    return std::string{kSuits[U(code / 100 - 1)], kRanks[U(code % 100 - 2)]};
}
int Suit(char s) {
    return static_cast<int>(kSuits.find(s)) + 1;
}

class BlatoComputer : public ::testing::Test {
protected:
    void SetUp() override {
        rnd::Seed(11);
        g = std::make_unique<CBlato>(15);
    }
    // Trump (1..4, or 5 for none) and seats 1..3's hands, each sorted by hand code from its first
    // slot; the deal has gone on as many tricks as the longest hand is short of 16.
    void Deal(int trump, const std::array<Cards, 3>& hands, const Cards& talon = {}) {
        g->m_Contract = trump;
        g->m_Hand.fill(0);
        g->m_SeatVoid = {};
        g->m_SuitCards = {};
        g->m_SuitCardCount = {};
        std::size_t longest = 0;
        for (int seat = 1; seat <= 3; ++seat) {
            std::vector<int> codes;
            for (const auto& n : hands[U(seat - 1)])
                codes.push_back(Code(n));
            std::sort(codes.begin(), codes.end());
            for (std::size_t i = 0; i < codes.size(); ++i)
                g->m_Hand[U((seat - 1) * 16 + 1) + i] = codes[i];
            longest = std::max(longest, codes.size());
        }
        for (std::size_t i = 0; i < talon.size(); ++i)
            g->m_Hand[49 + i] = Code(talon[i]);
        g->m_TricksPlayed = 16 - static_cast<int>(longest);
        Trick(2);
    }
    // The trick so far: its leader and the cards down in playing order.
    void Trick(int leader, const Cards& cards = {}) {
        g->m_TrickLeader = leader;
        g->m_TableCard = {};
        std::array<int*, 3> order{&g->m_LedCard, &g->m_SecondCard, &g->m_ThirdCard};
        for (std::size_t k = 0; k < 3; ++k) {
            *order[k] = k < cards.size() ? Code(cards[k]) : 0;
            if (k < cards.size()) g->m_TableCard[U((leader - 1 + static_cast<int>(k)) % 3 + 1)] = *order[k];
        }
        g->m_SeatOnTurn = (leader - 1 + static_cast<int>(cards.size())) % 3 + 1;
    }
    void Void(int seat, char suit) { g->m_SeatVoid[U(seat)][U(Suit(suit))] = true; }
    // A card that changed hands in the draws, now held by `seat`.
    void Logged(const std::string& card, int seat) {
        const auto s = U(Suit(card.at(0)));
        g->m_SuitCards[s].push_back({Plain(card), seat});
        g->m_SuitCardCount[s] = static_cast<int>(g->m_SuitCards[s].size());
    }
    int Code(const std::string& name) const {
        const int c = Plain(name);
        return g->m_Contract >= 1 && g->m_Contract <= 4 && c / 100 == g->m_Contract ? 1000 + c % 100 : c;
    }
    // The card the computer plays for the seat on turn, checked to be a live card of the seat that
    // follows suit when it can, with the game left untouched.
    std::string Chosen() {
        const int seat = g->m_SeatOnTurn, trump = g->m_Contract;
        const auto hand = g->m_Hand;
        const int led = g->m_LedCard, second = g->m_SecondCard, third = g->m_ThirdCard;
        const auto voids = g->m_SeatVoid;
        const int slot =
            trump >= 1 && trump <= 4 ? g->ComputerCardTrumps(seat, trump) : g->ComputerCardNoTrumps(seat);
        EXPECT_EQ(g->m_Hand, hand);
        EXPECT_EQ(g->m_LedCard, led);
        EXPECT_EQ(g->m_SecondCard, second);
        EXPECT_EQ(g->m_ThirdCard, third);
        EXPECT_EQ(g->m_SeatVoid, voids);
        const int first = (seat - 1) * 16 + 1, last = first + 15 - g->m_TricksPlayed;
        if (slot < first || slot > last || g->m_Hand[U(slot)] == 0) {
            ADD_FAILURE() << "slot " << slot << " is no live card of seat " << seat;
            return "-";
        }
        if (led != 0) {
            auto suit = [&](int code) { return code >= 1000 ? trump : code / 100; };
            bool canFollow = false;
            for (int i = first; i <= last; ++i)
                canFollow = canFollow || (g->m_Hand[U(i)] != 0 && suit(g->m_Hand[U(i)]) == suit(led));
            EXPECT_TRUE(!canFollow || suit(g->m_Hand[U(slot)]) == suit(led))
                << "revoke with " << Name(g->m_Hand[U(slot)], trump);
        }
        return Name(g->m_Hand[U(slot)], trump);
    }
    std::unique_ptr<CBlato> g;
};

// ---- the discard --------------------------------------------------------------------------------

struct DiscardCase {
    const char* what;
    int trump;
    std::array<Cards, 3> hands; // seat 2 throws
    Cards talon;
    const char* thrown;
};

TEST_F(BlatoComputer, ThrowsTheSuitItLeastWantsToKeep) {
    const DiscardCase cases[] = {
        {"one suit only", 5, {{{"HA", "C2"}, {"H5", "H9", "HK"}, {"D3"}}}, {}, "H5"},
        {"trumps and a strong side suit",
         1,
         {{{"S2", "D4"}, {"C2", "C3", "SA", "SK", "SQ"}, {"H4"}}},
         {},
         "SQ"},
        {"only trumps", 1, {{{"CA", "D2"}, {"C5", "C9", "CJ"}, {"H2"}}}, {}, "C5"},
        {"a tie goes to the lower suit", 5, {{{"DA"}, {"D2", "H2"}, {"HA"}}}, {}, "D2"},
        {"no trumps: a short suit costs nothing",
         5,
         {{{"DA", "SA", "HA"}, {"S2", "DQ", "H7", "H8"}, {"D2", "D3", "HK"}}},
         {},
         "S2"},
        {"with trumps a short side suit is emptied",
         4,
         {{{"DA", "SA", "HA"}, {"S2", "DQ", "H7", "H8"}, {"D2", "D3", "HK"}}},
         {},
         "DQ"},
        {"a long suit under a master with four above the rest earns nothing",
         5,
         {{{"HK", "HQ", "CA", "CK", "D2"},
           {"HA", "H5", "H4", "H3", "H2", "C5", "DA"},
           {"HJ", "HT", "CQ", "C2", "C3"}}},
         {},
         "H2"},
        {"with five above the rest it earns a little",
         5,
         {{{"HK", "HQ", "CA", "CK", "D2"},
           {"HA", "H5", "H4", "H3", "H2", "C5", "DA"},
           {"HJ", "HT", "H9", "CQ", "C2", "C3"}}},
         {},
         "C5"},
        {"the talon is not counted", 5, {{{"HA"}, {"D2", "H2"}, {"C3"}}}, {"DA", "DK"}, "H2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Deal(c.trump, c.hands, c.talon);
        EXPECT_EQ(Name(g->ChooseDiscardCard(2, c.trump), 5), c.thrown);
    }
    Deal(5, {{{"HA"}, {}, {"C3"}}});
    EXPECT_EQ(g->ChooseDiscardCard(2, 5), 0);
}

// ---- play without trumps ------------------------------------------------------------------------

struct PlayCase {
    const char* what;
    int trump;
    std::array<Cards, 3> hands;
    int leader;
    Cards trick;
    std::vector<std::pair<int, char>> voids;
    std::vector<std::pair<const char*, int>> logged;
    const char* played;
};

class BlatoPlay : public BlatoComputer {
protected:
    void Run(const std::vector<PlayCase>& cases) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            Deal(c.trump, c.hands);
            Trick(c.leader, c.trick);
            for (const auto& [seat, suit] : c.voids)
                Void(seat, suit);
            for (const auto& [card, seat] : c.logged)
                Logged(card, seat);
            EXPECT_EQ(Chosen(), c.played);
        }
    }
};

TEST_F(BlatoPlay, LeadsWithoutTrumps) {
    const Cards longHearts{"H2", "H3", "H4", "H5", "H6"};
    auto with = [](Cards a, const Cards& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    Run({
        {"every card left of a suit: its top",
         5,
         {{{"CA", "CK", "D5"}, {"C3", "C4", "S5", "S9"}, {"CQ", "D6"}}},
         2,
         {},
         {},
         {},
         "S9"},
        {"a master singleton before a master with a gap under it",
         5,
         {{{"CK", "C2", "HK"}, {"CA", "CQ", "HA"}, {"H2", "D5"}}},
         2,
         {},
         {},
         {},
         "HA"},
        {"five cards: no long-suit step", 5, {{{"HA", "CA"}, longHearts, {"HK"}}}, 2, {}, {}, {}, "H2"},
        {"six cards: the long suit's third card",
         5,
         {{{"HA", "CA"}, with(longHearts, {"C2"}), {"HK"}}},
         2,
         {},
         {},
         {},
         "H4"},
        {"a suit held only by the others is weak",
         5,
         {{{"HA", "CA", "S2", "S3"}, with(longHearts, {"C2"}), {"HK", "S4"}}},
         2,
         {},
         {},
         {},
         "H2"},
        {"one weak suit and seven cards: the second chance",
         5,
         {{{"HA", "CA", "DA", "S2", "S3"}, with(longHearts, {"C2", "D2"}), {"HK", "S4"}}},
         2,
         {},
         {},
         {},
         "H4"},
    });
}

TEST_F(BlatoPlay, SecondHandWithoutTrumps) {
    const std::array<Cards, 3> gapHearts{{{"HA", "HQ"}, {"HK", "H9", "H6", "C2"}, {"C3", "D4"}}};
    const std::array<Cards, 3> logHearts{{{"HA", "C5"}, {"HK", "H9", "H3", "C2"}, {"HJ", "C3"}}};
    Run({
        {"the next seat is out of the suit: the lowest winner",
         5,
         gapHearts,
         1,
         {"H5"},
         {{3, 'H'}},
         {},
         "H6"},
        {"otherwise the second card over the gap", 5, gapHearts, 1, {"H5"}, {}, {}, "H9"},
        {"a master singleton", 5, {{{"HK", "HQ"}, {"HA", "C2"}, {"HJ", "H2"}}}, 1, {"H5"}, {}, {}, "HA"},
        {"nothing beats the lead: the lowest",
         5,
         {{{"HA"}, {"H2", "H3", "C2"}, {"HK"}}},
         1,
         {"H9"},
         {},
         {},
         "H2"},
        {"seat 2 plays low over a master and a gap",
         5,
         {{{"HK", "HJ", "C5"}, {"HA", "HQ", "H4", "C2"}, {"HT", "H2", "C3"}}},
         1,
         {"H5"},
         {},
         {},
         "H4"},
        {"seat 3 plays its second card there",
         5,
         {{{"HK", "HJ", "C5"}, {"HT", "H2", "C2"}, {"HA", "HQ", "H4", "C3"}}},
         2,
         {"H5"},
         {},
         {},
         "HQ"},
        {"the card over its top was drawn by the leader: the top",
         5,
         logHearts,
         1,
         {"H5"},
         {},
         {{"HA", 1}},
         "HK"},
        {"without the draw: the second card", 5, logHearts, 1, {"H5"}, {}, {}, "H9"},
        {"a draw by the next seat changes nothing",
         5,
         {{{"HJ", "C5"}, {"HK", "H9", "H3", "C2"}, {"HA", "C3"}}},
         1,
         {"H5"},
         {},
         {{"HA", 3}},
         "H9"},
        {"out of the suit: the discard",
         5,
         {{{"HA"}, {"C2", "C3", "DA"}, {"C4", "D2"}}},
         1,
         {"H5"},
         {},
         {},
         "C2"},
    });
}

TEST_F(BlatoPlay, ThirdHandWithoutTrumps) {
    auto hearts = [](const Cards& mine, const Cards& others) {
        Cards one{"C3"}, three{"C4"};
        for (std::size_t i = 0; i < others.size(); ++i)
            (i % 2 ? three : one).push_back(others[i]);
        Cards two = mine;
        two.push_back("C2");
        return std::array<Cards, 3>{one, two, three};
    };
    const Cards five{"HK", "HQ", "HJ", "HT", "H8"};
    Cards six = five;
    six.push_back("H7");
    Run({
        {"two of the suit, five with the others: the master",
         5,
         hearts({"HA", "H2"}, five),
         3,
         {"H9", "H3"},
         {},
         {},
         "HA"},
        {"six with the others: low", 5, hearts({"HA", "H2"}, six), 3, {"H9", "H3"}, {}, {}, "H2"},
        {"four of the suit, three with the others: low",
         5,
         hearts({"HA", "H5", "H4", "H2"}, {"HK", "HQ", "HJ"}),
         3,
         {"H9", "H3"},
         {},
         {},
         "H2"},
        {"two with the others: the master",
         5,
         hearts({"HA", "H5", "H4", "H2"}, {"HK", "HQ"}),
         3,
         {"H9", "H3"},
         {},
         {},
         "HA"},
        {"the second card is higher and unbeaten: low",
         5,
         hearts({"HQ", "H2"}, {"HA"}),
         3,
         {"H5", "HK"},
         {},
         {},
         "H2"},
        {"a second card of another suit cannot win",
         5,
         hearts({"HT", "H2"}, {"HA", "HK", "HQ"}),
         3,
         {"H9", "S3"},
         {},
         {},
         "HT"},
        {"seat 3 is third after seat 1's lead",
         5,
         {{{"C3", "HK", "HQ", "HJ"}, {"C4", "HT", "H8"}, {"C2", "HA", "H2"}}},
         1,
         {"H9", "H3"},
         {},
         {},
         "HA"},
    });
}

// ---- play with trumps -----------------------------------------------------------------------------

TEST_F(BlatoPlay, LeadsWithTrumps) {
    Run({
        {"every trump and one side card: the top trump",
         1,
         {{{"D4", "H2"}, {"C5", "C9", "D3"}, {"S2"}}},
         2,
         {},
         {},
         {},
         "C9"},
        {"only trumps, all of them: the lowest",
         1,
         {{{"D4"}, {"C5", "C9", "CJ"}, {"S2"}}},
         2,
         {},
         {},
         {},
         "C5"},
        {"the master trump with enough behind it draws",
         3,
         {{{"HK", "C9"}, {"HA", "H4", "H3", "C2", "D5"}, {"H2", "DK"}}},
         2,
         {},
         {},
         {},
         "HA"},
        {"enough trumps and a winner to come back to: the third trump",
         3,
         {{{"HA", "C2"}, {"HK", "HQ", "HJ", "CA", "D4"}, {"H2", "D3"}}},
         2,
         {},
         {},
         {},
         "HJ"},
        {"just enough to come back to: draws with the lower of two",
         3,
         {{{"C2", "DA", "DK"}, {"HK", "HQ", "CA", "D2", "D3"}, {"HA", "H2", "C3", "DQ", "DJ"}}},
         2,
         {},
         {{1, 'H'}},
         {},
         "HQ"},
        {"with two trumps the lower",
         3,
         {{{"HA", "D2"}, {"HK", "HQ", "CA"}, {"H2", "D3"}}},
         2,
         {},
         {},
         {},
         "HQ"},
        {"too few trumps: no drawing",
         3,
         {{{"HK", "HQ", "C9"}, {"HA", "H3", "C2", "D5"}, {"H2", "H4", "DK"}}},
         2,
         {},
         {},
         {},
         "C2"},
        {"a losing singleton goes first while holding a trump",
         3,
         {{{"HA", "HK", "CA", "CK", "DA"}, {"H3", "C7", "DK", "D7", "D3"}, {"HQ", "CQ", "CJ", "D2"}}},
         2,
         {},
         {},
         {},
         "C7"},
        {"without trumps: the lowest of the suit under one master",
         3,
         {{{"HA", "HK", "CA", "CK", "DA"}, {"C7", "DK", "D7", "D3"}, {"HQ", "H3", "CQ", "CJ", "D2"}}},
         2,
         {},
         {},
         {},
         "D3"},
        {"no trump left anywhere: the lead without trumps",
         3,
         {{{"CA", "CK", "D5"}, {"C3", "C4", "S5", "S9"}, {"CQ", "D6"}}},
         2,
         {},
         {},
         {},
         "S9"},
        {"every trump left, side suits by the rules without trumps",
         3,
         {{{"CK", "C2", "DK"}, {"CA", "CQ", "DA", "H5", "H6"}, {"D2", "S5"}}},
         2,
         {},
         {},
         {},
         "DA"},
    });
}

TEST_F(BlatoPlay, SecondHandWithTrumps) {
    const std::array<Cards, 3> ruff{{{"DA", "C2"}, {"C3", "C8", "H2"}, {"D2", "CA"}}};
    const std::array<Cards, 3> outOfDiamonds{{{"DA", "C2"}, {"C3", "C8", "H2"}, {"CA", "H3"}}};
    const std::array<Cards, 3> finesse{{{"DQ", "C5"}, {"DA", "DK", "D9", "H2"}, {"D2", "C3"}}};
    Run({
        {"the card between was drawn by the leader: the lower winner",
         1,
         finesse,
         1,
         {"D5"},
         {},
         {{"DQ", 1}},
         "D9"},
        {"otherwise the master", 1, finesse, 1, {"D5"}, {}, {}, "DA"},
        {"out of the side suit: ruffs low", 1, ruff, 1, {"D5"}, {}, {}, "C3"},
        {"the next seat can overruff: throws", 1, outOfDiamonds, 1, {"D5"}, {{3, 'D'}}, {}, "H2"},
        {"the next seat is out of trumps too: ruffs",
         1,
         {{{"DA", "C2"}, {"C3", "C8", "H2"}, {"H3"}}},
         1,
         {"D5"},
         {{3, 'D'}, {3, 'C'}},
         {},
         "C3"},
        {"seat 2 ruffs a suit nobody holds any more",
         1,
         {{{"H4", "CA"}, {"C3", "C8", "H2"}, {"S2"}}},
         1,
         {"D5"},
         {},
         {},
         "C3"},
        {"seat 3 does not", 1, {{{"H4", "CA"}, {"S2"}, {"C3", "C8", "H2"}}}, 2, {"D5"}, {}, {}, "H2"},
        {"seat 3 ruffs while the suit is still held",
         1,
         {{{"H4", "CA", "D2"}, {"S2"}, {"C3", "C8", "H2"}}},
         2,
         {"D5"},
         {},
         {},
         "C3"},
        {"a trump lead: the rules without trumps",
         1,
         {{{"CK", "CJ", "H5"}, {"CA", "CQ", "C4", "H2"}, {"CT", "C2", "H3"}}},
         1,
         {"C5"},
         {},
         {},
         "C4"},
        {"the same shape in a side suit: the top",
         1,
         {{{"DK", "DJ", "C5"}, {"DA", "DQ", "D4", "C2"}, {"DT", "D2", "C3"}}},
         1,
         {"D5"},
         {},
         {},
         "DA"},
        {"next seat out of the suit, one other card: the master",
         1,
         {{{"DK", "C5"}, {"DA", "D3", "C2"}, {"C3"}}},
         1,
         {"D5"},
         {{3, 'D'}},
         {},
         "DA"},
        {"two other cards: low",
         1,
         {{{"DK", "D2", "C5"}, {"DA", "D3", "C2"}, {"C3"}}},
         1,
         {"D5"},
         {{3, 'D'}},
         {},
         "D3"},
        {"seat 3 holds every trump left: the rules without trumps",
         1,
         {{{"HK", "HJ", "D5"}, {"HT", "H2", "D2"}, {"HA", "HQ", "H4", "C3"}}},
         2,
         {"H5"},
         {},
         {},
         "HQ"},
    });
}

TEST_F(BlatoPlay, ThirdHandWithTrumps) {
    Run({
        {"overruffs with the lowest higher trump",
         1,
         {{{"H3"}, {"C4", "C9", "CK", "H2", "S3"}, {"SA", "H4"}}},
         3,
         {"D5", "C7"},
         {},
         {},
         "C9"},
        {"no higher trump: the first slot's card",
         1,
         {{{"H3"}, {"C4", "HA", "S3"}, {"SK", "SQ"}}},
         3,
         {"D5", "C7"},
         {},
         {},
         "HA"},
        {"out of the suit and of trumps: the discard",
         1,
         {{{"H3"}, {"HA", "S3"}, {"SK", "SQ"}}},
         3,
         {"D5", "C7"},
         {},
         {},
         "S3"},
        {"out of the side suit: ruffs low",
         1,
         {{{"H3"}, {"C4", "C9", "S3"}, {"SK", "CA"}}},
         3,
         {"D5", "D3"},
         {},
         {},
         "C4"},
        {"the second player ruffed: low in the suit",
         1,
         {{{"H3"}, {"DA", "D2", "C3"}, {"DK", "H4"}}},
         3,
         {"D5", "C7"},
         {},
         {},
         "D2"},
        {"a master kept back against many of the suit",
         1,
         {{{"DK", "DQ", "DJ", "C2"}, {"DA", "D2", "CJ", "CT"}, {"DT", "D8", "D7"}}},
         3,
         {"D9", "D3"},
         {},
         {},
         "D2"},
        {"as many trumps out as its own: the master",
         1,
         {{{"DK", "DQ", "DJ", "C2", "C5"}, {"DA", "D2", "CJ", "CT"}, {"DT", "D8", "D7"}}},
         3,
         {"D9", "D3"},
         {},
         {},
         "DA"},
        {"fewer of the suit out: the master",
         1,
         {{{"DK", "DQ", "DJ", "C2"}, {"DA", "D2", "CJ", "CT"}, {"DT", "D8"}}},
         3,
         {"D9", "D3"},
         {},
         {},
         "DA"},
        {"a trump lead: the third-hand rule without trumps",
         1,
         {{{"C3", "H4"}, {"CA", "C2", "H2"}, {"CK", "CQ", "CJ", "CT", "C8", "C7"}}},
         3,
         {"C9", "C4"},
         {},
         {},
         "C2"},
    });
}

TEST_F(BlatoComputer, OutOfTurnOrAFullTrickChoosesTheFirstSlot) {
    Deal(1, {{{"H3"}, {"D2", "C4", "C9"}, {"SA"}}});
    Trick(3, {"D5", "C7", "CA"});
    g->m_SeatOnTurn = 2;
    EXPECT_EQ(g->ComputerCardTrumps(2, 1), 17);
    Deal(5, {{{"H3"}, {"D2", "C4", "C9"}, {"SA", "S2"}}});
    Trick(2, {"D5"});
    g->m_TrickLeader = 0;
    EXPECT_EQ(g->ComputerCardNoTrumps(3), 33);
    EXPECT_EQ(g->ComputerCardNoTrumps(4), 0);
}

// Codes the computer cannot place (a trump code without a trump suit, garbage) and a draw-log
// count beyond its list are passed over, not read past their tables.
TEST_F(BlatoComputer, ReadsOddStateSafely) {
    Deal(5, {{{"H3", "C2"}, {"D2", "C4", "C9"}, {"SA", "S2"}}});
    g->m_Hand[18] = 1005;
    g->m_Hand[34] = 9999;
    g->m_SuitCardCount[3] = 40;
    g->m_SuitCardCount[2] = -5;
    Trick(1, {"D5"});
    EXPECT_EQ(g->m_Hand[U(g->ComputerCardNoTrumps(2))], Plain("D2"));
    EXPECT_EQ(g->ChooseDiscardCard(3, 5), Plain("S2"));
    EXPECT_EQ(g->ChooseDiscardCard(2, 9), Plain("D2"));
    g->m_Contract = 0;
    EXPECT_EQ(g->ChooseAnnouncement(2), 0); // two singletons and nothing else counted
}

// ---- the announcement ---------------------------------------------------------------------------

struct AnnounceCase {
    const char* what;
    Cards hand;
    std::vector<int> used;
    int gameLength;
    int prevBalance;
    int code;
};

TEST_F(BlatoComputer, AnnouncesTheBestScoredContract) {
    const Cards spades{"C2", "C3", "DA", "DK", "DQ", "HA", "HK", "SA",
                       "SK", "SQ", "SJ", "ST", "S9", "S8", "S7", "S6"};
    const Cards clubsOrPass{"C7", "C8", "CT", "CQ", "CA", "D6", "D8", "DT",
                            "H2", "H5", "H6", "HQ", "S3", "S5", "S9", "SJ"};
    const Cards heartsOrNoTrumps{"C2", "C5", "C8", "CJ", "DT", "DQ", "DA", "H3",
                                 "H5", "H7", "HT", "HQ", "HK", "S4", "S9", "SK"};
    const Cards nothing{"C2", "C3", "C4", "C5", "D2", "D3", "D4", "D5",
                        "H2", "H3", "H4", "H5", "S2", "S3", "S4", "S6"};
    const AnnounceCase cases[] = {
        {"nine spades", spades, {}, 15, 0, 4},
        {"spades used: no trumps next", spades, {4}, 15, 0, 5},
        {"in a game to 21 a used contract counts again", spades, {4}, 21, 0, 4},
        {"Pass and clubs equal: clubs", clubsOrPass, {}, 15, 0, 1},
        {"a barred contract lowers Pass: clubs still", clubsOrPass, {2}, 15, 0, 1},
        {"clubs used: Pass", clubsOrPass, {1}, 15, 0, 0},
        {"Pass used: never Pass", nothing, {0}, 15, 0, 4},
        {"hearts and no trumps equal: no trumps", heartsOrNoTrumps, {}, 15, 0, 5},
        {"over quota last deal: the suit", heartsOrNoTrumps, {}, 15, 1, 3},
        {"under quota last deal: no trumps", heartsOrNoTrumps, {}, 15, -1, 5},
        {"nothing in hand: Pass", nothing, {}, 15, 0, 0},
        {"everything used: no trumps loses least", nothing, {0, 1, 2, 3, 4, 5}, 15, 0, 5},
        {"everything used, far over quota: the highest suit of four equal",
         nothing,
         {0, 1, 2, 3, 4, 5},
         15,
         6,
         4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        g = std::make_unique<CBlato>(c.gameLength);
        // Seat 3 decides; seat 2's cards must not count.
        Deal(0, {{{}, spades, c.hand}});
        for (int k : c.used)
            g->m_AnnounceUsed[3][U(k)] = true;
        g->m_PrevBalance[3] = c.prevBalance;
        EXPECT_EQ(g->ChooseAnnouncement(3), c.code);
        EXPECT_EQ(g->m_Contract, c.code);
        EXPECT_TRUE(g->m_AnnounceUsed[3][U(c.code)]);
        EXPECT_FALSE(g->m_AnnounceUsed[2][U(c.code)]);
    }
}

// ---- whole deals --------------------------------------------------------------------------------

// Seat 1 plays its first legal card, seats 2 and 3 the computer's; the trick and the shown-out
// table are kept as the game keeps them.
TEST_F(BlatoComputer, WholeDealsKeepToTheRules) {
    for (int deal = 0; deal < 60; ++deal) {
        const int trump = deal % 5 + 1;
        SCOPED_TRACE("deal " + std::to_string(deal) + " trump " + std::to_string(trump));
        std::vector<int> pack;
        for (int s = 1; s <= 4; ++s)
            for (int r = 2; r <= 14; ++r)
                pack.push_back(s * 100 + r);
        for (int i = 51; i > 0; --i)
            std::swap(pack[U(i)], pack[U(rnd::Below(i + 1))]);
        std::array<Cards, 3> hands;
        for (int i = 0; i < 48; ++i)
            hands[U(i / 16)].push_back(Name(pack[U(i)], 5));
        Deal(trump, hands, {Name(pack[48], 5), Name(pack[49], 5), Name(pack[50], 5), Name(pack[51], 5)});
        // A few draws on record, as after the exchange between deals.
        for (int i = 0; i < 4; ++i)
            Logged(Name(pack[U(i * 7)], 5), i * 7 / 16 + 1);
        auto suit = [&](int code) { return code >= 1000 ? trump : code / 100; };
        int leader = deal % 3 + 1;
        for (int trick = 0; trick < 16; ++trick) {
            Trick(leader);
            std::array<int, 4> played{};
            for (int k = 0; k < 3; ++k) {
                const int seat = (leader - 1 + k) % 3 + 1;
                g->m_SeatOnTurn = seat;
                int slot = 0;
                if (seat == 1) {
                    for (int i = 1; i <= 16 - g->m_TricksPlayed && slot == 0; ++i)
                        if (g->m_LedCard == 0 || suit(g->m_Hand[U(i)]) == suit(g->m_LedCard)) slot = i;
                    if (slot == 0) slot = 1;
                } else {
                    const std::string name = Chosen();
                    for (int i = (seat - 1) * 16 + 1; i <= seat * 16; ++i)
                        if (Name(g->m_Hand[U(i)], trump) == name) slot = i;
                }
                ASSERT_NE(slot, 0);
                const int card = g->m_Hand[U(slot)];
                played[U(seat)] = card;
                (k == 0 ? g->m_LedCard : k == 1 ? g->m_SecondCard : g->m_ThirdCard) = card;
                g->m_TableCard[U(seat)] = card;
                const int end = (seat - 1) * 16 + 16 - g->m_TricksPlayed;
                for (int i = slot; i < end; ++i)
                    g->m_Hand[U(i)] = g->m_Hand[U(i + 1)];
                g->m_Hand[U(end)] = 0;
            }
            int winner = leader;
            for (int seat = 1; seat <= 3; ++seat) {
                const int c = played[U(seat)], w = played[U(winner)];
                if ((suit(c) == suit(w) && c > w) || (suit(c) == trump && suit(w) != trump)) winner = seat;
                if (suit(c) != suit(g->m_LedCard)) g->m_SeatVoid[U(seat)][U(suit(g->m_LedCard))] = true;
            }
            for (int s = 1; s <= 4; ++s) {
                auto& list = g->m_SuitCards[U(s)];
                std::erase_if(list, [&](const CBlato::HeldCard& e) {
                    return std::any_of(played.begin(), played.end(),
                                       [&](int c) { return c != 0 && Plain(Name(c, trump)) == e.card; });
                });
                g->m_SuitCardCount[U(s)] = static_cast<int>(list.size());
            }
            ++g->m_TricksPlayed;
            leader = winner;
        }
        for (int i = 1; i <= 48; ++i)
            EXPECT_EQ(g->m_Hand[U(i)], 0);
    }
}

} // namespace
