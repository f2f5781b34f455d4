/*
 * Drives the combo display in a scene group. ComboUpdate shows the rising number and raises a
 * level computed from thresholds, and each new higher level starts pulse and rise tasks on four
 * effect slots. ComboReset drops the number in red and fades or hides every slot that its level
 * had reached. highestLevel is the state the two share: it makes each level's effects start only
 * once per streak, and it tells the reset which slots to fade.
 */
#include "Game/Effects/ComboEffect.h"

#include "Game/Comfort/CurrentComfort.h"
#include "Scene/NodeTasks.h"
#include "Scene/TextSpriteNode.h"

#include "Framework/CompositeTasks.h"
#include "Framework/SimpleTasks.h"

#include <string>

namespace
{
// Movement is in layout units and durations in seconds; kRiseHeight is scaled by the comfort
// motion setting before use.
constexpr float kNumberDrop = 0.1f;
constexpr float kNumberRise = 4.0f;
constexpr float kPulseSeconds = 0.75f;
constexpr float kRiseSeconds = 0.5f;
constexpr float kRiseHeight = 25.0f;
constexpr float kSecondEffectDelay = 0.25f;
constexpr float kResetFall = 10.0f;
constexpr float kResetSeconds = 1.0f;
constexpr float kFadeOutSeconds = 0.25f;

// Effect slots: children 0 and 1 of "effect" rise, 2 and 3 pulse.
constexpr int kRising1 = 0;
constexpr int kRising2 = 1;
constexpr int kPulse1 = 2;
constexpr int kPulse2 = 3;
// The combo level that starts each slot.
constexpr std::array<int, 4> kSlotLevel = {3, 4, 2, 4};

// The key for a task that runs on the alpha channel alone, next to the number's other tasks.
const Name& AlphaChannel()
{
    static const Name name("alpha");
    return name;
}

void SetText(SceneNode* node, const std::string& text)
{
    if (auto* label = dynamic_cast<TextSpriteNode*>(node))
    {
        label->SetText(text);
    }
}

// A missing node gives the zero vector, so its anchor is harmless.
Vector2f PositionOf(SceneNode* node)
{
    return node == nullptr ? Vector2f() : Vector2f(node->GetLocal().x, node->GetLocal().y);
}

// When the delay is zero or negative the task is returned unwrapped, so it starts at once.
std::unique_ptr<Task> Then(std::unique_ptr<Task> task, float delay)
{
    if (delay <= 0.0f)
    {
        return task;
    }
    return MakeDelayedTask(delay, std::move(task));
}
} // namespace

ComboEffect::ComboEffect(SceneNode* comboGroup, const std::array<int, 4>& levels)
{
    group.Reset(comboGroup);
    // A zero first threshold makes any combo of zero or more at least level 1.
    thresholds[0] = 0;
    for (size_t i = 0; i < levels.size(); ++i)
    {
        thresholds[i + 1] = levels[i];
    }
    // With no group, the thresholds are still set but every node stays empty, and all later calls
    // skip their work.
    if (comboGroup == nullptr)
    {
        return;
    }
    number.Reset(comboGroup->FindChild(Name("combo_number")));
    numberAnchor = PositionOf(number.Get());
    if (number)
    {
        number->SetVisible(false);
    }
    if (SceneNode* effect = comboGroup->FindChild(Name("effect")))
    {
        for (int i = 0; i < 4; ++i)
        {
            // The slots are taken by child index 0 to 3, so the layout's child order decides which
            // slot rises and which pulses.
            effects[static_cast<size_t>(i)].Reset(effect->ChildAt(i));
            effectAnchors[static_cast<size_t>(i)] = PositionOf(effect->ChildAt(i));
        }
    }
    if (SceneNode* pulse = effects[kPulse1].Get())
    {
        pulse->SetVisible(false);
    }
    inARow.Reset(comboGroup->FindChild(Name("text_in_a_row")));
    if (inARow)
    {
        inARow->SetVisible(false);
    }
}

// Counts the thresholds the combo reaches. For example, levels {5,10,20,50} give thresholds
// {0,5,10,20,50}, and a combo of 12 passes 0, 5 and 10, so the level is 3.
int ComboEffect::LevelOf(int combo) const
{
    int level = 0;
    while (level < static_cast<int>(thresholds.size()) && combo >= thresholds[static_cast<size_t>(level)])
    {
        ++level;
    }
    return level;
}

void ComboEffect::ComboUpdate(int combo)
{
    if (SceneNode* node = number.Get())
    {
        if (combo < kShowFrom)
        {
            node->SetVisible(false);
            node->SetPosition(numberAnchor.x, numberAnchor.y);
        }
        else
        {
            // Old tasks are cleared first so that a drop still running from the last update does
            // not fight the new one.
            ClearEffectTasks(*node);
            node->SetVisible(true);
            SetText(node, std::to_string(combo));
            // The full alpha in this colour restores a number that a reset had faded out.
            node->SetColor(ColorF(1.0f, 1.0f, 1.0f, 1.0f));
            node->SetPosition(numberAnchor.x, numberAnchor.y - kNumberRise);
            node->AddTask(std::make_unique<NodeLocationTask>(numberAnchor, kNumberDrop));
            if (SceneNode* text = inARow.Get())
            {
                text->SetVisible(true);
                text->SetAlpha(1.0f);
            }
        }
    }
    StartLevelEffects(LevelOf(combo));
}

void ComboEffect::StartLevelEffects(int level)
{
    // Effects start only when a streak reaches a new higher level, so repeated updates at the same
    // level leave the running animations alone.
    if (level <= highestLevel)
    {
        return;
    }
    highestLevel = level;
    // Reaching a higher level restarts the lower slots too, because each start clears that node's
    // tasks.
    if (level >= 2)
    {
        StartPulse(effects[kPulse1].Get(), 0.0f);
    }
    if (level >= 3)
    {
        StartRising(effects[kRising1].Get(), effectAnchors[kRising1], 0.0f);
    }
    if (level >= 4)
    {
        // The second pulse and rise start 0.25 s late so they fall out of step with the first
        // pair.
        StartPulse(effects[kPulse2].Get(), kSecondEffectDelay);
        StartRising(effects[kRising2].Get(), effectAnchors[kRising2], kSecondEffectDelay);
    }
}

void ComboEffect::StartPulse(SceneNode* node, float delay)
{
    if (node == nullptr)
    {
        return;
    }
    ClearEffectTasks(*node);
    node->SetVisible(true);
    node->SetAlpha(1.0f);
    // One cycle fades out over 0.75 s and back in over 0.75 s, so a full cycle takes 1.5 s.
    auto pulse = MakeRepeatingTask(std::make_unique<NodeAlphaTask>(0.0f, kPulseSeconds),
                                   std::make_unique<NodeAlphaTask>(1.0f, kPulseSeconds));
    node->AddTask(Then(std::move(pulse), delay));
}

void ComboEffect::StartRising(SceneNode* node, Vector2f anchor, float delay)
{
    if (node == nullptr)
    {
        return;
    }
    ClearEffectTasks(*node);
    node->SetVisible(true);
    auto rise = std::make_unique<RepeatingTask>();
    // For example, a motion scale of 0.5 gives a 12.5-unit rise.
    const float height = kRiseHeight * Comfort::MotionScale();
    rise->Add(std::make_unique<NodeLocationTask>(Vector2f(anchor.x, anchor.y - height), kRiseSeconds))
        .Add(std::make_unique<NodeAlphaTask>(0.0f, kRiseSeconds))
        .Add(std::make_unique<NodeLocationTask>(anchor))
        .Add(std::make_unique<NodeAlphaTask>(1.0f));
    node->AddTask(Then(std::move(rise), delay));
}

void ComboEffect::ComboReset()
{
    if (SceneNode* text = inARow.Get())
    {
        text->SetVisible(false);
    }
    if (SceneNode* node = number.Get())
    {
        SetText(node, "0");
        node->SetColor(ColorF(1.0f, 0.0f, 0.0f, 1.0f));
        ClearEffectTasks(*node);
        node->SetPosition(numberAnchor.x, numberAnchor.y);
        auto fall = std::make_unique<SerialTask>();
        fall->Add(std::make_unique<NodeLocationTask>(Vector2f(numberAnchor.x, numberAnchor.y + kResetFall),
                                                     kResetSeconds))
            .Add(std::make_unique<NodeVisibleTask>(false))
            .Add(std::make_unique<NodeLocationTask>(numberAnchor));
        node->AddTask(std::move(fall));
        // The fade runs on its own alpha channel, next to the serial fall, so the number dims as
        // it drops over the same second.
        node->SetTask(AlphaChannel(), std::make_unique<NodeAlphaTask>(0.0f, kResetSeconds));
    }
    // FadeOut checks highestLevel, so it must run before highestLevel is reset below.
    for (int slot : {kPulse1, kRising1, kPulse2, kRising2})
    {
        FadeOut(effects[static_cast<size_t>(slot)].Get(), kSlotLevel[static_cast<size_t>(slot)]);
    }
    highestLevel = 0;
}

void ComboEffect::FadeOut(SceneNode* node, int level)
{
    if (node == nullptr)
    {
        return;
    }
    ClearEffectTasks(*node);
    // A slot whose level the streak reached fades for 0.25 s and then hides; a slot that never
    // started is hidden at once.
    if (highestLevel >= level)
    {
        node->AddTask(std::make_unique<NodeAlphaTask>(0.0f, kFadeOutSeconds));
        node->AddTask(std::make_unique<NodeVisibleTask>(false));
    }
    else
    {
        node->SetVisible(false);
    }
}
