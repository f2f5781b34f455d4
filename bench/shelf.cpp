// The "My music" shelf with 100 modules: how long listing the music folder takes when every module
// has its chart kept (the shelf opening on a later visit), beside the same listing before any is
// charted, and how long one module's kept chart takes to read against charting it afresh.
// Run it from the dist folder; the modules are the tracker music of the Debian packages the tests
// install, copied with a different last byte until there are 100.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Base/ContentDigest.h"
#include "Framework/ResourceManager.h"
#include "Framework/ValueResources.h"
#include "Game/Levels/FreeLevelData.h"
#include "Game/Levels/LevelResources.h"
#include "Game/Levels/LevelTable.h"
#include "Game/MyMusic/ChartCache.h"
#include "Game/MyMusic/ModuleLevelLoader.h"
#include "Game/MyMusic/MusicFolder.h"
#include "PackageModules.h"
#include "Platform/PosixFileSystem.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace
{
constexpr int kModules = 100;
constexpr int kRounds = 5;
void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// The median of the rounds' times of listing the folder.
double ListMilliseconds(const MusicFolder& folder, const ChartCache& cache, size_t& listed)
{
    std::vector<double> times;
    for (int round = 0; round < kRounds; ++round)
    {
        const auto start = Clock::now();
        listed = folder.List(cache).size();
        times.push_back(MillisecondsSince(start));
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}
} // namespace

int main()
{
    FreePlayResources loaded;
    ResourceManager& resources = loaded.Get();

    // Each package module charted once; its copies keep the same chart under their own content.
    std::vector<std::pair<std::string, CachedChart>> charted;
    double chartMs = 0.0;
    for (const std::string& path : PackageModules())
    {
        const std::string bytes = ReadBytes(path);
        try
        {
            const auto start = Clock::now();
            const ModuleLevels made = ModuleLevelLoader::Make(path, bytes, resources);
            chartMs = std::max(chartMs, MillisecondsSince(start));
            CachedChart chart{{made.chart.title, fs::path(path).filename().string(), made.chart.lengthSeconds,
                               made.chart.beatsPerMinute, made.chart.format},
                              made.name,
                              made.songName,
                              {},
                              made.FormatDocument()};
            for (const ModuleLevel& level : made.levels)
                chart.lines.push_back(level.line->GetName().GetString());
            charted.emplace_back(bytes, std::move(chart));
        }
        catch (const std::exception& error)
        {
            std::printf("skipped %s: %s\n", path.c_str(), error.what());
        }
    }
    if (charted.empty())
    {
        std::printf("no module to bench: install pingus-data or freedroid-data\n");
        return 1;
    }

    const fs::path root = fs::temp_directory_path() / "zembrala-bench-shelf";
    fs::remove_all(root);
    const MusicFolder folder((root / "music").string());
    const ChartCache empty((root / "no-charts").string());
    const ChartCache cache((root / "music" / ".charts").string());
    fs::create_directories(root / "music");
    size_t documentBytes = 0;
    uint64_t firstDigest = 0;
    for (int i = 0; i < kModules; ++i)
    {
        const auto& [original, chart] = charted[static_cast<size_t>(i) % charted.size()];
        const std::string bytes = original + std::string(1 + static_cast<size_t>(i) / charted.size(), '\0');
        WriteBytes((root / "music" / ("module" + std::to_string(i) + ".mod")).string(), bytes);
        const uint64_t digest = ContentDigest().Add(bytes.data(), bytes.size()).GetValue();
        cache.Store(digest, chart);
        firstDigest = i == 0 ? digest : firstDigest;
        documentBytes += chart.document.size();
    }

    size_t listed = 0;
    const double uncached = ListMilliseconds(folder, empty, listed);
    const double cached = ListMilliseconds(folder, cache, listed);
    const auto start = Clock::now();
    const auto kept = cache.Find(firstDigest);
    const double readMs = MillisecondsSince(start);
    std::printf("modules listed: %zu, %zu KB of kept charts\n", listed, documentBytes / 1024);
    std::printf("shelf_list_100_cached: %.3f ms\n", cached);
    std::printf("shelf_list_100_uncharted: %.3f ms\n", uncached);
    std::printf("kept_chart_read (%s): %.3f ms\n", kept ? "found" : "missing", readMs);
    std::printf("chart_module_slowest: %.3f ms\n", chartMs);
    fs::remove_all(root);
    return 0;
}
