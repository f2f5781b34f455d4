#pragma once
// A level played under a tutorial script (tag "tutorialLevel").
#include "Framework/GenericHeldObject.h"
#include "Game/Levels/GameLevelDataBase.h"
#include "Game/Levels/LoadOrdered.h"

class TutorialLevelData : public GameLevelDataBase,
                          public LoadOrdered,
                          public GenericHeldObject<TutorialLevelData, LoadOrderLess>
{
public:
    TutorialLevelData();

    // The tutorial script's resource name (attribute "tutorial").
    Name tutorial;
};
