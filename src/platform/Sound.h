#pragma once
// WAV playback, one sound at a time: a new sound cuts off one still playing.
#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

struct SoundPlayer {
    virtual ~SoundPlayer() = default;
    // wait: return only when the sound has ended; else return at once.
    virtual void PlayWav(const std::string& path, bool wait) = 0;
    virtual void Stop() = 0;
};

SoundPlayer& Sound();
// nullptr restores the real player.
void SetSoundPlayer(SoundPlayer* player);
// Stops the desktop's sound and quits and joins its audio thread; a later sound plays nothing.
void EndSound();

// What the player needs of a WAV file: PCM (8, 16, 24 or 32 bits) or 32-bit float samples.
struct WavInfo {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    bool isFloat = false;
    std::size_t dataOffset = 0; // of the first sample in the file's bytes
    std::size_t dataBytes = 0;  // whole frames only; a truncated data chunk is cut to what is there
    std::uint64_t DurationMs() const;
};
// False with a reason for anything that is not a playable WAV file.
bool ParseWav(const std::string& bytes, WavInfo& out, std::string& error);

} // namespace platform
