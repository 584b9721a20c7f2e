// Domino rules: the set and the boneyard, dealing and drawing, the line and its ends, which tiles
// fit, laying a tile, the end of a deal and its winner, the drop's end and the hand slots.
#include <algorithm>
#include <cstdlib>

#include "games/domino/Domino.h"
#include "platform/Profile.h"

namespace {
using table::U;

// The felt inside the table's frame, and the boneyard box with its count below it.
constexpr CRect kDominoFelt{12, 10, 775, 505};
constexpr CRect kDominoBoneyardArea{120, 85, 230, 192};
// Rows of a hand's steps across the table, more than any hand can need.
constexpr int kDominoMaxInward = 20;

CRect DominoSlotRect(CPoint p) {
    return CRect(p.x, p.y, p.x + domino::kTileWidth, p.y + domino::kTileHeight);
}

bool DominoRectsMeet(const CRect& a, const CRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool DominoSlotOnFelt(CPoint p) {
    return p.x >= kDominoFelt.left && p.y >= kDominoFelt.top &&
           p.x + domino::kTileWidth <= kDominoFelt.right && p.y + domino::kTileHeight <= kDominoFelt.bottom;
}
} // namespace

// ---- set, boneyard, hands and line --------------------------------------------------------------

void CDomino::BuildSet(int n) {
    n = std::clamp(n, 0, 10);
    for (int a = 0; a < n; ++a)
        for (int b = a; b < n; ++b)
            if (m_nBoneyardCount < domino::kMaxTiles) m_Boneyard[U(m_nBoneyardCount++)] = {a, b};
}

void CDomino::ResetTable() {
    m_nHandCount.fill(0);
    m_nLineCount = 0;
    m_nBoneyardCount = 0;
    BuildSet(m_nPipRange);
}

domino::TileFace CDomino::TakeBoneyardEntry(int r) {
    const domino::TileFace t = m_Boneyard[U(r)];
    std::copy(m_Boneyard.begin() + r + 1, m_Boneyard.begin() + m_nBoneyardCount, m_Boneyard.begin() + r);
    --m_nBoneyardCount;
    return t;
}

void CDomino::AppendToHand(int seat, const domino::TileFace& t) {
    m_Hand[U(seat)][U(m_nHandCount[U(seat)]++)] = {t.a, t.b, 0};
}

void CDomino::DealHands() {
    for (int seat = 0; seat < m_PlayerCount; ++seat)
        for (int k = 0; k < domino::kDealtTiles; ++k)
            DrawFromBoneyard(seat, true);
    LayRandomStartTile();
}

bool CDomino::CanTakeInto(int seat) const {
    return seat >= 0 && seat < m_PlayerCount && seat < domino::kSeats &&
           m_nHandCount[U(seat)] < domino::kMaxTiles;
}

void CDomino::DrawFromBoneyard(int seat, bool quiet) {
    if (m_nBoneyardCount == 0 || !CanTakeInto(seat)) return;
    if (!quiet && MoveIsSent(seat)) KeepTableBeforeOwnMove();
    const domino::TileFace t = TakeBoneyardEntry(Random(m_nBoneyardCount));
    AppendToHand(seat, t);
    InvalidateBoneyard();
    if (quiet || !m_Online || m_Watching) return;
    if (MoveIsSent(seat)) SendGame("$|k|" + std::to_string(t.a) + "|" + std::to_string(t.b));
    m_TurnCountdown = m_TurnLimit;
}

bool CDomino::TakeFromBoneyard(int seat, int a, int b) {
    if (!CanTakeInto(seat)) return false;
    for (int r = 0; r < m_nBoneyardCount; ++r) {
        const domino::TileFace& t = m_Boneyard[U(r)];
        if ((t.a == a && t.b == b) || (t.a == b && t.b == a)) {
            AppendToHand(seat, TakeBoneyardEntry(r));
            InvalidateBoneyard();
            return true;
        }
    }
    return false;
}

bool CDomino::AppendFromBoneyard(int a, int b) {
    if (m_nLineCount >= domino::kMaxTiles) return false;
    for (int r = 0; r < m_nBoneyardCount; ++r) {
        const domino::TileFace& t = m_Boneyard[U(r)];
        if ((t.a == a && t.b == b) || (t.a == b && t.b == a)) {
            TakeBoneyardEntry(r);
            m_Line[U(m_nLineCount++)] = {a, b};
            m_nLeftEnd = m_Line[0].a;
            m_nRightEnd = b;
            InvalidateBoneyard();
            return true;
        }
    }
    return false;
}

void CDomino::LayRandomStartTile() {
    if (m_nBoneyardCount == 0 || m_nLineCount >= domino::kMaxTiles) return;
    const domino::TileFace t = TakeBoneyardEntry(Random(m_nBoneyardCount));
    m_Line[U(m_nLineCount++)] = t;
    m_nLeftEnd = t.a;
    m_nRightEnd = t.b;
    InvalidateBoneyard();
}

void CDomino::AddToLine(const domino::TileFace& tile, int end) {
    if (m_nLineCount >= domino::kMaxTiles) return;
    if (end == domino::kLeftEnd) {
        std::copy_backward(m_Line.begin(), m_Line.begin() + m_nLineCount, m_Line.begin() + m_nLineCount + 1);
        m_Line[0] = tile;
        m_nLeftEnd = tile.a;
    } else if (end == domino::kRightEnd) {
        m_Line[U(m_nLineCount)] = tile;
        m_nRightEnd = tile.b;
    } else {
        return;
    }
    ++m_nLineCount;
}

void CDomino::MarkPlayableTiles(int seat) {
    if (seat < 0 || seat >= domino::kSeats) return;
    for (int i = 0; i < m_nHandCount[U(seat)]; ++i) {
        domino::HandTile& h = m_Hand[U(seat)][U(i)];
        const bool right = h.a == m_nRightEnd || h.b == m_nRightEnd;
        const bool left = h.a == m_nLeftEnd || h.b == m_nLeftEnd;
        h.playable = right && left ? 3 : right ? 2 : left ? 1 : 0;
    }
}

bool CDomino::CanPlayTileAt(int seat, int index, int end) {
    MarkPlayableTiles(seat);
    // An empty line has no ends to match (a deal always opens it with a tile).
    if (!HoldsTile(seat, index) || m_nLineCount == 0 || m_nLineCount >= domino::kMaxTiles) return false;
    const int p = m_Hand[U(seat)][U(index)].playable;
    if (end == domino::kLeftEnd) return p == 1 || p == 3;
    if (end == domino::kRightEnd) return p == 2 || p == 3;
    return false;
}

bool CDomino::TableConsistent() const {
    std::array<int, domino::kMaxTiles> seen{};
    const int range = m_nPipRange;
    bool ok = true;
    auto count = [&](int a, int b) {
        if (a < 0 || b < 0 || a >= range || b >= range) {
            ok = false;
            return;
        }
        const int lo = std::min(a, b), hi = std::max(a, b);
        // Tiles in BuildSet order: those with a smaller low pip come first.
        ++seen[U(lo * range - lo * (lo - 1) / 2 + (hi - lo))];
    };
    for (int r = 0; r < m_nBoneyardCount; ++r)
        count(m_Boneyard[U(r)].a, m_Boneyard[U(r)].b);
    for (int s = 0; s < m_PlayerCount && s < domino::kSeats; ++s)
        for (int i = 0; i < m_nHandCount[U(s)]; ++i)
            count(m_Hand[U(s)][U(i)].a, m_Hand[U(s)][U(i)].b);
    for (int k = 0; k < m_nLineCount; ++k) {
        count(m_Line[U(k)].a, m_Line[U(k)].b);
        if (k > 0 && m_Line[U(k - 1)].b != m_Line[U(k)].a) ok = false;
    }
    if (m_nLineCount > 0 && (m_nLeftEnd != m_Line[0].a || m_nRightEnd != m_Line[U(m_nLineCount - 1)].b))
        ok = false;
    for (int t = 0; t < domino::SetSize(range); ++t)
        if (seen[U(t)] != 1) ok = false;
    return ok;
}

// ---- lays and the deal's outcome ----------------------------------------------------------------

bool CDomino::MoveIsSent(int seat) const {
    if (seat == 0)
        return m_bSeatHuman[1] || m_bSeatHuman[2] || m_bSeatHuman[3] || !m_TableCreator || m_bWatchersPresent;
    return m_TableCreator && seat > 0 && seat < domino::kSeats && !m_bSeatHuman[U(seat)];
}

bool CDomino::PlayTile(int seat, int index, int end) {
    if (!CanPlayTileAt(seat, index, end)) {
        if (m_pView) m_pView->ReportToServer("!prov()");
        return false;
    }
    // A received lay (the host's time-out move for this very seat among them) is not sent again.
    const bool sent = MoveIsSent(seat) && !m_bTakingMove;
    if (sent) KeepTableBeforeOwnMove();
    auto& hand = m_Hand[U(seat)];
    const domino::HandTile h = hand[U(index)];
    domino::TileFace laid{h.a, h.b};
    if (end == domino::kLeftEnd) {
        if (h.b != m_nLeftEnd) laid = {h.b, h.a};
    } else if (h.a != m_nRightEnd) {
        laid = {h.b, h.a};
    }
    AddToLine(laid, end);
    std::copy(hand.begin() + index + 1, hand.begin() + m_nHandCount[U(seat)], hand.begin() + index);
    --m_nHandCount[U(seat)];
    m_nLastPlayMark[U(seat)] = m_nLineCount;
    if (m_Online && !m_Watching) {
        if (sent) SendGame("$|l|" + std::to_string(index) + "|" + std::to_string(end));
        m_TurnCountdown = m_TurnLimit;
    }
    if (m_pView) {
        m_pView->KillTimer(CGameHost::kPlayTimer);
        const int speed = std::max(0, platform::GetOptionInt("Speed[3]", 10));
        m_pView->SetTimer(CGameHost::kPlayTimer, static_cast<unsigned>(speed) * 150u);
    }
    return true;
}

bool CDomino::PlayTileWithSound(int seat, int position, int end) {
    MarkPlayableTiles(seat);
    if (!PlayTile(seat, position - 1, end)) return false;
    if (m_SoundOn == 1) m_Sound.Play(0, "center", 0, 0);
    return true;
}

bool CDomino::HasPlayableTile(int seat) {
    MarkPlayableTiles(seat);
    if (seat != m_SeatOnTurn || seat < 0 || seat >= domino::kSeats) return false;
    for (int i = 0; i < m_nHandCount[U(seat)]; ++i)
        if (m_Hand[U(seat)][U(i)].playable != 0) return true;
    return false;
}

std::string CDomino::DrawRefusal(int seat, int a, int b) {
    const std::string who = "seat " + std::to_string(seat + 1);
    if (IsRoundOver()) return "the deal is over";
    if (HasPlayableTile(seat)) return who + " has a tile that fits";
    if (!CanTakeInto(seat)) return who + " holds no more";
    for (int r = 0; r < m_nBoneyardCount; ++r) {
        const domino::TileFace& t = m_Boneyard[U(r)];
        if ((t.a == a && t.b == b) || (t.a == b && t.b == a)) return {};
    }
    return "not in the boneyard: " + std::to_string(a) + std::to_string(b);
}

std::string CDomino::LayRefusal(int seat, int index, int end) {
    if (IsRoundOver()) return "the deal is over";
    if (CanPlayTileAt(seat, index, end)) return {};
    return "tile " + std::to_string(index) + " of seat " + std::to_string(seat + 1) + " does not go at end " +
           std::to_string(end);
}

std::string CDomino::PassRefusal(int seat) {
    if (HasPlayableTile(seat) || BoneyardNotEmpty()) return "seat " + std::to_string(seat + 1) + " can lay or draw";
    return {};
}

bool CDomino::IsRoundOver() {
    bool anyFits = false;
    for (int seat = 0; seat < m_PlayerCount && seat < domino::kSeats; ++seat) {
        if (m_nHandCount[U(seat)] == 0) return true;
        MarkPlayableTiles(seat);
        for (int i = 0; i < m_nHandCount[U(seat)]; ++i)
            if (m_Hand[U(seat)][U(i)].playable != 0) anyFits = true;
    }
    return !anyFits && m_nBoneyardCount == 0;
}

int CDomino::DealWinner() {
    if (!IsRoundOver()) return -1;
    const int seats = std::min(m_PlayerCount, domino::kSeats);
    for (int seat = 0; seat < seats; ++seat)
        if (m_nHandCount[U(seat)] == 0) return seat;
    int best = 0;
    for (int seat = 1; seat < seats; ++seat) {
        const int n = m_nHandCount[U(seat)], bestN = m_nHandCount[U(best)];
        if (n < bestN || (n == bestN && m_nLastPlayMark[U(seat)] > m_nLastPlayMark[U(best)])) best = seat;
    }
    return best;
}

void CDomino::AutoPlayFirstTile(int seat) {
    if (seat < 0 || seat >= domino::kSeats) return;
    for (int i = 0; i < m_nHandCount[U(seat)]; ++i) {
        for (int end = domino::kLeftEnd; end <= domino::kRightEnd; ++end) {
            if (CanPlayTileAt(seat, i, end)) {
                PlayTileWithSound(seat, i + 1, end);
                return;
            }
        }
    }
}

int CDomino::NearerEnd(CPoint point) const {
    if (m_nLineCount <= 0) return domino::kLeftEnd;
    const CPoint left = m_LinePos[0];
    const CPoint right = m_LinePos[U(std::min(m_nLineCount, domino::kMaxTiles) - 1)];
    const int toLeft = std::abs(left.x - point.x) + std::abs(left.y - point.y);
    const int toRight = std::abs(right.x - point.x) + std::abs(right.y - point.y);
    return toRight < toLeft ? domino::kRightEnd : domino::kLeftEnd;
}

int CDomino::DropEnd(int index, CPoint point) {
    const int nearer = NearerEnd(point);
    if (CanPlayTileAt(0, index, nearer)) return nearer;
    const int other = domino::kLeftEnd + domino::kRightEnd - nearer;
    if (CanPlayTileAt(0, index, other)) return other;
    return 0;
}

// ---- hand slots ---------------------------------------------------------------------------------

bool CDomino::SlotIsClear(int seat, CPoint p) const {
    if (!DominoSlotOnFelt(p)) return false;
    // The seat's own name plate with the turn arrow before it.
    const CPoint n = m_NamePos[U(seat + 1)];
    return !DominoRectsMeet(DominoSlotRect(p), CRect(n.x - 23, n.y - 3, n.x + 120, n.y + 23));
}

void CDomino::ExtendSlotRows(int seat) {
    if (seat < 0 || seat >= domino::kSeats) return;
    auto& slots = m_HomePos[U(seat)];
    constexpr int kRows = (domino::kMaxTiles + domino::kSlotsPerRow - 1) / domino::kSlotsPerRow;
    const auto stepOf = [&](int k) {
        const CPoint a = slots[U(k)], b = slots[U(k + domino::kSlotsPerRow)];
        return CPoint(b.x - a.x, b.y - a.y);
    };
    const auto at = [&](int k, int n) {
        const CPoint step = stepOf(k);
        return CPoint(slots[U(k)].x + n * step.x, slots[U(k)].y + n * step.y);
    };
    const CPoint step = stepOf(0);
    // A row across the table (a seat at the top or the bottom) moves as a whole: past its own name
    // plate, so that a long hand stays one block. A column at a side only keeps to the felt.
    const bool rows = step.x == 0;
    const auto clear = [&](int k, int n) {
        if (!rows) return DominoSlotOnFelt(at(k, n));
        for (int j = 0; j < domino::kSlotsPerRow; ++j)
            if (!SlotIsClear(seat, at(j, n))) return false;
        return true;
    };
    for (int k = 0; k < domino::kSlotsPerRow; ++k) {
        // Outwards while clear, then inwards of the first row.
        int out = 2, in = 1;
        bool outwards = stepOf(k) != CPoint();
        for (int row = 2; row < kRows; ++row) {
            const int i = row * domino::kSlotsPerRow + k;
            if (i >= domino::kMaxTiles) break;
            if (outwards && clear(k, out)) {
                slots[U(i)] = at(k, out++);
                continue;
            }
            outwards = false;
            int n = in;
            while (n < kDominoMaxInward && DominoSlotOnFelt(at(k, -n)) && !clear(k, -n))
                ++n;
            if (n >= kDominoMaxInward || !DominoSlotOnFelt(at(k, -n))) n = in;
            slots[U(i)] = at(k, -n);
            in = n + 1;
        }
    }
}

// ---- messages out -------------------------------------------------------------------------------

void CDomino::SendGame(const std::string& msg) {
    if (!m_pView) return;
    // A draw, a lay or a pass comes back from the server at its place among the others' moves.
    if (!m_Watching && (msg.rfind("$|k|", 0) == 0 || msg.rfind("$|l|", 0) == 0 || msg == "$|m" || msg == "$|m|")) {
        // A lay and a draw kept the table before they changed it; a pass changes it only after.
        if (msg[2] == 'm') KeepTableBeforeOwnMove();
        m_OwnMoves.Sent(m_SeatOnTurn);
    }
    m_pView->SendGame(msg);
}
