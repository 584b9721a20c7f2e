// Three-player Belote: the score of a deal (each for himself, the duel after a double), the match
// score sheet, the end of a game with its statistics entry, and the seating of waiting persons.
#include <array>
#include <string>

#include "app/InfoBar.h"
#include "app/OK.h"
#include "app/YESNO.h"
#include "dialogs/DlgRezultat.h"
#include "common/GameFacts.h"
#include "dialogs/GameStatistics.h"
#include "games/belote/Belot3Players.h"
#include "platform/System.h"

namespace {
constexpr std::string_view kBelot3StatisticsKey = gamefacts::GameOf("Belot3").statisticsKey;
}

namespace {

using table::U;
int R(int points) { return (points + 5) / 10; }
using belot::IsRun;

} // namespace

int& CBelot3Players::PointsOf(int seat) {
    static int none = 0;
    CDlgRezultatB3P& d = m_DlgRezultat;
    none = 0;
    return seat == 1 ? d.m_nPoints1 : seat == 2 ? d.m_nPoints2 : seat == 3 ? d.m_nPoints3 : none;
}

int& CBelot3Players::ScoreOf(int seat) {
    static int none = 0;
    CDlgRezultatB3P& d = m_DlgRezultat;
    none = 0;
    return seat == 1 ? d.m_nResult1 : seat == 2 ? d.m_nResult2 : seat == 3 ? d.m_nResult3 : none;
}

int CBelot3Players::DeclarerSeat() const {
    if (belot3::IsSeat(m_DeclarerSeat)) return m_DeclarerSeat;
    if (m_Contract >= 1 && m_Contract <= 6)
        for (int s = 1; s <= 3; ++s)
            if (m_BidMade[U(s)][U(m_Contract)]) return s;
    return 1;
}

std::string CBelot3Players::CleanName(const std::string& name) {
    std::string out;
    out.reserve(name.size());
    for (char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 32 || u == 127 || c == '|' || c == '?' || c == ';' || c == '<' || c == '>') continue;
        out += c;
    }
    return out;
}

// ---- the deal's score -------------------------------------------------------------------------------

void CBelot3Players::ComputeDealScore() {
    CDlgRezultatB3P& d = m_DlgRezultat;
    m_TurnCountdown = m_TurnLimit;
    d.m_strName1 = m_Name[1];
    d.m_strName2 = m_Name[2];
    d.m_strName3 = m_Name[3];

    std::string* belote[4] = {nullptr, &d.m_strBelote1, &d.m_strBelote2, &d.m_strBelote3};
    for (int s = 1; s <= 3; ++s) {
        const int n = m_Belote[U(s)][0];
        if (n < 1 || n > 4) continue;
        PointsOf(s) += 20 * n;
        *belote[s] = BeloteText(n);
    }

    if (m_Contract != 5) {
        std::string* text[4][2] = {{nullptr, nullptr},
                                   {&d.m_strAnnounce1A, &d.m_strAnnounce1B},
                                   {&d.m_strAnnounce2A, &d.m_strAnnounce2B},
                                   {&d.m_strAnnounce3A, &d.m_strAnnounce3B}};
        for (int s = 1; s <= 3; ++s)
            for (int j = 0; j < 2; ++j) {
                *text[s][j] = GetAnnouncementName(m_Announce[U(s)][U(j)]);
                d.m_bAnnounceCounts[s][j] = true;
            }
        for (int s = 1; s <= 3; ++s) {
            const auto& own = m_Announce[U(s)];
            std::array<int, 4> other{};
            for (int o = 1, k = 0; o <= 3; ++o)
                if (o != s) {
                    other[U(k++)] = m_Announce[U(o)][0];
                    other[U(k++)] = m_Announce[U(o)][1];
                }
            const auto disableOthers = [&](bool four) {
                for (int o = 1; o <= 3; ++o)
                    for (int j = 0; j < 2; ++j)
                        if (o != s && (four ? m_Announce[U(o)][U(j)] > 30 : IsRun(m_Announce[U(o)][U(j)])))
                            d.m_bAnnounceCounts[o][j] = false;
            };
            // The highest four of a kind scores every four of a kind of its seat.
            bool fourBest = false;
            for (int c : own) {
                bool above = c > 30;
                for (int o : other) above = above && c > o;
                fourBest = fourBest || above;
            }
            if (fourBest) {
                for (int j = 0; j < 2; ++j)
                    if (own[U(j)] > 30) {
                        PointsOf(s) += AnnouncementValue(own[U(j)]);
                        d.m_bAnnounceCounts[s][j] = true;
                    }
                disableOthers(true);
            }
            // A run no other seat beats disables the others' runs; it scores only when none equals it.
            bool leads = false, strict = false;
            for (int c : own) {
                if (!IsRun(c)) continue;
                bool covers = true, beats = true;
                for (int o : other) {
                    covers = covers && (o > 30 || o <= c);
                    beats = beats && (o > 30 || o < c);
                }
                leads = leads || covers;
                strict = strict || beats;
            }
            if (leads) {
                if (strict)
                    for (int j = 0; j < 2; ++j)
                        if (IsRun(own[U(j)])) {
                            PointsOf(s) += AnnouncementValue(own[U(j)]);
                            d.m_bAnnounceCounts[s][j] = true;
                        }
                disableOthers(false);
            }
        }
    }

    d.m_strRemarks.clear();
    const bool noTrick[4] = {false, m_NoTrick1, m_NoTrick2, m_NoTrick3};
    for (int x = 1; x <= 3; ++x)
        if (noTrick[x])
            for (int y = 1; y <= 3; ++y)
                if (!noTrick[y]) PointsOf(y) += 50;

    // Every deal is scored afresh; a deal that no row fits is drawn and its points carried.
    for (int s = 1; s <= 3; ++s) ScoreOf(s) = 0;
    const int P[4] = {0, d.m_nPoints1, d.m_nPoints2, d.m_nPoints3};
    const int H = m_CarriedPoints;
    int carried = 0;
    bool drawn = false;
    const auto others = [](int seat, int& a, int& b) {
        a = seat % 3 + 1;
        b = a % 3 + 1;
    };

    if (!belot3::IsSeat(m_DoubledBy) && !belot3::IsSeat(m_RedoubledBy)) {
        const int c = DeclarerSeat();
        int x = 0, y = 0;
        others(c, x, y);
        if (P[c] > P[x] && P[c] > P[y]) {
            ScoreOf(c) = H + R(P[c]);
            ScoreOf(x) = R(P[x]);
            ScoreOf(y) = R(P[y]);
        } else if (P[x] > P[c] && P[x] > P[y]) {
            ScoreOf(x) = H + R(P[x] + P[c]);
            ScoreOf(y) = R(P[y]);
        } else if (P[y] > P[c] && P[y] > P[x]) {
            ScoreOf(y) = H + R(P[y] + P[c]);
            ScoreOf(x) = R(P[x]);
        } else if (P[x] == P[y] && P[x] > P[c]) {
            ScoreOf(x) = H / 2 + (P[x] + P[c] / 2 + 5) / 10;
            ScoreOf(y) = H / 2 + (P[y] + P[c] / 2 + 5) / 10;
        } else {
            // The declarer level with the best other seat (all three level included).
            ScoreOf(x) = R(P[x]);
            ScoreOf(y) = R(P[y]);
            carried = H + R(P[c]);
            drawn = true;
        }
    } else {
        const bool redoubled = belot3::IsSeat(m_RedoubledBy);
        const int f = redoubled ? 4 : 2;
        const int l = redoubled ? m_RedoubledBy : m_DoubledBy;
        int k = 0;
        if (redoubled) {
            k = m_DoublerBeforeRedouble;
        } else {
            k = DeclarerSeat();
            if (k == l) {
                k = 0;
                for (int s = 1; s <= 3 && k == 0; ++s)
                    if (s != l && m_Contract >= 1 && m_Contract <= 6 && m_BidMade[U(s)][U(m_Contract)]) k = s;
            }
        }
        if (!belot3::IsSeat(k) || k == l) {
            // The auction left no opponent for the call: the declarer, else the seat after the caller.
            const int declarer = DeclarerSeat();
            k = declarer != l ? declarer : l % 3 + 1;
        }
        const int t = 6 - l - k;
        const int duel = f * R(P[l] + P[k]);
        if (P[l] > P[k] && P[l] > P[t]) {
            ScoreOf(l) = H + duel;
            ScoreOf(t) = R(P[t]);
        } else if (P[k] > P[l] && P[k] > P[t]) {
            ScoreOf(k) = H + duel;
            ScoreOf(t) = R(P[t]);
        } else if (P[t] > P[l] && P[t] > P[k]) {
            ScoreOf(t) = H + R(P[l] + P[k] + P[t]);
        } else if (P[l] == P[k]) {
            ScoreOf(k) = f * R(P[k]);
            ScoreOf(t) = R(P[t]);
            carried = H + f * R(P[l]);
            drawn = true;
        } else {
            // The third seat level with the better of the duel: no one wins the duel's points.
            ScoreOf(t) = R(P[t]);
            carried = H + duel;
            drawn = true;
        }
    }
    m_CarriedPoints = carried;
    if (drawn) d.m_strRemarks += IntToStr(carried) + " " + Tr("Drawn game");
}

void CBelot3Players::ScoreDeal() {
    BeginScoring();
    if (m_Watching) {
        m_Phase = 6;
        return;
    }
    ComputeDealScore();
    CDlgRezultatB3P& d = m_DlgRezultat;
    for (int t = 1; t <= 8; ++t) d.m_nTrickWinner[t] = m_TrickWinnerOf[U(t)];
    for (int i = 1; i <= 24; ++i) d.m_nTrickCards[i] = m_PlayedCards[U(i)];
    if (!d.IsModalRunning()) {
        m_DealResultOpen = true;
        RunDialog(d);
        m_DealResultOpen = false;
    }
    m_TurnCountdown = m_TurnLimit;
}

// ---- the end of a deal and of a game ------------------------------------------------------------

int CBelot3Players::PlaceOfPlayer1() const {
    const CDlgORezultat& r = m_DlgResult;
    return 1 + (r.m_nTotal2 > r.m_nTotal1 ? 1 : 0) + (r.m_nTotal3 > r.m_nTotal1 ? 1 : 0);
}

std::string CBelot3Players::StatisticsText(std::int64_t utcSeconds) const {
    SeatNames names;
    for (int s = 1; s <= 3; ++s) names[U(s)] = CleanName(m_Name[U(s)]);
    StatisticsRecord record;
    ScoredStatisticsRecord(std::string(kBelot3StatisticsKey), names,
                           {m_DlgResult.m_nTotal1, m_DlgResult.m_nTotal2, m_DlgResult.m_nTotal3},
                           TranslatedStatisticsWords(), record);
    return StatisticsEntry(LocalStatisticsTime(utcSeconds), record);
}

std::string CBelot3Players::WinnerText(bool& won) const {
    const CDlgORezultat& sheet = m_DlgResult;
    const int t1 = sheet.m_nTotal1, t2 = sheet.m_nTotal2, t3 = sheet.m_nTotal3;
    int winner = 0;
    if (t1 > t2 && t1 > t3)
        winner = 1;
    else if (t2 > t1 && t2 > t3)
        winner = 2;
    else if (t3 > t1 && t3 > t2)
        winner = 3;
    won = winner == 1;
    return winner == 0 ? std::string() : Tr("The game profit2") + " " + m_Name[U(winner)];
}

std::string CBelot3Players::WinnerMark(bool) const {
    return IntToStr(PlaceOfPlayer1());
}

void CBelot3Players::FinishDeal() {
    if (m_Watching) return;
    if (EndScoredDeal(m_DlgRezultat.m_nResult1, m_DlgRezultat.m_nResult2, m_DlgRezultat.m_nResult3) ==
        table::DealEnd::Retired)
        return;
    AfterScoredDeal();
    InvalidateScoreBox();
}
