#pragma once
// OKEY tables laid out by hand for the rules and computer tests: an empty deal in play with a
// chosen indicator, racks and piles written slot by slot, and a snapshot to compare after a refusal.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "FakeGameHost.h"
#include "app/INFO.h"
#include "app/OK.h"
#include "app/YESNO.h"
#include "games/okey/Okey.h"
#include "platform/Dialog.h"

namespace okeytest {

// A box as the player meets it: its kind ("info", "ok", "yes/no") and its text.
inline std::string BoxOf(CDialog& d) {
    if (auto* b = dynamic_cast<CINFO*>(&d)) return "info: " + b->m_Text;
    if (auto* b = dynamic_cast<COK*>(&d)) return "ok: " + b->m_Text;
    if (auto* b = dynamic_cast<CYESNO*>(&d)) return "yes/no: " + b->m_Text;
    return "dialog " + std::to_string(d.TemplateId());
}

constexpr int W = okey::kWild;

// A host that also keeps the diagnostics sent to the server.
class OkeyHost : public FakeGameHost {
public:
    OkeyHost() : FakeGameHost("OKEY") {}
    std::vector<std::string> reports;
    void ReportToServer(const std::string& text) override { reports.push_back(text); }
};

struct OkeyTable {
    OkeyHost host;
    std::unique_ptr<COKEY> game = std::make_unique<COKEY>();
    std::vector<std::string> boxes;

    // A local table whose deal is in play, everything empty but the indicator.
    explicit OkeyTable(int indicator = 205) {
        COKEY& g = *game;
        g.SetView(&host);
        g.m_SoundOn = 0;
        g.m_bLocal = true;
        g.m_RunDialog = [this](CDialog& d) {
            boxes.push_back(BoxOf(d));
            return IDOK;
        };
        g.SetUpPlayers();
        g.NewDeal();
        Clear(indicator);
        for (int s = 1; s <= 4; ++s)
            g.m_Name[static_cast<std::size_t>(s)] = "P" + std::to_string(s);
    }
    void Clear(int indicator) {
        COKEY& g = *game;
        for (auto& seat : g.m_rack)
            for (auto& row : seat)
                for (int& v : row)
                    v = 0;
        for (auto& pile : g.m_discard)
            for (int& v : pile)
                v = 0;
        g.m_discardCount.fill(0);
        for (auto& stack : g.m_stack)
            for (int& v : stack)
                v = 0;
        g.m_stackCount.fill(0);
        g.m_mustDraw.fill(false);
        g.m_mustDiscard.fill(false);
        g.m_indicator = indicator;
        g.m_Phase = 1;
        g.m_discardsThisDeal = 0;
        g.m_SeatOnTurn = 1;
    }
    // Row `row` of a seat's rack from column 0.
    void Row(int seat, int row, const std::vector<int>& tiles) {
        for (std::size_t c = 0; c < tiles.size(); ++c)
            game->m_rack[seat][row][c] = tiles[c];
    }
    void Pile(int seat, const std::vector<int>& tiles) {
        for (std::size_t i = 0; i < tiles.size(); ++i)
            game->m_discard[seat - 1][i] = tiles[i];
        game->m_discardCount[static_cast<std::size_t>(seat - 1)] = static_cast<int>(tiles.size());
    }
    void Stack(int k, const std::vector<int>& tiles) {
        for (std::size_t j = 0; j < tiles.size(); ++j)
            game->m_stack[k][j] = tiles[j];
        game->m_stackCount[static_cast<std::size_t>(k)] = static_cast<int>(tiles.size());
    }
    // The seat on turn must take (true) or discard.
    void Turn(int seat, bool take) {
        game->m_SeatOnTurn = seat;
        game->m_mustDraw.fill(false);
        game->m_mustDiscard.fill(false);
        (take ? game->m_mustDraw : game->m_mustDiscard)[static_cast<std::size_t>(seat - 1)] = true;
    }
    std::vector<int> RowOf(int seat, int row) const {
        std::vector<int> out;
        for (int c = 0; c < okey::kColumns; ++c)
            out.push_back(game->m_rack[seat][row][c]);
        return out;
    }
};

// Everything a refused move must leave as it was.
struct OkeySnapshot {
    std::vector<int> values;
    explicit OkeySnapshot(const COKEY& g) {
        for (const auto& seat : g.m_rack)
            for (const auto& row : seat)
                for (int v : row)
                    values.push_back(v);
        for (const auto& pile : g.m_discard)
            for (int v : pile)
                values.push_back(v);
        for (int v : g.m_discardCount)
            values.push_back(v);
        for (const auto& stack : g.m_stack)
            for (int v : stack)
                values.push_back(v);
        for (int v : g.m_stackCount)
            values.push_back(v);
        for (bool v : g.m_mustDraw)
            values.push_back(v);
        for (bool v : g.m_mustDiscard)
            values.push_back(v);
        for (int v : g.m_score)
            values.push_back(v);
        values.push_back(g.m_SeatOnTurn);
        values.push_back(g.m_discardsThisDeal);
        values.push_back(g.m_Phase);
    }
    bool operator==(const OkeySnapshot&) const = default;
};

} // namespace okeytest
