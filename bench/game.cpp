// The play's own costs:
//  (a) one update of the rules on the busiest board (four floors of 20 dancers each, a beat on
//      every step) against a board whose floors are all closed, in the same run;
//  (b) the wall time of a whole level played headless with the autoplayer, against the song's
//      length.
// The board's drawing is not measured here: its display objects do not exist yet.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "../tests/Platform/Audio/XmBuilder.h"
#include "Audio/MixerSoundManager.h"
#include "Base/Clock.h"
#include "Framework/ObjectDatabase.h"
#include "Framework/ResourceManager.h"
#include "Game/Levels/Beat.h"
#include "Game/Levels/BeatLine.h"
#include "Game/Levels/GameLevelDataBase.h"
#include "Game/Music/MusicManager.h"
#include "Game/Play/GameLevel.h"
#include "Game/Play/IBeatClock.h"
#include "Game/Play/LevelRun.h"

using testing_audio::XmBuilder;
using Seconds = std::chrono::duration<double>;

namespace
{
std::unique_ptr<MixerSound> LoadSong(MixerSoundManager& sounds, const std::string& bytes)
{
    auto audio = std::make_unique<LoadedAudio>();
    audio->isModule = true;
    audio->handle =
        sounds.GetMixer().AddMusic(ModulePlayer::Load(bytes.data(), bytes.size(), kAudioSampleRate, nullptr));
    auto song = std::make_unique<MixerSound>(sounds, MixerSound::Music, 100.0f, -1);
    song->AddVariant(std::move(audio));
    return song;
}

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
    GameLevel level(setup);
    level.Start();

    constexpr int kUpdates = 20000;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kUpdates; ++i)
    {
        // A step every update keeps every part of the rules at work.
        clock.currentStep = i;
        clock.nextStep = i + 1;
        level.OnStepArrived(i % 4 == 0);
        level.OnWindowClosed(i);
        database.Update(0.02f);
        level.Update(0.02f);
    }
    return Seconds(std::chrono::steady_clock::now() - start).count() * 1e6 / kUpdates;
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
    return 0;
}
