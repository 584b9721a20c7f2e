// The score of a three-player deal: each seat for himself, the duel after a double or redouble,
// the capot bonus of every trickless seat, the rounding, the points a drawn deal carries, belotes
// and announcements.
#include <gtest/gtest.h>

#include <string>

#include "games/belote/Belot3Players.h"
#include "res/Resources.h"

namespace {

class Belote3Scoring : public ::testing::Test {
protected:
    void SetUp() override {
        res::RegisterAll();
        game.m_LocalGame = true;
        game.m_PlayerCount = 3;
        for (int s = 1; s <= 3; ++s) game.m_Name[s] = std::string(1, static_cast<char>('A' + s - 1));
    }
    // The deal as the play leaves it; the scores of the deal before are still in the dialog.
    void Deal(int contract, int declarer, int p1, int p2, int p3) {
        game.m_Contract = contract;
        game.m_DeclarerSeat = declarer;
        game.m_DlgRezultat.m_nPoints1 = p1;
        game.m_DlgRezultat.m_nPoints2 = p2;
        game.m_DlgRezultat.m_nPoints3 = p3;
        game.m_DlgRezultat.m_nResult1 = game.m_DlgRezultat.m_nResult2 = game.m_DlgRezultat.m_nResult3 = 99;
        game.m_NoTrick1 = game.m_NoTrick2 = game.m_NoTrick3 = false;
    }
    CBelot3Players game;
};

TEST_F(Belote3Scoring, ScoresByRegimeAndOutcome) {
    struct Case {
        const char* what;
        int declarer, doubledBy, redoubledBy, doublerBefore, p1, p2, p3;
        bool noTrick1, noTrick2, noTrick3;
        int held;
        int g1, g2, g3, heldAfter;
        const char* remarks;
    } cases[] = {
        {"declarer made", 1, 0, 0, 0, 70, 50, 42, false, false, false, 0, 7, 5, 4, 0, ""},
        {"declarer made takes the held points", 2, 0, 0, 0, 40, 80, 42, false, false, false, 5, 4, 13, 4, 0, ""},
        {"half goes up", 1, 0, 0, 0, 85, 44, 33, false, false, false, 0, 9, 4, 3, 0, ""},
        {"failed against one", 1, 0, 0, 0, 50, 70, 42, false, false, false, 3, 0, 15, 4, 0, ""},
        {"failed against the seat before the declarer", 2, 0, 0, 0, 42, 50, 70, false, false, false, 0, 4, 0, 12, 0, ""},
        {"declarer level with one: drawn", 1, 0, 0, 0, 60, 60, 42, false, false, false, 0, 0, 6, 4, 6, "6 Drawn game"},
        {"failed against both, level", 1, 0, 0, 0, 40, 61, 61, false, false, false, 7, 0, 11, 11, 0, ""},
        {"all three level: drawn", 1, 0, 0, 0, 54, 54, 54, false, false, false, 2, 0, 5, 5, 7, "7 Drawn game"},
        {"doubled: the declarer wins the duel", 1, 2, 0, 0, 80, 70, 12, false, false, false, 0, 30, 0, 1, 0, ""},
        {"doubled: the doubler wins the duel", 1, 2, 0, 0, 60, 90, 12, false, false, false, 4, 0, 34, 1, 0, ""},
        {"doubled: the third seat takes everything", 1, 2, 0, 0, 50, 40, 72, false, false, false, 3, 0, 0, 19, 0, ""},
        {"doubled: the duel level", 1, 2, 0, 0, 70, 70, 22, false, false, false, 0, 14, 0, 2, 14, "14 Drawn game"},
        {"doubled: the third level with the duel's best", 1, 2, 0, 0, 70, 50, 70, false, false, false, 1, 0, 0, 7, 25,
         "25 Drawn game"},
        {"redoubled: the duel level", 1, 0, 1, 2, 75, 75, 12, false, false, false, 0, 0, 32, 1, 32, "32 Drawn game"},
        {"redoubled: the redoubler wins", 1, 0, 1, 3, 90, 20, 52, false, false, false, 0, 56, 2, 0, 0, ""},
        {"redoubled by seat 3 against seat 1", 2, 0, 3, 1, 40, 30, 92, false, false, false, 0, 0, 3, 52, 0, ""},
        {"capot: every trick to one seat", 1, 0, 0, 0, 162, 0, 0, false, true, true, 0, 26, 0, 0, 0, ""},
        {"one seat without a trick", 1, 0, 0, 0, 90, 72, 0, false, false, true, 0, 14, 12, 0, 0, ""},
        {"doubled: the doubler takes every trick", 1, 2, 0, 0, 0, 162, 0, true, false, true, 0, 0, 52, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Deal(3, c.declarer, c.p1, c.p2, c.p3);
        game.m_DoubledBy = c.doubledBy;
        game.m_RedoubledBy = c.redoubledBy;
        game.m_DoublerBeforeRedouble = c.doublerBefore;
        game.m_NoTrick1 = c.noTrick1;
        game.m_NoTrick2 = c.noTrick2;
        game.m_NoTrick3 = c.noTrick3;
        game.m_CarriedPoints = c.held;
        game.ComputeDealScore();
        const CDlgRezultatB3P& d = game.m_DlgRezultat;
        EXPECT_EQ(d.m_nResult1, c.g1);
        EXPECT_EQ(d.m_nResult2, c.g2);
        EXPECT_EQ(d.m_nResult3, c.g3);
        EXPECT_EQ(game.m_CarriedPoints, c.heldAfter);
        EXPECT_EQ(d.m_strRemarks, c.remarks);
    }
}

TEST_F(Belote3Scoring, TheDeclarerIsTheSeatTheAuctionRecorded) {
    // A bid flag of another seat (say, left from a joined table's state) does not move the contract.
    Deal(2, 2, 60, 70, 32);
    game.m_BidMade[1][2] = true;
    game.ComputeDealScore();
    EXPECT_EQ(game.m_DlgRezultat.m_nResult2, 7);
    EXPECT_EQ(game.m_DlgRezultat.m_nResult1, 6);

    // Doubled by the declarer's bid flag's seat: the duel stands against the recorded declarer.
    Deal(2, 3, 40, 70, 52);
    game.m_DoubledBy = 2;
    game.m_BidMade[1][2] = true;
    game.ComputeDealScore();
    EXPECT_EQ(game.m_DlgRezultat.m_nResult2, 2 * 12);
    EXPECT_EQ(game.m_DlgRezultat.m_nResult1, 4);
    EXPECT_EQ(game.m_DlgRezultat.m_nResult3, 0);
}

TEST_F(Belote3Scoring, BelotesAndAnnouncements) {
    struct Case {
        const char* what;
        int contract;
        int announce[4][2];
        int belotes[4];
        int added[4];
        bool counts[4][2];
    } cases[] = {
        {"no trumps: belotes only", 5, {{}, {5, 0}, {}, {}}, {0, 1, 0, 2}, {0, 20, 0, 40},
         {{}, {true, true}, {true, true}, {true, true}}},
        {"the best run scores every run of its seat", 3, {{}, {12, 3}, {11, 0}, {}}, {}, {0, 70, 0, 0},
         {{}, {true, true}, {false, true}, {true, true}}},
        {"two equal best runs: no run scores", 3, {{}, {5, 0}, {5, 0}, {31, 0}}, {}, {0, 0, 0, 100},
         {{}, {false, true}, {false, true}, {true, true}}},
        {"four jacks beat four nines", 6, {{}, {}, {36, 0}, {35, 2}}, {0, 0, 1, 0}, {0, 0, 220, 20},
         {{}, {true, true}, {true, true}, {false, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Deal(c.contract, 1, 100, 100, 100);
        for (int s = 1; s <= 3; ++s) {
            game.m_Announce[s] = {c.announce[s][0], c.announce[s][1]};
            game.m_Belote[s][0] = c.belotes[s];
            game.m_DlgRezultat.m_bAnnounceCounts[s][0] = game.m_DlgRezultat.m_bAnnounceCounts[s][1] = true;
        }
        game.m_DlgRezultat.m_strAnnounce1A.clear();
        game.ComputeDealScore();
        const CDlgRezultatB3P& d = game.m_DlgRezultat;
        EXPECT_EQ(d.m_nPoints1, 100 + c.added[1]);
        EXPECT_EQ(d.m_nPoints2, 100 + c.added[2]);
        EXPECT_EQ(d.m_nPoints3, 100 + c.added[3]);
        for (int s = 1; s <= 3; ++s)
            for (int j = 0; j < 2; ++j) EXPECT_EQ(d.m_bAnnounceCounts[s][j], c.counts[s][j]) << s << "," << j;
        if (c.contract == 5) {
            EXPECT_TRUE(d.m_strAnnounce1A.empty());
            EXPECT_EQ(d.m_strBelote3, "2 Belotes");
        } else {
            EXPECT_FALSE(d.m_strAnnounce1A.empty() && c.announce[1][0] > 0);
        }
    }
}

TEST_F(Belote3Scoring, AWatcherOnlyWaitsForTheHostsScores) {
    game.m_LocalGame = false;
    game.m_Online = true;
    game.m_Watching = true;
    game.m_Phase = 7;
    Deal(3, 1, 70, 50, 42);
    game.ScoreDeal();
    EXPECT_EQ(game.m_Phase, 6);
    EXPECT_EQ(game.m_DlgRezultat.m_nResult1, 99);
}

} // namespace
