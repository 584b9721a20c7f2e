// Sergeant Major rules without a view: quotas and the dealer's rotation, the follow-suit rule, the
// trick winner and trump coding, the card pictures, the draws between deals (single draws, the
// computer's plans, their order, the notice), the talon exchange's keep values and the end rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "app/Random.h"
#include "dialogs/BlatoGetCards.h"
#include "games/blato/Blato.h"
#include "platform/testkit/TestKit.h"
#include "res/Resources.h"

namespace {

class BlatoRules : public ::testing::Test {
protected:
    void SetUp() override {
        res::RegisterAll();
        testkit::Script().Clear();
        g.m_Local = true;
        g.m_RunDialog = [](CDialog&) { return IDOK; };
        g.m_RunBox = [](const std::string&, bool) { return IDOK; };
        for (int i = 0; i <= 52; ++i) g.m_Hand[i] = 0;
    }
    // Puts the cards into the seat's slots from its first one, sorted.
    void Hand(int seat, std::vector<int> cards) {
        std::sort(cards.begin(), cards.end());
        for (int i = 0; i < 16; ++i)
            g.m_Hand[(seat - 1) * 16 + 1 + i] = i < static_cast<int>(cards.size()) ? cards[i] : 0;
    }
    std::vector<int> Cards(int seat) const {
        std::vector<int> out;
        for (int s = (seat - 1) * 16 + 1; s <= seat * 16; ++s)
            if (g.m_Hand[s] > 0) out.push_back(g.m_Hand[s]);
        std::sort(out.begin(), out.end());
        return out;
    }
    CBlato g;
};

TEST_F(BlatoRules, QuotasFollowTheDealerAndTheDealRotates) {
    const int expected[4][4] = {{}, {0, 8, 3, 5}, {0, 5, 8, 3}, {0, 3, 5, 8}};
    for (int d = 1; d <= 3; ++d)
        for (int s = 1; s <= 3; ++s) EXPECT_EQ(blato::Quota(d, s), expected[d][s]) << d << s;
    rnd::Seed(3);
    g.StartLocalGame();
    for (int d : {3, 1, 2}) {
        g.m_Dealer = d;
        g.m_Balance = {0, 2, -1, -1};
        g.NewDeal(false);
        EXPECT_EQ(g.m_Dealer, d % 3 + 1);
        EXPECT_EQ(g.m_PrevBalance, (std::array<int, 4>{0, 2, -1, -1}));
        for (int s = 1; s <= 3; ++s) EXPECT_EQ(g.m_Balance[s], -g.m_Quota[s]);
        std::set<int> pack(g.m_Hand.begin() + 1, g.m_Hand.end());
        EXPECT_EQ(pack.size(), 52u);
        for (int c : pack) EXPECT_TRUE(blato::IsPlainCard(c)) << c;
    }
    // A redeal keeps the dealer, the deal number and the balances of the deal before.
    const int dealer = g.m_Dealer, number = g.m_DealNumber;
    const auto prev = g.m_PrevBalance;
    g.NewDeal(true);
    EXPECT_EQ(g.m_Dealer, dealer);
    EXPECT_EQ(g.m_DealNumber, number);
    EXPECT_EQ(g.m_PrevBalance, prev);
}

TEST_F(BlatoRules, ANewGameStartsLevelWithNoAnnouncement) {
    rnd::Seed(4);
    g.StartLocalGame();
    EXPECT_EQ(g.m_PrevBalance, (std::array<int, 4>{}));
    EXPECT_EQ(g.m_Announcement, -1);
    g.m_Balance = {0, 5, -2, -3};
    g.m_Announcement = 0;
    g.ResetGame();
    EXPECT_EQ(g.m_PrevBalance, (std::array<int, 4>{}));
    EXPECT_EQ(g.m_DealNumber, 1);
    EXPECT_EQ(g.m_Announcement, -1);
}

TEST_F(BlatoRules, DealOrderStartsWithTheDealer) {
    g.m_Dealer = 2;
    const auto order = g.DealOrder();
    EXPECT_EQ((std::vector<int>(order.begin(), order.begin() + 3)), (std::vector<int>{17, 33, 1}));
    EXPECT_EQ((std::vector<int>(order.end() - 4, order.end())), (std::vector<int>{49, 50, 51, 52}));
    g.m_Dealer = 3;
    EXPECT_EQ(g.DealOrder()[0], 33);
}

TEST_F(BlatoRules, SeatOneMustFollowTheLedSuitTrumpsIncluded) {
    g.m_Phase = 5;
    g.m_SeatOnTurn = 1;
    g.m_Contract = 4;
    Hand(1, {102, 305, 312, 1003});
    struct Case {
        int leader, led;
        std::vector<bool> legal; // slots 1..4: 102 305 312 1003
    };
    const Case cases[] = {
        {1, 0, {true, true, true, true}},      // leading: anything
        {3, 309, {false, true, true, false}},  // hearts led: hearts only
        {2, 410, {true, true, true, true}},    // a void suit: any card, no trump needed
        {3, 1012, {false, false, false, true}} // a trump led: a trump
    };
    for (const Case& c : cases) {
        g.m_TrickLeader = c.leader;
        g.m_LedCard = c.led;
        for (int slot = 1; slot <= 4; ++slot)
            EXPECT_EQ(g.IsValidCard(slot), c.legal[slot - 1]) << c.led << " slot " << slot;
    }
    g.m_Moving = true;
    EXPECT_FALSE(g.IsValidCard(1));
}

TEST_F(BlatoRules, TheHandShowsOverTheLegalCardsOnly) {
    g.InitGame();
    g.m_Phase = 5;
    g.m_SeatOnTurn = 1;
    g.m_TrickLeader = 3;
    g.m_TricksPlayed = 13;
    g.m_LedCard = 309;
    Hand(1, {102, 305, 312});
    using HC = CGameHost::HoverCursor;
    const auto at = [&](int slot, int dx) { return g.m_HomePos[slot] + CPoint(dx, 5); };
    EXPECT_EQ(g.HoverAt(at(1, 1)), HC::None);
    EXPECT_EQ(g.HoverAt(at(2, 1)), HC::Hand);
    EXPECT_EQ(g.HoverAt(at(3, 50)), HC::Hand); // the last card on its whole face
    g.m_SeatOnTurn = 2;
    EXPECT_EQ(g.HoverAt(at(2, 1)), HC::None);
}

TEST_F(BlatoRules, AReceivedCardThatBreaksTheRuleIsReportedAndPlayed) {
    std::vector<std::string> log;
    g.m_Log = [&](const std::string& l) { log.push_back(l); };
    g.m_Online = true;
    g.m_Local = false;
    g.m_Phase = 5;
    g.m_Contract = 5;
    Hand(2, {305, 402});
    g.m_TrickLeader = 1;
    g.m_SeatOnTurn = 2;
    g.m_LedCard = g.m_TableCard[1] = 310;
    g.PlayReceivedCard(402, 2);
    EXPECT_EQ(g.m_TableCard[2], 402);
    EXPECT_EQ(g.m_SeatOnTurn, 3);
    EXPECT_TRUE(std::any_of(log.begin(), log.end(),
                            [](const std::string& l) { return l.find("NotAviablePuskaneNaKarta") != std::string::npos; }));
    // A card the seat does not hold is not played.
    g.m_SeatOnTurn = 3;
    Hand(3, {210});
    g.PlayReceivedCard(999, 3);
    EXPECT_EQ(g.m_TableCard[3], 0);
}

TEST_F(BlatoRules, TheTrickGoesToTheHighestTrumpOrTheHighestOfTheLedSuit) {
    g.m_Contract = 5;
    g.m_LedCard = 303;
    g.m_TableCard = {0, 303, 114, 313};
    EXPECT_EQ(g.TrickWinner(), 3);
    g.m_Contract = 1;
    EXPECT_EQ(g.ToTrumpCode(114), 1014);
    g.m_TableCard = {0, 303, 1014, 313};
    EXPECT_EQ(g.TrickWinner(), 2);
    EXPECT_EQ(g.m_TricksPlayed, 2);
    g.m_Contract = 2;
    EXPECT_EQ(g.ToTrumpCode(214), 1014);
    EXPECT_EQ(g.ToTrumpCode(314), 314);
    g.m_Contract = 0;
    EXPECT_EQ(g.ToTrumpCode(214), 0);
}

TEST_F(BlatoRules, ScoringCountsTricksAgainstTheQuota) {
    g.m_Dealer = 1;
    g.m_Quota = {0, 8, 3, 5};
    g.m_Balance = {0, -8, -3, -5};
    g.m_Contract = 5;
    Hand(1, {210}); // the deal goes on
    // Seat 3 takes two tricks: it shows -3.
    for (int t = 0; t < 2; ++t) {
        g.m_TrickLeader = 3;
        g.m_LedCard = g.m_TableCard[3] = 414;
        g.m_SecondCard = g.m_TableCard[1] = 402;
        g.m_ThirdCard = g.m_TableCard[2] = 403;
        g.GameFlowStep();
        EXPECT_EQ(g.m_TrickWinner, 3);
        g.GatherStep();
        EXPECT_EQ(g.m_TrickLeader, 3);
        EXPECT_EQ(g.m_TableCard, (std::array<int, 4>{}));
    }
    EXPECT_EQ(g.m_Balance[3], -3);
    EXPECT_EQ(g.m_TrickWinnerHistory[1], 3);
}

TEST_F(BlatoRules, TheEndOfATrickMarksVoidsAndClearsTheDrawLog) {
    g.m_Contract = 2;
    g.m_TrickLeader = 1;
    g.m_TrickWinner = 3;
    g.m_LedCard = 305;
    g.m_SecondCard = 308;
    g.m_ThirdCard = 1004; // the 4 of diamonds, a trump
    g.m_SuitCards[3] = {{305, 1}, {307, 2}, {308, 2}};
    g.m_SuitCards[2] = {{204, 3}};
    g.EndTrick();
    EXPECT_FALSE(g.m_SeatVoid[2][3]);
    EXPECT_TRUE(g.m_SeatVoid[3][3]);
    ASSERT_EQ(g.m_SuitCards[3].size(), 1u);
    EXPECT_EQ(g.m_SuitCards[3][0].card, 307);
    EXPECT_EQ(g.m_SuitCardCount[3], 1);
    EXPECT_TRUE(g.m_SuitCards[2].empty());
}

TEST_F(BlatoRules, PicturesFollowTheTrump) {
    g.LoadCardImages();
    const auto picture = [&](int n) { return &g.m_CardPicture[n]; };
    g.m_Contract = 3;
    g.m_SlotPicture[5] = picture(0);
    g.SetCardPicture(1012, 5);
    EXPECT_EQ(g.m_SlotPicture[5], picture(2 * 13 + 11)); // queen of hearts
    g.SetCardPicture(212, 5);
    EXPECT_EQ(g.m_SlotPicture[5], picture(13 + 11));
    g.SetCardPicture(312, 5);
    EXPECT_EQ(g.m_SlotPicture[5], picture(13 + 11)); // unchanged
    g.m_Contract = 5;
    g.SetCardPicture(1012, 5);
    EXPECT_EQ(g.m_SlotPicture[5], picture(13 + 11));
    g.SetCardPicture(312, 5);
    EXPECT_EQ(g.m_SlotPicture[5], picture(2 * 13 + 11));
    g.m_Contract = 0;
    g.SetCardPicture(102, 5);
    EXPECT_EQ(g.m_SlotPicture[5], picture(2 * 13 + 11));
}

TEST_F(BlatoRules, ADrawTakesTheGiversHighestForTheTakersLowest) {
    g.m_Contract = 1;
    Hand(1, {303, 312});
    Hand(2, {302, 309, 314});
    EXPECT_TRUE(g.DrawOneCard(1, 2, 3));
    EXPECT_EQ(Cards(1), (std::vector<int>{312, 314}));
    EXPECT_EQ(Cards(2), (std::vector<int>{302, 303, 309}));
    ASSERT_EQ(g.m_SuitCards[3].size(), 2u);
    EXPECT_EQ(g.m_SuitCards[3][0].card, 314);
    EXPECT_EQ(g.m_SuitCards[3][0].seat, 1);
    EXPECT_EQ(g.m_SuitCards[3][1].card, 303);
    EXPECT_EQ(g.m_SuitCards[3][1].seat, 2);
    // Nothing moves when the giver's best is lower, or either holds none of the suit.
    Hand(3, {311});
    EXPECT_FALSE(g.DrawOneCard(1, 3, 3));
    EXPECT_FALSE(g.DrawOneCard(1, 3, 2));
    // A trump draw swaps trump codes and logs natural codes.
    Hand(1, {1003});
    Hand(3, {1011});
    EXPECT_TRUE(g.DrawOneCard(1, 3, 1));
    EXPECT_EQ(Cards(1), (std::vector<int>{1011}));
    EXPECT_EQ(g.m_SuitCards[1][0].card, 111);
    EXPECT_EQ(g.m_SuitCards[1][1].card, 103);
}

TEST_F(BlatoRules, TheComputerPlansItsDrawsByPassesAndGivers) {
    g.m_Contract = 4;
    // Pass 1: seven diamonds headed by the queen.
    Hand(2, {114, 113, 112, 202, 203, 204, 205, 206, 207, 212, 314, 313, 312, 311, 1003, 1004});
    g.m_PrevBalance = {0, -1, 1, 0};
    g.ChooseDrawRequests(2, g.m_DrawRequest[2], 4);
    EXPECT_EQ(g.m_DrawRequest[2][2][1], 1);
    int total = 0;
    for (int s = 1; s <= 4; ++s)
        for (int giver = 1; giver <= 3; ++giver) total += g.m_DrawRequest[2][s][giver];
    EXPECT_EQ(total, 1);

    // Two clubs and a heart over two givers: a club from seat 1, a club and the heart from seat 3.
    Hand(2, {102, 103, 104, 105, 106, 107, 108, 302, 303, 304, 305, 306, 307, 308, 1002, 1003});
    g.m_PrevBalance = {0, -1, 3, -2};
    CBlato::DrawPlan plan{};
    g.ChooseDrawRequests(2, plan, 4);
    EXPECT_EQ(plan[1][1] + plan[1][3] + plan[3][3] + plan[3][1], 3);
    EXPECT_EQ(plan[1][1] + plan[3][1], 1);
    EXPECT_EQ(plan[4][1] + plan[4][3], 0); // never the trump

    // Givers that owe less than the plan: it stops, it never spins.
    g.m_PrevBalance = {0, 0, 5, 0};
    g.ChooseDrawRequests(2, plan, 4);
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(plan[s][1] + plan[s][3], 0);
}

TEST_F(BlatoRules, DrawsRunSuitBySuitFromTheSeatAfterTheDealer) {
    std::vector<std::string> log;
    g.m_Log = [&](const std::string& l) {
        if (l.rfind("draw ", 0) == 0) log.push_back(l);
    };
    g.m_Contract = 4;
    g.m_Dealer = 2;
    Hand(1, {302, 303, 304});
    Hand(2, {305, 306, 307, 202});
    Hand(3, {312, 313, 314, 214});
    g.m_DrawRequest[1][3][3] = 1;
    g.m_DrawRequest[2][3][3] = 2;
    g.m_DrawRequest[2][2][3] = 1;
    g.ExecuteDrawRequests();
    EXPECT_EQ(log, (std::vector<std::string>{"draw 2 from 3 suit 2 swapped", "draw 2 from 3 suit 3 swapped",
                                             "draw 1 from 3 suit 3 swapped", "draw 2 from 3 suit 3 swapped"}));
    EXPECT_EQ(g.m_Phase, 3);
    EXPECT_EQ(g.m_BidStep, 2);
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(g.m_DrawRequest[2][s][3], 0);
}

TEST_F(BlatoRules, SeatOnesDrawChoicesAreHeldToTheRules) {
    g.m_Contract = 1;
    g.m_Dealer = 2;
    g.m_Phase = -15;
    g.m_AnnouncePending = true;
    g.m_PrevBalance = {0, 3, -1, -2};
    Hand(1, {1003, 205, 302, 303});
    Hand(2, {214, 313});
    Hand(3, {212, 314});
    g.m_RunDialog = [](CDialog& d) {
        if (auto* c = dynamic_cast<CBlatoGetCards*>(&d)) {
            EXPECT_EQ(c->m_nBalance[0], 3);
            EXPECT_EQ(c->m_nSuitCount[1], 1); // the trump counts in its suit
            const int rows[5][2] = {{1, 1}, {2, 1}, {2, 1}, {3, 2}, {3, 2}};
            for (int r = 0; r < 5; ++r) {
                c->m_nColour[r + 1] = rows[r][0];
                c->m_nPlayer[r + 1] = rows[r][1];
            }
        }
        return IDOK;
    };
    std::vector<std::string> log;
    g.m_Log = [&](const std::string& l) {
        if (l.rfind("draw ", 0) == 0) log.push_back(l);
    };
    g.BiddingStep();
    // Never the trump; seat 2 owes one card and seat 1 holds one diamond; seat 3 gives two hearts,
    // the second of which is lower than seat 1's.
    EXPECT_EQ(log, (std::vector<std::string>{"draw 1 from 2 suit 2 swapped", "draw 1 from 3 suit 3 swapped",
                                             "draw 1 from 3 suit 3 nothing"}));
    EXPECT_EQ(Cards(1), (std::vector<int>{214, 303, 314, 1003}));
    EXPECT_EQ(g.m_Phase, 3);
    EXPECT_EQ(g.m_BidStep, 2);
}

TEST_F(BlatoRules, TheDrawNoticeNamesTheTakersAndTheirSuits) {
    g.m_Name[2] = "Ann";
    g.m_Name[3] = "Bob";
    g.m_DrawRequest[2][1][1] = 2;
    g.m_DrawRequest[2][3][1] = 1;
    EXPECT_EQ(g.DrawNoticeText(), "Ann " + CMain::Tr("draw from you") + ":2 " + CMain::Tr("Clubs") + "  1 " +
                                      CMain::Tr("Heart") + "  \n");
    g.m_DrawRequest[2] = {};
    g.m_DrawRequest[3][4][1] = 1;
    EXPECT_EQ(g.DrawNoticeText(), "\nBob " + CMain::Tr("draw from you") + ":1 " + CMain::Tr("Spade") + "  ");
    g.m_DrawRequest[3] = {};
    g.m_Contract = 2;
    int shown = 0;
    g.m_RunBox = [&](const std::string&, bool) { return ++shown, IDOK; };
    g.ShowCardsDrawnFromYou();
    EXPECT_EQ(shown, 0);
}

TEST_F(BlatoRules, TheTalonKeepValuesDecideWhatTheComputerLaysAway) {
    // No trumps: the five-card suit headed by A K Q J gives its low card rank + 8000.
    Hand(2, {302, 311, 312, 313, 314, 102, 103, 104, 105, 106, 107, 108, 202, 203, 204, 205});
    g.m_Hand[49] = 402;
    g.m_Hand[50] = 403;
    g.m_Hand[51] = 404;
    g.m_Hand[52] = 405;
    auto v = g.KeepValues(2, 5);
    EXPECT_EQ(g.m_Hand[17 + 11], 302);
    EXPECT_EQ(v[11], 2 + 8000);
    // With a trump suit every trump keeps more than any other card.
    Hand(2, {1002, 1003, 302, 311, 312, 313, 314, 102, 103, 104, 105, 106, 107, 108, 202, 203});
    g.m_Hand[49] = 114;
    g.m_Hand[50] = 214;
    g.m_Hand[51] = 213;
    g.m_Hand[52] = 212;
    v = g.KeepValues(2, 4);
    int highestPlain = 0;
    for (int i = 0; i < 20; ++i) {
        const int slot = i < 16 ? 17 + i : 49 + i - 16;
        if (g.m_Hand[slot] > 1000) EXPECT_GT(v[i], 9700) << i;
        else highestPlain = std::max(highestPlain, v[i]);
    }
    EXPECT_LE(highestPlain, 8814);

    // Four low talon cards stay where they are: nothing is exchanged, online only the end mark.
    std::vector<std::string> sent;
    g.m_Log = [&](const std::string& l) {
        if (l.rfind("send ", 0) == 0) sent.push_back(l);
    };
    g.m_Online = true;
    Hand(2, {1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012, 1013, 1014, 114, 113, 214, 213});
    g.m_Hand[49] = 102;
    g.m_Hand[50] = 202;
    g.m_Hand[51] = 302;
    g.m_Hand[52] = 303;
    g.ExchangeWithTalon(2, 4, true);
    EXPECT_EQ(sent, (std::vector<std::string>{"send $|g|-|-"}));
    EXPECT_EQ(g.m_Hand[49], 102);
    // A low hand is exchanged for the high talon, trumps sent as held.
    sent.clear();
    Hand(2, {102, 103, 104, 105, 110, 214, 213, 212, 211, 210, 314, 313, 312, 311, 310, 1014});
    g.m_Hand[49] = 114;
    g.m_Hand[50] = 1013;
    g.m_Hand[51] = 113;
    g.m_Hand[52] = 1012;
    g.ExchangeWithTalon(2, 4, true);
    std::set<int> talon(g.m_Hand.begin() + 49, g.m_Hand.end());
    EXPECT_EQ(talon, (std::set<int>{102, 103, 104, 105}));
    EXPECT_EQ(sent.back(), "send $|g|-|-");
    EXPECT_EQ(sent.size(), 5u);
    EXPECT_NE(std::find(sent.begin(), sent.end(), "send $|g|103|1013"), sent.end());
}

TEST_F(BlatoRules, AReceivedExchangeSkipsPairsThatDoNotFit) {
    Hand(3, {302, 303});
    g.m_Hand[49] = 414;
    g.m_Hand[50] = 413;
    g.m_Exchange = {{{302, 414}, {999, 413}, {303, 111}, {0, 0}}};
    g.ExchangeWithTalon(3, 4, false);
    EXPECT_EQ(Cards(3), (std::vector<int>{303, 414}));
    EXPECT_EQ(g.m_Hand[49], 302);
    EXPECT_EQ(g.m_Hand[50], 413);
}

TEST_F(BlatoRules, TheGameEndsByLengthOrAClearLeadAtTwentyOne) {
    struct Case {
        int length, deals, t1, t2, t3;
        bool over;
        int place;
    };
    const Case cases[] = {
        {9, 9, 0, 0, 0, true, 1},     {9, 8, 5, -3, -2, false, 1}, {15, 15, -2, 1, 1, true, 3},
        {21, 30, 21, 21, 5, false, 1}, {21, 30, 22, 21, 5, true, 1}, {21, 3, 1, 25, 4, true, 3}, {9, 2, 3, 3, 1, false, 1}, {9, 2, 1, 3, 0, false, 2},
    };
    for (const Case& c : cases) {
        g.m_GameLength = c.length;
        g.m_DealNumber = c.deals;
        g.m_MatchResultDlg.m_nTotal1 = c.t1;
        g.m_MatchResultDlg.m_nTotal2 = c.t2;
        g.m_MatchResultDlg.m_nTotal3 = c.t3;
        EXPECT_EQ(g.IsGameOver(), c.over) << c.length << " " << c.t1;
        EXPECT_EQ(g.GetPlace(), c.place) << c.t1;
    }
    g.m_Name = {"", "A", "B", "C"};
    bool won = false;
    g.m_MatchResultDlg.m_nTotal1 = -2;
    g.m_MatchResultDlg.m_nTotal2 = g.m_MatchResultDlg.m_nTotal3 = 1;
    EXPECT_EQ(g.WinnerText(won), CMain::Tr("The game profit") + " B " + CMain::Tr("and") + " C");
    EXPECT_FALSE(won);
    g.m_MatchResultDlg.m_nTotal1 = g.m_MatchResultDlg.m_nTotal2 = g.m_MatchResultDlg.m_nTotal3 = 0;
    EXPECT_EQ(g.WinnerText(won), CMain::Tr("The score is even"));
    EXPECT_TRUE(won);
    EXPECT_NE(g.StatisticsRecord(0).find("w;"), std::string::npos);
}

TEST_F(BlatoRules, ANoToANewGameKeepsTheObjectAndAsksForTheSelection) {
    rnd::Seed(8);
    g.StartLocalGame();
    g.m_GameLength = 9;
    g.m_DealNumber = 9;
    g.m_RunBox = [](const std::string&, bool question) { return question ? IDNO : IDOK; };
    for (int s = 1; s <= 16; ++s) g.m_Hand[s] = 0;
    g.m_TrickWinner = 1;
    g.GatherStep();
    EXPECT_TRUE(g.m_SelectGamePending);
    EXPECT_EQ(g.m_MatchResultDlg.m_nWon + g.m_MatchResultDlg.m_nLost, 1);
}

// The computer's draw plan, pass by pass: each row's plan comes from the pass it is named after
// (a club ace stands by for pass 11 when the pass before does not decide); "Not" rows show the
// same hand without both other seats owing. Entries are (suit, giver, cards).
TEST_F(BlatoRules, DrawPlanPassRows) {
    struct Entry {
        int suit, giver, n;
    };
    struct Row {
        const char* name;
        int seat;
        std::vector<int> hand;
        std::array<int, 4> balance; // index 1..3
        std::vector<Entry> plan;
    };
    const std::vector<int> fiveUnderKing{114, 213, 202, 203, 204, 205};
    const Row rows[] = {
        {"Draw_Pass1_LongUnderQueen", 2, {114, 202, 203, 204, 205, 206, 207}, {0, -1, 1, 0}, {{2, 1, 1}}},
        {"Draw_Pass2_LongUnderKing", 2, {114, 213, 202, 203, 204, 205, 206}, {0, -1, 1, 0}, {{2, 1, 1}}},
        {"Draw_Pass3_MiddleUnderQueen", 2, {114, 212, 202, 203}, {0, -1, 1, 0}, {{2, 1, 1}}},
        {"Draw_Pass4_BothOwe_LongThirdTen", 2, {114, 214, 213, 210, 202, 203, 204}, {0, -1, 1, -1}, {{2, 1, 1}}},
        {"Draw_Pass4_Not_OneOwes_Pass11", 2, {114, 214, 213, 210, 202, 203, 204}, {0, -1, 1, 0}, {{1, 1, 1}}},
        {"Draw_Pass5_BothOwe_LongThirdJack", 2, {114, 214, 213, 211, 202, 203, 204}, {0, -1, 1, -1}, {{2, 1, 1}}},
        {"Draw_Pass5_Not_OneOwes_Pass11", 2, {114, 214, 213, 211, 202, 203, 204}, {0, -1, 1, 0}, {{1, 1, 1}}},
        {"Draw_Pass6_BothOwe_SecondUnderQueen", 2, {114, 212, 202, 203, 204}, {0, -1, 2, -1}, {{2, 1, 1}, {2, 3, 1}}},
        {"Draw_Pass6_Not_OneOwes_Pass11", 2, {114, 212, 202, 203, 204}, {0, -2, 2, 0}, {{1, 1, 1}, {2, 1, 1}}},
        {"Draw_Pass7_ShortUnderKing", 2, {114, 213, 202}, {0, -1, 1, 0}, {{2, 1, 1}}},
        {"Draw_Pass8_BothOwe_SecondUnderKing", 2, {114, 213, 202}, {0, -1, 2, -1}, {{2, 1, 1}, {2, 3, 1}}},
        {"Draw_Pass8_Not_OneOwes_Pass11", 2, {114, 213, 202}, {0, -2, 2, 0}, {{1, 1, 1}, {2, 1, 1}}},
        {"Draw_Pass9_FiveUnderKing_Second", 2, fiveUnderKing, {0, -2, 2, 0}, {{2, 1, 2}}},
        {"Draw_Pass10_BothOwe_FiveUnderKing_Fourth", 2, fiveUnderKing, {0, -2, 4, -2}, {{2, 1, 2}, {2, 3, 2}}},
        {"Draw_Pass10_Not_OneOwes_Pass11", 2, fiveUnderKing, {0, -4, 4, 0}, {{1, 1, 1}, {2, 1, 3}}},
        {"Draw_Pass11_AnySuit", 2, {114, 214}, {0, -1, 1, 0}, {{1, 1, 1}}},
        {"Draw_Pass12_UpToTheSuitsCount", 2, {114, 102, 214}, {0, -3, 3, 0}, {{1, 1, 2}, {2, 1, 1}}},
        {"Draw_Step4_NeverTheTrumpNorMoreThanHeld", 2, {1014, 1013, 1012, 1011, 1010, 1009, 114}, {0, -3, 3, 0},
         {{1, 1, 1}}},
        {"Draw_Step2_Seat3BothOwe_Pass4", 3, {114, 214, 213, 210, 202, 203, 204}, {0, -1, -1, 1}, {{2, 1, 1}}},
        {"Draw_Step5_SeatOneFirstThenTheOther", 2, {112, 102, 103, 312, 302, 303}, {0, -1, 3, -2},
         {{1, 1, 1}, {1, 3, 1}, {3, 3, 1}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        for (int s = 1; s <= 3; ++s) Hand(s, {});
        Hand(r.seat, r.hand);
        g.m_Contract = 4;
        g.m_PrevBalance = r.balance;
        CBlato::DrawPlan plan{}, expected{};
        plan[1][1] = 99; // cleared by the plan
        for (const Entry& e : r.plan) expected[e.suit][e.giver] = e.n;
        g.ChooseDrawRequests(r.seat, plan, 4);
        EXPECT_EQ(plan, expected);
    }
}

// The talon keep values row by row of their tables (the dealer's hand only, no talon).
TEST_F(BlatoRules, TalonKeepValueRows) {
    struct Row {
        const char* name;
        int trump;
        std::vector<std::pair<int, int>> cards; // card as held, keep value
    };
    const Row rows[] = {
        {"TableA_AceKing_ThreeWithQueen", 5, {{114, 12014}, {113, 12013}, {112, 12012}}},
        {"TableA_AceKing_FourThirdJackFourthLow", 5, {{114, 12014}, {113, 12013}, {111, 8011}, {105, 2505}}},
        {"TableA_AceKingQueenJack_FiveEachCard", 5,
         {{114, 20014}, {113, 20013}, {112, 20012}, {111, 20011}, {102, 8002}}},
        {"TableA_AceQueen_Two", 5, {{214, 12014}, {212, 3012}}},
        {"TableA_AceJack_Three", 5, {{214, 12014}, {211, 361}, {203, 253}}},
        {"TableA_AceLow_Two", 5, {{214, 12014}, {205, 455}}},
        {"TableA_KingAlone", 5, {{313, 1513}}},
        {"TableA_KingQueen_Three", 5, {{313, 4513}, {312, 4212}, {304, 3404}}},
        {"TableA_Queen_Two", 5, {{412, 2012}, {404, 1704}}},
        {"TableA_Jack_ThreeThirdEightThousand", 5, {{411, 1211}, {409, 1009}, {408, 8008}}},
        {"TableA_TenHeaded_SixEachCard", 5, {{110, 110}, {109, 109}, {108, 108}, {107, 107}, {106, 106}, {105, 105}}},
        {"TableB_TrumpAce", 4, {{1014, 18014}}},
        {"TableB_Length5_Low", 4, {{209, 559}, {208, 558}, {207, 557}, {206, 556}, {205, 555}}},
        {"TableB_KingDoubleton", 4, {{313, 3021}, {305, 1013}}},
        {"TableB_AceKing", 4, {{114, 8022}, {113, 6141}}},
        {"TableB_AceKingQueen_ThirdQueen", 4, {{114, 8044}, {113, 6163}, {112, 762}}},
        {"TableB_ShortestLowSuits_LessForEachEqualSuitBefore", 4,
         {{105, 13}, {104, 12}, {205, 13}, {204, -88}, {305, 13}, {304, -188}, {1005, 10013}, {1004, 9712}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        std::vector<int> hand;
        for (auto [card, value] : r.cards) hand.push_back(card);
        Hand(2, hand);
        for (int s = 49; s <= 52; ++s) g.m_Hand[s] = 0;
        const auto v = g.KeepValues(2, r.trump);
        for (auto [card, value] : r.cards) {
            int i = 0;
            while (i < 16 && g.m_Hand[17 + i] != card) ++i;
            ASSERT_LT(i, 16);
            EXPECT_EQ(v[i], value) << card;
        }
    }
}

// The computer dealer's choice: the four lowest keep values, ties to the earlier of the twenty;
// each hand card goes to the first talon place not skipped by one look over the four.
TEST_F(BlatoRules, TalonExchangeSteps) {
    std::vector<std::string> sent;
    g.m_Log = [&](const std::string& l) {
        if (l.rfind("send ", 0) == 0) sent.push_back(l);
    };
    g.m_Online = true;
    // Every suit headed by a ten or lower and at most five long: each card keeps its rank.
    Hand(2, {102, 103, 110, 109, 108, 202, 210, 209, 208, 207, 303, 310, 309, 308, 307, 409});
    const std::array<int, 4> talonB{403, 408, 407, 406};
    for (int i = 0; i < 4; ++i) g.m_Hand[49 + i] = talonB[i];
    g.ExchangeWithTalon(2, 5, true);
    EXPECT_EQ(std::vector<int>(g.m_Hand.begin() + 49, g.m_Hand.begin() + 53), (std::vector<int>{102, 202, 103, 303}))
        << "Step4_TiesGoToTheEarlierEntry: the talon's three stays";
    EXPECT_EQ(sent, (std::vector<std::string>{"send $|g|102|403", "send $|g|202|408", "send $|g|103|407",
                                              "send $|g|303|406", "send $|g|-|-"}));

    sent.clear();
    Hand(2, {102, 110, 109, 108, 107, 202, 210, 209, 208, 207, 310, 309, 308, 307, 306, 405});
    const std::array<int, 4> talonA{404, 403, 409, 408};
    for (int i = 0; i < 4; ++i) g.m_Hand[49 + i] = talonA[i];
    g.ExchangeWithTalon(2, 5, true);
    // Step5_1: the two, the two, then the talon's three and four; one look passes the four in
    // place 1 only, so the first two lands on the chosen three in place 2.
    EXPECT_EQ(std::vector<int>(g.m_Hand.begin() + 49, g.m_Hand.begin() + 53), (std::vector<int>{404, 102, 202, 408}));
    EXPECT_EQ(sent, (std::vector<std::string>{"send $|g|102|403", "send $|g|202|409", "send $|g|-|-"}));
    const auto hand = Cards(2);
    EXPECT_NE(std::find(hand.begin(), hand.end(), 403), hand.end());
    EXPECT_NE(std::find(hand.begin(), hand.end(), 409), hand.end());
}

} // namespace
