#include "online/ChatBar.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "app/Main.h"
#include "app/OK.h"
#include "app/PlenvoApp.h"
#include "app/YESNO.h"
#include "app/YESNOChips.h"
#include "online/DlgConnect.h"
#include "online/DlgOnline.h"
#include "online/OnlineText.h"
#include "platform/Log.h"
#include "platform/MessageBox.h"
#include "platform/Shell.h"
#include "platform/System.h"
#include "view/PlenvoView.h"

namespace {

constexpr const char* kChatOff = "(chatoff) ";
constexpr const char* kChatOn = "(chaton) ";
constexpr const char* kKick = "(kick) ";
constexpr std::size_t kInputCapacity = 300;

int Utf8Length(const std::string& s) {
    return static_cast<int>(onlinetext::Utf8Length(s));
}

// A watcher's name as the chat commands carry it: it stays one word of one field.
bool IsWatcherName(const std::string& name) {
    return !name.empty() && name.size() <= 64 && CMain::IsValidChatText(name) &&
           name.find_first_of(" \r\n\t") == std::string::npos;
}

using onlinetext::IsFieldText;

void StandardBox(const std::string& english) {
    platform::AfxMessageBox(CMain::Tr(english), MB_OK);
}

} // namespace

CChatBar::~CChatBar() = default;

void CChatBar::DoDataExchange(CDataExchange* pDX) {
    CDialogBar::DoDataExchange(pDX);
    if (m_Ready) return;
    m_lstWatchers.SubclassDlgItem(IDC_WATCHERS, this);
    m_editInput.SubclassDlgItem(IDC_INPUT, this);
    m_ChatView.SubclassDlgItem(IDC_CHAT_VIEW, this);
    m_ChatView.SetOwnerPaint(true);
    m_lblSend.SubclassDlgItem(IDC_SEND, this);
    m_lblKick.SubclassDlgItem(IDC_KICK, this);
    m_lblInvite.SubclassDlgItem(IDC_INVITE, this);
    m_lblStartStopChat.SubclassDlgItem(IDC_START_STOP_CHAT, this);
    m_lblInformation.SubclassDlgItem(IDC_INFORMATION, this);
    m_editInput.SetEnterHandler([this] { OnEditEnter(); });
    // F1 to F6 and the space bar still reach the table while the user types.
    m_editInput.SetTableKeyHandler([this](unsigned vk, unsigned repeat, unsigned flags) {
        if (m_pView) m_pView->OnKeyDown(vk, repeat, flags);
    });
    m_Ready = true;
}

bool CChatBar::OnInitDialog() {
    CDialogBar::OnInitDialog();
    OnInitBarMessage();
    return true;
}

CSize CChatBar::BarSize() const {
    CSize size = CDialogBar::BarSize();
    size.cy = std::max(size.cy, kPaintedHeight);
    return size;
}

void CChatBar::OnInitBarMessage() {
    SetFontOnChildren(g_DialogFont.GetFont());
    InitBar(false);
}

void CChatBar::InitBar(bool watcher) {
    m_bWatcher = watcher;
    if (!m_Ready) return;
    m_LinkCursor = LoadCursorResource(313);
    m_ArrowCursor = LoadCursorResource(229);
    m_ChatView.SetOwnerValue(4);
    m_ChatView.LoadEmoticons();
    m_Font = CFont("", 13, 0);
    m_ChatView.SetFont(m_Font, true);
    m_editInput.SetFont(m_Font, true);
    m_editInput.SetLimitText(static_cast<int>(kInputCapacity));
    m_lblSend.SetBkBitmap(359);
    m_lblSend.SetLinkCursor(313);
    SetButton(m_lblKick, m_KickPicture, 405, false);
    SetButton(m_lblInvite, m_InvitePicture, 412, false);
    SetButton(m_lblStartStopChat, m_StartStopPicture, 403, false);
    SetButton(m_lblInformation, m_InformationPicture, 406, false);
    for (CNewLabel* l : {&m_lblInformation, &m_lblKick, &m_lblInvite, &m_lblStartStopChat})
        l->EnableToolTip(true).SetToolTipHideOnClick(false).SetToolTipPlacement(2);
    SetLabels();
}

void CChatBar::SetLabels() {
    SetWindowText(CMain::Tr("Chat"));
    if (!m_Ready) return;
    SetDlgItemText(IDC_WATCHERS_CAPTION, CMain::Tr("Watchers"));
    m_lblInformation.SetToolTipText(CMain::Tr("Information"));
    m_lblKick.SetToolTipText(CMain::Tr("Kick"));
    m_lblInvite.SetToolTipText(CMain::Tr("Invite"));
    m_lblStartStopChat.SetToolTipText(CMain::Tr("Start/Stop Chat"));
    // Without its picture the send button says what it does.
    m_lblSend.SetText(m_lblSend.HasBkBitmap() ? std::string() : CMain::Tr("Send"));
}

// ---- the chat text -------------------------------------------------------------------------------

std::string CChatBar::TimeStamp(int hour, int minute, int second) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "<%02d:%02d:%02d>", hour, minute, second);
    return buf;
}

std::string CChatBar::AppendLine(const std::string& text, const std::string& stampedLine) {
    std::string out = text.empty() ? stampedLine : text + "\r\n" + stampedLine;
    // The newest lines stay: whole lines go from the front while the text is too long.
    while (out.size() > kChatCapacity) {
        const std::size_t nl = out.find("\r\n");
        if (nl == std::string::npos || nl + 2 >= out.size()) {
            // One line longer than everything: its end stays.
            std::size_t from = out.size() - kChatCapacity;
            while (from < out.size() && (static_cast<unsigned char>(out[from]) & 0xC0) == 0x80)
                ++from;
            out.erase(0, from);
            break;
        }
        out.erase(0, nl + 2);
    }
    return out;
}

std::string CChatBar::CapChatText(const std::string& ownName, const std::string& text) {
    const std::size_t used = ownName.size() + 3;
    if (used >= kMaxChatLine) return {};
    return onlinetext::Utf8LeftBytes(text, kMaxChatLine - used);
}

std::string CChatBar::ChatText() const {
    return m_ChatText;
}

std::string CChatBar::InputText() const {
    return m_Ready ? m_editInput.GetWindowText() : std::string();
}

void CChatBar::SetInputText(const std::string& text) {
    if (!m_Ready) return;
    m_SettingInput = true;
    m_editInput.SetWindowText(text);
    m_SettingInput = false;
}

void CChatBar::AppendToChat(const std::string& line) {
    if (!m_Ready) return;
    const std::time_t now = static_cast<std::time_t>(platform::System().UtcSeconds());
    std::tm local{};
    localtime_r(&now, &local);
    m_ChatText = AppendLine(m_ChatText, TimeStamp(local.tm_hour, local.tm_min, local.tm_sec) + line);
    m_ChatView.SetWindowText(m_ChatText);
    m_ChatView.ScrollToEnd();
}

void CChatBar::AddChatLine(const std::string& line) {
    AppendToChat(line);
    if (!m_Ready) return;
    m_ChatView.SetSymbolText(line);
    m_ChatView.Invalidate(true);
}

// ---- watchers --------------------------------------------------------------------------------------

void CChatBar::AddWatcher(const std::string& name) {
    if (!m_Ready || name.empty()) return;
    if (m_lstWatchers.FindStringExact(-1, name) < 0) m_lstWatchers.AddString(name);
}

void CChatBar::RemoveWatcher(const std::string& name) {
    if (!m_Ready) return;
    const int i = m_lstWatchers.FindStringExact(-1, name);
    if (i >= 0) m_lstWatchers.DeleteString(i);
    SetWatcherChat(name, true, false);
    UpdateButtons();
}

void CChatBar::ClearWatchers() {
    if (!m_Ready) return;
    m_lstWatchers.ResetContent();
    UpdateButtons();
}

bool CChatBar::IsWatcherChatAllowed(const std::string& name) const {
    if (name.empty()) return true;
    return std::find(m_strBlockedChat.begin(), m_strBlockedChat.end(), name) == m_strBlockedChat.end();
}

void CChatBar::SetWatcherChat(const std::string& name, bool allowed, bool send) {
    if (allowed) {
        auto it = std::find_if(m_strBlockedChat.begin(), m_strBlockedChat.end(),
                               [&](const std::string& s) { return !s.empty() && s == name; });
        if (it != m_strBlockedChat.end()) {
            std::move(it + 1, m_strBlockedChat.end(), it);
            m_strBlockedChat.back().clear();
            if (send) {
                SetInputText(kChatOn + name);
                OnSend();
            }
        }
    } else {
        auto it = std::find_if(m_strBlockedChat.begin(), m_strBlockedChat.end(),
                               [](const std::string& s) { return s.empty(); });
        if (it != m_strBlockedChat.end() && !name.empty()) {
            *it = name;
            if (send) {
                SetInputText(kChatOff + name);
                OnSend();
            }
        }
    }
    UpdateButtons();
}

std::string CChatBar::SelectedWatcher() const {
    if (!m_Ready) return {};
    const int sel = m_lstWatchers.GetCurSel();
    return sel >= 0 ? m_lstWatchers.GetText(sel) : std::string();
}

void CChatBar::SetButton(CNewLabel& label, int& shown, int picture, bool link) {
    shown = picture;
    if (!m_Ready) return;
    label.SetBkBitmap(picture);
    label.SetLinkCursorHandle(link ? m_LinkCursor : m_ArrowCursor);
}

void CChatBar::UpdateButtons() {
    if (!m_Ready) return;
    const std::string name = SelectedWatcher();
    if (m_lstWatchers.GetCurSel() < 0) {
        SetButton(m_lblKick, m_KickPicture, 405, false);
        SetButton(m_lblStartStopChat, m_StartStopPicture, 403, false);
        SetButton(m_lblInformation, m_InformationPicture, 406, false);
        SetButton(m_lblInvite, m_InvitePicture, 412, false);
        return;
    }
    const bool allowed = IsWatcherChatAllowed(name);
    const int startStop = allowed ? (m_bWatcher ? 403 : 402) : (m_bWatcher ? 404 : 401);
    if (m_bWatcher) {
        // A watcher may only look up the others; the picture still shows their chat state.
        m_StartStopPicture = startStop;
        m_lblStartStopChat.SetBkBitmap(startStop);
        SetButton(m_lblInformation, m_InformationPicture, 409, true);
        return;
    }
    SetButton(m_lblStartStopChat, m_StartStopPicture, startStop, true);
    SetButton(m_lblKick, m_KickPicture, 400, true);
    SetButton(m_lblInformation, m_InformationPicture, 409, true);
    if (m_pView && m_pView->HasComputerSeat()) {
        SetButton(m_lblInvite, m_InvitePicture, 413, true);
    } else {
        m_InvitePicture = 412;
        m_lblInvite.SetBkBitmap(412);
    }
}

// ---- sending -----------------------------------------------------------------------------------------

void CChatBar::OnEditEnter() {
    const std::string text = InputText();
    const char* marker = nullptr;
    bool allowed = false;
    std::size_t at = text.find(kChatOff);
    if (at != std::string::npos) {
        marker = kChatOff;
    } else if ((at = text.find(kChatOn)) != std::string::npos) {
        marker = kChatOn;
        allowed = true;
    }
    if (!marker) {
        OnSend();
        return;
    }
    const std::string name = text.substr(at + std::char_traits<char>::length(marker));
    // The name becomes part of the chat command as it stands: it must stay one plain word.
    if (!IsWatcherName(name)) {
        StandardBox("Unacceptable characters");
        return;
    }
    SetWatcherChat(name, allowed, true);
}

void CChatBar::OnSend() {
    if (!m_bChatAllowed) {
        StandardBox("Your chat is blocked!");
        SetInputText("");
        return;
    }
    std::string text = InputText();
    if (text.empty()) return;
    if (const std::size_t p = text.find(kKick); p != std::string::npos) {
        const std::string name = text.substr(p + 7);
        if (m_pView && m_pView->IsSeatedPlayer(name)) {
            KickSeatedPlayer(name);
            SetInputText("");
            return;
        }
    }
    if (!CMain::IsValidChatText(text)) {
        StandardBox("Unacceptable characters");
        return;
    }
    // Nothing longer than the other clients read as one line leaves here.
    text = CapChatText(m_strOwnName, text);
    const std::string line = m_strOwnName + " : " + text;
    AppendToChat(line);
    if (m_pView) m_pView->SendGame("K|" + line);
    SetInputText("");
    if (!m_Ready) return;
    m_ChatView.SetSymbolText(line);
    m_ChatView.Invalidate(true);
}

// ---- room rules and watcher commands ----------------------------------------------------------

std::string CChatBar::UserName() const {
    return m_pView && m_pView->m_DlgConnect ? m_pView->m_DlgConnect->m_strUsername : std::string();
}

// The view answers for account types; a user whose record has not arrived counts as a VIP user.
bool CChatBar::IsGuest(const std::string& name) const {
    return m_pView && m_pView->IsGuest(name);
}

bool CChatBar::IsNotVip(const std::string& name) const {
    return m_pView && m_pView->IsNotVip(name);
}

bool CChatBar::IsVip(const std::string& name) const {
    return !m_pView || m_pView->IsVip(name);
}

void CChatBar::AskToBecomeVip() {
    CYESNO box;
    box.SetText(CMain::Tr("Do you want to become a VIP user?"));
    if (box.DoModal() == IDOK) platform::OpenWebPage(CMain::Tr("registration_online"));
}

bool CChatBar::RoomAllows(const std::string& access, const char* guestText, const char* vipText) {
    const std::string user = UserName();
    if (access == "NOVIP" && IsGuest(user)) {
        SetInputText("");
        StandardBox(guestText);
        return false;
    }
    if (access == "VIP" && (IsGuest(user) || IsNotVip(user))) {
        SetInputText("");
        StandardBox(vipText);
        AskToBecomeVip();
        return false;
    }
    return true;
}

void CChatBar::OnChangeInput() {
    if (m_SettingInput) return;
    const std::string access = m_pView && m_pView->m_DlgOnline ? m_pView->m_DlgOnline->m_strRoomChatAccess : "";
    if (!RoomAllows(access, "In order to be able to write chat messages in this room you must log in with your username.",
                    "You must be a VIP user to write chat messages in this room."))
        return;
    if (InputText().size() > kInstantSendLength) OnEditEnter();
}

int CChatBar::EmoticonAt(CPoint p) {
    for (int i = 0; i < kGridColumns; ++i)
        for (int j = 0; j < kGridRows; ++j) {
            const int x = kGridLeft + kGridStep * i, y = kGridTop + kGridStep * j;
            if (p.x >= x && p.x < x + 13 && p.y >= y && p.y < y + 13) return i + kGridColumns * j;
        }
    return -1;
}

void CChatBar::OnLButtonDown(unsigned flags, CPoint p) {
    CDialogBar::OnLButtonDown(flags, p);
    const int cell = EmoticonAt(p);
    if (cell < 0 || cell >= m_ChatView.m_CodeCount) return;
    const std::string access = m_pView && m_pView->m_DlgOnline ? m_pView->m_DlgOnline->m_strRoomIconsAccess : "";
    if (!RoomAllows(access, "In order to use the chat icons in this room, you must log in with your username.",
                    "You must be a VIP user to use the chat icons in this room."))
        return;
    const std::string text =
        onlinetext::Utf8LeftBytes(InputText(), kInputCapacity) + " " + m_ChatView.m_Code[static_cast<std::size_t>(cell)] + " ";
    SetInputText(text);
    if (m_Ready) m_editInput.SetSel(Utf8Length(text), Utf8Length(text));
    if (text.size() > kInstantSendLength) OnEditEnter();
}

void CChatBar::KickSeatedPlayer(const std::string& name) {
    const std::string user = UserName();
    if (!IsVip(user)) {
        COK box;
        box.SetText(CMain::Tr("You must be a VIP user to kick user from the game."));
        box.DoModal();
        return;
    }
    if (IsVip(name)) {
        COK box;
        box.SetText(CMain::Tr("You can't kick VIP users."));
        box.DoModal();
        return;
    }
    if (!IsNotVip(name) && !IsGuest(name)) return;
    const int price = m_pView ? m_pView->m_pHelper->m_KickPrice : 0;
    std::string question = CMain::Tr("Do you want to kick (username) from the game?");
    if (const std::size_t p = question.find("(username)"); p != std::string::npos) question.replace(p, 10, name);
    CYESNOChips box;
    box.SetText(CMain::Tr("You must have a good reason to kick a user out of the game."), question,
                static_cast<float>(price));
    if (box.DoModal() != IDOK) return;
    if (static_cast<float>(price) <= m_pView->m_pHelper->GetPlayerAmount(user)) {
        if (IsFieldText(name)) m_pView->SendGame("*|P|" + std::to_string(price) + "|kick user: " + name);
    } else {
        CYESNO load;
        load.SetText(CMain::Tr("You don't have enough chips. Do you want to load?"));
        if (load.DoModal() == IDOK) platform::OpenWebPage(CMain::Tr("registration_online"));
    }
}

bool CChatBar::WatcherButtonAllowed(const char* guestText, const char* vipText, std::string& name) {
    if (!m_pView || m_pView->m_pHelper->m_Watching) return false;
    const std::string user = UserName();
    if (IsGuest(user)) {
        StandardBox(guestText);
        return false;
    }
    if (IsNotVip(user)) {
        StandardBox(vipText);
        AskToBecomeVip();
        return false;
    }
    if (!IsVip(user)) return false;
    name = SelectedWatcher();
    return !name.empty();
}

void CChatBar::OnKick() {
    std::string name;
    if (!WatcherButtonAllowed("In order to be able to kick watchers from the table, you must log in with your username.",
                              "In order to be able to kick watchers from the table, you must be a VIP user.", name))
        return;
    SetInputText(kKick + name);
    OnSend();
    const int i = m_lstWatchers.FindStringExact(-1, name);
    if (i >= 0) m_lstWatchers.DeleteString(i);
    UpdateButtons();
}

void CChatBar::OnStartStopChat() {
    std::string name;
    if (!WatcherButtonAllowed(
            "In order to be able to stop the chat of watchers from the table, you must log in with your username.",
            "In order to be able to stop the chat of watchers from the table, you must be a VIP user.", name))
        return;
    SetWatcherChat(name, !IsWatcherChatAllowed(name), true);
}

void CChatBar::OnInvite() {
    std::string name;
    if (!WatcherButtonAllowed("In order to be able to invite watchers, you must log in with your username.",
                              "In order to be able to invite watchers, you must be a VIP user.", name))
        return;
    if (!m_pView->HasComputerSeat()) return;
    CPicture& lock = m_pView->m_LockPicture;
    lock.m_File = CPlenvoView::kUnlockedFile;
    m_pView->SendGame("*|E|1");
    m_pView->InvalidateTableRect(
        CRect(lock.m_Left, lock.m_Top, lock.m_Left + lock.m_Width, lock.m_Top + lock.m_Height), false);
    if (IsFieldText(name)) m_pView->SendGame("*|G|" + name);
}

void CChatBar::OnInformation() {
    const std::string name = SelectedWatcher();
    if (name.empty()) return;
    platform::OpenWebPage(onlinetext::UserPage(CMain::Tr("domain"), name, CMain::GetLanguage()));
}

void CChatBar::FocusInput() {
    if (!m_Ready) return;
    m_editInput.SetFocus();
    const int end = Utf8Length(InputText());
    m_editInput.SetSel(end, end);
}

// ---- the bar's own events ------------------------------------------------------------------------

void CChatBar::OnClicked(int id) {
    switch (id) {
    case IDC_SEND: OnSend(); break;
    case IDC_KICK: OnKick(); break;
    case IDC_START_STOP_CHAT: OnStartStopChat(); break;
    case IDC_INFORMATION: OnInformation(); break;
    case IDC_INVITE: OnInvite(); break;
    default: break; // Enter and Escape do nothing in a bar
    }
}

void CChatBar::OnChanged(int id) {
    if (id == IDC_INPUT) OnChangeInput();
    else if (id == IDC_WATCHERS) UpdateButtons();
}

void CChatBar::OnPaint(CDC& dc) {
    CDialogBar::OnPaint(dc);
    CPen pen(PS_SOLID, 1, RGB(11, 33, 55));
    CBrush brush(RGB(255, 255, 255));
    CPen oldPen = dc.SelectPen(pen);
    CBrush oldBrush = dc.SelectBrush(brush);
    dc.Rectangle(430, 3, 676, 87);
    dc.SelectPen(oldPen);
    dc.SelectBrush(oldBrush);
    for (int k = 0; k < m_ChatView.m_CodeCount && k < kGridColumns * kGridRows; ++k) {
        CPicture& pic = m_ChatView.m_Picture[static_cast<std::size_t>(k)];
        const int x = kGridLeft + kGridStep * (k % kGridColumns), y = kGridTop + kGridStep * (k / kGridColumns);
        pic.Show(&dc, CRect(x, y, x + pic.m_Width, y + pic.m_Height));
    }
}

void CChatBar::OnMouseMove(unsigned flags, CPoint p) {
    CDialogBar::OnMouseMove(flags, p);
}

bool CChatBar::OnSetCursor() {
    const bool cell = EmoticonAt(GetCursorPos()) >= 0;
    const CMain* shared = m_pView ? m_pView->m_pHelper.get() : nullptr;
    if (shared)
        platform::SetCursor(cell ? shared->m_HandCursor : shared->m_ArrowCursor);
    else
        platform::SetCursor(cell ? m_LinkCursor : m_ArrowCursor);
    return true;
}
