// The first drag of a turn, made with the mouse through the real view at the first moment the turn
// allows it (the timer step that hands the turn over, and the roll of the dice), is taken: a
// backgammon checker carried to a legal point and a domino tile carried to the line.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "app/Random.h"
#include "dialogs/IgraDominoDlg.h"
#include "dialogs/IgraTabla.h"
#include "dialogs/IzborNaIgra.h"
#include "dialogs/StartDialog.h"
#include "games/domino/Domino.h"
#include "games/tabla/Tabla.h"
#include "platform/App.h"
#include "platform/testkit/TestKit.h"
#include "tests/view/FrameFixture.h"

namespace {

using M = testkit::Mouse;

class FirstDrag : public TableFrameFixture {
protected:
    void SetUp() override {
        SetUpTable({"files/backgammon", "files/dominoes"});
    }
    // The view's timers, one step of `ms` at a time, until `ready` holds: the first moment it does.
    template <class Ready> bool RunUntil(CGameEntry& g, int ms, Ready ready) {
        view->UpdateTimers();
        for (int i = 0; i < 20000 && view->CurrentGame() == &g; ++i) {
            if (ready()) return true;
            testkit::Clock().Advance(ms);
            view->UpdateTimers();
        }
        return false;
    }
    // A drag as the window system gives it: press, two moves with the button down, release.
    void Drag(CPoint from, CPoint to) {
        testkit::SendMouse(*view, M::LeftDown, from);
        testkit::SendMouse(*view, M::Move, CPoint((from.x + to.x) / 2, (from.y + to.y) / 2), MK_LBUTTON);
        testkit::SendMouse(*view, M::Move, to, MK_LBUTTON);
        testkit::SendMouse(*view, M::LeftUp, to);
    }
};

TEST_F(FirstDrag, ABackgammonCheckerIsTakenRightAfterTheDieIsClicked) {
    for (int variant = 0; variant <= 2; ++variant) {
        SCOPED_TRACE(variant);
        rnd::Seed(70 + static_cast<unsigned>(variant));
        testkit::Script().Press(CIzborNaIgra::IDD, 1083);
        testkit::Script().Do(CIgraTabla::IDD, [variant](CDialog& d) {
            d.ClickControl(CIgraTabla::IDC_CLASSIC + variant);
            d.ClickControl(startdlg::IDC_LOCAL_GAME);
        });
        view->OnSelectGame();
        auto* t = view->GameAs<CTabla>();
        ASSERT_NE(t, nullptr);
        t->m_SoundOn = 0;
        int dragged = 0;
        for (int turn = 0; turn < 6 && !HasFatalFailure(); ++turn) {
            // The step that gives seat 1 the turn (the computer may have played before it).
            ASSERT_TRUE(RunUntil(*t, 20, [&] { return t->m_SeatOnTurn == 1 && !t->m_DiceRolled; }));
            testkit::SendMouse(*view, M::LeftDown, t->m_DiceCentres[0]);
            testkit::SendMouse(*view, M::LeftUp, t->m_DiceCentres[0]);
            ASSERT_TRUE(t->m_DiceRolled);
            // At once the first checker that has a point to go to.
            for (int c = 0; c < tabla::kCheckers && t->m_SeatOnTurn == 1 && t->m_DiceRolled; ++c) {
                if (!t->CanMoveChecker(c)) continue;
                const CPoint from = t->m_CheckerDrawPos[static_cast<std::size_t>(c)];
                testkit::SendMouse(*view, M::LeftDown, from);
                const int picked = t->m_SelectedChecker;
                ASSERT_GE(picked, 0);
                int target = -1;
                for (int k = 0; k < t->m_nTargetsDistinctCount && target < 0; ++k)
                    if (t->m_TargetsDistinct[static_cast<std::size_t>(k)] >= 0 &&
                        t->m_TargetsDistinct[static_cast<std::size_t>(k)] < 24)
                        target = t->m_TargetsDistinct[static_cast<std::size_t>(k)];
                testkit::SendMouse(*view, M::LeftUp, from);
                if (target < 0) continue;
                const std::array<int, 4> moves = t->m_Moves;
                const CRect& r = t->m_PointRects[static_cast<std::size_t>(target)];
                Drag(from, CPoint(r.left + 19, r.top + 100));
                EXPECT_EQ(t->GetCheckerPoint(picked), target) << "turn " << turn;
                EXPECT_NE(t->m_Moves, moves) << "turn " << turn;
                ++dragged;
                break;
            }
            // The rest of the roll goes by the computer's rules for seat 1, as a double click would.
            for (int guard = 0; guard < 8 && t->m_SeatOnTurn == 1 && t->m_DiceRolled; ++guard) {
                bool moved = false;
                for (int c = 0; c < tabla::kCheckers && !moved; ++c)
                    if (t->CanMoveChecker(c)) {
                        const std::array<int, 4> before = t->m_Moves;
                        t->OnLButtonDblClk(t->m_CheckerDrawPos[static_cast<std::size_t>(c)]);
                        moved = t->m_Moves != before || t->m_SeatOnTurn != 1;
                    }
                if (!moved) break;
            }
            if (t->m_SeatOnTurn == 1 && t->m_DiceRolled) break; // a roll this test does not finish
        }
        EXPECT_GE(dragged, 2);
    }
}

TEST_F(FirstDrag, ADominoTileIsTakenTheMomentTheTurnComes) {
    for (const int radio : {0, 2}) {
        SCOPED_TRACE(radio);
        rnd::Seed(21 + static_cast<unsigned>(radio));
        testkit::Script().Press(CIzborNaIgra::IDD, 1197);
        testkit::Script().Do(CIgraDominoDlg::IDD, [radio](CDialog& d) {
            d.ClickControl(CIgraDominoDlg::IDC_PLAYERS2 + radio);
            d.ClickControl(CIgraDominoDlg::IDC_TILES6);
            d.ClickControl(startdlg::IDC_LOCAL_GAME);
        });
        view->OnSelectGame();
        auto* d = view->GameAs<CDomino>();
        ASSERT_NE(d, nullptr);
        d->m_SoundOn = 0;
        const auto fitting = [d] {
            for (int i = 0; i < d->m_nHandCount[0]; ++i)
                if (d->CanPlayTileAt(0, i, domino::kLeftEnd) || d->CanPlayTileAt(0, i, domino::kRightEnd))
                    return i;
            return -1;
        };
        for (int lay = 0; lay < 5 && !HasFatalFailure(); ++lay) {
            if (!RunUntil(*d, 100,
                          [&] { return d->m_SeatOnTurn == 0 && !d->IsRoundOver() && fitting() >= 0; }))
                break;
            const int tile = fitting();
            const int line = d->m_nLineCount, hand = d->m_nHandCount[0];
            const CPoint home = d->m_HomePos[0][static_cast<std::size_t>(tile)];
            Drag(CPoint(home.x + 20, home.y + 10), CPoint(d->m_LinePos[0].x - 30, d->m_LinePos[0].y + 10));
            EXPECT_EQ(d->m_nLineCount, line + 1) << "lay " << lay;
            EXPECT_EQ(d->m_nHandCount[0], hand - 1) << "lay " << lay;
        }
    }
}

} // namespace
