/*
 * Records a won story or free-play level in the player's progress and logs the new score next to
 * the previous best and the high-score rank.
 */
#include "Game/Results/LevelWinOrder.h"

#include "Base/Log.h"
#include "Game/Levels/GameLevelDataBase.h"
#include "Game/Play/GameLevel.h"
#include "Game/Play/LevelChoice.h"
#include "Game/Progress/LevelProgress.h"

LevelWin RecordWinInOrder(LevelProgress& progress, const LevelChoice& choice, const LevelResult& result)
{
    // A loss, or a play kind other than Story and FreePlay, returns a default-made LevelWin and
    // records nothing.
    if (!result.won || (choice.playKind != GameLevel::Story && choice.playKind != GameLevel::FreePlay))
        return {};
    const std::string level = choice.name.GetString();
    LevelWin win;
    if (choice.playKind == GameLevel::Story)
        win = RecordStoryWin(progress, level, result.grade, result.score);
    else
    {
        // Free play is recorded under the definition's song. Without a definition the level's name
        // stands in as the song.
        const std::string song = choice.definition != nullptr ? choice.definition->song.GetString() : level;
        win = RecordFreePlayWin(progress, level, song, choice.selector, result.grade, result.score);
    }
    LOG("Recorded the win of %s: score %d, previous best %d, high-score rank %d\n", level.c_str(), result.score,
        win.previousScore, win.rank);
    return win;
}
