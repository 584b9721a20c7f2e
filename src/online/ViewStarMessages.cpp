// The star family: "*", a one-letter sub-code, then the sub-code's fields. The same frame as the
// plain codes: count first (putting back "*|", the sub-code and "|"), read whole, check, then act.
#include <cmath>

#include "app/ProgressExDlg.h"
#include "app/SafeName.h"
#include "online/DlgConnect.h"
#include "online/DlgOnline.h"
#include "online/PlayersFilter.h"
#include "online/ViewServerMessages.h"
#include "platform/Log.h"
#include "platform/Profile.h"
#include "platform/TextCodec.h"
#include "view/GameEntry.h"
#include "view/PlenvoView.h"

namespace {

// Field counts and maximum lengths of the star sub-codes (N = the size of each list).
const std::vector<int> kStatusLine = {300};                                  // "A"
const std::vector<int> kPause = {20};                                        // "C"
const std::vector<int> kPlayerDetails = {20, 100, 100, 100, 100, 1, 5, 200,  // "D"
                                         10, 255, 30,  30,  30,  30, 30, 30};
const std::vector<int> kRoomRow = {30, 30, 30, 30, 50, 30, 30, 30, 30, 255, 5, 5, 30, 30}; // "E"
const std::vector<int> kTournament = {255, 20, 1, 10, 10};                   // "F"
const std::vector<int> kRoomUpdate = {30, 5, 5, 50, 30};                     // "G"
const std::vector<int> kIconState = {1};                                     // "H"
const std::vector<int> kWatcher = {12};                                      // "J"
const std::vector<int> kInvitation = {50, 50};                               // "K"
const std::vector<int> kChatState = {1};                                     // "M"
const std::vector<int> kNameList = {33000};                                  // "P", "Q"
const std::vector<int> kUserCheck = {1, 20};                                 // "R"

// Which fields of "D" arrive in the player's code page.
constexpr bool kDetailsConverted[16] = {false, true,  false, true,  false, false, false, true,
                                        false, false, false, false, false, false, false, false};

// A star message: "*|", the sub-code and "|" go back while it is not all there.
struct Star : servermsg::FieldReader {
    Star(CPlenvoView& v, const std::string& sub, const std::vector<int>& maxLengths)
        : FieldReader(v, "*|" + sub + "|", maxLengths, "star message \"" + sub + "\"") {}
};

void DropStarMessage(const std::string& sub, const std::string& why) {
    platform::Log("online", "star message \"" + sub + "\" dropped: " + why);
}

using servermsg::LobbyOpen;

using onlinetext::AllPrintable;

bool OnStatusLine(CPlenvoView& v) {
    Star m(v, "A", kStatusLine);
    if (!m.complete) return false;
    if (!m.wellFormed) return true;
    if (!AllPrintable(m.f)) return DropStarMessage("A", "control character"), true;
    v.MessageTargets().AddChatLine(CMain::StateTitle(m.f[0]));
    return true;
}

bool OnPause(CPlenvoView& v) {
    Star m(v, "C", kPause);
    if (!m.complete) return false;
    if (!m.wellFormed) return true;
    if (!servermsg::IsPlainName(m.f[0], 20)) return DropStarMessage("C", "not a user name"), true;
    CGameEntry* g = v.CurrentGame();
    if (!g || v.GameId.empty()) return true;
    g->m_TurnCountdown = 180;
    g->m_Pause = m.f[0];
    return true;
}

bool OnPlayerDetails(CPlenvoView& v) {
    if (!v.IsMessageComplete(static_cast<int>(kPlayerDetails.size()), "*|D|")) return false;
    CMain& shared = *v.m_pHelper;
    // Field 1 first: the free texts after it arrive in the code page of that player's language as
    // the cache knows it before this message.
    std::vector<std::string> first;
    bool ok = servermsg::ReadFields(v, {kPlayerDetails[0]}, first, "star message \"D\"");
    const std::string language = shared.GetPlayerLanguage(first[0]);
    std::vector<std::string> rest;
    ok = servermsg::ReadFields(v, std::vector<int>(kPlayerDetails.begin() + 1, kPlayerDetails.end()), rest,
                               "star message \"D\"") && ok;
    if (!ok) return true;
    std::array<std::string, 16> f;
    f[0] = first[0];
    for (std::size_t i = 1; i < f.size(); ++i)
        f[i] = kDetailsConverted[i] ? CMain::ConvertFromPlayerLanguage(rest[i - 1], language) : rest[i - 1];

    const std::string& name = f[0];
    if (!servermsg::IsPlainName(name, 20)) return DropStarMessage("D", "not a user name"), true;
    for (const std::string& field : f)
        if (!servermsg::IsPrintable(field)) return DropStarMessage("D", "control character"), true;
    // Fields that name picture files: plain names only.
    for (const int i : {2, 11, 12})
        if (f[i] != "-" && !IsSafeFileName(f[i]))
            return DropStarMessage("D", "field " + std::to_string(i + 1) + " is not a plain name"), true;
    const std::string& picture = f[9];
    const bool hasPicture = !picture.empty() && picture != "-";
    if (hasPicture && !servermsg::IsWebAddress(picture))
        return DropStarMessage("D", "picture address is not an http(s) address"), true;

    shared.SetPlayerRecord(f);
    if (hasPicture) {
        shared.SetPictureAddress(name, picture);
        CMain::StartDownload(picture, "_" + name + ".gif", false);
    }
    if (CGameEntry* g = v.CurrentGame(); g && !v.GameId.empty()) {
        g->SetSeatPlayerInfo(f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9], f[10]);
        v.RefreshPlayerPanel(-1);
    } else if (LobbyOpen(v)) {
        v.MessageTargets().ShowPlayerDetails(
            {f[1], f[3], f[10], f[2], f[4], f[6], f[5], f[7], f[9], f[11], f[12], f[13], f[14]});
    }
    return true;
}

bool OnRoomRow(CPlenvoView& v) {
    Star m(v, "E", kRoomRow);
    if (!m.complete) return false;
    if (!m.wellFormed || !LobbyOpen(v)) return true;
    std::vector<std::string>& f = m.f;
    f[4] = CMain::ConvertFromLanguage(f[4]);
    f[9] = CMain::ConvertFromLanguage(f[9]);
    if (!AllPrintable(f)) return DropStarMessage("E", "control character"), true;
    v.MessageTargets().AddRoomRow(
        {f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[10], f[11], f[12], f[9], f[13]});
    return true;
}

bool OnTournament(CPlenvoView& v) {
    Star m(v, "F", kTournament);
    if (!m.complete) return false;
    if (!m.wellFormed || !LobbyOpen(v)) return true;
    m.f[0] = CMain::ConvertFromLanguage(m.f[0]);
    if (!AllPrintable(m.f)) return DropStarMessage("F", "control character"), true;
    double price = 0;
    if (m.f[1] != "-" && (!servermsg::ParseLeadingNumber(m.f[1], price) || price < 0))
        return DropStarMessage("F", "restart price is no amount"), true;
    v.MessageTargets().SetTournamentInfo({m.f[0], m.f[1], m.f[2], m.f[3], m.f[4]});
    return true;
}

bool OnRoomUpdate(CPlenvoView& v) {
    Star m(v, "G", kRoomUpdate);
    if (!m.complete) return false;
    if (!m.wellFormed || !LobbyOpen(v)) return true;
    if (!AllPrintable(m.f)) return DropStarMessage("G", "control character"), true;
    v.MessageTargets().UpdateRoomRow({m.f[0], m.f[1], m.f[2], m.f[3], m.f[4]});
    return true;
}

CRect IconRect(const CPicture& p) {
    return CRect(p.m_Left, p.m_Top, p.m_Left + p.m_Width, p.m_Top + p.m_Height);
}

bool OnIconState(CPlenvoView& v) {
    Star m(v, "H", kIconState);
    if (!m.complete) return false;
    if (!m.wellFormed) return true;
    const std::string& s = m.f[0];
    if (s == "0" || s == "1") {
        CPicture& lock = v.m_LockPicture;
        lock.m_File = s == "0" ? CPlenvoView::kLockedFile : CPlenvoView::kUnlockedFile;
        lock.Load(CMain::GetAppDir() + lock.m_File);
        v.InvalidateTableRect(IconRect(lock), false);
    } else if (s == "3" || s == "4") {
        v.m_pHelper->m_WatchersAllowed = s == "3";
        v.InvalidateTableRect(IconRect(v.m_WatchersPicture), false);
    }
    return true;
}

bool OnKicked(CPlenvoView& v) {
    v.MessageTargets().ShowOk(CMain::Tr("You have been kicked of this table!"));
    v.LeaveTable();
    return true;
}

bool OnSeatTaken(CPlenvoView& v) {
    // Only a seat he plays can be taken; the "A" that follows takes the lobby road and tells him.
    const CGameEntry* g = v.CurrentGame();
    if (!g || !g->m_Online || g->m_Watching) return DropStarMessage("S", "no seat of his at a table"), true;
    v.m_SeatLostNotice = true;
    return true;
}

bool OnWatcher(CPlenvoView& v) {
    Star m(v, "J", kWatcher);
    if (!m.complete) return false;
    if (!m.wellFormed) return true;
    if (!servermsg::IsPlainName(m.f[0], 12)) return DropStarMessage("J", "not a user name"), true;
    v.MessageTargets().AddWatcher(m.f[0]);
    return true;
}

bool OnInvitation(CPlenvoView& v) {
    Star m(v, "K", kInvitation);
    if (!m.complete) return false;
    if (!m.wellFormed) return true;
    const std::string &from = m.f[0], &table = m.f[1];
    if (!servermsg::IsPlainName(from, 50) || !servermsg::IsPlainName(table, 50))
        return DropStarMessage("K", "not a user name or table id"), true;
    if (v.GameId.empty() || !v.CurrentGame() || v.m_InviteBoxOpen) return true;
    v.m_InviteBoxOpen = true;
    std::string question = CMain::Tr("(username) invites you. Do you want to enter into this game?");
    for (std::size_t at = 0; (at = question.find("(username)", at)) != std::string::npos; at += from.size())
        question.replace(at, 10, from);
    const bool yes = v.MessageTargets().AskYesNo(question);
    // The answer counts only for the table it was asked at.
    CGameEntry* g = v.CurrentGame();
    if (yes && g && !v.GameId.empty()) {
        if (v.GameId == "Poker") {
            for (int seat = 2; seat <= g->m_PlayerCount && seat < kSeatSlots; ++seat) {
                if (g->m_Name[seat] == "Computer" + std::to_string(seat) && !g->m_SeatReserved[seat]) {
                    if (v.m_RequestBuyIn)
                        v.m_RequestBuyIn(seat);
                    else
                        platform::Log("online", "invitation: the poker table takes no buy-in request");
                    break;
                }
            }
        } else {
            v.LeaveTable();
            v.MessageTargets().SetPendingJoin(table);
        }
    }
    v.m_InviteBoxOpen = false;
    return true;
}

bool OnUpdateDemanded(CPlenvoView& v) {
    if (v.m_UpdateOffered) return true; // the downloader is already open
    v.MessageTargets().ShowOk(CMain::Tr("Download the last version of the game") + "!");
    // Only the checked downloader: it fetches the package with its digest and starts nothing.
    v.m_UpdateOffered = true;
    if (v.m_RunUpdate)
        v.m_RunUpdate();
    else
        RunUpdateDownloader();
    v.m_UpdateOffered = false;
    return true;
}

bool OnChatState(CPlenvoView& v) {
    Star m(v, "M", kChatState);
    if (!m.complete) return false;
    if (!m.wellFormed) return true;
    if (m.f[0] == "0") v.MessageTargets().SetChatAllowed(false);
    else if (m.f[0] == "1") v.MessageTargets().SetChatAllowed(true);
    return true;
}

// "a;b;" of plain names, or "-" for none.
bool IsNameListText(const std::string& text) {
    if (text == "-") return true;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find(';', start);
        if (end == std::string::npos) return false;
        if (!servermsg::IsPlainName(text.substr(start, end - start), 20)) return false;
        start = end + 1;
    }
    return true;
}

bool OnNameList(CPlenvoView& v, bool ignore) {
    const std::string sub = ignore ? "P" : "Q";
    Star m(v, sub, kNameList);
    if (!m.complete) return false;
    if (!m.wellFormed) return true;
    const std::string& user = v.m_DlgConnect->m_strUsername;
    if (!servermsg::IsPlainName(user, 20))
        return DropStarMessage(sub, "no user is logged in under a plain name"), true;
    if (!IsNameListText(m.f[0])) return DropStarMessage(sub, "not a list of user names"), true;
    const std::string text = m.f[0] == "-" ? std::string() : m.f[0];
    platform::WriteProfileString(platform::kOptions, (ignore ? "ignore_list_" : "friends_list_") + user,
                                 text);
    if (ignore)
        v.LoadIgnoreList(user);
    else
        v.LoadFriendsList(user);
    return true;
}

bool OnUserCheck(CPlenvoView& v) {
    Star m(v, "R", kUserCheck);
    if (!m.complete) return false;
    if (!m.wellFormed) return true;
    const std::string& name = m.f[1];
    if (m.f[0] == "1") {
        if (!servermsg::IsPlainName(name, 20)) return DropStarMessage("R", "not a user name"), true;
        v.MessageTargets().AddNameToListEditor(name);
    } else {
        v.MessageTargets().ShowMessageBox(CMain::Tr("This username not exist") + "!");
    }
    return true;
}

} // namespace

bool servermsg::OnStarMessage(CPlenvoView& v) {
    if (v.CountSeparators(1) == 0) {
        v.PutBack("*|");
        return false;
    }
    // A sub-code longer than one letter is taken whole: read letter by letter it would come back
    // as that many codes.
    const std::string& b = v.OnlineLink()->ReceiveBuffer();
    const std::size_t length = std::min(b.find('|'), b.size());
    if (length != 1) {
        platform::Log("online", "star message with a sub-code of " + std::to_string(length) + " characters dropped");
        v.ReceiveString(static_cast<int>(length));
        ReportUnknownCode(v, "*");
        return true;
    }
    const std::string sub = v.ReceiveString(1);
    switch (sub[0]) {
    case 'A': return OnStatusLine(v);
    case 'B': return true;
    case 'C': return OnPause(v);
    case 'D': return OnPlayerDetails(v);
    case 'E': return OnRoomRow(v);
    case 'F': return OnTournament(v);
    case 'G': return OnRoomUpdate(v);
    case 'H': return OnIconState(v);
    case 'I': return OnKicked(v);
    case 'J': return OnWatcher(v);
    case 'K': return OnInvitation(v);
    case 'L': return OnUpdateDemanded(v);
    case 'M': return OnChatState(v);
    case 'N': return true;
    case 'P': return OnNameList(v, true);
    case 'Q': return OnNameList(v, false);
    case 'R': return OnUserCheck(v);
    case 'S': return OnSeatTaken(v);
    default: ReportUnknownCode(v, "*"); return true;
    }
}
