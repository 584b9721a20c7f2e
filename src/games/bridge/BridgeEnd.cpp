// The end of a bridge deal and of a match: the deal scored onto the rubber sheet or the IMP list,
// its result told, the running score sent, the score dialog shown, and at the end of a rubber or a
// duplicate match the winners, the statistics entry and the New Game question (the table kit's
// end of a deal); then the wait for the next deal, the new match and the score history a newly
// seated person gets.
#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "app/INFO.h"
#include "common/GameFacts.h"
#include "common/TrKey.h"
#include "dialogs/GameStatistics.h"
#include "games/bridge/Bridge.h"
#include "platform/Types.h"

namespace {
using table::U;

constexpr std::string_view kRubberKey = gamefacts::StatisticsKey("Bridge", 1);
constexpr std::string_view kDuplicateKey = gamefacts::StatisticsKey("Bridge", 2);

constexpr auto kSingular = TrKeys("", "Club", "Diamond", "Heart", "Spade", "No Trump");
constexpr auto kPlural = TrCountKeys("", "Clubs", "Diamonds", "Hearts", "Spades", "No Trump");

// The kit's side of the end of a deal, over the table's own members.
class BridgeDealEnd final : public table::DealEndGame {
public:
    explicit BridgeDealEnd(CBridge& game) : g(game) {}
    void SendTableText(const std::string& text) override { g.SendGame(text); }
    bool StartMarkDue() const override {
        if (g.m_MatchStartSent) return false;
        if (g.m_Kind == 2) return g.m_DealNumber == 1;
        return g.m_RubberResult.m_nTrickRows > 0 || g.m_RubberResult.m_nBonusRows > 0;
    }
    void SetStartMarkSent() override { g.m_MatchStartSent = true; }
    void BookDeal() override { g.BookScoredDeal(); }
    std::string ScoreLine() const override { return g.ScoreLine(); }
    void ShowScoredDeal() override { g.ShowScoredDeal(); }
    bool GameOver() override { return g.MatchOver(); }
    void DealGoesOn() override {
        if (g.m_LocalGame) g.NewDeal();
    }
    std::string StatisticsKey() const override {
        return std::string(g.m_Kind == 2 ? kDuplicateKey : kRubberKey);
    }
    std::string StatisticsLine(std::int64_t utcSeconds) const override {
        return g.StatisticsText(utcSeconds);
    }
    std::string WinnerText(bool& won) const override {
        const int side = g.MatchWinner();
        won = side == 1;
        return CMain::Tr("The game profit") + " " + g.m_Name[U(side)] + " " + CMain::Tr("and") + " " +
               g.m_Name[U(side + 2)];
    }
    void OnGameOver(bool won) override {
        g.Log("match " + g.ScoreLine() + " won by side " + std::string(won ? "1" : "2"));
    }
    // "X|0 : 0" follows the yes.
    bool ZeroLineFirst() const override { return false; }
    std::string ZeroScoreLine() const override { return "0 : 0"; }
    int RunBox(const std::string& text, bool question) override {
        const int answer = g.RunBox(text, question);
        return answer == IDYES ? IDOK : answer;
    }
    void OnRetire(bool online) override {
        g.Log("no new match");
        if (!online) g.m_SelectGamePending = true;
    }
    void RestartMatch() override { g.ResetMatch(); }

private:
    CBridge& g;
};
} // namespace

// ---- the scoring of the deal ------------------------------------------------------------------------

bridge::DealFacts CBridge::ScoredDeal() const {
    bridge::DealFacts d;
    d.passedOut = m_passCount == 4 || m_contractLevel == 0 || m_contract == 0;
    d.level = d.passedOut ? 0 : m_contractLevel;
    d.strain = d.passedOut ? 0 : m_contract;
    d.doubling = bridge::Doubling(m_doubled, m_redoubled);
    d.side = DeclaringSide();
    // A passed-out deal has no tricks; the winner list still holds the previous deal's.
    d.tricks = d.passedOut ? 0 : WonBy(d.side);
    d.vulnerability = m_Vulnerability;
    return d;
}

int CBridge::TrickScore(int side) const {
    const bridge::DealFacts d = ScoredDeal();
    if (d.passedOut || WonBy(side) < d.level + 6) return 0;
    return bridge::TrickScore(d.level, d.strain, d.doubling);
}

void CBridge::ScoreRubberDeal() {
    const bridge::DealFacts d = ScoredDeal();
    if (d.passedOut) return;
    CRubberResult& sheet = m_RubberResult;
    const std::size_t used = std::min(sheet.m_TrickRows.size(), U(std::max(sheet.m_nTrickRows, 0)));
    const bridge::RubberDealScore score =
        bridge::ScoreRubberDeal(d, std::span<const RubberScoreRow>(sheet.m_TrickRows.data(), used),
                                std::span<const int, 53>(m_dealRecord));
    for (const RubberScoreRow& r : score.below)
        sheet.AddTrickRow(r);
    for (const RubberScoreRow& r : score.above)
        sheet.AddBonusRow(r);
    if (score.rubberWon) m_RubberWon = true;
    m_Vulnerability = score.vulnerability;
}

void CBridge::CountHandStrength() {
    const bridge::HandStrength h = bridge::CountHandStrength(std::span<const int, 53>(m_dealRecord));
    m_Hcp = h.points;
    m_Fits = h.fits;
}

void CBridge::ComputeExpectedScores() {
    const bool vul1 = m_Vulnerability == 1 || m_Vulnerability == 3;
    const bool vul2 = m_Vulnerability == 2 || m_Vulnerability == 3;
    m_ExpectedScore[1] = bridge::ExpectedScore(m_Fits[1], vul1 ? 2 : 1, m_Hcp[1] + m_Hcp[3]);
    m_ExpectedScore[2] = bridge::ExpectedScore(m_Fits[2], vul2 ? 2 : 1, m_Hcp[2] + m_Hcp[4]);
}

void CBridge::ScoreDuplicateDeal() {
    m_DealScore = bridge::DuplicateScore(ScoredDeal());
}

void CBridge::BuildDealResultText() {
    const bridge::DealFacts d = ScoredDeal();
    const int tricks = d.passedOut ? 6 : d.tricks;
    const std::string pair = d.side == 1 ? m_Name[1] + "/" + m_Name[3] : m_Name[2] + "/" + m_Name[4];
    std::string names = pair, clause;
    const int n = tricks - d.level - 6;
    if (n > 0)
        clause = Tr("Made") + " " + IntToStr(n) + " " + CMain::TrCount(n, "overtrick", "overtricks");
    else if (n == 0)
        clause = Tr("Made the contract");
    else
        clause = Tr("Were set by") + " " + IntToStr(-n) + " " + CMain::TrCount(n, "trick", "tricks");
    std::string contract;
    if (d.passedOut) {
        contract = Tr("Contract") + ": " + Tr("Pass");
        names.clear();
        clause.clear();
    } else {
        const std::string strain = d.strain >= 1 && d.strain <= 5
                                       ? CMain::TrCount(d.level, kSingular[d.strain], kPlural[d.strain])
                                       : "";
        contract =
            Tr("Contract") + ": " + IntToStr(d.level) + " " + strain + " " + Tr("said by") + " " + names;
    }
    m_DealResultText = contract + "\n" + names + " " + clause;
    if (m_Kind != 2) return;

    const int duty = bridge::Duty(d.side, m_ExpectedScore);
    m_DealImps = bridge::DealImps(m_DealScore, duty);
    m_DealResultText += "\n" + Tr("Duty") + ": " + IntToStr(duty) + "\n" + Tr("Made") + ": " +
                        IntToStr(m_DealScore) + "\n" + Tr("Write") + ": " + IntToStr(m_DealImps) + " " +
                        CMain::TrCount(m_DealImps, "Imp", "Imps");
    m_ImpBalance += d.side == 1 ? m_DealImps : -m_DealImps;
    CImpResult& list = m_ImpResult;
    const int row = m_DealNumber - 1;
    if (!list.EnsureRow(row)) return;
    list.m_strResult[U(row)] = pair + " " + Tr("Made") + ": " + IntToStr(m_DealImps) + " " +
                               CMain::TrCount(m_DealImps, "Imps", "Imps");
    const int b = m_ImpBalance;
    list.m_strSN[U(row)] = b > 0 ? IntToStr(b) : "0";
    list.m_strEW[U(row)] = b < 0 ? IntToStr(-b) : "0";
}

std::pair<int, int> CBridge::MatchTotals() const {
    if (m_Kind == 2) return m_ImpBalance > 0 ? std::pair(m_ImpBalance, 0) : std::pair(0, -m_ImpBalance);
    const CRubberResult& r = m_RubberResult;
    int t1 = 0, t2 = 0;
    const auto add = [&](const std::vector<RubberScoreRow>& rows, int count) {
        for (std::size_t i = 0; i < rows.size() && i < U(std::max(count, 0)); ++i) {
            t1 += rows[i].nSN;
            t2 += rows[i].nEW;
        }
    };
    add(r.m_TrickRows, r.m_nTrickRows);
    add(r.m_BonusRows, r.m_nBonusRows);
    return {t1, t2};
}

std::string CBridge::ScoreLine() const {
    const auto [t1, t2] = MatchTotals();
    return IntToStr(t1) + " : " + IntToStr(t2);
}

bool CBridge::MatchOver() const {
    if (m_Kind == 2) return m_DealNumber >= 8 && m_ImpBalance != 0;
    return m_RubberWon;
}

int CBridge::MatchWinner() const {
    if (m_Kind == 2) return m_ImpBalance > 0 ? 1 : 2;
    const auto [t1, t2] = MatchTotals();
    if (t1 != t2) return t1 > t2 ? 1 : 2;
    // Level totals: the side that won the rubber, the declarers of its last deal, wins.
    return DeclaringSide();
}

std::string CBridge::StatisticsText(std::int64_t utcSeconds) const {
    SeatNames names;
    for (int s = 1; s <= 4; ++s)
        names[U(s)] = m_Name[U(s)];
    // Both kinds write the totals of the end-of-match message, side 1's first.
    const auto [t1, t2] = MatchTotals();
    const StatisticsRecord record =
        BridgeRubberRecord(names, t1, t2, MatchWinner() == 1, TranslatedStatisticsWords());
    return StatisticsEntry(LocalStatisticsTime(utcSeconds), record);
}

// ---- the end of the deal ----------------------------------------------------------------------------

void CBridge::BookScoredDeal() {
    m_Phase = 9;
    if (m_Kind == 2) {
        CountHandStrength();
        ComputeExpectedScores();
        ScoreDuplicateDeal();
        BuildDealResultText();
        InvalidateScoreLine();
    } else {
        BuildDealResultText();
        ScoreRubberDeal();
        DrawNow();
    }
    Log("score " + ScoreLine() +
        (m_Kind == 2 ? " imps " + IntToStr(m_DealImps) : " vulnerable " + IntToStr(m_Vulnerability)));
}

void CBridge::ShowScoredDeal() {
    CDialog& dialog = m_Kind == 2 ? static_cast<CDialog&>(m_ImpResult) : m_RubberResult;
    if (!m_Watching) RunInfoBox(m_DealResultText);
    if (m_Kind == 1 && m_RubberWon) m_RubberResult.SetFinalResult();
    m_ResultDialogOpen = true;
    m_TurnCountdown = m_TurnLimit;
    if (m_Kind == 1) InvalidateScoreLine();
    if (dialog.IsModalRunning())
        RefreshResultDialog();
    else if (!m_Watching)
        RunDialog(dialog);
    m_ResultDialogOpen = false;
}

void CBridge::RefreshResultDialog() {
    if (m_Kind == 2) {
        CImpResult& d = m_ImpResult;
        d.UpdateData(false);
        d.UpdateData(true);
        d.m_List.DeleteAllItems();
        d.FillRows();
        d.Invalidate(true);
        return;
    }
    CRubberResult& d = m_RubberResult;
    d.UpdateData(false);
    d.UpdateData(true);
    d.m_ListTricks.DeleteAllItems();
    d.m_ListBonus.DeleteAllItems();
    d.ExplainDealScore();
    d.Invalidate(true);
}

int CBridge::RunInfoBox(const std::string& text) {
    if (m_RunBox) return m_RunBox(text, false);
    CINFO box;
    box.SetText(text);
    return RunDialog(box);
}

void CBridge::EndOfDeal() {
    m_TurnCountdown = m_TurnLimit;
    if (m_Watching) {
        // A watcher's copy never waits on a box and never sends: it books the deal, refreshes a
        // score dialog that is up and clears the sheet when the match is over.
        BookScoredDeal();
        ShowScoredDeal();
        if (MatchOver()) ResetMatch();
        PrepareNextDeal();
        return;
    }
    BridgeDealEnd hooks(*this);
    // After a no the view retires this game: nothing more runs on it.
    if (table::EndDeal(*this, m_pView, hooks) == table::DealEnd::Retired) return;
    PrepareNextDeal();
}

void CBridge::PrepareNextDeal() {
    if (m_Online && !m_Watching) m_Phase = 10;
    if (m_Online && m_TableCreator) table::SeatWaitingPersons(*this, m_pView, *this);
    if (m_Online && !m_TableCreator && !m_Watching) SendGame("R");
    m_TurnCountdown = m_TurnLimit * 3 / 2;
    ClearMessages();
    InvalidateScoreLine();
}

void CBridge::ResetMatch() {
    m_MatchStartSent = false;
    m_ExtraTimeUsed = 0;
    if (m_Kind == 2) {
        m_ImpBalance = 0;
        // The dealer's side: the next deal is dealt by the seat after, so the side that does not
        // deal is vulnerable in the first deal.
        m_Vulnerability = 2 - m_dealer % 2;
        m_ImpResult.Reset();
        m_DealNumber = 0;
    } else {
        m_RubberWon = false;
        m_Vulnerability = 0;
        m_RubberResult.Reset();
    }
    Log("new match");
    if (m_LocalGame) NewDeal();
    for (int s = 1; s <= 4; ++s)
        m_StartName[U(s)] = m_Name[U(s)];
    AddInfoSeparator();
}

void CBridge::SendScoreSheet(int seat) {
    if (seat < 2 || seat > 4) return;
    // Seats 2 and 4 sit on the other side: they find their own side first.
    const bool swap = seat != 3;
    const auto send = [&](const std::string& list, const std::string& a, const std::string& b,
                          const std::string& c) {
        SendGame("$|u|" + IntToStr(seat) + "|" + list + "|" + (swap ? b : a) + "|" + (swap ? a : b) + "|" +
                 c);
    };
    if (m_Kind == 2) {
        CImpResult& l = m_ImpResult;
        for (int i = 0; i < m_DealNumber && i < l.RowCount(); ++i) {
            const std::size_t k = U(i);
            if (l.m_strSN[k].empty() && l.m_strEW[k].empty() && l.m_strResult[k].empty()) continue;
            if (l.m_strResult[k].empty()) l.m_strResult[k] = "-";
            if (l.m_strSN[k].empty()) l.m_strSN[k] = "0";
            if (l.m_strEW[k].empty()) l.m_strEW[k] = "0";
            send("1", l.m_strSN[k], l.m_strEW[k], "-");
        }
        return;
    }
    const CRubberResult& r = m_RubberResult;
    const auto rows = [&](const std::vector<RubberScoreRow>& table, int count, const char* list) {
        for (std::size_t i = 0; i < table.size() && i < U(std::max(count, 0)); ++i)
            send(list, IntToStr(table[i].nSN), IntToStr(table[i].nEW), IntToStr(table[i].nCode));
    };
    rows(r.m_TrickRows, r.m_nTrickRows, "1");
    rows(r.m_BonusRows, r.m_nBonusRows, "2");
}

void CBridge::InvalidateScoreLine() {
    // The score line's box, its frame included.
    Invalidate(CRect(18, 34, 225, 62), false);
}

void CBridge::ShowScoreSheet() {
    CDialog& dialog = m_Kind == 2 ? static_cast<CDialog&>(m_ImpResult) : m_RubberResult;
    if (dialog.IsModalRunning()) return;
    RunDialog(dialog);
}
