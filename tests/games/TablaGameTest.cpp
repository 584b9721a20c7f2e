// The backgammon game around the rules: results and the statistics records, the "3 in 1" match,
// who opens a game, when the give-up button is offered, a "no" to the next game from each place
// that ends a game, the mouse entry points and the space bar.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FakeGameHost.h"
#include "TablaBoard.h"
#include "TablePixels.h"
#include "app/OK.h"
#include "app/Random.h"
#include "app/YESNO.h"
#include "dialogs/GameStatistics.h"
#include "dialogs/IgraTabla.h"
#include "dialogs/IzborNaIgra.h"
#include "dialogs/StartDialog.h"
#include "games/GameFactory.h"
#include "games/tabla/Tabla.h"
#include "platform/App.h"
#include "platform/Profile.h"
#include "platform/System.h"
#include "platform/Types.h"
#include "platform/testkit/TestKit.h"
#include "res/Resources.h"
#include "support/Shots.h"
#include "tests/view/FrameFixture.h"

namespace {

using tablatest::TablaStack;

// A local board on a fake host whose boxes are answered here: every OK box is recorded, the
// "New Game" question gets `newGame`.
class TablaGameBench {
public:
    explicit TablaGameBench(int variant, unsigned seed = 7) : host("Tabla") {
        testkit::ResetAll();
        rnd::Seed(seed);
        t = std::make_unique<CTabla>(variant);
        t->m_SoundOn = 0;
        t->SetView(&host);
        t->m_RunDialog = [this](CDialog& d) -> int {
            if (d.TemplateId() == res::IDD_YESNO) {
                questions.push_back(static_cast<CYESNO&>(d).m_Text);
                const bool yes = questions.back() == CMain::Tr("New Game") ? newGame : surrender;
                return yes ? IDOK : IDCANCEL;
            }
            boxes.push_back(static_cast<COK&>(d).m_Text);
            return IDOK;
        };
        t->StartLocalGame();
        t->GameFlowStep(&host);
    }
    CTabla& operator*() { return *t; }
    CTabla* operator->() { return t.get(); }

    void Place(const std::vector<TablaStack>& stacks) { tablatest::PlaceTablaStacks(*t, stacks); }
    void Roll(int player, int code) {
        t->m_SeatOnTurn = player;
        t->m_DiceRolled = false;
        t->RollDice(code);
    }

    FakeGameHost host;
    std::unique_ptr<CTabla> t;
    std::vector<std::string> boxes, questions;
    bool newGame = true, surrender = true;
};

std::string TgStamp() {
    return StatisticsTimeStamp(LocalStatisticsTime(testkit::Facts().utc));
}

// ---- results and records ------------------------------------------------------------------------

TEST(TablaGame, ResultsBookOneRecordUnderTheVariantsKey) {
    struct Row {
        const char* name;
        int variant;
        std::vector<TablaStack> board; // checkers not named are borne off
        int reason;
        const char* key;
        const char* record; // after the time stamp
    };
    const Row rows[] = {
        {"gammon of seat 1",
         0,
         {{5, "222222222222222"}},
         0,
         "Tabla",
         " Ann against Computer2 scoring : 2 : 0w;"},
        {"single win of seat 1", 0, {{5, "22"}}, 0, "Tabla", " Ann against Computer2 scoring : 1 : 0w;"},
        {"seat 1 gives up before bearing off",
         1,
         {{3, "111111111111111"}, {20, "2"}},
         1,
         "Backgammon - Tapa",
         " Ann against Computer2 scoring : 0 : 2l;"},
        {"seat 1 gives up after one off",
         2,
         {{3, "11111111111111"}, {20, "2"}},
         1,
         "Backgammon - Gulbara",
         " Ann against Computer2 scoring : 0 : 1l;"},
        {"seat 2 gives up", 0, {{3, "1"}, {20, "2"}}, 2, "Tabla", " Ann against Computer2 scoring : 1 : 0w;"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        TablaGameBench b(r.variant);
        b->m_Name[1] = "Ann";
        platform::WriteProfileString(platform::kOptions, r.key, "<01.01.2026 10:00> old l;");
        b.Place(r.board);
        b->EndGame(r.reason);
        EXPECT_EQ(platform::GetOptionString(r.key, ""), "<01.01.2026 10:00> old l;" + TgStamp() + r.record);
        ASSERT_EQ(b.boxes.size(), 1u);
        const bool won = std::string(r.record).ends_with("w;");
        EXPECT_EQ(b.boxes[0], CMain::Tr("The game profit2") + " " + (won ? "Ann" : "Computer2"));
        // A second report of the same end does nothing.
        b->m_GameOver = true;
        b->EndGame(0);
        EXPECT_EQ(b.boxes.size(), 1u);
    }
}

TEST(TablaGame, NamesAreCleanInTheRecord) {
    TablaGameBench b(0);
    b->m_Name[1] = "A;n<n>|";
    b.Place({{5, "2"}});
    b->EndGame(0);
    const std::string value = platform::GetOptionString("Tabla", "");
    EXPECT_EQ(value, TgStamp() + " Ann against Computer2 scoring : 1 : 0w;");
}

TEST(TablaGame, LocalNamesPassTheCleaner) {
    testkit::ResetAll();
    platform::WriteProfileString(platform::kOptions, "Name[1]", "Bo;b<x>");
    auto t = std::make_unique<CTabla>(0);
    FakeGameHost host("Tabla");
    t->SetView(&host);
    t->StartLocalGame();
    EXPECT_EQ(t->m_Name[1], "Bobx");
    EXPECT_EQ(t->m_Name[2], "Computer2");
}

TEST(TablaGame, TheFactoryMakesEachVariantLocalAndOnline) {
    for (int arg = 0; arg <= 3; ++arg) {
        SCOPED_TRACE(arg);
        for (auto make : {games::MakeLocalGame, games::MakeOnlineGame}) {
            std::unique_ptr<CGameEntry> g = make("Tabla", arg);
            ASSERT_NE(dynamic_cast<CTabla*>(g.get()), nullptr);
            EXPECT_EQ(g->Facts().threeInOne, arg == 3);
            EXPECT_EQ(g->Facts().variant, arg == 3 ? 1 : arg)
                << "the match turns to Classic at its first start";
        }
    }
}

// ---- the "3 in 1" match and who opens ------------------------------------------------------------

TEST(TablaGame, SingleGamesOpenAlternately) {
    TablaGameBench b(0);
    const int first = b->m_SeatOnTurn;
    EXPECT_EQ(b->m_TurnArrow, first == 2 ? 2 : 3);
    b.Place({{5, "2"}});
    b->EndGame(0);
    EXPECT_EQ(b->m_SeatOnTurn, 3 - first);
    EXPECT_EQ(b->m_Variant, 0);
    EXPECT_FALSE(b->m_GameOver);
    EXPECT_TRUE(b->m_EndDone);
}

TEST(TablaGame, ThreeInOneOrderScoresAndStarters) {
    TablaGameBench b(3);
    EXPECT_TRUE(b->m_ThreeInOne);
    EXPECT_EQ(b->m_Variant, 0) << "the match opens with Classic";
    EXPECT_NE(b->m_Title.find(" 3 " + CMain::Tr("in") + " 1 (" + CMain::Tr("Backgammon") + ")"),
              std::string::npos);
    // Seat 2 wins a single game: 0 - 1, no record, Gulbara next, opened by the winner.
    b.Place({{3, "1"}});
    b->EndGame(0);
    ASSERT_EQ(b.boxes.size(), 1u);
    EXPECT_EQ(b.boxes[0], CMain::Tr("scoring") + " : 0 - 1");
    EXPECT_EQ(platform::GetOptionString("Backgammon 3 in 1", ""), "");
    EXPECT_TRUE(b.questions.empty());
    EXPECT_EQ(b->m_Variant, 2);
    EXPECT_EQ(b->m_SeatOnTurn, 2);
    EXPECT_NE(b->m_Title.find("(" + CMain::Tr("Backgammon - Gulbara") + ")"), std::string::npos);
    // Seat 1 wins a gammon: 2 - 1, Tapa next, opened by seat 1; then Classic again.
    b.Place({{20, "222222222222222"}});
    b->EndGame(0);
    EXPECT_EQ(b.boxes.back(), CMain::Tr("scoring") + " : 2 - 1");
    EXPECT_EQ(b->m_Variant, 1);
    EXPECT_EQ(b->m_SeatOnTurn, 1);
    b.Place({{20, "2"}});
    b->EndGame(2);
    EXPECT_EQ(b->m_Variant, 0);
    EXPECT_EQ(b->m_MatchScores, (std::array<int, 2>{3, 1}));
    // At 6 : 5 a gammon of seat 1 ends the match at 8 : 5 with one record; a new match is Classic at 0 : 0.
    b->m_MatchScores = {6, 5};
    b.Place({{20, "222222222222222"}});
    b.boxes.clear();
    b->EndGame(0);
    ASSERT_EQ(b.boxes.size(), 2u);
    EXPECT_EQ(b.boxes[0], CMain::Tr("scoring") + " : 8 - 5");
    EXPECT_EQ(b.boxes[1], CMain::Tr("The game profit2") + " " + b->m_Name[1]);
    EXPECT_EQ(platform::GetOptionString("Backgammon 3 in 1", ""),
              TgStamp() + " " + b->m_Name[1] + " against Computer2 scoring : 8 : 5w;");
    EXPECT_EQ(b->m_MatchScores, (std::array<int, 2>{0, 0}));
    EXPECT_EQ(b->m_Variant, 0);
    EXPECT_EQ(b->m_SeatOnTurn, 1) << "the winner of the last game opens";
}

TEST(TablaGame, FactsFollowTheMatch) {
    TablaGameBench b(3);
    EXPECT_TRUE(b->Facts().threeInOne);
    EXPECT_EQ(b->Facts().variant, 0);
    TablaGameBench g(2);
    EXPECT_FALSE(g->Facts().threeInOne);
    EXPECT_EQ(g->Facts().variant, 2);
}

// ---- the give-up button -------------------------------------------------------------------------

TEST(TablaGame, CanSurrenderAtItsEdges) {
    struct Row {
        const char* name;
        int variant;
        bool online, host, human, watching;
        std::vector<TablaStack> board;
        bool offered;
    };
    const Row rows[] = {
        {"local", 0, false, false, false, false, {{0, "11"}, {23, "22"}}, true},
        {"host against the computer", 0, true, true, false, false, {{0, "11"}, {23, "22"}}, true},
        {"watcher", 0, true, false, false, true, {{0, "11"}, {23, "22"}}, false},
        {"person, contact", 0, true, true, true, false, {{0, "1"}, {23, "2"}}, false},
        // 89 pips against 11 with ten checkers of the opponent's left, one of ours off
        // one of ours off, ten of theirs left (11 pips)
        {"person, 89 > 8 x 11",
         0,
         true,
         true,
         true,
         false,
         {{18, "1111111111111"}, {13, "1"}, {0, "222222222"}, {1, "2"}},
         true},
        {"person, 88 = 8 x 11",
         0,
         true,
         true,
         true,
         false,
         {{18, "1111111111111"}, {14, "1"}, {0, "222222222"}, {1, "2"}},
         false},
        // 14 left against 6, 30 pips against 20
        {"person, more than twice the checkers and more pips",
         1,
         true,
         false,
         false,
         false,
         {{23, "111111111111"}, {15, "11"}, {5, "22"}, {1, "2222"}},
         true},
        {"person, twice the checkers",
         1,
         true,
         false,
         false,
         false,
         {{23, "11111111111"}, {15, "11"}, {5, "22"}, {1, "22222"}},
         false},
        {"person, nothing borne off", 0, true, true, true, false, {{18, "111111111111111"}, {1, "2"}}, false},
        {"gulbara 57 > 28 x 2",
         2,
         true,
         true,
         true,
         false,
         {{20, "1111111111111"}, {19, "1"}, {10, "2"}},
         true},
        {"gulbara 56", 2, true, true, true, false, {{20, "11111111111111"}, {10, "2"}}, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        TablaGameBench b(r.variant);
        b.Place(r.board);
        b->m_Online = r.online;
        b->m_LocalGame = !r.online;
        b->m_TableCreator = r.host;
        b->m_OpponentHuman = r.human;
        b->m_Watching = r.watching;
        EXPECT_EQ(b->CanSurrender(), r.offered) << b->GetPipCount(1) << " : " << b->GetPipCount(2);
    }
    TablaGameBench held(0);
    held->m_WaitingFlag = true;
    EXPECT_FALSE(held->CanSurrender());
    held->m_WaitingFlag = false;
    held->m_GameOver = true;
    EXPECT_FALSE(held->CanSurrender());
}

TEST(TablaGame, SurrenderAsksAndEndsAsALoss) {
    TablaGameBench b(0);
    b.surrender = false;
    b->Surrender();
    EXPECT_FALSE(b->m_WaitingFlag) << "no: the game goes on";
    EXPECT_FALSE(b->m_GameOver);
    b.surrender = true;
    b->Surrender();
    EXPECT_EQ(platform::GetOptionString("Tabla", ""),
              TgStamp() + " " + b->m_Name[1] + " against Computer2 scoring : 0 : 2l;");
    EXPECT_TRUE(b.host.sent.empty()) << "a local game sends nothing";
}

TEST(TablaGame, AnOldClientBlocksTheGiveUpOnline) {
    CMain shared;
    for (const bool current : {false, true}) {
        SCOPED_TRACE(current);
        TablaGameBench b(0);
        b.host.helper = &shared;
        b->m_Online = true;
        b->m_LocalGame = false;
        b->m_TableCreator = false; // the guest plays a person
        b->m_Name[2] = "Bob";
        if (current) {
            std::array<std::string, 16> record{};
            record[0] = "Bob";
            record[8] = "480";
            shared.SetPlayerRecord(record);
        }
        b->Surrender();
        if (current) {
            ASSERT_FALSE(b.questions.empty());
            EXPECT_EQ(b.questions[0],
                      CMain::Tr("Are you sure you want to surrender? A loss will be recorded."));
            ASSERT_FALSE(b.host.sent.empty());
            EXPECT_EQ(b.host.sent[0], "$|a");
        } else {
            ASSERT_EQ(b.boxes.size(), 1u);
            EXPECT_NE(b.boxes[0].find("Bob"), std::string::npos);
            EXPECT_TRUE(b.questions.empty());
            EXPECT_TRUE(b.host.sent.empty());
            EXPECT_FALSE(b->m_GameOver);
        }
    }
}

// ---- a "no" to the next game retires the table, whoever ended it ---------------------------------

TEST(TablaGame, NoToNewGameRetiresFromEveryCaller) {
    // Player 1's last checker on point 23 with a 1 to play.
    struct Row {
        const char* name;
        std::function<void(TablaGameBench&)> act;
    };
    const Row rows[] = {
        {"release after a drag",
         [](TablaGameBench& b) {
             const CPoint at = b->m_CheckerDrawPos[0];
             b->OnLButtonDown(&b.host, at);
             ASSERT_EQ(b->m_SelectedChecker, 0);
             b->OnMouseMove(&b.host, CPoint(100, 400));
             b->OnLButtonUp(&b.host, CPoint(100, 400));
         }},
        {"drag into the bear-off corner",
         [](TablaGameBench& b) {
             b->OnLButtonDown(&b.host, b->m_CheckerDrawPos[0]);
             b->OnMouseMove(&b.host, CPoint(60, 400));
         }},
        {"double click", [](TablaGameBench& b) { b->OnLButtonDblClk(b->m_CheckerDrawPos[0]); }},
        {"give-up button",
         [](TablaGameBench& b) {
             b->OnLButtonDown(&b.host, CPoint(b->m_SurrenderButtonPos.x + 5, b->m_SurrenderButtonPos.y + 5));
         }},
        {"end of game report", [](TablaGameBench& b) { b->EndGame(0); }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        TablaGameBench b(0);
        b.newGame = false;
        b.Place({{23, "1"}, {5, "22"}});
        b.Roll(1, 0); // 1 and 1
        r.act(b);
        EXPECT_EQ(b.host.selections, 1);
        EXPECT_EQ(b.host.leaves, 0);
        EXPECT_TRUE(b->m_Retired);
        EXPECT_EQ(platform::GetOptionString("Tabla", "").size() > 0, true);
        // Nothing runs on: no roll, no move, no second record, no new game.
        const auto before = b->m_CheckerPos;
        for (int i = 0; i < 5; ++i) {
            b->PlayStep();
            b->GameFlowStep(&b.host);
        }
        b->OnLButtonDown(&b.host, b->m_DiceCentres[0]);
        EXPECT_EQ(b->m_CheckerPos, before);
        EXPECT_TRUE(b->DiceThrown());
        EXPECT_EQ(b->StepsWithWork(), 0u);
        EXPECT_EQ(b.questions.size(), r.name == std::string("give-up button") ? 2u : 1u);
    }
}

TEST(TablaGame, NoToNewGameRetiresFromEachComputer) {
    struct Row {
        int variant;
        std::vector<TablaStack> board; // player 2's last checker one pip from off
    };
    const Row rows[] = {{0, {{0, "2"}, {10, "1"}}}, {1, {{0, "2"}, {10, "1"}}}, {2, {{11, "2"}, {5, "1"}}}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.variant);
        TablaGameBench b(r.variant);
        b.newGame = false;
        b.Place(r.board);
        b.Roll(2, 0); // 1 and 1
        for (int i = 0; i < 4 && !b->m_Retired; ++i)
            b->PlayStep();
        EXPECT_TRUE(b->HasWon(2));
        EXPECT_TRUE(b->m_Retired);
        EXPECT_EQ(b.host.selections, 1);
        EXPECT_EQ(b.questions.size(), 1u);
        const auto before = b->m_CheckerPos;
        b->PlayStep();
        b->GameFlowStep(&b.host);
        EXPECT_EQ(b->m_CheckerPos, before) << "nothing plays on";
    }
}

TEST(TablaGame, OnlineHostStartsTheNextGameWhenBothAreDone) {
    TablaGameBench b(0);
    b->m_Online = true;
    b->m_LocalGame = false;
    b->m_TableCreator = true;
    b->m_OpponentHuman = true;
    b->m_OpponentReady = false;
    b.Place({{5, "2"}});
    b->EndGame(0);
    EXPECT_TRUE(b->m_GameOver);
    EXPECT_TRUE(b->m_EndDone);
    EXPECT_FALSE(b->m_WaitingFlag) << "the host holds no more after its boxes";
    b.host.sent.clear();
    b->GameFlowStep(&b.host);
    EXPECT_TRUE(b->m_GameOver) << "the guest has not said it is done";
    EXPECT_TRUE(b.host.sent.empty());
    b->m_OpponentReady = true; // the guest's "$|e" came
    b->GameFlowStep(&b.host);
    EXPECT_FALSE(b->m_GameOver);
    EXPECT_FALSE(b->m_OpponentReady);
    ASSERT_EQ(b.host.sent.size(), 2u);
    EXPECT_EQ(b.host.sent[0], "$|y");
    EXPECT_EQ(b.host.sent[1].rfind("$|b|", 0), 0u);
}

TEST(TablaGame, GuestReportsLeftoversAndSaysItIsDone) {
    TablaGameBench b(3);
    b->m_Online = true;
    b->m_LocalGame = false;
    b->m_TableCreator = false;
    b->QueueMessage("c|1|2|3|0|0|");
    b.Place({{3, "1"}});
    b->EndGame(0);
    ASSERT_FALSE(b.host.sent.empty());
    EXPECT_EQ(b.host.sent[0], "X|0 : 1") << "a match that goes on";
    EXPECT_EQ(b.host.sent.back(), "$|e");
    EXPECT_FALSE(b->HasMessage());
    EXPECT_TRUE(b->m_WaitingFlag) << "the guest waits for the host's next game";
    EXPECT_EQ(platform::GetOptionString("Backgammon 3 in 1", ""), "");
}

TEST(TablaGame, OnlineNoLeavesTheTable) {
    TablaGameBench b(0);
    b.newGame = false;
    b->m_Online = true;
    b->m_LocalGame = false;
    b->m_TableCreator = true;
    b.Place({{5, "2"}});
    b->EndGame(0);
    EXPECT_EQ(b.host.leaves, 1);
    EXPECT_EQ(b.host.selections, 0);
    EXPECT_TRUE(b->m_Retired);
    ASSERT_FALSE(b.host.sent.empty());
    EXPECT_EQ(b.host.sent[0], "$|n|1|1 : 0");
}

// ---- mouse and keys -----------------------------------------------------------------------------

TEST(TablaGame, ClickOnADieRollsOnlyWhenTheSpaceBarWould) {
    struct Row {
        const char* name;
        bool watching, waiting, rolled;
        int seat;
        bool rolls;
    };
    const Row rows[] = {
        {"own turn", false, false, false, 1, true},         {"watcher", true, false, false, 1, false},
        {"held table", false, true, false, 1, false},       {"already rolled", false, false, true, 1, false},
        {"opponent's turn", false, false, false, 2, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        TablaGameBench b(0);
        b->m_SeatOnTurn = r.seat;
        b->m_Watching = r.watching;
        b->m_WaitingFlag = r.waiting;
        b->m_DiceRolled = r.rolled;
        // The view's space bar rolls when DiceThrown() is false and seat 1 is on turn.
        const bool keyRolls = !b->DiceThrown() && b->m_SeatOnTurn == 1;
        EXPECT_EQ(keyRolls, r.rolls);
        b->m_Moves = {0, 0, 0, 0};
        b->OnLButtonDown(&b.host, b->m_DiceCentres[1]);
        EXPECT_EQ(b->m_Moves != (std::array<int, 4>{}), r.rolls);
        if (r.rolls) {
            EXPECT_EQ(b->m_TurnArrow, 1);
            EXPECT_TRUE(b->DiceThrown());
        }
    }
}

TEST(TablaGame, PickDragAndDrop) {
    TablaGameBench b(0);
    // Classic start, 3 and 1 for seat 1.
    b.Roll(1, 12); // dice 3 and 1
    ASSERT_EQ(b->m_Moves, (std::array<int, 4>{1, 3, 0, 0}));
    // A press off every checker picks nothing; on the top of point 18 the highest movable index.
    b->OnLButtonDown(&b.host, CPoint(20, 20));
    EXPECT_EQ(b->m_SelectedChecker, -1);
    const CPoint top18 = b->m_CheckerDrawPos[14];
    b->OnLButtonDown(&b.host, top18);
    ASSERT_GE(b->m_SelectedChecker, 10);
    const int picked = b->m_SelectedChecker;
    ASSERT_GE(b->m_nTargetsDistinctCount, 1);
    // A drag out of the board stops following; back on the board it follows.
    b->OnMouseMove(&b.host, CPoint(700, 300));
    EXPECT_EQ(b->m_CheckerDrawPos[static_cast<std::size_t>(picked)], top18);
    // Releasing on its own point leaves it there and clears the pick.
    b->OnLButtonUp(&b.host, top18);
    EXPECT_EQ(b->m_SelectedChecker, -1);
    EXPECT_EQ(b->m_CheckerPos[static_cast<std::size_t>(picked)], top18);
    // Dragged onto point 19 it is played with the 1.
    b->OnLButtonDown(&b.host, top18);
    const CRect& r19 = b->m_PointRects[19];
    b->OnMouseMove(&b.host, CPoint(r19.left + 19, r19.top + 100));
    b->OnLButtonUp(&b.host, CPoint(r19.left + 19, r19.top + 100));
    EXPECT_EQ(b->GetCheckerPoint(picked), 19);
    EXPECT_EQ(b->m_Moves, (std::array<int, 4>{0, 3, 0, 0}));
}

TEST(TablaGame, DoubleClickPlaysToTheSecondTarget) {
    TablaGameBench b(0);
    b.Place({{0, "1"}, {20, "2"}});
    b.Roll(1, 12); // 3 and 1: targets 1 and 3 (and 4 with both)
    b->LegalTargets(0);
    ASSERT_GE(b->m_nTargetsDistinctCount, 2);
    const int second = b->m_TargetsDistinct[1];
    b->OnLButtonDblClk(b->m_CheckerDrawPos[0]);
    EXPECT_EQ(b->GetCheckerPoint(0), second);
    EXPECT_EQ(b->m_SelectedChecker, -1);
}

// A pip count plate in a longer language is written smaller and stays on the felt, inside what
// its repaint covers; in English it keeps the usual size.
TEST(TablaGame, APipCountPlateKeepsToItsPlaceInEveryLanguage) {
    testkit::TempDir dir;
    platform::MakeDirectories(dir.path() + "files/translations/greek");
    dir.Write("files/translations/greek/translations.js",
              "{\n\"Pipcount\": \"\xCE\xA0\xCF\x8C\xCE\xBD\xCF\x84\xCE\xBF\xCE\xB9 "
              "\xCE\xB4\xCE\xB9\xCE\xB1\xCE\xB4\xCF\x81\xCE\xBF\xCE\xBC\xCE\xAE\xCF\x82\"\n}\n");
    platform::SetProgramFolder(dir.path());
    TablaGameBench b(1);
    const CPoint at = b->m_PipLabelPositions[1];
    auto plate = [&](const char* language) {
        CMain::SetLanguage(language);
        auto dc = std::make_unique<CMemoryDC>(1024, 740, kFelt);
        b->SelectFontSize(dc.get(), -13);
        b->DrawPipCounts(dc.get());
        return dc;
    };
    const auto english = plate("English");
    const auto greek = plate("Greek");
    CMain::SetLanguage("English");
    platform::SetProgramFolder("");
    const CRect beyond(at.x + 120, at.y - 3, at.x + 200, at.y + 23);
    EXPECT_TRUE(Inked(*greek, CRect(at.x, at.y, at.x + 100, at.y + 16)));
    EXPECT_FALSE(Inked(*greek, beyond));
    EXPECT_FALSE(Inked(*english, beyond));
    EXPECT_EQ(english->GetFont().height, -13);
    EXPECT_EQ(greek->GetFont().height, -13);
}

TEST(TablaGame, TargetAnchors) {
    EXPECT_EQ(CTabla::TargetAnchor(25, false), CPoint(94, 492));
    EXPECT_EQ(CTabla::TargetAnchor(-1, true), CPoint(94, 472));
    EXPECT_EQ(CTabla::TargetAnchor(0, false), CPoint(168, 17));
    EXPECT_EQ(CTabla::TargetAnchor(6, false), CPoint(431, 17));
    EXPECT_EQ(CTabla::TargetAnchor(12, true), CPoint(629, 472));
}

TEST(TablaGame, RightClickCyclesThePictureSets) {
    TablaGameBench b(0);
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        b->OnRButtonDown(&b.host, b->m_DiceCentres[0]);
        seen.push_back(platform::GetOptionInt("dice", 1));
    }
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 1, 2}));
    b->OnRButtonDown(&b.host, b->m_CheckerDrawPos[20]);
    EXPECT_EQ(platform::GetOptionInt("pools", 1), 2);
    b->OnRButtonDown(&b.host, CPoint(400, 100));
    EXPECT_EQ(platform::GetOptionInt("board", 1), 2);
    EXPECT_GT(b->m_BoardPicture.m_Width, 0);
}

TEST(TablaGame, TheWaitingBoardSleeps) {
    TablaGameBench b(0);
    b->m_SeatOnTurn = 1;
    b->m_DiceRolled = false;
    EXPECT_EQ(b->StepsWithWork() & CGameEntry::kPlayWork, 0u);
    b->m_SeatOnTurn = 2;
    EXPECT_NE(b->StepsWithWork() & CGameEntry::kPlayWork, 0u);
}

// ---- through the real view ------------------------------------------------------------------------

class TablaWiring : public TableFrameFixture {
protected:
    void SetUp() override {
        SetUpTable({"files/backgammon"});
    }
    // "Backgammon", the variant and "Local Game" in the selection make the board.
    CTabla* Start(int variant) {
        testkit::Script().Press(CIzborNaIgra::IDD, 1083);
        testkit::Script().Do(CIgraTabla::IDD, [variant](CDialog& d) {
            d.ClickControl(CIgraTabla::IDC_CLASSIC + variant);
            d.ClickControl(startdlg::IDC_LOCAL_GAME);
        });
        view->OnSelectGame();
        auto* t = view->GameAs<CTabla>();
        if (t) t->m_SoundOn = 0;
        return t;
    }
    // Runs the view's timers until seat 1 is to roll by hand (the computer may open).
    void UntilSeatOneRolls(CTabla& t) {
        view->UpdateTimers();
        for (int i = 0; i < 20000 && !(t.m_SeatOnTurn == 1 && !t.DiceThrown()); ++i) {
            testkit::Clock().Advance(20);
            view->UpdateTimers();
        }
    }
};

TEST_F(TablaWiring, EachVariantStartsFromTheSelectionAndTheSpaceBarRolls) {
    for (int variant = 0; variant <= 3; ++variant) {
        SCOPED_TRACE(variant);
        rnd::Seed(40 + static_cast<unsigned>(variant));
        CTabla* t = Start(variant);
        ASSERT_NE(t, nullptr) << "the local start makes the board";
        EXPECT_EQ(view->GameId, "Tabla");
        EXPECT_EQ(t->Facts().threeInOne, variant == 3);
        EXPECT_EQ(t->Facts().variant, variant == 3 ? 0 : variant);
        EXPECT_GT(t->m_BoardPicture.m_Width, 0);
        UntilSeatOneRolls(*t);
        ASSERT_EQ(t->m_SeatOnTurn, 1);
        // The waiting board sleeps: no play step runs until something happens.
        EXPECT_EQ(t->StepsWithWork() & CGameEntry::kPlayWork, 0u);
        view->Invalidate(false);
        testkit::ProcessEvents();
        SaveShot(*view, "tabla-start-" + std::to_string(variant) + ".png");
        // Locally the give-up button is always offered during a game, with its tooltip.
        testkit::WindowPixel(*view, 0, 0); // paints
        EXPECT_EQ(view->m_GameToolTip.TextAt(CPoint(670, 410)), "I give up");
        EXPECT_EQ(view->m_GameToolTip.TextAt(CPoint(640, 410)), "");
        view->OnKeyDown(VK_SPACE, 1, 0);
        EXPECT_TRUE(t->m_DiceRolled);
        EXPECT_EQ(t->m_TurnArrow, 1);
        // A pick shows the target markers.
        for (int c = 0; c < 15 && t->m_SelectedChecker < 0; ++c)
            if (t->CanMoveChecker(c))
                t->OnLButtonDown(view, t->m_CheckerDrawPos[static_cast<std::size_t>(c)]);
        testkit::ProcessEvents();
        SaveShot(*view, "tabla-pick-" + std::to_string(variant) + ".png");
        if (t->m_SelectedChecker >= 0)
            t->OnLButtonUp(view, t->m_CheckerDrawPos[static_cast<std::size_t>(t->m_SelectedChecker)]);
    }
}

} // namespace
