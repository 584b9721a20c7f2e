#include "platform/TextCodec.h"

#include <atomic>
#include <cerrno>
#include <iconv.h>

namespace platform {

namespace {

std::atomic<int> g_systemCodePage{kCodePageUtf8};

// Length of the well-formed UTF-8 sequence at pos, or 0 when the bytes there are malformed
// (overlong forms, surrogates and values above U+10FFFF included).
std::size_t ValidSequence(const std::string& s, std::size_t pos) {
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char c = at(pos);
    if (c < 0x80) return 1;
    std::size_t n;
    unsigned char lo = 0x80, hi = 0xBF; // allowed range of the second byte
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0) lo = 0xA0;
        if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    if (pos + n > s.size()) return 0;
    if (at(pos + 1) < lo || at(pos + 1) > hi) return 0;
    for (std::size_t i = 2; i < n; ++i)
        if ((at(pos + i) & 0xC0) != 0x80) return 0;
    return n;
}

std::string IconvName(int codePage) { return "CP" + std::to_string(codePage); }

// Runs iconv over the whole input; an input sequence it refuses is replaced by "?" and skipped
// (`skip` tells how many bytes it spans).
template <typename Skip>
bool Convert(const char* from, const char* to, const std::string& in, std::string& out, Skip skip) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    out.clear();
    char buf[1024];
    std::size_t pos = 0;
    while (pos < in.size()) {
        char* src = const_cast<char*>(in.data() + pos);
        std::size_t srcLeft = in.size() - pos;
        char* dst = buf;
        std::size_t dstLeft = sizeof buf;
        const std::size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        out.append(buf, static_cast<std::size_t>(dst - buf));
        pos = in.size() - srcLeft;
        if (r == static_cast<std::size_t>(-1)) {
            if (errno == E2BIG) continue;
            // EILSEQ or EINVAL (a sequence cut off at the end): one "?" for the sequence.
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            out += '?';
            pos += skip(in, pos);
        }
    }
    char* dst = buf;
    std::size_t dstLeft = sizeof buf;
    iconv(cd, nullptr, nullptr, &dst, &dstLeft); // flush a pending combined character
    out.append(buf, static_cast<std::size_t>(dst - buf));
    iconv_close(cd);
    return true;
}

std::string AsciiOnly(const std::string& bytes) {
    std::string out = bytes;
    for (char& c : out)
        if (static_cast<unsigned char>(c) >= 0x80) c = '?';
    return out;
}

} // namespace

bool IsValidUtf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = ValidSequence(text, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

std::string SanitizeUtf8(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = ValidSequence(text, i);
        if (n == 0) {
            out += '?';
            ++i;
        } else {
            out.append(text, i, n);
            i += n;
        }
    }
    return out;
}

std::size_t Utf8CharLength(const std::string& text, std::size_t pos) {
    if (pos >= text.size()) return 0;
    const std::size_t n = ValidSequence(text, pos);
    return n == 0 ? 1 : n;
}

std::string FromCodePage(const std::string& bytes, int codePage) {
    if (codePage == kCodePageUtf8) return SanitizeUtf8(bytes);
    std::string out;
    if (!Convert(IconvName(codePage).c_str(), "UTF-8", bytes, out,
                 [](const std::string&, std::size_t) -> std::size_t { return 1; }))
        return AsciiOnly(bytes);
    // iconv's output is UTF-8 already; the check only guards against a faulty converter.
    return SanitizeUtf8(out);
}

std::string ToCodePage(const std::string& utf8, int codePage) {
    const std::string clean = SanitizeUtf8(utf8);
    if (codePage == kCodePageUtf8) return clean;
    std::string out;
    if (!Convert("UTF-8", IconvName(codePage).c_str(), clean, out,
                 [](const std::string& s, std::size_t pos) { return Utf8CharLength(s, pos); }))
        return AsciiOnly(clean);
    return out;
}

int SystemCodePage() { return g_systemCodePage.load(); }
void SetSystemCodePage(int codePage) { g_systemCodePage.store(codePage); }

std::string ToSystemCharset(const std::string& utf8) {
    const int cp = SystemCodePage();
    if (cp == kCodePageUtf8) return SanitizeUtf8(utf8);
    return FromCodePage(ToCodePage(utf8, cp), cp);
}

} // namespace platform
