// Feeds arbitrary bytes to the sample loading path: libsndfile from memory, the fold to stereo and
// the rate conversion.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Audio/SampleDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string error;
    auto sample = SampleDecoder::Decode(data, size, 48000, &error);
    if (sample != nullptr && sample->frames.size() % 2 != 0)
        __builtin_trap(); // the mixer reads whole stereo frames
    return 0;
}
