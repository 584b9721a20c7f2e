#include "games/blato/Blato.h"

void CBlato::GameFlowStep() {
}

void CBlato::TurnClockTick() {
}

int CBlato::NextCardToDeal() {
    return 0;
}

int CBlato::TrickWinner() {
    return 0;
}

void CBlato::SortHands(int mode) {
    (void)mode;
}

int CBlato::ToTrumpCode(int code) const {
    (void)code;
    return 0;
}

void CBlato::InvalidateBalances() {
}

std::array<int, 52> CBlato::DealOrder() const {
    return {};
}
