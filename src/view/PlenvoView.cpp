#include "app/SafeName.h"
#include "view/PlenvoView.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "app/MainFrame.h"
#include "app/PlenvoApp.h"
#include "common/GameFacts.h"
#include "online/Dlg432Players.h"
#include "online/DlgConnect.h"
#include "online/OnlineRegistration.h"
#include "online/DlgOnline.h"
#include "online/NewTablePassword.h"
#include "online/PlayersFilter.h"
#include "platform/EventLoop.h"
#include "platform/Frame.h"
#include "platform/Log.h"
#include "platform/Profile.h"
#include "platform/System.h"
#include "platform/Types.h"

namespace {
constexpr int kViewId = 0xE900;
constexpr COLORREF kTableGreen = RGB(0, 100, 40);

int MinuteClockNow() {
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    return static_cast<int>(ms % 60000);
}

} // namespace

CPlenvoView::CPlenvoView() : m_MinuteClock(MinuteClockNow), m_pOnline(&m_Socket) {
    m_Socket.SetView(this);
    m_DlgOnline = std::make_unique<CDlgOnline>();
    m_Dlg432Players = std::make_unique<CDlg432Players>();
    m_PlayersFilter = std::make_unique<CPlayersFilter>();
    m_DlgConnect = std::make_unique<CDlgConnect>();
    m_DlgRegistration = std::make_unique<COnlineRegistration>();
    m_LeaveTable = [this] { LeaveTable(); };
    m_RunLobby = [this] { return m_DlgOnline->DoModal(); };
    m_RunSeatDialog = [this] { return m_Dlg432Players->DoModal(); };
    WireLobbyDialogs();
    m_pHelper = std::make_unique<CMain>();
    m_pHelper->LoadSkin();
    LoadBanners();
    m_SelectingGame = false;
    const std::string downloads = platform::DownloadFolder();
    platform::MakeDirectories(downloads);
    if (platform::GetProfileInt(platform::kOptions, "an", 0) == 0) {
        platform::MakeDirectories(downloads);
        platform::WriteProfileInt(platform::kOptions, "an", m_pHelper->Random(32767) + 100001);
    }
    m_SocketCreated = m_LoggedIn = m_BuyIn = false;
    m_PingTime = -1;
    m_PingPending = false;
    // The four tooltip controls are created here once they exist.
    m_StatusPicture.m_Left = 0, m_StatusPicture.m_Top = 0;
    m_RoomPicture.m_Left = 4, m_RoomPicture.m_Top = 4;
    m_LockPicture.m_Left = 25, m_LockPicture.m_Top = 8;
    m_WatchersPicture.m_Left = 40, m_WatchersPicture.m_Top = 10;
    m_PingPointerPicture.m_Left = 0, m_PingPointerPicture.m_Top = 0;
    m_RunGameSelection = [this] { RunGameSelection(); };
    m_CloseGameSelection = [this] { CloseGameSelection(); };
    m_RunSettingsDialog = [this](int id, SettingsDialogData& data) { return RunSettingsDialog(id, data); };
    SetUpLoginRoad();
}

CPlenvoView::~CPlenvoView() {
    platform::RemoveIdleHandler(this);
    // Timers stop with the window; whatever a game's destructor does must not find a half-gone view.
    m_Retired.clear();
    m_pGame.reset();
}

void CPlenvoView::LoadBanners() {
    const std::string folder = platform::DownloadFolder();
    for (int i = 0; i < kBannerSlots; ++i) {
        m_BannerLoaded[i] = false;
        const std::string n = std::to_string(i);
        const std::string name = platform::GetProfileString(platform::kOptions, "banner" + n, "mg");
        if (!IsSafeFileName(name)) continue; // a banner name comes from the server
        const std::string path = folder + name;
        if (!platform::FileExists(path) || !m_Banners[i].Load(path)) continue;
        CPicture& b = m_Banners[i];
        m_BannerLoaded[i] = true;
        b.m_Left = std::atoi(platform::GetProfileString(platform::kOptions, "bannerx" + n, "20").c_str());
        b.m_Top = std::atoi(platform::GetProfileString(platform::kOptions, "bannery" + n, "20").c_str());
        b.m_Link = platform::GetProfileString(platform::kOptions, "bannerurl" + n, CMain::Tr("domain"));
        b.m_Language = platform::GetProfileString(platform::kOptions, "bannerlanguage" + n, "ff");
        b.m_File = path;
    }
}

bool CPlenvoView::Create(CFrameWnd* frame) {
    if (!CreateChild(frame, frame->GetClientRect(), kViewId)) return false;
    SetOpaquePaint(); // OnPaint fills the whole client area green first
    m_pMainFrame = dynamic_cast<CMainFrame*>(frame);
    return OnCreate() == 0;
}

int CPlenvoView::OnCreate() {
    // The title scrolls and the ping goes out whatever the state; the step timers wake with work.
    SetTimer(kTitleTimer, kTitlePeriodMs);
    SetTimer(kPingTimer, kPingPeriodMs);
    platform::SetIdleHandler(this, [this] { UpdateTimers(); });
    UpdateTimers();
    return 0;
}

// ---- the current game ---------------------------------------------------------------------------

void CPlenvoView::Retire(std::unique_ptr<CGameEntry> game) {
    if (!game) return;
    game->m_Dismissed = true;
    m_Retired.push_back(std::move(game));
}

bool CPlenvoView::SetGame(const std::string& id, std::unique_ptr<CGameEntry> game) {
    Retire(std::move(m_pGame));
    // The last game's own tooltip goes with it.
    DropGameToolTip();
    m_LeavingTable = false;
    const GameDescriptor* desc = FindGame(id);
    if (!desc || !game) {
        Retire(std::move(game));
        m_pGameDesc = nullptr;
        GameId.clear();
        platform::Log("view", "no such game: " + id);
        return false;
    }
    m_pGame = std::move(game);
    m_pGameDesc = desc;
    GameId = desc->id;
    UpdateTimers();
    return true;
}

void CPlenvoView::ClearGame() {
    Retire(std::move(m_pGame));
    DropGameToolTip();
    m_pGameDesc = nullptr;
    GameId.clear();
    UpdateTimers();
}

const GameDescriptor* CPlenvoView::CurrentDescriptor() const {
    // GameId alone decides: a game whose id no longer matches is not reached.
    if (!m_pGame || !m_pGameDesc || GameId != m_pGameDesc->id) return nullptr;
    return m_pGameDesc;
}

CGameEntry* CPlenvoView::CurrentGame() const {
    return CurrentDescriptor() ? m_pGame.get() : nullptr;
}

void CPlenvoView::DestroyRetired() {
    // Destructors may retire further games (nothing should, but the loop stays safe).
    while (!m_Retired.empty()) {
        std::vector<std::unique_ptr<CGameEntry>> gone;
        gone.swap(m_Retired);
    }
}

void CPlenvoView::Dispatch(Entry e, CPoint p) {
    const GameDescriptor* d = CurrentDescriptor();
    if (!d) return;
    const Form f = d->FormOf(e);
    if (f == Form::None) return;
    HandlerScope scope(*this);
    // The raw pointer stays valid for the whole call: a game replaced meanwhile is only retired.
    CGameEntry& g = *m_pGame;
    const bool v = f == Form::WithView;
    switch (e) {
    case Entry::LButtonDown:
        v ? g.OnLButtonDown(this, p) : g.OnLButtonDown(p);
        break;
    case Entry::RButtonDown:
        v ? g.OnRButtonDown(this, p) : g.OnRButtonDown(p);
        break;
    case Entry::LButtonUp:
        v ? g.OnLButtonUp(this, p) : g.OnLButtonUp(p);
        break;
    case Entry::MouseMove:
        v ? g.OnMouseMove(this, p) : g.OnMouseMove(p);
        break;
    case Entry::LButtonDblClk:
        g.OnLButtonDblClk(p);
        break;
    case Entry::RButtonDblClk:
        g.OnRButtonDblClk(p);
        break;
    case Entry::GameFlowStep:
        v ? g.GameFlowStep(this) : g.GameFlowStep();
        break;
    case Entry::BiddingStep:
        g.BiddingStep();
        break;
    case Entry::PlayStep:
        g.PlayStep();
        break;
    case Entry::GatherStep:
        g.GatherStep();
        break;
    case Entry::TurnClockTick:
        g.TurnClockTick();
        break;
    case Entry::LoadCardImages:
        g.LoadCardImages();
        break;
    default:
        break; // Draw, messages and the starts carry other arguments
    }
}

void CPlenvoView::StartLocalGame(int players) {
    const GameDescriptor* d = CurrentDescriptor();
    if (!d) return;
    HandlerScope scope(*this);
    switch (d->FormOf(Entry::StartLocalGame)) {
    case Form::Plain:
        m_pGame->StartLocalGame();
        break;
    case Form::WithCount:
        m_pGame->StartLocalGame(players);
        break;
    default:
        break;
    }
}

void CPlenvoView::StartOnline(bool host, int seats) {
    const GameDescriptor* d = CurrentDescriptor();
    if (!d) return;
    HandlerScope scope(*this);
    switch (d->FormOf(Entry::StartOnline)) {
    case Form::Plain:
        m_pGame->StartOnline(host);
        break;
    case Form::WithCount:
        m_pGame->StartOnline(host, seats);
        break;
    default:
        break;
    }
}

bool CPlenvoView::DispatchGameMessage(const std::string& letter) {
    const GameDescriptor* d = CurrentDescriptor();
    if (!d || d->FormOf(Entry::OnGameMessage) == Form::None) return true;
    HandlerScope scope(*this);
    return m_pGame->OnGameMessage(letter);
}

void CPlenvoView::LoadCardImages() {
    Dispatch(Entry::LoadCardImages);
}

bool CPlenvoView::IsOnlineGame() const {
    const CGameEntry* g = CurrentGame();
    return g && g->m_Online;
}

bool CPlenvoView::IsTableCreator() const {
    return IsOnlineGame() && CurrentGame()->m_TableCreator;
}

// ---- timers -------------------------------------------------------------------------------------

void CPlenvoView::OnTimer(unsigned id) {
    // Retired games go at a flow tick that nothing of ours is beneath: no game frame, no modal loop.
    if (id == kFlowTimer && m_HandlerDepth == 0) DestroyRetired();
    HandlerScope scope(*this);
    CWnd::OnTimer(id);
    switch (id) {
    case kFlowTimer:
        OnFlowTimer();
        break;
    case kBiddingTimer:
        OnBiddingTimer();
        break;
    case kPlayTimer:
        OnPlayTimer();
        break;
    case kGatherTimer:
        OnGatherTimer();
        break;
    case kTitleTimer:
        OnTitleTimer();
        CountLeftOutReports();
        break;
    case kPingTimer:
        if (IsOnlineGame()) SendPing();
        break;
    case kTurnClockTimer:
        OnTurnClockTimer();
        break;
    default:
        break;
    }
    UpdateTimers();
}

void CPlenvoView::OnFlowTimer() {
    {
        const std::string& buf = m_pOnline->ReceiveBuffer();
        // A buffer that ends inside a message waits for the rest.
        if (!buf.empty() && buf.back() == '|') ProcessIncoming();
    }
    if (!m_FirstTickDone) {
        // The table is drawn before the game selection covers it: on a busy machine the first tick
        // can come before the window's first paint.
        constexpr int kMaxFirstPaintWaits = 30;
        if (m_Painted || !IsWindowVisible() || ++m_FirstPaintWaits > kMaxFirstPaintWaits) {
            m_FirstTickDone = true;
            // The start is counted here, not while the window is built: writing the settings file
            // waits for the disk.
            platform::WriteProfileInt(platform::kOptions, "igri",
                                      platform::GetProfileInt(platform::kOptions, "igri", 0) + 1);
            TranslateMenu();
            OnSelectGame();
        }
    } else if (IsNewVersionAlerted() && m_SelectingGame) {
        // The start-up question about a new version keeps the front.
        if (m_CloseGameSelection) m_CloseGameSelection();
    }
    Dispatch(Entry::GameFlowStep);
}

void CPlenvoView::OnBiddingTimer() {
    Dispatch(Entry::BiddingStep);
    if (m_PingPending && IsOnlineGame() && m_PingTime > 0) {
        const int now = m_MinuteClock ? m_MinuteClock() : MinuteClockNow();
        const int elapsed = ((now - m_PingSentAt) % 60000 + 60000) % 60000;
        if (elapsed > m_PingTime + 10) {
            m_PingTime = elapsed;
            if (elapsed < 10001) InvalidatePingArea();
        }
    }
}

void CPlenvoView::OnPlayTimer() {
    Dispatch(Entry::PlayStep);
}

void CPlenvoView::OnGatherTimer() {
    Dispatch(Entry::GatherStep);
}

void CPlenvoView::OnTitleTimer() {
    if (CGameEntry* g = CurrentGame()) {
        g->RefreshWindowTitle();
    } else if (m_pHelper) {
        m_pHelper->RefreshWindowTitle();
    }
}

void CPlenvoView::OnTurnClockTimer() {
    const GameDescriptor* d = CurrentDescriptor();
    if (!d) return;
    const CGameEntry& g = *m_pGame;
    if (g.m_Online || (d->clockAfterHand && g.m_Phase > 49)) Dispatch(Entry::TurnClockTick);
    // The count fell or the turn moved on: every seat's bar is drawn again (each covers its frame).
    if (CGameEntry* now = CurrentGame(); now && now->m_Online && now->m_TurnTimersShown)
        for (int seat = 1; seat < kSeatSlots; ++seat)
            if (const CRect r = now->TurnTimerRect(seat); !r.IsRectEmpty()) InvalidateTableRect(r, false);
}

unsigned CPlenvoView::SpeedTimerPeriod(unsigned timer) {
    struct Range {
        const char* key;
        int def, lo, hi;
    };
    static constexpr Range kRanges[] = {
        {"Speed[2]", 10, 10, 50}, {"Speed[3]", 10, 10, 50}, {"Speed[4]", 15, 5, 50}};
    if (timer < kBiddingTimer || timer > kGatherTimer) return 1000;
    const Range& r = kRanges[timer - kBiddingTimer];
    const int tenths = std::clamp(platform::GetProfileInt(platform::kOptions, r.key, r.def), r.lo, r.hi);
    const unsigned percent = platform::Events().StepTimerPercent();
    return std::max(platform::kMinTimerMs, static_cast<unsigned>(tenths) * percent);
}

unsigned CPlenvoView::TimersWithWork() const {
    const auto bit = [](unsigned id) { return 1u << id; };
    unsigned timers = 0;
    const std::string& buf = m_pOnline->ReceiveBuffer();
    // Received data waits, the first tick or a retired game is due, or the new-version question
    // is to close the selection.
    if ((!buf.empty() && buf.back() == '|') || !m_FirstTickDone || (!m_Retired.empty() && m_HandlerDepth == 0) ||
        (m_SelectingGame && IsNewVersionAlerted()))
        timers |= bit(kFlowTimer);
    // The live ping counter.
    if (m_PingPending && IsOnlineGame() && m_PingTime > 0) timers |= bit(kBiddingTimer);
    if (const GameDescriptor* d = CurrentDescriptor()) {
        const CGameEntry& g = *m_pGame;
        const unsigned work = g.StepsWithWork();
        const auto step = [&](unsigned flag, Entry e, unsigned id) {
            if ((work & flag) && d->FormOf(e) != Form::None) timers |= bit(id);
        };
        step(CGameEntry::kFlowWork, Entry::GameFlowStep, kFlowTimer);
        step(CGameEntry::kBiddingWork, Entry::BiddingStep, kBiddingTimer);
        step(CGameEntry::kPlayWork, Entry::PlayStep, kPlayTimer);
        step(CGameEntry::kGatherWork, Entry::GatherStep, kGatherTimer);
        if (d->FormOf(Entry::TurnClockTick) != Form::None && (g.m_Online || (d->clockAfterHand && g.m_Phase > 49)))
            timers |= bit(kTurnClockTimer);
    }
    return timers;
}

void CPlenvoView::UpdateTimers() {
    if (!IsWindow()) return;
    const unsigned want = TimersWithWork();
    for (unsigned id : {unsigned(kFlowTimer), unsigned(kBiddingTimer), unsigned(kPlayTimer), unsigned(kGatherTimer),
                        unsigned(kTurnClockTimer)}) {
        const bool on = (want >> id) & 1u;
        if (on == HasTimer(id)) continue;
        if (!on) {
            KillTimer(id);
            continue;
        }
        const unsigned period = id == kFlowTimer ? kFlowPeriodMs
                                : id == kTurnClockTimer ? kTurnClockPeriodMs
                                                        : SpeedTimerPeriod(id);
        SetTimer(id, period);
    }
}

void CPlenvoView::RearmSpeedTimers() {
    for (unsigned id = kBiddingTimer; id <= kGatherTimer; ++id) RearmSpeedTimer(id);
    UpdateTimers(); // those without work sleep again
}

void CPlenvoView::RearmSpeedTimer(unsigned timer) {
    KillTimer(timer);
    SetTimer(timer, SpeedTimerPeriod(timer));
}

std::unique_ptr<CDC> CPlenvoView::GetTableDC() {
    std::unique_ptr<CDC> dc = GetDC();
    if (dc) SetTableMapping(dc.get());
    return dc;
}

CInfoBar* CPlenvoView::InfoBar() const {
    return m_pMainFrame ? &m_pMainFrame->InfoBar() : nullptr;
}

void CPlenvoView::ShowMainWindow() {
    if (m_pMainFrame && !m_pMainFrame->IsWindowVisible()) m_pMainFrame->ShowWindow(SW_SHOW);
}

// ---- input --------------------------------------------------------------------------------------

int CPlenvoView::Scale() {
    const int s = platform::GetProfileInt(platform::kOptions, "scale", 100);
    return s > 0 ? std::min(s, 1000) : 100;
}

CPoint CPlenvoView::ToTableUnits(CPoint p) {
    const int s = Scale();
    if (s == 100) return p;
    return CPoint(p.x * 100 / s, p.y * 100 / s);
}

void CPlenvoView::OnPaint(CDC& dc) {
    HandlerScope scope(*this);
    // Green wherever the table background does not reach (a window larger than the table).
    dc.FillSolidRect(GetClientRect(), kTableGreen);
    OnDraw(&dc);
    m_Painted = true;
}

void CPlenvoView::OnLButtonDown(unsigned flags, CPoint p) {
    HandlerScope scope(*this);
    const CPoint t = ToTableUnits(p);
    Dispatch(Entry::LButtonDown, t);
    // A click that a room rule refused ends here.
    if (!OnTableOptionsClick(t)) return;
    CWnd::OnLButtonDown(flags, p);
}

void CPlenvoView::OnRButtonDown(unsigned flags, CPoint p) {
    HandlerScope scope(*this);
    Dispatch(Entry::RButtonDown, ToTableUnits(p));
    CWnd::OnRButtonDown(flags, p);
}

void CPlenvoView::OnLButtonUp(unsigned flags, CPoint p) {
    HandlerScope scope(*this);
    Dispatch(Entry::LButtonUp, ToTableUnits(p));
    CWnd::OnLButtonUp(flags, p);
}

void CPlenvoView::OnMouseMove(unsigned flags, CPoint p) {
    HandlerScope scope(*this);
    Dispatch(Entry::MouseMove, ToTableUnits(p));
    CWnd::OnMouseMove(flags, p);
}

bool CPlenvoView::TakesDoubleClick(Entry e) const {
    const GameDescriptor* d = CurrentDescriptor();
    return d && d->FormOf(e) != Form::None;
}

// The second press of two quick clicks arrives as a double click: a game without a double-click
// handler, or with one that does nothing, gets the press it is, so every click on a button counts.
void CPlenvoView::OnLButtonDblClk(unsigned flags, CPoint p) {
    if (!TakesDoubleClick(Entry::LButtonDblClk)) return OnLButtonDown(flags, p);
    HandlerScope scope(*this);
    Dispatch(Entry::LButtonDblClk, ToTableUnits(p));
    if (const GameDescriptor* d = CurrentDescriptor(); d && d->doubleClickIsPress) OnLButtonDown(flags, p);
}

void CPlenvoView::OnRButtonDblClk(unsigned flags, CPoint p) {
    if (!TakesDoubleClick(Entry::RButtonDblClk)) return OnRButtonDown(flags, p);
    HandlerScope scope(*this);
    Dispatch(Entry::RButtonDblClk, ToTableUnits(p));
}

void CPlenvoView::OnKeyDown(unsigned vk, unsigned repeat, unsigned flags) {
    HandlerScope scope(*this);
    if (vk == VK_F1) {
        OnHelp();
    } else if (vk >= '1' && vk <= '9') {
        const GameDescriptor* d = CurrentDescriptor();
        if (d && d->keys == Keys::Digits) {
            // A click one unit inside the slot's corner: the game decides, as for a mouse click.
            const CPoint corner = m_pGame->HandSlotTopLeft(static_cast<int>(vk - '0'));
            Dispatch(Entry::LButtonDown, CPoint(corner.x + 1, corner.y + 1));
        }
    } else if (vk == VK_F2) {
        OnSelectGame();
    } else if (vk == VK_F8) {
        OnOpenCards();
    } else if (vk == VK_F9) {
        OnScoring();
    } else if (vk == VK_F7) {
        OnSendMessage();
    } else if (vk == VK_F6) {
        OnWebSite();
    } else if (vk == VK_SPACE) {
        ThrowDiceByKey();
    } else {
        FocusChat();
    }
    CWnd::OnKeyDown(vk, repeat, flags);
}

void CPlenvoView::ThrowDiceByKey() {
    const GameDescriptor* d = CurrentDescriptor();
    if (!d || d->keys != Keys::Space) return;
    CGameEntry& g = *m_pGame;
    if (g.DiceThrown() || g.m_SeatOnTurn != 1) return;
    g.RollDice(-1);
    g.SetDiceDisplay(1);
    g.InvalidateDie(3);
    g.InvalidateDie(1);
}

void CPlenvoView::FocusChat() {
    if (!IsOnlineGame()) return;
    auto* frame = dynamic_cast<CMainFrame*>(GetParent());
    if (!frame || !frame->IsChatBarVisible()) return;
    frame->ChatBar().FocusInput();
}

bool CPlenvoView::OnCommand(int id) {
    // Menu commands open modal dialogs: counted like every other handler.
    HandlerScope scope(*this);
    if (OnMenuCommand(id)) return true;
    return CWnd::OnCommand(id);
}

void CPlenvoView::OnDestroy() {
    CWnd::OnDestroy();
    if (IsOnlineGame()) SendGame("D");
}

// ---- seat helpers -------------------------------------------------------------------------------

void CPlenvoView::OnSeatPlayerChanged(int seat) {
    CGameEntry* g = CurrentGame();
    if (!g || seat < 1 || seat >= kSeatSlots) return;
    const std::string name = g->m_Name[seat];
    if (IsHumanName(name)) {
        SendGame("Z|" + name);
    } else if (m_pGameDesc->computerRating >= 0) {
        g->m_Rating[seat] = m_pGameDesc->computerRating;
    }
    RequestSeatPlayerInfo(seat);
}

void CPlenvoView::RequestSeatPlayerInfo(int seat) {
    CGameEntry* g = CurrentGame();
    if (!g || seat < 1 || seat >= kSeatSlots) return;
    RequestPlayerInfo(g->m_Name[seat]);
}

void CPlenvoView::RequestPlayerInfo(const std::string& name) {
    if (IsHumanName(name)) SendGame("*|B|" + name);
}

std::string CPlenvoView::GetDefaultPlayerName() const {
    platform::SystemFacts& sys = platform::System();
    std::string name = sys.UserName();
    if (name.empty()) name = sys.ComputerName();
    return name.empty() ? "Player1" : name;
}

namespace {
// The last seat a game's seat helpers look at (first seat is always 2); 1 means none.
int LastOtherSeat(const std::string& id, const CGameEntry& g) {
    return gamefacts::LastOtherSeat(id, std::min(g.SeatCount(), kSeatSlots - 1));
}
} // namespace

bool CPlenvoView::IsSeatedPlayer(const std::string& name) const {
    const CGameEntry* g = CurrentGame();
    if (!g || name.find("Computer") != std::string::npos) return false;
    const int last = LastOtherSeat(GameId, *g);
    for (int seat = 2; seat <= last; ++seat)
        if (g->m_Name[seat] == name) return true;
    return false;
}

bool CPlenvoView::HasComputerSeat() const {
    const CGameEntry* g = CurrentGame();
    if (!g) return false;
    const std::string& id = GameId;
    const int last = LastOtherSeat(id, *g);
    // Monopoly and the betting tables know a computer only under its own seat's name; the others
    // under any of the table's computer names. Tables where people take over seats skip those.
    const bool ownName = id == "Monopoly" || id == "BJ" || id == "Svara" || id == "Poker" ||
                         id == "PokerOmaha" || id == "DrawPoker";
    const bool replaceable = !(id == "OKEY" || id == "NSSC" || id == "Monopoly" || id == "Tabla" ||
                               id == "Chess" || id == "Domino2");
    for (int seat = 2; seat <= last; ++seat) {
        const std::string& name = g->m_Name[seat];
        bool computer = false;
        if (ownName) {
            computer = name == "Computer" + std::to_string(seat);
        } else {
            for (int c = 2; c <= last; ++c)
                computer = computer || name == "Computer" + std::to_string(c);
        }
        if (computer && !(replaceable && g->m_Replacement[seat])) return true;
    }
    return false;
}

// ---- online -------------------------------------------------------------------------------------


// ---- commands that other parts of the view fill in -----------------------------------------------


