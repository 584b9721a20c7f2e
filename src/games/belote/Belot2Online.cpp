// The two-player table's game messages as they arrive, the dealt cards and the score history the
// host sends, and the joining state of a new watcher. Everything read here comes from the network:
// each field is taken whole, checked, and a value that does not fit is reported and dropped. The
// seat changes are the core's, shared with the three- and four-player tables.
#include <set>

#include "games/belote/Belot2Players.h"

namespace {

using table::U;

// A card of the 24-card pack in deal or contract code: every index counts from the nine (3..8).
bool IsTwoPlayerCard(int c) {
    if (c >= 103 && c <= 108) return true;
    return c >= 11 && c <= 48 && c % 10 >= 3 && c % 10 <= 8;
}

using belot::kClockArea;

} // namespace

void CBelot2Players::OnTableLetter(char l) {
    const auto field = [this] { return ReadGameField(); };
    // The seat codes of "k" and "o": 2..4 a seat's first state, 5..7 its second; only seat 2 is
    // at this table, the others change nothing.
    const auto seatCode = [&](const char* what, auto apply) {
        const std::string f = field();
        const auto code = WholeNumber(f, 2, 7);
        if (!code) {
            ReportToServer(std::string("B2 ") + what + " out of range: " + Quoted(f));
            return;
        }
        if (*code == 2 || *code == 5) apply(*code == 2);
    };
    switch (l) {
    case 'c': OnDealtCard(24, 3); break;
    case 'h': m_SeatReady[2] = true; break;
    case 'i': case 'j': break;
    case 'k': seatCode("seat code", [&](bool computer) { m_SeatPerson[2] = !computer; }); break;
    case 'o':
        seatCode("ready code", [&](bool first) { m_SeatReady[2] = !first || m_Phase == 6; });
        break;
    case 'u': {
        const std::string f = field();
        const auto watcher = WholeNumber(f, 0, 999);
        if (!watcher) {
            ReportToServer("B2 watcher number out of range: " + Quoted(f));
        } else {
            // A watcher has come: from now on the deals go to the watchers too.
            m_Watchers = true;
            if (!m_Watching) SendJoinState(*watcher);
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

void CBelot2Players::SendHands() {
    const auto send = [this](const char* prefix, std::initializer_list<int> firstSlots) {
        for (const int first : firstSlots)
            for (int slot = first; slot < first + 8; ++slot) SendGame(prefix + IntToStr(m_Hand[U(slot)]));
    };
    if (m_SeatPerson[2]) {
        // The host's next deal waits until seat 2 reports ready again.
        m_SeatReady[2] = false;
        send("$|c|", {9, 1, 17});
    }
    if (m_Watchers) send("$|j|", {1, 9, 17});
}

void CBelot2Players::SendScoreHistory(int seat) {
    const auto& rows = m_DlgResult.m_nScores;
    constexpr int kEmpty = CDlgORezultat::kEmpty;
    int count = 0;
    while (rows[0][count] > kEmpty) ++count;
    if (seat == 1) {
        // The watchers learn the last scored deal (or that there is none yet).
        if (count == 0) SendGame("$|u|1|0|0");
        else SendGame("$|u|1|" + IntToStr(rows[0][count - 1]) + "|" + IntToStr(rows[1][count - 1]));
        return;
    }
    if (seat != 2) return;
    for (int i = 0; i < count; ++i)
        // The receiver's own score comes first.
        SendGame("$|u|2|" + IntToStr(rows[1][i]) + "|" + IntToStr(rows[0][i]));
    SendGame("$|*|b|" + IntToStr(m_CarriedPoints));
}

// ---- the joining state -----------------------------------------------------------------------------

void CBelot2Players::SendJoinState(int watcher) {
    std::string s = "$|z|" + IntToStr(watcher) + "|";
    const auto item = [&s](const std::string& text) { s += CleanName(text, 64) + "?"; };
    const auto num = [&item](int n) { item(IntToStr(n)); };
    // The seat the window title names: the redoubler, the doubler, else who bid the contract.
    int titleSeat = ContractSeat();
    if (m_DoubledBy >= 1 && m_DoubledBy <= 2) titleSeat = m_DoubledBy;
    if (m_RedoubledBy >= 1 && m_RedoubledBy <= 2) titleSeat = m_RedoubledBy;
    item(m_Name[1]);
    item(m_Name[2]);
    for (const int n : {m_Phase, m_Contract, m_Trick, m_SeatOnTurn, m_Leader, m_FirstPlayer, m_TableCard[1],
                        m_TableCard[2], m_LedCard, m_TrickCard2, m_TrickWinner, m_Bidder, m_Passes, m_MoveItem,
                        m_DoubledBy, m_RedoubledBy, titleSeat})
        num(n);
    for (const bool b : {m_DealFirstPending, m_DealRestPending, m_Moving}) item(b ? "1" : "0");
    for (int slot = 1; slot <= 24; ++slot) {
        num(m_Hand[U(slot)]);
        num(m_ItemPos[U(slot)].x);
        num(m_ItemPos[U(slot)].y);
    }
    // Every recorded deal goes: the receiver reads the state whole, however long the game.
    const auto& rows = m_DlgResult.m_nScores;
    int n = 0;
    while (rows[0][n] > CDlgORezultat::kEmpty) ++n;
    num(n);
    for (int i = 0; i < n; ++i) {
        num(rows[0][i]);
        num(rows[1][i]);
    }
    item("");
    SendGame(s);
}

bool CBelot2Players::StageTableState(table::StateItems& items, std::string&) {
    m_Staged = {};
    StateReader r(*this, items);
    m_Staged.name[1] = CleanName(r.Text());
    m_Staged.name[2] = CleanName(r.Text());
    std::set<int> seen;
    // A card of the pack, held once where `once`: on the table, in the trick or in a hand.
    const auto card = [&](const char* what, bool once) {
        int c = r.Number(0, 108, 0, what);
        if (c > 0 && !IsTwoPlayerCard(c)) {
            ReportToServer(std::string("B2 joining state: not a card of the pack: ") + what);
            c = 0;
        }
        if (c > 0 && once && !seen.insert(c).second) {
            ReportToServer("B2 joining state: a card twice");
            c = 0;
        }
        return c;
    };
    StageCards(r, {24, 34, true, 0, false, "dealer", "trick winner", "title seat"}, card);
    return true;
}
