// The auction: each legality rule, the state a call leaves, the end of the auction and the declarer.
#include "BridgeFixture.h"

namespace {

struct LegalRow {
    const char* name;
    int dealer;
    std::vector<std::string> before;
    std::string call;
    std::string recorded;
};

class BridgeAuctionLegality : public ::testing::TestWithParam<LegalRow> {};

TEST_P(BridgeAuctionLegality, RecordsTheCallAsTheRuleMakesIt) {
    const LegalRow& r = GetParam();
    TestBridge b;
    b.Calls(r.dealer, r.before);
    const int seat = b.m_biddingSeat;
    b.Call(r.call);
    ASSERT_EQ(b.m_bidCount, static_cast<int>(r.before.size()) + 1);
    const int entry = b.m_bidHistory[b.m_bidCount - 1];
    EXPECT_EQ(entry / 1000, seat);
    const BridgeCall want = TestBridge::Parse(r.recorded);
    EXPECT_EQ(entry % 1000, want.Code()) << r.name;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, BridgeAuctionLegality,
    ::testing::Values(
        // Rule 1.1: a bid not above every earlier bid is a Pass.
        LegalRow{"Rule1_1_EqualBid", 1, {"1H"}, "1H", "P"}, LegalRow{"Rule1_1_LowerBid", 1, {"2C"}, "1S", "P"},
        LegalRow{"Rule1_1_HigherBid", 1, {"1H"}, "1S", "1S"},
        LegalRow{"Rule1_1_HigherAfterDouble", 1, {"1H", "X"}, "2C", "2C"},
        // Rule 1.2: a Double stands right after the opponent's bid or after its bid and two passes.
        LegalRow{"Rule1_2_OpeningDouble", 1, {}, "X", "P"}, LegalRow{"Rule1_2_RightAfterBid", 1, {"1H"}, "X", "X"},
        LegalRow{"Rule1_2_PartnersBid", 1, {"1H", "P"}, "X", "P"},
        LegalRow{"Rule1_2_AfterTwoPasses", 1, {"1H", "P", "P"}, "X", "X"},
        LegalRow{"Rule1_2_AfterDouble", 1, {"1H", "X"}, "X", "P"},
        // Rule 1.3: a Redouble stands right after a Double or after it and two passes.
        LegalRow{"Rule1_3_RightAfterDouble", 1, {"1H", "X"}, "XX", "XX"},
        LegalRow{"Rule1_3_AfterBid", 1, {"1H"}, "XX", "P"},
        LegalRow{"Rule1_3_AfterDoubleAndTwoPasses", 1, {"1H", "X", "P", "P"}, "XX", "XX"},
        LegalRow{"Rule1_3_AfterRedouble", 1, {"1H", "X", "XX"}, "XX", "P"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BridgeAuction, Rule1_4ADoubleCarriesNoLevelOrStrain) {
    TestBridge b;
    b.Calls(2, {"1H"});
    b.MakeBid(3, 4, 1, 3); // a Double with stray digits
    EXPECT_EQ(b.m_bidHistory[1], 3100);
    EXPECT_EQ(b.m_contractLevel, 1);
    EXPECT_EQ(b.m_contract, 3);
}

TEST(BridgeAuction, CallsLeaveTheStateOfTheHighestBid) {
    TestBridge b;
    b.Calls(2, {"1H", "X"});
    EXPECT_EQ(b.m_doubled, 1);
    EXPECT_EQ(b.m_doubler, 3);
    EXPECT_EQ(b.m_titleSeat, 3);
    EXPECT_EQ(b.m_passCount, 0);
    b.Call("XX");
    EXPECT_EQ(b.m_redoubled, 1);
    EXPECT_EQ(b.m_doubled, 0);
    EXPECT_EQ(b.m_titleSeat, 4);
    b.Call("P");
    EXPECT_EQ(b.m_titleSeat, 4); // a Pass leaves the title seat
    EXPECT_EQ(b.m_passCount, 1);
    b.Call("2C");
    EXPECT_EQ(b.m_doubled + b.m_redoubled, 0);
    EXPECT_EQ(b.m_passCount, 0);
    EXPECT_EQ(b.m_contractBidder, 2);
    EXPECT_EQ(b.m_strain, 1);
    EXPECT_EQ(b.m_contractLevel, 2);
    EXPECT_EQ(b.m_seatBidCount[1], 2);
    EXPECT_EQ(b.m_seatBids[1][1].level, 2);
    EXPECT_EQ(b.m_biddingSeat, 3);
    const int want[] = {2013, 3100, 4200, 1000, 2021};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(b.m_bidHistory[i], want[i]);
}

TEST(BridgeAuction, EndsAfterFourPassesOrThreeAfterABid) {
    TestBridge b;
    b.Calls(1, {"P", "P", "P"});
    EXPECT_FALSE(b.AuctionOver());
    b.Call("1C"); // the fourth seat may still open
    b.Calls(1, {"P", "P", "P", "P"});
    EXPECT_EQ(b.m_passCount, 4);
    b.Call("1C");
    EXPECT_EQ(b.m_bidCount, 4);
    b.Calls(1, {"1C", "X", "P", "P", "P"});
    EXPECT_TRUE(b.AuctionOver());
    EXPECT_EQ(b.m_doubled, 1);
    const int restarts = b.clockRestarts;
    b.Call("2C");
    EXPECT_EQ(b.m_bidCount, 5);
    EXPECT_EQ(b.clockRestarts, restarts + 1); // the clock restarts even for an ignored call
}

TEST(BridgeAuction, SeatOneCallsOnlyOnAWatchingClient) {
    TestBridge b;
    b.Calls(1, {});
    b.m_spectator = 0;
    b.MakeBid(1, 1, 0, 1);
    EXPECT_EQ(b.m_bidCount, 0);
    EXPECT_EQ(b.m_biddingSeat, 1);
    b.ApplyPlayerCall(1, 1, 0); // the player's own call from the bidding box
    EXPECT_EQ(b.m_bidHistory[0], 1011);
    EXPECT_EQ(b.m_biddingSeat, 2);
    ASSERT_EQ(b.sent.size(), 1u);
    EXPECT_EQ(b.sent[0], 1011);
}

TEST(BridgeAuction, OutsidePhaseTwoNothingIsRecorded) {
    TestBridge b;
    b.Calls(1, {});
    b.m_phase = 3;
    b.MakeBid(1, 1, 0, 2);
    EXPECT_EQ(b.m_bidCount, 0);
}

TEST(BridgeAuction, TheHostSendsOnlyItsComputerSeats) {
    TestBridge b;
    b.Calls(2, {});
    b.m_host = 1;
    b.m_personAtSeat[3] = 1;
    b.Call("1C");
    b.Call("3C"); // seat 3: a person at another client
    b.Call("P");
    ASSERT_EQ(b.sent.size(), 2u);
    EXPECT_EQ(b.sent[0], 2011);
    EXPECT_EQ(b.sent[1], 4000);
}

TEST(BridgeAuction, ACallOutsideTheCallsIsAReportedPass) {
    TestBridge b;
    b.Calls(2, {});
    b.MakeBid(8, 1, 0, 2);
    b.MakeBid(1, 6, 0, 3);
    b.MakeBid(0, 0, 3, 4);
    EXPECT_EQ(b.m_bidHistory[0], 2000);
    EXPECT_EQ(b.m_bidHistory[1], 3000);
    EXPECT_EQ(b.m_bidHistory[2], 4000);
    EXPECT_EQ(b.reports.size(), 3u);
    EXPECT_EQ(b.m_contract, 0);
}

TEST(BridgeAuction, TheLongestAuctionFits) {
    // Three passes, then every bid doubled and redoubled with passes between: 319 calls.
    TestBridge b;
    b.Calls(1, {"P", "P", "P"});
    for (int code = 11; code <= 75; ++code) {
        if (code % 10 == 0 || code % 10 > 5)
            continue;
        for (const char* c : {"", "P", "P", "X", "P", "P", "XX", "P", "P"}) {
            if (*c == 0)
                b.Call(std::to_string(code / 10) + std::string(1, "CDHSN"[code % 10 - 1]));
            else
                b.Call(c);
        }
    }
    b.Call("P");
    EXPECT_EQ(b.m_bidCount, 319);
    EXPECT_TRUE(b.AuctionOver());
    EXPECT_EQ(b.m_bidHistory[318] % 1000, 0);
    EXPECT_TRUE(b.reports.empty());
}

TEST(BridgeAuction, OneSeatMayMakeEveryBid) {
    // Seat 2 bids, the next seat doubles, seat 4 redoubles, seat 1 passes: 35 bids of seat 2.
    TestBridge b;
    b.Calls(2, {});
    for (int code = 11; code <= 75; ++code) {
        if (code % 10 == 0 || code % 10 > 5)
            continue;
        b.Call(std::to_string(code / 10) + std::string(1, "CDHSN"[code % 10 - 1]));
        b.Call("X");
        b.Call("XX");
        b.Call("P");
    }
    EXPECT_EQ(b.m_seatBidCount[1], 35);
    EXPECT_EQ(b.m_seatBids[1][34].level, 7);
    EXPECT_EQ(b.m_seatBids[1][34].strain, 5);
    EXPECT_EQ(b.m_redoubled, 1);
    EXPECT_TRUE(b.reports.empty());
}

struct DeclarerRow {
    const char* name;
    int dealer;
    std::vector<std::string> calls;
    int declarer;
    int dummy;
};

class BridgeFindDeclarer : public ::testing::TestWithParam<DeclarerRow> {};

TEST_P(BridgeFindDeclarer, TheFirstPartnerToNameTheStrainDeclares) {
    const DeclarerRow& r = GetParam();
    TestBridge b;
    b.Calls(r.dealer, r.calls);
    EXPECT_EQ(b.m_declarer, r.declarer);
    EXPECT_EQ(b.m_dummy, r.dummy);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BridgeFindDeclarer,
    ::testing::Values(DeclarerRow{"NoBidYet", 1, {"P", "P"}, 0, 0},
                      DeclarerRow{"PartnerNamedItFirst", 3, {"1H", "P", "4H", "P", "P", "P"}, 3, 1},
                      DeclarerRow{"OpenerRaised", 1, {"1H", "P", "4H", "P", "P", "P"}, 1, 3},
                      DeclarerRow{"SecondSeatOnly", 2, {"1C", "P", "1S", "P", "P", "P"}, 4, 2},
                      DeclarerRow{"AfterADouble", 2, {"1C", "X", "P", "P", "P"}, 2, 4}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
