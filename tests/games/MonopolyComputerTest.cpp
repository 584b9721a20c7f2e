// Monopoly's computer seats pinned row by row on small tables: what a square earns, the reserve
// figures of a seat's money, which offer it accepts or refuses and in which tier, which offer it
// makes and under which rule, and the one action of each tick of its turn.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MonopolyFixture.h"

namespace {
using monopoly::Money;
using monopoly::OfferEntry;
using monotest::Cents;
using monotest::MonopolyTable;
using monotest::MtU;
using monotest::Units;

using MctSetUp = std::function<void(MonopolyTable&)>;

// Every ownable square held, every colour group split between seats, every seat with cash to
// spare: no rent can grow and no seat has to sell.
void MctStalled(MonopolyTable& t) {
    t.Give(1, {6, 17, 24, 29, 35});
    t.Give(2, {5, 10, 11, 21, 31, 32});
    t.Give(3, {2, 3, 12, 16, 20, 22, 34});
    t.Give(4, {4, 8, 14, 15, 23, 26, 28, 30});
    for (int s = 1; s <= 4; ++s)
        t.Cash(s, Units(2000));
}

TEST(MonopolyComputer, WhatASquareEarnsHeldGainedAndLeftBehind) {
    struct Row {
        const char* what;
        MctSetUp setUp;
        int seat, square;
        double held, gain, remainder;
    };
    const Row rows[] = {
        {"a street alone", [](MonopolyTable& t) { t.Give(2, {12}); }, 2, 12, 230 / 11, 230 / 11, 0},
        {"a street of a whole group",
         [](MonopolyTable& t) {
             t.Give(2, {11, 12});
         },
         2, 12, 283 + 300 - 100, 283 + 300 - 100, 210 / 11},
        {"the group 20..22, its own rents and building price",
         [](MonopolyTable& t) {
             t.Give(2, {20, 21, 22});
         },
         2, 21, 460 + 489 + 542 - 3 * 150 / 2, 460 + 489 + 542 - 3 * 150 / 2, 330 / 11 + 400 / 11},
        {"the group 15..17",
         [](MonopolyTable& t) {
             t.Give(3, {15, 16, 17});
         },
         3, 15, 375 + 404 + 445 - 3 * 100 / 2, 375 + 404 + 445 - 3 * 100 / 2, 300 / 11 + 340 / 11},
        {"gain and remainder do not ask who holds the square", [](MonopolyTable& t) { t.Give(3, {11}); }, 3,
         12, 230 / 11, 283 + 300 - 100, 210 / 11},
        {"two stations",
         [](MonopolyTable& t) {
             t.Give(2, {5, 14});
         },
         2, 5, 50, 100, 25},
        {"four stations",
         [](MonopolyTable& t) {
             t.Give(2, {5, 14, 23, 32});
         },
         2, 23, 200, 0, 100},
        {"no station", [](MonopolyTable&) {}, 2, 32, 0, 25, 0},
        {"one utility", [](MonopolyTable& t) { t.Give(2, {10}); }, 2, 10, 35, 84, 0},
        {"both utilities",
         [](MonopolyTable& t) {
             t.Give(2, {10, 28});
         },
         2, 28, 84, 0, 35},
        {"a square of no group", [](MonopolyTable&) {}, 2, 9, 0, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        MonopolyTable t(2);
        r.setUp(t);
        EXPECT_EQ(t->HeldValue(r.seat, r.square), r.held);
        EXPECT_EQ(t->GainValue(r.seat, r.square), r.gain);
        EXPECT_EQ(t->RemainderValue(r.seat, r.square), r.remainder);
    }
    MonopolyTable t(2);
    EXPECT_TRUE(t->IsSameGroup(5, 32));
    EXPECT_TRUE(t->IsSameGroup(10, 28));
    EXPECT_TRUE(t->IsSameGroup(15, 17));
    EXPECT_FALSE(t->IsSameGroup(17, 20));
    EXPECT_FALSE(t->IsSameGroup(9, 9));
    EXPECT_TRUE(t->GroupHasFreeSquare(28));
    t.Give(2, {10, 28});
    EXPECT_FALSE(t->GroupHasFreeSquare(10));
    EXPECT_FALSE(t->GroupHasFreeSquare(1)) << "a square that cannot be owned is no group's";
}

TEST(MonopolyComputer, TheReserveFiguresOfASeatsMoney) {
    struct Row {
        const char* what;
        MctSetUp setUp;
        // DevelopNeed, SetNeed, ShortAfterLooseMortgage, ShortAfterFullMortgage, ShortAfterLooseSale,
        // ShortAfterFullSale
        double figures[6];
    };
    const Row rows[] = {
        {"cash only",
         [](MonopolyTable& t) { t.Cash(2, Units(1000)); },
         {-800, -1000, -1000, -1000, -1000, -1000}},
        {"a loose street and a mortgaged station",
         [](MonopolyTable& t) {
             t.Give(2, {2, 5});
             t->m_bMortgaged[5] = 1;
             t.Cash(2, Units(500));
         },
         {-210, -500, -550, -550, -650, -650}},
        {"a built group",
         [](MonopolyTable& t) {
             t.Give(2, {6, 8});
             t->m_pnBuildings[6] = 2;
             t->m_pnBuildings[8] = 1;
             t.Cash(2, Units(100));
         },
         {450, 448, -100, -340, -340, -472}},
        {"three stations, one mortgaged, and both utilities",
         [](MonopolyTable& t) {
             t.Give(2, {5, 14, 23, 10, 28});
             t->m_bMortgaged[23] = 1;
             t.Cash(2, Units(0));
         },
         {290, 90, -200, -350, -710, -690}},
        {"a mortgaged street of a whole group counts its redeeming twice in SetNeed",
         [](MonopolyTable& t) {
             t.Give(2, {11, 12});
             t->m_bMortgaged[11] = 1;
             t.Cash(2, Units(-10));
         },
         {210 + 126 + 500 + 500, 10 + 126 + 126 + 500 + 138 + 500, 10, 10 - 115, 10 - 115, 10 - 84 - 207}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        MonopolyTable t(2);
        r.setUp(t);
        const CMonopoly::ReserveFigures f = t->ComputeReserveFigures(2);
        const double got[6] = {
            f.developNeed,         f.setNeed,           f.shortAfterLooseMortgage, f.shortAfterFullMortgage,
            f.shortAfterLooseSale, f.shortAfterFullSale};
        for (int i = 0; i < 6; ++i)
            EXPECT_NEAR(got[i], r.figures[i], 1e-9) << "figure " << i;
    }
}

TEST(MonopolyComputer, WhichOfferItAcceptsOrRefusesAndInWhichTier) {
    struct Row {
        const char* what;
        MctSetUp setUp;
        std::vector<OfferEntry> offers; // seat 2's list
        int index;
        bool accept;
        int tier;
    };
    const auto broke = [](std::vector<int> squares) {
        return [squares](MonopolyTable& t) {
            for (int q : squares)
                t->BuySquare(q, 2, false);
            t.Cash(2, Units(-5000));
        };
    };
    const Row rows[] = {
        {"selling everything falls short: the most money",
         [](MonopolyTable& t) {
             t.Give(2, {2, 10});
             t->m_bMortgaged[10] = 1;
             t.Cash(2, Units(-5000));
         },
         {{5102, 302, 30000}, {5102, 410, 25000}},
         0,
         true,
         1},
        {"the best is kept as a whole number",
         broke(std::vector<int>{2, 3, 4}),
         {{5102, 302, 30070}, {5102, 403, 30950}, {5102, 304, 32700}},
         1,
         true,
         1},
        {"an offer of no gain is never the best",
         broke(std::vector<int>{2}),
         {{5102, 302, 9000}},
         0,
         false,
         8},
        {"an exchange counts the square it brings",
         [](MonopolyTable& t) {
             t.Give(2, {2});
             t.Give(3, {16});
             t.Cash(2, Units(-5000));
         },
         {{6102, 2 + 1600, 0}},
         0,
         true,
         1},
        {"mortgaging everything falls short: 2.2 times the price, at least",
         [](MonopolyTable& t) {
             t.Give(2, {2});
             t.Cash(2, Units(-60));
         },
         {{5102, 302, 22000}},
         0,
         true,
         3},
        {"a cent less is refused",
         [](MonopolyTable& t) {
             t.Give(2, {2});
             t.Cash(2, Units(-60));
         },
         {{5102, 302, 21999}},
         0,
         false,
         8},
        {"a mortgaged square: 1.7 times its price",
         [](MonopolyTable& t) {
             t.Give(2, {2, 4});
             t->m_bMortgaged[4] = 1;
             t.Cash(2, Units(-60));
         },
         {{5102, 304, 22100}},
         0,
         true,
         3},
        {"the first buy offer is refused before any exchange",
         [](MonopolyTable& t) {
             t.Give(2, {2, 12});
             t.Give(3, {16});
         },
         {{6102, 12 + 1600, -50000}, {5102, 302, 10000}},
         1,
         false,
         8},
        {"two stations: the same-group rule of the last tier",
         [](MonopolyTable& t) {
             t.Give(2, {5});
             t.Give(3, {14});
         },
         {{6102, 5 + 1400, 0}},
         0,
         true,
         9},
        {"two stations, asking 100: refused",
         [](MonopolyTable& t) {
             t.Give(2, {5});
             t.Give(3, {14});
         },
         {{6102, 5 + 1400, -10000}},
         0,
         false,
         9},
        {"a seat with sets to build answers a same-group exchange now: refused for too little",
         [](MonopolyTable& t) {
             t.Give(2, {5, 34, 35});
             t.Give(3, {14});
             t.Cash(2, Units(1500));
         },
         {{6102, 5 + 1400, 0}},
         0,
         false,
         6},
        {"and accepted for enough",
         [](MonopolyTable& t) {
             t.Give(2, {5, 34, 35});
             t.Give(3, {14});
             t.Cash(2, Units(1500));
         },
         {{6102, 5 + 1400, 15000}},
         0,
         true,
         6},
        {"a group with the bank: too little is refused",
         [](MonopolyTable& t) {
             t.Give(2, {2});
             t.Give(3, {16});
         },
         {{6102, 2 + 1600, 0}},
         0,
         false,
         9},
        {"a group with the bank: enough money is accepted",
         [](MonopolyTable& t) {
             t.Give(2, {2});
             t.Give(3, {16});
         },
         {{6102, 2 + 1600, 60000}},
         0,
         true,
         9},
        {"a stalled board: the most money above the bank's price, twice the price at least",
         MctStalled,
         {{5102, 421, 84000}, {5102, 311, 76000}, {5102, 111, 50000}},
         1,
         true,
         2},
        {"a stalled board: a cent below twice the price is not enough",
         MctStalled,
         {{5102, 311, 41999}, {5102, 105, 30000}},
         1,
         true,
         2},
        {"a stalled board: an exchange is answered as before",
         MctStalled,
         {{6102, 2021, 200000}},
         0,
         false,
         9},
        {"a square back with the bank: no longer stalled",
         [](MonopolyTable& t) {
             MctStalled(t);
             t->ReleaseSquare(6);
         },
         {{5102, 311, 76000}},
         0,
         false,
         8},
        {"a whole group without a building is still stalled",
         [](MonopolyTable& t) {
             MctStalled(t);
             t.Give(4, {2, 3});
         },
         {{5102, 311, 76000}},
         0,
         true,
         2},
        {"a building on the board: no longer stalled",
         [](MonopolyTable& t) {
             MctStalled(t);
             t.Give(4, {2, 3});
             t->AddBuilding(4, 2);
         },
         {{5102, 311, 76000}},
         0,
         false,
         8},
        {"a group all owned: a fair swap is accepted",
         [](MonopolyTable& t) {
             t.Give(2, {2, 3});
             t.Give(4, {4});
             t.Give(3, {16});
         },
         {{6102, 2 + 1600, 0}},
         0,
         true,
         9},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        MonopolyTable t(2);
        r.setUp(t);
        t->m_aOfferList[2] = r.offers;
        const CMonopoly::OfferAnswer a = t->ChooseOfferAnswer(2);
        EXPECT_EQ(a.index, r.index);
        EXPECT_EQ(a.accept, r.accept);
        EXPECT_EQ(a.tier, r.tier);
    }
}

TEST(MonopolyComputer, AnAnswerIsCarriedOutOneOfferATick) {
    MonopolyTable t(2);
    t.Give(2, {2, 3});
    t.Cash(2, Units(-5000));
    const Money total = t.Total();
    t->OfferToBuy(3, 2, 300, 2);
    t->OfferToBuy(4, 2, 250, 2);
    t->OfferToBuy(4, 2, 95, 3);
    t->ComputerTurn(2);
    EXPECT_EQ(t->m_pnOwner[2], 3) << "the most money";
    EXPECT_EQ(t.CashOf(4), Units(1905)) << "the other offer for the square refunded";
    EXPECT_EQ(t->OfferCount(2), 1);
    EXPECT_FALSE(t->m_bComputerTurnDone);
    t->ComputerTurn(2);
    EXPECT_EQ(t->m_pnOwner[3], 2) << "95 for a square of 110 brings nothing: refused";
    EXPECT_EQ(t.CashOf(4), Units(2000));
    EXPECT_EQ(t->OfferCount(2), 0);
    EXPECT_EQ(t.Total(), total);
    t->ComputerTurn(2);
    EXPECT_TRUE(t->m_bComputerTurnDone) << "in debt: nothing to build, redeem or offer";
}

TEST(MonopolyComputer, WhichOfferItMakesAndUnderWhichRule) {
    struct Row {
        const char* what;
        MctSetUp setUp;
        CMonopoly::OfferChoice want;
    };
    // Seat 3 cannot pay its debts by selling everything; seat 2 holds the rest of square 16's group.
    const auto shortSeat = [](Money cash, bool mortgaged) {
        return [cash, mortgaged](MonopolyTable& t) {
            t.Give(2, {15, 17});
            t.Give(3, {16});
            if (mortgaged) t->m_bMortgaged[16] = 1;
            t.Cash(3, Units(-5000));
            t.Cash(2, cash);
        };
    };
    // Seat 2 completes {2, 3, 4} with seat 3's square 4 and gives its square 8, which completes
    // seat 3's {6, 8}: close enough in gain for rule 33, seat 3 asked to add 416.
    const auto swap = [](Money cash) {
        return [cash](MonopolyTable& t) {
            t.Give(2, {2, 3, 8});
            t.Give(3, {4, 6});
            t.Cash(2, cash);
        };
    };
    // Seat 2 completes {20, 21, 22} with seat 3's square 22 and gives square 8, which completes
    // seat 3's {6, 8}; seat 3 also holds the set {34, 35}.
    const auto richSwap = [](Money otherCash) {
        return [otherCash](MonopolyTable& t) {
            t.Give(2, {20, 21, 8});
            t.Give(3, {22, 6, 34, 35});
            t.Cash(2, Units(4000));
            t.Cash(3, otherCash);
        };
    };
    const auto stalled = [](Money cash) {
        return [cash](MonopolyTable& t) {
            MctStalled(t);
            t.Cash(2, cash);
        };
    };
    const Row rows[] = {
        // Square 12 completes seat 2's {11, 12}.
        {"a stalled board: every seat is read as one that must sell",
         stalled(Units(2000)),
         {6, 3, 12, 0, 575}},
        {"a stalled board, with exactly that much: a loose square at twice its price",
         stalled(Units(575)),
         {8, 3, 2, 0, 200}},
        {"once the bank holds a square, only the swap both gain from alike",
         [stalled](MonopolyTable& t) {
             stalled(Units(2000))(t);
             t->ReleaseSquare(6);
         },
         {34, 4, 14, 10, 4 * ((100 - 35) - (84 + 25 - 50)) + 4 * (150 - 200)}},
        {"an exchange for a seat with a set to build",
         richSwap(Units(2000)),
         {23, 3, 22, 8, 3 * (1249 - 332) + 2.5 * (400 - 190)}},
        {"an exchange for a seat that cannot cover its debt by mortgaging",
         richSwap(Units(-1000)),
         {9, 3, 22, 8, 1 * (1249 - 332) + 2 * (400 - 190)}},
        {"twice the price from a seat that must sell", shortSeat(Units(1000), false), {1, 3, 16, 0, 600}},
        {"with exactly that much cash, 1.8 times", shortSeat(Units(600), false), {2, 3, 16, 0, 540}},
        {"a mortgaged square: 1.5 times", shortSeat(Units(1000), true), {1, 3, 16, 0, 450}},
        {"an exchange asking money", swap(Units(2000)), {33, 3, 4, 8, -416}},
        {"with no cash it still asks", swap(Units(0)), {33, 3, 4, 8, -416}},
        {"a cent in debt: nothing", swap(Cents(-1)), {}},
        {"never the same exchange again while remembered",
         [swap](MonopolyTable& t) {
             swap(Units(2000))(t);
             t->m_aOfferMemory.push_back({2, 3, 4, 8, 1});
         },
         {}},
        {"never a square whose group the bank still shares",
         [swap](MonopolyTable& t) {
             swap(Units(2000))(t);
             t->ReleaseSquare(6);
         },
         {}},
        {"never a square offered in a pending exchange",
         [swap](MonopolyTable& t) {
             swap(Units(2000))(t);
             t.Give(4, {30});
             t->OfferExchange(2, 4, 0, 30, 8);
         },
         {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        MonopolyTable t(2);
        r.setUp(t);
        const CMonopoly::OfferChoice c = t->ChooseOffer(2);
        EXPECT_EQ(c.rule, r.want.rule);
        EXPECT_EQ(c.other, r.want.other);
        EXPECT_EQ(c.wanted, r.want.wanted);
        EXPECT_EQ(c.offered, r.want.offered);
        EXPECT_EQ(c.amount, r.want.amount);
    }
    // Making it: once, and not again while it waits.
    MonopolyTable t(2);
    swap(Units(2000))(t);
    EXPECT_EQ(t->ComputerMakeOffer(2), 1);
    EXPECT_EQ(t->m_aOfferList[3], (std::vector<OfferEntry>{{6102, 4 + 800, -41600}}));
    EXPECT_TRUE(t->WasExchangeOffered(2, 3, 4, 8));
    EXPECT_EQ(t->ComputerMakeOffer(2), 0);
    // A buy offer that was refused may come again at once: the memory holds exchanges only.
    MonopolyTable b(2);
    shortSeat(Units(1000), false)(b);
    EXPECT_EQ(b->ComputerMakeOffer(2), 1);
    EXPECT_EQ(b.CashOf(2), Units(400));
    EXPECT_EQ(b->ComputerMakeOffer(2), 0);
    b->RefuseBuyOffer(2, 3, 600, 16);
    EXPECT_EQ(b->ComputerMakeOffer(2), 1);
}

TEST(MonopolyComputer, EachTickOfItsTurnDoesOneThing) {
    // Builds while more than 100 stays, highest street first, spreading over the group.
    MonopolyTable t(2);
    t.Give(2, {34, 35});
    t.Cash(2, Units(700));
    std::vector<std::string> done;
    for (int tick = 0; tick < 10 && !t->m_bComputerTurnDone; ++tick) {
        t->ComputerTurn(2);
        done.push_back(std::to_string(t->m_pnBuildings[34]) + std::to_string(t->m_pnBuildings[35]));
    }
    EXPECT_EQ(done, (std::vector<std::string>{"01", "11", "12", "12"}));
    EXPECT_TRUE(t->m_bComputerTurnDone);
    // 299.99 is not more than 100 above a building price of 200.
    MonopolyTable edge(2);
    edge.Give(2, {34, 35});
    edge.Cash(2, Cents(29999));
    edge->ComputerTurn(2);
    EXPECT_EQ(edge->m_pnBuildings[35], 0);
    EXPECT_TRUE(edge->m_bComputerTurnDone);
    // Redeems within a whole group with 70 to spare, any other square with 150.
    struct Row {
        Money cash;
        int redeemed;
    };
    for (const Row& r : {Row{Units(154), 6}, Row{Cents(15399), 0}, Row{Units(210), 6}}) {
        SCOPED_TRACE(r.cash.cents);
        MonopolyTable m(2);
        m.Give(2, {2, 6, 8});
        m->MortgageSquare(2, 2);
        m->MortgageSquare(2, 6);
        m.Cash(2, r.cash);
        m->ComputerTurn(2);
        EXPECT_EQ(m->m_bMortgaged[6] == 0, r.redeemed == 6);
        EXPECT_TRUE(m->m_bMortgaged[2]);
    }
    MonopolyTable loose(2);
    loose.Give(2, {2});
    loose->MortgageSquare(2, 2);
    loose.Cash(2, Units(210));
    loose->ComputerTurn(2);
    EXPECT_FALSE(loose->m_bMortgaged[2]);
    // A mortgaged square offered in a pending exchange waits.
    MonopolyTable locked(2);
    locked.Give(2, {2});
    locked.Give(3, {30});
    locked->MortgageSquare(2, 2);
    locked->OfferExchange(2, 3, 0, 30, 2);
    locked.Cash(2, Units(1000));
    locked->m_bComputerTurnDone = 0;
    locked->ComputerTurn(2);
    EXPECT_TRUE(locked->m_bMortgaged[2]);
    // Offers first, even in jail; then a jailed seat does nothing more.
    MonopolyTable jail(2);
    jail.Give(2, {34, 35});
    jail->m_nJailTurns[2] = 2;
    jail->OfferToBuy(3, 2, 100, 34);
    jail->ComputerTurn(2);
    EXPECT_EQ(jail->OfferCount(2), 0);
    EXPECT_FALSE(jail->m_bComputerTurnDone);
    jail->ComputerTurn(2);
    EXPECT_TRUE(jail->m_bComputerTurnDone);
    EXPECT_EQ(jail->m_pnBuildings[35], 0);
}

} // namespace
