#pragma once
// Whole seeded poker hands, pinned: the first hands of a few local tables as the table logs them.
struct PokerPin {
    unsigned seed;
    const char* id;
    int choice; // the start dialog's choice: seats - 2
    int hands;
    const char* transcript;
};

inline constexpr PokerPin kPokerPins[] = {
    {41, "Poker", 4, 3, R"(
1 buys in 200.00
1 Small Blind
2 Big Blind
deal dealer 6 | 105 405 | 111 214 | 109 210 | 411 409 | 410 203 | 304 208
3 Call
4 Call
5 Fold
6 Call
1 Raise 8.00
2 Call
3 Call
4 Fold
6 Fold
street 3
1 Check
2 Check
3 Check
street 5
1 Bet 3.00
2 Raise 2.00
3 Fold
1 Raise 3.00
2 Raise 6.00
1 Call
street 7
1 Bet 5.00
2 Raise 3.00
1 Call
street 9
board 412 202 206 207 104
1 shows 105 405 One pair
2 mucks
1 alone in the hand
commission 0.00
1 wins 73.00
1 mucks
hand over
2 Small Blind
3 Big Blind
deal dealer 1 | 404 414 | 402 103 | 405 410 | 305 304 | 303 113 | 302 306
4 Call
5 Call
6 Call
1 Call
2 Fold
3 Check
street 3
3 Check
4 Check
5 Check
6 Check
1 Check
street 5
3 Check
4 Check
5 Check
6 Check
1 Check
street 7
3 Check
4 Check
5 Bet 7.00
6 Fold
1 Fold
3 Fold
4 Fold
5 alone in the hand
commission 0.00
5 wins 12.50
5 mucks
hand over
3 Small Blind
4 Big Blind
deal dealer 2 | 202 309 | 105 304 | 403 411 | 410 312 | 108 210 | 310 308
5 Fold
6 Call
1 Fold
2 Fold
3 Call
4 Check
street 3
3 Check
4 Check
6 Bet 4.00
3 Fold
4 Fold
6 alone in the hand
commission 0.00
6 wins 7.00
6 mucks
hand over
)"},
    {42, "PokerOmaha", 0, 4, R"(
1 buys in 200.00
2 Small Blind
1 Big Blind
deal dealer 2 | 402 303 313 213 | 412 309 102 406
2 Raise 8.00
1 Call
street 3
1 Check
2 Check
street 5
1 Check
2 Check
street 7
1 Check
2 Check
street 9
board 206 414 308 108 103
1 shows 402 303 313 213 Two pair
2 mucks
1 alone in the hand
1 wins 18.00
hand over
1 Small Blind
2 Big Blind
deal dealer 1 | 209 407 111 403 | 314 105 302 414
1 Fold
2 alone in the hand
commission 0.00
2 wins 1.50
2 mucks
hand over
2 Small Blind
1 Big Blind
deal dealer 2 | 302 105 404 111 | 210 110 109 309
2 All In 141.00
1 Fold
2 alone in the hand
commission 0.00
2 wins 142.50
2 mucks
hand over
1 Small Blind
2 Big Blind
deal dealer 1 | 114 104 214 307 | 402 208 306 203
1 Raise 5.00
2 Fold
1 alone in the hand
commission 0.00
1 wins 7.00
1 mucks
hand over
)"},
    {43, "Poker", 8, 2, R"(
1 buys in 200.00
1 Small Blind
2 Big Blind
deal dealer 10 | 114 309 | 108 213 | 413 202 | 111 402 | 104 204 | 306 312 | 404 110 | 106 310 | 107 208 | 102 314
3 Fold
4 Call
5 Raise 4.00
6 Call
7 Fold
8 Call
9 Call
10 Fold
1 Call
2 Call
4 Call
street 3
1 Check
2 Check
4 Bet 7.00
5 Fold
6 Raise 6.00
8 Fold
9 Fold
1 Fold
2 Fold
4 Call
street 5
4 Check
6 Bet 27.00
4 Fold
6 alone in the hand
commission 0.00
6 wins 88.00
6 mucks
hand over
2 Small Blind
3 Big Blind
deal dealer 1 | 104 306 | 213 303 | 209 309 | 410 103 | 310 412 | 407 307 | 312 112 | 106 404 | 113 202 | 405 211
4 Call
5 Call
6 Raise 3.00
7 Raise 5.00
8 Fold
9 Fold
10 Fold
1 Fold
2 Fold
3 Raise 5.00
4 Fold
5 Fold
6 Call
7 Raise 4.00
3 Call
6 Raise 5.00
7 Raise 1.00
3 Call
6 Call
street 3
3 Check
6 Check
7 Check
street 5
3 Bet 5.00
6 Fold
7 Raise 5.00
3 Raise 9.00
7 Raise 15.00
3 Raise 6.00
7 Raise 28.00
3 Raise 10.00
7 Raise 35.00
3 Call
street 7
3 All In 13.00
7 All In 13.00
street 9
board 403 212 114 208 105
3 shows 209 309 One pair
7 shows 312 112 Three of a kind
7 wins 326.50
hand over
)"},
};
