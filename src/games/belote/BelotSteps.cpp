// What the steps of the Belote games share: the timer re-arm, the seam for modal boxes, the card
// points of a trick and the sorting of a hand.
#include <utility>

#include "games/belote/Belot.h"

void CBelot::RearmTimer(unsigned timer) {
    if (!m_pView) return;
    m_pView->RearmSpeedTimer(timer);
}

bool CBelot::IsCurrentGame() const {
    return !m_pView || m_pView->CurrentGame() == this;
}

int CBelot::RunDialog(CDialog& dialog) {
    return m_RunDialog ? m_RunDialog(dialog) : dialog.DoModal();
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
