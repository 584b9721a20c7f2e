#pragma once
// Whole Draw Poker games from DrawPokerGameTest.cpp as they were played when pinned, three hands
// each; the option is the start dialog's player choice (0, 2, 4 for 2, 4, 6 players). The table's
// own log: each hand's dealer, stacks and deck, the antes, the hands held (shown order), the
// actions, the draws, what was shown and what each winner took.
#include "tests/support/Pins.h"

inline const Pin kDrawPokerPins[] = {
    {1, 0, R"(
hand 1 dealer 1 stacks 1000.00 1000.00
cards 112 108 109 210 412 209 408 302 306 208 404 307 206 213 313 203 409 304 103 105 111 110 411 211 305 312 205 310 413 414 402 107 403 106 308 309 406 104 410 212 405 303 114 102 407 202 113 214 314 207 204 311
seat 2 ante
seat 1 ante
deal
seat 1 holds 412 112 210 109 108
seat 2 holds 408 208 209 306 302
seat 2 checks
seat 1 checks
seat 2 changes 3
seat 2 holds 408 208 307 206 404
seat 1 changes 3
seat 1 holds 313 213 412 112 203
second round
seat 2 bets 5.00
seat 1 raises 17.00
seat 2 folds
seat 1 shows 313 213 412 112 203 Two pair
seat 1 wins 29.00
hand 2 dealer 2 stacks 1006.00 994.00
cards 309 314 308 114 407 205 104 103 404 111 409 109 208 102 414 408 403 412 202 411 406 113 209 105 210 413 312 206 214 302 211 313 310 110 304 305 112 311 203 307 410 108 306 207 204 213 405 402 303 107 106 212
seat 1 ante
seat 2 ante
deal
seat 1 holds 314 114 309 308 407
seat 2 holds 404 104 111 205 103
seat 1 bets 1.00
seat 2 folds
seat 1 shows 314 114 309 308 407 One pair
seat 1 wins 3.00
hand 3 dealer 1 stacks 1007.00 993.00
cards 208 403 207 103 408 312 114 310 413 110 214 205 113 311 412 411 402 203 206 307 414 106 404 314 410 303 210 305 102 309 406 107 111 108 209 212 204 308 302 306 202 313 112 211 304 405 109 407 409 213 104 105
seat 2 ante
seat 1 ante
deal
seat 1 holds 408 208 403 103 207
seat 2 holds 310 110 114 413 312
seat 2 bets 1.00
seat 1 raises 9.00
seat 2 folds
seat 1 shows 408 208 403 103 207 Two pair
seat 1 wins 13.00
hand 4 dealer 2 stacks 1009.00 991.00
cards 110 203 102 305 405 104 413 303 414 205 406 112 310 207 306 109 404 202 412 212 114 314 206 307 211 403 408 209 103 411 312 208 210 304 313 409 309 113 105 213 107 214 108 407 106 302 311 410 204 402 308 111
seat 1 ante
)"},
    {2, 2, R"(
hand 1 dealer 2 stacks 1000.00 1000.00 1000.00 1000.00
cards 114 314 203 210 306 104 204 413 205 109 214 410 111 403 304 105 107 110 302 312 206 405 308 208 409 102 202 207 211 310 305 209 313 213 406 113 103 404 108 412 112 307 408 411 414 309 106 303 402 407 212 311
seat 3 ante
seat 4 ante
seat 1 ante
seat 2 ante
deal
seat 1 holds 314 114 210 306 203
seat 2 holds 204 104 413 109 205
seat 3 holds 214 111 410 304 403
seat 4 holds 312 110 107 105 302
seat 3 checks
seat 4 checks
seat 1 checks
seat 2 checks
seat 3 changes 4
seat 3 holds 308 208 214 206 405
seat 4 changes 4
seat 4 holds 202 102 312 409 207
seat 1 changes 3
seat 1 holds 314 114 211 310 305
seat 2 changes 3
seat 2 holds 313 213 204 104 209
second round
seat 3 bets 1.00
seat 4 folds
seat 1 raises 13.00
seat 2 raises 5.00
seat 3 folds
seat 1 raises 4.00
seat 2 raises 4.00
seat 1 raises 3.00
seat 2 raises 6.00
seat 1 raises 5.00
seat 2 raises 5.00
seat 1 raises 3.00
seat 2 raises 11.00
seat 1 folds
seat 2 shows 313 213 204 104 209 Two pair
seat 2 wins 114.00
hand 2 dealer 3 stacks 950.00 1053.00 998.00 999.00
cards 110 311 314 404 312 107 307 105 210 104 313 109 411 204 205 409 407 106 207 111 212 113 305 413 412 310 209 108 302 405 206 114 202 408 214 406 203 211 410 402 304 414 306 308 403 112 213 208 309 102 103 303
seat 4 ante
seat 1 ante
seat 2 ante
seat 3 ante
deal
seat 1 holds 314 312 311 110 404
seat 2 holds 307 107 210 105 104
seat 3 holds 313 411 109 205 204
seat 4 holds 407 207 111 409 106
seat 4 checks
seat 1 checks
seat 2 checks
seat 3 checks
seat 4 changes 3
seat 4 holds 407 207 113 212 305
seat 1 changes 4
seat 1 holds 314 413 412 310 209
seat 2 changes 3
seat 2 holds 307 107 108 405 302
seat 3 changes 4
seat 3 holds 114 313 408 206 202
second round
seat 4 checks
seat 1 checks
seat 2 bets 1.00
seat 3 folds
seat 4 calls 1.00
seat 1 folds
seat 4 shows 407 207 113 212 305 One pair
seat 2 mucks
seat 4 wins 6.00
hand 3 dealer 4 stacks 949.00 1051.00 997.00 1003.00
cards 403 204 407 112 409 210 309 406 303 213 113 108 412 109 312 308 302 408 102 305 208 103 414 404 307 202 107 314 114 405 310 413 104 206 306 304 205 110 211 212 203 214 402 105 111 410 411 313 106 311 207 209
seat 1 ante
seat 2 ante
seat 3 ante
seat 4 ante
deal
seat 1 holds 112 409 407 204 403
seat 2 holds 213 210 309 406 303
seat 3 holds 412 312 113 109 108
seat 4 holds 408 308 302 102 305
seat 1 checks
seat 2 checks
seat 3 bets 4.00
seat 4 folds
seat 1 folds
seat 2 folds
seat 3 shows 412 312 113 109 108 One pair
seat 3 wins 8.00
hand 4 dealer 1 stacks 948.00 1050.00 1000.00 1002.00
cards 309 204 210 106 310 404 413 305 306 203 403 108 412 113 303 214 207 312 411 406 407 206 111 103 202 114 205 414 307 213 110 402 302 405 105 209 408 208 409 102 410 212 313 211 107 304 314 308 112 311 109 104
)"},
    {3, 4, R"(
hand 1 dealer 6 stacks 1000.00 1000.00 1000.00 1000.00 1000.00 1000.00
cards 103 310 304 210 412 211 112 204 306 413 314 311 106 113 212 110 102 214 414 405 307 105 402 404 406 302 203 104 309 407 411 305 312 114 209 108 410 107 403 408 207 303 202 208 409 111 205 213 109 206 313 308
seat 1 ante
seat 2 ante
seat 3 ante
seat 4 ante
seat 5 ante
seat 6 ante
deal
seat 1 holds 310 210 412 304 103
seat 2 holds 413 112 211 306 204
seat 3 holds 314 113 212 311 106
seat 4 holds 414 214 110 405 102
seat 5 holds 307 406 105 404 402
seat 6 holds 309 407 104 203 302
seat 1 bets 5.00
seat 2 folds
seat 3 folds
seat 4 raises 4.00
seat 5 folds
seat 6 folds
seat 1 folds
seat 4 shows 414 214 110 405 102 One pair
seat 4 wins 20.00
hand 2 dealer 1 stacks 994.00 999.00 999.00 1010.00 999.00 999.00
cards 104 311 206 205 406 411 105 209 307 110 103 106 409 412 405 310 306 203 308 305 113 214 314 112 202 210 414 102 207 408 111 309 303 413 313 403 410 402 109 114 312 204 108 212 404 213 211 304 407 208 302 107
seat 2 ante
seat 3 ante
seat 4 ante
seat 5 ante
seat 6 ante
seat 1 ante
deal
seat 1 holds 406 206 311 205 104
seat 2 holds 411 110 209 307 105
seat 3 holds 412 409 106 405 103
seat 4 holds 310 308 306 305 203
seat 5 holds 314 214 113 112 202
seat 6 holds 414 210 408 207 102
seat 2 checks
seat 3 checks
seat 4 checks
seat 5 checks
seat 6 checks
seat 1 checks
seat 2 changes 4
seat 2 holds 411 111 413 309 303
seat 3 changes 4
seat 3 holds 313 412 410 403 402
seat 4 changes 1
seat 4 holds 310 109 308 306 305
seat 5 changes 3
seat 5 holds 314 214 114 312 204
seat 6 changes 4
seat 6 holds 414 213 212 108 404
seat 1 changes 3
seat 1 holds 406 206 211 407 304
second round
seat 2 checks
seat 3 checks
seat 4 checks
seat 5 bets 12.00
seat 6 folds
seat 1 folds
seat 2 folds
seat 3 folds
seat 4 folds
seat 5 shows 314 214 114 312 204 Three of a kind
seat 5 wins 18.00
hand 3 dealer 2 stacks 993.00 998.00 998.00 1009.00 1004.00 998.00
cards 112 410 402 408 107 310 303 306 305 210 213 409 109 111 309 204 113 114 404 413 411 214 308 209 206 311 406 403 103 307 407 313 211 208 105 412 202 203 405 205 304 207 312 414 302 314 102 212 104 108 110 106
seat 3 ante
seat 4 ante
seat 5 ante
seat 6 ante
seat 1 ante
seat 2 ante
deal
seat 1 holds 112 410 408 107 402
seat 2 holds 310 210 306 305 303
seat 3 holds 409 309 109 213 111
seat 4 holds 413 113 404 204 114
seat 5 holds 214 411 209 308 206
seat 6 holds 403 103 311 307 406
seat 3 bets 7.00
seat 4 calls 7.00
seat 5 folds
seat 6 folds
seat 1 folds
seat 2 folds
seat 3 changes 2
seat 3 holds 409 309 109 313 407
seat 4 changes 3
seat 4 holds 413 113 211 208 105
second round
seat 3 bets 8.00
seat 4 folds
seat 3 shows 409 309 109 313 407 Three of a kind
seat 3 wins 28.00
hand 4 dealer 3 stacks 992.00 997.00 1010.00 1001.00 1003.00 997.00
cards 113 207 414 203 307 408 313 312 211 405 410 406 403 106 108 214 104 212 308 303 311 309 412 210 204 310 413 302 314 305 209 112 102 402 105 110 407 213 409 205 202 109 206 208 306 111 404 411 114 107 304 103
)"},
};
