#include "dialogs/DlgStatistika.h"

#include "app/Main.h"
#include "dialogs/DialogCommon.h"
#include "dialogs/GameStatistics.h"
#include "platform/Profile.h"

CDlgStatistika::CDlgStatistika(CWnd* parent) : CDialog(statistika::IDD, parent) {}

CDlgStatistika::~CDlgStatistika() = default;

void CDlgStatistika::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, statistika::IDC_WINS, m_nWins);
    DDX_Text(pDX, statistika::IDC_LOSSES, m_nLosses);
}

bool CDlgStatistika::OnInitDialog() {
    CDialog::OnInitDialog();
    dialogs::SetDialogFont(this);
    SetWindowText(CMain::Tr("Statistics"));
    SetDlgItemText(statistika::IDC_WINS_LABEL, CMain::Tr("Wins"));
    SetDlgItemText(statistika::IDC_LOSSES_LABEL, CMain::Tr("Losses"));
    SetDlgItemText(IDOK, CMain::Tr("OK"));
    SetDlgItemText(statistika::IDC_DELETE, CMain::Tr("Delete"));
    StatisticsListing listing;
    if (!m_strGameKey.empty()) {
        ListStatistics(platform::GetProfileString(platform::kOptions, m_strGameKey, ""), "", listing);
    } else {
        for (const StatisticsGame& game : kStatisticsGames)
            ListStatistics(platform::GetProfileString(platform::kOptions, game.key, ""),
                           StatisticsTitle(game), listing);
    }
    if (auto* list = Item<CListBox>(statistika::IDC_LIST)) {
        list->ResetContent();
        for (const std::string& line : listing.lines) list->AddString(line);
    }
    m_nWins = listing.wins;
    m_nLosses = listing.losses;
    UpdateData(false);
    return true;
}

void CDlgStatistika::OnClicked(int id) {
    if (id == statistika::IDC_DELETE)
        OnDelete();
    else
        CDialog::OnClicked(id);
}

void CDlgStatistika::OnDelete() {
    if (!m_strGameKey.empty()) {
        platform::WriteProfileString(platform::kOptions, m_strGameKey, "");
    } else {
        for (const StatisticsGame& game : kStatisticsGames)
            platform::WriteProfileString(platform::kOptions, game.key, "");
    }
    EndDialog(IDOK);
}
