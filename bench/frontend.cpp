// Start-up to the main menu: the real program, headless, with a script that quits as soon as the
// menu's title is shown, against loading the same resource files alone in this process, in the
// same run. Also the program's peak resident set size with every start-up file loaded.
// Run it from the dist folder.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/resource.h>

#include "../tests/Game/DistDataSupport.h"
#include "Audio/MixerSoundManager.h"
#include "Framework/ResourceManager.h"
#include "Game/Screens/StartupLoading.h"
#include "Graphics/ImageManager.h"
#include "ProgramRun.h"

namespace
{
using Seconds = std::chrono::duration<double>;
constexpr int kRounds = 5;

// Every file the loading screen loads, in its order, with the factories the program registers.
double LoadFilesAlone(const std::filesystem::path& userDir)
{
    const auto start = std::chrono::steady_clock::now();
    {
        DistResources data(std::filesystem::current_path().string(), userDir.string(), MixerSoundManager::Instance());
        ResourceManager& resources = ResourceManager::Instance();
        for (const char* file : {"global_constants", "strings", "Loading"})
            resources.Load(file);
        LoadMenuLayout(resources);
        struct NoProgress final : IResourceLoadProgress
        {
            void SetProgress(float) override {}
            bool IsCancelled() override { return false; }
        } progress;
        LoadStartupGroups(resources, progress, {});
    }
    return Seconds(std::chrono::steady_clock::now() - start).count();
}
} // namespace

int main()
{
    const std::filesystem::path userDir = std::filesystem::temp_directory_path() / "zembrala-bench-frontend";
    std::filesystem::remove_all(userDir);
    std::filesystem::create_directories(userDir);
    const std::filesystem::path script = userDir.parent_path() / "zembrala-bench-frontend.txt";
    std::ofstream(script) << "0 wait button_play 60\n0 quit\n";
    // The first run of a fresh user folder asks for the player's name; an untimed run that quits at
    // once leaves the profile that the timed runs then start with, as a returning player's do.
    const std::filesystem::path firstRun = userDir.parent_path() / "zembrala-bench-frontend-first.txt";
    std::ofstream(firstRun) << "0 quit\n";

    // The samples and songs decode as the program's do, for a device that plays nothing.
    MixerSoundManager::Instance().StartSound(MixerSoundManager::Output::Offline);
    // The best of alternating rounds: the machine may be busy with other work.
    double program = 1e30;
    double alone = 1e30;
    long peak = 0;
    if (const ProgramRun first = RunProgram({"./zembrala", "--headless", "--seed", "1", "--user-dir",
                                             (userDir / "user").string(), "--script", firstRun.string()});
        first.status != 0)
    {
        std::printf("startup_to_menu: the first run failed (status %d)\n", first.status);
        return 1;
    }
    for (int round = 0; round < kRounds; ++round)
    {
        const ProgramRun run = RunProgram({"./zembrala", "--headless", "--seed", "1", "--user-dir",
                                           (userDir / "user").string(), "--script", script.string()});
        if (run.status != 0)
        {
            std::printf("startup_to_menu: the program failed (status %d)\n", run.status);
            return 1;
        }
        program = std::min(program, run.seconds);
        peak = std::max(peak, run.peakKilobytes);
        alone = std::min(alone, LoadFilesAlone(userDir / "alone"));
    }
    std::printf("startup_to_menu: %.3f s\n", program);
    std::printf("load_startup_files_alone (baseline): %.3f s\n", alone);
    std::printf("startup_to_menu_ratio: %.2f of the files alone\n", program / alone);
    std::printf("startup_peak_rss: %.1f MB\n", static_cast<double>(peak) / 1024.0);
    std::filesystem::remove_all(userDir);
    std::filesystem::remove(script);
    std::filesystem::remove(firstRun);
    MixerSoundManager::Instance().ShutdownSound();
    return 0;
}
