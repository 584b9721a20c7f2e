// The desktop keyring through QtKeychain, in a plugin opened at the first call (KeyringPlugin.h).
// A keyring that never answers costs a few seconds once, not a hang: later calls then fail at once.
#include "platform/Keyring.h"

#include <dlfcn.h>

#include <QCoreApplication>

#include "platform/KeyringPlugin.h"
#include "platform/Log.h"

namespace platform {

namespace {
KeyringBackend* g_keyringBackend = nullptr;

constexpr int kJobMs = 3000;
const char* const kService = "Morvanti Games";

// Set once a call found no keyring (or none that answers): later calls fail at once.
bool g_unavailable = false;

// The plugin's entry, opened once from the program's own folder; null (said once) when it is not there.
KeyringCallFn Plugin() {
    static const KeyringCallFn call = [] {
        const std::string path = QCoreApplication::applicationDirPath().toStdString() + "/" + kKeyringPlugin;
        void* plugin = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        auto found = plugin ? reinterpret_cast<KeyringCallFn>(::dlsym(plugin, kKeyringCall)) : nullptr;
        if (!found) {
            const char* why = ::dlerror();
            Log("keyring", "cannot open " + path + (why ? std::string(": ") + why : std::string()));
        }
        return found;
    }();
    return call;
}

void Keep(void* to, const char* bytes, std::size_t size) {
    static_cast<std::string*>(to)->assign(bytes, size);
}

enum class Outcome { Done, NotFound, Failed };

Outcome Run(KeyringOp op, const std::string& key, const std::string& data = {}, std::string* read = nullptr) {
    if (g_unavailable || !QCoreApplication::instance()) return Outcome::Failed;
    const KeyringCallFn call = Plugin();
    if (!call) {
        g_unavailable = true;
        return Outcome::Failed;
    }
    char error[512] = {};
    switch (
        call(op, kService, key.c_str(), data.data(), data.size(), &Keep, read, kJobMs, error, sizeof error)) {
    case KeyringOutcome::Done:
        return Outcome::Done;
    case KeyringOutcome::NotFound:
        return Outcome::NotFound;
    case KeyringOutcome::NoAnswer:
        Log("keyring", "the keyring did not answer");
        g_unavailable = true;
        return Outcome::Failed;
    case KeyringOutcome::NoKeyring:
        Log("keyring", std::string("no keyring: ") + error);
        g_unavailable = true;
        return Outcome::Failed;
    case KeyringOutcome::Failed:
        break;
    }
    Log("keyring", std::string("failed: ") + error);
    return Outcome::Failed;
}
} // namespace

void SetKeyringBackend(KeyringBackend* backend) {
    g_keyringBackend = backend;
}

bool StoreSecret(const std::string& key, const std::string& secret) {
    if (g_keyringBackend) return g_keyringBackend->Store(key, secret);
    return Run(KeyringOp::Store, key, secret) == Outcome::Done;
}

bool ReadSecret(const std::string& key, std::string& secret) {
    secret.clear();
    if (g_keyringBackend) return g_keyringBackend->Read(key, secret);
    std::string data;
    if (Run(KeyringOp::Read, key, {}, &data) != Outcome::Done) return false;
    secret = std::move(data);
    return true;
}

bool DeleteSecret(const std::string& key) {
    if (g_keyringBackend) return g_keyringBackend->Delete(key);
    // Nothing stored under the key is as good as deleted.
    return Run(KeyringOp::Delete, key) != Outcome::Failed;
}

bool KeyringAvailable() {
    if (g_keyringBackend) return g_keyringBackend->Available();
    // A read of a key that nobody stores: a keyring that answers says "not found".
    return Run(KeyringOp::Read, "keyring-probe") != Outcome::Failed;
}

} // namespace platform
