#pragma once
// The end of a scored deal and of a game, the same at every table: the match's first deal is
// marked once online ("L"), the deal is booked, the totals go to the server ("X|t1 : t2"), the
// sheet or the deal's result is shown; a deal that ends the game books the statistics entry,
// tells the table who won ("$|n|..."), shows the winner and asks for a new game, sending
// "X|0 : 0" for the fresh sheet; a no retires the game (the view leaves the online table or
// shows the game selection).
#include <cstdint>
#include <functional>
#include <string>

class CMain;
class CGameHost;
class CDialog;

namespace table {

// The game's side. The kit calls them in this order: StartMarkDue, BookDeal, ScoreLine,
// ShowScoredDeal, GameOver; then DealGoesOn, or the game-over hooks.
class DealEndGame {
public:
    virtual ~DealEndGame() = default;
    // Sends a line to the table (the game's SendGame); the kit sends only at an online table.
    virtual void SendTableText(const std::string& text) = 0;
    // ---- every deal ----
    // The "L" of the match's first deal is due now (the game keeps whether it was sent: it is
    // marked by SetStartMarkSent and cleared when a match starts again).
    virtual bool StartMarkDue() const = 0;
    virtual void SetStartMarkSent() = 0;
    // Books the scored deal on the game's sheet.
    virtual void BookDeal() = 0;
    // The totals as sent after "X|" ("t1 : t2", "t1 : t2 : t3").
    virtual std::string ScoreLine() const = 0;
    // The sheet or the deal's result: run, or refreshed where it is already up.
    virtual void ShowScoredDeal() = 0;
    // Whether this deal ends the game; a game whose rules keep it going may say why in a box here.
    virtual bool GameOver() = 0;
    // The game goes on: a local table deals the next deal now (online the host's flow does).
    virtual void DealGoesOn() = 0;
    // ---- the end of a game ----
    // The statistics entry (key, and the entry line written at this time).
    virtual std::string StatisticsKey() const = 0;
    virtual std::string StatisticsLine(std::int64_t utcSeconds) const = 0;
    // Who won, for the winner box (`won`: seat 1 or its side won) and the table's "$|n|<mark>|";
    // empty where nobody alone won (no counters, no "$|n|", no box).
    virtual std::string WinnerText(bool& won) const = 0;
    virtual std::string WinnerMark(bool won) const { return won ? "1" : "0"; }
    // After the statistics, before "$|n|": the game's own counters (the sheet's won and lost).
    virtual void OnGameOver(bool won) {}
    // "X|0 : 0" before the New Game question (true), or only after a yes (false).
    virtual bool ZeroLineFirst() const { return true; }
    // The sheet's fresh totals ("0 : 0", "0 : 0 : 0").
    virtual std::string ZeroScoreLine() const = 0;
    // A box of the game (`question`: yes and no); IDOK for yes.
    virtual int RunBox(const std::string& text, bool question) = 0;
    // The player answered no: the game's last words before the view retires it (`online`: the
    // table is left, else the game selection comes).
    virtual void OnRetire(bool online) {}
    // A yes: the match starts again (the sheet cleared, a local table deals).
    virtual void RestartMatch() = 0;
};

enum class DealEnd : std::uint8_t {
    NextDeal, // the game goes on
    NewMatch, // the game was over and a new match started
    Retired,  // the game was over and the player said no, or its table was left: the view retires it
};

// A box of the game, run by `run` (DoModal where it is empty); a game the view let go of opens none
// (IDCANCEL): its table was left while one of its handlers was still under way.
int RunGameBox(const CMain& game, const std::function<int(CDialog&)>& run, CDialog& box);
// The usual RunBox: an OK box with the text, or a yes/no box where `question`, run by `run` (the
// game's seam for modal boxes; DoModal where it is empty). IDOK for yes.
int RunTextBox(const std::string& text, bool question, const std::function<int(CDialog&)>& run);
// A notice in the "Information" box, the text above its OK button (a box without a title bar
// still shows it), run the same way.
int RunInfoBox(const std::string& text, const std::function<int(CDialog&)>& run);

// The end of a scored deal at a seat that plays (a watcher books its rows from the host's lines).
DealEnd EndDeal(CMain& game, CGameHost* host, DealEndGame& hooks);
// The end of a game alone, from the statistics entry on (a game that checks the end itself).
DealEnd EndGame(CMain& game, CGameHost* host, DealEndGame& hooks);

} // namespace table
