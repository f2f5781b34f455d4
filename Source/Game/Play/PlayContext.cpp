/*
 * Helpers of PlayContext that give a fixed default when the beat line, definition, clock or score
 * keeper is null.
 */
#include "Game/Play/PlayContext.h"

#include <algorithm>

#include "Game/Levels/GameLevelDataBase.h"
#include "Game/Levels/IBeatLine.h"
#include "Game/Play/IBeatClock.h"
#include "Game/Play/ScoreKeeper.h"

int PlayContext::GetRowsPerBeat() const
{
    // The beat line's rows at step 0 take priority over the definition's; 4 is used only when both
    // are null.
    int rows = 4;
    if (beatLine)
    {
        rows = beatLine->GetRowsPerBeat(0);
    }
    else if (definition)
    {
        rows = definition->rowsPerBeat;
    }
    return std::max(rows, 1);
}

int PlayContext::GetBeatLineStep() const
{
    return clock ? clock->GetBeatLineStep() : 0;
}

void PlayContext::ChangeHealth(float delta) const
{
    if (score)
    {
        score->ChangeHealth(delta);
    }
}
