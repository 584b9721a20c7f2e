// Monopoly's trades on small tables: the bank holds what an offer adds until the owner answers it,
// an answer finds its offer by the exact cents its message carries, accepting closes the other
// offers for the square once, an offer that can no longer be carried out is refused with its
// refund, bankruptcy and debt give every held amount back, and the offer selector's amount ladders.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "MonopolyFixture.h"

namespace {
using monopoly::Money;
using monopoly::OfferEntry;
using monopoly::Prompt;
using monotest::Cents;
using monotest::ExpectBoardHolds;
using monotest::MonopolyHost;
using monotest::MonopolyTable;
using monotest::Units;

// An online host table, seat 1 on turn, seats 2..4 the host's computers: every action is sent.
struct MtrOnline {
    MonopolyHost host;
    std::unique_ptr<CMonopoly> game = std::make_unique<CMonopoly>();
    explicit MtrOnline(bool watching = false) {
        CMonopoly& g = *game;
        g.SetView(&host);
        g.m_SoundOn = 0;
        g.m_RunDialog = [](CDialog&) { return IDOK; };
        g.m_Watching = watching;
        g.StartOnline(true);
        g.StartGame();
        g.m_Phase = 1;
        g.m_SeatOnTurn = 1;
        host.sent.clear();
    }
    CMonopoly* operator->() { return game.get(); }
    CMonopoly& operator*() { return *game; }
    Money Total() const {
        Money t = game->m_BankBook;
        for (int s = 1; s <= 4; ++s)
            t += game->m_fMoney[static_cast<std::size_t>(s)];
        return t;
    }
};

void MtrExpectOffersHold(const CMonopoly& g, const std::string& where = "") {
    std::string why;
    EXPECT_TRUE(g.OffersConsistent(&why)) << where << ": " << why;
}

TEST(MonopolyTrade, ABuyOfferIsHeldByTheBankUntilItsAnswer) {
    MonopolyTable t(3);
    t.Give(2, {12});
    const Money total = t.Total();
    t->OfferToBuy(3, 2, 300, 12);
    EXPECT_EQ(t.CashOf(3), Units(1700));
    EXPECT_EQ(t->m_aOfferList[2], (std::vector<OfferEntry>{{5102, 312, 30000}}));
    EXPECT_FALSE(t->CanMakeOffer(3, 12)) << "one offer for the square at a time";
    t->OfferToBuy(3, 2, 350, 12);
    EXPECT_EQ(t->OfferCount(2), 1);
    EXPECT_EQ(t.Total(), total);
    // A refusal gives the held money back; then the seat may offer again, and an acceptance pays
    // the seller and moves the square.
    t->RefuseBuyOffer(3, 2, 300, 12);
    EXPECT_EQ(t.CashOf(3), Units(2000));
    EXPECT_TRUE(t->m_aOfferList[2].empty());
    t->RefuseBuyOffer(3, 2, 300, 12);
    EXPECT_EQ(t.CashOf(3), Units(2000)) << "a refusal that finds no offer changes nothing";
    t->OfferToBuy(3, 2, 320.5, 12);
    t->AcceptBuyOffer(3, 2, 320.5, 12);
    EXPECT_EQ(t.CashOf(2), Units(2000) + Cents(32050));
    EXPECT_EQ(t.CashOf(3), Units(2000) - Cents(32050));
    EXPECT_EQ(t->m_pnOwner[12], 3);
    EXPECT_TRUE(t->m_aOfferList[2].empty());
    EXPECT_EQ(t.Total(), total);
    ExpectBoardHolds(*t);
    // A mortgaged square changes hands mortgaged.
    t.Give(4, {20});
    t->MortgageSquare(4, 20);
    t->OfferToBuy(3, 4, 132, 20);
    t->AcceptBuyOffer(3, 4, 132, 20);
    EXPECT_EQ(t->m_pnOwner[20], 3);
    EXPECT_TRUE(t->m_bMortgaged[20]);
    EXPECT_EQ(t.RentOf(20), Money{});
    EXPECT_EQ(t.Total(), total);
    ExpectBoardHolds(*t);
}

TEST(MonopolyTrade, OffersTheRulesWouldNotAllowAreNotMade) {
    MonopolyTable t(3);
    t.Give(2, {12, 14});
    t.Give(3, {20});
    const auto none = [&](const char* what) {
        EXPECT_TRUE(t->m_aOfferList[2].empty()) << what;
        EXPECT_EQ(t.CashOf(3), Units(2000)) << what;
        EXPECT_TRUE(t->m_bTradeable[20]) << what;
    };
    t->OfferToBuy(3, 2, 2000.01, 12);
    none("more than the cash");
    t->OfferToBuy(3, 2, 0, 12);
    none("nothing offered");
    t->OfferToBuy(3, 4, 300, 12);
    none("not the owner's square");
    t->OfferToBuy(2, 2, 300, 12);
    none("its own square");
    t->OfferExchange(3, 2, 50, 12, 21);
    none("an offered square it does not hold");
    t->m_bInGame[4] = 0;
    t->OfferToBuy(4, 2, 300, 12);
    none("a seat out of the game");
    t->OfferExchange(3, 2, 2500, 12, 20);
    none("more than the cash added");
    // An offered square is locked: it cannot be offered in a second exchange.
    t->OfferExchange(3, 2, 0, 12, 20);
    EXPECT_FALSE(t->m_bTradeable[20]);
    t->OfferExchange(3, 2, 0, 14, 20);
    EXPECT_EQ(t->OfferCount(2), 1);
    EXPECT_FALSE(t->CanMakeOffer(3, 12)) << "nor a buy offer beside its exchange for the square";
    MtrExpectOffersHold(*t);
}

TEST(MonopolyTrade, AnExchangeMovesBothSquaresAndItsMoneyEitherWay) {
    struct Case {
        double amount;
        bool accept;
        int offerer, owner; // cash afterwards, above 2000
        int heldWhileWaiting;
    };
    const Case cases[] = {
        {50, true, -50, 50, 50}, {50, false, 0, 0, 50}, {-50, true, 50, -50, 0},
        {-50, false, 0, 0, 0},   {0, true, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.amount) + (c.accept ? " accepted" : " refused"));
        MonopolyTable t(2);
        t.Give(2, {12});
        t.Give(4, {20});
        t->MortgageSquare(4, 20);
        t.Cash(4, Units(2000));
        const Money total = t.Total();
        t->OfferExchange(4, 2, c.amount, 12, 20);
        EXPECT_EQ(t.CashOf(4), Units(2000 - c.heldWhileWaiting));
        EXPECT_FALSE(t->m_bTradeable[20]) << "the offered square is locked while the offer waits";
        ASSERT_EQ(t->OfferCount(2), 1);
        EXPECT_EQ(t->m_aOfferList[2][0], (OfferEntry{6102, 12 + 2000, static_cast<int>(c.amount * 100)}));
        EXPECT_TRUE(t->WasExchangeOffered(4, 2, 12, 20));
        MtrExpectOffersHold(*t, "waiting");
        if (c.accept)
            t->AcceptExchange(4, 2, c.amount, 12, 20);
        else
            t->RefuseExchange(4, 2, c.amount, 12, 20);
        EXPECT_TRUE(t->m_aOfferList[2].empty());
        EXPECT_TRUE(t->m_bTradeable[20]);
        EXPECT_EQ(t.CashOf(4), Units(2000 + c.offerer));
        EXPECT_EQ(t.CashOf(2), Units(2000 + c.owner));
        EXPECT_EQ(t->m_pnOwner[12], c.accept ? 4 : 2);
        EXPECT_EQ(t->m_pnOwner[20], c.accept ? 2 : 4);
        EXPECT_TRUE(t->m_bMortgaged[20]) << "the mortgage goes with the square";
        EXPECT_EQ(t.Total(), total);
        ExpectBoardHolds(*t);
        MtrExpectOffersHold(*t, "answered");
    }
}

TEST(MonopolyTrade, AcceptingClosesTheOtherOffersForTheSquareOnceWithTheirMessages) {
    MtrOnline t;
    CMonopoly& g = *t;
    g.BuySquare(12, 1, false);
    g.BuySquare(20, 2, false);
    const Money total = t.Total();
    g.m_SeatOnTurn = 4;
    g.OfferToBuy(4, 1, 320, 12);
    g.m_SeatOnTurn = 3;
    g.OfferToBuy(3, 1, 300, 12);
    g.m_SeatOnTurn = 2;
    g.OfferExchange(2, 1, -25.5, 12, 20);
    EXPECT_EQ(g.m_Prompt, (Prompt{5102, 412, 32000})) << "the first offer is shown, the others queued";
    EXPECT_EQ(g.PromptQueueLen(), 2);
    // Not answerable until seat 1's own turn.
    EXPECT_FALSE(g.AnswerPrompt(1));
    g.m_SeatOnTurn = 1;
    t.host.sent.clear();
    ASSERT_TRUE(g.AnswerPrompt(1));
    EXPECT_EQ(g.m_fMoney[1], Units(2320));
    EXPECT_EQ(g.m_fMoney[3], Units(2000));
    EXPECT_EQ(g.m_fMoney[4], Units(1680));
    EXPECT_EQ(g.m_pnOwner[12], 4);
    EXPECT_TRUE(g.m_bTradeable[20]);
    EXPECT_TRUE(g.m_aOfferList[1].empty());
    EXPECT_TRUE(g.m_Prompt.Empty());
    EXPECT_EQ(g.PromptQueueLen(), 0);
    const std::vector<std::string> want{
        "$|h|1|1|4|320.00|12|0",
        "$|h|2|1|3|300.00|12|0",
        "$|h|5|1|2|-25.50|12|20",
    };
    EXPECT_EQ(t.host.sent, want);
    EXPECT_EQ(t.Total(), total);
    ExpectBoardHolds(g);
}

TEST(MonopolyTrade, EveryActionSendsItsMessageFromTheActingSeatOnly) {
    MtrOnline t;
    CMonopoly& g = *t;
    g.BuySquare(12, 3, false);
    g.BuySquare(20, 2, false);
    g.BuySquare(16, 3, false);
    g.OfferToBuy(2, 3, 250, 12);
    g.OfferExchange(2, 3, -75, 16, 20);
    g.OfferToBuy(1, 2, 199.99, 20);
    g.RefuseBuyOffer(2, 3, 250, 12);
    g.AcceptExchange(2, 3, -75, 16, 20);
    g.OfferExchange(3, 2, 10, 16, 20);
    g.RefuseExchange(3, 2, 10, 16, 20);
    const std::vector<std::string> want{
        "$|h|0|2|3|250.00|12|0",  "$|h|3|2|3|-75.00|16|20", "$|h|0|1|2|199.99|20|0", "$|h|2|3|2|250.00|12|0",
        "$|h|4|3|2|-75.00|16|20", "$|h|3|3|2|10.00|16|20",  "$|h|5|2|3|10.00|16|20",
    };
    EXPECT_EQ(t.host.sent, want);
    // A person's seat acts on its own client, and a watcher sends nothing.
    MtrOnline p;
    p->SetSeatPerson(3, true);
    p->BuySquare(12, 2, false);
    p->OfferToBuy(3, 2, 250, 12);
    p->AcceptBuyOffer(3, 2, 250, 12);
    EXPECT_EQ(p.host.sent, (std::vector<std::string>{"$|h|1|2|3|250.00|12|0"}));
    MtrOnline w(true);
    w->BuySquare(12, 2, false);
    w->OfferToBuy(1, 2, 250, 12);
    w->AcceptBuyOffer(1, 2, 250, 12);
    EXPECT_TRUE(w.host.sent.empty());
    EXPECT_EQ(w->m_pnOwner[12], 1);
    EXPECT_TRUE(w->m_Prompt.Empty()) << "a watcher gets no prompts";
}

TEST(MonopolyTrade, AnAmountIsTheCentsItsTextCarriesOnEveryClient) {
    // A mortgaged square of price 200: the least offer is 0.4 x 200, which float arithmetic gives as
    // 79.99999. The maker and the other clients both keep 8000 cents, and an answer in the message's
    // "80.00" finds the offer on both.
    MtrOnline maker;
    MonopolyTable other(2);
    for (CMonopoly* g : {maker.game.get(), other.game.get()}) {
        g->BuySquare(10, 2, false);
        g->MortgageSquare(2, 10);
    }
    maker.host.sent.clear();
    EXPECT_EQ(maker->LeastBuyOffer(10), Units(80));
    const float least = (0.9f - 0.5f) * 200.0f;
    ASSERT_LT(least, 80.0f);
    maker->OfferToBuy(1, 2, least, 10);
    ASSERT_EQ(maker.host.sent, (std::vector<std::string>{"$|h|0|1|2|80.00|10|0"}));
    other->OfferToBuy(1, 2, std::atof("80.00"), 10);
    EXPECT_EQ(maker->m_aOfferList[2], other->m_aOfferList[2]);
    EXPECT_EQ(maker->m_aOfferList[2][0].cents, 8000);
    EXPECT_EQ(maker->m_fMoney[1], other->m_fMoney[1]);
    // An answer a cent away finds nothing; the right one refunds the same on both.
    for (CMonopoly* g : {maker.game.get(), other.game.get()}) {
        g->RefuseBuyOffer(1, 2, 79.99, 10);
        EXPECT_EQ(g->OfferCount(2), 1);
        g->AcceptBuyOffer(1, 2, 80.01, 10);
        EXPECT_EQ(g->m_pnOwner[10], 2);
        g->RefuseBuyOffer(1, 2, 80, 10);
        EXPECT_EQ(g->OfferCount(2), 0);
        EXPECT_EQ(g->m_fMoney[1], Units(2000));
    }
}

TEST(MonopolyTrade, AnOfferThatCanNoLongerBeCarriedOutIsRefusedWithItsRefund) {
    // Each case changes the board after a buy offer of seat 3 (300) and an exchange of seat 4 (its
    // square 24 and 40) for seat 2's square 12; accepting either is then their refusal.
    struct Case {
        const char* what;
        void (*change)(MonopolyTable&);
    };
    const Case cases[] = {
        {"the wanted square sold to the bank", [](MonopolyTable& t) { t->SellSquareToBank(2, 12); }},
        {"the wanted square traded away",
         [](MonopolyTable& t) {
             t.Give(1, {35});
             t->OfferExchange(2, 1, 0, 35, 12);
             t->AcceptExchange(2, 1, 0, 35, 12);
         }},
        {"a building in the wanted square's group",
         [](MonopolyTable& t) {
             t.Give(2, {11});
             t->AddBuilding(2, 11);
         }},
        {"the wanted square offered in its owner's own exchange",
         [](MonopolyTable& t) {
             t.Give(1, {35});
             t->OfferExchange(2, 1, 0, 35, 12);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MonopolyTable t(2);
        t.Give(2, {12});
        t.Give(4, {24});
        const Money total = t.Total();
        t->OfferToBuy(3, 2, 300, 12);
        t->OfferExchange(4, 2, 40, 12, 24);
        c.change(t);
        const Money two = t.CashOf(2);
        const Money seat1 = t.CashOf(1);
        ASSERT_EQ(t->OfferCount(2), 2);
        t->AcceptBuyOffer(3, 2, 300, 12);
        t->AcceptExchange(4, 2, 40, 12, 24);
        EXPECT_EQ(t->OfferCount(2), 0);
        EXPECT_EQ(t.CashOf(3), Units(2000));
        EXPECT_EQ(t.CashOf(4), Units(2000));
        EXPECT_EQ(t.CashOf(2), two);
        EXPECT_EQ(t.CashOf(1), seat1);
        EXPECT_EQ(t->m_pnOwner[24], 4);
        EXPECT_NE(t->m_pnOwner[12], 3);
        EXPECT_NE(t->m_pnOwner[12], 4);
        EXPECT_TRUE(t->m_bTradeable[24]);
        EXPECT_EQ(t.Total(), total);
        ExpectBoardHolds(*t);
        MtrExpectOffersHold(*t);
    }
}

TEST(MonopolyTrade, BankruptcyGivesBackEveryOfferToAndFromTheSeat) {
    MonopolyTable t(2);
    t.Give(2, {12, 20});
    t.Give(3, {24});
    t.Give(4, {29});
    t.Give(1, {34});
    const Money total = t.Total();
    t->OfferToBuy(3, 2, 300, 12);       // to the seat
    t->OfferExchange(4, 2, 60, 20, 29); // to the seat, with money held
    t->OfferToBuy(2, 3, 500, 24);       // from the seat
    t->OfferExchange(2, 1, 70, 34, 12); // from the seat to seat 1: a prompt
    EXPECT_FALSE(t->m_Prompt.Empty());
    t.Cash(2, t.CashOf(2) - Units(9000));
    t->m_BankBook += Units(9000);
    t->DeclareBankrupt(2);
    EXPECT_EQ(t.CashOf(3), Units(2000));
    EXPECT_EQ(t.CashOf(4), Units(2000));
    EXPECT_EQ(t.CashOf(1), Units(2000));
    for (int s = 1; s <= 4; ++s)
        EXPECT_EQ(t->OfferCount(s), 0) << s;
    EXPECT_TRUE(t->m_Prompt.Empty());
    EXPECT_TRUE(t->m_bTradeable[29]);
    EXPECT_TRUE(t->m_bTradeable[12]);
    EXPECT_EQ(t.Total(), total);
    ExpectBoardHolds(*t);
    MtrExpectOffersHold(*t);
}

TEST(MonopolyTrade, ADebtorsOwnExchangesComeBackSoItCanSell) {
    // Seat 2 accepts an exchange that asks it for 2100 and goes into debt on its own turn: its own
    // exchange offering square 3 comes back, and raising money may then mortgage square 3.
    MonopolyTable t(2);
    t.Give(2, {3, 12});
    t.Give(4, {20, 30});
    const Money total = t.Total();
    t->OfferExchange(2, 4, 0, 30, 3);
    EXPECT_FALSE(t->m_bTradeable[3]);
    t->OfferExchange(4, 2, -2050, 12, 20);
    t->AcceptExchange(4, 2, -2050, 12, 20);
    EXPECT_EQ(t.CashOf(2), Units(-50));
    EXPECT_EQ(t->OfferCount(4), 0);
    EXPECT_TRUE(t->m_bTradeable[3]);
    t->ComputerRaiseMoney(2);
    EXPECT_TRUE(t->m_bMortgaged[3]) << "square 3 covers the debt";
    EXPECT_EQ(t.Total(), total);
    ExpectBoardHolds(*t);
    // The money rules leave a square offered in a pending exchange alone.
    MonopolyTable u(2);
    u.Give(2, {3, 5});
    u.Give(4, {30});
    u->OfferExchange(2, 4, 0, 30, 3);
    u.Cash(2, Units(-10));
    u->ComputerRaiseMoney(2);
    EXPECT_FALSE(u->m_bMortgaged[3]);
    EXPECT_TRUE(u->m_bMortgaged[5]);
}

TEST(MonopolyTrade, RememberedExchangesLastThreeToFiveOfTheOfferersTurns) {
    MonopolyTable t(2);
    t.Give(2, {12});
    t.Give(4, {20});
    t->OfferExchange(4, 2, 0, 12, 20);
    ASSERT_EQ(t->m_aOfferMemory.size(), 1u);
    const int life = t->m_aOfferMemory[0].life;
    EXPECT_GE(life, 3);
    EXPECT_LE(life, 5);
    t->RefuseExchange(4, 2, 0, 12, 20);
    EXPECT_TRUE(t->WasExchangeOffered(4, 2, 12, 20)) << "remembered after its answer";
    EXPECT_FALSE(t->WasExchangeOffered(4, 3, 12, 20));
    for (int turn = 1; turn < life; ++turn) {
        t->AgeOfferMemory(2);
        t->AgeOfferMemory(4);
        EXPECT_TRUE(t->WasExchangeOffered(4, 2, 12, 20)) << turn;
    }
    t->AgeOfferMemory(4);
    EXPECT_FALSE(t->WasExchangeOffered(4, 2, 12, 20));
    EXPECT_TRUE(t->m_aOfferMemory.empty());
}

std::vector<double> MtrLadder(CMonopoly& g, double low, double high, double price) {
    g.BuildAmountList(low, high, price);
    std::vector<double> v;
    for (const auto& s : g.m_aOfferAmounts)
        v.push_back(s.amount);
    return v;
}

std::vector<double> MtrSteps(double from, double step, double below) {
    std::vector<double> v;
    for (double x = from; x < below; x += step)
        v.push_back(x);
    return v;
}

std::vector<double> MtrJoin(std::initializer_list<std::vector<double>> parts) {
    std::vector<double> v;
    for (const auto& p : parts)
        v.insert(v.end(), p.begin(), p.end());
    return v;
}

TEST(MonopolyTrade, TheAmountLaddersOfTheOfferSelector) {
    MonopolyTable t;
    CMonopoly& g = *t;
    EXPECT_EQ(MtrLadder(g, 90, 250, 100), MtrJoin({{90}, MtrSteps(100, 10, 250), {250}}));
    EXPECT_EQ(MtrLadder(g, 108, 250, 120), MtrJoin({{108}, MtrSteps(110, 10, 250), {250}}));
    EXPECT_EQ(MtrLadder(g, 108, 250, 125), MtrJoin({{108, 110, 120, 125}, MtrSteps(130, 10, 250), {250}}));
    EXPECT_EQ(MtrLadder(g, -35, 12, 0), (std::vector<double>{-35, -30, -20, -10, 0, 10, 12}));
    EXPECT_EQ(g.m_aOfferAmounts[3].knob, 93);
    EXPECT_EQ(g.m_aOfferAmounts[0].knob, 0);
    EXPECT_EQ(g.m_aOfferAmounts[6].knob, 175);
    EXPECT_EQ(
        MtrLadder(g, 0, 15000, 0),
        MtrJoin({{0}, MtrSteps(10, 10, 1000), MtrSteps(1020, 20, 2000), MtrSteps(2000, 40, 15000), {15000}}));
    EXPECT_EQ(MtrLadder(g, -6000, 5000, 0), MtrJoin({{-6000},
                                                     MtrSteps(-6000, 20, -2000),
                                                     MtrSteps(-2000, 20, -1000),
                                                     MtrSteps(-1000, 10, 0),
                                                     {0},
                                                     MtrSteps(0, 10, 5000),
                                                     {5000}}));
    EXPECT_EQ(MtrLadder(g, -8000, 9000, 0), MtrJoin({{-8000},
                                                     MtrSteps(-8000, 20, -2000),
                                                     MtrSteps(-2000, 20, -1000),
                                                     MtrSteps(-1000, 10, 0),
                                                     {0},
                                                     MtrSteps(10, 10, 1000),
                                                     MtrSteps(1000, 20, 2000),
                                                     MtrSteps(2000, 20, 9000),
                                                     {9000}}));
    // Less than ten apart: the two ends, with 0 between them below 0.
    EXPECT_EQ(MtrLadder(g, 95, 101, 100), (std::vector<double>{95, 101}));
    EXPECT_EQ(MtrLadder(g, -5, 3, 0), (std::vector<double>{-5, 0, 3}));
    EXPECT_EQ(MtrLadder(g, -30, 5, 0), (std::vector<double>{-30, -30, -20, -10, 0, 5}));
}

TEST(MonopolyTrade, TheSelectorOpensAtTheLeastOfferOrAtNothingAndStepsWithinItsEnds) {
    MonopolyTable t;
    t.Give(2, {10});
    t->MortgageSquare(2, 10);
    t.Cash(1, Units(300));
    t->PrepareOfferAmounts(1, 2, 10);
    EXPECT_TRUE(t->m_bAmountSelectorShown);
    EXPECT_EQ(t->m_fOfferAmount, 80.0f);
    EXPECT_EQ(t->m_nOfferSliderPos, 0);
    t->PrevOfferAmount();
    EXPECT_EQ(t->m_nOfferAmountIndex, 0);
    t->NextOfferAmount();
    EXPECT_EQ(t->m_fOfferAmount, 90.0f);
    EXPECT_EQ(t->m_nOfferSliderPos, 10 * 175 / 220);
    const int last = static_cast<int>(t->m_aOfferAmounts.size()) - 1;
    t->SelectOfferAmount(last);
    t->NextOfferAmount();
    EXPECT_EQ(t->m_nOfferAmountIndex, last);
    EXPECT_EQ(t->m_fOfferAmount, 300.0f);
    EXPECT_EQ(t->m_nOfferSliderPos, 175);
    // An exchange runs from minus the other seat's cash to the offerer's, and opens at 0.
    t.Cash(2, Units(45));
    t->PrepareOfferAmounts(1, 2, 0);
    EXPECT_EQ(t->m_aOfferAmounts.front().amount, -45);
    EXPECT_EQ(t->m_aOfferAmounts.back().amount, 300);
    EXPECT_EQ(t->m_fOfferAmount, 0.0f);
    EXPECT_EQ(t->m_aOfferAmounts[monotest::MtU(t->m_nOfferAmountIndex)].amount, 0);
    t.Cash(2, Units(-5));
    t->PrepareOfferAmounts(1, 2, 0);
    EXPECT_EQ(t->m_aOfferAmounts.front().amount, 0);
    EXPECT_EQ(t->m_nOfferAmountIndex, 0);
    // "Make" offers the selected amount and closes the selector with the prompt.
    t->PostPrompt(5002, 10, 0);
    t->PrepareOfferAmounts(1, 2, 10);
    t->NextOfferAmount();
    ASSERT_TRUE(t->AnswerPrompt(1));
    EXPECT_FALSE(t->m_bAmountSelectorShown);
    EXPECT_TRUE(t->m_Prompt.Empty());
    EXPECT_EQ(t->m_aOfferList[2], (std::vector<OfferEntry>{{5102, 110, 9000}}));
    EXPECT_EQ(t.CashOf(1), Units(210));
}

} // namespace
