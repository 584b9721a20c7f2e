#pragma once
// A Black Jack table without a view, every seat played by the test: the bets, a shoe laid out in the
// order the cards are dealt, each seat's answers, and the flow run tick by tick until it waits.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "FakeGameHost.h"
#include "app/Random.h"
#include "games/blackjack/BlackJack.h"
#include "tests/support/Index.h"

namespace bjtest {

// "AS" "TD" "7H" "2C": rank 2..9, T, J, Q, K, A; suit C D H S (1..4).
inline int Card(const std::string& t) {
    static const std::string ranks = "23456789TJQKA", suits = "CDHS";
    return static_cast<int>(suits.find(t[1]) + 1) * 100 + static_cast<int>(ranks.find(t[0])) + 2;
}

struct Table {
    FakeGameHost host{"BJ"};
    CBlackJack g;
    std::vector<std::string> log;
    // Each seat's answers in turn: H hit, S stand, D double, P split, I insurance, N pass.
    std::map<int, std::string> answers;
    std::vector<std::string> faults;

    explicit Table(unsigned seed = 1) {
        rnd::Seed(seed);
        g.SetView(&host);
        g.m_Log = [this](const std::string& line) { log.push_back(line); };
        g.StartLocalGame(0);
        g.m_SoundOn = 0;
    }

    // Seats 1..5 played by the test; the next round starts with seat 1 on turn.
    void ByHand() {
        g.m_seatKind.fill(1);
        g.m_starter = g.m_PlayerCount;
        g.NewRound();
    }

    // The shoe from its next card on.
    void Shoe(const std::vector<std::string>& cards) {
        for (std::size_t i = 0; i < cards.size(); ++i)
            g.m_shoe[U(g.m_cardsDealt + 1) + i] = Card(cards[i]);
    }

    void Check() {
        if (std::fabs(g.MoneyOnTable() - 5000.0) > 0.005 && faults.size() < 10)
            faults.push_back("money " + std::to_string(g.MoneyOnTable()) + " in phase " +
                             std::to_string(g.m_Phase));
    }

    // Timer 1 until nothing moves (and timer 2 for the dealer's draws).
    void Settle(int limit = 100000) {
        for (int i = 0; i < limit && (g.SomethingMoves() || g.m_Phase == 3 || g.m_Phase == 4); ++i) {
            g.GameFlowStep();
            if (g.m_Phase == 3 && !g.SomethingMoves()) g.BiddingStep();
            Check();
        }
    }

    // Bets seat by seat from seat 1 (0: sits out), then the deal and every scripted answer until the
    // next round's betting.
    void PlayRound(const std::vector<float>& bets, const std::vector<std::string>& shoe) {
        const int round = g.m_roundNumber;
        Shoe(shoe);
        for (int s = 1; s <= 5; ++s) {
            Settle();
            if (g.m_SeatOnTurn != s || g.m_Phase != 0) continue;
            const float b = s <= static_cast<int>(bets.size()) ? bets[U(s - 1)] : 0.0f;
            if (b > 0)
                g.PlaceBet(s, b);
            else
                g.SitOut(s);
        }
        for (int i = 0; i < 1000 && g.m_roundNumber == round; ++i) {
            Settle();
            if (g.m_roundNumber != round) break;
            const int s = g.m_SeatOnTurn;
            std::string& a = answers[s];
            if (s < 1 || a.empty()) {
                if (faults.size() < 10) faults.push_back("no answer for seat " + std::to_string(s));
                return;
            }
            const char c = a.front();
            a.erase(a.begin());
            Act(s, c);
        }
    }

    void Act(int s, char c) {
        switch (c) {
        case 'H':
            g.Hit(s, g.m_currentHand);
            break;
        case 'S':
            g.Stand(s, g.m_currentHand);
            break;
        case 'D':
            g.DoubleDown(s, g.m_currentHand);
            break;
        case 'P':
            g.Split(s);
            break;
        case 'I':
            g.PayInsurance(s);
            break;
        case 'N':
            g.DeclineInsurance(s);
            break;
        default:
            break;
        }
    }

    // The log lines from the first that starts with `from`.
    std::vector<std::string> LogFrom(const std::string& from) const {
        std::vector<std::string> out;
        bool on = false;
        for (const std::string& l : log) {
            on = on || l.rfind(from, 0) == 0;
            if (on) out.push_back(l);
        }
        return out;
    }
};

} // namespace bjtest
