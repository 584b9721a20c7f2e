#pragma once
// The friends and ignore list editor.
#include <set>
#include <string>
#include <vector>

#include "platform/Dialog.h"

class CPlenvoView;

class CPlayersFilter : public CDialog {
public:
    static constexpr int IDD = 348;
    static constexpr int IDC_NAMES = 1024;
    static constexpr int IDC_NAME = 1025;
    static constexpr int IDC_ADD = 1000;
    static constexpr int IDC_DELETE = 1023;
    static constexpr int kMaxNames = 300;

    CPlayersFilter();
    ~CPlayersFilter() override;
    void SetView(CPlenvoView* view) { m_pView = view; }
    // Appends a name that this opening of the editor asked the server about, and saves the list
    // under m_strProfileKey; any other name is ignored.
    void AddName(const std::string& name);
    // The editor sent an add request for the name and has had no answer yet.
    bool IsPending(const std::string& name) const;

    bool OnInitDialog() override;
    void OnDestroy() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnClicked(int id) override;
    void OnChanged(int id) override;
    void OnDoubleClicked(int id) override;
    void OnAdd();
    void OnDelete();
    void OnDblClkList();
    void OnSelChangeList();
    void OnChangeName();
    void SaveList();
    // What the list box holds now, in order.
    std::vector<std::string> Names();

    std::string m_strMode;       // "ignore_list" or "friends"
    std::string m_strProfileKey; // where the list is saved
    std::string m_strName;       // the name edit
    bool m_bOpen = false;
    CPlenvoView* m_pView = nullptr;

private:
    CListBox* List();
    std::set<std::string> m_Pending; // lower-cased names of this opening's add requests
};
