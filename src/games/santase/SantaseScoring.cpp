// The end of a Schnapsen deal: game points, the deal result, the end of a game with its statistics
// record and the question of a new game, and the host's seating of a waiting person.
#include <string>

#include "app/OK.h"
#include "app/YESNO.h"
#include "common/GameFacts.h"
#include "dialogs/GameStatistics.h"
#include "games/santase/Santase.h"
#include "platform/System.h"

namespace {
constexpr std::string_view kStatisticsKey = gamefacts::GameOf("Santase").statisticsKey;
}

std::string CSantase::StatisticsText(std::int64_t utcSeconds) const {
    SeatNames names;
    names[1] = m_Name[1];
    names[2] = m_Name[2];
    StatisticsRecord record;
    ScoredStatisticsRecord(std::string(kStatisticsKey), names, {m_DlgRezultat.m_nGamePoints1, m_DlgRezultat.m_nGamePoints2},
                           TranslatedStatisticsWords(), record);
    return StatisticsEntry(LocalStatisticsTime(utcSeconds), record);
}

void CSantase::SendGamePoints() {
    SendGame("$|u|" + IntToStr(m_DlgRezultat.m_nGamePoints2) + "|" + IntToStr(m_DlgRezultat.m_nGamePoints1));
}

void CSantase::BookGamePoints() {
    CDlgRezultatSantase& d = m_DlgRezultat;
    const auto g = santase::DealGamePoints(d.m_nDealPoints1, d.m_nDealPoints2, m_ClosedBy, m_NoTrick[1], m_NoTrick[2]);
    d.m_nGamePoints1 += g[1];
    d.m_nGamePoints2 += g[2];
    d.m_strName1 = m_Name[1];
    d.m_strName2 = m_Name[2];
}

bool CSantase::StartMarkDue() const {
    return m_DlgRezultat.m_nGamePoints1 == 0 && m_DlgRezultat.m_nGamePoints2 == 0 && !m_StartReported;
}

std::string CSantase::ScoreLine() const {
    return IntToStr(m_DlgRezultat.m_nGamePoints1) + " : " + IntToStr(m_DlgRezultat.m_nGamePoints2);
}

void CSantase::ShowScoredDeal() {
    CDlgRezultatSantase& d = m_DlgRezultat;
    m_DealResultOpen = true;
    if (d.IsModalRunning()) {
        d.UpdateData(false);
        d.UpdateData(true);
        d.Invalidate();
    } else {
        RunDialog(d);
    }
    m_DealResultOpen = false;
}

bool CSantase::GameOver() {
    return m_DlgRezultat.m_nGamePoints1 >= santase::kGameTarget || m_DlgRezultat.m_nGamePoints2 >= santase::kGameTarget;
}

void CSantase::DealGoesOn() {
    if (!m_LocalGame) return;
    NewDeal();
    InvalidateScores();
}

std::string CSantase::StatisticsKey() const { return std::string(kStatisticsKey); }

std::string CSantase::WinnerText(bool& won) const {
    won = m_DlgRezultat.m_nGamePoints1 > m_DlgRezultat.m_nGamePoints2;
    // The text before the name, as at every other table ("The game is won by Computer2").
    return Tr("The game profit2") + " " + m_Name[won ? 1 : 2];
}

int CSantase::RunBox(const std::string& text, bool question) {
    return table::RunTextBox(text, question, [this](CDialog& box) { return RunDialog(box); });
}

void CSantase::RestartMatch() {
    if (m_Online) return; // the host's next deal starts the new game
    NewGame();
    InvalidateScores();
}

void CSantase::ScoreDeal() {
    CDlgRezultatSantase& d = m_DlgRezultat;
    if (m_Watching) {
        BookGamePoints();
        if (d.m_nGamePoints1 >= santase::kGameTarget || d.m_nGamePoints2 >= santase::kGameTarget) {
            d.m_nGamePoints1 = d.m_nGamePoints2 = 0;
            if (m_pView) m_pView->Invalidate(true);
        }
        return;
    }
    m_SeatReady[1] = false;
    m_TurnCountdown = m_TurnLimit;
    for (int t = 1; t <= 12; ++t) d.m_nTrickWinner[t] = m_TrickWinnerHistory[static_cast<std::size_t>(t)];
    for (int c = 1; c <= 24; ++c) d.m_nTrickCards[c] = m_PlayedCards[static_cast<std::size_t>(c)];
    // A no to the New Game question retires the game: this object is not used after it.
    if (table::EndDeal(*this, m_pView, *this) == table::DealEnd::Retired) return;

    if (m_Online && m_TableCreator) {
        table::SeatWaitingPersons(*this, m_pView, *this);
        if (HasMessage()) {
            ClearMessages();
            ReportToServer("Santase Server - ima saobshtenie v bufera sled kraia na igrata");
        }
    }
    m_SeatReady[1] = true;
    m_TurnCountdown = m_TurnLimit;
}
