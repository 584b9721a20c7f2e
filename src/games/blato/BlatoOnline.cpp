#include "games/blato/Blato.h"

void CBlato::SendGame(const std::string& text) {
    (void)text;
}

void CBlato::ReportToServer(const std::string& text) {
    (void)text;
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
    (void)s;
    (void)lo;
    (void)hi;
    return {};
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
