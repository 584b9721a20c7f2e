// The three-player table's game messages as they arrive, the dealt cards and score lines the host
// sends, and the table state that brings a new watcher up to date. Everything read here comes from
// the network: each field is taken whole, checked, and a value that does not fit is reported and
// dropped. The seat changes are the core's, shared with the four-player table.
#include <set>

#include "games/belote/Belot3Players.h"

namespace {

using table::U;

// A card in the deal-time or the contract coding.
bool IsThreeSeatCard(int c) {
    // Plain suits use indexes 1..8 once the contract is known; trumps 103..108.
    return (c >= 11 && c <= 48 && c % 10 >= 1 && c % 10 <= 8) || (c >= 103 && c <= 108);
}

using belot::kClockArea;

} // namespace

void CBelot3Players::OnTableLetter(char l) {
    const auto field = [this] { return ReadGameField(); };
    switch (l) {
    case 'c': OnDealtCard(24, 3); break;
    case 'h': m_SeatReady[2] = true; break;
    case 'i': m_SeatReady[3] = true; break;
    case 'j': break;
    case 'k': {
        const std::string f = field();
        const auto code = WholeNumber(f, 2, 6);
        if (code && *code != 4) m_SeatPerson[U(*code <= 3 ? *code : *code - 3)] = *code >= 5;
        else ReportToServer("B3 seat code out of range: " + Quoted(f));
        break;
    }
    case 'o': {
        const std::string f = field();
        const auto code = WholeNumber(f, 2, 6);
        if (code && *code <= 3) m_SeatReady[U(*code)] = m_Phase == 6;
        else if (code && *code >= 5) m_SeatReady[U(*code - 3)] = true;
        else ReportToServer("B3 ready code out of range: " + Quoted(f));
        break;
    }
    case 'u': {
        const std::string f = field();
        const auto watcher = WholeNumber(f, 0, 999);
        if (!watcher) {
            ReportToServer("B3 watcher number out of range: " + Quoted(f));
        } else if (m_Watching) {
            ReportToServer("B3 table state asked of a watcher");
        } else {
            // From now on the deals and score lines go to the watchers too. The host may still be
            // seating its players: then there is no deal to show yet, only the flag to keep.
            m_Watchers = true;
            if (m_TableCreator) SendTableState(*watcher);
        }
        break;
    }
    case 'v': {
        // Only a watcher gets here (the kit reads past it elsewhere).
        table::TakeTableState(*this, *this, field());
        break;
    }
    default:
        break;
    }
}

void CBelot3Players::SendHands() {
    // Each receiver gets the 24 cards in his own slot order, his hand first.
    const auto send = [this](const char* prefix, int firstSlot) {
        for (int i = 0; i < 24; ++i) SendGame(prefix + IntToStr(m_Hand[U((firstSlot - 1 + i) % 24 + 1)]));
    };
    if (m_SeatPerson[2]) {
        // The host's next deal waits until this seat reports ready again.
        m_SeatReady[2] = false;
        send("$|c|", 9);
    }
    if (m_SeatPerson[3]) {
        m_SeatReady[3] = false;
        send("$|f|", 17);
    }
    if (m_Watchers) send("$|j|", 1);
}

void CBelot3Players::SendScores(int seat) {
    const auto& rows = m_DlgResult.m_nScores;
    constexpr int kEmpty = CDlgORezultat::kEmpty;
    int count = 0;
    while (rows[0][count] > kEmpty) ++count;
    const auto line = [&](int receiver, int i, int first) {
        std::string m = "$|u|" + IntToStr(receiver);
        for (int k = 0; k < 3; ++k) m += "|" + IntToStr(rows[(first + k) % 3][i]);
        SendGame(m);
    };
    if (seat == 1) {
        // The watchers learn the last scored deal, or that there is none yet.
        if (count == 0) SendGame("$|u|1|0|0|0");
        else line(1, count - 1, 0);
        return;
    }
    if (seat == 2 || seat == 3)
        for (int i = 0; i < count; ++i) line(seat, i, seat - 1); // the receiver's own score first
    SendGame("$|*|b|" + IntToStr(m_CarriedPoints));
}

// ---- the table state -----------------------------------------------------------------------------

void CBelot3Players::SendTableState(int n) {
    std::string s = "$|z|" + IntToStr(n) + "|";
    const auto item = [&s](const std::string& text) { s += CleanName(text) + "?"; };
    const auto num = [&s](int v) { s += IntToStr(v) + "?"; };
    for (int seat = 1; seat <= 3; ++seat) item(m_Name[U(seat)]);
    for (const int v : {m_Phase, m_Contract, m_Trick, m_SeatOnTurn, m_Leader, m_FirstPlayer}) num(v);
    for (int seat = 1; seat <= 3; ++seat) num(m_TableCard[U(seat)]);
    for (const int v : {m_LedCard, m_TrickCard2, m_TrickCard3, m_TrickWinner, m_Bidder, m_Passes, m_MoveItem,
                        m_DoubledBy, m_RedoubledBy})
        num(v);
    int declarer = 1;
    if (m_Contract >= 1 && m_Contract <= 6)
        for (int seat = 2; seat <= 3; ++seat)
            if (m_BidMade[U(seat)][U(m_Contract)]) declarer = seat;
    num(declarer);
    for (const bool b : {m_DealFirstPending, m_DealRestPending, m_Moving}) s += b ? "1?" : "0?";
    for (int slot = 1; slot <= 24; ++slot) {
        num(m_Hand[U(slot)]);
        num(m_ItemPos[U(slot)].x);
        num(m_ItemPos[U(slot)].y);
    }
    // Every recorded deal goes: the receiver reads the state whole, however long the game.
    const auto& rows = m_DlgResult.m_nScores;
    int d = 0;
    while (rows[0][d] > CDlgORezultat::kEmpty) ++d;
    num(d);
    for (int i = 0; i < d; ++i)
        for (int k = 0; k < 3; ++k) num(rows[k][i]);
    s += "?";
    SendGame(s);
}

bool CBelot3Players::StageTableState(table::StateItems& items, std::string&) {
    m_Staged = {};
    StateReader r(*this, items);
    for (int seat = 1; seat <= 3; ++seat)
        m_Staged.name[U(seat)] = CleanName(r.Text());
    // Each hand card is held once.
    std::set<int> seen;
    const auto card = [&](const char* what, bool once) {
        const int read = r.Number(0, 108, 0, what);
        int c = IsThreeSeatCard(read) ? read : 0;
        if (once && c > 0 && !seen.insert(c).second) {
            ReportToServer("B3 table state: a card held twice");
            c = 0;
        }
        return c;
    };
    StageCards(r, {24, 35, false, 0, true, "first hand", "trick taker", "declarer"}, card);
    return true;
}
