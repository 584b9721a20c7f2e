// The chips of the Svara table as pictures: an amount split into a pile of chips, the one pile
// that flies at a time (an ante to the pot, a bet to its spot, a collected bet into the pot, the
// winnings to the winner), the seats' bet piles and the heap of chips in the pot. The money itself
// is counted in numbers by the flow (LandChipFlight); nothing here changes an amount.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "games/svara/Svara.h"

namespace {

using table::U;

// The denominations by index 1..14 (index 0 unused).
constexpr double kValue[15] = {0,   0.01, 0.05, 0.25,  1,      5,      25,     100,
                               500, 1000, 5000, 25000, 100000, 500000, 1000000};
// One chip of index i breaks into kBreak[i] chips of index i - 1.
constexpr int kBreak[15] = {0, 0, 5, 5, 4, 5, 5, 4, 5, 2, 5, 5, 4, 5, 2};

// The columns' offsets of a pile by its arrangement: seats below 4, seat 4, seats 5 to 9, seat 10.
constexpr CPoint kColumn[4][7] = {
    {{0, 0}, {22, 0}, {9, 15}, {-22, 0}, {-13, 15}, {32, 15}, {-35, 15}},
    {{0, 0}, {-14, 14}, {9, 14}, {-24, 30}, {-4, 30}, {-15, 45}, {6, 45}},
    {{0, 0}, {-22, 0}, {-13, 14}, {9, 14}, {-43, 0}, {-2, 27}, {-34, 14}},
    {{0, 0}, {13, 13}, {-10, 14}, {0, 29}, {-31, 14}, {-22, 29}, {-13, 44}},
};
int Arrangement(int seat) {
    return seat < 4 ? 0 : seat == 4 ? 1 : seat <= 9 ? 2 : 3;
}

// A part of a pile: c chips of index d.
struct Part {
    int count = 0, index = 0;
};
struct Stack {
    Part first, second;
    int Height() const { return first.count + second.count; }
};

} // namespace

// ---- splitting an amount into chips --------------------------------------------------------------

int CSvara::CountChipPiles(const int counts[15]) {
    int piles = 0;
    for (int i = 1; i <= 14; ++i)
        if (counts[i] > 0) piles += (counts[i] - 1) / 8 + 1;
    return piles;
}

void CSvara::BreakLargestChip(int counts[15]) {
    for (int i = 14; i >= 2; --i)
        if (counts[i] > 0) {
            --counts[i];
            counts[i - 1] += kBreak[i];
            return;
        }
}

void CSvara::SplitIntoChips(double amount, svara::ChipPile& pile, float unit) {
    pile = {};
    // No amount (or one from a bad message) shows no chips; a huge one is capped so that the
    // counts stay whole numbers (its chips are too many to show anyway).
    if (!std::isfinite(amount) || amount <= 0) return;
    amount = std::min(amount, 1e12);

    int counts[15] = {};
    double r = amount;
    for (int i = 14; i >= 2; --i) {
        const double c = std::trunc(r / kValue[i]);
        counts[i] = static_cast<int>(std::min(c, 1e9));
        r -= c * kValue[i];
    }
    counts[1] = static_cast<int>(std::clamp(std::trunc((r + 0.005) / 0.01), 0.0, 1e9));

    const double u = unit;
    const int sizeClass = amount <= 8 * u ? 1 : amount <= 23 * u ? 2 : amount <= 50 * u ? 3 : 4;
    auto kinds = [&counts] {
        int k = 0;
        for (int i = 1; i <= 14; ++i)
            if (counts[i] > 0) ++k;
        return k;
    };
    if (kinds() < 7 && sizeClass >= 2) {
        const int wanted = sizeClass == 2 ? 3 : sizeClass == 3 ? 5 : 7;
        while (CountChipPiles(counts) < wanted) {
            bool breakable = false;
            for (int i = 2; i <= 14; ++i)
                if (counts[i] > 0) breakable = true;
            if (!breakable) break;
            BreakLargestChip(counts);
        }
    }

    // At most seven piles, from the smallest denomination up.
    Stack stacks[7];
    int made = 0;
    const int present = kinds();
    if (present < 8) {
        for (int i = 1; i <= 14 && made < 7; ++i) {
            const int c = counts[i];
            if (c < 1 || c > 56) continue; // more than 56 of one chip are not shown
            const int parts = (c + 7) / 8;
            int left = c;
            for (int k = parts; k >= 1 && made < 7; --k) {
                const int take = k == 1 ? left : left / k;
                stacks[made++] = {{take, i}, {}};
                left -= take;
            }
        }
    } else {
        // A denomination stacks on the one waiting below it while the piles would not fit.
        int remaining = present;
        int waiting = 0;
        for (int i = 1; i <= 14 && made < 7; ++i) {
            if (counts[i] < 1) continue;
            if (remaining + made >= 8) {
                if (waiting > 0) {
                    stacks[made++] = {{counts[waiting], waiting}, {counts[i], i}};
                    waiting = 0;
                    remaining -= 2;
                } else {
                    waiting = i;
                }
            } else {
                stacks[made++] = {{counts[i], i}, {}};
                --remaining;
            }
        }
    }

    // The tallest piles first; piles of more than eight chips are not shown.
    int column = 0;
    for (int h = 8; h >= 1; --h)
        for (int k = 0; k < made && column < svara::kChipColumns; ++k) {
            const Stack& s = stacks[k];
            if (s.Height() != h) continue;
            int row = 0;
            for (const Part& part : {s.first, s.second})
                for (int c = 0; c < part.count && part.index > 0; ++c)
                    pile[U(column)][U(row++)] = kValue[part.index];
            ++column;
        }
}

// ---- the flight ------------------------------------------------------------------------------------

void CSvara::StartChipFlight(CPoint from, CPoint to, int pile) {
    if (pile < 0 || pile >= svara::kPiles) return;
    m_flightX = static_cast<float>(m_pileCurrent[U(pile)].x);
    m_flightY = static_cast<float>(m_pileCurrent[U(pile)].y);
    m_flightTarget = to;
    m_chipsSeat = pile;
    m_chipsMoving = true;
    const float s = static_cast<float>(static_cast<int>(m_AnimationStep * m_chipSpeed));
    const int dx = to.x - from.x, dy = to.y - from.y;
    const int ax = std::abs(dx), ay = std::abs(dy);
    auto toward = [](int d) { return d > 0 ? 1.0f : -1.0f; };
    m_flightStepX = m_flightStepY = 0;
    if (ax >= ay) {
        if (dx != 0) m_flightStepX = s * toward(dx);
        if (dy != 0) m_flightStepY = s * static_cast<float>(ay) / static_cast<float>(ax) * toward(dy);
    } else {
        m_flightStepY = s * toward(dy);
        if (dx != 0) m_flightStepX = s * static_cast<float>(ax) / static_cast<float>(ay) * toward(dx);
    }
}

void CSvara::StepChipFlight() {
    const int pile = m_chipsSeat;
    if (pile < 0 || pile >= svara::kPiles) {
        m_chipsMoving = false;
        return;
    }
    m_flightX += m_flightStepX;
    m_flightY += m_flightStepY;
    m_pileCurrent[U(pile)] = CPoint(static_cast<int>(m_flightX), static_cast<int>(m_flightY));
    const int s = static_cast<int>(m_AnimationStep * m_chipSpeed);
    const CPoint p = m_pileCurrent[U(pile)];
    const CPoint t = m_flightTarget;
    if (!(t.x - s - 1 < p.x && p.x < t.x + s + 1 && t.y - s - 1 < p.y && p.y < t.y + s + 1)) return;

    m_chipsMoving = false;
    const CPoint stack = m_pileStackPoint[U(pile)];
    InvalidateRect(CRect(stack.x, stack.y, stack.x + 50, stack.y + 25), false);
    // The last position in every arrangement: the seat on turn may change as the pile lands.
    InvalidateRect(CRect(p.x - 44, p.y - 35, p.x + 72, p.y + 68), false);
    m_pileCurrent[U(pile)] = t;
    m_pileCurrent[U(pile)] = m_pileRest[U(pile)];
    for (const int seat : {m_lastActor, m_SeatOnTurn})
        if (seat >= 1 && seat <= std::min(m_PlayerCount, 10)) {
            SplitIntoChips(m_bet[U(seat)], m_chipPiles[U(seat)], m_baseStake);
            const CPoint rest = m_pileRest[U(seat)];
            RepaintPileArea(seat, rest.x, rest.y);
        }
    LandChipFlight();
}

void CSvara::MoveChipsFromSeat(int seat, float amount) {
    if (seat < 1 || seat > 10) return;
    SplitIntoChips(amount, m_chipPiles[svara::kFlyingPile], amount);
    m_pileCurrent[svara::kFlyingPile] = m_itemTarget[U(3 * seat - 2)];
    const CPoint to = m_phase == 0 ? m_potPoint : m_pileRest[U(seat)];
    const CPoint from = m_pileCurrent[svara::kFlyingPile];
    StartChipFlight(from, to, svara::kFlyingPile);
    RepaintPileArea(seat, from.x, from.y);
}

void CSvara::PayWinner(double amount, int seat) {
    int held = 0;
    for (double chip : m_potChips)
        if (chip > 0) ++held;
    // An empty pot (nothing to divide by) gives away every chip it shows.
    const int take =
        m_pot > 0.001f ? std::clamp(static_cast<int>(held * amount / m_pot + 0.001), 0, held) : held;
    for (int i = svara::kPotChips - 1, gone = 0; i >= 0 && gone < take; --i)
        if (m_potChips[U(i)] > 0) {
            m_potChips[U(i)] = 0;
            ++gone;
        }
    InvalidateRect(CRect(m_potPoint.x - 20, m_potPoint.y - 20, m_potPoint.x + 110, m_potPoint.y + 110),
                   false);
    SplitIntoChips(amount, m_chipPiles[svara::kFlyingPile], m_baseStake);
    const CPoint to = seat >= 1 && seat <= 10 ? m_itemTarget[U(3 * seat - 1)] : CPoint(100, 100);
    m_pileCurrent[svara::kFlyingPile] = m_potPoint;
    StartChipFlight(m_potPoint, to, svara::kFlyingPile);
    PlayEffect("win_money");
}

// ---- the pot heap ----------------------------------------------------------------------------------

void CSvara::MovePileToPot(int pile) {
    if (pile < 0 || pile >= svara::kPiles) return;
    int held = 0;
    for (double chip : m_potChips)
        if (chip > 0) ++held;
    svara::ChipPile& from = m_chipPiles[U(pile)];
    for (auto& column : from)
        for (double& chip : column) {
            if (chip <= 0) continue;
            if (held < svara::kPotChips)
                m_potChips[U(held++)] = chip;
            else
                m_potChips[U(199 + LookRandom(100))] = chip; // a full heap keeps its size
            chip = 0;
        }
    ScatterPotChips();
    InvalidateRect(CRect(m_potPoint.x - 15, m_potPoint.y - 15, m_potPoint.x + 100, m_potPoint.y + 100),
                   false);
}

void CSvara::ScatterPotChips() {
    for (int i = 0; i < svara::kPotChips; ++i) {
        if (m_potChips[U(i)] <= 0) continue;
        const int r = i < 10 ? 20 : i < 26 ? 30 : i < 50 ? 40 : i < 100 ? 50 : i < 200 ? 60 : 70;
        const int x = m_potPoint.x + LookRandom(r);
        const int y = m_potPoint.y + LookRandom(r);
        m_potChipPos[U(i)] = CPoint(x - 30, y + 34);
    }
}

// ---- drawing and repainting the piles ----------------------------------------------------------

void CSvara::RepaintPileArea(int seat, int x, int y) {
    CRect r;
    if (seat < 4)
        r = CRect(x - 35, y - 35, x + 72, y + 35);
    else if (seat == 4)
        r = CRect(x - 34, y - 35, x + 49, y + 65);
    else if (seat <= 9)
        r = CRect(x - 44, y - 35, x + 57, y + 47);
    else if (seat == 10)
        r = CRect(x - 25, y - 35, x + 55, y + 68);
    else
        return;
    InvalidateRect(r, false);
}

void CSvara::DrawChipPile(int pile, CDC* dc, const svara::ChipPile& entries, CPoint at) {
    // The flying pile lies as the seat on turn's would.
    const int seat = pile > m_PlayerCount ? m_SeatOnTurn : pile;
    const int a = Arrangement(seat);
    for (int c = 0; c < svara::kChipColumns; ++c) {
        const CPoint d = kColumn[a][c];
        for (int r = 0; r < svara::kChipRows; ++r)
            if (entries[U(c)][U(r)] > 0) DrawChip(entries[U(c)][U(r)], at.x + d.x, at.y + d.y - 2 * r, dc);
    }
}

void CSvara::DrawChipPiles(CDC* dc) {
    for (int pile = 0; pile < svara::kPiles; ++pile)
        DrawChipPile(pile, dc, m_chipPiles[U(pile)], m_pileCurrent[U(pile)]);
}

void CSvara::DrawPotChips(CDC* dc) {
    for (int i = 0; i < svara::kPotChips; ++i)
        if (m_potChips[U(i)] > 0) DrawChip(m_potChips[U(i)], m_potChipPos[U(i)].x, m_potChipPos[U(i)].y, dc);
}
