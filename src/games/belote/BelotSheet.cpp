// The match sheet of every table and the kit's hooks of the end of a deal: a scored deal booked
// and shown, the rules that keep a game going past the target, the new game; and the seating of
// the persons who wait for a seat.
#include <algorithm>
#include <string>
#include <string_view>

#include "app/InfoBar.h"
#include "app/OK.h"
#include "app/YESNO.h"
#include "common/GameFacts.h"
#include "games/belote/Belot.h"

std::string CBelot::SheetScore() const {
    const CDlgORezultat& sheet = m_DlgResult;
    std::string score = IntToStr(sheet.m_nTotal1) + " : " + IntToStr(sheet.m_nTotal2);
    if (m_TableSeats == 3) score += " : " + IntToStr(sheet.m_nTotal3);
    return score;
}

void CBelot::ShowSheetMessage(const std::string& text) {
    COK box;
    box.SetText(text);
    RunDialog(box);
}

table::DealEnd CBelot::EndScoredDeal(int result1, int result2, int result3) {
    m_Booked = {result1, result2, result3};
    return table::EndDeal(*this, m_pView, *this);
}

bool CBelot::StartMarkDue() const {
    const CDlgORezultat& sheet = m_DlgResult;
    return sheet.m_nTotal1 == 0 && sheet.m_nTotal2 == 0 && (m_TableSeats != 3 || sheet.m_nTotal3 == 0) &&
           !m_FirstCardSent;
}

void CBelot::BookDeal() {
    CDlgORezultat& sheet = m_DlgResult;
    // Every deal is booked, however long the game runs: a tie or a capot above the target is
    // always settled by a later deal.
    if (m_TableSeats == 3)
        sheet.AddDeal(m_Booked[0], m_Booked[1], m_Booked[2]);
    else
        sheet.AddDeal(m_Booked[0], m_Booked[1]);
    sheet.ComputeTotals();
}

void CBelot::ShowScoredDeal() {
    CDlgORezultat& sheet = m_DlgResult;
    m_ResultListOpen = true;
    for (int s = 1; s <= m_TableSeats; ++s) sheet.m_strNames[s] = m_Name[static_cast<std::size_t>(s)];
    sheet.m_nMode = m_TableSeats;
    if (sheet.IsModalRunning()) {
        // The sheet is already up (Scoring beneath this step): it shows the new deal in place.
        sheet.m_List.DeleteAllItems();
        sheet.FillDealList();
    } else {
        RunDialog(sheet);
    }
    m_ResultListOpen = false;
}

bool CBelot::GameOver() {
    const bool three = m_TableSeats == 3;
    const CDlgORezultat& sheet = m_DlgResult;
    const int t1 = sheet.m_nTotal1, t2 = sheet.m_nTotal2, t3 = three ? sheet.m_nTotal3 : 0;
    constexpr int target = kGameTarget;
    // At three the game cannot end while two seats took no trick, nor while two of them stand
    // level above the target; at two seats or two pairs any capot or any tie keeps it going.
    bool capot = m_NoTrick1 || m_NoTrick2;
    bool even = t1 == t2;
    if (three) {
        capot = (m_NoTrick1 ? 1 : 0) + (m_NoTrick2 ? 1 : 0) + (m_NoTrick3 ? 1 : 0) >= 2;
        even = (t1 == t2 && t1 > target) || (t1 == t3 && t1 > target) || (t2 == t3 && t2 > target);
    }
    if (t1 < target && t2 < target && (!three || t3 < target)) return false;
    if (capot) {
        ShowSheetMessage(Tr("You can't end the game with capot."));
        return false;
    }
    if (even) {
        ShowSheetMessage(Tr("The score is even. There will be one more deal."));
        return false;
    }
    return true;
}

void CBelot::DealGoesOn() {
    if (m_LocalGame) NewDeal();
}

std::string CBelot::StatisticsKey() const {
    static constexpr std::string_view kKeys[] = {gamefacts::GameOf("Belot2").statisticsKey,
                                                 gamefacts::GameOf("Belot3").statisticsKey,
                                                 gamefacts::GameOf("Belot4").statisticsKey};
    return std::string(kKeys[std::clamp(m_TableSeats, 2, 4) - 2]);
}

void CBelot::OnGameOver(bool won) {
    if (won)
        ++m_DlgResult.m_nWon;
    else
        ++m_DlgResult.m_nLost;
}

int CBelot::RunBox(const std::string& text, bool question) {
    return table::RunTextBox(text, question, [this](CDialog& box) { return RunDialog(box); });
}

void CBelot::AfterScoredDeal() {
    if (!m_Online || DealSuperseded()) return;
    m_Phase = 6;
    if (!m_TableCreator || m_Watching) return;
    SeatWaitingPlayers();
    if (m_Watchers) SendScoreHistory(1);
}

void CBelot::SeatWaitingPlayers() {
    table::SeatWaitingPersons(*this, m_pView, *this);
}

std::string CBelot::WaitingName(int seat) const {
    return CleanName(m_WaitingName[static_cast<std::size_t>(seat)]);
}

void CBelot::ClearWaiting(int seat) {
    const auto u = static_cast<std::size_t>(seat);
    m_SeatWaiting[u] = false;
    m_WaitingName[u].clear();
}

void CBelot::ResetMatch() {
    m_FirstCardSent = false;
    CDlgORezultat& sheet = m_DlgResult;
    sheet.m_nTotal1 = sheet.m_nTotal2 = sheet.m_nTotal3 = 0;
    m_CarriedPoints = 0;
    sheet.ClearScores();
    m_PauseUsed = false;
    m_PauseCounted.fill(false);
    m_Pause.clear();
    if (m_LocalGame) NewDeal();
    for (int s = 1; s <= m_TableSeats; ++s) {
        const auto u = static_cast<std::size_t>(s);
        m_Announce[u] = {0, 0};
        m_StartName[u] = m_Name[u];
    }
    CInfoBar* bar = m_pView ? m_pView->InfoBar() : nullptr;
    if (bar && bar->IsWindow()) bar->AddSeparator();
}

void CBelot::ShowScoreSheet() {
    CDlgORezultat& sheet = m_DlgResult;
    if (sheet.IsModalRunning()) return; // already up beneath this command
    for (int s = 1; s <= m_TableSeats; ++s) sheet.m_strNames[s] = m_Name[static_cast<std::size_t>(s)];
    sheet.m_nMode = m_TableSeats;
    RunDialog(sheet);
}
