#pragma once
// The long-lived services of the game: the application builds them once and hands them to every
// screen it makes, so a screen reaches nothing through a global of its own.
class LevelTable;
class MixerSoundManager;
class MusicManager;
class ResourceManager;

struct GameServices
{
    ResourceManager& resources;
    MixerSoundManager& sounds;
    MusicManager& music;
    LevelTable& levels;
};
