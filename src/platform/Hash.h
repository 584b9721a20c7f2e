#pragma once
// Digests, for checking a downloaded package against the one its site publishes beside it.
#include <string>
#include <string_view>

namespace platform {

// SHA-256 as 64 lower-case hex digits.
std::string Sha256Hex(std::string_view bytes);
// The digest of a file, read in blocks; false (and `hex` unchanged) when it cannot be read.
bool Sha256OfFile(const std::string& path, std::string& hex);

} // namespace platform
