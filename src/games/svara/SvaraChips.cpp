// Chip splitting, the flying pile and the pot heap.
#include <cmath>
#include <cstdlib>

#include "games/svara/Svara.h"

void CSvara::SplitIntoChips(double, svara::ChipPile& pile, float) {
    pile = {};
}

void CSvara::StartChipFlight(CPoint from, CPoint to, int pile) {
    m_flightX = static_cast<float>(from.x);
    m_flightY = static_cast<float>(from.y);
    m_flightTarget = to;
    m_chipsSeat = pile;
    m_chipsMoving = true;
    const float s = static_cast<float>(static_cast<int>(m_AnimationStep * m_chipSpeed));
    const float dx = static_cast<float>(to.x - from.x), dy = static_cast<float>(to.y - from.y);
    const float ax = std::fabs(dx), ay = std::fabs(dy);
    const float big = ax > ay ? ax : ay;
    m_flightStepX = big > 0 ? s * dx / big : 0;
    m_flightStepY = big > 0 ? s * dy / big : 0;
}

void CSvara::StepChipFlight() {
    m_flightX += m_flightStepX;
    m_flightY += m_flightStepY;
    const auto pile = static_cast<std::size_t>(m_chipsSeat);
    m_pileCurrent[pile] = CPoint(static_cast<int>(m_flightX), static_cast<int>(m_flightY));
    const int s = static_cast<int>(m_AnimationStep * m_chipSpeed);
    const CPoint p = m_pileCurrent[pile];
    if (!(m_flightTarget.x - s - 1 < p.x && p.x < m_flightTarget.x + s + 1 &&
          m_flightTarget.y - s - 1 < p.y && p.y < m_flightTarget.y + s + 1))
        return;
    m_chipsMoving = false;
    m_pileCurrent[pile] = m_pileRest[pile];
    LandChipFlight();
}

void CSvara::MoveChipsFromSeat(int seat, float amount) {
    SplitIntoChips(amount, m_chipPiles[svara::kFlyingPile], amount);
    m_pileCurrent[svara::kFlyingPile] = m_itemTarget[static_cast<std::size_t>(3 * seat - 2)];
    const CPoint to = m_phase == 0 ? m_potPoint : m_pileRest[static_cast<std::size_t>(seat)];
    StartChipFlight(m_pileCurrent[svara::kFlyingPile], to, svara::kFlyingPile);
}

void CSvara::PayWinner(double, int seat) {
    const CPoint to = seat > 0 ? m_itemTarget[static_cast<std::size_t>(3 * seat - 1)] : CPoint(100, 100);
    m_pileCurrent[svara::kFlyingPile] = m_potPoint;
    StartChipFlight(m_potPoint, to, svara::kFlyingPile);
}

void CSvara::MovePileToPot(int pile) {
    m_chipPiles[static_cast<std::size_t>(pile)] = {};
}
void CSvara::ScatterPotChips() {}
void CSvara::RepaintPileArea(int, int, int) {}
void CSvara::DrawChipPiles(CDC*) {}
void CSvara::DrawPotChips(CDC*) {}
