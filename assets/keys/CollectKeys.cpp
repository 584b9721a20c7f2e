// Collects every text the program translates into one list, a key a line, in the form the
// translation files write it (a line end as backslash and n).
//
// A key is a string literal inside the arguments of a call to one of the translating names below:
// CMain::Tr and the marker TrKey, which a table of texts translated elsewhere wraps around each of
// its texts, plus the few routines that pass their text arguments to Tr themselves. Adjacent
// literals are one key, as the compiler joins them; comments are skipped.
//
// A plural word read after a count (the second text of a TrCount call, every text of a TrCountKeys
// table) also brings its forms for the languages that have more than two: the word, "|" and the
// form's name ("Cards|few"); the translation files hold those their language has.
//
// Usage: mg_collectkeys OUT.txt FOLDER... (every .cpp and .h below the folders).
// A literal that no translation file can hold (a double quote, a backslash other than \n, a
// control character) stops the build with its place.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The routines whose string arguments are all keys.
const std::set<std::string> kTranslating = {
    "Tr",          "TrKey",         "TrKeys",    "TrCount",    "TrCountKeys",         "InitTexts",
    "StandardBox", "StandardTitle", "Translate", "RoomAllows", "WatcherButtonAllowed"};

// The plural forms beyond "one" of every language the program speaks.
const char* const kPluralForms[] = {"zero", "two", "few", "many", "other"};

struct Token {
    enum Kind { Ident, String, Punct } kind;
    std::string text; // identifier, punctuation character or the literal's C text (escapes kept)
    int line;
};

bool IsIdentStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
bool IsIdentChar(char c) {
    return IsIdentStart(c) || (c >= '0' && c <= '9');
}

std::vector<Token> Tokenize(const std::string& s) {
    std::vector<Token> out;
    int line = 1;
    std::size_t i = 0;
    const std::size_t n = s.size();
    while (i < n) {
        const char c = s[i];
        if (c == '\n') {
            ++line;
            ++i;
        } else if (c == '/' && i + 1 < n && s[i + 1] == '/') {
            while (i < n && s[i] != '\n')
                ++i;
        } else if (c == '/' && i + 1 < n && s[i + 1] == '*') {
            i += 2;
            while (i + 1 < n && !(s[i] == '*' && s[i + 1] == '/')) {
                if (s[i] == '\n') ++line;
                ++i;
            }
            i += 2;
        } else if (c == 'R' && i + 1 < n && s[i + 1] == '"') {
            // A raw literal: never a key here, skipped whole.
            const std::size_t open = s.find('(', i);
            if (open == std::string::npos) break;
            const std::string end = ")" + s.substr(i + 2, open - i - 2) + "\"";
            const std::size_t close = s.find(end, open);
            for (std::size_t k = i; k < std::min(close, n); ++k)
                line += s[k] == '\n';
            i = close == std::string::npos ? n : close + end.size();
        } else if (c == '"' || c == '\'') {
            std::size_t k = i + 1;
            while (k < n && s[k] != c && s[k] != '\n') {
                if (s[k] == '\\') ++k;
                ++k;
            }
            if (c == '"') out.push_back({Token::String, s.substr(i + 1, k - i - 1), line});
            i = k + 1;
        } else if (IsIdentStart(c)) {
            std::size_t k = i;
            while (k < n && IsIdentChar(s[k]))
                ++k;
            // u8"..", L".." prefixes: the literal follows.
            out.push_back({Token::Ident, s.substr(i, k - i), line});
            i = k;
        } else if (c >= '0' && c <= '9') {
            while (i < n && (IsIdentChar(s[i]) || s[i] == '.' || s[i] == '\''))
                ++i;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else {
            out.push_back({Token::Punct, std::string(1, c), line});
            ++i;
        }
    }
    return out;
}

// The key of a C literal's text, or an empty string with the reason set.
std::string KeyOf(const std::string& c, std::string& problem) {
    std::string key;
    for (std::size_t i = 0; i < c.size(); ++i) {
        const unsigned char ch = static_cast<unsigned char>(c[i]);
        if (ch < 0x20) {
            problem = "a control character";
            return "";
        }
        if (ch != '\\') {
            key += c[i];
            continue;
        }
        const char e = i + 1 < c.size() ? c[i + 1] : '\0';
        ++i;
        if (e == 'n')
            key += "\\n";
        else if (e == '\'')
            key += '\'';
        else if (e == '?')
            key += '?';
        else {
            problem = std::string("the escape \\") + e;
            return "";
        }
    }
    return key;
}

struct Place {
    std::string file;
    int line;
};

bool CollectFile(const fs::path& path, const std::string& shown, std::map<std::string, Place>& keys) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buf;
    buf << in.rdbuf();
    const std::vector<Token> t = Tokenize(buf.str());
    bool ok = true;
    for (std::size_t i = 0; i + 1 < t.size(); ++i) {
        if (t[i].kind != Token::Ident || !kTranslating.count(t[i].text)) continue;
        if (t[i + 1].kind != Token::Punct || t[i + 1].text != "(") continue;
        // A declaration or definition of the routine itself holds no literal; a call's
        // arguments run to the matching parenthesis.
        const std::string& routine = t[i].text;
        int depth = 0, literal = 0;
        std::size_t k = i + 1;
        for (; k < t.size(); ++k) {
            if (t[k].kind == Token::Punct && (t[k].text == "(" || t[k].text == "[" || t[k].text == "{"))
                ++depth;
            else if (t[k].kind == Token::Punct &&
                     (t[k].text == ")" || t[k].text == "]" || t[k].text == "}")) {
                if (--depth == 0) break;
            } else if (t[k].kind == Token::String) {
                std::string joined;
                const int line = t[k].line;
                std::string problem;
                while (k < t.size() && t[k].kind == Token::String) {
                    const std::string part = KeyOf(t[k].text, problem);
                    if (!problem.empty()) break;
                    joined += part;
                    ++k;
                }
                --k;
                if (!problem.empty()) {
                    std::fprintf(stderr,
                                 "%s:%d: a translated text with %s cannot be written in a translation file\n",
                                 shown.c_str(), line, problem.c_str());
                    ok = false;
                    continue;
                }
                if (joined.find('"') != std::string::npos) {
                    std::fprintf(stderr, "%s:%d: a translated text holds a double quote\n", shown.c_str(),
                                 line);
                    ok = false;
                    continue;
                }
                if (joined.empty()) continue;
                keys.emplace(joined, Place{shown, line});
                ++literal;
                if (routine == "TrCountKeys" || (routine == "TrCount" && literal == 2))
                    for (const char* form : kPluralForms)
                        keys.emplace(joined + "|" + form, Place{shown, line});
            }
        }
        i = k;
    }
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUT.txt [--places PLACES.txt] FOLDER...\n", argv[0]);
        return 2;
    }
    const std::string outPath = argv[1];
    std::string placesPath;
    std::vector<fs::path> roots;
    for (int a = 2; a < argc; ++a) {
        if (std::string(argv[a]) == "--places" && a + 1 < argc)
            placesPath = argv[++a];
        else
            roots.emplace_back(argv[a]);
    }
    std::vector<fs::path> files;
    for (const fs::path& root : roots) {
        if (fs::is_regular_file(root)) {
            files.push_back(root);
            continue;
        }
        for (const auto& e : fs::recursive_directory_iterator(root)) {
            const std::string ext = e.path().extension().string();
            if (e.is_regular_file() && (ext == ".cpp" || ext == ".h")) files.push_back(e.path());
        }
    }
    std::sort(files.begin(), files.end());
    std::map<std::string, Place> keys;
    bool ok = true;
    for (const fs::path& f : files) {
        std::string shown = f.string();
        for (const fs::path& root : roots) {
            const std::string r = root.parent_path().string();
            if (!r.empty() && shown.rfind(r + "/", 0) == 0) {
                shown = shown.substr(r.size() + 1);
                break;
            }
        }
        ok = CollectFile(f, shown, keys) && ok;
    }
    if (!ok) return 1;
    std::ostringstream list;
    for (const auto& [key, place] : keys)
        list << key << '\n';
    // Written only when it changes, so what depends on it is not rebuilt for nothing.
    std::string old;
    {
        std::ifstream in(outPath, std::ios::binary);
        std::stringstream buf;
        buf << in.rdbuf();
        old = buf.str();
    }
    if (old != list.str()) std::ofstream(outPath, std::ios::binary) << list.str();
    if (!placesPath.empty()) {
        std::ofstream places(placesPath, std::ios::binary);
        for (const auto& [key, place] : keys)
            places << place.file << ':' << place.line << '\t' << key << '\n';
    }
    return 0;
}
