#include "view/PlenvoView.h"
#include "games/blato/Blato.h"

void CBlato::SendGame(const std::string& text) {
    Log("send " + text);
    if (m_pView) m_pView->SendGame(text);
}

void CBlato::ReportToServer(const std::string& text) {
    Log("report " + text);
    if (m_pView) m_pView->ReportToServer(text);
}

void CBlato::SendSeatMessages() {
}

void CBlato::SendDealMessages() {
}

void CBlato::SendHands() {
}

void CBlato::SendTableMessage(int seat) {
    (void)seat;
}

void CBlato::InvalidateNameAreas() {
}

bool CBlato::OnGameMessage(std::string letter) {
    (void)letter;
    return false;
}

bool CBlato::KnowsGameMessage(const std::string& letter) const {
    (void)letter;
    return false;
}

void CBlato::SetSeatPerson(int seat, bool person) {
    (void)seat;
    (void)person;
}

void CBlato::CopySeatNames() {
}

std::optional<std::string> CBlato::ReadField(std::size_t maxLength) {
    (void)maxLength;
    return {};
}

std::optional<int> CBlato::WholeNumber(const std::string& s, int lo, int hi) {
    if (s.empty() || s.size() > 11) return std::nullopt;
    std::size_t i = 0;
    bool negative = false;
    if (s[0] == '-' && lo < 0) {
        negative = true;
        i = 1;
    }
    if (i >= s.size()) return std::nullopt;
    long long v = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return std::nullopt;
        v = v * 10 + (s[i] - '0');
    }
    if (negative) v = -v;
    if (v < lo || v > hi) return std::nullopt;
    return static_cast<int>(v);
}

bool CBlato::IsCardCode(int code) {
    (void)code;
    return false;
}

void CBlato::OnSeatName() {
}

void CBlato::OnDealer() {
}

void CBlato::OnDealtCard() {
}

void CBlato::OnExchangePair() {
}

void CBlato::OnPlayerLeft() {
}

void CBlato::OnTakeoverRequest() {
}

void CBlato::OnTakeoverAnswer() {
}

void CBlato::OnScoreRow() {
}

void CBlato::OnDrawRequest() {
}

void CBlato::SeatBecomesComputer(int seat) {
    (void)seat;
}

void CBlato::CloseInfoPanel(int seat) {
    (void)seat;
}
