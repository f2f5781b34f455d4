// Feeds arbitrary text to the frame-list reader: it either returns frames, never more than the
// longest range allowed per item, or throws its parse error; nothing else.
#include <algorithm>
#include <cstdint>
#include <string>

#include "Scene/AnimationParseError.h"
#include "Scene/FrameListParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    try
    {
        const auto frames = FrameListParser::Parse(text);
        const size_t items = static_cast<size_t>(std::count(text.begin(), text.end(), ',')) + 1;
        if (frames.size() > items * static_cast<size_t>(FrameListParser::kMaxRangeLength))
            __builtin_trap();
    }
    catch (const AnimationParseError&)
    {
    }
    return 0;
}
