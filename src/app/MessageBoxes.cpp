#include "app/INFO.h"
#include "app/Main.h"
#include "app/OK.h"
#include "app/PlenvoApp.h"
#include "app/YESNO.h"
#include "app/YESNOChips.h"
#include "res/Resources.h"

void CCountdownBox::StartCountdown() {
    m_Countdown = GetDialogTimeout();
    SetTimer(1, 1000);
}

void CCountdownBox::OnTimer(unsigned id) {
    if (id != 1) return;
    --m_Countdown;
    if (m_Countdown <= 0) {
        KillTimer(1);
        OnCountdownEnd();
    } else {
        SetDlgItemText(res::IDC_COUNTDOWN, IntToStr(m_Countdown));
    }
}

COK::COK(CWnd* parent) : CCountdownBox(res::IDD_OK, parent) {}

bool COK::OnInitDialog() {
    SetFontOnChildren(g_DialogFont.GetFont());
    SetWindowText(m_Text);
    SetDlgItemText(IDOK, CMain::Tr("OK"));
    StartCountdown();
    return true;
}

CYESNO::CYESNO(CWnd* parent) : CCountdownBox(res::IDD_YESNO, parent) {}

bool CYESNO::OnInitDialog() {
    SetFontOnChildren(g_DialogFont.GetFont());
    SetWindowText(m_Text);
    SetDlgItemText(IDOK, CMain::Tr("Yes"));
    SetDlgItemText(IDCANCEL, CMain::Tr("No"));
    StartCountdown();
    return true;
}

void CYESNO::OnClicked(int id) {
    if (id == IDOK) OnYes();
    else if (id == IDCANCEL) OnNo();
}

void CYESNO::OnYes() { EndDialog(IDOK); }
void CYESNO::OnNo() { EndDialog(IDCANCEL); }

CINFO::CINFO(CWnd* parent) : CCountdownBox(res::IDD_INFO, parent) {}

bool CINFO::OnInitDialog() {
    SetFontOnChildren(g_DialogFont.GetFont());
    SetWindowText(CMain::Tr("Information"));
    SetDlgItemText(res::IDC_MESSAGE, m_Text);
    SetDlgItemText(IDOK, CMain::Tr("OK"));
    if (m_Lasting)
        SetDlgItemText(res::IDC_COUNTDOWN, "");
    else
        StartCountdown();
    return true;
}

CYESNOChips::CYESNOChips(CWnd* parent) : CDialog(res::IDD_YESNOCHIPS, parent) {}

void CYESNOChips::SetText(const std::string& title, const std::string& question, float amount) {
    m_Title = title;
    m_Question = question;
    m_Amount = amount;
}

bool CYESNOChips::OnInitDialog() {
    SetWindowText(m_Title);
    SetDlgItemText(res::IDC_MESSAGE, m_Question);
    SetDlgItemText(res::IDC_CHIPS_AMOUNT, FormatMoney(m_Amount));
    SetDlgItemText(res::IDC_CHIPS_DEDUCTED, CMain::Tr("will be deducted from your account."));
    SetDlgItemText(IDOK, CMain::Tr("Yes"));
    SetDlgItemText(IDCANCEL, CMain::Tr("No"));
    m_Chip.Load(CMain::GetAppDir() + "files/poker/chips/1.gif");
    m_Chip.m_Left = 215;
    m_Chip.m_Top = 20;
    return true;
}

void CYESNOChips::OnPaint(CDC& dc) {
    m_Chip.Show(&dc, CRect(m_Chip.m_Left, m_Chip.m_Top, m_Chip.m_Left + 20, m_Chip.m_Top + 20));
}
