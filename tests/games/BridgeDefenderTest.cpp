// The defenders' play on small end positions: the leads by the defeat and cash tests and the suits
// bid, and the following rules of second, third and fourth hand.
#include "BridgeFixture.h"

namespace {

struct DefRow {
    const char* name;
    int strain, level, declarer;
    std::vector<std::string> hands;
    int played, won;
    std::vector<int> auction;
    int leader;
    std::vector<std::string> trick;
    std::string want;
};

class BridgeDefenderPlay : public ::testing::TestWithParam<DefRow> {};

TEST_P(BridgeDefenderPlay, TheRuleChoosesItsCard) {
    const DefRow& r = GetParam();
    TestBridge b;
    b.Position(r.strain, r.level, r.declarer, r.hands, r.played, r.won);
    for (int e : r.auction)
        b.m_bidHistory[b.m_bidCount++] = e;
    EXPECT_EQ(b.Choose(r.leader, r.trick), b.Card(r.want)) << r.name;
    EXPECT_TRUE(b.reports.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Lead, BridgeDefenderPlay,
    ::testing::Values(
        // No trumps rule 4d: nothing else fits at the opening lead: the longest suit, lower on a tie.
        DefRow{"NoTrumpRule4d_LongestSuitLow", 5, 3, 1,
               {"CA DA HA SA", "C5 C4 D5 D4", "CK DK HK SK", "CQ DQ HQ SQ"}, 0, 0, {}, 2, {}, "C4"},
        // No trumps rule 3: the partner's suit, headed by the defender: lead the top card.
        DefRow{"NoTrumpRule3_PartnersSuitFromTheTop", 5, 3, 1,
               {"CA D2 HA SA", "C5 C4 DA D4", "CK DK D3 HK", "CQ DQ HQ SQ"}, 0, 0, {4012}, 2, {}, "DA"},
        // No trumps rule 1: the defeat test holds with three tricks in: cash the ace.
        DefRow{"NoTrumpRule1_DefeatTestHolds", 5, 3, 1,
               {"CA CK H2 D2", "HA HK C3 C2", "H6 H5 H3 D3", "CQ H4 D5 S2"}, 9, 6, {}, 2, {}, "HA"},
        // No trumps rule 5b: with two tricks in the test fails; a suit longer than the hidden half.
        DefRow{"NoTrumpRule5b_DefeatTestFails", 5, 3, 1,
               {"CA CK H2 D2", "HA HK C3 C2", "H6 H5 H3 D3", "CQ H4 D5 S2"}, 9, 7, {}, 2, {}, "C2"},
        // Suit rule 1a: the ruffing lead of a singleton with a trump in hand.
        DefRow{"SuitRule1a_RuffingLead", 4, 4, 1,
               {"CA DA HA T3", "D5 C5 D4 T2", "CK DK HK T4", "CQ DQ HQ T5"}, 0, 0, {}, 2, {}, "C5"},
        // Suit rule 4a: a later lead of the ace while fewer than nine cards of the suit are out.
        DefRow{"SuitRule4a_CashTheAce", 4, 4, 1,
               {"C2 D3 H2 T3", "CA C3 D2 H3", "CK DK C4 T4", "CQ DQ HK T5"}, 9, 5, {}, 2, {}, "CA"}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Follow, BridgeDefenderPlay,
    ::testing::Values(
        // No trumps second hand rule 2: over the dummy's lead, above the hidden hands' top card.
        DefRow{"NoTrumpSecondRule2_AboveTheHiddenTop", 5, 3, 1,
               {"SQ H5 H6", "SK H7 H8", "H2 H3", "SA SJ H4"}, 10, 5, {}, 3, {"S5"}, "SA"},
        // No trumps third hand rule 2a: the ten does as well as the queen with the jack in the dummy.
        DefRow{"NoTrumpThirdRule2a_TenWithJackInTheDummy", 5, 3, 1,
               {"SA H4 H5", "H6 H7", "SJ H3", "SQ ST H2"}, 10, 5, {}, 2, {"S2", "S9"}, "ST"},
        DefRow{"NoTrumpThirdRule2a_QueenWithJackHidden", 5, 3, 1,
               {"SA SJ H4", "H6 H7", "H3 H8", "SQ ST H2"}, 10, 5, {}, 2, {"S2", "S9"}, "SQ"},
        // No trumps fourth hand rule 2: the partner's king wins: play low even with the ace.
        DefRow{"NoTrumpFourthRule2_PartnerWins", 5, 3, 1,
               {"H5 H6", "H7 H8", "H3 H9", "SA S2 H2"}, 10, 5, {}, 1, {"SQ", "SK", "S3"}, "S2"},
        // Suit third hand rule 1b: over-ruff the dummy while a hidden hand holds a higher heart.
        DefRow{"SuitThirdRule1b_OverRuffTheDummy", 4, 4, 1,
               {"HA D5 D6", "D7 D8", "D3 D4", "T9 T2 D2"}, 10, 5, {}, 2, {"H5", "T6"}, "T9"},
        // Suit fourth hand rule 1c: the partner's card wins: discard rather than ruff.
        DefRow{"SuitFourthRule1c_DiscardUnderThePartner", 4, 4, 1,
               {"D5 D6", "D7 D8", "D9 DT", "T2 D2 D3"}, 10, 5, {}, 1, {"H5", "HK", "H3"}, "D2"},
        // Suit second hand rule 1c: the declarer led, the dummy void too: ruff above its trump.
        DefRow{"SuitSecondRule1c_RuffAboveTheDummy", 4, 4, 1,
               {"D5 D6", "TK T2 D2", "TQ D3 D4", "D7 D8"}, 10, 5, {}, 1, {"H5"}, "TK"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BridgeDefenderModel, CountsTheDefendersTopRunAndTheScore) {
    TestBridge b;
    b.Position(5, 3, 1, {"CA CK H2 D2", "HA HK C3 C2", "H6 H5 H3 D3", "CQ H4 D5 S2"}, 9, 6);
    const DefenderModel d = b.MakeDefenderModel(2);
    EXPECT_EQ(d.Top[3], 2);
    EXPECT_EQ(d.Top[1], 0);
    EXPECT_EQ(d.d[3], 3);
    EXPECT_EQ(d.h[3], 2);
    EXPECT_TRUE(d.dummyNext);
    EXPECT_EQ(d.defence, 3);
    EXPECT_EQ(d.beat, 5);
}

} // namespace
