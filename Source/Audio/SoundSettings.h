#pragma once
// The sound settings of a player, kept in the profile file "MixerSoundManager.uad" as one 24-byte
// little-endian record: master (float, percent), effects (float, 0 … 1), effects muted (one byte and
// three of padding), music (float, 0 … 1), music muted (one byte and three of padding), and the
// audio buffer (uint32 frames, 0 for Auto). Files written before the buffer setting hold 20 bytes.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

struct SoundSettings
{
    static constexpr size_t kRecordSize = 24;
    static constexpr size_t kBufferOffset = 20;
    static constexpr const char* kFileName = "MixerSoundManager.uad";
    // The audio buffer choices in the order the settings screen steps through them; 0 is Auto.
    static constexpr uint32_t kAutoBuffer = 0;
    static constexpr std::array<uint32_t, 4> kBufferChoices = {kAutoBuffer, 256, 512, 1024};

    float masterVolume = 100.0f;
    float effectsVolume = 0.5f;
    bool effectsMuted = false;
    float musicVolume = 0.5f;
    bool musicMuted = false;
    uint32_t bufferFrames = kAutoBuffer; // one of kBufferChoices

    // "Auto", "256 frames" …: a choice as the settings screen names it.
    static std::string BufferChoiceName(uint32_t bufferFrames);
    // The choice after this one, back to Auto after the last.
    static uint32_t NextBufferChoice(uint32_t bufferFrames);

    std::string ToBytes() const;
    // The record is cleared to zero and then filled from the bytes; a short record leaves the rest
    // zero (so a record without the buffer reads as Auto), and bytes beyond the record are ignored.
    // A buffer that is no choice reads as Auto and is logged with origin (the file) and its place.
    static SoundSettings FromBytes(std::string_view bytes, const std::string& origin = "sound settings");

    // Reads the record of the profile in directory; the defaults when it has no such file.
    static SoundSettings Load(const std::string& directory);
    // Writes it atomically. Throws os_error naming the file when that fails.
    void Save(const std::string& directory) const;
};
