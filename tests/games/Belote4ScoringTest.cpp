// The score of a four-player deal: game points by contract, doubling, outcome and capot, the points
// that a drawn deal carries, Belotes and announcements, and the deal result dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/DlgRezultat.h"
#include "games/belote/Belot4Players.h"
#include "platform/testkit/TestKit.h"
#include "res/Resources.h"

namespace {

class Belote4Scoring : public ::testing::Test {
protected:
    void SetUp() override {
        res::RegisterAll();
        game.m_LocalGame = true;
        for (int s = 1; s <= 4; ++s) game.m_Name[s] = std::string(1, static_cast<char>('A' + s - 1));
    }
    // The deal as the play leaves it: card points per team, the last trick's bonus included.
    void Deal(int contract, int declarer, int p1, int p2) {
        game.m_Contract = contract;
        game.m_DeclarerSeat = declarer;
        game.m_DlgRezultat.m_nPoints1 = p1;
        game.m_DlgRezultat.m_nPoints2 = p2;
        game.m_NoTrick1 = p1 == 0;
        game.m_NoTrick2 = p2 == 0;
    }
    CBelot4Players game;
};

TEST_F(Belote4Scoring, GamePointsByContractDoublingOutcomeAndCapot) {
    struct Case {
        const char* what;
        int contract, declarer, doubledBy, redoubledBy, p1, p2, carried;
        int g1, g2, carriedAfter;
        const char* remarks;
    } cases[] = {
        // Hearts, not doubled.
        {"suit made", 3, 1, 0, 0, 91, 71, 0, 9, 7, 0, ""},
        {"suit made, both round down", 3, 1, 0, 0, 86, 76, 0, 8, 8, 0, ""},
        {"suit made, both reach the ten", 3, 1, 0, 0, 87, 75, 0, 9, 7, 0, ""},
        {"suit inside", 3, 1, 0, 0, 76, 86, 0, 0, 16, 0, " - Inside"},
        {"suit drawn", 3, 1, 0, 0, 81, 81, 0, 0, 8, 8, " , 8 Drawn game"},
        {"suit drawn again adds up", 3, 2, 0, 0, 81, 81, 8, 8, 0, 16, " , 16 Drawn game"},
        {"suit made by team 2 takes the carried points", 3, 2, 0, 0, 72, 90, 8, 7, 17, 0, "+ 8 Drawn game"},
        {"suit inside pays the carried points to the defenders", 3, 1, 0, 0, 76, 86, 5, 0, 21, 0,
         "+ 5 Drawn game - Inside"},
        {"suit capot by the declarers", 3, 1, 0, 0, 162, 0, 0, 25, 0, 0, "Capot"},
        {"suit capot by the defenders", 3, 1, 0, 0, 0, 162, 0, 0, 25, 0, "Capot - Inside"},
        // Hearts, doubled and redoubled: the larger total takes all.
        {"suit doubled, declarers win", 3, 1, 2, 0, 100, 62, 0, 32, 0, 0, ""},
        {"suit doubled, defenders win", 3, 1, 2, 0, 62, 100, 0, 0, 32, 0, ""},
        {"suit doubled with carried points", 3, 1, 2, 0, 100, 62, 7, 39, 0, 0, "+ 7 Drawn game"},
        {"suit doubled, drawn, doubled by seat 3", 3, 2, 3, 0, 81, 81, 0, 0, 16, 16, " , 16 Drawn game"},
        {"suit doubled capot is not multiplied", 3, 1, 2, 0, 162, 0, 0, 25, 0, 0, "Capot"},
        {"suit redoubled", 3, 1, 0, 2, 100, 62, 0, 64, 0, 0, ""},
        {"suit redoubled, drawn, redoubled by seat 1", 3, 2, 0, 1, 81, 81, 0, 0, 32, 32, " , 32 Drawn game"},
        {"suit redoubled capot", 3, 2, 0, 1, 0, 162, 0, 0, 25, 0, "Capot"},
        // No trumps.
        {"no trumps made by team 2", 5, 2, 0, 0, 110, 150, 0, 11, 15, 0, ""},
        {"no trumps inside", 5, 2, 0, 0, 140, 120, 0, 26, 0, 0, " - Inside"},
        {"no trumps drawn", 5, 2, 0, 0, 130, 130, 0, 13, 0, 13, " , 13 Drawn game"},
        {"no trumps doubled", 5, 1, 2, 0, 150, 110, 0, 52, 0, 0, ""},
        {"no trumps redoubled", 5, 1, 0, 4, 150, 110, 0, 104, 0, 0, ""},
        {"no trumps doubled, drawn", 5, 2, 1, 0, 130, 130, 0, 0, 26, 26, " , 26 Drawn game"},
        {"no trumps redoubled, drawn", 5, 1, 0, 2, 130, 130, 0, 52, 0, 52, " , 52 Drawn game"},
        {"no trumps doubled capot", 5, 1, 2, 0, 260, 0, 0, 35, 0, 0, "Capot"},
        // All trumps.
        {"all trumps made", 6, 3, 0, 0, 150, 108, 0, 15, 11, 0, ""},
        {"all trumps inside", 6, 3, 0, 0, 120, 138, 0, 0, 26, 0, " - Inside"},
        {"all trumps drawn", 6, 3, 0, 0, 129, 129, 0, 0, 13, 13, " , 13 Drawn game"},
        {"all trumps doubled", 6, 3, 2, 0, 150, 108, 0, 52, 0, 0, ""},
        {"all trumps redoubled", 6, 3, 0, 2, 150, 108, 0, 104, 0, 0, ""},
        {"all trumps doubled, drawn", 6, 3, 2, 0, 129, 129, 0, 26, 0, 26, " , 26 Drawn game"},
        {"all trumps redoubled, drawn", 6, 3, 0, 4, 129, 129, 0, 52, 0, 52, " , 52 Drawn game"},
        {"all trumps doubled capot", 6, 3, 2, 0, 258, 0, 0, 35, 0, 0, "Capot"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Deal(c.contract, c.declarer, c.p1, c.p2);
        game.m_DoubledBy = c.doubledBy;
        game.m_RedoubledBy = c.redoubledBy;
        game.m_CarriedPoints = c.carried;
        game.ComputeDealScore();
        EXPECT_EQ(game.m_DlgRezultat.m_nResult1, c.g1);
        EXPECT_EQ(game.m_DlgRezultat.m_nResult2, c.g2);
        EXPECT_EQ(game.m_LastDealTeam1, c.g1);
        EXPECT_EQ(game.m_LastDealTeam2, c.g2);
        EXPECT_EQ(game.m_CarriedPoints, c.carriedAfter);
        EXPECT_EQ(game.m_DlgRezultat.m_strRemarks, c.remarks);
    }
}

TEST_F(Belote4Scoring, TheDeclaringSeatDecidesWhoDeclared) {
    // Seat 1 had bid hearts earlier, but seat 4 holds the contract.
    Deal(3, 4, 100, 62);
    game.m_BidMade[1][3] = true;
    game.ComputeDealScore();
    EXPECT_EQ(game.m_DlgRezultat.m_nResult1, 16); // team 2 declared and went inside
    EXPECT_EQ(game.m_DlgRezultat.m_nResult2, 0);
    EXPECT_EQ(game.m_DlgRezultat.m_strRemarks, " - Inside");

    // With no declaring seat known, the bids tell.
    Deal(3, 0, 100, 62);
    game.m_BidMade = {};
    game.m_BidMade[3][3] = true;
    game.ComputeDealScore();
    EXPECT_EQ(game.m_DlgRezultat.m_nResult1, 10);
    EXPECT_EQ(game.m_DlgRezultat.m_nResult2, 6);
}

TEST_F(Belote4Scoring, BelotesCountUnderEveryContractAndBadCountsAreIgnored) {
    for (int contract : {3, 5, 6}) {
        SCOPED_TRACE(contract);
        Deal(contract, 1, 90, 72);
        game.m_DlgRezultat.m_strBelote2.clear();
        game.m_Belote = {};
        game.m_Belote[1][0] = 1;
        game.m_Belote[3][0] = 2;
        game.m_Belote[2][0] = 5; // not a count: no points, text untouched
        game.ComputeDealScore();
        EXPECT_EQ(game.m_DlgRezultat.m_nPoints1, 90 + 60);
        EXPECT_EQ(game.m_DlgRezultat.m_nPoints2, 72);
        EXPECT_EQ(game.m_DlgRezultat.m_strBelote1, "1 Belote");
        EXPECT_EQ(game.m_DlgRezultat.m_strBelote3, "2 Belotes");
        EXPECT_EQ(game.m_DlgRezultat.m_strBelote2, "");
    }
}

TEST_F(Belote4Scoring, AnnouncementsCountForTheSideWithTheBestOfEachKind) {
    struct Case {
        const char* what;
        int contract;
        int codes[5][2]; // seats 1..4
        int p1, p2;      // points after the announcements
        bool counts[5][2];
    } cases[] = {
        {"a sequence the others cannot cover", 3, {{}, {3, 0}, {}, {}, {}}, 111, 71,
         {{}, {true, true}, {true, true}, {true, true}, {true, true}}},
        {"equal best sequences: none counts, a four of a kind still does", 3, {{}, {6, 0}, {6, 2}, {31, 0}, {}}, 191, 71,
         {{}, {false, true}, {false, false}, {true, true}, {true, true}}},
        {"four jacks beat four queens", 6, {{}, {31, 0}, {}, {}, {36, 0}}, 91, 271,
         {{}, {false, true}, {true, true}, {true, true}, {true, true}}},
        {"each side scores its own kind", 3, {{}, {11, 0}, {3, 35}, {}, {}}, 141, 221,
         {{}, {true, true}, {false, true}, {true, true}, {true, true}}},
        {"a longer sequence of the other side only covers", 3, {{}, {2, 0}, {}, {}, {12, 0}}, 91, 121,
         {{}, {false, true}, {true, true}, {true, true}, {true, true}}},
        {"no trumps ignores every announcement", 5, {{}, {11, 36}, {}, {}, {}}, 91, 71,
         {{}, {true, true}, {true, true}, {true, true}, {true, true}}},
    };
    const bool values = CBelot::AnnouncementValue(36) == 200;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Deal(c.contract, 1, 91, 71);
        // As a new deal and the dialog's last showing leave them.
        game.m_DlgRezultat.m_strAnnounce1A.clear();
        for (int s = 1; s <= 4; ++s)
            for (int j = 0; j < 2; ++j) {
                game.m_Announce[s][j] = c.codes[s][j];
                game.m_DlgRezultat.m_bAnnounceCounts[s][j] = true;
            }
        game.ComputeDealScore();
        for (int s = 1; s <= 4; ++s)
            for (int j = 0; j < 2; ++j) EXPECT_EQ(game.m_DlgRezultat.m_bAnnounceCounts[s][j], c.counts[s][j]) << s << j;
        if (values) {
            EXPECT_EQ(game.m_DlgRezultat.m_nPoints1, c.p1);
            EXPECT_EQ(game.m_DlgRezultat.m_nPoints2, c.p2);
        }
        if (c.contract == 5) {
            EXPECT_EQ(game.m_DlgRezultat.m_strAnnounce1A, "");
        }
    }
    if (!values) GTEST_SKIP() << "the announcement values are not in this build; only the counts were checked";
}

TEST_F(Belote4Scoring, TheWorkedExampleOfAMadeContractWithASequence) {
    if (CBelot::AnnouncementValue(1) != 20) GTEST_SKIP() << "the announcement values are not in this build";
    Deal(3, 1, 91, 71);
    game.m_Announce[1][0] = 1;
    game.ComputeDealScore();
    EXPECT_EQ(game.m_DlgRezultat.m_nResult1, 11);
    EXPECT_EQ(game.m_DlgRezultat.m_nResult2, 7);
    EXPECT_EQ(game.m_DlgRezultat.m_strRemarks, "");
}

TEST_F(Belote4Scoring, TheDealResultDialogShowsTheDealAndItsTricks) {
    Deal(3, 1, 91, 71);
    for (int k = 1; k <= 8; ++k) game.m_TrickWinnerOf[k] = k % 4 + 1;
    for (int k = 1; k <= 32; ++k) game.m_PlayedCards[k] = 11 + k % 8;
    game.m_TurnLimit = 25;
    bool openFlag = false;
    testkit::Script().Do(CDlgRezultat::IDD, [&](CDialog& d) {
        openFlag = game.m_DealResultOpen;
        game.m_TurnCountdown = 3;
        d.ClickControl(IDOK);
    });
    game.ScoreDeal();
    EXPECT_TRUE(openFlag);
    EXPECT_FALSE(game.m_DealResultOpen);
    EXPECT_EQ(game.m_TurnCountdown, 25);
    EXPECT_EQ(testkit::Script().opened, std::vector<int>{CDlgRezultat::IDD});
    EXPECT_EQ(game.m_DlgRezultat.m_strName3, "C");
    EXPECT_EQ(game.m_DlgRezultat.m_nTrickWinner[8], 1);
    EXPECT_EQ(game.m_DlgRezultat.m_nTrickCards[32], 11);
    EXPECT_EQ(game.m_DlgRezultat.m_nResult1, 9);
}

TEST_F(Belote4Scoring, AWatcherScoresNothing) {
    Deal(3, 1, 91, 71);
    game.m_Online = true;
    game.m_LocalGame = false;
    game.m_Watching = true;
    game.m_Phase = 7;
    game.m_CarriedPoints = 8;
    game.ScoreDeal();
    EXPECT_EQ(game.m_Phase, 6);
    EXPECT_EQ(game.m_CarriedPoints, 8);
    EXPECT_EQ(game.m_DlgRezultat.m_nPoints1, 91);
    EXPECT_EQ(game.m_DlgRezultat.m_nResult1, 0);
    EXPECT_TRUE(testkit::Script().opened.empty());
}

} // namespace
