// The table's drawing, layout and pictures.
#include "games/svara/Svara.h"

void CSvara::Draw(CDC*) {}
void CSvara::LoadTablePictures() {}
void CSvara::LayOutSeats() {
    // Placeholder points until the layout lands: the deck and every card home apart.
    m_itemTarget[0] = CPoint(370, 250);
    for (int s = 1; s <= 10; ++s) {
        const CPoint at(60 + 70 * (s - 1), s == 1 ? 450 : 60);
        for (int c = 0; c < 3; ++c)
            m_itemTarget[static_cast<std::size_t>(3 * s - 2 + c)] = CPoint(at.x + 15 * c, at.y);
        m_pileRest[static_cast<std::size_t>(s)] = CPoint(at.x, at.y + 100);
        m_pileCurrent[static_cast<std::size_t>(s)] = m_pileRest[static_cast<std::size_t>(s)];
        m_labelPos[static_cast<std::size_t>(s)] = CPoint(at.x, at.y - 30);
        m_seatPos[static_cast<std::size_t>(s)] = CPoint(at.x, at.y - 20);
    }
    m_pileRest[svara::kFlyingPile] = CPoint(-500, -500);
    m_localCardPoint = m_itemTarget[1];
}
int CSvara::CopySeatLayout(int destination, int) {
    return destination;
}
void CSvara::DrawChip(double, int, int, CDC*) {}
void CSvara::DrawBetButtons(CDC*) {}
void CSvara::DrawActionLabel(CDC*, int seat, int kind, float amount) {
    m_labelShown = true;
    m_labelSeat = seat;
    m_labelAction = kind;
    m_labelAmount = amount;
}
void CSvara::DrawHandValueBadge(CDC*, int) {}
void CSvara::RepaintBetPanel(bool) {}
