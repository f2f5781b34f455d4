/*
 * Exercises GameLevelDataBase::Read, which fills a level's fields from a level element's
 * attributes and its child sections, leaving the parser just past the element's end tag. The tests
 * cover the default for each absent value, the mapping of numbered child tags onto array indices,
 * and penalties that health levels inherit from the level. They also cover the range checks that
 * turn an out-of-range number into an engine_error whose message begins with the stream name, the
 * line and the offending attribute.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "Base/Errors.h"
#include "Base/MemoryStream.h"
#include "Base/XMLParser.h"
#include "Game/Levels/GameLevelDataBase.h"

namespace
{
// Reads the first element of xml (inside an optional "resources" root) as a level definition; the parser's position
// afterwards is returned in next (the tag of the following start element, or "" at the end).
void ReadLevel(GameLevelDataBase& level, const std::string& xml, std::string* next = nullptr)
{
    Kestrum::MemoryStream stream(xml);
    XMLParser parser;
    // The stream name given here becomes the levels_test prefix that the error-message tests look
    // for.
    parser.Open(&stream, "levels_test");
    // Skips anything that is not a start element, and the resources wrapper itself, so Read is
    // handed the first level element.
    while (parser.Current().kind != XMLParser::Element::StartElement || parser.Current().name == "resources")
        parser.Advance();
    // Attributes are taken from the current start element and passed alongside the parser, which
    // Read moves onward through the children.
    const AttributeContainer attributes(parser.Current());
    level.Read(attributes, parser);
    if (next != nullptr)
    {
        // After Read, end tags and text are skipped up to the next start element, so next shows
        // where Read stopped.
        while (!parser.AtEnd() && parser.Current().kind != XMLParser::Element::StartElement)
            parser.Advance();
        *next = parser.AtEnd() ? "" : parser.Current().name;
    }
}
} // namespace

TEST(GameLevelDataBaseTest, AbsentAttributesTakeTheirDefaults)
{
    GameLevelDataBase level;
    // Only name, song and beatline are given, so every other field shows its built-in default.
    ReadLevel(level, R"(<level name="bare" song="tune" beatline="tune_bl"/>)");
    EXPECT_EQ(level.name, Name("bare"));
    EXPECT_EQ(level.song, Name("tune"));
    EXPECT_EQ(level.beatline, Name("tune_bl"));
    EXPECT_EQ(level.clickWindowMS, 300);
    EXPECT_EQ(level.goodClickMS, 250);
    EXPECT_EQ(level.perfectClickMS, 60);
    EXPECT_EQ(level.badClickPointPenalty, 5);
    EXPECT_EQ(level.horribleClickPointPenalty, 10);
    EXPECT_EQ(level.horribleClickDancerPenalty, 1);
    EXPECT_EQ(level.queuedDancerPointPenalty, 10);
    EXPECT_FLOAT_EQ(level.baseQueueAttritionPenalty, 1.0f);
    EXPECT_FLOAT_EQ(level.perDancerAttritionPenalty, 0.25f);
    EXPECT_EQ(level.startingPoints, 5);
    EXPECT_FLOAT_EQ(level.horribleClickGlobalHealthLoss, 1.0f);
    EXPECT_FLOAT_EQ(level.dancerAttritionGlobalHealthLoss, 1.0f);
    EXPECT_FLOAT_EQ(level.goodClickGlobalHealthBoost, 2.0f);
    EXPECT_FLOAT_EQ(level.emptyFloorPerBeatHealthLoss, 1.5f);
    EXPECT_FLOAT_EQ(level.emptyFloorHealthLossMultiplier, 0.3f);
    EXPECT_FLOAT_EQ(level.startingGlobalHealth, 50.0f);
    EXPECT_EQ(level.rowsPerBeat, 4);
    EXPECT_EQ(level.rowOffset, 0);
    EXPECT_EQ(level.beatOffset, 0);
    EXPECT_EQ(level.editBeatOffset, 0);
    EXPECT_EQ(level.beatsOnScreen, 12);
    EXPECT_TRUE(level.trophies.empty());
    EXPECT_TRUE(level.tutorialName.IsEmpty());
    // Each of the four dance floors defaults to enabled with five dancers and knows its own index,
    // and every set multiplier starts at 1.
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_TRUE(level.danceFloors[i].enabled);
        EXPECT_EQ(level.danceFloors[i].startingDancers, 5);
        EXPECT_EQ(level.danceFloors[i].floorIndex, i);
        EXPECT_FLOAT_EQ(level.setMultipliers[i], 1.0f);
    }
    EXPECT_EQ(level.grades, (std::array<int, 5>{0, 0, 0, 0, 0}));
}

TEST(GameLevelDataBaseTest, ReadsEveryAttribute)
{
    GameLevelDataBase level;
    // Every top-level attribute gets a non-default value, so a field that read the wrong
    // attribute, or none, would show.
    ReadLevel(level, R"(<level name="full" clickWindowMS="280" goodClickMS="200" perfectClickMS="50"
        badClickPointPenalty="6" horribleClickPointPenalty="12" horribleClickDancerPenalty="2"
        queuedDancerPointPenalty="8" baseQueueAttritionPenalty="1.5" perDancerAttritionPenalty="0.5"
        startingPoints="7" horribleClickGlobalHealthLoss="2.5" dancerAttritionGlobalHealthLoss="0.75"
        goodClickGlobalHealthBoost="3" emptyFloorPerBeatHealthLoss="2" emptyFloorHealthLossMultiplier="0.4"
        startingGlobalHealth="60" rowsPerBeat="2" rowOffset="1" beatOffset="3" editBeatOffset="5"
        beatsOnScreen="10"/>)");
    EXPECT_EQ(level.clickWindowMS, 280);
    EXPECT_EQ(level.goodClickMS, 200);
    EXPECT_EQ(level.perfectClickMS, 50);
    EXPECT_EQ(level.badClickPointPenalty, 6);
    EXPECT_EQ(level.horribleClickPointPenalty, 12);
    EXPECT_EQ(level.horribleClickDancerPenalty, 2);
    EXPECT_EQ(level.queuedDancerPointPenalty, 8);
    EXPECT_FLOAT_EQ(level.baseQueueAttritionPenalty, 1.5f);
    EXPECT_FLOAT_EQ(level.perDancerAttritionPenalty, 0.5f);
    EXPECT_EQ(level.startingPoints, 7);
    EXPECT_FLOAT_EQ(level.horribleClickGlobalHealthLoss, 2.5f);
    EXPECT_FLOAT_EQ(level.dancerAttritionGlobalHealthLoss, 0.75f);
    EXPECT_FLOAT_EQ(level.goodClickGlobalHealthBoost, 3.0f);
    EXPECT_FLOAT_EQ(level.emptyFloorPerBeatHealthLoss, 2.0f);
    EXPECT_FLOAT_EQ(level.emptyFloorHealthLossMultiplier, 0.4f);
    EXPECT_FLOAT_EQ(level.startingGlobalHealth, 60.0f);
    EXPECT_EQ(level.rowsPerBeat, 2);
    EXPECT_EQ(level.rowOffset, 1);
    EXPECT_EQ(level.beatOffset, 3);
    EXPECT_EQ(level.editBeatOffset, 5);
    EXPECT_EQ(level.beatsOnScreen, 10);
    // Health levels left out follow the level's own penalties.
    for (const HealthLevel& health : level.healthLevels)
    {
        EXPECT_EQ(health.badClickPointPenalty, 6);
        EXPECT_EQ(health.horribleClickPointPenalty, 12);
        EXPECT_EQ(health.queuedDancerPointPenalty, 8);
    }
}

TEST(GameLevelDataBaseTest, HealthLevelPenaltiesDefaultToTheLevels)
{
    GameLevelDataBase level;
    // health_1 sets every attribute and health_2 only minDancers, while health_9's minDancers of
    // 99 must not land in any health level.
    ReadLevel(level, R"(<level name="h" horribleClickPointPenalty="20">
  <healthLevels>
    <health_1 minDancers="3" clickPoints="11" perfectClickPoints="16" basePointsPerSet="30"
              dancerAttritionBeats="12" badClickPointPenalty="1" horribleClickPointPenalty="2"
              queuedDancerPointPenalty="3" setTypeBonus2="5" setTypeBonus3="10" setTypeBonus4="15"
              setTypeBonus5="20"/>
    <health_2 minDancers="6"/>
    <health_9 minDancers="99"/>
  </healthLevels>
</level>)");
    const HealthLevel& first = level.healthLevels[0];
    EXPECT_EQ(first.minDancers, 3);
    EXPECT_EQ(first.clickPoints, 11);
    EXPECT_EQ(first.perfectClickPoints, 16);
    EXPECT_EQ(first.basePointsPerSet, 30);
    EXPECT_EQ(first.dancerAttritionBeats, 12);
    EXPECT_EQ(first.badClickPointPenalty, 1);
    EXPECT_EQ(first.horribleClickPointPenalty, 2);
    EXPECT_EQ(first.queuedDancerPointPenalty, 3);
    // setTypeBonus2 to setTypeBonus5 fill indices 0 to 3 in order.
    EXPECT_EQ(first.setTypeBonus, (std::array<int, 4>{5, 10, 15, 20}));

    const HealthLevel& second = level.healthLevels[1];
    EXPECT_EQ(second.minDancers, 6);
    // Values that health_2 leaves out take fixed defaults (10, 15, 25 and 16 here) rather than
    // copying health_1.
    EXPECT_EQ(second.clickPoints, 10);
    EXPECT_EQ(second.perfectClickPoints, 15);
    EXPECT_EQ(second.basePointsPerSet, 25);
    EXPECT_EQ(second.dancerAttritionBeats, 16);
    EXPECT_EQ(second.badClickPointPenalty, 5);       // the level's default
    EXPECT_EQ(second.horribleClickPointPenalty, 20); // the level's own value
    EXPECT_EQ(second.queuedDancerPointPenalty, 10);
    EXPECT_EQ(second.setTypeBonus, (std::array<int, 4>{0, 0, 0, 0}));
    for (const HealthLevel& health : level.healthLevels)
        EXPECT_NE(health.minDancers, 99);
}

TEST(GameLevelDataBaseTest, ReadsGradesMultipliersFloorsAndTrophies)
{
    GameLevelDataBase level;
    std::string next;
    // Besides the sections Read knows, this level carries a trophy without a type, a trophy with a
    // nested child, and a notes section whose grade_A must be ignored; a second level follows so
    // the stopping point can be checked.
    ReadLevel(level, R"(<resources><level name="g">
  <trophies>
    <task type="grade_a"/>
    <anything type="combo_50"/>
    <task/>
    <task type="grade_a"><nested type="ignored"/></task>
  </trophies>
  <grades>
    <grade_F minPoints="0"/><grade_E minPoints="77"/><grade_D minPoints="100"/>
    <grade_C minPoints="200"/><grade_B minPoints="300"/><grade_A minPoints="400"/>
  </grades>
  <setMultipliers x2_SetMultiplier="1.5" x3_SetMultiplier="2" x5_SetMultiplier="3.5"/>
  <danceFloors>
    <danceFloor2 enabled="false" startingDancers="0"/>
    <danceFloor4 startingDancers="8"/>
    <danceFloor5 enabled="false"/>
  </danceFloors>
  <notes><grades><grade_A minPoints="1"/></grades></notes>
</level>
<level name="after"/></resources>)",
              &next);
    // grade_D to grade_A land in indices 1 to 4 and index 0 holds 0, so grade_E's 77 is kept
    // nowhere; the grade_A of 1 inside notes does not overwrite 400.
    EXPECT_EQ(level.grades, (std::array<int, 5>{0, 100, 200, 300, 400}));
    // x2, x3 and x5 fill indices 0, 1 and 3, so index 2 keeps its default of 1.
    EXPECT_FLOAT_EQ(level.setMultipliers[0], 1.5f);
    EXPECT_FLOAT_EQ(level.setMultipliers[1], 2.0f);
    EXPECT_FLOAT_EQ(level.setMultipliers[2], 1.0f);
    EXPECT_FLOAT_EQ(level.setMultipliers[3], 3.5f);
    // danceFloor2 and danceFloor4 map to indices 1 and 3, danceFloor5 has no slot among the four
    // and changes nothing, and floors not mentioned stay enabled with 5 dancers.
    const bool enabled[] = {true, false, true, true};
    const int dancers[] = {5, 0, 5, 8};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(level.danceFloors[i].enabled, enabled[i]) << i;
        EXPECT_EQ(level.danceFloors[i].startingDancers, dancers[i]) << i;
    }
    // Trophies come from each child that has a type attribute, whatever its tag, in document
    // order; the typeless task is skipped and the nested child's type is not collected.
    EXPECT_EQ(level.trophies, (std::vector<Name>{Name("grade_a"), Name("combo_50"), Name("grade_a")}));
    EXPECT_EQ(next, "level"); // the reader stops right after its own end tag
}

TEST(GameLevelDataBaseTest, UnusableRowsPerBeatFallsBackToFour)
{
    // Zero and negative rowsPerBeat are replaced by 4 rather than rejected.
    for (const char* value : {"0", "-2"})
    {
        GameLevelDataBase level;
        ReadLevel(level, std::string("<level name=\"r\" rowsPerBeat=\"") + value + "\"/>");
        EXPECT_EQ(level.rowsPerBeat, 4) << value;
    }
}

TEST(GameLevelDataBaseTest, NumbersTheirFieldCannotHoldAreErrorsNamingTheFileLineAndAttribute)
{
    struct Case
    {
        const char* xml;
        const char* place; // the start of the message
    };
    // Each case puts one number out of its field's range; the expected prefix names the stream,
    // the XML line of the element holding the attribute, and the attribute as written. The cases
    // reach every section Read parses, so a range check missing from any one of them would show up
    // as no error.
    const Case cases[] = {
        {R"(<level name="w" clickWindowMS="99999999999"/>)", R"(levels_test (line 1): clickWindowMS="99999999999")"},
        {R"(<level name="w" goodClickMS="-5"/>)", R"(levels_test (line 1): goodClickMS="-5")"},
        {R"(<level name="w" startingPoints="-2147483649"/>)", R"(levels_test (line 1): startingPoints="-2147483649")"},
        {R"(<level name="w" horribleClickDancerPenalty="2000000000"/>)",
         R"(levels_test (line 1): horribleClickDancerPenalty="2000000000")"},
        {R"(<level name="w" beatOffset="1000000000"/>)", R"(levels_test (line 1): beatOffset="1000000000")"},
        {R"(<level name="w" beatsOnScreen="-1"/>)", R"(levels_test (line 1): beatsOnScreen="-1")"},
        {R"(<level name="w" startingGlobalHealth="1e39"/>)", R"(levels_test (line 1): startingGlobalHealth="1e39")"},
        {R"(<level name="w" perDancerAttritionPenalty="1e30"/>)",
         R"(levels_test (line 1): perDancerAttritionPenalty="1e30")"},
        {"<level name=\"w\">\n  <setMultipliers x3_SetMultiplier=\"1e12\"/>\n</level>",
         R"(levels_test (line 2): x3_SetMultiplier="1e12")"},
        {"<level name=\"w\">\n  <setMultipliers x2_SetMultiplier=\"-1.5\"/>\n</level>",
         R"(levels_test (line 2): x2_SetMultiplier="-1.5")"},
        {"<level name=\"w\">\n<healthLevels>\n  <health_2 clickPoints=\"3000000000\"/>\n</healthLevels>\n</level>",
         R"(levels_test (line 3): clickPoints="3000000000")"},
        {"<level name=\"w\">\n<healthLevels>\n<health_1/>\n<health_5 dancerAttritionBeats=\"-1\"/>\n</healthLevels>\n"
         "</level>",
         R"(levels_test (line 4): dancerAttritionBeats="-1")"},
        {"<level name=\"w\">\n<grades>\n  <grade_A minPoints=\"12345678901234567890123\"/>\n</grades>\n</level>",
         R"(levels_test (line 3): minPoints="12345678901234567890123")"},
        {"<level name=\"w\">\n<danceFloors>\n  <danceFloor3 startingDancers=\"99999999999\"/>\n</danceFloors>\n"
         "</level>",
         R"(levels_test (line 3): startingDancers="99999999999")"},
    };
    for (const Case& c : cases)
    {
        GameLevelDataBase level;
        try
        {
            ReadLevel(level, c.xml);
            // ADD_FAILURE rather than FAIL, so the remaining cases still run after one that throws
            // nothing.
            ADD_FAILURE() << "no error for " << c.xml;
        }
        catch (const engine_error& error)
        {
            // rfind with position 0 can only match at the start, so this checks that the message
            // begins with the expected place while allowing any text after it.
            EXPECT_EQ(std::string(error.what()).rfind(c.place, 0), 0u) << error.what();
        }
    }
}

TEST(GameLevelDataBaseTest, ValuesAtTheEdgesOfTheirRangesAreRead)
{
    GameLevelDataBase level;
    // The values sit at the edges of what each field accepts, matching the error cases from the
    // inside: clickWindowMS 60000 is read where 99999999999 was rejected, and grades take the full
    // int range from INT_MIN to INT_MAX.
    ReadLevel(level, R"(<level name="edge" clickWindowMS="60000" goodClickMS="0" beatOffset="-1000000"
        startingPoints="-1000000000" horribleClickDancerPenalty="1000" beatsOnScreen="10000"
        startingGlobalHealth="-3.4e38">
      <setMultipliers x2_SetMultiplier="0" x5_SetMultiplier="1000"/>
      <grades><grade_A minPoints="2147483647"/><grade_D minPoints="-2147483648"/></grades>
    </level>)");
    EXPECT_EQ(level.clickWindowMS, 60000);
    EXPECT_EQ(level.goodClickMS, 0);
    EXPECT_EQ(level.beatOffset, -1000000);
    EXPECT_EQ(level.startingPoints, -1000000000);
    EXPECT_EQ(level.horribleClickDancerPenalty, 1000);
    EXPECT_EQ(level.beatsOnScreen, 10000);
    EXPECT_FLOAT_EQ(level.startingGlobalHealth, -3.4e38f);
    EXPECT_FLOAT_EQ(level.setMultipliers[0], 0.0f);
    EXPECT_FLOAT_EQ(level.setMultipliers[3], 1000.0f);
    EXPECT_EQ(level.grades[4], INT_MAX);
    EXPECT_EQ(level.grades[1], INT_MIN);
}
