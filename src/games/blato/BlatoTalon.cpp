// The dealer's exchange with the talon: the computer's choice by keep values, and carrying out an
// exchange that another client sent.
#include <algorithm>
#include <string>
#include <vector>

#include "games/blato/Blato.h"

namespace {

using table::U;

// The cards of one suit among the twenty, highest first: index into the twenty and rank.
struct SuitCards {
    std::vector<int> index;
    std::vector<int> rank;
    int n() const { return static_cast<int>(index.size()); }
    int r(int k) const { return k < n() ? rank[U(k)] : 0; }
};

class Bonus {
public:
    Bonus(std::array<int, 20>& v, const SuitCards& s) : m_v(v), m_s(s) {}
    // The k-th card (0 the highest); nothing when the suit has no such card.
    void Card(int k, int amount) {
        if (k < m_s.n()) m_v[U(m_s.index[U(k)])] += amount;
    }
    void Each(int amount, int from = 0) {
        for (int k = from; k < m_s.n(); ++k) m_v[U(m_s.index[U(k)])] += amount;
    }

private:
    std::array<int, 20>& m_v;
    const SuitCards& m_s;
};

void NoTrumpBonuses(Bonus& b, const SuitCards& s) {
    const int n = s.n(), r1 = s.r(0), r2 = s.r(1), r3 = s.r(2), r4 = s.r(3);
    const auto longer = [&](int six, int eight) {
        if (n >= 6) b.Each(six);
        if (n >= 8) b.Each(eight);
    };
    if (n == 0) return;
    if (r1 == 14) {
        b.Card(0, 12000);
        if (r2 == 13) {
            b.Card(1, 12000);
            if (n == 3) {
                b.Card(2, r3 == 12 ? 12000 : r3 == 11 ? 6000 : r3 == 10 ? 2500 : r3 == 9 ? 1500 : 800);
            } else if (n == 4) {
                if (r3 == 12) {
                    b.Card(2, 12000);
                    b.Card(3, r4 == 11 ? 12000 : r4 == 10 ? 8500 : r4 == 9 ? 5500 : 2500);
                } else if (r3 == 11) {
                    b.Card(2, 8000);
                    b.Card(3, r4 < 9 ? 2500 : 3200);
                } else if (r3 == 10) {
                    b.Card(2, 2500);
                    b.Card(3, 1500);
                } else if (r3 == 9) {
                    b.Card(2, 1500);
                    b.Card(3, 1000);
                } else {
                    b.Card(2, 1000);
                    b.Card(3, 900);
                }
            } else if (n >= 5) {
                if (r3 == 12) {
                    b.Card(2, 12000);
                    if (r4 == 11) {
                        b.Card(3, 12000);
                        b.Each(8000);
                    } else if (r4 == 10) {
                        b.Card(3, 8500);
                        b.Each(5000);
                        longer(2000, 2000);
                    } else if (r4 == 9) {
                        b.Card(3, 5500);
                        b.Each(3000);
                        longer(2000, 2000);
                    } else {
                        b.Card(3, 2500);
                        b.Each(1500);
                        longer(1800, 2000);
                    }
                } else if (r3 == 11) {
                    b.Card(2, 8000);
                    if (r4 < 9) {
                        b.Card(3, 2500);
                        b.Each(1000);
                        longer(1300, 1800);
                    } else {
                        b.Card(3, 3200);
                        b.Each(800);
                        longer(1200, 1700);
                    }
                } else if (r3 == 10) {
                    b.Card(2, 2500);
                    b.Card(3, 1500);
                    b.Each(800);
                    longer(900, 1200);
                } else if (r3 == 9) {
                    b.Card(2, 1500);
                    b.Card(3, 1000);
                    b.Each(700);
                    longer(800, 1000);
                } else {
                    b.Card(2, 1000);
                    b.Card(3, 900);
                    b.Each(600);
                    longer(600, 800);
                }
            }
        } else if (r2 == 12) {
            if (n == 2) {
                b.Card(1, 3000);
            } else if (n == 3) {
                b.Card(2, r3 < 10 ? 700 : 1300);
            } else if (n >= 4) {
                if (r3 < 10) {
                    b.Card(2, 500);
                    b.Each(400);
                    longer(300, 350);
                } else {
                    b.Card(2, 1400);
                    b.Each(500);
                    longer(400, 400);
                }
            }
        } else if (r2 == 11) {
            if (n == 2) b.Card(1, 220);
            if (n >= 3) {
                b.Card(1, 350);
                b.Card(2, 250);
            }
            if (n >= 4) b.Each(150);
            longer(400, 300);
        } else if (n >= 2) {
            if (n == 2) b.Card(1, 450);
            if (n >= 3) {
                b.Card(1, 500);
                b.Card(2, 250);
            }
            if (n >= 4) b.Each(100);
            longer(300, 300);
        }
    } else if (r1 == 13) {
        if (n == 1) b.Card(0, 1500);
        if (n >= 2) {
            b.Card(0, 4500);
            b.Card(1, 3500);
        }
        if (n >= 3) b.Card(2, 1800);
        if (r2 == 12) {
            if (n >= 3) {
                b.Card(1, 700);
                b.Card(2, 1600);
            }
            if (n >= 4) {
                b.Each(500);
                b.Card(1, 50);
            }
            longer(300, 200);
        } else if (r2 == 11) {
            if (n >= 3) {
                b.Card(1, 400);
                b.Card(2, 1000);
            }
            if (n >= 4) {
                b.Each(420);
                b.Card(1, 50);
            }
            longer(280, 200);
        } else if (n >= 2) {
            if (n >= 4) {
                b.Card(2, 400);
                b.Each(180);
                b.Card(1, 50);
            }
            longer(140, 140);
        }
    } else if (r1 == 12) {
        if (n == 1) b.Card(0, 800);
        if (n == 2) {
            b.Card(0, 2000);
            b.Card(1, 1700);
        }
        if (n >= 3) {
            b.Card(0, 4000);
            b.Card(1, 3000);
            b.Card(2, 2000);
        }
        if (r2 == 11) b.Card(1, 800);
        if (r2 == 10 && n >= 3) b.Card(1, 500);
        if (r3 == 10) b.Card(2, 600);
        if (n >= 4) b.Each(210);
        longer(170, 170);
    } else if (r1 == 11) {
        if (n == 1) b.Card(0, 300);
        if (n == 2) {
            b.Card(0, 600);
            b.Card(1, 500);
        }
        if (n == 3) {
            b.Card(0, 1200);
            b.Card(1, 1000);
            b.Card(2, 8000);
        }
        if (n >= 4) {
            b.Card(0, 2000);
            b.Card(1, 1800);
            b.Card(2, 1600);
            b.Card(3, 1400);
        }
        longer(200, 200);
    } else if (n >= 2) {
        longer(100, 100);
    }
}

void TrumpBonuses(Bonus& b, const SuitCards& s, bool trumpSuit, bool shortest, int sameBefore) {
    const int n = s.n(), r1 = s.r(0), r2 = s.r(1), r3 = s.r(2);
    if (n == 0) return;
    if (trumpSuit) b.Each(10000);
    b.Each(n >= 7 ? 800 : n == 6 ? 700 : n == 5 ? 550 : n == 4 ? 150 : n == 3 ? 30 : n == 2 ? 8 : 0);
    if (r1 == 14) b.Card(0, 8000);
    if (r1 == 13) {
        if (n == 1) b.Card(0, 800);
        if (n == 2) {
            b.Card(0, 3000);
            b.Card(1, 1000);
        }
        if (n >= 3) {
            b.Card(0, 5000);
            b.Card(1, 1000);
            b.Card(2, 300);
        }
    }
    if (r1 == 12) {
        static constexpr int kQ[5][4] = {{}, {100}, {800, 400}, {1200, 500, 300}, {1400, 600, 350, 150}};
        for (int k = 0; k < 4; ++k) b.Card(k, kQ[std::min(n, 4)][k]);
    }
    if (r1 == 11) {
        static constexpr int kJ[5][4] = {{}, {10}, {30, 10}, {70, 40, 10}, {100, 60, 20, 10}};
        for (int k = 0; k < 4; ++k) b.Card(k, kJ[std::min(n, 4)][k]);
    }
    if (r1 <= 10 && shortest) b.Each(-100 * sameBefore, 1);
    if (r2 == 13) {
        b.Card(1, 6000);
        b.Each(120, 1);
    } else if (r2 == 12) {
        if (r1 == 14) {
            b.Card(1, n >= 4 ? 1500 : 1300);
            b.Each(80, 1);
        } else if (r1 == 13) {
            if (n == 2) b.Card(1, 800);
            if (n >= 3) {
                b.Card(1, 1000);
                b.Card(2, 280);
            }
            b.Each(40, 1);
        }
    } else if (r2 == 11) {
        if (r1 == 14) {
            b.Card(1, n >= 4 ? 600 : 400);
            b.Each(50, 1);
        } else if (r1 == 13) {
            static constexpr int kK[5][3] = {{}, {}, {200}, {300, 120}, {350, 120, 80}};
            for (int k = 0; k < 3; ++k) b.Card(k + 1, kK[std::min(n, 4)][k]);
            b.Each(30, 1);
        } else if (r1 == 12) {
            static constexpr int kQ[5][3] = {{}, {}, {60}, {80, 40}, {140, 60, 20}};
            for (int k = 0; k < 3; ++k) b.Card(k + 1, kQ[std::min(n, 4)][k]);
            b.Each(20, 1);
        }
    } else if (r2 == 10) {
        if ((r1 == 14 || r1 == 13) && n >= 3) {
            b.Card(1, 140);
            b.Card(2, 60);
            b.Each(30, 1);
        } else if (r1 == 12) {
            if (n >= 3) {
                b.Card(1, 120);
                b.Card(2, 40);
            }
            b.Each(10, 1);
        } else if (r1 == 11 && n >= 4) {
            b.Card(1, 50);
            b.Card(2, 30);
            b.Card(3, 10);
        }
    }
    if (r3 == 12) b.Each(600, 2);
    if (r3 == 11) b.Each(500, 2);
    if (r3 == 10) b.Each(300, 2);
}

} // namespace

std::array<int, 20> CBlato::KeepValues(int seat, int contract) const {
    std::array<int, 20> value{};
    std::array<SuitCards, blato::kSuits> suits;
    const int first = (seat - 1) * 16 + 1;
    std::vector<std::pair<int, int>> cards; // (natural code, index into the twenty)
    for (int i = 0; i < 20; ++i) {
        const int slot = i < 16 ? first + i : 49 + (i - 16);
        int code = m_Hand[U(slot)];
        if (code > 900) code = code % 100 + contract * 100;
        value[U(i)] = code % 100;
        if (code / 100 >= 1 && code / 100 <= 4) cards.emplace_back(code, i);
    }
    // Highest first; equal ranks cannot occur within a suit.
    std::stable_sort(cards.begin(), cards.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [code, i] : cards) {
        suits[U(code / 100)].index.push_back(i);
        suits[U(code / 100)].rank.push_back(code % 100);
    }
    int fewest = 99;
    for (int s = 1; s <= 4; ++s) fewest = std::min(fewest, suits[U(s)].n());
    for (int s = 1; s <= 4; ++s) {
        Bonus b(value, suits[U(s)]);
        if (contract == blato::kNoTrumps) {
            NoTrumpBonuses(b, suits[U(s)]);
        } else {
            int same = 0;
            for (int lower = 1; lower < s; ++lower)
                if (suits[U(lower)].n() == suits[U(s)].n()) ++same;
            TrumpBonuses(b, suits[U(s)], s == contract, suits[U(s)].n() == fewest, same);
        }
    }
    return value;
}

void CBlato::ExchangeWithTalon(int seat, int contract, bool choose) {
    if (seat < 1 || seat > 3) return;
    const int first = (seat - 1) * 16 + 1;
    const auto swapSlots = [this](int a, int b) {
        std::swap(m_Hand[U(a)], m_Hand[U(b)]);
        std::swap(m_SlotPicture[U(a)], m_SlotPicture[U(b)]);
    };
    if (!choose) {
        for (const auto& [given, taken] : m_Exchange) {
            if (given <= 0) continue;
            int from = 0, to = 0;
            for (int slot = first; slot < first + 16 && from == 0; ++slot)
                if (m_Hand[U(slot)] == given) from = slot;
            for (int slot = 49; slot <= 52 && to == 0; ++slot)
                if (m_Hand[U(slot)] == taken) to = slot;
            if (from == 0 || to == 0) continue;
            swapSlots(from, to);
            Log("talon " + IntToStr(given) + " for " + IntToStr(taken));
        }
        return;
    }
    const std::array<int, 20> value = KeepValues(seat, contract);
    std::vector<int> chosen; // indices into the twenty
    for (int i = 0; i < 20; ++i) {
        if (chosen.size() < 4) {
            chosen.push_back(i);
            continue;
        }
        // The highest held value; of equal ones the later entry leaves first.
        std::size_t worst = 0;
        for (std::size_t k = 1; k < chosen.size(); ++k)
            if (value[U(chosen[k])] >= value[U(chosen[worst])]) worst = k;
        if (value[U(i)] < value[U(chosen[worst])]) chosen[worst] = i;
    }
    std::stable_sort(chosen.begin(), chosen.end(), [&](int a, int b) {
        return value[U(a)] != value[U(b)] ? value[U(a)] < value[U(b)] : a < b;
    });
    int position = 1;
    for (int c : chosen) {
        if (c >= 16) continue;
        for (int x : chosen)
            if (x >= 16 && x - 16 + 1 == position) ++position;
        if (position < 1 || position > 4) continue;
        const int handSlot = first + c, talonSlot = 48 + position;
        swapSlots(handSlot, talonSlot);
        Log("talon " + IntToStr(m_Hand[U(talonSlot)]) + " for " + IntToStr(m_Hand[U(handSlot)]));
        if (m_Online) SendGame("$|g|" + IntToStr(m_Hand[U(talonSlot)]) + "|" + IntToStr(m_Hand[U(handSlot)]));
        ++position;
    }
    if (m_Online) SendGame("$|g|-|-");
}
