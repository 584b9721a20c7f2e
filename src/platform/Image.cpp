#include "platform/Image.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <algorithm>
#include <cstring>
#include <iterator>
#include <limits>
#include <mutex>
#include <unordered_map>

#include "platform/qt/QtDC.h"

namespace {
// Weak: an image lives as long as its holders, the cache only finds it again.
struct SharedImages {
    std::mutex lock;
    std::unordered_map<std::string, std::weak_ptr<CDecodedImage::Impl>> byKey;
    std::size_t sweepAt = 256;
};
SharedImages& Shared() {
    static SharedImages s;
    return s;
}
} // namespace

bool CDecodedImage::FindShared(const std::string& key, CDecodedImage& out) {
    SharedImages& s = Shared();
    std::lock_guard<std::mutex> guard(s.lock);
    const auto it = s.byKey.find(key);
    if (it == s.byKey.end()) return false;
    std::shared_ptr<Impl> impl = it->second.lock();
    if (!impl) {
        s.byKey.erase(it);
        return false;
    }
    out.m_impl = std::move(impl);
    return true;
}

void CDecodedImage::Share(const std::string& key, const CDecodedImage& image) {
    if (!image.m_impl) return;
    SharedImages& s = Shared();
    std::lock_guard<std::mutex> guard(s.lock);
    s.byKey[key] = image.m_impl;
    // Pictures of players come and go with the tables: forget the ones nobody holds any more.
    if (s.byKey.size() < s.sweepAt) return;
    for (auto it = s.byKey.begin(); it != s.byKey.end();)
        it = it->second.expired() ? s.byKey.erase(it) : std::next(it);
    s.sweepAt = std::max<std::size_t>(256, 2 * s.byKey.size());
}

CDecodedImage::CDecodedImage() = default;
CDecodedImage::~CDecodedImage() = default;
CDecodedImage::CDecodedImage(const CDecodedImage&) = default;
CDecodedImage& CDecodedImage::operator=(const CDecodedImage&) = default;

namespace {
std::uint32_t ReadU32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

// The generator's fast form of a GIF: "MGPX", width, height, pixel format (4 opaque, 5 with alpha,
// Qt's numbers for 32-bit pixels), then the rows top down, four bytes a pixel, as Qt's GIF decoder
// gives them.
constexpr std::size_t kFastHeader = 16;

// False for a header of anything else, or of an absurd size.
bool ReadFastHeader(const std::uint8_t* data, std::uint32_t& w, std::uint32_t& h, std::uint32_t& f) {
    constexpr std::uint32_t kMaxSide = 16384;
    if (std::memcmp(data, "MGPX", 4) != 0) return false;
    w = ReadU32(data + 4), h = ReadU32(data + 8), f = ReadU32(data + 12);
    if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide) return false;
    return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32;
}

// Null for anything else, or for a length that does not match.
QImage DecodeFastForm(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t kHeader = kFastHeader;
    std::uint32_t w = 0, h = 0, f = 0;
    if (size < kHeader || !ReadFastHeader(data, w, h, f)) return {};
    const std::size_t row = std::size_t(w) * 4;
    if (size - kHeader != row * h) return {};
    QImage image{int(w), int(h), QImage::Format(f)};
    if (image.isNull()) return {};
    for (std::uint32_t y = 0; y < h; ++y)
        std::memcpy(image.scanLine(int(y)), data + kHeader + row * y, row);
    return image;
}
} // namespace

bool CDecodedImage::ReadFastFile(const std::string& path, std::int64_t maxBytes) {
    m_impl.reset();
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return false;
    std::uint8_t header[kFastHeader];
    constexpr qint64 kHeaderBytes = kFastHeader;
    if (file.read(reinterpret_cast<char*>(header), kHeaderBytes) != kHeaderBytes) return false;
    std::uint32_t w = 0, h = 0, f = 0;
    if (!ReadFastHeader(header, w, h, f)) return false;
    const std::int64_t rows = std::int64_t(w) * 4 * h;
    if (file.size() != kHeaderBytes + rows || file.size() > maxBytes) return false;
    QImage image{int(w), int(h), QImage::Format(f)};
    if (image.isNull() || image.bytesPerLine() != qsizetype(w) * 4) return false;
    // Into the picture's own memory: no buffer between, nothing cleared first.
    char* to = reinterpret_cast<char*>(image.bits());
    for (std::int64_t done = 0; done < rows;) {
        const qint64 got = file.read(to + done, rows - done);
        if (got <= 0) return false; // the file shrank under us
        done += got;
    }
    auto impl = std::make_shared<Impl>();
    impl->image = std::move(image);
    m_impl = std::move(impl);
    return true;
}

bool CDecodedImage::Decode(const std::uint8_t* data, std::size_t size) {
    m_impl.reset();
    if (!data || size == 0 || size > static_cast<std::size_t>(std::numeric_limits<int>::max())) return false;
    if (size >= 4 && std::memcmp(data, "MGPX", 4) == 0) {
        QImage fast = DecodeFastForm(data, size);
        if (fast.isNull()) return false;
        auto impl = std::make_shared<Impl>();
        impl->image = std::move(fast);
        m_impl = std::move(impl);
        return true;
    }
    QImage image;
    // Named by its first bytes, a picture wakes only its own decoder: probing without a name loads
    // every image plugin Qt has, which costs the start-up more than the pictures do.
    const char* format = nullptr;
    if (size >= 4 && std::memcmp(data, "GIF8", 4) == 0) format = "GIF";
    else if (size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) format = "JPG";
    else if (size >= 8 && std::memcmp(data, "\x89PNG\r\n\x1a\n", 8) == 0) format = "PNG";
    else if (size >= 2 && data[0] == 'B' && data[1] == 'M') format = "BMP";
    bool read = false;
    if (format && std::strcmp(format, "BMP") == 0) {
        // Qt's own reader, asked alone: otherwise every image plugin is loaded to be asked first.
        QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
        QBuffer buffer(&bytes);
        QImageReader reader(&buffer, format);
        reader.setAutoDetectImageFormat(false);
        read = reader.read(&image) && !image.isNull();
    }
    if (!read && (!image.loadFromData(data, static_cast<int>(size), format) || image.isNull())) {
        // A file whose first bytes lie about it still gets every decoder's try.
        if (!format || !image.loadFromData(data, static_cast<int>(size)) || image.isNull()) return false;
    }
    auto impl = std::make_shared<Impl>();
    impl->image = std::move(image);
    m_impl = std::move(impl);
    return true;
}

void CDecodedImage::Reset() {
    m_impl.reset();
}
bool CDecodedImage::IsNull() const {
    return !m_impl || m_impl->image.isNull();
}
int CDecodedImage::Width() const {
    return m_impl ? m_impl->image.width() : 0;
}
int CDecodedImage::Height() const {
    return m_impl ? m_impl->image.height() : 0;
}
