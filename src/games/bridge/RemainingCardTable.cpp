#include "games/bridge/RemainingCardTable.h"

void RemainingCardTable::Build(const int* hand) {
    *this = RemainingCardTable{};
    for (int slot = 1; slot <= 52; ++slot) {
        const int c = hand[slot];
        if (c <= 0)
            continue;
        const int s = c / 100, r = c % 100;
        if (s >= 1 && s <= 5 && r >= 2 && r <= 14)
            present[s][r] = true;
    }
    for (int s = 1; s <= 5; ++s) {
        int pos = 0;
        for (int r = 14; r >= 2 && pos < 13; --r) {
            if (!present[s][r])
                continue;
            const int code = s * 100 + r;
            int holder = 0;
            for (int slot = 1; slot <= 52; ++slot)
                if (hand[slot] == code) {
                    holder = (slot - 1) / 13 + 1;
                    break;
                }
            list[s][++pos] = {code, holder};
        }
        length[s] = pos;
    }
}

int RemainingCardTable::Nth(int suit, int seat, int k) const {
    if (suit < 1 || suit > 5)
        return 0;
    for (int pos = 1; pos <= 13; ++pos)
        if (list[suit][pos].card != 0 && list[suit][pos].seat == seat && --k == 0)
            return list[suit][pos].card;
    return 0;
}

int RemainingCardTable::Lowest(int suit, int seat) const {
    const int pos = PositionOfLowest(suit, seat);
    return pos ? list[suit][pos].card : 0;
}

int RemainingCardTable::PositionOfLowest(int suit, int seat) const {
    if (suit < 1 || suit > 5)
        return 0;
    for (int pos = 13; pos >= 1; --pos)
        if (list[suit][pos].card != 0 && list[suit][pos].seat == seat)
            return pos;
    return 0;
}

int RemainingCardTable::Count(int suit, int seat) const {
    if (suit < 1 || suit > 5)
        return 0;
    int n = 0;
    for (int pos = 1; pos <= 13; ++pos)
        if (list[suit][pos].card != 0 && list[suit][pos].seat == seat)
            ++n;
    return n;
}

int RemainingCardTable::OpponentsAbove(int suit, int seat, int x) const {
    if (suit < 1 || suit > 5)
        return 0;
    int n = 0;
    for (int pos = 1; pos <= 13; ++pos) {
        const Entry& e = list[suit][pos];
        if (e.card != 0 && e.seat != 0 && !bridge::SameSide(e.seat, seat) && e.card > x)
            ++n;
    }
    return n;
}

int RemainingCardTable::HolderAt(int suit, int pos) const {
    if (suit < 1 || suit > 5 || pos < 1 || pos > 13)
        return 0;
    return list[suit][pos].seat;
}
