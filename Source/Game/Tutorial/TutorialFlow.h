#pragma once
// Gives the game mode of a tutorial level its script, wired to the real screens: pop-ups over
// the game, the player's progress, the music clock, and what follows the tutorial.
#include <functional>

#include "Framework/Name.h"
#include "Game/Play/GameServices.h"

class GameMode;
class ResourceManager;

struct TutorialEndings
{
    // The story level after the tutorial, with its intro.
    std::function<void(Name storyLevel)> startLevel;
    std::function<void()> mainMenu;
};

// The script is made when the level starts, from the tutorial its level names; a level whose
// tutorial is not loaded plays its own line.
void AttachTutorialScript(GameMode& mode, const GameServices& services, TutorialEndings endings);

// What follows a finished tutorial: its next level when that names a loaded story level, else the
// main menu.
void FollowTutorial(const ResourceManager& resources, const Name& nextLevel, const TutorialEndings& endings);
