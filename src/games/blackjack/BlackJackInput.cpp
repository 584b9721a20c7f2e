// The person's controls at the Black Jack table (first form: no control answers yet).
#include "games/blackjack/BlackJack.h"

void CBlackJack::OnLButtonDown(CPoint /*p*/) {}

void CBlackJack::OnLButtonUp(CGameHost* /*view*/, CPoint /*p*/) {}

void CBlackJack::OnMouseMove(CPoint /*p*/) {}

CGameHost::HoverCursor CBlackJack::HoverAt(CPoint /*p*/) {
    return CGameHost::HoverCursor::None;
}
