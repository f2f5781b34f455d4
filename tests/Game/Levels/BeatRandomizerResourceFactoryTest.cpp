/*
 * Checks how randomBeat resources are read into BeatRandomizer objects. It covers which child
 * elements become choices, how the levels attribute is split, the order of the live-randomizer
 * list, and errors for numbers a field cannot hold. Each test loads XML text under the document
 * name random_beats through the LevelResourcesTest fixture and fetches randomizers by name.
 */
#include "LevelTestSupport.h"

#include <string>

#include "Base/Errors.h"

#include "Game/Levels/BeatRandomizer.h"

class BeatRandomizerResourceFactoryTest : public LevelResourcesTest
{
};

TEST_F(BeatRandomizerResourceFactoryTest, ReadsChoicesSkippingThoseWithoutWeight)
{
    // Choices with a missing, zero or negative weight are skipped. The <any> element with only a
    // weight becomes a plain choice on any floor. The remaining weights give the total 2 + 0.5 +
    // 1.5 = 4.
    Load("random_beats", R"(<resources>
  <randomBeat name="mix">
    <choice weight="2" type="heart" color="1"/>
    <choice type="score" color="2"/>
    <choice weight="0" type="score"/>
    <choice weight="-1" type="score"/>
    <any weight="0.5"/>
    <choice weight="1.5" type="super" color="3"/>
  </randomBeat>
</resources>)");
    const BeatRandomizer* randomizer = Get<BeatRandomizer>("mix");
    ASSERT_NE(randomizer, nullptr);
    ASSERT_EQ(randomizer->GetChoices().size(), 3u);
    const auto& choices = randomizer->GetChoices();
    // A choice whose type is heart is read as Glasses.
    EXPECT_EQ(choices[0].type, BeatType::Glasses);
    EXPECT_EQ(choices[0].color, 1);
    EXPECT_EQ(choices[1].type, BeatType::Plain);
    EXPECT_EQ(choices[1].color, kAnyFloor);
    EXPECT_FLOAT_EQ(choices[1].weight, 0.5f);
    EXPECT_EQ(choices[2].type, BeatType::Super);
    // The super choice's colour 3 is replaced by kAnyFloor.
    EXPECT_EQ(choices[2].color, kAnyFloor);
    EXPECT_FLOAT_EQ(randomizer->GetTotalWeight(), 4.0f);
}

TEST_F(BeatRandomizerResourceFactoryTest, LevelsAreSplitAtCommasAndAllMeansEveryLevel)
{
    // Pieces are trimmed of spaces, and the empty piece and "all" are dropped. "all" alone, or no
    // levels attribute at all, leaves an empty set.
    Load("random_beats", R"(<resources>
  <randomBeat name="some" levels="first_song_1, second_song_1,,all"/>
  <randomBeat name="every" levels="all"/>
  <randomBeat name="unnamed"/>
</resources>)");
    const BeatRandomizer* some = Get<BeatRandomizer>("some");
    ASSERT_NE(some, nullptr);
    EXPECT_EQ(some->GetLevels(), (std::set<Name>{Name("first_song_1"), Name("second_song_1")}));
    EXPECT_TRUE(Get<BeatRandomizer>("every")->GetLevels().empty());
    EXPECT_TRUE(Get<BeatRandomizer>("unnamed")->GetLevels().empty());
}

TEST_F(BeatRandomizerResourceFactoryTest, LiveRandomizersAreListedInLoadOrder)
{
    Load("random_beats", R"(<resources>
  <randomBeat name="zulu"/>
  <randomBeat name="alpha"/>
</resources>)");
    std::vector<std::string> names;
    for (const BeatRandomizer* randomizer : BeatRandomizer::GetHeld())
        names.push_back(randomizer->GetName().GetString());
    // Load order is kept, not name order.
    EXPECT_EQ(names, (std::vector<std::string>{"zulu", "alpha"}));
}

TEST_F(BeatRandomizerResourceFactoryTest, NumbersTheirFieldCannotHoldAreErrorsNamingTheFileLineAndAttribute)
{
    struct Case
    {
        const char* choice;
        const char* message;
    };
    const Case cases[] = {
        {R"(<choice weight="1e39" type="shoe"/>)", R"(random_beats (line 3): weight="1e39")"},
        {R"(<choice weight="1" color="-99999999999"/>)", R"(random_beats (line 3): color="-99999999999")"},
    };
    for (const Case& c : cases)
    {
        try
        {
            Load("random_beats",
                 std::string("<resources>\n<randomBeat name=\"mix\">\n") + c.choice + "\n</randomBeat>\n</resources>");
            ADD_FAILURE() << "no error for " << c.choice;
        }
        catch (const engine_error& error)
        {
            EXPECT_EQ(std::string(error.what()).rfind(c.message, 0), 0u) << error.what();
        }
    }
}
