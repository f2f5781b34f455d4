/*
 * Reads one level definition from XML. ReadAttributes takes the element's own attributes with
 * range-checked defaults. Read then walks the children, and the name of each direct child becomes
 * the section that decides how that child's own children are read. Health levels are filled twice:
 * first from an empty container, so all five take the level's penalties, then again for each
 * health_N element present. CopyDefinition duplicates only the base fields through the protected
 * copy constructor.
 */
#include "Game/Levels/GameLevelDataBase.h"

#include <string>
#include <string_view>

#include "Base/CheckedAttributeReader.h"
#include "Base/ElementWalk.h"
#include "Base/Log.h"
#include "Game/Levels/LevelDataNames.h"

namespace
{
using LevelDataNames::kGradeElements;
using LevelDataNames::kMultiplierAttributes;
using LevelDataNames::kSetTypeBonusAttributes;

// The index of name among "<prefix>1" ... "<prefix><count>", or -1.
int NumberedIndex(std::string_view name, std::string_view prefix, int count)
{
    // Exactly one character may follow the prefix. "health_3" gives '3' - '1' = 2; "health_0"
    // gives -1; "health_10" fails the size test, so counts above 9 can never be reached.
    if (name.size() != prefix.size() + 1 || name.substr(0, prefix.size()) != prefix)
        return -1;
    const int index = name.back() - '1';
    return index >= 0 && index < count ? index : -1;
}
} // namespace

GameLevelDataBase::GameLevelDataBase()
{
    // Each slot carries its own floor index; Read changes only enabled and startingDancers, so the
    // index survives loading.
    for (int i = 0; i < kFloorCount; ++i)
        danceFloors[static_cast<size_t>(i)].floorIndex = i;
}

std::unique_ptr<GameLevelDataBase> GameLevelDataBase::CopyDefinition() const
{
    // Uses new rather than std::make_unique because the copy constructor is protected. Copying
    // through the base type yields a plain GameLevelDataBase, even for a GameLevelData, without
    // the subclass's fields.
    return std::unique_ptr<GameLevelDataBase>(new GameLevelDataBase(*this));
}

void GameLevelDataBase::ReadAttributes(const IAttributeContainer& attributes, const std::string& where)
{
    // The reader range-checks the numbers below. name, song and beatline are read straight from
    // the container without checks.
    const CheckedAttributeReader reader(attributes, where);
    name = Name(attributes.GetString("name"));
    song = Name(attributes.GetString("song"));
    beatline = Name(attributes.GetString("beatline"));
    // Each call passes the key, the default and the inclusive range; for example, a clickWindowMS
    // of 70000 exceeds kMaxWindowMs and is an error.
    clickWindowMS = reader.GetInt("clickWindowMS", 300, 0, kMaxWindowMs);
    goodClickMS = reader.GetInt("goodClickMS", 250, 0, kMaxWindowMs);
    perfectClickMS = reader.GetInt("perfectClickMS", 60, 0, kMaxWindowMs);
    badClickPointPenalty = reader.GetInt("badClickPointPenalty", 5, -kMaxPoints, kMaxPoints);
    horribleClickPointPenalty = reader.GetInt("horribleClickPointPenalty", 10, -kMaxPoints, kMaxPoints);
    horribleClickDancerPenalty = reader.GetInt("horribleClickDancerPenalty", 1, 0, kMaxDancerPenalty);
    queuedDancerPointPenalty = reader.GetInt("queuedDancerPointPenalty", 10, -kMaxPoints, kMaxPoints);
    baseQueueAttritionPenalty = reader.GetFloat("baseQueueAttritionPenalty", 1.0f, 0.0f, kMaxAttritionPenalty);
    perDancerAttritionPenalty = reader.GetFloat("perDancerAttritionPenalty", 0.25f, 0.0f, kMaxAttritionPenalty);
    startingPoints = reader.GetInt("startingPoints", 5, -kMaxPoints, kMaxPoints);
    // These health values and startingGlobalHealth take no range, so any float the reader accepts
    // is kept.
    horribleClickGlobalHealthLoss = reader.GetFloat("horribleClickGlobalHealthLoss", 1.0f);
    dancerAttritionGlobalHealthLoss = reader.GetFloat("dancerAttritionGlobalHealthLoss", 1.0f);
    goodClickGlobalHealthBoost = reader.GetFloat("goodClickGlobalHealthBoost", 2.0f);
    emptyFloorPerBeatHealthLoss = reader.GetFloat("emptyFloorPerBeatHealthLoss", 1.5f);
    emptyFloorHealthLossMultiplier = reader.GetFloat("emptyFloorHealthLossMultiplier", 0.3f);
    startingGlobalHealth = reader.GetFloat("startingGlobalHealth", 50.0f);
    // With no range given, a value below 1 is replaced with a log message instead of throwing; for
    // example, 0 becomes 4.
    rowsPerBeat = reader.GetInt("rowsPerBeat", 4);
    if (rowsPerBeat < 1)
    {
        // The music clock divides by it.
        LOG("%s: level \"%s\" has rowsPerBeat %d; 4 is used.\n", where.c_str(), name.GetText(), rowsPerBeat);
        rowsPerBeat = 4;
    }
    // All three offsets are limited to plus or minus kMaxStepOffset.
    rowOffset = reader.GetInt("rowOffset", 0, -kMaxStepOffset, kMaxStepOffset);
    beatOffset = reader.GetInt("beatOffset", 0, -kMaxStepOffset, kMaxStepOffset);
    editBeatOffset = reader.GetInt("editBeatOffset", 0, -kMaxStepOffset, kMaxStepOffset);
    beatsOnScreen = reader.GetInt("beatsOnScreen", 12, 0, kMaxBeatsOnScreen);

    // A health level that the file leaves out still follows the level's penalties.
    static const AttributeContainer none;
    // Must run after the penalties above are read, because ReadHealthLevel takes them as its
    // defaults; an empty container makes every field fall to its default.
    for (int i = 0; i < kHealthLevelCount; ++i)
        ReadHealthLevel(i, CheckedAttributeReader(none, where));
}

void GameLevelDataBase::ReadHealthLevel(int index, const CheckedAttributeReader& reader)
{
    // index must be 0 to 4; callers pass either this loop's counter or a NumberedIndex result that
    // is not negative.
    HealthLevel& level = healthLevels[static_cast<size_t>(index)];
    // Every field is reset from the reader, so a later health_N element replaces the whole level;
    // an attribute it leaves out returns to its default, not to the value set before.
    level.minDancers = reader.GetInt("minDancers", 0);
    level.clickPoints = reader.GetInt("clickPoints", 10, -kMaxPoints, kMaxPoints);
    level.perfectClickPoints = reader.GetInt("perfectClickPoints", 15, -kMaxPoints, kMaxPoints);
    level.basePointsPerSet = reader.GetInt("basePointsPerSet", 25, -kMaxPoints, kMaxPoints);
    level.dancerAttritionBeats = reader.GetInt("dancerAttritionBeats", 16, 0, kMaxAttritionBeats);
    // The default is the level's own penalty. For example, a level badClickPointPenalty of 8 and a
    // health_2 element without it gives 8.
    level.badClickPointPenalty = reader.GetInt("badClickPointPenalty", badClickPointPenalty, -kMaxPoints, kMaxPoints);
    level.horribleClickPointPenalty =
        reader.GetInt("horribleClickPointPenalty", horribleClickPointPenalty, -kMaxPoints, kMaxPoints);
    level.queuedDancerPointPenalty =
        reader.GetInt("queuedDancerPointPenalty", queuedDancerPointPenalty, -kMaxPoints, kMaxPoints);
    // One attribute per set size, each defaulting to 0 and limited to plus or minus kMaxPoints.
    for (size_t i = 0; i < kSetTypeBonusAttributes.size(); ++i)
        level.setTypeBonus[i] = reader.GetInt(kSetTypeBonusAttributes[i], 0, -kMaxPoints, kMaxPoints);
}

void GameLevelDataBase::Read(const IAttributeContainer& attributes, XMLParser& parser)
{
    // The position is taken before the walk moves the parser, so messages about attributes name
    // the start tag. The attributes are read before the children, so health_N elements see the
    // level's penalties.
    ReadAttributes(attributes, parser.DescribePosition());

    // Only direct children and their own children mean something; deeper elements are skipped.
    std::string section;
    WalkElement(parser,
                [&](const XMLParser::Element& element, int depth)
                {
                    // A direct child only names the section for the depth-2 elements that follow
                    // it; only setMultipliers reads attributes of its own.
                    if (depth == 1)
                    {
                        // The section remains in force until the next direct child, so its depth-2
                        // elements are read under it.
                        section = element.name;
                        if (section == "setMultipliers")
                        {
                            const CheckedAttributeReader reader(parser, element);
                            // Each multiplier defaults to 1 and must lie in 0 to
                            // kMaxSetMultiplier; a repeated setMultipliers element rereads all of
                            // them.
                            for (size_t i = 0; i < kMultiplierAttributes.size(); ++i)
                                setMultipliers[i] =
                                    reader.GetFloat(kMultiplierAttributes[i], 1.0f, 0.0f, kMaxSetMultiplier);
                        }
                        return;
                    }
                    // Depth 3 and deeper are ignored, whatever the section.
                    if (depth != 2)
                        return;
                    // Elements in sections not named here are ignored, as are unmatched names
                    // inside the known sections.
                    if (section == "healthLevels")
                    {
                        const int index = NumberedIndex(element.name, "health_", kHealthLevelCount);
                        if (index >= 0)
                            ReadHealthLevel(index, CheckedAttributeReader(parser, element));
                    }
                    else if (section == "grades")
                    {
                        // An element matching a grade name sets that grade's minPoints (default 0,
                        // no range); when a grade appears twice, the later element wins.
                        for (size_t i = 0; i < kGradeElements.size(); ++i)
                        {
                            if (element.name == kGradeElements[i])
                                grades[i] = CheckedAttributeReader(parser, element).GetInt("minPoints", 0);
                        }
                    }
                    else if (section == "danceFloors")
                    {
                        const int index = NumberedIndex(element.name, "danceFloor", kFloorCount);
                        if (index >= 0)
                        {
                            DanceFloorSettings& floor = danceFloors[static_cast<size_t>(index)];
                            // enabled is read without the checked reader; startingDancers defaults
                            // to 5 and takes no range.
                            floor.enabled = element.GetBool("enabled", true);
                            floor.startingDancers =
                                CheckedAttributeReader(parser, element).GetInt("startingDancers", 5);
                        }
                    }
                    else if (section == "trophies")
                    {
                        // Every depth-2 element with a non-empty type is appended in document
                        // order; duplicates are kept.
                        const std::string type = element.GetString("type");
                        if (!type.empty())
                            trophies.push_back(Name(type));
                    }
                });
}
