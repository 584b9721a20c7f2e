// Monopoly's board without a view: the board table (kinds, groups, prices, building prices, the
// seven rents of every street against their formula), the pawn places, capital, the station and
// utility counts, and where seat 1 may build and sell.
#include <gtest/gtest.h>

#include <set>

#include "MonopolyFixture.h"

namespace {
using monopoly::GroupOf;
using monopoly::KindOf;
using monopoly::SquareKind;
using monotest::Cents;
using monotest::MonopolyTable;
using monotest::MtU;
using monotest::Units;

TEST(MonopolyBoard, KindsGroupsAndPricesOfEverySquare) {
    MonopolyTable t;
    struct Row {
        int square;
        SquareKind kind;
        int group;
        int price;
        int build;
    };
    const Row rows[] = {
        {1, SquareKind::Start, 0, 0, 0},       {2, SquareKind::Street, 1, 100, 50},
        {3, SquareKind::Street, 1, 110, 50},   {4, SquareKind::Street, 1, 130, 50},
        {5, SquareKind::Station, 9, 150, 0},   {6, SquareKind::Street, 2, 140, 50},
        {7, SquareKind::Luck, 0, 0, 0},        {8, SquareKind::Street, 2, 190, 50},
        {9, SquareKind::NoParking, 0, 0, 0},   {10, SquareKind::Utility, 10, 200, 0},
        {11, SquareKind::Street, 3, 210, 100}, {12, SquareKind::Street, 3, 230, 100},
        {13, SquareKind::CapitalTax, 0, 0, 0}, {14, SquareKind::Station, 9, 150, 0},
        {15, SquareKind::Street, 4, 280, 100}, {16, SquareKind::Street, 4, 300, 100},
        {17, SquareKind::Street, 4, 340, 100}, {18, SquareKind::Casino, 0, 0, 0},
        {19, SquareKind::Jail, 0, 0, 0},       {20, SquareKind::Street, 5, 330, 150},
        {21, SquareKind::Street, 5, 360, 150}, {22, SquareKind::Street, 5, 400, 150},
        {23, SquareKind::Station, 9, 150, 0},  {24, SquareKind::Street, 6, 420, 150},
        {25, SquareKind::CashTax, 0, 0, 0},    {26, SquareKind::Street, 6, 470, 150},
        {27, SquareKind::Parking, 0, 0, 0},    {28, SquareKind::Utility, 10, 200, 0},
        {29, SquareKind::Street, 7, 530, 200}, {30, SquareKind::Street, 7, 550, 200},
        {31, SquareKind::Street, 7, 580, 200}, {32, SquareKind::Station, 9, 150, 0},
        {33, SquareKind::Casino, 0, 0, 0},     {34, SquareKind::Street, 8, 600, 200},
        {35, SquareKind::Street, 8, 650, 200}, {36, SquareKind::Luck, 0, 0, 0},
    };
    int ownable = 0, streets = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.square);
        EXPECT_EQ(KindOf(r.square), r.kind);
        EXPECT_EQ(GroupOf(r.square), r.group);
        EXPECT_EQ(t->m_fPrice[MtU(r.square)], Units(r.price));
        EXPECT_EQ(t->m_fBuildPrice[MtU(r.square)], Units(r.build));
        EXPECT_EQ(t->m_bBuildable[MtU(r.square)] != 0, r.kind == SquareKind::Street);
        // Owner -1 and buildings -1 exactly on the squares nobody can own.
        EXPECT_EQ(t->m_pnOwner[MtU(r.square)], r.group == 0 ? -1 : 0);
        EXPECT_EQ(t->m_pnBuildings[MtU(r.square)], r.group == 0 ? -1 : 0);
        ownable += r.group != 0;
        streets += r.kind == SquareKind::Street;
    }
    EXPECT_EQ(ownable, 26);
    EXPECT_EQ(streets, 20);
}

TEST(MonopolyBoard, EveryStreetsSevenRentsFollowTheFormula) {
    MonopolyTable t;
    // The table as printed for the first and last street, then the formula for all of them.
    const std::array<int, 7> square2{9, 18, 38, 58, 78, 98, 118};
    const std::array<int, 7> square35{59, 118, 271, 424, 577, 730, 883};
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(t->m_fRentTable[2][MtU(k)], Units(square2[MtU(k)]));
        EXPECT_EQ(t->m_fRentTable[35][MtU(k)], Units(square35[MtU(k)]));
    }
    for (int q = 1; q <= 36; ++q) {
        SCOPED_TRACE(q);
        const auto& rent = t->m_fRentTable[MtU(q)];
        if (!t->m_bBuildable[MtU(q)]) continue;
        const int base = static_cast<int>(t->m_fPrice[MtU(q)].cents / 100) / 11;
        EXPECT_EQ(rent[0], Units(base));
        EXPECT_EQ(rent[1], Units(2 * base));
        for (int n = 1; n <= 5; ++n)
            EXPECT_EQ(rent[MtU(n + 1)], Units((q + 2 * base) * n + 2 * base));
    }
    for (int q : {5, 14, 23, 32}) {
        EXPECT_EQ(t->m_fRentTable[MtU(q)][0], Units(25));
        EXPECT_EQ(t->m_fRentTable[MtU(q)][3], Units(200));
        EXPECT_EQ(t->m_fRentTable[MtU(q)][4], Units(0));
    }
    for (int q : {10, 28}) {
        EXPECT_EQ(t->m_fRentTable[MtU(q)][0], Units(5));
        EXPECT_EQ(t->m_fRentTable[MtU(q)][1], Units(12));
    }
    for (int q : {1, 7, 9, 13, 18, 19, 25, 27, 33, 36})
        for (int k = 0; k < 7; ++k)
            EXPECT_EQ(t->m_fRentTable[MtU(q)][MtU(k)], Units(0)) << q;
}

TEST(MonopolyBoard, PawnsTakeTheirSquaresSlotsBySeatOrder) {
    MonopolyTable t;
    // After the set-up all four stand on Start, seat n on slot n of four.
    for (int s = 1; s <= 4; ++s)
        EXPECT_EQ(t->m_ptPawn[MtU(s)], CPoint(44 + 26 * (s - 1), 440)) << s;
    for (int s = 1; s <= 3; ++s)
        t->m_pnPosition[MtU(s)] = 10;
    t->ArrangePawns(10);
    EXPECT_EQ(t->m_ptPawn[1], CPoint(164, 54));
    EXPECT_EQ(t->m_ptPawn[2], CPoint(164, 80));
    EXPECT_EQ(t->m_ptPawn[3], CPoint(164, 106));
    t->ArrangePawns(1);
    EXPECT_EQ(t->m_ptPawn[4], CPoint(83, 440)) << "alone on a square: its centre";
    // The right side runs the line the other way.
    t->m_pnPosition[1] = 22;
    t->m_pnPosition[2] = 22;
    t->ArrangePawns(22);
    EXPECT_EQ(t->m_ptPawn[1], CPoint(530, 226));
    EXPECT_EQ(t->m_ptPawn[2], CPoint(504, 226));
    EXPECT_TRUE(t.host.Painted(CRect(465, 214, 569, 238))) << "the square's strip";
}

TEST(MonopolyBoard, CapitalCountsPricesMortgagesAndBuildings) {
    MonopolyTable t;
    t.Give(2, {2, 6, 8});
    t.Cash(2, Units(500));
    t->m_bMortgaged[2] = 1;
    t->m_pnBuildings[6] = 2;
    t->ComputeCapital(2);
    EXPECT_EQ(t->m_fCapital[2], Units(500 + 50 + 140 + 2 * 50 + 190));
}

TEST(MonopolyBoard, StationAndUtilityRentsFollowTheOwnersCount) {
    MonopolyTable t;
    t.Give(3, {5, 14, 23});
    for (int q : {5, 14, 23})
        EXPECT_EQ(t.RentOf(q), Units(100));
    t.Give(3, {32});
    for (int q : {5, 14, 23, 32}) {
        EXPECT_EQ(t.RentOf(q), Units(200));
        EXPECT_FALSE(t.Offerable(q)) << "a complete set takes no offers";
    }
    t->MortgageSquare(3, 32);
    t->MortgageSquare(3, 23);
    EXPECT_EQ(t.RentOf(5), Units(50));
    EXPECT_EQ(t.RentOf(14), Units(50));
    EXPECT_EQ(t.RentOf(32), Units(0));
    EXPECT_TRUE(t.Offerable(5));
    t.Give(2, {10});
    EXPECT_EQ(t.RentOf(10), Units(5));
    t.Give(4, {28});
    EXPECT_EQ(t.RentOf(28), Units(5));
    t->ReleaseSquare(28);
    t.Give(2, {28});
    EXPECT_EQ(t.RentOf(10), Units(12));
    EXPECT_EQ(t.RentOf(28), Units(12));
    EXPECT_FALSE(t.Offerable(10));
    EXPECT_FALSE(t.Offerable(28));
    monotest::ExpectBoardHolds(*t);
}

TEST(MonopolyBoard, SeatOneBuildsAndSellsEvenlyOnWholeUnmortgagedGroups) {
    MonopolyTable t;
    t.Give(1, {2, 3, 4, 6});
    t->m_pnBuildings[2] = 1;
    t->UpdateBuildOptions();
    const auto build = [&](int q) { return t->m_bCanBuild[MtU(q)] != 0; };
    const auto sell = [&](int q) { return t->m_bCanSell[MtU(q)] != 0; };
    EXPECT_FALSE(build(2));
    EXPECT_TRUE(build(3));
    EXPECT_TRUE(build(4));
    EXPECT_TRUE(sell(2));
    EXPECT_FALSE(sell(3));
    EXPECT_FALSE(build(6)) << "half a group";
    t->m_bMortgaged[4] = 1;
    t->UpdateBuildOptions();
    for (int q : {2, 3, 4}) {
        EXPECT_FALSE(build(q)) << q;
        EXPECT_FALSE(sell(q)) << q;
    }
    // The computer's predicates agree and stop at five.
    t->m_bMortgaged[4] = 0;
    t->m_pnBuildings[2] = t->m_pnBuildings[3] = t->m_pnBuildings[4] = 5;
    EXPECT_FALSE(t->CanBuild(2, 1));
    EXPECT_TRUE(t->CanSellBuilding(2, 1));
    EXPECT_FALSE(t->CanBuild(5, 1));
    EXPECT_FALSE(t->CanBuild(36, 1));
    EXPECT_FALSE(t->CanSellBuilding(6, 1));
    EXPECT_TRUE(t->IsGroupComplete(3));
    t->ReleaseSquare(3);
    EXPECT_FALSE(t->IsGroupComplete(2)) << "a street still the bank's";
}

TEST(MonopolyBoard, ClickRectanglesAndMarksOnlyWhereTheyAreUsed) {
    MonopolyTable t;
    EXPECT_EQ(t->m_rcSquare[1], CRect(24, 379, 145, 500));
    EXPECT_EQ(t->m_rcSquare[20], CRect(433, 142, 573, 174));
    EXPECT_EQ(t->m_pptPlusMark[29], CPoint(405, 364));
    EXPECT_EQ(t->m_ptCheckMark[10], CPoint(153, 116));
    EXPECT_EQ(t->m_pptPlusMark[10], CPoint(0, 0)) << "a utility takes no buildings";
    EXPECT_EQ(t->m_pptOwnerMark[19], CPoint(0, 0));
}

} // namespace
