/*
 * Builds test audio in memory. MakeWav lays out a 44-byte PCM header followed by interleaved
 * 16-bit samples taken from a callback. Constant gives every sample one level, and MakeOgg
 * round-trips a mono 440 Hz tone through a scratch file. Callers hand the returned strings to
 * decoders as raw bytes.
 */
#pragma once
// Sound files made by the tests: WAV written byte by byte, Ogg Vorbis encoded through libsndfile.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sndfile.h>
#include <sstream>
#include <string>
#include <vector>

namespace testing_audio
{
// 16-bit PCM; value(frame, channel) in -1 … 1.
inline std::string MakeWav(int channels, int rate, int frames, const std::function<float(int, int)>& value)
{
    // Low byte first: 1024 is written as 00 04.
    auto u16 = [](std::string& out, uint32_t v)
    {
        out += static_cast<char>(v & 0xff);
        out += static_cast<char>(v >> 8 & 0xff);
    };
    auto u32 = [&](std::string& out, uint32_t v)
    {
        u16(out, v & 0xffff);
        u16(out, v >> 16);
    };
    const uint32_t dataBytes = static_cast<uint32_t>(frames * channels * 2);
    std::string out = "RIFF";
    // The RIFF size counts everything after its own field: the remaining 36 header bytes plus the
    // data.
    u32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    u32(out, 16);
    u16(out, 1);
    u16(out, static_cast<uint32_t>(channels));
    u32(out, static_cast<uint32_t>(rate));
    // Byte rate and block align: stereo at 48000 Hz gives 192000 bytes a second and 4 bytes a
    // frame.
    u32(out, static_cast<uint32_t>(rate * channels * 2));
    u16(out, static_cast<uint32_t>(channels * 2));
    u16(out, 16);
    out += "data";
    u32(out, dataBytes);
    for (int frame = 0; frame < frames; ++frame)
        for (int channel = 0; channel < channels; ++channel)
            u16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(value(frame, channel) * 32767.0f))));
    return out;
}

inline std::string Constant(int channels, int rate, int frames, float level)
{
    return MakeWav(channels, rate, frames, [level](int, int) { return level; });
}

// A short Ogg Vorbis tone, encoded in a scratch file.
inline std::string MakeOgg(const std::string& scratchPath, int frames = 4800)
{
    SF_INFO info{};
    info.samplerate = 48000;
    info.channels = 1;
    info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    SNDFILE* file = sf_open(scratchPath.c_str(), SFM_WRITE, &info);
    // An empty string tells the caller the encoder could not open the file.
    if (file == nullptr)
        return {};
    std::vector<float> tone(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i)
        tone[static_cast<size_t>(i)] = 0.5f * std::sin(6.2831853f * 440.0f * i / 48000.0f);
    sf_writef_float(file, tone.data(), frames);
    sf_close(file);
    std::ifstream in(scratchPath, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    // The scratch file is removed once its bytes are read.
    std::remove(scratchPath.c_str());
    return bytes.str();
}
} // namespace testing_audio
