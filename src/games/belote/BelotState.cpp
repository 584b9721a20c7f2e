// A watcher's table state at every seat count: the record read leniently into a staging copy,
// then the table set up from it whole.
#include <climits>

#include "games/belote/Belot.h"

namespace {
using table::U;
} // namespace

int CBelot::StateReader::Number(int lo, int hi, int fallback, const char* what) {
    const std::string item = Text();
    if (item.empty() && m_emptyIsZero) return lo <= 0 && hi >= 0 ? 0 : fallback;
    if (const auto n = WholeNumber(item, lo, hi)) return *n;
    if (!m_reported)
        m_game.ReportToServer(m_game.ReportTag() + m_label + ": " + what + " out of range: " + Quoted(item));
    m_reported = true;
    return fallback;
}
void CBelot::StageCards(StateReader& r, const StateFormat& f,
                        const std::function<int(const char*, bool)>& cardOf) {
    StagedTable& t = m_Staged;
    const int n = m_TableSeats;
    // A fresh deal's phase is 0 (what the table is set to before the record is applied).
    t.phase = r.Number(INT_MIN / 2, 7, 0, "phase");
    if (t.phase < 0) return;
    const auto seatItem = [&](int kept, const char* what) {
        return r.Number(0, n, f.seatFallbackZero ? 0 : kept, what);
    };
    t.contract = r.Number(0, 6, 0, "contract");
    t.trick = r.Number(0, 8, 0, "trick");
    t.seatOnTurn = seatItem(m_SeatOnTurn, "seat on turn");
    t.leader = seatItem(m_Leader, "leader");
    t.firstPlayer = seatItem(m_FirstPlayer, f.firstLabel);
    for (int seat = 1; seat <= n; ++seat)
        t.tableCard[U(seat)] = cardOf("table card", false);
    int* const trickCards[] = {&t.ledCard, &t.trickCard2, &t.trickCard3, &t.trickCard4};
    for (int k = 0; k < n; ++k)
        *trickCards[k] = cardOf("trick card", false);
    t.trickWinner = r.Number(0, n, 0, f.winnerLabel);
    t.bidder = r.Number(0, n, 1, "bidder");
    if (t.bidder == 0) t.bidder = 1; // the sender's own box was open
    t.passes = r.Number(0, n, 0, "passes");
    t.moveItem = r.Number(0, f.moveItemLimit, 0, "moving item");
    if (f.dropPastHands && t.moveItem > f.handSlots && t.moveItem < 33)
        t.moveItem = 0; // no item of this table
    t.doubledBy = r.Number(0, n, 0, "doubling seat");
    t.redoubledBy = r.Number(0, n, 0, "redoubling seat");
    t.titleSeat = r.Number(1, n, 1, f.titleLabel);
    t.dealFirstPending = r.Flag();
    t.dealRestPending = r.Flag();
    t.moving = r.Flag();
    for (int slot = 1; slot <= f.handSlots; ++slot) {
        t.hand[U(slot)] = cardOf("hand card", true);
        const int x = r.Number(-1000, 3000, m_HomePos[U(slot)].x, "position");
        const int y = r.Number(-1000, 3000, m_HomePos[U(slot)].y, "position");
        t.pos[U(slot)] = CPoint(x, y);
    }
    const int columns = n == 3 ? 3 : 2;
    const int count = r.Number(0, INT_MAX / 2, 0, "score count");
    // A count beyond what the text holds reads no further than its end.
    for (int i = 0; i < count && !r.Done(); ++i) {
        std::array<int, 3> row{CDlgORezultat::kEmpty, CDlgORezultat::kEmpty, CDlgORezultat::kEmpty};
        for (int k = 0; k < columns; ++k)
            row[U(k)] = r.Number(f.scoreLow, 99999, f.scoreLow, "score");
        // More entries than the sheet can hold are read past, not stored.
        if (i < CDlgORezultat::kMaxSlots) t.scores.push_back(row);
    }
}

void CBelot::ClearTableForState() {
    m_SeatAsked = {};
    // What a click on the table clears, without the click: a table state opens no page.
    for (int seat = 1; seat <= m_TableSeats; ++seat) {
        m_ChatText[U(seat)].clear();
        m_ShowInfo[U(seat)] = false;
    }
    NewDeal();
}

void CBelot::ApplyStagedTitle() {
    // The title names the seat the state gives, not a bid of this client's own.
    m_BidMade = {};
    m_DeclarerSeat = m_Staged.titleSeat;
    ShowContractTitle();
}

void CBelot::ApplyStagedState() {
    const StagedTable& t = m_Staged;
    const int n = m_TableSeats;
    // At four the sender's own name comes last, after the title that names the seats as they were.
    const bool ownNameLast = n == 4;
    if (!ownNameLast && !t.name[1].empty()) m_Name[1] = t.name[1];
    for (int seat = 2; seat <= n; ++seat)
        m_Name[U(seat)] = t.name[U(seat)];
    if (n == 2) m_DlgResult.m_strNames[2] = m_Name[2];
    m_Phase = t.phase;
    if (m_Phase >= 0) {
        m_Contract = t.contract;
        m_Trick = t.trick;
        m_SeatOnTurn = t.seatOnTurn;
        m_Leader = t.leader;
        m_FirstPlayer = t.firstPlayer;
        for (int seat = 1; seat <= n; ++seat) {
            const int c = t.tableCard[U(seat)];
            m_TableCard[U(seat)] = c;
            if (c > 0) {
                SetCardPicture(c, 32 + seat);
                m_ItemPos[U(32 + seat)] = m_HomePos[U(32 + seat)];
            }
        }
        m_LedCard = t.ledCard;
        m_TrickCard2 = t.trickCard2;
        m_TrickCard3 = t.trickCard3;
        m_TrickCard4 = t.trickCard4;
        m_TrickWinner = t.trickWinner;
        m_Bidder = t.bidder;
        m_Passes = t.passes;
        m_MoveItem = t.moveItem;
        m_DoubledBy = t.doubledBy;
        m_RedoubledBy = t.redoubledBy;
        ApplyStagedTitle();

        m_DealFirstPending = t.dealFirstPending;
        if (m_DealFirstPending && m_SoundOn == 1 && m_Phase <= 4) m_Sound.PlayEffect("deal", false);
        m_DealRestPending = t.dealRestPending;
        if (m_DealRestPending && m_SoundOn == 1 && m_Phase <= 4) m_Sound.PlayEffect("deal", false);
        m_Moving = t.moving;

        const int handSlots = n == 4 ? 32 : 24;
        for (int slot = 1; slot <= handSlots; ++slot) {
            m_Hand[U(slot)] = t.hand[U(slot)];
            m_ItemPos[U(slot)] = t.pos[U(slot)];
        }
        m_DlgResult.ClearScores();
        const int columns = n == 3 ? 3 : 2;
        for (std::size_t i = 0; i < t.scores.size(); ++i)
            for (int k = 0; k < columns; ++k)
                m_DlgResult.m_nScores[k][static_cast<int>(i)] = t.scores[i][U(k)];
        m_DlgResult.ComputeTotals(); // the sums of the non-empty slots

        if (ownNameLast && !t.name[1].empty()) m_Name[1] = t.name[1];
        DealPictures(m_Phase > 4);
        if (m_Moving && m_MoveItem > 0)
            StartMove(m_ItemPos[U(m_MoveItem)], m_HomePos[U(m_MoveItem)], m_MoveItem);
    }
    if (m_pView) {
        for (int seat = 1; seat <= n; ++seat)
            m_pView->OnSeatPlayerChanged(seat);
        m_pView->Invalidate(true);
    }
}
