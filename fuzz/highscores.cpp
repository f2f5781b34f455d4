// Feeds arbitrary bytes to the ".uhst" reader: whatever it accepts must be written as a table
// that reads back as the same entries, whatever names and values it holds.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "Base/Utf8.h"
#include "Game/Progress/HighScoreFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<HighScoreEntry> entries;
    try
    {
        entries = ParseHighScoreTable(std::string(reinterpret_cast<const char*>(data), size), "fuzz.uhst");
    }
    catch (const std::exception&)
    {
        return 0; // not XML: reported, as it should be
    }
    const std::string written = FormatHighScoreTable(entries);
    std::vector<HighScoreEntry> copy;
    try
    {
        copy = ParseHighScoreTable(written, "copy.uhst");
    }
    catch (const std::exception&)
    {
        __builtin_trap(); // a table we wrote must always read again
    }
    if (copy.size() != entries.size())
        __builtin_trap();
    // What the writer drops (control characters) stays dropped: the second round is exact.
    if (FormatHighScoreTable(copy) != written)
        __builtin_trap();
    for (size_t i = 0; i < copy.size(); ++i)
        if (copy[i].score != entries[i].score || copy[i].time != entries[i].time ||
            RepairUtf8(copy[i].name) != copy[i].name)
            __builtin_trap();
    return 0;
}
