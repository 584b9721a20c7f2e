#pragma once
// Whole local Belote games for every seat count, driven by calling the game's steps directly:
// the boxes answered for ever, the run's transcript, the checks that the cards are conserved and
// the loop that plays seat 1's first valid card and lets the computer play the rest.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "app/Random.h"
#include "platform/testkit/TestKit.h"
#include "res/Resources.h"

namespace beloteGames {

constexpr int kGames = 200;
constexpr long kStepsPerGame = 400000; // far more than a game needs: a stalled game fails

// Keeps one answer waiting for a dialog, whatever number of times it opens.
inline void AlwaysDo(int templateId, std::function<void(CDialog&)> action) {
    testkit::Script().Do(templateId, [templateId, action](CDialog& d) {
        AlwaysDo(templateId, action);
        action(d);
    });
}
inline void AlwaysPress(int templateId, int controlId) {
    AlwaysDo(templateId, [controlId](CDialog& d) { d.ClickControl(controlId); });
}

struct Run {
    std::string transcript;
    int games = 0, deals = 0;
    bool stalled = false;
    std::string skipped;
};

// The question of a new game: one more game is over (its `totals` go to the transcript); Yes and
// the next game's seed until `games` are played, then No.
inline int AnswerNewGame(Run& run, int games, unsigned seed, const std::string& totals) {
    ++run.games;
    run.transcript += "= " + totals + "\n";
    if (run.games >= games) return IDCANCEL;
    rnd::Seed(seed + static_cast<unsigned>(run.games));
    return IDOK;
}

// The transcript's next entry starts on a line of its own.
inline void EndTheLine(Run& run) {
    if (!run.transcript.empty() && run.transcript.back() != '\n') run.transcript += '\n';
}

// A deal as the auction opens: the opening seat and the `pack` slots in order, then the bids as
// they come ("B 21 30": seat 2 bids clubs, seat 3 passes).
template <class Game>
void NoteTheDeal(const Game& g, Run& run, int pack) {
    EndTheLine(run);
    run.transcript += "D" + std::to_string(g.m_FirstPlayer) + ":";
    for (int i = 1; i <= pack; ++i) run.transcript += " " + std::to_string(g.m_Hand[static_cast<std::size_t>(i)]);
    run.transcript += "\nB";
}
template <class Game>
void NoteTheBids(Game& g, Run& run) {
    g.m_OnBid = [&run](int seat, int bid) { run.transcript += " " + std::to_string(seat) + std::to_string(bid); };
}

// Steps a started game to its bidding and gives it `bids` bidding steps: why a run cannot go on
// in this build, or "" when it can. `atTheBidding` sees the deal before the first bid.
template <class Game>
std::string ReachTheBidding(Game& g, int bids, const std::function<void()>& atTheBidding = {}) {
    for (long k = 0; k < 100000 && g.m_Phase != 2; ++k) g.GameFlowStep();
    if (g.m_Phase != 2) return "the deal does not start in this build";
    if (atTheBidding) atTheBidding();
    const int bidder = g.m_Bidder, passes = g.m_Passes;
    for (int k = 0; k < bids; ++k) g.BiddingStep();
    if (g.m_Phase == 2 && g.m_Bidder == bidder && g.m_Passes == passes && g.m_Contract == 0 &&
        testkit::Script().opened.empty())
        return "the bidding is not in this build";
    return "";
}

// The deal's `cards` cards are all in the hands, once each.
template <class Game>
void ExpectTheWholeDealInHand(const Game& g, int cards) {
    std::set<int> hands;
    for (int i = 1; i <= cards; ++i) hands.insert(g.m_Hand[i]);
    EXPECT_EQ(hands.size(), static_cast<std::size_t>(cards));
    EXPECT_EQ(hands.count(0), 0u);
}

// After a trick, the cards still in hand and those `gone` make the deal's `cards` again, and each
// seat has lost one card a trick.
template <class Game>
void ExpectTheCardsConserved(const Game& g, const std::set<int>& gone, int seats, int cards) {
    std::set<int> all(gone);
    int inHands = 0;
    for (int i = 1; i <= cards; ++i)
        if (g.m_Hand[i] != 0) {
            ++inHands;
            all.insert(g.m_Hand[i]);
        }
    EXPECT_EQ(inHands, cards - seats * g.m_Trick);
    EXPECT_EQ(all.size(), static_cast<std::size_t>(cards));
}

// The trick on the table, one card a seat, each never played before: into `gone` and the transcript.
template <class Game>
void RecordTheTrick(const Game& g, std::set<int>& gone, Run& run, int seats) {
    run.transcript += " " + std::to_string(g.m_Trick) + ":";
    for (int s = 1; s <= seats; ++s) {
        const int c = g.m_TableCard[s];
        EXPECT_NE(c, 0);
        EXPECT_TRUE(gone.insert(c).second) << "card " << c << " played twice";
        run.transcript += std::to_string(c) + (s < seats ? "," : "");
    }
    run.transcript += ">" + std::to_string(g.m_TrickWinner);
}

// What the dialogs of a run tell the loop: a deal was scored, a game was over by the rules, and
// the new game was asked for.
struct DealEnd {
    bool overExpected = false, askedNewGame = false, dealScored = false;
};

// Plays on until `games` games are over: seat 1 plays its first valid card, the computer the rest;
// every deal starts with its `cards` cards in hand and `onTrick` sees each trick once, taken.
// Each deal after the first goes to the transcript as its auction opens.
template <class Game>
void PlayGames(Game& g, Run& run, int games, int cards, DealEnd& end, const std::function<void(std::set<int>&)>& onTrick) {
    std::set<int> gone;
    int prevPhase = g.m_Phase == 2 ? 2 : -1, seenTrick = 0;
    long steps = 0;
    while (run.games < games) {
        if (++steps > kStepsPerGame * games) {
            run.stalled = true;
            break;
        }
        if (end.dealScored) {
            EXPECT_EQ(end.askedNewGame, end.overExpected) << run.transcript;
            end.dealScored = false;
            testkit::ProcessEvents(); // the closed boxes go, or every later one gets slower
        }
        g.GameFlowStep();
        if (g.m_Phase == 2 && prevPhase != 2) NoteTheDeal(g, run, cards);
        if (g.m_Phase == 5 && prevPhase != 5) {
            gone.clear();
            seenTrick = 0;
            EndTheLine(run);
            run.transcript += "C" + std::to_string(g.m_Contract) + " d" + std::to_string(g.m_DeclarerSeat) + " x" +
                              std::to_string(g.m_DoubledBy) + std::to_string(g.m_RedoubledBy) + " f" +
                              std::to_string(g.m_FirstPlayer);
            ExpectTheWholeDealInHand(g, cards);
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
                onTrick(gone);
            }
            g.GatherStep();
            continue;
        }
        if (g.m_Trick >= 8) continue;
        if (g.m_SeatOnTurn == 1 && g.m_TableCard[1] == 0) {
            for (int slot = 1; slot <= 8; ++slot)
                if (g.m_Hand[slot] != 0 && g.IsValidCard(slot)) {
                    g.PlayCard(slot);
                    break;
                }
            continue;
        }
        g.PlayStep();
    }
}

// A long run: not stalled, every game played, at least `dealsPerGame` deals a game on average.
inline void ExpectAWholeRun(const Run& run, int games, int dealsPerGame) {
    EXPECT_FALSE(run.stalled) << run.transcript.substr(run.transcript.size() > 2000 ? run.transcript.size() - 2000 : 0);
    EXPECT_EQ(run.games, games);
    EXPECT_GE(run.deals, games * dealsPerGame);
}

// One game from seed 7 is played the same twice over, and differently from seed 8.
inline void ExpectOneSeedPlaysTheSameGame(const std::function<Run(unsigned seed)>& play) {
    const Run first = play(7);
    if (!first.skipped.empty()) GTEST_SKIP() << first.skipped;
    const Run again = play(7);
    EXPECT_EQ(first.games, 1);
    EXPECT_EQ(first.transcript, again.transcript);
    const Run other = play(8);
    EXPECT_NE(first.transcript, other.transcript);
}

} // namespace beloteGames
