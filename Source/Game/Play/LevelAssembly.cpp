/*
 * Builds one GameLevel and, when given a MusicManager, wires it to the music. The level runs on
 * the music clock unless its setup brings its own clock. It reads whether the music is active or
 * paused through lambdas, its pause signal pauses and resumes the music, and it becomes the
 * clock's listener. Call Build once, then StartMusic and Start. Stop and the destructor clear the
 * listener only while it is still this level.
 */
#include "Game/Play/LevelAssembly.h"

#include <cassert>

#include "Game/Levels/GameLevelDataBase.h"
#include "Game/Levels/LevelMusic.h"
#include "Game/Music/MusicManager.h"
#include "Game/Play/PracticePlan.h"

LevelAssembly::LevelAssembly(MusicManager* music) : music(music)
{
    if (music != nullptr)
        musicClock = std::make_unique<MusicBeatClock>(*music);
}

LevelAssembly::~LevelAssembly()
{
    // The clock tells the level, which goes with the assembly.
    if (music != nullptr && level && music->GetListener() == level.get())
        music->SetListener(nullptr);
}

GameLevel& LevelAssembly::Build(GameLevel::Setup setup)
{
    assert(!level && "a level assembly builds one level");
    // setupClock keeps whichever clock is used, so GetClock works without music too; with neither
    // music nor a setup clock it is null.
    if (setup.clock == nullptr)
        setup.clock = musicClock.get();
    setupClock = setup.clock;
    definition = setup.definition;
    beatLine = setup.beatLine;
    level = std::make_unique<GameLevel>(setup);
    if (music == nullptr)
        return *level;

    MusicManager& clock = *music;
    if (definition != nullptr)
        clock.SetWindows(definition->clickWindowMS);
    // These lambdas hold the music manager by reference, so it must outlive the level.
    level->isMusicActive = [&clock] { return clock.IsMusicActive(); };
    level->isClockPaused = [&clock] { return clock.IsPaused(); };
    level->pausedChanged.connect(
        [&clock](bool paused)
        {
            if (paused)
            {
                // Both directions are guarded, so a repeated signal never pauses twice, and
                // resuming needs a song to be loaded.
                if (!clock.IsPaused())
                    clock.Pause();
            }
            else if (clock.GetMusic() != nullptr && clock.IsPaused())
                clock.Resume();
        });
    clock.SetListener(level.get());
    return *level;
}

void LevelAssembly::StartMusic(MixerSound* song, const ResourceManager& resources, const PracticePlan* practice)
{
    if (music == nullptr || !level)
        return;
    // Without a definition, default level data is measured; it is static, so one instance serves
    // every call.
    static const GameLevelDataBase defaults;
    const GameLevelDataBase& played = definition != nullptr ? *definition : defaults;
    MusicLevel musicLevel = MakeMusicLevel(played, beatLine, resources);
    if (practice != nullptr)
        musicLevel.tempoFactor = practice->TempoFactor();
    // Looping is asked for in tutorials and in practice.
    music->Prepare(musicLevel, song, level->GetPlayKind() == GameLevel::Tutorial || practice != nullptr);
    music->Start();
}

void LevelAssembly::Start()
{
    if (level)
        level->Start();
}

void LevelAssembly::Stop()
{
    if (music == nullptr)
        return;
    music->Stop();
    if (music->GetListener() == level.get())
        music->SetListener(nullptr);
}
