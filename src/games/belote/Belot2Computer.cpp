// The two-player computer: its bid for seat 2, its card, and the choosers that pick that card from
// what seat 2 can see (its own hand, the led card and what earlier tricks showed), the rest of the
// pack being one pool of unseen cards.
#include <algorithm>
#include <array>
#include <initializer_list>
#include <memory>
#include <string>

#include "games/belote/Belot2Players.h"
#include "platform/DC.h"

namespace {
using table::U;
} // namespace

// ---- the bid -------------------------------------------------------------------------------------------

std::array<int, 7> CBelot2Players::ComputerBidStrengths() {
    std::array<int, 7> str{}; // 1..4 the suits, 5 no trumps, 6 all trumps
    const int contract = std::clamp(m_Contract, 0, 6);

    // The six cards seat 2 has seen: slots 9..14, deal codes x3..x8 (9, 10, J, Q, K, A).
    std::array<int, 5> count{};
    std::array<std::array<bool, 9>, 5> has{};
    for (int i = 9; i <= 14; ++i) {
        const int c = m_Hand[U(i)], suit = c / 10, index = c % 10;
        if (suit < 1 || suit > 4 || index < 3 || index > 8) continue;
        ++count[U(suit)];
        has[U(suit)][U(index)] = true;
    }
    constexpr int kNine = 3, kTen = 4, kJack = 5, kAce = 8;
    const bool leads = m_Leader == 2;

    std::array<int, 5> shape{};
    int noTrumps = 0, allTrumps = 0;
    for (int s = 1; s <= 4; ++s) {
        const auto& h = has[U(s)];
        const int n = count[U(s)];
        static constexpr int kShape[7] = {0, -50, 0, 40, 80, 150, 300};
        shape[U(s)] = kShape[n] + (h[kJack] && h[kNine] ? 50 : 0);
        if (h[kJack] && h[kNine]) allTrumps += 30;
        if (n == 1) {
            if (h[kNine]) allTrumps -= 12;
            if (h[kTen]) noTrumps -= 13;
        } else if (n == 3 || n == 4) {
            const bool three = n == 3;
            if (h[kJack] && h[kNine]) allTrumps += three ? 30 : 50;
            if (h[kJack] && h[kAce]) allTrumps += three ? 15 : 25;
            if (h[kJack]) allTrumps += three ? 20 : 30;
            if (h[kNine]) allTrumps += three ? 15 : 45;
            if (h[kAce] && h[kTen]) noTrumps += three ? 30 : 50;
            if (h[kAce]) noTrumps += three ? 20 : 30;
            if (h[kTen]) noTrumps += three ? 15 : 25;
        } else if (n == 5) {
            allTrumps += leads ? (h[kJack] ? 220 : 140) : (h[kJack] ? 80 : 50);
            noTrumps += leads ? (h[kAce] ? 220 : 140) : (h[kAce] ? 80 : 50);
        } else if (n == 6) {
            allTrumps += leads ? 400 : 80;
            noTrumps += leads ? 390 : 60;
        }
    }

    for (int i = 9; i <= 14; ++i) {
        const int c = m_Hand[U(i)], suit = c / 10, index = c % 10;
        if (suit < 1 || suit > 4 || index < 3 || index > 8) continue;
        static constexpr int kTrump[9] = {0, 0, 0, 80, 50, 120, 30, 40, 70};
        static constexpr int kSide[9] = {0, 0, 0, 0, 30, 0, 0, 0, 60};
        static constexpr int kNoTrumps[9] = {0, 0, 0, 0, 65, 0, 0, 20, 93};
        static constexpr int kAllTrumps[9] = {0, 0, 0, 60, 0, 90, 0, 0, 20};
        for (int k = 1; k <= 4; ++k)
            if (contract <= k) str[U(k)] += suit == k ? kTrump[index] : kSide[index];
        if (contract <= 5) str[5] += kNoTrumps[index];
        str[6] += kAllTrumps[index];
    }
    // Integer scaling truncates toward zero as the rule asks (-50 * 0.8 is -40).
    for (int k = 1; k <= 4; ++k)
        if (contract <= k) str[U(k)] = (str[U(k)] + shape[U(k)]) * 8 / 10;
    if (contract <= 5) str[5] = (str[5] + noTrumps) * 92 / 100;
    str[6] = (str[6] + allTrumps) * 92 / 100;

    const int own = m_DlgRezultat.m_nResult2, opp = m_DlgRezultat.m_nResult1;
    if (!(opp >= 145 && opp - own >= 12)) {
        const std::array<int, 7> add = AnnouncementBidBonus(FindAnnouncements(false, 2));
        for (int k = 1; k <= 6; ++k)
            str[U(k)] += add[U(k)];
    }
    if (leads) {
        for (int k = 1; k <= 4; ++k)
            str[U(k)] += 20;
        str[5] += 40;
        str[6] += 40;
    }
    const int c = contract;
    if (c >= 1 && c <= 4 && m_BidMade[1][U(c)]) {
        str[6] -= 20;
        const int shift = str[U(c)] < 80 ? 20 : str[U(c)] > 120 ? -20 : 0;
        for (int k = c + 1; k <= 5; ++k)
            str[U(k)] += shift;
    }
    if (c == 5 && m_BidMade[1][5]) str[6] += str[5] < 100 ? 30 : str[5] > 150 ? -30 : 0;
    return str;
}

int CBelot2Players::ComputerBidFor(const std::array<int, 7>& str) const {
    const int c = std::clamp(m_Contract, 0, 6);
    static constexpr int kThreshold[7] = {0, 210, 215, 220, 225, 240, 230};
    int bid = 0;
    for (int k = 1; k <= 6; ++k) {
        bool aboveEarlier = true;
        for (int j = 1; j < k; ++j)
            aboveEarlier = aboveEarlier && str[U(k)] > str[U(j)];
        if (str[U(k)] > kThreshold[k] && aboveEarlier && c < k) bid = k;
    }
    if (c >= 1 && m_DoubledBy == 0 && m_RedoubledBy == 0 && m_BidMade[1][U(c)]) {
        static constexpr int kDouble[7] = {0, 230, 235, 240, 245, 265, 255};
        if (str[U(c)] > kDouble[c]) bid = belot::kDouble;
    }
    if (c >= 1 && m_DoubledBy == 1) {
        static constexpr int kRedouble[7] = {0, 250, 255, 260, 265, 265, 255};
        if (str[U(c)] > kRedouble[c]) bid = belot::kRedouble;
    }
    return bid;
}

int CBelot2Players::ChooseComputerBid() {
    int bid = ComputerBidFor(ComputerBidStrengths());
    // Every client holds bids to the same rule; the computer's own is no exception.
    if (!IsBidAllowed(2, bid)) bid = belot::kPass;
    EnterBid(2, bid);
    return bid;
}

// ---- the card --------------------------------------------------------------------------------------

int CBelot2Players::ChooseComputerCardSlot() {
    if (m_Contract >= 1 && m_Contract <= 4) return ChooseCardSuitContract();
    if (m_Contract == belot::kNoTrumps) return ChooseCardNoTrumps();
    if (m_Contract == belot::kAllTrumps) return ChooseCardAllTrumps();
    return 9;
}

void CBelot2Players::ComputerPlayCard(int seat) {
    if (seat != 2) return;
    if (m_Hand[9] == 0) {
        ReportToServer("B2Prazna raka na PL 2");
        return;
    }
    m_TurnCountdown = m_TurnLimit;
    std::unique_ptr<CDC> dc = TableDC();
    if (m_Online) JudgeBeforeOwnMove(false, 2);
    int slot = ChooseComputerCardSlot();
    if (!IsCardAllowedFor(2, slot)) {
        // The choosers must keep to the rules; should one not, the first allowed card goes instead.
        ReportToServer("B2Nedopustima karta na PL 2: " + IntToStr(slot) + " Hand=" + IntToStr(m_Trick));
        slot = FirstAllowedSlot(2);
        if (slot == 0) return;
    }
    const int c = m_Hand[U(slot)];
    RecordPlayedCard(slot);
    const int trick = m_Trick >= 0 && m_Trick < 8 ? m_Trick : 0;
    if (IsBeloteCard(c, 2)) {
        ShowBelote(2, dc.get(), true);
        m_Belote[2][0] += 1;
        if (m_Online) SendGame("$|o|" + IntToStr(trick));
    }
    if (m_Trick == 0) {
        m_AnnounceShown[2] = {true, true};
        for (int i = 0; i < 2; ++i) {
            if (m_Announce[2][U(i)] <= 0) continue;
            ShowAnnouncement(2, m_Announce[2][U(i)], i, dc.get(), true);
            if (m_Online) SendGame("$|q|2|" + IntToStr(i));
        }
    }
    if (m_Online) SendGame(CardText('k', slot - 8));
    m_ItemPos[34] = m_ItemPos[U(slot)];
    m_SlotPicture[34] = m_SlotPicture[U(slot)];
    StartMove(m_ItemPos[U(slot)], m_HomePos[34], 34);
    m_TableCard[2] = c;
    if (m_Leader == 1)
        m_TrickCard2 = c;
    else
        m_LedCard = c;
    RemoveCard(slot);
    m_SeatOnTurn = 1;
}

// ---- the choosers ----------------------------------------------------------------------------------

int CBelot2Players::StrengthOfSlot(int slot) const {
    if (slot < 1 || slot > 24) return 0;
    const int c = m_Hand[U(slot)];
    if (slot <= 16) {
        if (c > 102 && c <= 108 && m_Contract >= 1 && m_Contract <= 4) return m_Contract * 10 + (c - 2) % 10;
        if (c > 10 && c < 49 && c % 10 >= 3 && c % 10 <= 8) return c - 2;
        return 0;
    }
    // The undealt cards keep their deal codes (9, 10, J, Q, K, A as 3..8).
    const int suit = c / 10, index = c % 10;
    if (suit < 1 || suit > 4 || index < 3 || index > 8) return 0;
    static constexpr int kPlain[9] = {0, 0, 0, 1, 5, 2, 3, 4, 6};
    static constexpr int kTrump[9] = {0, 0, 0, 5, 3, 6, 1, 2, 4};
    const bool trumpOrder =
        m_Contract == belot::kAllTrumps || (m_Contract >= 1 && m_Contract <= 4 && suit == m_Contract);
    return suit * 10 + (trumpOrder ? kTrump[index] : kPlain[index]);
}

namespace {
enum class Kind { Suit, NoTrumps, AllTrumps };

// The figures of one call: seat 2's cards per suit strongest first, the unseen cards, and the
// beaten-above counts.
struct Figures {
    std::array<int, 25> str{};
    std::array<std::array<int, 8>, 5> own{};
    std::array<int, 5> n{};
    std::array<int, 5> out{};
    std::array<bool, 5> closed{};
    int total = 0;
    int trump = 0;
    Kind kind = Kind::Suit;
    std::array<bool, 5> voidShown{};
    std::array<int, 5> floor{}, ceiling{};

    bool Unseen(int slot) const { return (slot <= 8 || slot >= 17) && str[U(slot)] != 0; }
    // Unseen cards of the suit stronger than `card` (and than `above`); slots 17..24 only where
    // this chooser counts them.
    int Beaten(int card, int above) const {
        const int s = card / 10;
        if (s < 1 || s > 4 || closed[U(s)]) return 0;
        int k = 0;
        for (int i = 1; i <= 24; ++i) {
            const int c = str[U(i)];
            if (!Unseen(i) || c / 10 != s || c <= card || c <= above) continue;
            if (i >= 17) {
                const bool below = c < ceiling[U(s)];
                if (kind == Kind::AllTrumps && !below) continue;
                if (kind == Kind::Suit && !below && s == trump) continue;
            }
            ++k;
        }
        return k;
    }
    int Card(int s, int k) const { return k >= 0 && k < n[U(s)] ? own[U(s)][U(k)] : 0; }
    int Top(int s) const { return Card(s, 0); }
    int Low(int s) const { return Card(s, n[U(s)] - 1); }
    // b and a of the k-th strongest card; -1 for a card seat 2 does not hold.
    int B(int s, int k) const { return Card(s, k) ? Beaten(Card(s, k), 0) : -1; }
    int A(int s, int k) const { return Card(s, k) ? Beaten(Card(s, k), floor[U(s)]) : -1; }
    static int Rank(int card) { return card % 10; }

    // From the weakest up, the first card above x that is the top or has an unseen card between
    // itself and the next stronger own card.
    int Economy(int s, int x) const {
        for (int k = n[U(s)] - 1; k >= 0; --k) {
            const int c = own[U(s)][U(k)];
            if (c <= x) continue;
            if (k == 0 || B(s, k) > B(s, k - 1)) return c;
        }
        return 0;
    }
    int RunPick(int s, bool useA) const {
        auto cnt = [&](int k) { return useA ? A(s, k) : B(s, k); };
        int pick = Top(s);
        if (cnt(1) != 1) return pick;
        pick = Card(s, 1);
        if (cnt(2) == 1 && n[U(s)] >= 3) {
            pick = Card(s, 2);
            if (cnt(3) == 1 && n[U(s)] >= 4) pick = Card(s, 3);
        }
        return pick;
    }
};

using Rule = int (*)(const Figures& f, int s); // the card, 0 when the suit does not pass, -1 to pass it on

int Walk(const Figures& f, std::initializer_list<Rule> rules, bool sideOnly) {
    for (Rule r : rules)
        for (int s = 1; s <= 4; ++s) {
            if (f.n[U(s)] == 0 || (sideOnly && s == f.trump)) continue;
            const int c = r(f, s);
            if (c > 0) return c;
        }
    return 0;
}

// S8/S9: the run pick when the next card too is beaten once, else the top unless it is a ten
// (strength 5), which passes the suit on.
int TopOrRun(const Figures& f, int s, bool useA) {
    if ((useA ? f.A(s, 1) : f.B(s, 1)) == 1) return f.RunPick(s, useA);
    return Figures::Rank(f.Top(s)) == 5 ? 0 : f.Top(s);
}

const std::initializer_list<Rule> kStandard = {
    [](const Figures& f, int s) {
        return f.out[U(s)] <= f.n[U(s)] && f.B(s, 0) == 0 && f.B(s, 1) == 0 ? f.Top(s) : 0;
    },
    [](const Figures& f, int s) {
        return f.out[U(s)] <= f.n[U(s)] && f.B(s, 0) == 0 && f.A(s, 1) == 0 ? f.Top(s) : 0;
    },
    [](const Figures& f, int s) { return f.out[U(s)] <= f.n[U(s)] && f.B(s, 0) == 0 ? f.Top(s) : 0; },
    [](const Figures& f, int s) { return f.out[U(s)] <= f.n[U(s)] && f.A(s, 0) == 0 ? f.Top(s) : 0; },
    [](const Figures& f, int s) { return f.out[U(s)] <= f.n[U(s)] && f.n[U(s)] >= 3 ? f.Low(s) : 0; },
    [](const Figures& f, int s) {
        return f.n[U(s)] <= 2 && f.out[U(s)] >= 3 && Figures::Rank(f.Top(s)) <= 3 && f.total >= 4 ? f.Low(s)
                                                                                                  : 0;
    },
    [](const Figures& f, int s) { return f.n[U(s)] == 2 && f.A(s, 0) == 0 ? f.Top(s) : 0; },
    [](const Figures& f, int s) {
        return f.out[U(s)] < f.n[U(s)] && f.n[U(s)] >= 2 && f.B(s, 0) == 1 ? TopOrRun(f, s, false) : 0;
    },
    [](const Figures& f, int s) {
        return f.out[U(s)] <= f.n[U(s)] && f.n[U(s)] >= 2 && f.A(s, 0) == 1 ? TopOrRun(f, s, true) : 0;
    },
    [](const Figures& f, int s) { return f.out[U(s)] <= f.n[U(s)] && f.n[U(s)] >= 2 ? f.Low(s) : 0; },
    [](const Figures& f, int s) { return f.B(s, 0) == 0 ? f.Top(s) : 0; },
    [](const Figures& f, int s) { return f.A(s, 0) == 0 ? f.Top(s) : 0; },
    [](const Figures& f, int s) {
        return f.B(s, 0) == 1 ? (f.n[U(s)] >= 2 && f.B(s, 1) == 1 ? f.RunPick(s, false) : f.Top(s)) : 0;
    },
    [](const Figures& f, int s) { return f.n[U(s)] >= 2 ? f.Low(s) : 0; },
};

int RunOrTop(const Figures& f, int s) {
    return f.B(s, 1) == 1 ? f.RunPick(s, false) : f.Top(s);
}

const std::initializer_list<Rule> kAllTrumpsLead = {
    [](const Figures& f, int s) {
        return f.out[U(s)] <= f.n[U(s)] && f.B(s, 0) == 0 && f.B(s, 1) == 0 ? f.Top(s) : 0;
    },
    [](const Figures& f, int s) {
        return f.out[U(s)] <= f.n[U(s)] && f.B(s, 0) == 0 && f.A(s, 1) == 0 ? f.Top(s) : 0;
    },
    [](const Figures& f, int s) { return f.out[U(s)] <= f.n[U(s)] && f.B(s, 0) == 0 ? f.Top(s) : 0; },
    [](const Figures& f, int s) { return f.out[U(s)] <= f.n[U(s)] && f.A(s, 0) == 0 ? f.Top(s) : 0; },
    [](const Figures& f, int s) { return f.n[U(s)] == 2 && f.A(s, 0) == 0 ? f.Top(s) : 0; },
    [](const Figures& f, int s) {
        return f.out[U(s)] < f.n[U(s)] && f.n[U(s)] >= 2 && f.B(s, 0) == 1 ? RunOrTop(f, s) : 0;
    },
    [](const Figures& f, int s) {
        return f.out[U(s)] <= f.n[U(s)] && f.n[U(s)] >= 2 && f.B(s, 0) == 1 ? RunOrTop(f, s) : 0;
    },
    [](const Figures& f, int s) { return f.out[U(s)] <= f.n[U(s)] && f.n[U(s)] >= 3 ? f.Low(s) : 0; },
    [](const Figures& f, int s) { return f.B(s, 0) == 0 ? f.Top(s) : 0; },
    [](const Figures& f, int s) { return f.A(s, 0) == 0 ? f.Top(s) : 0; },
    [](const Figures& f, int s) {
        return f.B(s, 0) == 1 ? (f.n[U(s)] >= 2 && f.B(s, 1) == 1 ? f.RunPick(s, false) : f.Top(s)) : 0;
    },
    [](const Figures& f, int s) { return f.n[U(s)] >= 2 ? f.Low(s) : 0; },
    [](const Figures& f, int s) { return f.Top(s); },
};

const std::initializer_list<Rule> kSideWhileTrumpsOut = {
    [](const Figures& f, int s) { return f.B(s, 0) == 0 && !f.voidShown[U(s)] ? f.Top(s) : 0; },
    [](const Figures& f, int s) { return f.A(s, 0) == 0 && !f.voidShown[U(s)] ? f.Top(s) : 0; },
    [](const Figures& f, int s) { return f.voidShown[U(s)] && Figures::Rank(f.Low(s)) <= 4 ? f.Low(s) : 0; },
    [](const Figures& f, int s) {
        return f.out[U(s)] <= f.n[U(s)] && f.n[U(s)] >= 3 && f.B(s, 0) >= 2 ? f.Low(s) : 0;
    },
    [](const Figures& f, int s) { return f.out[U(s)] <= f.n[U(s)] && f.B(s, 0) >= 2 ? f.Low(s) : 0; },
    [](const Figures& f, int s) {
        return f.out[U(s)] < f.n[U(s)] && f.n[U(s)] >= 2 && f.B(s, 0) == 1 ? TopOrRun(f, s, false) : 0;
    },
    [](const Figures& f, int s) {
        return f.out[U(s)] <= f.n[U(s)] && f.n[U(s)] >= 2 && f.A(s, 0) == 1 ? TopOrRun(f, s, true) : 0;
    },
    [](const Figures& f, int s) {
        return f.B(s, 0) == 1 ? (f.n[U(s)] >= 2 && f.B(s, 1) == 1 ? f.RunPick(s, false) : f.Top(s)) : 0;
    },
    [](const Figures& f, int s) { return f.n[U(s)] >= 2 ? f.Low(s) : 0; },
};

int LeadedStrength(int led, int contract) {
    if (led > 102 && led <= 108) return contract * 10 + led % 10 - 2;
    if (led > 10 && led < 49) return led - 2;
    return 0;
}
} // namespace

// The figures are built into a Figures value by this helper of the game object's state.
static Figures BuildFigures(const CBelot2Players& g, Kind kind) {
    Figures f;
    f.kind = kind;
    f.trump = kind == Kind::Suit ? g.m_Contract : 0;
    for (int i = 1; i <= 24; ++i)
        f.str[U(i)] = g.StrengthOfSlot(i);
    for (int s = 1; s <= 4; ++s) {
        f.voidShown[U(s)] = g.m_OpponentVoid[U(s)];
        f.floor[U(s)] = g.m_OpponentLowMark[U(s)];
        f.ceiling[U(s)] = g.m_OpponentHighMark[U(s)];
    }
    for (int i = 9; i <= 16; ++i) {
        const int c = f.str[U(i)], s = c / 10;
        if (s < 1 || s > 4) continue;
        f.own[U(s)][U(f.n[U(s)]++)] = c;
        ++f.total;
    }
    for (int s = 1; s <= 4; ++s) {
        auto& o = f.own[U(s)];
        std::sort(o.begin(), o.begin() + f.n[U(s)], [](int a, int b) { return a > b; });
        int out = 0;
        for (int i = 1; i <= 24; ++i)
            if (f.Unseen(i) && f.str[U(i)] / 10 == s && f.str[U(i)] < f.ceiling[U(s)]) ++out;
        f.closed[U(s)] = out == 0 || f.voidShown[U(s)];
        f.out[U(s)] = f.closed[U(s)] ? 0 : out;
    }
    return f;
}

namespace {
// The slot of the chosen strength code: slot 9 when nothing was chosen, seat 2 holds one card, or
// the code is in none of its slots.
int SlotOfStrength(const Figures& f, int chosen) {
    if (chosen == 0 || f.total <= 1) return 9;
    for (int i = 9; i <= 16; ++i)
        if (f.str[U(i)] == chosen) return i;
    return 9;
}
} // namespace

int CBelot2Players::DiscardKeepScore(const std::array<int, 25>& strength, int s) const {
    if (s < 1 || s > 4) return 20000;
    std::array<int, 8> o{};
    int m = 0;
    for (int i = 9; i <= 16; ++i) {
        const int c = strength[U(i)];
        if (c / 10 == s && m < 8) o[U(m++)] = c;
    }
    if (m == 0) return 20000;
    // The whole array, the unused places (0) last: GCC cannot bound a sort of the first m.
    std::sort(o.begin(), o.end(), [](int a, int b) { return a > b; });
    auto unseenAbove = [&](int card) {
        int k = 0;
        for (int i = 1; i <= 24; ++i) {
            if (i >= 9 && i <= 16) continue;
            const int c = strength[U(i)];
            if (c != 0 && c / 10 == s && c > card) ++k;
        }
        return k;
    };
    int score = 0;
    const int low = o[U(m - 1)], r = low % 10;
    const bool trumpish = m_Contract == belot::kAllTrumps || (m_Contract >= 1 && m_Contract <= 4 && s == m_Contract);
    const bool noTrumps = m_Contract == belot::kNoTrumps;
    if (r == 6) score += 1000;
    if (r == 5) score += 800;
    if (r == 4) score += trumpish ? 600 : noTrumps ? 250 : 100;
    if (r == 3) score += trumpish ? 500 : noTrumps ? 150 : 50;
    if (r == 2) score += 25;
    if (r == 1 && trumpish && m >= 2 && o[U(m - 2)] % 10 == 2) score += 200;
    int out = unseenAbove(0);
    const bool closed = out == 0 || m_OpponentVoid[U(s)];
    if (closed) out = 0;
    if (closed || unseenAbove(low) == 0) score += 400;
    const int topBeaten = unseenAbove(o[0]);
    if ((m == 2 || m == 3) && (topBeaten == 1 || topBeaten == 2)) score += 150;
    if (m >= out) score += 250;
    if (out <= 1 && m <= 3) score -= 100;
    return score;
}

int CBelot2Players::ChooseDiscardCard(const std::array<int, 25>& strength) const {
    int bestSuit = 0, bestScore = 0;
    for (int s = 1; s <= 4; ++s) {
        const int score = DiscardKeepScore(strength, s);
        if (bestSuit == 0 || score < bestScore) {
            bestSuit = s;
            bestScore = score;
        }
    }
    // The weakest card of that suit.
    int weakest = 0;
    for (int i = 9; i <= 16; ++i) {
        const int c = strength[U(i)];
        if (c / 10 == bestSuit && c != 0 && (weakest == 0 || c < weakest)) weakest = c;
    }
    return weakest;
}

int CBelot2Players::ChooseCardSuitContract() {
    const Figures f = BuildFigures(*this, Kind::Suit);
    const int t = f.trump;
    if (t < 1 || t > 4) return 9;
    const int L = LeadedStrength(m_LedCard, m_Contract);
    int chosen = 0;
    if (m_Leader == 2 || L == 0) {
        bool toDraw = false;
        if (!f.closed[U(t)])
            for (int i = 1; i <= 24; ++i)
                if (f.Unseen(i) && f.str[U(i)] / 10 == t && f.str[U(i)] > f.floor[U(t)]) toDraw = true;
        const bool drawing = toDraw && f.n[U(t)] >= 1 && f.out[U(t)] <= f.n[U(t)];
        if (drawing) {
            const int a = f.A(t, 0);
            if (a == 0)
                chosen = f.Top(t);
            else if (a == 1)
                chosen = f.n[U(t)] >= 2 && f.A(t, 1) == 1                 ? f.RunPick(t, true)
                         : Figures::Rank(f.Top(t)) <= 3 || f.n[U(t)] <= 2 ? f.Top(t)
                                                                          : f.Low(t);
            else
                chosen = f.Low(t);
        } else {
            chosen = Walk(f, toDraw ? kSideWhileTrumpsOut : kStandard, true);
        }
        if (chosen == 0) {
            for (int s = 1; s <= 4 && chosen == 0; ++s)
                if (f.n[U(s)] >= 2) chosen = f.Low(s);
            for (int s = 1; s <= 4 && chosen == 0; ++s)
                if (f.n[U(s)] == 1) chosen = f.Top(s);
        }
        return SlotOfStrength(f, chosen);
    }
    const int ls = L / 10;
    const int nt = f.n[U(t)];
    if (ls == t) {
        if (nt == 0)
            chosen = ChooseDiscardCard(f.str);
        else if (L > f.Top(t))
            chosen = f.Low(t);
        else if (nt == 1)
            chosen = f.Top(t);
        else {
            chosen = nt >= 3 ? f.Economy(t, L) : 0;
            if (chosen == 0) chosen = f.Card(t, 1) > L && f.B(t, 0) == 0 ? f.Card(t, 1) : f.Top(t);
        }
    } else if (f.n[U(ls)] > 0) {
        if (L > f.Top(ls)) {
            chosen = f.Low(ls);
        } else {
            chosen = f.Top(ls);
            if (f.n[U(ls)] >= 2 && Figures::Rank(L) <= 3 && f.B(ls, 0) == 0 && f.B(ls, 1) > 0 &&
                f.out[U(ls)] >= 2) {
                const int e = f.Economy(ls, L);
                if (e != 0) chosen = e;
            }
        }
    } else if (nt == 0) {
        chosen = ChooseDiscardCard(f.str);
    } else if (nt >= 2 && (f.B(t, 0) == 0 || nt >= 3)) {
        for (int k = nt - 1; k >= 0 && chosen == 0; --k)
            if (k == 0 || f.B(t, k) > f.B(t, k - 1)) chosen = f.Card(t, k);
    } else {
        chosen = f.Top(t);
    }
    return SlotOfStrength(f, chosen);
}

int CBelot2Players::ChooseCardNoTrumps() {
    const Figures f = BuildFigures(*this, Kind::NoTrumps);
    const int L = LeadedStrength(m_LedCard, m_Contract);
    int chosen = 0;
    if (m_Leader == 2 || L == 0) {
        chosen = Walk(f, kStandard, false);
        for (int s = 1; s <= 4 && chosen == 0; ++s)
            if (f.n[U(s)] > 0) chosen = f.Top(s);
        return SlotOfStrength(f, chosen);
    }
    const int ls = L / 10, m = ls >= 1 && ls <= 4 ? f.n[U(ls)] : 0;
    if (m == 0) {
        chosen = ChooseDiscardCard(f.str);
    } else if (L > f.Top(ls)) {
        chosen = f.Low(ls);
    } else {
        if (m >= 2) {
            const int h1 = f.Card(ls, 1);
            if (h1 > L && (f.B(ls, 0) == 0 || m >= 3)) chosen = f.Economy(ls, L);
            if (chosen == 0 && h1 < L && Figures::Rank(L) <= 3 && m == 2 && f.B(ls, 0) == 0 &&
                f.out[U(ls)] >= 2)
                chosen = h1;
        }
        if (chosen == 0) chosen = f.Top(ls);
    }
    return SlotOfStrength(f, chosen);
}

int CBelot2Players::ChooseCardAllTrumps() {
    const Figures f = BuildFigures(*this, Kind::AllTrumps);
    const int L = LeadedStrength(m_LedCard, m_Contract);
    int chosen = 0;
    if (m_Leader == 2 || L == 0) return SlotOfStrength(f, Walk(f, kAllTrumpsLead, false));
    const int ls = L / 10, m = ls >= 1 && ls <= 4 ? f.n[U(ls)] : 0;
    if (m == 0) {
        chosen = ChooseDiscardCard(f.str);
    } else if (L > f.Top(ls)) {
        chosen = f.Low(ls);
    } else if (m == 1 || f.Card(ls, 1) <= L || (f.B(ls, 0) > 0 && m < 3)) {
        chosen = f.Top(ls);
    } else {
        chosen = f.Economy(ls, L);
        if (chosen == 0) chosen = f.Top(ls);
    }
    return SlotOfStrength(f, chosen);
}
