#pragma once
// A game at the peer: what the runner asks of it (take a seat at its tables, play, record what was
// seen, answer its dialogs). A game adds one file that implements PeerGame and registers it:
//   use-NAME            the game's class for its tables, its settings and a quick pace
//   play-VERB DEALS SEAT plays (or watches) DEALS deals, then prints each as "record ..." in the
//                       table's numbering (SEAT: own seat in it)
//   expect-watchers     the table's game knows that watchers are present
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "online/OnlineLink.h"

class CDialog;
class CPlenvoView;

// The grace beyond the turn's limit of a quick host's clock of a person's seat (the program's is
// 8 seconds): a silent seat then runs out in seconds, and an honest one still acts well within it.
constexpr int kPeerQuickGrace = 2;
// The most a quick host's clock counts a wait for a person's message (his ready after a deal or a
// game; the program's is what his boxes take, 15 seconds each): an honest peer answers them at once.
constexpr int kPeerQuickWait = 4;

// The innermost modal dialog that runs, or null.
CDialog* PeerTopDialog();

// What a game may use of the runner.
class PeerTable {
public:
    virtual ~PeerTable() = default;
    virtual CPlenvoView& View() = 0;
    // A line on the peer's output ("record ...", "# ...").
    virtual void Report(const std::string& line) = 0;
    // A box of the program's own that the game answered (the box steps see its text).
    virtual void NoteBox(const std::string& text) = 0;
    // Closes the program's own boxes (COK, CYESNO) as a user would; true when one was up.
    virtual bool AnswerOwnBox(CDialog* top) = 0;
    // True once `top` has been up as long as a person takes to read a deal's result: a host that
    // dealt again at once would cut the last trick short on a client still showing it.
    bool HasRead(const CDialog* top) {
        const auto now = std::chrono::steady_clock::now();
        if (top != m_reading) {
            m_reading = top;
            m_readSince = now;
        }
        return now - m_readSince > std::chrono::milliseconds(1500);
    }
    // No result is up.
    void NotReading() { m_reading = nullptr; }
    // The after-lead steps' game messages, sent by the play step at its after-lead moment.
    std::vector<std::string> afterLead;
    // The end-mid-turn step: the next play step ends in the middle of the own turn (a game that
    // has one), so that the step after it leaves the table there.
    bool endMidTurn = false;
    // The rest-while-seat step: the next play step rests while seat restSeat shows restName, once.
    int restSeat = 0;
    std::string restName;
    std::string restFrom; // what the seat showed last
    bool resting = false;
    // Somebody said "recorded" in the chat: the end of a play step that waits for it. The host may
    // close the table right after, in the same batch of messages, before the step looks again.
    bool ChatRecorded();

private:
    const CDialog* m_reading = nullptr;
    std::chrono::steady_clock::time_point m_readSince;
};

class PeerGame {
public:
    enum class Result { Wait, Done, Fail };
    virtual ~PeerGame() = default;
    // The game's name in the lobby and its view id at the table.
    virtual std::string LobbyTitle() const = 0;
    virtual std::string GameId() const = 0;
    // The code of the create step that opens a table of it ("create B4").
    virtual std::string CreateCode() const = 0;
    // The use step: the factory, the settings and the seed of its tables.
    virtual void Use(PeerTable& table) = 0;
    // One tick of the play step.
    virtual Result Play(PeerTable& table, int deals, int seat, std::string& why) = 0;
    // The game at the table knows that watchers are present.
    virtual bool KnowsWatchers(PeerTable& table) = 0;
    // A dialog that a move of the play step opened in its own modal loop: answered as a person would.
    virtual void AnswerInMove(PeerTable& table, CDialog& top) {}
    // A box of the game's own that its play step keeps open for now (a user still reading it).
    virtual bool HoldsBox(PeerTable& table, CDialog& top) { return false; }
    // A dialog of the game's own deal answered before the table is left.
    virtual void AnswerBeforeLeave(CDialog& top) {}
    // People sit down by themselves (the chip tables): the table stands without the seat dialog,
    // and whoever joins watches until he takes a free seat.
    virtual bool SeatsThemselves() const { return false; }
};

// The host's box or question on a seat for a person, held open while the table plays on (the
// nested loop's steps go on) until another person's move came since it came up, so that the seat
// is given in that person's turn, or until a while has passed.
class PeerHeldSeatBox {
public:
    // Holds `box`; `seen` counts what the peer has seen of the table so far.
    void Hold(const CDialog* box, int seen);
    bool Holds(const CDialog* box) const { return box && box == m_box; }
    // True while it stays up (a question it lets go of is answered yes here); false when the runner
    // answers the box now. `personOnTurn`: another person's seat is on turn in a game.
    bool KeepsUp(PeerTable& t, CDialog& top, int seen, bool personOnTurn, int holdMs);
    void Clear() { m_box = nullptr; }

private:
    const CDialog* m_box = nullptr;
    std::chrono::steady_clock::time_point m_since;
    int m_seen = 0;
};

// A connection that holds back what the own program sends beginning with `prefix` (the own move
// of a moment), until the peer lets it go: everything else goes on at once, so the server puts the
// held move after whatever the table sends meanwhile.
class PeerHeldLink : public COnlineLink {
public:
    // Put between the view and its connection; false without one.
    bool Hold(CPlenvoView& view, const std::string& prefix);
    // Back to the view's own connection, the held texts sent.
    void Release(CPlenvoView& view);
    bool Holding() const { return m_inner != nullptr; }
    std::string& ReceiveBuffer() override { return m_inner->ReceiveBuffer(); }
    bool Send(const std::string& bytes) override;

private:
    COnlineLink* m_inner = nullptr;
    std::string m_prefix, m_held;
};

// A connection that drops what the own program sends beginning with each of `prefixes`, once each and
// in their order (the next prefix is looked for after the one before was dropped): a message that
// never reaches the server, everything else at once.
class PeerWithheldLink : public COnlineLink {
public:
    // Put between the view and its connection; false without one. `dropped` hears each dropped text.
    bool Hold(CPlenvoView& view, std::vector<std::string> prefixes,
              std::function<void(const std::string&)> dropped);
    // Back to the view's own connection.
    void Release(CPlenvoView& view);
    bool Holding() const { return m_inner != nullptr; }
    std::string& ReceiveBuffer() override { return m_inner->ReceiveBuffer(); }
    bool Send(const std::string& bytes) override;

private:
    COnlineLink* m_inner = nullptr;
    std::vector<std::string> m_prefixes;
    std::size_t m_next = 0;
    std::function<void(const std::string&)> m_onDrop;
};

struct PeerGameEntry {
    std::string name; // use-NAME
    std::string play; // play-VERB (one verb may serve a family: belote, belote3, belote2)
    std::function<std::unique_ptr<PeerGame>()> make;
};

// Every game's entry, registered from its own file.
std::vector<PeerGameEntry>& PeerGames();
const PeerGameEntry* FindPeerGame(const std::string& name);
struct PeerGameRegistration {
    explicit PeerGameRegistration(PeerGameEntry entry) { PeerGames().push_back(std::move(entry)); }
};
