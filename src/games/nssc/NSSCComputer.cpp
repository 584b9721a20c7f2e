// Ludo's computer player: each piece scored for the throw by fixed rules (captures, threats behind,
// targets ahead, start squares, the home entry, finishing), the lowest-numbered best one moved.
#include "games/nssc/NSSC.h"

namespace {
using table::U;
using namespace nssc;

// The square k before x, on the ring.
constexpr int LudoComputerBehind(int x, int k) {
    return ((x - k) % kTrack + kTrack) % kTrack;
}
// The bonus for an enemy 1..6 squares ahead of a piece brought out (k 6 gives 14, not 15), and for
// an enemy 1..6 squares behind the start square that a piece entering its home column leaves (34).
constexpr int kLudoComputerOutAhead[7] = {0, 20, 19, 18, 17, 16, 14};
constexpr int kLudoComputerHomeBehind[7] = {0, 40, 39, 38, 37, 36, 34};
} // namespace

void CNSSC::ComputeRemainingDistances() {
    for (int p = 1; p <= kPlayers; ++p) {
        int sum = 0;
        for (int k = 1; k <= kPieces; ++k) {
            const int c = m_pos[p][k];
            if (InYard(c))
                sum += 68;
            else if (InHome(c) && c % 10 < 6)
                sum += 6 - c % 10;
            else if (OnTrack(c))
                sum += 62 - Travelled(c, p);
        }
        m_remaining[U(p - 1)] = sum;
    }
}

CNSSC::Occupancy CNSSC::OccupancyMap() const {
    Occupancy occ{};
    for (int p = 1; p <= kPlayers; ++p)
        for (int k = 1; k <= kPieces; ++k) {
            const int c = m_pos[p][k];
            if (c < 0 || c >= kTrack) continue;
            int& o = occ[U(c)];
            o = o == 0 ? 10 + p : o + 10;
        }
    return occ;
}

int CNSSC::TrackRemainder(int player) const {
    int sum = 0;
    if (!IsPlayer(player)) return sum;
    for (int k = 1; k <= kPieces; ++k) {
        const int c = m_pos[player][k];
        if (c >= 0 && c < kTrack) sum += 62 - Travelled(c, player);
    }
    return sum;
}

int CNSSC::SquareValue(int square, int player, const Occupancy& occ) const {
    const int x = square;
    if (x < 0 || x >= kTrack || !IsPlayer(player)) return 0;
    const auto enemyOn = [&](int y) { return occ[U(y)] > 0 && occ[U(y)] % 10 != player ? occ[U(y)] % 10 : 0; };
    const auto yardHolds = [this](int q) {
        for (int k = 1; k <= kPieces; ++k)
            if (InYard(m_pos[q][k])) return true;
        return false;
    };
    // Only 14 * (5 - P) is reduced, not the sum: zero or less at or after P's own start square.
    const int shift = 14 * (5 - player);
    const int fromX = kTrack - (x + shift % kTrack);
    // An enemy far from home and far behind P in the race is worth chasing and not worth fearing.
    const auto farBehind = [&](int e) {
        const int re = m_remaining[U(e - 1)];
        return re < 40 && re - m_remaining[U(player - 1)] > 30;
    };
    int v = 0;
    if (x % 14 == 0 && yardHolds(x / 14 + 1)) v -= fromX;
    for (int k = 1; k <= 6; ++k) {
        if (x < shift && x + k >= shift) continue;
        const int y = (x + k) % kTrack;
        if (const int e = enemyOn(y)) {
            v += 5 + Travelled(y, e);
            if (farBehind(e)) v += 30;
        }
    }
    for (int k = 1; k <= 6; ++k) {
        const int y = LudoComputerBehind(x, k);
        const int e = enemyOn(y);
        if (!e) continue;
        const int eShift = 14 * (5 - e);
        if (x - k < eShift && x >= eShift) continue;
        if (!farBehind(e)) v -= 5 + fromX;
    }
    return v;
}

int CNSSC::PieceScore(int player, int piece, const Occupancy& occ, int trackRemainder) const {
    if (!CanMovePiece(player, piece)) return -10000;
    const int d = m_dieValue;
    const int s = StartSquare(player);
    const int c = m_pos[player][piece];
    const int remaining = m_remaining[U(player - 1)];
    const auto enemies = [&](int y) { return occ[U(y)] > 0 && occ[U(y)] % 10 != player ? occ[U(y)] / 10 : 0; };
    const auto own = [&](int y) { return occ[U(y)] > 0 && occ[U(y)] % 10 == player; };
    int score = 0;
    if (InHome(c)) {
        const int to = c + d;
        if (to % 10 == 6 && remaining < 30) score += 50;
        if (to % 10 < 6)
            for (int k = 1; k <= kPieces; ++k)
                if (m_pos[player][k] == to) score -= 5;
        return score;
    }
    if (InYard(c)) {
        if (d != 6) return score;
        score += 60 * enemies(s);
        for (int k = 1; k <= 6; ++k) {
            if (enemies((s + k) % kTrack)) score += kLudoComputerOutAhead[k];
            if (enemies(LudoComputerBehind(s, k))) score -= kLudoComputerOutAhead[k];
        }
        if (trackRemainder < 80) score += 3 * (80 - trackRemainder);
        if (own(s)) score -= 120;
        return score;
    }
    if (!OnTrack(c) || c >= kTrack) return score;
    score += 4;
    if (c < s && s <= c + d) {
        score += 100;
        for (int k = 1; k <= 6; ++k)
            if (enemies(LudoComputerBehind(s, k))) score += kLudoComputerHomeBehind[k];
        return score;
    }
    const int t = (c + d) % kTrack;
    score += Travelled(c, player);
    if (c % 14 == 0) {
        const int q = c / 14 + 1;
        bool yard = false;
        for (int k = 1; k <= kPieces; ++k)
            yard = yard || InYard(m_pos[q][k]);
        if (yard) score -= 2 * (kTrack - (c + (14 * (5 - player)) % kTrack));
    }
    if (own(t)) {
        score -= 30;
    } else if (const int n = enemies(t)) {
        const int e = occ[U(t)] % 10;
        score += 150 + 6 * n * Travelled(t, e);
        const int re = m_remaining[U(e - 1)];
        if (remaining > re) score += 2 * (remaining - re);
    }
    score += 3 * (SquareValue(t, player, occ) - SquareValue(c, player, occ));
    return score;
}

int CNSSC::ChoosePiece(int player) {
    ComputeRemainingDistances();
    const Occupancy occ = OccupancyMap();
    const int rest = TrackRemainder(player);
    int best = 1;
    int bestScore = 0;
    for (int k = 1; k <= kPieces; ++k) {
        const int score = PieceScore(player, k, occ, rest);
        // Strictly better only: a tie keeps the lower-numbered piece.
        if (k == 1 || score > bestScore) {
            best = k;
            bestScore = score;
        }
    }
    return best;
}

bool CNSSC::ComputerMove(int player) {
    if (m_bRetired || !IsPlayer(player)) return false;
    return MovePiece(ChoosePiece(player), player, -1);
}
