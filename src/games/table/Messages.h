#pragma once
// The frame of a received game message ("$|<letter>|fields...|"): the game lists its letters (how
// many separators each needs, who may receive it), the kit waits until a letter is whole, reads
// past one that reached the wrong client, reports a letter nobody knows, and hands the game a
// reader that takes every field whole and holds numbers to their ranges.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

class CGameHost;

namespace table {

// A decimal number written whole (an optional minus where lo < 0, at most nine digits), in lo..hi.
std::optional<int> WholeNumber(const std::string& s, int lo, int hi);
// A name as a table shows and sends it: no separator of any message or list, no control
// character, at most `length` bytes.
std::string CleanName(const std::string& s, std::size_t length = 12);
// A received field quoted in a report: short and printable.
std::string Quoted(const std::string& s);

// Who may receive a letter. A letter at another client is read past and reported as
// "<tag><what> at a player dropped" (Watcher), "... at a watcher dropped" (Player), "... at a
// client that is not the host dropped" (Host), "... sent to the host dropped" (NotHost).
enum class Receiver : std::uint8_t { Anyone, Host, NotHost, Watcher, Player };

struct Letter {
    char letter;
    int separators;                   // what the buffer must hold before the fields are read
    Receiver to = Receiver::Anyone;
    const char* what = "message";     // its name in the report of a letter at the wrong client
};

// The game's side of the frame.
class MessageGame {
public:
    virtual ~MessageGame() = default;
    // Every letter of the game, once each.
    virtual std::span<const Letter> GameLetters() const = 0;
    // This client hosts the table / watches it (for the receivers of a letter).
    virtual bool HostsTable() const = 0;
    virtual bool WatchesTable() const = 0;
    // The report prefix of the game's messages ("B2 ", "Santase - ", "Blato ").
    virtual std::string ReportTag() const = 0;
    // The name in the report of a letter the game does not know ("b2": "Izpusnato e saobshtenie!b2 : x").
    virtual std::string MissedTag() const = 0;
    // Sends a report of the frame or of the reader (the game's ReportToServer).
    virtual void ReportGameMessage(const std::string& text) = 0;
    // A whole letter for this client; `in` reads its fields.
    virtual void OnLetter(char letter, class FieldReader& in) = 0;
};

// The fields of one received message, each taken whole up to its separator (an over-long one
// cannot spill into the next); what does not fit is reported with the game's tag.
class FieldReader {
public:
    FieldReader(CGameHost& host, MessageGame& game) : m_host(host), m_game(game) {}
    std::string Text();
    // A field of at most maxLength bytes; a longer one is reported ("<tag>field too long: ...").
    std::optional<std::string> Text(std::size_t maxLength);
    // A number in lo..hi; anything else is reported as "<tag><what> out of range: <field>".
    std::optional<int> Number(int lo, int hi, const char* what);
    // A name field, cleaned (CleanName).
    std::string Name(std::size_t length = 12) { return CleanName(Text(), length); }
    // A report with the game's tag in front.
    void Report(const std::string& text);
    // The report of a letter the game lists but does not take ("Izpusnato e saobshtenie!<tag> : x").
    void Missed(char letter);

private:
    CGameHost& m_host;
    MessageGame& m_game;
};

// A new seat taker's state holds the moves the host took after his request reached it, and the
// server still delivers those moves after the state: the host counts, for each asking seat, every
// move it takes (up to maxHeld), and the new player drops that many, their fields read. True when
// this move is one to drop.
bool DropHeldMove(bool host, std::span<int> sinceAsked, int maxHeld, int& toDrop, char letter,
                  std::span<const Letter> letters, FieldReader& in);

// The game knows this letter (the pump drops what no game knows).
bool KnowsLetter(const MessageGame& game, const std::string& letter);
// The frame, for CGameEntry::OnGameMessage: false while the message is not whole yet (its
// letter is put back and the pump waits); true once it was handled, read past or reported.
bool ReceiveGameMessage(CGameHost* host, MessageGame& game, const std::string& letter);

} // namespace table
