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

void CSantase::ScoreDeal() {
    CDlgRezultatSantase& d = m_DlgRezultat;
    const auto applyRule = [this, &d] {
        const auto g = santase::DealGamePoints(d.m_nDealPoints1, d.m_nDealPoints2, m_ClosedBy, m_NoTrick[1], m_NoTrick[2]);
        d.m_nGamePoints1 += g[1];
        d.m_nGamePoints2 += g[2];
        d.m_strName1 = m_Name[1];
        d.m_strName2 = m_Name[2];
    };
    if (m_Watching) {
        applyRule();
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
    if (m_Online && d.m_nGamePoints1 == 0 && d.m_nGamePoints2 == 0 && !m_StartReported) {
        SendGame("L");
        m_StartReported = true;
    }
    applyRule();
    const std::string score = IntToStr(d.m_nGamePoints1) + " : " + IntToStr(d.m_nGamePoints2);
    if (m_Online) SendGame("X|" + score);

    m_DealResultOpen = true;
    if (d.IsModalRunning()) {
        d.UpdateData(false);
        d.UpdateData(true);
        d.Invalidate();
    } else {
        RunDialog(d);
    }
    m_DealResultOpen = false;

    if (d.m_nGamePoints1 < santase::kGameTarget && d.m_nGamePoints2 < santase::kGameTarget) {
        if (m_LocalGame) {
            NewDeal();
            InvalidateScores();
        }
    } else {
        AppendStatisticsEntry(std::string(kStatisticsKey), StatisticsText(platform::System().UtcSeconds()));
        const bool won = d.m_nGamePoints1 > d.m_nGamePoints2;
        if (m_Online) SendGame(std::string(won ? "$|n|1|" : "$|n|0|") + score);
        d.m_nDealPoints1 = d.m_nDealPoints2 = 0;
        {
            COK box;
            box.SetText(m_Name[won ? 1 : 2] + " " + Tr("The game profit2"));
            RunDialog(box);
        }
        CYESNO ask;
        ask.SetText(Tr("New Game"));
        if (RunDialog(ask) != IDOK) {
            // The view only retires this game, so nothing below this frame is left with a deleted
            // object; this object is not used after the call.
            if (m_pView) {
                if (m_Online) m_pView->LeaveTable();
                else m_pView->OnSelectGame();
            }
            return;
        }
        if (m_Online) {
            SendGame("X|0 : 0");
        } else {
            NewGame();
            InvalidateScores();
        }
    }

    if (m_Online && m_TableCreator) {
        if (m_SeatTakeover[2]) {
            m_Name[2] = m_TakeoverName[2];
            m_ShowInfo[2] = false;
            if (m_pView) m_pView->OnSeatPlayerChanged(2);
            d.m_strName2 = m_Name[2];
            m_SeatPerson[2] = true;
            m_SeatReady[2] = true;
            m_SeatTakeover[2] = false;
            m_TakeoverName[2].clear();
            SendGamePoints();
            SendGame("$|v");
            const CPoint n = m_NamePos[2];
            InvalidateTable(CRect(n.x - 3, n.y - 3, n.x + 120, n.y + 23), true);
        }
        if (HasMessage()) {
            ClearMessages();
            ReportToServer("Santase Server - ima saobshtenie v bufera sled kraia na igrata");
        }
    }
    m_SeatReady[1] = true;
    m_TurnCountdown = m_TurnLimit;
}
