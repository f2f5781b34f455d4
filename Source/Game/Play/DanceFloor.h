#pragma once
// One of the four dance floors. Good and perfect clicks bring dancers to it; they drift away one
// by one (attrition) unless the music keeps going on it; symbol dancers wait in its queue and
// form sets that a Score beat cashes in. The crowd's size picks which of the level's health
// levels rules its points and its attrition.
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "Base/Geometry.h"
#include "Framework/GenericMessageReceiver.h"
#include "Framework/GenericMessageSender.h"
#include "Framework/Object.h"
#include "Framework/ObjectDatabase.h"
#include "Game/Levels/GameLevelDataBase.h"
#include "Game/Play/DanceSpot.h"

class Dancer;
class DanceSpotSet;
class IBeat;
class SpotQueue;
struct PlayContext;

// Where a floor's parts stand, read from its scene nodes by whoever builds the floor.
struct DanceFloorLayout
{
    // Centre of the "bkg" node.
    Vector2f centre{400.0f, 300.0f};
    // The children "2" ... "21" of the "dancer" group; a missing one uses the built-in ring.
    std::array<std::optional<Vector2f>, 20> crowdNodes;
    // The child "1" of the "dancer" group; the centre when missing.
    std::optional<Vector2f> frontNode;
    // "wait_1", "wait_2" ... and "set_1", "set_2" ..., as many as exist in a row.
    std::vector<Vector2f> waitNodes;
    std::vector<Vector2f> setNodes;
    // The size of the box a set is shown in at its "set_N" node (the first one's); none without.
    Vector2f setSize{0.0f, 0.0f};
    // The "multiset_score" node, when the floor has one.
    std::optional<Rectf> multisetScore;
};

class DanceFloor : public Object, public GenericMessageSender, public GenericMessageReceiver
{
public:
    static constexpr int kCrowdSpots = 20;
    static constexpr int kMeterLights = 7;

    // The floor's own colour, and the colour of its safe light.
    static ColorF GetTint(int index);
    static ColorF GetSafeLightColor(int index);
    // Where crowd spot k stands when the layout has no node for it.
    static Vector2f GetDefaultCrowdSpot(int k, Vector2f centre);
    // Points of a Score beat for sets of that many distinct types, before the queue penalty.
    static int GetSetPoints(const HealthLevel& level, const std::array<float, 4>& multipliers, int sets, int types);

    // Dancers, the queue and its sets go into the database, which must outlive the floor.
    DanceFloor(PlayContext& context, ObjectDatabase& database, const DanceFloorSettings& settings,
               const DanceFloorLayout& layout);
    ~DanceFloor() override;

    // A good or perfect click on this floor (every open floor for a Super beat).
    void Hit(bool perfect, const IBeat& beat, Vector2f position);
    // A horrible click on this floor.
    void Horrible();
    // One step's attrition; runs on every "BeatWindowClose".
    void Attrition();
    // Restarts the countdown to the next loss; safe steps above 0 also suspend losses for that
    // many "Beat" messages.
    void ResetAttrition(int safeSteps);

    int GetIndex() const { return index; }
    ColorF GetTint() const { return GetTint(index); }
    Vector2f GetCentre() const { return layout.centre; }
    Vector2f GetSetSize() const { return layout.setSize; }
    PlayContext& GetContext() const { return context; }
    // The crowd's size; the front dancer is not counted.
    int GetDancerCount() const { return static_cast<int>(crowd.size()); }
    bool HasAnyDancer() const { return front != nullptr || !crowd.empty(); }
    Dancer* GetFrontDancer() const { return front; }
    const std::map<int, Dancer*>& GetCrowd() const { return crowd; }
    DanceSpot* GetCrowdSpot(int k) const { return crowdSpots[static_cast<std::size_t>(k)].get(); }
    DanceSpot* GetFrontSpot() const { return frontSpot.get(); }
    SpotQueue& GetQueue() const { return *queue; }
    int GetHealthLevelIndex() const { return healthLevelIndex; }
    const HealthLevel& GetHealthLevel() const;
    int GetAttritionBeats() const { return attritionBeats; }
    int GetAttritionCountdown() const { return attritionCountdown; }
    bool IsSafe() const { return safe; }
    bool IsEmpty() const { return empty; }
    // The "meter" lights 0 ... k are lit.
    int GetMeterLevel() const { return meterLevel; }
    // Follows "MouseQuadrant": whether the level's hovered floor is this one.
    bool IsHiliteVisible() const { return hiliteVisible; }
    bool IsWarningShown() const { return empty; }
    bool IsSafeLightVisible() const { return safe; }

    // For the queue: dancers and sets in the mode, and the dancers' ways on and off the floor.
    template <typename T> T* AddToMode(std::unique_ptr<T> object)
    {
        T* raw = object.get();
        database.Add(std::move(object));
        return raw;
    }
    void RemoveFromDatabase(Object* object);
    // A new dancer of that beat arrives on the floor at the place.
    void PlaceOnFloor(int color, int type, Vector2f position);
    // The dancer forgets its spot and is removed from the mode.
    void Leave(Dancer* dancer);
    // The set and its dancers are removed from the mode.
    void ReleaseSet(DanceSpotSet* set);

private:
    Dancer* MakeDancer(int color, int type, Vector2f position);
    void AddStartingDancers(int count);
    DanceSpot* FindFreeCrowdSpot() const;
    void JoinCrowd(Dancer* dancer, DanceSpot* spot);
    void MoveToFront(Dancer* dancer);
    void Arrive(Dancer* dancer);
    void LoseDancer();
    void Reevaluate();
    void ScoreQueue();
    void OnBeat();

    PlayContext& context;
    ObjectDatabase& database;
    DanceFloorLayout layout;
    int index;
    int healthLevelIndex = 0;
    int attritionBeats = 16;
    int attritionCountdown = 0;
    int safeBeatsLeft = 0;
    bool safe = false;
    bool empty = true;
    bool hiliteVisible = false;
    int meterLevel = 0;
    std::array<std::unique_ptr<DanceSpot>, kCrowdSpots> crowdSpots;
    std::unique_ptr<DanceSpot> frontSpot;
    std::map<int, Dancer*> crowd; // not owned: dancers live in the mode
    Dancer* front = nullptr;      // not owned
    SpotQueue* queue = nullptr;   // not owned: the queue lives in the mode
};
