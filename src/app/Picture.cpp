#include "app/Picture.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <mutex>
#include <new>
#include <set>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/Log.h"
#include "platform/MessageBox.h"

namespace {

const char* const kCaption = "CPicture Error";
const char* const kNoMemory = "Can not allocate enough memory\t";

// The file as it is now: path, length and time of the last write; "" when they cannot be read.
std::string SharedKey(const std::filesystem::path& file, std::uintmax_t& length) {
    std::error_code ec;
    length = std::filesystem::file_size(file, ec);
    if (ec) return {};
    const auto written = std::filesystem::last_write_time(file, ec);
    if (ec) return {};
    return file.lexically_normal().string() + '\n' + std::to_string(length) + '\n' +
           std::to_string(written.time_since_epoch().count());
}

// The generator writes some GIFs and JPGs a second time as raw pixels ("name.mgpx" beside
// "name.gif"), which read without the decoding. That form is taken when it is there and not older
// than the picture.
std::filesystem::path FastFormOf(const std::string& path) {
    if (path.size() < 4 || (path.compare(path.size() - 4, 4, ".gif") != 0 && path.compare(path.size() - 4, 4, ".jpg") != 0))
        return {};
    std::filesystem::path fast(path.substr(0, path.size() - 4) + ".mgpx");
    std::error_code ec;
    if (!std::filesystem::is_regular_file(fast, ec)) return {};
    const auto fastTime = std::filesystem::last_write_time(fast, ec);
    if (ec) return {};
    const auto gifTime = std::filesystem::last_write_time(std::filesystem::path(path), ec);
    if (ec || gifTime > fastTime) return {};
    return fast;
}

std::uint64_t NextLogId() {
    static std::atomic<std::uint64_t> next{0};
    return ++next;
}

// Pictures read ahead on a worker thread: the paths still to come, and what was read, held until
// the owner's own Load takes it.
struct AheadState {
    std::mutex lock;
    std::condition_variable done;
    std::set<std::string> pending;
    std::map<std::string, CDecodedImage> held;
    std::vector<std::thread> workers;
    std::thread waker; // of the image decoders
    ~AheadState() {
        for (std::thread& w : workers)
            if (w.joinable()) w.join();
        if (waker.joinable()) waker.join();
    }
};

// Workers of a read-ahead: the pictures are taken in their order, each by the first free worker,
// so that the large one (the skin) does not hold up the small ones after it.
constexpr unsigned kAheadWorkers = 3;
AheadState& Ahead() {
    static AheadState a;
    return a;
}
thread_local bool t_readingAhead = false;

// Qt lists its image plugins (opens each and reads its description) at the first picture it decodes
// by its own readers, a BMP, a PNG cursor or a GIF without its fast form: a few milliseconds spent
// beside the start-up rather than on the main thread before the first paint.
void DecodeOnePixel() {
    static const std::uint8_t kOnePixel[58] = {
        'B', 'M', 58, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, // file header: size, pixels at 54
        40, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 24, 0, // 1 x 1, one plane, 24 bits
        0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        255, 255, 255, 0}; // one white pixel, its row padded to four bytes
    CDecodedImage image;
    (void)image.Decode(kOnePixel, sizeof kOnePixel);
}

void ShowError(const char* text) {
    // The worker says nothing: its owner's own Load reads the file again and tells.
    if (t_readingAhead) return;
    platform::MessageBox(nullptr, text, kCaption, MB_OK | MB_ICONSTOP);
}

} // namespace

void CPicture::ReadAhead(const std::vector<std::string>& paths) {
    AheadState& a = Ahead();
    std::lock_guard<std::mutex> guard(a.lock);
    if (!a.workers.empty()) return; // one read-ahead at a time: the start-up's
    for (const std::string& p : paths)
        a.pending.insert(p);
    auto list = std::make_shared<const std::vector<std::string>>(paths);
    auto next = std::make_shared<std::atomic<std::size_t>>(0);
    const auto work = [list, next] {
        t_readingAhead = true;
        AheadState& ahead = Ahead();
        for (std::size_t k = next->fetch_add(1); k < list->size(); k = next->fetch_add(1)) {
            const std::string& p = (*list)[k];
            CPicture picture;
            try {
                picture.Load(p);
            } catch (...) {
                picture.FreePicture(); // the owner's own Load tries again
            }
            std::lock_guard<std::mutex> g(ahead.lock);
            if (picture.m_pPicture) ahead.held.emplace(p, *picture.m_pPicture);
            ahead.pending.erase(p);
            ahead.done.notify_all();
        }
    };
    const unsigned hardware = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t count = std::min<std::size_t>({kAheadWorkers, hardware, std::max<std::size_t>(1, paths.size())});
    for (std::size_t w = 0; w < count; ++w) {
        try {
            a.workers.emplace_back(work);
        } catch (...) {
            break; // fewer workers; with none, every owner reads its own
        }
    }
    if (a.workers.empty()) a.pending.clear();
}

void CPicture::WakeDecoders() {
    AheadState& a = Ahead();
    std::lock_guard<std::mutex> guard(a.lock);
    if (a.waker.joinable()) return;
    try {
        a.waker = std::thread(DecodeOnePixel);
    } catch (...) {
        // no thread: the first picture decoded on the main thread does it
    }
}

void CPicture::EndReadAhead() {
    AheadState& a = Ahead();
    std::vector<std::thread> workers;
    std::thread waker;
    {
        std::lock_guard<std::mutex> guard(a.lock);
        workers.swap(a.workers);
        waker.swap(a.waker);
    }
    for (std::thread& w : workers)
        if (w.joinable()) w.join();
    if (waker.joinable()) waker.join();
    std::lock_guard<std::mutex> guard(a.lock);
    a.held.clear();
}

CPicture::CPicture() = default;

CPicture::CPicture(const CPicture& other)
    : m_pPicture(other.m_pPicture ? std::make_unique<CDecodedImage>(*other.m_pPicture) : nullptr),
      m_Height(other.m_Height), m_Size(other.m_Size), m_Width(other.m_Width), m_Left(other.m_Left),
      m_Top(other.m_Top), m_Link(other.m_Link), m_Language(other.m_Language), m_File(other.m_File),
      m_LogId(other.m_LogId) {}

CPicture& CPicture::operator=(const CPicture& other) {
    if (this != &other) {
        CPicture copy(other);
        *this = std::move(copy);
    }
    return *this;
}

CPicture::CPicture(CPicture&&) noexcept = default;
CPicture& CPicture::operator=(CPicture&&) noexcept = default;
CPicture::~CPicture() = default;

bool CPicture::Load(const std::string& path) {
    CDecodedImage readAhead;
    if (!t_readingAhead) {
        // A picture being read ahead is waited for; then the shared image below is found.
        AheadState& a = Ahead();
        std::unique_lock<std::mutex> guard(a.lock);
        a.done.wait(guard, [&] { return a.pending.count(path) == 0; });
        if (const auto it = a.held.find(path); it != a.held.end()) {
            readAhead = std::move(it->second); // alive until the look-up below has found it
            a.held.erase(it);
        }
    }
    if (const std::filesystem::path fast = FastFormOf(path); !fast.empty() && LoadFastForm(fast.string())) {
        std::error_code ec;
        const std::uintmax_t gifBytes = std::filesystem::file_size(std::filesystem::path(path), ec);
        m_Size = ec ? 0 : static_cast<int>(std::min<std::uintmax_t>(gifBytes, std::numeric_limits<int>::max()));
        return true;
    }
    bool result = false;
    std::int64_t bytes = 0;
    // Held until the look-up below: loading the file this object already shows must not drop the
    // shared image first.
    const CDecodedImage previous = m_pPicture ? *m_pPicture : CDecodedImage();
    FreePicture();

    std::error_code ec;
    const std::filesystem::path file(path);
    std::ifstream in;
    std::string key;
    // Only regular files: a directory or a pipe is not a picture (and a pipe would block).
    if (std::filesystem::is_regular_file(file, ec)) {
        // Every game object loads the same panels, frames and emoticons: a file read before (and
        // not written since) takes the picture decoded then.
        std::uintmax_t length = 0;
        key = SharedKey(file, length);
        CDecodedImage shared;
        if (!key.empty() && CDecodedImage::FindShared(key, shared)) {
            m_pPicture = std::make_unique<CDecodedImage>(std::move(shared));
            m_Height = m_pPicture->Height();
            m_Width = m_pPicture->Width();
            m_Size = static_cast<int>(std::min<std::uintmax_t>(length, std::numeric_limits<int>::max()));
            m_LogId = NextLogId();
            return true;
        }
        in.open(file, std::ios::binary);
        // A picture there that cannot be read (its mode, most often) is a fault of the install.
        if (!in.is_open()) platform::Log("picture", "cannot load " + path + ": " + std::strerror(errno));
    }
    if (in.is_open()) {
        in.seekg(0, std::ios::end);
        std::streamoff length = in.tellg();
        in.seekg(0, std::ios::beg);
        bytes = length > 0 ? static_cast<std::int64_t>(length) : 0;
        if (bytes > kMaxFileBytes) {
            platform::Log("picture",
                          "refused " + path + ": " + std::to_string(bytes) + " bytes is too large");
        } else if (bytes > 0) {
            std::vector<std::uint8_t> buffer;
            bool allocated = true;
            try {
                buffer.resize(static_cast<std::size_t>(bytes));
            } catch (const std::bad_alloc&) {
                allocated = false;
            }
            if (!allocated) {
                ShowError(kNoMemory);
            } else {
                in.read(reinterpret_cast<char*>(buffer.data()), static_cast<std::streamsize>(bytes));
                std::streamsize got = in.gcount();
                // A file that shrank since its length was taken would decode from a partial buffer.
                if (got == static_cast<std::streamsize>(bytes)) {
                    result = LoadFromMemory(buffer.data(), buffer.size());
                    if (result && !key.empty()) CDecodedImage::Share(key, *m_pPicture);
                } else if (got > 0) {
                    platform::Log("picture", "short read of " + path);
                }
            }
        }
    }

    m_Size = static_cast<int>(std::min<std::int64_t>(bytes, std::numeric_limits<int>::max()));
    // A decoded picture's own size: the original converts it through HIMETRIC units at 96 dpi,
    // which gives back the pixel size.
    if (m_pPicture) {
        m_Height = m_pPicture->Height();
        m_Width = m_pPicture->Width();
    } else {
        m_Height = 0;
        m_Width = 0;
        result = false;
    }
    return result;
}

bool CPicture::LoadFastForm(const std::string& fast) {
    const CDecodedImage previous = m_pPicture ? *m_pPicture : CDecodedImage();
    FreePicture();
    std::uintmax_t length = 0;
    const std::string key = SharedKey(std::filesystem::path(fast), length);
    auto image = std::make_unique<CDecodedImage>();
    if (key.empty() || !CDecodedImage::FindShared(key, *image)) {
        if (!image->ReadFastFile(fast, kMaxFileBytes)) return false;
        if (!key.empty()) CDecodedImage::Share(key, *image);
    }
    m_pPicture = std::move(image);
    m_Height = m_pPicture->Height();
    m_Width = m_pPicture->Width();
    m_LogId = NextLogId();
    return true;
}

bool CPicture::LoadFromMemory(const std::uint8_t* data, std::size_t size) {
    m_pPicture.reset();
    if (!data || size == 0) return false;
    auto image = std::make_unique<CDecodedImage>();
    if (!image->Decode(data, size)) return false;
    m_pPicture = std::move(image);
    m_Height = m_pPicture->Height();
    m_Width = m_pPicture->Width();
    m_LogId = NextLogId();
    return true;
}

bool CPicture::Show(CDC* dc, const CRect& rect) {
    if (!dc || dc->IsNull() || !m_pPicture) return false;
    if (dc->DrawImage(*m_pPicture, rect)) return true;
    // A box here would repaint the window under it and fail again: log instead, once.
    platform::LogOnce("picture-show-" + std::to_string(m_LogId), "picture",
                      "cannot draw a " + std::to_string(m_Width) + "x" + std::to_string(m_Height) +
                          " picture");
    return false;
}

void CPicture::FreePicture() {
    if (!m_pPicture) return;
    m_pPicture.reset();
    m_Height = 0;
    m_Size = 0;
    m_Width = 0;
}
