// The view's side of the connection: the one send, the one field reader with its completeness
// count and put-back, the message pump, the two close paths, leaving a table and the reports.
#include <algorithm>

#include "app/MainFrame.h"
#include "app/PlenvoApp.h"
#include "online/ViewServerMessages.h"
#include "platform/Dialog.h"
#include "platform/Log.h"
#include "platform/MessageBox.h"
#include "platform/System.h"
#include "view/PlenvoView.h"

bool CPlenvoView::SendGame(const std::string& text) {
    // The connection buffers what it takes, so a send either hands over every byte or fails
    // (not connected); there is nothing to retry.
    return m_pOnline->Send(text + "|");
}

void CPlenvoView::CreateSocket() {
    m_Socket.SetView(this);
    if (m_SocketCreated) m_Socket.Close();
    m_SocketCreated = true;
}

std::string CPlenvoView::ReceiveStringFrom(std::string& b, int maxLength) {
    if (b.empty()) return {};
    const std::size_t limit = maxLength > 0 ? static_cast<std::size_t>(maxLength) : 0;
    std::size_t s = 0;
    while (s < b.size() && b[s] != '|' && s < limit)
        ++s;
    std::string field = b.substr(0, s);
    if (b.size() > 1) {
        if (s < b.size() && b[s] == '|')
            b.erase(0, s + 1);
        else
            b.erase(0, std::min(s, b.size()));
    }
    for (int i = 0; i < 2; ++i)
        if (!b.empty() && b.front() == '|') b.erase(0, 1);
    return field;
}

std::string CPlenvoView::ReceiveString(int maxLength) {
    return ReceiveStringFrom(m_pOnline->ReceiveBuffer(), maxLength);
}

int CPlenvoView::CountSeparators(int atMost) const {
    const std::string& b = m_pOnline->ReceiveBuffer();
    int n = 0;
    for (std::size_t p = b.find('|'); p != std::string::npos && n < atMost; p = b.find('|', p + 1))
        ++n;
    return n;
}

void CPlenvoView::PutBack(const std::string& text) {
    std::string& b = m_pOnline->ReceiveBuffer();
    b.insert(0, CMain::ScrambleText(text, m_Socket.m_nKey));
}

bool CPlenvoView::IsMessageComplete(int separators, const std::string& putBack) {
    if (CountSeparators(separators) >= separators) return true;
    PutBack(putBack);
    return false;
}

bool CPlenvoView::SkipToLobby() {
    std::string& b = m_pOnline->ReceiveBuffer();
    std::size_t p = 0; // the start of a field
    for (;;) {
        if (b.compare(p, 2, "A|") == 0) {
            b.erase(0, p);
            m_LeavingTable = false;
            return true;
        }
        const std::size_t bar = b.find('|', p);
        if (bar == std::string::npos) break;
        p = bar + 1;
    }
    // All of it was the table's; a field cut short at the end may still be the "A".
    b.erase(0, p);
    return false;
}

void CPlenvoView::ProcessIncoming() {
    std::string& b = m_pOnline->ReceiveBuffer();
    while (!b.empty()) {
        // What the table sent before the server took our leave cannot be framed without its game;
        // it ends where the server's "A" brings us back to the lobby.
        if (m_LeavingTable && !CurrentGame() && !SkipToLobby()) return;
        const std::string code = ReceiveString(1);
        if (code == "$") {
            if (CountSeparators(1) == 0) {
                PutBack("$|");
                return;
            }
            const std::string letter = ReceiveString(1);
            CGameEntry* game = CurrentGame();
            if (!game || GameId.empty() || !game->KnowsGameMessage(letter)) {
                // Without the letter's table its fields cannot be counted: nothing after it can be
                // framed safely, so the rest of the buffer goes.
                ReportToServer("Izpusnato e saobshtenie!View : $" + letter);
                platform::Log("online", "game message \"" + letter + "\" with no game to take it (game \"" +
                                            GameId + "\"); receive buffer dropped");
                b.clear();
                return;
            }
            if (!DispatchGameMessage(letter)) return;
        } else if (!OnServerMessage(code)) {
            return;
        }
        if (b.empty() || b.back() != '|') return;
    }
}

void CPlenvoView::CloseOnlineWindows() {
    // Seat dialog, lobby, bidding and announcement boxes, message boxes: each ends with the answer
    // its owner gave for a table that is gone.
    platform::EndModalDialogs();
}

namespace {
// One cleanup for both ends of a connection; `error`: the socket reported the close with an error.
void CloseConnection(CPlenvoView& v, bool error) {
    v.m_Socket.m_nKey = 0;
    v.m_LeavingTable = false;
    v.m_ClosingTableBoxes = false;
    v.m_SeatLostNotice = false;
    if (!v.m_Online) return;
    v.m_Online = false;
    if (v.IsRegistrationMode()) return;
    const bool hadGame = !v.GameId.empty();
    v.CloseOnlineWindows();
    v.ClearGame();
    v.UpdateTableToolTips();
    v.ShowChatBar(false);
    v.Invalidate(true);
    if (error || hadGame) platform::AfxMessageBox(CMain::Tr("No connection with server"), MB_OK);
}
} // namespace

void CPlenvoView::OnConnectionLost() {
    CloseConnection(*this, false);
}

void CPlenvoView::OnConnectionError() {
    CloseConnection(*this, true);
}

namespace {
void LeaveWith(CPlenvoView& v, const char* message) {
    v.SendGame(message);
    v.m_LeavingTable = v.m_Online;
    v.ClearGame();
    v.UpdateTableToolTips();
    if (v.m_pMainFrame) v.m_pMainFrame->ChatBar().ClearWatchers();
    v.Invalidate(true);
}
} // namespace

void CPlenvoView::LeaveTable() {
    LeaveWith(*this, "*|F");
    CloseTableBoxes();
}

void CPlenvoView::LeaveTableOnTimeout() {
    // His own program gives his seat up at his last time-out: he is told why once his lobby is back.
    m_SeatLostNotice = m_Online;
    LeaveWith(*this, "*|H");
    CloseTableBoxes();
}

std::string CPlenvoView::SeatLostText() {
    return CMain::Tr("The computer has taken your seat: your time to move or to go on ran out three times in a row. You may join the table again.");
}

bool CPlenvoView::CloseTableBoxes() {
    // Only the server's "A" ends it: offline nothing comes.
    m_ClosingTableBoxes = m_Online;
    CMessageTargets& targets = MessageTargets();
    const CDialog* lobby = m_DlgOnline.get();
    const auto tableBox = [&targets, lobby](const CDialog& d) { return &d != lobby && !targets.IsNotice(d); };
    platform::EndModalDialogs([&](CDialog& d) { return tableBox(d); });
    for (const CDialog* d : platform::RunningModalDialogs())
        if (tableBox(*d)) return false;
    return true;
}

namespace {
void SendReport(CPlenvoView& v, const std::string& text) {
    const int minVer = v.m_pHelper->m_ClientLogMinVer;
    if (minVer <= 0) return;
    if (std::atoi(GetBuildNumber()) < minVer) return;
    v.SendGame("Y|" + text);
}
} // namespace

void CPlenvoView::ReportToServer(const std::string& text) {
    LogAndReport("report", text);
}

void CPlenvoView::LogAndReport(std::string_view component, const std::string& text) {
    if (text.empty()) return;
    CountLeftOutReports();
    if (!m_Reports.Admit(platform::TickCount())) return;
    platform::Log(component, text);
    SendReport(*this, text);
}

void CPlenvoView::CountLeftOutReports() {
    const int n = m_Reports.LeftOut(platform::TickCount());
    if (n == 0) return;
    const std::string text = table::LeftOutReportsText(n);
    platform::Log("report", text);
    SendReport(*this, text);
}
