// Whole local games of four-player Belote, seat 1 scripted and seats 2 to 4 played by the computer,
// driven by calling the game's steps directly: the cards are conserved, tricks go to the right
// seat and add up by contract, every deal is scored as the rules say, games end by the 151 rule,
// and one seed always plays the same game.
// A few seeds' games are pinned whole, so a change of a rule, a computer or the shuffle shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "app/Random.h"
#include "dialogs/Announcement.h"
#include "dialogs/DlgNaddavane.h"
#include "dialogs/DlgORezultat.h"
#include "dialogs/DlgRezultat.h"
#include "games/belote/Belot4Players.h"
#include "platform/testkit/TestKit.h"
#include "res/Resources.h"
#include "tests/games/BeloteGamesFixture.h"
#include "tests/games/pins/Belote4Pins.h"
#include "tests/support/Pins.h"

namespace {

using namespace beloteGames;

// ---- the rules, written out again from the other side ------------------------------------------

int Team(int seat) { return seat % 2 == 1 ? 1 : 2; }

int AnnouncementPoints(int code) {
    if (code >= 1 && code <= 6) return 20;
    if (code >= 11 && code <= 15) return 50;
    if ((code >= 21 && code <= 24) || (code >= 31 && code <= 34)) return 100;
    if (code == 35) return 150;
    if (code == 36) return 200;
    return 0;
}

struct DealFacts {
    int contract = 0, declarer = 0, doubledBy = 0, redoubledBy = 0, carried = 0;
    int points[3] = {0, 0, 0};
    bool noTrick1 = false, noTrick2 = false;
    int belote[5] = {};
    int announce[5][2] = {};
};
struct Expected {
    int game[3] = {0, 0, 0};
    int carried = 0;
};

Expected Score(const DealFacts& f) {
    int pts[3] = {0, f.points[1], f.points[2]};
    for (int s = 1; s <= 4; ++s)
        if (f.belote[s] >= 1 && f.belote[s] <= 4) pts[Team(s)] += 20 * f.belote[s];
    if (f.contract != 5) {
        // Each kind goes to the side whose best of that kind is strictly higher.
        int best4[3] = {}, bestRun[3] = {};
        for (int s = 1; s <= 4; ++s)
            for (int c : f.announce[s]) {
                if (c > 30) best4[Team(s)] = std::max(best4[Team(s)], c);
                else if (c > 0) bestRun[Team(s)] = std::max(bestRun[Team(s)], c);
            }
        for (int s = 1; s <= 4; ++s)
            for (int c : f.announce[s]) {
                const int t = Team(s), o = 3 - t;
                if (c > 30 && best4[t] > best4[o]) pts[t] += AnnouncementPoints(c);
                if (c > 0 && c < 30 && bestRun[t] > bestRun[o]) pts[t] += AnnouncementPoints(c);
            }
    }
    const bool capot = f.noTrick1 || f.noTrick2;
    if (f.noTrick2) pts[1] += 90;
    if (f.noTrick1) pts[2] += 90;
    const int s = pts[1] + pts[2];
    const int kind = f.contract == 5 ? 1 : f.contract == 6 ? 2 : 0;
    Expected e;
    int c = f.carried;
    if (f.doubledBy == 0 && f.redoubledBy == 0) {
        const int a[3] = {3, 4, 5}, b[3] = {4, 5, 6}, in[3] = {-2, 0, 2};
        const int d = Team(f.declarer), o = 3 - d;
        if (pts[d] > pts[o]) {
            e.game[d] = c + (pts[d] + a[kind]) / 10;
            e.game[o] = (pts[o] + b[kind]) / 10;
            c = 0;
        } else if (pts[o] > pts[d]) {
            e.game[o] = c + (s + in[kind]) / 10;
            c = 0;
        } else {
            e.game[o] = (pts[o] + b[kind]) / 10;
            c += e.game[o];
        }
    } else {
        const int r = f.redoubledBy > 0 ? 1 : 0;
        // (multiplier, addend) of S for the winner, and of T (suit) or S for a drawn deal.
        static constexpr int kWin[3][2][2][2] = {{{{2, -4}, {1, -2}}, {{4, -8}, {1, -2}}},
                                                 {{{2, 0}, {1, 0}}, {{4, 0}, {1, 0}}},
                                                 {{{2, 4}, {1, 2}}, {{4, 8}, {1, 2}}}};
        static constexpr int kDrawn[3][2][2][2] = {{{{2, 0}, {1, 0}}, {{4, 0}, {1, 0}}},
                                                   {{{1, 0}, {1, 0}}, {{2, 0}, {1, 0}}},
                                                   {{{1, 2}, {1, 2}}, {{2, 4}, {1, 2}}}};
        const int cap = capot ? 1 : 0;
        if (pts[1] != pts[2]) {
            const auto& w = kWin[kind][r][cap];
            e.game[pts[1] > pts[2] ? 1 : 2] = c + (w[0] * s + w[1]) / 10;
            c = 0;
        } else {
            const auto& v = kDrawn[kind][r][cap];
            const int x = kind == 0 ? pts[1] : s;
            const int caller = f.redoubledBy > 0 ? f.redoubledBy : f.doubledBy;
            e.game[3 - Team(caller)] = (v[0] * x + v[1]) / 10;
            c += e.game[3 - Team(caller)];
        }
    }
    e.carried = c;
    return e;
}

int TrickWinner(const std::array<int, 5>& table, int led) {
    int best = 0;
    for (int s = 1; s <= 4; ++s) {
        const int c = table[static_cast<std::size_t>(s)];
        const bool trump = c > 100;
        const bool bestTrump = best > 0 && table[static_cast<std::size_t>(best)] > 100;
        if (trump && (!bestTrump || c > table[static_cast<std::size_t>(best)])) best = s;
        else if (!trump && !bestTrump && c / 10 == led / 10 && led < 100 &&
                 (best == 0 || c > table[static_cast<std::size_t>(best)]))
            best = s;
    }
    return best;
}

// ---- one run: games played on one object, each opened with its own seed ------------------------

class Belote4Games : public ::testing::Test {
protected:
    using Run = beloteGames::Run; // not the test's own Run()

    void SetUp() override {
        res::RegisterAll();
        AlwaysPress(CDlgNaddavane::IDD, CDlgNaddavane::IDC_PASS);
        AlwaysPress(352, IDOK); // the announcement box, every box checked
    }

    // Plays `games` games from `seed` on; the first deals of a game come from seed + its number.
    Run Play(unsigned seed, int games) {
        Run run;
        rnd::Seed(seed);
        auto owned = std::make_unique<CBelot4Players>();
        CBelot4Players& g = *owned;
        DealFacts facts;
        DealEnd end;
        g.m_RunDialog = [&](CDialog& d) -> int {
            switch (d.TemplateId()) {
            case CDlgRezultat::IDD: {
                const Expected e = Score(facts);
                EXPECT_EQ(g.m_DlgRezultat.m_nResult1, e.game[1]) << run.transcript;
                EXPECT_EQ(g.m_DlgRezultat.m_nResult2, e.game[2]);
                EXPECT_EQ(g.m_CarriedPoints, e.carried);
                run.transcript += " G" + std::to_string(e.game[1]) + "," + std::to_string(e.game[2]) + "\n";
                end.dealScored = true;
                ++run.deals;
                return IDOK;
            }
            case CDlgORezultat::IDD: {
                const int t1 = g.m_DlgResult.m_nTotal1, t2 = g.m_DlgResult.m_nTotal2;
                end.overExpected = (t1 >= 151 || t2 >= 151) && !g.m_NoTrick1 && !g.m_NoTrick2 && t1 != t2;
                end.askedNewGame = false;
                return IDOK;
            }
            case res::IDD_YESNO:
                EXPECT_TRUE(end.overExpected);
                end.askedNewGame = true;
                return AnswerNewGame(run, games, seed,
                                     std::to_string(g.m_DlgResult.m_nTotal1) + ":" +
                                         std::to_string(g.m_DlgResult.m_nTotal2));
            default:
                return IDOK;
            }
        };
        g.StartLocalGame();

        NoteTheBids(g, run);
        run.skipped = ReachTheBidding(g, 5, [&] { NoteTheDeal(g, run, 32); });
        if (!run.skipped.empty()) return run;
        PlayGames(g, run, games, 32, end, [&](std::set<int>& gone) {
            CheckTrick(g, gone, run);
            if (g.m_Trick == 8) Snapshot(g, facts);
        });
        return run;
    }

    static void CheckTrick(CBelot4Players& g, std::set<int>& gone, Run& run) {
        EXPECT_EQ(g.m_TrickWinnerOf[g.m_Trick], g.m_TrickWinner);
        EXPECT_EQ(TrickWinner(g.m_TableCard, g.m_LedCard), g.m_TrickWinner) << run.transcript;
        RecordTheTrick(g, gone, run, 4);
        ExpectTheCardsConserved(g, gone, 4, 32);
        if (g.m_Trick == 8) {
            const int total = g.m_DlgRezultat.m_nPoints1 + g.m_DlgRezultat.m_nPoints2;
            EXPECT_EQ(total, g.m_Contract == 5 ? 260 : g.m_Contract == 6 ? 258 : 162);
        }
    }

    static void Snapshot(const CBelot4Players& g, DealFacts& f) {
        f.contract = g.m_Contract;
        f.declarer = g.m_DeclarerSeat;
        f.doubledBy = g.m_DoubledBy;
        f.redoubledBy = g.m_RedoubledBy;
        f.carried = g.m_CarriedPoints;
        f.points[1] = g.m_DlgRezultat.m_nPoints1;
        f.points[2] = g.m_DlgRezultat.m_nPoints2;
        f.noTrick1 = g.m_NoTrick1;
        f.noTrick2 = g.m_NoTrick2;
        for (int s = 1; s <= 4; ++s) {
            f.belote[s] = g.m_Belote[s][0];
            for (int j = 0; j < 2; ++j) f.announce[s][j] = g.m_Announce[s][j];
        }
    }
};

TEST_F(Belote4Games, TwoHundredGamesKeepTheRules) {
    const Run run = Play(1000, kGames);
    if (!run.skipped.empty()) GTEST_SKIP() << run.skipped;
    ExpectAWholeRun(run, kGames, 5);
}

TEST_F(Belote4Games, OneSeedPlaysTheSameGame) {
    ExpectOneSeedPlaysTheSameGame([this](unsigned seed) { return Play(seed, 1); });
}

TEST_F(Belote4Games, SeededGamesArePinned) {
    for (const Pin& p : kBelote4Pins) {
        const Run run = Play(p.seed, 1);
        if (!run.skipped.empty()) GTEST_SKIP() << run.skipped;
        ExpectPinned("Belote for four, seed " + std::to_string(p.seed), run.transcript, p.transcript);
    }
}

} // namespace
