#pragma once
// A resource manager of its own with the level and beat tags, fed from XML text. Tearing it down
// destroys every level, line and randomizer it made, so no test sees another's.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Base/MemoryStream.h"
#include "Framework/MessageBoxQueue.h"
#include "Framework/ResourceManager.h"
#include "Framework/ValueResources.h"
#include "Game/Levels/LevelResources.h"
#include "Game/Levels/LevelTable.h"

class LevelResourcesTest : public ::testing::Test
{
protected:
    LevelResourcesTest()
    {
        TakePendingMessageBoxes();
        RegisterValueResourceFactories(*manager);
        RegisterLevelResourceFactories(*manager, levels);
    }
    ~LevelResourcesTest() override
    {
        manager.reset();
        levels.Clear();
        TakePendingMessageBoxes();
    }

    void Load(const std::string& baseName, const std::string& xml)
    {
        Kestrum::MemoryStream stream(xml);
        manager->LoadFromStream(baseName, stream);
    }
    template <typename T> T* Get(const char* name) const { return manager->GetObject<T>(Name(name)); }

    // The table outlives the manager whose levels it files.
    LevelTable levels;
    std::unique_ptr<ResourceManager> manager = std::make_unique<ResourceManager>();
};
