#pragma once
// The table view: the main window's client and the centre of the running program. It owns the
// current game and passes it every timer step, mouse event, key and repaint through the game
// registry, in the form that game's row asks for.
#include <array>
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Main.h"
#include "app/MyToolTipCtrl.h"
#include "app/Picture.h"
#include "games/GameHost.h"
#include "games/table/Reports.h"
#include "online/ChatSocket.h"
#include "platform/Wnd.h"
#include "view/GameEntry.h"
#include "view/GameRegistry.h"

class CFrameWnd;
class CMainFrame;
class CDlgOnline;
class CDlg432Players;
class CPlayersFilter;
class CDlgConnect;
class COnlineRegistration;
class CMessageTargets;

class CPlenvoView : public CWnd, public CGameHost {
public:
    // The timer ids are the game host's; the fixed periods.
    // The "1 ms" flow timer runs at the tick the original platform gave it.
    static constexpr unsigned kFlowPeriodMs = 16;
    static constexpr unsigned kTitlePeriodMs = 330;
    static constexpr unsigned kPingPeriodMs = 60000;
    static constexpr unsigned kTurnClockPeriodMs = 1000;
    static constexpr int kBannerSlots = 20;

    CPlenvoView();
    ~CPlenvoView() override;
    bool Create(CFrameWnd* frame);
    int OnCreate();

    // ---- the current game -----------------------------------------------------------------------
    // Makes `game` current under `id` (one of the nineteen). The game it replaces is retired: it
    // stays alive until the next flow tick that runs outside every handler, so a game may replace
    // itself from inside its own entry point. False (and the object retired) for an unknown id.
    bool SetGame(const std::string& id, std::unique_ptr<CGameEntry> game);
    // No game current any more (leaving an online table); the game is retired the same way.
    void ClearGame() override;
    CGameEntry* CurrentGame() const override;
    const std::string& CurrentGameId() const override { return GameId; }
    const GameDescriptor* CurrentDescriptor() const;
    // The current game as its own class, or null when another (or none) is current.
    template <class T> T* GameAs() const { return dynamic_cast<T*>(CurrentGame()); }
    std::size_t RetiredCount() const { return m_Retired.size(); }

    // Entry points that callers outside the handlers reach through the registry's forms.
    void StartLocalGame(int players);                    // game selection
    void StartOnline(bool host, int seats);              // online table start
    bool DispatchGameMessage(const std::string& letter); // message pump; true when none is current
    void LoadCardImages();                               // the Cards command

    bool IsOnlineGame() const;
    bool IsTableCreator() const;

    // ---- timers ----------------------------------------------------------------------------------
    void OnTimer(unsigned id) override;
    void OnFlowTimer();
    void OnBiddingTimer();
    void OnPlayTimer();
    void OnGatherTimer();
    void OnTitleTimer();
    void OnTurnClockTimer();
    // Period of timer 2, 3 or 4 from "Speed[2..4]" (tenths of a second), kept within the speed
    // dialog's ranges so that a damaged setting neither floods nor stalls the game; the test kit's
    // clock may shorten it further (its step timer pace).
    static unsigned SpeedTimerPeriod(unsigned timer);
    // Kills and sets timers 2 to 4 again from the settings (the Speed command and the games).
    void RearmSpeedTimers();
    // Timers 1 to 4 and 7 run only while their steps have work: arms those that have some and are
    // not running (a running one keeps its pace) and stops the others. Runs whenever the program
    // is about to wait for the next event, and after each timer step.
    void UpdateTimers();
    // The timers (as bits 1 << id) whose steps have work now.
    unsigned TimersWithWork() const;
    void RearmSpeedTimer(unsigned timer) override;

    // ---- the rest of the game host ------------------------------------------------------------
    bool IsWindow() const override { return CWnd::IsWindow(); }
    void Invalidate(bool erase = true) override { CWnd::Invalidate(erase); }
    std::unique_ptr<CDC> GetDC() override { return CWnd::GetDC(); }
    std::unique_ptr<CDC> GetTableDC() override;
    unsigned SetTimer(unsigned id, unsigned ms) override { return CWnd::SetTimer(id, ms); }
    bool KillTimer(unsigned id) override { return CWnd::KillTimer(id); }
    bool IsTournamentTable() const override { return m_TableOptions.tournament; }
    CInfoBar* InfoBar() const override;
    void ShowMainWindow() override;
    CDlg432Players* SeatDialog() const override { return m_Dlg432Players.get(); }
    CMain* Helper() const override { return m_pHelper.get(); }

    // ---- input -------------------------------------------------------------------------------------
    void OnPaint(CDC& dc) override;
    void OnLButtonDown(unsigned flags, CPoint p) override;
    void OnLButtonUp(unsigned flags, CPoint p) override;
    void OnLButtonDblClk(unsigned flags, CPoint p) override;
    void OnRButtonDown(unsigned flags, CPoint p) override;
    void OnRButtonDblClk(unsigned flags, CPoint p) override;
    void OnMouseMove(unsigned flags, CPoint p) override;
    void OnKeyDown(unsigned vk, unsigned repeat, unsigned flags) override;
    bool OnCommand(int id) override;
    void OnDestroy() override;
    // Window pixels to table units: the table is drawn at "scale" per cent.
    static CPoint ToTableUnits(CPoint windowPoint);
    static int Scale();
    // Maps the device context so that it draws in table units ("scale" per cent of a pixel).
    static void SetTableMapping(CDC* dc);

    // ---- seat helpers --------------------------------------------------------------------------
    void OnSeatPlayerChanged(int seat) override;
    void RequestSeatPlayerInfo(int seat);
    void RequestPlayerInfo(const std::string& name);
    std::string GetDefaultPlayerName() const override;
    bool IsSeatedPlayer(const std::string& name) const;
    bool HasComputerSeat() const;

    // ---- online: connection, framing, pump, close paths (online/ViewOnline.cpp) -------------
    // The connection the pump reads and SendGame writes: m_Socket unless a test set another.
    // A new connection starts its keep-alive afresh.
    void SetOnlineLink(COnlineLink* link) {
        m_pOnline = link ? link : &m_Socket;
        ResetPing();
    }
    COnlineLink* OnlineLink() const { return m_pOnline; }
    // Appends the final "|" and sends; false when not every byte could be sent.
    bool SendGame(const std::string& text) override;
    void SendPing();
    // (Re)creates the connection object; a new connection starts with an empty receive buffer.
    void CreateSocket();
    // Takes the next field from the front of the receive buffer (at most maxLength characters).
    std::string ReceiveString(int maxLength) override;
    // The same on any buffer (the rules are the protocol's, tests call it on their own text).
    static std::string ReceiveStringFrom(std::string& buffer, int maxLength);
    // True when the buffer holds at least `separators` "|"; otherwise puts `putBack` in front
    // of it and returns false.
    bool IsMessageComplete(int separators, const std::string& putBack) override;
    // The "|" in the receive buffer, counted up to `atMost` (a handler asks only for what it needs,
    // so a long buffer is not walked whole for every message).
    int CountSeparators(int atMost = INT_MAX) const;
    // Puts text back in front of the receive buffer.
    void PutBack(const std::string& text);
    // The message pump: every complete message to the current game or to OnServerMessage.
    void ProcessIncoming();
    // After leaving a table: drops what the table sent up to the server's "A"; false while it has
    // not come yet.
    bool SkipToLobby();
    // The user left a table and the server's "A" (back to the lobby) is still to come.
    bool m_LeavingTable = false;
    // A general (non-"$") message with its code already read; false when it was incomplete and
    // put back. Unknown codes are reported (online/ViewServerMessages.cpp).
    bool OnServerMessage(const std::string& code);
    // The server closed the connection in order / it closed with an error.
    void OnConnectionLost();
    void OnConnectionError();
    // Leaving the current online table while staying logged in ("*|F" / "*|H").
    void LeaveTable() override;
    void LeaveTableOnTimeout() override;
    void SetSeatTakeoverName(const std::string& name) override { m_SeatTakeoverName = name; }
    // Kept as the game sets it; nothing reads it yet.
    std::string m_SeatTakeoverName;
    // The diagnostic report "Y|", only when the server's settings ask for reports; it and its line in
    // the own log go within m_Reports (a burst of another's refused messages stays a trickle here).
    void ReportToServer(const std::string& text) override;
    void LogAndReport(std::string_view component, const std::string& text) override;
    // The count line of the reports left out, once it is due (the title timer asks too, so that the
    // count of a burst's last second comes without a next report).
    void CountLeftOutReports();
    table::ReportBound m_Reports;
    // Ends every open online window (seat dialog, lobby, bidding boxes) as a close path needs.
    void CloseOnlineWindows();
    // The table is left (by the user, his own last time-out or the host's clock): its boxes end
    // (the server's notices stay up). True once none of them is still in its modal loop: the
    // lobby must not open inside a box of the table that is gone, whose game would go on after it.
    bool CloseTableBoxes();
    // Boxes of a left table may still be open (until the server's "A" takes the lobby road).
    bool m_ClosingTableBoxes = false;
    // His seat went to the computer at his last time-out (his own program's, or the host's clock's
    // "*|S"): the lobby tells him why when it opens.
    bool m_SeatLostNotice = false;
    // The text of that notice.
    static std::string SeatLostText();
    CChatSocket m_Socket;
    bool m_Online = false; // a login was sent and the connection has not been lost
    // (end of connection)

    // ---- online: connecting, logging in, registration, account (online/ViewConnect.cpp) -----
    // The registration dialog's connection is in use: a lost connection only ends the online mode.
    bool IsRegistrationMode() const;
    std::unique_ptr<CDlgConnect> m_DlgConnect;
    std::unique_ptr<COnlineRegistration> m_DlgRegistration;
    // Fills the seams of the selection road and the socket's connect callback (the constructor).
    void SetUpLoginRoad();
    // The Connect dialog, then the login or the registration dialog.
    void GoOnline();
    // Connects (unless the mode is "noinit") and sends the login once the connection is up.
    void ConnectToServer(const std::string& serverName);
    void SendUserLogin();
    void SendGuestLogin();
    // The registration dialog on a fresh socket (the Registration button, selection code 20).
    void RunRegistration();
    // Adds the server that the downloaded "server.inp" names as the third entry; never the server
    // the user chose, so that no login is sent where the user did not ask.
    void ReadServerInp();
    void StartNewVersionNotice();
    // The login or registration could not go out: fetch a server list, ask whether to try again.
    bool AskToRetryConnection();
    // The login could not go out: asks, then tries the server again or opens the game selection.
    void RetryLoginOrSelectGame();
    // Starts a connection to a server by name; `done` hears whether it came up. False (nothing
    // started, `done` dropped) while another attempt is under way.
    bool StartConnect(const std::string& serverName, std::function<void(bool ok)> done);
    // The outcome of the attempt under way (the socket's callback; tests call it themselves).
    void OnConnectResult(bool ok);
    // How a connection is started: m_Socket.Connect unless a test records the call.
    std::function<void(const std::string& host, int port)> m_StartConnect;
    std::function<void(bool ok)> m_ConnectDone;
    std::string m_ConnectServer; // the server of the attempt under way
    static constexpr unsigned kConnectTimeoutMs = 10000;
    // Server settings (the text of "R": items "key=value;") and account types.
    void ApplyServerSettings(const std::string& text);
    static int GetSettingValue(const std::string& key, const std::string& item);
    bool IsGuest(const std::string& user) const override;
    bool IsVip(const std::string& user) const;
    bool IsNotVip(const std::string& user) const override;
    // A new registration's login as the saved login (behind m_SaveLogin): the password in the keyring.
    void SaveRegisteredLogin(const std::string& user, const std::string& password);
    // Adds a name the server confirmed to the open friends or ignore list editor, when that
    // editor asked for it.
    void AddNameToListEditor(const std::string& name);
    // (end of login)

    // ---- online: general server messages (online/ViewServerMessages*.cpp) -----------------
    // Where the messages' effects go (chat bar, lobby, seat dialog, list editor, table operations,
    // boxes); a test puts a recording one in place, null gives back the real ones.
    void SetMessageTargets(std::shared_ptr<CMessageTargets> targets) { m_MessageTargets = std::move(targets); }
    CMessageTargets& MessageTargets();
    // The poker table's request for a seat (an accepted invitation); set by the poker table.
    std::function<void(int seat)> m_RequestBuyIn;
    // The forced update: the checked update downloader (null: the one the start-up question runs).
    std::function<void()> m_RunUpdate;
    // Saves a new registration's login (user, password) in the form the Connect dialog reads the
    // saved login; set by the login road. Null: the password is not saved.
    std::function<void(const std::string& user, const std::string& password)> m_SaveLogin;
    bool m_InviteBoxOpen = false; // an invitation's question is open
    bool m_UpdateOffered = false; // the forced update's downloader is running
    std::shared_ptr<CMessageTargets> m_MessageTargets;
    // (end of server messages)

    // ---- online: creating, joining and watching tables, chat bar (online/ViewTables.cpp) -----
    // What the lobby's code asks for; each acts only on its own codes (password "-" for none,
    // choices "1"/"0", the fifth field "0").
    void CreateOnlineTable(const std::string& code, const std::string& password, const std::string& watchers,
                           const std::string& tournament, const std::string& fifth);
    void JoinOnlineTable(const std::string& code, const std::string& password, const std::string& tournament,
                         const std::string& fifth);
    void WatchOnlineTable(const std::string& code, const std::string& password);
    // The game object of an online table by GameId and constructor argument (the Sergeant Major
    // length, the Bridge scoring, the Backgammon variant, the Domino set). Null while that game is
    // not built into the program: the table is then kept as an empty table where the user can chat
    // and leave. Tests set m_MakeOnlineGame; null asks the program's game factory.
    std::function<std::unique_ptr<CGameEntry>(const std::string& gameId, int arg)> m_MakeOnlineGame;
    std::unique_ptr<CGameEntry> MakeOnlineGame(const std::string& gameId, int arg);
    // The current game is only the empty stand-in of a game the program does not have yet.
    bool IsEmptyTable() const;
    // The blinds dialog of a new chip table and its modal run (tests script the dialog).
    std::shared_ptr<class CBlinds> m_Blinds;
    std::function<int()> m_RunBlinds;
    // The main frame's chat bar; null for a view without a frame.
    CChatBar* ChatBar() const override;
    // The chat bar is shown docked at the bottom of the frame.
    bool IsChatBarDocked() const;
    // The height the frame gives a docked chat bar below a table of that height: the whole bar,
    // less what the screen cannot hold.
    int ChatBarRoomFor(int tableHeight) const;
    int m_ChatBarRoom = 0; // what the frame's client height holds for the docked chat bar now
    // (end of tables)

    // ---- online: lobby and seat dialog (online/ViewLobby.cpp) ---------------------------------
    std::unique_ptr<CDlgOnline> m_DlgOnline;
    std::unique_ptr<CDlg432Players> m_Dlg432Players;
    std::unique_ptr<CPlayersFilter> m_PlayersFilter;
    // Modal runs of the lobby and of the host's seat dialog (their DoModal); tests script them.
    std::function<int()> m_RunLobby;
    std::function<int()> m_RunSeatDialog;
    // The table password dialog of the lock icon.
    std::unique_ptr<class CNewTablePassword> m_DlgTablePassword;
    // Fills the defaults of the lobby's seams: the list editor and the table password dialog.
    void WireLobbyDialogs();
    // The runs behind m_RunPlayersFilter and m_RunTablePassword.
    void RunPlayersFilter(const std::string& mode, const std::string& key);
    int RunTablePassword(std::string& password);
    // The lobby's server choice: connect to that server (the connection code fills it).
    std::function<void(const std::string& server)> m_ConnectToServer;
    // (end of lobby)

    // ---- commands that other parts of the view fill in -----------------------------------------
    void OnSelectGame() override;
    void TranslateMenu();
    void OnHelp();
    void OnOpenCards();
    void OnScoring();
    void OnSendMessage();
    void OnWebSite();
    void InvalidatePingArea();

    // ---- drawing, hover and cursor, table-option icons, panel refresh and ping ----------------
    // (ViewDraw.cpp, ViewHover.cpp, ViewClick.cpp)
    // What the lobby knows of the table being played; the lobby keeps it up to date.
    struct TableOptions {
        std::string roomName;       // the current room
        std::string passwordRule;   // the room's rule for table passwords: "NOVIP", "VIP" or none
        std::string watchersRule;   // the same for closing the table to watchers
        std::string tablePassword;  // typed in the lobby when the table was made; "" none
        bool tournament = false;    // "Participate in tournament"
        std::string rankingAddress; // the tournament ranking page
    };
    static constexpr int kPingWrapMs = 60000;
    // The lock picture's file doubles as the table's lock state.
    static constexpr const char* kLockedFile = "files/online/close.gif";
    static constexpr const char* kUnlockedFile = "files/online/open.gif";
    static constexpr int kPanelCount = 5;

    // The whole repaint, in table units (OnPaint calls it).
    void OnDraw(CDC* dc);
    void UpdatePanelFrames();
    int GetPingMeterOffset(int width);
    void DrawPingMeter(CDC* dc);
    void UpdateTableToolTips() override;
    void SetGameToolTip(const std::string& text, const CRect& tableRect) override;
    void DropGameToolTip();
    // Seat -1: all five panels; 0..4 one panel; anything else is ignored.
    void RefreshPlayerPanel(int seat) override;
    // What RefreshPlayerPanel invalidates (table units): each variant's frame of those panels.
    std::vector<CRect> PanelRects(int seat) const;
    // A new connection: a ping lost on the old one must not hold back the next.
    void ResetPing();
    // The server's "H" answer with the number the ping carried (checked: 0..59999).
    void OnPingReply(const std::string& echoed);
    // Milliseconds from `sent` to `now`, both second × 1000 + millisecond of their minute.
    static int PingDelay(int now, int sent);
    bool OnSetCursor() override;
    // Finds what lies under the mouse and shows the matching cursor (also the games call it).
    void UpdateHoverCursor() override;
    // The hover pass at a point in table units: the cursor it chooses (never None).
    HoverCursor HoverTest(CPoint p);
    const CCursor& CursorOf(HoverCursor c) const;
    // The view's own click areas after the game's; false when a room rule refused the click.
    bool OnTableOptionsClick(CPoint p);
    // The four tooltip controls, made once the window exists.
    void CreateToolTips();
    // A table rectangle invalidated in window pixels.
    void InvalidateTableRect(const CRect& tableRect, bool erase) override;

    TableOptions m_TableOptions;
    // The table password dialog: shows `password` and returns its result (1: OK) with the new text.
    std::function<int(std::string& password)> m_RunTablePassword;
    std::string m_TablePasswordText; // the dialog's text, kept between runs
    bool m_BannersShown = false;     // the last repaint drew the banners
    std::uint64_t m_PingSentMs = 0;  // the event clock when the pending ping went out
    CMyToolTipCtrl m_ToolTip, m_WatchersToolTip, m_LockToolTip, m_RoomToolTip, m_GameToolTip;
    std::string m_GameTipText;
    CRect m_GameTipRect;
    bool m_ToolTipsCreated = false;

    // ---- menus, settings and information commands, languages, lists and bars -------------------
    // (ViewMenus.cpp, ViewLanguage.cpp, ViewLists.cpp)
    // Every item's text is set again each time its menu opens, so menus follow the language.
    void OnUpdateCommandUI(CCmdUI& cmd) override;
    // The menu commands of the view; false for an id that is none of them.
    bool OnMenuCommand(int id);
    void OnUpdateOpenCards(CCmdUI& cmd);
    void OnUpdateScoring(CCmdUI& cmd);
    void OnUpdateAutomaticRelease(CCmdUI& cmd);
    void OnUpdateBidding(CCmdUI& cmd);
    void OnPlayersNames();
    void OnSpeed();
    void OnCards();
    void OnScreen();
    void OnSound();
    void OnAppAbout();
    void OnRule();
    void OnAboutGame();
    void OnRegistration();
    void OnInstructions();
    void OnTournaments();
    void OnAutomaticRelease();
    void OnStatistic();
    void OnShowPictures();
    void OnShowRating();
    void OnBidding();
    // Opens the address that the translation file gives for a page key.
    void OpenPage(const std::string& key);
    // The rules page key of the current game.
    std::string RulesPageKey() const;

    // Languages: the four steps of every language command, then the display check where it has one.
    void OnLanguage(int commandId);
    void ApplyLanguageTexts();
    // The Bulgarian help page: the deployment's "help_site" (host[:port]) over https.
    static std::string BulgarianHelpAddress();

    // The bars of the main frame.
    void ShowChatBar(bool show) override;
    void ShowInfoBar(bool show, bool remember) override;
    bool IsChatBarVisible() const;
    bool IsInfoBarVisible() const;

    // Friends and ignore lists ("Options" "ignore_list_" / "friends_list_" + user: names each ended
    // by ";"). A name is refused when empty or holding "|" or ";" (it would split the stored list or
    // add fields to the server message); false then, and nothing is stored or sent.
    bool AddToIgnoreList(const std::string& name) override;
    static bool IsAcceptableListName(const std::string& name);
    void LoadIgnoreList(const std::string& user);
    void LoadFriendsList(const std::string& user);
    static void ParseNameList(const std::string& stored, NameList& list);
    void OnIgnoreList();
    void OnFriendsList();

    // What the settings dialogs of the shared CMain give and take (filled before, read after IDOK).
    struct SettingsDialogData {
        int seats = 4;                              // Players Names: rows shown
        std::array<std::string, kSeatSlots> names;  // Players Names: names 1..10 after IDOK
        int animationSpeed = 80;                    // Speed: "Speed[1]"
        int grabNew = 1;                            // Cards: in and out
        std::string faceSet = "cards_1", backSet = "back_1";
        int sizeChoice = 0;                         // Screen: 0 800 x 600, 1 1024 x 768
        int sound = 1, stereo = 0;                  // Sound
    };
    // Runs the settings dialog of a command (32772 names, 32773 speed, 32774 cards, 32778 screen,
    // 32779 sound, 32832 statistics with `statisticsKey`); returns its DoModal result.
    std::function<int(int commandId, SettingsDialogData& data)> m_RunSettingsDialog;
    // The default of m_RunSettingsDialog: the dialogs of m_pHelper (ViewSettings.cpp).
    int RunSettingsDialog(int commandId, SettingsDialogData& data);
    std::string m_StatisticsKey; // the key the Statistic command last gave the statistics dialog
    // The friends and ignore list editor: (mode "ignore_list" or "friends", profile key).
    std::function<void(const std::string& mode, const std::string& key)> m_RunPlayersFilter;
    // Whether a user name is a guest account (empty counts as one until the online code says more).
    std::function<bool(const std::string& user)> m_IsGuest;
    // Game facts the commands need that only the game classes know (the defaults with no game).
    using GameFacts = CGameEntry::GameFacts;
    GameFacts CurrentFacts() const;
    // Shows the current game's score sheet (the game knows its own sheet and totals); null calls
    // the game's ShowScoreSheet.
    std::function<void()> m_ShowScoreSheet;
    // The game's own texts after a change of language (titles with contracts, Monopoly's board);
    // null calls the game's ApplyLanguageTexts.
    std::function<void()> m_ApplyGameLanguageTexts;
    std::string m_UserName; // the logged-in user; empty before login

    // ---- game selection and game start -------------------------------------------------------
    // (ViewSelect.cpp)
    // What a start dialog chose for a local game: the game, its constructor argument (the Sergeant
    // Major length, the Backgammon variant, the Bridge scoring, the Domino set) and the player
    // choice for StartLocalGame.
    struct LocalStart {
        std::string id;
        int arg = 0;
        int players = 0;
    };
    struct StartChoice {
        enum Kind { Nothing, Local, Online } kind = Nothing;
        LocalStart local;
    };
    // What the view does with a start dialog's result for a selection code; `extra` is the dialog's
    // further output (the length, the set, or the player choice).
    static StartChoice ChoiceFor(int selectionCode, int result, int extra);
    // The "Options" play counter of a selection code; "" for a code without a start dialog.
    static std::string PlayCounterKey(int selectionCode);
    // The road behind OnSelectGame (the default of m_RunGameSelection).
    void RunGameSelection();
    // Ends a running game selection as Cancel (the default of m_CloseGameSelection).
    void CloseGameSelection();
    // A local game's object (m_MakeGame, else the program's game factory); null while that game is
    // not built into the program.
    std::unique_ptr<CGameEntry> MakeLocalGame(const LocalStart& start);
    // Seams that the game, online and test code set: the games, the connection road, the
    // registration dialog, leaving an online table, and the new-version notice download.
    std::function<std::unique_ptr<CGameEntry>(const LocalStart&)> m_MakeGame;
    std::function<void()> m_GoOnline;
    std::function<void()> m_RunRegistration;
    std::function<void()> m_LeaveTable;
    std::function<void()> m_StartNewVersionNotice;
    // The selection dialog and the thirteen start dialogs, made at the first selection and kept
    // for the view's life, so that the dialogs keep their values between showings.
    struct SelectionDialogs;
    SelectionDialogs& Selection();
    std::shared_ptr<SelectionDialogs> m_SelectionDialogs;

    // ---- members ---------------------------------------------------------------------------------
    std::unique_ptr<CMain> m_pHelper; // the shared CMain: settings, translation, drawing without a game
    // The current game's identifier; empty when none. Written only through SetGame and ClearGame.
    std::string GameId;
    int m_InfoBarWidth = 166;
    CMainFrame* m_pMainFrame = nullptr;
    bool m_ConnectAttempt = false;
    bool m_LoggedIn = false;
    bool m_BuyIn = false;
    int m_PingSentAt = 0;
    int m_PingTime = -1;
    CPicture m_LockPicture;
    std::array<CPicture, kBannerSlots> m_Banners;
    CPicture m_RoomPicture;
    CPicture m_WatchersPicture;
    CPicture m_StatusPicture;
    CPicture m_PingPointerPicture;
    std::array<bool, kBannerSlots> m_BannerLoaded{};
    bool m_FirstTickDone = false;
    // The first tick waits (a few ticks at most) until a shown view has drawn its table once.
    bool m_Painted = false;
    int m_FirstPaintWaits = 0;
    bool m_SocketCreated = false;
    bool m_PingPending = false;
    bool m_SelectingGame = false;
    // The member dialogs (selection, start dialogs, lobby, connection, seats, password,
    // registration, blinds, friends and ignore lists) and the tooltips join here with their code.

    // Seams until the game selection dialog exists: runs the selection, and cancels a running one.
    std::function<void()> m_RunGameSelection;
    std::function<void()> m_CloseGameSelection;
    // Second of the minute × 1000 + millisecond, UTC (the ping's clock); tests set their own.
    std::function<int()> m_MinuteClock;

private:
    // Counts the view's handlers on the stack; a modal loop always runs inside one of them.
    struct HandlerScope {
        explicit HandlerScope(CPlenvoView& v) : view(v) { ++view.m_HandlerDepth; }
        ~HandlerScope() { --view.m_HandlerDepth; }
        HandlerScope(const HandlerScope&) = delete;
        HandlerScope& operator=(const HandlerScope&) = delete;
        CPlenvoView& view;
    };
    void Dispatch(Entry e, CPoint p = CPoint());
    // The current game has a handler for this double click (else it is a press).
    bool TakesDoubleClick(Entry e) const;
    void DestroyRetired();
    void Retire(std::unique_ptr<CGameEntry> game);
    void LoadBanners();
    void ThrowDiceByKey();
    void FocusChat();

    std::unique_ptr<CGameEntry> m_pGame;
    const GameDescriptor* m_pGameDesc = nullptr;
    std::vector<std::unique_ptr<CGameEntry>> m_Retired;
    int m_HandlerDepth = 0;
    COnlineLink* m_pOnline = nullptr;
};
