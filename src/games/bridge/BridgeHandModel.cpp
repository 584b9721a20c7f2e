// The hand model: what each seat's calls have shown, brought up to date after each of its calls.
#include "games/bridge/BridgeEngine.h"

using bridge::Partner;

namespace {
bool IsCallOtherThanPass(int entry, int seat) { return entry > seat * 1000 && entry < (seat + 1) * 1000; }
} // namespace

void BridgeEngine::InferHandFromBids(int seat) {
    if (seat < 1 || seat > 4 || m_bidCount < 1 || m_bidCount > kMaxCalls)
        return;
    const int last = m_bidHistory[m_bidCount - 1];
    if (last / 1000 != seat) {
        ReportFault("hand model asked for seat " + std::to_string(seat) + " after another seat's call");
        return;
    }
    const int B = last % 1000;
    int T = 0;
    for (int i = 0; i < m_bidCount - 1; ++i)
        T = Max(T, m_bidHistory[i] % 100);
    const int partner = Partner(seat);
    int ownCalls = 0, partnerCalls = 0;
    for (int i = 0; i < m_bidCount - 1; ++i) {
        if (IsCallOtherThanPass(m_bidHistory[i], seat))
            ++ownCalls;
        if (IsCallOtherThanPass(m_bidHistory[i], partner))
            ++partnerCalls;
    }
    HandModel& me = m_handModel[seat];
    HandModel& pm = m_handModel[partner];

    const bool isDouble = B == 100 || B == 200;
    auto plus = [&](int code) { return B == code || (isDouble && T == code); };
    auto pts = [&](int lo, int ex, int hi) {
        me.minPoints = lo;
        me.expectedPoints = ex;
        me.maxPoints = hi;
    };
    auto len = [&](int suit, int n) { me.Length(suit) = n; };

    // ---- the opening call
    if (ownCalls == 0 && partnerCalls == 0 && m_bidCount <= 4) {
        if (B == 0) {
            if (T < 12) {
                me.maxPoints = 10;
                return;
            }
            if (T < 22) {
                me.maxPoints = 11;
                return;
            }
            if (T < 35) {
                me.maxPoints = 14;
                return;
            }
        } else if (plus(11)) {
            pts(11, 12, 14);
            return;
        } else if (plus(12) || plus(13) || plus(14)) {
            pts(12, 13, 14);
            len(plus(12) ? 2 : plus(13) ? 3 : 4, 4);
            return;
        } else if (plus(15)) {
            T < 12 ? pts(15, 16, 16) : pts(15, 17, 18);
            return;
        }
        for (int s = 1; s <= 4; ++s)
            if (plus(20 + s)) {
                T < 10 + s ? pts(17, 18, 19) : pts(12, 13, 14);
                len(s, 4);
                return;
            }
        if (plus(25)) {
            T < 16 ? pts(19, 20, 24) : pts(15, 17, 24);
            return;
        }
        for (int s = 1; s <= 4; ++s)
            if (B == 30 + s) {
                pts(5, 8, 12);
                len(s, 6);
                return;
            }
        if (B == 35) {
            T < 26 ? pts(25, 25, 31) : pts(15, 17, 31);
            return;
        }
        if (B >= 41 && B <= 44)
            len(B % 10, 9);
        else if (B == 51 || B == 52)
            len(B % 10, 11);
        else if (B == 65) {
            pts(32, 32, 35);
            return;
        }
    } else if (ownCalls == 0 && partnerCalls == 1) {
        // ---- the first response
        if (T < 15) {
            for (int s = 1; s <= 4; ++s) {
                if (B == 30 + s && pm.Length(s) < 4) {
                    pts(3, 6, 9);
                    len(s, 6);
                    return;
                }
                if (B == 40 + s) {
                    len(s, 8);
                    return;
                }
                if (s <= 2 && B == 50 + s) {
                    len(s, 10);
                    return;
                }
            }
        }
        const int pe = pm.expectedPoints;
        int own = 0; // the partner's suit, recorded with length 4
        for (int s = 1; s <= 4 && !own; ++s)
            if (pm.Length(s) == 4)
                own = s;
        if (pe == 8) {
            bool hit = true;
            if (B == 0)
                me.maxPoints = 14;
            else if (B == 41 && T > 31)
                pts(13, 14, 14);
            else if (B == 42 && T > 32)
                pts(13, 14, 14);
            else if (B == 43)
                T > 33 ? pts(13, 14, 14) : pts(15, 16, 18);
            else if (B == 44)
                T > 34 ? pts(13, 14, 14) : pts(15, 16, 18);
            else if (B == 51 || B == 52)
                pts(15, 16, 18);
            else if (B >= 61 && B <= 64)
                pts(19, 19, 30);
            else
                hit = false;
            if (hit) {
                me.signedOff = 1;
                return;
            }
        } else if (pe == 12) {
            if (B == 0 && T < 41) {
                me.maxPoints = T < 16 ? 7 : T < 26 ? 11 : 13;
                me.signedOff = 1;
                return;
            }
            if (isDouble && T == 11) {
                pts(8, 9, 10);
                len(1, 4);
                return;
            }
            for (int s = 2; s <= 4; ++s)
                if (plus(10 + s)) {
                    pts(8, 9, 10);
                    len(s, 4);
                    return;
                }
            if (plus(15)) {
                pts(11, 12, 12);
                return;
            }
            for (int s = 1; s <= 4; ++s)
                if (plus(20 + s)) {
                    T < 10 + s ? pts(13, 14, 18) : pts(11, 12, 13);
                    len(s, 4);
                    return;
                }
            if (plus(25) && T < 26) {
                if (T < 12) {
                    pts(13, 14, 18);
                    me.askedForAces = 1;
                } else {
                    pts(11, 12, 19);
                }
                return;
            }
            if (plus(35)) {
                if (T < 26) {
                    pts(19, 19, 30);
                    me.askedForAces = 1;
                } else {
                    pts(11, 12, 19);
                }
                return;
            }
            if (plus(45)) {
                pts(19, 19, 30);
                me.askedForAces = 1;
                return;
            }
        } else if (pe == 13) {
            if (own && plus(30 + own)) {
                pts(7, 8, 9);
                len(own, 4);
                me.signedOff = 1;
                return;
            }
            const int game = own == 1 ? 51 : own == 2 ? 52 : own == 3 ? 43 : own == 4 ? 44 : 0;
            if (game && plus(game)) {
                pts(11, 12, 18);
                len(own, own <= 2 ? 5 : 4);
                me.signedOff = 1;
                return;
            }
            for (int s = 1; s <= 4; ++s)
                if (s != own && plus(10 + s)) {
                    pts(7, 8, 9);
                    len(s, 4);
                    return;
                }
            if (plus(15)) {
                pts(10, 11, 11);
                return;
            }
            for (int s = 1; s <= 4; ++s)
                if (s != own && plus(20 + s)) {
                    T > 10 + s ? pts(7, 8, 9) : pts(12, 13, 18);
                    len(s, 4);
                    return;
                }
            if (T > 14) {
                if (plus(25)) {
                    pts(10, 12, 18);
                    return;
                }
                if (plus(35)) {
                    pts(10, 12, 18);
                    me.signedOff = 1;
                    return;
                }
                if (plus(45)) {
                    pts(19, 19, 29);
                    me.askedForAces = 1;
                    return;
                }
            }
        } else if (pe == 16) {
            for (int s = 1; s <= 4; ++s)
                if (plus(20 + s)) {
                    pts(6, 7, 9);
                    len(s, 4);
                    return;
                }
            if (plus(25)) {
                pts(6, 7, 9);
                me.signedOff = 1;
                return;
            }
            for (int s = 1; s <= 4; ++s)
                if (plus(30 + s)) {
                    pts(10, 11, 15);
                    len(s, 4);
                    return;
                }
            if (plus(35)) {
                pts(10, 11, 15);
                me.signedOff = 1;
                return;
            }
        } else if (pe == 17) {
            for (int s = 1; s <= 4; ++s)
                if (plus(30 + s)) {
                    pts(7, 9, 15);
                    len(s, 4);
                    return;
                }
            if (plus(35)) {
                pts(7, 9, 15);
                me.signedOff = 1;
                return;
            }
            if (plus(45)) {
                pts(15, 15, 28);
                me.askedForAces = 1;
                return;
            }
        } else if (pe == 18) {
            if (own && plus(30 + own)) {
                pts(4, 5, 6);
                len(own, 4);
                me.signedOff = 1;
                return;
            }
            if (plus(35)) {
                pts(7, 9, 12);
                if (own == 1 || own == 2)
                    len(own, 4);
                me.signedOff = 1;
                return;
            }
            if ((own == 1 && plus(51)) || (own == 2 && plus(52))) {
                pts(7, 9, 12);
                len(own, 5);
                me.signedOff = 1;
                return;
            }
            if ((own == 3 && plus(43)) || (own == 4 && plus(44))) {
                pts(7, 9, 12);
                len(own, 4);
                me.signedOff = 1;
                return;
            }
            if (plus(45)) {
                pts(15, 15, 28);
                me.askedForAces = 1;
                return;
            }
            if (plus(25)) {
                pts(5, 6, 7);
                me.signedOff = 1;
                return;
            }
            for (int s = 1; s <= 4; ++s)
                if (s != own && s > own && plus(20 + s)) {
                    pts(8, 9, 12);
                    len(s, 4);
                    return;
                }
            for (int s = 1; s <= 4; ++s)
                if (s != own && plus(30 + s)) {
                    pts(8, 9, 12);
                    len(s, 4);
                    return;
                }
        } else if (pe == 20) {
            for (int s = 1; s <= 4; ++s)
                if (plus(30 + s)) {
                    pts(5, 7, 10);
                    len(s, 4);
                    return;
                }
            if (plus(45)) {
                pts(11, 11, 20);
                me.askedForAces = 1;
                return;
            }
        } else if (pe == 25) {
            if (plus(45)) {
                pts(6, 7, 20);
                me.askedForAces = 1;
                return;
            }
        }
    }

    // ---- the general rules
    if (B == 0) {
        me.signedOff = 1;
        return;
    }
    if (pm.askedForAces) {
        for (int s = 1; s <= 3; ++s)
            if (B == 30 + s || B == 40 + s || B == 50 + s) {
                pm.askedForAces = 0;
                me.aceAnswer = s;
                return;
            }
    }
    if (B > 60) {
        me.signedOff = 1;
        return;
    }
    const int prev = m_bidCount - 1 - 4;
    if (prev >= 0 && m_bidHistory[prev] % 1000 == 11) {
        if (plus(21) || plus(31)) {
            pts(12, 13, 14);
            len(1, 4);
            return;
        }
        if (plus(25)) {
            pts(11, 11, 11);
            len(1, 4);
            return;
        }
        for (int s = 2; s <= 4; ++s)
            if (plus(10 + s)) {
                pts(11, 11, 11);
                len(s, 4);
                return;
            }
    }
    for (int level = 1; level <= 3; ++level)
        for (int s = 1; s <= 4; ++s) {
            if (level == 1 && s == 1)
                continue;
            if (plus(level * 10 + s)) {
                int& l = me.Length(s);
                l = l == 0 ? 4 : l + 1;
                return;
            }
        }
    if (B == 25 || B == 35 || B == 43 || B == 44 || B == 51 || B == 52)
        me.signedOff = 1;
}
