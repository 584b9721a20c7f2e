#include "platform/Image.h"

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

bool CDecodedImage::Decode(const std::uint8_t* data, std::size_t size) {
    m_impl.reset();
    if (!data || size == 0 || size > static_cast<std::size_t>(std::numeric_limits<int>::max())) return false;
    QImage image;
    // Named by its first bytes, a picture wakes only its own decoder: probing without a name loads
    // every image plugin Qt has, which costs the start-up more than the pictures do.
    const char* format = nullptr;
    if (size >= 4 && std::memcmp(data, "GIF8", 4) == 0) format = "GIF";
    else if (size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) format = "JPG";
    else if (size >= 8 && std::memcmp(data, "\x89PNG\r\n\x1a\n", 8) == 0) format = "PNG";
    if (!image.loadFromData(data, static_cast<int>(size), format) || image.isNull()) {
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
