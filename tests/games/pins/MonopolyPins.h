#pragma once
// Whole seeded local Monopoly games, pinned: the accepted trades as the full-game test writes them
// (the action that carried each out; "buys" names the buyer, the square and its owner, "exchange"
// the offered and the wanted square, then the amount), the seats that went out, how many offers
// were made and refused, and the end with every seat's cash.
#include "tests/support/Pins.h"

inline constexpr Pin kMonopolyPins[] = {
    {3, 0, R"(
62 exchange 4 for 2 of 2 10.00
446 3 buys 6 of 2 350.00
2861 3 buys 32 of 1 300.00
3118 exchange 12 for 3 of 3 10.00
3155 exchange 16 for 4 of 2 10.00
3181 exchange 4 for 2 of 3 10.00
3250 3 buys 20 of 2 561.00
3251 3 buys 28 of 2 340.00
3292 3 buys 2 of 1 200.00
3295 3 buys 21 of 1 900.00
3337 exchange 26 for 2 of 3 10.00
308 offers, 296 refused
end after 3522: out 274.37 2201.93 391.36
)"},
    {8, 0, R"(
61 exchange 4 for 2 of 2 10.00
1893 exchange 4 for 11 of 1 538.00
2402 exchange 14 for 5 of 2 10.00
2420 exchange 5 for 14 of 2 10.00
2431 out 4
2437 exchange 14 for 5 of 2 10.00
2452 exchange 5 for 14 of 2 10.00
2476 exchange 14 for 5 of 2 10.00
2492 exchange 5 for 14 of 2 10.00
2510 exchange 14 for 5 of 2 10.00
2530 exchange 5 for 14 of 2 10.00
2547 exchange 14 for 5 of 2 10.00
2562 exchange 5 for 14 of 2 10.00
2575 exchange 14 for 5 of 2 10.00
2593 exchange 5 for 14 of 2 10.00
2611 exchange 14 for 5 of 2 10.00
2630 exchange 5 for 14 of 2 10.00
2645 exchange 14 for 5 of 2 10.00
2659 exchange 5 for 14 of 2 10.00
2673 exchange 14 for 5 of 2 10.00
2679 exchange 24 for 34 of 1 1821.00
2715 exchange 5 for 14 of 2 10.00
2730 exchange 14 for 5 of 2 10.00
2748 exchange 5 for 14 of 2 10.00
2772 exchange 14 for 5 of 2 10.00
2789 exchange 5 for 14 of 2 10.00
2834 exchange 14 for 5 of 2 10.00
2847 exchange 5 for 14 of 2 10.00
2862 exchange 14 for 5 of 2 10.00
2883 exchange 5 for 14 of 2 10.00
2902 exchange 14 for 5 of 2 10.00
2922 exchange 5 for 14 of 2 10.00
2941 exchange 14 for 5 of 2 10.00
2960 exchange 5 for 14 of 2 10.00
2980 exchange 14 for 5 of 2 10.00
2998 exchange 5 for 14 of 2 10.00
3015 exchange 14 for 5 of 2 10.00
3035 exchange 5 for 14 of 2 10.00
3053 exchange 14 for 5 of 2 10.00
3072 exchange 5 for 14 of 2 10.00
3115 exchange 14 for 5 of 2 10.00
3133 exchange 5 for 14 of 2 10.00
3153 exchange 14 for 5 of 2 10.00
3172 exchange 5 for 14 of 2 10.00
3541 exchange 14 for 5 of 2 10.00
4344 1 buys 6 of 3 150.00
4633 exchange 5 for 12 of 2 10.00
4636 out 2
382 offers, 336 refused
end after 4670: 836.00 out out out
)"},
    {21, 0, R"(
26 exchange 11 for 3 of 4 10.00
481 4 buys 31 of 3 580.00
482 4 buys 8 of 3 190.00
527 4 buys 17 of 1 850.00
536 4 buys 10 of 2 200.00
537 4 buys 28 of 2 200.00
539 out 2
540 4 buys 6 of 3 182.00
542 out 3
56 offers, 48 refused
end after 755: out out out 109.61
)"},
};
