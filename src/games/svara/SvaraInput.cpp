// Mouse input: the ante, blind and bet buttons and the slider.
#include "games/svara/Svara.h"

void CSvara::SetupBlindSlider(int) {
    m_sliderShown = true;
    m_sliderAmount = m_blindUnit;
}
void CSvara::SetupRaiseSlider(int) {
    m_sliderShown = true;
    m_sliderAmount = m_minBet;
}
void CSvara::SliderStepUp() {}
void CSvara::SliderStepDown() {}
void CSvara::OnLButtonDown(CPoint) {}
void CSvara::OnRButtonDown(CGameHost*, CPoint) {}
void CSvara::OnLButtonUp(CGameHost*, CPoint) {}
void CSvara::OnMouseMove(CPoint) {}
CGameHost::HoverCursor CSvara::HoverBeforeCommon(CPoint) {
    return CGameHost::HoverCursor::None;
}
