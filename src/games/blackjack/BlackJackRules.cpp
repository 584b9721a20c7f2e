// Black Jack hand values and the players' actions; insurance, the dealer's play and the settlement.
#include "games/blackjack/BlackJack.h"

using namespace blackjack;

namespace {
using table::U;

int Rank(int code) {
    return code % 100;
}

void TakeHigherTotal(std::array<int, 2>& total) {
    if (total[1] > 0) {
        total[0] = total[1];
        total[1] = 0;
    }
}
} // namespace

// ---- hand values ---------------------------------------------------------------------------------

std::array<int, 2> CBlackJack::HandValue(const int* cards, int count, bool aceStartsOther, bool finished) {
    int sum = 0;
    bool ace = false;
    for (int i = 0; i < count; ++i) {
        const int r = Rank(cards[i]);
        if (r == 14) {
            sum += 1;
            ace = true;
        } else if (r >= 10 && r <= 13) {
            sum += 10;
        } else if (r >= 2) {
            sum += r;
        }
    }
    std::array<int, 2> t{sum, 0};
    // A split ace with a ten is 21; a split ten with an ace stays a blackjack.
    if (sum == 11 && ace && count == 2 && !aceStartsOther)
        t = {100, 0};
    else if (sum <= 10 && ace)
        t = {sum, sum + 10};
    else if (sum == 11 && ace)
        t = {21, 0};
    if (finished) TakeHigherTotal(t);
    return t;
}

void CBlackJack::EvaluateHand(int seat, int hand) {
    if (seat < 0 || seat > m_PlayerCount || hand < 0 || hand >= kHands) return;
    const bool aceStartsOther = Rank(m_cards[U(seat)][1][0]) == 14;
    m_handTotal[U(seat)][U(hand)] = HandValue(m_cards[U(seat)][U(hand)].data(), m_cardCount[U(seat)][U(hand)],
                                              aceStartsOther, m_handDone[U(seat)][U(hand)]);
    InvalidateBadges(seat);
}

bool CBlackJack::CanDouble(int seat, int hand) const {
    if (seat < 1 || seat > m_PlayerCount || hand < 0 || hand >= kHands) return false;
    const int t = m_handTotal[U(seat)][U(hand)][0];
    return t >= 9 && t <= 11 && m_cardCount[U(seat)][U(hand)] == 2 && !m_handDone[U(seat)][U(hand)];
}

bool CBlackJack::CanSplit(int seat) const {
    if (seat < 1 || seat > m_PlayerCount) return false;
    const auto& c = m_cards[U(seat)][0];
    return !m_hasSplit[U(seat)] && m_cardCount[U(seat)][0] == 2 && c[0] > 0 && Rank(c[0]) == Rank(c[1]);
}

// ---- the actions ---------------------------------------------------------------------------------

void CBlackJack::Hit(int seat, int hand) {
    if (seat < 1 || seat > m_PlayerCount || hand < 0 || hand >= kHands) return;
    Log("hit " + std::to_string(seat) + "." + std::to_string(hand));
    InvalidateLabel(m_SeatOnTurn);
    InvalidateLabel(m_prevTurn);
    ShowActionLabel(seat, 6, 0);
    m_hitPending = true;
    DealCard(seat, hand);
}

void CBlackJack::OnHitCardLanded() {
    m_hitPending = false;
    const int s = m_SeatOnTurn, h = m_currentHand;
    if (s < 1 || s > m_PlayerCount) return;
    const int t = m_handTotal[U(s)][U(h)][0];
    if (t == 21)
        FinishHandAndGoOn(s, h);
    else if (t > 21 && t != 100)
        Bust(s, h);
}

void CBlackJack::FinishHandAndGoOn(int seat, int hand) {
    if (m_hasSplit[U(seat)] && hand == 0 && !m_handDone[U(seat)][1]) {
        m_handDone[U(seat)][0] = true;
        m_currentHand = 1;
        if (seat == 1) InvalidateControlPanel(true);
    } else {
        NextPlayer();
    }
}

void CBlackJack::Stand(int seat, int hand) {
    if (seat < 1 || seat > m_PlayerCount || hand < 0 || hand >= kHands) return;
    Log("stand " + std::to_string(seat) + "." + std::to_string(hand));
    InvalidateLabel(m_SeatOnTurn);
    InvalidateLabel(m_prevTurn);
    ShowActionLabel(seat, 7, 0);
    TakeHigherTotal(m_handTotal[U(seat)][U(hand)]);
    FinishHandAndGoOn(seat, hand);
    InvalidateBadges(seat);
}

void CBlackJack::DoubleDown(int seat, int hand) {
    if (seat < 1 || seat > m_PlayerCount || hand < 0 || hand >= kHands) return;
    Log("double " + std::to_string(seat) + "." + std::to_string(hand));
    InvalidateLabel(m_SeatOnTurn);
    InvalidateLabel(m_prevTurn);
    ShowActionLabel(seat, 8, 0);
    m_doubleSequence = hand * 100 + seat * 10 + 1;
}

void CBlackJack::DoubleStep() {
    const int hand = m_doubleSequence / 100, seat = m_doubleSequence / 10 % 10, step = m_doubleSequence % 10;
    if (step == 1) {
        // The stake goes once more onto its own spot; the money may fall below zero here.
        const int spot = m_hasSplit[U(seat)] ? (hand == 0 ? 1 : 2) : 0;
        AddChips(seat, spot, m_stakes[U(seat)][U(hand)]);
        ++m_doubleSequence;
    } else if (step == 2) {
        ++m_doubleSequence;
        DealCard(seat, hand);
    }
}

void CBlackJack::OnDoubleCardLanded() {
    const int hand = m_doubleSequence / 100, seat = m_doubleSequence / 10 % 10;
    m_doubleSequence = 0;
    m_handDone[U(seat)][U(hand)] = true;
    FinishHandAndGoOn(seat, hand);
}

void CBlackJack::Split(int seat) {
    if (seat < 1 || seat > m_PlayerCount || !CanSplit(seat)) return;
    Log("split " + std::to_string(seat));
    const int dx = seat <= 3 ? 30 : -30;
    m_BalloonPos[U(seat)] = CPoint(m_BalloonPos[U(seat)].x + dx, m_BalloonPos[U(seat)].y);
    m_hasSplit[U(seat)] = true;
    m_cards[U(seat)][1][0] = m_cards[U(seat)][0][1];
    m_cardPoint[U(seat)][1][0] = m_cardPoint[U(seat)][0][1];
    m_cards[U(seat)][0][1] = 0;
    m_cardCount[U(seat)][0] = 1;
    m_cardCount[U(seat)][1] = 1;
    LayoutHand(seat, 0);
    LayoutHand(seat, 1);
    m_stackPoint[U(seat)][0] = m_spotPoint[U(seat)][1];
    m_stackPoint[U(seat)][2] = m_spotPoint[U(seat)][4];
    InvalidateLabel(m_SeatOnTurn);
    InvalidateLabel(m_prevTurn);
    ShowActionLabel(seat, 5, 0);
    m_splitSequence = seat * 10 + 2;
    InvalidateHandArea(seat, 0);
}

void CBlackJack::SplitStep() {
    const int seat = m_splitSequence / 10, step = m_splitSequence % 10;
    switch (step) {
    case 2:
        // The second stake is taken even beyond the money; the step moves on when the chips land.
        AddChips(seat, 2, m_stakes[U(seat)][0]);
        break;
    case 3:
    case 4: {
        const int hand = step - 3;
        const CPoint from = m_cardPoint[U(seat)][U(hand)][0], to = m_cardTarget[U(seat)][U(hand)][0];
        ++m_splitSequence;
        StartCardFlight(from.x, from.y, to.x, to.y, seat * 40 + hand * 20);
        break;
    }
    case 5:
    case 6:
        ++m_splitSequence;
        DealCard(seat, step - 5);
        break;
    default:
        break;
    }
}

void CBlackJack::OnSplitCardsLanded() {
    const int seat = m_splitSequence / 10;
    m_splitSequence = 0;
    auto& total = m_handTotal[U(seat)];
    const bool acesAgain = Rank(m_cards[U(seat)][0][0]) == 14 && Rank(m_cards[U(seat)][0][1]) == 14;
    auto made = [&](int h) { return total[U(h)][0] == 21 || total[U(h)][0] == 100; };
    if (acesAgain) {
        TakeHigherTotal(total[0]);
        TakeHigherTotal(total[1]);
        NextPlayer();
    } else if (made(0)) {
        if (made(1)) {
            NextPlayer();
        } else {
            m_handDone[U(seat)][0] = true;
            m_currentHand = 1;
            if (seat == 1) InvalidateControlPanel(true);
        }
    } else if (made(1)) {
        m_handDone[U(seat)][1] = true;
    }
    InvalidateBadges(seat);
}

void CBlackJack::Bust(int seat, int hand) {
    Log("bust " + std::to_string(seat) + "." + std::to_string(hand));
    m_continueAfterBust = true;
    m_cards[U(seat)][U(hand)].fill(0);
    InvalidateHandArea(seat, hand);
    InvalidateBadges(seat);
    CollectBet(seat, hand);
}

void CBlackJack::OnBustChipsLanded() {
    m_continueAfterBust = false;
    const int s = m_SeatOnTurn;
    if (s >= 1 && s <= m_PlayerCount && m_hasSplit[U(s)] && m_currentHand == 0 && !m_handDone[U(s)][1]) {
        m_handDone[U(s)][0] = true;
        m_currentHand = 1;
        if (s == 1) InvalidateControlPanel(true);
    } else {
        NextPlayer();
    }
}

void CBlackJack::StartPlay() {
    HideActionLabel();
    MoveLabels(2);
    m_currentHand = 0;
    m_Phase = 2;
    Log("play");
    int first = 0;
    for (int s = m_starter, i = 0; i < m_PlayerCount; s = NextSeat(s), ++i)
        if (m_seatState[U(s)] == 3 && m_inRound[U(s)] && m_handTotal[U(s)][0][0] != 100) {
            first = s;
            break;
        }
    for (int s = 1; s <= m_PlayerCount; ++s)
        if (!m_inRound[U(s)] || m_seatState[U(s)] != 3 || m_handTotal[U(s)][0][0] == 100)
            m_handDone[U(s)] = {true, true};
    if (first == 0) {
        StartDealerTurn();
    } else {
        m_SeatOnTurn = first;
        InvalidatePanel(first);
        if (first == 1) InvalidateControlPanel(true);
    }
}

void CBlackJack::NextPlayer() {
    m_currentHand = 0;
    const int t = m_SeatOnTurn;
    if (t >= 1 && t <= m_PlayerCount) {
        for (int h = 0; h < kHands; ++h) {
            m_handDone[U(t)][U(h)] = true;
            TakeHigherTotal(m_handTotal[U(t)][U(h)]);
        }
        InvalidateBadges(t);
    }
    m_prevTurn = t;
    int next = 0;
    for (int s = NextSeat(t), i = 0; s != m_starter && i < m_PlayerCount; s = NextSeat(s), ++i)
        if (m_seatState[U(s)] == 3 && m_inRound[U(s)] && (!m_handDone[U(s)][0] || !m_handDone[U(s)][1])) {
            next = s;
            break;
        }
    if (next == 0) {
        StartDealerTurn();
    } else {
        m_SeatOnTurn = next;
        InvalidatePanel(t);
        InvalidatePanel(next);
        if (t == 1 || next == 1) InvalidateControlPanel(true);
    }
}

// ---- insurance -----------------------------------------------------------------------------------

void CBlackJack::StartInsurance() {
    m_Phase = 1;
    MoveLabels(1);
    Log("insurance");
    if (Rank(m_cards[0][0][0]) != 14) {
        StartPlay();
        return;
    }
    int first = 0;
    // The first seat asked may pay with exactly half its stake; later seats need more (below).
    for (int s = m_starter, i = 0; i < m_PlayerCount; s = NextSeat(s), ++i)
        if (m_seatState[U(s)] == 3 && m_inRound[U(s)] && m_money[U(s)] > m_stakes[U(s)][0] / 2 - 0.001f) {
            first = s;
            break;
        }
    if (first == 0) {
        StartPlay();
        return;
    }
    m_SeatOnTurn = first;
    InvalidatePanel(first);
    if (first == 1) InvalidateControlPanel(true);
}

void CBlackJack::PayInsurance(int seat) {
    if (seat < 1 || seat > m_PlayerCount) return;
    const float amount = m_stakes[U(seat)][0] / 2;
    Log("insure " + std::to_string(seat) + " " + FormatMoney(amount));
    InvalidateLabel(m_prevTurn);
    AddChips(seat, 3, amount);
    m_continueInsurance = true;
    ShowActionLabel(seat, 3, amount);
    InvalidateSpotText(seat, 3);
}

void CBlackJack::DeclineInsurance(int seat) {
    if (seat < 1 || seat > m_PlayerCount) return;
    Log("pass " + std::to_string(seat));
    ShowActionLabel(seat, 4, 0);
    NextInsuranceSeat();
    if (seat == 1) InvalidateControlPanel(true);
}

void CBlackJack::NextInsuranceSeat() {
    const int t = m_SeatOnTurn;
    m_prevTurn = t;
    int next = 0;
    for (int s = NextSeat(t), i = 0; s != m_starter && i < m_PlayerCount; s = NextSeat(s), ++i)
        if (m_seatState[U(s)] == 3 && m_money[U(s)] > m_stakes[U(s)][0] / 2 && m_inRound[U(s)]) {
            next = s;
            break;
        }
    if (next == 0) {
        StartPlay();
    } else {
        m_SeatOnTurn = next;
        InvalidatePanel(t);
        InvalidatePanel(next);
        if (t == 1 || next == 1) InvalidateControlPanel(true);
    }
}

// ---- the dealer ----------------------------------------------------------------------------------

void CBlackJack::StartDealerTurn() {
    HideActionLabel();
    InvalidateLabel(m_prevTurn);
    InvalidateLabel(m_SeatOnTurn);
    m_prevTurn = m_SeatOnTurn;
    m_SeatOnTurn = 0;
    InvalidatePanel(m_prevTurn);
    m_Phase = 3;
    Log("dealer");
}

void CBlackJack::DealerDrawStep() {
    const auto& t = m_handTotal[0][0];
    if (t[0] < 17 && t[1] < 17) {
        m_dealerDrawing = true;
        DealCard(0, 0);
    }
}

void CBlackJack::OnDealerCardLanded() {
    m_dealerDrawing = false;
    auto& t = m_handTotal[0][0];
    if (t[0] > 21 && t[0] != 100) {
        m_cards[0][0].fill(0);
        InvalidateHandArea(0, 0);
        StartSettlement();
    } else if ((t[0] <= 21 && (t[0] >= 17 || t[1] >= 17)) || t[0] == 100) {
        // The dealer stands on every 17, a soft one included.
        TakeHigherTotal(t);
        m_handDone[0][0] = true;
        StartSettlement();
    }
    InvalidateBadges(0);
}

// ---- the settlement ------------------------------------------------------------------------------

bool CBlackJack::HoldsStake(int seat) const {
    for (float st : m_stakes[U(seat)])
        if (st > kPresent) return true;
    return false;
}

void CBlackJack::StartSettlement() {
    m_Phase = 4;
    Log("settle " + std::to_string(m_handTotal[0][0][0]));
    for (int s = m_starter, i = 0; i < m_PlayerCount; s = NextSeat(s), ++i)
        if (m_seatState[U(s)] == 3 && m_inRound[U(s)] && HoldsStake(s)) {
            m_SeatOnTurn = s;
            break;
        }
    InvalidatePanel(m_SeatOnTurn);
    DecideOutcomes();
    for (int s = 0; s <= m_PlayerCount; ++s)
        InvalidateBadges(s);
    m_currentHand = 5;
}

void CBlackJack::DecideOutcomes() {
    const int d = m_handTotal[0][0][0];
    for (int s = 1; s <= m_PlayerCount; ++s) {
        if (m_stakes[U(s)][2] > kPresent && d == 100) m_outcome[U(s)][2] = 1;
        for (int h = 0; h < kHands; ++h) {
            if (m_stakes[U(s)][U(h)] <= kPresent) continue;
            const int p = m_handTotal[U(s)][U(h)][0];
            if ((d >= 22 && d <= 99) || d < p)
                m_outcome[U(s)][U(h)] = 1;
            else if (d == p)
                m_outcome[U(s)][U(h)] = 0;
        }
    }
}

void CBlackJack::SettleStep() {
    const int s = m_SeatOnTurn, step = m_currentHand;
    --m_currentHand;
    if (s < 1 || s > m_PlayerCount) return;
    const int slot = step == 5 ? 2 : step == 4 ? 0 : 1;
    const float stake = m_stakes[U(s)][U(slot)];
    if (stake <= kPresent) return;
    const int result = m_outcome[U(s)][U(slot)];
    if (result == 1) {
        const bool split = m_hasSplit[U(s)];
        const int spot = slot == 2 ? (split ? 4 : 3) : slot == 0 ? (split ? 1 : 0) : 2;
        const float won = slot == 2 ? 2 * stake : m_handTotal[U(s)][U(slot)][0] == 100 ? 1.5f * stake : stake;
        PayWinnings(s, spot, won);
    } else if (result == -1) {
        CollectBet(s, slot);
    }
}

void CBlackJack::ReturnStakeStep() {
    const int s = m_SeatOnTurn, step = m_currentHand;
    --m_currentHand;
    if (s < 1 || s > m_PlayerCount) return;
    const int slot = step == 2 ? 2 : step == 1 ? 0 : 1;
    if (m_stakes[U(s)][U(slot)] > kPresent) ReturnStake(s, slot);
}

void CBlackJack::NextSettlementSeat() {
    const int t = m_SeatOnTurn;
    m_prevTurn = t;
    int next = 0;
    for (int s = NextSeat(t), i = 0; s != m_starter && i < m_PlayerCount; s = NextSeat(s), ++i)
        if (m_seatState[U(s)] == 3 && m_inRound[U(s)] && HoldsStake(s)) {
            next = s;
            break;
        }
    m_currentHand = 5;
    if (next == 0) {
        EndRound();
        return;
    }
    m_SeatOnTurn = next;
    InvalidatePanel(t);
    InvalidatePanel(next);
}

void CBlackJack::PayWinnings(int seat, int spot, float amount) {
    Log("pay " + std::to_string(seat) + "." + std::to_string(spot) + " " + FormatMoney(amount));
    StartPayoutFlight(seat, spot, amount);
    m_stakes[U(seat)][U(SlotOfSpot(spot))] += amount;
    m_dealerNet -= amount;
    InvalidateSpotText(seat, spot);
    InvalidateMoneyArea(seat);
    PlaySound("win_money", true);
}

void CBlackJack::CollectBet(int seat, int slot) {
    const float stake = m_stakes[U(seat)][U(slot)];
    Log("collect " + std::to_string(seat) + "." + std::to_string(slot) + " " + FormatMoney(stake));
    m_stakes[U(seat)][U(slot)] = 0;
    m_dealerNet += stake;
    m_keepLandedStack = true;
    m_flightDescriptor = -1;
    StartChipFlight(m_stackPoint[U(seat)][U(slot)], m_spotPoint[0][0], slot * 10 + seat);
}

void CBlackJack::ReturnStake(int seat, int slot) {
    const float stake = m_stakes[U(seat)][U(slot)];
    Log("return " + std::to_string(seat) + "." + std::to_string(slot) + " " + FormatMoney(stake));
    m_money[U(seat)] += stake;
    m_stakes[U(seat)][U(slot)] = 0;
    m_flightDescriptor = -2;
    StartChipFlight(m_stackPoint[U(seat)][U(slot)], m_NamePos[U(seat)], slot * 10 + seat);
    InvalidateMoneyArea(seat);
}
