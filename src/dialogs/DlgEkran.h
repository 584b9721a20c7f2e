#pragma once
// The "Screen" dialog: window size, table set and the three colours of the plain table, with a
// preview. It only reads and writes the settings; the caller applies them after Save.
#include <array>
#include <string>

#include "platform/Dialog.h"

namespace ekran {
constexpr int IDD = 225;
constexpr int IDC_SIZE_GROUP = 1085;
constexpr int IDC_SIZE_800 = 1010;
constexpr int IDC_SIZE_1024 = 1011;
constexpr int IDC_COLOR_GROUP = 1086;
constexpr int IDC_TARGET_TABLE = 1012;
constexpr int IDC_TARGET_FRAME = 1013;
constexpr int IDC_TARGET_BACKGROUND = 1014;
constexpr int IDC_RED = 1074;
constexpr int IDC_GREEN = 1076;
constexpr int IDC_BLUE = 1075;
constexpr int IDC_RED_VALUE = 1077;
constexpr int IDC_GREEN_VALUE = 1078;
constexpr int IDC_BLUE_VALUE = 1079;
constexpr int IDC_LABEL_R = 2001; // the letters above the sliders
constexpr int IDC_LABEL_G = 2002;
constexpr int IDC_LABEL_B = 2003;
constexpr int kTableSets = 17;
// The buttons of the table sets in the order of their numbers: 0 "Retro", then "Table1".."Table17".
constexpr std::array<int, kTableSets + 1> kTableSetIds = {1015, 1016, 1017, 1018, 1166, 1167, 1168, 1169, 1170,
                                                         1019, 1020, 1021, 1022, 1171, 1172, 1173, 1174, 1175};
} // namespace ekran

// The stored window size as the size pair shows it: 1 (1024 x 768) only for a stored 2, or for "automatic"
// (0) on a screen wider than 1023 pixels.
int ScreenSizeChoice(int storedEkran, int screenWidth);
// The stored table set as the dialog offers it: "default", or a number 1..17 whose picture exists
// ("1" otherwise). `exists` tells whether table n's picture can be opened.
std::string ValidTableSet(const std::string& stored, bool (*exists)(int n));
// The picture of table n under the program folder.
std::string TableSetPicturePath(int n);

class CDlgEkran : public CDialog {
public:
    explicit CDlgEkran(CWnd* parent = nullptr);
    ~CDlgEkran() override;

    int m_nScreenSize = -1;   // 0: 800 x 600, 1: 1024 x 768
    int m_nColorTarget = -1;  // 0 "Table", 1 "Frame", 2 "Background"
    int m_nTableSet = -1;     // 0 "Retro", n "Table" + n
    std::array<int, 3> m_R{}, m_G{}, m_B{};
    int m_nColorSlot = 2;     // 0 frame, 1 background, 2 table
    std::string m_strSkin;    // "default" or the table's number

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnOK() override;
    void OnClicked(int id) override;
    void OnChanged(int id) override;
    void OnPaint(CDC& dc) override;
    void DrawPreview(CDC* dc, int sizeIndex);

private:
    void ShowSlot();
    void EnableColorControls(bool enable);
    void OnSlider(int id);
};
