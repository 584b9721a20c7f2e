// Who a received bid, card, Belote or announcement came from, and whether it stands: the same
// decision at the host, the players and the watchers, in the order the moves reached them. A move
// waits in its queue with its sender until its turn comes; a client's own move (and the host's
// computers') judges what waited before it, so every client refuses the same moves.
#include <cstdlib>
#include <map>

#include "games/belote/Belot.h"

namespace {
using table::U;
constexpr char kCardMove = 'C', kBeloteMove = 'B', kAnnounceMove = 'A', kBidMove = 'D';
} // namespace

std::string CBelot::HeldMove::Text() const {
    // The host's time-out move goes by the lower-case kind.
    const char k = timed ? static_cast<char>(kind - 'A' + 'a') : kind;
    return std::string(1, k) + move + "/" + std::to_string(sender) + static_cast<char>('a' + persons) + "#" +
           std::to_string(serial);
}

std::optional<CBelot::HeldMove> CBelot::HeldMove::Read(const std::string& text) {
    // Only this client writes the queues: a text it cannot read is no move.
    const std::size_t slash = text.find('/'), hash = text.find('#');
    if (text.size() < 2 || slash == std::string::npos || hash == std::string::npos || hash < slash + 3)
        return {};
    HeldMove m;
    m.kind = text[0];
    if (m.kind >= 'a' && m.kind <= 'z') {
        m.timed = true;
        m.kind = static_cast<char>(m.kind - 'a' + 'A');
    }
    m.move = text.substr(1, slash - 1);
    m.sender = text[slash + 1] - '0';
    m.persons = static_cast<unsigned>(text[hash - 1] - 'a') & 31u;
    m.serial = std::strtol(text.c_str() + hash + 1, nullptr, 10);
    return m;
}

bool CBelot::IsPersonSeat(int seat) const {
    if (seat < 1 || seat > m_TableSeats) return false;
    if (m_TableCreator) return seat != 1 && m_SeatPerson[U(seat)];
    return seat == 1 || (!m_SeatAsked[U(seat)] && CGameHost::IsHumanName(m_Name[U(seat)]));
}

int CBelot::HostSeat() const {
    return m_TableCreator || m_Watching ? 1 : m_HostSeat;
}

void CBelot::HoldMove(char kind, const std::string& move, int sender, bool timed) {
    HeldMove m;
    m.kind = kind;
    m.move = move;
    m.sender = sender;
    m.timed = timed;
    // Who held which seat when it came: every client has heard the same before it, so a person
    // who leaves or sits down after the move changes nothing of it.
    for (int s = 1; s <= m_TableSeats; ++s)
        if (IsPersonSeat(s)) m.persons |= 1u << s;
    m.serial = ++m_MoveSerial;
    if (kind == kBidMove)
        QueueMessage2(m.Text());
    else
        QueueMessage(m.Text());
}

void CBelot::HoldBid(const std::string& bid, int sender) {
    HoldMove(kBidMove, bid, sender);
}
void CBelot::HoldCard(const std::string& slot, int sender) {
    HoldMove(kCardMove, slot, sender);
}
void CBelot::HoldBelote(const std::string& trick, int sender) {
    HoldMove(kBeloteMove, trick, sender);
}
void CBelot::HoldAnnouncement(const std::string& index, int seat) {
    HoldMove(kAnnounceMove, index, seat);
}

std::string CBelot::RefusedSender(const HeldMove& m, int onTurn) const {
    const bool person = onTurn >= 1 && onTurn <= m_TableSeats && ((m.persons >> onTurn) & 1u);
    if (m.timed) {
        // Only the host sends it (the server sees to that), for the person's seat on turn.
        if (m.sender != onTurn) return "time-out move for seat " + std::to_string(m.sender) + ", seat " +
                                       std::to_string(onTurn) + " is on turn";
        if (m.sender == HostSeat()) return "time-out move for the host's own seat";
        if (!person) return "time-out move for seat " + std::to_string(m.sender) + ", which no person holds";
        return {};
    }
    return table::RefusedMove(table::MoveSender{m.sender, onTurn, person, HostSeat(), 0});
}

void CBelot::RefuseHeld(const HeldMove& m, const std::string& why) {
    static const std::map<char, const char*> kWhat = {
        {kBidMove, "bid"}, {kCardMove, "card"}, {kBeloteMove, "Belote"}, {kAnnounceMove, "announcement"}};
    const auto it = kWhat.find(m.kind);
    const std::string what = std::string(m.timed ? "time-out " : "") + (it != kWhat.end() ? it->second : "move");
    ReportToServer(ReportTag() + what + " " + Quoted(m.move) +
                   " of seat " + std::to_string(m.sender) + " refused: " + why);
}

void CBelot::RefuseCardsBefore(long serial, int onTurn) {
    // What came for the play while the auction ran is out of turn.
    while (HasMessage()) {
        const std::optional<HeldMove> m = HeldMove::Read(GetQueuedField(0, 0, 1 << 20));
        if (m && m->serial > serial) return;
        PopMessage();
        if (m) RefuseHeld(*m, "sent during the bidding (seat " + std::to_string(onTurn) + " was to bid)");
    }
}

int CBelot::TakeQueuedBid(int seat) {
    // A bid from another client changes nothing, so the next one is judged at once.
    while (HasMessage2()) {
        const std::optional<HeldMove> m = HeldMove::Read(PopMessage2());
        if (!m) continue;
        RefuseCardsBefore(m->serial, seat);
        if (const std::string why = RefusedSender(*m, seat); !why.empty()) {
            RefuseHeld(*m, why);
            continue;
        }
        const int bid = CheckReceivedBid(seat, m->move);
        if (bid >= 0 && !m->timed) PersonMoved(seat);
        return bid;
    }
    return -1;
}

void CBelot::PersonMoved(int seat) {
    // Only a move that stands counts: a refused one keeps the clock running.
    if (m_TableCreator && !m_Watching && IsPersonSeat(seat)) m_SeatClock.PersonActed(seat);
}

void CBelot::JudgeDeclaration(const HeldMove& m, int seat) {
    const int trick = m_Trick >= 0 && m_Trick < 8 ? m_Trick : 0;
    if (m.kind == kBeloteMove) {
        const auto t = WholeNumber(m.move, 0, 7);
        std::string why = RefusedSender(m, seat);
        if (why.empty() && (!t || *t != trick))
            why = "not the trick being played (" + std::to_string(trick) + ")";
        if (!why.empty()) return RefuseHeld(m, why);
        // The Belote goes with this seat's next card only.
        m_TrickBelote[U(trick)] |= 1u << seat;
        return;
    }
    // The server lets an announcement name only its sender's own seat (or the host's computers').
    const auto j = WholeNumber(m.move, 0, 1);
    std::string why;
    if (m.sender != seat)
        why = "seat " + std::to_string(seat) + " is on turn";
    else if (m_Trick != 0)
        why = "not the first trick";
    else if (!j)
        why = "no such announcement";
    if (!why.empty()) return RefuseHeld(m, why);
    m_AnnounceShown[U(seat)][U(*j)] = true;
}

std::optional<std::string> CBelot::TakeQueuedCard(int seat) {
    while (HasMessage()) {
        const std::optional<HeldMove> m = HeldMove::Read(PopMessage());
        if (!m) continue;
        if (m->kind != kCardMove) {
            JudgeDeclaration(*m, seat);
            continue;
        }
        // A card from another client changes nothing, so the next one is judged at once.
        std::string why = RefusedSender(*m, seat);
        // A card holds for the trick it was made in: one put after the host's time-out card for
        // its seat finds that trick over. (The host's time-out card always names it.)
        const int trick = m_Trick >= 0 && m_Trick < 8 ? m_Trick : 0;
        const bool named = m->timed || m->move.size() == 2;
        if (why.empty() && named && (m->move.size() != 2 || m->move[1] - '0' != trick))
            why = "not the trick being played (" + std::to_string(trick) + ")";
        if (!why.empty()) {
            RefuseHeld(*m, why);
            continue;
        }
        m_TakenTimed = m->timed;
        return m->move.substr(0, 1);
    }
    return std::nullopt;
}

void CBelot::JudgeBeforeOwnMove(bool bid, int seat) {
    const std::string here = "seat " + std::to_string(seat) + (bid ? " bids here" : " plays here");
    if (bid) {
        while (HasMessage2())
            if (const std::optional<HeldMove> m = HeldMove::Read(PopMessage2())) RefuseHeld(*m, here);
        RefuseCardsBefore(m_MoveSerial, seat);
        return;
    }
    while (HasMessage()) {
        const std::optional<HeldMove> m = HeldMove::Read(PopMessage());
        if (!m) continue;
        if (m->kind == kCardMove)
            RefuseHeld(*m, here);
        else
            JudgeDeclaration(*m, seat);
    }
}

void CBelot::OnTimedMove(bool bid) {
    const std::string s = ReadGameField();
    const std::string f = ReadGameField();
    const std::string t = bid ? std::string("0") : ReadGameField();
    const auto seat = WholeNumber(s, 1, m_TableSeats);
    const auto move = WholeNumber(f, bid ? 0 : 1, bid ? 0 : 8);
    const auto trick = WholeNumber(t, 0, 7);
    if (!seat || !move || !trick) {
        ReportToServer(ReportTag() + "time-out " + (bid ? "bid" : "card") + " out of range: " + Quoted(s) +
                       " " + Quoted(f) + (bid ? "" : " " + Quoted(t)));
        return;
    }
    const bool own = *seat == 1 && !m_TableCreator && !m_Watching;
    // For this client's own seat before its own card on its way: the table goes back to take it.
    if (!bid && own) ReturnBeforeOwnCard(*trick);
    // Judged in turn as every other move, for the seat it names.
    const std::string held = std::to_string(*move) + (bid ? "" : std::to_string(*trick));
    HoldMove(bid ? kBidMove : kCardMove, held, *seat, true);
    if (bid) {
        // The host's pass came before this seat's own bid: its box goes, the pass is taken in turn.
        if (own && m_Phase == 2 && m_Bidder == 0 && m_DlgBidding.IsModalRunning()) {
            m_Bidder = 1;
            m_DlgBidding.Close();
        }
        BiddingStep();
        return;
    }
    // Likewise the host's card before the own one: a Belote or announcement question goes.
    if (own && m_Phase == 5 && m_Trick == *trick && m_SeatOnTurn == 1 && m_TableCard[1] == 0 &&
        m_DlgAnnounce.m_bOpen)
        m_DlgAnnounce.Close();
    PlayStep();
}

void CBelot::ClearHeldMoves() {
    ClearMessages();
    ClearMessages2();
}
