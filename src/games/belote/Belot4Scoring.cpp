// Four-player Belote: the score of a deal, the match score sheet, the end of the game and the
// seating of persons waiting for a computer seat between deals.
#include <array>
#include <string>
#include <vector>

#include "app/OK.h"
#include "app/YESNO.h"
#include "common/GameFacts.h"
#include "dialogs/GameStatistics.h"
#include "games/belote/Belot4Players.h"
#include "platform/Dialog.h"
#include "platform/System.h"

namespace {
constexpr std::string_view kBelot4StatisticsKey = gamefacts::GameOf("Belot4").statisticsKey;
}

namespace {

// The four announcement codes of a team with where each sits.
struct TeamCodes {
    std::array<int, 4> seat{}, index{}, code{};
};
TeamCodes CodesOf(int team, const std::array<std::array<int, 2>, belot::kSeats>& announce) {
    TeamCodes t;
    const int seats[2] = {team == 1 ? 1 : 2, team == 1 ? 3 : 4};
    for (int k = 0; k < 4; ++k) {
        const auto u = static_cast<std::size_t>(k);
        t.seat[u] = seats[k / 2];
        t.index[u] = k % 2;
        t.code[u] = announce[static_cast<std::size_t>(t.seat[u])][static_cast<std::size_t>(k % 2)];
    }
    return t;
}

bool IsSequence(int code) { return code > 0 && code < 30; }

} // namespace

void CBelot4Players::ComputeDealScore() {
    CDlgRezultat& d = m_DlgRezultat;
    m_TurnCountdown = m_TurnLimit;
    d.m_strName1 = m_Name[1];
    d.m_strName2 = m_Name[2];
    d.m_strName3 = m_Name[3];
    d.m_strName4 = m_Name[4];
    int* points[3] = {nullptr, &d.m_nPoints1, &d.m_nPoints2};

    std::string* belote[5] = {nullptr, &d.m_strBelote1, &d.m_strBelote2, &d.m_strBelote3, &d.m_strBelote4};
    for (int s = 1; s <= 4; ++s) {
        const int n = m_Belote[s][0];
        if (n < 1 || n > 4) continue;
        *points[TeamOf(s)] += 20 * n;
        *belote[s] = BeloteText(n);
    }

    if (m_Contract != 5) {
        std::string* text[5][2] = {{nullptr, nullptr},
                                   {&d.m_strAnnounce1A, &d.m_strAnnounce1B},
                                   {&d.m_strAnnounce2A, &d.m_strAnnounce2B},
                                   {&d.m_strAnnounce3A, &d.m_strAnnounce3B},
                                   {&d.m_strAnnounce4A, &d.m_strAnnounce4B}};
        for (int s = 1; s <= 4; ++s)
            for (int j = 0; j < 2; ++j) {
                *text[s][j] = GetAnnouncementName(m_Announce[s][j]);
                d.m_bAnnounceCounts[s][j] = true;
            }
        for (int team = 1; team <= 2; ++team) {
            const TeamCodes own = CodesOf(team, m_Announce), other = CodesOf(3 - team, m_Announce);
            // The highest four of a kind scores every four of a kind of its side.
            bool fourBest = false;
            for (int c : own.code) {
                bool above = c > 30;
                for (int o : other.code) above = above && c > o;
                fourBest = fourBest || above;
            }
            if (fourBest) {
                for (int k = 0; k < 4; ++k)
                    if (own.code[k] > 30) {
                        *points[team] += AnnouncementValue(own.code[k]);
                        d.m_bAnnounceCounts[own.seat[k]][own.index[k]] = true;
                    }
                for (int k = 0; k < 4; ++k)
                    if (other.code[k] > 30) d.m_bAnnounceCounts[other.seat[k]][other.index[k]] = false;
            }
            // A sequence that the other side cannot match scores every sequence of its side; an
            // equal best sequence on both sides lets none count.
            bool coversAll = false, beatsAll = false;
            for (int c : own.code) {
                if (!IsSequence(c)) continue;
                bool covers = true, beats = true;
                for (int o : other.code) {
                    covers = covers && (o > 30 || c >= o);
                    beats = beats && (o > 30 || c > o);
                }
                coversAll = coversAll || covers;
                beatsAll = beatsAll || beats;
            }
            if (coversAll) {
                if (beatsAll)
                    for (int k = 0; k < 4; ++k)
                        if (IsSequence(own.code[k])) {
                            *points[team] += AnnouncementValue(own.code[k]);
                            d.m_bAnnounceCounts[own.seat[k]][own.index[k]] = true;
                        }
                for (int k = 0; k < 4; ++k)
                    if (IsSequence(other.code[k])) d.m_bAnnounceCounts[other.seat[k]][other.index[k]] = false;
            }
        }
    }

    d.m_strRemarks.clear();
    if (m_NoTrick2) {
        d.m_strRemarks = Tr("Capot");
        d.m_nPoints1 += 90;
    }
    if (m_NoTrick1) {
        d.m_strRemarks = Tr("Capot");
        d.m_nPoints2 += 90;
    }
    const bool capot = m_NoTrick1 || m_NoTrick2;
    const int t1 = d.m_nPoints1, t2 = d.m_nPoints2, s = t1 + t2;
    int c = m_CarriedPoints;
    int game[3] = {0, 0, 0};
    const auto payCarried = [&] {
        if (c > 0) d.m_strRemarks += "+ " + IntToStr(c) + " " + Tr("Drawn game");
    };
    const auto drawn = [&](int added) {
        c += added;
        d.m_strRemarks += " , " + IntToStr(c) + " " + Tr("Drawn game");
    };
    const int kind = m_Contract == 5 ? 1 : m_Contract == 6 ? 2 : 0; // suit, no trumps, all trumps

    if (m_DoubledBy <= 0 && m_RedoubledBy <= 0) {
        static constexpr int kA[3] = {3, 4, 5}, kB[3] = {4, 5, 6}, kI[3] = {-2, 0, 2};
        int declarer = TeamOf(m_DeclarerSeat);
        if (declarer == 0) {
            // Without the declaring seat, the bids tell.
            for (int seat = 1; seat <= 4 && declarer == 0; ++seat)
                if (m_Contract >= 1 && m_Contract <= 8 && m_BidMade[seat][m_Contract]) declarer = TeamOf(seat);
            if (declarer == 0) declarer = 1;
        }
        const int defender = 3 - declarer;
        const int td = declarer == 1 ? t1 : t2, tf = declarer == 1 ? t2 : t1;
        if (td > tf) {
            payCarried();
            game[declarer] = c + (td + kA[kind]) / 10;
            game[defender] = (tf + kB[kind]) / 10;
            c = 0;
        } else if (tf > td) {
            payCarried();
            game[defender] = c + (s + kI[kind]) / 10;
            c = 0;
            d.m_strRemarks += " - " + Tr("Inside");
        } else {
            game[defender] = (td + kB[kind]) / 10;
            drawn(game[defender]);
        }
    } else {
        const bool redoubled = m_RedoubledBy > 0;
        const int m = redoubled ? 4 : 2;
        if (t1 != t2) {
            const int winner = t1 > t2 ? 1 : 2;
            int w = 0;
            if (kind == 0) w = capot ? (s - 2) / 10 : (m * s - 2 * m) / 10;
            else if (kind == 1) w = capot ? s / 10 : m * s / 10;
            else w = capot ? (s + 2) / 10 : (m * s + 2 * m) / 10;
            payCarried();
            game[winner] = c + w;
            c = 0;
        } else {
            const int t = t1;
            int v = 0;
            if (kind == 0) v = capot ? t / 10 : m * t / 10;
            else if (kind == 1) v = capot ? s / 10 : (m / 2) * s / 10;
            else v = capot ? (s + 2) / 10 : ((m / 2) * s + 2 * (m / 2)) / 10;
            const int caller = TeamOf(redoubled ? m_RedoubledBy : m_DoubledBy);
            const int other = caller == 1 ? 2 : 1;
            game[other] = v;
            drawn(v);
        }
    }
    d.m_nResult1 = game[1];
    d.m_nResult2 = game[2];
    m_LastDealTeam1 = game[1];
    m_LastDealTeam2 = game[2];
    m_CarriedPoints = c;
}

void CBelot4Players::ScoreDeal() {
    BeginScoring();
    if (m_Watching) {
        m_Phase = 6;
        return;
    }
    ComputeDealScore();
    CDlgRezultat& d = m_DlgRezultat;
    for (int k = 1; k <= 8; ++k) d.m_nTrickWinner[k] = m_TrickWinnerOf[k];
    for (int k = 1; k <= 32; ++k) d.m_nTrickCards[k] = m_PlayedCards[k];
    if (!d.IsModalRunning()) {
        m_DealResultOpen = true;
        RunDialog(d);
        m_DealResultOpen = false;
    }
    m_TurnCountdown = m_TurnLimit;
}

std::string CBelot4Players::StatisticsText(std::int64_t utcSeconds) const {
    SeatNames names;
    for (int s = 1; s <= 4; ++s) names[static_cast<std::size_t>(s)] = m_Name[s];
    StatisticsRecord record;
    ScoredStatisticsRecord(std::string(kBelot4StatisticsKey), names,
                           {m_DlgResult.m_nTotal1, m_DlgResult.m_nTotal2}, TranslatedStatisticsWords(),
                           record);
    return StatisticsEntry(LocalStatisticsTime(utcSeconds), record);
}

std::string CBelot4Players::WinnerText(bool& won) const {
    won = m_DlgResult.m_nTotal1 > m_DlgResult.m_nTotal2;
    return Tr("The game profit") + " " + m_Name[won ? 1 : 2] + " " + Tr("and") + " " + m_Name[won ? 3 : 4];
}

void CBelot4Players::CheckGameEnd() {
    if (m_Watching) return;
    if (EndScoredDeal(m_DlgRezultat.m_nResult1, m_DlgRezultat.m_nResult2, 0) == table::DealEnd::Retired)
        return;
    AfterScoredDeal();
    InvalidateScoreBox();
}
