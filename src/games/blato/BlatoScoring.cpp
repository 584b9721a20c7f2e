#include "games/blato/Blato.h"

void CBlato::GatherStep() {
}

void CBlato::EndTrick() {
}

void CBlato::ShowDealResult() {
}

void CBlato::EndDeal() {
}

bool CBlato::IsGameOver() const {
    return false;
}

int CBlato::GetPlace() const {
    return 0;
}

void CBlato::SendScoreHistory(int seat) {
    (void)seat;
}

void CBlato::SendUsedAnnouncements(int seat) {
    (void)seat;
}

void CBlato::ResetGame() {
}

void CBlato::InvalidateScoreLine() {
}

void CBlato::ShowScoreSheet() {
}

std::string CBlato::StatisticsRecord(std::int64_t localSeconds) const {
    (void)localSeconds;
    return {};
}

std::string CBlato::WinnerText(bool& won) const {
    (void)won;
    return {};
}

int CBlato::Total(int seat) const {
    (void)seat;
    return 0;
}

void CBlato::RecordDeal() {
}

void CBlato::RememberDealtCards() {
}
