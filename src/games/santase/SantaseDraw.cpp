// Drawing the Schnapsen table: names, scores, hands, talon and trump card, the trick, the marriage
// balloon and the "Change"/"Close" label over the trump card.
#include <iterator>
#include <vector>

#include "app/MyToolTipCtrl.h"
#include "games/TableDrawing.h"
#include "games/santase/Santase.h"

namespace {
using table::U;
constexpr int kWhiteBrush = 8; // CMain::m_Brush: the white brush of CreateGdiObjects

} // namespace

using tabledraw::ShowPicture;

void CSantase::Draw(CDC* dc) {
    if (!dc || m_NamePos[1].x <= 0) return;
    const int w = m_CardWidth, h = m_CardHeight;
    DrawSeatNames(dc);
    DrawTurnCountdown(dc);
    DrawScores(dc);
    if (m_Online) {
        DrawRatingBars(dc);
        DrawTurnTimers(dc);
    }

    const CPoint talon = santase::kTalonHome;
    const bool allFaces = m_Watching && m_pView && m_pView->IsTournamentTable();
    if (!m_DealOver)
        for (int s = 1; s <= 12; ++s) {
            const CPoint at = m_ItemPos[U(s)];
            if (m_Hand[U(s)] == 0 || at.x == talon.x || at.y == talon.y) continue;
            const bool face = s <= 6 || m_OpenCards == 1 || allFaces;
            ShowPicture(face ? m_SlotPicture[U(s)] : &m_CardPicture[0], dc, at, w, h);
        }
    const CPoint stack = m_ItemPos[0];
    if ((!m_DealOver && (m_TricksPlayed < 6 || m_ClosedBy != 0)) || m_Dealing)
        ShowPicture(&m_CardPicture[0], dc, stack, w, h);
    if ((!m_DealOver && m_TricksPlayed < 5) || m_Dealing)
        ShowPicture(&m_CardPicture[0], dc, CPoint(stack.x - 1, stack.y - 2), w, h);
    if (!m_DealOver && !m_Dealing && m_TricksPlayed < 7 &&
        (m_TricksPlayed < 6 || m_DrawState == 1 || m_DrawState == 2) && m_Hand[24] != 0)
        ShowPicture(m_SlotPicture[24], dc, m_ItemPos[24], w, h);
    if (m_TrickWinner > 0 && !m_DealOver) DrawTurnArrow(dc, m_TrickWinner);
    for (int s = 1; s <= 2; ++s)
        if (m_TableCard[U(s)] != 0 && !m_DealOver) ShowPicture(m_SlotPicture[U(32 + s)], dc, m_ItemPos[U(32 + s)], w, h);
    dc->SetBkColor(RGB(m_Red[2], m_Green[2], m_Blue[2]));
    if (m_BalloonSeat != 0) DrawMarriageBalloon(dc, false, 0);
    if (!m_ActionText.empty()) DrawSpeechBalloon(dc, m_ActionText, 0, m_ActionPos);
    SelectFontSize(dc, -11);
    if (m_Online) {
        DrawPlayerInfo(dc, "Santase");
        for (int s = 1; s <= 2; ++s)
            if (!m_ChatText[U(s)].empty()) DrawTextLines(dc, s, m_ChatText[U(s)]);
    }
}

void CSantase::DrawTurnCountdown(CDC* dc) {
    if (!dc || m_Watching || !m_Online) return;
    const bool play = (m_Phase == 2 || m_Phase == 3) && m_TrickWinner == 0;
    if ((m_SeatPerson[2] || m_SeatTakeover[2] || !m_TableCreator) && play && m_SeatOnTurn == 1 &&
        m_TableCard[1] == 0 && !m_Moving && !m_DealOver) {
        DrawNameBox(dc, IntToStr(m_TurnCountdown), 700, 480);
        if (m_ExtraTimeUsed == 0) m_ExtraTimeBitmap.Show(dc, CRect(676, 478, 696, 498));
    }
    if (play && m_SeatOnTurn == 2 && !m_Moving && !m_Pause.empty() && m_TurnCountdown % 2 == 0)
        DrawNameBox(dc, Tr("Pause") + ": " + m_Pause, 630, 480);
}

void CSantase::DrawScores(CDC* dc) {
    if (!dc || m_Name[1].empty()) return;
    dc->SetBkColor(RGB(m_Red[2], m_Green[2], m_Blue[2]));
    const CDlgRezultatSantase& d = m_DlgRezultat;
    DrawNameBox(dc, IntToStr(d.m_nDealPoints1) + " " + Tr("p.") + " ( " + IntToStr(d.m_nGamePoints1) + " )", 660, 430);
    DrawNameBox(dc, IntToStr(d.m_nDealPoints2) + " " + Tr("p.") + " ( " + IntToStr(d.m_nGamePoints2) + " )", 660, 75);
}

void CSantase::DrawMarriageBalloon(CDC* dc, bool withSound, int seat) {
    if (!dc || m_DealOver || (m_BalloonSeat != 1 && m_BalloonSeat != 2)) return;
    dc->SelectBrush(m_Brush[kWhiteBrush]);
    dc->SetBkColor(RGB(255, 255, 255));
    const std::string text = Tr(m_BalloonKind == 2 ? "40" : "20");
    tabledraw::DrawBalloon(dc, m_BalloonPos[U(m_BalloonSeat)], text);
    if (withSound && m_SoundOn == 1 && (seat == 1 || seat == 2))
        m_Sound.Play(m_BalloonKind == 2 ? 22 : 21, "center", m_Stereo, m_Voice[U(seat)]);
}

void CSantase::OnMouseMove(CPoint p) {
    if (m_Watching) return;
    const CPoint t = m_ItemPos[24];
    const bool over = p.x >= t.x && p.x < t.x + m_CardWidth && p.y >= t.y && p.y < t.y + m_CardHeight;
    if (!over) {
        if (!m_ActionText.empty()) {
            const std::size_t length = m_ActionText.size();
            m_ActionText.clear();
            InvalidateActionLabel(length);
        }
        return;
    }
    m_ActionPos = CPoint(150, 170);
    const bool leads = m_TrickLeader == 1 && m_SeatOnTurn == 1 && m_Phase == 2 && m_TricksPlayed >= 1 &&
                       m_TricksPlayed <= 4;
    if (!m_ActionText.empty() || !leads) return;
    if (HasTrumpNine(1)) {
        m_ActionText = Tr("Change");
        InvalidateActionLabel(m_ActionText.size());
        if (m_SoundOn == 1) m_Sound.Play(19, "center", m_Stereo, m_Voice[1]);
    } else {
        m_ActionText = Tr("Close");
        InvalidateActionLabel(m_ActionText.size());
        if (m_SoundOn == 1) m_Sound.Play(20, "center", m_Stereo, m_Voice[1]);
    }
}
