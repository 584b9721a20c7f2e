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

private:
    std::shared_ptr<Impl> m_impl;
};
