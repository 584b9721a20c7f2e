// Drawing the Belote table: names, score box, turn clock, hands, deck, table cards, the bid,
// Belote and announcement labels, the player panel and the chat lines.
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "games/TableDrawing.h"
#include "games/belote/Belot.h"

namespace {

constexpr int kWhiteBrush = 8; // CMain::m_Brush: the white brush of CreateGdiObjects

using belot::IsSeat;

// The text of a label code; empty for a code that has no label.
std::string LabelText(const CBelot& g, int code) {
    if (code >= 0 && code <= 8) return g.BidName(code);
    if (code == 10) return CMain::Tr("Belote");
    if (code >= 101 && code <= 106) return CMain::Tr("Run of three");
    if (code == 107) return "2 " + CMain::TrCount(2, "Run of three", "Run of threes");
    if (code >= 111 && code <= 115) return "50";
    if (code == 116) return "2*50";
    if (code >= 121 && code <= 129) return "100";
    if (code >= 131 && code <= 136) return CMain::Tr("Four of a kind");
    if (code == 137) return "2 " + CMain::TrCount(2, "Four of a kind", "Four of a kind");
    return {};
}

// Voice of an announcement code (single or combined label); 0 when it has none.
int AnnouncementVoice(int code) {
    if (code >= 1 && code <= 6) return 11;
    if (code == 7) return 16;
    if (code >= 11 && code <= 15) return 12;
    if (code == 16) return 17;
    if (code >= 21 && code <= 29) return 13;
    if (code >= 31 && code <= 36) return 24;
    if (code == 37) return 18;
    return 0;
}

// The label that stands for both announcements of a seat: 7, 16 or 37, else 0.
int CombinedLabel(int first, int second) {
    auto both = [&](int lo, int hi) { return first >= lo && first <= hi && second >= lo && second <= hi; };
    if (both(1, 6)) return 7;
    if (both(11, 15)) return 16;
    if (both(31, 36)) return 37;
    return 0;
}

} // namespace

using tabledraw::ShowPicture;

void CBelot::Draw(CDC* dc) {
    if (!dc) return;
    const auto U = [](int i) { return static_cast<std::size_t>(i); };
    DrawSeatNames(dc);
    if (m_Online) DrawTurnClock(dc);
    DrawScoreBox(dc);
    if (m_Online) {
        DrawRatingBars(dc);
        DrawTurnTimers(dc);
    }

    if (!(m_Phase == 6 && !m_DealFirstPending)) {
        dc->SetBkColor(RGB(m_Red[2], m_Green[2], m_Blue[2]));
        const int w = m_CardWidth, h = m_CardHeight;
        CPicture* back = &m_CardPicture[0];

        // Hands: a slot still at the deck point holds a card not dealt yet.
        const bool allBacks = m_Watching && m_pView && m_pView->IsTournamentTable();
        const int lastSlot = m_PlayerCount == 4 ? 32 : 24;
        for (int i = 1; i <= lastSlot; ++i) {
            if (m_Hand[U(i)] <= 0 || m_ItemPos[U(i)] == m_ItemPos[0]) continue;
            CPicture* face = !allBacks && i <= 8 ? m_SlotPicture[U(i)] : back;
            ShowPicture(face, dc, m_ItemPos[U(i)], w, h);
        }

        // The deck, up to three backs high.
        const bool deck = m_DealFirstPending || m_Phase == 1 || m_Phase == 2 || m_DealRestPending ||
                          (m_PlayerCount == 2 && m_Phase >= 1 && m_Phase <= 6);
        if (deck) {
            const CPoint d = m_ItemPos[0];
            ShowPicture(back, dc, d, w, h);
            if (m_DeckLayers > 1) ShowPicture(back, dc, CPoint(d.x - 1, d.y - 2), w, h);
            if (m_DeckLayers > 2) ShowPicture(back, dc, CPoint(d.x - 2, d.y - 4), w, h);
        }

        if (m_TrickWinner > 0) DrawTurnArrow(dc, m_TrickWinner);

        for (int s = 1; s <= 4; ++s)
            if (m_TableCard[U(s)] > 0) ShowPicture(m_SlotPicture[U(32 + s)], dc, m_ItemPos[U(32 + s)], w, h);

        for (int s = 1; s <= std::min(m_PlayerCount, 4); ++s)
            if (m_Belote[U(s)][1] == 1) ShowBelote(s, dc, false);

        // The first trick: who opened the deal, and the announcements of the seats that have played.
        if (m_Trick == 0 && m_FirstPlayer > 0) {
            if (m_Leader > 0 && m_Bidder > 0 && m_SeatOnTurn > 0) DrawFirstPlayerArrow(dc);
            for (int s = 1; s <= 4; ++s) {
                if (m_TableCard[U(s)] <= 0) continue;
                const auto& code = m_Announce[U(s)];
                const auto& shown = m_AnnounceShown[U(s)];
                const int combined = code[0] > 0 && code[1] > 0 && shown[0] && shown[1]
                                         ? CombinedLabel(code[0], code[1])
                                         : 0;
                if (combined > 0) {
                    ShowAnnouncement(s, combined, 0, dc, false);
                    continue;
                }
                for (int j = 0; j < 2; ++j)
                    if (code[U(j)] > 0 && shown[U(j)]) ShowAnnouncement(s, code[U(j)], j, dc, false);
            }
        }
    }

    if (m_Online) {
        DrawPlayerInfo(dc, "Belot" + std::to_string(m_PlayerCount));
        SelectFontSize(dc, -11);
        for (int s = 1; s <= 4; ++s)
            if (!m_ChatText[U(s)].empty()) DrawTextLines(dc, s, m_ChatText[U(s)]);
    }
}

void CBelot::DrawScoreBox(CDC* dc) {
    if (!dc || m_Name[1].empty()) return;
    const CDlgORezultat& r = m_DlgResult;
    dc->SetBkColor(RGB(m_Red[2], m_Green[2], m_Blue[2]));
    const std::string head = Tr("Scoring") + " " + IntToStr(r.m_nTotal1) + " : " + IntToStr(r.m_nTotal2);
    if (m_PlayerCount == 3)
        DrawNameBox(dc, head + " : " + IntToStr(r.m_nTotal3), 600, 35);
    else
        DrawNameBox(dc, head, 630, 35);
}

void CBelot::DrawTurnClock(CDC* dc) {
    if (!dc || !m_Online || m_Watching) return;
    const int n = std::clamp(m_PlayerCount, 0, 4);
    bool othersHere = !m_TableCreator;
    for (int s = 2; s <= n; ++s)
        othersHere = othersHere || m_SeatPerson[static_cast<std::size_t>(s)] ||
                     m_SeatWaiting[static_cast<std::size_t>(s)];
    const bool playing = m_Phase > 4 && m_TrickWinner < 1 && !m_Moving;
    if (othersHere) {
        if (playing && m_TableCard[1] == 0 && m_SeatOnTurn == 1) {
            DrawNameBox(dc, IntToStr(m_TurnCountdown), 700, 480);
            if (!m_PauseUsed) m_ExtraTimeBitmap.Show(dc, CRect(676, 478, 696, 498));
        }
        const bool biddingOver = m_Passes >= n || (m_Contract > 0 && m_Passes == n - 1);
        if (m_Bidder == 0 && m_Phase == 2 && !biddingOver) DrawNameBox(dc, IntToStr(m_TurnCountdown), 700, 480);
    }
    // The pause line blinks with the countdown.
    if (playing && m_SeatOnTurn != 1 && !m_Pause.empty() && m_TurnCountdown % 2 == 0)
        DrawNameBox(dc, Tr("Pause") + ": " + m_Pause, 630, 480);
}

void CBelot::DrawFirstPlayerArrow(CDC* dc) {
    if (!dc || !IsSeat(m_FirstPlayer)) return;
    if (m_Passes == m_PlayerCount || m_Phase == 6) return;
    const CPoint at = m_NamePos[static_cast<std::size_t>(m_FirstPlayer)];
    DrawArrowAt(dc, at.x, at.y);
}

void CBelot::DrawBidLabel(CDC* dc, int seat, int code, int index) {
    if (!dc || !IsSeat(seat) || index < 0 || index > 1) return;
    const std::string text = LabelText(*this, code);
    if (text.empty()) return;
    const auto u = static_cast<std::size_t>(seat);
    CPoint at;
    if (code < 10) at = m_BalloonPos[u];
    else if (code == 10) at = m_BeloteLabelPos[u];
    else at = m_AnnounceLabelPos[u][static_cast<std::size_t>(index)];

    dc->SelectBrush(m_Brush[kWhiteBrush]);
    dc->SetBkColor(RGB(255, 255, 255));
    tabledraw::DrawBalloon(dc, at, text);
}

void CBelot::PlayLabelVoice(int seat, int number) {
    if (number <= 0 || m_SoundOn != 1 || !IsSeat(seat)) return;
    const char* side = m_SeatOnTurn == 2 ? "right" : m_SeatOnTurn == 4 ? "left" : "center";
    m_Sound.Play(number, side, m_Stereo, m_Voice[static_cast<std::size_t>(seat)]);
}

void CBelot::ShowAnnouncement(int seat, int code, int index, CDC* dc, bool voice) {
    // Codes come from the table's messages too: only announcement codes have a label.
    if (code < 1 || code > 37) return;
    DrawBidLabel(dc, seat, 100 + code, index);
    if (voice) PlayLabelVoice(seat, AnnouncementVoice(code));
}

void CBelot::ShowBelote(int seat, CDC* dc, bool voice) {
    if (!IsSeat(seat)) return;
    m_Belote[static_cast<std::size_t>(seat)][1] = 1;
    DrawBidLabel(dc, seat, 10, 0);
    if (voice) PlayLabelVoice(seat, 1);
}

void CBelot::InvalidateScoreBox() {
    if (m_PlayerCount == 3)
        InvalidateTable(CRect(598, 33, 795, 57), true);
    else
        InvalidateTable(CRect(628, 33, 790, 57), true);
}

void CBelot::InvalidateNameAreas() {
    for (int s = 1; s <= std::clamp(m_PlayerCount, 0, 4); ++s) {
        const CPoint p = m_NamePos[static_cast<std::size_t>(s)];
        InvalidateTable(CRect(p.x - 2, p.y - 2, p.x + 120, p.y + 20), true);
    }
}

void CBelot::InvalidateTable(const CRect& r, bool erase) {
    if (m_pView) m_pView->InvalidateTableRect(r, erase);
}
