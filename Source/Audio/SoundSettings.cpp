#include "Audio/SoundSettings.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

#include "Platform/AtomicFile.h"

namespace
{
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

std::string SoundSettings::ToBytes() const
{
    std::array<unsigned char, kRecordSize> record{};
    PutFloat(record, 0, masterVolume);
    PutFloat(record, 4, effectsVolume);
    record[8] = effectsMuted ? 1 : 0;
    PutFloat(record, 12, musicVolume);
    record[16] = musicMuted ? 1 : 0;
    return std::string(record.begin(), record.end());
}

SoundSettings SoundSettings::FromBytes(std::string_view bytes)
{
    std::array<unsigned char, kRecordSize> record{};
    std::memcpy(record.data(), bytes.data(), std::min(bytes.size(), kRecordSize));
    SoundSettings settings;
    settings.masterVolume = GetFloat(record, 0);
    settings.effectsVolume = GetFloat(record, 4);
    settings.effectsMuted = record[8] != 0;
    settings.musicVolume = GetFloat(record, 12);
    settings.musicMuted = record[16] != 0;
    return settings;
}

SoundSettings SoundSettings::Load(const std::string& directory)
{
    std::ifstream file(PathOf(directory), std::ios::binary);
    if (!file)
        return SoundSettings{};
    std::string bytes;
    bytes.resize(kRecordSize);
    file.read(bytes.data(), static_cast<std::streamsize>(kRecordSize));
    bytes.resize(static_cast<size_t>(file.gcount()));
    return FromBytes(bytes);
}

void SoundSettings::Save(const std::string& directory) const
{
    Kestrum::WriteFileAtomically(PathOf(directory), ToBytes());
}
