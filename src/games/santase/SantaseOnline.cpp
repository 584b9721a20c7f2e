// The Schnapsen game messages of an online table and the table state for watchers.
#include <string>

#include "games/belote/Belot.h"
#include "games/santase/Santase.h"

namespace {
// A field is read whole up to its separator: nothing of it spills into the next message.
constexpr int kWholeField = 1 << 20;
} // namespace

std::string CSantase::ReadGameField() { return m_pView ? m_pView->ReceiveString(kWholeField) : std::string(); }

std::optional<int> CSantase::WholeNumber(const std::string& s, int lo, int hi) { return CBelot::WholeNumber(s, lo, hi); }

std::string CSantase::Quoted(const std::string& s) { return CBelot::Quoted(s); }

void CSantase::CopySeatNames() {
    m_DlgRezultat.m_strName1 = m_Name[1];
    m_DlgRezultat.m_strName2 = m_Name[2];
}

bool CSantase::KnowsGameMessage(const std::string& letter) const {
    (void)letter;
    return false;
}

bool CSantase::OnGameMessage(std::string letter) {
    (void)letter;
    return true;
}

void CSantase::OnDealtCard() {}

std::string CSantase::TableState() const { return {}; }

bool CSantase::ApplyTableState(const std::string& state) {
    (void)state;
    return false;
}

void CSantase::SendTableState() {}
