#include "online/Dlg432Players.h"

#include "app/Main.h"
#include "app/PlenvoApp.h"
#include "online/DlgConnect.h"
#include "online/DlgOnline.h"
#include "online/PlayersFilter.h"
#include "platform/Profile.h"
#include "platform/Sound.h"
#include "view/PlenvoView.h"

namespace {
constexpr const char* kComputer = "Computer";
}

CDlg432Players::CDlg432Players() : CDialog(IDD) {}
CDlg432Players::~CDlg432Players() = default;

CComboBox* CDlg432Players::SeatList(int seat) {
    if (!IsWindow()) return nullptr;
    switch (seat) {
    case 2: return Item<CComboBox>(IDC_SEAT2);
    case 3: return Item<CComboBox>(IDC_SEAT3);
    case 4: return Item<CComboBox>(IDC_SEAT4);
    default: return nullptr;
    }
}

std::string CDlg432Players::SeatText(int seat) {
    CComboBox* list = SeatList(seat);
    if (!list || !list->IsWindowVisible() || list->GetCurSel() < 0) return kComputer;
    return list->GetLBText(list->GetCurSel());
}

bool CDlg432Players::SeatAskerAtTwo(const std::string& name) {
    CComboBox* second = SeatList(2);
    const int at = second ? second->FindStringExact(-1, name) : -1;
    if (at < 0) return false;
    second->SetCurSel(at);
    OnChanged(IDC_SEAT2);
    const int others[][2] = {{3, IDC_SEAT3}, {4, IDC_SEAT4}};
    for (const auto& [seat, control] : others) {
        CComboBox* list = SeatList(seat);
        if (!list || !list->IsWindowVisible()) continue;
        list->SetCurSel(list->FindStringExact(-1, kComputer));
        OnChanged(control);
    }
    return SeatText(2) == name;
}

void CDlg432Players::Select(int seat, const std::string& name) {
    if (CComboBox* list = SeatList(seat)) list->SetCurSel(list->FindStringExact(-1, name));
}

void CDlg432Players::PlaySound() {
    if (platform::GetProfileInt("Options", "zvuk[0]", 1) != 1) return;
    if (m_pView && m_pView->m_pHelper) m_pView->m_pHelper->m_Sound.Play(1112, "center", 0, 0);
}

bool CDlg432Players::OnInitDialog() {
    CDialog::OnInitDialog();
    SetFontOnChildren(g_DialogFont.GetFont());
    m_bOpen = true;
    SetDlgItemText(IDCANCEL, CMain::Tr("Exit"));
    SetDlgItemText(IDOK, CMain::Tr("Start"));
    SetDlgItemText(IDC_IGNORE, CMain::Tr("Ignore Players"));
    SetDlgItemText(IDC_HOST, m_strHostName.substr(0, 10));
    SetWindowText(CMain::Tr(m_strTitle));
    auto place = [this](int seat, bool shown) {
        if (CComboBox* list = SeatList(seat)) {
            list->ShowWindow(shown ? SW_SHOW : SW_HIDE);
            list->EnableWindow(shown);
        }
    };
    const int seats = m_nSeats >= 4 ? 4 : m_nSeats == 3 ? 3 : 2;
    place(2, true);
    place(3, seats >= 3);
    place(4, seats >= 4);
    const std::string code = m_pView && m_pView->m_DlgOnline ? m_pView->m_DlgOnline->m_strLobbyCode : "";
    if (seats == 4 && (code == "Br1" || code == "Br2")) {
        SeatList(2)->MoveWindow(CRect(20, 77, 110, 93));
        SeatList(4)->MoveWindow(CRect(240, 77, 330, 93));
    } else if (seats == 3) {
        SeatList(2)->MoveWindow(CRect(220, 57, 310, 73));
        SeatList(3)->MoveWindow(CRect(20, 57, 110, 73));
    } else if (seats == 2) {
        SeatList(2)->MoveWindow(CRect(140, 7, 245, 27));
    }
    for (int seat = 2; seat <= 4; ++seat) {
        if (CComboBox* list = SeatList(seat)) {
            list->ResetContent();
            list->AddString(kComputer);
            list->SetCurSel(0);
        }
        m_strSeat[static_cast<std::size_t>(seat)] = kComputer;
    }
    return true;
}

void CDlg432Players::AddUser(const std::string& name) {
    if (!IsWindow() || name.empty()) return;
    const std::string who = name.substr(0, 12);
    if (m_nSeats >= 3) {
        const int last = m_nSeats >= 4 ? 4 : 3;
        for (int seat = 2; seat <= last; ++seat)
            if (SeatList(seat)->FindStringExact(-1, who) < 0) SeatList(seat)->AddString(who);
        for (int seat = 2; seat <= last; ++seat) {
            if (SeatText(seat) == kComputer) {
                Select(seat, who);
                m_strSeat[static_cast<std::size_t>(seat)] = who;
                break;
            }
        }
    } else {
        CComboBox* list = SeatList(2);
        const int computer = list->FindStringExact(-1, kComputer);
        if (computer >= 0) list->DeleteString(computer);
        if (list->FindStringExact(-1, who) < 0) list->AddString(who);
        Select(2, who);
        m_strSeat[2] = who;
    }
    PlaySound();
    EnableDlgItem(IDOK, true);
}

void CDlg432Players::RemoveUser(const std::string& name) {
    if (!IsWindow()) return;
    const std::string who = name.substr(0, 12);
    if (m_nSeats >= 3) {
        const int last = m_nSeats >= 4 ? 4 : 3;
        for (int seat = 2; seat <= last; ++seat) {
            if (SeatText(seat) == who) {
                m_strSeat[static_cast<std::size_t>(seat)] = kComputer;
                Select(seat, kComputer);
            }
        }
        for (int seat = 2; seat <= last; ++seat) {
            CComboBox* list = SeatList(seat);
            const int at = list->FindStringExact(-1, who);
            if (at >= 0) list->DeleteString(at);
        }
    } else {
        CComboBox* list = SeatList(2);
        if (list->FindStringExact(-1, kComputer) < 0) list->AddString(kComputer);
        const int at = list->FindStringExact(-1, who);
        if (at >= 0) list->DeleteString(at);
        Select(2, kComputer);
        m_strSeat[2] = kComputer;
    }
    PlaySound();
}

void CDlg432Players::OnSelchangeSeat(int seat) {
    if (seat < 2 || seat > 4 || !IsWindow()) return;
    const std::string mine = SeatText(seat);
    static const int others[5][2] = {{0, 0}, {0, 0}, {3, 4}, {2, 4}, {3, 2}};
    if (mine != kComputer) {
        for (int j : others[seat]) {
            if (SeatText(j) == mine) {
                m_strSeat[static_cast<std::size_t>(j)] = kComputer;
                Select(j, kComputer);
            }
        }
    }
    m_strSeat[static_cast<std::size_t>(seat)] = mine;
    EnableDlgItem(IDOK, true);
}

void CDlg432Players::OnChanged(int id) {
    if (id == IDC_SEAT2) OnSelchangeSeat(2);
    if (id == IDC_SEAT3) OnSelchangeSeat(3);
    if (id == IDC_SEAT4) OnSelchangeSeat(4);
}

void CDlg432Players::OnClicked(int id) {
    if (id == IDC_IGNORE) {
        OnIgnorePlayers();
        return;
    }
    CDialog::OnClicked(id);
}

void CDlg432Players::OnOK() {
    m_bOpen = false;
    CDialog::OnOK();
}

void CDlg432Players::OnDestroy() {
    m_bOpen = false;
    CDialog::OnDestroy();
}

void CDlg432Players::Close() {
    m_bOpen = false;
    if (IsModalRunning()) EndDialog(IDCANCEL);
}

void CDlg432Players::OnIgnorePlayers() {
    if (!m_pView) return;
    const std::string user = m_pView->m_DlgConnect ? m_pView->m_DlgConnect->m_strUsername : m_pView->m_UserName;
    if (m_pView->m_RunPlayersFilter) m_pView->m_RunPlayersFilter("ignore_list", "ignore_list_" + user);
    m_pView->LoadIgnoreList(user);
}
