#include "app/Sound.h"

#include <climits>

#include "app/Main.h"
#include "platform/Profile.h"
#include "platform/Sound.h"
#include "platform/System.h"

namespace {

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
    const std::string language = platform::GetProfileString("Options", "language", CMain::GetValidLanguage());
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
