#pragma once
// The 24 languages the program speaks: the English name (also the translation folder, in lower
// case, the sound folder and the "Options" value "language"), the Windows code page their players
// write in, and the command of the "Language" menu.
#include <array>
#include <string>
#include <vector>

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

// The plural categories of the Unicode plural rules, as far as whole counts need them.
enum class PluralCategory { Zero, One, Two, Few, Many, Other };

// The category a whole count (its absolute value) falls in for a language. A language whose words
// have only a singular and a plural answers One or Other; a name outside the list counts as English.
PluralCategory PluralCategoryOf(const std::string& language, long long count);
// The categories besides One whose forms a language's translation file holds as keys of their own:
// the plural key followed by "|" and the category's name ("Cards|few"). Empty for a language whose
// singular and plural keys say it all.
std::vector<PluralCategory> PluralFormsOf(const std::string& language);
// "zero", "one", "two", "few", "many", "other".
const char* PluralCategoryName(PluralCategory category);
