#pragma once
// A host for a game under test without a view: it records what the game sends, the table rects it
// repaints, the timers it sets and the leaves and selections it asks for, and does nothing else.
#include <memory>
#include <string>
#include <vector>

#include "app/Main.h"
#include "games/GameHost.h"
#include "platform/Geometry.h"

class FakeGameHost : public CGameHost {
public:
    explicit FakeGameHost(std::string gameId) : id(std::move(gameId)) {}

    std::string id;
    std::vector<std::string> sent;
    std::vector<CRect> painted;
    std::vector<std::string> timers; // "id@ms", or "id@speed" for a rearmed speed timer
    int selections = 0, leaves = 0, timeoutLeaves = 0;
    bool tournament = false;
    CMain* helper = nullptr; // the shared view state, when the game needs one

    bool Painted(const CRect& r) const {
        for (const CRect& p : painted)
            if (p == r) return true;
        return false;
    }

    CGameEntry* CurrentGame() const override { return nullptr; }
    const std::string& CurrentGameId() const override { return id; }
    void ClearGame() override {}
    void OnSelectGame() override { ++selections; }
    bool SendGame(const std::string& text) override {
        sent.push_back(text);
        return true;
    }
    void ReportToServer(const std::string&) override {}
    std::string ReceiveString(int) override { return {}; }
    bool IsMessageComplete(int, const std::string&) override { return true; }
    void LeaveTable() override { ++leaves; }
    void LeaveTableOnTimeout() override { ++timeoutLeaves; }
    void SetSeatTakeoverName(const std::string& name) override { takeoverName = name; }
    std::string takeoverName;
    bool IsGuest(const std::string&) const override { return false; }
    bool IsNotVip(const std::string&) const override { return false; }
    bool AddToIgnoreList(const std::string&) override { return true; }
    bool IsTournamentTable() const override { return tournament; }
    void OnSeatPlayerChanged(int) override {}
    void RefreshPlayerPanel(int) override {}
    std::string GetDefaultPlayerName() const override { return "Player1"; }
    void UpdateTableToolTips() override {}
    bool IsWindow() const override { return false; }
    void Invalidate(bool) override {}
    void InvalidateTableRect(const CRect& r, bool) override { painted.push_back(r); }
    std::unique_ptr<CDC> GetDC() override { return nullptr; }
    std::unique_ptr<CDC> GetTableDC() override { return nullptr; }
    void UpdateHoverCursor() override {}
    unsigned SetTimer(unsigned timer, unsigned ms) override {
        timers.push_back(std::to_string(timer) + "@" + std::to_string(ms));
        return timer;
    }
    bool KillTimer(unsigned) override { return true; }
    void RearmSpeedTimer(unsigned timer) override { timers.push_back(std::to_string(timer) + "@speed"); }
    CInfoBar* InfoBar() const override { return nullptr; }
    CChatBar* ChatBar() const override { return nullptr; }
    void ShowChatBar(bool) override {}
    void ShowInfoBar(bool, bool) override {}
    void ShowMainWindow() override {}
    CDlg432Players* SeatDialog() const override { return nullptr; }
    CMain* Helper() const override { return helper; }
};
