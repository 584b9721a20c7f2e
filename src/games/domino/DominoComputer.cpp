// The domino computer: every way to lay a fitting tile is scored one move ahead by four terms
// (variety kept in hand, ends the others can hardly follow, a double gone, a tile kept for the next
// turn) and the first best is laid.
#include <algorithm>

#include "games/domino/Domino.h"

namespace {
using table::U;

bool DominoShows(int a, int b, int pip) {
    return a == pip || b == pip;
}

bool DominoSeatValid(int seat) {
    return seat >= 0 && seat < domino::kSeats;
}
} // namespace

int CDomino::ComputerCandidates(int seat,
                                std::array<domino::MoveCandidate, domino::kMaxCandidates>& out) const {
    if (!DominoSeatValid(seat)) return 0;
    int n = 0;
    for (int i = 0; i < m_nHandCount[U(seat)]; ++i) {
        const domino::HandTile& h = m_Hand[U(seat)][U(i)];
        for (int end = domino::kLeftEnd; end <= domino::kRightEnd; ++end)
            if ((h.playable & end) != 0 && n < static_cast<int>(out.size())) out[U(n++)] = {h.a, h.b, end, i};
    }
    return n;
}

void CDomino::CandidateEnds(const domino::MoveCandidate& c, int& left, int& right) const {
    left = m_nLeftEnd;
    right = m_nRightEnd;
    if (c.end == domino::kLeftEnd)
        left = c.a == m_nLeftEnd ? c.b : c.a;
    else
        right = c.a == m_nRightEnd ? c.b : c.a;
}

double CDomino::ScoreVariety(int seat, const domino::MoveCandidate& c) const {
    if (!DominoSeatValid(seat)) return 0.0;
    std::array<bool, 10> shown{};
    for (int i = 0; i < m_nHandCount[U(seat)]; ++i) {
        if (i == c.index) continue;
        const domino::HandTile& h = m_Hand[U(seat)][U(i)];
        if (h.a >= 0 && h.a < 10) shown[U(h.a)] = true;
        if (h.b >= 0 && h.b < 10) shown[U(h.b)] = true;
    }
    return static_cast<double>(std::count(shown.begin(), shown.end(), true)) / m_nPipRange;
}

double CDomino::ScoreBlocking(int seat, const domino::MoveCandidate& c) const {
    if (!DominoSeatValid(seat)) return 0.0;
    int left = 0, right = 0;
    CandidateEnds(c, left, right);
    auto follows = [&](int a, int b) { return DominoShows(a, b, left) || DominoShows(a, b, right); };
    int followers = 0;
    for (int r = 0; r < m_nBoneyardCount; ++r)
        if (follows(m_Boneyard[U(r)].a, m_Boneyard[U(r)].b)) ++followers;
    for (int s = 0; s < m_PlayerCount && s < domino::kSeats; ++s) {
        if (s == seat) continue;
        for (int i = 0; i < m_nHandCount[U(s)]; ++i)
            if (follows(m_Hand[U(s)][U(i)].a, m_Hand[U(s)][U(i)].b)) ++followers;
    }
    const int unseen = domino::SetSize(m_nPipRange) - m_nHandCount[U(seat)] - m_nLineCount;
    // Another seat always holds a tile while the deal goes on; a broken table scores nothing here.
    if (unseen <= 0) return 0.0;
    return 1.0 - static_cast<double>(followers) / unseen;
}

double CDomino::ScoreDouble(int seat, const domino::MoveCandidate& c) const {
    return c.a == c.b ? 0.5 : 0.0;
}

double CDomino::ScoreFollowUp(int seat, const domino::MoveCandidate& c) const {
    if (!DominoSeatValid(seat)) return 0.0;
    if (m_PlayerCount != 2) return 0.0;
    int left = 0, right = 0;
    CandidateEnds(c, left, right);
    for (int i = 0; i < m_nHandCount[U(seat)]; ++i) {
        if (i == c.index) continue;
        const domino::HandTile& h = m_Hand[U(seat)][U(i)];
        if (DominoShows(h.a, h.b, left) || DominoShows(h.a, h.b, right)) return 0.5;
    }
    return 0.0;
}

domino::ChosenLay CDomino::ChooseComputerMove(int seat) {
    std::array<domino::MoveCandidate, domino::kMaxCandidates> candidates{};
    const int n = ComputerCandidates(seat, candidates);
    if (n == 0) return {};
    double bestScore = 0.0;
    int best = 0;
    for (int k = 0; k < n; ++k) {
        const domino::MoveCandidate& c = candidates[U(k)];
        double score = ScoreVariety(seat, c);
        score += ScoreBlocking(seat, c);
        score += ScoreDouble(seat, c);
        score += ScoreFollowUp(seat, c);
        if (score > bestScore) {
            bestScore = score;
            best = k;
        }
    }
    return {candidates[U(best)].index, candidates[U(best)].end};
}

int CDomino::ComputerTurn(int seat) {
    if (!DominoSeatValid(seat)) return 0;
    MarkPlayableTiles(seat);
    const domino::ChosenLay lay = ChooseComputerMove(seat);
    if (lay.index < 0 || !PlayTile(seat, lay.index, lay.end)) return 0;
    if (m_SoundOn == 1) m_Sound.Play(0, "center", 0, 0);
    return m_nHandCount[U(seat)] == 0 ? 1 : 0;
}
