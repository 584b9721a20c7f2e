#include "platform/Image.h"

#include <limits>

#include "platform/qt/QtDC.h"

CDecodedImage::CDecodedImage() = default;
CDecodedImage::~CDecodedImage() = default;
CDecodedImage::CDecodedImage(const CDecodedImage&) = default;
CDecodedImage& CDecodedImage::operator=(const CDecodedImage&) = default;

bool CDecodedImage::Decode(const std::uint8_t* data, std::size_t size) {
    m_impl.reset();
    if (!data || size == 0 || size > static_cast<std::size_t>(std::numeric_limits<int>::max())) return false;
    QImage image;
    if (!image.loadFromData(data, static_cast<int>(size)) || image.isNull()) return false;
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
