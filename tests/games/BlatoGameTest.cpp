// Whole local games of Sergeant Major with the computer's choices on every seat, driven by calling
// the game's steps directly: cards are conserved, every card played is legal and played on turn,
// every deal's balances add up to zero, every game ends, and one seed always plays the same game.
// A few seeds' games are pinned whole, so a change of a rule, a computer or the shuffle shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/INFO.h"
#include "app/Random.h"
#include "dialogs/BlatoGetCards.h"
#include "dialogs/DlgObiaviavaneBla.h"
#include "games/blato/Blato.h"
#include "platform/testkit/TestKit.h"
#include "res/Resources.h"
#include "tests/games/pins/BlatoPins.h"
#include "tests/support/Pins.h"

namespace {

constexpr int kGames = 200;
constexpr long kStepsPerGame = 3000000; // far more than a game needs: a stalled game fails

int Natural(int code, int contract) { return code > 1000 ? code % 100 + contract * 100 : code; }

struct GameRun {
    std::vector<std::string> transcript;
    std::vector<std::string> faults;
    int deals = 0;
    bool ended = false;
    int Count(const std::string& prefix) const {
        return static_cast<int>(std::count_if(transcript.begin(), transcript.end(),
                                              [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
    }
};

// Seat 1 answers like a computer: the first allowed announcement, draws in the suits it may take
// from the seats that owe, the first legal card, and the talon as dealt.
GameRun PlayGame(std::uint32_t seed, int length) {
    GameRun run;
    rnd::Seed(seed);
    CBlato g(length);
    std::vector<int> played; // cards played in this deal, natural codes
    const auto fault = [&](const std::string& what) {
        if (run.faults.size() < 20) run.faults.push_back(what);
    };
    g.m_Log = [&](const std::string& line) {
        run.transcript.push_back(line);
        if (line.rfind("deal ", 0) == 0) played.clear();
        int seat = 0, card = 0;
        if (std::sscanf(line.c_str(), "seat %d plays %d", &seat, &card) == 2) {
            if (seat != g.m_SeatOnTurn) fault("off turn: " + line);
            const int slot = [&] {
                for (int s = (seat - 1) * 16 + 1; s <= seat * 16; ++s)
                    if (g.m_Hand[s] == card) return s;
                return 0;
            }();
            if (slot == 0 || !g.FollowsSuit(seat, slot)) fault("illegal: " + line);
            played.push_back(Natural(card, g.m_Contract));
        }
        if (line.rfind("deal result", 0) == 0) {
            ++run.deals;
            if (g.m_Balance[1] + g.m_Balance[2] + g.m_Balance[3] != 0) fault("balances: " + line);
            for (int s = 1; s <= 3; ++s)
                if (g.m_Balance[s] < -8 || g.m_Balance[s] > 13) fault("balance range: " + line);
        }
    };
    g.m_RunBox = [&](const std::string&, bool question) {
        if (question) run.ended = true;
        return question ? IDNO : IDOK;
    };
    g.m_RunDialog = [&](CDialog& d) {
        if (auto* a = dynamic_cast<CDlgObiaviavaneBla*>(&d)) {
            a->m_nChoice = -1;
            // Every other game seat 1 passes once, so redeals come too.
            if (seed % 2 == 0 && !a->m_bUsed[0]) return IDOK;
            for (int k = 1; k <= 5; ++k)
                if (length == 21 || !a->m_bUsed[k]) {
                    a->m_nChoice = k - 1;
                    break;
                }
            if (a->m_nChoice < 0 && a->m_bUsed[0]) a->m_nChoice = 4;
        } else if (auto* c = dynamic_cast<CBlatoGetCards*>(&d)) {
            std::array<int, 3> owed = {0, std::max(0, -c->m_nBalance[1]), std::max(0, -c->m_nBalance[2])};
            std::array<int, 5> used{};
            int row = 1;
            for (int suit = 1; suit <= 4; ++suit)
                for (int p = 1; p <= 2; ++p)
                    while (row <= c->m_nBalance[0] && row <= CBlatoGetCards::kRows && suit != c->m_nTrumpSuit &&
                           owed[p] > 0 && used[suit] < c->m_nSuitCount[suit]) {
                        c->m_nColour[row] = suit;
                        c->m_nPlayer[row] = p;
                        ++row;
                        --owed[p];
                        ++used[suit];
                    }
        }
        return IDOK;
    };
    g.StartLocalGame();
    for (long step = 0; step < kStepsPerGame && !g.m_SelectGamePending; ++step) {
        g.GameFlowStep();
        if (step % 8 == 0) {
            g.BiddingStep();
            g.PlayStep();
            g.GatherStep();
            if (g.m_SelectGamePending) break;
            if (g.m_Phase == 4 && g.m_Dealer == 1) {
                const CPoint start(g.m_ButtonPos.x + 1, g.m_ButtonPos.y + 1);
                g.OnLButtonDown(start);
                g.OnLButtonUp(start);
            } else if (g.m_Phase == 5 && g.m_SeatOnTurn == 1 && !g.m_Moving && g.m_TableCard[1] == 0 &&
                       g.m_TrickWinner == 0) {
                for (int slot = 1; slot <= 16; ++slot)
                    if (g.m_Hand[slot] > 0 && g.IsValidCard(slot)) {
                        const CPoint at = g.HandSlotTopLeft(slot);
                        g.OnLButtonDown(CPoint(at.x + 1, at.y + 1));
                        break;
                    }
            }
        }
        // Conservation: the hands, the talon and the cards played make the pack once.
        if (step % 64 == 0 && g.m_Contract >= 0) {
            std::multiset<int> all(played.begin(), played.end());
            for (int s = 1; s <= 52; ++s)
                if (g.m_Hand[s] > 0) all.insert(Natural(g.m_Hand[s], g.m_Contract));
            std::set<int> distinct(all.begin(), all.end());
            if (all.size() != 52 || distinct.size() != 52)
                fault("conservation at step " + std::to_string(step) + ": " + std::to_string(all.size()));
        }
    }
    return run;
}

TEST(BlatoGame, SeededGamesPlayToTheEndByTheRules) {
    res::RegisterAll();
    testkit::Script().Clear();
    const int lengths[3] = {9, 15, 21};
    int draws = 0, redeals = 0, ownExchanges = 0, notices = 0;
    for (int i = 0; i < kGames; ++i) {
        const GameRun run = PlayGame(1000u + static_cast<std::uint32_t>(i), lengths[i % 3]);
        draws += run.Count("draw ");
        redeals += static_cast<int>(std::count_if(run.transcript.begin(), run.transcript.end(), [](const std::string& l) {
            return l.rfind("deal ", 0) == 0 && l.find(" again ") != std::string::npos;
        }));
        ownExchanges += run.Count("seat 1 ends the talon exchange");
        notices += run.Count("notice ");
        ASSERT_TRUE(run.ended) << "game " << i << " did not end after " << run.deals << " deals";
        ASSERT_TRUE(run.faults.empty()) << "game " << i << ": " << run.faults.front();
        if (lengths[i % 3] != 21) {
            EXPECT_EQ(run.deals, lengths[i % 3]) << "game " << i;
        }
    }
    // The games went through every road: draws, redeals after a Pass, seat 1's own exchange.
    EXPECT_GT(draws, 0);
    EXPECT_GT(redeals, 0);
    EXPECT_GT(ownExchanges, 0);
    EXPECT_GT(notices, 0);
}

// The game written down compactly: each deal's plays on one line ("P 204 310 402>1 ..."), every
// other line of the game's log as it is.
std::string Compact(const std::vector<std::string>& log) {
    std::string out, plays;
    for (const std::string& line : log) {
        int seat = 0, card = 0, trick = 0, winner = 0;
        if (std::sscanf(line.c_str(), "seat %d plays %d", &seat, &card) == 2) {
            plays += " " + std::to_string(card);
        } else if (std::sscanf(line.c_str(), "trick %d to %d", &trick, &winner) == 2) {
            plays += ">" + std::to_string(winner);
        } else {
            if (!plays.empty()) out += "P" + plays + "\n";
            plays.clear();
            out += line + "\n";
        }
    }
    if (!plays.empty()) out += "P" + plays + "\n";
    return out;
}

TEST(BlatoGame, SeededGamesArePinned) {
    res::RegisterAll();
    testkit::Script().Clear();
    for (const Pin& p : kBlatoPins) { // the option: the game's length
        const GameRun run = PlayGame(p.seed, p.option);
        ExpectPinned("Sergeant Major seed " + std::to_string(p.seed), Compact(run.transcript), p.transcript);
    }
}

TEST(BlatoGame, OneSeedPlaysTheSameGame) {
    res::RegisterAll();
    testkit::Script().Clear();
    const GameRun a = PlayGame(77, 9), b = PlayGame(77, 9);
    EXPECT_FALSE(a.transcript.empty());
    EXPECT_EQ(a.transcript, b.transcript);
}

} // namespace
