#pragma once
// The lobby: rooms, tables, players and their details of the chosen game. It runs modally inside
// the handler of the login reply and ends with a lobby code that the table operations read.
#include <string>

#include "online/ChangePassword.h"
#include "platform/Dialog.h"

class CPlenvoView;

class CDlgOnline : public CDialog {
public:
    CDlgOnline();
    ~CDlgOnline() override;

    // The lobby learns its view (and through it the user name).
    void AttachView(CPlenvoView* view);
    // Ends an open lobby as Cancel (the connection or the table is gone).
    void Close();
    void SetLoggedInUser(const std::string& name);

    // The lobby feed (each call is made only while the lobby is open).
    void AddTableRow(const std::string& f1, const std::string& f2, const std::string& f3, const std::string& f4,
                     const std::string& f5, const std::string& f6, const std::string& f7, const std::string& f8,
                     const std::string& f9, const std::string& f10);
    void UpdateTableRow(const std::string& f1, const std::string& f2, const std::string& f3, const std::string& f4,
                        const std::string& f5, const std::string& f6, const std::string& f7, const std::string& f8,
                        const std::string& f9, const std::string& f10);
    void RemoveTableRow(const std::string& tableId);
    void SetVipTimeLeft(const std::string& minutes);
    void SetOnlinePlayersCount(const std::string& text);
    void SetRegistrationsCount(const std::string& text);
    void SetTablePlayers(const std::string& text);
    void SetRating(const std::string& rating);
    void SetChips(const std::string& chips, const std::string& fourth);
    // Thirteen fields of a player's details, in the order the details message handler gives them.
    void ShowPlayerDetails(const std::string& a1, const std::string& a2, const std::string& a3,
                           const std::string& a4, const std::string& a5, const std::string& a6,
                           const std::string& a7, const std::string& a8, const std::string& a9,
                           const std::string& a10, const std::string& a11, const std::string& a12,
                           const std::string& a13);
    // Rooms: fourteen fields of a room row; five of a room update; five of the tournament panel.
    void AddRoomRow(const std::string& a1, const std::string& a2, const std::string& a3, const std::string& a4,
                    const std::string& a5, const std::string& a6, const std::string& a7, const std::string& a8,
                    const std::string& a9, const std::string& a10, const std::string& a11,
                    const std::string& a12, const std::string& a13, const std::string& a14);
    void UpdateRoomRow(const std::string& room, const std::string& tables, const std::string& players,
                       const std::string& tournamentMode, const std::string& gameTitle);
    void SetTournamentInfo(const std::string& a1, const std::string& a2, const std::string& a3,
                           const std::string& a4, const std::string& a5);
    void OnChangePassword();

    bool m_bOpen = false;
    int m_nSeats = 0;
    int m_nWatchers = 0;
    int m_nGameOption = 0;
    int m_nRating = 0;
    float m_fChips = 0;
    float m_fTableBet = 0;
    bool m_bTournament = false;
    std::string m_strTablePassword;
    std::string m_strRoomIconsAccess, m_strRoomChatAccess;
    std::string m_strPendingJoin;
    std::string m_strSelTable;
    std::string m_strLobbyCode;
    CChangePassword m_dlgChangePassword;
    CPlenvoView* m_pView = nullptr;
};
