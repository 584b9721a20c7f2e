// Whole local Schnapsen games with the computer's rules on both seats, driven by calling the
// game's steps directly: the cards are conserved, every reply is legal, the points of the tricks
// taken (with 11 for the last one only when it was played) and the marriages make the deal points,
// every deal is scored by the rule, a game ends at 11, and one seed always plays the same game.
// A few seeds' games are pinned whole, so a change of a rule, a computer or the shuffle shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/Random.h"
#include "app/OK.h"
#include "dialogs/DlgRezultatSantase.h"
#include "games/santase/Santase.h"
#include "platform/testkit/TestKit.h"
#include "res/Resources.h"
#include "tests/games/pins/SantasePins.h"
#include "tests/support/Pins.h"

namespace {

constexpr int kGames = 200;
constexpr long kStepLimit = 2000000; // far more than a game needs: a stalled game fails

std::vector<int> Hand(const CSantase& g, int seat) {
    std::vector<int> v;
    for (int s = seat == 1 ? 1 : 7, k = 0; k < 6; ++s, ++k)
        if (g.m_Hand[static_cast<std::size_t>(s)] != 0) v.push_back(g.m_Hand[static_cast<std::size_t>(s)]);
    return v;
}

// May a seat holding `hand` answer `led` with `card` once the talon is closed or used up?
bool Allowed(const std::vector<int>& hand, int card, int led) {
    const auto has = [&](auto pred) { return std::any_of(hand.begin(), hand.end(), pred); };
    const auto suit = [](int c) { return c > 100 ? 0 : c / 10; };
    if (led > 100) {
        if (card < 100) return !has([](int c) { return c > 100; });
        if (card < led) return !has([&](int c) { return c > led; });
        return true;
    }
    if (suit(card) == suit(led)) return card > led || !has([&](int c) { return suit(c) == suit(led) && c > led; });
    if (has([&](int c) { return suit(c) == suit(led); })) return false;
    return card > 100 || !has([](int c) { return c > 100; });
}

struct GameRun {
    std::string transcript;
    std::vector<std::string> winners; // the winner boxes' texts
    int games = 0, deals = 0;
    bool stalled = false;
};

// Plays `games` games on one object from `seed`, answering "New Game" with yes until the last;
// `closer`: seat 1 also closes the talon whenever it may.
GameRun Play(unsigned seed, int games, bool closer = false) {
    GameRun run;
    rnd::Seed(seed);
    auto owned = std::make_unique<CSantase>();
    CSantase& g = *owned;
    g.m_SoundOn = 0;
    int sum[3] = {0, 0, 0};
    bool lastTrickPlayed = false;
    std::set<int> gone;
    g.m_RunDialog = [&](CDialog& d) -> int {
        if (d.TemplateId() == CDlgRezultatSantase::IDD) {
            ++run.deals;
            const int p1 = g.m_DlgRezultat.m_nDealPoints1, p2 = g.m_DlgRezultat.m_nDealPoints2;
            EXPECT_EQ(p1, sum[1]) << run.transcript;
            EXPECT_EQ(p2, sum[2]) << run.transcript;
            EXPECT_TRUE(p1 > 65 || p2 > 65 || g.m_HandSize == 0);
            if (lastTrickPlayed) {
                EXPECT_EQ(p1 + p2 - sum[0], 131) << "every card and the last trick";
            }
            run.transcript += " =" + std::to_string(p1) + ":" + std::to_string(p2) + " c" +
                              std::to_string(g.m_ClosedBy) + " g" + std::to_string(g.m_DlgRezultat.m_nGamePoints1) +
                              ":" + std::to_string(g.m_DlgRezultat.m_nGamePoints2) + "\n";
            sum[0] = sum[1] = sum[2] = 0;
            lastTrickPlayed = false;
            gone.clear();
            return IDOK;
        }
        if (d.TemplateId() == res::IDD_YESNO) {
            const int a = g.m_DlgRezultat.m_nGamePoints1, b = g.m_DlgRezultat.m_nGamePoints2;
            EXPECT_TRUE(a >= 11 || b >= 11);
            ++run.games;
            run.transcript += "game " + std::to_string(a) + ":" + std::to_string(b) + "\n";
            return run.games >= games ? IDCANCEL : IDOK;
        }
        if (auto* box = dynamic_cast<COK*>(&d)) run.winners.push_back(box->m_Text);
        return IDOK;
    };
    g.StartLocalGame();
    g.m_AnimationStep = 1000; // every flight in one step

    int seenTrick = -1, prevPhase = -1;
    bool marriageCounted = false;
    long steps = 0;
    while (run.games < games) {
        if (++steps > kStepLimit * games) {
            run.stalled = true;
            break;
        }
        g.GameFlowStep();
        if (g.m_Phase >= 2 && prevPhase < 2) {
            // The deal as the play opens: the leader, the trump suit, the hands, the talon, the trump card.
            run.transcript += "D" + std::to_string(g.m_TrickLeader) + " t" + std::to_string(g.m_Contract) + ":";
            for (int s = 1; s <= 24; ++s)
                run.transcript += " " + std::to_string(g.m_Hand[static_cast<std::size_t>(s)]);
            run.transcript += "\n";
        }
        prevPhase = g.m_Phase;
        if (g.m_BalloonSeat != 0 && !marriageCounted) {
            // sum[0] keeps the marriages, which lie outside the 131 of the cards.
            const int value = g.m_BalloonKind == 2 ? 40 : 20;
            sum[g.m_BalloonSeat] += value;
            sum[0] += value;
            marriageCounted = true;
            run.transcript += "m" + std::to_string(g.m_BalloonSeat) + std::to_string(value);
        }
        if (g.m_Moving || g.m_Phase < 2) continue;
        if (g.m_TrickWinner > 0) {
            if (seenTrick != g.m_TricksPlayed) {
                seenTrick = g.m_TricksPlayed;
                marriageCounted = false;
                const int a = g.m_TableCard[1], b = g.m_TableCard[2];
                EXPECT_TRUE(gone.insert(a).second && gone.insert(b).second) << "a card played twice";
                sum[g.m_TrickWinner] += santase::CardPoints(a) + santase::CardPoints(b);
                if (g.m_TricksPlayed == 12) {
                    sum[g.m_TrickWinner] += 11;
                    lastTrickPlayed = true;
                }
                run.transcript += " " + std::to_string(a) + "," + std::to_string(b) + ">" + std::to_string(g.m_TrickWinner);
                // Conservation: hands, talon and the played cards are the 24 cards, once each.
                std::multiset<int> all(gone.begin(), gone.end());
                for (int s = 1; s <= 24; ++s)
                    if (g.m_Hand[static_cast<std::size_t>(s)] != 0) all.insert(g.m_Hand[static_cast<std::size_t>(s)]);
                EXPECT_EQ(all.size(), 24u);
                EXPECT_EQ(std::set<int>(all.begin(), all.end()).size(), 24u);
                const auto played = std::count_if(g.m_PlayedCards.begin() + 1, g.m_PlayedCards.end(),
                                                  [](int c) { return c != 0; });
                EXPECT_EQ(played, 2 * g.m_TricksPlayed);
            }
            g.GatherStep();
            continue;
        }
        if (g.m_DrawState != 0 || g.m_ExchangeState != 0) continue;
        const int seat = g.m_SeatOnTurn;
        if (g.m_TableCard[static_cast<std::size_t>(seat)] != 0) continue;
        const std::vector<int> hand = Hand(g, seat);
        const int led = g.m_TrickLeader == seat ? 0 : g.m_LedCard;
        if (seat == 1) {
            if (g.MayExchange(1)) {
                g.StartExchange(1);
                run.transcript += " x1";
                continue;
            }
            if (closer && g.MayClose(1)) {
                g.ClickTrumpCard();
                EXPECT_EQ(g.m_ClosedBy, 1);
                EXPECT_EQ(g.m_Phase, 3);
                run.transcript += " c1";
            }
            const int slot = g.ChooseCard(1);
            EXPECT_TRUE(g.IsValidCard(slot)) << run.transcript;
            g.PlayCard(slot);
        } else {
            g.PlayStep();
        }
        const int card = g.m_TableCard[static_cast<std::size_t>(seat)];
        if (card != 0) {
            EXPECT_NE(std::find(hand.begin(), hand.end(), card), hand.end());
            if (led != 0 && g.m_Phase == 3) {
                EXPECT_TRUE(Allowed(hand, card, led)) << run.transcript << " " << card;
            }
        }
    }
    return run;
}

class SantaseGames : public ::testing::Test {
protected:
    void SetUp() override { res::RegisterAll(); }
};

TEST_F(SantaseGames, TwoHundredSeededGamesKeepTheRules) {
    int deals = 0;
    for (int i = 0; i < kGames; ++i) {
        const GameRun run = Play(1000u + static_cast<unsigned>(i), 1, i % 3 == 0);
        ASSERT_FALSE(run.stalled) << "seed " << 1000 + i << run.transcript;
        ASSERT_EQ(run.games, 1);
        // The winner's name after the text, as every table writes it.
        ASSERT_EQ(run.winners.size(), 1u);
        EXPECT_EQ(run.winners[0].rfind(CMain::Tr("The game profit2") + " ", 0), 0u) << run.winners[0];
        deals += run.deals;
        testkit::ProcessEvents();
    }
    EXPECT_GE(deals, kGames * 3);
}

TEST_F(SantaseGames, OneSeedPlaysTheSameGamesAndANewGameStartsAtNil) {
    const GameRun first = Play(7, 3, true);
    const GameRun again = Play(7, 3, true);
    if (std::getenv("SANTASE_SHOW") || ::testing::Test::HasFailure()) std::printf("%s\n", first.transcript.c_str());
    EXPECT_EQ(first.games, 3);
    EXPECT_EQ(first.transcript, again.transcript);
    EXPECT_NE(first.transcript, Play(8, 3).transcript);
}

TEST_F(SantaseGames, SeededGamesArePinned) {
    for (const Pin& p : kSantasePins) { // the option: seat 1 closes the talon whenever it may
        const GameRun run = Play(p.seed, 1, p.option != 0);
        ExpectPinned("Schnapsen seed " + std::to_string(p.seed), run.transcript, p.transcript);
    }
}

} // namespace
