// The reader, the completeness count and the put-back define what the server may send; the pump
// hands each complete message on in order and waits for the rest of an incomplete one.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/testkit/TestKit.h"
#include "support/FakeLink.h"
#include "view/GameEntry.h"
#include "view/PlenvoView.h"

namespace {

struct ReadCase {
    std::string buffer;
    int max;
    std::string field;
    std::string rest;
};

TEST(ReceiveString, FollowsTheProtocolsCuttingRules) {
    const std::vector<ReadCase> cases = {
        {"AB|CD|", 10, "AB", "CD|"},     {"ABCDE|X|", 3, "ABC", "DE|X|"}, {"ABC|X|", 3, "ABC", "X|"},
        {"A||B|", 10, "A", "B|"},        {"A|||B|", 10, "A", "B|"},       {"A||||B|", 10, "A", "|B|"},
        {"|A|", 10, "", "A|"},           {"", 10, "", ""},                {"x", 10, "x", "x"},
        {"AB", 10, "AB", ""},            {"ABCD", 2, "AB", "CD"},         {"$|b|3|", 1, "$", "b|3|"},
    };
    for (const ReadCase& c : cases) {
        std::string b = c.buffer;
        EXPECT_EQ(CPlenvoView::ReceiveStringFrom(b, c.max), c.field) << c.buffer;
        EXPECT_EQ(b, c.rest) << c.buffer;
    }
    std::string b = "|B|";
    EXPECT_EQ(CPlenvoView::ReceiveStringFrom(b, 10), "");
    EXPECT_EQ(b, "B|");
}

// A game that takes "$|m|" with two fields and records them.
class TwoFieldGame : public CGameEntry {
public:
    CPlenvoView* view = nullptr;
    std::vector<std::string> got;
    bool OnGameMessage(std::string letter) override {
        if (view->CountSeparators() < 2) {
            view->PutBack("$|" + letter + "|");
            return false;
        }
        const std::string a = view->ReceiveString(10);
        got.push_back(letter + ":" + a + "," + view->ReceiveString(10));
        return true;
    }
    bool KnowsGameMessage(const std::string& letter) const override { return letter == "m"; }
};

class PumpTest : public ::testing::Test {
protected:
    void SetUp() override {
        view = std::make_unique<CPlenvoView>();
        view->SetOnlineLink(&link);
    }
    void TearDown() override {
        view->SetOnlineLink(nullptr);
        view.reset();
    }
    TwoFieldGame* StartGame() {
        auto g = std::make_unique<TwoFieldGame>();
        TwoFieldGame* p = g.get();
        p->view = view.get();
        view->SetGame("Belot4", std::move(g));
        return p;
    }
    FakeLink link;
    std::unique_ptr<CPlenvoView> view;
};

TEST_F(PumpTest, AnIncompleteGameMessageLeavesTheBufferAsItWas) {
    TwoFieldGame* g = StartGame();
    for (const std::string text : {"$|", "$|m|", "$|m|1|"}) {
        link.buffer = text;
        view->ProcessIncoming();
        EXPECT_EQ(link.buffer, text);
        EXPECT_TRUE(g->got.empty());
    }
    link.buffer += "2|$|m|3|4|$|m|5|";
    view->ProcessIncoming();
    EXPECT_EQ(g->got, (std::vector<std::string>{"m:1,2", "m:3,4"}));
    EXPECT_EQ(link.buffer, "$|m|5|");
}

TEST_F(PumpTest, SplitAtEveryByteGivesTheSameCallsAsWhole) {
    const std::string stream = "$|m|ab|cd|$|m|1|22|$|m|x|y|";
    TwoFieldGame* whole = StartGame();
    link.buffer = stream;
    view->ProcessIncoming();
    const std::vector<std::string> expected = whole->got;
    ASSERT_EQ(expected.size(), 3u);
    for (std::size_t cut = 1; cut < stream.size(); ++cut) {
        TwoFieldGame* g = StartGame();
        link.buffer = stream.substr(0, cut);
        if (link.buffer.back() == '|') view->ProcessIncoming();
        link.buffer += stream.substr(cut);
        view->ProcessIncoming();
        EXPECT_EQ(g->got, expected) << "cut at " << cut;
        EXPECT_TRUE(link.buffer.empty());
    }
}

TEST_F(PumpTest, AGameMessageNoGameKnowsDropsTheBufferAndIsReported) {
    view->m_pHelper->m_ClientLogMinVer = 1;
    link.buffer = "$|m|1|2|";
    view->ProcessIncoming(); // no game at all
    EXPECT_TRUE(link.buffer.empty());
    StartGame();
    link.buffer = "$|q|1|2|$|m|3|4|";
    view->ProcessIncoming(); // a letter the game does not have
    EXPECT_TRUE(link.buffer.empty());
    EXPECT_EQ(link.sent, (std::vector<std::string>{"Y|Izpusnato e saobshtenie!View : $m|",
                                                   "Y|Izpusnato e saobshtenie!View : $q|"}));
}

TEST_F(PumpTest, WhatTheTableSentBeforeTheLeaveWasTakenIsDroppedUpToTheLobby) {
    view->m_pHelper->m_ClientLogMinVer = 1;
    int lobbies = 0;
    view->m_RunLobby = [&] {
        ++lobbies;
        return IDCANCEL;
    };
    auto reports = [&] {
        return std::count_if(link.sent.begin(), link.sent.end(),
                             [](const std::string& m) { return m.rfind("Y|", 0) == 0; });
    };
    // The deal and the server's "A" in one read, and in pieces cut anywhere.
    const std::string stream = "$|d|1|5|17|A|";
    for (std::size_t cut = 1; cut <= stream.size(); ++cut) {
        StartGame();
        view->m_Online = true;
        view->LeaveTable();
        link.sent.clear();
        lobbies = 0;
        link.buffer = stream.substr(0, cut);
        view->ProcessIncoming();
        link.buffer += stream.substr(cut);
        view->ProcessIncoming();
        EXPECT_EQ(lobbies, 1) << "cut at " << cut;
        EXPECT_EQ(reports(), 0) << "cut at " << cut;
        EXPECT_FALSE(view->m_LeavingTable);
    }
    // Once back in the lobby, a stray game message is dropped and reported as before.
    link.sent.clear();
    link.buffer = "$|m|1|2|";
    view->ProcessIncoming();
    EXPECT_EQ(reports(), 1);
}

TEST_F(PumpTest, ReportsGoOnlyWhenTheServerAsksForThisBuild) {
    for (const auto& [minVer, sends] : std::vector<std::pair<int, bool>>{{0, false}, {-3, false}, {482, true},
                                                                        {483, false}, {1, true}}) {
        link.sent.clear();
        view->m_pHelper->m_ClientLogMinVer = minVer;
        view->ReportToServer("x");
        view->ReportToServer("");
        EXPECT_EQ(link.sent.size(), sends ? 1u : 0u) << minVer;
    }
}

// Another's burst of refused messages stays a trickle of ours: five lines in any second, to the server
// and to the own log alike, among them once a second a line that counts those left out (also with no
// report after the burst: the title timer asks for it).
TEST_F(PumpTest, ReportsGoFiveASecondAndACountOfThoseLeftOutFollowsOnceASecond) {
    view->m_pHelper->m_ClientLogMinVer = 1;
    std::string logged;
    platform::SetLogCapture(&logged);
    const auto reports = [&] {
        std::vector<std::string> r;
        for (const std::string& m : link.sent)
            if (m.rfind("Y|", 0) == 0) r.push_back(m);
        link.sent.clear();
        return r;
    };
    const auto lines = [&](const std::string& text) {
        std::size_t n = 0;
        for (std::size_t at = logged.find(text); at != std::string::npos; at = logged.find(text, at + 1))
            ++n;
        return n;
    };
    for (int i = 0; i < 1500; ++i)
        view->LogAndReport("ludo", "throw refused " + std::to_string(i));
    view->ReportToServer("Izpusnato e saobshtenie!View : $q");
    EXPECT_EQ(reports().size(), 5u);
    EXPECT_EQ(lines("throw refused "), 5u);
    testkit::Clock().Advance(1000);
    view->OnTimer(CGameHost::kTitleTimer);
    const std::string count = table::LeftOutReportsText(1496);
    EXPECT_EQ(reports(), std::vector<std::string>{"Y|" + count + "|"});
    EXPECT_EQ(lines(count), 1u);
    view->OnTimer(CGameHost::kTitleTimer);
    EXPECT_TRUE(reports().empty());
    // The count line is one of this second's five.
    for (int i = 0; i < 7; ++i)
        view->LogAndReport("ludo", "move refused");
    EXPECT_EQ(reports().size(), 4u);
    EXPECT_EQ(lines("move refused"), 4u);
    platform::SetLogCapture(nullptr);
}

TEST_F(PumpTest, LeavingATableSaysSoAndKeepsTheLogin) {
    StartGame();
    view->m_Online = true;
    view->LeaveTable();
    EXPECT_TRUE(view->GameId.empty());
    view->LeaveTableOnTimeout();
    EXPECT_EQ(link.sent, (std::vector<std::string>{"*|F|", "*|H|"}));
    EXPECT_TRUE(view->m_Online);
}

TEST_F(PumpTest, AnOrderlyCloseWithoutAGameShowsNoBoxAndAnErrorCloseDoes) {
    testkit::Script().messageBoxes.clear();
    view->m_Online = true;
    view->OnConnectionLost();
    EXPECT_FALSE(view->m_Online);
    EXPECT_TRUE(testkit::Script().messageBoxes.empty());
    view->OnConnectionLost(); // a second notice changes nothing
    view->m_Online = true;
    StartGame();
    view->OnConnectionLost();
    EXPECT_TRUE(view->GameId.empty());
    ASSERT_EQ(testkit::Script().messageBoxes.size(), 1u);
    view->m_Online = true;
    view->OnConnectionError();
    EXPECT_EQ(testkit::Script().messageBoxes.size(), 2u);
}

} // namespace

namespace {
TEST(ChatSocket, ClosingDropsWhatTheOldConnectionLeftUnread) {
    CChatSocket socket;
    socket.m_strReceive = "C|host|";
    socket.Close();
    EXPECT_TRUE(socket.m_strReceive.empty());
}
} // namespace
