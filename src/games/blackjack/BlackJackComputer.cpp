// The Black Jack computer players: the bet, the insurance answer and the play of a hand.
#include "games/blackjack/BlackJack.h"

using namespace blackjack;

void CBlackJack::ComputerBet(int) {}
void CBlackJack::ComputerInsurance(int) {}
void CBlackJack::ComputerPlay(int, int) {}
int CBlackJack::BetChoice(int, int) {
    return 0;
}
bool CBlackJack::TakesInsurance(int) {
    return false;
}
int CBlackJack::TensInSight() const {
    return 0;
}
Play CBlackJack::PlayChoice(const int*, int, std::array<int, 2>, bool, int) {
    return Play::Stand;
}
