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
};
