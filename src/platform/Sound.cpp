#include "platform/Sound.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QObject>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/Log.h"
#include "platform/System.h"

namespace platform {

// ---- WAV files ------------------------------------------------------------------------------

namespace {
std::uint32_t Le32(const std::string& b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}
std::uint16_t Le16(const std::string& b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                      static_cast<unsigned char>(b[at + 1]) << 8);
}
} // namespace

std::uint64_t WavInfo::DurationMs() const {
    const std::uint64_t frameBytes =
        static_cast<std::uint64_t>(channels) * static_cast<std::uint64_t>(bitsPerSample / 8);
    if (frameBytes == 0 || sampleRate <= 0) return 0;
    const std::uint64_t frames = dataBytes / frameBytes;
    return (frames * 1000 + static_cast<std::uint64_t>(sampleRate) - 1) /
           static_cast<std::uint64_t>(sampleRate);
}

bool ParseWav(const std::string& bytes, WavInfo& out, std::string& error) {
    out = WavInfo{};
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        error = "not a RIFF WAVE file";
        return false;
    }
    bool haveFormat = false;
    int format = 0;
    int blockAlign = 0;
    std::size_t pos = 12;
    while (pos + 8 <= bytes.size()) {
        const std::string id = bytes.substr(pos, 4);
        const std::uint64_t size = Le32(bytes, pos + 4);
        const std::size_t body = pos + 8;
        const std::size_t available = bytes.size() - body;
        if (id == "fmt ") {
            if (size < 16 || available < 16) {
                error = "format chunk too short";
                return false;
            }
            format = Le16(bytes, body);
            out.channels = Le16(bytes, body + 2);
            out.sampleRate = static_cast<int>(std::min<std::uint32_t>(Le32(bytes, body + 4), 1u << 30));
            blockAlign = Le16(bytes, body + 12);
            out.bitsPerSample = Le16(bytes, body + 14);
            if (format == 0xFFFE) { // WAVE_FORMAT_EXTENSIBLE: the real code leads the sub-format GUID
                if (size < 40 || available < 40) {
                    error = "extensible format chunk too short";
                    return false;
                }
                format = Le16(bytes, body + 24);
            }
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) {
                error = "data before the format chunk";
                return false;
            }
            break;
        }
        pos = body + static_cast<std::size_t>(std::min<std::uint64_t>(size + (size & 1), available));
        if (pos >= bytes.size()) break;
    }
    if (!haveFormat) {
        error = "no format chunk";
        return false;
    }
    if (pos + 8 > bytes.size() || bytes.compare(pos, 4, "data") != 0) {
        error = "no data chunk";
        return false;
    }
    const bool pcm = format == 1 && (out.bitsPerSample == 8 || out.bitsPerSample == 16 ||
                                     out.bitsPerSample == 24 || out.bitsPerSample == 32);
    const bool flt = format == 3 && out.bitsPerSample == 32;
    if (!pcm && !flt) {
        error =
            "unsupported sample format " + std::to_string(format) + "/" + std::to_string(out.bitsPerSample);
        return false;
    }
    if (out.channels < 1 || out.channels > 8 || out.sampleRate < 4000 || out.sampleRate > 384000 ||
        blockAlign != out.channels * out.bitsPerSample / 8) {
        error = "implausible format (channels, rate or block size)";
        return false;
    }
    out.isFloat = flt;
    out.dataOffset = pos + 8;
    const std::size_t declared = Le32(bytes, pos + 4);
    const std::size_t present = std::min(declared, bytes.size() - out.dataOffset);
    out.dataBytes = present - present % static_cast<std::size_t>(blockAlign);
    if (out.dataBytes == 0) {
        error = "no samples";
        return false;
    }
    return true;
}

// ---- The desktop's player ---------------------------------------------------------------------

namespace {

// The audio output lives on a thread of its own, so that a waited sound can hold the GUI thread
// (as the games expect) while the samples keep flowing to the device.
class AudioWorker : public QObject {
public:
    // False when there is no output device or it refuses the format.
    bool Start(const QByteArray& pcm, const QAudioFormat& format, std::string& error) {
        Stop();
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull()) {
            error = "no audio output device";
            return false;
        }
        if (!device.isFormatSupported(format)) {
            error = "the audio device does not take this format";
            return false;
        }
        m_buffer = std::make_unique<QBuffer>();
        m_buffer->setData(pcm);
        m_buffer->open(QIODevice::ReadOnly);
        m_sink = std::make_unique<QAudioSink>(device, format);
        QAudioSink* sink = m_sink.get();
        QObject::connect(sink, &QAudioSink::stateChanged, this, [this, sink](QAudio::State state) {
            if (state == QAudio::IdleState && m_sink.get() == sink)
                QMetaObject::invokeMethod(
                    this,
                    [this, sink] {
                        if (m_sink.get() == sink) Stop();
                    },
                    Qt::QueuedConnection);
        });
        m_sink->start(m_buffer.get());
        if (m_sink->error() != QAudio::NoError) {
            error = "the audio device failed to start";
            Stop();
            return false;
        }
        return true;
    }
    void Stop() {
        if (m_sink) {
            m_sink->disconnect(this);
            m_sink->stop();
        }
        m_sink.reset();
        m_buffer.reset();
    }

private:
    std::unique_ptr<QBuffer> m_buffer;
    std::unique_ptr<QAudioSink> m_sink;
};

constexpr std::uint64_t kLongestWaitMs = 60'000;
constexpr std::size_t kLargestWavBytes = 32u << 20;

class DesktopSoundPlayer : public SoundPlayer {
public:
    void PlayWav(const std::string& path, bool wait) override {
        Stop();
        std::string bytes;
        if (!ReadFile(path, bytes, kLargestWavBytes)) {
            LogOnce("sound-read:" + path, "sound", "cannot read " + path);
            return;
        }
        WavInfo info;
        std::string error;
        if (!ParseWav(bytes, info, error)) {
            LogOnce("sound-parse:" + path, "sound", path + ": " + error);
            return;
        }
        QAudioFormat format;
        format.setSampleRate(info.sampleRate);
        format.setChannelCount(info.channels);
        QByteArray pcm;
        if (info.bitsPerSample == 24) { // the device takes 32-bit samples: widen each one
            const std::size_t samples = info.dataBytes / 3;
            pcm.resize(static_cast<qsizetype>(samples * 4));
            const char* src = bytes.data() + info.dataOffset;
            char* dst = pcm.data();
            for (std::size_t i = 0; i < samples; ++i) {
                dst[4 * i] = 0;
                std::memcpy(dst + 4 * i + 1, src + 3 * i, 3);
            }
            format.setSampleFormat(QAudioFormat::Int32);
        } else {
            pcm = QByteArray(bytes.data() + info.dataOffset, static_cast<qsizetype>(info.dataBytes));
            format.setSampleFormat(info.isFloat               ? QAudioFormat::Float
                                   : info.bitsPerSample == 8  ? QAudioFormat::UInt8
                                   : info.bitsPerSample == 16 ? QAudioFormat::Int16
                                                              : QAudioFormat::Int32);
        }
        AudioWorker* worker = Worker();
        if (!worker) {
            LogOnce("sound-app", "sound", "no application object; sounds are off");
            return;
        }
        bool started = false;
        QMetaObject::invokeMethod(
            worker, [&] { started = worker->Start(pcm, format, error); }, Qt::BlockingQueuedConnection);
        if (!started) {
            LogOnce("sound-device:" + error, "sound", error + "; sounds are off");
            return;
        }
        m_playing = true;
        if (wait) // hold the caller for the sound's length; the worker keeps feeding the device
            std::this_thread::sleep_for(
                std::chrono::milliseconds(std::min(info.DurationMs(), kLongestWaitMs)));
    }

    void Stop() override {
        if (!m_playing) return;
        m_playing = false;
        if (AudioWorker* worker = Worker())
            QMetaObject::invokeMethod(
                worker, [worker] { worker->Stop(); }, Qt::BlockingQueuedConnection);
    }

    // Ends the audio thread before the process's statics go (also on std::exit).
    void Shutdown() {
        std::lock_guard lock(m_mutex);
        m_shutDown = true;
        if (!m_thread) return;
        AudioWorker* worker = m_worker;
        QMetaObject::invokeMethod(
            worker, [worker] { worker->Stop(); }, Qt::BlockingQueuedConnection);
        m_thread->quit();
        if (m_thread->wait(2000)) { // its thread has ended, so it may go from here
            delete worker;
            m_thread.reset();
        } else {
            (void)m_thread.release(); // still busy in the device: leave both to the process's end
        }
        m_worker = nullptr;
        m_playing = false;
    }

private:
    AudioWorker* Worker() {
        std::lock_guard lock(m_mutex);
        if (m_thread) return m_worker;
        if (!QCoreApplication::instance() || m_shutDown) return nullptr;
        m_thread = std::make_unique<QThread>();
        m_thread->setObjectName("sound");
        m_worker = new AudioWorker;
        m_worker->moveToThread(m_thread.get());
        m_thread->start();
        std::atexit([] { Desktop().Shutdown(); });
        qAddPostRoutine([] { Desktop().Shutdown(); });
        return m_worker;
    }

public:
    static DesktopSoundPlayer& Desktop() {
        static DesktopSoundPlayer* player = new DesktopSoundPlayer; // outlives every static
        return *player;
    }

private:
    std::mutex m_mutex;
    std::unique_ptr<QThread> m_thread;
    AudioWorker* m_worker = nullptr;
    bool m_playing = false;
    bool m_shutDown = false;
};

SoundPlayer* g_player = nullptr;

} // namespace

SoundPlayer& Sound() {
    return g_player ? *g_player : DesktopSoundPlayer::Desktop();
}

void SetSoundPlayer(SoundPlayer* player) {
    g_player = player;
}

void EndSound() {
    DesktopSoundPlayer::Desktop().Shutdown();
}

} // namespace platform
