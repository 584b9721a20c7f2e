// The three-player table's game messages as they arrive, the dealt cards and score lines the host
// sends, and the table state that brings a new watcher up to date. Everything read here comes from
// the network: each field is taken whole, checked, and a value that does not fit is reported and
// dropped. The seat changes are the core's, shared with the four-player table.
#include <climits>
#include <set>

#include "games/belote/Belot3Players.h"

namespace {

std::size_t U(int i) { return static_cast<std::size_t>(i); }

// A card in the deal-time or the contract coding.
bool IsCardCode(int c) {
    // Plain suits use indexes 1..8 once the contract is known; trumps 103..108.
    return (c >= 11 && c <= 48 && c % 10 >= 1 && c % 10 <= 8) || (c >= 103 && c <= 108);
}

const CRect kClockArea(628, 475, 780, 505);

} // namespace

bool CBelot3Players::KnowsGameMessage(const std::string& letter) const {
    return letter.size() == 1 && letter[0] >= 'a' && letter[0] <= 'v';
}

bool CBelot3Players::OnGameMessage(std::string letter) {
    if (!m_pView) return true;
    CGameHost& v = *m_pView;
    const char l = letter.size() == 1 ? letter[0] : '\0';
    int needed = 0;
    switch (l) {
    case 'n': case 's': needed = 2; break;
    case 'p': case 'r': needed = 3; break;
    case 'h': case 'i': case 'j': case 't': needed = 0; break;
    default: needed = l >= 'a' && l <= 'v' ? 1 : 0; break;
    }
    if (needed > 0 && !v.IsMessageComplete(needed, "$|" + letter + "|")) return false;

    const auto field = [this] { return ReadGameField(); };
    if (OnSharedGameLetter(l)) return true;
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
    case 'r': {
        const std::string a = field();
        const std::string b = field();
        const std::string c = field();
        const auto s1 = WholeNumber(a, 0, 99999);
        const auto s2 = WholeNumber(b, 0, 99999);
        const auto s3 = WholeNumber(c, 0, 99999);
        if (!s1 || !s2 || !s3) {
            ReportToServer("B3 deal score out of range: " + Quoted(a) + " " + Quoted(b) + " " + Quoted(c));
            break;
        }
        if (m_Watching && *s1 == 0 && *s2 == 0 && *s3 == 0) {
            // A watcher's sheet starts again: the game it followed is over.
            m_DlgResult.ClearScores();
            m_DlgResult.m_nTotal1 = m_DlgResult.m_nTotal2 = m_DlgResult.m_nTotal3 = 0;
            m_CarriedPoints = 0;
        } else if (!m_DlgResult.AddDeal(*s1, *s2, *s3)) { // the sheet sums its rows into the totals
            break;
        }
        InvalidateScoreBox();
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
        const std::string state = field();
        // Only a watcher takes a table from another client.
        if (m_Watching) ApplyTableState(state);
        else ReportToServer("B3 table state at a player dropped");
        break;
    }
    default:
        ReportToServer("Izpusnato e saobshtenie!b3 : " + Quoted(letter));
        break;
    }
    return true;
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

void CBelot3Players::ApplyTableState(const std::string& text) {
    CGameHost& v = *m_pView;
    // What a click on the table clears, without the click: a table state opens no page.
    for (int seat = 1; seat <= 3; ++seat) {
        m_ChatText[U(seat)].clear();
        m_ShowInfo[U(seat)] = false;
    }
    NewDeal();
    StateReader r(*this, text);
    if (const std::string me = CleanName(r.Text()); !me.empty()) m_Name[1] = me;
    for (int seat = 2; seat <= 3; ++seat) m_Name[U(seat)] = CleanName(r.Text());
    m_Phase = r.Number(INT_MIN / 2, 7, m_Phase, "phase");
    if (m_Phase >= 0) {
        const auto seatItem = [&](const char* what) { return r.Number(0, 3, 0, what); };
        const auto card = [&](const char* what) {
            const int c = r.Number(0, 108, 0, what);
            return IsCardCode(c) ? c : 0;
        };
        m_Contract = r.Number(0, 6, 0, "contract");
        m_Trick = r.Number(0, 8, 0, "trick");
        m_SeatOnTurn = seatItem("seat on turn");
        m_Leader = seatItem("leader");
        m_FirstPlayer = seatItem("first hand");
        for (int seat = 1; seat <= 3; ++seat) {
            const int c = card("table card");
            m_TableCard[U(seat)] = c;
            if (c > 0) {
                SetCardPicture(c, 32 + seat);
                m_ItemPos[U(32 + seat)] = m_HomePos[U(32 + seat)];
            }
        }
        m_LedCard = card("trick card");
        m_TrickCard2 = card("trick card");
        m_TrickCard3 = card("trick card");
        m_TrickWinner = seatItem("trick taker");
        m_Bidder = seatItem("bidder");
        if (m_Bidder == 0) m_Bidder = 1; // the sender's own box was open
        m_Passes = r.Number(0, 3, 0, "passes");
        m_MoveItem = r.Number(0, 35, 0, "moving item");
        m_DoubledBy = seatItem("doubling seat");
        m_RedoubledBy = seatItem("redoubling seat");
        // The title names the declarer the state gives, not a bid of this client's own.
        m_BidMade = {};
        m_DeclarerSeat = r.Number(1, 3, 1, "declarer");
        ShowContractTitle();

        m_DealFirstPending = r.Flag();
        if (m_DealFirstPending && m_SoundOn == 1 && m_Phase <= 4) m_Sound.PlayEffect("deal", false);
        m_DealRestPending = r.Flag();
        if (m_DealRestPending && m_SoundOn == 1 && m_Phase <= 4) m_Sound.PlayEffect("deal", false);
        m_Moving = r.Flag();

        // Each card is held once.
        std::set<int> seen;
        for (int slot = 1; slot <= 24; ++slot) {
            int c = card("hand card");
            if (c > 0 && !seen.insert(c).second) {
                ReportToServer("B3 table state: a card held twice");
                c = 0;
            }
            m_Hand[U(slot)] = c;
            const int x = r.Number(-1000, 3000, m_HomePos[U(slot)].x, "position");
            const int y = r.Number(-1000, 3000, m_HomePos[U(slot)].y, "position");
            m_ItemPos[U(slot)] = CPoint(x, y);
        }

        const int d = r.Number(0, INT_MAX / 2, 0, "score count");
        m_DlgResult.ClearScores();
        // A count beyond what the text holds reads no further than its end.
        for (int i = 0; i < d && !r.Done(); ++i) {
            int row[3];
            for (int& value : row) value = r.Number(0, 99999, 0, "score");
            // More entries than the sheet can hold are read past, not stored.
            if (i < CDlgORezultat::kMaxSlots)
                for (int k = 0; k < 3; ++k) m_DlgResult.m_nScores[k][i] = row[k];
        }
        m_DlgResult.ComputeTotals();

        DealPictures(m_Phase > 4);
        if (m_Moving && m_MoveItem > 0) StartMove(m_ItemPos[U(m_MoveItem)], m_HomePos[U(m_MoveItem)], m_MoveItem);
    }
    for (int seat = 1; seat <= 3; ++seat) v.OnSeatPlayerChanged(seat);
    v.Invalidate(true);
}
