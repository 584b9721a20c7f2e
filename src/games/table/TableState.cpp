#include "games/table/TableState.h"

#include "app/Main.h"
#include "games/table/Messages.h"

std::optional<std::string> table::StateItems::Next() {
    const std::size_t q = m_rest.find('?');
    if (q == std::string::npos) {
        if (!m_tailIsItem || m_rest.empty()) {
            m_rest.clear();
            return std::nullopt;
        }
        std::string tail = std::move(m_rest);
        m_rest.clear();
        return tail;
    }
    std::string item = m_rest.substr(0, q);
    m_rest.erase(0, q + 1);
    return item;
}

std::optional<int> table::StateItems::Number(int lo, int hi) {
    const auto item = Next();
    if (!item) return std::nullopt;
    return WholeNumber(*item, lo, hi);
}

std::optional<bool> table::StateItems::Flag() {
    const auto item = Next();
    if (!item || (*item != "0" && *item != "1")) return std::nullopt;
    return *item == "1";
}

std::string table::StateItems::NeedText() {
    auto item = Next();
    Require(item.has_value());
    return item ? std::move(*item) : std::string();
}

std::string table::StateItems::NeedName(std::size_t length) {
    const auto item = Next();
    const std::string name = item ? CleanName(*item, length) : std::string();
    Require(item && name == *item);
    return name;
}

int table::StateItems::NeedNumber(int lo, int hi) {
    const auto n = Number(lo, hi);
    Require(n.has_value());
    return n.value_or(0);
}

bool table::StateItems::NeedFlag() {
    const auto f = Flag();
    Require(f.has_value());
    return f.value_or(false);
}

std::size_t table::StateItems::Remaining() const {
    std::size_t n = 0;
    for (const char c : m_rest) n += c == '?';
    if (m_tailIsItem && !m_rest.empty() && m_rest.back() != '?') ++n;
    return n;
}

bool table::TakeTableState(CMain& game, TableStateGame& hooks, const std::string& record, bool tailIsItem) {
    StateItems items(record, tailIsItem);
    std::string why;
    if (!hooks.StageTableState(items, why) || !items.Good()) {
        hooks.RefuseTableState(why.empty() ? items.Fault() : why);
        return false;
    }
    hooks.ClearTableForState();
    game.ClearMessages();
    game.ClearMessages2();
    hooks.ApplyStagedState();
    return true;
}
