// Ludo's rules: the throw, which pieces may move, the move with its captures, the home column and
// the finish slots, the passing of the turn and what a throw and a move send online.
#include <algorithm>

#include "games/nssc/NSSC.h"

namespace {
using table::U;
using namespace nssc;
} // namespace

void CNSSC::InvalidateAround(CPoint p, int n) {
    if (m_pView) m_pView->InvalidateTableRect(CRect(p.x - n, p.y - n, p.x + n, p.y + n), false);
}

void CNSSC::InvalidateDieAround(int seat) {
    if (IsPlayer(seat)) InvalidateAround(m_dicePoint[U(seat)], 13);
}

bool CNSSC::CanMovePiece(int player, int piece) const {
    if (!IsPlayer(player) || piece < 1 || piece > kPieces) return false;
    const int c = m_pos[player][piece];
    const int d = m_dieValue;
    if (c > 200) return d == 6;
    if (c >= 0 && c < 100) return true;
    if (c == 200 || c < 0) return false;
    return c % 10 + d <= 6;
}

bool CNSSC::HasMovablePiece(int player) const {
    for (int k = 1; k <= kPieces; ++k)
        if (CanMovePiece(player, k)) return true;
    return false;
}

bool CNSSC::HasFinished(int player) const {
    if (!IsPlayer(player)) return false;
    for (int k = 1; k <= kPieces; ++k) {
        const int c = m_pos[player][k];
        if (c <= HomeCode(player, 5) || c > HomeCode(player, 9)) return false;
    }
    return true;
}

void CNSSC::ThrowDice(int value) {
    if (m_bRetired) return;
    if (value != -1 && (value < 1 || value > 6)) {
        Report("throw refused: " + std::to_string(value));
        return;
    }
    // A pending throw nobody can use lapses first; the new throw is the seat's now on turn.
    if (m_throwPending && IsPlayer(m_SeatOnTurn) && !HasMovablePiece(m_SeatOnTurn)) {
        m_throwPending = false;
        m_dieValue = 0;
        InvalidateDieAround(m_SeatOnTurn);
        if (m_lastThrow != 6 && !HasFinished(m_SeatOnTurn)) m_SeatOnTurn = NextSeat(m_SeatOnTurn);
        InvalidateDieAround(m_SeatOnTurn);
    }
    m_lastThrow = value == -1 ? Random(6) + 1 : value;
    if (m_SoundOn == 1) m_Sound.Play(1111, "center", 0, 0);
    m_throwPending = true;
    InvalidateDice();
    m_dieValue = m_lastThrow;
    if (m_Online && !m_Watching) {
        const bool onTurnIsComputer =
            m_SeatOnTurn >= 2 && m_SeatOnTurn <= kPlayers && !m_SeatPerson[U(m_SeatOnTurn)];
        const bool sent = (!m_TableCreator && m_SeatOnTurn == 1 && !m_bTakingHostsMove) ||
                          (m_TableCreator && m_SeatOnTurn == 1 && (AnyPersonSeat() || m_bWatchersPresent)) ||
                          (m_TableCreator && onTurnIsComputer);
        if (sent) SendGame("$|o|" + std::to_string(m_lastThrow));
    }
    m_TurnCountdown = m_TurnLimit;
    if (m_Online && !m_Watching && m_SeatOnTurn == 1 && !m_bLSent) {
        SendGame("L");
        m_bLSent = true;
    }
}

CPoint CNSSC::PointOfCode(int code) const {
    if (code >= 0 && code < kTrack) return m_trackPoint[U(code)];
    if (code > 100 && code < 150 && code % 10 != 0) return m_homePoint[code / 10 - 10][code % 10];
    if (code > 210 && code < 250 && code % 10 >= 1 && code % 10 <= 4) return m_yardPoint[code / 10 - 20][code % 10];
    return CPoint();
}

void CNSSC::PlacePieces() {
    for (int p = 1; p <= kPlayers; ++p)
        for (int k = 1; k <= kPieces; ++k) {
            const int c = m_pos[p][k];
            int n = 0;
            for (int i = 1; i < k; ++i)
                if (m_pos[p][i] == c) ++n;
            const bool stairs = OnTrack(c) || (InHome(c) && c % 10 != 6);
            const CPoint at = PointOfCode(c);
            m_piecePoint[p][k] = stairs ? CPoint(at.x - 2 * n, at.y - 2 * n) : at;
        }
}

bool CNSSC::MovePiece(int piece, int player, int slot) {
    if (m_bRetired) return false;
    if (slot == -1) slot = piece + 5;
    // Only a received move can bring these: a piece or slot out of range, no throw to move with, a
    // code its piece cannot have, a move the die does not allow.
    if (!IsPlayer(player) || piece < 1 || piece > kPieces || slot < 6 || slot > 9 || m_dieValue < 1 ||
        m_dieValue > 6 || !IsCodeOf(m_pos[player][piece], player, piece) || !CanMovePiece(player, piece)) {
        Report("move refused: piece " + std::to_string(piece) + " player " + std::to_string(player) + " slot " +
               std::to_string(slot) + " die " + std::to_string(m_dieValue));
        return false;
    }
    if (m_Online && !m_Watching && !m_TableCreator && player == 1 && !m_bTakingHostsMove) {
        // The host may have made a time-out move for this seat meanwhile: kept until it answers.
        OwnMoveUndo& u = m_ownUndo;
        u.held = true;
        std::copy(&m_pos[0][0], &m_pos[0][0] + sizeof(m_pos) / sizeof(int), &u.pos[0][0]);
        std::copy(&m_finishTaken[0][0], &m_finishTaken[0][0] + sizeof(m_finishTaken) / sizeof(int),
                  &u.finishTaken[0][0]);
        u.seatOnTurn = m_SeatOnTurn;
        u.dieValue = m_dieValue;
        u.lastThrow = m_lastThrow;
        u.pending = m_throwPending;
    }
    const int d = m_dieValue;
    const int start = StartSquare(player);
    int& c = m_pos[player][piece];
    CPoint& at = m_piecePoint[player][piece];
    InvalidateAround(at, 17);
    auto captureOn = [&](int x) {
        for (int q = 1; q <= kPlayers; ++q) {
            if (q == player) continue;
            for (int i = 1; i <= kPieces; ++i)
                if (m_pos[q][i] == x) {
                    m_pos[q][i] = YardCode(q, i);
                    m_piecePoint[q][i] = m_yardPoint[q][i];
                    InvalidateAround(m_yardPoint[q][i], 17);
                }
        }
    };
    auto finish = [&] {
        c = HomeCode(player, slot);
        at = m_homePoint[player][slot];
        m_finishTaken[player][slot] = 1;
        if (player == 1)
            for (int s = 6; s <= 9; ++s)
                InvalidateAround(m_homePoint[1][s], 13);
        else
            InvalidateAround(at, 13);
    };
    if (c > 200) {
        c = start;
        at = m_trackPoint[U(start)];
        captureOn(start);
        InvalidateAround(at, 17);
    } else if (c >= 0 && c < 100) {
        const int t = (c - start + kTrack) % kTrack;
        if (t + d <= 55) {
            c = (c + d) % kTrack;
            at = m_trackPoint[U(c)];
            captureOn(c);
            InvalidateAround(at, 17);
        } else if (const int j = t + d - 55; j < 6) {
            c = HomeCode(player, j);
            at = m_homePoint[player][j];
            InvalidateAround(at, 17);
        } else {
            finish();
        }
    } else {
        const int j = c % 10;
        if (j + d < 6) {
            c += d;
            at = m_homePoint[player][j + d];
            InvalidateAround(at, 17);
        } else {
            finish();
        }
    }
    if (m_SoundOn == 1) m_Sound.Play(1200, "center", 0, 0);
    PlacePieces();
    m_throwPending = false;
    if (m_Online) {
        if (!m_Watching) {
            const bool computer = player >= 2 && !m_SeatPerson[U(player)];
            const bool sent =
                (!m_TableCreator && player == 1 && !m_bTakingHostsMove) ||
                (m_TableCreator && (AnyPersonSeat() || m_bWatchersPresent) && (player == 1 || computer));
            if (sent)
                SendGame("$|k|" + std::to_string(piece) + "|" + std::to_string(slot) + "|" + std::to_string(player));
        }
        m_TurnCountdown = m_TurnLimit;
    }
    m_dieValue = 0;
    InvalidateDieAround(m_SeatOnTurn);
    const bool finished = HasFinished(player);
    if (m_lastThrow != 6 && !finished) m_SeatOnTurn = NextSeat(m_SeatOnTurn);
    InvalidateDieAround(m_SeatOnTurn);
    if (finished) GameOver(player);
    return true;
}

void CNSSC::AutoMove(int player) {
    if (m_bRetired) return;
    if (m_SeatOnTurn == 1) OnLButtonUp(m_pView, CPoint(0, 0));
    if (m_bRetired || m_Phase != 1) return;
    for (int k = 1; k <= kPieces; ++k)
        if (CanMovePiece(player, k)) {
            MovePiece(k, player, -1);
            return;
        }
}

bool CNSSC::TableConsistent() const {
    for (int p = 1; p <= kPlayers; ++p)
        for (int k = 1; k <= kPieces; ++k) {
            const int c = m_pos[p][k];
            if (!IsCodeOf(c, p, k)) return false;
            if (!OnTrack(c)) continue;
            for (int q = p + 1; q <= kPlayers; ++q)
                for (int i = 1; i <= kPieces; ++i)
                    if (m_pos[q][i] == c) return false;
        }
    return true;
}
