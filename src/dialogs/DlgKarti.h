#pragma once
// The "Cards" dialog: the face set, the back set and one back picture of it, chosen from the sets in
// files/cards/. It writes no setting: the caller fills the three public members and reads them back.
#include <array>
#include <string>

#include "platform/Dialog.h"

namespace karti {
constexpr int IDD = 223;
constexpr int IDC_FACE_GROUP = 1087;
constexpr int IDC_FACE_LIST = 1027;
constexpr int IDC_BACK_GROUP = 1088;
constexpr int IDC_BACK_LIST = 1031;
constexpr int IDC_BACK_LABEL_1 = 1105; // the label of back picture k is 1104 + k
constexpr int kMaxSets = 49;
constexpr int kMaxBacks = 8;
} // namespace karti

// What a card set's "config" file says.
struct CardSetConfig {
    std::string name = "Undefined";
    int count = 1;                                  // back pictures, kept within 0..8
    std::array<std::string, karti::kMaxBacks + 1> label; // 1..8; "Undefined" when absent
    CardSetConfig() { label.fill("Undefined"); }
};
CardSetConfig ParseCardSetConfig(const std::string& text);
// The config of a set folder ("cards_3", "back_1") under files/cards/; false when it has none.
bool ReadCardSetConfig(const std::string& folder, CardSetConfig& out);

class CDlgKarti : public CDialog {
public:
    explicit CDlgKarti(CWnd* parent = nullptr);
    ~CDlgKarti() override;

    int m_nBackPicture = 1;       // 1..8
    std::string m_strFaceSet;     // folder name, "cards_" + n
    std::string m_strBackSet;     // folder name, "back_" + n
    std::array<std::string, 50> m_strFaceSets, m_strBackSets; // entry k of a list is element k + 1
    std::array<CPoint, karti::kMaxBacks + 1> m_ptBackPos{};
    int m_nPressed = 0;

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnChanged(int id) override;
    void OnPaint(CDC& dc) override;
    void OnLButtonDown(unsigned flags, CPoint p) override;
    void OnLButtonUp(unsigned flags, CPoint p) override;
    void DrawPreviews(CDC* dc);

private:
    void FillList(int listId, const char* prefix, std::array<std::string, 50>& folders, const std::string& chosen);
    void InvalidateAround(int k);
};
