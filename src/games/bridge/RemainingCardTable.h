#pragma once
// Per suit, the cards still held in the four bridge hands, highest first, each with its holder.
// Suit 5 holds the trumps of a suit contract (coded 500 + rank). Built from the hand slots before
// every card the computer chooses; cards already on the table are not in it.

struct RemainingCardTable {
    struct Entry {
        int card = 0;
        int seat = 0;
    };
    bool present[6][15]{};
    Entry list[6][14]{}; // list[s][1..13]; positions past the end hold (0, 0)
    int length[6]{};     // cards of the suit still held in all hands

    // hand: the 53 slots (slot 0 unused), seat s owning (s-1)*13+1 .. s*13.
    void Build(const int* hand);

    // The k-th highest card of the seat in the suit, 0 when it holds fewer than k.
    int Nth(int suit, int seat, int k) const;
    int Lowest(int suit, int seat) const;
    int Count(int suit, int seat) const;
    // Cards of the suit held by the two opponents of seat above x (every one of them when x is 0).
    int OpponentsAbove(int suit, int seat, int x) const;
    // The seat holding list position pos of the suit (0 past the end).
    int HolderAt(int suit, int pos) const;
    // The list position of the seat's lowest card of the suit, 0 when it holds none.
    int PositionOfLowest(int suit, int seat) const;
};

namespace bridge {
constexpr int Partner(int seat) { return (seat + 1) % 4 + 1; }
constexpr int NextSeat(int seat) { return seat % 4 + 1; }
constexpr int PrevSeat(int seat) { return (seat + 2) % 4 + 1; }
constexpr int SideOf(int seat) { return seat % 2 == 1 ? 1 : 2; }
constexpr bool SameSide(int a, int b) { return a % 2 == b % 2; }
constexpr int SuitOf(int card) { return card / 100; }
} // namespace bridge
