// Four-player Belote: the start in each role, the table layout, new games and deals, the timer-1
// flow step with its deal steps and trick settling, the gathering step and the turn clock.
#include <algorithm>
#include <numeric>
#include <vector>

#include "app/InfoBar.h"
#include "app/Random.h"
#include "games/belote/Belot4Players.h"
#include "games/table/Flight.h"
#include "platform/Profile.h"

namespace {

using belot::kOptions;

// Hand slot i (1..8) of each seat, table card, name plate, arrow, Belote label, announcement
// labels and bid label; seats 1 bottom, 2 right, 3 top, 4 left.
CPoint HandSlotPos4(int seat, int i) {
    switch (seat) {
    case 1: return {167 + 57 * (i - 1), 418};
    case 2: return {710, 275 - 25 * (i - 1)};
    case 3: return {505 - 40 * (i - 1), 22};
    default: return {22, 100 + 25 * (i - 1)};
    }
}
constexpr CPoint kTableCardPos4[5] = {{}, {360, 270}, {435, 220}, {360, 170}, {285, 220}};
constexpr CPoint kNamePos4[5] = {{}, {360, 388}, {608, 259}, {360, 138}, {110, 259}};
constexpr CPoint kArrowPos4[5] = {{}, {550, 350}, {650, 280}, {220, 130}, {110, 150}};
constexpr CPoint kBeloteLabelPos4[5] = {{}, {330, 360}, {540, 230}, {330, 110}, {90, 230}};
constexpr CPoint kAnnounceLabelPos4[5][2] = {{},
                                             {{389, 363}, {446, 363}},
                                             {{598, 230}, {656, 230}},
                                             {{389, 110}, {446, 110}},
                                             {{148, 230}, {206, 230}}};
constexpr CPoint kBidLabelPos4[5] = {{}, {340, 350}, {590, 230}, {340, 110}, {130, 230}};

} // namespace

CBelot4Players::CBelot4Players() : CBelot(4) {}
CBelot4Players::~CBelot4Players() = default;

// ---- start ------------------------------------------------------------------------------------

void CBelot4Players::SetupGame() {
    if (m_pView && platform::GetProfileInt(kOptions, "biddBelot4", 1) == 1) m_pView->ShowInfoBar(true, false);
    for (int s = 2; s <= 4; ++s) m_SeatReady[s] = !m_SeatPerson[s];
    m_DlgResult.m_nWon = 0;
    m_DlgResult.m_nLost = 0;
    m_PlayerCount = 4;
    InitGame();
    m_PauseUsed = false;
    m_Pause.clear();

    m_HomePos[0] = kDeckPos;
    m_ItemPos[0] = kDeckPos;
    for (int s = 1; s <= 4; ++s) {
        for (int i = 1; i <= 8; ++i)
            m_HomePos[8 * s - 8 + i] = HandSlotPos4(s, i);
        m_HomePos[32 + s] = kTableCardPos4[s];
        m_NamePos[s] = kNamePos4[s];
        m_ArrowPos[s] = kArrowPos4[s];
        m_BeloteLabelPos[s] = kBeloteLabelPos4[s];
        m_AnnounceLabelPos[s][0] = kAnnounceLabelPos4[s][0];
        m_AnnounceLabelPos[s][1] = kAnnounceLabelPos4[s][1];
        m_BalloonPos[s] = kBidLabelPos4[s];
    }

    if (m_LocalGame) {
        m_Name[3] = platform::GetProfileString(kOptions, "Name[3]", "Computer3");
        m_Name[4] = platform::GetProfileString(kOptions, "Name[4]", "Computer4");
    }
    for (int s = 1; s <= 4; ++s) m_DlgResult.m_strNames[s] = m_Name[s];
    m_DlgResult.m_nMode = 4;
}

void CBelot4Players::NewGame() { ResetMatch(); }

void CBelot4Players::NewDeal() {
    m_FirstCardSent = false;
    m_TrickWinnerOf.fill(0);
    m_PlayedCards.fill(0);
    m_DlgRezultat.m_nPoints1 = 0;
    m_DlgRezultat.m_nPoints2 = 0;
    for (std::string* t : {&m_DlgRezultat.m_strBelote1, &m_DlgRezultat.m_strBelote2, &m_DlgRezultat.m_strBelote3,
                           &m_DlgRezultat.m_strBelote4, &m_DlgRezultat.m_strAnnounce1A, &m_DlgRezultat.m_strAnnounce1B,
                           &m_DlgRezultat.m_strAnnounce2A, &m_DlgRezultat.m_strAnnounce2B, &m_DlgRezultat.m_strAnnounce3A,
                           &m_DlgRezultat.m_strAnnounce3B, &m_DlgRezultat.m_strAnnounce4A, &m_DlgRezultat.m_strAnnounce4B})
        t->clear();

    m_FirstPlayer = m_FirstPlayer >= 1 && m_FirstPlayer < 4 ? m_FirstPlayer + 1 : 1;
    ResetDeal();
    ClearTableForDeal(kDeckPos, 32);
    m_DeclarerSeat = 0;
    if (m_LocalGame || (m_Online && m_TableCreator)) {
        Shuffle();
        DealPictures(false);
    }
    FinishDealSetup();
}

void CBelot4Players::Shuffle() {
    std::vector<int> cards(32);
    std::iota(cards.begin(), cards.end(), 1);
    rnd::Shuffle(cards.begin(), cards.end());
    for (int k = 1; k <= 32; ++k) {
        const int n = cards[static_cast<std::size_t>(k - 1)];
        m_Hand[k] = (n - 1) / 8 * 10 + 10 + (n - 1) % 8 + 1;
    }
}

// ---- the timer-1 step ------------------------------------------------------------------------

void CBelot4Players::GameFlowStep() {
    if (!m_LocalGame && !m_Online) return;
    const bool dealer = m_LocalGame || (m_Online && m_TableCreator && !m_Watching);

    DealAgainWhenReady();

    // Settle a trick once its four cards are down (once: the winner stays set until gathered).
    // A person's own card still on its way decides nothing yet: the host's time-out card may take its place.
    if (m_TrickWinner == 0 && !m_Moving && m_Trick < 8 && m_TableCard[1] != 0 && m_TableCard[2] != 0 &&
        m_TableCard[3] != 0 && m_TableCard[4] != 0 && !OwnCardOnItsWay()) {
        m_TrickWinner = EvaluateTrick();
        if (TeamOf(m_TrickWinner) == 1) m_NoTrick1 = false;
        else m_NoTrick2 = false;
        if (m_Trick >= 1 && m_Trick <= 8) m_TrickWinnerOf[m_Trick] = m_TrickWinner;
        const CPoint a = m_ArrowPos[m_TrickWinner];
        InvalidateTable(CRect(a.x - 2, a.y - 2, a.x + 34, a.y + 34), true);
        RearmTimer(CGameHost::kGatherTimer);
    }

    table::StepFlight(*this, !m_DealFirstPending && !m_DealRestPending,
                      [this](const CRect& r) { InvalidateTable(r, true); });

    if ((m_DealFirstPending || m_DealRestPending) && !m_Moving && m_Phase < 4) {
        const int layers = m_DeckLayers;
        const int slot = NextDealSlot();
        if (layers != m_DeckLayers)
            InvalidateTable(CRect(kDeckPos.x - 2, kDeckPos.y - 4, kDeckPos.x + m_CardWidth, kDeckPos.y + m_CardHeight),
                            true);
        if (slot >= 1 && slot <= 32) StartMove(m_ItemPos[slot], m_HomePos[slot], slot);
    }

    if (!m_DealFirstPending && !m_DealRestPending && !m_Moving && m_Phase == 1) {
        m_Phase = 2;
        SortHands(false);
        if (m_pView) m_pView->Invalidate(false);
        if (dealer) RearmTimer(CGameHost::kBiddingTimer);
    }

    if (m_Phase == 4 && !m_DealRestPending && !m_Moving) {
        m_Phase = 5;
        for (int s = 1; s <= 4; ++s) FindAnnouncements(true, s);
        SortHands(true);
        if (m_pView) m_pView->Invalidate(false);
        if (dealer) RearmTimer(CGameHost::kPlayTimer);
    }
}

int CBelot4Players::NextDealSlot() {
    const int f = m_FirstPlayer;
    if (f < 1 || f > 4) return 0;
    // Slots `from`..`to` of each seat in dealing order, then `from2`..`to2` of each.
    const auto round = [&](std::vector<int>& out, int from, int to) {
        for (int k = 0; k < 4; ++k) {
            const int seat = (f - 1 + k) % 4 + 1;
            for (int i = from; i <= to; ++i) out.push_back(8 * seat - 8 + i);
        }
    };
    const auto pick = [&](const std::vector<int>& order, bool& pending, int phase, int layersAt, int layers) {
        const int last = static_cast<int>(order.size()) - 1;
        for (int k = 0; k < last; ++k) {
            const int slot = order[static_cast<std::size_t>(k)];
            if (m_ItemPos[slot] == m_HomePos[0]) {
                if (k >= layersAt) m_DeckLayers = layers;
                return slot;
            }
        }
        pending = false;
        m_Phase = phase;
        const int slot = order[static_cast<std::size_t>(last)];
        if (m_ItemPos[slot] == m_HomePos[0]) {
            m_DeckLayers = layers;
            return slot;
        }
        m_TurnCountdown = m_TurnLimit;
        return 0;
    };
    if (m_DealFirstPending) {
        std::vector<int> order;
        round(order, 1, 3);
        round(order, 4, 5);
        if (const int slot = pick(order, m_DealFirstPending, 1, 17, 2)) return slot;
    }
    if (m_DealRestPending) {
        std::vector<int> order;
        round(order, 6, 8);
        if (const int slot = pick(order, m_DealRestPending, 4, 9, 1)) return slot;
    }
    return 0;
}

void CBelot4Players::SortHands(bool afterContract) {
    for (int seat = 1; seat <= 4; ++seat) {
        const int first = 8 * seat - 7;
        if (afterContract)
            for (int i = first; i < first + 8; ++i) m_Hand[i] = ContractCode(m_Hand[i]);
        SortHandSlots(first, afterContract ? 8 : 5);
    }
}

int CBelot4Players::ContractCode(int card) const {
    if (m_Contract < 1 || m_Contract > 6) return 0;
    return belot::RecodeDealCard(card, m_Contract);
}

int CBelot4Players::EvaluateTrick() {
    ++m_Trick;
    int points = 0;
    for (int s = 1; s <= 4; ++s) {
        bool seen = false; // the same code twice counts once
        for (int o = 1; o < s; ++o) seen = seen || m_TableCard[o] == m_TableCard[s];
        if (!seen) points += CardPoints(m_TableCard[s], m_Contract);
    }
    if (m_Trick == 8) points += m_Contract == 5 ? 20 : 10;

    int winner = 0;
    if (std::any_of(m_TableCard.begin() + 1, m_TableCard.end(), [](int c) { return c > 100; })) {
        for (int s = 1; s <= 4 && winner == 0; ++s) {
            bool highest = true;
            for (int o = 1; o <= 4; ++o)
                if (o != s && m_TableCard[o] >= m_TableCard[s]) highest = false;
            if (highest) winner = s;
        }
    }
    if (winner == 0 && m_LedCard > 10 && m_LedCard < 50 && m_LedCard % 10 != 0) {
        const int suit = m_LedCard / 10;
        for (int code = suit * 10 + 8; code > suit * 10 && winner == 0; --code)
            for (int s = 1; s <= 4 && winner == 0; ++s)
                if (m_TableCard[s] == code) winner = s;
    }
    if (winner == 0) {
        ReportToServer("Nevalidna Strelka");
        return 1;
    }
    if (TeamOf(winner) == 1) m_DlgRezultat.m_nPoints1 += points;
    else m_DlgRezultat.m_nPoints2 += points;
    return winner;
}

void CBelot4Players::ResetTrick() {
    for (int s = 1; s <= 4; ++s) m_Belote[s][1] = 0;
    if (m_TrickWinner >= 1 && m_TrickWinner <= 4) m_Leader = m_TrickWinner;
    m_SeatOnTurn = m_Leader;
    m_TrickWinner = 0;
    m_TableCard.fill(0);
    m_LedCard = m_TrickCard2 = m_TrickCard3 = m_TrickCard4 = 0;
    m_TurnCountdown = m_TurnLimit;
}

// ---- the timer-4 step ------------------------------------------------------------------------

void CBelot4Players::GatherStep() {
    if (m_Moving || m_TrickWinner <= 0) return;

    // The opening seat's arrow and the announcement labels show during the first trick only.
    InvalidateTrickLabels(15, true);
    ResetTrick();
    if (m_LocalGame) RearmTimer(CGameHost::kPlayTimer);
    InvalidateTrickCards(2, true, true);

    const bool host = m_Online && m_TableCreator && !m_Watching;
    EndDealWhenHandsEmpty(host ? 32 : 8, kDeckPos, true, [this] {
        ScoreDeal();
        CheckGameEnd();
    });
}

// ---- the turn clock (timer 7) ------------------------------------------------------------------

void CBelot4Players::TurnClockTick() {
    RunTurnClock(m_DlgRezultat);
}
