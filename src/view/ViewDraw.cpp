// The table repaint (background, panel frames, the game, banners, status strip and ping meter), the
// tooltips of the table-option icons, the panel refresh and the keep-alive ping.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/SafeName.h"
#include "app/SeException.h"
#include "platform/EventLoop.h"
#include "platform/Log.h"
#include "view/PlenvoView.h"
#include "view/ViewShared.h"

namespace {

void ShowAtOwnSize(CPicture& p, CDC* dc) {
    p.Show(dc, viewshared::PictureRect(p));
}

// Loads only when the wanted file differs from the one held; m_File follows a successful load only,
// so a missing file is tried again on the next repaint.
bool LoadCached(CPicture& p, const std::string& relative) {
    if (p.m_File == relative) return true;
    if (!p.Load(CMain::GetAppDir() + relative)) return false;
    p.m_File = relative;
    return true;
}

// One rectangle tool per control (id 0): replaced, not added again on every call.
void SetRectTip(CWnd* owner, CMyToolTipCtrl& tip, const std::string& text, const CRect& tableRect) {
    tip.DelTool(0);
    tip.AddTableRectTool(owner, text, tableRect, 0);
}

bool IsComputerOfSeat(const std::string& name, int seat) {
    return name == "Computer" + std::to_string(seat);
}

} // namespace

// ---- the repaint --------------------------------------------------------------------------------

void CPlenvoView::SetTableMapping(CDC* dc) {
    const int s = Scale();
    dc->SetMapMode(MM_ISOTROPIC);
    dc->SetWindowExt(100, 100);
    dc->SetViewportExt(s, s);
}

void CPlenvoView::OnDraw(CDC* dc) {
    try {
        SetTableMapping(dc);
        UpdatePanelFrames();
        m_pHelper->DrawTableBackground(dc);

        const GameDescriptor* d = CurrentDescriptor();
        if (d && d->FormOf(Entry::Draw) != Form::None) m_pGame->Draw(dc);

        m_BannersShown = GameId.empty() && !m_SelectingGame;
        if (m_BannersShown) {
            const std::string language = CMain::GetLanguage();
            for (int i = 0; i < kBannerSlots; ++i) {
                CPicture& b = m_Banners[i];
                if (m_BannerLoaded[i] && (b.m_Language == language || b.m_Language == "all"))
                    ShowAtOwnSize(b, dc);
            }
        }

        if (IsOnlineGame()) {
            LoadCached(m_StatusPicture, "files/online/st_back.gif");
            LoadCached(m_PingPointerPicture, "files/online/sp_pointer.gif");

            // The room name comes from the server: only a plain file name picks a picture.
            std::string room = m_TableOptions.tournament ? "Tournaments" : m_TableOptions.roomName;
            if (!IsSafeFileName(room)) room = "General Room";
            const std::string wanted = "files/online/Rooms/" + room + ".gif";
            if (wanted != m_RoomPicture.m_File) {
                if (m_RoomPicture.Load(CMain::GetAppDir() + wanted)) {
                    m_RoomPicture.m_File = wanted;
                } else {
                    const std::string general = "files/online/Rooms/General Room.gif";
                    if (m_RoomPicture.Load(CMain::GetAppDir() + general)) m_RoomPicture.m_File = general;
                }
            }

            std::string lock;
            if (m_LockPicture.m_File.empty())
                lock = m_TableOptions.tablePassword.empty() ? "open.gif" : "close.gif";
            else
                lock = m_LockPicture.m_File == kLockedFile ? "close.gif" : "open.gif";
            LoadCached(m_LockPicture, "files/online/" + lock);
            LoadCached(m_WatchersPicture, std::string("files/online/") +
                                              (m_pHelper->m_WatchersAllowed ? "eyeo.gif" : "eyec.gif"));

            ShowAtOwnSize(m_StatusPicture, dc);
            ShowAtOwnSize(m_RoomPicture, dc);
            ShowAtOwnSize(m_LockPicture, dc);
            ShowAtOwnSize(m_WatchersPicture, dc);
        } else if (!GameId.empty()) {
            LoadCached(m_StatusPicture, "files/pc/st_back_pc.gif");
            ShowAtOwnSize(m_StatusPicture, dc);
        }
        DrawPingMeter(dc);
    } catch (CSeException&) {
        // A fault inside a game's drawing: the rest of this repaint is skipped, the next starts afresh.
    }
}

void CPlenvoView::UpdatePanelFrames() {
    std::array<int, 5>& F = m_pHelper->m_PanelFrame;
    const std::string& id = GameId;
    const CGameEntry* g = CurrentGame();
    const int n = g ? std::clamp(g->SeatCount(), 0, kSeatSlots - 1) : 0;
    const bool bettingFour = viewshared::IsOneOf(id, {"Poker", "PokerOmaha", "DrawPoker", "Svara"});
    const bool poker = viewshared::IsOneOf(id, {"Poker", "PokerOmaha", "DrawPoker"});

    F[0] = F[1] = bettingFour && n == 10 ? 0 : -1;
    F[4] = bettingFour && n >= 6 ? 0 : -1;
    F[3] =
        viewshared::IsOneOf(id, {"Santase", "Domino2", "Tabla", "Chess", "Belot2", ""}) || (poker && n == 2)
            ? -1
            : 0;
    if (id.empty() || !g) {
        F[2] = 0;
        return;
    }

    const std::array<int, kSeatSlots>& voice = m_pHelper->m_Voice;
    auto voiceVariant = [&](int seat) { return voice[seat] == 0 ? 1 : 2; };
    const bool bettingFive = viewshared::IsOneOf(id, {"Svara", "BJ", "Poker", "PokerOmaha", "DrawPoker"});

    if (g->m_Online) {
        // A seat's variant from its details; details not yet arrived leave the slot as it is.
        auto take = [&](int slot, int seat, bool ifHuman) {
            if (seat < 1 || seat >= kSeatSlots) return;
            if (ifHuman && IsComputerOfSeat(g->m_Name[seat], seat)) return;
            const int sex = g->m_InfoSex[seat];
            if (sex > 0)
                F[slot] = sex;
            else if (sex == 0)
                F[slot] = voiceVariant(seat);
        };
        if (viewshared::IsOneOf(id, {"Belot4", "Belot3", "Blato", "OKEY", "Monopoly", "Domino4"})) {
            take(2, 1, false);
            take(3, 2, true);
        } else if (viewshared::IsOneOf(id, {"Bridge", "NSSC"})) {
            take(2, 1, false);
            take(3, 4, true);
        } else if (viewshared::IsOneOf(id, {"Belot2", "Santase", "Tabla", "Chess", "Domino2"})) {
            take(2, 1, false);
        } else if (bettingFive) {
            take(2, 1, false);
            if (n > 2) {
                take(3, n, true);
                take(4, n - 1, true);
            }
            if (n == 10) {
                take(1, 2, true);
                take(0, 3, true);
            }
        }
        return;
    }

    F[2] = voiceVariant(1);
    if (viewshared::IsOneOf(id, {"Belot4", "Belot3", "Blato", "OKEY", "Domino4", "Monopoly", "NSSC"})) {
        F[3] = voiceVariant(2);
    } else if (id == "Bridge") {
        F[3] = voiceVariant(4);
    } else if (bettingFive && n >= 2) {
        F[3] = voiceVariant(n);
        F[4] = voiceVariant(n - 1);
        if (n == 10) {
            F[1] = voiceVariant(2);
            F[0] = voiceVariant(3);
        }
    }
}

// ---- ping meter and tooltips --------------------------------------------------------------------

int CPlenvoView::GetPingMeterOffset(int width) {
    const int p = m_PingTime;
    int offset;
    if (p <= 0)
        offset = width;
    else if (p <= 15)
        offset = width - 2;
    else if (p <= 30)
        offset = width - 4;
    else if (p <= 35)
        offset = width - 6;
    else if (p <= 40)
        offset = width - 8;
    else if (p <= 45)
        offset = width - 9;
    else if (p <= 50)
        offset = width - 10;
    else if (p <= 60)
        offset = width - 12;
    else if (p <= 70)
        offset = width - 14;
    else if (p <= 85)
        offset = width - 16;
    else if (p <= 100)
        offset = width - 18;
    else if (p <= 150)
        offset = width - 20;
    else if (p <= 200)
        offset = 18;
    else if (p <= 300)
        offset = 15;
    else if (p <= 400)
        offset = 12;
    else if (p <= 500)
        offset = 9;
    else if (p <= 600)
        offset = 7;
    else if (p <= 700)
        offset = 6;
    else if (p <= 800)
        offset = 5;
    else if (p <= 900)
        offset = 4;
    else if (p <= 1000)
        offset = 3;
    else if (p <= 5000)
        offset = 2;
    else if (p <= 10000)
        offset = 1;
    else
        offset = 0;
    CreateToolTips();
    SetRectTip(this, m_ToolTip, "Ping: " + std::to_string(p / 2) + " ms.", CRect(6, 24, 54, 34));
    return offset;
}

void CPlenvoView::DrawPingMeter(CDC* dc) {
    if (!IsOnlineGame()) return;
    CPicture& ptr = m_PingPointerPicture;
    const int x = 10 + GetPingMeterOffset(40) - ptr.m_Width / 2;
    ptr.Show(dc, CRect(x, 24, x + ptr.m_Width, 24 + ptr.m_Height));
}

void CPlenvoView::InvalidatePingArea() {
    InvalidateTableRect(CRect(6, 24, 54, 29), true);
}

void CPlenvoView::InvalidateTableRect(const CRect& tableRect, bool erase) {
    if (IsWindow()) InvalidateRect(TableRectToWindow(tableRect, Scale()), erase);
}

void CPlenvoView::CreateToolTips() {
    if (m_ToolTipsCreated || !IsWindow()) return;
    for (CMyToolTipCtrl* t : {&m_ToolTip, &m_WatchersToolTip, &m_LockToolTip, &m_RoomToolTip, &m_GameToolTip})
        t->Create(this);
    m_ToolTipsCreated = true;
}

void CPlenvoView::SetGameToolTip(const std::string& text, const CRect& tableRect) {
    CreateToolTips();
    // Asked at every repaint: a tip that stays as it is keeps showing.
    if (!m_ToolTipsCreated || (text == m_GameTipText && tableRect == m_GameTipRect)) return;
    m_GameTipText = text;
    m_GameTipRect = tableRect;
    SetRectTip(this, m_GameToolTip, text, tableRect);
}

void CPlenvoView::DropGameToolTip() {
    if (m_ToolTipsCreated && !m_GameTipText.empty()) m_GameToolTip.DelTool(0);
    m_GameTipText.clear();
    m_GameTipRect = CRect();
}

void CPlenvoView::UpdateTableToolTips() {
    CreateToolTips();
    const CPicture& room = m_RoomPicture;
    const CPicture& eye = m_WatchersPicture;
    const CPicture& lock = m_LockPicture;
    const CRect roomRect(room.m_Left, room.m_Top, room.m_Left + 20, room.m_Top + 20);
    const CRect eyeRect(eye.m_Left, eye.m_Top, eye.m_Left + 13, eye.m_Top + 13);
    const CRect lockRect(lock.m_Left, lock.m_Top, lock.m_Left + 13, lock.m_Top + 13);
    if (GameId.empty() || !IsOnlineGame()) {
        SetRectTip(this, m_RoomToolTip, "", roomRect);
        SetRectTip(this, m_WatchersToolTip, "", eyeRect);
        SetRectTip(this, m_LockToolTip, "", lockRect);
        return;
    }
    if (IsTableCreator()) {
        SetRectTip(this, m_WatchersToolTip,
                   CMain::Tr("You can allow or deny the entry of watchers into your game."), eyeRect);
        SetRectTip(
            this, m_LockToolTip,
            CMain::Tr("You can set a password for your game. Only users who know it can enter your game."),
            lockRect);
    } else {
        const std::string watchers =
            CMain::Tr(m_pHelper->m_WatchersAllowed ? "Watchers are allowed to enter."
                                                   : "Watchers are not allowed to enter.") +
            " " + CMain::Tr("Only when you create a game can you disable the entry of watchers.");
        const std::string locked = CMain::Tr(m_TableOptions.tablePassword.empty() ? "The table is unlocked."
                                                                                  : "The table is locked.") +
                                   " " + CMain::Tr("Only when you create a game can you lock the table.");
        SetRectTip(this, m_WatchersToolTip, watchers, eyeRect);
        SetRectTip(this, m_LockToolTip, locked, lockRect);
    }
    if (m_TableOptions.tournament && !m_pHelper->m_Watching)
        SetRectTip(
            this, m_RoomToolTip,
            CMain::Tr("You are currently participating in an online tournament. Click to open the ranking."),
            roomRect);
    else
        SetRectTip(
            this, m_RoomToolTip,
            CMain::Tr(m_TableOptions.tournament ? std::string("Tournaments") : m_TableOptions.roomName),
            roomRect);
}

// ---- player panels ------------------------------------------------------------------------------

std::vector<CRect> CPlenvoView::PanelRects(int seat) const {
    std::vector<CRect> out;
    if (seat < -1 || seat >= kPanelCount) return out;
    const int first = seat == -1 ? 0 : seat;
    const int last = seat == -1 ? kPanelCount - 1 : seat;
    // Every variant of a slot: the frame shown may change variant between two repaints.
    for (int i = first; i <= last; ++i)
        for (const CPicture& p : m_pHelper->m_PanelPicture[i]) {
            const CRect r = viewshared::PictureRect(p);
            if (r.Width() > 0 && r.Height() > 0) out.push_back(r);
        }
    return out;
}

void CPlenvoView::RefreshPlayerPanel(int seat) {
    if (seat < -1 || seat >= kPanelCount) {
        platform::Log("view", "no player panel " + std::to_string(seat));
        return;
    }
    UpdatePanelFrames();
    for (const CRect& r : PanelRects(seat))
        InvalidateTableRect(r, true);
}

// ---- keep-alive ping ----------------------------------------------------------------------------

int CPlenvoView::PingDelay(int now, int sent) {
    return ((now - sent) % kPingWrapMs + kPingWrapMs) % kPingWrapMs;
}

void CPlenvoView::SendPing() {
    const std::uint64_t nowMs = platform::Events().NowMs();
    // A reply that has not come within a minute is lost: the keep-alive goes on regardless.
    if (m_PingPending && nowMs - m_PingSentMs < static_cast<std::uint64_t>(kPingWrapMs)) return;
    const int t = PingDelay(m_MinuteClock ? m_MinuteClock() : 0, 0);
    m_PingSentAt = t;
    m_PingSentMs = nowMs;
    SendGame("J|" + std::to_string(t));
    m_PingPending = true;
}

void CPlenvoView::ResetPing() {
    m_PingPending = false;
    m_PingSentMs = 0;
}

void CPlenvoView::OnPingReply(const std::string& echoed) {
    bool ok = !echoed.empty() && echoed.size() <= 5;
    for (char c : echoed)
        ok = ok && c >= '0' && c <= '9';
    const int sent = ok ? std::stoi(echoed) : -1;
    if (!ok || sent >= kPingWrapMs) {
        platform::Log("view", "ping reply dropped: not a time of the minute (" +
                                  std::to_string(echoed.size()) + " characters)");
        return;
    }
    const int delay = PingDelay(m_MinuteClock ? m_MinuteClock() : 0, sent);
    m_PingPending = false;
    if (delay != m_PingTime) {
        m_PingTime = delay;
        InvalidatePingArea();
    }
}
