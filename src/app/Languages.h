#pragma once
// The 24 languages the program speaks: the English name (also the translation folder, in lower
// case, the sound folder and the "Options" value "language"), the Windows code page their players
// write in, and the command of the "Language" menu.
#include <array>
#include <string>

enum class LanguageAdvice {
    None,      // the script is Latin: nothing to check
    General,   // a script of its own: advise changing the system's locale when it cannot be shown
    Bulgarian, // the same advice in Bulgarian (transliterated) and the help page
};

struct LanguageInfo {
    const char* name;
    int codePage;
    int commandId;
    LanguageAdvice advice;
};

constexpr int kLanguageCount = 24;
extern const std::array<LanguageInfo, kLanguageCount> kLanguages;

// The entry of a name (exact, case-sensitive), or nullptr.
const LanguageInfo* FindLanguage(const std::string& name);
// The entry of a "Language" menu command, or nullptr.
const LanguageInfo* FindLanguageByCommand(int commandId);
