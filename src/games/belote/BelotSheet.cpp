// The match sheet of every table: a scored deal booked and shown, the rules that keep a game going
// past the target, and the question for a new game.
#include <string>

#include "app/MainFrame.h"
#include "app/OK.h"
#include "app/YESNO.h"
#include "games/belote/Belot.h"
#include "view/PlenvoView.h"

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

bool CBelot::BookDeal(int result1, int result2, int result3) {
    const bool three = m_TableSeats == 3;
    CDlgORezultat& sheet = m_DlgResult;
    if (m_Online && sheet.m_nTotal1 == 0 && sheet.m_nTotal2 == 0 && (!three || sheet.m_nTotal3 == 0) &&
        !m_FirstCardSent) {
        SendGame("L");
        m_FirstCardSent = true;
    }
    // Every deal is booked, however long the game runs: a tie or a capot above the target is
    // always settled by a later deal.
    if (three) sheet.AddDeal(result1, result2, result3);
    else sheet.AddDeal(result1, result2);
    sheet.ComputeTotals();
    const int t1 = sheet.m_nTotal1, t2 = sheet.m_nTotal2, t3 = three ? sheet.m_nTotal3 : 0;

    m_ResultListOpen = true;
    for (int s = 1; s <= m_TableSeats; ++s) sheet.m_strNames[s] = m_Name[static_cast<std::size_t>(s)];
    sheet.m_nMode = m_TableSeats;
    if (m_Online) SendGame("X|" + SheetScore());
    if (sheet.IsModalRunning()) {
        // The sheet is already up (Scoring beneath this step): it shows the new deal in place.
        sheet.m_List.DeleteAllItems();
        sheet.FillDealList();
    } else {
        RunDialog(sheet);
    }
    m_ResultListOpen = false;

    constexpr int target = kGameTarget;
    // At three the game cannot end while two seats took no trick, nor while two of them stand
    // level above the target; at two seats or two pairs any capot or any tie keeps it going.
    bool capot = m_NoTrick1 || m_NoTrick2;
    bool even = t1 == t2;
    if (three) {
        capot = (m_NoTrick1 ? 1 : 0) + (m_NoTrick2 ? 1 : 0) + (m_NoTrick3 ? 1 : 0) >= 2;
        even = (t1 == t2 && t1 > target) || (t1 == t3 && t1 > target) || (t2 == t3 && t2 > target);
    }
    if (t1 < target && t2 < target && (!three || t3 < target)) {
        if (m_LocalGame) NewDeal();
        return false;
    }
    if (capot) {
        ShowSheetMessage(Tr("You can't end the game with capot."));
        if (m_LocalGame) NewDeal();
        return false;
    }
    if (even) {
        ShowSheetMessage(Tr("The score is even. There will be one more deal."));
        if (m_LocalGame) NewDeal();
        return false;
    }
    return true;
}

bool CBelot::AskNewGame() {
    if (m_Online) SendGame(m_TableSeats == 3 ? "X|0 : 0 : 0" : "X|0 : 0");
    CYESNO ask;
    ask.SetText(Tr("New Game"));
    if (RunDialog(ask) != IDOK) {
        // The view only retires this game: it goes at the next tick outside every handler, so
        // nothing below this frame or around a modal loop is left with a deleted object.
        if (m_pView) {
            if (m_Online) m_pView->LeaveTable();
            else m_pView->OnSelectGame();
        }
        return false;
    }
    ResetMatch();
    return true;
}

void CBelot::ResetMatch() {
    m_FirstCardSent = false;
    CDlgORezultat& sheet = m_DlgResult;
    sheet.m_nTotal1 = sheet.m_nTotal2 = sheet.m_nTotal3 = 0;
    m_CarriedPoints = 0;
    sheet.ClearScores();
    m_PauseUsed = false;
    m_Pause.clear();
    if (m_LocalGame) NewDeal();
    for (int s = 1; s <= m_TableSeats; ++s) {
        const auto u = static_cast<std::size_t>(s);
        m_Announce[u] = {0, 0};
        m_StartName[u] = m_Name[u];
    }
    if (m_pView && m_pView->m_pMainFrame && m_pView->m_pMainFrame->InfoBar().IsWindow())
        m_pView->m_pMainFrame->InfoBar().AddSeparator();
}

void CBelot::ShowScoreSheet() {
    CDlgORezultat& sheet = m_DlgResult;
    if (sheet.IsModalRunning()) return; // already up beneath this command
    for (int s = 1; s <= m_TableSeats; ++s) sheet.m_strNames[s] = m_Name[static_cast<std::size_t>(s)];
    sheet.m_nMode = m_TableSeats;
    RunDialog(sheet);
}
