// CSound: which file each request plays, and whether the caller is held until it ends.
#include <gtest/gtest.h>

#include "app/Main.h"
#include "app/Sound.h"
#include "platform/Profile.h"
#include "platform/Sound.h"
#include "platform/System.h"
#include "platform/testkit/TestKit.h"

namespace {

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetSoundPlayer(&testkit::Sounds());
        testkit::Sounds().played.clear();
        for (const char* folder :
             {"Sound/English/left", "Sound/English/right", "Sound/Bulgarian", "Sound/effects"})
            platform::MakeDirectories(program.path() + folder);
        for (const char* file : {"English/5", "English/left/5", "English/right/5", "English/105",
                                 "English/100", "English/1000", "English/1001", "English/-3", "Bulgarian/5",
                                 "0", "dice", "connect", "no_time", "moveok", "showok"})
            program.Write(std::string("Sound/") + file + ".wav", "RIFF");
        platform::SetProgramFolder(program.path());
    }
    void TearDown() override { platform::SetProgramFolder(""); }

    // What one request played: the path under the program folder and the wait flag, or "".
    std::string PlayOne(int number, const std::string& side, int useSides, int variant,
                        bool* wait = nullptr) {
        testkit::Sounds().played.clear();
        sound.Play(number, side, useSides, variant);
        const auto& played = testkit::Sounds().played;
        if (played.empty()) return "";
        EXPECT_EQ(played.size(), 1u);
        if (wait) *wait = played[0].wait;
        return played[0].path.substr(program.path().size());
    }

    testkit::TempDir program;
    testkit::TempSettings settings;
    CSound sound;
};

TEST_F(SoundTest, PlayPicksTheFileAndWaitsOnlyForVoicesOneToAThousand) {
    const struct {
        const char* language;
        int number;
        const char* side;
        int useSides;
        int variant;
        const char* path; // "" when nothing plays
        bool wait;
    } cases[] = {
        {"English", 5, "left", 1, 0, "Sound/English/left/5.wav", true},
        {"English", 5, "right", 1, 0, "Sound/English/right/5.wav", true},
        {"English", 5, "left", 0, 0, "Sound/English/5.wav", true},
        {"English", 5, "center", 1, 1, "Sound/English/105.wav", true},
        {"English", 5, "Left", 1, 0, "Sound/English/5.wav", true},
        {"English", 5, "left", 2, 0, "Sound/English/5.wav", true},
        {"English", 5, "center", 0, 2, "Sound/English/5.wav", true},
        {"English", 1111, "center", 0, 0, "Sound/dice.wav", false},
        {"Bulgarian", 1111, "left", 1, 0, "Sound/dice.wav", false},
        {"English", 1112, "center", 0, 0, "Sound/connect.wav", false},
        {"English", 1113, "center", 0, 0, "Sound/no_time.wav", false},
        {"English", 1200, "center", 0, 0, "Sound/moveok.wav", false},
        {"English", 1201, "center", 0, 0, "Sound/showok.wav", false},
        {"English", 0, "center", 0, 0, "Sound/0.wav", false},
        {"English", 0, "center", 0, 1, "Sound/English/100.wav", true},
        {"English", 1000, "center", 0, 0, "Sound/English/1000.wav", true},
        {"English", 1001, "center", 0, 0, "Sound/English/1001.wav", false},
        {"English", -3, "center", 0, 0, "Sound/English/-3.wav", true},
        {"Bulgarian", 5, "center", 0, 0, "Sound/Bulgarian/5.wav", true},
        {"English", 7, "center", 0, 0, "", false},
        {"English", 1011, "center", 0, 1, "Sound/dice.wav", false}, // 1011 + 100 is the dice
        {"Bulgarian", 5, "left", 1, 0, "", false},
        {"German", 5, "center", 0, 0, "", false},
    };
    for (const auto& c : cases) {
        platform::WriteProfileString("Options", "language", c.language);
        bool wait = !c.wait;
        EXPECT_EQ(PlayOne(c.number, c.side, c.useSides, c.variant, &wait), c.path)
            << c.language << " " << c.number << " " << c.side << " " << c.useSides << " " << c.variant;
        if (*c.path) {
            EXPECT_EQ(wait, c.wait) << c.number;
        }
    }
}

// Without a setting, the sound folder is the program's current language, which a fresh run takes
// from the installation's "language" file (each block below is such a fresh run).
TEST_F(SoundTest, TheLanguageIsReadAtEveryCallWithTheInstallationsLanguageAsDefault) {
    CMain::SetLanguage("");
    EXPECT_EQ(PlayOne(5, "center", 0, 0), "Sound/English/5.wav") << "no setting and no language file";
    program.Write("language", "installed in\n Bulgarian \n");
    CMain::SetLanguage("");
    EXPECT_EQ(PlayOne(5, "center", 0, 0), "Sound/Bulgarian/5.wav");
    program.Write("language", "Klingon");
    CMain::SetLanguage("");
    EXPECT_EQ(PlayOne(5, "center", 0, 0), "Sound/English/5.wav") << "an unknown language falls back";
    platform::WriteProfileString("Options", "language", "Bulgarian");
    EXPECT_EQ(PlayOne(5, "center", 0, 0), "Sound/Bulgarian/5.wav");
    platform::WriteProfileString("Options", "language", "English");
    EXPECT_EQ(PlayOne(5, "center", 0, 0), "Sound/English/5.wav");
    CMain::SetLanguage("");
}

TEST_F(SoundTest, EffectsArePassedOnUncheckedWithTheCallersWait) {
    sound.PlayEffect("deal", false);
    sound.PlayEffect("rand_cards", true);
    const auto& played = testkit::Sounds().played;
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].path, program.path() + "Sound/effects/deal.wav");
    EXPECT_FALSE(played[0].wait);
    EXPECT_EQ(played[1].path, program.path() + "Sound/effects/rand_cards.wav");
    EXPECT_TRUE(played[1].wait);
}

} // namespace
