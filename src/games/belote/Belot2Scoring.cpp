// Two-player Belote: the score of a deal, the match score sheet, the end of the game and the
// seating of a person waiting for seat 2 between deals.
#include <string>

#include "app/InfoBar.h"
#include "app/OK.h"
#include "app/YESNO.h"
#include "dialogs/DlgRezultat.h"
#include "common/GameFacts.h"
#include "dialogs/GameStatistics.h"
#include "games/belote/Belot2Players.h"
#include "platform/System.h"

namespace {
constexpr std::string_view kBelot2StatisticsKey = gamefacts::GameOf("Belot2").statisticsKey;
}

namespace {

using belot::IsRun;
int Rounded(int points) { return (points + 5) / 10; }

} // namespace

void CBelot2Players::ComputeDealScore() {
    CDlgRezultatB2P& d = m_DlgRezultat;
    m_TurnCountdown = m_TurnLimit;
    d.m_strName1 = m_Name[1];
    d.m_strName2 = m_Name[2];
    int* points[3] = {nullptr, &d.m_nPoints1, &d.m_nPoints2};

    std::string* belote[3] = {nullptr, &d.m_strBelote1, &d.m_strBelote2};
    for (int s = 1; s <= 2; ++s) {
        const int n = m_Belote[s][0];
        if (n < 1 || n > 4) continue;
        *points[s] += 20 * n;
        *belote[s] = BeloteText(n);
    }

    for (auto& seat : d.m_bAnnounceCounts)
        seat[0] = seat[1] = true;
    for (std::string* t : {&d.m_strAnnounce1A, &d.m_strAnnounce2A, &d.m_strAnnounce1B, &d.m_strAnnounce2B})
        t->clear();
    if (m_Contract != 5) {
        d.m_strAnnounce1A = GetAnnouncementName(m_Announce[1][0]);
        d.m_strAnnounce2A = GetAnnouncementName(m_Announce[2][0]);
        d.m_strAnnounce1B = GetAnnouncementName(m_Announce[1][1]);
        d.m_strAnnounce2B = GetAnnouncementName(m_Announce[2][1]);
        // Each kind is compared on its own; seat 1's rules run first, then seat 2's.
        for (int s = 1; s <= 2; ++s) {
            const int o = 3 - s;
            const auto& own = m_Announce[s];
            const auto& other = m_Announce[o];
            const auto fourCounts = [&](int c) {
                if (c <= 30) return false;
                // Seat 1 must be above both of seat 2's codes, seat 2 only not below seat 1's.
                return s == 1 ? c > other[0] && c > other[1] : c >= other[0] && c >= other[1];
            };
            if (fourCounts(own[0]) || fourCounts(own[1])) {
                for (int j = 0; j < 2; ++j) {
                    if (own[j] > 30) {
                        *points[s] += AnnouncementValue(own[j]);
                        d.m_bAnnounceCounts[s][j] = true;
                    }
                    if (other[j] > 30) d.m_bAnnounceCounts[o][j] = false;
                }
            }
            bool covers = false, beats = false;
            for (int c : own) {
                if (!IsRun(c)) continue;
                bool cov = true, beat = true;
                for (int x : other)
                    if (IsRun(x)) {
                        cov = cov && x <= c;
                        beat = beat && x < c;
                    }
                covers = covers || cov;
                beats = beats || beat;
            }
            if (covers) {
                for (int j = 0; j < 2; ++j) {
                    if (beats && IsRun(own[j])) {
                        *points[s] += AnnouncementValue(own[j]);
                        d.m_bAnnounceCounts[s][j] = true;
                    }
                    if (IsRun(other[j])) d.m_bAnnounceCounts[o][j] = false;
                }
            }
        }
    }

    d.m_strRemarks.clear();
    if (m_NoTrick2) {
        d.m_nPoints1 += 90;
        d.m_strRemarks = Tr("Capot");
    }
    if (m_NoTrick1) {
        d.m_nPoints2 += 90;
        d.m_strRemarks = Tr("Capot");
    }
    const bool capot = m_NoTrick1 || m_NoTrick2;
    const int p1 = d.m_nPoints1, p2 = d.m_nPoints2, all = Rounded(p1 + p2);
    int k = m_CarriedPoints;
    int game[3] = {0, 0, 0};
    const auto carried = [&] {
        if (k > 0) d.m_strRemarks += "+ " + IntToStr(k) + " " + Tr("Drawn game");
    };
    const auto drawn = [&](int share) {
        k += share;
        d.m_strRemarks += " , " + IntToStr(k) + " " + Tr("Drawn game");
    };

    if (m_DoubledBy <= 0 && m_RedoubledBy <= 0) {
        const int declarer = ContractSeat() == 2 ? 2 : 1, defender = 3 - declarer;
        const int pd = *points[declarer], pf = *points[defender];
        if (pd > pf) {
            carried();
            game[declarer] = k + Rounded(pd);
            game[defender] = Rounded(pf);
            k = 0;
        } else if (pd < pf) {
            carried();
            d.m_strRemarks += " - " + Tr("Inside");
            game[defender] = k + all;
            k = 0;
        } else {
            game[defender] = Rounded(pd);
            drawn(game[defender]);
        }
    } else {
        const bool redoubled = m_RedoubledBy > 0;
        const int m = capot ? 1 : redoubled ? 4 : 2;
        if (p1 != p2) {
            carried();
            game[p1 > p2 ? 1 : 2] = k + m * all;
            k = 0;
        } else {
            int share = m * Rounded(p1);
            if (m_Contract == 5 || m_Contract == 6) share = redoubled && !capot ? 2 * all : all;
            const int caller = redoubled ? m_RedoubledBy : m_DoubledBy;
            game[caller == 2 ? 1 : 2] = share;
            drawn(share);
        }
    }
    d.m_nResult1 = game[1];
    d.m_nResult2 = game[2];
    m_CarriedPoints = k;
}

void CBelot2Players::ScoreDeal() {
    BeginScoring();
    if (m_Watching) {
        m_Phase = 6;
        return;
    }
    ComputeDealScore();
    CDlgRezultatB2P& d = m_DlgRezultat;
    for (int t = 1; t <= 8; ++t) d.m_nTrickWinner[t] = m_TrickWinnerOf[t];
    for (int c = 1; c <= 16; ++c) d.m_nTrickCards[c] = m_PlayedCards[c];
    if (!d.IsModalRunning()) {
        m_DealResultOpen = true;
        RunDialog(d);
        m_DealResultOpen = false;
    }
    m_TurnCountdown = m_TurnLimit;
}

std::string CBelot2Players::StatisticsText(std::int64_t utcSeconds) const {
    SeatNames names;
    names[1] = m_Name[1];
    names[2] = m_Name[2];
    StatisticsRecord record;
    ScoredStatisticsRecord(std::string(kBelot2StatisticsKey), names,
                           {m_DlgResult.m_nTotal1, m_DlgResult.m_nTotal2}, TranslatedStatisticsWords(),
                           record);
    return StatisticsEntry(LocalStatisticsTime(utcSeconds), record);
}

std::string CBelot2Players::WinnerText(bool& won) const {
    won = m_DlgResult.m_nTotal1 > m_DlgResult.m_nTotal2;
    return Tr("The game profit2") + " " + m_Name[won ? 1 : 2];
}

void CBelot2Players::EndOfDeal() {
    if (m_Watching) return;
    if (EndScoredDeal(m_DlgRezultat.m_nResult1, m_DlgRezultat.m_nResult2, 0) == table::DealEnd::Retired)
        return;
    AfterScoredDeal();
    InvalidateScoreBox();
}
