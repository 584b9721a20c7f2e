#pragma once
// What the chip tables (poker, Svara, draw poker, Black Jack) share: the strict money field of
// their letters and table records, the items and texts they write, the seat, name and seat-list
// fields they read, and the small services around the seats and the boxes.
#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <tuple>

#include "app/Main.h"
#include "games/table/Messages.h"
#include "games/table/TableState.h"

class CChatBar;
class CGameHost;

namespace table {

// ---- money and the items of a record ------------------------------------------------------------
// An amount from the network: digits with at most two decimals, 0 .. 1e9 (no sign, no exponent,
// no NaN or infinity).
std::optional<float> ParseAmount(const std::string& text);
// A money item of a table record (ParseAmount's form); a bad one marks the record bad and gives 0.
float NeedAmount(StateItems& items);
// A money item as the host writes it: never a "-0.00" for float noise below zero.
std::string Money(float v);
std::string Flag(bool b);
// The name of a seat the computer plays ("Computer<seat>").
std::string ComputerName(int seat);
// A received betting action as the incoming queue holds it: the code, the seat in two digits, then
// the amount as received ("" without one): "6" for seat 3 is "603", "4" with 12.50 is "40312.50".
std::string QueuedAction(char code, int seat, const std::string& amount = {});
// The host's lists for the watchers: every seat's stack ("$|a|1|m|<money>?...") or state
// ("$|a|1|s|<state>?..."), seats 1..seats.
std::string StacksMessage(const std::array<float, kSeatSlots>& stacks, int seats);
std::string SeatStatesMessage(const std::array<int, kSeatSlots>& states, int seats);

// ---- a person's own moves -----------------------------------------------------------------------
// At a person's client: his own betting moves on their way through the server, which sends each back
// to him at its place among everybody's. The table before each of them is kept with the turn it was
// made at: should the host's time-out move for his seat come back before the first of them and for
// its turn, the table goes back to before that move to take the host's move, and his own moves
// still on their way come back void (everybody else refuses them as moves for a turn that is over).
class OwnMoves {
public:
    // Before an own move changes the table: `state` ties what the move (and the steps that may run
    // before it is back) changes, `phase` and `amount` name its turn as a time-out move names it.
    template <class... T> void Keep(std::tuple<T&...> state, int phase, float amount) {
        m_next = Entry{[state, copy = std::tuple<T...>(state)]() mutable { state = copy; }, phase, amount};
    }
    // The move kept last went out.
    void Sent() {
        m_onWay.push_back(std::move(m_next));
        m_next = Entry{};
    }
    bool OnTheirWay() const { return !m_onWay.empty(); }
    // An own move came back: a void one (the host's time-out move came first), one on its way, or
    // none.
    enum class Back { Taken, Void, None };
    Back CameBack();
    // The host's time-out move for his seat came back before the first own move on its way: true
    // when it is for that move's turn, and the table is as it was before that move now.
    bool TakeBack(int phase, float amount);
    // A new hand, or this client hosts now: nothing on its way is judged any more.
    void Clear();

private:
    struct Entry {
        std::function<void()> restore;
        int phase = 0;
        float amount = 0;
    };
    Entry m_next;
    std::deque<Entry> m_onWay;
    int m_void = 0;
};

// ---- the fields of a letter ---------------------------------------------------------------------
// The game's letter table copied into `out`, letter 'a' (the first) needing two separators a seat.
std::span<const Letter> SeatLetters(std::span<Letter> out, std::span<const Letter> letters, int seats);
// A seat field: 1..seats, and seat 1 (this client) only where it can be another's: a watcher sees
// the table from the host's seat, or `ownSeatToo`.
std::optional<int> ReadSeat(FieldReader& in, int seats, bool watching, bool ownSeatToo);
// A received name that must be clean as it stands (CleanName(raw, length) == raw, not empty);
// anything else is reported as "<what> out of range: <raw>".
std::optional<std::string> ExactName(FieldReader& in, const std::string& raw, std::size_t length,
                                     const std::string& what);
// The host's seat list: a name and a stack for each of seats 1..seats, every field read even
// after a bad one; false (nothing to take) when a name is not clean or a stack no amount, or the
// table has no such seats.
bool ReadNamesAndStacks(FieldReader& in, int seats, std::size_t nameLength,
                        std::array<std::string, kSeatSlots>& names, std::array<float, kSeatSlots>& stacks);

// ---- the seats and the view ---------------------------------------------------------------------
// The own user name (the chat bar's; empty without one).
std::string OwnName(const CGameHost* host);
// The name a local table gives a seat: the settings' "Name[<seat>]", by default the view's player
// name for seat 1 and the computer's name for the others.
std::string ProfileSeatName(int seat, const CGameHost* host);
// This client stops watching: the shared instance and the chat bar hear it, and its own name
// leaves the chat bar's watchers.
void StopWatching(CGameHost& host);
// The three step timers again at their speed settings.
void RearmSpeedTimers(CGameHost& host);
// The host refused the seat (or could not be reached): the table goes, the box says why, the
// view leaves the table.
// `unreachableMark` follows the "could not be reached" text where a game's box adds one ("!").
void LeaveRefusedTable(CGameHost& host, bool refused, const std::string& unreachableMark = "");
// A person left: the pause he asked for ends (its box repainted).
void EndPauseOf(CMain& game, CGameHost* host, const std::string& name);
// A person left the seat: the player panels that show it.
void RefreshLeaverPanels(CGameHost& host, int seat, int seats);
// The seat's open info panel closes (its area around the seat's point repainted).
void CloseSeatInfo(CMain& game, CGameHost* host, int seat, CPoint seatPos);
// A person who left was only waiting to sit down (`names`, `waiting`: seats 2..seats): he waits
// no longer and the chat says he went; false when nobody of that name waits.
bool ForgetWaitingPerson(std::array<std::string, kSeatSlots>& names, std::array<bool, kSeatSlots>& waiting,
                         int seats, const std::string& name, CChatBar* bar);
// A box: the game's hook where it has one (headless runs), else the yes/no or the info box.
int RunBox(const std::function<int(const std::string& text, bool question)>& hook, const std::string& text,
           bool question);

// The action labels every chip table shows by their kind: "Get In" (1), "Sit Out" (2), "Fold" (5),
// "Bet <amount>" (6), "Call" (7), "Raise <amount>" (8); "" for another kind.
std::string ChipActionLabel(int kind, float amount);

// The host's time-out move for a person's seat ("m": the seat, read by the game, then the code,
// the phase or street of the turn it is for and that turn's amount): the code one of `codes`, the
// phase 0..maxPhase (`phaseName` in the report), the amount a sum of money. nullopt, reported
// where a field is out of range, otherwise.
struct TimeOutMove {
    int seat = 0;
    char code = 0;
    int phase = 0;
    float amount = 0;
    std::string amountText; // as it came, for the queue
};
std::optional<TimeOutMove> ReadTimeOutMove(FieldReader& in, std::optional<int> seat, const std::string& codes,
                                           int maxPhase, const char* phaseName);

} // namespace table
