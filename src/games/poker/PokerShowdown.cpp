// The showdown of the poker table: the order of showing, the ranking of the hands, the main and
// side pots, and the names of the shown hands. The pot is split in whole cents, so the shares
// and the commission add up to the pot exactly.
#include "games/poker/Poker.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
using table::U;
long long ToCents(double amount) {
    return std::llround(amount * 100.0);
}
} // namespace

int CPoker::TableSeatOf(int seat) const {
    const int n = m_PlayerCount;
    if (n < 1 || seat < 1 || seat > n) return seat;
    return (seat - 1 + m_TableSeat - 1) % n + 1;
}

void CPoker::BestHand(int seat, poker::PokerHand& best) const {
    best.fill(0);
    if (seat < 1 || seat > m_PlayerCount) return;
    poker::BestHand(m_GameId, m_SeatCards[U(seat)], best);
}

int CPoker::CompareSeats(int a, int b) const {
    poker::PokerHand first{}, second{};
    BestHand(a, first);
    BestHand(b, second);
    return poker::CompareHands(first, second);
}

std::string CPoker::ShownHandName(int seat) const {
    poker::PokerHand best{};
    BestHand(seat, best);
    return poker::HandName(best);
}

void CPoker::BuildShowdownOrder() {
    const int n = m_PlayerCount;
    m_ShowdownOrder.fill(ShowdownEntry{});
    for (int k = 0; k < n; ++k) {
        const int s = (m_Dealer + k) % n + 1;
        m_ShowdownOrder[U(k)] = {s, m_HoldsCards[U(s)] ? 1 : 0};
    }
    // A seat beaten by a hand shown before it, that put in no more than that seat, can win
    // nothing: it may muck.
    for (int k = 0; k < n; ++k) {
        ShowdownEntry& e = m_ShowdownOrder[U(k)];
        if (e.status != 1) continue;
        for (int j = 0; j < k; ++j) {
            const ShowdownEntry& before = m_ShowdownOrder[U(j)];
            if (before.status == 0) continue;
            if (CompareSeats(e.seat, before.seat) == 2 &&
                m_HandContribution[U(e.seat)] <= m_HandContribution[U(before.seat)] + 0.0005f) {
                e.status = 2;
                break;
            }
        }
    }
}

namespace {
void EndShowOrMuck(CPoker& t) {
    if (t.m_Phase == 23 || t.m_Phase == 50) {
        t.m_Phase = 50;
        t.InvalidateButtons();
    } else {
        t.AdvanceTurn();
        t.m_ShowReady = true;
    }
}
} // namespace

void CPoker::ShowCards(int seat) {
    if (seat < 1 || seat > m_PlayerCount) return;
    for (int slot = FirstHoleSlot(seat); slot <= LastHoleSlot(seat); ++slot)
        m_CardShown[U(slot)] = true;
    const CPoint first = m_CardTarget[U(FirstHoleSlot(seat))];
    const CPoint last = IsOmaha() ? m_CardTarget[U(LastHoleSlot(seat))] : first;
    InvalidateRect(CRect(first.x - 25, first.y - 40, last.x + 100, last.y + 130), true);
    std::string cards;
    for (int slot = FirstHoleSlot(seat); slot <= LastHoleSlot(seat); ++slot)
        cards += " " + std::to_string(m_Hand[U(slot)]);
    Log(std::to_string(seat) + " shows" + cards + " " + ShownHandName(seat));
    EndShowOrMuck(*this);
}

void CPoker::MuckCards(int seat) {
    if (seat < 1 || seat > m_PlayerCount) return;
    if (!m_CardShown[U(FirstHoleSlot(seat))]) {
        m_HoldsCards[U(seat)] = false;
        const CPoint home = m_CardTarget[U(IsOmaha() ? LastHoleSlot(seat) : FirstHoleSlot(seat))];
        InvalidateRect(CRect(home.x - 25, home.y - 32, home.x + 112, home.y + 112), true);
    }
    Log(std::to_string(seat) + " mucks");
    EndShowOrMuck(*this);
}

void CPoker::RankHands() {
    const int n = m_PlayerCount;
    m_PayoutOrder.fill(-1);
    m_PayoutOrder[0] = 0;
    std::vector<int> left;
    for (int s = 1; s <= n; ++s)
        if (m_HoldsCards[U(s)]) left.push_back(s);
    // Each round the seats that no other remaining seat beats take the next rank.
    for (int rank = 1; !left.empty(); ++rank) {
        std::vector<int> best, rest;
        for (const int s : left) {
            const bool beaten = std::any_of(left.begin(), left.end(),
                                            [&](int o) { return o != s && CompareSeats(s, o) == 2; });
            (beaten ? rest : best).push_back(s);
        }
        for (const int s : best)
            m_PayoutOrder[U(s)] = rank;
        left.swap(rest);
    }
}

void CPoker::SplitPot() {
    const int n = m_PlayerCount;
    std::array<long long, kSeatSlots> c{}, won{};
    for (int s = 1; s <= n; ++s)
        c[U(s)] = ToCents(m_HandContribution[U(s)]);
    for (int rank = 1; rank <= n; ++rank) {
        std::vector<int> winners;
        for (int s = 1; s <= n; ++s)
            if (m_PayoutOrder[U(s)] == rank) winners.push_back(s);
        if (winners.empty()) continue;
        // By what each put in, equal amounts in the table's seat order: every client numbers the
        // seats from its own, and all must give the odd cents to the same seat.
        std::sort(winners.begin(), winners.end(), [&](int a, int b) {
            return c[U(a)] != c[U(b)] ? c[U(a)] < c[U(b)] : TableSeatOf(a) < TableSeatOf(b);
        });
        long long odd = 0;
        const std::size_t k = winners.size();
        for (std::size_t i = 0; i < k; ++i) {
            const long long cap = c[U(winners[i])];
            long long layer = 0;
            for (int s = 1; s <= n; ++s) {
                const long long part = std::min(c[U(s)], cap);
                layer += part;
                c[U(s)] -= part;
            }
            // The layer is shared by the winners who reached it; the odd cents go to the last of
            // them (the one who put in most).
            const long long share = layer / static_cast<long long>(k - i);
            for (std::size_t j = i; j < k; ++j)
                won[U(winners[j])] += share;
            odd += layer - share * static_cast<long long>(k - i);
        }
        won[U(winners.back())] += odd;
    }
    // Chips no hand reached (never, while the seats that put in most are still in the hand) go back
    // to the seat in the hand that put in most.
    long long unclaimed = 0;
    for (int s = 1; s <= n; ++s)
        unclaimed += c[U(s)];
    if (unclaimed > 0) {
        int most = 0;
        for (int s = 1; s <= n; ++s)
            if (m_PayoutOrder[U(s)] > 0 &&
                (most == 0 || ToCents(m_HandContribution[U(s)]) > ToCents(m_HandContribution[U(most)]) ||
                 (ToCents(m_HandContribution[U(s)]) == ToCents(m_HandContribution[U(most)]) &&
                  TableSeatOf(s) < TableSeatOf(most))))
                most = s;
        if (most > 0) won[U(most)] += unclaimed;
    }
    m_Winnings.fill(0);
    long long commission = 0;
    for (int s = 1; s <= n; ++s) {
        long long share = won[U(s)];
        const long long cut = static_cast<long long>(std::floor(share * m_CommissionPercent / 100.0 + 1e-7));
        if (cut >= 1) {
            share -= cut;
            commission += cut;
        }
        m_Winnings[U(s)] = static_cast<float>(share) / 100.0f;
    }
    m_Winnings[0] = static_cast<float>(commission) / 100.0f;
}

void CPoker::EndHandUncontested(int seat) {
    m_SoleWinner = seat;
    if (m_Phase < 10) m_ShowOwnHandName = false;
    m_Phase = 20;
    m_ShowCards = false;
    StartGathering();
    Log(std::to_string(seat) + " alone in the hand");
}
