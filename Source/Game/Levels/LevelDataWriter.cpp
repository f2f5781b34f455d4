/*
 * Turns level definitions back into XML text with tinyxml2: a declaration, then a "resources" root
 * holding one element per level. Each element carries the level's flat settings as attributes
 * (WriteAttributes), then its numbered parts as child elements (WriteParts). Part names come from
 * LevelDataNames, the table the reader also uses, so the names written match the names read.
 * Floats go through FloatText so each value reads back exactly.
 */
#include "Game/Levels/LevelDataWriter.h"

#include <charconv>
#include <string>
#include <tinyxml2.h>

#include "Game/Levels/GameLevelDataBase.h"
#include "Game/Levels/LevelDataNames.h"

namespace
{
// Shortest text that reads back as the same float.
std::string FloatText(float value)
{
    // With no format given, std::to_chars writes the shortest text that round-trips, which for a
    // float fits well within 32 characters. No terminator is written, so result.ptr marks the end.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

void SetFloat(tinyxml2::XMLElement& element, const char* name, float value)
{
    element.SetAttribute(name, FloatText(value).c_str());
}

void WriteAttributes(tinyxml2::XMLElement& element, const GameLevelDataBase& level)
{
    element.SetAttribute("name", level.name.GetText());
    element.SetAttribute("song", level.song.GetText());
    element.SetAttribute("beatline", level.beatline.GetText());
    element.SetAttribute("clickWindowMS", level.clickWindowMS);
    element.SetAttribute("goodClickMS", level.goodClickMS);
    element.SetAttribute("perfectClickMS", level.perfectClickMS);
    element.SetAttribute("badClickPointPenalty", level.badClickPointPenalty);
    element.SetAttribute("horribleClickPointPenalty", level.horribleClickPointPenalty);
    element.SetAttribute("horribleClickDancerPenalty", level.horribleClickDancerPenalty);
    element.SetAttribute("queuedDancerPointPenalty", level.queuedDancerPointPenalty);
    SetFloat(element, "baseQueueAttritionPenalty", level.baseQueueAttritionPenalty);
    SetFloat(element, "perDancerAttritionPenalty", level.perDancerAttritionPenalty);
    element.SetAttribute("startingPoints", level.startingPoints);
    SetFloat(element, "horribleClickGlobalHealthLoss", level.horribleClickGlobalHealthLoss);
    SetFloat(element, "dancerAttritionGlobalHealthLoss", level.dancerAttritionGlobalHealthLoss);
    SetFloat(element, "goodClickGlobalHealthBoost", level.goodClickGlobalHealthBoost);
    SetFloat(element, "emptyFloorPerBeatHealthLoss", level.emptyFloorPerBeatHealthLoss);
    SetFloat(element, "emptyFloorHealthLossMultiplier", level.emptyFloorHealthLossMultiplier);
    SetFloat(element, "startingGlobalHealth", level.startingGlobalHealth);
    element.SetAttribute("rowsPerBeat", level.rowsPerBeat);
    element.SetAttribute("rowOffset", level.rowOffset);
    element.SetAttribute("beatOffset", level.beatOffset);
    element.SetAttribute("editBeatOffset", level.editBeatOffset);
    element.SetAttribute("beatsOnScreen", level.beatsOnScreen);
}

void WriteParts(tinyxml2::XMLElement& element, const GameLevelDataBase& level)
{
    tinyxml2::XMLElement* health = element.InsertNewChildElement("healthLevels");
    for (int index = 0; index < GameLevelDataBase::kHealthLevelCount; ++index)
    {
        const HealthLevel& values = level.healthLevels[static_cast<size_t>(index)];
        // Children are numbered from 1: index 0 is written as "health_1".
        tinyxml2::XMLElement* child = health->InsertNewChildElement(("health_" + std::to_string(index + 1)).c_str());
        child->SetAttribute("minDancers", values.minDancers);
        child->SetAttribute("clickPoints", values.clickPoints);
        child->SetAttribute("perfectClickPoints", values.perfectClickPoints);
        child->SetAttribute("basePointsPerSet", values.basePointsPerSet);
        child->SetAttribute("dancerAttritionBeats", values.dancerAttritionBeats);
        child->SetAttribute("badClickPointPenalty", values.badClickPointPenalty);
        child->SetAttribute("horribleClickPointPenalty", values.horribleClickPointPenalty);
        child->SetAttribute("queuedDancerPointPenalty", values.queuedDancerPointPenalty);
        // Bonus index 0 goes to "setTypeBonus2", so setTypeBonus[i] belongs to sets of i + 2. The
        // std::string copy gives SetAttribute a null-terminated name, which a string_view need not
        // be.
        for (size_t bonus = 0; bonus < LevelDataNames::kSetTypeBonusAttributes.size(); ++bonus)
            child->SetAttribute(std::string(LevelDataNames::kSetTypeBonusAttributes[bonus]).c_str(),
                                values.setTypeBonus[bonus]);
    }
    tinyxml2::XMLElement* grades = element.InsertNewChildElement("grades");
    // grades[0] is the minimum for "grade_F" and the last entry the minimum for "grade_A". Each
    // grade is its own element with a single minPoints attribute.
    for (size_t grade = 0; grade < LevelDataNames::kGradeElements.size(); ++grade)
        grades->InsertNewChildElement(std::string(LevelDataNames::kGradeElements[grade]).c_str())
            ->SetAttribute("minPoints", level.grades[grade]);
    tinyxml2::XMLElement* multipliers = element.InsertNewChildElement("setMultipliers");
    // Unlike the grades, the multipliers are attributes of one setMultipliers element: index 0 is
    // "x2_SetMultiplier".
    for (size_t index = 0; index < LevelDataNames::kMultiplierAttributes.size(); ++index)
        SetFloat(*multipliers, std::string(LevelDataNames::kMultiplierAttributes[index]).c_str(),
                 level.setMultipliers[index]);
    tinyxml2::XMLElement* floors = element.InsertNewChildElement("danceFloors");
    for (int index = 0; index < GameLevelDataBase::kFloorCount; ++index)
    {
        const DanceFloorSettings& floor = level.danceFloors[static_cast<size_t>(index)];
        // Floors are numbered from 1 ("danceFloor1"), and enabled is written as the text "true" or
        // "false".
        tinyxml2::XMLElement* child = floors->InsertNewChildElement(("danceFloor" + std::to_string(index + 1)).c_str());
        child->SetAttribute("enabled", floor.enabled ? "true" : "false");
        child->SetAttribute("startingDancers", floor.startingDancers);
    }
    // A level without trophies gets no trophies element at all, not an empty one. Each watched
    // task becomes a task child with its name in type.
    if (!level.trophies.empty())
    {
        tinyxml2::XMLElement* trophies = element.InsertNewChildElement("trophies");
        for (const Name& task : level.trophies)
            trophies->InsertNewChildElement("task")->SetAttribute("type", task.GetText());
    }
}
} // namespace

// Levels are written in the vector's order, each as an element named tag. Every pointer is
// dereferenced, so none may be null.
std::string FormatLevelDefinitions(const std::vector<const GameLevelDataBase*>& levels, const char* tag)
{
    tinyxml2::XMLDocument document;
    document.InsertEndChild(document.NewDeclaration());
    tinyxml2::XMLElement* root = document.NewElement("resources");
    document.InsertEndChild(root);
    for (const GameLevelDataBase* level : levels)
    {
        tinyxml2::XMLElement* element = root->InsertNewChildElement(tag);
        WriteAttributes(*element, *level);
        WriteParts(*element, *level);
    }
    tinyxml2::XMLPrinter printer;
    document.Print(&printer);
    // CStrSize counts the terminating null, so one character is dropped. An empty printer gives an
    // empty string instead of a length of -1.
    return std::string(printer.CStr(), static_cast<size_t>(printer.CStrSize() > 0 ? printer.CStrSize() - 1 : 0));
}
