// The general server messages: one handler per code, each with its field count and maximum
// lengths in the table beside it. A handler counts the separators first (putting its code back
// when the message is not all there), reads the whole message, checks it, and only then changes
// anything; a malformed message is logged and dropped.
#include "online/ViewServerMessages.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "app/MainFrame.h"
#include "app/INFO.h"
#include "app/OK.h"
#include "app/SafeName.h"
#include "app/YESNO.h"
#include "online/Dlg432Players.h"
#include "online/DlgConnect.h"
#include "online/DlgOnline.h"
#include "online/OnlineRegistration.h"
#include "platform/Log.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"
#include "platform/Shell.h"
#include "platform/TextCodec.h"
#include "view/PlenvoView.h"

// ---- the real targets ---------------------------------------------------------------------------

namespace {
CChatBar* Bar(CPlenvoView& v) {
    return v.m_pMainFrame ? &v.m_pMainFrame->ChatBar() : nullptr;
}
} // namespace

void CMessageTargets::AddChatLine(const std::string& line) {
    if (CChatBar* b = Bar(m_View)) b->AddChatLine(line);
}
void CMessageTargets::AddWatcher(const std::string& name) {
    if (CChatBar* b = Bar(m_View)) b->AddWatcher(name);
}
void CMessageTargets::RemoveWatcher(const std::string& name) {
    if (CChatBar* b = Bar(m_View)) b->RemoveWatcher(name);
}
void CMessageTargets::ClearWatchers() {
    if (CChatBar* b = Bar(m_View)) b->ClearWatchers();
}
void CMessageTargets::SetWatcherChat(const std::string& name, bool allowed) {
    if (CChatBar* b = Bar(m_View)) b->SetWatcherChat(name, allowed, false);
}
void CMessageTargets::SetChatAllowed(bool allowed) {
    if (CChatBar* b = Bar(m_View)) b->SetChatAllowed(allowed);
}
void CMessageTargets::InitBar(bool watcher) {
    if (CChatBar* b = Bar(m_View)) b->InitBar(watcher);
}
void CMessageTargets::SetOwnName(const std::string& name) {
    if (CChatBar* b = Bar(m_View)) b->m_strOwnName = name;
}
void CMessageTargets::SetChatBarWatcher(bool watcher) {
    if (CChatBar* b = Bar(m_View)) b->m_bWatcher = watcher;
}

void CMessageTargets::AddTableRow(const std::array<std::string, 10>& r) {
    m_View.m_DlgOnline->AddTableRow(r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], r[9]);
}
void CMessageTargets::UpdateTableRow(const std::array<std::string, 10>& r) {
    m_View.m_DlgOnline->UpdateTableRow(r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], r[9]);
}
void CMessageTargets::RemoveTableRow(const std::string& id) { m_View.m_DlgOnline->RemoveTableRow(id); }
void CMessageTargets::SetVipTimeLeft(const std::string& m) { m_View.m_DlgOnline->SetVipTimeLeft(m); }
void CMessageTargets::SetOnlinePlayersCount(const std::string& t) { m_View.m_DlgOnline->SetOnlinePlayersCount(t); }
void CMessageTargets::SetRegistrationsCount(const std::string& t) { m_View.m_DlgOnline->SetRegistrationsCount(t); }
void CMessageTargets::SetTablePlayers(const std::string& t) { m_View.m_DlgOnline->SetTablePlayers(t); }
void CMessageTargets::SetRating(const std::string& r) { m_View.m_DlgOnline->SetRating(r); }
void CMessageTargets::SetChips(const std::string& c, const std::string& f) { m_View.m_DlgOnline->SetChips(c, f); }
void CMessageTargets::ShowPlayerDetails(const std::array<std::string, 13>& a) {
    m_View.m_DlgOnline->ShowPlayerDetails(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11],
                                          a[12]);
}
void CMessageTargets::AddRoomRow(const std::array<std::string, 14>& a) {
    m_View.m_DlgOnline->AddRoomRow(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12],
                                   a[13]);
}
void CMessageTargets::UpdateRoomRow(const std::array<std::string, 5>& a) {
    m_View.m_DlgOnline->UpdateRoomRow(a[0], a[1], a[2], a[3], a[4]);
}
void CMessageTargets::SetTournamentInfo(const std::array<std::string, 5>& a) {
    m_View.m_DlgOnline->SetTournamentInfo(a[0], a[1], a[2], a[3], a[4]);
}
void CMessageTargets::SetLoggedInUser(const std::string& name) { m_View.m_DlgOnline->SetLoggedInUser(name); }
void CMessageTargets::SetPendingJoin(const std::string& id) { m_View.m_DlgOnline->m_strPendingJoin = id; }
void CMessageTargets::CloseLobby() { m_View.m_DlgOnline->Close(); }

void CMessageTargets::AddUser(const std::string& name) { m_View.m_Dlg432Players->AddUser(name); }
void CMessageTargets::CloseSeatDialog() { m_View.m_Dlg432Players->Close(); }
void CMessageTargets::AddNameToListEditor(const std::string& name) { m_View.AddNameToListEditor(name); }

void CMessageTargets::CreateOnlineTable(const std::string& code, const std::string& password,
                                        const std::string& watchers, const std::string& tournament,
                                        const std::string& fifth) {
    m_View.CreateOnlineTable(code, password, watchers, tournament, fifth);
}
void CMessageTargets::JoinOnlineTable(const std::string& code, const std::string& password,
                                      const std::string& tournament, const std::string& fifth) {
    m_View.JoinOnlineTable(code, password, tournament, fifth);
}
void CMessageTargets::WatchOnlineTable(const std::string& code, const std::string& password) {
    m_View.WatchOnlineTable(code, password);
}
void CMessageTargets::CloseOnlineWindows() { m_View.CloseOnlineWindows(); }
void CMessageTargets::CloseSocket() { m_View.m_Socket.Close(); }

namespace {
// Keeps a box on the list of notices for one run of it.
int RunNotice(std::vector<const CDialog*>& notices, CDialog& box) {
    notices.push_back(&box);
    const int result = box.DoModal();
    notices.erase(std::remove(notices.begin(), notices.end(), &box), notices.end());
    return result;
}
} // namespace

void CMessageTargets::ShowOk(const std::string& text) {
    COK box;
    box.SetText(text);
    RunNotice(m_Notices, box);
}
bool CMessageTargets::AskYesNo(const std::string& text) {
    CYESNO box;
    box.SetText(text);
    return RunNotice(m_Notices, box) == IDOK;
}
void CMessageTargets::ShowInfo(const std::string& text, bool lasting) {
    CINFO box;
    box.SetText(text);
    box.m_Lasting = lasting;
    RunNotice(m_Notices, box);
}
bool CMessageTargets::IsNotice(const CDialog& box) const {
    return std::find(m_Notices.begin(), m_Notices.end(), &box) != m_Notices.end();
}
void CMessageTargets::ShowMessageBox(const std::string& text) {
    platform::MessageBox(&m_View, text, platform::AppTitle(), MB_OK);
}

CMessageTargets& CPlenvoView::MessageTargets() {
    if (!m_MessageTargets) m_MessageTargets = std::make_shared<CMessageTargets>(*this);
    return *m_MessageTargets;
}

// ---- checks shared by the handlers ----------------------------------------------------------------

namespace servermsg {

bool ReadFields(CPlenvoView& view, const std::vector<int>& maxLengths, std::vector<std::string>& out,
                const std::string& what) {
    out.clear();
    bool ok = true;
    for (std::size_t i = 0; i < maxLengths.size(); ++i) {
        const std::string& b = view.OnlineLink()->ReceiveBuffer();
        const std::size_t end = std::min(b.find('|'), b.size());
        const int max = maxLengths[i];
        if (end > static_cast<std::size_t>(max)) {
            platform::Log("online", what + ": field " + std::to_string(i + 1) + " has " + std::to_string(end) +
                                        " characters, at most " + std::to_string(max) + " allowed");
            ok = false;
            view.ReceiveString(static_cast<int>(end)); // the whole field, so the next one starts right
            out.emplace_back();
            continue;
        }
        out.push_back(view.ReceiveString(max));
    }
    if (!ok) platform::Log("online", what + ": message dropped");
    return ok;
}

bool LobbyOpen(const CPlenvoView& v) { return v.m_DlgOnline && v.m_DlgOnline->m_bOpen; }
bool SeatDialogOpen(const CPlenvoView& v) { return v.m_Dlg432Players && v.m_Dlg432Players->m_bOpen; }

FieldReader::FieldReader(CPlenvoView& view, const std::string& putBack, const std::vector<int>& maxLengths,
                         const std::string& what) {
    complete = view.IsMessageComplete(static_cast<int>(maxLengths.size()), putBack);
    if (complete) wellFormed = ReadFields(view, maxLengths, f, what);
}

} // namespace servermsg

using servermsg::IsPlainName;
using servermsg::ReadFields;

// ---- the plain codes --------------------------------------------------------------------------------

namespace {

// Field counts and maximum lengths of the plain codes (N = the size of each list).
const std::vector<int> kTableRow = {12, 30, 5, 11, 30, 1, 2, 50, 150, 50}; // "C", "D"
const std::vector<int> kTableId = {20};                                    // "E"
const std::vector<int> kJoinUser = {12};                                   // "F"
const std::vector<int> kServerEntry = {40, 20, 40, 10};                    // "G": address, key, name, port
const std::vector<int> kPingStamp = {20};                                  // "H"
const std::vector<int> kVipTime = {11};                                    // "L"
const std::vector<int> kRegistration = {2};                                // "M"
const std::vector<int> kPlayersOnline = {11};                              // "N"
const std::vector<int> kOwnName = {20};                                    // "P"
const std::vector<int> kBanner = {21, 3, 101, 4, 4, 21};                   // "Q": file, slot, address, x, y, language
const std::vector<int> kSettings = {1000};                                 // "R"
const std::vector<int> kChatLine = {300};                                  // "S"
const std::vector<int> kNotice = {500};                                    // "T"
const std::vector<int> kTitle2 = {500};                                    // "U"
const std::vector<int> kTablePlayers = {200};                              // "W"
const std::vector<int> kFigures = {30, 20, 30, 30};                        // "X": rating, user, chips, fourth
const std::vector<int> kRegistrations = {10};                              // "Y"

// A plain code's message: the code and "|" go back while it is not all there.
struct Message : servermsg::FieldReader {
    Message(CPlenvoView& v, const std::string& code, const std::vector<int>& maxLengths)
        : FieldReader(v, code + "|", maxLengths, "server message \"" + code + "\"") {}
};

void DropServerMessage(const std::string& code, const std::string& why) {
    platform::Log("online", "server message \"" + code + "\" dropped: " + why);
}

using servermsg::LobbyOpen;
using servermsg::SeatDialogOpen;

bool IsPokerCode(const std::string& code) {
    return code == "CPT" || code == "WPT" || code == "Poker Texas Hold em" || code == "CPO" || code == "WPO" ||
           code == "Poker Omaha Hi";
}

void SelectGame(CPlenvoView& v) { v.OnSelectGame(); }

// "A" and "O": the lobby, then the table it chose. Returns when the table operation is done.
void RunLobbyRoad(CPlenvoView& v) {
    CMessageTargets& t = v.MessageTargets();
    const std::string user = v.m_DlgConnect->m_strUsername;
    v.LoadIgnoreList(user);
    v.LoadFriendsList(user);
    // The lobby shows the notice of a lost seat over itself, so that its feed is not missed.
    if (std::exchange(v.m_SeatLostNotice, false)) v.m_DlgOnline->m_strNotice = CPlenvoView::SeatLostText();
    const int result = v.m_RunLobby ? v.m_RunLobby() : IDCANCEL;
    if (result != IDOK) {
        // Exit, the server's end or a lost connection: the online road ends here.
        v.ShowChatBar(false);
        v.SendGame("D");
        t.CloseSocket();
        SelectGame(v);
        return;
    }
    CDlgOnline& lobby = *v.m_DlgOnline;
    v.SendPing();
    v.m_pHelper->m_Watching = false;
    t.SetChatBarWatcher(false);
    std::string password = lobby.m_strTablePassword;
    v.m_LockPicture.m_File.clear();
    if (password.empty()) password = "-";
    const std::string& code = lobby.m_strLobbyCode;
    std::string watchers = lobby.m_nWatchers == 1 ? "1" : "0";
    if (IsPokerCode(code)) watchers = "1"; // poker tables always admit watchers
    v.m_pHelper->m_WatchersAllowed = watchers == "1";
    const std::string tournament = lobby.m_bTournament ? "1" : "0";
    const std::string fifth = "0";
    v.m_Dlg432Players->SetView(&v);
    v.m_Dlg432Players->m_strTitle = CMain::Tr("Please wait for another player to join");
    // The password becomes one field of the table messages: a separator would forge further ones.
    if (!onlinetext::IsFieldText(password) || !servermsg::IsPrintable(password)) {
        platform::Log("online", "table password refused: it holds a separator or a control character");
    } else {
        t.CreateOnlineTable(code, password, watchers, tournament, fifth);
        t.JoinOnlineTable(code, password, tournament, fifth);
        t.WatchOnlineTable(code, password);
    }
    t.InitBar(v.m_pHelper->m_Watching);
    v.UpdateTableToolTips();
}

bool OnLoginAccepted(CPlenvoView& v, bool again) {
    // A second run of the lobby inside the first (or inside the seat dialog) would stack two modal
    // lobbies on one connection: the reply is taken and nothing else happens.
    if (LobbyOpen(v) || SeatDialogOpen(v)) {
        DropServerMessage(again ? "O" : "A", "the lobby or the seat dialog is already open");
        return true;
    }
    CMessageTargets& t = v.MessageTargets();
    if (!again && (v.CurrentGame() || v.m_ClosingTableBoxes)) {
        // The table is left (the host's clock took the seat, or his own leave comes back): its
        // boxes go first, and the lobby waits until their loops have returned, so that nothing of
        // the old deal comes back over the next table.
        v.ClearGame();
        if (!v.CloseTableBoxes()) {
            v.PutBack("A|");
            return false;
        }
    }
    v.m_ClosingTableBoxes = false;
    if (again) {
        t.ShowMessageBox(CMain::Tr("You can't connect to this game") + "!");
        v.ClearGame();
        v.UpdateTableToolTips();
    } else {
        t.ClearWatchers();
        v.ClearGame();
        v.Invalidate(true);
        v.m_LoggedIn = true;
    }
    RunLobbyRoad(v);
    return true;
}

bool OnLoginRefused(CPlenvoView& v) {
    if (v.m_LoggedIn) return true;
    v.m_Online = false;
    v.m_DlgConnect->m_strMode = "noinit";
    v.MessageTargets().ShowMessageBox(CMain::Tr("Invalid username or password") + "!");
    SelectGame(v);
    return true;
}

bool OnTableRow(CPlenvoView& v, const std::string& code) {
    Message m(v, code, kTableRow);
    if (!m.complete) return false;
    if (!m.wellFormed || !LobbyOpen(v)) return true;
    std::array<std::string, 10> row;
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (m.f[i].empty()) return true; // a row with a missing field is not taken
        row[i] = m.f[i];
    }
    if (!IsPlainName(row[0], 12)) return DropServerMessage(code, "table id is not a user name"), true;
    if (row[5] != "0" && row[5] != "1") return DropServerMessage(code, "watchers flag is not 0 or 1"), true;
    if (row[6] != "0" && row[6] != "1") return DropServerMessage(code, "lock flag is not 0 or 1"), true;
    for (const std::string& field : row)
        if (!servermsg::IsPrintable(field))
            return DropServerMessage(code, "control character in a field"), true;
    if (code == "C")
        v.MessageTargets().AddTableRow(row);
    else
        v.MessageTargets().UpdateTableRow(row);
    return true;
}

bool OnTableRemoved(CPlenvoView& v) {
    Message m(v, "E", kTableId);
    if (!m.complete) return false;
    if (m.wellFormed && LobbyOpen(v) && !m.f[0].empty()) v.MessageTargets().RemoveTableRow(m.f[0]);
    return true;
}

bool OnJoinRequest(CPlenvoView& v) {
    Message m(v, "F", kJoinUser);
    if (!m.complete) return false;
    if (!m.wellFormed) return true;
    const std::string& name = m.f[0];
    if (!IsPlainName(name, 12)) return DropServerMessage("F", "not a user name"), true;
    // Only a host whose seat dialog is open takes people in.
    if (!SeatDialogOpen(v)) return DropServerMessage("F", "no seat dialog is open"), true;
    if (!v.m_pHelper->IsIgnored(name)) {
        v.MessageTargets().AddUser(name);
        return true;
    }
    v.SendGame("$|x|" + name);
    v.MessageTargets().AddChatLine(CMain::Tr("user") + " " + name + " " + CMain::Tr("is in the Ignore List") + "!");
    return true;
}

bool IsServerEntryKey(const std::string& key) {
    return key == "server" || key == "server1" || key == "server2" || key == "server3";
}

bool OnServerEntry(CPlenvoView& v) {
    Message m(v, "G", kServerEntry);
    if (!m.complete) return false;
    if (!m.wellFormed) return true;
    std::string address = m.f[0], name = m.f[2];
    const std::string &key = m.f[1], &port = m.f[3];
    // Only the server list's own entries: the key must never name another setting.
    if (!IsServerEntryKey(key)) return DropServerMessage("G", "\"" + key + "\" is not a server entry"), true;
    const bool none = address == "-" || name == "-" || port == "-";
    int portValue = 0;
    if (!none) {
        if (!onlinetext::IsHostAddress(address)) return DropServerMessage("G", "not a host address"), true;
        if (!servermsg::IsPrintable(name) || !platform::IsValidUtf8(name))
            return DropServerMessage("G", "bad server name"), true;
        if (!servermsg::ParseInt(port, 1, 65535, portValue))
            return DropServerMessage("G", "port out of range"), true;
    }
    if (none) {
        address.clear();
        name.clear();
        if (key != "server") platform::WriteProfileString(platform::kOptions, key, "");
    }
    if (name.empty()) return true;
    if (key == "server") {
        platform::WriteProfileString(platform::kOptions, "cserver", name);
    } else {
        platform::WriteProfileString(platform::kOptions, key, name);
        platform::WriteProfileString(platform::kOptions, key + "_ip", address);
        platform::WriteProfileInt(platform::kOptions, key + "_port", portValue);
    }
    return true;
}

bool OnPingAnswer(CPlenvoView& v) {
    Message m(v, "H", kPingStamp);
    if (!m.complete) return false;
    if (m.wellFormed) v.OnPingReply(m.f[0]);
    return true;
}

bool OnServerEnd(CPlenvoView& v) {
    CMessageTargets& t = v.MessageTargets();
    t.ClearWatchers();
    if (SeatDialogOpen(v)) t.CloseSeatDialog();
    if (LobbyOpen(v)) t.CloseLobby();
    // The bidding and announcement boxes of the game end with it.
    t.CloseOnlineWindows();
    v.m_Online = false;
    v.ClearGame();
    v.UpdateTableToolTips();
    v.Invalidate(true);
    t.ShowOk(CMain::Tr("No connection with server"));
    v.ShowChatBar(false);
    return true;
}

bool OnVipExpired(CPlenvoView& v) {
    CMessageTargets& t = v.MessageTargets();
    if (SeatDialogOpen(v)) t.CloseSeatDialog();
    if (t.AskYesNo(CMain::Tr("Your VIP access has expired. Do you want to continue it?")))
        platform::OpenWebPage(CMain::Tr("registration_online"));
    SelectGame(v);
    return true;
}

bool OnStartedWithoutYou(CPlenvoView& v) {
    v.ClearGame();
    v.UpdateTableToolTips();
    v.MessageTargets().ShowMessageBox(CMain::Tr("This Game Has Started Without You. Please Select Another Game"));
    return true;
}

bool OnLobbyFigure(CPlenvoView& v, const std::string& code, const std::vector<int>& fields) {
    Message m(v, code, fields);
    if (!m.complete) return false;
    if (!m.wellFormed || !LobbyOpen(v)) return true;
    const std::string& text = m.f[0];
    if (!servermsg::IsPrintable(text)) return DropServerMessage(code, "control character"), true;
    CMessageTargets& t = v.MessageTargets();
    if (code == "L")
        t.SetVipTimeLeft(text);
    else if (code == "N")
        t.SetOnlinePlayersCount(text);
    else if (code == "W")
        t.SetTablePlayers(text);
    else
        t.SetRegistrationsCount(text);
    return true;
}

bool OnRegistrationResult(CPlenvoView& v) {
    Message m(v, "M", kRegistration);
    if (!m.complete) return false;
    if (!m.wellFormed) return true;
    const std::string& r = m.f[0];
    if (r != "0" && r != "1" && r != "2" && r != "3") return true;
    CMessageTargets& t = v.MessageTargets();
    if (r == "1" || r == "2") {
        const bool nameTaken = r == "1";
        t.ShowMessageBox(CMain::Tr(nameTaken ? "This User name is not free" : "The registration is not successful"));
        if (v.m_GoOnline) v.m_GoOnline();
        return true;
    }
    const COnlineRegistration& reg = *v.m_DlgRegistration;
    // The login is stored only for a registration this program sent.
    if (reg.m_strUsername.empty()) return DropServerMessage("M", "no registration was sent"), true;
    const bool registered = r == "0";
    t.ShowMessageBox(CMain::Tr(registered ? "The registration is successful" : "There is a registration from this disk!"));
    v.m_DlgConnect->m_strMode = "noinit";
    platform::WriteProfileInt(platform::kOptions, "or",
                              platform::GetProfileInt(platform::kOptions, "or", 0) + 1);
    platform::WriteProfileString(platform::kOptions, "save", "1");
    platform::WriteProfileString(platform::kOptions, "username", reg.m_strUsername);
    // The saved login is now the new account's: the next login is under its name.
    v.m_DlgConnect->m_strUsername = reg.m_strUsername;
    v.m_UserName = reg.m_strUsername;
    if (v.m_SaveLogin)
        v.m_SaveLogin(reg.m_strUsername, reg.m_strPassword);
    else
        platform::Log("online", "registration: no protected store for the password; it is not saved");
    if (v.m_GoOnline) v.m_GoOnline();
    return true;
}

bool OnOwnName(CPlenvoView& v) {
    Message m(v, "P", kOwnName);
    if (!m.complete) return false;
    if (!m.wellFormed) return true;
    const std::string& name = m.f[0];
    if (!IsPlainName(name, 20)) return DropServerMessage("P", "not a user name"), true;
    CMessageTargets& t = v.MessageTargets();
    t.SetOwnName(name);
    v.m_DlgConnect->m_strUsername = name;
    v.m_UserName = name;
    CMain::SetLoggedInUser(name);
    if (LobbyOpen(v)) {
        v.ShowChatBar(true);
        t.SetLoggedInUser(name);
    }
    return true;
}

bool IsBannerLanguage(const std::string& s) {
    if (s.empty()) return false;
    for (const char c : s)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_')) return false;
    return true;
}

bool OnBanner(CPlenvoView& v) {
    Message m(v, "Q", kBanner);
    if (!m.complete) return false;
    if (!m.wellFormed) return true;
    const std::string &file = m.f[0], &address = m.f[2], &language = m.f[5];
    int slot = 0, x = 0, y = 0;
    if (!servermsg::ParseInt(m.f[1], 0, CPlenvoView::kBannerSlots - 1, slot))
        return DropServerMessage("Q", "slot out of range"), true;
    if (address == "end") {
        for (int s = slot; s < CPlenvoView::kBannerSlots; ++s)
            platform::WriteProfileString(platform::kOptions, "banner" + std::to_string(s), "mg");
        return true;
    }
    if (!IsSafeFileName(file) || !platform::IsValidUtf8(file))
        return DropServerMessage("Q", "banner file is not a plain name"), true;
    if (!servermsg::IsWebAddress(address))
        return DropServerMessage("Q", "banner address is not an http(s) address"), true;
    if (!servermsg::ParseInt(m.f[3], 0, 9999, x) || !servermsg::ParseInt(m.f[4], 0, 9999, y))
        return DropServerMessage("Q", "banner position is not a number"), true;
    if (!IsBannerLanguage(language))
        return DropServerMessage("Q", "banner language is not a language name"), true;
    CMain::StartDownload(CMain::Tr("domain") + "/adv/banners/" + servermsg::PercentEncode(file), file, true);
    const std::string n = std::to_string(slot);
    platform::WriteProfileString(platform::kOptions, "banner" + n, file);
    platform::WriteProfileString(platform::kOptions, "bannerurl" + n, address);
    platform::WriteProfileString(platform::kOptions, "bannerx" + n, m.f[3]);
    platform::WriteProfileString(platform::kOptions, "bannery" + n, m.f[4]);
    platform::WriteProfileString(platform::kOptions, "bannerlanguage" + n, language);
    return true;
}

bool OnSettings(CPlenvoView& v) {
    Message m(v, "R", kSettings);
    if (!m.complete) return false;
    if (m.wellFormed) v.ApplyServerSettings(m.f[0]);
    return true;
}

bool OnChat(CPlenvoView& v) {
    Message m(v, "S", kChatLine);
    if (!m.complete) return false;
    if (!m.wellFormed) return true;
    return servermsg::OnChatLine(v, m.f[0]);
}

bool OnNotice(CPlenvoView& v) {
    Message m(v, "T", kNotice);
    if (!m.complete) return false;
    if (m.wellFormed) v.MessageTargets().ShowOk(CMain::Tr(CMain::ConvertFromLanguage(m.f[0])));
    return true;
}

bool OnSecondTitle(CPlenvoView& v) {
    Message m(v, "U", kTitle2);
    if (!m.complete) return false;
    if (!m.wellFormed) return true;
    const std::string text = CMain::ConvertFromLanguage(m.f[0]);
    if (!servermsg::IsPrintable(text)) return DropServerMessage("U", "control character"), true;
    platform::WriteProfileString(platform::kOptions, "title2", text);
    v.m_pHelper->m_Title2 = text;
    return true;
}

// The games whose seats carry a rating value and bars.
bool IsRatedGame(const std::string& id) {
    static const char* const kIds[] = {"Tabla",  "Chess", "Domino2", "Domino3",  "Domino4", "Santase", "Belot4",
                                       "Belot3", "Blato", "Belot2",  "OKEY",     "Monopoly", "NSSC",   "Bridge"};
    for (const char* k : kIds)
        if (id == k) return true;
    return false;
}

bool OnFigures(CPlenvoView& v) {
    Message m(v, "X", kFigures);
    if (!m.complete) return false;
    if (!m.wellFormed) return true;
    const std::string &rating = m.f[0], &user = m.f[1], &chips = m.f[2], &fourth = m.f[3];
    for (const std::string& field : m.f)
        if (!servermsg::IsPrintable(field)) return DropServerMessage("X", "control character"), true;
    if (LobbyOpen(v)) {
        v.MessageTargets().SetRating(rating);
        v.MessageTargets().SetChips(chips, fourth);
        return true;
    }
    CGameEntry* g = v.CurrentGame();
    if (!g || v.GameId.empty()) return true;
    if (!IsPlainName(user, 20)) return DropServerMessage("X", "not a user name"), true;
    const std::string& id = v.GameId;
    if (IsRatedGame(id)) {
        double r = 0;
        if (!servermsg::ParseLeadingNumber(rating, r) || std::fabs(r) > 1e9)
            return DropServerMessage("X", "rating is no number"), true;
        g->SetSeatRating(user, static_cast<int>(r));
        v.Invalidate(false); // the rating bars are drawn with the table
        return true;
    }
    const bool amount = id == "Poker" || id == "PokerOmaha" || id == "Svara" || id == "BJ";
    if (amount) {
        double c = 0;
        if (!servermsg::ParseLeadingNumber(chips, c) || c < 0 || c > 1e12)
            return DropServerMessage("X", "chips out of range"), true;
        g->SetSeatAmount(user, static_cast<float>(c));
    }
    if (amount || id == "DrawPoker") g->SetSeatText(user, rating);
    return true;
}

// Unknown codes are reported each; the log keeps only a sample of a flood.
void ReportUnknown(CPlenvoView& v, const std::string& code) {
    static unsigned long s_count = 0;
    ++s_count;
    v.ReportToServer("Izpusnato e saobshtenie!View : " + code);
    if (s_count <= 20 || s_count % 10000 == 0)
        platform::Log("online", "unknown server message code \"" + code + "\" (" + std::to_string(s_count) +
                                    " so far)");
}

} // namespace

namespace servermsg {
void ReportUnknownCode(CPlenvoView& v, const std::string& code) { ReportUnknown(v, code); }
} // namespace servermsg

bool CPlenvoView::OnServerMessage(const std::string& code) {
    if (code.size() != 1) {
        ReportUnknown(*this, code);
        return true;
    }
    switch (code[0]) {
    case 'A': return OnLoginAccepted(*this, false);
    case 'B': return OnLoginRefused(*this);
    case 'C': return OnTableRow(*this, "C");
    case 'D': return OnTableRow(*this, "D");
    case 'E': return OnTableRemoved(*this);
    case 'F': return OnJoinRequest(*this);
    case 'G': return OnServerEntry(*this);
    case 'H': return OnPingAnswer(*this);
    case 'I': return OnServerEnd(*this);
    case 'J': return OnVipExpired(*this);
    case 'K': return OnStartedWithoutYou(*this);
    case 'L': return OnLobbyFigure(*this, "L", kVipTime);
    case 'M': return OnRegistrationResult(*this);
    case 'N': return OnLobbyFigure(*this, "N", kPlayersOnline);
    case 'O': return OnLoginAccepted(*this, true);
    case 'P': return OnOwnName(*this);
    case 'Q': return OnBanner(*this);
    case 'R': return OnSettings(*this);
    case 'S': return OnChat(*this);
    case 'T': return OnNotice(*this);
    case 'U': return OnSecondTitle(*this);
    case 'V': return true;
    case 'W': return OnLobbyFigure(*this, "W", kTablePlayers);
    case 'X': return OnFigures(*this);
    case 'Y': return OnLobbyFigure(*this, "Y", kRegistrations);
    case 'Z': return true;
    case '*': return servermsg::OnStarMessage(*this);
    default: ReportUnknown(*this, code); return true;
    }
}
