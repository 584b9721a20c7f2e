#include "dialogs/DlgKarti.h"

#include <algorithm>

#include "app/Main.h"
#include "app/Picture.h"
#include "dialogs/DialogCommon.h"
#include "online/OnlineText.h"
#include "platform/System.h"

namespace {

constexpr std::size_t kMaxLine = 4095;
constexpr std::size_t kMaxConfigBytes = 1u << 20;
const CPoint kNowhere(-1000, -1000);

std::string CardsFolder() { return CMain::GetAppDir() + "files/cards/"; }

// The value of a line that holds `key`: the line without as many leading characters as the key is long.
bool ValueOf(const std::string& line, const std::string& key, std::string& value) {
    if (line.find(key) == std::string::npos) return false;
    value = line.substr(std::min(key.size(), line.size()));
    return true;
}

} // namespace

CardSetConfig ParseCardSetConfig(const std::string& text) {
    CardSetConfig config;
    std::size_t pos = 0;
    while (true) {
        while (pos < text.size() && onlinetext::IsBlank(text[pos]))
            ++pos;
        if (pos >= text.size()) break;
        std::size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        end = std::min(end, pos + kMaxLine);
        std::string line = text.substr(pos, end - pos);
        pos = end;
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
        std::string value;
        if (ValueOf(line, "cards-name=", value)) config.name = value;
        if (ValueOf(line, "cards-count=", value))
            config.count = std::clamp(dialogs::LeadingInt(value), 0, karti::kMaxBacks);
        for (int k = 1; k <= karti::kMaxBacks; ++k)
            if (ValueOf(line, "card" + std::to_string(k) + "=", value)) config.label[static_cast<std::size_t>(k)] = value;
    }
    return config;
}

bool ReadCardSetConfig(const std::string& folder, CardSetConfig& out) {
    std::string text;
    if (!platform::ReadFile(CardsFolder() + folder + "/config", text, kMaxConfigBytes)) return false;
    out = ParseCardSetConfig(text);
    return true;
}

CDlgKarti::CDlgKarti(CWnd* parent) : CDialog(karti::IDD, parent) {
    m_ptBackPos.fill(kNowhere);
}

CDlgKarti::~CDlgKarti() = default;

void CDlgKarti::DoDataExchange(CDataExchange*) {}

void CDlgKarti::FillList(int listId, const char* prefix, std::array<std::string, 50>& folders,
                         const std::string& chosen) {
    auto* list = Item<CComboBox>(listId);
    if (list) list->ResetContent();
    for (int i = 1; i <= karti::kMaxSets; ++i)
        folders[static_cast<std::size_t>(i)].clear();
    int found = 0;
    for (int i = 1; i <= karti::kMaxSets; ++i) {
        const std::string folder = prefix + std::to_string(i);
        CardSetConfig config;
        if (!ReadCardSetConfig(folder, config)) continue;
        ++found;
        folders[static_cast<std::size_t>(found)] = folder;
        if (!list) continue;
        const int index = list->AddString(config.name);
        // By position: two sets may carry the same name, or one name may begin another.
        if (folder == chosen) list->SetCurSel(index);
    }
}

bool CDlgKarti::OnInitDialog() {
    CDialog::OnInitDialog();
    dialogs::SetDialogFont(this);
    dialogs::LayOutAtReferenceUnits(this); // the pictures sit at fixed pixels between the controls
    SetWindowText(CMain::Tr("Cards"));
    SetDlgItemText(karti::IDC_FACE_GROUP, CMain::Tr("Face"));
    SetDlgItemText(karti::IDC_BACK_GROUP, CMain::Tr("Back"));
    SetDlgItemText(IDOK, CMain::Tr("Save"));
    m_nPressed = 0;
    // The stored choice may come from anywhere; only 1..8 names a place.
    m_nBackPicture = std::clamp(m_nBackPicture, 1, karti::kMaxBacks);
    FillList(karti::IDC_FACE_LIST, "cards_", m_strFaceSets, m_strFaceSet);
    FillList(karti::IDC_BACK_LIST, "back_", m_strBackSets, m_strBackSet);
    UpdateData(false);
    return true;
}

void CDlgKarti::DrawPreviews(CDC* dc) {
    CardSetConfig back;
    const bool hasBack = ReadCardSetConfig(m_strBackSet, back);
    const int count = hasBack ? back.count : 1;
    for (int k = 1; k <= karti::kMaxBacks; ++k)
        m_ptBackPos[static_cast<std::size_t>(k)] = kNowhere;
    for (int k = 1; k <= count; ++k) {
        const int x = 20 + 86 * ((k - 1) % 4);
        const int y = k <= 4 ? 202 : 335;
        if (k == m_nBackPicture) {
            const CPen old = dc->SelectPen(CPen(PS_SOLID, 2, RGB(0, 0, 100)));
            dc->MoveTo(x - 4, y - 4);
            dc->LineTo(x - 4, y + 84);
            dc->LineTo(x + 61, y + 84);
            dc->LineTo(x + 61, y - 4);
            dc->LineTo(x - 4, y - 4);
            dc->SelectPen(old);
        }
        CPicture picture;
        if (picture.Load(CardsFolder() + m_strBackSet + "/" + std::to_string(k) + ".gif"))
            picture.Show(dc, k == m_nPressed ? CRect(x, y, x + 54, y + 76) : CRect(x, y, x + 57, y + 80));
        const std::string& label = back.label[static_cast<std::size_t>(k)];
        if (GetDlgItemText(karti::IDC_BACK_LABEL_1 + k - 1) != label)
            SetDlgItemText(karti::IDC_BACK_LABEL_1 + k - 1, label);
        m_ptBackPos[static_cast<std::size_t>(k)] = CPoint(x, y);
    }
    const int faces[4] = {114, 213, 312, 411};
    for (int i = 0; i < 4; ++i) {
        CPicture picture;
        const int x = 20 + 86 * i;
        if (picture.Load(CardsFolder() + m_strFaceSet + "/" + std::to_string(faces[i]) + ".gif"))
            picture.Show(dc, CRect(x, 45, x + 57, 125));
    }
}

void CDlgKarti::OnPaint(CDC& dc) { DrawPreviews(&dc); }

void CDlgKarti::OnChanged(int id) {
    if (id != karti::IDC_FACE_LIST && id != karti::IDC_BACK_LIST) return;
    auto* list = Item<CComboBox>(id);
    if (!list) return;
    const int sel = list->GetCurSel();
    if (sel < 0 || sel + 1 >= static_cast<int>(m_strFaceSets.size())) return;
    const auto element = static_cast<std::size_t>(sel + 1);
    if (id == karti::IDC_FACE_LIST) {
        m_strFaceSet = m_strFaceSets[element];
    } else {
        m_strBackSet = m_strBackSets[element];
        for (int k = 1; k <= karti::kMaxBacks; ++k)
            SetDlgItemText(karti::IDC_BACK_LABEL_1 + k - 1, "");
        m_nBackPicture = 1;
    }
    Invalidate(true);
}

void CDlgKarti::InvalidateAround(int k) {
    if (k < 1 || k > karti::kMaxBacks) return;
    const CPoint p = m_ptBackPos[static_cast<std::size_t>(k)];
    if (p == kNowhere) return;
    InvalidateRect(CRect(p.x - 6, p.y - 6, p.x + 64, p.y + 87), true);
}

void CDlgKarti::OnLButtonDown(unsigned, CPoint p) {
    for (int k = 1; k <= karti::kMaxBacks; ++k) {
        const CPoint at = m_ptBackPos[static_cast<std::size_t>(k)];
        if (p.x > at.x && p.x < at.x + 57 && p.y > at.y && p.y < at.y + 80) {
            m_nPressed = k;
            InvalidateAround(m_nBackPicture);
            InvalidateAround(k);
            m_nBackPicture = k;
            return;
        }
    }
}

void CDlgKarti::OnLButtonUp(unsigned, CPoint) {
    if (m_nPressed == 0) return;
    m_nPressed = 0;
    InvalidateAround(m_nBackPicture);
}
