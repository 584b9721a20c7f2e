#pragma once
// A watcher's table state: the host writes the whole table as one record of items, each ended by
// "?"; the watcher reads every item into a staging copy and checks it whole, and only a whole,
// valid record clears the queues and replaces the table. A bad one changes nothing.
#include <optional>
#include <string>
#include <utility>

class CMain;

namespace table {

// The items of a record. Every read that finds no item, or an item out of its range, marks the
// record bad; the Need forms give a harmless value then, so a reader can go on without checks.
class StateItems {
public:
    // `tailIsItem`: an unended tail counts as the last item (else it is no item).
    explicit StateItems(std::string text, bool tailIsItem = false)
        : m_rest(std::move(text)), m_tailIsItem(tailIsItem) {}
    std::optional<std::string> Next();
    std::optional<int> Number(int lo, int hi);
    // "0" or "1".
    std::optional<bool> Flag();
    // The same, marking the record bad where they give nothing.
    std::string NeedText();
    // A name that must be clean as it stands (CleanName(s, length) == s).
    std::string NeedName(std::size_t length = 12);
    int NeedNumber(int lo, int hi);
    bool NeedFlag();
    // A check of the game's own (a card twice, a phase it has not).
    void Require(bool condition) { m_good = m_good && condition; }
    bool Good() const { return m_good; }
    // Names what was just read or checked: the first name given once the record has turned bad
    // says which item or check failed.
    void Name(const char* what) {
        if (!m_good && m_fault.empty()) m_fault = what;
    }
    const std::string& Fault() const { return m_fault; }
    bool Done() const { return m_rest.empty(); }
    // How many items are left (the tail counted where it is an item).
    std::size_t Remaining() const;

private:
    std::string m_rest;
    bool m_tailIsItem;
    bool m_good = true;
    std::string m_fault;
};

// The game's side: read, then apply.
class TableStateGame {
public:
    virtual ~TableStateGame() = default;
    // Reads every item into the game's own staging; nothing of the table changes here. False (or
    // items.Good() false afterwards) refuses the record; `why` may say why.
    virtual bool StageTableState(StateItems& items, std::string& why) = 0;
    // Before the queues are cleared: what the watcher's earlier view leaves (balloons, the deal).
    virtual void ClearTableForState() {}
    // The staged state replaces the table; the queues are empty by now.
    virtual void ApplyStagedState() = 0;
    // The report of a refused record (the game's tag and words).
    virtual void RefuseTableState(const std::string& why) = 0;
};

// Takes a record whole or not at all; true when it was applied. The queued cards and bids
// (CMain's two queues) are cleared between ClearTableForState and ApplyStagedState.
bool TakeTableState(CMain& game, TableStateGame& hooks, const std::string& record, bool tailIsItem = false);

} // namespace table
