#pragma once
// The item kinds with triggers of their own, chosen by item name; any other name makes a plain
// TutorialObject that waits for the message of its own name.
#include <map>
#include <memory>

#include "Game/Tutorial/ITutorialPopup.h"
#include "Game/Tutorial/TutorialObject.h"

class DanceSpotSet;

// The kinds that wait for a falling dot to come within calling distance of the ring; the arrow
// points at that dot (at the default when the message names none). A dot not yet wholly on the
// screen (the ring high up) does not count yet: the arrow would point at what the player cannot see.
class DotTutorial : public TutorialObject
{
public:
    static constexpr Vector2f kDefaultTarget{400.0f, 175.0f};

    using TutorialObject::TutorialObject;
    void ShowPointer(ITutorialPopup& popup) override;

protected:
    Name TriggerMessage() const override;
    void HandleSubscribed(const GenericMessage& message) override;
    // colour 0 ... 3 a floor, 4 any floor; type a BeatType.
    virtual bool Accepts(int color, int type) const = 0;

private:
    Vector2f target = kDefaultTarget;
};

// "RainbowBeatsVisible": a dot for any floor.
class RainbowTutorial : public DotTutorial
{
public:
    using DotTutorial::DotTutorial;

protected:
    bool Accepts(int color, int type) const override;
};

// "ThreeBeatsVisible": any dot.
class HalfwayTutorial : public DotTutorial
{
public:
    using DotTutorial::DotTutorial;

protected:
    bool Accepts(int color, int type) const override;
};

// "SetItemHalfway": a set symbol.
class SetItemHalfwayTutorial : public DotTutorial
{
public:
    using DotTutorial::DotTutorial;

protected:
    bool Accepts(int color, int type) const override;
};

// "ScoreItemHalfway": a Score beat.
class ScoreHalfwayToTarget : public DotTutorial
{
public:
    using DotTutorial::DotTutorial;

protected:
    bool Accepts(int color, int type) const override;
};

// The kinds that wait for a dancer to arrive on a floor ("BeatClicked"); the arrow goes to the
// item's point when it has one.
class DancerTutorial : public TutorialObject
{
public:
    using TutorialObject::TutorialObject;

protected:
    Name TriggerMessage() const override;
    void HandleSubscribed(const GenericMessage& message) override;
    // floor: the dancer's floor index; color and type: the beat it came from.
    virtual bool Accepts(int floor, int color, int type) = 0;
};

// Dancers counted by floor: the first of a floor enters it with 1, each later one adds 1 and then
// the test runs.
class FloorCountingTutorial : public DancerTutorial
{
public:
    using DancerTutorial::DancerTutorial;
    const std::map<int, int>& GetCounts() const { return counts; }

protected:
    bool Accepts(int floor, int color, int type) override;
    virtual bool Counts(int color) const { return true; }
    virtual bool Test() const = 0;

    std::map<int, int> counts;
};

// "TwoDancersOnTwoFloors": two floors have two dancers each.
class TwoOnTwoTutorial : public FloorCountingTutorial
{
public:
    using FloorCountingTutorial::FloorCountingTutorial;

protected:
    bool Test() const override;
};

// "TwoRainbowsTwoFloors": counting only dancers of any-floor beats, every floor that got one has
// got two.
class TwoRainbowsTwoFloorsTutorial : public FloorCountingTutorial
{
public:
    using FloorCountingTutorial::FloorCountingTutorial;

protected:
    bool Counts(int color) const override;
    bool Test() const override;
};

// "KeyboardClicked": a Keyboard dancer.
class KeyboardClickedTutorial : public DancerTutorial
{
public:
    using DancerTutorial::DancerTutorial;

protected:
    bool Accepts(int floor, int color, int type) override;
};

// "SetItemClicked": a set-symbol dancer.
class SetItemClickedTutorial : public DancerTutorial
{
public:
    using DancerTutorial::DancerTutorial;

protected:
    bool Accepts(int floor, int color, int type) override;
};

// "SetComplete": every finished set, opening at once whatever the delay. The arrow points at the
// side of the set's box that faces the middle of the screen, the pop-up lying beyond it, so that
// the set stays in sight; a set of unknown size is pointed at in its middle.
class SetCompleteTutorial : public TutorialObject
{
public:
    using TutorialObject::TutorialObject;
    void ShowPointer(ITutorialPopup& popup) override;

protected:
    void HandleSubscribed(const GenericMessage& message) override;

private:
    void AimAt(const DanceSpotSet& set);

    Vector2f target = DotTutorial::kDefaultTarget;
    int direction = ITutorialPopup::kAutomatic;
};

// The kinds that follow the closing of an earlier pop-up ("TutorialClosed" with its item name).
class ClosedTutorial : public TutorialObject
{
public:
    using TutorialObject::TutorialObject;

protected:
    Name TriggerMessage() const override;
    void HandleSubscribed(const GenericMessage& message) override;
    virtual Name Follows() const = 0;
};

// "TutorialClosedRank": after "QueueScored"; the arrow points left at the right edge of the
// grade badge at the crowd meter (the board's "Rank" beside the score holds the score, which the
// pop-up would cover).
class RankTutorial : public ClosedTutorial
{
public:
    static constexpr const char* kRankNode = "gameboard/health_meter/rank";

    using ClosedTutorial::ClosedTutorial;
    void ShowPointer(ITutorialPopup& popup) override;

protected:
    Name Follows() const override;
};

// "TutorialClosedDanceFloor": after "LevelStart"; the arrow points at a floor.
class DanceFloorTutorial : public ClosedTutorial
{
public:
    static constexpr Vector2f kTarget{500.0f, 275.0f};

    using ClosedTutorial::ClosedTutorial;
    void ShowPointer(ITutorialPopup& popup) override;

protected:
    Name Follows() const override;
};

// The object of the item's kind.
std::unique_ptr<TutorialObject> MakeTutorialObject(const TutorialItemData& item, ITutorialScript& script,
                                                   MyApplicationMode& mode, const IBeatLine* beatLine);
