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
#include "tests/support/Index.h"

namespace {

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

// The keep score of seat 2's hearts, row by row of its tables: the trump rows, then the group of
// the gap of its lowest heart. Seats 1 and 3 share the other hearts.
TEST_F(BlatoComputer, DiscardKeepScoreRows) {
    struct ScoreCase {
        const char* what;
        int trump;
        Cards mine, others;
        int score;
    };
    const Cards three{"C2", "C3", "C4"};
    auto with = [](Cards a, const Cards& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const ScoreCase cases[] = {
        {"Discard_TrumpRow1_TrumpSuit", 4, {"S2", "H5"}, {"SA"}, 20000},
        {"Discard_TrumpRow2_SingletonTwoBelow_FewOut", 4, {"HQ", "S2"}, {"HA", "HK", "H2"}, -2000},
        {"Discard_TrumpRow3_SingletonOneBelow_ManyOut", 4, {"HK", "S2"}, {"HA", "H2", "H3", "H4"}, -500 + 700},
        {"Discard_TrumpRow4_DoubletonThreeBelow", 4, {"HJ", "H2", "S2"}, {"HA", "HK", "HQ", "H3"}, -1000},
        {"Discard_TrumpRow5_DoubletonTwoBelow_FewOut", 4, {"HQ", "HJ", "S2"}, {"HA", "HK", "H2"}, -800 + 100 + 100},
        {"Discard_TrumpRow6_DoubletonMasterAndLower", 4, {"HA", "HJ", "S2"}, {"HK", "HQ"}, -500 + 100},
        {"Discard_TrumpRows_Not_NoTrumpHeld", 4, {"HQ"}, {"HA", "HK", "H2"}, 0},
        {"Discard_Gap0_AllRows", 5, with({"HA", "HK"}, {"C2", "C3", "C4", "D2"}), {"H2", "H3", "H4"},
         300 + 600 + 1800 + 1200 + 2000 + 500},
        {"Discard_Gap1_Single", 5, {"HK"}, {"HA", "H2", "H3", "H4", "H5", "H6"}, 700 + 700},
        {"Discard_Gap1_TwoUnderOne", 5, {"HK", "HQ"}, {"HA", "H2", "H3"}, 1000 + 1000},
        {"Discard_Gap1_MasterAndOne", 5, {"HA", "HQ"}, {"HK", "H2", "H3", "H4", "H5"}, 500 + 800 + 800},
        {"Discard_Gap1_ThreeOrMore", 5, {"HA", "HQ", "HJ"}, {"HK", "H2"}, 600 + 700},
        {"Discard_Gap2_Single", 5, {"HQ"}, {"HA", "HK", "H2", "H3", "H4"}, 300},
        {"Discard_Gap2_TwoMasterTop", 5, {"HA", "HJ"}, {"HK", "HQ", "H2", "H3", "H4", "H5"}, 100 + 700},
        {"Discard_Gap2_TwoTopOneDown", 5, {"HK", "HJ"}, {"HA", "HQ", "H2", "H3"}, 100 + 200 + 600},
        {"Discard_Gap2_TwoTopTwoDown", 5, {"HQ", "HJ"}, {"HA", "HK", "H2", "H3", "H4", "H5", "H6", "H7"},
         100 + 100 + 500 + 900},
        {"Discard_Gap2_Three", 5, {"HA", "HK", "HT"}, {"HQ", "HJ", "H2"}, 200},
        {"Discard_Gap2_SevenOrMore", 5, {"HA", "H8", "H7", "H6", "H5", "H4", "H3"}, {"HK", "HQ", "H2"},
         400 + 400 + 400},
        {"Discard_Gap3_Single", 5, {"HJ"}, {"HA", "HK", "HQ", "H2", "H3", "H4"}, 90},
        {"Discard_Gap3_TwoTopOneDown", 5, {"HK", "HT"}, {"HA", "HQ", "HJ", "H2", "H3", "H4"}, 800 + 500},
        {"Discard_Gap3_Three", 5, {"HA", "HK", "H9"}, {"HQ", "HJ", "HT", "H2"}, 400 + 300},
        {"Discard_Gap3_FourOrMore", 5, {"HA", "HK", "HQ", "H8"}, {"HJ", "HT", "H9", "H2"}, 400 + 400},
        {"Discard_Gap4_SingleEarnsNothing", 5, {"HT"}, {"HA", "HK", "HQ", "HJ"}, 0},
        {"Discard_Gap4_TwoTopOneDown", 5, {"HK", "H7"}, {"HA", "HQ", "HJ", "HT", "H9"}, 700 + 500},
        {"Discard_Gap4_ThreeMasterThenOne", 5, {"HA", "HQ", "H6"}, {"HK", "HJ", "HT", "H9", "H2"}, 300},
        {"Discard_Gap4_FourTwoMasters", 5, with({"HA", "HK", "H5", "H4"}, three), {"HQ", "HJ", "HT", "H9", "H2"},
         500},
        {"Discard_Gap4_FourTopOneDown", 5, with({"HK", "H6", "H5", "H4"}, three), {"HA", "HQ", "HJ", "HT"}, 50},
        {"Discard_Gap4_FiveAllLow", 5, with({"H6", "H5", "H4", "H3", "H2"}, {"C2", "C3", "C4", "C5", "C6"}),
         {"HA", "HK", "HQ", "HJ"}, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Cards seat1, seat3;
        for (std::size_t i = 0; i < c.others.size(); ++i)
            (i % 2 ? seat3 : seat1).push_back(c.others[i]);
        Deal(c.trump, {{seat1, c.mine, seat3}});
        EXPECT_EQ(g->DiscardKeepScore(2, c.trump, Suit(c.mine[0].at(0))), c.score);
    }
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
        {"Lead_Rule1_MastersOutnumberTheOthers",
         5,
         {{{"CA", "CK", "D5"}, {"C3", "C4", "S5", "S9"}, {"CQ", "D6"}}},
         2,
         {},
         {},
         {},
         "S9"},
        {"Lead_Fallback2_MasterSingletonBeforeMasterOverAGap",
         5,
         {{{"CK", "C2", "HK"}, {"CA", "CQ", "HA"}, {"H2", "D5"}}},
         2,
         {},
         {},
         {},
         "HA"},
        {"Lead_Rule3_Not_FiveCards_Fallback4", 5, {{{"HA", "CA"}, longHearts, {"HK"}}}, 2, {}, {}, {}, "H2"},
        {"Lead_Rule3_LongSuitPass_ThirdCard",
         5,
         {{{"HA", "CA"}, with(longHearts, {"C2"}), {"HK"}}},
         2,
         {},
         {},
         {},
         "H4"},
        {"Lead_Rule2_WeakSuitSkipsTheLongSuits_Fallback4",
         5,
         {{{"HA", "CA", "S2", "S3"}, with(longHearts, {"C2"}), {"HK", "S4"}}},
         2,
         {},
         {},
         {},
         "H2"},
        {"Lead_Rule4_SecondChance_OneWeakSuitSevenCards",
         5,
         {{{"HA", "CA", "DA", "S2", "S3"}, with(longHearts, {"C2", "D2"}), {"HK", "S4"}}},
         2,
         {},
         {},
         {},
         "H4"},
        {"Lead_Rule3_LengthRuleOne", 5,
         {{{"CK", "CQ", "C2", "DA"}, {"CA", "C9", "C8", "C7", "D2", "H2"}, {"C3", "C4", "C5", "HA"}}}, 2, {}, {}, {},
         "C7"},
        {"Lead_Rule3_LongSuitMaster_Top", 5, {{{"CK", "C2", "DA"}, {"CA", "C5", "C4", "C3", "D2", "H2"}, {"HA"}}}, 2,
         {}, {}, {}, "CA"},
        {"Lead_Rule3_LongSuitShownOut_Top", 5,
         {{{"CA", "C2", "DA"}, {"CK", "CQ", "C5", "C4", "C3", "D2", "H2"}, {"HA"}}}, 2, {}, {{3, 'C'}}, {}, "CK"},
        {"Lead_Rule3_LongSuitGapBelow_Low", 5,
         {{{"CA", "CQ", "DA"}, {"CK", "C5", "C4", "C3", "C2", "D2", "H2"}, {"CJ", "CT", "HA"}}}, 2, {}, {}, {}, "C2"},
        {"Lead_Rule4_SecondChance_TwoPromisingSuits", 5,
         {{{"CK", "C2", "DK", "S2"}, {"CA", "C5", "C4", "DA", "D5", "D4"}, {"C3", "D2", "D3", "S3", "S4"}}}, 2, {}, {},
         {}, "C4"},
        {"Lead_Fallback1_TwoMastersOnTop", 5, {{{"C2", "C3", "C4", "DA"}, {"CA", "CK", "D2", "H2"}, {"C5", "C6", "HA"}}},
         2, {}, {}, {}, "CA"},
        {"Lead_Fallback3_MasterOverAGap", 5, {{{"CK", "C2", "C3", "DA"}, {"CA", "CQ", "D2"}, {"C4", "C5"}}}, 2, {}, {},
         {}, "CA"},
        {"Lead_Fallback4_LengthRuleTwo", 5, {{{"CA", "C5", "DA"}, {"CK", "C4", "C3", "D2"}, {"C6"}}}, 2, {}, {}, {},
         "C3"},
        {"Lead_Fallback5_KingDoubleton", 5, {{{"CA", "DA"}, {"CK", "C2", "D3"}, {"C5", "DK"}}}, 2, {}, {}, {}, "C2"},
        {"Lead_Fallback6_QueenThird", 5, {{{"CA", "C4"}, {"CQ", "C3", "C2"}, {"CK"}}}, 2, {}, {}, {}, "C2"},
        {"Lead_Fallback7_JackFourth", 5, {{{"CA", "CQ"}, {"CJ", "C4", "C3", "C2"}, {"CK", "C5"}}}, 2, {}, {}, {}, "C2"},
        {"Lead_Fallback8_LongestSuitLow", 5, {{{"CA", "DA", "DQ"}, {"C5", "DT", "D2"}, {"DK", "DJ"}}}, 2, {}, {}, {},
         "D2"},
    });
}

TEST_F(BlatoPlay, SecondHandWithoutTrumps) {
    const std::array<Cards, 3> gapHearts{{{"HA", "HQ"}, {"HK", "H9", "H6", "C2"}, {"C3", "D4"}}};
    const std::array<Cards, 3> logHearts{{{"HA", "C5"}, {"HK", "H9", "H3", "C2"}, {"HJ", "C3"}}};
    Run({
        {"Second_Rule3_1_NextSeatShownOut_LowestWinner",
         5,
         gapHearts,
         1,
         {"H5"},
         {{3, 'H'}},
         {},
         "H6"},
        {"Second_Rule3_3_SecondOverTheGap", 5, gapHearts, 1, {"H5"}, {}, {}, "H9"},
        {"Second_Rule3_2_7_MasterSingleton", 5, {{{"HK", "HQ"}, {"HA", "C2"}, {"HJ", "H2"}}}, 1, {"H5"}, {}, {}, "HA"},
        {"Second_Rule2_NothingBeats_Lowest",
         5,
         {{{"HA"}, {"H2", "H3", "C2"}, {"HK"}}},
         1,
         {"H9"},
         {},
         {},
         "H2"},
        {"Second_Rule3_2_7_Seat2Low",
         5,
         {{{"HK", "HJ", "C5"}, {"HA", "HQ", "H4", "C2"}, {"HT", "H2", "C3"}}},
         1,
         {"H5"},
         {},
         {},
         "H4"},
        {"Second_Rule3_2_7_Seat3Second",
         5,
         {{{"HK", "HJ", "C5"}, {"HT", "H2", "C2"}, {"HA", "HQ", "H4", "C3"}}},
         2,
         {"H5"},
         {},
         {},
         "HQ"},
        {"Second_Rule3_3_LeaderDrewAboveTop_Top",
         5,
         logHearts,
         1,
         {"H5"},
         {},
         {{"HA", 1}},
         "HK"},
        {"Second_Rule3_3_Seat2Second", 5, logHearts, 1, {"H5"}, {}, {}, "H9"},
        {"Second_Rule3_3_NextSeatsDrawChangesNothing",
         5,
         {{{"HJ", "C5"}, {"HK", "H9", "H3", "C2"}, {"HA", "C3"}}},
         1,
         {"H5"},
         {},
         {{"HA", 3}},
         "H9"},
        {"Second_Rule1_Void_Discard",
         5,
         {{{"HA"}, {"C2", "C3", "DA"}, {"C4", "D2"}}},
         1,
         {"H5"},
         {},
         {},
         "C2"},
        {"Second_Rule3_2_1_ThreeMasters_Top", 5, {{{"HJ", "C3"}, {"HA", "HK", "HQ", "C2"}, {"H2", "C4"}}}, 1, {"H5"},
         {}, {}, "HA"},
        {"Second_Rule3_2_1_LeaderDrewTheGap_Third", 5, {{{"HQ", "C3"}, {"HA", "HK", "HT", "C2"}, {"H2", "C4"}}}, 1,
         {"H5"}, {}, {{"HQ", 1}}, "HT"},
        {"Second_Rule3_2_2_TwoMasters_Top", 5, {{{"HQ", "C3"}, {"HA", "HK", "C2"}, {"H2", "C4"}}}, 1, {"H5"}, {}, {},
         "HA"},
        {"Second_Rule3_2_3_LeaderDrew_Third", 5, {{{"HK", "C3"}, {"HA", "HQ", "HJ", "C2"}, {"H2", "C4"}}}, 1, {"H5"},
         {}, {{"HK", 1}}, "HJ"},
        {"Second_Rule3_2_3_FewOut_Top", 5, {{{"HK", "C3"}, {"HA", "HQ", "HJ", "C2"}, {"H2", "C4"}}}, 1, {"H5"}, {}, {},
         "HA"},
        {"Second_Rule3_2_3_ManyOut_Second", 5, {{{"HK", "H3", "C3"}, {"HA", "HQ", "HJ", "C2"}, {"H2", "C4"}}}, 1,
         {"H5"}, {}, {}, "HQ"},
        {"Second_Rule3_2_4_LeaderDrewBoth_Third", 5, {{{"HK", "HJ", "C3"}, {"HA", "HQ", "HT", "C2"}, {"C4"}}}, 1,
         {"H5"}, {}, {{"HK", 1}, {"HJ", 1}}, "HT"},
        {"Second_Rule3_2_4_FewOut_Top", 5, {{{"HK", "C3"}, {"HA", "HQ", "HT", "C2"}, {"HJ", "C4"}}}, 1, {"H5"}, {}, {},
         "HA"},
        {"Second_Rule3_2_5_FewOut_Top", 5, {{{"HK", "C3"}, {"HA", "HQ", "C2"}, {"H2", "C4"}}}, 1, {"H5"}, {}, {}, "HA"},
        {"Second_Rule3_2_6_ThirdUnderTwoGaps", 5, {{{"HK", "C3"}, {"HA", "HJ", "HT", "C2"}, {"HQ", "C4"}}}, 1, {"H5"},
         {}, {}, "HT"},
        {"Second_Rule3_2_6_LowWhenLongEnough", 5, {{{"HK", "H2", "C3"}, {"HA", "HJ", "H3", "C2"}, {"HQ", "C4"}}}, 1,
         {"H5"}, {}, {}, "H3"},
        {"Second_Rule3_4_LeaderDrewBoth_Top", 5, {{{"HA", "HK", "C3"}, {"HQ", "H9", "C2"}, {"H2", "C4"}}}, 1, {"H5"},
         {}, {{"HA", 1}, {"HK", 1}}, "HQ"},
        {"Second_Rule3_4_ThirdBeats", 5, {{{"HA", "C3"}, {"HQ", "H8", "H7", "C2"}, {"HK", "C4"}}}, 1, {"H5"}, {}, {},
         "H7"},
        {"Second_Rule3_5_Seat2TopWithEqualGaps", 5, {{{"HA", "HK", "C3"}, {"HJ", "HT", "C2"}, {"HQ", "C4"}}}, 1,
         {"H5"}, {}, {}, "HJ"},
        {"Second_Rule3_5_Seat3Second", 5, {{{"HA", "HK", "C3"}, {"HQ", "C4"}, {"HJ", "HT", "C2"}}}, 2, {"H5"}, {}, {},
         "HT"},
        {"Second_Rule4_Undecided_Low", 5, {{{"HA", "HK", "C3"}, {"HQ", "C4"}, {"HJ", "H4", "C2"}}}, 2, {"H5"}, {}, {},
         "H4"},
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
        {"Third_Rule3_FiveOut_LowestWinner",
         5,
         hearts({"HA", "H2"}, five),
         3,
         {"H9", "H3"},
         {},
         {},
         "HA"},
        {"Third_Rule3_SixOut_KeepsTheMaster", 5, hearts({"HA", "H2"}, six), 3, {"H9", "H3"}, {}, {}, "H2"},
        {"Third_Rule3_FourHeldThreeOut_KeepsTheMaster",
         5,
         hearts({"HA", "H5", "H4", "H2"}, {"HK", "HQ", "HJ"}),
         3,
         {"H9", "H3"},
         {},
         {},
         "H2"},
        {"Third_Rule3_TwoOut_LowestWinner",
         5,
         hearts({"HA", "H5", "H4", "H2"}, {"HK", "HQ"}),
         3,
         {"H9", "H3"},
         {},
         {},
         "HA"},
        {"Third_Rule2_SecondCardUnbeaten_Low",
         5,
         hearts({"HQ", "H2"}, {"HA"}),
         3,
         {"H5", "HK"},
         {},
         {},
         "H2"},
        {"Third_Rule3_SecondCardOffSuit_LowestWinner",
         5,
         hearts({"HT", "H2"}, {"HA", "HK", "HQ"}),
         3,
         {"H9", "S3"},
         {},
         {},
         "HT"},
        {"Third_Rule3_Seat3AfterSeat1",
         5,
         {{{"C3", "HK", "HQ", "HJ"}, {"C4", "HT", "H8"}, {"C2", "HA", "H2"}}},
         1,
         {"H9", "H3"},
         {},
         {},
         "HA"},
        {"Third_Rule1_Void_Discard", 5, {{{"HA", "C3"}, {"C5", "C2"}, {"HK", "C4"}}}, 3, {"H5", "H6"}, {}, {}, "C2"},
    });
}

// ---- play with trumps -----------------------------------------------------------------------------

TEST_F(BlatoPlay, LeadsWithTrumps) {
    Run({
        {"TrumpLead_Rule2_1_1_AllTrumpsOneSideCard_TopTrump",
         1,
         {{{"D4", "H2"}, {"C5", "C9", "D3"}, {"S2"}}},
         2,
         {},
         {},
         {},
         "C9"},
        {"TrumpLead_Rule2_3_OnlyTrumps_FirstSuitLow",
         1,
         {{{"D4"}, {"C5", "C9", "CJ"}, {"S2"}}},
         2,
         {},
         {},
         {},
         "C5"},
        {"TrumpLead_Rule1_DrawsWithTheMaster",
         3,
         {{{"HK", "C9"}, {"HA", "H4", "H3", "C2", "D5"}, {"H2", "DK"}}},
         2,
         {},
         {},
         {},
         "HA"},
        {"TrumpLead_Rule1_DrawsWithTheThirdTrump",
         3,
         {{{"HA", "C2"}, {"HK", "HQ", "HJ", "CA", "D4"}, {"H2", "D3"}}},
         2,
         {},
         {},
         {},
         "HJ"},
        {"TrumpLead_Rule1_DrawsWithTheLowerOfTwo_ShownOut",
         3,
         {{{"C2", "DA", "DK"}, {"HK", "HQ", "CA", "D2", "D3"}, {"HA", "H2", "C3", "DQ", "DJ"}}},
         2,
         {},
         {{1, 'H'}},
         {},
         "HQ"},
        {"TrumpLead_Rule1_DrawsWithTheLowerOfTwo",
         3,
         {{{"HA", "D2"}, {"HK", "HQ", "CA"}, {"H2", "D3"}}},
         2,
         {},
         {},
         {},
         "HQ"},
        {"TrumpLead_Rule1_Not_TooFewTrumps_Rule3_3",
         3,
         {{{"HK", "HQ", "C9"}, {"HA", "H3", "C2", "D5"}, {"H2", "H4", "DK"}}},
         2,
         {},
         {},
         {},
         "C2"},
        {"TrumpLead_Rule3_2_LosingSingletonFirst",
         3,
         {{{"HA", "HK", "CA", "CK", "DA"}, {"H3", "C7", "DK", "D7", "D3"}, {"HQ", "CQ", "CJ", "D2"}}},
         2,
         {},
         {},
         {},
         "C7"},
        {"TrumpLead_Rule3_1_LengthRuleTwo",
         3,
         {{{"HA", "HK", "CA", "CK", "DA"}, {"C7", "DK", "D7", "D3"}, {"HQ", "H3", "CQ", "CJ", "D2"}}},
         2,
         {},
         {},
         {},
         "D3"},
        {"TrumpLead_Rule2_2_NoTrumpLeft_LeadWithoutTrumps",
         3,
         {{{"CA", "CK", "D5"}, {"C3", "C4", "S5", "S9"}, {"CQ", "D6"}}},
         2,
         {},
         {},
         {},
         "S9"},
        {"TrumpLead_Rule2_1_2_AllTrumps_SideSuitMasters",
         3,
         {{{"CK", "C2", "DK"}, {"CA", "CQ", "DA", "H5", "H6"}, {"D2", "S5"}}},
         2,
         {},
         {},
         {},
         "DA"},
        {"TrumpLead_Rule3_1_RuffableSuit", 3, {{{"CA", "CK", "HA"}, {"C5", "C4", "D9"}, {"CQ", "DA", "DK", "H2"}}}, 2,
         {}, {{1, 'D'}}, {}, "D9"},
        {"TrumpLead_Rule3_1_Not_NoneShownOut_LongestSuit", 3,
         {{{"CA", "CK", "HA"}, {"C5", "C4", "D9"}, {"CQ", "DA", "DK", "H2"}}}, 2, {}, {}, {}, "C4"},
        {"TrumpLead_Rule3_2_LengthRuleTwo", 3, {{{"CA", "HA"}, {"H3", "CK", "C4", "C3"}, {"C5", "HK"}}}, 2, {}, {}, {},
         "C3"},
        {"TrumpLead_Rule3_2_LongestSideSuit", 3,
         {{{"CA", "CK", "HA", "DA"}, {"H3", "C5", "C4", "D9"}, {"CQ", "DK", "HK"}}}, 2, {}, {}, {}, "C4"},
        {"TrumpLead_Rule3_3_TrumpsLongest_FirstSuitLow", 3,
         {{{"HA", "HK", "HQ", "CA"}, {"H5", "H4", "H3", "C9", "D9"}, {"HJ", "HT", "H9", "DA"}}}, 2, {}, {}, {}, "C9"},
    });
}

TEST_F(BlatoPlay, SecondHandWithTrumps) {
    const std::array<Cards, 3> ruff{{{"DA", "C2"}, {"C3", "C8", "H2"}, {"D2", "CA"}}};
    const std::array<Cards, 3> outOfDiamonds{{{"DA", "C2"}, {"C3", "C8", "H2"}, {"CA", "H3"}}};
    const std::array<Cards, 3> finesse{{{"DQ", "C5"}, {"DA", "DK", "D9", "H2"}, {"D2", "C3"}}};
    Run({
        {"TrumpSecond_Rule1_3_2_LeaderDrewTheGap_Third",
         1,
         finesse,
         1,
         {"D5"},
         {},
         {{"DQ", 1}},
         "D9"},
        {"TrumpSecond_Rule1_3_2_Master", 1, finesse, 1, {"D5"}, {}, {}, "DA"},
        {"TrumpSecond_Rule2_2_RuffsLow", 1, ruff, 1, {"D5"}, {}, {}, "C3"},
        {"TrumpSecond_Rule2_2_NextSeatCanOverruff_Discard", 1, outOfDiamonds, 1, {"D5"}, {{3, 'D'}}, {}, "H2"},
        {"TrumpSecond_Rule2_2_NextSeatOutOfTrumps_Ruffs",
         1,
         {{{"DA", "C2"}, {"C3", "C8", "H2"}, {"H3"}}},
         1,
         {"D5"},
         {{3, 'D'}, {3, 'C'}},
         {},
         "C3"},
        {"TrumpSecond_Rule2_2_Seat2RuffsAnEmptySuit",
         1,
         {{{"H4", "CA"}, {"C3", "C8", "H2"}, {"S2"}}},
         1,
         {"D5"},
         {},
         {},
         "C3"},
        {"TrumpSecond_Rule2_2_Seat3DoesNot_Discard", 1, {{{"H4", "CA"}, {"S2"}, {"C3", "C8", "H2"}}}, 2, {"D5"}, {}, {}, "H2"},
        {"TrumpSecond_Rule2_2_Seat3RuffsWhileTheSuitIsHeld",
         1,
         {{{"H4", "CA", "D2"}, {"S2"}, {"C3", "C8", "H2"}}},
         2,
         {"D5"},
         {},
         {},
         "C3"},
        {"TrumpSecond_Rule1_2_TrumpLed_RulesWithoutTrumps",
         1,
         {{{"CK", "CJ", "H5"}, {"CA", "CQ", "C4", "H2"}, {"CT", "C2", "H3"}}},
         1,
         {"C5"},
         {},
         {},
         "C4"},
        {"TrumpSecond_Rule1_3_2_SideSuit_Top",
         1,
         {{{"DK", "DJ", "C5"}, {"DA", "DQ", "D4", "C2"}, {"DT", "D2", "C3"}}},
         1,
         {"D5"},
         {},
         {},
         "DA"},
        {"TrumpSecond_Rule1_3_1_NextSeatShownOut_Master",
         1,
         {{{"DK", "C5"}, {"DA", "D3", "C2"}, {"C3"}}},
         1,
         {"D5"},
         {{3, 'D'}},
         {},
         "DA"},
        {"TrumpSecond_Rule1_3_1_MasterAndManyOut_Low",
         1,
         {{{"DK", "D2", "C5"}, {"DA", "D3", "C2"}, {"C3"}}},
         1,
         {"D5"},
         {{3, 'D'}},
         {},
         "D3"},
        {"TrumpSecond_Rule1_2_AllTrumpsHeld_RulesWithoutTrumps",
         1,
         {{{"HK", "HJ", "D5"}, {"HT", "H2", "D2"}, {"HA", "HQ", "H4", "C3"}}},
         2,
         {"H5"},
         {},
         {},
         "HQ"},
        {"TrumpSecond_Rule1_1_CannotBeat_Low", 1, {{{"DA", "C5"}, {"D3", "D2", "C8"}, {"DK", "C4"}}}, 1, {"D5"}, {}, {},
         "D2"},
        {"TrumpSecond_Rule1_3_3_SecondUnderOneGap", 1, {{{"DA", "C5"}, {"DK", "D9", "C8"}, {"D2", "C4"}}}, 1, {"D5"}, {},
         {}, "D9"},
        {"TrumpSecond_Rule1_3_4_LeaderDrewBoth_Top", 1, {{{"DA", "DK", "C5"}, {"DQ", "D9", "C8"}, {"D2", "C4"}}}, 1,
         {"D5"}, {}, {{"DA", 1}, {"DK", 1}}, "DQ"},
        {"TrumpSecond_Rule1_3_5_Second", 1, {{{"DA", "DK", "C5"}, {"DJ", "D9", "C8"}, {"DQ", "C4"}}}, 1, {"D5"}, {}, {},
         "D9"},
        {"TrumpSecond_Rule1_3_6_Low", 1, {{{"DA", "DK", "C5"}, {"DJ", "D3", "D2", "C8"}, {"DQ", "C4"}}}, 1, {"D5"}, {},
         {}, "D2"},
        {"TrumpSecond_Rule2_1_NoTrump_Discard", 1, {{{"DA", "C5"}, {"H2", "S3", "SA"}, {"D2", "C4"}}}, 1, {"D5"}, {}, {},
         "H2"},
    });
}

TEST_F(BlatoPlay, ThirdHandWithTrumps) {
    Run({
        {"TrumpThird_Rule2_2_OverruffsLowest",
         1,
         {{{"H3"}, {"C4", "C9", "CK", "H2", "S3"}, {"SA", "H4"}}},
         3,
         {"D5", "C7"},
         {},
         {},
         "C9"},
        {"TrumpThird_Rule2_2_CannotOverruff_FirstSlot",
         1,
         {{{"H3"}, {"C4", "HA", "S3"}, {"SK", "SQ"}}},
         3,
         {"D5", "C7"},
         {},
         {},
         "HA"},
        {"TrumpThird_Rule2_1_NoTrump_Discard",
         1,
         {{{"H3"}, {"HA", "S3"}, {"SK", "SQ"}}},
         3,
         {"D5", "C7"},
         {},
         {},
         "S3"},
        {"TrumpThird_Rule2_3_RuffsLow",
         1,
         {{{"H3"}, {"C4", "C9", "S3"}, {"SK", "CA"}}},
         3,
         {"D5", "D3"},
         {},
         {},
         "C4"},
        {"TrumpThird_Rule1_2_SecondRuffed_Low",
         1,
         {{{"H3"}, {"DA", "D2", "C3"}, {"DK", "H4"}}},
         3,
         {"D5", "C7"},
         {},
         {},
         "D2"},
        {"TrumpThird_Rule1_2_KeepsTheMaster",
         1,
         {{{"DK", "DQ", "DJ", "C2"}, {"DA", "D2", "CJ", "CT"}, {"DT", "D8", "D7"}}},
         3,
         {"D9", "D3"},
         {},
         {},
         "D2"},
        {"TrumpThird_Rule1_2_Not_TrumpsOut_Master",
         1,
         {{{"DK", "DQ", "DJ", "C2", "C5"}, {"DA", "D2", "CJ", "CT"}, {"DT", "D8", "D7"}}},
         3,
         {"D9", "D3"},
         {},
         {},
         "DA"},
        {"TrumpThird_Rule1_2_Not_FewOut_Master",
         1,
         {{{"DK", "DQ", "DJ", "C2"}, {"DA", "D2", "CJ", "CT"}, {"DT", "D8"}}},
         3,
         {"D9", "D3"},
         {},
         {},
         "DA"},
        {"TrumpThird_Rule1_1_TrumpLed_RuleWithoutTrumps",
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

// The six scores behind the announcement, step by step of the computer's list (Pass, clubs,
// diamonds, hearts, spades, no trumps).
TEST_F(BlatoComputer, AnnouncementScoreRows) {
    struct ScoreCase {
        const char* what;
        Cards hand;
        std::vector<int> used;
        int gameLength, prevBalance;
        std::array<int, 6> scores;
    };
    const Cards spades{"C2", "C3", "DA", "DK", "DQ", "HA", "HK", "SA",
                       "SK", "SQ", "SJ", "ST", "S9", "S8", "S7", "S6"};
    const Cards shortSuits{"CA", "DK", "D2", "HQ", "H2", "H3", "SJ", "S2",
                           "S3", "S4", "S5", "S6", "S7", "S8", "S9", "ST"};
    const Cards tenOnly{"CT", "C2", "C3", "C4", "C5", "C6", "C7", "C8",
                        "C9", "D2", "D3", "D4", "H2", "H3", "S2", "S3"};
    const ScoreCase cases[] = {
        {"Announce_Steps2to6_LengthHonoursDoubletonsStoppers", spades, {}, 15, 0, {255, 320, 525, 405, 940, 607}},
        {"Announce_Step5_SingletonAndDoubleton_Step6_LongSuit", shortSuits, {}, 15, 0, {255, 100, 185, 270, 665, 281}},
        {"Announce_Step7_UsedContractBarred_Step8_PassLowered", spades, {4}, 15, 0, {232, 320, 525, 405, -1000, 607}},
        {"Announce_Step7_GameTo21_NothingBarred", spades, {4}, 21, 0, {255, 320, 525, 405, 940, 607}},
        {"Announce_Step8_PassUsed", spades, {0}, 21, 0, {-1000, 320, 525, 405, 940, 607}},
        {"Announce_Step9_BalanceShiftsSuitsAgainstNoTrumps_BarredToo", spades, {4}, 15, 1,
         {232, 342, 547, 427, -978, 585}},
        {"Announce_Step9_NoTrumpsTruncatedTowardZero", tenOnly, {}, 15, 0, {255, 490, 85, -15, -15, -114}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        g = std::make_unique<CBlato>(c.gameLength);
        Deal(0, {{{}, {}, c.hand}});
        for (int k : c.used)
            g->m_AnnounceUsed[3][U(k)] = true;
        g->m_PrevBalance[3] = c.prevBalance;
        const auto scores = g->AnnouncementScores(3);
        EXPECT_EQ(std::vector<int>(scores.begin(), scores.end()), std::vector<int>(c.scores.begin(), c.scores.end()));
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
