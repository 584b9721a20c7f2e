// The table kit's pieces on a small fake game, apart from the five games that use them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "app/Main.h"
#include "app/OK.h"
#include "app/YESNO.h"
#include "games/GameHost.h"
#include "games/TableDrawing.h"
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

// A text drawn in a place of fixed width: the usual size when it fits, else the largest smaller
// size at which it fits, never below a readable smallest; a button's caption stays centred.
TEST(TableKitText, ATextWiderThanItsPlaceGetsTheLargestSizeThatFits) {
    CMemoryDC dc(400, 60);
    const CFont usual("Arial", -13, FW_BOLD);
    dc.SelectFont(usual);
    const std::string text = "Zwei Karten tauschen";
    const int natural = dc.GetTextExtent(text).cx;
    struct Case {
        int width;
        bool shrinks;
    };
    for (const Case c : {Case{natural, false}, Case{natural + 40, false}, Case{natural - 20, true}}) {
        SCOPED_TRACE(c.width);
        const CFont f = tabledraw::FitFont(&dc, usual, text, c.width);
        EXPECT_EQ(f.face, usual.face);
        EXPECT_EQ(f.weight, usual.weight);
        EXPECT_EQ(f.height < -13, false);
        EXPECT_EQ(f.height > -13, c.shrinks);
        dc.SelectFont(f);
        EXPECT_LE(dc.GetTextExtent(text).cx, c.width);
        if (c.shrinks) { // one pixel larger would not fit
            dc.SelectFont(CFont(usual.face, f.height - 1, usual.weight));
            EXPECT_GT(dc.GetTextExtent(text).cx, c.width);
        }
        dc.SelectFont(usual);
    }
    // No size fits: the smallest; a cell height (positive) shrinks as a cell height.
    EXPECT_EQ(tabledraw::FitFont(&dc, usual, text, 10).height, -8);
    EXPECT_EQ(tabledraw::FitFont(&dc, CFont("Arial", 16), text, 10).height, 8);
    EXPECT_EQ(dc.GetFont().height, -13); // the DC's font is left as it was
}

TEST(TableKitText, AButtonCaptionShrinksToItsPictureAndStaysCentred) {
    CMemoryDC dc(300, 40, RGB(255, 255, 255));
    dc.SelectFont(CFont("Arial", -13));
    dc.SetBkMode(TRANSPARENT);
    const CRect box(50, 5, 150, 35);
    tabledraw::DrawButtonCaption(&dc, box, "Ein sehr langer Knopftext");
    int left = 300, right = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 300; ++x)
            if (dc.GetPixel(x, y) != RGB(255, 255, 255)) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
            }
    EXPECT_GE(left, box.left);
    EXPECT_LE(right, box.right);
    EXPECT_NEAR((left + right) / 2.0, (box.left + box.right) / 2.0, 3);
    EXPECT_EQ(dc.GetFont().height, -13);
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

// A die set as the board games load it: faces 1..6 still to play, then the played ones.
std::vector<table::PictureFile> DiceSet(std::array<CPicture, 12>& faces, int set) {
    std::vector<table::PictureFile> files;
    for (int face = 1; face <= 6; ++face) {
        const std::string n = std::to_string(face);
        files.push_back({&faces[std::size_t(face - 1)],
                         table::PictureSetFile("files/backgammon/dice/", set, "/" + n + ".gif")});
        files.push_back({&faces[std::size_t(face + 5)],
                         table::PictureSetFile("files/backgammon/dice/", set, "/_" + n + ".gif")});
    }
    return files;
}

TEST(TableKitPictures, APictureSetLoadsWholeOrIsReportedOnceAndLoadsTheRest) {
    testkit::Script().messageBoxes.clear();
    std::array<CPicture, 12> faces;
    EXPECT_TRUE(table::LoadPictureSet(DiceSet(faces, 1)));
    EXPECT_TRUE(testkit::Script().messageBoxes.empty());
    for (const CPicture& face : faces)
        EXPECT_GT(face.m_Width, 0) << face.m_File;
    EXPECT_EQ(Tail(faces[11].m_File), "1/_6.gif");

    // A set with two faces and nothing else: one box for the set, those two faces loaded, and a
    // picture that was loaded before is emptied, not left showing the old set.
    std::ifstream real(CMain::GetAppDir() + "files/backgammon/dice/1/2.gif", std::ios::binary);
    const std::string gif((std::istreambuf_iterator<char>(real)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(gif.empty());
    testkit::TempDir dir;
    dir.Write("files/backgammon/dice/7/1.gif", gif);
    dir.Write("files/backgammon/dice/7/_4.gif", gif);
    platform::SetProgramFolder(dir.path());
    EXPECT_FALSE(table::LoadPictureSet(DiceSet(faces, 7)));
    EXPECT_EQ(testkit::Script().messageBoxes, std::vector<std::string>{"Error Loading pictures"})
        << "one box";
    for (std::size_t i = 0; i < faces.size(); ++i)
        EXPECT_EQ(faces[i].m_Width > 0, i == 0 || i == 9) << faces[i].m_File;
    EXPECT_EQ(Tail(faces[9].m_File), "7/_4.gif");
    // An empty list loads nothing and reports nothing.
    testkit::Script().messageBoxes.clear();
    EXPECT_TRUE(table::LoadPictureSet({}));
    EXPECT_TRUE(testkit::Script().messageBoxes.empty());
    platform::SetProgramFolder("");
}

// The next set of a kind: the first installed one above the current, else 1, for every kind.
TEST(TableKitPictures, TheNextSetIsTheFirstInstalledAboveTheCurrentElseOne) {
    testkit::TempDir dir;
    for (int set : {1, 2, 5}) {
        const std::string n = std::to_string(set);
        dir.Write("files/backgammon/board/" + n + ".gif", "x");
        dir.Write("files/backgammon/pools/" + n + "/wpool.gif", "x");
        dir.Write("files/backgammon/dice/" + n + "/1.gif", "x");
        dir.Write("files/dominoes/tiles/" + n + "/0.gif", "x");
    }
    dir.Write("files/backgammon/pools/3/bpool.gif", "x"); // not the probe: set 3 is not installed
    dir.Write("files/backgammon/board/4.gif/x", "x");     // a folder named like a probe is no set
    platform::SetProgramFolder(dir.path());
    const struct {
        int current;
        int next;
    } cases[] = {{1, 2}, {2, 5}, {3, 5}, {5, 1}, {20, 1}, {25, 1}, {0, 1}, {-3, 1}};
    for (const char* kind : {"board", "pools", "dice", "tiles"})
        for (const auto& c : cases)
            EXPECT_EQ(CMain::LoadBoardPictures(c.current, kind), c.next) << kind << " after " << c.current;
    EXPECT_EQ(CMain::LoadBoardPictures(1, "cards"), 1) << "a kind without sets";
    // Only set 1 installed: the next is the same set, so nothing changes.
    testkit::TempDir one;
    one.Write("files/backgammon/dice/1/1.gif", "x");
    platform::SetProgramFolder(one.path());
    EXPECT_EQ(CMain::LoadBoardPictures(1, "dice"), 1);
    // Set 20 is still a set; nothing above it is.
    one.Write("files/backgammon/dice/20/1.gif", "x");
    EXPECT_EQ(CMain::LoadBoardPictures(1, "dice"), 20);
    EXPECT_EQ(CMain::LoadBoardPictures(19, "dice"), 20);
    one.Write("files/backgammon/dice/21/1.gif", "x");
    EXPECT_EQ(CMain::LoadBoardPictures(20, "dice"), 1);
    platform::SetProgramFolder("");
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
    // The receive buffer: fields up to "|", a letter put back in front while a message is not whole.
    std::string buffer;
    std::string ReceiveString(int) override {
        const std::size_t bar = buffer.find('|');
        std::string field = buffer.substr(0, bar);
        buffer.erase(0, bar == std::string::npos ? buffer.size() : bar + 1);
        return field;
    }
    bool IsMessageComplete(int separators, const std::string& putBack) override {
        int n = 0;
        for (const char c : buffer) n += c == '|';
        if (n >= separators) return true;
        buffer.insert(0, putBack);
        return false;
    }
    void LeaveTable() override {}
    void LeaveTableOnTimeout() override {}
    void SetSeatTakeoverName(const std::string&) override {}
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

// The host's table for a person's seat: one after each of its time-out steps and one for each
// play it took on an older table; a refused play, an answer for no table, or a seat that changed
// hands draws none.
TEST(TableKitSeatTables, ATableGoesAfterATimeOutOrATakenPlayOnAnOlderTableOnly) {
    std::vector<int> sent;
    bool writes = true; // the game sends a table now
    table::SeatTables t([&](int seat, table::SeatTables::Cause cause) {
        if (writes) sent.push_back(cause == table::SeatTables::Cause::TimeOut ? seat : -seat);
        return writes;
    });
    // A taken play while nothing is owed: nothing; answers for no table are no credit.
    t.Took(2);
    t.Answered(2);
    t.Answered(2);
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(t.Awaits(2));
    t.TimedOut(2);
    EXPECT_EQ(sent, std::vector<int>{2});
    EXPECT_TRUE(t.Awaits(2));
    EXPECT_FALSE(t.Awaits(3));
    // Two plays he made before he took it in: each taken one sends it again, with it.
    t.Took(2);
    t.Took(2);
    EXPECT_EQ(sent, (std::vector<int>{2, -2, -2}));
    for (int i = 0; i < 2; ++i) {
        t.Answered(2);
        EXPECT_TRUE(t.Awaits(2)) << i;
    }
    t.Answered(2);
    EXPECT_FALSE(t.Awaits(2));
    t.Took(2);
    EXPECT_EQ(sent.size(), 3u);
    // A table the game did not send is owed no answer.
    writes = false;
    t.TimedOut(3);
    EXPECT_FALSE(t.Awaits(3));
    writes = true;
    // A seat that changed hands owes nothing; the others keep theirs; seats out of range are none.
    t.TimedOut(3);
    t.TimedOut(4);
    t.Clear(3);
    EXPECT_FALSE(t.Awaits(3));
    EXPECT_TRUE(t.Awaits(4));
    for (const int seat : {0, -1, table::SeatTables::kMaxSeats + 1}) {
        t.TimedOut(seat);
        t.Took(seat);
        t.Answered(seat);
        EXPECT_FALSE(t.Awaits(seat)) << seat;
    }
    t.ClearAll();
    EXPECT_FALSE(t.Awaits(4));
    EXPECT_EQ(sent, (std::vector<int>{2, -2, -2, 3, 4}));
}

// At most five lines in any one second, reports and count lines together, as the program's view
// sends them (a count line first, then the report); every report left out is counted, once a second.
TEST(TableKitReports, NeverMoreThanFiveInAnySecondAndEveryReportLeftOutIsCounted) {
    const auto times = [](std::uint64_t from, std::uint64_t to, std::uint64_t step, int each = 1) {
        std::vector<std::uint64_t> t;
        for (std::uint64_t at = from; at < to; at += step)
            t.insert(t.end(), static_cast<std::size_t>(each), at);
        return t;
    };
    const auto join = [](std::vector<std::uint64_t> a, const std::vector<std::uint64_t>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const struct {
        const char* name;
        std::vector<std::uint64_t> reports; // when each comes, in order
        bool allGo;
    } cases[] = {
        {"ten thousand at one moment", times(1000, 1001, 1, 10000), false},
        // Fixed windows let ten go in two milliseconds here.
        {"bursts either side of a second's edge",
         join(join(times(1000, 1001, 1), times(1999, 2000, 1, 8)), times(2000, 2001, 1, 8)), false},
        {"late in one window and early in the next", join(times(1500, 1999, 100), times(2000, 2400, 100)), false},
        {"a flood every 10 ms for five seconds", times(1000, 6000, 10), false},
        {"six a second, evenly", times(1000, 11000, 167), false},
        {"a steady trickle within the bound", times(1000, 11000, 200), true},
        {"five at once each second", times(1000, 11000, 1000, 5), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        table::ReportBound b;
        b.SetPerSecond(table::ReportBound::kPerSecond); // the program's own (this program lifts the default)
        std::vector<std::uint64_t> sent, countLines;
        int admitted = 0, counted = 0;
        const auto countLine = [&](std::uint64_t at) {
            if (const int n = b.LeftOut(at)) {
                counted += n;
                sent.push_back(at);
                countLines.push_back(at);
            }
        };
        for (const std::uint64_t at : c.reports) {
            countLine(at);
            if (b.Admit(at)) {
                ++admitted;
                sent.push_back(at);
            }
        }
        // The view's title timer asks once a second meanwhile.
        for (std::uint64_t at = c.reports.back(); at < c.reports.back() + 4000; at += 250)
            countLine(at);
        for (std::size_t i = 0; i < sent.size(); ++i) {
            const auto inSecond = std::count_if(sent.begin() + static_cast<std::ptrdiff_t>(i), sent.end(),
                                                [&](std::uint64_t t) { return t < sent[i] + 1000; });
            ASSERT_LE(inSecond, table::ReportBound::kPerSecond) << "from " << sent[i];
        }
        for (std::size_t i = 1; i < countLines.size(); ++i)
            EXPECT_GE(countLines[i], countLines[i - 1] + 1000) << "count lines at most once a second";
        EXPECT_EQ(admitted + counted, static_cast<int>(c.reports.size())) << "each report goes or is counted";
        EXPECT_EQ(admitted == static_cast<int>(c.reports.size()), c.allGo);
        EXPECT_GT(admitted, 0);
    }
    // A test lifts the bound.
    table::ReportBound b;
    b.SetPerSecond(0);
    for (int i = 0; i < 100; ++i)
        EXPECT_TRUE(b.Admit(40000));
    EXPECT_EQ(b.LeftOut(50000), 0);
}

// A time-out card waits in a card game's queue as one entry and reads back whole, or not at all.
TEST(TableKitTimeOutCards, AnEntryReadsBackWholeWithinItsRangesOrNotAtAll) {
    EXPECT_EQ(table::TimeOutCardEntry(2, 13, 104), "2t13/104");
    const std::optional<table::TimeOutCard> t = table::ReadTimeOutCard("2t13/104", 23, 11, 106);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->seat, 2);
    EXPECT_EQ(t->turn, 13);
    EXPECT_EQ(t->card, 104);
    for (const char* bad : {"", "2", "2t", "2t13", "2t/104", "2t13/", "2x13/104", "xt13/104", "2t24/104",
                            "2t13/107", "2t-1/104", "2t13/104/1"})
        EXPECT_FALSE(table::ReadTimeOutCard(bad, 23, 11, 106)) << bad;
}

TEST(TableKitSenders, AMoveIsTakenOnlyFromTheClientThatMovesTheSeatOnTurn) {
    struct Case {
        table::MoveSender move;
        bool taken;
    };
    // sender, on turn, a person on turn, host seat, deputy
    const std::vector<Case> cases = {
        {{2, 2, true, 1, 0}, true},   // a person for his own seat
        {{1, 3, false, 1, 0}, true},  // the host for its computer
        {{1, 1, true, 1, 0}, true},   // the host for itself
        {{2, 3, true, 1, 0}, false},  // a person for another person
        {{2, 3, false, 1, 0}, false}, // a person for a computer
        {{1, 2, true, 1, 0}, false},  // the host for a person
        {{2, 2, false, 1, 0}, false}, // a seat the host's computer plays now
        {{4, 2, true, 1, 4}, true},   // the declarer for the dummy
        {{2, 2, true, 1, 4}, false},  // the dummy itself
        {{2, 0, true, 1, 0}, false},  // nobody on turn
    };
    for (const Case& c : cases)
        EXPECT_EQ(table::RefusedMove(c.move).empty(), c.taken)
            << c.move.sender << " for " << c.move.onTurn << ": " << table::RefusedMove(c.move);
}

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

// ---- the message frame and the table state --------------------------------------------------

// A small table game: 'a' carries a seat and a name, 'b' a card, 'w' (watchers only) a state,
// 'h' (the host only) a number, 'z' is listed but not taken.
class FakeTableGame : public CGameEntry, public table::MessageGame, public table::TableStateGame {
public:
    std::vector<std::string> taken;
    std::vector<std::string> reports;
    std::span<const table::Letter> GameLetters() const override {
        static constexpr table::Letter kLetters[] = {
            {'a', 2}, {'b', 1}, {'w', 1, table::Receiver::Watcher, "watch state"},
            {'h', 1, table::Receiver::Host, "host number"}, {'z', 0}};
        return kLetters;
    }
    bool HostsTable() const override { return m_TableCreator; }
    bool WatchesTable() const override { return m_Watching; }
    std::string ReportTag() const override { return "F "; }
    std::string MissedTag() const override { return "fake"; }
    void ReportGameMessage(const std::string& text) override { reports.push_back(text); }
    void OnLetter(char letter, table::FieldReader& in) override {
        switch (letter) {
        case 'a': {
            const auto seat = in.Number(2, 4, "seat");
            const std::string name = in.Name();
            if (seat) taken.push_back("a " + std::to_string(*seat) + " " + name);
            break;
        }
        case 'b':
            if (const auto card = in.Text(3)) taken.push_back("b " + *card);
            break;
        case 'w': taken.push_back("w " + in.Text()); break;
        case 'h': taken.push_back("h " + in.Text()); break;
        default: in.Missed(letter); break;
        }
    }

    // The state: a name, a phase 0..3, then `phase` cards 1..32, each once.
    struct Staged {
        std::string name;
        std::vector<int> cards;
    } staged;
    std::string tableName;
    std::vector<int> tableCards;
    std::vector<std::string> order;
    bool StageTableState(table::StateItems& items, std::string& why) override {
        staged = Staged{};
        staged.name = items.NeedName();
        const int phase = items.NeedNumber(0, 3);
        for (int i = 0; i < phase; ++i) {
            const int c = items.NeedNumber(1, 32);
            for (const int seen : staged.cards) items.Require(seen != c);
            staged.cards.push_back(c);
        }
        if (!items.Good()) why = "bad item";
        return true;
    }
    void ClearTableForState() override { order.push_back(HasMessage() ? "clear, queue full" : "clear, queue empty"); }
    void ApplyStagedState() override {
        order.push_back(HasMessage() ? "apply, queue full" : "apply, queue empty");
        tableName = staged.name;
        tableCards = staged.cards;
    }
    void RefuseTableState(const std::string& why) override { reports.push_back("refused: " + why); }
};

// Feeds the buffer and lets the frame take every message in it, as the pump does.
std::vector<bool> Feed(RecordingHost& host, FakeTableGame& game, const std::string& text) {
    host.buffer += text;
    std::vector<bool> results;
    while (host.buffer.rfind("$|", 0) == 0) {
        host.buffer.erase(0, 2);
        const std::string letter = host.ReceiveString(1);
        if (!table::KnowsLetter(game, letter)) {
            results.push_back(false);
            host.buffer.clear();
            break;
        }
        const bool whole = table::ReceiveGameMessage(&host, game, letter);
        results.push_back(whole);
        if (!whole) break; // the frame put the letter back
    }
    return results;
}

struct TableKitFrame : ::testing::Test {
    FakeTableGame game;
    RecordingHost host;
    std::vector<bool> Feed(const std::string& text) { return ::Feed(host, game, text); }
};

TEST_F(TableKitFrame, AWholeMessageIsTakenFieldByFieldAndAPartOneWaits) {
    EXPECT_EQ(Feed("$|a|3|anna|$|b|"), (std::vector<bool>{true, false}));
    EXPECT_EQ(game.taken, (std::vector<std::string>{"a 3 anna"}));
    // 'b' needs its one separator: it waits, put back whole, and goes once it has come.
    EXPECT_EQ(host.buffer, "$|b|");
    EXPECT_EQ(Feed("2"), (std::vector<bool>{false}));
    EXPECT_EQ(host.buffer, "$|b|2");
    EXPECT_EQ(Feed("4|$|z|"), (std::vector<bool>{true, true}));
    EXPECT_EQ(game.taken, (std::vector<std::string>{"a 3 anna", "b 24"}));
    EXPECT_EQ(game.reports, (std::vector<std::string>{"Izpusnato e saobshtenie!fake : z"}));
    EXPECT_TRUE(host.buffer.empty());
}

TEST_F(TableKitFrame, BadFieldsAreReportedWithTheGamesTag) {
    Feed("$|a|9|x|$|b|1234|$|a|2|a<b>|");
    EXPECT_EQ(game.taken, (std::vector<std::string>{"a 2 ab"}));
    EXPECT_EQ(game.reports, (std::vector<std::string>{"F seat out of range: 9", "F field too long: 1234"}));
    EXPECT_FALSE(table::KnowsLetter(game, "q"));
    EXPECT_FALSE(table::KnowsLetter(game, "ab"));
    EXPECT_FALSE(table::KnowsLetter(game, ""));
    // Without a host nothing is read and nothing waits.
    EXPECT_TRUE(table::ReceiveGameMessage(nullptr, game, "a"));
}

TEST_F(TableKitFrame, ALetterForAnotherClientIsReadPastAndReported) {
    struct Case {
        bool host, watcher;
        std::vector<std::string> taken, reports;
    };
    const std::vector<Case> cases = {
        {false, false, {}, {"F watch state at a player dropped", "F host number at a client that is not the host dropped"}},
        {true, false, {"h 5"}, {"F watch state at a player dropped"}},
        {false, true, {"w s?t?"}, {"F host number at a client that is not the host dropped"}},
    };
    for (const Case& c : cases) {
        FakeTableGame g;
        RecordingHost h;
        g.m_TableCreator = c.host;
        g.m_Watching = c.watcher;
        ::Feed(h, g, "$|w|s?t?|$|h|5|$|b|7|");
        std::vector<std::string> taken = c.taken;
        taken.push_back("b 7"); // the message after starts right
        EXPECT_EQ(g.taken, taken) << c.host << c.watcher;
        EXPECT_EQ(g.reports, c.reports) << c.host << c.watcher;
    }
}

TEST_F(TableKitFrame, AStateIsAppliedOnlyWholeAndClearsTheQueues) {
    game.QueueMessage("7");
    game.QueueMessage2("3");
    EXPECT_TRUE(table::TakeTableState(game, game, "ann?2?5?9?"));
    EXPECT_EQ(game.tableName, "ann");
    EXPECT_EQ(game.tableCards, (std::vector<int>{5, 9}));
    EXPECT_EQ(game.order, (std::vector<std::string>{"clear, queue full", "apply, queue empty"}));
    EXPECT_FALSE(game.HasMessage2());
    EXPECT_TRUE(game.reports.empty());

    // Each bad record changes nothing, the queues included.
    for (const std::string bad : {"bob?2?5?5?", "bob?2?5?", "bob?2?5?33?", "b|b?1?5?", "bob?4?", "bob?2?5?9"}) {
        game.QueueMessage("7");
        game.order.clear();
        game.reports.clear();
        EXPECT_FALSE(table::TakeTableState(game, game, bad)) << bad;
        EXPECT_EQ(game.tableName, "ann") << bad;
        EXPECT_EQ(game.tableCards, (std::vector<int>{5, 9})) << bad;
        EXPECT_TRUE(game.order.empty()) << bad;
        EXPECT_TRUE(game.HasMessage()) << bad;
        EXPECT_EQ(game.reports, (std::vector<std::string>{"refused: bad item"})) << bad;
        game.ClearMessages();
    }
    // Where the record's tail counts as an item, an unended last item is read.
    EXPECT_TRUE(table::TakeTableState(game, game, "bob?2?5?9", true));
    EXPECT_EQ(game.tableName, "bob");
}

// ---- the end of a deal and of a game --------------------------------------------------------

// A game to 10 points: each deal adds `dealPoints`; every hook writes what it was asked.
class FakeEndGame : public CGameEntry, public table::DealEndGame {
public:
    std::vector<std::string> log;
    int total1 = 0, total2 = 0;
    int dealPoints1 = 0, dealPoints2 = 0;
    bool startSent = false;
    bool zeroFirst = true;
    int answer = IDOK; // the New Game question's
    std::string leftAt; // the box while which the view lets go of the game (its table was left)
    void Logged(const std::string& line) {
        log.push_back(line);
        if (line == leftAt) m_Dismissed = true;
    }
    void SendTableText(const std::string& text) override { log.push_back("send " + text); }
    bool StartMarkDue() const override { return total1 == 0 && total2 == 0 && !startSent; }
    void SetStartMarkSent() override { startSent = true; }
    void BookDeal() override {
        total1 += dealPoints1;
        total2 += dealPoints2;
        log.push_back("book");
    }
    std::string ScoreLine() const override { return std::to_string(total1) + " : " + std::to_string(total2); }
    void ShowScoredDeal() override { Logged("sheet"); }
    bool GameOver() override { return total1 >= 10 || total2 >= 10; }
    void DealGoesOn() override { log.push_back("next deal"); }
    std::string StatisticsKey() const override { return "FakeStats"; }
    std::string StatisticsLine(std::int64_t) const override { return "entry " + ScoreLine(); }
    std::string WinnerText(bool& won) const override {
        won = total1 > total2;
        return won ? "you won" : "they won";
    }
    void OnGameOver(bool won) override { log.push_back(won ? "count won" : "count lost"); }
    bool ZeroLineFirst() const override { return zeroFirst; }
    std::string ZeroScoreLine() const override { return "0 : 0"; }
    int RunBox(const std::string& text, bool question) override {
        Logged((question ? "ask " : "box ") + text);
        return question ? answer : IDOK;
    }
    void OnRetire(bool online) override { log.push_back(online ? "retire online" : "retire local"); }
    void RestartMatch() override {
        total1 = total2 = 0;
        startSent = false;
        log.push_back("restart");
    }
};

class EndHost : public RecordingHost {
public:
    void LeaveTable() override { log.push_back("leave table"); }
    void OnSelectGame() override { log.push_back("select game"); }
};

TEST(TableKitGameEnd, ADealThatEndsNoGameIsMarkedOnceAndGoesOn) {
    FakeEndGame game;
    EndHost host;
    game.m_Online = true;
    game.dealPoints1 = 3;
    EXPECT_EQ(table::EndDeal(game, &host, game), table::DealEnd::NextDeal);
    EXPECT_EQ(table::EndDeal(game, &host, game), table::DealEnd::NextDeal);
    EXPECT_EQ(game.log, (std::vector<std::string>{"send L", "book", "send X|3 : 0", "sheet", "next deal", "book",
                                                  "send X|6 : 0", "sheet", "next deal"}));
    // A local table sends nothing.
    FakeEndGame local;
    local.dealPoints2 = 2;
    table::EndDeal(local, &host, local);
    EXPECT_EQ(local.log, (std::vector<std::string>{"book", "sheet", "next deal"}));
    EXPECT_TRUE(host.log.empty());
}

TEST(TableKitGameEnd, TheGameOverBooksTheStatisticsTellsTheWinnerAndAsks) {
    struct Case {
        bool online, zeroFirst;
        int answer;
        table::DealEnd end;
        std::vector<std::string> tail; // after the winner box
        std::vector<std::string> hostLog;
    };
    const std::vector<Case> cases = {
        {true, true, IDOK, table::DealEnd::NewMatch, {"send X|0 : 0", "ask New Game", "restart"}, {}},
        {true, false, IDOK, table::DealEnd::NewMatch, {"ask New Game", "send X|0 : 0", "restart"}, {}},
        {true, true, IDCANCEL, table::DealEnd::Retired, {"send X|0 : 0", "ask New Game", "retire online"}, {"leave table"}},
        {false, true, IDCANCEL, table::DealEnd::Retired, {"ask New Game", "retire local"}, {"select game"}},
    };
    for (const Case& c : cases) {
        platform::WriteProfileString("Options", "FakeStats", "");
        FakeEndGame game;
        EndHost host;
        game.m_Online = c.online;
        game.zeroFirst = c.zeroFirst;
        game.answer = c.answer;
        game.startSent = true;
        game.total2 = 8;
        game.dealPoints2 = 4;
        EXPECT_EQ(table::EndDeal(game, &host, game), c.end);
        std::vector<std::string> want;
        if (c.online) want = {"book", "send X|0 : 12", "sheet", "count lost", "send $|n|0|0 : 12", "box they won"};
        else want = {"book", "sheet", "count lost", "box they won"};
        want.insert(want.end(), c.tail.begin(), c.tail.end());
        EXPECT_EQ(game.log, want) << c.online << c.zeroFirst << c.answer;
        EXPECT_EQ(host.log, c.hostLog);
        EXPECT_NE(platform::GetProfileString("Options", "FakeStats", "").find("entry 0 : 12"), std::string::npos);
    }
}

// A box closed because the table was left under it is no answer: the game goes no further.
TEST(TableKitGameEnd, ATableLeftWhileABoxIsUpEndsTheGameThere) {
    for (const std::string at : {"sheet", "box they won", "ask New Game"}) {
        SCOPED_TRACE(at);
        FakeEndGame game;
        EndHost host;
        game.m_Online = true;
        game.startSent = true;
        game.total2 = 8;
        game.dealPoints2 = 4;
        game.answer = IDCANCEL;
        game.leftAt = at;
        EXPECT_EQ(table::EndDeal(game, &host, game), table::DealEnd::Retired);
        EXPECT_EQ(game.log.back(), at);
        EXPECT_TRUE(host.log.empty()) << "no leave of the table he sits at now";
    }
}

TEST(TableKitGameEnd, TheUsualBoxIsAnOkBoxOrAYesNoBoxWithTheText) {
    std::vector<std::string> seen;
    const auto run = [&seen](CDialog& box) {
        if (const auto* ask = dynamic_cast<CYESNO*>(&box)) {
            seen.push_back("yes/no " + ask->m_Text);
            return IDCANCEL;
        }
        if (const auto* ok = dynamic_cast<COK*>(&box)) seen.push_back("ok " + ok->m_Text);
        return IDOK;
    };
    EXPECT_EQ(table::RunTextBox("New Game", true, run), IDCANCEL) << "the answer is the box's";
    EXPECT_EQ(table::RunTextBox("They won", false, run), IDOK);
    EXPECT_EQ(seen, (std::vector<std::string>{"yes/no New Game", "ok They won"}));
}

// ---- the waiting persons, the flying card ---------------------------------------------------------

class FakeSeatingGame : public CGameEntry, public table::WaitingSeats {
public:
    std::vector<std::string> log;
    std::array<std::string, 5> waiting;
    std::array<bool, 5> ready{};
    bool twoSeats = false;
    int LastWaitingSeat() const override { return twoSeats ? 2 : 4; }
    bool IsWaiting(int seat) const override { return !waiting[static_cast<std::size_t>(seat)].empty(); }
    std::string WaitingName(int seat) const override { return waiting[static_cast<std::size_t>(seat)]; }
    void ClearWaiting(int seat) override { waiting[static_cast<std::size_t>(seat)].clear(); }
    void SetSeatReady(int seat, bool r) override { ready[static_cast<std::size_t>(seat)] = r; }
    void OnSeatTaken(int seat) override { log.push_back("taken " + m_Name[static_cast<std::size_t>(seat)]); }
    void SendScoreHistory(int seat) override { log.push_back("history " + std::to_string(seat)); }
    std::string SeatedMessage(int seat) const override { return twoSeats ? "$|v" : WaitingSeats::SeatedMessage(seat); }
    bool AnnouncesSeating() const override { return !twoSeats; }
    void SendTableText(const std::string& text) override { log.push_back("send " + text); }
};

TEST(TableKitSeating, EachWaitingPersonTakesTheSeatThenTheTableHearsWho) {
    FakeSeatingGame game;
    RecordingHost host;
    game.m_Name[2] = "Computer2";
    game.m_Name[4] = "Computer4";
    game.m_ShowInfo[4] = true;
    game.m_NamePos[4] = CPoint(10, 20);
    game.waiting[4] = "ivan";
    game.waiting[2] = "";
    table::SeatWaitingPersons(game, &host, game);
    EXPECT_EQ(game.m_Name[4], "ivan");
    EXPECT_EQ(game.m_Name[2], "Computer2");
    EXPECT_FALSE(game.m_ShowInfo[4]);
    EXPECT_TRUE(game.m_SeatPerson[4]);
    EXPECT_TRUE(game.ready[4]);
    EXPECT_FALSE(game.IsWaiting(4));
    EXPECT_EQ(game.log, (std::vector<std::string>{"taken ivan", "history 4", "send $|v|4", "send $|w|4|ivan"}));
    EXPECT_EQ(host.log, (std::vector<std::string>{"seat 4", "paint 7,17,130,43 erase"}));

    // Two seats: "$|v" alone, no list of who sat where; nothing waits any more after.
    FakeSeatingGame two;
    two.twoSeats = true;
    two.waiting[2] = "maria";
    two.waiting[3] = "nobody"; // past the table's seats
    table::SeatWaitingPersons(two, nullptr, two);
    EXPECT_EQ(two.log, (std::vector<std::string>{"taken maria", "history 2", "send $|v"}));
    EXPECT_EQ(two.m_Name[3], "");
    table::SeatWaitingPersons(two, nullptr, two);
    EXPECT_EQ(two.log.size(), 3u);
}

// The host's answer to a person who asks for a computer's seat.
class IgnoringHost : public RecordingHost {
public:
    CMain helper;
    CMain* Helper() const override { return withHelper ? const_cast<CMain*>(&helper) : nullptr; }
    bool AddToIgnoreList(const std::string& name) override {
        log.push_back("ignore " + name);
        return true;
    }
    bool withHelper = true;
};

TEST(TableKitSeating, TheHostTurnsAwayAnIgnoredUserAndOffersOneRefusedTwiceForTheList) {
    IgnoringHost host;
    for (std::string& n : host.helper.m_IgnoreList.name)
        n = "Bad";
    std::vector<std::string> sent;
    const auto send = [&sent](const std::string& text) { sent.push_back(text); };
    EXPECT_TRUE(table::TurnAwayIgnored(host, "bad", send)) << "the list is read without case";
    EXPECT_FALSE(table::TurnAwayIgnored(host, "Ivan", send));
    host.withHelper = false;
    EXPECT_FALSE(table::TurnAwayIgnored(host, "Bad", send)) << "no list, nobody ignored";
    EXPECT_EQ(sent, std::vector<std::string>{"$|x|bad"});

    EXPECT_EQ(table::ReplaceComputerQuestion("Computer2", "Ivan", "1500"),
              "Would you like to replace the computer ( Computer2 ) with user Ivan / Rating: 1500?");

    std::string last;
    std::vector<std::string> asked;
    int answer = IDCANCEL;
    const auto ask = [&](const std::string& text) {
        asked.push_back(text);
        return answer;
    };
    table::OfferIgnoreList(host, last, "Ivan", ask);
    EXPECT_TRUE(asked.empty()) << "a first refusal asks nothing";
    table::OfferIgnoreList(host, last, "Ivan", ask);
    answer = IDOK;
    table::OfferIgnoreList(host, last, "Maria", ask);
    table::OfferIgnoreList(host, last, "Maria", ask);
    EXPECT_EQ(asked, (std::vector<std::string>{"Do you want to add Ivan to your ignore list?",
                                               "Do you want to add Maria to your ignore list?"}));
    EXPECT_EQ(host.log, std::vector<std::string>{"ignore Maria"});
    EXPECT_EQ(last, "Maria");
}

TEST(TableKitFlight, TheCardFliesStepByStepRepaintingWhereItWasAndIs) {
    FakeCardGame game;
    game.m_AnimationStep = 10;
    game.m_ItemPos[3] = CPoint(0, 0);
    game.StartMove(CPoint(0, 0), CPoint(35, 0), 3);
    std::vector<CRect> painted;
    const auto paint = [&](const CRect& r) { painted.push_back(r); };
    EXPECT_FALSE(table::StepFlight(game, false, paint));
    EXPECT_EQ(painted, (std::vector<CRect>{CRect(0, 0, 57, 80), CRect(10, 0, 67, 80)}));
    EXPECT_FALSE(table::StepFlight(game, false, paint));
    EXPECT_TRUE(table::StepFlight(game, false, paint)) << "landed";
    EXPECT_EQ(game.m_ItemPos[3], CPoint(35, 0));
    painted.clear();
    EXPECT_FALSE(table::StepFlight(game, false, paint)) << "nothing flies";
    EXPECT_TRUE(painted.empty());
    // An item past the positions stops the flight and paints the deck's place.
    game.m_Moving = true;
    game.m_MoveItem = 100000;
    EXPECT_TRUE(table::StepFlight(game, false, paint));
    EXPECT_EQ(painted.size(), 2u);
}

} // namespace
