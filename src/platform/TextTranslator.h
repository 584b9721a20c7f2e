#pragma once
// The platform's own few texts (the data exchange's warnings) are English keys; the application
// installs its translation here, as the platform cannot call it directly.
#include <string>

namespace platform {

using TextTranslator = std::string (*)(const std::string& english);

// Null restores the untranslated texts.
void SetTextTranslator(TextTranslator translator);
std::string Translate(const std::string& english);

} // namespace platform
