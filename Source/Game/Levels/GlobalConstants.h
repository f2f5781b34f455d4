#pragma once
// The game-wide tuning values of the resource file "global_constants", each with the built-in
// default used when the file does not define it. Read is a snapshot: the file is reloaded each
// time the game mode is set up, so readers take a fresh one then.
#include <array>

class ResourceManager;

struct GlobalConstants
{
    static constexpr const char* kFile = "global_constants";

    int musicRowsPerBeat = 4;
    // Half-width of the click windows until a level sets its own: half the default click window.
    int beatWindowMS = 150;
    int maxLooseSymbols = 5;
    int maxSymbolSets = 5;
    int symbolsPerSet = 3;
    // Applied only when above 0.
    int safeBeatsOnScoredSet = 0;
    // combo_level_1 ... combo_level_4; a missing one is the previous + 25 (starting from 0).
    std::array<int, 4> comboLevels = {25, 50, 75, 100};
    // MinHealthForBGFX_1 ... _3: the health at which each background light layer comes on.
    std::array<float, 3> minHealthForBGFX = {40.0f, 65.0f, 85.0f};
    float minHealthForMusicExtraTracks = 55.0f;
    float maxHealthForBooSound = 20.0f;
    float minHealthForCheerSound = 80.0f;
    float maxHealthForDoubleBoos = 10.0f;
    float minHealthForDoubleCheers = 95.0f;
    float cheerIntervalBaseSeconds = 1.5f;
    float cheerIntervalRandomAddon = 2.0f;
    float booIntervalBaseSeconds = 1.5f;
    float booIntervalRandomAddon = 2.0f;

    // The values loaded in the manager now, over the defaults (a value of another type is absent).
    static GlobalConstants Read(const ResourceManager& manager);
};
