#pragma once
// A local Svara table driven by calling its steps directly, with seat 1 played the way a person at
// the buttons would play it (through the members the buttons call). The table's log is the
// transcript.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/Random.h"
#include "games/svara/Svara.h"
#include "platform/Types.h"
#include "tests/games/FakeGameHost.h"
#include "tests/support/Index.h"

namespace svaratest {

// A table with its seats dealt by hand: seat s's three cards, every seat in the hand, nothing
// moving, phase 2 (the open betting) unless a test sets another.
struct Table {
    FakeGameHost host{"Svara"};
    CSvara g;
    std::vector<std::string> log;
    explicit Table(int seats = 4) {
        g.m_SoundOn = 0;
        g.SetView(&host);
        g.m_Log = [this](const std::string& line) { log.push_back(line); };
        g.m_RunBox = [](const std::string&, bool question) { return question ? IDYES : IDOK; };
        g.StartLocalGame(seats - 2);
        g.m_Queue.slot.clear();
    }
    // Puts the hand into a given state: who holds which cards, the dealer, the seat on turn.
    void Deal(const std::vector<std::array<int, 3>>& hands, int dealer, int onTurn) {
        g.m_cardCode.fill(0);
        for (int s = 1; s <= g.m_PlayerCount; ++s) {
            g.m_inHand[U(s)] = s <= static_cast<int>(hands.size());
            g.m_seatState[U(s)] = 3;
            g.m_paid[U(s)] = g.m_inHand[U(s)];
            g.m_bet[U(s)] = 0;
            g.m_raises[U(s)] = 0;
            if (s <= static_cast<int>(hands.size()))
                for (int k = 0; k < 3; ++k)
                    g.m_cardCode[U(3 * s - 2 + k)] = hands[U(s - 1)][U(k)];
        }
        g.m_dealer = dealer;
        g.m_SeatOnTurn = onTurn;
        g.m_dealing = false;
        g.m_Moving = false;
        g.m_chipsMoving = false;
        g.m_antePending = false;
        g.m_blind = 0;
        g.m_toCall = 0;
        g.m_phase = 1;
    }
    // Lets every flying pile land (the flow's timer-1 ticks) without passing the collection.
    void Land() {
        for (int i = 0; i < 1000 && g.m_chipsMoving; ++i)
            g.StepChipFlight();
    }
};

// Presses the button of that kind, if it is offered, at its middle through the table's click
// handler. False when it is not offered.
inline bool Press(CSvara& g, CSvara::ButtonKind kind) {
    for (const CSvara::TableButton& b : g.OfferedButtons())
        if (b.kind == kind && b.picture && b.picture->m_Width > 2 && b.picture->m_Height > 2) {
            g.OnLButtonDown(CPoint(b.at.x + b.picture->m_Width / 2, b.at.y + b.picture->m_Height / 2));
            return true;
        }
    return false;
}

// Seat 1's part, as a person at the buttons plays it: the real buttons, through the click handler.
// True when it acted.
inline bool PlaySeatOne(CSvara& g) {
    using K = CSvara::ButtonKind;
    if (g.m_Moving || g.m_chipsMoving || g.m_dealing) return false;
    if (g.m_seatState[1] == 1 && g.m_phase == 2) return Press(g, K::ImBack);
    if (g.m_SeatOnTurn != 1 || g.m_seatState[1] != 3) return false;
    const float stake = g.m_baseStake;
    if (g.m_phase == 0) {
        const bool in = g.m_ante <= 2 * stake || g.m_handNumber % 2 == 0;
        return Press(g, in ? K::PayAnte : K::SitOut);
    }
    if (g.m_phase == 1) {
        if (g.m_handNumber % 3 == 0) {
            if (g.m_handNumber % 2 == 0) Press(g, K::SliderRight); // a blind of two stakes
            return Press(g, K::BetBlind) || Press(g, K::DoubleBlind);
        }
        if (g.m_blind > 0.001f && g.m_blind <= 2 * stake + 0.001f) return Press(g, K::DoubleBlind);
        return Press(g, K::NoBlind) || Press(g, K::NoDouble);
    }
    if (g.m_phase == 2 && g.m_inHand[1]) {
        const int value = g.m_handValue[1];
        const float toPay = g.m_toCall - g.m_bet[1];
        if (value >= 20) Press(g, K::SliderRight);
        if (value >= 30 && Press(g, K::Raise)) return true;
        if (value >= 18 && Press(g, K::RaiseBlind)) return true;
        if (value >= 11 && Press(g, K::Bet)) return true;
        if ((value >= 18 || toPay <= 5 * stake) && Press(g, K::Call)) return true;
        return Press(g, K::Fold);
    }
    return false;
}

struct GameRun {
    std::vector<std::string> transcript;
    std::vector<std::string> faults;
    int hands = 0, svaras = 0, showdowns = 0, restarts = 0, questions = 0;
    bool stalled = false;
    long steps = 0;
    void Fault(const std::string& what) {
        if (faults.size() < 20) faults.push_back(what);
    }
};

// Plays a local table of `seats` from `seed` for `maxHands` hands; `ratio` flow ticks come to one
// tick of the other steps. At every step: the chips at the table stay the same, no stack below 0;
// at every shuffle the 32 codes once each; at every showdown the winners hold the best value; a tie
// keeps its pot for the svara; every hand ends within a bounded number of ticks.
inline GameRun PlayGame(std::uint32_t seed, int seats, int maxHands, int ratio = 5) {
    GameRun run;
    rnd::Seed(seed);
    FakeGameHost host("Svara");
    CSvara g;
    g.m_SoundOn = 0;
    g.SetView(&host);
    float tiedPot = -1;
    g.m_Log = [&](const std::string& line) {
        run.transcript.push_back(line);
        if (line == "hand over") ++run.hands;
        if (line == "restart") ++run.restarts;
        if (line.rfind("svara", 0) == 0) {
            ++run.svaras;
            ++run.hands;
            tiedPot = g.m_pot;
            if (std::fabs(g.m_ante * static_cast<float>(g.m_winnerCount) - g.m_pot) > 0.01f)
                run.Fault("svara ante " + std::to_string(g.m_ante) + " of pot " + std::to_string(g.m_pot));
        }
    };
    g.m_RunBox = [&](const std::string&, bool question) {
        ++run.questions;
        return question ? IDYES : IDOK;
    };
    g.StartLocalGame(seats - 2);
    double total = g.ChipsOnTable();
    int lastHand = -1, lastPhase = g.m_phase, restarts = 0;
    long handStart = 0;
    constexpr long kTicksPerHand = 40000;
    for (long step = 0; step < 50000000 && run.hands < maxHands; ++step) {
        run.steps = step;
        g.GameFlowStep();
        if (step % ratio == 0) {
            g.BiddingStep();
            PlaySeatOne(g);
            g.GatherStep();
        }
        if (run.restarts != restarts) {
            restarts = run.restarts;
            total = g.ChipsOnTable();
        }
        if (std::fabs(g.ChipsOnTable() - total) > 0.01) {
            run.Fault("chips " + std::to_string(g.ChipsOnTable()) + " instead of " + std::to_string(total) +
                      " at phase " + std::to_string(g.m_phase));
            break;
        }
        for (int s = 1; s <= g.m_PlayerCount; ++s)
            if (g.m_money[U(s)] < -0.0001f || g.m_bet[U(s)] < -0.0001f)
                run.Fault("seat " + std::to_string(s) + " below 0");
        if (g.m_handNumber != lastHand) {
            lastHand = g.m_handNumber;
            handStart = step;
            std::set<int> codes(g.m_cardCode.begin() + 1, g.m_cardCode.begin() + 33);
            if (codes.size() != 32 || !svara::IsSvaraCard(*codes.begin()) ||
                !svara::IsSvaraCard(*codes.rbegin()))
                run.Fault("a deck not whole at hand " + std::to_string(lastHand));
            if (tiedPot >= 0 && std::fabs(g.m_pot - tiedPot) > 0.001f) run.Fault("the tie's pot went");
            tiedPot = -1;
        }
        if ((g.m_phase == 5 || g.m_phase == 6) && lastPhase != g.m_phase && lastPhase < 5) {
            ++run.showdowns;
            int best = 0;
            for (int s = 1; s <= g.m_PlayerCount; ++s)
                if (g.m_inHand[U(s)]) best = std::max(best, g.m_handValue[U(s)]);
            for (int k = 0; k < g.m_winnerCount; ++k)
                if (g.m_handValue[U(g.m_winners[U(k)])] != best || !g.m_inHand[U(g.m_winners[U(k)])])
                    run.Fault("a winner without the best hand");
        }
        lastPhase = g.m_phase;
        if (step - handStart > kTicksPerHand) {
            run.stalled = true;
            break;
        }
    }
    return run;
}

} // namespace svaratest
