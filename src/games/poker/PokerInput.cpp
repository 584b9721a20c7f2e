// Mouse input, the action buttons and the bet slider of the poker table (first form).
#include "games/poker/Poker.h"

void CPoker::OnLButtonDown(CPoint p) {}

void CPoker::OnRButtonDown(CPoint p) {}

void CPoker::OnLButtonUp(CGameHost* view, CPoint p) {}

void CPoker::OnMouseMove(CPoint p) {}

CGameHost::HoverCursor CPoker::HoverAt(CPoint p) {
    return CGameHost::HoverCursor::None;
}

CGameHost::HoverCursor CPoker::HoverBeforeWatch(CPoint p) {
    return CGameHost::HoverCursor::None;
}

void CPoker::ResetSlider(int seat, int mode) {
    m_SliderAmount = mode == 2 ? m_MaxBuyIn : m_BigBlind;
}

void CPoker::SliderStepUp() {}

void CPoker::SliderStepDown() {}
