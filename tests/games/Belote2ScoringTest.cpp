// The score of a two-player deal: game points by contract, doubling, outcome and capot, rounding by
// tenths, the points that a drawn deal carries, Belotes and announcements, and the result dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/DlgRezultatB2P.h"
#include "games/belote/Belot2Players.h"
#include "platform/testkit/TestKit.h"
#include "res/Resources.h"

namespace {

class Belote2Scoring : public ::testing::Test {
protected:
    void SetUp() override {
        res::RegisterAll();
        game.m_LocalGame = true;
        game.m_PlayerCount = 2;
        game.m_Name[1] = "Ann";
        game.m_Name[2] = "Bob";
    }
    // The deal as the play leaves it: card points per seat, the last trick's bonus included.
    void Deal(int contract, int declarer, int p1, int p2) {
        game.m_Contract = contract;
        for (auto& bids : game.m_BidMade) bids.fill(false);
        game.m_BidMade[declarer][contract] = true;
        game.m_DlgRezultat.m_nPoints1 = p1;
        game.m_DlgRezultat.m_nPoints2 = p2;
        game.m_NoTrick1 = p1 == 0;
        game.m_NoTrick2 = p2 == 0;
    }
    CBelot2Players game;
};

TEST_F(Belote2Scoring, GamePointsByContractDoublingOutcomeAndCapot) {
    struct Case {
        const char* what;
        int contract, declarer, doubledBy, redoubledBy, p1, p2, carried;
        int g1, g2, carriedAfter;
        const char* remarks;
    } cases[] = {
        // Hearts, not doubled: each seat its own tenths, a remainder of 5 rounding up.
        {"suit made", 3, 1, 0, 0, 90, 72, 0, 9, 7, 0, ""},
        {"85 gives 9, 77 gives 8", 3, 1, 0, 0, 85, 77, 0, 9, 8, 0, ""},
        {"84 gives 8, 78 gives 8", 3, 1, 0, 0, 84, 78, 0, 8, 8, 0, ""},
        {"declarer inside", 3, 1, 0, 0, 75, 87, 0, 0, 16, 0, " - Inside"},
        {"declarer 2 inside", 3, 2, 0, 0, 95, 67, 0, 16, 0, 0, " - Inside"},
        {"drawn: the defender's share is carried", 3, 2, 0, 0, 81, 81, 0, 8, 0, 8, " , 8 Drawn game"},
        {"drawn again adds up", 3, 1, 0, 0, 81, 81, 8, 0, 8, 16, " , 16 Drawn game"},
        {"the next winner takes the carried points", 3, 1, 0, 0, 90, 72, 8, 17, 7, 0, "+ 8 Drawn game"},
        {"the carried points go to the defender of an inside deal", 3, 1, 0, 0, 75, 87, 5, 0, 21, 0,
         "+ 5 Drawn game - Inside"},
        {"capot by the declarer", 3, 1, 0, 0, 162, 0, 0, 25, 0, 0, "Capot"},
        {"capot by the defender", 3, 1, 0, 0, 0, 162, 0, 0, 25, 0, "Capot - Inside"},
        // Doubled and redoubled: the larger total takes all, whoever declared.
        {"doubled, the doubler wins", 3, 1, 2, 0, 62, 100, 0, 0, 32, 0, ""},
        {"doubled, the declarer wins", 3, 1, 2, 0, 100, 62, 0, 32, 0, 0, ""},
        {"doubled with carried points", 3, 1, 2, 0, 100, 62, 7, 39, 0, 0, "+ 7 Drawn game"},
        {"doubled capot is not multiplied", 3, 1, 2, 0, 162, 0, 4, 29, 0, 0, "Capot+ 4 Drawn game"},
        {"redoubled", 3, 2, 1, 2, 100, 62, 0, 64, 0, 0, ""},
        {"doubled and drawn, doubled by seat 2", 3, 1, 2, 0, 81, 81, 0, 16, 0, 16, " , 16 Drawn game"},
        {"redoubled and drawn, redoubled by seat 1", 3, 2, 2, 1, 81, 81, 0, 0, 32, 32, " , 32 Drawn game"},
        // No trumps.
        {"no trumps made by seat 2", 5, 2, 0, 0, 110, 150, 0, 11, 15, 0, ""},
        {"no trumps inside", 5, 2, 0, 0, 140, 120, 0, 26, 0, 0, " - Inside"},
        {"no trumps drawn", 5, 2, 0, 0, 130, 130, 0, 13, 0, 13, " , 13 Drawn game"},
        {"no trumps doubled", 5, 1, 2, 0, 150, 110, 0, 52, 0, 0, ""},
        {"no trumps doubled and drawn", 5, 2, 1, 0, 130, 130, 0, 0, 26, 26, " , 26 Drawn game"},
        {"no trumps redoubled and drawn", 5, 1, 1, 2, 130, 130, 0, 52, 0, 52, " , 52 Drawn game"},
        // All trumps.
        {"all trumps made", 6, 1, 0, 0, 150, 108, 0, 15, 11, 0, ""},
        {"all trumps redoubled", 6, 1, 2, 1, 108, 150, 0, 0, 104, 0, ""},
        {"all trumps doubled and drawn", 6, 1, 2, 0, 129, 129, 0, 26, 0, 26, " , 26 Drawn game"},
        {"all trumps redoubled and drawn", 6, 1, 1, 2, 129, 129, 0, 52, 0, 52, " , 52 Drawn game"},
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
        EXPECT_EQ(game.m_CarriedPoints, c.carriedAfter);
        EXPECT_EQ(game.m_DlgRezultat.m_strRemarks, c.remarks);
    }
}

TEST_F(Belote2Scoring, BelotesAndAnnouncements) {
    struct Case {
        const char* what;
        int contract;
        int a1, a2, b1, b2; // announcement codes of seat 1 and seat 2
        int added1, added2;
        bool counts[2][2];  // the dialog's counted flags of seats 1 and 2
    } cases[] = {
        {"four kings lose to four nines, whose run counts too", 3, 32, 0, 35, 3, 0, 170,
         {{false, true}, {true, true}}},
        {"equal best runs cancel", 3, 14, 0, 14, 0, 0, 0, {{false, true}, {false, true}}},
        {"the better run takes every run of its seat", 3, 15, 2, 14, 0, 70, 0, {{true, true}, {false, true}}},
        {"the kinds are compared apart", 3, 36, 3, 21, 0, 200, 100, {{true, false}, {true, true}}},
        {"a lone announcement counts", 6, 0, 0, 0, 4, 0, 20, {{true, true}, {true, true}}},
        {"no trumps counts none", 5, 34, 0, 0, 12, 0, 0, {{true, true}, {true, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Deal(c.contract, 1, 100, 62);
        game.m_Announce[1] = {c.a1, c.a2};
        game.m_Announce[2] = {c.b1, c.b2};
        game.m_Belote[1][0] = 0;
        game.m_Belote[2][0] = 0;
        game.ComputeDealScore();
        EXPECT_EQ(game.m_DlgRezultat.m_nPoints1, 100 + c.added1);
        EXPECT_EQ(game.m_DlgRezultat.m_nPoints2, 62 + c.added2);
        for (int s = 1; s <= 2; ++s)
            for (int j = 0; j < 2; ++j)
                EXPECT_EQ(game.m_DlgRezultat.m_bAnnounceCounts[s][j], c.counts[s - 1][j]) << s << "," << j;
        EXPECT_EQ(game.m_DlgRezultat.m_strAnnounce1A.empty(), c.contract == 5 || c.a1 == 0);
        EXPECT_EQ(game.m_DlgRezultat.m_strAnnounce2B.empty(), c.contract == 5 || c.b2 == 0);
    }

    Deal(6, 1, 100, 62);
    game.m_Announce[1] = {0, 0};
    game.m_Announce[2] = {0, 0};
    game.m_Belote[1][0] = 2;
    game.m_Belote[2][0] = 1;
    game.ComputeDealScore();
    EXPECT_EQ(game.m_DlgRezultat.m_nPoints1, 140);
    EXPECT_EQ(game.m_DlgRezultat.m_nPoints2, 82);
    EXPECT_EQ(game.m_DlgRezultat.m_strBelote1, "2 Belotes");
    EXPECT_EQ(game.m_DlgRezultat.m_strBelote2, "1 Belote");
}

TEST_F(Belote2Scoring, TheDialogShowsTheDealAndAWatcherOnlyMovesOn) {
    Deal(3, 1, 90, 72);
    game.m_NoTrick1 = game.m_NoTrick2 = false;
    for (int t = 1; t <= 8; ++t) game.m_TrickWinnerOf[t] = t % 2 + 1;
    for (int c = 1; c <= 16; ++c) game.m_PlayedCards[c] = 10 + c;
    game.m_TurnLimit = 30;
    std::vector<int> shown;
    game.m_RunDialog = [&](CDialog& d) {
        shown.push_back(d.TemplateId());
        EXPECT_TRUE(game.m_DealResultOpen);
        game.m_TurnCountdown = 3;
        return IDOK;
    };
    game.ScoreDeal();
    EXPECT_EQ(shown, std::vector<int>{CDlgRezultatB2P::IDD});
    EXPECT_FALSE(game.m_DealResultOpen);
    EXPECT_EQ(game.m_TurnCountdown, 30);
    EXPECT_EQ(game.m_DlgRezultat.m_strName2, "Bob");
    EXPECT_EQ(game.m_DlgRezultat.m_nTrickWinner[8], 1);
    EXPECT_EQ(game.m_DlgRezultat.m_nTrickCards[16], 26);
    EXPECT_EQ(game.m_DlgRezultat.m_nResult1, 9);

    shown.clear();
    game.m_Watching = true;
    game.m_CarriedPoints = 8;
    Deal(3, 1, 81, 81);
    game.ScoreDeal();
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(game.m_Phase, 6);
    EXPECT_EQ(game.m_CarriedPoints, 8);
}

} // namespace
