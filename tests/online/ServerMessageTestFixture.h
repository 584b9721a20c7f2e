#pragma once
// A view on a scripted connection whose server-message targets (chat bar, lobby, seat dialog, list
// editor, table operations, boxes) are recorded as "Name:arg,arg" lines.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "online/Dlg432Players.h"
#include "online/DlgConnect.h"
#include "online/DlgOnline.h"
#include "online/OnlineRegistration.h"
#include "online/PlayersFilter.h"
#include "online/ViewServerMessages.h"
#include "platform/Profile.h"
#include "platform/testkit/TestKit.h"
#include "support/FakeLink.h"
#include "view/GameEntry.h"
#include "view/PlenvoView.h"

class RecordingTargets : public CMessageTargets {
public:
    explicit RecordingTargets(CPlenvoView& v) : CMessageTargets(v) {}
    std::vector<std::string> calls;
    std::deque<bool> yesNoAnswers;            // AskYesNo answers (No when empty)
    std::function<void()> duringBox;          // runs inside every box, as a modal loop would
    void Rec(const std::string& s) { calls.push_back(s); }
    static std::string Join(std::initializer_list<std::string> parts) {
        std::string out;
        for (const std::string& p : parts) out += (out.empty() ? "" : ",") + p;
        return out;
    }
    template <std::size_t N> static std::string Join(const std::array<std::string, N>& a) {
        std::string out;
        for (const std::string& p : a) out += (out.empty() ? "" : ",") + p;
        return out;
    }
    void AddChatLine(const std::string& l) override { Rec("AddChatLine:" + l); }
    void AddWatcher(const std::string& n) override { Rec("AddWatcher:" + n); }
    void RemoveWatcher(const std::string& n) override { Rec("RemoveWatcher:" + n); }
    void ClearWatchers() override { Rec("ClearWatchers"); }
    void SetWatcherChat(const std::string& n, bool a) override { Rec("SetWatcherChat:" + n + (a ? ",1" : ",0")); }
    void SetChatAllowed(bool a) override { Rec(std::string("SetChatAllowed:") + (a ? "1" : "0")); }
    void InitBar(bool w) override { Rec(std::string("InitBar:") + (w ? "1" : "0")); }
    void SetOwnName(const std::string& n) override { Rec("SetOwnName:" + n); }
    void SetChatBarWatcher(bool w) override { Rec(std::string("SetChatBarWatcher:") + (w ? "1" : "0")); }
    void AddTableRow(const std::array<std::string, 10>& r) override { Rec("AddTableRow:" + Join(r)); }
    void UpdateTableRow(const std::array<std::string, 10>& r) override { Rec("UpdateTableRow:" + Join(r)); }
    void RemoveTableRow(const std::string& id) override { Rec("RemoveTableRow:" + id); }
    void SetVipTimeLeft(const std::string& t) override { Rec("SetVipTimeLeft:" + t); }
    void SetOnlinePlayersCount(const std::string& t) override { Rec("SetOnlinePlayersCount:" + t); }
    void SetRegistrationsCount(const std::string& t) override { Rec("SetRegistrationsCount:" + t); }
    void SetTablePlayers(const std::string& t) override { Rec("SetTablePlayers:" + t); }
    void SetRating(const std::string& t) override { Rec("SetRating:" + t); }
    void SetChips(const std::string& c, const std::string& f) override { Rec("SetChips:" + c + "," + f); }
    void ShowPlayerDetails(const std::array<std::string, 13>& a) override { Rec("ShowPlayerDetails:" + Join(a)); }
    void AddRoomRow(const std::array<std::string, 14>& a) override { Rec("AddRoomRow:" + Join(a)); }
    void UpdateRoomRow(const std::array<std::string, 5>& a) override { Rec("UpdateRoomRow:" + Join(a)); }
    void SetTournamentInfo(const std::array<std::string, 5>& a) override { Rec("SetTournamentInfo:" + Join(a)); }
    void SetLoggedInUser(const std::string& n) override { Rec("SetLoggedInUser:" + n); }
    void SetPendingJoin(const std::string& id) override { Rec("SetPendingJoin:" + id); }
    void CloseLobby() override { Rec("CloseLobby"); }
    void AddUser(const std::string& n) override { Rec("AddUser:" + n); }
    void CloseSeatDialog() override { Rec("CloseSeatDialog"); }
    void AddNameToListEditor(const std::string& n) override { Rec("AddNameToListEditor:" + n); }
    void CreateOnlineTable(const std::string& c, const std::string& p, const std::string& w, const std::string& t,
                           const std::string& f) override {
        Rec("CreateOnlineTable:" + Join({c, p, w, t, f}));
    }
    void JoinOnlineTable(const std::string& c, const std::string& p, const std::string& t,
                         const std::string& f) override {
        Rec("JoinOnlineTable:" + Join({c, p, t, f}));
    }
    void WatchOnlineTable(const std::string& c, const std::string& p) override {
        Rec("WatchOnlineTable:" + Join({c, p}));
    }
    void CloseOnlineWindows() override { Rec("CloseOnlineWindows"); }
    void CloseSocket() override { Rec("CloseSocket"); }
    void ShowOk(const std::string& t) override {
        Rec("ShowOk:" + t);
        if (duringBox) duringBox();
    }
    bool AskYesNo(const std::string& t) override {
        Rec("AskYesNo:" + t);
        if (duringBox) duringBox();
        const bool yes = !yesNoAnswers.empty() && yesNoAnswers.front();
        if (!yesNoAnswers.empty()) yesNoAnswers.pop_front();
        return yes;
    }
    void ShowMessageBox(const std::string& t) override {
        Rec("ShowMessageBox:" + t);
        if (duringBox) duringBox();
    }
    void ShowInfo(const std::string& t, bool) override {
        Rec("ShowInfo:" + t);
        if (duringBox) duringBox();
    }
};

// A game at an online table with named seats.
class SeatedGame : public CGameEntry {
public:
    SeatedGame(int players, const std::vector<std::string>& names) {
        m_PlayerCount = players;
        m_Online = true;
        for (std::size_t i = 0; i < names.size() && i + 1 < m_Name.size(); ++i) m_Name[i + 1] = names[i];
    }
};

class ServerMessageTest : public ::testing::Test {
protected:
    void SetUp() override {
        view = std::make_unique<CPlenvoView>();
        view->SetOnlineLink(&link);
        targets = std::make_shared<RecordingTargets>(*view);
        view->SetMessageTargets(targets);
        view->m_RunGameSelection = [this] { ++selections; };
        view->m_GoOnline = [this] { ++goOnline; };
        view->m_MinuteClock = [] { return 0; };
    }
    void TearDown() override {
        view->SetMessageTargets(nullptr);
        view->SetOnlineLink(nullptr);
        view.reset();
    }
    // Feeds the bytes and runs the pump as the flow tick does.
    void Feed(const std::string& bytes) {
        link.buffer += bytes;
        if (!link.buffer.empty() && link.buffer.back() == '|') view->ProcessIncoming();
    }
    SeatedGame* StartGame(const std::string& id, int players, const std::vector<std::string>& names) {
        auto g = std::make_unique<SeatedGame>(players, names);
        SeatedGame* p = g.get();
        view->SetGame(id, std::move(g));
        return p;
    }
    std::vector<std::string>& Calls() { return targets->calls; }
    static std::string Profile(const std::string& key, const std::string& def = "<none>") {
        return platform::GetProfileString("Options", key, def);
    }

    FakeLink link;
    std::unique_ptr<CPlenvoView> view;
    std::shared_ptr<RecordingTargets> targets;
    int selections = 0;
    int goOnline = 0;
};

using Lines = std::vector<std::string>;
