// The computer's card choice and trump announcement for the seats it plays.
//
// Every decision rebuilds a picture of the three hands from the game object: per suit how many
// cards are still in the hands and, for each card of the deciding seat, how many of the others'
// cards of that suit outrank it (its gap; 0 is the master). It reads which opponent holds a card
// only through the shown-out table and the log of the cards that changed hands in the draws. The
// rule lists are read top down, suits 1..4 inside a rule, and the first match decides.
#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <vector>

#include "games/blato/Blato.h"

namespace {

constexpr int kNoGap = 99; // the gap of a card the seat does not hold: no rule on a gap matches it
constexpr int kSuitCards = 13;

using table::U;
int CardSuit(int natural) {
    return natural / 100;
}
bool IsSuit(int s) {
    return s >= 1 && s <= 4;
}

// A hand or table code as suit * 100 + rank, the trump suit taken as its own suit number; 0 for
// anything that is not a card (an empty place, a trump code without a trump suit, garbage).
int Natural(int code, int trump) {
    if (code >= 1000) {
        if (!IsSuit(trump)) return 0;
        code = trump * 100 + (code - 1000);
    }
    return blato::IsPlainCard(code) ? code : 0;
}

// Back to the code a hand holds under `trump`.
int HandCode(int natural, int trump) {
    if (natural <= 0) return 0;
    return IsSuit(trump) && CardSuit(natural) == trump ? 1000 + natural % 100 : natural;
}

struct SuitView {
    int inPlay = 0;
    int held = 0;
    std::array<int, kSuitCards> card{}; // the seat's cards, highest first
    std::array<int, kSuitCards> gap{};
};

// What the computer knows when it decides for one seat.
class Picture {
public:
    Picture(const CBlato& g, int seat, int trump) : m_Game(g), m_Seat(seat), m_Trump(trump) {
        std::array<std::array<int, 48>, blato::kSuits> cards{};
        std::array<std::array<int, 48>, blato::kSuits> owner{};
        std::array<int, blato::kSuits> count{};
        for (int slot = 1; slot <= 48; ++slot) {
            const int c = Natural(g.m_Hand[U(slot)], trump);
            if (c == 0) continue;
            const auto s = U(CardSuit(c));
            cards[s][U(count[s])] = c;
            owner[s][U(count[s])] = (slot - 1) / 16 + 1;
            ++count[s];
        }
        for (int s = 1; s <= 4; ++s) {
            const auto su = U(s);
            // Descending by code; the owners travel with their cards.
            std::array<int, 48> order{};
            for (int i = 0; i < count[su]; ++i)
                order[U(i)] = i;
            std::stable_sort(order.begin(), order.begin() + count[su],
                             [&](int a, int b) { return cards[su][U(a)] > cards[su][U(b)]; });
            SuitView& v = m_View[su];
            v.inPlay = count[su];
            v.gap.fill(kNoGap);
            for (int pos = 0; pos < count[su]; ++pos) {
                const int i = order[U(pos)];
                if (owner[su][U(i)] != seat || v.held >= kSuitCards) continue;
                v.card[U(v.held)] = cards[su][U(i)];
                v.gap[U(v.held)] = pos - v.held;
                ++v.held;
            }
            m_N += v.held;
        }
    }

    int Seat() const { return m_Seat; }
    int Trump() const { return m_Trump; }
    int N() const { return m_N; }
    int T(int s) const { return IsSuit(s) ? m_View[U(s)].inPlay : 0; }
    int C(int s) const { return IsSuit(s) ? m_View[U(s)].held : 0; }
    int O(int s) const { return T(s) - C(s); }
    // The seat's i-th highest card of s (0 the top), 0 when it holds fewer.
    int Card(int s, int i) const { return i >= 0 && i < C(s) ? m_View[U(s)].card[U(i)] : 0; }
    int Gap(int s, int i) const { return i >= 0 && i < C(s) ? m_View[U(s)].gap[U(i)] : kNoGap; }
    int Top(int s) const { return Card(s, 0); }
    int Second(int s) const { return Card(s, 1); }
    int Third(int s) const { return Card(s, 2); }
    int Low(int s) const { return Card(s, C(s) - 1); }
    int G0(int s) const { return Gap(s, 0); }
    int G1(int s) const { return Gap(s, 1); }
    int G2(int s) const { return Gap(s, 2); }
    int GL(int s) const { return Gap(s, C(s) - 1); }
    int Masters(int s) const {
        int m = 0;
        while (m < C(s) && Gap(s, m) == 0)
            ++m;
        return m;
    }
    bool Void(int seat, int s) const {
        return seat >= 1 && seat <= 3 && IsSuit(s) && m_Game.m_SeatVoid[U(seat)][U(s)];
    }
    // Somebody, any of the three seats, has shown out of s.
    bool Shown(int s) const { return Void(1, s) || Void(2, s) || Void(3, s); }
    // Draw-log entries of s held by `holder` whose card ranks above `above` and, when `below` is
    // given, under it.
    int Log(int s, int above, int holder, int below = 0) const {
        if (!IsSuit(s)) return 0;
        const auto& list = m_Game.m_SuitCards[U(s)];
        const int n = std::clamp(m_Game.m_SuitCardCount[U(s)], 0, static_cast<int>(list.size()));
        int k = 0;
        for (int i = 0; i < n; ++i) {
            const int c = Natural(list[U(i)].card, m_Trump);
            if (c == 0 || CardSuit(c) != s || list[U(i)].seat != holder) continue;
            if (c > above && (below == 0 || c < below)) ++k;
        }
        return k;
    }
    // The seat's lowest card of s that ranks above both, 0 when none does.
    int LowestAbove(int s, int x, int y = 0) const {
        for (int i = C(s) - 1; i >= 0; --i)
            if (Card(s, i) > x && Card(s, i) > y) return Card(s, i);
        return 0;
    }

private:
    const CBlato& m_Game;
    int m_Seat;
    int m_Trump;
    int m_N = 0;
    std::array<SuitView, blato::kSuits> m_View{};
};

// ---- the discard --------------------------------------------------------------------------------

// How much the seat wants to keep its cards of s (the suit with the least is thrown).
int KeepScore(const Picture& p, int s) {
    const int c = p.C(s), O = p.O(s), N = p.N(), g0 = p.G0(s), g1 = p.G1(s), gL = p.GL(s);
    const int trump = p.Trump();
    int k = 0;
    if (IsSuit(trump)) {
        if (s == trump) {
            k += 20000;
        } else if (p.C(trump) > 0) {
            if (c == 1 && g0 >= 2)
                k += O < 4 ? -2000 : -5000;
            else if (c == 1 && g0 == 1)
                k += O < 4 ? -1500 : -500;
            else if (c == 2 && g0 >= 3)
                k -= 1000;
            else if (c == 2 && g0 == 2)
                k += O < 4 ? -800 : -400;
            else if (c == 2 && g0 == 0 && g1 >= 1)
                k -= 500;
        }
    }
    auto add = [&k](bool when, int amount) {
        if (when) k += amount;
    };
    if (gL == 0) {
        add(true, 300);
        add(N > 2, 600);
        add(N > 5, 1800);
        add(O > 0, 1200);
        add(O > 1, 2000);
        add(O > 2, (O - 2) * 500);
    } else if (gL == 1) {
        if (c == 1) {
            add(O > 2, 700);
            add(O > 5, 700);
        } else if (c == 2 && g0 == 1) {
            add(true, 1000);
            add(O > 1, 1000);
            add(O > 3, 1000);
            add(O > 5, 1000);
        } else if (c == 2 && g0 == 0) {
            add(true, 500);
            add(O > 1, 800);
            add(O > 3, 800);
            add(O > 5, 800);
        } else if (c >= 3) {
            add(true, 600);
            add(O > 1, 700);
            add(O > 3, 800);
            add(O > 5, 900);
        }
    } else if (gL == 2) {
        if (c == 1) {
            add(O > 3, 300);
            add(O > 6, 300);
        } else if (c == 2) {
            add(true, 100);
            if (g0 == 0) {
                add(O > 3, 700);
                add(O > 6, 400);
            } else if (g0 == 1) {
                add(O > 1, 200);
                add(O > 3, 600);
                add(O > 6, 800);
            } else if (g0 == 2) {
                add(O > 1, 100);
                add(O > 3, 500);
                add(O > 6, 900);
            }
        } else if (c == 3) {
            add(O > 2, 200);
            add(O > 4, 500);
            add(O > 6, 900);
        } else {
            add(true, 400);
            add(O > 2, 400);
            add(O > 4, 600);
            add(O > 6, 900);
            add(c >= 7, 400);
        }
    } else if (gL == 3) {
        if (c == 1) {
            add(O > 4, 90);
            add(O > 9, 60);
        } else if (c == 2) {
            if (g0 == 0) {
                add(O > 3, 100);
                add(O > 6, 80);
            } else if (g0 == 1) {
                add(O > 2, 800);
                add(O > 5, 500);
            } else if (g0 == 2) {
                add(O > 2, 300);
                add(O > 5, 200);
            } else if (g0 == 3) {
                add(O > 2, 60);
                add(O > 5, 20);
            }
        } else if (c == 3) {
            add(O > 1, 400);
            add(O > 3, 300);
            add(O > 6, 200);
        } else {
            add(O > 1, 400);
            add(O > 3, 400);
            add(O > 6, 200);
        }
    } else if (c == 2) { // gL 4 or more; a single card earns nothing here
        if (g0 == 1) {
            add(O > 1, 700);
            add(O > 3, 500);
        } else if (g0 == 2) {
            add(O > 2, 150);
            add(O > 5, 350);
        } else if (g0 == 3) {
            add(O > 7, 30);
        }
    } else if (c == 3) {
        if (g0 == 0 && g1 == 1) {
            add(O > 2 || N > 6, 300);
            add(O > 5 || N > 11, 250);
        } else if (g0 == 0 && g1 == 2) {
            add(O > 2 || N > 6, 200);
            add(O > 5 || N > 11, 150);
        } else if (g0 == 1) {
            add(g1 == 1, 300);
            add(g1 == 2, 180);
        } else if (g0 == 2) {
            add(O > 3, 250);
            add(O > 7, 150);
        } else if (g0 == 3) {
            add(O > 4 || N > 6, 150);
            add(O > 9 || N > 10, 200);
        }
    } else if (c >= 4) {
        if (g0 == 0) {
            add(g1 == 0 && (O < 6 || c > 4) && N > 6, 500);
            add(g1 == 1 && (O < 6 || c > 4) && N > 6, 300);
            add((g1 == 2 || g1 == 3) && (O < 5 || c > 4) && N > 6, 200);
            add(g1 >= 5 && (O < 4 || c > 4) && N > 6, 100);
        } else if (g0 == 1) {
            if (N > 6 || O > 3) {
                add(true, 50);
                add(g1 < 3, 50);
                add(N > 10, 60);
                add(O > 5, 80);
                add(c > 5 && N > 9, 190);
            }
        } else if (g0 == 2) {
            add(N > 7, 100);
            add(c > 5 && N > 9, 120);
        } else if (g0 == 3) {
            add(N > 7, 60);
            add(c > 5 && N > 9, 40);
            add(O > 5 && c == 4, 120);
        } else {
            add(c >= 5 && N > 9, 40);
        }
    }
    return k;
}

int Discard(const Picture& p) {
    int best = 0, bestScore = 0;
    for (int s = 1; s <= 4; ++s) {
        if (p.C(s) == 0) continue;
        const int score = KeepScore(p, s);
        if (best == 0 || score < bestScore) {
            best = s;
            bestScore = score;
        }
    }
    return best == 0 ? 0 : p.Low(best);
}

// ---- the lead -----------------------------------------------------------------------------------

// The long-suit test: s outnumbers the others' share of it by more than d.
bool IsLong(const Picture& p, int s, int d) {
    return p.Shown(s) ? p.O(s) + d < p.C(s) : p.O(s) / 2 + d < p.C(s);
}

int LongSuitCard(const Picture& p, int s) {
    const int g0 = p.G0(s);
    if (g0 == 0) return p.O(s) < 3 || p.G1(s) == 0 ? p.Top(s) : p.Low(s);
    if (g0 <= 3) {
        if (p.C(s) < 3) return p.Low(s);
        if (p.G1(s) == g0 && p.Shown(s)) return p.Top(s);
        if (g0 + 2 < p.G2(s)) return p.Low(s);
        return p.Third(s);
    }
    return p.Low(s);
}

// Margins 3, 2, 1; the two smaller ones pass over a suit whose top has four or more above it.
int LongSuitPasses(const Picture& p, int skip) {
    for (int d = 3; d >= 1; --d)
        for (int s = 1; s <= 4; ++s) {
            if (s == skip || p.C(s) == 0 || (d < 3 && p.G0(s) >= 4)) continue;
            if (IsLong(p, s, d)) return LongSuitCard(p, s);
        }
    return 0;
}

// The length rules from `first` to `last` (1..4), each over the suits before the next.
int LengthRules(const Picture& p, int skip, int first, int last) {
    for (int r = first; r <= last; ++r)
        for (int s = 1; s <= 4; ++s) {
            if (s == skip) continue;
            const int c = p.C(s), g0 = p.G0(s);
            const bool hit = (r == 1 && g0 == 0 && p.G1(s) < 4 && c > 3) || (r == 2 && g0 == 1 && c > 2) ||
                             (r == 3 && g0 == 2 && c > 3) || (r == 4 && g0 == 3 && c > 4);
            if (hit) return p.Low(s);
        }
    return 0;
}

// The lead list without trumps. With `trump` a suit, the list for a seat that holds every trump
// left: side suits only, no weak-suit or second-chance steps, and the last rule lets the trump
// suit's length stop it.
int NoTrumpLead(const Picture& p, int trump = 0) {
    const bool side = IsSuit(trump);
    auto skip = [&](int s) { return side && s == trump; };
    for (int s = 1; s <= 4; ++s) {
        if (skip(s) || p.T(s) == 0) continue;
        const int m = p.Masters(s);
        if (p.Shown(s) ? p.O(s) <= m : p.O(s) / 2 < m) return p.Top(s);
    }
    const int skipSuit = side ? trump : 0;
    int card = 0;
    if (side) {
        if ((card = LongSuitPasses(p, skipSuit)) != 0) return card;
        if ((card = LengthRules(p, skipSuit, 1, 4)) != 0) return card;
    } else {
        int weak = 0, promising = 0;
        for (int s = 1; s <= 4; ++s) {
            const int c = p.C(s), O = p.O(s), g0 = p.G0(s);
            if (p.T(s) > 2 && (c == 0 || c <= g0)) ++weak;
            if (c > 0 && c > g0 && O > 2 && g0 < O / 2) ++promising;
        }
        if (weak == 0 && p.N() > 5) {
            if ((card = LongSuitPasses(p, 0)) != 0) return card;
            if ((card = LengthRules(p, 0, 1, 4)) != 0) return card;
        }
        if ((p.N() > 6 && weak == 1) || (promising >= 2 && p.N() > 5)) {
            if ((card = LongSuitPasses(p, 0)) != 0) return card;
            if ((card = LengthRules(p, 0, 1, 3)) != 0) return card;
        }
    }
    // Fallback.
    for (int s = 1; s <= 4; ++s)
        if (!skip(s) && p.C(s) >= 2 && p.G1(s) == 0) return p.Top(s);
    for (int s = 1; s <= 4; ++s)
        if (!skip(s) && p.G0(s) == 0 && !(p.C(s) >= 2 && p.G1(s) == 1)) return p.Top(s);
    for (int s = 1; s <= 4; ++s)
        if (!skip(s) && p.G0(s) == 0) return p.Top(s);
    if ((card = LengthRules(p, skipSuit, 2, 4)) != 0) return card;
    for (int g0 = 1; g0 <= 3; ++g0)
        for (int s = 1; s <= 4; ++s)
            if (!skip(s) && p.G0(s) == g0 && p.C(s) == g0 + 1 && !p.Shown(s)) return p.Low(s);
    int longest = 0;
    for (int s = 1; s <= 4; ++s)
        longest = std::max(longest, p.C(s));
    for (int s = 1; s <= 4; ++s)
        if (!skip(s) && longest > 0 && p.C(s) == longest) return p.Low(s);
    return 0;
}

// Play the lowest card of the suit found by the first rule that matches: the lead while another
// hand still holds a trump.
int LeadAgainstTrumps(const Picture& p, int tr) {
    const bool hasTrumps = p.C(tr) > 0;
    auto side = [&](int s) { return s != tr; };
    auto ruffable = [&](int s) {
        if (!side(s) || p.C(s) == 0) return false;
        for (int q = 1; q <= 3; ++q)
            if (q != p.Seat() && p.Void(q, s) && !p.Void(q, tr)) return true;
        return false;
    };
    auto exact = [&](int s, int g0, bool withTrumpSuit) {
        return (withTrumpSuit || side(s)) && p.G0(s) == g0 && p.C(s) == g0 + 1 && !p.Shown(s);
    };
    auto lengthRule = [&](int r, int s) {
        const int c = p.C(s), g0 = p.G0(s);
        return (!hasTrumps || side(s)) &&
               ((r == 2 && g0 == 1 && c > 2) || (r == 3 && g0 == 2 && c > 3) || (r == 4 && g0 == 3 && c > 4));
    };
    int longest = 0;
    for (int s = 1; s <= 4; ++s)
        longest = std::max(longest, p.C(s));
    auto isLongest = [&](int s) { return p.C(s) > 0 && p.C(s) == longest && (!hasTrumps || side(s)); };
    auto shortLoser = [&](int s) {
        if (!hasTrumps || !side(s)) return false;
        const int c = p.C(s), g0 = p.G0(s);
        return (c == 1 && g0 != 0 && p.T(s) > 4) ||
               (c == 2 && p.T(s) > 6 && g0 != 1 && g0 != 2 && p.G1(s) > 1);
    };

    using Rule = std::function<bool(int)>;
    std::vector<Rule> rules;
    if (hasTrumps) rules.emplace_back(shortLoser);
    for (int r = 2; r <= 4; ++r)
        rules.emplace_back([&, r](int s) { return lengthRule(r, s); });
    rules.emplace_back([&](int s) { return exact(s, 1, true); });
    rules.emplace_back([&](int s) { return exact(s, 2, !hasTrumps); });
    rules.emplace_back(ruffable);
    rules.emplace_back([&](int s) { return exact(s, 3, !hasTrumps); });
    rules.emplace_back(isLongest);
    for (const Rule& rule : rules)
        for (int s = 1; s <= 4; ++s)
            if (rule(s)) return p.Low(s);
    return 0;
}

int TrumpLead(const Picture& p, int tr) {
    // Draw trumps: enough of them, and winners to come back to (or the master trump).
    auto need = [&](int s) { return p.Shown(s) ? p.O(s) : p.O(s) / 2 + 1; };
    const int surplus = p.C(tr) - need(tr);
    int masters = 0, extra = 0;
    for (int s = 1; s <= 4; ++s) {
        if (s != tr) masters += p.Masters(s);
        extra += std::max(0, p.C(s) - need(s));
    }
    if (p.C(tr) < p.T(tr) && surplus >= 0 &&
        ((p.N() - p.C(tr)) / 3 <= extra + masters + surplus || p.G0(tr) == 0)) {
        if (p.G0(tr) == 0) return p.Top(tr);
        return p.C(tr) < 3 ? p.Low(tr) : p.Third(tr);
    }
    int card = 0;
    if (p.C(tr) == p.T(tr)) {
        if (p.C(tr) > 0) {
            if (p.N() - p.C(tr) == 1) return p.Top(tr);
            card = NoTrumpLead(p, tr);
        } else {
            card = NoTrumpLead(p);
        }
    } else {
        card = LeadAgainstTrumps(p, tr);
    }
    if (card != 0) return card;
    for (int s = 1; s <= 4; ++s)
        if (p.C(s) > 0) return p.Low(s);
    return 0;
}

// ---- following ----------------------------------------------------------------------------------

// Second hand holding the led suit and a card that beats the led card x, no trump to fear.
int SecondHandBeating(const Picture& p, int x) {
    const int seat = p.Seat(), ls = CardSuit(x);
    const int next = seat == 2 ? 3 : 1, leader = seat == 2 ? 1 : 2;
    const int c = p.C(ls), O = p.O(ls), g0 = p.G0(ls), g1 = p.G1(ls), g2 = p.G2(ls);
    const int top = p.Top(ls), second = p.Second(ls), third = p.Third(ls), low = p.Low(ls);
    auto beats = [&](int card) { return card != 0 && card > x; };

    if (p.Void(next, ls)) return p.LowestAbove(ls, x);
    if (g0 == 0) {
        if (c >= 3 && g1 == 0) {
            if (g2 == 0) return top;
            if ((g2 == 1 || g2 == 2) && p.Log(ls, third, leader) == g2 && beats(third)) return third;
            return top;
        }
        if (c == 2 && g1 == 0) return top;
        if (c >= 3 && g1 == 1 && g2 == 1) {
            if (p.Log(ls, third, leader) == 1 && beats(third)) return third;
            if (p.Log(ls, third, next) == 1 && beats(third)) return top;
            return O < 3 ? top : second;
        }
        if (c >= 3 && g1 == 1 && g2 == 2) {
            if (p.Log(ls, third, leader) == 2 && beats(third)) return third;
            if (p.Log(ls, third, next) == 2 && beats(second)) return top;
            if (p.Log(ls, second, next) == 1 && beats(second)) return top;
            return O < 3 ? top : third;
        }
        if (c >= 2 && g1 == 1 && O < 3) return top;
        if (c >= 2 && g1 == 2) {
            if (c >= 3 && g2 == 2 && beats(third)) return third;
            if (O > 2 && c >= O / 2 + 1) return low;
        }
        if (O < 3 || c < O / 2 + 1) return top;
        if (c < 3 || !beats(third)) {
            if (seat == 2 || c < 2 || !beats(second)) return low;
            return second;
        }
        return third;
    }
    if (g0 == 1 && c >= 2) {
        if (g1 == 1 && beats(second)) return second;
        if (g1 == 2 && c >= 3 && beats(third) && p.Log(ls, second, next, top) == 0) return second;
        if (p.Log(ls, seat == 2 ? top : second, leader) == 1) return top;
        if (c >= 3 && beats(third)) return third;
        if (seat == 2 && c >= 3 && beats(second)) return second;
        if (c == 2 && p.T(ls) > 3) return top;
    } else if (g0 == 2) {
        if (p.Log(ls, top, leader) == 2) return top;
        if (c >= 3 && beats(third)) return third;
    } else if (g0 >= 3) {
        if (seat == 2 && g1 == g0 && c >= 2) return top;
        if (c >= 2 && beats(second)) return second;
    }
    return low;
}

// Third hand holding the led suit; y is the second card when it follows suit, else 0.
int ThirdHandFollow(const Picture& p, int x, int y) {
    const int ls = CardSuit(x);
    const int c = p.C(ls), O = p.O(ls);
    auto beats = [&](int card) { return card != 0 && card > x && card > y; };
    if (!beats(p.Top(ls))) return p.Low(ls);
    // Keep the master when it is the only winner and the others still hold many of the suit.
    if (c == 1 || p.G0(ls) != 0 || beats(p.Second(ls)) || O < 3 || (O < 6 && c < 4))
        return p.LowestAbove(ls, x, y);
    return p.Low(ls);
}

int NoTrumpChoice(const Picture& p, const CBlato& g) {
    const int seat = p.Seat(), leader = g.m_TrickLeader;
    if (leader == seat) return NoTrumpLead(p);
    const int x = Natural(g.m_LedCard, 0);
    if (x == 0) return 0;
    const int ls = CardSuit(x);
    if ((leader == 1 && seat == 2) || (leader == 2 && seat == 3)) {
        if (p.C(ls) == 0) return Discard(p);
        if (p.Top(ls) < x) return p.Low(ls);
        return SecondHandBeating(p, x);
    }
    if ((leader == 3 && seat == 2) || (leader == 1 && seat == 3)) {
        if (p.C(ls) == 0) return Discard(p);
        const int y = Natural(g.m_SecondCard, 0);
        return ThirdHandFollow(p, x, CardSuit(y) == ls ? y : 0);
    }
    return 0;
}

int SecondHandTrumps(const Picture& p, int tr, int x) {
    const int seat = p.Seat(), ls = CardSuit(x);
    const int next = seat == 2 ? 3 : 1, leader = seat == 2 ? 1 : 2;
    const bool trumpsOut = p.C(tr) < p.T(tr);
    if (p.C(ls) == 0) {
        if (ls == tr || p.C(tr) == 0) return Discard(p);
        const bool ruff = (!p.Void(next, ls) || p.Void(next, tr) || !trumpsOut) && (seat != 3 || p.T(ls) > 0);
        return ruff ? p.Low(tr) : Discard(p);
    }
    if (p.Top(ls) < x) return p.Low(ls);
    if (ls == tr || !trumpsOut) return SecondHandBeating(p, x);

    const int c = p.C(ls), g0 = p.G0(ls), g1 = p.G1(ls), g2 = p.G2(ls);
    const int top = p.Top(ls), second = p.Second(ls), third = p.Third(ls), low = p.Low(ls);
    auto beats = [&](int card) { return card != 0 && card > x; };
    if (p.Void(next, ls)) {
        const int card = p.LowestAbove(ls, x);
        return card == top && g0 == 0 && p.O(ls) > 1 ? low : card;
    }
    if (g0 == 0) {
        if (c >= 3 && (g1 == 0 || g1 == 1) && (g2 == 1 || g2 == 2) && p.Log(ls, third, leader) == g2 &&
            beats(third))
            return third;
        return top;
    }
    if (g0 == 1 && c >= 2) {
        if (g1 == 1 && beats(second)) return second;
        if (g1 == 2 && c >= 3 && beats(third) && p.Log(ls, second, next, top) == 0) return second;
        if (p.Log(ls, top, leader) == 1) return top;
        if (c >= 3 && beats(third)) return third;
        if (c >= 3 && beats(second)) return second;
        if (c == 2 && p.T(ls) > 3) return top;
    } else if (g0 == 2) {
        if (p.Log(ls, top, leader) == 2) return top;
        if (c >= 3 && beats(third)) return third;
    } else if (g0 >= 3) {
        if (c >= 2 && beats(second)) return second;
    }
    return low;
}

int ThirdHandTrumps(const Picture& p, int tr, int x, int y) {
    const int ls = CardSuit(x);
    const bool yTrump = CardSuit(y) == tr;
    if (p.C(ls) == 0) {
        if (ls == tr || p.C(tr) == 0) return Discard(p);
        // Overruff, or nothing chosen when no trump of the seat is higher.
        if (yTrump) return p.LowestAbove(tr, y);
        return p.Low(tr);
    }
    const int yFollow = CardSuit(y) == ls ? y : 0;
    if (ls == tr) return ThirdHandFollow(p, x, yFollow);
    auto beats = [&](int card) { return card != 0 && card > x && card > yFollow; };
    if (!beats(p.Top(ls)) || yTrump) return p.Low(ls);
    const int c = p.C(ls), O = p.O(ls);
    if (p.O(tr) < p.C(tr) && c >= 2 && p.G0(ls) == 0 && p.G1(ls) > 0 && !beats(p.Second(ls)) && O > 2 &&
        (O > 5 || c > 3))
        return p.Low(ls);
    return p.LowestAbove(ls, x, yFollow);
}

int TrumpChoice(const Picture& p, const CBlato& g, int tr) {
    if (g.m_LedCard == 0) return TrumpLead(p, tr);
    const int x = Natural(g.m_LedCard, tr);
    if (x == 0) return 0;
    if (g.m_SecondCard == 0) return SecondHandTrumps(p, tr, x);
    const int y = Natural(g.m_SecondCard, tr);
    if (y == 0 || g.m_ThirdCard != 0) return 0;
    return ThirdHandTrumps(p, tr, x, y);
}

// The seat's slot for a chosen card; no choice plays the seat's first slot (an empty place in
// its block never matches "no card").
int SlotFor(const CBlato& g, int card, int seat) {
    return card == 0 ? (seat - 1) * 16 + 1 : g.FindCardSlot(card, seat);
}

} // namespace

int CBlato::DiscardKeepScore(int seat, int trump, int suit) const {
    if (seat < 1 || seat > 3 || !IsSuit(suit)) return 0;
    return KeepScore(Picture(*this, seat, trump), suit);
}

int CBlato::ChooseDiscardCard(int seat, int trump) const {
    if (seat < 1 || seat > 3) return 0;
    return Discard(Picture(*this, seat, trump));
}

int CBlato::ComputerCardNoTrumps(int seat) {
    if (seat < 1 || seat > 3) return 0;
    // The rules know the seats after the leader only as seats 2 and 3; seat 1 gets no choice.
    const int card = seat == 1 ? 0 : NoTrumpChoice(Picture(*this, seat, blato::kNoTrumps), *this);
    return SlotFor(*this, card, seat);
}

int CBlato::ComputerCardTrumps(int seat, int contract) {
    if (!IsSuit(contract)) return ComputerCardNoTrumps(seat);
    if (seat < 1 || seat > 3) return 0;
    const int card = seat == 1 ? 0 : TrumpChoice(Picture(*this, seat, contract), *this, contract);
    return SlotFor(*this, HandCode(card, contract), seat);
}

std::array<int, blato::kChoices> CBlato::AnnouncementScores(int seat) const {
    std::array<int, blato::kChoices> score{};
    if (seat < 1 || seat > 3) return score;
    std::array<int, blato::kSuits> count{}, suit{};
    std::array<bool, blato::kSuits> stopped{};
    int noTrumps = 0;
    std::array<int, 16> cards{};
    for (int i = 0; i < 16; ++i) {
        cards[U(i)] = Natural(m_Hand[U((seat - 1) * 16 + 1 + i)], m_Contract);
        if (cards[U(i)] != 0) ++count[U(CardSuit(cards[U(i)]))];
    }
    for (int s = 1; s <= 4; ++s) {
        const int c = count[U(s)];
        suit[U(s)] += c >= 9   ? 400
                      : c == 8 ? 280
                      : c == 7 ? 180
                      : c == 6 ? 110
                      : c == 5 ? 60
                      : c == 4 ? 10
                               : 0;
    }
    for (int card : cards) {
        if (card == 0) continue;
        const auto s = U(CardSuit(card));
        const int rank = card % 100, c = count[s];
        int value = 0;
        bool stops = false;
        switch (rank) {
        case 14:
            value = 50, stops = true;
            break;
        case 13:
            value = 35, stops = c >= 2;
            break;
        case 12:
            value = 20, stops = c >= 3;
            break;
        case 11:
            value = 10, stops = c >= 4;
            break;
        case 10:
            value = 5;
            break;
        default:
            break;
        }
        suit[s] += value;
        noTrumps += rank == 14 ? 60 : value;
        if (stops) stopped[s] = true;
    }
    const int high = noTrumps;
    for (int s = 1; s <= 4; ++s)
        suit[U(s)] += high;
    noTrumps += high;
    // Short suits: good to ruff in the others, bad without trumps.
    for (int s = 1; s <= 4; ++s) {
        const int c = count[U(s)];
        if (c != 1 && c != 2) continue;
        const int own = c == 2 ? 60 : 120, others = c == 2 ? 40 : 80;
        for (int t = 1; t <= 4; ++t)
            suit[U(t)] += t == s ? -own : others;
        noTrumps -= c == 2 ? 30 : 60;
    }
    for (int s = 1; s <= 4; ++s) {
        if (!stopped[U(s)]) noTrumps -= 50;
        if (count[U(s)] >= 6) noTrumps += (count[U(s)] - 5) * 30;
    }
    for (int s = 1; s <= 4; ++s)
        score[U(s)] = suit[U(s)];
    score[5] = noTrumps;
    const auto& used = m_AnnounceUsed[U(seat)];
    int free = 5;
    if (m_GameLength != 21)
        for (int k = 1; k <= 5; ++k)
            if (used[U(k)]) {
                score[U(k)] = -1000;
                --free;
            }
    score[0] = used[0] ? -1000 : 23 * free + 140;
    const int balance = 22 * m_PrevBalance[U(seat)];
    score[5] = score[5] * 88 / 100 - balance; // 0.88, truncated toward zero
    for (int s = 1; s <= 4; ++s)
        score[U(s)] += balance;
    return score;
}

int CBlato::ChooseAnnouncement(int seat) {
    if (seat < 1 || seat > 3) return 0;
    const std::array<int, blato::kChoices> score = AnnouncementScores(seat);
    int code = 0;
    for (int k = 1; k <= 5; ++k)
        if (score[U(k)] >= score[U(code)]) code = k;
    if (code > 0) m_Contract = code;
    m_AnnounceUsed[U(seat)][U(code)] = true;
    return code;
}
