// Whole local games of two-player Belote, seat 2 played by the computer against a scripted seat 1
// (always passing and playing its first allowed card, or bidding and playing at random among what
// the rules allow), driven by calling the game's steps directly: the cards are conserved, tricks go
// to the right seat and add up, every computer card is allowed, every deal is scored as the rules
// say, games end by the 151 rule, and one seed always plays the same game.
// A few seeds' games are pinned whole, so a change of a rule, a computer or the shuffle shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/Random.h"
#include "dialogs/DlgNaddavane.h"
#include "dialogs/DlgORezultat.h"
#include "dialogs/DlgRezultatB2P.h"
#include "games/belote/Belot2Players.h"
#include "platform/testkit/TestKit.h"
#include "res/Resources.h"
#include "tests/games/BeloteGamesFixture.h"
#include "tests/games/pins/Belote2Pins.h"
#include "tests/support/Pins.h"

namespace {

using namespace beloteGames;

// ---- the rules, written out again from the other side ------------------------------------------

int Suit(int code) { return code > 100 ? 0 : code / 10; }

int CardValue(int code, int contract) {
    const auto i = static_cast<std::size_t>(code % 10);
    if (contract == 5) return std::array<int, 9>{0, 0, 0, 0, 4, 6, 8, 20, 22}[i];
    if (code > 100 || contract == 6) return std::array<int, 9>{0, 0, 0, 3, 4, 10, 11, 14, 20}[i];
    return std::array<int, 9>{0, 0, 0, 0, 2, 3, 4, 10, 11}[i];
}

// May a seat holding `hand` answer `led` with `card`?
bool Allowed(const std::vector<int>& hand, int card, int led, int contract) {
    const auto has = [&](auto pred) { return std::any_of(hand.begin(), hand.end(), pred); };
    const int s = Suit(led);
    if (contract == 5 || contract == 6) {
        if (Suit(card) != s) return !has([&](int c) { return Suit(c) == s; });
        if (contract == 6 && card < led) return !has([&](int c) { return Suit(c) == s && c > led; });
        return true;
    }
    if (led > 100) {
        if (card < 100) return !has([](int c) { return c > 100; });
        if (card < led) return !has([&](int c) { return c > led; });
        return true;
    }
    if (card > 100) return !has([&](int c) { return Suit(c) == s; });
    if (Suit(card) != s) return !has([&](int c) { return Suit(c) == s || c > 100; });
    return true;
}

int Winner(int c1, int c2, int led) {
    if (c1 > 100 || c2 > 100) return c1 > c2 ? 1 : 2;
    const bool f1 = Suit(c1) == Suit(led), f2 = Suit(c2) == Suit(led);
    if (f1 && f2) return c1 > c2 ? 1 : 2;
    return f1 ? 1 : 2;
}

int AnnouncementPoints(int code) {
    if (code >= 1 && code <= 6) return 20;
    if (code >= 11 && code <= 15) return 50;
    if (code >= 21 && code <= 34) return 100;
    if (code == 35) return 150;
    if (code == 36) return 200;
    return 0;
}

struct DealFacts {
    int contract = 0, declarer = 0, doubledBy = 0, redoubledBy = 0, carried = 0;
    int points[3] = {0, 0, 0};
    bool noTrick[3] = {};
    int belote[3] = {};
    int announce[3][2] = {};
};
struct Expected {
    int game[3] = {0, 0, 0};
    int carried = 0;
};

int R(int x) { return (x + 5) / 10; }

Expected Score(const DealFacts& f) {
    int p[3] = {0, f.points[1], f.points[2]};
    for (int s = 1; s <= 2; ++s) p[s] += 20 * f.belote[s];
    if (f.contract != 5) {
        // Each kind goes to the seat whose best of that kind is strictly higher.
        int best4[3] = {}, bestRun[3] = {};
        for (int s = 1; s <= 2; ++s)
            for (int c : f.announce[s]) {
                if (c > 30) best4[s] = std::max(best4[s], c);
                else if (c > 0) bestRun[s] = std::max(bestRun[s], c);
            }
        for (int s = 1; s <= 2; ++s)
            for (int c : f.announce[s]) {
                if (c > 30 && best4[s] > best4[3 - s]) p[s] += AnnouncementPoints(c);
                if (c > 0 && c < 30 && bestRun[s] > bestRun[3 - s]) p[s] += AnnouncementPoints(c);
            }
    }
    if (f.noTrick[2]) p[1] += 90;
    if (f.noTrick[1]) p[2] += 90;
    const bool capot = f.noTrick[1] || f.noTrick[2];
    Expected e;
    int k = f.carried;
    if (f.doubledBy == 0 && f.redoubledBy == 0) {
        const int d = f.declarer, o = 3 - d;
        if (p[d] > p[o]) {
            e.game[d] = k + R(p[d]);
            e.game[o] = R(p[o]);
            k = 0;
        } else if (p[d] < p[o]) {
            e.game[o] = k + R(p[1] + p[2]);
            k = 0;
        } else {
            e.game[o] = R(p[o]);
            k += e.game[o];
        }
    } else {
        const int m = capot ? 1 : f.redoubledBy > 0 ? 4 : 2;
        if (p[1] != p[2]) {
            e.game[p[1] > p[2] ? 1 : 2] = k + m * R(p[1] + p[2]);
            k = 0;
        } else {
            const int caller = f.redoubledBy > 0 ? f.redoubledBy : f.doubledBy;
            int share = m * R(p[1]);
            if (f.contract >= 5) share = (f.redoubledBy > 0 && !capot ? 2 : 1) * R(p[1] + p[2]);
            e.game[3 - caller] = share;
            k += share;
        }
    }
    e.carried = k;
    return e;
}

// ---- one run: games played on one object, each opened with its own seed ------------------------

class Belote2Games : public ::testing::Test {
protected:
    using Run = beloteGames::Run; // not the test's own Run()

    void SetUp() override { res::RegisterAll(); }

    // Plays `games` games from `seed` on; `randomSeat1`: seat 1 bids and plays at random.
    Run Play(unsigned seed, int games, bool randomSeat1) {
        Run run;
        rnd::Seed(seed);
        std::mt19937 seat1(seed);
        testkit::Script().Clear();
        AlwaysDo(352, [](CDialog& d) { d.ClickControl(IDOK); }); // announcements and Belotes, all declared
        AlwaysDo(CDlgNaddavane::IDD, [&](CDialog& d) {
            auto& box = static_cast<CDlgNaddavane&>(d);
            int button = CDlgNaddavane::IDC_PASS;
            if (randomSeat1 && seat1() % 3 == 0) {
                const auto on = CDlgNaddavane::EnabledButtons(box.m_nCurrentContract, box.m_bCanDouble,
                                                              box.m_bCanRedouble);
                std::vector<int> choices;
                for (int i = 1; i < CDlgNaddavane::kButtons; ++i)
                    if (on[static_cast<std::size_t>(i)]) choices.push_back(CDlgNaddavane::IDC_CLUB + i);
                if (!choices.empty()) button = choices[seat1() % choices.size()];
            }
            d.ClickControl(button);
        });

        auto owned = std::make_unique<CBelot2Players>();
        CBelot2Players& g = *owned;
        DealFacts facts;
        bool overExpected = false, askedNewGame = false, dealScored = false;
        g.m_RunDialog = [&](CDialog& d) -> int {
            switch (d.TemplateId()) {
            case CDlgRezultatB2P::IDD: {
                const Expected e = Score(facts);
                EXPECT_EQ(g.m_DlgRezultat.m_nResult1, e.game[1]) << run.transcript;
                EXPECT_EQ(g.m_DlgRezultat.m_nResult2, e.game[2]);
                EXPECT_EQ(g.m_CarriedPoints, e.carried);
                run.transcript += " G" + std::to_string(e.game[1]) + "," + std::to_string(e.game[2]) + "\n";
                dealScored = true;
                ++run.deals;
                return IDOK;
            }
            case CDlgORezultat::IDD: {
                const int t1 = g.m_DlgResult.m_nTotal1, t2 = g.m_DlgResult.m_nTotal2;
                overExpected = (t1 >= 151 || t2 >= 151) && !g.m_NoTrick1 && !g.m_NoTrick2 && t1 != t2;
                askedNewGame = false;
                return IDOK;
            }
            case res::IDD_YESNO:
                EXPECT_TRUE(overExpected);
                askedNewGame = true;
                return AnswerNewGame(run, games, seed,
                                     std::to_string(g.m_DlgResult.m_nTotal1) + ":" +
                                         std::to_string(g.m_DlgResult.m_nTotal2));
            default:
                return IDOK;
            }
        };
        g.StartLocalGame();
        g.m_AnimationStep = 1000; // every flight in one step: the rules are under test here, not the show

        NoteTheBids(g, run);
        run.skipped = ReachTheBidding(g, 3, [&] { NoteTheDeal(g, run, 24); });
        if (!run.skipped.empty()) return run;

        std::set<int> gone;
        int prevPhase = g.m_Phase == 2 ? 2 : -1, seenTrick = 0, sum[3] = {0, 0, 0};
        long steps = 0;
        while (run.games < games) {
            if (++steps > kStepsPerGame * games) {
                run.stalled = true;
                break;
            }
            if (dealScored) {
                EXPECT_EQ(askedNewGame, overExpected) << run.transcript;
                dealScored = false;
                testkit::ProcessEvents(); // the closed boxes go, or every later one gets slower
            }
            g.GameFlowStep();
            if (g.m_Phase == 2 && prevPhase != 2) NoteTheDeal(g, run, 24);
            if (g.m_Phase == 5 && prevPhase != 5) {
                gone.clear();
                seenTrick = 0;
                sum[1] = sum[2] = 0;
                EndTheLine(run);
                run.transcript += "C" + std::to_string(g.m_Contract) + " x" + std::to_string(g.m_DoubledBy) +
                                  std::to_string(g.m_RedoubledBy) + " f" + std::to_string(g.m_FirstPlayer);
                ExpectTheWholeDealInHand(g, 16);
            }
            prevPhase = g.m_Phase;
            if (g.m_Moving || g.m_DealFirstPending || g.m_DealRestPending) continue;
            if (g.m_Phase == 2) {
                g.BiddingStep();
                continue;
            }
            if (g.m_Phase != 5) continue;
            if (g.m_TrickWinner > 0) {
                if (seenTrick != g.m_Trick) {
                    seenTrick = g.m_Trick;
                    CheckTrick(g, gone, sum, run);
                    if (g.m_Trick == 8) Snapshot(g, facts);
                }
                g.GatherStep();
                continue;
            }
            if (g.m_Trick >= 8) continue;
            if (g.m_SeatOnTurn == 1 && g.m_TableCard[1] == 0) {
                std::vector<int> valid;
                for (int slot = 1; slot <= 8; ++slot)
                    if (g.m_Hand[slot] != 0 && g.IsValidCard(slot)) valid.push_back(slot);
                if (valid.empty()) {
                    ADD_FAILURE() << "seat 1 may play nothing: " << run.transcript;
                    run.stalled = true;
                    break;
                }
                g.PlayLocalCard(randomSeat1 ? valid[seat1() % valid.size()] : valid.front());
                continue;
            }
            if (g.m_SeatOnTurn == 2 && g.m_TableCard[2] == 0) {
                std::vector<int> hand;
                for (int i = 9; i <= 16; ++i)
                    if (g.m_Hand[i] != 0) hand.push_back(g.m_Hand[i]);
                const int led = g.m_Leader == 2 ? 0 : g.m_LedCard;
                g.PlayStep();
                const int card = g.m_TableCard[2];
                if (card != 0) {
                    EXPECT_NE(std::find(hand.begin(), hand.end(), card), hand.end()) << card;
                    if (led != 0) {
                        EXPECT_TRUE(Allowed(hand, card, led, g.m_Contract)) << run.transcript << card;
                    }
                }
                continue;
            }
            g.PlayStep();
        }
        return run;
    }

    static void CheckTrick(CBelot2Players& g, std::set<int>& gone, int* sum, Run& run) {
        const int c1 = g.m_TableCard[1], c2 = g.m_TableCard[2];
        const int led = g.m_Leader == 1 ? c1 : c2;
        EXPECT_EQ(g.m_LedCard, led);
        EXPECT_EQ(g.m_TrickWinnerOf[g.m_Trick], g.m_TrickWinner);
        EXPECT_EQ(Winner(c1, c2, led), g.m_TrickWinner) << run.transcript;
        EXPECT_TRUE(gone.insert(c1).second) << "card " << c1 << " played twice";
        EXPECT_TRUE(gone.insert(c2).second) << "card " << c2 << " played twice";
        run.transcript += " " + std::to_string(c1) + "," + std::to_string(c2) + ">" + std::to_string(g.m_TrickWinner);
        sum[g.m_TrickWinner] += CardValue(c1, g.m_Contract) + CardValue(c2, g.m_Contract) +
                                (g.m_Trick == 8 ? (g.m_Contract == 5 ? 20 : 10) : 0);
        EXPECT_EQ(g.m_DlgRezultat.m_nPoints1, sum[1]);
        EXPECT_EQ(g.m_DlgRezultat.m_nPoints2, sum[2]);
        ExpectTheCardsConserved(g, gone, 2, 16);
        // The played-cards list holds every card of the deal so far, in plain code.
        const auto played = std::count_if(g.m_PlayedCards.begin() + 1, g.m_PlayedCards.begin() + 17,
                                          [](int c) { return c != 0; });
        EXPECT_EQ(played, 2 * g.m_Trick);
    }

    static void Snapshot(const CBelot2Players& g, DealFacts& f) {
        f.contract = g.m_Contract;
        f.declarer = g.m_BidMade[2][static_cast<std::size_t>(g.m_Contract)] ? 2 : 1;
        f.doubledBy = g.m_DoubledBy;
        f.redoubledBy = g.m_RedoubledBy;
        f.carried = g.m_CarriedPoints;
        f.points[1] = g.m_DlgRezultat.m_nPoints1;
        f.points[2] = g.m_DlgRezultat.m_nPoints2;
        f.noTrick[1] = g.m_NoTrick1;
        f.noTrick[2] = g.m_NoTrick2;
        for (int s = 1; s <= 2; ++s) {
            f.belote[s] = g.m_Belote[s][0];
            for (int j = 0; j < 2; ++j) f.announce[s][j] = g.m_Announce[s][j];
        }
    }
};

TEST_F(Belote2Games, TwoHundredGamesAgainstAScriptedSeat1KeepTheRules) {
    for (bool randomSeat1 : {false, true}) {
        SCOPED_TRACE(randomSeat1 ? "seat 1 at random" : "seat 1 passes and plays its first card");
        const Run run = Play(randomSeat1 ? 3000 : 1000, kGames / 2, randomSeat1);
        if (!run.skipped.empty()) GTEST_SKIP() << run.skipped;
        ExpectAWholeRun(run, kGames / 2, 5);
    }
}

TEST_F(Belote2Games, OneSeedPlaysTheSameGame) {
    ExpectOneSeedPlaysTheSameGame([this](unsigned seed) { return Play(seed, 1, true); });
}

TEST_F(Belote2Games, SeededGamesArePinned) {
    for (const Pin& p : kBelote2Pins) {
        const Run run = Play(p.seed, 1, true);
        if (!run.skipped.empty()) GTEST_SKIP() << run.skipped;
        ExpectPinned("Belote for two, seed " + std::to_string(p.seed), run.transcript, p.transcript);
    }
}

} // namespace
