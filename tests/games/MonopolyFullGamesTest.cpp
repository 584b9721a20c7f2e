// Whole seeded local Monopoly games with the computer on seats 2..4 making and answering trade
// offers, seat 1 played by a script through its prompts (its buildings and redeems, its own buy and
// exchange offers through the amount selector, its answers to the offers it receives). After every action:
// the seats' cash and the bank's book (which holds every offer's money) add up to what the game began with,
// every square has one owner and its marks and rents hold, every offer's maker is in the game and its offered
// square is its maker's and locked, and the game ends once, with its question. A few seeds' trades are
// pinned.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "MonopolyFixture.h"
#include "app/Random.h"
#include "tests/games/pins/MonopolyPins.h"
#include "tests/support/Pins.h"

namespace {
using monopoly::Money;
using monopoly::OfferEntry;
using monotest::ExpectBoardHolds;
using monotest::MonopolyTable;
using monotest::MtU;
using monotest::Units;

struct MfgsGame {
    MonopolyTable t{0};
    int actions = 0;
    int offersMade = 0, accepted = 0, refused = 0, seatOneOffers = 0;
    std::string transcript;
    // Seat 1 makes at most one offer a turn of its own.
    bool offeredThisTurn = false;
    int turnsOfSeatOne = 0;

    using Key = std::tuple<int, int, int, int>; // owner, kind, arg, cents
    std::map<Key, int> listed;                  // and the wanted square's owner when it was listed

    CMonopoly& g() { return *t; }

    // The click handler's part of an offer: its prompt and the selector, an entry a few steps up.
    bool SeatOneOffers() {
        CMonopoly& m = g();
        const bool exchange = turnsOfSeatOne % 2 == 0;
        for (int w = 1; w <= 35; ++w) {
            const int owner = m.m_pnOwner[MtU(w)];
            if (owner < 2 || !(m.m_bOfferable[MtU(w)] || m.m_bMortgaged[MtU(w)]) || !m.CanMakeOffer(1, w))
                continue;
            if (!exchange) {
                if (m.m_fMoney[1] < m.LeastBuyOffer(w) + Units(300)) continue;
                m.PostPrompt(5002, w, 0);
                m.PrepareOfferAmounts(1, owner, w);
                m.SelectOfferAmount(std::min(3, static_cast<int>(m.m_aOfferAmounts.size()) - 1));
                return true;
            }
            for (int o = 1; o <= 35; ++o) {
                if (m.m_pnOwner[MtU(o)] != 1 || !m.m_bMortgageable[MtU(o)] || !m.m_bTradeable[MtU(o)])
                    continue;
                m.PostPrompt(6002, o * 100 + w, 0);
                m.PrepareOfferAmounts(1, owner, 0);
                m.NextOfferAmount();
                return true;
            }
        }
        return false;
    }

    void SeatOneAct() {
        CMonopoly& m = g();
        const monopoly::Prompt p = m.m_Prompt;
        if (!p.Empty() && p.IsOffer() && m.m_SeatOnTurn != 1) {
            m.BiddingStep(); // the offer waits for seat 1's turn
            return;
        }
        if (!p.Empty()) {
            int button = p.Buttons() == 1 ? 1 : 2;
            if (p.code == 102 || p.code == 202 || p.code == 502 || p.code == 1702 || p.code == 1802 ||
                p.code == 5002 || p.code == 6002)
                button = 1;
            if (p.code == 10002) button = m.m_fMoney[1] > Units(800) ? 1 : 2;
            if (p.code == 5102) button = p.b >= 2 * m.m_fPrice[MtU(p.a % 100)].cents ? 1 : 2;
            if (p.code == 6102) button = p.b >= 10000 ? 1 : 2;
            if (p.code == 5002 || p.code == 6002) ++seatOneOffers;
            m.AnswerPrompt(button);
            return;
        }
        if (m.m_SeatOnTurn == 1 && m.m_nJailTurns[1] == 0 && m.m_nMissTurns[1] == 0) {
            if (m.m_fMoney[1] < Money{}) {
                m.ComputerRaiseMoney(1);
                m.LocalBankruptcyTest();
                return;
            }
            // Builds and redeems as the click on a square's mark asks, keeping 300 in hand.
            if (m.m_nStepsToGo == 0) {
                for (int q = 35; q >= 1; --q)
                    if (m.CanBuild(q, 1) && m.m_fBuildPrice[MtU(q)] + Units(300) <= m.m_fMoney[1]) {
                        m.PostPrompt(202, q, 0);
                        return;
                    }
                for (int q = 1; q <= 35; ++q)
                    if (m.m_pnOwner[MtU(q)] == 1 && m.m_bMortgaged[MtU(q)] && m.m_bTradeable[MtU(q)] &&
                        monopoly::Scaled(m.m_fPrice[MtU(q)], 0.6) + Units(300) <= m.m_fMoney[1]) {
                        m.PostPrompt(502, q, 0);
                        return;
                    }
            }
            if (!offeredThisTurn && m.m_nStepsToGo == 0) {
                offeredThisTurn = true;
                if (SeatOneOffers()) return;
            }
            if (m.LocalThrow()) {
                offeredThisTurn = false;
                ++turnsOfSeatOne;
            }
            return;
        }
        m.BiddingStep();
    }

    std::string Entry(int owner, const OfferEntry& e) const {
        std::ostringstream s;
        if (e.kind == monopoly::kBuyOffer)
            s << e.arg / 100 << " buys " << e.arg % 100 << " of " << owner;
        else
            s << "exchange " << e.arg / 100 << " for " << e.arg % 100 << " of " << owner;
        s << " " << FormatMoney(static_cast<float>(e.cents / 100.0));
        return s.str();
    }

    // The trades of the last action, one line each; the seats that went out.
    void Note(const std::array<std::uint8_t, 5>& wasIn) {
        const CMonopoly& m = *t.game;
        std::map<Key, int> now;
        for (int owner = 1; owner <= 4; ++owner)
            for (const OfferEntry& e : m.m_aOfferList[MtU(owner)]) {
                const Key k{owner, e.kind, e.arg, e.cents};
                const auto it = listed.find(k);
                now[k] = it != listed.end() ? it->second : owner;
                if (it == listed.end()) ++offersMade;
            }
        for (const auto& [k, was] : listed) {
            if (now.count(k)) continue;
            const auto [owner, kind, arg, cents] = k;
            const int wanted = arg % 100;
            const int maker = kind == monopoly::kBuyOffer ? arg / 100 : m.m_pnOwner[MtU(wanted)];
            const bool took = m.m_pnOwner[MtU(wanted)] != owner && m.m_pnOwner[MtU(wanted)] == maker &&
                              (kind == monopoly::kBuyOffer || m.m_pnOwner[MtU(arg / 100)] == owner);
            took ? ++accepted : ++refused;
            if (took)
                transcript +=
                    std::to_string(actions) + " " + Entry(owner, OfferEntry{kind, arg, cents}) + "\n";
        }
        listed = std::move(now);
        for (int s = 1; s <= 4; ++s)
            if (wasIn[MtU(s)] && !m.m_bInGame[MtU(s)])
                transcript += std::to_string(actions) + " out " + std::to_string(s) + "\n";
    }

    // What the board checks read: they run again only when it changed.
    struct Board {
        CMonopoly::SquareInts owner, buildings;
        CMonopoly::SquareFlags mortgaged, offerable, tradeable, mortgageable;
        CMonopoly::SquareMoney rent;
        CMonopoly::SeatMoney money, capital;
        CMonopoly::SeatFlags inGame;
        std::array<std::vector<OfferEntry>, 5> offers;
        bool operator==(const Board&) const = default;
    };
    Board Read() const {
        const CMonopoly& m = *t.game;
        return {m.m_pnOwner,    m.m_pnBuildings,   m.m_bMortgaged, m.m_bOfferable,
                m.m_bTradeable, m.m_bMortgageable, m.m_fRent,      m.m_fMoney,
                m.m_fCapital,   m.m_bInGame,       m.m_aOfferList};
    }

    // Plays to the end (or `limit` actions) checking every state; false at the first failure.
    bool Play(int limit, bool write) {
        CMonopoly& m = g();
        t.answerYes = false;
        const Money total = t.Total();
        Board last = Read();
        const bool failedBefore = ::testing::Test::HasFailure();
        for (; actions < limit && !m.m_bRetired; ++actions) {
            std::array<std::uint8_t, 5> wasIn{};
            for (int s = 1; s <= 4; ++s)
                wasIn[MtU(s)] = m.m_bInGame[MtU(s)];
            SeatOneAct();
            if (m.m_bRetired) break;
            if (write) Note(wasIn);
            if (t.Total() != total) {
                ADD_FAILURE() << "action " << actions << ": the money is not kept";
                return false;
            }
            Board now = Read();
            if (now == last) continue;
            last = std::move(now);
            const std::string where = "action " + std::to_string(actions);
            ExpectBoardHolds(m, where);
            std::string why;
            EXPECT_TRUE(m.OffersConsistent(&why)) << where << ": " << why;
            if (!failedBefore && ::testing::Test::HasFailure()) return false;
        }
        if (write) {
            transcript += std::to_string(offersMade) + " offers, " + std::to_string(refused) + " refused\n";
            transcript += "end after " + std::to_string(actions) + ":";
            for (int s = 1; s <= 4; ++s)
                transcript +=
                    " " + (m.m_bInGame[MtU(s)] ? FormatMoney(static_cast<float>(m.m_fMoney[MtU(s)].Value()))
                                               : "out");
            transcript += "\n";
        }
        return true;
    }
};

// A bound for a game that stalls after all: the longest of the 200 games takes about 8,400 actions.
constexpr int kMfgsLimit = 20000;

TEST(MonopolyFullGames, TwoHundredSeededGamesKeepMoneyBoardAndOffersAndEndOnce) {
    int offers = 0, accepted = 0, refused = 0, seatOne = 0, longest = 0;
    for (unsigned seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        rnd::Seed(seed);
        MfgsGame game;
        if (!game.Play(kMfgsLimit, seed <= 20)) break;
        int questions = 0;
        for (const std::string& b : game.t.boxes)
            if (b.rfind("YESNO:", 0) == 0) ++questions;
        if (!game.g().m_bRetired) {
            ADD_FAILURE() << "the game did not end in " << kMfgsLimit << " actions";
            break;
        }
        EXPECT_EQ(game.t.host.selections, 1);
        EXPECT_EQ(questions, 1) << "one game end";
        if (::testing::Test::HasFailure()) break;
        offers += game.offersMade;
        accepted += game.accepted;
        refused += game.refused;
        seatOne += game.seatOneOffers;
        longest = std::max(longest, game.actions);
    }
    // The first twenty games trade both ways: offers made, accepted and refused, seat 1's among them.
    EXPECT_GT(offers, 100);
    EXPECT_GT(accepted, 20);
    EXPECT_GT(refused, 20);
    EXPECT_GT(seatOne, 20);
    RecordProperty("longest_game_actions", longest);
}

TEST(MonopolyFullGames, PinnedGames) {
    for (const Pin& pin : kMonopolyPins) {
        rnd::Seed(pin.seed);
        MfgsGame game;
        ASSERT_TRUE(game.Play(kMfgsLimit, true)) << pin.seed;
        ExpectPinned("Monopoly seed " + std::to_string(pin.seed), game.transcript, pin.transcript);
    }
}

} // namespace
