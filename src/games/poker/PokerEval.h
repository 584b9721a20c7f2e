#pragma once
// Poker hand evaluation for the Hold'em and Omaha tables, without a view: the literal five-card
// evaluator with its best-hand choice (the showdown's hand names show the five cards it picks), a
// fast table-driven evaluator that ranks hands in the same order, the hand names, the pre-flop win
// table, and the computer player's win-chance estimators.
//
// Cards are codes suit * 100 + rank (suits 1 clubs, 2 diamonds, 3 hearts, 4 spades; ranks 2..14, the
// ace 14); suits never rank. A PokerHand counts from 1: element 0 is not a card.
//
// The Hold'em flop and turn estimators judge the opponent with their own counting classifier and
// tie-breaks (not standard poker); the fast forms give exactly the counts of the literal forms kept
// in namespace literal, which the tests use as the oracle.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace poker {

using PokerHand = std::array<int, 10>;

inline int CardSuit(int code) {
    return code / 100;
}
inline int CardRank(int code) {
    return code % 100;
}
// One of the 52 codes 102..114, 202..214, 302..314, 402..414.
bool IsCardCode(int code);
// Slots 1..52 hold each of the 52 codes exactly once (a deck received from the network must).
bool IsWholeDeck(const int* slots53);

// ---- the five-card evaluator, as the showdown and the hand names define it
// Each reads hand[1..5]; 0 when the hand lacks the pattern, else the score that orders the category.
int StraightFlushHigh(const PokerHand& hand); // top rank; 5 for A-5-4-3-2
int FourOfAKindScore(const PokerHand& hand);  // quads * 100 + kicker
int FullHouseScore(const PokerHand& hand);    // trips * 100 + pair
int IsFlush(const PokerHand& hand);           // 1
int StraightHigh(const PokerHand& hand);      // top rank; 5 for A-5-4-3-2
int ThreeOfAKindScore(const PokerHand& hand); // trips * 10000 + higher other * 100 + lower other
int TwoPairScore(const PokerHand& hand);      // high pair * 10000 + low pair * 100 + kicker
int OnePairScore(const PokerHand& hand);      // pair * 1000000 + kickers * 10000, * 100, * 1
// 1 the first hand is better, 2 the second, 3 equal.
int CompareHighCards(const PokerHand& first, const PokerHand& second);
int CompareHands(const PokerHand& first, const PokerHand& second);
// The best five cards into best[1..5]: gameId "Poker" reads cards[1..7] (two hole cards, five board
// cards), "PokerOmaha" cards[1..9] (four hole cards, five board cards; exactly two plus three); any
// other id leaves best as it was. Among equal hands the first met in the fixed order stays.
void BestHand(std::string_view gameId, const PokerHand& cards, PokerHand& best);

// ---- the fast evaluator: the same order as CompareHands, as one number
// Higher is better; equal values are equal hands. Category = value >> 20 (0 high card, 1 one pair,
// 2 two pair, 3 three of a kind, 4 straight, 5 flush, 6 full house, 7 four of a kind, 8 straight
// flush); below it the ranks that decide within the category, four bits each.
using HandValue = std::uint32_t;
inline HandValue Evaluate7(const int* seven);
inline int HandCategory(HandValue value) {
    return static_cast<int>(value >> 20);
}
// Valid, distinct codes only (not checked here).
HandValue Evaluate5(const int* five);
// (Evaluate7(const int* seven), declared above, is defined inline at the end of this header.)
// Omaha: the best of the 60 hands of two of the four hole cards and three of the five board cards.
HandValue EvaluateOmaha(const int* hole4, const int* board5);
// 1, 2 or 3 as CompareHands.
inline int CompareValues(HandValue first, HandValue second) {
    return first > second ? 1 : first < second ? 2 : 3;
}

// ---- hand names at the showdown
// The name of the five cards in hand[1..5] ("Full house", "Ace high", empty for an eight or seven
// high) and hand[1..5] rewritten in display order.
std::string HandName(PokerHand& hand);
// "2" .. "10", "J", "Q", "K", "A".
std::string RankLabel(int rank);
// Where a seat's hand name goes: x = seat x - 7; y = seat y - 73 above 100, else seat y + 90.
struct HandNamePlace {
    int x = 0;
    int y = 0;
};
HandNamePlace HandNamePosition(int seatX, int seatY);
// The first offset of the compact cards in a strip of stripWidth pixels whose content is
// totalWidth wide, starting at x (kept inside the table near its left and right edges).
int HandCardsOffset(int x, int stripWidth, int totalWidth);

// ---- the Hold'em pre-flop win table (heads-up win fractions; the table keeps the fractions, not
// the win, tie and loss counts behind them)
struct PreflopRow {
    int rank1 = 0; // rank1 <= rank2
    int rank2 = 0;
};
struct PreflopWinTables {
    std::array<PreflopRow, 78> offsuit{}; // (2,3), (2,4) .. (2,14), (3,4) .. (13,14)
    std::array<PreflopRow, 78> suited{};
    std::array<PreflopRow, 13> pairs{}; // (2,2) .. (14,14)
    std::array<double, 78> offsuitWin{};
    std::array<double, 78> suitedWin{};
    std::array<double, 13> pairWin{};
};
void FillPreflopTables(PreflopWinTables& tables);
// The win fraction of two hole cards: the pair table for equal ranks, the suited table for equal
// suits, else the off-suit table; 0 for invalid codes.
double PreflopWinChance(const PreflopWinTables& tables, int hole1, int hole2);

// ---- the Hold'em win-chance enumerations (they add to the three counters)
// hand[1..5] = hole1, hole2, the three flop cards; list = the unseen cards.
void HoldemFlopEquity(const int* list, int n, const PokerHand& hand, int& wins, int& ties, int& losses);
// hand[1..6] = hole1, hole2, the four board cards.
void HoldemTurnEquity(const int* list, int n, const PokerHand& hand, int& wins, int& ties, int& losses);
// The river: hand[1..7] = hole1, hole2, the five board cards; every pair of the list is an opponent,
// judged by the best hands (BestHand and CompareHands).
void HoldemRiverEquity(const int* list, int n, const PokerHand& hand, int& wins, int& ties, int& losses);

// ---- Omaha
// Quick score of the five cards six[1..5] (six[0] plays no part).
int OmahaComboScore(const int* six);
// The mean over every three cards of the list of the best quick score with two of the four hole
// cards; n >= 3 (0 otherwise).
double OmahaAverageScore(const int* hole4, const int* list, int n);

// What the Omaha estimators read of the table.
struct OmahaTable {
    std::array<int, 53> cards{}; // the deck slots 1..52: seat s holds 4s-3..4s, the board 4n+1..4n+5
    int seatCount = 0;
    std::array<int, 11> seatState{};
    std::array<bool, 11> inHand{};
    int phase = 0;
    int deckTrim = 2; // k: the lists are shortened at random by multiples of it
};
// Each draws its trim from the process-wide engine (one draw) and returns 0 when the table's cards
// are not valid distinct codes or nothing was judged.
double OmahaPreflopStrength(const OmahaTable& table, int seat);
double OmahaFlopEquity(const OmahaTable& table, int seat);
double OmahaTurnEquity(const OmahaTable& table, int seat);
double OmahaRiverEquity(const OmahaTable& table, int seat);
// The card lists those build (into list, at most 52; the count returned): before the flop up to
// length cards; on a later street (boardDealt 3, 4 or 5) the live opponents' cards and the undealt
// board first, then the other slots while the list is shorter than limit.
int OmahaPreflopList(const OmahaTable& table, int seat, int length, int* list);
int OmahaLaterList(const OmahaTable& table, int seat, int boardDealt, int limit, int* list);
// The enumerations over a given list: board = the dealt board cards (3 on the flop, 4 on the turn,
// 5 on the river); phase 4 caps the opponents' list at 15 cards.
double OmahaFlopEquityOn(const int* hole4, const int* board3, const int* list, int n, int phase);
double OmahaTurnEquityOn(const int* hole4, const int* board4, const int* list, int n, int phase);
double OmahaRiverEquityOn(const int* hole4, const int* board5, const int* list, int n, int phase);
// Every pair of the opponents' list against the seat's best five (board5 = the completed board).
void CountOmahaOpponents(const int* list, int m, const int* board5, const PokerHand& ownBest, int phase,
                         int& wins, int& losses, int& ties);
// seven[1..5] the board, seven[6..7] the opponent's two cards: 1 the seat wins, -1 loses, 0 ties.
int JudgeOmahaOpponent(const PokerHand& ownBest, const PokerHand& seven);

// ---- the literal forms, step by step as the rules read (the tests' oracle)
namespace literal {
void HoldemFlopEquity(const int* list, int n, const PokerHand& hand, int& wins, int& ties, int& losses);
void HoldemTurnEquity(const int* list, int n, const PokerHand& hand, int& wins, int& ties, int& losses);
void HoldemRiverEquity(const int* list, int n, const PokerHand& hand, int& wins, int& ties, int& losses);
double OmahaAverageScore(const int* hole4, const int* list, int n);
double OmahaFlopEquityOn(const int* hole4, const int* board3, const int* list, int n, int phase);
double OmahaTurnEquityOn(const int* hole4, const int* board4, const int* list, int n, int phase);
double OmahaRiverEquityOn(const int* hole4, const int* board5, const int* list, int n, int phase);
void CountOmahaOpponents(const int* list, int m, const int* board5, const PokerHand& ownBest, int phase,
                         int& wins, int& losses, int& ties);
} // namespace literal

} // namespace poker

// The seven-card evaluation is inline: the showdowns and estimators call it in their inner loops.
#include "games/poker/PokerEval7.h"

inline poker::HandValue poker::Evaluate7(const int* seven) {
    return seven::Value(seven::Get(), seven);
}
