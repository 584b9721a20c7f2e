// Writers for the generated files: text, PNG, GIF (through giflib) and WAV.
#include "Generator.h"

#include <QDir>
#include <QFile>
#include <QHash>

#include <gif_lib.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace gen {

bool Fail(const QString& what) {
    std::fprintf(stderr, "mg_assetgen: %s\n", qPrintable(what));
    return false;
}

bool MakeDir(const QString& path) {
    if (QDir().mkpath(path)) return true;
    return Fail("cannot create folder " + path);
}

bool WriteText(const QString& path, const QByteArray& text) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size())
        return Fail("cannot write " + path);
    return true;
}

bool WritePng(const QImage& picture, const QString& path) {
    if (!picture.save(path, "PNG")) return Fail("cannot write " + path);
    return true;
}

namespace {

struct ColourCount {
    QRgb rgb;
    int count;
};

int Channel(QRgb c, int ch) {
    return ch == 0 ? qRed(c) : ch == 1 ? qGreen(c) : qBlue(c);
}

// Median cut over the picture's opaque colours. Qt's own conversion falls back to a fixed colour
// cube with dithering once a picture has more than 256 colours, which speckles the white of a card.
QList<QRgb> MedianCut(const QHash<QRgb, int>& histogram, int maxColours) {
    QList<QRgb> palette;
    if (histogram.size() <= maxColours) {
        for (auto it = histogram.cbegin(); it != histogram.cend(); ++it)
            palette.append(it.key());
        std::sort(palette.begin(), palette.end());
        return palette;
    }
    std::vector<ColourCount> all;
    all.reserve(std::size_t(histogram.size()));
    for (auto it = histogram.cbegin(); it != histogram.cend(); ++it)
        all.push_back({it.key(), it.value()});
    std::sort(all.begin(), all.end(),
              [](const ColourCount& a, const ColourCount& b) { return a.rgb < b.rgb; });

    struct Box {
        std::size_t begin, end; // range in `all`
        int channel = 0;
        int range = 0;
    };
    auto measure = [&all](Box& box) {
        box.range = -1;
        for (int ch = 0; ch < 3; ++ch) {
            int lo = 255, hi = 0;
            for (std::size_t i = box.begin; i < box.end; ++i) {
                lo = std::min(lo, Channel(all[i].rgb, ch));
                hi = std::max(hi, Channel(all[i].rgb, ch));
            }
            if (hi - lo > box.range) {
                box.range = hi - lo;
                box.channel = ch;
            }
        }
    };
    std::vector<Box> boxes{{0, all.size()}};
    measure(boxes[0]);
    while (int(boxes.size()) < maxColours) {
        auto widest = std::max_element(boxes.begin(), boxes.end(),
                                       [](const Box& a, const Box& b) { return a.range < b.range; });
        if (widest->range <= 0) break;
        Box box = *widest;
        std::sort(all.begin() + std::ptrdiff_t(box.begin), all.begin() + std::ptrdiff_t(box.end),
                  [ch = box.channel](const ColourCount& a, const ColourCount& b) {
                      return Channel(a.rgb, ch) < Channel(b.rgb, ch);
                  });
        long total = 0;
        for (std::size_t i = box.begin; i < box.end; ++i)
            total += all[i].count;
        long seen = 0;
        std::size_t cut = box.begin;
        while (cut < box.end - 1 && (seen + all[cut].count) * 2 <= total)
            seen += all[cut++].count;
        cut = std::max(cut, box.begin + 1);
        Box low{box.begin, cut}, high{cut, box.end};
        measure(low);
        measure(high);
        *widest = low;
        boxes.push_back(high);
    }
    for (const Box& box : boxes) {
        // A dominant colour is kept exactly (the white of a card, the black of a pip).
        const ColourCount* top = &all[box.begin];
        double r = 0, g = 0, b = 0;
        long total = 0;
        for (std::size_t i = box.begin; i < box.end; ++i) {
            const ColourCount& c = all[i];
            if (c.count > top->count) top = &c;
            r += double(qRed(c.rgb)) * c.count;
            g += double(qGreen(c.rgb)) * c.count;
            b += double(qBlue(c.rgb)) * c.count;
            total += c.count;
        }
        if (top->count * 2 > total)
            palette.append(top->rgb);
        else
            palette.append(qRgb(int(std::lround(r / double(total))), int(std::lround(g / double(total))),
                                int(std::lround(b / double(total)))));
    }
    return palette;
}

} // namespace

bool WriteGif(const QImage& picture, const QString& path) {
    QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    const int w = argb.width(), h = argb.height();
    bool transparent = false;
    QHash<QRgb, int> histogram;
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(argb.scanLine(y));
        for (int x = 0; x < w; ++x) {
            if (qAlpha(line[x]) < 128) {
                line[x] = 0;
                transparent = true;
            } else {
                line[x] |= 0xff000000u;
                ++histogram[line[x]];
            }
        }
    }
    QList<QRgb> palette = MedianCut(histogram, transparent ? 255 : 256);
    int transparentIndex = -1;
    if (transparent) {
        transparentIndex = int(palette.size());
        palette.append(0);
    }
    const QImage indexed = argb.convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither);
    if (indexed.format() != QImage::Format_Indexed8) return Fail("cannot quantise " + path);

    const int bits = std::max(1, GifBitSize(int(palette.size())));
    std::vector<GifColorType> colours(std::size_t(1) << bits, GifColorType{0, 0, 0});
    for (int i = 0; i < int(palette.size()); ++i)
        colours[std::size_t(i)] = GifColorType{GifByteType(qRed(palette[i])), GifByteType(qGreen(palette[i])),
                                               GifByteType(qBlue(palette[i]))};

    // giflib's EGifOpenFileName creates its files 0600, which no other user can read once
    // installed: the file is created here as every other writer does (0666 less the umask).
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return Fail("cannot write " + path);
    int error = 0;
    GifFileType* gif = EGifOpenFileHandle(fd, &error); // owns fd once it returns a file
    if (!gif) {
        ::close(fd);
        return Fail("cannot write " + path + ": " + GifErrorString(error));
    }
    ColorMapObject* map = GifMakeMapObject(1 << bits, colours.data());
    bool ok = map && EGifPutScreenDesc(gif, w, h, bits, 0, map) == GIF_OK;
    if (ok && transparent) {
        EGifSetGifVersion(gif, true);
        GraphicsControlBlock gcb{};
        gcb.DisposalMode = DISPOSAL_UNSPECIFIED;
        gcb.UserInputFlag = false;
        gcb.DelayTime = 0;
        gcb.TransparentColor = transparentIndex;
        GifByteType extension[4];
        const size_t length = EGifGCBToExtension(&gcb, extension);
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(length), extension) == GIF_OK;
    }
    ok = ok && EGifPutImageDesc(gif, 0, 0, w, h, false, nullptr) == GIF_OK;
    std::vector<GifPixelType> row(static_cast<std::size_t>(w));
    for (int y = 0; ok && y < h; ++y) {
        std::copy_n(indexed.constScanLine(y), w, row.begin());
        ok = EGifPutLine(gif, row.data(), w) == GIF_OK;
    }
    if (map) GifFreeMapObject(map);
    if (EGifCloseFile(gif, &error) != GIF_OK) ok = false;
    if (!ok) return Fail("cannot write " + path);
    return true;
}

bool WriteFastForm(const QString& gifPath) {
    // Decoded by the same Qt reader the program uses, so both forms give the same pixels.
    QImage decoded(gifPath, gifPath.endsWith(".jpg") ? "JPG" : "GIF");
    if (decoded.isNull()) return Fail("cannot read back " + gifPath);
    if (decoded.format() != QImage::Format_RGB32 && decoded.format() != QImage::Format_ARGB32)
        decoded = decoded.convertToFormat(decoded.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    QByteArray out("MGPX");
    for (const std::uint32_t v : {std::uint32_t(decoded.width()), std::uint32_t(decoded.height()),
                                  std::uint32_t(decoded.format())})
        for (int i = 0; i < 4; ++i)
            out.append(char((v >> (8 * i)) & 0xff));
    const int row = decoded.width() * 4;
    for (int y = 0; y < decoded.height(); ++y)
        out.append(reinterpret_cast<const char*>(decoded.constScanLine(y)), row);
    QString fast = gifPath;
    fast.chop(4);
    return WriteText(fast + ".mgpx", out);
}

namespace {
void PutU16(QByteArray& out, std::uint16_t v) {
    out.append(char(v & 0xff));
    out.append(char(v >> 8));
}
void PutU32(QByteArray& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.append(char((v >> (8 * i)) & 0xff));
}
} // namespace

bool WriteWav(const std::vector<float>& samples, const QString& path) {
    const auto dataBytes = std::uint32_t(samples.size() * 2);
    QByteArray out;
    out.reserve(int(44 + dataBytes));
    out.append("RIFF");
    PutU32(out, 36 + dataBytes);
    out.append("WAVE");
    out.append("fmt ");
    PutU32(out, 16);
    PutU16(out, 1); // PCM
    PutU16(out, 1); // mono
    PutU32(out, kSampleRate);
    PutU32(out, kSampleRate * 2);
    PutU16(out, 2);
    PutU16(out, 16);
    out.append("data");
    PutU32(out, dataBytes);
    for (float s : samples) {
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        PutU16(out, std::uint16_t(std::int16_t(v)));
    }
    return WriteText(path, out);
}

} // namespace gen
