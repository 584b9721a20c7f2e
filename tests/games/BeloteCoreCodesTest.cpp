// The Belote card codes, the removal of a played card, the start of a table and of a deal, and the
// window titles of the standing contract.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Main.h"
#include "app/PlenvoApp.h"
#include "platform/Profile.h"
#include "games/BeloteCoreFixture.h"

namespace {

// Per rank in deal order 7 8 9 10 J Q K A: the plain and the trump strength index.
struct Rank {
    const char* name;
    int deal, plain, trump, picture;
};
constexpr Rank kRanks[] = {{"7", 1, 1, 1, 7},  {"8", 2, 2, 2, 8},  {"9", 3, 3, 7, 9},  {"10", 4, 7, 5, 10},
                           {"J", 5, 4, 8, 11}, {"Q", 6, 5, 3, 12}, {"K", 7, 6, 4, 13}, {"A", 8, 8, 6, 14}};

} // namespace

TEST(BeloteCardCodes, EveryCardUnderEveryContract) {
    for (int contract = 1; contract <= 6; ++contract)
        for (int suit = 1; suit <= 4; ++suit)
            for (const Rank& r : kRanks) {
                const int deal = suit * 10 + r.deal;
                int expected;
                if (contract <= 4 && suit == contract) expected = 100 + r.trump;
                else if (contract == 6) expected = suit * 10 + r.trump;
                else expected = suit * 10 + r.plain;
                const int code = belot::RecodeDealCard(deal, contract);
                SCOPED_TRACE("contract " + std::to_string(contract) + " card " + r.name + " of suit " +
                             std::to_string(suit));
                EXPECT_EQ(code, expected);
                // Every contract code still names the same card and writes the same played-cards code.
                EXPECT_EQ(belot::ContractCodeSuit(code, contract), suit);
                EXPECT_EQ(belot::ContractCodeRank(code, contract), r.picture);
                EXPECT_EQ(belot::PlainCode(code, contract), suit * 10 + r.plain);
                EXPECT_EQ(belot::DealCodeRank(deal), r.picture);
            }
}

TEST(BeloteCardCodes, NamedCasesAndInvalidCodes) {
    const struct {
        int deal, contract, code;
    } cases[] = {{25, 2, 108}, {23, 2, 107}, {24, 2, 105}, {14, 2, 17}, {15, 6, 18}, {13, 6, 17}, {44, 5, 47},
                 {0, 1, 0},    {10, 1, 0},   {19, 3, 0},   {49, 6, 0},  {51, 5, 0},  {100, 2, 0}, {-11, 1, 0},
                 {108, 1, 0},  {37, 0, 37},  {37, 7, 37}};
    for (const auto& c : cases)
        EXPECT_EQ(belot::RecodeDealCard(c.deal, c.contract), c.code) << c.deal << " under " << c.contract;
    // A trump code without a suit contract names no card.
    for (int contract : {0, 5, 6}) {
        EXPECT_EQ(belot::ContractCodeSuit(105, contract), 0);
        EXPECT_EQ(belot::PlainCode(105, contract), 0);
    }
    EXPECT_EQ(belot::PlainCode(109, 1), 0);
    // Nor does the trump suit's plain range under its own contract.
    EXPECT_EQ(belot::ContractCodeSuit(31, 3), 0);
    EXPECT_EQ(belot::ContractCodeRank(38, 3), 0);
    EXPECT_EQ(belot::PlainCode(35, 3), 0);
    EXPECT_EQ(belot::ContractCodeSuit(31, 6), 3);
    EXPECT_EQ(belot::DealCodeRank(19), 0);
}

TEST_F(BeloteCoreTest, RemoveCardKeepsTheHandPacked) {
    const struct {
        int slot;
        std::vector<int> before, after;
    } cases[] = {
        {9, {11, 12, 13, 14, 15, 16, 17, 18}, {12, 13, 14, 15, 16, 17, 18, 0}}, // first of a full hand
        {16, {11, 12, 13, 14, 15, 16, 17, 18}, {11, 12, 13, 14, 15, 16, 17, 0}},
        {11, {11, 12, 13, 0, 0, 0, 0, 0}, {11, 12, 0, 0, 0, 0, 0, 0}},          // the last card
        {10, {11, 12, 13, 0, 0, 0, 0, 0}, {11, 13, 0, 0, 0, 0, 0, 0}},
        {12, {11, 12, 13, 0, 0, 0, 0, 0}, {11, 12, 13, 0, 0, 0, 0, 0}},         // an empty slot: nothing
        {9, {21, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        for (int i = 0; i < 8; ++i) {
            HandSlot(9 + i) = c.before[static_cast<std::size_t>(i)];
            game->m_SlotPicture[static_cast<std::size_t>(9 + i)] = &game->m_CardPicture[static_cast<std::size_t>(i + 1)];
        }
        Hand(1, {41, 42});
        game->RemoveCard(c.slot);
        std::vector<int> after;
        for (int i = 9; i <= 16; ++i) after.push_back(HandSlot(i));
        EXPECT_EQ(after, c.after) << "slot " << c.slot;
        EXPECT_EQ(HandSlot(1), 41);
        EXPECT_EQ(HandSlot(2), 42);
        // The pictures move with their cards.
        if (c.slot == 9 && c.before[1] != 0) {
            EXPECT_EQ(game->m_SlotPicture[9], &game->m_CardPicture[2]);
        }
    }
    // Outside the hand slots nothing changes.
    Hand(1, {41, 42});
    for (int slot : {0, 33, -1, 1000}) {
        game->RemoveCard(slot);
        EXPECT_EQ(HandSlot(1), 41);
        EXPECT_EQ(HandSlot(2), 42);
    }
}

TEST_F(BeloteCoreTest, InitGameClearsTheMatchAndDrawsTheOpeningSeat) {
    platform::WriteProfileString("Options", "Name[2]", "Ana");
    game->m_LocalGame = true;
    game->m_DlgResult.m_nScores[0][3] = 50;
    game->m_CarriedPoints = 16;
    game->m_PlayedCards[7] = 21;
    game->m_Announce[3] = {11, 21};
    game->m_SeatWaiting[2] = true;
    game->InitGame();
    for (const auto& row : game->m_DlgResult.m_nScores)
        for (int v : row) EXPECT_LE(v, CDlgORezultat::kEmpty);
    EXPECT_EQ(game->m_DlgResult.FirstFreeSlot(), 0);
    EXPECT_EQ(game->m_CarriedPoints, 0);
    EXPECT_EQ(game->m_PlayedCards[7], 0);
    EXPECT_EQ(game->m_Announce[3][0], 0);
    EXPECT_FALSE(game->m_SeatWaiting[2]);
    EXPECT_EQ(game->m_Name[1], "Player1");
    EXPECT_EQ(game->m_Name[2], "Ana");
    EXPECT_GE(game->m_SeatOnTurn, 1);
    EXPECT_LE(game->m_SeatOnTurn, 4);
    EXPECT_EQ(game->m_Leader, game->m_SeatOnTurn);
    EXPECT_EQ(game->m_FirstPlayer, game->m_SeatOnTurn);

    // Online the names come from the table, and only the host draws the opening seat.
    auto online = std::make_unique<CBelot>();
    online->m_PlayerCount = 4;
    online->m_Online = true;
    online->m_Name[1] = "guest";
    online->m_SeatOnTurn = 3;
    online->InitGame();
    EXPECT_EQ(online->m_Name[1], "guest");
    EXPECT_EQ(online->m_SeatOnTurn, 3);
}

TEST_F(BeloteCoreTest, ResetDealClearsTheDealAndOnlyTheDealingSideTakesTheTurn) {
    for (bool dealer : {true, false}) {
        SCOPED_TRACE(dealer ? "dealing side" : "online player");
        game = std::make_unique<CBelot>();
        game->m_PlayerCount = 4;
        game->m_LocalGame = dealer;
        game->m_Online = !dealer;
        game->m_FirstPlayer = 3;
        game->m_SeatOnTurn = game->m_Leader = game->m_Bidder = 2;
        game->m_Phase = 6;
        game->m_Contract = 4;
        game->m_DoubledBy = 1;
        game->m_RedoubledBy = 2;
        game->m_Passes = 3;
        game->m_Trick = 8;
        game->m_DeckLayers = 1;
        game->m_NoTrick2 = false;
        game->m_Belote[2] = {2, 1};
        game->m_Announce[4] = {34, 12};
        game->m_AnnounceShown[4] = {true, true};
        game->m_BidMade[1][8] = true;
        game->m_SuitShown[2][4] = true;
        game->m_KnownVoid[3][1] = true;
        game->m_TrickBelote[7] = true;
        game->m_LeadPlan[1] = 5;
        game->m_Title = "A game of Spade";
        game->ResetDeal();
        EXPECT_EQ(game->m_Phase, 0);
        EXPECT_EQ(game->m_Contract, 0);
        EXPECT_EQ(game->m_DoubledBy + game->m_RedoubledBy + game->m_Passes + game->m_Trick, 0);
        EXPECT_EQ(game->m_DeckLayers, 3);
        EXPECT_TRUE(game->m_NoTrick1 && game->m_NoTrick2 && game->m_NoTrick3);
        EXPECT_EQ(game->m_Belote[2][0], 0);
        EXPECT_EQ(game->m_Belote[2][1], 1); // the shown flag is the new deal's to clear
        EXPECT_EQ(game->m_Announce[4][0] + game->m_Announce[4][1], 0);
        EXPECT_FALSE(game->m_AnnounceShown[4][0] || game->m_AnnounceShown[4][1]);
        EXPECT_FALSE(game->m_BidMade[1][8] || game->m_SuitShown[2][4] || game->m_KnownVoid[3][1]);
        EXPECT_FALSE(game->m_TrickBelote[7]);
        EXPECT_EQ(game->m_LeadPlan[1], 0);
        EXPECT_EQ(game->m_Title, std::string("Morvanti Games: ") + GetVersionText() + " " + CMain::Tr("Belote") + " ");
        const int seat = dealer ? 3 : 2;
        EXPECT_EQ(game->m_SeatOnTurn, seat);
        EXPECT_EQ(game->m_Leader, seat);
        EXPECT_EQ(game->m_Bidder, seat);
        EXPECT_EQ(game->m_DealFirstPending, dealer);
    }
}

TEST_F(BeloteCoreTest, ContractPhraseNamesTheBidderOrTheDoublingSeat) {
    game->m_Name = {"", "Ivan", "Maria", "Petar", "Elena"};
    struct Case {
        int bidder, doubledBy, redoubledBy;
        const char* name;
        int doubleBid; // 0 none
    };
    const Case cases[] = {{4, 0, 0, "Elena", 0}, {0, 0, 0, "Ivan", 0}, {3, 2, 0, "Maria", 7}, {3, 2, 3, "Petar", 8}};
    game->m_Contract = 3;
    for (const char* language : {"English", "Turkish"}) {
        CMain::SetLanguage(language);
        const std::string A = CMain::Tr("A game of"), D = CMain::Tr("declared by"), W = CMain::Tr("with");
        const std::string heart = game->BidName(3);
        for (const Case& c : cases) {
            game->m_BidMade = {};
            if (c.bidder > 0) game->m_BidMade[static_cast<std::size_t>(c.bidder)][3] = true;
            game->m_DoubledBy = c.doubledBy;
            game->m_RedoubledBy = c.redoubledBy;
            const std::string x = c.doubleBid ? game->BidName(c.doubleBid) : "";
            std::string expected;
            if (std::string(language) == "Turkish")
                expected = std::string(c.name) + " " + D + " " + (x.empty() ? "" : x + " ") + heart;
            else
                expected = A + " " + heart + " " + (x.empty() ? "" : W + " " + x + " ") + D + " " + c.name;
            EXPECT_EQ(game->ContractPhrase(), expected) << language;
        }
    }
    CMain::SetLanguage("English");
    game->m_Contract = 0;
    EXPECT_EQ(game->ContractPhrase(), "");
}

TEST_F(BeloteCoreTest, LanguageSwitchTitlesWithAndWithoutAContract) {
    platform::WriteProfileString("Options", "title2", "news line");
    const std::string v = GetVersionText();
    game->m_PlayerCount = 2;
    game->ApplyLanguageTexts();
    EXPECT_EQ(game->m_Title, "Morvanti Games: " + v + " " + CMain::Tr("Belote"));
    EXPECT_EQ(game->m_Title2, "news line");
    for (int players : {3, 4}) {
        game->m_PlayerCount = players;
        game->ApplyLanguageTexts();
        EXPECT_EQ(game->m_Title, CMain::Tr("Belote") + " " + v);
    }
    game->m_Name[2] = "Maria";
    game->m_Contract = 6;
    game->m_BidMade[2][6] = true;
    game->ApplyLanguageTexts();
    EXPECT_EQ(game->m_Title, game->ContractPhrase());
    EXPECT_NE(game->m_Title.find("Maria"), std::string::npos);

    // After a bid the status part stays as it was.
    game->m_Title2 = "scrolling";
    game->m_DoubledBy = 1;
    game->ShowContractTitle();
    EXPECT_EQ(game->m_Title, game->ContractPhrase());
    EXPECT_EQ(game->m_Title2, "scrolling");
}
