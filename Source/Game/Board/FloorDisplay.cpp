/*
 * Keeps one floor's scene nodes in step with its DanceFloor by polling: OnUpdate compares the
 * floor's meter level, warning flag, safe-light flag and queued set groups with what was last
 * shown, and it touches nodes only on a change. Hover arrives as MouseQuadrant messages from the
 * level sender, and presses arrive through the background node's mouseDown signal. Both drive
 * short alpha tasks on the hilite and pressed nodes. The safe light is a separate WedgeBurst
 * object in the mode's database, removed by the destructor.
 */
#include "Game/Board/FloorDisplay.h"

#include <numbers>
#include <string>

#include "Framework/CompositeTasks.h"
#include "Framework/GenericMessage.h"
#include "Framework/ObjectDatabase.h"
#include "Framework/SimpleTasks.h"
#include "Game/Comfort/CurrentComfort.h"
#include "Game/Effects/EffectsContext.h"
#include "Game/Effects/MultiSetScoreDisplay.h"
#include "Game/Effects/WedgeBurst.h"
#include "Game/Play/DanceFloor.h"
#include "Game/Play/DanceSpotSetGroup.h"
#include "Game/Play/PlayMessages.h"
#include "Game/Play/SpotQueue.h"
#include "Scene/AnimatedSpriteNode.h"
#include "Scene/NodeTasks.h"
#include "Scene/TextSpriteNode.h"

namespace
{
// Safe-light position and pointing angle in degrees for each floor index, read through
// GetSafeLightPlace.
constexpr std::array<FloorDisplay::SafeLightPlace, 4> kSafeLights = {
    FloorDisplay::SafeLightPlace{{387.0f, 367.0f}, 60.0f}, FloorDisplay::SafeLightPlace{{405.0f, 341.0f}, -120.0f},
    FloorDisplay::SafeLightPlace{{387.0f, 341.0f}, 145.0f}, FloorDisplay::SafeLightPlace{{405.0f, 367.0f}, -35.0f}};

const Name& WarningAnimation()
{
    static const Name name("warning");
    return name;
}
} // namespace

FloorDisplay::SafeLightPlace FloorDisplay::GetSafeLightPlace(int index)
{
    // Indexes outside 0 to 3 are clamped, so index 7 gets floor 3's place.
    return kSafeLights[static_cast<std::size_t>(std::clamp(index, 0, 3))];
}

FloorDisplay::FloorDisplay(ObjectDatabase& mode, SceneNode* floorNode, DanceFloor* floor, int index,
                           GenericMessageSender* levelSender, Graphics::Image* safeLightImage)
    : mode(mode), node(floorNode), floor(floor), index(index)
{
    // A closed floor sets up no node references, handlers or safe light, and OnUpdate returns at
    // once for it.
    if (!floor)
    {
        HideAllButEmpty();
        return;
    }
    hilite.Reset(Child("hilite"));
    pressed.Reset(Child("pressed"));
    warning.Reset(Child("warning"));
    bkg.Reset(Child("bkg"));
    if (hilite)
    {
        hilite->SetAlpha(0.0f);
    }
    if (pressed)
    {
        pressed->SetVisible(false);
    }
    if (SceneNode* meter = Child("meter"))
    {
        for (int i = 0; i < kMeterLights; ++i)
        {
            // Meter lights are taken by position: child i is lit once the level reaches i.
            meterLights[static_cast<std::size_t>(i)].Reset(meter->ChildAt(i));
        }
    }
    for (int i = 0; i < kMaxSetNodes; ++i)
    {
        // Plates are looked up as "set_1" to "set_5"; plate i+1 is slot i of the queue.
        setNodes[static_cast<std::size_t>(i)].node.Reset(Child(("set_" + std::to_string(i + 1)).c_str()));
    }
    // The hover comes from the level, as "MouseQuadrant"; the flash of a press is the node's own.
    if (bkg)
    {
        connections.emplace_back(bkg->mouseDown.connect([this](SceneNode*, Vector2f, MouseButton) { OnMousePress(); }));
    }
    if (levelSender)
    {
        SetHandler(PlayMessages::MouseQuadrant(),
                   [this](const GenericMessage& message)
                   {
                       if (message.GetKind(0) == MessageValue::kInt)
                       {
                           OnQuadrant(message.Get<int32_t>(0));
                       }
                   });
        Subscribe(levelSender, PlayMessages::MouseQuadrant());
    }

    const SafeLightPlace place = GetSafeLightPlace(index);
    {
        auto light = std::make_unique<WedgeBurst>(&mode, levelSender, safeLightImage);
        safeLight = light.get();
        // The handle is kept so the destructor can remove the light from the mode; the raw pointer
        // is used while the mode holds the object.
        safeLightHandle = mode.Add(std::move(light));
    }
    safeLight->SetLocation(place.position);
    safeLight->SetOrientation(place.degrees * std::numbers::pi_v<float> / 180.0f);
    safeLight->SetScale(kSafeLightScaleX, kSafeLightScaleY);
    safeLight->SetDepth(kSafeLightDepth);
    safeLight->SetColor(DanceFloor::GetSafeLightColor(index));
    safeLight->SetVisible(false);
    // The safe light starts hidden and the fields start at -1 and false, so this first update
    // shows wherever the floor's state differs from them, and it also fills in the set plates.
    OnUpdate(0.0f);
}

FloorDisplay::~FloorDisplay()
{
    // Connections go first so no mouse signal or level message can reach a display being
    // destroyed; the light is removed only if the mode still holds its handle.
    connections.clear();
    DisconnectAll();
    if (mode.IsValid(safeLightHandle))
    {
        mode.Remove(safeLightHandle);
    }
}

SceneNode* FloorDisplay::Child(const char* name) const
{
    return node ? node->FindChild(Name(name)) : nullptr;
}

std::optional<Rectf> FloorDisplay::GetFloorRect() const
{
    // A closed floor keeps no reference to its background, but the node is still in place.
    SceneNode* background = Child("bkg");
    if (!background)
    {
        return std::nullopt;
    }
    return background->GetWorldRect();
}

std::optional<Rectf> FloorDisplay::GetOpenFloorRect() const
{
    // Unlike GetFloorRect, this uses the stored reference, which a closed floor never sets, and it
    // also needs the background to be shown in the world.
    if (!floor || !bkg || !bkg->IsWorldVisible())
    {
        return std::nullopt;
    }
    return bkg->GetWorldRect();
}

std::vector<Rectf> FloorDisplay::GetShownSetIconRects() const
{
    std::vector<Rectf> rects;
    for (const SetNodeShown& shown : setNodes)
    {
        // Only visible plates with an icon chosen by ShowSets count; the icon stays -1 until then.
        if (!shown.node || !shown.visible || shown.icon < 0)
        {
            continue;
        }
        if (SceneNode* icons = shown.node->FindChild(Name("icon")))
        {
            for (SceneNode* icon : icons->GetChildren())
            {
                if (icon->IsWorldVisible())
                {
                    rects.push_back(icon->GetWorldRect());
                }
            }
        }
    }
    return rects;
}

void FloorDisplay::HideAllButEmpty()
{
    if (!node)
    {
        return;
    }
    static const Name empty("empty");
    for (SceneNode* child : node->GetChildren())
    {
        child->SetVisible(child->GetNodeName() == empty);
    }
}

void FloorDisplay::OnUpdate(float)
{
    if (!floor)
    {
        return;
    }
    // Each part changes nodes only when the floor's value differs from the last one shown.
    if (floor->GetMeterLevel() != meterLevel)
    {
        ShowMeter(floor->GetMeterLevel());
    }
    if (floor->IsWarningShown() != warningShown)
    {
        ShowWarning(floor->IsWarningShown());
    }
    if (floor->IsSafeLightVisible() != safeShown)
    {
        safeShown = floor->IsSafeLightVisible();
        safeLight->SetVisible(safeShown);
    }
    ShowSets();
}

void FloorDisplay::ShowMeter(int level)
{
    meterLevel = level;
    for (std::size_t i = 0; i < meterLights.size(); ++i)
    {
        if (meterLights[i])
        {
            // Lights with an index up to the level are shown: level 3 lights 0 to 3, and level -1
            // lights none.
            meterLights[i]->SetVisible(static_cast<int>(i) <= level);
        }
    }
}

void FloorDisplay::ShowWarning(bool shown)
{
    warningShown = shown;
    if (!warning)
    {
        return;
    }
    // Clearing first drops any earlier repeating restart, so showing the warning twice never
    // stacks two loops.
    warning->ClearTasks({});
    if (!shown)
    {
        warning->SetVisible(false);
        return;
    }
    warning->SetAlpha(1.0f);
    warning->SetVisible(true);
    // The warning's animation starts again every cycle for as long as the floor stays empty.
    auto restart = std::make_unique<FunctionTask<AnimatedSpriteNode>>(
        [](AnimatedSpriteNode* sprite, float)
        {
            if (sprite)
            {
                sprite->PlayAnimation(WarningAnimation(), true);
            }
            return TaskStatus::Done;
        });
    // The pair repeats, playing the animation and then waiting 0.75 s, until the next ShowWarning
    // clears it.
    warning->AddTask(MakeRepeatingTask(std::move(restart), std::make_unique<TimedTask>(kWarningCycleSeconds)));
}

void FloorDisplay::ShowSets()
{
    const SpotQueue& queue = floor->GetQueue();
    for (int i = 0; i < kMaxSetNodes; ++i)
    {
        SetNodeShown& shown = setNodes[static_cast<std::size_t>(i)];
        if (!shown.node)
        {
            continue;
        }
        const bool visible = queue.IsSetNodeVisible(i);
        if (visible != shown.visible)
        {
            shown.visible = visible;
            shown.node->SetVisible(visible);
        }
        if (!visible)
        {
            continue;
        }
        const DanceSpotSetGroup* group = nullptr;
        // The plate's group is the one whose node index matches the slot; a visible plate with no
        // group keeps its old number and icon.
        for (const DanceSpotSetGroup* candidate : queue.GetGroups())
        {
            if (candidate->GetNodeIndex() == i)
            {
                group = candidate;
                break;
            }
        }
        if (!group)
        {
            continue;
        }
        if (group->GetShownNumber() != shown.number)
        {
            shown.number = group->GetShownNumber();
            if (auto* text = dynamic_cast<TextSpriteNode*>(shown.node->FindChild(Name("number"))))
            {
                text->SetText(std::to_string(shown.number));
            }
        }
        if (group->GetShownIcon() != shown.icon)
        {
            shown.icon = group->GetShownIcon();
            if (SceneNode* icons = shown.node->FindChild(Name("icon")))
            {
                const Name wanted(MultiSetScoreDisplay::IconName(shown.icon));
                for (SceneNode* icon : icons->GetChildren())
                {
                    icon->SetVisible(icon->GetNodeName() == wanted);
                }
            }
        }
    }
}

void FloorDisplay::OnQuadrant(int hovered)
{
    const bool nowHovered = hovered == index;
    if (nowHovered && !isHovered)
    {
        // Enter and leave fire only when the hover changes, so repeated messages for the same
        // quadrant start no new fades.
        OnMouseEnter();
    }
    else if (!nowHovered && isHovered)
    {
        OnMouseLeave();
    }
    isHovered = nowHovered;
    if (hilite)
    {
        // The hilite's visibility follows the hover directly, so on leaving it is hidden at once
        // while its queued fade only changes alpha; the press flash still fades out.
        hilite->SetVisible(nowHovered);
    }
}

void FloorDisplay::OnMouseEnter()
{
    if (hilite)
    {
        // Clearing cancels a fade-out still running from an earlier leave before setting full
        // alpha.
        hilite->ClearTasks({});
        hilite->SetAlpha(1.0f);
        hilite->SetVisible(true);
    }
}

void FloorDisplay::FadeOutAndHide(SceneNode* faded)
{
    if (!faded)
    {
        return;
    }
    faded->ClearTasks({});
    auto fade = std::make_unique<SerialTask>();
    // The fade time scales with the current alpha: a node at alpha 0.5 takes 0.125 s, and one
    // already at 0 finishes at once.
    fade->Add(std::make_unique<NodeAlphaTask>(0.0f, faded->GetLocal().color.a * kFadeSeconds));
    fade->Add(std::make_unique<NodeVisibleTask>(false));
    faded->AddTask(std::move(fade));
}

void FloorDisplay::OnMouseLeave()
{
    FadeOutAndHide(hilite.Get());
    FadeOutAndHide(pressed.Get());
}

void FloorDisplay::OnMousePress()
{
    // With reduced flashing, the gate limits how often a press may flash, and a refused press
    // changes nothing.
    if (Comfort::ReducedFlashing() && !pressFlashes.Allow(Effects::GameSeconds()))
    {
        return;
    }
    if (pressed)
    {
        pressed->ClearTasks({});
        pressed->SetAlpha(1.0f);
        pressed->SetVisible(true);
        auto fade = std::make_unique<SerialTask>();
        fade->Add(std::make_unique<NodeAlphaTask>(0.0f, kFadeSeconds));
        fade->Add(std::make_unique<NodeVisibleTask>(false));
        pressed->AddTask(std::move(fade));
    }
    if (hilite)
    {
        hilite->ClearTasks({});
        hilite->SetAlpha(0.0f);
        hilite->SetVisible(true);
        // The hilite comes back from 0 to full over 0.25 s while the press flash fades, so the two
        // cross-fade.
        hilite->AddTask(std::make_unique<NodeAlphaTask>(1.0f, kFadeSeconds));
    }
}
