/*
 * Checks what FollowTutorial chooses after a tutorial. The fixture loads one story level and one
 * tutorial level, and the endings record either a started level or the main menu. The cases show
 * that only a loaded story level is started, while an empty, unknown or tutorial level name leads
 * to the menu.
 */
#include "Game/Tutorial/TutorialFlow.h"

#include "../Levels/LevelTestSupport.h"

namespace
{
class TutorialFlowTest : public LevelResourcesTest
{
protected:
    TutorialFlowTest()
    {
        Load("levels_1", R"(<resources>
<level name="first_1" stage="1" song="s" beatline="b"/>
</resources>)");
        Load("tutorial_levels", R"(<resources>
<tutorialLevel name="tutorial_level_beginner" tutorial="lesson"/>
</resources>)");
        endings.startLevel = [this](Name level) { followed.push_back("level " + level.GetString()); };
        endings.mainMenu = [this] { followed.push_back("menu"); };
    }

    TutorialEndings endings;
    std::vector<std::string> followed;
};

struct FollowCase
{
    const char* nextLevel;
    const char* follows;
};

TEST_F(TutorialFlowTest, ALoadedStoryLevelFollowsElseTheMainMenu)
{
    const FollowCase cases[] = {
        {"first_1", "level first_1"},
        {"", "menu"},
        {"no_such_level", "menu"},
        // Only story levels follow a tutorial.
        {"tutorial_level_beginner", "menu"},
    };
    for (const FollowCase& test : cases)
    {
        // Cleared for each case, so each case expects exactly one ending.
        followed.clear();
        FollowTutorial(*manager, Name(test.nextLevel), endings);
        EXPECT_EQ(followed, std::vector<std::string>{test.follows}) << test.nextLevel;
    }
}
} // namespace
