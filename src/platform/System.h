#pragma once
// Facts about the machine and the process. Tests inject their own through SetSystemFacts.
#include <cstdint>
#include <string>

namespace platform {

struct SystemFacts {
    virtual ~SystemFacts() = default;
    virtual std::string UserName() = 0;     // empty when unknown
    virtual std::string ComputerName() = 0; // empty when unknown
    // A stable number of this machine's system volume (the original read the volume serial number).
    virtual std::uint32_t VolumeSerial() = 0;
    virtual std::int64_t UtcSeconds() = 0;  // seconds since 1970 UTC
    virtual int ScreenWidth() = 0;          // pixels of the primary screen
    virtual int ScreenHeight() = 0;
    virtual int CaptionHeight() = 0;        // a caption button's height
    virtual int MenuBarHeight() = 0;        // a menu bar button's height
};

SystemFacts& System();
// nullptr restores the real facts.
void SetSystemFacts(SystemFacts* facts);

// The folder of the executable, ending with "/"; tests may set another one.
std::string ProgramFolder();
void SetProgramFolder(const std::string& folder);

// Where downloads go, ending with "/": the program's folder under the user's XDG cache folder
// (the program folder may not be writable, and it is shared by every user). Tests may set another.
std::string DownloadFolder();
void SetDownloadFolder(const std::string& folder);

// Milliseconds of a monotonic clock (the test kit's manual clock when installed).
std::uint64_t TickCount();

// A regular file that can be opened for reading.
bool FileExists(const std::string& path);
// The whole file in binary; false when it is missing, unreadable or larger than maxBytes.
bool ReadFile(const std::string& path, std::string& out, std::size_t maxBytes = 64u << 20);
bool MakeDirectories(const std::string& path);

} // namespace platform
