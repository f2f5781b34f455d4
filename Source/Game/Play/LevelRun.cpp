#include "Game/Play/LevelRun.h"

#include "Audio/MixerSound.h"
#include "Audio/MixerSoundManager.h"
#include "Base/Errors.h"
#include "Base/Log.h"
#include "Framework/ObjectDatabase.h"
#include "Framework/ResourceManager.h"
#include "Game/Levels/BeatLine.h"
#include "Game/Levels/GameLevelDataBase.h"
#include "Game/Levels/LevelResources.h"
#include "Game/Music/MusicManager.h"
#include "Game/Play/LevelAssembly.h"
#include "Game/Play/LevelAutoplayer.h"

LevelRun::Parts LevelRun::Find(ResourceManager& resources, const Name& level)
{
    Parts parts;
    parts.definition = FindLevelDefinition(resources, level);
    if (!parts.definition)
    {
        THROW_ENGINE_ERROR("There is no level named '" + level.GetString() + "'.");
    }
    const Name lineName = parts.definition->beatline;
    parts.beatLine = resources.GetObject<BeatLine>(lineName);
    if (!parts.beatLine && !lineName.GetString().empty())
    {
        TryLoadGroup(resources, lineName.GetString());
        parts.beatLine = resources.GetObject<BeatLine>(lineName);
    }
    if (!parts.beatLine)
    {
        THROW_ENGINE_ERROR("Level '" + level.GetString() + "': there was no beatline '" + lineName.GetString() +
                           "' yet defined for this level.");
    }
    parts.song = resources.GetObject<MixerSound>(parts.definition->song);
    if (!parts.song)
    {
        THROW_ENGINE_ERROR("Level '" + level.GetString() + "': there is no song named '" +
                           parts.definition->song.GetString() + "'.");
    }
    return parts;
}

LevelResult LevelRun::Play(const Parts& parts, const ResourceManager& resources, const Options& options)
{
    ObjectDatabase database;
    GameLevel::Setup setup;
    setup.definition = parts.definition;
    setup.beatLine = parts.beatLine;
    setup.playKind = options.playKind;
    setup.database = &database;
    // The assembly goes before the database: the level's floors take their dancers out of it.
    LevelAssembly assembly(&music);
    GameLevel* level = &assembly.Build(setup);
    GameLevel* running = level;

    LevelAutoplayer player(
        assembly.GetClock(), *parts.beatLine, options.autoplayMs.value_or(0),
        [running](int floor) { running->SetHoveredFloor(floor); },
        [running] {
            running->Click({400.0f, 281.0f});
        });
    player.SetOpenFloors([running](int floor) { return running->GetFloor(floor) != nullptr; });

    assembly.StartMusic(parts.song, resources);
    assembly.Start();
    updates = 0;
    while (updates < options.maxUpdates && !level->IsEnded())
    {
        // The audio of one update is heard, then the clock, the player and the level run on it.
        sounds.RenderOfflineUpdate();
        music.Update(kUpdateSeconds);
        if (options.autoplayMs)
        {
            player.Update();
        }
        database.Update(kUpdateSeconds);
        level->Update(kUpdateSeconds);
        ++updates;
    }
    const LevelResult result = level->GetResult();
    assembly.Stop();
    return result;
}
