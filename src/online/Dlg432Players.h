#pragma once
// The host's seat dialog: people who ask to join are listed, and the host puts them or computer
// players on the seats before the game starts.
#include <array>
#include <string>

#include "platform/Dialog.h"

class CPlenvoView;

class CDlg432Players : public CDialog {
public:
    static constexpr int IDD = 249;
    static constexpr int IDC_IGNORE = 1000;
    static constexpr int IDC_HOST = 1025;
    static constexpr int IDC_SEAT2 = 1027;
    static constexpr int IDC_SEAT3 = 1031;
    static constexpr int IDC_SEAT4 = 1032;

    CDlg432Players();
    ~CDlg432Players() override;
    void SetView(CPlenvoView* view) { m_pView = view; }
    // A person asks to join the table.
    void AddUser(const std::string& name);
    // A person who asked to join has gone.
    void RemoveUser(const std::string& name);
    // Ends an open dialog as Cancel.
    void Close();

    bool OnInitDialog() override;
    void OnOK() override;
    void OnDestroy() override;
    void OnOwnerGone() override { Close(); }
    void OnClicked(int id) override;
    void OnChanged(int id) override;
    void OnSelchangeSeat(int seat);
    void OnIgnorePlayers();
    // The combo of seat 2, 3 or 4 (null while the dialog is closed).
    CComboBox* SeatList(int seat);
    // What a seat's list shows ("Computer" for a hidden list).
    std::string SeatText(int seat);
    // The creator's choice of `name` (one who asked) for seat 2 and the computer for every other
    // seat shown, each as if picked in its list; false when seat 2 does not show him then.
    bool SeatAskerAtTwo(const std::string& name);

    bool m_bOpen = false;
    // Set by the creator before the run; after Start, seats 2..m_nSeats hold a user name or
    // "Computer".
    int m_nSeats = 4;
    std::string m_strTitle;
    std::array<std::string, 5> m_strSeat{};
    std::string m_strHostName;
    CPlenvoView* m_pView = nullptr;

private:
    void Select(int seat, const std::string& name);
    void PlaySound();
    int ShownSeats() const { return m_nSeats >= 4 ? 3 : m_nSeats == 3 ? 2 : 1; }
};
