#pragma once
// Which level a play starts on, as the command line or a menu names it: a story level, a
// free-play song at one of its three difficulties, or a tutorial level.
#include <optional>
#include <string>
#include <vector>

#include "Framework/Name.h"
#include "Game/Play/PracticePlan.h"

class GameLevelDataBase;
class ResourceManager;

struct LevelChoice
{
    Name name;
    // For free play: the chosen difficulty's record inside the song.
    GameLevelDataBase* definition = nullptr;
    // 0 story, 1 free play, 2 tutorial (GameLevel::PlayKind).
    int playKind = 0;
    // Story: the stage, whose title the board shows; free play: the difficulty; tutorial: 1.
    int selector = 1;
    // The stage the city background is chosen by.
    int stage = 0;
    // A tutorial played before a story level: that level, started when the tutorial is done.
    Name nextLevel;
    // Set for a practice play of the level.
    std::optional<PracticePlan> practice;

    // The city number of the background: stage / 2 + 1.
    int GetCity() const { return stage / 2 + 1; }
};

// What went wrong while level lists loaded, one entry a file, naming the file and the cause (with
// the line and column where the format has them).
using LoadProblems = std::vector<std::string>;

// Loads the level lists the way the loading screen does: the seven stage files, the tutorials,
// the tutorial levels, the random beats and the free-play songs. A missing or broken file is
// logged and skipped, so one bad list does not keep the others from loading; the broken ones are
// returned.
LoadProblems LoadLevelLists(ResourceManager& resources);

// Finds the level by name among the loaded definitions: story and tutorial levels by their own
// names, free-play songs by the song's name with the difficulty (0 ... 2). Throws engine_error
// naming the level when there is none, followed by the problems of the lists, which may be why.
LevelChoice ChooseLevel(const ResourceManager& resources, const std::string& name, int difficulty,
                        const LoadProblems& problems = {});

// message, then each problem on a line of its own.
std::string WithLoadProblems(const std::string& message, const LoadProblems& problems);
