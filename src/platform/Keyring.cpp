#include "platform/Keyring.h"

namespace platform {

namespace {
KeyringBackend* g_backend = nullptr;
} // namespace

void SetKeyringBackend(KeyringBackend* backend) {
    g_backend = backend;
}

bool StoreSecret(const std::string& key, const std::string& secret) {
    return g_backend && g_backend->Store(key, secret);
}

bool ReadSecret(const std::string& key, std::string& secret) {
    secret.clear();
    return g_backend && g_backend->Read(key, secret);
}

bool DeleteSecret(const std::string& key) {
    return g_backend && g_backend->Delete(key);
}

bool KeyringAvailable() {
    return g_backend && g_backend->Available();
}

} // namespace platform
