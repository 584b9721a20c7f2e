#include "app/InfoBar.h"

#include <algorithm>
#include <exception>

#include "app/Main.h"
#include "app/PlenvoApp.h"
#include "platform/Log.h"
#include "res/ControlIds.h"

CInfoBar::~CInfoBar() = default;

std::string CInfoBar::Translate(const std::string& english) const {
    return CMain::Tr(english);
}

void CInfoBar::DoDataExchange(CDataExchange* pDX) {
    CDialogBar::DoDataExchange(pDX);
    if (!m_List.IsWindow()) m_List.SubclassDlgItem(res::IDC_INFOBAR_LIST, this);
}

bool CInfoBar::OnInitDialog() {
    // The platform builds the bar with its controls before this runs, so the first-turn
    // initialisation needs no posted message.
    OnInitBarMessage();
    return true;
}

CSize CInfoBar::BarSize() const {
    return {kBarWidth, CDialogBar::BarSize().cy};
}

void CInfoBar::OnInitBarMessage() {
    SetFontOnChildren(g_DialogFont.GetFont());
    UpdateData(false);
    if (m_List.IsWindow()) m_List.MoveWindow(0, 0, kBarWidth, BarSize().cy, false);
    OnInitBar(false);
}

void CInfoBar::OnInitBar(bool /*flag*/) {
    try {
        m_List.SetBkColor(RGB(86, 104, 107));
        m_List.SetTextBkColor(RGB(105, 123, 130));
        m_List.SetTextColor(RGB(0, 0, 0));
        m_List.InsertColumn(0, Translate("Players"), LVCFMT_LEFT, kPlayersWidth);
        m_List.InsertColumn(1, Translate("Bidding"), LVCFMT_LEFT, kBiddingWidth);
        m_List.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP);
        SetWindowText(Translate("Bidding"));
    } catch (const std::exception& e) {
        platform::Log("infobar", std::string("init: ") + e.what());
    }
}

std::string CInfoBar::CleanCell(const std::string& text) {
    std::string out;
    out.reserve(std::min(text.size(), kMaxCellBytes));
    for (std::size_t i = 0; i < text.size();) {
        auto c = static_cast<unsigned char>(text[i]);
        std::size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        bool valid = len > 0 && i + len <= text.size();
        for (std::size_t k = 1; valid && k < len; ++k)
            valid = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        if (!valid) { // a stray byte becomes "?"
            len = 1;
            if (out.size() + 1 > kMaxCellBytes) break;
            out += '?';
            ++i;
            continue;
        }
        if (out.size() + len > kMaxCellBytes) break;
        if (len == 1 && (c < 0x20 || c == 0x7F))
            out += ' ';
        else
            out.append(text, i, len);
        i += len;
    }
    return out;
}

void CInfoBar::AddRow(std::string player, std::string bid) {
    try {
        if (m_List.InsertItem(0, CleanCell(player)) < 0) return;
        m_List.SetItemText(0, 1, CleanCell(bid));
        ++m_currentRows;
    } catch (const std::exception& e) {
        platform::Log("infobar", std::string("row: ") + e.what());
    }
}

void CInfoBar::RemoveNewestRow() {
    if (m_currentRows <= 0 || m_List.GetItemCount() <= 0) return;
    m_List.DeleteItem(0);
    --m_currentRows;
}

void CInfoBar::AddSeparator() {
    const int previous = m_currentRows;
    m_currentRows = 0;
    AddRow("-----------------", "------------------");
    // The deal before the previous one goes.
    for (int keep = m_currentRows + previous, n = m_List.GetItemCount(); n > keep; --n)
        m_List.DeleteItem(n - 1);
}

void CInfoBar::Clear() {
    m_List.DeleteAllItems();
    m_currentRows = 0;
}

void CInfoBar::Setup() {
    SetWindowText(Translate("Bidding"));
    m_List.SetColumnText(0, Translate("Players"));
    m_List.SetColumnText(1, Translate("Bidding"));
    m_List.SetColumnWidth(0, kPlayersWidth);
    m_List.SetColumnWidth(1, kBiddingWidth);
    Clear();
}

// The list paints everything; the bar itself draws nothing.
void CInfoBar::OnPaint(CDC& /*dc*/) {}
