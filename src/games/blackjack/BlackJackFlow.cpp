// The Black Jack round: its state machine on timers 1 and 2, the shoe, dealing and card flights,
// chip stacks and their flights, the betting round and sitting out.
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <vector>

#include "app/Random.h"
#include "games/blackjack/BlackJack.h"

using namespace blackjack;

namespace {
using table::U;

// The per-tick step of a flight: the longer axis moves by the speed, the other in proportion.
void FlightStep(int dx, int dy, int speed, float& stepX, float& stepY) {
    const int adx = std::abs(dx), ady = std::abs(dy);
    stepX = stepY = 0;
    if (adx == 0 && ady == 0) return;
    const float s = static_cast<float>(speed);
    if (adx >= ady) {
        stepX = dx > 0 ? s : -s;
        stepY = static_cast<float>(dy) * s / static_cast<float>(adx);
    } else {
        stepY = dy > 0 ? s : -s;
        stepX = static_cast<float>(dx) * s / static_cast<float>(ady);
    }
}
} // namespace

// ---- the state machine ---------------------------------------------------------------------------

void CBlackJack::NewRound() {
    m_dealerDrawing = false;
    m_currentHand = 0;
    m_keepLandedStack = false;
    m_continueAfterBust = false;
    m_hitPending = false;
    m_doubleSequence = 0;
    m_continueInsurance = false;
    m_dealing = false;
    m_continueBetting = false;
    m_flyingStackCode = 0;
    m_flightDescriptor = 0;
    m_Moving = false;
    m_cardsDealt = 0;
    m_splitSequence = 0;
    m_Phase = 0;
    m_chipsInFlight = false;
    m_noStakeRound = false;
    ++m_roundNumber;
    ShuffleShoe();
    AssignShoePictures();
    for (int s = 0; s <= m_PlayerCount; ++s) {
        if (s > 0 && m_money[U(s)] < kPresent) m_seatState[U(s)] = 0;
        m_outcome[U(s)].fill(-1);
        m_handDone[U(s)] = {false, false};
        m_hasSplit[U(s)] = m_hasBet[U(s)] = m_inRound[U(s)] = false;
        // A computer that sat out plays again; the person stays out until "I'm Back".
        if (m_seatState[U(s)] == 2 || (m_seatState[U(s)] == 1 && m_seatKind[U(s)] == 2))
            m_seatState[U(s)] = 3;
        m_stakes[U(s)].fill(0);
        for (int h = 0; h < kHands; ++h) {
            m_handTotal[U(s)][U(h)] = {0, 0};
            m_cardCount[U(s)][U(h)] = 0;
            m_cards[U(s)][U(h)].fill(0);
            m_cardPoint[U(s)][U(h)].fill(m_shoePoint);
            m_cardTarget[U(s)][U(h)].fill(m_shoePoint);
        }
    }
    for (int i = 0, s = NextSeat(m_starter); i < m_PlayerCount - 1; ++i, s = NextSeat(s))
        if (m_seatState[U(s)] == 3) {
            m_starter = s;
            break;
        }
    const int labelY[kSeats] = {0, 400, 383, 105, 105, 310};
    for (int s = 1; s <= m_PlayerCount; ++s)
        m_BalloonPos[U(s)] = CPoint(m_NamePos[U(s)].x + (s == 1 ? 15 : 0), labelY[s]);
    m_SeatOnTurn = m_starter;
    m_prevTurn = m_starter == 1 ? m_PlayerCount : m_starter - 1;
    for (auto& row : m_chipStack)
        for (ChipStack& st : row)
            st = {};
    for (auto& row : m_stackPoint)
        row.fill(kOffTable);
    if (m_SeatOnTurn == 1) ResetBetSlider(1);
    if (m_Log) {
        std::string line = "round " + std::to_string(m_roundNumber) + " starter " + std::to_string(m_starter);
        for (int s = 1; s <= m_PlayerCount; ++s)
            line += " " + std::to_string(m_seatState[U(s)]) + ":" + FormatMoney(m_money[U(s)]);
        Log(line);
    }
}

void CBlackJack::EndRound() {
    m_Phase = 5;
    Log("end");
    NewRound();
    InvalidateAll(true);
}

void CBlackJack::MoveLabels(int phase) {
    static constexpr CPoint kInsurance[kSeats] = {{}, {0, -100}, {0, -100}, {0, 100}, {0, 100}, {0, -100}};
    static constexpr CPoint kPlay[kSeats] = {{}, {65, 15}, {65, 15}, {65, -20}, {-60, -20}, {-60, 15}};
    for (int s = 1; s <= m_PlayerCount && s < kSeats; ++s) {
        const CPoint d = phase == 1 ? kInsurance[s] : kPlay[s];
        m_BalloonPos[U(s)] = CPoint(m_BalloonPos[U(s)].x + d.x, m_BalloonPos[U(s)].y + d.y);
    }
}

bool CBlackJack::SomethingMoves() const {
    // The double, split and hit sequences and the dealer's draw count as moving until their card
    // and chips have landed, so no click or computer decision acts in between.
    return m_Moving || m_chipsInFlight || m_dealing || m_doubleSequence != 0 || m_splitSequence != 0 ||
           m_hitPending || m_dealerDrawing || m_continueAfterBust;
}

void CBlackJack::GameFlowStep() {
    const bool still = !m_Moving && !m_chipsInFlight;
    if (still && m_Phase == 4 && m_currentHand == -1) NextSettlementSeat();
    if (!m_Moving && !m_chipsInFlight && m_Phase == 4 && m_currentHand >= 0 && m_currentHand <= 2)
        ReturnStakeStep();
    if (!m_Moving && !m_chipsInFlight && m_Phase == 4 && m_currentHand > 2) SettleStep();
    if (m_Moving && !m_chipsInFlight) AdvanceCardFlight();
    if (m_dealing && !m_Moving && !m_chipsInFlight) DealInitialStep();
    if (m_doubleSequence > 0 && !m_Moving && !m_chipsInFlight) DoubleStep();
    if (m_splitSequence > 0 && !m_Moving && !m_chipsInFlight) SplitStep();
    if (m_chipsInFlight && !m_Moving) AdvanceChipFlight();
    UpdateControls();
}

void CBlackJack::BiddingStep() {
    if (m_Moving || m_chipsInFlight || SomethingMoves()) return;
    const int s = m_SeatOnTurn;
    const bool computer = s >= 1 && s <= m_PlayerCount && m_seatKind[U(s)] == 2 && m_seatState[U(s)] == 3;
    switch (m_Phase) {
    case 0:
        if (m_noStakeRound) {
            // Nobody bet. While the person sat out with money the table waits for "I'm Back";
            // otherwise the next round starts after this pause and the computers come back in it.
            if (m_seatState[1] != 1) EndRound();
            return;
        }
        if (computer && !m_hasBet[U(s)]) ComputerBet(s);
        break;
    case 1:
        if (computer) ComputerInsurance(s);
        break;
    case 2:
        if (computer) ComputerPlay(s, m_currentHand);
        break;
    case 3:
        DealerDrawStep();
        break;
    default:
        break;
    }
    UpdateControls();
}

unsigned CBlackJack::StepsWithWork() const {
    if (!m_localGame) return 0;
    unsigned work = 0;
    if (m_Moving || m_chipsInFlight || m_dealing || m_doubleSequence > 0 || m_splitSequence > 0 ||
        m_Phase == 4)
        work |= kFlowWork;
    const int s = m_SeatOnTurn;
    const bool computer = s >= 1 && s <= m_PlayerCount && m_seatKind[U(s)] == 2 && m_seatState[U(s)] == 3;
    if ((m_Phase == 0 && m_noStakeRound && m_seatState[1] != 1) ||
        (m_Phase == 0 && computer && !m_hasBet[U(s)]) || (computer && (m_Phase == 1 || m_Phase == 2)) ||
        m_Phase == 3)
        work |= kBiddingWork;
    return work;
}

// ---- the person's gates --------------------------------------------------------------------------

bool CBlackJack::HumanMayAct() const {
    return m_SeatOnTurn == 1 && m_seatState[1] == 3 && !SomethingMoves();
}

bool CBlackJack::CanBetNow() const {
    return m_Phase == 0 && HumanMayAct() && !m_hasBet[1] && !m_noStakeRound;
}

bool CBlackJack::CanComeBackNow() const {
    return m_seatState[1] == 1;
}

bool CBlackJack::SliderShown() const {
    return CanBetNow() && m_betStopCount >= 2;
}

bool CBlackJack::CanInsureNow() const {
    return m_Phase == 1 && HumanMayAct() && m_inRound[1];
}

bool CBlackJack::CanPlayNow() const {
    return m_Phase == 2 && HumanMayAct() && m_inRound[1];
}

// ---- shoe, dealing and card flights --------------------------------------------------------------

void CBlackJack::ShuffleShoe() {
    std::vector<int> order(kShoeCards);
    std::iota(order.begin(), order.end(), 1);
    rnd::Shuffle(order.begin(), order.end());
    m_shoe[0] = 0;
    for (int i = 1; i <= kShoeCards; ++i) {
        const int n = (order[U(i - 1)] - 1) % 52 + 1;
        m_shoe[U(i)] = ((n - 1) / 13 + 1) * 100 + (n - 1) % 13 + 2;
    }
    if (m_Log) {
        std::string line = "shoe";
        for (int i = 1; i <= kShoeCards; ++i)
            line += " " + std::to_string(m_shoe[U(i)]);
        Log(line);
    }
}

void CBlackJack::DealCard(int seat, int hand) {
    if (seat < 0 || seat > m_PlayerCount || hand < 0 || hand >= kHands) return;
    const int index = m_cardCount[U(seat)][U(hand)];
    if (index >= kHandCards || m_cardsDealt >= kShoeCards) return;
    const int code = m_shoe[U(++m_cardsDealt)];
    m_cards[U(seat)][U(hand)][U(index)] = code;
    ++m_cardCount[U(seat)][U(hand)];
    LayoutHand(seat, hand);
    for (int i = 0; i < index; ++i)
        m_cardPoint[U(seat)][U(hand)][U(i)] = m_cardTarget[U(seat)][U(hand)][U(i)];
    m_cardPoint[U(seat)][U(hand)][U(index)] = m_shoePoint;
    const CPoint to = m_cardTarget[U(seat)][U(hand)][U(index)];
    Log("card " + std::to_string(seat) + "." + std::to_string(hand) + " " + std::to_string(code));
    StartCardFlight(m_shoePoint.x, m_shoePoint.y, to.x, to.y, seat * 40 + hand * 20 + index);
    InvalidateCardRect(m_shoePoint);
}

void CBlackJack::LayoutHand(int seat, int hand) {
    if (seat < 0 || seat > m_PlayerCount || hand < 0 || hand >= kHands) return;
    const int first = m_cardCount[U(seat)][0], second = m_cardCount[U(seat)][1];
    if (first == 0 && second == 0) return;
    const CPoint b = m_handBasePoint[U(seat)];
    const int spread = m_cardSpread[U(seat)];
    const int c = m_cardCount[U(seat)][U(hand)];
    int step = 20;
    if (c > 1 && (c - 1) * 20 > spread) step = spread / (c - 1);
    const bool down = seat == 0 || seat == 3 || seat == 4;
    int x = b.x;
    if (second > 0) x = down ? b.x + hand * 60 - 30 : b.x + 30 - hand * 60;
    for (int i = 0; i < c && i < kHandCards; ++i)
        m_cardTarget[U(seat)][U(hand)][U(i)] = CPoint(x, down ? b.y + step * i : b.y - step * i);
    if (step < 20) InvalidateHandArea(seat, hand);
}

void CBlackJack::StartCardFlight(int fromX, int fromY, int toX, int toY, int slot) {
    const int seat = slot / 40, hand = slot % 40 / 20, index = slot % 20;
    const CPoint at = m_cardPoint[U(seat)][U(hand)][U(index)];
    m_MoveX = static_cast<float>(at.x);
    m_MoveY = static_cast<float>(at.y);
    m_MoveTarget = CPoint(toX, toY);
    m_flyingCardSlot = slot;
    m_Moving = true;
    FlightStep(toX - fromX, toY - fromY, m_AnimationStep, m_MoveStepX, m_MoveStepY);
}

void CBlackJack::AdvanceCardFlight() {
    const int slot = m_flyingCardSlot;
    const int seat = slot / 40, hand = slot % 40 / 20, index = slot % 20;
    CPoint& at = m_cardPoint[U(seat)][U(hand)][U(index)];
    InvalidateCardRect(at);
    m_MoveX += m_MoveStepX;
    m_MoveY += m_MoveStepY;
    at = CPoint(static_cast<int>(m_MoveX), static_cast<int>(m_MoveY));
    const int reach = m_AnimationStep + 1;
    if (std::abs(at.x - m_MoveTarget.x) < reach && std::abs(at.y - m_MoveTarget.y) < reach) {
        if (!m_dealing) PlaySound("card");
        m_Moving = false;
        at = m_MoveTarget;
        InvalidateCardRect(at);
        OnCardLanded(seat, hand);
        return;
    }
    InvalidateCardRect(at);
}

void CBlackJack::OnCardLanded(int seat, int hand) {
    if (m_doubleSequence > 0 && m_doubleSequence % 10 == 3) OnDoubleCardLanded();
    EvaluateHand(seat, hand);
    if (m_splitSequence > 0 && m_splitSequence % 10 == 7) OnSplitCardsLanded();
    if (m_hitPending) OnHitCardLanded();
    if (m_dealerDrawing) OnDealerCardLanded();
}

// The dealer gets one card only; he draws the rest in his own turn, so there is no hole card and a
// blackjack of his shows only at the settlement (insurance is still offered on his ace).
void CBlackJack::DealInitialStep() {
    const int last = LastSeat();
    auto inDeal = [&](int s) { return m_seatState[U(s)] == 3 && m_inRound[U(s)]; };
    for (int s = m_starter;; s = NextSeat(s)) {
        if (inDeal(s) && m_cardCount[U(s)][0] == 0) {
            DealCard(s, 0);
            return;
        }
        if (s == last) break;
    }
    if (m_cardCount[0][0] == 0) {
        DealCard(0, 0);
        return;
    }
    for (int s = m_starter;; s = NextSeat(s)) {
        if (inDeal(s) && m_cardCount[U(s)][0] == 1) {
            DealCard(s, 0);
            return;
        }
        if (s == last) break;
    }
    m_dealing = false;
    StartInsurance();
}

// ---- chip stacks and their flights ---------------------------------------------------------------

void CBlackJack::AddChips(int seat, int spot, float amount) {
    if (seat < 1 || seat > m_PlayerCount || spot < 0 || spot >= kSpots) return;
    StartChipsToSpot(seat, spot, amount);
    m_stakes[U(seat)][U(SlotOfSpot(spot))] += amount;
    m_money[U(seat)] -= amount;
    InvalidateSpotText(seat, spot);
    InvalidateMoneyArea(seat);
    PlaySound("coins");
}

void CBlackJack::StartChipsToSpot(int seat, int spot, float amount) {
    const int k = SlotOfSpot(spot);
    BuildChipStack(amount, m_chipStack[kFlyingRow][U(k)], m_betUnit);
    const CPoint from = m_NamePos[U(seat)];
    m_stackPoint[kFlyingRow][U(k)] = from;
    m_flightDescriptor = spot * 10 + seat;
    StartChipFlight(from, m_spotPoint[U(seat)][U(spot)], k * 10 + kFlyingRow);
}

void CBlackJack::StartPayoutFlight(int seat, int spot, float amount) {
    const int k = SlotOfSpot(spot);
    BuildChipStack(amount, m_chipStack[kFlyingRow][U(k)], m_betUnit);
    const CPoint from(m_NamePos[0].x, m_NamePos[0].y - 20);
    m_stackPoint[kFlyingRow][U(k)] = from;
    m_flightDescriptor = spot * 10 + seat;
    StartChipFlight(from, m_spotPoint[U(seat)][U(spot)], k * 10 + kFlyingRow);
}

void CBlackJack::StartChipFlight(CPoint from, CPoint to, int code) {
    const int slot = code / 10, row = code % 10;
    const CPoint at = m_stackPoint[U(row)][U(slot)];
    m_chipFlightX = static_cast<float>(at.x);
    m_chipFlightY = static_cast<float>(at.y);
    m_chipFlightTarget = to;
    m_flyingStackCode = code;
    m_chipsInFlight = true;
    const int speed = static_cast<int>(m_AnimationStep * m_chipSpeedFactor);
    FlightStep(to.x - from.x, to.y - from.y, speed, m_chipStepX, m_chipStepY);
}

void CBlackJack::AdvanceChipFlight() {
    const int slot = m_flyingStackCode / 10, row = m_flyingStackCode % 10;
    CPoint& at = m_stackPoint[U(row)][U(slot)];
    InvalidateChipArea(row, at.x, at.y);
    m_chipFlightX += m_chipStepX;
    m_chipFlightY += m_chipStepY;
    at = CPoint(static_cast<int>(m_chipFlightX), static_cast<int>(m_chipFlightY));
    InvalidateChipArea(row, at.x, at.y);
    const int reach = static_cast<int>(m_AnimationStep * m_chipSpeedFactor) + 1;
    if (std::abs(at.x - m_chipFlightTarget.x) < reach && std::abs(at.y - m_chipFlightTarget.y) < reach)
        OnChipsLanded();
}

void CBlackJack::OnChipsLanded() {
    m_chipsInFlight = false;
    const int slot = m_flyingStackCode / 10, row = m_flyingStackCode % 10;
    const int d = m_flightDescriptor;
    if (d >= 0) {
        const int seat = d % 10, spot = d / 10;
        const int k = SlotOfSpot(spot);
        InvalidateSpotText(seat, spot);
        BuildChipStack(m_stakes[U(seat)][U(k)], m_chipStack[U(seat)][U(k)], m_betUnit);
        if (!m_continueAfterBust) m_stackPoint[U(seat)][U(k)] = m_chipFlightTarget;
    } else if (d == -2) {
        m_chipStack[U(row)][U(slot)] = {};
    }
    if (!m_continueAfterBust && !m_keepLandedStack)
        m_stackPoint[U(row)][U(slot)] = kOffTable;
    else
        m_stackPoint[U(row)][U(slot)] = m_chipFlightTarget; // a lost stake lies on the tray itself
    InvalidateChipArea(row, m_chipFlightTarget.x, m_chipFlightTarget.y);
    m_keepLandedStack = false;
    if (m_continueBetting) {
        m_continueBetting = false;
        NextBettor();
    }
    if (m_continueInsurance) {
        m_continueInsurance = false;
        NextInsuranceSeat();
    }
    if (m_splitSequence > 0 && m_splitSequence % 10 == 2) ++m_splitSequence;
    if (m_continueAfterBust) OnBustChipsLanded();
}

void CBlackJack::InvalidateChipArea(int /*seat*/, int x, int y) {
    Invalidate(CRect(x - 35, y - 30, x + 75, y + 25), true);
}

int CBlackJack::CountChipColumns(const ChipCounts& counts) {
    int columns = 0;
    for (int c : counts)
        columns += (c + 5) / 6;
    return columns;
}

void CBlackJack::BreakLargestChip(ChipCounts& counts) {
    for (int i = 0; i < kChipKinds - 1; ++i)
        if (counts[U(i)] > 0) {
            --counts[U(i)];
            counts[U(i + 1)] += static_cast<int>(std::lround(kChipValues[U(i)] / kChipValues[U(i + 1)]));
            return;
        }
}

void CBlackJack::BuildChipStack(double amount, ChipStack& stack, float unit) {
    stack = {};
    ChipCounts counts{};
    double rest = amount;
    for (int i = 0; i < kChipKinds - 1; ++i) {
        const double v = kChipValues[U(i)];
        counts[U(i)] = static_cast<int>(rest / v);
        rest -= counts[U(i)] * v;
    }
    counts[kChipKinds - 1] = std::max(0, static_cast<int>((rest + 0.005) / 0.01));
    auto used = [&] {
        int n = 0;
        for (int c : counts)
            n += c > 0 ? 1 : 0;
        return n;
    };
    if (amount > 20.0 * unit && used() < 3)
        while (CountChipColumns(counts) < 3) {
            const ChipCounts before = counts;
            BreakLargestChip(counts);
            if (counts == before) break;
        }

    // Columns, each of up to two denominations (index, count), from the smallest denomination up.
    struct Column {
        int kind[2] = {-1, -1};
        int count[2] = {0, 0};
        int Height() const { return count[0] + count[1]; }
    };
    std::vector<Column> columns;
    std::vector<int> kinds; // used denominations, smallest first
    for (int i = kChipKinds - 1; i >= 0; --i)
        if (counts[U(i)] > 0) kinds.push_back(i);
    if (kinds.size() < 3) {
        for (int i : kinds) {
            const int c = counts[U(i)];
            if (c <= 6) {
                columns.push_back({{i, -1}, {c, 0}});
            } else if (c <= 12) {
                columns.push_back({{i, -1}, {c / 2, 0}});
                columns.push_back({{i, -1}, {c - c / 2, 0}});
            } else {
                const int a = c / 3, b = (c - a) / 2;
                columns.push_back({{i, -1}, {a, 0}});
                columns.push_back({{i, -1}, {b, 0}});
                columns.push_back({{i, -1}, {c - a - b, 0}});
            }
        }
    } else {
        if (kinds.size() >= 7) kinds.pop_back(); // the largest is not shown
        std::vector<bool> placed(kinds.size(), false);
        int k = static_cast<int>(kinds.size());
        for (std::size_t j = 0; j < kinds.size(); ++j) {
            if (placed[j]) continue;
            const int filled = static_cast<int>(columns.size());
            if (k + filled > 3) {
                std::size_t smaller = j;
                for (std::size_t e = 0; e < j; ++e)
                    if (!placed[e]) {
                        smaller = e;
                        break;
                    }
                if (smaller == j) continue; // left for a larger one to take
                columns.push_back(
                    {{kinds[smaller], kinds[j]}, {counts[U(kinds[smaller])], counts[U(kinds[j])]}});
                placed[smaller] = placed[j] = true;
                k -= 2;
            } else {
                columns.push_back({{kinds[j], -1}, {counts[U(kinds[j])], 0}});
                placed[j] = true;
                --k;
            }
        }
    }
    std::size_t out = 0;
    for (int height = 6; height >= 1 && out < stack.size(); --height)
        for (const Column& col : columns) {
            if (col.Height() != height || out >= stack.size()) continue;
            int place = 0;
            for (int part = 0; part < 2; ++part)
                for (int n = 0; n < col.count[part]; ++n)
                    stack[out][U(place++)] = kChipValues[U(col.kind[part])];
            ++out;
        }
}

// ---- the betting round and sitting out -----------------------------------------------------------

void CBlackJack::NextBettor() {
    m_prevTurn = m_SeatOnTurn;
    auto qualifies = [&](int s) {
        return m_seatState[U(s)] == 3 && !m_hasBet[U(s)] && m_money[U(s)] > m_betUnit;
    };
    int next = 0;
    for (int i = 0, s = NextSeat(m_SeatOnTurn); i < m_PlayerCount - 1; ++i, s = NextSeat(s))
        if (qualifies(s)) {
            next = s;
            break;
        }
    // The starter had its turn whatever its money; every later bettor needs more than the unit.
    if (next == 0 && m_SeatOnTurn >= 1 && qualifies(m_SeatOnTurn)) next = m_SeatOnTurn;
    if (next == 0) {
        EndBetting();
    } else {
        m_SeatOnTurn = next;
        m_noStakeRound = false;
    }
    InvalidatePanel(m_prevTurn);
    InvalidatePanel(m_SeatOnTurn);
    if (m_SeatOnTurn == 1 && next == 1) ResetBetSlider(1);
    if (m_SeatOnTurn == 1 || m_prevTurn == 1) InvalidateControlPanel(true);
}

void CBlackJack::PlaceBet(int seat, float amount) {
    if (seat < 1 || seat > m_PlayerCount) return;
    if (amount > m_money[U(seat)]) amount = m_money[U(seat)];
    Log("bet " + std::to_string(seat) + " " + FormatMoney(amount));
    InvalidateLabel(m_prevTurn);
    AddChips(seat, 0, amount);
    m_hasBet[U(seat)] = true;
    m_continueBetting = true;
    ShowActionLabel(seat, 1, amount);
    InvalidateSpotText(seat, 0);
    m_inRound[U(seat)] = true;
    PlaySound("coins");
}

void CBlackJack::SitOut(int seat) {
    if (seat < 1 || seat > m_PlayerCount) return;
    Log("sit out " + std::to_string(seat));
    m_seatState[U(seat)] = 1;
    m_inRound[U(seat)] = false;
    InvalidateLabel(m_prevTurn);
    ShowActionLabel(seat, 2, 0);
    NextBettor();
    if (seat == 1) InvalidateControlPanel(true);
}

void CBlackJack::ComeBack(int seat) {
    if (seat < 1 || seat > m_PlayerCount || m_seatState[U(seat)] != 1) return;
    Log("back " + std::to_string(seat));
    m_seatState[U(seat)] = 2;
    bool anyPlaying = false;
    for (int s = 1; s <= m_PlayerCount; ++s)
        anyPlaying = anyPlaying || m_seatState[U(s)] == 3;
    if (!anyPlaying) m_seatState[U(seat)] = 3;
    // A bet whose chips still fly passes the turn itself when they land.
    if (m_Phase == 0 && !m_continueBetting && !m_dealing) {
        InvalidateLabel(m_SeatOnTurn);
        NextBettor();
    }
    if (seat == 1) InvalidateControlPanel(true);
    InvalidatePanel(seat);
    InvalidateSpotText(seat, 0);
}

void CBlackJack::EndBetting() {
    int inRound = 0;
    for (int s = 1; s <= m_PlayerCount; ++s)
        inRound += m_seatState[U(s)] == 3 && m_inRound[U(s)] ? 1 : 0;
    if (inRound > 0) {
        m_dealing = true;
        PlaySound("deal");
        HideActionLabel();
        InvalidateLabel(m_prevTurn);
        Log("deal");
    } else {
        m_noStakeRound = true;
        Log("no stake");
    }
    InvalidatePanel(m_SeatOnTurn);
}

void CBlackJack::ResetBetSlider(int seat) {
    if (seat < 1 || seat > m_PlayerCount) return;
    const float money = m_money[U(seat)];
    if (m_maxBet >= money) {
        const float top = std::trunc(money / m_betUnit + 0.001f) * m_betUnit + 0.000001f;
        BuildBetStops(seat, m_betUnit, top, m_betUnit);
    } else {
        BuildBetStops(seat, m_betUnit, m_maxBet, m_betUnit);
    }
    m_knobOffset = 0;
    m_betStopIndex = 0;
    m_chosenBet = static_cast<float>(m_betStops[0].value);
}

void CBlackJack::BuildBetStops(int /*seat*/, float min, float max, float step) {
    constexpr double e = 0.0001;
    int n = 0;
    m_betStops[U(n++)].value = min;
    double x = min;
    while (x < max - e && n < kMaxBetStops && step > e) {
        const double next = x + step;
        if (x + e < max && max < next - e) {
            m_betStops[U(n++)].value = max;
            break;
        }
        m_betStops[U(n++)].value = next;
        x = next;
    }
    m_betStopCount = n;
    const double first = m_betStops[0].value, span = m_betStops[U(n - 1)].value - first;
    for (int i = 0; i < n - 1; ++i)
        m_betStops[U(i)].position = span > 0 ? static_cast<double>(static_cast<int>(
                                                   m_sliderWidth * (m_betStops[U(i)].value - first) / span))
                                             : 0.0;
    m_betStops[U(n - 1)].position = m_sliderWidth;
}

void CBlackJack::BetSliderUp() {
    if (!SliderShown() || m_betStopIndex + 1 >= m_betStopCount) return;
    ++m_betStopIndex;
    m_knobOffset = static_cast<int>(m_betStops[U(m_betStopIndex)].position);
    m_chosenBet = static_cast<float>(m_betStops[U(m_betStopIndex)].value);
    InvalidateControlPanel(false);
}

void CBlackJack::BetSliderDown() {
    if (!SliderShown() || m_betStopIndex <= 0) return;
    --m_betStopIndex;
    m_knobOffset = static_cast<int>(m_betStops[U(m_betStopIndex)].position);
    m_chosenBet = static_cast<float>(m_betStops[U(m_betStopIndex)].value);
    InvalidateControlPanel(false);
}

int CBlackJack::StopForPosition(int pos) const {
    const double p = pos;
    for (int i = 0; i < m_betStopCount; ++i) {
        const double here = m_betStops[U(i)].position;
        if (p == here) return i;
        if (i + 1 < m_betStopCount) {
            const double there = m_betStops[U(i + 1)].position;
            if (p > here && p < there) return p - here < there - p ? i : i + 1;
        }
    }
    return p <= 0 || m_betStopCount == 0 ? 0 : m_betStopCount - 1;
}
