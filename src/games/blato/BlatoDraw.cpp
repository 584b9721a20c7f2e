#include "games/blato/Blato.h"

void CBlato::Draw(CDC* dc) {
    (void)dc;
}

void CBlato::DrawScoring(CDC* dc) {
    (void)dc;
}

void CBlato::DrawBalances(CDC* dc) {
    (void)dc;
}

void CBlato::DrawTurnCountdown(CDC* dc) {
    (void)dc;
}

void CBlato::DrawBalloon(CDC* dc, CPoint at, const std::string& text) {
    (void)dc;
    (void)at;
    (void)text;
}

void CBlato::DrawAnnouncementBalloon(CDC* dc, int seat, int code) {
    (void)dc;
    (void)seat;
    (void)code;
}

void CBlato::DrawQuotaBalloons(CDC* dc) {
    (void)dc;
}

bool CBlato::PersonInvolved() const {
    return false;
}
