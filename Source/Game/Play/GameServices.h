#pragma once
// The long-lived services of the game: the application builds them once and hands them to every
// screen it makes, so a screen reaches nothing through a global of its own.
class AccountManager;
class Application;
class LevelProgress;
class LevelTable;
class MixerSoundManager;
class MusicManager;
class MyMusic;
class ResourceManager;
class TrophyKeeper;
class Window;

struct GameServices
{
    ResourceManager& resources;
    MixerSoundManager& sounds;
    MusicManager& music;
    LevelTable& levels;
    AccountManager& accounts;
    // The current profile's progress and trophies.
    LevelProgress& progress;
    TrophyKeeper& trophies;
    // The program and its main window; null where a test runs a screen without them.
    Application* application = nullptr;
    Window* window = nullptr;
    // The player's own modules; null where a test runs a screen without them.
    MyMusic* myMusic = nullptr;
};
