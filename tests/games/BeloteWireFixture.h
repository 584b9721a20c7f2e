#pragma once
// The online Belote table on the wire, for every seat count: a game of that count seated in a
// frame whose link a test feeds and reads, with reports going out.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/testkit/TestKit.h"
#include "support/FakeLink.h"
#include "tests/view/FrameFixture.h"
#include "view/PlenvoView.h"

inline std::vector<std::string> WithPrefix(const std::vector<std::string>& sent, const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& s : sent)
        if (s.rfind(prefix, 0) == 0) out.push_back(s);
    return out;
}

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
class BeloteWire : public FrameFixture {
protected:
    void WriteTranslations() override { Translation("english", "\"x\": \"x\""); }
    void SetUp() override {
        FrameFixture::SetUp();
        testkit::ResetAll();
        view->SetOnlineLink(&link);
        view->m_Online = true;
        view->m_pHelper->m_ClientLogMinVer = 1; // reports go out, so a test sees them
        auto g = std::make_unique<Game>();
        game = g.get();
        ASSERT_TRUE(view->SetGame("Belot" + std::to_string(game->m_TableSeats), std::move(g)));
        game->SetView(view);
        Seat(*game);
    }
    void TearDown() override {
        testkit::Script().Clear();
        view->SetOnlineLink(nullptr);
        FrameFixture::TearDown();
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
    // Feeds text to the pump and returns what went out meanwhile.
    std::vector<std::string> Feed(const std::string& text) {
        link.sent.clear();
        link.buffer += text;
        view->ProcessIncoming();
        return link.sent;
    }
    std::vector<std::string> Games() const { return WithPrefix(link.sent, "$|"); }
    std::size_t Reports() const { return WithPrefix(link.sent, "Y|").size(); }

    FakeLink link;
    Game* game = nullptr;
};
