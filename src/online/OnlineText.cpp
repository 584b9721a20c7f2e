#include "online/OnlineText.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "app/SafeName.h"
#include "platform/TextCodec.h"

namespace onlinetext {

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
    if (from.empty()) return;
    std::size_t pos = 0;
    while ((pos = s.find(from, pos)) != std::string::npos) {
        s.replace(pos, from.size(), to);
        pos += to.size();
    }
}

std::size_t Utf8Length(const std::string& text) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size(); i += platform::Utf8CharLength(text, i)) ++n;
    return n;
}

std::string Utf8Left(const std::string& text, std::size_t count, bool& cut) {
    std::size_t pos = 0, chars = 0;
    while (pos < text.size() && chars < count) {
        pos += platform::Utf8CharLength(text, pos);
        ++chars;
    }
    cut = pos < text.size();
    return text.substr(0, pos);
}

std::string Utf8LeftBytes(const std::string& text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    std::size_t cut = maxBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return text.substr(0, cut);
}

std::string PercentEncode(const std::string& text) {
    static const char* const kHex = "0123456789ABCDEF";
    std::string out;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

bool IsPrintable(const std::string& text) {
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7F) return false;
    }
    return true;
}

bool AllPrintable(const std::vector<std::string>& fields) {
    for (const std::string& f : fields)
        if (!IsPrintable(f)) return false;
    return true;
}

bool IsFieldText(const std::string& text) {
    return !text.empty() && text.find('|') == std::string::npos;
}

bool IsPlainName(const std::string& name, std::size_t maxLength) {
    if (name.empty() || name.size() > maxLength || !IsSafeFileName(name)) return false;
    for (const char ch : name) {
        const auto c = static_cast<unsigned char>(ch);
        if (c <= 0x20 || c == 0x7F || ch == '|' || ch == ';') return false;
    }
    return platform::IsValidUtf8(name);
}

bool IsHostAddress(const std::string& address) {
    if (address.empty()) return false;
    for (const char c : address) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                        c == '-' || c == '_' || c == ':' || c == '[' || c == ']';
        if (!ok) return false;
    }
    return true;
}

bool IsWebAddress(const std::string& address) {
    const bool scheme = address.rfind("http://", 0) == 0 || address.rfind("https://", 0) == 0;
    if (!scheme || address.find(' ') != std::string::npos) return false;
    return IsPrintable(address) && platform::IsValidUtf8(address);
}

bool ParseInt(const std::string& text, int lo, int hi, int& value) {
    if (text.empty() || text.size() > 9) return false;
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    const long v = std::strtol(text.c_str(), nullptr, 10);
    if (v < lo || v > hi) return false;
    value = static_cast<int>(v);
    return true;
}

bool ParseLeadingNumber(const std::string& text, double& value) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    if (i >= text.size() || text[i] < '0' || text[i] > '9') return false;
    const double v = std::strtod(text.c_str(), nullptr);
    if (!std::isfinite(v) || std::fabs(v) > 1e12) return false;
    value = v;
    return true;
}

std::string UserPage(const std::string& domain, const std::string& name, const std::string& language) {
    return domain + "/server/public/show_user.php?username=" + PercentEncode(name) + "&lang=" + PercentEncode(language);
}

} // namespace onlinetext
