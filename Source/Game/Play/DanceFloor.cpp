/*
 * Runs one dance floor: it keeps up to 20 crowd dancers on fixed spots plus one front dancer, and
 * it owns those spots while the dancers and the queue live in the object database. Clicks reach it
 * through Hit. Set-symbol dancers join the queue, Score beats cash the queue in first, and every
 * other new dancer takes the front spot, pushing the old front dancer into the crowd, or off the
 * floor when the crowd is full. "BeatWindowClose" and "Beat" messages, subscribed to in the
 * constructor, drive the attrition countdown and the safe-beat countdown. Each change ends in
 * Reevaluate, which recomputes the health level, the meter and the empty flag.
 */
#include "Game/Play/DanceFloor.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

#include "Framework/GenericMessage.h"
#include "Game/Levels/IBeat.h"
#include "Game/Play/ClickJudge.h"
#include "Game/Play/DanceSpotSet.h"
#include "Game/Play/Dancer.h"
#include "Game/Play/IPlayFeedback.h"
#include "Game/Play/PlayContext.h"
#include "Game/Play/PlayMessages.h"
#include "Game/Play/SpotQueue.h"

namespace
{
// Indexed by the floor index; GetTint clamps it to 0..3 first.
constexpr std::array<ColorF, 4> kTints = {ColorF{0.2f, 1.0f, 0.2f, 1.0f}, ColorF{0.9f, 0.3f, 0.9f, 1.0f},
                                          ColorF{1.0f, 0.8f, 0.2f, 1.0f}, ColorF{0.2f, 0.4f, 1.0f, 1.0f}};

// The score shows at the node's horizontal middle, 30 below its top, or at the fallback when the
// floor has no such node.
Vector2f ScorePosition(const std::optional<Rectf>& node, Vector2f fallback)
{
    return node ? Vector2f{node->x + node->width / 2.0f, node->y + 30.0f} : fallback;
}
} // namespace

// Out-of-range indices fall back to an end tint: -1 gives the first, 7 the last.
ColorF DanceFloor::GetTint(int index)
{
    return kTints[static_cast<std::size_t>(std::clamp(index, 0, 3))];
}

// Each channel is raised by 0.3 and capped at 1, with half alpha; the first tint (0.2, 1, 0.2)
// becomes (0.5, 1, 0.5, 0.5).
ColorF DanceFloor::GetSafeLightColor(int index)
{
    const ColorF tint = GetTint(index);
    auto lift = [](float channel) { return std::clamp(channel + 0.3f, 0.0f, 1.0f); };
    return {lift(tint.r), lift(tint.g), lift(tint.b), 0.5f};
}

// The start angle q depends on which side of 400 the centre lies on each axis. The radius cycles
// through nine values from 65 to 161: for k = 1, 317 % 9 = 2, so r = 89. The point is stretched
// 1.7 times horizontally around (400, 390), whatever the centre.
Vector2f DanceFloor::GetDefaultCrowdSpot(int k, Vector2f centre)
{
    constexpr float pi = std::numbers::pi_v<float>;
    float q = 0.0f;
    if (centre.x > 400.0f)
    {
        q = centre.y > 400.0f ? 0.0f : pi / 2.0f;
    }
    else
    {
        q = centre.y < 400.0f ? pi : 3.0f * pi / 2.0f;
    }
    const float r = 65.0f + 12.0f * static_cast<float>((317 * k) % 9);
    const float a = q + 0.25f + static_cast<float>(k) * 0.01547619f * pi;
    return {r * std::sin(a) * 1.7f + 400.0f, r * std::cos(a) + 390.0f};
}

// Example: base 100 and 3 sets give 300, times multipliers[1] (say 1.5) = 450, then
// setTypeBonus[0] is added for 2 types.
int DanceFloor::GetSetPoints(const HealthLevel& level, const std::array<float, 4>& multipliers, int sets, int types)
{
    if (sets <= 0)
    {
        return 0;
    }
    // Worked in double: base × sets × multiplier may pass what an int holds, and so may the bonus
    // on top. Set points are never negative and never wrap.
    double points = static_cast<double>(level.basePointsPerSet) * static_cast<double>(sets);
    // Only two or more sets are multiplied; the index sets - 2 is capped at 3, so 5 or more sets
    // all use the last multiplier.
    if (sets >= 2)
    {
        const float multiplier = multipliers[static_cast<std::size_t>(std::min(sets - 2, 3))];
        points = std::trunc(points * static_cast<double>(multiplier));
    }
    // Likewise the bonus applies from 2 distinct types on, with 5 or more types sharing the last
    // entry.
    if (types >= 2)
    {
        points += static_cast<double>(level.setTypeBonus[static_cast<std::size_t>(std::min(types - 2, 3))]);
    }
    if (!(points > 0.0))
    {
        return 0; // also a multiplier that is not a number
    }
    return points >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(points);
}

// The floor index is clamped to 0..3. The queue goes into the database through AddToMode, so the
// floor holds only a raw pointer to it; the crowd spots and the front spot are owned here.
DanceFloor::DanceFloor(PlayContext& context, ObjectDatabase& database, const DanceFloorSettings& settings,
                       const DanceFloorLayout& layout)
    : context(context), database(database), layout(layout), index(std::clamp(settings.floorIndex, 0, 3))
{
    for (int k = 0; k < kCrowdSpots; ++k)
    {
        const auto& node = layout.crowdNodes[static_cast<std::size_t>(k)];
        const Vector2f place = node ? *node : GetDefaultCrowdSpot(k, layout.centre);
        crowdSpots[static_cast<std::size_t>(k)] = std::make_unique<DanceSpot>(this, k, DanceSpot::kCrowd, place);
    }
    queue = AddToMode(std::make_unique<SpotQueue>(this, layout.waitNodes, layout.setNodes));
    frontSpot =
        std::make_unique<DanceSpot>(this, kCrowdSpots, DanceSpot::kFront, layout.frontNode.value_or(layout.centre));

    healthLevelIndex = 0;
    // Without a level definition the floor starts with 16 attrition beats.
    attritionBeats = context.definition ? context.definition->healthLevels[0].dancerAttritionBeats : 16;

    // With no level sender, no handlers are registered, so neither attrition nor the highlight is
    // driven by messages.
    if (context.levelSender)
    {
        SetHandler(PlayMessages::MouseQuadrant(),
                   [this](const GenericMessage& message)
                   {
                       // A first value that is not an int leaves the highlight unchanged.
                       if (message.GetKind(0) == MessageValue::kInt)
                       {
                           hiliteVisible = message.Get<int32_t>(0) == index;
                       }
                   });
        SetHandler(PlayMessages::BeatWindowClose(), [this](const GenericMessage&) { Attrition(); });
        SetHandler(PlayMessages::Beat(), [this](const GenericMessage&) { OnBeat(); });
        Subscribe(context.levelSender, PlayMessages::MouseQuadrant());
        Subscribe(context.levelSender, PlayMessages::BeatWindowClose());
        Subscribe(context.levelSender, PlayMessages::Beat());
    }

    // Runs last, because it needs the spots and the queue built above, and it resets attrition
    // through MoveToFront.
    AddStartingDancers(settings.startingDancers);
}

DanceFloor::~DanceFloor()
{
    // Disconnects first, so no handler that captures this runs while the floor is torn down.
    DisconnectAll();
    if (queue)
    {
        queue->Release();
        RemoveFromDatabase(queue);
    }
    for (auto& [spot, dancer] : crowd)
    {
        RemoveFromDatabase(dancer);
    }
    if (front)
    {
        RemoveFromDatabase(front);
    }
}

const HealthLevel& DanceFloor::GetHealthLevel() const
{
    // Used when there is no level definition.
    static const HealthLevel defaults;
    return context.definition ? context.definition->healthLevels[static_cast<std::size_t>(healthLevelIndex)] : defaults;
}

void DanceFloor::RemoveFromDatabase(Object* object)
{
    // Objects whose handle is -1 are skipped rather than removed.
    if (object && object->GetHandle() != -1)
    {
        database.Remove(object->GetHandle());
    }
}

Dancer* DanceFloor::MakeDancer(int color, int type, Vector2f position)
{
    // The database takes ownership; the floor keeps only the returned raw pointer.
    return AddToMode(std::make_unique<Dancer>(this, color, type, position, context.random, context.resources));
}

// Searches from spot 0 up, so the lowest free index wins; returns null when all 20 are taken.
DanceSpot* DanceFloor::FindFreeCrowdSpot() const
{
    for (const auto& spot : crowdSpots)
    {
        if (!spot->occupant)
        {
            return spot.get();
        }
    }
    return nullptr;
}

// Both sides are recorded, so crowd stays keyed by spot index and iterates in spot order.
void DanceFloor::JoinCrowd(Dancer* dancer, DanceSpot* spot)
{
    spot->occupant = dancer;
    crowd[spot->index] = dancer;
    dancer->WalkTo(spot);
}

// Starting dancers fill spots 0, 1, 2 and so on, stopping early when the spots run out. With no
// front dancer, the one on the highest spot is then promoted: 3 starting dancers leave 2 in the
// crowd plus the front.
void DanceFloor::AddStartingDancers(int count)
{
    for (int i = 0; i < count; ++i)
    {
        DanceSpot* spot = FindFreeCrowdSpot();
        if (!spot)
        {
            break;
        }
        // Starting dancers take the floor's own colour and the Plain type.
        JoinCrowd(MakeDancer(index, static_cast<int>(BeatType::Plain), {400.0f, 300.0f}), spot);
    }
    if (!front && !crowd.empty())
    {
        MoveToFront(crowd.rbegin()->second);
    }
    Reevaluate();
}

void DanceFloor::MoveToFront(Dancer* dancer)
{
    front = dancer;
    // Only a crowd spot is vacated; the dancer then leaves the crowd map, so GetDancerCount drops
    // by one.
    if (DanceSpot* spot = dancer->GetSpot(); spot && spot->kind == DanceSpot::kCrowd)
    {
        crowd.erase(spot->index);
        spot->occupant = nullptr;
    }
    dancer->WalkTo(frontSpot.get());
    frontSpot->occupant = dancer;
    // A new front dancer restarts the countdown without granting safe beats.
    ResetAttrition(0);
}

void DanceFloor::Arrive(Dancer* dancer)
{
    // The old front dancer moves to the lowest free crowd spot, or leaves the floor when all 20
    // are full.
    if (front)
    {
        Dancer* previous = front;
        front = nullptr;
        frontSpot->occupant = nullptr;
        if (DanceSpot* spot = FindFreeCrowdSpot())
        {
            JoinCrowd(previous, spot);
        }
        else
        {
            Leave(previous);
        }
    }
    else
    {
        // Sent whenever the floor had no front dancer, crowd or not.
        GenericMessage(context.levelSender, PlayMessages::DanceFloorNonZeroHealth())
            .Add(ObjectHandle{GetHandle()})
            .Send();
    }
    MoveToFront(dancer);
    // The icon is hidden, and "BeatClicked" is sent once the dancer reaches the front spot.
    dancer->SetIconVisible(false);
    dancer->AnnounceAfterWalk();
    Reevaluate();
}

void DanceFloor::PlaceOnFloor(int color, int type, Vector2f position)
{
    Arrive(MakeDancer(color, type, position));
}

void DanceFloor::Leave(Dancer* dancer)
{
    if (!dancer)
    {
        return;
    }
    // A spot that another dancer has already taken is left alone.
    if (DanceSpot* spot = dancer->GetSpot(); spot && spot->occupant == dancer)
    {
        spot->occupant = nullptr;
    }
    dancer->SetSpot(nullptr);
    dancer->SetIconVisible(false);
    RemoveFromDatabase(dancer);
}

void DanceFloor::ReleaseSet(DanceSpotSet* set)
{
    for (Dancer* dancer : set->GetDancers())
    {
        Leave(dancer);
    }
    RemoveFromDatabase(set);
}

// Click points are sent before the dancer is made, at the click position, perfect or not.
void DanceFloor::Hit(bool perfect, const IBeat& beat, Vector2f position)
{
    const HealthLevel& level = GetHealthLevel();
    GenericMessage(context.levelSender, PlayMessages::ScoreAction())
        .Add(position)
        .Add(perfect ? level.perfectClickPoints : level.clickPoints)
        .Send();

    Dancer* dancer = MakeDancer(beat.GetColor(), static_cast<int>(beat.GetType()), position);
    // The queue is scored before the Score dancer arrives, so that dancer is not part of what is
    // scored.
    if (beat.GetType() == BeatType::Score)
    {
        ScoreQueue();
        Arrive(dancer);
    }
    else if (IsSetSymbolType(beat.GetType()))
    {
        // Set symbols wait in the queue and never go to the front from here.
        queue->Join(dancer);
    }
    else
    {
        Arrive(dancer);
    }
}

// The popup needs 2 or more sets, a multiset node and feedback. Loose queue dancers cost points:
// for example, 3 of them with a penalty of 50 send -150 at the queue's location. A zero penalty
// sends nothing.
void DanceFloor::ScoreQueue()
{
    const HealthLevel& level = GetHealthLevel();
    const int sets = queue->GetSetCount();
    const std::vector<int> types = queue->GetSetTypes();
    const std::array<float, 4> multipliers =
        context.definition ? context.definition->setMultipliers : std::array<float, 4>{1.0f, 1.0f, 1.0f, 1.0f};
    const int points = GetSetPoints(level, multipliers, sets, static_cast<int>(types.size()));
    if (sets >= 2 && layout.multisetScore && context.feedback)
    {
        context.feedback->ShowMultiSetPopup(index, sets, {types.begin(), types.end()});
    }
    const Vector2f position = ScorePosition(layout.multisetScore, layout.centre);
    GenericMessage(context.levelSender, PlayMessages::ScoreAction()).Add(position).Add(points).Send();

    // Counted wide and kept inside an int, so that negating it cannot overflow.
    const long long wide = static_cast<long long>(queue->GetLooseDancers().size()) *
                           static_cast<long long>(level.queuedDancerPointPenalty);
    const int penalty = static_cast<int>(std::clamp<long long>(wide, -INT_MAX, INT_MAX));
    if (penalty != 0)
    {
        GenericMessage(context.levelSender, PlayMessages::ScoreAction()).Add(queue->GetLocation()).Add(-penalty).Send();
    }
    queue->Score();
}

void DanceFloor::Horrible()
{
    // With the cheat on, horrible clicks cost no dancers.
    if (context.cheat)
    {
        return;
    }
    // One dancer is lost when there is no level definition.
    const int penalty = context.definition ? context.definition->horribleClickDancerPenalty : 1;
    for (int i = 0; i < penalty; ++i)
    {
        LoseDancer();
        // The floor has nobody left to lose.
        if (!HasAnyDancer())
        {
            break;
        }
    }
}

void DanceFloor::LoseDancer()
{
    // With no front dancer there is nobody to lose; only the counts are refreshed.
    if (!front)
    {
        Reevaluate();
        return;
    }
    // While safe, the loss turns into a restart of the countdown.
    if (safe)
    {
        ResetAttrition(0);
        return;
    }
    Dancer* leaving = front;
    front = nullptr;
    frontSpot->occupant = nullptr;
    Leave(leaving);
    // Losing the last dancer sends "DanceFloorZeroHealth" once, and the countdown restarts at the
    // empty-floor length.
    if (crowd.empty())
    {
        GenericMessage(context.levelSender, PlayMessages::DanceFloorZeroHealth()).Add(ObjectHandle{GetHandle()}).Send();
        ResetAttrition(0);
        Reevaluate();
        return;
    }
    // The crowd dancer on the lowest spot index becomes the new front dancer.
    MoveToFront(crowd.begin()->second);
    Reevaluate();
}

// Each call counts down one step. Waiting queue dancers shorten the effective countdown: 4 waiting
// with the defaults give 4 × 0.25 + 1 = 2, so a countdown of 5 acts as 3. The penalty is truncated
// to an int.
void DanceFloor::Attrition()
{
    // A negative beat-line step skips attrition entirely, and the countdown is left untouched.
    if (context.GetBeatLineStep() < 0)
    {
        return;
    }
    --attritionCountdown;
    int effective = attritionCountdown;
    if (const int waiting = queue->GetDancerCount(); waiting > 0)
    {
        const float penalty =
            static_cast<float>(waiting) * (context.definition ? context.definition->perDancerAttritionPenalty : 0.25f) +
            (context.definition ? context.definition->baseQueueAttritionPenalty : 1.0f);
        effective = attritionCountdown - static_cast<int>(penalty);
    }
    // An empty floor loses nothing; it only restarts its countdown once that reaches zero.
    if (!HasAnyDancer())
    {
        if (attritionCountdown <= 0)
        {
            ResetAttrition(0);
        }
        return;
    }
    if (effective <= 0)
    {
        context.ChangeHealth(-(context.definition ? context.definition->dancerAttritionGlobalHealthLoss : 1.0f));
        LoseDancer();
    }
}

void DanceFloor::ResetAttrition(int safeSteps)
{
    if (safeSteps > 0)
    {
        safeBeatsLeft = safeSteps;
        safe = true;
    }
    const int rowsPerBeat = context.GetRowsPerBeat();
    if (HasAnyDancer())
    {
        // The countdown is counted in steps. For example, 16 attrition beats at 2 rows per beat
        // give 16 × 4 / 2 = 32, with integer division.
        attritionCountdown = attritionBeats * 4 / rowsPerBeat;
    }
    else
    {
        attritionCountdown = std::min(4 / rowsPerBeat, 1);
    }
}

void DanceFloor::OnBeat()
{
    // Beats count down only while safe. When the last one passes, safety ends and the countdown
    // restarts.
    if (!safe || safeBeatsLeft <= 0)
    {
        return;
    }
    if (--safeBeatsLeft == 0)
    {
        safe = false;
        ResetAttrition(0);
    }
}

void DanceFloor::Reevaluate()
{
    const int count = GetDancerCount();
    if (context.definition)
    {
        for (int i = 0; i < 4; ++i)
        {
            // The first level whose minDancers exceeds the crowd count wins; if none does, the
            // previous index is kept.
            if (count < context.definition->healthLevels[static_cast<std::size_t>(i)].minDancers)
            {
                healthLevelIndex = i;
                break;
            }
        }
    }
    attritionBeats = GetHealthLevel().dancerAttritionBeats;
    // One meter light per 3 crowd dancers, capped at 7: for example, 10 dancers light 3.
    meterLevel = std::min(std::max(count / 3, 0), kMeterLights);
    // Empty only when there is neither a crowd nor a front dancer.
    empty = count == 0 && !front;
}
