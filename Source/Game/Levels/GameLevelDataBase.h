#pragma once
// Everything one level definition says about a song's play: the song and its beat line, the
// judging windows, points and penalties, crowd health, grades, set multipliers, floors and the
// trophies watched. Shared by the "level", "freeLevel" and "tutorialLevel" tags; fields are read
// once when the definition is loaded and never change afterwards.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Base/CheckedAttributeReader.h"
#include "Base/IAttributeContainer.h"
#include "Base/XMLParser.h"
#include "Framework/Name.h"

struct HealthLevel
{
    int minDancers = 0;
    int clickPoints = 10;
    int perfectClickPoints = 15;
    int basePointsPerSet = 25;
    int dancerAttritionBeats = 16;
    // These three default to the level's own penalties.
    int badClickPointPenalty = 5;
    int horribleClickPointPenalty = 10;
    int queuedDancerPointPenalty = 10;
    // Bonus for scoring sets of 2, 3, 4 and 5 different symbol types at once.
    std::array<int, 4> setTypeBonus = {0, 0, 0, 0};
};

struct DanceFloorSettings
{
    bool enabled = true;
    int startingDancers = 5;
    int floorIndex = 0;
};

class GameLevelDataBase
{
public:
    static constexpr int kHealthLevelCount = 5;
    // Grades F, D, C, B, A; there is no E.
    static constexpr int kGradeCount = 5;
    // Multipliers of sets of 2, 3, 4 and 5.
    static constexpr int kSetMultiplierCount = 4;
    static constexpr int kFloorCount = 4;

    // The ranges the reader accepts, so that the play's sums and products of these values stay
    // inside an int. A value outside them is an error naming the file, line and attribute.
    static constexpr int kMaxWindowMs = 60000;
    static constexpr int kMaxPoints = 1000000000;
    static constexpr int kMaxDancerPenalty = 1000;
    static constexpr int kMaxStepOffset = 1000000;
    static constexpr int kMaxBeatsOnScreen = 10000;
    static constexpr int kMaxAttritionBeats = 1000000;
    static constexpr float kMaxAttritionPenalty = 1000000.0f;
    // Beyond this a Score beat's sets no longer mean anything.
    static constexpr float kMaxSetMultiplier = 1000.0f;

    GameLevelDataBase();
    virtual ~GameLevelDataBase() = default;
    GameLevelDataBase& operator=(const GameLevelDataBase&) = delete;

    // The definition's own fields, without what a subclass adds: a template for a new level.
    std::unique_ptr<GameLevelDataBase> CopyDefinition() const;

    // Reads the attributes and the child elements of the element the parser is on; returns with
    // the parser on the element after its end tag.
    void Read(const IAttributeContainer& attributes, XMLParser& parser);
    // The attributes alone, with their defaults; every health level then takes the level's
    // penalties. where names the place for messages. Both throw engine_error, naming the place and
    // the attribute, for a number outside its field's range.
    void ReadAttributes(const IAttributeContainer& attributes, const std::string& where = "level");

    Name name;
    Name song;
    Name beatline;
    int clickWindowMS = 300;
    int goodClickMS = 250;
    int perfectClickMS = 60;
    int badClickPointPenalty = 5;
    int horribleClickPointPenalty = 10;
    int horribleClickDancerPenalty = 1;
    int queuedDancerPointPenalty = 10;
    float baseQueueAttritionPenalty = 1.0f;
    float perDancerAttritionPenalty = 0.25f;
    int startingPoints = 5;
    float horribleClickGlobalHealthLoss = 1.0f;
    float dancerAttritionGlobalHealthLoss = 1.0f;
    float goodClickGlobalHealthBoost = 2.0f;
    float emptyFloorPerBeatHealthLoss = 1.5f;
    float emptyFloorHealthLossMultiplier = 0.3f;
    float startingGlobalHealth = 50.0f;
    // Used only when the music starts without a beat line.
    int rowsPerBeat = 4;
    int rowOffset = 0;
    int beatOffset = 0;
    int editBeatOffset = 0;
    int beatsOnScreen = 12;
    // Story levels: set by the factory. Free-play records keep their difficulty (0, 1, 2) in
    // variantIndex.
    int cityNumber = 0;
    int stageNumber = 0;
    int variantIndex = 0;
    std::array<HealthLevel, kHealthLevelCount> healthLevels;
    // Minimum points of grades F, D, C, B, A.
    std::array<int, kGradeCount> grades = {0, 0, 0, 0, 0};
    std::array<float, kSetMultiplierCount> setMultipliers = {1.0f, 1.0f, 1.0f, 1.0f};
    std::array<DanceFloorSettings, kFloorCount> danceFloors;
    // Set for the first story level loaded: the tutorial played before it.
    Name tutorialName;
    // Trophy task names watched while the level is played, in document order.
    std::vector<Name> trophies;
    // How many definitions of the same class were live when this one was made, itself included.
    int ordinal = 0;

protected:
    GameLevelDataBase(const GameLevelDataBase&) = default;

private:
    void ReadHealthLevel(int index, const CheckedAttributeReader& reader);
};
