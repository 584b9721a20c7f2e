// The view reaches the current game only through the entry points each game has, in the form each
// game takes them; replaced games live until the next flow tick; keys and timers follow the settings.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Profile.h"
#include "platform/Types.h"
#include "platform/testkit/TestKit.h"
#include "view/GameEntry.h"
#include "view/GameRegistry.h"
#include "view/PlenvoView.h"
#include "support/FakeLink.h"

namespace {

// A game that writes down every call it receives, with the argument form.
class RecordingGame : public CGameEntry {
public:
    explicit RecordingGame(std::vector<std::string>& log, CPlenvoView* expectView = nullptr)
        : m_log(log), m_view(expectView) {}
    ~RecordingGame() override { m_log.push_back("~"); }

    std::function<void()> onCall; // runs inside every recorded call

    void SetView(CGameHost* v) override { Rec("SetView", v); }
    void StartLocalGame() override { Rec("StartLocalGame()"); }
    void StartLocalGame(int n) override { Rec("StartLocalGame(n" + std::to_string(n) + ")"); }
    void StartOnline(bool host) override {
        Rec(std::string("StartOnline(") + (host ? "host" : "guest") + ")");
    }
    void StartOnline(bool host, int seats) override {
        Rec(std::string("StartOnline(") + (host ? "host" : "guest") + ",s" + std::to_string(seats) + ")");
    }
    void Draw(CDC* dc) override { Rec(dc ? "Draw(dc)" : "Draw(null)"); }
    void OnLButtonDown(CPoint p) override { Rec("OnLButtonDown" + P(p)); }
    void OnLButtonDown(CGameHost* v, CPoint p) override { Rec("OnLButtonDown" + VP(v, p)); }
    void OnRButtonDown(CPoint p) override { Rec("OnRButtonDown" + P(p)); }
    void OnRButtonDown(CGameHost* v, CPoint p) override { Rec("OnRButtonDown" + VP(v, p)); }
    void OnLButtonUp(CPoint p) override { Rec("OnLButtonUp" + P(p)); }
    void OnLButtonUp(CGameHost* v, CPoint p) override { Rec("OnLButtonUp" + VP(v, p)); }
    void OnMouseMove(CPoint p) override { Rec("OnMouseMove" + P(p)); }
    void OnMouseMove(CGameHost* v, CPoint p) override { Rec("OnMouseMove" + VP(v, p)); }
    void OnLButtonDblClk(CPoint p) override { Rec("OnLButtonDblClk" + P(p)); }
    void OnRButtonDblClk(CPoint p) override { Rec("OnRButtonDblClk" + P(p)); }
    void GameFlowStep() override { Rec("GameFlowStep()"); }
    void GameFlowStep(CGameHost* v) override {
        Rec(v == m_view ? "GameFlowStep(view)" : "GameFlowStep(wrong view)");
    }
    void BiddingStep() override { Rec("BiddingStep()"); }
    void PlayStep() override { Rec("PlayStep()"); }
    void GatherStep() override { Rec("GatherStep()"); }
    void TurnClockTick() override { Rec("TurnClockTick()"); }
    bool OnGameMessage(std::string letter) override {
        Rec("OnGameMessage(" + letter + ")");
        return letter != "incomplete";
    }
    bool KnowsGameMessage(const std::string&) const override { return true; }
    void LoadCardImages() override { Rec("LoadCardImages()"); }
    CPoint HandSlotTopLeft(int slot) const override { return CPoint(100 * slot, 400); }
    bool DiceThrown() const override { return m_diceThrown; }
    void RollDice(int v) override { Rec("RollDice(" + std::to_string(v) + ")"); }
    void SetDiceDisplay(int s) override { Rec("SetDiceDisplay(" + std::to_string(s) + ")"); }
    void InvalidateDie(int d) override { Rec("InvalidateDie(" + std::to_string(d) + ")"); }

    bool m_diceThrown = false;

private:
    void Rec(const std::string& s, CGameHost* v = nullptr) {
        m_log.push_back(s);
        if (onCall) onCall();
    }
    static std::string P(CPoint p) { return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")"; }
    std::string VP(CGameHost* v, CPoint p) const {
        return std::string("(") + (v == m_view ? "view" : "wrong view") + "," + std::to_string(p.x) + "," +
               std::to_string(p.y) + ")";
    }
    std::vector<std::string>& m_log;
    CPlenvoView* m_view;
};

// The entry-point contract as the game tables state it: "yes" the plain form, "v" the view before
// the point, "view" the view alone, "n" the player choice, "host" and "host,seats" the online start.
// Columns: Draw LButtonDown RButtonDown LButtonUp MouseMove LButtonDblClk RButtonDblClk GameFlowStep
// BiddingStep PlayStep GatherStep TurnClockTick OnGameMessage LoadCardImages StartLocalGame StartOnline
const std::map<std::string, std::string> kContract = {
    {"Belot2", "yes yes yes - - - - yes yes yes yes yes yes yes yes host"},
    {"Belot3", "yes yes yes - - - - yes yes yes yes yes yes yes yes host"},
    {"Belot4", "yes yes yes - - - - yes yes yes yes yes yes yes yes host"},
    {"Santase", "yes yes yes - yes - - yes - yes yes yes yes yes yes host"},
    {"Blato", "yes yes yes yes yes - - yes yes yes yes yes yes yes yes host"},
    {"Tabla", "yes v v v v yes yes view - yes - yes yes - yes host"},
    {"Bridge", "yes yes v - - - - yes yes yes yes yes yes yes yes host"},
    {"Poker", "yes yes yes v yes - - yes yes yes yes yes yes yes n host,seats"},
    {"PokerOmaha", "yes yes yes v yes - - yes yes yes yes yes yes yes n host,seats"},
    {"DrawPoker", "yes yes yes v yes - - yes yes yes yes yes yes yes n host,seats"},
    {"Domino2", "yes v v v v - - - - yes - yes yes - yes host"},
    {"Domino3", "yes v v v v - - - - yes - yes yes - yes -"},
    {"Domino4", "yes v v v v - - - - yes - yes yes - yes host"},
    {"OKEY", "yes v v v v yes - yes yes yes yes yes yes - yes host"},
    {"NSSC", "yes v v v v yes - yes yes yes yes yes yes - yes host"},
    {"Chess", "yes v v v v - - yes - yes - yes yes - yes -"},
    {"Monopoly", "yes v v v v yes - yes yes yes - yes yes - yes host"},
    {"Svara", "yes yes v v yes - - yes yes yes yes yes yes yes n host,seats"},
    {"BJ", "yes yes yes v yes - - yes yes yes yes yes yes yes n -"},
};

std::vector<std::string> Cells(const std::string& row) {
    std::istringstream in(row);
    std::vector<std::string> out;
    for (std::string c; in >> c;)
        out.push_back(c);
    return out;
}

// What the recording game must have written for one contract cell, and how the view is driven.
struct Handler {
    const char* name;
    std::function<void(CPlenvoView&)> drive;
    // Expected record for the plain form / the view form; empty: that form is not in the contract.
    std::string plain, withView, other;
};

class ViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        view = std::make_unique<CPlenvoView>();
        ASSERT_TRUE(view->CreateChild(nullptr, CRect(0, 0, 1000, 700), 1));
        ASSERT_EQ(view->OnCreate(), 0);
        // The first flow tick opens the game selection; these tests start past it.
        view->m_FirstTickDone = true;
    }
    void TearDown() override {
        if (view) view->DestroyWindow();
        view.reset();
    }
    RecordingGame* Start(const std::string& id) {
        auto game = std::make_unique<RecordingGame>(log, view.get());
        RecordingGame* raw = game.get();
        EXPECT_TRUE(view->SetGame(id, std::move(game)));
        return raw;
    }
    std::vector<std::string> log;
    std::unique_ptr<CPlenvoView> view;
};

TEST_F(ViewTest, EveryHandlerReachesExactlyTheEntryPointsOfTheContract) {
    const CPoint at(30, 40);
    const std::vector<Handler> handlers = {
        {"Draw",
         [](CPlenvoView& v) {
             auto dc = v.GetDC();
             v.OnPaint(*dc);
         },
         "Draw(dc)", "", ""},
        {"LButtonDown", [&](CPlenvoView& v) { v.OnLButtonDown(MK_LBUTTON, at); }, "OnLButtonDown(30,40)",
         "OnLButtonDown(view,30,40)", ""},
        {"RButtonDown", [&](CPlenvoView& v) { v.OnRButtonDown(MK_RBUTTON, at); }, "OnRButtonDown(30,40)",
         "OnRButtonDown(view,30,40)", ""},
        {"LButtonUp", [&](CPlenvoView& v) { v.OnLButtonUp(0, at); }, "OnLButtonUp(30,40)",
         "OnLButtonUp(view,30,40)", ""},
        {"MouseMove", [&](CPlenvoView& v) { v.OnMouseMove(0, at); }, "OnMouseMove(30,40)",
         "OnMouseMove(view,30,40)", ""},
        {"LButtonDblClk", [&](CPlenvoView& v) { v.OnLButtonDblClk(0, at); }, "OnLButtonDblClk(30,40)", "",
         ""},
        {"RButtonDblClk", [&](CPlenvoView& v) { v.OnRButtonDblClk(0, at); }, "OnRButtonDblClk(30,40)", "",
         ""},
        {"GameFlowStep", [](CPlenvoView& v) { v.OnTimer(CPlenvoView::kFlowTimer); }, "GameFlowStep()",
         "GameFlowStep(view)", ""},
        {"BiddingStep", [](CPlenvoView& v) { v.OnTimer(CPlenvoView::kBiddingTimer); }, "BiddingStep()", "",
         ""},
        {"PlayStep", [](CPlenvoView& v) { v.OnTimer(CPlenvoView::kPlayTimer); }, "PlayStep()", "", ""},
        {"GatherStep", [](CPlenvoView& v) { v.OnTimer(CPlenvoView::kGatherTimer); }, "GatherStep()", "", ""},
        {"TurnClockTick",
         [](CPlenvoView& v) {
             v.CurrentGame()->m_Online = true;
             v.OnTimer(CPlenvoView::kTurnClockTimer);
         },
         "TurnClockTick()", "", ""},
        {"OnGameMessage", [](CPlenvoView& v) { v.DispatchGameMessage("q"); }, "OnGameMessage(q)", "", ""},
        {"LoadCardImages", [](CPlenvoView& v) { v.LoadCardImages(); }, "LoadCardImages()", "", ""},
        {"StartLocalGame", [](CPlenvoView& v) { v.StartLocalGame(5); }, "StartLocalGame()", "",
         "StartLocalGame(n5)"},
        {"StartOnline", [](CPlenvoView& v) { v.StartOnline(true, 6); }, "StartOnline(host)", "",
         "StartOnline(host,s6)"},
    };
    ASSERT_EQ(static_cast<int>(handlers.size()), kEntryCount);
    ASSERT_EQ(kContract.size(), static_cast<std::size_t>(kGameCount));

    for (const auto& [id, row] : kContract) {
        const std::vector<std::string> cells = Cells(row);
        ASSERT_EQ(cells.size(), handlers.size()) << id;
        for (std::size_t h = 0; h < handlers.size(); ++h) {
            const Handler& handler = handlers[h];
            const std::string& cell = cells[h];
            std::string expected;
            if (cell == "yes" || cell == "host")
                expected = handler.plain;
            else if (cell == "v" || cell == "view")
                expected = handler.withView;
            else if (cell == "n" || cell == "host,seats")
                expected = handler.other;
            else
                ASSERT_EQ(cell, "-") << id << " " << handler.name;
            ASSERT_TRUE(cell == "-" || !expected.empty()) << id << " " << handler.name << " " << cell;
            // A double click that the game does not take is the press of the same button.
            const std::string name = handler.name;
            if (cell == "-" && (name == "LButtonDblClk" || name == "RButtonDblClk")) {
                const std::size_t press = name == "LButtonDblClk" ? 1 : 2;
                const std::string xy = "30,40)";
                const std::string what = press == 1 ? "OnLButtonDown(" : "OnRButtonDown(";
                if (cells[press] == "yes")
                    expected = what + xy;
                else if (cells[press] == "v")
                    expected = what + "view," + xy;
            }
            std::vector<std::string> alsoPress;
            if (name == "LButtonDblClk" && FindGame(id)->doubleClickIsPress)
                alsoPress.push_back(cells[1] == "v" ? "OnLButtonDown(view,30,40)" : "OnLButtonDown(30,40)");

            Start(id);
            view->OnTimer(CPlenvoView::kFlowTimer); // lets the previous game go
            log.clear();
            handler.drive(*view);
            std::vector<std::string> want =
                expected.empty() ? std::vector<std::string>{} : std::vector<std::string>{expected};
            want.insert(want.end(), alsoPress.begin(), alsoPress.end());
            EXPECT_EQ(log, want) << id << " / " << handler.name;
        }
    }
}

// Two quick clicks as Qt delivers them: press, release, double click, release. Every game without
// a double-click handler counts both presses (the poker slider's + and - buttons among them).
TEST_F(ViewTest, QuickClicksAreTwoPressesWhereTheGameTakesNoDoubleClick) {
    using M = testkit::Mouse;
    for (const auto& [id, row] : kContract) {
        const std::vector<std::string> cells = Cells(row);
        Start(id);
        view->OnTimer(CPlenvoView::kFlowTimer);
        log.clear();
        for (M m : {M::LeftDown, M::LeftUp, M::LeftDoubleClick, M::LeftUp})
            testkit::SendMouse(*view, m, {30, 40});
        const auto count = [&](const std::string& start) {
            return std::count_if(log.begin(), log.end(),
                                 [&](const std::string& l) { return l.rfind(start, 0) == 0; });
        };
        const bool takesDouble = cells[5] != "-";
        // Monopoly's double-click handler does nothing: its second press counts as well.
        const bool alsoPress = FindGame(id)->doubleClickIsPress;
        EXPECT_EQ(alsoPress, id == "Monopoly") << id;
        EXPECT_EQ(count("OnLButtonDown("), takesDouble && !alsoPress ? 1 : 2) << id;
        EXPECT_EQ(count("OnLButtonDblClk("), takesDouble ? 1 : 0) << id;
        log.clear();
        for (M m : {M::RightDown, M::RightUp, M::RightDoubleClick, M::RightUp})
            testkit::SendMouse(*view, m, {30, 40});
        const bool takesRightDouble = cells[6] != "-";
        EXPECT_EQ(count("OnRButtonDown("), takesRightDouble ? 1 : 2) << id;
        EXPECT_EQ(count("OnRButtonDblClk("), takesRightDouble ? 1 : 0) << id;
    }
}

TEST_F(ViewTest, WithNoGameCurrentNothingIsCalledAndMessagesPassThrough) {
    Start("Belot4");
    view->ClearGame();
    log.clear();
    view->OnLButtonDown(0, CPoint(1, 1));
    view->OnMouseMove(0, CPoint(1, 1));
    view->OnKeyDown('3', 1, 0);
    for (unsigned id = 1; id <= 7; ++id)
        view->OnTimer(id);
    EXPECT_TRUE(view->DispatchGameMessage("q"));
    // The retired game went at the flow tick, and nothing else reached it.
    EXPECT_EQ(log, std::vector<std::string>{"~"});
    EXPECT_TRUE(view->GameId.empty());
}

TEST_F(ViewTest, GameIdIsExactAndCaseSensitive) {
    EXPECT_FALSE(view->SetGame("belot4", std::make_unique<RecordingGame>(log, view.get())));
    EXPECT_FALSE(view->SetGame("", std::make_unique<RecordingGame>(log, view.get())));
    EXPECT_EQ(view->CurrentGame(), nullptr);
    EXPECT_TRUE(view->GameId.empty());
}

TEST_F(ViewTest, PokerOmahaEventsGoToTheOmahaObjectOnly) {
    RecordingGame* holdem = Start("Poker");
    std::vector<std::string> omahaLog;
    auto omaha = std::make_unique<RecordingGame>(omahaLog, view.get());
    ASSERT_TRUE(view->SetGame("PokerOmaha", std::move(omaha)));
    log.clear();
    view->OnLButtonUp(0, CPoint(5, 6));
    EXPECT_EQ(omahaLog, std::vector<std::string>{"OnLButtonUp(view,5,6)"});
    EXPECT_TRUE(log.empty());
    EXPECT_NE(view->GameAs<RecordingGame>(), holdem);
    view.reset(); // before omahaLog goes
}

TEST_F(ViewTest, TurnClockRunsOnlineAndForPokerTablesAfterTheHand) {
    struct Case {
        const char* id;
        bool online;
        int phase;
        bool ticks;
    };
    const Case cases[] = {
        {"Belot4", false, 60, false},    {"Belot4", true, 0, true},      {"Bridge", false, 0, false},
        {"Santase", false, 99, false},   {"Poker", false, 49, false},    {"Poker", false, 50, true},
        {"PokerOmaha", false, 50, true}, {"DrawPoker", false, 51, true}, {"Svara", false, 60, false},
        {"BJ", false, 60, false},
    };
    for (const Case& c : cases) {
        RecordingGame* g = Start(c.id);
        g->m_Online = c.online;
        g->m_Phase = c.phase;
        log.clear();
        view->OnTimer(CPlenvoView::kTurnClockTimer);
        EXPECT_EQ(log.size(), c.ticks ? 1u : 0u) << c.id << " online " << c.online << " phase " << c.phase;
    }
}

TEST_F(ViewTest, AGameReplacedFromItsOwnHandlerLivesUntilTheNextFlowTick) {
    RecordingGame* first = Start("Belot4");
    bool replaced = false;
    first->onCall = [&] {
        if (replaced) return;
        replaced = true;
        // A match ends and the user picks another game, all inside the old game's click.
        view->SetGame("Tabla", std::make_unique<RecordingGame>(log, view.get()));
        // Still alive: the rest of its handler may touch its members.
        first->m_Phase = 7;
        EXPECT_EQ(view->RetiredCount(), 1u);
    };
    log.clear();
    view->OnLButtonDown(0, CPoint(10, 10));
    EXPECT_EQ(view->GameId, "Tabla");
    EXPECT_EQ(view->RetiredCount(), 1u);
    // Other timers and input do not destroy it.
    view->OnTimer(CPlenvoView::kPlayTimer);
    view->OnMouseMove(0, CPoint(1, 1));
    EXPECT_EQ(std::count(log.begin(), log.end(), "~"), 0);
    view->OnTimer(CPlenvoView::kFlowTimer);
    EXPECT_EQ(view->RetiredCount(), 0u);
    EXPECT_EQ(std::count(log.begin(), log.end(), "~"), 1);
    // The new game got its own flow step in that tick.
    EXPECT_EQ(log.back(), "GameFlowStep(view)");
}

TEST_F(ViewTest, AFlowTickInsideAGamesModalLoopKeepsTheRetiredGame) {
    RecordingGame* first = Start("Belot4");
    bool once = false;
    first->onCall = [&] {
        if (once) return;
        once = true;
        view->SetGame("Blato", std::make_unique<RecordingGame>(log, view.get()));
        // A dialog of the old game's step is open: its loop runs the flow timer.
        view->OnTimer(CPlenvoView::kFlowTimer);
        EXPECT_EQ(view->RetiredCount(), 1u);
    };
    view->OnTimer(CPlenvoView::kBiddingTimer);
    EXPECT_EQ(view->RetiredCount(), 1u);
    view->OnTimer(CPlenvoView::kFlowTimer);
    EXPECT_EQ(view->RetiredCount(), 0u);
}

TEST_F(ViewTest, MousePointsAreConvertedToTableUnitsByScale) {
    struct Case {
        int scale;
        CPoint in, out;
    };
    for (const Case& c : {Case{100, {250, 133}, {250, 133}}, Case{150, {300, 150}, {200, 100}},
                          Case{80, {80, 40}, {100, 50}}, Case{0, {7, 9}, {7, 9}}}) {
        platform::WriteProfileInt("Options", "scale", c.scale);
        Start("Tabla");
        log.clear();
        view->OnRButtonDown(0, c.in);
        view->OnLButtonDblClk(0, c.in);
        const std::string p = std::to_string(c.out.x) + "," + std::to_string(c.out.y);
        EXPECT_EQ(log,
                  (std::vector<std::string>{"OnRButtonDown(view," + p + ")", "OnLButtonDblClk(" + p + ")"}))
            << "scale " << c.scale;
    }
}

TEST_F(ViewTest, DigitKeysClickJustInsideTheHandSlotInTheCardGamesOnly) {
    for (const char* id : {"Belot2", "Belot3", "Belot4", "Santase", "Blato"}) {
        Start(id);
        log.clear();
        view->OnKeyDown('3', 1, 0);
        view->OnKeyDown('9', 1, 0);
        EXPECT_EQ(log, (std::vector<std::string>{"OnLButtonDown(301,401)", "OnLButtonDown(901,401)"})) << id;
        log.clear();
        view->OnKeyDown('0', 1, 0);
        view->OnKeyDown(VK_NUMPAD0 + 3, 1, 0);
        EXPECT_TRUE(log.empty()) << id;
    }
    for (const char* id : {"Bridge", "Tabla", "Poker", "OKEY", "BJ"}) {
        Start(id);
        log.clear();
        view->OnKeyDown('3', 1, 0);
        EXPECT_TRUE(log.empty()) << id;
    }
}

TEST_F(ViewTest, SpaceThrowsTheDiceInBackgammonWhenTheUserIsToThrow) {
    RecordingGame* g = Start("Tabla");
    g->m_SeatOnTurn = 1;
    log.clear();
    view->OnKeyDown(VK_SPACE, 1, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"RollDice(-1)", "SetDiceDisplay(1)", "InvalidateDie(3)",
                                             "InvalidateDie(1)"}));

    log.clear();
    g->m_diceThrown = true;
    view->OnKeyDown(VK_SPACE, 1, 0);
    g->m_diceThrown = false;
    g->m_SeatOnTurn = 2;
    view->OnKeyDown(VK_SPACE, 1, 0);
    EXPECT_TRUE(log.empty());

    RecordingGame* okey = Start("OKEY");
    okey->m_SeatOnTurn = 1;
    log.clear();
    view->OnKeyDown(VK_SPACE, 1, 0);
    EXPECT_TRUE(log.empty());
}

TEST_F(ViewTest, FirstFlowTickOpensTheGameSelectionOnce) {
    int selections = 0;
    view->m_RunGameSelection = [&] { ++selections; };
    view->m_FirstTickDone = false;
    view->m_Painted = true; // its table drawn once
    testkit::Clock().Advance(5 * CPlenvoView::kFlowPeriodMs);
    EXPECT_EQ(selections, 1);
    EXPECT_TRUE(view->m_FirstTickDone);
    // F2 opens it again.
    view->OnKeyDown(VK_F2, 1, 0);
    EXPECT_EQ(selections, 2);
}

TEST_F(ViewTest, AShownViewOpensTheFirstSelectionOnceItsTableIsDrawn) {
    int selections = 0;
    view->m_RunGameSelection = [&] { ++selections; };
    view->m_FirstTickDone = false;
    view->ShowWindow(SW_SHOW);
    ASSERT_TRUE(view->IsWindowVisible());
    testkit::Clock().Advance(5 * CPlenvoView::kFlowPeriodMs);
    EXPECT_EQ(selections, 0); // not drawn yet: the selection would cover an empty window
    auto dc = view->GetDC();
    view->OnPaint(*dc);
    testkit::Clock().Advance(CPlenvoView::kFlowPeriodMs);
    EXPECT_EQ(selections, 1);

    // A window that never paints (minimised, say) gets its selection after half a second.
    view->m_FirstTickDone = false;
    view->m_Painted = false;
    view->m_FirstPaintWaits = 0;
    testkit::Clock().Advance(20 * CPlenvoView::kFlowPeriodMs);
    EXPECT_EQ(selections, 1);
    testkit::Clock().Advance(12 * CPlenvoView::kFlowPeriodMs);
    EXPECT_EQ(selections, 2);
}

TEST_F(ViewTest, TimerPeriodsComeFromTheSpeedSettingsWithinRange) {
    auto& clock = testkit::Clock();
    CWnd* w = view.get();
    // An online game whose steps all have work: every timer runs.
    Start("Belot4")->m_Online = true;
    view->UpdateTimers();
    EXPECT_EQ(clock.TimerPeriod(w, 1), 16u);
    EXPECT_EQ(clock.TimerPeriod(w, 2), 1000u);
    EXPECT_EQ(clock.TimerPeriod(w, 3), 1000u);
    EXPECT_EQ(clock.TimerPeriod(w, 4), 1500u);
    EXPECT_EQ(clock.TimerPeriod(w, 5), 330u);
    EXPECT_EQ(clock.TimerPeriod(w, 6), 60000u);
    EXPECT_EQ(clock.TimerPeriod(w, 7), 1000u);

    platform::WriteProfileInt("Options", "Speed[2]", 25);
    platform::WriteProfileInt("Options", "Speed[3]", 0);   // would flood the play step
    platform::WriteProfileInt("Options", "Speed[4]", 900); // would stall the gathering
    view->RearmSpeedTimers();
    EXPECT_EQ(clock.TimerPeriod(w, 2), 2500u);
    EXPECT_EQ(clock.TimerPeriod(w, 3), 1000u);
    EXPECT_EQ(clock.TimerPeriod(w, 4), 5000u);

    // The steps run at those periods on the clock.
    log.clear();
    clock.Advance(5000);
    EXPECT_EQ(std::count(log.begin(), log.end(), "BiddingStep()"), 2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "PlayStep()"), 5);
    EXPECT_EQ(std::count(log.begin(), log.end(), "GatherStep()"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "GameFlowStep()"), 5000 / 16);
}

TEST_F(ViewTest, TheTestKitsStepPaceShortensOnlyTheGameStepTimersAndKeepsTheFloor) {
    auto& clock = testkit::Clock();
    CWnd* w = view.get();
    platform::WriteProfileInt("Options", "Speed[2]", 0); // clamped to 10 tenths first
    platform::WriteProfileInt("Options", "Speed[3]", 20);
    platform::WriteProfileInt("Options", "Speed[4]", 5);
    // An online game whose steps all have work: every timer runs.
    Start("Belot4")->m_Online = true;
    clock.stepTimerPercent = 25;
    view->RearmSpeedTimers();
    EXPECT_EQ(clock.TimerPeriod(w, 2), 250u);
    EXPECT_EQ(clock.TimerPeriod(w, 3), 500u);
    EXPECT_EQ(clock.TimerPeriod(w, 4), 125u);
    EXPECT_EQ(clock.TimerPeriod(w, 1), 16u) << "the flow timer keeps its pace";
    EXPECT_EQ(clock.TimerPeriod(w, 7), 1000u) << "the turn clock counts real seconds";
    clock.stepTimerPercent = 1;
    view->RearmSpeedTimers();
    EXPECT_EQ(clock.TimerPeriod(w, 4), platform::kMinTimerMs);
    EXPECT_EQ(clock.TimerPeriod(w, 2), platform::kMinTimerMs);
    // The settings themselves are untouched.
    EXPECT_EQ(platform::GetProfileInt("Options", "Speed[3]", 0), 20);
    clock.stepTimerPercent = 100;
    view->RearmSpeedTimers();
    EXPECT_EQ(clock.TimerPeriod(w, 3), 2000u);
}


namespace {
// A recording game that says which of its steps have work.
class WorkGame : public RecordingGame {
public:
    using RecordingGame::RecordingGame;
    unsigned work = 0;
    unsigned StepsWithWork() const override { return work; }
};
} // namespace

TEST_F(ViewTest, EachStepTimerRunsOnlyWhileItsStepHasWork) {
    auto& clock = testkit::Clock();
    CWnd* w = view.get();
    const unsigned steps[] = {CPlenvoView::kFlowTimer, CPlenvoView::kBiddingTimer, CPlenvoView::kPlayTimer,
                              CPlenvoView::kGatherTimer, CPlenvoView::kTurnClockTimer};
    const auto running = [&] {
        std::string r;
        for (unsigned id : steps)
            if (clock.HasTimer(w, id)) r += std::to_string(id);
        return r;
    };
    // No game, the first tick done: only the title and the ping.
    clock.Advance(16);
    EXPECT_EQ(running(), "");
    EXPECT_EQ(clock.TimerPeriod(w, CPlenvoView::kTitleTimer), 330u);
    EXPECT_EQ(clock.TimerPeriod(w, CPlenvoView::kPingTimer), 60000u);

    auto owned = std::make_unique<WorkGame>(log, view.get());
    WorkGame* g = owned.get();
    ASSERT_TRUE(view->SetGame("Belot4", std::move(owned)));
    EXPECT_EQ(running(), "");
    const struct {
        unsigned work;
        unsigned timer, period;
        const char* step;
    } cases[] = {
        {CGameEntry::kFlowWork, CPlenvoView::kFlowTimer, 16, "GameFlowStep()"},
        {CGameEntry::kBiddingWork, CPlenvoView::kBiddingTimer, 1000, "BiddingStep()"},
        {CGameEntry::kPlayWork, CPlenvoView::kPlayTimer, 1000, "PlayStep()"},
        {CGameEntry::kGatherWork, CPlenvoView::kGatherTimer, 1500, "GatherStep()"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        log.clear();
        g->work = c.work; // work appears: the next look arms the timer with its period
        clock.Advance(0);
        EXPECT_EQ(running(), std::to_string(c.timer));
        EXPECT_EQ(clock.TimerPeriod(w, c.timer), c.period);
        // A look meanwhile keeps its pace: the step comes one whole period after the work appeared.
        clock.Advance(c.period / 2);
        view->UpdateTimers();
        clock.Advance(c.period - c.period / 2 - 1);
        EXPECT_TRUE(log.empty());
        clock.Advance(1);
        EXPECT_EQ(log, std::vector<std::string>{c.step});
        g->work = 0; // done: stopped at the next look, and nothing more is called
        clock.Advance(10 * c.period);
        EXPECT_EQ(running(), "");
        EXPECT_EQ(log.size(), 1u);
    }

    // The turn clock: while the game is online.
    g->m_Online = true;
    clock.Advance(0);
    EXPECT_EQ(running(), "7");
    g->m_Online = false;
    clock.Advance(0);
    EXPECT_EQ(running(), "");

    // A replaced game is let go at the next flow tick, which then sleeps again.
    log.clear();
    view->SetGame("Belot4", std::make_unique<WorkGame>(log, view.get()));
    clock.Advance(0);
    EXPECT_EQ(running(), "1");
    clock.Advance(16);
    EXPECT_EQ(std::count(log.begin(), log.end(), "~"), 1);
    EXPECT_EQ(running(), "");
}

TEST_F(ViewTest, ReceivedDataAndThePingCounterWakeTheirTimers) {
    auto& clock = testkit::Clock();
    CWnd* w = view.get();
    FakeLink link;
    view->SetOnlineLink(&link);
    auto owned = std::make_unique<WorkGame>(log, view.get());
    WorkGame* g = owned.get();
    ASSERT_TRUE(view->SetGame("Belot4", std::move(owned)));
    clock.Advance(16);
    EXPECT_FALSE(clock.HasTimer(w, CPlenvoView::kFlowTimer));

    // Half a message does not wake the pump; its end does, and the pump sleeps once it is read.
    link.ReceiveBuffer() = "$|x";
    clock.Advance(16);
    EXPECT_FALSE(clock.HasTimer(w, CPlenvoView::kFlowTimer));
    link.ReceiveBuffer() += "|";
    clock.Advance(0);
    EXPECT_TRUE(clock.HasTimer(w, CPlenvoView::kFlowTimer));
    log.clear();
    clock.Advance(16);
    EXPECT_EQ(log, (std::vector<std::string>{"OnGameMessage(x)", "GameFlowStep()"})); // the tick as it was
    EXPECT_TRUE(link.ReceiveBuffer().empty());
    EXPECT_FALSE(clock.HasTimer(w, CPlenvoView::kFlowTimer));

    // An unanswered ping of an online game keeps timer 2 going for the live counter.
    g->m_Online = true;
    view->m_PingPending = true;
    view->m_PingTime = 20;
    clock.Advance(0);
    EXPECT_EQ(clock.TimerPeriod(w, CPlenvoView::kBiddingTimer), 1000u);
    view->m_PingPending = false;
    clock.Advance(0);
    EXPECT_FALSE(clock.HasTimer(w, CPlenvoView::kBiddingTimer));
    view->SetOnlineLink(nullptr);
}

TEST_F(ViewTest, PumpRunsOnlyOnACompleteBufferAndPingOnlyOnline) {
    FakeLink link;
    view->SetOnlineLink(&link);
    RecordingGame* g = Start("Belot4");
    link.buffer = "$|a|12";
    view->OnTimer(CPlenvoView::kFlowTimer);
    EXPECT_EQ(link.buffer, "$|a|12");
    link.buffer += "|";
    view->OnTimer(CPlenvoView::kFlowTimer);
    EXPECT_EQ(std::count(log.begin(), log.end(), "OnGameMessage(a)"), 1);

    const auto pings = [&] {
        return std::count_if(link.sent.begin(), link.sent.end(),
                             [](const std::string& m) { return m.rfind("J|", 0) == 0; });
    };
    view->OnTimer(CPlenvoView::kPingTimer);
    EXPECT_EQ(pings(), 0);
    g->m_Online = true;
    view->OnTimer(CPlenvoView::kPingTimer);
    EXPECT_EQ(pings(), 1);
    view->SetOnlineLink(nullptr);
}

TEST_F(ViewTest, LatePingGrowsAcrossTheMinuteWrap) {
    FakeLink link;
    view->SetOnlineLink(&link);
    RecordingGame* g = Start("Belot4");
    g->m_Online = true;
    int now = 30;
    view->m_MinuteClock = [&] { return now; };
    view->m_PingSentAt = 59990;
    view->m_PingPending = true;
    view->m_PingTime = -1; // no reply yet: untouched
    view->OnTimer(CPlenvoView::kBiddingTimer);
    EXPECT_EQ(view->m_PingTime, -1);
    view->m_PingTime = 20;
    view->OnTimer(CPlenvoView::kBiddingTimer);
    EXPECT_EQ(view->m_PingTime, 40);
    now = 40; // 50 ms: not more than 10 above the shown value
    view->OnTimer(CPlenvoView::kBiddingTimer);
    EXPECT_EQ(view->m_PingTime, 40);
    now = 45;
    view->OnTimer(CPlenvoView::kBiddingTimer);
    EXPECT_EQ(view->m_PingTime, 55);
    view->SetOnlineLink(nullptr);
}

TEST_F(ViewTest, ClosingTheWindowTellsTheServerOnlyDuringOnlinePlay) {
    FakeLink link;
    view->SetOnlineLink(&link);
    Start("Santase");
    view->OnDestroy();
    EXPECT_TRUE(link.sent.empty());
    view->CurrentGame()->m_Online = true;
    view->OnDestroy();
    EXPECT_EQ(link.sent, std::vector<std::string>{"D|"});
    view->SetOnlineLink(nullptr);
}

TEST_F(ViewTest, SeatChangesAnnounceHumansAndRateComputers) {
    FakeLink link;
    view->SetOnlineLink(&link);
    RecordingGame* g = Start("Belot4");
    g->m_Name[2] = "ana";
    g->m_Name[3] = "Computer3";
    g->m_Name[4] = "";
    view->OnSeatPlayerChanged(2);
    view->OnSeatPlayerChanged(3);
    view->OnSeatPlayerChanged(4);
    EXPECT_EQ(link.sent, (std::vector<std::string>{"Z|ana|", "*|B|ana|"}));
    EXPECT_EQ(g->m_Rating[3], 25);
    EXPECT_EQ(g->m_Rating[4], 25);

    RecordingGame* p = Start("Poker");
    p->m_Name[2] = "Computer2";
    p->m_Rating[2] = 77;
    view->OnSeatPlayerChanged(2);
    EXPECT_EQ(p->m_Rating[2], 77);
    view->SetOnlineLink(nullptr);
}

TEST_F(ViewTest, ComputerSeatsAndSeatedPlayersFollowEachTablesRule) {
    RecordingGame* b = Start("Belot4");
    b->m_Name = {"", "me", "ana", "Computer3", "bo"};
    EXPECT_TRUE(view->HasComputerSeat());
    b->m_Replacement[3] = true;
    EXPECT_FALSE(view->HasComputerSeat());
    EXPECT_TRUE(view->IsSeatedPlayer("bo"));
    EXPECT_FALSE(view->IsSeatedPlayer("me"));
    EXPECT_FALSE(view->IsSeatedPlayer("Computer3"));

    RecordingGame* m = Start("Monopoly");
    m->m_Name = {"", "me", "x", "Computer2", "y"};
    EXPECT_FALSE(view->HasComputerSeat());
    RecordingGame* o = Start("OKEY");
    o->m_Name = {"", "me", "x", "Computer2", "y"};
    EXPECT_TRUE(view->HasComputerSeat());
    RecordingGame* d = Start("Domino4");
    d->m_Name = {"", "me", "Computer2", "ana", "y"};
    EXPECT_FALSE(view->HasComputerSeat());
    EXPECT_FALSE(view->IsSeatedPlayer("ana"));
}

TEST_F(ViewTest, EachStartIsCountedAtItsFirstTickAndTheInstallationNumberIsMadeOnce) {
    EXPECT_EQ(platform::GetProfileInt("Options", "igri", 0), 0); // the fixture starts past the first tick
    const int an = platform::GetProfileInt("Options", "an", 0);
    EXPECT_GE(an, 100001);
    EXPECT_LE(an, 132767);
    CPlenvoView second;
    second.m_RunGameSelection = [] {};
    EXPECT_EQ(platform::GetProfileInt("Options", "igri", 0), 0);
    second.OnFlowTimer();
    second.OnFlowTimer();
    EXPECT_EQ(platform::GetProfileInt("Options", "igri", 0), 1);
    EXPECT_EQ(platform::GetProfileInt("Options", "an", 0), an);
    EXPECT_EQ(second.m_PingTime, -1);
}

TEST_F(ViewTest, DefaultPlayerNameFallsBackToComputerThenPlayer1) {
    EXPECT_EQ(view->GetDefaultPlayerName(), "tester");
    testkit::Facts().user = "";
    EXPECT_EQ(view->GetDefaultPlayerName(), "testhost");
    testkit::Facts().computer = "";
    EXPECT_EQ(view->GetDefaultPlayerName(), "Player1");
}

} // namespace
