// The computer's calls: the hand evaluation, the choice of list, and each rule of the opening,
// response and later-call lists on fixed hands and auctions.
#include "BridgeFixture.h"

namespace {

struct BidRow {
    const char* name;
    int dealer;
    std::vector<std::string> calls;
    std::string hand; // of the seat on turn after the calls
    std::string want;
};

class BridgeComputerBid : public ::testing::TestWithParam<BidRow> {};

TEST_P(BridgeComputerBid, TheRuleMakesItsCall) {
    const BidRow& r = GetParam();
    TestBridge b;
    b.Calls(r.dealer, r.calls);
    const int seat = b.m_biddingSeat;
    b.SetSeat(seat, r.hand);
    ASSERT_EQ(TestBridge::Cards(r.hand).size(), 13u) << r.name;
    EXPECT_EQ(TestBridge::Name(b.ChooseBid(seat)), r.want) << r.name;
}

INSTANTIATE_TEST_SUITE_P(
    Opening, BridgeComputerBid,
    ::testing::Values(
        BidRow{"Rule1_SevenClubsWithoutPointBound", 2, {}, "CK987654 D32 H32 S32", "3C"},
        BidRow{"Rule1_SevenDiamondsTooWeakPasses", 2, {}, "DK987654 C32 H32 S32", "P"},
        BidRow{"Rule1_NineHearts", 2, {}, "HAKJ987654 C32 S32", "4H"},
        BidRow{"Rule1_SixClubsDoubleThreeClubs", 1, {"3C"}, "CKQ9876 DA32 H32 S32", "X"},
        BidRow{"Rule1_SixClubsOverThreeDiamonds", 1, {"3D"}, "CKQ9876 DA32 H32 S32", "4C"},
        BidRow{"Rule2_ElevenPointsOneClub", 2, {}, "SA32 HK32 DQ32 CQ432", "1C"},
        BidRow{"Rule2_ElevenPointsDoubleOneClub", 1, {"1C"}, "SA32 HK32 DQ32 CQ432", "X"},
        BidRow{"Rule3a_ClubsAtTwoOverOneDiamond", 1, {"1D"}, "CAKJ32 SKQ32 H32 D32", "2C"},
        BidRow{"Rule3b_LongDiamonds", 2, {}, "DAKQ32 SK432 H32 C32", "1D"},
        BidRow{"Rule3c_DiamondsAndSpadesEven", 2, {}, "SK432 DK432 HK32 CK2", "1D"},
        BidRow{"Rule3c_SpadesOverOneHeart", 1, {"1H"}, "SK432 DK432 HK32 CA2", "1S"},
        BidRow{"Rule3e_HeartsAndSpadesEven", 2, {}, "SK432 HK432 DK32 CK2", "1H"},
        BidRow{"Rule3f_LongSpades", 2, {}, "SAKQ32 HK432 D32 C32", "1S"},
        BidRow{"Rule3g_SpadesStrongerThanDiamonds", 2, {}, "SAKQ2 D5432 HK32 C32", "1S"},
        BidRow{"Rule4_OneNoTrump", 2, {}, "SAK32 HK32 DK32 CQ32", "1N"},
        BidRow{"Rule4_DoubleOneNoTrump", 1, {"1N"}, "SAK32 HK32 DK32 CQ32", "X"},
        BidRow{"Rule5_1_BalancedNineteen", 2, {}, "SJ432 HAK2 DAQ2 CKQ2", "2N"},
        BidRow{"Rule5_2_SixClubsStrong", 2, {}, "CAKQ432 HAK2 DQ2 S32", "2C"},
        BidRow{"Rule5_2_SixClubsOverOneHeart", 1, {"1H"}, "CAKQ432 HAK2 DQ2 S32", "1N"},
        BidRow{"Rule6_TwoNoTrump", 2, {}, "SAK32 HAK2 DAK2 C432", "2N"},
        BidRow{"Rule7_ThirtyTwoPoints", 2, {}, "SAKQ2 HAKQ DAKJ CAQ2", "3N"},
        BidRow{"Rule8_ThirtyThreePoints", 2, {}, "SAKQ2 HAKQ DAKJ CAK2", "6N"},
        BidRow{"Rule9_ThirtyFivePoints", 2, {}, "SAKQJ HAKQ DAKQ CAK2", "7N"}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Response, BridgeComputerBid,
    ::testing::Values(
        BidRow{"Rule1_WeakJumpFirst", 2, {"1C", "P"}, "DAQ65432 S32 H32 C32", "3D"},
        BidRow{"Rule2_OneClub_ClubsAloneAtTwo", 2, {"1C", "P"}, "CAQ432 HQJ32 D32 S32", "2C"},
        BidRow{"Rule2_OneClub_ClubsTiedDoubles", 2, {"1C", "1H"}, "CAQ32 HQJ32 D432 S32", "X"},
        BidRow{"Rule2_OneDiamond_NewSpades", 2, {"1D", "P"}, "SAQ432 DQ32 H432 C32", "1S"},
        BidRow{"Rule2_OneHeart_GameWithSupport", 2, {"1H", "P"}, "HAK32 SKQ2 D432 C432", "4H"},
        BidRow{"Rule2_OneHeart_NoTrumpWithoutSupport", 2, {"1H", "P"}, "HAK3 SKQ32 D432 C432", "1N"},
        BidRow{"Rule2_OneSpade_TwoLevelNoTrump", 2, {"1S", "2H"}, "CAKQ32 SK2 DQ32 H432", "2N"},
        BidRow{"Rule2_OneNoTrump_WeakHearts", 2, {"1N", "P"}, "HAQJ32 S432 D432 C32", "2H"},
        BidRow{"Rule2_OneNoTrump_InviteHearts", 2, {"1N", "P"}, "HAQJ32 SK32 DQ32 C32", "3H"},
        BidRow{"Rule2_Preempt_RaiseOverInterference", 2, {"3H", "3S"}, "H32 SAK32 DAK32 C432", "4H"},
        BidRow{"Rule2_Preempt_Game", 2, {"3H", "P"}, "H32 SAK32 DAK32 CQ32", "4H"},
        BidRow{"Rule2_Preempt_Slam", 2, {"3H", "P"}, "H32 SAK32 DAK32 CAQ2", "6H"},
        BidRow{"Rule2_StrongTwo_HeartGame", 2, {"2H", "P"}, "HQ5432 SK32 DT32 CA2", "4H"},
        BidRow{"Rule2_SixNoTrump_Grand", 2, {"6N", "P"}, "SK432 H5432 D432 C32", "7N"},
        BidRow{"Rule3_NoListAfterFourSpades", 2, {"4S", "P"}, "SK32 HAK32 DQ432 C32", "P"}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Later, BridgeComputerBid,
    ::testing::Values(
        BidRow{"Rule1_PartnerSignedOff", 2, {"1H", "P", "3H", "P"}, "HAK32 SAK2 DAK2 C432", "P"},
        BidRow{"Rule2_DoubleTheInterference", 2, {"1C", "P", "4N", "5C"}, "SA32 HA32 D65432 C32", "X"},
        BidRow{"Rule3_AnswerTwoAces", 2, {"1C", "P", "4N", "P"}, "SA32 HA32 D65432 C32", "5H"},
        BidRow{"Rule3_AnswerNoAce", 2, {"1C", "P", "4N", "P"}, "SK32 HK32 D65432 C32", "5C"},
        BidRow{"Rule3_AnswerFourAces", 2, {"1C", "P", "4N", "P"}, "SA32 HA32 DA5432 CA2", "5D"},
        BidRow{"Rule4_3_SmallSlam", 2, {"1C", "P", "4N", "P", "5D", "P"}, "SAKQ2 HAKJ2 DKQ2 C32", "6N"},
        BidRow{"Rule4_4_GrandSlam", 2, {"1C", "P", "4N", "P", "5D", "P"}, "SAKQ2 HAKQ2 DKQJ C32", "7N"},
        BidRow{"Rule4_4_GrandSlamInTheFit", 2, {"1C", "P", "4N", "P", "5D", "P"}, "HAKQJ5432 SAKQ DKQ", "7H"},
        BidRow{"Rule5_ElevenWithSpades", 2, {"1C", "P", "1D", "P"}, "SAQ32 HK32 DQ32 C432", "1S"},
        BidRow{"Rule5_ElevenBalanced", 2, {"1C", "P", "1D", "P"}, "CAQ32 HK32 DQ32 S432", "2N"},
        BidRow{"Rule5_TwelveOrMoreClubs", 2, {"1C", "P", "1H", "P"}, "CAK32 HQ32 DKQ2 S432", "2C"},
        BidRow{"Rule6_BlockJRaisesTheFit", 2, {"1D", "P", "1S", "2D"}, "SKQ32 DAK32 HK32 C32", "3S"},
        BidRow{"Rule6_TooWeakPasses", 2, {"1D", "P", "1S", "2D"}, "SKQ32 DAK32 HJ32 C32", "P"},
        BidRow{"Rule7_BlockMRebidsTheSuit", 2, {"2C", "P", "2H", "P"}, "CAKQ432 HAK2 DQ2 S32", "3C"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BridgeBidding, TheEvaluationCountsPointsAcesAndLengths) {
    TestBridge b;
    b.SetSeat(2, "SAKQ2 HJ32 DA32 C32");
    const BridgeHandEval e = b.EvaluateBiddingHand(2);
    EXPECT_EQ(e.hcp, 14);
    EXPECT_EQ(e.aces, 2);
    EXPECT_EQ(e.len[4], 4);
    EXPECT_EQ(e.len[1], 2);
    EXPECT_EQ(e.pts[4], 9);
    EXPECT_EQ(e.pts[3], 1);
}

TEST(BridgeBidding, TheStageFollowsTheCallsOfTheSeatAndItsPartner) {
    TestBridge b;
    b.Calls(2, {"P", "1C"});
    EXPECT_EQ(b.BiddingStage(4), 1);
    EXPECT_EQ(b.BiddingStage(1), 2);
    b.Call("P");
    b.Call("P");
    EXPECT_EQ(b.BiddingStage(2), 3); // four entries: the opening stage is over
    b.Calls(2, {"1C", "P", "P", "P"});
    EXPECT_EQ(b.BiddingStage(2), 3);
}

TEST(BridgeBidding, NineHeartsDoubleFourHeartsAndRecordTheLength) {
    TestBridge b;
    b.Calls(1, {"4H"});
    b.SetSeat(2, "HAKJ987654 C32 S32");
    b.ComputerBid(2);
    EXPECT_EQ(b.m_bidHistory[1], 2100);
    EXPECT_EQ(b.m_handModel[2].heartLength, 9);
}

TEST(BridgeBidding, AnAnswerPastSevenDoublesWhereAllowedElsePasses) {
    TestBridge b;
    // Seat 4 asks with 4NT; seat 1's seven diamonds is redoubled, so the answer would be level 8.
    b.Calls(2, {"1C", "P", "4N", "7D", "X", "XX", "P", "P"});
    b.SetSeat(2, "SA32 HA32 D65432 C32");
    EXPECT_EQ(TestBridge::Name(b.ChooseBid(2)), "X");
    b.ComputerBid(2);
    EXPECT_EQ(b.m_bidHistory[b.m_bidCount - 1], 2000); // no Double stands here: a Pass
    EXPECT_TRUE(b.reports.empty());
}

} // namespace
