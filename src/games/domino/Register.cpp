// The domino tables for the factory, the set as argument (0 the 0-6 set, 1 the 0-9 set). The
// three-player table plays locally only: no lobby code makes it.
#include "games/GameFactory.h"
#include "games/domino/Domino.h"

namespace {
int DominoSetArg(int set) {
    return set == 1 ? 1 : 0;
}
std::unique_ptr<CGameEntry> MakeDomino2Table(int set) {
    return std::make_unique<CDomino2Players>(DominoSetArg(set));
}
std::unique_ptr<CGameEntry> MakeDomino3Table(int set) {
    return std::make_unique<CDomino3Players>(DominoSetArg(set));
}
std::unique_ptr<CGameEntry> MakeDomino4Table(int set) {
    return std::make_unique<CDomino4Players>(DominoSetArg(set));
}

// Read without marking the hand (the view asks between steps).
bool DominoHandFits(const CDomino& d, int seat) {
    if (seat < 0 || seat >= domino::kSeats || d.m_nLineCount == 0) return false;
    const auto& hand = d.m_Hand[table::U(seat)];
    for (int i = 0; i < d.m_nHandCount[table::U(seat)] && i < domino::kMaxTiles; ++i) {
        const domino::HandTile& h = hand[table::U(i)];
        if (h.a == d.m_nLeftEnd || h.b == d.m_nLeftEnd || h.a == d.m_nRightEnd || h.b == d.m_nRightEnd)
            return true;
    }
    return false;
}

bool DominoDealOver(const CDomino& d) {
    bool anyFits = false;
    for (int s = 0; s < d.m_PlayerCount && s < domino::kSeats; ++s) {
        if (d.m_nHandCount[table::U(s)] == 0) return true;
        anyFits = anyFits || DominoHandFits(d, s);
    }
    return !anyFits && d.m_nBoneyardCount == 0;
}
} // namespace

unsigned CDomino::StepsWithWork() const {
    if (m_Online) return kPlayWork;
    if (!m_bLocal || m_SeatOnTurn < 0) return 0;
    // A finished deal whose end has been handled waits for nothing (the three-player table's one deal).
    if (DominoDealOver(*this)) return m_bDealEnding ? 0u : unsigned{kPlayWork};
    if (m_SeatOnTurn == 0 && DominoHandFits(*this, 0)) return 0;
    return kPlayWork;
}

bool CDomino::ExtraTimeReady() const {
    return m_bPauseUsed == 0 && !m_bDealEnding;
}

bool CDomino::PersonSeated(int seat) const {
    if (seat < 2 || seat > m_PlayerCount || seat > domino::kSeats) return false;
    return m_bSeatHuman[table::U(seat - 1)] || m_bSeatJoined[table::U(seat)];
}

namespace games {
void Register_domino() {
    RegisterGame({"Domino2", MakeDomino2Table, MakeDomino2Table});
    RegisterGame({"Domino3", MakeDomino3Table, nullptr});
    RegisterGame({"Domino4", MakeDomino4Table, MakeDomino4Table});
}
} // namespace games
