// Monopoly's flow without a view: the set-up of a local and an online table, the throw, the turn
// passing, what every square does to the seat that stops on it, the luck cards, jail with the card,
// the guaranty and staying, the prompt queue, the turn step of the computer seats and the online
// turn clock, bankruptcy and the game end with the local retirement.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "MonopolyFixture.h"
#include "app/Random.h"
#include "platform/Profile.h"

namespace {
using monopoly::Money;
using monopoly::Prompt;
using monotest::Cents;
using monotest::ExpectBoardHolds;
using monotest::MonopolyHost;
using monotest::MonopolyTable;
using monotest::MtU;
using monotest::Units;

// Every free square given to seats 3 and 4 (or to `seat`), so that nothing is free.
void MfSellEverything(MonopolyTable& t, int seat = 0) {
    for (int q = 1; q <= 35; ++q)
        if (t->m_pnOwner[MtU(q)] == 0) t->BuySquare(q, seat ? seat : q % 2 ? 3 : 4, false);
}

// ---- the object and its games --------------------------------------------------------------------

TEST(MonopolySetUp, ALocalTableNamesItsSeatsAndStartsEveryoneOnStart) {
    platform::WriteProfileString(platform::kOptions, "Name[1]", "Zed");
    platform::WriteProfileString(platform::kOptions, "Name[3]", "Bea|ta");
    MonopolyHost host;
    CMonopoly g;
    g.SetView(&host);
    g.m_SoundOn = 0;
    g.StartLocalGame();
    platform::DeleteProfileValue(platform::kOptions, "Name[1]");
    platform::DeleteProfileValue(platform::kOptions, "Name[3]");
    EXPECT_EQ(g.m_Name[1], "Zed");
    EXPECT_EQ(g.m_Name[2], "Computer2");
    EXPECT_EQ(g.m_Name[3], "Beata") << "a name as the table shows it";
    EXPECT_EQ(g.m_Name[4], "Computer4");
    EXPECT_EQ(g.m_Phase, 1);
    EXPECT_TRUE(g.m_SeatOnTurn >= 1 && g.m_SeatOnTurn <= 4);
    EXPECT_EQ(g.m_nFirstSeat, g.m_SeatOnTurn);
    EXPECT_EQ(g.m_nPanelSeat, g.m_SeatOnTurn);
    for (int s = 1; s <= 4; ++s) {
        EXPECT_EQ(g.m_fMoney[MtU(s)], Units(2000));
        EXPECT_EQ(g.m_fCapital[MtU(s)], Units(2000));
        EXPECT_EQ(g.m_pnPosition[MtU(s)], 1);
        EXPECT_TRUE(g.m_bInGame[MtU(s)]);
    }
    for (int s = 2; s <= 4; ++s)
        EXPECT_TRUE(g.IsComputerSeat(s));
    EXPECT_FALSE(g.IsComputerSeat(1));
    EXPECT_TRUE(host.sent.empty()) << "a local table sends nothing";
    // The next game begins with the seat after this one's first seat.
    const int first = g.m_nFirstSeat;
    g.StartAnotherGame();
    EXPECT_EQ(g.m_SeatOnTurn, first % 4 + 1);
}

TEST(MonopolySetUp, OnlineTheHostDrawsTheFirstSeatAndTheOthersWait) {
    {
        MonopolyHost host;
        CMonopoly g;
        g.SetView(&host);
        g.StartOnline(true);
        EXPECT_EQ(g.m_Phase, 1);
        EXPECT_TRUE(g.m_SeatOnTurn >= 1 && g.m_SeatOnTurn <= 4);
        EXPECT_EQ(g.m_TurnLimit, 40);
        EXPECT_EQ(g.m_TurnCountdown, 40);
        EXPECT_EQ(host.sent, std::vector<std::string>{"$|y"});
    }
    {
        MonopolyHost host;
        CMonopoly g;
        g.SetView(&host);
        g.StartOnline(false);
        EXPECT_EQ(g.m_Phase, 0);
        EXPECT_EQ(g.m_SeatOnTurn, 0);
        EXPECT_EQ(host.sent, std::vector<std::string>{"$|y"});
    }
    MonopolyHost host;
    CMonopoly g;
    g.SetView(&host);
    g.m_Watching = true;
    g.StartOnline(false);
    EXPECT_EQ(g.m_Phase, 0);
    EXPECT_TRUE(host.sent.empty()) << "a watcher sends nothing";
}

TEST(MonopolySetUp, OfferMemoryAgesOnlyTheOfferersEntries) {
    MonopolyTable t;
    t->m_aOfferMemory = {{2, 1, 12, 3, 1}, {2, 4, 15, 3, 1}, {2, 4, 16, 3, 2}, {3, 1, 12, 20, 1}};
    t->AgeOfferMemory(2);
    ASSERT_EQ(t->m_aOfferMemory.size(), 2u);
    EXPECT_EQ(t->m_aOfferMemory[0].wanted, 16);
    EXPECT_EQ(t->m_aOfferMemory[0].life, 1);
    EXPECT_EQ(t->m_aOfferMemory[1].offerer, 3);
    // A seat taken over shows its waiting offers behind what is queued.
    t->m_aPromptQueue = {Prompt{701, 0, 0}};
    t->m_aOfferList[1] = {{5102, 312, 30000}, {6102, 1220, -500}, {5102, 417, 9000}};
    t->TakeOverSeatOffers();
    EXPECT_EQ(t->m_Prompt, (Prompt{5102, 312, 30000}));
    ASSERT_EQ(t->m_aPromptQueue.size(), 3u);
    EXPECT_EQ(t->m_aPromptQueue[1], (Prompt{6102, 1220, -500}));
    EXPECT_EQ(t->m_aOfferList[1].size(), 3u);
}

// ---- the throw and the turn ----------------------------------------------------------------------

TEST(MonopolyTurn, AThrowValueGivesBothFacesAndTheSteps) {
    MonopolyTable t;
    const std::array<std::array<int, 3>, 4> cases{{{0, 1, 1}, {35, 6, 6}, {6, 2, 1}, {17, 3, 6}}};
    for (const auto& c : cases) {
        t->ThrowDice(c[0]);
        EXPECT_EQ(t->m_nDie1, c[1]);
        EXPECT_EQ(t->m_nDie2, c[2]);
        EXPECT_EQ(t->m_nStepsToGo, c[1] + c[2]);
    }
    // One seed, one throw sequence.
    std::vector<int> a, b;
    for (auto* v : {&a, &b}) {
        rnd::Seed(77);
        for (int i = 0; i < 20; ++i) {
            t->ThrowDice(-1);
            v->push_back(t->m_nDie1 * 10 + t->m_nDie2);
        }
    }
    EXPECT_EQ(a, b);
}

TEST(MonopolyTurn, TheTurnSkipsSeatsOutOfTheGame) {
    MonopolyTable t(1);
    t->m_bInGame[2] = t->m_bInGame[4] = 0;
    t->NextPlayer();
    EXPECT_EQ(t->m_SeatOnTurn, 3);
    t->NextPlayer();
    EXPECT_EQ(t->m_SeatOnTurn, 1);
    t->m_bInGame[3] = 0;
    t->NextPlayer();
    EXPECT_EQ(t->m_SeatOnTurn, 1) << "one seat left: nothing passes";
    // Passing to a computer seat clears its done flag.
    MonopolyTable u(1);
    u->m_bComputerTurnDone = 1;
    u->NextPlayer();
    EXPECT_EQ(u->m_SeatOnTurn, 2);
    EXPECT_FALSE(u->m_bComputerTurnDone);
}

TEST(MonopolyTurn, TradeOffersWaitBehindEveryOtherPrompt) {
    MonopolyTable t;
    t->m_Prompt = Prompt{5102, 312, 100};
    t->m_aPromptQueue = {Prompt{6102, 1220, 0}, Prompt{801, 12, 3}, Prompt{5102, 417, 50}, Prompt{701, 0, 0},
                         Prompt{901, 5, 2}};
    t->MovePromptsForward();
    EXPECT_EQ(t->m_Prompt.code, 801);
    std::vector<int> codes;
    for (const Prompt& p : t->m_aPromptQueue)
        codes.push_back(p.code);
    ASSERT_EQ(codes.size(), 5u);
    EXPECT_EQ(codes[0], 701);
    EXPECT_EQ(codes[1], 901);
    for (std::size_t i = 2; i < codes.size(); ++i)
        EXPECT_TRUE(codes[i] == 5102 || codes[i] == 6102);
}

TEST(MonopolyTurn, AComputerSeatThrowsOnOneTickAndMovesOnTheNext) {
    MonopolyTable t(2);
    t->BiddingStep();
    EXPECT_TRUE(t->m_bComputerTurnDone);
    EXPECT_GE(t->m_nStepsToGo, 2) << "thrown, dice shown for a tick";
    EXPECT_EQ(t->m_pnPosition[2], 1);
    t->m_nStepsToGo = 4;
    t->BiddingStep();
    EXPECT_EQ(t->m_pnPosition[2], 5);
    EXPECT_EQ(t->m_pnOwner[5], 2);
    EXPECT_NE(t->m_SeatOnTurn, 2);
    // In debt it raises money one action a tick and throws only once the cash is back.
    MonopolyTable u(3);
    u.Give(3, {11, 29});
    u.Cash(3, Units(-300));
    u->m_bComputerTurnDone = 1;
    u->BiddingStep();
    EXPECT_TRUE(u->m_bMortgaged[11]) << "nothing covers: the first loose street";
    EXPECT_EQ(u->m_nStepsToGo, 0);
    u->BiddingStep();
    EXPECT_TRUE(u->m_bMortgaged[29]) << "this one covers";
    EXPECT_EQ(u.CashOf(3), Units(-300 + 265 + 105));
    EXPECT_GT(u->m_nStepsToGo, 0) << "the same tick throws once the debt is paid";
    // A local table waits for seat 1 without ticks.
    MonopolyTable w(1);
    EXPECT_EQ(w->StepsWithWork(), 0u);
    w->m_nJailTurns[1] = 1;
    EXPECT_NE(w->StepsWithWork(), 0u);
}

// ---- landing on a square ---------------------------------------------------------------------------

TEST(MonopolyLanding, EverySquaresEffectOnTheSeatThatStops) {
    // Seat 2 (a computer seat) steps one square onto each square; seat 4 owns nothing.
    for (int q = 1; q <= 36; ++q) {
        SCOPED_TRACE("square " + std::to_string(q));
        MonopolyTable t(2);
        rnd::Seed(static_cast<unsigned>(q));
        const int from = q == 1 ? 36 : q - 1;
        t->m_nDie1 = 3;
        t->m_nDie2 = 4;
        t.MoveFrom(2, from, 1);
        const Money cash = t.CashOf(2);
        using monopoly::SquareKind;
        switch (monopoly::KindOf(q)) {
        case SquareKind::Start:
            EXPECT_EQ(cash, Units(2100));
            break;
        case SquareKind::Street:
        case SquareKind::Station:
        case SquareKind::Utility:
            EXPECT_EQ(t->m_pnOwner[MtU(q)], 2) << "the computer buys what it can pay";
            EXPECT_EQ(cash, Units(2000) - t->m_fPrice[MtU(q)]);
            break;
        case SquareKind::NoParking:
            EXPECT_EQ(cash, Units(1900));
            break;
        case SquareKind::CapitalTax:
            EXPECT_EQ(cash, Units(1900));
            break;
        case SquareKind::CashTax:
            EXPECT_EQ(cash, Units(1800));
            break;
        case SquareKind::Parking:
            EXPECT_EQ(cash, Units(2000));
            EXPECT_EQ(t->m_nMissTurns[2], 1);
            break;
        case SquareKind::Jail:
            EXPECT_EQ(cash, Units(2000));
            EXPECT_TRUE(t->m_nJailTurns[2] >= 1 && t->m_nJailTurns[2] <= 3);
            break;
        case SquareKind::Casino:
            EXPECT_NE(cash, Units(2000));
            EXPECT_EQ(cash.cents % 1000, 0);
            EXPECT_TRUE(cash >= Units(1700) && cash <= Units(2200));
            break;
        case SquareKind::Luck:
            EXPECT_NE(t->m_nLuckCard, -1);
            break;
        }
        if (monopoly::KindOf(q) != SquareKind::Luck) {
            EXPECT_EQ(t->m_SeatOnTurn, 3) << "the turn passes";
        }
        EXPECT_EQ(t->m_nStepsToGo, 0);
        EXPECT_EQ(t.Total(), Units(8000));
        ExpectBoardHolds(*t);
    }
}

TEST(MonopolyLanding, SeatOneIsAskedToldAndChargedByPrompt) {
    struct Case {
        int square;
        int code, a, b;
        std::int64_t cash; // seat 1's cash after landing, in units
        bool turnPasses;
    };
    const Case cases[] = {
        {1, 701, 0, 0, 2100, true},       {9, 1001, 0, 10000, 1900, true}, {13, 1201, 0, 10000, 1900, true},
        {25, 1101, 0, 20000, 1800, true}, {27, 1501, 0, 0, 2000, true},    {12, 102, 12, 0, 2000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.square);
        MonopolyTable t(1);
        t.MoveFrom(1, c.square == 1 ? 35 : c.square - 1, c.square == 1 ? 2 : 1);
        EXPECT_EQ(t->m_Prompt, (Prompt{c.code, c.a, c.b}));
        EXPECT_EQ(t.CashOf(1), Units(c.cash));
        EXPECT_EQ(t->m_SeatOnTurn != 1, c.turnPasses);
    }
    // The buy question: yes buys and passes the turn, no only passes it.
    for (bool yes : {true, false}) {
        MonopolyTable t(1);
        t.MoveFrom(1, 10, 2);
        ASSERT_EQ(t->m_Prompt.code, 102);
        EXPECT_TRUE(t->AnswerPrompt(yes ? 1 : 2));
        EXPECT_EQ(t->m_pnOwner[12], yes ? 1 : 0);
        EXPECT_EQ(t.CashOf(1), Units(yes ? 1770 : 2000));
        EXPECT_EQ(t->m_SeatOnTurn, 2);
        EXPECT_TRUE(t->m_Prompt.Empty());
    }
    // Not enough money: the notice, and the turn passes at once.
    MonopolyTable t(1);
    t.Cash(1, Cents(22999));
    t.MoveFrom(1, 10, 2);
    EXPECT_EQ(t->m_Prompt, (Prompt{101, 12, 0}));
    EXPECT_EQ(t->m_SeatOnTurn, 2);
}

TEST(MonopolyLanding, RentGoesToTheOwnerUnlessMortgagedJailedOrOwn) {
    struct Case {
        int square;
        int owner;
        bool mortgaged, ownerJailed;
        std::int64_t paid; // units
        Prompt prompt;
    };
    const Case cases[] = {
        {12, 3, false, false, 20, Prompt{801, 12, 3}},
        {10, 4, false, false, 35, Prompt{801, 10, 704}}, // dice 3 + 4 times 5
        {5, 2, false, false, 25, Prompt{801, 5, 2}},
        {12, 3, true, false, 0, Prompt{}},
        {12, 3, false, true, 0, Prompt{}},
        {12, 1, false, false, 0, Prompt{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.square);
        MonopolyTable t(1);
        t.Give(c.owner, {c.square});
        if (c.mortgaged) t->MortgageSquare(c.owner, c.square);
        if (c.ownerJailed) t->m_nJailTurns[MtU(c.owner)] = 2;
        const Money ownerCash = t.CashOf(c.owner);
        t->m_nDie1 = 3;
        t->m_nDie2 = 4;
        t.MoveFrom(1, c.square - 1, 1);
        EXPECT_EQ(t.CashOf(1), (c.owner == 1 ? ownerCash : Units(2000)) - Units(c.paid));
        if (c.owner != 1) {
            EXPECT_EQ(t.CashOf(c.owner), ownerCash + Units(c.paid));
        }
        EXPECT_EQ(t->m_Prompt, c.prompt);
        EXPECT_EQ(t->m_SeatOnTurn, 2);
    }
    // A complete group with buildings: the rent level in the notice; seat 1 told of rent it gets.
    MonopolyTable t(3);
    t.Give(1, {34, 35});
    t->AddBuilding(1, 34);
    t.MoveFrom(3, 33, 1);
    EXPECT_EQ(t.CashOf(3), Units(2000 - 250));
    EXPECT_EQ(t->m_Prompt, (Prompt{901, 34, 3}));
    EXPECT_EQ(t->RentLevel(35), 1);
    EXPECT_EQ(t->RentLevel(34), 2);
}

TEST(MonopolyLanding, StartBonusOnPassingAndStoppingButNotBackwards) {
    MonopolyTable t(2);
    MfSellEverything(t);
    t.MoveFrom(2, 34, 4);
    EXPECT_EQ(t->m_pnPosition[2], 2);
    EXPECT_EQ(t.CashOf(2), Units(2100 - 9)) << "the bonus, then the rent of square 2";
    MonopolyTable u(2);
    u.MoveFrom(2, 36, -17);
    EXPECT_EQ(u->m_pnPosition[2], 19);
    EXPECT_EQ(u.CashOf(2), Units(2000));
}

TEST(MonopolyLanding, CasinoOutcomesAndTheirDraw) {
    MonopolyTable t(1);
    t->PlayCasino(1, 20);
    EXPECT_EQ(t.CashOf(1), Units(2200));
    EXPECT_EQ(t->m_Prompt, (Prompt{1301, 0, 20000}));
    t->PlayCasino(1, -30);
    EXPECT_EQ(t.CashOf(1), Units(1900));
    EXPECT_EQ(t->m_aPromptQueue.back(), (Prompt{1401, 0, 30000}));
    std::map<int, int> seen;
    rnd::Seed(5);
    for (int i = 0; i < 30000; ++i) {
        t.Cash(2, Units(2000));
        const Money before = t.CashOf(2);
        t->PlayCasino(2, -100);
        ++seen[static_cast<int>((t.CashOf(2) - before).cents / 1000)];
    }
    EXPECT_EQ(seen.count(0), 0u);
    EXPECT_EQ(seen.begin()->first, -30);
    EXPECT_EQ(seen.rbegin()->first, 20);
    EXPECT_GT(seen[1], seen[2] * 3 / 2) << "+1 comes twice as often";
}

// ---- jail ------------------------------------------------------------------------------------------

TEST(MonopolyJail, SeatOneServesPaysOrUsesItsCard) {
    MonopolyTable t(1);
    rnd::Seed(3);
    t->GoToJail(1);
    const int turns = t->m_nJailTurns[1];
    EXPECT_TRUE(turns >= 1 && turns <= 3);
    EXPECT_EQ(t->m_Prompt, (Prompt{1601, 0, turns}));
    // 3 turns with 250: the guaranty of 300 cannot be paid, the turn is served.
    t->m_Prompt = Prompt{};
    t->m_nJailTurns[1] = 3;
    t.Cash(1, Units(250));
    t->JailAndMissStep();
    EXPECT_EQ(t->m_Prompt.code, 1701);
    EXPECT_EQ(t->m_nJailTurns[1], 2);
    EXPECT_EQ(t->m_SeatOnTurn, 2);
    // Two turns later: 200 can be paid; yes pays and keeps the turn to throw.
    t->m_Prompt = Prompt{};
    t->m_SeatOnTurn = 1;
    t->JailAndMissStep();
    ASSERT_EQ(t->m_Prompt.code, 1702);
    t->AnswerPrompt(1);
    EXPECT_EQ(t.CashOf(1), Units(50));
    EXPECT_EQ(t->m_nJailTurns[1], 0);
    EXPECT_EQ(t->m_SeatOnTurn, 1);
    EXPECT_TRUE(t->LocalThrow());
    // No to the guaranty: a turn served.
    MonopolyTable u(1);
    u->m_nJailTurns[1] = 2;
    u->JailAndMissStep();
    ASSERT_EQ(u->m_Prompt.code, 1702);
    u->AnswerPrompt(2);
    EXPECT_EQ(u->m_nJailTurns[1], 1);
    EXPECT_EQ(u.CashOf(1), Units(2000));
    EXPECT_EQ(u->m_SeatOnTurn, 2);
    // The card is offered first; no to it brings the guaranty question.
    MonopolyTable v(1);
    v->m_nJailTurns[1] = 2;
    v->m_nJailCardHolder = 1;
    v->JailAndMissStep();
    ASSERT_EQ(v->m_Prompt.code, 1802);
    v->AnswerPrompt(2);
    v->JailAndMissStep();
    EXPECT_EQ(v->m_Prompt.code, 1702);
    MonopolyTable w(1);
    w->m_nJailTurns[1] = 2;
    w->m_nJailCardHolder = 1;
    w->JailAndMissStep();
    w->AnswerPrompt(1);
    EXPECT_EQ(w->m_nJailTurns[1], 0);
    EXPECT_EQ(w->m_nJailCardHolder, 0);
    EXPECT_EQ(w.CashOf(1), Units(2000));
    EXPECT_EQ(w->m_SeatOnTurn, 1);
}

TEST(MonopolyJail, TheComputerDecidesByFreeSquaresRankAndCash) {
    struct Case {
        int turns;
        int cash;
        bool allSold;
        bool richest;
        bool pays;
    };
    const Case cases[] = {
        {1, 400, false, false, true},                              // many free squares, 100 + 200 < 400
        {1, 300, false, false, true},                              // 100 + 100 < 300 with more than 4 free
        {3, 301, false, false, true},                              // more than 7 free: 300 < 301
        {3, 300, false, false, false}, {2, 600, true, true, true}, // the richest, 600 > 200 + 300
        {2, 500, true, true, false},   {2, 600, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.turns << " " << c.cash);
        MonopolyTable t(2);
        if (c.allSold) MfSellEverything(t, c.richest ? 2 : 3);
        for (int s = 1; s <= 4; ++s)
            t.Cash(s, Units(c.richest ? 0 : 9000));
        t.Cash(2, Units(c.cash));
        t->m_nJailTurns[2] = c.turns;
        t->JailAndMissStep();
        EXPECT_EQ(t->m_nJailTurns[2], c.pays ? 0 : c.turns - 1);
        EXPECT_EQ(t.CashOf(2), Units(c.pays ? c.cash - 100 * c.turns : c.cash));
        EXPECT_EQ(t->m_SeatOnTurn, c.pays ? 2 : 3);
    }
    // The card: used with three or more free squares.
    MonopolyTable t(2);
    t->m_nJailTurns[2] = 1;
    t->m_nJailCardHolder = 2;
    t->JailAndMissStep();
    EXPECT_EQ(t->m_nJailTurns[2], 0);
    EXPECT_EQ(t->m_nJailCardHolder, 0);
    EXPECT_EQ(t.CashOf(2), Units(2000));
}

TEST(MonopolyJail, AParkedSeatMissesOneTurn) {
    MonopolyTable t(2);
    t->m_nMissTurns[2] = 1;
    t->m_bComputerTurnDone = 1;
    t->BiddingStep();
    EXPECT_EQ(t->m_nMissTurns[2], 0);
    EXPECT_EQ(t->m_SeatOnTurn, 3);
    EXPECT_EQ(t->m_pnPosition[2], 1) << "no throw";
}

// ---- luck cards ------------------------------------------------------------------------------------

TEST(MonopolyLuck, EachCardsEffectOnTheSeatAndTheOthers) {
    struct Case {
        int card;
        std::int64_t cents1; // seat 1 afterwards
        std::int64_t cents2; // seat 2 afterwards
        int code;
        int b;
    };
    const Case cases[] = {
        {2, 190000, 200000, 10201, 0},     {3, 180000, 200000, 10301, 0},
        {4, 104940, 206172, 10401, 18516}, // 1234.56: 61.72 to each of three
        {5, 206000, 200000, 10501, 6000},  {6, 207000, 200000, 10601, 0},
        {7, 210000, 200000, 10701, 0},     {8, 220000, 200000, 10801, 0},
        {9, 215000, 195000, 10901, 15000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        MonopolyTable t(1);
        t->m_pnPosition[1] = 7;
        if (c.card == 4) t.Cash(1, Cents(123456));
        t->ApplyLuckCard(1, c.card);
        EXPECT_EQ(t.CashOf(1), Cents(c.cents1));
        EXPECT_EQ(t.CashOf(2), Cents(c.cents2));
        EXPECT_EQ(t->m_Prompt, (Prompt{c.code, 0, c.b}));
        EXPECT_EQ(t->m_SeatOnTurn, 2) << "the turn ends";
        EXPECT_EQ(t.Total(), Units(8000) + (c.card == 4 ? Cents(123456 - 200000) : Cents(0)));
    }
    // Reconstruction: 20 a shop, 90 a supermarket.
    MonopolyTable r(2);
    r.Give(2, {2, 3, 4, 29, 30, 31});
    r->m_pnBuildings[2] = r->m_pnBuildings[3] = 3;
    r->m_pnBuildings[30] = 5;
    r.Cash(2, Units(1000));
    r->ApplyLuckCard(2, 1);
    EXPECT_EQ(r.CashOf(2), Units(1000 - 210));
    // Others' cards told to seat 1; the birthday with a seat out brings 100.
    MonopolyTable o(3);
    o->m_bInGame[4] = 0;
    o->ApplyLuckCard(3, 9);
    EXPECT_EQ(o.CashOf(3), Units(2100));
    EXPECT_EQ(o->m_Prompt, (Prompt{11601, 3, 0}));
    o->m_Prompt = Prompt{};
    o->m_SeatOnTurn = 2;
    o->ApplyLuckCard(2, 4);
    EXPECT_EQ(o->m_Prompt, (Prompt{11501, 2, 9750})) << "5 % of 1950";
    // Nothing to share from no cash.
    MonopolyTable z(2);
    z.Cash(2, Units(-10));
    z->ApplyLuckCard(2, 4);
    EXPECT_EQ(z.CashOf(1), Units(2000));
}

TEST(MonopolyLuck, TheMovingCardsLandAsAnyMoveDoes) {
    struct Case {
        int card, from, to;
        std::int64_t bonus;
    };
    const Case cases[] = {
        {10, 7, 17, 100}, {10, 36, 17, 100}, {11, 7, 23, 0}, {11, 36, 23, 100},
        {12, 7, 1, 100},  {12, 36, 1, 100},  {13, 7, 19, 0}, {13, 36, 19, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.card << " from " << c.from);
        MonopolyTable t(1);
        t->m_pnPosition[1] = c.from;
        t->ApplyLuckCard(1, c.card);
        EXPECT_EQ(t->m_pnPosition[1], c.to);
        EXPECT_EQ(t->m_Prompt.code, 10001 + 100 * c.card);
        const Money expected = Units(2000 + c.bonus);
        if (c.to == 1 || c.to == 19) {
            EXPECT_EQ(t.CashOf(1), expected);
            EXPECT_EQ(t->m_SeatOnTurn, 2);
        } else {
            EXPECT_EQ(t.CashOf(1), expected) << "on a free square the buy question waits";
            EXPECT_EQ(t->m_aPromptQueue.back().code, 102);
        }
    }
}

TEST(MonopolyLuck, TheReleaseCardAndTheChoiceCard) {
    MonopolyTable t(1);
    t->ApplyLuckCard(1, 14);
    EXPECT_EQ(t->m_nJailCardHolder, 1);
    EXPECT_EQ(t->m_Prompt.code, 11401);
    rnd::Seed(11);
    std::set<int> drawn;
    for (int i = 0; i < 400; ++i) {
        t->m_nLuckCard = -1;
        t->m_pnPosition[3] = 7;
        t->m_SeatOnTurn = 3;
        t.Cash(3, Units(5000));
        t->DrawLuckCard(3);
        drawn.insert(t->m_nLuckCard);
    }
    EXPECT_EQ(drawn.count(14), 0u) << "the held card is not in the draw";
    EXPECT_EQ(drawn.count(15), 1u) << "card 0 drawn, and paid by the rich computer";
    // Card 0 for seat 1: pay 30 and the turn ends, or take another card (never card 0 again).
    MonopolyTable p(1);
    p->ApplyLuckCard(1, 0);
    ASSERT_EQ(p->m_Prompt.code, 10002);
    p->AnswerPrompt(1);
    EXPECT_EQ(p.CashOf(1), Units(1970));
    EXPECT_EQ(p->m_SeatOnTurn, 2);
    EXPECT_EQ(p->m_nLuckCard, 15) << "the next draw may give card 0 again";
    rnd::Seed(2);
    for (int i = 0; i < 60; ++i) {
        MonopolyTable d(1);
        d->m_pnPosition[1] = 7;
        d->ApplyLuckCard(1, 0);
        d->AnswerPrompt(2);
        EXPECT_TRUE(d->m_nLuckCard >= 1 && d->m_nLuckCard <= 14);
    }
    // A computer seat pays when it is rich, else draws again.
    MonopolyTable c(2);
    c.Cash(2, Units(801));
    c->ApplyLuckCard(2, 0);
    EXPECT_EQ(c.CashOf(2), Units(771));
    EXPECT_EQ(c->m_SeatOnTurn, 3);
    MonopolyTable d(2);
    d.Cash(2, Units(800));
    d->m_pnPosition[2] = 7;
    d->ApplyLuckCard(2, 0);
    EXPECT_NE(d->m_nLuckCard, 0);
}

// ---- the online turn clock ---------------------------------------------------------------------------

TEST(MonopolyClock, AnAbsentPlayersPromptsAreAnsweredAndThirdTimeOutLeaves) {
    MonopolyHost host;
    CMonopoly g;
    g.SetView(&host);
    g.m_SoundOn = 0;
    g.StartOnline(false);
    g.m_Phase = 1;
    g.m_SeatOnTurn = 1;
    g.m_pnPosition[1] = 10;
    g.ThrowDice(1); // 1 + 2: to square 12
    g.m_pnPosition[1] = 9;
    g.MovePawn(1, 3);
    ASSERT_EQ(g.m_Prompt.code, 102);
    g.m_TurnCountdown = 1;
    g.TurnClockTick();
    EXPECT_TRUE(g.m_Prompt.Empty()) << "no to the buy question";
    EXPECT_EQ(g.m_pnOwner[12], 0);
    EXPECT_EQ(g.m_TurnCountdown, 40 + 4);
    EXPECT_EQ(host.sent.back(), "$|d|10|1|0");
    // Seat 1 again, no prompt: two automatic throws, the third time-out leaves the table.
    rnd::Seed(9);
    for (int i = 1; i <= 3; ++i) {
        g.m_SeatOnTurn = 1;
        g.m_nJailTurns[1] = g.m_nMissTurns[1] = 0;
        g.m_fMoney[1] = Units(2000);
        g.m_Prompt = Prompt{};
        g.m_aPromptQueue.clear();
        g.m_nStepsToGo = 0;
        g.m_TurnCountdown = 0;
        host.sent.clear();
        g.BiddingStep();
        if (i < 3) {
            ASSERT_FALSE(host.sent.empty());
            EXPECT_EQ(host.sent[0].rfind("$|d|8|1|", 0), 0u) << host.sent[0];
            EXPECT_EQ(host.timeoutLeaves, 0);
        }
    }
    EXPECT_EQ(host.timeoutLeaves, 1);
    EXPECT_EQ(std::count(host.sent.begin(), host.sent.end(), "L"), 0) << "L went once, at the first throw";
}

// ---- bankruptcy and the game end ---------------------------------------------------------------------

TEST(MonopolyBankruptcy, AComputerSeatGoesOutAndItsSquaresGoBack) {
    MonopolyTable t(3);
    t.Give(3, {6, 8, 5});
    t->AddBuilding(3, 6);
    t->MortgageSquare(3, 5);
    t.Cash(3, Units(-5000));
    t->m_bComputerTurnDone = 1;
    t->BiddingStep();
    EXPECT_FALSE(t->m_bInGame[3]);
    EXPECT_EQ(t->m_pnPosition[3], -1);
    for (int q : {5, 6, 8}) {
        EXPECT_EQ(t->m_pnOwner[MtU(q)], 0);
        EXPECT_EQ(t->m_pnBuildings[MtU(q)], 0);
        EXPECT_FALSE(t->m_bMortgaged[MtU(q)]);
    }
    EXPECT_EQ(t.boxes, std::vector<std::string>{"OK:Computer3 had bankrupt"});
    EXPECT_EQ(t->m_SeatOnTurn, 4);
    EXPECT_TRUE(t->m_bTurnStepsEnabled);
    ExpectBoardHolds(*t);
    // The last computer out: seat 1 wins and is asked for another game.
    t->m_bInGame[2] = 0;
    t->m_pnPosition[2] = -1;
    t.boxes.clear();
    t.Cash(4, Units(-1));
    t->DeclareBankrupt(4);
    EXPECT_EQ(t.boxes, (std::vector<std::string>{"OK:Computer4 had bankrupt", "OK:You win",
                                                 "YESNO:Do you want to start another game?"}));
    EXPECT_EQ(t->m_Phase, 1) << "a yes: the next game";
    for (int s = 1; s <= 4; ++s)
        EXPECT_TRUE(t->m_bInGame[MtU(s)]);
}

TEST(MonopolyBankruptcy, ALocalNoRetiresTheGameAndTheCallersReturnAtOnce) {
    MonopolyTable t(4);
    t.answerYes = false;
    t.Cash(1, Units(-10));
    t->NextPlayer();
    EXPECT_TRUE(t->m_bRetired);
    EXPECT_EQ(t.host.selections, 1) << "the kit's retirement";
    EXPECT_EQ(t.boxes,
              std::vector<std::string>{"YESNO:You had bankrupt. Do you want to start another game?"});
    EXPECT_FALSE(t->m_bInGame[1]);
    const int onTurn = t->m_SeatOnTurn;
    t->NextPlayer();
    t->DeclareBankrupt(2);
    t->BiddingStep();
    EXPECT_EQ(t->m_SeatOnTurn, onTurn);
    EXPECT_TRUE(t->m_bInGame[2]);
    EXPECT_EQ(t.host.selections, 1);
    EXPECT_EQ(t.boxes.size(), 1u);
    EXPECT_EQ(t->StepsWithWork(), 0u);
    // A yes ends the step: the new game's first seat keeps its turn.
    MonopolyTable y(4);
    y.Cash(1, Units(-10));
    y->NextPlayer();
    EXPECT_FALSE(y->m_bRetired);
    EXPECT_EQ(y->m_SeatOnTurn, y->m_nFirstSeat);
    EXPECT_TRUE(y->m_bInGame[1]);
    EXPECT_EQ(y.CashOf(1), Units(2000));
    EXPECT_TRUE(y->m_bTurnStepsEnabled);
}

TEST(MonopolyBankruptcy, OffersToAndFromTheSeatAreRefundedAndFreed) {
    MonopolyTable t(2);
    t.Give(2, {12});
    t.Give(4, {20});
    t.Give(1, {24});
    // Seat 3 offers 300 for square 12 (held by the bank), seat 4 offers square 20 and 50 for it.
    t.Cash(3, Units(1700));
    t.Cash(4, t.CashOf(4) - Units(50));
    t->m_aOfferList[2] = {{5102, 312, 30000}, {6102, 12 + 2000, 5000}};
    t->m_bTradeable[20] = 0;
    // Seat 2 itself offers 100 for seat 1's square 24.
    t.Cash(2, Units(-5000));
    t->m_aOfferList[1] = {{5102, 224, 10000}};
    t->m_Prompt = Prompt{5102, 224, 10000};
    const Money seat4 = t.CashOf(4);
    t->DeclareBankrupt(2);
    EXPECT_EQ(t.CashOf(3), Units(2000));
    EXPECT_EQ(t.CashOf(4), seat4 + Units(50));
    EXPECT_TRUE(t->m_bTradeable[20]);
    EXPECT_TRUE(t->m_aOfferList[2].empty());
    EXPECT_TRUE(t->m_aOfferList[1].empty());
    EXPECT_TRUE(t->m_Prompt.Empty()) << "the offer's prompt is gone with it";
    EXPECT_EQ(t->m_pnOwner[12], 0);
    ExpectBoardHolds(*t);
}

TEST(MonopolyBankruptcy, ASeatInDebtTakesBackItsExchangesWhenItsTurnComes) {
    MonopolyTable t(1);
    t.Give(2, {3});
    t.Give(4, {20});
    t->m_aOfferList[4] = {{6102, 20 + 300, 5000}, {5102, 320, 1000}};
    t->m_bTradeable[3] = 0;
    t.Cash(2, Units(-100));
    t->NextPlayer();
    EXPECT_EQ(t->m_SeatOnTurn, 2);
    EXPECT_EQ(t.CashOf(2), Units(-50));
    EXPECT_TRUE(t->m_bTradeable[3]) << "free to be sold for the debt";
    ASSERT_EQ(t->m_aOfferList[4].size(), 1u) << "only its own exchange";
    EXPECT_EQ(t->m_aOfferList[4][0].kind, 5102);
    // Without a debt the offer stays.
    MonopolyTable u(1);
    u.Give(2, {3});
    u.Give(4, {20});
    u->m_aOfferList[4] = {{6102, 20 + 300, 5000}};
    u->m_bTradeable[3] = 0;
    u->NextPlayer();
    EXPECT_EQ(u->m_aOfferList[4].size(), 1u);
    EXPECT_FALSE(u->m_bTradeable[3]);
}

TEST(MonopolyBankruptcy, RichestSeatFinishingPlaceAndTheRecord) {
    MonopolyTable t;
    t->m_fCapital = {Units(0), Units(500), Units(900), Units(900), Units(-10)};
    EXPECT_EQ(t->GetRichestSeat(), 2);
    EXPECT_EQ(t->GetFinishingPlace(1), 3);
    t->m_bInGame[3] = 0;
    EXPECT_EQ(t->GetRichestSeat(), 2);
    t->m_Name = {"", "Player1", "Computer2", "Player3", "Computer4"};
    const std::string line = t->StatisticsLine(0, true);
    EXPECT_NE(line.find("Player1, Computer2, Player3, Computer4 w;"), std::string::npos) << line;
}

} // namespace
