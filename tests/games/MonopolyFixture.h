#pragma once
// Monopoly tables laid out by hand for the rules tests: a local game in play with every square the
// bank's, squares given to seats directly, the boxes answered by a script and recorded, and the
// checks every state must pass (marks and rents, capital, money with the bank's book).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "FakeGameHost.h"
#include "app/INFO.h"
#include "app/OK.h"
#include "app/YESNO.h"
#include "games/monopoly/Monopoly.h"
#include "platform/Dialog.h"

namespace monotest {

using monopoly::Money;
inline std::size_t MtU(int i) {
    return static_cast<std::size_t>(i);
}
inline Money Units(std::int64_t u) {
    return Money::Units(u);
}
inline Money Cents(std::int64_t c) {
    return Money{c};
}

class MonopolyHost : public FakeGameHost {
public:
    MonopolyHost() : FakeGameHost("Monopoly") {}
    std::vector<std::string> reports;
    void ReportToServer(const std::string& text) override { reports.push_back(text); }
};

struct MonopolyTable {
    MonopolyHost host;
    std::unique_ptr<CMonopoly> game = std::make_unique<CMonopoly>();
    // The text of every box in order, and the answer the yes/no boxes get.
    std::vector<std::string> boxes;
    bool answerYes = true;

    // A local game in play, seat `onTurn` to throw (0: the seat the game drew).
    explicit MonopolyTable(int onTurn = 1) {
        CMonopoly& g = *game;
        g.SetView(&host);
        g.m_SoundOn = 0;
        g.m_RunDialog = [this](CDialog& d) {
            if (auto* ok = dynamic_cast<COK*>(&d)) boxes.push_back("OK:" + ok->m_Text);
            if (auto* info = dynamic_cast<CINFO*>(&d)) boxes.push_back("INFO:" + info->m_Text);
            if (auto* ask = dynamic_cast<CYESNO*>(&d)) {
                boxes.push_back("YESNO:" + ask->m_Text);
                return answerYes ? IDOK : IDCANCEL;
            }
            return IDOK;
        };
        g.StartLocalGame();
        if (onTurn > 0) g.m_SeatOnTurn = onTurn;
        for (int s = 1; s <= 4; ++s)
            g.m_Name[MtU(s)] = s == 1 ? "Ann" : "Computer" + std::to_string(s);
    }
    CMonopoly& operator*() { return *game; }
    CMonopoly* operator->() { return game.get(); }

    // The square goes to the seat as a purchase does, without money.
    void Give(int seat, std::initializer_list<int> squares) {
        for (int q : squares)
            game->BuySquare(q, seat, false);
    }
    void Cash(int seat, Money m) {
        game->m_fMoney[MtU(seat)] = m;
        game->ComputeCapital(seat);
    }
    Money CashOf(int seat) const { return game->m_fMoney[MtU(seat)]; }
    Money RentOf(int q) const { return game->m_fRent[MtU(q)]; }
    bool Offerable(int q) const { return game->m_bOfferable[MtU(q)] != 0; }
    // Places the seat's pawn and moves it, as a throw would.
    void MoveFrom(int seat, int from, int steps) {
        game->m_pnPosition[MtU(seat)] = from;
        game->m_SeatOnTurn = seat;
        game->MovePawn(seat, steps);
    }
    // Total cash of the seats plus the bank's book.
    Money Total() const {
        Money t = game->m_BankBook;
        for (int s = 1; s <= 4; ++s)
            t += game->m_fMoney[MtU(s)];
        return t;
    }
};

// Every mark, rent and capital as the rules keep them; adds failures with `where` in them.
inline void ExpectBoardHolds(const CMonopoly& g, const std::string& where = "") {
    SCOPED_TRACE(where);
    using namespace monopoly;
    for (int q = 1; q <= kSquares; ++q) {
        SCOPED_TRACE("square " + std::to_string(q));
        const int owner = g.m_pnOwner[MtU(q)];
        const int group = GroupOf(q);
        if (group == 0) {
            EXPECT_EQ(owner, -1);
            continue;
        }
        ASSERT_TRUE(owner >= 0 && owner <= kSeats);
        if (owner > 0) {
            EXPECT_TRUE(g.m_bInGame[MtU(owner)]) << "a square of a seat out of the game";
        }
        if (owner == 0) {
            EXPECT_EQ(g.m_fRent[MtU(q)], Money{});
            EXPECT_FALSE(g.m_bOfferable[MtU(q)]);
            EXPECT_FALSE(g.m_bMortgaged[MtU(q)]);
            continue;
        }
        const auto& table = g.m_fRentTable[MtU(q)];
        if (group <= 8) {
            const bool whole = g.GroupHeldWhole(q, owner);
            const int b = g.m_pnBuildings[MtU(q)];
            bool groupBuilt = false;
            int lo = 5, hi = 0;
            for (int s : GroupSquares(group)) {
                groupBuilt = groupBuilt || g.m_pnBuildings[MtU(s)] > 0;
                if (g.m_pnOwner[MtU(s)] == owner) {
                    lo = std::min(lo, g.m_pnBuildings[MtU(s)]);
                    hi = std::max(hi, g.m_pnBuildings[MtU(s)]);
                }
            }
            EXPECT_EQ(g.m_bMortgageable[MtU(q)] != 0, !groupBuilt);
            if (whole) {
                EXPECT_EQ(g.m_fRent[MtU(q)], table[MtU(b + 1)]);
                EXPECT_FALSE(g.m_bOfferable[MtU(q)]);
                EXPECT_LE(hi - lo, 1) << "uneven buildings";
            } else {
                EXPECT_EQ(b, 0) << "buildings on a group not held whole";
                EXPECT_EQ(g.m_fRent[MtU(q)], g.m_bMortgaged[MtU(q)] ? Money{} : table[0]);
                EXPECT_TRUE(g.m_bOfferable[MtU(q)]);
            }
        } else {
            int count = 0;
            for (int s : GroupSquares(group))
                if (g.m_pnOwner[MtU(s)] == owner && !g.m_bMortgaged[MtU(s)]) ++count;
            if (g.m_bMortgaged[MtU(q)]) {
                EXPECT_EQ(g.m_fRent[MtU(q)], Money{});
            } else {
                EXPECT_EQ(g.m_fRent[MtU(q)], table[MtU(count - 1)]);
                const bool full = count == static_cast<int>(GroupSquares(group).size());
                EXPECT_EQ(g.m_bOfferable[MtU(q)] != 0, !full);
            }
        }
    }
    for (int s = 1; s <= kSeats; ++s) {
        Money capital = g.m_fMoney[MtU(s)];
        for (int q = 1; q <= 35; ++q)
            if (g.m_pnOwner[MtU(q)] == s) {
                capital += g.m_bMortgaged[MtU(q)] ? Money{g.m_fPrice[MtU(q)].cents / 2} : g.m_fPrice[MtU(q)];
                capital += g.m_fBuildPrice[MtU(q)] * std::max(0, g.m_pnBuildings[MtU(q)]);
            }
        if (g.m_bInGame[MtU(s)]) {
            EXPECT_EQ(g.m_fCapital[MtU(s)], capital) << "capital of seat " << s;
        } else {
            EXPECT_EQ(g.m_pnPosition[MtU(s)], -1);
        }
        EXPECT_EQ(g.m_fMoney[MtU(s)], monopoly::RoundedBalance(g.m_fMoney[MtU(s)].Value()))
            << "a balance off the cent";
    }
}

} // namespace monotest
