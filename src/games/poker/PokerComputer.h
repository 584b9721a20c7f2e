#pragma once
// The betting decisions of the computer seats at the poker tables (Texas Hold'em and Omaha Hi), as
// plain functions over a copy of what they read of the table, so a test runs them without a view.
// The table fills a PokerTableState, calls ComputerTurn for the seat on turn and carries out the one
// action it returns through its own betting actions (which do the chips, labels and messages).
//
// Every random number of a decision (the big-pot factors, the rolls and the bet sizes) comes from one
// RandSource with the C library's rand() semantics (0 to 32767, reduced with % n); the table passes
// the process-wide one, a test a scripted one.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "games/table/Index.h"

namespace poker {

class RandSource {
public:
    // 0 to 32767.
    virtual int Rand() = 0;

protected:
    ~RandSource() = default;
};
// The process-wide engine (app/Random): the one the shuffle and the estimators' trims draw from.
RandSource& EngineRand();

inline constexpr int kSeatSlots = 11; // per-seat arrays are indexed by seat 1..10
inline constexpr int kCardSlots = 53; // card slots 1..52

// One entry of a seat's actions in the current hand: code = street * 10 + kind (1 fold, 2 check,
// 3 call, 4 bet, 5 raise, 6 all in), amount = the chips in whole small blinds (0 for fold and check).
struct ActionRecord {
    int code = 0;
    int amount = 0;
};

// The codes of the queued poker actions; None only while a decision has not acted.
enum class PokerAction : int { None = 0, AllIn = 2, Bet = 3, Call = 4, Raise = 5, Fold = 6, Check = 7 };

struct PokerDecision {
    PokerAction action = PokerAction::None;
    // Bet: the bet; Raise: the raise over the highest bet (the table cuts both to the stack); else 0.
    float amount = 0;
};

// The decisions' shorthands: a decision, and a roll of 0..99 on the seat's random source.
inline PokerDecision Act(PokerAction a, float amount = 0) {
    return {a, amount};
}
inline int Roll(RandSource& rand) {
    return rand.Rand() % 100;
}

// What the decisions (and the estimators inside them) read of the table.
struct PokerTableState {
    std::string gameId = "Poker"; // "Poker" or "PokerOmaha"
    int phase = 2;                // 2, 4, 6, 8: betting pre-flop, on the flop, the turn, the river
    int seatCount = 2;
    float bigBlind = 1;
    float smallBlind = 0.5f;
    // The card slots: Hold'em seat s holds 2s - 1 and 2s, the board follows at 2 * seatCount + 1..+5;
    // Omaha seat s holds 4s - 3..4s, the board at 4 * seatCount + 1..+5; the rest of the deck after.
    std::array<int, kCardSlots> cards{};
    std::array<float, kSeatSlots> stack{};
    std::array<float, kSeatSlots> roundBet{};
    float pot = 0; // the bets of the earlier rounds
    float betToMatch = 0;
    std::array<std::uint8_t, kSeatSlots> inHand{};
    std::array<std::uint8_t, kSeatSlots> canAct{};
    std::array<int, kSeatSlots> seatState{};
    std::array<std::vector<ActionRecord>, kSeatSlots> actionHistory;
    std::array<double, kSeatSlots> bigPotFactor{};
    // Per seat its hole cards and the whole board as dealt, counted from 1 (Hold'em 1..7, Omaha 1..9).
    std::array<std::array<int, 10>, kSeatSlots> handCards{};
    int omahaDeckTrim = 0;
};

// What the estimators found for the deciding seat: the Hold'em win chance (0 to 1) and whether its
// final hand is the best at the table; at Omaha the pre-flop strength or the win fraction.
struct SeatEstimate {
    double value = 0;
    bool holdsBestHand = false;
};

// The quantities of one Hold'em decision, in the order they are computed.
struct DecisionQuantities {
    int street = 1; // 1 pre-flop, 2 flop, 3 turn, 4 river
    int stakeClass = 0;
    double winChance = 0;
    float bigBlind = 1;
    float smallBlind = 0.5f;
    float potAmount = 0;
    float roundBetsTotal = 0;
    float highestBet = 0;
    float ownBet = 0;
    int seatsInHand = 1;
    int potShareWhole = 0;
    float toCall = 0;
    // Computed after the pre-flop tree, for the later streets.
    float potShare = 0;
    int matchedCount = 0;
    int unmatchedCount = 0;
    int decisionRoll = 0;
    int opponentAggression = 0;
};

// ---- the frame

// The decision for the seat on turn: its estimate, then DecideTurn. Always one action.
PokerDecision ComputerTurn(const PokerTableState& table, int seat, RandSource& rand = EngineRand());
// Hold'em: the pre-flop win fraction, or the flop, turn or river enumeration over the unseen cards
// (the deck short of the stake class's last slots, without the folded seats' hole cards), and
// whether the seat's final hand is the best at the table. Omaha: the pre-flop strength or the win
// fraction of the street (their list trims draw from the process-wide engine).
SeatEstimate EstimateSeat(const PokerTableState& table, int seat);
// The decision once the estimate is known. Always one action: when no rule acts, the seat checks
// when it is level with the bet to match and calls otherwise, so a table never waits on a computer.
PokerDecision DecideTurn(const PokerTableState& table, int seat, const SeatEstimate& estimate,
                         RandSource& rand);
PokerDecision Fallback(const PokerTableState& table, int seat);

// The Hold'em tree (big pots, the short-stack gate, the streets); None when no branch acts.
PokerDecision HoldemDecision(const PokerTableState& table, int seat, const SeatEstimate& estimate,
                             RandSource& rand);
int StakeClass(float bigBlind);
// 0 to 3 from the seat's records of this hand, judged at `street`.
int AggressionLevel(const std::vector<ActionRecord>& records, int street);
// Every seat's factor (0 to 10), drawn once per hand.
void RollBigPotFactors(float bigBlind, std::array<double, kSeatSlots>& bigPotFactor, RandSource& rand);
bool IsBigPot(float amount, float bigBlind, double bigPotFactor);
bool IsSureWinChance(int street, int percent);
PokerDecision PlaySureWin(double winChance, int street, float bigBlind, RandSource& rand);
PokerDecision PlaySureLose(float amountToCall, float bigBlind, RandSource& rand);

// The street trees over the quantities; None when no row acts (the fallback decides).
PokerDecision HoldemPreflopDecision(const DecisionQuantities& q, RandSource& rand);
PokerDecision HoldemFlopDecision(const DecisionQuantities& q, RandSource& rand);
PokerDecision HoldemTurnDecision(const DecisionQuantities& q, RandSource& rand);
PokerDecision HoldemRiverDecision(const DecisionQuantities& q, RandSource& rand);

// ---- Omaha: one of the two runs, by the phase.
PokerDecision OmahaPreflopDecision(const PokerTableState& table, int seat, double strength, RandSource& rand);
PokerDecision OmahaPostflopDecision(const PokerTableState& table, int seat, double winFraction,
                                    RandSource& rand);

} // namespace poker
