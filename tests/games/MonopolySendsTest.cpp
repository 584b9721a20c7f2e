// Which Monopoly client sends an action: the one that acts for the seat (seat 1, or the host for
// a computer seat), never a watcher, and the host's own throw only when someone else is there to
// see it. Each action's text as it leaves.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MonopolyFixture.h"
#include "app/Random.h"
#include "platform/Profile.h"

namespace {
using monotest::MonopolyHost;
using monotest::MtU;
using monotest::Units;

struct MsTable {
    MonopolyHost host;
    std::unique_ptr<CMonopoly> game = std::make_unique<CMonopoly>();
    // An online table in play, seat 1 on turn; `personSeat` 2..4 held by a person (0 none).
    MsTable(bool isHost, bool watching, int personSeat) {
        CMonopoly& g = *game;
        g.SetView(&host);
        g.m_SoundOn = 0;
        g.m_RunDialog = [](CDialog&) { return IDOK; };
        g.m_Watching = watching;
        if (personSeat) g.SetSeatPerson(personSeat, true);
        g.StartOnline(isHost);
        g.m_Phase = 1;
        g.m_SeatOnTurn = 1;
        host.sent.clear();
    }
    CMonopoly* operator->() { return game.get(); }
};

TEST(MonopolySends, TheHostSendsForItsComputerSeatsAndSeatOne) {
    MsTable t(true, false, 3);
    EXPECT_FALSE(t->IsComputerSeat(3));
    EXPECT_FALSE(t->m_bComputerSeat[3]) << "a person's seat is not ready by itself";
    t->ThrowDice(7);
    t->m_SeatOnTurn = 2;
    t->ThrowDice(35);
    t->m_pnPosition[2] = 1;
    t->MovePawn(2, 4);
    t->BuySquare(12, 3, true); // the person's own client sends that
    t->m_SeatOnTurn = 2;
    t->MortgageSquare(2, 5);
    t->RedeemSquare(2, 5);
    t->GoToJail(2);
    const int jailed = t->m_nJailTurns[2];
    t->ReleaseFromJail(2, true);
    t->StayInJail(2);
    t->PlayCasino(2, 5);
    t->ApplyLuckCard(2, 6);
    t->SellSquareToBank(2, 5);
    const std::vector<std::string> want{
        "$|d|8|1|7",
        "L",
        "$|d|8|2|35",
        "$|d|1|2|5",
        "$|d|3|2|5",
        "$|d|4|2|5",
        "$|d|0|2|" + std::to_string(jailed),
        "$|d|7|2|2",
        "$|d|7|2|0",
        "$|f|2|5",
        "$|g|2|6",
        "$|d|10|2|0",
        "$|d|2|2|5",
    };
    EXPECT_EQ(t.host.sent, want);
}

TEST(MonopolySends, AHostAloneKeepsItsOwnThrowAndAWatcherSendsNothing) {
    MsTable alone(true, false, 0);
    alone->ThrowDice(3);
    EXPECT_EQ(alone.host.sent, std::vector<std::string>{"L"});
    alone->m_bWatchersPresent = true;
    alone->ThrowDice(3);
    EXPECT_EQ(alone.host.sent.back(), "$|d|8|1|3");

    MsTable watcher(false, true, 0);
    watcher->ThrowDice(3);
    watcher->MovePawn(1, watcher->m_nStepsToGo);
    watcher->BuySquare(5, 1, true);
    watcher->AddBuilding(1, 2);
    watcher->GoToJail(1);
    watcher->DeclareBankrupt(2);
    EXPECT_TRUE(watcher.host.sent.empty());
    EXPECT_TRUE(watcher->m_Prompt.Empty()) << "a watcher gets no prompts";
}

TEST(MonopolySends, AClientSendsOnlyForItsOwnSeat) {
    MsTable t(false, false, 0);
    t->m_pnPosition[1] = 1;
    t->ThrowDice(2); // 1 + 3: square 5
    t->MovePawn(1, t->m_nStepsToGo);
    ASSERT_EQ(t->m_Prompt.code, 102);
    t->AnswerPrompt(1);
    t->m_SeatOnTurn = 3;
    t->BuySquare(12, 3, true);
    t->ApplyLuckCard(3, 7);
    t->m_SeatOnTurn = 1;
    t->ApplyLuckCard(1, 7);
    const std::vector<std::string> want{"$|d|8|1|2", "L", "$|d|1|1|5", "$|g|1|7", "$|d|10|1|0"};
    EXPECT_EQ(t.host.sent, want);
    // The bankruptcy of its own seat: the message, then the loser's box.
    t.host.sent.clear();
    t->m_fMoney[1] = Units(-5000);
    t->DeclareBankrupt(1);
    ASSERT_FALSE(t.host.sent.empty());
    EXPECT_EQ(t.host.sent[0], "$|d|9|1|1");
    EXPECT_EQ(t.host.sent.back(), "$|n|4") << "three others still play with a capital";
}

TEST(MonopolySends, AnOnlineGameEndBooksTheRecordAndTellsTheTable) {
    platform::DeleteProfileValue(platform::kOptions, "Monopoly");
    std::vector<std::string> boxes;
    const auto answer = [&boxes](bool yes) {
        return [&boxes, yes](CDialog& d) {
            if (auto* ask = dynamic_cast<CYESNO*>(&d)) {
                boxes.push_back("YESNO:" + ask->m_Text);
                return yes ? IDOK : IDCANCEL;
            }
            if (auto* ok = dynamic_cast<COK*>(&d)) boxes.push_back("OK:" + ok->m_Text);
            return IDOK;
        };
    };
    // A win, and no to another game: the table is left.
    MsTable won(false, false, 0);
    won->m_RunDialog = answer(false);
    for (int s = 1; s <= 4; ++s)
        won->m_Name[MtU(s)] = "P" + std::to_string(s);
    won->GameOver(1);
    EXPECT_EQ(boxes, (std::vector<std::string>{"OK:You win", "YESNO:New Game"}));
    EXPECT_EQ(won.host.sent, std::vector<std::string>{"$|n|1"});
    EXPECT_EQ(won.host.leaves, 1);
    EXPECT_TRUE(won->m_bRetired);
    const std::string record = platform::GetOptionString("Monopoly", "");
    ASSERT_NE(record.find("> "), std::string::npos) << record;
    EXPECT_EQ(record.substr(record.find("> ")), "> P1, P2, P3, P4 w;");
    EXPECT_EQ(record[0], '<');
    // A loss: the place, the notice, and the player stays to watch; the record grows by one entry.
    boxes.clear();
    MsTable lost(true, false, 2);
    lost->m_RunDialog = answer(true);
    lost->m_bInGame[1] = 0;
    lost->m_fCapital[3] = Units(-5);
    lost->GameOver(2);
    EXPECT_EQ(boxes, std::vector<std::string>{"OK:You had bankrupt. Please wait for the next game"});
    EXPECT_EQ(lost.host.sent, std::vector<std::string>{"$|n|3"});
    EXPECT_FALSE(lost->m_bRetired);
    const std::string both = platform::GetOptionString("Monopoly", "");
    EXPECT_EQ(both.rfind(record, 0), 0u);
    EXPECT_EQ(both.substr(both.size() - 2), "l;");
    // Once a game only.
    lost->GameOver(2);
    EXPECT_EQ(lost.host.sent.size(), 1u);
    platform::DeleteProfileValue(platform::kOptions, "Monopoly");
}

TEST(MonopolySends, TheHostStartsTheNextGameWhenEverySeatIsReady) {
    MsTable t(true, false, 2);
    t->m_Phase = 2;
    t->BiddingStep();
    EXPECT_EQ(t->m_Phase, 2) << "seat 2's person is not ready yet";
    t->m_bComputerSeat[2] = 1;
    t->BiddingStep();
    EXPECT_EQ(t->m_Phase, 1);
    EXPECT_EQ(t.host.sent.front(), "$|y");
    EXPECT_FALSE(t->m_bComputerSeat[2]);
    EXPECT_TRUE(t->m_bComputerSeat[3]);
}

} // namespace
