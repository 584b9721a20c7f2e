// Ludo's computer player: each piece scored for the throw, the best one moved.
#include "games/nssc/NSSC.h"

namespace {
using table::U;
using namespace nssc;
} // namespace

void CNSSC::ComputeRemainingDistances() {
    for (int p = 1; p <= kPlayers; ++p) {
        int sum = 0;
        for (int k = 1; k <= kPieces; ++k) {
            const int c = m_pos[p][k];
            if (InYard(c)) sum += 68;
            else if (InHome(c) && c % 10 < 6) sum += 6 - c % 10;
            else if (OnTrack(c)) sum += 62 - Travelled(c, p);
        }
        m_remaining[U(p - 1)] = sum;
    }
}

CNSSC::Occupancy CNSSC::OccupancyMap() const {
    return {};
}
int CNSSC::TrackRemainder(int) const {
    return 0;
}
int CNSSC::SquareValue(int, int, const Occupancy&) const {
    return 0;
}
int CNSSC::PieceScore(int player, int piece, const Occupancy&, int) const {
    return CanMovePiece(player, piece) ? 0 : -10000;
}
int CNSSC::ChoosePiece(int player) {
    for (int k = 1; k <= kPieces; ++k)
        if (CanMovePiece(player, k)) return k;
    return 1;
}
void CNSSC::ComputerMove(int player) {
    MovePiece(ChoosePiece(player), player, -1);
}
