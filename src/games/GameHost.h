#pragma once
// What a game reaches of the program: the table view implements this, a test may give a fake of its
// own. A game holds a CGameHost*, never the whole view, so a game compiles against this header, its
// own folder and the shared dialogs only.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Geometry.h"
#include "platform/Log.h"

class CDC;
class CMain;
class CGameEntry;
class CInfoBar;
class CChatBar;
class CDlg432Players;

class CGameHost {
public:
    // The view's timers: 1 flow, 2 bidding, 3 play, 4 gathering, 5 title, 6 ping, 7 turn clock.
    enum Timer : unsigned {
        kFlowTimer = 1,
        kBiddingTimer,
        kPlayTimer,
        kGatherTimer,
        kTitleTimer,
        kPingTimer,
        kTurnClockTimer
    };

    // The six cursors of the hover pass; None: this test found nothing, go on.
    enum class HoverCursor : std::uint8_t { None, Arrow, Hand, No, Wait, Grab, Eye };
    // What a game shows the hover pass. Games that have hot areas derive from it as well.
    class HoverAreas {
    public:
        virtual ~HoverAreas() = default;
        // Areas tested before the common online part (Backgammon's give-up button, Svara's buttons).
        virtual HoverCursor HoverBeforeCommon(CPoint p) { return HoverCursor::None; }
        // Between the player-information hover and the watch cursor (the poker seat-taking spots).
        virtual HoverCursor HoverBeforeWatch(CPoint p) { return HoverCursor::None; }
        // The game's own areas (cards, buttons, pieces), after the common online part; table units.
        virtual HoverCursor HoverAt(CPoint p) { return HoverCursor::None; }
        // A person was given this seat as the table was made or joined.
        virtual bool PersonSeated(int seat) const { return false; }
        // The game's own conditions for the extra-time icon (phase, nothing moving, ...).
        virtual bool ExtraTimeReady() const { return false; }
        // Hand slots 1..n of the user: the card code (0 empty), its rectangle and whether it may
        // be played now; the four-seat, three-seat and two-seat Belote tables test these in the view.
        virtual int SlotCard(int slot) const { return 0; }
        virtual CRect SlotRect(int slot) const { return CRect(); }
        virtual bool IsValidCard(int slot) const { return false; }
    };

    virtual ~CGameHost() = default;

    // A seat name that no computer player carries ("Computer2" .. "Computer10" and "" are none).
    static bool IsHumanName(const std::string& name);

    // ---- the current game ------------------------------------------------------------------------
    virtual CGameEntry* CurrentGame() const = 0;
    // The GameId of the current game; empty when none.
    virtual const std::string& CurrentGameId() const = 0;
    // No game current any more; the object lives on until the view's next flow tick.
    virtual void ClearGame() = 0;
    // The game selection (the New Game question's way back).
    virtual void OnSelectGame() = 0;

    // ---- online ------------------------------------------------------------------------------------
    // Appends the final "|" and sends; false when not every byte could be sent.
    virtual bool SendGame(const std::string& text) = 0;
    // The diagnostic report "Y|", only when the server's settings ask for reports.
    virtual void ReportToServer(const std::string& text) = 0;
    // A report of another's message this client refused or could not read: a line of the own log
    // under `component`, and the report. The program's view bounds both (table::ReportBound).
    virtual void LogAndReport(std::string_view component, const std::string& text) {
        platform::Log(component, text);
        ReportToServer(text);
    }
    // The next field of the receive buffer, and the completeness test of a message.
    virtual std::string ReceiveString(int maxLength) = 0;
    virtual bool IsMessageComplete(int separators, const std::string& putBack) = 0;
    // Leaving the online table while staying logged in; on the turn clock's expiry.
    virtual void LeaveTable() = 0;
    virtual void LeaveTableOnTimeout() = 0;
    // A watcher left to take the computer's seat: the name of the player it watched in seat 1.
    virtual void SetSeatTakeoverName(const std::string& name) = 0;
    // The account checks of a host's choices, and the ignore list.
    virtual bool IsGuest(const std::string& user) const = 0;
    virtual bool IsNotVip(const std::string& user) const = 0;
    virtual bool AddToIgnoreList(const std::string& name) = 0;
    // The table is played in a tournament (a watcher sees no faces).
    virtual bool IsTournamentTable() const = 0;

    // ---- seats -------------------------------------------------------------------------------------
    virtual void OnSeatPlayerChanged(int seat) = 0;
    // Seat -1: all five panels; 0..4 one panel.
    virtual void RefreshPlayerPanel(int seat) = 0;
    virtual std::string GetDefaultPlayerName() const = 0;
    virtual void UpdateTableToolTips() = 0;
    // The game's own tooltip over one table rectangle (a button of the game); an empty text
    // removes it. One at a time: a new call replaces the last.
    virtual void SetGameToolTip(const std::string& text, const CRect& tableRect) {
        (void)text;
        (void)tableRect;
    }

    // ---- painting and the mouse -------------------------------------------------------------------
    virtual bool IsWindow() const = 0;
    virtual void Invalidate(bool erase = true) = 0;
    // A table rectangle (table units).
    virtual void InvalidateTableRect(const CRect& tableRect, bool erase) = 0;
    // Drawing straight onto the window: in window pixels, or mapped to table units.
    virtual std::unique_ptr<CDC> GetDC() = 0;
    virtual std::unique_ptr<CDC> GetTableDC() = 0;
    virtual void UpdateHoverCursor() = 0;

    // ---- timers ------------------------------------------------------------------------------------
    virtual unsigned SetTimer(unsigned id, unsigned ms) = 0;
    virtual bool KillTimer(unsigned id) = 0;
    // Kills timer 2, 3 or 4 and sets it again at its speed setting.
    virtual void RearmSpeedTimer(unsigned timer) = 0;

    // ---- the frame and the shared windows (null where there are none) ------------------------
    virtual CInfoBar* InfoBar() const = 0;
    virtual CChatBar* ChatBar() const = 0;
    virtual void ShowChatBar(bool show) = 0;
    virtual void ShowInfoBar(bool show, bool remember) = 0;
    // Shows the main window if it is hidden (a box must not stay behind a hidden frame).
    virtual void ShowMainWindow() = 0;
    // The host's seat dialog, and the shared CMain (the user's lists, the last refused asker).
    virtual CDlg432Players* SeatDialog() const = 0;
    virtual CMain* Helper() const = 0;
};
