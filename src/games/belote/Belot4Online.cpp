// The four-player table's game messages as they arrive, the host's answers to join requests, the
// dealt cards and the score history the host sends, and the joining state of a new watcher.
// Everything read here comes from the network: each field is taken whole, checked, and a value
// that does not fit is reported and dropped.
#include <algorithm>
#include <climits>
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

std::size_t U(int i) { return static_cast<std::size_t>(i); }

} // namespace

std::string CBelot4Players::ReadField() { return ReadGameField(); }

bool CBelot4Players::KnowsGameMessage(const std::string& letter) const {
    return letter.size() == 1 && letter[0] >= 'a' && letter[0] <= 'v';
}

bool CBelot4Players::OnGameMessage(std::string letter) {
    if (!m_pView) return true;
    CGameHost& v = *m_pView;
    int needed = 0;
    if (letter.size() == 1) {
        switch (letter[0]) {
        case 'n': case 'r': case 's': needed = 2; break;
        case 'p': needed = 3; break;
        case 'h': case 'i': case 'j': case 't': needed = 0; break;
        default: needed = letter[0] >= 'a' && letter[0] <= 'v' ? 1 : 0; break;
        }
    }
    if (needed > 0 && !v.IsMessageComplete(needed, "$|" + letter + "|")) return false;

    const char l = letter.size() == 1 ? letter[0] : '\0';
    if (OnSharedGameLetter(l)) return true;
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
    case 'r': OnDealScore(); break;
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
        const std::string state = ReadField();
        // Only a watcher takes a table from another client.
        if (m_Watching) ApplyJoinState(state);
        else ReportToServer("B4 joining state at a player dropped");
        break;
    }
    default:
        ReportToServer("Izpusnato e saobshtenie!b4 : " + Quoted(letter));
        break;
    }
    return true;
}

// ---- the deal and the score sheet ----------------------------------------------------------------

void CBelot4Players::OnDealScore() {
    const std::string a = ReadField();
    const std::string b = ReadField();
    const auto team1 = WholeNumber(a, 0, 99999);
    const auto team2 = WholeNumber(b, 0, 99999);
    if (!team1 || !team2) {
        ReportToServer("B4 deal score out of range: " + Quoted(a) + " " + Quoted(b));
        return;
    }
    if (m_Watching && *team1 == 0 && *team2 == 0) {
        m_DlgResult.ClearScores();
        m_DlgResult.m_nTotal1 = m_DlgResult.m_nTotal2 = 0;
        m_CarriedPoints = 0;
        InvalidateScoreBox();
        return;
    }
    // The sheet sums its rows into the totals itself.
    if (!m_DlgResult.AddDeal(*team1, *team2)) return;
    InvalidateScoreBox();
}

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

void CBelot4Players::ApplyJoinState(const std::string& state) {
    CGameHost& v = *m_pView;
    // What a click on the table clears, without the click: a joining state opens no page.
    for (int seat = 1; seat <= 4; ++seat) {
        m_ChatText[U(seat)].clear();
        m_ShowInfo[U(seat)] = false;
    }
    NewDeal();
    // An empty item is out of range here: the sender writes every one.
    StateReader r(*this, state, "joining state", false);
    for (int seat = 2; seat <= 4; ++seat) m_Name[U(seat)] = CleanName(r.Text());
    m_Phase = r.Number(INT_MIN / 2, 7, m_Phase, "phase");
    if (m_Phase >= 0) {
        m_Contract = r.Number(0, 6, 0, "contract");
        m_Trick = r.Number(0, 8, 0, "trick");
        m_SeatOnTurn = r.Number(0, 4, m_SeatOnTurn, "seat on turn");
        m_Leader = r.Number(0, 4, m_Leader, "leader");
        m_FirstPlayer = r.Number(0, 4, m_FirstPlayer, "dealer");
        const auto card = [&](const char* what) {
            const int c = r.Number(0, 108, 0, what);
            return c == 0 || IsCardCode(c) ? c : 0;
        };
        for (int seat = 1; seat <= 4; ++seat) {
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
        m_TrickCard4 = card("trick card");
        m_TrickWinner = r.Number(0, 4, 0, "trick winner");
        m_Bidder = r.Number(0, 4, 1, "bidder");
        if (m_Bidder == 0) m_Bidder = 1; // the sender's own box was open
        m_Passes = r.Number(0, 4, 0, "passes");
        const int moving = r.Number(0, 36, 0, "moving item");
        m_MoveItem = moving;
        m_DoubledBy = r.Number(0, 4, 0, "doubling seat");
        m_RedoubledBy = r.Number(0, 4, 0, "redoubling seat");
        const int titleSeat = r.Number(1, 4, 1, "title seat");
        // The bids are not carried, but a later double or redouble is held to the declarer's side:
        // the title names the declarer, else the redoubler (his side) or the doubler (the other side).
        if (m_Contract >= 1 && m_Contract <= 6) {
            if (m_RedoubledBy > 0 || m_DoubledBy <= 0) m_DeclarerSeat = titleSeat;
            else m_DeclarerSeat = m_DoubledBy % 4 + 1;
        }

        const bool turkish = CMain::GetLanguage() == "Turkish";
        const std::string who = m_Name[U(titleSeat)], contract = BidName(m_Contract);
        const auto title = [&](int doubleBid) {
            const std::string by = CMain::Tr("declared by");
            if (turkish)
                return who + " " + by + " " + (doubleBid ? BidName(doubleBid) + " " : std::string()) + contract;
            return CMain::Tr("A game of") + " " + contract + " " +
                   (doubleBid ? CMain::Tr("with") + " " + BidName(doubleBid) + " " : std::string()) + by + " " + who;
        };
        if (m_Contract >= 1 && m_Contract <= 6) SetWindowTitle(title(0), m_Title2);
        if (m_DoubledBy > 0) SetWindowTitle(title(belot::kDouble), m_Title2);
        if (m_RedoubledBy > 0) SetWindowTitle(title(belot::kRedouble), m_Title2);

        m_DealFirstPending = r.Flag();
        if (m_DealFirstPending && m_SoundOn == 1 && m_Phase <= 4) m_Sound.PlayEffect("deal", false);
        m_DealRestPending = r.Flag();
        if (m_DealRestPending && m_SoundOn == 1 && m_Phase <= 4) m_Sound.PlayEffect("deal", false);
        const bool movingFlag = r.Flag();
        m_Moving = movingFlag;

        std::set<int> seen;
        for (int slot = 1; slot <= 32; ++slot) {
            int c = card("hand card");
            if (c > 0 && !seen.insert(c).second) {
                ReportToServer("B4 joining state: a card twice");
                c = 0;
            }
            m_Hand[U(slot)] = c;
            const int x = r.Number(-1000, 3000, m_HomePos[U(slot)].x, "position");
            const int y = r.Number(-1000, 3000, m_HomePos[U(slot)].y, "position");
            m_ItemPos[U(slot)] = CPoint(x, y);
        }

        const int n = r.Number(0, INT_MAX / 2, 0, "score count");
        m_DlgResult.ClearScores();
        // A count beyond what the text holds reads no further than its end.
        for (int i = 0; i < n && !r.Rest().empty(); ++i) {
            const int a = r.Number(CDlgORezultat::kEmpty, 99999, CDlgORezultat::kEmpty, "score");
            const int b = r.Number(CDlgORezultat::kEmpty, 99999, CDlgORezultat::kEmpty, "score");
            // More entries than the sheet can ever hold are read past, not stored.
            if (i < CDlgORezultat::kMaxSlots) {
                m_DlgResult.m_nScores[0][i] = a;
                m_DlgResult.m_nScores[1][i] = b;
            }
        }
        m_DlgResult.ComputeTotals(); // the sums of the non-empty slots

        if (!r.Rest().empty() && r.Rest() != "?") {
            const std::string me = CleanName(r.Text());
            if (!me.empty()) m_Name[1] = me;
        }
        DealPictures(m_Phase > 4);
        if (movingFlag && moving > 0) StartMove(m_ItemPos[U(moving)], m_HomePos[U(moving)], moving);
    }
    for (int seat = 1; seat <= 4; ++seat) v.OnSeatPlayerChanged(seat);
    v.Invalidate(true);
}
