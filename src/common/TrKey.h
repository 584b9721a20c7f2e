#pragma once

#include <array>

// Marks an English text that is translated where it is shown (CMain::Tr) rather than where it is
// written, as in a table of texts: the build's key collector takes every text inside TrKey, TrKeys
// and Tr into the list the translation files are checked against.
constexpr const char* TrKey(const char* english) {
    return english;
}

// A table of such texts.
template <typename... Texts> constexpr std::array<const char*, sizeof...(Texts)> TrKeys(Texts... english) {
    return {english...};
}

// A table of plural words read after a count (CMain::TrCount): the collector also lists each one's
// forms for the languages that have more than a singular and a plural.
template <typename... Texts>
constexpr std::array<const char*, sizeof...(Texts)> TrCountKeys(Texts... english) {
    return {english...};
}
