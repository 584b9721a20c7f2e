#pragma once
// Whole seeded local Monopoly games, pinned: the accepted trades as the full-game test writes them
// (the action that carried each out; "buys" names the buyer, the square and its owner, "exchange"
// the offered and the wanted square, then the amount), the seats that went out, how many offers
// were made and refused, and the end with every seat's cash.
#include "tests/support/Pins.h"

inline constexpr Pin kMonopolyPins[] = {
    {3, 0, R"(
62 exchange 4 for 2 of 2 10.00
792 exchange 2 for 3 of 3 10.00
6693 4 buys 26 of 1 1175.00
7264 2 buys 16 of 1 750.00
7522 exchange 3 for 2 of 3 10.00
7741 4 buys 34 of 3 900.00
7779 4 buys 11 of 3 315.00
7780 4 buys 23 of 3 225.00
7792 out 3
7802 4 buys 12 of 1 506.00
7891 2 buys 3 of 1 220.00
742 offers, 731 refused
end after 7917: out -359.72 out 3885.25
)"},
    {8, 0, R"(
61 exchange 4 for 2 of 2 10.00
572 exchange 4 for 11 of 1 643.00
949 2 buys 4 of 1 286.00
1066 exchange 32 for 4 of 2 10.00
1140 exchange 34 for 2 of 4 10.00
1305 2 buys 14 of 4 300.00
1306 2 buys 10 of 4 340.00
1341 2 buys 4 of 1 260.00
1352 exchange 2 for 3 of 2 10.00
1371 2 buys 30 of 4 935.00
1381 exchange 3 for 2 of 2 10.00
1402 exchange 2 for 3 of 2 10.00
1424 exchange 3 for 2 of 2 10.00
131 offers, 117 refused
end after 1435: out 1996.10 1240.82 47.91
)"},
    {21, 0, R"(
26 exchange 11 for 3 of 4 10.00
481 4 buys 31 of 3 580.00
482 4 buys 8 of 3 190.00
527 4 buys 17 of 1 850.00
532 4 buys 10 of 2 200.00
533 4 buys 28 of 2 200.00
535 out 2
536 4 buys 6 of 3 182.00
538 out 3
58 offers, 50 refused
end after 757: out out out 109.61
)"},
};
