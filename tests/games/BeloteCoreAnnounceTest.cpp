// Announcements found in a seat's cards, their points and their names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Main.h"
#include "games/BeloteCoreFixture.h"
#include "platform/System.h"
#include "platform/testkit/TestKit.h"

namespace {

// Deal codes: suit * 10 + 7 8 9 10 J Q K A = 1..8.
struct Case {
    const char* what;
    std::vector<int> hand;
    int first, second;
};

const Case kWholeHands[] = {
    {"four jacks and four nines", {15, 25, 35, 45, 13, 23, 33, 43}, 36, 35},
    {"four aces and four kings", {18, 28, 38, 48, 17, 27, 37, 47}, 34, 32},
    {"four kings and 8 to J of hearts", {17, 27, 37, 47, 32, 33, 34, 35}, 32, 12},
    {"four tens and J to A of clubs", {14, 24, 34, 44, 15, 16, 17, 18}, 33, 15},
    {"four nines and 10 to K of spades", {13, 23, 33, 43, 44, 45, 46, 47}, 35, 14},
    {"four queens and 9 to J of spades", {16, 26, 36, 46, 43, 44, 45, 12}, 31, 3},
    {"four queens beside 10 and J of spades", {16, 26, 36, 46, 44, 45, 11, 28}, 31, 0},
    {"four aces and 7 to 10 of clubs", {18, 28, 38, 48, 11, 12, 13, 14}, 34, 11},
    {"7 to 9 of clubs and J to A of hearts", {11, 12, 13, 35, 36, 37, 38, 24}, 1, 15},
    {"7 to 9 of clubs and 8 to Q of hearts", {11, 12, 13, 32, 33, 34, 35, 36}, 1, 22},
    {"two runs of three", {11, 12, 13, 31, 32, 33, 25, 47}, 1, 1},
    {"eight clubs", {11, 12, 13, 14, 15, 16, 17, 18}, 21, 0},
    {"9 to A of diamonds", {23, 24, 25, 26, 27, 28, 11, 42}, 23, 0},
    {"exactly five, 8 to Q", {12, 13, 14, 15, 16, 31, 47, 28}, 22, 0},
    {"a run of four is not a run of three", {21, 22, 23, 24, 36, 18, 41, 47}, 11, 0},
    {"nothing", {11, 23, 35, 47, 16, 28, 42, 34}, 0, 0},
};

} // namespace

TEST_F(BeloteCoreTest, AnnouncementsOfTheWholeHand) {
    game->m_Contract = 3;
    for (const Case& c : kWholeHands) {
        for (int i = 0; i < 8; ++i) HandSlot(17 + i) = c.hand[static_cast<std::size_t>(i)];
        game->m_Announce[3] = {99, 99};
        EXPECT_EQ(game->FindAnnouncements(true, 3), 0) << c.what;
        EXPECT_EQ(game->m_Announce[3][0], c.first) << c.what;
        EXPECT_EQ(game->m_Announce[3][1], c.second) << c.what;
    }
    // No trumps announces nothing, whatever the hand.
    game->m_Contract = 5;
    Hand(3, {18, 28, 38, 48, 11, 12, 13, 14});
    game->FindAnnouncements(true, 3);
    EXPECT_EQ(game->m_Announce[3][0] + game->m_Announce[3][1], 0);
    // A seat outside the table is ignored.
    EXPECT_EQ(game->FindAnnouncements(true, 0), 0);
    EXPECT_EQ(game->FindAnnouncements(true, 5), 0);
}

TEST_F(BeloteCoreTest, EvaluationSeesOnlyTheBiddingHand) {
    const struct {
        std::vector<int> hand;
        int best;
    } cases[] = {
        {{44, 45, 46, 47, 31, 48, 18, 28}, 14}, // the ace of spades comes after the bidding
        {{18, 28, 38, 48, 11, 12, 13, 14}, 34},
        {{15, 25, 35, 45, 16, 0, 0, 0}, 36},    // four of a kind before any run
        {{12, 13, 14, 15, 16, 0, 0, 0}, 22},
        {{11, 12, 13, 24, 35, 0, 0, 0}, 1},
        {{21, 22, 23, 26, 27, 28, 0, 0}, 1},    // K-A of diamonds arrive later
        {{11, 23, 35, 47, 18, 16, 17, 0}, 0},
    };
    for (int contract : {0, 1, 5}) {
        game->m_Contract = contract;
        for (const auto& c : cases) {
            for (int i = 0; i < 8; ++i) HandSlot(9 + i) = c.hand[static_cast<std::size_t>(i)];
            game->m_Announce[2] = {7, 7};
            EXPECT_EQ(game->FindAnnouncements(contract == 5, 2), c.best) << c.hand[0] << " under " << contract;
            EXPECT_EQ(game->m_Announce[2][0] + game->m_Announce[2][1], 0);
        }
    }
}

TEST(BeloteAnnouncementTexts, ValuesAndNames) {
    const struct {
        int code, value;
        const char* name;
    } cases[] = {
        {1, 20, "Twenty to 9"},  {4, 20, "Twenty to D"},  {6, 20, "Twenty to A"},   {11, 50, "Fifty to 10"},
        {15, 50, "Fifty to A"},  {21, 100, "Hundred to J"}, {24, 100, "Hundred to A"}, {31, 100, "Four D"},
        {32, 100, "Four K"},     {33, 100, "Four 10"},    {34, 100, "Four A"},      {35, 150, "Four 9"},
        {36, 200, "Four J"},     {25, 100, ""},           {16, 0, ""},              {7, 0, ""},
        {0, 0, ""},              {37, 0, ""},             {-1, 0, ""},
    };
    // A program folder without translations: every word stays as it is.
    testkit::TempDir dir;
    platform::SetProgramFolder(dir.path());
    CMain::SetLanguage("English");
    for (const auto& c : cases) {
        EXPECT_EQ(CBelot::AnnouncementValue(c.code), c.value) << c.code;
        EXPECT_EQ(CBelot::GetAnnouncementName(c.code), c.name) << c.code;
    }
    platform::SetProgramFolder("");
    CMain::SetLanguage("English");
}
