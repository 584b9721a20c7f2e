// The hover pass: after every set-cursor message the view finds what lies under the mouse and shows
// one of the program's six cursors; over an online opponent's name it shows that player's panel.
// Ordered tests, first match wins; what matches nothing gets the arrow.
#include <algorithm>
#include <memory>
#include <string>

#include "platform/Wnd.h"
#include "view/PlenvoView.h"
#include "view/ViewShared.h"

namespace {

using HC = CPlenvoView::HoverCursor;

// Strict rule: no edge inside.
bool InStrict(const CRect& r, CPoint p) {
    return p.x > r.left && p.x < r.right && p.y > r.top && p.y < r.bottom;
}

enum class HoverOnline { None, InfoAndWatch, InfoWatchExtraTime };

// How each table's section runs the common online part around the game's own areas.
struct Section {
    const char* id;
    HoverOnline online;
    int lastSeat;          // of the player-information hover; 0: the player count
    bool ownComputerName;  // a computer is known only under its own seat's name (betting tables)
    int extraTimeLastSeat; // seats 2.. this one count as other persons for the extra-time icon
    bool replacements;     // the replacement-accepted flags count too
    int userSeat;          // the user's seat number as the game counts it on turn
    bool belotSlots;       // the user's hand slots 1..8 are tested here
};

constexpr Section kSections[] = {
    {"BJ", HoverOnline::None, 0, true, 0, false, 1, false},
    {"DrawPoker", HoverOnline::None, 0, true, 0, false, 1, false},
    {"PokerOmaha", HoverOnline::InfoAndWatch, 0, true, 0, false, 1, false},
    {"Poker", HoverOnline::InfoAndWatch, 0, true, 0, false, 1, false},
    {"Blato", HoverOnline::InfoWatchExtraTime, 3, false, 3, true, 1, false},
    {"Svara", HoverOnline::InfoAndWatch, 0, true, 0, false, 1, false},
    {"Bridge", HoverOnline::InfoWatchExtraTime, 4, false, 4, true, 1, false},
    {"NSSC", HoverOnline::InfoWatchExtraTime, 4, false, 4, false, 1, false},
    {"Monopoly", HoverOnline::InfoWatchExtraTime, 4, false, 4, false, 1, false},
    {"OKEY", HoverOnline::InfoWatchExtraTime, 4, false, 4, false, 1, false},
    {"Belot4", HoverOnline::InfoWatchExtraTime, 4, false, 4, true, 1, true},
    {"Belot3", HoverOnline::InfoWatchExtraTime, 3, false, 3, true, 1, true},
    {"Belot2", HoverOnline::InfoWatchExtraTime, 2, false, 2, true, 1, true},
    {"Santase", HoverOnline::InfoWatchExtraTime, 2, false, 2, true, 1, false},
    {"Domino2", HoverOnline::InfoWatchExtraTime, 2, false, 2, true, 0, false},
    {"Domino3", HoverOnline::InfoWatchExtraTime, 3, false, 3, true, 0, false},
    {"Domino4", HoverOnline::InfoWatchExtraTime, 4, false, 4, true, 0, false},
    {"Chess", HoverOnline::InfoAndWatch, 2, false, 0, false, 1, false},
    {"Tabla", HoverOnline::InfoWatchExtraTime, 2, false, 2, true, 1, false},
};

const Section* FindSection(const std::string& id) {
    for (const Section& s : kSections)
        if (id == s.id) return &s;
    return nullptr;
}

bool IsPersonName(const std::string& name, int seat, int lastSeat, bool ownComputerName) {
    if (name.empty()) return false;
    if (ownComputerName) return name != "Computer" + std::to_string(seat);
    for (int k = 2; k <= lastSeat; ++k)
        if (name == "Computer" + std::to_string(k)) return false;
    return true;
}

CPlenvoView::HoverAreas& NoAreas() {
    static CPlenvoView::HoverAreas none;
    return none;
}

} // namespace

bool CPlenvoView::OnSetCursor() {
    UpdateHoverCursor();
    return true;
}

void CPlenvoView::UpdateHoverCursor() {
    const HoverCursor c = HoverTest(ToTableUnits(GetCursorPos()));
    m_pHelper->m_CurrentCursor = CursorOf(c);
    platform::SetCursor(m_pHelper->m_CurrentCursor);
}

const CCursor& CPlenvoView::CursorOf(HoverCursor c) const {
    const CMain& h = *m_pHelper;
    switch (c) {
    case HoverCursor::Hand:
        return h.m_HandCursor;
    case HoverCursor::No:
        return h.m_NoCursor;
    case HoverCursor::Wait:
        return h.m_WaitCursor;
    case HoverCursor::Grab:
        return h.m_GrabCursor;
    case HoverCursor::Eye:
        return h.m_EyeCursor;
    default:
        return h.m_ArrowCursor;
    }
}

CPlenvoView::HoverCursor CPlenvoView::HoverTest(CPoint p) {
    const std::string& id = GameId;

    if (IsTableCreator()) {
        const bool noWatchersOption =
            id == "Poker" || id == "PokerOmaha" || id == "DrawPoker" || id == "Svara" || id == "BJ";
        if (!noWatchersOption && viewshared::InRect(viewshared::PictureRect(m_WatchersPicture), p))
            return HC::Hand;
        if (!m_TableOptions.tournament && viewshared::InRect(viewshared::PictureRect(m_LockPicture), p))
            return HC::Hand;
    }
    if (IsOnlineGame() && viewshared::InRect(viewshared::PictureRect(m_RoomPicture), p)) return HC::Hand;
    if (id.empty() && m_BannersShown) {
        const std::string language = CMain::GetLanguage();
        for (int i = 0; i < kBannerSlots; ++i) {
            const CPicture& b = m_Banners[i];
            if (m_BannerLoaded[i] && (b.m_Language == language || b.m_Language == "all") &&
                viewshared::InRect(viewshared::PictureRect(b), p))
                return HC::Hand;
        }
    }

    CGameEntry* g = CurrentGame();
    const Section* s = FindSection(id);
    if (!g || !s) return HC::Arrow;
    auto* own = dynamic_cast<HoverAreas*>(g);
    HoverAreas& areas = own ? *own : NoAreas();

    HoverCursor c = areas.HoverBeforeCommon(p);
    if (c != HC::None) return c;

    if (g->m_Online && s->online != HoverOnline::None) {
        // a. the player-information panel of an opponent whose name is under the mouse
        if (m_pHelper->m_ShowPictures == 1) {
            const int last = std::min(s->lastSeat > 0 ? s->lastSeat : g->m_PlayerCount, kSeatSlots - 1);
            std::unique_ptr<CDC> dc;
            for (int n = g->m_Watching ? 1 : 2; n <= last; ++n) {
                const std::string& name = g->m_Name[n];
                if (!IsPersonName(name, n, last, s->ownComputerName)) continue;
                if (!dc) {
                    dc = GetDC();
                    if (!dc) break;
                    SetTableMapping(dc.get());
                }
                const CPoint at = g->m_NamePos[n];
                const CRect nameRect(at.x, at.y, at.x + dc->GetTextExtent(name).cx, at.y + 20);
                const bool inside = viewshared::InRect(nameRect, p);
                if (inside && !g->m_ShowInfo[n]) {
                    g->m_ShowInfo[n] = true;
                    g->DrawPlayerInfo(dc.get(), std::string(GameId));
                } else if (!inside && g->m_ShowInfo[n]) {
                    g->m_ShowInfo[n] = false;
                    const CPicture& user = g->m_UserPicture[n];
                    const CPicture& right = g->m_InfoPicture[2];
                    InvalidateTableRect(CRect(user.m_Left - 6, user.m_Top - 6, right.m_Left + right.m_Width,
                                              user.m_Top + 126),
                                        true);
                }
            }
        }
        c = areas.HoverBeforeWatch(p);
        if (c != HC::None) return c;
        // b. an online table the user only watches
        if (g->m_Watching) return HC::Eye;
        // c. the extra-time icon, while it would grant time to the user with another person seated
        if (s->online == HoverOnline::InfoWatchExtraTime && viewshared::InRect(g->m_ExtraTimeRect, p) &&
            g->m_ExtraTimeUsed == 0 && g->m_SeatOnTurn == s->userSeat && areas.ExtraTimeReady()) {
            bool otherPerson = !g->m_TableCreator;
            for (int n = 2; n <= s->extraTimeLastSeat && !otherPerson; ++n)
                otherPerson = areas.PersonSeated(n) || (s->replacements && g->m_Replacement[n]);
            if (otherPerson) return HC::Hand;
        }
    }

    if (s->belotSlots && g->m_Phase > 4) {
        for (int slot = 1; slot <= 8; ++slot) {
            if (areas.SlotCard(slot) == 0 || !InStrict(areas.SlotRect(slot), p)) continue;
            if (areas.IsValidCard(slot)) return HC::Hand;
            return g->m_SeatOnTurn == 1 ? HC::No : HC::Wait;
        }
    }

    c = areas.HoverAt(p);
    return c == HC::None ? HC::Arrow : c;
}
