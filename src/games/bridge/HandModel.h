#pragma once
// What one seat's calls have shown so far in the auction; the computer bidder reads its partner's.
#include <cstdint>

struct HandModel {
    int minPoints = 0;
    int maxPoints = 40;
    int heartLength = 0;
    int spadeLength = 0;
    int diamondLength = 0;
    int clubLength = 0;
    std::uint8_t askedForAces = 0;
    int aceAnswer = 0; // 0 none, 1 answered in clubs, 2 diamonds, 3 hearts
    std::uint8_t signedOff = 0;
    int expectedPoints = 0;

    // The shown length of suit 1 clubs .. 4 spades.
    int& Length(int suit);
    int Length(int suit) const;
};
