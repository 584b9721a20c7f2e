#pragma once
// A game of cards online in a frame whose link a test feeds and reads, with reports going out.
#include <gtest/gtest.h>

#include <memory>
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

// The three sides that read a crossing of the host's time-out card for a person's seat and his own
// card, each with either of the two first in the server's order (`using enum CrossingRole;` names
// them in a test).
enum class CrossingRole { Host, Player, Watcher };
struct Crossing {
    const char* what;
    CrossingRole role;
    bool ownFirst; // the person's own card reached the server first
};
inline constexpr Crossing kCrossings[] = {
    {"host: the time-out card first", CrossingRole::Host, false},
    {"host: the own card first", CrossingRole::Host, true},
    {"player: the time-out card first", CrossingRole::Player, false},
    {"player: the own card first", CrossingRole::Player, true},
    {"watcher: the time-out card first", CrossingRole::Watcher, false},
    {"watcher: the own card first", CrossingRole::Watcher, true},
};

template <class Game>
class GameWire : public FrameFixture {
protected:
    void WriteTranslations() override { Translation("english", "\"x\": \"x\""); }
    void SetUp() override {
        FrameFixture::SetUp();
        testkit::ResetAll();
        view->SetOnlineLink(&link);
        view->m_Online = true;
        view->m_pHelper->m_ClientLogMinVer = 1; // reports go out, so a test sees them
    }
    void TearDown() override {
        testkit::Script().Clear();
        view->SetOnlineLink(nullptr);
        FrameFixture::TearDown();
    }
    // `g` becomes the view's game `id`.
    void Open(const std::string& id, std::unique_ptr<Game> g) {
        Game* const opened = g.get();
        ASSERT_TRUE(view->SetGame(id, std::move(g)));
        game = opened;
        game->SetView(view);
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
    // `n` seconds of the game's turn clock; the game letters that went out meanwhile.
    std::vector<std::string> ClockTicks(int n) {
        link.sent.clear();
        for (int k = 0; k < n; ++k)
            game->TurnClockTick();
        return Games();
    }

    FakeLink link;
    Game* game = nullptr;
};
