#pragma once
// The tutorial scripts among the resources: the "tutorialItemList" tag, and the lookups the level
// definitions and the screens that start tutorials make.
#include "Framework/Name.h"

class LevelTable;
class ResourceManager;
class TutorialResource;

// Registers "tutorialItemList"; a list that names no next level leads to the first story level
// loaded of those the table files (the table outlives the manager's factories).
void RegisterTutorialResourceFactory(ResourceManager& manager, const LevelTable& levels);
// The beat line of the first item of the loaded tutorial; empty without one.
Name FirstItemBeatLineOf(const ResourceManager& manager, const Name& tutorial);
// The script of a tutorial level (tag "tutorialLevel"); null when either is not loaded.
TutorialResource* FindTutorialOfLevel(const ResourceManager& manager, const Name& tutorialLevel);
// The story level the tutorial level's script leads to; the empty name ends it in the main menu.
// False when there is no such script.
bool SetTutorialNextLevel(const ResourceManager& manager, const Name& tutorialLevel, const Name& nextLevel);
