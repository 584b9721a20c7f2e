// Whole-program timings of the real program, under X where there is one (the desktop's DISPLAY, else
// an Xvfb of its own when Debian's xvfb is installed, else Qt's offscreen platform), with a session
// bus (the desktop's, else a dbus-daemon of its own when there is one):
//  - start-up: from starting the process to its first paint, the program beside a bare Qt window
//    (bench_bare_window), the median of several runs each; and the instructions each runs to its
//    first paint under callgrind when valgrind is installed (robust on a loaded machine), all
//    threads and the main thread alone; and the same for the program with one game registered
//    (Belote for four) beside the program with all, so that a game whose registration adds to the
//    start-up shows;
//  - idle: the CPU the program takes at the game selection and while a local four-player Belote
//    table waits, and while a local Bridge, Hold'em, Draw Poker or Svara table waits for the person's
//    call, card or button, a Backgammon board for the roll, a Domino table for the tile and an OKEY table for
//    the take, a Ludo and a Monopoly table for the throw, from getrusage over a quiet stretch (the goal is at most 0.5 % of one core), beside a bare Qt
//    window with and without one 16 ms timer.
//  - online idle: the host's and a person's programs at an online table of the real server on
//    loopback (each a process with settings of its own, logged in as a person does it), measured
//    over the same stretch while a person's seat is on turn and nobody moves, in CPU and wake-ups a
//    second (the threads' voluntary switches), beside a local four-player Belote table of the same
//    run (the goal: at most 0.2 % and 20 wake-ups a second).
// It reports figures and never fails. Settings go to a temporary file, never the user's.
//
//   bench_startup [runs] [idle seconds] [--no-callgrind]
//       (defaults 11 and 10; 0 idle seconds: the start-up alone; --no-callgrind: times only)
//   bench_startup --idle SECONDS [--idle-game Bridge|Poker|DrawPoker|Svara|BJ|Tabla|Domino2|OKEY|NSSC|Monopoly]
//       (one idle table alone)
//   bench_startup --online-idle SECONDS [Belote4|Schnapsen|Bridge|Domino2|Backgammon|Holdem...]
//       (the online tables, every one unless named; a stretch under the turn's 20 to 25 s)
#include <poll.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "app/Main.h"
#include "app/OK.h"
#include "app/PlenvoApp.h"
#include "app/YESNO.h"
#include "dialogs/Bidding_Bridge.h"
#include "dialogs/Blinds.h"
#include "dialogs/IgraBJDlg.h"
#include "dialogs/IgraBridge.h"
#include "dialogs/IgraDominoDlg.h"
#include "dialogs/IgraMonopoly.h"
#include "dialogs/IgraNSSC.h"
#include "dialogs/IgraOKEY.h"
#include "dialogs/IgraPoker.h"
#include "dialogs/IgraSvara.h"
#include "dialogs/IgraTabla.h"
#include "dialogs/IzborNaIgra.h"
#include "dialogs/StartDialog.h"
#include "games/GameFactory.h"
#include "games/blackjack/BlackJack.h"
#include "games/bridge/Bridge.h"
#include "games/domino/Domino.h"
#include "games/drawpoker/DrawPoker.h"
#include "games/monopoly/Monopoly.h"
#include "games/nssc/NSSC.h"
#include "games/okey/Okey.h"
#include "games/poker/Poker.h"
#include "games/svara/Svara.h"
#include "online/Dlg432Players.h"
#include "online/DlgConnect.h"
#include "online/DlgOnline.h"
#include "online/OnlineRegistration.h"
#include "platform/App.h"
#include "platform/Dialog.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"
#include "view/PlenvoView.h"
#include "support/ServerPort.h"

namespace {

CPlenvoApp theApp;

// Says "painted" once the first paint event of any window has been handled.
class FirstPaint : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (!m_seen && e->type() == QEvent::Paint) {
            m_seen = true;
            QTimer::singleShot(0, [] {
                std::printf("painted\n");
                std::fflush(stdout);
                std::_Exit(0); // straight out of the event loop: nothing to tear down for a timing
            });
        }
        return QObject::eventFilter(watched, e);
    }

private:
    bool m_seen = false;
};

double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// The process's wake-ups so far: the times any of its threads gave up the processor to wait.
long WakeUps() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_nvcsw;
}

// The main thread's own (its task's voluntary switches); -1 where /proc does not say.
long MainThreadWakeUps() {
    QFile status("/proc/self/task/" + QString::number(QCoreApplication::applicationPid()) + "/status");
    if (!status.open(QIODevice::ReadOnly)) return -1;
    const QRegularExpressionMatch m =
        QRegularExpression("\\nvoluntary_ctxt_switches:\\s*([0-9]+)").match(QString::fromLatin1(status.readAll()));
    return m.hasMatch() ? m.captured(1).toLong() : -1;
}

// Measures `seconds` of CPU and wake-ups from now on and reports them as "idle used wall wakes
// ALL MAIN" (`more` adds to the line), then ends the process.
// With `stay` the program goes on after its figures (the parent ends it), so that the other side
// of an online table sees nobody leave while it measures.
void MeasureIdle(int seconds, std::function<void()> more = {}, bool stay = false);

bool OnlyFourPlayerBelote(std::string_view id) {
    return id == "Belot4";
}

int RunProgramUntilFirstPaint(int argc, char** argv) {
    CPlenvoApp::BeforeApplication(); // as the program's main does
    return platform::RunApplication(argc, argv, [] {
        qApp->installEventFilter(new FirstPaint);
        return theApp.InitInstance();
    });
}

// A game the idle run starts from the selection: its button there, what its start dialog is given,
// the view's id of the table it makes, what the person does before the table waits (the buy-in of a
// poker table), and when the table waits for the person.
struct IdleGame {
    int button = 0;
    std::function<void(CDialog&)> startDialog;
    std::string id;
    std::function<void(CGameEntry&)> person;
    std::function<bool(CGameEntry&)> waits;
};

IdleGame IdleGameNamed(const std::string& name) {
    IdleGame g;
    if (name == "Bridge") {
        g.button = 1084;
        g.id = "Bridge";
        g.startDialog = [](CDialog& d) {
            if (d.TemplateId() != CIgraBridge::IDD) return;
            d.ClickControl(CIgraBridge::IDC_RUBBER);
            d.ClickControl(startdlg::IDC_LOCAL_GAME);
        };
        // The person's call (the bidding box open) or card.
        g.waits = [](CGameEntry& e) {
            const std::vector<CDialog*> open = platform::RunningModalDialogs();
            if (!open.empty() && open.back()->TemplateId() == CBidding_Bridge::IDD) return true;
            auto* b = dynamic_cast<CBridge*>(&e);
            const int seat = b ? b->m_SeatOnTurn : 0;
            return b && !b->m_Moving && (b->m_Phase == 4 || b->m_Phase == 6) && seat >= 1 && seat <= 4 &&
                   b->UserPlaysSeat(seat) && b->m_tableCard[seat] == 0;
        };
    } else if (name == "Poker") {
        g.button = 1085;
        g.id = "Poker";
        g.startDialog = [](CDialog& d) {
            if (d.TemplateId() != CIgraPoker::IDD) return;
            d.ClickControl(CIgraPoker::IDC_HOLDEM);
            d.ClickControl(startdlg::IDC_PLAYERS_2 + 4); // six players
            d.ClickControl(startdlg::IDC_LOCAL_GAME);
        };
        g.person = [](CGameEntry& e) {
            auto* p = dynamic_cast<CPoker*>(&e);
            if (p && p->m_AwaitingBuyIn == 1 && p->m_SeatState[1] == 4) p->BuyIn(1, p->m_SliderAmount);
        };
        // The person's blind or betting buttons.
        g.waits = [](CGameEntry& e) {
            auto* p = dynamic_cast<CPoker*>(&e);
            if (!p || p->m_SeatOnTurn != 1 || p->m_Moving || p->m_ChipsMoving) return false;
            if (p->m_Phase == 0) return p->m_OfferSmallBlind == 1 || p->m_OfferBigBlind == 1;
            const bool betting = p->m_Phase == 2 || p->m_Phase == 4 || p->m_Phase == 6 || p->m_Phase == 8;
            return betting && p->m_CanAct[1] && p->m_HoldsCards[1];
        };
    } else if (name == "DrawPoker") {
        g.button = 1085;
        g.id = "DrawPoker";
        g.startDialog = [](CDialog& d) {
            if (d.TemplateId() != CIgraPoker::IDD) return;
            d.ClickControl(CIgraPoker::IDC_DRAW);
            d.ClickControl(startdlg::IDC_PLAYERS_2 + 2); // four players
            d.ClickControl(startdlg::IDC_LOCAL_GAME);
        };
        // The person's ante, draw, betting or showing buttons.
        g.waits = [](CGameEntry& e) {
            auto* p = dynamic_cast<CDrawPoker*>(&e);
            return p && (p->CanPayAnte() || p->CanChangeCards() || p->CanShowCards() ||
                         (p->IsMyBettingTurn() && p->NothingMoves()));
        };
    } else if (name == "BJ") {
        g.button = 1092;
        g.id = "BJ";
        g.startDialog = [](CDialog& d) {
            if (d.TemplateId() != CIgraBJDlg::IDD) return;
            d.ClickControl(startdlg::IDC_LOCAL_GAME);
        };
        // The person's bet.
        g.waits = [](CGameEntry& e) {
            auto* p = dynamic_cast<CBlackJack*>(&e);
            return p && p->CanBetNow();
        };
    } else if (name == "Svara") {
        g.button = 1091;
        g.id = "Svara";
        g.startDialog = [](CDialog& d) {
            if (d.TemplateId() != CIgraSvara::IDD) return;
            d.ClickControl(startdlg::IDC_PLAYERS_2 + 8); // ten players
            d.ClickControl(startdlg::IDC_LOCAL_GAME);
        };
        // The person's ante, blind or betting buttons.
        g.waits = [](CGameEntry& e) {
            auto* p = dynamic_cast<CSvara*>(&e);
            if (!p || p->m_SeatOnTurn != 1 || p->m_Moving || p->m_chipsMoving || p->m_dealing) return false;
            if (p->m_phase == 0) return !p->m_paid[1] && p->m_money[1] > p->m_ante;
            return p->m_phase == 1 || (p->m_phase == 2 && p->m_inHand[1]);
        };
    } else if (name == "Tabla") {
        g.button = 1083;
        g.id = "Tabla";
        g.startDialog = [](CDialog& d) {
            if (d.TemplateId() != CIgraTabla::IDD) return;
            d.ClickControl(CIgraTabla::IDC_CLASSIC);
            d.ClickControl(startdlg::IDC_LOCAL_GAME);
        };
        // The board waits for the person's roll (a click on the dice would roll).
        g.waits = [](CGameEntry& e) { return e.m_SeatOnTurn == 1 && !e.DiceThrown(); };
    } else if (name == "Domino2") {
        g.button = 1197;
        g.id = "Domino2";
        g.startDialog = [](CDialog& d) {
            if (d.TemplateId() != CIgraDominoDlg::IDD) return;
            d.ClickControl(CIgraDominoDlg::IDC_PLAYERS2); // two players
            d.ClickControl(startdlg::IDC_LOCAL_GAME);
        };
        // The table waits for the person's tile (a fitting one is in the hand).
        g.waits = [](CGameEntry& e) {
            auto* d = dynamic_cast<CDomino*>(&e);
            return d && d->m_SeatOnTurn == 0 && !d->IsRoundOver() && d->HasPlayableTile(0);
        };
    } else if (name == "OKEY") {
        g.button = 1087;
        g.id = "OKEY";
        g.startDialog = [](CDialog& d) {
            if (d.TemplateId() != CIgraOKEY::IDD) return;
            d.ClickControl(startdlg::IDC_LOCAL_GAME);
        };
        // The table waits for the person's take or discard.
        g.waits = [](CGameEntry& e) {
            auto* o = dynamic_cast<COKEY*>(&e);
            return o && o->m_Phase == 1 && o->m_SeatOnTurn == 1 && !o->m_busy && o->ShowOfferSlot() < 0 &&
                   !o->PileOutDue();
        };
    } else if (name == "NSSC") {
        g.button = 1088;
        g.id = "NSSC";
        g.startDialog = [](CDialog& d) {
            if (d.TemplateId() != CIgraNSSC::IDD) return;
            d.ClickControl(startdlg::IDC_LOCAL_GAME);
        };
        // The table waits for the person's throw (a click on the die would throw).
        g.waits = [](CGameEntry& e) {
            auto* n = dynamic_cast<CNSSC*>(&e);
            return n && n->m_Phase == 1 && n->m_SeatOnTurn == 1 && !n->m_throwPending;
        };
    } else if (name == "Monopoly") {
        g.button = 1090;
        g.id = "Monopoly";
        g.startDialog = [](CDialog& d) {
            if (d.TemplateId() != CIgraMonopoly::IDD) return;
            d.ClickControl(startdlg::IDC_LOCAL_GAME);
        };
        // The table waits for the person's throw or answer (seat 1 on turn, no pawn walking).
        g.waits = [](CGameEntry& e) {
            auto* m = dynamic_cast<CMonopoly*>(&e);
            return m && m->m_Phase == 1 && m->m_SeatOnTurn == 1 && m->m_nStepsToGo == 0 && m->StepsWithWork() == 0;
        };
    } else {
        g.button = 1000;
        g.id = "Belot4";
        g.startDialog = [](CDialog& d) {
            if (d.TemplateId() != 131) return;
            d.ClickControl(1012); // four players
            d.ClickControl(1003); // local game
        };
    }
    return g;
}

// Chooses the game in the game selection, lets the table settle until it waits for the person, then
// measures. The bench's own timer stops once the table waits, so that the quiet stretch is the
// program's alone. A game without a waiting test (Belote) is given ten seconds for the first deal
// and the computer players' bids.
int RunIdleTable(int argc, char** argv, int seconds, const std::string& name) {
    return platform::RunApplication(argc, argv, [seconds, name] {
        if (!theApp.InitInstance()) return false;
        auto* step = new QTimer(qApp);
        auto game = std::make_shared<IdleGame>(IdleGameNamed(name));
        auto since = std::make_shared<QElapsedTimer>();
        QObject::connect(step, &QTimer::timeout, [step, seconds, game, since] {
            CPlenvoView* view = theApp.View();
            if (!view) return;
            CGameEntry* table = view->GameId == game->id ? view->CurrentGame() : nullptr;
            if (!table) {
                const std::vector<CDialog*> open = platform::RunningModalDialogs();
                if (open.empty()) return;
                CDialog* top = open.back();
                if (top->TemplateId() == CIzborNaIgra::IDD)
                    top->ClickControl(game->button);
                else
                    game->startDialog(*top);
                return;
            }
            if (!since->isValid()) since->start();
            if (game->person) game->person(*table);
            if (game->waits ? !game->waits(*table) && since->elapsed() < 60000 : since->elapsed() < 10000)
                return;
            step->stop();
            if (game->waits)
                std::fprintf(stderr, "%s table: %s (phase %d, seat %d on turn)\n", game->id.c_str(),
                             game->waits(*table) ? "waits for the person" : "did not come to wait",
                             table->m_Phase, table->m_SeatOnTurn);
            // A moment for what the last step started (a repaint, the last label), then the stretch.
            QTimer::singleShot(2000, [seconds] { MeasureIdle(seconds); });
        });
        step->start(100);
        return true;
    });
}

void MeasureIdle(int seconds, std::function<void()> more, bool stay) {
    static QElapsedTimer clock;
    static double cpuAtStart = 0;
    static long wakesAtStart = 0, mainWakesAtStart = 0;
    clock.start();
    cpuAtStart = CpuSeconds();
    wakesAtStart = WakeUps();
    mainWakesAtStart = MainThreadWakeUps();
    QTimer::singleShot(seconds * 1000, [more = std::move(more), stay] {
        const double used = CpuSeconds() - cpuAtStart;
        const double wall = static_cast<double>(clock.elapsed()) / 1000.0;
        std::printf("idle %.3f %.3f wakes %ld %ld", used, wall, WakeUps() - wakesAtStart,
                    MainThreadWakeUps() - mainWakesAtStart);
        // Which steps of the table still have work (the timers that stay awake), when there is one.
        if (CPlenvoView* view = theApp.View(); view && view->CurrentGame())
            std::printf(" steps-with-work %u", view->CurrentGame()->StepsWithWork());
        if (more) more();
        std::printf("\n");
        std::fflush(stdout);
        if (!stay) std::_Exit(0);
    });
}

// ---- an online table that nobody moves at ----------------------------------------------------------

// A game the online run plays: its lobby's title and the view's id of its tables.
struct OnlineGame {
    const char* name;
    const char* title;
    const char* id;
};
constexpr OnlineGame kOnlineGames[] = {{"Belote4", "Belote 4 Players", "Belot4"},
                                       {"Schnapsen", "Schnapsen (66)", "Santase"},
                                       {"Bridge", "Bridge Rubber", "Bridge"},
                                       {"Domino2", "Domino 2 Players", "Domino2"},
                                       {"Backgammon", "Backgammon", "Tabla"},
                                       {"Holdem", "Poker Texas Hold em", "Poker"}};

const OnlineGame* OnlineGameNamed(const std::string& name) {
    for (const OnlineGame& g : kOnlineGames)
        if (name == g.name) return &g;
    return nullptr;
}

// The desktop's boxes (a refused login) answered at once, their text on the log.
class AnsweringBoxes : public platform::MessageBoxBackend {
public:
    int Show(CWnd*, const std::string& text, const std::string&, unsigned) override {
        std::fprintf(stderr, "box: %s\n", text.c_str());
        return IDOK;
    }
};

// One side of the table, as a person works the program: the host ("hoster", seat 1) registers,
// creates the table and seats the person; the person ("joiner", seat 2) registers and joins it.
// Once a person's seat is on turn with time to spare for the stretch, the driver's own timer stops
// and the stretch is measured; the seats that were on turn at its start and end are reported with
// the figures, so that a turn that moved on shows.
class OnlineSide {
public:
    OnlineSide(bool host, const OnlineGame& game, int seconds) : m_host(host), m_game(game), m_seconds(seconds) {}

    // One look at what the program shows; true once the stretch has begun.
    bool Step() {
        CPlenvoView* view = theApp.View();
        if (!view) return false;
        const std::vector<CDialog*> open = platform::RunningModalDialogs();
        CDialog* top = open.empty() ? nullptr : open.back();
        if (auto* seats = dynamic_cast<CDlg432Players*>(top)) {
            if (m_host) SeatThePerson(*seats);
            return false;
        }
        if (CGameEntry* g = view->GameId == m_game.id ? view->CurrentGame() : nullptr;
            g && !(view->m_DlgOnline && view->m_DlgOnline->m_bOpen))
            return AtTable(*g);
        if (!top) return false;
        if (top->TemplateId() != m_lastTop) {
            m_lastTop = top->TemplateId();
            std::fprintf(stderr, "%s: dialog %d\n", Name(), m_lastTop);
        }
        if (auto* ok = dynamic_cast<COK*>(top)) {
            std::fprintf(stderr, "%s: box \"%s\"\n", Name(), ok->m_Text.c_str());
            ok->ClickControl(IDOK);
        } else if (auto* ask = dynamic_cast<CYESNO*>(top)) {
            std::fprintf(stderr, "%s: question \"%s\", answered No\n", Name(), ask->m_Text.c_str());
            ask->OnNo();
        } else if (top->TemplateId() == CIzborNaIgra::IDD) {
            top->ClickControl(kSelectionOnline);
        } else if (top->TemplateId() == CDlgConnect::IDD) {
            if (!m_registered) {
                top->ClickControl(CDlgConnect::IDC_REGISTRATION);
            } else if (Due()) {
                top->SetDlgItemText(CDlgConnect::IDC_USERNAME, Name());
                top->SetDlgItemText(CDlgConnect::IDC_PASSWORD, kPassword);
                top->ClickControl(IDOK);
            }
        } else if (top->TemplateId() == COnlineRegistration::IDD) {
            if (Due()) {
                top->SetDlgItemText(COnlineRegistration::IDC_EMAIL, std::string(Name()) + "@mail.com");
                top->SetDlgItemText(COnlineRegistration::IDC_USERNAME, Name());
                top->SetDlgItemText(COnlineRegistration::IDC_PASSWORD, kPassword);
                top->SetDlgItemText(COnlineRegistration::IDC_RETYPE, kPassword);
                top->ClickControl(IDOK);
                m_registered = true;
            }
        } else if (auto* lobby = dynamic_cast<CDlgOnline*>(top)) {
            if (lobby->m_bOpen) Lobby(*lobby);
        }
        return false;
    }

private:
    static constexpr int kSelectionOnline = 1086; // the selection's "Online Game" button
    static constexpr const char* kPassword = "pw1";

    const char* Name() const { return m_host ? "hoster" : "joiner"; }

    // An action that may have to be repeated (a dialog that stays) waits a second between tries.
    bool Due() {
        if (m_since.isValid() && m_since.elapsed() < 1000) return false;
        m_since.start();
        return true;
    }

    void Lobby(CDlgOnline& lobby) {
        const std::string title = CMain::Tr(m_game.title);
        if (lobby.m_strGame != m_game.title) {
            auto* games = lobby.Item<CComboBox>(CDlgOnline::IDC_GAME);
            if (Due() && games && games->SelectString(-1, title) >= 0) lobby.OnChanged(CDlgOnline::IDC_GAME);
            return;
        }
        if (m_host) {
            // A chip table waits for the lobby to show the user's chips.
            const bool chips = std::string_view(m_game.id) == "Poker";
            if ((!chips || lobby.m_fChips >= 2.0f) && Due()) lobby.ClickControl(CDlgOnline::IDC_CREATE);
            return;
        }
        auto* list = lobby.Item<CListCtrl>(CDlgOnline::IDC_TABLES);
        for (int r = 0; list && r < list->GetItemCount(); ++r)
            if (list->GetItemText(r, 1) == "hoster" && Due()) {
                list->SetSelectedItem(r);
                lobby.ClickControl(CDlgOnline::IDC_TABLES);
                lobby.ClickControl(CDlgOnline::IDC_JOIN);
                return;
            }
    }

    void SeatThePerson(CDlg432Players& seats) {
        CComboBox* second = seats.SeatList(2);
        if (!second || second->FindStringExact(-1, "joiner") < 0 || !Due()) return;
        if (seats.SeatAskerAtTwo("joiner")) seats.ClickControl(IDOK);
    }

    // A poker table: the person asks for his seat, each buys in, and the host deals once the
    // person has chips; false while one of these is still to come.
    static bool PokerSeated(CPoker& p) {
        if (p.m_Watching) {
            if (!p.m_HasSeat && !p.m_BuyInRequested) p.RequestBuyIn(2);
            return false;
        }
        if (p.m_AwaitingBuyIn == 1) {
            if (!p.m_Moving && !p.m_ChipsMoving) p.BuyIn(1, p.m_MinBuyIn);
            return false;
        }
        if (p.m_TableCreator && p.m_CanStartTable && p.m_Phase == -1) {
            if (p.m_SeatKind[2] == 3 && p.m_Stack[2] > 0) p.SendSeatMessages();
            return false;
        }
        return true;
    }

    // A person's seat (the host's or the joiner's) on turn, the same for two seconds, with the
    // stretch's time and more left on its count.
    bool AtTable(CGameEntry& g) {
        if (auto* p = dynamic_cast<CPoker*>(&g); p && !PokerSeated(*p)) return false;
        const int seat = g.TurnTimerSeat();
        const bool person = (seat == 1 || seat == 2) && g.TurnTimeLeft() > m_seconds + 4;
        if (!person || seat != m_seat) {
            m_seat = person ? seat : 0;
            m_countAtSteady = g.TurnTimeLeft();
            m_steady.start();
            return false;
        }
        // A count that stands still is a table still on its way there (a deal, calls replayed).
        if (m_steady.elapsed() < 2000 || g.TurnTimeLeft() >= m_countAtSteady) return false;
        if (!std::exchange(m_toldAtTable, true))
            std::fprintf(stderr, "%s: seat %d on turn, %d s of %d left, phase %d\n", Name(), seat, g.TurnTimeLeft(),
                     g.TurnTimeLimit(), g.m_Phase);
        return true;
    }

    bool m_host;
    const OnlineGame& m_game;
    int m_seconds;
    bool m_registered = false;
    int m_seat = 0;
    int m_countAtSteady = 0;
    bool m_toldAtTable = false;
    int m_lastTop = 0;
    QElapsedTimer m_since, m_steady;
};

void Look(QTimer& step, OnlineSide& side, int seconds);

// The host's or the person's program at an online table of the server on loopback `port`.
int RunOnlineTable(int argc, char** argv, bool host, const OnlineGame& game, int seconds, int port) {
    platform::WriteProfileString("Options", "language", "English");
    platform::WriteProfileString("Options", "server1", "Loopback");
    platform::WriteProfileString("Options", "server1_ip", "127.0.0.1");
    platform::WriteProfileInt("Options", "server1_port", port);
    platform::WriteProfileString("Options", "cserver", "Loopback");
    // Two seats at the smallest stake the blinds box offers.
    platform::WriteProfileString("Options", "poker_players", "2/2");
    static AnsweringBoxes boxes;
    platform::SetMessageBoxBackend(&boxes);
    return platform::RunApplication(argc, argv, [host, &game, seconds] {
        if (!theApp.InitInstance()) return false;
        CPlenvoView& v = *theApp.View();
        v.m_RunBlinds = [&v] {
            if (v.m_Blinds) v.m_Blinds->m_fStake = 1.0f;
            return IDOK;
        };
        auto* step = new QTimer(qApp);
        auto side = std::make_shared<OnlineSide>(host, game, seconds);
        // Each look runs from a timer of its own: an action that opens a modal dialog runs its loop
        // there, and the periodic timer (never re-entered by Qt) goes on into it.
        QObject::connect(step, &QTimer::timeout, [step, side, seconds] {
            QTimer::singleShot(0, step, [step, side, seconds] { Look(*step, *side, seconds); });
        });
        step->start(100);
        return true;
    });
}

void Look(QTimer& step, OnlineSide& side, int seconds) {
    if (!step.isActive()) return;
    // The parent starts both sides' stretches together once both are at the table at once: each
    // says when it gets there and when its turn moves on.
    static bool ready = false;
    if (const bool atTable = side.Step(); atTable != ready) {
        ready = atTable;
        std::printf(ready ? "ready\n" : "unready\n");
        std::fflush(stdout);
    }
    if (!ready) return;
    pollfd in{0, POLLIN, 0};
    char go[8] = {};
    if (poll(&in, 1, 0) <= 0 || read(0, go, sizeof go) <= 0) return;
    step.stop();
    const CGameEntry* g = theApp.View()->CurrentGame();
    MeasureIdle(
        seconds,
        [seat = g ? g->TurnTimerSeat() : -1] {
            const CGameEntry* now = theApp.View() ? theApp.View()->CurrentGame() : nullptr;
            std::printf(" seats-on-turn %d %d", seat, now ? now->TurnTimerSeat() : -1);
        },
        true);
}

// Waits for the game selection that the first tick opens, lets it settle, then measures.
int RunIdleSelection(int argc, char** argv, int seconds) {
    return platform::RunApplication(argc, argv, [seconds] {
        if (!theApp.InitInstance()) return false;
        auto* step = new QTimer(qApp);
        QObject::connect(step, &QTimer::timeout, [step, seconds] {
            const std::vector<CDialog*> open = platform::RunningModalDialogs();
            if (open.empty() || open.back()->TemplateId() != CIzborNaIgra::IDD) return;
            step->stop();
            QTimer::singleShot(3000, [seconds] { MeasureIdle(seconds); });
        });
        step->start(100);
        return true;
    });
}

// Milliseconds from starting the program to its "painted"; negative when it did not say so.
double TimeToFirstPaint(const QString& program, const QStringList& args) {
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer t;
    t.start();
    p.start(program, args);
    if (!p.waitForStarted(10000)) return -1;
    QByteArray out;
    while (!out.contains("painted") && p.waitForReadyRead(30000))
        out += p.readAllStandardOutput();
    const double ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
    p.waitForFinished(10000);
    return out.contains("painted") ? ms : -1;
}

// Instructions from starting the program to its first paint, counted by callgrind: all its threads
// together, and its main thread alone (what the first paint waits for; the others run beside it).
// Negative when valgrind is not there or the run said nothing.
struct Instructions {
    double all = -1;
    double main = -1;
};
Instructions InstructionsToFirstPaint(const QString& program, const QStringList& args) {
    Instructions result;
    const QString valgrind = QStandardPaths::findExecutable("valgrind");
    QTemporaryDir out;
    if (valgrind.isEmpty() || !out.isValid()) return result;
    QProcess p;
    p.start(valgrind, QStringList{"--tool=callgrind", "--separate-threads=yes",
                                  "--callgrind-out-file=" + out.path() + "/cg.%p"} +
                          QStringList{program} + args);
    if (!p.waitForStarted(10000) || !p.waitForFinished(600000)) {
        p.kill();
        p.waitForFinished(5000);
        return result;
    }
    if (!p.readAllStandardOutput().contains("painted")) return result;
    // The program's own count: children it starts report theirs under their own process ids.
    const QString err = QString::fromLocal8Bit(p.readAllStandardError());
    const QRegularExpressionMatch pid = QRegularExpression("==([0-9]+)==").match(err);
    if (!pid.hasMatch()) return result;
    const QRegularExpressionMatch m =
        QRegularExpression("==" + pid.captured(1) + "== Collected\\s*:\\s*([0-9]+)").match(err);
    if (m.hasMatch()) result.all = m.captured(1).toDouble();
    // Thread 1 is the main thread; its file ends in "-01".
    QFile first(out.path() + "/cg." + pid.captured(1) + "-01");
    if (first.open(QIODevice::ReadOnly)) {
        const QRegularExpressionMatch t =
            QRegularExpression("\\ntotals:\\s*([0-9]+)").match(QString::fromLatin1(first.readAll()));
        if (t.hasMatch()) result.main = t.captured(1).toDouble();
    }
    return result;
}

// Where the programs draw: the desktop's X, else an Xvfb of our own, else offscreen. Returns the
// Xvfb process to end afterwards (null when none was started) and names the choice in `what`.
QProcess* ChooseDisplay(std::string& what) {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        what = "QT_QPA_PLATFORM=" + qEnvironmentVariable("QT_QPA_PLATFORM").toStdString();
        return nullptr;
    }
    if (!qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
        what = "X on " + qEnvironmentVariable("DISPLAY").toStdString();
        return nullptr;
    }
    const QString xvfb = QStandardPaths::findExecutable("Xvfb");
    if (!xvfb.isEmpty()) {
        for (int n = 90 + static_cast<int>(QCoreApplication::applicationPid() % 50); n < 200; ++n) {
            const QString socket = "/tmp/.X11-unix/X" + QString::number(n);
            if (QFile::exists(socket) || QFile::exists("/tmp/.X" + QString::number(n) + "-lock")) continue;
            auto* server = new QProcess;
            server->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            server->start(xvfb,
                          {":" + QString::number(n), "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"});
            if (!server->waitForStarted(5000)) {
                delete server;
                break;
            }
            for (int i = 0; i < 100 && !QFile::exists(socket) && server->state() == QProcess::Running; ++i)
                QThread::msleep(50);
            if (!QFile::exists(socket)) {
                server->kill();
                server->waitForFinished(5000);
                delete server;
                continue;
            }
            qputenv("DISPLAY", (":" + QString::number(n)).toUtf8());
            qputenv("QT_QPA_PLATFORM", "xcb");
            what = "Xvfb on :" + std::to_string(n);
            return server;
        }
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    what = "offscreen (no X)";
    return nullptr;
}

// A desktop has a session bus: without one, each program's first use of D-Bus (Qt's accessibility
// at the first window) tries to start one through every folder of PATH and fails, a cost of this
// machine only. Where there is none, a bus of our own for the runs (null when none was started).
QProcess* ChooseSessionBus(std::string& what) {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        what = "the session's";
        return nullptr;
    }
    const QString daemon = QStandardPaths::findExecutable("dbus-daemon");
    if (daemon.isEmpty()) {
        what = "none (no dbus-daemon)";
        return nullptr;
    }
    auto* bus = new QProcess;
    bus->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    bus->start(daemon, {"--session", "--nofork", "--print-address=1"});
    QByteArray address;
    while (bus->waitForStarted(5000) && !address.contains('\n') && bus->waitForReadyRead(5000))
        address += bus->readAllStandardOutput();
    if (!address.contains('\n')) {
        bus->kill();
        bus->waitForFinished(5000);
        delete bus;
        what = "none (dbus-daemon did not start)";
        return nullptr;
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", address.trimmed());
    what = "one of its own";
    return bus;
}

void EndProcess(QProcess* p) {
    if (!p) return;
    p->terminate();
    if (!p->waitForFinished(5000)) p->kill();
    p->waitForFinished(5000);
    delete p;
}

int EndDisplay(QProcess* xvfb, QProcess* bus) {
    EndProcess(bus);
    EndProcess(xvfb);
    return 0;
}

double Median(std::vector<double> v) {
    if (v.empty()) return -1;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// What a measuring child printed: "idle USED WALL wakes ALL MAIN", then what its mode adds.
struct IdleFigures {
    bool read = false;
    double used = 0, wall = 0;
    long wakes = 0, mainWakes = 0;
    int work = -1;             // the table's steps with work at the end (-1: no table)
    int seatAt = -1, seatEnd = -1; // the seat on turn at the stretch's start and end (online)
    double Percent() const { return wall > 0 ? 100.0 * used / wall : 0; }
    double WakesPerSecond() const { return wall > 0 ? static_cast<double>(wakes) / wall : 0; }
    double MainWakesPerSecond() const { return wall > 0 ? static_cast<double>(mainWakes) / wall : 0; }
};

IdleFigures ReadIdle(const QByteArray& out) {
    IdleFigures f;
    const int at = out.indexOf("idle ");
    if (at < 0) return f;
    const char* line = out.constData() + at;
    f.read = std::sscanf(line, "idle %lf %lf wakes %ld %ld", &f.used, &f.wall, &f.wakes, &f.mainWakes) == 4 &&
             f.wall > 0;
    if (const char* w = std::strstr(line, "steps-with-work ")) std::sscanf(w, "steps-with-work %d", &f.work);
    if (const char* t = std::strstr(line, "seats-on-turn ")) std::sscanf(t, "seats-on-turn %d %d", &f.seatAt, &f.seatEnd);
    return f;
}

void PrintIdle(const std::string& what, const IdleFigures& f) {
    if (!f.read) {
        std::printf("idle, %s: no figure\n", what.c_str());
        return;
    }
    std::printf("idle, %s: %.3f s of CPU in %.1f s, %.2f %% of one core, %.1f wake-ups a second (%.1f of them "
                "the main thread's)",
                what.c_str(), f.used, f.wall, f.Percent(), f.WakesPerSecond(), f.MainWakesPerSecond());
    if (f.work >= 0) std::printf(" (steps with work: %d)", f.work);
    std::printf("\n");
}

// The online tables: for each game a server of its own on loopback, the host's and the person's
// programs (each with settings and a cache folder of its own) measured over the same stretch, and
// a local four-player Belote table in the same run for reference.
int OnlineParent(int argc, char** argv, int seconds, std::vector<std::string> games) {
    QCoreApplication app(argc, argv);
    if (games.empty())
        for (const OnlineGame& g : kOnlineGames) games.emplace_back(g.name);
    QTemporaryDir dir;
    std::string display, busWhat;
    QProcess* xvfb = ChooseDisplay(display);
    QProcess* bus = ChooseSessionBus(busWhat);
    std::printf("display: %s, session bus: %s\n", display.c_str(), busWhat.c_str());
    const QString self = QCoreApplication::applicationFilePath();
    const QString bin = QCoreApplication::applicationDirPath();
    const auto environment = [&dir](const QString& who) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        QDir(dir.path()).mkpath(who + "/cache");
        env.insert("MORVANTI_SETTINGS", dir.filePath(who + "/settings.ini"));
        env.insert("XDG_CACHE_HOME", dir.filePath(who + "/cache"));
        return env;
    };
    const auto start = [&](QProcess& p, const QString& who, const QStringList& args) {
        p.setProcessEnvironment(environment(who));
        p.setStandardErrorFile(dir.filePath(who + ".log"));
        p.start(self, args);
    };
    {
        QProcess local;
        start(local, "local", {"--idle", QString::number(seconds)});
        local.waitForFinished((seconds + 120) * 1000);
        PrintIdle("a local Belote table", ReadIdle(local.readAllStandardOutput()));
        std::fflush(stdout);
    }
    for (const std::string& name : games) {
        const OnlineGame* game = OnlineGameNamed(name);
        if (!game) {
            std::printf("online, %s: no such game here\n", name.c_str());
            continue;
        }
        QProcess server;
        server.setProgram(bin + "/morvanti-server");
        server.setArguments({"--port", "0", "--web-port", "0", "--db", dir.filePath(QString(game->name) + ".sqlite")});
        server.setStandardErrorFile(dir.filePath(QString(game->name) + "-server.log"));
        server.start();
        QByteArray said;
        const int port = server.waitForStarted(10000) ? ListeningPort(server, 10000, &said) : 0;
        if (port == 0) {
            std::printf("online, %s: the server did not start\n", game->name);
            continue;
        }
        const QStringList args{QString(game->name), QString::number(seconds), QString::number(port)};
        QProcess host, person;
        start(host, QString(game->name) + "-host", QStringList{"--online-table", "host"} + args);
        start(person, QString(game->name) + "-person", QStringList{"--online-table", "person"} + args);
        // Both at the table first, then both measure the same stretch, and neither leaves before
        // the other's figures are in.
        QByteArray out[2];
        QProcess* sides[2] = {&host, &person};
        QElapsedTimer waited;
        waited.start();
        bool started = false;
        // Each side's last word: "ready" or "unready".
        const auto ready = [&out] {
            for (const QByteArray& said : out)
                if (said.lastIndexOf("ready\n") < 0 || said.lastIndexOf("ready\n") == said.lastIndexOf("unready\n") + 2)
                    return false;
            return true;
        };
        const auto measured = [&out] {
            for (const QByteArray& said : out)
                if (const qsizetype at = said.indexOf("idle "); at < 0 || said.indexOf('\n', at) < 0) return false;
            return true;
        };
        while (waited.elapsed() < (seconds + 180) * 1000 && !(started && measured())) {
            for (int i = 0; i < 2; ++i) {
                sides[i]->waitForReadyRead(50);
                out[i] += sides[i]->readAllStandardOutput();
            }
            if (sides[0]->state() == QProcess::NotRunning || sides[1]->state() == QProcess::NotRunning) break;
            if (!started && ready()) {
                for (QProcess* p : sides) p->write("go\n");
                started = true;
            }
        }
        for (int i = 0; i < 2; ++i) {
            sides[i]->kill();
            sides[i]->waitForFinished(5000);
            out[i] += sides[i]->readAllStandardOutput();
        }
        for (auto [said, who, log] : {std::tuple{&out[0], "the host", "-host.log"}, std::tuple{&out[1], "the person", "-person.log"}}) {
            const IdleFigures f = ReadIdle(*said);
            std::string what = std::string("online ") + game->name + ", " + who;
            if (f.read) what += " (seat " + std::to_string(f.seatAt) + " on turn" +
                                (f.seatEnd == f.seatAt ? "" : ", seat " + std::to_string(f.seatEnd) + " at the end") + ")";
            PrintIdle(what, f);
            // Where it stopped, when it gave no figure.
            QFile file(dir.filePath(QString(game->name) + log));
            if (!f.read && file.open(QIODevice::ReadOnly)) {
                const QList<QByteArray> lines = file.readAll().split('\n');
                for (qsizetype i = std::max<qsizetype>(0, lines.size() - 6); i < lines.size(); ++i)
                    if (!lines[i].isEmpty()) std::printf("  %s\n", lines[i].constData());
            }
        }
        std::fflush(stdout);
        server.terminate();
        if (!server.waitForFinished(5000)) server.kill();
        server.waitForFinished(5000);
    }
    return EndDisplay(xvfb, bus);
}

int Parent(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
    const int idleSeconds = argc > 2 ? std::max(0, std::atoi(argv[2])) : 10;
    const bool callgrind =
        std::find(argv + 1, argv + argc, std::string_view("--no-callgrind")) == argv + argc;
    QCoreApplication app(argc, argv);
    QTemporaryDir settings;
    qputenv("MORVANTI_SETTINGS", (settings.path() + "/bench.ini").toUtf8());
    std::string display;
    QProcess* xvfb = ChooseDisplay(display);
    std::printf("display: %s\n", display.c_str());
    std::string busWhat;
    QProcess* bus = ChooseSessionBus(busWhat);
    std::printf("session bus: %s\n", busWhat.c_str());
    const QString self = QCoreApplication::applicationFilePath();
    const QString bare = QCoreApplication::applicationDirPath() + "/bench_bare_window";

    std::vector<double> program, window, oneGame;
    // One of each first, not counted: they find the libraries and fonts in the page cache then.
    TimeToFirstPaint(bare, {});
    TimeToFirstPaint(self, {"--first-paint"});
    TimeToFirstPaint(self, {"--first-paint-one-game"});
    for (int i = 0; i < runs; ++i) {
        if (const double ms = TimeToFirstPaint(bare, {}); ms >= 0) window.push_back(ms);
        if (const double ms = TimeToFirstPaint(self, {"--first-paint"}); ms >= 0) program.push_back(ms);
        if (const double ms = TimeToFirstPaint(self, {"--first-paint-one-game"}); ms >= 0)
            oneGame.push_back(ms);
    }
    const double w = Median(window), p = Median(program), o = Median(oneGame);
    std::printf("start-up to first paint (median of %d, ms): bare Qt window %.1f, program %.1f", runs, w, p);
    if (w > 0 && p > 0) std::printf(", ratio %.2f (goal at most 1.3)", p / w);
    std::printf("\n");
    std::printf("  the program with one game registered %.1f", o);
    if (w > 0 && o > 0) std::printf(", ratio %.2f", o / w);
    if (p > 0 && o > 0) std::printf("; all games to one %.2f", p / o);
    std::printf("\n");
    Instructions wi, pi, oi;
    if (callgrind) {
        wi = InstructionsToFirstPaint(bare, {});
        pi = InstructionsToFirstPaint(self, {"--first-paint"});
        oi = InstructionsToFirstPaint(self, {"--first-paint-one-game"});
    }
    if (!callgrind)
        std::printf("instructions to first paint: not measured (--no-callgrind)\n");
    else if (wi.all > 0 && pi.all > 0)
        std::printf(
            "instructions to first paint (callgrind): bare Qt window %.1f M, program %.1f M, ratio %.2f\n",
            wi.all / 1e6, pi.all / 1e6, pi.all / wi.all);
    else
        std::printf("instructions to first paint: no figure (valgrind missing or the run failed)\n");
    if (wi.main > 0 && pi.main > 0)
        std::printf("  of them on the main thread: bare Qt window %.1f M, program %.1f M, ratio %.2f "
                    "(goal at most 2.0)\n",
                    wi.main / 1e6, pi.main / 1e6, pi.main / wi.main);
    if (oi.all > 0 && oi.main > 0 && pi.all > 0 && pi.main > 0)
        std::printf("  the program with one game registered: %.1f M, %.1f M on the main thread; all games "
                    "to one %.3f, %.3f on the main thread\n",
                    oi.all / 1e6, oi.main / 1e6, pi.all / oi.all, pi.main / oi.main);

    const auto idle = [idleSeconds](const QString& program, const QStringList& args, const char* what) {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(program, args);
        p.waitForFinished((idleSeconds + 120) * 1000);
        PrintIdle(what, ReadIdle(p.readAllStandardOutput()));
    };
    if (idleSeconds == 0) return EndDisplay(xvfb, bus);
    idle(self, {"--idle-selection", QString::number(idleSeconds)}, "the game selection (goal at most 0.5 %)");
    idle(self, {"--idle", QString::number(idleSeconds)}, "a local Belote table (goal at most 0.5 %)");
    const char* const games[][2] = {
        {"Bridge", "a local Bridge table waiting for the person's call or card"},
        {"Poker", "a local Hold'em table waiting for the person's button"},
        {"DrawPoker", "a local Draw Poker table waiting for the person's button"},
        {"Svara", "a local ten-seat Svara table waiting for the person's button"},
        {"BJ", "a local Black Jack table waiting for the person's bet"},
        {"Tabla", "a local Backgammon board waiting for the person's roll"},
        {"Domino2", "a local two-player Domino table waiting for the person's tile"},
        {"OKEY", "a local OKEY table waiting for the person's take or discard"},
        {"NSSC", "a local Ludo table waiting for the person's throw"},
        {"Monopoly", "a local Monopoly table waiting for the person's throw"}};
    for (const auto& [game, what] : games)
        idle(self, {"--idle", QString::number(idleSeconds), "--idle-game", game},
             (std::string(what) + " (goal at most 0.5 %)").c_str());
    idle(bare, {"--idle-quiet", QString::number(idleSeconds)}, "a bare Qt window");
    idle(bare, {"--idle", QString::number(idleSeconds)}, "a bare Qt window with one 16 ms timer");
    return EndDisplay(xvfb, bus);
}

} // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "--first-paint") return RunProgramUntilFirstPaint(argc, argv);
    if (mode == "--first-paint-one-game") {
        games::KeepOnlyGames(OnlyFourPlayerBelote);
        return RunProgramUntilFirstPaint(argc, argv);
    }
    if (mode == "--idle") {
        const std::string game = argc > 4 && std::string(argv[3]) == "--idle-game" ? argv[4] : "Belote";
        return RunIdleTable(argc, argv, argc > 2 ? std::max(1, std::atoi(argv[2])) : 10, game);
    }
    if (mode == "--online-idle") {
        const int seconds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;
        return OnlineParent(argc, argv, seconds, std::vector<std::string>(argv + std::min(argc, 3), argv + argc));
    }
    if (mode == "--online-table" && argc > 5) {
        const OnlineGame* game = OnlineGameNamed(argv[3]);
        if (!game) return 2;
        return RunOnlineTable(argc, argv, std::string(argv[2]) == "host", *game, std::max(1, std::atoi(argv[4])),
                              std::atoi(argv[5]));
    }
    if (mode == "--idle-selection")
        return RunIdleSelection(argc, argv, argc > 2 ? std::max(1, std::atoi(argv[2])) : 10);
    return Parent(argc, argv);
}
