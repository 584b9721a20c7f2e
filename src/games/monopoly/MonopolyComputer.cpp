// Monopoly's computer player: the turn's decisions, the valuations, the answers to offers and the
// offers it makes. The choices are const functions of the game state, so that a test can pin them;
// the actions that carry them out are the trades' and the rules'.
#include <algorithm>
#include <cmath>

#include "games/monopoly/Monopoly.h"

namespace {
using table::U;
using namespace monopoly;

// The figures a rule reads from another seat's (or its own) reserve figures.
enum class MonopolyComputerFigure : std::uint8_t {
    FullSale,
    LooseSale,
    FullMortgage,
    LooseMortgage,
    SetOrDevelop, // SetNeed above 200 or DevelopNeed above 500
    MineS1,       // my own figures: S1
    MineS2,       // my own figures: S2
    Always,
};

struct MonopolyComputerBuyRule {
    int rule;
    MonopolyComputerFigure figure;
    double k;
    int margin; // amount + margin < my cash
    int gain;   // GainValue above
};

// How an exchange rule tests the money: A amount + k1 < my cash; B -X + k1 < b's cash and X < k2;
// C -X + k1 < b's cash and X + k2 < my cash.
enum class MonopolyComputerMoney : std::uint8_t { A, B, C };

struct MonopolyComputerExchangeRule {
    int rule;
    MonopolyComputerFigure when;
    double wG, wP;
    MonopolyComputerMoney money;
    int k1, k2;
    int gme, gb; // Gme above, Gb above
    // Order: A rules Gb < Gme; B and C rules Gme < Gb + above and Gb - below < Gme.
    int above, below;
};

// The offer rules in the order they are tried (buy and exchange rules interleave by number).
struct MonopolyComputerRule {
    bool exchange;
    int index;
};

constexpr std::array<MonopolyComputerBuyRule, 16> kMonopolyComputerBuyRules{{
    {1, MonopolyComputerFigure::FullSale, 2.0, 0, 500},
    {2, MonopolyComputerFigure::FullSale, 1.8, 0, 300},
    {3, MonopolyComputerFigure::FullSale, 1.6, 0, 100},
    {4, MonopolyComputerFigure::FullSale, 1.5, 0, 0},
    {5, MonopolyComputerFigure::LooseSale, 2.8, 0, 500},
    {6, MonopolyComputerFigure::LooseSale, 2.5, 0, 300},
    {7, MonopolyComputerFigure::LooseSale, 2.2, 200, 100},
    {8, MonopolyComputerFigure::LooseSale, 2.0, 300, 0},
    {12, MonopolyComputerFigure::FullMortgage, 3.0, 100, 500},
    {13, MonopolyComputerFigure::FullMortgage, 2.7, 300, 300},
    {14, MonopolyComputerFigure::FullMortgage, 2.4, 500, 100},
    {15, MonopolyComputerFigure::FullMortgage, 2.0, 700, 0},
    {19, MonopolyComputerFigure::LooseMortgage, 3.6, 300, 500},
    {20, MonopolyComputerFigure::LooseMortgage, 3.0, 500, 300},
    {21, MonopolyComputerFigure::LooseMortgage, 2.5, 800, 100},
    {22, MonopolyComputerFigure::LooseMortgage, 2.2, 1000, 0},
}};

constexpr std::array<MonopolyComputerExchangeRule, 18> kMonopolyComputerExchangeRules{{
    {9, MonopolyComputerFigure::FullMortgage, 1, 2, MonopolyComputerMoney::A, 100, 0, 500, 100, 0, 0},
    {10, MonopolyComputerFigure::FullMortgage, 1, 2, MonopolyComputerMoney::A, 300, 0, 300, 50, 0, 0},
    {11, MonopolyComputerFigure::FullMortgage, 1, 2, MonopolyComputerMoney::A, 500, 0, 60, 30, 0, 0},
    {16, MonopolyComputerFigure::LooseMortgage, 1.5, 2.5, MonopolyComputerMoney::A, 100, 0, 500, 200, 0, 0},
    {17, MonopolyComputerFigure::LooseMortgage, 1.5, 2.5, MonopolyComputerMoney::A, 100, 0, 300, 150, 0, 0},
    {18, MonopolyComputerFigure::LooseMortgage, 1.5, 2, MonopolyComputerMoney::A, 100, 0, 60, 30, 0, 0},
    {23, MonopolyComputerFigure::SetOrDevelop, 3, 2.5, MonopolyComputerMoney::A, 200, 0, 500, 300, 0, 0},
    {24, MonopolyComputerFigure::SetOrDevelop, 3, 2, MonopolyComputerMoney::A, 400, 0, 300, 200, 0, 0},
    {25, MonopolyComputerFigure::SetOrDevelop, 3, 2, MonopolyComputerMoney::A, 400, 0, 60, 40, 0, 0},
    {26, MonopolyComputerFigure::MineS1, 2, 2, MonopolyComputerMoney::B, 200, -400, 200, 500, 0, 300},
    {27, MonopolyComputerFigure::MineS1, 2, 2, MonopolyComputerMoney::B, 200, -400, 700, 200, 0, 150},
    {28, MonopolyComputerFigure::MineS1, 2, 2, MonopolyComputerMoney::B, 200, -400, -60, 60, 0, 90},
    {29, MonopolyComputerFigure::MineS2, 3, 2, MonopolyComputerMoney::B, 200, -200, 300, 500, 0, 200},
    {30, MonopolyComputerFigure::MineS2, 3, 3, MonopolyComputerMoney::B, 200, -200, 100, 200, 0, 100},
    {31, MonopolyComputerFigure::MineS2, 4, 4, MonopolyComputerMoney::B, 200, -200, -30, 60, 0, 70},
    {32, MonopolyComputerFigure::Always, 4, 4, MonopolyComputerMoney::C, 100, 200, 500, 400, 90, 70},
    {33, MonopolyComputerFigure::Always, 4, 4, MonopolyComputerMoney::C, 200, 300, 300, 250, 70, 50},
    {34, MonopolyComputerFigure::Always, 4, 4, MonopolyComputerMoney::C, 300, 400, 60, 50, 30, 20},
}};

constexpr std::array<MonopolyComputerRule, 34> kMonopolyComputerRuleOrder{{
    {false, 0},  {false, 1}, {false, 2}, {false, 3}, {false, 4},  {false, 5},  {false, 6},
    {false, 7},  {true, 0},  {true, 1},  {true, 2},  {false, 8},  {false, 9},  {false, 10},
    {false, 11}, {true, 3},  {true, 4},  {true, 5},  {false, 12}, {false, 13}, {false, 14},
    {false, 15}, {true, 6},  {true, 7},  {true, 8},  {true, 9},   {true, 10},  {true, 11},
    {true, 12},  {true, 13}, {true, 14}, {true, 15}, {true, 16},  {true, 17},
}};

bool MonopolyComputerFigureHolds(MonopolyComputerFigure f, const CMonopoly::ReserveFigures& b,
                                 const CMonopoly::ReserveFigures& me, bool stalled) {
    switch (f) {
    case MonopolyComputerFigure::FullSale:
        return b.shortAfterFullSale > 0;
    case MonopolyComputerFigure::LooseSale:
        return b.shortAfterLooseSale > 0 || stalled;
    case MonopolyComputerFigure::FullMortgage:
        return b.shortAfterFullMortgage > 0;
    case MonopolyComputerFigure::LooseMortgage:
        return b.shortAfterLooseMortgage > 0;
    case MonopolyComputerFigure::SetOrDevelop:
        return b.setNeed > 200 || b.developNeed > 500;
    case MonopolyComputerFigure::MineS1:
        return (me.shortAfterFullMortgage > 0 || me.setNeed > 400) && me.shortAfterLooseSale < 0;
    case MonopolyComputerFigure::MineS2:
        return (me.shortAfterLooseMortgage > 0 || me.setNeed > 200) && me.shortAfterFullMortgage < 0;
    case MonopolyComputerFigure::Always:
        return true;
    }
    return false;
}
} // namespace

// ---- valuations --------------------------------------------------------------------------------

double CMonopoly::TopWorth(int group) const {
    double worth = 0;
    for (int s : GroupSquares(group))
        worth += m_fRentTable[U(s)][6].Value() - m_fBuildPrice[U(s)].Value() / 2;
    return worth;
}

namespace {
int MonopolyComputerHeld(const CMonopoly& g, int seat, int group) {
    int n = 0;
    for (int s : GroupSquares(group))
        if (g.m_pnOwner[U(s)] == seat) ++n;
    return n;
}

// Every street of the square's colour group but the square itself belongs to the seat.
bool MonopolyComputerOthersHeld(const CMonopoly& g, int seat, int square) {
    for (int s : GroupSquares(GroupOf(square)))
        if (s != square && g.m_pnOwner[U(s)] != seat) return false;
    return true;
}
} // namespace

double CMonopoly::HeldValue(int seat, int square) const {
    if (!IsSquare(square)) return 0;
    if (IsStation(square)) {
        const int n = MonopolyComputerHeld(*this, seat, kStationGroup);
        return n < 1 ? 0 : m_fRentTable[5][U(n - 1)].Value();
    }
    if (IsUtility(square)) {
        const int n = MonopolyComputerHeld(*this, seat, kUtilityGroup);
        return n < 1 ? 0 : m_fRentTable[10][U(n - 1)].Value() * 7;
    }
    if (IsGroupComplete(square)) return TopWorth(GroupOf(square));
    return m_bBuildable[U(square)] ? m_fRentTable[U(square)][0].Value() : 0;
}

double CMonopoly::GainValue(int seat, int square) const {
    if (!IsSquare(square)) return 0;
    if (IsStation(square)) {
        const int n = MonopolyComputerHeld(*this, seat, kStationGroup);
        return n >= 4 ? 0 : m_fRentTable[5][U(n)].Value();
    }
    if (IsUtility(square)) {
        const int n = MonopolyComputerHeld(*this, seat, kUtilityGroup);
        return n >= 2 ? 0 : m_fRentTable[10][U(n)].Value() * 7;
    }
    if (!m_bBuildable[U(square)]) return 0;
    if (MonopolyComputerOthersHeld(*this, seat, square)) return TopWorth(GroupOf(square));
    return m_fRentTable[U(square)][0].Value();
}

double CMonopoly::RemainderValue(int seat, int square) const {
    if (!IsSquare(square)) return 0;
    if (IsStation(square)) {
        const int n = MonopolyComputerHeld(*this, seat, kStationGroup);
        return n >= 2 ? m_fRentTable[5][U(n - 2)].Value() : 0;
    }
    if (IsUtility(square)) {
        const int n = MonopolyComputerHeld(*this, seat, kUtilityGroup);
        return n == 2 ? m_fRentTable[10][0].Value() * 7 : 0;
    }
    if (!m_bBuildable[U(square)] || !MonopolyComputerOthersHeld(*this, seat, square)) return 0;
    double sum = 0;
    for (int s : GroupSquares(GroupOf(square)))
        if (s != square) sum += m_fRentTable[U(s)][0].Value();
    return sum;
}

bool CMonopoly::IsSameGroup(int squareA, int squareB) const {
    const int g = GroupOf(squareA);
    return g != 0 && g == GroupOf(squareB);
}

bool CMonopoly::GroupHasFreeSquare(int square) const {
    const auto group = GroupSquares(GroupOf(square));
    return std::any_of(group.begin(), group.end(), [&](int s) { return m_pnOwner[U(s)] == 0; });
}

CMonopoly::ReserveFigures CMonopoly::ComputeReserveFigures(int seat) const {
    ReserveFigures f;
    if (!IsSeat(seat)) return f;
    const double c = m_fMoney[U(seat)].Value();
    f.developNeed = 200 - c;
    f.setNeed = f.shortAfterLooseMortgage = f.shortAfterFullMortgage = f.shortAfterLooseSale =
        f.shortAfterFullSale = -c;
    const double mortgage = m_fMortgageRate, redeem = m_fRedeemRate, sell = m_fSellRate;
    const int stations = MonopolyComputerHeld(*this, seat, kStationGroup);
    const int utilities = MonopolyComputerHeld(*this, seat, kUtilityGroup);
    for (int s = 1; s <= kSquares; ++s) {
        if (m_pnOwner[U(s)] != seat) continue;
        const double p = m_fPrice[U(s)].Value(), bp = m_fBuildPrice[U(s)].Value();
        const int b = std::max(0, m_pnBuildings[U(s)]);
        const bool mortgaged = m_bMortgaged[U(s)] != 0;
        if (mortgaged) {
            f.developNeed += redeem * p;
            f.shortAfterFullSale -= (sell - mortgage) * p;
        } else {
            f.shortAfterFullMortgage -= mortgage * p;
            f.shortAfterFullSale -= sell * p;
        }
        const bool setStreet = m_bBuildable[U(s)] && IsGroupComplete(s);
        if (setStreet) {
            f.setNeed += redeem * p;
            f.developNeed += (5 - b) * bp;
            f.setNeed += (5 - b) * bp;
            f.shortAfterFullMortgage -= b * bp / 2;
            f.shortAfterLooseSale -= b * bp / 2;
            f.shortAfterFullSale -= b * bp / 2;
            if (mortgaged)
                f.setNeed += redeem * p;
            else
                f.shortAfterLooseSale -= mortgage * p;
        }
        const bool setStation = IsStation(s) && stations >= 3;
        if (setStation || (IsUtility(s) && utilities == 2)) {
            if (mortgaged)
                f.setNeed += redeem * p;
            else
                f.shortAfterLooseSale -= mortgage * p;
        }
        if (!setStreet && !setStation) {
            if (mortgaged) {
                f.shortAfterLooseSale -= (sell - mortgage) * p;
            } else {
                f.shortAfterLooseMortgage -= mortgage * p;
                f.shortAfterLooseSale -= sell * p;
            }
        }
    }
    return f;
}

bool CMonopoly::IsTradeStalled() const {
    if (FreeSquareCount() > 0) return false;
    for (int s = 1; s <= 35; ++s)
        if (m_pnBuildings[U(s)] > 0) return false;
    return true;
}

// ---- answering offers --------------------------------------------------------------------------

CMonopoly::OfferFigures CMonopoly::FigureOffer(int seat, const OfferEntry& e, double w) const {
    OfferFigures f;
    f.exchange = e.kind == kExchangeOffer;
    f.maker = OfferMaker(e);
    f.wanted = e.arg % 100;
    f.amount = e.cents / 100.0;
    if (!IsSquare(f.wanted)) return f;
    const auto bankCents = [&](int q) { return LeastBuyOffer(q).cents; };
    if (!f.exchange) {
        f.over = static_cast<double>(e.cents - bankCents(f.wanted)) / 100.0;
        f.money = f.over;
        f.keep = std::trunc(RemainderValue(seat, f.wanted) - HeldValue(seat, f.wanted));
        f.buyerGain = GainValue(f.maker, f.wanted);
        return f;
    }
    f.offered = e.arg / 100;
    if (!IsSquare(f.offered)) return f;
    const int s = f.wanted, t = f.offered;
    f.over = static_cast<double>(e.cents - bankCents(s)) / 100.0;
    f.money = static_cast<double>(e.cents - bankCents(s) + bankCents(t)) / 100.0;
    f.g1 = GainValue(seat, t) + RemainderValue(seat, s) - HeldValue(seat, s);
    f.g2 = GainValue(f.maker, s) + RemainderValue(f.maker, t) - HeldValue(f.maker, t);
    const double worthT = (1 - 0.5 * m_bMortgaged[U(t)]) * m_fPrice[U(t)].Value();
    const double worthS = (1 - 0.5 * m_bMortgaged[U(s)]) * m_fPrice[U(s)].Value();
    f.mine = w * f.g1 + worthT - worthS + f.amount;
    f.theirs = w * f.g2 + worthS - worthT - f.amount;
    return f;
}

CMonopoly::OfferAnswer CMonopoly::ChooseOfferAnswer(int seat) const {
    OfferAnswer answer;
    if (!IsSeat(seat) || m_aOfferList[U(seat)].empty()) return answer;
    const auto& list = m_aOfferList[U(seat)];
    const int n = static_cast<int>(list.size());
    const ReserveFigures r = ComputeReserveFigures(seat);
    const std::int64_t cash = m_fMoney[U(seat)].cents;
    const int free = FreeSquareCount();
    std::vector<OfferFigures> f10(U(n)), f6(U(n));
    for (int i = 0; i < n; ++i) {
        f10[U(i)] = FigureOffer(seat, list[U(i)], 10);
        f6[U(i)] = FigureOffer(seat, list[U(i)], 6);
    }
    const auto isBuy = [&](int i) { return list[U(i)].kind == kBuyOffer; };
    const auto isExchange = [&](int i) { return list[U(i)].kind == kExchangeOffer; };
    // a >= (k - 0.5 m) x P, in cents.
    const auto atLeast = [&](int i, double k) {
        const int q = f10[U(i)].wanted;
        return list[U(i)].cents >= Scaled(m_fPrice[U(q)], k - 0.5 * m_bMortgaged[U(q)]).cents;
    };
    const auto buyLine = [&](int tier, auto&& fits) {
        for (int i = 0; i < n; ++i)
            if (isBuy(i) && fits(f10[U(i)], i)) {
                answer = {i, true, tier};
                return true;
            }
        return false;
    };
    const auto exchangeLine = [&](int tier, const std::vector<OfferFigures>& fig, auto&& fits) {
        for (int i = 0; i < n; ++i)
            if (isExchange(i) && fits(fig[U(i)], i)) {
                answer = {i, true, tier};
                return true;
            }
        return false;
    };
    const auto aPlusCash = [&](int i) { return list[U(i)].cents + cash; };
    // The most-money search of tiers 1 and 2: the best kept as a whole number.
    std::int64_t best = 0;
    int chosen = -1;
    const auto consider = [&](int i, double figure) {
        if (figure > static_cast<double>(best)) {
            best = static_cast<std::int64_t>(std::trunc(figure));
            chosen = i;
        }
    };

    if (r.shortAfterFullSale > 0.001) {
        for (int i = 0; i < n; ++i)
            consider(i, f10[U(i)].money);
        if (chosen >= 0) return {chosen, true, 1};
    }
    // On a stalled board a seat sells as one that must, though not below the least it would pay
    // such a seat itself (twice the price); exchanges wait for their own tiers.
    const bool mustSell = r.shortAfterLooseSale > 0.001;
    if (mustSell || IsTradeStalled()) {
        best = 0;
        chosen = -1;
        for (int i = 0; i < n; ++i)
            if (isBuy(i) && f10[U(i)].keep > -70 && (mustSell || atLeast(i, 2.0)))
                consider(i, f10[U(i)].over);
        for (int i = 0; i < n; ++i)
            if (mustSell && isExchange(i) && f10[U(i)].g1 > -80) consider(i, f10[U(i)].over);
        if (chosen >= 0) return {chosen, true, 2};
    }
    if (r.shortAfterFullMortgage > 0.001 || r.developNeed > 1400) {
        if (buyLine(3, [&](const OfferFigures& f, int i) {
                return f.buyerGain <= 200 && f.keep > -70 && atLeast(i, 2.2);
            }))
            return answer;
        if (exchangeLine(3, f10, [&](const OfferFigures& f, int) {
                return f.g1 >= -60 && f.mine >= -300 && f.amount > 200 && f.theirs - 700 <= f.mine &&
                       f.g2 - 60 <= f.g1;
            }))
            return answer;
    }
    if (r.shortAfterLooseMortgage > 200 || r.developNeed > 1000) {
        if (buyLine(4, [&](const OfferFigures& f, int i) {
                return free > 3 && f.buyerGain <= 60 && f.keep > -60 && atLeast(i, 2.5);
            }))
            return answer;
        if (buyLine(4, [&](const OfferFigures& f, int i) {
                return f.buyerGain <= 40 && f.keep > -40 && atLeast(i, 3.0);
            }))
            return answer;
        if (exchangeLine(4, f10, [&](const OfferFigures& f, int) {
                return f.g1 >= -40 && f.mine >= -50 && f.amount > 200 && f.theirs - 400 <= f.mine &&
                       f.g2 - 60 <= f.g1;
            }))
            return answer;
    }
    if (r.setNeed > 0.001) {
        if (buyLine(5, [&](const OfferFigures& f, int i) {
                return f.buyerGain <= 70 && f.keep > -70 && atLeast(i, 4.5);
            }))
            return answer;
        if (buyLine(5, [&](const OfferFigures& f, int i) {
                return free > 6 && f.buyerGain <= 40 && f.keep > -40 && atLeast(i, 2.5);
            }))
            return answer;
        if (r.setNeed > 300) {
            if (exchangeLine(5, f6, [&](const OfferFigures& f, int) {
                    return !GroupHasFreeSquare(f.wanted) && !IsSameGroup(f.wanted, f.offered) &&
                           f.g1 >= -30 && f.mine >= 0 && f.amount > 100 && f.theirs - 200 <= f.mine &&
                           f.g2 - 40 <= f.g1;
                }))
                return answer;
            if (buyLine(5, [&](const OfferFigures& f, int i) {
                    return f.buyerGain <= 70 && f.keep > -70 && atLeast(i, 3.5);
                }))
                return answer;
        }
    }
    if (r.developNeed > 0.001) {
        if (buyLine(6, [&](const OfferFigures& f, int i) {
                return free > 9 && f.buyerGain <= 30 && f.keep > -30 && atLeast(i, 3.0);
            }))
            return answer;
        if (r.developNeed > 300) {
            for (int i = 0; i < n; ++i) {
                const OfferFigures& f = f10[U(i)];
                if (!isExchange(i) || !IsSameGroup(f.wanted, f.offered)) continue;
                const bool refused =
                    f.g1 < -20 || f.mine < 0 || aPlusCash(i) <= 0 || f.amount <= 100 || f.mine < f.theirs;
                return {i, !refused, 6};
            }
            if (exchangeLine(6, f10, [&](const OfferFigures& f, int i) {
                    return !GroupHasFreeSquare(f.wanted) && f.g1 >= -20 && f.mine >= 0 && aPlusCash(i) > 0 &&
                           f.theirs <= f.mine && f.g2 - 20 <= f.g1;
                }))
                return answer;
        }
        if (r.developNeed > 700 && buyLine(6, [&](const OfferFigures& f, int i) {
                return f.buyerGain <= 80 && f.keep > -80 && atLeast(i, 3.5);
            }))
            return answer;
    }
    if (buyLine(7, [&](const OfferFigures& f, int i) {
            return free > 6 && f.buyerGain <= 80 && f.keep > -80 && atLeast(i, 4.0);
        }))
        return answer;
    for (int i = 0; i < n; ++i)
        if (isBuy(i)) return {i, false, 8};
    // Only exchanges wait.
    for (int i = 0; i < n; ++i) {
        const OfferFigures& f = f10[U(i)];
        if (!isExchange(i) || !IsSameGroup(f.wanted, f.offered)) continue;
        const bool refused =
            f.g1 < -10 || f.mine < 0 || aPlusCash(i) <= 0 || f.amount <= -100 || f.mine < f.theirs;
        return {i, !refused, 9};
    }
    for (int i = 0; i < n; ++i) {
        const OfferFigures& f = f10[U(i)];
        if (!isExchange(i) || !GroupHasFreeSquare(f.wanted)) continue;
        const bool accepted =
            (f.g1 >= 0 && f.mine >= 800 && aPlusCash(i) > 0 && f.amount > -100 && f.mine >= f.theirs + 400) ||
            (f.g1 >= 0 && f.mine >= 500 && f.amount > 500 && free >= 6 && cash < 40000);
        return {i, accepted, 9};
    }
    for (int i = 0; i < n; ++i) {
        const OfferFigures& f = f10[U(i)];
        if (!isExchange(i)) continue;
        const bool accepted =
            (f.g1 >= 0 && f.mine >= 0 && aPlusCash(i) > 0 && f.mine >= f.theirs && f.g1 >= f.g2 + 20) ||
            (f.g1 >= 0 && f.mine >= 500 && f.amount > 500 && free >= 6 && f.g2 <= 30);
        return {i, accepted, 9};
    }
    // Only offers of no known kind: the first is refused.
    return {0, false, 9};
}

void CMonopoly::ComputerAnswerOffers(int seat) {
    const OfferAnswer a = ChooseOfferAnswer(seat);
    if (a.index < 0) return;
    if (a.accept)
        AcceptOfferAt(seat, a.index);
    else
        RefuseOfferAt(seat, a.index);
}

// ---- making offers -----------------------------------------------------------------------------

CMonopoly::OfferChoice CMonopoly::ChooseOffer(int me) const {
    OfferChoice choice;
    if (!IsSeat(me) || m_fMoney[U(me)] < Money{}) return choice;
    std::array<ReserveFigures, kSeats + 1> figures{};
    for (int s = 1; s <= kSeats; ++s)
        figures[U(s)] = ComputeReserveFigures(s);
    const ReserveFigures& mine = figures[U(me)];
    const bool stalled = IsTradeStalled();
    const double cash = m_fMoney[U(me)].Value();
    const auto open = [&](int q) { return m_bOfferable[U(q)] || m_bMortgaged[U(q)]; };
    std::vector<int> myLots;
    for (int q = 1; q <= 35; ++q)
        if (m_pnOwner[U(q)] == me) myLots.push_back(q);

    // The exchange pairs (b, W, O) in the order the rules scan them, with what every rule shares.
    struct Pair {
        int b, w, o;
        double gme, gb, priceGap, mortgagedW;
    };
    std::vector<Pair> pairs;
    bool pairsBuilt = false;
    const auto buildPairs = [&] {
        pairsBuilt = true;
        for (int b = 1; b <= kSeats; ++b) {
            if (b == me || !m_bInGame[U(b)]) continue;
            for (int w = 1; w <= 35; ++w) {
                if (m_pnOwner[U(w)] != b || !open(w) || !CanMakeOffer(me, w)) continue;
                for (int o : myLots) {
                    if (IsSameGroup(w, o) || GroupHasFreeSquare(o) || !m_bTradeable[U(o)] || !open(o) ||
                        WasExchangeOffered(me, b, w, o))
                        continue;
                    const double gme = GainValue(me, w) + RemainderValue(me, o) - HeldValue(me, o);
                    const double gb = GainValue(b, o) + RemainderValue(b, w) - HeldValue(b, w);
                    pairs.push_back({b, w, o, gme, gb, m_fPrice[U(w)].Value() - m_fPrice[U(o)].Value(),
                                     0.5 * m_bMortgaged[U(w)] * m_fPrice[U(w)].Value()});
                }
            }
        }
    };

    for (const MonopolyComputerRule& order : kMonopolyComputerRuleOrder) {
        if (!order.exchange) {
            const MonopolyComputerBuyRule& rule = kMonopolyComputerBuyRules[U(order.index)];
            for (int b = 1; b <= kSeats; ++b) {
                if (b == me || !m_bInGame[U(b)] ||
                    !MonopolyComputerFigureHolds(rule.figure, figures[U(b)], mine, stalled))
                    continue;
                for (int w = 1; w <= 35; ++w) {
                    if (m_pnOwner[U(w)] != b) continue;
                    const Money amount = Scaled(m_fPrice[U(w)], rule.k - 0.5 * m_bMortgaged[U(w)]);
                    if (!(amount + Money::Units(rule.margin) < m_fMoney[U(me)]) ||
                        !(GainValue(me, w) > rule.gain) || !open(w) || !CanMakeOffer(me, w))
                        continue;
                    return {rule.rule, b, w, 0, amount.Value()};
                }
            }
            continue;
        }
        const MonopolyComputerExchangeRule& rule = kMonopolyComputerExchangeRules[U(order.index)];
        if (!pairsBuilt) buildPairs();
        for (const Pair& p : pairs) {
            if (!MonopolyComputerFigureHolds(rule.when, figures[U(p.b)], mine, stalled)) continue;
            if (!(p.gme > rule.gme) || !(p.gb > rule.gb)) continue;
            const double x = rule.wG * (p.gme - p.gb) + rule.wP * p.priceGap;
            const double amount = x - p.mortgagedW;
            const double otherCash = m_fMoney[U(p.b)].Value();
            bool fits = false;
            switch (rule.money) {
            case MonopolyComputerMoney::A:
                fits = amount + rule.k1 < cash && p.gb < p.gme;
                break;
            case MonopolyComputerMoney::B:
                fits = -x + rule.k1 < otherCash && x < rule.k2 && p.gme < p.gb && p.gb - rule.below < p.gme;
                break;
            case MonopolyComputerMoney::C:
                fits = -x + rule.k1 < otherCash && x + rule.k2 < cash && p.gme < p.gb + rule.above &&
                       p.gb - rule.below < p.gme;
                break;
            }
            if (fits) return {rule.rule, p.b, p.w, p.o, amount};
        }
    }
    return choice;
}

int CMonopoly::ComputerMakeOffer(int seat) {
    const OfferChoice c = ChooseOffer(seat);
    if (c.rule == 0 || !IsSeat(c.other)) return 0;
    const int before = OfferCount(c.other);
    if (c.offered == 0)
        OfferToBuy(seat, c.other, c.amount, c.wanted);
    else
        OfferExchange(seat, c.other, c.amount, c.wanted, c.offered);
    // Counted only when the offer stands in the owner's list, so a step can never repeat for ever.
    return OfferCount(c.other) > before ? 1 : 0;
}

// ---- the turn ----------------------------------------------------------------------------------

void CMonopoly::ComputerTurn(int seat) {
    if (!IsSeat(seat)) {
        m_bComputerTurnDone = 1;
        return;
    }
    const std::size_t s = U(seat);
    if (OfferCount(seat) > 0) {
        ComputerAnswerOffers(seat);
        return;
    }
    if (m_nJailTurns[s] != 0 || m_nMissTurns[s] != 0) {
        m_bComputerTurnDone = 1;
        return;
    }
    // Cash tests in cents: x - 0.001 + margin < cash is x + margin <= cash.
    const Money cash = m_fMoney[s];
    for (int q = kSquares; q >= 1; --q)
        if (CanBuild(q, seat) && m_fBuildPrice[U(q)] + Money::Units(100) <= cash) {
            AddBuilding(seat, q);
            return;
        }
    // A square offered in a pending exchange is not redeemed while the offer waits.
    const auto redeemable = [&](int q, int margin) {
        return m_pnOwner[U(q)] == seat && m_bMortgaged[U(q)] && m_bTradeable[U(q)] &&
               Scaled(m_fPrice[U(q)], m_fRedeemRate) + Money::Units(margin) <= cash;
    };
    for (int q = 1; q <= 35; ++q)
        if (redeemable(q, 70) && IsGroupComplete(q)) {
            RedeemSquare(seat, q);
            return;
        }
    for (int q = 1; q <= 35; ++q)
        if (redeemable(q, 150)) {
            RedeemSquare(seat, q);
            return;
        }
    if (ComputerMakeOffer(seat) == 1) return;
    m_bComputerTurnDone = 1;
}
