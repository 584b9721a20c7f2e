// Three-player Belote: the start in each role, the table layout, new deals, the timer-1 flow step
// with its deal steps and trick points, the gathering step with its trick records and the turn clock.
#include <algorithm>
#include <numeric>
#include <vector>

#include "app/Random.h"
#include "games/belote/Belot3Players.h"
#include "games/table/Flight.h"
#include "platform/Profile.h"

namespace {

using belot::kOptions;

using table::U;

// Seat 1 at the bottom, seat 2 along the right edge, seat 3 along the top.
CPoint HandSlotPos3(int slot) {
    if (slot <= 8) return {167 + 57 * (slot - 1), 418};
    if (slot <= 16) return {710, 275 - 25 * (slot - 9)};
    return {505 - 40 * (slot - 17), 22};
}
constexpr CPoint kTableCardPos3[4] = {{}, {360, 270}, {435, 225}, {360, 180}};
constexpr CPoint kNamePos3[4] = {{}, {360, 381}, {610, 260}, {360, 138}};
constexpr CPoint kChatTextPos3[4] = {{}, {340, 350}, {540, 230}, {340, 112}};
constexpr CPoint kTrickPilePos3[4] = {{}, {550, 350}, {650, 280}, {320, 130}};
constexpr CPoint kBeloteLabelPos3[4] = {{}, {330, 363}, {540, 230}, {330, 112}};
constexpr CPoint kAnnounceLabelPos3[4][2] = {
    {}, {{389, 363}, {446, 363}}, {{598, 230}, {656, 230}}, {{389, 112}, {446, 112}}};

int SeatAfter(int seat) {
    return seat % 3 + 1;
}

// A contract-coded card as suit * 10 + index; trumps of a suit contract take the contract's suit.
int SuitCoded(int card, int contract) {
    if (card > 100) return contract >= 1 && contract <= 4 ? contract * 10 + card % 10 : 0;
    return card;
}

} // namespace

CBelot3Players::CBelot3Players() : CBelot(3) {}
CBelot3Players::~CBelot3Players() = default;

// ---- start --------------------------------------------------------------------------------------

void CBelot3Players::SetupGame() {
    if (m_pView && platform::GetProfileInt(kOptions, "biddBelot3", 1) == 1) m_pView->ShowInfoBar(true, false);
    m_DoublerBeforeRedouble = 0;
    m_SeatReady[2] = !m_SeatPerson[2];
    m_SeatReady[3] = !m_SeatPerson[3];
    m_DlgResult.m_nWon = 0;
    m_DlgResult.m_nLost = 0;
    m_PlayerCount = 3;
    InitGame();
    m_PauseUsed = false;

    m_HomePos[0] = kDeckPos;
    m_ItemPos[0] = kDeckPos;
    for (int slot = 1; slot <= 24; ++slot)
        m_HomePos[U(slot)] = HandSlotPos3(slot);
    for (int s = 1; s <= 3; ++s) {
        m_HomePos[U(32 + s)] = kTableCardPos3[s];
        m_NamePos[U(s)] = kNamePos3[s];
        m_BalloonPos[U(s)] = kChatTextPos3[s];
        m_ArrowPos[U(s)] = kTrickPilePos3[s];
        m_BeloteLabelPos[U(s)] = kBeloteLabelPos3[s];
        m_AnnounceLabelPos[U(s)][0] = kAnnounceLabelPos3[s][0];
        m_AnnounceLabelPos[U(s)][1] = kAnnounceLabelPos3[s][1];
    }
    if (m_LocalGame) m_Name[3] = platform::GetProfileString(kOptions, "Name[3]", "Computer3");
    for (int s = 1; s <= 3; ++s) m_DlgResult.m_strNames[s] = m_Name[U(s)];
    m_DlgResult.m_nMode = 3;
}

// ---- deals --------------------------------------------------------------------------------------

void CBelot3Players::NewDeal() {
    m_DoublerBeforeRedouble = 0;
    m_FirstCardSent = false;
    m_TrickWinnerOf.fill(0);
    m_PlayedCards.fill(0);
    CDlgRezultatB3P& d = m_DlgRezultat;
    d.m_nPoints1 = d.m_nPoints2 = d.m_nPoints3 = 0;
    for (std::string* t : {&d.m_strBelote1, &d.m_strBelote2, &d.m_strBelote3, &d.m_strAnnounce1A, &d.m_strAnnounce1B,
                           &d.m_strAnnounce2A, &d.m_strAnnounce2B, &d.m_strAnnounce3A, &d.m_strAnnounce3B})
        t->clear();
    for (int s = 0; s < belot::kSeats; ++s) {
        m_KnownVoid[U(s)].fill(false);
        m_LowCard[U(s)].fill(0);
        m_NoneAbove[U(s)].fill(0);
    }

    m_FirstPlayer = m_FirstPlayer >= 1 && m_FirstPlayer < 3 ? m_FirstPlayer + 1 : 1;
    ResetDeal();
    ClearTableForDeal(kDeckPos, 32);
    if (DealsHere()) {
        Shuffle();
        DealPictures(false);
    }
    FinishDealSetup();
}

void CBelot3Players::Shuffle() {
    std::vector<int> cards(24);
    std::iota(cards.begin(), cards.end(), 1);
    rnd::Shuffle(cards.begin(), cards.end());
    // 1..6 clubs nine..ace, 7..12 diamonds, 13..18 hearts, 19..24 spades.
    for (int i = 1; i <= 24; ++i) {
        const int n = cards[U(i - 1)];
        m_Hand[U(i)] = (n - 1) / 6 * 10 + 10 + (n - 1) % 6 + 3;
    }
}

int CBelot3Players::LayoutCards() {
    const int f = m_FirstPlayer;
    if (f < 1 || f > 3) return 0;
    // Slots `from`..`to` of each seat in dealing order.
    const auto round = [f](std::vector<int>& out, int from, int to) {
        for (int k = 0; k < 3; ++k) {
            const int seat = (f - 1 + k) % 3 + 1;
            for (int i = from; i <= to; ++i) out.push_back(8 * seat - 8 + i);
        }
    };
    // The first slot of `order` still on the pack; the last one ends the part.
    const auto pick = [this](const std::vector<int>& order, bool& pending, int phase, int layersAt, int layers) {
        const int last = static_cast<int>(order.size()) - 1;
        for (int k = 0; k < last; ++k) {
            if (k >= layersAt) m_DeckLayers = layers;
            const int slot = order[U(k)];
            if (m_ItemPos[U(slot)] == m_HomePos[0]) return slot;
        }
        m_DeckLayers = layers;
        pending = false;
        m_Phase = phase;
        const int slot = order[U(last)];
        if (m_ItemPos[U(slot)] == m_HomePos[0]) return slot;
        m_TurnCountdown = m_TurnLimit;
        return 0;
    };
    if (m_DealFirstPending) {
        std::vector<int> order;
        round(order, 1, 3);
        round(order, 4, 5);
        if (const int slot = pick(order, m_DealFirstPending, 1, 12, 2)) return slot;
    }
    if (m_DealRestPending) {
        std::vector<int> order;
        round(order, 6, 8);
        if (const int slot = pick(order, m_DealRestPending, 4, 6, 1)) return slot;
    }
    return 0;
}

void CBelot3Players::SortHands(int mode) {
    if (mode != 0 && mode != 1) return;
    for (int seat = 1; seat <= 3; ++seat) {
        const int first = 8 * seat - 7;
        if (mode == 1)
            for (int i = first; i < first + 8; ++i) m_Hand[U(i)] = ContractCardCode(m_Hand[U(i)]);
        SortHandSlots(first, mode == 1 ? 8 : 5);
    }
}

int CBelot3Players::ContractCardCode(int card) const {
    // Only the 24 cards nine to ace of the deal coding.
    if (m_Contract < 1 || m_Contract > 6 || card < 13 || card > 48 || card % 10 < 3 || card % 10 > 8) return 0;
    return belot::RecodeDealCard(card, m_Contract);
}

// ---- the timer-1 step -----------------------------------------------------------------------------

void CBelot3Players::GameFlowStep() {
    if (!m_LocalGame && !m_Online) return;

    DealAgainWhenReady();

    // Score a trick once its three cards have landed (once: the taker stays set until gathered).
    // A person's own card still on its way decides nothing yet: the host's time-out card may take its place.
    if (m_TrickWinner == 0 && !m_Moving && m_Trick < 8 && m_TableCard[1] > 0 && m_TableCard[2] > 0 &&
        m_TableCard[3] > 0 && !OwnCardOnItsWay()) {
        m_TrickWinner = CountTrickPoints();
        if (m_TrickWinner == 1) m_NoTrick1 = false;
        else if (m_TrickWinner == 2) m_NoTrick2 = false;
        else m_NoTrick3 = false;
        if (m_Trick >= 1 && m_Trick <= 8) m_TrickWinnerOf[U(m_Trick)] = m_TrickWinner;
        const CPoint a = m_ArrowPos[U(m_TrickWinner)];
        InvalidateTable(CRect(a.x, a.y, a.x + 34, a.y + 34), false);
        RearmTimer(CGameHost::kGatherTimer);
    }

    table::StepFlight(*this, !m_DealFirstPending && !m_DealRestPending,
                      [this](const CRect& r) { InvalidateTable(r, false); });

    if ((m_DealFirstPending || m_DealRestPending) && !m_Moving && m_Phase < 4) {
        const int layers = m_DeckLayers;
        const int slot = LayoutCards();
        if (layers != m_DeckLayers)
            InvalidateTable(CRect(kDeckPos.x - 2, kDeckPos.y - 4, kDeckPos.x + m_CardWidth, kDeckPos.y + m_CardHeight),
                            false);
        if (slot >= 1 && slot <= 24) StartMove(m_ItemPos[U(slot)], m_HomePos[U(slot)], slot);
    }

    if (!m_DealFirstPending && !m_DealRestPending && !m_Moving && m_Phase == 1) {
        m_Phase = 2;
        SortHands(0);
        if (m_pView) m_pView->Invalidate(false);
        RearmTimer(CGameHost::kBiddingTimer);
    }

    if (m_Phase == 4 && !m_DealRestPending && !m_Moving) {
        m_Phase = 5;
        for (int s = 1; s <= 3; ++s) FindAnnouncements(true, s);
        SortHands(1);
        if (m_pView) m_pView->Invalidate(false);
        RearmTimer(CGameHost::kPlayTimer);
    }
}

int CBelot3Players::CountTrickPoints() {
    ++m_Trick;
    int points = 0;
    for (int s = 1; s <= 3; ++s) {
        bool seen = false; // the same code twice counts once
        for (int o = 1; o < s; ++o) seen = seen || m_TableCard[U(o)] == m_TableCard[U(s)];
        if (!seen) points += CardPoints(m_TableCard[U(s)], m_Contract);
    }
    if (m_Trick == 8) points += m_Contract == 5 ? 20 : 10;

    int taker = 0;
    if (std::any_of(m_TableCard.begin() + 1, m_TableCard.begin() + 4, [](int c) { return c > 100; })) {
        for (int s = 1; s <= 3 && taker == 0; ++s) {
            bool highest = true;
            for (int o = 1; o <= 3; ++o)
                if (o != s && m_TableCard[U(o)] >= m_TableCard[U(s)]) highest = false;
            if (highest) taker = s;
        }
    }
    if (taker == 0 && m_LedCard > 10 && m_LedCard < 50) {
        const int suit = m_LedCard / 10;
        int best = 0;
        for (int s = 1; s <= 3; ++s) {
            const int c = m_TableCard[U(s)];
            if (c / 10 == suit && c < 100 && c > best) {
                best = c;
                taker = s;
            }
        }
    }
    if (taker == 0) {
        // No card of the led suit on the table: the trick cannot be read, the leader keeps it.
        ReportToServer("Nevalidna Strelka");
        taker = m_Leader >= 1 && m_Leader <= 3 ? m_Leader : 1;
    }
    PointsOf(taker) += points;
    return taker;
}

// ---- the timer-4 step -----------------------------------------------------------------------------

void CBelot3Players::GatherStep() {
    if (m_Moving || m_TrickWinner <= 0) return;
    if (!m_LocalGame && !m_Online) return;

    // The first hand's mark and the announcement labels show during the first trick only.
    InvalidateTrickLabels(m_LocalGame ? 20 : 15, false);
    CloseTrick();
    if (m_LocalGame) RearmTimer(CGameHost::kPlayTimer);
    InvalidateTrickCards(m_LocalGame ? 0 : 2, false, false);

    EndDealWhenHandsEmpty(m_LocalGame ? 24 : 8, kDeckPos, false, [this] {
        ScoreDeal();
        FinishDeal();
    });
}

void CBelot3Players::CloseTrick() {
    for (int s = 1; s <= 3; ++s) m_Belote[U(s)][1] = 0;
    const int leader = m_Leader >= 1 && m_Leader <= 3 ? m_Leader : 1;
    if (m_TrickWinner >= 1 && m_TrickWinner <= 3) m_Leader = m_TrickWinner;
    m_SeatOnTurn = m_Leader;

    const int c1 = SuitCoded(m_LedCard, m_Contract);
    const int led = c1 / 10;
    const int p2 = SeatAfter(leader), p3 = SeatAfter(p2);
    const std::pair<int, int> followers[2] = {{p2, SuitCoded(m_TrickCard2, m_Contract)},
                                              {p3, SuitCoded(m_TrickCard3, m_Contract)}};
    if (led >= 1 && led <= 4) {
        for (const auto& [p, c] : followers) {
            const int suit = c / 10;
            if (suit < 1 || suit > 4) continue;
            if (suit != led) {
                m_KnownVoid[U(p)][U(led)] = true;
                m_LowCard[U(p)][U(suit)] = c;
                if (m_Contract >= 1 && m_Contract <= 4 && suit != m_Contract) m_KnownVoid[U(p)][U(m_Contract)] = true;
            } else if (c < c1) {
                if (m_Contract == 6 || (m_Contract >= 1 && m_Contract <= 4 && led == m_Contract))
                    m_NoneAbove[U(p)][U(led)] = c1;
                m_LowCard[U(p)][U(led)] = c;
            }
        }
    }

    m_TrickWinner = 0;
    m_TableCard.fill(0);
    m_LedCard = m_TrickCard2 = m_TrickCard3 = m_TrickCard4 = 0;
    m_TurnCountdown = m_TurnLimit;
}

// ---- the turn clock (timer 7) -----------------------------------------------------------------------

void CBelot3Players::TurnClockTick() {
    RunTurnClock(m_DlgRezultat);
}
