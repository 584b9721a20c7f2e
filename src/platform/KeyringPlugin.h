#pragma once
// The desktop keyring's client is a plugin of its own (morvanti-keyring.so, beside the program),
// opened at the first secret asked for, so that QtKeychain is not loaded before the first window is
// painted. One version of the interface is built with the program.
#include <cstddef>

namespace platform {

enum class KeyringOp { Store, Read, Delete };
enum class KeyringOutcome { Done, NotFound, Failed, NoKeyring, NoAnswer };

// Runs one job on the session's keyring and waits for it in a local event loop, at most `waitMs`
// (NoAnswer after that; the job deletes itself when it finishes at last). Store keeps `size` bytes
// of `data`; Read hands the secret to `read(readContext, bytes, size)`. Where it fails, the
// keyring's reason goes to `error` (at most `errorSize` bytes with its end).
using KeyringCallFn = KeyringOutcome (*)(KeyringOp op, const char* service, const char* key, const char* data,
                                         std::size_t size, void (*read)(void*, const char*, std::size_t),
                                         void* readContext, int waitMs, char* error, std::size_t errorSize);
inline constexpr const char* kKeyringCall = "mg_keyring_call";
inline constexpr const char* kKeyringPlugin = "morvanti-keyring.so";

} // namespace platform
