#include "Game/Levels/GameLevelDataBase.h"

#include <string>
#include <string_view>

#include "Base/ElementWalk.h"
#include "Base/Log.h"

namespace
{
constexpr std::array<std::string_view, GameLevelDataBase::kGradeCount> kGradeElements = {
    "grade_F", "grade_D", "grade_C", "grade_B", "grade_A"};
constexpr std::array<std::string_view, GameLevelDataBase::kSetMultiplierCount> kMultiplierAttributes = {
    "x2_SetMultiplier", "x3_SetMultiplier", "x4_SetMultiplier", "x5_SetMultiplier"};
constexpr std::array<std::string_view, 4> kSetTypeBonusAttributes = {"setTypeBonus2", "setTypeBonus3", "setTypeBonus4",
                                                                     "setTypeBonus5"};

// The index of name among "<prefix>1" ... "<prefix><count>", or -1.
int NumberedIndex(std::string_view name, std::string_view prefix, int count)
{
    if (name.size() != prefix.size() + 1 || name.substr(0, prefix.size()) != prefix)
        return -1;
    const int index = name.back() - '1';
    return index >= 0 && index < count ? index : -1;
}
} // namespace

GameLevelDataBase::GameLevelDataBase()
{
    for (int i = 0; i < kFloorCount; ++i)
        danceFloors[static_cast<size_t>(i)].floorIndex = i;
}

void GameLevelDataBase::ReadAttributes(const IAttributeContainer& attributes, const std::string& where)
{
    name = Name(attributes.GetString("name"));
    song = Name(attributes.GetString("song"));
    beatline = Name(attributes.GetString("beatline"));
    clickWindowMS = attributes.GetInt("clickWindowMS", 300);
    goodClickMS = attributes.GetInt("goodClickMS", 250);
    perfectClickMS = attributes.GetInt("perfectClickMS", 60);
    badClickPointPenalty = attributes.GetInt("badClickPointPenalty", 5);
    horribleClickPointPenalty = attributes.GetInt("horribleClickPointPenalty", 10);
    horribleClickDancerPenalty = attributes.GetInt("horribleClickDancerPenalty", 1);
    queuedDancerPointPenalty = attributes.GetInt("queuedDancerPointPenalty", 10);
    baseQueueAttritionPenalty = attributes.GetFloat("baseQueueAttritionPenalty", 1.0f);
    perDancerAttritionPenalty = attributes.GetFloat("perDancerAttritionPenalty", 0.25f);
    startingPoints = attributes.GetInt("startingPoints", 5);
    horribleClickGlobalHealthLoss = attributes.GetFloat("horribleClickGlobalHealthLoss", 1.0f);
    dancerAttritionGlobalHealthLoss = attributes.GetFloat("dancerAttritionGlobalHealthLoss", 1.0f);
    goodClickGlobalHealthBoost = attributes.GetFloat("goodClickGlobalHealthBoost", 2.0f);
    emptyFloorPerBeatHealthLoss = attributes.GetFloat("emptyFloorPerBeatHealthLoss", 1.5f);
    emptyFloorHealthLossMultiplier = attributes.GetFloat("emptyFloorHealthLossMultiplier", 0.3f);
    startingGlobalHealth = attributes.GetFloat("startingGlobalHealth", 50.0f);
    rowsPerBeat = attributes.GetInt("rowsPerBeat", 4);
    if (rowsPerBeat < 1)
    {
        // The music clock divides by it.
        LOG("%s: level \"%s\" has rowsPerBeat %d; 4 is used.\n", where.c_str(), name.GetText(), rowsPerBeat);
        rowsPerBeat = 4;
    }
    rowOffset = attributes.GetInt("rowOffset", 0);
    beatOffset = attributes.GetInt("beatOffset", 0);
    editBeatOffset = attributes.GetInt("editBeatOffset", 0);
    beatsOnScreen = attributes.GetInt("beatsOnScreen", 12);

    // A health level that the file leaves out still follows the level's penalties.
    static const AttributeContainer none;
    for (int i = 0; i < kHealthLevelCount; ++i)
        ReadHealthLevel(i, none);
}

void GameLevelDataBase::ReadHealthLevel(int index, const IAttributeContainer& attributes)
{
    HealthLevel& level = healthLevels[static_cast<size_t>(index)];
    level.minDancers = attributes.GetInt("minDancers", 0);
    level.clickPoints = attributes.GetInt("clickPoints", 10);
    level.perfectClickPoints = attributes.GetInt("perfectClickPoints", 15);
    level.basePointsPerSet = attributes.GetInt("basePointsPerSet", 25);
    level.dancerAttritionBeats = attributes.GetInt("dancerAttritionBeats", 16);
    level.badClickPointPenalty = attributes.GetInt("badClickPointPenalty", badClickPointPenalty);
    level.horribleClickPointPenalty = attributes.GetInt("horribleClickPointPenalty", horribleClickPointPenalty);
    level.queuedDancerPointPenalty = attributes.GetInt("queuedDancerPointPenalty", queuedDancerPointPenalty);
    for (size_t i = 0; i < kSetTypeBonusAttributes.size(); ++i)
        level.setTypeBonus[i] = attributes.GetInt(kSetTypeBonusAttributes[i], 0);
}

void GameLevelDataBase::Read(const IAttributeContainer& attributes, XMLParser& parser)
{
    ReadAttributes(attributes, parser.DescribePosition());

    // Only direct children and their own children mean something; deeper elements are skipped.
    std::string section;
    WalkElement(parser,
                [&](const XMLParser::Element& element, int depth)
                {
                    if (depth == 1)
                    {
                        section = element.name;
                        if (section == "setMultipliers")
                        {
                            for (size_t i = 0; i < kMultiplierAttributes.size(); ++i)
                                setMultipliers[i] = element.GetFloat(kMultiplierAttributes[i], 1.0f);
                        }
                        return;
                    }
                    if (depth != 2)
                        return;
                    if (section == "healthLevels")
                    {
                        const int index = NumberedIndex(element.name, "health_", kHealthLevelCount);
                        if (index >= 0)
                            ReadHealthLevel(index, element);
                    }
                    else if (section == "grades")
                    {
                        for (size_t i = 0; i < kGradeElements.size(); ++i)
                        {
                            if (element.name == kGradeElements[i])
                                grades[i] = element.GetInt("minPoints", 0);
                        }
                    }
                    else if (section == "danceFloors")
                    {
                        const int index = NumberedIndex(element.name, "danceFloor", kFloorCount);
                        if (index >= 0)
                        {
                            DanceFloorSettings& floor = danceFloors[static_cast<size_t>(index)];
                            floor.enabled = element.GetBool("enabled", true);
                            floor.startingDancers = element.GetInt("startingDancers", 5);
                        }
                    }
                    else if (section == "trophies")
                    {
                        const std::string type = element.GetString("type");
                        if (!type.empty())
                            trophies.push_back(Name(type));
                    }
                });
}
