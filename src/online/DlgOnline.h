#pragma once
// The lobby: rooms, tables, players and their details of the chosen game. It runs modally inside
// the handler of the login reply and ends with a lobby code that the table operations read.
#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/ImageTextButton.h"
#include "app/MyToolTipCtrl.h"
#include "app/NewLabel.h"
#include "app/Picture.h"
#include "online/ChangePassword.h"
#include "platform/Dialog.h"

class CPlenvoView;

class CDlgOnline : public CDialog {
public:
    static constexpr int IDD = 246;
    // Controls of the lobby template.
    enum : int {
        IDC_JOIN = 1000,
        IDC_CREATE = 1023,
        IDC_TABLES = 1024,
        IDC_NEXT_PLAYER = 1025,
        IDC_GAME = 1027,
        IDC_HELP = 1029,
        IDC_CHANGE_PASSWORD = 1030,
        IDC_ROOMS = 1046,
        IDC_TABLE_PLAYERS = 1092,
        IDC_VIP_TIME = 1142,
        IDC_ONLINE_PLAYERS = 1144,
        IDC_REGISTRATIONS = 1145,
        IDC_GAME_LABEL = 1151,
        IDC_RATING = 1171,
        IDC_FUN_MONEY = 1172,
        IDC_PLAYER_NAME = 1178,
        IDC_PLAYER_RATING = 1179,
        IDC_PLAYER_COUNTRY = 1180,
        IDC_PLAYER_LANGUAGE = 1181,
        IDC_PREV_PLAYER = 1182,
        IDC_PLAYER_MONEY = 1183,
        IDC_PLAYER_INFO = 1184,
        IDC_SERVER_INFO = 1185,
        IDC_ADD_FRIENDS = 1186,
        IDC_WATCH = 1205,
        IDC_WATCHERS_OFF = 1206,
        IDC_WATCHERS_ON = 1207,
        IDC_LOCK_BITMAP = 1208,
        IDC_TABLE_PASSWORD = 1213,
        IDC_PLAYERS = 1217,
        IDC_ROOMS_LABEL = 1222,
        IDC_FIND_USER_LABEL = 1223,
        IDC_SERVER = 1286,
        IDC_FIND_USER = 1305,
        IDC_FRIENDS_ONLY = 1306,
        IDC_SHOW_FRIENDS = 1311,
        IDC_TOURNAMENT = 1312,
        IDC_TOURNAMENT_LABEL = 1314,
        IDC_EYE_CLOSED = 1317,
        IDC_EYE_OPEN = 1318,
        IDC_TOURNAMENT_INFO = 1328,
    };
    static constexpr int kTableRows = 10000;
    static constexpr int kTableCols = 8;
    static constexpr unsigned kRequestTimer = 1, kPictureTimer = 2, kNoticeTimer = 3;
    using TableRow = std::array<std::string, kTableCols>;

    CDlgOnline();
    ~CDlgOnline() override;

    // The lobby learns its view (and through it the user name).
    void AttachView(CPlenvoView* view);
    // Ends an open lobby as Cancel (the connection or the table is gone).
    void Close();
    void SetLoggedInUser(const std::string& name);
    // A notice for the user (why his seat was lost) that the lobby shows over itself once it is up.
    std::string m_strNotice;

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

    // ---- dialog ---------------------------------------------------------------------------------
    bool OnInitDialog() override;
    void OnCancel() override;
    void OnDestroy() override;
    void OnOwnerGone() override { Close(); }
    void DoDataExchange(CDataExchange* pDX) override;
    void OnClicked(int id) override;
    void OnChanged(int id) override;
    void OnDoubleClicked(int id) override;
    void OnColumnClick(int id, int column) override;
    void OnTimer(unsigned id) override;
    void OnPaint(CDC& dc) override;
    void OnDrawItem(int id, CDC& dc, const CRect& rc, bool selected, bool focused, bool disabled) override;
    void OnLButtonDown(unsigned flags, CPoint p) override;
    bool OnSetCursor() override;

    // ---- commands -------------------------------------------------------------------------------
    void OnCreateTable();
    void OnJoin();
    void OnWatch();
    void OnHelp();
    void OnPrevPlayer();
    void OnNextPlayer();
    void OnSelchangeGame();
    void OnSelchangeServer();
    void OnSelendcancelPlayers();
    void OnClickTableList(int row);
    void OnDblclkTableList();
    void OnColumnclickTableList(int column);
    void OnClickRoomList(int row);
    void OnChangeFindUser();
    void OnFriendsOnly();
    void OnClickAddFriends();
    void OnWatchersOff();
    void OnWatchersOn();
    void OnDblclkRoomList(int row);
    void OnClickShowFriends();
    void OnTournament();
    void OnClickTournament();
    void OnChangeTablePassword();
    void EditFriendsList();
    bool CheckFriendsAccess();
    void ApplyFriendsFilter();

    // ---- purchases, tournament and access rules ----------------------------------------------------
    void BuyVip();
    void DeleteResults();
    void ApplyParticipation();
    void RestartTournament();
    std::string TournamentResultsPage() const;
    // The lobby code and the selected table's figures (seats, length, stake) for Join or Watch.
    void TakeSelectedTable(const char* code, int seats);
    bool CheckWatchersAccess();
    bool CanSetTablePassword();
    bool CanChangeWatchers();
    // A room property refuses the user: "NOVIP" a guest, "VIP" a guest or a user without VIP.
    bool RefusedBy(const std::string& level) const;
    void OfferVip();

    // ---- the table list -------------------------------------------------------------------------
    void RebuildTableList();
    void InsertTableRow(const std::string& f1, const std::string& f2, const std::string& f3,
                        const std::string& f4, const std::string& f5, const std::string& f6,
                        const std::string& f7, const std::string& f8, const std::string& f9,
                        const std::string& f10);
    void ApplyTableRowUpdate(const std::string& f1, const std::string& f2, const std::string& f3,
                             const std::string& f4, const std::string& f5, const std::string& f6,
                             const std::string& f7, const std::string& f8, const std::string& f9,
                             const std::string& f10);
    void DeleteTableRow(const std::string& id);
    void SelectTable(const std::string& id);
    static std::string GameTypeText(const std::string& type);
    // The bet text the list shows for a row's stake field in a game.
    static std::string BetText(const std::string& game, const std::string& stake);
    // Icon 0..11: 3 x watchers + door (+ 6 while the game is running).
    static int TableStatusIcon(const std::string& players, const std::string& status, const std::string& watchers,
                               const std::string& lock);
    static bool IsFullTable(const std::string& players);
    bool PassesFindUserFilter(const std::string& text);
    bool PassesFriendsFilter(const std::string& text);
    // The model rows in use (a block from row 0).
    int TableRowCount() const { return m_nTableRows; }
    const TableRow& TableModelRow(int r) const { return m_strTables[static_cast<std::size_t>(r)]; }
    // Column c of the selected table's record (0: the id, m_strSelTable).
    std::string SelCol(int c) const;

    // ---- rooms and game choice ------------------------------------------------------------------
    void SetupGameOptions(const std::string& title);
    void RequestRoomTables();
    int FindRoomRow(const std::string& room) const;
    static constexpr int kRoomKeyColumn = 14;
    std::string GetRoomTournamentMode();
    std::string GetRoomPlayAccess();
    std::string GetRoomPasswordAccess();
    std::string GetRoomWatchersAccess();
    std::string GetRoomTooltip();
    // Column `column` of the current room's row; `missing` when the room is not listed.
    std::string RoomProperty(int column, const std::string& missing);
    static int GameNumber(const std::string& title); // -1 for a title without a number
    static const char* GameTitle(int number);

    // ---- button states and rules ------------------------------------------------------------------
    bool UpdateCreateButton();
    bool UpdateJoinButton();
    bool UpdateWatchButton();
    bool UpdateWatchersChoice();
    bool CheckRoomPlayAccess();
    bool CanRestartTournament();
    void UpdateTournamentPanel(const std::string& mode);
    void ShowRoomPicture(const std::string& tip, const std::string& room, const std::string& extra);
    static bool IsValidTablePassword(const std::string& text);
    static bool IsAllowedPasswordChar(const std::string& ch);

    // ---- player panel ---------------------------------------------------------------------------
    void RequestUserDetails();
    std::string GetTablePlayerName(int n);
    static std::string GetListedName(const std::string& text, int n);
    void ShowDetailControls();
    void ResetPlayerDetails(bool hide, bool keepPictures);
    static std::string VipTimeText(int minutes);
    std::string UserPage(const std::string& name) const;
    static std::string RatingPage(const std::string& game);
    static std::string ResultsPage(const std::string& user, const std::string& game);
    // A query value as it may stand in an address.
    static std::string Query(const std::string& value);
    static bool IsWebAddress(const std::string& address);
    // Opens a web page in the browser; anything but http(s) is refused.
    void OpenPage(const std::string& address);
    // Downloads the picture of `name` at most once per opening; a request dropped because another
    // transfer ran is asked again by the picture refresh. True when the transfer started.
    bool RequestPicture(const std::string& name, const std::string& address);
    // The download service (tests put their own in place).
    std::function<bool(const std::string& address, const std::string& file, bool onlyIfMissing)> m_StartDownload;
    std::set<std::string> m_AskedPictures;
    std::map<std::string, std::string> m_RetryPictures;

    // ---- what the view reads after the lobby ---------------------------------------------------
    bool m_bOpen = false;
    int m_nSeats = 0;
    int m_nWatchers = 1;
    int m_nGameOption = 0;
    int m_nRating = 0;
    float m_fChips = 0;
    float m_fFunMoney = 0;
    float m_fRating = 0;
    float m_fTableBet = 0;
    bool m_bTournament = true;
    std::string m_strTablePassword;
    std::string m_strRoomIconsAccess, m_strRoomChatAccess;
    std::string m_strRoomPasswordAccess, m_strRoomWatchersAccess, m_strRoomTournament;
    std::string m_strPendingJoin;
    std::string m_strSelTable; // the selected table's id; empty: none
    std::string m_strLobbyCode;
    std::string m_strUser;
    std::string m_strTitle;
    std::string m_strTournamentPage;
    std::string m_strServer;
    std::string m_strGame;
    std::string m_strRoom;
    std::string m_strPlayer;
    std::string m_strRequestedUser;
    std::string m_strTournament;
    std::string m_strServerChoice;
    std::string m_strFindUser;
    bool m_bFriendsOnly = false;
    bool m_bRestartForAll = true;
    float m_fTournamentRestartPrice = 0;
    int m_nSelPlayer = 0;
    int m_nGame = 0;
    int m_nSortColumn = -1;
    bool m_bSortAscending = true;
    bool m_bUserPicture = false;
    bool m_bPlayerPicture = false;
    CChangePassword m_dlgChangePassword;
    CPlenvoView* m_pView = nullptr;

    // Pictures with their positions (client pixels), pages and files.
    CPicture m_picUser, m_picEditProfile, m_picAddVip, m_picFrame, m_picPlayerFlag, m_picPlayer, m_picRoom,
        m_picTournament, m_picRating, m_picPlayerRating, m_picPlayerLanguage, m_picVip, m_picMoney, m_picFriends,
        m_picPlayerMoney, m_picPlayerOs, m_picPlayerVip, m_picStatistics, m_picDeleteScores, m_picPlayerStatistics,
        m_picRestartTournament;
    int m_nPlayerFrameX = 616, m_nPlayerFrameY = 428, m_nUserFrameX = 634, m_nUserFrameY = 137;
    int m_nPlayerPictureX = 622, m_nPlayerPictureY = 434, m_nUserPictureX = 640, m_nUserPictureY = 140;
    int m_nDetailsX = 563, m_nDetailsY = 620;

    // Controls (bound while the window exists).
    CImageTextButton m_btnPrevPlayer, m_btnNextPlayer;
    CNewLabel m_lblAddFriends, m_lblFindUser, m_lblShowFriends, m_lblRooms, m_lblServerInfo, m_lblPlayerInfo,
        m_lblTablePlayers, m_lblVipTime, m_lblRegistrations, m_lblPlayerCountry, m_lblOnlinePlayers,
        m_lblPlayerLanguage, m_lblRating, m_lblFunMoney, m_lblPlayerName, m_lblPlayerRating, m_lblPlayerMoney,
        m_lblGame, m_lblTournament, m_lblTournamentInfo;
    CMyToolTipCtrl m_ttTournamentRestart, m_ttTournamentInfo, m_ttAddVip, m_ttEditProfile, m_ttMyDetails,
        m_ttPlayerOs, m_ttStatistics, m_ttDeleteScores, m_ttTournamentResults, m_ttRating, m_ttOnlinePlayers,
        m_ttRegistrations, m_ttPlayerLanguage, m_ttWatchers, m_ttTablePassword, m_ttFriends, m_ttFriendsOnly,
        m_ttFindUser, m_ttPlayerCountry, m_ttMoney, m_ttPlayerVip, m_ttRoom, m_ttPlayerPicture;
    COLORREF m_crDark = RGB(56, 74, 84), m_crPanel = RGB(96, 134, 147), m_crText = RGB(238, 255, 255);
    // The twelve table-state icon files, in icon order.
    std::vector<std::string> m_imgTableIcons;
    CPicture m_picLockBitmap, m_picEyeClosed, m_picEyeOpen; // the three small template bitmaps

private:
    enum : int { kSpotPlayer = 0, kSpotOwn = 100 };
    static constexpr int kOwnTip = 0, kPlayerTip = 1; // tool ids: the own icons and the details icons
    bool PlayerShown() const;
    CRect HotSpot(const CPicture& p) const;
    int HitSpot(CPoint p) const; // kSpotPlayer + i (group A) or kSpotOwn + i (group B); -1 none
    bool ConfirmPurchase(const std::string& caption, const std::string& question, float price);
    void ApplyRoomRestrictions();
    void RectTip(CMyToolTipCtrl& tip, int id, const std::string& text, const CRect& rect);
    void WindowTip(CMyToolTipCtrl& tip, int control, const std::string& text);
    void DetailsTips(const std::string& picture, const std::string& country, const std::string& os,
                     const std::string& language, const std::string& rating, const std::string& statistics,
                     const std::string& money, const std::string& vip);
    std::set<std::pair<CMyToolTipCtrl*, int>> m_WindowTips;
    CComboBox* Combo(int id);
    CListCtrl* Tables();
    CListCtrl* Rooms();
    bool Alive() const;
    void Exchange(bool save);
    void EndWithOk();
    // Fills the list row `index` from a model row.
    void FillListRow(int index, const TableRow& row);
    int FindListRow(const std::string& id);
    int ListInsert(int pos, const TableRow& row);
    void ListDelete(int index);
    void ListClear();
    int FindModelRow(const std::string& id) const;
    std::string SortText(const TableRow& row, int column) const;
    void MarkSelectedRow();
    void InvalidatePicture(const CPicture& p, int w = 20, int h = 20);
    bool LoginIsGuest() const;
    bool LoginIsNotVip() const;
    std::string LoginName() const;
    std::string LabelText(const CNewLabel& label) const;
    void SetLabel(CNewLabel& label, const std::string& text);
    void CreateFromTitle(const std::string& code, int seats);
    void CreateChipGame(const std::string& title);
    int ChosenPlayerCount();
    bool RefusedPassword();

    // Rows 0..m_nTableRows-1 in use, any after them empty; made as the tables arrive (at most
    // kTableRows), not with the lobby, which the view makes at start-up.
    std::vector<TableRow> m_strTables;
    int m_nTableRows = 0;
    TableRow m_SelRecord; // columns 1..7 of the selected table (column 0 is m_strSelTable)
    std::string m_strTablePlayersText;
    std::vector<std::string> m_ListIds;  // column 1 of each list row, in list order
    std::vector<std::string> m_ListKeys; // the sort text of each list row (empty while unsorted)

public:
    // List rows written so far (an update rewrites only its own row).
    long long m_nRowFills = 0;
};
