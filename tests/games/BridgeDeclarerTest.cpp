// The declarer's play on small end positions: each row a rule of the no-trump or suit-contract
// lists deciding. Trumps are written as suit T (coded 500 + rank).
#include "BridgeFixture.h"

namespace {

struct PlayRow {
    const char* name;
    int strain, level, declarer;
    std::vector<std::string> hands;
    int played, won;
    int leader;
    std::vector<std::string> trick;
    std::string want;
};

class BridgeDeclarerPlay : public ::testing::TestWithParam<PlayRow> {};

TEST_P(BridgeDeclarerPlay, TheRuleChoosesItsCard) {
    const PlayRow& r = GetParam();
    TestBridge b;
    b.Position(r.strain, r.level, r.declarer, r.hands, r.played, r.won);
    EXPECT_EQ(b.Choose(r.leader, r.trick), b.Card(r.want)) << r.name;
    EXPECT_TRUE(b.reports.empty());
}

INSTANTIATE_TEST_SUITE_P(
    NoTrump, BridgeDeclarerPlay,
    ::testing::Values(
        // Cash mode rule 1: the shorter hand cashes its top card.
        PlayRow{"CashRule1_ShorterHandCashesFromTheTop", 5, 3, 1,
                {"SA H2 D2 C2", "S2 H4 D4 C4", "SK SQ H3 D3", "S3 H5 D5 C5"}, 9, 8, 1, {}, "SA"},
        // Cash mode rule 2: only the partner holds top cards: enter it low.
        PlayRow{"CashRule2_EnterThePartnerLow", 5, 3, 1,
                {"S2 H2 D2 C2", "S3 H4 D4 C4", "SA SK H3 D3", "S4 H5 D5 C5"}, 9, 8, 1, {}, "S2"},
        // Develop rule 6: partner's AQ, king out, the third card covered twice: lead low.
        PlayRow{"DevelopRule6_TowardsTheAceQueen", 5, 7, 1,
                {"S2 H2 H3 D2", "SK S5 H4 D4", "SA SQ S3 D3", "S4 H5 D5 C5"}, 9, 0, 1, {}, "S2"},
        // Develop rule 16: both hands covered twice or more; the lower suit first.
        PlayRow{"DevelopRule16_BothHandsCovered", 5, 7, 1,
                {"H3 H2 D3 D2", "HK HQ DK DQ", "H4 D4 S2 S3", "HA DA SA SK"}, 9, 0, 1, {}, "D2"},
        // Second hand rule 1: the partner holds the top card, an opponent one above ours.
        PlayRow{"SecondHandRule1_PlayHighUnderThePartnersAce", 5, 3, 1,
                {"SJ S2 H2", "SK S4 H4", "SA S3 H3", "S6 H5"}, 10, 5, 4, {"S5"}, "SJ"},
        // Third hand: the partner's led card is the highest out and second hand followed low.
        PlayRow{"ThirdHand_PartnersCardStands", 5, 3, 1,
                {"SK S2 H2", "S5 H4 H6", "H3 H7", "S4 H5"}, 10, 5, 3, {"SA", "S3"}, "S2"},
        // Fourth hand: win with the lowest card above the led one after a discard.
        PlayRow{"FourthHand_WinCheaply", 5, 3, 1,
                {"SA SK S2", "H4 H6", "H3 H7", "H5 H8"}, 10, 5, 2, {"SQ", "S3", "H2"}, "SK"}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Suit, BridgeDeclarerPlay,
    ::testing::Values(
        // Lead rule 1: a side suit the partner is void in, for a ruff there.
        PlayRow{"LeadRule1_RuffInThePartnersHand", 4, 4, 1,
                {"HK H3 TA T2", "HA H4 D4 C4", "TK D2 D3 C2", "H5 D5 C5 C6"}, 9, 6, 1, {}, "H3"},
        // Lead rule 2: draw trumps with the top trump.
        PlayRow{"LeadRule2_DrawWithTheTopTrump", 4, 4, 1,
                {"TA T2 H2 D2", "TK T4 H4 D4", "T3 H3 D3 C3", "T5 H5 D5 C5"}, 9, 6, 1, {}, "TA"},
        // Lead rule 2: the partner holds the top trump: lead low towards it.
        PlayRow{"LeadRule2_DrawTowardsThePartnersTopTrump", 4, 4, 1,
                {"T3 T2 H2 D2", "TK T4 H4 D4", "TA H3 D3 C3", "T5 H5 D5 C5"}, 9, 6, 1, {}, "T2"},
        // Cash list rule 1: lead the side suit the partner can ruff before cashing.
        PlayRow{"CashListRule1_SetUpTheRuff", 4, 1, 1,
                {"C3 C2 HA DA", "CA H3 D4 H4", "T2 HK DK D3", "CK H5 D5 H6"}, 9, 6, 1, {}, "C2"},
        // Second hand, void: ruff with the lowest trump.
        PlayRow{"SecondHand_Ruff", 4, 4, 1,
                {"T3 T2 D2", "HA D5 D6", "H2 D3 D4", "D7 D8"}, 10, 6, 4, {"H5"}, "T2"},
        // Second hand, void, the partner holds the top card of the suit: discard.
        PlayRow{"SecondHand_LeaveItToThePartner", 4, 4, 1,
                {"T3 T2 D2", "H2 D5 D6", "HA D3 D4", "D7 D8"}, 10, 6, 4, {"H5"}, "D2"},
        // Third hand, void, after the second hand ruffed: over-ruff cheaply.
        PlayRow{"ThirdHand_OverRuff", 4, 4, 1,
                {"T9 T2 D2", "D5 D6", "H3 D3 D4", "D7 D8"}, 10, 6, 3, {"H5", "T6"}, "T9"},
        // Fourth hand, a trump led and the partner's trump winning: the lowest trump.
        PlayRow{"FourthHand_PartnersTrumpWins", 4, 4, 1,
                {"TA T2 D2", "D5 D6", "D3 D4", "D7 D8"}, 10, 6, 2, {"T5", "TK", "T6"}, "T2"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BridgeDeclarerModel, TopTricksCountTheRunAndTheWholeSuit) {
    TestBridge b;
    b.Position(5, 3, 1, {"SA SK S2 HA", "S3 H2 H3 H4", "SQ S4 HK HQ", "S5 D2 D3 D4"}, 9, 5);
    const DeclarerModel d = b.MakeDeclarerModel(1);
    EXPECT_EQ(d.R[4], 3);
    EXPECT_EQ(d.Rm[4], 2);
    EXPECT_EQ(d.Rp[4], 1);
    EXPECT_EQ(d.Top[4], 3); // two opponents' spades, no more than the run: the longer hand runs
    EXPECT_EQ(d.Top[3], 2); // three on top, but the longer hand has two and three hearts are out
    EXPECT_EQ(d.sure, 5);
    EXPECT_EQ(d.need, 9);
    EXPECT_EQ(d.won, 5);
    EXPECT_EQ(d.A(4, d.H3[4]), 2);
}

} // namespace
