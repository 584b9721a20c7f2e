// The game selection road: the selection dialog, the chosen game's start dialog, the play counter,
// and then a new local game or the online start.
#include <memory>

#include "app/MainFrame.h"
#include "app/OK.h"
#include "dialogs/IgraBJDlg.h"
#include "dialogs/IgraBelotDlg.h"
#include "dialogs/IgraBlatoDlg.h"
#include "dialogs/IgraBridge.h"
#include "dialogs/IgraChess.h"
#include "dialogs/IgraDominoDlg.h"
#include "dialogs/IgraMonopoly.h"
#include "dialogs/IgraNSSC.h"
#include "dialogs/IgraOKEY.h"
#include "dialogs/IgraPoker.h"
#include "dialogs/IgraSantaseDlg.h"
#include "dialogs/IgraSvara.h"
#include "dialogs/IgraTabla.h"
#include "dialogs/IzborNaIgra.h"
#include "games/GameFactory.h"
#include "platform/App.h"
#include "platform/Profile.h"
#include "view/PlenvoView.h"

struct CPlenvoView::SelectionDialogs {
    CIzborNaIgra m_IzborNaIgra;
    CIgraBelotDlg m_IgraBelot;
    CIgraSantaseDlg m_IgraSantase;
    CIgraBlatoDlg m_IgraBlato;
    CIgraTabla m_IgraTabla;
    CIgraBridge m_IgraBridge;
    CIgraPoker m_IgraPoker;
    CIgraDominoDlg m_IgraDomino;
    CIgraOKEY m_IgraOKEY;
    CIgraNSSC m_IgraNSSC;
    CIgraChess m_IgraChess;
    CIgraMonopoly m_IgraMonopoly;
    CIgraSvara m_IgraSvara;
    CIgraBJDlg m_IgraBJ;

    // The start dialog of a selection code and the further output the view reads from it.
    CStartDialog* StartDialogFor(int code, int** extra) {
        *extra = nullptr;
        switch (code) {
        case 1: return &m_IgraBelot;
        case 2: return &m_IgraSantase;
        case 3: *extra = &m_IgraBlato.m_nRounds; return &m_IgraBlato;
        case 5: return &m_IgraTabla;
        case 6: return &m_IgraBridge;
        case 7: *extra = &m_IgraPoker.m_nPlayers; return &m_IgraPoker;
        case 9: *extra = &m_IgraDomino.m_nTiles; return &m_IgraDomino;
        case 10: return &m_IgraOKEY;
        case 11: return &m_IgraNSSC;
        case 12: return &m_IgraChess;
        case 13: return &m_IgraMonopoly;
        case 14: *extra = &m_IgraSvara.m_nPlayers; return &m_IgraSvara;
        case 15: *extra = &m_IgraBJ.m_nPlayers; return &m_IgraBJ;
        default: return nullptr;
        }
    }
};

namespace {

CPlenvoView::StartChoice Local(const char* id, int arg = 0, int players = 0) {
    CPlenvoView::StartChoice c;
    c.kind = CPlenvoView::StartChoice::Local;
    c.local = {id, arg, players};
    return c;
}

CPlenvoView::StartChoice Online() {
    CPlenvoView::StartChoice c;
    c.kind = CPlenvoView::StartChoice::Online;
    return c;
}
} // namespace

CPlenvoView::StartChoice CPlenvoView::ChoiceFor(int code, int result, int extra) {
    switch (code) {
    case 1:
        if (result == 1) return Local("Belot2");
        if (result == 2) return Local("Belot3");
        if (result == 3) return Local("Belot4");
        if (result >= 7 && result <= 9) return Online();
        break;
    case 2:
    case 3:
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15: {
        static const char* const ids[] = {"", "", "Santase", "Blato", "", "", "", "", "", "",
                                          "OKEY", "NSSC", "Chess", "Monopoly", "Svara", "BJ"};
        if (result == 3) return Online();
        if (result != 1) break;
        if (code == 3) return Local("Blato", extra == 9 || extra == 21 ? extra : 15);
        if (code == 14 || code == 15) return Local(ids[code], 0, extra);
        return Local(ids[code]);
    }
    case 5:
        if (result >= 1 && result <= 4) return Local("Tabla", result - 1);
        if (result >= 7 && result <= 9) return Online();
        break;
    case 6:
        if (result == 1 || result == 2) return Local("Bridge", result);
        if (result == 3 || result == 4) return Online();
        break;
    case 7:
        if (result == 1) return Local("Poker", 0, extra);
        if (result == 2) return Online();
        if (result == 3) return Local("PokerOmaha", 0, extra);
        if (result == 4) return Local("DrawPoker", 0, extra);
        break;
    case 9:
        if (result == 1) return Local("Domino2", extra);
        if (result == 2) return Local("Domino3", extra);
        if (result == 3) return Local("Domino4", extra);
        if (result >= 7 && result <= 9) return Online();
        break;
    default:
        break;
    }
    return {};
}

std::string CPlenvoView::PlayCounterKey(int code) {
    switch (code) {
    case 1: return "igribelot";
    case 2: return "igrisantase";
    case 3: return "igriblato";
    case 5: return "igritabla";
    case 6: return "igribridge";
    case 7: return "igripoker";
    case 9: return "igridomino";
    case 10: return "igriokey";
    case 11: return "igrinssc";
    case 12: return "igrichess";
    case 13: return "igrimonopoly";
    case 14: return "igrisvara";
    case 15: return "igribj";
    default: return "";
    }
}

CPlenvoView::SelectionDialogs& CPlenvoView::Selection() {
    if (!m_SelectionDialogs) m_SelectionDialogs = std::make_shared<SelectionDialogs>();
    return *m_SelectionDialogs;
}

std::unique_ptr<CGameEntry> CPlenvoView::MakeLocalGame(const LocalStart& start) {
    if (m_MakeGame) return m_MakeGame(start);
    return games::MakeLocalGame(start.id, start.arg);
}

void CPlenvoView::OnSelectGame() {
    if (m_RunGameSelection) m_RunGameSelection();
}

void CPlenvoView::CloseGameSelection() {
    if (m_SelectionDialogs) m_SelectionDialogs->m_IzborNaIgra.Close();
}

void CPlenvoView::RunGameSelection() {
    HandlerScope scope(*this);
    m_SelectingGame = true;
    Invalidate(false);
    if (auto* frame = dynamic_cast<CMainFrame*>(platform::MainWindow())) m_pMainFrame = frame;
    ShowInfoBar(false, false);
    if (m_pMainFrame && m_pMainFrame->HasInfoBar()) m_pMainFrame->InfoBar().Clear();
    if (!GameId.empty()) Invalidate(false);

    if (IsOnlineGame()) {
        // At an online table F2 only leaves it.
        if (m_LeaveTable) m_LeaveTable();
        else ClearGame();
    } else {
        SelectionDialogs& d = Selection();
        for (;;) {
            // The old game goes now; one that called us from its own code is only retired.
            ClearGame();
            ShowChatBar(false);
            if (d.m_IzborNaIgra.DoModal() != IDOK) break;
            const int code = d.m_IzborNaIgra.m_nSelectedGame;
            if (code == 4 || code == 8) {
                if (m_GoOnline) m_GoOnline();
                else {
                    COK box;
                    box.SetText(CMain::Tr("Online play is not available yet."));
                    box.DoModal();
                    continue;
                }
                break;
            }
            if (code == CIzborNaIgra::kRegistration) {
                if (m_RunRegistration) m_RunRegistration();
                break;
            }
            int* extra = nullptr;
            CStartDialog* start = d.StartDialogFor(code, &extra);
            if (!start) break;
            if (start->DoModal() != IDOK) continue;
            const StartChoice choice = ChoiceFor(code, start->m_nResult, extra ? *extra : 0);
            std::unique_ptr<CGameEntry> game;
            if (choice.kind == StartChoice::Local) game = MakeLocalGame(choice.local);
            if ((choice.kind == StartChoice::Local && !game) ||
                (choice.kind == StartChoice::Online && !m_GoOnline)) {
                COK box;
                box.SetText(CMain::Tr(choice.kind == StartChoice::Local ? "This game is not available yet."
                                                                          : "Online play is not available yet."));
                box.DoModal();
                continue;
            }
            const std::string key = PlayCounterKey(code);
            platform::WriteProfileInt(platform::kOptions, key,
                                      platform::GetProfileInt(platform::kOptions, key, 0) + 1);
            if (choice.kind == StartChoice::Online) {
                m_GoOnline();
            } else if (choice.kind == StartChoice::Local) {
                if (SetGame(choice.local.id, std::move(game))) {
                    CurrentGame()->SetView(this);
                    StartLocalGame(choice.local.players);
                    if (m_FirstTickDone) Invalidate(true);
                }
            }
            break;
        }
    }

    if (m_StartNewVersionNotice) m_StartNewVersionNotice();
    m_SelectingGame = false;
    Invalidate(false);
    UpdateTableToolTips();
}
