// The game statistics record: composing entries, the win rule of each game, listing a value, and the
// Statistics dialog's listing and Delete.
#include <gtest/gtest.h>

#include "dialogs/DlgStatistika.h"
#include "dialogs/GameStatistics.h"
#include "platform/Profile.h"
#include "platform/testkit/TestKit.h"
#include "res/Resources.h"

namespace {

const SeatNames kNames = {"", "Ann", "Ben", "Cid", "Dan"};
const StatisticsWords kWords; // English

std::string Value(const std::string& key) { return platform::GetProfileString("Options", key, "<none>"); }

TEST(StatisticsRecord, EachGameWritesItsTextAndMarksTheResultByItsRule) {
    const struct {
        const char* key;
        std::vector<int> scores;
        const char* text;
        bool won;
    } cases[] = {
        {"Belot4", {151, 120}, "Ann and Cid against Ben and Dan scoring : 151 - 120", true},
        {"Belot4", {120, 120}, "Ann and Cid against Ben and Dan scoring : 120 - 120", false},
        {"Belot2", {101, 99}, "Ann against Ben scoring : 101 - 99", true},
        {"Santase", {4, 11}, "Ann against Ben scoring : 4 - 11", false},
        {"Domino2", {50, 50}, "Ann against Ben scoring : 50 - 50", false},
        {"Belot3", {90, 90, 10}, "Ann against Ben against Cid scoring : 90 - 90 - 10", true}, // a tie at the top wins
        {"Blato", {5, 8, 3}, "Ann against Ben against Cid scoring : 5 - 8 - 3", false},
        {"Domino3", {60, 60, 10}, "Ann against Ben against Cid scoring : 60 - 60 - 10", false},
        {"Domino4", {9, 1, 2, 3}, "Ann against Ben against Cid against Dan scoring : 9 - 1 - 2 - 3", true},
        {"Domino4", {9, 9, 2, 3}, "Ann against Ben against Cid against Dan scoring : 9 - 9 - 2 - 3", false},
        {"OKEY", {7, 7, -2, 0}, "Ann, Ben, Cid, Dan scoring - 7 : 7 : -2 : 0", true},
        {"OKEY", {7, 8, -2, 0}, "Ann, Ben, Cid, Dan scoring - 7 : 8 : -2 : 0", false},
        {"Duplicate Bridge", {-5}, "Ann and Cid against Ben and Dan scoring : -5 - 5", false},
        {"Duplicate Bridge", {12}, "Ann and Cid against Ben and Dan scoring : 12 - -12", true},
    };
    for (const auto& c : cases) {
        StatisticsRecord r;
        ASSERT_TRUE(ScoredStatisticsRecord(c.key, kNames, c.scores, kWords, r)) << c.key;
        EXPECT_EQ(r.text, c.text) << c.key;
        EXPECT_EQ(r.won, c.won) << c.text;
    }
    StatisticsRecord r;
    EXPECT_FALSE(ScoredStatisticsRecord("Poker", kNames, {1, 2}, kWords, r));
    EXPECT_FALSE(ScoredStatisticsRecord("Domino4", kNames, {1, 2}, kWords, r)); // too few scores
    EXPECT_FALSE(ScoredStatisticsRecord("Duplicate Bridge", kNames, {}, kWords, r));

    EXPECT_EQ(BridgeRubberRecord(kNames, 700, 300, true, kWords).text,
              "Ann and Cid against Ben and Dan scoring : 700 - 300");
    EXPECT_EQ(BackgammonRecord(kNames, 2, 0, true, kWords).text, "Ann against Ben scoring : 2 : 0");
    EXPECT_EQ(LudoRecord(kNames, 3, false).text, "Ann, Ben, Cid, Dan : 3");
    EXPECT_EQ(MonopolyRecord(kNames, true).text, "Ann, Ben, Cid, Dan ");
}

TEST(StatisticsRecord, EntriesCarryTheTimeStampAndCleanedNames) {
    EXPECT_EQ(StatisticsTimeStamp({5, 3, 2024, 9, 7}), "<05.03.2024 09:07>");
    EXPECT_EQ(StatisticsTimeStamp({31, 12, 2025, 23, 59}), "<31.12.2025 23:59>");
    const SeatNames odd = {"", "A;n<n>", "B;", "", ""};
    StatisticsRecord r;
    ASSERT_TRUE(ScoredStatisticsRecord("Santase", odd, {11, 7}, kWords, r));
    const std::string entry = StatisticsEntry({5, 3, 2024, 9, 7}, r);
    EXPECT_EQ(entry, "<05.03.2024 09:07> Ann against B scoring : 11 - 7w;");
    StatisticsListing listing;
    ListStatistics(entry, "", listing);
    ASSERT_EQ(listing.lines.size(), 1u); // the names cannot split the entry
    EXPECT_EQ(listing.wins, 1);
}

TEST(StatisticsListingOfAValue, ListsEntriesWithoutResultLettersAndCountsThem) {
    const std::string santase = "<05.03.2024 09:07> Ann against Ben scoring : 11 - 7w;"
                                "<05.03.2024 09:41> Ann against Ben scoring : 4 - 11l;";
    const struct {
        std::string value;
        std::vector<std::string> lines;
        int wins, losses;
    } cases[] = {
        {santase,
         {"<05.03.2024 09:07> Ann against Ben scoring : 11 - 7", "<05.03.2024 09:41> Ann against Ben scoring : 4 - 11"},
         1,
         1},
        {"", {}, 0, 0},
        {"no entry at all", {}, 0, 0},
        {"xw;trailing text", {"x"}, 1, 0},
        {";", {}, 0, 0},                  // an empty entry reads nothing before the text
        {";;aw;", {"a"}, 1, 0},
        {"abc;", {"ab"}, 0, 0},           // neither letter: listed, not counted
        {"Jo;ew;", {"J", "e"}, 1, 0},     // a ";" in a name written by an older version
        {"l;", {""}, 0, 1},
    };
    for (const auto& c : cases) {
        StatisticsListing listing;
        ListStatistics(c.value, "", listing);
        EXPECT_EQ(listing.lines, c.lines) << c.value;
        EXPECT_EQ(listing.wins, c.wins) << c.value;
        EXPECT_EQ(listing.losses, c.losses) << c.value;
    }
    StatisticsListing titled;
    ListStatistics("xw;", "Ludo", titled);
    EXPECT_EQ(titled.lines, std::vector<std::string>{"Ludo : x"});
}

TEST(StatisticsRecord, AppendingKeepsTheNewestEntriesWithinTheLimit) {
    testkit::TempSettings settings;
    AppendStatisticsEntry("Ludo", "first w;");
    AppendStatisticsEntry("Ludo", "second l;");
    EXPECT_EQ(Value("Ludo"), "first w;second l;");
    const std::string big(kMaxStatisticsBytes - 5, 'x');
    AppendStatisticsEntry("Ludo", big + "w;");
    const std::string value = Value("Ludo");
    EXPECT_LE(value.size(), kMaxStatisticsBytes);
    EXPECT_EQ(value, big + "w;"); // the two old entries made room
}

class StatisticsDialog : public ::testing::Test {
protected:
    void SetUp() override { res::RegisterAll(); }
    testkit::TempSettings settings;

    std::vector<std::string> Run(CDlgStatistika& dlg, int press = IDOK) {
        std::vector<std::string> lines;
        testkit::Script().Do(statistika::IDD, [&lines, press](CDialog& d) {
            auto* list = d.Item<CListBox>(statistika::IDC_LIST);
            for (int i = 0; i < list->GetCount(); ++i) lines.push_back(list->GetText(i));
            d.ClickControl(press);
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        return lines;
    }
};

TEST_F(StatisticsDialog, OneGameListsItsEntriesAndAllGamesCarryTitlesInOrder) {
    platform::WriteProfileString("Options", "Santase", "<05.03.2024 09:07> A against B scoring : 11 - 7w;"
                                                       "<05.03.2024 09:41> A against B scoring : 4 - 11l;");
    platform::WriteProfileString("Options", "Belot4", "<01.01.2024 10:00> four l;");
    platform::WriteProfileString("Options", "Backgammon 3 in 1", "<02.01.2024 10:00> match w;");
    CDlgStatistika dlg;
    dlg.m_strGameKey = "Santase";
    EXPECT_EQ(Run(dlg), (std::vector<std::string>{"<05.03.2024 09:07> A against B scoring : 11 - 7",
                                                  "<05.03.2024 09:41> A against B scoring : 4 - 11"}));
    EXPECT_EQ(dlg.m_nWins, 1);
    EXPECT_EQ(dlg.m_nLosses, 1);

    dlg.m_strGameKey.clear();
    EXPECT_EQ(Run(dlg), (std::vector<std::string>{"Belote 4 Players : <01.01.2024 10:00> four ",
                                                  "Schnapsen (66) : <05.03.2024 09:07> A against B scoring : 11 - 7",
                                                  "Schnapsen (66) : <05.03.2024 09:41> A against B scoring : 4 - 11",
                                                  "Backgammon 3 in 1 : <02.01.2024 10:00> match "}));
    EXPECT_EQ(dlg.m_nWins, 2);
    EXPECT_EQ(dlg.m_nLosses, 2);

    dlg.m_strGameKey = "Poker";
    EXPECT_TRUE(Run(dlg).empty());
    EXPECT_EQ(dlg.m_nWins + dlg.m_nLosses, 0);
}

TEST_F(StatisticsDialog, DeleteEmptiesTheShownHistoryOnly) {
    for (const StatisticsGame& g : kStatisticsGames) platform::WriteProfileString("Options", g.key, "x w;");
    CDlgStatistika dlg;
    dlg.m_strGameKey = "Belot2";
    Run(dlg, statistika::IDC_DELETE);
    EXPECT_EQ(Value("Belot2"), "");
    EXPECT_EQ(Value("Monopoly"), "x w;");

    dlg.m_strGameKey.clear();
    Run(dlg, statistika::IDC_DELETE);
    for (const StatisticsGame& g : kStatisticsGames) EXPECT_EQ(Value(g.key), "") << g.key;
}

} // namespace
