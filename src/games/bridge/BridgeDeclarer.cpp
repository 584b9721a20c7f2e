// The declaring side's card play: both hands, each from the view of the hand to play, with full
// sight of the deal. Every rule offers one card; a refused offer lets the next rule try.
#include "games/bridge/BridgeEngine.h"

using bridge::Partner;

DeclarerModel BridgeEngine::MakeDeclarerModel(int seat) const {
    DeclarerModel d;
    d.seat = seat;
    d.partner = Partner(seat);
    d.table.Build(m_hand);
    const RemainingCardTable& t = d.table;
    for (int s = 1; s <= 5; ++s) {
        d.n[s] = t.length[s];
        d.m[s] = t.Count(s, seat);
        d.p[s] = t.Count(s, d.partner);
        d.o[s] = d.n[s] - d.m[s] - d.p[s];
        for (int pos = 1; pos <= 13; ++pos) {
            const auto& e = t.list[s][pos];
            if (e.card == 0)
                continue;
            if (e.seat == seat)
                ++d.Rm[s];
            else if (e.seat == d.partner)
                ++d.Rp[s];
            else
                break;
            ++d.R[s];
        }
        const int longer = Max(d.m[s], d.p[s]);
        d.Top[s] = Min(d.R[s], longer);
        if (d.o[s] <= d.Top[s])
            d.Top[s] = longer;
        d.H1[s] = t.Nth(s, seat, 1);
        d.H2[s] = t.Nth(s, seat, 2);
        d.H3[s] = t.Nth(s, seat, 3);
        d.P1[s] = t.Nth(s, d.partner, 1);
        d.P2[s] = t.Nth(s, d.partner, 2);
        d.P3[s] = t.Nth(s, d.partner, 3);
    }
    const int last = m_strain == 5 ? 4 : 5;
    for (int s = 1; s <= last; ++s)
        d.sure += d.Top[s];
    d.need = m_contractLevel + 6;
    d.won = WonBy(DeclaringSide());
    d.played = m_tricksPlayed;
    return d;
}

void BridgeEngine::DeclarerPlayCard(int seat) {
    if (seat < 1 || seat > 4)
        return;
    const DeclarerModel d = MakeDeclarerModel(seat);
    const bool leads = m_trickCard1 == 0;
    if (m_strain == 5)
        leads ? DeclarerNoTrumpLead(d) : DeclarerNoTrumpFollow(d);
    else if (m_strain >= 1 && m_strain <= 4)
        leads ? DeclarerSuitLead(d) : DeclarerSuitFollow(d);
}

bool BridgeEngine::CashOrCross(const DeclarerModel& d, int s) {
    const bool cash = d.Rm[s] > 0 && (d.m[s] <= d.p[s] || d.Rm[s] == d.Top[s] || d.Rp[s] == 0 || d.o[s] < d.Rm[s]);
    if (cash && PlayHighest(d.seat, s, d.table))
        return true;
    return d.Rp[s] > 0 && PlayLowest(d.seat, s, d.table);
}

bool BridgeEngine::FirstFinesseGroup(const DeclarerModel& d) {
    const int seat = d.seat;
    for (int rule = 2; rule <= 6; ++rule)
        for (int s = 1; s <= 4; ++s) {
            const int aH1 = d.A(s, d.H1[s]), aP1 = d.A(s, d.P1[s]), aP2 = d.A(s, d.P2[s]), aP3 = d.A(s, d.P3[s]);
            bool fits = false;
            switch (rule) {
            case 2: fits = aH1 == 1 && aP1 == 1 && d.H1[s] > 0 && d.P1[s] > 0 && (d.m[s] > 1 || d.p[s] > 1); break;
            case 3: fits = aP1 == 1 && aP2 == 1 && d.m[s] > 0 && d.P2[s] > 0; break;
            case 4: fits = aP1 == 0 && aP2 == 1 && aP3 == 1 && d.P3[s] > 0; break;
            case 5: fits = aP1 == 0 && aP2 == 0 && aP3 == 1 && d.P3[s] > 0 && d.o[s] > 5; break;
            default: fits = aP1 == 0 && aP2 == 1 && d.P2[s] > 0; break;
            }
            if (fits && PlayLowest(seat, s, d.table))
                return true;
        }
    return false;
}

bool BridgeEngine::SecondFinesseGroup(const DeclarerModel& d) {
    const int seat = d.seat;
    for (int rule = 8; rule <= 12; ++rule)
        for (int s = 1; s <= 4; ++s) {
            const int aH1 = d.A(s, d.H1[s]), aH2 = d.A(s, d.H2[s]);
            const int aP1 = d.A(s, d.P1[s]), aP2 = d.A(s, d.P2[s]), aP3 = d.A(s, d.P3[s]);
            bool fits = false;
            switch (rule) {
            case 8: fits = aP1 == 1 && aP2 == 2 && d.P2[s] > 0; break;
            case 9: fits = aP2 == 1 && aP3 == 2 && d.P2[s] > 0; break;
            case 10: fits = aP1 == 0 && aP2 == 2 && d.m[s] > 0 && d.P2[s] > 0; break;
            case 11: fits = aP1 == 2 && aP2 == 2 && d.m[s] > 0 && d.P2[s] > 0; break;
            default:
                fits = aP1 < 3 && d.m[s] > 0 && d.P1[s] > 0 && (aH1 == 1 || aH1 == 2 || aH2 == 1 || aH2 == 2);
                break;
            }
            if (fits && PlayLowest(seat, s, d.table))
                return true;
        }
    return false;
}

bool BridgeEngine::EntryRule(const DeclarerModel& d) {
    bool entry[5]{};
    int E = 0;
    for (int t = 1; t <= 4; ++t)
        if (d.Top[t] > 1 && d.Rp[t] > 0) {
            entry[t] = true;
            ++E;
        }
    if (E == 0)
        return false;
    for (int s = 1; s <= 4; ++s) {
        const bool partnerOk = E == 1 ? d.p[s] > (entry[s] ? 1 : 0) : d.p[s] > 0;
        const int aH1 = d.A(s, d.H1[s]), aH2 = d.A(s, d.H2[s]), aH3 = d.A(s, d.H3[s]);
        const bool finesse = (aH1 == 0 && (aH2 == 1 || aH3 == 1)) || (aH1 == 1 && (aH2 == 1 || aH3 == 2));
        if (!partnerOk || !finesse)
            continue;
        for (int t = 1; t <= 4; ++t)
            if (entry[t] && t != s && PlayLowest(d.seat, t, d.table))
                return true;
        if (PlayLowest(d.seat, s, d.table))
            return true;
    }
    return false;
}

bool BridgeEngine::ClosingGroup(const DeclarerModel& d) {
    const int seat = d.seat;
    for (int s = 1; s <= 4; ++s)
        if ((d.m[s] + d.p[s]) / 2 + 1 < Max(d.m[s], d.p[s]) && PlayLowest(seat, s, d.table))
            return true;
    for (int s = 1; s <= 4; ++s) {
        if (d.Rm[s] != 0 && PlayCardByCode(d.H1[s], seat))
            return true;
        if (d.Rp[s] != 0 && PlayLowest(seat, s, d.table))
            return true;
    }
    for (int s = 1; s <= 4; ++s)
        if (d.A(s, d.H1[s]) > 1 && d.A(s, d.P1[s]) > 1 && PlayLowest(seat, s, d.table))
            return true;
    for (int s = 1; s <= 4; ++s)
        if (d.A(s, d.P1[s]) == 1 && PlayLowest(seat, s, d.table))
            return true;
    int best = 0;
    for (int s = 1; s <= 4; ++s)
        if (best == 0 || d.m[s] + d.p[s] > d.m[best] + d.p[best])
            best = s;
    return PlayLowest(seat, best, d.table);
}

bool BridgeEngine::DeclarerNoTrumpLead(const DeclarerModel& d) {
    const int seat = d.seat;
    const bool develop = (d.sure + d.won < d.need && d.sure < 13 - d.played) || d.sure < 1;
    if (!develop) {
        for (int s = 1; s <= 4; ++s) {
            const bool cash =
                d.Rm[s] > 0 && (d.m[s] <= d.p[s] || d.Rm[s] == d.Top[s] || d.Rp[s] == 0 || d.o[s] < d.Rm[s]);
            if (cash && PlayHighest(seat, s, d.table))
                return true;
        }
        for (int s = 1; s <= 4; ++s)
            if (d.Rp[s] > 0 && PlayLowest(seat, s, d.table))
                return true;
        return PlayFirstCard(seat);
    }
    for (int s = 1; s <= 4; ++s)
        if (d.o[s] / 2 < d.Top[s] && CashOrCross(d, s))
            return true;
    if (FirstFinesseGroup(d))
        return true;
    for (int s = 1; s <= 4; ++s)
        if (d.Top[s] == d.o[s] / 2 && (d.m[s] + d.p[s]) / 2 < Max(d.m[s], d.p[s]) && CashOrCross(d, s))
            return true;
    if (SecondFinesseGroup(d) || EntryRule(d) || ClosingGroup(d))
        return true;
    return PlayFirstCard(seat);
}

bool BridgeEngine::DeclarerNoTrumpFollow(const DeclarerModel& d) {
    const int seat = d.seat;
    const int led = m_trickCard1, c2 = m_trickCard2, c3 = m_trickCard3;
    const int L = led / 100;
    if (L < 1 || L > 5)
        return false;
    if (d.m[L] == 0) {
        DiscardFromWeakestSuit(seat);
        return true;
    }
    const int H1 = d.H1[L], H2 = d.H2[L], H3 = d.H3[L];
    auto A = [&](int x) { return d.A(L, x); };
    auto play = [&](int c) { return PlayCardByCode(c, seat); };
    if (c2 == 0) { // second hand
        const bool firm = d.need < d.sure || d.o[L] / 2 < d.Top[L];
        if (H1 > led) {
            const int aP1 = A(d.P1[L]);
            auto lowWins = [&]() {
                if (A(H1) > 0)
                    return play(H1);
                if (A(H2) > 0 && H2 > led && play(H2))
                    return true;
                return A(H3) > 0 && H3 > led && play(H3);
            };
            if (aP1 == 0) {
                if (lowWins())
                    return true;
            } else if (aP1 == 1) {
                if (firm && A(H1) == 0 && play(H1))
                    return true;
                if (lowWins())
                    return true;
            } else if (aP1 == 2) {
                if (firm && A(H1) == 0 && play(H1))
                    return true;
                if (seat != m_dummy) {
                    if (A(H1) == 0) {
                        if (play(H1))
                            return true;
                    } else if (H2 > 0 && A(H2) == 1 && A(H3) == 1 && play(H2)) {
                        return true;
                    }
                }
            } else {
                if (firm && A(H1) == 0 && play(H1))
                    return true;
                if (A(H1) == 0) {
                    if (play(H1))
                        return true;
                } else if (H2 > 0 && A(H2) == 1 && A(H3) == 1 && play(H2)) {
                    return true;
                }
            }
        }
        return PlayLowest(seat, L, d.table);
    }
    const bool c2L = c2 / 100 == L;
    if (c3 == 0) { // third hand
        const int aLed = A(led);
        const bool firm = d.sure + d.won >= d.need || d.o[L] / 2 < d.Top[L];
        if (aLed > 0 || (c2L && c2 > led)) {
            if (c2L && firm && H1 > c2 && H1 > led && (c2 > led || A(H1) < aLed) && play(H1))
                return true;
            if (!c2L && A(H1) < aLed && play(H1))
                return true;
            if (c2L && c2 > led && H1 > c2) {
                if (H2 > c2 && (A(H2) == 1 || A(H2) == 2)) {
                    if (H3 > c2 && A(H3) == 1 && play(H3))
                        return true;
                    if (play(H2))
                        return true;
                } else if (play(H1)) {
                    return true;
                }
            }
            if (((c2L && c2 < led) || !c2L) && H1 > led && A(H1) < aLed && aLed > 1) {
                if (A(H3) == 1 && play(H3))
                    return true;
                if (A(H2) == 1 && play(H2))
                    return true;
                if (play(H1))
                    return true;
            }
        }
        return PlayLowest(seat, L, d.table);
    }
    // fourth hand
    const bool c3L = c3 / 100 == L;
    if (c2L && c2 > led && (!c3L || c3 < c2))
        return PlayLowest(seat, L, d.table);
    if (PlayLowestAbove(seat, L, c3L ? Max(led, c3) : led, d.table))
        return true;
    return PlayLowest(seat, L, d.table);
}

bool BridgeEngine::DeclarerSuitLead(const DeclarerModel& d) {
    const int seat = d.seat;
    const int oT = d.o[5];
    const int longT = Max(d.m[5], d.p[5]);
    for (int s = 1; s <= 4; ++s)
        if (d.p[5] > 0 && d.m[s] > 0 && d.p[s] == 0 && d.n[s] - d.m[s] > 0 && d.p[5] <= d.m[5] &&
            d.A(s, d.H1[s]) > 0 && PlayLowest(seat, s, d.table))
            return true;
    if (oT > 0 && oT / 2 + 1 <= longT) {
        if (oT / 2 <= d.Top[5]) {
            if (d.A(5, d.P1[5]) == 0 && PlayLowest(seat, 5, d.table))
                return true;
            if (d.A(5, d.H1[5]) == 0 && PlayHighest(seat, 5, d.table))
                return true;
        }
        if (PlayLowest(seat, 5, d.table))
            return true;
    }
    const bool develop =
        oT > 0 || (d.sure < d.need - d.won && d.sure != 13 - m_contractLevel) || d.sure < 1;
    if (!develop) {
        for (int s = 1; s <= 4; ++s) {
            if (d.p[s] == 0 && d.Rm[s] == 0 && d.p[5] > 0 && PlayLowest(seat, s, d.table))
                return true;
            if (d.Rm[s] > 0 && (d.m[s] <= d.p[s] || d.Rp[s] == 0 || d.Rm[s] == d.Top[s]) &&
                PlayHighest(seat, s, d.table))
                return true;
            if (d.Rp[s] > 0 && PlayLowest(seat, s, d.table))
                return true;
        }
        if (d.Rm[5] > 0 && PlayHighest(seat, 5, d.table))
            return true;
        if (d.Rp[5] > 0 && PlayLowest(seat, 5, d.table))
            return true;
        return PlayFirstCard(seat);
    }
    auto suitStep = [&](int s) {
        if (d.p[s] < d.m[s] && d.Rp[s] > 0 && d.Rm[s] < d.Top[s])
            return PlayLowest(seat, s, d.table);
        if (d.Rm[s] > 0)
            return PlayHighest(seat, s, d.table);
        if (d.Rp[s] > 0)
            return PlayLowest(seat, s, d.table);
        return false;
    };
    for (int s = 1; s <= 4; ++s)
        if ((d.o[s] / 2 < d.Top[s] || Min(d.m[s], d.p[s]) <= d.Top[s]) && suitStep(s))
            return true;
    for (int s = 1; s <= 4; ++s)
        if (d.p[s] == 0 && d.p[5] > 0 && PlayLowest(seat, s, d.table))
            return true;
    if (FirstFinesseGroup(d))
        return true;
    bool cross = false;
    for (int s = 1; s <= 4 && !cross; ++s)
        if (d.p[s] > 0 && d.m[s] == 0 && d.m[5] > 0) {
            for (int t = 1; t <= 4; ++t)
                if (d.Rp[t] > 0 && d.m[t] > 0)
                    cross = true;
            if (d.p[5] > 1 && d.Rp[5] > 0 && d.m[5] > 0)
                cross = true;
        }
    if (!cross) {
        for (int s = 1; s <= 4; ++s)
            if (((d.m[s] < d.p[s] && d.m[s] < d.Top[s] && d.m[5] > 0) || (d.p[s] < d.m[s] && d.p[5] > 0)) &&
                suitStep(s))
                return true;
        if (SecondFinesseGroup(d))
            return true;
    }
    if (EntryRule(d) || ClosingGroup(d))
        return true;
    return PlayFirstCard(seat);
}

bool BridgeEngine::DeclarerSuitFollow(const DeclarerModel& d) {
    const int seat = d.seat;
    const int led = m_trickCard1, c2 = m_trickCard2, c3 = m_trickCard3;
    const int L = led / 100;
    if (L < 1 || L > 5)
        return false;
    const bool trumpLed = L == 5;
    const int H1 = d.H1[L], H2 = d.H2[L], H3 = d.H3[L], P1 = d.P1[L];
    auto A = [&](int x) { return d.A(L, x); };
    auto play = [&](int c) { return PlayCardByCode(c, seat); };
    auto discard = [&]() {
        DiscardFromWeakestSuit(seat);
        return true;
    };
    auto lowestTrumpAbove = [&](int x) { return PlayLowestAbove(seat, 5, x, d.table); };
    const bool firmL = d.sure + d.won >= d.need || d.o[L] / 2 <= d.Top[L];
    auto isTrump = [](int c) { return c > 500; };
    const bool c2L = c2 / 100 == L;

    if (c2 == 0) { // second hand
        if (d.m[L] == 0) {
            if (trumpLed || d.m[5] == 0)
                return discard();
            if (A(P1) == 0 && P1 > led)
                return discard();
            if (d.p[L] == 0 && d.p[5] > 0 && d.p[5] <= d.m[5])
                return discard();
            return PlayLowest(seat, 5, d.table) || discard();
        }
        auto lowWinners = [&]() {
            for (int want = 1; want <= 2; ++want)
                for (int h : {H1, H2, H3})
                    if (h > led && A(h) == want && play(h))
                        return true;
            return false;
        };
        if (((A(P1) == 0 && P1 > led) || (!trumpLed && d.p[L] == 0)) && lowWinners())
            return true;
        if (A(P1) > 0) {
            const bool firm = trumpLed ? firmL : (firmL || d.p[L] < 3 || d.m[L] < 3);
            if (A(H1) == 0 && H1 > led && (A(P1) > 1 || firm) && play(H1))
                return true;
        }
        return PlayLowest(seat, L, d.table);
    }

    const int aLed = A(led);
    if (c3 == 0) { // third hand
        if (d.m[L] == 0) {
            if (trumpLed || d.m[5] == 0)
                return discard();
            if (aLed > 0 || (c2L && c2 > led) || isTrump(c2))
                return lowestTrumpAbove(c2) || discard();
            return discard();
        }
        if (aLed > 0 || (c2L && c2 > led)) {
            const bool c2Discard = !c2L && !isTrump(c2);
            auto rule3 = [&]() {
                if (!(c2L && c2 > led && H1 > c2))
                    return false;
                if (H2 > c2 && (A(H2) == 1 || A(H2) == 2)) {
                    if (H3 > c2 && A(H3) == 1 && play(H3))
                        return true;
                    return play(H2);
                }
                return play(H1);
            };
            auto cheapest = [&]() {
                if (A(H3) == 1 && play(H3))
                    return true;
                if (A(H2) == 1 && play(H2))
                    return true;
                return play(H1);
            };
            if (!trumpLed) {
                if (c2L && H1 > c2 && H1 > led && (c2 > led || A(H1) < aLed) && (d.p[L] == 0 || firmL) && play(H1))
                    return true;
                if (!c2L && A(H1) < aLed && play(H1))
                    return true;
                if (rule3())
                    return true;
                if ((c2L && c2 < led) || c2Discard) {
                    if ((!c2L || d.p[L] == 0) && A(H1) < aLed) {
                        if (play(H1))
                            return true;
                    } else if (H1 > led && A(H1) < aLed && aLed > 1 && cheapest()) {
                        return true;
                    }
                }
            } else {
                if (firmL && (A(H1) == 0 || (H1 > c2 && H1 > led && ((c2L && c2 > led) || A(H1) < aLed))) && play(H1))
                    return true;
                if (c2Discard && A(H1) < aLed && play(H1))
                    return true;
                if (rule3())
                    return true;
                if ((c2L && c2 < led) || c2Discard) {
                    if (c2Discard && A(H1) < aLed) {
                        if (play(H1))
                            return true;
                    } else if (H1 > led && A(H1) < aLed && aLed > 1 && cheapest()) {
                        return true;
                    }
                }
            }
        }
        return PlayLowest(seat, L, d.table);
    }

    // fourth hand
    const bool c3L = c3 / 100 == L;
    if (d.m[L] == 0) {
        if (trumpLed || d.m[5] == 0)
            return discard();
        if (c2L) {
            if (c3L && (c2 < led || c2 < c3) && PlayLowest(seat, 5, d.table))
                return true;
            if (!c3L && !isTrump(c3) && c2 < led && PlayLowest(seat, 5, d.table))
                return true;
            if (isTrump(c3) && lowestTrumpAbove(c3))
                return true;
        } else if (!isTrump(c2)) {
            if (lowestTrumpAbove(isTrump(c3) ? c3 : 0))
                return true;
        } else if (isTrump(c3) && c3 > c2 && lowestTrumpAbove(c3)) {
            return true;
        }
        return discard();
    }
    if (trumpLed) {
        if (c2 > led && c2 > c3)
            return PlayLowest(seat, 5, d.table);
        if ((c2 < led || c2 < c3) && H1 > led && H1 > c3 &&
            ((H2 > led && H2 > c3) || A(H1) > 0 || d.p[5] == 0 || d.o[5] < 3) && lowestTrumpAbove(Max(led, c3)))
            return true;
        return PlayLowest(seat, 5, d.table);
    }
    if (!isTrump(c2) && (!c2L || c2 < led || (c3L && c3 > led)) && !isTrump(c3)) {
        if (PlayLowestAbove(seat, L, c3L ? Max(led, c3) : led, d.table))
            return true;
    }
    return PlayLowest(seat, L, d.table);
}
