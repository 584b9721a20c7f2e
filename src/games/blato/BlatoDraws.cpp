#include "games/blato/Blato.h"

void CBlato::CollectDrawRequests() {
}

void CBlato::ExecuteDrawRequestsOnline() {
}

void CBlato::SendDrawRequests(int seat) {
    (void)seat;
}

void CBlato::ExecuteDrawRequests() {
}

bool CBlato::DrawOneCard(int taker, int giver, int suit) {
    (void)taker;
    (void)giver;
    (void)suit;
    return false;
}

void CBlato::ChooseDrawRequests(int seat, DrawPlan& plan, int contract) {
    (void)seat;
    (void)plan;
    (void)contract;
}

void CBlato::ShowCardsDrawnFromYou() {
}

std::string CBlato::DrawNoticeText() const {
    return {};
}

std::array<int, blato::kSuits> CBlato::SuitCounts(int seat) const {
    (void)seat;
    return {};
}
