// The card pictures of the Belote games: loading the chosen face and back sets, and pointing each
// hand slot and table card at the face of its card.
#include <memory>
#include <string>

#include "app/SafeName.h"
#include "games/belote/Belot.h"
#include "games/table/TableKit.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"

namespace {

// Faces of the game: 32 (ranks 7 to A) with four players, 24 (9 to A) with two or three; 0 otherwise.
int FaceCount(int players) {
    if (players == 4) return 32;
    if (players == 2 || players == 3) return 24;
    return 0;
}

// Element of m_CardPicture for suit 1..4 and rank 7..14; 0 (the back) when the game has no such face.
int FaceIndex(int players, int suit, int rank) {
    if (suit < 1 || suit > 4) return 0;
    const int faces = FaceCount(players);
    const int lowest = faces == 32 ? 7 : 9;
    if (faces == 0 || rank < lowest || rank > 14) return 0;
    return (suit - 1) * (15 - lowest) + (rank - lowest + 1);
}

} // namespace

void CBelot::LoadCardImages() {
    const int faces = FaceCount(m_PlayerCount);
    table::LoadCardPictures(m_CardPicture, faces == 0 ? 0 : faces == 32 ? 7 : 9);
    m_SlotPicture[0] = &m_CardPicture[0];
}

void CBelot::SetCardPicture(int code, int slot) {
    if (slot < 0 || slot >= belot::kSlots) return;
    const int suit = belot::ContractCodeSuit(code, m_Contract);
    const int rank = belot::ContractCodeRank(code, m_Contract);
    // A code that names no card of this game shows the back, never a neighbour's face.
    const bool known = m_Contract >= 1 && m_Contract <= 6;
    const int face = known ? FaceIndex(m_PlayerCount, suit, rank) : 0;
    m_SlotPicture[static_cast<std::size_t>(slot)] = &m_CardPicture[static_cast<std::size_t>(face)];
}

void CBelot::DealPictures(bool contractKnown) {
    const int last = FaceCount(m_PlayerCount);
    for (int slot = 1; slot <= last; ++slot) {
        const int code = m_Hand[static_cast<std::size_t>(slot)];
        if (code == 0) continue;
        if (contractKnown) {
            SetCardPicture(code, slot);
        } else {
            const int face = FaceIndex(m_PlayerCount, code / 10, belot::DealCodeRank(code));
            m_SlotPicture[static_cast<std::size_t>(slot)] = &m_CardPicture[static_cast<std::size_t>(face)];
        }
    }
    if (m_pView && m_pView->IsWindow()) {
        if (std::unique_ptr<CDC> dc = m_pView->GetTableDC()) {
            Draw(dc.get());
        }
    }
    if (m_SoundOn == 1 && !contractKnown) {
        m_Sound.PlayEffect("rand_cards", true);
        m_Sound.PlayEffect("deal", false);
    }
}
