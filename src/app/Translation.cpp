// The current language, its translation file and the lookup behind CMain::Tr; the conversion of
// texts that other players write in their own code page; the window title with its ticker; the
// names of bids.
//
// Translation files are UTF-8 and our texts stay UTF-8 inside: the loaded text is only limited to
// what the system's character set can show (platform::ToSystemCharset), which here is all of
// Unicode, so the "???" test at start-up and in the language commands fires only on a system set
// up with a narrower character set.
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <string>
#include <vector>

#include "app/Languages.h"
#include "app/Main.h"
#include "app/SafeName.h"
#include "common/TrKey.h"
#include "online/OnlineText.h"
#include "platform/App.h"
#include "platform/Log.h"
#include "platform/System.h"
#include "platform/TextCodec.h"

namespace {

std::string g_language;    // English name of the current language; empty until the first CMain
std::string g_translation; // the whole translation file, its lines joined; empty = not loaded

constexpr std::size_t kMaxTranslationFile = 16u << 20;
constexpr std::size_t kMaxLanguageFile = 64u << 10;

// The language name becomes a folder name: a name that could leave the translations folder names
// no file at all.
bool UsableFolderName(const std::string& name) {
    return IsSafeFileName(name) && name.size() <= 64 && name[0] != '.';
}

std::string TranslationPath(const std::string& language) {
    return platform::ProgramFolder() + "files/translations/" + onlinetext::Lower(language) +
           "/translations.js";
}

// The file's lines joined with nothing in between: each line loses its line end and its leading
// blanks, blank lines vanish. Lines of any length are kept whole.
std::string JoinLines(const std::string& raw) {
    std::string out;
    out.reserve(raw.size());
    std::size_t pos = 0;
    if (raw.compare(0, 3, "\xEF\xBB\xBF") == 0) pos = 3; // a byte-order mark from an editor
    while (pos < raw.size()) {
        while (pos < raw.size() && onlinetext::IsBlank(raw[pos]))
            ++pos;
        std::size_t end = raw.find('\n', pos);
        if (end == std::string::npos) end = raw.size();
        std::size_t stop = end;
        if (stop > pos && raw[stop - 1] == '\r') --stop;
        out.append(raw, pos, stop - pos);
        pos = end;
    }
    return out;
}

// The value of the first entry of key, or false when there is none. An empty value counts as no
// entry, so the English text is shown rather than nothing.
bool FindEntry(const std::string& key, std::string& value) {
    const std::string needle = "\"" + key + "\":";
    const std::size_t p = g_translation.find(needle);
    if (p == std::string::npos) return false;
    const std::size_t start = p + key.size() + 5; // quote, key, quote, colon, space, quote
    if (start >= g_translation.size()) return false;
    const std::size_t end = g_translation.find('"', start);
    if (end == std::string::npos || end == start) return false;
    value.assign(g_translation, start, end - start);
    return true;
}

int CountQuestionMarks(const std::string& s) {
    int n = 0;
    for (char c : s) n += c == '?';
    return n;
}

// Text received from another client: our builds send UTF-8, older ones the bytes of their
// language's code page. Text in a Windows code page is practically never valid UTF-8 once it
// holds a letter outside ASCII, so valid UTF-8 is taken as it is.
std::string DecodeReceived(const std::string& text, int codePage) {
    bool ascii = true;
    for (char c : text) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (ascii) return text;
    if (platform::IsValidUtf8(text)) return text;
    return platform::FromCodePage(text, codePage);
}

// Latin letters of the Cyrillic letters а (U+0430) to я (U+044F) and А (U+0410) to Я (U+042F);
// nullptr leaves the letter unchanged (ы, э, Ы, Ь, Э).
constexpr const char* kLowerLatin[32] = {
    "a", "b", "v", "g", "d", "e", "z", "z", "i", "i", "k", "l", "m", "n", "o", "p",
    "r", "s", "t", "u", "f", "h", "c", "ch", "sh", "sht", "a", nullptr, "i", nullptr, "iu", "ia"};
constexpr const char* kUpperLatin[32] = {
    "A", "B", "V", "G", "D", "E", "Z", "Z", "I", "I", "K", "L", "M", "N", "O", "P",
    "R", "S", "T", "U", "F", "H", "C", "Ch", "Sh", "Sht", "A", nullptr, nullptr, nullptr, "Iu", "Ia"};

} // namespace

// ---- the current language ---------------------------------------------------------------------

std::string ReadLanguageFile() {
    std::string raw;
    if (!platform::ReadFile(platform::ProgramFolder() + "language", raw, kMaxLanguageFile)) return "";
    std::size_t end = raw.size();
    while (end > 0 && onlinetext::IsBlank(raw[end - 1]))
        --end;
    std::size_t start = end;
    while (start > 0 && !onlinetext::IsBlank(raw[start - 1]))
        --start;
    return raw.substr(start, end - start);
}

std::string CMain::GetLanguage() { return g_language; }

std::string CMain::GetValidLanguage() {
    if (g_language.empty()) g_language = ReadLanguageFile();
    if (FindLanguage(g_language)) return g_language;
    return "English";
}

void CMain::SetLanguage(const std::string& name) {
    g_language = name;
    g_translation.clear();
    LoadTranslations();
}

void CMain::LoadTranslations() {
    if (!g_translation.empty() || g_language.empty()) return;
    std::string raw;
    bool read = UsableFolderName(g_language) && platform::ReadFile(TranslationPath(g_language), raw, kMaxTranslationFile);
    if (!read && g_language != "English") {
        // A language without a folder of its own shows English; the English file also gives it
        // the addresses of the web site's pages.
        read = platform::ReadFile(TranslationPath("English"), raw, kMaxTranslationFile);
    }
    if (!read) {
        platform::LogOnce("translation:" + g_language, "translation", "no translation file for the language " + g_language);
        return;
    }
    g_translation = platform::ToSystemCharset(JoinLines(raw));
}

std::string CMain::Lookup(const std::string& key) {
    std::string value;
    return FindEntry(key, value) ? value : key;
}

std::string CMain::Tr(const std::string& english) {
    std::string key = english;
    onlinetext::ReplaceAll(key, "\r\n", "\\n");
    onlinetext::ReplaceAll(key, "\n", "\\n");
    std::string value;
    if (!FindEntry(key, value)) return english;
    onlinetext::ReplaceAll(value, "\\n", "\n");
    return value;
}

namespace {
// The key of the word (or sentence) after a count: the singular key for the language's "one", the
// plural key, or the language's own form of it ("Cards|few") where it has more than two forms.
std::string CountFormKey(long long count, const std::string& one, const std::string& other) {
    const PluralCategory category = PluralCategoryOf(g_language, count);
    if (category == PluralCategory::One) return one;
    const std::vector<PluralCategory> forms = PluralFormsOf(g_language);
    if (std::find(forms.begin(), forms.end(), category) == forms.end()) return other;
    return other + "|" + PluralCategoryName(category);
}
} // namespace

std::string CMain::TrCount(long long count, const std::string& one, const std::string& other) {
    const std::string key = CountFormKey(count, one, other);
    if (key == one || key == other) return Tr(key);
    const std::string form = Tr(key);
    // A file that lacks the form still shows the plural.
    return form == key ? Tr(other) : form;
}

std::string CMain::TrCountSentence(long long count, const std::string& one, const std::string& other,
                                   const std::vector<std::pair<std::string, std::string>>& values,
                                   const std::string& composed) {
    const std::string key = CountFormKey(count, one, other);
    std::string value;
    // A file that lacks the form still shows the plural sentence.
    if (key != one && key != other && !FindEntry(key, value)) return TrSentence(other, values, composed);
    return TrSentence(key, values, composed);
}

std::string CMain::TrSentence(const std::string& key,
                              const std::vector<std::pair<std::string, std::string>>& values,
                              const std::string& composed) {
    std::string value;
    if (!FindEntry(key, value)) return composed;
    onlinetext::ReplaceAll(value, "\\n", "\n");
    // One pass, so that a name holding a placeholder's letters stays as it is.
    std::string out;
    for (std::size_t i = 0; i < value.size();) {
        bool replaced = false;
        for (const auto& [mark, text] : values)
            if (!mark.empty() && value.compare(i, mark.size(), mark) == 0) {
                out += text;
                i += mark.size();
                replaced = true;
                break;
            }
        if (!replaced) out += value[i++];
    }
    return out;
}

std::string CMain::ThreeInOneName() {
    return TrSentence(TrKey("Backgammon 3 in 1"), {}, Tr("Backgammon") + " 3 " + Tr("in") + " 1");
}

std::string CMain::WithShopsText(int shops) {
    // "with" asks for its own case of the count's word in many languages: a sentence of its own.
    static constexpr auto kPlural = TrCountKeys("with (n) Shops");
    if (shops >= 1 && shops <= 4)
        return " " +
               TrCountSentence(shops, TrKey("with (n) Shop"), kPlural[0], {{"(n)", IntToStr(shops)}},
                               Tr("with") + " " + IntToStr(shops) + " " + TrCount(shops, "Shop", "Shops"));
    if (shops >= 5)
        return " " + TrSentence(TrKey("with a Supermarket"), {}, Tr("with1") + " " + Tr("Supermarket"));
    return std::string();
}

std::string CMain::ContractText(const std::string& contract, int doubleBid, const std::string& name) const {
    const std::string doubled = doubleBid == 7 || doubleBid == 8 ? BidName(doubleBid) : std::string();
    if (GetLanguage() == "Turkish")
        return name + " " + Tr("declared by") + " " + (doubled.empty() ? "" : doubled + " ") + contract;
    const std::string composed = Tr("A game of") + " " + contract + " " +
                                 (doubled.empty() ? "" : Tr("with") + " " + doubled + " ") +
                                 Tr("declared by") + " " + name;
    if (doubled.empty()) return composed;
    // "with" takes its own case of the double's name in many languages: a sentence of its own.
    return TrSentence(doubleBid == 7 ? TrKey("A game of (contract) with Double declared by (name)")
                                     : TrKey("A game of (contract) with Redouble declared by (name)"),
                      {{"(contract)", contract}, {"(name)", name}}, composed);
}

// ---- code pages and received texts -------------------------------------------------------------

int CMain::LanguageCodePageOf(const std::string& name) {
    const LanguageInfo* info = FindLanguage(name);
    return info ? info->codePage : 1252;
}

int CMain::LanguageCodePage() { return LanguageCodePageOf(g_language); }

std::string CMain::ConvertFromLanguage(const std::string& text) {
    return platform::ToSystemCharset(DecodeReceived(text, LanguageCodePage()));
}

std::string CMain::ConvertFromPlayerLanguage(const std::string& text, const std::string& language) {
    const std::string decoded = DecodeReceived(text, LanguageCodePageOf(language));
    const std::string shown = platform::ToSystemCharset(decoded);
    if (CountQuestionMarks(shown) == CountQuestionMarks(text)) return shown;
    // Characters would be lost: Cyrillic at least can be shown in Latin letters.
    return platform::ToSystemCharset(Transliterate(decoded));
}

std::string CMain::TransliterateChar(const std::string& ch) {
    if (ch.size() != 2) return ch;
    const unsigned c0 = static_cast<unsigned char>(ch[0]);
    const unsigned c1 = static_cast<unsigned char>(ch[1]);
    if ((c0 & 0xE0) != 0xC0 || (c1 & 0xC0) != 0x80) return ch; // not a two-byte letter
    const unsigned cp = ((c0 & 0x1F) << 6) | (c1 & 0x3F);
    const char* latin = nullptr;
    if (cp >= 0x430 && cp <= 0x44F) latin = kLowerLatin[cp - 0x430];
    else if (cp >= 0x410 && cp <= 0x42F) latin = kUpperLatin[cp - 0x410];
    return latin ? std::string(latin) : ch;
}

std::string CMain::Transliterate(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = platform::Utf8CharLength(text, i);
        out += TransliterateChar(text.substr(i, n));
        i += n;
    }
    return out;
}

// ---- status texts from the server ---------------------------------------------------------------

std::string CMain::StateTitle(const std::string& text) {
    std::string t = text;
    onlinetext::ReplaceAll(t, "<Create a game", "<" + Tr("Create a game"));
    onlinetext::ReplaceAll(t, "<Connect to", "<" + Tr("Connect to"));
    onlinetext::ReplaceAll(t, "<Login>", "<" + Tr("Login") + ">");
    onlinetext::ReplaceAll(t, "<Logout>", "<" + Tr("Logout") + ">");
    onlinetext::ReplaceAll(t, "<Begin Game>", "<" + Tr("Begin Game") + ">");
    onlinetext::ReplaceAll(t, "<Watch Table", "<" + Tr("Watch Table"));
    // The two backgammon variants go before the plain "Backgammon".
    static constexpr auto kTitles = TrKeys(
        "Belote 4 Players", "Belote 3 Players", "Belote 2 Players", "Domino 4 Players", "Domino 3 Players",
        "Domino 2 Players", "Schnapsen (66)", "Backgammon - Tapa", "Backgammon - Gulbara", "Bridge Rubber",
        "Duplicate Bridge", "Chess", "Poker", "OKEY", "Ludo", "Sergeant Major (3-5-8)", "Backgammon");
    for (const char* title : kTitles)
        onlinetext::ReplaceAll(t, std::string(": ") + title, ": " + Tr(title));
    return t;
}

// ---- window title -------------------------------------------------------------------------------

void CMain::SetWindowTitle(const std::string& title, const std::string& status) {
    m_Title = title;
    m_Title2 = status;
    if (CWnd* wnd = platform::MainWindow()) wnd->SetWindowText(m_Title + "     <<   " + m_Title2 + "   >>");
}

void CMain::RefreshWindowTitle() {
    if (m_Title2.empty()) return;
    // Two characters, not two bytes: a cut inside a UTF-8 letter would show garbage.
    std::size_t cut = platform::Utf8CharLength(m_Title2, 0);
    cut += platform::Utf8CharLength(m_Title2, cut);
    const std::string rotated = m_Title2.substr(cut) + m_Title2.substr(0, cut);
    const std::string title = m_Title;
    SetWindowTitle(title, rotated);
}

// ---- names of bids ------------------------------------------------------------------------------

std::string CMain::BidName(int code) const {
    static constexpr auto kSingle =
        TrKeys("Pass", "Club", "Diamond", "Heart", "Spade", "No Trump", "Trumps", "Double", "Redouble");
    static constexpr auto kStrain = TrKeys("Club", "Diamond", "Heart", "Spade", "No Trump");
    static constexpr auto kStrains = TrCountKeys("Clubs", "Diamonds", "Hearts", "Spades", "No Trumps");
    if (code >= 0 && code <= 8) return Tr(kSingle[code]);
    const int strain = code / 10;
    const int level = code % 10;
    if (code < 11 || strain > 5 || level < 1 || level > 7) return "";
    return std::to_string(level) + " " + TrCount(level, kStrain[strain - 1], kStrains[strain - 1]);
}
