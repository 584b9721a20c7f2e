#pragma once
// A local Ludo table laid out by hand for the drawing and mouse tests: seat 1 on turn in a game in
// play, pieces put on chosen codes, a throw waiting or none.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FakeGameHost.h"
#include "games/nssc/NSSC.h"
#include "platform/Dialog.h"

namespace ludotest {

class LudoHost : public FakeGameHost {
public:
    LudoHost() : FakeGameHost("NSSC") {}
    std::vector<std::string> reports;
    void ReportToServer(const std::string& text) override { reports.push_back(text); }
};

struct LudoTable {
    LudoHost host;
    std::unique_ptr<CNSSC> game = std::make_unique<CNSSC>();
    std::vector<std::string> boxes;

    LudoTable() {
        CNSSC& g = *game;
        g.SetView(&host);
        g.m_SoundOn = 0;
        g.m_RunDialog = [this](CDialog&) {
            boxes.push_back("box");
            return IDOK;
        };
        g.StartLocalGame();
        g.m_SeatOnTurn = 1;
        g.m_Phase = 1;
        host.painted.clear();
    }
    // Piece k of player p at `code`; a finished piece takes its slot.
    void Put(int p, int k, int code) {
        CNSSC& g = *game;
        g.m_pos[p][k] = code;
        if (nssc::IsFinishedCode(code)) g.m_finishTaken[p][code % 10] = 1;
        g.PlacePieces();
    }
    // A throw of `v` waits for its move (0: none).
    void Throw(int v) {
        CNSSC& g = *game;
        g.m_dieValue = v;
        if (v > 0) g.m_lastThrow = v;
        g.m_throwPending = v > 0;
    }
    CPoint PieceAt(int p, int k) const { return game->m_piecePoint[p][k]; }
    CPoint Square(int code) const { return game->PointOfCode(code); }
};

} // namespace ludotest
