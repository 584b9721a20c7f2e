#pragma once
// The sound output on the desktop. It is a plugin of its own (morvanti-sound.so, beside the
// program), opened at the first sound, so that the audio libraries (Qt Multimedia, the sound server's
// client and its codecs) are not loaded before the first window is painted.
#include <cstddef>

namespace platform {

enum class SampleFormat { UInt8, Int16, Int32, Float };

struct AudioOutput {
    virtual ~AudioOutput() = default;
    // Plays the samples on the default device, cutting off what still plays; false with a reason
    // (in `error`, at most `errorSize` bytes with its end) when there is no device or it refuses
    // the format.
    virtual bool Start(const char* pcm, std::size_t bytes, int sampleRate, int channels, SampleFormat format,
                       char* error, std::size_t errorSize) = 0;
    virtual void Stop() = 0;
    // Stops and ends the audio thread. True when it ended and the object may be deleted; false when
    // the thread is still busy in the device: the object is then left to the process's end.
    virtual bool Shutdown() = 0;
};

// The plugin's one entry point, by this name: a new output with its audio thread running, or null
// when there is no application object. One version of the interface is built with the program.
using NewAudioOutputFn = AudioOutput* (*)();
inline constexpr const char* kNewAudioOutput = "mg_new_audio_output";
inline constexpr const char* kSoundPlugin = "morvanti-sound.so";

} // namespace platform
