#pragma once
// A host's deal rearranged before it goes out, so that each of `seats` holds seven pairs in row 0,
// columns 0..13: its next take (or a starter's 15th tile) then finishes it with doubles. Only
// faces other than the okey and the indicator's move, by swapping tiles within the deal, and the
// host's own okeys carry their mark again afterwards.
#include <initializer_list>
#include <utility>
#include <vector>

#include "games/okey/Okey.h"

namespace okeypairs {

inline void DealSevenPairs(COKEY& g, std::initializer_list<int> seats) {
    const int wild = g.Okey();
    const auto plain = [](int v) { return v % okey::kMarked; };
    std::vector<int*> cells;
    for (int s = 1; s <= okey::kSeats; ++s)
        for (auto& row : g.m_rack[s])
            for (int c = 0; c < okey::kColumns; ++c)
                if (row[c] != 0) cells.push_back(&row[c]);
    for (int k = 0; k < okey::kStacks; ++k)
        for (int j = 0; j < g.m_stackCount[static_cast<std::size_t>(k)]; ++j)
            cells.push_back(&g.m_stack[k][j]);
    std::vector<const int*> fixed;
    const auto isFixed = [&](const int* cell) {
        for (const int* f : fixed)
            if (f == cell) return true;
        return false;
    };
    int face = 101;
    const auto nextFace = [&] {
        while (face == wild || face == g.m_indicator || okey::Number(face) > 13 || okey::Number(face) == 0)
            face = okey::Number(face) >= 13 ? (okey::Colour(face) + 1) * 100 + 1 : face + 1;
        const int f = face;
        face = okey::Number(face) >= 13 ? (okey::Colour(face) + 1) * 100 + 1 : face + 1;
        return f;
    };
    for (const int seat : seats)
        for (int pair = 0; pair < 7; ++pair) {
            const int f = nextFace();
            for (int c = 2 * pair; c <= 2 * pair + 1; ++c) {
                int* target = &g.m_rack[seat][0][c];
                for (int* cell : cells)
                    if (!isFixed(cell) && plain(*cell) == f) {
                        std::swap(*cell, *target);
                        break;
                    }
                fixed.push_back(target);
            }
        }
    for (int s = 1; s <= okey::kSeats; ++s)
        for (auto& row : g.m_rack[s])
            for (int& v : row)
                if (v != 0) v = s == 1 && plain(v) == wild ? plain(v) + okey::kMarked : plain(v);
    for (auto& stack : g.m_stack)
        for (int& v : stack)
            v = plain(v);
}

} // namespace okeypairs
