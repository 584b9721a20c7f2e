#include "app/Sound.h"

#include <array>
#include <cctype>
#include <climits>
#include <string_view>

#include "platform/Profile.h"
#include "platform/Sound.h"
#include "platform/System.h"

namespace {

constexpr std::array<std::string_view, 24> kLanguages = {
    "Arabic",     "Bulgarian", "Croatian", "Czech",     "Danish",    "Dutch",    "English",    "French",
    "German",     "Greek",     "Hebrew",   "Hungarian", "Italian",   "Japanese", "Macedonian", "Polish",
    "Portuguese", "Romanian",  "Russian",  "Serbian",   "Slovenian", "Spanish",  "Swedish",    "Turkish"};

// The language a fresh installation starts in: the last word of the "language" file beside the
// program when it names a known language, else English.
std::string DefaultLanguage() {
    std::string text;
    if (!platform::ReadFile(platform::ProgramFolder() + "language", text, 1u << 16)) return "English";
    std::string word;
    std::size_t end = text.size();
    while (end > 0 && std::isspace(static_cast<unsigned char>(text[end - 1])))
        --end;
    std::size_t begin = end;
    while (begin > 0 && !std::isspace(static_cast<unsigned char>(text[begin - 1])))
        --begin;
    word = text.substr(begin, end - begin);
    for (std::string_view name : kLanguages)
        if (word == name) return word;
    return "English";
}

const char* FixedSound(int number) {
    switch (number) {
    case 0:
        return "0";
    case 1111:
        return "dice";
    case 1112:
        return "connect";
    case 1113:
        return "no_time";
    case 1200:
        return "moveok";
    case 1201:
        return "showok";
    default:
        return nullptr;
    }
}

} // namespace

CSound::~CSound() = default;

void CSound::Play(int number, const std::string& side, int useSides, int variant) {
    if (variant == 1) number = number > INT_MAX - 100 ? INT_MAX : number + 100;
    const std::string language = platform::GetProfileString("Options", "language", DefaultLanguage());
    std::string path;
    if (const char* fixed = FixedSound(number)) {
        path = std::string("Sound/") + fixed;
    } else {
        path = "Sound/" + language + "/";
        if (useSides == 1 && (side == "left" || side == "right")) path += side + "/";
        path += std::to_string(number);
    }
    const std::string file = platform::ProgramFolder() + path + ".wav";
    if (!platform::FileExists(file)) return;
    const bool async = number == 0 || number > 1000;
    platform::Sound().PlayWav(file, !async);
}

void CSound::PlayEffect(const std::string& name, bool wait) {
    platform::Sound().PlayWav(platform::ProgramFolder() + "Sound/effects/" + name + ".wav", wait);
}
