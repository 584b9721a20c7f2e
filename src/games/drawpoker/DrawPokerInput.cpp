// What seat 1 clicks: the button bar with its visibility tests, the left button, the bet slider's
// arrows and knob, and the cursor over the table's hot areas.
#include <algorithm>

#include "games/drawpoker/DrawPoker.h"

using namespace drawpoker;

namespace {
using table::U;
} // namespace

// ---- visibility tests ------------------------------------------------------------------------------

bool CDrawPoker::IsMyBettingTurn() const {
    return (m_Phase == 2 || m_Phase == 5) && m_SeatOnTurn == 1 && m_seatState[1] == 3 && NothingMoves();
}

bool CDrawPoker::SomethingToCall() const {
    return m_currentBet > 0.009 && static_cast<float>(m_currentBet) > m_roundBet[1] + 0.001;
}

bool CDrawPoker::CoveredAndBelowLimit() const {
    return m_roundBet[1] + m_stack[1] >= m_currentBet + 0.001 && m_betLimit >= m_currentBet + 0.001;
}

bool CDrawPoker::CanPayAnte() const {
    return m_Phase == 0 && m_SeatOnTurn == 1 && !m_antePaid[1] && m_seatState[1] == 3 && NothingMoves();
}

bool CDrawPoker::IsSittingOut() const {
    return m_seatState[1] == 1;
}

bool CDrawPoker::CanShowCards() const {
    return m_Phase == 7 && m_SeatOnTurn == 1 && !IsUnbeaten(1) && m_inHand[1] && m_seatState[1] == 3 &&
           NothingMoves();
}

bool CDrawPoker::CanChangeCards() const {
    return m_Phase == 4 && m_SeatOnTurn == 1 && m_mustDraw[1] && m_seatState[1] == 3 && NothingMoves();
}

bool CDrawPoker::CanBet() const {
    return IsMyBettingTurn() && m_currentBet < 0.001;
}

bool CDrawPoker::CanRaise() const {
    return IsMyBettingTurn() && SomethingToCall() && CoveredAndBelowLimit();
}

bool CDrawPoker::CanFold() const {
    return IsMyBettingTurn() && (m_currentBet < 0.001 || (SomethingToCall() && CoveredAndBelowLimit()));
}

bool CDrawPoker::CanCallWithoutRaise() const {
    return IsMyBettingTurn() && SomethingToCall() && !CoveredAndBelowLimit();
}

bool CDrawPoker::CanAdjustBet() const {
    return IsMyBettingTurn() && m_sliderStopCount >= 2 && m_stack[1] > 0.001;
}

// ---- rectangles ----------------------------------------------------------------------------------

CSize CDrawPoker::ButtonSize() const {
    // Without the picture the buttons keep a size, so the table stays playable.
    if (m_buttonPicture.m_Width > 0) return CSize(m_buttonPicture.m_Width, m_buttonPicture.m_Height);
    return CSize(76, 24);
}

bool CDrawPoker::IsInButton(int spotX, int spotY, int x, int y) const {
    const CSize s = ButtonSize();
    return spotX < x && x < spotX + s.cx && spotY < y && y < spotY + s.cy;
}

bool CDrawPoker::InSpot(int spot, CPoint p) const {
    if (spot < 0 || spot > 5) return false;
    return IsInButton(m_buttonPos[U(spot)].x, m_buttonPos[U(spot)].y, p.x, p.y);
}

CRect CDrawPoker::ButtonRect(int spot) const {
    if (spot < 0 || spot > 5) return CRect();
    return CRect(m_buttonPos[U(spot)], ButtonSize());
}

CRect CDrawPoker::PictureRect(const CPicture& picture, CPoint at) const {
    return CRect(at.x, at.y, at.x + picture.m_Width, at.y + picture.m_Height);
}

CRect CDrawPoker::KnobRect() const {
    return PictureRect(m_knobPicture, CPoint(m_knobBase.x + m_knobOffset, m_knobBase.y));
}

namespace {
bool StrictlyInside(const CRect& r, CPoint p) {
    return p.x > r.left && p.x < r.right && p.y > r.top && p.y < r.bottom;
}
} // namespace

// ---- the mouse -----------------------------------------------------------------------------------

void CDrawPoker::OnLButtonDown(CPoint p) {
    if (!m_localGame) return;
    if (InSpot(1, p) && CanPayAnte()) return PayAnte(1);
    if (InSpot(2, p) && CanSitOut()) return SitOut(1);
    if (InSpot(1, p) && CanShowCards()) return ShowCards(1);
    if (InSpot(2, p) && CanShowCards()) return MuckCards(1);
    if (InSpot(0, p) && IsSittingOut()) return ComeBack(1);
    if (InSpot(0, p) && CanChangeCards()) return OnChangeCards();
    if (InSpot(4, p) && CanCheck()) return Check(1);
    if (InSpot(3, p) && CanBet()) return Bet(1, static_cast<float>(m_sliderAmount));
    if (InSpot(3, p) && CanRaise()) return Raise(1, static_cast<float>(m_sliderAmount));
    if ((InSpot(1, p) && CanCallWithoutRaise()) || (InSpot(4, p) && CanCall())) return Call(1);
    if ((InSpot(2, p) && CanFoldWithoutRaise()) || (InSpot(5, p) && CanFold())) return Fold(1);
    if (IsMarkingCards() && MarkCardAt(p.x, p.y) != 0) return;
    if (!CanAdjustBet()) return;
    if (StrictlyInside(PictureRect(m_sliderRightPicture, m_sliderRightPos), p))
        SliderStepUp();
    else if (StrictlyInside(PictureRect(m_sliderLeftPicture, m_sliderLeftPos), p))
        SliderStepDown();
    else if (StrictlyInside(KnobRect(), p))
        m_knobDragging = true;
}

void CDrawPoker::OnMouseMove(CPoint p) {
    if (!m_knobDragging) return;
    const int offset = std::clamp(p.x - m_knobBase.x, 0, m_knobMaxOffset);
    if (offset == m_knobOffset) return;
    Invalidate(KnobRect(), true);
    m_knobOffset = offset;
    Invalidate(KnobRect(), true);
    ChooseStopForOffset(offset);
}

void CDrawPoker::OnLButtonUp(CGameHost*, CPoint p) {
    if (!m_knobDragging) return;
    m_knobDragging = false;
    const int offset = std::clamp(p.x - m_knobBase.x, 0, m_knobMaxOffset);
    ChooseStopForOffset(offset);
    Invalidate(KnobRect(), true);
    if (m_sliderStopCount > 0) m_knobOffset = static_cast<int>(m_sliderStops[U(m_sliderIndex)].offset);
    Invalidate(KnobRect(), true);
}

void CDrawPoker::ChooseStopForOffset(int p) {
    int chosen = -1;
    for (int i = 0; i < m_sliderStopCount; ++i) {
        const double here = m_sliderStops[U(i)].offset;
        if (p == here) {
            chosen = i;
            break;
        }
        if (i + 1 < m_sliderStopCount) {
            const double next = m_sliderStops[U(i + 1)].offset;
            if (here < p && p < next) {
                chosen = next - p <= p - here ? i + 1 : i;
                break;
            }
        }
    }
    if (chosen < 0) return;
    m_sliderIndex = chosen;
    m_sliderAmount = m_sliderStops[U(chosen)].amount;
    if (CanBet() || CanRaise()) Invalidate(ButtonRect(3), true);
}

void CDrawPoker::SliderStepUp() {
    if (m_sliderIndex < m_sliderStopCount - 1) ++m_sliderIndex;
    m_sliderAmount = m_sliderStops[U(m_sliderIndex)].amount;
    m_knobOffset = static_cast<int>(m_sliderStops[U(m_sliderIndex)].offset);
    InvalidateActionPanel(true);
}

void CDrawPoker::SliderStepDown() {
    if (m_sliderIndex > 0) --m_sliderIndex;
    m_sliderAmount = m_sliderStops[U(m_sliderIndex)].amount;
    m_knobOffset = static_cast<int>(m_sliderStops[U(m_sliderIndex)].offset);
    InvalidateActionPanel(true);
}

CGameHost::HoverCursor CDrawPoker::HoverAt(CPoint p) {
    using HC = CGameHost::HoverCursor;
    if (!m_localGame) return HC::None;
    const bool spot[6] = {
        IsSittingOut() || CanChangeCards(),
        CanPayAnte() || CanShowCards() || CanCallWithoutRaise(),
        CanSitOut() || CanShowCards() || CanFoldWithoutRaise(),
        CanBet() || CanRaise(),
        CanCheck() || CanCall(),
        CanFold(),
    };
    for (int i = 0; i < 6; ++i)
        if (spot[i] && InSpot(i, p)) return HC::Hand;
    if (CanAdjustBet() && (StrictlyInside(PictureRect(m_sliderRightPicture, m_sliderRightPos), p) ||
                           StrictlyInside(PictureRect(m_sliderLeftPicture, m_sliderLeftPos), p) ||
                           StrictlyInside(KnobRect(), p)))
        return HC::Hand;
    if (IsMarkingCards())
        for (int slot = 1; slot <= 5; ++slot) {
            const CPoint a = m_ItemPos[U(slot)];
            if (m_cardCode[U(slot)] != 0 && p.x > a.x && p.x < a.x + m_CardWidth && p.y > a.y &&
                p.y < a.y + m_CardHeight)
                return HC::Hand;
        }
    return HC::None;
}
