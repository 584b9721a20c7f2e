// Creating, joining and watching online tables by lobby code.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "app/MainFrame.h"
#include "app/OK.h"
#include "dialogs/Blinds.h"
#include "common/GameFacts.h"
#include "games/GameFactory.h"
#include "online/ChatBar.h"
#include "online/Dlg432Players.h"
#include "online/DlgConnect.h"
#include "online/DlgOnline.h"
#include "online/OnlineText.h"
#include "platform/Log.h"
#include "view/PlenvoView.h"

namespace {

enum class Group : unsigned char {
    Seats,    // the host fills seats 2..N in the seat dialog and starts with "G"
    TwoSeats, // the seat dialog too, but only "F" follows
    Chips,    // the stake comes from the blinds dialog; people sit down after the start
};

using gamefacts::kLobbyLength;

// Which of a table kind's lobby codes this program's table operations take.
enum Takes : unsigned char { kCreate = 1, kJoin = 2, kWatch = 4, kAll = 7 };

struct TableGame {
    const gamefacts::Table* facts; // title, game, argument, seats and codes
    Takes takes;
    Group group;
    const char* opening;    // the host's sends after the start: s seats, d deal, h hands, f first player
    bool dealFlag;          // the first deal may be shown once the seats are set
    bool startBeforeSeats;  // "G" goes before the seat refresh asks for the players' details
    bool watchFastMoves;    // a watcher's cards move at step 100
    bool ownNames;          // the game keeps the seat names in a list of its own as well
    std::string_view Title() const { return facts->title; }
    const char* GameId() const { return facts->gameId.data(); }
    int Seats() const { return facts->seats; }
    // A betting table is created by its title.
    std::string_view Code(unsigned char action) const {
        if (!(takes & action)) return {};
        if (action == kCreate) return facts->create.empty() ? facts->title : facts->create;
        return action == kJoin ? facts->join : facts->watch;
    }
};

constexpr const gamefacts::Table* T(std::string_view title) { return &gamefacts::TableOf(title); }

constexpr TableGame kTables[] = {
    {T("Belote 4 Players"), kAll, Group::Seats, "sdh", true, false, true, true},
    {T("Belote 3 Players"), kAll, Group::Seats, "sdh", true, false, true, true},
    {T("Belote 2 Players"), kAll, Group::Seats, "sdh", true, false, true, true},
    {T("Schnapsen (66)"), kAll, Group::TwoSeats, "dh", true, false, true, true},
    {T("Sergeant Major (3-5-8)"), kAll, Group::Seats, "sdh", true, false, true, true},
    {T("Bridge Rubber"), kAll, Group::Seats, "sdh", true, false, true, false},
    {T("Duplicate Bridge"), kAll, Group::Seats, "sdh", true, true, true, false},
    {T("Backgammon"), kAll, Group::TwoSeats, "f", false, false, false, false},
    {T("Backgammon - Tapa"), kAll, Group::TwoSeats, "f", false, false, false, false},
    {T("Backgammon - Gulbara"), kAll, Group::TwoSeats, "f", false, false, false, false},
    {T("Backgammon 3 in 1"), kAll, Group::TwoSeats, "f", false, false, false, false},
    {T("Domino 2 Players"), kAll, Group::TwoSeats, "hd", false, false, false, false},
    {T("Domino 4 Players"), kJoin, Group::Seats, "", false, false, false, false},
    {T("OKEY"), kAll, Group::Seats, "sdh", false, false, true, false},
    {T("Ludo"), kAll, Group::Seats, "sd", false, false, true, false},
    {T("Monopoly"), kAll, Group::Seats, "sd", false, false, false, false},
    {T("Poker Texas Hold em"), kAll, Group::Chips, "", false, false, true, false},
    {T("Poker Omaha Hi"), kAll, Group::Chips, "", false, false, true, false},
    {T("Svara"), kAll, Group::Chips, "", false, false, true, false},
};

enum class Action { Create, Join, Watch };

// Codes are whole texts, compared with case; a row's empty code matches nothing.
const TableGame* FindTable(Action a, const std::string& code) {
    const unsigned char bit = a == Action::Create ? kCreate : a == Action::Join ? kJoin : kWatch;
    for (const TableGame& t : kTables) {
        const std::string_view c = t.Code(bit);
        if (!c.empty() && code == c) return &t;
    }
    return nullptr;
}

bool IsPoker(const TableGame& t) {
    return std::string(t.GameId()) == "Poker" || std::string(t.GameId()) == "PokerOmaha";
}

// A text that goes into a message field as it stands.
using onlinetext::IsFieldText;

// Stands in for a game the program does not have yet: the table exists on the server and the user
// sits at it, so the names, the chat and leaving work; the game itself does nothing.
class CEmptyTable : public CGameEntry {
public:
    void StartOnline(bool host) override { Start(host, m_PlayerCount); }
    void StartOnline(bool host, int seats) override { Start(host, seats); }
    void Draw(CDC* dc) override {
        DrawSeatNames(dc);
        SelectFontSize(dc, -16);
        dc->SetBkMode(TRANSPARENT);
        dc->SetTextColor(RGB(255, 255, 255));
        dc->DrawText(CMain::Tr("This game is not available yet."), CRect(150, 230, 650, 270),
                     DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }

private:
    void Start(bool host, int seats) {
        m_TableCreator = host;
        m_Online = true;
        m_PlayerCount = std::clamp(seats, 1, kSeatSlots - 1);
        // Seat 1 at the bottom, the others clockwise round the table.
        constexpr double kPi = 3.14159265358979323846;
        for (int s = 1; s <= m_PlayerCount; ++s) {
            const double a = kPi / 2 + 2 * kPi * (s - 1) / m_PlayerCount;
            m_NamePos[static_cast<std::size_t>(s)] =
                CPoint(360 + static_cast<int>(std::lround(290 * std::cos(a))),
                       245 + static_cast<int>(std::lround(180 * std::sin(a))));
        }
    }
};

// The lobby's values and the user name, read once per operation.
struct Lobby {
    std::string user;
    std::string tableId;
    int rating = 0;
    int option = 15;
    int seats = 2;
    float chips = 0;
    float tableBet = 0;
};

Lobby ReadLobby(const CPlenvoView& v) {
    Lobby l;
    if (v.m_DlgConnect) l.user = v.m_DlgConnect->m_strUsername;
    if (const CDlgOnline* o = v.m_DlgOnline.get()) {
        l.tableId = o->m_strSelTable;
        l.rating = o->m_nRating;
        // The game length is one of the three the lobby offers; anything else plays the default.
        l.option = o->m_nGameOption == 9 || o->m_nGameOption == 21 ? o->m_nGameOption : 15;
        // A betting table seats two to ten.
        l.seats = std::clamp(o->m_nSeats, 2, kSeatSlots - 1);
        l.chips = o->m_fChips;
        l.tableBet = o->m_fTableBet;
    }
    return l;
}

int ArgOf(const TableGame& t, const Lobby& l) {
    return t.facts->arg == kLobbyLength ? l.option : t.facts->arg;
}

// Makes the table's game current: the real game when the program has it, else the empty table.
CGameEntry* MakeTable(CPlenvoView& v, const TableGame& t, const Lobby& l) {
    std::unique_ptr<CGameEntry> game = v.MakeOnlineGame(t.GameId(), ArgOf(t, l));
    if (!game) {
        platform::Log("online", std::string("no game class for ") + t.GameId() + " yet: an empty table");
        game = std::make_unique<CEmptyTable>();
        game->m_PlayerCount = t.Seats() > 0 ? t.Seats() : l.seats;
    }
    CGameEntry* g = game.get();
    // Online from its making: leaving (F2, a lost connection) finds the table even before the game's
    // own start has run.
    g->m_Online = true;
    g->m_Rating[1] = l.rating;
    if (!v.SetGame(t.GameId(), std::move(game))) return nullptr;
    g->SetView(&v);
    if (std::string(t.GameId()) == "Tabla") g->NewGame();
    return g;
}

void SetChatOwnName(CPlenvoView& v, const std::string& name) {
    CChatBar* bar = v.ChatBar();
    if (!bar) return;
    bar->SetView(&v); // the table's chat goes through this view
    bar->m_strOwnName = name;
}

void SendOpening(CGameEntry& g, const char* opening) {
    for (const char* c = opening; *c; ++c) {
        switch (*c) {
        case 's': g.SendSeatMessages(); break;
        case 'd': g.SendDealMessages(); break;
        case 'h': g.SendHands(); break;
        case 'f': g.SendFirstPlayer(); break;
        default: break;
        }
    }
}

// The seat names straight onto the window, in table units as the repaint draws them.
void DrawNamesNow(CPlenvoView& v, CGameEntry& g) {
    if (!v.IsWindow()) return;
    std::unique_ptr<CDC> dc = v.GetDC();
    if (!dc) return;
    CPlenvoView::SetTableMapping(dc.get());
    g.DrawTableNames(dc.get());
}

void FastTimers(CPlenvoView& v) {
    for (unsigned id = CPlenvoView::kBiddingTimer; id <= CPlenvoView::kGatherTimer; ++id) {
        v.KillTimer(id);
        v.SetTimer(id, 5);
    }
}

void ShowNotice(const std::string& text) {
    COK box;
    box.SetText(text);
    box.DoModal();
}

std::string CommissionText(float percent) {
    std::string text =
        CMain::Tr("Bet for advanced. Playing with this bet has a (percent)% commission on the casino winnings.");
    const std::string key = "(percent)";
    if (const std::size_t p = text.find(key); p != std::string::npos) text.replace(p, key.size(), FormatMoney(percent));
    return text;
}

} // namespace

std::unique_ptr<CGameEntry> CPlenvoView::MakeOnlineGame(const std::string& gameId, int arg) {
    if (m_MakeOnlineGame) return m_MakeOnlineGame(gameId, arg);
    return games::MakeOnlineGame(gameId, arg);
}

bool CPlenvoView::IsEmptyTable() const {
    return dynamic_cast<const CEmptyTable*>(CurrentGame()) != nullptr;
}

CChatBar* CPlenvoView::ChatBar() const {
    return m_pMainFrame ? &m_pMainFrame->ChatBar() : nullptr;
}

void CPlenvoView::CreateOnlineTable(const std::string& code, const std::string& password, const std::string& watchers,
                                    const std::string& tournament, const std::string& fifth) {
    const TableGame* row = FindTable(Action::Create, code);
    if (!row) return;
    const TableGame& t = *row;
    HandlerScope scope(*this);
    const Lobby l = ReadLobby(*this);

    if (t.group == Group::Chips) {
        if (!m_Blinds) m_Blinds = std::make_shared<CBlinds>();
        m_Blinds->m_fChips = l.chips;
        m_Blinds->m_strGame = code;
        const int result = m_RunBlinds ? m_RunBlinds() : m_Blinds->DoModal();
        if (result != IDOK) {
            LeaveTable();
            return;
        }
        const float stake = m_Blinds->m_fStake;
        const std::string id = t.GameId();
        if (id == "Poker") {
            if (stake == 100.0f && m_pHelper->m_PokerCommission100 > 0)
                ShowNotice(CommissionText(m_pHelper->m_PokerCommission100));
            if (stake == 10.0f && m_pHelper->m_PokerCommission10 > 0)
                ShowNotice(CommissionText(m_pHelper->m_PokerCommission10));
        } else if (id == "PokerOmaha" && stake == 100.0f) {
            ShowNotice(
                CMain::Tr("Bet for advanced. Playing with this bet has a 0.2% commission on the casino winnings."));
        }
        CGameEntry* g = MakeTable(*this, t, l);
        if (!g) return;
        g->m_Name[1] = l.user;
        OnSeatPlayerChanged(1);
        SendGame("B|" + std::string(t.Title()) + "|" + password + "|" + (IsPoker(t) ? "1" : watchers) + "|" +
                 std::to_string(l.seats) + "|" + FormatMoney(stake) + "|" + tournament);
        StartOnline(true, l.seats);
        if (CurrentGame() == g) g->SetBlinds(stake, l.chips);
        Invalidate(false);
        return;
    }

    const int n = t.Seats();
    CGameEntry* g = MakeTable(*this, t, l);
    if (!g) return;
    Invalidate(false);
    g->m_PlayerCount = n;
    g->m_Online = true;
    std::string create = "B|" + std::string(t.Title()) + "|" + password + "|" + watchers + "|";
    if (std::string(t.GameId()) == "Blato") create += std::to_string(l.option) + "|";
    SendGame(create + tournament + "|" + fifth);

    CDlg432Players& dlg = *m_Dlg432Players;
    dlg.m_nSeats = n;
    dlg.m_strHostName = l.user;
    for (std::string& s : dlg.m_strSeat) s = "Computer";
    if (t.group == Group::TwoSeats) {
        g->m_Name[1] = l.user;
        g->m_Name[2] = "Computer2";
        if (std::string(t.GameId()) == "Domino2") g->m_SeatOnTurn = -1;
    }
    const int result = m_RunSeatDialog ? m_RunSeatDialog() : IDCANCEL;
    // The connection may have gone, or the table with it, while the dialog was open.
    if (result != IDOK || CurrentGame() != g) {
        Invalidate(true);
        if (!GameId.empty()) LeaveTable();
        return;
    }
    SendGame("F");
    // A choice that is no user name (none made) leaves the seat to the computer.
    auto person = [&](int seat) {
        const std::string& c = dlg.m_strSeat[static_cast<std::size_t>(seat)];
        return c != "Computer" && IsFieldText(c);
    };
    if (t.group == Group::TwoSeats) {
        if (person(2)) {
            g->m_Name[2] = dlg.m_strSeat[2];
            g->SetSeatHumanName(2, dlg.m_strSeat[2]);
            g->SetSeatPerson(2, true);
        }
        OnSeatPlayerChanged(1);
        OnSeatPlayerChanged(2);
        Invalidate(false);
        if (t.ownNames) g->CopySeatNames();
    } else {
        g->m_Name[1] = dlg.m_strHostName;
        SetChatOwnName(*this, dlg.m_strHostName);
        for (int i = 2; i <= n; ++i) {
            if (person(i)) {
                const std::string& name = dlg.m_strSeat[static_cast<std::size_t>(i)];
                g->m_Name[static_cast<std::size_t>(i)] = name;
                g->SetSeatHumanName(i, name);
                g->SetSeatPerson(i, true);
                SendGame("C|" + std::to_string(i) + "|" + name);
            } else {
                g->SetSeatPerson(i, false);
                g->m_Name[static_cast<std::size_t>(i)] = "Computer" + std::to_string(i);
            }
        }
        if (t.startBeforeSeats) SendGame("G");
        if (t.ownNames) g->CopySeatNames();
        for (int i = 1; i <= n; ++i) OnSeatPlayerChanged(i);
        if (!t.startBeforeSeats) SendGame("G");
        Invalidate(false);
    }
    StartOnline(true, n);
    if (CurrentGame() != g) return;
    SendOpening(*g, t.opening);
    DrawNamesNow(*this, *g);
    if (t.dealFlag) g->SetDealFlag();
}

void CPlenvoView::JoinOnlineTable(const std::string& code, const std::string& password, const std::string& tournament,
                                  const std::string& fifth) {
    const TableGame* row = FindTable(Action::Join, code);
    if (!row) return;
    const TableGame& t = *row;
    HandlerScope scope(*this);
    const Lobby l = ReadLobby(*this);
    CGameEntry* g = MakeTable(*this, t, l);
    if (!g) return;
    const std::string id = t.GameId();

    if (t.group == Group::Chips) {
        g->m_Name[1] = l.tableId;
        SetChatOwnName(*this, l.user);
        SendGame("O|" + l.tableId + "|" + password + "|" + tournament + (IsPoker(t) ? "" : "|" + fifth));
        g->m_Watching = true;
        m_pHelper->m_Watching = true;
        g->m_AnimationStep = 100;
        FastTimers(*this);
        StartOnline(false, l.seats);
        if (CurrentGame() == g) g->SetBlinds(l.tableBet, l.chips);
        Invalidate(false);
        return;
    }

    g->m_Name[1] = l.user;
    OnSeatPlayerChanged(1);
    if (t.Seats() == 2) {
        g->m_Name[2] = l.tableId;
        g->SetSeatHumanName(2, l.tableId);
        if (id == "Belot2") OnSeatPlayerChanged(1);
        OnSeatPlayerChanged(2);
        if (id == "Santase") g->CopySeatNames();
    }
    SetChatOwnName(*this, l.user);
    SendGame("O|" + l.tableId + "|" + password + "|" + tournament + "|" + fifth);
    if (id == "Domino2") g->m_SeatOnTurn = -1;
    StartOnline(false, t.Seats());
    Invalidate(false);
}

void CPlenvoView::WatchOnlineTable(const std::string& code, const std::string& password) {
    const TableGame* row = FindTable(Action::Watch, code);
    if (!row) return;
    const TableGame& t = *row;
    HandlerScope scope(*this);
    const Lobby l = ReadLobby(*this);
    m_pHelper->m_WatchersAllowed = true;
    CGameEntry* g = MakeTable(*this, t, l);
    if (!g) return;
    const bool chips = t.group == Group::Chips;
    // Backgammon starts first and only then takes the watcher flags.
    const bool flagsAfterStart = std::string(t.GameId()) == "Tabla";
    g->m_Name[1] = l.tableId;
    SetChatOwnName(*this, l.user);
    SendGame("P|" + l.tableId + "|" + password);
    auto watcherFlags = [&] {
        g->m_Watching = true;
        m_pHelper->m_Watching = true;
    };
    if (!flagsAfterStart) watcherFlags();
    if (t.watchFastMoves) g->m_AnimationStep = 100;
    if (chips) FastTimers(*this);
    StartOnline(false, chips ? l.seats : t.Seats());
    if (CurrentGame() == g) {
        if (chips) g->SetBlinds(l.tableBet, l.chips);
        if (flagsAfterStart) watcherFlags();
    }
    Invalidate(false);
}
