// The Black Jack computer players: the bet, the insurance answer and the play of a hand. Each
// decision is one valuation (a plain function a test pins) and the action it names.
#include "app/Random.h"
#include "games/blackjack/BlackJack.h"

using namespace blackjack;

namespace {
using table::U;
} // namespace

int CBlackJack::BetChoice(int r1, int r2) {
    return r1 == 0 ? 0 : r2;
}

void CBlackJack::ComputerBet(int seat) {
    // Both numbers are drawn every time, in this order, so one seed gives one game.
    const int r1 = rnd::Below(20);
    const int r2 = rnd::Below(100) + 1;
    const int units = BetChoice(r1, r2);
    if (units == 0)
        SitOut(seat);
    else
        PlaceBet(seat, static_cast<float>(units) * m_betUnit);
}

bool CBlackJack::TakesInsurance(int tensInSight) {
    return tensInSight <= 2;
}

int CBlackJack::TensInSight() const {
    int n = 0;
    for (int s = 1; s <= m_PlayerCount; ++s)
        for (int i = 0; i < 2 && i < m_cardCount[U(s)][0]; ++i) {
            const int r = m_cards[U(s)][0][U(i)] % 100;
            n += r >= 10 && r <= 13 ? 1 : 0;
        }
    return n;
}

void CBlackJack::ComputerInsurance(int seat) {
    if (TakesInsurance(TensInSight()))
        PayInsurance(seat);
    else
        DeclineInsurance(seat);
}

Play CBlackJack::PlayChoice(const int* cards, int count, std::array<int, 2> total, bool pairAllowed, int u) {
    if (pairAllowed && count == 2 && cards[0] % 100 == cards[1] % 100) {
        switch (cards[0] % 100) {
        case 14:
            return Play::Split;
        case 10:
        case 11:
        case 12:
        case 13:
            return Play::Stand;
        case 9:
            return u == 7 || u >= 10 ? Play::Stand : Play::Split;
        case 8:
            return Play::Split;
        case 7:
            return u < 8 ? Play::Split : Play::Hit;
        case 6:
            return u < 7 ? Play::Split : Play::Hit;
        case 5:
            return u < 10 ? Play::Double : Play::Hit;
        case 4:
            return u == 5 || u == 6 ? Play::Split : Play::Hit;
        default:
            return u < 8 ? Play::Split : Play::Hit; // threes and twos
        }
    }
    if (total[1] == 0) {
        const int t = total[0];
        if (t >= 17) return Play::Stand;
        if (t == 11 && count == 2) return u == 14 ? Play::Hit : Play::Double;
        if (t == 10 && count == 2) return u < 10 ? Play::Double : Play::Hit;
        if (t == 9 && count == 2) return u >= 3 && u <= 6 ? Play::Double : Play::Hit;
        if (t >= 13 && t <= 16) return u < 7 ? Play::Stand : Play::Hit;
        if (t == 12) return u >= 4 && u <= 6 ? Play::Stand : Play::Hit;
        return Play::Hit;
    }
    if (total[1] >= 19) return Play::Stand;
    if (total[1] == 18) return u < 9 ? Play::Stand : Play::Hit;
    return Play::Hit;
}

void CBlackJack::ComputerPlay(int seat, int hand) {
    if (seat < 1 || seat > m_PlayerCount || hand < 0 || hand >= kHands) return;
    const auto& cards = m_cards[U(seat)][U(hand)];
    const int count = m_cardCount[U(seat)][U(hand)];
    const bool pairAllowed = !m_hasSplit[U(seat)] && hand == 0 && count == 2;
    const int up = m_cards[0][0][0] % 100;
    switch (PlayChoice(cards.data(), count, m_handTotal[U(seat)][U(hand)], pairAllowed, up)) {
    case Play::Split:
        if (CanSplit(seat)) {
            Split(seat);
            return;
        }
        break;
    case Play::Double:
        if (CanDouble(seat, hand)) {
            DoubleDown(seat, hand);
            return;
        }
        break;
    case Play::Stand:
        Stand(seat, hand);
        return;
    case Play::Hit:
        break;
    }
    Hit(seat, hand);
}
