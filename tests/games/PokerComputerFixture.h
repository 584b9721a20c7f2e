#pragma once
// The poker computer's decisions run on scripted random numbers: a case gives the roll (where the
// tree draws it) and the expected action; an action with an amount r%k+m is run twice, with the
// amount's draw at k - 1 and at k, which pins both k and m.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "games/poker/PokerComputer.h"

namespace pokertest {

using poker::DecisionQuantities;
using poker::PokerAction;
using poker::PokerDecision;

class ScriptedRand final : public poker::RandSource {
public:
    explicit ScriptedRand(std::vector<int> values) : values_(std::move(values)) {}
    int Rand() override {
        ++draws;
        if (next_ < values_.size()) return values_[next_++];
        overrun = true;
        return 0;
    }
    int draws = 0;
    bool overrun = false;

private:
    std::vector<int> values_;
    std::size_t next_ = 0;
};

// The expected action; k > 0: its amount is r%k+m big blinds (Omaha: k..m big blinds when `span`).
struct Want {
    PokerAction action = PokerAction::None;
    int k = 0, m = 0;
    bool span = false;
};
inline Want Bet(int k, int m) {
    return {PokerAction::Bet, k, m};
}
inline Want Raise(int k, int m) {
    return {PokerAction::Raise, k, m};
}
// Omaha sizes: a to b big blinds, drawn as a + draw % (b - a + 1).
inline Want BetAB(int a, int b) {
    return {PokerAction::Bet, b - a + 1, a, true};
}
inline Want RaiseAB(int a, int b) {
    return {PokerAction::Raise, b - a + 1, a, true};
}
inline Want AllIn() {
    return {PokerAction::AllIn};
}
inline Want Call() {
    return {PokerAction::Call};
}
inline Want Check() {
    return {PokerAction::Check};
}
inline Want Fold() {
    return {PokerAction::Fold};
}
inline Want Nothing() {
    return {PokerAction::None};
}

inline const char* Name(PokerAction a) {
    switch (a) {
    case PokerAction::None:
        return "none";
    case PokerAction::AllIn:
        return "all in";
    case PokerAction::Bet:
        return "bet";
    case PokerAction::Call:
        return "call";
    case PokerAction::Raise:
        return "raise";
    case PokerAction::Fold:
        return "fold";
    case PokerAction::Check:
        return "check";
    }
    return "?";
}

// Runs `decide` on `lead` (the draws before the amount) and checks action, amount and draws.
inline void ExpectDecision(const std::string& rule,
                           const std::function<PokerDecision(poker::RandSource&)>& decide,
                           const std::vector<int>& lead, const Want& want, float bigBlind) {
    SCOPED_TRACE(rule);
    if (want.k == 0) {
        ScriptedRand rand(lead);
        const PokerDecision d = decide(rand);
        EXPECT_STREQ(Name(d.action), Name(want.action));
        EXPECT_EQ(d.amount, 0.0f);
        EXPECT_EQ(rand.draws, static_cast<int>(lead.size()));
        EXPECT_FALSE(rand.overrun);
        return;
    }
    for (int draw : {want.k - 1, want.k}) {
        std::vector<int> script = lead;
        script.push_back(draw);
        ScriptedRand rand(script);
        const PokerDecision d = decide(rand);
        EXPECT_STREQ(Name(d.action), Name(want.action)) << "amount draw " << draw;
        EXPECT_FLOAT_EQ(d.amount, static_cast<float>(draw % want.k + want.m) * bigBlind)
            << "amount draw " << draw;
        EXPECT_EQ(rand.draws, static_cast<int>(script.size())) << "amount draw " << draw;
        EXPECT_FALSE(rand.overrun);
    }
}

inline constexpr float kBB = 2; // not 1, so that a size left unscaled shows

// A later-street situation in big blinds.
struct Sit {
    double win = 0.5;
    float own = 0, high = 0, potShare = 0;
    int seats = 4;
    int unmatched = 2;
    int aggr = 0;
    float chipsIn = -1; // -1: the pot and the bets as they stand
};

inline DecisionQuantities Quantities(const Sit& s, int street, int roll) {
    DecisionQuantities q;
    q.street = street;
    q.winChance = s.win;
    q.bigBlind = kBB;
    q.smallBlind = kBB / 2;
    q.ownBet = s.own * kBB;
    q.highestBet = s.high * kBB;
    q.toCall = q.highestBet - q.ownBet;
    q.seatsInHand = s.seats;
    q.potShare = s.potShare * kBB;
    q.potAmount = q.potShare * static_cast<float>(s.seats);
    q.roundBetsTotal = s.chipsIn >= 0 ? s.chipsIn * kBB - q.potAmount
                                      : q.ownBet + q.highestBet * static_cast<float>(s.seats - 1);
    q.unmatchedCount = s.unmatched;
    q.matchedCount = s.seats - s.unmatched;
    q.opponentAggression = s.aggr;
    q.decisionRoll = roll;
    return q;
}

struct StreetCase {
    const char* rule;
    Sit sit;
    int roll;
    Want want;
};

using StreetTree = PokerDecision (*)(const DecisionQuantities&, poker::RandSource&);

inline void RunStreetCases(StreetTree tree, int street, const std::vector<StreetCase>& cases) {
    for (const StreetCase& c : cases) {
        const DecisionQuantities q = Quantities(c.sit, street, c.roll);
        ExpectDecision(
            c.rule, [&](poker::RandSource& r) { return tree(q, r); }, {}, c.want, kBB);
    }
}

} // namespace pokertest
