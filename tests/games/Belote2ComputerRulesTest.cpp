// The two-player computer's rule lists one row at a time: its bid strengths (shape, card values
// scaled, announcements, position, the other's bid), the choice and the doubles by their
// thresholds, and the card choosers called directly, behind the check of the rules of play.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "games/belote/Belot2Players.h"
#include "tests/support/Index.h"

namespace {

using Strengths = std::array<int, 7>;

// "C9".."SA": a card of the 24-card pack by suit (C D H S) and rank (9 T J Q K A), as its deal code.
int Deal(const std::string& name) {
    const std::string suits = "CDHS", ranks = "9TJQKA";
    const auto s = suits.find(name.at(0)), r = ranks.find(name.at(1));
    if (s == std::string::npos || r == std::string::npos) ADD_FAILURE() << name;
    return static_cast<int>(s + 1) * 10 + static_cast<int>(r + 3);
}

class Belote2Rules : public ::testing::Test {
protected:
    void SetUp() override {
        g.m_SoundOn = 0;
        g.m_LocalGame = true;
        g.m_PlayerCount = 2;
    }
    // Seat 2's six cards seen in the bidding (slots 9..14), the first bidder and the standing
    // contract; `announcements` false puts seat 1 far ahead, so that none counts.
    void Bidding(const std::vector<std::string>& six, int leader, int contract = 0, bool announcements = false) {
        g.m_Hand = {};
        int slot = 9;
        for (const auto& c : six) g.m_Hand[U(slot++)] = Deal(c);
        g.m_Leader = leader;
        g.m_Contract = contract;
        g.m_BidMade = {};
        g.m_DoubledBy = g.m_RedoubledBy = 0;
        g.m_Passes = 0;
        g.m_DlgRezultat.m_nResult1 = announcements ? 0 : 145;
        g.m_DlgRezultat.m_nResult2 = 0;
    }
    static Strengths Minus(const Strengths& a, const Strengths& b) {
        Strengths d{};
        for (std::size_t k = 1; k <= 6; ++k) d[k] = a[k] - b[k];
        return d;
    }
    CBelot2Players g;
};

// Hands whose strengths reach every line of the shape tables (announcements left out).
const std::vector<std::string> kThreeCardSuits = {"CJ", "C9", "CA", "HA", "HT", "HK"};
const std::vector<std::string> kFourCardSuit = {"CJ", "C9", "CA", "CT", "D9", "DT"};
const std::vector<std::string> kSingles = {"CJ", "CQ", "CK", "D9", "HQ", "SQ"};
const std::vector<std::string> kLoneTen = {"CJ", "CQ", "CK", "D9", "HT", "SQ"};
const std::vector<std::string> kFiveWithJackAndAce = {"C9", "CT", "CJ", "CK", "CA", "DQ"};
const std::vector<std::string> kFiveWithoutJack = {"C9", "CT", "CQ", "CK", "CA", "DQ"};
const std::vector<std::string> kFiveWithoutAce = {"C9", "CT", "CJ", "CQ", "CK", "DQ"};
const std::vector<std::string> kSixHearts = {"H9", "HT", "HJ", "HQ", "HK", "HA"};

// Steps 0 and 1: the shape bonuses and the card values, scaled by 0.8 and 0.92 and truncated.
TEST_F(Belote2Rules, BidStrengths_Steps0And1_ShapeAndCardValues) {
    struct Row {
        const char* what;
        std::vector<std::string> six;
        int leader, contract;
        Strengths expected;
    };
    const Row rows[] = {
        // Clubs J 9 A (+40 +50; all trumps 30 + 30 + 15 + 20 + 15; no trumps 20), hearts A 10 K (no trumps
        // 30 + 20 + 15).
        {"Rule1_2_ThreeCardSuits", kThreeCardSuits, 1, 0, {0, 360, 120, 208, 120, 327, 276}},
        // Clubs J 9 A 10 (+80 +50; all trumps 30 + 50 + 25 + 30 + 45; no trumps 50 + 30 + 25).
        {"Rule1_2_FourCardSuit", kFourCardSuit, 1, 0, {0, 384, 176, 96, 96, 301, 377}},
        // Single cards -50 each, a lone nine -12 of all trumps; hearts 30 - 50 is -20, times 0.8.
        {"Rule1_2_SinglesAndLoneNine", kSingles, 1, 0, {0, 184, 24, -16, -16, 18, 145}},
        {"Rule2_LoneTenMinus13NoTrumps", kLoneTen, 1, 0, {0, 208, 48, 0, 8, 66, 145}},
        {"Rule2_FiveWithJackAndAceOtherLeads", kFiveWithJackAndAce, 1, 0, {0, 448, 56, 72, 72, 237, 257}},
        {"Rule2_FiveWithJackAndAceSeat2Leads", kFiveWithJackAndAce, 2, 0, {0, 468, 76, 92, 92, 406, 426}},
        {"Rule2_FiveWithoutJackOtherLeads", kFiveWithoutJack, 1, 0, {0, 336, 56, 72, 72, 237, 119}},
        {"Rule2_FiveWithoutJackSeat2Leads", kFiveWithoutJack, 2, 0, {0, 356, 76, 92, 92, 406, 242}},
        {"Rule2_FiveWithoutAceOtherLeads", kFiveWithoutAce, 1, 0, {0, 416, 8, 24, 24, 124, 239}},
        {"Rule2_FiveWithoutAceSeat2Leads", kFiveWithoutAce, 2, 0, {0, 436, 28, 44, 44, 247, 408}},
        // Six of a suit: +300 (and +50 for jack and nine) before the factor.
        {"Rule1_2_SixCardsOtherLeads", kSixHearts, 1, 0, {0, 72, 72, 592, 72, 218, 257}},
        {"Rule1_2_SixCardsSeat2Leads", kSixHearts, 2, 0, {0, 92, 92, 612, 92, 562, 592}},
        // Contracts already reached keep 0, without their bonus.
        {"Step1_ReachedContractsUncounted", kThreeCardSuits, 1, 3, {0, 0, 0, 208, 120, 327, 276}},
    };
    for (const Row& r : rows) {
        SetUp();
        Bidding(r.six, r.leader, r.contract);
        EXPECT_EQ(g.ComputerBidStrengths(), r.expected) << r.what;
    }
}

// Step 2: the announcement table, and the scores that leave it out.
TEST_F(Belote2Rules, BidStrengths_Step2_Announcements) {
    struct Row {
        const char* what;
        std::vector<std::string> six;
        int code;
        Strengths bonus;
    };
    const Row rows[] = {
        {"Step2_FourJacks", {"CJ", "DJ", "HJ", "SJ", "C9", "DA"}, 36, {0, 150, 150, 150, 150, 0, 200}},
        {"Step2_FourNines", {"C9", "D9", "H9", "S9", "CA", "DA"}, 35, {0, 150, 170, 160, 150, 0, 100}},
        {"Step2_RunOfFour", {"C9", "CT", "CJ", "CQ", "DA", "HA"}, 13, {0, 70, 70, 70, 70, 0, 40}},
        {"Step2_RunOfThree", {"C9", "CT", "CJ", "DA", "HK", "SQ"}, 3, {0, 30, 30, 30, 30, 0, 30}},
    };
    for (const Row& r : rows) {
        SetUp();
        Bidding(r.six, 1, 0, true);
        ASSERT_EQ(g.FindAnnouncements(false, 2), r.code) << r.what;
        const Strengths with = g.ComputerBidStrengths();
        Bidding(r.six, 1, 0, false);
        EXPECT_EQ(Minus(with, g.ComputerBidStrengths()), r.bonus) << r.what;
    }
    struct Limit {
        const char* what;
        int seat1, seat2;
        bool counted;
    };
    const Limit limits[] = {{"Step2_Seat1At145Ahead12Skips", 145, 133, false},
                            {"Step2_Seat1At145Ahead11Counts", 145, 134, true},
                            {"Step2_Seat1At144Counts", 144, 0, true}};
    for (const Limit& l : limits) {
        SetUp();
        Bidding({"CJ", "DJ", "HJ", "SJ", "C9", "DA"}, 1, 0, true);
        const int counted = g.ComputerBidStrengths()[6];
        g.m_DlgRezultat.m_nResult1 = l.seat1;
        g.m_DlgRezultat.m_nResult2 = l.seat2;
        EXPECT_EQ(counted - g.ComputerBidStrengths()[6], l.counted ? 0 : 200) << l.what;
    }
}

// Steps 3 and 4: only seat 2's own lead counts; only seat 1's bid of the standing contract moves.
TEST_F(Belote2Rules, BidStrengths_Steps3And4_PositionAndTheOthersBid) {
    Bidding({}, 2);
    EXPECT_EQ(g.ComputerBidStrengths(), (Strengths{0, 20, 20, 20, 20, 40, 40})) << "Step3_Seat2Leads";
    Bidding({}, 1);
    EXPECT_EQ(g.ComputerBidStrengths(), Strengths{}) << "Step3_Seat1LeadsNothing";

    struct Row {
        const char* what;
        std::vector<std::string> six;
        int contract;
        Strengths change;
    };
    const Row rows[] = {
        {"Rule1_OpponentSuitWeakLiftsHigher", {}, 1, {0, 0, 20, 20, 20, 20, -20}},
        {"Rule1_OpponentSuitStrongLowersHigher", kThreeCardSuits, 1, {0, 0, -20, -20, -20, -20, -20}},
        // Clubs king and queen with the ace of diamonds: 130 times 0.8 is 104.
        {"Rule1_OpponentSuitMiddleOnlyAllTrumps", {"CK", "CQ", "DA", "HQ", "HK", "SQ"}, 1, {0, 0, 0, 0, 0, 0, -20}},
        {"Rule2_OpponentNoTrumpsWeakLiftsAllTrumps", {}, 5, {0, 0, 0, 0, 0, 0, 30}},
        {"Rule2_OpponentNoTrumpsStrongLowersAllTrumps", kThreeCardSuits, 5, {0, 0, 0, 0, 0, 0, -30}},
        {"Rule2_OpponentNoTrumpsMiddleNothing", kFiveWithoutAce, 5, {}},
    };
    for (const Row& r : rows) {
        SetUp();
        Bidding(r.six, 1, r.contract);
        const Strengths before = g.ComputerBidStrengths();
        g.m_BidMade[1][U(r.contract)] = true;
        EXPECT_EQ(Minus(g.ComputerBidStrengths(), before), r.change) << r.what;
    }
}

// Steps 5 and 6: the contract, Double and Redouble by their thresholds.
TEST_F(Belote2Rules, BidChoice_Steps5And6_Thresholds) {
    static constexpr int kBid[7] = {0, 210, 215, 220, 225, 240, 230};
    static constexpr int kDouble[7] = {0, 230, 235, 240, 245, 265, 255};
    static constexpr int kRedouble[7] = {0, 250, 255, 260, 265, 265, 255};
    for (int c = 1; c <= 6; ++c) {
        const std::string name = std::to_string(c);
        Strengths str{};
        Bidding({}, 2);
        str[U(c)] = kBid[c];
        EXPECT_EQ(g.ComputerBidFor(str), 0) << "Step5_AtThresholdPasses contract " << name;
        str[U(c)] = kBid[c] + 1;
        EXPECT_EQ(g.ComputerBidFor(str), c) << "Step5_AboveThresholdBids contract " << name;

        Bidding({}, 2, c);
        g.m_BidMade[1][U(c)] = true;
        str[U(c)] = kDouble[c];
        EXPECT_EQ(g.ComputerBidFor(str), 0) << "Rule6_1_DoubleAtThresholdNo contract " << name;
        str[U(c)] = kDouble[c] + 1;
        EXPECT_EQ(g.ComputerBidFor(str), belot::kDouble) << "Rule6_1_DoubleAboveThreshold contract " << name;

        Bidding({}, 2, c);
        g.m_BidMade[2][U(c)] = true;
        g.m_DoubledBy = 1;
        str[U(c)] = kRedouble[c];
        EXPECT_EQ(g.ComputerBidFor(str), 0) << "Rule6_2_RedoubleAtThresholdNo contract " << name;
        str[U(c)] = kRedouble[c] + 1;
        EXPECT_EQ(g.ComputerBidFor(str), belot::kRedouble) << "Rule6_2_RedoubleAboveThreshold contract " << name;
    }
    Bidding({}, 2);
    EXPECT_EQ(g.ComputerBidFor({0, 300, 0, 310, 0, 0, 0}), 3) << "Step5_LaterOverridesEarlier";
    EXPECT_EQ(g.ComputerBidFor({0, 300, 0, 300, 0, 0, 0}), 1) << "Step5_LaterMustBeatEveryEarlier";
    Bidding({}, 2, 3);
    g.m_BidMade[1][3] = true;
    // Seat 1's hearts at 241: Double, over the spades the strengths would bid.
    EXPECT_EQ(g.ComputerBidFor({0, 0, 0, 241, 300, 0, 0}), belot::kDouble) << "Rule6_1_DoubleReplacesTheChoice";
    EXPECT_EQ(g.ComputerBidFor({0, 0, 0, 240, 300, 0, 0}), 4) << "Rule6_1_AtThresholdTheChoiceStands";
    g.m_BidMade = {};
    g.m_BidMade[2][3] = true;
    EXPECT_EQ(g.ComputerBidFor({0, 0, 0, 400, 0, 0, 0}), 0) << "Rule6_1_OwnContractNeverDoubled";
}

// ---- the discard: the keep score of each suit -------------------------------------------------

// Strength codes (suit * 10 + 1..6) of seat 2's cards (slots 9..) and of unseen ones (slots 1..).
std::array<int, 25> Strengths24(const std::vector<int>& own, const std::vector<int>& unseen) {
    std::array<int, 25> s{};
    int slot = 9;
    for (int c : own) s[U(slot++)] = c;
    slot = 1;
    for (int c : unseen) s[U(slot++)] = c;
    return s;
}

TEST_F(Belote2Rules, DiscardKeepScore_Rules1To6) {
    struct Row {
        const char* what;
        int contract;
        std::vector<int> own, unseen;  // clubs, strength codes
        bool voidShown;
        int expected;
    };
    const Row rows[] = {
        {"Rule1_SuitNotHeld", 5, {}, {11, 12}, false, 20000},
        // The ace: 1000, and no unseen card beats it (+400).
        {"Rule2_WeakestRank6", 5, {16}, {11, 12, 13}, false, 1400},
        {"Rule2_WeakestRank5", 5, {15}, {16, 11, 12}, false, 800},
        {"Rule2_WeakestRank4SideSuit", 2, {14}, {16, 15, 11}, false, 100},
        {"Rule2_WeakestRank4NoTrumps", 5, {14}, {16, 15, 11}, false, 250},
        {"Rule2_WeakestRank4TrumpSuit", 1, {14}, {16, 15, 11}, false, 600},
        {"Rule2_WeakestRank4AllTrumps", 6, {14}, {16, 15, 11}, false, 600},
        {"Rule2_WeakestRank3SideSuit", 3, {13}, {16, 15, 11}, false, 50},
        {"Rule2_WeakestRank3NoTrumps", 5, {13}, {16, 15, 11}, false, 150},
        {"Rule2_WeakestRank3TrumpSuit", 1, {13}, {16, 15, 11}, false, 500},
        {"Rule2_WeakestRank2", 5, {12}, {16, 15, 11}, false, 25},
        {"Rule2_Rank1UnderRank2AllTrumps", 6, {12, 11}, {16, 15, 14, 13}, false, 200},
        {"Rule2_Rank1UnderRank2TrumpSuit", 1, {12, 11}, {16, 15, 14, 13}, false, 200},
        {"Rule2_Rank1UnderRank2NoTrumpsNothing", 5, {12, 11}, {16, 15, 14, 13}, false, 0},
        {"Rule2_Rank1UnderRank3Nothing", 6, {13, 11}, {16, 15, 14, 12}, false, 0},
        // Closed by the shown void: +400, and then own >= out' (+250) and out' <= 1 (-100).
        {"Rule3_VoidShownCloses", 5, {12}, {16, 15, 11}, true, 25 + 400 + 250 - 100},
        {"Rule4_TwoCardsTopBeatenOnce", 5, {15, 11}, {16, 12, 13}, false, 150},
        {"Rule4_ThreeCardsTopBeatenTwice", 5, {14, 12, 11}, {16, 15, 13}, false, 150 + 250},
        {"Rule4_TopBeatenThriceNothing", 5, {13, 11}, {16, 15, 14}, false, 0},
        {"Rule4_FourCardsNothing", 5, {15, 13, 12, 11}, {16, 14, 21, 22}, false, 250},
        {"Rule5_AsManyAsUnseen", 5, {14, 13, 12, 11}, {16, 15}, false, 250},
        {"Rule6_FewUnseenShortSuit", 5, {16, 11}, {15}, false, 250 - 100},
        {"Rule6_FewUnseenFourCardsNothing", 5, {16, 13, 12, 11}, {15}, false, 250},
    };
    for (const Row& r : rows) {
        SetUp();
        g.m_Contract = r.contract;
        g.m_OpponentVoid = {};
        g.m_OpponentVoid[1] = r.voidShown;
        EXPECT_EQ(g.DiscardKeepScore(Strengths24(r.own, r.unseen), 1), r.expected) << r.what;
    }
    // The lowest score gives its weakest card: clubs 1400 (the ace) against diamonds 175.
    g.m_Contract = 5;
    g.m_OpponentVoid = {};
    const auto s = Strengths24({16, 22, 24}, {11, 12, 13, 26, 25, 21});
    EXPECT_EQ(g.DiscardKeepScore(s, 2), 25 + 150);
    EXPECT_EQ(g.ChooseDiscardCard(s), 22);
}

// ---- the card choosers, called directly ---------------------------------------------------------

// A position: the contract, seat 1's cards and the undealt ones (both unseen by the computer),
// seat 2's cards, the card seat 1 led (none: seat 2 leads), the knowledge of earlier tricks, and
// the card expected.
struct Position {
    const char* what;
    int contract;
    const char* seat1;
    const char* seat2;
    const char* undealt;
    const char* led;
    void (*flags)(CBelot2Players& g);
    const char* expected;
};

std::vector<std::string> Names(const char* text) {
    std::vector<std::string> out;
    std::string word;
    for (const char* c = text;; ++c) {
        if (*c == ' ' || *c == 0) {
            if (!word.empty()) out.push_back(word);
            word.clear();
            if (*c == 0) break;
        } else {
            word += *c;
        }
    }
    return out;
}

class Belote2Choosers : public Belote2Rules {
protected:
    static int Card(const std::string& name, int contract) { return belot::RecodeDealCard(Deal(name), contract); }
    void Set(const Position& p) {
        SetUp();
        g.m_Hand = {};
        g.m_Contract = p.contract;
        g.m_Phase = 5;
        int slot = 1;
        for (const auto& n : Names(p.seat1)) g.m_Hand[U(slot++)] = Card(n, p.contract);
        std::vector<int> own;
        for (const auto& n : Names(p.seat2)) own.push_back(Card(n, p.contract));
        std::sort(own.begin(), own.end());
        slot = 9;
        for (int c : own) g.m_Hand[U(slot++)] = c;
        slot = 17;
        for (const auto& n : Names(p.undealt)) g.m_Hand[U(slot++)] = Deal(n);
        g.m_Trick = 8 - static_cast<int>(own.size());
        g.m_OpponentVoid = {};
        g.m_OpponentLowMark = {};
        g.m_OpponentHighMark = {200, 200, 200, 200, 200};
        const bool leads = *p.led == 0;
        g.m_Leader = leads ? 2 : 1;
        g.m_SeatOnTurn = 2;
        g.m_LedCard = leads ? 0 : Card(p.led, p.contract);
        if (p.flags) p.flags(g);
    }
    void Check(const Position& p) {
        Set(p);
        const int slot = p.contract == 5 ? g.ChooseCardNoTrumps()
                         : p.contract == 6 ? g.ChooseCardAllTrumps()
                                           : g.ChooseCardSuitContract();
        EXPECT_EQ(slot >= 9 && slot <= 16 ? g.m_Hand[U(slot)] : -1, Card(p.expected, p.contract)) << p.what;
    }
};

// Plain strengths: 9 J Q K 10 A; the figures of clubs decide unless another suit is named.
TEST_F(Belote2Choosers, StandardLeadList_NoTrumps) {
    const Position rows[] = {
        {"S1_FewOutTopAndSecondUnbeaten", 5, "C9", "CA CT", "", "", nullptr, "CA"},
        {"S2_SecondBeatenOnlyBelowTheFloor", 5, "CT", "CA CK", "", "",
         [](CBelot2Players& g) { g.m_OpponentLowMark[1] = 15; }, "CA"},
        {"S3_FewOutTopUnbeaten", 5, "CT", "CA CK", "", "", nullptr, "CA"},
        {"S4_TopBeatenOnlyBelowTheFloor", 5, "CA", "CT CK", "", "",
         [](CBelot2Players& g) { g.m_OpponentLowMark[1] = 16; }, "CT"},
        {"S5_FewOutThreeCardsLowest", 5, "CA", "CT CK CQ", "", "", nullptr, "CQ"},
        {"S6_ShortLowSuitWithManyOutLowest", 5, "C9 CK DQ", "CQ CJ D9 DJ", "CT CA DK DT", "", nullptr, "CJ"},
        {"S7_TwoCardsTopUnbeaten", 5, "C9 CJ", "CA CK", "CQ", "", nullptr, "CA"},
        {"S8_FewerOutTopBeatenOnceRunPick", 5, "CT", "CK CQ", "", "", nullptr, "CQ"},
        {"S9_AsManyOutRunPickOnTheFloorCount", 5, "CA C9", "CK CQ", "", "", nullptr, "CQ"},
        {"S9_TopWhenTheSecondIsBeatenTwice", 5, "CA CQ", "CK CJ", "", "", nullptr, "CK"},
        {"S10_TenOnTopPassedOnLowest", 5, "CA CQ", "CT CJ", "", "", nullptr, "CJ"},
        {"S10_AsManyOutLowest", 5, "CA CK", "CQ CJ", "", "", nullptr, "CJ"},
        {"S11_TopUnbeaten", 5, "CK CQ DA DK", "CA DJ D9", "DQ DT", "", nullptr, "CA"},
        {"S12_TopBeatenOnlyBelowTheFloor", 5, "CA CQ DA DK", "CT DJ D9", "DQ DT", "",
         [](CBelot2Players& g) { g.m_OpponentLowMark[1] = 16; }, "CT"},
        {"S13_TopBeatenOnceSingleCard", 5, "CA CQ DA DK", "CK DJ D9", "DQ DT", "", nullptr, "CK"},
        {"S14_LowestOfATwoCardSuit", 5, "CA CT DA DK", "CK DJ D9", "DQ DT", "", nullptr, "D9"},
        {"NoTrumps_NothingPickedFirstSuitsCard", 5, "CA CT DA DK", "CK DJ", "DQ DT", "", nullptr, "CK"},
    };
    for (const Position& p : rows) Check(p);
}

// All trumps: every suit in trump order Q K 10 A 9 J.
TEST_F(Belote2Choosers, AllTrumpsLeadList) {
    const Position rows[] = {
        {"T1_FewOutTopAndSecondUnbeaten", 6, "CA", "CJ C9", "", "", nullptr, "CJ"},
        {"T2_SecondBeatenOnlyBelowTheFloor", 6, "C9", "CJ CA", "", "",
         [](CBelot2Players& g) { g.m_OpponentLowMark[1] = 15; }, "CJ"},
        {"T3_FewOutTopUnbeaten", 6, "C9", "CJ CA", "", "", nullptr, "CJ"},
        {"T4_TopBeatenOnlyBelowTheFloor", 6, "CJ", "C9 CA", "", "",
         [](CBelot2Players& g) { g.m_OpponentLowMark[1] = 16; }, "C9"},
        {"T5_TwoCardsTopUnbeatenManyOut", 6, "C9 CT CK", "CJ CA", "", "", nullptr, "CJ"},
        {"T6_FewerOutTopBeatenOnceRunPick", 6, "CJ", "C9 CA", "", "", nullptr, "CA"},
        {"T7_AsManyOutTopBeatenOnceRunPick", 6, "CJ CQ", "C9 CA", "", "", nullptr, "CA"},
        {"T8_FewOutThreeCardsLowest", 6, "CJ C9", "CA CK CQ", "", "", nullptr, "CQ"},
        {"T9_TopUnbeaten", 6, "C9 CA DJ DT DK", "CJ D9 DA", "", "", nullptr, "CJ"},
        {"T10_TopBeatenOnlyBelowTheFloor", 6, "CJ CA DJ DT DK", "C9 D9 DA", "", "",
         [](CBelot2Players& g) { g.m_OpponentLowMark[1] = 16; }, "C9"},
        {"T11_TopBeatenOnce", 6, "CJ CA DJ DT DK", "C9 D9 DA", "", "", nullptr, "C9"},
        {"T12_LowestOfATwoCardSuit", 6, "CJ C9 DJ D9 DT", "CA DA DK", "", "", nullptr, "DK"},
        {"T13_TopOfTheFirstSuit", 6, "CJ C9 DJ D9 DT", "CA DA", "", "", nullptr, "CA"},
    };
    for (const Position& p : rows) Check(p);
}

// Spades are trumps (Q K 10 A 9 J); the side suits in plain order.
TEST_F(Belote2Choosers, SuitContractLead) {
    const Position rows[] = {
        {"Draw_Rule2_MasterTopTrump", 4, "SA", "SJ S9 CA", "", "", nullptr, "SJ"},
        {"Draw_Rule2_TopBeatenOnceRunPick", 4, "SJ", "S9 SA", "", "", nullptr, "SA"},
        {"Draw_Rule2_TopBeatenOnceLowRankTop", 4, "SA SK", "ST SQ", "", "", nullptr, "ST"},
        {"Draw_Rule2_TopBeatenOnceLowestOfThree", 4, "SJ ST", "SA SK SQ", "", "", nullptr, "SQ"},
        {"Draw_Rule2_TopBeatenTwiceLowest", 4, "SJ S9", "SA SK", "", "", nullptr, "SK"},
        {"TrumpsOut_A1_SideTopUnbeaten", 4, "SJ SA ST", "S9 CA C9", "", "", nullptr, "CA"},
        {"TrumpsOut_A2_SideTopBeatenOnlyBelowTheFloor", 4, "SJ SA ST CA", "S9 CT C9", "", "",
         [](CBelot2Players& g) { g.m_OpponentLowMark[1] = 16; }, "CT"},
        {"TrumpsOut_A3_VoidShownLowCard", 4, "SJ SA ST CA", "S9 CK C9", "", "",
         [](CBelot2Players& g) { g.m_OpponentVoid[1] = true; }, "C9"},
        {"TrumpsOut_A4_FewOutThreeCardsLowest", 4, "SJ SA ST CA CT", "S9 CK CQ CJ", "", "", nullptr, "CJ"},
        {"TrumpsOut_A5_FewOutTopBeatenTwiceLowest", 4, "SJ SA ST CA CT", "S9 CK CQ", "", "", nullptr, "CQ"},
        {"TrumpsOut_A6_FewerOutTopBeatenOnceRunPick", 4, "SJ SA ST CA", "S9 CK CQ", "", "", nullptr, "CQ"},
        {"TrumpsOut_A7_AsManyOutRunPick", 4, "SJ SA ST CA C9", "S9 CK CQ", "", "", nullptr, "CQ"},
        {"TrumpsOut_A8_TopBeatenOnceSingleCard", 4, "SJ SA ST CA CQ", "S9 CK", "", "", nullptr, "CK"},
        {"TrumpsOut_A9_LowestOfATwoCardSuit", 4, "SJ SA ST CA CT C9", "S9 CK CQ", "", "", nullptr, "CQ"},
        {"NoTrumpOut_Rule4_StandardListOverSideSuits", 4, "CT", "S9 CA CK", "", "", nullptr, "CA"},
        {"Rule5_OnlyTrumpsLowest", 4, "SA ST SK", "S9 SJ", "", "", nullptr, "S9"},
    };
    for (const Position& p : rows) Check(p);
}

TEST_F(Belote2Choosers, Following) {
    const Position rows[] = {
        // Spades trumps, a trump led.
        {"SuitTrumpLed_Rule1_NoTrumpDiscard", 4, "SJ", "C9 DA", "", "SA", nullptr, "C9"},
        {"SuitTrumpLed_Rule2_CannotBeatLowestTrump", 4, "S9", "SA SK C9", "", "SJ", nullptr, "SK"},
        {"SuitTrumpLed_Rule3_ThreeTrumpsEconomyPick", 4, "S9", "SJ SA SQ", "", "SK", nullptr, "SA"},
        {"SuitTrumpLed_Rule3_TwoTrumpsSecondWhenTopUnbeaten", 4, "ST", "SJ SA", "", "SK", nullptr, "SA"},
        {"SuitTrumpLed_Rule3_TwoTrumpsTopWhenBeaten", 4, "SJ", "S9 SA", "", "SK", nullptr, "S9"},
        {"SuitTrumpLed_Rule3_OneTrump", 4, "SJ", "SA C9", "", "SK", nullptr, "SA"},
        // A side suit led.
        {"SuitSideLed_Rule1_CannotBeatLowest", 4, "SJ", "CK C9", "", "CA", nullptr, "C9"},
        {"SuitSideLed_Rule2_LowLeadEconomyPick", 4, "CT CQ", "CA CK C9", "", "CJ", nullptr, "CK"},
        {"SuitSideLed_Rule2_TopOtherwise", 4, "CK CQ", "CA CJ C9", "", "CT", nullptr, "CA"},
        {"SuitVoid_Rule1_NoTrumpDiscard", 4, "SJ", "D9 HA", "", "C9", nullptr, "D9"},
        {"SuitVoid_Rule2_LowestRunTopTrump", 4, "SA", "SJ SQ DA", "", "C9", nullptr, "SQ"},
        {"SuitVoid_Rule3_TopTrumpOtherwise", 4, "SJ", "SA SQ DA", "", "C9", nullptr, "SA"},
        // No trumps.
        {"NoTrumps_Rule1_VoidDiscard", 5, "CK", "D9 HA", "", "C9", nullptr, "D9"},
        {"NoTrumps_Rule2_CannotBeatLowest", 5, "CT", "CK C9", "", "CA", nullptr, "C9"},
        {"NoTrumps_Rule3_EconomyPick", 5, "CT", "CA CK", "", "CQ", nullptr, "CK"},
        {"NoTrumps_Rule3_DuckUnderTheUnbeatenTop", 5, "CT CK", "CA C9", "", "CQ", nullptr, "C9"},
        {"NoTrumps_Rule4_Top", 5, "CT", "CA C9", "", "CQ", nullptr, "CA"},
        // All trumps.
        {"AllTrumps_Rule1_VoidDiscard", 6, "CK", "D9 HA", "", "C9", nullptr, "HA"},
        {"AllTrumps_Rule2_CannotBeatLowest", 6, "CT", "CK CQ", "", "CA", nullptr, "CQ"},
        {"AllTrumps_Rule3_JackOverTheNine", 6, "CA", "CJ C9", "", "CK", nullptr, "CJ"},
        {"AllTrumps_Rule3_TopWhenBeatenWithTwoCards", 6, "CJ", "C9 CA", "", "CK", nullptr, "C9"},
        {"AllTrumps_Rule3_EconomyPickOfThree", 6, "C9", "CJ CA CT", "", "CK", nullptr, "CA"},
    };
    for (const Position& p : rows) Check(p);
}

} // namespace
