#pragma once
// Runs a peer's script the way a user works the program: on every tick of its own timer it looks
// at what the program shows (the innermost modal dialog, the chat bar, the table) and acts when the
// step's moment has come. The ticks fire in whatever modal loop is running, so the script goes on
// inside the lobby and the seat dialog just as the user's clicks would.
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "PeerGame.h"
#include "PeerScript.h"
#include "platform/Wnd.h"

class CDialog;
class CMainFrame;
class CPlenvoView;

class PeerRunner : public CWnd, private PeerTable {
public:
    PeerRunner(CMainFrame& frame, CPlenvoView& view, std::vector<PeerStep> steps, int stepLimitMs);
    ~PeerRunner() override;
    bool Start(); // the timer window
    void OnTimer(unsigned id) override;
    void Tick();
    // Every step passed, or one failed (then the rest are not run).
    bool Finished() const { return m_finished; }
    bool Passed() const { return m_finished && !m_failed; }

private:
    using Result = PeerGame::Result;
    Result Poll(const PeerStep& s, std::string& why);
    Result LogIn(const PeerStep& s, std::string& why, bool guest);
    Result Register(const PeerStep& s, std::string& why);
    Result Create(const PeerStep& s, std::string& why);
    // `kept`: the table the server keeps open for the game, the first listed that has a free seat.
    Result JoinOrWatch(const PeerStep& s, std::string& why, bool watch, bool kept = false);
    Result SeatWhenAsked(const PeerStep& s, std::string& why);
    Result Chat(const PeerStep& s, std::string& why);
    Result Quit();
    // The lobby showing its game `title` (chosen there when another is shown); null while not yet.
    CDialog* LobbyWithGame(const std::string& title);
    // A box that came up during this step and holds `text`.
    bool BoxSince(const std::string& text) const;
    void EndStep(Result r, const std::string& why);
    // What a game may use of the runner.
    CPlenvoView& View() override { return m_view; }
    void Report(const std::string& line) override;
    void NoteBox(const std::string& text) override { m_ownBoxes.push_back(text); }
    bool AnswerOwnBox(CDialog* top) override;

    CMainFrame& m_frame;
    CPlenvoView& m_view;
    std::vector<PeerStep> m_steps;
    int m_stepLimitMs;
    std::size_t m_index = 0;
    bool m_stepStarted = false;
    std::chrono::steady_clock::time_point m_stepStart;
    std::size_t m_boxesAtStart = 0;
    std::vector<std::string> m_ownBoxes; // texts of the program's own boxes, in order
    std::size_t m_ownBoxesAtStart = 0;
    // What the current step has done already.
    int m_acted = 0;
    std::chrono::steady_clock::time_point m_runStart = std::chrono::steady_clock::now();
    std::string m_lastWhy;
    bool m_inTick = false;
    bool m_finished = false;
    bool m_failed = false;
    bool m_quitting = false;
    // The game of the tables the script joins, watches and plays (set by the use steps; four-player
    // Belote until one runs).
    std::unique_ptr<PeerGame> m_game;
    std::string m_gameName;
    // The messages the withhold step keeps from the server.
    PeerWithheldLink m_withheld;
};
