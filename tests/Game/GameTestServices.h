#pragma once
// The game's services for a test: the resources, sound manager and level table the test brings,
// and the profiles, progress, trophies and music made here. A test that needs a profile
// initialises `accounts` before it first asks for the services: the progress is made then, over
// the profile current at that moment.
#include <ctime>
#include <memory>

#include "Game/Levels/LevelTable.h"
#include "Game/Music/MusicManager.h"
#include "Game/Play/GameServices.h"
#include "Game/Progress/AccountManager.h"
#include "Game/Progress/LevelProgress.h"
#include "Game/Progress/LoadedLevels.h"
#include "Game/Trophies/TrophyKeeper.h"

class GameTestServices
{
public:
    // The application and the window may be null: the screens then run without them. A test that
    // drives the music itself brings its own music manager.
    GameTestServices(ResourceManager& resources, MixerSoundManager& sounds, LevelTable& levels,
                     Application* application = nullptr, Window* window = nullptr, MusicManager* testMusic = nullptr)
        : resources(resources), sounds(sounds), levels(levels), loaded(levels), trophies(resources, accounts),
          ownMusic(testMusic == nullptr ? std::make_unique<MusicManager>(sounds) : nullptr),
          music(testMusic != nullptr ? *testMusic : *ownMusic), application(application), window(window)
    {
    }
    GameTestServices(const GameTestServices&) = delete;
    GameTestServices& operator=(const GameTestServices&) = delete;

    LevelProgress& Progress()
    {
        if (progress == nullptr)
            progress = std::make_unique<LevelProgress>(accounts, loaded,
                                                       [] { return static_cast<int64_t>(std::time(nullptr)); });
        return *progress;
    }
    GameServices Get()
    {
        return GameServices{resources, sounds, music, levels, accounts, Progress(), trophies, application, window};
    }

    ResourceManager& resources;
    MixerSoundManager& sounds;
    LevelTable& levels;
    AccountManager accounts;
    LoadedLevels loaded;
    TrophyKeeper trophies;
    std::unique_ptr<MusicManager> ownMusic;
    MusicManager& music;
    std::unique_ptr<LevelProgress> progress;
    Application* application;
    Window* window;
};
