#pragma once
// Whole seeded Svara hands, pinned: the first hands of a few local tables as the table logs them.
struct SvaraPin {
    unsigned seed;
    int seats;
    int hands;
    const char* transcript;
};

inline constexpr SvaraPin kSvaraPins[] = {
    {31, 4, 3, R"(
hand 2 dealer 4 turn 1 ante 1.00 pot 0.00
ante 1 1.00
ante 2 1.00
ante 3 1.00
ante 4 1.00
deal dealer 4 | 1: 207 307 114 | 2: 208 414 407 | 3: 107 213 410 | 4: 308 310 210
blind stage turn 1
no blind 1
betting turn 1 to match 0.00
bet 1 2.00
computer 2 Q 0.047452 R 94
fold 2
computer 3 Q 0.617155 R 87
fold 3
computer 4 Q 0.218366 R 79
fold 4
end of betting, pot 4.00
showdown 1=23 winners 1
pot 6.00 to 1
hand over
hand 3 dealer 1 turn 2 ante 1.00 pot 0.00
ante 2 1.00
ante 3 1.00
ante 4 1.00
ante 1 1.00
deal dealer 1 | 1: 107 109 211 | 2: 111 409 114 | 3: 408 113 209 | 4: 313 212 213
blind stage turn 2
no blind 2
betting turn 2 to match 0.00
computer 2 Q 0.393404 R 11
fold 2
computer 3 Q 0.001497 R 25
fold 3
computer 4 Q 0.453798 R 83
fold 4
end of betting, pot 4.00
showdown 1=21 winners 1
pot 4.00 to 1
hand over
hand 4 dealer 2 turn 3 ante 1.00 pot 0.00
ante 3 1.00
ante 4 1.00
ante 1 1.00
ante 2 1.00
deal dealer 2 | 1: 113 110 407 | 2: 310 309 214 | 3: 313 314 308 | 4: 209 107 414
blind stage turn 3
no blind 3
betting turn 3 to match 0.00
computer 3 Q 0.834899 R 64
bet 3 13.00
computer 4 Q 0.722191 R 63
call 4 13.00
call 1 13.00
computer 2 Q 0.129706 R 90
fold 2
end of betting, pot 4.00
showdown 1=20 3=29 4=22 winners 3
pot 43.00 to 3
hand over
)"},
    {32, 10, 2, R"(
hand 2 dealer 7 turn 8 ante 1.00 pot 0.00
ante 8 1.00
ante 9 1.00
ante 10 1.00
ante 1 1.00
ante 2 1.00
ante 3 1.00
ante 4 1.00
ante 5 1.00
ante 6 1.00
ante 7 1.00
deal dealer 7 | 1: 409 307 313 | 2: 314 207 114 | 3: 107 211 112 | 4: 113 213 209 | 5: 109 212 310 | 6: 410 108 408 | 7: 413 311 312 | 8: 208 111 214 | 9: 414 308 110 | 10: 309 412 407
blind stage turn 8
blind 8 1.00
no blind 9
betting turn 9 to match 1.00
computer 9 Q 0.000005 R 58
fold 9
computer 10 Q 0.000200 R 29
fold 10
fold 1
computer 2 Q 0.454781 R 79
fold 2
computer 3 Q 0.376858 R 66
fold 3
computer 4 Q 0.056812 R 55
fold 4
computer 5 Q 0.000178 R 48
fold 5
computer 6 Q 0.092495 R 98
fold 6
computer 7 Q 0.454536 R 53
fold 7
end of betting, pot 10.00
showdown 8=19 winners 8
pot 11.00 to 8
hand over
hand 3 dealer 8 turn 9 ante 1.00 pot 0.00
ante 9 1.00
ante 10 1.00
ante 1 1.00
ante 2 1.00
ante 3 1.00
ante 4 1.00
ante 5 1.00
ante 6 1.00
ante 7 1.00
ante 8 1.00
deal dealer 8 | 1: 212 314 308 | 2: 114 207 214 | 3: 309 412 408 | 4: 409 312 413 | 5: 410 108 210 | 6: 112 110 208 | 7: 209 113 211 | 8: 111 411 213 | 9: 109 414 313 | 10: 407 107 307
blind stage turn 9
no blind 9
betting turn 9 to match 0.00
computer 9 Q 0.000005 R 29
fold 9
computer 10 Q 1.000000 R 59
bet 10 28.00
call 1 28.00
computer 2 Q 0.357143 R 68
fold 2
computer 3 Q 0.002185 R 4
fold 3
computer 4 Q 0.018255 R 92
fold 4
computer 5 Q 0.000002 R 8
fold 5
computer 6 Q 0.123776 R 94
fold 6
computer 7 Q 0.101213 R 13
fold 7
computer 8 Q 0.001647 R 79
fold 8
end of betting, pot 10.00
showdown 1=19 10=34 winners 10
pot 66.00 to 10
hand over
)"},
};
