#pragma once
// Ludo tables laid out by hand for the rules, computer and flow tests: a local table in play with
// every piece in its yard, pieces put on chosen codes, a throw made pending for a seat, the online
// roles, and a snapshot to compare after a refusal.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FakeGameHost.h"
#include "app/INFO.h"
#include "app/OK.h"
#include "app/YESNO.h"
#include "games/nssc/NSSC.h"
#include "platform/Dialog.h"

namespace ludocore {

inline std::size_t LtU(int i) {
    return static_cast<std::size_t>(i);
}

// A host that also keeps the diagnostics sent to the server.
class CoreHost : public FakeGameHost {
public:
    CoreHost() : FakeGameHost("NSSC") {}
    std::vector<std::string> reports;
    // Called where the view would retire the game (the selection, a leave).
    std::function<void()> onRetire;
    void ReportToServer(const std::string& text) override { reports.push_back(text); }
    void OnSelectGame() override {
        FakeGameHost::OnSelectGame();
        if (onRetire) onRetire();
    }
    void LeaveTable() override {
        FakeGameHost::LeaveTable();
        if (onRetire) onRetire();
    }
    void LeaveTableOnTimeout() override {
        FakeGameHost::LeaveTableOnTimeout();
        if (onRetire) onRetire();
    }
};

struct CoreTable {
    CoreHost host;
    std::unique_ptr<CNSSC> game = std::make_unique<CNSSC>();
    // The boxes shown: "i:" + an information box's text, "?" + a question's, else the OK box's.
    std::vector<std::string> boxes;
    bool yes = true; // the answer to a question

    CoreTable() {
        CNSSC& g = *game;
        g.SetView(&host);
        g.m_SoundOn = 0;
        g.m_RunDialog = [this](CDialog& d) {
            if (auto* ask = dynamic_cast<CYESNO*>(&d)) {
                boxes.push_back("?" + ask->m_Text);
                return yes ? IDOK : IDCANCEL;
            }
            if (auto* info = dynamic_cast<CINFO*>(&d)) boxes.push_back("i:" + info->m_Text);
            if (auto* ok = dynamic_cast<COK*>(&d)) boxes.push_back(ok->m_Text);
            return IDOK;
        };
        g.StartLocalGame();
        for (int s = 1; s <= 4; ++s)
            g.m_Name[LtU(s)] = "P" + std::to_string(s);
        g.m_SeatOnTurn = 1;
        host.sent.clear();
        host.painted.clear();
    }
    void Put(int p, int k, int code) {
        game->m_pos[p][k] = code;
        game->PlacePieces();
    }
    // Player p's four pieces, in order.
    void PutAll(int p, const std::array<int, 4>& codes) {
        for (int k = 1; k <= 4; ++k)
            game->m_pos[p][k] = codes[LtU(k - 1)];
        game->PlacePieces();
    }
    // The seat has thrown d and the throw waits for its move.
    void Pending(int seat, int d) {
        game->m_SeatOnTurn = seat;
        game->m_dieValue = d;
        game->m_lastThrow = d;
        game->m_throwPending = true;
    }
    // An online table: the host or a seated client or a watcher, persons at the given seats.
    void Online(bool hostRole, bool watching = false, std::vector<int> persons = {}, bool watchers = false) {
        CNSSC& g = *game;
        g.m_Online = true;
        g.m_bLocal = false;
        g.m_TableCreator = hostRole;
        g.m_Watching = watching;
        for (int s : persons)
            g.m_SeatPerson[LtU(s)] = true;
        g.m_bWatchersPresent = watchers;
        g.m_TurnLimit = nssc::kTurnSeconds;
        g.m_TurnCountdown = nssc::kTurnSeconds;
    }
};

// Everything a refused move or throw must leave as it was.
struct CoreSnapshot {
    std::vector<int> values;
    explicit CoreSnapshot(const CNSSC& g) {
        for (int p = 1; p <= 4; ++p)
            for (int k = 1; k <= 4; ++k) {
                values.push_back(g.m_pos[p][k]);
                values.push_back(g.m_piecePoint[p][k].x);
                values.push_back(g.m_piecePoint[p][k].y);
            }
        for (const auto& player : g.m_finishTaken)
            for (int v : player)
                values.push_back(v);
        values.push_back(g.m_SeatOnTurn);
        values.push_back(g.m_dieValue);
        values.push_back(g.m_lastThrow);
        values.push_back(g.m_throwPending);
        values.push_back(g.m_Phase);
        values.push_back(g.m_nStarter);
        values.push_back(g.m_TurnCountdown);
        values.push_back(g.m_TimeoutCount);
        values.push_back(g.m_bLSent);
        for (bool r : g.m_bSeatReady)
            values.push_back(r);
    }
    bool operator==(const CoreSnapshot&) const = default;
};

} // namespace ludocore
