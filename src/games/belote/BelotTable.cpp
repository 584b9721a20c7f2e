// What the Belote tables share around the local player: the presses on the table, his card check,
// the Belote question at his card, the watcher's way out, the turn clock, the play step, the
// repaints of a gathered trick and the end of a deal.
#include <algorithm>
#include <memory>
#include <string>

#include "dialogs/DlgRezultatBase.h"
#include "games/belote/Belot.h"
#include "online/OnlineText.h"
#include "platform/DC.h"
#include "platform/Log.h"
#include "platform/Shell.h"

namespace {
using table::U;
} // namespace

std::unique_ptr<CDC> CBelot::TableDC() {
    if (!m_pView) return nullptr;
    std::unique_ptr<CDC> dc = m_pView->GetTableDC();
    return dc;
}

int CBelot::FirstAllowedSlot(int seat) const {
    if (seat < 1 || seat > m_TableSeats) return 0;
    for (int i = 8 * seat - 7; i <= 8 * seat; ++i)
        if (IsCardAllowedFor(seat, i)) return i;
    return 0;
}

bool CBelot::IsValidCard(int slot) const {
    if (m_Phase < 5 || m_Moving || m_SeatOnTurn != 1) return false;
    if (slot < 1 || slot > 8 || m_Hand[U(slot)] == 0) return false;
    if (m_Leader == 1) return true;
    return IsCardAllowedFor(1, slot);
}

bool CBelot::IsForcedCard(int slot) const {
    if (!IsValidCard(slot)) return false;
    int allowed = 0;
    for (int i = 1; i <= 8; ++i)
        if (IsValidCard(i)) ++allowed;
    return allowed == 1;
}

int CBelot::OwnSlotOf(int card) const {
    for (int i = 1; card != 0 && i <= 8; ++i)
        if (m_Hand[U(i)] == card) return i;
    return 0;
}

void CBelot::PressBalloonsAndNames(int balloonDrop) {
    if (!m_Online) return;
    for (int s = 1; s <= m_TableSeats; ++s) {
        if (m_ChatText[U(s)].empty()) continue;
        m_ChatText[U(s)].clear();
        const CPoint t = m_BalloonPos[U(s)];
        InvalidateTable(CRect(t.x - 10, t.y - 80, t.x + 600, t.y + balloonDrop), true);
    }
    for (int s = m_Watching ? 1 : 2; s <= m_TableSeats; ++s) {
        if (!m_ShowInfo[U(s)]) continue;
        m_ShowInfo[U(s)] = false;
        platform::OpenWebPage(onlinetext::UserPage(Tr("domain"), m_Name[U(s)], GetLanguage()));
    }
}

bool CBelot::OthersAtTable() const {
    if (!m_TableCreator) return true;
    for (int s = 2; s <= m_TableSeats; ++s)
        if (m_SeatPerson[U(s)] || m_SeatWaiting[U(s)]) return true;
    return false;
}

void CBelot::PressPauseButton(CPoint p, bool erase) {
    const bool ownTurnFree = m_TrickWinner < 1 && m_TableCard[1] == 0;
    if (!m_Online || !ownTurnFree || m_Moving || m_Phase <= 4 || m_SeatOnTurn != 1 || m_PauseUsed ||
        !m_PauseButton.PtInRect(p) || !OthersAtTable())
        return;
    m_PauseUsed = true;
    m_TurnCountdown = 180;
    InvalidateTable(CRect(676, 475, 732, 505), erase);
    SendGame("*|A|" + m_Name[1]);
}

int CBelot::PressedHandSlot(CPoint p) const {
    for (int slot = 1; slot <= 8; ++slot) {
        const CPoint c = m_HomePos[U(slot)];
        const bool inside = p.x > c.x && p.x < c.x + m_CardWidth && p.y > c.y && p.y < c.y + m_CardHeight;
        if (inside && m_Hand[U(slot)] != 0 && IsValidCard(slot)) return slot;
    }
    return 0;
}

void CBelot::SendFirstCardMark() {
    if (m_FirstCardSent || m_DlgResult.m_nTotal1 != 0 || m_DlgResult.m_nTotal2 != 0 ||
        (m_TableSeats == 3 && m_DlgResult.m_nTotal3 != 0))
        return;
    SendGame("L");
    m_FirstCardSent = true;
}

void CBelot::PressTable(CPoint p, int balloonDrop, bool pauseErase) {
    PressBalloonsAndNames(balloonDrop);
    if (m_Watching) return;
    PressPauseButton(p, pauseErase);
    if (m_TrickWinner >= 1 || m_TableCard[1] != 0) return;
    const int slot = PressedHandSlot(p);
    if (slot == 0 || (!m_LocalGame && !m_Online)) return;
    PlayOwnCard(slot);
    if (!m_LocalGame) {
        m_TimeoutCount = 0;
        SendFirstCardMark();
    }
}

void CBelot::OnRButtonDown(CPoint p) {
    if (!m_Watching || !m_pView) return;
    std::unique_ptr<CDC> dc = TableDC();
    if (!dc) return;
    auto computerName = [&](const std::string& name) {
        for (int k = 2; k <= m_TableSeats; ++k)
            if (name == "Computer" + IntToStr(k)) return true;
        return false;
    };
    for (int s = 2; s <= m_TableSeats; ++s) {
        const std::string& name = m_Name[U(s)];
        if (!computerName(name)) continue;
        const CPoint at = m_NamePos[U(s)];
        const CSize extent = dc->GetTextExtent(name);
        if (CRect(at.x, at.y, at.x + extent.cx, at.y + 20).PtInRect(p)) {
            dc.reset();
            m_pView->LeaveTable();
            return;
        }
    }
}

CPoint CBelot::HandSlotTopLeft(int slot) const {
    if (slot < 0 || slot >= belot::kSlots) return CPoint();
    return m_HomePos[U(slot)];
}

void CBelot::InvalidateHand(int seat) {
    if (seat < 1 || seat > m_TableSeats) return;
    const int last = 8 * seat - (m_Trick >= 0 && m_Trick <= 8 ? m_Trick : 0);
    for (int i = 8 * seat - 7; i <= last; ++i) {
        const CPoint p = m_ItemPos[U(i)];
        InvalidateTable(CRect(p.x, p.y, p.x + m_CardWidth, p.y + m_CardHeight), false);
    }
}

void CBelot::AskBeloteAtCard(int card, int trick, int onTurn, CDC* dc) {
    if (!IsBeloteCard(card, 1)) return;
    m_DlgAnnounce.SetChoices(true, "", "");
    if (!m_Watching) {
        if (m_DlgAnnounce.DoModal() == IDOK && m_DlgAnnounce.m_bBelote != 0) {
            ShowBelote(1, dc, true);
            m_Belote[1][0] += 1;
            SendDeclaration(true, trick);
        }
    } else if (onTurn >= 1 && onTurn <= m_TableSeats && IsBeloteCard(card, onTurn) &&
               (m_TrickBelote[U(trick)] & (1u << onTurn))) {
        ShowBelote(onTurn, dc, true);
        m_Belote[U(onTurn)][0] += 1;
    }
    m_DlgAnnounce.m_bOpen = false;
}

void CBelot::ShowBidLabel(int seat, int code, const std::string& side) {
    if (std::unique_ptr<CDC> dc = TableDC()) DrawBidLabel(dc.get(), seat, code, 0);
    if (m_SoundOn == 1 && seat >= 1 && seat <= m_TableSeats)
        m_Sound.Play(code + 2, side, m_Stereo, m_Voice[U(seat)]);
}

int CBelot::CountedSeat() const {
    if (!m_Online || !m_TableCreator || m_Watching) return 0;
    const auto person = [this](int s) { return s >= 2 && s <= m_TableSeats && m_SeatPerson[U(s)]; };
    if (m_Phase == 6 || m_Phase == 7) {
        // The next deal waits for every person's word that he is ready: a silent one is counted too.
        for (int s = 2; s <= m_TableSeats; ++s)
            if (person(s) && !m_SeatReady[U(s)]) return s;
        return 0;
    }
    if (m_DealFirstPending || m_DealRestPending) return 0;
    if (m_Phase == 2) {
        const bool open = m_Passes < m_TableSeats && !(m_Contract > 0 && m_Passes == m_TableSeats - 1);
        return open && person(m_Bidder) ? m_Bidder : 0;
    }
    const int t = m_SeatOnTurn;
    if (m_Phase == 5 && m_TrickWinner < 1 && m_Trick < 8 && person(t) && m_TableCard[U(t)] == 0) return t;
    return 0;
}

int CBelot::CountedLimit() const {
    const int limit = std::max(1, m_TurnLimit);
    if (m_Phase == 5) {
        // A card may ask its player about its Belote and, in the first trick, his announcements:
        // each box has the turn's limit again, after a card chosen at the end of the turn.
        const int seat = CountedSeat();
        if (seat == 0) return limit;
        bool belote = false;
        for (int i = 8 * seat - 7; i <= 8 * seat; ++i)
            belote = belote || (IsCardAllowedFor(seat, i) && IsBeloteCard(m_Hand[U(i)], seat));
        const bool announces = m_Trick == 0 && (m_Announce[U(seat)][0] > 0 || m_Announce[U(seat)][1] > 0);
        return (1 + (belote ? 1 : 0) + (announces ? 1 : 0)) * limit;
    }
    if (m_Phase != 6 && m_Phase != 7) return limit;
    // An auction that all passed ends in no box; a scored deal in its result and then the match
    // sheet, each closed at the turn's limit; a game it ended also in the winner's box and the New
    // Game question, the turn's limit each.
    if (m_Contract == 0) return limit;
    const bool newMatch = m_DlgResult.m_nScores[0][0] <= CDlgORezultat::kEmpty;
    return (newMatch ? 4 : 2) * limit;
}

void CBelot::HostClockTick() {
    if (!m_Online || !m_TableCreator || m_Watching) return;
    m_SeatClock.Configure(CountedLimit(), m_TimeoutLimit);
    const int seat = CountedSeat();
    // Between deals the table waits for his ready.
    m_SeatClock.Count(seat, m_Phase == 6 || m_Phase == 7 ? CountedLimit() : 0);
    // The pause of the person on turn stretches his turn once a match: the server passes on as
    // many as he sends.
    if (seat && !m_Pause.empty() && CleanName(m_Pause) == m_Name[U(seat)] && !m_PauseCounted[U(seat)]) {
        m_PauseCounted[U(seat)] = true;
        m_SeatClock.Pause(m_TurnCountdown);
    }
    m_SeatClock.Tick(*this);
}

std::string CBelot::TimeOutMoveText(int seat) const {
    if (seat < 2 || seat > m_TableSeats || seat != CountedSeat()) return {};
    const std::string s = std::to_string(seat);
    // As the seat's own program does at its time-out: the bidding box passes, the card is the first
    // its hand may play (with the trick it is for).
    if (m_Phase == 2) return "$|T|" + s + "|0";
    const int slot = m_Phase == 5 ? FirstAllowedSlot(seat) : 0;
    if (slot == 0) return {};
    return "$|U|" + s + "|" + std::to_string(slot - 8 * (seat - 1)) + "|" + std::to_string(m_Trick);
}

void CBelot::TimeOutSeat(int seat, int count) {
    if (seat != CountedSeat()) return;
    const std::string text = TimeOutMoveText(seat);
    // Taken here too only when the server's order brings it back: the seat's own move may come first.
    if (!text.empty()) SendGame(text);
}

void CBelot::RemoveSeat(int seat) {
    if (seat != CountedSeat()) return;
    // The server takes him off the table; its word that he left reaches everybody in one order, and
    // the host's computer plays the seat on from there.
    SendGame(table::LastTimeOutRemoval("belote", seat, m_Name[U(seat)]));
}

void CBelot::RunTurnClock(CDlgRezultatBase& dealResult) {
    HostClockTick();
    if (m_Watching || !m_Online || !OthersAtTable()) return;
    if (!m_Pause.empty()) InvalidateTable(CRect(628, 475, 780, 505), false);
    if (m_TurnCountdown > 0) --m_TurnCountdown;
    if (m_TurnCountdown == 5 && m_Phase > 4 && m_TrickWinner < 1 && m_TableCard[1] == 0 && !m_Moving &&
        m_SeatOnTurn == 1 && m_SoundOn == 1)
        m_Sound.Play(1113, "center", 0, 0);
    InvalidateTable(CRect(676, 475, 732, 505), false);

    // The auction is over once all pass, or all but the bidder of a contract.
    const bool biddingOpen = m_Passes != m_TableSeats && !(m_Contract > 0 && m_Passes == m_TableSeats - 1);
    if (m_Bidder == 0 && m_Phase == 2 && biddingOpen && m_TurnCountdown == 0) {
        m_TurnCountdown = m_TurnLimit;
        m_DlgBidding.TimeOut();
    }
    if (m_Phase == 7 && m_TurnCountdown == 0) {
        if (m_DealResultOpen) {
            dealResult.Close(); // its details first, when they are up
            m_TurnCountdown = m_TurnLimit;
        } else if (m_ResultListOpen) {
            m_DlgResult.Close();
            m_TurnCountdown = m_TurnLimit;
        }
    }
}

void CBelot::DealAgainWhenReady() {
    if (!m_Online || !m_TableCreator || m_Watching || m_Phase != 6) return;
    for (int s = 2; s <= m_TableSeats; ++s)
        if (!m_SeatReady[U(s)]) return;
    for (int s = 2; s <= m_TableSeats; ++s)
        if (m_SeatPerson[U(s)]) m_SeatReady[U(s)] = false;
    NewDeal();
    SendDealMessages();
    SendHands();
    InvalidateNameAreas();
    m_DealFirstPending = true;
    m_TurnCountdown = m_TurnLimit;
}

void CBelot::EndDealWhenHandsEmpty(int handSlots, CPoint deckPos, bool eraseLocal,
                                   const std::function<void()>& scoreAndEnd) {
    for (int i = 1; i <= handSlots && i <= 32; ++i)
        if (m_Hand[U(i)] != 0) return;
    const CRect deck(deckPos.x - 2, deckPos.y - 4, deckPos.x + m_CardWidth, deckPos.y + m_CardHeight);
    if (m_LocalGame) {
        scoreAndEnd();
        // A declined new game handed this object to the game selection.
        if (IsCurrentGame()) InvalidateTable(deck, eraseLocal);
        return;
    }
    m_Phase = 7;
    scoreAndEnd();
    // The end of the game may have left the table: this object is then only waiting to go.
    // A new deal begun meanwhile owns the queued messages and the phase; this seat was counted ready.
    if (!m_Online || !IsCurrentGame() || DealSuperseded()) return;
    ClearDealMessages();
    InvalidateTable(deck, true);
}

void CBelot::InvalidateTrickLabels(int markHeight, bool erase) {
    if (m_Trick == 1) {
        if (m_FirstPlayer >= 1 && m_FirstPlayer <= m_TableSeats) {
            const CPoint n = m_NamePos[U(m_FirstPlayer)];
            InvalidateTable(CRect(n.x - 20, n.y, n.x, n.y + markHeight), true);
        }
        for (int s = 1; s <= m_TableSeats; ++s)
            for (int j = 0; j < 2; ++j)
                if (m_Announce[U(s)][U(j)] > 0) {
                    const CPoint p = m_AnnounceLabelPos[U(s)][U(j)];
                    InvalidateTable(CRect(p.x, p.y, p.x + 120, p.y + 25), erase);
                }
    }
    for (int s = 1; s <= m_TableSeats; ++s)
        if (m_Belote[U(s)][1]) {
            const CPoint p = m_BeloteLabelPos[U(s)];
            InvalidateTable(CRect(p.x, p.y, p.x + 71, p.y + 25), erase);
        }
}

void CBelot::InvalidateTrickCards(int margin, bool atHome, bool erase) {
    for (int s = 1; s <= m_TableSeats; ++s) {
        const CPoint a = m_ArrowPos[U(s)];
        InvalidateTable(CRect(a.x - margin, a.y - margin, a.x + 34, a.y + 34), erase);
        const CPoint t = atHome ? m_HomePos[U(32 + s)] : m_ItemPos[U(32 + s)];
        InvalidateTable(CRect(t.x, t.y, t.x + m_CardWidth, t.y + m_CardHeight), erase);
    }
}

void CBelot::TimeOwnCard() {
    if (m_Phase != 5 || m_TrickWinner >= 1 || m_Trick >= 8 || m_TableCard[1] != 0 || m_SeatOnTurn != 1 || m_Moving)
        return;
    if (m_TurnCountdown == 0) {
        ++m_TimeoutCount;
        if (m_TimeoutCount < m_TimeoutLimit) {
            PlayOnTimeout();
        } else {
            if (m_DlgAnnounce.m_bOpen) m_DlgAnnounce.Close();
            if (m_pView) m_pView->LeaveTableOnTimeout();
        }
    } else if (m_AutoRelease && !m_DlgAnnounce.m_bOpen) {
        AutoReleaseCard();
    }
}

void CBelot::RunPlayStep(bool repaintAllHands) {
    if (m_Moving) return;
    const int t = m_SeatOnTurn;
    const bool inPlay = m_Phase > 4 && m_TrickWinner < 1 && m_Trick < 8;
    const bool otherSeat = t >= 2 && t <= m_TableSeats;
    bool othersOpen = false;
    for (int s = 2; s <= m_TableSeats; ++s) othersOpen = othersOpen || m_TableCard[U(s)] == 0;
    const bool tableOpen = m_TableCard[1] == 0 || othersOpen;

    if (m_LocalGame) {
        if (inPlay && otherSeat && tableOpen) {
            ComputerPlayCard(t);
            if (repaintAllHands)
                for (int s = 2; s <= m_TableSeats; ++s) InvalidateHand(s);
            else
                InvalidateHand(t);
        } else if (inPlay && t == 1 && m_TableCard[1] == 0 && m_AutoRelease && !m_DlgAnnounce.m_bOpen) {
            AutoReleaseCard();
        }
        return;
    }
    if (!m_Online) return;

    if (m_TableCreator) {
        if (inPlay && otherSeat && othersOpen) {
            if (m_SeatPerson[U(t)]) {
                if (m_TableCard[U(t)] == 0 && HasMessage()) {
                    TakeRemoteCard(CardSource::Host);
                    return;
                }
            } else {
                ComputerPlayCard(t);
                InvalidateHand(t);
                return;
            }
        }
        TimeOwnCard();
        return;
    }
    if (m_Watching && inPlay && t == 1 && m_TableCard[1] == 0) {
        if (HasMessage()) TakeRemoteCard(CardSource::Watcher);
        return;
    }
    if (inPlay && otherSeat && m_TableCard[U(t)] == 0) {
        if (HasMessage()) TakeRemoteCard(CardSource::Player);
        return;
    }
    if (m_Watching) return;
    // The host's time-out card for this seat, should it have come before the own one.
    if (inPlay && t == 1 && m_TableCard[1] == 0 && HasMessage()) {
        TakeRemoteCard(CardSource::Player);
        m_OwnCardTimedOut = m_TableCard[1] != 0;
        if (m_OwnCardTimedOut) return;
    }
    TimeOwnCard();
}

int CBelot::CheckReceivedCard(int seat, const std::string& text, bool fromHost, bool person) {
    if (seat < 1 || seat > m_TableSeats) return 0;
    const int n = text.size() == 1 && text[0] >= '1' && text[0] <= '8' ? text[0] - '0' : 0;
    const int slot = n == 0 ? 0 : n + 8 * (seat - 1);
    const std::string where = fromHost ? "Server: " : "Client: ";
    const std::string facts = " Hand=" + IntToStr(m_Trick) + "Koi e na red=" + IntToStr(seat);
    const int shown = fromHost ? slot : n;
    if (n == 0 || m_Hand[U(slot)] == 0) {
        ReportToServer("Nevalidna Karta " + where + IntToStr(shown) + facts);
        return 0;
    }
    // A person's card is held to the rules of play, as his own client held it.
    if (person && !IsCardAllowedFor(seat, slot)) {
        ReportToServer("Nedopustima Karta " + where + IntToStr(shown) + facts);
        return 0;
    }
    if (!m_TakenTimed) PersonMoved(seat);
    return slot;
}

int CBelot::PlaceReceivedCard(int seat, int slot, CDC* dc) {
    RecordPlayedCard(slot);
    const int c = m_Hand[U(slot)];
    m_TableCard[U(seat)] = c;
    m_ItemPos[U(32 + seat)] = m_ItemPos[U(slot)];
    m_SlotPicture[U(32 + seat)] = m_SlotPicture[U(slot)];
    const int trick = m_Trick >= 0 && m_Trick < 8 ? m_Trick : 0;
    if (IsBeloteCard(c, seat) && (m_TrickBelote[U(trick)] & (1u << seat))) {
        ShowBelote(seat, dc, true);
        m_Belote[U(seat)][0] += 1;
    }
    return c;
}
