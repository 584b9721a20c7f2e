#pragma once
// A local poker table driven by calling its steps directly, with the computer's choices for seat 1
// given the way the user's buttons would give them. The table's log is the transcript.
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "app/Random.h"
#include "games/GameHost.h"
#include "games/poker/Poker.h"
#include "platform/Wnd.h"
#include "tests/games/FakeGameHost.h"
#include "tests/support/Index.h"

namespace pokertest {

// A host that records what the table sends and holds the shared settings (the commissions).
class SendingHost : public FakeGameHost {
public:
    SendingHost() : FakeGameHost("Poker") { helper = &shared; }
    CMain shared;
};

inline long long Cents(double amount) {
    return std::llround(amount * 100.0);
}

// A table whose chips are counted: the chips at the table plus seat 1's account stay the same
// (a local table keeps no commission).
inline long long Counted(const CPoker& g) {
    return Cents(g.ChipsOnTable()) + Cents(g.m_AccountChips[1]);
}

// Seat 1's part, as its buttons would play it: the buy-in, the blinds and the computer's betting
// choice. True when it acted.
inline bool PlaySeatOne(CPoker& g, float buyIn) {
    if (g.m_AwaitingBuyIn == 1 && g.m_SeatState[1] == 4) {
        const float amount = std::min(buyIn, g.m_AccountChips[1]);
        g.BuyIn(1, amount);
        return true;
    }
    if (g.m_SeatOnTurn != 1 || g.m_Moving || g.m_ChipsMoving) return false;
    if (g.m_Phase == 0 && g.m_OfferSmallBlind == 1) {
        g.PostSmallBlind(1);
        return true;
    }
    if (g.m_Phase == 0 && (g.m_OfferBigBlind == 1 || g.m_OfferEnterBigBlind == 1)) {
        g.PostBigBlind(1);
        return true;
    }
    const bool betting = g.m_Phase == 2 || g.m_Phase == 4 || g.m_Phase == 6 || g.m_Phase == 8;
    if (betting && g.m_ComputerMayAct && !g.m_ActionTaken && g.m_CanAct[1] && g.m_HoldsCards[1]) {
        g.m_ComputerMayAct = false;
        g.ComputerAct(1);
        return true;
    }
    return false;
}

struct GameRun {
    std::vector<std::string> transcript;
    std::vector<std::string> faults;
    int hands = 0;
    bool ended = false;
    long steps = 0;
    void Fault(const std::string& what) {
        if (faults.size() < 20) faults.push_back(what);
    }
};

// Plays a local table from `seed` until the game ends or `maxHands` hands are over; seat 1 buys in
// with `buyIn` from an account of `account` chips. `ratio` flow ticks come to one tick of the other
// steps. Checks at every step that no chip appears or vanishes and at every deal that the deck is
// whole.
inline GameRun PlayGame(std::uint32_t seed, const std::string& gameId, int choice, int maxHands,
                        float account = 300, float buyIn = 200, int ratio = 6) {
    GameRun run;
    rnd::Seed(seed);
    CPoker g(gameId);
    g.m_SoundOn = 0;
    g.m_Log = [&](const std::string& line) {
        run.transcript.push_back(line);
        if (line == "hand over") ++run.hands;
    };
    g.m_RunBox = [&](const std::string&, bool question) {
        run.ended = true;
        return question ? IDNO : IDOK;
    };
    g.StartLocalGame(choice);
    g.SetBlinds(1, account);
    const long long counted = Counted(g);
    int lastPhase = g.m_Phase;
    constexpr long kStepLimit = 3000000;
    for (long step = 0; step < kStepLimit && !run.ended && run.hands < maxHands; ++step) {
        run.steps = step;
        g.GameFlowStep();
        if (step % ratio == 0) {
            g.BiddingStep();
            g.PlayStep();
            PlaySeatOne(g, buyIn);
            g.GatherStep();
        }
        if (Counted(g) != counted) {
            run.Fault("chips " + std::to_string(Counted(g)) + " instead of " + std::to_string(counted) +
                      " at phase " + std::to_string(g.m_Phase));
            break;
        }
        if (g.m_Phase == 2 && lastPhase != 2 && !poker::IsWholeDeck(g.m_Hand.data()))
            run.Fault("a deck not whole");
        if (g.m_Phase == 50 && lastPhase != 50) {
            if (g.m_Pot != 0) run.Fault("pot left " + std::to_string(g.m_Pot));
            for (int s = 1; s <= g.m_PlayerCount; ++s)
                if (g.m_Bet[U(s)] != 0 || g.m_Stack[U(s)] < 0)
                    run.Fault("seat " + std::to_string(s) + " bet or stack");
        }
        lastPhase = g.m_Phase;
    }
    if (g.m_Phase == -2) run.ended = true;
    return run;
}

} // namespace pokertest
