// Drawing the Sergeant Major table: names, balances, score line, countdown and pause, the START
// button of the talon exchange, hands, talon, deck, trick cards and the balloons.
#include <string>
#include <vector>

#include "games/TableDrawing.h"
#include "games/blato/Blato.h"

namespace {

using table::U;
constexpr int kWhiteBrush = 8; // CMain::m_Brush: the white brush of CreateGdiObjects

constexpr CPoint kBalancePos[4] = {{}, {278, 388}, {640, 210}, {278, 138}};

} // namespace

using tabledraw::ShowPicture;

bool CBlato::PersonInvolved() const {
    return m_SeatPerson[2] || m_SeatPerson[3] || m_SeatTakeover[2] || m_SeatTakeover[3] || !m_TableCreator;
}

void CBlato::Draw(CDC* dc) {
    if (!dc) return;
    dc->SetBkColor(RGB(m_Red[2], m_Green[2], m_Blue[2]));
    DrawSeatNames(dc);
    if (m_Phase > 0) DrawBalances(dc);
    if (m_Online) DrawTurnCountdown(dc);
    DrawScoring(dc);
    if (m_Online) {
        DrawRatingBars(dc);
        DrawTurnTimers(dc);
    }

    if (m_Phase == 4 && m_Dealer == 1 && !m_Watching) {
        CPicture& button = m_ButtonBitmap[U(m_ButtonState >= 0 && m_ButtonState <= 2 ? m_ButtonState : 0)];
        const CRect r(m_ButtonPos.x, m_ButtonPos.y, m_ButtonPos.x + 40, m_ButtonPos.y + 15);
        if (!button.Show(dc, r)) {
            // Without the button pictures a plain face with the word serves.
            dc->FillSolidRect(r, RGB(192, 192, 192));
            dc->SetTextColor(m_ButtonState == 0 ? RGB(200, 0, 0) : RGB(0, 140, 0));
            dc->SetBkColor(RGB(192, 192, 192));
            SelectFontSize(dc, -11);
            dc->DrawText(Tr("START"), r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
            dc->SetBkColor(RGB(m_Red[2], m_Green[2], m_Blue[2]));
        }
    }

    const int w = m_CardWidth, h = m_CardHeight;
    CPicture* back = &m_CardPicture[0];
    const CPoint deck = m_HomePos[0];
    for (int slot = 1; slot <= 48; ++slot) {
        if (m_Hand[U(slot)] <= 0 || m_ItemPos[U(slot)] == deck) continue;
        CPicture* face = slot <= 16 || m_OpenCards == 1 ? m_SlotPicture[U(slot)] : back;
        ShowPicture(face, dc, m_ItemPos[U(slot)], w, h);
    }
    for (int slot = 49; slot <= 52; ++slot) {
        if (m_Hand[U(slot)] <= 0 || m_ItemPos[U(slot)] == deck) continue;
        CPoint at = m_ItemPos[U(slot)];
        if (slot == m_SelectedTalonSlot) at.y -= 3;
        ShowPicture(m_ExchangeButtonActive ? m_SlotPicture[U(slot)] : back, dc, at, w, h);
    }
    if (m_Dealing) {
        ShowPicture(back, dc, deck, w, h);
        if (m_DeckImage > 1) ShowPicture(back, dc, CPoint(deck.x - 1, deck.y - 2), w, h);
        if (m_DeckImage > 2) ShowPicture(back, dc, CPoint(deck.x - 2, deck.y - 4), w, h);
    }
    if (m_TrickWinner > 0) DrawTurnArrow(dc, m_TrickWinner);
    for (int s = 1; s <= 3; ++s)
        if (m_TableCard[U(s)] > 0) ShowPicture(m_SlotPicture[U(52 + s)], dc, m_ItemPos[U(52 + s)], w, h);

    if (m_Online) {
        DrawPlayerInfo(dc, "Blato");
        SelectFontSize(dc, -11);
        for (int s = 1; s <= 3; ++s)
            if (!m_ChatText[U(s)].empty()) DrawTextLines(dc, s, m_ChatText[U(s)]);
    }
}

void CBlato::DrawScoring(CDC* dc) {
    if (m_Name[1].empty()) return;
    const CDlgORezultat& sheet = m_MatchResultDlg;
    const std::string text = Tr("Scoring") + " " + IntToStr(sheet.m_nTotal1) + " : " + IntToStr(sheet.m_nTotal2) +
                             " : " + IntToStr(sheet.m_nTotal3);
    DrawNameBox(dc, text, 620, 30);
}

void CBlato::DrawBalances(CDC* dc) {
    for (int s = 1; s <= 3; ++s)
        DrawNameBox(dc, IntToStr(m_Balance[U(s)]) + " " + Tr("p."), kBalancePos[s].x, kBalancePos[s].y);
}

void CBlato::DrawTurnCountdown(CDC* dc) {
    if (m_Watching) return;
    const bool clockShown =
        m_Online && PersonInvolved() &&
        ((m_Phase > 1 && !m_Moving && (m_SeatOnTurn == 1 || m_Phase > 5)) ||
         (m_Phase == -15 && m_GetCardsDlgShown && !m_AnnouncePending));
    if (clockShown) {
        DrawNameBox(dc, IntToStr(m_TurnCountdown), 700, 486);
        if (m_Phase == 5 && !m_PauseUsed) m_ExtraTimeBitmap.Show(dc, CRect(676, 484, 696, 504));
    }
    if (m_Phase == 5 && m_TrickWinner < 1 && m_SeatOnTurn != 1 && !m_Moving && !m_Pause.empty() &&
        m_TurnCountdown % 2 == 0)
        DrawNameBox(dc, Tr("Pause") + ": " + m_Pause, 660, 478);
}

void CBlato::DrawBalloon(CDC* dc, CPoint at, const std::string& text) {
    if (!dc) return;
    dc->SelectBrush(m_Brush[U(kWhiteBrush)]);
    dc->SetBkColor(RGB(255, 255, 255));
    tabledraw::DrawBalloon(dc, at, text);
    dc->SetBkColor(RGB(m_Red[2], m_Green[2], m_Blue[2]));
}

void CBlato::DrawAnnouncementBalloon(CDC* dc, int seat, int code) {
    if (seat < 1 || seat > 3 || code < 0 || code > 9) return;
    DrawBalloon(dc, m_BidLabelPos[U(seat)], BidName(code));
}

void CBlato::DrawQuotaBalloons(CDC* dc) {
    const int second = blato::NextSeat(m_Dealer), third = blato::NextSeat(second);
    DrawBalloon(dc, m_QuotaLabelPos[U(second)], "3 " + CMain::TrCount(3, "Hands", "Hands"));
    DrawBalloon(dc, m_QuotaLabelPos[U(third)], "5 " + CMain::TrCount(5, "Hands", "Hands"));
    DrawBalloon(dc, m_QuotaLabelPos[U(m_Dealer)], "8 " + CMain::TrCount(8, "Hands", "Hands"));
}
