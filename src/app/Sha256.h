#pragma once
// SHA-256, to check a downloaded package against the digest its site publishes beside it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class CSha256 {
public:
    CSha256();
    void Update(const void* data, std::size_t size);
    void Update(std::string_view bytes) { Update(bytes.data(), bytes.size()); }
    std::string HexDigest(); // 64 lower-case hex digits; ends the computation

private:
    void Block(const unsigned char* p);
    std::uint32_t m_h[8];
    unsigned char m_buf[64];
    std::size_t m_used = 0;
    std::uint64_t m_length = 0; // bytes
};

std::string Sha256Hex(std::string_view bytes);
// The digest of a file, read in blocks; false when it cannot be read.
bool Sha256OfFile(const std::string& path, std::string& hex);
