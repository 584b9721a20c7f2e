#pragma once
// The table view: the main window's client and the centre of the running program. It owns the
// current game and passes it every timer step, mouse event, key and repaint through the game
// registry, in the form that game's row asks for.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Main.h"
#include "app/Picture.h"
#include "platform/Wnd.h"
#include "view/GameEntry.h"
#include "view/GameRegistry.h"

class CFrameWnd;
class CMainFrame;

// The online connection as the view's timers see it (socket, pump and ping live in the online code).
class COnlineLink {
public:
    virtual ~COnlineLink() = default;
    // What the socket has received and not yet pumped.
    virtual const std::string& ReceiveBuffer() const = 0;
    // The message pump; game messages come back through CPlenvoView::DispatchGameMessage.
    virtual void ProcessIncoming() = 0;
    virtual void SendPing() = 0;
    // Appends the closing "|" and sends; false when the send failed.
    virtual bool SendGame(const std::string& text) = 0;
};

class CPlenvoView : public CWnd {
public:
    // Timer ids and the fixed periods.
    enum Timer : unsigned {
        kFlowTimer = 1,
        kBiddingTimer,
        kPlayTimer,
        kGatherTimer,
        kTitleTimer,
        kPingTimer,
        kTurnClockTimer
    };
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
    void ClearGame();
    CGameEntry* CurrentGame() const;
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
    // dialog's ranges so that a damaged setting neither floods nor stalls the game.
    static unsigned SpeedTimerPeriod(unsigned timer);
    // Kills and sets timers 2 to 4 again from the settings (the Speed command and the games).
    void RearmSpeedTimers();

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

    // ---- seat helpers --------------------------------------------------------------------------
    void OnSeatPlayerChanged(int seat);
    void RequestSeatPlayerInfo(int seat);
    void RequestPlayerInfo(const std::string& name);
    std::string GetDefaultPlayerName() const;
    bool IsSeatedPlayer(const std::string& name) const;
    bool HasComputerSeat() const;
    static bool IsHumanName(const std::string& name);

    // ---- online ----------------------------------------------------------------------------------
    // Null until the online code attaches its connection.
    void SetOnlineLink(COnlineLink* link) { m_pOnline = link; }
    COnlineLink* OnlineLink() const { return m_pOnline; }
    bool SendGame(const std::string& text);
    void SendPing();

    // ---- commands that other parts of the view fill in -----------------------------------------
    void OnSelectGame();
    void TranslateMenu();
    void OnHelp();
    void OnOpenCards();
    void OnScoring();
    void OnSendMessage();
    void OnWebSite();
    void InvalidatePingArea();

    // ---- drawing, hover and cursor, table-option icons, panel refresh and ping ----------------
    // (ViewDraw.cpp, ViewHover.cpp, ViewClick.cpp)

    // ---- menus, settings and information commands, languages, lists and bars -------------------
    // (ViewMenus.cpp, ViewLanguage.cpp, ViewLists.cpp)

    // ---- game selection and game start -------------------------------------------------------
    // (ViewSelect.cpp)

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
    void DestroyRetired();
    void LoadBanners();
    void ThrowDiceByKey();
    void FocusChat();

    std::unique_ptr<CGameEntry> m_pGame;
    const GameDescriptor* m_pGameDesc = nullptr;
    std::vector<std::unique_ptr<CGameEntry>> m_Retired;
    int m_HandlerDepth = 0;
    COnlineLink* m_pOnline = nullptr;
};
