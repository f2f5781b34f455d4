#pragma once
// Puts a level together the one way every player of it needs: the level (its floors, judge,
// meter, score and health) over the music clock, the clock's steps and window closings sent to
// it, the song's end and the clock's pause read by it, the music pausing with it, and the song
// measured and started. The game mode, the headless run and the benchmarks build their levels
// here; a level on a hand clock (the benchmarks) is built without music.
#include <memory>

#include "Game/Play/GameLevel.h"
#include "Game/Play/MusicBeatClock.h"

class MixerSound;
struct PracticePlan;
class MusicManager;
class ResourceManager;

class LevelAssembly
{
public:
    // music: the clock the level runs on and the song it plays; null for a level on the hand
    // clock of its setup. The music must outlive the assembly.
    explicit LevelAssembly(MusicManager* music);
    // The music clock lets go of the level.
    ~LevelAssembly();

    LevelAssembly(const LevelAssembly&) = delete;
    LevelAssembly& operator=(const LevelAssembly&) = delete;

    // The level of setup; without a clock in setup it runs on the music's. Once.
    GameLevel& Build(GameLevel::Setup setup);
    // Measures the song (looping in a tutorial and in practice, at the practice's pace) and starts
    // it; the level hears its steps from here on. Null: no song, and the level never ends by itself.
    void StartMusic(MixerSound* song, const ResourceManager& resources, const PracticePlan* practice = nullptr);
    // Draws the starting grade, health and score to whoever listens by now.
    void Start();
    // The song stops and the clock lets go of the level, which stays for its result.
    void Stop();

    GameLevel* GetLevel() const { return level.get(); }
    // The clock the level runs on; after Build.
    const IBeatClock& GetClock() const { return *setupClock; }

private:
    MusicManager* music;
    std::unique_ptr<MusicBeatClock> musicClock;
    const IBeatClock* setupClock = nullptr;
    const GameLevelDataBase* definition = nullptr;
    const IBeatLine* beatLine = nullptr;
    std::unique_ptr<GameLevel> level;
};
