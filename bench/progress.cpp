// Saving "LevelProgress.uad" of a player who has won all 7 stages x 5 levels, through the real
// LevelProgress::Save (document, text, atomic write), against writing the same bytes with a plain
// fwrite + fsync + rename in the same run, and against that plus a sync of the folder (what makes
// the rename durable). All are timed on the wall clock, as most of the time is the disk's; rounds
// alternate so that all see the same disk. Prints the medians and the ratios (target: at most
// 1.5 against the plain write).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "Game/Progress/AccountManager.h"
#include "Game/Progress/ILevelDirectory.h"
#include "Game/Progress/LevelProgress.h"
#include "Game/Progress/LevelProgressDocument.h"

namespace
{
constexpr int kStages = 7;
constexpr int kLevelsPerStage = 5;
constexpr int kRounds = 41;

// Levels "stage<s>_level<v>", each with a song of its own.
class BenchLevels : public ILevelDirectory
{
public:
    static std::string NameOf(int stage, int variant)
    {
        return "stage" + std::to_string(stage) + "_level" + std::to_string(variant);
    }
    std::optional<StoryLevelFacts> Find(const std::string& level) const override
    {
        for (int stage = 1; stage <= kStages; ++stage)
            for (int variant = 1; variant <= kLevelsPerStage; ++variant)
                if (level == NameOf(stage, variant))
                    return StoryLevelFacts{"song_" + level, "", stage, variant};
        return std::nullopt;
    }
    int StageSize(int stage) const override { return stage >= 1 && stage <= kStages ? kLevelsPerStage : 0; }
    std::string LevelAt(int stage, int variant) const override
    {
        return variant >= 1 && variant <= StageSize(stage) ? NameOf(stage, variant) : std::string();
    }
};

double Now()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

bool PlainWrite(const std::string& path, const std::string& bytes)
{
    const std::string temporary = path + ".plain";
    FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0 &&
                         ::fsync(::fileno(file)) == 0;
    return std::fclose(file) == 0 && written && std::rename(temporary.c_str(), path.c_str()) == 0;
}

// The same, then the folder is synced too, which makes the rename itself survive a power cut
// (the atomic writer does this).
bool PlainWriteAndFolderSync(const std::string& folder, const std::string& path, const std::string& bytes)
{
    if (!PlainWrite(path, bytes))
        return false;
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool synced = ::fsync(descriptor) == 0;
    ::close(descriptor);
    return synced;
}
} // namespace

int main()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "zembrala-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        return 1;
    const std::string root = pattern;

    int status = 0;
    {
        AccountManager accounts;
        if (!accounts.Initialise(root))
            return 1;
        const BenchLevels levels;
        LevelProgress progress(accounts, levels, [] { return int64_t{1765584000}; });
        for (int stage = 1; stage <= kStages; ++stage)
        {
            progress.SetCurrentStage(stage);
            for (int variant = 1; variant <= kLevelsPerStage; ++variant)
                progress.RecordLevelWon(BenchLevels::NameOf(stage, variant), variant % 5, 1000 * stage + variant);
        }
        const std::string bytes = FormatLevelProgress(progress.GetState());
        const std::string plainPath = accounts.CurrentAccount()->Directory() + "/Plain.uad";

        const std::string folder = accounts.CurrentAccount()->Directory();
        std::vector<double> saveTimes;
        std::vector<double> plainTimes;
        std::vector<double> syncedTimes;
        for (int round = 0; round < kRounds; ++round)
        {
            double start = Now();
            const bool saved = progress.Save();
            saveTimes.push_back(Now() - start);
            start = Now();
            const bool plain = PlainWrite(plainPath, bytes);
            plainTimes.push_back(Now() - start);
            start = Now();
            const bool synced = PlainWriteAndFolderSync(folder, plainPath, bytes);
            syncedTimes.push_back(Now() - start);
            if (!saved || !plain || !synced)
            {
                std::fprintf(stderr, "a write failed in %s\n", root.c_str());
                status = 1;
                break;
            }
        }
        if (status == 0)
        {
            const double save = Median(saveTimes);
            const double plain = Median(plainTimes);
            const double synced = Median(syncedTimes);
            std::printf("progress_save_35_levels: %.3f ms (%zu bytes)\n", save, bytes.size());
            std::printf("fwrite_fsync_rename_same_bytes: %.3f ms\n", plain);
            std::printf("fwrite_fsync_rename_folder_sync_same_bytes: %.3f ms\n", synced);
            std::printf("progress_save_ratio: %.2f x\n", save / plain);
            std::printf("progress_save_ratio_to_folder_synced: %.2f x\n", save / synced);
        }
    }
    std::filesystem::remove_all(root);
    return status;
}
