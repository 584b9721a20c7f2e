// Whole local Black Jack games: computers on seats 2..5 and seat 1 played by a script through its
// buttons (its choices the computer's rules, sitting out now and then, clicking again while
// something moves), the timers run only when the table says it has work. Checked all along: the money of the
// seats, on the spots and the dealer's net is always 5000.00, the cards dealt are the cards in the hands,
// each shoe is the 52 cards four times, the phases come in order, the dealer ends at 17 or more or busts,
// every settlement matches an oracle of its own from the final totals, and no round stalls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <set>

#include "BlackJackFixture.h"
#include "dialogs/IgraBJDlg.h"
#include "dialogs/IzborNaIgra.h"
#include "dialogs/StartDialog.h"
#include "platform/App.h"
#include "platform/Profile.h"
#include "platform/testkit/TestKit.h"
#include "tests/games/pins/BlackJackPins.h"
#include "tests/support/Pins.h"
#include "tests/view/FrameFixture.h"

using namespace bjtest;

namespace {

constexpr long kRoundStepLimit = 200000;

// Seat 1's script, clicking its buttons: its own draws (so the table's engine sees only the table's
// draws), its choices the computer's rules, sitting out now and then. While something moves it
// clicks its last button again, which must do nothing.
struct Person {
    std::mt19937 rng;
    int sitRounds = 0; // rounds to stay out after sitting out
    bool neverBack = false;
    CPoint last{-1, -1};
    int Below(int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); }

    void Click(CBlackJack& g, CPoint at) {
        last = at;
        g.OnLButtonDown(at);
    }
    void Click(CBlackJack& g, CPoint at, const CPicture& picture) {
        Click(g, CPoint(at.x + picture.m_Width / 2, at.y + picture.m_Height / 2));
    }
    void Button(CBlackJack& g, CPoint at) { Click(g, g.ButtonRect(at).CenterPoint()); }

    // One action when the table lets seat 1 act; true when it acted.
    bool Act(CBlackJack& g) {
        const int before = g.m_roundNumber * 1000 + g.m_Phase * 100 + g.m_SeatOnTurn * 10 + g.m_currentHand;
        const bool moving = g.SomethingMoves();
        const auto acted = [&] {
            return moving != g.SomethingMoves() ||
                   before != g.m_roundNumber * 1000 + g.m_Phase * 100 + g.m_SeatOnTurn * 10 + g.m_currentHand;
        };
        if (g.CanComeBackNow() && !neverBack && (sitRounds <= 0 || g.m_noStakeRound)) {
            Button(g, g.m_buttonPoint[2]);
            return g.m_seatState[1] != 1;
        }
        if (g.CanBetNow()) {
            if (Below(12) == 0) {
                sitRounds = 1 + Below(3);
                Button(g, g.m_buttonPoint[1]);
                return g.m_seatState[1] == 1;
            }
            const float want = static_cast<float>(1 + Below(100));
            for (int i = 0; i < 200 && g.SliderShown() && g.m_chosenBet < want - 0.001f; ++i)
                Click(g, g.m_sliderRightPoint, g.m_sliderRightPicture);
            Button(g, g.m_buttonPoint[0]);
            return g.m_hasBet[1];
        }
        if (g.CanInsureNow()) {
            Button(g, g.m_buttonPoint[CBlackJack::TakesInsurance(g.TensInSight()) ? 3 : 4]);
            return acted();
        }
        if (g.CanPlayNow()) {
            const int h = g.m_currentHand;
            const auto& cards = g.m_cards[1][U(h)];
            const int n = g.m_cardCount[1][U(h)];
            const auto choice =
                CBlackJack::PlayChoice(cards.data(), n, g.m_handTotal[1][U(h)],
                                       !g.m_hasSplit[1] && h == 0 && n == 2, g.m_cards[0][0][0] % 100);
            const CBlackJack::PlayLayout l = g.PlayButtons();
            using P = blackjack::Play;
            if (choice == P::Split && l.splitShown)
                Button(g, l.split);
            else if (choice == P::Double && l.doubleShown)
                Button(g, l.doubled);
            else if (choice == P::Stand)
                Button(g, l.stand);
            else
                Button(g, l.hit);
            return acted();
        }
        // Something moves or another seat is on turn: the last button again does nothing.
        if (last.x >= 0) g.OnLButtonDown(last);
        return false;
    }
};

struct GameRun {
    std::vector<std::string> transcript;
    std::vector<std::string> faults;
    int rounds = 0, noStake = 0, insured = 0, doubles = 0, splits = 0, busts = 0, blackjacks = 0, sitOuts = 0,
        backs = 0, dealerBusts = 0;
    bool stalled = false, broke = false;
};

struct Watcher {
    GameRun* run = nullptr;
    const CBlackJack* g = nullptr;
    std::string phases;            // the round's phase marks
    std::array<float, 6> oracle{}; // each seat's money after the settlement
    bool settling = false;
    std::set<std::string> doubled; // "s.h" of the round's doubled hands
    std::map<int, int> splitCards; // cards still owed to a split seat's hands

    void Fault(const std::string& what) {
        if (run->faults.size() < 20)
            run->faults.push_back("round " + std::to_string(g->m_roundNumber) + ": " + what);
    }

    static bool Starts(const std::string& l, const char* p) { return l.rfind(p, 0) == 0; }

    // What the round pays a seat, worked out from the totals alone.
    static float Oracle(float money, const std::array<float, 3>& stakes, int d, const std::array<int, 2>& p) {
        float out = money;
        const bool dealerBust = d > 21 && d != 100;
        for (int h = 0; h < 2; ++h) {
            const float st = stakes[U(h)];
            if (st <= 0.001f) continue;
            const int v = p[U(h)];
            if (dealerBust || (v == 100 && d != 100) || (v != 100 && d != 100 && v > d))
                out += st + (v == 100 ? 1.5f * st : st);
            else if (v == d)
                out += st;
        }
        if (stakes[2] > 0.001f && d == 100) out += 3 * stakes[2];
        return out;
    }

    void OnLine(const std::string& l) {
        if (Starts(l, "shoe ")) {
            std::map<int, int> counts;
            for (std::size_t p = 5; p < l.size();) {
                ++counts[std::stoi(l.substr(p))];
                p = l.find(' ', p);
                if (p == std::string::npos) break;
                ++p;
            }
            bool four = counts.size() == 52;
            for (const auto& [code, n] : counts)
                four = four && n == 4 && code / 100 >= 1 && code / 100 <= 4 && code % 100 >= 2 &&
                       code % 100 <= 14;
            if (!four) Fault("a shoe that is not four decks");
        } else if (Starts(l, "round ")) {
            phases.clear();
            doubled.clear();
            splitCards.clear();
        } else if (l == "insurance" || l == "play" || l == "dealer" || Starts(l, "settle ") ||
                   l == "no stake") {
            phases += l == "insurance"  ? '1'
                      : l == "play"     ? '2'
                      : l == "dealer"   ? '3'
                      : l == "no stake" ? 'n'
                                        : '4';
        } else if (l == "end") {
            ++run->rounds;
            if (phases != "1234" && phases != "n" && phases != "n1234") Fault("phases " + phases);
            if (phases == "n") ++run->noStake;
            if (settling)
                for (int s = 1; s <= 5; ++s)
                    if (std::fabs(g->m_money[U(s)] - oracle[U(s)]) > 0.005f)
                        Fault("seat " + std::to_string(s) + " has " + FormatMoney(g->m_money[U(s)]) +
                              ", the oracle " + FormatMoney(oracle[U(s)]));
            settling = false;
        }
        if (Starts(l, "settle ")) {
            const int d = g->m_handTotal[0][0][0];
            if (d < 17) Fault("the dealer stopped at " + std::to_string(d));
            if (d > 21 && d != 100) ++run->dealerBusts;
            settling = true;
            for (int s = 1; s <= 5; ++s)
                oracle[U(s)] = Oracle(g->m_money[U(s)], g->m_stakes[U(s)], d,
                                      {g->m_handTotal[U(s)][0][0], g->m_handTotal[U(s)][1][0]});
            // The cards in the hands came from the shoe's first cards, each once.
            std::map<int, int> dealt;
            for (int i = 1; i <= g->m_cardsDealt; ++i)
                ++dealt[g->m_shoe[U(i)]];
            for (int s = 0; s <= 5; ++s)
                for (int h = 0; h < 2; ++h)
                    for (int i = 0; i < g->m_cardCount[U(s)][U(h)]; ++i)
                        if (const int c = g->m_cards[U(s)][U(h)][U(i)]; c != 0 && --dealt[c] < 0)
                            Fault("card " + std::to_string(c) + " was not dealt");
        }
        // No action of a seat before its double's or split's cards have come.
        for (const char* act : {"hit ", "stand ", "double ", "split "}) {
            if (!Starts(l, act)) continue;
            const std::string sh = l.substr(std::string(act).size());
            const int seat = std::stoi(sh);
            if (doubled.count(sh.substr(0, 3)) && act != std::string("split "))
                Fault("a doubled hand acts again: " + l);
            if (splitCards[seat] > 0)
                Fault("seat " + std::to_string(seat) + " acts before its split cards: " + l);
        }
        if (Starts(l, "double ")) doubled.insert(l.substr(7, 3));
        if (Starts(l, "split ")) splitCards[std::stoi(l.substr(6))] = 2;
        if (Starts(l, "card ") && l[6] == '.' && splitCards[l[5] - '0'] > 0) --splitCards[l[5] - '0'];
        if (Starts(l, "insure ")) ++run->insured;
        if (Starts(l, "double ")) ++run->doubles;
        if (Starts(l, "split ")) ++run->splits;
        if (Starts(l, "bust ")) ++run->busts;
        if (Starts(l, "sit out ")) ++run->sitOuts;
        if (Starts(l, "back ")) ++run->backs;
    }
};

void CheckStep(const CBlackJack& g, Watcher& w) {
    if (std::fabs(g.MoneyOnTable() - 5000.0) > 0.005)
        w.Fault("money on the table " + std::to_string(g.MoneyOnTable()) + " in phase " +
                std::to_string(g.m_Phase));
    int cards = 0;
    for (int s = 0; s <= 5; ++s)
        cards += g.m_cardCount[U(s)][0] + g.m_cardCount[U(s)][1];
    if (cards != g.m_cardsDealt)
        w.Fault("cards in the hands " + std::to_string(cards) + ", dealt " + std::to_string(g.m_cardsDealt));
}

struct Options {
    int rounds = 300;
    int ratio = 5;         // flow ticks per timer-2 tick
    float personMoney = 0; // above 0: seat 1 starts with this (the rest went to the dealer)
    bool computersSitOutWhenPersonOut = false;
};

GameRun PlayGame(unsigned seed, const Options& o) {
    testkit::ResetAll();
    GameRun run;
    Watcher w;
    w.run = &run;
    rnd::Seed(seed);
    FakeGameHost host{"BJ"};
    CBlackJack g;
    w.g = &g;
    g.SetView(&host);
    g.m_Log = [&](const std::string& line) {
        run.transcript.push_back(line);
        w.OnLine(line);
    };
    g.StartLocalGame(0);
    g.m_SoundOn = 0;
    if (g.ButtonSize().cx <= 0) w.Fault("no button picture: seat 1 cannot click");
    if (o.personMoney > 0) {
        g.m_dealerNet = 1000 - o.personMoney;
        g.m_money[1] = o.personMoney;
    }
    Person person{std::mt19937(seed * 2654435761u), 0, false};
    int lastRound = g.m_roundNumber;
    long sinceRound = 0;
    for (long step = 0; run.rounds < o.rounds; ++step) {
        if (g.m_roundNumber != lastRound) {
            lastRound = g.m_roundNumber;
            sinceRound = 0;
            if (person.sitRounds > 0) --person.sitRounds;
        }
        if (++sinceRound > kRoundStepLimit) {
            run.stalled = true;
            break;
        }
        const unsigned work = g.StepsWithWork();
        bool acted = false;
        if (work & CGameEntry::kFlowWork) {
            g.GameFlowStep();
            acted = true;
        }
        if ((work & CGameEntry::kBiddingWork) && (step % o.ratio == 0 || !(work & CGameEntry::kFlowWork))) {
            const int s = g.m_SeatOnTurn;
            if (o.computersSitOutWhenPersonOut && g.m_seatState[1] == 0 && g.m_Phase == 0 && s >= 2 &&
                !g.SomethingMoves() && !g.m_noStakeRound)
                g.SitOut(s); // every computer sits out while the person is out of money
            else
                g.BiddingStep();
            acted = true;
        }
        if (g.m_seatState[1] == 0) person.neverBack = true;
        acted = person.Act(g) || acted;
        CheckStep(g, w);
        if (!acted &&
            std::all_of(g.m_seatState.begin() + 1, g.m_seatState.end(), [](int st) { return st == 0; })) {
            run.broke = true; // the dealer holds all the money: the table waits, as it should
            break;
        }
        if (!acted) {
            w.Fault("nothing to run in phase " + std::to_string(g.m_Phase) + " (turn " +
                    std::to_string(g.m_SeatOnTurn) + ")");
            run.stalled = true;
            break;
        }
        if (!run.faults.empty()) break;
    }
    return run;
}

// The last lines played, for a failure's message.
std::string Tail(const GameRun& run) {
    std::string out;
    const std::size_t n = run.transcript.size();
    for (std::size_t i = n > 25 ? n - 25 : 0; i < n; ++i)
        out += "\n  " + run.transcript[i].substr(0, 120);
    return out;
}

class BlackJackGame : public ::testing::Test {
protected:
    void SetUp() override { testkit::ResetAll(); }
};

TEST_F(BlackJackGame, ThreeHundredSeededRoundsKeepEveryInvariant) {
    // Games one after another until 300 rounds are played; a game ends early only when every seat
    // is out of money and the table waits.
    GameRun all;
    int games = 0;
    for (unsigned seed = 20261217u; all.rounds < 300 && games < 20; ++seed, ++games) {
        Options o;
        o.rounds = 300 - all.rounds;
        const GameRun run = PlayGame(seed, o);
        SCOPED_TRACE("seed " + std::to_string(seed));
        ASSERT_FALSE(run.stalled) << "after " << run.rounds
                                  << " rounds: " << (run.faults.empty() ? std::string() : run.faults.front())
                                  << Tail(run);
        ASSERT_TRUE(run.faults.empty()) << run.faults.front() << Tail(run);
        EXPECT_TRUE(run.broke || run.rounds == o.rounds);
        all.rounds += run.rounds;
        all.insured += run.insured;
        all.doubles += run.doubles;
        all.splits += run.splits;
        all.busts += run.busts;
        all.dealerBusts += run.dealerBusts;
        all.sitOuts += run.sitOuts;
        all.backs += run.backs;
    }
    EXPECT_EQ(all.rounds, 300);
    // The rounds saw every part of the game.
    EXPECT_GT(all.insured, 5);
    EXPECT_GT(all.doubles, 20);
    EXPECT_GT(all.splits, 5);
    EXPECT_GT(all.busts, 50);
    EXPECT_GT(all.dealerBusts, 20);
    EXPECT_GT(all.sitOuts, 20);
    EXPECT_GT(all.backs, 5);
}

TEST_F(BlackJackGame, ThePersonOutOfMoneyAndEverySeatSittingOutDoesNotStopTheTable) {
    Options o;
    o.rounds = 40;
    o.personMoney = 30;
    o.computersSitOutWhenPersonOut = true;
    const GameRun run = PlayGame(7u, o);
    ASSERT_FALSE(run.stalled) << (run.faults.empty() ? std::string() : run.faults.front()) << Tail(run);
    ASSERT_TRUE(run.faults.empty()) << run.faults.front() << Tail(run);
    EXPECT_GT(run.noStake, 10); // round after round nobody bets, and the next one starts
    EXPECT_EQ(run.rounds, 40);
}

TEST_F(BlackJackGame, OneSeedPlaysTheSameGameAtAnyPace) {
    Options o;
    o.rounds = 12;
    const GameRun base = PlayGame(99u, o);
    ASSERT_FALSE(base.transcript.empty());
    for (const int ratio : {1, 17}) {
        o.ratio = ratio;
        const GameRun again = PlayGame(99u, o);
        EXPECT_EQ(again.transcript, base.transcript) << "ratio " << ratio;
    }
}

TEST_F(BlackJackGame, SeededGamesArePinned) {
    for (const Pin& p : kBlackJackPins) { // the option: the rounds played
        Options o;
        o.rounds = p.option;
        const GameRun run = PlayGame(p.seed, o);
        std::string text;
        for (const std::string& line : run.transcript)
            text += line + "\n";
        ExpectPinned("Black Jack seed " + std::to_string(p.seed), text, p.transcript);
    }
}

// ---- through the program's own selection ----------------------------------------------------

class BlackJackWiring : public TableFrameFixture {
protected:
    // The table's own pictures, so that its buttons have their size and can be clicked.
    void SetUp() override { SetUpTable({"files/poker", "files/blackjack", "files/svara"}); }
};

// The table whose steps note every tick that came while the step had nothing to do.
class WatchedBlackJack : public CBlackJack {
public:
    int idle = 0;
    void Note(unsigned work) {
        if ((StepsWithWork() & work) == 0) ++idle;
    }
    void GameFlowStep() override { Note(kFlowWork), CBlackJack::GameFlowStep(); }
    void BiddingStep() override { Note(kBiddingWork), CBlackJack::BiddingStep(); }
    void PlayStep() override { Note(kPlayWork), CBlackJack::PlayStep(); }
    void GatherStep() override { Note(kGatherWork), CBlackJack::GatherStep(); }
};

// "Black Jack", "Local Game": the table plays on the view's own timers on the manual clock, seat 1
// scripted, every invariant watched, and the view runs no step that has nothing to do. Tables are
// chosen again until 300 rounds are played (a table whose seats all ran out of money waits).
TEST_F(BlackJackWiring, ThreeHundredRoundsOnTheViewsTimersWithoutIdleTicks) {
    GameRun run;
    int tables = 0, idle = 0;
    for (unsigned seed = 11; run.rounds < 300 && tables < 10 && run.faults.empty(); ++seed, ++tables) {
        rnd::Seed(seed);
        testkit::Script().Press(CIzborNaIgra::IDD, 1092);
        testkit::Script().Press(CIgraBJDlg::IDD, startdlg::IDC_LOCAL_GAME);
        view->m_MakeGame = [&](const CPlenvoView::LocalStart& s) -> std::unique_ptr<CGameEntry> {
            EXPECT_EQ(s.id, "BJ");
            return std::make_unique<WatchedBlackJack>();
        };
        view->OnSelectGame();
        view->m_MakeGame = nullptr;
        auto* g = view->GameAs<WatchedBlackJack>();
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(view->GameId, "BJ");
        EXPECT_EQ(g->m_view, view);
        EXPECT_EQ(g->SeatCount(), 5);
        EXPECT_TRUE(g->m_localGame);
        EXPECT_EQ(g->m_roundNumber, 2); // the set-up's round and the start's
        EXPECT_EQ(g->m_Name[2], "Computer2");
        for (int s = 1; s <= 5; ++s)
            EXPECT_FLOAT_EQ(g->m_money[U(s)], 1000.0f);
        g->m_SoundOn = 0;
        ASSERT_GT(g->ButtonSize().cx, 0) << "the button picture";
        Watcher w;
        w.run = &run;
        w.g = g;
        g->m_Log = [&](const std::string& line) { w.OnLine(line); };
        Person person{std::mt19937(seed), 0, false};
        view->UpdateTimers();
        long quiet = 0;
        for (long i = 0; i < 4000000 && run.rounds < 300 && run.faults.empty() && quiet < 1000; ++i) {
            testkit::Clock().Advance(16);
            const int round = g->m_roundNumber;
            if (g->m_seatState[1] == 0) person.neverBack = true;
            if (person.Act(*g)) view->UpdateTimers();
            if (g->m_roundNumber != round && person.sitRounds > 0) --person.sitRounds;
            CheckStep(*g, w);
            // Every seat out of money: nothing runs any more.
            quiet = g->StepsWithWork() == 0 && g->m_seatState[1] == 0 ? quiet + 1 : 0;
        }
        idle += g->idle;
        EXPECT_TRUE(g->OnGameMessage("a")); // a letter is consumed and changes nothing
        if (run.rounds < 300) {
            for (int s = 1; s <= 5; ++s)
                EXPECT_EQ(g->m_seatState[U(s)], 0) << "seed " << seed << " seat " << s;
        }
    }
    EXPECT_TRUE(run.faults.empty()) << run.faults.front();
    EXPECT_EQ(run.rounds, 300);
    EXPECT_EQ(idle, 0);
    EXPECT_GT(run.splits + run.doubles + run.insured + run.busts, 50);
}

} // namespace
