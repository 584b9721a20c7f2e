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
