// Drawing the Black Jack table: the control panel, the cards, the seats' panels, the stakes' amounts,
// the person's controls, the turn highlight, the chip stacks, the hand-value badges and the action
// label.
#include <string>

#include "common/TrKey.h"
#include "games/TableDrawing.h"
#include "games/blackjack/BlackJack.h"

using namespace blackjack;

namespace {
using table::U;
// The 1 chip's picture gives every chip its size.
constexpr int kUnitChip = 10;

void Show(CPicture& picture, CDC* dc, CPoint at) {
    if (picture.m_Width > 0)
        picture.Show(dc, CRect(at.x, at.y, at.x + picture.m_Width, at.y + picture.m_Height));
}

// Text centred across `x`, its top at `top`.
void CentredText(CDC* dc, int x, int top, const std::string& text) {
    dc->TextOut(x - dc->GetTextExtent(text).cx / 2, top, text);
}

std::string TotalText(int total) {
    return total == 100 ? "BJ" : CMain::IntToStr(total);
}
} // namespace

void CBlackJack::Draw(CDC* dc) {
    if (!dc) return;
    Show(m_betAreaPicture, dc, kControlPanelAt);
    SelectFontSize(dc, -11);

    for (int s = 0; s <= m_PlayerCount; ++s)
        for (int h = 0; h < kHands; ++h)
            for (int c = 0; c < m_cardCount[U(s)][U(h)] && c < kHandCards; ++c) {
                const int code = m_cards[U(s)][U(h)][U(c)];
                const CPoint at = m_cardPoint[U(s)][U(h)][U(c)];
                // A card still at the shoe is about to fly: it is not drawn yet.
                if (code <= 0 || at.x == m_shoePoint.x || at.y == m_shoePoint.y) continue;
                tabledraw::ShowPicture(&m_CardPicture[U(CardPictureNumber(code))], dc, at, m_CardWidth,
                                       m_CardHeight);
            }

    dc->SetBkColor(RGB(m_Red[0], m_Green[0], m_Blue[0]));
    dc->SetTextColor(kWhite);
    dc->SetBkMode(TRANSPARENT);
    for (int s = 1; s <= m_PlayerCount; ++s) {
        const CPoint a = m_NamePos[U(s)];
        Show(m_panelPicture[U(s)], dc, CPoint(a.x - 7, a.y - 4));
        if (m_seatState[U(s)] <= 0) continue;
        dc->TextOut(a.x, a.y, m_Name[U(s)]);
        dc->SetTextColor(kBlack);
        dc->TextOut(a.x, a.y + 15, m_seatState[U(s)] > 1 ? FormatMoney(m_money[U(s)]) : Tr("Sitting Out"));
        dc->SetTextColor(kWhite);
    }
    for (int s = 0; s <= m_PlayerCount; ++s)
        DrawStakeAmounts(dc, s);
    DrawButtons(dc);
    if (const int framed = FramedSeat(); framed > 0) {
        const CPoint a = m_NamePos[U(framed)];
        Show(m_activePanelPicture, dc, CPoint(a.x - 7, a.y - 4));
    }
    DrawChipStacks(dc);

    dc->SetTextColor(kBlack);
    SelectFontSize(dc, -13);
    for (int s = 0; s <= m_PlayerCount; ++s) {
        DrawHandValue(dc, s, 0);
        DrawHandValue(dc, s, 1);
    }
    if (m_labelShown) DrawActionLabel(dc, m_labelSeat, m_labelKind, m_labelAmount);
}

// ---- chips ----------------------------------------------------------------------------------------

void CBlackJack::DrawChip(double value, int x, int y, CDC* dc) {
    const CPicture& unit = m_chipPicture[U(kUnitChip)];
    for (int k = 0; k < kChipKinds; ++k) {
        if (kChipValues[U(k)] != value) continue;
        if (m_chipPicture[U(k)].m_Width > 0)
            m_chipPicture[U(k)].Show(dc,
                                     CRect(x + 20, y - 20, x + 20 + unit.m_Width, y - 20 + unit.m_Height));
        return;
    }
}

void CBlackJack::DrawChipStack(int row, int stack, CDC* dc, const ChipStack& chips, CPoint at) {
    (void)row;
    for (int col = 0; col < 3; ++col) {
        CPoint base = at;
        if (col == 1) base.x += 22;
        // The insurance stack's third column stands in front of the other two.
        if (col == 2) {
            base.x += stack == 2 ? 14 : -22;
            base.y += stack == 2 ? 14 : 0;
        }
        for (int i = 0; i < 6; ++i)
            if (chips[U(col)][U(i)] > 0) DrawChip(chips[U(col)][U(i)], base.x, base.y - 2 * i, dc);
    }
}

void CBlackJack::DrawChipStacks(CDC* dc) {
    for (int row = 0; row < kStackRows; ++row)
        for (int k = 0; k < kStakeSlots; ++k)
            DrawChipStack(row, k, dc, m_chipStack[U(row)][U(k)], m_stackPoint[U(row)][U(k)]);
}

void CBlackJack::DrawStakeAmounts(CDC* dc, int seat) {
    if (seat < 0 || seat > m_PlayerCount) return;
    SelectFontSize(dc, -11);
    const auto& stake = m_stakes[U(seat)];
    const auto& text = m_spotTextPoint[U(seat)];
    const bool split = m_hasSplit[U(seat)];
    if (stake[0] > kPresent) {
        const CPoint at = text[split ? 1 : 0];
        CentredText(dc, at.x, at.y, FormatMoney(stake[0]));
    }
    if (stake[1] > kPresent && split) CentredText(dc, text[2].x, text[2].y, FormatMoney(stake[1]));
    if (stake[2] > kPresent) {
        const CPoint at = text[split ? 4 : 3];
        const std::string amount = FormatMoney(stake[2]);
        if (seat <= 3) {
            dc->TextOut(at.x, at.y, amount);
        } else {
            const CSize size = dc->GetTextExtent(amount);
            dc->TextOut(at.x - size.cx, at.y - size.cy, amount);
        }
    }
}

// ---- hand values ------------------------------------------------------------------------------------

CPicture* CBlackJack::HandBadge(int seat, int hand) {
    if (seat < 0 || seat > m_PlayerCount || hand < 0 || hand >= kHands) return nullptr;
    if (seat > 0 && !m_inRound[U(seat)]) return nullptr;
    const int low = m_handTotal[U(seat)][U(hand)][0];
    if (low <= 0) return nullptr;
    if (m_handTotal[U(seat)][U(hand)][1] > 0) return &m_badgeNl;
    // At the settlement a player's hand shows its outcome; the dealer's shows how it stands.
    if (seat > 0 && m_Phase >= 4) {
        const int result = m_outcome[U(seat)][U(hand)];
        return result > 0 ? &m_badgeWin : result == 0 ? &m_badgeEq : &m_badgeLose;
    }
    if (low > 21 && low != 100) return &m_badgeLose;
    return m_handDone[U(seat)][U(hand)] ? &m_badgeEq : &m_badgeN;
}

void CBlackJack::DrawHandValue(CDC* dc, int seat, int hand) {
    CPicture* badge = HandBadge(seat, hand);
    if (!badge) return;
    const int low = m_handTotal[U(seat)][U(hand)][0];
    const int soft = m_handTotal[U(seat)][U(hand)][1];
    const bool lower = seat == 1 || seat == 2 || seat == 5;
    // The two hands' badges stand side by side, the first hand's on the right for the lower seats.
    const int dx = (hand == 0) == lower ? 97 : 0;
    const CPoint p = m_NamePos[U(seat)];
    const int left = p.x + dx - 20;

    if (soft > 0) {
        // Both totals: the low one above a divider, the soft one below it.
        Show(*badge, dc, CPoint(left, p.y - 4));
        const int w = badge->m_Width, h = badge->m_Height;
        CentredText(dc, left + w / 2, p.y - 2, TotalText(low));
        const std::string high = TotalText(soft);
        CentredText(dc, left + w / 2, p.y + h - 8 - dc->GetTextExtent(high).cy, high);
        DrawLine(CPoint(p.x + dx - 21, p.y + h / 2 - 5), CPoint(p.x + dx - 21 + w, p.y + h / 2 - 5), dc,
                 kBlack);
        return;
    }
    const CRect r(left, p.y + 5, left + m_badgeN.m_Width, p.y + 5 + m_badgeN.m_Height);
    if (badge->m_Width > 0) badge->Show(dc, r);
    const std::string text = TotalText(low);
    const CSize size = dc->GetTextExtent(text);
    dc->TextOut(r.left + r.Width() / 2 - size.cx / 2, r.top + r.Height() / 2 - size.cy / 2, text);
}

void CBlackJack::DrawLine(CPoint from, CPoint to, CDC* dc, COLORREF colour) {
    dc->SelectPen(CPen(PS_SOLID, 2, colour));
    dc->SetTextColor(colour);
    dc->SetBkColor(colour);
    dc->MoveTo(from);
    dc->LineTo(to);
}

// ---- the action label ---------------------------------------------------------------------------

std::string CBlackJack::LabelText(int kind, float amount) {
    switch (kind) {
    case 1:
        return Tr("Bet") + " " + FormatMoney(amount);
    case 2:
        return Tr("Sit Out");
    case 3:
        return Tr("Pay Insurance") + " " + FormatMoney(amount);
    case 4:
        return Tr("Pass");
    case 5:
        return Tr("Split");
    case 6:
        return Tr("Hit");
    case 7:
        return Tr("Stand");
    case 8:
        return DoubleText();
    default:
        return "";
    }
}

std::string CBlackJack::DoubleText() {
    return TrSentence(TrKey("Double the bet"), {}, Tr("Double"));
}

void CBlackJack::DrawActionLabel(CDC* dc, int seat, int kind, float amount) {
    m_labelShown = true;
    m_labelSeat = seat;
    m_labelKind = kind;
    m_labelAmount = amount;
    if (!dc || seat < 1 || seat > m_PlayerCount) return;
    SelectFontSize(dc, -11);
    tabledraw::DrawWhiteBalloon(dc, m_BalloonPos[U(seat)], LabelText(kind, amount), TRANSPARENT);
}
