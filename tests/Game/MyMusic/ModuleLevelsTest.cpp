/*
 * These tests check that MakeModuleLevels, given a content digest, notes planned with
 * charting_songs, free-play rules and constants, returns levels named after the digest. It gives
 * one level per difficulty, pairing a definition with a beat line, plus one XML document holding
 * the song, the lines and the levels. Made() builds the long song's levels once, and most tests
 * read that shared result. The short-song test shows a crowd whose patience is fitted to the
 * song's length.
 */
#include "Game/MyMusic/ModuleLevels.h"

#include <gtest/gtest.h>

#include <tinyxml2.h>

#include "../Charting/ChartingSongs.h"
#include "Base/ContentDigest.h"
#include "Game/Levels/FreeLevelData.h"
#include "Platform/Audio/ModuleNotes.h"

using namespace charting_songs;

namespace
{
// Free-play rules as the shipped songs have them: two, three and four floors.
std::unique_ptr<FreeLevelData> Rules()
{
    // The three records differ only in timing and floors: goodClickMS 260, 235, 210;
    // perfectClickMS 70, 60, 50; and 2, 3 or 4 floors enabled. The trophy is set so a test can
    // check that the made levels drop it.
    FreeLevelData::Records records;
    for (int difficulty = 0; difficulty < 3; ++difficulty)
    {
        auto record = std::make_unique<GameLevelDataBase>();
        record->name = Name("free_rules");
        record->song = Name("song_rules");
        record->beatline = Name("rules_bl");
        record->goodClickMS = 260 - 25 * difficulty;
        record->perfectClickMS = 70 - 10 * difficulty;
        record->trophies = {Name("some_task")};
        // Difficulty 0 enables floors 0 and 1, since 0 < 2 and 1 < 2; difficulty 2 enables all
        // four.
        for (int floor = 0; floor < 4; ++floor)
            record->danceFloors[static_cast<size_t>(floor)].enabled = floor < difficulty + 2;
        records[static_cast<size_t>(difficulty)] = std::move(record);
    }
    return std::make_unique<FreeLevelData>(Name("free_rules"), std::move(records));
}

// Two minutes of a groove that changes every four patterns, with a rest now and then.
SongPlan LongSong()
{
    SongPlan plan;
    plan.patterns = {Part::Groove, Part::Groove, Part::Silence, Part::Groove};
    // Bars 15, 31, 47 and 63 are silent (pattern 2). Bars 0-3, 8-11 and so on play pattern 0.
    // Other bars play pattern 3 when divisible by 3 and pattern 1 otherwise. For example, bar 6
    // gives 6/4 = 1, which is odd, and 6 % 3 = 0, so pattern 3; bar 5 gives pattern 1.
    for (int bar = 0; bar < 64; ++bar)
        plan.orders.push_back(bar % 16 == 15 ? 2 : (bar / 4) % 2 == 0 ? 0 : (bar % 3 == 0 ? 3 : 1));
    return plan;
}

const ModuleLevels& Made()
{
    // The static local is built on the first call only, so every test reads the same levels
    // without charting again.
    static const ModuleLevels made = []
    {
        const auto rules = Rules();
        return MakeModuleLevels(0x0123456789abcdefull, Notes(LongSong()), *rules, GlobalConstants());
    }();
    return made;
}
} // namespace

TEST(ModuleLevels, AreNamedAfterTheContent)
{
    // The name is "my_" followed by the digest as sixteen lowercase hex digits; the song name adds
    // "_song" to it.
    EXPECT_EQ(ModuleLevels::NameOf(0x0123456789abcdefull), "my_0123456789abcdef");
    EXPECT_TRUE(ModuleLevels::IsModuleLevelName("my_0123456789abcdef"));
    EXPECT_FALSE(ModuleLevels::IsModuleLevelName("free_midnight_taxi"));
    const ModuleLevels& made = Made();
    EXPECT_EQ(made.name, "my_0123456789abcdef");
    EXPECT_EQ(made.songName, "my_0123456789abcdef_song");
}

TEST(ModuleLevels, EachDifficultyTakesTheFreePlayRulesAndAProvenLine)
{
    const ModuleLevels& made = Made();
    size_t previousBeats = 0;
    for (int difficulty = 0; difficulty < 3; ++difficulty)
    {
        const ModuleLevel& level = made.levels[static_cast<size_t>(difficulty)];
        ASSERT_NE(level.definition, nullptr);
        ASSERT_NE(level.line, nullptr);
        EXPECT_EQ(level.definition->name, Name(made.name));
        EXPECT_EQ(level.definition->song, Name(made.songName));
        EXPECT_EQ(level.definition->beatline, level.line->GetName());
        // Difficulty 1 expects 235, straight from Rules().
        EXPECT_EQ(level.definition->goodClickMS, 260 - 25 * difficulty) << "the rules are the free-play ones";
        EXPECT_TRUE(level.definition->trophies.empty()) << "no story task watches a player's own song";
        // The level's rows per beat must match the line's rows per beat at row 0.
        EXPECT_EQ(level.definition->rowsPerBeat, level.line->GetRowsPerBeat(0));
        // Beat counts may stay equal between difficulties but never fall.
        EXPECT_GE(level.line->GetBeats().size(), previousBeats) << "harder is never sparser";
        previousBeats = level.line->GetBeats().size();
        // Grades from the proof: rising, and above nothing.
        const auto& grades = level.definition->grades;
        // The lowest grade is 0 and each later grade must be strictly higher than the one before.
        EXPECT_EQ(grades[0], 0);
        for (size_t grade = 1; grade < grades.size(); ++grade)
            EXPECT_GT(grades[grade], grades[grade - 1]) << difficulty;
        EXPECT_GE(level.neededSkill, 0.0);
        EXPECT_LE(level.neededSkill, 1.0);
        // Exact equality: the aim is copied from kSkillAims, not measured.
        EXPECT_EQ(level.aim, ModuleLevels::kSkillAims[static_cast<size_t>(difficulty)]);
    }
}

TEST(ModuleLevels, TheDocumentHoldsTheSongTheLinesAndTheLevels)
{
    const ModuleLevels& made = Made();
    tinyxml2::XMLDocument document;
    ASSERT_EQ(document.Parse(made.FormatDocument().c_str()), tinyxml2::XML_SUCCESS);
    std::map<std::string, int> tags;
    // Only the root's direct children are counted, by tag name.
    for (const tinyxml2::XMLElement* element = document.RootElement()->FirstChildElement(); element != nullptr;
         element = element->NextSiblingElement())
        ++tags[element->Name()];
    EXPECT_EQ(tags["modulesong"], 1);
    EXPECT_EQ(tags["beatline"], 3);
    EXPECT_EQ(tags["freeLevel"], 3);
    EXPECT_STREQ(document.RootElement()->FirstChildElement("modulesong")->Attribute("name"), made.songName.c_str());
}

TEST(ModuleLevels, TheSameModuleAlwaysGivesTheSameLevels)
{
    const auto rules = Rules();
    const ModuleLevels again = MakeModuleLevels(0x0123456789abcdefull, Notes(LongSong()), *rules, GlobalConstants());
    // Comparing the whole document text shows charting is deterministic for the same digest and
    // notes.
    EXPECT_EQ(again.FormatDocument(), Made().FormatDocument());
}

// Half a minute of the same groove: too short for the shipped crowd's patience to empty a floor,
// so a player who did nothing would win it.
TEST(ModuleLevels, AShortSongGetsAnImpatientCrowdSoDoingNothingStillLoses)
{
    SongPlan plan;
    plan.patterns = {Part::Groove};
    // Fourteen orders of a single groove pattern.
    plan.orders.assign(14, 0);
    const auto rules = Rules();
    ModuleLevels made;
    ASSERT_NO_THROW(made = MakeModuleLevels(0x42ull, Notes(plan), *rules, GlobalConstants()));
    // The short song's easy first health level is compared against the long song's easy first
    // health level.
    const int shippedPatience = Made().levels[0].definition->healthLevels[0].dancerAttritionBeats;
    EXPECT_LT(made.levels[0].definition->healthLevels[0].dancerAttritionBeats, shippedPatience);
    for (const ModuleLevel& level : made.levels)
        for (const HealthLevel& health : level.definition->healthLevels)
            EXPECT_GE(health.dancerAttritionBeats, 2) << "a dancer always waits a beat or two";
}
