// The play's own costs:
//  (a) one update of the rules on the busiest board (four floors of 20 dancers each, a beat on
//      every step) against a board whose floors are all closed, in the same run;
//  (b) the wall time of a whole level played headless with the autoplayer, against the song's
//      length: in process on a generated song, and by the real program on each stage-1 level;
//  (c) one update and one frame of the real board's display in each canvas (BoardFrames.h).
// Run it from the dist folder.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "../tests/Platform/Audio/XmBuilder.h"
#include "Audio/MixerSoundManager.h"
#include "Base/Clock.h"
#include "BenchSong.h"
#include "BoardFrames.h"
#include "Framework/ObjectDatabase.h"
#include "Framework/ResourceManager.h"
#include "Game/Levels/Beat.h"
#include "Game/Levels/BeatLine.h"
#include "Game/Levels/GameLevelDataBase.h"
#include "Game/Music/MusicManager.h"
#include "Game/Play/GameLevel.h"
#include "Game/Play/IBeatClock.h"
#include "Game/Play/LevelAssembly.h"
#include "Game/Play/LevelRun.h"
#include "ProgramRun.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <vector>

using testing_audio::XmBuilder;
using Seconds = std::chrono::duration<double>;

namespace
{
void FillLine(BeatLine& line, int steps)
{
    for (int step = 1; step < steps; ++step)
    {
        line.Store(step, std::make_unique<Beat>(BeatType::Plain, step % 4));
    }
}

// Microseconds of one update (steps, window closings, the objects) of a level on a hand clock.
double UpdateMicroseconds(bool busy)
{
    GameLevelDataBase definition;
    for (auto& floor : definition.danceFloors)
    {
        floor.enabled = busy;
        floor.startingDancers = 20;
    }
    definition.startingGlobalHealth = 100.0f;
    BeatLine line(Name(busy ? "bench_busy" : "bench_empty"), 0);
    FillLine(line, 100000);
    FixedBeatClock clock;
    clock.msPerBeat = 480.0f;
    clock.lastStep = 100000;
    ObjectDatabase database;
    GameLevel::Setup setup;
    setup.definition = &definition;
    setup.beatLine = &line;
    setup.clock = &clock;
    setup.database = &database;
    LevelAssembly assembly(nullptr);
    GameLevel& level = assembly.Build(setup);
    assembly.Start();

    constexpr int kUpdates = 20000;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kUpdates; ++i)
    {
        // A step every update, each beat clicked on time on its floor, keeps every part of the
        // rules at work: the crowd, the queue, the score and the health.
        clock.currentStep = i;
        clock.nextStep = i + 1;
        clock.windowOpen = true;
        clock.beatPassed = true;
        clock.elapsed = 0.0f;
        level.OnStepArrived(i % 4 == 0);
        level.SetHoveredFloor(busy ? i % 4 : -1);
        level.Click(busy ? i % 4 : -1, {400.0f, 300.0f});
        clock.windowOpen = false;
        level.OnWindowClosed(i + 1);
        database.Update(0.02f);
        level.Update(0.02f);
    }
    const double microseconds = Seconds(std::chrono::steady_clock::now() - start).count() * 1e6 / kUpdates;
    if (level.IsEnded())
    {
        std::fprintf(stderr, "bench_game: the %s board's level ended early\n", busy ? "busy" : "closed");
    }
    return microseconds;
}

// The song's length as the program logged it, 0 when it did not.
double LoggedSongSeconds(const std::filesystem::path& log)
{
    std::ifstream in(log);
    std::string line;
    while (std::getline(in, line))
    {
        const size_t at = line.find(" seconds");
        if (line.rfind("Song ", 0) == 0 && at != std::string::npos)
        {
            const size_t colon = line.rfind(": ", at);
            return colon == std::string::npos ? 0.0 : std::atof(line.c_str() + colon + 2);
        }
    }
    return 0.0;
}

// The real program plays each stage-1 level by itself, headless, from start to end.
void BenchProgram()
{
    const std::filesystem::path userDir = std::filesystem::temp_directory_path() / "zembrala-bench-game";
    for (const char* level : {"ny_midnight_taxi_1", "ny_neon_avenue_1", "ny_rooftop_fever_1"})
    {
        std::filesystem::remove_all(userDir);
        const auto start = std::chrono::steady_clock::now();
        const int status =
            RunProgram({"./zembrala", "--headless", "--autoplay", "--level", level, "--user-dir", userDir.string()})
                .status;
        const double wall = Seconds(std::chrono::steady_clock::now() - start).count();
        const double song = LoggedSongSeconds(userDir / "LOG.TXT");
        if (status != 0 || song <= 0.0)
        {
            std::printf("program_level_%s: did not win (status %d)\n", level, status);
            continue;
        }
        std::printf("program_level_%s: %.3f s\n", level, wall);
        std::printf("program_level_%s_song (baseline): %.3f s\n", level, song);
        std::printf("program_level_%s_share: %.4f of the song\n", level, wall / song);
    }
    std::filesystem::remove_all(userDir);
}
} // namespace

int main()
{
    // The best of five alternating rounds: the machine may be busy with other work.
    double busy = 1e30;
    double empty = 1e30;
    for (int round = 0; round < 5; ++round)
    {
        busy = std::min(busy, UpdateMicroseconds(true));
        empty = std::min(empty, UpdateMicroseconds(false));
    }
    std::printf("update_busy_board: %.2f us\n", busy);
    std::printf("update_closed_board (baseline): %.2f us\n", empty);

    SteppedClock ticks;
    MixerSoundManager sounds(ticks);
    sounds.StartSound(MixerSoundManager::Output::Offline);
    {
        MusicManager music(sounds);
        // 16 orders of 64 rows at tempo 125, speed 6: 122.9 s of song.
        std::vector<int> orders(16, 0);
        auto song = LoadSong(sounds, XmBuilder::Song({64}, orders));
        GameLevelDataBase definition;
        BeatLine line(Name("bench_song"), 0);
        FillLine(line, 16 * 16 - 1);
        ResourceManager resources;
        LevelRun run(sounds, music);
        LevelRun::Options options;
        options.autoplayMs = 0;
        LevelRun::Parts parts{&definition, &line, song.get()};
        const auto start = std::chrono::steady_clock::now();
        const LevelResult result = run.Play(parts, resources, options);
        const double wall = Seconds(std::chrono::steady_clock::now() - start).count();
        const double songSeconds = run.GetUpdates() * LevelRun::kUpdateSeconds;
        std::printf("level_headless_autoplay: %.3f s\n", wall);
        std::printf("level_song_length (baseline): %.3f s\n", songSeconds);
        std::printf("level_speedup: %.1f x (%s)\n", songSeconds / wall, result.ToLine().c_str());
    }
    sounds.ShutdownSound();

    BenchProgram();
    return BenchBoard() ? 0 : 1;
}
