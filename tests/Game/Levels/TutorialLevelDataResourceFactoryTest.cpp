/*
 * Loads tutorialLevel elements through the level factories. Each must become a TutorialLevelData
 * that carries its tutorial name and the shared level fields, has an ordinal counting from 1 in
 * document order, and is returned by FindLevelDefinition. A lookup passed at registration maps a
 * tutorial name to a beat line name. When the lookup returns an empty Name, or the level names no
 * tutorial, the level keeps its own beatline attribute.
 */
#include "LevelTestSupport.h"

#include "Game/Levels/TutorialLevelData.h"
#include "Game/Levels/TutorialLevelDataResourceFactory.h"

class TutorialLevelDataResourceFactoryTest : public LevelResourcesTest
{
};

TEST_F(TutorialLevelDataResourceFactoryTest, ReadsTheTutorialAndTheSharedPart)
{
    Load("tutorial_levels", R"(<resources>
<tutorialLevel name="tutorial_level_beginner" tutorial="beginner" song="lesson" beatline="lesson_bl"
               startingGlobalHealth="80"/>
<tutorialLevel name="tutorial_level_advanced" tutorial="advanced"/>
</resources>)");
    const TutorialLevelData* level = Get<TutorialLevelData>("tutorial_level_beginner");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->tutorial, Name("beginner"));
    EXPECT_EQ(level->beatline, Name("lesson_bl")); // no script is loaded
    EXPECT_FLOAT_EQ(level->startingGlobalHealth, 80.0f);
    EXPECT_EQ(level->ordinal, 1);
    EXPECT_EQ(Get<TutorialLevelData>("tutorial_level_advanced")->ordinal, 2);
    EXPECT_EQ(FindLevelDefinition(*manager, Name("tutorial_level_advanced")),
              Get<TutorialLevelData>("tutorial_level_advanced"));
}

TEST_F(TutorialLevelDataResourceFactoryTest, PlaysTheBeatLineOfTheScriptsFirstItem)
{
    std::vector<Name> asked;
    // The lookup records every tutorial name it is asked about, and it answers only for
    // "beginner".
    RegisterLevelResourceFactories(*manager, levels,
                                   [&](const Name& tutorial)
                                   {
                                       asked.push_back(tutorial);
                                       return tutorial == Name("beginner") ? Name("beginner_step_1") : Name();
                                   });
    Load("tutorial_levels", R"(<resources>
<tutorialLevel name="with_script" tutorial="beginner" beatline="own_bl"/>
<tutorialLevel name="without_script" tutorial="missing" beatline="own_bl"/>
<tutorialLevel name="no_tutorial" beatline="own_bl"/>
</resources>)");
    EXPECT_EQ(Get<TutorialLevelData>("with_script")->beatline, Name("beginner_step_1"));
    EXPECT_EQ(Get<TutorialLevelData>("without_script")->beatline, Name("own_bl"));
    EXPECT_EQ(Get<TutorialLevelData>("no_tutorial")->beatline, Name("own_bl"));
    // The level without a tutorial attribute never reaches the lookup, so only two names are
    // recorded.
    EXPECT_EQ(asked, (std::vector<Name>{Name("beginner"), Name("missing")}));
}
