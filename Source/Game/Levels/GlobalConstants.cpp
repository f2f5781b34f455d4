/*
 * Builds a GlobalConstants snapshot by asking the resource manager for each key. The struct's
 * built-in value is the fallback, so a key that is absent keeps its default. The combo thresholds
 * form a chain, in which each missing one derives from the one read before it; the background
 * light thresholds do not.
 */
#include "Game/Levels/GlobalConstants.h"

#include <climits>

#include "Framework/ResourceManager.h"

GlobalConstants GlobalConstants::Read(const ResourceManager& manager)
{
    GlobalConstants values;
    // Each helper passes the field's current value as the default and writes the result back into
    // the same field.
    auto readInt = [&](const char* key, int& value) { value = manager.GetValue<int>(Name(key), value); };
    auto readFloat = [&](const char* key, float& value) { value = manager.GetValue<float>(Name(key), value); };

    readInt("MusicRowsPerBeat", values.musicRowsPerBeat);
    readInt("BeatWindowMS", values.beatWindowMS);
    readInt("MaxLooseSymbols", values.maxLooseSymbols);
    readInt("MaxSymbolSets", values.maxSymbolSets);
    readInt("SymbolsPerSet", values.symbolsPerSet);
    readInt("SafeBeatsOnScoredSet", values.safeBeatsOnScoredSet);
    // The chain starts at 0, so the struct's combo initialisers are never used as fallbacks here.
    // For example, with only combo_level_2 = 40 defined, the levels become 25, 40, 65 and 90.
    int previous = 0;
    for (size_t i = 0; i < values.comboLevels.size(); ++i)
    {
        // Saturating: a threshold at the top of the int range must not wrap the next default.
        const int next = previous > INT_MAX - 25 ? INT_MAX : previous + 25;
        // Keys are numbered from 1, so index 0 reads combo_level_1; the value read, default or
        // not, seeds the next default.
        previous = manager.GetValue<int>(Name::Format("combo_level_%zu", i + 1), next);
        values.comboLevels[i] = previous;
    }
    for (size_t i = 0; i < values.minHealthForBGFX.size(); ++i)
        values.minHealthForBGFX[i] =
            manager.GetValue<float>(Name::Format("MinHealthForBGFX_%zu", i + 1), values.minHealthForBGFX[i]);
    readFloat("MinHealthForMusicExtraTracks", values.minHealthForMusicExtraTracks);
    readFloat("MaxHealthForBooSound", values.maxHealthForBooSound);
    readFloat("MinHealthForCheerSound", values.minHealthForCheerSound);
    readFloat("MaxHealthForDoubleBoos", values.maxHealthForDoubleBoos);
    readFloat("MinHealthForDoubleCheers", values.minHealthForDoubleCheers);
    readFloat("CheerIntervalBaseSeconds", values.cheerIntervalBaseSeconds);
    readFloat("CheerIntervalRandomAddon", values.cheerIntervalRandomAddon);
    readFloat("BooIntervalBaseSeconds", values.booIntervalBaseSeconds);
    readFloat("BooIntervalRandomAddon", values.booIntervalRandomAddon);
    return values;
}
