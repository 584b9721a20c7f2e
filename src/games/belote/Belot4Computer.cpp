// The four-player computer players: the bid of a seat nobody holds, and its card (chosen by the
// ordered rules of each kind of contract, then played with its Belote, announcements and the voids
// it shows).
#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "app/InfoBar.h"
#include "app/InfoBar.h"
#include "games/belote/Belot4Players.h"

namespace {

using table::U;

int PlainSuit(int code) { return code > 10 && code < 50 && code % 10 != 0 ? code / 10 : 0; }
bool InSuit(int code, int suit) { return code > suit * 10 && code < suit * 10 + 10; }

// What one seat's rules ask of the game: its remaining hand, the counts, the cards still out.
class SeatView {
public:
    SeatView(CBelot4Players& g, int seat) : g(g), P(seat) {}

    int First() const { return 8 * P - 7; }
    int Last() const { return 8 * P - std::clamp(g.m_Trick, 0, 8); }
    int At(int slot) const { return g.m_Hand[U(slot)]; }
    int Own(int suit) const { return g.CountSuit(suit, P); }
    int All(int suit) const { return g.CountSuit(suit, 0); }
    bool Holds(int card) const { return g.PlayerHasCard(card, P, true); }
    bool Out(int card) const { return g.IsCardInHands(card); }
    bool Master(int card) const { return g.IsMasterCard(card); }
    int Low(int suit) const { return g.FirstCardOfSuit(P, suit); }
    int High(int suit) const { return g.LastCardOfSuit(P, suit); }
    int Play(int card) const { return g.FindCardSlot(card, P); }
    int Weakest() const { return g.FindWeakestCardSlot(P); }
    bool Bid(int seat, int code) const { return g.m_BidMade[U(seat)][U(code)]; }
    bool Void(int seat, int suit) const { return suit >= 1 && suit <= 4 && g.m_KnownVoid[U(seat)][U(suit)]; }
    void SetVoid(int suit) const {
        if (suit >= 1 && suit <= 4) g.m_KnownVoid[U(P)][U(suit)] = true;
    }
    // A card of the group: a plain suit, or the trumps (suit 0).
    static bool OfGroup(int code, int suit) { return suit == 0 ? code > 100 : InSuit(code, suit); }
    // Scanning the hand from the lowest slot: the first card of the group above every threshold.
    int FirstAbove(int suit, std::initializer_list<int> over) const {
        for (int i = First(); i <= Last(); ++i) {
            const int c = At(i);
            if (!OfGroup(c, suit)) continue;
            if (std::all_of(over.begin(), over.end(), [c](int x) { return c > x; })) return i;
        }
        return 0;
    }
    int FirstFromTopAbove(int suit, std::initializer_list<int> over) const {
        for (int i = Last(); i >= First(); --i) {
            const int c = At(i);
            if (!OfGroup(c, suit)) continue;
            if (std::all_of(over.begin(), over.end(), [c](int x) { return c > x; })) return i;
        }
        return 0;
    }
    int FirstMasterOfSuit(int suit) const {
        for (int i = First(); i <= Last(); ++i)
            if (InSuit(At(i), suit) && Master(At(i))) return i;
        return 0;
    }
    int FirstMaster() const {
        for (int i = First(); i <= Last(); ++i)
            if (At(i) != 0 && Master(At(i))) return i;
        return 0;
    }
    // The first of the cards that the seat holds, as its slot; 0 when it holds none.
    int FirstHeld(std::initializer_list<int> cards) const {
        for (int c : cards)
            if (Holds(c)) return Play(c);
        return 0;
    }
    // The seat holds `card` and a lower card of the suit with nothing still out between them.
    bool Adjacent(int card) const {
        if (!Holds(card)) return false;
        const int floor = card > 100 ? 100 : card / 10 * 10;
        for (int c = card - 1; c > floor; --c) {
            if (Holds(c)) return true;
            if (Out(c)) return false;
        }
        return false;
    }

    CBelot4Players& g;
    const int P;
};

// 1 first, 2 second, 3 third, 4 fourth; 0 for seat 1 following (never a computer seat).
int PlaceInTrick(int leader, int seat) {
    if (leader == seat) return 1;
    if ((leader == 1 && seat == 2) || (leader == 2 && seat == 3) || (leader == 3 && seat == 4)) return 2;
    if ((leader == 1 && seat == 3) || (leader == 2 && seat == 4) || (leader == 4 && seat == 2)) return 3;
    if ((leader == 1 && seat == 4) || (leader == 3 && seat == 2) || (leader == 4 && seat == 3)) return 4;
    return 0;
}

// Reads a queued card number; text that is not a number reads as 0.
int ReadNumber(const std::string& text) {
    int n = 0;
    const char* b = text.data();
    const auto r = std::from_chars(b, b + text.size(), n);
    return r.ec == std::errc() ? n : 0;
}

} // namespace

// ---- bidding ----------------------------------------------------------------------------------

std::array<int, 7> CBelot4Players::ComputerBidStrengths(int seat) {
    std::array<int, 7> str{};  // 1..4 the suits, 5 no trumps, 6 all trumps
    if (seat < 1 || seat > 4) return str;
    const int s = seat, partner = (s + 1) % 4 + 1, next = s % 4 + 1, previous = (s + 2) % 4 + 1;
    const int contract = std::clamp(m_Contract, 0, 6);

    // Card values of the six cards the seat has seen, for the contracts it can still bid or double.
    for (int i = 8 * s - 7; i <= 8 * s - 2; ++i) {
        const int c = m_Hand[U(i)], suit = c / 10, index = c % 10;
        if (c < 11 || c > 48 || index < 1 || index > 8) continue;
        static constexpr int kTrump[9] = {0, 20, 25, 80, 50, 120, 30, 40, 70};
        static constexpr int kSide[9] = {0, 0, 0, 0, 30, 0, 0, 0, 60};
        static constexpr int kNoTrumps[9] = {0, 0, 0, 0, 60, 0, 0, 20, 90};
        static constexpr int kAllTrumps[9] = {0, 0, 0, 60, 0, 90, 0, 0, 20};
        for (int k = 1; k <= 4; ++k)
            if (contract <= k) str[U(k)] += suit == k ? kTrump[index] : kSide[index];
        if (contract <= 5) str[5] += kNoTrumps[index];
        str[6] += kAllTrumps[index];
    }

    const bool team1 = s % 2 == 1;
    const int own = team1 ? m_LastDealTeam1 : m_LastDealTeam2;
    const int opp = team1 ? m_LastDealTeam2 : m_LastDealTeam1;
    if (!(opp >= 145 && opp - own >= 12)) {
        const std::array<int, 7> add = AnnouncementBidBonus(FindAnnouncements(false, s));
        for (int k = 1; k <= 6; ++k) str[U(k)] += add[U(k)];
    }

    const int suitBonus = m_Leader == s ? 20 : m_Leader == partner ? 10 : -10;
    const int bigBonus = m_Leader == s ? 40 : m_Leader == partner ? 30 : -30;
    for (int k = 1; k <= 4; ++k) str[U(k)] += suitBonus;
    str[5] += bigBonus;
    str[6] += bigBonus;

    const int c = contract;
    if (c >= 1) {
        const bool opponentBid = m_BidMade[U(next)][U(c)] || m_BidMade[U(previous)][U(c)];
        const bool partnerBid = m_BidMade[U(partner)][U(c)];
        if (opponentBid && c <= 4) {
            str[6] -= 20;
            const int shift = str[U(c)] < 80 ? 20 : str[U(c)] > 120 ? -20 : 0;
            for (int k = c + 1; k <= 5; ++k) str[U(k)] += shift;
        }
        if (opponentBid && c == 5) str[6] += str[5] < 100 ? 30 : str[5] > 150 ? -30 : 0;
        if (partnerBid && c <= 4) {
            if (str[U(c)] > 50) {
                for (int k = c + 1; k <= 4; ++k) str[U(k)] -= 20;
                str[5] -= 50;
            }
            str[6] += s == 4 ? 40 : 50;
        }
        if (partnerBid && c == 5) str[6] -= str[5] > 50 ? 50 : 30;
    }
    return str;
}

int CBelot4Players::ComputerBidFor(int seat, const std::array<int, 7>& str) const {
    if (seat < 1 || seat > 4) return 0;
    const int s = seat, next = s % 4 + 1, previous = (s + 2) % 4 + 1;
    const int c = std::clamp(m_Contract, 0, 6);
    const bool team1 = s % 2 == 1;
    const int own = team1 ? m_LastDealTeam1 : m_LastDealTeam2;
    const int opp = team1 ? m_LastDealTeam2 : m_LastDealTeam1;

    static constexpr int kThreshold[7] = {0, 225, 230, 235, 240, 255, 245};
    int bid = 0;
    for (int k = 1; k <= 6; ++k) {
        bool aboveEarlier = true;
        for (int j = 1; j < k; ++j) aboveEarlier = aboveEarlier && str[U(k)] > str[U(j)];
        if (str[U(k)] > kThreshold[k] && aboveEarlier && c < k) bid = k;
    }

    const bool opponentHolds = c >= 1 && (m_BidMade[U(next)][U(c)] || m_BidMade[U(previous)][U(c)]);
    if (m_DoubledBy == 0 && m_RedoubledBy == 0 && opponentHolds) {
        bool dbl = false;
        if (c <= 4) {
            static constexpr int kNeed[5] = {0, 240, 245, 250, 255};
            dbl = (opp < 141 || own > 134 || m_Passes == 0) ? str[U(c)] > kNeed[c] : true;
        } else if (c == 5) {
            dbl = (opp < 138 || own > 124 || m_Passes == 0) ? str[5] > 275 : true;
        } else {
            dbl = (opp < 136 || own > 120 || m_Passes == 0) ? str[6] > 265 : true;
        }
        if (dbl) bid = 7;
    }
    if (c >= 1 && (m_DoubledBy == next || m_DoubledBy == previous)) {
        bool redbl = false;
        if (c <= 4) {
            static constexpr int kNeed[5] = {0, 260, 265, 270, 275};
            redbl = (opp < 119 || own > 117 || m_Passes == 0) ? str[U(c)] > kNeed[c] : true;
        } else if (c == 5) {
            redbl = (opp < 99 || own > 97 || m_Passes == 0) ? str[5] > (s == 3 ? 290 : 275) : true;
        } else {
            redbl = (opp < 95 || own > 93 || m_Passes == 0) ? str[6] > (s == 3 ? 285 : 265) : true;
        }
        if (redbl) bid = 8;
    }
    return bid;
}

int CBelot4Players::ChooseComputerBid(int seat) {
    if (seat < 1 || seat > 4) return 0;
    const int s = seat;
    const int bid = ComputerBidFor(s, ComputerBidStrengths(s));

    // Enter the bid into the auction.
    if (bid >= 1 && bid <= 6) {
        if (bid <= 4) m_SuitShown[U(s)][U(bid)] = true;
        m_DoubledBy = 0;
        m_RedoubledBy = 0;
        m_Contract = bid;
        m_DeclarerSeat = s;
        m_Passes = 0;
        m_BidMade[U(s)][U(bid)] = true;
        ShowContractTitle();
    } else if (bid == 7 || bid == 8) {
        if (bid == 7) {
            m_DoubledBy = s;
        } else {
            m_DoubledBy = 0;
            m_RedoubledBy = s;
        }
        m_Passes = 0;
        ShowContractTitle();
    } else {
        ++m_Passes;
    }
    AddBidRow(s, bid);
    return bid;
}

void CBelot4Players::AddBidRow(int seat, int code) {
    if (CInfoBar* bar = m_pView ? m_pView->InfoBar() : nullptr) bar->AddRow(m_Name[U(seat)], BidName(code));
    if (m_OnBid) m_OnBid(seat, code);
}

// ---- the card ---------------------------------------------------------------------------------

int CBelot4Players::ChooseComputerCardSlot(int seat) {
    m_IntendedIrregular = false;
    if (seat < 1 || seat > 4) return 0;
    if (m_Contract >= 1 && m_Contract <= 4) return ChooseCardInSuitContract(seat);
    if (m_Contract == 5) return ChooseCardInNoTrumps(seat);
    if (m_Contract == 6) return ChooseCardInAllTrumps(seat);
    return FindWeakestCardSlot(seat);
}

// The four-player rules of play for any seat: follow suit; under all trumps and on a trump lead go
// above the best card of the suit on the table when the hand can; under a suit contract a seat that
// cannot follow trumps (overtrumps) an opponent's winning card, and is free while its partner wins.
bool CBelot4Players::IsLegalCardFor(int seat, int slot) const {
    if (seat < 1 || seat > 4) return false;
    const int first = 8 * seat - 7, last = 8 * seat - std::clamp(m_Trick, 0, 8);
    if (slot < first || slot > last) return false;
    const int card = m_Hand[U(slot)];
    if (card == 0) return false;
    if (seat == m_Leader || m_Leader < 1 || m_Leader > 4) return true;
    const int led = m_LedCard;
    if (led == 0) return true;
    const bool trumpLed = led > 100;
    auto ofLed = [&](int c) { return trumpLed ? c > 100 : InSuit(c, PlainSuit(led)); };
    auto holdsIf = [&](auto pred) {
        for (int i = first; i <= last; ++i)
            if (m_Hand[U(i)] != 0 && pred(m_Hand[U(i)])) return true;
        return false;
    };
    // The cards already down, with the seats that played them.
    const int played = (seat - m_Leader + 4) % 4;
    const int trick[3] = {m_LedCard, m_TrickCard2, m_TrickCard3};
    int bestLed = 0, winnerSeat = m_Leader, winCard = led;
    for (int k = 0; k < played && k < 3; ++k) {
        const int c = trick[k];
        if (ofLed(c)) bestLed = std::max(bestLed, c);
        const bool beats = c > 100 ? (winCard <= 100 || c > winCard) : (winCard <= 100 && ofLed(c) && c > winCard);
        if (beats) {
            winCard = c;
            winnerSeat = (m_Leader - 1 + k) % 4 + 1;
        }
    }
    if (!ofLed(card) && holdsIf(ofLed)) return false;
    if (m_Contract == 5) return true;
    if (m_Contract == 6 || trumpLed) {
        if (!ofLed(card)) return true;
        return !(card < bestLed && holdsIf([&](int c) { return ofLed(c) && c > bestLed; }));
    }
    if (ofLed(card)) return true;
    const int partner = (seat + 1) % 4 + 1;
    if (winnerSeat == partner) return true;
    if (winCard <= 100) return card > 100 || !holdsIf([](int c) { return c > 100; });
    const bool canOvertrump = holdsIf([&](int c) { return c > winCard; });
    return !canOvertrump || card > winCard;
}

int CBelot4Players::FirstLegalSlot(int seat) const {
    for (int i = 8 * seat - 7; i <= 8 * seat; ++i)
        if (IsLegalCardFor(seat, i)) return i;
    return 8 * seat - 7;
}

void CBelot4Players::ComputerPlayCard(int seat) {
    if (seat < 1 || seat > 4) return;
    const int P = seat, first = 8 * P - 7, remaining = 8 - std::clamp(m_Trick, 0, 8);
    if (m_Hand[U(first)] == 0) {
        ReportToServer("B4Prazna raka na PL " + IntToStr(P));
        return;
    }
    m_TurnCountdown = m_TurnLimit;
    std::unique_ptr<CDC> dc;
    if (m_pView && m_pView->IsWindow()) {
        dc = m_pView->GetTableDC();
    }

    int S = ChooseComputerCardSlot(P);
    bool byComputer = true;
    if (const std::optional<std::string> left = TakeQueuedCard(P)) {
        // A card its person sent before he left: the seat must still hold it, or the computer plays.
        const std::string& text = *left;
        const int n = ReadNumber(text);
        ReportToServer("B4Puskane na Karta ot PL " + IntToStr(P));
        if (n >= 1 && n <= remaining && m_Hand[U(n + 8 * (P - 1))] != 0) {
            S = n + 8 * (P - 1);
            byComputer = false;
        } else {
            ReportToServer("B4Nevalidna karta ot PL " + IntToStr(P) + " Karta: " + text.substr(0, 8));
        }
    }
    const int place = S - 8 * (P - 1);
    if (place < 1 || place > 8 || m_Hand[U(S)] == 0) {
        S = first;
        if (m_Online)
            ReportToServer("Greshka pri puskane na karta ot comp-Naddavane=" + IntToStr(m_Contract) +
                           " player=" + IntToStr(P) + " Karta: " + IntToStr(S));
    }
    if (byComputer && !m_IntendedIrregular && !IsLegalCardFor(P, S)) {
        const int legal = FirstLegalSlot(P);
        ReportToServer("B4Nepozvolena karta ot comp PL " + IntToStr(P) + " Karta: " + IntToStr(m_Hand[U(S)]));
        S = legal;
    }
    const int card = m_Hand[U(S)];

    RecordPlayedCard(S);

    if (IsBeloteCard(card, P)) {
        ShowBelote(P, dc.get(), true);
        ++m_Belote[U(P)][0];
        if (m_Online) SendGame("$|o|" + IntToStr(m_Trick));
    }

    const int led = m_LedCard;
    if (P != m_Leader && led != 0) {
        for (int s = 1; s <= 4; ++s)
            if (InSuit(led, s) && !InSuit(card, s)) m_KnownVoid[U(P)][U(s)] = true;
        if (led > 100 && card < 100 && m_Contract >= 1 && m_Contract <= 4) m_KnownVoid[U(P)][U(m_Contract)] = true;
        // The seat would have played a still lower card of the suit if it had one.
        auto lowestLeft = [&](int base) {
            const int k = led - base, j = card - base;
            if (k < 2 || k > 5 || j < 1 || j >= k) return false;
            for (int i = 1; i < k; ++i)
                if (i != j && IsCardInHands(base + i)) return false;
            return true;
        };
        if (m_Leader == 4 && m_Contract == 6)
            for (int s = 1; s <= 4; ++s)
                if (InSuit(led, s) && InSuit(card, s) && lowestLeft(s * 10)) m_KnownVoid[U(P)][U(s)] = true;
        if (m_Leader == 4 && m_Contract >= 1 && m_Contract <= 4 && led > 100 && card > 100 && led <= 104 &&
            lowestLeft(100))
            m_KnownVoid[U(P)][U(m_Contract)] = true;
    }

    if (m_Trick == 0 && P >= 2) {
        m_AnnounceShown[U(P)][0] = m_AnnounceShown[U(P)][1] = true;
        const auto& a = m_Announce[U(P)];
        auto range = [](int code) { return code >= 1 && code <= 6 ? 1 : code >= 11 && code <= 15 ? 2 : code >= 31 && code <= 36 ? 3 : 0; };
        const int same = range(a[0]) != 0 && range(a[0]) == range(a[1]) ? range(a[0]) : 0;
        for (int i = 0; i < 2; ++i) {
            if (a[U(i)] <= 0) continue;
            if (same == 0) ShowAnnouncement(P, a[U(i)], i, dc.get(), true);
            if (i == 0 && same != 0) ShowAnnouncement(P, same == 1 ? 7 : same == 2 ? 16 : 37, 0, dc.get(), true);
            if (m_Online) SendGame("$|q|" + IntToStr(P) + "|" + IntToStr(i));
        }
    }

    if (m_Online && m_TableCreator && byComputer) SendGame(CardText('k', S - 8 * (P - 1)));

    const std::size_t item = U(32 + P);
    m_TableCard[U(P)] = card;
    m_ItemPos[item] = m_ItemPos[U(S)];
    m_SlotPicture[item] = m_SlotPicture[U(S)];
    StartMove(m_ItemPos[U(S)], m_HomePos[item], 32 + P);

    switch (m_Leader >= 1 && m_Leader <= 4 ? (P - m_Leader + 4) % 4 : 0) {
    case 0: m_LedCard = card; break;
    case 1:
        if (m_Contract == 6 && led % 10 == 2 && card == led - 1 && PlainSuit(led) != 0)
            m_KnownVoid[U(P)][U(PlainSuit(led))] = true;
        if (m_Contract >= 1 && m_Contract <= 4 && led == 102 && card == 101) m_KnownVoid[U(P)][U(m_Contract)] = true;
        m_TrickCard2 = card;
        break;
    case 2: m_TrickCard3 = card; break;
    default: m_TrickCard4 = card; break;
    }

    RemoveCard(S);

    bool complete = true;
    for (int t = 1; t <= 4; ++t) complete = complete && m_TableCard[U(t)] != 0;
    if (!complete) m_SeatOnTurn = P % 4 + 1;

    if (m_Leader != 1 && P == 4 && m_pView) m_pView->UpdateHoverCursor();
}

int CBelot4Players::FindCalledSuitLeadSlot(int seat, int next, int partner, int previous) {
    (void)next;
    (void)previous;
    if (seat < 1 || seat > 4 || partner < 1 || partner > 4) return 0;
    const SeatView v(*this, seat);
    for (int s = 1; s <= 4; ++s) {
        if (!m_SuitShown[U(partner)][U(s)]) continue;
        m_SuitShown[U(partner)][U(s)] = false;
        for (int i = v.First(); i <= v.Last(); ++i)
            if (InSuit(m_Hand[U(i)], s)) return i;
    }
    return 0;
}

// ---- suit contracts -----------------------------------------------------------------------------

int CBelot4Players::ChooseCardInSuitContract(int seat) {
    const SeatView v(*this, seat);
    const int P = seat, N = P % 4 + 1, R = (P + 1) % 4 + 1, V = (P + 2) % 4 + 1, T = m_Contract;
    const bool W = IsPartnerWinning();
    const int A = m_LedCard, B = m_TrickCard2, C = m_TrickCard3;
    const bool trumpLed = A > 100;
    const int s = PlainSuit(A);
    const int ownT = v.Own(T), allT = v.All(T), tricks = m_Trick;
    auto holdsAceOrTen = [&] {
        for (int c : {18, 28, 38, 48, 17, 27, 37, 47})
            if (v.Holds(c)) return true;
        return false;
    };
    auto opponentsHoldTrumps = [&] { return CountSuit(T, N) >= 1 || CountSuit(T, V) >= 1; };
    auto masterStepOr = [&](auto fallBack) {
        if (const int x = FindCheapestMasterCardSlot(P, N, R, V); x > 0) return x;
        return fallBack();
    };

    switch (PlaceInTrick(m_Leader, P)) {
    case 1: {
        if (const int x = FindCalledSuitLeadSlot(P, N, R, V); x > 0) return x;
        if (v.Bid(P, T) && tricks < 6 && ownT >= 2 && opponentsHoldTrumps() && holdsAceOrTen()) {
            if (v.Master(v.High(T))) return v.Play(v.High(T));
            if ((ownT >= 3 && tricks == 0) || (ownT == 2 && tricks >= 1) || allT - ownT < 3) return v.Play(v.Low(T));
        }
        if (v.Bid(R, T) && tricks < 6 && ownT >= 1 && opponentsHoldTrumps() && holdsAceOrTen())
            if (const int x = v.FirstHeld({105, 106, 104, 107, 103, 102, 101, 108})) return x;
        if (ownT == 8 - tricks && !v.Void(N, T) && !v.Void(V, T) && !v.Void(R, T) && allT - ownT < 4 &&
            v.Master(v.High(T)))
            return v.Play(v.High(T));
        if (const int x = FindCheapestMasterCardSlot(P, N, R, V); x > 0) return x;
        for (int su = 1; su <= 4; ++su)
            if (v.Void(N, su) && v.Own(su) > 0) return v.Play(v.Low(su));
        if (const int x = ChooseDiscardSlot(P); x > 0) return x;
        return v.Weakest();
    }
    case 2: {
        if (const int x = FindCheapestMasterCardSlot(P, N, R, V); x > 0) return x;
        if (!trumpLed && v.Own(s) == 0) {
            v.SetVoid(s);
            if (ownT == 2 && !v.Master(v.High(T))) return v.Play(v.High(T));
            if (ownT == 0) {
                if (const int x = ChooseDiscardSlot(P); x > 0) return x;
            } else if (const int t = ChooseTrumpCard(P); t > 0) {
                return v.Play(t);
            }
        }
        if (trumpLed) {
            if (ownT == 0) {
                v.SetVoid(T);
                if (const int x = ChooseDiscardSlot(P); x > 0) return x;
            } else if (v.Bid(V, T) && ownT == 2 && v.Holds(107) && PlayerHasCard(108, V, true)) {
                return v.Play(107);
            }
        }
        if (!trumpLed) {
            if (v.Own(s) > 0) return v.Play(v.Low(s));
            v.SetVoid(s);
            if (const int t = ChooseTrumpCard(P); t > 0) return v.Play(t);
            if (ownT > 0) return v.Play(v.Low(T));
            v.SetVoid(T);
            return v.Weakest();
        }
        if (const int x = v.FirstAbove(0, {A})) return x;
        if (ownT > 0) return v.Play(v.Low(T));
        v.SetVoid(T);
        return v.Weakest();
    }
    case 3: {
        if (const int x = FindCheapestMasterCardSlot(P, N, R, V); x > 0) return x;
        if (W && v.Master(A)) {
            if (!trumpLed && v.Own(s) >= 2 && (v.Void(N, T) || !v.Void(N, s))) return v.Play(v.High(s));
            if (trumpLed && ownT == 2) {
                if (A == 108) {
                    if (v.Holds(107)) return v.Play(v.Low(T));
                    if (v.Out(107)) return v.Play(v.High(T));
                }
                if (!NoHigherCardInHands(v.High(T))) return v.Play(v.High(T));
            }
        }
        if (!trumpLed && v.Own(s) == 0) {
            v.SetVoid(s);
            if (!W && ownT == 0) {
                v.SetVoid(T);
                if (const int x = ChooseDiscardSlot(P); x > 0) return x;
            } else if (!W) {
                if (const int t = ChooseTrumpCard(P); t > B) return v.Play(t);
            } else if (v.Master(A) && (v.Void(N, T) || CountSuit(T, N) > 0)) {
                if (const int x = ChooseLeadSlot(P); x > 0) return x;
            }
        }
        if (trumpLed && ownT == 0) {
            v.SetVoid(T);
            if (!W) {
                if (const int x = ChooseDiscardSlot(P); x > 0) return x;
            } else if (v.Master(A)) {
                if (const int x = ChooseLeadSlot(P); x > 0) return x;
            }
        }
        if (!trumpLed) {
            if (v.Own(s) > 0) return v.Play(v.Low(s));
            v.SetVoid(s);
            if (!W)
                if (const int t = ChooseTrumpCard(P); t > B) return v.Play(t);
            if (B <= 100) {
                if (!W) {
                    if (ownT > 0) return v.Play(v.Low(T));
                    v.SetVoid(T);
                }
                return v.Weakest();
            }
            if (const int x = v.FirstAbove(0, {B})) return x;
            return v.Weakest();
        }
        if (const int x = v.FirstAbove(0, {A, B})) return x;
        if (ownT > 0) return v.Play(v.Low(T));
        v.SetVoid(T);
        return v.Weakest();
    }
    case 4: {
        auto commonFallBack = [&]() -> int {
            if (!trumpLed) {
                if (v.Own(s) > 0) return v.Play(v.Low(s));
                v.SetVoid(s);
                if (W) return v.Weakest();
                if (const int t = ChooseTrumpCard(P); t > C) return v.Play(t);
                if (C > 100) {
                    if (const int x = v.FirstAbove(0, {C})) return x;
                    return v.Weakest();
                }
                if (ownT > 0) return v.Play(v.Low(T));
                v.SetVoid(T);
                return v.Weakest();
            }
            if (const int x = v.FirstAbove(0, {A, B, C})) return x;
            if (ownT > 0) return v.Play(v.Low(T));
            v.SetVoid(T);
            return v.Weakest();
        };
        if (W) {
            if (!trumpLed && v.Own(s) > 0) return v.Play(v.High(s));
            if (trumpLed && ownT == 2 && B > A && B > C && !NoHigherCardInHands(v.High(T))) return v.Play(v.High(T));
            if (!trumpLed && v.Own(s) == 0) {
                v.SetVoid(s);
                if (const int x = ChooseLeadSlot(P); x > 0) return x;
            }
            if (trumpLed && ownT == 0) {
                v.SetVoid(T);
                if (const int x = ChooseLeadSlot(P); x > 0) return x;
            }
            if (trumpLed && ownT == 2) {
                const int r = PartnerTrumpRule(P, B);
                if (r > 0) return r;
                if (r < 0) return commonFallBack();
            }
            return masterStepOr(commonFallBack);
        }
        if (!trumpLed && v.Own(s) == 0) {
            v.SetVoid(s);
            if (ownT == 0) {
                if (const int x = ChooseDiscardSlot(P); x > 0) return x;
            } else if (const int t = ChooseTrumpCard(P); t > C) {
                return v.Play(t);
            }
        }
        if (trumpLed && ownT == 0) {
            v.SetVoid(T);
            if (const int x = ChooseDiscardSlot(P); x > 0) return x;
        }
        if (!trumpLed && v.Own(s) >= 2 && C <= 100) {
            const int x = InSuit(C, s) ? v.FirstFromTopAbove(s, {A, C}) : v.FirstFromTopAbove(s, {A});
            if (x > 0) return x;
        }
        if (trumpLed && ownT == 2) {
            auto big = [](int c) { return c == 106 || c == 107 || c == 108; };
            if (big(A) || big(C)) return commonFallBack();
            const int r = OpponentTrumpRule(P, std::max(A, C > 100 ? C : 0));
            return r > 0 ? r : commonFallBack();
        }
        return masterStepOr(commonFallBack);
    }
    default: return v.Weakest();
    }
}

// Fourth place, the partner's trump B holds the trick and the seat has two trumps: the slot to play,
// -1 for the common fall-back, 0 for the master-card step.
int CBelot4Players::PartnerTrumpRule(int seat, int B) {
    const SeatView v(*this, seat);
    const int other = v.Low(m_Contract), top = v.High(m_Contract);
    auto with = [&](int x, int y) { return v.Holds(x) && v.Holds(y); };
    auto adjacent = [&](int x) { return x == top && x != other && v.Adjacent(x); };
    struct Group {
        int first;
        // each option: the card to play when it matches, else 0
        std::vector<int> options;
    };
    std::vector<Group> row;
    auto adj = [&](int x) { return adjacent(x) ? x : 0; };
    auto held = [&](int x) { return v.Holds(x) ? x : 0; };
    const bool jackGone = !v.Out(108);
    switch (B) {
    case 108: row = {{107, {adj(107)}}, {106, {adj(106)}}, {105, {adj(105)}}, {104, {adj(104)}}, {103, {adj(103)}}}; break;
    case 107: row = {{108, {108}}, {106, {adj(106)}}, {105, {adj(105)}}, {104, {adj(104)}}, {103, {adj(103)}}}; break;
    case 106: row = {{108, {108}}, {107, {107}}, {105, {adj(105)}}, {104, {adj(104)}}, {103, {adj(103)}}}; break;
    case 105:
        row = {{108, {with(108, 106) ? 106 : 0, 108}}, {107, {107}}, {106, {106}}, {104, {adj(104)}}, {103, {adj(103)}}};
        break;
    case 104:
        row = {{108, {with(108, 105) ? 105 : 0, with(108, 106) ? 106 : 0, 108}},
               {107, {jackGone ? held(105) : 0, jackGone ? held(106) : 0, jackGone ? 0 : 107}},
               {106, {106}},
               {105, {105}},
               {103, {adj(103)}}};
        break;
    case 103:
        row = {{108, {with(108, 104) ? 104 : 0, with(108, 105) ? 105 : 0, with(108, 106) ? 106 : 0, 108}},
               {107, {jackGone ? held(106) : 0, jackGone ? held(105) : 0, jackGone ? 0 : 107}},
               {106, {106}},
               {105, {105}},
               {104, {104}}};
        break;
    default: return 0;
    }
    for (const Group& g : row) {
        if (!v.Holds(g.first)) continue;
        for (int c : g.options)
            if (c > 0) return v.Play(c);
        return -1;
    }
    return 0;
}

// Fourth place, an opponent's trump holds the trick (its best trump `best`, below the ace) and the
// seat has two trumps: the slot to play, 0 when no rule of the row matches.
int CBelot4Players::OpponentTrumpRule(int seat, int best) {
    const SeatView v(*this, seat);
    auto with = [&](int x, int y) { return v.Holds(x) && v.Holds(y); };
    auto m = [&](int x) { return v.Master(x); };
    struct Rule {
        int x, y;       // the two trumps held
        int master;     // 0, or the trump that must be the master card
        int play;
    };
    std::vector<Rule> rules;
    const int J = 108, N9 = 107, A = 106, X = 105, K = 104, Q = 103, E = 102;
    switch (best) {
    case X: rules = {{J, A, 0, A}, {N9, A, 0, N9}}; break;
    case K: rules = {{J, A, 0, A}, {J, X, 0, X}, {N9, A, 0, N9}, {N9, X, N9, X}, {N9, X, 0, N9}, {A, X, 0, A}}; break;
    case Q:
        rules = {{J, A, 0, A},      {J, X, 0, X},  {J, K, 0, K},  {N9, A, 0, N9}, {N9, X, N9, X},
                 {N9, K, N9, K},    {N9, X, 0, N9}, {N9, K, 0, N9}, {A, X, 0, A},  {A, K, A, K}};
        break;
    case E:
        rules = {{J, A, 0, A},   {J, X, 0, X},   {J, K, 0, K},   {J, Q, 0, Q}, {N9, A, 0, N9},
                 {N9, X, N9, X}, {N9, K, N9, K}, {N9, Q, N9, Q}, {A, X, 0, A}, {A, K, A, K},
                 {A, Q, A, Q},   {X, K, 0, X},   {X, Q, X, Q},   {K, Q, 0, K}};
        break;
    case 101:
        rules = {{J, A, 0, A},   {J, X, 0, X},   {J, K, 0, K},   {J, Q, 0, Q},   {J, E, 0, E},
                 {N9, A, 0, N9}, {N9, X, N9, X}, {N9, K, N9, K}, {N9, Q, N9, Q}, {N9, E, N9, E},
                 {A, X, 0, A},   {A, K, A, K},   {A, Q, A, Q},   {A, E, A, E},   {X, K, 0, X},
                 {X, Q, X, Q},   {X, E, X, E},   {K, Q, 0, K},   {K, E, K, E},   {Q, E, 0, Q}};
        break;
    default: return 0;
    }
    for (const Rule& r : rules)
        if (with(r.x, r.y) && (r.master == 0 || m(r.master))) return v.Play(r.play);
    return 0;
}

// ---- no trumps ---------------------------------------------------------------------------------

// The lead plan's draw for no trumps and all trumps: 1 cash the long suit, 2 signal first.
int CBelot4Players::DrawLeadPlan(int seat) {
    return Random(100) < LeadPlanScore(seat) ? 1 : 2;
}

int CBelot4Players::LeadPlanScore(int seat) {
    const SeatView v(*this, seat);
    const int P = seat, N = P % 4 + 1, R = (P + 1) % 4 + 1, V = (P + 2) % 4 + 1;
    int score = 25 * m_Trick;
    for (int s = 1; s <= 4; ++s) {
        const int top = s * 10 + 8, second = s * 10 + 7, third = s * 10 + 6, own = v.Own(s);
        if (v.Holds(top) && v.Holds(second)) score += 16 * own;
        if (!v.Out(top) && v.Holds(second)) score += 16 * own;
        if (v.Holds(top) && v.Holds(third)) score += 10 * own;
    }
    if (v.Bid(R, 6)) score -= 20;
    if (v.Bid(N, 6)) score += 20;
    if (v.Bid(V, 6)) score += 20;
    for (int s = 1; s <= 4; ++s)
        for (int k = 8; k >= 1 && v.Holds(s * 10 + k); --k) score += 15;
    return score;
}

// The lead by plan 1: the master top card of one of the seat's first longest suits that no opponent
// bid, else its first master card; 0 when it has none.
int CBelot4Players::LeadByFirstPlan(int seat, bool partnerBid) {
    int& plan = m_LeadPlan[U(seat)];
    const int tricks = m_Trick;
    if (partnerBid) {
        if (tricks > 3 && Random(100) > 18 * tricks) plan = 1;
    } else if (tricks > 3) {
        plan = 1;
    }
    if (plan == 0 && tricks < 3) plan = DrawLeadPlan(seat);
    if (plan == 1) {
        if (const int x = PlanOneLead(seat)) return x;
        plan = 2;
    }
    return 0;
}

int CBelot4Players::PlanOneLead(int seat) {
    const SeatView v(*this, seat);
    const int P = seat, N = P % 4 + 1, V = (P + 2) % 4 + 1;
    const auto& init = m_InitialSuitCount[U(P)];
    for (int s = 1; s <= 4; ++s) {
        bool longest = true;
        for (int o = 1; o <= 4; ++o) longest = longest && init[U(s)] >= init[U(o)];
        if (!longest || v.Own(s) == 0 || v.Bid(N, s) || v.Bid(V, s)) continue;
        if (v.Master(v.High(s))) return v.Play(v.High(s));
    }
    return v.FirstMaster();
}

// The suit of a card of which the seat holds all (or all but the card on the table) and nothing
// else: the slot of its top card, 0 when none.
int CBelot4Players::RunOutSuitSlot(int seat, int B) {
    const SeatView v(*this, seat);
    for (int s = 1; s <= 4; ++s) {
        const int own = v.Own(s), all = v.All(s);
        if (own > 0 && own == 8 - m_Trick && (own == all || (InSuit(B, s) && own == all - 1))) return v.Play(v.High(s));
    }
    return 0;
}

// Two cards left and none of the led suit: the top of a doubleton of which fewer than four are out.
int CBelot4Players::LastDoubletonSlot(int seat) {
    const SeatView v(*this, seat);
    for (int s = 1; s <= 4; ++s)
        if (v.Own(s) == 2 && v.All(s) < 4) return v.Play(v.High(s));
    return 0;
}

// Two cards of the led suit behind the partner's master card: the higher when the two are neighbours
// (or a higher card is still out), else the lower.
int CBelot4Players::PairRuleSlot(int seat, int suit) {
    const SeatView v(*this, seat);
    const int L = v.Low(suit), H = v.High(suit);
    bool touching = L == H - 1;
    if (!touching && H - L >= 2 && H - L <= 6) {
        touching = true;
        for (int c = L + 1; c < H; ++c) touching = touching && !v.Out(c);
    }
    if (touching || !NoHigherCardInHands(H)) return v.Play(H);
    return v.Play(L);
}

int CBelot4Players::ChooseCardInNoTrumps(int seat) {
    const SeatView v(*this, seat);
    const int P = seat, N = P % 4 + 1, R = (P + 1) % 4 + 1, V = (P + 2) % 4 + 1, tricks = m_Trick;
    if (tricks == 0)
        for (int su = 1; su <= 4; ++su) m_InitialSuitCount[U(P)][U(su)] = v.Own(su);
    const bool W = IsPartnerWinning();
    const int A = m_LedCard, B = m_TrickCard2;
    const int s = PlainSuit(A);
    auto fallBack = [&] {
        if (v.Own(s) > 0) return v.Play(v.Low(s));
        v.SetVoid(s);
        return v.Weakest();
    };

    switch (PlaceInTrick(m_Leader, P)) {
    case 1: {
        int& plan = m_LeadPlan[U(P)];
        if (const int x = LeadByFirstPlan(P, m_BidMade[U(R)][5])) return x;
        if (plan == 2) {
            if (tricks > 2) plan = 1;
            if (const int x = ChooseAllTrumpsLeadSlot(P, R); x > 0) return x;
            plan = 1;
            if (const int x = v.FirstMaster()) return x;
        }
        if (const int x = v.FirstMaster()) return x;
        if (const int x = FindCalledSuitLeadSlot(P, N, R, V); x > 0) return x;
        return v.Weakest();
    }
    case 2: {
        if (v.Own(s) >= 2)
            if (const int x = v.FirstMasterOfSuit(s)) return x;
        if (v.Own(s) == 0) {
            v.SetVoid(s);
            if (const int x = ChooseDiscardSlot(P); x > 0) return x;
        }
        if (v.Bid(V, 5) && v.Own(s) == 2 && v.Holds(s * 10 + 7) && PlayerHasCard(s * 10 + 8, V, true))
            return v.Play(s * 10 + 7);
        return fallBack();
    }
    case 3: {
        if (!W && v.Own(s) >= 2 && v.Master(v.High(s))) return v.Play(v.High(s));
        if (W && v.Master(A)) {
            if (v.Own(s) == 0)
                if (const int x = RunOutSuitSlot(P, B)) return x;
            if (v.Own(s) == 2) return PairRuleSlot(P, s);
            if (tricks == 6 && v.Own(s) == 0)
                if (const int x = LastDoubletonSlot(P)) return x;
            if (v.Own(s) >= 2) {
                if (!NoHigherCardInHands(v.High(s)) || v.Bid(R, 5) || v.Bid(R, s) || tricks > 5)
                    return v.Play(v.High(s));
                for (int k : {7, 6, 5, 4})
                    if (v.Adjacent(s * 10 + k)) return v.Play(s * 10 + k);
            }
        }
        if (v.Own(s) == 0) {
            v.SetVoid(s);
            if (v.Master(A)) {
                if (const int x = ChooseLeadSlot(P); x > 0) return x;
            } else if (const int x = ChooseDiscardSlot(P); x > 0) {
                return x;
            }
        }
        return fallBack();
    }
    case 4: {
        if (W) {
            if (v.Own(s) == 2) {
                const int H = v.High(s);
                if (!NoHigherCardInHands(H)) return v.Play(H);
                if (v.Low(s) > B) return v.Play(v.Low(s));
            }
            if (tricks == 6 && v.Own(s) == 0)
                if (const int x = LastDoubletonSlot(P)) return x;
        }
        if (!W && v.Own(s) >= 2 && v.Master(v.High(s))) return v.Play(v.High(s));
        if (v.Own(s) == 0) {
            v.SetVoid(s);
            if (const int x = W ? ChooseLeadSlot(P) : ChooseDiscardSlot(P); x > 0) return x;
        }
        return fallBack();
    }
    default: return v.Weakest();
    }
}

// ---- all trumps --------------------------------------------------------------------------------

int CBelot4Players::ChooseCardInAllTrumps(int seat) {
    const SeatView v(*this, seat);
    const int P = seat, N = P % 4 + 1, R = (P + 1) % 4 + 1, V = (P + 2) % 4 + 1, tricks = m_Trick;
    if (tricks == 0)
        for (int su = 1; su <= 4; ++su) m_InitialSuitCount[U(P)][U(su)] = v.Own(su);
    const bool W = IsPartnerWinning();
    const int A = m_LedCard, B = m_TrickCard2, C = m_TrickCard3;
    const int s = PlainSuit(A);
    auto card = [&](int index) { return s * 10 + index; };
    const int Q = 3, K = 4, X = 5, Ac = 6, N9 = 7, J = 8;

    switch (PlaceInTrick(m_Leader, P)) {
    case 1: {
        int& plan = m_LeadPlan[U(P)];
        if (const int x = LeadByFirstPlan(P, m_BidMade[U(R)][6])) return x;
        if (plan == 2) {
            for (int su = 1; su <= 4; ++su)
                if (m_SuitShown[U(R)][U(su)] && v.Own(su) > 0 && (v.High(su) != su * 10 + 7 || v.Bid(P, su)))
                    return v.Play(v.High(su));
            if (tricks > 2) plan = 1;
            if (const int x = ChooseAllTrumpsLeadSlot(P, R); x > 0) return x;
            plan = 1;
            if (const int x = v.FirstMaster()) return x;
        }
        if (const int x = FindCalledSuitLeadSlot(P, N, R, V); x > 0) return x;
        if (const int x = ChooseDiscardSlot(P); x > 0) return x;
        return v.Weakest();
    }
    case 2: {
        if (v.Own(s) >= 2)
            if (const int x = v.FirstMasterOfSuit(s)) return x;
        if (v.Own(s) == 0) {
            v.SetVoid(s);
            if (const int x = ChooseDiscardSlot(P); x > 0) return x;
        }
        if (v.Bid(V, 6) && v.Own(s) == 2 && Random(100) > 40 && v.Holds(card(N9)) && PlayerHasCard(card(J), V, true))
            return v.Play(card(N9));
        if (const int x = v.FirstAbove(s, {A})) return x;
        if (v.Own(s) > 0) return v.Play(v.Low(s));
        v.SetVoid(s);
        return v.Weakest();
    }
    case 3: {
        if (const int x = v.FirstMasterOfSuit(s)) return x;
        if (v.Master(A)) {
            if (v.Own(s) == 0)
                if (const int x = RunOutSuitSlot(P, B)) return x;
            if (v.Own(s) == 2) return PairRuleSlot(P, s);
            if (tricks == 6 && v.Own(s) == 0)
                if (const int x = LastDoubletonSlot(P)) return x;
            if (v.Own(s) >= 2 && v.Holds(card(Q)) && v.Holds(card(K))) return v.Play(card(K));
        }
        if (v.Own(s) == 0) {
            v.SetVoid(s);
            if (v.Master(A)) {
                if (const int x = ChooseLeadSlot(P); x > 0) return x;
            } else if (const int x = ChooseDiscardSlot(P); x > 0) {
                return x;
            }
        }
        if (const int x = InSuit(B, s) ? v.FirstAbove(s, {A, B}) : v.FirstAbove(s, {A})) return x;
        if (v.Own(s) > 0) return v.Play(v.Low(s));
        v.SetVoid(s);
        return v.Weakest();
    }
    case 4: break;
    default: return v.Weakest();
    }

    // Fourth place.
    auto firstHeld = [&](std::initializer_list<int> indices) {
        for (int k : indices)
            if (v.Holds(card(k))) return v.Play(card(k));
        return 0;
    };
    auto common = [&]() -> int {
        if (v.Own(s) == 0) {
            v.SetVoid(s);
            if (!W) {
                if (const int x = ChooseDiscardSlot(P); x > 0) return x;
            } else {
                for (int k : {N9, Ac, X, K, Q})
                    for (int su = 1; su <= 4; ++su) {
                        const int c = su * 10 + k;
                        if (su != s && v.Own(su) == 1 && v.Holds(c) && !v.Master(c)) return v.Play(c);
                    }
            }
        }
        int x = 0;
        if (InSuit(B, s) && InSuit(C, s)) x = v.FirstAbove(s, {A, B, C});
        else if (InSuit(B, s)) x = v.FirstAbove(s, {A, B});
        else if (InSuit(C, s)) x = v.FirstAbove(s, {A, C});
        else x = v.FirstAbove(s, {A});
        if (x) return x;
        if (v.Own(s) > 0) return v.Play(v.Low(s));
        v.SetVoid(s);
        return v.Weakest();
    };
    const int own = v.Own(s), all = v.All(s);
    if (W) {
        if (tricks == 6 && own == 0)
            if (const int x = LastDoubletonSlot(P)) return x;
        if (own == 0)
            if (const int x = ChooseLeadSlot(P); x > 0) return x;
        if (own == 2) {
            if (NoHigherCardInHands(v.High(s)) && !v.Bid(R, s)) return common();
            if (const int x = firstHeld({J, N9, Ac, X, K, Q})) return x;
            return common();
        }
        if (own > 2) {
            const int b = InSuit(B, s) ? B % 10 : 0;
            const bool clubs = s == 1;
            int x = 0;
            if (b == J) {
                if (clubs && v.Bid(R, 1)) x = firstHeld({N9, Ac, X, K, Q});
                if (!x && clubs && (v.Bid(N, 1) || v.Bid(V, 1)) && NoHigherCardInHands(v.High(1))) return common();
                if (!x && !clubs && v.Bid(R, s) && v.Holds(card(N9))) x = v.Play(card(N9));
                if (!x && ((v.Holds(card(N9)) && v.Holds(card(Ac))) || all - own < 2) && !v.Bid(N, s) &&
                    !v.Bid(V, s) && v.Holds(card(N9)))
                    x = v.Play(card(N9));
                if (!x) x = firstHeld({Ac, X, K, Q});
            } else if (b == N9) {
                x = firstHeld({J, Ac, X, K, Q});
            } else if (b == Ac) {
                x = firstHeld({J, N9, X, K, Q});
            } else if (b == X) {
                if (!clubs) {
                    x = firstHeld({J, N9, Ac, K, Q});
                } else {
                    const bool j = v.Holds(card(J)), n = v.Holds(card(N9));
                    if (j && n) x = v.Play(card(J));
                    else if (j && v.Out(card(N9))) x = v.Holds(card(Ac)) ? v.Play(card(Ac)) : v.Play(card(J));
                    // The clubs row deliberately keeps the jack back here, whatever it means for
                    // the obligation to go higher.
                    if (!x) {
                        x = firstHeld({N9, Ac, K, Q});
                        if (x && j && !v.Out(card(N9)) && !v.Holds(card(Ac))) m_IntendedIrregular = true;
                    }
                }
            } else if (b == K) {
                if (!clubs) {
                    x = firstHeld({J, N9, Ac, X, Q});
                } else {
                    const bool j = v.Holds(card(J)), n = v.Holds(card(N9)), a = v.Holds(card(Ac));
                    if (j && n) x = v.Play(card(J));
                    else if (j && !v.Out(card(N9)) && a) x = v.Play(card(J));
                    else if (!v.Out(card(J)) && n && a) x = v.Play(card(N9));
                    else if (j && !n && v.Out(card(N9))) x = a ? v.Play(card(Ac)) : v.Play(card(J));
                    if (!x) x = firstHeld({J, N9, Ac, X, Q});
                }
            } else if (b == Q || b == 2 || b == 1) {
                x = firstHeld({J, N9, Ac, X, K});
            }
            if (x) return x;
        }
        return common();
    }
    if (own >= 2) {
        auto ofLed = [&](int c) { return InSuit(c, s) ? c % 10 : 0; };
        const int a = ofLed(A), c = ofLed(C);
        if (a != J && a != N9 && c != J && c != N9) {
            const int best = std::max(a, c);
            const bool jackElsewhere = !v.Holds(card(J)) && v.Out(card(J));
            const bool shortSuit = own == 2 || all < 5;
            auto lacksMaster = [&](int k) { return !v.Holds(card(k)) && v.Master(card(k)); };
            int x = 0;
            switch (best) {
            case Ac: x = firstHeld({J, N9}); break;
            case X:
                if (!v.Holds(card(J)) && v.Holds(card(Ac)) && v.Holds(card(N9)) && v.Out(card(J))) x = v.Play(card(N9));
                break;
            case K:
                if (jackElsewhere && shortSuit) x = firstHeld({N9, Ac});
                break;
            case Q:
                if ((jackElsewhere || lacksMaster(N9)) && shortSuit) x = firstHeld({N9, Ac, X});
                break;
            case 2:
                if ((jackElsewhere || lacksMaster(N9) || lacksMaster(Ac)) && shortSuit) x = firstHeld({N9, Ac, X, K});
                break;
            case 1:
                if ((jackElsewhere || lacksMaster(N9) || lacksMaster(Ac) || lacksMaster(X)) && shortSuit)
                    x = firstHeld({N9, Ac, X, K, Q});
                break;
            default: break;
            }
            if (x) return x;
        }
    }
    return common();
}
