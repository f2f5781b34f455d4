#pragma once
// The charts made of the player's modules, kept in a folder of the user data directory: one file
// per module content, holding the levels' resource document and what the shelf says of the song.
// Charting takes up to a second a module, reading a kept chart a millisecond. A file of another
// format version, or one that does not read whole, counts as missing and is written again.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the shelf shows of a module, known once it has been charted.
struct ChartFacts
{
    std::string title;
    std::string fileName;
    double lengthSeconds = 0.0;
    int beatsPerMinute = 0;
    std::string format;
};

struct CachedChart
{
    ChartFacts facts;
    std::string levelName;
    std::string songName;
    // The beat lines the document holds, so that a line the player saved can be noticed.
    std::vector<std::string> lines;
    std::string document;
};

class ChartCache
{
public:
    // Raised whenever the charts' document, their facts or the way lines are made change: every
    // kept chart is then made again.
    static constexpr int kVersion = 2;
    using WriteFile = std::function<void(const std::string& path, std::string_view bytes)>;

    // folder: made on the first store. write: how files are written (atomically by default).
    explicit ChartCache(std::string folder, WriteFile write = {});

    // The kept chart of the content; none when missing, of another version or damaged.
    std::optional<CachedChart> Find(uint64_t contentDigest) const;
    // Only the facts, without reading the document through.
    std::optional<ChartFacts> FindFacts(uint64_t contentDigest) const;
    // Keeps the chart; false, after a log line, when it cannot be written (the chart still plays).
    bool Store(uint64_t contentDigest, const CachedChart& chart) const;

    std::string PathOf(uint64_t contentDigest) const;
    const std::string& GetFolder() const { return folder; }

    // The file's text, and back; Parse gives none for anything but a whole file of this version.
    static std::string Format(const CachedChart& chart);
    static std::optional<CachedChart> Parse(std::string_view text, bool withDocument = true);

private:
    std::string folder;
    WriteFile write;
};
