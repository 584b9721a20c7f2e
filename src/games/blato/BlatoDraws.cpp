// The card draws between deals: collecting every seat's requests (the dialog for seat 1, the
// computer's plan, received messages), the notice to a seat that gives, and carrying them out.
#include <algorithm>
#include <string>

#include "app/INFO.h"
#include "common/TrKey.h"
#include "games/blato/Blato.h"

namespace {
using table::U;
} // namespace

std::array<int, blato::kSuits> CBlato::SuitCounts(int seat) const {
    std::array<int, blato::kSuits> count{};
    if (seat < 1 || seat > 3) return count;
    for (int slot = (seat - 1) * 16 + 1; slot <= seat * 16; ++slot) {
        const int code = m_Hand[U(slot)];
        int suit = code > 1000 ? m_Contract : code / 100;
        if (suit >= 1 && suit <= 4 && code > 0) ++count[U(suit)];
    }
    return count;
}

void CBlato::CollectDrawRequests() {
    if (m_Contract == blato::kNoTrumps) m_PrevBalance.fill(0);
    const std::array<int, blato::kSuits> counts = SuitCounts(1);
    m_AnnouncePending = false;
    if (m_Watching) return;
    CBlatoGetCards& dlg = m_GetCardsDlg;
    dlg.m_nTrumpSuit = m_Contract;
    for (int s = 1; s <= 3; ++s) dlg.m_nBalance[U(s - 1)] = m_PrevBalance[U(s)];
    for (int suit = 1; suit <= 4; ++suit) dlg.m_nSuitCount[U(suit)] = counts[U(suit)];
    const bool suitContract = m_Contract >= 1 && m_Contract <= 4;
    int seat = m_Dealer;
    for (int i = 0; i < 3; ++i, seat = blato::NextSeat(seat)) {
        if (m_PrevBalance[U(seat)] <= 0 || !suitContract) continue;
        if (seat == 1) {
            dlg.m_strPlayer2 = m_Name[2];
            dlg.m_strPlayer3 = m_Name[3];
            if (m_Online) {
                m_GetCardsDlgShown = true;
                m_TurnCountdown = m_TurnLimit;
            }
            const int result = RunDialog(dlg);
            if (result == IDOK) {
                if (m_Online) m_TurnCountdown = m_TurnLimit;
                // What the dialog hands back is held to the rules: seat 1's allowance, the givers'
                // debts, its own cards and never the trump suit.
                std::array<int, blato::kSeats> owed{};
                for (int g = 2; g <= 3; ++g) owed[U(g)] = std::max(0, -m_PrevBalance[U(g)]);
                std::array<int, blato::kSuits> used{};
                int left = m_PrevBalance[1];
                for (int r = 1; r <= CBlatoGetCards::kRows && left > 0; ++r) {
                    const int suit = dlg.m_nColour[U(r)];
                    const int giver = dlg.m_nPlayer[U(r)] == 1 ? 2 : dlg.m_nPlayer[U(r)] == 2 ? 3 : 0;
                    if (suit < 1 || suit > 4 || suit == m_Contract || giver == 0) continue;
                    if (owed[U(giver)] <= 0 || used[U(suit)] >= counts[U(suit)]) continue;
                    ++m_DrawRequest[1][U(suit)][U(giver)];
                    --owed[U(giver)];
                    ++used[U(suit)];
                    --left;
                }
            }
            if (m_Online) {
                m_GetCardsDlgShown = false;
                SendDrawRequests(1);
            }
        } else if (m_Local || (m_Online && m_TableCreator && !m_SeatPerson[U(seat)])) {
            ChooseDrawRequests(seat, m_DrawRequest[U(seat)], m_Contract);
            if (m_Online) SendDrawRequests(seat);
        }
    }
    if (m_Local) {
        if (m_PrevBalance[1] < 0) ShowCardsDrawnFromYou();
        ExecuteDrawRequests();
    }
}

void CBlato::ExecuteDrawRequestsOnline() {
    if (m_DrawBusy) return;
    for (int s = 1; s <= 3; ++s)
        if (m_PrevBalance[U(s)] > 0 && !m_DrawRequestsKnown[U(s)]) return;
    m_DrawBusy = true;
    if (m_PrevBalance[1] < 0 && (m_TableCreator || !m_Watching)) ShowCardsDrawnFromYou();
    ExecuteDrawRequests();
    m_DrawBusy = false;
    TakePendingExchange();
}

void CBlato::SendDrawRequests(int seat) {
    if (seat < 1 || seat > 3) return;
    const DrawPlan& plan = m_DrawRequest[U(seat)];
    if (!m_TableCreator) {
        // The taker is this client's own seat 1 and the end mark names a giver too, so that the
        // server can renumber both seats for every receiver.
        for (int suit = 1; suit <= 4; ++suit)
            for (int g = 1; g <= 3; ++g)
                if (plan[U(suit)][U(g)] != 0)
                    SendGame("$|i|0|1|" + IntToStr(suit) + "|" + IntToStr(g) + "|" + IntToStr(plan[U(suit)][U(g)]));
        SendGame("$|i|0|1|0|2|0");
    } else {
        const auto sendTo = [&](int v, bool rotate) {
            const std::string to = IntToStr(v);
            const int r = rotate ? blato::SeenFrom(seat, v) : seat;
            for (int suit = 1; suit <= 4; ++suit)
                for (int g = 1; g <= 3; ++g)
                    if (plan[U(suit)][U(g)] != 0)
                        SendGame("$|i|" + to + "|" + IntToStr(r) + "|" + IntToStr(suit) + "|" +
                                 IntToStr(rotate ? blato::SeenFrom(g, v) : g) + "|" + IntToStr(plan[U(suit)][U(g)]));
            SendGame("$|i|" + to + "|" + IntToStr(r) + "|0|0|0");
        };
        for (int v = 2; v <= 3; ++v)
            if (m_SeatPerson[U(v)] && v != seat) sendTo(v, true);
        if (m_WatchersPresent) sendTo(1, false);
    }
    m_DrawRequestsKnown[U(seat)] = true;
}

void CBlato::ExecuteDrawRequests() {
    const int firstGiver = blato::NextSeat(m_Dealer);
    for (int suit = 1; suit <= 4; ++suit) {
        int g = firstGiver;
        for (int gi = 0; gi < 3; ++gi, g = blato::NextSeat(g)) {
            const auto pending = [&] {
                return m_DrawRequest[1][U(suit)][U(g)] + m_DrawRequest[2][U(suit)][U(g)] +
                       m_DrawRequest[3][U(suit)][U(g)];
            };
            while (pending() > 0) {
                int t = m_Dealer;
                for (int ti = 0; ti < 3; ++ti, t = blato::NextSeat(t)) {
                    int& count = m_DrawRequest[U(t)][U(suit)][U(g)];
                    if (count <= 0) continue;
                    const bool swapped = DrawOneCard(t, g, suit);
                    Log("draw " + IntToStr(t) + " from " + IntToStr(g) + " suit " + IntToStr(suit) +
                        (swapped ? " swapped" : " nothing"));
                    --count;
                }
                // A negative entry (never made here) must not keep the loop alive.
                for (int t2 = 1; t2 <= 3; ++t2)
                    if (m_DrawRequest[U(t2)][U(suit)][U(g)] < 0) m_DrawRequest[U(t2)][U(suit)][U(g)] = 0;
            }
        }
    }
    for (int slot = 1; slot <= 48; ++slot) {
        const CPoint p = m_HomePos[U(slot)];
        Invalidate(CRect(p.x, p.y, p.x + m_CardWidth, p.y + m_CardHeight), false);
    }
    Invalidate(CRect(m_ItemPos[0].x, m_ItemPos[0].y, m_ItemPos[0].x + 150, m_ItemPos[0].y + 25), false);
    m_Phase = 3;
    m_BidStep = 2;
}

bool CBlato::DrawOneCard(int taker, int giver, int suit) {
    if (taker < 1 || taker > 3 || giver < 1 || giver > 3 || taker == giver || suit < 1 || suit > 4) return false;
    const int code = suit == m_Contract ? 10 : suit;
    int low = 0, high = 0;
    for (int slot = (taker - 1) * 16 + 1; slot <= taker * 16; ++slot) {
        const int c = m_Hand[U(slot)];
        if (c > 0 && c / 100 == code && (low == 0 || c < m_Hand[U(low)])) low = slot;
    }
    for (int slot = (giver - 1) * 16 + 1; slot <= giver * 16; ++slot) {
        const int c = m_Hand[U(slot)];
        if (c > 0 && c / 100 == code && (high == 0 || c > m_Hand[U(high)])) high = slot;
    }
    if (low == 0 || high == 0 || m_Hand[U(low)] >= m_Hand[U(high)]) return false;
    std::swap(m_Hand[U(low)], m_Hand[U(high)]);
    std::swap(m_SlotPicture[U(low)], m_SlotPicture[U(high)]);
    const auto natural = [&](int c) { return c > 1000 ? c % 100 + m_Contract * 100 : c; };
    auto& list = m_SuitCards[U(suit)];
    list.push_back({natural(m_Hand[U(low)]), taker});
    list.push_back({natural(m_Hand[U(high)]), giver});
    m_SuitCardCount[U(suit)] = static_cast<int>(list.size());
    return true;
}

void CBlato::ChooseDrawRequests(int seat, DrawPlan& plan, int contract) {
    for (auto& s : plan) s.fill(0);
    if (seat < 1 || seat > 3) return;
    const int allowance = m_PrevBalance[U(seat)];
    int planned = 0;
    std::array<int, blato::kSuits> perSuit{};
    const int a = blato::NextSeat(seat), b = blato::NextSeat(a);
    const bool bothOwe = seat != 1 && m_PrevBalance[U(a)] < 0 && m_PrevBalance[U(b)] < 0;

    std::array<std::vector<int>, blato::kSuits> ranks;
    for (int slot = (seat - 1) * 16 + 1; slot <= seat * 16; ++slot) {
        int c = m_Hand[U(slot)];
        if (c <= 0) continue;
        if (c > 900) c = c % 100 + contract * 100;
        const int suit = c / 100;
        if (suit >= 1 && suit <= 4) ranks[U(suit)].push_back(c % 100);
    }
    std::array<int, blato::kSuits> count{}, highest{}, third{};
    for (int suit = 1; suit <= 4; ++suit) {
        auto& r = ranks[U(suit)];
        std::sort(r.begin(), r.end(), std::greater<int>());
        count[U(suit)] = static_cast<int>(r.size());
        highest[U(suit)] = r.empty() ? 0 : r[0];
        third[U(suit)] = r.size() >= 3 ? r[2] : 0;
    }
    const auto holds = [&](int pass, int suit) {
        const int n = count[U(suit)], h = highest[U(suit)], t = third[U(suit)];
        switch (pass) {
        case 1: return n > 5 && h <= 12;
        case 2: return n > 5 && h == 13;
        case 3: return n >= 3 && n <= 5 && h <= 12;
        case 4: return n > 5 && t <= 10;
        case 5: return n > 5 && t <= 11;
        case 6: return n > 2 && h <= 12;
        case 7: return n >= 2 && n <= 5 && h == 13;
        case 8: return n >= 2 && h == 13;
        case 9:
        case 10: return n >= 5 && h == 13;
        default: return true;
        }
    };
    const auto cap = [&](int pass, int suit) {
        if (pass <= 8) return 2;
        if (pass == 11) return std::min(3, count[U(suit)]);
        return count[U(suit)];
    };
    constexpr bool kBoth[13] = {false, false, false, false, true, true, true, false, true, false, true, false, false};
    for (int pass = 1; pass <= 12; ++pass) {
        if (kBoth[pass] && !bothOwe) continue;
        for (int suit = 1; suit <= 4; ++suit) {
            if (suit == contract || planned >= allowance) continue;
            if (perSuit[U(suit)] >= cap(pass, suit) || !holds(pass, suit)) continue;
            ++perSuit[U(suit)];
            ++planned;
        }
    }

    const int other = seat == 2 ? 3 : 2;
    int owed1 = seat == 1 ? 0 : std::max(0, -m_PrevBalance[1]);
    int owedOther = std::max(0, -m_PrevBalance[U(other)]);
    int left = planned;
    while (left > 0) {
        const int before = left;
        for (int suit = 1; suit <= 4; ++suit)
            if (perSuit[U(suit)] > 0 && owed1 > 0) {
                ++plan[U(suit)][1];
                --perSuit[U(suit)];
                --left;
                --owed1;
            }
        for (int suit = 1; suit <= 4; ++suit)
            if (perSuit[U(suit)] > 0 && owedOther > 0) {
                ++plan[U(suit)][U(other)];
                --perSuit[U(suit)];
                --left;
                --owedOther;
            }
        // No giver owes any more: the rest of the plan cannot be placed.
        if (left == before) break;
    }
}

std::string CBlato::DrawNoticeText() const {
    static constexpr auto kOne = TrKeys("", "Club", "Diamond", "Heart", "Spade");
    static constexpr auto kMany = TrCountKeys("", "Clubs", "Diamonds", "Hearts", "Spades");
    std::string text;
    for (int seat = 2; seat <= 3; ++seat) {
        const DrawPlan& plan = m_DrawRequest[U(seat)];
        int total = 0;
        for (int suit = 1; suit <= 4; ++suit) total += plan[U(suit)][1];
        if (total > 0) {
            text += m_Name[U(seat)] + " " + Tr("draw from you") + ":";
            for (int suit = 1; suit <= 4; ++suit) {
                const int n = plan[U(suit)][1];
                if (n <= 0) continue;
                text += IntToStr(n) + " " + CMain::TrCount(n, kOne[suit], kMany[suit]) + "  ";
            }
        }
        if (seat == 2) text += "\n";
    }
    return text;
}

void CBlato::ShowCardsDrawnFromYou() {
    const std::string text = DrawNoticeText();
    if (text == "\n" || m_Contract < 1 || m_Contract > 5) return;
    Log("notice " + text);
    if (m_RunBox) {
        m_RunBox(text, false);
        return;
    }
    CINFO box;
    box.SetText(text);
    RunDialog(box);
}
