/*
 * Loads generated levels files through the level resource factories and checks how each
 * GameLevelData is placed in the LevelTable those factories were registered with. The stage comes
 * from the number after the last underscore of the level's name, else of the file's name, and the
 * city from the stage. Variants, city positions, ordinals and the nextLevel chain follow load
 * order. The table follows levels as they are loaded and unloaded, and a duplicate name, compared
 * without case, raises an engine_error that stops that file's load.
 */
#include "LevelTestSupport.h"

#include "Base/Errors.h"
#include "Game/Levels/GameLevelData.h"
#include "Game/Levels/LevelDataResourceFactory.h"

class LevelDataResourceFactoryTest : public LevelResourcesTest
{
protected:
    // One level element per name, in order, in the file levels_<stage>.
    void LoadStage(int stage, std::initializer_list<const char*> names)
    {
        std::string xml = "<resources>\n";
        for (const char* name : names)
            xml += std::string("<level name=\"") + name + "\" song=\"s\" beatline=\"" + name + "_bl\"/>\n";
        Load("levels_" + std::to_string(stage), xml + "</resources>");
    }
    GameLevelData& Level(const char* name)
    {
        // Throws instead of returning null, so a missing level fails the test at its lookup rather
        // than crashing on a dereference.
        GameLevelData* level = Get<GameLevelData>(name);
        if (level == nullptr)
            throw std::runtime_error(std::string("no level ") + name);
        return *level;
    }
};

TEST_F(LevelDataResourceFactoryTest, StageAndCityComeFromTheNumberAfterTheLastUnderscore)
{
    // Stage 1 is city 1, and after that each city spans two stages: 2 and 3 are city 2, 4 and 5
    // city 3, 6 and 7 city 4.
    const std::pair<int, int> stageCity[] = {{1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 3}, {6, 4}, {7, 4}};
    for (const auto& [stage, city] : stageCity)
    {
        const std::string name = "city_night_" + std::to_string(stage);
        Load("stage_file_" + name, "<resources><level name=\"" + name + "\"/></resources>");
        const GameLevelData* level = Get<GameLevelData>(name.c_str());
        ASSERT_NE(level, nullptr) << name;
        EXPECT_EQ(level->stageNumber, stage) << name;
        EXPECT_EQ(level->cityNumber, city) << name;
    }
}

TEST_F(LevelDataResourceFactoryTest, NumberAfterLastUnderscore)
{
    // Leading digits after the final underscore are taken, so a_4b gives 4 and a_1_12 gives 12; no
    // digits, or a number too large for int, gives nullopt.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"a_3", 3},
        {"a_1_12", 12},
        {"levels_7", 7},
        {"a_4b", 4},
        {"plain", std::nullopt},
        {"a_", std::nullopt},
        {"a_x", std::nullopt},
        {"_0", 0},
        {"a_99999999999", std::nullopt},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(LevelDataResourceFactory::NumberAfterLastUnderscore(text), number) << text;
}

TEST_F(LevelDataResourceFactoryTest, NameWithoutStageNumberUsesTheFilesNumber)
{
    // nameless has no underscore, so the stage falls back to the file's 5, and stage 5 is city 3.
    Load("levels_5", "<resources><level name=\"nameless\"/></resources>");
    EXPECT_EQ(Level("nameless").stageNumber, 5);
    EXPECT_EQ(Level("nameless").cityNumber, 3);
}

TEST_F(LevelDataResourceFactoryTest, VariantsAndCityPositionsFollowLoadOrder)
{
    LoadStage(2, {"a_2", "b_2"});
    LoadStage(3, {"c_3"});
    // Variant indices count from 1 within a stage in load order and restart for each stage.
    EXPECT_EQ(Level("a_2").variantIndex, 1);
    EXPECT_EQ(Level("b_2").variantIndex, 2);
    EXPECT_EQ(Level("c_3").variantIndex, 1);

    LevelTable& table = levels;
    // Find takes a stage and a 1-based variant, and GetStage lists a stage's levels in load order.
    EXPECT_EQ(table.Find(2, 2), &Level("b_2"));
    EXPECT_EQ(table.Find(3, 1), &Level("c_3"));
    EXPECT_EQ(table.Find(3, 2), nullptr);
    EXPECT_EQ(table.GetStageSize(2), 2);
    EXPECT_EQ(table.GetStage(2), (std::vector<GameLevelData*>{&Level("a_2"), &Level("b_2")}));
    // Stages 2 and 3 are both city 2, in load order.
    EXPECT_EQ(table.FindInCity(2, 1), &Level("a_2"));
    EXPECT_EQ(table.FindInCity(2, 3), &Level("c_3"));
    EXPECT_EQ(table.GetCity(2).size(), 3u);
}

TEST_F(LevelDataResourceFactoryTest, NextLevelChainRunsAcrossStages)
{
    LoadStage(1, {"one_1", "two_1"});
    LoadStage(2, {"three_2"});
    LoadStage(3, {"four_3"});
    LoadStage(4, {"five_4", "six_4"});

    // Each newly loaded level becomes the nextLevel of the last level loaded in its own stage or,
    // when its stage has none yet, of the last level in the stage before; six_4 has nothing after
    // it.
    EXPECT_EQ(Level("one_1").nextLevel, Name("two_1"));
    EXPECT_EQ(Level("two_1").nextLevel, Name("three_2"));
    EXPECT_EQ(Level("three_2").nextLevel, Name("four_3"));
    EXPECT_EQ(Level("four_3").nextLevel, Name("five_4"));
    EXPECT_EQ(Level("five_4").nextLevel, Name("six_4"));
    EXPECT_TRUE(Level("six_4").nextLevel.IsEmpty());
}

TEST_F(LevelDataResourceFactoryTest, LaterLevelOfAStageFollowsItsLastLoadedLevel)
{
    LoadStage(3, {"first_3"});
    LoadStage(4, {"second_4"});
    Load("extra_levels", "<resources><level name=\"third_3\"/></resources>");
    EXPECT_EQ(Level("first_3").nextLevel, Name("third_3"));
    // third_3 is the second level of stage 3, even though another stage was loaded in between.
    EXPECT_EQ(Level("third_3").variantIndex, 2);
    // The chain only looks one stage back.
    LoadStage(6, {"lonely_6"});
    EXPECT_TRUE(Level("second_4").nextLevel.IsEmpty());
}

TEST_F(LevelDataResourceFactoryTest, FirstStoryLevelLoadedIsPlayedAfterTheBeginnerTutorial)
{
    LoadStage(1, {"opening_1", "second_1"});
    // The first story level loaded gets ordinal 1 and the beginner tutorial; later levels get
    // rising ordinals and no tutorial.
    EXPECT_EQ(Level("opening_1").ordinal, 1);
    EXPECT_EQ(Level("opening_1").tutorialName, Name("tutorial_level_beginner"));
    EXPECT_EQ(Level("second_1").ordinal, 2);
    EXPECT_TRUE(Level("second_1").tutorialName.IsEmpty());
    // Lookup by name ignores case.
    EXPECT_EQ(levels.FindByName(Name("SECOND_1")), &Level("second_1"));
    EXPECT_EQ(levels.GetFirstLoaded(), &Level("opening_1"));
}

TEST_F(LevelDataResourceFactoryTest, DuplicateLevelNameIsAnError)
{
    LoadStage(1, {"same_1"});
    // A second manager's file defines a level of the same name under its own resource name.
    ResourceManager other;
    RegisterLevelResourceFactories(other, levels);
    Kestrum::MemoryStream stream(R"(<resources>
<level name="before_2"/>
<level name="SAME_1" song="x"/>
<level name="after_2"/>
</resources>)");
    try
    {
        // This manager shares the table, so SAME_1 collides with same_1 regardless of case even
        // though the two managers hold separate resources.
        other.LoadFromStream("levels_2", stream);
        FAIL() << "no error";
    }
    catch (const engine_error& error)
    {
        EXPECT_EQ(error.GetMessage(), "There is more than one level with the same name: SAME_1");
        EXPECT_EQ(error.GetFile(), "LevelDataResourceFactory");
        EXPECT_EQ(error.GetLine(), 245);
    }
    // Loading of that file stopped at the duplicate.
    EXPECT_NE(other.GetObject<GameLevelData>(Name("before_2")), nullptr);
    EXPECT_EQ(other.GetObject<GameLevelData>(Name("after_2")), nullptr);
    // The rejected level never reached the table, so stage 1 still holds only same_1.
    EXPECT_EQ(levels.GetStageSize(1), 1);
}

TEST_F(LevelDataResourceFactoryTest, ReloadingAFileReplacesItsLevels)
{
    LoadStage(1, {"again_1"});
    LoadStage(1, {"again_1"});
    // Loading the same file again removes the levels it made before, so the stage holds a single
    // entry, the newly made level.
    EXPECT_EQ(levels.GetStageSize(1), 1);
    EXPECT_EQ(levels.Find(1, 1), &Level("again_1"));
}

TEST_F(LevelDataResourceFactoryTest, ReadsTheSharedPartAndKeepsTheElementsAttributes)
{
    Load("levels_1", R"(<resources>
<level name="rich_1" song="tune" beatline="tune_bl" startingPoints="9">
  <danceFloors><danceFloor3 enabled="false"/></danceFloors>
</level>
<level name="plain_1"/>
</resources>)");
    EXPECT_EQ(Level("rich_1").startingPoints, 9);
    EXPECT_FALSE(Level("rich_1").danceFloors[2].enabled);
    EXPECT_EQ(Level("rich_1").beatline, Name("tune_bl"));
    // The resource keeps the element's raw attributes, so song can still be read as a string
    // beside the parsed fields.
    EXPECT_EQ(manager->GetResource<GameLevelData>(Name("rich_1"))->GetString("song"), "tune");
    EXPECT_NE(Get<GameLevelData>("plain_1"), nullptr);
}

TEST_F(LevelDataResourceFactoryTest, UnloadedLevelLeavesTheTable)
{
    LoadStage(1, {"gone_1"});
    ASSERT_EQ(levels.GetStageSize(1), 1);
    // Destroying the manager unloads its levels, and each lookup below then finds nothing.
    manager.reset();
    EXPECT_EQ(levels.GetStageSize(1), 0);
    EXPECT_EQ(levels.FindInCity(1, 1), nullptr);
    EXPECT_EQ(levels.FindByName(Name("gone_1")), nullptr);
    EXPECT_EQ(levels.GetFirstLoaded(), nullptr);
}

TEST_F(LevelDataResourceFactoryTest, EachTableFilesOnlyTheLevelsItsFactoryMade)
{
    LevelTable otherTable;
    ResourceManager other;
    RegisterLevelResourceFactories(other, otherTable);
    Kestrum::MemoryStream stream(R"(<resources><level name="elsewhere_1" song="x"/></resources>)");
    other.LoadFromStream("levels_1", stream);
    // The level lands only in otherTable, the table registered with the manager that loaded it.
    EXPECT_EQ(otherTable.GetStageSize(1), 1);
    EXPECT_EQ(levels.GetStageSize(1), 0);
}

TEST_F(LevelDataResourceFactoryTest, ATableThatGoesFirstLetsGoOfItsLevels)
{
    auto table = std::make_unique<LevelTable>();
    ResourceManager other;
    RegisterLevelResourceFactories(other, *table);
    Kestrum::MemoryStream stream(R"(<resources><level name="early_1" song="x"/></resources>)");
    other.LoadFromStream("levels_1", stream);
    ASSERT_EQ(table->GetStageSize(1), 1);
    table.reset();
    // The level goes with the manager below without reaching the table that is gone; the
    // sanitizer build sees any such reach.
    EXPECT_NE(other.GetObject<GameLevelData>(Name("early_1")), nullptr);
}
