// The three-player computer: its bid, its card under each contract (fixed rule lists over the
// seat's cards, the table and what the other two hands hold together), the play of that card, and
// the automatic release of the local player's only possible card.
#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "app/Random.h"
#include "games/belote/Belot3Players.h"
#include "platform/DC.h"

namespace {
using table::U;

// What three and four cards of a suit add to the all-trumps and no-trumps strengths of a bid.
struct LengthWorth {
    int jackNine, jackAce, jack, nine, aceTen, ace, ten;
};
constexpr LengthWorth kLengthWorth[2] = {{30, 15, 20, 15, 30, 20, 15}, {50, 25, 30, 45, 50, 30, 25}};

// What the choosers know of one seat's cards against the two other hands, by strength code
// (suit * 10 + strength 1..6).
struct Analysis {
    std::array<int, 5> own{}, opp{};
    int total = 0;
    std::array<std::array<int, 8>, 5> held{};   // the seat's cards of a suit, strongest first
    std::array<std::array<int, 8>, 5> beaten{}; // cards of the other hands above held[s][k]

    bool Has(int s) const { return s >= 1 && s <= 4 && own[U(s)] > 0; }
    int Top(int s) const { return held[U(s)][0]; }
    int Second(int s) const { return own[U(s)] >= 2 ? held[U(s)][1] : 0; }
    int Lowest(int s) const { return own[U(s)] > 0 ? held[U(s)][U(own[U(s)] - 1)] : 0; }
    bool Master(int s, int k) const { return k < own[U(s)] && beaten[U(s)][U(k)] == 0; }
    bool RunTop(int s, int k) const { return k == 0 || beaten[U(s)][U(k)] > beaten[U(s)][U(k - 1)]; }
};

Analysis Analyse(int seat, const int* strength) {
    Analysis a;
    std::array<int, 25> others{};
    int n = 0;
    for (int i = 1; i <= 24; ++i) {
        const int c = strength[i];
        if (c <= 0 || c / 10 < 1 || c / 10 > 4) continue;
        const int s = c / 10;
        if (i >= 8 * seat - 7 && i <= 8 * seat) {
            auto& h = a.held[U(s)];
            int k = a.own[U(s)]++;
            if (k >= 8) {
                --a.own[U(s)];
                continue;
            }
            while (k > 0 && h[U(k - 1)] < c) {
                h[U(k)] = h[U(k - 1)];
                --k;
            }
            h[U(k)] = c;
            ++a.total;
        } else {
            ++a.opp[U(s)];
            others[U(n++)] = c;
        }
    }
    for (int s = 1; s <= 4; ++s)
        for (int k = 0; k < a.own[U(s)]; ++k)
            for (int j = 0; j < n; ++j)
                if (others[U(j)] / 10 == s && others[U(j)] > a.held[U(s)][U(k)]) ++a.beaten[U(s)][U(k)];
    return a;
}

bool Beats(int card, int other) {
    return card != 0 && other != 0 && card / 10 == other / 10 && card > other;
}
} // namespace

// ---- the bid ---------------------------------------------------------------------------------------

std::array<int, 7> CBelot3Players::ComputerBidValues(int seat) {
    std::array<int, 7> shape{}, value{};
    if (seat != 2 && seat != 3) return value;
    const int p = seat, o = seat == 2 ? 3 : 2;
    const bool leads = m_Leader == p;
    // The six cards the seat has seen: the first round and the first card of the second.
    std::array<int, 5> count{};
    std::array<std::array<bool, 9>, 5> has{}; // [suit][deal index 1..8]
    for (int i = 8 * p - 7; i <= 8 * p - 2; ++i) {
        const int c = m_Hand[U(i)];
        const int s = c / 10, k = c % 10;
        if (s < 1 || s > 4 || k < 1 || k > 8) continue;
        ++count[U(s)];
        has[U(s)][U(k)] = true;
    }
    enum { k9 = 3, k10 = 4, kJ = 5, kQ = 6, kK = 7, kA = 8 };
    for (int s = 1; s <= 4; ++s) {
        const int n = count[U(s)];
        const auto& h = has[U(s)];
        const bool j = h[kJ], nine = h[k9], ace = h[kA], ten = h[k10];
        int& suit = shape[U(s)];
        suit += n == 1 ? -50 : n == 3 ? 40 : n == 4 ? 80 : n == 5 ? 150 : n == 6 ? 300 : 0;
        if (j && nine) suit += 50;
        int& at = shape[6];
        int& nt = shape[5];
        if (j && nine) at += 30;
        if (n == 1 && nine) at -= 12;
        if (n == 1 && ten) nt -= 13;
        if (n == 3 || n == 4) {
            const LengthWorth& w = kLengthWorth[n - 3];
            if (j && nine) at += w.jackNine;
            if (j && ace) at += w.jackAce;
            if (j) at += w.jack;
            if (nine) at += w.nine;
            if (ace && ten) nt += w.aceTen;
            if (ace) nt += w.ace;
            if (ten) nt += w.ten;
        }
        if (n == 5) {
            at += j ? (leads ? 220 : 80) : (leads ? 140 : 50);
            nt += ace ? (leads ? 220 : 80) : (leads ? 140 : 50);
        }
        if (n == 6) {
            at += leads ? 400 : 80;
            nt += leads ? 390 : 60;
        }
    }
    const int standing = m_Contract >= 1 && m_Contract <= 6 ? m_Contract : 0;
    for (int c = std::max(standing, 1); c <= 6; ++c) {
        int v = 0;
        for (int s = 1; s <= 4; ++s)
            for (int k = 1; k <= 8; ++k) {
                if (!has[U(s)][U(k)]) continue;
                if (c <= 4) {
                    if (s == c)
                        v += k == kJ ? 120 : k == k9 ? 90 : k == kA ? 70 : k == k10 ? 60 : k == kK ? 30 : k == kQ ? 20 : 0;
                    else
                        v += k == kA ? 60 : k == k10 ? 37 : 0;
                } else if (c == 5) {
                    v += k == kA ? 95 : k == k10 ? 65 : k == kK ? 20 : 0;
                } else {
                    v += k == kJ ? 90 : k == k9 ? 60 : k == kA ? 20 : 0;
                }
            }
        value[U(c)] = v + shape[U(c)];
    }
    // Each seat's score of the last scored deal.
    const std::array<int, belot::kSeats> last{0, m_DlgRezultat.m_nResult1, m_DlgRezultat.m_nResult2,
                                              m_DlgRezultat.m_nResult3, 0};
    if ((last[1] < 145 && last[U(o)] < 145) || last[2] >= 135) {
        const int a = FindAnnouncements(false, p);
        std::array<int, 7> bonus{};
        if (a == 36) bonus = {0, 150, 150, 150, 150, 0, 200};
        else if (a == 35) bonus = {0, 150, 170, 160, 150, 0, 100};
        else if (a == 34) bonus = {0, 150, 150, 150, 150, 120, 50};
        else if (a == 33) bonus = {0, 120, 120, 120, 120, 0, 50};
        else if (a == 31 || a == 32) bonus = {0, 100, 100, 100, 100, 40, 0};
        else if (a >= 21 && a <= 29) bonus = {0, 100, 100, 100, 100, 0, 100};
        else if (a >= 11 && a <= 19) bonus = {0, 70, 70, 70, 70, 0, 40};
        else if (a >= 1 && a <= 5) bonus = {0, 30, 30, 30, 30, 0, 30};
        for (int c = 1; c <= 6; ++c) value[U(c)] += bonus[U(c)];
    }
    if (leads) {
        for (int c = 1; c <= 4; ++c) value[U(c)] += 25;
        value[5] += 50;
        value[6] += 50;
    }
    const int k = standing;
    const bool othersContract = k > 0 && (m_BidMade[1][U(k)] || m_BidMade[U(o)][U(k)]);
    if (othersContract && k <= 4) {
        value[6] -= 15;
        const int step = value[U(k)] < 80 ? 15 : value[U(k)] > 120 ? -15 : 0;
        for (int j = k + 1; j <= 5; ++j) value[U(j)] += step;
    } else if (othersContract && k == 5) {
        if (value[5] < 100) value[6] += 20;
        else if (value[5] > 150) value[6] -= 20;
    }
    return value;
}

int CBelot3Players::ComputerBidFor(int seat, const std::array<int, 7>& value) const {
    if (seat != 2 && seat != 3) return belot::kPass;
    const int o = seat == 2 ? 3 : 2;
    const int standing = m_Contract >= 1 && m_Contract <= 6 ? m_Contract : 0;
    const int k = standing;
    const bool othersContract = k > 0 && (m_BidMade[1][U(k)] || m_BidMade[U(o)][U(k)]);
    static constexpr int kBid[7] = {0, 220, 225, 230, 235, 255, 245};
    static constexpr int kDoubleAt[7] = {0, 260, 265, 270, 275, 300, 285};
    static constexpr int kRedoubleAt[7] = {0, 285, 290, 295, 300, 330, 320};
    int bid = belot::kPass;
    for (int c = 1; c <= 6; ++c) {
        if (standing >= c || value[U(c)] <= kBid[c]) continue;
        bool best = true;
        for (int j = 1; j < c; ++j) best = best && value[U(c)] > value[U(j)];
        if (best) bid = c;
    }
    if (m_DoubledBy == 0 && m_RedoubledBy == 0 && othersContract && value[U(k)] > kDoubleAt[k]) bid = belot::kDouble;
    if (k > 0 && (m_DoubledBy == 1 || m_DoubledBy == o) && value[U(k)] > kRedoubleAt[k]) bid = belot::kRedouble;
    return bid;
}

int CBelot3Players::ChooseBid(int seat) {
    if (seat != 2 && seat != 3) return belot::kPass;
    const int p = seat;
    int bid = ComputerBidFor(p, ComputerBidValues(p));
    if (!IsBidAllowed(p, bid)) bid = belot::kPass;
    EnterBid(p, bid);
    return bid;
}

// ---- strength codes and the discard ----------------------------------------------------------------

int CBelot3Players::StrengthCode(int card) const {
    if (card > 100 && card <= 108 && m_Contract >= 1 && m_Contract <= 4) {
        const int k = card % 10;
        return k >= 3 ? m_Contract * 10 + k - 2 : 0;
    }
    const int s = card / 10, k = card % 10;
    if (s < 1 || s > 4 || k < 3 || k > 8) return 0;
    return card - 2;
}

int CBelot3Players::SlotOfStrength(int seat, int code) const {
    if (!belot3::IsSeat(seat) || code <= 0) return 0;
    for (int i = 8 * seat - 7; i <= 8 * seat; ++i)
        if (m_Hand[U(i)] != 0 && StrengthCode(m_Hand[U(i)]) == code) return i;
    return 0;
}

int CBelot3Players::DiscardKeepScore(int seat, const int* strength, int s) const {
    if (!belot3::IsSeat(seat) || strength == nullptr || s < 1 || s > 4) return 20000;
    const Analysis a = Analyse(seat, strength);
    const bool suitContract = m_Contract >= 1 && m_Contract <= 4;
    const int own = a.own[U(s)], opp = a.opp[U(s)];
    if (own == 0) return 20000;
    int score = 0;
    const bool trumpSuit = suitContract && s == m_Contract;
    const bool trumpLike = trumpSuit || m_Contract == belot::kAllTrumps;
    const int low = a.Lowest(s) % 10;
    if (trumpSuit) score += 10000;
    switch (low) {
    case 6: score += 1000; break;
    case 5: score += 800; break;
    case 4: score += trumpLike ? 600 : m_Contract == belot::kNoTrumps ? 250 : 100; break;
    case 3: score += trumpLike ? 500 : m_Contract == belot::kNoTrumps ? 150 : 50; break;
    case 2: score += 25; break;
    case 1:
        if (trumpLike && own >= 2 && a.held[U(s)][U(own - 2)] % 10 <= 2) score += 300;
        break;
    default: break;
    }
    if (a.Master(s, own - 1)) score += 500;
    const int topBeaten = a.beaten[U(s)][0];
    if (own == 3 && (topBeaten == 1 || topBeaten == 2)) score += 150;
    if (own == 2 && topBeaten == 1) {
        score += opp >= 3 ? 600 : opp == 2 ? 300 : (opp == 1 && a.total >= 3) ? 200 : 0;
        score += 100;
    }
    if (own >= opp) score += a.total >= 4 ? 250 : 150;
    if (opp <= 1 && own <= 3) score -= 100;
    return score;
}

int CBelot3Players::ChooseDiscardCard(int seat, const int* strength) {
    if (!belot3::IsSeat(seat) || strength == nullptr) return 0;
    const Analysis a = Analyse(seat, strength);
    int bestSuit = 1, bestScore = 0;
    for (int s = 1; s <= 4; ++s) {
        const int score = DiscardKeepScore(seat, strength, s);
        if (s == 1 || score < bestScore) {
            bestScore = score;
            bestSuit = s;
        }
    }
    return a.Lowest(bestSuit);
}

// ---- the choosers ----------------------------------------------------------------------------------

namespace {
// The shared picks and the second- and third-seat rules of the choosers without a trump suit, with
// the parts the suit contract uses too.
struct Chooser {
    const Analysis& a;
    int L = 0, S = 0, led = 0;

    int Cheapest() const {
        const int s = led;
        for (int k = a.own[U(s)] - 1; k >= 0; --k) {
            const int c = a.held[U(s)][U(k)];
            if (Beats(c, L) && (S / 10 != s || Beats(c, S)) && a.RunTop(s, k)) return c;
        }
        return a.Top(s);
    }
    int TakeOrSave() const { return a.Master(led, 0) || a.own[U(led)] >= 3 ? Cheapest() : a.Top(led); }
    // S3 to S5 of the second seat; 0 when none decides.
    int SecondSeatChoice(bool nextVoid) const {
        if (nextVoid || a.opp[U(led)] == 0) return Cheapest();
        if (a.Master(led, 1)) return a.Top(led);
        if (a.beaten[U(led)][1] == 1 && rnd::Below(2) == 0) return a.Second(led);
        return 0;
    }
};

struct LeadRule {
    int minOwn, maxOwn;
    bool needLong;
    int master; // 1 top a master, 2 top and second masters, -1 top not a master, 0 no test
    bool beatenOne;
    bool top;   // play the top card, else the lowest
};

int LeadByRules(const Analysis& a, const LeadRule* rules, int count, int skipSuit) {
    for (int r = 0; r < count; ++r) {
        const LeadRule& rule = rules[r];
        for (int s = 1; s <= 4; ++s) {
            if (s == skipSuit) continue;
            const int own = a.own[U(s)];
            if (own < rule.minOwn || own > rule.maxOwn) continue;
            if (rule.needLong && a.opp[U(s)] > own) continue;
            if (rule.master == 1 && !a.Master(s, 0)) continue;
            if (rule.master == 2 && !(a.Master(s, 0) && a.Master(s, 1))) continue;
            if (rule.master == -1 && a.Master(s, 0)) continue;
            if (rule.beatenOne && a.beaten[U(s)][0] != 1) continue;
            return rule.top ? a.Top(s) : a.Lowest(s);
        }
    }
    return 0;
}

int NoTrumpsLead(const Analysis& a, int skipSuit) {
    static constexpr LeadRule kRules[] = {
        {2, 8, true, -1, false, false}, // N1 needs total >= 5, checked below
        {3, 8, true, 2, false, true},   {1, 2, true, 1, false, true},  {3, 8, true, 1, false, true},
        {2, 8, true, -1, false, false}, {1, 8, false, 1, false, true}, {2, 8, false, 0, true, false},
        {1, 8, false, 0, false, false},
    };
    if (a.total >= 5) {
        const int c = LeadByRules(a, kRules, 1, skipSuit);
        if (c != 0) return c;
    }
    return LeadByRules(a, kRules + 1, 7, skipSuit);
}

int AllTrumpsLead(const Analysis& a) {
    static constexpr LeadRule kRules[] = {
        {1, 2, true, 1, false, true},  {3, 8, true, 2, false, true},   {3, 8, true, 1, false, true},
        {2, 8, true, -1, false, false}, {1, 8, false, 1, false, true}, {2, 8, false, 0, true, false},
        {1, 8, false, 0, false, false},
    };
    return LeadByRules(a, kRules, 7, 0);
}
} // namespace

namespace {
std::array<int, 25> Strengths(const CBelot3Players& g) {
    std::array<int, 25> out{};
    for (int i = 1; i <= 24; ++i) out[U(i)] = g.m_Hand[U(i)] == 0 ? 0 : g.StrengthCode(g.m_Hand[U(i)]);
    return out;
}
} // namespace

int CBelot3Players::ChooseCardNoTrumps(int seat) {
    if (!belot3::IsSeat(seat)) return 0;
    std::array<int, 25> st = Strengths(*this);
    const Analysis a = Analyse(seat, st.data());
    Chooser ch{a, StrengthCode(m_LedCard), StrengthCode(m_TrickCard2), StrengthCode(m_LedCard) / 10};
    const int next = belot3::NextSeat(seat);
    int card = 0;
    if (m_LedCard == 0) {
        card = NoTrumpsLead(a, 0);
    } else if (!a.Has(ch.led)) {
        card = ChooseDiscardCard(seat, st.data());
    } else if (m_TrickCard2 == 0) {
        const int s = ch.led;
        if (!Beats(a.Top(s), ch.L)) {
            card = a.Lowest(s);
        } else {
            if (Beats(a.Second(s), ch.L)) card = ch.SecondSeatChoice(m_KnownVoid[U(next)][U(s)]);
            if (card == 0) {
                const bool strongLead = ch.L % 10 >= 5;
                card = a.Master(s, 0) && (strongLead || a.own[U(s)] <= 3 || a.total <= 4) ? a.Top(s) : a.Lowest(s);
            }
        }
    } else {
        const int s = ch.led;
        const bool sOfLed = ch.S / 10 == s;
        if (!Beats(a.Top(s), ch.L) || (sOfLed && !Beats(a.Top(s), ch.S)))
            card = a.Lowest(s);
        else if (Beats(a.Second(s), ch.L) && (!sOfLed || Beats(a.Second(s), ch.S)))
            card = ch.TakeOrSave();
        else if (a.Master(s, 0) && ch.L % 10 <= 4 && ch.S % 10 <= 4)
            card = a.Lowest(s);
        else
            card = a.Top(s);
    }
    return SlotOfStrength(seat, card);
}

int CBelot3Players::ChooseCardAllTrumps(int seat) {
    if (!belot3::IsSeat(seat)) return 0;
    std::array<int, 25> st = Strengths(*this);
    const Analysis a = Analyse(seat, st.data());
    Chooser ch{a, StrengthCode(m_LedCard), StrengthCode(m_TrickCard2), StrengthCode(m_LedCard) / 10};
    const int next = belot3::NextSeat(seat);
    int card = 0;
    if (m_LedCard == 0) {
        card = AllTrumpsLead(a);
    } else if (!a.Has(ch.led)) {
        card = ChooseDiscardCard(seat, st.data());
    } else if (m_TrickCard2 == 0) {
        const int s = ch.led;
        if (!Beats(a.Top(s), ch.L)) {
            card = a.Lowest(s);
        } else {
            if (Beats(a.Second(s), ch.L)) card = ch.SecondSeatChoice(m_KnownVoid[U(next)][U(s)]);
            if (card == 0) card = a.Top(s);
        }
    } else {
        const int s = ch.led;
        const bool sOfLed = ch.S / 10 == s;
        if (!Beats(a.Top(s), ch.L) || (sOfLed && !Beats(a.Top(s), ch.S)))
            card = a.Lowest(s);
        else if (Beats(a.Second(s), ch.L) && (!sOfLed || Beats(a.Second(s), ch.S)))
            card = ch.TakeOrSave();
        else
            card = a.Top(s);
    }
    return SlotOfStrength(seat, card);
}

int CBelot3Players::ChooseCardSuitContract(int seat) {
    if (!belot3::IsSeat(seat) || m_Contract < 1 || m_Contract > 4) return 0;
    const int c = m_Contract;
    std::array<int, 25> st = Strengths(*this);
    const Analysis a = Analyse(seat, st.data());
    Chooser ch{a, StrengthCode(m_LedCard), StrengthCode(m_TrickCard2), StrengthCode(m_LedCard) / 10};
    const int next = belot3::NextSeat(seat);
    auto isVoid = [&](int who, int s) { return m_KnownVoid[U(who)][U(s)]; };
    const int ls = ch.led;
    const int ownTrumps = a.own[U(c)], oppTrumps = a.opp[U(c)];
    // The lowest trump that is the top of its run, and beats `floor` when one is given.
    auto lowRunTopTrump = [&](int floor) {
        for (int k = ownTrumps - 1; k >= 0; --k) {
            const int t = a.held[U(c)][U(k)];
            if ((floor == 0 || t > floor) && a.RunTop(c, k)) return t;
        }
        return a.Top(c);
    };
    int card = 0;
    if (m_LedCard == 0) {
        if (oppTrumps >= 1 && oppTrumps <= ownTrumps) {
            if (a.Master(c, 0)) card = a.Top(c);
            else if (ownTrumps >= 2) card = a.Lowest(c);
        }
        if (card == 0 && oppTrumps == 0) card = NoTrumpsLead(a, c);
        if (card == 0 && oppTrumps > 0) {
            const int n = seat == 3 ? 1 : next;
            for (int rule = 1; rule <= 6 && card == 0; ++rule)
                for (int s = 1; s <= 4 && card == 0; ++s) {
                    if (s == c || !a.Has(s)) continue;
                    const int own = a.own[U(s)];
                    const bool master = a.Master(s, 0);
                    bool ok = false;
                    switch (rule) {
                    case 1: ok = master && a.Top(s) % 10 <= 4; break;
                    case 2:
                        ok = master && (!isVoid(1, s) || isVoid(1, c)) && (!isVoid(n, s) || isVoid(n, c));
                        break;
                    case 3: ok = isVoid(1, s) || !isVoid(1, c) || isVoid(n, s) || !isVoid(n, c); break;
                    case 4: ok = own >= 3; break;
                    case 5: ok = own == 2; break;
                    default: ok = true; break;
                    }
                    if (ok) card = rule <= 2 ? a.Top(s) : a.Lowest(s);
                }
        }
        for (int s = 1; s <= 4 && card == 0; ++s)
            if (a.Has(s)) card = a.Lowest(s);
    } else if (m_TrickCard2 == 0) {
        if (ls == c && ownTrumps > 0) {
            if (!Beats(a.Top(c), ch.L)) {
                card = a.Lowest(c);
            } else {
                if (Beats(a.Second(c), ch.L)) card = ch.SecondSeatChoice(isVoid(next, c));
                if (card == 0) card = a.Top(c);
            }
        } else if (ls != c && a.Has(ls) && oppTrumps == 0) {
            if (!Beats(a.Top(ls), ch.L)) {
                card = a.Lowest(ls);
            } else {
                if (Beats(a.Second(ls), ch.L)) card = ch.SecondSeatChoice(isVoid(next, ls));
                if (card == 0) card = a.Top(ls);
            }
        } else if (ls != c && a.Has(ls)) {
            if (!isVoid(next, ls) || isVoid(next, c))
                card = a.Master(ls, 0) && Beats(a.Top(ls), ch.L) ? a.Top(ls) : a.Lowest(ls);
            else
                card = a.Lowest(ls);
        } else if (ls == c || ownTrumps == 0) {
            card = ChooseDiscardCard(seat, st.data());
        } else if (isVoid(next, ls) || a.opp[U(ls)] >= 1) {
            card = a.Master(c, 0) ? lowRunTopTrump(0) : a.Top(c);
        } else {
            card = a.Lowest(c);
        }
    } else {
        const bool sTrump = ch.S / 10 == c;
        if (ls == c && ownTrumps > 0) {
            auto beatsBoth = [&](int t) { return Beats(t, ch.L) && (ch.S / 10 != c || Beats(t, ch.S)); };
            if (beatsBoth(a.Top(c)))
                card = ownTrumps >= 2 && beatsBoth(a.Second(c)) ? ch.TakeOrSave() : a.Top(c);
            else
                card = a.Lowest(c);
        } else if (ls != c && a.Has(ls) && sTrump) {
            card = a.Lowest(ls);
        } else if (ls != c && a.Has(ls)) {
            const bool followed = ch.S / 10 == ls;
            auto wins = [&](int x) { return Beats(x, ch.L) && (!followed || Beats(x, ch.S)); };
            if (oppTrumps == 0) {
                if (wins(a.Top(ls)))
                    card = a.own[U(ls)] >= 2 && wins(a.Second(ls)) ? ch.TakeOrSave() : a.Top(ls);
                else
                    card = a.Lowest(ls);
            } else {
                card = wins(a.Top(ls)) ? a.Top(ls) : a.Lowest(ls);
            }
        } else if (ls == c || ownTrumps == 0 || (sTrump && ch.S > a.Top(c))) {
            card = ChooseDiscardCard(seat, st.data());
        } else if (sTrump) {
            card = a.Master(c, 0) ? lowRunTopTrump(ch.S) : a.Top(c);
        } else {
            card = a.Master(c, 0) ? lowRunTopTrump(0) : a.Top(c);
        }
    }
    const int slot = SlotOfStrength(seat, card);
    if (slot != 0) return slot;
    if (m_Online)
        ReportToServer("Greshka pri puskane na karta ot comp-Naddavane=" + IntToStr(m_Contract) + " player=" +
                       IntToStr(seat) + " Karta: " + IntToStr(card == 0 ? -1 : card) +
                       " Koipuskaparvi: " + IntToStr(m_Leader));
    // A card the rules allow rather than merely the weakest.
    const int allowed = FirstAllowedSlot(seat);
    if (allowed != 0) return allowed;
    const int weakest = FindWeakestCard(seat);
    return weakest != 0 ? FindCardSlot(weakest, seat) : FindWeakestCardSlot(seat);
}

// ---- playing the computer's card ---------------------------------------------------------------------

void CBelot3Players::ComputerPlayCard(int seat) {
    if (seat != 2 && seat != 3) return;
    const int p = seat, first = 8 * p - 7;
    m_TurnCountdown = m_TurnLimit;
    std::unique_ptr<CDC> dc = TableDC();
    int slot = m_Contract == belot::kNoTrumps   ? ChooseCardNoTrumps(p)
               : m_Contract == belot::kAllTrumps ? ChooseCardAllTrumps(p)
                                                 : ChooseCardSuitContract(p);
    if (const std::optional<std::string> left = TakeQueuedCard(p)) {
        // The person who held the seat played before leaving it; his card stands only when the
        // seat holds it.
        const std::string& text = *left;
        const int n = text.size() == 1 && text[0] >= '1' && text[0] <= '8' ? text[0] - '0' : 0;
        ReportToServer("B3Puskane na Karta ot PL " + IntToStr(p));
        if (n != 0 && m_Hand[U(first - 1 + n)] != 0)
            slot = first - 1 + n;
        else if (m_Online)
            ReportToServer("Greshka pri puskane na karta ot comp-Naddavane=" + IntToStr(m_Contract) + " player=" +
                           IntToStr(p) + " Karta: " + IntToStr(n));
    }
    const int place = slot - (first - 1);
    if (place < 1 || place > 8 || m_Hand[U(slot)] == 0) {
        const int allowed = FirstAllowedSlot(p);
        slot = allowed != 0 ? allowed : first;
        if (m_Online)
            ReportToServer("Greshka pri puskane na karta ot comp-Naddavane=" + IntToStr(m_Contract) + " player=" +
                           IntToStr(p) + " Karta: " + IntToStr(place));
    }
    if (m_Hand[U(slot)] == 0) return; // the seat holds no card: nothing to play
    const int card = m_Hand[U(slot)];
    const int trick = m_Trick >= 0 && m_Trick < 8 ? m_Trick : 0;
    RecordPlayedCard(slot);
    if (IsBeloteCard(card, p)) {
        ShowBelote(p, dc.get(), true);
        m_Belote[U(p)][0] += 1;
        if (m_Online) SendGame("$|o|" + IntToStr(trick));
    }
    if (m_Trick == 0) {
        m_AnnounceShown[U(p)] = {true, true};
        for (int i = 0; i < 2; ++i) {
            if (m_Announce[U(p)][U(i)] <= 0) continue;
            ShowAnnouncement(p, m_Announce[U(p)][U(i)], i, dc.get(), true);
            if (m_Online) SendGame("$|q|" + IntToStr(p) + "|" + IntToStr(i));
        }
    }
    if (m_Online && m_TableCreator) SendGame(CardText('k', slot - (first - 1)));
    m_TableCard[U(p)] = card;
    m_ItemPos[U(32 + p)] = m_ItemPos[U(slot)];
    m_SlotPicture[U(32 + p)] = m_SlotPicture[U(slot)];
    StartMove(m_ItemPos[U(slot)], m_HomePos[U(32 + p)], 32 + p);
    const int order = belot3::IsSeat(m_Leader) ? (p - m_Leader + 3) % 3 : 0;
    if (order == 0) {
        m_LedCard = card;
    } else if (order == 1) {
        m_TrickCard2 = card;
    } else {
        m_TrickCard3 = card;
        m_SeatReady[1] = false;
        for (int s = 2; s <= 3; ++s)
            if (m_SeatPerson[U(s)]) m_SeatReady[U(s)] = false;
    }
    RemoveCard(slot);
    if (m_TableCard[1] == 0 || m_TableCard[2] == 0 || m_TableCard[3] == 0) m_SeatOnTurn = belot3::NextSeat(p);
}

// ---- the local player's forced card ----------------------------------------------------------------

void CBelot3Players::AutoReleaseCard() {
    if (m_DlgAnnounce.m_bOpen) return;
    const int slot = AutoReleaseSlot();
    if (slot != 0 && IsForcedCard(slot)) PlayOwnCard(slot);
}

int CBelot3Players::AutoReleaseSlot() const {
    auto slotOf = [&](int card) { return OwnSlotOf(card); };
    if (m_Trick == 7) return 1;
    if (m_Leader != 2 && m_Leader != 3) return 0;
    const bool suit = m_Contract >= 1 && m_Contract <= 4;
    const int T = m_Contract, L = m_LedCard, S = m_TrickCard2;
    auto N = [&](int s) { return s >= 1 && s <= 4 ? CountSuit(s, 1) : 0; };
    auto H = [&](int s) { return s >= 1 && s <= 4 ? LastCardOfSuit(1, s) : 0; };
    auto below = [&](int s) {
        const int slot = slotOf(H(s));
        return slot > 1 ? m_Hand[U(slot - 1)] : 0;
    };
    auto onlyTopBeats = [&](int s, int top) { return N(s) >= 2 && H(s) > top && below(s) < top; };
    const bool ledTrump = suit && L > 100;
    const int ls = ledTrump ? T : L / 10;
    const bool trumpS = suit && S > 100;
    if (!ledTrump && ls >= 1 && ls <= 4 && N(ls) == 1) return slotOf(H(ls));
    if (ledTrump && N(T) == 1) return slotOf(H(T));
    if (m_Leader == 3) {
        if (suit && !ledTrump && N(ls) == 0 && N(T) == 1) return slotOf(H(T));
        if (ledTrump && onlyTopBeats(T, L)) return slotOf(H(T));
        if (m_Contract == belot::kAllTrumps && onlyTopBeats(ls, L)) return slotOf(H(ls));
        return 0;
    }
    if (suit && !ledTrump && N(ls) == 0) {
        if (trumpS && N(T) == 1 && H(T) > S) return slotOf(H(T));
        if (trumpS && onlyTopBeats(T, S)) return slotOf(H(T));
        if (!trumpS && N(T) == 1) return slotOf(H(T));
    }
    if (ledTrump) {
        const int top = trumpS && S > L ? S : L;
        if (onlyTopBeats(T, top)) return slotOf(H(T));
    }
    if (m_Contract == belot::kAllTrumps) {
        const int top = S / 10 == ls && S > L ? S : L;
        if (onlyTopBeats(ls, top)) return slotOf(H(ls));
    }
    return 0;
}
