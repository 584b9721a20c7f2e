// The four-player play around the local player: which of his cards the rules allow, his presses,
// the automatic and timed plays, the played-cards record, and the check on cards from the table.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/Announcement.h"
#include "games/BeloteHeldMoves.h"
#include "games/belote/Belot4Players.h"
#include "platform/testkit/TestKit.h"
#include "res/Resources.h"
#include "support/FakeLink.h"
#include "tests/support/Index.h"
#include "tests/view/FrameFixture.h"

namespace {

class Belote4Play : public ::testing::Test {
protected:
    void SetUp() override {
        res::RegisterAll();
        g.m_SoundOn = 0;
        g.m_LocalGame = true;
        g.m_PlayerCount = 4;
        for (int i = 1; i <= 8; ++i) g.m_HomePos[U(i)] = CPoint(167 + 57 * (i - 1), 418);
        for (int i = 9; i <= 32; ++i) g.m_HomePos[U(i)] = CPoint(700, 100 + i);
        g.m_HomePos[33] = CPoint(360, 270);
        for (int i = 1; i <= 32; ++i) g.m_ItemPos[U(i)] = g.m_HomePos[U(i)];
    }
    // Seat 1 on turn in the play; `trick` lists the cards already down, from the leader on.
    void Trick(int contract, int leader, const std::vector<int>& hand, const std::vector<int>& trick) {
        g.m_Phase = 5;
        g.m_Moving = false;
        g.m_Contract = contract;
        g.m_Leader = leader;
        g.m_SeatOnTurn = 1;
        g.m_TrickWinner = 0;
        g.m_TableCard = {};
        g.m_LedCard = g.m_TrickCard2 = g.m_TrickCard3 = g.m_TrickCard4 = 0;
        int* order[] = {&g.m_LedCard, &g.m_TrickCard2, &g.m_TrickCard3};
        int k = 0;
        for (int c : trick) {
            *order[k] = c;
            g.m_TableCard[U((leader - 1 + k) % 4 + 1)] = c;
            ++k;
        }
        Hand(1, hand);
        g.m_Trick = 8 - static_cast<int>(hand.size());
    }
    void Hand(int seat, const std::vector<int>& cards) {
        int slot = 8 * seat - 7;
        for (int i = 0; i < 8; ++i) g.m_Hand[U(slot + i)] = 0;
        for (int c : cards) g.m_Hand[U(slot++)] = c;
    }
    int SlotOf(int card) const {
        for (int i = 1; i <= 8; ++i)
            if (g.m_Hand[U(i)] == card) return i;
        return 0;
    }
    std::vector<int> Allowed() {
        std::vector<int> out;
        for (int i = 1; i <= 8; ++i)
            if (g.IsValidCard(i)) out.push_back(g.m_Hand[U(i)]);
        return out;
    }

    CBelot4Players g;
};

// Contract codes: plain suits suit * 10 + index in 7 8 9 J Q K 10 A; a suit contract's trumps
// 100 + index in 7 8 Q K 10 A 9 J; under all trumps every suit suit * 10 + that trump index.
TEST_F(Belote4Play, TheRulesOfPlayAllowTheseCards) {
    struct Case {
        const char* name;
        int contract, leader;
        std::vector<int> hand, trick;
        std::vector<int> allowed;
    } cases[] = {
        {"leading: anything", 3, 1, {11, 21, 105}, {}, {11, 21, 105}},
        {"must follow the led suit", 3, 4, {11, 21, 105}, {14}, {11}},
        {"following need not beat", 3, 4, {11, 15}, {18}, {11, 15}},
        {"partner winning, void: free discard", 3, 3, {21, 101}, {18, 12}, {21, 101}},
        {"opponent winning, void: any trump", 3, 4, {21, 101, 106}, {14}, {101, 106}},
        {"trumped over the partner's lead, only lower trumps: anything", 3, 3, {21, 102}, {14, 106}, {21, 102}},
        {"trumped over the partner's lead, a higher trump held: overtrump", 3, 3, {21, 102, 108}, {14, 106}, {108}},
        {"trump led: beat the partner's trump when possible", 3, 3, {103, 107}, {105, 101}, {107}},
        {"trump led, nothing higher: any trump", 3, 4, {101, 103, 21}, {108}, {101, 103}},
        {"trump led, no trump held: anything", 3, 4, {11, 21}, {103}, {11, 21}},
        {"fourth, an opponent's trump wins: overtrump", 3, 2, {21, 103, 106}, {14, 12, 104}, {106}},
        {"fourth, the partner's trump wins: free discard", 3, 2, {21, 108}, {14, 106, 103}, {21, 108}},
        {"fourth, the opponent's ace wins: trump", 3, 2, {21, 101}, {18, 12, 11}, {101}},
        {"all trumps: go above the partner's card", 6, 3, {33, 37}, {35, 32}, {37}},
        {"all trumps, nothing higher: any card of the suit", 6, 4, {31, 36, 41}, {38}, {31, 36}},
        {"all trumps, void: anything", 6, 4, {11, 41}, {35}, {11, 41}},
        {"no trumps: follow suit only", 5, 4, {11, 21}, {18}, {11}},
        {"no trumps: a lower card of the suit", 5, 2, {12, 18, 41}, {17, 16, 11}, {12, 18}},
        {"no trumps, void: anything", 5, 4, {21, 41}, {18}, {21, 41}},
    };
    for (const Case& c : cases) {
        Trick(c.contract, c.leader, c.hand, c.trick);
        EXPECT_EQ(Allowed(), c.allowed) << c.name;
    }
}

TEST_F(Belote4Play, NoCardIsAllowedOutsideTheLocalPlayersTurnInThePlay) {
    struct Case {
        const char* name;
        void (*spoil)(CBelot4Players&);
    } cases[] = {
        {"bidding", [](CBelot4Players& b) { b.m_Phase = 2; }},
        {"second part being dealt", [](CBelot4Players& b) { b.m_Phase = 4; }},
        {"card in flight", [](CBelot4Players& b) { b.m_Moving = true; }},
        {"another seat on turn", [](CBelot4Players& b) { b.m_SeatOnTurn = 2; }},
    };
    for (const Case& c : cases) {
        Trick(3, 1, {11, 21}, {});
        c.spoil(g);
        EXPECT_TRUE(Allowed().empty()) << c.name;
    }
    Trick(3, 1, {11, 21}, {});
    EXPECT_FALSE(g.IsValidCard(3)); // empty slot
    EXPECT_FALSE(g.IsValidCard(0));
    EXPECT_FALSE(g.IsValidCard(9));
}

TEST_F(Belote4Play, PlayedCardsAreRecordedInPlainOrderWhateverTheContract) {
    struct Case {
        int contract, card, recorded;
    } cases[] = {{6, 28, 24}, {6, 27, 23}, {6, 23, 25}, {6, 31, 31}, {4, 108, 44}, {4, 107, 43}, {4, 103, 45},
                 {1, 105, 17}, {4, 27, 27},  {5, 37, 37},  {5, 48, 48}};
    for (const Case& c : cases) {
        g.m_PlayedCards = {};
        g.m_Contract = c.contract;
        g.m_Hand[5] = c.card;
        g.RecordPlayedCard(5);
        EXPECT_EQ(g.m_PlayedCards[1], c.recorded) << c.card << " under " << c.contract;
        EXPECT_EQ(g.m_PlayedCards[2], 0);
    }
    g.m_PlayedCards = {};
    g.m_Contract = 5;
    for (int i = 1; i <= 32; ++i) g.m_PlayedCards[U(i)] = 11;
    g.m_Hand[5] = 48;
    g.RecordPlayedCard(5); // all 32 taken: nothing written, nothing overrun
    EXPECT_EQ(g.m_PlayedCards[32], 11);
    g.RecordPlayedCard(0);
    g.RecordPlayedCard(33);
    // The count is the table's own, whatever m_PlayerCount holds (the view and the lobby write it too).
    for (const int players : {0, 2, 3}) {
        g.m_PlayerCount = players;
        g.m_PlayedCards = {};
        for (int i = 1; i <= 24; ++i) g.m_PlayedCards[U(i)] = 11;
        g.m_Hand[32] = 48;
        g.RecordPlayedCard(32);
        EXPECT_EQ(g.m_PlayedCards[25], 48) << players;
    }
}

TEST_F(Belote4Play, AutomaticReleasePlaysOnlyAForcedCard) {
    struct Case {
        const char* name;
        int contract, leader;
        std::vector<int> hand, trick;
        int played; // 0: nothing
    } cases[] = {
        {"the last card, also when leading", 3, 1, {21}, {}, 21},
        {"leading with two cards", 3, 1, {21, 31}, {}, 0},
        {"the only card of the led suit", 3, 4, {11, 21, 31}, {14}, 11},
        {"hearts, spades led, partner winning: the single trump is not forced", 3, 2, {21, 101}, {41, 48, 42}, 0},
        {"hearts, an opponent's higher trump third: nothing forced", 3, 2, {21, 101}, {41, 42, 105}, 0},
        {"hearts, the opponent's spade wins: the single trump", 3, 2, {21, 101}, {48, 42, 41}, 101},
        {"all trumps, king led: only the jack beats it", 6, 4, {33, 38}, {34}, 38},
        {"all trumps, king led, nine and jack: either beats it", 6, 4, {37, 38}, {34}, 0},
        {"all trumps, partner's king winning: only the jack beats it", 6, 3, {33, 38}, {34, 31}, 38},
        // The partner led the ten of trumps, the next seat under-trumped with the eight: both of
        // the player's trumps are allowed, the king is not forced.
        {"trump led by the partner, second card lower: nothing forced", 3, 3, {101, 104}, {105, 102}, 0},
        {"trump led by the partner, only the ace beats it", 3, 3, {103, 106}, {105, 102}, 106},
    };
    for (const Case& c : cases) {
        Trick(c.contract, c.leader, c.hand, c.trick);
        const std::size_t before = c.hand.size();
        g.AutoReleaseCard();
        EXPECT_EQ(g.m_TableCard[1], c.played) << c.name;
        if (c.played != 0) {
            EXPECT_EQ(SlotOf(c.played), 0) << c.name;
            EXPECT_EQ(g.m_Hand[before], 0) << c.name;
        }
    }
}

TEST_F(Belote4Play, AutomaticReleaseWaitsWhileTheAnnouncementBoxIsOpen) {
    Trick(3, 4, {11, 21}, {14});
    g.m_DlgAnnounce.m_bOpen = true;
    g.AutoReleaseCard();
    EXPECT_EQ(g.m_TableCard[1], 0);
    g.m_AutoRelease = true;
    g.PlayStep();
    EXPECT_EQ(g.m_TableCard[1], 0);
    g.m_DlgAnnounce.m_bOpen = false;
    g.PlayStep();
    EXPECT_EQ(g.m_TableCard[1], 11);
}

TEST_F(Belote4Play, TimeoutsPlayTheFirstAllowedCardAndTheThirdLeavesTheTable) {
    g.m_LocalGame = false;
    g.m_Online = true;
    auto timeOut = [&] {
        Trick(3, 4, {11, 21, 15}, {14});
        g.m_TurnCountdown = 0;
        g.PlayStep();
    };
    timeOut();
    EXPECT_EQ(g.m_TableCard[1], 11);
    EXPECT_EQ(g.m_TimeoutCount, 1);
    EXPECT_EQ(g.m_TurnCountdown, g.m_TurnLimit);
    timeOut();
    EXPECT_EQ(g.m_TableCard[1], 11);
    EXPECT_EQ(g.m_TimeoutCount, 2);
    timeOut();
    EXPECT_EQ(g.m_TableCard[1], 0); // leaves instead of playing
    EXPECT_EQ(g.m_TimeoutCount, 3);

    // A card clicked in between starts the count again.
    g.m_TimeoutCount = 2;
    Trick(3, 4, {11, 21, 15}, {14});
    g.OnLButtonDown(CPoint(g.m_HomePos[3].x + 5, g.m_HomePos[3].y + 5));
    EXPECT_EQ(g.m_TableCard[1], 15);
    EXPECT_EQ(g.m_TimeoutCount, 0);

    // A watcher never times out; a local game neither.
    for (int role = 0; role < 2; ++role) {
        g.m_Watching = role == 0;
        g.m_Online = role == 0;
        g.m_LocalGame = role == 1;
        g.m_TimeoutCount = 0;
        timeOut();
        EXPECT_EQ(g.m_TableCard[1], 0);
        EXPECT_EQ(g.m_TimeoutCount, 0);
    }
}

TEST_F(Belote4Play, ATimeoutWhileTheBeloteQuestionIsOpenClosesItAndPlaysTheCardOnce) {
    g.m_LocalGame = false;
    g.m_Online = true;
    Trick(3, 1, {103, 104, 21}, {});
    int opened = 0;
    testkit::Script().Do(CAnnouncement::IDD, [&](CDialog&) {
        ++opened;
        g.m_TurnCountdown = 0;
        g.PlayStep(); // the play step's tick inside the question's loop
        g.PlayStep();
    });
    g.OnLButtonDown(CPoint(g.m_HomePos[1].x + 5, g.m_HomePos[1].y + 5));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(g.m_TableCard[1], 103);
    EXPECT_EQ(g.m_LedCard, 103);
    EXPECT_EQ(g.m_Belote[1][0], 0); // closed unanswered: no Belote
    EXPECT_EQ(g.m_Hand[1], 104);
    EXPECT_EQ(g.m_Hand[2], 21);
    EXPECT_EQ(g.m_Hand[3], 0);
    EXPECT_FALSE(g.m_DlgAnnounce.m_bOpen);
}

TEST_F(Belote4Play, PressesPlayOnlyAnAllowedCardOnTheLocalPlayersTurn) {
    auto press = [&](int slot) { g.OnLButtonDown(CPoint(g.m_HomePos[U(slot)].x + 1, g.m_HomePos[U(slot)].y + 1)); };
    Trick(3, 4, {11, 21, 15}, {14});
    press(2); // a diamond on a club lead
    EXPECT_EQ(g.m_TableCard[1], 0);
    g.OnLButtonDown(g.m_HomePos[1]); // on the corner itself: outside the card
    EXPECT_EQ(g.m_TableCard[1], 0);
    press(9); // digit key 9: no card of the local player
    EXPECT_EQ(g.m_TableCard[1], 0);
    g.m_TrickWinner = 2; // a trick waits to be gathered
    press(1);
    EXPECT_EQ(g.m_TableCard[1], 0);
    g.m_TrickWinner = 0;
    press(1);
    EXPECT_EQ(g.m_TableCard[1], 11);
    EXPECT_EQ(g.m_TrickCard2, 11);
    EXPECT_EQ(g.m_SeatOnTurn, 2);
    EXPECT_EQ(g.m_Hand[1], 21);
    EXPECT_EQ(g.HandSlotTopLeft(3), g.m_HomePos[3]);
    EXPECT_EQ(g.HandSlotTopLeft(40), CPoint());

    Trick(3, 2, {11, 21}, {14, 12, 13});
    press(1);
    EXPECT_EQ(g.m_TrickCard4, 11);
    EXPECT_EQ(g.m_SeatOnTurn, 1); // the fourth card: the trick is complete
}

TEST_F(Belote4Play, ThePauseIsTakenOnceAndOnlyWithAnotherPersonAtTheTable) {
    g.m_LocalGame = false;
    g.m_Online = true;
    g.m_TableCreator = true;
    const CPoint button(680, 470);
    Trick(3, 1, {11, 21}, {});
    g.m_TurnCountdown = 20;
    g.OnLButtonDown(button); // the host alone with computer players
    EXPECT_FALSE(g.m_PauseUsed);
    g.m_SeatPerson[3] = true;
    g.m_SeatOnTurn = 2;
    g.OnLButtonDown(button); // not his turn
    EXPECT_FALSE(g.m_PauseUsed);
    g.m_SeatOnTurn = 1;
    g.OnLButtonDown(button);
    EXPECT_TRUE(g.m_PauseUsed);
    EXPECT_EQ(g.m_TurnCountdown, 180);
    g.m_TurnCountdown = 20;
    g.OnLButtonDown(button);
    EXPECT_EQ(g.m_TurnCountdown, 20);
}

TEST_F(Belote4Play, ACardFromTheTableForAPersonsSeatIsCheckedBeforeItIsPlayed) {
    g.m_LocalGame = false;
    g.m_Online = true;
    Trick(5, 1, {}, {31});
    g.m_Trick = 0;
    g.m_SeatOnTurn = 2;
    Hand(1, {11, 12, 13, 14, 15, 16, 17});
    Hand(2, {21, 32, 41, 42, 43, 44, 45, 46});
    Hand(3, {22, 23, 24, 25, 26, 27, 28, 33});
    Hand(4, {34, 35, 36, 37, 38, 101, 102, 103});
    struct Case {
        bool host;
        const char* received;
    } refused[] = {{true, "1"}, {true, "3"}, {false, "1"}, {false, "8"}, {true, "9"}, {false, "0"}, {false, "x"}};
    g.m_Name[2] = "Bob";
    g.m_SeatPerson[2] = true;
    for (const Case& c : refused) {
        g.m_TableCreator = c.host;
        HoldFromMover(g, c.received);
        g.PlayStep();
        EXPECT_FALSE(g.HasMessage()) << c.received;
        EXPECT_EQ(g.m_TableCard[2], 0) << c.received;
        EXPECT_EQ(g.m_SeatOnTurn, 2) << c.received;
        EXPECT_EQ(g.m_Hand[9], 21) << c.received;
        EXPECT_EQ(g.m_PlayedCards[1], 0) << c.received;
    }
    g.m_TableCreator = false;
    HoldFromMover(g, "2"); // the heart: allowed
    g.PlayStep();
    EXPECT_EQ(g.m_TableCard[2], 32);
    EXPECT_EQ(g.m_TrickCard2, 32);
    EXPECT_EQ(g.m_SeatOnTurn, 3);
    EXPECT_EQ(g.m_Hand[10], 41);
    EXPECT_EQ(g.m_PlayedCards[1], 32);

    // A card arriving while the previous one flies waits in the queue.
    HoldFromMover(g, "8");
    g.PlayStep();
    EXPECT_TRUE(g.HasMessage());
    g.m_Moving = false;
    g.PlayStep(); // seat 3's eighth card, its only heart
    EXPECT_EQ(g.m_TableCard[3], 33);
    EXPECT_EQ(g.m_SeatOnTurn, 4);
}

TEST_F(Belote4Play, TheHostLearnsWhatAPersonsCardTellsOfHisHand) {
    g.m_LocalGame = false;
    g.m_Online = true;
    g.m_TableCreator = true;
    g.m_SeatPerson[2] = true;
    Trick(1, 1, {}, {31});
    g.m_Trick = 0;
    g.m_SeatOnTurn = 2;
    Hand(2, {21, 41, 101});
    HoldFromMover(g, "3"); // trumps a heart lead: void in hearts
    g.PlayStep();
    EXPECT_EQ(g.m_TableCard[2], 101);
    EXPECT_TRUE(g.m_KnownVoid[2][3]);
    EXPECT_FALSE(g.m_KnownVoid[2][2]);
}

TEST_F(Belote4Play, TheFirstCardSettlesWhichAnnouncementsCount) {
    struct Case {
        const char* name;
        std::function<void(CDialog&)> answer;
        std::array<int, 2> codes;
        std::array<bool, 2> shown;
    } cases[] = {
        {"both declared", [](CDialog& d) { d.ClickControl(IDOK); }, {1, 11}, {true, true}},
        {"the second unticked", [](CDialog& d) {
             d.CheckDlgButton(CAnnouncement::IDC_ANNOUNCE2, BST_UNCHECKED);
             d.ClickControl(IDOK);
         }, {1, 0}, {true, false}},
        {"cancelled", [](CDialog& d) { d.ClickControl(IDCANCEL); }, {0, 0}, {false, false}},
    };
    for (const Case& c : cases) {
        Trick(2, 1, {11, 21, 31, 41, 12, 22, 32, 42}, {});
        g.m_Trick = 0;
        g.m_Announce[1] = {1, 11};
        g.m_AnnounceShown[1] = {false, false};
        testkit::Script().Do(CAnnouncement::IDD, c.answer);
        g.PlayCard(1);
        EXPECT_EQ(g.m_Announce[1], c.codes) << c.name;
        EXPECT_EQ(g.m_AnnounceShown[1], c.shown) << c.name;
        EXPECT_EQ(g.m_TableCard[1], 11) << c.name;
        EXPECT_FALSE(g.m_DlgAnnounce.m_bOpen) << c.name;
    }
    // A watcher asks nothing: what the watched player did not declare by his first card is gone.
    Trick(2, 1, {11, 21}, {});
    g.m_Trick = 0;
    g.m_Watching = true;
    g.m_Announce[1] = {1, 11};
    g.m_AnnounceShown[1] = {false, true};
    const std::size_t opened = testkit::Script().opened.size();
    g.PlayCard(1);
    EXPECT_EQ(testkit::Script().opened.size(), opened);
    EXPECT_EQ(g.m_Announce[1], (std::array<int, 2>{0, 11}));
}

TEST_F(Belote4Play, APlayedCardTellsTheComputerPlayersWhatTheHandLacks) {
    struct Case {
        const char* name;
        int contract, leader;
        std::vector<int> hand, trick, elsewhere; // elsewhere: cards in seat 2's hand
        int played;
        int voidSuit, shownSuit; // 0: none expected
    } cases[] = {
        {"a trump on a plain lead: void in the led suit", 1, 4, {21, 101}, {31}, {}, 101, 3, 0},
        {"a plain card on a trump lead: void in trumps", 1, 4, {21, 31}, {103}, {}, 21, 1, 0},
        {"all trumps, the seven under the led eight: the last one", 6, 4, {31, 41}, {32}, {}, 31, 3, 0},
        {"all trumps, the seven under the led king while the eight is out", 6, 4, {31, 41}, {34}, {32}, 31, 0, 0},
        {"all trumps, the seven under the led king, nothing lower out", 6, 4, {31, 41}, {34}, {38}, 31, 3, 0},
        {"trumps: the seven under the led queen, the eight out", 2, 4, {101, 31}, {103}, {102}, 101, 0, 0},
        {"trumps: the seven under the led queen, nothing lower out", 2, 4, {101, 31}, {103}, {108}, 101, 2, 0},
        {"no trumps, a low lead under the held master: suit shown", 5, 1, {41, 48}, {}, {}, 41, 0, 4},
        {"no trumps, leading the master itself: nothing shown", 5, 1, {41, 48}, {}, {}, 48, 0, 0},
        {"no trumps, the master is elsewhere: nothing shown", 5, 1, {41, 47}, {}, {48}, 41, 0, 0},
    };
    for (const Case& c : cases) {
        Trick(c.contract, c.leader, c.hand, c.trick);
        Hand(2, c.elsewhere);
        for (auto& row : g.m_KnownVoid) row.fill(false);
        for (auto& row : g.m_SuitShown) row.fill(false);
        g.PlayCard(SlotOf(c.played));
        for (int s = 1; s <= 4; ++s) {
            EXPECT_EQ(g.m_KnownVoid[1][U(s)], s == c.voidSuit) << c.name << ", suit " << s;
            EXPECT_EQ(g.m_SuitShown[1][U(s)], s == c.shownSuit) << c.name << ", suit " << s;
        }
    }
}

// At the table: the idle limit leaves it, a press opens a player's page, a watcher leaves by a
// computer player's name.
class Belote4PlayAtTable : public FrameFixture {
protected:
    void WriteTranslations() override { Translation("english", "{\"domain\": \"http://en.test\"}"); }
    void SetUp() override {
        FrameFixture::SetUp();
        view->SetOnlineLink(&link);
        auto owned = std::make_unique<CBelot4Players>();
        g = owned.get();
        g->SetView(view);
        ASSERT_TRUE(view->SetGame("Belot4", std::move(owned)));
        g->m_SoundOn = 0;
        g->m_Online = true;
        g->m_PlayerCount = 4;
    }
    void TearDown() override {
        view->SetOnlineLink(nullptr);
        FrameFixture::TearDown();
    }
    bool Sent(const std::string& message) const {
        for (const std::string& m : link.sent)
            if (m == message) return true;
        return false;
    }
    FakeLink link;
    CBelot4Players* g = nullptr;
};

TEST_F(Belote4PlayAtTable, TheThirdTimeoutWithoutAClickedCardLeavesTheTable) {
    g->m_Phase = 5;
    g->m_Contract = 5;
    g->m_Leader = 1;
    g->m_SeatOnTurn = 1;
    g->m_Hand[1] = 11;
    g->m_TimeoutCount = 2;
    g->m_TurnCountdown = 0;
    g->PlayStep();
    EXPECT_TRUE(Sent("*|H|"));
    EXPECT_EQ(g->m_TableCard[1], 0);
    EXPECT_EQ(view->CurrentGame(), nullptr);
}

TEST_F(Belote4PlayAtTable, APressClearsTheChatLinesAndOpensTheHoveredPlayersPage) {
    g->m_ChatText[3] = "hello";
    g->m_Name[2] = "Bo b&lang=x";
    g->m_ShowInfo[2] = true;
    g->m_ShowInfo[1] = true; // his own name: not from his own seat
    g->OnLButtonDown(CPoint(5, 5));
    EXPECT_TRUE(g->m_ChatText[3].empty());
    EXPECT_FALSE(g->m_ShowInfo[2]);
    EXPECT_TRUE(g->m_ShowInfo[1]);
    ASSERT_EQ(testkit::ShellCalls().opened.size(), 1u);
    EXPECT_EQ(testkit::ShellCalls().opened[0],
              "http://en.test/server/public/show_user.php?username=Bo%20b%26lang%3Dx&lang=English");
}

TEST_F(Belote4PlayAtTable, AWatcherLeavesByARightPressOnAComputerPlayersName) {
    g->m_Watching = true;
    g->m_Name[2] = "Dora";
    g->m_Name[3] = "Computer3";
    g->m_NamePos[2] = CPoint(608, 259);
    g->m_NamePos[3] = CPoint(360, 138);
    g->OnRButtonDown(CPoint(612, 265));
    EXPECT_FALSE(Sent("*|F|"));
    g->OnRButtonDown(CPoint(364, 144));
    EXPECT_TRUE(Sent("*|F|"));
}

} // namespace
