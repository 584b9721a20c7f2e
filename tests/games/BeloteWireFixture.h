#pragma once
// The online Belote table on the wire, for every seat count: a game of that count seated online.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "dialogs/DlgORezultat.h"
#include "res/Resources.h"
#include "platform/testkit/TestKit.h"
#include "tests/games/GameWireFixture.h"

// What a hostile message may not touch, as text.
template <class Game>
std::string Snapshot(const Game& g) {
    std::ostringstream o;
    for (int s = 1; s <= 4; ++s)
        o << g.m_Name[s] << "," << g.m_SeatPerson[s] << g.m_SeatReady[s] << g.m_SeatWaiting[s] << g.m_WaitingName[s]
          << g.m_AnnounceShown[s][0] << g.m_AnnounceShown[s][1] << ";";
    for (int k = 1; k <= 32; ++k) o << g.m_Hand[k] << ",";
    for (const bool b : g.m_TrickBelote) o << b;
    o << "|" << g.m_SeatOnTurn << g.m_Bidder << g.m_Leader << g.m_FirstPlayer << g.m_Phase << "|" << g.m_CarriedPoints
      << "|" << g.m_TableCreator << g.m_Watchers << "|" << g.GetQueuedText() << "/" << g.GetQueuedText2() << "|"
      << g.m_DlgResult.m_nTotal1 << ":" << g.m_DlgResult.m_nTotal2 << ":" << g.m_DlgResult.m_nTotal3;
    for (int i = 0; i < 5; ++i)
        o << "," << g.m_DlgResult.m_nScores[0][i] << "/" << g.m_DlgResult.m_nScores[1][i] << "/"
          << g.m_DlgResult.m_nScores[2][i];
    return o.str();
}

template <class Game>
class BeloteWire : public GameWire<Game> {
protected:
    using GameWire<Game>::game;
    using GameWire<Game>::link;
    using GameWire<Game>::Feed;

    void SetUp() override {
        GameWire<Game>::SetUp();
        auto g = std::make_unique<Game>();
        const std::string id = "Belot" + std::to_string(g->m_TableSeats);
        ASSERT_NO_FATAL_FAILURE(this->Open(id, std::move(g)));
        Seat(*game);
    }
    // Seat 1 is "me"; at three a person holds seat 2, at four seat 3 (the partner).
    static void Seat(Game& g) {
        const int n = g.m_TableSeats;
        g.m_PlayerCount = n;
        g.m_Online = true;
        g.m_Name[1] = "me";
        for (int s = 2; s <= n; ++s) g.m_Name[s] = "Computer" + std::to_string(s);
        if (n == 3) g.m_Name[2] = "ann";
        if (n == 4) g.m_Name[3] = "ann";
        g.m_SoundOn = 0;
    }
    // Each message cut before its last separator waits in the buffer whole and changes nothing.
    void ExpectEachCutLetterWaitsWhole(const std::vector<std::string>& messages) {
        for (const std::string& whole : messages) {
            const std::string cut = whole.substr(0, whole.size() - 1);
            link.buffer.clear();
            const std::string before = Snapshot(*game);
            Feed(cut);
            EXPECT_EQ(link.buffer, cut) << whole;
            EXPECT_EQ(Snapshot(*game), before) << whole;
            EXPECT_TRUE(this->Games().empty()) << whole;
            EXPECT_FALSE(game->m_Watchers) << whole; // "u" marks the watchers only once it is whole
        }
    }
    // The host's question for an asker of the computer's `seat` is up when the asker leaves: he is
    // not seated and the seat stays the computer's.
    void ExpectAnAskerWhoLeavesUnderTheQuestionIsNotSeated(int seat) {
        game->m_TableCreator = true;
        testkit::Script().Do(res::IDD_YESNO, [this](CDialog& box) {
            link.buffer += "$|g|bob|";
            testkit::Script().Press(res::IDD_OK, IDOK);
            this->view->ProcessIncoming();
            box.EndDialog(IDOK);
        });
        Feed("$|p|bob|" + std::to_string(seat) + "|40|");
        EXPECT_TRUE(this->Games().empty());
        EXPECT_FALSE(game->m_SeatWaiting[seat]);
        EXPECT_TRUE(game->m_WaitingName[seat].empty());
    }
    // A player ends a deal; the host is quicker and opens the next deal from `opener` while this
    // deal's result box (`resultBox`) is still up here.
    void ExpectANextDealOpenedUnderTheResultKeepsTheTable(int resultBox, int opener) {
        game->m_TableCreator = false;
        game->m_Phase = 5;
        game->m_Trick = 8;
        game->m_TrickWinner = 1;
        game->m_Hand.fill(0);
        testkit::Script().Do(resultBox, [this, opener](CDialog& d) {
            Feed("$|b|" + std::to_string(opener) + "|2|");
            d.ClickControl(IDOK);
        });
        testkit::Script().Do(CDlgORezultat::IDD, [](CDialog& d) { d.ClickControl(IDOK); });
        link.sent.clear();
        game->GatherStep();
        EXPECT_EQ(game->m_Phase, 0) << "the new deal's phase was overwritten by the old deal's end";
        EXPECT_EQ(game->m_FirstPlayer, opener);
        EXPECT_GT(game->m_DlgResult.m_nScores[0][0], CDlgORezultat::kEmpty) << "the old deal is booked";
        EXPECT_TRUE(WithPrefix(link.sent, "R").empty()) << "no ready letter for a deal already begun";
    }

    // Who may move the seat on turn, decided alike by the host, a player and a watcher. The
    // tables: at the host the last seat is a person's (the others its computers); at a player the
    // host holds the last seat (and at four "ann" seat 3); at a watcher the host is seat 1 and the
    // last seat a person's. Seat 2 is a computer's wherever the table has three seats or more.
    enum class Role { Host, Player, Watcher };
    struct ReceivedMove {
        Role role;
        std::string wire; // the move as the receiver reads it, a Belote or announcement before a card
        int onTurn;
        bool taken;            // the bid or card is taken for the seat on turn
        bool declared = false; // the Belote or announcement before it stands
    };
    void ExpectMovesTakenOnlyFromTheSeatsMover(const std::vector<ReceivedMove>& cases) {
        const int n = game->m_TableSeats;
        for (const ReceivedMove& c : cases) {
            SCOPED_TRACE(std::to_string(static_cast<int>(c.role)) + " " + c.wire + " for seat " +
                         std::to_string(c.onTurn));
            Seat(*game);
            game->ClearHeldMoves();
            game->m_SeatPerson = {};
            game->m_TrickBelote.fill(0);
            game->m_AnnounceShown = {};
            game->m_Phase = game->m_Trick = game->m_Contract = 0;
            game->m_TableCreator = c.role == Role::Host;
            game->m_Watching = c.role == Role::Watcher;
            game->m_HostSeat = c.role == Role::Player ? n : 0;
            if (c.role == Role::Host) game->m_SeatPerson[static_cast<std::size_t>(n)] = true;
            game->m_Name[static_cast<std::size_t>(n)] = c.role == Role::Player ? "hoster" : "ann";
            if (c.role == Role::Watcher) game->m_Name[1] = "hoster";
            if (n >= 3) game->m_Name[2] = "Computer2";
            link.sent.clear();
            Feed(c.wire);
            ASSERT_TRUE(link.buffer.empty());
            const bool bid = c.wire.rfind("$|d|", 0) == 0 || c.wire.rfind("$|w|", 0) == 0;
            const bool taken =
                bid ? game->TakeQueuedBid(c.onTurn) >= 0 : game->TakeQueuedCard(c.onTurn).has_value();
            EXPECT_EQ(taken, c.taken);
            if (c.wire.find("$|m|") != std::string::npos) {
                EXPECT_EQ((game->m_TrickBelote[0] >> c.onTurn) & 1u, c.declared ? 1u : 0u);
            }
            if (c.wire.find("$|n|") != std::string::npos) {
                EXPECT_EQ(game->m_AnnounceShown[static_cast<std::size_t>(c.onTurn)][0], c.declared);
            }
            EXPECT_FALSE(game->HasMessage() || game->HasMessage2()) << "each move is judged once";
            // Each refused move is reported once.
            const bool declaration =
                c.wire.find("$|m|") != std::string::npos || c.wire.find("$|n|") != std::string::npos;
            EXPECT_EQ(this->Reports(), (c.taken ? 0u : 1u) + (declaration && !c.declared ? 1u : 0u));
        }
    }
};
