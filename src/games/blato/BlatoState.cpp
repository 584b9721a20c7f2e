// The whole Sergeant Major table for a new watcher: the host writes it as one record of values
// each ended by "?", the watcher checks every value and then rebuilds the table from it.
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "games/belote/Belot.h"
#include "games/blato/Blato.h"
#include "games/table/TableState.h"

namespace {

using table::U;

bool IsPhase(int p) { return p == -15 || p == -10 || (p >= 0 && p <= 7); }

} // namespace

std::string CBlato::TableStateRecord() const {
    std::string r;
    const auto add = [&r](const std::string& v) { r += v + "?"; };
    const auto num = [&](int v) { add(IntToStr(v)); };
    const auto flag = [&](bool b) { add(b ? "1" : "0"); };
    for (int s = 1; s <= 3; ++s) add(m_Name[U(s)]);
    for (int v : {m_Phase, m_Contract, m_TricksPlayed, m_DealNumber, m_SeatOnTurn, m_TrickLeader, m_Dealer}) num(v);
    for (int s = 1; s <= 3; ++s) num(m_TableCard[U(s)]);
    for (int v : {m_LedCard, m_SecondCard, m_ThirdCard, m_TrickWinner, m_MoveItem, m_BidStep}) num(v);
    for (int s = 1; s <= 3; ++s) num(m_PrevBalance[U(s)]);
    for (int s = 1; s <= 3; ++s) num(m_Balance[U(s)]);
    flag(m_Dealing);
    flag(m_Moving);
    flag(m_AnnouncePending);
    flag(m_TalonExchangeReceived);
    for (int s = 1; s <= 3; ++s) flag(m_DrawRequestsKnown[U(s)]);
    for (int slot = 1; slot <= 52; ++slot) {
        num(m_Hand[U(slot)]);
        num(m_ItemPos[U(slot)].x);
        num(m_ItemPos[U(slot)].y);
    }
    const CDlgORezultat& sheet = m_MatchResultDlg;
    int rows = 0;
    while (rows < sheet.SlotCount() && sheet.m_nScores[0][rows] > CDlgORezultat::kEmpty) ++rows;
    num(rows);
    for (int i = 0; i < rows; ++i)
        for (int s = 0; s < 3; ++s) num(sheet.m_nScores[s][i]);
    add("");
    return r;
}

void CBlato::SendTableState(int n) { SendGame("$|z|" + IntToStr(n) + "|" + TableStateRecord()); }

void CBlato::ApplyTableState(const std::string& record) { table::TakeTableState(*this, *this, record); }

bool CBlato::StageTableState(table::StateItems& it, std::string& why) {
    // Everything is read and checked before anything changes: a bad record leaves the table alone.
    StagedState& st = m_Staged;
    st = StagedState{};
    for (int s = 1; s <= 3 && it.Good(); ++s) st.names[s] = it.NeedName();
    if (it.Good()) st.phase = it.NeedNumber(-15, 7);
    it.Require(IsPhase(st.phase));
    if (!it.Good()) return false;
    st.contract = it.NeedNumber(0, 5);
    st.tricks = it.NeedNumber(0, 16);
    st.deals = it.NeedNumber(0, 100000);
    st.onTurn = it.NeedNumber(0, 3);
    st.leader = it.NeedNumber(0, 3);
    st.dealer = it.NeedNumber(1, 3);
    for (int s = 1; s <= 3; ++s) st.table[U(s)] = it.NeedNumber(0, 1014);
    st.led = it.NeedNumber(0, 1014);
    st.second = it.NeedNumber(0, 1014);
    st.third = it.NeedNumber(0, 1014);
    st.winner = it.NeedNumber(0, 3);
    st.moving = it.NeedNumber(0, 55);
    st.bidStep = it.NeedNumber(0, 3);
    for (int s = 1; s <= 3; ++s) st.prev[U(s)] = it.NeedNumber(-8, 13);
    for (int s = 1; s <= 3; ++s) st.balance[U(s)] = it.NeedNumber(-8, 13);
    st.dealing = it.NeedFlag();
    st.cardMoving = it.NeedFlag();
    st.pending = it.NeedFlag();
    st.received = it.NeedFlag();
    for (int s = 1; s <= 3; ++s) st.known[U(s)] = it.NeedFlag();
    for (int slot = 1; slot <= 52 && it.Good(); ++slot) {
        st.hand[U(slot)] = it.NeedNumber(0, 1014);
        const int x = it.NeedNumber(-200, 1000), y = it.NeedNumber(-200, 1000);
        st.pos[U(slot)] = CPoint(x, y);
    }
    for (int c : st.table) it.Require(c == 0 || IsCardCode(c));
    for (int c : {st.led, st.second, st.third}) it.Require(c == 0 || IsCardCode(c));
    // The cards in the slots are each one card of the pack, at most once.
    std::array<bool, 1015> seen{};
    for (int slot = 1; slot <= 52 && it.Good(); ++slot) {
        int c = st.hand[U(slot)];
        if (c == 0) continue;
        it.Require(IsCardCode(c));
        if (c > 1000) c = st.contract >= 1 && st.contract <= 4 ? st.contract * 100 + c % 100 : 0;
        it.Require(c != 0 && !seen[U(c)]);
        if (c != 0) seen[U(c)] = true;
    }
    const int rows = it.Good() ? it.NeedNumber(0, CDlgORezultat::kMaxSlots) : 0;
    for (int i = 0; i < rows && it.Good(); ++i) {
        std::array<int, 3> row{};
        for (int s = 0; s < 3; ++s) row[U(s)] = it.NeedNumber(-8, 13);
        st.rows.push_back(row);
    }
    return it.Good();
}

void CBlato::ClearTableForState() {
    OnLButtonDown(CPoint(0, 0));
    NewDeal(false);
}

void CBlato::RefuseTableState(const std::string& why) { ReportToServer("Blato table state refused"); }

void CBlato::ApplyStagedState() {
    const StagedState& st = m_Staged;
    // The queues are empty by now: the state replaces whatever they held from before.
    if (!st.names[1].empty()) m_Name[1] = st.names[1];
    m_Name[2] = st.names[2];
    m_Name[3] = st.names[3];
    m_Phase = st.phase;
    if (st.phase >= 0 || st.phase == -10 || st.phase == -15) {
        m_Contract = m_Announcement = st.contract;
        m_TricksPlayed = st.tricks;
        m_DealNumber = st.deals;
        m_SeatOnTurn = st.onTurn;
        m_TrickLeader = st.leader;
        m_Dealer = st.dealer;
        for (int s = 1; s <= 3; ++s) m_Quota[U(s)] = blato::Quota(m_Dealer, s);
        m_TableCard = st.table;
        for (int s = 1; s <= 3; ++s)
            if (m_TableCard[U(s)] > 0) {
                SetCardPicture(m_TableCard[U(s)], 52 + s);
                m_ItemPos[U(52 + s)] = m_HomePos[U(52 + s)];
            }
        m_LedCard = st.led;
        m_SecondCard = st.second;
        m_ThirdCard = st.third;
        m_TrickWinner = st.winner;
        m_MoveItem = st.moving;
        m_BidStep = st.phase == 3 && st.bidStep == 3 ? 0 : st.bidStep;
        m_PrevBalance = st.prev;
        m_Balance = st.balance;
        if (m_Contract > 0) ContractTitle(m_Dealer, m_Contract);
        m_Dealing = st.dealing;
        if (m_Dealing && m_SoundOn == 1 && m_Phase <= 4) m_Sound.PlayEffect("deal", false);
        m_Moving = st.cardMoving;
        m_AnnouncePending = st.pending;
        m_TalonExchangeReceived = st.received;
        m_DrawRequestsKnown = st.known;
        for (int slot = 1; slot <= 52; ++slot) {
            m_Hand[U(slot)] = st.hand[U(slot)];
            m_ItemPos[U(slot)] = st.pos[U(slot)];
        }
        // The sheet is the host's whole: rows beyond the record are emptied.
        CDlgORezultat& sheet = m_MatchResultDlg;
        sheet.ClearScores();
        for (const auto& row : st.rows) sheet.AddDeal(row[0], row[1], row[2]);
        sheet.ComputeTotals();
        DealPictures(m_Phase > 4);
        if (m_Contract > 0) AssignCardPictures(true);
        if (m_Moving && m_MoveItem > 0 && m_MoveItem <= 55)
            StartMove(m_ItemPos[U(m_MoveItem)], m_HomePos[U(m_MoveItem)], m_MoveItem);
    }
    if (m_pView)
        for (int s = 1; s <= 3; ++s) m_pView->OnSeatPlayerChanged(s);
    InvalidateAll(true);
}
