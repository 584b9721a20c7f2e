// Drawing the bridge table: the names with the vulnerability marks, the online clock, the four
// hands and the dummy, the undealt pile, the turn arrow, the trick, the row of won tricks, the
// score line, the player panels and the chat texts.
#include <string>

#include "games/TableDrawing.h"
#include "games/bridge/Bridge.h"

namespace {
using table::U;
} // namespace

using tabledraw::ShowPicture;

bool CBridge::IsVulnerableSeat(int seat) const {
    if (seat < 1 || seat > 4) return false;
    const int side = seat % 2 == 1 ? 1 : 2;
    return m_Vulnerability == 3 || m_Vulnerability == side;
}

bool CBridge::HandFacesHidden() const {
    return m_Watching && m_Phase != 8 && m_pView && m_pView->IsTournamentTable();
}

std::array<int, 52> CBridge::HandDrawOrder() const {
    // Every seat ascending: each card covers the part of the card before it that its click area
    // leaves out, the dummy's lines included (the highest card of a line lies on top). The dummy
    // comes last, over the other hands.
    std::array<int, 52> order{};
    std::size_t n = 0;
    const bool dummyApart = m_Phase >= 5 && m_dummy >= 1 && m_dummy <= 4;
    for (int slot = 1; slot <= 52; ++slot)
        if (!dummyApart || (slot - 1) / 13 + 1 != m_dummy) order[n++] = slot;
    if (dummyApart)
        for (int slot = (m_dummy - 1) * 13 + 1; slot <= m_dummy * 13; ++slot) order[n++] = slot;
    return order;
}

void CBridge::Draw(CDC* dc) {
    if (!dc) return;
    const COLORREF felt = RGB(m_Red[2], m_Green[2], m_Blue[2]);
    dc->SetBkColor(felt);

    // The vulnerable side's names carry a "*" for this paint only.
    std::array<std::string, 5> names;
    for (int s = 1; s <= 4; ++s) {
        names[U(s)] = m_Name[U(s)];
        if (IsVulnerableSeat(s) && !m_Name[U(s)].empty()) m_Name[U(s)] += "*";
    }
    DrawSeatNames(dc);
    for (int s = 1; s <= 4; ++s) m_Name[U(s)] = names[U(s)];

    if (m_Online) {
        DrawTurnCountdown(dc);
        DrawRatingBars(dc);
        DrawTurnTimers(dc);
    }
    if (m_Watching && m_Phase == 9) return;

    const int w = m_CardWidth, h = m_CardHeight;
    CPicture* back = &m_CardPicture[0];
    const CPoint pile = m_HomePos[0];
    const bool hidden = HandFacesHidden();
    const bool dummyShown = m_Phase >= 5 && m_dummy >= 1 && m_dummy <= 4;
    for (int slot : HandDrawOrder()) {
        const CPoint at = m_ItemPos[U(slot)];
        if (m_hand[slot] == 0 || at.x == pile.x || at.y == pile.y) continue;
        const int seat = (slot - 1) / 13 + 1;
        CPicture* picture = back;
        if (dummyShown && seat == m_dummy) picture = m_ItemPicture[U(slot)];
        else if (hidden) picture = back;
        else if (slot <= 13 || m_OpenCards == 1) picture = m_ItemPicture[U(slot)];
        ShowPicture(picture, dc, at, w, h);
    }

    if (m_Dealing) {
        const CPoint at = m_ItemPos[0];
        ShowPicture(back, dc, at, w, h);
        if (m_PileHeight > 1) ShowPicture(back, dc, CPoint(at.x - 1, at.y - 2), w, h);
        if (m_PileHeight > 2) ShowPicture(back, dc, CPoint(at.x - 2, at.y - 4), w, h);
    }

    // Seat 2 sits at the left and seat 4 at the right: their arrows are places 4 and 2.
    static constexpr int kArrowPlace[5] = {0, 1, 4, 3, 2};
    if (m_ArrowSeat >= 1 && m_ArrowSeat <= 4) DrawTurnArrow(dc, kArrowPlace[m_ArrowSeat]);

    for (int s = 1; s <= 4; ++s)
        if (m_tableCard[s] != 0)
            ShowPicture(m_ItemPicture[U(bridge::kTableCardItem + s)], dc, m_ItemPos[U(bridge::kTableCardItem + s)], w,
                        h);

    // The won tricks in one row: upright for seats 1 and 3, crosswise for seats 2 and 4.
    for (int t = 1; t <= m_tricksPlayed && t <= 13; ++t) {
        if (m_trickWinnerSide[t] == 1) ShowPicture(back, dc, m_TrickPilePos[1][U(t)], w, h);
        else if (m_trickWinnerSide[t] == 2) ShowPicture(&m_SidewaysBack, dc, m_TrickPilePos[2][U(t)], h, w);
    }

    DrawScorePanel(dc);

    if (m_Online) {
        DrawPlayerInfo(dc, "Bridge");
        SelectFontSize(dc, -11);
        for (int s = 1; s <= 4; ++s)
            if (!m_ChatText[U(s)].empty()) {
                // The chat balloon stands where the seat's call label does.
                m_BalloonPos[U(s)] = m_BidLabelPos[U(s)];
                DrawTextLines(dc, s, m_ChatText[U(s)]);
            }
    }
}

std::string CBridge::ScorePanelText() const {
    if (m_Kind == 2) {
        const int b = m_ImpBalance;
        return Tr("Scoring") + " " + (b > 0 ? IntToStr(b) + " : 0" : "0 : " + IntToStr(-b));
    }
    const CRubberResult& r = m_RubberResult;
    int total1 = 0, total2 = 0, since1 = 0, since2 = 0;
    for (int i = 0; i < r.m_nBonusRows; ++i) {
        total1 += r.m_BonusRows[U(i)].nSN;
        total2 += r.m_BonusRows[U(i)].nEW;
    }
    for (int i = 0; i < r.m_nTrickRows; ++i) {
        const RubberScoreRow& row = r.m_TrickRows[U(i)];
        total1 += row.nSN;
        total2 += row.nEW;
        since1 += row.nSN;
        since2 += row.nEW;
        // A game line: the part scores start again.
        if (row.nCode == -1) since1 = since2 = 0;
    }
    return Tr("Scoring") + " " + IntToStr(total1) + "(" + IntToStr(since1) + ") : " + IntToStr(total2) + "(" +
           IntToStr(since2) + ")";
}

void CBridge::DrawScorePanel(CDC* dc) {
    if (!dc) return;
    dc->SetBkColor(RGB(m_Red[2], m_Green[2], m_Blue[2]));
    if (m_Kind == 2) DrawNameBox(dc, ScorePanelText(), 30, 40);
    else DrawNameBox(dc, ScorePanelText(), 21, 36);
}
