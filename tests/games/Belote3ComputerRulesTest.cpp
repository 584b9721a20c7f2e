// The three-player computer's rule lists one row at a time: its hand values (shape, card values,
// announcements, the first lead, the others' contract), the choice and the doubles by their
// thresholds, and the card choosers called directly, behind the check of the rules of play.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/Random.h"
#include "games/belote/Belot3Players.h"
#include "tests/support/Index.h"

namespace belote3rules {

using Values = std::array<int, 7>;

// "C9".."SA": a card of the 24-card pack by suit (C D H S) and rank (9 T J Q K A), as its deal code.
int Deal(const std::string& name) {
    const std::string suits = "CDHS", ranks = "9TJQKA";
    const auto s = suits.find(name.at(0)), r = ranks.find(name.at(1));
    if (s == std::string::npos || r == std::string::npos) ADD_FAILURE() << name;
    return static_cast<int>(s + 1) * 10 + static_cast<int>(r + 3);
}

class Belote3Rules : public ::testing::Test {
protected:
    void SetUp() override {
        rnd::Seed(7);
        g.m_SoundOn = 0;
        g.m_LocalGame = true;
        g.m_PlayerCount = 3;
    }
    // The seat's six cards seen in the bidding, the first bidder and the standing contract;
    // `announcements` false puts seat 1 far ahead, so that none counts.
    void Bidding(int seat, const std::vector<std::string>& six, int leader, int contract = 0,
                 bool announcements = false) {
        g.m_Phase = 2;
        g.m_Hand = {};
        int slot = 8 * seat - 7;
        for (const auto& c : six) g.m_Hand[U(slot++)] = Deal(c);
        g.m_Leader = leader;
        g.m_Contract = contract;
        g.m_BidMade = {};
        g.m_DoubledBy = g.m_RedoubledBy = 0;
        g.m_Passes = 0;
        g.m_DlgRezultat.m_nResult1 = announcements ? 0 : 145;
        g.m_DlgRezultat.m_nResult2 = g.m_DlgRezultat.m_nResult3 = 0;
    }
    static Values Minus(const Values& a, const Values& b) {
        Values d{};
        for (std::size_t k = 1; k <= 6; ++k) d[k] = a[k] - b[k];
        return d;
    }
    CBelot3Players g;
};

const std::vector<std::string> kThreeCardSuits = {"CJ", "C9", "CA", "HA", "HT", "HK"};
const std::vector<std::string> kFourCardSuit = {"CJ", "C9", "CA", "CT", "D9", "DT"};
const std::vector<std::string> kSingles = {"CJ", "CQ", "CK", "D9", "HQ", "SQ"};
const std::vector<std::string> kLoneTen = {"CJ", "CQ", "CK", "D9", "HT", "SQ"};
const std::vector<std::string> kFiveWithJackAndAce = {"C9", "CT", "CJ", "CK", "CA", "DQ"};
const std::vector<std::string> kFiveWithoutJack = {"C9", "CT", "CQ", "CK", "CA", "DQ"};
const std::vector<std::string> kFiveWithoutAce = {"C9", "CT", "CJ", "CQ", "CK", "DQ"};
const std::vector<std::string> kSixHearts = {"H9", "HT", "HJ", "HQ", "HK", "HA"};

// Steps 1 to 4 and 6: the census, the shape scores and the card values, and the first lead.
TEST_F(Belote3Rules, BidValues_Steps2To4_ShapeAndCardValues) {
    struct Row {
        const char* what;
        int seat;
        std::vector<std::string> six;
        int leader, contract;
        Values expected;
    };
    const Row rows[] = {
        {"Step3_ThreeCardSuits", 2, kThreeCardSuits, 1, 0, {0, 467, 157, 260, 157, 360, 300}},
        {"Step3_FourCardSuit", 2, kFourCardSuit, 1, 0, {0, 507, 247, 134, 134, 330, 410}},
        // Hearts queen 20 - 50 for a single card: -30.
        {"Step2_3_SinglesAndLoneNine", 2, kSingles, 1, 0, {0, 210, 40, -30, -30, 20, 158}},
        {"Step3_LoneTenMinus13NoTrumps", 2, kLoneTen, 1, 0, {0, 247, 77, 10, 7, 72, 158}},
        {"Step3_FiveWithJackAndAceOtherLeads", 2, kFiveWithJackAndAce, 1, 0, {0, 570, 67, 97, 97, 260, 280}},
        {"Step3_6_FiveWithJackAndAceSeatLeads", 2, kFiveWithJackAndAce, 2, 0, {0, 595, 92, 122, 122, 450, 470}},
        {"Step3_FiveWithoutJackOtherLeads", 2, kFiveWithoutJack, 3, 0, {0, 420, 67, 97, 97, 260, 130}},
        {"Step3_6_FiveWithoutJackSeatLeads", 2, kFiveWithoutJack, 2, 0, {0, 445, 92, 122, 122, 450, 270}},
        {"Step3_FiveWithoutAceOtherLeads", 2, kFiveWithoutAce, 1, 0, {0, 520, 7, 37, 37, 135, 260}},
        {"Step3_6_FiveWithoutAceSeatLeads", 2, kFiveWithoutAce, 2, 0, {0, 545, 32, 62, 62, 275, 450}},
        {"Step2_3_SixCardsOtherLeads", 3, kSixHearts, 1, 0, {0, 97, 97, 740, 97, 240, 280}},
        {"Step2_3_6_SixCardsSeatLeads", 3, kSixHearts, 3, 0, {0, 122, 122, 765, 122, 620, 650}},
        // Below the standing contract the values stay 0; the lead still adds.
        {"Step4_BelowStandingContractZero", 2, kThreeCardSuits, 1, 3, {0, 0, 0, 260, 157, 360, 300}},
        {"Step4_6_BelowStandingContractLeadAdds", 2, kThreeCardSuits, 2, 3, {0, 25, 25, 285, 182, 410, 350}},
    };
    for (const Row& r : rows) {
        SetUp();
        Bidding(r.seat, r.six, r.leader, r.contract);
        EXPECT_EQ(g.ComputerBidValues(r.seat), r.expected) << r.what;
    }
}

// Step 5: the announcement table, added to every value, and the scores that leave it out.
TEST_F(Belote3Rules, BidValues_Step5_Announcements) {
    struct Row {
        const char* what;
        std::vector<std::string> six;
        int code;
        Values bonus;
    };
    const Row rows[] = {
        {"Step5_FourJacks", {"CJ", "DJ", "HJ", "SJ", "C9", "DA"}, 36, {0, 150, 150, 150, 150, 0, 200}},
        {"Step5_FourNines", {"C9", "D9", "H9", "S9", "CA", "DA"}, 35, {0, 150, 170, 160, 150, 0, 100}},
        {"Step5_FourAces", {"CA", "DA", "HA", "SA", "C9", "DT"}, 34, {0, 150, 150, 150, 150, 120, 50}},
        {"Step5_FourTens", {"CT", "DT", "HT", "ST", "C9", "DA"}, 33, {0, 120, 120, 120, 120, 0, 50}},
        {"Step5_FourKings", {"CK", "DK", "HK", "SK", "C9", "DA"}, 32, {0, 100, 100, 100, 100, 40, 0}},
        {"Step5_FourQueens", {"CQ", "DQ", "HQ", "SQ", "C9", "DA"}, 31, {0, 100, 100, 100, 100, 40, 0}},
        {"Step5_RunOfFive", {"C9", "CT", "CJ", "CQ", "CK", "DA"}, 23, {0, 100, 100, 100, 100, 0, 100}},
        {"Step5_RunOfFour", {"C9", "CT", "CJ", "CQ", "DA", "HA"}, 13, {0, 70, 70, 70, 70, 0, 40}},
        {"Step5_RunOfThree", {"C9", "CT", "CJ", "DA", "HK", "SQ"}, 3, {0, 30, 30, 30, 30, 0, 30}},
        {"Step5_RunOfThreeFromTheQueenNothing", {"CQ", "CK", "CA", "D9", "HT", "SJ"}, 6, {}},
    };
    for (const Row& r : rows) {
        SetUp();
        Bidding(2, r.six, 1, 0, true);
        ASSERT_EQ(g.FindAnnouncements(false, 2), r.code) << r.what;
        const Values with = g.ComputerBidValues(2);
        Bidding(2, r.six, 1, 0, false);
        EXPECT_EQ(Minus(with, g.ComputerBidValues(2)), r.bonus) << r.what;
    }
    struct Limit {
        const char* what;
        int seat, score1, score2, score3;
        bool counted;
    };
    const Limit limits[] = {
        {"Step5_AllBelow145Counts", 2, 144, 0, 144, true},
        {"Step5_Seat1At145Skips", 2, 145, 0, 0, false},
        {"Step5_OtherComputerAt145Skips", 2, 0, 0, 145, false},
        {"Step5_Seat2At135CountsAnyway", 2, 145, 135, 145, true},
        {"Step5_Seat2At134Skips", 2, 145, 134, 0, false},
        {"Step5_Seat3ReadsSeat2sScore", 3, 145, 135, 0, true},
    };
    for (const Limit& l : limits) {
        SetUp();
        Bidding(l.seat, {"CJ", "DJ", "HJ", "SJ", "C9", "DA"}, 1, 0, true);
        const int counted = g.ComputerBidValues(l.seat)[6];
        g.m_DlgRezultat.m_nResult1 = l.score1;
        g.m_DlgRezultat.m_nResult2 = l.score2;
        g.m_DlgRezultat.m_nResult3 = l.score3;
        EXPECT_EQ(counted - g.ComputerBidValues(l.seat)[6], l.counted ? 0 : 200) << l.what;
    }
}

// Step 7: another seat's standing contract moves the values around it.
TEST_F(Belote3Rules, BidValues_Step7_AnotherSeatsContract) {
    struct Row {
        const char* what;
        int seat, contract, bidder;
        std::vector<std::string> six;
        Values change;
    };
    const Row rows[] = {
        {"Step7_SuitWeakLiftsHigher", 2, 1, 1, {}, {0, 0, 15, 15, 15, 15, -15}},
        {"Step7_SuitByTheOtherComputer", 2, 1, 3, {}, {0, 0, 15, 15, 15, 15, -15}},
        {"Step7_SuitStrongLowersHigher", 2, 1, 1, kThreeCardSuits, {0, 0, -15, -15, -15, -15, -15}},
        // Clubs king and queen with the ace of diamonds: 30 + 20 + 60 = 110.
        {"Step7_SuitMiddleOnlyAllTrumps", 2, 1, 1, {"CK", "CQ", "DA", "HQ", "HK", "SQ"}, {0, 0, 0, 0, 0, 0, -15}},
        {"Step7_NoTrumpsWeakLiftsAllTrumps", 3, 5, 2, {}, {0, 0, 0, 0, 0, 0, 20}},
        {"Step7_NoTrumpsStrongLowersAllTrumps", 2, 5, 1, kThreeCardSuits, {0, 0, 0, 0, 0, 0, -20}},
        {"Step7_NoTrumpsMiddleNothing", 2, 5, 1, kFiveWithoutAce, {}},
        {"Step7_OwnContractNothing", 2, 1, 2, {}, {}},
    };
    for (const Row& r : rows) {
        SetUp();
        Bidding(r.seat, r.six, 1, r.contract);
        const Values before = g.ComputerBidValues(r.seat);
        g.m_BidMade[U(r.bidder)][U(r.contract)] = true;
        EXPECT_EQ(Minus(g.ComputerBidValues(r.seat), before), r.change) << r.what;
    }
}

// Steps 8 to 10: the contract, Double and Redouble by their thresholds.
TEST_F(Belote3Rules, BidChoice_Steps8To10_Thresholds) {
    static constexpr int kBid[7] = {0, 220, 225, 230, 235, 255, 245};
    static constexpr int kDouble[7] = {0, 260, 265, 270, 275, 300, 285};
    static constexpr int kRedouble[7] = {0, 285, 290, 295, 300, 330, 320};
    for (int c = 1; c <= 6; ++c) {
        const std::string name = std::to_string(c);
        Values v{};
        Bidding(2, {}, 2);
        v[U(c)] = kBid[c];
        EXPECT_EQ(g.ComputerBidFor(2, v), 0) << "Step8_AtThresholdPasses contract " << name;
        v[U(c)] = kBid[c] + 1;
        EXPECT_EQ(g.ComputerBidFor(2, v), c) << "Step8_AboveThresholdBids contract " << name;

        Bidding(3, {}, 3, c);
        g.m_BidMade[2][U(c)] = true;  // the other computer's
        v[U(c)] = kDouble[c];
        EXPECT_EQ(g.ComputerBidFor(3, v), 0) << "Step9_DoubleAtThresholdNo contract " << name;
        v[U(c)] = kDouble[c] + 1;
        EXPECT_EQ(g.ComputerBidFor(3, v), belot::kDouble) << "Step9_DoubleAboveThreshold contract " << name;

        Bidding(2, {}, 2, c);
        g.m_BidMade[2][U(c)] = true;
        g.m_DoubledBy = c % 2 == 0 ? 1 : 3;
        v[U(c)] = kRedouble[c];
        EXPECT_EQ(g.ComputerBidFor(2, v), 0) << "Step10_RedoubleAtThresholdNo contract " << name;
        v[U(c)] = kRedouble[c] + 1;
        EXPECT_EQ(g.ComputerBidFor(2, v), belot::kRedouble) << "Step10_RedoubleAboveThreshold contract " << name;
    }
    Bidding(2, {}, 2);
    EXPECT_EQ(g.ComputerBidFor(2, {0, 300, 0, 310, 0, 0, 0}), 3) << "Step8_LaterOverridesEarlier";
    EXPECT_EQ(g.ComputerBidFor(2, {0, 300, 0, 300, 0, 0, 0}), 1) << "Step8_LaterMustBeatEveryEarlier";
    Bidding(2, {}, 2, 1);
    g.m_BidMade[1][1] = true;
    // Clubs standing: hearts above 230 and above clubs and diamonds.
    EXPECT_EQ(g.ComputerBidFor(2, {0, 231, 0, 231, 0, 0, 0}), 0) << "Step8_HeartsNotAboveClubs";
    EXPECT_EQ(g.ComputerBidFor(2, {0, 230, 0, 231, 0, 0, 0}), 3) << "Step8_HeartsAboveClubs";
    EXPECT_EQ(g.ComputerBidFor(2, {0, 261, 0, 300, 0, 0, 0}), belot::kDouble) << "Step9_DoubleReplacesTheChoice";
    g.m_BidMade = {};
    g.m_BidMade[2][1] = true;
    EXPECT_EQ(g.ComputerBidFor(2, {0, 400, 0, 0, 0, 0, 0}), 0) << "Step9_OwnContractNeverDoubled";
    g.m_RedoubledBy = 1;
    EXPECT_EQ(g.ComputerBidFor(2, {0, 400, 0, 0, 0, 0, 0}), 0) << "Step10_NoRedoubleAfterARedouble";
}

// ---- the card choosers, called directly ---------------------------------------------------------

// A position: the contract, each seat's remaining hand ("C9 DA ..."), the trick so far (its leader
// and the cards down), the voids shown, and the card expected of the seat on turn.
struct Position {
    const char* what;
    int contract;
    const char* hands[3];
    int leader;
    const char* trick;
    void (*flags)(CBelot3Players& g);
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

class Belote3Choosers : public Belote3Rules {
protected:
    int Card(const std::string& name, int contract) const { return belot::RecodeDealCard(Deal(name), contract); }
    int Set(const Position& p) {
        SetUp();
        g.m_Phase = 5;
        g.m_Contract = p.contract;
        g.m_Trick = 3;
        g.m_Hand = {};
        g.m_KnownVoid = {};
        for (int seat = 1; seat <= 3; ++seat) {
            std::vector<int> codes;
            for (const auto& n : Names(p.hands[seat - 1])) codes.push_back(Card(n, p.contract));
            std::sort(codes.begin(), codes.end());
            for (std::size_t i = 0; i < codes.size(); ++i) g.m_Hand[U(8 * seat - 7) + i] = codes[i];
        }
        g.m_Leader = p.leader;
        g.m_TableCard = {};
        g.m_LedCard = g.m_TrickCard2 = g.m_TrickCard3 = 0;
        int* order[] = {&g.m_LedCard, &g.m_TrickCard2};
        const std::vector<std::string> down = Names(p.trick);
        for (std::size_t k = 0; k < down.size() && k < 2; ++k) {
            const int c = Card(down[k], p.contract);
            *order[k] = c;
            g.m_TableCard[U((p.leader - 1 + static_cast<int>(k)) % 3 + 1)] = c;
        }
        g.m_SeatOnTurn = (p.leader - 1 + static_cast<int>(down.size())) % 3 + 1;
        if (p.flags) p.flags(g);
        return g.m_SeatOnTurn;
    }
    int Chosen(int seat) {
        const int slot = g.m_Contract == 5   ? g.ChooseCardNoTrumps(seat)
                         : g.m_Contract == 6 ? g.ChooseCardAllTrumps(seat)
                                             : g.ChooseCardSuitContract(seat);
        return slot >= 8 * seat - 7 && slot <= 8 * seat ? g.m_Hand[U(slot)] : -1;
    }
    void Check(const Position& p) {
        const int seat = Set(p);
        EXPECT_EQ(Chosen(seat), Card(p.expected, p.contract)) << p.what;
    }
};

// Seat 2 leads; seats 1 and 3 together are "the others".
TEST_F(Belote3Choosers, NoTrumpsAndAllTrumps_Leading) {
    const Position rows[] = {
        {"NoTrumpsLead_N1_LongSuitNoMasterFiveCards", 5, {"HT CA DA", "C9 D9 S9 HK HQ", "SA CT DT"}, 2, "", nullptr, "HQ"},
        {"NoTrumpsLead_N2_TopTwoMastersOfALongSuit", 5, {"HK", "CA HA HT H9", "DA"}, 2, "", nullptr, "HA"},
        {"NoTrumpsLead_N3_ShortLongSuitMaster", 5, {"CK", "CA CQ C9 DA", "DK"}, 2, "", nullptr, "DA"},
        {"NoTrumpsLead_N4_LongSuitMaster", 5, {"CK CQ CJ HK", "CA C9 HA HQ H9", "HT HJ D9"}, 2, "", nullptr, "HA"},
        {"NoTrumpsLead_N5_LongSuitNoMasterLowest", 5, {"CK CQ", "CA C9 HK HJ", "CJ HA"}, 2, "", nullptr, "HJ"},
        {"NoTrumpsLead_N6_MasterTop", 5, {"CK CQ HA", "CA C9 HK HJ", "CJ HT HQ"}, 2, "", nullptr, "CA"},
        {"NoTrumpsLead_N7_TopBeatenOnceLowest", 5, {"CQ CK HA HK", "C9 CJ HT HQ", "CT CA H9 HJ"}, 2, "", nullptr, "HQ"},
        {"NoTrumpsLead_N8_Lowest", 5, {"CQ CK HA HT", "C9 CJ HK HQ", "CT CA H9"}, 2, "", nullptr, "C9"},
        {"AllTrumpsLead_A1_ShortLongSuitMaster", 6, {"CK CT", "CJ CQ DJ", "CA C9 D9"}, 2, "", nullptr, "DJ"},
        {"AllTrumpsLead_A2_TopTwoMastersOfALongSuit", 6, {"C9 HA", "CJ CA CQ HJ H9 HK", ""}, 2, "", nullptr, "HJ"},
        {"AllTrumpsLead_A3_LongSuitMaster", 6, {"C9 CA H9", "CJ CQ HJ HA HK", "CT CK HT"}, 2, "", nullptr, "HJ"},
        {"AllTrumpsLead_A4_LongSuitNoMasterLowest", 6, {"C9 CA HJ", "CJ CQ HA HK", "CT CK"}, 2, "", nullptr, "HK"},
        {"AllTrumpsLead_A5_MasterTop", 6, {"C9 CA HJ", "CJ CQ HA HK", "CT CK H9 HT"}, 2, "", nullptr, "CJ"},
        {"AllTrumpsLead_A6_TopBeatenOnceLowest", 6, {"CJ C9 HJ", "CA CQ HA HK", "CT HT HQ"}, 2, "", nullptr, "HK"},
        {"AllTrumpsLead_A7_Lowest", 6, {"CJ C9 HJ", "CA CQ HA HK", "CT H9 HT"}, 2, "", nullptr, "CQ"},
    };
    for (const Position& p : rows) Check(p);
}

// Seat 2 plays second after seat 1, or third after seats 3 and 1.
TEST_F(Belote3Choosers, NoTrumpsAndAllTrumps_Following) {
    const Position rows[] = {
        {"Second_S1_VoidDiscard", 5, {"CK CQ", "DA HJ", "CT HA"}, 1, "C9", nullptr, "HJ"},
        {"Second_S2_CannotBeatLowest", 5, {"CQ CT", "CK C9 D9", "CJ DA"}, 1, "CA", nullptr, "C9"},
        {"Second_S3_NextSeatVoidCheapestWinner", 5, {"CJ D9", "CA CK CQ", "CT DA"}, 1, "C9",
         [](CBelot3Players& g) { g.m_KnownVoid[3][1] = true; }, "CK"},
        {"Second_S4_SecondCardMasterTop", 5, {"CK S9", "CA CT CQ CJ D9", "DA"}, 1, "C9", nullptr, "CA"},
        {"Second_S6_NoTrumpsWeakLeadLongSuitLowest", 5, {"CT D9", "CA CQ C9 CJ DK", "DA"}, 1, "CK", nullptr, "C9"},
        {"Second_S6_NoTrumpsTenLedTop", 5, {"CK D9", "CA CQ C9 CJ DK", "DA"}, 1, "CT", nullptr, "CA"},
        {"Second_S6_AllTrumpsTop", 6, {"C9 D9", "CJ CK DK", "CT DA"}, 1, "CA", nullptr, "CJ"},
        {"Third_T1_VoidDiscard", 5, {"CK CQ", "DA HJ", "CT HA"}, 3, "C9 CA", nullptr, "HJ"},
        {"Third_T2_CannotBeatTheSecondLowest", 5, {"CT", "CK CQ D9", "DA"}, 3, "C9 CA", nullptr, "CQ"},
        {"Third_T3_TakeOrSaveCheapestWinner", 5, {"CT", "CA CK CQ", "DA"}, 3, "C9 CJ", nullptr, "CK"},
        {"Third_T4_NoTrumpsNothingWorthTakingLowest", 5, {"CT D9", "CA C9", "HA"}, 3, "CJ DK", nullptr, "C9"},
        {"Third_T5_TenLedTop", 5, {"CK D9", "CA C9", "HA"}, 3, "CT DK", nullptr, "CA"},
        {"Third_T5_AllTrumpsTop", 6, {"CA DA", "CJ CQ", "HA"}, 3, "CK D9", nullptr, "CJ"},
    };
    for (const Position& p : rows) Check(p);
    // S5: the second card beaten once, a coin toss plays it, else S6 (the master top).
    const Position toss{"Second_S5_CoinTossSecondCard", 5, {"CT D9", "CA CK CQ", "CJ DA"}, 1, "C9", nullptr, "CK"};
    int second = 0, top = 0;
    for (int seed = 1; seed <= 40; ++seed) {
        Set(toss);
        rnd::Seed(static_cast<std::uint32_t>(seed));
        const int c = Chosen(2);
        second += c == Card("CK", 5);
        top += c == Card("CA", 5);
    }
    EXPECT_EQ(second + top, 40);
    EXPECT_GT(second, 5);
    EXPECT_GT(top, 5);
}

// The discard: the keep score of each suit (strength codes, suit * 10 + 1..6; seat 2's in its slots
// 9.., the others' in slots 1..).
TEST_F(Belote3Choosers, DiscardKeepScore) {
    struct Row {
        const char* what;
        int contract;
        std::vector<int> own, others;
        int expected;
    };
    const Row rows[] = {
        {"Discard_NotHeld", 5, {}, {11}, 20000},
        {"Discard_TrumpSuitPlus10000", 1, {13}, {14, 15, 16}, 10000 + 500},
        {"Discard_LowestRank6AndMaster", 5, {16}, {11, 12, 13}, 1000 + 500},
        {"Discard_LowestRank5", 5, {15}, {16, 11, 12}, 800},
        {"Discard_LowestRank4NoTrumps", 5, {14}, {16, 15, 11}, 250},
        {"Discard_LowestRank4SideSuit", 2, {14}, {16, 15, 11}, 100},
        {"Discard_LowestRank4AllTrumps", 6, {14}, {16, 15, 11}, 600},
        {"Discard_LowestRank3NoTrumps", 5, {13}, {16, 15, 11}, 150},
        {"Discard_LowestRank3SideSuit", 2, {13}, {16, 15, 11}, 50},
        {"Discard_LowestRank3AllTrumps", 6, {13}, {16, 15, 11}, 500},
        {"Discard_LowestRank2", 5, {12}, {16, 15, 11}, 25},
        {"Discard_QueenKingPairAllTrumps", 6, {12, 11}, {16, 15, 14, 13}, 300},
        {"Discard_QueenKingPairNoTrumpsNothing", 5, {12, 11}, {16, 15, 14, 13}, 0},
        {"Discard_LowestMaster", 5, {16, 15}, {11, 12}, 800 + 500 + 150},
        {"Discard_ThreeTopBeatenOnce", 5, {15, 12, 11}, {16, 13, 14}, 150 + 150},
        {"Discard_PairTopBeatenOnceThreeOut", 5, {15, 11}, {16, 12, 13}, 600 + 100},
        {"Discard_PairTopBeatenOnceTwoOut", 5, {15, 11}, {16, 12}, 300 + 100 + 150},
        {"Discard_PairTopBeatenOnceOneOutThreeCards", 5, {15, 11, 21}, {16}, 200 + 100 + 150 - 100},
        {"Discard_PairTopBeatenOnceOneOutTwoCards", 5, {15, 11}, {16}, 100 + 150 - 100},
        {"Discard_AsManyAsOutFourCards", 5, {14, 13, 12, 11}, {16, 15}, 250},
    };
    for (const Row& r : rows) {
        SetUp();
        g.m_Contract = r.contract;
        std::array<int, 25> st{};
        int slot = 9;
        for (int c : r.own) st[U(slot++)] = c;
        slot = 1;
        for (int c : r.others) st[U(slot++)] = c;
        EXPECT_EQ(g.DiscardKeepScore(2, st.data(), 1), r.expected) << r.what;
    }
}

// Hearts are trumps. Seat 2 leads, plays second after seat 1, or third after seats 3 and 1.
TEST_F(Belote3Choosers, SuitContract) {
    const Position rows[] = {
        {"Lead_L1_MasterTrump", 3, {"H9 CK", "HJ HA C9 DA", "CQ DK"}, 2, "", nullptr, "HJ"},
        {"Lead_L1_LowestTrumpWithoutMaster", 3, {"HJ CK", "HA HK C9", "CQ DK"}, 2, "", nullptr, "HK"},
        {"Lead_L1_OthersHoldMoreTrumpsNoTrumpLead", 3, {"H9 HT CK", "HJ HA CA", "HK CQ"}, 2, "", nullptr, "CA"},
        {"Lead_L2_NoTrumpOutNoTrumpsRules", 3, {"CK D9", "HJ CA C9 DK", "DA"}, 2, "", nullptr, "CA"},
        {"Lead_L3_U1_LowMasterFirst", 3, {"HJ CK DJ", "HK CA C9 DK DQ", "H9 CQ D9"}, 2, "", nullptr, "DK"},
        {"Lead_L3_U2_MasterNobodyRuffs", 3, {"HJ CK", "HK CA C9", "H9 CQ"}, 2, "", nullptr, "CA"},
        {"Lead_L3_U3_Seat1MayRuffLowest", 3, {"HJ CK", "HK CA C9", "H9 CQ"}, 2, "",
         [](CBelot3Players& g) { g.m_KnownVoid[1][1] = true; }, "C9"},
        {"Lead_L3_U3_Lowest", 3, {"HJ CA DA", "HK C9 CK DJ DQ DK", "H9 CT DT"}, 2, "", nullptr, "C9"},
        {"Lead_L3_U4_ThreeCardsLowest", 3, {"HJ CA DA", "HK C9 CK DJ DQ DK", "H9 CT DT"}, 2, "",
         [](CBelot3Players& g) { g.m_KnownVoid[1][3] = g.m_KnownVoid[3][3] = true; }, "DJ"},
        {"Lead_L3_U5_TwoCardsLowest", 3, {"HJ CA DA", "HK C9 DJ DQ", "H9 CT DT"}, 2, "",
         [](CBelot3Players& g) { g.m_KnownVoid[1][3] = g.m_KnownVoid[3][3] = true; }, "DJ"},
        {"Lead_L3_U6_AnyLowest", 3, {"HJ CA DA", "HK C9 DJ", "H9 CT DT"}, 2, "",
         [](CBelot3Players& g) { g.m_KnownVoid[1][3] = g.m_KnownVoid[3][3] = true; }, "C9"},
        {"Lead_L4_OnlyTrumpsLowest", 3, {"HJ H9", "HK HQ", "HA"}, 2, "", nullptr, "HQ"},
        {"Second_Rule1_TrumpLedCannotBeatLowest", 3, {"HA CK", "H9 HQ C9", "HT DA"}, 1, "HJ", nullptr, "HQ"},
        {"Second_Rule1_NextSeatTrumplessCheapestWinner", 3, {"HT CK", "HJ HA HK", "H9 DA"}, 1, "HQ",
         [](CBelot3Players& g) { g.m_KnownVoid[3][3] = true; }, "HK"},
        {"Second_Rule2_NoTrumpOutCannotBeatLowest", 3, {"CQ", "CK C9 HJ", "DA"}, 1, "CA", nullptr, "C9"},
        {"Second_Rule3_MasterThatBeats", 3, {"CK HJ", "CA CQ D9", "DA H9"}, 1, "C9", nullptr, "CA"},
        {"Second_Rule3_NextSeatMayRuffLowest", 3, {"CK HJ", "CA CQ D9", "DA H9"}, 1, "C9",
         [](CBelot3Players& g) { g.m_KnownVoid[3][1] = true; }, "CQ"},
        {"Second_Rule4_VoidNoTrumpDiscard", 3, {"CK HJ", "DA S9", "CA H9"}, 1, "C9", nullptr, "S9"},
        {"Second_Rule4_VoidMasterTrumpLowestRunTop", 3, {"CK", "HJ HK HQ", "CA H9"}, 1, "C9", nullptr, "HK"},
        {"Second_Rule4_VoidTopTrumpNotMaster", 3, {"CK", "HA HK", "CA HJ"}, 1, "C9", nullptr, "HA"},
        {"Second_Rule4_VoidNobodyElseHasTheSuitLowestTrump", 3, {"D9", "HA HK", "DA HJ"}, 1, "C9", nullptr, "HK"},
        {"Third_Rule1_TakeOrSaveMasterTrump", 3, {"HA", "HJ HT C9", "DA"}, 3, "HQ HK", nullptr, "HT"},
        {"Third_Rule1_TopTrump", 3, {"HA", "HJ HQ", "DA"}, 3, "HT HK", nullptr, "HJ"},
        {"Third_Rule1_CannotBeatLowestTrump", 3, {"HT", "HA HQ", "DA"}, 3, "HJ H9", nullptr, "HQ"},
        {"Third_Rule2_SecondTrumpedLowest", 3, {"CT", "CA CK", "DA"}, 3, "C9 HQ", nullptr, "CK"},
        {"Third_Rule3_OtherSuitTopThatBeats", 3, {"CT HJ", "CA CK", "DA"}, 3, "C9 D9", nullptr, "CA"},
        {"Third_Rule3_NoTrumpOutTakeOrSave", 3, {"CT", "CA CK", "DA"}, 3, "C9 D9", nullptr, "CK"},
        {"Third_Rule4_FollowedTopBeatsBoth", 3, {"CJ HJ", "CA CK", "DA"}, 3, "C9 CT", nullptr, "CA"},
        {"Third_Rule4_FollowedCannotBeatLowest", 3, {"CJ HJ", "CK CQ", "DA"}, 3, "C9 CT", nullptr, "CQ"},
        {"Third_Rule5_TrumpedHigherDiscard", 3, {"CK", "HA HK DA D9", "CA"}, 3, "C9 HJ", nullptr, "D9"},
        {"Third_Rule5_TrumpedLowerLowestRunTopAbove", 3, {"CK", "HJ HA HT D9", "CA H9"}, 3, "C9 HK", nullptr, "HA"},
        {"Third_Rule5_NotTrumpedTopNotMaster", 3, {"CK", "HA HK", "CA HJ"}, 3, "C9 D9", nullptr, "HA"},
        {"Third_Rule5_NotTrumpedMasterLowestRunTop", 3, {"CK", "HJ HA HK", "CA HT"}, 3, "C9 D9", nullptr, "HK"},
    };
    for (const Position& p : rows) Check(p);
}

// Seat 1's forced card: the slot the release rules name, read behind the check that it is forced.
TEST_F(Belote3Choosers, ReleaseRules_Rules1To5) {
    const Position rows[] = {
        {"Release_Rule1_LastTrick", 3, {"C9", "D9", "DA"}, 1, "", [](CBelot3Players& g) { g.m_Trick = 7; }, "C9"},
        {"Release_Rule2_SingleCardOfTheLedSuit", 3, {"CA D9 DA", "S9", "SA"}, 3, "C9", nullptr, "CA"},
        {"Release_Rule2_SingleTrumpOnATrumpLead", 3, {"HJ C9 DA", "S9", "SA"}, 3, "HQ", nullptr, "HJ"},
        {"Release_Rule3_SecondVoidOneTrump", 3, {"H9 D9 DA", "S9", "SA"}, 3, "C9", nullptr, "H9"},
        {"Release_Rule3_SecondTrumpLedOnlyTheTopBeats", 3, {"HJ HK D9", "S9", "SA"}, 3, "HA", nullptr, "HJ"},
        {"Release_Rule3_SecondAllTrumpsOnlyTheTopBeats", 6, {"CJ CK D9", "S9", "SA"}, 3, "CA", nullptr, "CJ"},
        {"Release_Rule4_ThirdOneTrumpOverTheSecondsTrump", 3, {"HK D9 DA", "S9", "SA"}, 2, "C9 HQ", nullptr, "HK"},
        {"Release_Rule4_ThirdOnlyTheTopTrumpBeatsTheSeconds", 3, {"HJ HK D9", "S9", "SA"}, 2, "C9 HA", nullptr, "HJ"},
        {"Release_Rule4_ThirdSecondDidNotTrumpOneTrump", 3, {"HK DA SA", "S9", "ST"}, 2, "C9 D9", nullptr, "HK"},
        {"Release_Rule4_ThirdTrumpLedOnlyTheTopBeatsBoth", 3, {"HJ HK D9", "S9", "SA"}, 2, "HQ HA", nullptr, "HJ"},
        {"Release_Rule4_ThirdAllTrumpsOnlyTheTopBeatsTheBest", 6, {"CJ CQ D9", "S9", "SA"}, 2, "CK CA", nullptr, "CJ"},
    };
    for (const Position& p : rows) {
        Set(p);
        const int slot = g.AutoReleaseSlot();
        EXPECT_EQ(slot >= 1 && slot <= 8 ? g.m_Hand[U(slot)] : -1, Card(p.expected, p.contract)) << p.what;
    }
    const Position none[] = {
        {"Release_Rule5_NoTrumpsTwoCardsOfTheSuit", 5, {"CA CK D9", "S9", "SA"}, 2, "C9 CT", nullptr, ""},
        {"Release_Rule5_SeatOneLeads", 3, {"CA D9", "S9", "SA"}, 1, "", nullptr, ""},
    };
    for (const Position& p : none) {
        Set(p);
        EXPECT_EQ(g.AutoReleaseSlot(), 0) << p.what;
    }
}

} // namespace belote3rules
