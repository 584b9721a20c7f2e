#include "PeerRunner.h"

#include <algorithm>
#include <cstdio>

#include "app/INFO.h"
#include "app/MainFrame.h"
#include "app/OK.h"
#include "app/YESNO.h"
#include "online/ChatBar.h"
#include "online/Dlg432Players.h"
#include "online/DlgConnect.h"
#include "online/DlgOnline.h"
#include "online/OnlineRegistration.h"
#include "platform/Dialog.h"
#include "platform/testkit/TestKit.h"
#include "view/PlenvoView.h"

namespace {

constexpr unsigned kTickTimer = 1;
constexpr unsigned kTickMs = 20;
constexpr int kSelectionDialog = 130;
constexpr int kSelectionOnline = 1086; // the selection's "Online Game" button
constexpr int kNewGameCommand = 32771; // F2: at an online table it leaves the table

// Acting flags of a step.
enum : int { kClicked = 1, kTyped = 2, kSelected = 4 };

CDialog* Top() {
    return PeerTopDialog();
}

int TopId() {
    CDialog* d = Top();
    return d ? d->TemplateId() : 0;
}

// The play step of a game: "play-" and its verb.
bool IsPlayStep(const PeerStep& s) {
    return s.verb.rfind("play-", 0) == 0;
}

// The lobby's game of a create code: a game of the peer's, or a table the peer only sits at.
std::string GameOfCode(const std::string& code) {
    for (const PeerGameEntry& e : PeerGames())
        if (const auto game = e.make(); game->CreateCode() == code) return game->LobbyTitle();
    static const std::pair<const char*, const char*> kOthers[] = {
        {"Br1", "Bridge Rubber"}, {"OKEY", "OKEY"}, {"Ludo", "Ludo"}, {"Monopoly", "Monopoly"}};
    for (const auto& [c, title] : kOthers)
        if (code == c) return title;
    return {};
}

} // namespace

PeerRunner::PeerRunner(CMainFrame& frame, CPlenvoView& view, std::vector<PeerStep> steps, int stepLimitMs)
    : m_frame(frame), m_view(view), m_steps(std::move(steps)), m_stepLimitMs(stepLimitMs) {
    // Four-player Belote's tables until a use step names a game (the program's own factory makes it).
    m_gameName = "belote";
    m_game = FindPeerGame(m_gameName)->make();
}

bool PeerRunner::Start() {
    if (m_steps.empty()) {
        m_finished = true;
        return true;
    }
    SetTimer(kTickTimer, kTickMs);
    return true;
}

void PeerRunner::OnTimer(unsigned id) {
    if (id == kTickTimer) Tick();
}

void PeerRunner::Report(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

bool PeerRunner::BoxSince(const std::string& text) const {
    const auto& boxes = testkit::Script().messageBoxes;
    for (std::size_t i = m_boxesAtStart; i < boxes.size(); ++i)
        if (boxes[i].find(text) != std::string::npos) return true;
    for (std::size_t i = m_ownBoxesAtStart; i < m_ownBoxes.size(); ++i)
        if (m_ownBoxes[i].find(text) != std::string::npos) return true;
    return false;
}

bool PeerRunner::AnswerOwnBox(CDialog* top) {
    if (auto* ok = dynamic_cast<COK*>(top)) {
        m_ownBoxes.push_back(ok->m_Text);
        Report("# box: " + ok->m_Text);
        ok->ClickControl(IDOK);
        return true;
    }
    // The lobby's notice over itself (a lost seat): read and closed, so that the lobby's steps go on.
    if (auto* info = dynamic_cast<CINFO*>(top); info && m_view.m_DlgOnline->m_bOpen) {
        m_ownBoxes.push_back(info->m_Text);
        Report("# notice: " + info->m_Text);
        info->ClickControl(IDOK);
        return true;
    }
    if (auto* ask = dynamic_cast<CYESNO*>(top)) {
        m_ownBoxes.push_back(ask->m_Text);
        Report("# question (answered No): " + ask->m_Text);
        ask->OnNo();
        return true;
    }
    return false;
}

void PeerRunner::EndStep(Result r, const std::string& why) {
    const PeerStep& s = m_steps[m_index];
    if (r == Result::Done) {
        Report("ok " + s.line);
    } else {
        std::string boxes;
        for (std::size_t i = m_boxesAtStart; i < testkit::Script().messageBoxes.size(); ++i)
            boxes += " [" + testkit::Script().messageBoxes[i] + "]";
        Report("FAIL " + s.line + ": " + why + (boxes.empty() ? "" : "; boxes:" + boxes));
        m_failed = true;
        m_finished = true;
    }
    // The next step's time starts now: what happens between two ticks belongs to it.
    m_boxesAtStart = testkit::Script().messageBoxes.size();
    m_ownBoxesAtStart = m_ownBoxes.size();
    m_stepStarted = false;
    m_acted = 0;
    if (r == Result::Done && ++m_index >= m_steps.size()) m_finished = true;
}

void PeerRunner::Tick() {
    if (m_inTick) {
        // A modal loop that a step's own action opened: in play the game answers as a person
        // would, or the table waits out the turn; elsewhere a box of the program's own is answered,
        // so that the step sees it now and not when its count-down has run out.
        CDialog* top = Top();
        if (!top || m_finished) return;
        if (IsPlayStep(m_steps[m_index]))
            m_game->AnswerInMove(*this, *top);
        else
            AnswerOwnBox(top);
        return;
    }
    m_inTick = true;
    CDialog* top = Top();
    if (m_finished) {
        // Whatever is still open goes, so that the program unwinds to its top level.
        if (top) platform::EndModalDialogs();
        m_inTick = false;
        return;
    }
    const bool held = top && IsPlayStep(m_steps[m_index]) && m_game->HoldsBox(*this, *top);
    if (!held && AnswerOwnBox(top)) {
        m_inTick = false;
        return;
    }
    const PeerStep& s = m_steps[m_index];
    if (!m_stepStarted) {
        m_stepStarted = true;
        m_stepStart = std::chrono::steady_clock::now();
    }
    std::string why;
    const Result r = Poll(s, why);
    if (r != Result::Wait) {
        EndStep(r, why);
    } else {
        // Each new reason for waiting goes to the log: a failed run shows how far the step got.
        if (why != m_lastWhy) {
            const auto at = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::steady_clock::now() - m_runStart);
            std::fprintf(stderr, "[peer %6.1f s] %s: %s\n", static_cast<double>(at.count()) / 1000.0,
                         s.line.c_str(), why.c_str());
            m_lastWhy = why;
        }
        const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - m_stepStart);
        if (waited.count() > m_stepLimitMs)
            EndStep(Result::Fail, "not done after " + std::to_string(m_stepLimitMs) + " ms" +
                                      (why.empty() ? "" : " (" + why + ")") +
                                      "; dialog on top: " + std::to_string(TopId()));
    }
    m_inTick = false;
}

PeerRunner::Result PeerRunner::Poll(const PeerStep& s, std::string& why) {
    const std::string& v = s.verb;
    CChatBar& bar = m_frame.ChatBar();
    if (v == "register") return Register(s, why);
    if (v == "login") return LogIn(s, why, false);
    if (v == "guest") return LogIn(s, why, true);
    if (v == "create") return Create(s, why);
    if (v == "join") return JoinOrWatch(s, why, false);
    if (v == "watch") return JoinOrWatch(s, why, true);
    if (v == "join-kept") return JoinOrWatch(s, why, false, true);
    if (v == "seat-when-asked") return SeatWhenAsked(s, why);
    if (v == "chat") return Chat(s, why);
    if (v == "quit") return Quit();
    if (v.rfind("use-", 0) == 0) {
        const PeerGameEntry* game = FindPeerGame(v.substr(4));
        if (!game) return why = "no such game", Result::Fail;
        m_gameName = game->name;
        m_game = game->make();
        m_game->Use(*this);
        return Result::Done;
    }
    if (IsPlayStep(s)) {
        const PeerGameEntry* game = FindPeerGame(m_gameName);
        if (v.substr(5) != game->play) return why = "the tables are of " + m_gameName, Result::Fail;
        const int deals = std::atoi(s.args[0].c_str()), seat = std::atoi(s.args[1].c_str());
        if (restSeat > 0) {
            // Once: from the seat's coming to show the name (after another's) until it shows another.
            const CGameEntry* g = m_view.CurrentGame();
            const std::string shown = g ? g->m_Name[static_cast<std::size_t>(restSeat)] : std::string();
            if (shown == restName && !restFrom.empty() && restFrom != restName) resting = true;
            if (!shown.empty()) restFrom = shown;
            if (resting && shown == restName)
                return why = "resting while seat " + std::to_string(restSeat) + " shows " + restName,
                       Result::Wait;
            if (resting) {
                Report("# rested while seat " + std::to_string(restSeat) + " showed " + restName);
                restSeat = 0;
                resting = false;
            }
        }
        const Result r = m_game->Play(*this, deals, seat, why);
        if (r != Result::Wait) {
            restSeat = 0;
            resting = false;
        }
        return r;
    }
    if (v == "expect-watchers")
        return m_game->KnowsWatchers(*this) ? Result::Done : (why = "no watchers known", Result::Wait);
    if (v == "expect-seat") {
        const int seat = std::atoi(s.args[0].c_str());
        CGameEntry* g = m_view.CurrentGame();
        if (!g || seat < 1 || seat >= kSeatSlots) return why = "no table", Result::Wait;
        why = "seat " + s.args[0] + " shows \"" + g->m_Name[static_cast<std::size_t>(seat)] + "\"";
        return g->m_Name[static_cast<std::size_t>(seat)] == s.args[1] ? Result::Done : Result::Wait;
    }
    if (v == "expect-watcher")
        return bar.m_lstWatchers.IsWindow() && bar.m_lstWatchers.FindStringExact(-1, s.args[0]) >= 0
                   ? Result::Done
                   : Result::Wait;
    if (v == "send-game") {
        // What a hostile or broken client could put on the wire, as the table's own game message.
        if (m_view.GameId.empty()) return why = "not at a table", Result::Wait;
        return m_view.SendGame(s.rest) ? Result::Done : (why = "not sent", Result::Fail);
    }
    if (v == "burst" || v == "after-lead-burst") {
        // "N TEXT": a hostile client's burst, one write of N messages.
        const int n = s.args.size() >= 2 ? std::atoi(s.args[0].c_str()) : 0;
        if (n < 1 || n > 100000) return why = "a burst of 1 to 100000 messages", Result::Fail;
        const std::string text = s.rest.substr(s.rest.find(' ') + 1);
        std::string glued = text;
        glued.reserve((text.size() + 1) * static_cast<std::size_t>(n));
        for (int i = 1; i < n; ++i)
            glued += "|" + text;
        if (v == "after-lead-burst") {
            afterLead.push_back(glued);
            return Result::Done;
        }
        if (m_view.GameId.empty()) return why = "not at a table", Result::Wait;
        if (!m_view.SendGame(glued)) return why = "not sent", Result::Fail;
        Report("# burst of " + std::to_string(n) + " sent");
        return Result::Done;
    }
    if (v == "after-lead") {
        afterLead.push_back(s.rest);
        return Result::Done;
    }
    if (v == "withhold") {
        if (s.args.empty()) return why = "nothing named", Result::Fail;
        if (!m_withheld.Hold(m_view, s.args,
                             [this](const std::string& text) { Report("# withheld: " + text); }))
            return why = "no connection", Result::Fail;
        return Result::Done;
    }
    if (v == "end-mid-turn") {
        endMidTurn = true;
        return Result::Done;
    }
    if (v == "rest-while-seat") {
        restSeat = std::atoi(s.args[0].c_str());
        restName = s.args[1];
        restFrom.clear();
        resting = false;
        if (restSeat < 1 || restSeat >= kSeatSlots) return why = "no such seat", Result::Fail;
        return Result::Done;
    }
    if (v == "expect-chat") {
        why = "the chat shows: " + bar.ChatText();
        return bar.ChatText().find(s.rest) != std::string::npos ? Result::Done : Result::Wait;
    }
    if (v == "leave") {
        if (m_view.GameId.empty()) return why = "not at a table", Result::Fail;
        if (CDialog* top = Top()) {
            m_game->AnswerBeforeLeave(*top);
            return why = "a dialog is open", Result::Wait;
        }
        if (!testkit::ChooseMenuCommand(m_frame, kNewGameCommand))
            return why = "the New Game command failed", Result::Fail;
        if (!m_view.GameId.empty()) return why = "still at the table", Result::Fail;
        return Result::Done;
    }
    if (v == "expect-lobby") {
        const bool open = TopId() == CDlgOnline::IDD && m_view.m_DlgOnline->m_bOpen;
        return open ? Result::Done : Result::Wait;
    }
    if (v == "expect-closed") {
        if (!BoxSince("No connection with server")) return why = "no box", Result::Wait;
        if (m_view.m_Online) return why = "still online", Result::Wait;
        if (!m_view.GameId.empty()) return why = "still at the table " + m_view.GameId, Result::Fail;
        if (m_frame.IsBarVisible(&bar)) return why = "the chat bar is still shown", Result::Fail;
        if (Top()) return why = "a dialog stays open: " + std::to_string(TopId()), Result::Fail;
        return Result::Done;
    }
    why = "unknown step";
    return Result::Fail;
}

PeerRunner::Result PeerRunner::LogIn(const PeerStep& s, std::string& why, bool guest) {
    if (BoxSince("Invalid username or password")) return why = "the server refused the login", Result::Fail;
    CDialog* top = Top();
    const int id = TopId();
    if (id == kSelectionDialog) {
        top->ClickControl(kSelectionOnline);
        return Result::Wait;
    }
    if (id == CDlgConnect::IDD) {
        if (m_acted & kClicked) return why = "the Connect dialog stayed open", Result::Fail;
        if (!guest) {
            top->SetDlgItemText(CDlgConnect::IDC_USERNAME, s.args[0]);
            top->SetDlgItemText(CDlgConnect::IDC_PASSWORD, s.args[1]);
        }
        m_acted |= kClicked;
        top->ClickControl(guest ? CDlgConnect::IDC_GUEST : IDOK);
        return Result::Wait;
    }
    if (id != CDlgOnline::IDD || !m_view.m_DlgOnline->m_bOpen) return why = "no lobby", Result::Wait;
    const std::string& name = m_view.m_DlgConnect->m_strUsername;
    why = "logged in as \"" + name + "\"";
    if (guest ? name.rfind("Guest", 0) != 0 : name != s.args[0]) return Result::Wait;
    if (guest) Report("# guest " + name);
    return Result::Done;
}

PeerRunner::Result PeerRunner::Register(const PeerStep& s, std::string& why) {
    if (BoxSince("The registration is successful")) return Result::Done;
    for (const char* refusal : {"This User name is not free", "The registration is not successful",
                                "There is a registration from this disk"})
        if (BoxSince(refusal)) return why = refusal, Result::Fail;
    CDialog* top = Top();
    const int id = TopId();
    if (id == kSelectionDialog) {
        top->ClickControl(kSelectionOnline);
    } else if (id == CDlgConnect::IDD && !(m_acted & kClicked)) {
        m_acted |= kClicked;
        top->ClickControl(CDlgConnect::IDC_REGISTRATION);
    } else if (id == COnlineRegistration::IDD && !(m_acted & kTyped)) {
        m_acted |= kTyped;
        top->SetDlgItemText(COnlineRegistration::IDC_EMAIL, s.args[2]);
        top->SetDlgItemText(COnlineRegistration::IDC_USERNAME, s.args[0]);
        top->SetDlgItemText(COnlineRegistration::IDC_PASSWORD, s.args[1]);
        top->SetDlgItemText(COnlineRegistration::IDC_RETYPE, s.args[1]);
        top->ClickControl(IDOK);
    }
    why = "no answer to the registration";
    return Result::Wait;
}

CDialog* PeerRunner::LobbyWithGame(const std::string& title) {
    CDialog* top = Top();
    if (!top || top->TemplateId() != CDlgOnline::IDD) return nullptr;
    auto& lobby = static_cast<CDlgOnline&>(*top);
    if (lobby.m_strGame == title) return &lobby;
    if (!(m_acted & kSelected)) {
        m_acted |= kSelected;
        auto* games = lobby.Item<CComboBox>(CDlgOnline::IDC_GAME);
        if (games && games->SelectString(-1, CMain::Tr(title)) >= 0) lobby.OnChanged(CDlgOnline::IDC_GAME);
    }
    return nullptr;
}

PeerRunner::Result PeerRunner::Create(const PeerStep& s, std::string& why) {
    const std::string title = GameOfCode(s.args[0]);
    if (title.empty()) return why = "no game for this code here", Result::Fail;
    if (m_acted & kClicked) {
        if (BoxSince("You can't connect to this game"))
            return why = "the server refused the table", Result::Fail;
        if (BoxSince("You don't have enough chips")) return why = "the lobby found no chips", Result::Fail;
        if (TopId() == CDlg432Players::IDD) return Result::Done;
        if (m_game->SeatsThemselves() && m_view.GameId == m_game->GameId() && !m_view.m_DlgOnline->m_bOpen)
            return Result::Done;
        return why = "no seat dialog", Result::Wait;
    }
    CDialog* lobby = LobbyWithGame(title);
    if (!lobby) return why = "no lobby of " + title, Result::Wait;
    // The lobby learns the user's chips from the server after it opened, and refuses a chip table
    // until then: a person waits to see his money.
    if (m_game->SeatsThemselves() && static_cast<CDlgOnline*>(lobby)->m_fChips < 2.0f)
        return why = "the lobby shows no chips yet", Result::Wait;
    if (lobby->ClickControl(CDlgOnline::IDC_CREATE))
        m_acted |= kClicked;
    else
        why = "Create is disabled";
    return Result::Wait;
}

PeerRunner::Result PeerRunner::JoinOrWatch(const PeerStep& s, std::string& why, bool watch, bool kept) {
    if (m_acted & kClicked) {
        for (const char* refusal : {"You can't connect to this game", "This Game Has Started Without You"})
            if (BoxSince(refusal)) return why = refusal, Result::Fail;
        if (m_view.m_DlgOnline->m_bOpen || m_view.GameId != m_game->GameId())
            return why = "not at the table", Result::Wait;
        if (m_view.m_pHelper->m_Watching != (watch || m_game->SeatsThemselves()))
            return why = "the wrong role at the table", Result::Fail;
        return Result::Done;
    }
    CDialog* top = LobbyWithGame(m_game->LobbyTitle());
    if (!top) return why = "no lobby", Result::Wait;
    auto& lobby = static_cast<CDlgOnline&>(*top);
    auto* list = lobby.Item<CListCtrl>(CDlgOnline::IDC_TABLES);
    int row = -1;
    for (int r = 0; list && r < list->GetItemCount(); ++r)
        if (kept ? row < 0 && !CDlgOnline::IsFullTable(list->GetItemText(r, 2))
                 : list->GetItemText(r, 1) == s.args[0])
            row = r;
    const std::string table = kept ? "table with a free seat" : "table of " + s.args[0];
    if (row < 0) {
        why = "no " + table + " listed in room \"" + lobby.m_strRoom + "\" (" +
              std::to_string(lobby.TableRowCount()) + " known, " +
              std::to_string(list ? list->GetItemCount() : 0) + " shown)";
        return Result::Wait;
    }
    list->SetSelectedItem(row);
    lobby.ClickControl(CDlgOnline::IDC_TABLES);
    if (lobby.m_strSelTable != list->GetItemText(row, 1))
        return why = "the row did not select the table", Result::Fail;
    if (lobby.ClickControl(watch ? CDlgOnline::IDC_WATCH : CDlgOnline::IDC_JOIN))
        m_acted |= kClicked;
    else
        why = std::string(watch ? "Watch" : "Join") + " is disabled for the row (" + lobby.SelCol(1) + ", " +
              lobby.SelCol(2) + ", watchers " + lobby.SelCol(4) + ", lock " + lobby.SelCol(5) + ")";
    return Result::Wait;
}

PeerRunner::Result PeerRunner::SeatWhenAsked(const PeerStep& s, std::string& why) {
    const std::string& name = s.args[0];
    if (m_acted & kClicked) {
        if (TopId() == CDlg432Players::IDD) return why = "the seat dialog stayed open", Result::Wait;
        CGameEntry* g = m_view.CurrentGame();
        if (!g) return why = "no table after Start", Result::Fail;
        // The computer takes the seat under its own name ("Computer2").
        const bool computer = name == "Computer" && g->m_Name[2].rfind(name, 0) == 0;
        if (g->m_Name[2] != name && !computer)
            return why = "seat 2 is \"" + g->m_Name[2] + "\"", Result::Fail;
        return Result::Done;
    }
    if (TopId() != CDlg432Players::IDD) return why = "no seat dialog", Result::Wait;
    auto& seats = static_cast<CDlg432Players&>(*Top());
    CComboBox* second = seats.SeatList(2);
    if (!second || second->FindStringExact(-1, name) < 0) return why = name + " has not asked", Result::Wait;
    if (!seats.SeatAskerAtTwo(name)) return why = "seat 2 would not take " + name, Result::Fail;
    if (!seats.ClickControl(IDOK)) return why = "Start is disabled", Result::Fail;
    m_acted |= kClicked;
    return Result::Wait;
}

PeerRunner::Result PeerRunner::Chat(const PeerStep& s, std::string& why) {
    CChatBar& bar = m_frame.ChatBar();
    if (!m_frame.IsBarVisible(&bar)) return why = "no chat bar", Result::Wait;
    bar.m_editInput.SetWindowText(s.rest); // as typed: the typing rules run
    if (!testkit::SendKey(bar.m_editInput, VK_RETURN))
        return why = "Enter did not reach the input", Result::Fail;
    if (!bar.InputText().empty()) return why = "the line was not sent", Result::Fail;
    if (bar.ChatText().find(" : " + s.rest) == std::string::npos)
        return why = "the own line is not shown", Result::Fail;
    return Result::Done;
}

PeerRunner::Result PeerRunner::Quit() {
    if (Top()) {
        platform::EndModalDialogs();
        return Result::Wait;
    }
    m_withheld.Release(m_view);
    return Result::Done;
}

PeerRunner::~PeerRunner() {
    m_withheld.Release(m_view);
}
