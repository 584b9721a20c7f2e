// Sergeant Major trick play and mouse input: the follow-suit rule, putting a card into the trick,
// the timer-3 step, received cards, the automatic and time-out plays, the dealer's talon exchange
// by mouse, the pause button and the START button.
#include <string>

#include "games/blato/Blato.h"
#include "games/table/Flight.h"
#include "platform/Log.h"
#include "online/OnlineText.h"
#include "platform/Shell.h"

namespace {
using table::U;
bool Inside(const CRect& r, CPoint p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }
} // namespace

int CBlato::SuitOf(int code) {
    if (code > 100 && code < 500) return code / 100;
    if (code > 1000 && code < 1100) return 10;
    return 0;
}

bool CBlato::FollowsSuit(int seat, int slot) const {
    if (seat < 1 || seat > 3) return false;
    const int first = (seat - 1) * 16 + 1;
    if (slot < first || slot > first + 15 || m_Hand[U(slot)] <= 0) return false;
    if (m_LedCard == 0) return true;
    const int led = SuitOf(m_LedCard);
    if (SuitOf(m_Hand[U(slot)]) == led) return true;
    for (int i = first; i <= first + 15; ++i)
        if (m_Hand[U(i)] > 0 && SuitOf(m_Hand[U(i)]) == led) return false;
    return true;
}

int CBlato::FirstLegalSlot(int seat) const {
    if (seat < 1 || seat > 3) return 0;
    for (int slot = (seat - 1) * 16 + 1; slot <= seat * 16; ++slot)
        if (FollowsSuit(seat, slot)) return slot;
    return 0;
}

bool CBlato::IsValidCard(int slot) const {
    if (m_Phase < 5 || m_Moving || m_SeatOnTurn != 1) return false;
    if (m_TrickLeader == 1) return true;
    const int led = SuitOf(m_LedCard);
    if (slot < 1 || slot > 16) return false;
    if (SuitOf(m_Hand[U(slot)]) == led) return true;
    for (int i = 1; i <= 16 - m_TricksPlayed; ++i)
        if (SuitOf(m_Hand[U(i)]) == led) return false;
    return true;
}

CGameHost::HoverCursor CBlato::HoverAt(CPoint p) {
    using HC = CGameHost::HoverCursor;
    if (m_Online && !m_PauseUsed && m_Phase == 5 && Inside(m_PauseButtonRect, p)) return HC::Hand;
    if (m_Phase != 5 || m_Moving || m_SeatOnTurn != 1) return HC::None;
    const int last = 16 - m_TricksPlayed;
    for (int i = last; i >= 1; --i) {
        const CPoint h = m_HomePos[U(i)];
        const CRect r = i == last ? CRect(h.x, h.y, h.x + m_CardWidth, h.y + m_CardHeight) : m_HandRect[U(i)];
        if (Inside(r, p)) return m_Hand[U(i)] > 0 && IsValidCard(i) ? HC::Hand : HC::None;
    }
    return HC::None;
}

void CBlato::PutIntoTrick(int slot) {
    const int seat = (slot - 1) / 16 + 1;
    const int c = m_Hand[U(slot)];
    const int distance = (seat - m_TrickLeader + 3) % 3;
    if (distance == 0) m_LedCard = c;
    else if (distance == 1) m_SecondCard = c;
    else m_ThirdCard = c;
    m_TableCard[U(seat)] = c;
    const int t = 52 + seat;
    m_ItemPos[U(t)] = m_ItemPos[U(slot)];
    m_SlotPicture[U(t)] = m_SlotPicture[U(slot)];
    StartMove(m_ItemPos[U(slot)], m_HomePos[U(t)], t);
    Log("seat " + IntToStr(seat) + " plays " + IntToStr(c));
}

void CBlato::PlayCard(int slot) {
    if (slot < 1 || slot > 48) return;
    const int seat = (slot - 1) / 16 + 1;
    if (m_Hand[U(slot)] == 0) {
        ReportToServer("PuskaneNaKarta k[card]==0");
        int found = 0;
        for (int i = (seat - 1) * 16 + 1; i <= seat * 16 && found == 0; ++i)
            if (m_Hand[U(i)] > 0 && CheckReceivedCard(i, seat)) found = i;
        if (found == 0) return;
        slot = found;
    }
    PutIntoTrick(slot);
    if (m_Local && seat == 1) SetTimer(CGameHost::kPlayTimer);
    RemoveCardFromHand(slot);
    if (!(m_TableCard[1] > 0 && m_TableCard[2] > 0 && m_TableCard[3] > 0)) m_SeatOnTurn = blato::NextSeat(m_SeatOnTurn);
    RepaintSeat(seat);
}

void CBlato::RepaintSeat(int seat) {
    for (int i = (seat - 1) * 16 + 1; i <= (seat - 1) * 16 + 16 - m_TricksPlayed; ++i) {
        const CPoint p = m_ItemPos[U(i)];
        Invalidate(CRect(p.x, p.y, p.x + m_CardWidth, p.y + m_CardHeight), false);
    }
}

void CBlato::PlayOwnCard(int slot) {
    if (m_Watching) return;
    m_TurnCountdown = m_TurnLimit;
    if (m_SeatOnTurn != 1) return;
    DropEarlyMoves();
    if (m_TableCreator) {
        if (!m_SeatPerson[2]) SetTimer(CGameHost::kPlayTimer);
        SendGame("$|k|" + IntToStr(m_Hand[U(slot)]));
    } else {
        KeepTableBeforeOwnCard(m_Hand[U(slot)]);
        SendGame("$|l|" + IntToStr(m_Hand[U(slot)]));
    }
    PlayCard(slot);
}

void CBlato::CopyTable(OwnCardOnItsWay& k, bool back) {
    // One list of what the own card changes, read into the copy or written back from it.
    const table::Keep keep{back};
    keep(k.hand, m_Hand);
    keep(k.picture, m_SlotPicture);
    keep(k.itemPos, m_ItemPos);
    keep(k.table, m_TableCard);
    keep(k.led, m_LedCard);
    keep(k.second, m_SecondCard);
    keep(k.third, m_ThirdCard);
    keep(k.onTurn, m_SeatOnTurn);
}

void CBlato::KeepTableBeforeOwnCard(int card) {
    OwnCardOnItsWay& k = m_OwnCard.emplace();
    k.turn = CardsPlayed();
    k.card = card;
    CopyTable(k, false);
}

void CBlato::OwnCardCameBack(int card) {
    if (m_OwnCard && m_OwnCard->card == card) {
        m_OwnCard.reset();
        return;
    }
    if (m_CrossedOwnCard != 0 && m_CrossedOwnCard == card) {
        m_CrossedOwnCard = 0;
        ReportToServer("Blato own card refused: the host's time-out card came first (" + IntToStr(card) + ")");
        return;
    }
    ReportToServer("Blato own card came back that this client did not play: " + IntToStr(card));
}

bool CBlato::TakeBackCrossedOwnCard(int turn) {
    if (!m_OwnCard || m_OwnCard->turn != turn) return false;
    OwnCardOnItsWay k = *m_OwnCard;
    m_OwnCard.reset();
    m_CrossedOwnCard = k.card;
    Log("seat 1 takes back " + IntToStr(k.card));
    m_Moving = false;
    CopyTable(k, true);
    InvalidateAll(true);
    return true;
}

void CBlato::ComputerPlayCard(int seat) {
    m_TurnCountdown = m_TurnLimit;
    int slot = m_Contract < 5 ? ComputerCardTrumps(seat, m_Contract) : ComputerCardNoTrumps(seat);
    const int first = (seat - 1) * 16 + 1;
    // A choice outside the seat's cards never reaches the table.
    if (slot < first || slot > first + 15 || m_Hand[U(slot)] <= 0) slot = FirstLegalSlot(seat);
    if (slot == 0) return;
    if (m_Online && m_TableCreator) {
        DropEarlyMoves();
        SendGame("$|k|" + IntToStr(m_Hand[U(slot)]));
    }
    PutIntoTrick(slot);
    RemoveCardFromHand(slot);
    if (!(m_TableCard[1] > 0 && m_TableCard[2] > 0 && m_TableCard[3] > 0)) m_SeatOnTurn = blato::NextSeat(m_SeatOnTurn);
}

void CBlato::PlayReceivedCard(int card, int seat) {
    if (seat < 1 || seat > 3) return;
    int slot = 0;
    for (int i = (seat - 1) * 16 + 1; i <= seat * 16 && slot == 0; ++i)
        if (m_Hand[U(i)] == card) slot = i;
    if (slot == 0) {
        ReportToServer("Dont find Card : " + IntToStr(card) + " player : " + IntToStr(seat));
        return;
    }
    if (!CheckReceivedCard(slot, seat))
        ReportToServer("NotAviablePuskaneNaKarta - player: " + IntToStr(seat) + " k[i]=" + IntToStr(m_Hand[U(slot)]));
    PlayCard(slot);
    m_TurnCountdown = m_TurnLimit;
}

bool CBlato::CheckReceivedCard(int slot, int seat) {
    if (seat < 1 || seat > 3 || slot < 1 || slot > 52) return false;
    if (m_LedCard == 0) {
        if (m_Hand[U(slot)] == 0) {
            ReportToServer("k[card]==0 - 1");
            return false;
        }
        return true;
    }
    if (m_Hand[U(slot)] == 0) {
        ReportToServer("k[card]==0 - 2");
        return false;
    }
    const int led = m_LedCard / 100;
    int last = 0;
    for (int i = (seat - 1) * 16 + 1; i <= seat * 16; ++i)
        if (m_Hand[U(i)] > 0 && m_Hand[U(i)] / 100 == led) last = m_Hand[U(i)];
    if (last == 0 || m_Hand[U(slot)] / 100 == led) return true;
    ReportToServer("!PP/100, PP : " + IntToStr(m_LedCard) + " k[card] : " + IntToStr(m_Hand[U(slot)]) +
                   ", hc: " + IntToStr(last) + " ,card : " + IntToStr(slot) + ",pl:" + IntToStr(seat));
    return false;
}

void CBlato::RemoveCardFromHand(int slot) {
    if (slot < 1 || slot > 48) return;
    const int first = (slot - 1) / 16 * 16 + 1, last = first + 15;
    for (int i = slot; i < last; ++i)
        if (m_Hand[U(i + 1)] != 0) {
            m_Hand[U(i)] = m_Hand[U(i + 1)];
            m_SlotPicture[U(i)] = m_SlotPicture[U(i + 1)];
        }
    for (int i = last; i >= first; --i)
        if (m_Hand[U(i)] != 0) {
            m_Hand[U(i)] = 0;
            break;
        }
}

void CBlato::AutoReleaseCard() {
    int found = 0, legal = 0;
    for (int slot = 1; slot <= 16 - m_TricksPlayed && legal < 2; ++slot)
        if (IsValidCard(slot)) {
            ++legal;
            found = slot;
        }
    if (legal != 1 || m_Hand[U(found)] <= 0) return;
    if (m_Local) PlayCard(found);
    else PlayOwnCard(found);
}

void CBlato::PlayFirstValidCard() {
    for (int slot = 1; slot <= 16; ++slot)
        if (m_Hand[U(slot)] > 0 && IsValidCard(slot)) {
            PlayOwnCard(slot);
            return;
        }
}

void CBlato::PlayStep() {
    if (m_Moving) return;
    const bool open = !(m_TableCard[1] > 0 && m_TableCard[2] > 0 && m_TableCard[3] > 0);
    const bool play = m_Phase > 4 && m_TrickWinner < 1 && m_TricksPlayed < 16;
    const int seat = m_SeatOnTurn;
    if (m_Local) {
        if (play && open && (seat == 2 || seat == 3)) {
            ComputerPlayCard(seat);
            RepaintSeat(seat);
        } else if (play && seat == 1 && m_TableCard[1] == 0 && m_AutoRelease) {
            AutoReleaseCard();
        }
        return;
    }
    if (!m_Online) return;
    if (m_TableCreator) {
        if (play && open && (seat == 2 || seat == 3)) {
            if (m_SeatPerson[U(seat)]) {
                if (m_TableCard[U(seat)] == 0 && HasMessage()) PlayQueuedEntry(seat);
            } else {
                ComputerPlayCard(seat);
                RepaintSeat(seat);
            }
        }
        SeatOneTurnOnline();
        return;
    }
    if (m_Watching && play && open && seat == 1 && HasMessage()) {
        PlayQueuedEntry(1);
    } else if (play && open && (seat == 2 || seat == 3) && HasMessage()) {
        PlayQueuedEntry(seat);
    }
    if (!m_Watching) SeatOneTurnOnline();
}

void CBlato::PlayQueuedCard() {
    if (!m_Online || m_Moving || !HasMessage()) return;
    const bool open = !(m_TableCard[1] > 0 && m_TableCard[2] > 0 && m_TableCard[3] > 0);
    if (m_Phase <= 4 || m_TrickWinner >= 1 || m_TricksPlayed >= 16 || !open) return;
    const int seat = m_SeatOnTurn;
    const bool queued = m_TableCreator ? (seat == 2 || seat == 3) && m_SeatPerson[U(seat)] && m_TableCard[U(seat)] == 0
                                       : seat == 2 || seat == 3 || (m_Watching && seat == 1);
    if (queued) PlayQueuedEntry(seat);
}

void CBlato::PlayQueuedEntry(int seat) {
    // The sender's seat, then the card; or the seat, "t" and the host's time-out card for it.
    const std::string entry = PopMessage();
    if (table::IsTimeOutCardEntry(entry)) {
        int slot = 0;
        if (const std::string why = RefusedTimeOut(seat, entry, slot); !why.empty()) {
            ReportToServer("Blato time-out card refused: " + why);
            return;
        }
        platform::Log("blato", "the host's time-out card for seat " + IntToStr(seat) + " taken");
        PlayCard(slot);
        m_TurnCountdown = m_TurnLimit;
        return;
    }
    if (const std::string why = SenderRefused(entry.substr(0, 1), seat); !why.empty()) {
        ReportToServer("Blato card refused: " + why);
        return;
    }
    // The seat's person played by himself: the host's count of his time-outs starts again.
    if (m_TableCreator) m_SeatClock.PersonActed(seat);
    PlayReceivedCard(WholeNumber(entry.substr(1), 0, 9999).value_or(0), seat);
}

std::string CBlato::RefusedTimeOut(int seat, const std::string& entry, int& slot) const {
    const std::optional<table::TimeOutCard> t = table::ReadTimeOutCard(entry, 47, 0, 9999);
    if (!t) return "malformed";
    if (t->seat != seat) return "seat " + IntToStr(t->seat) + " is not on turn";
    // Only a person's seat has a time-out of the host's, and never the host's own: the host knows
    // its persons; the others hear of one from the host's word itself (the server passes it from
    // the host alone), this client's own seat being seat 1.
    const bool person = m_TableCreator ? seat != 1 && m_SeatPerson[U(seat)] : m_Watching ? seat != 1 : true;
    if (!person) return "seat " + IntToStr(seat) + " is no person's";
    if (t->turn != CardsPlayed()) return "its turn is over";
    slot = 0;
    for (int i = (seat - 1) * 16 + 1; i <= seat * 16 && slot == 0; ++i)
        if (m_Hand[U(i)] == t->card) slot = i;
    if (slot == 0) return "card " + IntToStr(t->card) + " is not in the hand";
    if (!FollowsSuit(seat, slot)) return "card " + IntToStr(t->card) + " does not follow suit";
    return {};
}

bool CBlato::TakeOwnTimeOut() {
    // On the own turn every other seat's card is out of turn, but the host's time-out card for this
    // seat: the server put it before any card of this client's own that might still come.
    while (HasMessage()) {
        const std::string entry = PopMessage();
        if (!table::IsTimeOutCardEntry(entry) || entry[0] != '1') {
            ReportToServer("Blato card refused: out of turn (" + entry + ")");
            continue;
        }
        int slot = 0;
        if (const std::string why = RefusedTimeOut(1, entry, slot); !why.empty()) {
            ReportToServer("Blato time-out card refused: " + why);
            continue;
        }
        platform::Log("blato", "the host's time-out card for the own seat taken");
        PlayCard(slot);
        m_TurnCountdown = m_TurnLimit;
        return true;
    }
    return false;
}

int CBlato::CardsPlayed() const {
    int onTable = 0;
    if (m_TrickWinner == 0)
        for (int s = 1; s <= 3; ++s) onTable += m_TableCard[U(s)] > 0 ? 1 : 0;
    return 3 * m_TricksPlayed + onTable;
}

void CBlato::SeatOneTurnOnline() {
    if (m_Phase != 5 || m_TrickWinner >= 1 || m_TricksPlayed >= 16 || m_TableCard[1] != 0 || m_Moving ||
        m_SeatOnTurn != 1)
        return;
    if (!m_TableCreator && TakeOwnTimeOut()) return;
    if (m_TurnCountdown <= 0) {
        ++m_TimeoutCount;
        if (m_TimeoutCount < m_TimeoutLimit) PlayFirstValidCard();
        else if (m_pView) m_pView->LeaveTableOnTimeout();
        return;
    }
    if (m_AutoRelease) AutoReleaseCard();
}

void CBlato::OnLButtonDown(CPoint p) {
    if (m_Online) {
        for (int s = 1; s <= 3; ++s)
            if (!m_ChatText[U(s)].empty()) {
                m_ChatText[U(s)].clear();
                const CPoint b = m_BidLabelPos[U(s)];
                Invalidate(CRect(b.x - 10, b.y - 80, b.x + 600, b.y + 20), true);
            }
        for (int s = m_Watching ? 1 : 2; s <= 3; ++s)
            if (m_ShowInfo[U(s)]) {
                m_ShowInfo[U(s)] = false;
                platform::OpenWebPage(onlinetext::UserPage(Tr("domain"), m_Name[U(s)], GetLanguage()));
            }
    }
    if (m_Moving || m_Watching) return;
    if (m_Online && (m_SeatPerson[2] || m_SeatPerson[3] || m_SeatTakeover[2] || m_SeatTakeover[3] || !m_TableCreator) &&
        m_Phase == 5 && m_TrickWinner < 1 && m_TableCard[1] == 0 && m_SeatOnTurn == 1 && Inside(m_PauseButtonRect, p) &&
        !m_PauseUsed) {
        m_PauseUsed = true;
        m_TurnCountdown = 180;
        Invalidate(CRect(676, 475, 732, 505), false);
        SendGame("*|A|" + m_Name[1]);
    }
    if (m_Phase == 4 && m_Dealer == 1) {
        m_ButtonHeld = true;
        const CRect button(m_ButtonPos.x, m_ButtonPos.y, m_ButtonPos.x + 40, m_ButtonPos.y + 15);
        const int state = Inside(button, p) ? 2 : 0;
        if (state != m_ButtonState) {
            m_ButtonState = state;
            Invalidate(button, true);
        }
        const auto repaint = [this](int slot) {
            const CPoint h = m_HomePos[U(slot)];
            Invalidate(CRect(h.x, h.y - 3, h.x + m_CardWidth, h.y + m_CardHeight), false);
        };
        if (m_ExchangeButtonActive) {
            for (int k = 1; k <= 4; ++k)
                if (Inside(m_TalonRect[U(k)], p)) {
                    const int before = m_SelectedTalonSlot;
                    m_SelectedTalonSlot = before == 48 + k ? 0 : 48 + k;
                    if (m_SelectedTalonSlot) repaint(m_SelectedTalonSlot);
                    if (before) repaint(before);
                    return;
                }
        }
        if (m_SelectedTalonSlot && m_ExchangeButtonActive) {
            for (int i = 1; i <= 16; ++i)
                if (Inside(m_HandRect[U(i)], p)) {
                    std::swap(m_Hand[U(m_SelectedTalonSlot)], m_Hand[U(i)]);
                    std::swap(m_SlotPicture[U(m_SelectedTalonSlot)], m_SlotPicture[U(i)]);
                    repaint(m_SelectedTalonSlot);
                    repaint(i);
                    m_SelectedTalonSlot = 0;
                    return;
                }
        }
    }
    if (m_Phase == 5 && m_TrickWinner < 1 && m_TableCard[1] == 0) {
        const int last = 16 - m_TricksPlayed;
        int chosen = 0;
        if (last >= 1) {
            const CPoint h = m_HomePos[U(last)];
            if (Inside(CRect(h.x, h.y, h.x + m_CardWidth, h.y + m_CardHeight), p) && m_Hand[U(last)] > 0) {
                if (IsValidCard(last)) chosen = last;
                else return;
            }
        }
        for (int i = 1; i < last && chosen == 0; ++i)
            if (Inside(m_HandRect[U(i)], p) && m_Hand[U(i)] > 0 && IsValidCard(i)) chosen = i;
        if (chosen == 0) return;
        if (m_Local) PlayCard(chosen);
        else PlayOwnCard(chosen);
        if (m_Online && !m_Watching) {
            m_TimeoutCount = 0;
            if (m_DealNumber == 1 && !m_StartReported) {
                SendGame("L");
                m_StartReported = true;
            }
        }
    }
}

void CBlato::EndSeatOneExchange() {
    m_Phase = 5;
    m_TurnCountdown = m_TurnLimit;
    m_ExchangeButtonActive = false;
    SortHands(2);
    DrawNow();
    SetTimer(CGameHost::kPlayTimer);
    const CRect button(m_ButtonPos.x, m_ButtonPos.y, m_ButtonPos.x + 40, m_ButtonPos.y + 15);
    Invalidate(button, true);
    if (m_Online) {
        m_Exchange.fill({0, 0});
        for (int k = 1; k <= 4; ++k) {
            const int laid = m_Hand[U(48 + k)];
            bool dealt = false;
            for (int j = 1; j <= 4; ++j) dealt = dealt || laid == m_DealtTalon[U(j)];
            if (dealt) continue;
            for (int j = 1; j <= 4; ++j) {
                const int taken = m_DealtTalon[U(j)];
                bool inTalon = false, used = false;
                for (int t = 49; t <= 52; ++t) inTalon = inTalon || m_Hand[U(t)] == taken;
                for (const auto& pair : m_Exchange) used = used || pair.second == taken;
                if (!inTalon && !used) {
                    m_Exchange[U(k - 1)] = {laid, taken};
                    break;
                }
            }
        }
        for (const auto& [laid, taken] : m_Exchange)
            if (laid > 0 && taken > 0) SendGame("$|g|" + IntToStr(laid) + "|" + IntToStr(taken));
        SendGame("$|g|-|-");
    }
    if (m_SelectedTalonSlot) {
        const CPoint h = m_HomePos[U(m_SelectedTalonSlot)];
        m_SelectedTalonSlot = 0;
        Invalidate(CRect(h.x, h.y, h.x + m_CardWidth, h.y + m_CardHeight), false);
    }
    Log("seat 1 ends the talon exchange");
}

void CBlato::OnLButtonUp(CPoint p) {
    if (m_Watching || m_Phase != 4 || m_Dealer != 1) return;
    m_ButtonHeld = false;
    const CRect button(m_ButtonPos.x, m_ButtonPos.y, m_ButtonPos.x + 40, m_ButtonPos.y + 15);
    const int state = Inside(button, p) ? 1 : 0;
    if (state != m_ButtonState) {
        m_ButtonState = state;
        Invalidate(button, true);
    }
    if (m_ButtonState == 1) EndSeatOneExchange();
}

void CBlato::OnMouseMove(CPoint p) {
    if (m_Watching || m_Phase != 4 || m_Dealer != 1) return;
    const CRect button(m_ButtonPos.x, m_ButtonPos.y, m_ButtonPos.x + 40, m_ButtonPos.y + 15);
    const int state = Inside(button, p) ? (m_ButtonHeld ? 2 : 1) : 0;
    if (state != m_ButtonState) {
        m_ButtonState = state;
        Invalidate(button, true);
    }
}

void CBlato::OnRButtonDown(CPoint p) {
    if (!m_Watching) return;
    for (int s = 2; s <= 3; ++s) {
        if (m_Name[U(s)] != "Computer2" && m_Name[U(s)] != "Computer3") continue;
        int width = 8 * static_cast<int>(m_Name[U(s)].size());
        if (m_pView && m_pView->IsWindow())
            if (std::unique_ptr<CDC> dc = m_pView->GetDC()) width = dc->GetTextExtent(m_Name[U(s)]).cx;
        const CPoint n = m_NamePos[U(s)];
        if (Inside(CRect(n.x, n.y, n.x + width, n.y + 20), p)) {
            if (m_pView) m_pView->LeaveTable();
            return;
        }
    }
}

CPoint CBlato::HandSlotTopLeft(int slot) const {
    if (slot < 1 || slot > 16) return CPoint();
    return m_HomePos[U(slot)];
}
