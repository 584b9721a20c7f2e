#pragma once
// The "Players Names" dialog: a name and a voice (a man's or a woman's) for each seat of local games.
#include <array>
#include <string>

#include "platform/Dialog.h"

namespace playernames {
constexpr int IDD = 292;
constexpr int kRows = 10;
constexpr int kMaxName = 10;
struct Row {
    int edit, label, man, woman;
};
// Rows 1..10 at index 0..9.
constexpr std::array<Row, kRows> kRowIds = {{{1025, 1295, 1010, 1011},
                                             {1026, 1296, 1012, 1013},
                                             {1021, 1297, 1014, 1015},
                                             {1022, 1298, 1016, 1017},
                                             {1023, 1299, 1018, 1166},
                                             {1027, 1300, 1167, 1168},
                                             {1131, 1301, 1169, 1170},
                                             {1132, 1302, 1019, 1020},
                                             {1133, 1303, 1028, 1294},
                                             {1134, 1304, 1171, 1172}}};
} // namespace playernames

// The settings of row r (1..10): "Name[r]" and "pl" + r + "s", and their defaults (row 1's name default
// is the default player name).
std::string PlayerNameKey(int row);
std::string PlayerVoiceKey(int row);
std::string DefaultPlayerName(int row);
int DefaultPlayerVoice(int row);

class CDlgPlayerNames : public CDialog {
public:
    explicit CDlgPlayerNames(CWnd* parent = nullptr);
    ~CDlgPlayerNames() override;

    std::array<std::string, playernames::kRows> m_strName; // rows 1..10 at index 0..9
    std::array<int, playernames::kRows> m_nVoice;          // 0 man, 1 woman, -1 none
    int m_nRows = 4;

    // The user name, else the computer name, else "Player1".
    static std::string GetDefaultPlayerName();

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    int ShownRows() const;
};
