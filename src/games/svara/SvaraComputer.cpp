// The computer player: the ante, the blind, its chance to hold the best hand and the betting
// decision, a fixed tree of bands over that chance and one percentile draw.
#include <algorithm>
#include <vector>

#include "games/svara/Svara.h"

namespace {
using table::U;
} // namespace

bool svara::DecideAnte(double s, double a, double limit, double k, const std::function<int(int)>& rand) {
    if (a <= 2 * s) return true;
    // A svara's raised ante: only with the stake and the limit in hand, and then by chance.
    if (!(k + 0.001 > s + limit)) return false;
    if (a <= 10 * s) return rand(2) == 0;
    if (a <= 50 * s) return rand(4) == 0;
    return rand(50) == 0;
}

void CSvara::ComputerAnte(int seat) {
    if (svara::DecideAnte(m_baseStake, m_ante, m_buyIn, m_money[U(seat)], [this](int k) { return Rand(k); }))
        PayAnte(seat);
    else
        SitOut(seat);
}

double svara::DecideBlind(double m, double b, double limit, double k, const std::function<int(int)>& rand) {
    // The stack decides before any draw.
    if (k < 1.5 * limit) return 0;
    const int r = rand(100);
    if (b < 0.001) {
        if (r < 1) return 5 * m;
        if (r < 3) return 3 * m;
        if (r < 10) return 2 * m;
        if (r < 30) return m;
        return 0;
    }
    const bool doubles = (r < 15 && b <= m + 0.001) || (r < 7 && b <= 2 * m + 0.001) ||
                         (r < 5 && b <= 3 * m + 0.001) || (r < 2 && b <= 5 * m + 0.001) || r == 2;
    return doubles ? 2 * b : 0;
}

void CSvara::ComputerBlind(int seat) {
    const double amount = svara::DecideBlind(m_blindUnit, m_blind, m_buyIn, m_money[U(seat)],
                                             [this](int k) { return Rand(k); });
    if (amount > 0)
        BetBlind(seat, static_cast<float>(amount));
    else
        DeclineBlind(seat);
}

bool CSvara::IsCardKnown(int card) const {
    std::vector<int> seen;
    seen.reserve(32);
    for (int s = 1; s <= m_PlayerCount; ++s) {
        if (m_inHand[U(s)] && m_seatState[U(s)] == 3) continue;
        for (int k = 3 * s - 2; k <= 3 * s; ++k)
            seen.push_back(m_cardCode[U(k)]);
    }
    seen.push_back(m_cardCode[31]);
    seen.push_back(m_cardCode[32]);
    const auto counted = std::max<std::size_t>(
        1, static_cast<std::size_t>(static_cast<float>(seen.size()) * m_cpuSampleFactor));
    return std::find(seen.begin(), seen.begin() + static_cast<std::ptrdiff_t>(std::min(counted, seen.size())),
                     card) != seen.begin() + static_cast<std::ptrdiff_t>(std::min(counted, seen.size()));
}

void CSvara::WinChances(int seat, float* win, float* tie, float* lose) const {
    const int v = HandValue(seat);
    std::array<int, svara::kDeck> deck{};
    std::array<bool, svara::kDeck> usable{};
    for (int i = 0; i < svara::kDeck; ++i) {
        deck[U(i)] = svara::CardOfIndex(i + 1);
        const int c = deck[U(i)];
        const bool own = c == m_cardCode[U(3 * seat - 2)] || c == m_cardCode[U(3 * seat - 1)] ||
                         c == m_cardCode[U(3 * seat)];
        usable[U(i)] = !own && !IsCardKnown(c);
    }
    long wins = 0, ties = 0, losses = 0;
    for (int i = 0; i < svara::kDeck; ++i) {
        if (!usable[U(i)]) continue;
        for (int j = i + 1; j < svara::kDeck; ++j) {
            if (!usable[U(j)]) continue;
            for (int k = j + 1; k < svara::kDeck; ++k) {
                if (!usable[U(k)]) continue;
                const int cards[3] = {deck[U(i)], deck[U(j)], deck[U(k)]};
                const int w = HandValueOf(cards);
                if (w > v)
                    ++losses;
                else if (w == v)
                    ++ties;
                else
                    ++wins;
            }
        }
    }
    const long sum = wins + ties + losses;
    if (sum == 0) {
        *win = 1;
        *tie = *lose = 0;
        return;
    }
    *win = static_cast<float>(static_cast<double>(wins) / static_cast<double>(sum));
    *tie = static_cast<float>(static_cast<double>(ties) / static_cast<double>(sum));
    *lose = static_cast<float>(static_cast<double>(losses) / static_cast<double>(sum));
}

svara::BetChoice svara::DecideBet(const BetView& v, const std::function<int(int)>& rand) {
    const double M = v.M, C = v.C, B = v.B, L = v.L, K = v.K, Y = v.Y, T = v.C - v.Y, P = v.P;
    const double Q = v.Q, Pn = v.Pn, Pr = v.Pr;
    const int A = v.A, n = v.n, N = v.N, R = v.R;
    BetChoice out;
    const auto fold = [&] {
        out = {BetChoice::Fold, 0};
        return out;
    };
    const auto call = [&] {
        out = {BetChoice::Call, 0};
        return out;
    };
    const auto raise = [&](double amount) {
        out = {BetChoice::Raise, amount};
        return out;
    };
    const auto bet = [&](double amount) {
        out = {BetChoice::Bet, amount};
        return out;
    };
    const auto Rand = [&](int k) { return rand(k); };
    // The named raises: each is made only when its condition holds (true), else the next line.
    const auto Bn = [&](int k) {
        if (!(2 * B + 2 * k * M < L)) return false;
        raise((k + Rand(k)) * M + 2 * B - C);
        return true;
    };
    const auto G = [&](int g) {
        if (!(K > g * M && C + g * M > L)) return false;
        raise(g / 2 * M + Rand(g / 2));
        return true;
    };
    const auto S = [&](int k) {
        if (!(K > 2 * k * M)) return false;
        raise((k + Rand(k)) * M);
        return true;
    };
    const auto D = [&] { return raise(2 * B - C); };
    const auto X = [&] { return raise(L - C); };

    if (0.001 < C && C < 2 * B - 0.001) { // answering the blind
        if (2 * B - C + 30 * M >= K) return D();
        if (Q < 0.2) {
            const double x = (2 * B * n + Pn) * Q / (2 * B) * 40;
            if (x < R && R < 5) return D();
            return fold();
        }
        if (Q < 0.4) return fold();
        if (Q < 0.6) {
            if (R < 10 && Bn(5)) return out;
            if (R < 20 && Bn(3)) return out;
            if (R >= 25) return fold();
            return D();
        }
        if (Q < 0.8) {
            if (R < 10 && Bn(10)) return out;
            if (R < 20 && Bn(5)) return out;
            if (R < 40 && Bn(3)) return out;
            if (R >= 55) return fold();
            return D();
        }
        if (Q >= 0.9) {
            if (R < 10 && Bn(15)) return out;
            if (R < 25 && Bn(10)) return out;
            if (R < 45 && Bn(5)) return out;
            if (R < 70 && Bn(3)) return out;
            return D();
        }
        if (R < 10 && Bn(15)) return out;
        if (R < 20 && Bn(10)) return out;
        if (R < 40 && Bn(5)) return out;
        if (R < 60 && Bn(3)) return out;
        if (R >= 85) return fold();
        return D();
    }

    if (0.001 < C && 2 * B < C + 0.001) { // answering a bet
        if (A >= 3) return call();
        if (Q < 0.1) {
            if (K < 20 * M) return call();
            if (T > 10 * M) return fold();
            if (P > 200 * M && N == 3) {
                if (R < 20 && G(40)) return out;
                if (R < 40) return call();
            }
            if (P > 100 * M && N == 2) {
                if (R < 35 && G(40)) return out;
                if (R < 50) return call();
            }
            return fold();
        }
        if (Q < 0.3) {
            if (T > 15 * M) return fold();
            if (P > 150 * M && N == 3) {
                if (R < 15 && G(40)) return out;
                if (R < 45) return call();
            }
            if (P > 70 * M && N == 2) {
                if (R < 25 && G(40)) return out;
                if (R < 65) return call();
            }
            return fold();
        }
        if (Q < 0.5) {
            if (T > 25 * M) return fold();
            if (P > 150 * M && (N == 3 || N == 4)) {
                if (R < 25 && G(40)) return out;
                if (R < 75) return call();
            }
            if (P > 70 * M && N == 2) {
                if (R < 25 && G(40)) return out;
                if (R < 90) return call();
            }
            if (R < 5 && G(40)) return out;
            if (R < 10) return call();
            return fold();
        }
        if (Q < 0.7) {
            if (T > 50 * M) return fold();
            if (T <= 20 * M) {
                if (P > 100 * M && N < 4) {
                    if (R < 20 && G(40)) return out;
                    if (R < 50 && G(20)) return out;
                    return call();
                }
                if (R < 25 && G(40)) return out;
                if (R < 70) return call();
                return fold();
            }
            if (P > 100 * M && N < 4) {
                if (R < 35 && G(40)) return out;
                if (R < 90) return call();
            }
            if (R < 15 && G(40)) return out;
            if (R < 50) return call();
            return fold();
        }
        bool toRule7 = false;
        if (Q < 0.8) {
            if (T > 50 * M) {
                if (P > 100 * M) {
                    if (N > 3) {
                        if (R < 10 && G(40)) return out;
                        if (R < 20 && G(20)) return out;
                        return fold();
                    }
                    if (R < 25 && G(40)) return out;
                    if (R < 70 && G(20)) return out;
                    return fold();
                }
                if (P <= 30 * M) {
                    if (R < 5 && G(40)) return out;
                    if (R < 15 && G(20)) return out;
                    if (R >= 25) return fold();
                    return call();
                }
                if (N > 3) {
                    if (R < 10 && G(40)) return out;
                    if (R < 20 && G(20)) return out;
                    return fold();
                }
                if (R < 15 && G(40)) return out;
                if (R < 30 && G(20)) return out;
                return fold();
            }
            if (T <= 20 * M) {
                if (P > 100 * M) {
                    if (N > 3) {
                        if (R < 45 && G(40)) return out;
                        if (R < 90 && G(20)) return out;
                        return call();
                    }
                    if (R < 35 && G(40)) return out;
                    if (R < 95 && G(20)) return out;
                    return call();
                }
                if (P <= 30 * M) {
                    if (R < 15 && G(40)) return out;
                    if (R < 30 && G(20)) return out;
                    if (R < 45 && G(12)) return out;
                    if (R < 60 && G(8)) return out;
                    return call();
                }
                if (N > 3) {
                    if (R < 20 && G(40)) return out;
                    if (R < 45 && G(20)) return out;
                    return call();
                }
                if (R < 25 && G(40)) return out;
                if (R < 65 && G(20)) return out;
                return call();
            }
            if (P > 100 * M) {
                if (N > 3) {
                    if (R < 45 && G(40)) return out;
                    if (R < 90 && G(20)) return out;
                    return call();
                }
                if (R < 35 && G(40)) return out;
                if (R < 80 && G(20)) return out;
                return call();
            }
            toRule7 = true;
        }
        if (toRule7 || Q < 0.95) {
            const bool rule8 = !toRule7 && Q >= 0.9;
            if (C < 10 * M) {
                if (R < 20 && S(2)) return out;
                if (R < 50 && S(3)) return out;
                if (S(5)) return out;
            }
            if (C < 30 * M) {
                if (R < 10 && S(2)) return out;
                if (R < 30 && S(3)) return out;
                if (rule8 && R < 50 && S(10)) return out;
                return call();
            }
            const double foldFrom = rule8 ? 50 * M : 30 * M;
            if (T >= foldFrom && N >= 4 && P < 300 * M && Y < 30 * M) {
                if (R >= (rule8 ? 85 : 75)) return fold();
                return call();
            }
            return call();
        }
        if (Q >= 0.99) {
            if (L - C < 30 * M && K > L - C) return X();
            if (C < 10 * M) {
                if (R < 20 && S(2)) return out;
                if (R < 40 && S(3)) return out;
                if (R < 80 && S(5)) return out;
                if (S(10)) return out;
            }
            if (R < 20 && S(5)) return out;
            if (R < 50 && S(10)) return out;
            if (R < 90 && S(15)) return out;
            if (K <= L - C) return call();
            return X();
        }
        if (C > L - 0.001) return call();
        if (L - C < 30 * M && K > L - C) return X();
        if (C < 10 * M) {
            if (R < 20 && S(2)) return out;
            if (R < 40 && S(3)) return out;
            if (R < 80 && S(5)) return out;
            if (S(10)) return out;
        }
        if (R < 3) return call();
        if (R < 25 && S(5)) return out;
        if (R < 60 && S(10)) return out;
        if (R < 95 && S(15)) return out;
        if (K > L - C) return X();
        return fold();
    }

    if (C < 0.001) { // opening
        if (Q < 0.05) {
            if (R == 1) return bet(Rand(20) * M + 10 * M);
            return fold();
        }
        if (Q < 0.2) {
            if (Pr / 5 > R && R >= 2 && 5 * M < L && 5 * M < K) return bet(5 * M);
            if (Pr / 2 > R && R >= 2 && 3 * M < L && 3 * M < K) return bet(3 * M);
            if (R < Pr) return bet(M);
            return fold();
        }
        if (Q < 0.5) {
            if (Pr / 2 > R && R >= 2 && 5 * M < L && 10 * M < K) return bet(10 * M);
            if (Pr > R && R >= 2 && 5 * M < L && 5 * M < K) return bet(5 * M);
            if (2.5 * Pr > R && R >= 2 && 3 * M < L && 3 * M < K) return bet(3 * M);
            if (5 * Pr > R) return bet(M);
            return fold();
        }
        if (Q < 0.7 && K > 10 * M) {
            if (R < 10) return bet(M + Rand(3));
            if (R < 50) return bet(3 * M + Rand(5));
            return bet(5 * M + Rand(5));
        }
        if (Q < 0.9 && K > 20 * M) {
            if (R < 10) return bet(2 * M + Rand(5));
            if (R < 75) return bet(5 * M + Rand(10));
            return bet(10 * M + Rand(15));
        }
        if (K <= 40 * M) return bet(M);
        if (R < 10) return bet(5 * M + Rand(5));
        if (R < 50) return bet(10 * M + Rand(10));
        if (R < 90) return bet(15 * M + Rand(15));
        return bet(20 * M + Rand(20));
    }
    return fold();
}

void CSvara::ComputerBet(int seat) {
    svara::BetView v;
    v.M = m_minBet;
    v.C = m_toCall;
    v.B = m_blind;
    v.L = m_buyIn;
    v.K = m_money[U(seat)];
    v.Y = m_bet[U(seat)];
    v.P = m_pot;
    v.A = m_raises[U(seat)];
    v.n = m_PlayerCount;
    for (int s = 1; s <= v.n; ++s)
        if (s != seat && m_inHand[U(s)] && m_seatState[U(s)] == 3) ++v.N;
    float win = 0, tie = 0, lose = 0;
    WinChances(seat, &win, &tie, &lose);
    float q = 1;
    for (int k = 0; k < v.N; ++k)
        q = static_cast<float>(q * (win + tie / 2));
    v.Q = q;
    const float pn = static_cast<float>(m_pot / static_cast<float>(std::max(v.N, 1)));
    v.Pn = pn;
    v.Pr = static_cast<float>(pn / m_minBet);
    v.R = Rand(100);
    const svara::BetChoice c = svara::DecideBet(v, [this](int k) { return Rand(k); });
    Log("computer " + std::to_string(seat) + " Q " + std::to_string(q) + " R " + std::to_string(v.R));
    switch (c.kind) {
    case svara::BetChoice::Fold:
        Fold(seat);
        break;
    case svara::BetChoice::Call:
        Call(seat);
        break;
    case svara::BetChoice::Bet:
        Bet(seat, static_cast<float>(c.amount));
        break;
    case svara::BetChoice::Raise:
        Raise(seat, static_cast<float>(c.amount));
        break;
    }
}
