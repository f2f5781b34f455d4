/*
 * Checks how a level name and a difficulty become a LevelChoice. Story levels report their play
 * kind, stage, selector and city. Free-play songs pick one of three records, one for each
 * difficulty. Unknown names raise engine_error with a fixed message. A separate test checks the
 * minutes-and-seconds text of PlayTimer::Format. The fixture loads both resource sets through its
 * LevelResourcesTest base before each test.
 */
#include "Game/Play/LevelChoice.h"

#include <gtest/gtest.h>

#include <string>

#include "../Levels/LevelTestSupport.h"
#include "Base/Errors.h"
#include "Game/Levels/GameLevelDataBase.h"
#include "Game/Play/GameLevel.h"
#include "Game/Play/PlayTimer.h"

namespace
{
// Builds three freeLevel elements under one name, one per difficulty, with startingPoints 10, 20
// and 30, so a test can tell which record a difficulty picked.
std::string FreeSong(const char* name)
{
    std::string xml;
    for (int difficulty = 0; difficulty < 3; ++difficulty)
        xml += std::string("<freeLevel name=\"") + name + "\" song=\"" + name + "_song\" startingPoints=\"" +
               std::to_string(10 * (difficulty + 1)) + "\"/>";
    return xml;
}

class LevelChoiceTest : public LevelResourcesTest
{
protected:
    LevelChoiceTest()
    {
        // Resource files keep sibling compound elements on lines of their own.
        Load("levels_2", "<resources>\n<level name=\"city_a\" song=\"s\" beatline=\"b\"/>\n"
                         "<level name=\"city_b\" song=\"s\" beatline=\"b\"/>\n</resources>");
        // The free-play set holds only the three records of "free_song".
        Load("freeplay_levels", "<resources>" + FreeSong("free_song") + "</resources>");
    }
};

TEST_F(LevelChoiceTest, AStoryLevelKnowsItsPlaceAndCity)
{
    const LevelChoice second = ChooseLevel(*manager, "city_b", 0);
    EXPECT_EQ(second.playKind, GameLevel::Story);
    EXPECT_EQ(second.definition->name, Name("city_b"));
    // A level of stage 2: the title shows the stage's frame 1, the city is 2 / 2 + 1.
    EXPECT_EQ(second.selector, 2);
    EXPECT_EQ(second.stage, 2);
    EXPECT_EQ(second.GetCity(), 2);
}

TEST_F(LevelChoiceTest, AFreeSongTakesTheRecordOfTheDifficulty)
{
    for (int difficulty = 0; difficulty < 3; ++difficulty)
    {
        // Difficulty 0 should give the record with 10 starting points, 1 the one with 20, and 2
        // the one with 30.
        const LevelChoice choice = ChooseLevel(*manager, "free_song", difficulty);
        EXPECT_EQ(choice.playKind, GameLevel::FreePlay);
        EXPECT_EQ(choice.selector, difficulty);
        ASSERT_NE(choice.definition, nullptr);
        EXPECT_EQ(choice.definition->startingPoints, 10 * (difficulty + 1));
        // Free play is not tied to a stage: the first city's background.
        EXPECT_EQ(choice.GetCity(), 1);
    }
}

TEST_F(LevelChoiceTest, AnUnknownNameIsAClearError)
{
    try
    {
        ChooseLevel(*manager, "nowhere", 0);
        // Reaching this line means ChooseLevel returned instead of throwing, which fails the test.
        FAIL() << "no error";
    }
    catch (const engine_error& error)
    {
        // The message quotes the requested name exactly, inside single quotes.
        EXPECT_EQ(std::string(error.what()), "There is no level named 'nowhere'.");
    }
}

TEST(PlayTimerTest, FormatsMinutesAndTwoDigitSeconds)
{
    struct Case
    {
        double position;
        double length;
        const char* text;
    };
    // Seconds are cut, not rounded: 42.9 shows 0:42 and 59.99 shows 0:59. Minutes never become
    // hours, so 3600 shows 60:00. A negative position and an infinite length both show as 0:00.
    for (const Case& c : {Case{0.0, 135.0, "0:00/2:15"}, Case{42.9, 135.0, "0:42/2:15"}, Case{59.99, 60.0, "0:59/1:00"},
                          Case{605.0, 3600.0, "10:05/60:00"}, Case{-3.0, 1.0 / 0.0, "0:00/0:00"}})
        EXPECT_EQ(PlayTimer::Format(c.position, c.length), c.text) << c.position;
}
} // namespace
