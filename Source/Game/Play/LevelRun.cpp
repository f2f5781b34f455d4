/*
 * Find gathers a level's definition, beat line and song. It loads the beat line's group on demand
 * and throws with a named cause for each gap. Play builds the level through LevelAssembly on the
 * shared MusicManager. It then steps the level in fixed 20 ms updates until the level ends or
 * maxUpdates is reached: the offline audio renders first, then the music, the autoplayer, the
 * database and the level. The result is read before the music stops.
 */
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
#include "Game/Play/LevelSongCheck.h"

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
    std::string loadProblem;
    // Only a beat line not yet loaded that has a name triggers loading the group of that name.
    if (!parts.beatLine && !lineName.GetString().empty())
    {
        TryLoadGroup(resources, lineName.GetString(), &loadProblem);
        parts.beatLine = resources.GetObject<BeatLine>(lineName);
    }
    // A failed load is reported with its cause. A load that worked but gave no line of that name
    // gets the plainer message below.
    if (!parts.beatLine && !loadProblem.empty())
    {
        THROW_ENGINE_ERROR("Level '" + level.GetString() + "': the beatline '" + lineName.GetString() +
                           "' could not be loaded.\n" + loadProblem);
    }
    if (!parts.beatLine)
    {
        THROW_ENGINE_ERROR("Level '" + level.GetString() + "': there was no beatline '" + lineName.GetString() +
                           "' yet defined for this level.");
    }
    // No length function is passed, so a song of zero length is not caught here.
    if (const std::string problem = FindSongProblem(level, *parts.definition, resources); !problem.empty())
    {
        THROW_ENGINE_ERROR(problem);
    }
    parts.song = resources.GetObject<MixerSound>(parts.definition->song);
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
    // The lambdas capture this pointer, which stays valid as long as the assembly keeps the level.
    GameLevel* running = level;

    LevelAutoplayer player(
        assembly.GetClock(), *parts.beatLine, options.autoplayMs.value_or(0),
        [running](int floor) { running->SetHoveredFloor(floor); },
        [running](int floor, std::optional<double> clickSongMs) {
            // Every autoplayed press goes to the same screen point; the floor and the song time
            // come from the autoplayer.
            running->Click(floor, {400.0f, 281.0f}, clickSongMs);
        });
    // A floor the level lacks counts as closed, so a beat for any floor goes to the first floor
    // the level has.
    player.SetOpenFloors([running](int floor) { return running->GetFloor(floor) != nullptr; });

    assembly.StartMusic(parts.song, resources);
    assembly.Start();
    updates = 0;
    // At 0.02 s an update and the default 100000 updates, a play stops after at most 2000 seconds
    // of song.
    while (updates < options.maxUpdates && !level->IsEnded())
    {
        // The audio of one update is heard, then the clock, the player and the level run on it.
        sounds.RenderOfflineUpdate();
        music.Update(kUpdateSeconds);
        if (options.autoplayMs)
        {
            // It runs after music.Update so that it sees this update's window, and before
            // level->Update so that its click is judged in the same update.
            player.Update();
        }
        database.Update(kUpdateSeconds);
        level->Update(kUpdateSeconds);
        ++updates;
    }
    // The result is read before Stop clears the listener; the level stays until the assembly goes.
    const LevelResult result = level->GetResult();
    assembly.Stop();
    return result;
}
