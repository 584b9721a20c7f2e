// The four-player computer players: lead, master, trump and discard choices of the core; the card
// choice under each kind of contract; the play of the chosen card; the computer's bid; whole deals
// played by the computer on every seat keep to the rules of play.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "app/Random.h"
#include "games/BeloteHeldMoves.h"
#include "games/belote/Belot4Players.h"
#include "tests/support/BeloteDeals.h"
#include "tests/support/Index.h"

namespace {

// "C7".."CA", "DT", "HJ", "SQ"...: a card by suit (C D H S) and rank (7 8 9 T J Q K A), as its code
// under `contract` (0: the deal code).
int Code(const std::string& name, int contract) {
    const std::string suits = "CDHS", ranks = "789TJQKA";
    const auto s = suits.find(name.at(0)), r = ranks.find(name.at(1));
    if (s == std::string::npos || r == std::string::npos) ADD_FAILURE() << name;
    const int deal = static_cast<int>(s + 1) * 10 + static_cast<int>(r + 1);
    return contract == 0 ? deal : belot::RecodeDealCard(deal, contract);
}

class BeloteComputer : public ::testing::Test {
protected:
    void SetUp() override {
        rnd::Seed(7);
        g = std::make_unique<CBelot4Players>();
        g->m_PlayerCount = 4;
        g->m_Phase = 5;
    }
    // Contract, tricks already played, and the four hands (kept sorted by code, as after the deal).
    void Deal(int contract, int tricks, std::vector<std::vector<std::string>> hands) {
        g->m_Contract = contract;
        g->m_Trick = tricks;
        g->m_KnownVoid = {};
        g->m_SuitShown = {};
        g->m_Hand.fill(0);
        for (int p = 1; p <= 4; ++p) {
            std::vector<int> codes;
            for (const auto& n : hands[U(p - 1)]) codes.push_back(Code(n, contract));
            std::sort(codes.begin(), codes.end());
            for (std::size_t i = 0; i < codes.size(); ++i) g->m_Hand[U(8 * p - 7) + i] = codes[i];
        }
    }
    // The trick so far: its leader and the cards down, in playing order; the next seat is on turn.
    void Trick(int leader, std::vector<std::string> cards = {}) {
        g->m_Leader = leader;
        g->m_LedCard = g->m_TrickCard2 = g->m_TrickCard3 = g->m_TrickCard4 = 0;
        g->m_TableCard.fill(0);
        int* slots[] = {&g->m_LedCard, &g->m_TrickCard2, &g->m_TrickCard3};
        for (std::size_t k = 0; k < cards.size(); ++k) {
            const int c = Code(cards[k], g->m_Contract);
            *slots[k] = c;
            g->m_TableCard[U((leader - 1 + static_cast<int>(k)) % 4 + 1)] = c;
        }
        g->m_SeatOnTurn = (leader - 1 + static_cast<int>(cards.size())) % 4 + 1;
    }
    int C(const std::string& name) const { return Code(name, g->m_Contract); }
    // What these rules read of the four-player play and of the announcements is in place (the
    // partner of a seat that leads holds the trick; four jacks are rated as four jacks).
    bool PartnerWinningReady() {
        Deal(3, 0, {{}, {}, {}, {}});
        Trick(2);
        return g->IsPartnerWinning();
    }
    bool AnnouncementsReady() {
        Deal(0, 0, {{}, {"CJ", "DJ", "HJ", "SJ", "C7"}, {}, {}});
        return g->FindAnnouncements(false, 2) == 36;
    }
    // The card in a slot, 0 for no slot.
    int At(int slot) const { return slot >= 1 && slot <= 32 ? g->m_Hand[U(slot)] : 0; }
    std::unique_ptr<CBelot4Players> g;
};

// ---- the core's lead rules --------------------------------------------------------------------

TEST_F(BeloteComputer, SuitContractLeadRules) {
    struct Case {
        const char* what;
        int contract, tricks;
        std::vector<std::string> seat2, others;  // others: spread over seats 1, 3, 4 in turn
        int nextBid;                             // seat 3 bid this (0 none)
        const char* expected;                    // "" for 0
    };
    const Case cases[] = {
        {"ace and ten, five tricks, no opponent bid: no ace", 3, 5, {"C7", "SA", "ST"}, {"SK", "S9", "D7"}, 0, "C7"},
        {"ace and ten, five tricks, the next seat bid the contract", 3, 5, {"C7", "SA", "ST"}, {"SK", "S9", "D7"}, 3, "SA"},
        {"ace and king with the ten gone", 4, 5, {"C7", "HA", "HK"}, {"HQ", "D8", "D9"}, 4, "HA"},
        {"ace and king with the ten out", 4, 5, {"C7", "HA", "HK"}, {"HT", "HQ", "D9"}, 4, "C7"},
        {"single king, the ace out", 4, 6, {"C8", "DK"}, {"DA", "D8", "H7"}, 0, "DK"},
        {"single king, ace and ten gone: the first plain suit", 4, 6, {"C8", "DK"}, {"D8", "H7", "H8"}, 0, "C8"},
        {"only a seven of clubs beside trumps", 4, 5, {"C7", "S7", "S8"}, {"C8", "H7", "H8"}, 0, "C7"},
        {"trumps only", 4, 5, {"S7", "S8", "SQ"}, {"C8", "H7", "H8"}, 0, ""},
        {"no trumps: a single ten before a single king", 5, 5, {"CK", "DT", "H7"}, {"DA", "CA", "S7"}, 0, "DT"},
        {"no trumps: a single ace is never led", 5, 6, {"CA", "DA"}, {"C7", "D7", "H7"}, 0, ""},
    };
    for (const auto& c : cases) {
        std::vector<std::vector<std::string>> hands(4);
        hands[1] = c.seat2;
        for (std::size_t i = 0; i < c.others.size(); ++i) hands[i % 3 == 0 ? 0 : i % 3 == 1 ? 2 : 3].push_back(c.others[i]);
        SetUp();
        Deal(c.contract, c.tricks, hands);
        if (c.nextBid) g->m_BidMade[3][U(c.nextBid)] = true;
        const int slot = g->ChooseLeadSlot(2);
        EXPECT_EQ(At(slot), *c.expected ? C(c.expected) : 0) << c.what;
    }
    // Only the four-player game leads by these rules.
    g->m_PlayerCount = 2;
    EXPECT_EQ(g->ChooseLeadSlot(2), 0);
}

TEST_F(BeloteComputer, AllTrumpsSignalLeadsMarkTheSuit) {
    // Nine, king, queen and seven of hearts, the jack of hearts out: the queen, and hearts are shown.
    Deal(6, 0, {{"HJ", "C7", "C8", "D7", "D8", "S7", "S8", "SQ"},
                {"H9", "HK", "HQ", "H7", "SA", "ST", "SK", "SJ"},
                {"HA", "HT", "H8", "C9", "CJ", "CQ", "CK", "CA"},
                {"CT", "D9", "DT", "DJ", "DQ", "DK", "DA", "S9"}});
    EXPECT_EQ(At(g->ChooseAllTrumpsLeadSlot(2, 4)), C("HQ"));
    EXPECT_TRUE(g->m_SuitShown[2][3]);
    EXPECT_FALSE(g->m_SuitShown[2][1]);

    // Jack and king of a long suit, the nine elsewhere: the king (rule of the doubleton jack).
    Deal(6, 0, {{"H9", "HT", "HA", "C7", "C8", "D7", "D8", "S7"},
                {"HJ", "HK", "SA", "ST", "SK", "SQ", "SJ", "S9"},
                {"H8", "HQ", "H7", "C9", "CJ", "CQ", "CK", "S8"},
                {"D9", "DT", "DJ", "DQ", "DK", "DA", "CT", "CA"}});
    EXPECT_EQ(At(g->ChooseAllTrumpsLeadSlot(2, 4)), C("HK"));
    // With jack and ace instead nothing comes from that suit.
    Deal(6, 0, {{"H9", "HT", "HK", "C7", "C8", "D7", "D8", "S7"},
                {"HJ", "HA", "CA", "CT", "CK", "CQ", "CJ", "C9"},
                {"H8", "HQ", "H7", "SA", "ST", "SK", "SQ", "S8"},
                {"D9", "DT", "DJ", "DQ", "DK", "DA", "S9", "SJ"}});
    EXPECT_EQ(g->ChooseAllTrumpsLeadSlot(2, 4), 0);
    g->m_Contract = 5;
    EXPECT_EQ(g->ChooseAllTrumpsLeadSlot(2, 4), 0);
}

// ---- master, trump and discard choices ------------------------------------------------------------

TEST_F(BeloteComputer, MasterCardByPlaceInTheTrick) {
    // Leading under hearts with the ace of clubs and the master king of diamonds.
    Deal(3, 4, {{"C7", "D7", "S7", "S8"}, {"CA", "DK", "S9", "SJ"}, {"C8", "D8", "SQ", "SK"}, {"C9", "D9", "H7", "ST"}});
    Trick(2);
    EXPECT_EQ(At(g->FindMasterCardSlot(2, 3, 4, 1)), C("CA"));
    // The next seat has no clubs but trumps and diamonds: the king of diamonds.
    Deal(3, 4, {{"C7", "D7", "S7", "S8"}, {"CA", "DK", "S9", "SJ"}, {"H8", "D8", "SQ", "SK"}, {"C9", "D9", "H7", "ST"}});
    EXPECT_EQ(At(g->FindMasterCardSlot(2, 3, 4, 1)), C("DK"));

    // Second to a club lead, the next seat known void in clubs and not known trumpless.
    struct Second {
        const char* master;  // seat 2's master club (everything higher is gone)
        bool chosen;
    };
    for (const auto& c : std::initializer_list<Second>{{"CA", false}, {"CT", false}, {"CK", false},
                                                       {"CQ", false}, {"CJ", true}, {"C9", true}, {"C8", true}}) {
        Deal(3, 6, {{"C7", "H7"}, {c.master, "D7"}, {"D8", "H8"}, {"D9", "S7"}});
        Trick(1, {"C7"});
        g->m_Hand[1] = C("H9");
        g->m_KnownVoid[3][1] = true;
        EXPECT_EQ(At(g->FindMasterCardSlot(2, 3, 4, 1)), c.chosen ? C(c.master) : 0) << c.master;
        g->m_KnownVoid[3][3] = true;  // also known to have no trumps: the next seat cannot ruff
        EXPECT_EQ(At(g->FindMasterCardSlot(2, 3, 4, 1)), C(c.master)) << c.master;
    }

    // Third after the second seat trumped: nothing. Fourth after the third trumped: nothing; after
    // the partner (second) trumped: the master of the led suit.
    Deal(3, 6, {{"CA", "D7"}, {"C8", "D8"}, {"D9", "S7"}, {"CK", "S8"}});
    Trick(2, {"C7", "H7"});
    EXPECT_EQ(g->FindMasterCardSlot(4, 1, 2, 3), 0);
    Trick(2, {"C7", "C9", "H7"});
    EXPECT_EQ(g->FindMasterCardSlot(1, 2, 3, 4), 0);
    Trick(2, {"C7", "H7", "C9"});
    EXPECT_EQ(At(g->FindMasterCardSlot(1, 2, 3, 4)), C("CA"));
    EXPECT_EQ(g->FindCheapestMasterCardSlot(1, 2, 3, 4), g->FindMasterCardSlot(1, 2, 3, 4));
}

TEST_F(BeloteComputer, TrumpChoice) {
    struct Case {
        const char* what;
        std::vector<std::string> trumps;  // seat 2's hearts (contract hearts)
        std::vector<std::string> elsewhere;
        const char* expected;
    };
    const Case cases[] = {
        {"single trump", {"H7"}, {"HJ"}, "H7"},
        {"two, the higher not master", {"H7", "HA"}, {"HJ", "H9"}, "HA"},
        {"two, the higher master", {"H7", "HJ"}, {"H9"}, ""},
        {"nine with ace, jack out", {"H7", "HA", "H9"}, {"HJ", "HT"}, "H9"},
        {"holding the jack the nine is not tried, the seven never backs the ace", {"H7", "HA", "H9", "HJ"}, {"HT", "HK"}, ""},
        {"king with eight while the queen is out", {"H7", "H8", "HK"}, {"HQ", "HJ"}, "HK"},
        {"ace backed by the king, the ten gone", {"H7", "HK", "HA"}, {"HJ", "H9"}, "HA"},
        {"ten with the king", {"H7", "HK", "HT"}, {"HJ", "HA"}, "HT"},
        {"nothing backs anything", {"H7", "HQ", "HA"}, {"HJ", "HT", "HK"}, ""},
        {"no trumps", {}, {"HJ"}, ""},
    };
    for (const auto& c : cases) {
        std::vector<std::string> mine = c.trumps;
        mine.push_back("C7");
        Deal(3, 0, {c.elsewhere, mine, {}, {}});
        EXPECT_EQ(g->ChooseTrumpCard(2), *c.expected ? C(c.expected) : 0) << c.what;
    }
}

TEST_F(BeloteComputer, DiscardChoice) {
    // Suit contract: a lone seven of diamonds goes before a lone nine of clubs.
    Deal(3, 5, {{"CA", "DA", "SA"}, {"C9", "D7", "H7"}, {"CT", "DT", "ST"}, {"CK", "DK", "SK"}});
    EXPECT_EQ(At(g->ChooseDiscardSlot(2)), C("D7"));
    // No trumps: the eight beside the ace of spades.
    Deal(5, 4, {{"CA", "DA", "SK", "C8"}, {"S8", "SA", "HA", "HT"}, {"CT", "DT", "ST", "C9"}, {"CK", "DK", "S9", "D9"}});
    EXPECT_EQ(At(g->ChooseDiscardSlot(2)), C("S8"));
    // Only master cards and no low card beside an ace: nothing.
    Deal(5, 6, {{"C7", "D7"}, {"SA", "HA"}, {"C8", "D8"}, {"C9", "D9"}});
    EXPECT_EQ(g->ChooseDiscardSlot(2), 0);
}

TEST_F(BeloteComputer, CalledSuitIsAnsweredOnce) {
    Deal(6, 0, {{"C7"}, {"H8", "HK", "S7"}, {"D7"}, {"C8"}});
    g->m_SuitShown[4][2] = true;  // diamonds: seat 2 has none, the call is still used up
    g->m_SuitShown[4][3] = true;
    EXPECT_EQ(At(g->FindCalledSuitLeadSlot(2, 3, 4, 1)), C("H8"));
    EXPECT_FALSE(g->m_SuitShown[4][2]);
    EXPECT_FALSE(g->m_SuitShown[4][3]);
    EXPECT_EQ(g->FindCalledSuitLeadSlot(2, 3, 4, 1), 0);
}

// ---- the card choice under a suit contract ------------------------------------------------------

TEST_F(BeloteComputer, SuitContractCardChoice) {
    // Seat 3 bid hearts, holds five trumps with the jack and the ace of clubs: it leads the jack.
    Deal(3, 0, {{"H9", "C7", "C8", "C9", "D7", "D8", "D9", "DT"},
                {"CT", "CJ", "CQ", "CK", "DJ", "DQ", "DK", "DA"},
                {"HJ", "H7", "H8", "HQ", "HK", "CA", "S7", "S8"},
                {"HA", "HT", "S9", "ST", "SJ", "SQ", "SK", "SA"}});
    g->m_BidMade[3][3] = true;
    Trick(3);
    EXPECT_EQ(At(g->ChooseCardInSuitContract(3)), C("HJ"));

    // The partner bid trumps: seat 2 without a bid leads the ten of trumps; the partner's call of the
    // trump suit goes without a card.
    Deal(3, 0, {{"H9", "C7", "C8", "C9", "D7", "D8", "D9", "DT"},
                {"HT", "H7", "CT", "CJ", "CQ", "CK", "DJ", "DQ"},
                {"HJ", "H8", "HQ", "HK", "CA", "S7", "S8", "DA"},
                {"HA", "DK", "S9", "ST", "SJ", "SQ", "SK", "SA"}});
    g->m_BidMade[4][3] = true;
    g->m_SuitShown[4][3] = true;
    Trick(2);
    EXPECT_EQ(At(g->ChooseCardInSuitContract(2)), C("HT"));
    EXPECT_FALSE(g->m_SuitShown[4][3]);

    // Second place, void in the led suit with the king and the seven of trumps, the jack out: the king.
    Deal(3, 6, {{"C7", "D7"}, {"HK", "H7"}, {"HJ", "D8"}, {"C8", "D9"}});
    Trick(1, {"C9"});
    g->m_Hand[1] = C("S7");
    EXPECT_EQ(At(g->ChooseCardInSuitContract(2)), C("HK"));
    EXPECT_TRUE(g->m_KnownVoid[2][1]);

    // Fourth place: an opponent led the king of trumps, the others followed lower; holding the nine
    // and the ten with the jack gone, the seat keeps the nine.
    Deal(3, 5, {{"C7", "D7"}, {"H9", "HT", "S7"}, {"C8", "D8"}, {"C9", "D9"}});
    g->m_Trick = 5;
    Trick(3, {"HK", "H8", "H7"});
    EXPECT_EQ(At(g->ChooseCardInSuitContract(2)), C("HT"));
    // An opponent's ten of trumps holds the trick; queen and eight of trumps: no rule, the eight.
    Deal(3, 5, {{"C7", "D7"}, {"HQ", "H8", "S7"}, {"HA", "D8"}, {"C9", "D9"}});
    Trick(3, {"HT", "H7", "HK"});
    EXPECT_EQ(At(g->ChooseCardInSuitContract(2)), C("H8"));
}

TEST_F(BeloteComputer, SuitContractPartnerWinning) {
    if (!PartnerWinningReady()) GTEST_SKIP() << "needs IsPartnerWinning of the four-player play";
    // Fourth place, the partner holds the trick, three cards of the led suit: the highest.
    Deal(3, 4, {{"C7", "D7", "S7", "S8"}, {"C9", "CJ", "CK", "D8"}, {"C8", "D9", "S9", "SJ"}, {"CA", "DT", "ST", "SQ"}});
    Trick(3, {"CQ", "CA", "CT"});
    g->m_Hand[25] = C("H7");
    EXPECT_EQ(At(g->ChooseCardInSuitContract(2)), C("CK"));
}

// ---- no trumps ----------------------------------------------------------------------------------

TEST_F(BeloteComputer, NoTrumpsLeadPlanAndFollowing) {
    // Ace, ten and king of clubs and of hearts: the plan's score (246) always gives plan 1, which
    // cashes the top of the first longest suit.
    for (std::uint32_t seed : {1u, 2u, 3u, 99u}) {
        rnd::Seed(seed);
        Deal(5, 0, {{"C7", "C8", "C9", "D7", "D8", "D9", "S7", "S8"},
                    {"CA", "CT", "CK", "HA", "HT", "HK", "DA", "SA"},
                    {"CJ", "CQ", "H7", "H8", "H9", "HJ", "HQ", "DT"},
                    {"DJ", "DQ", "DK", "S9", "ST", "SJ", "SQ", "SK"}});
        g->m_LeadPlan.fill(0);
        Trick(2);
        EXPECT_EQ(At(g->ChooseCardInNoTrumps(2)), C("CA")) << seed;
        EXPECT_EQ(g->m_LeadPlan[2], 1);
        EXPECT_EQ(g->m_InitialSuitCount[2][1], 3);
    }
    // Second place: the leader bid no trumps and still holds the ace; the ten and one more: the ten.
    Deal(5, 5, {{"DA", "D7", "C7"}, {"DT", "D8", "C8"}, {"C9", "CJ", "H7"}, {"DQ", "H8", "H9"}});
    g->m_BidMade[1][5] = true;
    Trick(1, {"D9"});
    EXPECT_EQ(At(g->ChooseCardInNoTrumps(2)), C("DT"));
}

TEST_F(BeloteComputer, NoTrumpsThirdPlaceBehindThePartner) {
    if (!PartnerWinningReady()) GTEST_SKIP() << "needs IsPartnerWinning of the four-player play";
    // The partner's led ace holds; queen and nine with the jack gone: the queen.
    Deal(5, 5, {{"C7", "D7", "H7"}, {"C8", "D8", "H8"}, {"SQ", "S9", "D9"}, {"C9", "DT", "HT"}});
    Trick(1, {"SA", "S7"});
    EXPECT_EQ(At(g->ChooseCardInNoTrumps(3)), C("SQ"));
    // The partner's master card holds; ten, king and seven with the ace gone, no bids: the run rule
    // leads with the ten.
    Deal(5, 2, {{"C7", "D7", "H7", "CJ", "CQ", "CK"}, {"C8", "D8", "H8", "DJ", "DQ", "DK"},
                {"ST", "SK", "S7", "D9", "H9", "HJ"}, {"C9", "DT", "HT", "HQ", "HK", "S9"}});
    Trick(1, {"SA", "S8"});
    EXPECT_EQ(At(g->ChooseCardInNoTrumps(3)), C("ST"));
}

// ---- all trumps ---------------------------------------------------------------------------------

TEST_F(BeloteComputer, AllTrumpsLeadSecondAndThird) {
    // Plan 2 and the partner called hearts: the ace of hearts over the seven.
    Deal(6, 3, {{"C7", "D7", "S7", "C8", "D8"}, {"HA", "H7", "C9", "D9", "S8"},
                {"CT", "DT", "ST", "CK", "DK"}, {"HJ", "H9", "SQ", "SJ", "S9"}});
    g->m_LeadPlan[2] = 2;
    g->m_SuitShown[4][3] = true;
    Trick(2);
    EXPECT_EQ(At(g->ChooseCardInAllTrumps(2)), C("HA"));
    // With the nine and the seven (the nine on top) it does not lead the nine ...
    Deal(6, 3, {{"C7", "D7", "S7", "C8", "D8"}, {"H9", "H7", "C9", "D9", "S8"},
                {"CT", "DT", "ST", "CK", "DK"}, {"HJ", "HA", "SQ", "SJ", "S9"}});
    g->m_LeadPlan[2] = 2;
    g->m_SuitShown[4][3] = true;
    Trick(2);
    EXPECT_NE(At(g->ChooseCardInAllTrumps(2)), C("H9"));
    // ... unless it bid hearts itself.
    g->m_LeadPlan[2] = 2;
    g->m_BidMade[2][3] = true;
    EXPECT_EQ(At(g->ChooseCardInAllTrumps(2)), C("H9"));

    // Second place: the leader bid all trumps and holds the jack, the seat the nine and one more:
    // the nine when the draw is above 40, else its lowest card that beats the lead.
    int nines = 0;
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
        Deal(6, 5, {{"DJ", "C7", "C8"}, {"D9", "DK", "H7"}, {"CT", "S7", "S8"}, {"H8", "S9", "ST"}});
        g->m_BidMade[1][6] = true;
        Trick(1, {"DQ"});
        rnd::Seed(seed);
        const bool above = rnd::Below(100) > 40;
        rnd::Seed(seed);
        const int card = At(g->ChooseCardInAllTrumps(2));
        EXPECT_EQ(card, above ? C("D9") : C("DK")) << seed;
        nines += card == C("D9");
    }
    EXPECT_GT(nines, 90);
    EXPECT_LT(nines, 150);

    // Third place behind the partner's master jack, holding queen, king and ace: the king.
    Deal(6, 4, {{"C7", "C8", "D7", "D8"}, {"C9", "D9", "S7", "S8"}, {"HQ", "HK", "HA", "S9"}, {"CT", "DT", "ST", "SJ"}});
    Trick(1, {"HJ", "H7"});
    EXPECT_EQ(At(g->ChooseCardInAllTrumps(3)), C("HK"));
    // The partner's lead is not the master card and the seat has none of the suit: it discards.
    Deal(6, 5, {{"C7", "C8", "D7"}, {"C9", "D9", "HJ"}, {"SK", "S7", "D8"}, {"CT", "DT", "ST"}});
    Trick(1, {"HK", "H7"});
    const int discard = g->ChooseDiscardSlot(3);
    ASSERT_GT(discard, 0);
    EXPECT_EQ(g->ChooseCardInAllTrumps(3), discard);
    EXPECT_TRUE(g->m_KnownVoid[3][3]);
}

TEST_F(BeloteComputer, AllTrumpsFourthPlace) {
    // An opponent's king is the best card; nine and seven, the jack in another hand: the nine.
    Deal(6, 6, {{"D7", "C7"}, {"H9", "H7"}, {"HJ", "C8"}, {"C9", "CT"}});
    Trick(3, {"HK", "HQ", "H8"});
    EXPECT_EQ(At(g->ChooseCardInAllTrumps(2)), C("H9"));
}

TEST_F(BeloteComputer, AllTrumpsFourthPlaceBehindThePartner) {
    if (!PartnerWinningReady()) GTEST_SKIP() << "needs IsPartnerWinning of the four-player play";
    // The partner's ten of diamonds holds; jack, king and seven of diamonds: the jack.
    Deal(6, 5, {{"C7", "C8", "S7"}, {"DJ", "DK", "D7"}, {"S8", "S9", "ST"}, {"DA", "SJ", "SQ"}});
    Trick(3, {"D8", "DT", "DQ"});
    EXPECT_EQ(At(g->ChooseCardInAllTrumps(2)), C("DJ"));
    // The same in clubs with the nine of clubs already played: the king (the clubs row keeps the
    // jack), and the play accepts it as the rule's own choice.
    Deal(6, 5, {{"D7", "D8", "S7"}, {"CJ", "CK", "C7"}, {"S8", "S9", "ST"}, {"CA", "SJ", "SQ"}});
    Trick(3, {"C8", "CT", "CQ"});
    EXPECT_EQ(At(g->ChooseComputerCardSlot(2)), C("CK"));
    EXPECT_TRUE(g->m_IntendedIrregular);
    // The partner's jack holds; nine, ace and eight, nobody bid the suit: the nine.
    Deal(6, 5, {{"C7", "C8", "S7"}, {"H9", "HA", "H8"}, {"S8", "S9", "ST"}, {"CA", "SJ", "SQ"}});
    Trick(3, {"HQ", "HJ", "HT"});
    EXPECT_EQ(At(g->ChooseCardInAllTrumps(2)), C("H9"));
}

// ---- playing the computer's card ----------------------------------------------------------------

TEST_F(BeloteComputer, PlayingTheCardKeepsTheTrick) {
    Deal(6, 0, {{"C7", "C8", "C9", "CT", "CJ", "CQ", "CK", "CA"},
                {"D7", "D8", "D9", "DT", "DJ", "DQ", "DK", "DA"},
                {"H7", "H8", "H9", "HT", "HJ", "HQ", "HK", "HA"},
                {"S7", "S8", "S9", "ST", "SJ", "SQ", "SK", "SA"}});
    Trick(2);
    g->ComputerPlayCard(2);
    const int led = g->m_LedCard;
    EXPECT_NE(led, 0);
    EXPECT_EQ(g->m_TableCard[2], led);
    EXPECT_EQ(g->m_SeatOnTurn, 3);
    EXPECT_EQ(g->m_Hand[16], 0);
    EXPECT_EQ(g->m_MoveItem, 34);
    EXPECT_TRUE(g->m_AnnounceShown[2][0]);
    for (int i = 9; i <= 15; ++i) EXPECT_NE(g->m_Hand[U(i)], led);
    // Seat 3 cannot follow: it is known void in the led suit.
    g->ComputerPlayCard(3);
    EXPECT_TRUE(g->m_KnownVoid[3][led / 10]);
    EXPECT_EQ(g->m_TrickCard2, g->m_TableCard[3]);
    g->ComputerPlayCard(4);
    EXPECT_EQ(g->m_TrickCard3, g->m_TableCard[4]);
    EXPECT_EQ(g->m_SeatOnTurn, 1);
}

TEST_F(BeloteComputer, LastCardOfTheTrickKeepsTheTurn) {
    Deal(3, 7, {{"C7"}, {"C8"}, {"C9"}, {"CT"}});
    Trick(1, {"CA", "CK", "CQ"});
    g->ComputerPlayCard(4);
    EXPECT_EQ(g->m_TrickCard4, C("CT"));
    EXPECT_EQ(g->m_SeatOnTurn, 4);
}

TEST_F(BeloteComputer, QueuedCardForAComputerSeat) {
    struct Case {
        const char* text;
        bool taken;  // the queued card is played; else the computer's own choice
    };
    for (const auto& c : std::initializer_list<Case>{
             {"3", true}, {"1", true}, {"0", false}, {"9", false}, {"-2", false}, {"x", false},
             {"99999999999999999999", false}, {"6", false}}) {
        Deal(3, 3, {{"C7", "C8", "C9", "CT", "CJ"}, {"D7", "D8", "D9", "DT", "DJ"},
                    {"H7", "H8", "H9", "HT", "HJ"}, {"S7", "S8", "S9", "ST", "SJ"}});
        Trick(4);
        const int own = g->ChooseComputerCardSlot(4);
        const int ownCard = At(own);
        const int queued = c.taken ? At(24 + std::stoi(c.text)) : 0;
        HoldFromMover(*g, c.text);
        g->ComputerPlayCard(4);
        EXPECT_FALSE(g->HasMessage()) << c.text;
        EXPECT_EQ(g->m_TableCard[4], c.taken ? queued : ownCard) << c.text;
    }
    // "3" for seat 4 plays slot 27.
    Deal(3, 0, {{}, {}, {}, {"S7", "S8", "S9", "ST", "SJ", "SQ", "SK", "SA"}});
    Trick(4);
    const int third = At(27);
    HoldFromMover(*g, "3");
    g->ComputerPlayCard(4);
    EXPECT_EQ(g->m_TableCard[4], third);
}

TEST_F(BeloteComputer, ChoiceThatBreaksTheRulesIsReplaced) {
    // Seat 1 following has no rule list of its own (its weakest card): the play keeps to the rules.
    Deal(3, 5, {{"C7", "D7", "HA"}, {"C8", "D8", "S7"}, {"C9", "D9", "S8"}, {"CA", "DT", "S9"}});
    Trick(4, {"HK"});
    ASSERT_FALSE(g->IsLegalCardFor(1, g->ChooseComputerCardSlot(1)));
    g->ComputerPlayCard(1);
    EXPECT_EQ(g->m_TableCard[1], C("HA"));
    EXPECT_EQ(g->m_Hand[3], 0);
}

TEST_F(BeloteComputer, VoidsShownByTheCard) {
    // All trumps, the queen led with the eight gone: after seat 4's lead a follower's seven says it
    // has no more of the suit; after seat 2's lead it says nothing.
    for (int leader : {4, 2}) {
        const int follower = leader == 4 ? 2 : 3;
        std::vector<std::vector<std::string>> hands = {{"C7", "D7"}, {"C9", "D9"}, {"CT", "DT"}, {"CJ", "DJ"}};
        hands[U(follower - 1)] = {"H7", "C8"};
        Deal(6, 6, hands);
        if (leader == 4) Trick(4, {"HQ", "CQ"});
        else Trick(2, {"HQ"});
        ASSERT_EQ(g->m_SeatOnTurn, follower);
        HoldFromMover(*g, std::to_string(g->FindCardSlot(C("H7"), follower) - 8 * (follower - 1)));
        g->ComputerPlayCard(follower);
        EXPECT_EQ(g->m_TableCard[U(follower)], C("H7"));
        EXPECT_EQ(g->m_KnownVoid[U(follower)][3], leader == 4) << leader;
    }
    // A trump lead not followed: no trumps left.
    Deal(3, 6, {{"C7", "D7"}, {"S7", "D8"}, {"CT", "DT"}, {"CJ", "DJ"}});
    Trick(1, {"HJ"});
    g->ComputerPlayCard(2);
    EXPECT_TRUE(g->m_KnownVoid[2][3]);
}

TEST_F(BeloteComputer, BeloteDeclaredWithTheCard) {
    Deal(3, 6, {{"C7", "C8"}, {"HQ", "HK"}, {"C9", "CT"}, {"CJ", "CQ"}});
    Trick(2);
    // Lead the queen of trumps holding the king: a Belote.
    const int slot = g->FindCardSlot(C("HQ"), 2);
    HoldFromMover(*g, std::to_string(slot - 8));
    g->ComputerPlayCard(2);
    EXPECT_EQ(g->m_TableCard[2], C("HQ"));
    EXPECT_EQ(g->m_Belote[2][0], 1);
}

TEST_F(BeloteComputer, RulesOfPlayForAnySeat) {
    struct Case {
        const char* what;
        int contract, leader;
        std::vector<std::string> trick, seat3;
        const char* card;
        bool legal;
    };
    const Case cases[] = {
        {"follow suit", 3, 1, {"C9", "C8"}, {"C7", "H7"}, "H7", false},
        {"following suit is enough", 3, 1, {"C9", "CA"}, {"C7", "H7"}, "C7", true},
        {"void, an opponent wins with the suit: trump", 3, 2, {"C9"}, {"S7", "H7"}, "S7", false},
        {"void, the partner wins: free", 3, 1, {"CA", "C7"}, {"S7", "H7"}, "S7", true},
        {"void, an opponent trumped: overtrump", 3, 1, {"C9", "H8"}, {"H7", "HA", "S7"}, "H7", false},
        {"void, an opponent trumped: overtrump, the higher trump", 3, 1, {"C9", "H8"}, {"H7", "HA", "S7"}, "HA", true},
        {"void, no higher trump: anything", 3, 1, {"C9", "HJ"}, {"H7", "S7"}, "S7", true},
        {"trump led: go higher, also over the partner", 3, 1, {"H9", "H7"}, {"H8", "HJ"}, "H8", false},
        {"all trumps: go higher, also over the partner", 6, 1, {"CK", "C8"}, {"C7", "CA"}, "C7", false},
        {"all trumps: void, anything", 6, 1, {"CK", "C8"}, {"D7", "S7"}, "S7", true},
        {"no trumps: following suit is the only rule", 5, 1, {"CA", "C8"}, {"C7", "D7"}, "C7", true},
        {"no trumps: follow suit", 5, 1, {"CA", "C8"}, {"C7", "D7"}, "D7", false},
        {"the leader plays anything", 3, 3, {}, {"C7", "H7"}, "C7", true},
    };
    for (const auto& c : cases) {
        Deal(c.contract, 5, {{"D8"}, {"D9"}, c.seat3, {"DT"}});
        Trick(c.leader, c.trick);
        ASSERT_EQ(g->m_SeatOnTurn, 3) << c.what;
        EXPECT_EQ(g->IsLegalCardFor(3, g->FindCardSlot(C(c.card), 3)), c.legal) << c.what;
    }
    EXPECT_FALSE(g->IsLegalCardFor(3, 9));   // another seat's slot
    EXPECT_FALSE(g->IsLegalCardFor(3, 24));  // an empty slot
}

// ---- bids ---------------------------------------------------------------------------------------

TEST_F(BeloteComputer, ComputerBids) {
    struct Case {
        const char* what;
        int seat, leader, contract;
        std::vector<std::string> six;  // the seat's first six cards
        int partnerBid, opponentBid;   // who bid the standing contract (a contract code or 0)
        int doubledBy, passes, own, opp;
        int expected;
    };
    const Case cases[] = {
        {"weak hand passes", 2, 1, 0, {"C7", "D8", "H9", "S7", "C8", "D7"}, 0, 0, 0, 0, 0, 0, 0},
        {"strong hearts", 2, 2, 0, {"HJ", "H9", "HA", "HT", "C7", "D8"}, 0, 0, 0, 0, 0, 0, 3},
        {"no contract above all trumps", 2, 2, 6, {"HJ", "H9", "HA", "HT", "C7", "D8"}, 0, 0, 0, 0, 0, 0, 0},
        {"double without looking", 2, 1, 4, {"C7", "D8", "H9", "S7", "C8", "D7"}, 0, 4, 0, 1, 134, 141, 7},
        {"not at the first chance", 2, 1, 4, {"C7", "D8", "H9", "S7", "C8", "D7"}, 0, 4, 0, 0, 134, 141, 0},
        {"redouble no trumps at 280: seat 2", 2, 2, 5, {"CA", "DA", "CT", "S7", "H8", "D7"}, 5, 0, 3, 0, 0, 0, 8},
        {"redouble no trumps at 280: not seat 3", 3, 3, 5, {"CA", "DA", "CT", "S7", "H8", "D7"}, 5, 0, 4, 0, 0, 0, 0},
        {"partner's clubs lift all trumps by 50", 3, 3, 1, {"D9", "DA", "H9", "HA", "S7", "S8"}, 1, 0, 0, 0, 0, 0, 6},
        {"seat 4 by 40 only", 4, 4, 1, {"D9", "DA", "H9", "HA", "S7", "S8"}, 1, 0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SetUp();
        std::vector<std::vector<std::string>> hands(4);
        hands[U(c.seat - 1)] = c.six;
        Deal(0, 0, hands);
        g->m_Contract = c.contract;
        g->m_Leader = c.leader;
        const int partner = (c.seat + 1) % 4 + 1, next = c.seat % 4 + 1;
        if (c.partnerBid) g->m_BidMade[U(partner)][U(c.partnerBid)] = true;
        if (c.opponentBid) g->m_BidMade[U(next)][U(c.opponentBid)] = true;
        if (c.doubledBy) g->m_DoubledBy = c.doubledBy;
        g->m_Passes = c.passes;
        (c.seat % 2 == 1 ? g->m_LastDealTeam1 : g->m_LastDealTeam2) = c.own;
        (c.seat % 2 == 1 ? g->m_LastDealTeam2 : g->m_LastDealTeam1) = c.opp;
        const int passesBefore = g->m_Passes;
        const int bid = g->ChooseComputerBid(c.seat);
        EXPECT_EQ(bid, c.expected) << c.what;
        if (bid == 0) {
            EXPECT_EQ(g->m_Passes, passesBefore + 1) << c.what;
            EXPECT_EQ(g->m_Contract, c.contract) << c.what;
        } else if (bid <= 6) {
            EXPECT_EQ(g->m_Contract, bid);
            EXPECT_EQ(g->m_DeclarerSeat, c.seat);
            EXPECT_TRUE(g->m_BidMade[U(c.seat)][U(bid)]);
            if (bid <= 4) {
                EXPECT_TRUE(g->m_SuitShown[U(c.seat)][U(bid)]);
            }
            EXPECT_EQ(g->m_Passes, 0);
        } else if (bid == 7) {
            EXPECT_EQ(g->m_DoubledBy, c.seat);
            EXPECT_EQ(g->m_Contract, c.contract);
        } else {
            EXPECT_EQ(g->m_DoubledBy, 0);
            EXPECT_EQ(g->m_RedoubledBy, c.seat);
        }
    }
}

TEST_F(BeloteComputer, FourNinesBidAllTrumps) {
    if (!AnnouncementsReady()) GTEST_SKIP() << "needs FindAnnouncements of the core";
    // Four nines behind an opponent's
    // opening: 210 for all trumps by the cards, 100 more for the four of a kind.
    Deal(0, 0, {{}, {}, {}, {}});
    // The bidding hand (five cards, sorted) and the sixth card dealt after it.
    int slot = 9;
    for (const char* c : {"C7", "C9", "D9", "H9", "S9", "D7"}) g->m_Hand[U(slot++)] = Code(c, 0);
    g->m_Leader = 1;
    EXPECT_EQ(g->ChooseComputerBid(2), 6);
}

// ---- whole deals ----------------------------------------------------------------------------------

// Plays out a deal with the computer on every seat (seat 1 plays its first allowed card) and returns
// the cards in playing order; every computer card keeps to the rules of play unless the rule chose
// it on purpose (checked when `breaches` is given).
std::vector<int> PlayDeal(CBelot4Players& g, int contract, std::uint32_t seed, int* breaches) {
    rnd::Seed(seed);
    const std::vector<int> deck = beloteDeals::ShuffledPack(1);
    g.m_Contract = contract;
    g.m_Trick = 0;
    g.m_KnownVoid = {};
    g.m_SuitShown = {};
    g.m_LeadPlan = {};
    beloteDeals::DealSortedHands(g, deck, 4, contract);
    std::vector<int> played;
    int leader = 1 + static_cast<int>(seed % 4);
    for (int trick = 0; trick < 8; ++trick) {
        g.m_Leader = leader;
        g.m_SeatOnTurn = leader;
        g.m_TableCard.fill(0);
        g.m_LedCard = g.m_TrickCard2 = g.m_TrickCard3 = g.m_TrickCard4 = 0;
        for (int k = 0; k < 4; ++k) {
            const int p = g.m_SeatOnTurn;
            // The card checked is the card played (queued as the seat's place in hand).
            int slot = g.FirstLegalSlot(1);
            if (p != 1) {
                slot = g.ChooseComputerCardSlot(p);
                if (breaches && !g.IsLegalCardFor(p, slot) && !g.m_IntendedIrregular) {
                    ++*breaches;
                    ADD_FAILURE() << "contract " << contract << " seed " << seed << " trick " << trick << " seat " << p
                                  << " card " << (slot >= 1 && slot <= 32 ? g.m_Hand[U(slot)] : -1);
                }
            }
            HoldFromMover(g, std::to_string(slot - 8 * (p - 1)));
            g.ComputerPlayCard(p);
            played.push_back(g.m_TableCard[U(p)]);
        }
        leader = beloteDeals::TrickWinner(g, leader, 4);
        g.m_Trick = trick + 1;
    }
    return played;
}

TEST_F(BeloteComputer, WholeDealsKeepToTheRules) {
    if (!PartnerWinningReady()) GTEST_SKIP() << "needs IsPartnerWinning of the four-player play";
    int breaches = 0;
    for (int contract = 1; contract <= 6; ++contract)
        for (std::uint32_t seed = 1; seed <= 60; ++seed) {
            const std::vector<int> played = PlayDeal(*g, contract, seed, &breaches);
            ASSERT_EQ(played.size(), 32u);
            std::vector<int> sorted = played;
            std::sort(sorted.begin(), sorted.end());
            EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "a card played twice";
            EXPECT_EQ(std::count(sorted.begin(), sorted.end(), 0), 0);
        }
    EXPECT_EQ(breaches, 0);
}

TEST_F(BeloteComputer, SameSeedSameChoices) {
    for (int contract : {3, 5, 6}) {
        const std::vector<int> first = PlayDeal(*g, contract, 42, nullptr);
        auto other = std::make_unique<CBelot4Players>();
        other->m_PlayerCount = 4;
        EXPECT_EQ(PlayDeal(*other, contract, 42, nullptr), first) << contract;
        EXPECT_EQ(PlayDeal(*g, contract, 42, nullptr), first) << contract;
    }
}

} // namespace
