#include "games/table/GameEnd.h"

#include "app/INFO.h"
#include "app/Main.h"
#include "app/OK.h"
#include "app/YESNO.h"
#include "dialogs/GameStatistics.h"
#include "games/GameHost.h"
#include "platform/System.h"
#include "platform/Types.h"

int table::RunGameBox(const CMain& game, const std::function<int(CDialog&)>& run, CDialog& box) {
    if (game.m_Dismissed) return IDCANCEL;
    return run ? run(box) : box.DoModal();
}

int table::RunTextBox(const std::string& text, bool question, const std::function<int(CDialog&)>& run) {
    const auto runIt = [&run](CDialog& box) { return run ? run(box) : box.DoModal(); };
    if (question) {
        CYESNO ask;
        ask.SetText(text);
        return runIt(ask);
    }
    COK box;
    box.SetText(text);
    return runIt(box);
}

int table::RunInfoBox(const std::string& text, const std::function<int(CDialog&)>& run) {
    CINFO box;
    box.SetText(text);
    return run ? run(box) : box.DoModal();
}

table::DealEnd table::EndDeal(CMain& game, CGameHost* host, DealEndGame& hooks) {
    const auto send = [&](const std::string& text) {
        if (game.m_Online) hooks.SendTableText(text);
    };
    if (game.m_Online && hooks.StartMarkDue()) {
        send("L");
        hooks.SetStartMarkSent();
    }
    hooks.BookDeal();
    send("X|" + hooks.ScoreLine());
    hooks.ShowScoredDeal();
    // The table was left while the deal's box was up: the game goes no further.
    if (game.m_Dismissed) return DealEnd::Retired;
    if (!hooks.GameOver()) {
        hooks.DealGoesOn();
        return DealEnd::NextDeal;
    }
    return EndGame(game, host, hooks);
}

table::DealEnd table::EndGame(CMain& game, CGameHost* host, DealEndGame& hooks) {
    const auto send = [&](const std::string& text) {
        if (game.m_Online) hooks.SendTableText(text);
    };
    AppendStatisticsEntry(hooks.StatisticsKey(), hooks.StatisticsLine(platform::System().UtcSeconds()));
    bool won = true;
    const std::string winner = hooks.WinnerText(won);
    if (!winner.empty()) {
        hooks.OnGameOver(won);
        send("$|n|" + hooks.WinnerMark(won) + "|" + hooks.ScoreLine());
        hooks.RunBox(winner, false);
        if (game.m_Dismissed) return DealEnd::Retired;
    }
    const bool zeroFirst = hooks.ZeroLineFirst();
    if (zeroFirst) send("X|" + hooks.ZeroScoreLine());
    const bool again = hooks.RunBox(CMain::Tr("New Game"), true) == IDOK;
    // A box closed because the table was left is no answer.
    if (game.m_Dismissed) return DealEnd::Retired;
    if (!again) {
        // The view only retires this game: it goes at the next tick outside every handler, so
        // nothing below this frame or around a modal loop is left with a deleted object.
        const bool online = game.m_Online;
        hooks.OnRetire(online);
        if (host) {
            if (online) host->LeaveTable();
            else host->OnSelectGame();
        }
        return DealEnd::Retired;
    }
    if (!zeroFirst) send("X|" + hooks.ZeroScoreLine());
    hooks.RestartMatch();
    return DealEnd::NewMatch;
}
