/*
 * Checks that level definitions written by FormatLevelDefinitions parse back field for field, read
 * the way the game reads them. It also checks that CopyDefinition keeps every field and that names
 * holding markup characters survive writing. Unusual builds the input so that any field the writer
 * leaves out would read back as its default and show up as a difference. ReadAll turns the written
 * text back into fresh definitions in document order. ExpectSame compares two definitions one
 * field at a time, so a failure names the field that was lost.
 */
#include "Game/Levels/LevelDataWriter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Base/MemoryStream.h"
#include "Base/XMLParser.h"
#include "Game/Levels/GameLevelDataBase.h"

namespace
{
// Every definition of the document, read as the game reads them.
std::vector<std::unique_ptr<GameLevelDataBase>> ReadAll(const std::string& xml)
{
    // The parser reads through a pointer to this stream, so the stream is declared first and stays
    // alive as long as the parser is used.
    Kestrum::MemoryStream stream(xml);
    XMLParser parser;
    parser.Open(&stream, "written");
    std::vector<std::unique_ptr<GameLevelDataBase>> levels;
    // The loop advances only past skipped nodes, so Read must move the parser past the element it
    // reads, or the loop would not end.
    while (!parser.AtEnd())
    {
        if (parser.Current().kind != XMLParser::Element::StartElement || parser.Current().name == "resources")
        {
            parser.Advance();
            continue;
        }
        auto level = std::make_unique<GameLevelDataBase>();
        level->Read(AttributeContainer(parser.Current()), parser);
        levels.push_back(std::move(level));
    }
    return levels;
}

// A definition whose every field differs from its default.
std::unique_ptr<GameLevelDataBase> Unusual(const char* name)
{
    auto level = std::make_unique<GameLevelDataBase>();
    level->name = Name(name);
    level->song = Name("song_x");
    // The beatline name is built from the definition's name, e.g. "first" gives "first_bl".
    level->beatline = Name(std::string(name) + "_bl");
    level->clickWindowMS = 280;
    level->goodClickMS = 230;
    level->perfectClickMS = 55;
    level->badClickPointPenalty = 7;
    level->horribleClickPointPenalty = 12;
    level->horribleClickDancerPenalty = 2;
    level->queuedDancerPointPenalty = 9;
    level->baseQueueAttritionPenalty = 1.5f;
    level->perDancerAttritionPenalty = 0.3f;
    level->startingPoints = 8;
    level->horribleClickGlobalHealthLoss = 1.6f;
    level->dancerAttritionGlobalHealthLoss = 1.1f;
    level->goodClickGlobalHealthBoost = 2.5f;
    level->emptyFloorPerBeatHealthLoss = 1.9f;
    level->emptyFloorHealthLossMultiplier = 0.35f;
    level->startingGlobalHealth = 45.5f;
    level->rowsPerBeat = 8;
    level->rowOffset = 3;
    level->beatOffset = 2;
    level->editBeatOffset = 1;
    level->beatsOnScreen = 24;
    // Each health level's values are offset by its index, e.g. level 0 has minDancers 4 and
    // dancerAttritionBeats 18 and level 1 has 8 and 17, so shifted or swapped levels would not
    // compare equal.
    for (int i = 0; i < GameLevelDataBase::kHealthLevelCount; ++i)
    {
        HealthLevel& health = level->healthLevels[static_cast<size_t>(i)];
        health.minDancers = 4 * (i + 1);
        health.clickPoints = 10 + i;
        health.perfectClickPoints = 15 + i;
        health.basePointsPerSet = 25 + i;
        health.dancerAttritionBeats = 18 - i;
        health.badClickPointPenalty = 6 + i;
        health.horribleClickPointPenalty = 11 + i;
        health.queuedDancerPointPenalty = 12 + i;
        // For level 0 this gives bonuses {10, 20, 40, 80}.
        health.setTypeBonus = {10 + i, 20 + i, 40 + i, 80 + i};
    }
    level->grades = {0, 640, 1100, 1800, 2250};
    level->setMultipliers = {1.5f, 2.0f, 2.5f, 3.25f};
    for (int i = 0; i < GameLevelDataBase::kFloorCount; ++i)
    {
        // Only floor 2 is disabled, and floor i starts with i + 3 dancers, so both fields vary
        // from floor to floor.
        level->danceFloors[static_cast<size_t>(i)].enabled = i != 2;
        level->danceFloors[static_cast<size_t>(i)].startingDancers = i + 3;
    }
    level->trophies = {Name("task_a"), Name("task_b")};
    return level;
}

// Floats are compared exactly, so the writer's text must read back to the identical float value;
// the streamed index names the health level or floor that differs.
void ExpectSame(const GameLevelDataBase& a, const GameLevelDataBase& b)
{
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.song, b.song);
    EXPECT_EQ(a.beatline, b.beatline);
    EXPECT_EQ(a.clickWindowMS, b.clickWindowMS);
    EXPECT_EQ(a.goodClickMS, b.goodClickMS);
    EXPECT_EQ(a.perfectClickMS, b.perfectClickMS);
    EXPECT_EQ(a.badClickPointPenalty, b.badClickPointPenalty);
    EXPECT_EQ(a.horribleClickPointPenalty, b.horribleClickPointPenalty);
    EXPECT_EQ(a.horribleClickDancerPenalty, b.horribleClickDancerPenalty);
    EXPECT_EQ(a.queuedDancerPointPenalty, b.queuedDancerPointPenalty);
    EXPECT_EQ(a.baseQueueAttritionPenalty, b.baseQueueAttritionPenalty);
    EXPECT_EQ(a.perDancerAttritionPenalty, b.perDancerAttritionPenalty);
    EXPECT_EQ(a.startingPoints, b.startingPoints);
    EXPECT_EQ(a.horribleClickGlobalHealthLoss, b.horribleClickGlobalHealthLoss);
    EXPECT_EQ(a.dancerAttritionGlobalHealthLoss, b.dancerAttritionGlobalHealthLoss);
    EXPECT_EQ(a.goodClickGlobalHealthBoost, b.goodClickGlobalHealthBoost);
    EXPECT_EQ(a.emptyFloorPerBeatHealthLoss, b.emptyFloorPerBeatHealthLoss);
    EXPECT_EQ(a.emptyFloorHealthLossMultiplier, b.emptyFloorHealthLossMultiplier);
    EXPECT_EQ(a.startingGlobalHealth, b.startingGlobalHealth);
    EXPECT_EQ(a.rowsPerBeat, b.rowsPerBeat);
    EXPECT_EQ(a.rowOffset, b.rowOffset);
    EXPECT_EQ(a.beatOffset, b.beatOffset);
    EXPECT_EQ(a.editBeatOffset, b.editBeatOffset);
    EXPECT_EQ(a.beatsOnScreen, b.beatsOnScreen);
    for (size_t i = 0; i < a.healthLevels.size(); ++i)
    {
        const HealthLevel& x = a.healthLevels[i];
        const HealthLevel& y = b.healthLevels[i];
        EXPECT_EQ(x.minDancers, y.minDancers) << i;
        EXPECT_EQ(x.clickPoints, y.clickPoints) << i;
        EXPECT_EQ(x.perfectClickPoints, y.perfectClickPoints) << i;
        EXPECT_EQ(x.basePointsPerSet, y.basePointsPerSet) << i;
        EXPECT_EQ(x.dancerAttritionBeats, y.dancerAttritionBeats) << i;
        EXPECT_EQ(x.badClickPointPenalty, y.badClickPointPenalty) << i;
        EXPECT_EQ(x.horribleClickPointPenalty, y.horribleClickPointPenalty) << i;
        EXPECT_EQ(x.queuedDancerPointPenalty, y.queuedDancerPointPenalty) << i;
        EXPECT_EQ(x.setTypeBonus, y.setTypeBonus) << i;
    }
    EXPECT_EQ(a.grades, b.grades);
    EXPECT_EQ(a.setMultipliers, b.setMultipliers);
    for (size_t i = 0; i < a.danceFloors.size(); ++i)
    {
        EXPECT_EQ(a.danceFloors[i].enabled, b.danceFloors[i].enabled) << i;
        EXPECT_EQ(a.danceFloors[i].startingDancers, b.danceFloors[i].startingDancers) << i;
    }
    EXPECT_EQ(a.trophies, b.trophies);
}
} // namespace

TEST(LevelDataWriter, WhatItWritesReadsBackAsTheSameDefinitions)
{
    const auto first = Unusual("first");
    // A default definition checks that plain default values also make the round trip.
    const GameLevelDataBase plain;
    // The second argument is the element tag written for each definition; the search below checks
    // that the name comes right after it as the first attribute.
    const std::string xml = FormatLevelDefinitions({first.get(), &plain}, "freeLevel");
    EXPECT_NE(xml.find("<freeLevel name=\"first\""), std::string::npos) << xml;
    const auto read = ReadAll(xml);
    // Two definitions come back, in the order they were written, so read[0] pairs with first and
    // read[1] with plain.
    ASSERT_EQ(read.size(), 2u);
    ExpectSame(*first, *read[0]);
    ExpectSame(plain, *read[1]);
}

TEST(LevelDataWriter, ACopiedDefinitionKeepsEveryField)
{
    const auto original = Unusual("copied");
    // The copy goes through the same field-by-field comparison as the written text.
    const auto copy = original->CopyDefinition();
    ExpectSame(*original, *copy);
}

TEST(LevelDataWriter, NamesAreWrittenAsTextNotMarkup)
{
    GameLevelDataBase level;
    // Quotes, angle brackets and an ampersand must be escaped in XML attribute text; getting the
    // same Name back shows the writer escaped them.
    level.name = Name(R"(a "quoted" <name> & more)");
    const auto read = ReadAll(FormatLevelDefinitions({&level}, "level"));
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0]->name, level.name);
}
