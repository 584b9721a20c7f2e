#pragma once
// Runs a peer's script the way a user works the program: on every tick of its own timer it looks
// at what the program shows (the innermost modal dialog, the chat bar, the table) and acts when the
// step's moment has come. The ticks fire in whatever modal loop is running, so the script goes on
// inside the lobby and the seat dialog just as the user's clicks would.
#include <array>
#include <chrono>
#include <map>
#include <memory>
#include <cstddef>
#include <string>
#include <vector>

#include "PeerScript.h"
#include "platform/Wnd.h"

class CBlato;
class CDialog;
class CMainFrame;
class CPlenvoView;
class CSantase;

class PeerRunner : public CWnd {
public:
    PeerRunner(CMainFrame& frame, CPlenvoView& view, std::vector<PeerStep> steps, int stepLimitMs);
    bool Start(); // the timer window
    void OnTimer(unsigned id) override;
    void Tick();
    // Every step passed, or one failed (then the rest are not run).
    bool Finished() const { return m_finished; }
    bool Passed() const { return m_finished && !m_failed; }

private:
    enum class Result { Wait, Done, Fail };
    Result Poll(const PeerStep& s, std::string& why);
    Result LogIn(const PeerStep& s, std::string& why, bool guest);
    Result Register(const PeerStep& s, std::string& why);
    Result Create(const PeerStep& s, std::string& why);
    Result JoinOrWatch(const PeerStep& s, std::string& why, bool watch);
    Result SeatWhenAsked(const PeerStep& s, std::string& why);
    Result Chat(const PeerStep& s, std::string& why);
    Result Quit();
    Result UseBelote();
    Result PlayBelote(const PeerStep& s, std::string& why);
    // Schnapsen
    //   use-santase                the game's own class for its tables, at a quick speed, seeded
    //   play-santase DEALS SEAT    plays (or watches) until DEALS deals are scored or the game is
    //                              over, then prints each deal as "record ..." in the table's
    //                              numbering (SEAT: own seat in it); expect-watchers works at its table
    Result UseSantase();
    Result PlaySantase(const PeerStep& s, std::string& why);
    Result ExpectSantaseWatchers(std::string& why);
    void TrackSantaseDeal(const CSantase& g);
    std::string SantaseRecord(int deal) const;
    // What play-santase saw of each deal, in the table's numbering (host 1, the other player 2; a
    // watcher sees the host's side).
    struct SantaseDeal {
        std::array<int, 13> winners{}; // by trick 1..12
        std::string marriages;         // "trick/seat/points" each
        int first = 0, trump = 0, exchanged = 0, closed = 0;
        int points1 = 0, points2 = 0, game1 = 0, game2 = 0;
        bool gameOver = false;
    };
    std::vector<SantaseDeal> m_SantaseDeals; // the deals scored, in order
    SantaseDeal m_SantaseNow;                // the deal being played
    int m_SantaseSeat = 1;                   // the own seat in the table's numbering
    int m_SantaseTricksSeen = 0;             // tricks of this deal looked at once decided
    int m_SantasePointsSeen = 0;             // both seats' deal points after them
    std::array<int, 3> m_SantaseGameBefore{}; // game points while the deal runs
    bool m_SantaseScored = false;            // this deal's end is in m_SantaseDeals
    std::size_t m_SantasePrinted = 0;        // records already printed by an earlier step
    const CSantase* m_SantaseHooked = nullptr; // the game whose "New Game" question is answered Yes
    // End of Schnapsen
    // The lobby showing its game `title` (chosen there when another is shown); null while not yet.
    CDialog* LobbyWithGame(const std::string& title);
    // A box that came up during this step and holds `text`.
    bool BoxSince(const std::string& text) const;
    void Report(const std::string& line);
    void EndStep(Result r, const std::string& why);
    // Closes the program's own boxes (COK, CYESNO) as a user would, noting their text.
    bool AnswerOwnBox(CDialog* top);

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
    const CDialog* m_readDialog = nullptr; // the deal's result being read, and since when
    std::chrono::steady_clock::time_point m_readSince; // the reason last logged while a step waits
    bool m_inTick = false;
    bool m_finished = false;
    bool m_failed = false;
    bool m_quitting = false;
    // What play-belote saw of each deal (by deal number), in the table's numbering.
    struct DealRecord {
        int contract = 0, doubled = 0, redoubled = 0;
        std::array<int, 9> winners{}; // 1..8
    };
    std::map<int, DealRecord> m_deals;
    int m_BeloteSeats = 4; // the Belote table the script plays: 4, or 3 / 2 after use-belote3 / use-belote2
    // The game a join or watch step looks for: its lobby title and the view's game id at the table
    // (set by the use-* steps).
    std::string m_TableTitle = "Belote 4 Players";
    std::string m_TableGameId = "Belot4";

    // Sergeant Major
    Result UseBlato();
    Result PlayBlato(const PeerStep& s, std::string& why);
    // Answers the game's own dialogs as a person would; true when one was up.
    bool AnswerBlatoDialog(CDialog* top);
    void BlatoExchange(CBlato& g);
    // What play-blato has seen of the game, filled from the game's move log (kept beside the
    // game, which may outlive a step).
    struct BlatoSeen;
    std::shared_ptr<BlatoSeen> m_Blato;
};
