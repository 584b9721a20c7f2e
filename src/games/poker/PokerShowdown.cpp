// The showdown of the poker table: the order of showing, the ranking, the side pots and the names.
#include "games/poker/Poker.h"

void CPoker::BuildShowdownOrder() {}
void CPoker::ShowCards(int seat) {}
void CPoker::MuckCards(int seat) {}
void CPoker::RankHands() {}
void CPoker::SplitPot() {}
void CPoker::EndHandUncontested(int seat) {}
void CPoker::BestHand(int seat, poker::PokerHand& best) const {}
int CPoker::CompareSeats(int a, int b) const {
    return 3;
}
std::string CPoker::ShownHandName(int seat) const {
    return {};
}
