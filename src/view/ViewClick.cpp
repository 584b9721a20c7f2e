// The view's own click areas, after the game has had the click: the creator's table options (who
// may watch, the table password), the room picture and the banners; then the chat takes the focus.
#include <string>

#include "app/Main.h"
#include "app/OK.h"
#include "app/YESNO.h"
#include "online/DlgOnline.h"
#include "platform/Log.h"
#include "platform/MessageBox.h"
#include "platform/Shell.h"
#include "view/PlenvoView.h"
#include "view/ViewShared.h"

namespace {

// An uncached record counts as neither: no room rule refuses such a user.
bool IsGuest(const CMain& shared) {
    return shared.GetPlayerAccountType(CMain::LoggedInUser()) == "GUEST";
}
bool IsNotVip(const CMain& shared) {
    return shared.GetPlayerAccountType(CMain::LoggedInUser()) == "NOVIP";
}

void OfferVip() {
    CYESNO ask;
    ask.SetText(CMain::Tr("Do you want to become a VIP user?"));
    if (ask.DoModal() == IDOK) platform::OpenWebPage(CMain::Tr("registration_online"));
}

} // namespace

bool CPlenvoView::OnTableOptionsClick(CPoint p) {
    const CMain& shared = *m_pHelper;
    if (IsTableCreator()) {
        const bool poker = GameId == "Poker" || GameId == "PokerOmaha" || GameId == "DrawPoker";
        if (!poker && viewshared::InRect(viewshared::PictureRect(m_WatchersPicture), p)) {
            const std::string& rule = m_TableOptions.watchersRule;
            if (rule == "NOVIP" && ::IsGuest(shared)) {
                platform::MessageBox(
                    this,
                    CMain::Tr("To disable or enable watching of your table in this room must log in "
                              "with your username."),
                    platform::AppTitle());
                return false;
            }
            if (rule == "VIP" && (::IsGuest(shared) || ::IsNotVip(shared))) {
                platform::MessageBox(
                    this,
                    CMain::Tr("To disable or enable watching of your table in this room must be a "
                              "VIP user."),
                    platform::AppTitle());
                OfferVip();
                return false;
            }
            m_pHelper->m_WatchersAllowed = !m_pHelper->m_WatchersAllowed;
            SendGame(m_pHelper->m_WatchersAllowed ? "*|E|3" : "*|E|4");
            InvalidateTableRect(viewshared::PictureRect(m_WatchersPicture), false);
        }
        if (viewshared::InRect(viewshared::PictureRect(m_LockPicture), p)) {
            const std::string& rule = m_TableOptions.passwordRule;
            if (rule == "NOVIP" && ::IsGuest(shared)) {
                platform::MessageBox(
                    this,
                    CMain::Tr("In order to set a password in this room you must log in with your username."),
                    platform::AppTitle());
                return false;
            }
            if (rule == "VIP" && (::IsGuest(shared) || ::IsNotVip(shared))) {
                COK box;
                box.SetText(CMain::Tr("You must be a VIP user to set a password in this room."));
                box.DoModal();
                OfferVip();
                return false;
            }
            if (m_LockPicture.m_File == kLockedFile) {
                m_LockPicture.m_File = kUnlockedFile;
                SendGame("*|E|1");
            } else {
                if (!m_TableOptions.tablePassword.empty()) m_TablePasswordText = m_TableOptions.tablePassword;
                const int result = m_RunTablePassword ? m_RunTablePassword(m_TablePasswordText) : 0;
                if (result == 1 && !m_TablePasswordText.empty()) {
                    // The password travels as one field: only the lobby's password characters go.
                    if (!CDlgOnline::IsValidTablePassword(m_TablePasswordText)) {
                        platform::Log("view", "table password refused: unacceptable characters");
                    } else {
                        m_TableOptions.tablePassword.clear();
                        m_LockPicture.m_File = kLockedFile;
                        SendGame("*|I|" + m_TablePasswordText);
                    }
                }
            }
            if (!m_LockPicture.m_File.empty()) m_LockPicture.Load(CMain::GetAppDir() + m_LockPicture.m_File);
            InvalidateTableRect(viewshared::PictureRect(m_LockPicture), false);
        }
    }

    if (IsOnlineGame() && viewshared::InRect(viewshared::PictureRect(m_RoomPicture), p)) {
        if (!m_TableOptions.tournament) {
            platform::OpenWebPage(CMain::Tr("registration_online"));
        } else {
            m_RoomPicture.m_Link = m_TableOptions.rankingAddress;
            platform::OpenWebPage(m_RoomPicture.m_Link);
        }
    }

    if (GameId.empty()) {
        const std::string language = CMain::GetLanguage();
        // Every banner under the point opens; overlapping ones all do.
        for (int i = 0; i < kBannerSlots; ++i) {
            const CPicture& b = m_Banners[i];
            if (m_BannerLoaded[i] && (b.m_Language == language || b.m_Language == "all") &&
                viewshared::InRect(viewshared::PictureRect(b), p))
                platform::OpenWebPage(b.m_Link);
        }
    }

    FocusChat();
    return true;
}
