// Mouse input at the Svara table: the buttons seat 1 is offered (the ante, blind and bet buttons,
// "I'm Back", the host's "Start"), a free seat for a watcher, the player pages, the hover cursor,
// and the bet slider: its stops, its arrows and the drag of its knob.
#include <algorithm>
#include <cmath>
#include <string>

#include "games/svara/Svara.h"
#include "online/OnlineText.h"
#include "platform/Shell.h"

namespace {

using table::U;

// Strictly inside, on all four sides, as every button of the table.
bool InStrict(CPoint at, const CPicture& picture, CPoint p) {
    return at.x < p.x && p.x < at.x + picture.m_Width && at.y < p.y && p.y < at.y + picture.m_Height;
}

} // namespace

// ---- what seat 1 is offered --------------------------------------------------------------------

bool CSvara::SeatOneMayAct() const {
    return m_SeatOnTurn == 1 && m_seatState[1] == 3 && !m_chipsMoving && !m_Moving;
}

int CSvara::BetLayout() const {
    if (m_phase != 2 || !SeatOneMayAct() || !m_inHand[1] || m_Watching) return 0;
    const float h = m_toCall, b = m_blind;
    if (h < 0.001f && b < 0.001f) return 1;
    if (h < b + 0.001f && h > 0.01f) return 2;
    if (2 * b < h + 0.001f && h > 0.009f) {
        const bool canRaise = h + 0.001f <= m_money[1] + m_bet[1] && m_raises[1] < 3 && h + 0.001f <= m_buyIn;
        return canRaise ? 4 : 3;
    }
    return 0;
}

std::vector<CSvara::TableButton> CSvara::OfferedButtons() const {
    std::vector<TableButton> out;
    if (m_Watching) {
        // A watcher's seat 1 is another player's: nothing to press but a free seat.
        return out;
    }
    const bool free = !m_chipsMoving && !m_Moving;
    const bool myTurn = m_SeatOnTurn == 1 && m_seatState[1] == 3;
    auto add = [&out](ButtonKind kind, CPoint at, const CPicture& picture, std::string caption,
                      float amount = 0) {
        out.push_back({kind, at, &picture, std::move(caption), amount});
    };
    // The ante turn only comes to a seat that holds more than the ante, never during the deal.
    if (m_phase == 0 && free && myTurn && !m_paid[1] && !m_dealing && m_money[1] > m_ante) {
        add(ButtonKind::PayAnte, m_btnPayAnte, m_picButton, Tr("Pay Ante") + " " + FormatMoney(m_ante));
        add(ButtonKind::SitOut, m_btnSitOut, m_picButton, Tr("Sit Out"));
    }
    if (m_seatState[1] == 1) add(ButtonKind::ImBack, m_btnBack, m_picButton, Tr("I'm Back"));
    if (m_phase == 1 && free && myTurn) {
        if (m_blind < 0.001f) {
            add(ButtonKind::BetBlind, m_btnBetBlind, m_picButton,
                Tr("Bet Blind") + " " + FormatMoney(m_sliderAmount), m_sliderAmount);
            add(ButtonKind::NoBlind, m_btnNoBlind, m_picButton, Tr("Don't Bet Blind"));
        } else if (m_blind > 0.001f) {
            add(ButtonKind::DoubleBlind, m_btnDouble, m_picButton,
                Tr("Double to") + " " + FormatMoney(m_sliderAmount), m_sliderAmount);
            add(ButtonKind::NoDouble, m_btnNoDouble, m_picButton, Tr("Don't Double"));
        }
    }
    if (SliderOffered()) {
        add(ButtonKind::SliderRight, m_sliderRightPos, m_picSliderRight, {});
        add(ButtonKind::SliderLeft, m_sliderLeftPos, m_picSliderLeft, {});
    }

    const float h = m_toCall, b = m_blind, c = m_money[1], m = m_bet[1];
    // What a call pays: the amount to match, never more than the chips.
    const float call = std::max(0.0f, std::min(h - m, c));
    switch (BetLayout()) {
    case 1: {
        // Short of the minimum bet the button offers what the seat holds.
        const float amount = m_minBet + 0.001f <= c ? m_sliderAmount : std::min(m_minBet, c);
        add(ButtonKind::Bet, m_btnMain, m_picButton, Tr("Bet") + " " + FormatMoney(amount), amount);
        add(ButtonKind::Fold, m_btnFold, m_picButtonRed, Tr("Fold"));
        break;
    }
    case 2: {
        // Short of doubling the blind: the raise that the chips still pay for.
        const float amount =
            2 * b + 0.001f - m <= c ? m_sliderAmount : std::max(0.0f, std::min(2 * b - m, c - (h - m)));
        add(ButtonKind::RaiseBlind, m_btnMain, m_picButton, Tr("Raise") + " " + FormatMoney(amount), amount);
        add(ButtonKind::Fold, m_btnFold, m_picButtonRed, Tr("Fold"));
        break;
    }
    case 3:
        add(ButtonKind::Call, m_btnMain, m_picButton, Tr("Call") + " " + FormatMoney(call));
        add(ButtonKind::Fold, m_btnFold, m_picButtonRed, Tr("Fold"));
        break;
    case 4:
        add(ButtonKind::Raise, m_btnRaise3, m_picButton, Tr("Raise") + " " + FormatMoney(m_sliderAmount),
            m_sliderAmount);
        add(ButtonKind::Call, m_btnCall3, m_picButton, Tr("Call") + " " + FormatMoney(call));
        add(ButtonKind::Fold, m_btnFold3, m_picButtonRed, Tr("Fold"));
        break;
    default:
        break;
    }
    // "I'm Back" takes the click where "Start" would be: "Start" shows once seat 1 plays.
    if (m_Online && m_TableCreator && m_stakesSet && m_phase == -1 && m_seatState[1] != 1)
        add(ButtonKind::Start, m_btnBack, m_picButton, Tr("Start"));
    return out;
}

int CSvara::FreeSeatAt(CPoint p) const {
    if (!m_Online || m_TableCreator || m_seated) return 0;
    for (int s = 1; s <= std::clamp(m_PlayerCount, 0, 10); ++s) {
        if (!IsFreeSeat(s)) continue;
        // Left and top edges inside, right and bottom outside.
        const CPoint at(m_seatPos[U(s)].x + 70, m_seatPos[U(s)].y - 10);
        if (at.x <= p.x && p.x < at.x + m_picSit.m_Width && at.y <= p.y && p.y < at.y + m_picSit.m_Height)
            return s;
    }
    return 0;
}

// ---- the mouse ---------------------------------------------------------------------------------

void CSvara::OnLButtonDown(CPoint p) {
    const int n = std::clamp(m_PlayerCount, 0, 10);
    if (m_Online) {
        for (int s = 1; s <= n; ++s) {
            if (m_ChatText[U(s)].empty()) continue;
            m_ChatText[U(s)].clear();
            const CPoint l = m_labelPos[U(s)];
            InvalidateRect(CRect(l.x - 10, l.y - 80, l.x + 600, l.y + 20), true);
        }
        for (int s = m_Watching ? 1 : 2; s <= n; ++s)
            if (m_ShowInfo[U(s)]) {
                m_ShowInfo[U(s)] = false;
                platform::OpenWebPage(onlinetext::UserPage(Tr("domain"), m_Name[U(s)], GetLanguage()));
            }
    }

    for (const TableButton& b : OfferedButtons()) {
        if (!InStrict(b.at, *b.picture, p)) continue;
        switch (b.kind) {
        case ButtonKind::PayAnte:
            PayAnte(1);
            break;
        case ButtonKind::SitOut:
            SitOut(1);
            break;
        case ButtonKind::ImBack:
            ImBack();
            break;
        case ButtonKind::BetBlind:
        case ButtonKind::DoubleBlind:
            BetBlind(1, b.amount);
            break;
        case ButtonKind::NoBlind:
        case ButtonKind::NoDouble:
            DeclineBlind(1);
            break;
        case ButtonKind::SliderRight:
            SliderStepUp();
            break;
        case ButtonKind::SliderLeft:
            SliderStepDown();
            break;
        case ButtonKind::Fold:
            Fold(1);
            break;
        case ButtonKind::Bet:
            Bet(1, b.amount);
            break;
        case ButtonKind::Call:
            Call(1);
            break;
        case ButtonKind::RaiseBlind:
        case ButtonKind::Raise:
            Raise(1, b.amount);
            break;
        case ButtonKind::Start:
            StartOnlineTable();
            break;
        }
        return;
    }
    // The knob is pressed where it is drawn, between the arrows.
    if (SliderOffered() && InStrict(CPoint(m_knobPos.x + m_sliderKnob, m_knobPos.y), m_picKnob, p)) {
        m_sliderDrag = true;
        return;
    }
    if (const int seat = FreeSeatAt(p)) RequestBuyIn(seat);
}

void CSvara::OnRButtonDown(CGameHost*, CPoint) {}

CGameHost::HoverCursor CSvara::HoverBeforeCommon(CPoint p) {
    if (m_sliderDrag) return CGameHost::HoverCursor::Grab;
    for (const TableButton& b : OfferedButtons())
        if (InStrict(b.at, *b.picture, p)) return CGameHost::HoverCursor::Hand;
    if (SliderOffered() && InStrict(CPoint(m_knobPos.x + m_sliderKnob, m_knobPos.y), m_picKnob, p))
        return CGameHost::HoverCursor::Grab;
    if (FreeSeatAt(p)) return CGameHost::HoverCursor::Hand;
    return CGameHost::HoverCursor::None;
}

// ---- the slider's stops --------------------------------------------------------------------------

void CSvara::BuildSliderStops(int seat, float start, float end, float step) {
    constexpr double t = 0.0001;
    m_sliderStops.clear();
    std::vector<double> amounts{start};
    const double k = seat >= 1 && seat <= 10 ? m_money[U(seat)] : 0.0;
    double x = start;
    // A step of nothing would never reach the end; the ranges need at most 101 stops.
    while (step > 0.00001f && amounts.size() < 1000) {
        if (k - t <= x || end - t <= x) break;
        const double next = x + step;
        if (x + t < k && k < next - t) {
            amounts.push_back(k);
            break;
        }
        if (x + t < end && end < next - t) {
            amounts.push_back(end);
            break;
        }
        x = next;
        amounts.push_back(x);
    }
    const double first = amounts.front(), last = amounts.back();
    for (std::size_t i = 0; i < amounts.size(); ++i) {
        int position = m_sliderLength;
        if (i + 1 < amounts.size())
            position =
                last > first ? static_cast<int>(m_sliderLength * (amounts[i] - first) / (last - first)) : 0;
        m_sliderStops.emplace_back(amounts[i], position);
    }
    m_sliderSteps = static_cast<int>(m_sliderStops.size());
}

void CSvara::SetupBlindSlider(int seat) {
    BuildSliderStops(seat, m_blindUnit, m_blindCapFactor * m_buyIn, m_baseStake);
    m_sliderKnob = 0;
    m_sliderIndex = 0;
    m_sliderAmount = static_cast<float>(m_sliderStops.front().first);
    m_sliderShown = true;
}

void CSvara::SetupRaiseSlider(int seat) {
    if (seat < 1 || seat > 10) return;
    const float c = m_toCall, b = m_blind, l = m_buyIn, k = m_money[U(seat)], m = m_bet[U(seat)];
    if (c < 0.001f && b < 0.001f)
        BuildSliderStops(seat, m_minBet, l <= k ? l : k, m_baseStake);
    else if (c < b + 0.001f && c > 0.01f)
        BuildSliderStops(seat, 2 * b - c, l - (c - m) <= k ? l - c : k - (c - m), m_baseStake);
    else if (2 * b < c + 0.001f && c > 0.009f)
        BuildSliderStops(seat, m_minBet, l - (c - m) <= k ? l - c : k - (c - m), m_baseStake);
    else
        return;
    m_sliderKnob = 0;
    m_sliderIndex = 0;
    m_sliderAmount = static_cast<float>(m_sliderStops.front().first);
    m_sliderShown = true;
}

void CSvara::SliderStepUp() {
    if (m_sliderStops.empty()) return;
    if (m_sliderIndex < m_sliderSteps - 1) ++m_sliderIndex;
    m_sliderIndex = std::clamp(m_sliderIndex, 0, static_cast<int>(m_sliderStops.size()) - 1);
    m_sliderKnob = m_sliderStops[U(m_sliderIndex)].second;
    m_sliderAmount = static_cast<float>(m_sliderStops[U(m_sliderIndex)].first);
    RepaintBetPanel(true);
}

void CSvara::SliderStepDown() {
    if (m_sliderStops.empty()) return;
    if (m_sliderIndex > 0) --m_sliderIndex;
    m_sliderIndex = std::clamp(m_sliderIndex, 0, static_cast<int>(m_sliderStops.size()) - 1);
    m_sliderKnob = m_sliderStops[U(m_sliderIndex)].second;
    m_sliderAmount = static_cast<float>(m_sliderStops[U(m_sliderIndex)].first);
    RepaintBetPanel(true);
}

// ---- the knob's drag ---------------------------------------------------------------------------

int CSvara::NearestStop(int offset) const {
    const int count = static_cast<int>(m_sliderStops.size());
    for (int i = 0; i < count; ++i)
        if (m_sliderStops[U(i)].second == offset) return i;
    for (int i = 0; i + 1 < count; ++i) {
        const int a = m_sliderStops[U(i)].second, b = m_sliderStops[U(i + 1)].second;
        if (a < offset && offset < b) return b - offset <= offset - a ? i + 1 : i;
    }
    return -1;
}

void CSvara::InvalidateKnob(int offset) {
    const CPoint at(m_knobPos.x + offset, m_knobPos.y);
    InvalidateRect(CRect(at.x, at.y, at.x + m_picKnob.m_Width, at.y + m_picKnob.m_Height), false);
}

void CSvara::InvalidateAmountButton() {
    CPoint at;
    if (m_phase == 1)
        at = m_blind > 0.001f ? m_btnDouble : m_btnBetBlind;
    else if (m_phase == 2 && m_toCall < m_blind + 0.001f)
        at = m_btnMain;
    else if (m_phase == 2 && m_blind + 0.001f < m_toCall)
        at = m_btnRaise3;
    else
        return;
    InvalidateRect(CRect(at.x, at.y, at.x + m_picButton.m_Width, at.y + m_picButton.m_Height), false);
}

void CSvara::FollowKnob(CPoint p, bool release) {
    const int offset = std::clamp(p.x - m_knobPos.x, 0, m_sliderLength);
    if (release) {
        InvalidateKnob(m_sliderKnob);
        m_sliderKnob = offset;
    } else {
        if (offset == m_sliderKnob) return;
        InvalidateKnob(m_sliderKnob);
        InvalidateKnob(offset);
        m_sliderKnob = offset;
    }
    const int stop = NearestStop(offset);
    if (stop >= 0) {
        m_sliderIndex = stop;
        m_sliderAmount = static_cast<float>(m_sliderStops[U(stop)].first);
        if (release) m_sliderKnob = m_sliderStops[U(stop)].second;
    }
    InvalidateAmountButton();
    if (release) {
        InvalidateKnob(m_sliderKnob);
        InvalidateKnob(offset);
    }
}

void CSvara::OnMouseMove(CPoint p) {
    if (m_sliderDrag) FollowKnob(p, false);
}

void CSvara::OnLButtonUp(CGameHost*, CPoint p) {
    if (!m_sliderDrag) return;
    m_sliderDrag = false;
    FollowKnob(p, true);
}
