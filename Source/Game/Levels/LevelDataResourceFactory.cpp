/*
 * Builds a story level from a "level" tag: it finds the stage number in the resource or file name,
 * rejects a second level of one name, reads the level, links it into the next-level chain behind
 * the stage's last level, and files it in the shared LevelTable. Filing must come after
 * stageNumber and cityNumber are set, because Insert files the level by them and sets the ordinal
 * that is checked afterwards.
 */
#include "Game/Levels/LevelDataResourceFactory.h"

#include <climits>

#include "Base/Errors.h"
#include "Base/Log.h"
#include "Framework/ResourceDescriptor.h"
#include "Game/Levels/GameLevelData.h"
#include "Game/Levels/LevelTable.h"

std::optional<int> LevelDataResourceFactory::NumberAfterLastUnderscore(std::string_view text)
{
    const size_t underscore = text.rfind('_');
    if (underscore == std::string_view::npos)
        return std::nullopt;
    long long number = 0;
    size_t i = underscore + 1;
    // Digits are read up to the first non-digit, so "stage_12b" gives 12. "stage_" and "stage_x"
    // give nothing, and a run that passes INT_MAX gives nothing rather than wrapping.
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    {
        number = number * 10 + (text[i] - '0');
        if (number > INT_MAX)
            return std::nullopt;
    }
    if (i == underscore + 1)
        return std::nullopt;
    return static_cast<int>(number);
}

std::shared_ptr<IResourceDescriptor> LevelDataResourceFactory::Create(const std::string& fileName, const Name& name,
                                                                      const IAttributeContainer& attributes,
                                                                      XMLParser& parser)
{
    AttributeContainer copy(attributes);
    const std::string where = parser.DescribePosition();

    // The resource name is tried before the file name, so "city_3" defined in "levels_7.xml" is
    // filed under stage 3.
    std::optional<int> stage = NumberAfterLastUnderscore(name.GetText());
    if (!stage)
        stage = NumberAfterLastUnderscore(fileName);
    if (!stage)
    {
        LOG("%s: the story level \"%s\" has no stage number after a \"_\" in its name or its file's name; "
            "it is filed under stage 0.\n",
            where.c_str(), name.GetText());
        stage = 0;
    }

    const std::string levelName = copy.GetString("name");
    if (table.FindByName(Name(levelName)) != nullptr)
        throw engine_error("LevelDataResourceFactory", 245,
                           "There is more than one level with the same name: " + levelName);

    GameLevelData* predecessor = table.GetLastOfStage(*stage);
    // Stages 0 and 1 never take a predecessor from the stage before. From stage 2 on, the first
    // level of a stage follows the last level of the previous stage.
    if (predecessor == nullptr && *stage > 1)
        predecessor = table.GetLastOfStage(*stage - 1);

    auto level = std::make_unique<GameLevelData>();
    level->Read(copy, parser);
    if (predecessor != nullptr)
        predecessor->nextLevel = level->name;

    level->stageNumber = *stage;
    level->cityNumber = CityOfStage(*stage);
    table.Insert(*level);
    if (level->ordinal == 1)
        level->tutorialName = Name(kFirstTutorialLevel);

    return std::make_shared<ResourceDescriptor<GameLevelData>>(fileName, name, std::move(copy), std::move(level));
}
