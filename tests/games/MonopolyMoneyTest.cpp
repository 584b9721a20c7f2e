// Monopoly's money without a view: the rounding of every new balance, purchases and returns to the
// bank with their group rents and marks, building, selling, mortgaging and redeeming, the sale to
// the bank, whether a seat is bankrupt and the order in which the computer raises money.
#include <gtest/gtest.h>

#include "MonopolyFixture.h"

namespace {
using monotest::Cents;
using monotest::ExpectBoardHolds;
using monotest::MonopolyTable;
using monotest::MtU;
using monotest::Units;

TEST(MonopolyMoney, EveryNewBalanceIsWhatTheMoneyTextShows) {
    struct Case {
        std::int64_t fromCents;
        double amount;
        std::int64_t wantFrom, wantTo; // the receiver starts at 0
    };
    const Case cases[] = {
        {10000, 10.005, 9000, 1001}, // 89.995 shows 90.00; 10.005 shows 10.01
        {20000, 500, -30000, 50000}, // a debt
        {5, 0.10, -5, 10},           // -0.05 stays -0.05
        {0, 0.004, 0, 0},            // below a cent both ways
        {123456, 61.7285, 117283, 6173},
        {100, -25.5, 2650, -2550}, // a negative amount moves the other way
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        MonopolyTable t;
        t.Cash(2, Cents(c.fromCents));
        t.Cash(3, Cents(0));
        const monopoly::Money before = t.Total();
        t->TransferMoney(2, 3, c.amount);
        EXPECT_EQ(t.CashOf(2), Cents(c.wantFrom));
        EXPECT_EQ(t.CashOf(3), Cents(c.wantTo));
        EXPECT_EQ(t.Total(), before) << "the bank's book takes the rounding";
        EXPECT_EQ(t->m_fCapital[2], t.CashOf(2));
    }
    // The bank side is skipped; both sides the bank changes nothing.
    MonopolyTable t;
    t->TransferMoney(2, 0, 10.005);
    EXPECT_EQ(t.CashOf(2), Units(1990));
    t->TransferMoney(0, 0, 50.0);
    EXPECT_EQ(t.CashOf(2), Units(1990));
    EXPECT_EQ(monopoly::RoundedBalance(-0.05), Cents(-5));
    EXPECT_EQ(monopoly::PromptCents(0.29), 29);
    EXPECT_EQ(monopoly::PromptCents(61.7285), 6172);
}

TEST(MonopolyMoney, BuyingCompletesAGroupOnlyWithoutMortgages) {
    {
        MonopolyTable t;
        t.Give(2, {15, 16});
        t->m_bMortgaged[16] = 1;
        t->m_fRent[16] = Units(0);
        t.Give(2, {17});
        EXPECT_EQ(t.RentOf(17), Units(30));
        EXPECT_EQ(t.RentOf(15), Units(25));
        EXPECT_EQ(t.RentOf(16), Units(0));
        for (int q : {15, 16, 17})
            EXPECT_TRUE(t.Offerable(q)) << q;
        ExpectBoardHolds(*t);
    }
    MonopolyTable t;
    t.Give(2, {15, 16, 17});
    EXPECT_EQ(t.RentOf(15), Units(50));
    EXPECT_EQ(t.RentOf(16), Units(54));
    EXPECT_EQ(t.RentOf(17), Units(60));
    for (int q : {15, 16, 17})
        EXPECT_FALSE(t.Offerable(q)) << q;
    ExpectBoardHolds(*t);
    // Back to the bank: the rest of the group falls to base rent and takes offers again.
    t->ReleaseSquare(16);
    EXPECT_EQ(t->m_pnOwner[16], 0);
    EXPECT_EQ(t.RentOf(16), Units(0));
    EXPECT_FALSE(t.Offerable(16));
    EXPECT_EQ(t.RentOf(15), Units(25));
    EXPECT_TRUE(t.Offerable(17));
    EXPECT_EQ(t->m_fCapital[2], Units(2000 + 280 + 340));
    ExpectBoardHolds(*t);
    // Stations: the released one's owner drops a count.
    t.Give(3, {5, 14, 23});
    t->ReleaseSquare(14);
    EXPECT_EQ(t.RentOf(5), Units(50));
    EXPECT_EQ(t.RentOf(23), Units(50));
    ExpectBoardHolds(*t);
}

TEST(MonopolyMoney, BuildingAndSellingKeepRentsAndMarks) {
    MonopolyTable t;
    t.Give(1, {6, 8});
    t->AddBuilding(1, 6);
    EXPECT_EQ(t.CashOf(1), Units(1950));
    EXPECT_EQ(t.RentOf(6), t->m_fRentTable[6][2]);
    EXPECT_EQ(t.RentOf(8), t->m_fRentTable[8][1]);
    EXPECT_FALSE(t->m_bMortgageable[6]);
    EXPECT_FALSE(t->m_bMortgageable[8]);
    EXPECT_TRUE(t->m_bCanBuild[8]);
    EXPECT_FALSE(t->m_bCanBuild[6]);
    ExpectBoardHolds(*t, "one shop");
    t->AddBuilding(1, 8);
    t->SellBuilding(1, 8);
    EXPECT_EQ(t.CashOf(1), Units(1950 - 50 + 25));
    EXPECT_FALSE(t->m_bMortgageable[6]) << "one building still stands";
    t->SellBuilding(1, 6);
    EXPECT_EQ(t.RentOf(6), t->m_fRentTable[6][1]);
    EXPECT_TRUE(t->m_bMortgageable[6]);
    EXPECT_TRUE(t->m_bMortgageable[8]);
    ExpectBoardHolds(*t, "all sold");
    // Up to the supermarket and back, evenly.
    for (int n = 0; n < 5; ++n) {
        t->AddBuilding(1, 6);
        t->AddBuilding(1, 8);
        ExpectBoardHolds(*t, "built " + std::to_string(n + 1));
    }
    EXPECT_EQ(t.RentOf(6), t->m_fRentTable[6][6]);
    EXPECT_FALSE(t->m_bCanBuild[6]);
    EXPECT_EQ(t->m_fCapital[1], t.CashOf(1) + Units(140 + 190 + 10 * 50));
    // Each action adds a tenth of the turn limit.
    t->m_TurnLimit = 40;
    t->m_TurnCountdown = 10;
    t->SellBuilding(1, 8);
    EXPECT_EQ(t->m_TurnCountdown, 14);
    ExpectBoardHolds(*t, "one sold");
}

TEST(MonopolyMoney, MortgagesBreakAGroupAndRedeemsRestoreIt) {
    MonopolyTable t;
    t.Give(4, {6, 8});
    t->MortgageSquare(4, 6);
    EXPECT_EQ(t.CashOf(4), Units(2070));
    EXPECT_EQ(t.RentOf(6), Units(0));
    EXPECT_EQ(t.RentOf(8), Units(17));
    EXPECT_TRUE(t.Offerable(6));
    EXPECT_TRUE(t.Offerable(8));
    EXPECT_EQ(t->m_fCapital[4], Units(2070 + 70 + 190));
    ExpectBoardHolds(*t, "mortgaged");
    t->RedeemSquare(4, 6);
    EXPECT_EQ(t.CashOf(4), Units(2070 - 84));
    EXPECT_EQ(t.RentOf(6), Units(24));
    EXPECT_EQ(t.RentOf(8), Units(34));
    EXPECT_FALSE(t.Offerable(6));
    ExpectBoardHolds(*t, "redeemed");
    t.Give(2, {15, 16, 17});
    t->MortgageSquare(2, 16);
    EXPECT_EQ(t.RentOf(15), Units(25));
    EXPECT_EQ(t.RentOf(17), Units(30));
    ExpectBoardHolds(*t, "three-street group");
    t.Give(3, {5, 14, 23});
    t->MortgageSquare(3, 14);
    EXPECT_EQ(t.RentOf(5), Units(50));
    t->RedeemSquare(3, 14);
    for (int q : {5, 14, 23})
        EXPECT_EQ(t.RentOf(q), Units(100));
    t->MortgageSquare(3, 23);
    t->SellSquareToBank(3, 23);
    EXPECT_EQ(t->m_pnOwner[23], 0);
    EXPECT_FALSE(t->m_bMortgaged[23]);
    EXPECT_EQ(t.CashOf(3), Units(2000 + 75 - 90 + 75 + 60));
    t->SellSquareToBank(3, 5);
    EXPECT_EQ(t.CashOf(3), Units(2000 + 75 - 90 + 75 + 60 + 135));
    EXPECT_EQ(t.RentOf(14), Units(25));
    ExpectBoardHolds(*t, "stations");
}

TEST(MonopolyMoney, BankruptOnlyWhenSellingEverythingFallsShort) {
    struct Case {
        int cash;
        int square;
        bool mortgaged;
        int buildings;
        bool bankrupt;
    };
    const Case cases[] = {
        {-100, 11, false, 0, false}, // 0.9 x 210 covers
        {-500, 20, true, 0, true},   // 0.4 x 330 = 132 does not
        {-132, 20, true, 0, false},  // exactly covered
        {-133, 20, true, 0, true},
        {-200, 2, false, 4, false}, // 90 + 4 x 25 = 190 ... plus the group's others
        {0, 0, false, 0, false},
        {-1, 0, false, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cash);
        MonopolyTable t;
        if (c.square == 2)
            t.Give(2, {2, 3, 4});
        else if (c.square)
            t.Give(2, {c.square});
        t->m_bMortgaged[MtU(c.square)] = c.mortgaged;
        if (c.buildings) t->m_pnBuildings[MtU(c.square)] = c.buildings;
        t.Cash(2, Cents(c.cash * 100));
        EXPECT_EQ(t->IsBankrupt(2), c.bankrupt);
    }
    MonopolyTable t;
    t.Cash(3, Units(-5000));
    t->m_bInGame[3] = 0;
    EXPECT_FALSE(t->IsBankrupt(3)) << "a seat out of the game";
}

TEST(MonopolyMoney, RaisingMoneyTriesTheRulesInOrder) {
    // Each case: what the seat holds and the first action the computer takes.
    MonopolyTable a;
    a.Give(2, {11});
    a.Cash(2, Units(-100));
    a->ComputerRaiseMoney(2);
    EXPECT_TRUE(a->m_bMortgaged[11]) << "0.5 x 210 covers 100";
    // Covering comes first, then a loose street before a lone station.
    MonopolyTable b;
    b.Give(2, {2, 5});
    b.Cash(2, Units(-70));
    b->ComputerRaiseMoney(2);
    EXPECT_TRUE(b->m_bMortgaged[5]) << "the lone station covers (75) where the street (50) does not";
    EXPECT_FALSE(b->m_bMortgaged[2]);
    b.Cash(2, Units(-500));
    b->ComputerRaiseMoney(2);
    EXPECT_TRUE(b->m_bMortgaged[2]);
    // Buildings go before the streets of a whole group are mortgaged.
    MonopolyTable c;
    c.Give(3, {6, 8});
    c->AddBuilding(3, 8);
    c.Cash(3, Units(-20));
    c->ComputerRaiseMoney(3);
    EXPECT_EQ(c->m_pnBuildings[8], 0);
    EXPECT_FALSE(c->m_bMortgaged[6]);
    // Everything mortgaged: the sales to the bank follow, loose streets first.
    MonopolyTable d;
    d.Give(4, {11, 5});
    d->m_bMortgaged[11] = d->m_bMortgaged[5] = 1;
    d.Cash(4, Units(-50));
    d->ComputerRaiseMoney(4);
    EXPECT_EQ(d->m_pnOwner[11], 0);
    EXPECT_EQ(d.CashOf(4), Units(-50 + 84));
    // A square offered in the seat's pending exchange is left alone.
    MonopolyTable e;
    e.Give(2, {11, 12});
    e->ReleaseSquare(12);
    e.Give(2, {3});
    e->m_bTradeable[3] = 0;
    e.Cash(2, Units(-10));
    e->ComputerRaiseMoney(2);
    EXPECT_FALSE(e->m_bMortgaged[3]);
    EXPECT_TRUE(e->m_bMortgaged[11]);
    // Repeated calls end with the debt paid or the seat bankrupt.
    MonopolyTable f;
    f.Give(2, {2, 3, 4, 5, 10, 29});
    f->AddBuilding(2, 2);
    f.Cash(2, Units(-900));
    for (int i = 0; i < 40 && f.CashOf(2) < Units(0) && !f->IsBankrupt(2); ++i)
        f->ComputerRaiseMoney(2);
    EXPECT_GE(f.CashOf(2), Units(0));
    ExpectBoardHolds(*f);
}

} // namespace
