// Two-player Belote: the start in each role, the table layout, new deals, the timer-1 flow step
// with its deal steps and trick settling, the gathering step and the turn clock.
#include <algorithm>
#include <numeric>
#include <vector>

#include "app/Random.h"
#include "games/belote/Belot2Players.h"
#include "games/table/Flight.h"
#include "platform/Profile.h"

namespace {

using belot::kOptions;

// Seat 1 at the bottom, seat 2 at the top.
CPoint HandSlotPos2(int slot) {
    return slot <= 8 ? CPoint(167 + 57 * (slot - 1), 418) : CPoint(505 - 40 * (slot - 9), 22);
}
constexpr CPoint kTableCardPos2[3] = {{}, {360, 270}, {360, 170}};
constexpr CPoint kNamePos2[3] = {{}, {360, 388}, {360, 136}};
constexpr CPoint kBidLabelPos2[3] = {{}, {340, 350}, {340, 112}};
constexpr CPoint kArrowPos2[4] = {{}, {550, 350}, {220, 130}, {220, 130}};
constexpr CPoint kBeloteLabelPos2[3] = {{}, {330, 368}, {330, 112}};
constexpr CPoint kAnnounceLabelPos2[3][2] = {{}, {{389, 368}, {446, 368}}, {{389, 112}, {446, 112}}};

} // namespace

CBelot2Players::CBelot2Players() : CBelot(2) {}
CBelot2Players::~CBelot2Players() = default;

// ---- start ------------------------------------------------------------------------------------

void CBelot2Players::SetupGame() {
    if (m_pView && platform::GetProfileInt(kOptions, "biddBelot2", 1) == 1) m_pView->ShowInfoBar(true, false);
    m_SeatReady[2] = !m_SeatPerson[2];
    m_DlgResult.m_nWon = 0;
    m_DlgResult.m_nLost = 0;
    m_PlayerCount = 2;
    InitGame();
    m_PauseUsed = false;

    m_DlgResult.m_strNames[1] = m_Name[1];
    m_DlgResult.m_strNames[2] = m_Name[2];
    m_DlgResult.m_nMode = 2;
    m_HomePos[0] = kDeckPos;
    m_ItemPos[0] = kDeckPos;
    for (int slot = 1; slot <= 16; ++slot)
        m_HomePos[slot] = HandSlotPos2(slot);
    for (int slot = 17; slot <= 24; ++slot) m_HomePos[slot] = kDeckPos; // never dealt
    for (int s = 1; s <= 2; ++s) {
        m_HomePos[32 + s] = kTableCardPos2[s];
        m_NamePos[s] = kNamePos2[s];
        m_BalloonPos[s] = kBidLabelPos2[s];
        m_BeloteLabelPos[s] = kBeloteLabelPos2[s];
        m_AnnounceLabelPos[s][0] = kAnnounceLabelPos2[s][0];
        m_AnnounceLabelPos[s][1] = kAnnounceLabelPos2[s][1];
    }
    for (int s = 1; s <= 3; ++s)
        m_ArrowPos[s] = kArrowPos2[s];
}

// ---- deals --------------------------------------------------------------------------------------

void CBelot2Players::NewDeal() {
    m_FirstCardSent = false;
    m_TrickWinnerOf.fill(0);
    m_PlayedCards.fill(0);
    m_DlgRezultat.m_nPoints1 = 0;
    m_DlgRezultat.m_nPoints2 = 0;
    for (std::string* t : {&m_DlgRezultat.m_strBelote1, &m_DlgRezultat.m_strBelote2, &m_DlgRezultat.m_strAnnounce1A,
                           &m_DlgRezultat.m_strAnnounce2A, &m_DlgRezultat.m_strAnnounce1B,
                           &m_DlgRezultat.m_strAnnounce2B})
        t->clear();

    if (DealsHere()) m_FirstPlayer = m_FirstPlayer == 1 ? 2 : 1;
    m_OpponentVoid.fill(false);
    m_OpponentLowMark.fill(0);
    m_OpponentHighMark.fill(200);
    ResetDeal();
    ClearTableForDeal(kDeckPos, 24);
    if (DealsHere()) {
        ShuffleDeck();
        DealPictures(false);
    }
    FinishDealSetup();
}

void CBelot2Players::ShuffleDeck() {
    std::vector<int> cards(24);
    std::iota(cards.begin(), cards.end(), 1);
    rnd::Shuffle(cards.begin(), cards.end());
    for (int k = 1; k <= 24; ++k) {
        const int n = cards[static_cast<std::size_t>(k - 1)];
        m_Hand[k] = ((n - 1) / 6 + 1) * 10 + (n - 1) % 6 + 3;
    }
}

// ---- the timer-1 step ------------------------------------------------------------------------

void CBelot2Players::GameFlowStep() {
    if (!m_LocalGame && !m_Online) return;

    DealAgainWhenReady();

    // Settle a trick once both cards are down (once: the winner stays set until gathered).
    // A person's own card still on its way decides nothing yet: the host's time-out card may take its place.
    if (m_TrickWinner == 0 && !m_Moving && m_Trick < 8 && m_TableCard[1] > 0 && m_TableCard[2] > 0 &&
        !OwnCardOnItsWay()) {
        m_TrickWinner = EvaluateTrick();
        if (m_TrickWinner == 1) m_NoTrick1 = false;
        else m_NoTrick2 = false;
        if (m_Trick >= 1 && m_Trick <= 8) m_TrickWinnerOf[m_Trick] = m_TrickWinner;
        const CPoint a = m_ArrowPos[m_TrickWinner];
        InvalidateTable(CRect(a.x, a.y, a.x + 34, a.y + 34), false);
        RearmTimer(CGameHost::kGatherTimer);
    }

    table::StepFlight(*this, !m_DealFirstPending && !m_DealRestPending,
                      [this](const CRect& r) { InvalidateTable(r, false); });

    if ((m_DealFirstPending || m_DealRestPending) && !m_Moving && m_Phase < 4) {
        const int slot = NextDealSlot();
        if (slot >= 1 && slot <= 16) StartMove(m_ItemPos[slot], m_HomePos[slot], slot);
    }

    if (!m_DealFirstPending && !m_DealRestPending && !m_Moving && m_Phase == 1) {
        m_Phase = 2;
        SortHands(false);
        if (m_pView) m_pView->Invalidate(false);
        RearmTimer(CGameHost::kBiddingTimer);
    }

    if (m_Phase == 4 && !m_DealRestPending && !m_Moving) {
        m_Phase = 5;
        for (int s = 1; s <= 2; ++s) FindAnnouncements(true, s);
        SortHands(true);
        if (m_pView) m_pView->Invalidate(false);
        RearmTimer(CGameHost::kPlayTimer);
    }
}

int CBelot2Players::NextDealSlot() {
    const int d = m_FirstPlayer;
    if (d != 1 && d != 2) return 0;
    const int o = 3 - d;
    // Slots `from`..`to` of the dealer, then of the other seat.
    const auto round = [&](std::vector<int>& out, int from, int to) {
        for (int seat : {d, o})
            for (int i = from; i <= to; ++i) out.push_back(8 * seat - 8 + i);
    };
    const auto pick = [&](const std::vector<int>& order, bool& pending, int phase) {
        const std::size_t last = order.size() - 1;
        for (std::size_t k = 0; k < last; ++k)
            if (m_ItemPos[order[k]] == m_HomePos[0]) return order[k];
        pending = false;
        m_Phase = phase;
        if (m_ItemPos[order[last]] == m_HomePos[0]) return order[last];
        m_TurnCountdown = m_TurnLimit;
        return 0;
    };
    if (m_DealFirstPending) {
        std::vector<int> order;
        round(order, 1, 3);
        round(order, 4, 5);
        if (const int slot = pick(order, m_DealFirstPending, 1)) return slot;
    }
    if (m_DealRestPending) {
        std::vector<int> order;
        round(order, 6, 8);
        if (const int slot = pick(order, m_DealRestPending, 4)) return slot;
    }
    return 0;
}

void CBelot2Players::SortHands(bool afterContract) {
    for (int first : {1, 9}) {
        if (afterContract)
            for (int i = first; i < first + 8; ++i) m_Hand[i] = ContractCode(m_Hand[i]);
        SortHandSlots(first, afterContract ? 8 : 5);
    }
}

int CBelot2Players::ContractCode(int card) const {
    if (m_Contract < 1 || m_Contract > 6) return 0;
    if (card < 13 || card > 48 || card % 10 < 3 || card % 10 > 8) return 0; // 9 to ace only
    return belot::RecodeDealCard(card, m_Contract);
}

// ---- tricks ----------------------------------------------------------------------------------

int CBelot2Players::EvaluateTrick() {
    ++m_Trick;
    const int c1 = m_TableCard[1], c2 = m_TableCard[2];
    int points = CardPoints(c1, m_Contract);
    if (c2 != c1) points += CardPoints(c2, m_Contract); // the same code twice counts once
    if (m_Trick == 8) points += m_Contract == 5 ? 20 : 10;

    int winner = 0;
    if (c1 > 100 || c2 > 100) {
        winner = c1 >= c2 ? 1 : 2;
    } else if (m_LedCard > 10 && m_LedCard < 50 && m_LedCard % 10 != 0) {
        const int suit = m_LedCard / 10;
        for (int code = suit * 10 + 8; code > suit * 10 && winner == 0; --code) {
            if (c1 == code) winner = 1;
            else if (c2 == code) winner = 2;
        }
    }
    if (winner == 0) return 1; // no rule decides: seat 1, without points
    if (winner == 1) m_DlgRezultat.m_nPoints1 += points;
    else m_DlgRezultat.m_nPoints2 += points;
    return winner;
}

void CBelot2Players::ResetTrick() {
    m_Belote[1][1] = 0;
    m_Belote[2][1] = 0;
    const int leader = m_Leader;
    if (m_TrickWinner == 1 || m_TrickWinner == 2) m_Leader = m_TrickWinner;

    // What seat 1's answer to seat 2's lead tells the computer. Only a trick that seat 2 led says
    // anything about seat 1: after seat 1's own lead the second card is seat 2's.
    if (m_TrickWinner == 2 && leader == 2) {
        const auto plain = [this](int code) { return code > 100 ? code % 10 + m_Contract * 10 : code; };
        const int led = plain(m_LedCard), second = plain(m_TrickCard2);
        const int ledSuit = led / 10, secondSuit = second / 10;
        const auto suitOk = [](int suit) { return suit >= 1 && suit <= 4; };
        if (suitOk(ledSuit) && secondSuit != ledSuit) {
            m_OpponentVoid[static_cast<std::size_t>(ledSuit)] = true;
            if (second > 0 && suitOk(secondSuit)) m_OpponentLowMark[static_cast<std::size_t>(secondSuit)] = second - 2;
        } else if (suitOk(ledSuit) && second > 0 && second < led) {
            m_OpponentLowMark[static_cast<std::size_t>(ledSuit)] = second - 2;
            m_OpponentHighMark[static_cast<std::size_t>(ledSuit)] = led - 2;
        }
    }

    m_SeatOnTurn = m_Leader;
    m_TrickWinner = 0;
    m_TableCard.fill(0);
    m_LedCard = m_TrickCard2 = m_TrickCard3 = m_TrickCard4 = 0;
    m_TurnCountdown = m_TurnLimit;
}

// ---- the timer-4 step ------------------------------------------------------------------------

void CBelot2Players::GatherStep() {
    if (m_Moving || m_TrickWinner <= 0) return;

    // The dealer's arrow and the announcement labels show during the first trick only.
    InvalidateTrickLabels(15, true);
    ResetTrick();
    if (m_LocalGame) RearmTimer(CGameHost::kPlayTimer);
    InvalidateTrickCards(m_Online ? 2 : 0, true, true);

    EndDealWhenHandsEmpty(m_LocalGame ? 16 : 8, kDeckPos, true, [this] {
        ScoreDeal();
        EndOfDeal();
    });
}

// ---- the turn clock (timer 7) ------------------------------------------------------------------

void CBelot2Players::TurnClockTick() {
    RunTurnClock(m_DlgRezultat);
}
