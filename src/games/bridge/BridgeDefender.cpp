// The defenders' card play, with full sight of the deal: leads by the defeat and cash tests and the
// suits the others bid; following by the cards still out in the hidden hands and the dummy.
#include "games/bridge/BridgeEngine.h"

using bridge::NextSeat;
using bridge::Partner;

DefenderModel BridgeEngine::MakeDefenderModel(int seat) const {
    DefenderModel d;
    d.seat = seat;
    d.partner = Partner(seat);
    d.dummy = m_dummy;
    d.declarer = m_dummy >= 1 && m_dummy <= 4 ? Partner(m_dummy) : 0;
    d.dummyNext = NextSeat(seat) == m_dummy;
    d.table.Build(m_hand);
    for (int s = 1; s <= 5; ++s) {
        d.n[s] = d.table.length[s];
        d.m[s] = d.table.Count(s, seat);
        d.d[s] = d.table.Count(s, m_dummy);
        d.h[s] = d.n[s] - d.m[s] - d.d[s];
        for (int pos = 1; pos <= 13 && d.table.list[s][pos].card != 0 && d.table.list[s][pos].seat == seat; ++pos)
            ++d.Top[s];
    }
    d.won = WonBy(DeclaringSide());
    d.defence = m_tricksPlayed - d.won;
    d.beat = 8 - m_contractLevel;
    return d;
}

void BridgeEngine::DefenderPlayCard(int seat) {
    if (seat < 1 || seat > 4 || m_dummy < 1 || m_dummy > 4)
        return;
    const DefenderModel d = MakeDefenderModel(seat);
    if (m_strain < 1 || m_strain > 5)
        return;
    if (m_trickCard1 == 0)
        DefenderLead(d, m_strain == 5 || d.n[5] == 0);
    else if (m_strain == 5)
        DefenderNoTrumpFollow(d);
    else
        DefenderSuitFollow(d);
}

bool BridgeEngine::DefeatTest(const DefenderModel& d, int lastSuit) const {
    int sum = 0;
    for (int s = 1; s <= lastSuit; ++s)
        sum += d.Top[s];
    return sum + d.defence >= d.beat || sum == 13 - m_tricksPlayed;
}

bool BridgeEngine::CashTest(const DefenderModel& d, int s) const {
    return d.Top[s] >= 3 || (d.Top[s] >= d.h[s] / 2 && d.Top[s] >= d.d[s]);
}

bool BridgeEngine::ShortLead(const DefenderModel& d, int s) {
    if (d.Holds(s, 1, d.seat))
        return PlayCardByCode(d.table.list[s][1].card, d.seat);
    if (!d.Holds(s, 2, d.seat) && d.m[s] < 3)
        return PlayLowest(d.seat, s, d.table);
    return false;
}

bool BridgeEngine::DeclarersSuitLead(const DefenderModel& d, int s) {
    if (d.Holds(s, 1, d.seat))
        return PlayCardByCode(d.table.list[s][1].card, d.seat);
    for (int t = 1; t <= 4; ++t)
        if (t != s && !d.Holds(t, 1, d.seat) && !d.Holds(t, 2, d.seat) && d.m[t] < 3 &&
            PlayLowest(d.seat, t, d.table))
            return true;
    return false;
}

int BridgeEngine::LongestSuit(const DefenderModel& d) const {
    for (int t = 1; t <= 4; ++t) {
        bool longest = true;
        for (int u = 1; u <= 4; ++u)
            if (d.m[u] > d.m[t])
                longest = false;
        if (longest)
            return t;
    }
    return 1;
}

bool BridgeEngine::PositionLead(const DefenderModel& d, int s) const {
    const bool d1 = d.Holds(s, 1, d.dummy), d2 = d.Holds(s, 2, d.dummy), d3 = d.Holds(s, 3, d.dummy);
    if (!d.dummyNext)
        return d.d[s] < 2 || (!d2 && !d3);
    return (d1 && d.n[s] - d.d[s] > 3) || (d2 && (d.n[s] - d.d[s] > 5 || !d1));
}

bool BridgeEngine::DefenderLead(const DefenderModel& d, bool noTrumpRules) {
    const int seat = d.seat;
    const RemainingCardTable& t = d.table;
    // The suit bids of one seat, in auction order.
    auto eachSuitBid = [&](int who, auto&& rule) {
        for (int i = 0; i < m_bidCount; ++i) {
            const int e = m_bidHistory[i];
            if (e / 1000 == who && e % 1000 != 0 && e % 100 != 0 && e % 10 >= 1 && e % 10 <= 4 && rule(e % 10))
                return true;
        }
        return false;
    };
    auto shortLead = [&](int s) { return ShortLead(d, s); };
    if (noTrumpRules) {
        const int last = m_strain == 5 ? 4 : 5;
        if (DefeatTest(d, last))
            for (int s = 1; s <= last; ++s)
                if (d.Top[s] > 0 && PlayHighest(seat, s, t))
                    return true;
        for (int s = 1; s <= 4; ++s)
            if (CashTest(d, s) && PlayHighest(seat, s, t))
                return true;
        if (eachSuitBid(d.partner, shortLead))
            return true;
        if (m_tricksPlayed == 0) {
            if (eachSuitBid(d.dummy, shortLead))
                return true;
            if (eachSuitBid(d.declarer, [&](int s) { return DeclarersSuitLead(d, s); }))
                return true;
            for (int s = 1; s <= 4; ++s)
                if (d.m[s] >= 5) {
                    if (d.Holds(s, 1, seat) && d.Holds(s, 2, seat)) {
                        if (PlayCardByCode(t.list[s][1].card, seat))
                            return true;
                    } else if (PlayLowest(seat, s, t)) {
                        return true;
                    }
                }
            if (PlayLowest(seat, LongestSuit(d), t))
                return true;
        } else {
            for (int s = 1; s <= 4; ++s)
                if (PositionLead(d, s) && PlayLowest(seat, s, t))
                    return true;
            for (int s = 1; s <= 4; ++s)
                if (d.m[s] > d.h[s] / 2 && d.m[s] > d.d[s] && PlayLowest(seat, s, t))
                    return true;
            if (PlayLowest(seat, LongestSuit(d), t))
                return true;
        }
        return PlayFirstCard(seat);
    }

    if (m_tricksPlayed == 0) {
        for (int s = 1; s <= 4; ++s) {
            const bool single = d.m[s] == 1 && d.n[s] > 2 && !d.Holds(s, 2, seat);
            const bool doubleton = d.m[s] == 2 && d.n[s] > 6 && !d.Holds(s, 2, seat) && !d.Holds(s, 3, seat);
            if (d.m[5] > 0 && (single || doubleton)) {
                if (d.Holds(s, 1, seat)) {
                    if (PlayCardByCode(t.list[s][1].card, seat))
                        return true;
                } else if (PlayLowest(seat, s, t)) {
                    return true;
                }
            }
        }
        if (eachSuitBid(d.partner, shortLead) || eachSuitBid(d.dummy, shortLead) ||
            eachSuitBid(d.declarer, [&](int s) { return DeclarersSuitLead(d, s); }))
            return true;
    }
    if (DefeatTest(d, 5))
        for (int s = 1; s <= 5; ++s)
            if (d.Top[s] > 0 && (d.d[s] > 0 || d.d[5] == 0) && PlayHighest(seat, s, t))
                return true;
    for (int s = 1; s <= 4; ++s)
        if (CashTest(d, s) && PlayHighest(seat, s, t))
            return true;
    if (m_tricksPlayed > 0) {
        for (int s = 1; s <= 4; ++s)
            if (d.Holds(s, 1, seat) && (d.Holds(s, 2, seat) || d.n[s] < 9) && PlayCardByCode(t.list[s][1].card, seat))
                return true;
        if (eachSuitBid(d.partner, [&](int s) {
                return !d.Holds(s, 1, d.dummy) && !d.Holds(s, 3, d.dummy) && ShortLead(d, s);
            }))
            return true;
        for (int s = 1; s <= 4; ++s)
            if (PositionLead(d, s) && PlayLowest(seat, s, t))
                return true;
    }
    return PlayFirstCard(seat);
}

bool BridgeEngine::NoTrumpSecondRules(const DefenderModel& d, int L) {
    // Only after a lead from the dummy; a lead from the declarer's hand is followed low.
    if (d.dummyNext)
        return false;
    const RemainingCardTable& t = d.table;
    const int led = m_trickCard1;
    int A1 = 0, A2 = 0;
    for (int pos = 1; pos <= 13; ++pos) {
        const auto& e = t.list[L][pos];
        if (e.card != 0 && (e.seat == d.partner || e.seat == d.declarer)) {
            if (!A1)
                A1 = e.card;
            else if (!A2) {
                A2 = e.card;
                break;
            }
        }
    }
    return PlayLowestAbove(d.seat, L, Max(led, A1), t) || PlayLowestAbove(d.seat, L, Max(led, A2), t);
}

bool BridgeEngine::NoTrumpThirdRules(const DefenderModel& d, int L) {
    const RemainingCardTable& t = d.table;
    const int seat = d.seat;
    const int led = m_trickCard1, c2 = m_trickCard2;
    const bool c2L = c2 / 100 == L;
    auto hidden = [&](int x) {
        int n = 0;
        for (int pos = 1; pos <= 13; ++pos) {
            const auto& e = t.list[L][pos];
            if (e.card != 0 && (e.seat == d.partner || e.seat == d.declarer) && e.card > x)
                ++n;
        }
        return n;
    };
    const int H1 = t.Nth(L, seat, 1), H2 = t.Nth(L, seat, 2);
    if (!d.dummyNext) { // c2 is the dummy's
        if (c2L && c2 > led) {
            if (H2 > c2 && hidden(H2) == hidden(H1)) {
                if (PlayCardByCode(H2, seat))
                    return true;
            } else if (H1 > c2 && PlayCardByCode(H1, seat)) {
                return true;
            }
        }
        return hidden(H1) < hidden(led) && PlayCardByCode(H1, seat);
    }
    const int D1 = t.Nth(L, d.dummy, 1), D2 = t.Nth(L, d.dummy, 2), D3 = t.Nth(L, d.dummy, 3);
    if (c2L && c2 > led) {
        if (PlayLowestAbove(seat, L, Max(c2, D1), t))
            return true;
        if (D2 > 0 && PlayLowestAbove(seat, L, Max(c2, D2), t))
            return true;
        if (D3 > 0 && PlayLowestAbove(seat, L, Max(c2, D3), t))
            return true;
    }
    if (D1 > led && PlayLowestAbove(seat, L, D1, t))
        return true;
    if (D2 > led && PlayLowestAbove(seat, L, D2, t))
        return true;
    return D3 > led && PlayLowestAbove(seat, L, D3, t);
}

bool BridgeEngine::DefenderNoTrumpFollow(const DefenderModel& d) {
    const int seat = d.seat;
    const RemainingCardTable& t = d.table;
    const int led = m_trickCard1, c2 = m_trickCard2, c3 = m_trickCard3;
    const int L = led / 100;
    if (L < 1 || L > 5)
        return false;
    if (d.m[L] == 0) {
        DiscardFromWeakestSuit(seat);
        return true;
    }
    if (c2 == 0) {
        if (NoTrumpSecondRules(d, L))
            return true;
    } else if (c3 == 0) {
        if (NoTrumpThirdRules(d, L))
            return true;
    } else {
        const bool c2L = c2 / 100 == L, c3L = c3 / 100 == L;
        if (c2L && c2 > led && (!c3L || c3 < c2))
            return PlayLowest(seat, L, t);
        if (PlayLowestAbove(seat, L, c3L ? Max(led, c3) : led, t))
            return true;
    }
    return PlayLowest(seat, L, t);
}

bool BridgeEngine::DefenderSuitFollow(const DefenderModel& d) {
    const int seat = d.seat;
    const RemainingCardTable& t = d.table;
    const int led = m_trickCard1, c2 = m_trickCard2, c3 = m_trickCard3;
    const int L = led / 100;
    if (L < 1 || L > 5)
        return false;
    auto isTrump = [](int c) { return c > 500; };
    auto discard = [&]() {
        DiscardFromWeakestSuit(seat);
        return true;
    };
    const int dummyTopTrump = t.Nth(5, d.dummy, 1);
    const bool c2L = c2 / 100 == L;
    if (c2 == 0) { // second hand
        if (d.m[L] == 0) {
            if (d.m[5] == 0)
                return discard();
            if (!d.dummyNext) {
                if (PlayLowest(seat, 5, t))
                    return true;
            } else if (d.d[L] > 0) {
                if (PlayLowest(seat, 5, t))
                    return true;
            } else if (PlayLowestAbove(seat, 5, dummyTopTrump, t) || PlayLowest(seat, 5, t)) {
                return true;
            }
            return discard();
        }
        if (NoTrumpSecondRules(d, L))
            return true;
        return PlayLowest(seat, L, t);
    }
    if (c3 == 0) { // third hand
        if (d.m[L] == 0) {
            if (d.m[5] == 0)
                return discard();
            int A1 = 0;
            for (int pos = 1; pos <= 13 && !A1; ++pos)
                if (t.list[L][pos].card != 0 && (t.list[L][pos].seat == d.partner || t.list[L][pos].seat == d.declarer))
                    A1 = t.list[L][pos].card;
            if (!d.dummyNext) {
                if (A1 > led && PlayLowestAbove(seat, 5, c2, t))
                    return true;
            } else {
                const int D1 = t.Nth(L, d.dummy, 1);
                if (D1 > 0 && ((c2L && c2 > led) || D1 > led || isTrump(c2)) && PlayLowestAbove(seat, 5, c2, t))
                    return true;
                if (D1 == 0) {
                    if (PlayLowestAbove(seat, 5, Max(c2, dummyTopTrump), t))
                        return true;
                    if ((isTrump(c2) || (c2L && c2 > led)) && PlayLowestAbove(seat, 5, c2, t))
                        return true;
                }
            }
            return discard();
        }
        if ((L == 5 || !isTrump(c2)) && NoTrumpThirdRules(d, L))
            return true;
        return PlayLowest(seat, L, t);
    }
    // fourth hand
    const bool c3L = c3 / 100 == L;
    if (d.m[L] == 0) {
        if (d.m[5] == 0)
            return discard();
        const bool partnerLoses = (!c2L && !isTrump(c2)) || (isTrump(c2) && isTrump(c3) && c3 > c2) ||
                                  (c2L && (c2 < led || (c3L && c3 > c2) || isTrump(c3)));
        if (partnerLoses && PlayLowestAbove(seat, 5, isTrump(c3) ? c3 : 0, t))
            return true;
        return discard();
    }
    if (L == 5 && (c2 < led || c2 < c3) && PlayLowestAbove(seat, L, Max(led, c3), t))
        return true;
    if (L != 5 && !isTrump(c2) && !isTrump(c3) && ((c2L && c2 < led) || (c3L && (!c2L || c2 < c3))) &&
        PlayLowestAbove(seat, L, c3L ? Max(led, c3) : led, t))
        return true;
    return PlayLowest(seat, L, t);
}
