#include "Wire.h"

#include <algorithm>
#include <map>

#include "Games.h"

namespace mgserver {

namespace {

// The client reader's maximum length of every field after the code, per code ("*X" for star codes).
const std::map<std::string, std::vector<int>>& OutgoingLayout() {
    static const std::map<std::string, std::vector<int>> layout = {
        {"A", {}},
        {"B", {}},
        {"C", {12, 30, 5, 11, 30, 1, 2, 50, 150, 50}},
        {"D", {12, 30, 5, 11, 30, 1, 2, 50, 150, 50}},
        {"E", {20}},
        {"F", {12}},
        {"G", {40, 20, 40, 10}},
        {"H", {20}},
        {"I", {}},
        {"J", {}},
        {"K", {}},
        {"L", {11}},
        {"M", {2}},
        {"N", {11}},
        {"O", {}},
        {"P", {20}},
        {"Q", {21, 3, 101, 4, 4, 21}},
        {"R", {1000}},
        {"S", {300}},
        {"T", {500}},
        {"U", {500}},
        {"V", {}},
        {"W", {200}},
        {"X", {30, 20, 30, 30}},
        {"Y", {10}},
        {"Z", {}},
        {"*A", {300}},
        {"*B", {}},
        {"*C", {20}},
        {"*D", {20, 100, 100, 100, 100, 1, 5, 200, 10, 255, 30, 30, 30, 30, 30, 30}},
        {"*E", {30, 30, 30, 30, 50, 30, 30, 30, 30, 255, 5, 5, 30, 30}},
        {"*F", {255, 20, 1, 10, 10}},
        {"*G", {30, 5, 5, 50, 30}},
        {"*H", {1}},
        {"*I", {}},
        {"*J", {12}},
        {"*K", {50, 50}},
        {"*L", {}},
        {"*M", {1}},
        {"*N", {}},
        {"*P", {33000}},
        {"*Q", {33000}},
        {"*R", {1, 20}},
        {"*S", {}},
    };
    return layout;
}

std::string CheckFields(const Message& m, std::size_t first, const std::vector<int>& maxLen) {
    if (m.size() - first != maxLen.size())
        return std::to_string(m.size() - first) + " fields where " + std::to_string(maxLen.size()) + " belong";
    for (std::size_t i = first; i < m.size(); ++i) {
        const std::string& f = m[i];
        if (f.empty()) return "field " + std::to_string(i) + " is empty";
        if (f.find('|') != std::string::npos) return "field " + std::to_string(i) + " holds a \"|\"";
        if (f.find('\0') != std::string::npos) return "field " + std::to_string(i) + " holds a zero byte";
        if (f.size() > static_cast<std::size_t>(maxLen[i - first]))
            return "field " + std::to_string(i) + " is " + std::to_string(f.size()) + " bytes, more than " +
                   std::to_string(maxLen[i - first]);
    }
    return {};
}

} // namespace

std::string CheckOutgoing(const Message& m, const RelayRule* relay, bool atTable) {
    if (m.empty()) return "no code";
    const std::string& code = m[0];
    if (code == "$") {
        if (!atTable) return "a game message to a client at no table";
        if (m.size() < 2 || m[1].size() != 1) return "a game message without its letter";
        if (!relay) return "a game letter the game does not know";
        return CheckFields(m, 2, relay->maxLen);
    }
    std::string key = code;
    std::size_t first = 1;
    if (code == "*") {
        if (m.size() < 2 || m[1].size() != 1) return "a star message without its letter";
        key += m[1];
        first = 2;
    }
    const auto& layout = OutgoingLayout();
    const auto it = layout.find(key);
    if (it == layout.end()) return "code " + Printable(key) + " is no code the client reads";
    return CheckFields(m, first, it->second);
}

std::string Encode(const Message& m) {
    std::string out;
    for (const std::string& f : m) {
        out += f;
        out += '|';
    }
    return out;
}

bool FieldSplitter::Append(const char* data, std::size_t n, std::size_t maxField) {
    const char* end = data + n;
    while (data < end) {
        const char* bar = std::find(data, end, '|');
        m_partial.append(data, static_cast<std::size_t>(bar - data));
        if (m_partial.size() > maxField) return false;
        if (bar == end) break;
        m_fields.push_back(std::move(m_partial));
        m_partial.clear();
        data = bar + 1;
    }
    return true;
}

int FieldSplitter::AppendCutting(const char* data, std::size_t n, std::size_t maxField) {
    const char* end = data + n;
    int cut = 0;
    while (data < end) {
        const char* bar = std::find(data, end, '|');
        const std::size_t len = static_cast<std::size_t>(bar - data);
        const std::size_t room = maxField + 1 > m_partial.size() ? maxField + 1 - m_partial.size() : 0;
        m_partial.append(data, std::min(len, room));
        m_skipped += len - std::min(len, room);
        if (bar == end) break;
        if (m_skipped > 0 || m_partial.size() > maxField) ++cut;
        m_fields.push_back(std::move(m_partial));
        m_partial.clear();
        m_skipped = 0;
        data = bar + 1;
    }
    return cut;
}

bool IsValidLoginText(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::string NameProblem(const std::string& name) {
    if (name.size() < 3) return "shorter than 3 characters";
    if (name.size() > 10) return "longer than 10 characters";
    if (!IsValidLoginText(name)) return "unacceptable characters";
    const std::string low = Lower(name);
    for (const char* word : {"www", "computer", "admin", "table"})
        if (low.find(word) != std::string::npos) return "holds \"" + std::string(word) + "\"";
    return {};
}

bool IsValidPassword(const std::string& password) {
    return password.size() >= 3 && password.size() <= 12 && IsValidLoginText(password);
}

bool IsValidEmail(const std::string& t) {
    const std::size_t n = t.size();
    if (n < 6 || n > 64) return false;
    if (t.find(' ') != std::string::npos || t.find('|') != std::string::npos) return false;
    if (t.find("@.") != std::string::npos || t.find("\xEF\xBF\xBD") != std::string::npos) return false;
    std::size_t at = std::string::npos;
    int ats = 0;
    for (std::size_t i = 1; i <= n - 5; ++i)
        if (t[i] == '@') {
            ++ats;
            at = i;
        }
    if (ats != 1) return false;
    std::size_t dot = std::string::npos;
    for (std::size_t i = at; i <= n - 3; ++i)
        if (t[i] == '.') dot = i;
    return dot != std::string::npos && dot >= n - 5;
}

bool IsNumber(const std::string& text, std::size_t maxLen) {
    return !text.empty() && text.size() <= maxLen &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsTablePassword(const std::string& text) {
    static const std::string signs = "_- ):(?!+,.;=@/%";
    return std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               signs.find(c) != std::string::npos;
    });
}

std::string Money(std::int64_t cents) {
    const bool negative = cents < 0;
    const std::uint64_t v = negative ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
    std::string out = (negative ? "-" : "") + std::to_string(v / 100);
    if (v % 100) {
        const unsigned rest = static_cast<unsigned>(v % 100);
        out += "." + std::string(rest < 10 ? "0" : "") + std::to_string(rest);
    }
    return out;
}

bool ParseMoney(const std::string& text, std::int64_t* cents) {
    const std::size_t dot = text.find('.');
    const std::string whole = text.substr(0, dot);
    const std::string part = dot == std::string::npos ? "" : text.substr(dot + 1);
    if (!IsNumber(whole, 9) || (dot != std::string::npos && !part.empty() && !IsNumber(part, 6))) return false;
    std::int64_t value = std::stoll(whole) * 100;
    for (std::size_t i = 0; i < part.size(); ++i) {
        if (i >= 2) {
            if (part[i] != '0') return false; // not a whole number of hundredths
            continue;
        }
        value += (part[i] - '0') * (i == 0 ? 10 : 1);
    }
    *cents = value;
    return true;
}

std::string Printable(const std::string& text, std::size_t max) {
    std::string out = text.substr(0, max);
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    if (text.size() > max) out += "...";
    return out;
}

} // namespace mgserver
