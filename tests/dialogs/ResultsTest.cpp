// The result sheets: their texts, totals and rows, showing them, refreshing them while open, and
// ending them from outside as a game does when a table closes.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QStyleOptionButton>
#include <QWidget>

#include <functional>
#include <utility>

#include "app/Main.h"
#include "dialogs/DlgDetails.h"
#include "dialogs/DlgORezultat.h"
#include "dialogs/DlgRezultat.h"
#include "dialogs/DlgRezultatB2P.h"
#include "dialogs/DlgRezultatB3P.h"
#include "dialogs/DlgRezultatBlato.h"
#include "dialogs/DlgRezultatSantase.h"
#include "dialogs/ImpResult.h"
#include "dialogs/ResultOKEY.h"
#include "dialogs/RubberResult.h"
#include "platform/qt/QtWnd.h"
#include "platform/testkit/TestKit.h"
#include "res/Resources.h"

namespace {

class Results : public ::testing::Test {
protected:
    void SetUp() override { res::RegisterAll(); }
};

// Runs `look` on the open dialog, then presses OK.
template <class D> int ShowAndLook(D& dlg, std::function<void(D&)> look) {
    testkit::Script().Do(D::IDD, [&dlg, look](CDialog&) {
        look(dlg);
        dlg.ClickControl(IDOK);
    });
    return dlg.DoModal();
}

std::vector<std::string> ListRow(CListCtrl& list, int row, int cols) {
    std::vector<std::string> v;
    for (int c = 0; c < cols; ++c) v.push_back(list.GetItemText(row, c));
    return v;
}

// ---- rubber sheet ----

TEST_F(Results, RubberContractTextsNameLevelStrainAndDoubling) {
    struct Case {
        int code;
        const char* text;
    } cases[] = {
        {11, "1 Club Made"},           {14, "4 Clubs Made"},          {22, "2 Diamonds Made"},
        {31, "1 Heart Made"},          {47, "7 Spades Made"},         {51, "1 No Trump Made"},
        {53, "3 No Trump Made"},       {153, "3 No Trump (doubled) Made"},
        {144, "4 Spades (doubled) Made"}, {236, "6 Hearts (redoubled) Made"},
    };
    for (const Case& c : cases) EXPECT_EQ(CRubberResult::ContractText(c.code), c.text) << c.code;
}

TEST_F(Results, RubberBonusTextsForEveryKindOfBonus) {
    struct Case {
        int code;
        const char* text;
    } cases[] = {
        {10, "Rubber Bonus"},
        {20, "Bonus for made Small slam Contract"},
        {21, "Bonus for made Small slam Contract,vulnerable"},
        {30, "Bonus for made Giant slam Contract"},
        {31, "Bonus for made Giant slam Contract,vulnerable"},
        {40, "Bonus for made doubled Contract"},
        {50, "Bonus for made redoubled Contract"},
        {60, "Honour bonus"},
        {0, ""}, {11, ""}, {70, ""}, {-5, ""},
        // overtricks: 100 x (1 + doubling) + 10 x vulnerable + count
        {101, "1 overtrick"},
        {102, "2 overtricks"},
        {113, "3 overtricks ,vulnerable"},
        {212, "2 overtricks ,vulnerable ,doubled"},
        {301, "1 overtrick ,redoubled"},
        {100, ""}, {110, ""},
        // undertricks: 1000 + 100 x (1 + doubling) + 10 x (vulnerable + 2 from ten on) + count mod 10
        {1101, "Bonus for defeating contract by 1 trick"},
        {1103, "Bonus for defeating contract by 3 tricks"},
        {1113, "Bonus for defeating contract by 3 tricks ,vulnerable"},
        {1212, "Bonus for defeating contract by 2 tricks ,vulnerable ,doubled"},
        {1320, "Bonus for defeating contract by 10 tricks ,redoubled"},
        {1231, "Bonus for defeating contract by 11 tricks ,vulnerable ,doubled"},
        {1000, ""}, {1100, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(CRubberResult::BonusText(c.code), c.text) << c.code;
}

TEST_F(Results, RubberRowCellsShowOnlyThePointsThatExistAndGameLinesAsDashes) {
    auto t = CRubberResult::TrickCells({120, 0, 42});
    EXPECT_EQ(t.sn, "120");
    EXPECT_EQ(t.ew, "");
    EXPECT_EQ(t.text, "2 Spades Made");
    auto line = CRubberResult::TrickCells({40, 0, -1});
    EXPECT_EQ(line.sn, "-------");
    EXPECT_EQ(line.ew, "-------");
    EXPECT_EQ(line.text, std::string(67, '-'));
    auto unknown = CRubberResult::BonusCells({0, 50, 70});
    EXPECT_EQ(unknown.ew, "50");
    EXPECT_EQ(unknown.text, "");
}

TEST_F(Results, RubberFinalResultSumsOnlyTheCountedRows) {
    CRubberResult sheet;
    sheet.SetFinalResult();
    EXPECT_EQ(sheet.m_strFinalResult, "0   :   0     Final Result");
    sheet.m_TrickRows[0] = {100, 0, 43};
    sheet.m_TrickRows[1] = {0, 0, -1};
    sheet.m_TrickRows[2] = {0, 90, 53};
    sheet.m_TrickRows[3] = {999, 999, 14}; // beyond the count
    sheet.m_nTrickRows = 3;
    sheet.m_BonusRows[0] = {700, 0, 10};
    sheet.m_BonusRows[1] = {0, 560, 1220};
    sheet.m_nBonusRows = 2;
    sheet.SetFinalResult();
    EXPECT_EQ(sheet.m_strFinalResult, "800   :   650     Final Result");
    sheet.m_nTrickRows = 1000; // a count past the table reads the table only
    sheet.SetFinalResult();
    EXPECT_EQ(sheet.m_strFinalResult, "1799   :   1649     Final Result");
}

// A rubber in progress: N/S made a game, E/W went down doubled, N/S has a part score.
void FillSampleRubber(CRubberResult& s) {
    s.Reset();
    s.m_TrickRows[0] = {120, 0, 44};
    s.m_TrickRows[1] = {0, 0, -1};
    s.m_TrickRows[2] = {0, 60, 23};
    s.m_TrickRows[3] = {90, 0, 153};
    s.m_nTrickRows = 4;
    s.m_BonusRows[0] = {30, 0, 101};
    s.m_BonusRows[1] = {300, 0, 1212};
    s.m_BonusRows[2] = {0, 100, 60};
    s.m_BonusRows[3] = {50, 0, 40};
    s.m_nBonusRows = 4;
    s.SetFinalResult();
}

TEST_F(Results, RubberSheetListsBonusRowsAboveAndContractRowsBelow) {
    CRubberResult sheet;
    FillSampleRubber(sheet);
    bool openWhileUp = false;
    EXPECT_EQ(ShowAndLook<CRubberResult>(sheet, [&](CRubberResult& s) {
                  openWhileUp = s.m_bOpen;
                  EXPECT_EQ(s.GetWindowText(), "Scoring");
                  ASSERT_EQ(s.m_ListTricks.GetItemCount(), 4);
                  ASSERT_EQ(s.m_ListBonus.GetItemCount(), 4);
                  EXPECT_EQ(s.m_ListTricks.GetColumnText(0), "S/N");
                  EXPECT_EQ(ListRow(s.m_ListTricks, 0, 3), (std::vector<std::string>{"120", "", "4 Spades Made"}));
                  EXPECT_EQ(s.m_ListTricks.GetItemText(1, 0), "-------");
                  EXPECT_EQ(ListRow(s.m_ListBonus, 1, 3),
                            (std::vector<std::string>{"300", "", "Bonus for defeating contract by 2 tricks ,vulnerable ,doubled"}));
                  EXPECT_EQ(s.GetDlgItemText(1200), "590   :   160     Final Result");
              }),
              IDOK);
    EXPECT_TRUE(openWhileUp);
    EXPECT_FALSE(sheet.m_bOpen);
}

TEST_F(Results, RubberSheetAfterResetIsEmptyAndEscapeClearsTheOpenFlag) {
    CRubberResult sheet;
    FillSampleRubber(sheet);
    sheet.Reset();
    testkit::Script().Do(CRubberResult::IDD, [&](CDialog& d) {
        EXPECT_EQ(sheet.m_ListTricks.GetItemCount(), 0);
        EXPECT_EQ(sheet.m_ListBonus.GetItemCount(), 0);
        EXPECT_EQ(d.GetDlgItemText(1200), "");
        d.PressEscape();
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_FALSE(sheet.m_bOpen);
}

// A rubber long enough to fill the fresh tables: the rows grow, and every one is listed and summed.
TEST_F(Results, RubberSheetGrowsPastItsFreshTables) {
    CRubberResult sheet;
    for (int i = 0; i < CRubberResult::kTrickRows + 10; ++i)
        ASSERT_TRUE(sheet.AddTrickRow({20, 0, 11}));
    for (int i = 0; i < CRubberResult::kBonusRows + 5; ++i)
        ASSERT_TRUE(sheet.AddBonusRow({0, 50, 1101}));
    EXPECT_EQ(sheet.m_nTrickRows, CRubberResult::kTrickRows + 10);
    EXPECT_EQ(sheet.m_nBonusRows, CRubberResult::kBonusRows + 5);
    sheet.SetFinalResult();
    EXPECT_EQ(sheet.m_strFinalResult, "1200   :   5250     Final Result");
    EXPECT_EQ(ShowAndLook<CRubberResult>(
                  sheet,
                  [](CRubberResult& s) {
                      EXPECT_EQ(s.m_ListTricks.GetItemCount(), CRubberResult::kTrickRows + 10);
                      EXPECT_EQ(s.m_ListBonus.GetItemCount(), CRubberResult::kBonusRows + 5);
                  }),
              IDOK);
    sheet.Reset();
    EXPECT_EQ(sheet.m_nTrickRows, 0);
    EXPECT_EQ(static_cast<int>(sheet.m_TrickRows.size()), CRubberResult::kTrickRows);
    // Not without an end.
    sheet.m_nBonusRows = CRubberResult::kMaxRows;
    EXPECT_FALSE(sheet.AddBonusRow({1, 1, 60}));
    EXPECT_EQ(sheet.m_nBonusRows, CRubberResult::kMaxRows);
}

// ---- IMP list ----

TEST_F(Results, ImpZonesRotateFromTheFirstDealsZone) {
    struct Case {
        int first;
        std::vector<int> zones; // rows 0..8
    } cases[] = {
        {1, {1, 2, 3, 0, 1, 2, 3, 0, 1}},
        {2, {2, 1, 3, 0, 2, 1, 3, 0, 2}},
    };
    for (const Case& c : cases) {
        CImpResult list;
        list.m_nFirstZone = c.first;
        list.ComputeZones();
        for (int i = 0; i < 9; ++i) EXPECT_EQ(list.m_nZone[i], c.zones[i]) << "first " << c.first << " row " << i;
    }
}

TEST_F(Results, ImpZoneTextsAndFirstZoneBeforeAnyMatch) {
    EXPECT_EQ(CImpResult::ZoneText(0), "None");
    EXPECT_EQ(CImpResult::ZoneText(1), "N/S");
    EXPECT_EQ(CImpResult::ZoneText(2), "E/W");
    EXPECT_EQ(CImpResult::ZoneText(3), "N/S  E/W");
    CImpResult fresh;
    EXPECT_EQ(fresh.m_nFirstZone, 1);
}

TEST_F(Results, ImpListShowsEightRowsThenOnlyDealsWithTexts) {
    CImpResult list;
    EXPECT_EQ(ShowAndLook<CImpResult>(list, [](CImpResult& l) {
                  ASSERT_EQ(l.m_List.GetItemCount(), 8);
                  EXPECT_EQ(l.m_List.GetColumnText(0), "Zone");
                  EXPECT_EQ(l.m_List.GetColumnText(1), "S/N");
                  EXPECT_EQ(l.m_List.GetColumnText(2), "E/W");
                  EXPECT_EQ(l.m_List.GetColumnText(3), "Current Result");
                  EXPECT_EQ(ListRow(l.m_List, 0, 4), (std::vector<std::string>{"N/S", "", "", ""}));
                  EXPECT_EQ(l.m_List.GetItemText(2, 0), "N/S  E/W");
              }),
              IDOK);
    for (int i = 0; i < 9; ++i) {
        list.m_strSN[i] = std::to_string(i);
        list.m_strEW[i] = "0";
        list.m_strResult[i] = "deal " + std::to_string(i + 1);
    }
    EXPECT_EQ(ShowAndLook<CImpResult>(list, [](CImpResult& l) {
                  ASSERT_EQ(l.m_List.GetItemCount(), 9);
                  EXPECT_EQ(ListRow(l.m_List, 8, 4), (std::vector<std::string>{"N/S", "8", "0", "deal 9"}));
              }),
              IDOK);
    list.Reset();
    EXPECT_FALSE(list.RowShown(8));
    EXPECT_TRUE(list.RowShown(7));
}

TEST_F(Results, ImpListGrowsForAMatchLongerThanItsRows) {
    CImpResult list;
    const int last = CImpResult::kDeals + 4;
    ASSERT_TRUE(list.EnsureRow(last));
    list.m_strSN[static_cast<std::size_t>(last)] = "0";
    list.m_strEW[static_cast<std::size_t>(last)] = "0";
    list.m_strResult[static_cast<std::size_t>(last)] = "deal 35";
    EXPECT_EQ(ShowAndLook<CImpResult>(list,
                                      [](CImpResult& l) {
                                          ASSERT_EQ(l.m_List.GetItemCount(), 9);
                                          // Deal 35 is the third of its cycle: both sides vulnerable.
                                          EXPECT_EQ(
                                              ListRow(l.m_List, 8, 4),
                                              (std::vector<std::string>{"N/S  E/W", "0", "0", "deal 35"}));
                                      }),
              IDOK);
    EXPECT_FALSE(list.EnsureRow(-1));
    EXPECT_FALSE(list.EnsureRow(CImpResult::kMaxDeals));
    list.Reset();
    EXPECT_EQ(list.RowCount(), CImpResult::kDeals);
}

// The list is wider than its box. After the result box's OK the pointer rests on a row, its button
// perhaps still down: the list still opens at its left edge with its first row at the top, and a
// click on a row selects it without sliding the list sideways.
TEST_F(Results, ImpListOpensAtItsLeftEdgeWithItsFirstRowWhereverThePointerIs) {
    using M = testkit::Mouse;
    struct Case {
        const char* pointer;
        std::vector<std::pair<M, unsigned>> events; // at the last row in view, in the widest column
        int selected;                               // -1: none, else the row under the pointer
    };
    const Case cases[] = {
        {"rests", {{M::Move, 0}}, -1},
        {"button still down from the box",
         {{M::Move, MK_LBUTTON}, {M::Move, MK_LBUTTON}, {M::LeftUp, 0}},
         -1},
        {"clicks", {{M::LeftDown, 0}, {M::LeftUp, 0}}, 1},
        {"double-clicks", {{M::LeftDown, 0}, {M::LeftUp, 0}, {M::LeftDoubleClick, 0}, {M::LeftUp, 0}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pointer);
        CImpResult list;
        for (int i = 0; i < CImpResult::kDeals; ++i) {
            const auto k = static_cast<std::size_t>(i);
            list.m_strSN[k] = std::to_string(i);
            list.m_strEW[k] = "0";
            list.m_strResult[k] = "N/S " + std::to_string(10 * i) + " : E/W 0, deal " + std::to_string(i + 1);
        }
        ShowAndLook<CImpResult>(list, [&](CImpResult& l) {
            EXPECT_EQ(testkit::ListScroll(l.m_List), CPoint(0, 0));
            const CRect client = l.m_List.GetClientRect();
            int row = 0;
            while (row + 1 < l.m_List.GetItemCount() &&
                   testkit::ListCellRect(l.m_List, row + 1, 3).bottom <= client.bottom)
                ++row;
            const CRect cell = testkit::ListCellRect(l.m_List, row, 3);
            ASSERT_GT(cell.right, client.right) << "the list is wider than its box";
            const CPoint at((cell.left + client.right) / 2, cell.CenterPoint().y);
            for (const auto& [what, keys] : c.events)
                testkit::SendMouse(l.m_List, what, at, keys);
            testkit::ProcessEvents();
            EXPECT_EQ(testkit::ListScroll(l.m_List), CPoint(0, 0));
            EXPECT_EQ(l.m_List.GetSelectedItem(), c.selected < 0 ? -1 : row);
        });
    }
}

// ---- match results ----

TEST_F(Results, MatchSheetStartsWithEveryOneOfItsThreeHundredSlotsEmpty) {
    CDlgORezultat sheet;
    for (int row = 0; row < 3; ++row)
        for (int k = 0; k < CDlgORezultat::kSlots; ++k) ASSERT_EQ(sheet.m_nScores[row][k], -10);
    sheet.m_nMode = 4;
    EXPECT_TRUE(sheet.Rows().empty());
    sheet.ComputeTotals();
    EXPECT_EQ(sheet.m_nTotal1 + sheet.m_nTotal2 + sheet.m_nTotal3, 0);
}

TEST_F(Results, MatchSheetSlotsFillInOrderAndGrowPastTheFirstHundred) {
    CDlgORezultat sheet;
    sheet.m_nMode = 2;
    for (int k = 0; k < CDlgORezultat::kSlots; ++k) ASSERT_TRUE(sheet.AddDeal(k % 3, 1));
    EXPECT_EQ(sheet.Rows().size(), 100u);
    EXPECT_EQ(sheet.m_nTotal1, 33 * 3 + 0); // 0+1+2 repeated 33 times, then 0
    EXPECT_EQ(sheet.m_nTotal2, 100);
    EXPECT_EQ(sheet.Rows().back().cells[0], "100");
    // A long match keeps every deal in its totals.
    ASSERT_TRUE(sheet.AddDeal(5, 7));
    EXPECT_EQ(sheet.FirstFreeSlot(), 101);
    EXPECT_EQ(sheet.Rows().size(), 101u);
    EXPECT_EQ(sheet.Rows().back().cells[0], "101");
    EXPECT_EQ(sheet.m_nTotal1, 99 + 5);
    EXPECT_EQ(sheet.m_nTotal2, 107);
    // Reads past the end are empty; a wild index neither grows the row nor lands anywhere.
    EXPECT_EQ(std::as_const(sheet.m_nScores[1])[5000], CDlgORezultat::kEmpty);
    sheet.m_nScores[0][-1] = 9;
    sheet.m_nScores[0][CDlgORezultat::kMaxSlots] = 9;
    EXPECT_EQ(sheet.m_nScores[0].size(), 101);
    sheet.ComputeTotals();
    EXPECT_EQ(sheet.m_nTotal1, 104);
    sheet.ClearScores();
    EXPECT_EQ(sheet.FirstFreeSlot(), 0);
    EXPECT_EQ(sheet.m_nScores[0].size(), CDlgORezultat::kSlots);
}

TEST_F(Results, MatchSheetRowsAndTotalsByTableShape) {
    struct Case {
        int mode;
        std::vector<std::string> headings;
        std::vector<std::vector<int>> deals; // per deal the sides' scores
        std::vector<std::vector<std::string>> rows;
        int totals[3];
    } cases[] = {
        {4, {"", "Ann and Cy", "Bo and Dee"}, {{16, 10}, {0, 26}}, {{"1", "16", "10"}, {"2", "0", "26"}}, {16, 36, 0}},
        {2, {"", "Ann", "Bo"}, {{5, 0}}, {{"1", "5", "0"}}, {5, 0, 0}},
        // Sergeant Major balances go down to -8; only -10 and below are empty.
        {3, {"", "Ann", "Bo", "Cy"}, {{-8, 3, 5}, {0, -2, 2}}, {{"1", "-8", "3", "5"}, {"2", "0", "-2", "2"}}, {-8, 1, 7}},
    };
    for (const Case& c : cases) {
        CDlgORezultat sheet;
        sheet.m_nMode = c.mode;
        const char* names[5] = {"", "Ann", "Bo", "Cy", "Dee"};
        for (int i = 1; i <= 4; ++i) sheet.m_strNames[i] = names[i];
        for (const auto& d : c.deals) sheet.AddDeal(d[0], d[1], d.size() > 2 ? d[2] : -10);
        std::vector<std::string> headings;
        for (const auto& col : sheet.Columns()) headings.push_back(col.heading);
        EXPECT_EQ(headings, c.headings) << "mode " << c.mode;
        ShowAndLook<CDlgORezultat>(sheet, [&](CDlgORezultat& s) {
            const int cols = static_cast<int>(c.headings.size());
            ASSERT_EQ(s.m_List.GetItemCount(), static_cast<int>(c.rows.size()));
            for (int r = 0; r < s.m_List.GetItemCount(); ++r) EXPECT_EQ(ListRow(s.m_List, r, cols), c.rows[r]);
            EXPECT_EQ(s.GetDlgItemInt(1021), c.totals[0]);
            EXPECT_EQ(s.GetDlgItemInt(1022), c.totals[1]);
            EXPECT_EQ(s.GetDlgItem(1023)->IsWindowVisible(), c.mode == 3);
        });
    }
}

TEST_F(Results, OpenMatchSheetIsRefreshedInPlaceWhenADealEnds) {
    CDlgORezultat sheet;
    sheet.m_nMode = 4;
    sheet.AddDeal(10, 6);
    int seen = 0;
    testkit::Script().Do(CDlgORezultat::IDD, [&](CDialog&) {
        ASSERT_TRUE(sheet.m_bShown);
        // What a game does when a deal ends while the sheet is up.
        sheet.AddDeal(0, 26);
        sheet.UpdateData(false);
        sheet.UpdateData(true);
        sheet.m_List.DeleteAllItems();
        sheet.FillDealList();
        seen = sheet.m_List.GetItemCount();
        EXPECT_EQ(sheet.GetDlgItemInt(1022), 32);
        sheet.PressEscape();
    });
    sheet.DoModal();
    EXPECT_EQ(seen, 2);
    EXPECT_FALSE(sheet.m_bShown); // Escape too, so the next deal opens the sheet again
    EXPECT_EQ(testkit::Script().opened, std::vector<int>{CDlgORezultat::IDD});
}

// ---- deal details ----

TEST_F(Results, DetailsPictureNumbersBySuitAndRank) {
    struct Case {
        const char* game;
        int card;
        int picture;
    } cases[] = {
        {"Belot4", 11, 107}, {"Belot4", 14, 111}, {"Belot4", 17, 110}, {"Belot2", 28, 214},
        {"Belot3", 45, 412}, {"Belot4", 36, 313}, {"Santase", 11, 109}, {"Santase", 25, 210},
        {"Santase", 46, 414}, {"Santase", 32, 311}, {"Santase", 17, 17}, {"Belot4", 0, 0},
        {"Belot4", 19, 19},  {"Poker", 11, 11},
    };
    for (const Case& c : cases) {
        CDlgDetails d;
        d.m_strGameId = c.game;
        EXPECT_EQ(d.GetPictureNumber(c.card), c.picture) << c.game << " " << c.card;
    }
}

TEST_F(Results, DetailsPlaceTricksInTheWinnersBands) {
    CDlgDetails d;
    CDlgDetails::Placement p[53];
    d.m_strGameId = "Belot4";
    const int winners[9] = {0, 1, 2, 3, 4, 1, 1, 2, 3};
    for (int t = 1; t <= 8; ++t) d.m_nTrickWinner[t] = winners[t];
    for (int i = 1; i <= 32; ++i) d.m_nCards[i] = 11;
    d.PlaceCards(p);
    EXPECT_EQ(p[1].left, 10);
    EXPECT_EQ(p[1].top, 35);
    EXPECT_EQ(p[4].left, 55);
    EXPECT_EQ(p[5].left, 100); // the gap between tricks
    EXPECT_EQ(p[5].top, 230);
    EXPECT_EQ(p[9].top, 65);
    EXPECT_EQ(p[13].top, 260);
    EXPECT_EQ(p[29].left, 640); // the eighth trick
    EXPECT_EQ(p[32].left + CDlgDetails::kCardWidth, 742);

    // Schnapsen ended after five tricks: ten cards, the rest take no place.
    d.m_strGameId = "Santase";
    for (int i = 1; i <= 24; ++i) d.m_nCards[i] = i <= 10 ? 11 : 0;
    d.PlaceCards(p);
    EXPECT_EQ(p[10].left, 10 + 4 * 60 + 15);
    for (int i = 11; i <= 24; ++i) EXPECT_LT(p[i].left, 0) << i;

    d.m_strGameId = "Tabla";
    d.PlaceCards(p);
    for (int i = 1; i <= 52; ++i) EXPECT_LT(p[i].left, 0);
}

TEST_F(Results, DetailsForThreePlayersStackThreeBands) {
    CDlgDetails d;
    d.m_strGameId = "Belot3";
    d.m_strName2 = "Bo";
    ShowAndLook<CDlgDetails>(d, [](CDlgDetails& dlg) {
        CRect seat2 = dlg.GetDlgItem(1019)->GetWindowRect(), seat3 = dlg.GetDlgItem(1098)->GetWindowRect();
        EXPECT_EQ(seat3.top - seat2.top, 285 - 150);
        EXPECT_EQ(seat2.Width(), 185);
        CRect upper = dlg.GetDlgItem(1060)->GetWindowRect(), third = dlg.GetDlgItem(1063)->GetWindowRect();
        EXPECT_EQ(upper.Width(), 755);
        EXPECT_EQ(third.top - upper.top, 270);
        EXPECT_EQ(third.Height(), 130);
        EXPECT_FALSE(dlg.GetDlgItem(1099)->IsWindowVisible());
        EXPECT_TRUE(dlg.GetDlgItem(1063)->IsWindowVisible());
        EXPECT_EQ(dlg.GetDlgItemText(1019), "Bo");
        EXPECT_EQ(dlg.GetWindowText(), "Details");
    });
}

TEST_F(Results, DetailsForTwoPlayersShowNoPartnersNames) {
    for (const char* game : {"Santase", "Belot2", "Belot4"}) {
        CDlgDetails d;
        d.m_strGameId = game;
        const bool four = std::string(game) == "Belot4";
        ShowAndLook<CDlgDetails>(d, [&](CDlgDetails& dlg) {
            for (int partner : {1098, 1099})
                EXPECT_EQ(dlg.GetDlgItem(partner)->IsWindowVisible(), four) << game << " " << partner;
            EXPECT_TRUE(dlg.GetDlgItem(1019)->IsWindowVisible()) << game;
        });
    }
}

// ---- deal results ----

TEST_F(Results, BeloteAnnouncementGreyedForOneShowingOnly) {
    CDlgRezultat r;
    r.m_strAnnounce2B = "Tierce";
    r.m_bAnnounceCounts[2][1] = false;
    ShowAndLook<CDlgRezultat>(r, [](CDlgRezultat& d) {
        EXPECT_FALSE(d.GetDlgItem(1037)->IsWindowEnabled());
        EXPECT_TRUE(d.GetDlgItem(1036)->IsWindowEnabled());
        EXPECT_EQ(d.GetDlgItemText(1037), "Tierce");
        EXPECT_EQ(d.GetDlgItemText(1091), "Scoring :");
    });
    ShowAndLook<CDlgRezultat>(r, [](CDlgRezultat& d) { EXPECT_TRUE(d.GetDlgItem(1037)->IsWindowEnabled()); });
    EXPECT_EQ(BeloteText(0), "");
    EXPECT_EQ(BeloteText(1), "1 Belote");
    EXPECT_EQ(BeloteText(3), "3 Belotes");
}

// A game ending its result dialog from outside while the details are open: details first.
template <class R> void EndFromOutsideWithDetailsOpen(R& result) {
    bool detailsWereOpen = false;
    testkit::Script().Do(R::IDD, [&](CDialog& d) { d.ClickControl(1097); });
    testkit::Script().Do(CDlgDetails::IDD, [&](CDialog&) {
        detailsWereOpen = result.m_bDetailsOpen;
        result.Close(); // as the turn clock or a closed connection does
    });
    EXPECT_EQ(result.DoModal(), IDOK);
    EXPECT_TRUE(detailsWereOpen);
    EXPECT_FALSE(result.m_bDetailsOpen);
    EXPECT_EQ(testkit::Script().opened, (std::vector<int>{R::IDD, CDlgDetails::IDD}));
    EXPECT_TRUE(testkit::Script().abandoned.empty());
}

TEST_F(Results, EveryDealResultCanBeEndedFromOutsideWithItsDetailsOpen) {
    {
        CDlgRezultat r;
        EndFromOutsideWithDetailsOpen(r);
        EXPECT_EQ(r.m_dlgDetails.m_strGameId, "Belot4");
    }
    testkit::Script().opened.clear();
    {
        CDlgRezultatB2P r;
        EndFromOutsideWithDetailsOpen(r);
        EXPECT_EQ(r.m_dlgDetails.m_strGameId, "Belot2");
    }
    testkit::Script().opened.clear();
    {
        CDlgRezultatB3P r;
        EndFromOutsideWithDetailsOpen(r);
        EXPECT_EQ(r.m_dlgDetails.m_strGameId, "Belot3");
    }
    testkit::Script().opened.clear();
    {
        CDlgRezultatSantase r;
        r.m_nDealPoints1 = 66; // Details is enabled only from 66 on
        r.m_nTrickCards[1] = 11;
        EndFromOutsideWithDetailsOpen(r);
        EXPECT_FALSE(r.m_bShown);
        EXPECT_EQ(r.m_dlgDetails.m_nCards[1], 11);
    }
}

// Enter on a deal result closes it: the focus starts on OK, and after the details (opened here by
// Enter on a focused Details) it is back on OK.
template <class R> void EnterClosesTheSheet(R& result) {
    int details = 0;
    testkit::Script().Do(R::IDD, [&](CDialog& d) {
        EXPECT_EQ(d.GetFocusedControl(), IDOK);
        d.GotoDlgCtrl(1097);
        d.PressEnter();
        EXPECT_TRUE(d.IsModalRunning());
        EXPECT_EQ(d.GetFocusedControl(), IDOK);
        d.PressEnter();
    });
    testkit::Script().Do(CDlgDetails::IDD, [&](CDialog& d) {
        ++details;
        d.PressEnter();
    });
    EXPECT_EQ(result.DoModal(), IDOK);
    EXPECT_EQ(details, 1);
    EXPECT_FALSE(result.IsModalRunning());
}

TEST_F(Results, EnterClosesEveryDealResultAndDetailsIsNotTheStartingFocus) {
    {
        SCOPED_TRACE("four players");
        CDlgRezultat r;
        EnterClosesTheSheet(r);
    }
    {
        SCOPED_TRACE("two players");
        CDlgRezultatB2P r;
        EnterClosesTheSheet(r);
    }
    {
        SCOPED_TRACE("three players");
        CDlgRezultatB3P r;
        EnterClosesTheSheet(r);
    }
    {
        SCOPED_TRACE("Schnapsen");
        CDlgRezultatSantase r;
        r.m_nDealPoints2 = 70;
        EnterClosesTheSheet(r);
    }
}

TEST_F(Results, SchnapsenDetailsFollowTheDealWhenTheOpenSheetIsRefreshed) {
    CDlgRezultatSantase r;
    r.m_nDealPoints1 = 80;
    testkit::Script().Do(CDlgRezultatSantase::IDD, [&](CDialog& d) {
        EXPECT_TRUE(d.GetDlgItem(1097)->IsWindowEnabled());
        r.m_nDealPoints1 = 50, r.m_nDealPoints2 = 40; // the next deal, as the game refreshes it
        r.UpdateData(false);
        r.UpdateData(true);
        EXPECT_FALSE(d.GetDlgItem(1097)->IsWindowEnabled());
        EXPECT_EQ(d.GetFocusedControl(), IDOK);
        d.PressEnter();
    });
    EXPECT_EQ(r.DoModal(), IDOK);
    EXPECT_EQ(testkit::Script().opened, std::vector<int>{CDlgRezultatSantase::IDD});
}

// The caption's width in the button's own font against the room the style leaves for it.
bool CaptionFits(CDialog& d, int id) {
    QWidget* w = d.GetDlgItem(id)->impl()->widget;
    QStyleOptionButton option;
    option.initFrom(w);
    const QRect room = w->style()->subElementRect(QStyle::SE_PushButtonContents, &option, w);
    const int width = QFontMetrics(w->font()).horizontalAdvance(QString::fromStdString(d.GetDlgItemText(id)));
    EXPECT_GT(width, 0);
    return width <= room.width();
}

TEST_F(Results, TheBulgarianDetailsFitsTheButtonOfEveryBeloteResult) {
    CMain::SetLanguage("Bulgarian"); // the translation that ships with the program
    ASSERT_EQ(CMain::Tr("Details"), "Подробности");
    auto check = [](CDialog& d) {
        EXPECT_EQ(d.GetDlgItemText(1097), "Подробности");
        EXPECT_TRUE(CaptionFits(d, 1097)) << d.TemplateId();
        EXPECT_TRUE(CaptionFits(d, IDOK)) << d.TemplateId();
    };
    CDlgRezultat four;
    ShowAndLook<CDlgRezultat>(four, [&](CDlgRezultat& d) {
        check(d);
        testkit::SaveWindowPng(d, "/tmp/results-belote-bg.png");
    });
    CDlgRezultatB2P two;
    ShowAndLook<CDlgRezultatB2P>(two, [&](CDlgRezultatB2P& d) { check(d); });
    CDlgRezultatB3P three;
    ShowAndLook<CDlgRezultatB3P>(three, [&](CDlgRezultatB3P& d) { check(d); });
    CMain::SetLanguage("English");
    CDlgRezultat english;
    ShowAndLook<CDlgRezultat>(english, [&](CDlgRezultat& d) { EXPECT_TRUE(CaptionFits(d, 1097)); });
}

TEST_F(Results, TheScoringLabelOfEverySheetIsHighEnoughForItsDescenders) {
    auto fits = [](CDialog& d, int id) {
        QWidget* w = d.GetDlgItem(id)->impl()->widget;
        EXPECT_EQ(d.GetDlgItemText(id), "Scoring :");
        EXPECT_GE(w->height(), QFontMetrics(w->font()).height()) << d.TemplateId();
    };
    CDlgORezultat match;
    ShowAndLook<CDlgORezultat>(match, [&](CDlgORezultat& d) { fits(d, 1094); });
    CDlgRezultat four;
    ShowAndLook<CDlgRezultat>(four, [&](CDlgRezultat& d) { fits(d, 1091); });
    CDlgRezultatB2P two;
    ShowAndLook<CDlgRezultatB2P>(two, [&](CDlgRezultatB2P& d) { fits(d, 1092); });
}

TEST_F(Results, SheetsEndedFromOutsideClearTheirOpenFlags) {
    CDlgORezultat match;
    CRubberResult rubber;
    CImpResult imp;
    CResultOKEY okey;
    CDlgRezultatBlato blato;
    auto endLater = [](CDialog& dlg, std::function<void()> close) {
        testkit::Script().Do(dlg.TemplateId(), [close](CDialog&) { close(); });
        return dlg.DoModal();
    };
    EXPECT_EQ(endLater(match, [&] { match.Close(); }), IDOK);
    EXPECT_FALSE(match.m_bShown);
    EXPECT_EQ(endLater(rubber, [&] { rubber.Close(); }), IDOK);
    EXPECT_FALSE(rubber.m_bOpen);
    EXPECT_EQ(endLater(imp, [&] { imp.Close(); }), IDOK);
    EXPECT_FALSE(imp.m_bOpen);
    EXPECT_EQ(endLater(okey, [&] { okey.Close(); }), IDOK);
    EXPECT_EQ(endLater(blato, [&] { blato.Close(); }), IDOK);
    // On a sheet that is not up it does nothing.
    match.Close();
    EXPECT_TRUE(testkit::Script().abandoned.empty());
}

TEST_F(Results, SchnapsenDetailsNeedSixtySixPoints) {
    struct Case {
        int p1, p2;
        bool enabled;
    } cases[] = {{40, 65, false}, {66, 20, true}, {10, 70, true}, {0, 0, false}};
    for (const Case& c : cases) {
        CDlgRezultatSantase r;
        r.m_nDealPoints1 = c.p1;
        r.m_nDealPoints2 = c.p2;
        r.m_nGamePoints1 = 3;
        r.m_strName1 = "Ann";
        ShowAndLook<CDlgRezultatSantase>(r, [&](CDlgRezultatSantase& d) {
            EXPECT_EQ(d.GetDlgItem(1097)->IsWindowEnabled(), c.enabled) << c.p1 << "/" << c.p2;
            EXPECT_EQ(d.GetDlgItemInt(1068), c.p1);
            EXPECT_EQ(d.GetDlgItemInt(1056), 3);
            EXPECT_EQ(d.GetDlgItemText(1114), "Ann");
            EXPECT_TRUE(d.m_bShown);
        });
    }
}

TEST_F(Results, SergeantMajorShowsBalancesBesideNames) {
    CDlgRezultatBlato r;
    r.m_nBalance1 = -8;
    r.m_nBalance2 = 0;
    r.m_nBalance3 = 3;
    r.m_strNames[2] = "Bo";
    ShowAndLook<CDlgRezultatBlato>(r, [](CDlgRezultatBlato& d) {
        EXPECT_EQ(d.GetDlgItemText(1025), "-8");
        EXPECT_EQ(d.GetDlgItemText(1026), "0");
        EXPECT_EQ(d.GetDlgItemText(1021), "3");
        EXPECT_EQ(d.GetDlgItemText(1120), "Bo");
    });
}

TEST_F(Results, OkeyListShowsTotalsDashesAndDealsUpToTheFirstGap) {
    struct Case {
        int deals;  // recorded for player 1
        int gapAt;  // -1: none
        size_t rows;
    } cases[] = {{0, -1, 2}, {3, -1, 5}, {50, -1, 52}, {10, 4, 6}};
    for (const Case& c : cases) {
        CResultOKEY o;
        for (int p = 1; p <= 4; ++p) o.m_nTotals[p] = 20;
        for (int k = 0; k < c.deals; ++k)
            for (int p = 1; p <= 4; ++p) o.m_nScores[p][k] = k == c.gapAt && p == 1 ? -100 : 20 - k - p;
        auto rows = o.Rows();
        ASSERT_EQ(rows.size(), c.rows) << c.deals;
        EXPECT_EQ(rows[0], std::vector<std::string>(4, "20"));
        EXPECT_EQ(rows[1][3], std::string(28, '-'));
        if (c.rows > 2) {
            EXPECT_EQ(rows[2], (std::vector<std::string>{"19", "18", "17", "16"}));
        }
    }
    CResultOKEY shown;
    shown.m_strNames[1] = "Ann";
    shown.m_nScores[1][0] = shown.m_nScores[2][0] = shown.m_nScores[3][0] = shown.m_nScores[4][0] = 1;
    ShowAndLook<CResultOKEY>(shown, [](CResultOKEY& d) {
        EXPECT_EQ(d.m_List.GetItemCount(), 3);
        EXPECT_EQ(d.m_List.GetColumnText(0), "Ann");
        EXPECT_EQ(d.m_List.GetItemText(2, 3), "1");
    });
}

// ---- screenshots to look at ----

TEST_F(Results, ScreenshotsOfTheMatchSheetAndTheRubberSheet) {
    CDlgORezultat match;
    match.m_nMode = 4;
    const char* names[5] = {"", "Ann", "Bo", "Cy", "Dee"};
    for (int i = 1; i <= 4; ++i) match.m_strNames[i] = names[i];
    const int deals[][2] = {{16, 10}, {0, 26}, {26, 0}, {8, 18}, {13, 13}, {35, 0}};
    for (const auto& d : deals) match.AddDeal(d[0], d[1]);
    match.m_nWon = 2;
    match.m_nLost = 1;
    bool saved = false;
    ShowAndLook<CDlgORezultat>(match, [&](CDlgORezultat& d) { saved = testkit::SaveWindowPng(d, "/tmp/results-match.png"); });
    EXPECT_TRUE(saved);

    CRubberResult rubber;
    FillSampleRubber(rubber);
    saved = false;
    ShowAndLook<CRubberResult>(rubber, [&](CRubberResult& d) { saved = testkit::SaveWindowPng(d, "/tmp/results-rubber.png"); });
    EXPECT_TRUE(saved);

    CDlgRezultat deal;
    deal.m_strName1 = "Ann";
    deal.m_strName2 = "Bo";
    deal.m_strName3 = "Cy";
    deal.m_strName4 = "Dee";
    deal.m_strBelote1 = BeloteText(1);
    deal.m_strAnnounce1A = "Tierce";
    deal.m_strAnnounce2A = "Quarte";
    deal.m_bAnnounceCounts[1][0] = false;
    deal.m_nPoints1 = 62;
    deal.m_nPoints2 = 100;
    deal.m_nResult1 = 6;
    deal.m_nResult2 = 10;
    deal.m_strRemarks = "Inside";
    saved = false;
    ShowAndLook<CDlgRezultat>(deal, [&](CDlgRezultat& d) { saved = testkit::SaveWindowPng(d, "/tmp/results-belote.png"); });
    EXPECT_TRUE(saved);

    CDlgDetails details;
    details.m_strGameId = "Belot4";
    details.m_strName1 = "Ann";
    details.m_strName2 = "Bo";
    details.m_strName3 = "Cy";
    details.m_strName4 = "Dee";
    for (int t = 1; t <= 8; ++t) details.m_nTrickWinner[t] = (t - 1) % 4 + 1;
    for (int i = 1; i <= 32; ++i) details.m_nCards[i] = ((i - 1) % 4 + 1) * 10 + (i - 1) / 4 + 1;
    saved = false;
    ShowAndLook<CDlgDetails>(details, [&](CDlgDetails& d) { saved = testkit::SaveWindowPng(d, "/tmp/results-details.png"); });
    EXPECT_TRUE(saved);
}

} // namespace

namespace {

// Only OK is the default button of the two-player result: Enter closes it, it never opens Details.
TEST(TwoPlayerResult, EnterClosesTheResultWithoutOpeningTheDetails) {
    res::RegisterAll();
    CDlgRezultatB2P r;
    testkit::Script().Do(CDlgRezultatB2P::IDD, [](CDialog& d) { d.PressEnter(); });
    EXPECT_EQ(r.DoModal(), IDOK);
    EXPECT_EQ(testkit::Script().opened, std::vector<int>{CDlgRezultatB2P::IDD});
}

} // namespace
