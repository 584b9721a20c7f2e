#pragma once
// A decoded picture (GIF, JPG, PNG), shared cheaply by copy.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

class CDecodedImage {
public:
    struct Impl;
    CDecodedImage();
    ~CDecodedImage();
    CDecodedImage(const CDecodedImage&);
    CDecodedImage& operator=(const CDecodedImage&);

    // Decodes an image file held in memory; false leaves the object empty.
    bool Decode(const std::uint8_t* data, std::size_t size);
    // Reads a file in the generator's fast form (raw pixels) straight into the picture; false, and
    // the object empty, for a file that is not one whole such picture of at most `maxBytes`.
    bool ReadFastFile(const std::string& path, std::int64_t maxBytes);
    void Reset();
    bool IsNull() const;
    int Width() const;  // pixels
    int Height() const; // pixels
    const Impl* impl() const { return m_impl.get(); }
    // Both hold the one decoded image.
    bool SameImage(const CDecodedImage& other) const { return m_impl && m_impl == other.m_impl; }

    // Pictures of files are decoded once per process and shared, immutable. `key` names a file as it
    // was read (path, length and time of the last write); what was shared under it is found while
    // any holder keeps it.
    static bool FindShared(const std::string& key, CDecodedImage& out);
    static void Share(const std::string& key, const CDecodedImage& image);

private:
    std::shared_ptr<Impl> m_impl;
};
