// The card picture files of the Belote games and the face each slot shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Main.h"
#include "games/BeloteCoreFixture.h"
#include "platform/Profile.h"
#include "platform/System.h"
#include "platform/testkit/TestKit.h"

namespace {

class BelotePictures : public BeloteCoreTest {
protected:
    // Element of m_CardPicture the slot points at; -1 for a pointer outside the pictures.
    int Face(int slot) {
        const CPicture* p = game->m_SlotPicture[static_cast<std::size_t>(slot)];
        for (std::size_t i = 0; i < game->m_CardPicture.size(); ++i)
            if (p == &game->m_CardPicture[i]) return static_cast<int>(i);
        return -1;
    }
    // The last `parts` parts of a path ("effects/deal.wav").
    static std::string Tail(const std::string& path, int parts) {
        std::size_t from = path.size();
        for (int k = 0; k < parts; ++k) {
            const std::size_t slash = from == 0 ? std::string::npos : path.rfind('/', from - 1);
            if (slash == std::string::npos) return path;
            from = slash;
        }
        return path.substr(from + 1);
    }
};

TEST_F(BelotePictures, ContractCodesShowTheirOwnFace) {
    const struct {
        int players, contract, code, face;
    } cases[] = {
        // Four players: (suit - 1) * 8 + rank - 6.
        {4, 2, 108, 13}, // jack of diamonds (211)
        {4, 2, 107, 11}, // nine of diamonds
        {4, 2, 105, 12}, // ten of diamonds
        {4, 2, 16, 7},   // king of clubs
        {4, 2, 17, 4},   // ten of clubs
        {4, 6, 18, 5},   // jack of clubs under all trumps
        {4, 6, 13, 6},   // queen of clubs
        {4, 5, 48, 32},  // ace of spades
        {4, 1, 101, 1},  // seven of clubs as trump
        // Two and three players: (suit - 1) * 6 + rank - 8.
        {2, 3, 108, 15}, // jack of hearts
        {3, 5, 13, 1},   // nine of clubs
        {3, 4, 106, 24}, // ace of spades
        // Codes that name no card of the game: the back.
        {4, 2, 0, 0},    {4, 2, 19, 0},  {4, 2, 109, 0}, {4, 5, 103, 0}, {4, 6, 105, 0}, {4, 1, -4, 0},
        {2, 3, 11, 0},   {3, 5, 102, 0}, {4, 0, 15, 0},  {5, 1, 15, 0},  {4, 3, 31, 0},
    };
    for (const auto& c : cases) {
        game->m_PlayerCount = c.players;
        game->m_Contract = c.contract;
        game->m_SlotPicture[6] = &game->m_CardPicture[9]; // a face left from an earlier card
        game->SetCardPicture(c.code, 6);
        EXPECT_EQ(Face(6), c.face) << c.code << " under " << c.contract << " with " << c.players;
    }
    // Table cards take pictures too; a slot beyond them is ignored.
    game->m_PlayerCount = 4;
    game->m_Contract = 1;
    game->SetCardPicture(108, 36);
    EXPECT_EQ(Face(36), 5);
    game->SetCardPicture(108, 37);
    game->SetCardPicture(108, -1);
}

TEST_F(BelotePictures, DealPicturesPointEveryDealtSlotAtItsFace) {
    game->m_SoundOn = 1;
    Hand(1, {11, 48, 24});
    Hand(4, {35, 99});
    game->m_SlotPicture[4] = &game->m_CardPicture[17]; // an empty slot keeps its pointer
    game->DealPictures(false);
    EXPECT_EQ(Face(1), 1);
    EXPECT_EQ(Face(2), 32);
    EXPECT_EQ(Face(3), 12);
    EXPECT_EQ(Face(4), 17);
    EXPECT_EQ(Face(25), 21);
    EXPECT_EQ(Face(26), 0); // not a card: the back
    ASSERT_EQ(testkit::Sounds().played.size(), 2u);
    EXPECT_EQ(Tail(testkit::Sounds().played[0].path, 2), "effects/rand_cards.wav");
    EXPECT_TRUE(testkit::Sounds().played[0].wait);
    EXPECT_EQ(Tail(testkit::Sounds().played[1].path, 2), "effects/deal.wav");
    EXPECT_FALSE(testkit::Sounds().played[1].wait);

    // Two players deal nine to ace only.
    testkit::Sounds().played.clear();
    game->m_PlayerCount = 2;
    game->m_SoundOn = 0;
    Hand(2, {43, 41, 18});
    game->DealPictures(false);
    EXPECT_EQ(Face(9), 19);
    EXPECT_EQ(Face(10), 0);
    EXPECT_EQ(Face(11), 6);
    EXPECT_TRUE(testkit::Sounds().played.empty());

    // A restored deal reads contract codes, and plays nothing.
    game->m_PlayerCount = 4;
    game->m_SoundOn = 1;
    game->m_Contract = 3;
    Hand(1, {108, 17, 46});
    game->DealPictures(true);
    EXPECT_EQ(Face(1), 21); // jack of hearts
    EXPECT_EQ(Face(2), 4);
    EXPECT_EQ(Face(3), 31); // king of spades (plain index 6)
    EXPECT_TRUE(testkit::Sounds().played.empty());
}

TEST_F(BelotePictures, LoadCardImagesNamesTheFilesOfTheChosenSets) {
    testkit::TempDir dir;
    platform::SetProgramFolder(dir.path());
    const struct {
        int players;
        std::size_t faces;
        const char *first, *last;
    } cases[] = {{4, 32, "cards_1/107.gif", "cards_1/414.gif"}, {2, 24, "cards_1/109.gif", "cards_1/414.gif"},
                 {3, 24, "cards_1/109.gif", "cards_1/414.gif"}};
    for (const auto& c : cases) {
        testkit::Script().messageBoxes.clear();
        game = std::make_unique<CBelot>();
        game->m_PlayerCount = c.players;
        game->LoadCardImages();
        EXPECT_EQ(Tail(game->m_CardPicture[1].m_File, 2), c.first);
        EXPECT_EQ(Tail(game->m_CardPicture[c.faces].m_File, 2), c.last);
        EXPECT_EQ(Tail(game->m_CardPicture[c.faces + 1].m_File, 2), "");
        EXPECT_EQ(Tail(game->m_CardPicture[0].m_File, 2), "back_1/1.gif");
        EXPECT_EQ(game->m_SlotPicture[0], &game->m_CardPicture[0]);
        // Nothing is there: one message for the whole load.
        EXPECT_EQ(testkit::Script().messageBoxes, std::vector<std::string>{"Error Loading cards"});
    }
    EXPECT_EQ(Tail(game->m_CardPicture[7].m_File, 2), "cards_1/209.gif");

    // Chosen sets, and a set name that leaves the cards folder falls back to the default.
    platform::WriteProfileString("Options", "facenew", "cards_2");
    platform::WriteProfileString("Options", "backnew", "../../secrets");
    platform::WriteProfileInt("Options", "grabnew", 4);
    game->LoadCardImages();
    EXPECT_EQ(Tail(game->m_CardPicture[1].m_File, 2), "cards_2/109.gif");
    EXPECT_EQ(Tail(game->m_CardPicture[0].m_File, 2), "back_1/4.gif");
    platform::SetProgramFolder("");
}

TEST_F(BelotePictures, TheGeneratedSetsLoadWithoutAMessage) {
    for (int players : {2, 4}) {
        game = std::make_unique<CBelot>();
        game->m_PlayerCount = players;
        game->LoadCardImages();
        EXPECT_TRUE(testkit::Script().messageBoxes.empty()) << players;
        EXPECT_GT(game->m_CardPicture[0].m_Width, 0);
        EXPECT_GT(game->m_CardPicture[players == 4 ? 32 : 24].m_Width, 0);
    }
}

} // namespace
