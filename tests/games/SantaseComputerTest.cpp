// The Schnapsen computer's rule lists pinned row by row: the run of sure trumps, the lead with the
// talon open and closed, the answer with the talon open and closed, and its exchange and closing.
// Each row is named after the rule of its list that decides it; a "not" row shows the same table
// one step short of that rule, where a later rule decides. A card on no list below (hands, talon,
// turned-up card) has been played.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "games/santase/Santase.h"
#include "res/Resources.h"
#include "tests/support/Index.h"

namespace {

struct Row {
    const char* name;
    int trump;
    std::vector<int> one, two; // seat 1 and the computer (seat 2), play coding
    int led;                   // 0: the computer leads
    int phase, tricks, points2;
    std::vector<int> talon; // face down, slots 13 on
    int up;                 // the turned-up card, slot 24
    int played;
};

class SantaseComputer : public ::testing::Test {
protected:
    void SetUp() override { res::RegisterAll(); }
    void Table(const Row& r) {
        g.m_Contract = r.trump;
        g.m_Phase = r.phase;
        g.m_TricksPlayed = r.tricks;
        g.m_DlgRezultat.m_nDealPoints1 = 0;
        g.m_DlgRezultat.m_nDealPoints2 = r.points2;
        std::fill(g.m_Hand.begin(), g.m_Hand.end(), 0);
        auto one = r.one, two = r.two;
        std::sort(one.begin(), one.end());
        std::sort(two.begin(), two.end());
        g.m_HandSize = static_cast<int>(std::max(one.size(), two.size()));
        for (std::size_t i = 0; i < one.size(); ++i) g.m_Hand[1 + i] = one[i];
        for (std::size_t i = 0; i < two.size(); ++i) g.m_Hand[7 + i] = two[i];
        for (std::size_t i = 0; i < r.talon.size(); ++i) g.m_Hand[13 + i] = r.talon[i];
        g.m_Hand[24] = r.up;
        g.m_TrickLeader = r.led ? 1 : 2;
        g.m_SeatOnTurn = 2;
        g.m_LedCard = r.led;
        g.m_TableCard = {0, r.led, 0};
    }
    // The computer's card, checked to be its own and, with the talon closed, a legal reply.
    int Played() {
        const int slot = g.ChooseCard(2);
        EXPECT_GE(slot, 7);
        EXPECT_LE(slot, 12);
        if (slot < 7 || slot > 12) return -1;
        if (g.m_LedCard != 0 && g.m_Phase == 3) {
            EXPECT_TRUE(g.IsCardAllowedFor(2, slot)) << "illegal reply";
        }
        return g.m_Hand[U(slot)];
    }
    void Run(const std::vector<Row>& rows) {
        for (const Row& r : rows) {
            SCOPED_TRACE(r.name);
            Table(r);
            EXPECT_EQ(Played(), r.played);
        }
    }
    CSantase g;
};

TEST_F(SantaseComputer, SureTrumpRun) {
    struct RunRow {
        const char* name;
        std::vector<int> one, two, talon;
        int tricks;
        bool exists;
        int sum, count;
    };
    const RunRow rows[] = {
        {"Run_NotMaster_NoRun", {106, 21}, {105, 104, 22}, {}, 2, false, 0, 0},
        {"Run_NotMaster_HigherInTalon_NoRun", {21}, {105, 104}, {106}, 2, false, 0, 0},
        {"Run_Rule1_HeldTrumpsCount", {21}, {106, 105, 104}, {}, 2, true, 25, 3},
        {"Run_Rule2_PlayedGapJumpedOnce", {21}, {106, 104, 103, 102}, {}, 0, true, 20, 2},
        {"Run_Rule2_WithTrumpMarriage", {21}, {106, 104, 103, 102}, {}, 1, true, 60, 2},
        {"Run_Rule3_GapInOpponentsHandStops", {105, 21}, {106, 104}, {}, 2, true, 11, 1},
        {"Run_Rule3_SecondGapStops", {21}, {106, 104, 102}, {}, 0, true, 15, 2},
        {"Run_Rule3_NeverBelowTheNine", {21}, {102, 101}, {}, 2, true, 2, 2},
    };
    for (const RunRow& r : rows) {
        SCOPED_TRACE(r.name);
        Table({r.name, 4, r.one, r.two, 0, 2, r.tricks, 0, r.talon, 0, 0});
        const CSantase::TrumpRun run = g.SureTrumpRun(2);
        EXPECT_EQ(run.exists, r.exists);
        EXPECT_EQ(run.sum, r.sum);
        EXPECT_EQ(run.count, r.count);
    }
}

// Trump suit 4 unless a row says otherwise; seat 1 holds the trump ace where the computer's
// trumps must not be master.
TEST_F(SantaseComputer, LeadTalonOpen) {
    Run({
        {"Lead_Rule1_SureTrumpsReach66", 4, {21}, {106, 105, 22, 31}, 0, 2, 3, 45, {}, 0, 106},
        {"Lead_Rule1_Not_65IsShort", 4, {24}, {106, 105, 22, 31}, 0, 2, 3, 44, {}, 0, 31},
        {"Lead_Rule2_MarriageDeclared", 4, {106}, {23, 24, 31, 105}, 0, 2, 1, 0, {}, 0, 23},
        {"Lead_Rule2_TrumpMarriageFirst", 4, {106}, {103, 104, 23, 24}, 0, 2, 1, 0, {}, 0, 103},
        {"Lead_Rule3_OnlyAcesAndTrumps_FirstSlot", 4, {103}, {26, 36, 102}, 0, 2, 3, 0, {}, 0, 26},
        {"Lead_Rule4_CheapestPlainCard", 4, {106}, {22, 23, 34}, 0, 2, 3, 0, {}, 0, 22},
        {"Lead_Rule5_QueenWithKing_CardWithPlayedPartner", 4, {106}, {13, 14, 24, 105}, 0, 2, 0, 0, {}, 0, 24},
        {"Lead_Rule5_Not_PartnerUnplayed", 4, {106, 23}, {13, 14, 24, 105}, 0, 2, 0, 0, {}, 0, 13},
        {"Lead_Rule6_FirstTricks_AceBeforeQueen", 4, {106}, {23, 24, 16, 105}, 0, 2, 0, 0, {}, 0, 16},
        {"Lead_Rule6_NoAce_TheQueen", 4, {106}, {23, 24, 105, 102}, 0, 2, 0, 0, {}, 0, 23},
    });
}

TEST_F(SantaseComputer, LeadTalonClosed) {
    Run({
        {"ClosedLead_Rule1_SureTrumpsReach66", 4, {21}, {106, 105, 22}, 0, 3, 6, 45, {}, 0, 106},
        {"ClosedLead_Rule2_MarriageDeclared", 4, {106}, {23, 24, 31}, 0, 3, 5, 0, {}, 0, 23},
        {"ClosedLead_Rule3_MasterTrumpAgainstOneTrump", 4, {102, 22, 33}, {106, 26, 31}, 0, 3, 6, 20, {}, 0, 106},
        {"ClosedLead_Rule3_Not_TwoTrumpsAgainstOne_Rule4", 4, {102, 103, 22}, {106, 26, 31}, 0, 3, 6, 20, {}, 0, 26},
        {"ClosedLead_Rule4_Not_OpponentOutOfSuit_Rule5", 4, {106, 33, 34}, {26, 32, 105}, 0, 3, 6, 0, {}, 0, 32},
        {"ClosedLead_Rule5_OnlyAcesAndTrumps_FirstSlot", 4, {106, 33, 34}, {16, 26, 105}, 0, 3, 6, 0, {}, 0, 16},
    });
}

TEST_F(SantaseComputer, AnswerTalonOpen) {
    Run({
        {"Answer_Rule1_HighestTrumpReaches66", 4, {106}, {105, 21, 32}, 24, 2, 2, 52, {}, 0, 105},
        {"Answer_Rule1_MarriageCounts", 4, {106}, {105, 33, 34, 21}, 24, 2, 2, 32, {}, 0, 105},
        {"Answer_Rule1_Not_65_Rule6", 4, {106}, {105, 21, 32}, 24, 2, 2, 51, {}, 0, 21},
        {"Answer_Rule2_HigherOfSuitReaches66", 4, {106}, {24, 31, 102}, 22, 2, 2, 60, {23}, 0, 24},
        {"Answer_Rule2_Not_65_Rule8", 4, {106}, {24, 31, 102}, 22, 2, 2, 59, {23}, 0, 31},
        {"Answer_Rule3_MasterTrumpAfterTheSuit", 4, {21}, {24, 31, 106}, 22, 2, 2, 50, {23}, 0, 106},
        {"Answer_Rule3_Not_65_Rule8", 4, {21}, {24, 31, 106}, 22, 2, 2, 48, {23}, 0, 31},
        {"Answer_Rule4_Suit1_HigherCard", 4, {106}, {16, 31, 102}, 15, 2, 2, 0, {}, 0, 16},
        {"Answer_Rule4_Not_Suit2_Rule5", 4, {106}, {26, 31, 102}, 25, 2, 2, 0, {}, 0, 102},
        {"Answer_Rule4_JackOverNine", 4, {106}, {12, 13, 31, 102}, 11, 2, 2, 0, {}, 0, 12},
        {"Answer_Rule4_QueenWithKingPlayed", 4, {106}, {13, 31, 102}, 11, 2, 2, 0, {}, 0, 13},
        {"Answer_Rule4_KingWithQueenPlayed", 4, {106}, {14, 31, 102}, 12, 2, 2, 0, {}, 0, 14},
        {"Answer_Rule5_NineUnderTrumpJackTurnedUp", 4, {106}, {101, 31, 22}, 25, 2, 2, 0, {}, 102, 101},
        {"Answer_Rule5_Not_JackNotTurnedUp_Rule6", 4, {106}, {101, 31, 22}, 25, 2, 2, 0, {}, 104, 31},
        {"Answer_Rule5_NineWithQueenPast23", 4, {104}, {101, 103, 31}, 25, 2, 2, 14, {}, 0, 101},
        {"Answer_Rule5_Not_23_Rule6", 4, {104}, {101, 103, 31}, 25, 2, 2, 13, {}, 0, 31},
        {"Answer_Rule5_NineWithQueenAndMasterTrump", 4, {104}, {101, 103, 106}, 25, 2, 2, 3, {}, 0, 101},
        {"Answer_Rule5_Not_MasterShort_TheAce", 4, {104}, {101, 103, 106}, 25, 2, 2, 2, {}, 0, 106},
        {"Answer_Rule5_JackBeforeAceAndTen", 4, {21}, {102, 105, 106, 31}, 26, 2, 2, 0, {}, 0, 102},
        {"Answer_Rule5_TenOfTrumps", 4, {21}, {105, 31}, 26, 2, 2, 0, {}, 0, 105},
        {"Answer_Rule5_KingWithQueenPlayed", 4, {106}, {104, 31, 32}, 25, 2, 2, 0, {}, 0, 104},
        {"Answer_Rule5_QueenWithKingPlayed", 4, {106}, {103, 31, 32}, 25, 2, 2, 0, {}, 0, 103},
        {"Answer_Rule5_Not_KingWithQueenOut_Rule6", 4, {106, 103}, {104, 31, 32}, 25, 2, 2, 0, {}, 0, 31},
        {"Answer_Rule6_CannotHead_Cheapest", 4, {106}, {21, 31, 105}, 24, 2, 2, 0, {}, 0, 31},
        {"Answer_Rule7_HigherNotQueenOrKing", 4, {106}, {22, 31, 102}, 21, 2, 2, 0, {}, 0, 22},
        {"Answer_Rule7_JackOverNine_QueenAndKingOut", 4, {24}, {22, 23, 31}, 21, 2, 2, 0, {}, 0, 22},
        {"Answer_Rule7_JackOverNine_KingPlayed_TheQueen", 4, {106}, {22, 23, 31}, 21, 2, 2, 0, {}, 0, 23},
        {"Answer_Rule7_Suit1_QueenWithKingUnplayed", 4, {14}, {13, 31, 102}, 12, 2, 2, 0, {}, 0, 13},
        {"Answer_Rule7_Suit1_KingWithQueenUnplayed", 4, {106}, {14, 31, 102}, 11, 2, 2, 0, {13}, 0, 14},
        {"Answer_Rule7_Suit2_QueenWithKingPlayed", 4, {106}, {23, 31, 102}, 22, 2, 2, 0, {}, 0, 23},
        {"Answer_Rule7_Suit2_Not_KingInTalon_Rule8", 4, {106}, {23, 31, 102}, 22, 2, 2, 0, {24}, 0, 31},
        {"Answer_Rule7_Suit2_KingWithQueenPlayed", 4, {106}, {24, 31, 102}, 22, 2, 2, 0, {}, 0, 24},
        {"Answer_Rule7_Suit3_QueenWithKingUnplayed", 4, {106}, {33, 21, 102}, 32, 2, 2, 0, {34}, 0, 33},
        {"Answer_Rule7_Suit3_Not_KingPlayed_Rule8", 4, {106}, {33, 21, 102}, 32, 2, 2, 0, {}, 0, 21},
        {"Answer_Rule7_Suit3_KingWithQueenUnplayed", 4, {106}, {34, 21, 102}, 32, 2, 2, 0, {33}, 0, 34},
        {"Answer_Rule7_Suit4_QueenWithKingPlayed", 1, {106}, {43, 31, 102}, 42, 2, 2, 0, {}, 0, 43},
        {"Answer_Rule7_Suit4_KingWithQueenPlayed", 1, {106}, {44, 31, 102}, 42, 2, 2, 0, {}, 0, 44},
        {"Answer_Rule7_QueenWhileOpponentHoldsKing", 4, {106, 24}, {23, 31, 102}, 22, 2, 2, 0, {}, 0, 23},
        {"Answer_Rule7_KingWhileOpponentHoldsQueen", 4, {106, 23}, {24, 31, 102}, 22, 2, 2, 0, {}, 0, 24},
        {"Answer_Rule7_KeepsAQueenWhosePartnerIsInTheTalon", 4, {106}, {24, 33, 102}, 21, 2, 0, 0, {23, 34}, 0, 24},
        {"Answer_Rule7_KeepsAQueenWhosePartnerItHolds", 4, {106}, {24, 33, 34}, 21, 2, 0, 0, {23}, 0, 24},
        {"Answer_Rule7_Not_PartnerPlayed_Rule8", 4, {106}, {24, 33, 102}, 21, 2, 0, 0, {23}, 0, 33},
        {"Answer_Rule8_TrumpLed_Cheapest", 4, {106}, {101, 21, 26}, 103, 2, 2, 0, {}, 0, 21},
        {"Answer_Rule8_TrumpLed_OnlyAcesAndTrumps_FirstSlot", 4, {106}, {16, 26, 105}, 103, 2, 2, 60, {}, 0, 16},
        {"Answer_Rule8_CannotHead_OnlyAces_FirstSlot", 4, {106}, {16, 36, 105}, 24, 2, 2, 0, {}, 0, 16},
    });
}

TEST_F(SantaseComputer, AnswerTalonClosed) {
    Run({
        {"ClosedAnswer_Rule1_TrumpsWithHighestTo66", 4, {21}, {101, 106, 31}, 25, 3, 6, 45, {}, 0, 106},
        {"ClosedAnswer_Rule1_Not_65_MasterPair_Lowest", 4, {21}, {101, 106, 31}, 25, 3, 6, 44, {}, 0, 101},
        {"ClosedAnswer_Rule1_TwoTrumpsHighestNotMaster", 4, {106, 21}, {101, 105, 31}, 25, 3, 6, 0, {}, 0, 105},
        {"ClosedAnswer_Rule1_Suit4_Lowest", 1, {106, 41}, {101, 105, 31}, 45, 3, 6, 0, {}, 0, 101},
        {"ClosedAnswer_Rule1_NoTrump_FirstSlot", 4, {106}, {31, 36}, 25, 3, 6, 0, {}, 0, 31},
        {"ClosedAnswer_Rule2_Heads", 4, {106}, {23, 26, 101}, 22, 3, 6, 0, {}, 0, 26},
        {"ClosedAnswer_Rule3_CannotHead_Lowest", 4, {106}, {21, 23, 101}, 25, 3, 6, 0, {}, 0, 21},
        {"ClosedAnswer_Rule4_MasterTrump_LowestAbove", 4, {21}, {104, 106, 31}, 103, 3, 6, 0, {}, 0, 104},
        {"ClosedAnswer_Rule4_AllBelow_Lowest", 4, {21}, {101, 102, 31}, 105, 3, 6, 0, {}, 0, 101},
        {"ClosedAnswer_Rule4_Otherwise_Highest", 4, {106}, {101, 104, 31}, 103, 3, 6, 0, {}, 0, 104},
        {"ClosedAnswer_Rule4_MasterButLowestBelow_Highest", 4, {21}, {101, 106}, 103, 3, 6, 0, {}, 0, 106},
        {"ClosedAnswer_Rule5_TrumpLedNoTrump_Cheapest", 4, {106}, {21, 26, 31}, 103, 3, 6, 0, {}, 0, 31},
        {"ClosedAnswer_Rule5_OnlyAces_FirstSlot", 4, {106}, {16, 26}, 103, 3, 6, 0, {}, 0, 16},
    });
}

// The hand queries the rules read: a master counts the face-down talon while it is open (never
// the turned-up card), the cheapest plain card follows its list, marriages count from trick 2.
TEST_F(SantaseComputer, HandQueries) {
    Table({"Master", 4, {21}, {105, 22}, 0, 2, 2, 0, {}, 106, 0});
    EXPECT_TRUE(g.IsMasterCard(105, 2)) << "the turned-up card is not counted";
    EXPECT_TRUE(g.IsMasterCard(0, 2));
    Table({"Master", 4, {21}, {105, 22}, 0, 2, 2, 0, {106}, 0, 0});
    EXPECT_FALSE(g.IsMasterCard(105, 2)) << "a higher trump in the face-down talon";
    g.m_Phase = 3;
    EXPECT_TRUE(g.IsMasterCard(105, 2)) << "closed: only the opponent's hand counts";
    EXPECT_FALSE(g.IsMasterCard(21, 1)) << "the computer's jack is above";

    struct Cheap {
        std::vector<int> two;
        int card;
    };
    const Cheap cheap[] = {{{45, 42, 24}, 42}, {{43, 34, 25}, 43}, {{35, 24, 44}, 24}, {{36, 46, 101}, 0}, {{31, 41}, 41}};
    for (const Cheap& c : cheap) {
        Table({"Cheap", 1, {}, c.two, 0, 2, 2, 0, {}, 0, 0});
        EXPECT_EQ(g.CheapestPlainCard(2), c.card) << c.two[0];
    }

    Table({"Marriage", 4, {}, {23, 24, 33, 34, 103, 104}, 0, 2, 0, 0, {}, 0, 0});
    EXPECT_EQ(g.FindMarriageQueen(2), 0);
    g.m_TricksPlayed = 1;
    EXPECT_EQ(g.FindMarriageQueen(2), 103);
    Table({"Marriage", 4, {}, {23, 24, 33, 34}, 0, 2, 1, 0, {}, 0, 0});
    EXPECT_EQ(g.FindMarriageQueen(2), 23);
}

// The computer exchanges the trump nine whenever it may, and never closes the talon.
TEST_F(SantaseComputer, ExchangesAndNeverCloses) {
    g.m_LocalGame = true;
    Table({"Exchange", 4, {106, 21}, {101, 22, 31}, 0, 2, 2, 0, {11, 12, 13}, 104, 0});
    ASSERT_TRUE(g.MayExchange(2));
    g.PlayStep();
    EXPECT_EQ(g.m_ExchangeState, 2);
    EXPECT_EQ(g.m_TableCard[2], 0);

    Table({"NoClose", 4, {106, 21}, {102, 22, 31}, 0, 2, 2, 0, {11, 12, 13}, 104, 0});
    g.m_ExchangeState = 0;
    g.m_Moving = false;
    ASSERT_TRUE(g.MayClose(2));
    g.PlayStep();
    EXPECT_EQ(g.m_ClosedBy, 0);
    EXPECT_EQ(g.m_Phase, 2);
    EXPECT_EQ(g.m_TableCard[2], 31) << "it leads its cheapest plain card";
}

} // namespace
