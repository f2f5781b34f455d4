/*
 * Connects a game mode's signals to the screens pushed over it, and builds what a finished play
 * hands on to the results. Each screen goes through the window's queue of mode operations, so it
 * takes effect when the window runs that queue, and nothing is pushed when the services hold no
 * window. PushLevelEndScreen builds the PlayedLevel, which records a win in the progress unless
 * the play was watched, and then pushes the lose screen, the free-play win screen or the story win
 * screen.
 */
#include "Game/Results/GameHandOffs.h"

#include <algorithm>

#include "Base/Log.h"
#include "Framework/Window.h"
#include "Game/Music/MusicManager.h"
#include "Game/Play/GameMode.h"
#include "Game/Results/InGameMenuMode.h"
#include "Game/Results/LevelIntroMode.h"
#include "Game/Results/LevelWinOrder.h"
#include "Game/Results/LoseLevelMode.h"
#include "Game/Results/PlayedLevel.h"
#include "Game/Results/WinFreeLevelMode.h"
#include "Game/Results/WinLevelMode.h"

namespace
{
void Push(const GameMode& game, std::unique_ptr<ApplicationMode> mode)
{
    if (Window* window = game.GetServices().window)
        window->QueueModeOperation(std::move(mode), ModeOperation::Push);
}

void OpenIntro(GameMode& game)
{
    Push(game, std::make_unique<LevelIntroMode>(game));
}

// What the pause menu offers to practise: the level, from the bar being played for four bars, or
// the practice being played as it is. A tutorial and a watched play offer none.
LevelChoice PracticeOffer(const GameMode& game)
{
    LevelChoice offer = game.GetChoice();
    // A default LevelChoice is returned, so the menu gets no level to practise.
    if (offer.playKind == GameLevel::Tutorial || game.IsWatching())
        return {};
    if (!offer.practice)
    {
        PracticePlan plan;
        const GameLevel* level = game.GetLevel();
        // The step is clamped at 0, covering both a negative step and no level at all.
        const int step = level != nullptr ? std::max(0, level->GetContext().GetBeatLineStep()) : 0;
        // Bars are counted from 1, so every step of the first bar gives bar 1. Since lastBar is
        // firstBar + 3, starting at bar 5 offers bars 5 to 8.
        plan.firstBar = step / PracticePlan::kStepsPerBar + 1;
        plan.lastBar = plan.firstBar + 3;
        offer.practice = plan;
    }
    return offer;
}

void OpenPauseMenu(GameMode& game)
{
    Push(game, std::make_unique<InGameMenuMode>(game.GetServices(), PracticeOffer(game)));
}

void ClosePauseMenu(GameMode& game)
{
    Window* window = game.GetServices().window;
    // The menu is popped only when it is the topmost mode, so a screen pushed over it, such as the
    // options, is left in place.
    if (window != nullptr && dynamic_cast<InGameMenuMode*>(window->GetTopMode()) != nullptr)
        window->QueueModeOperation(window->GetTopMode(), ModeOperation::Pop);
}
} // namespace

void ConnectGameScreens(GameMode& mode)
{
    mode.introRequested.connect(&OpenIntro);
    mode.pauseMenuRequested.connect(&OpenPauseMenu);
    mode.pauseMenuCloseRequested.connect(&ClosePauseMenu);
}

PlayedLevel MakePlayedLevel(GameMode& mode, const LevelResult& result, LevelProgress& progress)
{
    PlayedLevel played;
    played.choice = mode.GetChoice();
    played.result = result;
    played.level = mode.GetLevel();
    if (played.level != nullptr)
        played.biggestCombo = played.level->GetJudge().GetBiggestCombo();
    const MusicManager& music = mode.GetServices().music;
    played.playedSeconds = music.GetPositionSeconds();
    played.songSeconds = music.GetSongLengthSeconds();
    played.watched = mode.IsWatching();
    // A watched play leaves the progress untouched, and win keeps its default.
    if (!played.watched)
        played.win = RecordWinInOrder(progress, played.choice, result);
    return played;
}

void PushLevelEndScreen(GameMode& mode, const LevelResult& result, LevelProgress& progress)
{
    const int kind = mode.GetChoice().playKind;
    // A practice records nothing: no progress, no high score, no results.
    if (kind == GameLevel::Tutorial || mode.GetChoice().practice)
        return;
    // The win is recorded here, before any screen is pushed.
    PlayedLevel played = MakePlayedLevel(mode, result, progress);
    const GameServices& services = mode.GetServices();
    // A loss is handled first, whatever the kind of play.
    if (!result.won)
        Push(mode, std::make_unique<LoseLevelMode>(services, std::move(played)));
    else if (kind == GameLevel::FreePlay)
        Push(mode, std::make_unique<WinFreeLevelMode>(services, std::move(played)));
    else
        Push(mode, std::make_unique<WinLevelMode>(services, std::move(played)));
}
