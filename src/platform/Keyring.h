#pragma once
// The desktop keyring (the Secret Service of the session): secrets kept for the current user, never
// in the settings file. Every call answers false where no keyring runs.
#include <string>

namespace platform {

bool StoreSecret(const std::string& key, const std::string& secret);
// False (and `secret` empty) when there is none or no keyring answers.
bool ReadSecret(const std::string& key, std::string& secret);
bool DeleteSecret(const std::string& key);
// Whether a keyring answers at all (the connect dialog says so when it does not).
bool KeyringAvailable();

// Tests put a keyring of their own in place of the desktop's (nullptr restores it).
struct KeyringBackend {
    virtual ~KeyringBackend() = default;
    virtual bool Store(const std::string& key, const std::string& secret) = 0;
    virtual bool Read(const std::string& key, std::string& secret) = 0;
    virtual bool Delete(const std::string& key) = 0;
    virtual bool Available() = 0;
};
void SetKeyringBackend(KeyringBackend* backend);

} // namespace platform
