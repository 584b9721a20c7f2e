#pragma once
// The profile settings: an INI file under the user's XDG config folder named after the registry key
// and the profile name ("<config>/<key>/<profile>.ini"). Every write is flushed at once, since Exit
// ends the process without any clean-up. MORVANTI_SETTINGS names another file (tests).
#include <string>

namespace platform {
// The section that holds the program's own settings.
inline constexpr const char* kOptions = "Options";

void SetRegistryKey(const std::string& key);
void SetProfileName(const std::string& name);
std::string ProfileFilePath();
// Writes what the settings object still holds to its file (each write already does; the process's
// quick end calls it once more).
void FlushProfile();

int GetProfileInt(const std::string& section, const std::string& key, int def);
std::string GetProfileString(const std::string& section, const std::string& key, const std::string& def);
bool WriteProfileInt(const std::string& section, const std::string& key, int value);
bool WriteProfileString(const std::string& section, const std::string& key, const std::string& value);
// Removes the value from the file (a later read gives the default).
bool DeleteProfileValue(const std::string& section, const std::string& key);
// Forgets the open file so the next call opens the file named by the environment again (tests).
void ResetProfile();
// The program's own settings, in the kOptions section.
inline int GetOptionInt(const std::string& key, int def) {
    return GetProfileInt(kOptions, key, def);
}
inline std::string GetOptionString(const std::string& key, const std::string& def) {
    return GetProfileString(kOptions, key, def);
}
} // namespace platform
