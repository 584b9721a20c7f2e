// The four-player table's game messages as they arrive, the host's answers to join requests, the
// dealt cards and the score history the host sends, and the joining state of a new watcher.
// Everything read here comes from the network: each field is taken whole, checked, and a value
// that does not fit is reported and dropped.
#include <algorithm>
#include <optional>
#include <set>
#include <vector>

#include "app/OK.h"
#include "app/YESNO.h"
#include "games/belote/Belot4Players.h"
#include "online/ChatBar.h"
#include "online/Dlg432Players.h"
#include "platform/MessageBox.h"

namespace {

bool IsDealCode(int c) { return c >= 11 && c <= 48 && c % 10 >= 1 && c % 10 <= 8; }
bool IsCardCode(int c) { return IsDealCode(c) || (c >= 101 && c <= 108); }

using table::U;

} // namespace

std::string CBelot4Players::ReadField() { return ReadGameField(); }

void CBelot4Players::OnTableLetter(char l) {
    switch (l) {
    case 'c': OnDealtCard(32, 1); break;
    case 'h': m_SeatReady[2] = true; break;
    case 'i': m_SeatReady[3] = true; break;
    case 'j': m_SeatReady[4] = true; break;
    case 'k': {
        const std::string f = ReadField();
        if (const auto code = WholeNumber(f, 2, 7)) {
            if (*code <= 4) m_SeatPerson[U(*code)] = false;
            else m_SeatPerson[U(*code - 3)] = true;
        } else {
            ReportToServer("B4 seat code out of range: " + Quoted(f));
        }
        break;
    }
    case 'o': {
        const std::string f = ReadField();
        if (const auto code = WholeNumber(f, 2, 7)) {
            if (*code <= 4) m_SeatReady[U(*code)] = m_Phase == 6;
            else m_SeatReady[U(*code - 3)] = true;
        } else {
            ReportToServer("B4 ready code out of range: " + Quoted(f));
        }
        break;
    }
    case 'u': {
        // A watcher has come: from now on the deals go to the watchers too.
        const std::string f = ReadField();
        const auto watcher = WholeNumber(f, 0, 999);
        if (!watcher) {
            ReportToServer("B4 watcher number out of range: " + Quoted(f));
            break;
        }
        m_Watchers = true;
        if (!m_Watching) SendJoinState(*watcher);
        break;
    }
    case 'v': {
        // Only a watcher gets here (the kit reads past it elsewhere).
        table::TakeTableState(*this, *this, ReadField());
        break;
    }
    default:
        break;
    }
}

// ---- the deal and the score sheet ----------------------------------------------------------------

void CBelot4Players::SendHands() {
    const auto send = [this](const char* prefix, int firstSlot) {
        for (int i = 0; i < 32; ++i) SendGame(prefix + IntToStr(m_Hand[U((firstSlot - 1 + i) % 32 + 1)]));
    };
    static const char* const kPrefix[5] = {"", "", "$|c|", "$|f|", "$|i|"};
    for (int seat = 2; seat <= 4; ++seat)
        if (m_SeatPerson[U(seat)]) {
            // The host's next deal waits until this seat reports ready again.
            m_SeatReady[U(seat)] = false;
            send(kPrefix[seat], seat * 8 - 7);
        }
    if (m_Watchers) send("$|j|", 1);
}

void CBelot4Players::SendScoreHistory(int seat) {
    const auto& rows = m_DlgResult.m_nScores;
    constexpr int kEmpty = CDlgORezultat::kEmpty;
    // Every booked deal, however long the match: the sheet grows past its first hundred rows.
    int count = 0;
    while (rows[0][count] > kEmpty) ++count;
    if (seat == 1) {
        // The watchers learn the last scored deal (or that there is none yet).
        if (count == 0) SendGame("$|u|1|0|0");
        else SendGame("$|u|1|" + IntToStr(rows[0][count - 1]) + "|" + IntToStr(rows[1][count - 1]));
        return;
    }
    if (seat < 2 || seat > 4) return;
    const bool partner = seat == 3;
    for (int i = 0; i < count; ++i) {
        // The receiver's own team comes first.
        const int mine = partner ? rows[0][i] : rows[1][i], theirs = partner ? rows[1][i] : rows[0][i];
        SendGame("$|u|" + IntToStr(seat) + "|" + IntToStr(mine) + "|" + IntToStr(theirs));
    }
    SendGame("$|*|b|" + IntToStr(m_CarriedPoints));
}

// ---- the joining state -----------------------------------------------------------------------------

namespace {

int TitleSeat(const CBelot4Players& g) {
    int seat = 1;
    if (g.m_Contract >= 1 && g.m_Contract <= 6)
        for (int s = 2; s <= 4; ++s)
            if (g.m_BidMade[U(s)][U(g.m_Contract)]) seat = s;
    if (g.m_DoubledBy > 0) seat = g.m_DoubledBy;
    if (g.m_RedoubledBy > 0) seat = g.m_RedoubledBy;
    return seat;
}

} // namespace

void CBelot4Players::SendJoinState(int watcher) {
    std::string s = "$|z|" + IntToStr(watcher) + "|";
    const auto item = [&s](const std::string& text) { s += CleanName(text, 64) + "?"; };
    const auto num = [&item](int n) { item(IntToStr(n)); };
    for (int seat = 2; seat <= 4; ++seat) item(m_Name[U(seat)]);
    for (const int n : {m_Phase, m_Contract, m_Trick, m_SeatOnTurn, m_Leader, m_FirstPlayer}) num(n);
    for (int seat = 1; seat <= 4; ++seat) num(m_TableCard[U(seat)]);
    for (const int n : {m_LedCard, m_TrickCard2, m_TrickCard3, m_TrickCard4, m_TrickWinner, m_Bidder, m_Passes,
                        m_MoveItem, m_DoubledBy, m_RedoubledBy, TitleSeat(*this)})
        num(n);
    for (const bool b : {m_DealFirstPending, m_DealRestPending, m_Moving}) item(b ? "1" : "0");
    for (int slot = 1; slot <= 32; ++slot) {
        num(m_Hand[U(slot)]);
        num(m_ItemPos[U(slot)].x);
        num(m_ItemPos[U(slot)].y);
    }
    const auto& rows = m_DlgResult.m_nScores;
    int n = 0;
    while (rows[0][n] > CDlgORezultat::kEmpty) ++n;
    num(n);
    for (int i = 0; i < n; ++i) {
        num(rows[0][i]);
        num(rows[1][i]);
    }
    item(m_Name[1]);
    SendGame(s);
}

bool CBelot4Players::StageTableState(table::StateItems& items, std::string&) {
    m_Staged = {};
    // An empty item is out of range here: the sender writes every one.
    StateReader r(*this, items, "joining state", false);
    for (int seat = 2; seat <= 4; ++seat)
        m_Staged.name[U(seat)] = CleanName(r.Text());
    std::set<int> seen;
    const auto card = [&](const char* what, bool once) {
        const int read = r.Number(0, 108, 0, what);
        int c = read == 0 || IsCardCode(read) ? read : 0;
        if (once && c > 0 && !seen.insert(c).second) {
            ReportToServer("B4 joining state: a card twice");
            c = 0;
        }
        return c;
    };
    StageCards(r, {32, 36, false, CDlgORezultat::kEmpty, false, "dealer", "trick winner", "title seat"},
               card);
    // The sender's own name ends the record.
    if (m_Staged.phase >= 0) m_Staged.name[1] = CleanName(r.Text());
    return true;
}

void CBelot4Players::ApplyStagedTitle() {
    const int titleSeat = m_Staged.titleSeat;
    // The bids are not carried, but a later double or redouble is held to the declarer's side:
    // the title names the declarer, else the redoubler (his side) or the doubler (the other side).
    if (m_Contract >= 1 && m_Contract <= 6) {
        if (m_RedoubledBy > 0 || m_DoubledBy <= 0)
            m_DeclarerSeat = titleSeat;
        else
            m_DeclarerSeat = m_DoubledBy % 4 + 1;
    }

    const std::string who = m_Name[U(titleSeat)], contract = BidName(m_Contract);
    const auto title = [&](int doubleBid) { return ContractText(contract, doubleBid, who); };
    if (m_Contract >= 1 && m_Contract <= 6) SetWindowTitle(title(0), m_Title2);
    if (m_DoubledBy > 0) SetWindowTitle(title(belot::kDouble), m_Title2);
    if (m_RedoubledBy > 0) SetWindowTitle(title(belot::kRedouble), m_Title2);
}
