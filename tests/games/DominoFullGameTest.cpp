// Whole seeded local domino matches on the turn flow: seat 0 played through the real mouse entry
// points (a fitting tile pressed, dragged and dropped on an end of the line; now and then a tile
// that fits nowhere pressed first, which must not lift), the computer on every other seat. After
// every step each tile of the set lies once in boneyard, hands or line and the line's neighbours
// match; a turn lays one tile that fits, or draws at most one and only without a fit, and passes;
// each deal gives one point to a seat that emptied its hand or holds the fewest tiles of a blocked
// table; a match ends at the first 7 with one record. Three players play their one deal to its box.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "FakeGameHost.h"
#include "app/Main.h"
#include "app/OK.h"
#include "app/Random.h"
#include "app/YESNO.h"
#include "games/domino/Domino.h"
#include "platform/Profile.h"
#include "platform/testkit/TestKit.h"
#include "res/Resources.h"
#include "tests/games/pins/DominoPins.h"
#include "tests/support/Pins.h"

namespace {

constexpr int kDfgStepsPerMatch = 6000;
constexpr int kDfgTarget = 7;

std::size_t DfgIx(int i) {
    return static_cast<std::size_t>(i);
}

std::string DfgTile(const domino::TileFace& t) {
    return std::to_string(t.a) + std::to_string(t.b);
}

bool DfgSameTile(const domino::TileFace& x, int a, int b) {
    return (x.a == a && x.b == b) || (x.a == b && x.b == a);
}

// The table as the test reads it, copied out of the game before a step.
struct DfgTable {
    std::array<std::vector<domino::TileFace>, domino::kSeats> hands;
    std::vector<domino::TileFace> line, boneyard;
    std::array<int, domino::kSeats> score{};
    int seat = -1;
    int players = 0;

    bool Shows(const domino::TileFace& t, int pip) const { return t.a == pip || t.b == pip; }
    bool FitsLeft(const domino::TileFace& t) const { return !line.empty() && Shows(t, line.front().a); }
    bool FitsRight(const domino::TileFace& t) const { return !line.empty() && Shows(t, line.back().b); }
    bool Fits(int s) const {
        for (const domino::TileFace& t : hands[DfgIx(s)])
            if (FitsLeft(t) || FitsRight(t)) return true;
        return false;
    }
    // A hand is empty, or the boneyard is and no seat can lay.
    bool DealOver() const {
        for (int s = 0; s < players; ++s)
            if (hands[DfgIx(s)].empty()) return true;
        if (!boneyard.empty()) return false;
        for (int s = 0; s < players; ++s)
            if (Fits(s)) return false;
        return true;
    }
    // Seats that may win the finished deal: the one with an empty hand, else the fewest tiles.
    std::vector<int> PossibleWinners() const {
        std::vector<int> out;
        std::size_t fewest = domino::kMaxTiles + 1;
        for (int s = 0; s < players; ++s)
            fewest = std::min(fewest, hands[DfgIx(s)].size());
        for (int s = 0; s < players; ++s)
            if (hands[DfgIx(s)].size() == fewest) out.push_back(s);
        return out;
    }
};

DfgTable DfgRead(const CDomino& d) {
    DfgTable t;
    t.players = d.m_PlayerCount;
    t.seat = d.m_SeatOnTurn;
    t.score = d.m_nScore;
    for (int s = 0; s < d.m_PlayerCount && s < domino::kSeats; ++s)
        for (int i = 0; i < d.m_nHandCount[DfgIx(s)]; ++i)
            t.hands[DfgIx(s)].push_back({d.m_Hand[DfgIx(s)][DfgIx(i)].a, d.m_Hand[DfgIx(s)][DfgIx(i)].b});
    for (int k = 0; k < d.m_nLineCount; ++k)
        t.line.push_back(d.m_Line[DfgIx(k)]);
    for (int r = 0; r < d.m_nBoneyardCount; ++r)
        t.boneyard.push_back(d.m_Boneyard[DfgIx(r)]);
    return t;
}

std::unique_ptr<CDomino> DfgMakeTable(int players, int set) {
    if (players == 2) return std::make_unique<CDomino2Players>(set);
    if (players == 3) return std::make_unique<CDomino3Players>(set);
    return std::make_unique<CDomino4Players>(set);
}

// Failures recorded so far in the running test: one seed's failure does not stop the next.
int DfgFaults() {
    return ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
}

const char* DfgGameId(int players) {
    return players == 4 ? "Domino4" : players == 3 ? "Domino3" : "Domino2";
}

struct DfgRun {
    std::string transcript;
    int matches = 0; // winner boxes
    int deals = 0;   // scored deals (three players: winner boxes)
};

// One seeded local table played for `matches` matches (three players: its one deal).
class DominoFullMatch {
public:
    DominoFullMatch(int players, int set, unsigned seed, int matches)
        : host(DfgGameId(players)), choice(seed * 7919u + 17u), wanted(matches) {
        testkit::ResetAll();
        rnd::Seed(seed);
        d = DfgMakeTable(players, set);
        d->m_SoundOn = 0;
        d->SetView(&host);
        d->m_RunDialog = [this](CDialog& box) { return OnBox(box); };
    }

    DfgRun Play() {
        faultsBefore = DfgFaults();
        d->StartLocalGame();
        range = d->m_nPipRange;
        CheckTiles();
        BeginDeal();
        const bool three = d->m_PlayerCount == 3;
        const int limit = kDfgStepsPerMatch * wanted;
        for (int step = 0;; ++step) {
            if (host.selections || (three && !testkit::Script().messageBoxes.empty())) break;
            if (step > limit) {
                ADD_FAILURE() << "no end after " << step << " steps\n" << run.transcript;
                break;
            }
            Step();
            if (Broken()) break;
        }
        if (three && !Broken()) EndThreePlayerDeal();
        return run;
    }

private:
    int OnBox(CDialog& box) {
        if (box.TemplateId() == res::IDD_YESNO) {
            EXPECT_EQ(static_cast<CYESNO&>(box).m_Text, CMain::Tr("New Game"));
            EXPECT_TRUE(matchOver) << "New Game asked before a score reached " << kDfgTarget;
            ++questions;
            return questions < wanted ? IDOK : IDCANCEL;
        }
        const std::string text = static_cast<COK&>(box).m_Text;
        if (text.rfind(CMain::Tr("scoring") + " : ", 0) == 0) {
            ScoreDeal(text);
            return IDOK;
        }
        // The match's end names the seat that reached the target: the last deal's winner.
        EXPECT_TRUE(matchOver) << "a winner box before a score reached " << kDfgTarget << ": " << text;
        EXPECT_EQ(text, CMain::Tr("The game profit2") + " " + d->m_Name[DfgIx(lastWinner + 1)])
            << run.transcript;
        // Its record is written before the box, won or lost as seat 0 fared.
        const std::string records = platform::GetOptionString(DfgGameId(d->m_PlayerCount), "");
        EXPECT_EQ(std::count(records.begin(), records.end(), ';'), run.matches + 1) << "one record a match";
        EXPECT_TRUE(records.size() >= 2 &&
                    records.compare(records.size() - 2, 2, lastWinner == 0 ? "w;" : "l;") == 0)
            << records;
        ++run.matches;
        Log("match " + std::to_string(lastWinner));
        return IDOK;
    }

    // The deal's result box: the table still shows the finished deal.
    void ScoreDeal(const std::string& text) {
        ++run.deals;
        ++scoreBoxes;
        const DfgTable now = DfgRead(*d);
        EXPECT_TRUE(now.DealOver()) << "a deal scored while a seat can still lay\n" << run.transcript;
        int winner = -1, sum = 0;
        for (int s = 0; s < d->m_PlayerCount; ++s) {
            const int gain = now.score[DfgIx(s)] - matchScore[DfgIx(s)];
            EXPECT_TRUE(gain == 0 || gain == 1) << "seat " << s << " gained " << gain;
            if (gain == 1) {
                EXPECT_EQ(winner, -1) << "two seats scored one deal";
                winner = s;
            }
            EXPECT_LE(now.score[DfgIx(s)], kDfgTarget);
            sum += now.score[DfgIx(s)];
        }
        ASSERT_GE(winner, 0) << "a deal scored for nobody\n" << run.transcript;
        lastWinner = winner;
        const std::vector<int> may = now.PossibleWinners();
        EXPECT_TRUE(std::find(may.begin(), may.end(), winner) != may.end())
            << "seat " << winner << " won without the fewest tiles\n"
            << run.transcript;
        ++dealsInMatch;
        EXPECT_EQ(sum, dealsInMatch) << "the scores do not add up to the deals";
        matchScore = now.score;
        matchOver = *std::max_element(now.score.begin(), now.score.end()) >= kDfgTarget;
        std::string scores, shown;
        for (int s = 0; s < d->m_PlayerCount; ++s) {
            scores += (s ? ":" : "") + std::to_string(now.score[DfgIx(s)]);
            shown += (s ? " - " : "") + std::to_string(now.score[DfgIx(s)]);
        }
        EXPECT_EQ(text, CMain::Tr("scoring") + " : " + shown) << "the box shows other scores than the table";
        dealLine += " = " + std::to_string(winner) + " " + scores;
        Log(dealLine);
        dealLine.clear();
    }

    void EndThreePlayerDeal() {
        const auto& boxes = testkit::Script().messageBoxes;
        ASSERT_EQ(boxes.size(), 1u) << run.transcript;
        const DfgTable now = DfgRead(*d);
        ASSERT_TRUE(now.DealOver()) << "the winner box came while a seat can still lay\n" << run.transcript;
        const std::vector<int> may = now.PossibleWinners();
        const std::string prefix = "Winner: ";
        ASSERT_EQ(boxes[0].rfind(prefix, 0), 0u) << boxes[0];
        const int winner = std::stoi(boxes[0].substr(prefix.size()));
        EXPECT_TRUE(std::find(may.begin(), may.end(), winner) != may.end()) << boxes[0] << "\n"
                                                                            << run.transcript;
        ++run.deals;
        Log(dealLine + " = " + std::to_string(winner));
        // The table stands still after its one deal.
        for (int k = 0; k < 3; ++k)
            d->PlayStep();
        EXPECT_EQ(boxes.size(), 1u);
        const DfgTable after = DfgRead(*d);
        EXPECT_EQ(after.line.size(), now.line.size());
        EXPECT_EQ(after.seat, now.seat);
    }

    bool Broken() const { return DfgFaults() > faultsBefore; }

    void Log(const std::string& line) { run.transcript += line + "\n"; }

    void BeginDeal() {
        const DfgTable t = DfgRead(*d);
        const int seats = d->m_PlayerCount;
        for (int s = 0; s < seats; ++s)
            EXPECT_EQ(t.hands[DfgIx(s)].size(), DfgIx(domino::kDealtTiles)) << "seat " << s;
        ASSERT_EQ(t.line.size(), 1u) << "a deal opens with one tile on the line";
        EXPECT_EQ(t.seat, d->m_nStarter);
        if (lastStarter >= 0) {
            EXPECT_EQ(d->m_nStarter, (lastStarter + 1) % seats) << "the opener moves on one seat";
        }
        lastStarter = d->m_nStarter;
        dealLine = std::to_string(t.seat) + " [" + DfgTile(t.line[0]) + "]";
    }

    // Every tile of the set once, the line's neighbours matching, and the game's own check agreeing.
    void CheckTiles() {
        std::array<int, 100> seen{};
        bool pipsInRange = true;
        const auto count = [&](const domino::TileFace& t) {
            if (t.a < 0 || t.b < 0 || t.a >= range || t.b >= range) {
                pipsInRange = false;
                return;
            }
            ++seen[DfgIx(std::min(t.a, t.b) * 10 + std::max(t.a, t.b))];
        };
        const DfgTable t = DfgRead(*d);
        for (int s = 0; s < t.players; ++s)
            for (const domino::TileFace& x : t.hands[DfgIx(s)])
                count(x);
        for (const domino::TileFace& x : t.line)
            count(x);
        for (const domino::TileFace& x : t.boneyard)
            count(x);
        ASSERT_TRUE(pipsInRange) << run.transcript;
        for (int a = 0; a < range; ++a)
            for (int b = a; b < range; ++b)
                ASSERT_EQ(seen[DfgIx(a * 10 + b)], 1) << "tile " << a << b << "\n" << run.transcript;
        for (std::size_t k = 1; k < t.line.size(); ++k)
            ASSERT_EQ(t.line[k - 1].b, t.line[k].a) << "line entry " << k << "\n" << run.transcript;
        if (!t.line.empty()) {
            EXPECT_EQ(d->m_nLeftEnd, t.line.front().a);
            EXPECT_EQ(d->m_nRightEnd, t.line.back().b);
        }
        EXPECT_TRUE(d->TableConsistent());
    }

    void Step() {
        const DfgTable before = DfgRead(*d);
        const bool over = before.DealOver();
        ASSERT_EQ(over, d->IsRoundOver()) << run.transcript;
        const int seat = before.seat;
        ASSERT_GE(seat, 0);
        ASSERT_LT(seat, before.players);
        const bool fits = before.Fits(seat);
        dropEnd = 0;
        const int scoredBefore = scoreBoxes, matchesBefore = run.matches;
        if (!over && seat == 0 && fits)
            DragLay(before);
        else
            d->PlayStep();
        host.painted.clear();
        host.timers.clear();
        if (Broken()) return;
        if (host.selections) {
            EXPECT_TRUE(over);
            EXPECT_EQ(questions, wanted);
            return;
        }
        CheckTiles();
        if (Broken()) return;
        if (!over) {
            CheckTurn(before, fits);
            return;
        }
        if (d->m_PlayerCount == 3) return;
        // The deal's end: scored once, then the next deal (after a yes, of a fresh match).
        EXPECT_EQ(scoreBoxes, scoredBefore + 1) << run.transcript;
        if (matchOver) {
            ASSERT_EQ(run.matches, matchesBefore + 1) << "a score reached 7 and the match went on\n"
                                                      << run.transcript;
            EXPECT_EQ(questions, run.matches);
            for (int s = 0; s < d->m_PlayerCount; ++s)
                EXPECT_EQ(d->m_nScore[DfgIx(s)], 0) << "a new match starts from nothing";
            matchOver = false;
            matchScore.fill(0);
            dealsInMatch = 0;
        }
        BeginDeal();
    }

    // What the step did on the seat on turn: a lay of a fitting tile, else a draw of one or a pass.
    void CheckTurn(const DfgTable& before, bool fits) {
        const DfgTable now = DfgRead(*d);
        const int seat = before.seat;
        for (int s = 0; s < now.players; ++s) {
            if (s == seat) continue;
            ASSERT_EQ(now.hands[DfgIx(s)].size(), before.hands[DfgIx(s)].size())
                << "seat " << s << " off turn";
        }
        const auto& was = before.hands[DfgIx(seat)];
        const auto& hand = now.hands[DfgIx(seat)];
        const std::string who = std::to_string(seat);
        if (fits) {
            ASSERT_EQ(now.line.size(), before.line.size() + 1)
                << "seat " << seat << " held a fitting tile and laid none\n"
                << run.transcript;
            ASSERT_EQ(now.boneyard.size(), before.boneyard.size()) << "a draw beside a fit";
            ASSERT_EQ(hand.size() + 1, was.size());
            const bool right = now.line.front() == before.line.front();
            const domino::TileFace laid = right ? now.line.back() : now.line.front();
            EXPECT_TRUE(std::any_of(was.begin(), was.end(),
                                    [&](const auto& t) { return DfgSameTile(t, laid.a, laid.b); }))
                << "seat " << seat << " laid " << DfgTile(laid) << " it did not hold";
            EXPECT_EQ(right ? laid.a : laid.b, right ? before.line.back().b : before.line.front().a)
                << "a tile off its end";
            if (dropEnd != 0) {
                EXPECT_EQ(right ? domino::kRightEnd : domino::kLeftEnd, dropEnd) << "the drop's end";
            }
            dealLine += " " + who + (right ? ">" : "<") + DfgTile(laid);
            if (!hand.empty()) {
                EXPECT_EQ(now.seat, (seat + 1) % now.players) << "the turn stayed after a lay";
            }
            return;
        }
        ASSERT_EQ(now.line.size(), before.line.size()) << "seat " << seat << " laid without a fit";
        if (!before.boneyard.empty()) {
            ASSERT_EQ(now.boneyard.size() + 1, before.boneyard.size()) << "not one draw\n" << run.transcript;
            ASSERT_EQ(hand.size(), was.size() + 1);
            const domino::TileFace drawn = hand.back();
            EXPECT_TRUE(std::any_of(before.boneyard.begin(), before.boneyard.end(),
                                    [&](const auto& t) { return DfgSameTile(t, drawn.a, drawn.b); }));
            dealLine += " " + who + "+" + DfgTile(drawn);
        } else {
            ASSERT_EQ(hand.size(), was.size());
            dealLine += " " + who + "-";
        }
        EXPECT_EQ(now.seat, (seat + 1) % now.players) << "the turn stayed without a fit\n" << run.transcript;
    }

    // Seat 0's lay by the mouse: a fitting tile pressed, dragged and released on the end it goes to.
    void DragLay(const DfgTable& before) {
        struct Way {
            int index, end;
        };
        std::vector<Way> ways;
        std::vector<int> unfit;
        const auto& hand = before.hands[0];
        for (int i = 0; i < static_cast<int>(hand.size()); ++i) {
            const bool left = before.FitsLeft(hand[DfgIx(i)]), right = before.FitsRight(hand[DfgIx(i)]);
            if (left) ways.push_back({i, domino::kLeftEnd});
            if (right) ways.push_back({i, domino::kRightEnd});
            if (!left && !right) unfit.push_back(i);
        }
        ASSERT_FALSE(ways.empty());
        const auto centre = [this](int i) {
            const CPoint at = d->m_HomePos[0][DfgIx(i)];
            return CPoint(at.x + domino::kTileWidth / 2, at.y + domino::kTileHeight / 2);
        };
        if (!unfit.empty() && choice() % 4 == 0) {
            // A tile that fits nowhere does not lift, and letting go lays nothing.
            const CPoint at = centre(unfit[choice() % unfit.size()]);
            EXPECT_EQ(d->HoverAt(at), CGameHost::HoverCursor::None);
            d->OnLButtonDown(&host, at);
            EXPECT_EQ(d->m_nDragTile, -1);
            d->OnLButtonUp(&host, d->m_LinePos[0]);
            ASSERT_EQ(d->m_nLineCount, static_cast<int>(before.line.size()));
            ASSERT_EQ(d->m_SeatOnTurn, 0);
        }
        const Way w = ways[choice() % ways.size()];
        const CPoint from = centre(w.index);
        EXPECT_EQ(d->HoverAt(from), CGameHost::HoverCursor::Hand);
        d->OnLButtonDown(&host, from);
        ASSERT_EQ(d->m_nDragTile, w.index) << "the press took another tile than the one under it";
        // The visible part of the end tile: the first entry's left, the last entry's right.
        const int last = static_cast<int>(before.line.size()) - 1;
        const CPoint target =
            w.end == domino::kLeftEnd
                ? CPoint(d->m_LinePos[0].x + 5, d->m_LinePos[0].y + 12)
                : CPoint(d->m_LinePos[DfgIx(last)].x + 40, d->m_LinePos[DfgIx(last)].y + 12);
        d->OnMouseMove(&host, CPoint((from.x + target.x) / 2, (from.y + target.y) / 2));
        d->OnMouseMove(&host, target);
        EXPECT_EQ(d->m_CurPos[DfgIx(w.index)], CPoint(target.x - 25, target.y - 12));
        EXPECT_EQ(d->HoverAt(target), CGameHost::HoverCursor::Grab);
        d->OnLButtonUp(&host, target);
        EXPECT_EQ(d->m_nDragTile, -1);
        EXPECT_EQ(d->m_CurPos, d->m_HomePos[0]) << "the hand springs back to its slots";
        // With one tile on the line both ends stand at one place: the tie goes to the left end.
        const bool both = before.FitsLeft(hand[DfgIx(w.index)]) && before.FitsRight(hand[DfgIx(w.index)]);
        dropEnd = last == 0 && both ? domino::kLeftEnd : w.end;
    }

    FakeGameHost host;
    testkit::TempSettings settings;
    std::unique_ptr<CDomino> d;
    std::mt19937 choice;
    int wanted;
    int range = 7;
    DfgRun run;
    std::string dealLine;
    std::array<int, domino::kSeats> matchScore{};
    int faultsBefore = 0;
    int dealsInMatch = 0, scoreBoxes = 0, questions = 0, lastStarter = -1, dropEnd = 0, lastWinner = -1;
    bool matchOver = false;
};

int DfgRecords(const std::string& key) {
    const std::string value = platform::GetOptionString(key, "");
    return static_cast<int>(std::count(value.begin(), value.end(), ';'));
}

struct DfgCase {
    int players, set;
};

class DominoFullMatches : public ::testing::TestWithParam<DfgCase> {};

// Fifty matches a table and set: ten seeds of five matches each.
TEST_P(DominoFullMatches, SeededMatchesKeepEveryInvariant) {
    const DfgCase c = GetParam();
    constexpr int kMatches = 5;
    for (unsigned seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(std::to_string(c.players) + " players, set " + std::to_string(c.set) + ", seed " +
                     std::to_string(seed));
        DominoFullMatch g(c.players, c.set, seed * 31u + static_cast<unsigned>(c.players * 2 + c.set),
                          kMatches);
        const DfgRun run = g.Play();
        if (HasFailure()) return;
        EXPECT_EQ(run.matches, kMatches);
        EXPECT_GE(run.deals, kMatches * kDfgTarget);
        EXPECT_LE(run.deals, kMatches * (c.players * (kDfgTarget - 1) + 1));
        EXPECT_EQ(DfgRecords(DfgGameId(c.players)), kMatches) << "one record a match";
    }
}

std::string DfgCaseName(const ::testing::TestParamInfo<DfgCase>& info) {
    return "Players" + std::to_string(info.param.players) + (info.param.set ? "Set09" : "Set06");
}

INSTANTIATE_TEST_SUITE_P(Tables, DominoFullMatches,
                         ::testing::Values(DfgCase{2, 0}, DfgCase{2, 1}, DfgCase{4, 0}, DfgCase{4, 1}),
                         DfgCaseName);

// Three players: the one deal to its winner's box, and no record.
TEST(DominoFullDeals, ThreePlayerDealsEndInOneWinnerBox) {
    for (const int set : {0, 1}) {
        for (unsigned seed = 1; seed <= 12; ++seed) {
            SCOPED_TRACE("set " + std::to_string(set) + ", seed " + std::to_string(seed));
            DominoFullMatch g(3, set, seed * 13u + static_cast<unsigned>(set), 1);
            const DfgRun run = g.Play();
            if (HasFailure()) return;
            EXPECT_EQ(run.deals, 1);
            EXPECT_EQ(run.matches, 0);
            EXPECT_EQ(DfgRecords("Domino2") + DfgRecords("Domino4"), 0);
        }
    }
}

TEST(DominoFullGamePins, PinnedSeedsPlayAsPinned) {
    for (const DominoPin& pin : kDominoPins) {
        const std::string name = "Domino " + std::to_string(pin.players) + " players set " +
                                 std::to_string(pin.set) + " seed " + std::to_string(pin.seed);
        SCOPED_TRACE(name);
        DominoFullMatch g(pin.players, pin.set, pin.seed, 1);
        ExpectPinned(name, g.Play().transcript, pin.transcript);
    }
}

} // namespace
