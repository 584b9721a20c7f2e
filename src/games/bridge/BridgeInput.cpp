// The bridge table's mouse input (cards, the pause button, the chat texts, the player pages, a
// watcher's way out), the cursor over its cards, the bidding box's offers, and the online turn
// clock with its countdown.
#include <memory>
#include <string>

#include "games/bridge/Bridge.h"
#include "online/OnlineText.h"
#include "platform/Shell.h"

namespace {
using table::U;
// Left and top edges inside, right and bottom outside.
bool Inside(const CRect& r, CPoint p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

const CRect kClockArea(676, 475, 732, 511);
const CRect kClockNumberArea(676, 475, 732, 505);
const CRect kPauseNoticeArea(628, 475, 780, 511);
} // namespace

bool CBridge::OtherPersonAtTable() const {
    for (int s = 2; s <= 4; ++s)
        if (m_SeatPerson[U(s)] || m_SeatPending[U(s)]) return true;
    return !m_TableCreator;
}

bool CBridge::UserCardTurn() const {
    if (m_Phase < 4 || m_Moving) return false;
    if (m_SeatOnTurn == 1 && m_dummy != 1) return m_tableCard[1] == 0;
    if (m_SeatOnTurn == 3 && m_dummy == 3) return m_tableCard[3] == 0;
    return false;
}

bool CBridge::UserBidTurn() const {
    return m_Phase == 2 && m_biddingSeat == 0 && m_passCount < 4 && !(m_passCount == 3 && m_contract > 0);
}

int CBridge::ClickedSlot(CPoint p) const {
    // Each seat's top card first, whole; then every slot by the part of it that shows.
    for (int seat = 1; seat <= 4; ++seat) {
        if (seat == m_dummy) continue;
        const int last = seat * 13 - m_tricksPlayed;
        if (last < (seat - 1) * 13 + 1) continue;
        if (Inside(CardRect(m_HomePos[U(last)]), p) && m_hand[last] != 0 && IsValidCard(last)) return last;
    }
    for (int slot = 1; slot <= 52; ++slot)
        if (Inside(m_ClickRect[U(slot)], p) && m_hand[slot] != 0 && IsValidCard(slot)) return slot;
    return 0;
}

int CBridge::SlotUnder(CPoint p) const {
    for (int seat = 1; seat <= 4; ++seat) {
        if (seat == m_dummy) continue;
        const int last = seat * 13 - m_tricksPlayed;
        if (last >= (seat - 1) * 13 + 1 && m_hand[last] != 0 && Inside(CardRect(m_HomePos[U(last)]), p)) return last;
    }
    for (int slot = 1; slot <= 52; ++slot)
        if (m_hand[slot] != 0 && Inside(m_ClickRect[U(slot)], p)) return slot;
    return 0;
}

void CBridge::ClearSeatTexts() {
    for (int s = 1; s <= 4; ++s) {
        if (m_ChatText[U(s)].empty()) continue;
        m_ChatText[U(s)].clear();
        const CPoint b = m_BidLabelPos[U(s)];
        Invalidate(CRect(b.x - 10, b.y - 80, b.x + 600, b.y + 20), true);
    }
}

void CBridge::OnLButtonDown(CPoint p) {
    if (m_Online) {
        ClearSeatTexts();
        // The table rebuilt from a snapshot clicks at (0, 0): that click opens no page.
        const bool rebuilt = p.x == 0 && p.y == 0;
        for (int s = m_Watching ? 1 : 2; s <= 4; ++s)
            if (m_ShowInfo[U(s)]) {
                m_ShowInfo[U(s)] = false;
                if (!rebuilt) platform::OpenWebPage(onlinetext::UserPage(Tr("domain"), m_Name[U(s)], GetLanguage()));
            }
    }
    if (m_Moving || m_Watching) return;

    if (m_Online && OtherPersonAtTable() && UserCardTurn() && m_tableCard[1] == 0 && Inside(m_ExtraTimeRect, p) &&
        m_ExtraTimeUsed == 0) {
        m_ExtraTimeUsed = 1;
        m_TurnCountdown = 180;
        Invalidate(kClockArea, false);
        SendGame("*|A|" + m_Name[1]);
        Log("seat 1 pauses");
    }

    const int slot = ClickedSlot(p);
    if (slot == 0) return;
    // The user's card is due: whatever was received meanwhile came out of turn.
    if (m_Online && UserCardTurn()) RefuseQueuedCards();
    PlayCard(slot);
    m_TimeoutCount = 0;
}

void CBridge::OnRButtonDown(CGameHost* view, CPoint p) {
    if (!m_Watching) return;
    CGameHost* host = view ? view : m_pView;
    for (int s = 2; s <= 4; ++s) {
        const std::string& name = m_Name[U(s)];
        if (name != "Computer2" && name != "Computer3" && name != "Computer4") continue;
        int width = 8 * static_cast<int>(name.size());
        if (host && host->IsWindow())
            if (std::unique_ptr<CDC> dc = host->GetTableDC()) width = dc->GetTextExtent(name).cx;
        const CPoint n = m_NamePos[U(s)];
        if (Inside(CRect(n.x, n.y, n.x + width, n.y + 20), p)) {
            if (host) host->LeaveTable();
            return;
        }
    }
}

CGameHost::HoverCursor CBridge::HoverBeforeCommon(CPoint p) {
    if (m_Online && !m_Watching && m_ExtraTimeUsed == 0 && OtherPersonAtTable() && UserCardTurn() &&
        Inside(m_ExtraTimeRect, p))
        return CGameHost::HoverCursor::Hand;
    return CGameHost::HoverCursor::None;
}

CGameHost::HoverCursor CBridge::HoverAt(CPoint p) {
    using HC = CGameHost::HoverCursor;
    if (m_Watching || m_Phase < 4 || m_Phase > 6) return HC::None;
    const int slot = SlotUnder(p);
    const bool own = (slot >= 1 && slot <= 13) || (m_dummy == 3 && slot >= 27 && slot <= 39);
    if (!own) return HC::None;
    if (IsValidCard(slot)) return HC::Hand;
    return UserCardTurn() ? HC::No : HC::Wait;
}

bool CBridge::ExtraTimeReady() const { return UserCardTurn(); }

void CBridge::AskPlayerCall() {
    CBidding_Bridge& box = m_BiddingBox;
    // The box offers what the auction would take from this seat now.
    box.m_bDoubleAllowed = LegalizeCall(BridgeCall{0, 0, 1}).call == 1;
    box.m_bRedoubleAllowed = LegalizeCall(BridgeCall{0, 0, 2}).call == 2;
    box.m_nStrain = m_contract;
    box.m_nLevel = m_contractLevel;
    box.m_bPass = true;
    box.m_bDouble = false;
    box.m_bRedouble = false;
    if (m_pView) m_pView->ShowMainWindow();
    RunDialog(box);
}

void CBridge::TurnClockTick() {
    if (m_Online && m_TableCreator && !m_Watching) {
        m_SeatClock.Configure(CountedLimit(), m_TimeoutLimit);
        // A pause stretches the turn.
        if (m_TurnCountdown > m_TurnLimit * 3 / 2) m_SeatClock.Pause(m_TurnCountdown);
        m_SeatClock.Count(CountedSeat(), CountsAWait() ? CountedLimit() : 0);
        m_SeatClock.Tick(*this);
    }
    if (m_Watching || m_Moving || !m_Online || !OtherPersonAtTable()) return;
    if (m_TurnCountdown > 0) --m_TurnCountdown;
    if (!m_Pause.empty()) Invalidate(kPauseNoticeArea, false);
    if (m_ClockRedraw) {
        Invalidate(kClockNumberArea, false);
        m_ClockRedraw = false;
    }
    const bool cardTurn = UserCardTurn();
    const bool bidTurn = UserBidTurn();
    if (m_Phase != 9 && !cardTurn && !bidTurn) return;
    if (m_TurnCountdown == 5 && m_tableCard[1] == 0 && cardTurn && m_SoundOn == 1)
        m_Sound.Play(1113, "center", m_Stereo, 0);
    Invalidate(kClockArea, false);
    if (bidTurn && m_TurnCountdown == 0 && m_BiddingBoxOpen) {
        m_TurnCountdown = m_TurnLimit * 3 / 2;
        Log("seat 1 is out of time: Pass");
        m_BiddingBox.OnPass();
    }
    if (m_Phase == 9 && m_TurnCountdown == 0 && m_ResultDialogOpen) {
        if (m_Kind == 2) m_ImpResult.OnOK();
        else m_RubberResult.OnOK();
        m_TurnCountdown = m_TurnLimit;
    }
}

CPicture& CBridge::PauseButtonPicture() {
    if (!m_PauseButtonLoaded) {
        m_PauseButtonLoaded = true;
        m_PauseButton.Load(GetAppDir() + "files/bitmaps/368.png");
    }
    // Without the file the program's own copy of the picture serves.
    return m_PauseButton.m_Width > 0 ? m_PauseButton : m_ExtraTimeBitmap;
}

void CBridge::DrawTurnCountdown(CDC* dc) {
    if (!dc || m_Watching) return;
    if (m_Online && OtherPersonAtTable()) {
        if (UserCardTurn()) {
            DrawNameBox(dc, IntToStr(m_TurnCountdown), 700, 486);
            m_ClockRedraw = true;
            // Drawn where it answers the click.
            if (m_ExtraTimeUsed == 0)
                PauseButtonPicture().Show(dc, CRect(m_ExtraTimeRect.left, m_ExtraTimeRect.top,
                                                    m_ExtraTimeRect.left + 20, m_ExtraTimeRect.top + 20));
        } else if (UserBidTurn()) {
            DrawNameBox(dc, IntToStr(m_TurnCountdown), 700, 486);
            m_ClockRedraw = true;
        }
    }
    const bool ownTurnSeat = (m_SeatOnTurn == 1 && m_dummy != 1) || (m_SeatOnTurn == 3 && m_dummy == 3);
    if (m_Online && m_Phase >= 4 && !m_Moving && !ownTurnSeat && !m_Pause.empty() && m_TurnCountdown % 2 == 0) {
        DrawNameBox(dc, Tr("Pause") + ": " + m_Pause, 632, 486);
        m_ClockRedraw = true;
    }
}
