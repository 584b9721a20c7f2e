// Mouse input at the poker table: what a click hits (the action bar, seat 1's blind, sit-out and
// show/muck answers, "I'm Back", "Ready", the buy-in, "Start", a free seat, the slider's
// controls), the hover cursor over the same places, and the bet slider: its stops, the plus and
// minus buttons and the drag of its thumb.
#include <algorithm>
#include <cmath>
#include <string>

#include "games/poker/Poker.h"
#include "online/OnlineText.h"
#include "platform/Shell.h"

namespace {

using table::U;

// Strict on all four sides, as every button of the table.
bool InStrict(CPoint at, const CPicture& picture, CPoint p) {
    return at.x < p.x && p.x < at.x + picture.m_Width && at.y < p.y && p.y < at.y + picture.m_Height;
}

using poker::IsBettingPhase;

} // namespace

CPoker::Hit CPoker::HitTest(CPoint p) const {
    // A watcher acts for nobody: seat 1 of a watched table is another player's.
    if (m_Watching) {
        if (m_Online && !m_TableCreator && !m_HasSeat)
            for (int s = 1; s <= std::clamp(m_PlayerCount, 0, 10); ++s)
                if (FreeSeatButtonHit(s, p)) return {HitKind::SitDown, s};
        return {};
    }
    const int onTurn = m_SeatOnTurn;
    const bool userOnTurn = onTurn >= 1 && onTurn <= 10 && m_SeatKind[U(onTurn)] == 1;

    if (IsBettingPhase(m_Phase) && !m_Moving && !m_ChipsMoving && !m_ActionTaken && userOnTurn &&
        !m_StreetComplete && !m_GatheringBets && !m_Newcomer) {
        if (m_OfferFold > 0 && InStrict(m_FoldButtonPos, m_PicButtonRed, p)) return {HitKind::Fold};
        if (m_OfferBetRaise == 1 && InStrict(m_BetButtonPos, m_PicButton, p)) return {HitKind::Bet};
        if (m_OfferAllIn > 0 && InStrict(m_AllInButtonPos, m_PicButton, p)) return {HitKind::AllIn};
        if (m_OfferCallCheck == 1 && InStrict(m_CallButtonPos, m_PicButton, p)) return {HitKind::Call};
        if (m_OfferBetRaise == 2 && InStrict(m_RaiseButtonPos, m_PicButton, p)) return {HitKind::Raise};
        if (m_OfferCallCheck == 2 && InStrict(m_CheckButtonPos, m_PicButton, p)) return {HitKind::Check};
    }

    if (onTurn == 1 && !m_Newcomer && !m_Moving && !m_ChipsMoving) {
        const bool blinds = m_OfferBigBlind == 1 || m_OfferEnterBigBlind == 1 || m_OfferSmallBlind == 1;
        if (m_OfferShowMuck == 1 && InStrict(m_ShowButtonPos, m_PicButton, p)) return {HitKind::Show};
        if (m_OfferShowMuck == 1 && InStrict(m_MuckButtonPos, m_PicButton, p)) return {HitKind::Muck};
        if (m_OfferSmallBlind == 1 && m_Phase < 10 && InStrict(m_SmallBlindButtonPos, m_PicButton, p))
            return {HitKind::SmallBlind};
        if ((m_OfferBigBlind == 1 || m_OfferEnterBigBlind == 1) && m_Phase < 10 &&
            InStrict(m_BigBlindButtonPos, m_PicButton, p))
            return {HitKind::BigBlind};
        if (blinds && m_Phase < 10 && InStrict(m_SitOutButtonPos, m_PicButton, p)) return {HitKind::SitOut};
        if (m_PlayerCount > 2 && m_OfferEnterBigBlind == 1 &&
            InStrict(m_WaitBigBlindButtonPos, m_PicButton, p))
            return {HitKind::WaitBigBlind};
    }

    if (m_OfferImBack == 1 && InStrict(m_ImBackButtonPos, m_PicButton, p)) return {HitKind::ImBack};
    if (InStrict(m_ImBackButtonPos, m_PicButton, p) && CanShowCards()) return {HitKind::Ready};
    if (m_AwaitingBuyIn == 1 && InStrict(m_BuyInPanelPos, m_PicButton, p)) return {HitKind::BuyIn};
    if ((userOnTurn || m_AwaitingBuyIn > 0) && (m_SliderEnabled || m_AwaitingBuyIn != 0)) {
        if (InStrict(m_SliderRightPos, m_PicSliderRight, p)) return {HitKind::SliderPlus};
        if (InStrict(m_SliderLeftPos, m_PicSliderLeft, p)) return {HitKind::SliderMinus};
        if (InStrict(CPoint(m_SliderTrackPos.x + m_SliderKnob, m_SliderTrackPos.y), m_PicSliderKnob, p))
            return {HitKind::SliderThumb};
    }
    if (m_Online && !m_TableCreator && !m_HasSeat) {
        for (int s = 1; s <= std::clamp(m_PlayerCount, 0, 10); ++s)
            if (FreeSeatButtonHit(s, p)) return {HitKind::SitDown, s};
    }
    if (m_Online && m_TableCreator && m_CanStartTable && m_Phase == -1 &&
        InStrict(m_BuyInPanelPos, m_PicButton, p))
        return {HitKind::Start};
    return {};
}

bool CPoker::FreeSeatButtonHit(int seat, CPoint p) const {
    if (seat < 1 || seat > 10 || m_Name[U(seat)] != table::ComputerName(seat) || m_JoinPending[U(seat)])
        return false;
    // The platform's point-in-rectangle rule: left and top inclusive.
    const CPoint at(m_SeatPos[U(seat)].x + 70, m_SeatPos[U(seat)].y - 10);
    return at.x <= p.x && p.x < at.x + m_PicSit.m_Width && at.y <= p.y && p.y < at.y + m_PicSit.m_Height;
}

void CPoker::OnLButtonDown(CPoint p) {
    const int n = std::clamp(m_PlayerCount, 0, 10);
    if (m_Online) {
        for (int s = 1; s <= n; ++s) {
            if (m_ChatText[U(s)].empty()) continue;
            m_ChatText[U(s)].clear();
            const CPoint b = m_BalloonPos[U(s)];
            InvalidateRect(CRect(b.x - 10, b.y - 80, b.x + 600, b.y + 20), true);
        }
        for (int s = m_Watching ? 1 : 2; s <= n; ++s)
            if (m_ShowInfo[U(s)]) {
                m_ShowInfo[U(s)] = false;
                platform::OpenWebPage(onlinetext::UserPage(Tr("domain"), m_Name[U(s)], GetLanguage()));
            }
    }

    const Hit hit = HitTest(p);
    const int onTurn = m_SeatOnTurn;
    switch (hit.kind) {
    case HitKind::None:
        return;
    case HitKind::Fold:
        Fold(onTurn);
        break;
    case HitKind::Bet:
        Bet(onTurn, m_SliderAmount);
        break;
    case HitKind::AllIn:
        AllIn(onTurn);
        break;
    case HitKind::Call:
        Call(onTurn);
        break;
    case HitKind::Raise:
        Raise(onTurn, m_SliderAmount);
        break;
    case HitKind::Check:
        Check(onTurn);
        break;
    case HitKind::Show:
        ShowCards(onTurn);
        break;
    case HitKind::Muck:
        MuckCards(onTurn);
        break;
    case HitKind::SmallBlind:
        PostSmallBlind(onTurn);
        break;
    case HitKind::BigBlind:
        PostBigBlind(onTurn);
        break;
    case HitKind::SitOut:
        SitOut(onTurn);
        return;
    case HitKind::WaitBigBlind:
        WaitForBigBlind(onTurn);
        break;
    case HitKind::ImBack:
        ImBack(1);
        return;
    case HitKind::Ready:
        ReadyForNextHand();
        return;
    case HitKind::BuyIn:
        BuyIn(1, m_SliderAmount);
        return;
    case HitKind::SliderPlus:
        SliderStepUp();
        return;
    case HitKind::SliderMinus:
        SliderStepDown();
        return;
    case HitKind::SliderThumb:
        m_SliderDragging = true;
        return;
    case HitKind::SitDown:
        RequestBuyIn(hit.seat);
        return;
    case HitKind::Start:
        SendSeatMessages();
        return;
    }
    InvalidateButtons();
}

void CPoker::OnRButtonDown(CPoint) {}

CGameHost::HoverCursor CPoker::HoverBeforeWatch(CPoint p) {
    // A watcher may take a free seat: the seat-taking spots come before the watcher's eye.
    if (m_Online && !m_TableCreator && !m_HasSeat)
        for (int s = 1; s <= std::clamp(m_PlayerCount, 0, 10); ++s)
            if (FreeSeatButtonHit(s, p)) return CGameHost::HoverCursor::Hand;
    return CGameHost::HoverCursor::None;
}

CGameHost::HoverCursor CPoker::HoverAt(CPoint p) {
    if (m_SliderDragging) return CGameHost::HoverCursor::Grab;
    switch (HitTest(p).kind) {
    case HitKind::None:
        return CGameHost::HoverCursor::None;
    case HitKind::SliderThumb:
        return CGameHost::HoverCursor::Grab;
    default:
        return CGameHost::HoverCursor::Hand;
    }
}

// ---- the bet slider --------------------------------------------------------------------------

void CPoker::BuildSliderStops(int seat, int mode) {
    m_SliderValues.clear();
    m_SliderOffsets.clear();
    if (seat < 1 || seat > 10) return;
    const double bb = m_BigBlind;
    auto add = [this](double amount) { m_SliderValues.push_back(amount); };

    if (mode == 2) {
        const double account = m_AccountChips[U(seat)];
        double v = m_MinBuyIn;
        add(v);
        // A stake of nothing would step for ever.
        while (bb >= 0.005) {
            if (account - 0.0001 <= v || m_MaxBuyIn - 0.0001 <= v) break;
            if (v + 0.0001 < account && account < v + bb - 0.0001) {
                add(account);
                break;
            }
            v += bb;
            add(v);
        }
    } else {
        const double s = m_Stack[U(seat)], r = m_Bet[U(seat)], m = m_HighestBet, pot = m_Pot;
        const bool raise = m_OfferBetRaise == 2;
        double v = 0;
        bool stepping = true;
        if (!raise) {
            if (bb + 0.0001 <= s) {
                add(bb);
                v = bb;
            } else {
                add(s);
                stepping = false;
            }
        } else if (s + r < bb + m + 0.0001) {
            add(s + r);
            stepping = false;
        } else {
            add(bb + m);
            v = bb + m;
        }
        if (bb < 0.005) stepping = false;
        if (stepping) {
            const bool coarse = (s - v) / bb >= 2000;
            int steps = 0;
            double d = bb;
            while (v < s + r + 0.0001) {
                if (coarse && steps == 20) d = bb * (std::trunc((s - v) / bb / 2000) + 1);
                ++steps;
                if (v + 0.0001 < pot / 2 && pot / 2 < v + d + 0.0001 && pot / 2 < s - 0.0001) add(pot / 2);
                if (v + 0.0001 < pot && pot < v + d + 0.0001 && pot < s - 0.0001) add(pot);
                if (v + 0.0001 < 2 * pot && 2 * pot < v + d - 0.0001 && 2 * pot < s - 0.0001) add(2 * pot);
                if (v - 0.0001 < s + r && s + r < v + d - 0.0001) {
                    add(s + r);
                    break;
                }
                v += d;
                add(v);
            }
        }
        if (raise)
            for (double& amount : m_SliderValues)
                amount -= m;
    }

    const std::size_t count = m_SliderValues.size();
    const double first = m_SliderValues.front(), last = m_SliderValues.back();
    for (std::size_t i = 0; i < count; ++i) {
        int offset = m_SliderLength;
        if (i + 1 < count)
            offset = last > first
                         ? static_cast<int>(m_SliderLength * (m_SliderValues[i] - first) / (last - first))
                         : 0;
        m_SliderOffsets.push_back(offset);
    }
    m_SliderStepCount = static_cast<int>(count);
}

void CPoker::ResetSlider(int seat, int mode) {
    if (seat == 1 && (m_OfferBetRaise > 0 || mode == 2)) {
        BuildSliderStops(1, mode);
        m_SliderKnob = 0;
        m_SliderStep = 0;
        TakeSliderStop(0);
        if (m_Phase == -1) {
            TakeSliderStop(m_SliderStepCount / 2);
            m_SliderKnob = m_SliderOffsets[U(m_SliderStep)];
        }
    }
    if (m_Phase >= 0) InvalidateButtons();
}

void CPoker::TakeSliderStop(int index) {
    if (index < 0 || index >= m_SliderStepCount || U(index) >= m_SliderValues.size() ||
        U(index) >= m_SliderOffsets.size())
        return;
    m_SliderStep = index;
    m_SliderAmount = static_cast<float>(m_SliderValues[U(index)]);
}

void CPoker::SliderStepUp() {
    TakeSliderStop(std::min(m_SliderStep + 1, m_SliderStepCount - 1));
    if (U(m_SliderStep) < m_SliderOffsets.size()) m_SliderKnob = m_SliderOffsets[U(m_SliderStep)];
    InvalidateButtons();
}

void CPoker::SliderStepDown() {
    TakeSliderStop(std::max(m_SliderStep - 1, 0));
    if (U(m_SliderStep) < m_SliderOffsets.size()) m_SliderKnob = m_SliderOffsets[U(m_SliderStep)];
    InvalidateButtons();
}

int CPoker::NearestSliderStop(int offset) const {
    const int count = std::min(m_SliderStepCount, static_cast<int>(m_SliderOffsets.size()));
    for (int i = 0; i < count; ++i)
        if (m_SliderOffsets[U(i)] == offset) return i;
    for (int i = 0; i + 1 < count; ++i) {
        const int a = m_SliderOffsets[U(i)], b = m_SliderOffsets[U(i + 1)];
        // A tie goes to the higher amount.
        if (a < offset && offset < b) return b - offset <= offset - a ? i + 1 : i;
    }
    return -1;
}

void CPoker::InvalidateThumb(int offset) {
    const CPoint at(m_SliderTrackPos.x + offset, m_SliderTrackPos.y);
    InvalidateRect(CRect(at.x, at.y, at.x + m_PicSliderKnob.m_Width, at.y + m_PicSliderKnob.m_Height), false);
}

void CPoker::FollowSlider(CPoint p, bool release) {
    const int offset = std::clamp(p.x - m_SliderTrackPos.x, 0, m_SliderLength);
    const int old = m_SliderKnob;
    if (offset != m_SliderKnob) {
        InvalidateThumb(old);
        InvalidateThumb(offset);
        m_SliderKnob = offset;
    }
    const int stop = NearestSliderStop(offset);
    if (stop >= 0) {
        TakeSliderStop(stop);
        if (release) {
            m_SliderKnob = m_SliderOffsets[U(stop)];
            InvalidateThumb(m_SliderKnob);
        }
    }
    if (m_OfferBetRaise > 0)
        InvalidateRect(CRect(m_BetButtonPos.x, m_BetButtonPos.y, m_BetButtonPos.x + m_PicButton.m_Width,
                             m_BetButtonPos.y + m_PicButton.m_Height),
                       false);
    if (m_AwaitingBuyIn > 0)
        InvalidateRect(CRect(m_BuyInPanelPos.x, m_BuyInPanelPos.y, m_BuyInPanelPos.x + m_PicButton.m_Width,
                             m_BuyInPanelPos.y + m_PicButton.m_Height),
                       false);
}

void CPoker::OnMouseMove(CPoint p) {
    if (m_SliderDragging) FollowSlider(p, false);
}

void CPoker::OnLButtonUp(CGameHost*, CPoint p) {
    if (!m_SliderDragging) return;
    m_SliderDragging = false;
    FollowSlider(p, true);
}
