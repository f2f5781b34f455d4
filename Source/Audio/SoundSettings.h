#pragma once
// The three volume settings of a player, kept in the profile file "MixerSoundManager.uad" as one
// 20-byte little-endian record: master (float, percent), effects (float, 0 … 1), effects muted
// (one byte and three of padding), music (float, 0 … 1), music muted (one byte and three of padding).
#include <string>
#include <string_view>

struct SoundSettings
{
    static constexpr size_t kRecordSize = 20;
    static constexpr const char* kFileName = "MixerSoundManager.uad";

    float masterVolume = 100.0f;
    float effectsVolume = 0.5f;
    bool effectsMuted = false;
    float musicVolume = 0.5f;
    bool musicMuted = false;

    std::string ToBytes() const;
    // The record is cleared to zero and then filled from the bytes; a short record leaves the rest
    // zero, and bytes beyond the record are ignored.
    static SoundSettings FromBytes(std::string_view bytes);

    // Reads the record of the profile in directory; the defaults when it has no such file.
    static SoundSettings Load(const std::string& directory);
    // Writes it atomically. Throws os_error naming the file when that fails.
    void Save(const std::string& directory) const;
};
