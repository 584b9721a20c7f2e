// The person's controls at the Black Jack table: the buttons and the bet slider, where each stands,
// when it shows, what a click on it does, the knob's drag and snap, and the cursor over them. One
// test (ControlAt) serves the click and the cursor, and the drawing shows exactly the controls it
// can find.
#include <algorithm>
#include <cmath>

#include "games/TableDrawing.h"
#include "games/blackjack/BlackJack.h"

using namespace blackjack;

namespace {
using table::U;
// A raised pair of buttons stands 35 pixels above the row under it; the shared button picture is
// taller, so its face is drawn (and hit) no taller than that, and the rows never overlap.
constexpr int kButtonRowStep = 35;

bool StrictlyInside(const CRect& r, CPoint p) {
    return p.x > r.left && p.x < r.right && p.y > r.top && p.y < r.bottom;
}
} // namespace

// ---- places ---------------------------------------------------------------------------------------

CSize CBlackJack::ButtonSize() const {
    // Without its picture a button has no size and cannot be hit.
    return CSize(m_buttonPicture.m_Width, std::min(m_buttonPicture.m_Height, kButtonRowStep));
}

CRect CBlackJack::ButtonRect(CPoint at) const {
    return CRect(at, ButtonSize());
}

CRect CBlackJack::KnobRect() const {
    const CPoint at(m_knobBase.x + m_knobOffset, m_knobBase.y);
    return CRect(at.x, at.y, at.x + m_knobPicture.m_Width, at.y + m_knobPicture.m_Height);
}

CBlackJack::PlayLayout CBlackJack::PlayButtons() const {
    PlayLayout l;
    l.doubleShown = CanDouble(1, m_currentHand);
    l.splitShown = CanSplit(1);
    const auto& b = m_playButtonPoint;
    const bool raised = l.doubleShown || l.splitShown;
    l.hit = b[raised ? 1 : 0];
    l.stand = b[raised ? 3 : 2];
    const bool both = l.doubleShown && l.splitShown;
    l.doubled = b[both ? 4 : 5];
    l.split = b[both ? 6 : 5];
    return l;
}

CBlackJack::Control CBlackJack::ControlAt(CPoint p) const {
    auto picture = [&](const CPicture& pic, CPoint at) {
        return StrictlyInside(CRect(at.x, at.y, at.x + pic.m_Width, at.y + pic.m_Height), p);
    };
    auto button = [&](CPoint at) { return StrictlyInside(ButtonRect(at), p); };
    if (SliderShown()) {
        if (picture(m_sliderRightPicture, m_sliderRightPoint)) return Control::SliderRight;
        if (picture(m_sliderLeftPicture, m_sliderLeftPoint)) return Control::SliderLeft;
        if (StrictlyInside(KnobRect(), p)) return Control::Knob;
    }
    if (CanBetNow()) {
        if (button(m_buttonPoint[0])) return Control::Bet;
        if (button(m_buttonPoint[1])) return Control::SitOut;
    }
    if (CanComeBackNow() && button(m_buttonPoint[2])) return Control::ImBack;
    if (CanInsureNow()) {
        if (button(m_buttonPoint[3])) return Control::PayInsurance;
        if (button(m_buttonPoint[4])) return Control::Pass;
    }
    if (CanPlayNow()) {
        const PlayLayout l = PlayButtons();
        if (button(l.hit)) return Control::Hit;
        if (button(l.stand)) return Control::Stand;
        if (l.doubleShown && button(l.doubled)) return Control::Double;
        if (l.splitShown && button(l.split)) return Control::Split;
    }
    return Control::None;
}

unsigned CBlackJack::ShownControls() const {
    unsigned bits = 0;
    auto set = [&](bool on, unsigned bit) {
        if (on) bits |= 1u << bit;
    };
    set(CanBetNow(), 0);
    set(CanComeBackNow(), 1);
    set(SliderShown(), 2);
    set(CanInsureNow(), 3);
    if (CanPlayNow()) {
        const PlayLayout l = PlayButtons();
        set(true, 4);
        set(l.doubleShown, 5);
        set(l.splitShown, 6);
    }
    return bits;
}

int CBlackJack::FramedSeat() const {
    const bool framed = !m_dealing && m_Phase <= 2 && m_SeatOnTurn >= 1 && m_SeatOnTurn <= m_PlayerCount;
    return framed ? m_SeatOnTurn : 0;
}

void CBlackJack::UpdateControls() {
    const unsigned now = ShownControls();
    if (now != m_controlsDrawn) {
        m_controlsDrawn = now;
        InvalidateControlPanel(true);
    }
    const int framed = FramedSeat();
    if (framed != m_frameDrawnAt) {
        if (m_frameDrawnAt > 0) InvalidatePanel(m_frameDrawnAt);
        if (framed > 0) InvalidatePanel(framed);
        m_frameDrawnAt = framed;
    }
}

// ---- drawing ------------------------------------------------------------------------------------

void CBlackJack::DrawButton(CDC* dc, CPoint at, const std::string& text) {
    const CRect r = ButtonRect(at);
    if (m_buttonPicture.m_Width > 0) m_buttonPicture.Show(dc, r);
    // The shared button picture is dark: its caption is white, where a black one would not read.
    dc->SetTextColor(kWhite);
    tabledraw::DrawButtonCaption(dc, r, text);
    dc->SetTextColor(kBlack);
}

void CBlackJack::DrawButtons(CDC* dc) {
    dc->SetTextColor(kBlack);
    SelectFontSize(dc, -13);
    auto show = [&](CPicture& pic, CPoint at) {
        if (pic.m_Width > 0) pic.Show(dc, CRect(at.x, at.y, at.x + pic.m_Width, at.y + pic.m_Height));
    };
    if (CanBetNow()) {
        DrawButton(dc, m_buttonPoint[0], Tr("Bet") + " " + FormatMoney(m_chosenBet));
        DrawButton(dc, m_buttonPoint[1], Tr("Sit Out"));
    }
    if (CanComeBackNow()) DrawButton(dc, m_buttonPoint[2], Tr("I'm Back"));
    if (SliderShown()) {
        show(m_sliderPicture, m_sliderTrackPoint);
        show(m_sliderRightPicture, m_sliderRightPoint);
        show(m_sliderLeftPicture, m_sliderLeftPoint);
        show(m_knobPicture, CPoint(m_knobBase.x + m_knobOffset, m_knobBase.y));
    }
    if (CanInsureNow()) {
        DrawButton(dc, m_buttonPoint[3], Tr("Pay Insurance"));
        DrawButton(dc, m_buttonPoint[4], Tr("Pass"));
    }
    if (CanPlayNow()) {
        const PlayLayout l = PlayButtons();
        DrawButton(dc, l.hit, Tr("Hit"));
        DrawButton(dc, l.stand, Tr("Stand"));
        if (l.doubleShown) DrawButton(dc, l.doubled, DoubleText());
        if (l.splitShown) DrawButton(dc, l.split, Tr("Split"));
    }
}

// ---- the mouse ------------------------------------------------------------------------------------

void CBlackJack::OnLButtonDown(CPoint p) {
    Click(ControlAt(p));
    UpdateControls();
}

void CBlackJack::Click(Control control) {
    switch (control) {
    case Control::SliderRight:
        return BetSliderUp();
    case Control::SliderLeft:
        return BetSliderDown();
    case Control::Knob:
        m_knobDragging = true;
        return;
    case Control::Bet:
        return PlaceBet(1, m_chosenBet);
    case Control::SitOut:
        return SitOut(1);
    case Control::ImBack:
        return ComeBack(1);
    case Control::PayInsurance:
        return PayInsurance(1);
    case Control::Pass:
        return DeclineInsurance(1);
    case Control::Hit:
        return Hit(1, m_currentHand);
    case Control::Stand:
        return Stand(1, m_currentHand);
    case Control::Double:
        return DoubleDown(1, m_currentHand);
    case Control::Split:
        return Split(1);
    case Control::None:
        return;
    }
}

void CBlackJack::ChooseStop(int pos) {
    if (m_betStopCount <= 0) return;
    const int i = StopForPosition(pos);
    m_betStopIndex = std::clamp(i, 0, m_betStopCount - 1);
    m_chosenBet = static_cast<float>(m_betStops[U(m_betStopIndex)].value);
}

void CBlackJack::OnMouseMove(CPoint p) {
    if (!m_knobDragging) return;
    const int pos = std::clamp(p.x - m_knobBase.x, 0, m_sliderWidth);
    if (pos == m_knobOffset) return;
    Invalidate(KnobRect(), true);
    m_knobOffset = pos;
    Invalidate(KnobRect(), true);
    ChooseStop(pos);
    Invalidate(ButtonRect(m_buttonPoint[0]), false);
}

void CBlackJack::OnLButtonUp(CGameHost*, CPoint p) {
    if (!m_knobDragging) return;
    m_knobDragging = false;
    Invalidate(KnobRect(), true);
    m_knobOffset = std::clamp(p.x - m_knobBase.x, 0, m_sliderWidth);
    Invalidate(KnobRect(), true);
    ChooseStop(m_knobOffset);
    if (m_betStopCount > 0) m_knobOffset = static_cast<int>(m_betStops[U(m_betStopIndex)].position);
    Invalidate(KnobRect(), true);
    Invalidate(ButtonRect(m_buttonPoint[0]), false);
}

CGameHost::HoverCursor CBlackJack::HoverAt(CPoint p) {
    return ControlAt(p) == Control::None ? CGameHost::HoverCursor::None : CGameHost::HoverCursor::Hand;
}
