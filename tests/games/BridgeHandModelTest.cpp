// The hand model: what a call shows, row by row of the opening, response and general rules.
#include "BridgeFixture.h"

namespace {

struct ModelRow {
    const char* name;
    int dealer;
    std::vector<std::string> calls;
    int seat; // whose model to read
    int minPoints, expectedPoints, maxPoints;
    int clubs, diamonds, hearts, spades;
    int signedOff, askedForAces, aceAnswer;
};

class BridgeHandModelRows : public ::testing::TestWithParam<ModelRow> {};

TEST_P(BridgeHandModelRows, TheCallShowsWhatItsRowSays) {
    const ModelRow& r = GetParam();
    TestBridge b;
    b.Calls(r.dealer, r.calls);
    const HandModel& h = b.m_handModel[r.seat];
    EXPECT_EQ(h.minPoints, r.minPoints);
    EXPECT_EQ(h.expectedPoints, r.expectedPoints);
    EXPECT_EQ(h.maxPoints, r.maxPoints);
    EXPECT_EQ(h.clubLength, r.clubs);
    EXPECT_EQ(h.diamondLength, r.diamonds);
    EXPECT_EQ(h.heartLength, r.hearts);
    EXPECT_EQ(h.spadeLength, r.spades);
    EXPECT_EQ(h.signedOff, r.signedOff);
    EXPECT_EQ(h.askedForAces, r.askedForAces);
    EXPECT_EQ(h.aceAnswer, r.aceAnswer);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, BridgeHandModelRows,
    ::testing::Values(
        // Opening calls.
        ModelRow{"Opening_PassLow", 2, {"P"}, 2, 0, 0, 10, 0, 0, 0, 0, 0, 0, 0},
        ModelRow{"Opening_PassOverOneNoTrump", 1, {"1N", "P"}, 2, 0, 0, 11, 0, 0, 0, 0, 0, 0, 0},
        ModelRow{"Opening_PassOverThreeNoTrump", 1, {"3N", "P"}, 2, 0, 0, 40, 0, 0, 0, 0, 1, 0, 0},
        ModelRow{"Opening_OneClub", 2, {"1C"}, 2, 11, 12, 14, 0, 0, 0, 0, 0, 0, 0},
        ModelRow{"Opening_DoubleReadAsTheBid", 1, {"1H", "X"}, 2, 12, 13, 14, 0, 0, 4, 0, 0, 0, 0},
        ModelRow{"Opening_OneNoTrump", 2, {"1N"}, 2, 15, 16, 16, 0, 0, 0, 0, 0, 0, 0},
        ModelRow{"Opening_NoTrumpOvercall", 1, {"1D", "1N"}, 2, 15, 17, 18, 0, 0, 0, 0, 0, 0, 0},
        ModelRow{"Opening_StrongTwo", 2, {"2H"}, 2, 17, 18, 19, 0, 0, 4, 0, 0, 0, 0},
        ModelRow{"Opening_TwoLevelOvercall", 1, {"1S", "2H"}, 2, 12, 13, 14, 0, 0, 4, 0, 0, 0, 0},
        ModelRow{"Opening_TwoNoTrump", 2, {"2N"}, 2, 19, 20, 24, 0, 0, 0, 0, 0, 0, 0},
        ModelRow{"Opening_ThreeLevelPreempt", 2, {"3S"}, 2, 5, 8, 12, 0, 0, 0, 6, 0, 0, 0},
        ModelRow{"Opening_ThreeNoTrump", 2, {"3N"}, 2, 25, 25, 31, 0, 0, 0, 0, 0, 0, 0},
        ModelRow{"Opening_FourClubsGoesOn", 2, {"4C"}, 2, 0, 0, 40, 9, 0, 0, 0, 0, 0, 0},
        ModelRow{"Opening_FourSpadesSignsOff", 2, {"4S"}, 2, 0, 0, 40, 0, 0, 0, 9, 1, 0, 0},
        ModelRow{"Opening_SixNoTrump", 2, {"6N"}, 2, 32, 32, 35, 0, 0, 0, 0, 0, 0, 0},
        // First responses.
        ModelRow{"Response1_WeakJump", 2, {"1C", "P", "3D"}, 4, 3, 6, 9, 0, 6, 0, 0, 0, 0, 0},
        ModelRow{"Response1_FourOfAMinor", 2, {"1H", "P", "4C"}, 4, 0, 0, 40, 8, 0, 0, 0, 0, 0, 0},
        ModelRow{"Response2_Preempt_Pass", 2, {"3H", "P", "P"}, 4, 0, 0, 14, 0, 0, 0, 0, 1, 0, 0},
        ModelRow{"Response2_Preempt_GameOverInterference", 2, {"3S", "4C", "4S"}, 4, 13, 14, 14, 0, 0, 0, 0, 1, 0, 0},
        ModelRow{"Response2_OneClub_Pass", 2, {"1C", "P", "P"}, 4, 0, 0, 7, 0, 0, 0, 0, 1, 0, 0},
        ModelRow{"Response2_OneClub_NewSuit", 2, {"1C", "P", "1H"}, 4, 8, 9, 10, 0, 0, 4, 0, 0, 0, 0},
        ModelRow{"Response2_OneClub_TwoNoTrumpAsks", 2, {"1C", "P", "2N"}, 4, 13, 14, 18, 0, 0, 0, 0, 0, 1, 0},
        ModelRow{"Response2_OneClub_ThreeNoTrumpAsks", 2, {"1C", "P", "3N"}, 4, 19, 19, 30, 0, 0, 0, 0, 0, 1, 0},
        ModelRow{"Response2_OneSuit_Raise", 2, {"1H", "P", "3H"}, 4, 7, 8, 9, 0, 0, 4, 0, 1, 0, 0},
        ModelRow{"Response1_FiveOfAMinor", 2, {"1D", "P", "5D"}, 4, 0, 0, 40, 0, 10, 0, 0, 0, 0, 0},
        ModelRow{"Response2_OneSuit_Game", 2, {"1S", "2C", "4S"}, 4, 11, 12, 18, 0, 0, 0, 4, 1, 0, 0},
        ModelRow{"Response2_OneSuit_OtherSuit", 2, {"1H", "P", "1S"}, 4, 7, 8, 9, 0, 0, 0, 4, 0, 0, 0},
        ModelRow{"Response2_OneSuit_TwoBelowTheOpening", 2, {"1H", "P", "2C"}, 4, 7, 8, 9, 4, 0, 0, 0, 0, 0, 0},
        ModelRow{"Response2_OneSuit_TwoOverOne", 2, {"1D", "P", "2S"}, 4, 12, 13, 18, 0, 0, 0, 4, 0, 0, 0},
        ModelRow{"Response2_OneNoTrump_Two", 2, {"1N", "P", "2S"}, 4, 6, 7, 9, 0, 0, 0, 4, 0, 0, 0},
        ModelRow{"Response2_OneNoTrump_Game", 2, {"1N", "P", "3N"}, 4, 10, 11, 15, 0, 0, 0, 0, 1, 0, 0},
        ModelRow{"Response2_Overcall_FourNoTrump", 1, {"1D", "1N", "P", "4N"}, 4, 15, 15, 28, 0, 0, 0, 0, 0, 1, 0},
        ModelRow{"Response2_StrongTwo_Game", 2, {"2H", "P", "4H"}, 4, 7, 9, 12, 0, 0, 4, 0, 1, 0, 0},
        ModelRow{"Response2_TwoNoTrump_Suit", 2, {"2N", "P", "3H"}, 4, 5, 7, 10, 0, 0, 4, 0, 0, 0, 0},
        ModelRow{"Response2_ThreeNoTrump_Asks", 2, {"3N", "P", "4N"}, 4, 6, 7, 20, 0, 0, 0, 0, 0, 1, 0},
        // General rules.
        ModelRow{"General1_PassSignsOff", 2, {"1C", "P", "1H", "P", "P"}, 2, 11, 12, 14, 0, 0, 0, 0, 1, 0, 0},
        ModelRow{"General2_AceAnswer", 2, {"1C", "P", "4N", "P", "5D"}, 2, 11, 12, 14, 0, 0, 0, 0, 0, 0, 2},
        ModelRow{"General3_SlamSignsOff", 2, {"1C", "P", "1H", "P", "6H"}, 2, 11, 12, 14, 0, 0, 0, 0, 1, 0, 0},
        ModelRow{"General4_AfterOneClub", 2, {"1C", "P", "1H", "P", "1S"}, 2, 11, 11, 11, 0, 0, 0, 4, 0, 0, 0},
        ModelRow{"General5_SecondBidOfTheSuit", 2, {"1H", "P", "1S", "P", "2H"}, 2, 12, 13, 14, 0, 0, 5, 0, 0, 0, 0},
        ModelRow{"General5_NewSuitLater", 2, {"1H", "P", "1S", "P", "2D"}, 2, 12, 13, 14, 0, 4, 4, 0, 0, 0, 0},
        ModelRow{"General6_GameSignsOff", 2, {"1H", "P", "1S", "P", "2N"}, 2, 12, 13, 14, 0, 0, 4, 0, 1, 0, 0},
        ModelRow{"General3_DoubleSignsOff", 1, {"1C", "P", "3C", "X"}, 4, 0, 0, 40, 0, 0, 0, 0, 1, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BridgeHandModel, AnAceAnswerClearsThePartnersAsk) {
    TestBridge b;
    b.Calls(2, {"1C", "P", "4N"});
    EXPECT_EQ(b.m_handModel[4].askedForAces, 1);
    b.Call("P");
    b.Call("5D");
    EXPECT_EQ(b.m_handModel[4].askedForAces, 0);
    EXPECT_EQ(b.m_handModel[2].aceAnswer, 2);
}

TEST(BridgeHandModel, ANewDealResetsEveryRecord) {
    TestBridge b;
    b.Calls(2, {"1H", "P", "3H"});
    b.NewAuction(3);
    for (int s = 1; s <= 4; ++s) {
        EXPECT_EQ(b.m_handModel[s].maxPoints, 40);
        EXPECT_EQ(b.m_handModel[s].heartLength, 0);
        EXPECT_EQ(b.m_handModel[s].signedOff, 0);
    }
}

} // namespace
