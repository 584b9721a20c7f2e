// The table kit's pieces on a small fake game, apart from the five games that use them.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "games/table/TableKit.h"
#include "platform/Profile.h"
#include "platform/System.h"
#include "platform/testkit/TestKit.h"
#include "view/GameEntry.h"

namespace {

// A game of four suits from the jack up: 16 faces.
class FakeCardGame : public CGameEntry {
public:
    void LoadCardImages() override { loaded = table::LoadCardPictures(m_CardPicture, 11); }
    bool loaded = false;
};

std::string Tail(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::size_t before = slash == std::string::npos || slash == 0 ? std::string::npos : path.rfind('/', slash - 1);
    return before == std::string::npos ? path : path.substr(before + 1);
}

TEST(TableKitPictures, TheBackThenEachSuitsFacesFromTheLowestRankUp) {
    testkit::TempDir dir;
    platform::SetProgramFolder(dir.path());
    testkit::Script().messageBoxes.clear();
    FakeCardGame game;
    game.LoadCardImages();
    EXPECT_FALSE(game.loaded);
    EXPECT_EQ(testkit::Script().messageBoxes, std::vector<std::string>{"Error Loading cards"}) << "one box";
    EXPECT_EQ(Tail(game.m_CardPicture[0].m_File), "back_1/1.gif");
    EXPECT_EQ(Tail(game.m_CardPicture[1].m_File), "cards_1/111.gif");
    EXPECT_EQ(Tail(game.m_CardPicture[4].m_File), "cards_1/114.gif");
    EXPECT_EQ(Tail(game.m_CardPicture[5].m_File), "cards_1/211.gif");
    EXPECT_EQ(Tail(game.m_CardPicture[16].m_File), "cards_1/414.gif");
    EXPECT_EQ(game.m_CardPicture[17].m_File, "") << "nothing past the game's faces";
    platform::SetProgramFolder("");
}

TEST(TableKitPictures, TheGeneratedSetsLoadAndASmallArrayIsNeverOverrun) {
    testkit::Script().messageBoxes.clear();
    FakeCardGame game;
    game.LoadCardImages();
    EXPECT_TRUE(game.loaded);
    EXPECT_TRUE(testkit::Script().messageBoxes.empty());
    EXPECT_GT(game.m_CardPicture[16].m_Width, 0);

    // Room for the back and five faces only: the rest of the deck is not written anywhere.
    std::vector<CPicture> few(6);
    EXPECT_TRUE(table::LoadCardPictures(std::span<CPicture>(few), 2));
    EXPECT_EQ(Tail(few[5].m_File), "cards_1/106.gif");
    // No faces at all: the back alone.
    std::vector<CPicture> back(3);
    EXPECT_TRUE(table::LoadCardPictures(std::span<CPicture>(back), 0));
    EXPECT_EQ(Tail(back[0].m_File), "back_1/1.gif");
    EXPECT_EQ(back[1].m_File, "");
}

} // namespace
