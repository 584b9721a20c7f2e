// The program's memory over many deals of each card game: the real frame, view and bars, a local
// table started from the game selection and played on the test kit's clock at the quickest speed,
// the person's seat played by a simple rule (its boxes and dialogs answered as a person would).
// The heap in use (malloc's own count, mapped blocks included) and the resident size at deal 10,
// 100 and the last, and how far the heap went above deal 10's; the goal is flat within 0.5 MB after
// deal 10. It reports and never fails.
//
//   bench_memory [DEALS] [GAME...]   (default 200 deals of every game; GAME as the table below names it)
#include <malloc.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/Main.h"
#include "app/MainFrame.h"
#include "app/Random.h"
#include "dialogs/Announcement.h"
#include "dialogs/Bidding_Bridge.h"
#include "dialogs/BlatoGetCards.h"
#include "dialogs/DlgDetails.h"
#include "dialogs/DlgNaddavane.h"
#include "dialogs/DlgORezultat.h"
#include "dialogs/DlgObiaviavaneBla.h"
#include "dialogs/DlgRezultat.h"
#include "dialogs/DlgRezultatB2P.h"
#include "dialogs/DlgRezultatB3P.h"
#include "dialogs/DlgRezultatBlato.h"
#include "dialogs/DlgRezultatSantase.h"
#include "dialogs/IgraBJDlg.h"
#include "dialogs/IgraBelotDlg.h"
#include "dialogs/IgraBlatoDlg.h"
#include "dialogs/IgraBridge.h"
#include "dialogs/IgraPoker.h"
#include "dialogs/IgraSantaseDlg.h"
#include "dialogs/IgraSvara.h"
#include "dialogs/IzborNaIgra.h"
#include "dialogs/RubberResult.h"
#include "dialogs/StartDialog.h"
#include "games/belote/Belot.h"
#include "games/blackjack/BlackJack.h"
#include "games/blato/Blato.h"
#include "games/bridge/Bridge.h"
#include "games/drawpoker/DrawPoker.h"
#include "games/poker/Poker.h"
#include "games/santase/Santase.h"
#include "games/svara/Svara.h"
#include "platform/App.h"
#include "platform/Dialog.h"
#include "platform/Profile.h"
#include "platform/testkit/TestKit.h"
#include "res/Resources.h"
#include "tests/games/PokerFixture.h"
#include "view/PlenvoView.h"

namespace {

double HeapMB() {
    const struct mallinfo2 m = mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
}

double RssMB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// An answer for every dialog of `templateId` that opens, for as long as the table plays: each answer
// arms the next before it acts.
void AlwaysAnswer(int templateId, std::function<void(CDialog&)> act) {
    testkit::Script().Do(templateId, [templateId, act](CDialog& d) {
        AlwaysAnswer(templateId, act);
        act(d);
    });
}

struct Game {
    const char* name;
    int selection;                           // the game selection's button
    int startDialog;                         // the start dialog's template
    std::function<void(CDialog&)> start;     // chooses the local game there
    std::function<void()> answers;           // the dialogs of a deal, answered for ever
    std::function<int(CGameEntry&)> deals;   // deals begun so far
    std::function<void(CGameEntry&)> person; // one look at the table as the person
};

// ---- Belote ----------------------------------------------------------------------------------------

void BeloteAnswers() {
    AlwaysAnswer(CDlgNaddavane::IDD, [](CDialog& d) {
        // A contract for the deal: clubs when none stands, else pass.
        auto& box = static_cast<CDlgNaddavane&>(d);
        box.ClickControl(box.m_nCurrentContract == 0 ? CDlgNaddavane::IDC_CLUB : CDlgNaddavane::IDC_PASS);
    });
    for (const int id :
         std::initializer_list<int>{CAnnouncement::IDD, CDlgRezultat::IDD, CDlgRezultatB3P::IDD,
                                    CDlgRezultatB2P::IDD, CDlgDetails::IDD, CDlgORezultat::IDD})
        AlwaysAnswer(id, [](CDialog& d) { d.ClickControl(IDOK); });
}

void BelotePerson(CGameEntry& e) {
    auto& g = dynamic_cast<CBelot&>(e);
    if (g.m_Phase != 5 || g.m_SeatOnTurn != 1 || g.m_TableCard[1] != 0 || g.m_Moving ||
        g.m_TrickWinner != 0 || g.m_DealFirstPending || g.m_DealRestPending)
        return;
    for (int slot = 1; slot <= 8; ++slot)
        if (g.m_Hand[static_cast<std::size_t>(slot)] && g.IsValidCard(slot)) {
            g.PlayOwnCard(slot);
            return;
        }
}

Game Belote(const char* name, int players) {
    return {name,
            1000,
            CIgraBelotDlg::IDD,
            [players](CDialog& d) {
                d.ClickControl(startdlg::IDC_PLAYERS_2 + players - 2);
                d.ClickControl(startdlg::IDC_LOCAL_GAME);
            },
            BeloteAnswers,
            [](CGameEntry& e) { return dynamic_cast<CBelot&>(e).m_DealSerial; },
            BelotePerson};
}

// Counts the deals of a table that shows only whether it deals now: each deal begun once.
std::function<int(CGameEntry&)> DealsBegun(std::function<bool(CGameEntry&)> dealing) {
    auto state = std::make_shared<std::pair<bool, int>>(false, 0);
    return [state, dealing](CGameEntry& e) {
        const bool now = dealing(e);
        if (now && !state->first) ++state->second;
        state->first = now;
        return state->second;
    };
}

// ---- Sergeant Major, Bridge, Schnapsen -------------------------------------------------------------

Game Blato() {
    return {"Blato",
            1030,
            CIgraBlatoDlg::IDD,
            [](CDialog& d) {
                d.ClickControl(startdlg::IDC_PLAYERS_2);
                d.ClickControl(startdlg::IDC_LOCAL_GAME);
            },
            [] {
                AlwaysAnswer(CDlgObiaviavaneBla::IDD,
                             [](CDialog& d) { static_cast<CDlgObiaviavaneBla&>(d).SelectFirstAllowed(); });
                // The results, and the card exchange with the cards the box chooses by itself.
                for (const int id : {static_cast<int>(CDlgRezultatBlato::IDD),
                                     static_cast<int>(CDlgORezultat::IDD), CBlatoGetCards::IDD})
                    AlwaysAnswer(id, [](CDialog& d) { d.ClickControl(IDOK); });
            },
            [](CGameEntry& e) { return dynamic_cast<CBlato&>(e).m_DealNumber; },
            [](CGameEntry& e) {
                auto& g = dynamic_cast<CBlato&>(e);
                if (g.m_Phase == 4) { // the start button
                    const CPoint start(g.m_ButtonPos.x + 1, g.m_ButtonPos.y + 1);
                    g.OnLButtonDown(start);
                    g.OnLButtonUp(start);
                } else if (g.m_Phase == 5 && g.m_SeatOnTurn == 1 && !g.m_Moving && g.m_TableCard[1] == 0 &&
                           g.m_TrickWinner == 0) {
                    for (int slot = 1; slot <= 16; ++slot)
                        if (g.m_Hand[static_cast<std::size_t>(slot)] > 0 && g.IsValidCard(slot)) {
                            g.OnLButtonDown(g.HandSlotTopLeft(slot) + CPoint(1, 1));
                            return;
                        }
                }
            }};
}

Game Bridge() {
    return {"Bridge",
            1084,
            CIgraBridge::IDD,
            [](CDialog& d) {
                d.ClickControl(CIgraBridge::IDC_RUBBER);
                d.ClickControl(startdlg::IDC_LOCAL_GAME);
            },
            [] {
                AlwaysAnswer(CBidding_Bridge::IDD,
                             [](CDialog& d) { d.ClickControl(CBidding_Bridge::IDC_PASS); });
                AlwaysAnswer(CRubberResult::IDD, [](CDialog& d) { d.ClickControl(IDOK); });
            },
            DealsBegun([](CGameEntry& e) { return dynamic_cast<CBridge&>(e).m_Dealing; }),
            [](CGameEntry& e) {
                // The person's cards (and dummy's, when he declares), as the computer would choose them.
                auto& g = dynamic_cast<CBridge&>(e);
                const int seat = g.m_SeatOnTurn;
                if (!g.m_Moving && !g.m_trickFullPause && (g.m_Phase == 4 || g.m_Phase == 6) &&
                    g.UserPlaysSeat(seat) && g.m_tableCard[static_cast<std::size_t>(seat)] == 0)
                    g.ComputerPlayCard(seat);
            }};
}

Game Santase() {
    return {"Santase",
            1004,
            CIgraSantaseDlg::IDD,
            [](CDialog& d) { d.ClickControl(startdlg::IDC_LOCAL_GAME); },
            [] { AlwaysAnswer(CDlgRezultatSantase::IDD, [](CDialog& d) { d.ClickControl(IDOK); }); },
            DealsBegun([](CGameEntry& e) { return dynamic_cast<CSantase&>(e).m_Dealing; }),
            [](CGameEntry& e) {
                auto& g = dynamic_cast<CSantase&>(e);
                if (!g.m_Moving && g.m_DrawState == 0 && g.m_ExchangeState == 0 &&
                    (g.m_Phase == 2 || g.m_Phase == 3) && g.m_SeatOnTurn == 1 && g.m_TrickWinner == 0 &&
                    g.m_HandSize > 0 && g.m_TableCard[1] == 0)
                    g.PlayFirstValidCard();
            }};
}

// ---- the chip tables ------------------------------------------------------------------------------

void NoDialogs() {}

// Hold'em or Omaha at six seats; seat 1 buys in, posts and bets as the computer would.
Game Poker(const char* name, int variant) {
    return {name,
            1085,
            CIgraPoker::IDD,
            [variant](CDialog& d) {
                d.ClickControl(variant);
                d.ClickControl(startdlg::IDC_PLAYERS_2 + 4);
                d.ClickControl(startdlg::IDC_LOCAL_GAME);
            },
            NoDialogs,
            [](CGameEntry& e) { return dynamic_cast<CPoker&>(e).m_HandNumber; },
            [](CGameEntry& e) { pokertest::PlaySeatOne(dynamic_cast<CPoker&>(e), 200); }};
}

Game DrawPoker() {
    return {"DrawPoker",
            1085,
            CIgraPoker::IDD,
            [](CDialog& d) {
                d.ClickControl(CIgraPoker::IDC_DRAW);
                d.ClickControl(startdlg::IDC_LOCAL_GAME);
            },
            NoDialogs,
            [](CGameEntry& e) { return dynamic_cast<CDrawPoker&>(e).m_handNumber; },
            [](CGameEntry& e) {
                auto& g = dynamic_cast<CDrawPoker&>(e);
                if (g.m_SeatOnTurn != 1 || !g.NothingMoves()) return;
                if (g.CanPayAnte()) return g.PayAnte(1);
                if (g.CanChangeCards()) return g.DeclareDraw(g.m_computerDraw[1]);
                if (g.CanShowCards())
                    return CDrawPoker::HandStrength(g.SeatHand(1)) >= 92 ? g.ShowCards(1) : g.MuckCards(1);
                if (g.IsMyBettingTurn()) g.ComputerBet(1);
            }};
}

// Ten seats; the computer plays seat 1 while it sits at the table.
Game Svara() {
    return {"Svara",
            1091,
            CIgraSvara::IDD,
            [](CDialog& d) {
                d.ClickControl(startdlg::IDC_PLAYERS_2 + 8);
                d.ClickControl(startdlg::IDC_LOCAL_GAME);
            },
            NoDialogs,
            [](CGameEntry& e) { return dynamic_cast<CSvara&>(e).m_handNumber; },
            [](CGameEntry& e) {
                auto& g = dynamic_cast<CSvara&>(e);
                if (g.m_seatState[1] != 0) g.m_controller[1] = 2;
            }};
}

Game BlackJack() {
    return {"BlackJack",
            1092,
            CIgraBJDlg::IDD,
            [](CDialog& d) { d.ClickControl(startdlg::IDC_LOCAL_GAME); },
            NoDialogs,
            [](CGameEntry& e) { return dynamic_cast<CBlackJack&>(e).m_roundNumber; },
            [](CGameEntry& e) {
                auto& g = dynamic_cast<CBlackJack&>(e);
                if (g.CanBetNow()) return g.PlaceBet(1, 10);
                if (g.CanInsureNow()) return g.ComputerInsurance(1);
                if (g.CanPlayNow()) g.ComputerPlay(1, g.m_currentHand);
            }};
}

std::vector<Game> CardGames() {
    return {Belote("Belote4", 4),
            Belote("Belote3", 3),
            Belote("Belote2", 2),
            Santase(),
            Blato(),
            Bridge(),
            Poker("Holdem", CIgraPoker::IDC_HOLDEM),
            Poker("Omaha", CIgraPoker::IDC_OMAHA),
            DrawPoker(),
            Svara(),
            BlackJack()};
}

// ---- the run ---------------------------------------------------------------------------------------

struct Figures {
    int deals = 0;
    double heap10 = 0, heap100 = 0, heapLast = 0, heapMax = 0;
    double rss10 = 0, rss100 = 0, rssLast = 0;
    long ticks = 0;
    std::vector<int> abandoned;
};

Figures Play(const Game& game, int deals) {
    Figures f;
    rnd::Seed(2026);
    auto frame = std::make_unique<CMainFrame>();
    if (!frame->LoadFrame()) return f;
    CPlenvoView* view = frame->View();
    view->m_FirstTickDone = true;
    view->m_StartNewVersionNotice = [] {};
    platform::SetMainWindow(frame.get());
    testkit::Script().Clear();
    testkit::Script().Press(CIzborNaIgra::IDD, game.selection);
    testkit::Script().Do(game.startDialog, game.start);
    view->OnSelectGame();
    CGameEntry* g = view->CurrentGame();
    if (!g) {
        std::printf("%s: no table\n", game.name);
        platform::SetMainWindow(nullptr);
        return f;
    }
    game.answers();
    // The program's own boxes: OK, and yes to a question (a new game at a game's end).
    AlwaysAnswer(res::IDD_OK, [](CDialog& d) { d.ClickControl(IDOK); });
    AlwaysAnswer(res::IDD_YESNO, [](CDialog& d) { d.ClickControl(IDOK); });
    AlwaysAnswer(res::IDD_YESNOCHIPS, [](CDialog& d) { d.ClickControl(IDOK); });
    testkit::Script().AnswerMessageBox(IDYES);
    view->UpdateTimers();
    int seen = game.deals(*g);
    // Virtual time: a deal at the quickest speed takes well under ten minutes.
    const long limit = static_cast<long>(deals + 1) * 10 * 60 * 1000 / 16;
    for (long tick = 0; tick < limit && f.deals < deals; ++tick) {
        testkit::Clock().Advance(16);
        if (view->CurrentGame() != g) {
            std::printf("%s: the table went away at deal %d\n", game.name, f.deals);
            break;
        }
        game.person(*g);
        view->UpdateTimers();
        // What the test kit records would grow with the deals: dropped as it comes.
        auto& script = testkit::Script();
        for (std::size_t i = 0; i < script.messageBoxes.size(); ++i)
            script.AnswerMessageBox(IDYES);
        script.messageBoxes.clear();
        script.opened.clear();
        for (const int id : script.abandoned)
            f.abandoned.push_back(id);
        script.abandoned.clear();
        testkit::Sounds().played.clear();
        if (tick % 4 == 0) QCoreApplication::processEvents(); // paints and deferred deletions
        f.ticks = tick + 1;
        const int now = game.deals(*g);
        if (now == seen) continue;
        seen = now;
        ++f.deals;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const double heap = HeapMB();
        if (f.deals == 10) f.heap10 = heap, f.rss10 = RssMB();
        if (f.deals == 100) f.heap100 = heap, f.rss100 = RssMB();
        if (f.deals >= 10) f.heapMax = std::max(f.heapMax, heap);
        f.heapLast = heap;
        f.rssLast = RssMB();
    }
    frame.reset();
    platform::SetMainWindow(nullptr);
    testkit::Script().Clear();
    return f;
}

} // namespace

int main(int argc, char** argv) {
    testkit::InitTestApplication(argc, argv);
    res::RegisterAll();
    CMain::SetLanguage("English");
    const int deals = argc > 1 ? std::max(10, std::atoi(argv[1])) : 200;
    std::vector<std::string> only(argv + std::min(argc, 2), argv + argc);
    // The quickest bids, cards and gathering the speed settings allow.
    platform::WriteProfileInt("Options", "Speed[2]", 10);
    platform::WriteProfileInt("Options", "Speed[3]", 10);
    platform::WriteProfileInt("Options", "Speed[4]", 5);
    std::printf(
        "heap in use and resident size (MB) over %d deals; goal: the heap within 0.5 MB of deal 10's\n",
        deals);
    std::printf("%-12s %6s %9s %9s %9s %11s %8s %8s %8s %9s\n", "game", "deals", "heap@10", "heap@100",
                "heap@last", "above@10", "rss@10", "rss@100", "rss@last", "play min");
    for (const Game& game : CardGames()) {
        if (!only.empty() && std::find(only.begin(), only.end(), game.name) == only.end()) continue;
        const Figures f = Play(game, deals);
        std::printf("%-12s %6d %9.2f %9.2f %9.2f %11.3f %8.1f %8.1f %8.1f %9.1f\n", game.name, f.deals,
                    f.heap10, f.heap100, f.heapLast, f.heapMax - f.heap10, f.rss10, f.rss100, f.rssLast,
                    static_cast<double>(f.ticks) * 16 / 60000);
        if (!f.abandoned.empty()) {
            std::printf("  dialogs nobody answered:");
            for (const int id : f.abandoned)
                std::printf(" %d", id);
            std::printf("\n");
        }
        std::fflush(stdout);
    }
    return 0;
}
