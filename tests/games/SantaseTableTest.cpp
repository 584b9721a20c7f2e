// Two Schnapsen clients in one process, the host and the other player, each with its own view and
// connection, the messages carried between them as the server relays them: both play whole deals
// (exchanges included) and agree on every trick and score, each from its own side of the table.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Random.h"
#include "dialogs/DlgRezultatSantase.h"
#include "games/santase/Santase.h"
#include "platform/testkit/TestKit.h"
#include "res/Resources.h"
#include "support/FakeLink.h"
#include "tests/support/ServerRelay.h"
#include "tests/view/FrameFixture.h"
#include "view/PlenvoView.h"

namespace {

struct DealSeen {
    int own = 0, other = 0, ownGame = 0, otherGame = 0;
    std::vector<int> winners; // 1: the host took the trick
    bool operator==(const DealSeen&) const = default;
};

class SantaseTable : public FrameFixture {
protected:
    void WriteTranslations() override { Translation("english", "\"x\": \"x\""); }
    void SetUp() override {
        FrameFixture::SetUp();
        testkit::ResetAll();
        frame2 = std::make_unique<CMainFrame>();
        ASSERT_TRUE(frame2->LoadFrame());
        view2 = frame2->View();
        view2->m_FirstTickDone = true;
        for (CPlenvoView* v : {view, view2}) {
            v->m_Online = true;
            v->m_pHelper->m_ClientLogMinVer = 1; // a report shows as "Y|"
        }
        view->SetOnlineLink(&hostLink);
        view2->SetOnlineLink(&playerLink);
    }
    void TearDown() override {
        view->SetOnlineLink(nullptr);
        view2->SetOnlineLink(nullptr);
        frame2.reset();
        FrameFixture::TearDown();
    }
    CSantase* Make(CPlenvoView* v, const char* me, const char* other, std::vector<DealSeen>& seen) {
        auto owned = std::make_unique<CSantase>();
        CSantase* g = owned.get();
        EXPECT_TRUE(v->SetGame("Santase", std::move(owned)));
        g->SetView(v);
        g->m_SoundOn = 0;
        g->m_Name[1] = me;
        g->m_Name[2] = other;
        g->m_SeatPerson[2] = true;
        g->m_RunDialog = [g, &seen](CDialog& d) {
            if (d.TemplateId() == CDlgRezultatSantase::IDD) {
                const auto& r = g->m_DlgRezultat;
                DealSeen s{r.m_nDealPoints1, r.m_nDealPoints2, r.m_nGamePoints1, r.m_nGamePoints2, {}};
                for (int t = 1; t <= 12; ++t) s.winners.push_back(g->m_TrickWinnerHistory[static_cast<std::size_t>(t)]);
                seen.push_back(s);
            }
            return IDOK;
        };
        return g;
    }
    // What the server makes of a client's messages for the other client, and for the sender
    // itself (its moves come back to it).
    static std::string Relay(const std::vector<std::string>& sent, bool fromHost, int& reports, std::string& back) {
        std::string out;
        const int from = fromHost ? 1 : 2;
        for (const std::string& m : sent) {
            if (m.rfind("Y|", 0) == 0) ++reports;
            out += serverrelay::Relayed("Santase", m == "R|" ? "R" : m, from, 3 - from, false);
            back += serverrelay::Relayed("Santase", m == "R|" ? "R" : m, from, from, false);
        }
        return out;
    }
        static void Drive(CSantase& g, std::string& log) {
        g.GameFlowStep();
        if (!g.m_Moving && g.m_TrickWinner > 0) {
            log += std::to_string(g.m_TableCard[1]) + "," + std::to_string(g.m_TableCard[2]) + ">" +
                   std::to_string(g.m_TrickWinner) + "[" + std::to_string(g.m_DlgRezultat.m_nDealPoints1) + ":" +
                   std::to_string(g.m_DlgRezultat.m_nDealPoints2) + "] ";
            g.GatherStep();
        }
        const bool mine = !g.m_Moving && g.m_DrawState == 0 && g.m_ExchangeState == 0 && g.m_Phase >= 2 &&
                          g.m_SeatOnTurn == 1 && g.m_TableCard[1] == 0 && g.m_TrickWinner == 0 && !g.m_DealOver &&
                          g.m_HandSize > 0;
        if (mine) {
            // As the user clicks: the trump card to exchange, else the computer's choice of card.
            if (g.MayExchange(1)) {
                g.OnLButtonDown(CPoint(santase::kTrumpHome.x + 5, santase::kTrumpHome.y + 5));
            } else {
                const CPoint c = g.HandSlotTopLeft(g.ChooseCard(1));
                g.OnLButtonDown(CPoint(c.x + 1, c.y + 1));
            }
        }
        g.PlayStep();
    }

    std::unique_ptr<CMainFrame> frame2;
    CPlenvoView* view2 = nullptr;
    FakeLink hostLink, playerLink;
};

TEST_F(SantaseTable, HostAndPlayerAgreeOnEveryTrickAndScore) {
    rnd::Seed(21);
    std::vector<DealSeen> hostSeen, playerSeen;
    CSantase* host = Make(view, "ann", "bob", hostSeen);
    CSantase* player = Make(view2, "bob", "ann", playerSeen);
    player->StartOnline(false);
    host->StartOnline(true);
    for (CSantase* g : {host, player}) g->m_AnimationStep = 1000;
    host->SendDealMessages();
    host->SendHands();
    host->SetDealFlag();

    constexpr std::size_t kDeals = 12;
    int reports = 0, exchanges = 0;
    std::string hostLog, playerLog;
    for (long step = 0; step < 400000 && (hostSeen.size() < kDeals || playerSeen.size() < kDeals); ++step) {
        std::string hostBack, playerBack;
        const std::string toPlayer = Relay(hostLink.sent, true, reports, hostBack);
        const std::string toHost = Relay(playerLink.sent, false, reports, playerBack);
        exchanges += toPlayer.find("$|a|") != std::string::npos || toHost.find("$|a|") != std::string::npos;
        hostLink.sent.clear();
        playerLink.sent.clear();
        playerLink.buffer += playerBack + toPlayer;
        hostLink.buffer += hostBack + toHost;
        view->ProcessIncoming();
        view2->ProcessIncoming();
        Drive(*host, hostLog);
        Drive(*player, playerLog);
    }
    ASSERT_GE(hostSeen.size(), kDeals);
    ASSERT_GE(playerSeen.size(), kDeals);
    EXPECT_EQ(reports, 0);
    EXPECT_GT(exchanges, 0) << "the trump nine changed hands across the table";
    for (std::size_t k = 0; k < kDeals; ++k) {
        SCOPED_TRACE(k);
        DealSeen mirrored = playerSeen[k];
        std::swap(mirrored.own, mirrored.other);
        std::swap(mirrored.ownGame, mirrored.otherGame);
        for (int& w : mirrored.winners) w = w ? 3 - w : 0;
        EXPECT_EQ(hostSeen[k], mirrored);
        EXPECT_TRUE(hostSeen[k].own > 65 || hostSeen[k].other > 65);
    }
}

} // namespace
