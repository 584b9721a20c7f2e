#include <string>

#include "app/Main.h"
#include "app/SafeName.h"
#include "games/table/TableKit.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"

namespace {
// A set name from the settings names a folder under files/cards: anything else gets the default.
std::string SetFolder(const char* key, const char* def) {
    const std::string name = platform::GetProfileString("Options", key, def);
    return IsSafeFileName(name) ? name : std::string(def);
}
} // namespace

bool table::LoadCardPictures(std::span<CPicture> pictures, int lowestRank) {
    const std::string cards = CMain::GetAppDir() + "files/cards/";
    bool failed = false;
    auto load = [&](std::size_t element, const std::string& path) {
        if (element >= pictures.size()) return;
        CPicture& p = pictures[element];
        p.m_File = path;
        if (!p.Load(path)) failed = true;
    };
    const std::string faces = SetFolder("facenew", "cards_1");
    if (lowestRank >= 2 && lowestRank <= 14) {
        std::size_t element = 1;
        for (int suit = 1; suit <= 4; ++suit)
            for (int rank = lowestRank; rank <= 14; ++rank)
                load(element++, cards + faces + "/" + std::to_string(suit * 100 + rank) + ".gif");
    }
    const std::string backs = SetFolder("backnew", "back_1");
    const int back = platform::GetProfileInt("Options", "grabnew", 1);
    load(0, cards + backs + "/" + std::to_string(back) + ".gif");
    if (failed) platform::AfxMessageBox(CMain::Tr("Error Loading cards"), MB_OK);
    return !failed;
}

std::string table::PictureSetFile(const std::string& folder, int set, const std::string& rest) {
    return folder + std::to_string(set) + rest;
}

bool table::LoadPictureSetQuietly(std::span<const PictureFile> set) {
    const std::string dir = CMain::GetAppDir();
    bool failed = false;
    for (const PictureFile& item : set) {
        if (item.picture == nullptr) continue;
        item.picture->m_File = dir + item.file;
        if (!item.picture->Load(item.picture->m_File)) failed = true;
    }
    return !failed;
}

bool table::LoadPictureSet(std::span<const PictureFile> set) {
    const bool loaded = LoadPictureSetQuietly(set);
    if (!loaded) platform::AfxMessageBox(CMain::Tr("Error Loading pictures"), MB_OK);
    return loaded;
}
