/*
 * Checks how beat-line resources are read from XML text into BeatLine objects. Each test builds a
 * document through the LevelResourcesTest fixture's Load and then fetches the result by name with
 * Get. Finally it inspects the line's beats, loop point and rows per beat. LoadLine wraps the
 * given beat elements and beatline attributes into a document named line_file, so every line it
 * builds is found under the resource name "line". The tests cover defaults, replacing beats,
 * random beats that need their randomizer loaded first, fallbacks for out-of-range values, and
 * errors that name the file, line and attribute.
 */
#include "LevelTestSupport.h"

#include <climits>
#include <string>

#include "Base/Errors.h"
#include "Game/Levels/BeatLine.h"
#include "Game/Levels/BeatRandomizer.h"
#include "Game/Levels/RandomBeat.h"

namespace
{
// A randomizer named pair with weights 1 and 3. A test that uses random beats must Load this
// before the line that refers to it.
const char* kRandomBeats = R"(<resources>
  <randomBeat name="pair" levels="all">
    <choice weight="1" type="shoe" color="0"/>
    <choice weight="3" type="cube" color="2"/>
  </randomBeat>
</resources>)";
}

class BeatLineResourceFactoryTest : public LevelResourcesTest
{
protected:
    const BeatLine& LoadLine(const std::string& beats, const std::string& attributes = "")
    {
        Load("line_file",
             "<resources>\n<beatline name=\"line\" " + attributes + ">\n" + beats + "\n</beatline>\n</resources>");
        const BeatLine* line = Get<BeatLine>("line");
        EXPECT_NE(line, nullptr);
        return *line;
    }
};

TEST_F(BeatLineResourceFactoryTest, ReadsAttributesWithDefaults)
{
    const BeatLine& plain = LoadLine("");
    EXPECT_EQ(plain.GetName(), Name("line"));
    EXPECT_FALSE(plain.IsLooping());
    // Without a rowsPerBeat attribute the line has 4 rows per beat.
    EXPECT_EQ(plain.GetRowsPerBeat(0), 4);

    const BeatLine& looping = LoadLine("", "loopPoint=\"16\" rowsPerBeat=\"2\"");
    EXPECT_TRUE(looping.IsLooping());
    EXPECT_EQ(looping.GetLoopPoint(), 16);
    EXPECT_EQ(looping.GetRowsPerBeat(0), 2);
}

TEST_F(BeatLineResourceFactoryTest, BeatWithoutAttributesIsPlainOnAnyFloorAtItsPosition)
{
    // A beat without num takes its index in the list as its step: the shoe is the second element,
    // so it lands at step 1, and the bare beat lands at step 2. The first element sits at step 10
    // because of its num.
    const BeatLine& line = LoadLine(R"(<beat num="10" type="score"/>
<beat type="shoe" color="1"/>
<beat/>)");
    ASSERT_NE(line.GetBeat(2), nullptr);
    EXPECT_EQ(line.GetBeat(2)->GetType(), BeatType::Plain);
    EXPECT_EQ(line.GetBeat(2)->GetColor(), kAnyFloor);
    EXPECT_EQ(line.GetBeat(1)->GetType(), BeatType::Shoe);
    EXPECT_EQ(line.GetBeat(1)->GetColor(), 1);
    EXPECT_EQ(line.GetBeat(10)->GetType(), BeatType::Score);
}

TEST_F(BeatLineResourceFactoryTest, NoneStoresNothingAndLaterBeatsReplaceEarlier)
{
    // type="none" stores nothing, so the earlier plain beat at step 4 survives. The glasses beat
    // at step 6 replaces the plain one before it, which leaves two stored beats.
    const BeatLine& line = LoadLine(R"(<beat num="4" type="plain" color="0"/>
<beat num="4" type="none"/>
<beat num="6" type="plain" color="0"/>
<beat num="6" type="glasses" color="3"/>)");
    EXPECT_EQ(line.GetBeat(4)->GetType(), BeatType::Plain);
    EXPECT_EQ(line.GetBeat(6)->GetType(), BeatType::Glasses);
    EXPECT_EQ(line.GetBeats().size(), 2u);
}

TEST_F(BeatLineResourceFactoryTest, BeatsAreFoundAtAnyDepthAndTheirChildrenIgnored)
{
    // The beat nested in <section> is still found. The choice1 child of the step-3 beat does not
    // make it random, and the <other> element is not read as a beat.
    const BeatLine& line = LoadLine(R"(<section><beat num="1" type="cube" color="2"/></section>
<beat num="3" type="star"><choice1 weight="1" type="super"/></beat>
<other num="5" type="score"/>)");
    EXPECT_EQ(line.GetBeat(1)->GetType(), BeatType::Cube);
    // The word "star" is read as the Keyboard type.
    EXPECT_EQ(line.GetBeat(3)->GetType(), BeatType::Keyboard);
    EXPECT_EQ(line.GetBeats().size(), 2u);
}

TEST_F(BeatLineResourceFactoryTest, LoopingLineStoresWithinTheLoop)
{
    // With loop point 16, num 18 is stored at 18 % 16 = 2. A lookup at 34 reduces to the same
    // step.
    const BeatLine& line = LoadLine(R"(<beat num="18" type="plain" color="0"/>)", "loopPoint=\"16\"");
    EXPECT_EQ(line.GetBeats().begin()->first, 2);
    ASSERT_NE(line.GetBeat(34), nullptr);
    EXPECT_LE(line.GetLastStep(), 15);
}

TEST_F(BeatLineResourceFactoryTest, SuperBeatIsOnAnyFloorWhateverItsColour)
{
    // A super beat's colour attribute 2 is dropped in favour of kAnyFloor.
    const BeatLine& line = LoadLine(R"(<beat num="0" type="super" color="2"/>)");
    EXPECT_EQ(line.GetBeat(0)->GetColor(), kAnyFloor);
}

TEST_F(BeatLineResourceFactoryTest, UnknownTypeWordsArePlain)
{
    // The unknown word falls back to Plain, but the colour attribute is still kept.
    const BeatLine& line = LoadLine(R"(<beat num="0" type="trombone" color="1"/>)");
    EXPECT_EQ(line.GetBeat(0)->GetType(), BeatType::Plain);
    EXPECT_EQ(line.GetBeat(0)->GetColor(), 1);
}

TEST_F(BeatLineResourceFactoryTest, RandomBeatsDrawFromALoadedRandomizer)
{
    Load("random_beats", kRandomBeats);
    // Step 1 names no randomizer at all, so only the step-0 beat enters GetRandomBeats.
    const BeatLine& line = LoadLine(R"(<beat num="0" randomBeat="pair"/>
<beat num="1" randomBeat=""/>)");
    const auto* random = dynamic_cast<const RandomBeat*>(line.GetBeat(0));
    ASSERT_NE(random, nullptr);
    EXPECT_EQ(random->GetRandomizer(), Get<BeatRandomizer>("pair"));
    // The beat is drawn once at load, so it holds one of the two choice types.
    EXPECT_TRUE(random->GetType() == BeatType::Shoe || random->GetType() == BeatType::Cube);
    EXPECT_EQ(line.GetRandomBeats().size(), 1u);
    // An empty randomizer name is an ordinary beat.
    EXPECT_EQ(dynamic_cast<const RandomBeat*>(line.GetBeat(1)), nullptr);
    EXPECT_EQ(line.GetBeat(1)->GetType(), BeatType::Plain);
}

TEST_F(BeatLineResourceFactoryTest, MissingRandomizerGivesAFixedBeat)
{
    // When the named randomizer is absent, the beat falls back to its type and color attributes.
    // Without those attributes it becomes Plain.
    const BeatLine& line = LoadLine(R"(<beat num="0" randomBeat="absent" type="guitar" color="3"/>
<beat num="1" randomBeat="absent"/>)");
    EXPECT_EQ(dynamic_cast<const RandomBeat*>(line.GetBeat(0)), nullptr);
    EXPECT_EQ(line.GetBeat(0)->GetType(), BeatType::Guitar);
    EXPECT_EQ(line.GetBeat(0)->GetColor(), 3);
    EXPECT_EQ(line.GetBeat(1)->GetType(), BeatType::Plain);
}

TEST_F(BeatLineResourceFactoryTest, BadNumbersFallBackToSafeValues)
{
    // Colour 9 and colour -1 are both out of range and become kAnyFloor. rowsPerBeat 0 gives the
    // default 4.
    const BeatLine& line = LoadLine(R"(<beat num="0" type="plain" color="9"/>
<beat num="1" type="plain" color="-1"/>)",
                                    "rowsPerBeat=\"0\"");
    EXPECT_EQ(line.GetRowsPerBeat(0), 4);
    EXPECT_EQ(line.GetBeat(0)->GetColor(), kAnyFloor);
    EXPECT_EQ(line.GetBeat(1)->GetColor(), kAnyFloor);
}

TEST_F(BeatLineResourceFactoryTest, SiblingAfterTheLineIsStillLoaded)
{
    // The second beatline is still read after the first one closes.
    Load("two_lines", "<resources>\n<beatline name=\"a\"><beat/></beatline>\n<beatline name=\"b\"><beat/></beatline>\n"
                      "</resources>");
    EXPECT_NE(Get<BeatLine>("a"), nullptr);
    EXPECT_NE(Get<BeatLine>("b"), nullptr);
}

TEST_F(BeatLineResourceFactoryTest, MalformedFileIsAnErrorNamingIt)
{
    try
    {
        // The beat element is never closed, so parsing fails. The error's document is the name
        // passed to Load.
        Load("broken_line", "<resources><beatline name=\"x\"><beat num=\"1\"></resources>");
        FAIL() << "no error";
    }
    catch (const xml_error& error)
    {
        EXPECT_EQ(error.GetDocument(), "broken_line");
    }
    // Nothing from the broken file is registered under x.
    EXPECT_EQ(Get<BeatLine>("x"), nullptr);
}

TEST_F(BeatLineResourceFactoryTest, NumbersBeyondAnIntAreErrorsNamingTheFileLineAndAttribute)
{
    struct Case
    {
        const char* beats;
        const char* attributes;
        const char* message;
    };
    // Each case overflows int. 4294967312 is 2^32 + 16 and 4294967300 is 2^32 + 4, so if they were
    // cut to 32 bits they would read as a plausible 16 and 4; an error is expected instead. In the
    // second case the num error is reported even though the randomizer "nobody" is also missing.
    const Case cases[] = {
        {"<beat num=\"4\"/>\n<beat num=\"12345678901234567890123\" type=\"plain\"/>", "",
         R"(line_file (line 4): num="12345678901234567890123")"},
        {"<beat num=\"-2147483649\" randomBeat=\"nobody\"/>", "", R"(line_file (line 3): num="-2147483649")"},
        {"<beat num=\"1\" color=\"99999999999\"/>", "", R"(line_file (line 3): color="99999999999")"},
        {"", "loopPoint=\"4294967312\"", R"(line_file (line 2): loopPoint="4294967312")"},
        {"", "rowsPerBeat=\"4294967300\"", R"(line_file (line 2): rowsPerBeat="4294967300")"},
    };
    for (const Case& c : cases)
    {
        try
        {
            LoadLine(c.beats, c.attributes);
            ADD_FAILURE() << "no error for " << c.beats << c.attributes;
        }
        catch (const engine_error& error)
        {
            // rfind with position 0 returns 0 only when what() starts with the expected message.
            EXPECT_EQ(std::string(error.what()).rfind(c.message, 0), 0u) << error.what();
        }
    }
}

TEST_F(BeatLineResourceFactoryTest, StepsAtTheEdgesOfAnIntAreStored)
{
    // INT_MAX and INT_MIN are accepted as steps.
    const BeatLine& line = LoadLine(R"(<beat num="2147483647" type="shoe"/>
<beat num="-2147483648" type="cube"/>)");
    ASSERT_NE(line.GetBeat(INT_MAX), nullptr);
    EXPECT_EQ(line.GetBeat(INT_MAX)->GetType(), BeatType::Shoe);
    // The answer is INT_MIN itself, not the -1 that the query gives when nothing lies at or before
    // the step.
    EXPECT_EQ(line.GetStepAtOrBefore(INT_MIN), INT_MIN);
}
