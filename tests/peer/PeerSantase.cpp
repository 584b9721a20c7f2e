// The peer at a Schnapsen table: the game class at a quick speed, and whole deals played as a person
// plays them (the first card the rules allow, the trump nine exchanged whenever it may be, the talon
// closed once in the second deal), with a record of each deal that every side must agree on.
#include <algorithm>
#include <cstdlib>

#include "PeerRunner.h"
#include "app/Random.h"
#include "app/YESNO.h"
#include "games/santase/Santase.h"
#include "platform/Dialog.h"
#include "platform/Profile.h"
#include "view/PlenvoView.h"

namespace {

constexpr std::size_t U(int i) {
    return static_cast<std::size_t>(i);
}

CDialog* TopDialog() {
    const std::vector<CDialog*> running = platform::RunningModalDialogs();
    for (auto it = running.rbegin(); it != running.rend(); ++it)
        if ((*it)->IsModalRunning()) return *it;
    return nullptr;
}

// A click one pixel inside a card's top-left corner, as the digit keys give it.
CPoint Inside(CPoint corner) {
    return CPoint(corner.x + 1, corner.y + 1);
}

} // namespace

PeerRunner::Result PeerRunner::UseSantase() {
    m_TableTitle = "Schnapsen (66)";
    m_TableGameId = "Santase";
    // The program's own factory makes the game for its tables.
    m_view.m_MakeOnlineGame = nullptr;
    // The host's shuffles come out the same on every run.
    rnd::Seed(66);
    platform::WriteProfileInt("Options", "Speed[2]", 10);
    platform::WriteProfileInt("Options", "Speed[3]", 10);
    platform::WriteProfileInt("Options", "Speed[4]", 5);
    m_view.RearmSpeedTimers();
    return Result::Done;
}

PeerRunner::Result PeerRunner::ExpectSantaseWatchers(std::string& why) {
    const auto* g = dynamic_cast<const CSantase*>(m_view.CurrentGame());
    if (g && g->m_WatchersPresent) return Result::Done;
    why = "no watchers known";
    return Result::Wait;
}

void PeerRunner::TrackSantaseDeal(const CSantase& g) {
    const int seat = m_SantaseSeat;
    const auto table = [seat](int x) { return x == 1 || x == 2 ? (seat == 1 ? x : 3 - x) : 0; };
    const CDlgRezultatSantase& d = g.m_DlgRezultat;
    const int own = d.m_nDealPoints1 + d.m_nDealPoints2;
    if (!g.m_DealOver) {
        if (m_SantaseScored) {
            // A new deal: nothing of the last one carries over.
            m_SantaseScored = false;
            m_SantaseNow = SantaseDeal{};
            m_SantaseTricksSeen = 0;
            m_SantasePointsSeen = 0;
        }
        m_SantaseGameBefore = {0, d.m_nGamePoints1, d.m_nGamePoints2};
    }
    if (m_SantaseScored || g.m_Phase < 2) return;
    SantaseDeal& n = m_SantaseNow;
    // A decided trick stays on the table until it is gathered: its points are whole by then, and
    // what they hold beyond the two cards is the leader's marriage.
    if (g.m_TrickWinner != 0 && g.m_TableCard[1] != 0 && g.m_TableCard[2] != 0 &&
        g.m_TricksPlayed > m_SantaseTricksSeen && g.m_TricksPlayed <= 12) {
        const int t = g.m_TricksPlayed;
        const int cards = santase::CardPoints(g.m_TableCard[1]) + santase::CardPoints(g.m_TableCard[2]) +
                          (t == 12 ? 11 : 0);
        const int marriage = own - m_SantasePointsSeen - cards;
        if (marriage != 0)
            n.marriages += (n.marriages.empty() ? "" : ",") + std::to_string(t) + "/" +
                           std::to_string(table(g.m_TrickLeader)) + "/" + std::to_string(marriage);
        m_SantaseTricksSeen = t;
        m_SantasePointsSeen = own;
    }
    // The trump nine under the talon: the leader has just exchanged it.
    if (g.m_Phase == 2 && g.m_Hand[24] == 101 && n.exchanged == 0) n.exchanged = table(g.m_TrickLeader);
    if (g.m_ClosedBy != 0) n.closed = table(g.m_ClosedBy);
    if (!g.m_DealOver) return;

    // The deal is over: the points as the deal left them (a player's result shows now, a watcher
    // keeps them until the next deal comes).
    for (int t = 1; t <= 12; ++t)
        n.winners[U(t)] = table(g.m_TrickWinnerHistory[U(t)]);
    if (own > m_SantasePointsSeen) {
        // The deal ended on a marriage, with its trick still open.
        n.marriages += (n.marriages.empty() ? "" : ",") + std::to_string(m_SantaseTricksSeen + 1) + "/" +
                       std::to_string(table(g.m_TrickLeader)) + "/" +
                       std::to_string(own - m_SantasePointsSeen);
    }
    n.first = table(g.m_Dealer);
    n.trump = g.m_Contract;
    n.points1 = seat == 1 ? d.m_nDealPoints1 : d.m_nDealPoints2;
    n.points2 = seat == 1 ? d.m_nDealPoints2 : d.m_nDealPoints1;
    std::array<int, 3> game = {0, d.m_nGamePoints1, d.m_nGamePoints2};
    if (g.m_Watching && game[1] == 0 && game[2] == 0 && (m_SantaseGameBefore[1] || m_SantaseGameBefore[2])) {
        // A watcher starts the next game at nil at once: the last deal's points are its own sum.
        const auto add = santase::DealGamePoints(d.m_nDealPoints1, d.m_nDealPoints2, g.m_ClosedBy,
                                                 g.m_NoTrick[1], g.m_NoTrick[2]);
        game = {0, m_SantaseGameBefore[1] + add[1], m_SantaseGameBefore[2] + add[2]};
    }
    n.game1 = game[U(seat == 1 ? 1 : 2)];
    n.game2 = game[U(seat == 1 ? 2 : 1)];
    n.gameOver = std::max(n.game1, n.game2) >= santase::kGameTarget;
    m_SantaseDeals.push_back(n);
    m_SantaseScored = true;
}

std::string PeerRunner::SantaseRecord(int deal) const {
    const SantaseDeal& r = m_SantaseDeals[U(deal - 1)];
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

PeerRunner::Result PeerRunner::PlaySantase(const PeerStep& s, std::string& why) {
    const int deals = std::atoi(s.args[0].c_str());
    m_SantaseSeat = std::atoi(s.args[1].c_str()) == 2 ? 2 : 1;
    auto* g = dynamic_cast<CSantase*>(m_view.CurrentGame());
    if (!g) return why = "no Schnapsen table", Result::Wait;
    if (m_SantaseHooked != g) {
        // A person who has played a game through wants the next one at the same table: the "New
        // Game" question is answered Yes (every other box goes on as it would).
        m_SantaseHooked = g;
        g->m_RunDialog = [this](CDialog& dialog) -> int {
            auto* ask = dynamic_cast<CYESNO*>(&dialog);
            if (ask && ask->m_Text == CMain::Tr("New Game")) {
                m_ownBoxes.push_back(ask->m_Text);
                Report("# question (answered Yes): " + ask->m_Text);
                return IDOK;
            }
            return dialog.DoModal();
        };
    }
    TrackSantaseDeal(*g);
    const std::size_t scored = m_SantaseDeals.size();
    const bool gameOver = scored > 0 && m_SantaseDeals.back().gameOver;

    CDialog* top = TopDialog();
    const bool result = top && top->TemplateId() == CDlgRezultatSantase::IDD;
    if (!result) {
        m_readDialog = nullptr;
    } else if (top != m_readDialog) {
        m_readDialog = top;
        m_readSince = std::chrono::steady_clock::now();
    }
    // A deal's result stays up a moment, as a person reads it: the host deals again only once the
    // other player has closed his, so a watcher is not cut short in the last trick.
    const bool read =
        !result || std::chrono::steady_clock::now() - m_readSince > std::chrono::milliseconds(1500);
    if (result) {
        if (read) top->ClickControl(IDOK);
        return why = std::to_string(scored) + " deal(s) scored, reading the result", Result::Wait;
    }
    if (static_cast<int>(scored) >= deals || gameOver) {
        if (top) return why = "a dialog is open: " + std::to_string(top->TemplateId()), Result::Wait;
        for (std::size_t k = m_SantasePrinted; k < scored; ++k)
            Report(SantaseRecord(static_cast<int>(k) + 1));
        m_SantasePrinted = scored;
        return Result::Done;
    }
    why = std::to_string(scored) + " deal(s) scored, phase " + std::to_string(g->m_Phase) + ", trick " +
          std::to_string(g->m_TricksPlayed) + ", turn " + std::to_string(g->m_SeatOnTurn) +
          (g->m_DealOver ? ", deal over" : "") + (g->m_Moving ? ", moving" : "") +
          (top ? ", dialog " + std::to_string(top->TemplateId()) : "");
    if (top || g->m_Watching) return Result::Wait;
    const bool play = g->m_Phase == 2 || g->m_Phase == 3;
    const bool myTurn = play && g->m_SeatOnTurn == 1 && g->m_TableCard[1] == 0 && g->m_TrickWinner == 0 &&
                        !g->m_Moving && !g->m_DealOver && g->m_DrawState == 0 && g->m_ExchangeState == 0 &&
                        g->m_HandSize > 0;
    if (!myTurn) return Result::Wait;
    // The trump card: the nine exchanged whenever it may be, the talon closed at the first chance
    // of the second deal. A click on it does one of them; the card comes on a later tick.
    const bool close = scored == 1 && g->MayClose(1);
    if (g->MayExchange(1) || close) {
        g->OnLButtonDown(Inside(santase::kTrumpHome));
        return Result::Wait;
    }
    for (int slot = 1; slot <= 6; ++slot)
        if (g->m_Hand[U(slot)] != 0 && g->IsValidCard(slot)) {
            g->OnLButtonDown(Inside(g->m_HomePos[U(slot)]));
            break;
        }
    return Result::Wait;
}
