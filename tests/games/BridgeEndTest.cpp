// The end of a bridge deal and of a match through the table kit, with the real boxes and score
// dialogs answered by the script: the deal's result text, the rubber sheet and the IMP list
// growing deal by deal, the winners, the statistics entry, the New Game question, the messages of
// an online table, a watcher's silent copy and the Scoring command.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/Random.h"
#include "games/bridge/Bridge.h"
#include "platform/Profile.h"
#include "platform/testkit/TestKit.h"
#include "res/Resources.h"
#include "tests/games/FakeGameHost.h"
#include "tests/support/Index.h"

namespace {

using Deal = std::array<int, 53>;

// The cards dealt round from a sorted deck: no honours, no eight-card fit, 20 points a side.
Deal RoundDeal() {
    Deal d{};
    int held[5] = {};
    for (int i = 0; i < 52; ++i) {
        const int seat = i % 4 + 1;
        d[U((seat - 1) * 13 + 1 + held[seat]++)] = (i / 13 + 1) * 100 + i % 13 + 2;
    }
    return d;
}

int Points(const Deal& d, int seat) {
    int p = 0;
    for (int slot = (seat - 1) * 13 + 1; slot <= seat * 13; ++slot)
        p += std::max(d[U(slot)] % 100 - 10, 0);
    return p;
}

// The round deal with the honours of seats 2 and 4 moved to seat 1 (each for a small card of its
// suit, so no length changes) until seats 1 and 3 hold `points`.
Deal SideOneHolds(int points) {
    Deal d = RoundDeal();
    for (int rank = 14; rank >= 11; --rank)
        for (int slot = 14; slot <= 52; ++slot) {
            const int seat = (slot - 1) / 13 + 1;
            if (seat == 3 || d[U(slot)] % 100 != rank) continue;
            if (Points(d, 1) + Points(d, 3) + rank - 10 > points) continue;
            for (int mine = 1; mine <= 13; ++mine)
                if (d[U(mine)] / 100 == d[U(slot)] / 100 && d[U(mine)] % 100 < 10) {
                    std::swap(d[U(mine)], d[U(slot)]);
                    break;
                }
        }
    return d;
}

// Every seat's cards passed to the next seat: seats 1 and 3's hands go to seats 2 and 4.
Deal Rotated(const Deal& d) {
    Deal r{};
    for (int slot = 1; slot <= 52; ++slot)
        r[U((slot + 12) % 52 + 1)] = d[U(slot)];
    return r;
}

class BridgeEnd : public ::testing::Test {
protected:
    void SetUp() override {
        res::RegisterAll();
        testkit::Script().Clear();
        for (const char* key : {"Bridge Rubber", "Duplicate Bridge"})
            platform::WriteProfileString("Options", key, "");
    }
    void TearDown() override { testkit::Script().Clear(); }

    // A local table: its first deal dealt, the seats named A, B, C and D.
    std::unique_ptr<CBridge> Local(int kind) {
        rnd::Seed(3);
        auto g = std::make_unique<CBridge>(kind);
        g->StartLocalGame();
        Name(*g);
        return g;
    }
    // An online table of the host (or of a guest, or a watcher): nothing dealt.
    std::unique_ptr<CBridge> Online(int kind, bool host, bool watching = false) {
        rnd::Seed(3);
        auto g = std::make_unique<CBridge>(kind);
        g->SetView(&view);
        g->m_Watching = watching;
        g->StartOnline(host);
        Name(*g);
        view.sent.clear();
        return g;
    }
    static void Name(CBridge& g) {
        const char* names[5] = {"", "A", "B", "C", "D"};
        for (int s = 1; s <= 4; ++s)
            g.m_Name[U(s)] = names[s];
    }
    // The deal just played: the contract of `bidder`, whose side took `tricks`; phase 8. Level 0:
    // passed out.
    static void Played(CBridge& g, int level, int strain, int bidder, int tricks, int doubling = 0,
                       const Deal& deal = RoundDeal()) {
        g.m_contractLevel = level;
        g.m_contract = g.m_strain = strain;
        g.m_contractBidder = g.m_declarer = bidder;
        g.m_passCount = level > 0 ? 3 : 4;
        g.m_doubled = doubling == 1;
        g.m_redoubled = doubling == 2;
        const int side = bidder % 2 == 1 ? 1 : 2;
        g.m_tricksPlayed = level > 0 ? 13 : 0;
        for (int t = 1; t <= 13; ++t)
            g.m_trickWinnerSide[t] = t <= tricks ? side : 3 - side;
        std::copy(deal.begin(), deal.end(), g.m_dealRecord);
        g.m_Dealing = false;
        g.m_Phase = 8;
    }
    // The duplicate computations of the end of a deal, in their order.
    static void Book(CBridge& g) {
        g.CountHandStrength();
        g.ComputeExpectedScores();
        g.ScoreDuplicateDeal();
        g.BuildDealResultText();
    }
    static std::string Statistics(const char* key) { return platform::GetProfileString("Options", key, ""); }
    static bool EndsWith(const std::string& s, const std::string& tail) {
        return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
    }
    static std::vector<std::string> Row(CListCtrl& list, int row, int cols) {
        std::vector<std::string> v;
        for (int c = 0; c < cols; ++c)
            v.push_back(list.GetItemText(row, c));
        return v;
    }
    static void Press(int dialog, int button = IDOK) { testkit::Script().Press(dialog, button); }

    FakeGameHost view{"Bridge"};
};

TEST_F(BridgeEnd, TheDealResultText) {
    // 26 points without a fit: 400 are due not vulnerable; 28: 420.
    const Deal strong = SideOneHolds(26), stronger = SideOneHolds(28), theirs = Rotated(strong);
    ASSERT_EQ(Points(strong, 1) + Points(strong, 3), 26);
    ASSERT_EQ(Points(stronger, 1) + Points(stronger, 3), 28);
    struct Case {
        const char* what;
        int kind, level, strain, bidder, tricks;
        const Deal* deal;
        const char* text;
    };
    const Case cases[] = {
        {"one overtrick", 1, 4, 4, 1, 11, &strong, "Contract: 4 Spades said by A/C\nA/C Made 1 overtrick"},
        {"two overtricks", 1, 2, 3, 3, 10, &strong, "Contract: 2 Hearts said by A/C\nA/C Made 2 overtricks"},
        {"made exactly, one level", 1, 1, 3, 2, 7, &strong,
         "Contract: 1 Heart said by B/D\nB/D Made the contract"},
        {"one no trump", 1, 1, 5, 4, 7, &strong, "Contract: 1 No Trump said by B/D\nB/D Made the contract"},
        {"one down", 1, 3, 5, 2, 8, &strong, "Contract: 3 No Trump said by B/D\nB/D were set by 1 trick"},
        {"passed out", 1, 0, 0, 0, 0, &strong, "Contract: Pass\n "},
        {"duplicate, two down against a duty of 400", 2, 3, 5, 2, 7, &theirs,
         "Contract: 3 No Trump said by B/D\nB/D were set by 2 tricks\nDuty: 400\nMade: -100\nWrite: -11 Imps"},
        {"duplicate, one IMP", 2, 3, 5, 1, 10, &strong,
         "Contract: 3 No Trump said by A/C\nA/C Made 1 overtrick\nDuty: 400\nMade: 430\nWrite: 1 Imp"},
        {"duplicate, one IMP lost", 2, 3, 5, 1, 9, &stronger,
         "Contract: 3 No Trump said by A/C\nA/C Made the contract\nDuty: 420\nMade: 400\nWrite: -1 Imp"},
        {"duplicate, the weak side's game", 2, 3, 5, 3, 9, &theirs,
         "Contract: 3 No Trump said by A/C\nA/C Made the contract\nDuty: -400\nMade: 400\nWrite: 13 Imps"},
        {"duplicate, passed out", 2, 0, 0, 0, 0, &strong,
         "Contract: Pass\n \nDuty: -400\nMade: 0\nWrite: 9 Imps"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CBridge g(c.kind);
        Name(g);
        g.m_DealNumber = 1;
        g.m_Vulnerability = 0;
        Played(g, c.level, c.strain, c.bidder, c.tricks, 0, *c.deal);
        Book(g);
        EXPECT_EQ(g.m_DealResultText, c.text);
    }
}

TEST_F(BridgeEnd, TheTrickScoreIsTheMakingSides) {
    CBridge g(1);
    Played(g, 2, 3, 1, 9, 1); // 2 hearts doubled by side 1, one over
    EXPECT_EQ(g.TrickScore(1), 120);
    EXPECT_EQ(g.TrickScore(2), 0);
    Played(g, 3, 5, 4, 9, 2); // 3 no trump redoubled by side 2, made
    EXPECT_EQ(g.TrickScore(2), 400);
    Played(g, 3, 5, 4, 8, 2);
    EXPECT_EQ(g.TrickScore(2), 0);
    Played(g, 0, 0, 0, 0);
    EXPECT_EQ(g.TrickScore(2), 0);
}

// The duplicate bookkeeping: each deal's row of the list, its description and the running lead.
TEST_F(BridgeEnd, TheImpListRowsAndTheBalance) {
    CBridge g(2);
    Name(g);
    const Deal strong = SideOneHolds(26); // side 1 is due 400 not vulnerable, side 2 nothing
    struct Step {
        int level, strain, bidder, tricks, balance;
        const char* sn;
        const char* ew;
        const char* result;
    };
    const Step steps[] = {
        {3, 5, 1, 10, 1, "1", "0", "A/C Made: 1 Imps"},    {6, 5, 1, 12, 12, "12", "0", "A/C Made: 11 Imps"},
        {0, 0, 0, 0, 3, "3", "0", "B/D Made: 9 Imps"},     {3, 5, 2, 7, -4, "0", "4", "B/D Made: 7 Imps"},
        {1, 5, 2, 7, -14, "0", "14", "B/D Made: 10 Imps"}, {7, 5, 1, 7, -26, "0", "26", "A/C Made: -12 Imps"},
    };
    for (int i = 0; i < 6; ++i) {
        const Step& s = steps[i];
        g.m_DealNumber = i + 1;
        Played(g, s.level, s.strain, s.bidder, s.tricks, 0, strong);
        Book(g);
        EXPECT_EQ(g.m_ImpBalance, s.balance) << "deal " << i + 1;
        EXPECT_EQ(g.m_ImpResult.m_strSN[U(i)], s.sn);
        EXPECT_EQ(g.m_ImpResult.m_strEW[U(i)], s.ew);
        EXPECT_EQ(g.m_ImpResult.m_strResult[U(i)], s.result);
    }
    // A match that stays level past the list's rows still gets its rows.
    g.m_DealNumber = CImpResult::kDeals + 3;
    Played(g, 3, 5, 1, 9, 0, strong);
    Book(g);
    ASSERT_GE(g.m_ImpResult.RowCount(), CImpResult::kDeals + 3);
    EXPECT_EQ(g.m_ImpResult.m_strResult[U(CImpResult::kDeals + 2)], "A/C Made: 0 Imps");
}

// Every deal: the result box, then the sheet with the deal on it; the table deals on.
TEST_F(BridgeEnd, ARubberDealShowsItsResultAndTheGrowingSheetThenDealsOn) {
    auto g = Local(1);
    Played(*g, 4, 4, 1, 10);
    testkit::Script().Do(res::IDD_INFO, [](CDialog& d) {
        EXPECT_EQ(d.GetDlgItemText(res::IDC_MESSAGE), "Contract: 4 Spades said by A/C\nA/C Made the contract");
        d.ClickControl(IDOK);
    });
    testkit::Script().Do(CRubberResult::IDD, [&](CDialog& d) {
        EXPECT_TRUE(g->m_ResultDialogOpen);
        ASSERT_EQ(g->m_RubberResult.m_ListTricks.GetItemCount(), 2);
        EXPECT_EQ(Row(g->m_RubberResult.m_ListTricks, 0, 3),
                  (std::vector<std::string>{"120", "", "4 Spades Made"}));
        EXPECT_EQ(g->m_RubberResult.m_ListBonus.GetItemCount(), 0);
        EXPECT_EQ(d.GetDlgItemText(1200), "");
        d.ClickControl(IDOK);
    });
    g->EndOfDeal();
    EXPECT_EQ(testkit::Script().opened, (std::vector<int>{res::IDD_INFO, CRubberResult::IDD}));
    EXPECT_FALSE(g->m_ResultDialogOpen);
    EXPECT_EQ(g->m_Vulnerability, 1);
    EXPECT_FALSE(g->m_RubberWon);
    EXPECT_EQ(g->ScoreLine(), "120 : 0");
    EXPECT_EQ(g->m_Phase, 0) << "the next deal is dealt";
    EXPECT_TRUE(g->m_Dealing);

    // Side 2 goes two down doubled: the penalty goes above the line, under the earlier rows.
    testkit::Script().Clear();
    Played(*g, 3, 5, 2, 7, 1);
    Press(res::IDD_INFO);
    testkit::Script().Do(CRubberResult::IDD, [&](CDialog& d) {
        EXPECT_EQ(g->m_RubberResult.m_ListTricks.GetItemCount(), 2);
        ASSERT_EQ(g->m_RubberResult.m_ListBonus.GetItemCount(), 1);
        EXPECT_EQ(Row(g->m_RubberResult.m_ListBonus, 0, 3),
                  (std::vector<std::string>{"300", "", "Bonus for defeating contract by 2 tricks ,doubled"}));
        d.ClickControl(IDOK);
    });
    g->EndOfDeal();
    EXPECT_EQ(testkit::Script().opened, (std::vector<int>{res::IDD_INFO, CRubberResult::IDD}));
    EXPECT_EQ(g->ScoreLine(), "420 : 0");
    EXPECT_EQ(Statistics("Bridge Rubber"), "") << "no match is over";
}

// The deal that wins the rubber: the final result on the sheet, the winners, the statistics entry
// and the question; yes starts a new rubber, no sends the player to the game selection.
TEST_F(BridgeEnd, TheDealThatWinsTheRubberEndsTheMatch) {
    struct Case {
        const char* what;
        int bidder, vulnerability;
        int answer;
        const char* final;
        const char* winners;
        const char* record;
    };
    const Case cases[] = {
        {"two games to none, yes", 1, 1, IDOK, "820   :   0     Final Result", "The game is won by A and C",
         "A and C against B and D scoring : 820 - 0w;"},
        {"two games to one, no", 3, 3, IDCANCEL, "620   :   0     Final Result", "The game is won by A and C",
         "A and C against B and D scoring : 620 - 0w;"},
        {"side 2 wins", 4, 2, IDOK, "0   :   820     Final Result", "The game is won by B and D",
         "A and C against B and D scoring : 0 - 820l;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testkit::Script().Clear();
        platform::WriteProfileString("Options", "Bridge Rubber", "");
        auto g = Local(1);
        g->m_Vulnerability = c.vulnerability;
        Played(*g, 4, 4, c.bidder, 10);
        Press(res::IDD_INFO);
        testkit::Script().Do(CRubberResult::IDD, [&](CDialog& d) {
            EXPECT_EQ(d.GetDlgItemText(1200), c.final);
            d.ClickControl(IDOK);
        });
        testkit::Script().Do(res::IDD_OK, [&](CDialog& d) {
            EXPECT_EQ(d.GetWindowText(), c.winners);
            EXPECT_TRUE(EndsWith(Statistics("Bridge Rubber"), c.record)) << "written before the winners' box";
            d.ClickControl(IDOK);
        });
        testkit::Script().Do(res::IDD_YESNO, [&](CDialog& d) {
            EXPECT_EQ(d.GetWindowText(), "New Game");
            d.ClickControl(c.answer);
        });
        const int dealer = g->m_dealer;
        g->EndOfDeal();
        EXPECT_EQ(testkit::Script().opened,
                  (std::vector<int>{res::IDD_INFO, CRubberResult::IDD, res::IDD_OK, res::IDD_YESNO}));
        const std::string stats = Statistics("Bridge Rubber");
        EXPECT_EQ(stats.front(), '<');
        EXPECT_TRUE(EndsWith(stats, "> " + std::string(c.record))) << stats;
        if (c.answer == IDOK) {
            EXPECT_FALSE(g->m_SelectGamePending);
            EXPECT_FALSE(g->m_RubberWon);
            EXPECT_EQ(g->m_Vulnerability, 0);
            EXPECT_EQ(g->m_RubberResult.m_nTrickRows + g->m_RubberResult.m_nBonusRows, 0);
            EXPECT_EQ(g->m_RubberResult.m_strFinalResult, "");
            EXPECT_EQ(g->m_Phase, 0);
            EXPECT_EQ(g->m_dealer, dealer % 4 + 1);
        } else {
            EXPECT_TRUE(g->m_SelectGamePending);
            EXPECT_EQ(g->m_Phase, 9) << "nothing more is dealt";
        }
    }
}

TEST_F(BridgeEnd, ADuplicateMatchEndsAtTheFirstDealFromTheEighthThatLeavesTheBalanceNotLevel) {
    auto g = Local(2);
    const Deal strong = SideOneHolds(26);
    // The eighth deal is level: the match goes on.
    g->m_DealNumber = 8;
    g->m_Vulnerability = 0;
    Played(*g, 3, 5, 1, 9, 0, strong);
    Press(res::IDD_INFO);
    testkit::Script().Do(CImpResult::IDD, [&](CDialog& d) {
        EXPECT_EQ(Row(g->m_ImpResult.m_List, 7, 4),
                  (std::vector<std::string>{"None", "0", "0", "A/C Made: 0 Imps"}));
        d.ClickControl(IDOK);
    });
    g->EndOfDeal();
    EXPECT_EQ(testkit::Script().opened, (std::vector<int>{res::IDD_INFO, CImpResult::IDD}));
    EXPECT_EQ(g->m_DealNumber, 9);
    EXPECT_EQ(g->m_Phase, 0);

    // One IMP in the ninth ends it.
    testkit::Script().Clear();
    g->m_Vulnerability = 0;
    Played(*g, 3, 5, 1, 10, 0, strong);
    testkit::Script().Do(res::IDD_INFO, [](CDialog& d) {
        EXPECT_TRUE(EndsWith(d.GetDlgItemText(res::IDC_MESSAGE), "\nWrite: 1 Imp"));
        d.ClickControl(IDOK);
    });
    Press(CImpResult::IDD);
    testkit::Script().Do(res::IDD_OK, [](CDialog& d) {
        EXPECT_EQ(d.GetWindowText(), "The game is won by A and C");
        d.ClickControl(IDOK);
    });
    Press(res::IDD_YESNO, IDOK);
    g->EndOfDeal();
    EXPECT_EQ(testkit::Script().opened,
              (std::vector<int>{res::IDD_INFO, CImpResult::IDD, res::IDD_OK, res::IDD_YESNO}));
    EXPECT_TRUE(EndsWith(Statistics("Duplicate Bridge"), "> A and C against B and D scoring : 1 - 0w;"));
    // A new match: level, its list empty, numbered from 1 with the side that does not deal
    // vulnerable.
    EXPECT_EQ(g->m_ImpBalance, 0);
    EXPECT_EQ(g->m_DealNumber, 1);
    EXPECT_EQ(g->m_ImpResult.m_strResult[0], "");
    EXPECT_EQ(g->m_Vulnerability, g->m_dealer % 2 == 1 ? 2 : 1);
    EXPECT_EQ(g->m_ImpResult.m_nFirstZone, g->m_Vulnerability);
}

// Online: the running score after every deal, the guest's "R", the host seating the persons it
// accepted (each with the sheet from its own side) and the end of the match told to the table.
TEST_F(BridgeEnd, AnOnlineRubberTellsTheTableAndSeatsTheWaitingPersons) {
    auto host = Online(1, true);
    host->m_SeatPending[2] = host->m_SeatPending[3] = true;
    host->m_PendingName[2] = "Zed";
    host->m_PendingName[3] = "Yan";
    Played(*host, 4, 4, 1, 10);
    Press(res::IDD_INFO);
    Press(CRubberResult::IDD);
    host->EndOfDeal();
    EXPECT_EQ(view.sent, (std::vector<std::string>{"X|120 : 0", "$|u|2|1|0|120|44", "$|u|2|1|0|0|-1", "$|v|2",
                                                   "$|u|3|1|120|0|44", "$|u|3|1|0|0|-1", "$|v|3", "$|w|2|Zed",
                                                   "$|w|3|Yan"}));
    EXPECT_EQ(host->m_Phase, 10);
    EXPECT_EQ(host->m_Name[2], "Zed");
    EXPECT_TRUE(host->m_SeatPerson[3]);
    EXPECT_FALSE(host->m_SeatPending[3]);
    EXPECT_EQ(host->m_TurnCountdown, 45);

    // The match's first mark comes once the sheet holds a row; the rubber won: "$|n|", and after
    // the yes the fresh sheet's "X|0 : 0".
    view.sent.clear();
    Played(*host, 3, 5, 3, 9);
    Press(res::IDD_INFO);
    Press(CRubberResult::IDD);
    Press(res::IDD_OK);
    Press(res::IDD_YESNO, IDOK);
    host->EndOfDeal();
    EXPECT_EQ(view.sent, (std::vector<std::string>{"L", "X|920 : 0", "$|n|1|920 : 0", "X|0 : 0"}));
    EXPECT_EQ(host->m_Phase, 10) << "the host's flow deals the next rubber";
    EXPECT_FALSE(host->m_MatchStartSent);

    // A guest says it is ready after every deal; its no leaves the table.
    auto guest = Online(1, false);
    guest->m_Vulnerability = 2;
    Played(*guest, 5, 1, 2, 11);
    Press(res::IDD_INFO);
    Press(CRubberResult::IDD);
    Press(res::IDD_OK);
    Press(res::IDD_YESNO, IDCANCEL);
    guest->EndOfDeal();
    EXPECT_EQ(view.sent, (std::vector<std::string>{"X|0 : 800", "$|n|0|0 : 800"}));
    EXPECT_EQ(view.leaves, 1);
    EXPECT_EQ(view.selections, 0);

    view.sent.clear();
    auto other = Online(1, false);
    Played(*other, 2, 1, 2, 8);
    Press(res::IDD_INFO);
    Press(CRubberResult::IDD);
    other->EndOfDeal();
    EXPECT_EQ(view.sent, (std::vector<std::string>{"X|0 : 40", "R"}));
}

TEST_F(BridgeEnd, AnOnlineDuplicateMatchWonBySideTwo) {
    auto g = Online(2, true);
    g->m_DealNumber = 8;
    g->m_ImpBalance = -12;
    g->m_Vulnerability = 0;
    g->m_ImpResult.EnsureRow(3);
    g->m_ImpResult.m_strEW[3] = "12";
    g->m_SeatPending[4] = true;
    g->m_PendingName[4] = "Zed";
    Played(*g, 3, 5, 1, 9, 0, SideOneHolds(26));
    Press(res::IDD_INFO);
    Press(CImpResult::IDD);
    Press(res::IDD_OK);
    Press(res::IDD_YESNO, IDOK);
    g->EndOfDeal();
    // Seat 4 gets the rows that hold a text, from its own side; empty cells become "0" and "-".
    EXPECT_EQ(view.sent,
              (std::vector<std::string>{"X|0 : 12", "$|n|0|0 : 12", "X|0 : 0", "$|v|4", "$|w|4|Zed"}))
        << "the new match has no rows to send";
    EXPECT_TRUE(EndsWith(Statistics("Duplicate Bridge"), "> A and C against B and D scoring : 0 - 12l;"));

    g->m_ImpResult.EnsureRow(1);
    g->m_ImpResult.m_strSN[1] = "3";
    g->m_ImpResult.m_strResult[1] = "A/C Made: 3 Imps";
    g->m_DealNumber = 2;
    view.sent.clear();
    g->SendScoreSheet(2);
    g->SendScoreSheet(3);
    EXPECT_EQ(view.sent, (std::vector<std::string>{"$|u|2|1|0|3|-", "$|u|3|1|3|0|-"}));
    EXPECT_EQ(g->m_ImpResult.m_strEW[1], "0");
}

// A watcher's copy never shows a box, writes no statistics and sends nothing; at the end of the
// match it only clears the sheet for the next one.
TEST_F(BridgeEnd, AWatcherBooksTheDealsSilently) {
    auto g = Online(1, false, true);
    g->m_Vulnerability = 1;
    Played(*g, 4, 4, 1, 10);
    g->EndOfDeal();
    EXPECT_TRUE(testkit::Script().opened.empty());
    EXPECT_TRUE(view.sent.empty());
    EXPECT_EQ(Statistics("Bridge Rubber"), "");
    EXPECT_FALSE(g->m_RubberWon);
    EXPECT_EQ(g->m_RubberResult.m_nTrickRows + g->m_RubberResult.m_nBonusRows, 0);
    EXPECT_EQ(g->m_Vulnerability, 0);
    EXPECT_EQ(g->m_Phase, 9) << "a watcher waits for the host's next deal";
}

// The Scoring command shows the sheet; a deal that ends while it is up shows in it, and no second
// sheet opens.
TEST_F(BridgeEnd, TheScoringCommandsSheetShowsTheDealThatEndsUnderIt) {
    for (const int kind : {1, 2}) {
        SCOPED_TRACE(kind);
        testkit::Script().Clear();
        auto g = Local(kind);
        const int dialog = kind == 1 ? int(CRubberResult::IDD) : int(CImpResult::IDD);
        int before = -1, after = -1;
        testkit::Script().Do(dialog, [&](CDialog& d) {
            before = kind == 1 ? g->m_RubberResult.m_ListTricks.GetItemCount()
                               : g->m_ImpResult.m_List.GetItemCount();
            g->m_Vulnerability = 0;
            Played(*g, 4, 4, 1, 10);
            Press(res::IDD_INFO);
            g->EndOfDeal();
            after = kind == 1 ? g->m_RubberResult.m_ListTricks.GetItemCount()
                              : g->m_ImpResult.m_List.GetItemCount();
            if (kind == 2) {
                EXPECT_EQ(g->m_ImpResult.m_List.GetItemText(0, 3), "A/C Made: 9 Imps");
            }
            d.ClickControl(IDOK);
        });
        g->ShowScoreSheet();
        EXPECT_EQ(testkit::Script().opened, (std::vector<int>{dialog, res::IDD_INFO}));
        EXPECT_EQ(before, kind == 1 ? 0 : 8);
        EXPECT_EQ(after, kind == 1 ? 2 : 8);
        EXPECT_EQ(g->m_Phase, 0) << "the table dealt on";
    }
}

} // namespace
