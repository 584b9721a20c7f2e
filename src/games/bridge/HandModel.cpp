#include "games/bridge/HandModel.h"

int& HandModel::Length(int suit) {
    switch (suit) {
    case 1: return clubLength;
    case 2: return diamondLength;
    case 3: return heartLength;
    default: return spadeLength;
    }
}

int HandModel::Length(int suit) const { return const_cast<HandModel*>(this)->Length(suit); }
