// A backgammon table for tests that puts checkers where a test says and bears off the rest, with
// the dice and moves set by hand.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "games/tabla/Tabla.h"
#include "platform/Types.h"
#include "platform/testkit/TestKit.h"

namespace tablatest {

inline std::size_t TablaIx(int i) {
    return static_cast<std::size_t>(i);
}

// A point's stack bottom to top in fill order: '1' a checker of player 1, '2' of player 2.
struct TablaStack {
    int point;
    std::string owners;
};

// A stack of n checkers of one player.
inline TablaStack TablaStackOf(int point, int n, char owner) {
    return {point, std::string(TablaIx(n), owner)};
}

// Places the stacks; every other checker is borne off, on its owner's pile. The point counts are
// left stale, so that a rule that forgets to recount shows.
inline void PlaceTablaStacks(CTabla& t, const std::vector<TablaStack>& stacks) {
    std::array<int, 3> next{0, 0, 15};
    std::array<int, 28> used{};
    auto put = [&](int player, int point) {
        const int slot = used[TablaIx(point)]++;
        t.m_CheckerPos[TablaIx(next[TablaIx(player)]++)] = t.m_SlotPositions[point][slot % 8][slot / 8];
    };
    for (const TablaStack& s : stacks)
        for (char o : s.owners)
            put(o - '0', s.point);
    for (int player = 1; player <= 2; ++player)
        while (next[TablaIx(player)] < player * 15)
            put(player, player == 1 ? 26 : 27);
    t.m_CheckerDrawPos = t.m_CheckerPos;
}

// Each place's checkers of the player, 0 to 27.
inline std::vector<int> TablaCounts(const CTabla& t, int player) {
    std::vector<int> out;
    for (int p = 0; p < 28; ++p)
        out.push_back(t.CountCheckers(p, player));
    return out;
}

class TablaBoard {
public:
    // A bare rules table.
    explicit TablaBoard(int variant) : TablaBoard(variant, Opening::Bare) {}
    // A local game's table: its new game draws who opens.
    static TablaBoard Local(int variant) { return TablaBoard(variant, Opening::Local); }
    // A table made local after its new game, which so drew no random number.
    static TablaBoard LocalAfterNewGame(int variant) { return TablaBoard(variant, Opening::LocalAfter); }
    TablaBoard(const TablaBoard&) = delete;
    TablaBoard& operator=(const TablaBoard&) = delete;

    CTabla& operator*() { return *t; }
    CTabla* operator->() { return t.get(); }

    void Place(const std::vector<TablaStack>& stacks) { PlaceTablaStacks(*t, stacks); }
    // The stacks filled in the order of their points, and the point counts brought up to date.
    void PlaceInPointOrder(const std::map<int, std::string>& stacks) {
        std::vector<TablaStack> ordered;
        for (const auto& [point, owners] : stacks)
            ordered.push_back({point, owners});
        Place(ordered);
        t->CountPoints();
    }
    void SetMoves(std::array<int, 4> moves, std::array<int, 2> dice) {
        t->m_Moves = moves;
        t->m_Dice = dice;
        t->m_DiceRolled = true;
    }
    // Player 2 on turn with these dice (rolled order), moves left and completed rolls.
    void Roll(std::array<int, 2> dice, std::array<int, 4> moves, int completed = 0) {
        SetMoves(moves, dice);
        t->m_SeatOnTurn = 2;
        t->m_CompletedRolls = completed;
    }
    // Player 2 on turn with the roll (smaller die first after a non-double, as the roll fills them).
    void Roll(int a, int b) {
        SetMoves(a == b ? std::array<int, 4>{a, a, a, a}
                        : std::array<int, 4>{std::min(a, b), std::max(a, b), 0, 0},
                 {a, b});
        t->m_SeatOnTurn = 2;
    }
    // The roll through the rules, for whoever is on turn.
    void RollDice(int die0, int die1) { t->RollDice((die0 - 1) * 6 + die1 - 1); }

    // The top checker of the player on the point (-1 when none).
    int Top(int point, int player) const {
        int found = -1;
        for (int l = 0; l < 2; ++l)
            for (int r = 0; r < 8; ++r) {
                const int c = t->CheckerOnSlot(point, r, l);
                if (c >= 0 && tabla::OwnerOf(c) == player) found = c;
            }
        return found;
    }
    // Where a drop on the point lands: inside its rectangle; 26 is player 1's bear-off area, 27
    // player 2's.
    CPoint DropAt(int point) const {
        if (point == 26) return CPoint(50, 400);
        if (point == 27) return CPoint(50, 100);
        return t->m_SlotPositions[point][0][0];
    }
    CTabla::CpuBoard Board() {
        t->CountPoints();
        return CTabla::ToCpuBoard(t->m_PointCounts);
    }
    std::vector<int> Counts(int player) const { return TablaCounts(*t, player); }

    testkit::TempSettings settings; // before the table: no user's options reach it
    std::unique_ptr<CTabla> t;

private:
    enum class Opening { Bare, Local, LocalAfter };
    TablaBoard(int variant, Opening opening) : t(std::make_unique<CTabla>(variant)) {
        t->m_LocalGame = opening == Opening::Local;
        t->NewGame();
        if (opening == Opening::LocalAfter) t->m_LocalGame = true;
    }
};

} // namespace tablatest
