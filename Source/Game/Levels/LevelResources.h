#pragma once
// Registers the level and beat tags with a resource manager: "randomBeat", "beatline", "level",
// "freeLevel" and "tutorialLevel". ("include" is the engine's own RFDResourceFactory, registered
// with the other game tags; "alias" is handled by the manager itself.)
#include <exception>
#include <string>

#include "Game/Levels/TutorialLevelDataResourceFactory.h"

class LevelTable;
class ResourceManager;

// The story levels loaded are filed in levels.
void RegisterLevelResourceFactories(ResourceManager& manager, LevelTable& levels,
                                    TutorialLevelDataResourceFactory::FirstItemBeatLine firstItemBeatLine =
                                        TutorialLevelDataResourceFactory::FirstItemBeatLine());

// A level definition by name: a story level, else a tutorial level, else null. Free-play songs are
// not level definitions themselves; their records are reached through FreeLevelData.
GameLevelDataBase* FindLevelDefinition(const ResourceManager& manager, const Name& name);

// Loads a group of level data (or any resource file) so that one missing or broken file does not
// keep the others from loading: a failure is logged, naming the group, and false returned. The
// cause, for the person playing (the file, and the line and column where the format has them),
// goes to failure when one is given.
bool TryLoadGroup(ResourceManager& manager, const std::string& group, std::string* failure = nullptr);

// The cause of a failed load as a person should see it: the error's text, after the group's
// name unless the text already begins with it.
std::string DescribeLoadFailure(const std::string& group, const std::exception& error);
