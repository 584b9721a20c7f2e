#include "dialogs/DlgEkran.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/Main.h"
#include "app/Picture.h"
#include "dialogs/DialogCommon.h"
#include "platform/Profile.h"
#include "platform/System.h"

namespace {

const char* const kSlotLetter = "RGB";
const int kDefaultColor[3][3] = {{129, 70, 10}, {110, 100, 14}, {0, 128, 0}}; // slot: R, G, B
// The colour slot that each colour-target radio button stands for.
const int kSlotOfTarget[3] = {2, 0, 1};

std::string ColorKey(char part, int slot) { return std::string(1, part) + "[" + std::to_string(slot) + "]"; }

int ReadColor(char part, int slot, int def) { return CMain::ReadColour(ColorKey(part, slot), def); }

bool TablePictureExists(int n) { return platform::FileExists(TableSetPicturePath(n)); }

CRect PreviewRect() { return CRect(0, 0, 205, 160); }

void DrawPolygon(CDC* dc, std::initializer_list<CPoint> pts) { dc->Polygon(std::vector<CPoint>(pts)); }

} // namespace

int ScreenSizeChoice(int storedEkran, int screenWidth) {
    if (storedEkran == 0 && screenWidth > 1023) storedEkran = 2;
    return storedEkran == 2 ? 1 : 0;
}

std::string ValidTableSet(const std::string& stored, bool (*exists)(int n)) {
    if (stored == "default") return stored;
    // Only a plain number 1..17 names a table: the text becomes part of a file path.
    if (stored.empty() || stored.size() > 2 || !std::all_of(stored.begin(), stored.end(), [](char c) {
            return c >= '0' && c <= '9';
        }))
        return "1";
    const int n = dialogs::LeadingInt(stored);
    if (n < 1 || n > ekran::kTableSets || std::to_string(n) != stored || !exists(n)) return "1";
    return stored;
}

std::string TableSetPicturePath(int n) {
    return CMain::GetAppDir() + "files/skins/interface_" + std::to_string(n) + ".gif";
}

CDlgEkran::CDlgEkran(CWnd* parent) : CDialog(ekran::IDD, parent) {}

CDlgEkran::~CDlgEkran() = default;

void CDlgEkran::DoDataExchange(CDataExchange* pDX) {
    DDX_Radio(pDX, ekran::IDC_SIZE_800, m_nScreenSize);
    DDX_Radio(pDX, ekran::IDC_TARGET_TABLE, m_nColorTarget);
    DDX_Radio(pDX, ekran::kTableSetIds[0], m_nTableSet);
}

bool CDlgEkran::OnInitDialog() {
    CDialog::OnInitDialog();
    dialogs::SetDialogFont(this);
    dialogs::LayOutAtReferenceUnits(this); // the preview's pixel area must stay clear of the controls
    SetWindowText(CMain::Tr("Screen"));
    SetDlgItemText(ekran::IDC_SIZE_GROUP, CMain::Tr("Screen size"));
    SetDlgItemText(IDOK, CMain::Tr("Save"));
    SetDlgItemText(ekran::IDC_COLOR_GROUP, CMain::Tr("Colors"));
    SetDlgItemText(ekran::IDC_TARGET_TABLE, CMain::Tr("Table"));
    SetDlgItemText(ekran::IDC_TARGET_FRAME, CMain::Tr("Frame"));
    SetDlgItemText(ekran::IDC_TARGET_BACKGROUND, CMain::Tr("Background"));

    m_nScreenSize = ScreenSizeChoice(platform::GetProfileInt(platform::kOptions, "ekran", 0),
                                     platform::System().ScreenWidth());
    for (int slot = 0; slot < 3; ++slot) {
        m_R[static_cast<std::size_t>(slot)] = ReadColor('R', slot, kDefaultColor[slot][0]);
        m_G[static_cast<std::size_t>(slot)] = ReadColor('G', slot, kDefaultColor[slot][1]);
        m_B[static_cast<std::size_t>(slot)] = ReadColor('B', slot, kDefaultColor[slot][2]);
    }
    m_nColorTarget = 0;
    m_nColorSlot = 2;
    ShowSlot();

    for (int n = 2; n <= ekran::kTableSets; ++n) {
        const bool offered = TablePictureExists(n);
        EnableDlgItem(ekran::kTableSetIds[static_cast<std::size_t>(n)], offered);
        ShowDlgItem(ekran::kTableSetIds[static_cast<std::size_t>(n)], offered);
    }
    m_strSkin =
        ValidTableSet(platform::GetProfileString(platform::kOptions, "skin", "1"), &TablePictureExists);
    EnableColorControls(m_strSkin == "default");
    m_nTableSet = m_strSkin == "default" ? 0 : dialogs::LeadingInt(m_strSkin);
    UpdateData(false);
    return true;
}

void CDlgEkran::ShowSlot() {
    const auto s = static_cast<std::size_t>(m_nColorSlot);
    const int value[3] = {m_R[s], m_G[s], m_B[s]};
    const int slider[3] = {ekran::IDC_RED, ekran::IDC_GREEN, ekran::IDC_BLUE};
    const int label[3] = {ekran::IDC_RED_VALUE, ekran::IDC_GREEN_VALUE, ekran::IDC_BLUE_VALUE};
    for (int i = 0; i < 3; ++i) {
        if (auto* sl = Item<CSliderCtrl>(slider[i])) {
            sl->SetRange(0, 255, false);
            sl->SetPos(value[i]);
            SetDlgItemInt(label[i], sl->GetPos());
        }
    }
}

void CDlgEkran::EnableColorControls(bool enable) {
    for (int id : {ekran::IDC_TARGET_TABLE, ekran::IDC_TARGET_FRAME, ekran::IDC_TARGET_BACKGROUND,
                   ekran::IDC_RED, ekran::IDC_GREEN, ekran::IDC_BLUE})
        EnableDlgItem(id, enable);
}

void CDlgEkran::OnClicked(int id) {
    if (id == IDOK || id == IDCANCEL) {
        CDialog::OnClicked(id);
        return;
    }
    const auto set = std::find(ekran::kTableSetIds.begin(), ekran::kTableSetIds.end(), id);
    const bool size = id == ekran::IDC_SIZE_800 || id == ekran::IDC_SIZE_1024;
    const bool target =
        id == ekran::IDC_TARGET_TABLE || id == ekran::IDC_TARGET_FRAME || id == ekran::IDC_TARGET_BACKGROUND;
    if (!size && !target && set == ekran::kTableSetIds.end()) return;
    UpdateData(true);
    if (target) {
        m_nColorSlot = kSlotOfTarget[id - ekran::IDC_TARGET_TABLE];
        ShowSlot();
        InvalidateRect(PreviewRect(), false);
    } else if (size) {
        InvalidateRect(PreviewRect(), true);
    } else if (set == ekran::kTableSetIds.begin()) {
        m_strSkin = "default";
        EnableColorControls(true);
        InvalidateRect(PreviewRect(), true);
    } else {
        m_strSkin = std::to_string(set - ekran::kTableSetIds.begin());
        InvalidateRect(PreviewRect(), true);
        EnableColorControls(false);
    }
    UpdateData(false);
}

void CDlgEkran::OnChanged(int id) {
    if (id == ekran::IDC_RED || id == ekran::IDC_GREEN || id == ekran::IDC_BLUE) OnSlider(id);
}

void CDlgEkran::OnSlider(int id) {
    auto* sl = Item<CSliderCtrl>(id);
    if (!sl) return;
    const int pos = std::clamp(sl->GetPos(), 0, 255);
    const auto s = static_cast<std::size_t>(std::clamp(m_nColorSlot, 0, 2));
    if (id == ekran::IDC_RED) {
        m_R[s] = pos;
        SetDlgItemInt(ekran::IDC_RED_VALUE, pos);
    } else if (id == ekran::IDC_GREEN) {
        m_G[s] = pos;
        SetDlgItemInt(ekran::IDC_GREEN_VALUE, pos);
    } else {
        m_B[s] = pos;
        SetDlgItemInt(ekran::IDC_BLUE_VALUE, pos);
    }
    InvalidateRect(PreviewRect(), false);
}

void CDlgEkran::OnPaint(CDC& dc) { DrawPreview(&dc, m_nScreenSize); }

void CDlgEkran::DrawPreview(CDC* dc, int sizeIndex) {
    if (m_strSkin != "default") {
        CPicture picture;
        if (picture.Load(CMain::GetAppDir() + "files/skins/interface_" + m_strSkin + ".gif"))
            picture.Show(dc, CRect(0, 0, 205, 150));
        return;
    }
    if (sizeIndex != 0 && sizeIndex != 1) return;
    auto color = [this](int slot) {
        const auto s = static_cast<std::size_t>(slot);
        return RGB(m_R[s], m_G[s], m_B[s]);
    };
    const CBrush frame(color(0)), background(color(1)), table(color(2));
    const COLORREF darkColor = RGB(static_cast<int>(m_R[1] * 0.65), static_cast<int>(m_G[1] * 0.65),
                                   static_cast<int>(m_B[1] * 0.65));
    const CBrush dark(darkColor);
    const CPen darkPen(PS_SOLID, 1, darkColor), black(PS_SOLID, 1, RGB(0, 0, 0));
    const CPen oldPen = dc->SelectPen(CPen(PS_SOLID, 1, RGB(0, 0, 0)));
    const CBrush oldBrush = dc->GetBrush();

    auto frameSides = [&] {
        DrawPolygon(dc, {{0, 0}, {2, 2}, {156, 2}, {157, 0}});
        DrawPolygon(dc, {{0, 0}, {2, 2}, {2, 102}, {0, 104}});
        DrawPolygon(dc, {{2, 102}, {0, 104}, {157, 104}, {156, 102}});
        DrawPolygon(dc, {{156, 102}, {157, 104}, {157, 0}, {156, 2}});
    };
    if (sizeIndex == 1) {
        dc->SelectBrush(background);
        DrawPolygon(dc, {{157, 0}, {157, 104}, {0, 104}, {0, 150}, {200, 150}, {200, 0}});
        dc->SelectBrush(table);
        DrawPolygon(dc, {{2, 2}, {155, 2}, {155, 102}, {2, 102}});
        dc->SelectBrush(dark);
        dc->SelectPen(darkPen);
        DrawPolygon(dc, {{161, 30}, {158, 28}, {158, 21}, {164, 27}});
        DrawPolygon(dc, {{147, 105}, {147, 116}, {0, 116}, {0, 105}});
        DrawPolygon(dc, {{161, 130}, {143, 116}, {149, 114}, {164, 127}});
        DrawPolygon(dc, {{7, 130}, {-9, 116}, {-6, 112}, {11, 127}});
        dc->SelectBrush(frame);
        dc->SelectPen(black);
        frameSides();
        DrawPolygon(dc, {{1, 108}, {5, 108}, {11, 130}, {7, 130}});
        DrawPolygon(dc, {{11, 130}, {11, 127}, {6, 106}, {5, 106}});
        DrawPolygon(dc, {{158, 106}, {164, 130}, {161, 130}, {154, 106}});
        DrawPolygon(dc, {{164, 130}, {164, 127}, {158, 101}, {158, 106}});
        DrawPolygon(dc, {{158, 3}, {164, 27}, {164, 30}, {158, 7}});
        DrawPolygon(dc, {{164, 30}, {161, 30}, {158, 19}, {158, 7}});
        DrawPolygon(dc, {{0, 104}, {1, 108}, {158, 108}, {157, 104}});
        DrawPolygon(dc, {{158, 108}, {157, 104}, {157, 0}, {158, 3}});
    } else {
        dc->SelectBrush(table);
        DrawPolygon(dc, {{2, 2}, {155, 2}, {155, 102}, {2, 102}});
        dc->SelectBrush(frame);
        frameSides();
    }
    dc->SelectPen(oldPen);
    dc->SelectBrush(oldBrush);
}

void CDlgEkran::OnOK() {
    UpdateData(true);
    platform::WriteProfileInt(platform::kOptions, "ekran", std::clamp(m_nScreenSize, 0, 1) + 1);
    for (int part = 0; part < 3; ++part)
        for (int slot = 0; slot < 3; ++slot) {
            const auto s = static_cast<std::size_t>(slot);
            const int value = part == 0 ? m_R[s] : part == 1 ? m_G[s] : m_B[s];
            platform::WriteProfileInt(platform::kOptions, ColorKey(kSlotLetter[part], slot), value);
        }
    platform::WriteProfileString(platform::kOptions, "skin", m_strSkin);
    EndDialog(IDOK);
}
