// Sergeant Major trick gathering and scoring: closing a trick, the deal result, the score sheet,
// the end of a game with its statistics, the host's seat hand-over and a new game at the table.
#include <string>

#include "common/GameFacts.h"
#include "dialogs/GameStatistics.h"
#include "games/blato/Blato.h"
#include "platform/System.h"

namespace {
constexpr std::string_view kStatisticsKey = gamefacts::GameOf("Blato").statisticsKey;
}

namespace {
using table::U;
} // namespace

int CBlato::Total(int seat) const {
    const CDlgORezultat& s = m_MatchResultDlg;
    return seat == 1 ? s.m_nTotal1 : seat == 2 ? s.m_nTotal2 : s.m_nTotal3;
}

void CBlato::GatherStep() {
    if (m_Moving) return;
    if (m_TrickWinner <= 0 || !(m_Local || m_Online)) return;
    EndTrick();
    SetTimer(CGameHost::kPlayTimer);
    for (int s = 1; s <= 3; ++s) {
        const CPoint p = m_ArrowPos[U(s)];
        Invalidate(CRect(p.x - 4, p.y - 2, p.x + 34, p.y + 34), false);
    }
    for (int slot = 53; slot <= 55; ++slot) {
        const CPoint p = m_ItemPos[U(slot)];
        Invalidate(CRect(p.x, p.y, p.x + m_CardWidth, p.y + m_CardHeight), false);
    }
    for (int slot = 1; slot <= 16; ++slot)
        if (m_Hand[U(slot)] != 0) return;
    if (m_Online) m_Phase = 7;
    ShowDealResult();
    EndDeal();
    if (m_SelectGamePending) return; // the game selection retires this object
    if (m_Online && !m_TableCreator && m_pView && !m_pView->CurrentGameId().empty()) {
        if (HasMessage()) {
            if (!m_Watching) ReportToServer("Ostanalo saobshtenie Karti" + GetQueuedText());
            ClearMessages();
        }
        if (HasMessage2()) {
            if (!m_Watching) ReportToServer("Ostanalo saobshtenie Annonsi: " + GetQueuedText2());
            ClearMessages2();
        }
        if (!m_Watching) SendGame("R");
    }
    const CPoint d = m_HomePos[0];
    Invalidate(CRect(d.x - 2, d.y - 4, d.x + m_CardWidth, d.y + m_CardHeight), false);
    Invalidate(CRect(m_HomePos[49].x, m_HomePos[49].y, m_HomePos[52].x + m_CardWidth, m_HomePos[52].y + m_CardHeight),
               false);
}

void CBlato::EndTrick() {
    std::array<int, 3> card = {m_LedCard, m_SecondCard, m_ThirdCard};
    for (int& c : card)
        if (c > 1000) c = m_Contract * 100 + c % 100;
    const int ledSuit = card[0] / 100;
    const int second = blato::NextSeat(m_TrickLeader), third = blato::NextSeat(second);
    if (card[1] / 100 != ledSuit && ledSuit >= 1 && ledSuit <= 4) m_SeatVoid[U(second)][U(ledSuit)] = true;
    if (card[2] / 100 != ledSuit && ledSuit >= 1 && ledSuit <= 4) m_SeatVoid[U(third)][U(ledSuit)] = true;
    for (int suit = 1; suit <= 4; ++suit) {
        auto& list = m_SuitCards[U(suit)];
        for (std::size_t i = 0; i < list.size();) {
            if (list[i].card == card[0] || list[i].card == card[1] || list[i].card == card[2])
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            else ++i;
        }
        m_SuitCardCount[U(suit)] = static_cast<int>(list.size());
    }
    m_TrickLeader = m_TrickWinner;
    m_SeatOnTurn = m_TrickLeader;
    m_TrickWinner = 0;
    m_TableCard.fill(0);
    m_LedCard = m_SecondCard = m_ThirdCard = 0;
    m_TurnCountdown = m_TurnLimit;
}

void CBlato::ShowDealResult() {
    if (m_Watching) {
        m_Phase = 6;
        return;
    }
    m_TurnCountdown = m_TurnLimit;
    CDlgRezultatBlato& dlg = m_DealResultDlg;
    for (int s = 1; s <= 3; ++s) dlg.m_strNames[s] = m_Name[U(s)];
    dlg.m_nBalance1 = m_Balance[1];
    dlg.m_nBalance2 = m_Balance[2];
    dlg.m_nBalance3 = m_Balance[3];
    Log("deal result " + IntToStr(m_Balance[1]) + " " + IntToStr(m_Balance[2]) + " " + IntToStr(m_Balance[3]));
    m_DealResultOpen = true;
    RunDialog(dlg);
    m_DealResultOpen = false;
    m_TurnCountdown = m_TurnLimit;
}

void CBlato::RecordDeal() {
    CDlgORezultat& sheet = m_MatchResultDlg;
    // The rows grow as deals are written, so a long game keeps every deal.
    sheet.AddDeal(m_Balance[1], m_Balance[2], m_Balance[3]);
    sheet.ComputeTotals();
}

bool CBlato::IsGameOver() const {
    if (m_GameLength == 15) return m_DealNumber == 15;
    if (m_GameLength == 9) return m_DealNumber == 9;
    if (m_GameLength == 21) {
        for (int s = 1; s <= 3; ++s) {
            const int a = blato::NextSeat(s), b = blato::NextSeat(a);
            if (Total(s) >= 21 && Total(s) > Total(a) && Total(s) > Total(b)) return true;
        }
    }
    return false;
}

int CBlato::GetPlace() const { return 1 + (Total(2) > Total(1) ? 1 : 0) + (Total(3) > Total(1) ? 1 : 0); }

std::string CBlato::StatisticsRecord(std::int64_t utcSeconds) const {
    SeatNames names;
    for (int s = 1; s <= 3; ++s) names[U(s)] = CleanStatisticsName(m_Name[U(s)]);
    ::StatisticsRecord record;
    ScoredStatisticsRecord(std::string(kStatisticsKey), names, {Total(1), Total(2), Total(3)}, TranslatedStatisticsWords(), record);
    return StatisticsEntry(LocalStatisticsTime(utcSeconds), record);
}

std::string CBlato::WinnerText(bool& won) const {
    const int t1 = Total(1), t2 = Total(2), t3 = Total(3);
    won = true;
    if (t1 > t2 && t1 > t3) return Tr("The game profit2") + " " + m_Name[1];
    if (t2 > t1 && t2 > t3) {
        won = false;
        return Tr("The game profit2") + " " + m_Name[2];
    }
    if (t3 > t1 && t3 > t2) {
        won = false;
        return Tr("The game profit2") + " " + m_Name[3];
    }
    if (t1 == t2 && t2 == t3) return Tr("The score is even");
    if (t1 == t2) return Tr("The game profit") + " " + m_Name[1] + " " + Tr("and") + " " + m_Name[2];
    if (t1 == t3) return Tr("The game profit") + " " + m_Name[1] + " " + Tr("and") + " " + m_Name[3];
    won = false;
    return Tr("The game profit") + " " + m_Name[2] + " " + Tr("and") + " " + m_Name[3];
}

bool CBlato::StartMarkDue() const { return m_DealNumber == 1 && !m_StartReported; }

void CBlato::BookDeal() {
    RecordDeal();
    CDlgORezultat& sheet = m_MatchResultDlg;
    m_MatchResultOpen = true;
    for (int s = 1; s <= 3; ++s) sheet.m_strNames[s] = m_Name[U(s)];
    sheet.m_nMode = 3;
}

std::string CBlato::ScoreLine() const { return IntToStr(Total(1)) + " : " + IntToStr(Total(2)) + " : " + IntToStr(Total(3)); }

void CBlato::ShowScoredDeal() {
    CDlgORezultat& sheet = m_MatchResultDlg;
    Log("totals " + ScoreLine());
    if (sheet.IsModalRunning()) {
        sheet.m_List.DeleteAllItems();
        sheet.FillDealList();
    } else {
        RunDialog(sheet);
    }
    m_MatchResultOpen = false;
}

void CBlato::DealGoesOn() {
    if (m_Local) NewDeal(false);
}

std::string CBlato::StatisticsKey() const { return std::string(kStatisticsKey); }

void CBlato::OnGameOver(bool won) {
    CDlgORezultat& sheet = m_MatchResultDlg;
    if (won) ++sheet.m_nWon;
    else ++sheet.m_nLost;
    bool unused = true;
    Log("game over: " + WinnerText(unused));
}

void CBlato::OnRetire(bool online) {
    // The view retires this game once the step has returned; nothing here touches it after.
    if (!online) m_SelectGamePending = true;
}

void CBlato::EndDeal() {
    if (m_Watching) {
        InvalidateScoreLine();
        m_TurnCountdown = m_TurnLimit;
        return;
    }
    m_TurnCountdown = m_TurnLimit;
    if (table::EndDeal(*this, m_pView, *this) == table::DealEnd::Retired) {
        if (m_Online) {
            InvalidateScoreLine();
            m_TurnCountdown = m_TurnLimit;
        }
        return;
    }
    if (m_Online) {
        m_Phase = 6;
        if (m_TableCreator) {
            table::SeatWaitingPersons(*this, m_pView, *this);
            if (m_WatchersPresent) SendScoreHistory(1);
        }
    }
    InvalidateBalances();
    InvalidateScoreLine();
    m_TurnCountdown = m_TurnLimit;
}

void CBlato::SendScoreHistory(int seat) {
    if (seat < 1 || seat > 3) return;
    const CDlgORezultat& sheet = m_MatchResultDlg;
    const int used = sheet.FirstFreeSlot() < 0 ? sheet.SlotCount() : sheet.FirstFreeSlot();
    const auto row = [&](int s, int i) { return sheet.m_nScores[s - 1][i]; };
    const auto send = [&](int i, int a, int b, int c) {
        SendGame("$|u|" + IntToStr(seat) + "|" + IntToStr(row(a, i)) + "|" + IntToStr(row(b, i)) + "|" +
                 IntToStr(row(c, i)));
    };
    if (seat == 1) {
        // Watchers get the sheet whole, started over, so no deal is missing or doubled there.
        SendGame("$|u|1|-|-|-");
        for (int i = 0; i < used; ++i)
            if (row(1, i) > CDlgORezultat::kEmpty) send(i, 1, 2, 3);
    } else {
        for (int i = 0; i < used; ++i) {
            if (row(1, i) <= CDlgORezultat::kEmpty) continue;
            if (seat == 2) send(i, 2, 3, 1);
            else send(i, 3, 1, 2);
        }
    }
    SendUsedAnnouncements(seat);
}

void CBlato::SendUsedAnnouncements(int seat) {
    if (seat < 1 || seat > 3) return;
    for (int k = 0; k <= 5; ++k)
        for (int p = 1; p <= 3; ++p) {
            const int q = seat == 1 ? p : blato::SeenFrom(p, seat);
            SendGame("$|h|" + IntToStr(seat) + "|" + IntToStr(q) + "|" + IntToStr(k) + "|" +
                     (m_AnnounceUsed[U(p)][U(k)] ? "1" : "0"));
        }
}

void CBlato::ResetGame() {
    m_TalonExchangeReceived = m_DrawBusy = m_GetCardsDlgShown = false;
    m_StartReported = false;
    m_PauseUsed = false;
    m_DealNumber = 0;
    m_LedCard = m_SecondCard = m_ThirdCard = 0;
    for (auto& used : m_AnnounceUsed) used.fill(false);
    m_DrawRequestsKnown.fill(false);
    CDlgORezultat& sheet = m_MatchResultDlg;
    sheet.ClearScores();
    sheet.m_nTotal1 = sheet.m_nTotal2 = sheet.m_nTotal3 = 0;
    // A new game starts level and with no announcement made.
    m_Balance.fill(0);
    m_PrevBalance.fill(0);
    m_Announcement = -1;
    if (m_Local) NewDeal(false);
    for (int s = 1; s <= 3; ++s) m_SavedName[U(s)] = m_Name[U(s)];
    AddInfoSeparator();
    if (m_Online && m_TableCreator && m_WatchersPresent) SendScoreHistory(1);
    Log("new game");
}

void CBlato::InvalidateScoreLine() { Invalidate(CRect(628, 28, 795, 52), true); }

void CBlato::ShowScoreSheet() {
    CDlgORezultat& sheet = m_MatchResultDlg;
    if (sheet.IsModalRunning()) return;
    for (int s = 1; s <= 3; ++s) sheet.m_strNames[s] = m_Name[U(s)];
    sheet.m_nMode = 3;
    RunDialog(sheet);
}

void CBlato::RememberDealtCards() {}
