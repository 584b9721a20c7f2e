#pragma once
// The end of a game of cards, common to the games that keep a match sheet: the boxes it opens
// answered by script, the turn clock under them, and a "No" to a new game from inside the game's
// own step in the view.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "app/OK.h"
#include "dialogs/DlgORezultat.h"
#include "dialogs/IzborNaIgra.h"
#include "platform/Profile.h"
#include "platform/testkit/TestKit.h"
#include "res/Resources.h"
#include "tests/view/FrameFixture.h"
#include "view/PlenvoView.h"

// The match sheet closes, the text of each of `messages` boxes goes to `boxes`, and the question
// of a new game is answered Yes or No.
inline void AnswerGameEndBoxes(std::vector<std::string>& boxes, bool newGame, int messages = 1) {
    testkit::Script().Press(CDlgORezultat::IDD, IDOK);
    for (int i = 0; i < messages; ++i)
        testkit::Script().Do(res::IDD_OK, [&boxes](CDialog& d) {
            boxes.push_back(static_cast<COK&>(d).m_Text);
            d.ClickControl(IDOK);
        });
    testkit::Script().Press(res::IDD_YESNO, newGame ? IDOK : IDCANCEL);
}

// A game of two sides: the sheet holds `prior`, then the deal just scored gives g1 and g2 (the
// second side took no trick when `capot`); seat 1 dealt it.
template <class Game>
void ScoreTwoSides(Game& game, const std::vector<std::array<int, 2>>& prior, int g1, int g2, bool capot) {
    game.m_DlgResult.ClearScores();
    for (const auto& d : prior) game.m_DlgResult.AddDeal(d[0], d[1]);
    game.m_DlgRezultat.m_nResult1 = g1;
    game.m_DlgRezultat.m_nResult2 = g2;
    game.m_NoTrick1 = false;
    game.m_NoTrick2 = capot;
    game.m_FirstPlayer = 1;
}

inline bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// One end of a deal of a two-sided game, from a fresh count of wins and an empty statistics entry.
struct TwoSidesEnd {
    const char* what;
    std::vector<std::array<int, 2>> prior;
    int g1, g2;
    bool capot;
    std::vector<std::string> boxes;
    int won, lost;
    const char* entryEnd; // of the statistics, "" none written
};

// Each case ends its deal through `finish` (which answers Yes to a new game and fills `boxes`):
// the boxes, the wins and losses and the statistics entry under `statsKey` are as the case says; a
// game that is over asks once for a new one and starts it on an empty sheet, and a local game deals
// again in every case. `more` checks what one game adds.
template <class Game>
void ExpectTwoSidesEnds(Game& game, const char* statsKey, const std::vector<TwoSidesEnd>& cases,
                        std::vector<std::string>& boxes, const std::function<void(const TwoSidesEnd&)>& finish,
                        const std::function<void(bool over)>& more = {}) {
    for (const TwoSidesEnd& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.clear();
        game.m_DlgResult.m_nWon = game.m_DlgResult.m_nLost = 0;
        platform::WriteProfileString("Options", statsKey, "");
        testkit::Script().Clear();
        finish(c);
        EXPECT_EQ(boxes, c.boxes);
        EXPECT_EQ(game.m_DlgResult.m_nWon, c.won);
        EXPECT_EQ(game.m_DlgResult.m_nLost, c.lost);
        const std::string stats = platform::GetProfileString("Options", statsKey, "");
        const std::string end = c.entryEnd;
        EXPECT_TRUE(EndsWith(stats, end)) << stats;
        const bool over = !end.empty();
        EXPECT_EQ(std::count(testkit::Script().opened.begin(), testkit::Script().opened.end(), res::IDD_YESNO),
                  over ? 1 : 0);
        if (over) { // Yes: a new game with an empty sheet
            EXPECT_EQ(game.m_DlgResult.m_nTotal1, 0);
            EXPECT_EQ(game.m_DlgResult.FirstFreeSlot(), 0);
        }
        if (more) more(over);
        EXPECT_EQ(game.m_FirstPlayer, 2); // a local game deals again in every case
    }
}

// A frame with the view, for a game's steps in the real view.
class GameInView : public FrameFixture {
protected:
    void WriteTranslations() override { Translation("english", "\"x\": \"y\""); }
};

// Online at the host's table, the clock (at 10) stands while only computers play and runs while a
// person waits for the seat `waitingSeat`.
template <class Game>
void ExpectTheHostsClockRunsOnlyForAWaitingPerson(Game& game, int waitingSeat) {
    game.m_LocalGame = false;
    game.m_Online = true;
    game.m_TableCreator = true;
    game.m_TurnCountdown = 10;
    game.TurnClockTick(); // the host with its own computer players
    EXPECT_EQ(game.m_TurnCountdown, 10);
    game.m_SeatWaiting[waitingSeat] = true;
    game.TurnClockTick();
    EXPECT_EQ(game.m_TurnCountdown, 9);
}

// At another player's table the clock runs down to nothing and no further; a watcher's stands.
template <class Game>
void ExpectAPlayersClockStopsAtNothingAndAWatchersStands(Game& game) {
    game.m_TableCreator = false;
    game.m_TurnCountdown = 1;
    game.TurnClockTick();
    game.TurnClockTick();
    EXPECT_EQ(game.m_TurnCountdown, 0);
    game.m_Watching = true;
    game.m_TurnCountdown = 4;
    game.TurnClockTick();
    EXPECT_EQ(game.m_TurnCountdown, 4);
}

// A box's step that runs the turn clock out while the box is up.
template <class Game>
std::function<void(CDialog&)> TurnClockRunsOut(Game& game) {
    return [&game](CDialog&) {
        game.m_TurnCountdown = 1;
        game.TurnClockTick();
    };
}

// The deal is scored: its result box `resultBox`, then the match sheet, each up until the turn
// clock runs out.
template <class Game>
void ScoreUnderTheTurnClock(Game& game, int resultBox) {
    testkit::Script().Do(resultBox, TurnClockRunsOut(game));
    game.ScoreDeal();
    game.m_ResultListOpen = true;
    testkit::Script().Do(CDlgORezultat::IDD, TurnClockRunsOut(game));
    game.m_DlgResult.DoModal();
}

// The view's game `id`, a local game set up.
template <class Game>
Game* LocalGameInView(CPlenvoView* view, const std::string& id) {
    if (!view->SetGame(id, std::make_unique<Game>())) return nullptr;
    auto* game = view->GameAs<Game>();
    if (!game) return nullptr;
    game->SetView(view);
    game->m_LocalGame = true;
    game->SetupGame();
    return game;
}

// The gathering step ends the game: the `answered` boxes are closed with OK and the new game is
// refused. While the step is on the stack the game is retired but alive; it is still whole after
// (`expectWhole` checks it) and goes at the next flow tick.
inline void ExpectNoRetiresTheGameUntilTheNextSafeTick(CPlenvoView* view, std::initializer_list<int> answered,
                                                       const std::function<void()>& expectWhole) {
    bool selectionOpened = false;
    for (const int idd : answered) testkit::Script().Press(idd, IDOK);
    testkit::Script().Press(res::IDD_YESNO, IDCANCEL);
    testkit::Script().Do(CIzborNaIgra::IDD, [&](CDialog& d) {
        // The game is no longer current but still alive while its step is on the stack.
        selectionOpened = view->CurrentGame() == nullptr && view->RetiredCount() == 1;
        d.PressEscape();
    });
    view->OnTimer(CPlenvoView::kGatherTimer);

    EXPECT_TRUE(selectionOpened);
    EXPECT_TRUE(view->GameId.empty());
    ASSERT_EQ(view->RetiredCount(), 1u);
    expectWhole();
    view->OnTimer(CPlenvoView::kFlowTimer);
    EXPECT_EQ(view->RetiredCount(), 0u);
}

// The flow steps of a local Belote game set the view's timers from the speeds in the profile as
// they are at each step: bidding after the first cards, play after the rest, gathering once the
// trick on `table` (led by `led`, seat 1 still holding `held`) is settled, and the next lead.
template <class Game>
void ExpectStepsReadTheSpeeds(CPlenvoView* view, Game& game, const decltype(Game::m_TableCard)& table, int led,
                              int held) {
    const auto period = [&](unsigned timer) { return testkit::Clock().TimerPeriod(view, timer); };
    platform::WriteProfileInt("Options", "Speed[2]", 20);
    platform::WriteProfileInt("Options", "Speed[3]", 30);
    platform::WriteProfileInt("Options", "Speed[4]", 40);
    game.m_Phase = 1; // the first cards have landed
    game.GameFlowStep();
    EXPECT_EQ(period(CPlenvoView::kBiddingTimer), 2000u);
    game.m_Phase = 4; // the rest have landed
    game.GameFlowStep();
    EXPECT_EQ(period(CPlenvoView::kPlayTimer), 3000u);
    game.m_Contract = 3;
    game.m_LedCard = led;
    game.m_TableCard = table;
    game.m_Hand[1] = held;
    game.GameFlowStep(); // the trick is settled
    EXPECT_EQ(period(CPlenvoView::kGatherTimer), 4000u);
    platform::WriteProfileInt("Options", "Speed[3]", 12);
    game.GatherStep(); // a local game gives the next lead one release interval
    EXPECT_EQ(period(CPlenvoView::kPlayTimer), 1200u);
}
