// OKEY rules: tiles and their working values, takes, discards and rack moves with their refusals,
// reading a finished rack, the SHOW, the finish and the deal's points, and the deal-end hooks.
#include "games/okey/Okey.h"

#include <algorithm>

#include "common/TrKey.h"
#include "dialogs/GameStatistics.h"

namespace {
using okey::kWild;
using table::U;

int OkeyNum(int v) {
    return okey::Number(v);
}
// t + k of the rack reader: the same colour, the number moved by k (14 the 1 after the 13).
int OkeyPlus(int t, int k) {
    return okey::TileOf(okey::Colour(t), okey::Number(t) + k);
}
std::string OkeyNumberText(int v) {
    return std::to_string(v);
}
} // namespace

// ---- tiles ---------------------------------------------------------------------------------------

int COKEY::WorkingValue(int stored) const {
    if (stored == 0) return 0;
    const int plain = stored % okey::kMarked;
    if (plain == Okey()) return kWild;
    if (plain == okey::kFalseJoker) return Okey();
    return plain;
}

int COKEY::RackTile(int seat, int slot) const {
    if (!okey::IsSeat(seat) || !okey::IsSlotCode(slot)) return 0;
    return RackAt(seat, slot);
}

int COKEY::TakeableStack() const {
    for (int k = 0; k < okey::kStacks; ++k)
        if (m_stackCount[U(k)] > 0) return k;
    return -1;
}

int COKEY::FirstEmptyColumn(int seat, int row) const {
    for (int c = 0; c < okey::kColumns; ++c)
        if (m_rack[seat][row][c] == 0) return c;
    return -1;
}

int COKEY::TilesInRack(int seat) const {
    int n = 0;
    for (int r = 0; r < okey::kRows; ++r)
        for (int c = 0; c < okey::kRackColumns; ++c)
            n += m_rack[seat][r][c] != 0 ? 1 : 0;
    return n;
}

bool COKEY::TilesConsistent() const {
    std::array<int, 600> seen{};
    bool good = true;
    auto count = [&](int stored) {
        const int v = stored % okey::kMarked;
        if (stored < 0 || stored >= 2 * okey::kMarked || (stored != 0 && !okey::IsTileCode(v))) good = false;
        if (okey::IsTileCode(v)) ++seen[U(v)];
    };
    for (int s = 0; s <= okey::kSeats; ++s)
        for (int r = 0; r < okey::kRows; ++r)
            for (int c = 0; c < okey::kRackColumns; ++c) {
                if (m_rack[s][r][c] >= okey::kMarked && s != 1) good = false;
                if (m_rack[s][r][c] != 0 && (s == 0 || c >= okey::kColumns)) good = false;
                count(m_rack[s][r][c]);
            }
    for (int p = 0; p < okey::kSeats; ++p) {
        if (m_discardCount[U(p)] < 0 || m_discardCount[U(p)] > okey::kPileSize) return false;
        for (int i = 0; i < okey::kPileSize; ++i) {
            if ((m_discard[p][i] != 0) != (i < m_discardCount[U(p)]) || m_discard[p][i] >= okey::kMarked)
                good = false;
            count(m_discard[p][i]);
        }
    }
    for (int k = 0; k < okey::kStacks; ++k) {
        if (m_stackCount[U(k)] < 0 || m_stackCount[U(k)] > okey::kStackDepth) return false;
        for (int j = 0; j < okey::kStackDepth; ++j) {
            if ((m_stack[k][j] != 0) != (j < m_stackCount[U(k)])) good = false;
            count(m_stack[k][j]);
        }
    }
    if (m_indicator == okey::kFalseJoker || !okey::IsTileCode(m_indicator)) return false;
    count(m_indicator);
    for (int v = 0; v < 600; ++v)
        if (seen[U(v)] != (okey::IsTileCode(v) ? 2 : 0)) good = false;
    return good;
}

// ---- messages, clock, sounds, repaints -------------------------------------------------------------

bool COKEY::MoveIsSent(int seat, bool quietAlone) const {
    if (!m_Online || m_Watching || m_applyingReceived) return false;
    if (!m_TableCreator) return seat == 1;
    if (seat != 1 && m_SeatPerson[U(seat)]) return false;
    if (!quietAlone) return true;
    bool person = false;
    for (int s = 2; s <= okey::kSeats; ++s)
        person = person || m_SeatPerson[U(s)];
    return person || m_bWatchersPresent;
}

void COKEY::SendGame(const std::string& msg) {
    if (!m_pView) return;
    // A take, discard, SHOW or finish comes back from the server at its place among the others'.
    if (!m_Watching && msg.size() > 4 && msg.compare(0, 2, "$|") == 0 && msg[3] == '|' &&
        std::string("lkjom").find(msg[2]) != std::string::npos) {
        OwnMoveSent();
        if (msg[2] != 'm') m_ownMoves.Sent(m_SeatOnTurn);
    }
    m_pView->SendGame(msg);
}

void COKEY::Report(const std::string& what) {
    if (m_pView) m_pView->ReportToServer("OKEY " + what);
}

void COKEY::ResetTurnClock() {
    m_TurnCountdown = (m_discardsThisDeal < 4 ? 4 : 3) * m_TurnLimit;
}

void COKEY::PlayTileSound(int number) {
    if (m_SoundOn == 1) m_Sound.Play(number, "center", 0, 0);
}

void COKEY::InvalidateTileAt(CPoint pos, int dx, int dy) {
    if (!m_pView) return;
    const CSize tile = TileSize();
    m_pView->InvalidateTableRect(CRect(pos.x - dx, pos.y - dy, pos.x + tile.cx + dx, pos.y + tile.cy + dy),
                                 false);
}

void COKEY::InvalidateSeatMark(int seat) {
    if (!m_pView) return;
    const CPoint p = m_seatMarkPos[U(seat - 1)];
    m_pView->InvalidateTableRect(CRect(p.x - 20, p.y - 30, p.x + 20, p.y + 30), false);
}

// ---- takes, discards, rack moves -----------------------------------------------------------------

const char* COKEY::TakeRefusal(int source, int seat, int slot) const {
    const int previous = okey::IsSeat(seat) ? okey::PreviousSeat(seat) : 0;
    if (!okey::IsSeat(seat)) return "seat";
    if (source < 0 || source > okey::kFromDiscard) return "source";
    if (!okey::IsSlotCode(slot)) return "slot";
    if (m_Phase != 1 || !m_mustDraw[U(seat - 1)]) return "take not due";
    if (const char* wait = OwnMoveWaits(seat)) return wait;
    if (RackAt(seat, slot) != 0) return "slot taken";
    // With every stack empty the deal ends at the seat that must draw, whatever the piles hold.
    if (TakeableStack() < 0) return "the pile is out";
    if (source < okey::kFromDiscard && m_stackCount[U(source)] <= 0) return "empty stack";
    if (source < okey::kFromDiscard && source != TakeableStack()) return "not the lowest stack";
    if (source == okey::kFromDiscard && m_discardCount[U(previous - 1)] <= 0) return "empty pile";
    return nullptr;
}

bool COKEY::TakeTile(int source, int seat, int slot) {
    const int previous = okey::IsSeat(seat) ? okey::PreviousSeat(seat) : 0;
    if (const char* why = TakeRefusal(source, seat, slot)) {
        Report(std::string("take refused (") + why + "): " + OkeyNumberText(source) + " " +
               OkeyNumberText(slot) + " " + OkeyNumberText(seat));
        return false;
    }
    const int wild = Okey();
    if (MoveIsSent(seat, true)) SendGame("$|l|" + std::to_string(source) + "|" + std::to_string(slot));
    if (m_Online && !m_Watching) ResetTurnClock();
    int tile = 0;
    if (source < okey::kFromDiscard) {
        const int level = --m_stackCount[U(source)];
        tile = m_stack[source][level];
        m_stack[source][level] = 0;
        InvalidateTileAt(m_stackPos[source][level], 2, 3);
        if (m_pView) {
            // The whole label: the emptied stack's label replaces it.
            const CPoint l = m_stackLabelPos[U(source)];
            const CPicture& label = m_numberPic[U(source)];
            m_pView->InvalidateTableRect(CRect(l.x - 2, l.y - 3, l.x + std::max(label.m_Width, 15) + 2,
                                               l.y + std::max(label.m_Height, 15) + 3),
                                         false);
        }
    } else {
        const int p = previous - 1;
        const int top = --m_discardCount[U(p)];
        tile = m_discard[p][top];
        m_discard[p][top] = 0;
        InvalidateTileAt(m_discardPos[U(p)], 2, 3);
        InvalidateSeatMark(seat);
        InvalidateSeatMark(previous);
    }
    if (seat == 1 && tile == wild) tile += okey::kMarked;
    RackAt(seat, slot) = tile;
    m_mustDraw[U(seat - 1)] = false;
    m_mustDiscard[U(seat - 1)] = true;
    m_pileDirty = true;
    if (m_Watching && seat == 1) {
        InvalidateTileAt(m_slotPos[okey::SlotRow(slot)][okey::SlotColumn(slot)], 2, 3);
        if (source == okey::kFromDiscard) {
            InvalidateTileAt(m_discardPos[3], 2, 3);
            InvalidateSeatMark(1);
            InvalidateSeatMark(4);
        }
    }
    if (m_Watching) PlayStep();
    PlayTileSound(1200);
    return true;
}

const char* COKEY::DiscardRefusal(int slot, int seat) const {
    if (!okey::IsSeat(seat)) return "seat";
    if (!okey::IsSlotCode(slot)) return "slot";
    if (m_Phase != 1 || !m_mustDiscard[U(seat - 1)]) return "discard not due";
    if (const char* wait = OwnMoveWaits(seat)) return wait;
    if (RackAt(seat, slot) == 0) return "empty slot";
    if (m_discardCount[U(seat - 1)] >= okey::kPileSize) return "full pile";
    return nullptr;
}

bool COKEY::DiscardTile(int slot, int seat) {
    if (const char* why = DiscardRefusal(slot, seat)) {
        Report(std::string("discard refused (") + why + "): " + OkeyNumberText(slot) + " " +
               OkeyNumberText(seat));
        return false;
    }
    if (MoveIsSent(seat, true)) SendGame("$|k|" + std::to_string(slot));
    if (m_Online && !m_Watching) ResetTurnClock();
    const int tile = RackAt(seat, slot) % okey::kMarked;
    const int p = seat - 1;
    m_discard[p][m_discardCount[U(p)]++] = tile;
    RackAt(seat, slot) = 0;
    m_mustDiscard[U(p)] = false;
    m_SeatOnTurn = okey::NextSeat(okey::IsSeat(m_SeatOnTurn) ? m_SeatOnTurn : seat);
    ++m_discardsThisDeal;
    m_mustDraw[U(m_SeatOnTurn - 1)] = true;
    InvalidateTileAt(m_discardPos[U(p)], 2, 3);
    InvalidateSeatMark(m_SeatOnTurn);
    InvalidateSeatMark(seat);
    if (m_Watching && seat == 1)
        InvalidateTileAt(m_slotPos[okey::SlotRow(slot)][okey::SlotColumn(slot)], 2, 3);
    PlayTileSound(1200);
    return true;
}

bool COKEY::MoveRackTile(int from, int to, int seat) {
    const char* why = nullptr;
    if (!okey::IsSeat(seat))
        why = "seat";
    else if (!okey::IsSlotCode(from) || !okey::IsSlotCode(to))
        why = "slot";
    else if (RackAt(seat, from) == 0)
        why = "empty slot";
    else if (RackAt(seat, to) != 0)
        why = "slot taken";
    else if (const char* wait = OwnMoveWaits(seat))
        why = wait;
    if (why) {
        Report(std::string("move refused (") + why + "): " + OkeyNumberText(from) + " " + OkeyNumberText(to) +
               " " + OkeyNumberText(seat));
        return false;
    }
    // Between deals a rack move stays here: the others would take it on the next deal's rack.
    if (MoveIsSent(seat, true) && !DealOverHere())
        SendGame("$|m|" + std::to_string(from) + "|" + std::to_string(to) + "|" + std::to_string(seat));
    RackAt(seat, to) = RackAt(seat, from);
    RackAt(seat, from) = 0;
    if (seat == 1) {
        if (m_Watching) {
            InvalidateTileAt(m_slotPos[okey::SlotRow(from)][okey::SlotColumn(from)], 17, 17);
            InvalidateTileAt(m_slotPos[okey::SlotRow(to)][okey::SlotColumn(to)], 17, 17);
        }
        PlayTileSound(1200);
    }
    return true;
}

void COKEY::AutoMove() {
    if (m_picked != -1) {
        OnLButtonUp(m_pView, CPoint(0, 0));
        return;
    }
    if (m_Phase != 1 || m_SeatOnTurn != 1 || m_busy) return;
    if (m_mustDraw[0]) {
        const int k = TakeableStack();
        const int column = FirstEmptyColumn(1, 0);
        if (k >= 0 && column >= 0 && TakeTile(k, 1, column)) InvalidateTileAt(m_slotPos[0][column], 2, 3);
        return;
    }
    if (!m_mustDiscard[0]) return;
    for (bool marked : {false, true})
        for (int r = 0; r < okey::kRows; ++r)
            for (int c = 0; c < okey::kColumns; ++c) {
                int& v = m_rack[1][r][c];
                if (v == 0 || (v > okey::kMarked) != marked) continue;
                if (marked) v -= okey::kMarked;
                const CPoint at = m_slotPos[r][c];
                if (DiscardTile(okey::SlotCode(r, c), 1)) InvalidateTileAt(at, 2, 3);
                return;
            }
}

// ---- reading a rack ------------------------------------------------------------------------------

void COKEY::WorkingRows(int seat, int excluded, okey::WorkingRow& row0, okey::WorkingRow& row1) const {
    for (int c = 0; c < okey::kColumns; ++c) {
        row0[U(c)] = WorkingValue(m_rack[seat][0][c]);
        row1[U(c)] = WorkingValue(m_rack[seat][1][c]);
    }
    if (okey::IsSlotCode(excluded))
        (okey::SlotRow(excluded) == 0 ? row0 : row1)[U(okey::SlotColumn(excluded))] = 0;
}

namespace {
// The one-colour run over 14 slots from s, rising (1 2 .. 13 1) or falling (1 13 12 .. 2 1).
bool OkeyArrangedFrom(okey::WorkingRow row, int s, bool rising) {
    if (s + 13 >= okey::kColumns) return false;
    int& first = row[U(s)];
    if (first == kWild) {
        const int next = row[U(s + 1)];
        const int after = row[U(s + 2)];
        if (rising) {
            if (next != kWild && next != 0 && OkeyNum(next) == 2)
                first = next - 1;
            else if (next == kWild && after != kWild && after != 0 && OkeyNum(after) == 3)
                first = after - 2;
            else
                return false;
        } else {
            if (next != kWild && next != 0 && OkeyNum(next) == 13)
                first = next - 12;
            else if (next == kWild && after != kWild && after != 0 && OkeyNum(after) == 12)
                first = after - 11;
            else
                return false;
        }
    } else if (first == 0 || OkeyNum(first) != 1) {
        return false;
    }
    const int v = first;
    for (int i = 1; i <= 12; ++i) {
        const int want = rising ? v + i : v + 13 - i;
        if (row[U(s + i)] != want && row[U(s + i)] != kWild) return false;
    }
    return row[U(s + 13)] == v || row[U(s + 13)] == kWild;
}

// Pairs side by side along a row: each tile with the next column.
bool OkeyPairsAlong(const okey::WorkingRow& row) {
    int c = 0;
    while (c < okey::kColumns) {
        const int v = row[U(c)];
        if (v == 0) {
            ++c;
            continue;
        }
        if (c == okey::kColumns - 1) return false;
        const int w = row[U(c + 1)];
        if (v != kWild ? (w == v || w == kWild) : w != 0)
            c += 2;
        else
            return false;
    }
    return true;
}
} // namespace

int COKEY::CheckRack(int seat, int excluded) const {
    if (!okey::IsSeat(seat)) return 0;
    okey::WorkingRow rows[2];
    WorkingRows(seat, excluded, rows[0], rows[1]);
    for (bool rising : {true, false})
        for (const auto& row : rows)
            for (int s = 0; s <= 3; ++s)
                if (OkeyArrangedFrom(row, s, rising)) return okey::kEndArranged;
    if (OkeyPairsAlong(rows[0]) && OkeyPairsAlong(rows[1])) return okey::kEndPairs;
    bool columns = true;
    for (int c = 0; c < okey::kColumns; ++c) {
        const int a = rows[0][U(c)], b = rows[1][U(c)];
        columns = columns && (a == b || a == kWild || b == kWild);
    }
    if (columns) return okey::kEndPairs;
    if (IsMeldSequence(rows[0].data(), okey::kColumns) && IsMeldSequence(rows[1].data(), okey::kColumns))
        return okey::kEndMelds;
    return 0;
}

bool COKEY::IsMeldSequence(const int* t, int n) {
    if (n == 0) return true;
    if (n < 0) return false;
    n = std::min(n, 20); // a rack row holds 17
    // Each level reads its own copy of the rest, as deep as the row is long.
    std::array<int, 20> own{};
    for (int i = 0; i < n && i < 20; ++i)
        own[U(i)] = t[i];
    const int* v = own.data();
    auto rest = [&](int m) { return IsMeldSequence(v + m, n - m); };
    auto at = [&](int i) { return i < n ? v[i] : 0; };
    auto restFrom3To = [&](int j) {
        for (int m = 3; m <= j; ++m)
            if (rest(m)) return true;
        return false;
    };
    if (v[0] == 0) return rest(1);
    if (n < 3 || v[1] == 0 || v[2] == 0) return false;
    const int t0 = v[0], t1 = v[1], t2 = v[2], t3 = at(3);
    if (t0 == kWild) {
        if (t1 == kWild) {
            if (rest(3)) return true;
            if (n > 3 && OkeyNum(t2) == OkeyNum(t3) && t2 != t3) return rest(4);
            if (n > 3 && OkeyNum(t2) != 1 && OkeyNum(t2) != 2) {
                int j = 3;
                while (j < n && OkeyNum(t2) + (j - 2) <= 14 &&
                       (v[j] == kWild || v[j] == okey::TileOf(okey::Colour(t2), OkeyNum(t2) + (j - 2))))
                    ++j;
                if (restFrom3To(j)) return true;
            }
            if (n > 3 && OkeyNum(t2) != 13 && OkeyNum(t2) != 1) {
                int j = 3;
                while (j < n && j - 1 <= OkeyNum(t2) && (v[j] == kWild || v[j] == t2 - (j - 2)))
                    ++j;
                if (restFrom3To(j)) return true;
            }
            return false;
        }
        if (t2 == kWild || (OkeyNum(t2) == OkeyNum(t1) && t2 != t1)) {
            if (n < 4) return rest(3);
            if (t3 == kWild || (OkeyNum(t3) == OkeyNum(t1) && t3 != t1 && t3 != t2))
                return rest(3) || rest(4);
            return rest(3);
        }
        if (OkeyNum(t1) != 1 &&
            (t2 == kWild || t2 == OkeyPlus(t1, 1) || (OkeyNum(t1) == 13 && OkeyNum(t2) == 1))) {
            int j = 2;
            while (j < n && OkeyNum(t1) + j <= 15 &&
                   (v[j] == kWild || v[j] == okey::TileOf(okey::Colour(t1), OkeyNum(t1) + (j - 1))))
                ++j;
            if (j < 3) return false;
            if (restFrom3To(j)) return true;
        }
        if (OkeyNum(t1) == 1) return false;
        int j = 2;
        while (j < n && j <= OkeyNum(t1) && (v[j] == kWild || v[j] == t1 - (j - 1)))
            ++j;
        if (j < 3) return false;
        return restFrom3To(j);
    }
    // t0 a tile
    if ((t1 == kWild || (OkeyNum(t1) == OkeyNum(t0) && t1 != t0)) &&
        (t2 == kWild || (OkeyNum(t2) == OkeyNum(t0) && t2 != t0 && t2 != t1))) {
        if (n < 4) return rest(3);
        if (t3 == kWild || (OkeyNum(t3) == OkeyNum(t0) && t3 != t0 && t3 != t1 && t3 != t2))
            return rest(3) || rest(4);
        return rest(3);
    }
    const int n0 = OkeyNum(t0);
    const int c0 = okey::Colour(t0);
    if (t1 == OkeyPlus(t0, 1) ||
        (t1 == kWild && ((t2 == OkeyPlus(t0, 2) && n0 != 12) || (OkeyNum(t2) == 1 && n0 == 12)))) {
        int j = 2;
        while (j < n && n0 + j <= 14 && (v[j] == kWild || v[j] == okey::TileOf(c0, n0 + j)))
            ++j;
        if (j < 3) return false;
        if (restFrom3To(j)) return true;
    }
    if (t1 == t0 - 1 || t1 == kWild || (n0 == 1 && t1 == c0 * 100 + 13)) {
        int j = 2;
        while (j < n && (n0 == 1 ? j <= 14 : j < n0) &&
               (v[j] == kWild || (n0 == 1 ? v[j] == c0 * 100 + 14 - j : v[j] == t0 - j)))
            ++j;
        if (j < 3) return false;
        return restFrom3To(j);
    }
    return false;
}

// ---- the SHOW, the finish, the deal's points -------------------------------------------------------

void COKEY::DisplayShow(int seat, int slot) {
    if (!okey::IsSeat(seat)) {
        Report("show refused (seat): " + OkeyNumberText(seat));
        return;
    }
    if (m_Watching && *std::min_element(m_score.begin(), m_score.end()) < 1) m_score.fill(okey::kStartPoints);
    if (seat == 1 && !m_Watching) {
        if (MoveIsSent(1, false)) SendGame("$|j|" + std::to_string(slot));
        for (int s = 2; s <= okey::kSeats; ++s)
            if (m_score[U(s - 1)] >= 3) --m_score[U(s - 1)];
        if (m_Online && !m_Watching) SendGame("X|" + PointsLine());
        RepaintScores();
        RunNotice(Tr("You displayed a SHOW \n Points of other players are reduced by 1"));
    } else {
        if (seat != 1 && MoveIsSent(seat, false)) SendGame("$|j|" + std::to_string(slot));
        for (int s = 1; s <= okey::kSeats; ++s)
            if (s != seat && m_score[U(s - 1)] >= 3) --m_score[U(s - 1)];
        RepaintScores();
        std::string text = Tr("A SHOW was displayed by (username). Your points are reduced by 1");
        const std::string key = "(username)";
        if (const auto at = text.find(key); at != std::string::npos)
            text.replace(at, key.size(), m_Name[U(seat)]);
        RunNotice(text);
        if (m_Online && !m_Watching) SendGame("X|" + PointsLine());
    }
    RecordHistory();
}

bool COKEY::DeclareFinish(int seat, int slot, int type) {
    if (!okey::IsSeat(seat) || !okey::IsSlotCode(slot) || type < okey::kEndMelds ||
        type > okey::kEndArranged || RackAt(seat, slot) == 0) {
        Report("finish refused: " + OkeyNumberText(seat) + " " + OkeyNumberText(slot) + " " +
               OkeyNumberText(type));
        return false;
    }
    if (m_Watching && *std::min_element(m_score.begin(), m_score.end()) < 1) {
        m_score.fill(okey::kStartPoints);
        RepaintScores();
    }
    if (seat == 1 && m_ownFinish.due && !m_applyingReceived) {
        Report("finish refused (the own finish is on its way): " + OkeyNumberText(slot));
        return false;
    }
    if (MoveIsSent(seat, false)) {
        SendGame("$|o|" + std::to_string(slot) + "|" + std::to_string(type));
        if (!m_TableCreator) {
            // The host's time-out move for this seat may come first in the server's order: the deal
            // ends once the server's copy of the finish comes back in its place.
            m_ownFinish = {true, slot, type};
            return true;
        }
    }
    ScoreDeal(seat, slot, type);
    return true;
}

int COKEY::FinishLoss(int kind, bool okeyTile) {
    switch (kind) {
    case okey::kEndMelds:
        return okeyTile ? 4 : 2;
    case okey::kEndPairs:
        return okeyTile ? 12 : 8;
    case okey::kEndArranged:
        return okeyTile ? 20 : 16;
    default:
        return 0;
    }
}

std::string COKEY::TakeDealPoints(int seat, int slot, int kind) {
    m_Phase = 2;
    m_endKind = kind;
    m_endSeat = seat;
    m_endSlot = slot;
    if (m_pView) m_pView->InvalidateTableRect(CRect(0, 0, okey::kTableWidth, okey::kTableHeight), true);
    m_TurnCountdown = 4 * m_TurnLimit;
    if (kind == okey::kEndPileOut) {
        for (int& p : m_score)
            --p;
        return Tr("The Tiles Finished! \n Your Points are reduced by 1.");
    }
    if (!okey::IsSeat(seat) || kind < okey::kEndMelds || kind > okey::kEndArranged) return {};
    const bool okeyTile = okey::IsSlotCode(slot) && RackAt(seat, slot) % okey::kMarked == Okey();
    const int loss = FinishLoss(kind, okeyTile);
    // Each case's box is its own text, as the translations hold them: by finish (normally, with
    // doubles, arranged) and with or without the okey tile, its loss written in.
    static constexpr auto kYou =
        TrKeys("You finnished the game normally \n Points of other players are reduced by 2",
               "You finnished the game normally with OKAY \n Points of other players are reduced by 4",
               "You finnished the game with doubles \n Points of other players are reduced by 8",
               "You finnished the game with doubles with OKAY \n Points of other players are reduced by 12",
               "You finnished the game with arranged \n Points of other players are reduced by 16",
               "You finnished the game with arranged with OKAY \n Points of other players are reduced by 20");
    static constexpr auto kOther =
        TrKeys("(username) finnished the game normally \n Your points are reduced by 2",
               "(username) finnished the game normally with OKAY \n Your points reduced by 4",
               "(username) finnished the game with doubles \n Your points reduced by 8",
               "(username) finnished the game with doubles with OKAY \n Your points are reduced by 12",
               "(username) finnished the game with arranged \n Your points are reduced by 16",
               "(username) finnished the game with arranged with OKAY \n Your points are reduced by 20");
    const std::size_t which = U(2 * (kind - okey::kEndMelds) + (okeyTile ? 1 : 0));
    if (seat == 1 && !m_Watching) {
        for (int s = 2; s <= okey::kSeats; ++s)
            m_score[U(s - 1)] -= loss;
        return Tr(kYou[which]);
    }
    for (int s = 1; s <= okey::kSeats; ++s)
        if (s != seat) m_score[U(s - 1)] -= loss;
    std::string text = Tr(kOther[which]);
    const std::string key = "(username)";
    if (const auto at = text.find(key); at != std::string::npos)
        text.replace(at, key.size(), m_Name[U(seat)]);
    return text;
}

void COKEY::RecordHistory() {
    for (int k = 0; k < CResultOKEY::kDeals; ++k)
        if (m_resultDlg.m_nScores[1][k] == CResultOKEY::kEmpty) {
            for (int s = 1; s <= okey::kSeats; ++s)
                m_resultDlg.m_nScores[s][k] = m_score[U(s - 1)];
            return;
        }
}

int COKEY::SeatPlace(int seat) const {
    if (!okey::IsSeat(seat)) return 0;
    int place = 1;
    for (int s = 1; s <= okey::kSeats; ++s)
        if (s != seat && m_score[U(s - 1)] > m_score[U(seat - 1)]) ++place;
    return place;
}

std::string COKEY::WinnerNames() const {
    const std::string one = Tr("The game profit2");
    const std::string many = Tr("The game profit");
    std::string text;
    for (int s = 1; s <= okey::kSeats; ++s) {
        if (SeatPlace(s) != 1) continue;
        if (text.empty()) {
            text = one + " " + m_Name[U(s)];
            continue;
        }
        for (std::size_t at = text.find(one); !one.empty() && at != std::string::npos;
             at = text.find(one, at + many.size()))
            text.replace(at, one.size(), many);
        text += " " + Tr("and") + " " + m_Name[U(s)];
    }
    return text;
}

std::string COKEY::PointsLine() const {
    return std::to_string(m_score[0]) + " : " + std::to_string(m_score[1]) + " : " +
           std::to_string(m_score[2]) + " : " + std::to_string(m_score[3]);
}

// ---- the deal-end hooks --------------------------------------------------------------------------

bool COKEY::StartMarkDue() const {
    if (m_bLSent || m_Watching) return false;
    return std::all_of(m_score.begin(), m_score.end(), [](int p) { return p > 18; });
}

void COKEY::BookDeal() {
    // A deal that ends the game is not written: the sheet starts again.
    if (std::all_of(m_score.begin(), m_score.end(), [](int p) { return p > 0; })) RecordHistory();
}

bool COKEY::GameOver() {
    return std::any_of(m_score.begin(), m_score.end(), [](int p) { return p <= 0; });
}

std::string COKEY::StatisticsLine(std::int64_t utcSeconds) const {
    SeatNames names;
    for (int s = 1; s <= okey::kSeats; ++s)
        names[U(s)] = table::CleanName(m_Name[U(s)]);
    StatisticsRecord record;
    ScoredStatisticsRecord(StatisticsKey(), names, {m_score[0], m_score[1], m_score[2], m_score[3]},
                           TranslatedStatisticsWords(), record);
    return StatisticsEntry(LocalStatisticsTime(utcSeconds), record);
}

std::string COKEY::WinnerText(bool& won) const {
    won = SeatPlace(1) == 1;
    return WinnerNames();
}

std::string COKEY::WinnerMark(bool) const {
    return std::to_string(SeatPlace(1));
}
