#include "app/Languages.h"

const std::array<LanguageInfo, kLanguageCount> kLanguages{{
    {"Arabic", 1256, 32799, LanguageAdvice::General},
    {"Bulgarian", 1251, 32800, LanguageAdvice::Bulgarian},
    {"Croatian", 1252, 32801, LanguageAdvice::None},
    {"Czech", 1252, 32802, LanguageAdvice::None},
    {"Danish", 1252, 32803, LanguageAdvice::None},
    {"Dutch", 1252, 32804, LanguageAdvice::None},
    {"English", 1252, 32805, LanguageAdvice::None},
    {"French", 1252, 32806, LanguageAdvice::None},
    {"German", 1252, 32807, LanguageAdvice::None},
    {"Greek", 1253, 32808, LanguageAdvice::General},
    {"Hebrew", 1255, 32809, LanguageAdvice::General},
    {"Hungarian", 1252, 32810, LanguageAdvice::None},
    {"Italian", 1252, 32811, LanguageAdvice::None},
    {"Japanese", 932, 32812, LanguageAdvice::General},
    {"Macedonian", 1251, 32813, LanguageAdvice::General},
    {"Polish", 1252, 32814, LanguageAdvice::None},
    {"Portuguese", 1252, 32815, LanguageAdvice::None},
    {"Romanian", 1252, 32816, LanguageAdvice::None},
    {"Russian", 1251, 32817, LanguageAdvice::General},
    {"Serbian", 1252, 32818, LanguageAdvice::None},
    {"Slovenian", 1252, 32837, LanguageAdvice::None},
    {"Spanish", 1252, 32838, LanguageAdvice::None},
    {"Swedish", 1252, 32839, LanguageAdvice::None},
    {"Turkish", 1254, 32840, LanguageAdvice::None},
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
