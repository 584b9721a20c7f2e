#pragma once
// The scoring of a bridge deal, without a table: the rubber sheet's rows (trick scores below the
// line, bonuses and penalties above it, the game lines, the vulnerability and the end of the
// rubber), and the duplicate score measured against the score the hands should bring, in IMPs.
//
// Strain 1 clubs .. 4 spades, 5 no trump; doubling 0 undoubled, 1 doubled, 2 redoubled; sides 1
// (seats 1 and 3) and 2 (seats 2 and 4); vulnerability 0 none, 1 side 1, 2 side 2, 3 both. A deal
// record holds the 52 cards as dealt at index 1..52 (seat s owns (s-1)*13+1 .. s*13).
#include <array>
#include <span>
#include <vector>

#include "dialogs/RubberResult.h"

namespace bridge {

// A played deal as the scoring sees it.
struct DealFacts {
    int level = 0;  // 1..7; 0 with no contract
    int strain = 0; // 1..5; 0 with no contract
    int doubling = 0;
    int side = 2;   // the declaring side
    int tricks = 0; // tricks the declaring side won
    bool passedOut = false;
    int vulnerability = 0; // before the deal
    bool Vulnerable() const { return vulnerability == 3 || vulnerability == side; }
    bool Made() const { return tricks >= level + 6; }
};

constexpr int Doubling(int doubled, int redoubled) {
    return redoubled ? 2 : doubled ? 1 : 0;
}

// The undoubled value of `level` tricks in the strain (no trump: 30 each and 10 more).
int ContractPoints(int level, int strain);
// The trick score below the line of a made contract: the contract points times 2 doubled, 4
// redoubled.
int TrickScore(int level, int strain, int doubling);
// What `n` undertricks cost (0 for n below 1).
int UndertrickPenalty(int n, bool vulnerable, int doubling);
// What `n` overtricks bring.
int OvertrickPoints(int n, int strain, bool vulnerable, int doubling);

// ---- rubber ---------------------------------------------------------------------------------------
// Row codes of the sheet.
constexpr int kGameLine = -1;
constexpr int kRubberBonus = 10;
constexpr int kInsultDoubled = 40;
constexpr int kInsultRedoubled = 50;
constexpr int kHonours = 60;
constexpr int ContractCode(int level, int strain, int doubling) {
    return level + 10 * strain + 100 * doubling;
}
constexpr int OvertrickCode(int n, bool vulnerable, int doubling) {
    return 100 + 100 * doubling + 10 * (vulnerable ? 1 : 0) + n;
}
constexpr int UndertrickCode(int n, bool vulnerable, int doubling) {
    return 1100 + 100 * doubling + 10 * ((vulnerable ? 1 : 0) + (n >= 10 ? 2 : 0)) + n % 10;
}

// The honours rows (code 60), whether or not the contract was made: in a suit the ten to the ace
// of trumps, in no trump the aces; four in one hand 100 (150 in no trump), five 150.
std::vector<RubberScoreRow> HonourRows(std::span<const int, 53> dealRecord, int strain);

// What one deal adds to the rubber sheet.
struct RubberDealScore {
    std::vector<RubberScoreRow> below; // the trick score and a game line
    std::vector<RubberScoreRow> above; // in the sheet's order
    int vulnerability = 0;             // after the deal
    bool rubberWon = false;            // the declaring side won its second game
};
// `below` is the sheet's below-the-line rows so far (the part scores since the last game line).
RubberDealScore ScoreRubberDeal(const DealFacts& deal, std::span<const RubberScoreRow> below,
                                std::span<const int, 53> dealRecord);

// ---- duplicate ------------------------------------------------------------------------------------
struct HandStrength {
    std::array<int, 5> points{}; // high-card points by seat 1..4
    std::array<int, 3> fits{};   // by side: suits of 8 cards or more in the side's two hands
};
HandStrength CountHandStrength(std::span<const int, 53> dealRecord);
// The score the side's points and fits should bring; `vulnerable` 1 not vulnerable, 2 vulnerable.
int ExpectedScore(int fits, int vulnerable, int points);
// The declaring side's score of the deal (negative when the contract failed; 0 passed out).
int DuplicateScore(const DealFacts& deal);
// The IMP scale for a difference of 0 or more (0..21).
int ImpsForDifference(int difference);
// What the declaring side was due: its own expectation when positive, else minus the other's.
int Duty(int side, const std::array<int, 3>& expected);
// The deal's IMPs for the declaring side (negative when it lost IMPs).
int DealImps(int score, int duty);

} // namespace bridge
