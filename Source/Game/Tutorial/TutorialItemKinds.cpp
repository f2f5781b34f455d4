/*
 * Implements the trigger rules of each tutorial item kind and the table that picks a kind by item
 * name. Each kind waits for one message and checks its fields (colour, beat type, dancer, set or
 * closed item name) before calling Trigger or OpenNow. The counting kinds keep per-floor tallies
 * across messages. ShowPointer later points the open pop-up's arrow at a target stored during the
 * checks, or at a fixed or looked-up place.
 */
#include "Game/Tutorial/TutorialItemKinds.h"

#include <algorithm>
#include <cfloat>
#include <functional>
#include <string_view>

#include "Framework/GenericMessage.h"
#include "Game/Levels/BeatType.h"
#include "Game/Play/BeatDot.h"
#include "Game/Play/DanceFloor.h"
#include "Game/Play/DanceSpotSet.h"
#include "Game/Play/Dancer.h"
#include "Game/Tutorial/ArrowPlacement.h"
#include "Game/Tutorial/ITutorialPopup.h"
#include "Game/Tutorial/ITutorialScript.h"
#include "Graphics/Image.h"

namespace
{
// The colour the messages give a beat for any floor; 0 ... 3 are single floors.
constexpr int kAnyFloorColor = 4;

bool IsSetSymbol(int type)
{
    return IsSetSymbolType(static_cast<BeatType>(type));
}

// The middle of the spots of a set; none for a set without spots.
std::optional<Vector2f> CentreOf(const DanceSpotSet& set)
{
    if (set.GetSpots().empty())
        return std::nullopt;
    // The middle of the spots' bounding box, not their mean: spots at x 0, 0 and 300 give 150.
    float left = FLT_MAX, top = FLT_MAX, right = -FLT_MAX, bottom = -FLT_MAX;
    for (const auto& spot : set.GetSpots())
    {
        const Vector2f at = spot->GetLocation();
        left = std::min(left, at.x);
        right = std::max(right, at.x);
        top = std::min(top, at.y);
        bottom = std::max(bottom, at.y);
    }
    return Vector2f{(left + right) * 0.5f, (top + bottom) * 0.5f};
}

// The whole dot within the screen (its centre, when its image is unknown).
bool IsInSight(const BeatDot& dot)
{
    const Vector2f at = dot.GetLocation();
    const Graphics::Image* image = dot.GetImage();
    // Without an image the half sizes are 0, and both corner checks test the centre alone. With a
    // 32-high image, a dot at y 10 has its top at -6 and is not yet in sight.
    const float halfWidth = image != nullptr ? static_cast<float>(image->GetWidth()) * 0.5f : 0.0f;
    const float halfHeight = image != nullptr ? static_cast<float>(image->GetHeight()) * 0.5f : 0.0f;
    return ArrowPlacement::IsOnScreen(at.x - halfWidth, at.y - halfHeight) &&
           ArrowPlacement::IsOnScreen(at.x + halfWidth, at.y + halfHeight);
}
} // namespace

// --- dots -------------------------------------------------------------------------------------

void DotTutorial::ShowPointer(ITutorialPopup& popup)
{
    popup.ShowArrow(ITutorialPopup::kAutomatic, target.x, target.y);
}

Name DotTutorial::TriggerMessage() const
{
    static const Name name("DancerHalfwayToTarget");
    return name;
}

void DotTutorial::HandleSubscribed(const GenericMessage& message)
{
    // Fields 0 and 1 are the colour and the beat type, -1 when absent; once triggered, the item
    // ignores later dots.
    if (IsTriggered() || !Accepts(IntOf(message, 0, -1), IntOf(message, 1, -1)))
        return;
    // A message without a BeatDot in field 2 triggers at once, keeping the target held so far (the
    // default at first).
    if (const auto* dot = dynamic_cast<const BeatDot*>(ObjectOf(message, 2)))
    {
        // The dot sends again every update while it falls; one in sight comes soon.
        if (!IsInSight(*dot))
            return;
        target = dot->GetLocation();
    }
    Trigger();
}

bool RainbowTutorial::Accepts(int color, int) const
{
    return color == kAnyFloorColor;
}

bool HalfwayTutorial::Accepts(int, int) const
{
    return true;
}

bool SetItemHalfwayTutorial::Accepts(int, int type) const
{
    return IsSetSymbol(type);
}

bool ScoreHalfwayToTarget::Accepts(int, int type) const
{
    return type == static_cast<int>(BeatType::Score);
}

// --- dancers ----------------------------------------------------------------------------------

Name DancerTutorial::TriggerMessage() const
{
    static const Name name("BeatClicked");
    return name;
}

void DancerTutorial::HandleSubscribed(const GenericMessage& message)
{
    const auto* dancer = dynamic_cast<const Dancer*>(ObjectOf(message, 0));
    if (dancer == nullptr || IsTriggered())
        return;
    // A dancer without a floor counts as floor -1.
    const int floor = dancer->GetFloor() != nullptr ? dancer->GetFloor()->GetIndex() : -1;
    if (Accepts(floor, dancer->GetBeatColor(), dancer->GetBeatType()))
        Trigger();
}

bool FloorCountingTutorial::Accepts(int floor, int color, int)
{
    if (!Counts(color))
        return false;
    const auto found = counts.find(floor);
    if (found == counts.end())
    {
        counts[floor] = 1;
        return false;
    }
    ++found->second;
    return Test();
}

bool TwoOnTwoTutorial::Test() const
{
    // At least two floors with two or more: {0: 2, 1: 1} fails, and one more on floor 1 gives {0:
    // 2, 1: 2}, which triggers.
    return std::count_if(counts.begin(), counts.end(), [](const auto& entry) { return entry.second >= 2; }) >= 2;
}

bool TwoRainbowsTwoFloorsTutorial::Counts(int color) const
{
    return color == kAnyFloorColor;
}

bool TwoRainbowsTwoFloorsTutorial::Test() const
{
    // Runs only after an increment, so at least one floor has 2. {0: 1, 1: 2} fails until a second
    // any-floor dancer reaches floor 0; two on floor 0 alone, {0: 2}, already pass.
    return std::all_of(counts.begin(), counts.end(), [](const auto& entry) { return entry.second >= 2; });
}

bool KeyboardClickedTutorial::Accepts(int, int, int type)
{
    return type == static_cast<int>(BeatType::Keyboard);
}

bool SetItemClickedTutorial::Accepts(int, int, int type)
{
    return IsSetSymbol(type);
}

// --- sets -------------------------------------------------------------------------------------

void SetCompleteTutorial::ShowPointer(ITutorialPopup& popup)
{
    popup.ShowArrow(direction, target.x, target.y);
}

void SetCompleteTutorial::HandleSubscribed(const GenericMessage& message)
{
    // Only the current item answers. A message whose field 1 is not a DanceSpotSet opens the
    // pop-up with the target and direction kept so far.
    if (!script.IsCurrent(*this))
        return;
    if (const auto* set = dynamic_cast<const DanceSpotSet*>(ObjectOf(message, 1)))
        AimAt(*set);
    // Straight to the pop-up, without the delay.
    OpenNow();
}

void SetCompleteTutorial::AimAt(const DanceSpotSet& set)
{
    const Rectf area = set.GetArea();
    // A box of positive size is aimed at its side nearer the screen's middle. For x 100 and width
    // 200, the centre is at 200, left of 400, so the arrow points left at (300, middle) and the
    // pop-up lies to its right.
    if (area.width > 0.0f && area.height > 0.0f)
    {
        const float middle = area.y + area.height * 0.5f;
        if (area.x + area.width * 0.5f < ArrowPlacement::kScreenWidth * 0.5f)
        {
            target = {area.x + area.width, middle};
            direction = ITutorialPopup::kLeft;
        }
        else
        {
            target = {area.x, middle};
            direction = ITutorialPopup::kRight;
        }
        return;
    }
    // A box of no size falls back to the spots' centre with an automatic direction; a set without
    // spots keeps the last target and direction.
    if (const auto centre = CentreOf(set))
    {
        target = *centre;
        direction = ITutorialPopup::kAutomatic;
    }
}

// --- closed pop-ups ---------------------------------------------------------------------------

Name ClosedTutorial::TriggerMessage() const
{
    static const Name name("TutorialClosed");
    return name;
}

void ClosedTutorial::HandleSubscribed(const GenericMessage& message)
{
    // Only a Name in field 0 equal to Follows() counts; any other message is ignored.
    if (message.GetKind(0) == MessageValue::kName && message.Get<Name>(0) == Follows())
        Trigger();
}

void RankTutorial::ShowPointer(ITutorialPopup& popup)
{
    // A rank node that cannot be found means no ShowArrow call, so the arrow stays hidden.
    // Otherwise the arrow points left at the middle of the node's right edge.
    if (const auto rank = script.FindNodeRect(kRankNode))
        popup.ShowArrow(ITutorialPopup::kLeft, rank->x + rank->width, rank->y + rank->height * 0.5f);
}

Name RankTutorial::Follows() const
{
    static const Name name("QueueScored");
    return name;
}

void DanceFloorTutorial::ShowPointer(ITutorialPopup& popup)
{
    popup.ShowArrow(ITutorialPopup::kAutomatic, kTarget.x, kTarget.y);
}

Name DanceFloorTutorial::Follows() const
{
    static const Name name("LevelStart");
    return name;
}

// --- the kinds by name ------------------------------------------------------------------------

namespace
{
using Maker = std::function<std::unique_ptr<TutorialObject>(const TutorialItemData&, ITutorialScript&,
                                                            MyApplicationMode&, const IBeatLine*)>;

template <typename T> Maker MakerOf()
{
    // Each maker builds T from the same four arguments a plain TutorialObject takes.
    return [](const TutorialItemData& item, ITutorialScript& script, MyApplicationMode& mode, const IBeatLine* line)
    { return std::make_unique<T>(item, script, mode, line); };
}

struct Kind
{
    std::string_view itemName;
    Maker make;
};

const std::vector<Kind>& Kinds()
{
    // Built once, on the first call; the first matching name wins.
    static const std::vector<Kind> kinds = {
        {"RainbowBeatsVisible", MakerOf<RainbowTutorial>()},
        {"ThreeBeatsVisible", MakerOf<HalfwayTutorial>()},
        {"SetItemHalfway", MakerOf<SetItemHalfwayTutorial>()},
        {"ScoreItemHalfway", MakerOf<ScoreHalfwayToTarget>()},
        {"TwoDancersOnTwoFloors", MakerOf<TwoOnTwoTutorial>()},
        {"TwoRainbowsTwoFloors", MakerOf<TwoRainbowsTwoFloorsTutorial>()},
        {"KeyboardClicked", MakerOf<KeyboardClickedTutorial>()},
        {"SetItemClicked", MakerOf<SetItemClickedTutorial>()},
        {"SetComplete", MakerOf<SetCompleteTutorial>()},
        {"TutorialClosedRank", MakerOf<RankTutorial>()},
        {"TutorialClosedDanceFloor", MakerOf<DanceFloorTutorial>()},
    };
    return kinds;
}
} // namespace

std::unique_ptr<TutorialObject> MakeTutorialObject(const TutorialItemData& item, ITutorialScript& script,
                                                   MyApplicationMode& mode, const IBeatLine* beatLine)
{
    for (const Kind& kind : Kinds())
    {
        // Item names are names: compared without case.
        if (item.itemName == Name(kind.itemName))
            return kind.make(item, script, mode, beatLine);
    }
    // No match gives a plain TutorialObject, which triggers on the message of its own name.
    return std::make_unique<TutorialObject>(item, script, mode, beatLine);
}
