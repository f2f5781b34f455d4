/*
 * Copies the level's beat offset and rows per beat into a MusicLevel. When a line is given or
 * found, it adds that line's rows per beat at step 0 and its heard-step flag.
 */
#include "Game/Levels/LevelMusic.h"

#include "Framework/ResourceManager.h"
#include "Game/Levels/BeatLine.h"
#include "Game/Levels/GameLevelDataBase.h"

MusicLevel MakeMusicLevel(const GameLevelDataBase& level, const IBeatLine* line, const ResourceManager& resources)
{
    MusicLevel music;
    music.beatOffset = level.beatOffset;
    music.rowsPerBeat = level.rowsPerBeat;
    if (line == nullptr && !level.beatline.IsEmpty())
        line = resources.GetObject<BeatLine>(level.beatline);
    if (line != nullptr)
    {
        music.beatLineRowsPerBeat = line->GetRowsPerBeat(0);
        music.heardSteps = line->CountsHeardSteps();
    }
    return music;
}
