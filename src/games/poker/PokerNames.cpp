// The name of a shown hand and its five cards in the order they are shown under it.
#include "common/TrKey.h"
#include "games/poker/PokerEval.h"

namespace poker {

namespace {

struct Ordered {
    int cards[5]{};
    int n = 0;
    bool used[6]{};
};

// The first unused card of the rank, in hand order.
void TakeRank(const PokerHand& hand, Ordered& out, int rank) {
    for (int i = 1; i <= 5; ++i)
        if (!out.used[i] && CardRank(hand[i]) == rank) {
            out.used[i] = true;
            out.cards[out.n++] = hand[i];
            return;
        }
}

// Every card of the rank, in hand order.
void TakeAllOfRank(const PokerHand& hand, Ordered& out, int rank) {
    for (int i = 1; i <= 5; ++i)
        if (!out.used[i] && CardRank(hand[i]) == rank) {
            out.used[i] = true;
            out.cards[out.n++] = hand[i];
        }
}

// The cards of the rank in suit order spades, hearts, diamonds, clubs.
void TakeBySuit(const PokerHand& hand, Ordered& out, int rank) {
    for (int suit = 4; suit >= 1; --suit)
        for (int i = 1; i <= 5; ++i)
            if (!out.used[i] && hand[i] == suit * 100 + rank) {
                out.used[i] = true;
                out.cards[out.n++] = hand[i];
            }
}

void TakeRun(const PokerHand& hand, Ordered& out, int high) {
    for (int n = 0; n < 5; ++n)
        TakeRank(hand, out, high - n > 1 ? high - n : 14);
}

void TakeDescending(const PokerHand& hand, Ordered& out) {
    for (int rank = 14; rank >= 2; --rank)
        TakeAllOfRank(hand, out, rank);
}

const char* HighCardName(int rank) {
    switch (rank) {
    case 14:
        return TrKey("Ace high");
    case 13:
        return TrKey("King high");
    case 12:
        return TrKey("Queen high");
    case 11:
        return TrKey("Jack high");
    case 10:
        return TrKey("Ten high");
    case 9:
        return TrKey("Nine high");
    default:
        return "";
    }
}

} // namespace

std::string HandName(PokerHand& hand) {
    Ordered out;
    std::string name;
    if (const int high = StraightFlushHigh(hand); high >= 1) {
        name = TrKey("Straight Flush");
        TakeRun(hand, out, high);
    } else if (const int quads = FourOfAKindScore(hand); quads >= 1) {
        name = TrKey("Four of a kind");
        TakeBySuit(hand, out, quads / 100);
        TakeAllOfRank(hand, out, quads % 100);
    } else if (const int full = FullHouseScore(hand); full >= 1) {
        name = TrKey("Full house");
        TakeBySuit(hand, out, full / 100);
        TakeAllOfRank(hand, out, full % 100);
    } else if (IsFlush(hand) >= 1) {
        name = TrKey("Flush");
        TakeDescending(hand, out);
    } else if (const int straight = StraightHigh(hand); straight >= 1) {
        name = TrKey("Straight");
        TakeRun(hand, out, straight);
    } else if (const int trips = ThreeOfAKindScore(hand); trips >= 1) {
        name = TrKey("Three of a kind");
        TakeBySuit(hand, out, trips / 10000);
        TakeRank(hand, out, trips / 100 % 100);
        TakeRank(hand, out, trips % 100);
    } else if (const int two = TwoPairScore(hand); two >= 1) {
        name = TrKey("Two pair");
        TakeBySuit(hand, out, two / 10000);
        TakeBySuit(hand, out, two / 100 % 100);
        TakeRank(hand, out, two % 100);
    } else if (const int pair = OnePairScore(hand); pair >= 1) {
        name = TrKey("One pair");
        TakeBySuit(hand, out, pair / 1000000);
        TakeRank(hand, out, pair / 10000 % 100);
        TakeRank(hand, out, pair / 100 % 100);
        TakeRank(hand, out, pair % 100);
    } else {
        TakeDescending(hand, out);
        name = HighCardName(CardRank(out.cards[0]));
    }
    // Whatever the rules' steps did not place (only invalid hands leave any) keeps its order.
    for (int i = 1; i <= 5; ++i)
        if (!out.used[i] && out.n < 5) out.cards[out.n++] = hand[i];
    for (int i = 0; i < 5; ++i)
        hand[i + 1] = out.cards[i];
    return name;
}

std::string RankLabel(int rank) {
    switch (rank) {
    case 11:
        return "J";
    case 12:
        return "Q";
    case 13:
        return "K";
    case 14:
        return "A";
    default:
        return std::to_string(rank);
    }
}

HandNamePlace HandNamePosition(int seatX, int seatY) {
    return {seatX - 7, seatY > 100 ? seatY - 73 : seatY + 90};
}

int HandCardsOffset(int x, int stripWidth, int totalWidth) {
    int offset = (stripWidth - totalWidth) / 2;
    if (x < 30 && offset < 0) offset = 0;
    if (x > 600 && offset < 0) offset = offset * 2 - 3;
    return offset;
}

} // namespace poker
