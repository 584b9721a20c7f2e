#pragma once
// Conversion between our UTF-8 texts and the Windows code pages that players' texts are written in
// (932, 1250 to 1258; 65001 is UTF-8 itself). Every function takes any bytes: what cannot be
// decoded or cannot be shown becomes "?", nothing throws.
#include <string>

namespace platform {

constexpr int kCodePageUtf8 = 65001;

// Bytes in the code page -> UTF-8. A byte (or byte pair) the code page does not define becomes "?".
// An unknown code page keeps ASCII and turns every other byte into "?".
std::string FromCodePage(const std::string& bytes, int codePage);
// UTF-8 -> bytes in the code page. A character the code page lacks, and every byte that is not
// part of a valid UTF-8 sequence, becomes "?".
std::string ToCodePage(const std::string& utf8, int codePage);

bool IsValidUtf8(const std::string& text);
// Valid UTF-8 with every malformed byte replaced by "?".
std::string SanitizeUtf8(const std::string& text);
// Length in bytes of the UTF-8 character that starts at text[pos] (1 for a malformed byte).
std::size_t Utf8CharLength(const std::string& text, std::size_t pos);

// The character set the screen texts are limited to: UTF-8 here, so every script can be shown.
// Tests set a Windows code page to see what a system without a script does.
int SystemCodePage();
void SetSystemCodePage(int codePage);
// The UTF-8 text as the system's character set can show it: characters outside it become "?".
std::string ToSystemCharset(const std::string& utf8);

} // namespace platform
