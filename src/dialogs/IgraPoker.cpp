#include "dialogs/IgraPoker.h"

#include "platform/Profile.h"

namespace {
constexpr int kCount4 = startdlg::IDC_PLAYERS_2 + 2;
constexpr int kCount6 = startdlg::IDC_PLAYERS_2 + 4;
constexpr int kCount10 = startdlg::IDC_PLAYERS_2 + 8;
// The template places of "6" and "10" in dialog units.
const CRect kPlaceOf6(51, 108, 51 + 24, 108 + 10);
const CRect kPlaceOf10(86, 108, 86 + 24, 108 + 10);
} // namespace

std::string CIgraPoker::VariantTitle(int type) {
    switch (type) {
    case kOmaha:
        return "Poker Omaha Hi";
    case kDraw:
        return "Draw Poker";
    default:
        return "Poker Texas Hold em";
    }
}

int CIgraPoker::VariantOf(const std::string& title) {
    if (title == "Poker Omaha Hi") return kOmaha;
    if (title == "Draw Poker") return kDraw;
    return kHoldem;
}

std::string CIgraPoker::CountKey(int type) {
    switch (type) {
    case kOmaha:
        return "pokero_players";
    case kDraw:
        return "pokerd_players";
    default:
        return "poker_players";
    }
}

std::string CIgraPoker::DefaultCount(int type) {
    return type == kDraw ? "6/6" : "10/10";
}

int CIgraPoker::OfferedCount(int type, int index) {
    const bool offered = type == kDraw ? (index == 0 || index == 2 || index == 4)
                                       : (index == 0 || index == 4 || index == 8);
    return offered ? index : startdlg::CountIndex(DefaultCount(type));
}

int CIgraPoker::StoredCount(int type) {
    const std::string text =
        platform::GetProfileString(platform::kOptions, CountKey(type), DefaultCount(type));
    return OfferedCount(type, startdlg::CountIndex(text));
}

int CIgraPoker::LocalResult(int type) {
    return type == kOmaha ? 3 : type == kDraw ? 4 : 1;
}

void CIgraPoker::DoDataExchange(CDataExchange* pDX) {
    DDX_Radio(pDX, startdlg::IDC_PLAYERS_2, m_nPlayers);
    DDX_Radio(pDX, IDC_HOLDEM, m_nType);
}

void CIgraPoker::ArrangeCounts() {
    const bool draw = m_nType == kDraw;
    ShowDlgItem(kCount4, draw);
    EnableDlgItem(kCount4, draw);
    ShowDlgItem(kCount10, !draw);
    EnableDlgItem(kCount10, !draw);
    if (CControl* c = GetDlgItem(kCount4)) c->MoveWindow(MapDialogRect(kPlaceOf6));
    if (CControl* c = GetDlgItem(kCount6)) c->MoveWindow(MapDialogRect(draw ? kPlaceOf10 : kPlaceOf6));
}

bool CIgraPoker::OnInitDialog() {
    CDialog::OnInitDialog();
    m_nResult = 0;
    InitTexts("Poker", {{startdlg::IDC_LOCAL_GAME, "Local Game"},
                        {startdlg::IDC_ONLINE_GAME, "Online Game"},
                        {startdlg::IDC_TYPE_BOX, "Type of game"},
                        {IDC_HOLDEM, "Poker Texas Hold em"},
                        {IDC_OMAHA, "Poker Omaha Hi"},
                        {IDC_DRAW, "Draw Poker"},
                        {startdlg::IDC_PLAYERS_BOX, "Number of Players"},
                        {startdlg::IDC_EXIT, "Exit"}});
    m_nType = VariantOf(platform::GetProfileString(platform::kOptions, "sel_poker", "Poker Texas Hold em"));
    m_nPlayers = StoredCount(m_nType);
    ArrangeCounts();
    UpdateData(false);
    return true;
}

void CIgraPoker::SelectVariant(int type) {
    UpdateData(true);
    m_nPlayers = StoredCount(type);
    m_nType = type;
    platform::WriteProfileString(platform::kOptions, "sel_poker", VariantTitle(type));
    ArrangeCounts();
    UpdateData(false);
}

void CIgraPoker::OnOption(int id) {
    switch (id) {
    case IDC_HOLDEM:
        SelectVariant(kHoldem);
        return;
    case IDC_OMAHA:
        SelectVariant(kOmaha);
        return;
    case IDC_DRAW:
        SelectVariant(kDraw);
        return;
    default:
        break;
    }
    const int index = id - startdlg::IDC_PLAYERS_2;
    const std::string text = startdlg::CountText(index);
    if (!text.empty() && OfferedCount(m_nType, index) == index)
        platform::WriteProfileString(platform::kOptions, CountKey(m_nType), text);
}

void CIgraPoker::OnLocalGame() {
    UpdateData(true);
    if (m_nType < kHoldem || m_nType > kDraw) m_nType = kHoldem;
    m_nResult = LocalResult(m_nType);
    Finish();
    // Whatever the controls held, the game gets a count its variant offers.
    m_nPlayers = OfferedCount(m_nType, m_nPlayers);
}

void CIgraPoker::OnOnlineGame() {
    UpdateData(true);
    m_nResult = 2;
    if (m_nType == kHoldem || m_nType == kOmaha)
        platform::WriteProfileString(platform::kOptions, "sel_online", VariantTitle(m_nType));
    Finish();
}
