#include "games/blato/Blato.h"

void CBlato::ExchangeWithTalon(int seat, int contract, bool choose) {
    (void)seat;
    (void)contract;
    (void)choose;
}

std::array<int, 20> CBlato::KeepValues(int seat, int contract) const {
    (void)seat;
    (void)contract;
    return {};
}
