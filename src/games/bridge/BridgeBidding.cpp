// The computer's calls: one evaluation of the hand, then the first fitting rule of the opening,
// response or later-call list. MakeBid turns an insufficient bid or a disallowed Double into a Pass,
// and several rules rely on that.
#include <optional>

#include "games/bridge/BridgeEngine.h"

using bridge::Partner;

namespace {
using Opt = std::optional<BridgeCall>;
constexpr BridgeCall kPass{};
constexpr BridgeCall kDouble{0, 0, 1};
constexpr BridgeCall Bid(int code) { return BridgeCall{code / 10, code % 10, 0}; }
constexpr BridgeCall Bid(int level, int strain) { return BridgeCall{level, strain, 0}; }
bool IsCall(int entry, int seat) { return entry > seat * 1000 && entry < (seat + 1) * 1000; }

struct Ctx {
    const BridgeHandEval& e;
    int top;
    bool undoubled;
    Opt DoubleIfUndoubled() const { return undoubled ? Opt(kDouble) : std::nullopt; }
    int L(int s) const { return e.len[s]; }
    bool LongestOrEqual(int x) const {
        for (int s = 1; s <= 4; ++s)
            if (e.len[s] > e.len[x])
                return false;
        return true;
    }
};

// Template W(n) over the suits in mask (bit s), in the order clubs .. spades.
struct WOptions {
    bool strictSpades = false;
    bool oneClubList = false;   // the list for the partner's one club
    int partnerSuit = 0;        // no double of the partner's own one-level bid
    bool clubsAtTwo = false;    // the notrump overcall's clubs alone test at level 2
};

Opt TemplateW(const Ctx& c, int n, unsigned mask, const WOptions& o) {
    const int LC = c.L(1), LD = c.L(2), LH = c.L(3), LS = c.L(4);
    const int limit = n == 1 ? 0 : n == 2 ? 25 : 35;
    for (int x = 1; x <= 4; ++x) {
        if (!(mask & (1u << x)))
            continue;
        bool alone = false, tied = false;
        switch (x) {
        case 1:
            alone = LC > LD && LC > LH && LC > LS;
            tied = c.LongestOrEqual(1) && (LC == LD || LC == LH || LC == LS);
            break;
        case 2:
            alone = LD > LH && LD > LS && LD >= LC;
            tied = c.LongestOrEqual(2) && (LD == LH || LD == LS);
            break;
        case 3:
            alone = LH > LD && LH > LS && LH >= LC;
            tied = c.LongestOrEqual(3) && (LH == LD || LH == LS);
            break;
        default:
            alone = LS > LD && LS > LH && (o.strictSpades ? LS > LC : LS >= LC);
            tied = c.LongestOrEqual(4) && (LS == LD || LS == LH);
            break;
        }
        for (int pass = 0; pass < 2; ++pass) {
            const bool isTied = pass == 1;
            if (!(isTied ? tied : alone))
                continue;
            if (x == 1 && o.clubsAtTwo && !isTied) {
                if (c.top < 21)
                    return Bid(21);
                if (c.top == 21)
                    if (auto d = c.DoubleIfUndoubled())
                        return d;
                if (c.top >= 22 && c.top <= 24)
                    return Bid(25);
                continue;
            }
            const int nx = n * 10 + x;
            const int lim = n == 1 ? 20 + x : limit;
            if (c.top < nx)
                return Bid(nx);
            if (c.top == nx && !(x == 1 && o.oneClubList))
                if (auto d = c.DoubleIfUndoubled())
                    return d;
            const bool clubsFromOne = x == 1 && o.oneClubList;
            if ((c.top > nx || (clubsFromOne && c.top == nx)) && c.top < lim) {
                if (x == 4 && n > 1)
                    continue;
                if (x == 4 && isTied && !(c.e.hcp >= 13 || LS >= 5))
                    continue;
                if (isTied && !(clubsFromOne && c.top == 11)) {
                    for (int y = x + 1; y <= 4; ++y) {
                        if (c.L(y) != c.L(x))
                            continue;
                        const int ny = n * 10 + y;
                        if (c.top == ny && !(n == 1 && y == o.partnerSuit))
                            if (auto d = c.DoubleIfUndoubled())
                                return d;
                        if (c.top < ny)
                            return Bid(ny);
                    }
                }
                return n == 1 ? Bid(20 + x) : n == 2 ? Bid(25) : Bid(35);
            }
        }
    }
    return std::nullopt;
}

Opt TemplateNT(const Ctx& c) {
    if (c.top < 15)
        return Bid(15);
    if (c.top == 15)
        return kDouble;
    if (c.top <= 24)
        return Bid(25);
    if (c.top == 25)
        return c.DoubleIfUndoubled();
    if (c.top <= 34)
        return Bid(35);
    return std::nullopt;
}

Opt TemplateT2(const Ctx& c) {
    for (int x = 1; x <= 4; ++x) {
        if (!c.LongestOrEqual(x))
            continue;
        if (c.top >= 20 + x) {
            if (c.top < 25)
                return Bid(25);
            if (c.top == 25) {
                if (auto d = c.DoubleIfUndoubled())
                    return d;
                continue;
            }
            if (c.top <= 35)
                return Bid(35);
            continue;
        }
        if (c.top > 10 + x) {
            for (int y = x + 1; y <= 4; ++y)
                if (c.L(y) == c.L(x) && c.top <= 10 + y)
                    return Bid(20 + y);
            return Bid(25);
        }
        return Bid(20 + x);
    }
    return std::nullopt;
}

BridgeCall TemplateS1(const Ctx& c) { return c.top >= 45 ? kDouble : Bid(45); }
BridgeCall TemplateS2(const Ctx& c) {
    if (c.top <= 11)
        return Bid(25);
    if (c.top <= 25)
        return Bid(35);
    if (c.top <= 44)
        return Bid(45);
    return kDouble;
}

// 3X, double 3X, 4X, double 4X: the raise of a weak responder with support.
Opt RaiseThreeFour(const Ctx& c, int x) {
    if (c.top < 30 + x)
        return Bid(30 + x);
    if (c.top == 30 + x)
        return kDouble;
    if (c.top < 40 + x)
        return Bid(40 + x);
    if (c.top == 40 + x)
        return kDouble;
    return std::nullopt;
}

// Game with support: minors 3NT with four cards, five of the minor with five; majors four.
Opt SupportGame(const Ctx& c, int x) {
    if (x <= 2) {
        if (c.L(x) == 4) {
            if (c.top < 35)
                return Bid(35);
            if (c.top == 35)
                return kDouble;
            return std::nullopt;
        }
        if (c.top < 50 + x)
            return Bid(50 + x);
        return std::nullopt;
    }
    if (c.top < 40 + x)
        return Bid(40 + x);
    if (c.top == 40 + x)
        return kDouble;
    return std::nullopt;
}

unsigned AllSuits() { return 0x1e; }
unsigned AllBut(int x) { return AllSuits() & ~(1u << x); }
} // namespace

BridgeHandEval BridgeEngine::EvaluateBiddingHand(int seat) const {
    BridgeHandEval e;
    if (seat < 1 || seat > 4)
        return e;
    for (int slot = (seat - 1) * 13 + 1; slot <= seat * 13; ++slot) {
        const int c = m_hand[slot];
        const int s = c / 100, r = c % 100;
        if (s < 1 || s > 4)
            continue;
        ++e.len[s];
        if (r >= 11 && r <= 14) {
            e.hcp += r - 10;
            e.pts[s] += r - 10;
        }
        if (r == 14)
            ++e.aces;
    }
    return e;
}

int BridgeEngine::AuctionTop() const {
    int top = 0;
    for (int i = 0; i < m_bidCount; ++i)
        top = Max(top, m_bidHistory[i] % 100);
    return top;
}

int BridgeEngine::BiddingStage(int seat) const {
    int own = 0, partner = 0;
    for (int i = 0; i < m_bidCount; ++i) {
        own += IsCall(m_bidHistory[i], seat);
        partner += IsCall(m_bidHistory[i], Partner(seat));
    }
    if (own == 0 && partner == 0 && m_bidCount < 4)
        return 1;
    if (own == 0 && partner == 1 && m_bidCount <= 6)
        return 2;
    return 3;
}

void BridgeEngine::ComputerBid(int seat) {
    if (seat < 1 || seat > 4)
        return;
    bool heart9 = false;
    const BridgeCall c = ChooseBid(seat, &heart9);
    MakeBid(c.level, c.strain, c.call, seat);
    if (heart9)
        m_handModel[seat].heartLength = 9;
}

BridgeCall BridgeEngine::ChooseBid(int seat, bool* heart9) const {
    if (heart9)
        *heart9 = false;
    if (seat < 1 || seat > 4)
        return kPass;
    const BridgeHandEval e = EvaluateBiddingHand(seat);
    switch (BiddingStage(seat)) {
    case 1: return ChooseOpeningCall(seat, e, heart9);
    case 2: return ChooseResponse(seat, e);
    default: return ChooseLaterCall(seat, e);
    }
}

BridgeCall BridgeEngine::ChooseOpeningCall(int /*seat*/, const BridgeHandEval& e, bool* heart9) const {
    const Ctx c{e, AuctionTop(), m_doubled == 0 && m_redoubled == 0};
    const int T = c.top, H = e.hcp;
    const int LC = e.len[1], LD = e.len[2], LH = e.len[3], LS = e.len[4];
    const int PC = e.pts[1], PD = e.pts[2], PH = e.pts[3], PS = e.pts[4];

    // 1. Long suits. Kind 3: the three-level columns; 4: four; 5: five.
    for (int x = 1; x <= 4; ++x) {
        const int L = e.len[x], P = e.pts[x];
        int kinds[2] = {0, 0};
        if (L == 6 && P >= 3 && H >= 6 && H <= 14)
            kinds[0] = 3;
        if (L >= 7 && L <= 8 && (x == 1 ? H <= 14 : x == 2 ? (H >= 6 && H <= 16) : (H >= 6 && H <= 14)))
            kinds[1] = 3;
        if (x <= 2 && L >= 9 && L <= 10)
            kinds[1] = 4;
        if (x <= 2 && L >= 11)
            kinds[1] = 5;
        if (x >= 3 && L >= 9)
            kinds[1] = 4;
        for (int kind : kinds) {
            if (kind == 3) {
                if (T < 30 + x)
                    return Bid(30 + x);
                if (T == 30 + x && c.undoubled)
                    return kDouble;
                if (T > 30 + x && T < 40 + x)
                    return Bid(40 + x);
            } else if (kind == 4) {
                if (T < 40 + x)
                    return Bid(40 + x);
                if (T == 40 + x && c.undoubled) {
                    if (x == 3 && heart9)
                        *heart9 = true;
                    return kDouble;
                }
            } else if (kind == 5) {
                if (T < 50 + x)
                    return Bid(50 + x);
                if (T == 50 + x && c.undoubled)
                    return kDouble;
            }
        }
    }

    // 2.
    if (H == 11) {
        if (T < 11)
            return Bid(11);
        if (T == 11 && c.undoubled)
            return kDouble;
    }

    // 3. By the longest suit.
    if (H >= 12 && H <= 14) {
        const bool dYields = (LD == LH && PH - PD >= 4) || (LD == LS && PS - PD >= 4);
        const bool strong = H >= 13;
        struct Row {
            bool test;
            int x;
            char special;
        };
        const Row rows[] = {
            {LC > LD && LC > LH && LC > LS, 1, 'a'},
            {LD > LH && LD > LS && LD >= LC, 2, 'b'},
            {c.LongestOrEqual(2) && !dYields, 2, 'c'},
            {LH > LD && LH > LS && LH >= LC, 3, 'd'},
            {c.LongestOrEqual(3) && !(LS == LH && PS - PH >= 4 && !(LD == LH && PH - PD >= 4)), 3, 'e'},
            {LS > LD && LS > LH && LS >= LC, 4, 'f'},
            {c.LongestOrEqual(4) && ((LS == LD && PS - PD >= 4) || (LS == LH && PS - PH >= 4)), 4, 'g'},
        };
        for (const Row& r : rows) {
            if (!r.test)
                continue;
            const int x = r.x;
            if (T < 10 + x)
                return Bid(10 + x);
            if (T == 10 + x) {
                if (c.undoubled)
                    return kDouble;
                continue;
            }
            if (T < 20 + x && (strong || e.len[x] >= 5)) {
                if (r.special == 'c') {
                    if (T == 13 && LD == LH) {
                        if (c.undoubled)
                            return kDouble;
                        continue;
                    }
                    if (T == 13 && LD == LS)
                        return Bid(14);
                    if (T == 14 && LD == LS) {
                        if (c.undoubled)
                            return kDouble;
                        continue;
                    }
                } else if (r.special == 'e' && T == 14 && LH == LS) {
                    if (c.undoubled)
                        return kDouble;
                    continue;
                }
                return Bid(20 + x);
            }
        }
    }

    // 4.
    if (H >= 15 && H <= 16) {
        if (T < 15)
            return Bid(15);
        if (T == 15)
            return kDouble;
        if (T <= 24)
            return Bid(25);
        if (T == 25)
            return kDouble;
        if (T <= 34)
            return Bid(35);
    }

    // 5.
    if (H >= 17 && H <= 19) {
        int four = 0, threes = 0;
        for (int s = 1; s <= 4; ++s) {
            if (e.len[s] == 4)
                four = s;
            if (e.len[s] == 3)
                ++threes;
        }
        if (H == 19 && four && threes == 3 && e.pts[four] < 4) {
            if (T < 25)
                return Bid(25);
            if (T == 25)
                return kDouble;
            if (T <= 34)
                return Bid(35);
            return kDouble;
        }
        for (int x = 1; x <= 4; ++x) {
            if (!c.LongestOrEqual(x))
                continue;
            if (T < 20 + x) {
                if (T > 10 + x) {
                    if (H <= 18) {
                        if (T < 15)
                            return Bid(15);
                        if (T == 15)
                            return kDouble;
                        if (T >= 21)
                            return Bid(25);
                    } else {
                        return Bid(25);
                    }
                } else {
                    return Bid(20 + x);
                }
            } else if (T == 20 + x) {
                if (c.undoubled)
                    return kDouble;
            } else if (T < 30 + x) {
                return T >= 25 ? Bid(30 + x) : Bid(25);
            } else if (T <= 34) {
                return Bid(35);
            }
        }
    }

    // 6. to 9.
    if (H >= 20 && H <= 24) {
        if (T < 25)
            return Bid(25);
        if (T == 25)
            return kDouble;
        if (T <= 34)
            return Bid(35);
        return kDouble;
    }
    if (H >= 25 && H <= 32)
        return T < 35 ? Bid(35) : kDouble;
    if (H >= 33 && H <= 34)
        return T < 65 ? Bid(65) : kDouble;
    if (H >= 35) {
        if (T < 75)
            return Bid(75);
        if (T == 75)
            return kDouble;
    }
    (void)LC;
    (void)PC;
    return kPass;
}

BridgeCall BridgeEngine::ChooseResponse(int seat, const BridgeHandEval& e) const {
    const Ctx c{e, AuctionTop(), m_doubled == 0 && m_redoubled == 0};
    const int T = c.top, H = e.hcp;
    const HandModel& pm = m_handModel[Partner(seat)];

    // 1. Weak jumps.
    if (H <= 10 && T < 15) {
        for (int x = 1; x <= 4; ++x) {
            const int L = e.len[x];
            if ((L == 6 && H >= 4) || L == 7)
                return Bid(30 + x);
            if (x <= 2) {
                if (L == 8 || L == 9)
                    return Bid(40 + x);
                if (L >= 10)
                    return Bid(50 + x);
            } else if (L >= 8) {
                return Bid(40 + x);
            }
        }
    }

    // 2. By the partner's opening.
    const int pe = pm.expectedPoints;
    auto partnerSuit = [&pm](int length) {
        for (int s = 1; s <= 4; ++s)
            if (pm.Length(s) == length)
                return s;
        return 0;
    };
    Opt r;
    switch (pe) {
    case 8: {
        const int x = partnerSuit(6);
        if (!x)
            break;
        if (H >= 13 && H <= 14) {
            if (e.len[x] >= 2 && T >= 31 + x && T <= 39 + x)
                r = Bid(40 + x);
        } else if (H >= 15 && H <= 18) {
            const int game = x <= 2 ? 50 + x : 40 + x;
            if (T < game)
                r = Bid(game);
        } else if (H >= 19) {
            if (T < 60 + x)
                r = Bid(60 + x);
        }
        break;
    }
    case 12: {
        WOptions o;
        o.strictSpades = true;
        o.oneClubList = true;
        if (H >= 8 && H <= 10)
            r = TemplateW(c, 1, AllSuits(), o);
        else if (H >= 11 && H <= 12)
            r = TemplateNT(c);
        else if (H >= 13 && H <= 18)
            r = TemplateT2(c);
        else if (H >= 19)
            r = TemplateS2(c);
        break;
    }
    case 13: {
        const int x = partnerSuit(4);
        if (x && e.len[x] >= 4) {
            if (H >= 6 && H <= 10)
                r = RaiseThreeFour(c, x);
            else if (H >= 11 && H <= 18)
                r = SupportGame(c, x);
            else if (H >= 19 && T < 45)
                r = Bid(45);
            return r.value_or(kPass);
        }
        WOptions o;
        o.partnerSuit = x;
        const int wLow = x == 1 ? 6 : 7;
        if (H >= wLow && H <= 9)
            r = TemplateW(c, 1, x ? AllBut(x) : AllSuits(), o);
        else if (H >= 10 && H <= 12)
            r = TemplateNT(c);
        else if (H >= 13 && H <= 17)
            r = TemplateT2(c);
        else if (H >= 18)
            r = x >= 3 ? TemplateS2(c) : TemplateS1(c);
        break;
    }
    case 16: {
        WOptions o;
        o.strictSpades = true;
        if (H >= 6 && H <= 9)
            r = TemplateW(c, 2, AllSuits(), o);
        else if (H >= 10 && H <= 15)
            r = TemplateW(c, 3, AllSuits(), o);
        else if (H >= 16)
            r = TemplateS1(c);
        break;
    }
    case 17: {
        WOptions o;
        o.strictSpades = true;
        o.clubsAtTwo = true;
        if (H >= 7 && H <= 15)
            r = TemplateW(c, 3, AllSuits(), o);
        if (!r && H >= 15)
            r = TemplateS1(c);
        break;
    }
    case 18: {
        const int x = partnerSuit(4);
        if (x && e.len[x] >= 4) {
            if (H >= 4 && H <= 6)
                r = RaiseThreeFour(c, x);
            else if (H >= 7 && H <= 12)
                r = SupportGame(c, x);
            else if (H >= 13)
                r = TemplateS1(c);
            break;
        }
        if (H >= 5 && H <= 7) {
            if (T < 25)
                r = Bid(25);
            else if (T == 25)
                r = kDouble;
        } else if (H >= 8 && H <= 12) {
            r = TemplateW(c, 3, x ? AllBut(x) : AllSuits(), WOptions{});
        } else if (H >= 13) {
            r = TemplateS1(c);
        }
        break;
    }
    case 20:
        if (H >= 5 && H <= 10)
            r = TemplateW(c, 3, AllSuits(), WOptions{});
        else if (H >= 11)
            r = TemplateS1(c);
        break;
    case 25:
        if (H >= 5)
            r = TemplateS1(c);
        break;
    case 32:
        if (H >= 3 && T < 75)
            r = Bid(75);
        break;
    default: break;
    }
    return r.value_or(kPass);
}

BridgeCall BridgeEngine::ChooseLaterCall(int seat, const BridgeHandEval& e) const {
    const Ctx c{e, AuctionTop(), m_doubled == 0 && m_redoubled == 0};
    const int T = c.top, H = e.hcp;
    const int partner = Partner(seat);
    const HandModel& pm = m_handModel[partner];
    const HandModel& me = m_handModel[seat];

    int lastSeat = 0;
    for (int i = m_bidCount - 1; i >= 0 && !lastSeat; --i)
        if (m_bidHistory[i] % 100 != 0)
            lastSeat = m_bidHistory[i] / 1000;
    const bool ours = !(lastSeat != 0 && !bridge::SameSide(lastSeat, seat));
    const int S = H + pm.expectedPoints;
    int F = 0, Y = 0, Z = 0;
    for (int s = 1; s <= 4; ++s) {
        if (e.len[s] + pm.Length(s) >= 8)
            F = s;
        if (me.Length(s) > 0 && e.len[s] > me.Length(s))
            Y = s;
        if (e.len[s] >= 4 && me.Length(s) == 0)
            Z = s;
    }
    const int lvl = T / 10, st = T % 10;
    int A = 0;
    if (pm.aceAnswer == 1)
        A = e.aces == 0 ? 1 : 4;
    else if (pm.aceAnswer == 2)
        A = e.aces + 2;
    else if (pm.aceAnswer == 3)
        A = e.aces <= 1 ? e.aces + 3 : e.aces;

    // 1. to 3.
    if (pm.signedOff && ours)
        return kPass;
    if (pm.askedForAces && !ours && c.undoubled)
        return kDouble;
    if (pm.askedForAces) {
        const int strain = (e.aces == 0 || e.aces == 3) ? 1 : e.aces == 2 ? 3 : 2;
        // Past seven there is no answer to bid: a Double where it stands, else a Pass.
        if (lvl + 1 > 7)
            return kDouble;
        return Bid(lvl + 1, strain);
    }
    // 4.
    if (pm.aceAnswer > 0) {
        if (!ours && c.undoubled)
            return kDouble;
        if (S < 32 && F == 0 && A < 4 && c.undoubled)
            return kDouble;
        if (!(S >= 36 && A >= 4))
            return F == 0 ? Bid(65) : Bid(6, F);
        return F > 0 ? Bid(7, F) : Bid(75);
    }
    // 5.
    const int prev = m_bidCount - 4;
    if (prev >= 0 && m_bidHistory[prev] % 1000 == 11) {
        const int LD = e.len[2], LH = e.len[3], LS = e.len[4];
        if (H == 11 && (LD >= 4 || LH >= 4 || LS >= 4)) {
            if (T < 12 && LD >= 4)
                return Bid(12);
            if (T == 12 && LD >= 4)
                return c.undoubled ? kDouble : kPass;
            if (T < 13 && LH >= 4)
                return Bid(13);
            if (T == 13 && LH >= 4)
                return c.undoubled ? kDouble : kPass;
            if (T < 14 && LS >= 4)
                return Bid(14);
            if (T == 14 && LS >= 4)
                return c.undoubled ? kDouble : kPass;
            return kPass;
        }
        if (H == 11) {
            if (T == 25)
                return c.undoubled ? kDouble : kPass;
            if (T < 25)
                return Bid(25);
            return kPass;
        }
        if (H >= 12) {
            if (T < 21)
                return Bid(21);
            if (T == 21 && c.undoubled)
                return kDouble;
            if (T < 31)
                return Bid(31);
            if (T == 31 && c.undoubled)
                return kDouble;
        }
    }
    // 6. and 7.
    if (S < 22)
        return kPass;
    const bool lowBlock = S <= 24 || (S == 25 && F == 0);
    // One suit rule set: bid at lvl <= b1 above st, double at lvl <= bd when equal (bd 0: none),
    // one level higher at lvl <= b2 below st (notAbove: also when equal).
    auto suitRules = [&](int v, int b1, int bd, int b2, bool notAbove) -> Opt {
        if (v == 0)
            return std::nullopt;
        if (v > st && lvl <= b1)
            return Bid(lvl, v);
        if (bd > 0 && v == st && lvl <= bd && c.undoubled)
            return kDouble;
        if ((notAbove ? v <= st : v < st) && lvl <= b2)
            return Bid(lvl + 1, v);
        return std::nullopt;
    };
    if (!ours) {
        if (lowBlock) { // block J
            if (F == 0) {
                if (auto r = suitRules(Y, 3, 2, 2, false))
                    return *r;
                if (auto r = suitRules(Z, 3, 2, 2, false))
                    return *r;
            }
            if (F > 0 && (lvl < 3 || F > st))
                return Bid(3, F);
            return kPass;
        }
        // block K
        if (F == 0) {
            if (auto r = suitRules(Y, 3, 3, 2, false))
                return *r;
            if (auto r = suitRules(Z, 3, 2, 2, false))
                return *r;
        }
        if ((F == 3 || F == 4) && T < 40 + F)
            return Bid(4, F);
        if (T >= 35)
            return c.undoubled ? kDouble : kPass;
        return Bid(35);
    }
    if (F == 0) { // blocks L and M share their suit rules
        if (auto r = suitRules(Y, 3, 0, 2, true))
            return *r;
        if (auto r = suitRules(Z, 3, 0, 2, true))
            return *r;
    }
    if (lowBlock) { // block L
        if (F > 0)
            return (lvl < 3 || F > st) ? Bid(3, F) : kPass;
        return T >= 25 ? kPass : Bid(25);
    }
    // block M
    if ((F == 3 || F == 4) && T < 40 + F)
        return Bid(4, F);
    if (T >= 35)
        return kPass;
    return Bid(35);
}
