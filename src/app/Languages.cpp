#include "app/Languages.h"

#include <utility>

#include "common/TrKey.h"

const std::array<LanguageInfo, kLanguageCount> kLanguages{{
    {TrKey("Arabic"), 1256, 32799, LanguageAdvice::General},
    {TrKey("Bulgarian"), 1251, 32800, LanguageAdvice::Bulgarian},
    {TrKey("Croatian"), 1252, 32801, LanguageAdvice::None},
    {TrKey("Czech"), 1252, 32802, LanguageAdvice::None},
    {TrKey("Danish"), 1252, 32803, LanguageAdvice::None},
    {TrKey("Dutch"), 1252, 32804, LanguageAdvice::None},
    {TrKey("English"), 1252, 32805, LanguageAdvice::None},
    {TrKey("French"), 1252, 32806, LanguageAdvice::None},
    {TrKey("German"), 1252, 32807, LanguageAdvice::None},
    {TrKey("Greek"), 1253, 32808, LanguageAdvice::General},
    {TrKey("Hebrew"), 1255, 32809, LanguageAdvice::General},
    {TrKey("Hungarian"), 1252, 32810, LanguageAdvice::None},
    {TrKey("Italian"), 1252, 32811, LanguageAdvice::None},
    {TrKey("Japanese"), 932, 32812, LanguageAdvice::General},
    {TrKey("Macedonian"), 1251, 32813, LanguageAdvice::General},
    {TrKey("Polish"), 1252, 32814, LanguageAdvice::None},
    {TrKey("Portuguese"), 1252, 32815, LanguageAdvice::None},
    {TrKey("Romanian"), 1252, 32816, LanguageAdvice::None},
    {TrKey("Russian"), 1251, 32817, LanguageAdvice::General},
    {TrKey("Serbian"), 1252, 32818, LanguageAdvice::None},
    {TrKey("Slovenian"), 1252, 32837, LanguageAdvice::None},
    {TrKey("Spanish"), 1252, 32838, LanguageAdvice::None},
    {TrKey("Swedish"), 1252, 32839, LanguageAdvice::None},
    {TrKey("Turkish"), 1254, 32840, LanguageAdvice::None},
}};

const LanguageInfo* FindLanguage(const std::string& name) {
    for (const auto& l : kLanguages)
        if (name == l.name) return &l;
    return nullptr;
}

const LanguageInfo* FindLanguageByCommand(int commandId) {
    for (const auto& l : kLanguages)
        if (l.commandId == commandId) return &l;
    return nullptr;
}

namespace {

using P = PluralCategory;

// The rule families of the list. Turkish and Hungarian keep a singular after any count, which their
// plural keys already hold.
enum class Rule {
    NoPlural,     // one form for every count, a counter word where the plural key names a thing (Japanese)
    OneOther,     // 1 / else (English and most others)
    ZeroOneOther, // 0 and 1 / else (French)
    OneEndsInOne, // 1, 21, 31 ... but not 11 / else (Macedonian)
    EastSlavic,   // 1, 21 / 2-4, 22-24 / else many (Russian)
    Polish,       // 1 / 2-4, 22-24 / else many
    Czech,        // 1 / 2-4 / else
    SouthSlavic,  // 1, 21 / 2-4, 22-24 / else (Croatian, Serbian)
    Slovenian,    // 1, 101 / 2, 102 / 3-4, 103-104 / else
    Romanian,     // 1 / 0, 2-19, 101-119 / else
    Arabic,       // 0 / 1 / 2 / 3-10, 103-110 / 11-99, 111-199 / else
};

Rule RuleOf(const std::string& language) {
    static const std::pair<const char*, Rule> kRules[] = {
        {"Arabic", Rule::Arabic},       {"Croatian", Rule::SouthSlavic}, {"Czech", Rule::Czech},
        {"French", Rule::ZeroOneOther}, {"Japanese", Rule::NoPlural},    {"Macedonian", Rule::OneEndsInOne},
        {"Polish", Rule::Polish},       {"Romanian", Rule::Romanian},    {"Russian", Rule::EastSlavic},
        {"Serbian", Rule::SouthSlavic}, {"Slovenian", Rule::Slovenian},
    };
    for (const auto& [name, rule] : kRules)
        if (language == name) return rule;
    return Rule::OneOther;
}

} // namespace

PluralCategory PluralCategoryOf(const std::string& language, long long count) {
    // The magnitude only: a loss of 5 IMPs reads as 5.
    const unsigned long long n =
        count < 0 ? 0ull - static_cast<unsigned long long>(count) : static_cast<unsigned long long>(count);
    const unsigned long long n10 = n % 10, n100 = n % 100;
    const bool twoToFour = n10 >= 2 && n10 <= 4 && !(n100 >= 12 && n100 <= 14);
    switch (RuleOf(language)) {
    case Rule::NoPlural:
        return P::Other;
    case Rule::OneOther:
        return n == 1 ? P::One : P::Other;
    case Rule::ZeroOneOther:
        return n <= 1 ? P::One : P::Other;
    case Rule::OneEndsInOne:
        return n10 == 1 && n100 != 11 ? P::One : P::Other;
    case Rule::EastSlavic:
        if (n10 == 1 && n100 != 11) return P::One;
        return twoToFour ? P::Few : P::Many;
    case Rule::Polish:
        if (n == 1) return P::One;
        return twoToFour ? P::Few : P::Many;
    case Rule::Czech:
        if (n == 1) return P::One;
        return n >= 2 && n <= 4 ? P::Few : P::Other;
    case Rule::SouthSlavic:
        if (n10 == 1 && n100 != 11) return P::One;
        return twoToFour ? P::Few : P::Other;
    case Rule::Slovenian:
        if (n100 == 1) return P::One;
        if (n100 == 2) return P::Two;
        return n100 == 3 || n100 == 4 ? P::Few : P::Other;
    case Rule::Romanian:
        if (n == 1) return P::One;
        return n == 0 || (n100 >= 1 && n100 <= 19) ? P::Few : P::Other;
    case Rule::Arabic:
        if (n <= 2) return n == 0 ? P::Zero : n == 1 ? P::One : P::Two;
        if (n100 >= 3 && n100 <= 10) return P::Few;
        return n100 >= 11 ? P::Many : P::Other;
    }
    return P::Other;
}

std::vector<PluralCategory> PluralFormsOf(const std::string& language) {
    switch (RuleOf(language)) {
    case Rule::NoPlural:
        return {P::Other};
    case Rule::EastSlavic:
    case Rule::Polish:
        return {P::Few, P::Many};
    case Rule::Czech:
    case Rule::SouthSlavic:
    case Rule::Romanian:
        return {P::Few, P::Other};
    case Rule::Slovenian:
        return {P::Two, P::Few, P::Other};
    case Rule::Arabic:
        return {P::Zero, P::Two, P::Few, P::Many, P::Other};
    default:
        return {};
    }
}

const char* PluralCategoryName(PluralCategory category) {
    static const char* const kNames[] = {"zero", "one", "two", "few", "many", "other"};
    return kNames[static_cast<int>(category)];
}
