// The table kit's pieces on a small fake game, apart from the five games that use them.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "games/GameHost.h"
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

// A host that records what a game asks of it; everything else does nothing.
class RecordingHost : public CGameHost {
public:
    std::vector<std::string> log;
    CGameEntry* CurrentGame() const override { return nullptr; }
    const std::string& CurrentGameId() const override { return id; }
    void ClearGame() override {}
    void OnSelectGame() override {}
    bool SendGame(const std::string& text) override {
        log.push_back("send " + text);
        return true;
    }
    void ReportToServer(const std::string& text) override { log.push_back("report " + text); }
    std::string ReceiveString(int) override { return {}; }
    bool IsMessageComplete(int, const std::string&) override { return true; }
    void LeaveTable() override {}
    void LeaveTableOnTimeout() override {}
    bool IsGuest(const std::string&) const override { return false; }
    bool IsNotVip(const std::string&) const override { return false; }
    bool AddToIgnoreList(const std::string&) override { return true; }
    bool IsTournamentTable() const override { return false; }
    void OnSeatPlayerChanged(int seat) override { log.push_back("seat " + std::to_string(seat)); }
    void RefreshPlayerPanel(int) override {}
    std::string GetDefaultPlayerName() const override { return "Player1"; }
    void UpdateTableToolTips() override {}
    bool IsWindow() const override { return false; }
    void Invalidate(bool) override {}
    void InvalidateTableRect(const CRect& r, bool erase) override {
        log.push_back("paint " + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
                      std::to_string(r.right) + "," + std::to_string(r.bottom) + (erase ? " erase" : ""));
    }
    std::unique_ptr<CDC> GetDC() override { return nullptr; }
    std::unique_ptr<CDC> GetTableDC() override { return nullptr; }
    void UpdateHoverCursor() override {}
    unsigned SetTimer(unsigned id, unsigned) override { return id; }
    bool KillTimer(unsigned) override { return true; }
    void RearmSpeedTimer(unsigned) override {}
    CInfoBar* InfoBar() const override { return nullptr; }
    CChatBar* ChatBar() const override { return nullptr; }
    void ShowChatBar(bool) override {}
    void ShowInfoBar(bool, bool) override {}
    void ShowMainWindow() override {}
    CDlg432Players* SeatDialog() const override { return nullptr; }
    CMain* Helper() const override { return nullptr; }
    std::string id = "Fake";
};

TEST(TableKitSeats, ANamedSeatTellsTheHostAndRepaintsItsPlateOnly) {
    FakeCardGame game;
    RecordingHost host;
    game.m_NamePos[2] = CPoint(100, 50);
    table::NameSeat(game, &host, 2, "Ivan");
    EXPECT_EQ(game.m_Name[2], "Ivan");
    EXPECT_EQ(host.log, (std::vector<std::string>{"seat 2", "paint 97,47,220,73 erase"}));

    // Out of the seats: nothing at all; without a host the name still changes.
    host.log.clear();
    table::NameSeat(game, &host, 0, "X");
    table::NameSeat(game, &host, kSeatSlots, "X");
    EXPECT_TRUE(host.log.empty());
    table::NameSeat(game, nullptr, 3, "Maria");
    EXPECT_EQ(game.m_Name[3], "Maria");
}

} // namespace
