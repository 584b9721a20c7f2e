// The two-player table's game messages as they arrive, the dealt cards and the score history the
// host sends, and the joining state of a new watcher. Everything read here comes from the network:
// each field is taken whole, checked, and a value that does not fit is reported and dropped. The
// seat changes are the core's, shared with the three- and four-player tables.
#include <climits>
#include <set>

#include "games/belote/Belot2Players.h"

namespace {

std::size_t U(int i) { return static_cast<std::size_t>(i); }

// A card of the 24-card pack in deal or contract code: every index counts from the nine (3..8).
bool IsTwoPlayerCard(int c) {
    if (c >= 103 && c <= 108) return true;
    return c >= 11 && c <= 48 && c % 10 >= 3 && c % 10 <= 8;
}

const CRect kClockArea(628, 475, 780, 505);

} // namespace

bool CBelot2Players::KnowsGameMessage(const std::string& letter) const {
    return letter.size() == 1 && letter[0] >= 'a' && letter[0] <= 'v';
}

bool CBelot2Players::OnGameMessage(std::string letter) {
    if (!m_pView) return true;
    CGameHost& v = *m_pView;
    const char l = letter.size() == 1 ? letter[0] : '\0';
    int needed = 0;
    switch (l) {
    case 'n': case 'r': case 's': needed = 2; break;
    case 'p': needed = 3; break;
    case 'h': case 'i': case 'j': case 't': needed = 0; break;
    default: needed = l >= 'a' && l <= 'v' ? 1 : 0; break;
    }
    if (needed > 0 && !v.IsMessageComplete(needed, "$|" + letter + "|")) return false;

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
    if (OnSharedGameLetter(l)) return true;
    switch (l) {
    case 'c': OnDealtCard(24, 3); break;
    case 'h': m_SeatReady[2] = true; break;
    case 'i': case 'j': break;
    case 'k': seatCode("seat code", [&](bool computer) { m_SeatPerson[2] = !computer; }); break;
    case 'o': seatCode("ready code", [&](bool first) { m_SeatReady[2] = !first || m_Phase == 6; }); break;
    case 'r': {
        const std::string a = field();
        const std::string b = field();
        const auto s1 = WholeNumber(a, 0, 99999);
        const auto s2 = WholeNumber(b, 0, 99999);
        if (!s1 || !s2) {
            ReportToServer("B2 deal score out of range: " + Quoted(a) + " " + Quoted(b));
            break;
        }
        if (m_Watching && *s1 == 0 && *s2 == 0) {
            // A watcher's sheet starts again: the game it followed is over.
            m_DlgResult.ClearScores();
            m_DlgResult.m_nTotal1 = m_DlgResult.m_nTotal2 = 0;
            m_CarriedPoints = 0;
        } else if (!m_DlgResult.AddDeal(*s1, *s2)) { // the sheet sums its rows into the totals
            break;
        }
        InvalidateScoreBox();
        break;
    }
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
        const std::string state = field();
        // Only a watcher takes a table from another client.
        if (m_Watching) ApplyJoinState(state);
        else ReportToServer("B2 joining state at a player dropped");
        break;
    }
    default:
        ReportToServer("Izpusnato e saobshtenie!b2 : " + Quoted(letter));
        break;
    }
    return true;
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

void CBelot2Players::ApplyJoinState(const std::string& state) {
    CGameHost& v = *m_pView;
    // What a click on the table clears, without the click: a joining state opens no page.
    for (int seat = 1; seat <= 2; ++seat) {
        m_ChatText[U(seat)].clear();
        m_ShowInfo[U(seat)] = false;
    }
    NewDeal();
    StateReader r(*this, state);
    if (const std::string me = CleanName(r.Text()); !me.empty()) m_Name[1] = me;
    m_Name[2] = CleanName(r.Text());
    m_DlgResult.m_strNames[2] = m_Name[2];
    m_Phase = r.Number(INT_MIN / 2, 7, m_Phase, "phase");
    if (m_Phase >= 0) {
        m_Contract = r.Number(0, 6, 0, "contract");
        m_Trick = r.Number(0, 8, 0, "trick");
        m_SeatOnTurn = r.Number(0, 2, m_SeatOnTurn, "seat on turn");
        m_Leader = r.Number(0, 2, m_Leader, "leader");
        m_FirstPlayer = r.Number(0, 2, m_FirstPlayer, "dealer");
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
        for (int seat = 1; seat <= 2; ++seat) {
            const int c = card("table card", false);
            m_TableCard[U(seat)] = c;
            if (c > 0) {
                SetCardPicture(c, 32 + seat);
                m_ItemPos[U(32 + seat)] = m_HomePos[U(32 + seat)];
            }
        }
        m_LedCard = card("trick card", false);
        m_TrickCard2 = card("trick card", false);
        m_TrickWinner = r.Number(0, 2, 0, "trick winner");
        m_Bidder = r.Number(0, 2, 1, "bidder");
        if (m_Bidder == 0) m_Bidder = 1; // the sender's own box was open
        m_Passes = r.Number(0, 2, 0, "passes");
        int moving = r.Number(0, 34, 0, "moving item");
        if (moving > 24 && moving < 33) moving = 0; // no item of this table
        m_MoveItem = moving;
        m_DoubledBy = r.Number(0, 2, 0, "doubling seat");
        m_RedoubledBy = r.Number(0, 2, 0, "redoubling seat");
        // The title names the seat the state gives, not a bid of this client's own.
        m_BidMade = {};
        m_DeclarerSeat = r.Number(1, 2, 1, "title seat");
        ShowContractTitle();

        m_DealFirstPending = r.Flag();
        if (m_DealFirstPending && m_SoundOn == 1 && m_Phase <= 4) m_Sound.PlayEffect("deal", false);
        m_DealRestPending = r.Flag();
        if (m_DealRestPending && m_SoundOn == 1 && m_Phase <= 4) m_Sound.PlayEffect("deal", false);
        m_Moving = r.Flag();

        for (int slot = 1; slot <= 24; ++slot) {
            m_Hand[U(slot)] = card("hand card", true);
            const int x = r.Number(-1000, 3000, m_HomePos[U(slot)].x, "position");
            const int y = r.Number(-1000, 3000, m_HomePos[U(slot)].y, "position");
            m_ItemPos[U(slot)] = CPoint(x, y);
        }

        const int n = r.Number(0, INT_MAX / 2, 0, "score count");
        m_DlgResult.ClearScores();
        // A count beyond what the text holds reads no further than its end.
        for (int i = 0; i < n && !r.Done(); ++i) {
            const int a = r.Number(0, 99999, 0, "score");
            const int b = r.Number(0, 99999, 0, "score");
            // More entries than the sheet can hold are read past, not stored.
            if (i < CDlgORezultat::kMaxSlots) {
                m_DlgResult.m_nScores[0][i] = a;
                m_DlgResult.m_nScores[1][i] = b;
            }
        }
        m_DlgResult.ComputeTotals();

        DealPictures(m_Phase > 4);
        if (m_Moving && m_MoveItem > 0) StartMove(m_ItemPos[U(m_MoveItem)], m_HomePos[U(m_MoveItem)], m_MoveItem);
    }
    for (int seat = 1; seat <= 2; ++seat) v.OnSeatPlayerChanged(seat);
    v.Invalidate(true);
}
