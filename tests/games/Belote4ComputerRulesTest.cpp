// The four-player computer's rule lists one row at a time: its bid strengths step by step (card
// values, announcements, position, the others' bids), the choice and the doubles by their
// thresholds, and the card choosers called directly, behind the check of the rules of play.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/Random.h"
#include "games/BeloteHeldMoves.h"
#include "games/belote/Belot4Players.h"
#include "tests/support/Index.h"

namespace {

using Strengths = std::array<int, 7>;

// "C7".."SA": a card by suit (C D H S) and rank (7 8 9 T J Q K A), as its code under `contract`
// (0: the deal code).
int Code(const std::string& name, int contract) {
    const std::string suits = "CDHS", ranks = "789TJQKA";
    const auto s = suits.find(name.at(0)), r = ranks.find(name.at(1));
    if (s == std::string::npos || r == std::string::npos) ADD_FAILURE() << name;
    const int deal = static_cast<int>(s + 1) * 10 + static_cast<int>(r + 1);
    return contract == 0 ? deal : belot::RecodeDealCard(deal, contract);
}

class Belote4Rules : public ::testing::Test {
protected:
    void SetUp() override { Fresh(); }
    void Fresh() {
        rnd::Seed(11);
        g = std::make_unique<CBelot4Players>();
        g->m_PlayerCount = 4;
    }
    // The bidding: the seat's six cards seen (deal codes, in slot order), the first bidder, the
    // standing contract.
    void Bidding(int seat, const std::vector<std::string>& six, int leader, int contract = 0) {
        g->m_Phase = 2;
        g->m_Hand.fill(0);
        int slot = 8 * seat - 7;
        for (const auto& c : six) g->m_Hand[U(slot++)] = Code(c, 0);
        g->m_Leader = leader;
        g->m_Contract = contract;
        g->m_BidMade = {};
        g->m_DoubledBy = g->m_RedoubledBy = 0;
        g->m_Passes = 0;
    }
    // The last deal points of the seat's team and of the other team.
    void LastDeal(int seat, int own, int opp) {
        (seat % 2 == 1 ? g->m_LastDealTeam1 : g->m_LastDealTeam2) = own;
        (seat % 2 == 1 ? g->m_LastDealTeam2 : g->m_LastDealTeam1) = opp;
    }
    static Strengths Minus(const Strengths& a, const Strengths& b) {
        Strengths d{};
        for (std::size_t k = 1; k <= 6; ++k) d[k] = a[k] - b[k];
        return d;
    }
    std::unique_ptr<CBelot4Players> g;
};

// ---- the bid: strengths ----------------------------------------------------------------------------

// Step 1: the card values of each table; a contract already reached gets none.
TEST_F(Belote4Rules, BidStrengths_Step1_CardValues) {
    struct Row {
        const char* what;
        std::vector<std::string> six;
        int contract;
        Strengths expected;  // with seat 2 leading: suits +20, no trumps and all trumps +40
    };
    const Row rows[] = {
        // Hearts trumps J 120 + 9 80 + A 70; the sides' ten 30 and ace 60; the others' sides.
        {"Step1_TrumpJackNineAceSideAceTen", {"HJ", "H9", "HA", "CT", "DA", "S7"}, 0,
         {0, 50 + 60 + 60 + 20, 70 + 60 + 30 + 20, 270 + 30 + 60 + 20, 20 + 60 + 30 + 60 + 20, 90 + 90 + 60 + 40,
          90 + 60 + 20 + 20 + 40}},
        // Clubs trumps seven 20, eight 25, queen 30, king 40, ten 50; no trumps king 20, ten 60.
        {"Step1_TrumpSevenEightQueenKingTen", {"C7", "C8", "CQ", "CK", "CT", "D7"}, 0,
         {0, 20 + 25 + 30 + 40 + 50 + 20, 20 + 30 + 20, 30 + 20, 30 + 20, 20 + 60 + 40, 0 + 40}},
        // Contract hearts standing: clubs and diamonds get no card values, only the position.
        {"Step1_ReachedContractsUncounted", {"HJ", "H9", "HA", "CT", "DA", "S7"}, 3,
         {0, 20, 20, 270 + 30 + 60 + 20, 20 + 60 + 30 + 60 + 20, 90 + 90 + 60 + 40, 90 + 60 + 20 + 20 + 40}},
        // All trumps standing: only all trumps counts its cards.
        {"Step1_AllTrumpsAlwaysCounted", {"HJ", "H9", "HA", "CT", "DA", "S7"}, 6,
         {0, 20, 20, 20, 20, 40, 90 + 60 + 20 + 20 + 40}},
    };
    for (const Row& r : rows) {
        Fresh();
        Bidding(2, r.six, 2, r.contract);
        EXPECT_EQ(g->FindAnnouncements(false, 2), 0) << r.what;
        EXPECT_EQ(g->ComputerBidStrengths(2), r.expected) << r.what;
    }
}

// Step 2: what the best announcement of the first five cards adds, and the points of the last deal
// that leave it out.
TEST_F(Belote4Rules, BidStrengths_Step2_Announcements) {
    struct Row {
        const char* what;
        std::vector<std::string> six;
        int code;
        Strengths bonus;
    };
    const Row rows[] = {
        {"Step2_FourJacks", {"CJ", "DJ", "HJ", "SJ", "C7", "D7"}, 36, {0, 150, 150, 150, 150, 0, 200}},
        {"Step2_FourNinesDiamonds170Hearts160", {"C9", "D9", "H9", "S9", "C7", "D7"}, 35, {0, 150, 170, 160, 150, 0, 100}},
        {"Step2_FourAces", {"CA", "DA", "HA", "SA", "C7", "D7"}, 34, {0, 150, 150, 150, 150, 120, 50}},
        {"Step2_FourTens", {"CT", "DT", "HT", "ST", "C7", "D7"}, 33, {0, 120, 120, 120, 120, 0, 50}},
        {"Step2_FourKings", {"CK", "DK", "HK", "SK", "C7", "D7"}, 32, {0, 100, 100, 100, 100, 40, 0}},
        {"Step2_FourQueens", {"CQ", "DQ", "HQ", "SQ", "C7", "D7"}, 31, {0, 100, 100, 100, 100, 40, 0}},
        {"Step2_RunOfFive", {"C7", "C8", "C9", "CT", "CJ", "D7"}, 21, {0, 100, 100, 100, 100, 0, 100}},
        {"Step2_RunOfFour", {"C7", "C8", "C9", "CT", "D7", "D8"}, 11, {0, 70, 70, 70, 70, 0, 40}},
        {"Step2_RunOfThree", {"C7", "C8", "C9", "DT", "SJ", "H7"}, 1, {0, 30, 30, 30, 30, 0, 30}},
        {"Step2_RunOfThreeToTheAceAddsNothing", {"CQ", "CK", "CA", "D7", "S8", "H7"}, 6, {}},
    };
    for (const Row& r : rows) {
        Fresh();
        Bidding(2, r.six, 1);
        ASSERT_EQ(g->FindAnnouncements(false, 2), r.code) << r.what;
        LastDeal(2, 0, 0);
        const Strengths with = g->ComputerBidStrengths(2);
        LastDeal(2, 133, 145);  // the opponents far ahead: no announcement counts
        const Strengths without = g->ComputerBidStrengths(2);
        EXPECT_EQ(Minus(with, without), r.bonus) << r.what;
    }
    // The limit: opponents at 145 or more and 12 or more ahead.
    struct Limit {
        const char* what;
        int own, opp;
        bool counted;
    };
    const Limit limits[] = {{"Step2_Opp145Ahead12Skips", 133, 145, false},
                            {"Step2_Opp145Ahead11Counts", 134, 145, true},
                            {"Step2_Opp144Counts", 0, 144, true}};
    for (const Limit& l : limits) {
        Fresh();
        Bidding(2, {"CJ", "DJ", "HJ", "SJ", "C7", "D7"}, 1);
        LastDeal(2, l.own, l.opp);
        const Strengths s = g->ComputerBidStrengths(2);
        LastDeal(2, 200, 0);
        EXPECT_EQ(g->ComputerBidStrengths(2)[6] - s[6], l.counted ? 0 : 200) << l.what;
    }
}

// Step 3: the first bidder's seat.
TEST_F(Belote4Rules, BidStrengths_Step3_Position) {
    struct Row {
        const char* what;
        int leader, suits, big;
    };
    // Seat 2: partner 4, opponents 1 and 3.
    const Row rows[] = {{"Step3_SeatLeads", 2, 20, 40},
                        {"Step3_PartnerLeads", 4, 10, 30},
                        {"Step3_OpponentLeadsBefore", 1, -10, -30},
                        {"Step3_OpponentLeadsAfter", 3, -10, -30}};
    for (const Row& r : rows) {
        Fresh();
        Bidding(2, {}, r.leader);  // no card, no value
        EXPECT_EQ(g->ComputerBidStrengths(2), (Strengths{0, r.suits, r.suits, r.suits, r.suits, r.big, r.big})) << r.what;
    }
}

// Step 4: the standing contract's bidder moves the strengths of the contracts around it.
TEST_F(Belote4Rules, BidStrengths_Step4_OthersBids) {
    struct Row {
        const char* what;
        int seat, leader, contract, bidder;  // bidder: the seat that bid the standing contract
        std::vector<std::string> six;
        Strengths change;            // against nobody having bid it
    };
    // Seat 2 (partner 4, opponents 1 and 3) mostly leads: suits +20, no trumps +40.
    const Row rows[] = {
        // Opponent's clubs, clubs strength 20 + 20 < 80: diamonds..no trumps +20, all trumps -20.
        {"Rule1_OpponentSuitWeakLiftsHigher", 2, 2, 1, 3, {"C7", "D7", "D8", "H7", "H8", "S8"}, {0, 0, 20, 20, 20, 20, -20}},
        // Clubs 120 + 80 + 20 > 120: the same contracts -20.
        {"Rule1_OpponentSuitStrongLowersHigher", 2, 2, 1, 1, {"CJ", "C9", "D7", "H7", "H8", "S8"}, {0, 0, -20, -20, -20, -20, -20}},
        // Clubs 70 + 20 = 90, within 80..120: only all trumps -20.
        {"Rule1_OpponentSuitMiddleOnlyAllTrumps", 2, 2, 1, 1, {"CA", "D7", "D8", "H7", "H8", "S8"}, {0, 0, 0, 0, 0, 0, -20}},
        // Opponent's hearts, no heart held (0 + 20): spades and no trumps +20.
        {"Rule1_OpponentHeartsWeakLiftsSpadesAndNoTrumps", 2, 2, 3, 1, {"C7", "D7", "D8", "C8", "S7", "S8"}, {0, 0, 0, 0, 20, 20, -20}},
        // Opponent's no trumps, no trumps 40 < 100: all trumps +30.
        {"Rule2_OpponentNoTrumpsWeakLiftsAllTrumps", 2, 2, 5, 3, {"C7", "D7", "D8", "H7", "H8", "S8"}, {0, 0, 0, 0, 0, 0, 30}},
        // No trumps 90 + 90 + 40 > 150: all trumps -30.
        {"Rule2_OpponentNoTrumpsStrongLowersAllTrumps", 2, 2, 5, 1, {"CA", "DA", "D8", "H7", "H8", "S8"}, {0, 0, 0, 0, 0, 0, -30}},
        // No trumps 90 + 40 = 130: nothing.
        {"Rule2_OpponentNoTrumpsMiddleNothing", 2, 2, 5, 1, {"CA", "D7", "D8", "H7", "H8", "S8"}, {}},
        // Partner's clubs, clubs 120 + 20 > 50: suits above -20, no trumps -50, all trumps +50.
        {"Rule3_PartnerSuitHeldLowersHigher", 2, 2, 1, 4, {"CJ", "D7", "D8", "H7", "H8", "S8"}, {0, 0, -20, -20, -20, -50, 50}},
        // Clubs 20 + 20 = 40: only all trumps +50.
        {"Rule3_PartnerSuitShortOnlyAllTrumps", 2, 2, 1, 4, {"C7", "D7", "D8", "H7", "H8", "S8"}, {0, 0, 0, 0, 0, 0, 50}},
        // Seat 4 (partner 2) raises all trumps by 40.
        {"Rule3_PartnerSuitSeatFourForty", 4, 4, 1, 2, {"C7", "D7", "D8", "H7", "H8", "S8"}, {0, 0, 0, 0, 0, 0, 40}},
        // Partner's no trumps, no trumps 90 + 40 > 50: all trumps -50.
        {"Rule4_PartnerNoTrumpsHeldMinus50", 2, 2, 5, 4, {"CA", "D7", "D8", "H7", "H8", "S8"}, {0, 0, 0, 0, 0, 0, -50}},
        // Seat 2 not leading (opponent 1 leads): no trumps 0 - 30 <= 50: all trumps -30.
        {"Rule4_PartnerNoTrumpsShortMinus30", 2, 1, 5, 4, {"C7", "D7", "D8", "H7", "H8", "S8"}, {0, 0, 0, 0, 0, 0, -30}},
    };
    for (const Row& r : rows) {
        Fresh();
        Bidding(r.seat, r.six, r.leader, r.contract);
        const Strengths before = g->ComputerBidStrengths(r.seat);
        g->m_BidMade[U(r.bidder)][U(r.contract)] = true;
        EXPECT_EQ(Minus(g->ComputerBidStrengths(r.seat), before), r.change) << r.what;
    }
}

// ---- the bid: the choice by thresholds ----------------------------------------------------------

// Step 5: the contract above its threshold, above every earlier strength and above the standing one.
TEST_F(Belote4Rules, BidChoice_Step5_Thresholds) {
    struct Row {
        const char* what;
        int contract;
        Strengths str;
        int expected;
    };
    const Row rows[] = {
        {"Step5_ClubsAt225Passes", 0, {0, 225, 0, 0, 0, 0, 0}, 0},
        {"Step5_ClubsAbove225", 0, {0, 226, 0, 0, 0, 0, 0}, 1},
        {"Step5_DiamondsAt230Passes", 0, {0, 0, 230, 0, 0, 0, 0}, 0},
        {"Step5_DiamondsAbove230", 0, {0, 0, 231, 0, 0, 0, 0}, 2},
        {"Step5_HeartsAt235Passes", 0, {0, 0, 0, 235, 0, 0, 0}, 0},
        {"Step5_HeartsAbove235", 0, {0, 0, 0, 236, 0, 0, 0}, 3},
        {"Step5_SpadesAt240Passes", 0, {0, 0, 0, 0, 240, 0, 0}, 0},
        {"Step5_SpadesAbove240", 0, {0, 0, 0, 0, 241, 0, 0}, 4},
        {"Step5_NoTrumpsAt255Passes", 0, {0, 0, 0, 0, 0, 255, 0}, 0},
        {"Step5_NoTrumpsAbove255", 0, {0, 0, 0, 0, 0, 256, 0}, 5},
        {"Step5_AllTrumpsAt245Passes", 0, {0, 0, 0, 0, 0, 0, 245}, 0},
        {"Step5_AllTrumpsAbove245", 0, {0, 0, 0, 0, 0, 0, 246}, 6},
        {"Step5_LaterOverridesEarlier", 0, {0, 300, 0, 310, 0, 0, 0}, 3},
        {"Step5_LaterMustBeatEveryEarlier", 0, {0, 300, 0, 300, 0, 0, 0}, 1},
        // An earlier strength counts in the comparison even where its contract is already reached.
        {"Step5_ReachedContractStillCompared", 2, {0, 400, 0, 300, 0, 0, 0}, 0},
        {"Step5_StandingContractMustBeBelow", 3, {0, 0, 0, 300, 0, 0, 0}, 0},
        {"Step5_AboveStandingContract", 3, {0, 0, 0, 0, 300, 0, 0}, 4},
        {"Step5_OverAllTrumpsNothing", 6, {0, 300, 300, 300, 300, 300, 300}, 0},
    };
    for (const Row& r : rows) {
        Fresh();
        Bidding(2, {}, 2, r.contract);
        if (r.contract) g->m_BidMade[4][U(r.contract)] = true;  // the partner's: no double
        EXPECT_EQ(g->ComputerBidFor(2, r.str), r.expected) << r.what;
    }
}

// Step 6: Double and Redouble, by strength, or whatever the hand when the score says so.
TEST_F(Belote4Rules, BidChoice_Step6_DoubleAndRedouble) {
    struct Row {
        const char* what;
        int seat, contract;
        int doubledBy;  // 0: the opponent (seat 1) bid the contract and nobody doubled
        int passes, own, opp;
        int strength;   // of the standing contract
        int expected;
    };
    const Row rows[] = {
        {"Rule1_DoubleClubsAbove240", 2, 1, 0, 0, 0, 0, 241, 7},
        {"Rule1_DoubleClubsAt240No", 2, 1, 0, 0, 0, 0, 240, 0},
        {"Rule1_DoubleDiamondsAbove245", 2, 2, 0, 0, 0, 0, 246, 7},
        {"Rule1_DoubleDiamondsAt245No", 2, 2, 0, 0, 0, 0, 245, 0},
        {"Rule1_DoubleHeartsAbove250", 2, 3, 0, 0, 0, 0, 251, 7},
        {"Rule1_DoubleHeartsAt250No", 2, 3, 0, 0, 0, 0, 250, 0},
        {"Rule1_DoubleSpadesAbove255", 2, 4, 0, 0, 0, 0, 256, 7},
        {"Rule1_DoubleSpadesAt255No", 2, 4, 0, 0, 0, 0, 255, 0},
        {"Rule1_DoubleSuitByScore", 2, 4, 0, 1, 134, 141, 0, 7},
        {"Rule1_DoubleSuitOpp140NeedsHand", 2, 4, 0, 1, 134, 140, 0, 0},
        {"Rule1_DoubleSuitOwn135NeedsHand", 2, 4, 0, 1, 135, 141, 0, 0},
        {"Rule1_DoubleSuitNoPassNeedsHand", 2, 4, 0, 0, 134, 141, 0, 0},
        {"Rule1_DoubleNoTrumpsAbove275", 2, 5, 0, 0, 0, 0, 276, 7},
        {"Rule1_DoubleNoTrumpsAt275No", 2, 5, 0, 0, 0, 0, 275, 0},
        {"Rule1_DoubleNoTrumpsByScore", 2, 5, 0, 1, 124, 138, 0, 7},
        {"Rule1_DoubleNoTrumpsOpp137NeedsHand", 2, 5, 0, 1, 124, 137, 0, 0},
        {"Rule1_DoubleNoTrumpsOwn125NeedsHand", 2, 5, 0, 1, 125, 138, 0, 0},
        {"Rule1_DoubleAllTrumpsAbove265", 2, 6, 0, 0, 0, 0, 266, 7},
        {"Rule1_DoubleAllTrumpsAt265No", 2, 6, 0, 0, 0, 0, 265, 0},
        {"Rule1_DoubleAllTrumpsByScore", 2, 6, 0, 1, 120, 136, 0, 7},
        {"Rule1_DoubleAllTrumpsOpp135NeedsHand", 2, 6, 0, 1, 120, 135, 0, 0},
        {"Rule1_DoubleAllTrumpsOwn121NeedsHand", 2, 6, 0, 1, 121, 136, 0, 0},
        // The seat's own team's contract doubled by an opponent (seat 1 doubled).
        {"Rule2_RedoubleClubsAbove260", 2, 1, 1, 0, 0, 0, 261, 8},
        {"Rule2_RedoubleClubsAt260No", 2, 1, 1, 0, 0, 0, 260, 0},
        {"Rule2_RedoubleDiamondsAbove265", 2, 2, 1, 0, 0, 0, 266, 8},
        {"Rule2_RedoubleDiamondsAt265No", 2, 2, 1, 0, 0, 0, 265, 0},
        {"Rule2_RedoubleHeartsAbove270", 2, 3, 1, 0, 0, 0, 271, 8},
        {"Rule2_RedoubleHeartsAt270No", 2, 3, 1, 0, 0, 0, 270, 0},
        {"Rule2_RedoubleSpadesAbove275", 2, 4, 1, 0, 0, 0, 276, 8},
        {"Rule2_RedoubleSpadesAt275No", 2, 4, 1, 0, 0, 0, 275, 0},
        {"Rule2_RedoubleSuitByScore", 2, 4, 1, 1, 117, 119, 0, 8},
        {"Rule2_RedoubleSuitOpp118NeedsHand", 2, 4, 1, 1, 117, 118, 0, 0},
        {"Rule2_RedoubleSuitOwn118NeedsHand", 2, 4, 1, 1, 118, 119, 0, 0},
        {"Rule2_RedoubleNoTrumpsSeat2Above275", 2, 5, 1, 0, 0, 0, 276, 8},
        {"Rule2_RedoubleNoTrumpsSeat2At275No", 2, 5, 1, 0, 0, 0, 275, 0},
        {"Rule2_RedoubleNoTrumpsSeat3Above290", 3, 5, 2, 0, 0, 0, 291, 8},
        {"Rule2_RedoubleNoTrumpsSeat3At290No", 3, 5, 2, 0, 0, 0, 290, 0},
        {"Rule2_RedoubleNoTrumpsByScore", 2, 5, 1, 1, 97, 99, 0, 8},
        {"Rule2_RedoubleNoTrumpsOwn98NeedsHand", 2, 5, 1, 1, 98, 99, 0, 0},
        {"Rule2_RedoubleAllTrumpsSeat4Above265", 4, 6, 1, 0, 0, 0, 266, 8},
        {"Rule2_RedoubleAllTrumpsSeat4At265No", 4, 6, 1, 0, 0, 0, 265, 0},
        {"Rule2_RedoubleAllTrumpsSeat3Above285", 3, 6, 2, 0, 0, 0, 286, 8},
        {"Rule2_RedoubleAllTrumpsSeat3At285No", 3, 6, 2, 0, 0, 0, 285, 0},
        {"Rule2_RedoubleAllTrumpsByScore", 2, 6, 1, 1, 93, 95, 0, 8},
        {"Rule2_RedoubleAllTrumpsOpp94NeedsHand", 2, 6, 1, 1, 93, 94, 0, 0},
    };
    for (const Row& r : rows) {
        Fresh();
        Bidding(r.seat, {}, r.seat, r.contract);
        const int opponent = r.seat % 4 + 1, partner = (r.seat + 1) % 4 + 1;
        // Doubling: the next seat (an opponent) bid it. Redoubling: the partner bid it and the
        // given opponent doubled.
        g->m_BidMade[U(r.doubledBy ? partner : opponent)][U(r.contract)] = true;
        g->m_DoubledBy = r.doubledBy;
        g->m_Passes = r.passes;
        LastDeal(r.seat, r.own, r.opp);
        Strengths str{};
        str[U(r.contract)] = r.strength;
        EXPECT_EQ(g->ComputerBidFor(r.seat, str), r.expected) << r.what;
    }
    // A double replaces the contract chosen in step 5; a redouble needs an opponent's double.
    Fresh();
    Bidding(2, {}, 2, 1);
    g->m_BidMade[1][1] = true;
    EXPECT_EQ(g->ComputerBidFor(2, {0, 241, 0, 300, 0, 0, 0}), 7) << "Rule1_DoubleReplacesTheChoice";
    g->m_RedoubledBy = 3;
    EXPECT_EQ(g->ComputerBidFor(2, {0, 241, 0, 300, 0, 0, 0}), 3) << "Rule1_NoDoubleAfterARedouble";
    Fresh();
    Bidding(2, {}, 2, 1);
    g->m_BidMade[4][1] = true;
    g->m_DoubledBy = 4;  // never so in play, but the partner's double is no cause to redouble
    EXPECT_EQ(g->ComputerBidFor(2, {0, 400, 0, 0, 0, 0, 0}), 0) << "Rule2_OnlyAnOpponentsDouble";
}

// The bid entered for the strengths the seat computed: the strengths decide the whole call.
TEST_F(Belote4Rules, ChooseComputerBidEntersWhatTheStrengthsChoose) {
    Bidding(2, {"HJ", "H9", "HA", "HT", "C7", "D8"}, 2);
    const int chosen = g->ComputerBidFor(2, g->ComputerBidStrengths(2));
    EXPECT_EQ(chosen, 3);
    EXPECT_EQ(g->ChooseComputerBid(2), chosen);
    EXPECT_EQ(g->m_Contract, 3);
}

// ---- the card choosers, called directly ---------------------------------------------------------

// A position: the contract, the tricks played, each seat's remaining hand ("C7 DA ..."), the trick
// so far (its leader and the cards down), and flags set before the call.
struct Position {
    const char* what;
    int contract, tricks;
    const char* hands[4];
    int leader;
    const char* trick;
    void (*flags)(CBelot4Players& g);
    const char* expected;
};

std::vector<std::string> Names(const char* text) {
    std::vector<std::string> out;
    std::string word;
    for (const char* c = text; *c; ++c) {
        if (*c == ' ') {
            if (!word.empty()) out.push_back(word);
            word.clear();
        } else {
            word += *c;
        }
    }
    if (!word.empty()) out.push_back(word);
    return out;
}

class Belote4Choosers : public Belote4Rules {
protected:
    // Sets the position up and returns the seat on turn.
    int Set(const Position& p) {
        Fresh();
        g->m_Phase = 5;
        g->m_Contract = p.contract;
        g->m_Trick = p.tricks;
        g->m_Hand.fill(0);
        for (int seat = 1; seat <= 4; ++seat) {
            std::vector<int> codes;
            for (const auto& n : Names(p.hands[seat - 1])) codes.push_back(Code(n, p.contract));
            std::sort(codes.begin(), codes.end());
            for (std::size_t i = 0; i < codes.size(); ++i) g->m_Hand[U(8 * seat - 7) + i] = codes[i];
        }
        g->m_Leader = p.leader;
        g->m_TableCard.fill(0);
        int* order[] = {&g->m_LedCard, &g->m_TrickCard2, &g->m_TrickCard3};
        const std::vector<std::string> down = Names(p.trick);
        for (std::size_t k = 0; k < down.size(); ++k) {
            const int c = Code(down[k], p.contract);
            *order[k] = c;
            g->m_TableCard[U((p.leader - 1 + static_cast<int>(k)) % 4 + 1)] = c;
        }
        g->m_SeatOnTurn = (p.leader - 1 + static_cast<int>(down.size())) % 4 + 1;
        if (p.flags) p.flags(*g);
        return g->m_SeatOnTurn;
    }
    // The chooser of the contract, called directly; the card it gives.
    int Chosen(int seat) {
        const int slot = g->m_Contract == 5   ? g->ChooseCardInNoTrumps(seat)
                         : g->m_Contract == 6 ? g->ChooseCardInAllTrumps(seat)
                                              : g->ChooseCardInSuitContract(seat);
        return slot >= 8 * seat - 7 && slot <= 8 * seat ? g->m_Hand[U(slot)] : -1;
    }
    void Check(const Position& p) {
        const int seat = Set(p);
        EXPECT_EQ(Chosen(seat), Code(p.expected, p.contract)) << p.what;
    }
};

// Hearts are trumps throughout. Seat 2 leads.
TEST_F(Belote4Choosers, SuitContract_Leading) {
    const Position rows[] = {
        {"Lead_Rule1_PartnersCalledSuit", 3, 0,
         {"C7 C9 CT CJ CQ CK D9 DT", "C8 CA D7 D8 S7 S8 S9 SJ", "DJ DQ DK DA H7 H8 HQ HK", "ST SQ SK SA HT HA H9 HJ"}, 2, "",
         [](CBelot4Players& g) { g.m_SuitShown[4][1] = true; }, "C8"},
        {"Lead_Rule2_1_OwnBidMasterTrump", 3, 0,
         {"HT HA H9 CQ CK D9 DT DJ", "HJ H7 CA D7 D8 S7 S8 S9", "H8 HQ HK C7 C8 C9 CT CJ", "DQ DK DA ST SJ SQ SK SA"}, 2, "",
         [](CBelot4Players& g) { g.m_BidMade[2][3] = true; }, "HJ"},
        {"Lead_Rule2_2_OwnBidThreeTrumpsLowest", 3, 0,
         {"HT H9 CQ CK D9 DT DJ DQ", "HA H7 H8 CA D7 D8 S7 S8", "HJ HQ HK C7 C8 C9 CT CJ", "DK DA S9 ST SJ SQ SK SA"}, 2, "",
         [](CBelot4Players& g) { g.m_BidMade[2][3] = true; }, "H7"},
        {"Lead_Rule3_PartnersBidTenOfTrumps", 3, 0,
         {"HA H9 HK CA D9 DT DJ DQ", "HT H7 CT D7 D8 S7 S8 S9", "HJ HQ C7 C8 C9 CJ CQ CK", "H8 DK DA ST SJ SQ SK SA"}, 2, "",
         [](CBelot4Players& g) { g.m_BidMade[4][3] = true; }, "HT"},
        {"Lead_Rule4_OnlyTrumpsMasterOnTop", 3, 5, {"HA C7 C8", "HJ H9 H7", "H8 D7 D8", "S7 S8 S9"}, 2, "", nullptr, "HJ"},
        {"Lead_Rule5_MasterCard", 3, 0,
         {"C9 CT CJ CQ CK D9 DT DJ", "CA D7 D8 S7 S8 S9 SJ SQ", "C7 C8 H7 H8 HQ HK HT HA", "DQ DK DA ST SK SA H9 HJ"}, 2, "",
         [](CBelot4Players& g) { g.m_KnownVoid[3][2] = true; }, "CA"},
        {"Lead_Rule6_NextSeatVoidLowestOfTheSuit", 3, 4, {"CK SA DA H9", "C7 D7 D8 S7", "C8 CA H7 H8", "ST SK DK HJ"}, 2, "",
         [](CBelot4Players& g) { g.m_KnownVoid[3][2] = true; }, "D7"},
        {"Lead_Rule7_Discard", 3, 5, {"CT CA D9", "C7 CK D8", "DA DK H7", "S7 S8 H8"}, 2, "", nullptr, "D8"},
        {"Lead_Rule8_Weakest", 3, 6, {"HJ H9", "H7 HQ", "HA HT", "C7 C8"}, 2, "", nullptr, "H7"},
    };
    for (const Position& p : rows) Check(p);
}

// Seat 2 plays second after seat 1.
TEST_F(Belote4Choosers, SuitContract_SecondPlace) {
    const Position rows[] = {
        {"Second_Rule1_MasterCard", 3, 0,
         {"C9 CT D7 D8 D9 DT DJ", "C8 CA S7 S8 S9 ST SJ SQ", "CJ CQ H7 H8 HQ HK HT HA", "CK DQ DK DA SK SA H9 HJ"}, 1, "C7",
         nullptr, "CA"},
        {"Second_Rule2_1_VoidTwoTrumpsTopNotMaster", 3, 0,
         {"C8 C9 D9 DT DJ DQ DK", "HK H7 D7 D8 S7 S8 S9 ST", "CT CJ CQ H8 HQ HT HA H9", "CK CA DA SJ SQ SK SA HJ"}, 1, "C7",
         nullptr, "HK"},
        {"Second_Rule2_2_VoidNoTrumpDiscard", 3, 5, {"C8 C9", "D7 DK S8", "DA DT H7", "CA SA H8"}, 1, "C7", nullptr, "S8"},
        {"Second_Rule2_3_VoidTrumpChoice", 3, 5, {"C8 C9", "H8 HQ HK", "HJ H9 D7", "HA HT CA"}, 1, "C7", nullptr, "HK"},
        {"Second_Rule3_1_TrumpLedNoTrumpDiscard", 3, 5, {"H8 C9", "D7 DK S8", "HJ H9 DA", "HA HT CA"}, 1, "H7", nullptr, "S8"},
        {"Second_Rule3_2_LeaderBidNineUnderItsJack", 3, 5, {"HJ C8", "H9 H8 C7", "HA D7 D8", "HT CA S7"}, 1, "H7",
         [](CBelot4Players& g) { g.m_BidMade[1][3] = true; }, "H9"},
        {"Second_Rule4_1_LowestOfTheSuit", 3, 5, {"CT D8", "C8 C9 D7", "CA DA H7", "CK H8 S7"}, 1, "C7", nullptr, "C8"},
        {"Second_Rule4_1_VoidLowestTrump", 3, 5, {"C8 C9", "H7 HA HJ", "H9 HT D7", "CA H8 S7"}, 1, "C7", nullptr, "H7"},
        {"Second_Rule4_2_LowestTrumpThatBeats", 3, 5, {"H7 C8", "HQ HK HA", "HJ H9 D7", "HT CA S7"}, 1, "H8", nullptr, "HQ"},
        {"Second_Rule4_2_CannotBeatLowestTrump", 3, 5, {"H9 C8", "H7 HQ C7", "HA D7 D8", "HT CA S7"}, 1, "HJ", nullptr, "H7"},
    };
    for (const Position& p : rows) Check(p);
    // Cannot follow: the seat is marked void in the led suit (and in trumps when it has none).
    Set(rows[2]);
    Chosen(2);
    EXPECT_TRUE(g->m_KnownVoid[2][1]);
    Set(rows[4]);
    Chosen(2);
    EXPECT_TRUE(g->m_KnownVoid[2][3]);
}

// Seat 2 plays third after its partner (seat 4) led and seat 1 followed.
TEST_F(Belote4Choosers, SuitContract_ThirdPlace) {
    const Position rows[] = {
        {"Third_Rule1_MasterCard", 3, 5, {"CT D8", "C9 CA D7", "CK H7 H8", "DA S7"}, 4, "C7 C8", nullptr, "CA"},
        {"Third_Rule2_1_PartnersMasterHighestOfSuit", 3, 5, {"C9 D8", "C8 CT D7", "CK H7 H8", "DA S7"}, 4, "CA C7", nullptr, "CT"},
        {"Third_Rule2_2_PartnersJackNineOutHighestTrump", 3, 5, {"C9 D8", "HA H8 D7", "H9 CK S8", "DA S7"}, 4, "HJ H7", nullptr,
         "HA"},
        {"Third_Rule2_2_PartnersJackNineHeldLowestTrump", 3, 5, {"C9 D8", "H9 H8 D7", "HA CK S8", "DA S7"}, 4, "HJ H7", nullptr,
         "H8"},
        {"Third_Rule2_2_HigherTrumpOutHighestTrump", 3, 5, {"C9 D8", "HK HQ D7", "HT CK S8", "DA S7"}, 4, "HA H7", nullptr, "HK"},
        {"Third_Rule3_1_VoidNotWinningDiscard", 3, 5, {"C9 D8", "D7 DK S8", "CK H7 H8", "DA S7"}, 4, "C7 CA", nullptr, "S8"},
        {"Third_Rule3_2_VoidNotWinningTrumpAboveB", 3, 5, {"C9 D8", "HK H7 D7", "HJ CK H8", "DA S7"}, 4, "C7 CA", nullptr, "HK"},
        {"Third_Rule3_3_VoidPartnersMasterLead", 3, 5, {"C9 D8", "DT S7 S8", "CK H7 H8", "DA S9"}, 4, "CA C7", nullptr, "DT"},
        {"Third_Rule4_NoTrumpNotWinningDiscard", 3, 5, {"H9 D8", "D7 DK S8", "CK H8 HQ", "HA S7"}, 4, "H7 HJ", nullptr, "S8"},
        {"Third_Rule4_NoTrumpPartnersMasterLead", 3, 5, {"C9 D8", "DT S7 S8", "CK H8 HQ", "DA S9"}, 4, "HJ H7", nullptr, "DT"},
        {"Third_Rule5_1_LowestOfTheSuit", 3, 5, {"CT D8", "C9 CJ D7", "CA H7 H8", "DA S7"}, 4, "C7 C8", nullptr, "C9"},
        {"Third_Rule5_1_VoidLowestTrump", 3, 5, {"CT D8", "H7 HA HJ", "H9 HT CA", "DA S7"}, 4, "C7 C8", nullptr, "H7"},
        {"Third_Rule5_1_VoidTrumpAboveTheSecondsTrump", 3, 5, {"CT D8", "H7 H8 HJ", "H9 HA CA", "DA S7"}, 4, "C7 HQ", nullptr,
         "HJ"},
        {"Third_Rule5_2_TrumpAboveBoth", 3, 5, {"CT D8", "HK HA C7", "HJ H9 CA", "DA S7"}, 4, "H8 HQ", nullptr, "HK"},
    };
    for (const Position& p : rows) Check(p);
}

// Seat 2 plays fourth: seat 3 led, its partner (seat 4) played second, seat 1 third.
TEST_F(Belote4Choosers, SuitContract_FourthPlace) {
    const Position rows[] = {
        // The partner holds the trick.
        {"FourthWinning_Rule1_HighestOfTheSuit", 3, 5, {"CT H7", "C9 CK D7", "D8 S7", "DA S8"}, 3, "C7 CA C8", nullptr, "CK"},
        {"FourthWinning_Rule2_HigherTrumpOutHighestTrump", 3, 5, {"H9 C7", "HT HQ D7", "HK S7", "HJ S8"}, 3, "H7 HA H8", nullptr,
         "HT"},
        {"FourthWinning_Rule3_VoidLeadChoice", 3, 5, {"CT H7", "DT S7 S8", "DA S9", "D8 SA"}, 3, "C7 CA C8", nullptr, "DT"},
        {"FourthWinning_Rule4_NoTrumpLeadChoice", 3, 5, {"CT H9", "DT S7 S8", "DA S9", "D8 SA"}, 3, "H7 HJ H8", nullptr, "DT"},
        {"FourthWinning_Rule5_PartnersJackNineAdjacent", 3, 5, {"HQ C7", "H9 HA D7", "HK S7", "HT S8"}, 3, "H7 HJ H8", nullptr,
         "H9"},
        {"FourthWinning_Rule5_PartnersNineJack", 3, 5, {"HT C7", "HJ HK D7", "HQ S7", "HA S8"}, 3, "H7 H9 H8", nullptr, "HJ"},
        {"FourthWinning_Rule5_PartnersAceNine", 3, 5, {"C8 C9", "H9 HQ D7", "HK S7", "HT S8"}, 3, "H7 HA H8", nullptr, "H9"},
        {"FourthWinning_Rule5_PartnersTenJackWithAce", 3, 5, {"HQ C7", "HJ HA D7", "HK S7", "H9 S8"}, 3, "H7 HT H8", nullptr,
         "HA"},
        {"FourthWinning_Rule5_PartnersKingNineJackGone", 3, 5, {"C8 C9", "H9 HA D7", "HQ S7", "HT S8"}, 3, "H7 HK H8", nullptr,
         "HA"},
        {"FourthWinning_Rule5_PartnersQueenJackWithKing", 3, 5, {"H9 C7", "HJ HK D7", "HA S7", "HT S8"}, 3, "H7 HQ H8", nullptr,
         "HK"},
        {"FourthWinning_Rule5_PartnersEightMasterStep", 3, 5, {"C8 C9", "HQ HK D7", "S7 S8", "S9 ST"}, 3, "H7 H8 C7", nullptr,
         "HQ"},
        {"FourthWinning_Rule5_TableNoMatchCommonFallBack", 3, 5, {"C8 C9", "HA H7 D7", "HT S7", "HK S8"}, 3, "H8 HJ HQ", nullptr,
         "H7"},
        {"FourthWinning_Rule5_ThreeTrumpsMasterStep", 3, 5, {"C8 C9", "HQ HA H9", "HJ S7", "HT S8"}, 3, "H7 HK H8", nullptr, "HA"},
        // An opponent holds the trick.
        {"FourthOpponent_Rule1_VoidNoTrumpDiscard", 3, 5, {"CT H7", "D7 DK S8", "DA S7", "D8 SA"}, 3, "CA C7 C8", nullptr, "S8"},
        {"FourthOpponent_Rule1_VoidTrumpAboveC", 3, 5, {"CT H8", "HK H7 D7", "HJ S7", "D8 SA"}, 3, "CA C7 C8", nullptr, "HK"},
        {"FourthOpponent_Rule2_NoTrumpDiscard", 3, 5, {"CT HA", "D7 DK S8", "H9 S7", "D8 SA"}, 3, "HJ H7 H8", nullptr, "S8"},
        {"FourthOpponent_Rule3_FromTheTopAboveTheTable", 3, 5, {"CJ H7", "C9 CT D7", "CA S7", "D8 SA"}, 3, "CK C7 C8", nullptr,
         "CT"},
        {"FourthOpponent_Rule4_TenRowJackWithAce", 3, 5, {"HQ C7", "HJ HA D7", "H9 S7", "HK SA"}, 3, "HT H7 H8", nullptr, "HA"},
        {"FourthOpponent_Rule4_KingRowNineMasterKeepsTheNine", 3, 5, {"C8 C7", "H9 HT D7", "HA S7", "HQ SA"}, 3, "HK H7 H8",
         nullptr, "HT"},
        {"FourthOpponent_Rule4_QueenRowAceMasterWithKing", 3, 5, {"C8 C7", "HA HK D7", "HT S7", "S8 SA"}, 3, "HQ H7 H8", nullptr,
         "HK"},
        {"FourthOpponent_Rule4_EightRowTenMasterWithQueen", 3, 5, {"C8 C9", "HT HQ D7", "HK S7", "S8 SA"}, 3, "H8 H7 C7", nullptr,
         "HQ"},
        {"FourthOpponent_Rule4_SevenRowKingMasterWithEight", 3, 5, {"C8 C9", "HK H8 S7", "HQ S8", "S9 SA"}, 3, "H7 C7 D7", nullptr,
         "H8"},
        {"FourthOpponent_Rule4_TenRowNoMatchCommonFallBack", 3, 5, {"HA C7", "HQ H8 D7", "HJ S7", "H9 SA"}, 3, "HT H7 HK", nullptr,
         "H8"},
        {"FourthOpponent_Rule4_AceOnTableCommonFallBack", 3, 5, {"HQ C7", "HJ HK D7", "H9 S7", "HT SA"}, 3, "HA H7 H8", nullptr,
         "HJ"},
        {"FourthOpponent_Rule5_MasterStepThenCommon", 3, 5, {"D8 H7", "C9 CJ D7", "CA S7", "CT SA"}, 3, "C7 C8 CK", nullptr, "C9"},
        // The common fall-back.
        {"FourthCommon_Rule1_WinningVoidWeakest", 3, 6, {"D9", "H7 HJ", "D7", "D8"}, 3, "C7 CA C8", nullptr, "H7"},
        {"FourthCommon_Rule1_OpponentTrumpedTrumpAboveIt", 3, 5, {"DJ DQ", "H7 H8 HJ", "D7 D8", "D9 DT"}, 3, "C7 C8 HQ", nullptr,
         "HJ"},
    };
    for (const Position& p : rows) Check(p);
}

void InitialCounts(CBelot4Players& g, int seat, std::array<int, 5> counts) {
    for (std::size_t k = 0; k < 5; ++k) g.m_InitialSuitCount[U(seat)][k] = counts[k];
}

// No trumps. Seat 2 leads, or follows seat 1, its partner seat 4, or seats 3 and 4.
TEST_F(Belote4Choosers, NoTrumps_Leading) {
    const Position rows[] = {
        {"Lead_Rule1_3_LateDealPlanOneLongestSuit", 5, 4, {"C7 C8 D9 DT", "CK D7 D8 DA", "C9 CJ DJ DQ", "CQ DK H7 H8"}, 2, "",
         [](CBelot4Players& g) { InitialCounts(g, 2, {0, 1, 3, 0, 0}); }, "DA"},
        {"Lead_Rule1_PartnerBidNoTrumpsPlanStaysOpen", 5, 6, {"C7 D9", "CK DA", "C9 DJ", "CQ DK"}, 2, "",
         [](CBelot4Players& g) {
             InitialCounts(g, 2, {0, 1, 3, 0, 0});
             g.m_BidMade[4][5] = true;
         },
         "CK"},
        {"Lead_Rule2_3_StrongHandDrawsPlanOne", 5, 0,
         {"C7 C8 C9 CJ CQ CK CT D8", "CA D7 HA HT HK SA ST SK", "D9 DJ DQ DK DT DA H7 H8", "H9 HJ HQ S7 S8 S9 SJ SQ"}, 2, "",
         nullptr, "HA"},
        {"Lead_Rule4_PlanTwoFirstMaster", 5, 2, {"C7 C8 D9 DT H9 HJ", "CK D7 D8 DA H7 H8", "C9 CJ DJ DQ HQ HK", "CQ DK HT HA S7 S8"},
         2, "",
         [](CBelot4Players& g) {
             InitialCounts(g, 2, {0, 1, 3, 2, 0});
             g.m_LeadPlan[2] = 2;
         },
         "CK"},
        {"Lead_Rule5_FirstMasterWhilePlanOpen", 5, 3, {"C7 C8 D9 DT H9", "CK D7 D8 DA H7", "C9 CJ DJ DQ HQ", "CQ DK HT HA S7"}, 2,
         "", [](CBelot4Players& g) { InitialCounts(g, 2, {0, 1, 3, 1, 0}); }, "CK"},
        {"Lead_Rule6_PartnersCalledSuit", 5, 4, {"CA DA HA C8", "C7 D8 D9 H8", "CT DT HT D7", "CK DK HK H7"}, 2, "",
         [](CBelot4Players& g) { g.m_SuitShown[4][2] = true; }, "D8"},
        {"Lead_Rule7_Weakest", 5, 4, {"CA DA HA C8", "C7 D8 D9 H8", "CT DT HT D7", "CK DK HK H7"}, 2, "", nullptr, "C7"},
    };
    for (const Position& p : rows) Check(p);
    Set(rows[2]);
    Chosen(2);
    EXPECT_EQ(g->m_LeadPlan[2], 1) << "the strong hand's plan";
    Set(rows[3]);
    Chosen(2);
    EXPECT_EQ(g->m_LeadPlan[2], 1) << "plan 2 without a signal turns to plan 1";
}

// The draw of the lead plan: the score that a number below 100 is compared with.
TEST_F(Belote4Choosers, LeadPlanScore_Rule2) {
    struct Row {
        const char* what;
        int contract, tricks;
        const char* seat2;
        const char* elsewhere;  // seat 3's cards
        int bidBy6;             // a seat that bid all trumps, 0 none
        int expected;
    };
    const Row rows[] = {
        {"Rule2_AceAndTenRunOfTwo", 5, 0, "CA CT C7", "CK", 0, 16 * 3 + 15 * 2},
        {"Rule2_AceGoneTenHeld", 5, 0, "CT CK C7", "C8", 0, 16 * 3},
        {"Rule2_AceAndKing", 5, 0, "CA CK C7", "CT", 0, 10 * 3 + 15},
        {"Rule2_RunFromTheAceDown", 5, 0, "CA CT CK CQ CJ", "C9", 0, 16 * 5 + 10 * 5 + 15 * 5},
        {"Rule2_TwoStrongSuits", 5, 0, "CA CT CK HA HT HK", "", 0, 2 * (16 * 3 + 10 * 3 + 45)},
        {"Rule2_TricksPlayed", 5, 2, "C7", "CA", 0, 50},
        {"Rule2_PartnerBidAllTrumps", 5, 0, "C7", "CA", 4, -20},
        {"Rule2_NextSeatBidAllTrumps", 5, 0, "C7", "CA", 3, 20},
        {"Rule2_PreviousSeatBidAllTrumps", 5, 0, "C7", "CA", 1, 20},
        // All trumps: jack, nine and ace take the places of ace, ten and king.
        {"Rule2_AllTrumpsJackAndNine", 6, 0, "CJ C9 C7", "CA", 0, 16 * 3 + 15 * 2},
        {"Rule2_AllTrumpsJackGoneNineHeld", 6, 0, "C9 CA C7", "CT", 0, 16 * 3},
        {"Rule2_AllTrumpsJackAndAce", 6, 0, "CJ CA C7", "C9", 0, 10 * 3 + 15},
    };
    for (const Row& r : rows) {
        Set({r.what, r.contract, r.tricks, {"", r.seat2, r.elsewhere, ""}, 2, "", nullptr, "C7"});
        if (r.bidBy6) g->m_BidMade[U(r.bidBy6)][6] = true;
        EXPECT_EQ(g->LeadPlanScore(2), r.expected) << r.what;
    }
    // Above 99 the plan is always 1; at 0 or below always 2.
    Set({"", 5, 0, {"", "CA CT CK HA HT HK", "", ""}, 2, "", nullptr, "C7"});
    Set({"", 5, 0, {"", "C7", "CA", ""}, 2, "", [](CBelot4Players& g) { g.m_BidMade[4][6] = true; }, "C7"});
    for (int seed = 1; seed <= 30; ++seed) {
        Set({"", 5, 0, {"", "CA CT CK HA HT HK", "", ""}, 2, "", nullptr, "C7"});
        rnd::Seed(static_cast<std::uint32_t>(seed));
        EXPECT_EQ(g->DrawLeadPlan(2), 1) << "Rule2_ScoreAbove99AlwaysPlanOne " << seed;
        Set({"", 5, 0, {"", "C7", "CA", ""}, 2, "", [](CBelot4Players& g) { g.m_BidMade[4][6] = true; }, "C7"});
        rnd::Seed(static_cast<std::uint32_t>(seed));
        EXPECT_EQ(g->DrawLeadPlan(2), 2) << "Rule2_ScoreBelow1AlwaysPlanTwo " << seed;
    }
}

TEST_F(Belote4Choosers, NoTrumps_Following) {
    const Position rows[] = {
        {"Second_Rule1_MasterOfTheSuit", 5, 5, {"CT D8", "C8 CA D7", "CK DA S7", "C9 H7 H8"}, 1, "C7", nullptr, "CA"},
        {"Second_Rule2_VoidDiscard", 5, 5, {"C8 C9", "D7 DK S8", "DA DT H7", "CA SA H8"}, 1, "C7", nullptr, "S8"},
        {"Second_Rule3_LeaderBidNoTrumpsTenUnderItsAce", 5, 5, {"CA D8", "CT C8 D7", "CK DA S7", "C9 H7 H8"}, 1, "C7",
         [](CBelot4Players& g) { g.m_BidMade[1][5] = true; }, "CT"},
        {"Second_Rule4_Lowest", 5, 5, {"CA D8", "CT C8 D7", "CK DA S7", "C9 H7 H8"}, 1, "C7", nullptr, "C8"},
        {"Second_Rule4_VoidWeakestWhenNoDiscard", 5, 6, {"C8", "DA SA", "C9 D7", "CT H7"}, 1, "C7", nullptr, "DA"},
        {"Third_Rule1_NotWinningMasterTop", 5, 5, {"CT D8", "C8 CA D7", "C9 H7 H8", "DA S7"}, 4, "C7 CK", nullptr, "CA"},
        {"Third_Rule2_1_RunOutSuit", 5, 5, {"C8 H7", "D9 DK DT", "CK H8 HA", "S7 S8"}, 4, "CA C7", nullptr, "DT"},
        {"Third_Rule2_2_PairTouching", 5, 5, {"C8 H7", "C9 CQ D7", "CK H8 HA", "S7 S8"}, 4, "CA C7", nullptr, "CQ"},
        {"Third_Rule2_2_PairHigherOutPlaysHigh", 5, 5, {"CJ H7", "C8 CK D7", "CT C9 H8", "S7 S8"}, 4, "CA C7", nullptr, "CK"},
        {"Third_Rule2_3_TwoLeftShortSuitTop", 5, 6, {"H7", "D8 DK", "DA S8", "S7"}, 4, "CA C7", nullptr, "DK"},
        {"Third_Rule2_4_PartnerBidNoTrumpsHighest", 5, 4, {"D8 D9 H7", "C7 C8 CJ H8", "C9 HQ HA HK", "S7 S8 S9"}, 4, "CK D7",
         [](CBelot4Players& g) { g.m_BidMade[4][5] = true; }, "CJ"},
        {"Third_Rule2_4_HigherOutHighest", 5, 4, {"D8 D9 H7", "C7 C8 CJ H8", "C9 CQ HA HK", "S7 S8 S9"}, 4, "CK D7", nullptr,
         "CJ"},
        {"Third_Rule2_4_NoCauseNoRunGoesOn", 5, 4, {"D8 D9 H7", "C7 C8 CJ H8", "C9 HQ HA HK", "S7 S8 S9"}, 4, "CK D7", nullptr,
         "C7"},
        {"Third_Rule2_4_RunRuleTen", 5, 4, {"D8 D9 H7", "C7 CK CT H8", "C9 CJ HA HK", "S7 S8 S9"}, 4, "CA C8", nullptr, "CT"},
        {"Third_Rule3_VoidMasterLeadChoice", 5, 5, {"C8 H7", "DT S8 H8", "DA CK HA", "S7 S9"}, 4, "CA C7", nullptr, "DT"},
        {"Third_Rule3_VoidNotMasterDiscard", 5, 5, {"C8 H8", "D7 DK S8", "CA DA H7", "S7 S9"}, 4, "CK C7", nullptr, "S8"},
        {"Third_Rule4_Lowest", 5, 5, {"CT D8", "C9 CJ D7", "CA H7 H8", "DA S7"}, 4, "C7 C8", nullptr, "C9"},
        {"FourthWinning_Rule1_1_PairHigherOutHighest", 5, 5, {"CT H7", "C9 CJ D7", "CQ S7", "DA S8"}, 3, "C7 CK C8", nullptr,
         "CJ"},
        {"FourthWinning_Rule1_1_PairAboveThePartnerLowest", 5, 5, {"C9 H7", "CK CA D7", "D8 S7", "DA S8"}, 3, "C7 CQ C8",
         nullptr, "CK"},
        {"FourthWinning_Rule1_2_TwoLeftShortSuitTop", 5, 6, {"H7", "D8 DK", "DA", "S8"}, 3, "C7 CA C8", nullptr, "DK"},
        {"FourthOpponent_Rule2_MasterTop", 5, 5, {"CT H7", "C9 CA D7", "D8 S7", "DA S8"}, 3, "C7 C8 CK", nullptr, "CA"},
        {"FourthOpponent_Rule3_VoidDiscard", 5, 5, {"CT H7", "D7 DK S8", "DA S7", "D8 SA"}, 3, "CA C7 C8", nullptr, "S8"},
        {"FourthWinning_Rule3_VoidLeadChoice", 5, 5, {"CT H7", "DT S8 H8", "DA S7", "D8 SA"}, 3, "C7 CA C8", nullptr, "DT"},
        {"Fourth_Rule4_Lowest", 5, 5, {"CT H7", "C9 CJ D7", "CA S7", "DA S8"}, 3, "C7 C8 CK", nullptr, "C9"},
    };
    for (const Position& p : rows) Check(p);
}

// All trumps.
TEST_F(Belote4Choosers, AllTrumps_Leading) {
    const Position rows[] = {
        {"Lead_Rule1_3_LateDealPlanOneLongestSuit", 6, 4, {"C7 C8 D7 DT", "C9 D8 DQ DJ", "CQ CK DK DA", "CT CA H7 H8"}, 2, "",
         [](CBelot4Players& g) { InitialCounts(g, 2, {0, 1, 3, 0, 0}); }, "DJ"},
        {"Lead_Rule4_1_PartnersCalledSuitHighest", 6, 1,
         {"HJ H9 C7 CK D7 DK S8", "HA H7 C8 CQ D8 DQ S7", "HT HK CT CA DT DA S9", "HQ H8 CJ C9 DJ D9 SJ"}, 2, "",
         [](CBelot4Players& g) {
             g.m_LeadPlan[2] = 2;
             g.m_SuitShown[4][3] = true;
         },
         "HA"},
        {"Lead_Rule4_1_NineOnTopNeedsTheSeatsOwnBid", 6, 1,
         {"HJ HA C7 CK D7 DK S8", "H9 H7 C8 CQ D8 DQ S7", "HT HK CT CA DT DA S9", "HQ H8 CJ C9 DJ D9 SJ"}, 2, "",
         [](CBelot4Players& g) {
             g.m_LeadPlan[2] = 2;
             g.m_SuitShown[4][3] = true;
             g.m_BidMade[2][3] = true;
         },
         "H9"},
        {"Lead_Rule4_1_NineOnTopUnbidSignalsInstead", 6, 1,
         {"HJ HA C7 CK D7 DK S8", "H9 H7 C8 CQ D8 DQ S7", "HT HK CT CA DT DA S9", "HQ H8 CJ C9 DJ D9 SJ"}, 2, "",
         [](CBelot4Players& g) {
             g.m_LeadPlan[2] = 2;
             g.m_SuitShown[4][3] = true;
         },
         "H7"},
        {"Lead_Rule4_2_SignalLead", 6, 1,
         {"HJ HA C7 CK D7 DK S8", "H9 HK HQ H7 C8 D8 S7", "HT H8 CT CA DT DA S9", "CQ CJ C9 DJ D9 DQ SJ"}, 2, "",
         [](CBelot4Players& g) { g.m_LeadPlan[2] = 2; }, "HQ"},
        {"Lead_Rule4_2_NoSignalFirstMaster", 6, 2, {"C8 CQ D8 DQ H7 H8", "CJ C7 DJ D7 S7 S8", "CK DK H9 HJ HQ HT", "CA DA HA HK S9 SJ"},
         2, "", [](CBelot4Players& g) { g.m_LeadPlan[2] = 2; }, "CJ"},
        {"Lead_Rule5_PartnersCalledSuit", 6, 3, {"C8 CQ D7 DK S8", "C7 CK D8 DQ S7", "CT CA DT DA S9", "CJ C9 DJ D9 SJ"}, 2, "",
         [](CBelot4Players& g) { g.m_SuitShown[4][1] = true; }, "C7"},
        {"Lead_Rule6_Discard", 6, 3, {"C8 CQ D7 DK S8", "C7 CK D8 DQ S7", "CT CA DT DA S9", "CJ C9 DJ D9 SJ"}, 2, "", nullptr, "S7"},
        // Single jacks: nothing to discard, the plan still open: the weakest card.
        {"Lead_Rule7_Weakest", 6, 3, {"C8 CQ D7 DK S8", "DJ SJ", "CT CA DT DA S9", "CJ C9 D9 H7 H8"}, 2, "", nullptr, "DJ"},
    };
    for (const Position& p : rows) Check(p);
    Set(rows[4]);
    Chosen(2);
    EXPECT_TRUE(g->m_SuitShown[2][3]) << "the signal marks the suit";
}

TEST_F(Belote4Choosers, AllTrumps_SecondAndThirdPlace) {
    const Position rows[] = {
        {"Second_Rule1_MasterOfTheSuit", 6, 5, {"CQ D8", "C8 CJ D7", "C9 DJ S7", "CA H7 H8"}, 1, "C7", nullptr, "CJ"},
        {"Second_Rule2_VoidDiscard", 6, 5, {"C8 C9", "D7 DJ S8", "DA DT H7", "CA SA H8"}, 1, "C7", nullptr, "S8"},
        {"Second_Rule4_LowestThatBeats", 6, 5, {"C8 D8", "C7 CK D7", "C9 CJ S7", "CA CT H8"}, 1, "CQ", nullptr, "CK"},
        {"Second_Rule4_LowestWhenNoneBeats", 6, 5, {"C8 D8", "C7 CK D7", "C9 CQ S7", "CA CT H8"}, 1, "CJ", nullptr, "C7"},
        {"Third_Rule1_MasterOfTheSuit", 6, 5, {"CT D8", "CQ CJ D7", "C9 H7 H8", "DA S7"}, 4, "C7 C8", nullptr, "CJ"},
        {"Third_Rule2_1_RunOutSuit", 6, 5, {"C8 H7", "D9 DK DQ", "CK H8 HA", "S7 S8"}, 4, "CJ C7", nullptr, "D9"},
        {"Third_Rule2_2_PairHigherOutPlaysHigh", 6, 5, {"C8 H7", "CK CA D7", "C9 CT HA", "S7 S8"}, 4, "CJ C7", nullptr, "CA"},
        {"Third_Rule2_2_PairNothingHigherPlaysLow", 6, 5, {"C8 H7", "CK CA D7", "CT H8 HA", "S7 S8"}, 4, "CJ C7", nullptr, "CK"},
        {"Third_Rule2_3_TwoLeftShortSuitTop", 6, 6, {"H7", "D8 DK", "DA S8", "S7"}, 4, "CJ C7", nullptr, "DK"},
        {"Third_Rule2_4_QueenAndKingPlayTheKing", 6, 5, {"C8 H7", "CQ CK CA", "C9 H8 HA", "S7 S8"}, 4, "CJ C7", nullptr, "CK"},
        {"Third_Rule3_VoidMasterLeadChoice", 6, 5, {"C8 HA", "DA S8 H8", "D9 DJ H7", "S7 S9"}, 4, "CJ C7", nullptr, "DA"},
        {"Third_Rule3_VoidNotMasterDiscard", 6, 5, {"CT H8", "D7 DJ S8", "CJ DA H7", "S7 S9"}, 4, "C7 C8", nullptr, "S8"},
        {"Third_Rule4_LowestAboveBoth", 6, 5, {"CA H7", "C7 CK D7", "C9 CJ S7", "DA S8"}, 4, "CQ C8", nullptr, "CK"},
    };
    for (const Position& p : rows) Check(p);
    // Second place under the leader's all trumps: the nine under its jack on a draw above 40, else
    // the lowest card that beats the led one.
    const Position chance{"Second_Rule3_LeaderBidNineUnderItsJackByChance", 6, 5, {"CJ D8", "C9 C8 D7", "CQ DA S7", "CA H7 H8"},
                          1, "C7", [](CBelot4Players& g) { g.m_BidMade[1][6] = true; }, "C9"};
    int nines = 0, eights = 0;
    for (int seed = 1; seed <= 60; ++seed) {
        Set(chance);
        rnd::Seed(static_cast<std::uint32_t>(seed));
        const int c = Chosen(2);
        nines += c == Code("C9", 6);
        eights += c == Code("C8", 6);
    }
    EXPECT_EQ(nines + eights, 60);
    EXPECT_GT(nines, 20);
    EXPECT_GT(eights, 10);
}

TEST_F(Belote4Choosers, AllTrumps_FourthPlace) {
    const Position rows[] = {
        {"FourthWinning_Rule1_TwoLeftShortSuitTop", 6, 6, {"H7", "D8 DK", "DA", "S8"}, 3, "C7 CJ C8", nullptr, "DK"},
        {"FourthWinning_Rule2_VoidLeadChoice", 6, 5, {"CT HA", "DA S8 H8", "D9 DJ", "S7 S9"}, 3, "C7 CJ C8", nullptr, "DA"},
        {"FourthWinning_Rule3_1_PairHigherOutStrongest", 6, 5, {"CQ H7", "CT CA D7", "C9 S7", "DA S8"}, 3, "C7 CK C8", nullptr,
         "CA"},
        {"FourthWinning_Rule3_1_PairUnbeatableCommonRules", 6, 5, {"CQ H7", "CT CA D7", "D8 S7", "DA S8"}, 3, "C7 CK C8",
         nullptr, "CT"},
        {"FourthWinning_Rule3_2_PartnersJackNineWithAce", 6, 5, {"C9 H7", "D9 DA DQ", "C7 S7", "C8 S8"}, 3, "D7 DJ D8", nullptr,
         "D9"},
        {"FourthWinning_Rule3_2_PartnersJackAceFirst", 6, 5, {"C9 H7", "DA DT DQ", "D9 S7", "C8 S8"}, 3, "D7 DJ D8", nullptr,
         "DA"},
        {"FourthWinning_Rule3_2_ClubsJackOpponentBidUnbeatableCommon", 6, 5, {"D9 H7", "C9 CA CQ", "D7 S7", "D8 S8"}, 3,
         "C7 CJ C8", [](CBelot4Players& g) { g.m_BidMade[3][1] = true; }, "CQ"},
        {"FourthWinning_Rule3_2_PartnersNine", 6, 5, {"D9 H7", "CA CT CQ", "CJ S7", "D8 S8"}, 3, "C7 C9 C8", nullptr, "CA"},
        {"FourthWinning_Rule3_2_PartnersAce", 6, 5, {"D9 H7", "CT CK CQ", "C9 S7", "CJ S8"}, 3, "C7 CA C8", nullptr, "CT"},
        {"FourthWinning_Rule3_2_PartnersTenJack", 6, 5, {"C9 H7", "DJ DA DQ", "C7 S7", "C8 S8"}, 3, "D7 DT D8", nullptr, "DJ"},
        {"FourthWinning_Rule3_2_ClubsPartnersTenNineGone", 6, 5, {"D9 H7", "CJ CK C7", "D7 S7", "D8 S8"}, 3, "C8 CT CQ", nullptr,
         "CK"},
        {"FourthWinning_Rule3_2_ClubsPartnersKingNineGoneJack", 6, 5, {"D9 H7", "CJ CA CQ", "D7 S7", "D8 S8"}, 3, "C7 CK C8",
         nullptr, "CJ"},
        {"FourthWinning_Rule3_2_ClubsPartnersKingJackGoneNine", 6, 5, {"D9 H7", "C9 CA CQ", "D7 S7", "D8 S8"}, 3, "C7 CK C8",
         nullptr, "C9"},
        {"FourthWinning_Rule3_2_ClubsPartnersJackPartnerBidClubsNine", 6, 5, {"CT H7", "C9 CK CQ", "CA S7", "D8 S8"}, 3,
         "C7 CJ C8", [](CBelot4Players& g) { g.m_BidMade[4][1] = true; }, "C9"},
        {"FourthWinning_Rule3_2_ClubsPartnersJackUnbidFirstOfAceTenKingQueen", 6, 5, {"CT H7", "C9 CK CQ", "CA S7", "D8 S8"},
         3, "C7 CJ C8", nullptr, "CK"},
        {"FourthWinning_Rule3_2_ClubsPartnersKingJackAndNine", 6, 5, {"D9 H7", "CJ C9 CQ", "D7 S7", "D8 S8"}, 3, "C7 CK C8",
         nullptr, "CJ"},
        {"FourthWinning_Rule3_2_ClubsPartnersKingNineOutNoAceJack", 6, 5, {"D9 H7", "CJ CT CQ", "C9 S7", "D8 S8"}, 3,
         "C7 CK C8", nullptr, "CJ"},
        {"FourthWinning_Rule3_2_ClubsPartnersTenJackAndNine", 6, 5, {"D9 H7", "CJ C9 CQ", "D7 S7", "D8 S8"}, 3, "C7 CT C8",
         nullptr, "CJ"},
        {"FourthWinning_Rule3_2_ClubsPartnersTenNineOutAce", 6, 5, {"D9 H7", "CJ CA CQ", "C9 S7", "D8 S8"}, 3, "C7 CT C8",
         nullptr, "CA"},
        {"FourthWinning_Rule3_2_PartnersQueen", 6, 5, {"D9 H7", "CT CA CK", "C9 S7", "CJ S8"}, 3, "C7 CQ C8", nullptr, "CA"},
        {"FourthWinning_Rule3_2_PartnersEight", 6, 5, {"D8 H7", "CQ CK CT", "C9 S7", "CJ S8"}, 3, "C7 C8 D7", nullptr, "CT"},
        {"FourthOpponent_AceRowJackFirst", 6, 5, {"D9 H7", "CJ C9 CQ", "D7 S7", "D8 S8"}, 3, "CA C7 C8", nullptr, "CJ"},
        {"FourthOpponent_TenRowNineWhileTheJackIsOut", 6, 5, {"D9 H7", "CA C9 D7", "CJ S7", "D8 S8"}, 3, "CT C7 C8", nullptr,
         "C9"},
        {"FourthOpponent_KingRowShortNine", 6, 5, {"D9 H7", "C9 CA CQ", "CJ S7", "D8 S8"}, 3, "CK C7 C8", nullptr, "C9"},
        {"FourthOpponent_QueenRowNineGoneAceFirst", 6, 5, {"D9 H7", "CA CT D7", "D8 S7", "DA S8"}, 3, "CQ C7 C8", nullptr, "CA"},
        {"FourthOpponent_EightRowTen", 6, 5, {"D9 H7", "CK CT D8", "CJ S7", "DA S8"}, 3, "C8 C7 D7", nullptr, "CT"},
        {"FourthOpponent_SevenRowKing", 6, 5, {"D9 H7", "CK CQ S7", "CJ S8", "DA S9"}, 3, "C7 D7 D8", nullptr, "CK"},
        {"FourthOpponent_JackOnTableCommonRules", 6, 5, {"D9 H7", "C9 CA D7", "D8 S7", "DA S8"}, 3, "CJ C7 C8", nullptr, "CA"},
        {"FourthCommon_Rule1_OpponentVoidDiscard", 6, 5, {"CT H7", "D7 DJ S8", "DA S7", "D8 SA"}, 3, "CJ C7 C8", nullptr, "S8"},
        {"FourthCommon_Rule2_LowestAboveTheTable", 6, 5, {"D9 H7", "C9 CK CT", "CJ CA", "D8 S8"}, 3, "C7 C8 CQ", nullptr, "CK"},
    };
    for (const Position& p : rows) Check(p);
    // The clubs row that keeps the jack back says so, for the check of the rules of play.
    for (const Position& p : rows)
        if (std::string(p.what) == "FourthWinning_Rule3_2_ClubsPartnersTenNineGone") {
            Set(p);
            Chosen(2);
            EXPECT_TRUE(g->m_IntendedIrregular);
        }
}

// The shared judgement of the trick: does the seat on turn's partner hold it?
TEST_F(Belote4Choosers, PartnerWinning_Rules1To5) {
    struct Row {
        const char* what;
        int contract, leader;
        const char* trick;
        bool expected;
    };
    const Row rows[] = {
        {"Rule1_SeatLeads", 3, 2, "", true},
        {"Rule2_SecondPlaceNever", 3, 1, "C7", false},
        {"Rule3_TrumpLedPartnerHolds", 3, 1, "H8 H7", true},
        {"Rule3_TrumpLedOverTrumped", 3, 1, "H8 HJ", false},
        {"Rule3_SuitLedLowerFollow", 3, 1, "CK C9", true},
        {"Rule3_SuitLedDiscard", 3, 1, "CK D7", true},
        {"Rule3_SuitLedBeaten", 3, 1, "CK CA", false},
        {"Rule3_SuitLedTrumped", 3, 1, "CA H7", false},
        {"Rule4_TrumpLedPartnerHighest", 3, 1, "H7 H9 H8", true},
        {"Rule4_TrumpLedThirdHigher", 3, 1, "H7 H9 HJ", false},
        {"Rule4_PartnerTrumpedThirdDidNot", 3, 1, "C7 H7 C8", true},
        {"Rule4_ThirdTrumpedPartnerDidNot", 3, 1, "C7 CA H7", false},
        {"Rule4_BothTrumpedPartnerHigher", 3, 1, "C7 H9 H8", true},
        {"Rule4_BothTrumpedThirdHigher", 3, 1, "C7 H8 H9", false},
        {"Rule4_BothFollowedPartnerHighest", 3, 1, "C7 CA CK", true},
        {"Rule4_BothFollowedThirdHighest", 3, 1, "C7 CK CA", false},
        {"Rule4_ThirdDiscardedPartnerAboveTheLead", 3, 1, "C7 C8 D7", true},
        {"Rule4_ThirdDiscardedPartnerDiscarded", 3, 1, "C7 D8 D7", false},
    };
    for (const Row& r : rows) {
        Set({r.what, r.contract, 5, {"", "", "", ""}, r.leader, r.trick, nullptr, "C7"});
        EXPECT_EQ(g->IsPartnerWinning(), r.expected) << r.what;
    }
    // Rule 5: anything else (here a third seat with nothing led) counts as held.
    Set({"Rule5_AnyOtherCase", 3, 5, {"", "", "", ""}, 1, "", nullptr, "C7"});
    g->m_SeatOnTurn = 3;
    EXPECT_TRUE(g->IsPartnerWinning()) << "Rule5_AnyOtherCase";
}

// The voids a played card shows (the card forced through the queue, as a received one would be).
TEST_F(Belote4Choosers, KnownVoids_Rules1To4AndTheSecondCard) {
    struct Row {
        const char* what;
        Position at;
        const char* played;
        int suit;  // the KnownVoid entry of the seat on turn expected set
        bool expected;
    };
    const Row rows[] = {
        {"Rule1_OtherSuitOnAPlainLead", {"", 3, 6, {"C7 D7", "D9 S9", "CT DT", "CJ DJ"}, 1, "CA", nullptr, ""}, "S9", 1, true},
        {"Rule2_NoTrumpOnATrumpLead", {"", 3, 6, {"C7 D7", "D9 S9", "CT DT", "CJ DJ"}, 1, "HA", nullptr, ""}, "S9", 3, true},
        {"Rule3_AllTrumpsSeat4LedLowestLeft", {"", 6, 6, {"C7 D7", "H7 C8", "CT DT", "CJ DJ"}, 4, "HQ CQ", nullptr, ""}, "H7",
         3, true},
        {"Rule3_AllTrumpsLowerCardStillOut", {"", 6, 6, {"H8 D7", "H7 C8", "CT DT", "CJ DJ"}, 4, "HQ CQ", nullptr, ""}, "H7", 3,
         false},
        {"Rule4_SuitSeat4LedTrumpLowestLeft", {"", 3, 6, {"C7 D7", "H7 C8", "CT DT", "CJ DJ"}, 4, "HQ C9", nullptr, ""}, "H7", 3,
         true},
        {"Rule4_SuitSeat2LedNothing", {"", 3, 6, {"C7 D7", "D8 C8", "H7 DT", "CJ DJ"}, 2, "HQ", nullptr, ""}, "H7", 3, false},
        {"SecondCard_AllTrumpsSevenUnderTheEight", {"", 6, 6, {"C7 D7", "H7 C8", "CT DT", "CJ DJ"}, 1, "H8", nullptr, ""}, "H7",
         3, true},
        {"SecondCard_SuitSevenUnderTheEightOfTrumps", {"", 3, 6, {"C7 D7", "H7 C8", "CT DT", "CJ DJ"}, 1, "H8", nullptr, ""},
         "H7", 3, true},
    };
    for (const Row& r : rows) {
        const int seat = Set(r.at);
        HoldFromMover(*g,
                      std::to_string(g->FindCardSlot(Code(r.played, r.at.contract), seat) - 8 * (seat - 1)));
        g->ComputerPlayCard(seat);
        ASSERT_EQ(g->m_TableCard[U(seat)], Code(r.played, r.at.contract)) << r.what;
        EXPECT_EQ(g->m_KnownVoid[U(seat)][U(r.suit)], r.expected) << r.what;
    }
}

} // namespace
