// Putting a Schnapsen card on the table: marriages, the trump-nine exchange, closing the talon,
// the automatic plays, the play step of timer 3 and the mouse.
#include <memory>
#include <string>

#include "games/santase/Santase.h"
#include "online/OnlineText.h"
#include "platform/DC.h"
#include "platform/Log.h"
#include "platform/Shell.h"
#include "games/table/Senders.h"

namespace {
using table::U;
} // namespace

void CSantase::RememberPlayedCard(int slot) {
    if (slot < 1 || slot > 24) return;
    int card = m_Hand[U(slot)];
    if (card > 100) card = m_Contract * 10 + (card - 100);
    for (int i = 1; i <= 24; ++i)
        if (m_PlayedCards[U(i)] == 0) {
            m_PlayedCards[U(i)] = card;
            return;
        }
}

void CSantase::AnnounceMarriage(int seat, int value) {
    Points(seat) += value == 2 ? 40 : 20;
    m_BalloonSeat = seat;
    m_BalloonKind = value;
    if (m_pView && m_pView->IsWindow())
        if (std::unique_ptr<CDC> dc = m_pView->GetTableDC()) {
            DrawMarriageBalloon(dc.get(), true, seat);
        }
    const CPoint b = m_BalloonPos[U(seat)];
    InvalidateTable(CRect(b.x, b.y, b.x + 190, b.y + 25), false);
    InvalidateScores();
}

void CSantase::PutCardOnTable(int seat, int slot) {
    const int card = m_Hand[U(slot)];
    RememberPlayedCard(slot);
    const int marriage = MarriageValue(card, seat);
    if (marriage > 0) AnnounceMarriage(seat, marriage);
    const int table = 32 + seat;
    m_ItemPos[U(table)] = m_ItemPos[U(slot)];
    m_SlotPicture[U(table)] = m_SlotPicture[U(slot)];
    StartMove(m_ItemPos[U(table)], m_HomePos[U(table)], table);
    m_TableCard[U(seat)] = card;
    if (m_TrickLeader == seat) m_LedCard = card;
    else m_SecondCard = card;
    RemoveCard(slot);
    InvalidateHand(seat);
}

std::string CSantase::MoveText(char letter, const std::string& slot, int turn) {
    return std::string("$|") + letter + "|" + (slot.empty() ? "" : slot + "|") + IntToStr(turn);
}

bool CSantase::OwnTimeOutCameFirst() {
    // The host's time-out card for this seat may wait in the queue (it came while a card flew):
    // the server put it before whatever this client would send now.
    return m_Online && !m_TableCreator && !m_Watching && TakeOwnTimeOut();
}

void CSantase::PlayCard(int slot, bool send) {
    if (slot < 1 || slot > 6 || m_Hand[U(slot)] == 0) return;
    if (send && OwnTimeOutCameFirst()) return;
    if (send) DropEarlyMoves();
    const int turn = CardsPlayed();
    if (send) OwnMoveSent(turn);
    PutCardOnTable(1, slot);
    if (m_TrickLeader != 2) m_SeatOnTurn = 2;
    if (m_LocalGame) RearmTimer(CGameHost::kPlayTimer);
    if (m_pView) m_pView->UpdateHoverCursor();
    InvalidateScores();
    if (m_Online && !m_Watching) {
        m_TurnCountdown = m_TurnLimit;
        if (!m_TableCreator) {
            if (send) SendGame(MoveText('k', IntToStr(slot), turn));
        } else if (m_SeatPerson[2] || m_WatchersPresent) {
            SendGame(MoveText('k', IntToStr(slot), turn));
            RearmTimer(CGameHost::kPlayTimer);
        }
    }
}

void CSantase::ComputerPlayCard(int seat) {
    m_TurnCountdown = m_TurnLimit;
    const int slot = ChooseCard(seat);
    if (m_Hand[U(slot)] == 0) return;
    DropEarlyMoves();
    if (m_Online && m_TableCreator && m_WatchersPresent) SendGame(MoveText('k', IntToStr(slot - 6), CardsPlayed()));
    const bool answersLead = m_TrickLeader != seat;
    PutCardOnTable(seat, slot);
    if (m_TableCard[1] == 0 || m_TableCard[2] == 0) m_SeatOnTurn = 3 - seat;
    if (answersLead && m_pView) m_pView->UpdateHoverCursor();
}

void CSantase::RemotePlayCard(int n) {
    PutCardOnTable(2, n + 6);
    m_SeatOnTurn = 1;
    m_TurnCountdown = m_TurnLimit;
}

void CSantase::StartExchange(int seat) {
    m_ExchangeState = seat;
    const int slot = FindCardSlot(101, seat);
    StartMove(m_HomePos[U(slot)], santase::kTrumpHome, slot);
}

void CSantase::InvalidateActionLabel(std::size_t length) {
    const CPoint a = m_ActionPos;
    InvalidateTable(CRect(a.x, a.y - 3, a.x + 18 + 9 * static_cast<int>(length), a.y + 30), false);
}

void CSantase::CloseTalon(int seat) {
    m_Phase = 3;
    m_ClosedBy = seat;
    const std::size_t length = m_ActionText.size();
    m_ActionText.clear();
    InvalidateActionLabel(length);
    m_SlotPicture[24] = m_SlotPicture[0];
    InvalidateCard(24);
}

void CSantase::PlayForcedCard() {
    if (m_Phase != 3) return;
    if (m_HandSize == 1) {
        PlayCard(1);
        return;
    }
    if (m_TrickLeader != 2 || m_LedCard == 0) return;
    const int suit = m_LedCard > 100 ? m_Contract : m_LedCard / 10;
    if (CountSuit(suit, 1) != 1) return;
    const int card = HighestOfSuit(1, suit);
    if (card != 0) PlayCard(FindCardSlot(card, 1));
}

void CSantase::PlayFirstValidCard() {
    for (int slot = 1; slot <= 6; ++slot)
        if (m_Hand[U(slot)] != 0 && IsValidCard(slot)) {
            PlayCard(slot);
            return;
        }
}

bool CSantase::TakeRemoteMove(int seat, const std::string& reportPrefix) {
    while (HasMessage()) {
        // A queued move: the sender's seat, the kind (k a card, a the exchange, d the close), the
        // turn it was made in, ":" and the card.
        const std::string entry = PopMessage();
        const int sender = entry.empty() ? 0 : entry[0] - '0';
        const char kind = entry.size() > 1 ? entry[1] : 0;
        const std::size_t colon = entry.find(':');
        const std::string text = colon != std::string::npos ? entry.substr(colon + 1) : std::string();
        const std::optional<int> turn =
            colon != std::string::npos ? WholeNumber(entry.substr(2, colon - 2), 0, 23) : std::nullopt;
        table::MoveSender who;
        who.sender = sender;
        who.onTurn = seat;
        who.hostSeat = m_Watching || m_TableCreator ? 1 : 2;
        who.personOnTurn = seat == who.hostSeat || m_SeatPerson[2];
        if (table::IsTimeOutCardEntry(entry)) {
            // The host's time-out card for a person's seat, where the server put it.
            int slot = 0;
            if (const std::string why = RefusedTimeOut(seat, entry, slot); !why.empty()) {
                ReportToServer("Santase - time-out card refused: " + why);
                continue;
            }
            platform::Log("santase", "the host's time-out card for seat " + std::to_string(seat) + " taken");
            if (m_Watching) m_SeatPerson[2] = true;
            RemotePlayCard(slot - 6);
            return true;
        }
        if (const std::string why = table::RefusedMove(who); !why.empty()) {
            ReportToServer("Santase - move refused: " + why);
            continue;
        }
        // Made for a turn that is over here: the host's time-out card took its place.
        if (!turn || *turn != CardsPlayed()) {
            ReportToServer("Santase - move refused: its turn is over (" + entry + ")");
            continue;
        }
        // The person in seat 2 acted by himself: the host's count of his time-outs starts again.
        const auto acted = [this, seat] {
            if (m_TableCreator && seat == 2) m_SeatClock.PersonActed(2);
        };
        if (kind == 'd' || kind == 'a') {
            if (kind == 'd' && MayClose(seat)) {
                acted();
                CloseTalon(seat);
                return true;
            }
            if (kind == 'a' && MayExchange(seat)) {
                acted();
                StartExchange(seat);
                return true;
            }
            ReportToServer(std::string("Santase - ") + (kind == 'd' ? "close" : "exchange") + " refused");
            continue;
        }
        const std::optional<int> n = WholeNumber(text, 1, 6);
        const int slot = n ? (seat == 2 ? *n + 6 : *n) : 0;
        if (!n || m_Hand[U(slot)] == 0 || !IsCardAllowedFor(seat, slot)) {
            ReportToServer(reportPrefix + Quoted(text));
            return false;
        }
        acted();
        if (seat == 2) RemotePlayCard(*n);
        else PlayCard(*n);
        return true;
    }
    return false;
}

std::string CSantase::RefusedTimeOut(int seat, const std::string& entry, int& slot) const {
    const std::optional<table::TimeOutCard> t = table::ReadTimeOutCard(entry, 23, 11, 106);
    if (!t) return "malformed";
    if (t->seat != seat) return "seat " + std::to_string(t->seat) + " is not on turn";
    // Only a person's seat has a time-out of the host's: the other player's own, the host's seat 2
    // while a person holds it; a watcher hears of that person from the host's word itself (the
    // server passes it from the host alone).
    const bool person = m_TableCreator ? seat == 2 && m_SeatPerson[2] : m_Watching ? seat == 2 : seat == 1;
    if (!person) return "seat " + std::to_string(seat) + " is no person's";
    if (t->turn != CardsPlayed()) return "its turn is over";
    slot = FindCardSlot(t->card, seat);
    if (m_Hand[U(slot)] != t->card) return "card " + std::to_string(t->card) + " is not in the hand";
    if (!IsCardAllowedFor(seat, slot)) return "card " + std::to_string(t->card) + " is not allowed";
    return {};
}

bool CSantase::TakeOwnTimeOut() {
    // On the own turn whatever the host sent is out of turn, but its time-out card for this seat:
    // the server put it before any card of this client's own that might still come.
    while (HasMessage()) {
        const std::string entry = PopMessage();
        if (!table::IsTimeOutCardEntry(entry)) {
            ReportToServer("Santase - move refused: out of turn (" + entry + ")");
            continue;
        }
        int slot = 0;
        if (const std::string why = RefusedTimeOut(1, entry, slot); !why.empty()) {
            ReportToServer("Santase - time-out card refused: " + why);
            continue;
        }
        platform::Log("santase", "the host's time-out card for the own seat taken");
        PlayCard(slot, false);
        return true;
    }
    return false;
}

int CSantase::CardsPlayed() const {
    const int onTable = m_TrickWinner != 0 ? 0 : (m_TableCard[1] != 0 ? 1 : 0) + (m_TableCard[2] != 0 ? 1 : 0);
    return 2 * m_TricksPlayed + onTable;
}

void CSantase::DropEarlyMoves() {
    // A player moves only on its own turn: whatever the other seat sent before it is out of turn,
    // and a watcher, which has it ahead of this move, refuses it as well.
    if (!m_Online || m_Watching || !HasMessage()) return;
    ReportToServer("Santase - move refused: out of turn (" + GetQueuedText() + ")");
    ClearMessages();
}

void CSantase::PlayStep() {
    // A card position counts in the sorted hand: nothing is played while a draw or an exchange
    // has yet to sort it.
    if (m_Moving || m_DrawState != 0 || m_ExchangeState != 0) return;
    const bool play = m_Phase == 2 || m_Phase == 3;
    const bool seat2Turn = m_SeatOnTurn == 2 && play && m_TrickWinner == 0 && m_HandSize > 0 && m_TableCard[2] == 0;
    const bool seat1Turn = m_SeatOnTurn == 1 && play && m_TrickWinner == 0 && m_HandSize > 0 && m_TableCard[1] == 0;
    const auto computer = [this](bool sendExchange) {
        if (MayExchange(2)) {
            DropEarlyMoves();
            if (sendExchange) SendGame(MoveText('a', "", CardsPlayed()));
            StartExchange(2);
            return;
        }
        ComputerPlayCard(2);
        InvalidateHand(2);
    };
    const auto seat1Online = [this] {
        if (m_TurnCountdown <= 0) {
            ++m_TimeoutCount;
            if (m_TimeoutCount < m_TimeoutLimit) PlayFirstValidCard();
            else if (m_pView) m_pView->LeaveTableOnTimeout();
        } else if (m_AutoRelease) {
            PlayForcedCard();
        }
    };

    if (m_LocalGame) {
        if (m_DealOver || EndOfDealTest()) return;
        if (seat2Turn) computer(false);
        else if (seat1Turn && m_AutoRelease) PlayForcedCard();
        return;
    }
    if (!m_Online || m_DealOver) return;
    if (m_TableCreator) {
        if (EndOfDealTest()) return;
        if (seat2Turn) {
            if (!m_SeatPerson[2]) computer(m_WatchersPresent);
            else TakeRemoteMove(2, "Santase Server - Karta=0 ca=");
        } else if (seat1Turn) {
            seat1Online();
        }
        return;
    }
    if (EndOfDealTest()) {
        if (m_Online && !m_Watching && m_pView && !m_pView->CurrentGameId().empty()) {
            if (HasMessage()) ClearMessages();
            SendGame("R");
        }
        return;
    }
    if (DealEnds()) return; // its end waits for the own move's place in the server's order
    if (m_Watching && seat1Turn) TakeRemoteMove(1, "Santase - Karta=0 ca=");
    else if (seat2Turn) TakeRemoteMove(2, "Santase - Karta=0 ca=");
    else if (!m_Watching && seat1Turn && !TakeOwnTimeOut()) seat1Online();
}

void CSantase::ClickTrumpCard() {
    if (OwnTimeOutCameFirst()) return;
    const bool sent = m_Online && (!m_TableCreator || m_SeatPerson[2] || m_WatchersPresent);
    const int turn = CardsPlayed();
    if (MayClose(1)) {
        DropEarlyMoves();
        if (sent) OwnMoveSent(turn);
        CloseTalon(1);
        if (sent) SendGame(MoveText('d', "", turn));
    }
    if (MayExchange(1)) {
        DropEarlyMoves();
        if (sent) OwnMoveSent(turn);
        const std::size_t length = m_ActionText.size();
        m_ActionText.clear();
        InvalidateActionLabel(length);
        StartExchange(1);
        if (sent) SendGame(MoveText('a', "", turn));
    }
}

void CSantase::OnLButtonDown(CPoint p) {
    if (m_Online) {
        for (int s = 1; s <= m_PlayerCount && s <= 2; ++s) {
            if (m_ChatText[U(s)].empty()) continue;
            m_ChatText[U(s)].clear();
            const CPoint t = m_NamePos[U(s)];
            InvalidateTable(CRect(t.x - 50, t.y - 80, t.x + 600, t.y + 20), true);
        }
        for (int s = m_Watching ? 1 : 2; s <= 2; ++s) {
            if (!m_ShowInfo[U(s)]) continue;
            m_ShowInfo[U(s)] = false;
            platform::OpenWebPage(onlinetext::UserPage(Tr("domain"), m_Name[U(s)], GetLanguage()));
        }
    }
    if (m_Watching) return;
    const bool play = m_Phase == 2 || m_Phase == 3;
    const bool free = m_TrickWinner == 0 && m_TableCard[1] == 0 && m_SeatOnTurn == 1;
    if (m_Online && (m_SeatPerson[2] || m_SeatTakeover[2] || !m_TableCreator) && play && free && !m_Moving &&
        !m_DealOver && m_ExtraTimeRect.PtInRect(p) && m_ExtraTimeUsed == 0) {
        m_ExtraTimeUsed = 1;
        m_TurnCountdown = 180;
        InvalidateTable(CRect(676, 475, 780, 505), false);
        SendGame("*|A|" + m_Name[1]);
    }
    if (m_DealOver || !free || m_DlgRezultat.m_nDealPoints1 > 65 || m_DlgRezultat.m_nDealPoints2 > 65) return;
    // While a card flies (a draw or an exchange) the hands are not settled: closing now would leave
    // the second draw undone, an exchange would take over the moving card.
    if (m_Moving || m_DrawState != 0 || m_ExchangeState != 0) return;
    const auto strictlyInside = [this, p](CPoint c) {
        return p.x > c.x && p.x < c.x + m_CardWidth && p.y > c.y && p.y < c.y + m_CardHeight;
    };
    if (m_Phase == 2 && strictlyInside(santase::kTrumpHome)) ClickTrumpCard();
    for (int slot = 1; slot <= 6; ++slot) {
        if (!strictlyInside(m_HomePos[U(slot)]) || m_Hand[U(slot)] == 0 || !IsValidCard(slot)) continue;
        PlayCard(slot);
        if (m_Online && !m_Watching) {
            m_TimeoutCount = 0;
            if (m_DlgRezultat.m_nGamePoints1 == 0 && m_DlgRezultat.m_nGamePoints2 == 0 && !m_StartReported) {
                SendGame("L");
                m_StartReported = true;
            }
        }
        return;
    }
}

void CSantase::OnRButtonDown(CPoint p) {
    if (!m_Watching || m_Name[2] != "Computer2" || !m_pView) return;
    std::unique_ptr<CDC> dc = m_pView->GetTableDC();
    if (!dc) return;
    const CPoint at = m_NamePos[2];
    const CSize extent = dc->GetTextExtent(m_Name[2]);
    if (CRect(at.x, at.y, at.x + extent.cx, at.y + 20).PtInRect(p)) {
        dc.reset();
        m_pView->LeaveTable();
    }
}

CPoint CSantase::HandSlotTopLeft(int slot) const {
    if (slot < 1 || slot > 9) return CPoint(-100, -100);
    return slot <= 6 ? m_HomePos[U(slot)] : CPoint(-100, -100);
}

CRect CSantase::SlotRect(int slot) const {
    if (slot < 1 || slot > 6) return CRect();
    const CPoint c = m_HomePos[U(slot)];
    return CRect(c.x, c.y, c.x + m_CardWidth, c.y + m_CardHeight);
}

CGameHost::HoverCursor CSantase::HoverAt(CPoint p) {
    using HC = CGameHost::HoverCursor;
    const CPoint t = m_ItemPos[24];
    if (m_Phase == 2 && p.x > t.x && p.x < t.x + m_CardWidth && p.y > t.y && p.y < t.y + m_CardHeight) return HC::Hand;
    for (int slot = 1; slot <= 6; ++slot)
        if (m_Hand[U(slot)] != 0 && SlotRect(slot).PtInRect(p) && IsValidCard(slot)) return HC::Hand;
    return HC::None;
}
