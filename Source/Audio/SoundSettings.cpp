/*
 * Reads and writes a player's sound settings as a fixed little-endian record. ToBytes and
 * FromBytes convert field by field at fixed offsets. Load reads at most one record from the
 * profile's file, and Save replaces the file atomically with ToBytes.
 */
#include "Audio/SoundSettings.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

#include "Base/Log.h"
#include "Platform/AtomicFile.h"

namespace
{
// Writes the float's bits low byte first on any host, so 1.0f, bits 0x3F800000, becomes 00 00 80
// 3F.
void PutFloat(std::array<unsigned char, SoundSettings::kRecordSize>& record, size_t offset, float value)
{
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    for (size_t i = 0; i < 4; ++i)
        record[offset + i] = static_cast<unsigned char>(bits >> (8 * i));
}

float GetFloat(const std::array<unsigned char, SoundSettings::kRecordSize>& record, size_t offset)
{
    uint32_t bits = 0;
    for (size_t i = 0; i < 4; ++i)
        bits |= static_cast<uint32_t>(record[offset + i]) << (8 * i);
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::string PathOf(const std::string& directory)
{
    return directory + "/" + SoundSettings::kFileName;
}
} // namespace

std::string SoundSettings::BufferChoiceName(uint32_t bufferFrames)
{
    return bufferFrames == kAutoBuffer ? "Auto" : std::to_string(bufferFrames) + " frames";
}

uint32_t SoundSettings::NextBufferChoice(uint32_t bufferFrames)
{
    const auto at = std::find(kBufferChoices.begin(), kBufferChoices.end(), bufferFrames);
    // 256 gives 512, 1024 wraps to Auto, and a value that is no choice also gives Auto.
    return at == kBufferChoices.end() || at + 1 == kBufferChoices.end() ? kBufferChoices.front() : *(at + 1);
}

std::string SoundSettings::ToBytes() const
{
    // Zero-filled so the padding bytes after each muted flag are always written as zero.
    std::array<unsigned char, kRecordSize> record{};
    PutFloat(record, 0, masterVolume);
    PutFloat(record, 4, effectsVolume);
    record[8] = effectsMuted ? 1 : 0;
    PutFloat(record, 12, musicVolume);
    record[16] = musicMuted ? 1 : 0;
    for (size_t i = 0; i < 4; ++i)
        record[kBufferOffset + i] = static_cast<unsigned char>(bufferFrames >> (8 * i));
    return std::string(record.begin(), record.end());
}

SoundSettings SoundSettings::FromBytes(std::string_view bytes, const std::string& origin)
{
    std::array<unsigned char, kRecordSize> record{};
    // A 20-byte record leaves bytes 20 to 23 zero, so its buffer reads as Auto without a log line.
    std::memcpy(record.data(), bytes.data(), std::min(bytes.size(), kRecordSize));
    SoundSettings settings;
    settings.masterVolume = GetFloat(record, 0);
    settings.effectsVolume = GetFloat(record, 4);
    settings.effectsMuted = record[8] != 0;
    settings.musicVolume = GetFloat(record, 12);
    settings.musicMuted = record[16] != 0;
    uint32_t buffer = 0;
    for (size_t i = 0; i < 4; ++i)
        buffer |= static_cast<uint32_t>(record[kBufferOffset + i]) << (8 * i);
    // A buffer of 300 frames, for instance, is logged and replaced with Auto.
    if (std::find(kBufferChoices.begin(), kBufferChoices.end(), buffer) == kBufferChoices.end())
    {
        LOG("%s: byte %zu: an audio buffer of %u frames is none of Auto, 256, 512 or 1024; Auto is used\n",
            origin.c_str(), kBufferOffset, buffer);
        buffer = kAutoBuffer;
    }
    settings.bufferFrames = buffer;
    return settings;
}

SoundSettings SoundSettings::Load(const std::string& directory)
{
    std::ifstream file(PathOf(directory), std::ios::binary);
    // A missing or unopenable file gives the defaults; an empty file instead reads as all zero,
    // with zero volumes.
    if (!file)
        return SoundSettings{};
    std::string bytes;
    bytes.resize(kRecordSize);
    file.read(bytes.data(), static_cast<std::streamsize>(kRecordSize));
    // gcount shrinks the string to what was actually read, so a short file reaches FromBytes as a
    // short record.
    bytes.resize(static_cast<size_t>(file.gcount()));
    return FromBytes(bytes, PathOf(directory));
}

void SoundSettings::Save(const std::string& directory) const
{
    Kestrum::WriteFileAtomically(PathOf(directory), ToBytes());
}
