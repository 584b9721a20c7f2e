// Monopoly's computer player: the turn's decisions, the valuations, the answers to offers and the
// offers it makes.
#include "games/monopoly/Monopoly.h"

// Seam until the computer's turn decisions land: the seat does no business and throws. (It still
// buys what it lands on and can pay, decides in jail and raises money: those are the rules'.)
void CMonopoly::ComputerTurn(int seat) {
    (void)seat;
    m_bComputerTurnDone = 1;
}

void CMonopoly::ComputerAnswerOffers(int) {}

int CMonopoly::ComputerMakeOffer(int) {
    return 0;
}
