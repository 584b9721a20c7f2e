// The estimates behind a computer seat's decision, and the decision for the seat on turn.
#include <cstddef>

#include "games/poker/PokerComputer.h"
#include "games/poker/PokerEval.h"

namespace poker {

namespace {

using table::U;

const PreflopWinTables& PreflopTables() {
    static const PreflopWinTables tables = [] {
        PreflopWinTables t;
        FillPreflopTables(t);
        return t;
    }();
    return tables;
}

double Fraction(int wins, int ties, int losses) {
    const int all = wins + ties + losses;
    return all > 0 ? static_cast<double>(wins) / all : 0.0;
}

bool HoldsBestHandAtTable(const PokerTableState& t, int seat) {
    const int n = t.seatCount;
    PokerHand own{};
    BestHand("Poker", t.handCards[U(seat)], own);
    for (int s = 1; s <= n; ++s) {
        if (s == seat || !IsCardCode(t.handCards[U(s)][1])) continue; // a seat dealt no cards beats nobody
        PokerHand best{};
        BestHand("Poker", t.handCards[U(s)], best);
        if (CompareHands(own, best) == 2) return false;
    }
    return true;
}

SeatEstimate EstimateHoldem(const PokerTableState& t, int seat) {
    SeatEstimate e;
    const int n = t.seatCount;
    const int hole1 = t.cards[U(2 * seat - 1)];
    const int hole2 = t.cards[U(2 * seat)];
    const int street = t.phase / 2;
    e.holdsBestHand = HoldsBestHandAtTable(t, seat);
    if (street == 1) {
        e.value = PreflopWinChance(PreflopTables(), hole1, hole2);
        return e;
    }
    const int boardFirst = 2 * n + 1;
    const int dealt = street == 2 ? 3 : street == 3 ? 4 : 5;
    // The unseen cards: the deck short of the stake class's last slots, without the folded seats'
    // hole cards, the dealt board and the seat's own cards.
    int list[52];
    int m = 0;
    const int last = 52 - StakeClass(t.bigBlind);
    for (int slot = 1; slot <= last; ++slot) {
        if (slot <= 2 * n) {
            const int owner = (slot + 1) / 2;
            if (owner == seat || !t.inHand[U(owner)]) continue;
        } else if (slot >= boardFirst && slot < boardFirst + dealt) {
            continue;
        }
        list[m++] = t.cards[U(slot)];
    }
    PokerHand hand{};
    hand[1] = hole1;
    hand[2] = hole2;
    for (int i = 0; i < dealt; ++i)
        hand[U(3 + i)] = t.cards[U(boardFirst + i)];
    int wins = 0, ties = 0, losses = 0;
    if (street == 2)
        HoldemFlopEquity(list, m, hand, wins, ties, losses);
    else if (street == 3)
        HoldemTurnEquity(list, m, hand, wins, ties, losses);
    else
        HoldemRiverEquity(list, m, hand, wins, ties, losses);
    e.value = Fraction(wins, ties, losses);
    return e;
}

SeatEstimate EstimateOmaha(const PokerTableState& t, int seat) {
    OmahaTable o;
    o.cards = t.cards;
    o.seatCount = t.seatCount;
    o.seatState = t.seatState;
    for (std::size_t s = 0; s < o.inHand.size(); ++s)
        o.inHand[s] = t.inHand[s] != 0;
    o.phase = t.phase;
    o.deckTrim = t.omahaDeckTrim;
    SeatEstimate e;
    switch (t.phase) {
    case 2:
        e.value = OmahaPreflopStrength(o, seat);
        break;
    case 4:
        e.value = OmahaFlopEquity(o, seat);
        break;
    case 6:
        e.value = OmahaTurnEquity(o, seat);
        break;
    case 8:
        e.value = OmahaRiverEquity(o, seat);
        break;
    default:
        break;
    }
    return e;
}

} // namespace

SeatEstimate EstimateSeat(const PokerTableState& t, int seat) {
    if (seat < 1 || seat > t.seatCount || t.seatCount < 2 || t.seatCount >= kSeatSlots) return {};
    if (t.phase != 2 && t.phase != 4 && t.phase != 6 && t.phase != 8) return {};
    if (t.gameId == "PokerOmaha") return EstimateOmaha(t, seat);
    if (t.gameId == "Poker") return EstimateHoldem(t, seat);
    return {};
}

PokerDecision ComputerTurn(const PokerTableState& t, int seat, RandSource& rand) {
    return DecideTurn(t, seat, EstimateSeat(t, seat), rand);
}

} // namespace poker
