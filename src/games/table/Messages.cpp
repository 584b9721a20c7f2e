#include "games/table/Messages.h"

#include <algorithm>

#include "games/GameHost.h"

namespace {
// Longer than any field a correct sender writes (a table state included).
constexpr int kWholeField = 1 << 20;

const table::Letter* Find(const table::MessageGame& game, const std::string& letter) {
    if (letter.size() != 1) return nullptr;
    for (const table::Letter& l : game.GameLetters())
        if (l.letter == letter[0]) return &l;
    return nullptr;
}

// Where a letter that reached the wrong client is reported, "" where it is this client's.
const char* WrongClient(const table::MessageGame& game, table::Receiver to) {
    using table::Receiver;
    switch (to) {
    case Receiver::Host: return game.HostsTable() ? "" : " at a client that is not the host dropped";
    case Receiver::NotHost: return game.HostsTable() ? " sent to the host dropped" : "";
    case Receiver::Watcher: return game.WatchesTable() ? "" : " at a player dropped";
    case Receiver::Player: return game.WatchesTable() ? " at a watcher dropped" : "";
    case Receiver::Anyone: break;
    }
    return "";
}
} // namespace

std::optional<int> table::WholeNumber(const std::string& s, int lo, int hi) {
    std::size_t i = 0;
    bool negative = false;
    if (lo < 0 && !s.empty() && s[0] == '-') {
        negative = true;
        i = 1;
    }
    if (i >= s.size() || s.size() - i > 9) return std::nullopt;
    long long v = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return std::nullopt;
        v = v * 10 + (s[i] - '0');
    }
    if (negative) v = -v;
    if (v < lo || v > hi) return std::nullopt;
    return static_cast<int>(v);
}

std::string table::CleanName(const std::string& s, std::size_t length) {
    std::string out;
    for (const char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f || c == '|' || c == '?' || c == ';' || c == '<' || c == '>') continue;
        out += c;
    }
    if (out.size() > length) out.resize(length);
    return out;
}

std::string table::Quoted(const std::string& s) { return CleanName(s, 20); }

std::string table::FieldReader::Text() { return m_host.ReceiveString(kWholeField); }

std::optional<std::string> table::FieldReader::Text(std::size_t maxLength) {
    std::string f = Text();
    if (f.size() > maxLength) {
        Report("field too long: " + Quoted(f));
        return std::nullopt;
    }
    return f;
}

std::optional<int> table::FieldReader::Number(int lo, int hi, const char* what) {
    const std::string f = Text();
    const auto n = WholeNumber(f, lo, hi);
    if (!n) Report(std::string(what) + " out of range: " + Quoted(f));
    return n;
}

void table::FieldReader::Report(const std::string& text) { m_game.ReportGameMessage(m_game.ReportTag() + text); }

void table::FieldReader::Missed(char letter) {
    m_game.ReportGameMessage("Izpusnato e saobshtenie!" + m_game.MissedTag() + " : " + Quoted(std::string(1, letter)));
}

bool table::KnowsLetter(const MessageGame& game, const std::string& letter) { return Find(game, letter) != nullptr; }

bool table::ReceiveGameMessage(CGameHost* host, MessageGame& game, const std::string& letter) {
    if (!host) return true;
    const Letter* l = Find(game, letter);
    if (!l) {
        game.ReportGameMessage("Izpusnato e saobshtenie!" + game.MissedTag() + " : " + Quoted(letter));
        return true;
    }
    if (l->separators > 0 && !host->IsMessageComplete(l->separators, "$|" + letter + "|")) return false;
    if (const std::string wrong = WrongClient(game, l->to); !wrong.empty()) {
        // Read past, so that the next message starts right.
        for (int i = 0; i < l->separators; ++i) host->ReceiveString(kWholeField);
        game.ReportGameMessage(game.ReportTag() + l->what + wrong);
        return true;
    }
    FieldReader in(*host, game);
    game.OnLetter(l->letter, in);
    return true;
}

bool table::DropHeldMove(bool host, std::span<int> sinceAsked, int maxHeld, int& toDrop, char letter,
                         std::span<const Letter> letters, FieldReader& in) {
    if (host)
        for (int& n : sinceAsked)
            n = std::min(n + 1, maxHeld);
    if (toDrop <= 0) return false;
    --toDrop;
    for (const Letter& l : letters)
        if (l.letter == letter)
            for (int i = 0; i < l.separators; ++i)
                in.Text();
    return true;
}
