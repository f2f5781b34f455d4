#pragma once
// A level played from start to end without a window: the song on the offline audio device,
// pulled one update at a time, so the same level played the same way always ends the same way.
// It serves --headless runs, tests and benchmarks.
#include <optional>

#include "Game/Play/GameLevel.h"

class BeatLine;
class MixerSound;
class MixerSoundManager;
class MusicManager;
class ResourceManager;

class LevelRun
{
public:
    static constexpr float kUpdateSeconds = 0.02f;

    struct Options
    {
        // Clicks every beat this many ms after its step (before when negative); none: nobody plays.
        std::optional<int> autoplayMs;
        int playKind = GameLevel::Story;
        // A song that never ends (a tutorial's loops) stops here.
        int maxUpdates = 100000;
    };

    // What a level needs to be played, as found among the loaded resources.
    struct Parts
    {
        GameLevelDataBase* definition = nullptr;
        const BeatLine* beatLine = nullptr;
        MixerSound* song = nullptr;
    };

    // The sounds must play on the offline device.
    LevelRun(MixerSoundManager& sounds, MusicManager& music) : sounds(sounds), music(music) {}

    // The level, its beat line (loaded by name when not yet) and its song. Throws engine_error
    // naming the level and what is missing.
    static Parts Find(ResourceManager& resources, const Name& level);

    // Plays to the win, the loss, or maxUpdates.
    LevelResult Play(const Parts& parts, const ResourceManager& resources, const Options& options);

    // Updates run by the last play.
    int GetUpdates() const { return updates; }

private:
    MixerSoundManager& sounds;
    MusicManager& music;
    int updates = 0;
};
