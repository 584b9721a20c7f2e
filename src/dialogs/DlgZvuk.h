#pragma once
// The "Sound" dialog: sound on or off.
#include "platform/Dialog.h"

namespace zvuk {
constexpr int IDD = 224;
constexpr int IDC_SOUND = 1056;
constexpr int IDC_ICON_ON = 1060;  // a loudspeaker with sound waves
constexpr int IDC_ICON_OFF = 1062; // the loudspeaker crossed out
constexpr int IDC_STEREO = 1123;
constexpr int IDC_DOWNLOAD = 1000;
} // namespace zvuk

class CDlgZvuk : public CDialog {
public:
    explicit CDlgZvuk(CWnd* parent = nullptr);
    ~CDlgZvuk() override;

    CButton* m_btnStereo = nullptr; // bound while the window is up
    CButton* m_btnSound = nullptr;
    int m_nSound = 1;
    int m_nStereo = 0;

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnOK() override;
    void OnClicked(int id) override;
    void OnDrawItem(int id, CDC& dc, const CRect& rc, bool selected, bool focused, bool disabled) override;
    void OnSound();

private:
    void ShowIcon(bool on);
};
