// The bridge table's own rules apart from a whole deal: the title, the dealer's order of dealing
// and the pile, the duplicate vulnerability cycle per first dealer, the sorted hands and the card
// faces under a trump, the dummy's layout and its click strips, which cards the user may play,
// and which client announces each card online.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/PlenvoApp.h"
#include "app/Random.h"
#include "games/bridge/Bridge.h"
#include "platform/Profile.h"
#include "platform/testkit/TestKit.h"
#include "res/Resources.h"
#include "tests/support/Index.h"

namespace {

CPicture* Face(CBridge& g, int natural) {
    return &g.m_CardPicture[U((natural / 100 - 1) * 13 + natural % 100 - 1)];
}

// A table with the geometry set and the given 52 cards (13 per seat in seat order), unsorted.
void Seat(CBridge& g, const std::vector<int>& cards) {
    g.InitTable();
    for (int slot = 1; slot <= 52; ++slot) {
        g.m_hand[slot] = slot <= static_cast<int>(cards.size()) ? cards[U(slot - 1)] : 0;
        g.m_ItemPicture[U(slot)] = g.m_hand[slot] ? Face(g, g.m_hand[slot]) : &g.m_CardPicture[0];
    }
}

std::vector<int> Deck() {
    std::vector<int> d;
    for (int suit = 1; suit <= 4; ++suit)
        for (int rank = 2; rank <= 14; ++rank)
            d.push_back(suit * 100 + rank);
    return d;
}

class BridgeTable : public ::testing::Test {
protected:
    void SetUp() override {
        res::RegisterAll();
        testkit::Script().Clear();
    }
};

// A card set that does not load says so once, whatever is missing, and the game goes on.
TEST_F(BridgeTable, PicturesThatDoNotLoadAreReportedOnce) {
    struct Case {
        const char* what;
        const char* faces;
        const char* backs;
        int back;
        std::size_t boxes;
    };
    const Case cases[] = {
        {"the sets as installed", "cards_1", "back_1", 1, 0},
        {"no faces", "no_such_set", "back_1", 1, 1},
        {"no backs, upright or sideways", "cards_1", "no_such_set", 1, 1},
        {"no sideways back (9 + 8 is none)", "cards_1", "back_1", 9, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::WriteProfileString("Options", "facenew", c.faces);
        platform::WriteProfileString("Options", "backnew", c.backs);
        platform::WriteProfileInt("Options", "grabnew", c.back);
        CBridge g(1);
        testkit::Script().Clear();
        g.LoadCardImages();
        EXPECT_EQ(testkit::Script().messageBoxes.size(), c.boxes);
        EXPECT_EQ(g.m_ItemPicture[0], &g.m_CardPicture[0]);
    }
    platform::WriteProfileString("Options", "facenew", "cards_1");
    platform::WriteProfileString("Options", "backnew", "back_1");
    platform::WriteProfileInt("Options", "grabnew", 1);
}

TEST_F(BridgeTable, TheTitleNamesTheKindOfMatch) {
    EXPECT_EQ(CBridge(1).m_Title, std::string("Morvanti Games: Bridge Rubber ") + GetVersionText() + " ");
    EXPECT_EQ(CBridge(2).m_Title, std::string("Morvanti Games: Duplicate Bridge ") + GetVersionText() + " ");
    EXPECT_EQ(CBridge(7).m_Kind, 1);
}

// One card per seat per round from the seat the dealer gives; the pile gets lower as it empties.
TEST_F(BridgeTable, TheCardsLeaveThePileInTheDealersOrder) {
    struct Case {
        int dealer;
        std::array<int, 4> firstFour;
        int last;
    };
    const Case cases[] = {{1, {1, 14, 27, 40}, 52},
                          {2, {40, 1, 14, 27}, 39},
                          {3, {27, 40, 1, 14}, 26},
                          {4, {14, 27, 40, 1}, 13}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dealer);
        CBridge g(1);
        Seat(g, Deck());
        for (int item = 0; item <= 52; ++item)
            g.m_ItemPos[U(item)] = bridge::kPileHome;
        g.m_dealer = c.dealer;
        g.m_Dealing = true;
        g.m_PileHeight = 3;
        std::vector<int> order, heights;
        for (int n = 0; n < 52; ++n) {
            const int slot = g.NextCardToDeal();
            ASSERT_GT(slot, 0);
            order.push_back(slot);
            heights.push_back(g.m_PileHeight);
            g.m_ItemPos[U(slot)] = g.m_HomePos[U(slot)]; // it has flown
        }
        EXPECT_TRUE(std::equal(c.firstFour.begin(), c.firstFour.end(), order.begin()));
        EXPECT_EQ(order.back(), c.last);
        std::vector<int> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        for (int i = 0; i < 52; ++i)
            EXPECT_EQ(sorted[U(i)], i + 1);
        // The 21st card leaves a pile of two, the 41st one of one.
        EXPECT_EQ(heights[19], 3);
        EXPECT_EQ(heights[20], 2);
        EXPECT_EQ(heights[39], 2);
        EXPECT_EQ(heights[40], 1);
        // The last card to leave ends the dealing and opens the auction's wait.
        EXPECT_FALSE(g.m_Dealing);
        EXPECT_EQ(g.m_Phase, 1);
        EXPECT_EQ(g.NextCardToDeal(), 0);
    }
}

// A local duplicate match: the first deal's vulnerable side is the one that does not deal, then
// the other side, both, neither, and round again; the dealer moves on by one every deal.
TEST_F(BridgeTable, TheDuplicateVulnerabilityFollowsTheCycleFromEachFirstDealer) {
    std::array<bool, 5> seen{};
    for (std::uint32_t seed = 1; seed < 200 && std::count(seen.begin() + 1, seen.end(), true) < 4; ++seed) {
        rnd::Seed(seed);
        CBridge g(2);
        g.StartLocalGame();
        const int first = g.m_dealer;
        if (seen[U(first)]) continue;
        seen[U(first)] = true;
        SCOPED_TRACE(first);
        const int drawn = first == 1 ? 4 : first - 1; // the first deal goes to the seat after it
        const int z = 2 - drawn % 2;
        // In the first deal the side that does not deal is vulnerable.
        EXPECT_EQ(g.m_Vulnerability, first % 2 == 1 ? 2 : 1);
        EXPECT_EQ(g.m_ImpResult.m_nFirstZone, z);
        const int cycle[4] = {z, 3 - z, 3, 0};
        for (int deal = 1; deal <= 9; ++deal) {
            EXPECT_EQ(g.m_DealNumber, deal);
            EXPECT_EQ(g.m_Vulnerability, cycle[(deal - 1) % 4]) << "deal " << deal;
            EXPECT_EQ(g.m_dealer, (first - 1 + deal - 1) % 4 + 1) << "deal " << deal;
            g.NewDeal();
        }
    }
    EXPECT_EQ(std::count(seen.begin() + 1, seen.end(), true), 4);
}

TEST_F(BridgeTable, ARubberDealNeverChangesTheVulnerability) {
    rnd::Seed(3);
    CBridge g(1);
    g.StartLocalGame();
    EXPECT_EQ(g.m_Vulnerability, 0);
    g.m_Vulnerability = 2;
    g.NewDeal();
    EXPECT_EQ(g.m_Vulnerability, 2);
    EXPECT_EQ(g.m_DealNumber, 0);
}

TEST_F(BridgeTable, TheHandsAreSortedWithTheirPicturesBeforeThePlayOnly) {
    CBridge g(1);
    std::vector<int> cards = Deck();
    std::swap(cards[0], cards[45]); // seat 1: 409 .. and 102 goes to seat 4
    std::swap(cards[3], cards[20]);
    Seat(g, cards);
    g.m_Phase = 1;
    g.SortHands();
    for (int seat = 1; seat <= 4; ++seat)
        for (int slot = (seat - 1) * 13 + 1; slot < seat * 13; ++slot)
            EXPECT_LT(g.m_hand[slot], g.m_hand[slot + 1]);
    for (int slot = 1; slot <= 52; ++slot)
        EXPECT_EQ(g.m_ItemPicture[U(slot)], Face(g, g.m_hand[slot])) << slot;
    std::swap(g.m_hand[1], g.m_hand[2]);
    g.m_Phase = 4;
    g.SortHands();
    EXPECT_GT(g.m_hand[1], g.m_hand[2]);
}

TEST_F(BridgeTable, ATrumpCodeShowsItsOwnFace) {
    struct Case {
        int strain, code;
        int face; // natural code of the face shown, 0: the slot keeps its picture
    };
    const Case cases[] = {{3, 507, 307}, {3, 305, 0}, {3, 214, 214},
                          {5, 305, 305}, {0, 305, 0}, {4, 514, 414}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        CBridge g(1);
        g.m_contract = c.strain;
        g.m_ItemPicture[5] = &g.m_CardPicture[0];
        g.SetCardPicture(c.code, 5);
        EXPECT_EQ(g.m_ItemPicture[5], c.face ? Face(g, c.face) : &g.m_CardPicture[0]);
    }
}

// The dummy's suit lines, the highest card first; the click on a covered card's strip finds it.
TEST_F(BridgeTable, TheDummyLiesInSuitLinesAndItsStripsAnswerTheClick) {
    struct Case {
        int dummy;
        std::vector<int> suitCards; // natural, ascending: the line under test
        int suit;
        std::vector<CPoint> places; // highest card first
    };
    const Case cases[] = {
        {3,
         {409, 410, 411, 412, 413, 414},
         4,
         {{210, 15}, {210, 35}, {210, 55}, {210, 75}, {210, 95}, {210, 115}}},
        {1, {302, 303, 304, 305, 306}, 3, {{420, 417}, {420, 394}, {420, 371}, {420, 348}, {420, 325}}},
        {2, {102, 103}, 1, {{15, 82}, {40, 82}}},
        {4,
         {202, 203, 204, 205, 206, 207, 208},
         2,
         {{700, 162}, {684, 162}, {668, 162}, {652, 162}, {636, 162}, {620, 162}, {604, 162}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dummy);
        CBridge g(1);
        Seat(g, Deck());
        const int first = (c.dummy - 1) * 13 + 1;
        // The dummy holds the line's cards and fills up with cards of another suit.
        std::vector<int> hand = c.suitCards;
        for (int other : Deck())
            if (other / 100 != c.suit && static_cast<int>(hand.size()) < 13) hand.push_back(other);
        std::sort(hand.begin(), hand.end());
        for (int i = 0; i < 13; ++i)
            g.m_hand[first + i] = hand[U(i)];
        g.m_dummy = c.dummy;
        g.m_contract = g.m_strain = 5;
        g.LayOutDummy();
        const int n = static_cast<int>(c.suitCards.size());
        for (int k = 0; k < n; ++k) {
            const int card = c.suitCards[U(n - 1 - k)];
            const int slot =
                first + static_cast<int>(std::find(hand.begin(), hand.end(), card) - hand.begin());
            EXPECT_EQ(g.m_ItemPos[U(slot)], c.places[U(k)]) << card;
            // A point of the card's click rectangle lies in no other rectangle of the dummy.
            const CRect r = g.m_ClickRect[U(slot)];
            ASSERT_FALSE(r.IsRectEmpty()) << card;
            const CPoint inside((r.left + r.right) / 2, (r.top + r.bottom) / 2);
            for (int other = first; other < first + 13; ++other)
                if (other != slot) {
                    EXPECT_FALSE(g.m_ClickRect[U(other)].PtInRect(inside)) << card << " " << other;
                }
        }
    }
}

// Each visible strip of a hand belongs to one card: a point on slot 28's strip is in its
// rectangle alone, and the part of slot 27 that the later cards cover answers for one of them.
TEST_F(BridgeTable, TheClickRectanglesOfAHandDoNotOverlap) {
    CBridge g(1);
    Seat(g, Deck());
    for (int seat = 1; seat <= 4; ++seat)
        for (int a = (seat - 1) * 13 + 1; a <= seat * 13; ++a)
            for (int b = a + 1; b <= seat * 13; ++b) {
                CRect both;
                EXPECT_FALSE(both.IntersectRect(g.m_ClickRect[U(a)], g.m_ClickRect[U(b)])) << a << " " << b;
            }
    const CPoint onStrip(g.m_HomePos[28].x + 50, g.m_HomePos[28].y + 10);
    EXPECT_TRUE(g.m_ClickRect[28].PtInRect(onStrip));
    const CPoint covered(g.m_HomePos[27].x + 2, g.m_HomePos[27].y + 10);
    EXPECT_FALSE(g.m_ClickRect[27].PtInRect(covered));
    EXPECT_TRUE(g.m_ClickRect[29].PtInRect(covered));
}

// The user plays his own hand, or his partner's when the partner is the dummy, following suit.
TEST_F(BridgeTable, TheUserMayPlayHisOwnOrHisDummysCardsByTheRules) {
    struct Case {
        const char* what;
        int dummy, onTurn, led, slot;
        bool valid;
    };
    // Seat 1: clubs 2 to king and the two of diamonds (slot 13); seat 3 the hearts.
    const Case cases[] = {
        {"own card, nothing led", 2, 1, 0, 5, true},
        {"a club after a club lead", 2, 1, 103, 5, true},
        {"a diamond after a club lead", 2, 1, 103, 13, false},
        {"a club after a diamond lead", 2, 1, 203, 5, false},
        {"a club after a spade lead, no spade held", 2, 1, 403, 5, true},
        {"seat 1 is the dummy", 1, 1, 0, 5, false},
        {"the partner's cards when he is the dummy", 3, 3, 302, 30, true},
        {"the partner's cards when he declares", 1, 3, 0, 30, false},
        {"the own cards while the dummy is on turn", 3, 3, 0, 5, false},
        {"an opponent's cards", 3, 2, 0, 15, false},
    };
    std::vector<int> cards = Deck();
    std::swap(cards[12], cards[13]); // the ace of clubs for the two of diamonds
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CBridge g(1);
        Seat(g, cards);
        std::sort(g.m_hand + 1, g.m_hand + 14);
        g.m_Phase = 6;
        g.m_dummy = c.dummy;
        g.m_SeatOnTurn = c.onTurn;
        g.m_trickCard1 = c.led;
        EXPECT_EQ(g.IsValidCard(c.slot), c.valid);
        g.m_TrickGather = true;
        EXPECT_FALSE(g.IsValidCard(c.slot)) << "while a trick is gathered";
        g.m_TrickGather = false;
        g.m_Phase = 3;
        EXPECT_FALSE(g.IsValidCard(c.slot)) << "before the opening lead is given";
        g.m_Phase = 7;
        EXPECT_FALSE(g.IsValidCard(c.slot)) << "after the play";
    }
}

// Between the auction's last pass and the opening lead the seat on turn is still the auction's: a
// click on a card then plays nothing, so no card goes missing from the deal.
TEST_F(BridgeTable, AClickBeforeTheOpeningLeadPlaysNothing) {
    CBridge g(1);
    Seat(g, Deck());
    g.m_Phase = 3;
    g.m_SeatOnTurn = g.m_trickLeader = 1;
    const int before = g.m_hand[5];
    g.OnLButtonDown(CPoint(g.m_ClickRect[5].left + 5, g.m_ClickRect[5].top + 40));
    EXPECT_EQ(g.m_tableCard[1], 0);
    EXPECT_EQ(g.m_hand[5], before);
    EXPECT_FALSE(g.m_Moving);
    g.m_Phase = 4;
    g.OnLButtonDown(CPoint(g.m_ClickRect[5].left + 5, g.m_ClickRect[5].top + 40));
    EXPECT_EQ(g.m_tableCard[1], before) << "the opening lead";
}

// An empty slot plays the seat's first legal card; a seat without cards plays nothing and says so.
TEST_F(BridgeTable, AnEmptySlotPlaysTheFirstLegalCardOrNothing) {
    for (const bool cardsLeft : {true, false}) {
        SCOPED_TRACE(cardsLeft);
        CBridge g(1);
        std::vector<std::string> faults;
        g.m_Log = [&](const std::string& line) {
            if (line.rfind("fault: ", 0) == 0) faults.push_back(line);
        };
        Seat(g, Deck()); // seat 2 holds the diamonds
        for (int slot = 14; slot <= 26; ++slot)
            g.m_hand[slot] = cardsLeft && slot <= 15 ? 200 + slot - 12 : 0;
        g.m_contract = g.m_strain = 5;
        g.m_dummy = 4;
        g.m_Phase = 6;
        g.m_trickLeader = 1;
        g.m_SeatOnTurn = 2;
        g.m_trickCard1 = g.m_tableCard[1] = 103;
        g.PlayCard(20); // empty
        EXPECT_EQ(g.m_tableCard[2], cardsLeft ? 202 : 0);
        EXPECT_EQ(g.m_SeatOnTurn, cardsLeft ? 3 : 2);
        EXPECT_EQ(faults.size(), cardsLeft ? 0u : 1u);
    }
}

// Each card is announced by the one client where it was chosen.
TEST_F(BridgeTable, EachCardIsAnnouncedByTheClientThatChoseIt) {
    struct Case {
        bool host;
        std::array<bool, 5> person; // seats 2..4
        int dummy;
        std::array<bool, 5> announces; // seats 1..4
    };
    const Case cases[] = {
        // The host with computers everywhere announces every card.
        {true, {false, false, false, false, false}, 3, {false, true, true, true, true}},
        // A person at seat 3 declares with seat 1 as the dummy: his client plays seat 1's cards.
        {true, {false, false, false, true, false}, 1, {false, false, true, false, true}},
        {true, {false, false, false, true, false}, 3, {false, true, true, true, true}},
        // Persons at 2 and 4 each announce their own cards, the dummy's by its declarer.
        {true, {false, false, true, false, true}, 2, {false, true, false, true, false}},
        // A person's dummy whose partner is a computer: the host plays and announces it.
        {true, {false, false, true, false, false}, 2, {false, true, true, true, true}},
        {true, {false, false, false, false, true}, 4, {false, true, true, true, true}},
        // Another client announces its own cards and its dummy's.
        {false, {false, false, false, false, false}, 3, {false, true, false, true, false}},
        {false, {false, false, false, false, false}, 1, {false, false, false, false, false}},
        {false, {false, false, false, false, false}, 2, {false, true, false, false, false}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(i);
        CBridge g(1);
        g.m_Online = true;
        g.m_TableCreator = c.host;
        for (int s = 2; s <= 4; ++s)
            g.m_SeatPerson[U(s)] = c.person[U(s)];
        g.m_dummy = c.dummy;
        for (int seat = 1; seat <= 4; ++seat)
            EXPECT_EQ(g.AnnouncesCard(seat), c.announces[U(seat)]) << seat;
    }
}

// A person the host accepted for a computer's seat takes it between deals, ready to play.
TEST_F(BridgeTable, AWaitingPersonTakesTheSeatBetweenDeals) {
    CBridge g(1);
    g.m_Online = g.m_TableCreator = true;
    g.InitTable();
    g.m_Name[3] = "Computer3";
    g.m_SeatPending[3] = true;
    g.m_PendingName[3] = "ann";
    g.m_SeatReady[3] = false;
    table::SeatWaitingPersons(g, nullptr, g);
    EXPECT_EQ(g.m_Name[3], "ann");
    EXPECT_TRUE(g.m_SeatPerson[3]);
    EXPECT_TRUE(g.m_personAtSeat[3]) << "the engine sees the person too";
    EXPECT_TRUE(g.m_SeatReady[3]);
    EXPECT_FALSE(g.m_SeatPending[3]);
    EXPECT_TRUE(g.m_PendingName[3].empty());
    EXPECT_FALSE(g.m_SeatPerson[2]);
    EXPECT_FALSE(g.m_SeatPerson[4]);
}

} // namespace
