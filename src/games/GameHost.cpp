#include "games/GameHost.h"

bool CGameHost::IsHumanName(const std::string& name) {
    if (name.empty()) return false;
    for (int seat = 2; seat <= 10; ++seat)
        if (name == "Computer" + std::to_string(seat)) return false;
    return true;
}
