// What the steps of the Belote games share: the timer re-arm, the seam for modal boxes, the card
// points of a trick and the sorting of a hand.
#include <utility>

#include "games/belote/Belot.h"
#include "games/table/GameEnd.h"

void CBelot::RearmTimer(unsigned timer) {
    if (!m_pView) return;
    m_pView->RearmSpeedTimer(timer);
}

unsigned CBelot::StepsWithWork() const {
    if (!m_LocalGame && !m_Online) return 0;
    bool allDown = true, allReady = true;
    for (int s = 1; s <= m_TableSeats; ++s) allDown = allDown && m_TableCard[static_cast<std::size_t>(s)] != 0;
    for (int s = 2; s <= m_TableSeats; ++s) allReady = allReady && m_SeatReady[static_cast<std::size_t>(s)];
    unsigned work = 0;
    // Flow: a card flies, the deal goes on, the deal ends its phase, a full trick is to be settled,
    // or the host's next deal once every seat is ready.
    if (m_Moving || m_DealFirstPending || m_DealRestPending || m_Phase == 1 || m_Phase == 4 ||
        (m_TrickWinner == 0 && m_Trick < 8 && allDown) ||
        (m_Online && m_TableCreator && !m_Watching && m_Phase == 6 && allReady))
        work |= kFlowWork;
    // Gathering: from the trick's close until it is cleared.
    if (m_TrickWinner > 0) work |= kGatherWork;
    // Online the bids, cards and the own turn's clock come from the table at any time.
    if (m_Online) return work | kBiddingWork | kPlayWork;
    // Bidder 0: the user's bidding box is open, and the step waits for it.
    if (m_Phase == 2 && m_Bidder != 0) work |= kBiddingWork;
    const int t = m_SeatOnTurn;
    const bool inPlay = m_Phase > 4 && m_TrickWinner < 1 && m_Trick < 8;
    if (inPlay && ((t >= 2 && t <= m_TableSeats) || (t == 1 && m_TableCard[1] == 0 && m_AutoRelease)))
        work |= kPlayWork;
    return work;
}

bool CBelot::IsCurrentGame() const {
    return !m_pView || m_pView->CurrentGame() == this;
}

int CBelot::RunDialog(CDialog& dialog) {
    return table::RunGameBox(*this, m_RunDialog, dialog);
}

int CBelot::CardPoints(int code, int contract) {
    if (contract >= 1 && contract <= 4) {
        static constexpr int kTrump[9] = {0, 0, 0, 3, 4, 10, 11, 14, 20};
        static constexpr int kPlain[9] = {0, 0, 0, 0, 2, 3, 4, 10, 11};
        if (code > 100 && code <= 108) return kTrump[code - 100];
        if (code > 10 && code < 50 && code % 10 >= 1 && code % 10 <= 8) return kPlain[code % 10];
        return 0;
    }
    if (code <= 10 || code >= 50 || code % 10 < 1 || code % 10 > 8) return 0;
    if (contract == 5) {
        static constexpr int kNoTrumps[9] = {0, 0, 0, 0, 4, 6, 8, 20, 22};
        return kNoTrumps[code % 10];
    }
    if (contract == 6) {
        static constexpr int kAllTrumps[9] = {0, 0, 0, 3, 4, 10, 11, 14, 20};
        return kAllTrumps[code % 10];
    }
    return 0;
}

void CBelot::SortHandSlots(int first, int count) {
    if (first < 1 || count < 2 || first + count - 1 > 32) return;
    // An empty slot stays behind the cards, so the hand stays packed.
    const auto later = [](int a, int b) { return b != 0 && (a == 0 || b < a); };
    for (int pass = 0; pass < count; ++pass)
        for (int i = first; i < first + count - 1; ++i)
            if (later(m_Hand[i], m_Hand[i + 1])) {
                std::swap(m_Hand[i], m_Hand[i + 1]);
                std::swap(m_SlotPicture[i], m_SlotPicture[i + 1]);
            }
}
