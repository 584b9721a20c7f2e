#pragma once
// The program's WAV sounds: numbered voices per language, a few fixed sounds and short effects.
// CSound only builds the file's path and plays it; callers decide whether sound is on.
#include <string>

class CSound {
public:
    CSound() = default;
    virtual ~CSound();

    // Plays voice `number` for a speaker on `side` ("left", "right" or "center"); the side's
    // sub-folder only when useSides is 1, the second voice set (number + 100) when variant is 1.
    // Silent when the file is missing. Numbers 1 to 1000 and negative ones hold the caller until
    // the sound ends; 0 and numbers above 1000 return at once.
    void Play(int number, const std::string& side, int useSides, int variant);
    // Plays "Sound/effects/<name>.wav", waiting for its end when `wait` is set.
    void PlayEffect(const std::string& name, bool wait);
};
