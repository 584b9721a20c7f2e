// The Schnapsen flow in the real view: the end of a game asks for a new one; no only retires the
// game (it stays whole until the next safe tick), yes starts again at nil; a trick's gathering lets
// the winner draw first and ends a deal on points; a forced card plays itself only when asked to.
#include <gtest/gtest.h>

#include <memory>

#include "app/Random.h"
#include "dialogs/DlgRezultatSantase.h"
#include "dialogs/IzborNaIgra.h"
#include "games/santase/Santase.h"
#include "platform/testkit/TestKit.h"
#include "res/Resources.h"
#include "tests/games/GameEndFixture.h"
#include "tests/view/FrameFixture.h"
#include "view/PlenvoView.h"

namespace {

class SantaseInView : public GameInView {
protected:
    CSantase* Start() {
        rnd::Seed(5);
        EXPECT_TRUE(view->SetGame("Santase", std::make_unique<CSantase>()));
        auto* game = view->GameAs<CSantase>();
        game->SetView(view);
        game->m_SoundOn = 0;
        game->StartLocalGame();
        return game;
    }
    // The last trick of a deal that ends the game (10 : 3 before it) has just been decided.
    static void GameEndsAtTheNextGathering(CSantase& g) {
        g.m_Phase = 3;
        g.m_HandSize = 0;
        g.m_TricksPlayed = 12;
        g.m_TrickWinner = 1;
        g.m_TableCard = {0, 26, 21};
        g.m_NoTrick[1] = g.m_NoTrick[2] = false;
        g.m_DlgRezultat.m_nDealPoints1 = 80;
        g.m_DlgRezultat.m_nDealPoints2 = 51;
        g.m_DlgRezultat.m_nGamePoints1 = 10;
        g.m_DlgRezultat.m_nGamePoints2 = 3;
    }
};

TEST_F(SantaseInView, NoToANewGameRetiresTheGameUntilTheNextSafeTick) {
    CSantase* game = Start();
    GameEndsAtTheNextGathering(*game);
    ExpectNoRetiresTheGameUntilTheNextSafeTick(view, {CDlgRezultatSantase::IDD, res::IDD_OK}, [&] {
        EXPECT_EQ(game->m_DlgRezultat.m_nGamePoints1, 11);
        EXPECT_EQ(game->m_DlgRezultat.m_nDealPoints1, 0);
    });
}

TEST_F(SantaseInView, YesToANewGameStartsAtNilAndDeals) {
    CSantase* game = Start();
    const int dealer = game->m_Dealer;
    GameEndsAtTheNextGathering(*game);
    testkit::Script().Press(CDlgRezultatSantase::IDD, IDOK);
    testkit::Script().Press(res::IDD_OK, IDOK);
    testkit::Script().Press(res::IDD_YESNO, IDOK);
    view->OnTimer(CPlenvoView::kGatherTimer);
    ASSERT_EQ(view->CurrentGame(), game);
    EXPECT_EQ(game->m_DlgRezultat.m_nGamePoints1, 0);
    EXPECT_EQ(game->m_DlgRezultat.m_nGamePoints2, 0);
    EXPECT_EQ(game->m_Phase, 0);
    EXPECT_TRUE(game->m_Dealing);
    EXPECT_FALSE(game->m_DealOver);
    EXPECT_EQ(game->m_Dealer, 3 - dealer) << "the first hand changes with every deal";
    EXPECT_EQ(game->m_ItemPos[24], santase::kTrumpHome);
    EXPECT_EQ(game->m_Hand[24] / 10, game->m_Contract);
}

TEST_F(SantaseInView, TheWinnerDrawsFirstAndTheSecondDrawFollows) {
    CSantase* g = Start();
    g->m_AnimationStep = 1000;
    for (int k = 0; k < 200 && g->m_Phase < 2; ++k) g->GameFlowStep();
    ASSERT_EQ(g->m_Phase, 2);
    // Seat 2 leads, seat 1 answers: whoever takes it draws slot 13 first.
    g->m_SeatOnTurn = g->m_TrickLeader = 2;
    const int top = g->m_Hand[13], next = g->m_Hand[14];
    g->PutCardOnTable(2, 7);
    g->PutCardOnTable(1, 1);
    for (int k = 0; k < 20 && g->m_TrickWinner == 0; ++k) g->GameFlowStep();
    ASSERT_NE(g->m_TrickWinner, 0);
    const int winner = g->m_TrickWinner;
    g->GatherStep();
    EXPECT_EQ(g->m_SeatOnTurn, winner);
    for (int k = 0; k < 20 && (g->m_DrawState != 0 || g->m_Moving); ++k) g->GameFlowStep();
    const auto has = [&](int seat, int card) { return g->HasCard(card, seat); };
    EXPECT_TRUE(has(winner, top));
    EXPECT_TRUE(has(3 - winner, next));
    EXPECT_EQ(g->m_Hand[22], 0);
    EXPECT_NE(g->m_Hand[21], 0);
    EXPECT_NE(g->m_Hand[6], 0) << "both hands full again";
    EXPECT_NE(g->m_Hand[12], 0);
}

TEST_F(SantaseInView, AForcedCardPlaysItselfOnlyWithAutomaticRelease) {
    CSantase* g = Start();
    g->m_Phase = 3;
    g->m_Contract = 1;
    g->m_HandSize = 3;
    g->m_Hand = {};
    g->m_Hand[1] = 21, g->m_Hand[2] = 33, g->m_Hand[3] = 102;
    g->m_Hand[7] = 22, g->m_Hand[8] = 31, g->m_Hand[9] = 41;
    g->m_TrickLeader = 2;
    g->m_SeatOnTurn = 1;
    g->m_LedCard = 22;
    g->m_TableCard = {0, 0, 22};
    g->m_AutoRelease = false;
    g->PlayStep();
    EXPECT_EQ(g->m_TableCard[1], 0);
    g->m_AutoRelease = true;
    g->PlayStep();
    EXPECT_EQ(g->m_TableCard[1], 21) << "the one card of the led suit";
}

} // namespace
