#pragma once
// Decodes a sound file held in memory (WAV, AIFF, Ogg Vorbis, FLAC, MP3 — what libsndfile reads)
// into the mixer's format: float stereo at the device rate. Mono is spread to both sides, more
// than two channels are folded down, other rates are converted.
#include <memory>
#include <string>

#include "Platform/Audio/SampleData.h"

class SampleDecoder
{
public:
    // The longest sound we keep in memory; anything longer is a damaged or wrong file.
    static constexpr double kMaxSeconds = 600.0;

    // Null when the bytes are no sound we can read; error then says why.
    static std::shared_ptr<SampleData> Decode(const void* data, size_t size, int targetRate, std::string* error);
};
