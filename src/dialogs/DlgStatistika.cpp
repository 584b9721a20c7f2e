#include "dialogs/DlgStatistika.h"

#include "app/Main.h"
#include "dialogs/DialogCommon.h"
#include "dialogs/GameStatistics.h"
#include "platform/Profile.h"

using namespace statistika;

namespace {
const char* const kOptions = "Options";
}

CDlgStatistika::CDlgStatistika(CWnd* parent) : CDialog(IDD, parent) {}

CDlgStatistika::~CDlgStatistika() = default;

void CDlgStatistika::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_WINS, m_nWins);
    DDX_Text(pDX, IDC_LOSSES, m_nLosses);
}

bool CDlgStatistika::OnInitDialog() {
    CDialog::OnInitDialog();
    dialogs::SetDialogFont(this);
    SetWindowText(CMain::Tr("Statistics"));
    SetDlgItemText(IDC_WINS_LABEL, CMain::Tr("Wins"));
    SetDlgItemText(IDC_LOSSES_LABEL, CMain::Tr("Losses"));
    SetDlgItemText(IDOK, CMain::Tr("OK"));
    SetDlgItemText(IDC_DELETE, CMain::Tr("Delete"));
    StatisticsListing listing;
    if (!m_strGameKey.empty()) {
        ListStatistics(platform::GetProfileString(kOptions, m_strGameKey, ""), "", listing);
    } else {
        for (const StatisticsGame& game : kStatisticsGames)
            ListStatistics(platform::GetProfileString(kOptions, game.key, ""), StatisticsTitle(game), listing);
    }
    if (auto* list = Item<CListBox>(IDC_LIST)) {
        list->ResetContent();
        for (const std::string& line : listing.lines) list->AddString(line);
    }
    m_nWins = listing.wins;
    m_nLosses = listing.losses;
    UpdateData(false);
    return true;
}

void CDlgStatistika::OnClicked(int id) {
    if (id == IDC_DELETE)
        OnDelete();
    else
        CDialog::OnClicked(id);
}

void CDlgStatistika::OnDelete() {
    if (!m_strGameKey.empty()) {
        platform::WriteProfileString(kOptions, m_strGameKey, "");
    } else {
        for (const StatisticsGame& game : kStatisticsGames) platform::WriteProfileString(kOptions, game.key, "");
    }
    EndDialog(IDOK);
}
