// The drawing of the Black Jack table (first form: nothing is drawn yet).
#include "games/blackjack/BlackJack.h"

void CBlackJack::Draw(CDC* /*dc*/) {}

void CBlackJack::DrawActionLabel(CDC* /*dc*/, int seat, int kind, float amount) {
    m_labelShown = true;
    m_labelSeat = seat;
    m_labelKind = kind;
    m_labelAmount = amount;
}
