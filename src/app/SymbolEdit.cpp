#include "app/SymbolEdit.h"
#include "common/EmoticonCodes.h"

#include <algorithm>
#include <tuple>

#include "app/Main.h"
#include "online/OnlineText.h"
#include "platform/System.h"

namespace {

// Characters, not bytes: the row rules count what the user sees.
std::size_t SeenCharCount(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Byte offset where character `chars` starts (the size when the text is shorter).
std::size_t ByteOffsetOfChar(const std::string& s, std::size_t chars) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) continue;
        if (seen == chars) return i;
        ++seen;
    }
    return s.size();
}

constexpr int kFirstPrefix = 10;
constexpr int kLastPrefix = 198;

} // namespace

const CFont& CSymbolEdit::ChatFont() {
    // Character height 11, no face: the system's sans face.
    static const CFont font("", -11);
    return font;
}

const std::array<const char*, 75>& CSymbolEdit::EmoticonTable() {
    return kEmoticonCodes;
}

CSymbolEdit::CSymbolEdit() {
    const auto& table = EmoticonTable();
    for (std::size_t i = 0; i < table.size(); ++i)
        m_Code[i] = table[i];
    m_CodeCount = static_cast<int>(table.size());
}

CSymbolEdit::~CSymbolEdit() = default;

void CSymbolEdit::LoadEmoticons() {
    const std::string folder = CMain::GetAppDir() + "files/emote/";
    for (int i = 0; i < m_CodeCount; ++i)
        m_Picture[static_cast<std::size_t>(i)].Load(folder + CMain::IntToStr(i) + ".jpg");
}

void CSymbolEdit::SetOwnerValue(int count) {
    m_VisibleRows = std::clamp(count, 0, kMaxVisibleRows);
}

// The mirror follows the control exactly: it grows with the text and drops what the control no
// longer holds, so a shorter text never shows stale rows.
void CSymbolEdit::SetSymbolText(const std::string& /*text*/) {
    std::vector<std::string> lines = GetLines();
    m_Lines.clear();
    m_Lines.reserve(lines.size());
    for (auto& l : lines)
        m_Lines.push_back(onlinetext::Utf8LeftBytes(l, kMaxLineBytes));
}

const std::string& CSymbolEdit::MirrorLine(std::size_t i) const {
    static const std::string empty;
    return i < m_Lines.size() ? m_Lines[i] : empty;
}

std::string CSymbolEdit::ShownText(const std::string& line) const {
    std::string s = line;
    for (int c = 0; c < m_CodeCount; ++c) {
        const std::string& code = m_Code[static_cast<std::size_t>(c)];
        if (code.empty()) continue;
        for (std::size_t p = s.find(code); p != std::string::npos; p = s.find(code, p + 6))
            s.replace(p, code.size(), kPlaceholder);
    }
    return s;
}

namespace {
struct Found {
    int prefix;
    int code;
    int x;
};

// Widening prefixes place the pictures from left to right: every code that ends before another
// starts is a gap already when the later one is measured, so positions match the drawn text.
std::vector<Found> Scan(CDC& dc, const std::string& line, const std::array<std::string, 80>& codes,
                        int codeCount) {
    std::vector<Found> out;
    std::string t = line;
    for (int k = kFirstPrefix; k <= kLastPrefix; k += 2) {
        for (int c = 0; c < codeCount; ++c) {
            const std::string& code = codes[static_cast<std::size_t>(c)];
            if (code.empty()) continue;
            std::size_t p = 0;
            for (;;) {
                std::size_t limit = ByteOffsetOfChar(t, static_cast<std::size_t>(k));
                std::size_t at = t.find(code, p);
                if (at == std::string::npos || at + code.size() > limit) break;
                p = at;
                int x = dc.GetTextExtent(t.substr(0, p)).cx;
                t.replace(p, code.size(), CSymbolEdit::kPlaceholder);
                out.push_back({k, c, x});
            }
        }
    }
    return out;
}
} // namespace

std::vector<CSymbolEdit::Placement> CSymbolEdit::PlaceEmoticons(CDC& dc, const std::string& line) const {
    std::vector<Placement> out;
    CFont old = dc.SelectFont(ChatFont());
    for (const Found& f : Scan(dc, line, m_Code, m_CodeCount))
        out.push_back({f.code, f.x});
    dc.SelectFont(old);
    return out;
}

void CSymbolEdit::OnPaint(CDC& dc) {
    CSize size = dc.GetSurfaceSize();
    CRect client(0, 0, size.cx, size.cy);
    dc.FillSolidRect(client, RGB(255, 255, 255)); // the window colour

    CFont oldFont = dc.SelectFont(ChatFont());
    dc.SetTextColor(RGB(0, 0, 0));
    dc.SetBkColor(RGB(255, 255, 255));
    dc.SetBkMode(OPAQUE);

    const std::size_t first = static_cast<std::size_t>(std::max(0, GetFirstVisibleLine()));
    const int rows = std::clamp(m_VisibleRows, 0, kMaxVisibleRows);
    std::vector<std::string> scan(static_cast<std::size_t>(rows));
    for (int r = 0; r < rows; ++r) {
        const std::string& line = MirrorLine(first + static_cast<std::size_t>(r));
        scan[static_cast<std::size_t>(r)] = line;
        // No prefix processing: an "&" typed in the chat stays, and the pictures stay where measured.
        dc.DrawText(ShownText(line), CRect(0, kRowHeight * r + 1, client.Width(), kRowHeight * r + 14),
                    DT_LEFT | DT_TOP | DT_NOPREFIX);
    }

    if (SeenCharCount(MirrorLine(0)) > 8) {
        struct Draw {
            int prefix, code, row, x;
        };
        std::vector<Draw> draws;
        for (int r = 0; r < rows; ++r)
            for (const Found& f : Scan(dc, scan[static_cast<std::size_t>(r)], m_Code, m_CodeCount))
                draws.push_back({f.prefix, f.code, r, f.x});
        // The order a single pass over prefixes, codes and rows would draw in.
        std::stable_sort(draws.begin(), draws.end(), [](const Draw& a, const Draw& b) {
            return std::tie(a.prefix, a.code, a.row) < std::tie(b.prefix, b.code, b.row);
        });
        for (const Draw& d : draws) {
            CPicture& pic = m_Picture[static_cast<std::size_t>(d.code)];
            int top = kRowHeight * d.row + 1;
            pic.Show(&dc, CRect(d.x + 2, top, d.x + 2 + pic.m_Width, top + pic.m_Height));
        }
    }
    dc.SelectFont(oldFont);
}
