// Files, folders and machine facts of the real system layer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/Log.h"
#include "platform/Sound.h"
#include "platform/System.h"
#include "platform/testkit/TestKit.h"

namespace {

TEST(SystemTest, FilesExistOnlyAsReadableRegularFilesAndReadsRespectTheirCap) {
    testkit::TempDir dir;
    const std::string file = dir.Write("data.bin", std::string("a\0b\xff", 4));
    EXPECT_TRUE(platform::FileExists(file));
    EXPECT_FALSE(platform::FileExists(dir.path())) << "a folder is not a file";
    EXPECT_FALSE(platform::FileExists(dir.path() + "missing"));

    std::string out = "stale";
    ASSERT_TRUE(platform::ReadFile(file, out));
    EXPECT_EQ(out, std::string("a\0b\xff", 4));
    EXPECT_FALSE(platform::ReadFile(file, out, 3)) << "larger than the cap";
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(platform::ReadFile(dir.path() + "missing", out));
    EXPECT_FALSE(platform::ReadFile(dir.path(), out));

    EXPECT_TRUE(platform::MakeDirectories(dir.path() + "files/download"));
    EXPECT_TRUE(platform::MakeDirectories(dir.path() + "files/download")) << "an existing folder is fine";
    EXPECT_FALSE(platform::MakeDirectories(file + "/below-a-file"));
}

TEST(SystemTest, TheProgramFolderEndsWithASlashAndMayBeSetAndRestored) {
    platform::SetProgramFolder("");
    const std::string real = platform::ProgramFolder();
    ASSERT_FALSE(real.empty());
    EXPECT_EQ(real.back(), '/');
    EXPECT_TRUE(platform::FileExists(real + "test_platform")) << real;

    platform::SetProgramFolder("/opt/morvanti");
    EXPECT_EQ(platform::ProgramFolder(), "/opt/morvanti/");
    platform::SetProgramFolder("");
    EXPECT_EQ(platform::ProgramFolder(), real);
}

TEST(SystemTest, DownloadsGoToTheProgramsFolderInTheUsersCache) {
    testkit::TempDir home;
    const char* oldXdg = std::getenv("XDG_CACHE_HOME");
    const std::string savedXdg = oldXdg ? oldXdg : "";
    platform::SetDownloadFolder("");
    setenv("XDG_CACHE_HOME", (home.path() + "cache").c_str(), 1);
    EXPECT_EQ(platform::DownloadFolder(), home.path() + "cache/morvanti-games/");
    unsetenv("XDG_CACHE_HOME"); // the XDG default
    const char* userHome = std::getenv("HOME");
    ASSERT_NE(userHome, nullptr);
    EXPECT_EQ(platform::DownloadFolder(), std::string(userHome) + "/.cache/morvanti-games/");
    EXPECT_NE(platform::DownloadFolder().rfind(platform::ProgramFolder(), 0), 0u)
        << "never in the program folder";
    if (oldXdg) setenv("XDG_CACHE_HOME", savedXdg.c_str(), 1);

    platform::SetDownloadFolder(home.path() + "d");
    EXPECT_EQ(platform::DownloadFolder(), home.path() + "d/");
}

TEST(SystemTest, TheRealFactsAreStableAndPlausible) {
    platform::SetSystemFacts(nullptr);
    platform::SystemFacts& facts = platform::System();
    EXPECT_EQ(facts.VolumeSerial(), facts.VolumeSerial());
    EXPECT_GT(facts.UtcSeconds(), 1'600'000'000);
    EXPECT_GT(facts.ScreenWidth(), 0);
    EXPECT_GT(facts.ScreenHeight(), 0);
    EXPECT_GT(facts.CaptionHeight() + facts.MenuBarHeight(), 0);
    EXPECT_FALSE(facts.ComputerName().empty());

    testkit::FakeSystem fake;
    platform::SetSystemFacts(&fake);
    EXPECT_EQ(&platform::System(), &fake);
    platform::SetSystemFacts(nullptr);
    EXPECT_NE(&platform::System(), &fake);
}

// A minimal RIFF file of the given format and sample bytes.
std::string Wav(int format, int channels, int rate, int bits, const std::string& samples,
                std::uint32_t declared = 0xFFFFFFFFu) {
    auto le = [](std::uint32_t v, int n) {
        std::string s;
        for (int i = 0; i < n; ++i)
            s += static_cast<char>((v >> (8 * i)) & 0xff);
        return s;
    };
    const int align = channels * bits / 8;
    std::string fmt = le(static_cast<std::uint32_t>(format), 2) +
                      le(static_cast<std::uint32_t>(channels), 2) + le(static_cast<std::uint32_t>(rate), 4) +
                      le(static_cast<std::uint32_t>(rate * align), 4) +
                      le(static_cast<std::uint32_t>(align), 2) + le(static_cast<std::uint32_t>(bits), 2);
    const std::uint32_t size =
        declared == 0xFFFFFFFFu ? static_cast<std::uint32_t>(samples.size()) : declared;
    std::string body = "WAVE" + std::string("LIST") + le(3, 4) + "abc" + std::string(1, '\0') + "fmt " +
                       le(16, 4) + fmt + "data" + le(size, 4) + samples;
    return "RIFF" + le(static_cast<std::uint32_t>(body.size()), 4) + body;
}

TEST(WavTest, PlayableFilesGiveTheirFormatAndLength) {
    platform::WavInfo info;
    std::string error;
    ASSERT_TRUE(platform::ParseWav(Wav(1, 2, 8000, 16, std::string(8000 * 4, '\0')), info, error)) << error;
    EXPECT_EQ(info.channels, 2);
    EXPECT_EQ(info.sampleRate, 8000);
    EXPECT_EQ(info.bitsPerSample, 16);
    EXPECT_FALSE(info.isFloat);
    EXPECT_EQ(info.dataBytes, 32000u);
    EXPECT_EQ(info.DurationMs(), 1000u);

    ASSERT_TRUE(platform::ParseWav(Wav(3, 1, 44100, 32, std::string(441 * 4, '\0')), info, error)) << error;
    EXPECT_TRUE(info.isFloat);
    EXPECT_EQ(info.DurationMs(), 10u);

    // A data chunk cut short plays the whole frames that are there.
    ASSERT_TRUE(platform::ParseWav(Wav(1, 2, 8000, 16, std::string(10, '\0'), 4000), info, error)) << error;
    EXPECT_EQ(info.dataBytes, 8u);
}

TEST(WavTest, DamagedOrUnsupportedFilesAreRefusedWithAReason) {
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"not riff", "RIFX1234WAVEfmt "},
        {"header only", Wav(1, 1, 8000, 16, "").substr(0, 20)},
        {"no samples", Wav(1, 1, 8000, 16, "")},
        {"compressed", Wav(2, 1, 8000, 4, std::string(100, '\0'))},
        {"no channels", Wav(1, 0, 8000, 16, std::string(100, '\0'))},
        {"absurd rate", Wav(1, 1, 5, 16, std::string(100, '\0'))},
        {"odd bits", Wav(1, 1, 8000, 12, std::string(100, '\0'))},
        {"huge declared chunk", std::string("RIFF\x10\0\0\0WAVEfmt \xff\xff\xff\x7f", 20)},
    };
    for (const auto& c : cases) {
        platform::WavInfo info;
        std::string error;
        EXPECT_FALSE(platform::ParseWav(c.bytes, info, error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
}

// Whether a shared object whose file name holds `name` is mapped into this process.
bool Mapped(const std::string& name) {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find(name) != std::string::npos) return true;
    return false;
}

// The desktop's output is a plugin beside the program, opened at the first sound: the audio
// libraries are not loaded before the first window. The plugin is found and answers; a sound server
// that is not there (never the desktop's own speakers from a test) is said once and nothing plays.
TEST(DesktopSound, TheAudioLibrariesComeWithTheFirstSoundAndNotBefore) {
    EXPECT_FALSE(Mapped("libQt6Multimedia.so")) << "the program links the audio libraries again";
    EXPECT_FALSE(Mapped("morvanti-sound.so"));
    setenv("PULSE_SERVER", "unix:/nonexistent/morvanti-test", 1);
    testkit::TempDir dir;
    const std::string file = dir.Write("tick.wav", Wav(1, 1, 8000, 16, std::string(160, '\0')));
    std::string log;
    platform::SetLogCapture(&log);
    platform::SetSoundPlayer(nullptr);
    platform::Sound().PlayWav(file, true);
    platform::Sound().Stop();
    platform::Sound().PlayWav(dir.path() + "missing.wav", false);
    testkit::ResetAll();
    platform::SetLogCapture(nullptr);
    EXPECT_TRUE(Mapped("morvanti-sound.so"));
    EXPECT_TRUE(Mapped("libQt6Multimedia.so"));
    EXPECT_EQ(log.find("cannot open"), std::string::npos) << log;
    EXPECT_NE(log.find("no audio output device; sounds are off"), std::string::npos) << log;
    EXPECT_NE(log.find("cannot read " + dir.path() + "missing.wav"), std::string::npos) << log;
}

} // namespace
