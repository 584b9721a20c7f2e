#include "app/Languages.h"
#include "app/TrKey.h"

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
