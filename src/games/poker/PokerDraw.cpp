// The drawing of the poker table, its layout and the chip piles (first form: the places only).
#include "games/poker/Poker.h"

void CPoker::Draw(CDC* dc) {}

void CPoker::LoadTablePictures() {}

void CPoker::LayOutTable() {}

void CPoker::BuildChipPile(double amount, int place, float bigBlind) {
    if (place < 0 || place >= poker::kChipPlaces) return;
    m_ChipLayout[static_cast<std::size_t>(place)] = ChipPile{};
}

void CPoker::ScatterPotChips() {}

void CPoker::DrawChipStacks(CDC* dc) {}

void CPoker::DrawPotChips(CDC* dc) {}

void CPoker::DrawTurnClock(CDC* dc) {}

void CPoker::ShowActionLabel(CDC* dc, int seat, int label, float amount) {
    m_ActionLabelShown = true;
    m_ActionLabelSeat = seat;
    m_ActionLabel = label;
    m_ActionLabelAmount = amount;
}

void CPoker::DrawHandName(int seat, CDC* dc) {}

void CPoker::InvalidateBetPanel(bool erase) {}

void CPoker::InvalidateButtons() {}

void CPoker::InvalidateChipArea(int place, int x, int y) {}

void CPoker::InvalidateSeat(int seat) {}

void CPoker::InvalidateSeatAmount(int seat) {}

void CPoker::InvalidateSeatStack(int seat) {}

void CPoker::InvalidateCard(int slot) {}
