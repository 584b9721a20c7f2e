#include "platform/Sound.h"

#include <dlfcn.h>

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/AudioOutput.h"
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
        std::string widened;
        const char* pcm = bytes.data() + info.dataOffset;
        std::size_t pcmBytes = info.dataBytes;
        SampleFormat format = info.isFloat               ? SampleFormat::Float
                              : info.bitsPerSample == 8  ? SampleFormat::UInt8
                              : info.bitsPerSample == 16 ? SampleFormat::Int16
                                                         : SampleFormat::Int32;
        if (info.bitsPerSample == 24) { // the device takes 32-bit samples: widen each one
            const std::size_t samples = info.dataBytes / 3;
            widened.resize(samples * 4);
            for (std::size_t i = 0; i < samples; ++i) {
                widened[4 * i] = 0;
                std::memcpy(widened.data() + 4 * i + 1, pcm + 3 * i, 3);
            }
            pcm = widened.data();
            pcmBytes = widened.size();
            format = SampleFormat::Int32;
        }
        AudioOutput* output = Output();
        if (!output) return;
        char reason[256] = {};
        if (!output->Start(pcm, pcmBytes, info.sampleRate, info.channels, format, reason, sizeof reason)) {
            error = reason;
            LogOnce("sound-device:" + error, "sound", error + "; sounds are off");
            return;
        }
        m_playing = true;
        if (wait) // hold the caller for the sound's length; the audio thread keeps feeding the device
            std::this_thread::sleep_for(
                std::chrono::milliseconds(std::min(info.DurationMs(), kLongestWaitMs)));
    }

    void Stop() override {
        if (!m_playing) return;
        m_playing = false;
        if (AudioOutput* output = Output()) output->Stop();
    }

    // Ends the audio thread before the process's statics go (also on std::exit).
    void Shutdown() {
        std::lock_guard lock(m_mutex);
        m_shutDown = true;
        if (!m_output) return;
        if (m_output->Shutdown()) delete m_output; // else still busy in the device: left to the process's end
        m_output = nullptr;
        m_playing = false;
    }

private:
    // The output, its plugin opened at the first sound; null (said once) when there is none.
    AudioOutput* Output() {
        std::lock_guard lock(m_mutex);
        if (m_output) return m_output;
        if (!QCoreApplication::instance() || m_shutDown) {
            LogOnce("sound-app", "sound", "no application object; sounds are off");
            return nullptr;
        }
        if (m_pluginFailed) return nullptr;
        // The program's own folder, where the build and the install put the plugin beside it.
        const std::string path = QCoreApplication::applicationDirPath().toStdString() + "/" + kSoundPlugin;
        void* plugin = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        auto make = plugin ? reinterpret_cast<NewAudioOutputFn>(::dlsym(plugin, kNewAudioOutput)) : nullptr;
        if (!make) {
            const char* why = ::dlerror();
            LogOnce("sound-plugin", "sound",
                    "cannot open " + path + (why ? std::string(": ") + why : std::string()) +
                        "; sounds are off");
            m_pluginFailed = true;
            return nullptr;
        }
        m_output = make();
        if (!m_output) return nullptr;
        if (!m_exitHooked) {
            m_exitHooked = true;
            std::atexit([] { Desktop().Shutdown(); });
            qAddPostRoutine([] { Desktop().Shutdown(); });
        }
        return m_output;
    }

public:
    static DesktopSoundPlayer& Desktop() {
        static DesktopSoundPlayer* player = new DesktopSoundPlayer; // outlives every static
        return *player;
    }

private:
    std::mutex m_mutex;
    AudioOutput* m_output = nullptr; // the plugin stays open to the process's end
    bool m_playing = false;
    bool m_shutDown = false;
    bool m_pluginFailed = false;
    bool m_exitHooked = false;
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
