// The peer at a Schnapsen table: the game class at a quick speed, and whole deals played as a person
// plays them (the first card the rules allow, the trump nine exchanged whenever it may be, the talon
// closed once in the second deal), with a record of each deal that every side must agree on.
//   santase-quick    a host whose turn time is 3 seconds and its clock's grace short (kPeerQuickGrace),
//                    so that a silent person's seat runs out in seconds
//   santase-frozen   a player whose program freezes at his first own turn with the connection open:
//                    from then on nothing it sends goes out, and the play step ends there
//   santase-no-ready a player whose ready after his first deal ("R") never goes out
//   santase-late-card a player whose first own card that is not the first the rules allow (the
//                    last allowed, at his first turn with two or more) goes to the server only
//                    once the host's time-out card for his seat has come (or after 20 seconds)
#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "PeerGame.h"
#include "app/Random.h"
#include "app/YESNO.h"
#include "games/santase/Santase.h"
#include "platform/Dialog.h"
#include "platform/Profile.h"
#include "tests/support/Index.h"
#include "view/PlenvoView.h"

namespace {

// A click one pixel inside a card's top-left corner, as the digit keys give it.
CPoint Inside(CPoint corner) {
    return CPoint(corner.x + 1, corner.y + 1);
}

class PeerSantase : public PeerGame {
public:
    enum class Kind { Plain, Quick, Frozen, NoReady, LateCard };
    explicit PeerSantase(Kind kind = Kind::Plain) : m_Kind(kind) {}
    ~PeerSantase() override {
        if (m_View) m_Hold.Release(*m_View);
    }
    std::string LobbyTitle() const override { return "Schnapsen (66)"; }
    std::string GameId() const override { return "Santase"; }
    std::string CreateCode() const override { return "S"; }
    void Use(PeerTable& t) override;
    Result Play(PeerTable& t, int deals, int seat, std::string& why) override;
    bool KnowsWatchers(PeerTable& t) override {
        const auto* g = dynamic_cast<const CSantase*>(t.View().CurrentGame());
        return g && g->m_WatchersPresent;
    }

private:
    void TrackDeal(const CSantase& g);
    std::string Record(int deal) const;
    // What play-santase saw of each deal, in the table's numbering (host 1, the other player 2; a
    // watcher sees the host's side).
    struct Deal {
        std::array<int, 13> winners{}; // by trick 1..12
        std::string marriages;         // "trick/seat/points" each
        int first = 0, trump = 0, exchanged = 0, closed = 0;
        int points1 = 0, points2 = 0, game1 = 0, game2 = 0;
        bool gameOver = false;
    };
    std::vector<Deal> m_Deals;          // the deals scored, in order
    Deal m_Now;                         // the deal being played
    int m_Seat = 1;                     // the own seat in the table's numbering
    int m_TricksSeen = 0;               // tricks of this deal looked at once decided
    int m_PointsSeen = 0;               // both seats' deal points after them
    std::array<int, 3> m_GameBefore{};  // game points while the deal runs
    bool m_Scored = false;              // this deal's end is in m_Deals
    std::size_t m_Printed = 0;          // records already printed by an earlier step
    const CSantase* m_Hooked = nullptr; // the game whose "New Game" question is answered Yes
    Kind m_Kind;
    PeerHeldLink m_Hold;                // the frozen player's connection
    CPlenvoView* m_View = nullptr;
    // The late card: held once, until the host's time-out card for the seat took its place.
    bool m_LateDone = false;
    int m_LateCard = 0;
    std::chrono::steady_clock::time_point m_HoldSince{};
};

} // namespace

void PeerSantase::Use(PeerTable& t) {
    // The program's own factory makes the game for its tables.
    t.View().m_MakeOnlineGame = nullptr;
    // The host's shuffles come out the same on every run.
    rnd::Seed(66);
    platform::WriteProfileInt("Options", "Speed[2]", 10);
    platform::WriteProfileInt("Options", "Speed[3]", 10);
    platform::WriteProfileInt("Options", "Speed[4]", 5);
    t.View().RearmSpeedTimers();
}

void PeerSantase::TrackDeal(const CSantase& g) {
    const int seat = m_Seat;
    const auto table = [seat](int x) { return x == 1 || x == 2 ? (seat == 1 ? x : 3 - x) : 0; };
    const CDlgRezultatSantase& d = g.m_DlgRezultat;
    const int own = d.m_nDealPoints1 + d.m_nDealPoints2;
    if (!g.m_DealOver) {
        if (m_Scored) {
            // A new deal: nothing of the last one carries over.
            m_Scored = false;
            m_Now = Deal{};
            m_TricksSeen = 0;
            m_PointsSeen = 0;
        }
        m_GameBefore = {0, d.m_nGamePoints1, d.m_nGamePoints2};
    }
    if (m_Scored || g.m_Phase < 2) return;
    Deal& n = m_Now;
    // A decided trick stays on the table until it is gathered: its points are whole by then, and
    // what they hold beyond the two cards is the leader's marriage.
    if (g.m_TrickWinner != 0 && g.m_TableCard[1] != 0 && g.m_TableCard[2] != 0 &&
        g.m_TricksPlayed > m_TricksSeen && g.m_TricksPlayed <= 12) {
        const int t = g.m_TricksPlayed;
        const int cards = santase::CardPoints(g.m_TableCard[1]) + santase::CardPoints(g.m_TableCard[2]) +
                          (t == 12 ? 11 : 0);
        const int marriage = own - m_PointsSeen - cards;
        if (marriage != 0)
            n.marriages += (n.marriages.empty() ? "" : ",") + std::to_string(t) + "/" +
                           std::to_string(table(g.m_TrickLeader)) + "/" + std::to_string(marriage);
        m_TricksSeen = t;
        m_PointsSeen = own;
    }
    // The trump nine under the talon: the leader has just exchanged it. A close may follow at once,
    // before this side looks again, and leaves the nine there.
    if ((g.m_Phase == 2 || g.m_Phase == 3) && g.m_Hand[24] == 101 && n.exchanged == 0)
        n.exchanged = table(g.m_TrickLeader);
    if (g.m_ClosedBy != 0) n.closed = table(g.m_ClosedBy);
    if (!g.m_DealOver) return;

    // The deal is over: the points as the deal left them (a player's result shows now, a watcher
    // keeps them until the next deal comes).
    for (int t = 1; t <= 12; ++t)
        n.winners[U(t)] = table(g.m_TrickWinnerHistory[U(t)]);
    if (own > m_PointsSeen) {
        // The deal ended on a marriage, with its trick still open.
        n.marriages += (n.marriages.empty() ? "" : ",") + std::to_string(m_TricksSeen + 1) + "/" +
                       std::to_string(table(g.m_TrickLeader)) + "/" +
                       std::to_string(own - m_PointsSeen);
    }
    n.first = table(g.m_Dealer);
    n.trump = g.m_Contract;
    n.points1 = seat == 1 ? d.m_nDealPoints1 : d.m_nDealPoints2;
    n.points2 = seat == 1 ? d.m_nDealPoints2 : d.m_nDealPoints1;
    std::array<int, 3> game = {0, d.m_nGamePoints1, d.m_nGamePoints2};
    if (g.m_Watching && game[1] == 0 && game[2] == 0 && (m_GameBefore[1] || m_GameBefore[2])) {
        // A watcher starts the next game at nil at once: the last deal's points are its own sum.
        const auto add = santase::DealGamePoints(d.m_nDealPoints1, d.m_nDealPoints2, g.m_ClosedBy,
                                                 g.m_NoTrick[1], g.m_NoTrick[2]);
        game = {0, m_GameBefore[1] + add[1], m_GameBefore[2] + add[2]};
    }
    n.game1 = game[U(seat == 1 ? 1 : 2)];
    n.game2 = game[U(seat == 1 ? 2 : 1)];
    n.gameOver = std::max(n.game1, n.game2) >= santase::kGameTarget;
    m_Deals.push_back(n);
    m_Scored = true;
}

std::string PeerSantase::Record(int deal) const {
    const Deal& r = m_Deals[U(deal - 1)];
    std::string line = "record " + std::to_string(deal) + " first " + std::to_string(r.first) + " trump " +
                       std::to_string(r.trump) + " tricks";
    for (int t = 1; t <= 12; ++t)
        line += " " + std::to_string(r.winners[U(t)]);
    line += " points " + std::to_string(r.points1) + " : " + std::to_string(r.points2);
    line += " marriages " + (r.marriages.empty() ? std::string("-") : r.marriages);
    line += " exchanged " + std::to_string(r.exchanged) + " closed " + std::to_string(r.closed);
    line += " game " + std::to_string(r.game1) + " : " + std::to_string(r.game2);
    return line;
}

PeerGame::Result PeerSantase::Play(PeerTable& t, int deals, int seat, std::string& why) {
    m_Seat = seat == 2 ? 2 : 1;
    auto* g = dynamic_cast<CSantase*>(t.View().CurrentGame());
    if (!g) return why = "no Schnapsen table", Result::Wait;
    if (m_Hooked != g) {
        // A person who has played a game through wants the next one at the same table: the "New
        // Game" question is answered Yes (every other box goes on as it would).
        m_Hooked = g;
        g->m_RunDialog = [&t](CDialog& dialog) -> int {
            auto* ask = dynamic_cast<CYESNO*>(&dialog);
            if (ask && ask->m_Text == CMain::Tr("New Game")) {
                t.NoteBox(ask->m_Text);
                t.Report("# question (answered Yes): " + ask->m_Text);
                return IDOK;
            }
            return dialog.DoModal();
        };
    }
    TrackDeal(*g);
    const std::size_t scored = m_Deals.size();
    const bool gameOver = scored > 0 && m_Deals.back().gameOver;

    CDialog* top = PeerTopDialog();
    const bool result = top && top->TemplateId() == CDlgRezultatSantase::IDD;
    if (!result) t.NotReading();
    // A deal's result stays up a moment, as a person reads it: the host deals again only once the
    // other player has closed his, so a watcher is not cut short in the last trick.
    const bool read = !result || t.HasRead(top);
    if (result) {
        if (m_Kind == Kind::NoReady && !m_View && m_Hold.Hold(t.View(), "R|")) {
            m_View = &t.View();
            t.Report("# holding the own ready");
        }
        if (read) top->ClickControl(IDOK);
        return why = std::to_string(scored) + " deal(s) scored, reading the result", Result::Wait;
    }
    if (static_cast<int>(scored) >= deals || gameOver) {
        if (top) return why = "a dialog is open: " + std::to_string(top->TemplateId()), Result::Wait;
        for (std::size_t k = m_Printed; k < scored; ++k)
            t.Report(Record(static_cast<int>(k) + 1));
        m_Printed = scored;
        return Result::Done;
    }
    why = std::to_string(scored) + " deal(s) scored, phase " + std::to_string(g->m_Phase) + ", trick " +
          std::to_string(g->m_TricksPlayed) + ", turn " + std::to_string(g->m_SeatOnTurn) +
          (g->m_DealOver ? ", deal over" : "") + (g->m_Moving ? ", moving" : "") +
          (top ? ", dialog " + std::to_string(top->TemplateId()) : "");
    if (m_Kind == Kind::Quick && g->m_TableCreator) {
        if (g->m_TurnLimit != 3) g->m_TurnLimit = g->m_TurnCountdown = 3;
        g->m_SeatClock.SetGrace(kPeerQuickGrace);
    }
    if (m_Kind == Kind::LateCard && m_Hold.Holding()) {
        const bool late = std::chrono::steady_clock::now() - m_HoldSince > std::chrono::seconds(20);
        if (g->m_VoidOwnMoves == 0 && !late) return why = "holding the own card", Result::Wait;
        m_Hold.Release(t.View());
        m_LateDone = true;
        t.Report(late ? "# let the own card go late" : "# let the own card go after the host's time-out card");
        if (g->HasCard(m_LateCard, 1)) t.Report("# the own card is back in the hand");
    }
    if (top || g->m_Watching) return Result::Wait;
    const bool play = g->m_Phase == 2 || g->m_Phase == 3;
    const bool myTurn = play && g->m_SeatOnTurn == 1 && g->m_TableCard[1] == 0 && g->m_TrickWinner == 0 &&
                        !g->m_Moving && !g->m_DealOver && g->m_DrawState == 0 && g->m_ExchangeState == 0 &&
                        g->m_HandSize > 0;
    if (!myTurn) return Result::Wait;
    if (m_Kind == Kind::Frozen) {
        // Everything it sends from now on stays here: the table hears nothing more of it.
        if (!m_Hold.Hold(t.View(), "")) return why = "no connection to hold", Result::Fail;
        m_View = &t.View();
        t.Report("# frozen at the own turn");
        return Result::Done;
    }
    // The trump card: the nine exchanged whenever it may be, the talon closed at the first chance
    // of the second deal. A click on it does one of them; the card comes on a later tick.
    const bool close = scored == 1 && g->MayClose(1);
    if (g->MayExchange(1) || close) {
        g->OnLButtonDown(Inside(santase::kTrumpHome));
        return Result::Wait;
    }
    const bool leads = g->m_TableCard[2] == 0;
    if (m_Kind == Kind::LateCard && !m_LateDone) {
        // The last card the rules allow, where it is not the first: the host's time-out card is.
        int allowed = 0, last = 0;
        for (int slot = 1; slot <= 6; ++slot)
            if (g->m_Hand[U(slot)] != 0 && g->IsValidCard(slot)) {
                ++allowed;
                last = slot;
            }
        if (allowed >= 2 && m_Hold.Hold(t.View(), "$|k|")) {
            m_View = &t.View();
            m_HoldSince = std::chrono::steady_clock::now();
            m_LateCard = g->m_Hand[U(last)];
            t.Report("# holding the own card");
            g->OnLButtonDown(Inside(g->m_HomePos[U(last)]));
            return Result::Wait;
        }
    }
    for (int slot = 1; slot <= 6; ++slot)
        if (g->m_Hand[U(slot)] != 0 && g->IsValidCard(slot)) {
            g->OnLButtonDown(Inside(g->m_HomePos[U(slot)]));
            break;
        }
    // The hostile lines after a lead: the other seat is on turn until its card comes.
    if (leads && g->m_TableCard[1] != 0 && !t.afterLead.empty()) {
        for (const std::string& line : t.afterLead) t.View().SendGame(line);
        t.afterLead.clear();
    }
    return Result::Wait;
}

namespace {
const PeerGameRegistration kSantase{{"santase", "santase", [] { return std::make_unique<PeerSantase>(); }}};
const PeerGameRegistration kSantaseQuick{
    {"santase-quick", "santase", [] { return std::make_unique<PeerSantase>(PeerSantase::Kind::Quick); }}};
const PeerGameRegistration kSantaseNoReady{
    {"santase-no-ready", "santase", [] { return std::make_unique<PeerSantase>(PeerSantase::Kind::NoReady); }}};
const PeerGameRegistration kSantaseLateCard{
    {"santase-late-card", "santase", [] { return std::make_unique<PeerSantase>(PeerSantase::Kind::LateCard); }}};
const PeerGameRegistration kSantaseFrozen{
    {"santase-frozen", "santase", [] { return std::make_unique<PeerSantase>(PeerSantase::Kind::Frozen); }}};
} // namespace
