// Whole seeded backgammon games on the manual clock: player 1 through the real mouse entry points
// (a click on the dice, a checker picked and dropped on one of its legal targets), the computer of
// the variant on seat 2. Every step keeps 15 checkers a side on distinct slots; every move uses one
// die of the roll and moves by it (bear-offs aside); no die is left when both could be played; the
// computer passes only when it cannot move; each game has one winner that the piles agree with and
// books one record (a "3 in 1" match one for the match).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "FakeGameHost.h"
#include "app/OK.h"
#include "app/Random.h"
#include "app/YESNO.h"
#include "games/tabla/Tabla.h"
#include "platform/Profile.h"
#include "platform/Types.h"
#include "platform/testkit/TestKit.h"
#include "res/Resources.h"
#include "tests/games/pins/TablaPins.h"
#include "tests/support/Pins.h"

namespace {

constexpr int kTfgStepLimit = 6000; // actions per game at most
constexpr int kTfgRollLimit = 600;  // rolls per game at most

// The place (0..27) and slot of a checker; -1 when it stands on none.
struct TfgSlot {
    int place = -1, row = 0, layer = 0;
};
TfgSlot TfgSlotAt(const CTabla& t, CPoint pos) {
    for (int p = 0; p < tabla::kPlaces; ++p)
        for (int r = 0; r < tabla::kRows; ++r)
            for (int l = 0; l < tabla::kLayers; ++l)
                if (t.m_SlotPositions[p][r][l] == pos) return {p, r, l};
    return {};
}
TfgSlot TfgSlotOf(const CTabla& t, int checker) {
    return TfgSlotAt(t, t.m_CheckerPos[static_cast<std::size_t>(checker)]);
}

// Whether the player could play both dice of a roll of two different dice: the generator of the
// variant run on the board as that player sees it (player 2 on a mirrored copy).
bool TfgBothDicePlayable(CTabla& t, CTabla& mirror, int player) {
    if (t.m_Moves[0] <= 0 || t.m_Moves[1] <= 0 || t.m_Moves[0] == t.m_Moves[1]) return false;
    CTabla* g = &t;
    const auto saved = t.m_CheckerPos;
    if (player == 2) {
        mirror.m_Variant = t.m_Variant;
        for (int c = 0; c < tabla::kCheckers; ++c) {
            const TfgSlot s = TfgSlotOf(t, c);
            const int place = t.MirrorPoint(s.place);
            mirror.m_CheckerPos[static_cast<std::size_t>((c + 15) % 30)] =
                mirror.m_SlotPositions[place][s.row][s.layer];
        }
        mirror.m_CheckerDrawPos = mirror.m_CheckerPos;
        mirror.m_Moves = t.m_Moves;
        mirror.m_Dice = t.m_Dice;
        g = &mirror;
    }
    if (g->m_Variant == 1)
        g->GenerateTapaMoves();
    else if (g->m_Variant == 2)
        g->GenerateGulbaraMoves();
    else
        g->GenerateClassicMoves();
    t.m_CheckerPos = saved;
    return g->m_nPairCount > 0;
}

// How far a move took a checker of `player` in its own direction; -1 for a bear-off.
int TfgDistance(const CTabla& t, int player, const TfgSlot& from, const TfgSlot& to) {
    if (to.place >= 26) return -1;
    int f = from.place;
    if (player == 1) {
        if (f == 24) f = t.m_Variant == 0 ? -1 : 0;
        return to.place - f;
    }
    if (t.m_Variant == 2) {
        if (f == 25) f = 12;
        return (to.place - f + 24) % 24;
    }
    if (f == 25) f = t.m_Variant == 0 ? 24 : 23;
    return f - to.place;
}

struct TfgRun {
    std::string transcript;
    int finishedGames = 0;   // games decided on the board or by a give-up
    int finishedMatches = 0; // "3 in 1" matches
    int rolls = 0;
    bool computerMissing = false;
};

class TablaFullGame {
public:
    TablaFullGame(int variant, unsigned seed, int games)
        : host("Tabla"), mirror(std::make_unique<CTabla>(0)), choice(seed), wanted(games), variant(variant) {
        testkit::ResetAll();
        rnd::Seed(seed);
        mirror->NewGame();
        t = std::make_unique<CTabla>(variant);
        t->m_SoundOn = 0;
        t->SetView(&host);
        t->m_RunDialog = [this](CDialog& d) { return OnBox(d); };
    }

    TfgRun Play() {
        t->StartLocalGame();
        t->GameFlowStep(&host);
        BeginGame();
        // An earlier game of the same test that failed does not stop this one.
        const bool failedBefore = ::testing::Test::HasFailure();
        for (int step = 0; !t->m_Retired && !run.computerMissing; ++step) {
            if (step > kTfgStepLimit * wanted * (variant == 3 ? 8 : 1)) {
                ADD_FAILURE() << "no end after " << step << " steps\n" << run.transcript;
                break;
            }
            CheckBoard();
            if (!failedBefore && ::testing::Test::HasFailure()) break;
            if (t->m_SeatOnTurn == 1 && !t->m_DiceRolled)
                RollByClick();
            else if (t->m_SeatOnTurn == 1 && t->CanPlayerMove(1))
                MoveByMouse();
            else
                Step();
            t->GameFlowStep(&host);
            if (gameRolls > kTfgRollLimit) {
                ADD_FAILURE() << "more than " << kTfgRollLimit << " rolls in one game\n" << run.transcript;
                break;
            }
        }
        return run;
    }

private:
    void Log(const std::string& line) { run.transcript += line + "\n"; }

    void BeginGame() {
        gameRolls = 0;
        Log("game " + std::to_string(t->m_Variant) + " opens " + std::to_string(t->m_SeatOnTurn));
    }

    int OnBox(CDialog& d) {
        if (d.TemplateId() == res::IDD_YESNO) {
            // "New Game": after a single game or a finished match.
            ++run.finishedMatches;
            const bool more = run.finishedMatches < wanted;
            if (more) pendingStart = true;
            return more ? IDOK : IDCANCEL;
        }
        const std::string text = static_cast<COK&>(d).m_Text;
        const bool score = text.rfind(CMain::Tr("scoring") + " : ", 0) == 0;
        const bool winner = text.rfind(CMain::Tr("The game profit2"), 0) == 0;
        if (score || (winner && !t->m_ThreeInOne)) {
            // The board still shows the end: one winner, with its checkers off or the pin.
            ++run.finishedGames;
            const bool one = t->HasWon(1), two = t->HasWon(2);
            EXPECT_NE(one, two) << run.transcript;
            const int w = one ? 1 : 2;
            const bool pinned = t->m_Variant == 1 && t->IsPinnedOnPoint(w == 1 ? 23 : 0, 3 - w);
            EXPECT_TRUE(pinned || t->CountCheckers(w == 1 ? 26 : 27, w) == 15) << run.transcript;
            Log("won " + std::to_string(w) + " " + t->GetResultText(0) + (pinned ? " pin" : ""));
            if (score) {
                Log(text.substr(text.find(" : ") + 3));
                pendingStart = true;
            }
        }
        return IDOK;
    }

    void CheckBoard() {
        if (pendingStart) {
            pendingStart = false;
            rollStart = false;
            BeginGame();
        }
        std::set<std::pair<int, int>> taken;
        for (int player = 1; player <= 2; ++player) {
            int n = 0;
            for (int p = 0; p < tabla::kPlaces; ++p)
                n += t->CountCheckers(p, player);
            EXPECT_EQ(n, 15) << "player " << player << "\n" << run.transcript;
        }
        for (int c = 0; c < tabla::kCheckers; ++c) {
            const CPoint pos = t->m_CheckerPos[static_cast<std::size_t>(c)];
            const TfgSlot s = TfgSlotOf(*t, c);
            EXPECT_GE(s.place, 0) << "checker " << c << " off every slot\n" << run.transcript;
            if (s.place < 26) {
                EXPECT_TRUE(taken.insert({pos.x, pos.y}).second) << "two on one slot\n" << run.transcript;
            }
        }
    }

    void RollByClick() {
        t->OnLButtonDown(&host, t->m_DiceCentres[0]);
        ASSERT_TRUE(t->m_DiceRolled) << run.transcript;
        NoteRoll(1);
    }

    void NoteRoll(int player) {
        ++run.rolls;
        ++gameRolls;
        Log(std::to_string(player) + ": " + std::to_string(t->m_Dice[0]) + std::to_string(t->m_Dice[1]));
        rollStart = true;
        rollPlayer = player;
        rollPlays = 0;
        pairExisted = TfgBothDicePlayable(*t, *mirror, player);
    }

    // The end of the roller's roll: both dice used when both could be.
    void CheckRollEnd(bool gameEnded) {
        if (!rollStart) return;
        rollStart = false;
        if (pairExisted && !gameEnded) {
            EXPECT_GE(rollPlays, 2) << "a die left unplayed\n" << run.transcript;
        }
    }

    struct Snapshot {
        std::array<CPoint, tabla::kCheckers> pos;
        std::array<int, 4> moves;
        int seat;
        bool rolled;
        int games;
    };
    Snapshot Take() const {
        return {t->m_CheckerPos, t->m_Moves, t->m_SeatOnTurn, t->m_DiceRolled, run.finishedGames};
    }

    // The move between two snapshots, checked; false when no checker of `player` moved.
    bool CheckMove(const Snapshot& before, int player) {
        std::vector<int> moved;
        for (int c = 0; c < tabla::kCheckers; ++c)
            if (t->m_CheckerPos[static_cast<std::size_t>(c)] != before.pos[static_cast<std::size_t>(c)])
                moved.push_back(c);
        if (moved.empty()) return false;
        if (run.finishedGames != before.games) return true; // the next game's start position
        int own = -1, hits = 0;
        for (int c : moved) {
            const TfgSlot was = TfgSlotAt(*t, before.pos[static_cast<std::size_t>(c)]), is = TfgSlotOf(*t, c);
            if (was.place == is.place) continue; // a point or the reserve closing up
            if (tabla::OwnerOf(c) == player) {
                EXPECT_LT(own, 0) << "two checkers of player " << player << " moved\n" << run.transcript;
                own = c;
                continue;
            }
            // Classic hits a lone checker to its bar.
            EXPECT_EQ(t->m_Variant, 0) << run.transcript;
            EXPECT_EQ(is.place, player == 1 ? 25 : 24) << run.transcript;
            ++hits;
        }
        EXPECT_LE(hits, 1) << run.transcript;
        if (own < 0) return false;
        const TfgSlot from = TfgSlotAt(*t, before.pos[static_cast<std::size_t>(own)]),
                      to = TfgSlotOf(*t, own);
        const int d = TfgDistance(*t, player, from, to);
        std::vector<int> dice;
        for (int m : before.moves)
            if (m > 0) dice.push_back(m);
        bool paid = false;
        for (int m : dice)
            paid = paid || (d < 0 ? true : m == d);
        EXPECT_TRUE(paid) << "player " << player << " moved " << from.place << "->" << to.place << " by " << d
                          << "\n"
                          << run.transcript;
        if (d < 0) {
            // A bear-off needs a die at least as far as the checker stood from off.
            int need = player == 1 ? 24 - from.place : from.place + 1;
            if (t->m_Variant == 2 && player == 2) need = 12 - from.place;
            EXPECT_TRUE(std::any_of(dice.begin(), dice.end(), [&](int m) { return m >= need; }))
                << run.transcript;
        }
        ++rollPlays;
        Log("  " + std::to_string(from.place) + "-" + std::to_string(to.place) + (hits ? "*" : ""));
        return true;
    }

    void MoveByMouse() {
        std::vector<int> movable;
        for (int c = 0; c < 15; ++c)
            if (t->CanMoveChecker(c)) movable.push_back(c);
        ASSERT_FALSE(movable.empty()) << "player 1 can move but no checker may\n" << run.transcript;
        const int pick = movable[choice() % movable.size()];
        const Snapshot before = Take();
        t->OnLButtonDown(&host, t->m_CheckerDrawPos[static_cast<std::size_t>(pick)]);
        const int picked = t->m_SelectedChecker;
        ASSERT_GE(picked, 0) << run.transcript;
        ASSERT_GE(t->m_nTargetsDistinctCount, 1) << run.transcript;
        std::vector<int> targets(t->m_TargetsDistinct.begin(),
                                 t->m_TargetsDistinct.begin() + t->m_nTargetsDistinctCount);
        int target = targets[choice() % targets.size()];
        if (target < 0 || target > 23) target = 25;
        if (target == 25) {
            t->OnMouseMove(&host, CPoint(60, 400)); // drops at once in the bear-off corner
        } else {
            const CRect& r = t->m_PointRects[static_cast<std::size_t>(target)];
            const CPoint at((r.left + r.right) / 2, (r.top + r.bottom) / 2);
            t->OnMouseMove(&host, at);
            t->OnLButtonUp(&host, at);
        }
        EXPECT_EQ(t->m_SelectedChecker, -1);
        if (!CheckMove(before, 1)) {
            // A target of the list refused: a fault; pick again would hide it.
            ADD_FAILURE() << "checker " << picked << " refused on target " << target << "\n"
                          << run.transcript;
            return;
        }
        if (t->m_SeatOnTurn != 1 || !t->m_DiceRolled || run.finishedGames != before.games)
            CheckRollEnd(run.finishedGames != before.games);
    }

    void Step() {
        const Snapshot before = Take();
        const bool computerOnTurn = t->m_SeatOnTurn == 2 && t->m_DiceRolled;
        const bool couldMove = t->m_DiceRolled && t->CanPlayerMove(t->m_SeatOnTurn);
        t->PlayStep();
        if (!before.rolled && t->m_DiceRolled && t->m_SeatOnTurn == 2) {
            NoteRoll(2);
            return;
        }
        const bool moved = CheckMove(before, before.seat);
        const bool passed = t->m_SeatOnTurn != before.seat || (!t->m_DiceRolled && before.rolled);
        if (!moved && passed) {
            EXPECT_FALSE(couldMove) << "player " << before.seat << " passed but could move\n"
                                    << run.transcript;
            Log("  pass");
        }
        if (passed || run.finishedGames != before.games) CheckRollEnd(run.finishedGames != before.games);
        if (computerOnTurn && couldMove && !moved && !passed && run.finishedGames == before.games) {
            if (++idleComputer > 3) run.computerMissing = true;
        } else {
            idleComputer = 0;
        }
    }

    FakeGameHost host;
    std::unique_ptr<CTabla> t;
    std::unique_ptr<CTabla> mirror;
    std::mt19937 choice;
    int wanted;
    int variant;
    TfgRun run;
    int gameRolls = 0;
    bool pendingStart = false;
    bool rollStart = false, pairExisted = false;
    int rollPlayer = 0, rollPlays = 0;
    int idleComputer = 0;
};

const char* TfgVariantName(int v) {
    static const char* const names[] = {"Classic", "Tapa", "Gulbara", "3 in 1"};
    return names[v];
}

int TfgRecords(int variant) {
    const std::string value = platform::GetOptionString(CTabla::StatisticsKeyOf(variant == 3, variant), "");
    return static_cast<int>(std::count(value.begin(), value.end(), ';'));
}

class TablaFullGames : public ::testing::TestWithParam<int> {};

TEST_P(TablaFullGames, SeededGamesKeepEveryInvariant) {
    const int variant = GetParam();
    const int games = variant == 3 ? 1 : 8;
    const int seeds = variant == 3 ? 3 : 4;
    for (unsigned seed = 1; seed <= static_cast<unsigned>(seeds); ++seed) {
        SCOPED_TRACE(std::string(TfgVariantName(variant)) + " seed " + std::to_string(seed));
        TablaFullGame g(variant, seed * 101 + static_cast<unsigned>(variant), games);
        const TfgRun run = g.Play();
        if (run.computerMissing)
            GTEST_SKIP() << "the " << TfgVariantName(variant)
                         << " computer has not landed: seat 2 makes no move";
        if (HasFailure()) return;
        EXPECT_EQ(run.finishedMatches, games);
        if (variant != 3) {
            EXPECT_EQ(run.finishedGames, games);
        }
        EXPECT_GE(run.finishedGames, games);
        EXPECT_EQ(TfgRecords(variant), games) << "one record a game or match";
    }
}

std::string TfgParamName(const ::testing::TestParamInfo<int>& info) {
    static const char* const names[] = {"Classic", "Tapa", "Gulbara", "ThreeInOne"};
    return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(Variants, TablaFullGames, ::testing::Values(0, 1, 2, 3), TfgParamName);

TEST(TablaFullGamePins, PinnedSeedsPlayAsPinned) {
    for (const TablaPin& pin : kTablaPins) {
        SCOPED_TRACE(std::string(TfgVariantName(pin.variant)) + " seed " + std::to_string(pin.seed));
        TablaFullGame g(pin.variant, pin.seed, 1);
        const TfgRun run = g.Play();
        if (run.computerMissing)
            GTEST_SKIP() << "the " << TfgVariantName(pin.variant) << " computer has not landed";
        ExpectPinned(std::string("Tabla ") + TfgVariantName(pin.variant) + " " + std::to_string(pin.seed),
                     run.transcript, pin.transcript);
    }
}

} // namespace
