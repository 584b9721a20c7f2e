// Whole local games of three-player Belote, seat 1 scripted and seats 2 and 3 played by the
// computer, driven by calling the game's steps directly: the cards are conserved, tricks go to the
// right seat and add up by contract, every deal is scored as the rules say, games end by the 151
// rule, and one seed always plays the same game.
// A few seeds' games are pinned whole, so a change of a rule, a computer or the shuffle shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <set>
#include <string>

#include "app/Random.h"
#include "dialogs/DlgNaddavane.h"
#include "dialogs/DlgORezultat.h"
#include "dialogs/DlgRezultatB3P.h"
#include "games/belote/Belot3Players.h"
#include "platform/testkit/TestKit.h"
#include "res/Resources.h"
#include "tests/games/BeloteGamesFixture.h"
#include "tests/games/pins/Belote3Pins.h"
#include "tests/support/Pins.h"

namespace {

using namespace beloteGames;

// ---- the rules, written out again from the other side ------------------------------------------

int AnnouncementPoints(int code) {
    if (code >= 1 && code <= 6) return 20;
    if (code >= 11 && code <= 15) return 50;
    if ((code >= 21 && code <= 24) || (code >= 31 && code <= 34)) return 100;
    if (code == 35) return 150;
    if (code == 36) return 200;
    return 0;
}

struct DealFacts {
    int contract = 0, declarer = 0, doubledBy = 0, redoubledBy = 0, doublerBefore = 0, carried = 0;
    int points[4] = {};
    bool noTrick[4] = {};
    int belote[4] = {};
    int announce[4][2] = {};
};
struct Expected {
    int game[4] = {};
    int carried = 0;
};

int Tens(int x) { return (x + 5) / 10; }

Expected Score(const DealFacts& f) {
    int p[4] = {0, f.points[1], f.points[2], f.points[3]};
    for (int s = 1; s <= 3; ++s) p[s] += 20 * std::clamp(f.belote[s], 0, 4);
    if (f.contract != 5) {
        // Each kind goes to the one seat whose best of that kind is above every other seat's.
        for (const bool four : {true, false}) {
            int best[4] = {};
            for (int s = 1; s <= 3; ++s)
                for (int c : f.announce[s])
                    if (four ? c > 30 : (c > 0 && c < 30)) best[s] = std::max(best[s], c);
            for (int s = 1; s <= 3; ++s) {
                bool top = best[s] > 0;
                for (int o = 1; o <= 3; ++o) top = top && (o == s || best[o] < best[s]);
                if (!top) continue;
                for (int c : f.announce[s])
                    if (four ? c > 30 : (c > 0 && c < 30)) p[s] += AnnouncementPoints(c);
            }
        }
    }
    for (int x = 1; x <= 3; ++x)
        if (f.noTrick[x])
            for (int y = 1; y <= 3; ++y)
                if (!f.noTrick[y]) p[y] += 50;

    Expected e;
    const int h = f.carried;
    const auto alone = [&](int s) {
        for (int o = 1; o <= 3; ++o)
            if (o != s && p[o] >= p[s]) return false;
        return true;
    };
    if (f.doubledBy == 0 && f.redoubledBy == 0) {
        const int c = f.declarer;
        if (alone(c)) {
            for (int s = 1; s <= 3; ++s) e.game[s] = Tens(p[s]);
            e.game[c] += h;
            return e;
        }
        for (int x = 1; x <= 3; ++x)
            if (x != c && alone(x)) {
                for (int s = 1; s <= 3; ++s) e.game[s] = s == c ? 0 : Tens(p[s]);
                e.game[x] = h + Tens(p[x] + p[c]);
                return e;
            }
        const int a = c % 3 + 1, b = a % 3 + 1;
        if (p[a] == p[b] && p[a] > p[c]) {
            e.game[a] = h / 2 + (p[a] + p[c] / 2 + 5) / 10;
            e.game[b] = h / 2 + (p[b] + p[c] / 2 + 5) / 10;
            return e;
        }
        e.game[a] = Tens(p[a]);
        e.game[b] = Tens(p[b]);
        e.carried = h + Tens(p[c]);
        return e;
    }
    const bool re = f.redoubledBy > 0;
    const int mult = re ? 4 : 2;
    const int l = re ? f.redoubledBy : f.doubledBy;
    int k = re ? f.doublerBefore : f.declarer;
    if (k < 1 || k > 3 || k == l) k = f.declarer != l ? f.declarer : l % 3 + 1;
    const int t = 6 - l - k;
    e.game[t] = Tens(p[t]);
    if (alone(l)) e.game[l] = h + mult * Tens(p[l] + p[k]);
    else if (alone(k)) e.game[k] = h + mult * Tens(p[l] + p[k]);
    else if (alone(t)) e.game[t] = h + Tens(p[l] + p[k] + p[t]);
    else if (p[l] == p[k]) {
        e.game[k] = mult * Tens(p[k]);
        e.carried = h + mult * Tens(p[l]);
    } else {
        e.carried = h + mult * Tens(p[l] + p[k]);
    }
    return e;
}

int TrickTaker(const std::array<int, 5>& table, int led) {
    int best = 0;
    for (int s = 1; s <= 3; ++s) {
        const int c = table[static_cast<std::size_t>(s)];
        const bool trump = c > 100;
        const bool bestTrump = best > 0 && table[static_cast<std::size_t>(best)] > 100;
        if (trump && (!bestTrump || c > table[static_cast<std::size_t>(best)])) best = s;
        else if (!trump && !bestTrump && led < 100 && c / 10 == led / 10 &&
                 (best == 0 || c > table[static_cast<std::size_t>(best)]))
            best = s;
    }
    return best;
}

class Belote3Games : public ::testing::Test {
protected:
    using Run = beloteGames::Run; // not the test's own Run()

    void SetUp() override {
        res::RegisterAll();
        testkit::Script().Clear();
        AlwaysPress(CDlgNaddavane::IDD, CDlgNaddavane::IDC_PASS);
        AlwaysPress(352, IDOK); // the announcement box, every box checked
    }

    Run Play(unsigned seed, int games) {
        Run run;
        rnd::Seed(seed);
        auto owned = std::make_unique<CBelot3Players>();
        CBelot3Players& g = *owned;
        DealFacts facts;
        DealEnd end;
        g.m_RunDialog = [&](CDialog& d) -> int {
            switch (d.TemplateId()) {
            case CDlgRezultatB3P::IDD: {
                const Expected e = Score(facts);
                const CDlgRezultatB3P& r = g.m_DlgRezultat;
                EXPECT_EQ(r.m_nResult1, e.game[1]) << run.transcript;
                EXPECT_EQ(r.m_nResult2, e.game[2]);
                EXPECT_EQ(r.m_nResult3, e.game[3]);
                EXPECT_EQ(g.m_CarriedPoints, e.carried);
                run.transcript += " G" + std::to_string(e.game[1]) + "," + std::to_string(e.game[2]) + "," +
                                  std::to_string(e.game[3]) + "\n";
                end.dealScored = true;
                ++run.deals;
                return IDOK;
            }
            case CDlgORezultat::IDD: {
                const int t[3] = {g.m_DlgResult.m_nTotal1, g.m_DlgResult.m_nTotal2, g.m_DlgResult.m_nTotal3};
                const int trickless = g.m_NoTrick1 + g.m_NoTrick2 + g.m_NoTrick3;
                const bool reached = t[0] >= 151 || t[1] >= 151 || t[2] >= 151;
                const bool even = (t[0] == t[1] && t[0] > 151) || (t[0] == t[2] && t[0] > 151) ||
                                  (t[1] == t[2] && t[1] > 151);
                end.overExpected = reached && trickless < 2 && !even;
                end.askedNewGame = false;
                return IDOK;
            }
            case res::IDD_YESNO:
                EXPECT_TRUE(end.overExpected);
                end.askedNewGame = true;
                return AnswerNewGame(run, games, seed,
                                     std::to_string(g.m_DlgResult.m_nTotal1) + ":" +
                                         std::to_string(g.m_DlgResult.m_nTotal2) + ":" +
                                         std::to_string(g.m_DlgResult.m_nTotal3));
            default:
                return IDOK;
            }
        };
        g.StartLocalGame();

        // The bidding, the play and the computer belong to the play side of the game.
        NoteTheBids(g, run);
        run.skipped = ReachTheBidding(g, 5, [&] { NoteTheDeal(g, run, 24); });
        if (!run.skipped.empty()) return run;
        PlayGames(g, run, games, 24, end, [&](std::set<int>& gone) {
            CheckTrick(g, gone, run);
            if (g.m_Trick == 8) Snapshot(g, facts);
        });
        return run;
    }

    static void CheckTrick(CBelot3Players& g, std::set<int>& gone, Run& run) {
        EXPECT_EQ(g.m_TrickWinnerOf[g.m_Trick], g.m_TrickWinner);
        EXPECT_EQ(TrickTaker(g.m_TableCard, g.m_LedCard), g.m_TrickWinner) << run.transcript;
        RecordTheTrick(g, gone, run, 3);
        ExpectTheCardsConserved(g, gone, 3, 24);
        if (g.m_Trick == 8) {
            const CDlgRezultatB3P& r = g.m_DlgRezultat;
            EXPECT_EQ(r.m_nPoints1 + r.m_nPoints2 + r.m_nPoints3,
                      g.m_Contract == 5 ? 260 : g.m_Contract == 6 ? 258 : 162);
        }
    }

    static void Snapshot(const CBelot3Players& g, DealFacts& f) {
        f.contract = g.m_Contract;
        f.declarer = g.m_DeclarerSeat;
        f.doubledBy = g.m_DoubledBy;
        f.redoubledBy = g.m_RedoubledBy;
        f.doublerBefore = g.m_DoublerBeforeRedouble;
        f.carried = g.m_CarriedPoints;
        const CDlgRezultatB3P& r = g.m_DlgRezultat;
        f.points[1] = r.m_nPoints1;
        f.points[2] = r.m_nPoints2;
        f.points[3] = r.m_nPoints3;
        f.noTrick[1] = g.m_NoTrick1;
        f.noTrick[2] = g.m_NoTrick2;
        f.noTrick[3] = g.m_NoTrick3;
        for (int s = 1; s <= 3; ++s) {
            f.belote[s] = g.m_Belote[s][0];
            for (int j = 0; j < 2; ++j) f.announce[s][j] = g.m_Announce[s][j];
        }
    }
};

TEST_F(Belote3Games, TwoHundredGamesKeepTheRules) {
    const Run run = Play(1000, kGames);
    if (!run.skipped.empty()) GTEST_SKIP() << run.skipped;
    ExpectAWholeRun(run, kGames, 3);
}

TEST_F(Belote3Games, OneSeedPlaysTheSameGame) {
    ExpectOneSeedPlaysTheSameGame([this](unsigned seed) { return Play(seed, 1); });
}

TEST_F(Belote3Games, SeededGamesArePinned) {
    for (const Pin& p : kBelote3Pins) {
        const Run run = Play(p.seed, 1);
        if (!run.skipped.empty()) GTEST_SKIP() << run.skipped;
        ExpectPinned("Belote for three, seed " + std::to_string(p.seed), run.transcript, p.transcript);
    }
}

} // namespace
